"""What goes with an achievement's emblem: level badges, the selection ring, the empty socket and the banner."""

from lib.draw import *
from lib.motifs import *

# From clay through the metals to gems, so that a level can be told without counting its stars.
RANKS = (CLAY, STEEL, GOLD, CACTUS, TURQUOISE, SKY, VIOLET, ROSA, CHILI)


def rosette(color, *middle):
    tails = mirrored(path("M2 6l10 14-6-1-2 5-8-14z", shade(color, 0.3), THIN))
    return at(0, -3, tails, solid(scallop_d(0, 0, 16, 12), color, depth=2, edge=THIN), circle(0, 0, 12.2, PURPLE, THIN), middle)


def stars(count):
    if count == 1:
        return star(0, 0, 9, MAIZE, 0)
    size = {2: 5.6, 3: 5.2, 4: 4.8, 5: 4.4}.get(count, 3.6)
    ring = count if count < 7 else count - 1
    start = 90 if count == 2 else 0
    return [star(*polar(11 - size, start + i * 360 / ring), size, MAIZE, 0) for i in range(ring)] + [count >= 7 and star(0, 0, 3.4, MAIZE, 0)]


def level(index):
    if index == len(RANKS):
        return rosette(GOLD, at(0, 0, crown(), scale=0.62))
    return rosette(RANKS[index], stars(index + 1))


for index in range(len(RANKS) + 1):
    sprite(f"level-big-{index}", centred(44), level(index))
    sprite(f"level-small-{index}", centred(24), at(0, 0, level(index), scale=0.55))

sprite("medals-waiting", centred(28), path(star_d(0, 0, 13, 10, 10), CHILI, THIN), at(0, 0, medal(), scale=0.62))
sprite("selection", centred(66), rect(-31, -31, 62, 62, tint(MAIZE, 0.45), 0, 14), line(box_d(-31, -31, 62, 62, 14), ORANGE, 2.5))
sprite("socket", centred(56), circle(0, 0, 25, "#ecd3a0", 0), line(oval_d(0, 0, 25), "#d9b87c", 2, "4 5"))

sprite(
    "banner",
    (0, 0, 120, 34),
    rect(1.5, 1.5, 117, 31, MAIZE, BOLD, 12),
    rect(4.5, 4.5, 111, 25, ROSA, THIN, 9),
    slices=(16, 16, 16, 16),
)

print_sheet()

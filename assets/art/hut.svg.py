"""The quest hut: an adobe oven under a thatch, in the guide's marigold garden. Its parts stand on their origin."""

from lib.draw import *
from lib import motifs

ADOBE, THATCH = "#f7c48c", "#f2bd4b"

sprite("sky", (0, 0, 32, 320), rect(0, 0, 32, 320, gradient("#7a4fd0", "#f0709a", "#ffb066", "#ffe29a"), 0))


def agave(color=TEAL):
    return [at(0, 0, path("M-4 0Q-6-18 0-34 6-18 4 0z", color if i % 2 else tint(color, 0.2), THIN), turn=turn)
            for i, turn in enumerate((-68, 68, -42, 42, -18, 18, 0))]


def marigolds(*places):
    return [line(f"M{x} {y}v9", LEAF, 2) + at(x, y, motifs.flower(ORANGE if i % 2 else GOLD, CHILI, 5.5)) for i, (x, y) in enumerate(places)]


# The horizon is y = 0.
sprite("garden", (-160, -170, 320, 470),
       glow(96, -92, 78, CREAM), circle(96, -92, 27, "#fff3b8", 0),
       path("M-160-38l62-78h22l70 84 56-48 34 22 30-24 46 40V10H-160z", "#a566c4", 0),
       path("M-98-116h22l19 23-13-5-8 9-10-9-12 8-8-5-9 3z", "#ffe3ef", 0),
       path("M-160-30q60-34 130-4t190-16V10H-160z", "#59a868", 0), path("M-160-8q90-22 170-4t150-6V300H-160z", "#7cc95c", 0),
       ellipse(0, 26, 138, 26, "#eab477", 0), path("M-160 62q160-18 320 0V300H-160z", "#5cb150", 0),
       at(-136, -4, agave(), scale=0.9), at(142, 2, agave(), scale=1.05),
       marigolds((-150, 34), (-138, 42), (134, 36), (149, 28), (146, 46), (-108, -10), (-96, -6)))
sprite("heat", centred(300), glow(0, 0, 148, "#ffe066", 0.95))

bricks = [rect(x, y, 15, 7, shade(ADOBE, 0.16), 0, 2.5) for x, y in ((-62, -74), (-54, -65), (40, -78), (48, -56), (-66, -42))]
frieze = rect(-80, -20, 160, 22, BLUE, THIN) + join(at(x, -9, path(star_d(0, 0, 6.5, 3, 4), CREAM, 0)) for x in spread(-64, 64, 9))
sprite("walls", (-90, -108, 180, 118), ellipse(0, 1, 86, 8, PLUM, 0, 0.2),
       solid("M-72 0Q-78-60-64-104H64Q78-60 72 0z", ADOBE, bricks, frieze, rect(-80, -104, 160, 24, PLUM, 0, opacity=0.16), depth=(10, 0)),
       path(arch_d(0, 0, 68, 76), CLAY), [at(0, -42, line("M0-26v-8", PLUM, THIN), turn=turn) for turn in spread(-90, 90, 7)],
       path(arch_d(0, 0, 52, 68), "#4a1424"), clip(arch_d(0, -1, 50, 66), glow(0, -4, 52, ORANGE, 1), at(0, -15, motifs.flame(), scale=1.5)),
       line("M54-82v34", BROWN), [at(54 + (-3 if i % 2 else 3), -70 + i * 7, motifs.chili(), scale=0.5, flip=i % 2 == 1) for i in range(4)])
sprite("door", (0, -70, 54, 72),
       solid(arch_d(26, 0, 52, 68), TEAL, [line(f"M{x} 0v-70", shade(TEAL, 0.4)) for x in (13, 26, 39)],
             rect(0, -16, 52, 5, GOLD, THIN), depth=(4, 0)),
       at(26, -42, motifs.heart(ORANGE), scale=0.62), circle(44, -26, 2.8, GOLD, THIN))


def thatch(top, bottom, top_half, half, tufts):
    fringe = "".join(f"Q{n(half - (i + 0.5) * 2 * half / tufts)} {n(bottom + 12)} {n(half - (i + 1) * 2 * half / tufts)} {bottom}" for i in range(tufts))
    straws = [line(f"M{n(x * (top_half + half) / 2)} {(top + bottom) / 2}L{n(x * half * 0.95)} {bottom - 1}", AMBER, 1.5) for x in spread(-0.8, 0.8, tufts - 1)]
    return solid(f"M{-top_half} {top}H{top_half}L{half} {bottom}{fringe}z", THATCH, straws, depth=(7, 3))


sprite("roof", (-102, -100, 204, 112), thatch(-36, 0, 58, 98, 10), thatch(-62, -28, 28, 70, 7), thatch(-88, -56, 3, 40, 4),
       at(0, -88, motifs.flower(ROSA, MAIZE, 9)))
sprite("chimney", (-18, -62, 36, 64), solid("M-11 0l1-46h20l1 46z", CLAY, line("M-12-30l6 5 6-5 6 5 6-5", CREAM, 2)), solid(box_d(-15, -57, 30, 12, 4), CLAY))


def lantern(paper, ribs):
    return join(line("M0-20v8", PLUM, 1.6), solid(oval_d(0, 0, 11, 12), paper, line(oval_d(0, 0, 5, 12), ribs), depth=2),
                rect(-5, -14.5, 10, 4, COCOA, THIN, 1), rect(-5, 10.5, 10, 4, COCOA, THIN, 1))


sprite("lantern-dark", centred(56), lantern("#8f7aa8", SLATE))
sprite("lantern-lit", centred(56), glow(0, 0, 28, "#fff3b8", 1), lantern("#ffe45c", ORANGE))

sprite("pinata", centred(96), at(0, 0, motifs.pinata_star(body=GOLD), scale=2.8))

# The oven's thermometer, and its filling for each quest of a cycle.
sprite("thermometer", (-20, -66, 40, 156), tube("M0-52V56", CREAM, 20), line("M0-52V56", "#e6cfae", 11),
       [line(f"M7 {y}h3", PLUM) for y in spread(-46, 44, 7)], solid(oval_d(0, 68, 17), PURPLE), at(0, 68, motifs.flame(), scale=0.8))
for number, color in enumerate((GOLD, ORANGE, CHILI)):
    sprite(f"mercury-{number}", (-6, -58, 12, 110), rect(-5.5, -57.5, 11, 112, color, 0, 5.5), shine("M-2-50V48", 1.6))

print_sheet()

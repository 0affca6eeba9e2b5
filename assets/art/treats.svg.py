"""The drops that fall out of restaurants, each followed by its blink, and the taco tappers."""

from lib.draw import *
from lib.motifs import chili, taco

# A plain taco lies on a turquoise plate with a glint, so that in the street it reads as something to pick up and not as
# one more taco of a restaurant's own.
def plate(*drawing):
    return join(circle(0, 1, 18.5, TURQUOISE), circle(0, 1, 14.5, "#5fd3c8", 0), drawing, sparkle(14, -14, 5.5, WHITE, 1))


DROPS = [
    plate(at(0, 0, taco(), scale=0.9)),
    plate(at(-4, -4, taco(), turn=-16, scale=0.75), at(3, 4, taco(), turn=8, scale=0.8)),
    join(path(star_d(0, 0, 22, 16, 10), ROSA, THIN), at(0, 0, taco(GOLD), scale=1.05), sparkle(14, -14, 6, CREAM, 1)),
    join(solid("M0-22C8-12 18-4 18 5A18 16 0 0 1-18 5C-18-4-8-12 0-22z", SKY, edge=THIN, depth=2), at(0, 4, taco(), scale=0.85)),
    join(solid("M0 17C-26 0-15-22 0-9 15-22 26 0 0 17z", ROSA, depth=2.5), dots([(-6, -3), (6, -3)], 1.7, PLUM),
         line("M-4 3q4 4 8 0", PLUM, 1.5), shine("M-13-6q1-4 5-4", 1.8)),
    join(circle(0, 1, 15, AMBER), circle(0, -0.5, 14, GOLD, 0), circle(0, -0.5, 10.5, "#ffe58a", 0), at(0, 0, chili(), scale=0.64)),
]
# The blink flashes: its lit frame is the drop in a white glow, lightened by a third towards cream, which keeps its hues
# (a drop much paler would seem to fade into the street); between flashes it shows in full colour in a golden glow.
for kind, drawing in enumerate(DROPS):
    sprite(f"drop-{2 * kind}", centred(48), glow(0, 0, 24, GOLD, 0.9), drawing)
    sprite(f"drop-{2 * kind + 1}", centred(48), glow(0, 0, 24, WHITE, 1), recolor(drawing, lambda color: tint(color, 0.3)))


def glove(cuff):
    """Pointing down at the origin."""
    hand = "M-5-5a5 5 0 0 0 10 0v-13q6 3 8-2 6 2 7-4 6 0 6-6v-8q0-8-8-10H0q-6 3-8 9l-6 9q-2 7 5 6l4-4z"
    return join(solid(hand, WHITE, line("M5-18v-7M13-20v-6M20-24v-4", PLUM, THIN), depth=2), solid(box_d(-4, -56, 27, 10, 4), cuff, depth=2))


BOLT = path("M3-13L-7 2h6l-2 11L8-3H2z", MAIZE, THIN)
for level, cuff in enumerate((TURQUOISE, CACTUS, ROSA, GOLD)):
    sprite(
        f"tapper-{level}", centred(120, 90),
        at(-8, 21, taco(), scale=1.9),
        at(-2, 6, glove(cuff), turn=28, scale=0.88),
        line("M-20-6l-6-5M-12-13l-2-7M20 8l8-1", PLUM, 2.4),
        (at(x, y, BOLT, turn=turn) for x, y, turn in ((-42, -14, -14), (44, 20, 14), (-48, 16, -26))[:level]),
    )

print_sheet()

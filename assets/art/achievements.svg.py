"""The achievements' emblems, in the order of AchievementType: a picture on a medallion whose shape tells its family."""

from lib.draw import *
from lib.motifs import *

RESTAURANT = scallop_d(0, 0, 24.5, 14)
TALLY = oval_d(0, 0, 26.5)
KITCHEN = box_d(-25, -25, 50, 50, 13)
COSMOS = polygon_d([polar(27.5, a) for a in range(22, 382, 45)])
SECRET = "M0-27Q12-21 24-22C27 6 16 21 0 27-16 21-27 6-24-22Q-12-21 0-27z"


def medallion(outline, color, *picture):
    field = painted(outline, color, around(8, path("M0 0-7-34H7z", tint(color, 0.25), 0)))
    return solid(outline, GOLD, depth=2), at(0, 0, field, scale=0.84), picture


def borrowed(name, scale, x=0, y=0, turn=0):
    return at(x, y, use(name), scale=scale, turn=turn)


def inline(number, scale=1.15, x=0, y=0):
    return borrowed(f"icons/inline-{number}", scale, x, y)


def salsa(color, *ingredients):
    tops = [
        borrowed(f"ingredients/item-{item}", 0.3, x, y, x)
        for item, (x, y) in zip(ingredients, ((-13, -8), (13, -8), (0, -13)))
    ]
    return tops, at(0, 9, salsa_bowl(color), scale=1.05)


def forbidden(picture):
    return picture, tube(oval_d(0, 0, 16) + "M-11-11 11 11", CHILI, 2.6, 1)


def heap(motif, scale):
    return [at(x, y, motif, scale=scale) for x, y in ((0, -9), (-9, 6), (9, 6))]


def with_stars(picture):
    return at(0, -3, picture), [star(x, y, 5, MAIZE, 1) for x, y in ((-11, 14), (11, 14), (0, 16))]


def speed_lines():
    return line("M-20-6h8M-21 1h7M-19 8h7", WHITE, 2.2)


OTHERS = (
    (TALLY, ORANGE, heap(taco(), 0.75)),
    (TALLY, TEAL, inline(4), at(7, 8, hand(), scale=0.8)),
    (TALLY, CHILI, speed_lines(), inline(41, 1.1, 4)),
    (KITCHEN, TURQUOISE, with_stars(inline(16, 1))),
    (TALLY, SKY, inline(5, 1.25)),
    (KITCHEN, CACTUS, borrowed("ingredients/item-14", 0.58, turn=-24)),
    (KITCHEN, WINE, at(0, -6, flame(), scale=1.1), at(0, 9, salsa_bowl(), scale=0.95)),
    (KITCHEN, BLUE, with_stars(chef_hat())),
    (
        KITCHEN,
        ORANGE,
        [at(x, y, salsa_bowl(color), scale=0.7) for x, y, color in ((0, -9, MAIZE), (-10, 8, CHILI), (10, 8, CACTUS))],
    ),
    (RESTAURANT, PURPLE, at(0, 6, shop(GOLD), scale=0.95), at(0, -13, crown(), scale=0.66)),
    (TALLY, VIOLET, at(2, -2, pinata_star(), scale=1.2), tube("M-17 16-5 6", SAND, 3.5, THIN)),
    (
        KITCHEN,
        PINK,
        [
            borrowed(f"ingredients/item-{item}", 0.33, x, y)
            for item, x, y in ((7, -9, -9), (22, 10, -9), (12, -9, 10), (21, 10, 10))
        ],
    ),
    (KITCHEN, MAIZE, salsa("#a9dc5a", 4, 12, 6)),
    (KITCHEN, SKY, salsa(CREAM, 1, 20, 0)),
    (KITCHEN, CREAM, salsa(CHILI, 1, 15, 4)),
    (KITCHEN, ROSA, salsa(CACTUS, 10, 25, 17)),
    (TALLY, CACTUS, inline(28)),
    (COSMOS, PURPLE, heap(seed(), 0.72)),
    (
        COSMOS,
        BLUE,
        at(0, 12, flame(), scale=(0.7, -0.8)),
        mirrored(path("M5-2 14 10 5 8z", CHILI, THIN)),
        at(0, -5, seed()),
    ),
    (COSMOS, ROSA, inline(29, 1.15, y=-2)),
    (COSMOS, WINE, inline(18, 1.25)),
    (COSMOS, NIGHT, inline(19, 1.3), sparkle(-11, -13, 4), sparkle(12, 13, 4)),
    (TALLY, CREAM, inline(24, 1.25)),
    (SECRET, ROSA, borrowed("events/icon-1", 0.46, y=-2)),
    (SECRET, NIGHT, borrowed("events/icon-6", 0.38, -2, -4), at(9, 8, maraca(), turn=24, scale=0.8)),
    (SECRET, TEAL, at(-6, -6, coin(), scale=0.85), at(6, 4, coin(), scale=0.85)),
    (SECRET, SLATE, at(-4, 2, maraca(), turn=-60), borrowed("icons/sleep", 0.6, 9, -9)),
    (SECRET, ORANGE, at(0, -1, heart(), scale=1.15), borrowed("icons/info", 0.5, y=-1)),
    (COSMOS, VIOLET, borrowed("planets/planet-24", 0.62)),
    (
        SECRET,
        MAIZE,
        [
            at(
                x,
                7,
                solid("M-3-13C-12-5-8 5-4 5H4C8 5 12-5 3-13z", color, edge=THIN, depth=1.5),
                rect(-5, -16, 10, 4, color, THIN, 2),
                scale=0.95,
            )
            for x, color in ((-12, CACTUS), (12, CHILI), (0, WHITE))
        ],
    ),
    (SECRET, SKY, at(0, -1, forbidden(at(0, 0, hand(), scale=0.85)))),
    (SECRET, CACTUS, borrowed("icons/hut", 1.05, y=-3), at(8, 10, taco(GOLD), scale=0.62)),
    (SECRET, CREAM, at(0, -1, forbidden(inline(17, 0.85)))),
)

BACKGROUNDS = (CREAM, SKY, LIME, "#bfeaff", MAIZE, PINK, "#ffd0a0", TURQUOISE)

for number in range(30):
    picture = borrowed(f"restaurants/icon-{number}", 0.86, y=-3)
    sprite(f"emblem-{number}", centred(56), medallion(RESTAURANT, BACKGROUNDS[number % 8], picture))
for number, emblem in enumerate(OTHERS, 30):
    sprite(f"emblem-{number}", centred(56), medallion(*emblem))
print_sheet()

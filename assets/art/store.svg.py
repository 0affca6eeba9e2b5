"""The store's goods: premium items in the order of PremiumItemType, and boosts in the order of BoostPrize."""

from lib.draw import *
from lib.motifs import *


def coins(*places, scale=0.75):
    return [big(x, y, coin(), scale, x * 2) for x, y in places]


def glints(*places):
    return [sparkle(x, y, 6, WHITE, 1) for x, y in places]


def welcome_pack():
    return big(0, 0, gift(), 2.3), coins((-27, 26), (27, 26)), glints((-31, -26), (32, -22))


def basic_pack():
    bag = solid("M-22-10H22L26 35H-26z", TURQUOISE, line("M-30 28" + "l5-5 5 5" * 6, CREAM, 2.4), depth=4)
    return (
        big(-9, -17, taco(), 1.1, -16),
        coins((13, -17), scale=0.9),
        bag,
        tube("M-10-3C-10 16 10 16 10-3", ROSA, 2.5, THIN),
    )


def few_coins():
    return coins((0, -13), scale=1.25), coins((-16, 13), (16, 13), scale=1.25), glints((-26, -17), (27, -20))


def purse():
    return (
        coins((-8, -22), (9, -24)),
        solid("M-12-8-20-19Q0-13 20-19L12-8C40 8 34 35 0 35S-40 8-12-8z", ROSA, depth=5),
        tube("M-12-8H12l8 8", MAIZE, 2.5, THIN),
        coins((-1, 14), scale=1.05),
    )


def pot_of_coins():
    pot = solid(
        "M-22-6C-44 12-28 36-16 36H16C28 36 44 12 22-6z",
        CLAY,
        line("M-36 18" + "l6-7 6 7" * 6, CREAM, 2.6),
        line("M-30 27H30", TURQUOISE, 3.5, ".1 8"),
        depth=5,
    )
    return (
        coins((0, -27), (-11, -20), (12, -20), (-18, -12), (18, -12), (0, -13)),
        pot,
        rect(-29, -9, 58, 9, "#e08a52", r=4.5),
        glints((-30, -27), (31, -28)),
    )


def treasure_chest():
    return join(
        solid("M-31 2-35-22Q0-44 35-22L31 2z", WINE, line("M-35-22Q0-44 35-22", GOLD, 8)),
        coins((0, -16), (-13, -9), (13, -9), (-23, -1), (23, -1), (-7, 0), (8, 0)),
        solid(
            box_d(-34, 4, 68, 31, 4),
            WOOD,
            line("M-34 20H34", BROWN),
            mirrored(rect(21, 2, 8, 36, GOLD, THIN)),
            rect(-36, 2, 72, 8, GOLD, THIN),
        ),
        rect(-7, 7, 14, 16, GOLD, THIN, 4),
        line("M0 13v5", PLUM, 3),
        glints((-33, -32), (33, -33)),
    )


def cloner(color, specimen):
    """Two bell jars on one base, with a spark between them."""
    jar = painted(
        arch_d(0, 18, 33, 44), "#d4f6ff", glow(0, 4, 24, color, 0.6), at(0, 2, specimen), shine("M-11-8q1-9 8-12", 2.4)
    )
    return (
        tube("M-19-26C-19-40 19-40 19-26", STEEL, 2.5, THIN),
        at(-19, 0, jar),
        at(19, 0, jar),
        solid(box_d(-38, 17, 76, 17, 5), color, dots([(-26, 25), (-17, 25), (17, 25), (26, 25)], 2.4, CREAM, 1)),
        path("M3 9-7 25h6L-3 37 8 21H2z", MAIZE, THIN),
    )


def taco_tap(rank):
    cuff = (CACTUS, SKY, ROSA)[rank]
    burst = path(star_d(0, 0, 38, 27, 8 + 3 * rank), tint(cuff, 0.5), 0) if rank else None
    tacos = (((-13, -20, -10),), ((-19, -17, -24), (17, -21, 16)), ((-23, -12, -36), (23, -12, 36), (0, -26, 0)))[rank]
    return (
        burst,
        [big(x, y, taco(), 1.2 - rank * 0.12, turn) for x, y, turn in tacos],
        big(12, 11, hand(GOLD if rank == 2 else WHITE, cuff), 1.6, -18),
    )


def auto_tap():
    return join(
        big(-19, 24, taco(), 1.15),
        tube("M22 26 28-6 2-26", STEEL, 6),
        dots([(28, -6), (2, -26)], 6, ORANGE, BOLD),
        big(-12, -10, hand(WHITE, VIOLET), 1.35, 200),
        solid("M6 36C6 14 38 14 38 36z", VIOLET, circle(22, 28, 3, LIME, 1)),
    )


def talisman(outline, color, charm):
    beads = [
        circle(side * x, y, 3.2, FESTIVE[i], THIN)
        for side in (-1, 1)
        for i, (x, y) in enumerate(((20, -35), (16, -29), (10, -24)))
    ]
    return (
        line("M-22-38Q-14-22 0-20 14-22 22-38", PLUM, 2),
        beads,
        tube(oval_d(0, -21, 4), GOLD, 2, 1),
        at(0, 9, solid(outline, GOLD), at(0, 0, path(outline, color), scale=0.8), charm),
    )


def new_dawn():
    face = mirrored(line("M4-4q3.5-5 7 0", PLUM, 2), circle(14, 1, 3, ORANGE, 0)), path("M-5 1H5Q0 10-5 1z", WINE, THIN)
    return (
        at(0, -3, path(star_d(0, 0, 34, 24, 12), ORANGE), solid(oval_d(0, 0, 21), MAIZE), face),
        solid("M-37 34C-38 10-14 10 0 22 14 8 38 10 37 34z", CACTUS),
        big(-26, 8, cloud(), 0.8),
    )


def carnival():
    plumes = [
        at(0, 6, leaf(color, 0.8), turn=a, scale=(1.9, 2.6))
        for a, color in ((-48, TURQUOISE), (48, TURQUOISE), (-24, MAIZE), (24, MAIZE), (0, ROSA))
    ]
    mask = solid(
        "M0 2C12-6 26 0 36-6 38 24 14 30 0 18-14 30-38 24-36-6-26 0-12-6 0 2z",
        VIOLET,
        mirrored(path("M7 12Q16 2 27 8 20 20 7 12z", CREAM, THIN)),
    )
    return tube("M28 14 33 36", GOLD, 2.5, THIN), plumes, mask, path("M0-5 5 2 0 9-5 2z", GOLD, THIN)


ITEMS = (
    welcome_pack(),
    basic_pack(),
    few_coins(),
    purse(),
    pot_of_coins(),
    treasure_chest(),
    cloner(TEAL, at(0, 0, taco(), scale=0.92)),
    taco_tap(0),
    taco_tap(1),
    taco_tap(2),
    auto_tap(),
    cloner(ROSA, at(0, 0, coin(), scale=0.9)),
    talisman(scallop_d(0, 0, 26, 10), PURPLE, resized(pinata_star(), 1.25, THIN)),
    talisman(smooth_d([polar(38, a) for a in range(0, 360, 90)]), CREAM, resized(clover(), 1.3, THIN)),
    talisman(polygon_d([polar(29, a) for a in range(0, 360, 60)]), NIGHT, resized(seed(), 1.2, THIN)),
)
BOOSTS = (
    new_dawn(),
    at(0, 0, use("events/icon-1"), scale=0.83),
    at(0, 0, use("events/icon-3"), scale=0.83),
    carnival(),
)

for number, picture in enumerate(ITEMS):
    sprite(f"item-{number}", centred(80), picture)
for number, picture in enumerate(BOOSTS):
    sprite(f"boost-{number}", centred(80), picture)
print_sheet()

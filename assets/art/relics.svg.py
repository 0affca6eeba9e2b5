"""The relics, in the order of RelicType, and their pennants."""

from lib.draw import *
from lib.morsels import gem
from lib.motifs import *


def molcajete():
    return (
        tube("M8-6 20-24", STONE, 8),
        at(0, 3, resized(salsa_bowl(ORANGE, "#54405a"), 2)),
        line("M-22 7l6 6 5-3 6 8 6-6 7 4 8-9", ORANGE, 2),
        at(-9, -17, flame(), scale=0.7),
    )


def golden_chili():
    return at(1, 1, resized(chili(GOLD), 2)), at(5, 5, gem(CHILI), turn=20, scale=0.9)


def clay_rooster():
    return join(
        [
            at(-10, 4, leaf(color, 1), turn=a, scale=(1.5, 1.6))
            for a, color in ((-58, BLUE), (-32, TURQUOISE), (-6, ROSA))
        ],
        rect(-11, 23, 24, 6, BROWN, r=3),
        dots([(9, -24), (14, -26), (19, -23), (21, -8)], 4, CHILI, THIN),
        path("M21-18l9 3-9 4z", MAIZE, THIN),
        solid(
            "M-19 0Q-4 4 5-4V-15a9 9 0 0 1 18 0C30 14 14 24 1 24S-19 14-19 0z",
            CLAY,
            line("M5-5q9 5 19 0", CREAM, 2.5, ".1 5"),
        ),
        path("M-9 8H10C10 20-6 20-9 8z", CREAM, THIN),
        circle(16, -16, 1.8, PLUM, 0),
    )


def marigold_candle():
    wax = solid("M-10 18V-6Q0-10 10-6V18z", CREAM, line("M-5-6v8M3-6v13", WHITE, 4), rect(-10, 8, 20, 4, VIOLET, 0))
    return (
        glow(0, -17, 15, MAIZE),
        wax,
        at(0, -19, flame(edge=1.8), scale=0.75),
        [
            at(x, y, path(scallop_d(0, 0, 8.5, 9), ORANGE, THIN), flower(MAIZE, AMBER, 6, 0))
            for x, y in ((-19, 19), (19, 19), (-7, 21), (7, 21))
        ],
    )


def champions_mask():
    eye = path("M2 3C2-8 12-12 21-16 19-10 22-8 21-4 18 6 8 8 2 3z", GOLD, THIN), path(
        "M6 1C8-5 13-6 17-6 16 1 11 3 6 1z", PLUM, 0
    )
    return (
        solid("M0-29C30-29 26 8 16 22 8 31-8 31-16 22-26 8-30-29 0-29z", ROSA, depth=4),
        star(0, -18, 7, WHITE),
        mirrored(eye),
        rect(-11, 11, 22, 13, GOLD, THIN, 6.5),
        rect(-7, 14.5, 14, 6, PLUM, 0, 3),
    )


def painted_piggy():
    return join(
        at(-3, -20, coin(), scale=0.68),
        line("M-24 2q-7-2-5-7", PLUM, 2),
        [rect(x, 16, 9, 12, shade(PINK), r=3) for x in (-17, 6)],
        path("M8-10 17-20 20-5z", PINK),
        solid(
            oval_d(-2, 6, 24, 19),
            PINK,
            at(-8, 8, [at(0, 0, leaf(CACTUS, 1), turn=a, scale=0.85) for a in (-110, 70)], flower(BLUE, MAIZE, 8, 1)),
        ),
        rect(19, 1, 10, 12, ROSA, r=4),
        circle(13, 0, 2, PLUM, 0),
        line("M-9-9H3", PLUM, 2.5),
    )


def bottomless_basket():
    tacos = [at(x, y, taco(), turn=x, scale=0.85) for x, y in ((0, -16), (-13, -5), (13, -5))]
    infinity = line("M0 17C-12 5-16 27-3 19L3 15C16 7 12 29 0 17", CREAM, 2.4)
    return (
        tube("M-24 4C-28-38 28-38 24 4", SAND, 3, 1.5),
        tacos,
        solid("M-25 4H25L20 29H-20z", WOOD, line("M-25 11H25M-25 24H25", SAND, 2, "4 4"), infinity),
        rect(-28, 1, 56, 7, TURQUOISE, r=3.5),
    )


def sun_stone():
    face = mirrored(circle(4.5, -2.5, 1.9, PLUM, 0)), path("M-4 3H4Q0 10-4 3z", CHILI, 1)
    return (
        solid(oval_d(0, 0, 29), "#d9b48a"),
        around(16, circle(0, -25, 1.5, BROWN, 0)),
        circle(0, 0, 21, TEAL, THIN),
        path(star_d(0, 0, 24, 12, 8), ORANGE, THIN),
        solid(oval_d(0, 0, 12), MAIZE, edge=THIN, depth=2),
        face,
    )


def festival_rocket():
    return (
        at(
            3,
            -3,
            tube("M7 0V36", SAND, 2, THIN),
            at(-1, 22, flame(), scale=(0.8, -0.9)),
            solid(box_d(-9, -16, 18, 30, 2), WHITE, line("M-12-2 12-12M-12 10 12 0M-12 22 12 12", CHILI, 5)),
            solid("M-13-15 0-34 13-15z", VIOLET),
            turn=40,
        ),
        star(-20, -14, 5.5),
        star(21, 19, 5, TURQUOISE),
    )


def feather_crown():
    plumes = [
        at(
            0,
            17,
            path("M0 0C-9-14-7-32 0-43 7-32 9-14 0 0z", color, THIN),
            circle(0, -30, 2.5, MAIZE, 0),
            turn=a,
            scale=1 - abs(a) / 260,
        )
        for a, color in (
            (-56, LEAF),
            (56, LEAF),
            (-38, TURQUOISE),
            (38, TURQUOISE),
            (-19, CACTUS),
            (19, CACTUS),
            (0, TURQUOISE),
        )
    ]
    return (
        plumes,
        path("M-16 16C-14-6 14-6 16 16z", CHILI, THIN),
        solid("M-21 12Q0 5 21 12L19 27Q0 21-19 27z", GOLD, dots([(-13, 18), (13, 18)], 2.4, BLUE), depth=2),
        at(0, 15, gem(TURQUOISE)),
    )


def abuelas_spoon():
    spoon = solid(
        "M-3.5-4C-20-12-13-36 0-36S20-12 3.5-4L4.5 32a4.5 4.5 0 0 1-9 0z",
        "#dba05a",
        ellipse(0, -21, 8, 11, WOOD, 0),
        line("M0 16V32", CREAM, 2.4, ".1 5"),
        depth=2,
    )
    return at(
        0,
        0,
        spoon,
        at(0, -21, heart(CHILI), scale=0.4),
        mirrored(path("M0 5 13-1V12z", ROSA, THIN)),
        circle(0, 5, 3.4, ROSA, THIN),
        turn=40,
    )


def tin_heart():
    rays = [
        at(0, 6, path("M-4-16 0-26 4-16z", STEEL, THIN), turn=a, scale=1.12)
        for a in (-150, -120, -90, -60, 60, 90, 120, 150)
    ]
    return (
        rays,
        at(0, -18, flame(), scale=0.85),
        at(0, 7, resized(heart(STEEL), 1.75), resized(heart(CHILI), 1.15, THIN)),
    )


def jade_frog():
    jade = "#3ec98f"
    return join(
        mirrored(solid(oval_d(19, 16, 10, 11), shade(jade, 0.12), depth=2)),
        solid(
            "M-17 26C-28 8-26-8-20-12-22-28-5-28-5-16H5C5-28 22-28 20-12 26-8 28 8 17 26z",
            jade,
            ellipse(0, 20, 13, 13, "#c9f7d9", 0),
        ),
        mirrored(circle(12.5, -16, 4.5, GOLD, THIN), circle(12.5, -16, 2, PLUM, 0), rect(7, 22, 14, 6, jade, r=3)),
        line("M-15-4Q0 5 15-4", PLUM, 2),
        at(0, 15, clover(LIME), scale=0.55),
    )


def obsidian_cat():
    fur = "#54447a"
    return join(
        tube("M12 24C32 24 20 6 26 0", fur, 4.5),
        solid("M-17 28C-22 14-12 4-10-2H8C10 4 20 14 15 28z", fur, shine("M-12 20q0-7 4-12", 2, 0.4)),
        solid("M-18-14-19-29-8-22H6L17-29 16-14C22 8-24 8-18-14z", fur, shine("M-13-18l4-1", 2, 0.4), depth=2),
        at(
            -1,
            0,
            mirrored(path("M3-10Q8-17 13-11 8-6 3-10z", LIME, 1), line("M8-13v4", PLUM, 1.5)),
            path("M-2-6H2L0-3.500z", PINK, 0),
            tube("M-9 3Q0 7 9 3", CHILI, 2.4, 1),
            circle(0, 9, 3.2, GOLD, THIN),
        ),
    )


def tortilla_press():
    return join(
        tube("M20 14 26-22", STEEL, 4),
        circle(26, -23, 4.5, ROSA),
        solid("M-26 14v6C-26 31 22 31 22 20V14z", STONE),
        ellipse(-2, 14, 24, 9, STEEL),
        ellipse(-2, 14, 16, 5.5, "#ffe29a", THIN),
        at(
            -10,
            -9,
            solid(
                oval_d(0, 0, 16, 20),
                "#dfe6f5",
                line(oval_d(0, 0, 11, 15), STONE, 1.5, ".1 4"),
                path(star_d(0, 0, 8, 3.5, 6), TURQUOISE, 1),
            ),
            turn=-20,
        ),
    )


def golden_axolotl():
    gill = solid("M0-3q3-4 6-1 4-3 7 1 4 3 0 6-3 4-7 1-3 3-6-1z", ORANGE, edge=THIN, depth=1)
    return join(
        rect(-17, 23, 34, 7, PURPLE, r=2),
        path("M8 22Q28 22 26 6 20 14 8 13z", ORANGE),
        solid("M-11 23Q-14 8-8 2H8Q14 8 11 23z", GOLD, ellipse(0, 17, 6, 8, "#ffe98f", 0)),
        mirrored([at(16, y, gill, turn=a) for y, a in ((-17, -42), (-11, -10), (-5, 22))]),
        solid(oval_d(0, -10, 20, 15), MAIZE, shine("M-14-15q2-5 7-6"), depth=2.5),
        mirrored(circle(9, -10, 2.8, PLUM, 0)),
        path("M-5-5H5Q0 4-5-5z", WINE, THIN),
    )


RELICS = (
    molcajete,
    golden_chili,
    clay_rooster,
    marigold_candle,
    champions_mask,
    painted_piggy,
    bottomless_basket,
    sun_stone,
    festival_rocket,
    feather_crown,
    abuelas_spoon,
    tin_heart,
    jade_frog,
    obsidian_cat,
    tortilla_press,
    golden_axolotl,
)

for number, draw in enumerate(RELICS):
    sprite(f"item-{number}", centred(64), draw())
    sprite(f"flag-{number}", (-12, 0, 24, 32), item_pennant(CREAM if draw is obsidian_cat else PURPLE, draw()))
print_sheet()

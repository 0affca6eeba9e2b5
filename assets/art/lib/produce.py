"""The 26 ingredients, each centred on the origin and within 64 units."""

from lib.draw import *
from lib.motifs import leaf


def gloss(x, y):
    return shine(f"M{x} {y}q1.5-7 8-9.5", 3)


def sprig(x, y, turn, color=CACTUS, scale=1.2):
    return at(x, y, leaf(color), turn=turn, scale=scale)


def cilantro():
    frond = solid(
        "M0 6C-12 8-16-1-9-4-12-11-5-14-3-10-2-17 5-16 5-10 10-14 14-7 9-4 16-1 12 8 0 6z",
        CACTUS,
        line("M0 6V-8M0 4l-7-5M0 4l7-5", LEAF),
        depth=2,
    )
    return (
        tube("M-3 28Q2 10 0-10M3 28Q-2 14-14 4M0 28Q4 14 15 4", "#8fd96a", 2, THIN),
        at(0, -14, frond),
        at(-16, 0, frond, turn=-50, scale=0.92),
        at(16, 0, frond, turn=50, scale=0.92),
        tube("M-4 21h8", ROSA, 2.5, THIN),
    )


def onion():
    bulb = "M-4-16-7-28-1-23 2-29 4-22 8-26 5-16C34-6 28 24 0 24S-34-6-4-16z"
    return line("M-6 24l-3 5M0 24v6M6 24l3 5", CREAM, 2.2), solid(
        bulb, "#b8579f", line("M-2-16C-20-2-16 18-4 24M3-16C20-2 16 18 4 24M0-14V24", "#e3a3d2", 1.8), depth=4
    )


def radish():
    return [sprig(0, -7, a, color, 1.45) for a, color in ((-38, LEAF), (38, LEAF), (0, CACTUS))], solid(
        "M0-10C24-10 22 18 4 23L0 30-4 23C-22 18-24-10 0-10z",
        ROSA,
        path("M-20 17Q0 10 20 17V32H-20z", WHITE, 0),
        gloss(-13, 5),
    )


def corn():
    rows = "".join(f"M-14 {y}q14 4 28 0" for y in range(-24, 20, 7)) + "M-5-30Q-8 0-5 24M4-30Q7 0 4 24"
    return at(
        0,
        0,
        solid("M0-31C14-30 16 10 8 24H-8C-16 10-14-30 0-31z", MAIZE, line(rows, AMBER)),
        mirrored(solid("M-2 29C-2 10 6 0 20-8 15 6 20 24-2 29z", CACTUS, depth=2)),
        turn=28,
    )


def tomato():
    return (
        solid("M0-15C34-26 38 26 0 26S-34-26 0-15z", CHILI, gloss(-19, 1), depth=5),
        at(0, -15, path(star_d(0, 0, 16, 6), CACTUS), scale=(1, 0.66)),
        tube("M0-17q0-6 4-9", LEAF, 3, 1.5),
    )


def cucumber():
    whole = solid(box_d(-10, -32, 20, 64, 10), LEAF, line("M-4-24V24M3-24V24", CACTUS, 2, "5 5"))
    return at(-2, -3, whole, turn=44), at(
        15, 15, circle(0, 0, 14, LEAF), circle(0, 0, 11, "#e4f9c0", 0), around(6, ellipse(0, -5, 1.3, 2.6, CACTUS, 0))
    )


def avocado():
    pear = "M0-29C12-29 12-14 18-4 30 16 16 29 0 29S-30 16-18-4C-12-14-12-29 0-29z"
    return at(
        0,
        0,
        path(pear, "#2b6d3e"),
        at(0, 0.5, path(pear, "#a9dc5a", 0), scale=0.86),
        at(0, 2, path(pear, "#e9f7a0", 0), scale=0.68),
        solid(oval_d(0, 9, 10), "#a4602f", shine("M-5 7q1-3 4-4"), depth=2.5),
        turn=14,
    )


def pineapple():
    net = "".join(f"M{x} -10l40 40M{x + 40} -10l-40 40" for x in range(-60, 30, 11))
    return [
        at(0, -6, path("M-4 0Q-5-14 0-24 5-14 4 0z", color), turn=a)
        for a, color in ((-52, LEAF), (52, LEAF), (-26, CACTUS), (26, CACTUS), (0, CACTUS))
    ], solid(box_d(-18, -9, 36, 39, 16), "#ffc233", line(net, AMBER, 1.6), depth=4)


def cheese():
    return solid(
        "M-28 20V-2L10-22Q26-18 28-4V20z",
        "#ffc933",
        path("M-28-2 10-22Q26-18 28-4z", "#ffe58a", THIN),
        dots([(-14, 9), (14, 6)], 5, AMBER),
        dots([(0, 16), (22, 17), (-26, 17)], 3.4, AMBER),
        ellipse(8, -11, 5, 2.4, "#f0b43a", 0),
    )


def beans():
    def bean(color):
        return solid(
            "M-15 2C-17-12-5-12 0-7 7-13 18-8 15 3 10 15-12 15-15 2z",
            color,
            shine("M-10-2q0-3 3-4"),
            ellipse(0, -5, 3.5, 2, CREAM, 0),
        )

    return (
        at(2, -14, bean("#54405a"), turn=16),
        at(-13, 10, bean("#a83a3a"), turn=-38),
        at(14, 14, bean("#dba57a"), dots([(-7, 5), (1, 7), (8, 1), (-2, 2)], 1.4, BROWN), turn=22),
    )


def tomatillo():
    husk = solid(
        "M0-20C-14-24-30-10-29 10-22 4-16 4-12-4-10 2-4 6 0 10 4 6 10 2 12-4 16 4 22 4 29 10 30-10 14-24 0-20z",
        "#e0cf8a",
        line("M0-19V4M-3-19Q-18-12-24 2M3-19Q18-12 24 2", "#a8964a"),
        depth=2,
    )
    return (
        solid(oval_d(0, 7, 22, 21), "#8fd13f", shine("M-15 14q2 5 6 7", 3), depth=4),
        tube("M0-20q0-5 3-8", LEAF, 3, 1.5),
        husk,
    )


def nopal():
    def pad(x, y, turn, scale):
        spines = "".join(
            f"M{a - 2} {b - 2}l2 2.5 2-2.5" for a, b in ((-6, -10), (6, -10), (0, -2), (-7, 3), (7, 3), (0, 10))
        )
        return at(
            x,
            y,
            solid("M-4 20C-24 4-18-21 0-21S24 4 4 20z", "#4fb36a", line(spines, "#eaffc9")),
            turn=turn,
            scale=scale,
        )

    return pad(15, -11, 38, 0.72), solid(oval_d(-15, -18, 6, 8), ROSA, depth=2), pad(-5, 8, -10, 1.05)


def lime():
    half = (
        circle(0, 0, 18, LEAF),
        circle(0, 0, 15.5, "#f4ffd0", 0),
        around(6, path("M0-2-5.5-12Q0-14.5 5.5-12z", "#b5e650", 0)),
    )
    return solid(oval_d(-8, -8, 20, 19), CACTUS, gloss(-21, -10), depth=4), at(11, 11, half)


def mango():
    return (
        sprig(4, -21, 80, LEAF, 1.4),
        solid(
            "M2-22C26-22 28 12 4 24-10 31-28 26-24 16-18 4-24-22 2-22z",
            "#ffb52e",
            glow(6, -16, 28, CHILI, 0.95),
            gloss(-12, -5),
            depth=4,
        ),
        tube("M3-22v-5", BROWN, 2.5, THIN),
    )


def sea_salt():
    return join(
        solid(
            "M-12-12H12L18 23q0 5-5 5H-13q-5 0-5-5z",
            "#cdeefc",
            path("M-20 2Q0-4 20 4V30H-20z", WHITE, 1),
            line("M-20 16" + "q4-5 8 0 4 5 8 0" * 3, BLUE, 2.5),
        ),
        solid("M-14-11V-16C-14-32 14-32 14-16v5z", STEEL, dots([(-6, -19), (0, -22), (6, -19)], 1.4, PLUM)),
        [at(x, y, rect(-2.5, -2.5, 5, 5, WHITE, THIN, 1), turn=x) for x, y in ((25, 25), (-25, 24), (26, 15))],
    )


def pepper(d, color, *details, cap=(0, 0), turn=0):
    return at(
        0,
        0,
        solid(d, color, *details),
        at(*cap, tube("M0-3q0-6 5-7", LEAF, 2.5, 1.5), path("M-8 2C-7-7 7-7 8 2L3 0 0 4-3 0z", "#7fd35a")),
        turn=turn,
    )


def serrano():
    slim = "M-6-20H6C9 0 6 18-6 30-2 14-9 0-6-20z"
    return at(-9, 0, pepper(slim, CHILI, shine("M-2-12V2"), cap=(0, -19), turn=14)), at(
        11, 0, pepper(slim, "#3fa84a", shine("M-2-12V2"), cap=(0, -19), turn=-10)
    )


def chipotle():
    wrinkled = "M-10-18H9q8 4 5 11 5 6 0 12 1 8-6 11-1 9-12 14 2-7-4-11-6-5-3-11-6-6-2-12-4-9 3-14z"
    return line("M-22 2q-5-5 0-10t0-10M23 22q-5-5 0-10t0-10", WHITE, 2.5, opacity=0.8), pepper(
        wrinkled, "#8f3a2c", line("M-5-10q4 8-1 14t3 14M5-10q-3 7 2 12", COCOA, 1.8), cap=(0, -18), turn=18
    )


def garlic():
    return line("M-5 24l-2 5M0 24v5M5 24l2 5", SAND, 2.2), solid(
        "M-4-28H5C4-10 28-12 27 8 26 22 14 26 8 23 4 26-4 26-8 23-14 26-26 22-27 8-28-12-4-10-4-28z",
        WHITE,
        line("M-2-12C-16 0-16 16-8 23M3-12C16 0 16 16 8 23M0-8V10", "#c9a9d9", 1.8),
        depth=4,
    )


def squash_blossom():
    petals = solid(
        "M-6 12Q-8 0-24-12l12 1-2-15 9 8 5-12 5 12 9-8-2 15 12-1Q8 0 6 12z",
        "#ffab2e",
        line("M0 10V-18M-2 8l-8-22M2 8l8-22", "#ffe08a", 2),
    )
    return at(
        0,
        0,
        tube("M0 16q0 8-4 13", CACTUS, 3.5),
        petals,
        solid("M-11 2l7 4 4-6 4 6 7-4Q9 18 0 18T-11 2z", CACTUS, depth=2),
        turn=18,
    )


def cacao():
    pod = solid(
        "M0-30C22-18 20 16 0 30-20 16-22-18 0-30z",
        "#c9622f",
        line("M0-30V30M-1-29C-12-14-11 14-1 29M1-29C12-14 11 14 1 29", BROWN, 1.8),
    )
    bar = solid(
        box_d(-12, -12, 24, 24, 3),
        "#7a4030",
        [rect(x, y, 8, 8, "#9a5a40", 0, 1.5) for x in (-9.5, 1) for y in (-9.5, 1)],
        depth=1,
    )
    return at(-5, -2, pod, turn=32), at(15, 15, bar, turn=-12)


def lemon():
    return sprig(4, -14, 20, scale=1.05), at(
        0,
        4,
        solid(
            "M-29-3Q-26-4-24-7C-14-24 14-24 24-7Q26-4 29-3v6Q26 4 24 7C14 24-14 24-24 7Q-26 4-29 3z",
            "#ffe33b",
            gloss(-16, -3),
            dots([(10, 6), (15, 1), (5, 10)], 1, AMBER),
            depth=4,
        ),
        turn=-20,
    )


def habanero():
    return pepper(
        "M0-16C14-24 28-12 21 6 18 16 8 18 3 29-4 20-16 20-21 6-28-12-14-24 0-16z",
        "#ff8a1f",
        line("M-7-12Q-12 4-4 18M8-12Q13 2 7 16", "#d95f14", 1.8),
        shine("M-17 0q-2-7 2-11", 3),
        cap=(0, -17),
    )


def pomegranate():
    seeds = dots([(6, 8)] + [polar(7, a, 6, 8) for a in range(0, 360, 60)], 3.3, "#f0305a", 1)
    return (
        solid(
            "M-7-17-11-29-4-24 0-30 4-24 11-29 7-17C34-10 30 28 0 28S-34-10-7-17z", "#c92f4a", gloss(-18, 1), depth=4
        ),
        path(scallop_d(6, 8, 12.5, 7), CREAM, THIN),
        seeds,
    )


def honey():
    drip = path("M-16-14H16v6q0 9-5 4-3-4-5 4-3 7-6-1-2-6-7-2-9 3-9-5z", "#ffb51f", THIN)
    return (
        tube("M6-16 22-28", SAND, 3.5, 1.5),
        solid(
            "M-14-12C-34 2-24 28-12 28H12C24 28 34 2 14-12z",
            CLAY,
            path(polygon_d([polar(9, a, -2, 13) for a in range(0, 360, 60)]), MAIZE, THIN),
            depth=4,
        ),
        drip,
        rect(-19, -19, 38, 8, "#ffc933", r=4),
    )


def dragon_fruit():
    scales = [at(0, 3, path("M-6-17Q-3-26 2-31 6-24 6-17z", LIME), turn=a) for a in (-112, -72, -34, 0, 34, 72, 112)]
    return at(
        0,
        1,
        scales,
        solid(oval_d(0, 4, 21, 24), "#f0409a"),
        ellipse(0, 4, 15, 18, WHITE, THIN),
        dots([polar(3.6 * math.sqrt(i), i * 137.5, 0, 4) for i in range(1, 14)], 1.1, PLUM),
        scale=0.98,
    )


def jalapeno():
    return at(
        -3,
        -1,
        pepper(
            "M-11-17Q0-23 11-17C17 2 10 22-2 28-12 24-16 0-11-17z",
            "#2f9a46",
            shine("M-6-10q-2 10 0 18", 3),
            cap=(0, -18),
            turn=-32,
        ),
    ), at(
        -17,
        18,
        circle(0, 0, 11, "#2f9a46"),
        circle(0, 0, 7.5, "#d9f2a0", 0),
        around(3, ellipse(0, -3.6, 2.4, 2, CACTUS, 0)),
    )


# By id, each with the colour of its pennant.
INGREDIENTS = (
    (cilantro, CREAM),
    (onion, MAIZE),
    (radish, TURQUOISE),
    (corn, VIOLET),
    (tomato, CREAM),
    (cucumber, PINK),
    (avocado, ORANGE),
    (pineapple, ROSA),
    (cheese, BLUE),
    (beans, MAIZE),
    (tomatillo, VIOLET),
    (nopal, CREAM),
    (lime, ROSA),
    (mango, TEAL),
    (sea_salt, ORANGE),
    (serrano, MAIZE),
    (chipotle, SKY),
    (garlic, CACTUS),
    (squash_blossom, BLUE),
    (cacao, PINK),
    (lemon, TEAL),
    (habanero, VIOLET),
    (pomegranate, LIME),
    (honey, SKY),
    (dragon_fruit, TURQUOISE),
    (jalapeno, ORANGE),
)

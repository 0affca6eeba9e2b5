"""Bite-sized food, each piece centred on the origin and about 22 units across."""

from lib.draw import *
from lib.motifs import flame, taco


def bite(d, color, *details):
    return solid(d, color, *details, edge=THIN, depth=2)


# Garnishes


def herb():
    return path("M0 5c-8 1-9-6-4-7-1-7 9-7 8 0 6 1 4 8-4 7z", "#4cb548", THIN) + line("M0 4v-6", LEAF, 1.2)


def dice(color=WHITE):
    return solid(box_d(-4, -3.2, 8, 6.4, 2), color, edge=THIN, depth=1)


def pineapple():
    return path("M-7-4h14L4 5h-8z", "#ffd93b", THIN) + line("M-3-2l1 4M2-2l-1 4", "#e9a31e", 1)


def radish():
    return circle(0, 0, 6.5, ROSA, THIN) + circle(0, 0, 4.6, WHITE, 0) + sparkle(0, 0, 3, PINK)


def chili_ring(color=CACTUS):
    return (
        circle(0, 0, 6, color, THIN)
        + circle(0, 0, 3.7, tint(color, 0.6), 0)
        + dots([polar(1.9, a) for a in (0, 120, 240)], 1, shade(color))
    )


def avocado():
    return painted("M-12 3C-7-9 7-9 12 3 5-1-5-1-12 3z", LIME, line("M-12 3C-7-9 7-9 12 3", CACTUS, 4.5), edge=THIN)


def onion_ring(color="#ff7fb0"):
    return tube("M-7 3a7 7 0 0 1 14 0", color, 2.4, 1.1)


def crumbs(color=WHITE):
    return dots([(-4, 2), (3, 3), (0, -3.5)], 2.3, color, 1)


def lime_wedge():
    return join(
        path("M-11-4a11 11 0 0 0 22 0z", LEAF, THIN),
        path("M-9-3.3a9 8.2 0 0 0 18 0z", LIME, 0),
        line("M0-3v7.5M0-3l-6 5M0-3l6 5", "#f4ffd0", 1.1),
    )


def shred(color):
    return tube("M-8 1q4-5 8-1t8-1", color, 2.4, 1.1)


def berry(color=CHILI):
    return path("M0-4.5C6-1 4 4 0 4S-6-1 0-4.5z", color, 1.1) + circle(-1, 0, 0.9, WHITE, 0)


# Fillings


def steak(color="#a4502a"):
    return bite(
        "M-11-4q1-4 6-4l12 1q5 1 4 6L10 5Q9 8 4 8L-8 7q-4-1-3-11z",
        color,
        line("M-7 3l4-8M-1 4l4-8M5 4l3-6", COCOA, 1.8),
    )


def bean(color="#8c3a32"):
    return bite(
        "M-9 1C-10-7-3-7 0-4 4-8 11-5 9 2 6 9-7 9-9 1z",
        color,
        shine("M-6-1q0-2 2-2", 1.6),
        ellipse(0, -3, 2, 1.2, CREAM, 0),
    )


def potato():
    return bite(
        box_d(-9, -8, 18, 16, 5),
        "#f7bd4a",
        path("M-9-8H9L4-2H-9z", "#ffe08a", 0),
        dots([(-3, 3), (3, 1), (0, -5)], 1, CLAY),
    )


def egg():
    return join(
        solid("M-10-4C-9-13 0-8 4-10 12-11 13-2 10 3 10 11 1 9-3 10-12 11-12 2-10-4z", WHITE, edge=THIN, depth=1.2),
        solid(oval_d(0, 0, 5), "#ffb51f", shine("M-2.6-1q.4-1.4 1.8-1.8", 1.2), edge=1, depth=1),
    )


def drumstick():
    return at(
        0,
        0,
        tube("M0 0V10", CREAM, 3, 1.1),
        dots([(-2, 11), (2, 11)], 2.5, CREAM, 1.1),
        line("M0 6v5", CREAM, 3),
        bite(
            "M-3 5C-12-3-8-13 0-13S12-3 3 5z",
            "#e08a3c",
            line("M-4-4l6-4M-2 0l7-4.5", BROWN, 1.5),
            shine("M-5-7q1-3 3-3.5", 1.3),
        ),
        turn=40,
    )


def nopal():
    spines = "".join(f"M{x - 1} {y - 1}l1 1.4 1-1.4" for x, y in ((-3, -6), (3, -6), (0, -1), (-4, 0), (4, 0), (0, 5)))
    return bite("M-2 11C-13 2-10-12 0-12S13 2 2 11z", "#58b35a", line(spines, "#eaffc9", 1))


def chorizo():
    return bite(
        oval_d(0, 0, 9.5),
        "#a8282a",
        circle(-0.5, -0.5, 7, "#e2502f", 0),
        dots([(-3, -3), (3, -2), (-2, 3), (3, 3.5), (0, 0)], 1.1, "#ffc79a"),
    )


def pastor():
    d = "M-12-2q3-7 9-5 4-4 8-1 7 0 7 6 1 6-6 7-4 5-9 2-8 1-9-9z"
    return bite(
        d, "#e8622c", line("M-12-2q3-7 9-5 4-4 8-1 7 0 7 6", "#8f2a1c", 4), line("M-6 1q3-2 5 0t6 0", "#ffa561", 1.6)
    )


def pulled(color):
    d = "M-12-3l5-1-2-4q10-2 16 1l5 3-3 2 3 4-5 0 1 5Q-2 9-8 5l-4-2 3-2z"
    return bite(d, color, line("M-5-4q5-1 10 1M-6 0q6 0 11 1M-3 4h6", tint(color, 0.4), 1.4))


def mushroom():
    return join(
        bite("M-3.5 0-5 9q5 3 10 0L3.5 0z", CREAM),
        bite("M-11 2C-13-14 13-14 11 2Q0-1-11 2z", "#b98559", shine("M-7-4q2-3 5-3.5", 1.6)),
    )


def crackling():
    d = "M-11-3q-1-7 5-6 3-3 7 0 6-3 8 2 5 3 1 7 2 7-5 7-3 4-7 1-7 2-7-4-4-2-2-7z"
    return bite(
        d,
        "#f3bb63",
        dots([(-5, -4), (3, -4), (-1, 1), (5, 2), (-5, 3)], 1.7, "#ffe9b4", 0),
        dots([(-1, -5), (1, 5)], 0.9, AMBER),
    )


def kernel(color="#ffd93b"):
    return bite(
        "M-6-3C-6-9 6-9 6-3L3.5 6Q0 8-3.5 6z", color, ellipse(0, 6, 3, 3, CREAM, 0), shine("M-3-3q0-2 2-2", 1.4)
    )


def fish(color="#f0a840"):
    return join(
        path("M5 0l8-6Q11 0 13 6z", shade(color), THIN),
        path("M-5-5q3-6 8-3v4z", shade(color), THIN),
        bite(
            "M-13 0C-8-9 4-8 8 0 4 8-8 9-13 0z",
            color,
            line("M-5-4q2 4 0 8M-1-3q2 1.5 0 3 2 1.5 0 3M3-1.5q1.5 1.5 0 3", tint(color, 0.6), 1),
        ),
        circle(-8.5, -1, 1.2, PLUM, 0),
    )


def cheese():
    return bite(
        "M-11 7V-1L4-9Q10-7 11-2V7z",
        "#ffc933",
        path("M-11-1 4-9Q10-7 11-2z", "#ffe58a", 0.8),
        dots([(-5, 3), (5, 2)], 1.8, AMBER),
        dots([(0, 6), (2, -4.5)], 1.2, AMBER),
    )


def shrimp():
    body = "M7-9C-6-15-15-3-9 6-5 12 3 11 6 7L4 4C-2 7-6-1 0-2q4 0 8-1 2-3-1-6z"
    return join(
        path("M4 5l6-4 0 5 3 3-8 0z", CHILI, THIN),
        bite(body, "#ff8f66", line("M0-11v9M-8-8l5 7M-11 0l8 1M-6 9l4-5", "#ffe0cf", 1.3)),
    )


def blossom():
    return join(
        tube("M0 6v6", CACTUS, 2, 1.1),
        bite(
            "M-3 6Q-4 0-11-6l6 1-1-7 4 4 2-5 2 5 4-4-1 7 6-1Q4 0 3 6z",
            "#ffab2e",
            line("M0 4V-7M-1 3l-3-7M1 3l3-7", "#ffe08a", 1.2),
        ),
        path("M-5 1l3 2 2-3 2 3 3-2Q4 8 0 8T-5 1z", CACTUS, THIN),
    )


def pepper_chunk(color):
    return bite("M-8-7Q0-9 8-7 10 0 8 7 0 5-8 7-6 0-8-7z", color, shine("M-3-4h6", 1.6))


def mole():
    sesame = line("M-5-3l1-1M0-5h1.5M4-2l1 1M-2 1l1 .8M3 3l1-.8M-6 2v1", CREAM, 1.4)
    return bite("M-11 0C-11-12 11-12 11 0q0 5-3 4 0 7-4 4-3 4-6 0-5 3-5-3-4 1-4-5z", "#6b3324", sesame)


def tentacle():
    d = "M-11 11C-14-4-6-12 3-11 12-10 13 1 6 2 1 2 1-3 5-3 3-8-5-4-2 10z"
    return bite(d, "#c45aa8", dots([(-5.5, 7), (-6, 1.5), (-4, -3.5), (0, -6.5), (5.5, -6.5)], 1.6, "#ffd9ea"))


def grasshopper():
    return join(
        line("M-9-3q-1-5 3-8M-10-3q-3-3-2-7M-6 3l-2 5M-2 4v4", PLUM, 1),
        bite("M-7-3Q3-6 13 2 3 7-7 4z", "#c2492c", line("M0-4v9M4-3v8M8-1v5", "#f08a4c", 1)),
        circle(-8, 0, 4.2, "#d9622f", THIN),
        circle(-9, -0.8, 1.2, PLUM, 0),
        tube("M0 2l6-9 4 15", "#e88a3c", 1.3, 0.9),
    )


def rib():
    return join(
        tube("M-11 0H11", CREAM, 3.4, 1.1),
        bite(box_d(-8, -7, 16, 14, 4), "#9c3422", line("M-4 3l2-6M1 3l2-6", COCOA, 1.5), shine("M-5-4.5h7", 1.3, 0.5)),
    )


def stuffed_chili():
    d = "M-9-5C-2-11 8-6 13 4 6 8-4 9-10 3z"
    sauce = path("M-5-10H14V1q-3 3-5 0-2 5-5 1-3 4-5 0-4 1-4-3z", WHITE, 0.8)
    return tube("M-9-1q-4 0-4-4", LEAF, 1.5, 0.9) + solid(
        d, LEAF, sauce, dots([(-2, -4), (2, -1), (4, -3.5), (7, -0.5)], 1.1, CHILI), edge=THIN, depth=1.5
    )


def claw():
    return join(
        bite(box_d(-3.5, 5, 7, 8, 3), "#c92f2a"),
        bite(
            "M-1-2C1-6 1-9-1-13-12-9-11 8 0 8 9 8 11-3 6-10 5-6 3-3-1-2z",
            "#f04a35",
            shine("M-6-2q0-4 2-6", 1.5),
            dots([(0, 3), (3, 1)], 0.8, PINK),
        ),
    )


def churro():
    sugar = dots([(-8, -2), (-4, 2), (0, -2), (4, 2), (8, -1)], 0.8, WHITE)
    return bite(box_d(-13, -4.5, 26, 9, 3), "#e9a549", line("M-13-1.5H13M-13 1.5H13", "#b86a26", 1.1), sugar)


def ember():
    return bite(
        "M-10-3-4-9 6-8 11 0 6 8-6 8z",
        "#4a3448",
        line("M-10-3l7 2 3-4 6-3M-3-1l3 4 11-3M0 3l-3 5", ORANGE, 2),
        line("M-3-1l3 4 4-1", MAIZE, 1),
    )


def big_bone():
    ends = [(x, y) for x in (-11, 11) for y in (-2, 2)]
    return join(
        dots(ends, 2.6, CREAM, 1.1),
        line("M-11 0H11", CREAM, 3.4),
        bite(
            "M-7-6Q0-10 7-6 9 0 7 6 0 10-7 6-9 0-7-6z",
            "#b5502c",
            line("M-3-6v5M1-7v7", COCOA, 1.3),
            ellipse(6, 0, 2.6, 6, "#f08a7a", 0.8),
        ),
    )


def spotted_egg():
    return bite("M0-10C8-9 11 9 0 9S-8-9 0-10z", "#d9f2b0", dots([(-3, -3), (4, 1), (-2, 5)], 2, CACTUS))


def puff(color):
    return bite(scallop_d(0, 0, 8.5, 7, 0.85), color, shine("M-5-2q1-3 4-3", 1.5))


def rainbow():
    bands = ((9.5, CHILI), (7.4, MAIZE), (5.3, CACTUS), (3.2, VIOLET))
    return join(
        line("M-6.4 4a6.4 6.4 0 0 1 12.8 0", PLUM, 10.2),
        [line(f"M{-r} 4a{r} {r} 0 0 1 {2 * r} 0", color, 2.2) for r, color in bands],
        mirrored(path(scallop_d(7, 6, 4.6, 6, 0.7), WHITE, 1)),
    )


def moon_rock():
    return bite(
        oval_d(0, 0, 9), "#b9a4f5", dots([(-3, -3), (4, 2)], 2.3, VIOLET), dots([(-3, 4), (3, -5)], 1.2, VIOLET)
    )


def nugget():
    return bite(
        "M-10-2-4-8 6-7 11 1 5 8-7 7z", GOLD, path("M-10-2-4-8 6-7 2 0-4 1z", "#ffe98f", 0), sparkle(-3, -3, 3.5)
    )


def gem(color):
    return painted(
        "M-4-5H4L7-1 0 7-7-1z",
        color,
        path("M-7-1-4-5H4L7-1z", tint(color), 0),
        line("M-3-1 0 7 3-1", tint(color), 0.8),
        edge=1.1,
    )


def wing(color=WHITE):
    """Spreads to the right of the origin."""
    return solid(
        "M0 2C2-8 10-9 19-13q2 6-4 9 3 4-4 6 1 5-5 4Q2 8 0 2z",
        color,
        line("M7-1l8-3M5 3l6-1", shade(color, 0.3), 0.8),
        edge=THIN,
        depth=1.2,
    )


def holy_taco():
    return join(
        mirrored(at(7, 0, wing(), scale=0.5)),
        at(0, 3, taco(GOLD), scale=0.76),
        tube(oval_d(0, -10, 6, 1.8), "#fff3a8", 1.2, 0.7),
    )


def small_flame():
    return at(0, 0, flame(edge=2), scale=0.6)

"""The three jars of a random event. Each answers the outline of its body and its drawing."""

from lib.draw import *


def glazed(body, clay, glaze, *painting):
    """A clay body with a painted band of glaze."""
    return painted(
        body,
        clay,
        path("M-34-8q34 10 68 0v26q-34 12-68 0z", glaze, THIN),
        painting,
        line("M-20 25q20 6 40 0", CREAM, 2, dash="0.1 5"),
        path("M12-22Q34 20-4 30h40v-52z", PLUM, 0, opacity=0.2),
    )


def bean_pot(clay):
    body = "M-18-22q1 6-3 9Q-33-4-30 10-27 27-12 29h24q15-2 18-19Q33-4 21-13q-4-3-3-9z"
    zigzag = line("M-30 7" + "l5 7 5-7" * 6, CREAM, 2.4)
    return body, join(
        mirrored(tube("M20-15q11-4 9 8", shade(clay), 3.5)),
        glazed(body, clay, CACTUS, zigzag, dots([(x, 4) for x in spread(-25, 25, 6)], 1.5, MAIZE)),
        rect(-23, -28, 46, 8, CACTUS, BOLD, 4),
        shine("M-24 2q2-6 7-9", 2.5),
    )


def pitcher(clay):
    body = "M-11-22q4 12-5 20Q-26 7-22 18-19 27-11 29h18q8-2 11-11Q22 7 12-2 4-10 10-22z"
    heart = path("M-2 20C-15 12-9 1-2 7 5 1 11 12-2 20z", CREAM, 0)
    return body, join(
        tube("M8-19C33-26 34 8 17 14", shade(clay), 4),
        glazed(body, clay, CHILI, heart, dots([(-16, 12), (12, 12)], 2, MAIZE)),
        path("M-22-29q18 2 33 1a4 4 0 0 1 0 8h-23q-6-3-10-9z", CHILI),
        shine("M-18 8q1-4 4-7", 2.5),
    )


def urn(clay):
    body = "M-10-22q2 6-4 8Q-28-9-25 4-22 16-8 23l-6 6h28l-6-6Q22 16 25 4 28-9 14-14q-6-2-4-8z"
    flower = around(6, ellipse(0, -5, 2.3, 3.6, BLUE, 0)) + circle(0, 0, 2.4, MAIZE, 0)
    return body, join(
        mirrored(tube("M11-19C26-30 33-12 23-4", shade(clay), 3.5)),
        glazed(body, clay, WHITE, at(0, 9, flower), mirrored(path("M10 9q3-9 11-7-2 8-11 7z", BLUE, 0))),
        rect(-15, -28, 30, 8, WHITE, BOLD, 4),
        shine("M-20-3q2-4 6-6", 2.5),
    )


# In the order of the jars on their frame: the lucky sequence 0, 2, 1 reads green, white, red.
JARS = (bean_pot, pitcher, urn)

"""The title screen, and the curtain of pots that announces a random event."""

import random

from lib.draw import *
from lib.motifs import *
from lib.pottery import JARS

SCREEN = (0, 0, 320, 568)


def stars(count, top, bottom, seed, color=CREAM):
    chance = random.Random(seed)
    return [
        faded(chance.uniform(0.35, 0.9), sparkle(chance.uniform(6, 314), chance.uniform(top, bottom), chance.uniform(1.5, 5), color))
        for _ in range(count)
    ]


def saguaro(color):
    limbs = "M0 0V-58M0-20H-9Q-16-20-16-28V-40M0-30H8Q15-30 15-38V-48"
    return tube(limbs, color, 10) + shine("M-2-56v12M-17.5-39v6", 1.6, 0.4)


def house(width, height, wall, dome=None):
    roof = solid(arch_d(0, -height + 2, width * 0.62, width * 0.55), dome, edge=THIN, depth=2) if dome else ""
    windows = [path(arch_d(x, -height + 22, 7, 12), MAIZE, THIN) for x in (-width / 4, width / 4)]
    return join(
        roof,
        solid(box_d(-width / 2, -height, width, height + 14), wall, edge=THIN),
        rect(-width / 2 - 2, -height - 2, width + 4, 5, CREAM, THIN, 2),
        windows,
        path(arch_d(0, 12, 12, 26), COCOA, THIN),
    )


def village():
    street = ((62, 40, 42, TEAL, None), (104, 36, 56, ROSA, None), (216, 38, 50, VIOLET, None),
              (258, 40, 40, ORANGE, None), (160, 52, 58, SAND, BLUE))
    return join(
        path("M0 92L44 44 70 66 112 30 170 86 224 38 262 70 292 50 320 76V170H0z", mix(ROSA, PURPLE, 0.45), 0),
        path("M0 104Q70 70 150 100T320 92V170H0z", mix(ROSA, PURPLE, 0.75), 0),
        [at(x, 110, house(width, height, wall, dome)) for x, width, height, wall, dome in street],
        at(20, 126, saguaro(CACTUS)),
        at(301, 126, saguaro(LEAF), scale=0.85, flip=True),
        path("M-4 122Q160 108 324 122V174H-4z", "#421a63"),
        line("M0 129Q160 115 320 129", MAIZE, 2, dash="2 6"),
    )


def wreath():
    """A painted plate in a ring of marigolds."""
    petal = path("M0-72q7 8 0 17q-7-9 0-17z", BLUE, 0)
    return join(
        around(16, at(0, -90, leaf(LEAF), scale=1.15), start=11.25),
        solid(oval_d(0, 0, 82), WHITE, circle(0, 0, 51, "#dfe6fb", 0), depth=4),
        line(oval_d(0, 0, 51), BLUE, 2),
        around(16, petal),
        around(16, circle(0, -64, 2.2, ORANGE, 0), start=11.25),
        around(8, at(0, -88, flower(ORANGE, MAIZE, 15))),
        around(8, at(0, -88, flower(MAIZE, ORANGE, 13)), start=22.5),
    )


def saint_taco():
    """The taco itself, under its halo."""
    shell = "M-66 40C-68-8-36-26 0-26S68-8 66 40q0 6-7 6H-59q-7 0-7-6z"
    filling = [
        (solid(scallop_d(*polar(54, angle, 0, 22), 13, 7), CACTUS, depth=2)) for angle in spread(-82, 82, 7)
    ] + [
        solid(oval_d(*polar(52, angle, 0, 24), 10), color, depth=2)
        for angle, color in zip(spread(-68, 68, 6), (BROWN, CHILI, BROWN, BROWN, CHILI, BROWN))
    ] + [at(*polar(60, angle, 0, 23), rect(-3.5, -3.5, 7, 7, WHITE, THIN, 1.5), turn=angle + 20) for angle in (-52, 2, 54)]
    toast = dots(((-50, 28), (-38, 38), (44, 8), (52, 32), (38, 39), (-8, -16), (18, -13)), 2.2, AMBER)
    face = mirrored(line("M-27 14q7-9 14 0", PLUM, 3), ellipse(-33, 24, 7, 4.5, "#ff8f7a", 0))
    mouth = painted("M-10 21H10Q9 35 0 35T-10 21z", WINE, ellipse(0, 35, 7, 5, PINK, 0))
    return join(
        glow(0, -58, 40, CREAM),
        tube(oval_d(0, -60, 30, 8), GOLD, 5),
        shine("M-22-65q10-3.5 22-3", 1.6),
        filling,
        solid(shell, MASA, toast, shine("M-54 12q8-20 28-27", 3.5), depth=5),
        face,
        mouth,
        sparkle(-56, -48, 8, WHITE, THIN),
        sparkle(58, -56, 6, WHITE, THIN),
    )


def drape(color, tie):
    """The left-hand stage curtain, drawn aside and gathered low by a rope, clear of the pots."""
    edge = "M0-4H76Q30 200 22 430Q36 480 60 530H0z"
    folds = [line(f"M{x} -4Q{x * 0.42} 200 {x * 0.3} 430Q{x * 0.5} 480 {x * 0.8} 530", shade(color, 0.3), 3, opacity=0.8)
             for x in (16, 34, 54)]
    rope = tube("M-2 424Q12 440 28 428", tie, 5) + shine("M3 430q7 4 15 2", 1.4)
    tassel = at(27, 432, path("M-4 0h8l3 16h-14z", tie, THIN), circle(0, 0, 4.5, tie, THIN))
    return join(path(edge, color, BOLD), folds, shine("M62 8Q26 190 18 410", 3, 0.35), rope, tassel)


def valance(color, fringe):
    scallops = "".join(f"Q{x - 20} 74 {x - 40} 46" for x in range(320, 0, -40))
    return join(
        path(f"M-4-4H324V46{scallops}H-4z", color, BOLD),
        line("M-4 30H324", shade(color, 0.3), 3),
        [circle(x, 60, 3, fringe, THIN) for x in range(20, 320, 40)],
        [at(x, 18, flower(fringe, CREAM, 8, THIN)) for x in range(20, 320, 40)],
    )


def stage_floor(lights):
    return join(
        path("M-4 522Q160 508 324 522V572H-4z", COCOA, BOLD),
        line("M-4 534Q160 520 324 534", shade(COCOA, 0.35), 2),
        [glow(x, 522, 16, lights, 0.7) + circle(x, 524, 3.5, lights, THIN) for x in spread(40, 280, 5)],
    )


def curtain(top, bottom, trim, tie):
    """A stage between two acts: what the player looks at while the game changes scene behind it."""
    return join(
        rect(*SCREEN, gradient(top, bottom), 0),
        glow(160, 340, 190, trim, 0.45),
        stars(44, 80, 500, seed=7),
        stage_floor(MAIZE),
        drape(trim, tie),
        at(320, 0, drape(trim, tie), flip=True),
        valance(shade(trim, 0.12), tie),
    )


def pot(make, clay):
    _, jar = make(clay)
    return ellipse(0, 43, 30, 5, PLUM, 0, 0.35) + at(0, 2, jar, scale=1.4)


sprite("white", centred(8), rect(-6, -6, 12, 12, "#ffffff", 0))
sprite("sky", SCREEN, rect(*SCREEN, gradient(PURPLE, mix(PURPLE, ROSA, 0.6), ROSA, ORANGE, MAIZE), 0), stars(26, 50, 260, seed=3))
sprite("village", (0, 0, 320, 170), village())
sprite("wreath", centred(224), wreath())
sprite("taco", centred(150), saint_taco())
sprite("curtain", SCREEN, curtain(NIGHT, PURPLE, ROSA, MAIZE))
sprite("curtain-plus", SCREEN, curtain(WINE, PURPLE, GOLD, ROSA))

for index, make in enumerate(JARS):
    sprite(f"pot-{index}", centred(96, 106), pot(make, CLAY))
    sprite(f"pot-plus-{index}", centred(96, 106), pot(make, GOLD))
print_sheet()

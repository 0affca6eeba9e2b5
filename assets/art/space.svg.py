"""The perk tree's backdrop and markers, and an icon for each kind of perk."""
import random

from lib import motifs
from lib.cosmos import *
from lib.draw import *

rng = random.Random(11)


def backdrop():
    deep = ramp((0, "#140a30"), (0.5, "#2a1460"), (1, "#3d1560"))
    mist = {c: ramp((0, c, 0.42), (1, c, 0), radial=True) for c in (ROSA, TEAL, VIOLET)}
    sprite("nebula", (0, 0, 320, 568), rect(0, 0, 320, 568, deep, 0), ellipse(40, 130, 170, 130, mist[TEAL], 0),
                 ellipse(290, 400, 190, 150, mist[ROSA], 0), ellipse(130, 290, 220, 120, mist[VIOLET], 0), starfield(rng, 0, 0, 320, 568, 70))
    sprite("stars", (0, 0, 320, 320), starfield(rng, 0, 0, 320, 320, 34))
    figures = {
        "taco": [(-50, 22), (-42, -8), (-20, -28), (10, -30), (38, -12), (50, 22), (0, 27)],
        "chili": [(34, -40), (24, -24), (36, -4), (14, 26), (-44, 36), (-4, 8), (8, -20), (24, -24)],
        "sombrero": [(-54, 6), (-18, 8), (-10, -28), (10, -28), (18, 8), (54, 6), (30, 28), (-30, 28)],
    }
    for name, points in figures.items():
        sprite(f"constellation-{name}", (-62, -48, 124, 96), line(polygon_d(points), "#b9a4ff", 1, opacity=0.4, dash="2 4"),
                     *(faded(0.7, sparkle(x, y, 4.5, CREAM)) for x, y in points))


def markers():
    sprite("selection", (-44, -22, 88, 22), line("M-27 -3A39 39 0 0 1 27 -3", PLUM, 7.5), line("M-27 -3A39 39 0 0 1 27 -3", MAIZE, 4),
                 path("M-7-20h14l-7 11z", CREAM, THIN))
    sprite("link", (0, -4, 16, 8), rect(-1, -4, 18, 8, "#fff", 0, opacity=0.22), rect(-1, -1.5, 18, 3, "#fff", 0))
    sprite("dot", (-4, -4, 8, 8), circle(0, 0, 4, "#fff", 0, opacity=0.35), circle(0, 0, 2.4, "#fff", 0))
    sprite("panel", (0, 0, 64, 64), rect(1, 5, 62, 58, "#24104a", BOLD, 15), rect(1, 1, 62, 57, "#43207a", BOLD, 15),
                 line(box_d(5, 5, 54, 49, 11), VIOLET, 1.5), slices=(20, 20, 20, 24))
    for name, sign in (("zoom-in", "M-6-2h8M-2-6v8"), ("zoom-out", "M-6-2h8")):
        sprite(name, (-13, -13, 26, 26), tube("M4 4l5 5", MAIZE, 3), circle(-2, -2, 8.5, CREAM), line(sign, PLUM, 2))


def perks():
    maraca = tube("M0 2v17", WOOD, 3) + ellipse(0, -7, 8, 10, CHILI, THIN) + line("M-6-7l3-3 3 3 3-3 3 3", CREAM, 1.6)
    chef = (path("M-11 4q-11-9-2-16 3-9 13-6 10-3 13 6 9 7-2 16z", WHITE, THIN) + rect(-11, 3, 22, 7, MAIZE, THIN, 2) + line("M-4-6v6M4-6v6", "#d9cfe0", 1.5))
    up = path("M0-9l8 9H4v7h-8V0h-4z", CACTUS, THIN)
    tag = at(0, 0, path("M-11 0l6-7h15V7H-5z", CACTUS, THIN), line("M0 0h6", CREAM, 2.6), circle(-5.5, 0, 1.4, PLUM, 0), turn=-20)
    gift = rect(-8, -5, 16, 13, ROSA, THIN, 2) + path("M0-5q-10-9-7 0zM0-5q10-9 7 0z", MAIZE, THIN) + rect(-2, -5, 4, 13, MAIZE, THIN)
    heart = path("M0 8C-14-1-7-12 0-4 7-12 14-1 0 8z", ROSA, THIN)
    bolt = path("M3-13L-8 2h6l-2 11L8-3H2z", MAIZE, THIN)
    chute = path("M-16-4a16 15 0 0 1 32 0q-5-4-11 0-5-4-10 0-6-4-11 0z", ROSA, THIN) + line("M-15-4L-4 11M15-4L4 11M0-5v14", CREAM, 1.2)
    book = rect(-14, -17, 28, 34, CHILI, THIN, 3) + rect(-11, 11, 25, 5, CREAM, THIN) + circle(0, -3, 10, CREAM, 0) + at(0, -2, MEAT, scale=0.8)
    rocket = (path("M-5 11L0 24 5 11z", ORANGE, THIN) + mirrored(path("M6 0l8 12-9-2z", CHILI, THIN)) + path("M0-22Q13-8 6 12H-6Q-13-8 0-22z", WHITE, THIN)
              + circle(0, -5, 4, TURQUOISE, THIN))
    jars = "".join(rect(x - 5, y - 13, 10, 13, c, THIN, 3) + rect(x - 4, y - 15, 8, 3, CREAM, THIN) for x, y, c in
                   [(-7, -2, CHILI), (7, -2, CACTUS), (-13, 16, MAIZE), (0, 16, VIOLET), (13, 16, ORANGE)])
    icons = [
        (ROSA, at(-7, 0, maraca, turn=-24) + at(8, 0, maraca.replace(CHILI, TURQUOISE), turn=24)),
        (PURPLE, circle(0, -13, 3, MAIZE, THIN) + path("M-18 7a18 18 0 0 1 36 0z", "#e3e6f3", THIN) + rect(-21, 7, 42, 5, MAIZE, THIN, 2) + at(0, 0, heart, scale=0.6)),
        (BLUE, at(2, -6, path(CLOUD, WHITE), scale=0.68) + at(-10, 10, taco(), scale=0.45, turn=-20) + at(9, 14, taco(), scale=0.45, turn=15)),
        (TEAL, at(-2, 0, PINATA, scale=0.78) + at(14, 11, bolt, scale=0.9)),
        (BROWN, jars + rect(-17, -2, 34, 3, "#f2b679", THIN) + rect(-19, 16, 38, 3, "#f2b679", THIN)),
        (PURPLE, at(0, 0, line("M-23 0a23 8 0 1 0 46 0a23 8 0 1 0-46 0", MAIZE, 2), turn=-25) + at(0, 0, SEED, scale=1.25)),
        (SPACE, at(0, 0, rocket, turn=40) + at(-13, -13, sparkle(0, 0, 4)) + at(15, 12, sparkle(0, 0, 3))),
        (TEAL, rect(-15, -18, 26, 33, CREAM, THIN, 3) + line("M-9-10h14M-9-3h14M-9 4h7", WOOD, 2) + at(10, 10, COIN)),
        (BLUE, at(-3, 2, chef, scale=1.1) + at(13, 11, up)),
        (ORANGE, at(-3, -1, book) + at(13, 12, gift)),
        (CHILI, at(0, 8, SHOP) + at(0, -12, path("M-11 6l-3-13 8 5 6-8 6 8 8-5-3 13z", MAIZE, THIN))),
        (CACTUS, at(-11, 7, SHOP, scale=0.72) + at(11, 7, motifs.shop(BLUE), scale=0.72) + at(0, -12, heart)),
        (SPACE, path("M2-22a14 14 0 1 0 18 17A12 12 0 0 1 2-22z", MAIZE, THIN) + at(-5, 8, SHOP, scale=0.85) + at(-14, -13, sparkle(0, 0, 4))),
        (BLUE, at(-3, -3, SHOP, scale=1.1) + at(10, 13, tag)),
        (TEAL, at(0, -3, chute) + at(0, 13, taco(), scale=0.6)),
        (VIOLET, at(0, -3, chute.replace(ROSA, CACTUS)) + at(0, 13, COIN, scale=0.9)),
        (ROSA, circle(0, 8, 13, "#f2b679", THIN) + at(0, -9, chef, scale=0.85) + mirrored(line("M3 7q3-3 6 0", PLUM, 1.5)) + path("M-6 11h12q-6 11-12 0z", PLUM, 0)),
        (MAIZE, tube("M0 2q1 12 7 17", LEAF, 2) + at(0, -2, around(4, at(0, -9, heart.replace(ROSA, CACTUS), scale=1.15), start=45))),
        (TURQUOISE, at(-3, -3, SHOP, scale=1.1) + at(13, 12, gift)),
        (BLUE, at(0, -6, sun(11)) + at(-10, 12, SHOP, scale=0.6) + at(10, 12, motifs.shop(TEAL), scale=0.6)),
        (VIOLET, mirrored(tube("M10-12q12 0 0 12", MAIZE, 1.6)) + rect(-3, 4, 6, 10, AMBER, THIN) + path("M-12-17h24q2 23-12 23t-12-23z", MAIZE, THIN)
         + rect(-10, 13, 20, 6, BROWN, THIN, 2) + at(0, -7, star(0, 0, 6, CREAM, 0))),
        (PURPLE, at(-3, -2, book) + at(10, 13, tag)),
        (CHILI, line("M-22-6h8M-24 2h8M-21 10h6", CREAM, 2.4) + at(3, 0, taco(), scale=0.9, turn=12) + at(13, 11, bolt, scale=0.9)),
        (ROSA, sun(15) + mirrored(circle(5, -3, 1.8, PLUM, 0)) + line("M-6 4q6 6 12 0", PLUM, 1.8)),
    ]
    mystery = (PURPLE, tube("M-8-7a8 8 0 1 1 12 7q-4 2-4 6", "#b9a4ff", 4) + circle(0, 15, 3.4, "#b9a4ff", THIN))
    for name, (color, emblem) in [*((f"perk-{i}", icon) for i, icon in enumerate(icons)), ("perk-mystery", mystery)]:
        sprite(name, (-32, -32, 64, 64), circle(0, 0, 30.5, CREAM), circle(0, 0, 27, color, 0),
                     path("M-27 0a27 27 0 0 0 54 0q-27 22-54 0z", PLUM, 0, opacity=0.18), emblem)


for draw in (backdrop, markers, perks):
    draw()
print_sheet()

"""The piñatas, each whole after so many hits and in halves, and the prizes inside them.

A piñata's box has the knot of its rope at the top centre.
"""

from lib.draw import *
from lib.motifs import chili, taco

BOX = (-62, -56, 124, 116)


def fringed(d, colors, top=-56, step=8):
    """A shape covered in rows of tissue paper, each overlapping the one below."""
    rows = []
    for i, y in reversed(list(enumerate(range(top, 60, step)))):
        edge = f"M-62 {y - step}V{y + step - 2}" + "q2.6 5 5.2 0" * 24 + f"V{y - step}z"
        rows.append(at(2.6 * (i % 2), 0, at(0, 1.2, path(edge, PLUM, 0, 0.22)), path(edge, colors[i % len(colors)], 0)))
    return painted(d, colors[0], rows)


def tassel(colors):
    strands = ("M0 0q-5-3-6-9", "M0 0v-10", "M0 0q5-3 6-9")
    return join([line(d, PLUM, 4.2) for d in strands], [line(d, c, 2) for d, c in zip(strands, colors)])


def eye(x, y, hurt):
    if hurt:
        return join(circle(x, y, 5, WHITE, THIN), line(f"M{x - 2.2} {y - 2.2}l4.4 4.4m0-4.4l-4.4 4.4", PLUM, 1.5))
    return join(circle(x, y, 5, WHITE, THIN), circle(x - 0.6, y, 2.8, PLUM, 0), circle(x - 1.5, y - 1, 1, WHITE, 0))


def cone(color, band):
    bands = [line(f"M-12 {y}q12-4 24 0", band, 2.4) for y in (-29, -36)]
    return join(at(0, -45, tassel((band, color, band))), solid("M-10-20L0-46 10-20z", color, bands, depth=(3, 0)))


def estrella(hurt):
    return join(
        tube("M0-54V-20", SAND, 2, THIN),
        (at(0, 2, cone(color, CREAM), turn=30 + 60 * i) for i, color in enumerate(FESTIVE)),
        fringed(oval_d(0, 2, 26), (ORANGE, MAIZE, ROSA, TURQUOISE), step=7),
        path(scallop_d(0, 2, 10, 8), CREAM, THIN), circle(0, 2, 5, ROSA, THIN),
    )


def burro(hurt):
    body = "M-44-14q-5 0-5-7t7-9l9-2q3-5 11-4t9 9v20h42q11 0 11 11v38q0 4-4 4h-9q-4 0-4-4V27H-9v15q0 4-4 4h-9q-4 0-4-4L-29-12z"
    ear = solid("M-5 2C-9-8-5-18 0-21 5-18 8-8 5 2z", VIOLET, path("M-1-2q-3-8 1-13 3 6 1 13z", PINK, 0), depth=1.5)
    return join(
        tube("M0-54L4-6", SAND, 2, THIN),
        at(40, 2, tassel((ROSA, MAIZE, TURQUOISE)), turn=125, scale=1.5),
        at(-28, -33, ear, turn=-14), at(-18, -32, ear, turn=16),
        fringed(body, (TURQUOISE, MAIZE, ROSA, VIOLET, ORANGE)),
        path("M-44-14q-5 0-5-7t7-9l3-.6q4 8 1 17.4z", CREAM, THIN), circle(-44, -24, 1.2, PLUM, 0),
        eye(-28, -24, hurt),
        painted("M-6-7h28V6a14 12 0 0 1-28 0z", CHILI, line("M-2-7V6a10 8 0 0 0 20 0V-7", MAIZE, 2, "1 4"), edge=THIN),
        rect(-26, 40, 17, 7, PURPLE, THIN, 2.5), rect(23, 40, 17, 7, PURPLE, THIN, 2.5),
    )


def chile(hurt):
    body = "M-24-24C-14-36 20-36 28-20 40 6 22 50-42 52-48 50-46 45-41 43-18 32-36-4-24-24z"
    return join(
        tube("M0-54V-40", SAND, 2, THIN),
        at(-44, 48, tassel((MAIZE, CREAM, CACTUS)), turn=-95),
        fringed(body, (CHILI, ORANGE, CHILI, ROSA)),
        tube("M2-32q-4-6-2-12", LEAF, 5),
        solid("M-26-22C-20-40 22-42 30-19l-11-5-7 8-9-8-9 8-7-9z", CACTUS, depth=2),
        eye(-10, -5, hurt), eye(11, -5, hurt),
        mirrored(path("M0 4q8-4 12 2 4 3 8-1-1 10-11 8Q2 12 0 9z", PLUM, 0)),
    )


def sol(hurt):
    mouth = ellipse(0, 15, 4, 5, WINE, THIN) if hurt else path("M-9 10q9 3 18 0-1 10-9 10t-9-10z", WINE, THIN)
    return join(
        tube("M0-54V-20", SAND, 2, THIN),
        at(0, 2, around(8, solid("M-9-22L0-42 9-22z", ROSA, depth=(3, 0))), around(8, cone(GOLD, CHILI), start=22.5)),
        path(scallop_d(0, 2, 29, 16), TURQUOISE),
        fringed(oval_d(0, 2, 25), (GOLD, "#ffe58a"), step=7),
        eye(-9, -2, hurt), eye(9, -2, hurt), mouth, mirrored(ellipse(17, 8, 4, 2.6, ROSA, 0, 0.7)),
    )


def sweet(color):
    return join(mirrored(path("M4 0l7-5v10z", tint(color), THIN)), solid(oval_d(0, 0, 6), color, shine("M-3-1q1-2 3-2", 1.4), edge=THIN, depth=1.5))


def hole(x, y, size):
    torn = polygon_d([polar(size * (1, 0.62, 0.9, 0.7)[i % 4], i * 30 + x * 9, x, y) for i in range(12)])
    sweets = (circle(x + dx * size, y + dy * size, size * 0.3, c, 1) for dx, dy, c in ((-0.3, 0.35, MAIZE), (0.3, 0.4, TURQUOISE)))
    return join(line(torn, CREAM, 4.5), painted(torn, PLUM, sweets, edge=THIN))


def crack(x, y, turn):
    d = "M-9-2l5 4 3-5 4 6 3-4 4 2"
    return at(x, y, at(0, 1.2, line(d, CREAM, 1.6)), line(d, PLUM, 1.8), turn=turn)


def pinata(name, figure, wounds):
    """`wounds` are the spots that the hits damage, in order: each cracks and then tears open."""
    for hits in range(len(wounds) + 1):
        marks = (hole(x, y, min(4.5 + hits - i, 8)) if i < hits - 1 else crack(x, y, 50 * i - 30) for i, (x, y) in enumerate(wounds[:hits]))
        drawing = shared(figure(hits > len(wounds) / 2), marks)
        sprite(f"{name}-{hits}", BOX, drawing)
    tear = "M0-60V-26l5 8-9 9 9 9-9 9 8 9-4 7V62"
    for side, x in (("left", -62), ("right", 62)):
        sprite(f"{name}-{side}", BOX, clip(f"{tear}H{x}V-60z", drawing, line("M0-24l5 6-9 9 9 9-9 9 8 9-4 7", PLUM, 9)))


pinata("estrella", estrella, [(12, -9), (-13, 11), (11, 15), (-10, -11)])
pinata("burro", burro, [(29, 12), (-17, 10), (6, 17), (-21, -6)])
pinata("chile", chile, [(2, 25), (21, 9), (-17, 36), (-18, 14)])
pinata("sol", sol, [(15, -13), (-16, 15), (15, 17), (-14, -14), (0, -18), (0, 24), (22, 2)])

sprite("rope", (-4, 0, 8, 160), tube("M0-4V164", SAND, 2.4, THIN), (line(f"M-1.2 {y + 2}l2.4-2", WOOD, 1) for y in range(0, 160, 5)))
sprite("icon", centred(52), at(0, 0, (at(0, 0, cone(c, CREAM), turn=72 * i) for i, c in enumerate(FESTIVE[:3] + FESTIVE[4:])), scale=0.44),
       circle(0, 0, 11.5, ORANGE, THIN), circle(0, 0, 7, CREAM, 0), circle(0, 0, 3.5, ROSA, 0))
for number, color in enumerate((ROSA, TURQUOISE, MAIZE)):
    sprite(f"sweet-{number}", centred(24, 16), sweet(color))


# Prizes


def coin():
    return join(circle(0, 1.5, 17, AMBER), circle(0, -0.5, 16, GOLD, 0), circle(0, -0.5, 12, "#ffe58a", 0), at(0, 0, chili(), scale=0.72))


def molcajete():
    return join(
        at(16, -16, solid(box_d(-7, -22, 14, 40, 7), STONE), turn=32),
        mirrored(solid("M12 20h16l-2 16H16z", SLATE)),
        solid("M-38-6C-38 38 38 38 38-6z", STONE, dots([(-22, 12), (-8, 20), (10, 17), (24, 9), (0, 11)], 1.5, SLATE), depth=5),
        ellipse(0, -6, 38, 11, tint(STONE)), ellipse(0, -6, 31, 7, CHILI, THIN), dots([(-14, -6), (2, -8), (15, -5)], 1.8, CACTUS),
    )


def holy_taco():
    return join(at(-24, 16, taco(), scale=1.4, turn=-16), at(24, 16, taco(), scale=1.4, turn=16), at(0, 4, taco(), scale=2.2),
                tube(oval_d(0, -34, 17, 5), GOLD, 3, THIN))


def maracas():
    def maraca(color, band):
        zigzag = line("M-18-20l6-5 6 5 6-5 6 5 6-5 6 5", CREAM, 2.4)
        return join(tube("M0-4V36", WOOD, 5), solid(oval_d(0, -22, 16, 20), color, rect(-18, -29, 36, 13, band, 0), zigzag), shine("M-9-33q3-4 7-5"))

    return join(at(-8, 6, maraca(ROSA, VIOLET), turn=-26), at(8, 6, maraca(MAIZE, TEAL), turn=26))


def coins():
    return join(at(-22, 14, coin(), turn=-15), at(23, 16, coin(), turn=20), at(0, -6, coin(), scale=1.6))


def tip_jar():
    jar = "M-19-24h38v6q11 5 11 17v27q0 12-12 12h-36q-12 0-12-12V-1q0-12 11-17z"
    tacos = [at(x, y, taco(), turn=t) for x, y, t in ((-13, 27, -10), (14, 26, 14), (0, 13, 4), (-14, 2, -24), (14, 1, 22))]
    return join(at(4, -33, taco(), turn=24, scale=1.1), painted(jar, "#c9f1f4", tacos, shine("M-24 0v22", 3)), rect(-23, -28, 46, 9, TURQUOISE, BOLD, 4))


def chef_hat():
    hat = "M-22 14V0C-46-2-42-32-20-28-14-44 14-44 20-28 42-32 46-2 22 0v14z"
    return join(solid(hat, WHITE, line("M-9 10V-4M9 10V-4", STEEL, 2)), solid(box_d(-24, 12, 48, 15, 4), CHILI), star(24, 24, 14))


for number, prize in enumerate((molcajete, holy_taco, maracas, coins, tip_jar, chef_hat)):
    drawing = shared(prize())
    sprite(f"prize-{number}", centred(104), drawing)
    sprite(f"super-prize-{number}", centred(104), path(star_d(0, 0, 50, 41, 16), GOLD), circle(0, 0, 38, ROSA, THIN), at(0, 0, drawing, scale=0.88),
           sparkle(-38, -36, 9, CREAM, THIN), sparkle(41, 32, 7, CREAM, THIN))

print_sheet()

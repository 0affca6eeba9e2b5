"""Things that turn up all over the game. Each is centred on the origin and fits in about 32 units."""

from lib.draw import *


def taco(shell=MASA):
    greens = "M-17 5c-4-3-1-8 2-8-2-5 3-8 6-7 1-5 7-6 10-3 4-3 9 0 9 4 5 0 7 5 5 8 4 2 3 7 0 8z"
    return at(
        0,
        1,
        path("M-17 9C-19-9-8-15 1-15S19-8 18 8z", shade(shell, 0.4), THIN),
        path(greens, CACTUS, THIN),
        circle(-8, -6, 3.4, CHILI, THIN),
        circle(1, -9, 3.6, BROWN, THIN),
        circle(9, -5, 3.2, CHILI, THIN),
        path("M-18 11C-17-2-8-7 0-7S16-2 17 11q-17 3-35 0z", shell, THIN),
        line("M-11 3q3-5 8-6", CREAM, 2),
        dots([(4, 3), (9, 7), (-4, 7)], 1.1, shade(shell, 0.4)),
        scale=0.8,
    )


def chili(color=CHILI, edge=THIN):
    return join(
        tube("M6-9q0-4 4-5", LEAF, 1.6, edge * 0.8),
        solid("M1-8C8-12 13-6 10 2 7 10-4 15-13 11-4 8-3-1 1-8z", color, edge=edge, depth=2),
        path("M0-7q3-6 9-3l2 5-4-2-2 2-2-3z", CACTUS, edge),
        shine("M2-2Q1 3-2 6", 1.6),
    )


def coin():
    return join(
        circle(0, 1, 13.5, AMBER, THIN),
        circle(0, -0.4, 12.4, MAIZE, 0),
        circle(0, -0.2, 9.6, "#ffe58a", 0),
        at(0, 0, chili(edge=1.6), scale=0.62),
    )


def seed():
    return join(
        solid("M0-14C12-4 12 13 0 14-12 13-12-4 0-14z", TURQUOISE, edge=THIN, depth=(3.5, 1.5)),
        sparkle(-2, 3, 5.5),
    )


def medal():
    return join(
        path("M-10-14h8l5 12h-7z", WINE, THIN),
        path("M10-14H2L-3-2h7z", ROSA, THIN),
        solid(oval_d(0, 4.5, 10), MAIZE, edge=THIN, depth=1.6),
        star(0, 4.8, 6.4, AMBER, 0),
    )


def heart(color=ROSA):
    return join(
        solid("M0 13C-20 1-14-14-5-11q3 1 5 4 2-3 5-4C14-14 20 1 0 13z", color, edge=THIN, depth=2.4),
        shine("M-10-3q0-4 3-5"),
    )


def flower(petals=ORANGE, middle=MAIZE, r=6, edge=THIN):
    return path(scallop_d(0, 0, r * 0.8, 7), petals, edge) + circle(0, 0, r * 0.36, middle, 0)


def leaf(color=CACTUS, edge=THIN):
    """Grows up from the origin, 16 units long."""
    return path("M0 0C-7-4-6-11 0-16 6-11 7-4 0 0z", color, edge) + line("M0-2v-9", shade(color, 0.3), 1)


def flame(outer=ORANGE, inner=MAIZE, edge=THIN):
    return join(
        path("M0 13C-12 13-13 2-8-5q1 4 3 4C-6-7-2-12 2-15 2-8 11-5 11 4 11 10 6 13 0 13z", outer, edge),
        path("M0 11C-7 10-6 4 0-2 2 2 6 4 5 7q-1 4-5 4z", inner, 0),
    )


def sun(color=MAIZE, rays=ORANGE):
    return path(star_d(0, 0, 15, 10, 10), rays, THIN) + solid(oval_d(0, 0, 8.5), color, edge=THIN, depth=1.5)


def cloud(color=WHITE, edge=THIN):
    return solid("M-8 9a6.5 6.5 0 0 1-1-13 8 8 0 0 1 15-2A7.5 7.5 0 0 1 8 9z", color, edge=edge, depth=(0, 2.5))


def clock(rim=SKY):
    return join(
        solid(oval_d(0, 0, 13.5), rim, edge=THIN, depth=1.5),
        circle(0, 0, 9.6, WHITE, THIN),
        line("M0-6V0l4 3", PLUM, 2),
    )


def hourglass(sand=MAIZE, frame=WOOD):
    glass = "M-8-11C-8-3-2-3-2 0S-8 3-8 11H8C8 3 2 3 2 0S8-3 8-11z"
    return join(
        painted(glass, "#dff6ff", path("M-8-6H8L0 1zM-9 11 0 4 9 11z", sand, 0), edge=THIN),
        rect(-11, -14.5, 22, 4.5, frame, THIN, 2),
        rect(-11, 10, 22, 4.5, frame, THIN, 2),
    )


def arrow(color=WHITE):
    """Points up."""
    return solid("M0-13 12 1H5.500V13h-11V1H-12z", color, edge=1.6, depth=(2, 1.5))


def clover(color=CACTUS):
    lobe = path("M0 0C-11-5-7-15-2-12L0-10 2-12C7-15 11-5 0 0z", color, THIN) + line("M0-3v-4", tint(color), 1.3)
    return tube("M0 0q1 10 6 13", LEAF, 1.6, 1.1) + at(0, -1, around(4, lobe, start=45))


def crown(color=GOLD):
    return join(
        solid("M-11 10-14-7-6-1 0-11 6-1 14-7 11 10z", color, edge=THIN, depth=2),
        dots([(-13, -8), (0, -11.5), (13, -8)], 2, CREAM, THIN),
        rect(-12, 8, 24, 5, shade(color), THIN, 2),
        path("M0-2l3 4-3 4-3-4z", ROSA, 1),
    )


def chef_hat(band=MAIZE):
    return join(
        solid("M-9 7V1C-18-1-14-13-6-10-3-16 4-16 7-10 15-13 18-1 9 1V7z", WHITE, edge=THIN, depth=2),
        line("M-4 5V0M3 5V0", STEEL),
        rect(-10, 6, 20, 7, band, THIN, 2),
    )


def sombrero(color=MAIZE, band=ROSA):
    return join(
        solid("M-7 3C-6-16 6-16 7 3z", color, line("M-7-2H7", band, 3.5), edge=THIN, depth=(2, 0)),
        solid(
            "M-17-2Q0 6 17-2 16 9 0 9T-17-2z", color, line("M-13 3Q0 9 13 3", band, 1.6, ".1 3.5"), edge=THIN, depth=1
        ),
    )


def pinata_star(cones=FESTIVE[:5], body=ORANGE):
    def cone(color):
        return line("M0-13l-2-2.500M0-13l2-2.5", CREAM, 1.3) + path("M-4.5-5 0-13.5 4.5-5z", color, THIN)

    return join(
        [at(0, 0, cone(color), turn=i * 360 / len(cones)) for i, color in enumerate(cones)],
        circle(0, 0, 7, body, THIN),
        circle(0, 0, 4.4, CREAM, 0),
        circle(0, 0, 2.2, ROSA, 0),
    )


def maraca(color=ROSA, band=MAIZE):
    return join(
        tube("M0 0V13", SAND, 2.6, THIN),
        solid(oval_d(0, -6, 6.5, 8), color, line("M-8-5l3-2 3 2 2-2 3 2 3-2", band, 2), edge=THIN, depth=1.5),
    )


def salsa_bowl(salsa=CHILI, bowl=SLATE):
    return join(
        path("M-10 7l-1 6h5l2-4zM10 7l1 6H6L4 9z", shade(bowl), THIN),
        solid("M-14-3C-14 15 14 15 14-3z", bowl, dots([(-8, 4), (-2, 7), (4, 4)], 0.9, tint(bowl)), edge=THIN, depth=2),
        ellipse(0, -3, 14, 5, tint(bowl, 0.25), THIN),
        path("M-11-3C-8-12 8-12 11-3 7 1-7 1-11-3z", salsa, THIN),
        dots([(-4, -5), (4, -3.5)], 1.2, CREAM),
        dots([(1, -7), (-1, -2.5)], 1.2, LEAF),
    )


def gift(paper=ROSA, ribbon=MAIZE):
    return join(
        mirrored(path("M0-7C-3-17-13-14-9-8z", ribbon, THIN)),
        solid(box_d(-11, -2, 22, 16, 2), paper, edge=THIN, depth=(2.5, 0)),
        rect(-13, -7.5, 26, 7, tint(paper, 0.2), THIN, 2),
        rect(-3, -7.5, 6, 21.5, ribbon, THIN),
    )


def hand(skin=WHITE, cuff=TURQUOISE):
    """A glove whose forefinger points up, at the very edge of the fist so that it is taken for no other finger."""
    glove = "M-6 10Q-9 7-9 2V-12a3 3 0 0 1 6 0v8a2.4 2.4 0 0 1 4.8.4 2.3 2.3 0 0 1 4.6.8 2.2 2.2 0 0 1 4.4 1V3Q11 7 9 10z"
    return join(
        solid(glove, skin, edge=THIN, depth=(2, 0)),
        line("M-3-4v3M1.8-3.6V1M6.4-2.8V1", PLUM, 1),
        path("M-9 0q3-1.5 8.5.4a2.3 2.3 0 0 1-.8 4.5H-4", skin, 1),
        rect(-7.5, 9.5, 18, 5, cuff, THIN, 2),
    )


def ringed_planet(color=VIOLET, ring=MAIZE):
    return at(
        0,
        0,
        tube("M-14 0a14 4.5 0 0 1 28 0", ring, 2, 1.1),
        solid(oval_d(0, 0, 9.5), color, shine("M-6-3q1-3 4-4", 1.6), edge=THIN, depth=2.2),
        tube("M-14 0a14 4.5 0 0 0 28 0", ring, 2, 1.1),
        turn=-20,
    )


def shop(awning=CHILI):
    return join(
        rect(-12, -5, 24, 18, CREAM, THIN, 2),
        rect(-8.5, 2, 7, 11, TEAL, THIN),
        rect(2, 2, 7, 6, "#8fe0f5", THIN),
        painted(
            "M-11-13h22l4 10a3 3 0 0 1-6 0 3 3 0 0 1-6 0 3 3 0 0 1-6 0 3 3 0 0 1-6 0 3 3 0 0 1-6 0z",
            awning,
            path("M-6.6-13h4.400L-3-3v4h-6v-4zM6.6-13H2.200L3-3v4h6v-4z", CREAM, 0),
            edge=THIN,
        ),
    )


def trophy(color=GOLD):
    return join(
        mirrored(tube("M8-9h5q0 9-7 9", color, 1.6, 1.1)),
        path("M-2 2h4l2 8H-4z", shade(color), THIN),
        solid("M-9-13H9C10 8-10 8-9-13z", color, edge=THIN, depth=(2.5, 0)),
        rect(-8, 9, 16, 5, BROWN, THIN, 1.5),
        star(-0.5, -6, 4, CREAM, 0),
    )


def scroll():
    return join(
        solid(box_d(-10, -11, 20, 22), CREAM, line("M-6-5H6M-6-1H6M-6 3H0", WOOD), edge=THIN, depth=(2, 0)),
        rect(-12.5, -14.5, 25, 5.5, SAND, THIN, 2.7),
        rect(-12.5, 9, 25, 5.5, SAND, THIN, 2.7),
        path(scallop_d(6, 6, 3.8, 7), CHILI, THIN),
    )


def pyramid(color=SAND):
    return join(
        rect(-5, -13, 10, 7, CHILI, THIN),
        rect(-1.5, -10.5, 3, 4, PLUM, 0),
        [solid(box_d(-w, y, 2 * w, 6.5), color, edge=THIN, depth=(2, 0)) for w, y in ((8, -6.5), (11, 0), (14.5, 6.5))],
        path("M-2.5-6.500h5L4 13h-8z", CREAM, THIN),
        line("M-2.5-1.500h5M-3 3.500h6M-3.5 8.500h7", PLUM, 0.8),
    )


def pennant(color, cutout="M0 9l4 6-4 6-4-6z"):
    """A cut-paper flag, 24 wide and 32 long, that hangs from the origin."""
    holes = "".join(oval_d(x, 4, 1.1) for x in (-7.5, -2.5, 2.5, 7.5))
    return pierced(f"M-11.5 0h23v31l-3.8-4-3.9 4L0 27l-3.8 4-3.9-4-3.8 4z{holes}{cutout}", color)


def item_pennant(color, picture):
    """A pennant with a 64-unit picture on it."""
    hem = "".join(f"M{x} 22.5l1.3 1.6-1.3 1.6-1.3-1.6z" for x in (-7.6, 0, 7.6))
    return pennant(color, hem) + at(0, 14, picture, scale=0.29)


def resized(motif, scale, edge=BOLD):
    """A small motif enlarged, with an outline that suits its new size."""
    outline = f'stroke="{PLUM}" stroke-width="{n(edge / scale)}" stroke-linejoin="round" stroke-linecap="round"'
    return at(0, 0, join(motif).replace('class="t"', outline), scale=scale)


def big(x, y, motif, scale, turn=0):
    return at(x, y, resized(motif, scale), turn=turn)

"""Hair, hats, whiskers, clothes and things to hold. Things to hold are gripped at the origin."""

from lib.draw import *
from lib.folk.rig import FINE, HEAD, TORSO, piece, rounded
from lib.motifs import flower, leaf, resized, taco

SKINS = ("#f9d0a8", "#edb27f", "#d9925a", "#b9713f", "#8a5232")
BLACK, CHESTNUT, GINGER, GREY, FAIR = "#43304a", "#7a4026", "#d9622f", "#dcd8e6", "#f0c24f"


def small(x, y, motif, scale, turn=0):
    return at(x, y, resized(motif, scale, 0.8), turn=turn)


def bloom(x, y, color, r=3.2):
    return at(x, y, flower(color, MAIZE if color != MAIZE else CHILI, r, 0.8))


# Hair, as (behind the head, over it)

PARTED = "M-11 2C-14-16 14-16 11 2Q9-4 1-6.5-6-3-11 2z"
FRINGE = "M-11 1C-14-16 14-16 11 1L9.5-4Q0-6-8-4z"


def short(color):
    return None, piece("M-10.8 1C-14-13-2-14 3-12 12-14 13-5 10.6-1Q9-5 6-6-1-3-7-5z", color)


def spiky(color):
    return None, piece("M-10.8 1-12.5-8-9-8-8-14-4-11-1-16 2-11.5 7-14.5 7.5-9.5 12-9 10.6-1 7-5.5-7-5z", color)


def curls(color):
    return piece(scallop_d(0, -4, 12.5, 11, 0.9), color), path(
        "M-10-3C-12-15 12-15 10-3q-2-4-5-2-3-3-5-1-3-2-5 1-3-2-5 2z", color, 0
    )


def bob(color):
    return piece("M-12 9C-19-20 19-20 12 9q-12 3-24 0z", color), piece(FRINGE, color)


def long_hair(color):
    return piece("M-12 16C-19-22 19-22 12 16q-12 3-24 0z", color), piece(PARTED, color)


def bun(color):
    return piece(oval_d(-2, -14, 5, 4.4), color), piece(PARTED, color)


def braids(color, ribbon=ROSA):
    plait = dots([(11, 14), (11.5, 10), (11, 6)], 2.5, color, FINE) + path("M11 16l-3 3.500h6z", ribbon, 0.8)
    return mirrored(plait), piece(PARTED, color)


def pigtails(color):
    return mirrored(piece(oval_d(13, -6, 4.4), color)), piece(FRINGE, color) + dots(
        [(-9.5, -7.5), (9.5, -7.5)], 1.5, MAIZE, 0.7
    )


def ponytail(color):
    return piece("M-7-10C-20-16-19 2-15 9-10 4-11-2-7-4z", color), piece(PARTED, color)


def balding(color):
    return None, mirrored(piece("M10.5 0Q14-6 8-8.5 7-3 10.5 0z", color))


# Hats


def toque(band=WHITE, height=0):
    top = -14 - height
    puff = f"M-7-8V{top + 1}C-15 {top - 1}-10 {top - 10}-4.5 {top - 6}-2 {top - 10} 3 {top - 10} 5 {top - 6} 11 {top - 10} 15 {top - 1} 7 {top + 1}V-8z"
    return rounded(puff, WHITE) + piece("M-8.2-10.500Q0-12.5 8.2-10.500v4Q0-8.5-8.2-6.500z", band)


def wide_hat(color, band, brim=18, crown=20):
    return join(
        rounded(f"M-7-8C-6 {-crown - 4} 6 {-crown - 4} 7-8z", color, line("M-8-11.500H8", band, 2.6)),
        piece(
            f"M{-brim}-12Q0-6 {brim}-12 {brim - 2}-4.5 0-4.500T{-brim}-12z",
            color,
            line(f"M{3 - brim}-8.500Q0-4.5 {brim - 3}-8.5", band, 1.1, ".1 2.6"),
        ),
    )


def cowboy_hat(color):
    return rounded("M-7.5-8-6-18q3-1 6 1 3-2 6-1l1.5 10z", color, line("M-8-10.500H8", COCOA, 2)) + piece(
        "M-15.5-11Q0-5 15.5-11 13-4.5 0-5T-15.5-11z", color
    )


def cap(color, peak=CREAM):
    return rounded("M-10.5-4.500C-11-17 10-17 10-4.500z", color) + piece("M1-6.500Q12-9 16.5-4.5 8-3 1-4.500z", peak)


def peaked_cap(color, *details):
    return (
        rounded("M-9-6-12-13Q0-19 12-13L9-6z", color, details)
        + piece("M-9.5-7.500H9.500Q8-3.5 0-3.500T-9.5-7.500z", BLACK)
        + circle(0, -11.5, 1.8, GOLD, 0.7)
    )


def bandana(color):
    return piece("M-10-5-16-8-14-3-16 1z", color) + piece(
        "M-10.8-3C-12-16 12-16 10.8-3Q0-7.5-10.8-3z", color, dots([(-5, -8), (0, -10), (5, -8)], 0.9, CREAM)
    )


def beret(color):
    return line("M0-14v-2.5", PLUM, 1.4) + rounded("M-9-5C-19-10-4-17 5-14 13-12 13-8 9-6Q0-8-9-5z", color)


def paper_hat(stripe):
    return piece("M-9.5-6-8-14Q0-11 3-16L9-13l.5 7Q0-8-9.5-6z", WHITE, line("M-10-8.500Q0-10.5 10-8.5", stripe, 1.6))


def beanie(color):
    return (
        circle(0, -16, 2.6, CREAM, FINE)
        + rounded("M-10-6C-10-18 10-18 10-6z", color)
        + piece(box_d(-11, -8.5, 22, 4.4, 2), tint(color))
    )


def top_hat(color, band):
    return rounded("M-7-8-8-21H8L7-8z", color, line("M-8-11H8", band, 3)) + piece(box_d(-12.5, -9, 25, 3.2, 1.6), color)


def pirate_hat():
    return piece(
        "M-16-5Q-12-11-8-12C-5-21 5-21 8-12Q12-11 16-5 0-9-16-5z", BLACK, line("M-16-5Q0-9 16-5", GOLD, 3)
    ) + small(0, -13, taco(), 0.24)


def flower_crown(*colors):
    return join(bloom(*polar(11, a, 0, 0), colors[i % len(colors)], 3.8) for i, a in enumerate((-64, 64, -32, 32, 0)))


def plumes():
    feathers = [
        at(0, -7, leaf(color, FINE), turn=a, scale=0.95)
        for a, color in ((-60, ROSA), (60, ROSA), (-30, TURQUOISE), (30, TURQUOISE), (0, CACTUS))
    ]
    return join(feathers, piece("M-10-8Q0-12 10-8v4Q0-8-10-4z", GOLD), circle(0, -8, 2, CHILI, 0.8))


def halo():
    return tube(oval_d(0, -18, 8, 2.2), "#fff3a8", 1.4, 0.7)


# Faces


def moustache(color, style="bushy"):
    half = {
        "bushy": "M0 2.200C3 .4 6 2.4 6.4 5.2 4 5.4 1.5 5 0 3.800z",
        "curled": "M0 2.400C2.5.6 4.5 4.4 8 1.4 8 6 2.5 5.8 0 3.800z",
        "thin": "M.4 2.600Q3 2 5.4 3.800L.4 3.500z",
        "drooping": "M0 2.200C4 .8 6 3 5.6 8.500H3.800Q4 3.8 0 3.800z",
    }[style]
    return mirrored(path(half, color, 0.5))


def beard(color):
    return pierced(
        "M-9.5 2Q-6 4.5-4 2.600H4Q6 4.5 9.5 2C10 17-10 17-9.5 2zM-3.4 3.800c0 5.5 6.8 5.5 6.8 0z", color, 0.8
    )


def spectacles(color=PLUM):
    return line(oval_d(-4.1, 0, 3.2) + oval_d(4.1, 0, 3.2) + "M-.9-.4h1.8", color, 0.8)


def sunglasses(color=PLUM):
    return (
        mirrored(path("M.8-2.400H8C8 4 .8 4 .8-2.400z", color, 0.7))
        + line("M-1-1.800h2", PLUM, 1)
        + line("M-6-.2l1.4-1.200M2.6-.2 4-1.4", WHITE, 0.6)
    )


def lashes():
    return mirrored(line("M5.2-1l1.5-1", PLUM, 0.8))


def eye_patch():
    return line("M-9-5 9 1", PLUM, 0.8) + circle(4.1, 0, 2.8, PLUM, 0)


def skull_paint(color=TURQUOISE):
    return (
        mirrored(path(scallop_d(4.1, 0, 3.1, 8), color, 0))
        + path("M0 1.600l1 1.800h-2z", PLUM, 0)
        + line("M-5 5.400H5M-4 4.400v2M4 4.400v2", PLUM, 0.6)
    )


def wrestling_mask(color, trim):
    """The head and face paint of a wrestler."""
    holes = mirrored(path("M1 2C1-3 5-4.5 8.4-6 9 1 5 4.5 1 2z", trim, 0.6), ellipse(4.1, 0, 2.2, 2.4, WHITE, 0))
    return dict(
        skull=rounded(HEAD, color), paint=holes + rect(-4, 3.2, 8, 5, SKINS[2], 0.6, 2.5) + star(0, -6.4, 2.6, trim, 0)
    )


# Clothes


def shirt(color, *details):
    return rounded(TORSO, color, details)


def striped(color, stripe=CREAM):
    return shirt(color, line("M-8-20H8M-8-16H8M-8-12H8", stripe, 1.7))


def buttoned(color):
    return shirt(
        color, line("M-2.5-22v12M4.5-22v12", tint(color, 0.6), 1.4, ".1 2.5"), line("M1-24V-8", shade(color, 0.4), 0.7)
    )


def overalls(color, denim="#3f6fd0"):
    return shirt(color, piece("M-9-13h5v-5h9v5h5v6H-9z", denim), line("M-3-18v-6M4-18v-6", denim, 1.6))


def jacket(color, tie=CHILI, trim=None):
    studs = trim and line("M-5-19v9M6-19v9", trim, 1.3, ".1 2.6")
    return shirt(color, path("M-3-25H5L1-11z", WHITE, 0.6), studs) + at(
        1, -21, mirrored(path("M0 0 3.6-1.800v3.800z", tie, 0.6))
    )


def dress(color, trim=CREAM, flare=10.5, hem=-5):
    outline = f"M{-flare} {hem}L-6-16V-20q0-4.5 4-4.500h4q4 0 4 4.500v4L{flare} {hem}Q0 {hem + 2.5} {-flare} {hem}z"
    return rounded(
        outline,
        color,
        line(f"M-16 {hem - 3}Q0 {hem} 16 {hem - 3}M-7-15.500H7", trim, 1.5),
        line("M-3-20.500Q1-18 4.5-20.5", trim, 1.4, ".1 2.4"),
    )


def poncho(color, stripe=MAIZE):
    return rounded(
        "M-10-13-6-23q6-3 12 0l4 10L0-6z",
        color,
        line("M-10-17 0-10.5 10-17", stripe, 1.8),
        line("M-10-20.5 0-14 10-20.5", CREAM, 1),
    )


def neckerchief(color):
    return piece("M-5.5-24H5.500L0-17.500z", color)


def chef_coat(scarf, coat=WHITE):
    return shirt(coat, dots([(x, y) for x in (-2.5, 2.5) for y in (-16, -12.5)], 0.7, SLATE)) + neckerchief(scarf)


def apron(color, cloth=WHITE):
    return shirt(color, piece("M-4.5-19h9L6-7H-6z", cloth), line("M-4-19v-5M4-19v-5", cloth, 1.2)) + small(
        0, -14.5, taco(), 0.2
    )


# Things to hold


def snack(bitten=False):
    whole = resized(taco(), 0.42, 0.85)
    crumbs = dots([(-7, 4), (-5, 7)], 0.6, AMBER)
    return at(-0.5, -3.5, (clip("M-1-9q3 3-1 5 3 3-1 5 2 3-1 6H9V-9z", whole), crumbs) if bitten else whole)


def placard():
    return tube("M0 3V-14", SAND, 1.2, 0.7) + at(
        -1, -18, rect(-7.5, -6, 15, 12, CREAM, FINE, 1.5), small(0, -0.4, taco(), 0.38), turn=5
    )


def handled(top):
    return tube("M0 2V-7", WOOD, 1.5, 0.7) + top


def spatula():
    return handled(piece("M-2.2-7-3.4-15h6.800L2.2-7z", STEEL) + line("M-1-13v4M1-13v4", SLATE, 0.6))


def ladle():
    return tube("M0 2V-9", STEEL, 1.2, 0.7) + circle(0, -12, 4.2, STEEL, FINE) + circle(0, -12, 2.7, CHILI, 0.6)


def wooden_spoon():
    return handled(piece(oval_d(0, -11, 3, 4.4), SAND))


def whisk():
    return handled(line("M0-7C-8-19 8-19 0-7C-3-19 3-19 0-7", SLATE, 0.8))


def frying_pan():
    return handled(
        circle(0, -11.5, 5.2, SLATE, FINE) + circle(0, -11.5, 3.2, WHITE, 0) + circle(0.4, -11.5, 1.4, GOLD, 0)
    )


def rolling_pin():
    return tube("M0 2V-17", WOOD, 1.4, 0.7) + piece(box_d(-2.4, -14.5, 4.8, 11, 1.2), SAND)


def sauce_bottle(color=CHILI):
    return piece("M-2.6 1V-8L-1-10-.4-14h.8L1-10 2.6-8V1z", color) + rect(-2.6, -6.5, 5.2, 3.4, CREAM, 0.6)


def plated_taco():
    return small(0, -6, taco(), 0.36) + piece("M-6.5-3H6.500Q5-.6 0-.6T-6.5-3z", WHITE)

"""The icons of the lucky and unlucky events, numbered by TacoEventType."""

from lib.draw import *
from lib.morsels import wing
from lib.motifs import *


def confetti(*places):
    return [at(x, y, rect(-3, -2, 6, 4, FESTIVE[i % 6], THIN, 1), turn=x * 7) for i, (x, y) in enumerate(places)]


def zanto_taco():
    return (
        path(star_d(0, 2, 45, 33, 14), "#ffe98f", 0),
        mirrored(big(16, 8, wing(), 1.6, -12)),
        big(0, 10, taco(GOLD), 2.2),
        tube(oval_d(0, -29, 18, 5), "#fff3a8", 3.5),
    )


def chili_coins():
    return [
        big(x, y, coin(), scale, x)
        for x, y, scale in ((-25, -24, 0.95), (26, -20, 1.1), (-26, 22, 1.2), (27, 24, 1.15), (0, 4, 1.9))
    ], sparkle(2, -35, 8, WHITE, 1)


def fiesta():
    return (
        confetti((-34, 32), (34, 34), (-30, -38), (34, -38), (-40, -18)),
        big(-13, 17, maraca(TURQUOISE, CREAM), 2.1, -48),
        big(13, 17, maraca(), 2.1, 48),
        big(0, -23, sombrero(), 1.7),
    )


def gourmet():
    cloche = (
        solid("M-30 0C-30-38 30-38 30 0z", "#dfe6f5", shine("M-20-10q3-10 12-13", 3), depth=(5, 0)),
        circle(0, -31, 4.5, GOLD),
        rect(-33, -2, 66, 6, GOLD, r=3),
    )
    return (
        at(-5, -9, cloche, turn=-18),
        big(2, 17, taco(), 1.6),
        solid("M-40 30H40Q34 40 22 40H-22Q-34 40-40 30z", STEEL),
        at(35, -4, heart(), scale=0.62, turn=14),
        at(32, -28, heart(PINK), scale=0.45),
    )


def raining_tacos():
    drops = line("M-34 8l-2 7M14 6l-2 7M-14 36l-2 7M38 30l-2 7", SKY, 3)
    return (
        drops,
        [big(x, y, taco(), 0.95, turn) for x, y, turn in ((-28, 29, -20), (-6, 14, 12), (16, 33, -10), (30, 11, 24))],
        at(0, -20, resized(cloud(), 2.5), scale=(1.1, 0.9)),
    )


def eclipse():
    sleeping = mirrored(line("M5-2q5 5 10 0", CREAM, 2.4)), line("M-4 11h8", CREAM, 2.4)
    return (
        path(star_d(-3, -2, 43, 31, 14), ORANGE),
        circle(-3, -2, 29, MAIZE),
        at(
            6,
            4,
            solid(oval_d(0, 0, 29), "#43308a", dots([(-12, -16), (16, 13), (10, -18)], 4, NIGHT), depth=4),
            sleeping,
        ),
    )


def raccoon(hat, scarf):
    """The bandit: head and neckerchief."""
    fur = "#a9a3b8"
    return join(
        solid("M-18 16H18L0 36z", scarf, dots([(-6, 23), (5, 23), (0, 29)], 1.4, CREAM), depth=2),
        solid(
            "M-22-12H22L31 8Q16 24 0 24T-31 8z",
            fur,
            ellipse(0, 16, 14, 10, WHITE, 0),
            mirrored(path("M0-2Q14-10 28 2 16 14 0 4z", PLUM, 0)),
        ),
        mirrored(path("M6 0 18-1Q17 7 11 6T6 0z", WHITE, 0), circle(12.5, 2.5, 2, PLUM, 0)),
        ellipse(0, 11, 4, 3, PLUM, 0),
        line("M-6 17q7 4 13-2", PLUM, 1.6),
        big(0, -19, sombrero(hat, scarf), 1.9, -6),
    )


def pantry_thief():
    return (
        at(-10, -2, raccoon(WOOD, CACTUS)),
        big(22, 10, chili(), 0.9, 10),
        big(33, 12, chili(CACTUS), 0.8, 30),
        solid("M12 18H45L41 42H16z", SAND, line("M12 26H45M12 34H45", WOOD, 2, "4 4")),
    )


def accident():
    band = line("M-34 14H34", CREAM, 4, ".1 9")
    left = solid("M-20-14C-46 6-32 34-16 34H-2L-8 22 0 12-8 0-2-14z", CLAY, band, depth=2), path(
        "M-25-21H0L-3-12H-25q-4-4 0-9z", "#e08a52"
    )
    right = solid("M20-14C46 6 32 34 16 34H-2L-8 22 0 12-8 0-2-14z", CLAY, band, depth=4), path(
        "M25-21H0L-3-12H25q4-4 0-9z", "#e08a52"
    )
    puddle = solid("M-42 38q0-8 20-8H22q20 0 20 8-8 6-22 4-20 5-38 0-16 2-24-4z", CHILI)
    return (
        big(0, -20, flame(), 1.7),
        puddle,
        at(-6, 2, left, turn=-12),
        at(8, 2, right, turn=12),
        star(-31, -31, 8),
        star(32, -30, 6.5),
    )


def taxes():
    bill = solid(
        "M-26-40H20V36l-7.6 6-7.7-6L-3 42l-7.7-6-7.6 6-7.7-6z",
        WHITE,
        line("M-18-6H2M-18 2H-2M-18 10H0M-18 24H-4", STONE, 2.5),
        at(-3, -24, taco()),
    )
    return at(-4, 0, bill, turn=-8), path(scallop_d(22, 20, 18, 12), CHILI), at(22, 21, arrow(), scale=(0.9, -0.9))


def taco_thief():
    sack = (
        solid("M-6-16-11-25Q0-21 11-25L6-16C28-4 24 18 0 18S-28-4-6-16z", SAND),
        tube("M-6-16H6", CHILI, 2.5, THIN),
        at(0, 3, taco(), scale=0.9),
    )
    return at(10, -4, raccoon("#54405a", CHILI)), at(-24, 25, sack, turn=-10)


def taco_tapper():
    return (
        big(6, -22, taco(), 1.7, 8),
        line("M-34-14l-8-4M-30-28l-6-7M36 2l8 3", MAIZE, 3.5),
        big(12, 15, hand(), 2, -18),
    )


def many_pinatas():
    return (
        confetti((-36, 36), (38, 34), (0, -41)),
        big(-23, -20, pinata_star(body=TURQUOISE), 1.4, -14),
        big(23, -20, pinata_star(body=VIOLET), 1.4, 14),
        big(0, 15, pinata_star(), 2),
    )


EVENTS = (
    zanto_taco,
    chili_coins,
    fiesta,
    gourmet,
    raining_tacos,
    eclipse,
    pantry_thief,
    accident,
    taxes,
    taco_thief,
    taco_tapper,
    many_pinatas,
)

for number, draw in enumerate(EVENTS, 1):
    sprite(f"icon-{number}", centred(96), draw())
print_sheet()

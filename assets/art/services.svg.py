"""The store's furniture, the cactus who asks for a rating, the advert clip's cast and the profile's badges."""

from lib.draw import *
from lib.motifs import *


def icon(name):
    return use(f"icons/{name}")


def bolt(color=MAIZE):
    return solid("M4-15-10 3h8l-3 12L10-4H2z", color, shine("M1-9-4-1", 1.4), edge=THIN, depth=1.6)


def gem(color=TURQUOISE):
    facets = line("M-14-4H14M-5-4 0 13 5-4M-7-12-5-4 0-12 5-4 7-12", shade(color, 0.45), 1)
    return solid("M-7-12H7l7 8L0 13-14-4z", color, facets, edge=THIN, depth=2) + sparkle(-7, -8, 3)


def awning(color):
    """The striped canopy over a store screen, with a darker frill behind it."""
    width = 32
    stripes = [(i * width, color if i % 2 == 0 else CREAM) for i in range(10)]
    return join(
        solid("M-8 40v24" + "a8 5 0 0 0 16 0" * 21 + "V40z", shade(color, 0.3), depth=0),
        [path(f"M{x} 40v10a16 12 0 0 0 {width} 0V40z", "#200c28", 0, 0.3) for x, _ in stripes],
        [solid(f"M{x} -4v50a16 12 0 0 0 {width} 0V-4z", fill, edge=BOLD, depth=(0, 4)) for x, fill in stripes],
        rect(0, 0, 320, 12, PLUM, 0, opacity=0.22),
    )


def speech(color, *inside):
    return solid("M-8-12H8a6 6 0 0 1 6 6v7a6 6 0 0 1-6 6H1l-8 7V7a6 6 0 0 1-7-6v-7a6 6 0 0 1 6-6z", color, *inside, edge=THIN, depth=1.5)


def person(color):
    return solid("M-9 12a9 10 0 0 1 18 0z", color, edge=THIN, depth=1.5) + solid(oval_d(0, -4, 6), SAND, edge=THIN, depth=1)


def gamepad():
    return join(
        solid("M-8-8H8c6 0 9 15 5 17-3 2-5-4-8-4H-5c-3 0-5 6-8 4-4-2-1-17 5-17z", WHITE, edge=THIN, depth=1.5),
        line("M-10-1h6M-7-4v6", PLUM, 2),
        circle(6, -3, 1.8, CHILI, 0),
        circle(9.5, 0.5, 1.8, TEAL, 0),
    )


def eyes(x, y, r=3.4):
    return join(ellipse(side * x, y, r, r * 1.25, PLUM, 0) + circle(side * x - r * 0.3, y - r * 0.45, r * 0.36, "#ffffff", 0) for side in (-1, 1))


def open_mouth(y, width, depth):
    shape = f"M{-width} {y}H{width}c0 {depth} {-2 * width} {depth} {-2 * width} 0z"
    return painted(shape, WINE, ellipse(0, y + depth * 0.78, width * 0.65, depth * 0.3, PINK, 0), edge=THIN)


def cactus(mouth, wave):
    def spines(*places):
        return line("".join(f"M{x} {y}l-1.5-2.5M{x} {y}l1.5-2.5" for x, y in places), LIME, 1.1)

    moustache = path("M0-5c-4-5-9 0-14-3 0 8 10 9 14 5z", COCOA, THIN)
    return join(
        ellipse(0, 55, 27, 4, PLUM, 0, 0.2),
        tube("M-14 16H-27q-7 0-7-7V-4", CACTUS, 12),
        spines((-34, 2), (-26, 18)),
        at(14, 10, tube("M0 0H13q7 0 7-7V-20", CACTUS, 12), spines((20, -10), (12, 2)), at(20, -27, flower(ROSA, MAIZE, 7)), turn=wave),
        solid(arch_d(0, 40, 42, 78), CACTUS, line("M-10 14V40M0 18V40M10 14V40", LEAF, 1.4), spines((-15, 12), (14, 16), (-5, 26), (6, 30)), depth=(5, 0)),
        dots([(-14, -10), (14, -10)], 3.2, PINK),
        eyes(8, -16),
        open_mouth(-2, 6, mouth) if mouth else line("M-4 2q4 3 8 0"),
        mirrored(moustache),
        at(-2, -39, sombrero(), scale=1.75, turn=-7),
        solid("M-22 38H22L18 55H-18z", CLAY, line("M-17 50l5-4 5 4 5-4 5 4 5-4 5 4 4-3", CREAM, 1.5)),
        solid(box_d(-26, 32, 52, 10, 4), CLAY, depth=(0, 3)),
    )


def taco_actor(awake):
    shell = MASA if awake else mix(MASA, STEEL, 0.55)
    garnish = [(polar(62, angle, 0, 26), i) for i, angle in enumerate(spread(-78, 78, 9))]
    colours = (CHILI, BROWN, CREAM)
    filling = join(
        solid(scallop_d(0, 22, 66, 18), CACTUS if awake else mix(CACTUS, STEEL, 0.5)),
        [solid(oval_d(x, y, 8.5), colours[i % 3] if awake else mix(colours[i % 3], STEEL, 0.45), depth=2) for (x, y), i in garnish],
    )
    if awake:
        arms = tube("M-62 18-82-6", shell, 6) + circle(-84, -9, 8, WHITE)
        face = join(eyes(20, 4, 7), open_mouth(17, 15, 22), dots([(-38, 18), (38, 18)], 7, PINK))
    else:
        arms = tube("M-62 26-76 50", shell, 6) + circle(-77, 53, 8, WHITE)
        face = join(line("M-29 6q9 8 18 0M11 6q9 8 18 0", PLUM, 3), ellipse(0, 27, 5, 6, WINE, THIN))
    return join(
        mirrored(tube("M-22 42V66", shell, 6), solid("M-14 74H-40a13 11 0 0 1 26-3z", CHILI, depth=2), arms),
        clip("M-90-70H90V38H-90z", filling),
        solid("M-66 38C-66-54 66-54 66 38q0 8-8 8H-58q-8 0-8-8z", shell, dots([(-48, 32), (46, 2), (-30, -12), (12, -20), (52, 34)], 2, AMBER), shine("M-50 4Q-42-14-24-21", 3), depth=(7, 4)),
        face,
    )


def bottle():
    volcano = path("M-17 42-5 18H5L17 42z", COCOA, THIN) + at(0, 10, flame(), scale=0.7)
    return join(
        solid("M-9-52H9v18c0 14 19 16 19 34V56q0 8-8 8H-20q-8 0-8-8V0c0-18 19-20 19-34z", CHILI, rect(-28, -2, 56, 52, CREAM, THIN), rect(-10, -46, 20, 8, MAIZE, THIN), shine("M-19-8q3-7 10-11", 3), depth=(5, 0)),
        volcano,
        solid(box_d(-12, -66, 24, 16, 4), CACTUS, line("M-5-63v10M3-63v10", LEAF), depth=2),
    )


def badge(color, *picture):
    return join(
        solid(scallop_d(0, 0, 22, 12), GOLD, edge=THIN, depth=2),
        solid(oval_d(0, 0, 18), color, edge=THIN, depth=(-1.5, -1.5)),
        picture,
    )


def avocado():
    return join(
        path("M0-14C7-14 7-6 10 1 14 17-14 17-10 1-7-6-7-14 0-14z", LEAF, THIN),
        path("M0-11C4-11 4-5 7 2 10 13-10 13-7 2-4-5-4-11 0-11z", LIME, 0),
        solid(oval_d(0, 4, 4.5), BROWN, edge=THIN, depth=1),
    )


def rocket():
    return at(
        0,
        0,
        at(0, 12, flame(), scale=0.42, turn=180),
        mirrored(path("M-5 0-11 10-4 8z", CHILI, THIN)),
        solid("M0-16C8-9 7 3 5 8H-5C-7 3-8-9 0-16z", WHITE, edge=THIN, depth=(2, 0)),
        circle(0, -4, 3, SKY, THIN),
        turn=35,
    )


def struck(picture):
    return at(0, 0, picture, scale=0.85) + tube("M-11 11 11-11", CHILI, 3, THIN)


# By GSAchvType
BADGES = (
    (VIOLET, bolt()),
    (MAIZE, at(0, 0, salsa_bowl(), scale=0.95)),
    (ROSA, at(0, 0, crown(), scale=0.85)),
    (BLUE, pinata_star()),
    (TEAL, at(0, 0, chili(), scale=0.9)),
    (ORANGE, avocado()),
    (CREAM, at(0, 0, salsa_bowl(CACTUS), scale=0.95)),
    (NIGHT, rocket()),
    (TURQUOISE, at(0, 0, maraca(), scale=0.9)),
    (NIGHT, sun() + circle(2.5, -1.5, 8.5, PLUM, 0)),
    (SKY, struck(hand())),
    (LIME, struck(shop())),
)

# By GSLeaderBoardType
BOARDS = (
    (TURQUOISE, pinata_star()),
    (PURPLE, pinata_star((GOLD,) * 5, ROSA)),
    (NIGHT, at(0, 0, seed(), scale=0.9)),
    (CACTUS, at(0, 0, scroll(), scale=0.85)),
    (ROSA, at(0, 0, taco(), scale=0.8)),
)

sprite("boost", centred(32), bolt())
sprite("premium", centred(32), gem())
sprite("prestige", centred(32), crown())
for number, colour in enumerate((CACTUS, ROSA, VIOLET)):
    sprite(f"awning-{number}", (0, 0, 320, 72), awning(colour))
sprite("pennant", (-14, -2, 28, 36), path("M-11 0H11V31L0 24-11 31z", MAIZE, THIN), at(0, 12, gift(), scale=0.55))
sprite("plate", centred(64), solid(scallop_d(0, 0, 28, 14), "#ffe9b8", edge=0, depth=0), line(oval_d(0, 0, 25), SAND, 1.2, "3 3"))

sprite("friends", centred(32), at(-6, -1, person(TURQUOISE), scale=0.85), at(5, 2, person(MAIZE), scale=0.9))
sprite("chat", centred(32), speech(WHITE, dots([(-6, -2.5), (0, -2.5), (6, -2.5)], 1.8, PLUM)))
sprite("forum", centred(32), at(4, -4, speech(MAIZE), scale=0.75, flip=True), at(-3, 4, speech(WHITE, line("M-7-5H7M-7 0H3", PLUM, 2)), scale=0.8))
sprite("games", centred(32), gamepad())

big_cloud = at(0, 0, cloud(WHITE, 0.75), scale=2.6)
sprite("cloud", centred(88, 64), big_cloud)
sprite("cloud-good", centred(88, 64), big_cloud, circle(22, 15, 14, CACTUS), at(22, 15, icon("check"), scale=0.62))
sprite("cloud-bad", centred(88, 64), big_cloud, at(22, 14, icon("alert"), scale=1))
sprite("arrow-down", centred(32), at(0, 0, arrow(), turn=180))

for number, (mouth, wave) in enumerate(((0, 0), (9, -8), (15, -16))):
    sprite(f"cactus-{number}", (-50, -62, 100, 122), cactus(mouth, wave))

sprite("taco-asleep", (-96, -56, 192, 134), taco_actor(False))
sprite("taco-awake", (-96, -56, 192, 134), taco_actor(True))
sprite("bottle", centred(62, 136), bottle())
sprite("drop", centred(20, 26), solid("M0-11C3-5 8 0 8 4a8 7.5 0 0 1-16 0c0-4 5-9 8-15z", CHILI, shine("M-4 3q0 3 2 4", 1.5), edge=THIN, depth=1.5))
sprite("flame", centred(32), flame())
sprite("sun", centred(120), resized(sun(), 3.4))
sprite("raindrop", centred(12, 16), solid("M0-7C2-3 5 0 5 2.5a5 4.7 0 0 1-10 0c0-2.5 3-5.5 5-9.5z", SKY, edge=THIN, depth=1))
sprite("bloom", centred(24), flower(ROSA, MAIZE, 10))

for number, (colour, picture) in enumerate(BADGES):
    sprite(f"badge-{number}", centred(54), badge(colour, picture))
for number, (colour, picture) in enumerate(BOARDS):
    sprite(f"board-{number}", centred(54), badge(colour, picture))

print_sheet()

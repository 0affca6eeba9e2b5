"""The 31 carnes. Each recipe names a tortilla, a morsel and its garnishes, and the pictures are composed from those."""

import random
from dataclasses import dataclass

from lib.draw import *
from lib.morsels import *
from lib.motifs import big, flower, leaf, resized, ringed_planet

YELLOW_CORN, WHITE_CORN, FLOUR, BLUE_CORN = "#fbd980", "#fae9b8", "#fff1d6", "#8f8cc9"
GREEN_CORN, RED_CORN, PINK_CORN, BLACK_CORN = "#b9d977", "#f29a55", "#f7a3bc", "#5e5070"

RADIUS = 96


def scatter(rng, count, inner, outer):
    return [polar(math.sqrt(rng.uniform(inner**2, outer**2)), rng.uniform(0, 360)) for _ in range(count)]


def sunflower(count, radius, start=0):
    """Evenly packed places in a disc, from the rim inwards so that the middle of a heap lies on top."""
    return [polar(radius * math.sqrt((i + 0.3) / count), start + i * 137.5) for i in reversed(range(count))]


# Marks on a tortilla


def freckles(rng, color):
    return [
        ellipse(x, y, rng.uniform(2, 4.5), rng.uniform(1.2, 2.2), shade(color, 0.2), 0)
        for x, y in scatter(rng, 46, 20, 90)
    ]


def blisters(rng, color):
    def blister(x, y):
        r = rng.uniform(4, 9)
        return at(
            x,
            y,
            ellipse(0, 0, r, r * 0.65, shade(color, 0.22), 0),
            ellipse(1, 0, r * 0.5, r * 0.3, shade(color, 0.55), 0),
            turn=rng.uniform(0, 180),
        )

    return [blister(x + rng.uniform(-5, 5), y + rng.uniform(-5, 5)) for x, y in sunflower(30, 88, rng.uniform(0, 360))]


def grill_marks(rng, color):
    bars = "".join(f"M{x} {-math.sqrt(84**2 - x * x):.0f}V{math.sqrt(84**2 - x * x):.0f}" for x in range(-66, 67, 22))
    return freckles(rng, color), at(0, 0, line(bars, shade(color, 0.42), 5, opacity=0.7), turn=rng.choice((-35, 35)))


def flecks(*colors):
    def marks(rng, _):
        return [
            at(x, y, line("M-1.5 0h3", rng.choice(colors), 2), turn=rng.uniform(0, 180))
            for x, y in scatter(rng, 90, 30, 92)
        ]

    return marks


def stamped(ink, motif, count=12):
    """A feast-day tortilla, printed with a ring of pictures."""
    return lambda rng, color: (
        freckles(rng, color),
        faded(0.75, line(oval_d(0, 0, 87), ink, 2, "1 6"), around(count, at(0, -74, motif))),
    )


def crust(ink):
    return lambda rng, color: (blisters(rng, color), pierced(oval_d(0, 0, 110) + scallop_d(0, 0, 80, 22), ink))


def cracks(rng, _):
    crack = "M0-40l6-14-8-12 7-14-3-18M-2-66l-14-8-4-12"
    return around(9, line(crack, CHILI, 5), line(crack, MAIZE, 1.6))


def footprints(rng, color):
    return freckles(rng, color), around(
        9, at(0, -76, path("M0 9C-6 8-11-3-9-6l6 4 3-9 3 9 6-4C11-3 6 8 0 9z", shade(color, 0.35), 0), turn=80)
    )


def rings(rng, _):
    return [
        line(oval_d(0, 0, 90 - 11 * i), tint(color, 0.35), 11.5)
        for i, color in enumerate((ROSA, ORANGE, MAIZE, CACTUS, SKY, VIOLET))
    ]


def starfield(rng, _):
    nebula = glow(-45, -45, 70, ROSA, 0.6), glow(50, 45, 70, TURQUOISE, 0.5)
    return (
        nebula,
        dots(scatter(rng, 50, 30, 92), 0.9, WHITE),
        [sparkle(x, y, rng.uniform(3, 6), CREAM) for x, y in sunflower(22, 88)],
    )


def sunburst(rng, color):
    return (
        path(star_d(0, 0, 88, 62, 16), tint(color, 0.5), 0),
        line(oval_d(0, 0, 90), AMBER, 3, ".1 8"),
        around(8, sparkle(0, -74, 6)),
    )


WAVE = line("M-12 2q4 0 6-6 1 6 6 6 4 0 6-6 1 6 6 6", BLUE, 2.2)
FRET = line("M-11 6V-6H7V3H-3V-1M-11 6H12", WINE, 2.4)


# Icons that are more than one big morsel


def enlarged(morsel, turn=0):
    """A morsel at icon size, with its outline kept in proportion."""
    return big(0, 0, morsel, 2.25, turn)


def dish(color, *contents):
    """A painted bowl heaped with something."""
    zigzag = line("M-24 12l6 5 6-5 6 5 6-5 6 5 6-5 6 5 6-5", CREAM, 2)
    return join(
        ellipse(0, 3, 28, 8, shade(color, 0.4)),
        contents,
        rect(-11, 24, 22, 5, shade(color), r=2),
        solid("M-28 3Q0 12 28 3C27 34-27 34-28 3z", color, zigzag),
    )


def mound(morsel, scale=0.9):
    places = ((0, -17), (-10, -10), (10, -10), (-17, -1), (17, -1), (0, -6), (-7, 3), (8, 3))
    return [at(x, y, morsel, scale=scale, turn=x * 4 + y) for x, y in places]


def steam(y=-12):
    return line(f"M-11 {y}q-4-4 0-8t0-8M0 {y - 1}q-4-4 0-8t0-8M11 {y}q-4-4 0-8t0-8", WHITE, 2.5, opacity=0.85)


def t_bone():
    return join(
        solid("M-27-6C-26-26 12-28 24-13 36 5 19 27 1 23-8 21-8 13-16 12S-28 4-27-6z", "#f6d9c0", depth=2),
        solid(
            "M-22-6C-20-21 10-23 20-10 29 4 17 21 2 18-5 16-5 8-15 7q-7-2-7-13z",
            "#a4502a",
            line("M-14 2l9-17M-4 5l10-19M5 10l10-18", COCOA, 3),
            edge=0,
        ),
        at(15, 17, herb(), scale=1.4),
    )


def sausage_links():
    link = "M-19 6Q-8-18 17-15"
    tie = path("M-22 12l-7 7 9 3zM23-15l7-4v10z", "#f08a6a", THIN)
    return (
        tie,
        tube(link, "#cf3b2c", 15),
        shine("M-18-3q6-10 16-14", 2.5, 0.5),
        at(17, 9, chorizo(), scale=1.25),
        at(2, 17, chorizo(), scale=1.25),
    )


def paddles():
    return (
        at(-14, -9, nopal(), turn=-30, scale=1.25),
        at(14, -12, nopal(), turn=26, scale=1.35),
        at(0, 11, nopal(), scale=1.6),
        solid(oval_d(-3, -22, 4.5, 6), ROSA, edge=THIN, depth=1.2),
    )


def trompo():
    return join(
        tube("M0-29V27", STEEL, 2.5, THIN),
        ellipse(0, 26, 17, 4, STEEL),
        solid(
            "M-22-13Q0-19 22-13 20 8 7 23H-7Q-20 8-22-13z",
            "#e8622c",
            line("M-22-6Q0 0 22-6M-20 3Q0 9 20 3M-14 12Q0 17 14 12", "#8f2a1c", 2.2),
            depth=4,
        ),
        solid(
            box_d(-8, -27, 16, 12, 5), "#ffd93b", line("M-7-26l9 10M0-27l8 9M7-26l-9 10M0-27l-8 9", AMBER, 1), depth=1.5
        ),
    )


def copper_pot():
    return (
        mirrored(tube("M22 4q9-3 6-11", CLAY, 2.5, THIN)),
        mound(pulled("#c98a4e"), 1),
        solid("M-26 3H26L20 27H-20z", "#e07b42", dots([(-14, 12), (-5, 18), (4, 12), (12, 19)], 2, SAND)),
        rect(-28, 1, 56, 6, SAND, r=3),
    )


def corn_cup():
    cup = solid("M-19-3H19L14 29H-14z", WHITE, rect(-20, 8, 40, 9, TURQUOISE, 0))
    return (
        tube("M8-8 20-27", ROSA, 3, THIN),
        at(0, -6, mound(kernel()), scale=0.8),
        at(-2, -15, crumbs()),
        cup,
        at(-17, -4, lime_wedge(), turn=50),
    )


def leaf_parcel():
    return (
        solid("M-30 4Q0-8 30 4 22 27 0 27T-30 4z", CACTUS, line("M-20 12l-3 6M-10 16l-2 8M2 17v9M14 15l3 7", LEAF)),
        at(0, 3, mound(pulled("#ee7a2c"), 1), scale=0.86),
        at(-6, -6, onion_ring()),
        at(9, 1, onion_ring(), turn=30),
    )


def skillet():
    melt = "M-23 6C-20-4-8-2-6-8L-3-20H9L10-8C14-2 22-2 23 6q0 6-4 5 0 11-6 8-3-6-8-4-3 7-8 0-8 2-10-2-10 1-10-7z"
    return (
        mirrored(tube("M24 8h5", SLATE, 4, THIN)),
        solid("M-26 6C-26 34 26 34 26 6z", SLATE),
        ellipse(0, 6, 26, 8, STONE),
        solid(melt, "#ffd84f", dots([(-12, 5), (8, 7), (-2, 9)], 2.2, CHILI)),
        tube("M-3-22H12L27-28", WOOD, 5),
    )


def broth():
    return steam(), dish(
        BLUE,
        ellipse(0, 3, 25, 6, "#c9352a", 0),
        at(-9, -2, pulled("#9c3422")),
        at(9, -1, pulled("#9c3422"), flip=True),
        at(0, -5, herb()),
    )


def skewer():
    pieces = (pepper_chunk(CACTUS), steak(), pepper_chunk(MAIZE), pepper_chunk(CHILI))
    return at(
        0,
        0,
        tube("M-38 0H38", SAND, 2.5, THIN),
        [at(x, 0, piece, turn=90, scale=(1.3, 1)) for x, piece in zip((-22, -7, 8, 23), pieces)],
        turn=-45,
    )


def octopus():
    arms = [tube(d, "#c45aa8", 6) for d in ("M8 4Q20 16 25 6q1-5-3-6", "M4 6Q6 26 17 23")]
    head = solid("M-15 4C-28-34 28-34 15 4Q0 13-15 4z", "#d56cb8", shine("M-11-14q2-6 8-7", 2.5))
    return mirrored(arms), head, mirrored(circle(7, -3, 2.6, PLUM, 0)), line("M-3 2q3 3 6 0", PLUM, 1.6)


def rack():
    bones = [tube(f"M{x} -21V21", CREAM, 5, 1.6) for x in (-16, -5.3, 5.3, 16)]
    slab = solid(
        "M-25-13Q0-19 25-13 28 0 25 13 0 8-25 13-28 0-25-13z",
        "#a83a24",
        line("M-11-14v24M0-15v24M11-14v24", COCOA, 2),
        shine("M-20-9q8-2 14-2"),
    )
    return at(0, 0, bones, slab, turn=-20)


def lobster():
    tail = path("M0 18-10 29Q0 32 10 29z", "#c92f2a"), solid(
        box_d(-7, 6, 14, 17, 6), "#f04a35", line("M-7 13H7M-7 18H7", WINE)
    )
    side = (
        line("M3-14Q3-26 9-29M8 4l10 2M8 8l9 5", PLUM, 1.6),
        tube("M6-1Q16 0 18-6", "#c92f2a", 3, THIN),
        at(19, -15, claw(), turn=12, scale=1.1),
    )
    return (
        mirrored(side),
        tail,
        solid("M0-17C12-12 11 10 0 10S-12-12 0-17z", "#f04a35"),
        mirrored(circle(3.5, -9, 2.6, WHITE, 1), circle(3.5, -9, 1.1, PLUM, 0)),
    )


def churro_cone():
    sticks = [at(x, -9, churro(), turn=turn, scale=1.45) for x, turn in ((-11, 70), (11, 110), (0, 90))]
    return sticks, solid("M-20-4Q0 6 20-4L0 30z", WHITE, line("M-11-2 0 30M11-2 0 30M0 0V30", ROSA, 3))


def volcano():
    lava = path("M-14-12H14V-2q-2 9-5 2-2 16-7 4-3 8-6-2-4 5-8 0z", ORANGE, THIN)
    return (
        at(0, -17, flame(CHILI), scale=0.9),
        solid("M-29 27Q-14 10-9-9H9Q14 10 29 27z", "#6b4a5e", lava, depth=(6, 0)),
        dots([(-17, -18), (18, -14), (21, -24)], 2.5, MAIZE, THIN),
    )


def dinosaur():
    plates = [at(0, 14, path("M-5-20 0-30 5-20z", ORANGE, THIN), turn=angle) for angle in (-50, -22, 6, 34)]
    return join(
        plates,
        tube("M-18 14Q-27 14-28 4", CACTUS, 4),
        tube("M-9 18v7M8 18v7", CACTUS, 6),
        tube("M14 12Q21 6 19-16", CACTUS, 7),
        solid(oval_d(21, -19, 9, 6.5), CACTUS, depth=1.5),
        circle(21, -21, 1.6, PLUM, 0),
        solid("M-22 20C-20-14 18-14 19 20z", MASA, dots([(-6, 8), (4, 12), (2, 2)], 1.5, AMBER)),
    )


@dataclass
class Recipe:
    dough: str
    marks: object
    morsels: list
    garnishes: list
    icon: object = None
    sauce: str = None
    count: int = 24
    size: float = 1.15


RECIPES = [
    Recipe(
        YELLOW_CORN,
        freckles,
        [steak(), steak("#c0693a")],
        [herb(), dice(), herb(), dice(CHILI)],
        t_bone(),
        count=19,
        size=1.25,
    ),
    Recipe(
        WHITE_CORN,
        freckles,
        [bean("#b5502c"), bean("#cf7440"), bean()],
        [dice(), dice(CHILI), herb()],
        dish(CLAY, mound(bean())),
        "#ffd84f",
        21,
        1.2,
    ),
    Recipe(YELLOW_CORN, blisters, [potato()], [dice(CHILI), herb()], dish(TEAL, mound(potato()))),
    Recipe(FLOUR, blisters, [egg()], [dice(CHILI), herb()], enlarged(egg()), "#e2502f", 3, 2.4),
    Recipe(
        WHITE_CORN, grill_marks, [drumstick()], [lime_wedge(), onion_ring()], enlarged(drumstick()), "#7cc653", 7, 1.8
    ),
    Recipe(GREEN_CORN, freckles, [nopal()], [dice(CHILI), crumbs()], paddles(), None, 14, 1.45),
    Recipe(YELLOW_CORN, flecks(CHILI, CLAY), [chorizo()], [dice(), herb()], sausage_links()),
    Recipe(YELLOW_CORN, crust("#f2a94e"), [pastor()], [pineapple(), herb(), dice()], trompo()),
    Recipe(WHITE_CORN, blisters, [pulled("#c98a4e"), pulled("#a9653a")], [radish(), herb()], copper_pot(), count=28),
    Recipe(BLUE_CORN, freckles, [mushroom()], [herb(), crumbs()], enlarged(mushroom(), -12), "#f4e3c0", 15, 1.35),
    Recipe(
        BLUE_CORN,
        blisters,
        [crackling()],
        [chili_ring(CHILI), avocado()],
        dish(VIOLET, mound(crackling(), 1)),
        "#7cc653",
        12,
        1.5,
    ),
    Recipe(
        RED_CORN, freckles, [kernel(), kernel("#ffe98f")], [crumbs(), lime_wedge(), berry()], corn_cup(), CREAM, 46, 1
    ),
    Recipe(
        FLOUR,
        stamped(BLUE, WAVE, 14),
        [fish()],
        [shred("#a05cd6"), lime_wedge()],
        at(-2, 0, enlarged(fish("#62b8e8"), 15), scale=0.95),
        "#cdeb9a",
        7,
        1.7,
    ),
    Recipe(
        YELLOW_CORN,
        stamped(LEAF, at(-8, 0, leaf(CACTUS, 0), turn=90)),
        [pulled("#ee7a2c")],
        [onion_ring(), chili_ring(MAIZE)],
        leaf_parcel(),
        "#c9481f",
    ),
    Recipe(FLOUR, crust("#e9a040"), [cheese()], [chili_ring(), dice(CHILI)], skillet(), "#ffd84f", 8, 1.5),
    Recipe(PINK_CORN, freckles, [shrimp()], [avocado(), herb()], enlarged(shrimp()), "#fff0d0", 10, 1.6),
    Recipe(
        RED_CORN,
        crust("#d9552b"),
        [pulled("#9c3422"), pulled("#7d2f22")],
        [dice(), herb(), lime_wedge()],
        broth(),
        "#c9352a",
    ),
    Recipe(
        BLUE_CORN,
        stamped(CREAM, flower(CREAM, ORANGE, 8, 0)),
        [blossom()],
        [crumbs(), shred(CREAM)],
        enlarged(blossom(), 20),
        "#fff0d0",
        10,
        1.75,
    ),
    Recipe(
        FLOUR,
        grill_marks,
        [steak(), pepper_chunk(CACTUS), pepper_chunk(CHILI), pepper_chunk(MAIZE)],
        [shred(CREAM)],
        skewer(),
    ),
    Recipe(
        WHITE_CORN,
        stamped(WINE, FRET, 16),
        [mole()],
        [onion_ring(WHITE), crumbs()],
        dish(ROSA, at(0, -7, mole(), scale=2), at(2, -19, onion_ring(WHITE))),
        "#fff0d0",
        10,
        1.55,
    ),
    Recipe(
        BLACK_CORN,
        stamped(SKY, line(oval_d(0, 0, 5) + oval_d(10, 5, 2), SKY, 1.8)),
        [tentacle()],
        [lime_wedge(), herb()],
        octopus(),
        "#ffb45e",
        9,
        1.75,
    ),
    Recipe(
        GREEN_CORN,
        flecks(LEAF, CHILI),
        [grasshopper()],
        [lime_wedge(), dice()],
        enlarged(grasshopper(), 10),
        "#9fd45a",
        11,
        1.55,
    ),
    Recipe(RED_CORN, grill_marks, [rib()], [chili_ring(), onion_ring(WHITE)], rack(), "#f0b95a", 9, 1.7),
    Recipe(
        FLOUR,
        stamped(LEAF, flower(CHILI, LEAF, 8, 0)),
        [stuffed_chili()],
        [berry(), herb(), berry()],
        enlarged(stuffed_chili(), 20),
        WHITE,
        3,
        2.6,
    ),
    Recipe(
        WHITE_CORN,
        stamped(TEAL, path(star_d(0, 0, 9, 4), ORANGE, 0)),
        [claw()],
        [lime_wedge(), herb()],
        lobster(),
        "#ffe27a",
        7,
        1.9,
    ),
    Recipe("#e6b070", flecks(WHITE, BROWN), [churro()], [berry(ROSA), shred(CREAM)], churro_cone(), "#7a4034", 11, 1.7),
    Recipe("#54405a", cracks, [ember()], [small_flame(), chili_ring(CHILI)], volcano(), ORANGE, 13, 1.4),
    Recipe("#a9cf8a", footprints, [big_bone(), big_bone(), spotted_egg()], [at(0, 8, leaf())], dinosaur(), None, 7, 2),
    Recipe(
        FLOUR,
        rings,
        [rainbow(), puff(PINK), puff("#bfeaff"), puff(WHITE)],
        [star(0, 0, 6), berry(VIOLET)],
        at(0, -4, enlarged(rainbow())),
        None,
        13,
        1.55,
    ),
    Recipe(
        "#43308a",
        starfield,
        [ringed_planet(ORANGE, CREAM), moon_rock(), ringed_planet(TURQUOISE, ROSA)],
        [star(0, 0, 6.5)],
        enlarged(at(0, 0, ringed_planet(), scale=0.86)),
        "#7a4fd6",
        10,
        1.4,
    ),
    Recipe(
        GOLD,
        sunburst,
        [nugget()],
        [gem(ROSA), gem(TURQUOISE), gem(CACTUS)],
        enlarged(at(0, 0, holy_taco(), scale=0.84)),
        "#fff3a8",
        20,
        1.25,
    ),
]


def wobbly_disc(rng, radius, wobble, corners):
    return smooth_d([polar(radius + rng.uniform(-wobble, wobble), i * 360 / corners) for i in range(corners)])


def tortilla(recipe, rng):
    outline = wobbly_disc(rng, RADIUS, 1.8, 20)
    light = glow(-22, -28, 80, "#ffffff", 0.16 if recipe.marks in (cracks, starfield) else 0.35)
    return solid(outline, recipe.dough, recipe.marks(rng, recipe.dough), light, depth=4)


def filling(recipe, rng):
    reach = 62 - 13 * recipe.size
    morsels = [shared(resized(morsel, recipe.size, 1.6)) for morsel in recipe.morsels]
    garnishes = [shared(garnish) for garnish in recipe.garnishes]
    few = recipe.count <= 7
    if few:
        ring = recipe.count - (recipe.count == 7)
        places = [polar(reach * 0.94, 20 + i * 360 / ring) for i in range(ring)] + [(0, 0)] * (recipe.count - ring)
        turns = [20 + i * 360 / ring for i in range(recipe.count)]
        garnish_places = [
            polar(50, 20 + (i + 0.5) * 360 / ring + side)
            for i in range(ring)
            for side in ((-14, 14) if ring < 5 else (0,))
        ] + [polar(14, 200)]
    else:
        places = sunflower(recipe.count, reach)
        turns = [rng.uniform(-70, 70) for _ in places]
        garnish_places = sunflower(17 if recipe.count > 15 else 9, 50, 70)
    bed = wobbly_disc(rng, 57, 6, 16)
    return join(
        solid(bed, recipe.sauce, edge=THIN) if recipe.sauce else circle(2, 3, 52, PLUM, 0, 0.16),
        [at(x, y, morsels[i % len(morsels)], turn=turn) for i, ((x, y), turn) in enumerate(zip(places, turns))],
        [at(x, y, garnishes[i % len(garnishes)], turn=rng.uniform(0, 360)) for i, (x, y) in enumerate(garnish_places)],
    )


def folded(recipe, rng):
    """The finished taco, as large as the folded tortilla that it takes over from."""
    size = min(recipe.size * 1.2, 2)
    morsels = [shared(resized(morsel, size, 1.8)) for morsel in recipe.morsels]
    garnishes = [shared(resized(garnish, 1.3, 1.6)) for garnish in recipe.garnishes]

    def arch(pieces, count, width, height, reach):
        # From both ends towards the middle, which lies on top.
        for i, angle in enumerate(sorted(spread(-reach, reach, count), key=abs, reverse=True)):
            x, y = polar(1, angle)
            yield at(x * width, y * height, pieces[i % len(pieces)], turn=angle + rng.uniform(-25, 25))

    heap = round(14 / size)
    shell = "M-95 3C-88-44-48-68 0-68S88-44 95 3Q0 22-95 3z"
    marks = at(0, 14, recipe.marks(rng, recipe.dough), scale=(1, 0.86))
    return at(
        0,
        46,
        path("M-95 3C-100-58-54-94 0-94S100-58 95 3z", shade(recipe.dough, 0.3), 2.6),
        recipe.sauce and path("M-86-10C-84-58-46-84 0-84S84-58 86-10z", recipe.sauce, 0),
        arch(morsels, heap - 1, 80, 85, 56),
        arch(morsels, heap, 80, 70, 66),
        arch(garnishes, 7, 80, 82, 58),
        solid(shell, recipe.dough, marks, shine("M-72-14q12-28 40-37", 5, 0.55), edge=2.6, depth=(4, 8)),
    )


for number, recipe in enumerate(RECIPES):
    rng = random.Random(number)
    sprite(f"tortilla-{number}", centred(200), tortilla(recipe, rng))
    sprite(f"filling-{number}", centred(130), filling(recipe, rng))
    sprite(f"icon-{number}", centred(64), recipe.icon)
    sprite(f"taco-{number}", centred(216, 132), folded(recipe, rng))
for number, garnish in enumerate((herb(), dice(), dice(CHILI), pineapple(), radish(), chili_ring())):
    sprite(f"vegetable-{number}", centred(24), at(0, 0, garnish, scale=1.2))
print_sheet()

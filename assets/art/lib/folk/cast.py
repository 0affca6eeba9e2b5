"""Who is who: the townsfolk, the colourful characters, the mascots of the relics, the guide and the chefs."""

from dataclasses import replace

from lib.folk.rig import *
from lib.folk.wardrobe import *
from lib.morsels import fish
from lib.motifs import chili, maraca

DENIM, KHAKI = "#3f6fd0", "#d9b07a"


def townsfolk(variant):
    """The ten townsfolk in the first, second or third of their looks."""

    def pick(*choices):
        return choices[variant]

    def person(number, wear, colors, **traits):
        color = pick(*colors)
        return Person(SKINS[(number + 2 * variant) % 5], wear(color), color, **traits)

    def bare_legs(number):
        return SKINS[(number + 2 * variant) % 5]

    dark = pick(CHESTNUT, BLACK, BLACK)
    return [
        person(
            0,
            pick(shirt, striped, buttoned),
            (VIOLET, CHILI, TEAL),
            hair=short(dark),
            features=pick(None, moustache(BLACK, "thin"), beard(BLACK)),
        ),
        person(
            1,
            dress,
            (ROSA, TURQUOISE, MAIZE),
            hair=braids(BLACK, pick(MAIZE, ROSA, BLUE)),
            trousers=bare_legs(1),
            features=lashes(),
            hat=pick(None, bloom(-7, -8, CHILI), None),
        ),
        person(
            2,
            pick(poncho, buttoned, overalls),
            (ORANGE, WHITE, CHILI),
            hair=short(BLACK),
            hat=wide_hat(pick(MAIZE, SAND, CREAM), pick(CHILI, TEAL, ROSA), 16, 18),
            features=moustache(pick(BLACK, GREY, CHESTNUT)),
            trousers=pick(CREAM, KHAKI, DENIM),
        ),
        person(
            3,
            pick(striped, shirt, overalls),
            (CACTUS, MAIZE, SKY),
            hair=short(dark),
            hat=cap(pick(CHILI, BLUE, ORANGE)),
            shoes=WHITE,
            size=0.82,
            head_size=1.08,
        ),
        person(
            4,
            pick(shirt, overalls, striped),
            (TURQUOISE, PINK, ORANGE),
            hair=curls(pick(BLACK, CHESTNUT, GINGER)),
            features=pick(lashes(), spectacles(), None),
            trousers=DENIM,
        ),
        person(
            0,
            pick(dress, poncho, dress),
            (PURPLE, TEAL, WINE),
            hair=bun(GREY),
            features=pick(spectacles(), lashes(), spectacles(AMBER)),
            trousers=STONE,
            size=0.93,
        ),
        person(
            1,
            pick(jacket, buttoned, jacket),
            (SLATE, SKY, BROWN),
            hair=balding(pick(GREY, BLACK, GREY)),
            features=moustache(pick(GREY, BLACK, GREY), pick("bushy", "drooping", "curled")),
            trousers=SLATE,
            long_sleeves=True,
        ),
        person(
            2,
            dress,
            (MAIZE, VIOLET, CACTUS),
            hair=pigtails(pick(BLACK, BLACK, CHESTNUT)),
            trousers=WHITE,
            shoes=CHILI,
            size=0.8,
            head_size=1.08,
        ),
        person(
            3,
            pick(buttoned, dress, shirt),
            (CHILI, BLUE, ROSA),
            hair=pick(long_hair(BLACK), bob(FAIR), ponytail(CHESTNUT)),
            features=pick(lashes(), lashes(), sunglasses()),
            trousers=pick(DENIM, SLATE, WHITE),
        ),
        person(
            4,
            pick(striped, shirt, jacket),
            (BLUE, LIME, VIOLET),
            hair=pick(spiky(BLACK), short(CHESTNUT), spiky(TURQUOISE)),
            hat=pick(None, beanie(ROSA), None),
            shoes=CHILI,
            long_sleeves=True,
            size=1.04,
        ),
    ]


# Party pieces, four poses each

DANCE = (
    Pose((-7, -6), (5, 6), ((-4, 0), (6, -2)), lean=-7, eyes="happy", mouth="open"),
    Pose((-7, -7), (7, -7), jump=2, eyes="happy", mouth="open"),
    Pose((-5, 6), (7, -6), ((-6, -2), (4, 0)), lean=7, eyes="happy", mouth="open"),
    Pose((-6, 4), (6, 4), ((-5, 0), (5, 0)), sink=2, eyes="happy"),
)
FLEX = tuple(
    Pose(left, right, ((-5.5, 0), (5.5, 0)), sink=sink, eyes="cross", mouth=mouth)
    for left, right, sink, mouth in (
        ((-8, -6), (8, -6), 0, "open"),
        ((4, 8), (-4, 8), 2, "ajar"),
        ((-7, 3), (8, -9), 0, "open"),
        ((4, 8), (-4, 8), 2, "ajar"),
    )
)
WAVE = tuple(
    Pose(right=reach, sink=sink, eyes="happy", mouth="open")
    for reach, sink in (((6, -6), 0), ((8, -2), 1), ((5, -8), 0), ((8, -2), 1))
)


def strumming():
    guitar = at(
        -2,
        -13,
        tube("M0 0H14", COCOA, 1.6, 0.7),
        rounded("M-7 0C-7-7-1-6 1-3.5 6-6 7 6 1 3.5-1 6-7 7-7 0z", "#f09a3e"),
        circle(0, 0, 1.6, PLUM, 0),
        turn=-22,
    )
    return tuple(
        Pose(
            (2, 6 + i % 2 * 4),
            (3, 3),
            lean=(-4, 0, 4, 0)[i],
            eyes="shut",
            mouth=("open", "ajar")[i % 2],
            front=guitar,
            busy=True,
        )
        for i in range(4)
    )


def roping():
    return tuple(
        Pose(
            right=(7, -8),
            eyes="happy",
            mouth="open",
            held=line(f"M0 0Q3-12 {x + 6}-24" + oval_d(x, -25, 8, 2.4), PLUM, 2.2)
            + line(f"M0 0Q3-12 {x + 6}-24" + oval_d(x, -25, 8, 2.4), SAND, 1),
        )
        for x in (-2, -8, -14, -8)
    )


def football():
    return circle(0, 0, 4, WHITE, FINE) + path(polygon_d([polar(1.9, a) for a in range(0, 360, 72)]), PLUM, 0)


def juggling():
    return tuple(
        Pose(
            (-7, 3), (4, 6), ((-3, 0), (7, -3 if y > -12 else 0)), front=at(15, y, football(), turn=y * 9), mouth="ajar"
        )
        for y in (-9, -19, -28, -19)
    )


def snapping():
    camera = rect(-3, -37, 13, 8.5, SLATE, FINE, 1.5) + circle(4, -32.8, 2.8, SKY, FINE)
    return tuple(
        Pose((4, -9), (3, -9), lean=lean, front=camera + (sparkle(12, -40, 6, WHITE, 0.7) if flash else ""))
        for lean, flash in ((0, False), (3, True), (0, False), (-3, True))
    )


def floating():
    return tuple(
        Pose((-8, -2), (8, -2), ((-6, -1), (5, -2)), jump=jump, lean=lean, mouth="open")
        for jump, lean in ((2, -6), (6, 0), (8, 6), (5, 0))
    )


def characters():
    """Each colourful character with a party piece."""
    team_flag = tube("M2 2V-16", SAND, 1, 0.7) + piece("M2-16 8.5-12.5 2-9z", CHILI)
    balloons = [
        (line(f"M0 0 {x} {y}", PLUM, 0.5), rounded(oval_d(x, y - 4, 4, 4.8), color))
        for x, y, color in ((-3, -20, CACTUS), (2, -16, MAIZE), (1, -24, CHILI))
    ]
    helmet = (
        circle(0, -0.5, 14, "#cdeefc", 0, 0.16)
        + line(oval_d(0, -0.5, 14), PLUM, FINE)
        + shine("M-10-5q2-5 6-6", 1.4)
        + piece(box_d(-8, 10, 16, 3.6, 1.8), ORANGE)
    )
    antennae = mirrored(line("M4-9 7-16", PLUM, 1.1), circle(7, -17, 2.2, ROSA, FINE))
    dog_ears = mirrored(piece("M3-8 12-21Q15-10 10-3z", "#7a6f8f", path("M7-8 11.5-16 10.5-6z", PINK, 0)))
    snout = ellipse(0.5, 4.8, 5, 3.8, "#a9a0bd", 0) + ellipse(0.5, 2.6, 1.8, 1.2, PLUM, 0)
    palette = piece("M-3-1C-6-9 8-10 7-3 6 1 0 2-3-1z", SAND) + join(
        circle(x, y, 1.1, color, 0) for x, y, color in ((-1, -4.5, CHILI), (2, -5.5, BLUE), (4.5, -3.5, CACTUS))
    )
    grand_hat = (
        at(-7, -10, leaf(PINK, FINE), turn=-40, scale=0.8)
        + piece("M-7-9C-7-18 7-18 7-9z", PURPLE)
        + piece("M-18-5Q0-15 18-5 0-8-18-5z", PURPLE)
        + bloom(-3, -12, ORANGE)
        + bloom(4, -12, ROSA)
    )
    return [
        (
            Person(
                SKINS[2],
                jacket(BLACK, CHILI, WHITE),
                BLACK,
                BLACK,
                long_sleeves=True,
                hair=short(BLACK),
                hat=wide_hat(BLACK, WHITE),
                features=moustache(BLACK, "curled"),
            ),
            strumming(),
        ),
        (
            Person(
                SKINS[2],
                shirt(SKINS[2], line("M-4-18q2 2 4.5 0 2.5 2 4.5 0", BROWN, 0.7), rect(-9, -13, 18, 5, GOLD, 0.7)),
                SKINS[2],
                BLUE,
                WHITE,
                behind=piece("M-6-24-13-4Q0 0 11-4L6-24z", CHILI),
                shoulders=7.5,
                **wrestling_mask(BLUE, WHITE),
            ),
            FLEX,
        ),
        (
            Person(
                WHITE,
                dress(VIOLET, PINK, 11, -2.5),
                VIOLET,
                long_sleeves=True,
                hair=bob(BLACK),
                hat=grand_hat,
                paint=skull_paint(),
            ),
            DANCE,
        ),
        (
            Person(
                SKINS[3],
                jacket(WOOD, CACTUS, CREAM),
                WOOD,
                BROWN,
                long_sleeves=True,
                hair=short(BLACK),
                hat=wide_hat(KHAKI, BROWN),
                features=moustache(BLACK, "drooping"),
            ),
            roping(),
        ),
        (
            Person(
                SKINS[0],
                striped(CACTUS, WHITE),
                CACTUS,
                hair=short(GINGER),
                hat=small(0, -14, taco(), 0.72),
                prop=at(-1, 0, team_flag),
            ),
            WAVE,
        ),
        (
            Person(
                SKINS[2],
                dress(PINK, WHITE) + piece("M-8.5-17-6-24H6l2.5 7L0-12z", TEAL),
                PINK,
                STONE,
                long_sleeves=True,
                hair=braids(GREY, CHILI),
                features=spectacles(),
                prop=rolling_pin(),
                size=0.9,
            ),
            DANCE,
        ),
        (
            Person(
                "#ffc2a8",
                shirt(
                    ORANGE,
                    dots([(-4, -19), (4, -21), (-3, -12), (5, -12)], 1.7, CREAM),
                    rect(-2.5, -18, 7, 4.6, SLATE, 0.6, 1),
                    circle(1, -15.7, 1.4, SKY, 0.5),
                ),
                ORANGE,
                KHAKI,
                hair=short(FAIR),
                hat=piece("M-13-4-9-8-7-15H7l2 7 4 4Q0-7-13-4z", CREAM),
                features=sunglasses(),
            ),
            snapping(),
        ),
        (
            Person(
                SKINS[3],
                shirt(WHITE, rect(-3, -18, 8, 5.5, SKY, 0.6, 1), dots([(-1, -15.2), (3, -15.2)], 0.9, CHILI)),
                WHITE,
                WHITE,
                STONE,
                True,
                ORANGE,
                short(BLACK),
                helmet,
                behind=piece(box_d(-12, -25, 10, 15, 2.5), STEEL),
            ),
            floating(),
        ),
        (
            Person(
                SKINS[4],
                shirt(LEAF, line("M-8-12 8-22", WHITE, 3)),
                LEAF,
                WHITE,
                CHILI,
                hair=curls(BLACK),
                hat=line("M-10-5Q0-9 10-5", WHITE, 1.8),
            ),
            juggling(),
        ),
        (
            Person(
                SKINS[2],
                dress(ROSA, MAIZE, 16, -3) + line("M-11-9Q0-6.5 11-9", TURQUOISE, 1.5),
                WHITE,
                hair=braids(BLACK, CACTUS),
                hat=flower_crown(CHILI, WHITE, CACTUS),
                features=lashes(),
            ),
            DANCE,
        ),
        (
            Person(
                SKINS[1],
                overalls(MAIZE, TEAL),
                MAIZE,
                TEAL,
                hair=short(GREY),
                hat=peaked_cap(CHILI),
                features=moustache(GREY),
                prop=at(0, 3, balloons),
            ),
            WAVE,
        ),
        (
            Person(
                SKINS[1],
                shirt(CREAM, circle(-3, -14, 1.6, ROSA, 0), circle(3, -12, 1.3, TEAL, 0)) + neckerchief(BLUE),
                CREAM,
                long_sleeves=True,
                hair=bob(CHESTNUT),
                hat=beret(CHILI),
                prop=palette,
            ),
            WAVE,
        ),
        (
            Person(
                "#9fe05a",
                poncho(VIOLET, TURQUOISE),
                VIOLET,
                STEEL,
                STEEL,
                hat=antennae,
                skull=rounded("M0 10C-8 10-15-2-11-8-6-14 6-14 11-8 15-2 8 10 0 10z", "#9fe05a"),
                paint=mirrored(ellipse(4.1, -0.3, 3.2, 3.8, WHITE, 0.6))
                + circle(0, -7, 2.2, WHITE, 0.6)
                + circle(0, -7, 1, PLUM, 0),
                size=0.92,
            ),
            floating(),
        ),
        (
            Person(
                "#7a6f8f",
                shirt("#7a6f8f", ellipse(1, -13, 4, 5, "#a9a0bd", 0)) + neckerchief(ORANGE),
                "#7a6f8f",
                "#7a6f8f",
                "#7a6f8f",
                hair=(dog_ears, piece("M-3-9-2-14 0-11 2-15 3-9z", ORANGE)),
                skull=rounded(HEAD, "#7a6f8f"),
                paint=snout + mirrored(ellipse(4.1, 0, 2.4, 2.7, WHITE, 0)),
                behind=tube("M-6-11Q-15-11-14-20", "#7a6f8f", 1.6, 0.9),
                size=0.92,
            ),
            DANCE,
        ),
    ]


def mascots():
    """People in the costumes that relics bring, by costume id."""

    def suit(skin, color, drawing, shoulders=11, **traits):
        return Person(
            skin,
            drawing,
            color,
            color,
            WHITE,
            True,
            WHITE,
            skull=rounded(HEAD, skin),
            shoulders=shoulders,
            head_size=0.74,
            **traits,
        )

    def hood(color, *extras):
        return join(extras, rounded(oval_d(0, -1, 16, 15.5), color)), None

    stalk = tube("M0-44q0-4 3-6", LEAF, 1.6, 0.8)
    bones = line("M0-23V-11M-4-20H4M-4-17H4M-3-14H3M-4-10.500H4", WHITE, 1.3)
    pig_ears = mirrored(piece("M6-13 17-20 15-6z", ROSA))
    comb = dots([(-5, -17), (5, -17), (0, -20)], 4.2, CHILI, FINE)
    tail = join(
        at(-6, -13, leaf(color, FINE), turn=a, scale=0.9) for a, color in ((-85, BLUE), (-60, TURQUOISE), (-35, ORANGE))
    )
    filling = [
        piece(scallop_d(*polar(16, a, 0, -29), 4.4, 6), (CACTUS, CHILI)[i % 2])
        for i, a in enumerate(range(-90, 91, 30))
    ]
    return [
        suit(
            SKINS[1],
            LEAF,
            rounded(oval_d(0, -26, 16.5, 18), CHILI, shine("M-13-27q0-6 3-9", 1.4))
            + stalk
            + at(0, -43, path(star_d(0, 0, 9, 3.5), CACTUS, FINE), scale=(1, 0.5)),
        ),
        suit(
            SKINS[3],
            LEAF,
            rounded("M-11-40Q0-49 11-40C16-20 6-2-16-7-7-12-14-24-11-40z", CACTUS)
            + stalk
            + piece("M-9-41Q0-50 9-41L4-42 0-40-4-42z", LEAF),
            9,
        ),
        suit(
            SKINS[2],
            MAIZE,
            rounded(oval_d(0, -17, 10, 9.5), WHITE),
            8,
            hair=hood(WHITE, comb),
            hat=piece("M-4-11 2-15 10-10 2-7z", MAIZE),
            behind=tail,
        ),
        Person(
            WHITE,
            shirt(BLACK, bones),
            BLACK,
            BLACK,
            WHITE,
            True,
            WHITE,
            hat=top_hat(PURPLE, ORANGE),
            skull=rounded(HEAD, WHITE),
            paint=skull_paint(ORANGE),
        ),
        Person(
            SKINS[3],
            shirt(ROSA, star(0.5, -17.5, 3.6, GOLD, 0), rect(-9, -12.5, 18, 4, GOLD, 0.7)),
            SKINS[3],
            ROSA,
            GOLD,
            behind=piece("M-6-24-14-3Q0 1 12-3L6-24z", GOLD),
            shoulders=7.5,
            **wrestling_mask(ROSA, GOLD),
        ),
        suit(
            SKINS[4],
            PINK,
            rounded(oval_d(0, -17, 11, 10), PINK, bloom(1, -15, BLUE, 4)),
            9,
            hair=hood(PINK, pig_ears),
            hat=piece(oval_d(1.5, -12, 5.5, 3.8), ROSA) + dots([(-0.5, -12), (3.5, -12)], 1, PLUM),
        ),
        suit(
            SKINS[0],
            CHILI,
            join(
                filling,
                rounded(
                    "M-17-9C-24-54 24-54 17-9Q0-6-17-9z",
                    MASA,
                    dots([(-8, -15), (3, -13), (9, -19), (-3, -19)], 1, AMBER),
                ),
            ),
        ),
        suit(
            SKINS[2],
            LEAF,
            piece("M0-48C10-48 10-37 13-29 19-14 10-7 0-7S-19-14-13-29C-10-37-10-48 0-48z", "#2b6d3e")
            + path("M0-46C8-46 8-36 11-28 16-15 9-9 0-9S-16-15-11-28C-8-36-8-46 0-46z", LIME, 0)
            + rounded(oval_d(0.5, -17, 6), "#a4602f"),
        ),
    ]


def guide():
    pink = "#ffc6d6"
    gill = piece("M0-1.600q1.6-2 3-.6 1.6-1.6 3 0 2.6-.6 2.6 2.200T6 2.200q-1.4 1.6-3 0-1.4 1.4-3-.6z", ROSA)
    gills = mirrored([at(11, y, gill, turn=a, scale=0.92) for y, a in ((-5, -42), (-1, -12), (3.4, 18))])
    tail = piece("M-6-10Q-18-8-17-21-13-15-6-16z", PINK)
    return Person(
        pink,
        apron("#ffb9cd", TEAL),
        "#ffb9cd",
        "#ffb9cd",
        PINK,
        hair=(gills, None),
        hat=at(0, -2, toque(MAIZE), scale=0.85),
        skull=rounded(oval_d(0, 0, 13.5, 10.5), pink),
        behind=tail,
    )


def chefs():
    """One for each restaurant, dressed for the place."""

    def chef(skin, clothes, sleeve, hair, hat, features, prop, **traits):
        return Person(
            SKINS[skin],
            clothes,
            sleeve,
            long_sleeves=sleeve == WHITE,
            hair=hair,
            hat=hat,
            features=features,
            prop=prop,
            **traits,
        )

    none = (None, None)
    return [
        chef(2, apron(TURQUOISE), TURQUOISE, short(BLACK), cap(CHILI), None, plated_taco()),
        chef(3, apron(ROSA), ROSA, braids(GREY), None, spectacles(), wooden_spoon()),
        chef(1, poncho(BLUE), BLUE, short(GREY), wide_hat(SAND, CHILI, 15, 17), beard(GREY), frying_pan()),
        chef(0, overalls(CHILI), CHILI, pigtails(GINGER), wide_hat(MAIZE, CACTUS, 14, 14), lashes(), whisk()),
        chef(2, chef_coat(CHILI), WHITE, short(BLACK), toque(), moustache(BLACK), spatula()),
        chef(1, striped(TEAL, WHITE), TEAL, balding(GREY), paper_hat(CHILI), moustache(GREY, "curled"), ladle()),
        chef(4, apron(VIOLET, LIME), VIOLET, curls(BLACK), None, sunglasses(), sauce_bottle()),
        chef(2, apron(CACTUS), CACTUS, bun(GREY), bloom(7, -9, ROSA), lashes(), ladle()),
        chef(
            3, dress(WHITE, ROSA), CREAM, long_hair(BLACK), flower_crown(ROSA, MAIZE, ORANGE), lashes(), plated_taco()
        ),
        chef(
            0,
            overalls(WHITE, MAIZE),
            WHITE,
            short(GINGER),
            beanie(BLUE),
            beard(GINGER),
            small(0, -7, fish(SKY), 0.6, 90),
        ),
        chef(
            4,
            apron(LEAF, KHAKI),
            LEAF,
            ponytail(BLACK),
            at(4, -10, leaf(CACTUS, FINE), turn=35, scale=0.7),
            spectacles(GOLD),
            wooden_spoon(),
        ),
        chef(1, chef_coat(BLUE), WHITE, bob(FAIR), bandana(BLUE), lashes(), rolling_pin()),
        chef(
            2,
            jacket(BROWN, CHILI),
            CREAM,
            short(CHESTNUT),
            cowboy_hat(KHAKI),
            moustache(CHESTNUT, "drooping"),
            sauce_bottle(ORANGE),
        ),
        chef(
            3,
            chef_coat(ROSA, LIME),
            LIME,
            spiky(LEAF),
            bloom(0, -15, ROSA),
            moustache(BLACK, "thin"),
            small(0, -7, chili(), 0.5),
        ),
        chef(
            4,
            overalls(STEEL) + neckerchief(CHILI),
            STEEL,
            short(GREY),
            peaked_cap(DENIM, line("M-6-18v12M-2-18v12M2-18v12M6-18v12", WHITE, 0.8)),
            moustache(GREY),
            spatula(),
        ),
        chef(
            2, poncho(ROSA, TURQUOISE), ROSA, braids(CHESTNUT, MAIZE), wide_hat(MAIZE, ROSA, 18), lashes(), frying_pan()
        ),
        chef(
            3,
            shirt(TURQUOISE, bloom(-3, -14, WHITE), bloom(4, -19, ROSA)),
            TURQUOISE,
            long_hair(FAIR),
            None,
            sunglasses(ORANGE),
            plated_taco(),
        ),
        chef(0, striped(WHITE, BLUE), WHITE, short(GREY), peaked_cap(WHITE), beard(WHITE), ladle()),
        chef(1, jacket(WINE, CREAM, GOLD), WINE, long_hair(GINGER), pirate_hat(), eye_patch(), spatula()),
        chef(4, dress(TURQUOISE, WHITE), PINK, long_hair(ROSA), star(6, -10, 4.4, ORANGE, FINE), lashes(), whisk()),
        chef(
            1,
            apron(BLUE),
            BLUE,
            bun(BLACK),
            bloom(-8, -8, BLUE) + bloom(8, -8, WHITE),
            lashes() + spectacles(BLUE),
            wooden_spoon(),
        ),
        chef(
            2,
            apron(SKINS[2], CHILI),
            SKINS[2],
            none,
            at(0, -2, toque(CHILI), scale=0.8),
            None,
            frying_pan(),
            **wrestling_mask("#2f6fe0", WHITE),
        ),
        chef(
            0,
            jacket(CHILI, BLACK, GOLD),
            CHILI,
            short(BLACK),
            beret(BLACK),
            moustache(BLACK, "thin"),
            sauce_bottle(MAIZE),
        ),
        chef(
            3,
            jacket(BLACK, CHILI, WHITE),
            BLACK,
            short(BLACK),
            wide_hat(BLACK, GOLD),
            moustache(BLACK, "curled"),
            small(0, -6, maraca(), 0.6),
        ),
        replace(
            chef(
                0,
                dress(PURPLE, ORANGE),
                PURPLE,
                long_hair(BLACK),
                flower_crown(ORANGE, VIOLET),
                None,
                ladle(),
                paint=skull_paint(ROSA),
            ),
            skin=WHITE,
        ),
        chef(
            2,
            jacket(VIOLET, MAIZE, MAIZE),
            VIOLET,
            curls(GINGER),
            top_hat(CHILI, MAIZE),
            circle(0, 2.4, 1.7, CHILI, 0.6),
            plated_taco(),
        ),
        chef(4, chef_coat(CHILI, SLATE), SLATE, bob(BLACK), toque(SLATE), spectacles(CHILI), whisk()),
        chef(
            1,
            chef_coat(GOLD),
            WHITE,
            balding(GREY),
            toque(GOLD, 2),
            moustache(GREY, "curled") + line(oval_d(4.1, 0, 3.2), AMBER, 0.9),
            rolling_pin(),
        ),
        chef(
            3,
            poncho(TEAL, GOLD),
            SKINS[3],
            bob(BLACK),
            plumes(),
            mirrored(line("M5 3.200h3.500M5 5h3", TURQUOISE, 0.9)),
            small(0, -7, chili(CACTUS), 0.5),
        ),
        chef(2, chef_coat(SKY), WHITE, curls(WHITE), halo(), beard(WHITE), small(0, -5, taco(GOLD), 0.45)),
    ]

"""The 38 planets of the perk tree. Number 0, its root, is the sun."""

from lib.draw import *
from lib.morsels import gem, wing
from lib.motifs import *


def globe(color, *surface, r=21):
    """A ball whose markings share its shadow."""
    night = pierced(oval_d(0, 0, r + 6) + oval_d(-r * 0.2, -r * 0.17, r), "#3a1763")
    return painted(
        oval_d(0, 0, r),
        color,
        surface,
        faded(0.24, night),
        shine(f"M{n(-r * 0.7)} {n(-r * 0.3)}q{n(r * 0.12)} {n(-r * 0.32)} {n(r * 0.42)} {n(-r * 0.42)}", 2.4),
    )


def ringed(body, color, turn=-20, width=3.5):
    def half(sweep):
        d = f"M-27 0a27 8 0 0 {sweep} 54 0"
        return at(0, 0, line(d, PLUM, width + 2.6), line(d, color, width), turn=turn)

    return half(1), body, half(0)


def bands(*colors, turn=-14, width=6):
    return at(
        0,
        0,
        [line(f"M-30 {n(y)}q15 5 30 0t30 0", color, width) for y, color in zip(spread(-14, 14, len(colors)), colors)],
        turn=turn,
    )


def craters(color):
    return [
        circle(x, y, r, shade(color, 0.25), 0) + circle(x + 0.7, y + 0.7, r - 1.2, shade(color, 0.12), 0)
        for x, y, r in ((7, -9, 5), (-9, 5, 6), (8, 9, 4), (-6, -12, 2.6), (17, 0, 2.6))
    ]


def face(y=0):
    return at(
        0,
        y,
        mirrored(circle(6.5, -2, 2.2, PLUM, 0), circle(11, 3, 2.8, ROSA, 0, 0.55)),
        path("M-4.5 3H4.500Q0 11-4.5 3z", WINE, THIN),
    )


def on_rim(motif, *angles, r=20):
    return [at(0, 0, at(0, -r, motif), turn=a) for a in angles]


def moon(x, y, r, color=CREAM):
    return solid(oval_d(x, y, r), color, edge=THIN, depth=r * 0.3)


def root_sun():
    return path(star_d(0, 0, 30, 19, 12), ORANGE), globe(MAIZE, face(), r=19)


def mirror_ball():
    facets = [
        rect(x, y, 7, 7, (STEEL, WHITE, PINK, SKY, "#b9a4f5")[(x * 3 + y * 2) // 8 % 5], 0, 1)
        for x in range(-24, 24, 8)
        for y in range(-24, 24, 8)
    ]
    return globe(SLATE, facets, r=23), sparkle(20, -20, 8, WHITE, 1), sparkle(-22, 19, 6, MAIZE, 1)


def chef_world():
    return at(
        0,
        8,
        globe(
            "#ff9a6a", mirrored(path("M0 4C5-1 9 7 15 2 14 12 4 11 0 7z", COCOA, 0), circle(6, -3, 2, PLUM, 0)), r=20
        ),
    ), at(2, -16, resized(chef_hat(CHILI), 1.08), turn=8)


def storm():
    return (
        at(0, -4, globe("#5a7fe0", bands("#8fb0f5", "#3f5fc0", "#8fb0f5"))),
        path("M10 10 1 22h6L4 31 17 17h-6l3-7z", MAIZE, THIN),
        at(-14, 13, cloud(), scale=0.95),
        at(17, -18, cloud(), scale=0.7),
    )


def pinata_world():
    cones = [at(0, 0, solid("M-7-15 0-30 7-15z", color, depth=2), turn=i * 72) for i, color in enumerate(FESTIVE[:5])]
    return cones, globe(
        ROSA,
        [
            path(f"M-21 {y}" + "a3.5 3.5 0 0 0 7 0" * 6 + "V-22H-21z", color, 0)
            for y, color in ((8, MAIZE), (0, TURQUOISE), (-8, ORANGE))
        ],
        r=18,
    )


def garden():
    return (
        on_rim(at(0, 2, leaf(), scale=0.7), -50, 50, -130, 130),
        on_rim(at(0, -3, flower(ROSA)), 0, 90, 180, 270),
        globe(CACTUS, dots([(-7, 6), (7, -6), (8, 9), (-6, -8)], 2.5, LIME), r=19),
    )


def crystal():
    shard = painted("M-4 3-5-6 0-12 5-6 4 3z", "#a9f5ea", path("M0-12V3H6V-8z", TURQUOISE, 0), edge=THIN)
    return on_rim(shard, -30, 8, 44, 140, 175, 250, r=18), globe(TEAL, sparkle(2, 2, 9, "#a9f5ea"), r=19)


def tomato_world():
    return (
        at(0, 5, globe(CHILI, face(2), r=22)),
        tube("M1-19q0-7 7-9", LEAF, 3.5, 1.5),
        path("M-14-12Q0-26 14-12L7-13 4-7 0-12-6-7-7-13z", CACTUS),
    )


def cheese_moon():
    return solid(
        "M8-26A27 27 0 1 0 26 10 21 21 0 0 1 8-26z",
        "#ffd84f",
        dots([(-14, -4), (2, 19)], 4.5, AMBER),
        dots([(-12, 12), (-9, -16), (14, 18)], 2.6, AMBER),
    ), star(16, -8, 7, CREAM)


def city_world():
    def block(color, h):
        return rect(-5, -h, 10, h + 4, color, THIN, 1), dots(
            [(x, y) for x in (-2, 2) for y in range(3 - h, 0, 4)], 1, CREAM
        )

    return [on_rim(block(FESTIVE[i % 6], 8 + i % 2 * 4), i * 45, r=17) for i in range(8)], globe(
        "#7f8fe0", line("M-20 4Q0 12 20 0M-2-20Q6 0 0 20", CREAM, 1.5, "3 3"), r=18
    )


def twins():
    return (
        at(-10, -9, globe(ORANGE, face(-1), r=18)),
        at(12, 12, globe(TURQUOISE, at(0, 0, face(), scale=0.85), r=16)),
        at(19, -18, heart(), scale=0.5, turn=14),
    )


def sleeper():
    lids = mirrored(line("M3 1q4 4 8 0", PLUM, 1.8)), ellipse(0, 10, 2.5, 3, PLUM, 0)
    return (
        at(-2, 7, globe("#b9a4f5", lids)),
        solid(
            "M-22-2C-20-32 16-34 26-10 20-14 16-14 17-3Q-2-12-22-2z",
            BLUE,
            dots([(-8, -15), (4, -20), (10, -11)], 1.6, MAIZE),
        ),
        circle(26, -8, 4, WHITE, THIN),
    )


def saturn():
    return ringed(globe("#f5b95a", bands(CREAM, CLAY, CREAM, width=4), r=18), PINK)


def taco_world():
    return ringed(at(0, -2, resized(taco(), 1.6)), TURQUOISE, -12)


def comet():
    return (
        path("M-21-1Q-2-22 18-28L12-18 29-26 21-10 28-13Q20 6 1 22z", ORANGE),
        path("M-14-2 16-16 2 14z", MAIZE, 0),
        at(-10, 10, globe(GOLD, at(0, 0, chili(edge=1.6), scale=0.7), r=17)),
    )


def heart_world():
    return ringed(at(0, 1, resized(heart(), 1.8)), CREAM, 16, 2.5)


def clover_world():
    return (
        at(0, 9, globe("#8fd96a", craters("#8fd96a"), r=20)),
        at(0, -16, clover(LEAF), scale=1.05),
        moon(24, -6, 4, GOLD),
    )


def home_world():
    land = path("M-22-8l10-6 6 5-3 7 7 5-2 12-8-4-3-9zM6-16l14 6v16l-7 4-3-9-6-4z", CACTUS, 0)
    return at(0, -17, shop(), scale=0.85), at(0, 11, globe(SKY, land, r=19))


def avocado_world():
    return ringed(
        globe(
            "#2b6d3e",
            circle(0, 0, 16, LIME, 0),
            circle(0, 0, 12, "#e9f7a0", 0),
            circle(0, -1, 7.5, "#a4602f", THIN),
            r=20,
        ),
        MAIZE,
        24,
        2.5,
    )


def lava():
    cone = solid("M-15 6-6-12H6L15 6z", "#6b4a5e", path("M-9-13H9V-6L4-1 0-6-4 0-9-6z", ORANGE, THIN))
    veins = line("M-20-4l10 2 5-8 10 3 4-10M-10-2l5 10 12-2 10 8M-5 8l-3 12M7 6 5-7", ORANGE, 2.6)
    return (
        at(0, -22, flame(), scale=0.62),
        at(0, -6, cone),
        at(0, 11, globe("#6b4a5e", veins, r=19)),
        dots([(-15, -22), (16, -19)], 2.4, MAIZE, 1),
    )


def crowned():
    return at(0, 8, globe(VIOLET, bands("#b9a4f5", PURPLE, "#b9a4f5", width=4))), at(
        -4, -17, crown(), turn=-12, scale=0.95
    )


def watermelon():
    flesh = path("M0 0V-24A24 24 0 0 1 24 0z", "#ff5a6a", THIN), dots(
        [(6, -7), (13, -5), (6, -15), (13, -12)], 1.3, PLUM
    )
    return globe(
        CACTUS, line("M-4-24Q-22 0-4 24M4-24Q22 0 4 24M0-24V24M-12-22Q-34 0-12 22", LEAF, 3.5), flesh, r=24
    ), moon(-23, 22, 5, PINK)


def winged():
    return mirrored(at(12, 0, wing(), scale=0.98, turn=-14)), at(
        0, 3, globe(SKY, bands(WHITE, "#3f9fe0", width=3.5), r=16)
    )


def clockwork():
    teeth = [polar(r, i * 36 + a) for i in range(10) for r, a in ((22, -12), (29, -7), (29, 7), (22, 12))]
    return solid(polygon_d(teeth), AMBER), globe(
        "#f5cf8a", around(12, circle(0, -15, 1.2, BROWN, 0)), line("M0-11V0l7 5", PLUM, 2.6), r=19
    )


def rocket_world():
    ship = (
        at(0, 12, flame(edge=2), scale=(0.4, -0.5)),
        path("M-9 9-4 0H4L9 9z", CHILI, THIN),
        solid("M-4 7C-8-4-4-10 0-14 4-10 8-4 4 7z", WHITE, edge=THIN, depth=1.5),
        circle(0, -3, 2.4, SKY, 1),
    )
    return at(-7, 7, globe(CLAY, craters(CLAY))), at(17, -16, ship, turn=45)


def ice():
    icicles = path("M-16 12-12 28-7 17-2 31 3 18 9 27 12 16 16 21 17 10z", "#dff6ff", THIN)
    return icicles, at(
        0,
        -4,
        globe(
            "#9fdcf7",
            path("M-24-24H24V-8q-6 6-10 0-5 8-10 1-6 7-11 0-8 5-17-2z", WHITE, 1),
            at(0, 7, around(6, line("M0 0V-7M-2-6l2 2 2-2", WHITE, 1.2))),
            r=22,
        ),
    )


def cactus_world():
    saguaro = tube("M0 2V-15M0-3h-7v-7M0-6h7v-7", CACTUS, 4, 1.5)
    return at(
        0,
        10,
        on_rim(saguaro, -14, r=20),
        on_rim(at(0, 0, saguaro, scale=0.6), 52, r=19),
        globe("#f3c583", bands("#e5a05a", "#fde9b8", "#e5a05a", width=3), r=20),
    )


def sombrero_world():
    return at(0, 9, globe(TURQUOISE, face(3), r=20)), at(0, -12, resized(sombrero(), 1.7), turn=-8, scale=(1, 0.9))


def concha():
    return ringed(
        globe(PINK, line("M-14 18Q-22 0-12-18M-12 18Q-8-4 2-22M-10 18Q4 2 16-14M-8 19Q8 12 22 2", CREAM, 2.4), r=20),
        "#e6b070",
        12,
        3,
    )


def cyclops():
    return mirrored(tube("M8-14 14-25", CACTUS, 2, THIN), circle(14, -25, 4, MAIZE, THIN)), at(
        0,
        6,
        globe(
            "#8fd13f",
            circle(0, -3, 10, WHITE, THIN),
            circle(1, -2, 5, PURPLE, 0),
            line("M-7 12q7 5 14 0", PLUM, 1.8),
            r=22,
        ),
    )


def ring_doughnut():
    icing = path(scallop_d(0, -1, 20, 9), "#7a4030", 0), around(9, at(0, -15, line("M-2 0 2 1", CREAM, 2), turn=40))
    return at(
        0,
        0,
        pierced(oval_d(0, 0, 27) + oval_d(0, 0, 8), "#e9a549", BOLD),
        clip(oval_d(0, 0, 27) + "M-8 0a8 8 0 1 0 16 0a8 8 0 1 0-16 0z", icing),
        circle(0, 0, 8, "none"),
        scale=(1, 0.82),
        turn=-22,
    )


def cube():
    return painted(
        "M0-27 24-14V14L0 27-24 14V-14z",
        ROSA,
        path("M0 0 24-14 0-27-24-14z", PINK, THIN),
        path("M0 0V27L24 14V-14z", WINE, THIN),
        ellipse(0, -14, 6, 3, ROSA, 0),
        ellipse(-12, 6, 3.5, 5, WINE, 0),
        ellipse(13, 9, 2.5, 4, ROSA, 0),
    )


def galaxy():
    spiral = "M" + "L".join("{:.1f} {:.1f}".format(*polar(4 + a / 22, a)) for a in range(0, 500, 15))
    disc = solid(
        oval_d(0, 0, 31),
        PURPLE,
        around(2, line(spiral, VIOLET, 5), line(spiral, PINK, 1.8, ".1 6")),
        glow(0, 0, 18, CREAM, 1),
        circle(0, 0, 6, CREAM, 0),
    )
    return at(0, 0, disc, scale=(1, 0.68), turn=-28), sparkle(-20, -21, 6, WHITE, 1), sparkle(21, 21, 5, MAIZE, 1)


def talavera():
    return globe(
        WHITE,
        around(8, at(0, -6, leaf(BLUE, 0), scale=0.9)),
        around(8, circle(0, -19, 2, ORANGE, 0), start=22.5),
        circle(0, 0, 5, MAIZE, 0),
        r=24,
    ), moon(23, -22, 5.5, BLUE)


def skull_world():
    features = (
        mirrored(at(9, -3, flower(TURQUOISE, PLUM, 8.5, 1))),
        path("M0 4l3 5h-6z", PLUM, 0),
        line("M-10 15H10M-6 12v6M0 12v7M6 12v6", PLUM, 1.4),
    )
    return at(
        0,
        3,
        globe(WHITE, features, r=23),
        [at(*polar(22, a), flower(color, CREAM, 7)) for a, color in ((-34, ORANGE), (34, ORANGE), (0, ROSA))],
    )


def lime_world():
    return ringed(
        globe(LEAF, circle(0, 0, 17, "#f4ffd0", 0), around(8, path("M0-2-5-14Q0-16 5-14z", "#b5e650", 0)), r=20),
        WHITE,
        -32,
        2,
    )


def shattered():
    return (
        at(
            0,
            0,
            circle(0, 0, 13, MAIZE, 0),
            solid("M-23-3A23 23 0 0 1 23-6L14-9 8-2 0-9-8-3-15-9z", "#5a8fe8", at(0, -6, craters("#5a8fe8"))),
            solid("M-22 8-14 2-7 9 1 3 9 9 15 2 23 5A23 23 0 0 1-22 8z", "#5a8fe8", at(0, 8, craters("#5a8fe8"))),
            turn=-14,
        ),
        moon(27, -14, 3, SKY),
        moon(-26, 17, 3.5, SKY),
    )


def jewel():
    return ringed(
        at(0, 0, resized(gem(GOLD).replace('stroke-width="1.1"', 'stroke-width=".6"'), 3.3)), VIOLET, -14, 2.5
    ), sparkle(22, -21, 7, WHITE, 1)


# In the order of balance/perks.toml.
PLANETS = (
    root_sun,
    tomato_world,
    lime_world,
    pinata_world,
    home_world,
    saturn,
    sleeper,
    taco_world,
    winged,
    mirror_ball,
    garden,
    twins,
    ice,
    city_world,
    lava,
    crystal,
    cactus_world,
    rocket_world,
    cheese_moon,
    concha,
    storm,
    comet,
    talavera,
    cube,
    ring_doughnut,
    crowned,
    sombrero_world,
    watermelon,
    chef_world,
    clover_world,
    clockwork,
    avocado_world,
    cyclops,
    jewel,
    skull_world,
    heart_world,
    shattered,
    galaxy,
)

for number, draw in enumerate(PLANETS):
    sprite(f"planet-{number}", centred(64), draw())
print_sheet()

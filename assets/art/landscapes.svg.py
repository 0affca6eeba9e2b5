"""What stands behind a restaurant: a sky and a distant view for each landscape and time of day, and the ground.

Views and floors are drawn with y = 0 on the horizon. The distance has no outlines, so that the restaurant stands out.
"""

import random
from dataclasses import dataclass

from lib.draw import *
from lib.motifs import flower

WINDOW = "#fdfbe7"


@dataclass(frozen=True)
class Phase:
    sky: tuple
    cloud: str
    haze: str
    haze_share: float
    window: str

    def grade(self, color):
        return self.window if color == WINDOW else mix(color, self.haze, self.haze_share)


# In the order of LandscapeState.
EARLY, MID, LATE, NIGHTTIME = PHASES = (
    Phase(("#6fb7ee", "#a9d3f5", "#ffd6d9", "#ffe9b0"), "#fff0ee", "#ffd2c4", 0.2, "#fff3e0"),
    Phase(("#35aee8", "#6fcdf0", "#b9eef0", "#f4f7d0"), "#ffffff", "#ffffff", 0, "#e6f6ff"),
    Phase(("#6a47b8", "#d9569a", "#ff8a52", "#ffcf6a"), "#ffb9a0", "#a8407a", 0.4, "#ffe08a"),
    Phase(("#150f3d", "#241a5e", "#3a2a80", "#5b3f9c"), "#4d3f94", "#1f1854", 0.7, "#ffe873"),
)


# Skies


def cloud(x, y, scale, color):
    return at(
        x,
        y,
        path("M-30 8a9 9 0 0 1 5-16 14 14 0 0 1 26-5 11 11 0 0 1 19 7 7 7 0 0 1 4 14z", color, 0, 0.9),
        scale=scale,
    )


def streak(x, y, scale, color):
    return at(x, y, line("M-30 0H22M-12 7H36M-20-7H6", color, 7.5, opacity=0.75), scale=scale)


def sky_light(phase, rng):
    if phase is NIGHTTIME:
        stars = [(rng.uniform(6, 314), rng.uniform(10, 230)) for _ in range(54)]
        moon = path("M4-19A19 19 0 1 0 18 7 15 15 0 0 1 4-19z", CREAM, 0)
        return (
            dots(stars[10:], 0.9, "#d9d0ff"),
            [sparkle(x, y, rng.uniform(2.5, 4.5), CREAM) for x, y in stars[:10]],
            glow(78, 132, 50, "#b9a4f5", 0.5),
            at(78, 132, moon),
        )
    x, y, r, color = {EARLY: (66, 156, 20, "#fff6c9"), MID: (226, 128, 22, "#fff3a8"), LATE: (262, 196, 26, "#ffe27a")}[
        phase
    ]
    return circle(x, y, r * 2.1, color, 0, 0.16), circle(x, y, r * 1.5, color, 0, 0.3), circle(x, y, r, color, 0)


def birds(x, y, color):
    return at(x, y, line("M0 0q4-4 7 0 3-4 7 0M18-9q3-3 5 0 2-3 5 0M-12-10q3-3 5 0 2-3 5 0", color, 1.4))


def balloon(x, y, color):
    envelope = painted("M-4 14C-22-2-12-16 0-16S22-2 4 14z", color, ellipse(0, -2, 5, 18, CREAM, 0), edge=0)
    return at(x, y, envelope, line("M-3 14v4M3 14v4", BROWN, 0.8), rect(-3.5, 18, 7, 5, WOOD, 0, 1))


def kite(x, y, color):
    return at(
        x,
        y,
        line("M0 12q-8 8-2 16t-8 16", CREAM, 1),
        path("M0-12 9-2 0 12-9-2z", color, 0),
        path("M0-12 9-2H0zM0 12-9-2H0z", MAIZE, 0),
        turn=18,
    )


def airliner(x, y, color):
    return at(
        x,
        y,
        line("M-14 0H-60", color, 2, opacity=0.5),
        path("M-12-6l5 4H9q5 2 0 4H2L-4 8-3 2H-11z", color, 0),
        turn=-12,
    )


# For each LandscapeType: the kind of cloud, where the clouds hang, and what flies by day.
SKIES = (
    (cloud, ((56, 96, 1.1), (280, 150, 0.8), (170, 50, 0.7)), birds(112, 92, "#5a5a8c")),
    (cloud, ((48, 110, 1), (286, 140, 0.75), (210, 44, 0.9)), kite(104, 84, ROSA)),
    (streak, ((56, 104, 1), (272, 148, 0.9), (190, 54, 0.8)), birds(206, 92, WHITE)),
    (cloud, ((44, 128, 0.9), (230, 60, 1), (110, 40, 0.6)), airliner(104, 84, WHITE)),
    (
        cloud,
        ((280, 152, 0.8), (120, 50, 1), (40, 160, 0.7)),
        balloon(62, 92, ROSA) + at(206, 76, balloon(0, 0, TEAL), scale=0.6),
    ),
    (streak, ((60, 92, 0.8), (240, 52, 0.7)), birds(196, 98, "#7a4a5a")),
    (cloud, ((60, 112, 1.3), (276, 176, 0.9), (200, 52, 0.8)), birds(116, 80, WHITE)),
)


def sky(kind, phase):
    shape, places, flier = SKIES[kind]
    return join(
        rect(0, 0, 320, 320, gradient(*phase.sky), 0),
        sky_light(phase, random.Random(kind)),
        [shape(x, y, scale, phase.cloud) for x, y, scale in places],
        None if phase is NIGHTTIME else recolor(flier, phase.grade),
    )


# Distant views


def flat(d, color):
    return path(d, color, 0)


def peak(x, height, half, color, snow=True):
    outline = f"M{x - half} 0L{x - 9} {-height}q9-6 18 0L{x + half} 0z"
    cap = flat(f"M{x - 60} {-height - 10}h120v38l-44 6-8-9-8 12-9-11-9 8-42-6z", WHITE) if snow else None
    return painted(
        outline,
        color,
        cap,
        path(f"M{x + 3} {-height - 9}l8 50-12 30L{x + 24} 0H{x + half + 40}V{-height}z", "#4a3a9c", 0, 0.16),
        edge=0,
    )


def hills(color, edge, *heights):
    """Rolling ground that is `edge` high at both sides, so that it meets its neighbours."""
    levels = [edge, *heights, edge]
    xs = spread(0, 320, len(levels))
    half = xs[1] / 2
    curve = "".join(
        f"C{n(x - half)} {-a} {n(x - half)} {-b} {n(x)} {-b}" for x, a, b in zip(xs[1:], levels, levels[1:])
    )
    return flat(f"M0 0V{-edge}{curve}V0z", color)


def far_tree(x, y, color=LEAF, scale=1):
    return at(x, y, rect(-1, -6, 2, 6, BROWN, 0), dots([(0, -12), (-4, -8), (4, -8)], 5, color), scale=scale)


def far_pine(x, y, color, scale=1):
    return at(x, y, flat("M0-26 6-15H3L9-5H5l5 7H-10l5-7H-9l6-10H-6z", color), scale=scale)


def far_house(x, y, color, w=22, h=16):
    return at(
        x,
        y,
        rect(-w / 2, -h, w, h + 8, color, 0),
        flat(f"M{-w / 2 - 2} {-h}l4-6h{w - 4}l4 6z", CLAY),
        flat(arch_d(-w / 4, -h + 10, 4, 7) + arch_d(w / 4, -h + 10, 4, 7), WINDOW),
    )


def church(x, y):
    tower = (
        rect(8, -52, 11, 52, "#ffe0b8", 0),
        flat("M7-52q1-9 6.5-14 5.5 5 6.5 14z", ROSA),
        flat(arch_d(13.5, -39, 4.5, 9), WINDOW),
    )
    return at(
        x,
        y,
        circle(0, -32, 10, MAIZE, 0),
        rect(-12, -30, 24, 36, "#ffd0a0", 0),
        mirrored(tower),
        flat(arch_d(0, -6, 8, 14), WINDOW),
    )


def tower_block(x, w, h, color, lit=True):
    panes = "".join(
        box_d(px, py, 3.5, 5)
        for px in range(x + 4, x + w - 5, 7)
        for py in range(-h + 7, -8, 10)
        if (px * 7 + py * 3) % 5
    )
    return rect(x, -h, w, h, color, 0), lit and flat(panes, WINDOW)


def countryside():
    furrows = line("M0-22q40-14 90-8M0-12q50-14 100-6M320-24q-40-16-90-8M320-13q-50-14-100-6", "#e9e07a", 3)
    return join(
        peak(78, 150, 118, "#93a5e3"),
        peak(246, 112, 100, "#a5b4ea", snow=False),
        hills("#9ad481", 62, 78, 52, 84),
        [far_tree(x, y, "#5fb567") for x, y in ((22, -60), (38, -64), (270, -72), (296, -60))],
        hills("#b9de6e", 34, 46, 30, 48),
        furrows,
        far_house(288, -36, CREAM),
    )


def village():
    paints = ("#ff9dbb", "#ffd96a", "#7fd8d0", "#ffab7a", "#b9a4f5", CREAM)
    places = (
        (272, -92),
        (296, -74),
        (250, -74),
        (274, -58),
        (20, -56),
        (304, -44),
        (74, -62),
        (46, -42),
        (248, -40),
        (16, -26),
        (280, -24),
        (110, -40),
        (206, -44),
        (160, -30),
        (76, -22),
        (306, -10),
        (40, -6),
    )
    return join(
        peak(170, 140, 150, "#a9b0e8", snow=False),
        hills("#8fc98a", 62, 104, 70, 60, 112),
        church(46, -84),
        hills("#a9d67f", 34, 52, 30, 50),
        [far_house(x, y, paints[i % 6]) for i, (x, y) in enumerate(places)],
    )


def lake():
    boat = flat("M-9 0H9L6 4H-6z", CHILI), flat("M0-1V-16L8-1z", WHITE)
    return join(
        peak(250, 156, 110, "#8aa5dc"),
        peak(64, 122, 100, "#9fb6e6"),
        hills("#6dba94", 62, 76, 58, 72),
        [far_pine(x, -54, "#3f9a7c", 0.8 + x % 3 * 0.2) for x in (12, 28, 44, 62, 110, 214, 258, 277, 292, 308)],
        rect(0, -52, 320, 52, "#62c3ea", 0),
        rect(0, -52, 320, 7, "#4fb0d4", 0),
        line("M10-34h22M44-22h30M14-12h16M250-36h18M282-20h26M256-10h20M130-30h40", "#c9f2ff", 2),
        at(292, -36, boat),
    )


def flat_city():
    far = (
        (0, 26, 84),
        (28, 30, 150),
        (62, 26, 112),
        (96, 34, 134),
        (140, 30, 100),
        (184, 30, 124),
        (222, 28, 104),
        (256, 28, 166),
        (288, 32, 92),
    )
    near = (
        (2, 30, 62),
        (36, 30, 96),
        (72, 36, 58),
        (118, 36, 76),
        (168, 36, 64),
        (216, 30, 56),
        (250, 30, 80),
        (284, 36, 112),
    )
    return join(
        line("M270-166v-22M43-150v-12", "#b3c0ee", 2),
        [tower_block(*block, "#b3c0ee", lit=False) for block in far],
        [tower_block(*block, ("#8f9ce0", "#a08fdc", "#7fb0dc")[i % 3]) for i, block in enumerate(near)],
        hills("#7cc48a", 14, 20, 10, 22, 12, 20),
    )


def curved_city():
    arches = "".join(arch_d(x, 0, 20, 34) for x in range(16, 320, 32))
    column = (
        rect(-2.5, -150, 5, 150, "#f6e3cf", 0),
        rect(-5, -152, 10, 4, "#f6e3cf", 0),
        flat("M0-172l3 6 8-5-5 10-4 2 1 7h-6l1-7-4-2-5-10 8 5z", GOLD),
    )
    return join(
        hills("#c3b4ec", 62, 110, 80, 120),
        flat("M22 0V-120Q26-160 62-176V0z", "#a99ce6"),
        flat("".join(box_d(30, y, 26, 3) for y in range(-126, -40, 10)), WINDOW),
        flat(arch_d(250, 0, 34, 128) + arch_d(110, 0, 40, 112) + arch_d(196, 0, 30, 140), "#b0a4ea"),
        flat("".join(oval_d(x, y, 3) for x in (243, 257) for y in range(-106, -50, 12)), WINDOW),
        at(290, 0, column),
        [
            (
                circle(x, -58, r, color, 0),
                rect(x - r, -58, 2 * r, 58, "#f6d3c0", 0),
                line(f"M{x} {-58 - r}v-7", color, 2),
            )
            for x, r, color in ((18, 14, "#7fd8d0"), (78, 18, "#ffc46a"), (224, 15, "#ff9dbb"))
        ],
        hills("#8fcf9a", 26, 30, 24, 30),
        pierced(box_d(0, -44, 320, 44) + arches, "#eab0a8"),
        rect(0, -47, 320, 4, "#f6d3c0", 0),
    )


def desert():
    def mesa(x, half, height, color):
        outline = f"M{x - half - 34} 0L{x - half - 4} {-height * 0.5}l4 {-height * 0.5}h{2 * half}l4 {height * 0.5}L{x + half + 34} 0z"
        strata = line(f"M0 {-height + 14}H320M0 {-height * 0.62}H320", tint(color, 0.22), 5)
        return painted(
            outline,
            color,
            strata,
            path(f"M{x + half - 9} {-height}l2 {height * 0.5}L{x + half + 6} 0h60V{-height}z", WINE, 0, 0.15),
            edge=0,
        )

    return join(
        mesa(170, 40, 104, "#eeb39a"),
        mesa(54, 22, 138, "#e58f6a"),
        mesa(246, 6, 150, "#e58f6a"),
        mesa(278, 12, 112, "#dd7f5e"),
        hills("#f3c583", 52, 40, 58, 38),
        [at(x, y, line("M0 0V-18M0-6h-5v-7M0-9h5v-6", "#8fae6a", 3)) for x, y in ((22, -42), (296, -42), (268, -34))],
        hills("#f9d99a", 24, 32, 18, 34),
    )


def seaside():
    return join(
        flat("M4-70Q30-124 56-112 70-128 118-70z", "#7cc4b0"),
        flat("M216-70q24-26 44-14 20-8 40 14z", "#9ad2c4"),
        [
            (
                rect(x, -70 - h, 12, h, WHITE, 0),
                flat("".join(box_d(x + 2, y, 8, 2) for y in range(-67 - h, -73, 5)), WINDOW),
            )
            for x, h in ((26, 22), (42, 30))
        ],
        rect(0, -70, 320, 70, "#35bfdc", 0),
        hills("#62dcd9", 40, 44, 38, 44, 38),
        line(
            "M8-56q5-4 10 0t10 0M270-54q5-4 10 0t10 0M40-34q5-4 10 0t10 0M286-30q5-4 10 0t10 0M140-52q5-4 10 0t10 0",
            "#d9fbff",
            1.6,
        ),
        at(296, -68, flat("M-10 0H10L7 4H-7z", ROSA), flat("M1-1V-22L11-1zM-1-1V-16L-9-1z", WHITE)),
        hills(WHITE, 16, 20, 14, 21, 14, 20),
        hills("#fbe3a8", 12, 15, 10, 16, 10, 15),
    )


# In the order of LandscapeType.
VIEWS = (countryside, village, lake, flat_city, curved_city, desert, seaside)


# Floors


def ground(back, street, *details):
    """A verge for the restaurant to stand on, and the street where the crowd walks."""
    return join(
        rect(0, 0, 320, 60, back, 0),
        rect(0, 14, 320, 46, street, 0),
        rect(0, 14, 320, 2.5, shade(street, 0.14), 0),
        details,
        line("M0 0H320", PLUM, BOLD),
    )


def pebbles(color):
    rng = random.Random(3)
    return [
        ellipse(x + rng.uniform(-6, 6), rng.uniform(22, 56), rng.uniform(2, 5), 1.6, shade(color, 0.16), 0)
        for x in range(12, 312, 14)
    ]


def paving(color, w=32):
    joints = "M0 30H320M0 45H320" + "".join(f"M{x} 16v14M{x + w / 2} 30v15M{x} 45v15" for x in range(0, 320, w))
    return line(joints, shade(color, 0.14))


def cobbles(color):
    return path(
        "".join(
            box_d(x + row % 2 * 10 - 9, 19 + row * 10, 17, 7.5, 3.7) for row in range(4) for x in range(0, 330, 20)
        ),
        tint(color, 0.28),
        0,
    )


def tufts(color, *xs):
    return [at(x, 8, path("M-6 0-8-9-3-4 0-13 3-4 8-9 6 0z", color, THIN)) for x in xs]


def bush(x, r, color=CACTUS, bloom=None):
    blooms = (
        [
            at(x + dx * r, -r * 0.45 + dy * r, flower(bloom, CREAM, 4, 1))
            for dx, dy in ((-0.5, 0), (0.1, -0.45), (0.5, 0.1))
        ]
        if bloom
        else None
    )
    return solid(scallop_d(x, -r * 0.45, r, 9, 0.75), color, depth=3), blooms


def pine(x, scale):
    return at(
        x,
        5,
        rect(-3, -10, 6, 10, BROWN, THIN),
        solid("M0-52 10-36H6L15-22H9L19-8H-19L-9-22H-15L-6-36H-10z", LEAF, depth=(4, 0)),
        scale=scale,
    )


def saguaro(x, scale):
    body = "M-6 0v-18h-7q-6 0-6-7v-12a4 4 0 0 1 8 0v10h5v-24a6 6 0 0 1 12 0v16h4v-9a4 4 0 0 1 8 0v11q0 7-7 7H6V0z"
    return at(x, 7, solid(body, "#3fa85a", depth=(3, 0)), circle(0, -57, 3.5, PINK, THIN), scale=scale)


def palm(x, flip):
    frond = solid("M0 0C5-10 18-9 23 3L17 0 15 3 11-1 8 1z", CACTUS, edge=THIN, depth=(0, 1.5))
    return at(
        x,
        7,
        tube("M0-2q0-22 5-36", WOOD, 4.5, 1.5),
        at(5, -38, mirrored([at(0, 0, frond, turn=a) for a in (24, -22)]), dots([(-2.5, 3), (3, 3)], 2.8, BROWN, 1)),
        flip=flip,
    )


def maize_plant(x, scale):
    blade = path("M0 0q8-12 15-4Q7-5 0 4z", CACTUS, THIN)
    return at(
        x,
        7,
        tube("M0 0V-42", CACTUS, 1.8, 1.1),
        at(0, -12, blade),
        at(0, -20, blade, flip=True),
        at(0, -34, blade, flip=True),
        at(4, -29, ellipse(0, 0, 3, 7, MAIZE, THIN), turn=22),
        line("M0-43l-3-5M0-43l3-5M0-43v-7", AMBER),
        scale=scale,
    )


def meadow():
    blooms = [
        at(x, y, flower(color, MAIZE, 3.6, 1))
        for x, y, color in ((46, 7, WHITE), (120, 9, PINK), (214, 8, WHITE), (272, 8, PINK))
    ]
    return (
        ground("#86cf5a", "#ecc98f", pebbles("#ecc98f")),
        maize_plant(17, 1),
        maize_plant(36, 0.8),
        maize_plant(302, 0.95),
        tufts(CACTUS, 60, 96, 236, 284),
        blooms,
    )


def pinewood():
    return (
        ground("#62b56a", "#d9b48a", pebbles("#d9b48a")),
        pine(40, 0.7),
        pine(21, 1),
        pine(280, 0.75),
        pine(299, 1),
        tufts(LEAF, 70, 250),
    )


def pier():
    deck = "#dba76a"
    rope = "M0-18" + "q20 14 40 0" * 8
    posts = [
        solid(
            box_d(x - 4, -28, 8, 32, 3), WOOD, line(f"M{x - 4}-20h8M{x - 4}-17h8", CREAM, 1.6), edge=THIN, depth=(2, 0)
        )
        for x in range(20, 320, 40)
    ]
    planks = line("".join(f"M{x} 0l{(x - 160) * 0.12} 60" for x in range(0, 321, 16)), shade(deck, 0.25))
    return (
        ground(shade(deck, 0.1), deck, planks),
        at(20, 0, tube(rope, CREAM, 1.8, 1), at(-40, 0, tube("M0-18q20 14 40 0", CREAM, 1.8, 1))),
        posts,
    )


def garden():
    return (
        bush(44, 15, LEAF),
        bush(276, 16, LEAF),
        ground("#86cf5a", "#dcc3a8", cobbles("#dcc3a8")),
        at(0, 4, bush(22, 19, CACTUS, ROSA), bush(298, 19, CACTUS, ORANGE)),
    )


def promenade():
    stone = "#f3e6d8"
    balusters = [path(f"M{x - 2}-20h4q-1 4 2 9t-2 11h-4q-5-6-2-11t2-9z", stone, THIN) for x in range(8, 320, 16)]
    lamp = (
        tube("M0 4V-34", SLATE, 2, 1),
        path("M-5-43H5L3.5-33h-7z", "#fff3a8", THIN),
        path("M-6.5-43 0-48 6.5-43z", SLATE, THIN),
    )
    return (
        balusters,
        rect(-4, -25, 328, 6, stone, THIN),
        ground("#c9c0cf", "#e3d8d8", paving("#e3d8d8")),
        at(24, 0, lamp),
        at(296, 0, lamp),
    )


def scrub():
    rock = solid("M-10 0-7-8 2-11 9-6 11 0z", "#c98f72", edge=THIN, depth=(3, 0))
    return (
        ground("#eebf78", "#f6d9a0", pebbles("#f6d9a0")),
        saguaro(22, 0.88),
        saguaro(298, 0.7),
        at(48, 9, rock),
        at(274, 10, rock, scale=0.7),
    )


def beach():
    shells = [star(x, y, 4, color, 1) for x, y, color in ((52, 50, ORANGE), (250, 54, PINK))]
    ripples = line(
        "M20 28q8-4 16 0t16 0M110 50q8-4 16 0t16 0M200 30q8-4 16 0t16 0M274 42q8-4 16 0t16 0", "#ecc988", 1.6
    )
    return ground("#f6d99a", "#fde9b8", ripples), palm(22, False), palm(298, True), shells


def thicket():
    frond = solid(
        "M0 0C-12-12-9-32 0-44 9-32 12-12 0 0z",
        "#46b35c",
        line("M0 0V-38M0-12l-6-6M0-12l6-6M0-24l-5-5M0-24l5-5", LEAF),
        edge=THIN,
        depth=(2, 0),
    )
    fern = [at(0, 0, frond, turn=a, scale=0.8 if a else 1) for a in (-34, 34, 0)]
    return (
        [bush(x, 24 + x % 3 * 4, "#2b7d4a") for x in range(0, 321, 40)],
        ground("#4fa85a", "#bf9a72", pebbles("#bf9a72")),
        at(26, 8, fern),
        at(294, 8, fern),
        at(40, 2, flower(ROSA)),
        at(281, 3, flower(ORANGE)),
    )


def waterside():
    deck = "#dba76a"
    reeds = [
        (line(f"M{x} 8V{-h}", LEAF, 2), rect(x - 2.2, -h - 4, 4.4, 11, BROWN, THIN, 2.2))
        for x, h in ((14, 26), (23, 36), (31, 20), (296, 32), (306, 22))
    ]
    planks = line("".join(f"M{x} 20v40" for x in range(0, 321, 20)), shade(deck, 0.25))
    surface = path("M-20-6" + "q10 6 20 0 10-6 20 0" * 9 + "V30H-20z", "#4fb6e8", THIN)
    return (
        surface,
        shine("M40 6h20M120 9h16M250 5h24", 1.6),
        reeds,
        rect(-4, 18, 328, 46, deck),
        planks,
        rect(-4, 16, 328, 5, WOOD, THIN),
    )


# In the order of LandscapeFloorType.
FLOORS = (meadow, pinewood, pier, garden, promenade, scrub, beach, thicket, waterside)

for kind, view in enumerate(VIEWS):
    for number, phase in enumerate(PHASES):
        # On a tall screen only the topmost rows stretch, so that the sun stays round.
        sprite(f"sky-{kind}-{number}", (0, 0, 320, 320), sky(kind, phase), slices=(0, 1, 0, 317))
        sprite(f"city-{kind}-{number}", (0, -200, 320, 200), recolor(view(), phase.grade))
for number, floor in enumerate(FLOORS):
    sprite(f"floor-{number}", (0, -50, 320, 110), floor())
print_sheet()

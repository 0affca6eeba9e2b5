"""The last restaurants: the big city, and two that are beyond it."""

from lib.building import *
from lib.morsels import wing


@place(crown=(0, -198))
def casa_talavera(look):
    stone = look.trim("#f3d9b1")
    lattice = line("".join(f"M{x} 0l170-170M{x} -170l170 170" for x in range(-270, 110, 18)), BLUE, 2.5), dots(
        [(x, y) for x in range(-99, 100, 18) for y in range(-162, 0, 18)], 2.4, MAIZE
    )

    def balcony(x):
        return (
            window(x, -108, 20, 36, stone, True),
            tube(f"M{x - 16}-106v-13h32v13" + "".join(f"M{x + dx} -119v13" for dx in (-8, 0, 8)), SLATE, 1, 0.6),
            ledge(x, -107, 40, stone, 5),
        )

    return join(
        mirrored(dome(78, -162, 18, look.trim(MAIZE), zigzag(-166, BLUE, 5)), circle(78, -187, 3, stone, THIN)),
        solid("M-50-158q20-2 22-16C-18-204 18-204 28-174q2 14 22 16z", stone),
        plaque(0, -176, 17, BLUE),
        wall(0, -158, 196, WHITE, lattice),
        mirrored(wall(94, -158, 12, stone)),
        ledge(0, -163, 212, stone, 8),
        ledge(0, -101, 206, stone, 6),
        [balcony(x) for x in (-58, 0, 58)],
        wall(0, -22, 200, CLAY),
        look.hatch(80, "#f3d9b1", CLAY, clay_pot(), round_top=14),
        door(68, 26, 64, WINE),
        door(-68, 26, 64, WINE),
        mirrored(lantern(68, -80)),
    )


@place(crown=(0, -190))
def la_arena(look):
    gold = look.trim(WHITE)
    eye = join(
        solid(
            "M6-112C4-140 30-150 58-166 52-156 54-152 60-150 54-144 56-138 60-134 50-104 20-102 6-112z", gold, depth=2
        ),
        path("M15-117C18-134 32-138 46-138 44-118 30-112 15-117z", GLASS),
        circle(29, -124, 5, PLUM, 0),
    )
    return join(
        look.when_open(mirrored(beam(90, -88, 130, 0))),
        wall(0, -84, 220, VIOLET, [window(x, -52, 12, 22, None, True, False) for x in (-98, -80, 80, 98)]),
        ledge(0, -90, 228, look.trim(MAIZE), 8),
        solid(
            "M-52-1C-66-40-74-80-72-120-68-214 68-214 72-120 74-80 66-40 52-1z",
            "#2f6fe0",
            shine("M-54-152q8-18 24-26", 4, 0.5),
            depth=(9, 0),
        ),
        solid("M0-188 12-166 7-150 0-122-7-150-12-166z", CHILI, depth=1.5),
        mirrored(eye),
        solid(box_d(-52, -98, 104, 80, 30), gold, depth=2.5),
        look.hatch(76, counter=CHILI, round_top=20),
        at(
            0,
            -12,
            rect(-54, -7, 108, 14, PLUM, r=3),
            solid(oval_d(0, 0, 20, 10), GOLD, depth=2),
            at(0, -1, taco(), scale=0.55),
        ),
        mirrored(
            [tube(f"M58 {y}H108", color, 2, 1.1) for y, color in ((-32, CACTUS), (-22, WHITE), (-12, CHILI))],
            solid(box_d(104, -42, 10, 41, 4), look.trim(CHILI), depth=(2, 0)),
        ),
    )


@place(crown=(0, -203))
def cine_salsa(look):
    wall_color, trim = "#ffd9a0", look.trim(TEAL)
    reel = (
        circle(0, 0, 19, look.trim(STEEL))
        + dots([polar(11, a) for a in range(0, 360, 72)], 4.4, PLUM)
        + circle(0, 0, 2.5, PLUM, 0)
    )

    def poster(x, color, picture):
        return (
            rect(x - 15, -78, 30, 44, trim, r=2),
            rect(x - 11.5, -74.5, 23, 37, color, THIN),
            at(x, -60, picture, scale=0.62),
            line(f"M{x - 6} -46h12M{x - 4} -42h8", CREAM, 1.5),
        )

    return join(
        mirrored(at(74, -150, reel)),
        wall(0, -136, 196, wall_color, rect(-100, -20, 200, 20, WINE, THIN)),
        ledge(0, -140, 204, trim),
        wall(0, -164, 108, ROSA, bottom=-110),
        wall(0, -184, 68, "#ff8fae", bottom=-110),
        mirrored(window(44, -126, 7, 30, None, bars=False), window(26, -126, 6, 48, None, bars=False)),
        solid(arch_d(0, -116, 34, 90), look.trim(PURPLE), depth=0),
        [at(0, y, chili(color), scale=0.72) for y, color in ((-187, CACTUS), (-164, WHITE), (-141, CHILI))],
        poster(-72, NIGHT, heart()),
        poster(72, CHILI, sombrero()),
        look.hatch(84, counter=WINE),
        look.when_open(
            mirrored(solid("M42-88H20Q26-66 42-60z", CHILI, line("M30-88q4 14 12 22", WINE), edge=THIN, depth=0))
        ),
        solid("M-100-120H100L92-86H-92z", look.trim(CHILI), depth=(0, 2)),
        rect(-82, -112, 164, 18, CREAM, THIN, 3),
        [at(x, -104, taco(), scale=0.55) for x in (-24, 0, 24)],
        [star(x, -102.5, 6.5) for x in (-68, -49, 49, 68)],
        bulbs([(x, y) for y in (-116, -90) for x in spread(-88, 88, 17)], 2),
    )


@place(crown=(0, -205))
def el_guitarron(look):
    body = "M0-150C58-150 58-118 52-104 104-92 100-1 44-1H-44C-100-1-104-92-52-104-58-118-58-150 0-150z"
    trumpet = (
        tube("M0 0V-56M0-12h8v-24H0", GOLD, 4, 1.5)
        + solid("M-3-52Q-4-70-15-78H15Q4-70 3-52z", GOLD, depth=2)
        + ellipse(0, -78, 15, 4, AMBER)
    )
    note = path("M0 0V-16q8 2 8 10-2-4-5-4V1a5 4 0 1 1-3-4z", look.trim(ROSA), THIN)
    return join(
        mirrored(at(76, -62, trumpet, turn=16)),
        solid(body, "#f09a3e", line(body, look.trim(CREAM), 11), shine("M-74-58q2-18 12-28", 3.5, 0.5), depth=(12, 2)),
        mirrored(tube("M14-200h7M14-190h7", look.trim(CREAM), 3.5, THIN)),
        solid(
            box_d(-10, -186, 20, 82, 2),
            COCOA,
            line("".join(f"M-10 {y}h20" for y in range(-176, -104, 10)), SAND),
            depth=0,
        ),
        solid("M-11-182-15-206Q0-200 15-206L11-182z", look.trim(BROWN), depth=2),
        line("M-5-196V-104M0-196V-104M5-196V-104", CREAM, 0.8),
        mirrored(porthole(30, -124, 7, look.trim(TEAL))),
        path(oval_d(0, -60, 52, 44), look.trim(TEAL)),
        bulbs(
            [(47 * math.sin(math.radians(a)), -60 - 39 * math.cos(math.radians(a))) for a in spread(-110, 110, 13)], 2.2
        ),
        look.opening(oval_d(0, -60, 42, 34)),
        look.wares(76, bottles(), stack_of_tortillas()),
        solid(box_d(-46, -34, 92, 20, 6), COCOA, line("M-25-22H25", CREAM, 4, ".1 10"), depth=2),
        look.counter(104, BROWN),
        mirrored(at(68, -44, flower(ROSA, CREAM, 8))),
        look.when_open(at(-66, -168, note, turn=-12), at(-96, -186, note, scale=0.8), at(70, -176, note, turn=12)),
    )


@place(crown=(0, -202))
def la_calaca(look):
    skull = "M-56-1Q-64-30-62-66C-110-92-96-186 0-186S110-92 62-66Q64-30 56-1z"
    candle = join(
        at(0, -8, flame(ORANGE, BULB, 2), scale=0.45), solid(box_d(-5, 0, 10, 26, 2), CREAM, depth=(2, 0), edge=THIN)
    )
    tooth = [
        rect(x, y, 13, 12, look.trim(WHITE) if x == 7 else WHITE, THIN, 4) for x in range(-45, 45, 13) for y in (-30,)
    ]
    blooms = (
        (-66, -160, 14, ORANGE),
        (66, -160, 14, ORANGE),
        (-46, -178, 16, VIOLET),
        (46, -178, 16, VIOLET),
        (-22, -187, 15, MAIZE),
        (22, -187, 15, MAIZE),
        (0, -188, 17, ROSA),
    )
    return join(
        mirrored(at(80, -44, candle, scale=1.5), at(101, -32, candle, scale=1.1)),
        solid(skull, WHITE, depth=(9, 0)),
        mirrored(at(78, -150, leaf(), turn=110, scale=1.3)),
        [
            at(
                x,
                y,
                flower(look.trim(color) if color == VIOLET else color, CREAM, r, BOLD),
                circle(0, 0, r * 0.18, AMBER, 0),
            )
            for x, y, r, color in blooms
        ],
        mirrored(
            path(scallop_d(38, -128, 24, 11), look.trim(TURQUOISE)),
            circle(38, -128, 18, PURPLE),
            at(38, -128, flower(BULB, ORANGE, 10)),
            line("M56-88q14-2 14-12 0-6-6-4M52-70q6-2 6-8", ROSA, 2.5),
        ),
        at(0, -108, heart(PURPLE), scale=(0.7, -0.8)),
        at(0, -158, dots([polar(7, a) for a in range(0, 360, 60)], 2.2, ORANGE), circle(0, 0, 3, TEAL, 0)),
        tooth,
        look.hatch(88, counter=ROSA, round_top=8),
        [rect(x, -94, 13, 12, WHITE, THIN, 4) for x in spread(-45.5, 32.5, 7)],
        mirrored(garland((60, -6), (114, -6), 0)),
        line("M-26-9q13 6 26-2 13 8 26 2", TEAL, 2.5),
    )


@place(crown=(0, -204))
def la_feria(look):
    hub, radius, steel = (0, -122), 80, look.trim(WHITE)
    angles = range(0, 360, 36)

    def gondola(color):
        return (
            line("M0 0-8 12M0 0 8 12")
            + solid("M-13 11H13C13 28-13 28-13 11z", color, edge=THIN, depth=2)
            + path("M-11 5C-9-5 9-5 11 5z", CREAM, THIN)
        )

    return join(
        at(
            *hub,
            tube("".join("M0 0L{:.1f} {:.1f}".format(*polar(radius, a + 18)) for a in angles), steel, 1.6, 1),
            tube(oval_d(0, 0, 46), TURQUOISE, 3, THIN),
            tube(oval_d(0, 0, radius), look.trim(ROSA), 5),
        ),
        bulbs([polar(r, a + turn, *hub) for a in angles for r, turn in ((radius, 0), (46, 18))], 3),
        tube("M-78-5 0-122 78-5", look.trim(VIOLET), 7),
        [at(*polar(radius + 4, a + 18, *hub), gondola(FESTIVE[i % 6])) for i, a in enumerate(angles)],
        wall(0, -92, 112, CREAM, stripes(CHILI, 10, -115)),
        look.hatch(80, MAIZE, left=juice_jar(PINK)),
        awning(128, (BLUE, look.trim(CREAM)), height=16),
        plaque(*hub, 21, look.trim(CHILI)),
        look.when_open(
            [
                (line(f"M100-4 {x} {y}", PLUM, 0.8), solid(oval_d(x, y - 8, 8, 10), color, edge=THIN, depth=2))
                for x, y, color in ((90, -38, CACTUS), (108, -42, MAIZE), (99, -54, ROSA))
            ]
        ),
    )


@place(crown=(0, -203))
def torre_picante(look):
    def panes(xs, top, bottom, w=9):
        return path("".join(box_d(x - w / 2, y, w, 10, 1) for x in xs for y in range(top, bottom, 15)), GLASS, 1)

    tower = "M-44-96C-48-130-44-150-38-168H38C44-150 48-130 44-96z"
    return join(
        wall(-82, -138, 52, VIOLET, panes((-96, -82, -68), -128, -20)),
        ledge(-82, -143, 58, look.trim(CREAM), 6),
        tube("M-90-143v-20", STEEL, 1.6, 1),
        bulbs([(-90, -165)], 3),
        wall(82, -118, 52, TEAL, panes((68, 82, 96), -108, -20)),
        dome(82, -118, 22, look.trim(TURQUOISE)),
        solid(tower, "#5a8fe8", panes((-28, -14, 0, 14, 28), -156, -110, 10), depth=(8, 0)),
        ledge(0, -172, 84, look.trim(CREAM), 8),
        big(2, -190, chili(), 2.5, 58),
        wall(0, -98, 124, "#f3e6d8", rect(-64, -18, 128, 18, SLATE, THIN)),
        solid("M-70-92V-104Q0-122 70-104v12z", look.trim(CHILI), depth=(0, 3)),
        look.hatch(80, STEEL, STEEL, right=trompo()),
        bulbs([(x, -101) for x in spread(-60, 60, 11)]),
        mirrored(
            tube("M56-14v-14", BROWN, 2, 1),
            solid(scallop_d(56, -32, 8, 7), CACTUS, edge=THIN, depth=2),
            rect(50, -14, 12, 13, look.trim(CREAM), THIN, 2),
        ),
    )


@place(crown=(0, -206))
def palacio_del_maiz(look):
    marble, trim = "#fff1e0", look.trim(PINK)

    def cob(x, y, r, h):
        d = f"M{-r} 0C{-r * 1.15} {-h * 0.6} {-r * 0.5} {-h} 0 {-h}S{r * 1.15} {-h * 0.6} {r} 0z"
        rows = "".join(f"M{-r * 1.2} {-k}q{r * 1.2} 5 {r * 2.4} 0" for k in range(8, h, 8)) + "".join(
            f"M{r * t} 0Q{r * t * 1.15} {-h * 0.7} {r * t * 0.2} {-h}" for t in (-0.66, -0.22, 0.22, 0.66)
        )
        husk = solid(
            f"M{r * 0.1} 0Q{r * 0.5} {-h * 0.4} {r * 1.4} {-h * 0.55} {r * 1.05} {-h * 0.3} {r * 1.1} 0z",
            CACTUS,
            depth=2,
        )
        return at(x, y, solid(d, MAIZE, line(rows, AMBER), depth=(r * 0.2, 0)), mirrored(husk))

    return join(
        cob(0, -138, 32, 70),
        mirrored(cob(88, -124, 18, 48), flag(88, -172, ROSA, 14)),
        wall(0, -106, 180, marble),
        wall(0, -138, 76, marble, [window(x, -120, 8, 13, None, True, False) for x in (-26, -13, 13, 26)], bottom=-100),
        ledge(0, -142, 86, trim, 6),
        [
            (
                wall(x, -122, 44, marble),
                window(x, -78, 16, 30, trim, True),
                window(x, -26, 16, 32, trim, True),
                ledge(x, -126, 52, trim),
                ledge(x, -70, 48, trim, 5),
            )
            for x in (-88, 88)
        ],
        look.hatch(76, counter=WINE, round_top=18),
        mirrored([(wall(x, -92, 8, WHITE, bottom=-10), ledge(x, -95, 12, trim, 5)) for x in (48, 60)]),
        solid("M-70-96 0-128 70-96z", trim, path("M-48-100 0-122 48-100z", TEAL, THIN), depth=0),
        at(0, -109, taco(), scale=0.62),
        ledge(0, -14, 136, marble),
        ledge(0, -8, 156, marble),
        path("M-18-14H18l4 13h-44z", CHILI, THIN),
    )


def serpent_head(look):
    """Faces right, with its neck at the origin."""
    return join(
        [
            at(0, -8, leaf(color), turn=a, scale=1.5)
            for a, color in ((-100, ROSA), (-68, MAIZE), (-36, ROSA), (-4, MAIZE))
        ],
        path("M4-4H26L22 8H4z", WINE),
        path("M14-5l3 7 3-7zM21-5l2.5 6 2-6z", WHITE, 1),
        solid("M-8 10C-16-22 10-22 14-15H26q6 6 0 11H8v8H24q3 6-3 7z", look.trim(TURQUOISE), depth=2),
        circle(5, -11, 4, BULB, THIN),
        circle(6, -11, 1.6, PLUM, 0),
    )


@place(crown=(0, -203))
def la_gran_piramide(look):
    stone = "#eab873"

    def tier(top, half, color):
        fret = line("".join(f"M{x} {top + 24}v-10h10v6h-5" for x in range(-110, 110, 17)), shade(stone, 0.4), 1.8)
        return solid(f"M{-half - 8} {top + 31}l8-31H{half}l8 31z", stone, fret, depth=(8, 0)), ledge(
            0, top, 2 * half + 6, look.trim(color), 7
        )

    brazier = join(
        look.when_open(at(0, -18, flame(ORANGE, BULB), scale=0.75)),
        solid("M-9-10H9L5 0H-5z", look.trim(SLATE), edge=THIN, depth=1.5),
    )
    return join(
        [at(0, -176, leaf(FESTIVE[i % 3]), turn=a, scale=(1.6, 2.2)) for i, a in enumerate(spread(-72, 72, 7))],
        wall(0, -184, 56, CHILI, bottom=-150),
        window(0, -156, 20, 21, look.trim(MAIZE), bars=False),
        at(0, -167, taco(), scale=0.58),
        ledge(0, -190, 68, look.trim(TURQUOISE), 9),
        [tier(-156 + 31 * i, 42 + 16 * i, (TEAL, CHILI)[i % 2]) for i in range(5)],
        solid("M-16-156H16L26-92H-26z", CREAM, boards(SAND, 7, False), depth=0),
        mirrored(
            at(68, -125, brazier),
            tube("M20-152Q34-126 32-108T56-80 62-44 76-16", look.trim(CACTUS), 9),
            line("M20-152Q34-126 32-108T56-80 62-44 76-16", LIME, 3, ".1 9"),
        ),
        look.hatch(76, TEAL, STONE, clay_pot()),
        mirrored(at(80, -15, serpent_head(look), scale=1.15)),
    )


@place(crown=(0, -196))
def el_taco_celestial(look):
    def bank(x, y, r, color=WHITE):
        return solid(scallop_d(x, y, r, 9, 0.5), color, depth=(1, 5))

    fillings = [(a, (CHILI, BROWN, WHITE)[i % 3]) for i, a in enumerate(spread(-66, 66, 10))]
    return join(
        look.when_open(
            glow(0, -110, 110, "#fff3a8", 0.9), at(0, -110, path(star_d(0, 0, 109, 76, 18), "#fff8c9", 0, 0.55))
        ),
        mirrored(big(62, -104, wing(look.trim(WHITE)), 3.3, -28)),
        tube(oval_d(0, -190, 38, 9), BULB, 5),
        path("M-86-26C-96-200 96-200 86-26z", AMBER),
        [solid(scallop_d(*polar(80, a, 0, -74), 15, 7), CACTUS, depth=2.5) for a in spread(-84, 84, 9)],
        [solid(oval_d(*polar(73, a, 0, -74), 10), color, depth=2.5) for a, color in fillings],
        solid(
            "M-94-22C-96-182 96-182 94-22z",
            look.trim(MASA),
            dots([(-72, -48), (74, -54), (-34, -124), (40, -122), (62, -40)], 3, AMBER),
            shine("M-72-84q8-26 30-40", 5),
            depth=(9, 0),
        ),
        mirrored(at(62, -76, path(star_d(0, 0, 13, 7), GLASS, THIN))),
        at(0, -114, sun(BULB, ROSA), scale=1.15),
        look.hatch(78, WHITE, WHITE, right=trompo(), round_top=18),
        bank(-84, -24, 29, "#e9ddff"),
        bank(84, -24, 29, "#e9ddff"),
        bank(-48, -17, 26),
        bank(48, -17, 26),
        bank(0, -17, 26),
        look.when_open([sparkle(x, y, 7, WHITE) for x, y in ((-62, -194), (66, -200), (-106, -66), (108, -72))]),
    )


CAPITAL = [
    casa_talavera,
    la_arena,
    cine_salsa,
    el_guitarron,
    la_calaca,
    la_feria,
    torre_picante,
    palacio_del_maiz,
    la_gran_piramide,
    el_taco_celestial,
]

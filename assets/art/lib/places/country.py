"""The first restaurants: the countryside, the village and the lake."""

from lib.building import *
from lib.morsels import fish


def parasol(look, colors):
    canopy = "M-66-112C-58-156 58-156 66-112" + "a11 8 0 0 1-22 0" * 6 + "z"
    gores = [
        path(f"M0-146Q{a * 0.8}-140 {a}-112v12H{a + 22}v-12Q{(a + 22) * 0.8}-140 0-146z", colors[i % len(colors)], THIN)
        for i, a in enumerate(range(-66, 66, 22))
    ]
    return painted(canopy, colors[0], gores), circle(0, -148, 4, look.trim(CREAM))


@place(crown=(-19, -149), size=184)
def la_bici(look):
    paint = TURQUOISE
    return join(
        tube("M34-38 6-120", look.trim(STEEL), 3),
        at(0, 0, parasol(look, (CHILI, CREAM)), turn=-7),
        wheel(76, 23, SLATE, rim=3),
        tube("M76-24 62-52 50-22zM38-22H50M60-46 36-44M40-30V-60l9-4", look.trim(paint), 3, 1.5),
        path("M54-58q10-3 19 0 0 6-8 6-7-1-11-6z", BROWN, THIN),
        circle(50, -22, 5, STEEL, THIN),
        look.when_open(
            at(-40, -53, taco(), scale=0.7, turn=-15),
            at(-27, -54, taco(), scale=0.7, turn=12),
            at(27, -38, juice_jar(CACTUS)),
        ),
        solid("M-50-52H-18L-21-38H-47z", SAND, line("M-50-47H-18M-50-42H-18", WOOD, 1.5, "3 3"), edge=THIN, depth=2),
        solid(box_d(-52, -34, 92, 22, 4), paint, zigzag(-16, CREAM, 5, 2)),
        at(-6, 0, look.counter(100, CREAM)),
        at(16, -22, circle(0, 0, 9, CREAM, THIN), at(0, -0.5, taco(), scale=0.48)),
        wheel(-28, 17, SLATE, rim=3),
        lantern(-66, -86, look.trim(SLATE)),
    )


@place(crown=(0, -150), size=184)
def la_bici_original(look):
    """The cart as the very first customers knew it: a wooden barrow under a rainbow parasol."""
    return join(
        tube("M-46-38V-116M46-38V-116", look.trim(WOOD), 3),
        parasol(look, FESTIVE),
        string_lights((-46, -104), (46, -104), 5),
        tube("M44-28 88-46M42-20V-3", WOOD, 4),
        look.wares(88, clay_pot(), stack_of_tortillas()),
        solid(box_d(-52, -34, 104, 22, 3), ORANGE, boards(ORANGE)),
        look.counter(112),
        at(20, -21, heart(CREAM), scale=0.5),
        wheel(-24, 19, look.trim(SAND)),
        crate(-76, CACTUS),
    )


@place(crown=(0, -161), size=200)
def el_comalito(look):
    roof = "M-84-98-72-122 76-128 86-104z"
    return join(
        tube("M-18-122v-14M18-122v-14", BROWN, 3),
        at(
            0,
            -146,
            solid(box_d(-36, -14, 72, 28, 6), look.trim(MAIZE)),
            taco(),
            mirrored(at(25, 0, chili(), scale=0.55)),
            turn=-3,
        ),
        tube("M-60-4V-104M60-4V-106", look.trim(WOOD), 5),
        look.opening(box_d(-56, -102, 112, 68), "#b0653f"),
        look.wares(104, clay_pot(), juice_jar(ORANGE)),
        look.when_open(line("M-46-100v32"), [at(-46, y, chili(), scale=0.45, flip=y % 2) for y in (-87, -78, -69)]),
        solid(
            roof,
            TURQUOISE,
            line("".join(f"M{x} -128l{x * 0.12} 32" for x in range(-70, 80, 10)), TEAL, 2),
            path("M22-130h24l5 32H24z", look.trim(CLAY), THIN),
            depth=(0, 3),
        ),
        string_lights((-58, -99), (58, -102), 5),
        wall(0, -32, 116, WOOD, boards(WOOD)),
        painted("M-60-32H60v12" + "a6 5 0 0 1-12 0" * 10 + "z", WHITE, stripes(ROSA, 12), edge=THIN),
        look.counter(130, SAND),
        look.when_open(smoke(84, -38, 0.7)),
        solid(
            box_d(72, -28, 26, 27, 3),
            SLATE,
            path(arch_d(85, -5, 14, 16), PLUM, 0),
            look.when_open(at(85, -11, flame(edge=0), scale=0.45)),
        ),
        rect(67, -33, 36, 5, "#4a3a52", r=2.5),
        crate(-80),
    )


@place(crown=(0, -147), size=220)
def la_carreta(look):
    cover = "M-72-40C-92-84-88-132-76-146q19 9 38 0 19 7 38-1 19 8 38 1 19 9 38 0C88-132 92-84 72-40z"
    return join(
        tube("M70-28 112-8", WOOD, 4),
        solid(
            cover,
            CREAM,
            line("M-38-146Q-46-100-42-40M38-146Q46-100 42-40M0-146v60", SAND, 2.5),
            rect(-100, -130, 200, 9, look.trim(ROSA), 0),
            zigzag(-111, TURQUOISE, 5),
            depth=(7, 0),
        ),
        at(-62, -84, rect(-9, -8, 18, 16, ORANGE, THIN, 2), line("M-11-3h4M-11 3h4M7-3h4M7 3h4"), turn=-10),
        solid(box_d(-80, -44, 160, 28, 3), "#3f8fe0", boards("#3f8fe0", 9, False)),
        look.hatch(76, left=clay_pot()),
        solid(box_d(-44, -97, 88, 12, 6), SAND, line("M-26-98v14M26-98v14", CHILI, 3), depth=(0, 3)),
        garland((-28, -22), (28, -22), 0, (ROSA, MAIZE)),
        wheel(-60, 27, look.trim(CHILI), rim=5),
        wheel(62, 22, look.trim(CHILI), rim=5),
        line("M86-116h14", PLUM, 2),
        lantern(99, -102, look.trim(SLATE)),
    )


@place(crown=(0, -172))
def el_granero(look):
    white = look.trim(CREAM)
    hay = solid(box_d(-16, -18, 32, 18, 4), MAIZE, line("M-7-18V0M7-18V0", AMBER, 2), depth=2)
    return join(
        wall(86, -148, 46, STEEL, boards(STEEL, 16, False)),
        dome(86, -148, 25, look.trim(TURQUOISE)),
        window(90, -112, 12, 18, None, True, False),
        solid("M-76-1V-102L-54-146 0-166 54-146 76-102V-1z", CHILI, boards(CHILI), depth=(8, 0)),
        tube("M-82-96-56-148 0-168 56-148 82-96", white, 6),
        plaque(0, -130, 23, look.trim(CACTUS)),
        mirrored(
            window(42, -110, 14, 16, white),
            rect(47, -86, 23, 85, shade(CHILI, 0.15)),
            tube("M49-84H68V-4H49zM49-84 68-44 49-4", white, 2.4, 1),
        ),
        look.hatch(78, CREAM),
        awning(96, (CACTUS, CREAM), height=12),
        at(-98, -1, hay),
        at(-96, -19, hay, scale=0.85),
        at(
            -96,
            -42,
            solid("M-11-7-5-2 3-3V-9a4.5 4.5 0 0 1 9 0C12 10-12 14-11-7z", WHITE, edge=THIN, depth=1.5),
            dots([(6, -15), (9.5, -15)], 2, CHILI, 1),
            path("M12-10l4 1.5-4 2z", MAIZE, 1),
            circle(8.5, -9.5, 1, PLUM, 0),
        ),
    )


@place(crown=(0, -183), size=214)
def la_trompita(look):
    pink = "#f2558f"
    gable = "M-92-132h14q4-22 28-22h14C-30-190 30-190 36-154h14q24 0 28 22h14"
    return join(
        solid(gable + "V-1H-92z", pink, brick_patches(shade(pink, 0.15), (-84, -118), (52, -122)), depth=(10, 0)),
        tube("M-97-132h5" + gable[8:] + "h5", look.trim(CREAM), 5),
        plaque(0, -143, 26, look.trim(TEAL)),
        tile_band(-92, -23, 184, 22),
        look.hatch(88, right=trompo()),
        awning(106, (MAIZE, CREAM)),
        door(72, 30, 68),
        lantern(72, -86),
        window(-70, -48, 18, 34, look.trim(CREAM), True),
        garland((-84, -45), (-56, -45), 0, (MAIZE, ORANGE)),
        rect(-84, -43, 28, 7, CLAY, THIN, 2),
        agave(-103, scale=0.8),
    )


@place(crown=(0, -193))
def el_kiosco(look):
    iron = look.trim(CREAM)
    arches = "M-84-114H84V-92q-22-22-44 0Q0-118-40-92-62-114-84-92z"
    railing = "".join(f"M{x} -48v24" for x in range(46, 84, 8))
    return join(
        look.opening(box_d(-40, -110, 80, 76), "#a85a4a"),
        mirrored(
            tube(railing + "M40-48H84", TEAL, 1.6, 1), tube("M40-24V-110M84-24V-110", iron, 4.5), lantern(62, -84, TEAL)
        ),
        pierced(arches + "".join(oval_d(x, -106, 2.6) for x in (-78, -47, -33, 33, 47, 78)), iron, THIN),
        wall(0, -176, 26, CREAM, bottom=-156),
        window(0, -162, 10, 12, None, True, False),
        dome(0, -175, 17, look.trim(CHILI)),
        solid(
            "M-100-118Q-44-128-20-160H20Q44-128 100-118z",
            CHILI,
            line("M-7-160Q-14-130-36-118M7-160Q14-130 36-118M-15-160Q-34-128-70-118M15-160Q34-128 70-118", WINE, 2),
            depth=(6, 0),
        ),
        ledge(0, -120, 204, look.trim(TEAL), 8),
        bulbs([(x, -116) for x in spread(-92, 92, 15)], 2.2),
        plaque(0, -131, 18, look.trim(TEAL)),
        wall(0, -24, 184, "#e9b7a0", mirrored([path(arch_d(x, -4, 12, 15), BROWN, THIN) for x in (56, 76)])),
        ledge(0, -28, 194, CREAM, 6),
        tile_band(-40, -31, 80, 30, TEAL),
        look.wares(80, juice_jar(), juice_jar(MAIZE)),
        look.counter(92, CREAM),
    )


@place(crown=(-12, -172))
def la_troca_loca(look):
    body = "M-102-18V-104q0-12 12-12H56q12 0 18 12L88-66q20 2 20 20v28z"
    flames = "M110-52H66q-12 0-16 6h12q-8 4-8 8h10q-6 6-14 6 10 6 60 6z"
    return join(
        tube("M-34-116v-10M10-116v-10", STEEL, 3),
        big(-12, -148, taco(), 2.4, -5),
        at(
            44,
            -126,
            tube("M0 10V0", STEEL, 2, THIN),
            solid("M-8-3 10-10V10L-8 3z", look.trim(CREAM), edge=THIN, depth=1.5),
            look.when_open(line("M15-6q4 6 0 12M20-10q7 10 0 20", WHITE, 2)),
        ),
        solid(
            body,
            "#8fd24a",
            rect(-104, -56, 214, 40, VIOLET, 0),
            rect(-104, -60, 214, 5, look.trim(CREAM), 0),
            path(flames, ORANGE, THIN),
            depth=(0, 4),
        ),
        path("M54-102h8q4 0 6 5l11 30H54z", GLASS),
        line("M60-74l8-14", WHITE, 2),
        look.hatch(80, STEEL, STEEL, right=trompo()),
        awning(100, (ROSA, CREAM), height=15),
        rect(-94, -102, 36, 36, "#3d4a52", r=3),
        at(-84, -92, taco(), scale=0.4),
        at(-84, -77, chili(), scale=0.45),
        line("M-75-94h12M-75-89h7M-75-79h12M-75-74h9", CREAM, 1.5),
        ellipse(106, -48, 4, 6, BULB, THIN),
        rect(92, -24, 22, 8, look.trim(STEEL), r=4),
        rect(-110, -24, 18, 8, look.trim(STEEL), r=4),
        tyre(-66, 18, look.trim(CREAM)),
        tyre(68, 18, look.trim(CREAM)),
    )


@place(crown=(0, -182), size=210)
def la_olla(look):
    belly = "M-52-140C-112-112-104-20-56-1H56C104-20 112-112 52-140z"
    glaze = path("M-100-150H100v28" + "q-5 14-12 2-8 16-16 0-6 8-12-2" * 5 + "z", CACTUS, THIN)
    daisy = join([at(0, 0, leaf(CACTUS), turn=a, scale=1.2) for a in (-30, 150)], flower(CREAM, MAIZE, 10))
    return join(
        mirrored(tube("M62-130C112-146 118-92 88-82", look.trim(CLAY), 9)),
        tube("M22-156 54-200", SAND, 7),
        look.when_open(smoke(-46, -166)),
        solid(
            belly,
            "#dd7440",
            glaze,
            line("M-90-24Q0-8 90-24", CREAM, 5, ".1 11"),
            zigzag(-4, MAIZE),
            shine("M-80-84q2-16 12-26", 4, 0.5),
            depth=(11, 2),
        ),
        solid("M-54-156C-48-182 48-182 54-156z", MAIZE, depth=(6, 0)),
        circle(0, -179, 6, look.trim(CHILI)),
        solid(
            "M-66-158H66Q66-146 54-138H-54Q-66-146-66-158z", look.trim(CACTUS), line("M-52-148H52", CREAM, 4, ".1 10")
        ),
        mirrored(at(68, -50, daisy), porthole(66, -84, 8, look.trim(CREAM))),
        look.hatch(80, CREAM, left=clay_pot(), right=clay_pot(), round_top=16),
        at(0, -104, taco(), scale=0.85),
    )


@place(crown=(0, -184))
def la_trajinera(look):
    crest = "M-66-92V-128q0-16 20-18C-36-194 36-194 46-146q20 2 20 18V-92Q0-112-66-92z"
    rim = [polar(38, a, 0, -138) for a in spread(-84, 84, 11)] + [
        (s * x, y) for s in (-1, 1) for x, y in ((48, -138), (58, -132), (59, -120), (59, -108))
    ]
    hull = "M-116-46-84-32H84l32-14Q106-8 84-6H-84Q-106-8-116-46z"
    return join(
        tube("M98-20 110-150", SAND, 3),
        mirrored(tube("M84-30V-96", MAIZE, 3), lantern(71, -76, CHILI)),
        solid("M-94-92Q-90-114-60-116H60Q90-114 94-92z", CHILI, stripes(MAIZE, 10)),
        look.opening(box_d(-50, -110, 100, 76), "#a8485f"),
        mirrored(solid(box_d(46, -100, 12, 70), look.trim(BLUE), line("M52-94V-34", CREAM, 4, ".1 9"), depth=(2, 0))),
        solid(crest, look.trim(TURQUOISE)),
        [at(x, y, flower(FESTIVE[i % 2 * 3], CREAM, 7.5)) for i, (x, y) in enumerate(rim)],
        plaque(0, -138, 25, ROSA),
        mirrored(at(36, -118, flower(MAIZE, CHILI, 10))),
        look.wares(90, juice_jar(CACTUS), clay_pot()),
        solid(
            hull, MAIZE, path("M-120-20H120V0H-120z", CHILI, THIN), line("M-84-26H84", BLUE, 4, ".1 10"), depth=(0, 3)
        ),
        look.counter(108, CREAM),
        waves(),
    )


@place(crown=(6, -190))
def el_anzuelo(look):
    blue = "#58aede"
    net = "".join(f"M{x} -96l-30 60M{x - 30} -96l30 60" for x in range(-110, -20, 9))
    return join(
        tube("M-80-5V-20M-30-5V-20M30-5V-20M80-5V-20", BROWN, 7),
        tube("M-80-18-30-5M80-18 30-5", WOOD, 3, THIN),
        tube("M48-120v-26h8", SLATE, 6),
        solid(
            "M-70-22V-100L0-146 72-104V-22z",
            blue,
            boards(blue, 10, False),
            clip("M-70-98H-46Q-46-50-70-40z", line(net, CREAM, 1)),
            depth=(8, 0),
        ),
        tube("M-82-94 0-148 84-98", look.trim(CHILI), 8),
        tube("M0-152v-8", STEEL, 3),
        big(4, -173, fish(look.trim(ORANGE)), 2.6, 6),
        porthole(0, -120, 9, look.trim(CREAM)),
        look.hatch(80, CREAM),
        awning(96, (BLUE, WHITE), height=13),
        at(59, -64, tube(oval_d(0, 0, 9), WHITE, 5.5, THIN), line(oval_d(0, 0, 9), CHILI, 5.5, "2 12.1")),
        ledge(0, -25, 200, WOOD, 8),
        tube("M84-26Q90-84 110-106", SAND, 2, THIN),
        line("M110-106v34", PLUM, 1),
        at(110, -61, fish(CACTUS), turn=90, scale=0.9),
        barrel(-84, -25),
    )


@place(crown=(0, -194))
def el_ahuehuete(look):
    bark = "#a8653c"
    trunk = "M-84-1Q-56-14-56-60T-88-146l22-10 30 28 24-40h26l22 40 32-28 20 12Q56-112 56-60T86-1z"
    crowns = (
        (-74, -160, 38, LEAF),
        (76, -158, 37, LEAF),
        (-36, -178, 34, "#46ab4c"),
        (38, -178, 34, "#46ab4c"),
        (0, -182, 30, CACTUS),
    )
    return join(
        solid(
            trunk,
            bark,
            line(
                "M-48-10q6-12 2-24M50-100q-4-10 2-20M-46-96q2-14-8-28M-20-4q2-10 0-20M16-4q-3-10 0-18M44-6q-4-8-2-18",
                shade(bark, 0.35),
                2,
            ),
            depth=(9, 0),
        ),
        [
            solid(
                scallop_d(x, y, r, 10, 0.72),
                color,
                dots([(x - 12, y - 6), (x + 10, y + 4), (x + 2, y - 13)], 2.5, look.trim(LIME)),
                depth=(2, 6),
            )
            for x, y, r, color in crowns
        ],
        wall(0, -150, 46, MAIZE, boards(MAIZE, 8), bottom=-116),
        tube("M-30-146 0-166 30-146", look.trim(CHILI), 6),
        path("M-20-149 0-162 20-149z", MAIZE, 0),
        window(0, -126, 16, 20, CREAM, True),
        ledge(0, -119, 66, look.trim(SAND), 6),
        look.hatch(76, SAND, left=juice_jar(MAIZE), round_top=18),
        at(0, -102, taco(), scale=0.8),
        line("M82-134V-44M104-136V-44", PLUM, 1.5),
        ledge(93, -46, 32, look.trim(ROSA), 6),
        line("M-92-134v14M-72-132v30"),
        lantern(-92, -110, ROSA),
        lantern(-72, -90, TEAL),
        at(
            -92,
            -1,
            rect(-3, -10, 6, 10, CREAM, THIN),
            solid("M-11-9C-11-24 11-24 11-9z", CHILI, dots([(-4, -14), (4, -16)], 2, WHITE), edge=THIN, depth=1.5),
        ),
    )


@place(crown=(0, -184))
def el_molino(look):
    lattice = "".join(f"M3 {y}h17" for y in range(-66, -20, 10)) + "M11-76V-20"
    sail = painted(box_d(2, -76, 19, 56, 2), CREAM, rect(2, -76, 19, 10, ROSA, 0), line(lattice, WOOD)) + tube(
        "M0 0V-78", look.trim(WOOD), 3.5, 1.5
    )
    sack = solid("M-6-22-8-27H8L6-22C16-12 13 0 0 0S-16-12-6-22z", SAND, ellipse(0, -10, 3.5, 6, MAIZE, 1), depth=2.5)
    return join(
        wall(72, -58, 56, "#f6d6a8"),
        solid("M44-84H92L108-56H44z", CLAY, shingles(CLAY, -82, -54, 10)),
        door(80, 22, 42, BLUE),
        solid(
            "M-64-1-38-146H38L64-1z",
            WHITE,
            brick_patches("#e6d8cf", (-50, -24), (18, -112), (-40, -118)),
            rect(-70, -18, 140, 18, BLUE, 0),
            depth=(9, 0),
        ),
        solid(
            "M-46-144Q-30-176 0-184 30-176 46-144z",
            look.trim(BLUE),
            shingles(look.trim(BLUE), -178, -140, 10),
            depth=(6, 0),
        ),
        window(0, -102, 13, 18, look.trim(BLUE), True),
        look.hatch(72, BLUE, left=stack_of_tortillas(), round_top=12),
        at(0, -150, at(0, 0, around(4, sail, start=45), scale=0.9)),
        plaque(0, -150, 16, look.trim(CHILI)),
        at(-80, -1, sack),
        at(-100, -1, sack, scale=0.8, turn=-8),
    )


COUNTRY = [
    la_bici,
    el_comalito,
    la_carreta,
    el_granero,
    la_trompita,
    el_kiosco,
    la_troca_loca,
    la_olla,
    la_trajinera,
    el_anzuelo,
    el_ahuehuete,
    el_molino,
]

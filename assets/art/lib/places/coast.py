"""The middle restaurants: the desert and the seaside."""

from lib.building import *


@place(crown=(0, -184))
def la_cantina(look):
    plank = "#e2a050"
    front = "M-88-1V-146h26v-14h30q32-36 64 0h30v14h26V-1z"
    balusters = "".join(f"M{x} -116v16" for x in range(-90, 91, 12))
    return join(
        solid(front, plank, boards(plank, 10, False), depth=(9, 0)),
        tube("M-93-146h31v-14h30q32-36 64 0h30v14h31", look.trim(WINE), 5),
        mirrored(tube("M18-146q20 2 24-8", CREAM, 4, THIN), window(62, -112, 20, 24, look.trim(TEAL))),
        plaque(0, -146, 22, look.trim(WINE)),
        look.hatch(84, WINE, right=bottles()),
        rect(58, -68, 28, 67, COCOA),
        [
            solid(d, TEAL, line("M58-42H86M58-36H86M58-30H86", shade(TEAL, 0.4), 1), edge=THIN, depth=1.5)
            for d in ("M58-56q8 0 13 8v24H58z", "M86-56q-8 0-13 8v24h13z")
        ],
        at(
            -70,
            -62,
            rect(-11, -14, 22, 28, CREAM, THIN),
            at(0, -2, chili(), scale=0.55),
            at(2, -9, sombrero(BROWN), scale=0.45),
            line("M-6 9H6"),
            turn=-5,
        ),
        tube(balusters + "M-96-116H96", look.trim(CREAM), 2.2, 1.1),
        mirrored(tube("M98-4V-96M98-78 82-94", BROWN, 4)),
        ledge(0, -101, 212, look.trim(WINE), 9),
        lantern(72, -78),
        barrel(-72),
        ledge(0, -7, 212, WOOD, 6),
    )


@place(crown=(0, -199))
def don_espinas(look):
    green = "#46b35c"
    spines = "".join(
        f"M{x} {y}l-3-4M{x} {y}l3-4"
        for x, y in (
            (-40, -150),
            (40, -146),
            (-44, -108),
            (44, -104),
            (-88, -126),
            (88, -146),
            (-40, -12),
            (38, -14),
            (0, -12),
        )
    )
    arms = "M-50-62H-72Q-104-62-104-94V-134a16 16 0 0 1 32 0v32q0 8 8 8h14zM50-82H72Q104-82 104-114V-154a16 16 0 0 0-32 0v32q0 8-8 8H50z"
    return join(
        solid(arms, green, line("M-88-140v44q0 18 20 18M88-160v44q0 18-20 18", LEAF, 2), depth=(5, 3)),
        solid(
            arch_d(0, -1, 112, 186),
            green,
            line("M-32 0V-130q0-36 20-54M32 0V-130q0-36-20-54M0 0V-186", LEAF, 2),
            depth=(10, 0),
        ),
        line(spines, CREAM, 1.5),
        at(-88, -152, flower(look.trim(ROSA), MAIZE, 12)),
        at(88, -172, flower(look.trim(ROSA), MAIZE, 12)),
        porthole(-88, -106, 6, look.trim(MAIZE)),
        porthole(88, -126, 6, look.trim(MAIZE)),
        mirrored(
            circle(20, -142, 12, look.trim(CREAM)),
            circle(20, -142, 9, GLASS, THIN),
            circle(18, -141, 4.5, PLUM, 0),
            circle(16.5, -143, 1.5, WHITE, 0),
        ),
        look.hatch(76, SAND, round_top=12),
        mirrored(solid("M0-118C14-132 28-108 44-120 46-96 12-94 0-108z", COCOA, depth=2)),
        ellipse(0, -122, 8, 6, tint(green, 0.2)),
        big(0, -183, sombrero(look.trim(ORANGE), CREAM), 2.1, -6),
        agave(-78, pot=ROSA),
        agave(80, scale=0.8, pot=BLUE),
    )


@place(crown=(0, -134))
def el_expreso(look):
    brass = look.trim(STEEL)
    return join(
        look.when_open(at(88, -152, smoke(0, 0, 1.5), flip=True)),
        solid("M78-88V-110L66-138H110L98-110V-88z", SLATE, depth=(5, 0)),
        ledge(88, -147, 50, look.trim(CHILI), 10),
        dome(58, -90, 9, MAIZE),
        solid(
            box_d(40, -92, 70, 56, 14),
            TEAL,
            line("M64-94v60M94-94v60", brass, 4),
            shine("M52-83h46", 3, 0.4),
            depth=(0, 8),
        ),
        path("M108-76h5q4 12 0 24h-5z", BULB),
        at(79, -62, taco(), scale=0.8),
        wall(-82, -76, 56, MAIZE, boards(MAIZE, 9), bottom=-26),
        look.when_open(
            [
                at(x, y, chili(color), turn=turn, scale=0.8)
                for x, y, color, turn in ((-98, -84, CHILI, 20), (-82, -88, CACTUS, 70), (-66, -85, CHILI, 40))
            ]
        ),
        ledge(-82, -79, 62, look.trim(CHILI)),
        wall(0, -116, 104, CHILI, bottom=-26),
        solid("M-62-112Q0-146 62-112v6H-62z", look.trim(SLATE), depth=(0, 3)),
        [window(x, -96, 16, 7, None, bars=False) for x in (-30, -10, 10, 30)],
        look.hatch(78, MAIZE),
        rect(-112, -30, 216, 9, SLATE, r=3),
        solid("M96-32h8L118-4H96z", look.trim(CHILI), line("M102-30l4 26M100-30l12 26"), depth=0),
        [wheel(x, r, look.trim(CHILI), 4) for x, r in ((-96, 12), (-68, 12), (-24, 15), (14, 15), (54, 12), (80, 12))],
        tube("M-24-11H14L40-20", brass, 3, THIN),
    )


@place(crown=(0, -199))
def el_sombreron(look):
    brim = "M-114-142Q0-96 114-142 112-96 0-94T-114-142z"
    _, pompoms = sagging((-108, -116), (108, -116), 25, 13)
    return join(
        solid(
            box_d(-82, -112, 164, 111, 8),
            TURQUOISE,
            rect(-84, -24, 168, 24, WHITE, THIN),
            path("".join(box_d(x, -24 + (i % 2) * 12, 12, 12) for i, x in enumerate(range(-84, 84, 12))), CHILI, 0),
            depth=(8, 0),
        ),
        mirrored(window(63, -42, 20, 38, look.trim(CREAM), True)),
        look.hatch(78, CREAM, STEEL),
        path("M-114-142Q0-172 114-142 0-90-114-142z", shade(look.trim(MAIZE), 0.35)),
        solid(
            "M-48-126C-36-224 36-224 48-126Q0-112-48-126z",
            look.trim(MAIZE),
            path("M-50-152Q0-138 50-152v20Q0-118-50-132z", ROSA, THIN),
            line("M-40-140Q0-128 40-140", CREAM, 4, ".1 9"),
            shine("M-24-166q3-14 11-22", 3),
            depth=(9, 0),
        ),
        at(0, -166, taco()),
        [circle(x, y + 1, 4, FESTIVE[i % 6], THIN) for i, (x, y) in enumerate(pompoms) if abs(x) > 40],
        solid(brim, look.trim(MAIZE), line("M-108-130Q0-84 108-130", CHILI, 9), depth=(0, 4)),
        bulbs(sagging((-104, -128), (104, -128), 21, 15)[1]),
        agave(-100),
        agave(100),
    )


def palm(x, lean, height):
    frond = solid("M0 0C8-16 30-14 38 4L30 0 28 4 22-2 18 2 13-2z", CACTUS, edge=THIN, depth=(0, 2))
    stem = f"M{x} -5q0 {-height * 0.6} {lean} {-height}"
    return (
        tube(stem, WOOD, 7),
        line(stem, BROWN, 7, "1 11", 0.5),
        at(
            x + lean,
            -height - 4,
            mirrored([at(0, 0, frond, turn=a) for a in (28, -8, -48)]),
            dots([(-4, 4), (4, 5)], 4.5, BROWN, THIN),
        ),
    )


@place(crown=(0, -178))
def la_palapa(look):
    straw = "#f5c65a"

    def thatch(top, bottom, narrow, wide):
        teeth = round(wide / 7)
        fringe = "".join(f"L{n(x)} {bottom - 7 * (i % 2)}" for i, x in enumerate(spread(wide, -wide, 2 * teeth + 1)))
        stalks = "".join(
            f"M{n(narrow * t + (wide - narrow) * t * 0.4)} {top + (bottom - top) * 0.4}L{n(wide * t * 0.88)} {bottom - 9}"
            for t in spread(-0.85, 0.85, teeth)
        )
        return solid(f"M{-narrow} {top}H{narrow}{fringe}z", straw, line(stalks, AMBER), depth=(5, 2))

    def surfboard(color):
        return solid(
            "M-8 0C-15-34-9-62 0-74 9-62 15-34 8 0z",
            color,
            line("M0-74V0", CREAM, 4),
            at(0, -42, flower(MAIZE, CHILI, 7)),
        )

    return join(
        palm(100, -22, 166),
        look.opening(box_d(-60, -104, 120, 70), "#2f8f8f"),
        mirrored(tube("M62-5V-100", look.trim(SAND), 7), line("M59-60h6M59-80h6M59-20h6")),
        look.wares(112, juice_jar(ORANGE), juice_jar(CACTUS)),
        thatch(-126, -90, 56, 96),
        thatch(-152, -116, 26, 68),
        thatch(-178, -144, 3, 38),
        plaque(0, -118, 19, look.trim(TURQUOISE)),
        mirrored(lantern(80, -78, ROSA)),
        wall(0, -32, 124, "#b5cf5a", boards("#b5cf5a", 8)),
        garland((-60, -28), (60, -28), 8, (ROSA, CREAM)),
        look.counter(140),
        at(-84, -2, surfboard(look.trim(ROSA)), turn=6, scale=0.85),
        at(-104, -2, surfboard(TURQUOISE), turn=-4, scale=0.72),
    )


@place(crown=(0, -203))
def el_faro(look):
    bands = path("M-60-150 60-170v20L-60-130zM-60-110 60-130v20L-60-90z", CHILI, 0)
    rock = solid("M-22 0-16-18 0-26 16-16 22 0z", STONE, depth=(5, 0))
    return join(
        look.when_open(mirrored(beam(12, -176, 106, 86))),
        solid("M-40-96-26-160H26L40-96z", WHITE, bands, depth=(7, 0)),
        porthole(0, -134, 7, look.trim(BLUE)),
        rect(-17, -188, 34, 26, GLASS),
        at(0, -177, taco(), scale=0.8),
        solid("M-23-187Q-12-202 0-204 12-202 23-187z", look.trim(CHILI)),
        tube("M-32-162v-9H-20M32-162v-9H20", look.trim(BLUE), 1.6, 1),
        ledge(0, -164, 72, look.trim(BLUE)),
        wall(0, -92, 156, WHITE, rect(-80, -20, 160, 20, BLUE, 0), line("M-80-9" + "q5 6 10 0 5-6 10 0" * 8, WHITE, 2)),
        solid("M-90-90-72-112H72L90-90z", look.trim(BLUE), shingles(look.trim(BLUE), -110, -88, 10)),
        look.hatch(76, CHILI),
        mirrored(porthole(60, -62, 8, look.trim(CHILI))),
        at(-92, -1, rock),
        at(94, -1, rock, scale=0.85, flip=True),
        at(
            -92,
            -35,
            solid("M-11-4 2-3V-8a4 4 0 0 1 8 0C10 8-6 10-11-4z", WHITE, edge=THIN, depth=1.5),
            path("M10-9l5 1.5-5 2z", ORANGE, 1),
            circle(7, -8.5, 1, PLUM, 0),
            line("M0 5v4M4 5v4"),
        ),
        at(92, -10, star(0, 0, 7, ORANGE)),
    )


@place(crown=(0, -203))
def el_galeon(look):
    oak = "#9a5230"

    def sail(x, top, w, h, *details):
        cloth = f"M{x - w * 0.44} {top}h{w * 0.88}q{w * 0.16} {h / 2} {w * 0.06} {h}q{-w / 2} {-h * 0.2} {-w} 0q{w * 0.12} {-h / 2} {w * 0.06} {-h}z"
        return solid(cloth, CREAM, *details, depth=(5, 0)) + tube(f"M{x - w / 2} {top}h{w}", look.trim(WOOD), 3, 1.5)

    hull = "M-112-98H-62V-92H60V-76H104Q100-14 66-6H-80Q-108-30-112-98z"
    return join(
        line("M-74-168-106-100M70-160 116-98M0-200 70-160M0-200-74-168"),
        tube("M0-90V-200M-74-96V-172M70-76V-164M96-76 116-98", BROWN, 4),
        flag(-74, -172, ROSA, 16),
        flag(70, -164, TURQUOISE, 16),
        sail(-74, -160, 50, 44, stripes(CHILI, 8)),
        sail(70, -152, 48, 52, stripes(CHILI, 8)),
        sail(
            0, -186, 88, 78, at(2, -146, tube("M-20-14 20 18M20-14-20 18", STEEL, 4, THIN)), big(2, -150, taco(), 1.5)
        ),
        solid(hull, oak, boards(oak, 10, False), rect(-120, -30, 240, 7, look.trim(TEAL), THIN), depth=(4, 4)),
        tube("M-114-98H-62v5H60v17h46", look.trim(TEAL), 4),
        [window(x, -66, 12, 20, look.trim(MAIZE), True, False) for x in (-92, -70)],
        [porthole(x, -52, 6, look.trim(MAIZE)) for x in (64, 86)],
        porthole(-72, -46, 6, look.trim(MAIZE)),
        look.hatch(78, counter=SAND, left=at(0, 0, barrel(0, 0), scale=0.7)),
        waves("#4fb6e8"),
    )


@place(crown=(14, -194))
def la_caracola(look):
    shell = "#ffb9a8"
    whorls = ((12, -176, 18, 13), (8, -156, 38, 19), (4, -126, 64, 27))
    coral = tube("M0 0V-30M0-10q-12-2-12-16M0-16q10-2 10-20M-12-20l-6-4", ROSA, 4, THIN)

    def whorl(x, y, rx, ry):
        spikes = [
            at(
                x + side * rx * 0.9,
                y - ry * 0.3,
                solid("M-7 4 0-16 7 4z", look.trim(CREAM), depth=1.5),
                turn=side * 58,
                scale=0.5 + rx / 90,
            )
            for side in (-1, 1)
        ]
        ribs = "".join(
            f"M{n(x + rx * t)} {y - ry}q{n(rx * t * 0.4)} {ry} 0 {2 * ry}" for t in spread(-0.7, 0.7, 4 + rx // 16)
        )
        return spikes, at(0, 0, solid(oval_d(x, y, rx, ry), shell, line(ribs, "#f58a80", 2), depth=(4, 5)))

    return join(
        solid("M4-184 15-204 22-182z", look.trim(CREAM), depth=1.5),
        [whorl(*size) for size in whorls],
        solid(
            "M-78-2C-112-50-88-122 0-122 76-122 100-70 92-34q4 20 22 26 0 6-10 6z",
            shell,
            line("M-60-110Q-92-60-66-2M60-110Q86-60 70-2", "#f58a80", 2),
            shine("M-84-62q2-20 14-32", 4),
            depth=(8, 2),
        ),
        solid(
            scallop_d(0, -56, 60, 15, 0.86), look.trim(CREAM), path(oval_d(0, -56, 53, 45), "#ff8fae", THIN), depth=2
        ),
        look.hatch(76, counter=WHITE, left=juice_jar(TURQUOISE), round_top=20),
        porthole(-22, -134, 6, WHITE),
        porthole(26, -136, 6, WHITE),
        porthole(8, -162, 5, WHITE),
        bulbs([(x, -20 - abs(x) * 0.1) for x in spread(-24, 24, 5)], 4),
        at(-94, -3, coral),
        at(
            76,
            -56,
            solid(
                star_d(0, 0, 14, 6.5),
                ORANGE,
                dots([polar(6, a) for a in range(0, 360, 72)], 1.2, CREAM),
                edge=THIN,
                depth=1.5,
            ),
            turn=15,
        ),
    )


COAST = [la_cantina, don_espinas, el_expreso, el_sombreron, la_palapa, el_faro, el_galeon, la_caracola]

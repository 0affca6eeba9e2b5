"""The shapes that a relic gives to a restaurant. They run themselves, so they have no cook."""

from lib.building import *
from lib.morsels import gem


def feast(width=72, round_top=18):
    """A hatch that serves by magic."""
    tacos = [at(x, y, taco(), scale=0.8) for x, y in ((-14, -49), (14, -49), (0, -64))]
    return (
        Look().opening(
            f"M{-width / 2}-36V{HATCH_TOP + round_top}q0 {-round_top} {round_top} {-round_top}H{width / 2 - round_top}q{round_top} 0 {round_top} {round_top}V-36z",
            PURPLE,
        ),
        tacos,
        sparkle(-22, -70, 4),
        sparkle(23, -68, 5),
        Look().counter(width + 16, GOLD),
    )


def eye(x, y, r, iris=PLUM):
    return (
        circle(x, y, r, WHITE)
        + circle(x, y + 1, r * 0.62, iris, 0)
        + circle(x - r * 0.25, y - r * 0.2, r * 0.22, WHITE, 0)
    )


def sun_temple():
    rays = around(8, solid("M-15-70 0-98 15-70z", ORANGE)), around(
        8, solid("M-9-70 0-88 9-70z", CHILI, depth=2), start=22.5
    )
    glyphs = around(16, rect(-6, -67, 12, 12, CREAM, THIN, 2), circle(0, -61, 2.5, TEAL, 0))
    face = mirrored(eye(18, -8, 9), circle(31, 10, 6, ORANGE, 0)), path("M-14 14H14C14 34-14 34-14 14z", WINE)
    return join(
        at(
            0,
            -120,
            rays,
            solid(oval_d(0, 0, 72), TURQUOISE, depth=4),
            glyphs,
            solid(oval_d(0, 0, 49), MAIZE, depth=5),
            at(0, -6, face),
        ),
        [
            (
                solid(f"M{-w - 6} {y + 23}l6-23H{w}l6 23z", "#eab873", zigzag(y + 17, CLAY), depth=(7, 0)),
                ledge(0, y, 2 * w + 6, CHILI, 6),
            )
            for w, y in ((66, -70), (84, -47), (102, -24))
        ],
        at(0, 14, feast(64)),
    )


def rocket():
    hull = "M-44-20C-66-90-44-170 0-216 44-170 66-90 44-20z"
    return join(
        mirrored(solid("M44-96Q96-76 94-4L74-4Q70-34 42-34z", CHILI, depth=4), smoke(92, 0, 0.6)),
        solid("M-30-22H30L38-3H-38z", SLATE),
        solid(
            hull,
            WHITE,
            path("M-50-220H50v52Q0-158-50-168z", CHILI),
            zigzag(-100, TURQUOISE, 6, 4),
            rect(-60, -30, 120, 12, MAIZE),
            shine("M-20-178q4-12 12-20", 3),
            depth=(9, 0),
        ),
        circle(0, -136, 21, MAIZE),
        circle(0, -136, 16, GLASS),
        at(0, -137, taco(), scale=0.85, turn=-15),
        feast(68),
        [star(*place) for place in ((-78, -150, 8), (84, -176, 6), (-60, -196, 5), (92, -122, 5))],
    )


def castle():
    stone = "#e3d5f7"

    def tower(x, top, w, bottom=-1):
        roof = solid(
            f"M{x - w / 2 - 6} {top}L{x} {top - w * 1.05} {x + w / 2 + 6} {top}z",
            TEAL,
            shingles(TEAL, round(top - w), top, 10),
            depth=(5, 0),
        )
        return (
            flag(x, top - w, ROSA, 18),
            wall(x, top, w, stone, bottom=bottom),
            roof,
            window(x, top + 34, 13, 22, GOLD, True),
        )

    battlements = "M-70-1V-122" + "h12v10h9.33v-10" * 6 + "h12V-1z"
    return join(
        tower(0, -152, 44, -100),
        solid(battlements, stone, brick_patches(shade(stone), (-62, -28), (36, -22), (-14, -18)), depth=(8, 0)),
        tower(-88, -124, 42),
        tower(88, -124, 42),
        mirrored(solid("M78-76H98V-34L88-42 78-34z", ROSA, depth=2), at(88, -60, crown(), scale=0.5)),
        [
            at(0, -84, leaf(color), turn=a, scale=1.7)
            for a, color in ((-66, CACTUS), (66, CACTUS), (-33, TURQUOISE), (33, TURQUOISE), (0, CACTUS))
        ],
        feast(),
    )


def pinata_donkey():
    def frills(top, bottom):
        rows = list(enumerate(range(top, bottom, 15)))
        return [
            path(f"M-120 {y - 2}H120v15" + "a5 5 0 0 1-10 0" * 24 + "z", FESTIVE[(y // 15) % 6], THIN)
            for _, y in reversed(rows)
        ]

    body = "M-84-1V-96q0-16 16-16H30V-176l-4-40 20 30h6l8-30 12 36q14 4 14 22l24 6q6 2 6 10v18q0 8-8 8H78V-1H44V-24H-50V-1z"
    return join(
        [
            tube(f"M-82-100q{dx} -8 {dx - 4} {dy}", color, 4, THIN)
            for dx, dy, color in ((-26, 30, ROSA), (-20, 46, MAIZE), (-12, 56, TURQUOISE))
        ],
        painted(body, ROSA, frills(-225, 0), path("M92-160h30v50H92z", CREAM, THIN)),
        eye(68, -158, 9),
        line("M100-128q6 4 12 0"),
        circle(107, -142, 2, PLUM, 0),
        at(0, -112, solid("M-44 0C-40-22 20-22 24 0z", CHILI, line("M-32-5H14", CREAM, 3, ".1 8"))),
        at(-4, 0, feast()),
    )


def jade_frog():
    jade = "#3ec98f"
    foot = solid("M0 0q-4-14 10-14 14-8 20 2 14-2 12 12z", jade)
    return join(
        solid(oval_d(0, -10, 116, 9), LEAF, depth=(0, 3)),
        mirrored(
            solid(oval_d(80, -44, 28, 36), shade(jade, 0.12), dots([(88, -56), (94, -38)], 5, LIME), depth=4),
            at(70, -6, foot),
        ),
        solid(
            "M-66-8C-104-70-96-140-66-156-70-196-16-196-20-164H20C16-196 70-196 66-156 96-140 104-70 66-8z",
            jade,
            ellipse(0, -34, 60, 72, "#d9f7c0", 0),
            depth=(9, 2),
        ),
        mirrored(
            eye(43, -162, 16),
            ellipse(66, -124, 10, 7, PINK, 0),
            circle(8, -142, 2, PLUM, 0),
            at(24, -5, foot, scale=0.8),
        ),
        line("M-52-128Q0-98 52-128", PLUM, 3),
        big(0, -178, clover(LIME), 1.4),
        feast(),
    )


def obsidian_cat():
    fur = "#4b3d6b"
    return join(
        tube("M60-16C122-14 78-84 104-112", fur, 14),
        solid(
            "M-72-1C-88-50-60-100-40-120H40C60-100 88-50 72-1z", fur, shine("M-64-44q2-22 12-38", 3, 0.3), depth=(9, 0)
        ),
        solid(
            "M-62-166-66-216-28-192Q0-198 28-192L66-216 62-166C84-92-84-92-62-166z",
            fur,
            mirrored(path("M56-176 58-202 38-190z", ROSA, 0)),
            depth=(6, 4),
        ),
        mirrored(
            path("M14-152C18-174 44-172 48-158 42-142 22-142 14-152z", LIME),
            ellipse(31, -157, 3.5, 10, PLUM, 0),
            line("M34-132l44-8M34-128l42 4", CREAM, 1.5),
            line("M0-134q6 10 14 2", CREAM, 1.8),
        ),
        path("M-6-142H6L0-134z", PINK, THIN),
        tube("M-44-112Q0-94 44-112", CHILI, 7),
        feast(),
        at(0, -98, gem(TURQUOISE), scale=1.6),
        mirrored(solid("M20-1C16-26 58-26 56-1z", tint(fur, 0.15), line("M32-9v8M44-9v8"))),
    )


def factory():
    def cog(x, y, r, color):
        teeth = [
            polar(r * k, i * 40 + a, x, y) for i in range(9) for k, a in ((0.76, -14), (1, -8), (1, 8), (0.76, 14))
        ]
        return solid(polygon_d(teeth), color, depth=2), circle(x, y, r * 0.3, SLATE, THIN)

    return join(
        [
            (
                smoke(x, top, 0.8),
                wall(
                    x,
                    top,
                    20,
                    WHITE,
                    rect(x - 12, top + 8, 24, 10, CHILI, 0),
                    rect(x - 12, top + 28, 24, 10, CHILI, 0),
                    bottom=-100,
                ),
            )
            for x, top in ((-72, -186), (-40, -170))
        ],
        cog(50, -152, 30, GOLD),
        cog(88, -126, 19, ROSA),
        solid(
            "M-96-1V-118l48-22v22l48-22v22l48-22v22H96V-1z",
            "#9fb2d9",
            line("M-96-108H96M-96-12H96", WHITE, 3, ".1 10"),
            depth=(9, 0),
        ),
        mirrored(window(68, -66, 26, 26, SLATE)),
        feast(round_top=4),
        [at(x, -42, taco(), scale=0.7) for x in (-98, -66, 66, 98)],
        mirrored(tube("M100-22V-3", SLATE, 4)),
        rect(-116, -33, 232, 13, SLATE, r=6.5),
        dots([(x, -26.5) for x in spread(-109, 109, 15)], 3.4, STEEL, 1),
    )


def golden_axolotl():
    gill = solid(
        "M0-7q7-9 13-3 7-7 13 0 9-4 12 3 11 7 0 14-3 7-12 3-6 7-13 0-6 6-13-3z",
        ORANGE,
        line("M3 0h32", MAIZE, 3),
        depth=2,
    )
    return join(
        solid("M50-6Q118 0 112-84 96-40 56-44z", ORANGE, depth=4),
        solid(
            "M-56-1C-72-40-58-90-44-110H44C58-90 72-40 56-1z", GOLD, ellipse(0, -20, 40, 60, "#ffe98f", 0), depth=(8, 0)
        ),
        mirrored([at(62, y, gill, turn=a, scale=1.15) for y, a in ((-168, -42), (-150, -12), (-130, 18))]),
        solid(oval_d(0, -146, 72, 52), MAIZE, shine("M-52-166q8-16 26-21", 4), depth=(4, 7)),
        mirrored(
            ellipse(34, -150, 9, 11, PLUM, 0), circle(31, -154, 3.5, WHITE, 0), ellipse(50, -132, 9, 6, ORANGE, 0, 0.6)
        ),
        path("M-19-134q19 6 38 0-2 22-19 22t-19-22z", WINE),
        path("M-10-117q10-10 20 0-10 6-20 0z", PINK, 0),
        big(0, -203, crown(ROSA), 1),
        feast(),
        mirrored(solid("M58-84Q76-56 50-40q-14 2-10-12 10-6 6-24z", MAIZE)),
    )


SKINS = [sun_temple, rocket, castle, pinata_donkey, jade_frog, obsidian_cat, factory, golden_axolotl]

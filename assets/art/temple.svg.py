"""The ritual's altar, the expedition's map and caravan, and the taco statue at the solar temple."""
import math
import random

from lib import motifs
from lib.cosmos import *
from lib.draw import *

rng = random.Random(5)
SAND_SHADE, PAPER, INK = "#d9914f", "#f8e3b0", "#a8743c"
FRAME = 12  # corner radius of the pictures that stand in a panel


def framed(name, w, h, *body):
    sprite(name, (0, 0, w, h), painted(box_d(1, 1, w - 2, h - 2, FRAME), "none", body))


def sunburst(x, y, color, opacity):
    return at(x, y, around(14, path("M0 0L-36-340h72z", color, 0, opacity=opacity)))


def ritual():
    dusk = ramp((0, SPACE), (0.6, "#5b2a96"), (1, ROSA))
    halo = ramp((0, TURQUOISE, 0.8), (1, TURQUOISE, 0), radial=True)
    framed("altar", 288, 170, rect(0, 0, 288, 170, dusk, 0), sunburst(144, 56, CREAM, 0.06), starfield(rng, 0, 0, 288, 110, 36),
           path("M0 136l40-34 44 36 130 0 38-40 36 34v40H0z", "#35206b", 0), circle(144, 56, 58, halo, 0),
           at(144, 172, pyramid(3, 210, 24, 22, "#9b7bb8", "#765a9e", ROSA, 22)), at(34, 172, brazier()), at(254, 172, brazier()),
           *(at(x, 103, MARIAMBER, scale=0.8) for x in (102, 116, 172, 186)))
    sprite("seed", (-30, -38, 60, 74), big(2.35, SEED))
    for i in range(6):
        sprite(f"fire-{i}", (-20, -50, 40, 52), flame(i / 6))


def mountain(color="#c79a66"):
    return path("M-22 0L-3-32 4-24 9-28 26 0z", color, THIN) + path("M-3-32L4-24 9-28 26 0H6z", PLUM, 0, opacity=0.15) + path("M-9-22l6-10 7 8-5 4-3-4z", CREAM, THIN)


def little_temple():
    return at(0, -52, sun(15)) + pyramid(3, 84, 11, 12, MAIZE, AMBER, CHILI, 9) + at(0, -46, taco(), scale=0.8)


def compass():
    return line(oval_d(0, 0, 15), INK, 1.5) + at(0, 0, path(star_d(0, 0, 14, 4, 4), INK, 0), turn=45) + path(star_d(0, 0, 22, 5, 4), CHILI, THIN)


def maps():
    parchment = "M14 16l50-6 30 6 50-8 60 8 66-5 4 50-6 40 7 50-5 63-60-4-44 7-60-7-40 6-52-5 5-60-7-46 6-40z"
    framed("start-map", 288, 316, rect(0, 0, 288, 316, WOOD, 0), line("".join(f"M0 {y}h288" for y in range(40, 316, 46)), BROWN, 2),
           at(0, 14, at(3, 5, path(parchment, PLUM, 0, opacity=0.3)), path(parchment, PAPER), line("M100 16v198M190 16v200M18 116h250", "#e8cb8c", 2),
              path("M18 118q40-14 70 10t70 16 110 20v14q-60-22-112-20t-74-18-64-8z", "#8fd6e0", 0),
              at(48, 78, mountain()), at(84, 62, mountain(), scale=0.8), at(132, 58, palm(), scale=0.45), at(150, 70, palm(), scale=0.4),
              at(120, 200, CACTUS_PLANT, scale=0.5), at(176, 204, CACTUS_PLANT, scale=0.38), at(238, 192, compass(), scale=0.85),
              line("M62 182q50-4 40-44t50-38 62 0", CHILI, 3.5, dash="2 8"), at(46, 186, SHOP, scale=1.1), at(220, 96, little_temple(), scale=0.9)),
           at(24, 262, LIME_SLICE, scale=1.7), at(262, 268, MARIAMBER, scale=1.8), at(246, 286, MARIAMBER, scale=1.3))

    # The route itself is laid over this picture by the scene, winding between x = 80 and x = 208.
    land = ramp((0, "#ffe08a"), (0.2, "#bfe08a"), (0.42, "#a8d68a"), (0.6, PAPER), (1, "#f6cf94"))
    scenery = []
    for y in range(120, 600, 34):
        for x in (rng.uniform(14, 52), rng.uniform(236, 274)):
            if 305 < y < 375:
                continue
            kind = (at(0, 0, palm(), scale=0.5) if y < 230 else mountain("#9fb083") if y < 320 else mountain() if y < 440
                    else at(0, 0, CACTUS_PLANT, scale=0.5))
            scenery.append(at(x, y, kind, flip=rng.random() < 0.5))
    tufts = "".join(f"M{rng.uniform(60, 228):.0f} {rng.uniform(110, 600):.0f}l2 4 2-5 2 5 2-4" for _ in range(36))
    sprite("map", (0, 0, 288, 640), rect(0, 0, 288, 640, land, 0), line(tufts, INK, 1.2, opacity=0.5),
                 path("M-4 316q70-22 140 2t156-6v28q-80 26-156 4t-140 0z", "#6cc9e0", THIN), line("M20 324q8-5 16 0t16 0M216 334q8-5 16 0t16 0", "#fff", 1.6),
                 rect(128, 310, 32, 46, WOOD, THIN, 3), line("M130 319h28M130 328h28M130 337h28M130 346h28", BROWN, 1.2), *scenery,
                 at(144, 92, little_temple(), scale=1.1), at(104, 612, SHOP), at(184, 612, motifs.shop(BLUE)), at(254, 612, compass(), scale=0.8),
                 at(40, 40, path(CLOUD, "#fff", 0, opacity=0.8)), at(250, 60, path(CLOUD, "#fff", 0, opacity=0.8), scale=0.8))
    sprite("step", (-4, -4, 8, 8), circle(0, 0, 3.2, "#fff", 0))
    sprite("marker", (-20, -46, 40, 48), path("M0 0L-11-13a17 17 0 1 1 22 0z", TEAL), circle(0, -26, 13.5, CREAM, 0), at(0, -26, axolotl_head(), scale=0.24))
    sprite("frame", (0, 0, 48, 48), pierced(box_d(-2, -2, 52, 52) + box_d(1, 1, 46, 46, FRAME), CREAM),
                 rect(1, 1, 46, 46, "none", BOLD, FRAME), slices=(16, 16, 16, 16))
    sprite("signpost", (-26, -28, 52, 52), at(0, 20, little_temple(), scale=0.58))


def donkey(phase, load):
    """Walking to the right on the origin; a phase of None stands still."""
    swing = 0 if phase is None else 9 * math.sin(2 * math.pi * phase)
    bob = 0 if phase is None else -1.5 * abs(math.cos(2 * math.pi * phase))
    def legs(color, reach):
        return "".join(tube(f"M{x} -18L{x + s:.1f} -3", color, 4.5) + circle(x + s, -2, 3, PLUM, 0) for x, s in ((-13, reach), (11, -reach)))
    body = (tube(f"M-20-28q-8 2 {-7 + swing / 4:.1f} 13", "#8b84a3", 2) + ellipse(-1, -25, 21, 11, "#a9a3bf") + tube("M14-28l8-12", "#a9a3bf", 10)
            + at(21, -47, path("M0 0Q-7-10-3-18 4-10 3 0z", "#a9a3bf", THIN), turn=-14 + swing) + at(25, -47, path("M0 0Q-4-10 1-18 7-9 3 0z", "#a9a3bf", THIN), turn=10 + swing)
            + at(27, -41, ellipse(0, 0, 12, 7.5, "#a9a3bf"), ellipse(7, 0.5, 5.5, 6, CREAM, THIN), circle(-2, -2, 1.6, PLUM, 0), circle(9, -1, 0.9, PLUM, 0), turn=22)
            + rect(-13, -37, 22, 17, ROSA, THIN, 3) + line("M-11-30H7", MAIZE, 2.5) + line("M-11-25H7", TURQUOISE, 2.5) + load)
    return legs("#8b84a3", -swing) + legs("#a9a3bf", swing) + at(0, bob, body)


def caravan():
    rider = (tube("M-1-38l3 12", SKIN, 4) + rect(-9, -53, 15, 18, TEAL, THIN, 5) + tube("M2-46l10 5", SKIN, 3.5) + at(-1, -60, axolotl_head(), scale=0.25)
             + at(-1, -69, SOMBRERO, scale=0.55))
    baskets = at(-8, -49, taco(), scale=0.5, turn=-14) + at(4, -50, taco(), scale=0.5, turn=12) + path("M-16-47h28l-4 12h-20z", WOOD, THIN) + line("M-13-41h22", BROWN, 1.2, dash="3 3")
    pot = path("M-8-54h12l-1 4q9 4 3 14h-16q-6-10 3-14z", "#d9673a", THIN) + line("M-10-43h16", CREAM, 1.6, dash="1 4")
    for i, phase in enumerate([0, 1 / 6, 2 / 6, 3 / 6, 4 / 6, 5 / 6, None]):
        def lag(by):
            return None if phase is None else phase + by
        sprite("caravan-rest" if phase is None else f"caravan-{i}", (-105, -86, 215, 90), line("M-46-32q14 12 30 4M28-38q12 14 24 8", BROWN, 1.3),
                     at(-74, 0, donkey(lag(0.6), pot), scale=0.8), at(-4, 0, donkey(lag(0.3), baskets), scale=0.92), at(68, 0, donkey(phase, rider)))
    sky = ramp((0, "#3fb6e8"), (1, "#ffe9b0"))
    sprite("trail-sky", (0, 0, 288, 104), rect(0, 0, 288, 104, sky, 0), circle(40, 26, 20, CREAM, 0, opacity=0.4), circle(40, 26, 13, "#fff3b0", 0))
    sprite("trail-far", (0, 0, 288, 104), path("M-1 72l30-6 10-24h34l8 24 50 4 24-34 26 32 30-2 8-16h26l10 18 34 4v33H-1z", "#e0906a", 0),
                 at(120, 22, path(CLOUD, "#fff", 0, opacity=0.9), scale=0.7), at(240, 28, path(CLOUD, "#fff", 0, opacity=0.9), scale=0.5))
    sprite("trail-near", (0, 0, 288, 104), at(50, 84, CACTUS_PLANT, scale=0.6), at(200, 84, CACTUS_PLANT, scale=0.42, flip=True),
                 path("M-2 82q72-6 146 0t146 0v24H-2z", SAND, 0), *(ellipse(x, rng.uniform(88, 101), rng.uniform(2, 5), 1.5, SAND_SHADE, 0) for x in range(12, 288, 24)))


def statue():
    dawn = ramp((0, ROSA), (0.5, ORANGE), (1, MAIZE))
    golden = recolor(taco(), lambda color: mix(color, GOLD, 0.7))
    face = mirrored(line("M12 6q8 8 16 0", PLUM, 2.5), circle(34, 16, 5, ORANGE, 0, opacity=0.6)) + line("M-8 18q8 8 16 0", PLUM, 2.5)
    crown = "".join(at(0, 10, path("M0-40Q-14-70 0-98 14-70 0-40z", color), circle(0, -76, 4, CREAM, THIN), turn=turn) for turn, color in
                    [(-66, ROSA), (66, ROSA), (-44, TURQUOISE), (44, TURQUOISE), (-22, CACTUS), (22, CACTUS), (0, CHILI)])
    framed("statue", 288, 316, rect(0, 0, 288, 316, dawn, 0), sunburst(144, 112, CREAM, 0.16), circle(144, 112, 104, CREAM, 0, opacity=0.22),
           at(20, 250, palm(), scale=1.2), at(270, 250, palm(), scale=1.1, flip=True), path("M0 240q70-30 144 0t144-6v90H0z", "#3fa85a"),
           at(144, 318, pyramid(4, 330, 28, 35, SAND, SAND_SHADE, TEAL, 34)), rect(98, 150, 92, 28, SAND, BOLD, 3), frets(106, 158, 6, 11.5, CHILI),
           at(144, 110, crown, big(3.6, golden), face), at(52, 248, brazier(SAND, SAND_SHADE)), at(236, 248, brazier(SAND, SAND_SHADE)),
           *(at(x, 176, MARIAMBER) for x in (80, 96, 192, 208)), at(96, 78, sparkle(0, 0, 9)), at(200, 126, sparkle(0, 0, 7)))


for draw in (ritual, maps, caravan, statue):
    draw()
print_sheet()

"""The ritual's altar, the expedition's map and caravan, and the taco statue at the solar temple."""
import random

from cosmos_parts import *

sheet = Sheet()
rng = random.Random(5)
SAND, SAND_SHADE, PAPER, INK = "#f2b679", "#d9914f", "#f8e3b0", "#a8743c"
FRAME = 12  # corner radius of the pictures that stand in a panel


def framed(name, w, h, *body):
    inside = sheet.clipped(f"{name}-frame", rect(1, 1, w - 2, h - 2, "#000", r=FRAME), *body)
    sheet.sprite(name, (0, 0, w, h), inside, rect(1, 1, w - 2, h - 2, "none", "o", FRAME))


def sunburst(x, y, colour, opacity):
    return at(x, y, around(14, path("M0 0L-36-340h72z", colour, opacity=opacity)))


def ritual():
    dusk = sheet.gradient("dusk", (0, NIGHT), (0.6, "#5b2a96"), (1, ROSA))
    halo = sheet.gradient("halo", (0, TURQUOISE, 0.8), (1, TURQUOISE, 0), radial=True)
    framed("altar", 288, 170, rect(0, 0, 288, 170, dusk), sunburst(144, 56, CREAM, 0.06), starfield(rng, 0, 0, 288, 110, 36),
           path("M0 136l40-34 44 36 130 0 38-40 36 34v40H0z", "#35206b"), circle(144, 56, 58, halo),
           at(144, 172, pyramid(3, 210, 24, 22, "#9b7bb8", "#765a9e", ROSA, 22)), at(34, 172, brazier()), at(254, 172, brazier()),
           *(at(x, 103, MARIGOLD, scale=0.8) for x in (102, 116, 172, 186)))
    sheet.sprite("seed", (-30, -38, 60, 74), big(3.1, SEED))
    for i in range(6):
        sheet.sprite(f"fire-{i}", (-20, -50, 40, 52), flame(i / 6))


def mountain(colour="#c79a66"):
    return path("M-22 0L-3-32 4-24 9-28 26 0z", colour, "t") + path("M-3-32L4-24 9-28 26 0H6z", PLUM, opacity=0.15) + path("M-9-22l6-10 7 8-5 4-3-4z", CREAM, "t")


def little_temple():
    return at(0, -52, sun(15)) + pyramid(3, 84, 11, 12, MAIZE, GOLD, CHILI, 9) + at(0, -46, taco(), scale=0.8)


def compass():
    return circle(0, 0, 15, "none").replace("/>", f' stroke="{INK}" stroke-width="1.5"/>') + at(0, 0, star(14, INK, "", 4, 0.3), turn=45) + star(22, CHILI, "t", 4, 0.22)


def maps():
    parchment = "M14 16l50-6 30 6 50-8 60 8 66-5 4 50-6 40 7 50-5 63-60-4-44 7-60-7-40 6-52-5 5-60-7-46 6-40z"
    framed("start-map", 288, 316, rect(0, 0, 288, 316, WOOD), line("".join(f"M0 {y}h288" for y in range(40, 316, 46)), DARK_WOOD, 2),
           at(0, 14, at(3, 5, path(parchment, PLUM, opacity=0.3)), path(parchment, PAPER, "o"), line("M100 16v198M190 16v200M18 116h250", "#e8cb8c", 2),
              path("M18 118q40-14 70 10t70 16 110 20v14q-60-22-112-20t-74-18-64-8z", "#8fd6e0"),
              at(48, 78, mountain()), at(84, 62, mountain(), scale=0.8), at(132, 58, palm(), scale=0.45), at(150, 70, palm(), scale=0.4),
              at(120, 200, CACTUS_PLANT, scale=0.5), at(176, 204, CACTUS_PLANT, scale=0.38), at(238, 192, compass(), scale=0.85),
              line("M62 182q50-4 40-44t50-38 62 0", CHILI, 3.5, dash="2 8"), at(46, 186, SHOP, scale=1.1), at(220, 96, little_temple(), scale=0.9)),
           at(24, 262, LIME, scale=1.7), at(262, 268, MARIGOLD, scale=1.8), at(246, 286, MARIGOLD, scale=1.3))

    # The route itself is laid over this picture by the scene, winding between x = 80 and x = 208.
    land = sheet.gradient("land", (0, "#ffe08a"), (0.2, "#bfe08a"), (0.42, "#a8d68a"), (0.6, PAPER), (1, "#f6cf94"))
    scenery = []
    for y in range(120, 600, 34):
        for x in (rng.uniform(14, 52), rng.uniform(236, 274)):
            if 305 < y < 375:
                continue
            kind = (at(0, 0, palm(), scale=0.5) if y < 230 else mountain("#9fb083") if y < 320 else mountain() if y < 440
                    else at(0, 0, CACTUS_PLANT, scale=0.5))
            scenery.append(at(x, y, kind, flip=rng.random() < 0.5))
    tufts = "".join(f"M{rng.uniform(60, 228):.0f} {rng.uniform(110, 600):.0f}l2 4 2-5 2 5 2-4" for _ in range(36))
    sheet.sprite("map", (0, 0, 288, 640), rect(0, 0, 288, 640, land), line(tufts, INK, 1.2, 0.5),
                 path("M-4 316q70-22 140 2t156-6v28q-80 26-156 4t-140 0z", "#6cc9e0", "t"), line("M20 324q8-5 16 0t16 0M216 334q8-5 16 0t16 0", "#fff", 1.6),
                 rect(128, 310, 32, 46, WOOD, "t", 3), line("M130 319h28M130 328h28M130 337h28M130 346h28", DARK_WOOD, 1.2), *scenery,
                 at(144, 92, little_temple(), scale=1.1), at(104, 612, SHOP), at(184, 612, SHOP.replace(CHILI, BLUE)), at(254, 612, compass(), scale=0.8),
                 at(40, 40, path(CLOUD, "#fff", opacity=0.8)), at(250, 60, path(CLOUD, "#fff", opacity=0.8), scale=0.8))
    sheet.sprite("step", (-4, -4, 8, 8), circle(0, 0, 3.2, "#fff"))
    sheet.sprite("marker", (-20, -46, 40, 48), path("M0 0L-11-13a17 17 0 1 1 22 0z", TEAL, "o"), circle(0, -26, 13.5, CREAM), at(0, -26, axolotl_head(), scale=0.24))
    sheet.sprite("frame", (0, 0, 48, 48), path("M-2-2h52v52H-2zM13 1A12 12 0 0 0 1 13v22a12 12 0 0 0 12 12h22a12 12 0 0 0 12-12V13A12 12 0 0 0 35 1z", CREAM).replace("/>", ' fill-rule="evenodd"/>'),
                 rect(1, 1, 46, 46, "none", "o", FRAME), slices="16 16 16 16")
    sheet.sprite("signpost", (-26, -28, 52, 52), at(0, 20, little_temple(), scale=0.58))


def donkey(phase, load):
    """Walking to the right on the origin; a phase of None stands still."""
    swing = 0 if phase is None else 9 * math.sin(2 * math.pi * phase)
    bob = 0 if phase is None else -1.5 * abs(math.cos(2 * math.pi * phase))
    def legs(colour, reach):
        return "".join(limb(f"M{x} -18L{x + s:.1f} -3", colour, 4.5) + circle(x + s, -2, 3, PLUM) for x, s in ((-13, reach), (11, -reach)))
    body = (limb(f"M-20-28q-8 2 {-7 + swing / 4:.1f} 13", "#8b84a3", 2) + ellipse(-1, -25, 21, 11, "#a9a3bf", "o") + limb("M14-28l8-12", "#a9a3bf", 10)
            + at(21, -47, path("M0 0Q-7-10-3-18 4-10 3 0z", "#a9a3bf", "t"), turn=-14 + swing) + at(25, -47, path("M0 0Q-4-10 1-18 7-9 3 0z", "#a9a3bf", "t"), turn=10 + swing)
            + at(27, -41, ellipse(0, 0, 12, 7.5, "#a9a3bf", "o"), ellipse(7, 0.5, 5.5, 6, CREAM, "t"), circle(-2, -2, 1.6, PLUM), circle(9, -1, 0.9, PLUM), turn=22)
            + rect(-13, -37, 22, 17, ROSA, "t", 3) + line("M-11-30H7", MAIZE, 2.5) + line("M-11-25H7", TURQUOISE, 2.5) + load)
    return legs("#8b84a3", -swing) + legs("#a9a3bf", swing) + at(0, bob, body)


def caravan():
    rider = (limb("M-1-38l3 12", SKIN, 4) + rect(-9, -53, 15, 18, TEAL, "t", 5) + limb("M2-46l10 5", SKIN, 3.5) + at(-1, -60, axolotl_head(), scale=0.25)
             + at(-1, -69, SOMBRERO, scale=0.55))
    baskets = at(-8, -49, taco(), scale=0.5, turn=-14) + at(4, -50, taco(), scale=0.5, turn=12) + path("M-16-47h28l-4 12h-20z", WOOD, "t") + line("M-13-41h22", DARK_WOOD, 1.2, dash="3 3")
    pot = path("M-8-54h12l-1 4q9 4 3 14h-16q-6-10 3-14z", "#d9673a", "t") + line("M-10-43h16", CREAM, 1.6, dash="1 4")
    for i, phase in enumerate([0, 1 / 6, 2 / 6, 3 / 6, 4 / 6, 5 / 6, None]):
        def lag(by):
            return None if phase is None else phase + by
        sheet.sprite("caravan-rest" if phase is None else f"caravan-{i}", (-105, -86, 215, 90), line("M-46-32q14 12 30 4M28-38q12 14 24 8", DARK_WOOD, 1.3),
                     at(-74, 0, donkey(lag(0.6), pot), scale=0.8), at(-4, 0, donkey(lag(0.3), baskets), scale=0.92), at(68, 0, donkey(phase, rider)))
    sky = sheet.gradient("noon", (0, "#3fb6e8"), (1, "#ffe9b0"))
    sheet.sprite("trail-sky", (0, 0, 288, 104), rect(0, 0, 288, 104, sky), circle(40, 26, 20, CREAM, opacity=0.4), circle(40, 26, 13, "#fff3b0"))
    sheet.sprite("trail-far", (0, 0, 288, 104), path("M-1 72l30-6 10-24h34l8 24 50 4 24-34 26 32 30-2 8-16h26l10 18 34 4v33H-1z", "#e0906a"),
                 at(120, 22, path(CLOUD, "#fff", opacity=0.9), scale=0.7), at(240, 28, path(CLOUD, "#fff", opacity=0.9), scale=0.5))
    sheet.sprite("trail-near", (0, 0, 288, 104), at(50, 84, CACTUS_PLANT, scale=0.6), at(200, 84, CACTUS_PLANT, scale=0.42, flip=True),
                 path("M-2 82q72-6 146 0t146 0v24H-2z", SAND), *(ellipse(x, rng.uniform(88, 101), rng.uniform(2, 5), 1.5, SAND_SHADE) for x in range(12, 288, 24)))


def statue():
    dawn = sheet.gradient("dawn", (0, ROSA), (0.5, ORANGE), (1, MAIZE))
    golden = taco("#ffd84f", "#d98a1c", "#f0b53f", ("#ffe58a", "#ffe58a", "#ffe58a"))
    face = mirrored(line("M12 6q8 8 16 0", PLUM, 2.5), circle(34, 16, 5, ORANGE, opacity=0.6)) + line("M-8 18q8 8 16 0", PLUM, 2.5)
    crown = "".join(at(0, 10, path("M0-40Q-14-70 0-98 14-70 0-40z", colour, "o"), circle(0, -76, 4, CREAM, "t"), turn=turn) for turn, colour in
                    [(-66, ROSA), (66, ROSA), (-44, TURQUOISE), (44, TURQUOISE), (-22, CACTUS), (22, CACTUS), (0, CHILI)])
    framed("statue", 288, 316, rect(0, 0, 288, 316, dawn), sunburst(144, 112, CREAM, 0.16), circle(144, 112, 104, CREAM, opacity=0.22),
           at(20, 250, palm(), scale=1.2), at(270, 250, palm(), scale=1.1, flip=True), path("M0 240q70-30 144 0t144-6v90H0z", "#3fa85a", "o"),
           at(144, 318, pyramid(4, 330, 28, 35, SAND, SAND_SHADE, TEAL, 34)), rect(98, 150, 92, 28, SAND, "o", 3), frets(106, 158, 6, 11.5, CHILI),
           at(144, 110, crown, big(3.6, golden), face), at(52, 248, brazier(SAND, SAND_SHADE)), at(236, 248, brazier(SAND, SAND_SHADE)),
           *(at(x, 176, MARIGOLD) for x in (80, 96, 192, 208)), at(96, 78, sparkle(9)), at(200, 126, sparkle(7)))


for draw in (ritual, maps, caravan, statue):
    draw()
sheet.print()

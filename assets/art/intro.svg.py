"""The intro's scenery: the guide's ship, the Zanto Taco on his cloud, and the night in which a tortilla is the moon."""

import random

from lib.draw import *
from lib import motifs

SKIES = {"space": ("#0d0826", "#1c1150", "#3a1f7a"), "heaven": ("#3a1f7a", "#9a46b0", "#ff8f8f", "#6a3a9c"),
         "dusk": ("#6a3a9c", "#2c1f6c", "#7a4fb0"), "night": ("#120b38", "#2c1f6c", "#6a3a9c")}
for name, colors in SKIES.items():
    sprite(name, (0, 0, 32, 320), rect(0, 0, 32, 320, gradient(*colors), 0))

chance = random.Random(4)
sprite("stars", centred(320, 760), glow(-90, -120, 130, ROSA, 0.22), glow(110, 90, 140, TURQUOISE, 0.14),
       [circle(chance.uniform(-158, 158), chance.uniform(-376, 376), chance.uniform(0.5, 1.4), CREAM, 0, chance.uniform(0.35, 0.95)) for _ in range(130)],
       [sparkle(chance.uniform(-150, 150), chance.uniform(-370, 370), chance.uniform(3, 5.5), CREAM) for _ in range(12)])
sprite("shooting-star", centred(90, 16), path("M-36-3L44 0-36 3z", CREAM, 0, 0.5), sparkle(-36, 0, 8))
sprite("planet", centred(90), at(0, 0, motifs.ringed_planet(TURQUOISE, ROSA), scale=2.4))
# Mexico from above, with the land that runs on to its north and south.
MAINLAND = ("M-150-10H96q2 22 12 40-2 8-9 2-7-14-16-14-14 4-28 0Q22 20 16 36q-5 22 12 38 14 8 30 2 6-4 6-16 12-6 24-3-2 14-10 26"
            "q22-2 28 8-2 16 14 34H96Q84 108 62 102 48 92 34 96 8 100-22 82-40 74-36 62-48 46-68 28q-8-4-6 4 10 16 22 34-4 6-10 0"
            "Q-84 48-94 26-116 22-150 34z")
sprite("earth", (-160, -30, 320, 150), circle(0, 300, 322, SKY, 0, 0.18), circle(0, 300, 310, SKY, 0, 0.3),
       painted(oval_d(0, 300, 300), "#3d8fe0", line(MAINLAND, SKY, 9, opacity=0.5),
               painted(MAINLAND, CACTUS, ellipse(-42, 16, 52, 22, SAND, 0),
                       [at(x, y, path("M-7 4 0-7 7 4z", CLAY, THIN)) for x, y in ((-30, 46), (-18, 62), (-2, 48), (6, 80))], edge=THIN),
               [at(x, y, motifs.cloud(WHITE, 0), scale=(2, 1.1)) for x, y in ((-122, 76), (56, 40), (-52, 102), (132, 68))]))

awning = [path(f"M{x}-24h12l2 13a7 6 0 0 1-14 0z", CHILI if i % 2 else CREAM, THIN) for i, x in enumerate(range(-48, 12, 12))]
sprite("ship", centred(200, 140), path("M-66-14l-20-22 34 6zM-66 26l-20 20 36-8z", ROSA), rect(-80, -8, 16, 28, STEEL, r=4),
       line("M-8-36v-8M14-36v-8", PLUM, 3), at(3, -52, motifs.taco(), scale=1.15),
       solid("M-68-22q0-14 14-14H34Q78-30 90 14q2 24-20 24H-54q-14 0-14-14z", CREAM, rect(-70, 14, 170, 26, TURQUOISE, THIN),
             line("M-66 26H90", CREAM, 2, "1 8"), depth=5),
       rect(-44, -18, 52, 28, COCOA, r=3), at(-18, 1, motifs.salsa_bowl(), scale=0.7), awning, rect(-50, 8, 64, 5, WOOD, THIN, 2),
       solid("M30-26Q64-22 76 6H30z", SKY, shine("M38-18q14 2 22 12", 3)), circle(85, 22, 4.5, MAIZE, THIN),
       [solid(oval_d(x, 40, 16, 7), VIOLET) for x in (-36, 50)])
sprite("exhaust", (-56, -16, 58, 32), path("M0-12Q-24-16-54 0-24 16 0 12z", ORANGE), path("M0-6Q-14-8-32 0-14 8 0 6z", MAIZE, 0))


def cloud_bank(color):
    return path("M-100 22a20 20 0 0 1 14-36 26 26 0 0 1 46-12 34 34 0 0 1 64-4 26 26 0 0 1 46 12 22 22 0 0 1 30 40"
                "a30 22 0 0 1-48 8 40 26 0 0 1-58 4 36 24 0 0 1-54-2 28 20 0 0 1-40-10z", color, 0)


sprite("cloud", centred(230, 120), at(0, 6, cloud_bank("#d98ac4")), cloud_bank("#ffe3ef"))

feathers = [at(0, -8, path("M-9-56Q-15-92 0-112 15-92 9-56z", FESTIVE[i % 6]), line("M0-62v-36", CREAM, 1.6), turn=turn)
            for i, turn in enumerate(spread(-72, 72, 9))]
steps = [solid(box_d(-half, y, 2 * half, 17, 3), "#d8b0e8", line("M-100 %d" % (y + 11) + "h7v-5h7v5" * 15, PURPLE, 1.4))
         for half, y in ((82, 82), (66, 66), (50, 50))]
arms = mirrored(tube("M56 20q26 0 30-26", GOLD, 9), circle(86, -10, 8.5, GOLD))
greens = [solid(scallop_d(*polar(58, a, 0, 14), 14, 6), CACTUS, edge=THIN, depth=2) for a in spread(-76, 76, 7)]
tomatoes = [circle(*polar(59, a, 0, 14), 7, CHILI, THIN) for a in (-62, -14, 38)]
for name, eyes in (("statue-0", mirrored(line("M14 2q9 8 18 0", width=3))),
                   ("statue-1", mirrored(circle(23, 1, 9, WHITE), star(23, 1, 6.5, TURQUOISE)))):
    sprite(name, centred(240, 250), feathers, steps, arms, greens, tomatoes,
           solid("M-68 46C-68-12-34-38 0-38S68-12 68 46q-68 12-136 0z", GOLD, shine("M-50 6q8-24 30-33", 4), depth=7),
           eyes, mirrored(ellipse(42, 18, 8, 5, ORANGE, 0, 0.7), path("M0 18q14-9 24 3 6 4 11-2-2 15-18 12Q6 29 0 24z", BROWN)),
           line("M-7 35q7 6 14 0", width=2.4), path(star_d(0, -20, 7, 4, 4), TURQUOISE, THIN))

windows = [rect(x, y, 5, 7, MAIZE, 0, 2) for x, y in ((-142, -44), (-128, -44), (-92, -34), (-54, -74), (-58, -36), (-6, -40), (10, -40), (66, -32), (112, -50), (128, -50))]
sprite("rooftops", (-160, -120, 320, 120), path("M-160-64q70-34 150-6t170-14V0H-160z", "#3b2478", 0),
       path("M-160-40h8v-16h38v22h8l16-14 16 14h6v-44h4a12 12 0 0 1 11-18v-10h3v10a12 12 0 0 1 11 18h4v44h14v-20h48v26h14l22-16 22 16h14v-34h44v26h16V0H-160z", "#1d1045", 0),
       windows, line("M-38-66Q30-36 102-60", "#1d1045", 1.2),
       [circle(x, -50.5 - ((x - 38) / 70) ** 2 * 12, 2.2, FESTIVE[i % 6], 0) for i, x in enumerate(spread(-28, 94, 10))])
sprite("halo", centred(400), glow(0, 0, 200, "#ffe58a", 0.9), around(16, path("M-7-90L0-196 7-90z", CREAM, 0, 0.3)))
sprite("blessed-tortilla", centred(200), use("carnes/tortilla-0"), line(oval_d(0, 0, 70), AMBER, 3),
       around(16, path("M-6-75l6-12 6 12z", AMBER, 0)))

print_sheet()

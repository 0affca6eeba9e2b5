"""What the lessons show besides the guide: the pointing hands, the gift box with its prizes, and the map."""

from lib.draw import *
from lib import motifs

# The hands. The origin is the spot they point at.


def glove(reach):
    outline = (f"M-6 {reach + 6}a6 6 0 0 1 12 0V21q6-4 9 2 7-3 9 4 8-1 8 8v9q0 9-6 15H1Q-9 52-17 39q-3-7 3-8 4 0 8 6z")
    return at(0, 0,
              path(outline, PLUM, 0, 0.25).replace("<path", '<path transform="translate(3 4)"'),
              solid(outline, WHITE, line("M6 21v9M15 23v8M24 27v6"), depth=3.5, edge=2.4),
              solid(box_d(-2, 56, 31, 11, 4), TURQUOISE, dots([(x, 61.5) for x in spread(4, 23, 4)], 1.4, CREAM), edge=2.4),
              turn=-24)


HAND_BOX = (-22, -22, 82, 96)
sprite("hand-0", HAND_BOX, at(3, 4, glove(-2)))
sprite("hand-1", HAND_BOX, line(oval_d(0, 0, 17), CREAM, 2.5, opacity=0.6), line(oval_d(0, 0, 10), MAIZE, 3.5),
       at(0, 0, glove(-1), scale=(0.96, 0.88)))

# A ring that stretches into a frame around any button.
RING = "M-1,-13 h2 a12,12 0 0 1 12,12 v2 a12,12 0 0 1 -12,12 h-2 a12,12 0 0 1 -12,-12 v-2 a12,12 0 0 1 12,-12 z"
sprite("ring", (-17, -17, 34, 34), line(RING, PLUM, 6, opacity=0.7), line(RING, MAIZE, 3.5), slices=(16, 16, 16, 16))

# The gift box. Both halves share one box, so that they stack without placing.

BOX = centred(120, 130)
paper = dots([(x + (9 if row % 2 else 0), 10 + row * 13) for row in range(4) for x in range(-45, 46, 18)], 2.6, PINK)
sprite("box", BOX, ellipse(0, 56, 52, 7, PLUM, 0, 0.18),
       solid(box_d(-42, -8, 84, 64, 6), ROSA, paper, rect(-9, -10, 18, 70, MAIZE, THIN), rect(-42, -8, 84, 11, PLUM, 0, opacity=0.2), depth=7))
bow = mirrored(solid("M0-27C10-60 44-58 38-38 34-26 12-25 0-27z", MAIZE, path("M6-29q12-17 22-13-4 11-22 13z", AMBER, 0)))
sprite("lid", BOX, bow, solid(box_d(-49, -26, 98, 23, 6), ROSA, rect(-9, -28, 18, 30, MAIZE, THIN), shine("M-41-20h20", 3), depth=5),
       solid(oval_d(0, -30, 9, 7.5), MAIZE))

# The map to Xibalbá, torn in three.

PIECES = ["M-90-48H-32l8 18-10 16 10 18-9 20 7 24H-90z", "M-32-48H34l-9 22 11 18-10 20 9 16-5 20H-26l-7-24 9-20-10-18 10-16z",
          "M34-48H90V48H30l5-20-9-16 10-20-11-18z"]
land = join(line("M-68 26C-50-30-20 44 2 4S40-30 62 4", CHILI, 2.5, "2 6"), at(-68, 24, motifs.shop(), scale=0.8),
            at(-58, -26, motifs.sun(), scale=0.8), line("M-14-30q5-5 10 0t10 0 10 0M-10-22q5-5 10 0t10 0", BLUE, 2),
            path("M-14 40l12-20 7 10 5-7 10 17z", STONE, THIN), at(63, 10, motifs.pyramid(), scale=1.4))


def map_pieces(count):
    return [solid(piece, "#f7dfa4", land) for piece in PIECES[:count]]


sprite("map", centred(200, 116), solid(box_d(-98, -56, 196, 112, 8), WOOD), [line(piece, COCOA, 1.5, "4 4") for piece in PIECES])
for number in range(3):
    sprite(f"map-piece-{number}", centred(200, 116), map_pieces(3)[number])

# The prizes, by GiftType.


def large(motif, scale=2.7):
    return at(0, 0, motif, scale=scale)


PRIZES = [at(x, 0, map_pieces(3)[i], scale=0.9) for i, x in enumerate((52, 0, -52))] + [
    large(use("relics/item-7"), 1.45), large(motifs.shop()), large(use("ingredients/item-0"), 1.45), large(motifs.chef_hat()),
    large(motifs.crown()), large(motifs.pinata_star()),
    at(-10, -14, motifs.taco(), scale=2) + at(8, -6, glove(-2), scale=0.72),
    at(0, 14, motifs.pyramid(), scale=2.2) + at(0, -26, motifs.flame(), scale=1.4)]
for number, prize in enumerate(PRIZES):
    sprite(f"prize-{number}", centred(100), prize)

# What a save from the first version is worth, page by page.
KEEPSAKES = (motifs.taco(), motifs.coin(), motifs.salsa_bowl(), motifs.shop(), motifs.scroll(), motifs.shop(TURQUOISE))
for number, keepsake in enumerate(KEEPSAKES):
    sprite(f"keepsake-{number}", centred(80), large(keepsake, 2.1))

print_sheet()

"""The pantry: its shelves and cells, by list (ingredients, relics, perks)."""

from lib.draw import *
from lib import motifs

for number, (shelf, cell) in enumerate(((WOOD, CREAM), (TEAL, "#d9f7ee"), (NIGHT, "#4b3a94"))):
    sprite(f"shelf-{number}", (0, 0, 64, 64), rect(1, 1, 62, 62, shade(shelf, 0.35), r=14), rect(1, 1, 62, 57, shelf, r=14),
           rect(5, 5, 54, 49, shade(shelf, 0.2), 0, 10), slices=(18, 18, 18, 22))
    sprite(f"cell-{number}", centred(54), solid(box_d(-25.5, -25.5, 51, 51, 11), cell, depth=(0, 4)))

sprite("highlight", centred(62), line(box_d(-27, -27, 54, 54, 12), PLUM, 7), line(box_d(-27, -27, 54, 54, 12), MAIZE, 4))


def question(color):
    return line("M-7-7q1-8 8-8t7 7q0 4-4 6t-4 7", color, 5.5) + circle(0, 14.5, 3.4, color, 0)


sprite("undiscovered", centred(64), at(0, 0, question("#dcc08e"), scale=1.2))
sprite("relic-locked", centred(64), solid("M-11-24h22l-3 9Q24-8 22 8T9 26H-9Q-20 24-22 8T-8-15z", STONE), at(0, 6, question(CREAM), scale=0.8))


def dull(drawing):
    return recolor(drawing, lambda color: mix(color, "#8f86a3", 0.75))


for number, look in enumerate((join, dull)):
    sprite(f"salsa-{number}", centred(32), look(motifs.salsa_bowl()))
    sprite(f"relic-{number}", centred(32), look(motifs.sun(GOLD, AMBER)))
for number, (turn, color) in enumerate(((90, WHITE), (90, STONE), (-90, WHITE), (-90, STONE))):
    sprite(f"arrow-{number}", centred(32), at(0, 0, motifs.arrow(color), turn=turn, scale=0.8))

print_sheet()

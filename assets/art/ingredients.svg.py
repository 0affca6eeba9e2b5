"""The ingredients, and the pennants that a restaurant flies while it uses one."""

from lib.draw import *
from lib.motifs import item_pennant
from lib.produce import INGREDIENTS

for number, (draw, color) in enumerate(INGREDIENTS):
    sprite(f"item-{number}", centred(64), draw())
    sprite(f"flag-{number}", (-12, 0, 24, 32), item_pennant(color, use(f"item-{number}")))
print_sheet()

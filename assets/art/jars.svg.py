"""The three clay jars of a random event, with their smoke and shards."""
import math

from lib.draw import *
from lib.pottery import JARS

BOX = (-34, -32, 68, 64)
CRACKS = ["M2-20l-5 10 7 7-4 8", "M2-20l-5 10 7 7-4 8 6 9-5 14M4-3l11 2 4 9 8 2M0 5l-11 4-5-5-10 6"]

for i, (body, jar) in enumerate(make(CLAY) for make in JARS):
    sprite(f"jar-{i}", BOX, jar)
    for stage, crack in enumerate(CRACKS):
        sprite(f"cracked-{i}-{stage}", BOX, jar, clip(body, line(crack, PLUM, 3.6), line(crack, MAIZE, 1.4)))

for i in range(6):
    puffs = ((k + i / 6) / 3 for k in range(3))
    sprite(
        f"smoke-{i}",
        (-24, -72, 48, 72),
        *(circle(8 * math.sin(6 * t), -10 - 46 * t, 6 + 9 * t, "#fff", 0, opacity=0.6 * (1 - t)) for t in puffs),
    )
sprite("shard", (-8, -8, 16, 16), path("M-6-3L2-6 6 2-1 6z", "#fff", THIN))
sprite(
    "medallion",
    centred(92),
    around(16, circle(0, -37, 7, ORANGE, THIN)),
    circle(0, 0, 38, MAIZE),
    circle(0, 0, 33, CREAM, THIN),
)
sprite(
    "orbit",
    centred(256),
    line("M-122 0a122 122 0 1 0 244 0a122 122 0 1 0-244 0", "#b9a4ff", 2, opacity=0.5, dash="0.1 9.02"),
)
print_sheet()

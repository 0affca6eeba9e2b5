"""The three clay jars of a random event, with their smoke and shards."""
import math

from lib.draw import *

BODY = "M-13-22q2 7-3 10Q-30-3-27 11-24 27-10 29h20q14-2 17-18Q30-3 16-12q-5-3-3-10z"
# In the order of the jars on their frame: the lucky sequence 0, 2, 1 reads green, white, red.
GLAZES = [(CACTUS, CREAM), (CHILI, CREAM), (WHITE, BLUE)]

for i, (glaze, paint) in enumerate(GLAZES):
    flower = around(6, ellipse(0, -5, 2.3, 3.6, paint, 0)) + circle(0, 0, 2.4, MAIZE, 0)
    decoration = clip(BODY, path("M-32-8q32 10 64 0v26q-32 12-64 0z", glaze, THIN), at(0, 10, flower),
                               mirrored(path("M10 11q4-9 12-6-3 8-12 6z", paint, 0)), line("M-20 25q20 6 40 0", CREAM, 2, dash="0.1 5"),
                               path("M12-22Q34 20-4 30h40v-52z", PLUM, 0, opacity=0.2))
    jar = (mirrored(tube("M14-17q17-4 12 16", shade(CLAY), 3.5)) + path(BODY, CLAY, 0) + decoration + path(BODY, "none")
           + rect(-18, -28, 36, 8, glaze, BOLD, 4) + line("M-21 2q2-6 7-9", "#fff", 2.5, opacity=0.7))
    sprite(f"jar-{i}", (-34, -32, 68, 64), jar)
    cracks = ["M2-20l-5 10 7 7-4 8", "M2-20l-5 10 7 7-4 8 6 9-5 14M4-3l11 2 4 9 8 2M0 5l-11 4-5-5-10 6"]
    for stage, crack in enumerate(cracks):
        sprite(f"cracked-{i}-{stage}", (-34, -32, 68, 64), jar, line(crack, PLUM, 3.6), line(crack, MAIZE, 1.4))

for i in range(6):
    puffs = ((k + i / 6) / 3 for k in range(3))
    sprite(f"smoke-{i}", (-24, -72, 48, 72), *(circle(8 * math.sin(6 * t), -10 - 46 * t, 6 + 9 * t, "#fff", 0, opacity=0.6 * (1 - t)) for t in puffs))
sprite("shard", (-8, -8, 16, 16), path("M-6-3L2-6 6 2-1 6z", "#fff", THIN))
sprite("medallion", centred(92), around(16, circle(0, -37, 7, ORANGE, THIN)), circle(0, 0, 38, MAIZE), circle(0, 0, 33, CREAM, THIN))
sprite("orbit", centred(256), line("M-122 0a122 122 0 1 0 244 0a122 122 0 1 0-244 0", "#b9a4ff", 2, opacity=0.5, dash="0.1 9.02"))
print_sheet()

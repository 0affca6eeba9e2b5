"""The prestige barrel, whole and broken, and the badges of the prestige screen."""
import math

from lib.cosmos import *
from lib.draw import *

BODY = "M-30-42Q-46 0-30 42q30 8 60 0Q46 0 30-42z"
CROWN = path("M-11 7l-3-14 8 5 6-8 6 8 8-5-3 14z", MAIZE, THIN) + circle(0, 2, 2, ROSA, 0)


def hoop(y, half):
    return path(f"M{-half} {y}q{half} 9 {2 * half} 0v8q{-half} 9 {-2 * half} 0z", MAIZE) + "".join(circle(x, y + 8.3 - abs(x) / 14, 1.3, AMBER, 0) for x in (-24, -8, 8, 24))


barrel = (path(BODY, WOOD) + path("M18-40Q30 0 18 44l11-3Q44 0 29-41z", BROWN, 0) + line("M-17-38Q-26 0-17 44M0-36v81M17-38Q26 0 17 44", BROWN, 1.5)
          + line("M-30-12q-2 12 0 24", "#e0a060", 3) + hoop(-31, 36) + hoop(22, 37) + ellipse(0, -42, 30, 8, "#d9914f") + line("M-18-45h30M-14-40h32", WOOD, 1.3)
          + circle(0, 4, 17, ROSA) + at(0, 5, CROWN, scale=0.9))
sprite("barrel", (-44, -53, 88, 104), barrel)
for name, side in (("left", -1), ("right", 1)):
    half = f"M0-54L6-30-6-14 7 4-5 22 4 52H{side * 50}V-54z"
    sprite(name, (-44, -53, 88, 104), clip(half, barrel), line("M1-49L6-30-6-14 7 4-5 22 2 45", PLUM, 2))
sprite("stave", (-5, -13, 10, 26), path("M-3-11l6 2q2 10-1 20l-3-3-2 2q2-10 0-21z", WOOD, THIN))
sprite("shadow", (-50, -10, 100, 20), ellipse(0, 0, 50, 10, "#fff", 0))
sprite("arrow", (-16, -12, 32, 24), tube("M-10 6L0-5 10 6", MAIZE, 5))

cellar = ramp((0, "#35206b"), (1, VIOLET))
bricks = "".join(rect(x + (22 if y % 48 else 0), y, 40, 20, CREAM, 0, r=4, opacity=0.05) for y in range(0, 190, 24) for x in range(-20, 240, 44))
flags = "".join(at(14 + i * 26, 6 + 9 * math.sin(math.pi * (i + 0.4) / 8.8), path("M-10 0h20L0 18z", c, THIN)) for i, c in enumerate([ROSA, MAIZE, TURQUOISE] * 3))
sprite("cellar", (0, 0, 236, 220), clip(box_d(1, 1, 234, 218, 12), rect(0, 0, 236, 220, cellar, 0), bricks, flags,
             rect(-2, 188, 240, 40, "#f2b679"), line("M30 189l-16 30M88 189l-6 30M148 189l6 30M206 189l16 30M0 203h236", "#d9914f", 1.5)), rect(1, 1, 234, 218, "none", BOLD, 12))

sprite("rosette", (-52, -52, 104, 116), mirrored(path("M8 20l26 30-12 1-4 11L-4 30z", ROSA)), path(star_d(0, 0, 48, 41, 16), MAIZE), circle(0, 0, 35, CREAM))
sprite("badge-plain", (0, 0, 52, 62), rect(1, 1, 50, 60, "#e8d5b0", THIN, 10), path("M1.6 44h48.8v7a9.4 9.4 0 0 1-9.4 9.4H11A9.4 9.4 0 0 1 1.6 51z", "#b39a80", 0))
sprite("badge-gold", (0, 0, 52, 62), rect(1, 1, 50, 60, MAIZE, THIN, 10), path(star_d(26, 24, 23, 16, 12), "#ffe58a", 0),
             path("M1.6 44h48.8v7a9.4 9.4 0 0 1-9.4 9.4H11A9.4 9.4 0 0 1 1.6 51z", ROSA, 0))
sprite("level", (-18, -18, 36, 36), path(star_d(0, 0, 17, 14, 10), ROSA, THIN), circle(0, 0, 11.5, PURPLE, 0))
print_sheet()

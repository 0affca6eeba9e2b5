"""The prestige barrel, whole and broken, and the badges of the prestige screen."""
from cosmos_parts import *

sheet = Sheet()
BODY = "M-30-42Q-46 0-30 42q30 8 60 0Q46 0 30-42z"
CROWN = path("M-11 7l-3-14 8 5 6-8 6 8 8-5-3 14z", MAIZE, "t") + circle(0, 2, 2, ROSA)


def hoop(y, half):
    return path(f"M{-half} {y}q{half} 9 {2 * half} 0v8q{-half} 9 {-2 * half} 0z", MAIZE, "o") + "".join(circle(x, y + 8.3 - abs(x) / 14, 1.3, GOLD) for x in (-24, -8, 8, 24))


barrel = (path(BODY, WOOD, "o") + path("M18-40Q30 0 18 44l11-3Q44 0 29-41z", DARK_WOOD) + line("M-17-38Q-26 0-17 44M0-36v81M17-38Q26 0 17 44", DARK_WOOD, 1.5)
          + line("M-30-12q-2 12 0 24", "#e0a060", 3) + hoop(-31, 36) + hoop(22, 37) + ellipse(0, -42, 30, 8, "#d9914f", "o") + line("M-18-45h30M-14-40h32", WOOD, 1.3)
          + circle(0, 4, 17, ROSA, "o") + at(0, 5, CROWN, scale=0.9))
sheet.sprite("barrel", (-44, -53, 88, 104), barrel)
for name, side in (("left", -1), ("right", 1)):
    half = f"M0-54L6-30-6-14 7 4-5 22 4 52H{side * 50}V-54z"
    sheet.sprite(name, (-44, -53, 88, 104), sheet.clipped(f"{name}-half", path(half, "#000"), barrel), line("M1-49L6-30-6-14 7 4-5 22 2 45"))
sheet.sprite("stave", (-5, -13, 10, 26), path("M-3-11l6 2q2 10-1 20l-3-3-2 2q2-10 0-21z", WOOD, "t"))
sheet.sprite("shadow", (-50, -10, 100, 20), ellipse(0, 0, 50, 10, "#fff"))
sheet.sprite("arrow", (-16, -12, 32, 24), limb("M-10 6L0-5 10 6", MAIZE, 5))

cellar = sheet.gradient("gloom", (0, "#35206b"), (1, VIOLET))
bricks = "".join(rect(x + (22 if y % 48 else 0), y, 40, 20, CREAM, r=4, opacity=0.05) for y in range(0, 190, 24) for x in range(-20, 240, 44))
flags = "".join(at(14 + i * 26, 6 + 9 * math.sin(math.pi * (i + 0.4) / 8.8), path("M-10 0h20L0 18z", c, "t")) for i, c in enumerate([ROSA, MAIZE, TURQUOISE] * 3))
sheet.sprite("cellar", (0, 0, 236, 220), sheet.clipped("cellar-frame", rect(1, 1, 234, 218, "#000", r=12), rect(0, 0, 236, 220, cellar), bricks, flags,
             rect(-2, 188, 240, 40, "#f2b679", "o"), line("M30 189l-16 30M88 189l-6 30M148 189l6 30M206 189l16 30M0 203h236", "#d9914f", 1.5)), rect(1, 1, 234, 218, "none", "o", 12))

sheet.sprite("rosette", (-52, -52, 104, 116), mirrored(path("M8 20l26 30-12 1-4 11L-4 30z", ROSA, "o")), star(48, MAIZE, "o", 16, 0.86), circle(0, 0, 35, CREAM, "o"))
sheet.sprite("badge-plain", (0, 0, 52, 62), rect(1, 1, 50, 60, "#e8d5b0", "t", 10), path("M1.6 44h48.8v7a9.4 9.4 0 0 1-9.4 9.4H11A9.4 9.4 0 0 1 1.6 51z", "#b39a80"))
sheet.sprite("badge-gold", (0, 0, 52, 62), rect(1, 1, 50, 60, MAIZE, "t", 10), at(26, 24, star(23, "#ffe58a", "", 12, 0.7)),
             path("M1.6 44h48.8v7a9.4 9.4 0 0 1-9.4 9.4H11A9.4 9.4 0 0 1 1.6 51z", ROSA))
sheet.sprite("level", (-18, -18, 36, 36), star(17, ROSA, "t", 10, 0.82), circle(0, 0, 11.5, PURPLE))
sheet.print()

"""Shapes shared by the sheets of the ritual, the cinematic, space, the expedition, the jars and the barrel."""
import math

from lib import motifs
from lib.draw import *
from lib.motifs import taco

SPACE = "#1c0f3a"
SKIN = "#ffc6d6"

SEED = motifs.seed()
COIN = at(0, 0, motifs.coin(), scale=0.72)
SHOP = motifs.shop()
PINATA = at(0, 0, motifs.pinata_star(), scale=1.6)


def ramp(*stops, radial=False, across=False):
    """A gradient fill whose stops are (offset, colour) or (offset, colour, opacity)."""
    body = join(f'<stop offset="{s[0]}" stop-color="{s[1]}" stop-opacity="{s[2] if len(s) > 2 else 1}"/>' for s in stops)
    direction = "" if radial or across else ' x2="0" y2="1"'
    return f"url(#{define('radialGradient' if radial else 'linearGradient', body, direction)})"


def starfield(rng, x, y, w, h, count):
    stars = []
    for i in range(count):
        px, py = rng.uniform(x + 5, x + w - 5), rng.uniform(y + 5, y + h - 5)
        color = rng.choice([CREAM, "#fff", "#b9eef0", SKIN])
        if i % 8 == 0:
            stars.append(at(px, py, sparkle(0, 0, round(rng.uniform(2.5, 5), 1), color)))
        else:
            stars.append(circle(px, py, rng.uniform(0.5, 1.3), color, 0, opacity=rng.uniform(0.4, 1)))
    return "".join(stars)


def frets(x, y, count, size, color):
    """A row of the stepped hooks carved on every temple stone."""
    u = size / 5
    hook = f"v{-4 * u}h{4 * u}v{2.6 * u}h{-2 * u}"
    return line("".join(f"M{x + i * size * 1.15:.1f} {y + 4 * u:.1f}{hook}" for i in range(count)), color, round(u * 0.8, 1))


def big(scale, *body):
    """Enlarges small parts while keeping their outline at two units."""
    return at(0, 0, "".join(body).replace('class="t"', f'class="t" style="stroke-width:{2 / scale:.2f}"'), scale=scale)


MEAT = (path("M-9-4q2-6 9-5t9 5q2 7-4 10t-11 0-3-10z", "#a4502a", THIN) + path("M8-2q0 6-5 7t-10-1q9 1 15-6z", "#73321f", 0)
        + line("M-5-3q2-3 6-3", "#e08a4c", 2))
LIME_SLICE = circle(0, 0, 7, LEAF, THIN) + circle(0, 0, 5.2, "#c6ef6b", 0) + around(3, line("M0-5v10", "#f4ffd0", 1))
CACTUS_PLANT = (path("M-6 0v-18h-7q-6 0-6-7v-12a4 4 0 0 1 8 0v10h5v-24a6 6 0 0 1 12 0v16h4v-9a4 4 0 0 1 8 0v11q0 7-7 7H6V0z", "#3fa85a")
                + line("M2-50V-2", "#2b7d4a", 3) + circle(0, -57, 3.5, "#ff7fb0", THIN))
MARIAMBER = around(8, circle(0, -4.2, 2.6, ORANGE, THIN)) + circle(0, 0, 4.6, "#ffa32b", 0) + circle(0, 0, 2, MAIZE, 0)
SOMBRERO = (path("M-11-2C-11-26 11-26 11-2z", MAIZE) + path("M-10.5-8q10 4 21 0l.5 6h-22z", CHILI, 0)
            + path("M-34-7Q0 3 34-7 30 9 0 9T-34-7z", MAIZE) + line("M-24 0l5 4 5-3 5 4 5-3 4 3 4-3 5 3 5-4 5 3 5-4", ROSA, 1.6))
CLOUD = "M-30 8a9 9 0 0 1 5-16 14 14 0 0 1 26-5 11 11 0 0 1 19 7 7 7 0 0 1 4 14z"


def sun(r=12):
    return around(10, path(f"M{-r * .3} {-r * .9}L0 {-r * 1.55} {r * .3} {-r * .9}z", ORANGE, THIN)) + circle(0, 0, r, MAIZE, THIN)


def flame(phase, outer=ORANGE, middle=MAIZE, core=CREAM):
    """A flame some 44 high standing on the origin; the phase, 0 to 1, loops."""
    def tongue(w, h, shift):
        a = 2 * math.pi * (phase + shift)
        tip, left, right = w * 0.45 * math.sin(a), h * (0.62 + 0.12 * math.sin(a + 2)), h * (0.55 + 0.12 * math.sin(a + 4))
        top = h * (1 + 0.08 * math.cos(2 * a))
        return (f"M0 0C{-w * 1.2:.1f} 0 {-w * 1.15:.1f} {-h * .35:.1f} {-w * .75:.1f} {-left:.1f}"
                f"Q{-w * .6:.1f} {-left * .8:.1f} {-w * .35:.1f} {-left * .78:.1f}Q{-w * .45 - tip * .4:.1f} {-h * .8:.1f} {tip:.1f} {-top:.1f}"
                f"Q{w * .2 - tip * .3:.1f} {-h * .7:.1f} {w * .45:.1f} {-right * .8:.1f}Q{w * .7:.1f} {-right * .85:.1f} {w * .75:.1f} {-right:.1f}"
                f"C{w * 1.2:.1f} {-h * .3:.1f} {w * 1.1:.1f} 0 0 0z")
    return path(tongue(15, 44, 0), outer, THIN) + at(0, -1.5, path(tongue(10, 29, 0.3), middle, 0)) + at(0, -3, path(tongue(5, 14, 0.6), core, 0))


def axolotl_head(eyes="open", mouth="smile", gills=True):
    """The guide's head, 92 wide before its gills."""
    gill = (path("M0-5q5-6 9-2 5-5 9 0 6-3 8 2 8 5 0 10-2 5-8 2-4 5-9 0-4 4-9-2z", ROSA) + line("M2 0h22", PINK, 2.5))
    looks = {
        "open": mirrored(ellipse(22, 0, 6, 7.5, PLUM, 0)) + circle(-24, -3, 2.4, "#fff", 0) + circle(20, -3, 2.4, "#fff", 0),
        "happy": mirrored(line("M15 3q7-11 14 0", PLUM, 4)),
        "closed": mirrored(line("M15 0q7 8 14 0", PLUM, 4)),
        "wide": mirrored(circle(22, -2, 11, "#fff"), circle(21, -2, 4.5, PLUM, 0)),
    }
    mouths = {
        "smile": path("M-13 11q13 4 26 0-1 15-13 15t-13-15z", "#8c1f45") + path("M-7 23q7-7 14 0-7 4-14 0z", "#ff7fa6", 0),
        "round": ellipse(0, 19, 7, 8, "#8c1f45"),
        "calm": line("M-10 14q10 9 20 0", PLUM, 3.5),
    }
    frills = mirrored(at(38, -16, gill, turn=-42), at(38, -3, gill, turn=-12), at(38, 11, gill, turn=18)) if gills else ""
    return (frills + ellipse(0, 3, 46, 36, SKIN) + path("M-42 14q42 38 84 0-10 24-42 24t-42-24z", PINK, 0)
            + mirrored(ellipse(32, 12, 6, 4, "#ff7fa6", 0, opacity=0.7)) + looks[eyes] + mouths[mouth])


def brazier(stone="#9b7bb8", shade="#6f5296"):
    """A stone fire bowl standing on the origin; its fire sits at y = -40."""
    return (path("M-15 0l4-8h22l4 8z", shade) + rect(-7, -26, 14, 18, stone) + line("M-4-17h8", TURQUOISE, 3)
            + path("M-20-40h40q-2 16-20 16t-20-16z", stone) + rect(-23, -44, 46, 7, MAIZE, BOLD, 3) + frets(-10, -35, 3, 6, shade))


def pyramid(tiers, base, step, height, stone, shade, trim, stairs=26):
    """A stepped pyramid standing on the origin."""
    parts = []
    for i in range(tiers):
        half, y = base / 2 - i * step, -i * height
        slope = step * 0.4
        parts.append(path(f"M{-half} {y}L{-half + slope} {y - height}H{half - slope}L{half} {y}z", stone))
        parts.append(path(f"M{half * .7} {y - 1}L{half * .7 - slope} {y - height + 1}H{half - slope - 1}L{half - 1.5} {y - 1}z", shade, 0))
        parts.append(rect(-half + slope - 2, y - height, 2 * (half - slope + 2), height * 0.2, trim, THIN, 1))
        size = height * 0.42
        count = int((half - slope - stairs - 8) / (size * 1.15))
        parts.append(mirrored(frets(stairs + 8, y - height * 0.6, count, size, PLUM + "55")))
    top = -tiers * height
    parts.append(path(f"M{-stairs} 0L{-stairs * .7} {top}H{stairs * .7}L{stairs} 0z", shade))
    for i in range(1, tiers * 3):
        half = stairs * (1 - 0.3 * i / (tiers * 3)) - 2
        parts.append(line(f"M{-half:.1f} {top * i / (tiers * 3):.1f}H{half:.1f}", stone, round(height / 9, 1)))
    return "".join(parts)


def palm(trunk=WOOD, leaves=LEAF):
    frond = path("M0 0Q16-20 40-4 30-6 26-2 20-7 15-1 9-5 0 0z", leaves)
    return (path("M-4 0Q-6-36 4-62h5Q2-34 5 0z", trunk)
            + at(6, -62, mirrored(at(0, 0, frond, turn=-48), at(0, 0, frond, turn=-8), at(0, 0, frond, turn=32, scale=0.85))))

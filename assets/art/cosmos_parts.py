"""Shapes shared by the sheets of the ritual, the cinematic, space, the expedition, the jars and the barrel."""
import math

PLUM, CREAM, WHITE = "#3a1733", "#fff6dd", "#fffaf4"
MAIZE, GOLD, ORANGE, CHILI, ROSA = "#ffcf3f", "#d98a1c", "#ff7a3c", "#e8402f", "#e5407c"
CACTUS, LEAF, TURQUOISE, TEAL = "#5cc04a", "#2f8f46", "#38d6c4", "#16989c"
BLUE, VIOLET, PURPLE, NIGHT = "#2b55b5", "#8a5cf0", "#5b2a86", "#1c0f3a"
WOOD, DARK_WOOD, SKIN, SKIN_SHADE = "#b9702f", "#8a4526", "#ffc6d6", "#ff9dbb"


class Sheet:
    def __init__(self):
        self.defs = []

    def sprite(self, name, box, *body, slices=None):
        sliced = f' data-slice="{slices}"' if slices else ""
        self.defs.append(f'<g id="{name}" data-box="{" ".join(map(str, box))}"{sliced}>{"".join(body)}</g>')

    def gradient(self, name, *stops, radial=False, across=False):
        """Stops are (offset, colour[, opacity]). Returns the fill that uses it."""
        tag = "radialGradient" if radial else "linearGradient"
        direction = "" if radial or across else ' x2="0" y2="1"'
        body = "".join(f'<stop offset="{s[0]}" stop-color="{s[1]}" stop-opacity="{s[2] if len(s) > 2 else 1}"/>' for s in stops)
        self.defs.append(f'<{tag} id="{name}"{direction}>{body}</{tag}>')
        return f"url(#{name})"

    def clipped(self, name, shape, *body):
        self.defs.append(f'<clipPath id="{name}">{shape}</clipPath>')
        return f'<g clip-path="url(#{name})">{"".join(body)}</g>'

    def print(self):
        print('<svg xmlns="http://www.w3.org/2000/svg"><defs>', *self.defs, "</defs></svg>", sep="\n")


def _paint(fill, outline, opacity):
    return f'fill="{fill}"' + (f' class="{outline}"' if outline else "") + (f' opacity="{opacity:.2f}"' if opacity < 1 else "")


def path(d, fill, outline="", opacity=1):
    return f'<path d="{d}" {_paint(fill, outline, opacity)}/>'


def circle(x, y, r, fill, outline="", opacity=1):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" {_paint(fill, outline, opacity)}/>'


def ellipse(x, y, rx, ry, fill, outline="", opacity=1):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" {_paint(fill, outline, opacity)}/>'


def rect(x, y, w, h, fill, outline="", r=0, opacity=1):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r}" {_paint(fill, outline, opacity)}/>'


def line(d, colour=PLUM, width=2, opacity=1, dash=None):
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round" opacity="{opacity}"{dashes}/>')


def limb(d, colour, width):
    """A thick outlined stroke."""
    return line(d, PLUM, width + 3.4) + line(d, colour, width)


def at(x, y, *body, turn=0, scale=1, flip=False):
    sx = -scale if flip else scale
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({sx:.3f} {scale:.3f})">{"".join(body)}</g>'


def mirrored(*body):
    return "".join(body) + at(0, 0, *body, flip=True)


def around(count, *body, start=0):
    return "".join(at(0, 0, *body, turn=start + 360 * i / count) for i in range(count))


def polar(angle, radius):
    return radius * math.cos(math.radians(angle)), radius * math.sin(math.radians(angle))


def outline_of(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "z"


def star(r, fill=MAIZE, outline="t", tips=5, inner=0.5):
    return path(outline_of(polar(-90 + 180 * i / tips, r * (inner if i % 2 else 1)) for i in range(2 * tips)), fill, outline)


def sparkle(r, fill="#fff", opacity=1):
    k = r * 0.16
    return path(f"M0 {-r}Q{k} {-k} {r} 0Q{k} {k} 0 {r}Q{-k} {k} {-r} 0Q{-k} {-k} 0 {-r}z", fill, opacity=opacity)


def starfield(rng, x, y, w, h, count):
    stars = []
    for i in range(count):
        px, py = rng.uniform(x + 5, x + w - 5), rng.uniform(y + 5, y + h - 5)
        colour = rng.choice([CREAM, "#fff", "#b9eef0", SKIN])
        if i % 8 == 0:
            stars.append(at(px, py, sparkle(round(rng.uniform(2.5, 5), 1), colour)))
        else:
            stars.append(circle(px, py, rng.uniform(0.5, 1.3), colour, opacity=rng.uniform(0.4, 1)))
    return "".join(stars)


def frets(x, y, count, size, colour):
    """A row of the stepped hooks carved on every temple stone."""
    u = size / 5
    hook = f"v{-4 * u}h{4 * u}v{2.6 * u}h{-2 * u}"
    return line("".join(f"M{x + i * size * 1.15:.1f} {y + 4 * u:.1f}{hook}" for i in range(count)), colour, round(u * 0.8, 1))


def taco(shell="#ffd35c", back="#d9962e", herb=CACTUS, bits=(CHILI, DARK_WOOD, CHILI)):
    return (path("M-17 9C-19-9-8-15 1-15S19-8 18 8z", back, "t")
            + path("M-17 5c-4-3-1-8 2-8-2-5 3-8 6-7 1-5 7-6 10-3 4-3 9 0 9 4 5 0 7 5 5 8 4 2 3 7 0 8z", herb, "t")
            + circle(-8, -6, 3.4, bits[0], "t") + circle(1, -9, 3.6, bits[1], "t") + circle(9, -5, 3.2, bits[2], "t")
            + path("M-18 11C-17-2-8-7 0-7S16-2 17 11q-17 3-35 0z", shell, "t") + line("M-11 3q3-5 8-6", CREAM)
            + circle(4, 3, 1.2, back) + circle(9, 7, 1, back) + circle(-4, 7, 1, back))


def big(scale, *body):
    """Enlarges small parts while keeping their outline at two units."""
    return at(0, 0, "".join(body).replace('class="t"', f'class="t" style="stroke-width:{2 / scale:.2f}"'), scale=scale)


SEED = (path("M0-11C9-3 9 9 0 10-9 9-9-3 0-11z", TURQUOISE, "t") + path("M3-6C8 1 7 8 0 9 4 5 5 0 3-6z", TEAL)
        + at(-2, 1.5, sparkle(3.8)))
COIN = (circle(0, 1, 10, GOLD, "t") + circle(0, -0.5, 9.3, MAIZE) + circle(0, -0.3, 6.8, "#ffe58a")
        + path("M3-4c4 4-1 10-8 9 4-2 3-7 4-9z", CHILI) + line("M-1-4q2-2 4 0M1-5q0-2 2-2", LEAF, 1.8))
SHOP = (rect(-13, -5, 26, 17, CREAM, "t", 2) + rect(-9, 1, 7, 11, TEAL, "t") + rect(2, 1, 8, 6, "#8fe0f5", "t")
        + path("M-12-13h24l4 9a4 4 0 0 1-8 0 4 4 0 0 1-8 0 4 4 0 0 1-8 0 4 4 0 0 1-8 0z", CHILI, "t")
        + path("M-6-12h5.5L0-4a4 3.3 0 0 1-8 0zM6-12h5.5l3.8 8a3.6 3.3 0 0 1-7.3 0z", CREAM))
MEAT = (path("M-9-4q2-6 9-5t9 5q2 7-4 10t-11 0-3-10z", "#a4502a", "t") + path("M8-2q0 6-5 7t-10-1q9 1 15-6z", "#73321f")
        + line("M-5-3q2-3 6-3", "#e08a4c"))
LIME = circle(0, 0, 7, LEAF, "t") + circle(0, 0, 5.2, "#c6ef6b") + around(3, line("M0-5v10", "#f4ffd0", 1))
PINATA = ("".join(at(0, 0, path("M-6-8L0-24 6-8z", colour, "t"), line("M0-24l-3-4M0-24l3-4M0-24v-5", CREAM, 1.6), turn=72 * i)
                  for i, colour in enumerate([ROSA, TURQUOISE, MAIZE, VIOLET, CACTUS]))
          + circle(0, 0, 11, ORANGE, "t") + circle(0, 0, 7, CREAM) + circle(0, 0, 3.5, ROSA))
CACTUS_PLANT = (path("M-6 0v-18h-7q-6 0-6-7v-12a4 4 0 0 1 8 0v10h5v-24a6 6 0 0 1 12 0v16h4v-9a4 4 0 0 1 8 0v11q0 7-7 7H6V0z", "#3fa85a", "o")
                + line("M2-50V-2", "#2b7d4a", 3) + circle(0, -57, 3.5, "#ff7fb0", "t"))
MARIGOLD = around(8, circle(0, -4.2, 2.6, ORANGE, "t")) + circle(0, 0, 4.6, "#ffa32b") + circle(0, 0, 2, MAIZE)
SOMBRERO = (path("M-11-2C-11-26 11-26 11-2z", MAIZE, "o") + path("M-10.5-8q10 4 21 0l.5 6h-22z", CHILI)
            + path("M-34-7Q0 3 34-7 30 9 0 9T-34-7z", MAIZE, "o") + line("M-24 0l5 4 5-3 5 4 5-3 4 3 4-3 5 3 5-4 5 3 5-4", ROSA, 1.6))
CLOUD = "M-30 8a9 9 0 0 1 5-16 14 14 0 0 1 26-5 11 11 0 0 1 19 7 7 7 0 0 1 4 14z"


def sun(r=12):
    return around(10, path(f"M{-r * .3} {-r * .9}L0 {-r * 1.55} {r * .3} {-r * .9}z", ORANGE, "t")) + circle(0, 0, r, MAIZE, "t")


def flame(phase, outer=ORANGE, middle=MAIZE, core=CREAM, outline="t"):
    """A flame some 44 high standing on the origin; the phase, 0 to 1, loops."""
    def tongue(w, h, shift):
        a = 2 * math.pi * (phase + shift)
        tip, left, right = w * 0.45 * math.sin(a), h * (0.62 + 0.12 * math.sin(a + 2)), h * (0.55 + 0.12 * math.sin(a + 4))
        top = h * (1 + 0.08 * math.cos(2 * a))
        return (f"M0 0C{-w * 1.2:.1f} 0 {-w * 1.15:.1f} {-h * .35:.1f} {-w * .75:.1f} {-left:.1f}"
                f"Q{-w * .6:.1f} {-left * .8:.1f} {-w * .35:.1f} {-left * .78:.1f}Q{-w * .45 - tip * .4:.1f} {-h * .8:.1f} {tip:.1f} {-top:.1f}"
                f"Q{w * .2 - tip * .3:.1f} {-h * .7:.1f} {w * .45:.1f} {-right * .8:.1f}Q{w * .7:.1f} {-right * .85:.1f} {w * .75:.1f} {-right:.1f}"
                f"C{w * 1.2:.1f} {-h * .3:.1f} {w * 1.1:.1f} 0 0 0z")
    return path(tongue(15, 44, 0), outer, outline) + at(0, -1.5, path(tongue(10, 29, 0.3), middle)) + at(0, -3, path(tongue(5, 14, 0.6), core))


def axolotl_head(eyes="open", mouth="smile", gills=True):
    """The guide's head, 92 wide before its gills."""
    gill = (path("M0-5q5-6 9-2 5-5 9 0 6-3 8 2 8 5 0 10-2 5-8 2-4 5-9 0-4 4-9-2z", ROSA, "o") + line("M2 0h22", SKIN_SHADE, 2.5))
    looks = {
        "open": mirrored(ellipse(22, 0, 6, 7.5, PLUM)) + circle(-24, -3, 2.4, "#fff") + circle(20, -3, 2.4, "#fff"),
        "happy": mirrored(line("M15 3q7-11 14 0", PLUM, 4)),
        "closed": mirrored(line("M15 0q7 8 14 0", PLUM, 4)),
        "wide": mirrored(circle(22, -2, 11, "#fff", "o"), circle(21, -2, 4.5, PLUM)),
    }
    mouths = {
        "smile": path("M-13 11q13 4 26 0-1 15-13 15t-13-15z", "#8c1f45", "o") + path("M-7 23q7-7 14 0-7 4-14 0z", "#ff7fa6"),
        "round": ellipse(0, 19, 7, 8, "#8c1f45", "o"),
        "calm": line("M-10 14q10 9 20 0", PLUM, 3.5),
    }
    frills = mirrored(at(38, -16, gill, turn=-42), at(38, -3, gill, turn=-12), at(38, 11, gill, turn=18)) if gills else ""
    return (frills + ellipse(0, 3, 46, 36, SKIN, "o") + path("M-42 14q42 38 84 0-10 24-42 24t-42-24z", SKIN_SHADE)
            + mirrored(ellipse(32, 12, 6, 4, "#ff7fa6", opacity=0.7)) + looks[eyes] + mouths[mouth])


def brazier(stone="#9b7bb8", shade="#6f5296"):
    """A stone fire bowl standing on the origin; its fire sits at y = -40."""
    return (path("M-15 0l4-8h22l4 8z", shade, "o") + rect(-7, -26, 14, 18, stone, "o") + line("M-4-17h8", TURQUOISE, 3)
            + path("M-20-40h40q-2 16-20 16t-20-16z", stone, "o") + rect(-23, -44, 46, 7, MAIZE, "o", 3) + frets(-10, -35, 3, 6, shade))


def pyramid(tiers, base, step, height, stone, shade, trim, stairs=26):
    """A stepped pyramid standing on the origin."""
    parts = []
    for i in range(tiers):
        half, y = base / 2 - i * step, -i * height
        slope = step * 0.4
        parts.append(path(f"M{-half} {y}L{-half + slope} {y - height}H{half - slope}L{half} {y}z", stone, "o"))
        parts.append(path(f"M{half * .7} {y - 1}L{half * .7 - slope} {y - height + 1}H{half - slope - 1}L{half - 1.5} {y - 1}z", shade))
        parts.append(rect(-half + slope - 2, y - height, 2 * (half - slope + 2), height * 0.2, trim, "t", 1))
        size = height * 0.42
        count = int((half - slope - stairs - 8) / (size * 1.15))
        parts.append(mirrored(frets(stairs + 8, y - height * 0.6, count, size, PLUM + "55")))
    top = -tiers * height
    parts.append(path(f"M{-stairs} 0L{-stairs * .7} {top}H{stairs * .7}L{stairs} 0z", shade, "o"))
    for i in range(1, tiers * 3):
        half = stairs * (1 - 0.3 * i / (tiers * 3)) - 2
        parts.append(line(f"M{-half:.1f} {top * i / (tiers * 3):.1f}H{half:.1f}", stone, round(height / 9, 1)))
    return "".join(parts)


def palm(trunk=WOOD, leaves=LEAF, outline="o"):
    frond = path("M0 0Q16-20 40-4 30-6 26-2 20-7 15-1 9-5 0 0z", leaves, outline)
    return (path("M-4 0Q-6-36 4-62h5Q2-34 5 0z", trunk, outline)
            + at(6, -62, mirrored(at(0, 0, frond, turn=-48), at(0, 0, frond, turn=-8), at(0, 0, frond, turn=32, scale=0.85))))

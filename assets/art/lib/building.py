"""What restaurants are built from.

A restaurant stands on y = 0, centred on x = 0, within 240 by 220 units. Its cook appears in the middle of the hatch,
so every one has the same counter height. Whatever is painted GLASS or BULB lights up after dark.
"""

from dataclasses import dataclass

from lib.draw import *
from lib.motifs import *

GLASS = "#8fe0f6"
BULB = "#fff3a9"
KITCHEN = "#8f4f3c"
COUNTER_Y = -38
HATCH_TOP = -86


@dataclass(frozen=True)
class Look:
    """Which of its three states a restaurant is drawn in."""

    for_sale: bool = False
    prestige: bool = False

    def trim(self, color):
        """The colour of something that prestige gilds."""
        return GOLD if self.prestige else color

    def when_open(self, *parts):
        """Smoke, food and the like, which a restaurant for sale does without."""
        return None if self.for_sale else join(parts)

    def counter(self, width, color=WOOD):
        return solid(box_d(-width / 2, COUNTER_Y, width, 8, 3), self.trim(color), depth=(0, 2.5))

    def wares(self, width, left, right):
        """What stands on the counter at either side of the cook."""
        x = width / 2 - 12
        return self.when_open(left and at(-x, COUNTER_Y, left), right and at(x, COUNTER_Y, right))

    def opening(self, d, color=KITCHEN):
        """The kitchen seen through a hole of any shape, or the shutter that closes it."""
        if self.for_sale:
            return painted(d, STEEL, line("".join(f"M-70 {y}H70" for y in range(-110, -20, 7)), STONE, 1.5))
        tiles = "".join(f"M{x} -60v24" for x in range(-66, 67, 11)) + "M-70-49H70"
        return painted(
            d,
            color,
            glow(0, -64, 44, MAIZE, 0.45),
            rect(-70, -60, 140, 40, tint(color, 0.2), 0),
            line(tiles, color, 1),
            line(d, shade(color, 0.45), 7),
        )

    def hatch(self, width=80, frame=None, counter=WOOD, left=None, right=None, round_top=0):
        """The serving window with its counter."""

        def outline(margin):
            x, top, r = width / 2 + margin, HATCH_TOP - margin, max(round_top, 3) + margin
            return f"M{-x} {COUNTER_Y + 2}V{top + r}q0 {-r} {r} {-r}H{x - r}q{r} 0 {r} {r}V{COUNTER_Y + 2}z"

        return join(
            frame and path(outline(5), self.trim(frame)),
            self.opening(outline(0)),
            self.wares(width, left or bottles(), right or stack_of_tortillas()),
            self.counter(width + 16, counter),
        )


@dataclass(frozen=True)
class Place:
    draw: object
    crown: tuple
    size: float


def place(crown, size=224):
    """Marks a function as a restaurant: where its prestige crown sits, and the side of the square that holds it."""
    return lambda draw: Place(draw, crown, size)


# On the counter (standing on the origin)


def bottles():
    def bottle(color):
        return solid("M-3.5 0v-10l2-3v-4h3v4l2 3V0z", color, rect(-4, -8, 8, 4, CREAM, 0), edge=THIN, depth=(1.2, 0))

    return at(-4, 0, bottle(CHILI)) + at(4.5, 0, bottle(CACTUS))


def stack_of_tortillas():
    return join(rect(-9, -3.4 * (i + 1), 18, 3.4, "#ffe29a", 1, 1.7) for i in range(4))


def trompo():
    return (
        tube("M0 0V-45", STEEL, 1.6, 0.8)
        + solid(
            "M-10-32Q0-35 10-32L4-4H-4z",
            "#e8622c",
            line("M-9-25H9M-8-18H8M-6-11H6", "#8f2a1c"),
            edge=THIN,
            depth=(2, 0),
        )
        + rect(-4, -40, 8, 7, MAIZE, THIN, 2)
    )


def clay_pot():
    return solid(
        "M-6-14C-14-6-9 0-5 0H5C9 0 14-6 6-14z", CLAY, line("M-8-6H8", CREAM, 1.6, ".1 4"), edge=THIN, depth=(2, 0)
    ) + rect(-8, -17, 16, 4, CLAY, THIN, 2)


def juice_jar(color=ROSA):
    return painted(
        box_d(-7.5, -19, 15, 19, 5), "#e8f8ff", rect(-8, -14, 16, 15, color, 0), shine("M-4-12v7", 1.5), edge=THIN
    ) + rect(-5.5, -22, 11, 3.5, STEEL, THIN, 1.5)


# Surfaces (details for `solid`)


def boards(color, step=12, upright=True):
    d = (
        "".join(f"M{x} -220V0" for x in range(-120, 121, step))
        if upright
        else "".join(f"M-120 {y}H120" for y in range(-220, 0, step))
    )
    return line(d, shade(color, 0.3), 1.2)


def brick_patches(color, *places):
    return [
        path(box_d(x, y, 11, 5, 1.5) + box_d(x + 13, y, 11, 5, 1.5) + box_d(x + 6, y + 7, 11, 5, 1.5), color, 0)
        for x, y in places
    ]


def shingles(color, top, bottom, size=12):
    rows = range(top, bottom, round(size * 0.7))
    scale = f"a{size / 2} {size / 2} 0 0 0 {size} 0"
    return line(
        "".join(f"M{-120 - (i % 2) * size / 2} {y}" + scale * (250 // size) for i, y in enumerate(rows)),
        shade(color, 0.35),
        1.2,
    )


def stripes(color, step, start=-120):
    return path("".join(box_d(x, -220, step, 220) for x in range(start, 120, 2 * step)), color, 0)


def zigzag(y, color, size=6, width=2.5):
    return line(f"M-120 {y}" + f"l{size} {-size}l{size} {size}" * (120 // size), color, width)


def tile_band(x, y, w, h, ink=BLUE):
    xs = spread(x + h / 2, x + w - h / 2, max(1, round(w / h)))
    r, middle = h * 0.34, y + h / 2
    diamonds = "".join(polygon_d([(c, middle - r), (c + r, middle), (c, middle + r), (c - r, middle)]) for c in xs)
    return rect(x, y, w, h, WHITE) + path(diamonds, ink, 0) + dots([(c, middle) for c in xs], h * 0.1, MAIZE)


# Doors, windows and trimmings


def window(x, bottom, w, h, frame=CREAM, arched=False, bars=True):
    def outline(margin):
        if arched:
            return arch_d(x, bottom + margin, w + 2 * margin, h + 2 * margin)
        return box_d(x - w / 2 - margin, bottom - h - margin, w + 2 * margin, h + 2 * margin, 1.5)

    cross = line(f"M{x} {bottom}v{-h}M{x - w / 2} {bottom - h * 0.45}h{w}") if bars else None
    return join(frame and path(outline(3), frame, THIN), path(outline(0), GLASS, THIN), cross)


def porthole(x, y, r, frame=CREAM):
    return (
        circle(x, y, r + 3, frame, THIN)
        + circle(x, y, r, GLASS, THIN)
        + shine(f"M{x - r * 0.55} {y}q0 {-r * 0.5} {r * 0.5} {-r * 0.55}", 1.4)
    )


def door(x, w=28, h=56, color=TEAL):
    return join(
        solid(arch_d(x, -1, w, h), color, depth=(2.5, 0)),
        window(x, -h * 0.55, w * 0.5, h * 0.3, None, True, False),
        circle(x + w * 0.28, -h * 0.38, 1.8, MAIZE, 1),
    )


def awning(width, colors, y=HATCH_TOP - 4, height=18, x=0):
    count = round(width / 13) | 1
    tops, hems = spread(-width / 2 + 7, width / 2 - 7, count + 1), spread(-width / 2, width / 2, count + 1)
    r = n(width / count / 2)
    strips = (
        path(
            f"M{n(tops[i])} {-height}H{n(tops[i + 1])}L{n(hems[i + 1])} 0A{r} {r} 0 0 1 {n(hems[i])} 0z",
            colors[i % len(colors)],
            THIN,
        )
        for i in range(count)
    )
    return at(x, y, strips, line(f"M{-width / 2} 0l7 {-height}h{width - 14}l7 {height}", PLUM, BOLD))


def ledge(x, y, w, color, h=7):
    """A cornice or sill, centred on x."""
    return solid(box_d(x - w / 2, y, w, h, 3), color, depth=(0, 2))


def plaque(x, y, r, rim=TEAL, picture=None):
    return at(
        x,
        y,
        circle(0, 0, r, rim),
        line(oval_d(0, 0, r - 3), MAIZE, 2, ".1 4.5"),
        circle(0, 0, r - 6, CREAM, THIN),
        at(0, -1, picture or taco(), scale=(r - 5) / 15),
    )


def sagging(start, end, sag, count):
    """The path of a hanging string, and evenly spaced points along it."""
    (x0, y0), (x1, y1) = start, end
    points = [
        (x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 4 * sag * t * (1 - t))
        for t in ((i + 0.5) / count for i in range(count))
    ]
    return f"M{x0} {y0}Q{(x0 + x1) / 2} {(y0 + y1) / 2 + 2 * sag} {x1} {y1}", points


def bunting(start, end, sag=6, colors=FESTIVE):
    string, points = sagging(start, end, sag, max(2, round(math.dist(start, end) / 13)))
    slope = math.degrees(math.atan((end[1] - start[1]) / (end[0] - start[0])))
    flags = [
        at(x, y, path("M-5 0H5L0 11z", colors[i % len(colors)], 1), turn=slope * 0.8) for i, (x, y) in enumerate(points)
    ]
    return join(line(string), flags)


def bulbs(points, r=2.6):
    return dots(points, r, BULB, 1)


def string_lights(start, end, sag=6):
    string, points = sagging(start, end, sag, max(2, round(math.dist(start, end) / 13)))
    return line(string) + bulbs([(x, y + 2.5) for x, y in points])


def garland(start, end, sag=6, colors=(ORANGE, MAIZE)):
    _, points = sagging(start, end, sag, round(math.dist(start, end) / 7))
    return [at(x, y, flower(colors[i % len(colors)], CREAM, 5, 1)) for i, (x, y) in enumerate(points)]


def lantern(x, y, color=SLATE):
    return at(
        x,
        y,
        line("M0-14v5"),
        path("M-5-6H5L3.5 6h-7z", BULB, THIN),
        path("M-7-6 0-11 7-6z", color, THIN),
        rect(-4.5, 6, 9, 2.5, color, THIN, 1),
    )


def flag(x, y, color=ROSA, height=20, flip=False):
    return at(x, y, line(f"M0 0V{-height}", PLUM, 2), path(f"M0 {-height}q8-2 17 4-9 1-17 7z", color, THIN), flip=flip)


def smoke(x, y, scale=1):
    puffs = ((0, -6, 5), (7, -16, 7), (19, -25, 9))
    return at(x, y, [path(scallop_d(px, py, r, 6), WHITE, 0, 0.9) for px, py, r in puffs], scale=scale)


def beam(x, y, length, turn):
    """A shaft of light that fades out as it goes."""
    return at(
        x,
        y,
        clip(f"M-4 0-26 {-length}H26L4 0z", glow(0, 0, length, "#fff8c9", 1), glow(0, 0, length, "#fff8c9", 1)),
        turn=turn,
    )


def wheel(x, r, color=WOOD, spokes=6, rim=4):
    bars = "".join(
        "M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(r - rim, a), *polar(rim - r, a))
        for a in spread(0, 180, spokes + 1)[:-1]
    )
    return at(
        x,
        -r - 1,
        tube(bars, color, 1.6, 0.8) if rim > 3 else line(bars, PLUM, 1),
        tube(oval_d(0, 0, r - rim / 2 - 1), color, rim, 1.5),
        circle(0, 0, 4, MAIZE, THIN),
    )


def tyre(x, r, hub=STEEL):
    return (
        circle(x, -r - 1, r, "#4a3a52") + circle(x, -r - 1, r * 0.55, hub, THIN) + circle(x, -r - 1, r * 0.18, PLUM, 0)
    )


def barrel(x, y=-1):
    return at(
        x,
        y,
        solid(
            "M-9 0Q-14-13-9-26H9Q14-13 9 0z",
            WOOD,
            line("M-4-26V0M4-26V0", BROWN, 1),
            line("M-13-7H13M-13-19H13", SLATE, 2.5),
            depth=(3, 0),
        ),
    )


def crate(x, fruit=CHILI):
    return at(
        x,
        -1,
        dots([(-7, -17), (7, -17), (0, -19)], 4.5, fruit, THIN),
        solid(box_d(-13, -15, 26, 15, 1.5), SAND, line("M-13-7.5H13"), depth=(2, 0)),
    )


def agave(x, y=-1, scale=1, pot=CLAY):
    blades = [
        at(0, -11, path("M-3 0Q-4-12 0-23 4-12 3 0z", color, THIN), turn=a)
        for a, color in ((-52, TEAL), (52, TEAL), (-26, "#3fbfa0"), (26, "#3fbfa0"), (0, TEAL))
    ]
    return at(x, y, blades, solid("M-9-13H9L6 0H-6z", pot, edge=THIN, depth=(2, 0)), scale=scale)


def waves(color=SKY):
    return solid(
        "M-112-1q-8-6 0-12" + "q7 6 14-1 7 7 14 1" * 8 + "q8 6 0 12z",
        color,
        shine("M-96-5h14M-40-5h20M24-5h12M74-5h18", 1.6),
        depth=(0, 2),
    )


def dome(x, y, r, color, *details):
    return solid(
        f"M{x - r} {y}C{x - r} {y - r * 0.9} {x - r * 0.3} {y - r} {x} {y - r * 1.25} {x + r * 0.3} {y - r} {x + r} {y - r * 0.9} {x + r} {y}z",
        color,
        *details,
        depth=(r * 0.22, 0),
    )


def wall(x, top, w, color, *details, bottom=-1):
    """A block centred on x, shaded down its right side."""
    return solid(box_d(x - w / 2, top, w, bottom - top), color, *details, depth=(min(9, w * 0.16), 0))

"""The drawing kit for sheets made by programs: the palette, shapes, shading, placing and the sheet itself.

Every function returns SVG text. Wherever parts are taken, nested lists and generators will do, and None is skipped.
A shape's `edge` is the width of its plum outline: BOLD, THIN, any number, or 0 for none.
"""

import math
import re
from pathlib import Path


def _fills():
    """The palette's own colours, from the style sheet that the drawn pictures use."""
    css = (Path(__file__).resolve().parent.parent / "style.css").read_text()
    return dict(re.findall(r"^\.([a-z]+)\{fill:(#[0-9a-f]{6})\}", css, re.M))


_FILLS = _fills()
PLUM = _FILLS["plum"]
CREAM = _FILLS["cream"]
MAIZE = _FILLS["maize"]
ORANGE = _FILLS["orange"]
CHILI = _FILLS["chili"]
ROSA = _FILLS["rosa"]
CACTUS = _FILLS["cactus"]
TURQUOISE = _FILLS["turquoise"]
BLUE = _FILLS["blue"]
VIOLET = _FILLS["violet"]
PURPLE = _FILLS["purple"]

WHITE = "#fffaf4"
GOLD = "#ffc21f"
AMBER = "#d98a1c"
MASA = "#ffd35c"
SAND = "#f2b679"
CLAY = "#cf6a3c"
WOOD = "#b9713d"
BROWN = "#8a4526"
COCOA = "#5a2d22"
WINE = "#a82552"
PINK = "#ff9dbb"
LIME = "#c6ef6b"
LEAF = "#2f8f46"
TEAL = "#16989c"
SKY = "#6cc7f0"
STEEL = "#c3cbdc"
STONE = "#9a93a8"
SLATE = "#5d5673"
NIGHT = "#2c1f5c"

FESTIVE = (ROSA, MAIZE, TURQUOISE, ORANGE, VIOLET, CACTUS)

BOLD = 2
THIN = 1.3

_definitions = {}
_sprites = []


# Colours


def mix(a, b, share):
    """Colour `a` with `share` (0 to 1) of colour `b` in it."""
    channels = ((int(a[i : i + 2], 16), int(b[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(x + (y - x) * share):02x}" for x, y in channels)


def shade(color, share=0.22):
    """The colour in shadow: yellows turn towards amber and the rest towards plum, so that neither goes grey."""
    red, green, blue = (int(color[i : i + 2], 16) for i in (1, 3, 5))
    is_yellow = red > 200 and green > 160 and blue < green - 15
    return mix(color, "#b04a10" if is_yellow else "#3a1763", share)


def tint(color, share=0.4):
    return mix(color, "#fffdf2", share)


def recolor(parts, change):
    """The parts with every colour passed through `change`; outlines stay plum."""
    return re.sub(r'(?<=")#[0-9a-f]{6}(?=")', lambda m: m[0] if m[0] == PLUM else change(m[0]), join(parts))


def gradient(*stops, across=False):
    """A fill that runs from top to bottom (or left to right) through evenly spaced colours."""
    direction = "" if across else ' x2="0" y2="1"'
    body = "".join(f'<stop offset="{i / (len(stops) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(stops))
    return f"url(#{define('linearGradient', body, direction)})"


def glow(x, y, radius, color, opacity=0.8):
    """A soft round light."""
    stops = ((0, opacity), (0.45, opacity * 0.45), (1, 0))
    body = "".join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{n(a)}"/>' for at, a in stops)
    return circle(x, y, radius, f"url(#{define('radialGradient', body)})", 0)


# Outlines, as path data


def n(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def polar(radius, degrees, x=0, y=0):
    """The point at an angle measured clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def spread(start, end, count):
    """`count` evenly spaced values, both ends included."""
    return [start + (end - start) * i / (count - 1) for i in range(count)] if count > 1 else [(start + end) / 2]


def box_d(x, y, w, h, r=0):
    if not r:
        return f"M{n(x)} {n(y)}h{n(w)}v{n(h)}h{n(-w)}z"
    r = min(r, w / 2, h / 2)
    a, c = f"a{n(r)} {n(r)} 0 0 1", n(r)
    return (
        f"M{n(x + r)} {n(y)}h{n(w - 2 * r)}{a} {c} {c}v{n(h - 2 * r)}{a} -{c} {c}"
        f"h{n(2 * r - w)}{a} -{c} -{c}v{n(2 * r - h)}{a} {c} -{c}z"
    )


def oval_d(x, y, rx, ry=None):
    arc = f"a{n(rx)} {n(ry or rx)} 0 1 1"
    return f"M{n(x - rx)} {n(y)}{arc} {n(2 * rx)} 0{arc} {n(-2 * rx)} 0z"


def arch_d(x, bottom, w, h):
    """A round-topped opening, centred on x."""
    return f"M{n(x - w / 2)} {n(bottom)}v{n(w / 2 - h)}a{n(w / 2)} {n(w / 2)} 0 0 1 {n(w)} 0V{n(bottom)}z"


def polygon_d(points):
    return "M" + "L".join(f"{n(x)} {n(y)}" for x, y in points) + "z"


def smooth_d(points):
    """A closed curve that rounds off the polygon's corners."""
    pairs = list(zip(points, points[1:] + points[:1]))
    middles = [f"{n((a[0] + b[0]) / 2)} {n((a[1] + b[1]) / 2)}" for a, b in pairs]
    return f"M{middles[-1]}" + "".join(f"Q{n(x)} {n(y)} {m}" for (x, y), m in zip(points, middles)) + "z"


def star_d(x, y, outer, inner=None, points=5):
    radii = (outer, inner or outer * 0.5)
    return polygon_d([polar(radii[i % 2], i * 180 / points, x, y) for i in range(points * 2)])


def scallop_d(x, y, radius, lobes, squash=1):
    """A disc with a rim of round lobes: flowers, rosettes, bushes."""
    corners = [polar(radius, (i + 0.5) * 360 / lobes) for i in range(lobes + 1)]
    places = [f"{n(x + px)} {n(y + py * squash)}" for px, py in corners]
    r = radius * math.sin(math.pi / lobes) * 1.12
    return f"M{places[0]}" + "".join(f"A{n(r)} {n(r * squash)} 0 0 1 {place}" for place in places[1:]) + "z"


# Shapes


def _paint(fill, edge, opacity):
    outline = {0: "", BOLD: ' class="o"', THIN: ' class="t"'}.get(edge)
    if outline is None:
        outline = f' stroke="{PLUM}" stroke-width="{n(edge)}" stroke-linejoin="round" stroke-linecap="round"'
    return f'fill="{fill}"{outline}' + (f' opacity="{n(opacity)}"' if opacity != 1 else "")


def path(d, fill, edge=BOLD, opacity=1):
    return f'<path d="{d}" {_paint(fill, edge, opacity)}/>'


def pierced(d, fill, edge=0):
    """A path whose inner outlines are holes."""
    return f'<path d="{d}" fill-rule="evenodd" {_paint(fill, edge, 1)}/>'


def rect(x, y, w, h, fill, edge=BOLD, r=0, opacity=1):
    return path(box_d(x, y, w, h, r), fill, edge, opacity)


def circle(x, y, r, fill, edge=BOLD, opacity=1):
    return f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" {_paint(fill, edge, opacity)}/>'


def ellipse(x, y, rx, ry, fill, edge=BOLD, opacity=1):
    return f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(rx)}" ry="{n(ry)}" {_paint(fill, edge, opacity)}/>'


def line(d, color=PLUM, width=THIN, dash=None, opacity=1):
    extra = (f' stroke-dasharray="{dash}"' if dash else "") + (f' opacity="{n(opacity)}"' if opacity != 1 else "")
    ends = 'stroke-linecap="round" stroke-linejoin="round"'
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{n(width)}" {ends}{extra}/>'


def tube(d, color, width, edge=BOLD):
    """A thick outlined stroke: poles, handles, stems, arms."""
    return line(d, PLUM, width + 2 * edge) + line(d, color, width)


def shine(d, width=2, opacity=0.7):
    """The one highlight."""
    return line(d, "#ffffff", width, opacity=opacity)


def dots(places, r, fill, edge=0):
    return path("".join(oval_d(x, y, r) for x, y in places), fill, edge)


def star(x, y, r, fill=MAIZE, edge=THIN):
    return path(star_d(x, y, r), fill, edge)


def sparkle(x, y, r, fill="#ffffff", edge=0):
    pinch = f"Q{n(x)} {n(y)} "
    corners = ((x + r, y), (x, y + r), (x - r, y), (x, y - r))
    return path(f"M{n(x)} {n(y - r)}" + "".join(f"{pinch}{n(a)} {n(b)}" for a, b in corners) + "z", fill, edge)


def solid(d, fill, *details, edge=BOLD, depth=3):
    """The house style in one call: a shape shaded at its lower right, with details painted inside its outline."""
    dx, dy = depth if isinstance(depth, tuple) else (depth, depth * 0.8)
    lit = f'<path d="{d}" fill="{fill}" transform="translate({n(-dx)} {n(-dy)})"/>'
    return path(d, shade(fill), 0) + clip(d, lit, details) + (path(d, "none", edge) if edge else "")


def painted(d, fill, *details, edge=BOLD):
    """Like `solid`, without the shade."""
    return path(d, fill, 0) + clip(d, details) + (path(d, "none", edge) if edge else "")


# Placing


def join(*parts):
    return "".join(part if isinstance(part, str) else join(*part) for part in parts if part)


def at(x, y, *parts, scale=1, turn=0, flip=False):
    """The parts moved to (x, y), turned clockwise by degrees, and scaled by a number or a pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    steps = [
        f"translate({n(x)} {n(y)})" if x or y else "",
        f"rotate({n(turn)})" if turn else "",
        f"scale({-sx if flip else sx:.4g} {sy:.4g})" if flip or scale != 1 else "",
    ]
    transform = "".join(steps)
    return f'<g transform="{transform}">{join(parts)}</g>' if transform else join(parts)


def mirrored(*parts):
    """The parts and their reflection about x = 0."""
    drawing = join(parts)
    return drawing + at(0, 0, drawing, flip=True)


def around(count, *parts, start=0):
    """The parts repeated in a ring about the origin."""
    drawing = join(parts)
    return join(at(0, 0, drawing, turn=start + i * 360 / count) for i in range(count))


def faded(opacity, *parts):
    return f'<g opacity="{n(opacity)}">{join(parts)}</g>'


def clip(d, *parts):
    window = define("clipPath", f'<path d="{d}"/>')
    return f'<g clip-path="url(#{window})">{join(parts)}</g>'


def use(name):
    """A definition of this sheet ("taco") or of another ("icons/taco")."""
    sheet, _, part = name.rpartition("/")
    return f'<use href="{sheet}{".svg" if sheet else ""}#{part}"/>'


# The sheet


def define(tag, body, attributes=""):
    """Adds a definition, once however often it is asked for, and returns its id."""
    return _definitions.setdefault((tag, attributes, body), f"_{len(_definitions)}")


def shared(*parts):
    """Stores a drawing that is placed many times once, and returns a reference to it."""
    return use(define("g", join(parts)))


def centred(width, height=None):
    """A sprite's box with the origin in its middle."""
    return -width / 2, -(height or width) / 2, width, height or width


def sprite(name, box, *parts, slices=None):
    attributes = f'id="{name}" data-box="{" ".join(map(n, box))}"'
    if slices:
        attributes += f' data-slice="{" ".join(map(n, slices))}"'
    _sprites.append(f"<g {attributes}>{join(parts)}</g>")


def print_sheet():
    print('<svg xmlns="http://www.w3.org/2000/svg"><defs>')
    for (tag, attributes, body), name in _definitions.items():
        print(f'<{tag} id="{name}"{attributes}>{body}</{tag}>')
    print("\n".join(_sprites))
    print("</defs></svg>")

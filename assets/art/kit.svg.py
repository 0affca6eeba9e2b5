"""The widget kit: buttons, frames, ribbons, bars and the white shapes that particles tint."""

import math

PLUM = "#3a1733"
CREAM = "#fff6dd"

# Face and lip of each look.
LOOKS = {
    "go": ("#5cc04a", "#2f8f46"),
    "improve": ("#ffcf3f", "#d98a1c"),
    "premium": ("#e5407c", "#a82458"),
    "grey": ("#b3a8b5", "#7f7385"),
    "violet": ("#8a5cf0", "#6238b8"),
    "turquoise": ("#2fc4b6", "#16888f"),
    "danger": ("#e8402f", "#a82a26"),
    "orange": ("#ff7a3c", "#c94f24"),
    "blue": ("#3f74dc", "#27479b"),
    "purple": ("#6b3599", "#421a63"),
}

sprites = []


def sprite(name, box, *shapes, borders=None):
    sliced = f' data-slice="{borders}"' if borders else ""
    sprites.append(f'<g id="{name}" data-box="{box}"{sliced}>{"".join(shapes)}</g>')


def slab(x, y, width, height, radius, fill, extra=""):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}" {extra}/>'


def lipped(width, height, radius, face, lip, depth):
    """A chunky outlined block whose darker lip shows below its face."""
    return (slab(1, 1, width - 2, height - 2, radius, lip)
            + slab(1, 1, width - 2, height - 2 - depth, radius, face)
            + slab(1, 1, width - 2, height - 2, radius, "none", 'class="o"'))


def gleam(x, y, length):
    return f'<path d="M{x} {y}h{length}" stroke="#fff" stroke-opacity=".45" stroke-width="2.6" stroke-linecap="round"/>'


def sunk(width, height, radius, face, lip, depth):
    """The same block pressed in: its face has gone down over the lip, which shows above it as a shadow."""
    return (slab(1, 1, width - 2, height - 2, radius, lip)
            + slab(1, 1 + depth, width - 2, height - 2 - depth, radius, face)
            + slab(1, 1, width - 2, height - 2, radius, "none", 'class="o"'))


for look, (face, lip) in LOOKS.items():
    sprite(f"button-{look}", "0 0 48 40", lipped(48, 40, 10, face, lip, 4), gleam(10, 5.5, 11), borders="13 13 13 16")
sprite("button-pressed", "0 0 48 40", sunk(48, 40, 10, *LOOKS["grey"], 3), borders="13 16 13 13")

sprite("close", "-17 -17 34 34",
       '<circle r="15.5" fill="#a82a26"/><ellipse cy="-1.5" rx="15" ry="14" fill="#e8402f"/>',
       '<circle r="15.5" fill="none" class="o"/>',
       f'<path d="M-5.5-6.500l11 11m0-11l-11 11" stroke="{PLUM}" stroke-width="7" stroke-linecap="round"/>',
       f'<path d="M-5.5-6.500l11 11m0-11l-11 11" stroke="{CREAM}" stroke-width="3.8" stroke-linecap="round"/>')

# Surfaces. The frame is drawn at a pop-up's usual size, so that its stitches stretch but little.
sprite("frame", "0 0 270 260", lipped(270, 260, 18, CREAM, "#e0a85c", 6),
       slab(9, 9, 252, 236, 12, "none", 'stroke="#e5407c" stroke-width="2" stroke-dasharray="6 4.5" stroke-linecap="round"'),
       borders="26 26 26 32")
sprite("card", "0 0 56 56", lipped(56, 56, 13, CREAM, "#e0a85c", 4.5), borders="17 17 17 21")
sprite("well", "0 0 32 32", slab(0, 0, 32, 32, 10, "#fff"), borders="12 12 12 12")
sprite("dark", "0 0 32 32", slab(1, 1, 30, 30, 9, "#2c1045"), slab(1, 3.5, 30, 27.5, 9, "#421a63"),
       slab(1, 1, 30, 30, 9, "none", 'class="o"'), borders="12 13 12 12")
sprite("pill", "0 0 44 40", slab(1, 1, 42, 38, 19, "#fff", 'class="o"'), borders="20 19.5 20 19.5")

for name, face, lip, tails in (("ribbon", "#e5407c", "#bd2c66", "#a82458"), ("ribbon-gloomy", "#6d3aa0", "#53277f", "#48206f")):
    sprite(name, "0 0 200 44",
           *(f'<g transform="{side}"><path d="M30 11H2l8 15-8 15h38V30z" fill="{tails}" class="o"/>'
             f'<path d="M24 33l16 8V33z" fill="{PLUM}"/></g>' for side in ("scale(1)", "matrix(-1 0 0 1 200 0)")),
           f'<g transform="translate(20 0)">{lipped(160, 37, 9, face, lip, 3.5)}{gleam(11, 5.5, 50)}</g>',
           borders="44 16 44 24")

sprite("bar-track", "0 0 24 18", slab(1, 1, 22, 16, 8, "#421a63", 'class="o"'), borders="10 8.5 10 8.5")
sprite("bar-fill", "0 0 20 12", slab(0, 0, 20, 12, 6, "#dcdcdc"), slab(0, 0, 20, 9.5, 4.75, "#fff"), borders="6 5.5 6 5.5")
sprite("knob", "-16 -16 32 32", '<circle r="14" fill="#d98a1c"/><ellipse cy="-1.5" rx="13.5" ry="12.5" fill="#ffcf3f"/>',
       '<circle r="14" fill="none" class="o"/><circle cy="-1" r="5" fill="#ff7a3c" class="t"/>')

# A painted tile, in white, to lay faintly over a wall.
sprite("tile", "-32 -32 64 64",
       *(f'<path d="M0-5Q-8-13 0-22 8-13 0-5z" fill="#fff" transform="rotate({turn})"/>' for turn in range(0, 360, 90)),
       *(f'<circle cx="11" cy="11" r="2.2" fill="#fff" transform="rotate({turn})"/>'
         f'<path d="M32 23l-9 9h9z" fill="#fff" transform="rotate({turn})"/>' for turn in range(0, 360, 90)),
       '<circle r="2.5" fill="#fff"/>')

FLAG = ("M-15 0h30v27l-5-4-5 4-5-4-5 4-5-4-5 4zM0 5l4 6-4 6-4-6zM-9 8a2 2 0 1 0 .1 0zM9 8a2 2 0 1 0 .1 0z"
        "M-9 15l2 2-2 2-2-2zM9 15l2 2-2 2-2-2z")
FLAG_COLOURS = ["#38d6c4", CREAM, "#e5407c", "#5cc04a", "#8a5cf0"]


def hanging_flag(index):
    x = 16 + 36 * index
    t = x / 320
    y = 3 + 60 * t * (1 - t)
    tilt = math.degrees(math.atan(60 * (1 - 2 * t) / 320))
    return (f'<path d="{FLAG}" fill-rule="evenodd" fill="{FLAG_COLOURS[index % 5]}" '
            f'transform="translate({x} {y:.1f}) rotate({tilt:.1f})"/>')


sprite("bunting", "0 0 320 48", *map(hanging_flag, range(9)),
       f'<path d="M0 3Q160 33 320 3" fill="none" stroke="{PLUM}" stroke-width="1.3"/>')

FADE = ('<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="100">'
        '<stop offset=".25" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')
sprite("rays", "-100 -100 200 200",
       *(f'<path d="M0 0l-13-100h26z" fill="url(#fade)" transform="rotate({turn})"/>' for turn in range(0, 360, 30)))

sprite("spark", "-10 -10 20 20", '<path d="M0-10Q1.5-1.5 10 0 1.5 1.5 0 10-1.5 1.5-10 0-1.5-1.5 0-10z" fill="#fff"/>')
sprite("confetti", "-6 -4 12 8", '<path d="M-5.5-2.500Q0-4.5 5.5-3v5.500Q0 1-5.5 3z" fill="#fff"/>')
sprite("puff", "-16 -14 32 28", '<path d="M-9 11a7 7 0 0 1-3-12 8 8 0 0 1 10-10 8 8 0 0 1 13 7 8 8 0 0 1-2 14 9 9 0 0 1-9 2 8 8 0 0 1-9-1z" fill="#fff"/>')
sprite("ring", "-32 -32 64 64", '<circle r="29" fill="none" stroke="#fff" stroke-width="4"/>')

sprite("app-icon", "-32 -32 64 64", slab(-30, -30, 60, 60, 14, "#ff7a3c", 'class="o"'),
       '<circle r="24" fill="#ffc24a"/><use href="icons.svg#taco" transform="rotate(-12) scale(1.65)"/>')

print(f'<svg xmlns="http://www.w3.org/2000/svg"><defs>{FADE}{"".join(sprites)}</defs></svg>')

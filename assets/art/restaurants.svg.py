"""The thirty restaurants, each as it looks for sale, open and with prestige, with its night lights and its icon."""

from lib.building import *
from lib.places.capital import CAPITAL
from lib.places.coast import COAST
from lib.places.country import COUNTRY, la_bici_original
from lib.places.skins import SKINS

BOX = (-120, -220, 240, 220)


def weathered(color):
    grey = sum(int(color[i : i + 2], 16) for i in (1, 3, 5)) // 3
    return mix(mix(color, f"#{grey:02x}{grey:02x}{grey:02x}", 0.55), "#b9aec4", 0.3)


def for_sale(restaurant):
    price_tag = join(
        tube("M0 0V-30", WOOD, 4),
        at(
            0,
            -44,
            solid("M-30 0-18-17H26q4 0 4 4V13q0 4-4 4H-18z", CHILI, depth=2),
            rect(-14, -12, 39, 24, CREAM, THIN, 3),
            circle(-21, 0, 2.5, PLUM, 0),
            at(5.5, -1, taco(), scale=0.8),
            turn=-8,
        ),
    )
    return recolor(restaurant.draw(Look(for_sale=True)), weathered), at(74, -3, price_tag)


def with_prestige(restaurant):
    x, y = restaurant.crown
    pole_top = min(y + 62, -104)
    marigolds = [
        at(dx, dy, flower(color, CREAM, 6.5)) for dx, dy, color in ((-6, -20, ORANGE), (5, -21, ROSA), (0, -28, MAIZE))
    ]
    urn = marigolds, solid("M-9-17H9Q9-7 3-5l3 4H-6l3-4Q-9-7-9-17z", GOLD, edge=THIN, depth=2)
    return join(
        glow(0, -104, 116, "#ffe98f", 0.75),
        [bunting((0, y + 4), (side * 112, pole_top), 7) for side in (-1, 1)],
        mirrored(tube(f"M112-3V{pole_top}", GOLD, 3, 1.5), star(112, pole_top - 4, 7.5, GOLD)),
        restaurant.draw(Look(prestige=True)),
        mirrored(at(106, 0, urn)),
        big(x, max(y - 12, -205), crown(), 1 if y < -192 else 1.25),
        [sparkle(*place, "#fffbe0", 1) for place in ((-84, y + 8, 8), (88, y + 16, 6), (-100, -58, 5), (98, -70, 7))],
    )


def lights(restaurant):
    """Lamplight wherever glass or a bulb shows, which a black and white copy of the building decides."""
    drawing = (
        restaurant.draw(Look())
        .replace('class="o"', 'stroke="#000" stroke-width="2"')
        .replace('class="t"', 'stroke="#000" stroke-width="1.3"')
    )
    drawing = re.sub(
        r'(?<!clip-path=)"(#[0-9a-f]{6}|url\(#\w+\))"',
        lambda m: '"#fff"' if m[1] in (GLASS, BULB) else '"#000"',
        drawing,
    )
    region = ' maskUnits="userSpaceOnUse" x="-120" y="-220" width="240" height="220"'
    return f'<g mask="url(#{define("mask", drawing, region)})">{rect(*BOX, "#ffe873", 0)}</g>'


def miniature(restaurant):
    """The building at icon size, on a bold silhouette so that it holds together."""
    drawing = restaurant.draw(Look())

    def outlined(width):
        return drawing.replace('class="o"', f'stroke="{PLUM}" stroke-width="{width}" stroke-linejoin="round"')

    return at(0, 22, outlined(13), outlined(3), scale=44 / restaurant.size)


for name, restaurant in [*enumerate(COUNTRY + COAST + CAPITAL), ("legacy", la_bici_original)]:
    sprite(f"normal-{name}", BOX, restaurant.draw(Look()))
    sprite(f"sale-{name}", BOX, for_sale(restaurant))
    sprite(f"prestige-{name}", BOX, with_prestige(restaurant))
    sprite(f"lights-{name}", BOX, lights(restaurant))
    sprite(f"icon-{name}", centred(48), miniature(restaurant))
for number, skin in enumerate(SKINS):
    sprite(f"skin-{number}", BOX, skin())
print_sheet()

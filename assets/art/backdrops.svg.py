"""What lies behind the plate: tablecloths that tile, and the slices of the sunburst and of the fiesta's wheel."""

from lib.draw import *

TILE = 160


def talavera(light, dark):
    petal = "M0-7C-11-16-7-27 0-33 7-27 11-16 0-7z"
    flower = join(around(4, path(petal, light, 0)), around(4, at(0, 0, path(petal, dark, 0), scale=0.78), start=45),
                  circle(0, 0, 4.5, light, 0))
    knot = join(path(star_d(0, 0, 17, 7, 4), dark, 0), around(4, circle(0, -17, 3, light, 0), start=45))
    return flower, knot


def marigolds(light, dark):
    bloom = join(around(3, path("M0-16q-11-10 0-21 11 11 0 21z", dark, 0), start=20), path(scallop_d(0, 0, 21, 12), light, 0),
                 path(scallop_d(0, 0, 13, 9), dark, 0), circle(0, 0, 6, light, 0))
    return bloom, join(around(6, circle(0, -9, 3, dark, 0)), circle(0, 0, 3, light, 0))


def desert(light, dark):
    cactus = join(line("M0 24V-22M0 8h-9q-6 0-6-6v-9M0 0h9q6 0 6-6v-7", light, 9), line("M0 20V-20", dark, 1.5, "3 5"))
    pepper = join(path("M1-8C8-12 13-6 10 2 7 10-4 15-13 11-4 8-3-1 1-8z", dark, 0), line("M6-9q0-4 4-5", dark, 2.5))
    return at(0, 0, cactus, turn=-12), at(0, 0, pepper, scale=1.3)


def weave(light, dark):
    def steps(count, color):
        return (rect(-6 * (count - i) + 3, -6 * i - 3, 12 * (count - i) - 6, 12 * i + 6, color, 0) for i in range(count))

    return join(steps(6, light), steps(4, dark), steps(2, light)), join(steps(3, dark), steps(1, light))


def suns(light, dark):
    return join(path(star_d(0, 0, 30, 19, 12), light, 0), circle(0, 0, 14, dark, 0)), sparkle(0, 0, 12, light)


def moons(light, dark):
    moon = path("M8-20a21 21 0 1 0 10 34A19 19 0 0 1 8-20z", light, 0)
    return moon, join(sparkle(0, 0, 10, tint(light, 0.3)), dots([(-20, 14), (18, -18), (16, 20)], 1.6, tint(light, 0.3)))


def cloth(name, motifs, ground, contrast):
    large, small = map(shared, motifs(tint(ground, contrast), shade(ground, contrast * 0.75)))
    half = TILE // 2
    grid = [(x, y) for x in range(3) for y in range(3)]
    sprite(name, (0, 0, TILE, TILE), rect(-2, -2, TILE + 4, TILE + 4, ground, 0),
           (at(x * half, y * half, large) for x, y in grid),
           (at(x * half + half / 2, y * half + half / 2, small) for x, y in grid))


# Each cloth is sunny at rest, and glows like embers under the combo's fire.
for number, (motifs, sunny, glowing) in enumerate(
    [(talavera, "#ff8a3c", "#c81e3c"), (marigolds, "#ff7452", "#b81462"), (desert, "#ff9a33", "#d02a24"), (weave, "#ff7d45", "#9c1a7c")]
):
    cloth(f"idle-{number}", motifs, sunny, 0.09)
    cloth(f"active-{number}", motifs, glowing, 0.1)
cloth("good", suns, GOLD, 0.3)
cloth("bad", moons, "#241650", 0.13)

# A twelfth of a wheel, with the hub at the bottom. It is painted past its edges so that slices join without a seam.
SLICE = (-96, -350, 192, 350)


def sector(start, end, color):
    return path(polygon_d([(0, 0), polar(420, start), polar(420, end)]), color, 0)


def falloff(*stops):
    """A fill that changes with the distance from the hub; a stop is (distance, colour, opacity)."""
    body = "".join(f'<stop offset="{n(far / 350)}" stop-color="{color}" stop-opacity="{opacity}"/>' for far, color, opacity in stops)
    return f"""url(#{define("radialGradient", body, ' gradientUnits="userSpaceOnUse" cx="0" cy="0" r="350"')})"""


# Glow, rays and darker corners in one picture, as every layer that covers the screen is costly.
sprite("sunburst", SLICE,
       rect(-98, -352, 196, 354, falloff((130, "#ffc94a", 0.62), (205, "#ff9a3c", 0.1), (240, ROSA, 0.14), (340, ROSA, 0.62)), 0),
       sector(-7.5, 7.5, falloff((130, "#ffe9a0", 0.42), (350, "#ffd9a0", 0.14))))
sprite("ray", SLICE, sector(-4.5, 4.5, falloff((150, CREAM, 0.95), (230, MAIZE, 0.8), (350, GOLD, 0.5))))


def garland(radius, color, size):
    return (circle(*polar(radius, a), size, color, 0) for a in (-15, -7.5, 0, 7.5, 15))


WHEELS = [
    ((ROSA, "#b52a86"), (ORANGE, TURQUOISE), lambda: around(7, ellipse(0, -10, 4.6, 7, MAIZE, THIN)) + circle(0, 0, 5, VIOLET, THIN)),
    ((VIOLET, PURPLE), (TURQUOISE, ROSA), lambda: star(0, 0, 17)),
    ((GOLD, ORANGE), (CHILI, CACTUS), lambda: path(star_d(0, 0, 19, 10, 8), CREAM, THIN) + circle(0, 0, 7, ROSA, THIN)),
]
# The ground, the pattern over it and the details over that, in one picture: the wheel covers most of the screen.
for level, ((inner, outer), (first, second), emblem) in enumerate(WHEELS):
    sprite(f"fiesta-{level}", SLICE,
           rect(-98, -352, 196, 354, gradient(outer, inner, tint(inner)), 0),
           sector(-7.5, 7.5, first), sector(-2, 2, tint(first, 0.35)), sector(13.5, 16.5, second), sector(-16.5, -13.5, second),
           garland(156, CREAM, 3.5), at(0, -188, emblem()), garland(222, MAIZE, 4.5),
           (at(*polar(256, a), emblem(), scale=1.2, turn=a) for a in (-15, 15)), garland(292, CREAM, 6))

print_sheet()

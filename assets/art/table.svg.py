"""The taco screen: the plate and what lies on it, the bunting, the combo's blaze, and the bars."""

from lib.draw import *
from lib.motifs import chili, taco


def plate():
    leaf = path("M0-131q7 8 0 17q-7-9 0-17z", BLUE, 0)
    bud = join(circle(0, -122, 2.6, ORANGE, 0), dots([(0, -130), (0, -114.5)], 1.1, BLUE))
    return join(
        ellipse(0, 10, 141, 139, PLUM, 0, 0.28),
        path(scallop_d(0, 4, 136, 40), "#b9b4dc"),
        path(scallop_d(0, 0, 136, 40), BLUE),
        circle(0, 0, 134, WHITE, 0),
        around(20, leaf),
        around(20, bud, start=9),
        circle(0, 0, 111, BLUE, 0),
        painted(oval_d(0, 0, 108.5), "#d5d6ee", circle(0, 6, 105, "#f3f2fb", 0), edge=0),
    )


sprite("plate", (-145, -150, 290, 300), plate())

sprite(
    "lime", centred(48, 32),
    at(0, -9,
       path("M-21 0a21 21 0 0 0 42 0z", LEAF),
       path("M-17.5 1.2a17.5 16 0 0 0 35 0z", LIME, 0),
       line("M0 2v14M0 2l-11 10M0 2l11 10", "#f4ffd0", 1.6)),
)


def salsa(color, bits, spoon):
    return join(
        ellipse(0, 4, 25, 24, PLUM, 0, 0.28),
        solid(oval_d(0, 0, 23), CLAY, around(14, circle(0, -20, 1.2, CREAM, 0))),
        painted(oval_d(0, 0, 16.5), shade(color), circle(0, 2.5, 16, color, 0), edge=THIN),
        dots([(-7, 3), (5, 8), (7, -3), (-1, -4)], 1.3, CREAM),
        dots([(-3, 9), (1, 2), (10, 3), (-9, -3)], 1.6, bits),
        shine("M-10-5q2-4 6-5", 1.6, 0.5),
        at(0, 0, tube("M0-5V-27", SAND, 3.6, THIN), path("M-5.5 0q0-9 5.5-9t5.5 9q-5.5 2-11 0z", SAND, THIN), turn=spoon),
    )


sprite("salsa-roja", centred(60), salsa(CHILI, LEAF, -35))
sprite("salsa-verde", centred(60), salsa(CACTUS, LEAF, -50))

# A last pinch of garnish over the filling.
HERB = join(path("M0 4c-6 1-7-5-3-5.5-1-5.5 7-5.5 6 0 5 1 3 6.5-3 5.5z", "#4cb548", 1), line("M0 3v-4", LEAF, 1))
ONION = rect(-3, -2.4, 6, 4.8, WHITE, 1, 1.5)
RED_ONION = tube("M-5 2a6 6 0 0 1 10-2", "#d668b0", 1.6, 1)
RADISH = join(circle(0, 0, 4.6, ROSA, 1), circle(0, 0, 3, WHITE, 0))
CHILI_RING = join(circle(0, 0, 4.2, LEAF, 1), circle(0, 0, 2.2, LIME, 0))
GARNISHES = [(), (HERB, ONION), (HERB, RED_ONION), (ONION, CHILI_RING), (HERB, RADISH)]
for number, pieces in enumerate(GARNISHES):
    places = [polar(50 + 4 * (i % 3), i * 51 + number * 17) for i in range(7)] if pieces else []
    sprite(f"garnish-{number}", centred(150), (at(x, y, pieces[i % 2], turn=i * 77) for i, (x, y) in enumerate(places)))

# Cut paper. The flags are white, to be tinted.
FLAG = "M-16 0h32v30l-4-4-4 4-4-4-4 4-4-4-4 4-4-4-4 4z"
CUTS = [
    "M0 6l4.5 7-4.5 7-4.5-7z" + "".join(oval_d(x, y, 1.9) for x in (-10, 10) for y in (8, 18)),
    oval_d(0, 13, 2.4) + "".join(oval_d(*polar(6.5, a, 0, 13), 2.2) for a in range(0, 360, 60))
    + "M-12.5 10l2 3-2 3-2-3zM12.5 10l2 3-2 3-2-3z",
    "M0 20c-10-7-5-15 0-10 5-5 10 3 0 10z" + "".join(oval_d(x, y, 1.5) for x in (-11.5, 11.5) for y in (7, 13, 19)),
]
for number, cuts in enumerate(CUTS):
    sprite(f"flag-{number}", (-18, -2, 36, 34),
           at(0, 1.5, faded(0.25, pierced(FLAG + cuts, "#000000"))),
           pierced(FLAG + cuts, "#ffffff"), rect(-16, 0, 32, 3, "#d8d0dc", 0), path(FLAG, "none", THIN))
sprite("string", (-165, -2, 330, 26), line("M-165 0Q0 40 165 0", PLUM, 1.5))

# The combo's blaze is a ring of these tongues. They stand on the origin, which the plate's rim hides.
TONGUE = (-42, -124, 84, 124)


def tongue(d, *colors):
    """The shape with ever smaller copies inside it."""
    cores = (at(0, 0, path(d, color, 0), scale=1 - (i + 1) * 0.23) for i, color in enumerate(colors[1:]))
    return join(path(d, colors[0]), cores)


def flame(height, phase):
    """A tongue of fire with a smaller lick at its side; `phase` runs from 0 to 1 as a wave passes up it."""
    tip, waist = (math.sin(2 * math.pi * phase + lag) for lag in (0, 1.9))
    h = height * (1 + 0.07 * math.cos(2 * math.pi * phase))
    lick = h * (0.62 + 0.07 * waist)
    return (
        f"M-26 0C-42 {n(-0.25 * h)} {n(-24 + 3 * waist)} {n(-0.42 * h)} {n(-27 + 4 * tip)} {n(-lick)}"
        f"Q{n(-16 + 3 * waist)} {n(-lick + 6)} {n(-13 + 4 * waist)} {n(-0.5 * h)}"
        f"C{n(-12 + 9 * waist)} {n(-0.7 * h)} {n(6 + 8 * waist)} {n(-0.76 * h)} {n(2 + 10 * tip)} {n(-h)}"
        f"C{n(24 + 8 * waist)} {n(-0.78 * h)} 44 {n(-0.36 * h)} 26 0z"
    )


sprite("petal", TONGUE, tongue("M-24 0C-38-36-22-60 0-78 22-60 38-36 24 0z", GOLD, "#ffe06e", CREAM))
FLICKERS = 6
for frame in range(FLICKERS):
    sprite(f"flame-{frame}", TONGUE, tongue(flame(92, frame / FLICKERS), ORANGE, GOLD, "#ffe98f"))
    sprite(f"white-flame-{frame}", TONGUE, tongue(flame(113, frame / FLICKERS), "#ff5a2c", GOLD, CREAM))

# Particles.
sprite("steam", centred(16, 40), line("M0 17c-9-8 9-11 0-18s7-10 1-16", "#ffffff", 3.4))
sprite("confetti", centred(8, 12), rect(-3, -5, 6, 10, "#ffffff", 0, 1))
sprite("spark", centred(20), sparkle(0, 0, 10))
sprite("shower-taco", centred(36), taco())
sprite("shower-chili", centred(36), chili())
sprite("marigold", centred(28), path(scallop_d(0, 0, 10.5, 10), ORANGE, THIN), path(scallop_d(0, 0, 6.5, 8), GOLD, 0),
       circle(0, 0, 2.6, AMBER, 0))
sprite("streamer", centred(16, 36), line("M0-15c10 4-10 7 0 11s-10 7 0 11-6 6-2 8", "#ffffff", 3))
sprite("star", centred(28), star(0, 1, 12))

# The piñata's and the fiesta's bars.
sprite("bar", centred(40, 22), rect(-19, -10, 38, 20, "#32134f", BOLD, 10), slices=(12, 0, 12, 0))


def filler(name, width, color):
    d = box_d(-width / 2, -6.5, width, 13, 6.5)
    stripes = (path(f"M{x} 7l8-14h6l-8 14z", "#ffffff", 0, 0.22) for x in range(-width // 2 - 8, width // 2, 14))
    sprite(name, centred(width, 14), painted(d, color, stripes, rect(-width / 2, 3, width, 4, shade(color), 0, 0, 0.7), edge=0),
           shine(f"M{6 - width / 2} -3H{width / 2 - 6}", 1.8, 0.5))


filler("fill-pinata", 132, TURQUOISE)
filler("fill-flash", 132, MAIZE)
filler("fill-fiesta", 222, ROSA)

for number, (color, ring) in enumerate(
    [(TURQUOISE, CREAM), (TURQUOISE, MAIZE), (ROSA, CREAM), (ROSA, MAIZE), (VIOLET, CREAM), (VIOLET, MAIZE), (ORANGE, MAIZE)]
):
    sprite(f"rosette-{number}", centred(72), path(star_d(0, 0, 34, 26, 14), ring), solid(oval_d(0, 0, 24), color))

for frame in range(3):
    sprite(f"fuse-{frame}", centred(40), glow(0, 0, 20, MAIZE),
           at(0, 0, path(star_d(0, 0, 15 - 2 * frame, 6, 7), MAIZE, THIN), circle(0, 0, 4, WHITE, 0), turn=17 * frame))

# The rows of the carne list, with a dish for the carne's picture.
for name, color in (("bought", "#8a55d4"), ("offer", TEAL), ("locked", "#4a2470")):
    sprite(f"card-{name}", (0, 0, 100, 72),
           rect(1, 1, 98, 70, shade(color, 0.35), 0, 14), rect(1, 1, 98, 65, color, 0, 14), rect(1, 1, 98, 70, "none", BOLD, 14),
           circle(37, 34, 29, tint(color, 0.25), 0), slices=(70, 16, 16, 16))

# Over a carne that is still a secret.
sprite("question", centred(32), tube("M-7-6a7 7 0 1 1 10 6q-3 2-3 5", CREAM, 4), circle(0, 12.5, 3, CREAM))

print_sheet()

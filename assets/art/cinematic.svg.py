"""The reset cinematic: the temple at night, the flight up the beam, and the comet with its astronaut."""
import math
import random

from lib.cosmos import *
from lib.draw import *

rng = random.Random(7)
WALL, WALL_SHADE = "#9b7bb8", "#765a9e"


def temple():
    sky = ramp((0, SPACE), (0.45, "#3d1f7a"), (0.8, "#a8388a"), (1, ORANGE))
    sprite("night-sky", (0, 0, 320, 568), rect(0, 0, 320, 568, sky, 0), starfield(rng, 0, 0, 320, 380, 90))
    sprite("moon", (-40, -40, 80, 80), circle(0, 0, 39, CREAM, 0, opacity=0.1), circle(0, 0, 31, CREAM, 0, opacity=0.15),
                 circle(0, 0, 23, CREAM, 0), circle(-8, -6, 5, "#ecd9b8", 0), circle(8, 8, 6.5, "#ecd9b8", 0), circle(9, -10, 2.6, "#ecd9b8", 0))
    sprite("volcanoes", (0, 0, 340, 330),
                 path("M0 90L50 30q10 5 20 0l60 70 50-20 50 10 50-62q9 5 18 0l42 56V330H0z", "#4a2a80", 0),
                 path("M50 30q10 5 20 0l17 20-13-3-7 9-9-9-12 6-9-7zM280 28q9 5 18 0l14 19-12-3-7 8-8-8-11 5-9-3z", "#c9b3f2", 0),
                 path("M0 130q50-40 110-8t120-6 110 4V330H0z", "#35206b", 0), path("M0 190q70-36 170-6t170-12V330H0z", "#241a58", 0))
    garland = "".join(at(x, -281, MARIAMBER, scale=0.85) for x in range(-96, 97, 16) if abs(x) > 30)
    sprite("pyramid", (-215, -292, 430, 294), pyramid(5, 424, 22, 56, WALL, WALL_SHADE, ROSA, 44), garland)
    bushes = "".join(circle(x, 112 + rng.uniform(-12, 8), rng.uniform(20, 30), "#17574f") for x in range(-170, 180, 34))
    ferns = "".join(at(x, 140, "".join(at(0, 0, path("M0 0Q-9-24 0-46 9-24 0 0z", "#1f7a5c", THIN), turn=t) for t in (-50, 50, -25, 25, 0)))
                    for x in range(-150, 160, 60))
    sprite("jungle", (-170, -20, 340, 170), at(-130, 120, palm("#5c3550", "#1f7a5c"), scale=1.3),
                 at(134, 126, palm("#5c3550", "#1f7a5c"), scale=1.4, flip=True), bushes, rect(-170, 120, 340, 30, "#17574f", 0), ferns)
    sprite("altar", (-56, -58, 112, 60), rect(-53, -12, 106, 12, WALL_SHADE, BOLD, 2), rect(-43, -48, 86, 36, WALL),
                 rect(28, -47, 14, 34, WALL_SHADE, 0), rect(-50, -56, 100, 10, MAIZE, BOLD, 3), mirrored(frets(16, -35, 2, 10, TURQUOISE)),
                 at(0, -29, sun(8)))
    sprite("lid", (-56, -46, 112, 48), path("M-48-10l12-20h72l12 20z", WALL), path("M24-29h11l11 18H30z", WALL_SHADE, 0),
                 rect(-53, -11, 106, 11, ROSA, BOLD, 3), frets(-43, -8.5, 11, 7, CREAM), circle(0, -35, 8, TURQUOISE),
                 circle(-2.5, -37.5, 2.2, "#fff", 0), line("M-26-20h40", WALL_SHADE, 3, dash="6 6"))
    sprite("brazier", (-25, -46, 50, 48), brazier())
    ring = (around(16, path("M-13-96L0-124 13-96z", AMBER)) + around(16, circle(0, -105, 5, ROSA, THIN), start=11.25)
            + circle(0, 0, 99, "#6f5296") + around(24, at(-5, -94, frets(0, 0, 1, 13, MAIZE)))
            + circle(0, 0, 77, "#4a2a80") + around(8, path("M-9-58L0-75 9-58z", TEAL, THIN)) + circle(0, 0, 58, "#35206b", THIN))
    sprite("sun-stone", (-127, -127, 254, 254), ring)


def jade():
    body = "M0-58L34-49 55-19 53 24 29 53 0 59-29 53-53 24-55-19-34-49z"
    cracks = ["M8-57l-6 13 8 9-5 9", "M-54 8l15 3 6 11 13 1M53-8l-14 5-4 11", "M-6 58l4-14-8-9M5-26l-9 10 5 12M-36-46l8 14-6 10",
              "M1-4l10 9-5 12-16 18M35 8l-12 4-12-7M-20 23l8-14L1-4M34 46l-9-12 3-10M38-42l-12 12"]
    for stage in range(5):
        broken = "".join(cracks[:stage])
        for pressed in (0, 1):
            throat = MAIZE if stage > 1 else "#0f6b55"
            eye = (line("M11-16l20 6-20 8", PLUM, 4) if pressed else
                   rect(10, -21, 24, 20, CREAM, BOLD, 8) + circle(21, -11, 5.5, ORANGE if stage > 2 else PLUM, 0))
            mouth = (ellipse(0, 30, 13, 11, PLUM, 0) + ellipse(0, 33, 8, 6, throat, 0) if pressed else
                     rect(-21, 22, 42, 15, PLUM, 0, r=7) + mirrored(rect(1, 23, 9, 7, CREAM, 0, r=2), path("M11 23h7l-3 10z", CREAM, 0)))
            face = (path(body, "#3ccf9b") + path("M34-47L53-18 51 23 28 51 0 57-27 51Q44 44 34-47z", "#1fa37c", 0)
                    + line("M-45-18l15-24 18-6", "#b6ffe0", 4) + frets(-27, -42, 4, 12, "#15805f")
                    + mirrored(eye, circle(41, 15, 6.5, MAIZE, THIN), circle(41, 15, 2.4, ROSA, 0))
                    + path("M-5-8h10l6 21h-22z", "#1fa37c", THIN) + mouth)
            if broken:
                face += line(broken, MAIZE, 5 + stage * 1.5, opacity=0.35) + line(broken, PLUM, 2.5 + stage * 0.6) + line(broken, CREAM, 0.6 + stage * 0.55)
            squash = "translate(0 4) scale(1.07 .9)" if pressed else "scale(1)"
            sprite(f"jade-{2 * stage + pressed}", (-64, -64, 128, 128), f'<g transform="{squash}">{face}</g>')
    sprite("jade-shard", (-10, -10, 20, 20), path("M-8-3L1-8 8 1 2 8-5 5z", "#3ccf9b", THIN), path("M1-6L7 1 2 7z", "#1fa37c", 0))


def dancers():
    feathers = "".join(at(0, -8, path("M0-20Q-13-52 0-78 13-52 0-20z", color), circle(0, -60, 4, CREAM, 0), turn=turn)
                       for turn, color in [(-52, TURQUOISE), (52, TURQUOISE), (-26, CACTUS), (26, CACTUS), (0, CHILI)])
    poses = [("happy", "smile", "M-20 50l-24-22", "M20 50l26 12"), ("happy", "smile", "M-20 50l-26 12", "M20 50l24-22"),
             ("wide", "round", "M-20 50l-32-20", "M20 50l32-20")]
    for i, (eyes, mouth, left, right) in enumerate(poses):
        sprite(f"dancer-{i}", (-38, -46, 76, 98), at(
            0, 0, feathers, tube(left + right, SKIN, 12), tube("M-12 80v13M12 80v13", SKIN, 13),
            path("M-22 34l-8 50h60l-8-50z", CREAM), line("M-25 72h50", ROSA, 7), line("M-22 61h44", TEAL, 4, dash="1 8"),
            axolotl_head(eyes, mouth), path("M-36-20q36-22 72 0l-4-12q-32-18-64 0z", MAIZE), circle(0, -35, 7, TURQUOISE), scale=0.5))


def storm():
    puffs = [(-70, 8, 30), (-36, -14, 36), (10, -20, 38), (54, -6, 32), (80, 14, 22), (36, 20, 28), (-16, 20, 30)]
    sprite("storm-cloud", (-106, -62, 212, 116), *(circle(x, y, r + 2, PLUM, 0) for x, y, r in puffs),
                 *(circle(x, y, r, "#6b58a8", 0) for x, y, r in puffs), *(circle(x + 2, y - 6, r - 6, "#4d3c8a", 0) for x, y, r in puffs),
                 line("M-46 6q4-18 20-12t2 18q-10 2-9-7M26-4q6-18 22-10t0 18q-10 0-8-8", "#8b7acb", 3))
    for i in range(4):
        points = [(0, 0)] + [(rng.uniform(6, 17) * (-1) ** (k + i), -k * 30 + rng.uniform(-8, 8)) for k in range(1, 10)]
        bolt = polygon_d(points)[:-1]
        for x, y in (points[3], points[6]):
            side = 1 if x > 0 else -1
            bolt += f"M{x:.1f} {y:.1f}l{side * 12} 16 {-side * 5} 9 {side * 9} 15"
        sprite(f"bolt-{i}", (-44, -290, 88, 300), line(bolt, TURQUOISE, 14, opacity=0.25), line(bolt, "#8ff5ea", 6.5), line(bolt, "#fff", 3))


def light():
    halo = ramp((0, "#fff"), (0.35, "#fff", 0.55), (1, "#fff", 0), radial=True)
    sprite("glow", (-48, -48, 96, 96), circle(0, 0, 48, halo, 0))
    ray = define("radialGradient",
                      '<stop offset=".1" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>',
                 ' gradientUnits="userSpaceOnUse" cx="0" cy="0" r="128"')
    sprite("rays", (-128, -128, 256, 256), around(12, path("M0 0L-16-127h32z", f"url(#{ray})", 0)))
    beam = ramp((0, TURQUOISE, 0), (0.16, TURQUOISE, 0.6), (0.3, "#b6fff4", 0.9), (0.5, "#fff"),
                          (0.7, "#b6fff4", 0.9), (0.84, TURQUOISE, 0.6), (1, TURQUOISE, 0), across=True)
    sprite("beam", (0, 0, 130, 32), rect(0, -4, 130, 40, beam, 0))
    sprite("ring", (-64, -20, 128, 40), line("M-58 0a58 14 0 1 0 116 0a58 14 0 1 0-116 0", "#fff", 4))
    sprite("sparkle", (-10, -10, 20, 20), sparkle(0, 0, 10))
    sprite("streak", (-2, -30, 4, 60), ellipse(0, 0, 1.4, 30, "#fff", 0))
    sprite("puff", (-16, -16, 32, 32), circle(-5, 3, 9, "#fff", 0), circle(5, 4, 9, "#fff", 0), circle(0, -5, 9, "#fff", 0))
    masa = ramp((0, "#fff6c9"), (0.75, "#ffd96b"), (1, "#f0b53f"), radial=True)
    spots = "".join(ellipse(*polar(rng.uniform(30, 41), a), 3, 2, "#e0a040", 0) for a in range(0, 360, 33))
    sprite("tortilla", (-52, -52, 104, 104), circle(0, 0, 49, masa), spots, around(10, path("M-5-19L0-29 5-19z", "#e8a033", 0)),
                 line("M0 0q5-1 4 4t-9 3-4-12 15-5 9 13-13 12", "#e8a033", 3))
    sprite("taco", (-60, -52, 120, 96), big(2.9, taco()))


def ascent():
    sky = ramp((0, SPACE), (0.3, "#2c1668"), (0.55, BLUE), (0.78, "#a8388a"), (1, ORANGE))
    sprite("altitude-sky", (0, 0, 16, 400), rect(-2, -2, 20, 404, sky, 0))
    sprite("stars", (0, 0, 320, 320), starfield(rng, 0, 0, 320, 320, 60))
    sprite("cloud", (-68, -52, 136, 74), at(0, 0, path(CLOUD, "#ffe6ee", 0), path("M-32 3q28 4 59-2-1 6-5 7h-52z", "#f3b4d0", 0), scale=2))
    land = (path("M-120-150q30-34 80-30l10 18 26 4 14 26 30 6-6 16-44-6-30-20-24 8zM50-172q40 2 70 30l-20 16-34-14z", CACTUS, THIN)
            + line("M-70-110h40M60-110h50M-10-184h40", "#fff", 7, opacity=0.7))
    sprite("earth", (-190, -222, 380, 150), circle(0, 40, 260, TURQUOISE, 0, opacity=0.15), circle(0, 40, 249, TURQUOISE, 0, opacity=0.3),
                 circle(0, 40, 238, "#2f86d8"), land)
    stripes = "".join(path(f"M0-46C{x * 1.5} -46 {x * 1.4} -6 {x * .3} 18H{-x * .3}C{-x * 1.4} -6 {-x * 1.5} -46 0-46z", color, THIN)
                      for x, color in [(30, ROSA), (20, MAIZE), (9, TURQUOISE)])
    sprite("balloon", (-38, -50, 76, 94), line("M-8 18l2 12M8 18l-2 12", PLUM, 1.3), stripes, rect(-9, 29, 18, 12, WOOD, THIN, 3))
    sprite("quetzal", (-66, -34, 104, 68), tube("M-8 6Q-34 4-60 24", CACTUS, 4), tube("M-8 4Q-36-4-60 8", TURQUOISE, 4),
                 ellipse(4, 2, 18, 10, CACTUS), path("M0 8q12 6 20-4 0 10-20 4z", CHILI, THIN), path("M6-2Q2-30-22-28q4 10 0 12 8 2 6 8z", TEAL),
                 path("M27-8l9 3-9 3z", MAIZE, THIN), circle(20, -6, 8, CACTUS), circle(22, -7, 3.4, "#fff", THIN), circle(22.6, -7, 1.4, PLUM, 0))
    panel = line("M12 0h10", PLUM, 3) + rect(20, -11, 32, 22, BLUE, BOLD, 2) + line("M31-10v20M41-10v20M21 0h30", "#8fe0f5", 1.2)
    sprite("satellite", (-56, -38, 112, 60), mirrored(panel), rect(-13, -13, 26, 30, "#d9dcef", BOLD, 5), circle(0, 3, 5, CHILI, THIN),
                 at(0, -18, SOMBRERO, scale=0.7))


def comet():
    for i in range(4):
        def tail(half, length, color, shift):
            tips = [(-length * (1 - abs(k - 2) * 0.2) + 16 * math.sin(1.57 * i + k * 2 + shift), (k - 2) * half * 0.42) for k in range(5)]
            d = f"M0 {-half}Q{-length * .3} {-half * 1.1} {tips[0][0]:.1f} {tips[0][1]:.1f}"
            for (x0, y0), (x1, y1) in zip(tips, tips[1:]):
                d += f"Q{max(x0, x1) + 70:.1f} {(y0 + y1) / 2:.1f} {x1:.1f} {y1:.1f}"
            return path(d + f"Q{-length * .3} {half * 1.1} 0 {half}A{half} {half} 0 0 0 0 {-half}z", color, 0)
        sprite(f"comet-tail-{i}", (-300, -78, 376, 156), tail(72, 280, ROSA, 0), tail(63, 215, ORANGE, 1), tail(54, 150, MAIZE, 2),
                     circle(4, 0, 48, CREAM, 0))


def astronaut(arms, legs=(12, -12), eyes="open", mouth="smile", behind="", front="", hat=""):
    """Standing on the origin. Angles are degrees from hanging straight down, positive toward the left of the picture."""
    def reach(x, y, angle, length, width, tip):
        dx, dy = polar(length, 180 + angle)
        return tube(f"M{x} {y}l{dx:.1f} {dy:.1f}", WHITE, width) + circle(x + dx, y + dy, width * 0.62, tip, THIN)
    return (behind + path("M-8-18q-22 4-26-14-8 26 24 24z", PINK, THIN) + rect(-21, -44, 16, 24, "#b9bfdd", BOLD, 4)
            + reach(-6, -18, legs[0], 13, 9, ORANGE) + reach(6, -18, legs[1], 13, 9, ORANGE)
            + rect(-14, -46, 28, 32, WHITE, BOLD, 10) + line("M-12-22h24", ROSA, 3) + rect(-7, -37, 14, 9, TEAL, THIN, 2) + circle(-3, -32.5, 1.6, MAIZE, 0)
            + circle(3, -32.5, 1.6, CHILI, 0) + ellipse(0, -66, 32, 26, "#8fe0f5", 0, opacity=0.55) + at(0, -66, axolotl_head(eyes, mouth), scale=0.44)
            + ellipse(0, -66, 32, 26, "none") + line("M-23-76q5-9 15-11", "#fff", 3) + rect(-14, -44, 28, 5, MAIZE, THIN, 2) + hat + front
            + reach(-13, -35, arms[0], 17, 8, ORANGE) + reach(13, -35, arms[1], 17, 8, ORANGE))


def astronauts():
    """Thirteen acts of two frames each."""
    board = path("M-46 0q46-10 92-4-40 18-92 4z", TURQUOISE) + line("M-30 1l56-2", ROSA, 3)
    guitar = at(-3, -24, tube("M8 0h30", BROWN, 3.5), path("M-18 0c0-14 14-13 18-7 12-6 14 4 14 7s-2 13-14 7c-4 6-18 7-18-7z", ORANGE),
                circle(0, 0, 3.6, PLUM, 0), turn=-22)
    hat = at(0, -91, SOMBRERO, scale=0.95)
    nightcap = path("M-20-85q10-24 36-14 14 6 18 20-10-10-16-6z", BLUE) + circle(34, -77, 5, CREAM, THIN)
    mask = (path("M-20-66a20 16 0 0 1 40 0q-8 5-20 1-12 4-20-1z", BLUE, THIN) + mirrored(path("M3-66q4-10 14-8 1 11-14 8z", MAIZE, 0), circle(10, -68, 2.6, PLUM, 0)))
    blindfold = rect(-21, -71, 42, 9, CHILI, THIN, 3)
    parasol = line("M27-46l10-48", PLUM, 2.5) + at(37, -92, path("M-28 0a28 20 0 0 1 56 0q-9-6-19 0-9-6-18 0-10-6-19 0z", ROSA),
                                                   path("M-9 0Q-9-14 0-20 9-14 9 0q-9-6-18 0z", CREAM, THIN), turn=12)
    acts = [
        lambda f: astronaut((30, -110 - 35 * f), eyes="happy" if f else "open"),
        lambda f: astronaut((80 + 20 * f, -100 + 20 * f), (32, -32), behind=at(0, 2, board)),
        lambda f: astronaut((-50, -80), (-50, -75), mouth="calm", front=tube(f"M8-24Q34-70 {60} {-78}", WOOD, 2), eyes="wide" if f else "open"),
        lambda f: astronaut((-10 - 30 * f, -85), eyes="closed", mouth="round" if f else "smile", front=guitar, hat=hat),
        lambda f: astronaut((120 - 40 * f, -80 - 40 * f), (50 - 20 * f, -30 - 20 * f), "wide", "round"),
        lambda f: astronaut((-20, 20), (4, -4), "closed", "round" if f else "calm", hat=nightcap),
        lambda f: astronaut((130 - 30 * f, -100 - 30 * f), (55 - 95 * f, -55 + 95 * f), "wide", "round"),
        lambda f: astronaut((30, -140 + 50 * f), hat=blindfold, front=tube("M29-35l30-10" if f else "M24-48l8-40", WOOD, 4)),
        lambda f: astronaut((50, -130 - 14 * f), (30, -30), "happy", hat=hat),
        lambda f: astronaut((70 + 40 * f, -110 + 40 * f), mouth="calm"),
        lambda f: astronaut((25, -160), (6, -6), hat=mask, behind=path(f"M-12-44Q-34-20 {-30 - 8 * f} 8l12-6 10 {6 + 4 * f} 12-8 12 6Q{22 - 6 * f}-20 12-44z", CHILI)),
        lambda f: astronaut((40, -125), (20 - 16 * f, -4 - 16 * f), "happy", "calm", behind=parasol),
        lambda f: astronaut((30, -75 - 10 * f), (35 - 55 * f, -35 + 55 * f), "happy"),
    ]
    for variant, act in enumerate(acts):
        for frame in (0, 1):
            sprite(f"astronaut-{variant}-{frame}", (-70, -122, 140, 140), act(frame))


def props():
    sprite("flag", (-4, -70, 56, 72), tube("M0 0v-64", "#d9dcef", 2.5), path("M2-64q12-5 24 0t24 0v30q-12 5-24 0t-24 0z", ROSA),
                 at(26, -48, taco(), scale=0.72))
    sprite("hooked-star", (-18, 0, 36, 84), line("M0 0v52", CREAM, 1.2), at(0, 66, star(0, 0, 16, edge=BOLD), mirrored(circle(3.5, -1, 1.4, PLUM, 0)), circle(0, 4, 2, PLUM, 0)))
    sprite("note", (-12, -15, 24, 30), path("M-2-12q10 0 12 10-4-4-9-3V7a6 5.5 0 1 1-3-4.5z", MAIZE, THIN))
    wool = around(9, circle(0, -13, 7, WHITE, THIN)) + circle(0, 0, 14, WHITE, 0)
    sprite("sheep", (-26, -24, 58, 52), line("M-8 14l-5 10M8 14l5 10", PLUM, 4), wool, ellipse(19, -4, 9, 7, PURPLE, THIN), circle(21, -6, 1.8, "#fff", 0))
    sprite("saucer", (-46, -36, 92, 58), path("M-20-4a20 28 0 0 1 40 0z", "#b9eef0"), ellipse(0, -12, 11, 11, CACTUS, THIN),
                 mirrored(ellipse(5, -14, 3, 4, PLUM, 0)), path("M-4-7h8q-4 6-8 0z", PLUM, 0), ellipse(0, 5, 43, 13, VIOLET),
                 *(circle(x, 9 - abs(x) / 8, 3.2, MAIZE, THIN) for x in (-28, -10, 10, 28)))
    sprite("pinata", (-32, -32, 64, 64), PINATA)
    sprite("lasso", (-4, -84, 100, 88), line("M0 0Q20-40 42-48", "#f2b679", 2.5), circle(64, -56, 20, TURQUOISE), circle(58, -64, 4, TEAL, 0),
                 circle(72, -46, 5, TEAL, 0), at(64, -56, tube("M-19-4q-12 8 0 9 24 0 42-12 4-6-7-5", "#f2b679", 2.5)))
    sprite("lime", (-10, -10, 20, 20), at(0, 0, LIME_SLICE, scale=1.2))
    dog = "#6b5f86"
    sprite("dog", (-40, -44, 84, 72), tube("M-20 0q-12-4-14-16", dog, 3), tube("M-14 6l-12 14M-8 8l-4 14M8 8l12 12", dog, 5), ellipse(-4, 3, 19, 10, WHITE),
                 line("M-6-5v16", ROSA, 4), circle(19, -18, 22, "#8fe0f5", 0, opacity=0.55), path("M8-20l-2-16 11 10 7-11 3 16z", dog, THIN), ellipse(17, -15, 11, 10, dog, THIN),
                 path("M26-9q2 9 6 6 1-3-1-7z", ROSA, THIN), ellipse(28, -13, 8, 5, dog, THIN), circle(35, -15, 2.2, PLUM, 0), circle(20, -19, 3.2, "#fff", 0), circle(21, -19, 1.6, PLUM, 0),
                 circle(19, -18, 22, "none"))


for draw in (temple, jade, dancers, storm, light, ascent, comet, astronauts, props):
    draw()
print_sheet()

"""The frame around every screen: bars and belts, alert banners, switches, counters, speech globes and greetings."""

from lib.draw import *
from lib.motifs import *

DEEP = "#421a63"


def icon(name, x=0, y=0, scale=1):
    return at(x, y, use(f"icons/{name}"), scale=scale)


# Bars

HEM = "M-2 0H322V51Q160 65-2 51z"
sprite(
    "top-bar",
    (0, 0, 320, 64),
    at(0, 3.5, path(HEM, PLUM, 0, 0.25)),
    painted(HEM, gradient("#66319a", PURPLE), line("M-2 46.500Q160 60.500 322 46.500", MAIZE, 1.8, "2.500 5"), edge=0),
    line("M-2 51Q160 65 322 51", PLUM, BOLD),
)
sprite("bottom-bar", (0, 0, 320, 76), rect(0, 0, 320, 76, PURPLE, 0), rect(0, 0, 320, 2, PLUM, 0), rect(0, 2, 320, 1.2, VIOLET, 0, opacity=0.5))
sprite(
    "belt",
    (0, 0, 320, 40),
    rect(0, 1, 320, 60, DEEP, BOLD, 12),
    line("M12 3.800H308", VIOLET, 1.2, opacity=0.6),
    slices=(16, 14, 16, 2),
)
sprite("locked", centred(32), faded(0.55, icon("lock", scale=0.8)))
sprite("nothing", centred(1))
sprite("counter-taco", centred(30), icon("taco", -2, 0, 0.8))
sprite("counter-tacos", centred(30), icon("inline-1", -2, 0, 0.8))
sprite(
    "podium",
    centred(32),
    rect(-14, 2, 10, 12, STEEL, THIN, 1.5),
    rect(4, 6, 10, 8, CLAY, THIN, 1.5),
    rect(-5, -3, 10, 17, GOLD, THIN, 1.5),
    star(0, -9, 6),
)
sprite("emblem", centred(64), solid(scallop_d(0, 0, 27, 14), ROSA, depth=2.5), circle(0, 0, 22.5, CREAM, THIN))


# Alert banners, by AvisoID: a tab that sticks out of the screen's left edge, with a picture and a small sign.


def banner(color, picture, sign=None):
    tab = box_d(-40, -17, 61, 34, 13)
    return join(
        at(0, 2.5, path(tab, shade(color, 0.4))),
        painted(tab, color, shine("M-24-12.500H2", 2, 0.45)),
        at(0, 0, picture, scale=0.86),
        sign and icon(sign, 15, 10, 0.5),
    )


BANNERS = (
    banner(CACTUS, icon("meat"), "plus"),
    banner(SKY, icon("inline-28"), "info"),
    banner(ROSA, icon("gift"), "inline-41"),
    banner(VIOLET, sun(), "sleep"),
    banner(ORANGE, icon("inline-17"), "alert"),
    banner(TURQUOISE, icon("inline-28"), "check"),
    banner(BLUE, icon("sleep")),
    banner(MAIZE, icon("shop"), "plus"),
)
for index, drawing in enumerate(BANNERS):
    sprite(f"banner-{index}", (-24, -20, 48, 41), drawing)


# Switches and counters


def switch(color, side):
    return join(
        rect(-20, -11, 40, 22, shade(color, 0.25), BOLD, 11),
        rect(-18.5, -6.5, 37, 16.3, color, 0, 8.5),
        solid(oval_d(9 * side, 0, 11), WHITE, depth=2),
    )


def capsule(color):
    return rect(1, 3, 58, 26, shade(color, 0.35), BOLD, 13) + rect(1, 1, 58, 26, color, BOLD, 13)


sprite("switch-on", centred(44, 26), switch(CACTUS, 1))
sprite("switch-off", centred(44, 26), switch(STONE, -1))
sprite(
    "counter-button",
    centred(44),
    circle(0, 1.5, 19.5, AMBER),
    circle(0, -1.5, 19.5, MAIZE),
    shine("M-14-8a16 16 0 0 1 9-8", 2.2),
)
sprite("counter-running", (0, 0, 60, 30), capsule(MAIZE), slices=(15, 14, 15, 14))
sprite("counter-cooldown", (0, 0, 60, 30), capsule(STONE), slices=(15, 14, 15, 14))
sprite("counter-window", (0, 0, 40, 21), rect(0, 0, 40, 21, DEEP, 0, 10.5), slices=(11, 10, 11, 10))

# Speech globes; the last is the guide's. A pointer covers the outline of the body it hangs from.
for index, paper in enumerate((WHITE, "#fff0b8", "#d7f7ef", "#e9defc", "#ffdbe6")):
    sprite(f"globe-{index}", (0, 0, 40, 28), rect(1, 1, 38, 26, paper, BOLD, 11), slices=(13, 13, 13, 13))
    sprite(f"pointer-{index}", centred(20, 16), path("M-5-5v2Q-5 3-8 6 2 5 6-3v-2z", paper, 0), line("M-5-3Q-5 3-8 6 2 5 6-3", PLUM, BOLD))


# The arch over the welcome-back note: the street in the morning, the afternoon and at night.


def greeting(sky, hills, light):
    arch = "M-104 0C-104-66-60-104 0-104S104-66 104 0z"
    return join(
        path(arch, "none", 11),
        line(arch, MAIZE, 7),
        line(arch, ROSA, 3, "0.100 9"),
        at(0, 0, painted(
            arch,
            gradient(*sky),
            light,
            path("M-110 0v-30q30-26 62-8t60-4 98 6V0z", hills, 0),
            path("M-110 0v-22q60-14 110-6t110-2V0z", shade(hills), 0),
            icon("shop", -66, -36, 0.95),
            icon("hut", 68, -35, 0.9),
        ), scale=0.955),
    )


STARS = [sparkle(x, y, r, CREAM) for x, y, r in ((-58, -66, 4), (-28, -90, 3), (24, -92, 2.5), (80, -52, 3), (-84, -48, 2.5))]
GREETINGS = (
    greeting(("#8fd3f4", "#ffe9b0", "#ffc79a"), "#8fd06a", at(-52, -62, sun(), scale=1.2) + at(54, -68, cloud(edge=0))),
    greeting(("#35aee8", "#b9eef0"), CACTUS, at(52, -68, sun(), scale=1.2) + at(-54, -68, cloud(edge=0))),
    greeting(("#150f3d", "#5b3f9c"), "#3b5a8c", [STARS, path("M56-82a13 13 0 1 0 10 19 11 11 0 0 1-10-19z", CREAM, THIN)]),
)
for index, drawing in enumerate(GREETINGS):
    sprite(f"welcome-{index}", (-111, -111, 222, 111), drawing)

print_sheet()

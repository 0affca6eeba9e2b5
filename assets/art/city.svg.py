"""The city's street furniture, speech globes, minimap badges and kitchen."""

from lib.draw import *
from lib.motifs import *

# The street


def plaza():
    """The paving in front of every block: a painted kerb, then flagstones."""
    stones = [
        rect(x + (20 if row % 2 else 0), 14 + row * 22, 37, 19, tint(SAND, 0.2) if (x // 40 + row) % 3 else mix(SAND, CLAY, 0.12), 0, r=5)
        for row in range(8)
        for x in range(-40, 320, 40)
    ]
    tiles = [path(star_d(x, 5.5, 3.6, 2.4, 2) if x % 32 else star_d(x, 5.5, 3.8, 1.6, 4), BLUE, 0) for x in range(0, 321, 16)]
    return join(rect(0, 0, 320, 180, mix(SAND, CLAY, 0.3), 0), stones, rect(-2, 1, 324, 9, CREAM, THIN), tiles)


def lamp_post():
    return join(
        tube("M0 0V-186", TEAL, 5),
        solid("M-8 2v-14l4-6h8l4 6V2z", TEAL, depth=2),
        glow(0, -200, 26, MAIZE, 0.5),
        path("M-6-188l-3-20h18l-3 20z", "#ffe98a"),
        path("M-12-208L0-219l12 11z", TEAL),
    )


def signpost():
    """Half of it shows at either edge of the screen, with a board that points the way on, low enough to clear the banners."""
    board = join(rect(-27, -11, 23, 22, MAIZE, r=6), line("M-18-5l6 5-6 5", PLUM, 3))
    return join(lamp_post(), at(0, -60, mirrored(board)))


def road_end():
    stripes = [path(f"M{x} -14l9 0-12 28h-9z", CHILI, 0) for x in range(-24, 48, 18)]
    return join(
        lamp_post(),
        at(0, -60, painted(box_d(-29, -13, 58, 26, 5), CREAM, stripes)),
        at(-17, 0, solid("M-8 0l5-20h6l5 20z", ORANGE, rect(-9, -13, 18, 5, CREAM, 0), edge=THIN, depth=2), rect(-10, -2, 20, 4, ORANGE, THIN, r=2)),
    )


def table():
    cloth = "M-19-22h38l2 11" + "a4.2 4 0 0 1-8.4 0" * 5 + "z"
    return join(
        ellipse(0, -1, 17, 2.5, PLUM, 0, 0.18),
        mirrored(tube("M12-12V-2", WOOD, 2.5, THIN)),
        painted(cloth, ROSA, line("M-22-17h44", MAIZE, 2), edge=THIN),
        at(14, -22, path("M-2.5 0v-6l1.5-4h2l1.5 4V0z", CACTUS, 1)),
    )


def flagpole():
    """A barrel with a striped pole; each flag brings its own arm."""
    hoops = [line(f"M-16 {y}q16 4 32 0", SLATE, 2.5) for y in (-8, -22)]
    return join(
        ellipse(0, -1, 16, 3, PLUM, 0, 0.18),
        painted(box_d(-2.5, -154, 5, 130), CREAM, [line(f"M-4 {y}l8-6", ROSA, 4) for y in range(-28, -150, -12)], edge=THIN),
        circle(0, -155, 4, MAIZE, THIN),
        solid("M-11-2q-6-13 0-26h22q6 13 0 26-11 3-22 0z", WOOD, line("M-4-28q-2 13 0 28M4-28q2 13 0 28", BROWN, 1), hoops),
    )


sprite("plaza", (0, 0, 320, 180), plaza())
sprite("signpost", (-30, -226, 60, 230), signpost())
sprite("road-end", (-30, -226, 60, 230), road_end())
sprite("table", (-24, -34, 48, 36), table())
sprite("flagpole", (-32, -162, 64, 164), flagpole())
sprite("flag-arm", centred(36, 10), tube("M-13 1H13", WOOD, 2, THIN), circle(-13, 1, 2.5, MAIZE, THIN))
sprite("cloud", (0, -3, 84, 37), path("M14 33a12 12 0 0 1-1-24 15 13 0 0 1 28-1 12 11 0 0 1 20 7h10a9 9 0 0 1 0 18z", WHITE, 0))
for i in range(6):
    fallen = at((-1) ** i * 3, i * 7, pennant(CREAM), scale=(1 - i * 0.08, 1 - i * 0.11), turn=(-1) ** i * i * 6)
    sprite(f"flag-down-{i}", (-20, 0, 40, 64), faded(1 - i * 0.15, fallen))

# Speech globes. The pointer overlaps the body's outline, so that the two read as one shape.
tail = "M-6-.9Q0 24 2 55 6 24 6-.9"
for i, paper in enumerate((WHITE, "#fff0b0", "#d9f7ee", "#ffe0ea")):
    sprite(f"globe-{i}", (0, 0, 28, 28), rect(1, 1, 26, 26, paper, 1.6, r=10), slices=(12, 12, 12, 12))
    sprite(f"pointer-{i}", (-8, -3, 16, 60), path(tail + "V-3H-6z", paper, 0), line(tail, PLUM, 1.6))

# The minimap


def zed(x, y, size):
    return at(x, y, tube("M-3-3h6l-6 6h6", SKY, 1.8, THIN), scale=size)


def price_tag():
    return at(0, 0, path("M-9 0l5-6H9V6H-4z", CHILI, THIN), circle(-4, 0, 1.4, CREAM, 0), line("M0-2h6M0 2h4", CREAM, 1.4), turn=-25)


sprite("map-tile", centred(38), rect(-18, -18, 36, 36, "#d9c8ff", THIN, r=9))
sprite("map-highlight", centred(44), rect(-21, -21, 42, 42, MAIZE, BOLD, r=11))
sprite("map-sleep", centred(20), zed(-3, 3, 0.8), zed(3, -3, 1.1))
sprite("map-sale", centred(22), price_tag())
sprite("map-sale-gift", centred(22), recolor(price_tag(), lambda color: CACTUS if color == CHILI else color))
sprite("map-gift", centred(20), at(0, 0, gift(), scale=0.55))
for i, turn in enumerate((0, -12, 0, 12)):
    sprite(f"gift-{i}", centred(24), at(0, -abs(turn) / 8, gift(), scale=0.6, turn=turn))

# The kitchen


def wall_tile():
    petals = around(4, path("M0-3C-4-7-2-11 0-12 2-11 4-7 0-3z", "#7fa3e6", 0))
    corners = dots([(x, y) for x in (-15, 15) for y in (-15, 15)], 3.5, "#f7b77a")
    return join(rect(-15, -15, 30, 30, "#fff1d2", 0), petals, circle(0, 0, 1.8, ORANGE, 0), corners, line("M-15-15h30v30h-30z", "#e6cfa4", 1))


def stove():
    return join(
        solid(box_d(-62, -26, 124, 32, 4), CLAY, line("M-62-16h124M-62-6h124M-44-26v10M44-26v10M-52-16v10M52-16v10", shade(CLAY, 0.35), 1)),
        path("M-30 4v-12q0-11 14-11h32q14 0 14 11V4z", COCOA),
        rect(-66, -31, 132, 7, SLATE, r=3.5),
        [ellipse(x, -32, 11, 3, MASA, THIN) for x in (-44, -18)],
        at(42, -39, salsa_bowl(), scale=0.7),
    )


def fire(step):
    heights = [(0.62, 0.8, 0.55, 0.72)[(step + i) % 4] for i in range(4)]
    return join(at(x, 2 - 12 * h, flame(edge=0), scale=(0.62, h), flip=(step + i) % 2 == 0) for i, (x, h) in enumerate(zip((-18, -6, 6, 18), heights)))


def plate(rim):
    return join(circle(0, 0, 30, WHITE), circle(0, 0, 22, tint(rim, 0.75), 0), around(12, circle(0, -26, 1.8, rim, 0)))


sprite("wall-tile", centred(30), wall_tile())
# The corners are masked with the colour of the kitchen's wall.
sprite(
    "frame",
    (0, 0, 40, 40),
    pierced(box_d(-1, -1, 42, 42) + box_d(1, 1, 38, 38, 12), TEAL),
    rect(1, 1, 38, 38, "none", BOLD, 12),
    slices=(16, 16, 16, 16),
)
sprite("stove", (-68, -52, 136, 52), stove())
for step in range(4):
    sprite(f"fire-{step}", (-30, -22, 60, 22), fire(step))
sprite("plate", centred(64), plate(BLUE))
sprite("slot-locked", centred(64), at(0, 0, use("icons/lock"), scale=1.3))
sprite("slot-empty", centred(64), at(0, 0, use("icons/plus"), scale=1.2))
sprite("top-level", centred(118, 52), rect(-57, -24, 114, 48, PURPLE, r=12), at(0, 0, crown(), scale=1.2), mirrored(star(36, 1, 10)))
sprite("hand", centred(36), at(0, 0, hand(), turn=-90))

# Effects
sprite("level-arrow", centred(32), arrow(CACTUS))
sprite("drop-arrow", centred(32), at(0, 0, arrow(CHILI), turn=180))
sprite("marigold", centred(16), flower(r=7))
sprite("heart", centred(32), heart())

print_sheet()

"""The small icons: those for buttons and bars, and the numbered ones that texts show inline. All are 32 by 32."""

from lib.draw import *
from lib.motifs import *


def glyph(d, color=WHITE, width=5):
    return tube(d, color, width, 1.6)


def badged(picture, badge):
    """A picture with a small second one at its lower right."""
    return at(-1.5, -1.5, picture, scale=0.9) + at(8, 8, badge, scale=0.52)


def doubled(picture):
    return at(-4, -5, picture, scale=0.76, turn=-12) + at(3.5, 4, picture, scale=0.8, turn=8)


def plus(color=CACTUS):
    return tube("M-9 0H9M0-9V9", color, 7, 2.4)


def hut():
    return join(
        solid(box_d(-11, 0, 22, 14, 2), SAND, edge=THIN, depth=(2.5, 0)),
        path(arch_d(0, 14, 8, 10), PLUM, 0),
        solid("M0-14 15 3l-4-1-3 2-4-2-4 2-4-2-4 2-3-2-4 1z", MAIZE, edge=THIN, depth=(3, 0)),
        line("M-2-7l-4 7M3-7l4 7M0-4v5", AMBER),
    )


def meat():
    return join(
        solid("M-13-3C-12-13 6-14 12-6 18 3 9 13 0 11-4 10-4 6-8 6s-5-4-5-9z", "#f6d9c0", edge=THIN, depth=1),
        solid("M-10-3C-9-10 5-11 10-5 14 2 8 10 1 8-2 7-2 3-7 3q-3-1-3-6z", "#b5502c", edge=0, depth=1.5),
        line("M-6 0l4-6M-1 2l5-8M3 5l5-7", COCOA, 1.6),
    )


def lock():
    return join(
        tube("M-6 0v-6a6 6 0 0 1 12 0v6", STEEL, 3, THIN),
        solid(box_d(-11, -2, 22, 16, 4), MAIZE, edge=THIN, depth=2),
        path("M-1.5 6.500a3 3 0 1 1 3 0l.5 4h-4z", PLUM, 0),
    )


def video():
    return join(
        line("M-6-14 0-8 6-14", PLUM, 1.6),
        solid(box_d(-14, -9, 28, 22, 5), VIOLET, edge=THIN, depth=1.5),
        rect(-10.5, -5.5, 21, 15, CREAM, THIN, 3),
        path("M-3-2.5 5 2-3 6.500z", ROSA, 1),
    )


def gear():
    teeth = [polar(r, i * 45 + a) for i in range(8) for r, a in ((10.5, -15), (14.5, -9), (14.5, 9), (10.5, 15))]
    return solid(polygon_d(teeth), STEEL, edge=THIN, depth=1.8) + circle(0, 0, 4.5, SLATE, THIN)


def stats():
    bars = ((-13, 11, TURQUOISE), (-4, 18, MAIZE), (5, 26, ROSA))
    return join(solid(box_d(x, 13 - h, 8, h, 2), color, edge=THIN, depth=(2, 0)) for x, h, color in bars)


def globe():
    land = "M-13-8l8-4 4 3-3 5-4 1 5 4 4 1 1 5-4 7-2-7-4-4-5-3zM6-12l8 5v12l-4 3-1-7-5-2 3-4z"
    return solid(oval_d(0, 0, 13.5), SKY, path(land, CACTUS, 1), edge=THIN, depth=2.5)


def link():
    loops = tube(box_d(-14, -4.5, 12, 9, 4.5), MAIZE, 2.6, THIN), tube(box_d(2, -4.5, 12, 9, 4.5), MAIZE, 2.6, THIN)
    return at(0, 0, loops, tube("M-6 0H6", WHITE, 2.6, THIN), turn=-45)


def music():
    notes = "M-6-10 12-14V6a5 4.2 0 1 1-3.5-4V-7L-2.5-4.500V9.500A5 4.2 0 1 1-6 5.500z"
    return solid(notes, MAIZE, edge=THIN, depth=1.2)


def sound():
    return join(
        solid("M-14-5h6l8-7v24l-8-7h-6z", MAIZE, edge=THIN, depth=(0, 2.5)),
        tube("M4.5-4q3 4 0 8M9.5-9q7 9 0 18", WHITE, 1.8, 1.1),
    )


def bell():
    return join(
        dots([(0, 11), (0, -12)], 3, AMBER, THIN),
        solid("M-13 9C-6 3-12-11 0-11S6 3 13 9z", MAIZE, edge=THIN, depth=(3, 0)),
        shine("M-5-1q0-5 3-7", 1.8),
    )


def info():
    return solid(oval_d(0, 0, 13.5), "#3f8fe0", edge=THIN, depth=2) + line("M0-1v8M0-7v.1", WHITE, 4.4)


def alert():
    return solid(oval_d(0, 0, 13.5), CHILI, edge=THIN, depth=2) + line("M0-7v8M0 7v.1", WHITE, 4.4)


def sleep():
    return tube("M-11-1h10l-10 12h10", SKY, 3.2, THIN) + tube("M4-12h7l-7 8h7", WHITE, 2.4, THIN)


def bolt(color=MAIZE):
    return path("M4-14-10 3h8L-4 14 10-3H2z", color, BOLD)


def tortilla():
    return solid(
        oval_d(0, 0, 13.5),
        "#ffe29a",
        dots([(-5, -5), (4, -7), (6, 2), (-2, 2), (-7, 5), (1, 8)], 1.4, "#dfa24a"),
        edge=THIN,
        depth=2,
    )


def taco_drop():
    return join(
        line("M-13-3-5 7M13-3 5 7M0-3V7", PLUM, 1),
        painted(
            "M-14-3C-12-18 12-18 14-3q-5-3-9 0-5-3-10 0-4-3-9 0z", ROSA, ellipse(0, -2, 5, 14, CREAM, 0), edge=THIN
        ),
        at(0, 8, taco(), scale=0.66),
    )


def stopwatch(rim):
    return join(rect(-4, -15, 8, 4.5, STEEL, THIN, 1.5), at(0, 2.5, clock(rim), scale=0.92))


def open_time():
    return at(-4, -4, sun(), scale=0.76) + at(4, 4, clock(), scale=0.8)


def sack():
    return join(
        solid("M-5-7-9-14Q0-11 9-14L5-7C18 2 15 14 0 14S-18 2-5-7z", SAND, edge=THIN, depth=2.5),
        tube("M-5-7H5", CHILI, 1.8, 1),
        at(0, 4, taco(), scale=0.56),
    )


def face(color, mouth, eyes=dots([(-5, -3), (5, -3)], 1.9, PLUM)):
    return join(
        solid(oval_d(0, 0, 13.5), color, edge=THIN, depth=2), dots([(-8.5, 2), (8.5, 2)], 2.2, PINK), eyes, mouth
    )


def recipe_book():
    return join(
        rect(-10, -10, 22, 24, CREAM, THIN, 3),
        solid(box_d(-12, -14, 24, 24, 3), CHILI, rect(-12, -14, 4.5, 24, WINE, 0), edge=THIN, depth=0),
        at(2, -2, taco(), scale=0.54),
        path("M3 10h5v5l-2.5-2L3 15z", TURQUOISE, 1),
    )


def tomato():
    return join(
        solid(oval_d(0, 2, 13.5, 11.5), CHILI, shine("M-9 0q1-3 3-4"), edge=THIN, depth=2.5),
        at(0, -8, path(star_d(0, 0, 8, 3), CACTUS, THIN), scale=(1, 0.7)),
        tube("M0-9q0-3 2-4", LEAF, 1.6, 1),
    )


def jade_mask():
    return join(
        [at(0, -3, leaf(color), turn=angle, scale=0.78) for angle, color in ((-42, ROSA), (42, ROSA), (0, MAIZE))],
        dots([(-11, 4), (11, 4)], 3.2, GOLD, THIN),
        solid("M-10-6H10V5Q9 14 0 14T-10 5z", "#35c295", rect(-10, -6, 20, 4, GOLD, 1), edge=THIN, depth=2),
        dots([(-4.5, 2.5), (4.5, 2.5)], 2.3, WHITE, 1),
        rect(-3.5, 7.5, 7, 3, PLUM, 0, 1.5),
    )


def level():
    return path(scallop_d(0, 0, 12.5, 10), TURQUOISE, THIN) + star(0, 0.5, 9.5, MAIZE)


def horseshoe():
    shoe = "M-6-11C-16 2-8 10 0 10S16 2 6-11"
    return tube(shoe, GOLD, 5, THIN) + line(shoe, BROWN, 1.5, ".1 6") + sparkle(0, -2, 5)


def swipe():
    return at(5, 2, hand(), scale=0.88) + tube("M-11 8V-11M-14-7l3-5 3 5", MAIZE, 1.8, 1.1)


def tapper(rank):
    cuffs = (CACTUS, SKY, VIOLET, ROSA)
    places = ((2, -11), (11.5, -9), (-11.5, 10), (11.5, 10))
    return at(-0.5, 0, hand(GOLD if rank == 3 else WHITE, cuffs[rank]), scale=0.92, turn=-12), [
        star(x, y, 4.2, MAIZE, 1) for x, y in places[: rank + 1]
    ]


def fiesta():
    return at(-3, 0, maraca(TURQUOISE, CREAM), turn=-28) + at(3, 0, maraca(), turn=28)


def basket():
    return join(
        at(-4, -5, taco(), scale=0.66, turn=-18),
        at(5, -5, taco(), scale=0.66, turn=18),
        solid("M-13 1H13L10 14H-10z", WOOD, line("M-12 6H12M-11 10H11", SAND, 1.6, "3 3"), edge=THIN, depth=2),
        rect(-14.5, -1, 29, 4.5, SAND, THIN, 2),
    )


def coin_pile():
    return at(5, -4.5, coin(), scale=0.72), at(-2.5, 2.5, coin(), scale=0.9), sparkle(-10, -11, 4)


GENERAL = {
    "taco": taco(),
    "coin": coin(),
    "seed": seed(),
    "medal": medal(),
    "shop": shop(),
    "hut": hut(),
    "meat": meat(),
    "menu": glyph("M-10-9H10M-10 0H10M-10 9H10", width=3.6),
    "check": glyph("M-10 1-3 8 10-8"),
    "arrow-up": arrow(),
    "arrow-right": at(0, 0, arrow(), turn=90),
    "plus": glyph("M-10 0H10M0-10V10"),
    "minus": glyph("M-10 0H10"),
    "lock": lock(),
    "video": video(),
    "gear": gear(),
    "stats": stats(),
    "trophy": trophy(),
    "cloud": at(0, 1, cloud()),
    "globe": globe(),
    "link": link(),
    "music": music(),
    "sound": sound(),
    "bell": bell(),
    "info": info(),
    "star": solid(star_d(0, 1, 15, 7.8), MAIZE, shine("M-7-2l4-.5L-1-6", 1.5), edge=THIN, depth=2),
    "gift": gift(),
    "alert": alert(),
    "sleep": sleep(),
}

# In the order of InlineGraphID.
INLINE = {
    "TACO": taco(),
    "TACODOUBLE": doubled(taco()),
    "TPSTACO": badged(taco(), clock(TURQUOISE)),
    "SUNTACO": at(0, -2.5, sun(), scale=0.86) + at(0, 5.5, taco(), scale=0.82),
    "TORTILLA": tortilla(),
    "TACODROP": taco_drop(),
    "SALSABONUS": salsa_bowl(bowl=STONE),
    "SUNBONUS": badged(sun(), plus()),
    "COUNTDOWN": hourglass(),
    "CLOCK": clock(ORANGE),
    "OPENTIME": open_time(),
    "CHILICOIN": coin(),
    "EARNINGS": sack(),
    "HAPPY_3": face(
        MAIZE, path("M-6 2H6C6 11-6 11-6 2z", WINE, THIN), line("M-7.5-3q2.5-4 5 0M2.5-3q2.5-4 5 0", PLUM, 1.8)
    ),
    "HAPPY_2": face("#ffe08a", line("M-4.5 4Q0 8 4.5 4", PLUM, 1.8)),
    "HAPPY_1": face("#a9d4ee", line("M-4 6.500Q0 4 4 6.5", PLUM, 1.8)),
    "RECIPE": recipe_book(),
    "INGREDIENT": tomato(),
    "RELIC": jade_mask(),
    "PERK": ringed_planet(),
    "PRESTIGE": crown(),
    "CHEFS": chef_hat(),
    "LEVEL": level(),
    "LEVELUP": arrow(CACTUS),
    "LUCKY": clover(),
    "SWIPE": swipe(),
    "PINATA_1": pinata_star(),
    "PINATA_2": pinata_star((GOLD, VIOLET) * 4, GOLD),
    "QUEST": scroll(),
    "RITUAL": pyramid(),
    "SEED": seed(),
    "SEEDDOUBLE": at(-5, -2, seed(), scale=0.82, turn=-16) + at(5, 2, seed(), scale=0.86, turn=14),
    "MEDAL": medal(),
    "TAPPER_1": tapper(0),
    "TAPPER_2": tapper(1),
    "TAPPER_3": tapper(2),
    "TAPPER_4": tapper(3),
    "SUERTE": horseshoe(),
    "RESTAURANT": shop(),
    "FIESTA": fiesta(),
    "COLLECT": basket(),
    "COUNTDOWN_2": stopwatch(ROSA),
    "SALSABONUS_2": badged(salsa_bowl(CACTUS, STONE), bolt()),
    "CHILICOIN_BIG": coin_pile(),
}

for name, picture in GENERAL.items():
    sprite(name, centred(32), picture)
for number, picture in enumerate(INLINE.values()):
    sprite(f"inline-{number}", centred(32), picture)
print_sheet()

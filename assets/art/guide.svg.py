"""The axolotl guide. Every frame is an arrangement of the same parts: a face, two arms, a posture and a prop or two.

Frames are named `<mood>-N`. The origin is the middle of his head and his feet stand at y = 102.
"""

from lib.draw import *
from lib.motifs import taco

SKIN, FACE, WATER = "#ffb9cd", "#ffc6d6", "#8fe0f5"
BOX = (-85, -75, 170, 180)


def stroke(d, color=PLUM, width=2.4):
    return line(d, color, width)


def put(art, x=0, y=0, turn=0, scale=1):
    return at(x, y, art, turn=turn, scale=scale)


def round_eye(dx=0, dy=0, size=1):
    eye = (f'<ellipse rx="6" ry="7.5" fill="{PLUM}"/><circle cx="-2" cy="-3" r="2.4" fill="#fff"/>'
           '<circle cx="2.2" cy="3" r="1" fill="#fff"/>')
    return put(eye, dx, dy, 0, size)


def both(eye):
    return put(eye, -22) + put(eye, 22)


STAR = star(0, 0, 10)
SMILING_EYE = stroke("M-7 3q7-11 14 0", width=3)
SAD_BROWS = mirrored(stroke("M14-15q7 1 14 5"))
EYES = {
    "open": both(round_eye()),
    "shut": both(stroke("M-7 1q7 5 14 0", width=3)),
    "happy": both(SMILING_EYE),
    "wink": put(round_eye(), -22) + put(stroke("M6-5l-11 5 11 5", width=3), 22),
    "up": both(round_eye(2.5, -3)) + stroke("M15-17q7-4 15 0"),
    "side": both(round_eye(-3, 1)),
    "down": both(round_eye(2, 3, .9)),
    "wide": both(f'<circle r="10" fill="#fff" class="o"/><circle r="4" fill="{PLUM}"/>'),
    "stars": both(STAR),
    "worried": both(round_eye(0, 1)) + SAD_BROWS,
    "worried-side": both(round_eye(-3, 1)) + SAD_BROWS,
    "teary": both(round_eye(0, 1, 1.15) + path("M-8 6q8 6 16 0 0 6-8 6t-8-6z", WATER, THIN)) + SAD_BROWS,
    "squeezed": mirrored(put(stroke("M6-6l-12 6 12 6", width=3), 22)),
    "dizzy": both(stroke("M0 0a2 2 0 0 1 3 2 4 4 0 0 1-7 0 6 6 0 0 1 11-4 8 8 0 0 1-8 10", width=2)),
    "cross": both(round_eye(0, 2, .85)) + mirrored(stroke("M12-7l17-7", width=3.2)),
}

TONGUE = '<ellipse cy="{}" rx="{}" ry="3.4" fill="#ff7fb0"/>'
MOUTHS = {
    "smile": stroke("M-12 13q12 11 24 0"),
    "cat": stroke("M-11 13q5.5 7 11 0 5.5 7 11 0"),
    "talk": path("M-9 13q9 2 18 0-1 11-9 11t-9-11z", "#8c1f45") + TONGUE.format(20, 4.5),
    "grin": path("M-14 11q14 3 28 0-2 17-14 17t-14-17z", "#8c1f45") + TONGUE.format(23.5, 7),
    "gape": path("M-17 9q17 2 34 0-1 24-17 24t-17-24z", "#8c1f45") + TONGUE.format(28, 8),
    "oh": '<ellipse cy="20" rx="6" ry="8" fill="#8c1f45" class="o"/>',
    "hmm": stroke("M-5 18q6-3 13-1"),
    "wobble": stroke("M-12 19q3-5 6 0t6 0 6 0 6 0"),
    "frown": stroke("M-9 22q9-10 18 0"),
    "wail": path("M-12 28q0-16 12-16t12 16q-12-4-24 0z", "#8c1f45"),
    "chew-left": stroke("M-9 17q4 3 9 0M-13 11q-6 6 0 12"),
    "chew-right": stroke("M9 17q-4 3-9 0M13 11q6 6 0 12"),
}

TACO = shared(taco())
BITTEN_TACO = (path("M-4-12q8-5 14 2 7 2 7 10l1 9H-2z", CACTUS, THIN) + f'<circle cx="7" cy="-6" r="3.2" fill="{CHILI}" class="t"/>'
               + path("M-3-7C8-8 16-2 17 11q-13 2-25 1 6-2 3-7 5-2 1-7 3-2 1-5z", "#ffd35c", THIN))
MARACA = (stroke("M0 6v-18", PLUM, 6) + stroke("M0 6v-18", "#d9962e", 3)
          + f'<ellipse cy="-21" rx="9" ry="11" fill="{CHILI}" class="o"/>' + stroke("M-8-22l4 3 4-3 4 3 4-3", MAIZE, 2))
FAN = (stroke("M0 5v-12", PLUM, 5) + path("M0-6L-17-26q17-15 34 0z", "#f2c265")
       + stroke("M0-7l-8-23M0-7l8-23M-10-18q10-7 20 0", "#b9791f", 1.3))
DROP = path("M0-7q6 8 4 11a4.5 4.5 0 0 1-8 0q-2-3 4-11z", WATER, THIN)
SPARKLE = path("M0-8q1 7 8 8-7 1-8 8-1-7-8-8 7-1 8-8z", MAIZE, THIN)
HEART = path("M0 8C-14-1-7-12 0-4 7-12 14-1 0 8z", CHILI, THIN)
BULB = (path("M-4 7C-13-2-8-12 0-12S13-2 4 7z", MAIZE) + path("M-4 7h8v5h-8z", "#b8c2d9", THIN)
        + stroke("M0-17v-3M13-12l2-2M-13-12l-2-2", MAIZE))
RAIN = path("M-16 5a6 6 0 0 1 2-11 9 9 0 0 1 17-3 7 7 0 0 1 11 5 5 5 0 0 1 1 9z", "#9aa0c4")
STEAM = path("M-7 4a4 4 0 0 1 0-8 5 5 0 0 1 10-1 4.5 4.5 0 0 1 2 9z", "#fff", THIN)
JOLT = stroke("M0-6v-11M8-3l8-9M12 5l11-3", MAIZE, 3.4)


def ellipsis(count):
    return "".join(f'<circle cx="{50 + 10 * i}" cy="{-46 - 7 * i}" r="{2.6 + i}" fill="{CREAM}" class="t"/>'
                   for i in range(count))


def confetti(shift):
    colors = [MAIZE, "#38d6c4", ROSA, CACTUS, "#8a5cf0", "#ff7a3c"]
    spots = [(-72, -52), (-52, -64), (-76, 4), (56, -62), (74, -44), (77, 8), (-68, 62), (70, 78)]
    return "".join(put(f'<rect x="-3" y="-2" width="6" height="4" rx="1" fill="{colors[(i + shift) % 6]}"/>',
                       x, y + shift * 5, 40 * i + 50 * shift) for i, (x, y) in enumerate(spots))


HATS = {
    "toque": path("M-20-26q-14-16 2-22 4-12 18-8 14-6 19 8 15 6 1 22z", "#fffaf4")
             + stroke("M-8-38q-2-5 0-9M9-38q2-5 0-9", "#e3d5cf", 1.6) + path("M-21-33q21-5 42 0v9q-21-5-42 0z", MAIZE),
    "sombrero": path("M-20-32q4-32 20-32t20 32z", MAIZE) + path("M-19-42q19 5 38 0l2 9h-42z", CHILI, THIN)
                + path("M-58-42q58 20 116 0-2 22-58 22t-58-22z", MAIZE)
                + stroke("M-46-33l7 5 8-3 8 6 8-4 7 5 8-5 8 5 7-5 8 4 8-6 8 3 7-5", TEAL, 2),
}

# An arm is (elbow x, elbow y, hand x, hand y, what the hand does), for the arm on the picture's right.
ARMS = {
    "down": (43, 50, 40, 68, ""), "hip": (54, 54, 33, 67, ""), "belly": (42, 66, 14, 66, ""),
    "out": (44, 58, 60, 48, ""), "shrug": (48, 56, 62, 34, ""), "wave": (52, 48, 58, 26, ""),
    "up": (56, 40, 66, 14, ""), "chin": (44, 62, 18, 38, ""), "cheek": (54, 52, 36, 24, ""),
    "clasp": (38, 66, 6, 52, ""), "point": (52, 56, 58, 32, "finger"), "point-high": (54, 50, 63, 24, "finger"),
    "thumb": (46, 62, 57, 44, "thumb"), "thumb-high": (50, 56, 60, 34, "thumb"), "hold": (46, 62, 54, 46, ""),
    "feed": (50, 62, 28, 40, ""),
}


def limb(d, width):
    return stroke(d, PLUM, width + 4), stroke(d, SKIN, width)


def arm(name, holding=""):
    ex, ey, hx, hy, gesture = ARMS[name]
    strokes = [limb(f"M25 43Q{ex} {ey} {hx} {hy}", 10), limb(f"M{hx} {hy}h.1", 13)]
    if gesture == "finger":
        strokes.append(limb(f"M{hx} {hy}l2-14", 4.5))
    elif gesture == "thumb":
        strokes.append(limb(f"M{hx - 2} {hy}q-3-7 0-13", 5.5))
    else:
        reach = ((hx - ex) ** 2 + (hy - ey) ** 2) ** .5
        ux, uy = (hx - ex) / reach, (hy - ey) / reach
        strokes += [limb(f"M{hx} {hy}l{7 * ux - side * uy:.1f} {7 * uy + side * ux:.1f}", 3.6) for side in (-5, 0, 5)]
    knuckles = stroke(f"M{hx + 2} {hy - 2}h4M{hx + 2} {hy + 2}h4", PLUM, 1.2) if gesture == "thumb" else ""
    return put(holding, hx, hy) + "".join(s[0] for s in strokes) + "".join(s[1] for s in strokes) + knuckles


def head(eyes, mouth, gills, hat):
    frond = (path("M0-5q5-6 9-2 5-5 9 0 6-3 8 2 8 5 0 10-2 5-8 2-4 5-9 0-4 4-9-2z", ROSA) + stroke("M2 0h22", PINK, 2.5))
    fronds = "".join(put(frond, 38, y, turn - gills) for y, turn in ((-16, -42), (-3, -12), (11, 18)))
    return (mirrored(fronds) + f'<ellipse rx="46" ry="36" cy="3" fill="{FACE}" class="o"/>'
            + f'<path d="M-41 16q41 34 82 0-10 22-41 22t-41-22z" fill="{PINK}"/>'
            + mirrored('<ellipse cx="32" cy="12" rx="6.5" ry="4" fill="#ff8fb0"/>') + HATS[hat] + EYES[eyes] + MOUTHS[mouth])


def body(wag):
    return (put(path("M-4-8q40 6 44-26 14 44-40 46z", PINK) + stroke("M8 3q27-2 33-20", ROSA, 1.6), 26, 78, wag)
            + mirrored(path("M7 88v9q0 5 6 5h13q6-1 1-7v-7z", SKIN))
            + path("M-28 30q-8 40-2 58 2 6 10 6h40q8 0 10-6 6-18-2-58z", SKIN) + path("M-17 38h34l7 52h-48z", TEAL)
            + f'<path d="M-21 82h43" stroke="{MAIZE}" stroke-width="3" stroke-dasharray="4 3"/>' + put(TACO, 0, 63, 0, .55))


def pose(eyes="open", mouth="smile", left="down", right="down", tilt=0, nod=0, gills=0, lean=0, hop=0, hat="toque",
         in_left="", in_right="", extra=""):
    figure = (body(gills * .6) + put(put(head(eyes, mouth, gills, hat), 0, -30), 0, 30 + nod, tilt)
              + at(0, 0, arm(left, in_left), flip=True) + arm(right, in_right))
    return put(put(figure, 0, -100), 0, 100 - hop, lean) + extra


def frames(base, *changes):
    return [pose(**{**base, **change}) for change in changes]


def tears(drop):
    return mirrored(put(DROP, 30 + drop, 18 + drop * 1.4, -25))


HELD_TACO = put(TACO, 4, -16, 12, 1.1)
MOODS = {
    "thinking": frames(dict(eyes="up", mouth="hmm", left="belly", right="chin", tilt=-6),
                       dict(extra=ellipsis(1)), dict(extra=ellipsis(2), gills=4), dict(extra=ellipsis(3), tilt=-8)),
    "surprised": frames(dict(eyes="wide", mouth="oh", left="cheek", right="cheek"),
                        dict(gills=16, hop=3, extra=put(JOLT, 52, -48)), dict(gills=8)),
    "advising": frames(dict(left="hip", right="point"), dict(mouth="talk"), dict(mouth="grin", right="point-high", tilt=3, gills=5),
                       dict(), dict(eyes="happy", mouth="talk", right="point-high", tilt=2)),
    "neutral": frames({}, {}, dict(mouth="talk", right="out", gills=4), dict(mouth="cat", tilt=-2, right="out"), dict(eyes="shut")),
    "laughing": frames(dict(eyes="happy", left="belly", right="belly"),
                       dict(mouth="gape", nod=-2, gills=10, tilt=-3), dict(mouth="grin", nod=2, tilt=2)),
    "laughing-talk": frames(dict(right="wave"), dict(mouth="grin"), dict(eyes="happy", mouth="gape", right="up", gills=8, tilt=-3),
                            dict(mouth="talk", tilt=2), dict(eyes="happy", mouth="grin", right="up", gills=4)),
    "chewing": frames(dict(eyes="happy", left="belly", right="hold", in_right=put(BITTEN_TACO, 0, -16, 12, 1.1)),
                      dict(mouth="chew-left", tilt=-3, extra=put(HEART, -58, -52, -14)),
                      dict(mouth="chew-right", tilt=3, nod=1, gills=6, extra=put(HEART, -60, -57, -8, 1.2))),
    "holding-taco": frames(dict(left="hip", right="hold", in_right=HELD_TACO),
                           dict(mouth="grin"), dict(mouth="talk", gills=5, tilt=2), dict(eyes="down", mouth="cat", tilt=4)),
    "holding-taco-bite": frames(dict(left="hip", right="hold", in_right=put(BITTEN_TACO, 0, -16, 12, 1.1)),
                                dict(mouth="grin"), dict(mouth="talk", gills=5, tilt=-2), dict(eyes="happy", mouth="cat")),
    "eating-taco": frames(dict(left="belly", right="feed"),
                          dict(eyes="stars", mouth="grin", right="hold", in_right=HELD_TACO, gills=8),
                          dict(eyes="shut", mouth="gape", in_right=put(TACO, -6, -16, -10, 1.1), gills=14, nod=-2),
                          dict(eyes="squeezed", mouth="chew-left", in_right=put(BITTEN_TACO, -8, -16, -10, 1.1), nod=2)),
    "thumbs-up": frames(dict(left="hip", mouth="grin"), dict(right="thumb"),
                        dict(right="thumb-high", eyes="wink", tilt=-5, gills=8, extra=put(SPARKLE, 75, 10))),
    "worried": frames(dict(mouth="wobble", left="clasp", right="clasp", gills=-14),
                      dict(eyes="worried", extra=put(DROP, 38, -16)), dict(eyes="worried-side", tilt=-2, extra=put(DROP, 40, -10))),
    "sad": frames(dict(eyes="teary", gills=-28, nod=4), dict(mouth="frown"), dict(mouth="wobble", nod=5, extra=put(DROP, 26, 26))),
    "fiesta1": frames(dict(eyes="happy", mouth="gape", hat="sombrero", in_left=put(MARACA, 0, 0, 8), in_right=put(MARACA, 0, 0, 8), gills=-8),
                      dict(left="wave", right="hold", lean=3, extra=confetti(0)), dict(left="hold", right="wave", lean=-3, extra=confetti(1))),
    "fiesta2": frames(dict(mouth="grin", hat="sombrero", gills=-8),
                      dict(eyes="wink", left="hip", right="up", lean=-4, extra=confetti(0)),
                      dict(eyes="happy", mouth="gape", left="up", right="up", hop=7, extra=confetti(1)),
                      dict(eyes="open", left="up", right="hip", lean=4, extra=confetti(2))),
    "event-good1": frames(dict(eyes="stars", mouth="gape"), dict(left="shrug", right="shrug", nod=2),
                          dict(left="up", right="up", hop=8, gills=14, extra=mirrored(put(SPARKLE, 64, -60)))),
    "event-good2": frames(dict(eyes="happy", mouth="grin"), dict(left="clasp", right="clasp", tilt=-5, extra=put(HEART, 60, -54, 14)),
                          dict(left="out", right="out", tilt=5, gills=8, extra=put(HEART, -60, -54, -14, 1.2))),
    "event-good3": frames(dict(mouth="grin"), dict(left="thumb", right="thumb", tilt=3),
                          dict(left="thumb-high", right="thumb-high", eyes="wink", tilt=-3, gills=10, extra=put(BULB, 60, -52, 16))),
    "event-bad1": frames(dict(eyes="squeezed", mouth="wail", left="cheek", right="cheek", gills=-22),
                         dict(extra=tears(14) + put(RAIN, 58, -58)), dict(nod=2, extra=tears(24) + put(RAIN, 60, -56))),
    "event-bad2": frames(dict(eyes="dizzy", mouth="wobble", left="out", right="out", gills=-10),
                         dict(tilt=-8, lean=-2, extra=put(STAR, -48, -54, 0, .7) + put(STAR, 44, -60, 20, .5)),
                         dict(tilt=8, lean=2, extra=put(STAR, -42, -60, 30, .5) + put(STAR, 50, -52, 0, .7))),
    "event-bad3": frames(dict(eyes="cross", mouth="frown", left="hip", right="hip"),
                         dict(gills=4, extra=mirrored(put(STEAM, 44, -52, 0, .8))), dict(gills=16, nod=-2, extra=mirrored(put(STEAM, 54, -60, 0, 1.2)))),
    "neutral-frame": [pose()],
    # On his way in and out.
    "hello": [pose("happy", "grin", right="up", gills=10)],
    "goodbye": [pose("wink", "cat", right="wave", tilt=-4)],
    # At the hut's oven.
    "fanning": frames(dict(eyes="cross", mouth="grin", left="hip"),
                      dict(right="wave", in_right=put(FAN, 0, 0, 5), gills=8), dict(right="hold", in_right=put(FAN, 0, 0, 35), lean=2)),
    "tired": frames(dict(eyes="shut", right="hold", in_right=put(FAN, 0, 0, 35), gills=-16),
                    dict(mouth="oh", nod=2, extra=put(DROP, -38, -14)), dict(mouth="talk", nod=4, extra=put(DROP, -40, -8))),
}


def astronaut(eyes, mouth, left, right, gills):
    suit = pose(eyes, mouth, left, right, gills=gills).replace(SKIN, "#f4f1ff").replace(TEAL, "#ff7a3c")
    helmet = (f'<ellipse cy="-12" rx="76" ry="54" fill="{WATER}" fill-opacity=".12" stroke="#d9f6ff" stroke-width="2.4"/>'
              + stroke("M-62-28q8-20 30-28M-24-59l6-1", "#fff", 4))
    return path("M-38 40h76v38q0 6-6 6h-64q-6 0-6-6z", "#b8c2d9") + suit + helmet


MOODS["astronaut"] = [astronaut("happy", "grin", "out", "wave", 6), astronaut("wide", "oh", "up", "out", 18)]

for mood, pictures in MOODS.items():
    for number, picture in enumerate(pictures):
        sprite(f"{mood}-{number}", BOX, picture)
print_sheet()

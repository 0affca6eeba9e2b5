"""The puppet that every person is posed from.

A figure stands on y = 0 and is about 44 units tall without a hat. Hair, hats and faces are drawn around the middle of
the head; clothes are drawn in place, between the shoulders at y = -24 and the hips at y = -9.
"""

from dataclasses import dataclass

from lib.draw import *

FINE = 1.05  # the outline of people
HEAD_Y = -33
SHOULDER_Y = -20.5
HEAD = "M-10.5 0C-10.5-13 10.5-13 10.5 0 10.5 13-10.5 13-10.5 0z"
TORSO = "M-7.5-8.5V-19q0-5.5 5-5.5h5q5 0 5 5.5V-8.5z"


def piece(d, color, *details):
    return painted(d, color, details, edge=FINE) if details else path(d, color, FINE)


def rounded(d, color, *details):
    return solid(d, color, details, edge=FINE, depth=(1.6, 0.9))


@dataclass(frozen=True)
class Person:
    skin: str
    clothes: str
    sleeve: str
    trousers: str = "#33407a"
    shoes: str = COCOA
    long_sleeves: bool = False
    gloves: str = None
    hair: tuple = (None, None)  # behind the head, and over it
    hat: str = None
    skull: str = None  # in place of the ordinary head
    paint: str = None  # on the face, under the eyes and mouth
    features: str = None  # on the face, over them
    eye_color: str = PLUM
    behind: str = None
    prop: str = None  # carried in the leading hand when that is free
    shoulders: float = 6.5
    head_size: float = 1
    size: float = 1


@dataclass(frozen=True)
class Pose:
    left: tuple = (-3, 9)  # each hand, from its shoulder
    right: tuple = (3, 9)
    feet: tuple = ((-3.2, 0), (3.2, 0))
    sink: float = 0
    jump: float = 0
    lean: float = 0
    eyes: str = "open"
    mouth: str = "smile"
    held: str = None  # in the leading hand
    front: str = None  # before the body, under the hands
    busy: bool = False


def eyes(kind, color):
    if kind == "shut":
        return mirrored(line("M2.4.4q1.7 1.5 3.4 0", color, 1))
    if kind == "happy":
        return mirrored(line("M2.4.8q1.7-2.6 3.4 0", color, 1.1))
    brow = {"cross": "M1.8-2.4 6-4", "worried": "M2.2-4.2 6-3"}.get(kind)
    glints = dots([(-4.5, -0.7), (3.7, -0.7)], 0.55, WHITE) if color == PLUM else None
    return join(mirrored(ellipse(4.1, 0, 1.5, 1.9, color, 0), brow and line(brow, color, 1)), glints)


MOUTHS = {
    "smile": line("M-2.2 4.4q2.2 2 4.4 0", PLUM, 0.9),
    "open": path("M-2.9 3.7h5.8c0 5.2-5.8 5.2-5.8 0z", "#8c1f45", 0.7) + ellipse(0, 6.5, 1.5, 0.8, PINK, 0),
    "ajar": path("M-2.3 4.2h4.6c0 2.8-4.6 2.8-4.6 0z", "#8c1f45", 0.7),
    "chew": line("M-2.2 5q1.1 1.2 2.2 0 1.1 1.2 2.2 0M4 3.6q1.4 1.4 0 2.8", PLUM, 0.8),
    "frown": line("M-2.2 6q2.2-2 4.4 0", PLUM, 0.9),
    "shout": ellipse(0, 5.6, 2.1, 2.1, "#8c1f45", 0.7),
}


def head(person, pose, gaze, store):
    """`gaze` shifts the face sideways, for the three-quarter view."""
    bare = join(
        dots([(-10.3, 1.5), (10.3, 1.5)][: 1 if gaze else 2], 2.2, person.skin, FINE), rounded(HEAD, person.skin)
    )
    cheeks = mirrored(ellipse(6.4, 3.6, 1.8, 1.2, ROSA, 0, 0.3))
    return join(
        store(person.skull or bare, at(gaze, 0, person.paint or cheeks)),
        at(
            gaze,
            0,
            store(eyes(pose.eyes, person.eye_color), MOUTHS[pose.mouth]),
            person.features and store(person.features),
        ),
        store(person.hair[1], person.hat),
    )


def arm(person, side, reach):
    x, (dx, dy) = side * person.shoulders, reach
    elbow = (dx * 0.5 + side * 1.6, dy * 0.5 + 1.6)
    whole = f"M0 0Q{n(elbow[0])} {n(elbow[1])} {n(dx)} {n(dy)}"
    sleeve = line(whole, person.sleeve, 3.2, None if person.long_sleeves else "3 40")
    limb = tube(whole, person.sleeve if person.long_sleeves else person.skin, 3.2, 0.95)
    return at(x, SHOULDER_Y, limb, None if person.long_sleeves else sleeve)


def leg(person, hip, foot, sink):
    x, y = foot
    shoe = at(x, y, piece("M-2.6-.2v-1.6q0-1.8 2.6-1.8 4.2 0 4.2 3.4z", person.shoes))
    return tube(f"M{hip} {n(sink - 10)}L{n(x)} {n(y - 3.2)}", person.trousers, 3.8, 0.95) + shoe


def figure(person, pose, gaze=1.8, store=shared, legs=True):
    """The person in a pose. `store` is `shared`, or `join` to keep every part in the drawing itself."""

    def on_neck(*parts):
        return at(0, HEAD_Y, parts, scale=person.head_size)

    left = (pose.left[0] - person.shoulders, pose.left[1] + SHOULDER_Y)
    right = (pose.right[0] + person.shoulders, pose.right[1] + SHOULDER_Y)
    held = pose.held or (None if pose.busy else person.prop)

    def upper(*parts):
        return at(0, pose.sink - 9, at(0, 9, parts), turn=pose.lean)

    return at(
        0,
        -pose.jump,
        person.behind and upper(store(person.behind)),
        legs and [leg(person, hip, foot, pose.sink) for hip, foot in zip((-3, 3), pose.feet)],
        upper(
            person.hair[0] and on_neck(store(person.hair[0])),
            store(person.clothes),
            arm(person, -1, pose.left),
            arm(person, 1, pose.right),
            on_neck(head(person, pose, gaze, store)),
            pose.front,
            held and at(*right, store(held)),
            dots([left, right], 2.1, person.gloves or person.skin, 0.95),
        ),
        scale=person.size,
    )

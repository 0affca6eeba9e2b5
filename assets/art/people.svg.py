"""Every frame of every person. A sprite's name is the person's prefix and the frame's name, as in balance/people.toml."""

from lib.folk.cast import *

CROWD_BOX = (-22, -59, 44, 60)
BIG_BOX = (-48, -126, 96, 128)
BIG_SCALE = 2.13

STANDING = {"idle0": Pose(), "idle1": Pose(sink=0.9), "blink": Pose(eyes="shut")}
WALKING = {
    "walk0": Pose((-5.5, 7.5), (5, 7), ((-6, -0.8), (6, 0)), sink=0.9, lean=2),
    "walk1": Pose(feet=((0, -2.6), (2, 0)), lean=2),
    "walk2": Pose((1, 9), (0.5, 9), ((3.5, 0), (-3, -1)), sink=0.9, lean=2),
    "walk3": Pose(feet=((-2, 0), (3.5, -2.6)), lean=2),
}
TALKING = {"talk0": Pose(right=(7, -3), mouth="open"), "talk1": Pose(right=(7, 1), mouth="ajar")}
CROWD_ONLY = {
    "protest0": Pose(right=(6.5, 1), sink=0.9, eyes="cross", mouth="frown", held=placard()),
    "protest1": Pose((-7, -3), (6.5, -9), eyes="cross", mouth="shout", held=placard()),
    "cheer0": Pose((-7, -4), (7, -4), ((-5, 0), (5, 0)), sink=2.4, eyes="happy"),
    "cheer1": Pose((-8, -8), (8, -8), ((-5, -1), (5, -1)), jump=4, eyes="happy", mouth="open"),
}


def eating(person):
    def hand_at(x, y):
        return x - person.shoulders, y - SHOULDER_Y

    return {
        "eat0": Pose(right=hand_at(13, -19), mouth="open", held=snack()),
        "eat1": Pose(right=hand_at(8.5, -23), lean=3, eyes="shut", mouth="open", held=snack()),
        "eat2": Pose(right=hand_at(12, -18), sink=0.6, eyes="happy", mouth="chew", held=snack(bitten=True)),
    }


def big_frame(name, drawing):
    sprite(name, BIG_BOX, at(0, 0, drawing, scale=BIG_SCALE))


def crowd_member(prefix, person, own_frames, visits=True):
    """`visits` says that the person also calls on the taco screen, where they are drawn larger."""
    shadow = ellipse(0, -0.6, 9, 1.6, PLUM, 0, 0.18)
    for frame, pose in (STANDING | WALKING | eating(person) | TALKING | own_frames).items():
        sprite(prefix + frame, CROWD_BOX, shadow, figure(person, pose))
    for number in range(3 if visits else 0):
        big_frame(f"{prefix}taco{number}", use(f"{prefix}eat{number}"))


def tricks(poses):
    return {f"trick{number}": pose for number, pose in enumerate(poses)}


def guide_frames():
    axolotl = guide()
    poses = {f"taco{number}": pose for number, pose in enumerate(eating(axolotl).values())} | {
        "tuto0": Pose(right=(10, -5), mouth="open"),
        "tuto1": Pose(right=(10, -2), sink=0.6),
        "tuto2": Pose(right=(9, 1), mouth="open", held=at(0, 0, spatula(), turn=8)),
        "tuto3": Pose(right=(9, 3), sink=0.6, held=at(0, 0, spatula(), turn=-6)),
    }
    for frame, pose in poses.items():
        big_frame(f"SP15_{frame}", figure(axolotl, pose))
    for number, lean in enumerate((-2, 2)):
        worried = Pose((3, 1), (-3, 1), lean=lean, eyes="worried", mouth=("frown", "shout")[number])
        big_frame(f"SP15_eclipse{number}", figure(replace(axolotl, features=sunglasses()), worried))


def waist_up(person, pose, scale, gaze=0, waist=11, store=shared):
    return at(0, waist * scale, figure(person, pose, gaze, store, legs=False), scale=scale)


def cook_frames():
    """Each restaurant's own chef at work, the one that its kitchen shows."""
    level_spatula = at(0, 0, spatula(), turn=50, scale=0.8)

    def flipping(reach, x, y, thickness, turn):
        return Pose(
            right=reach,
            mouth="ajar",
            held=level_spatula,
            front=at(x, y, ellipse(0, 0, 4.6, thickness, "#ffe29a", FINE), turn=turn),
        )

    def wrapping(reach, food):
        return Pose((-reach, 6), (reach, 6), sink=0.6, eyes="shut", front=at(0, -14, food))

    flat = (
        ellipse(0, 0, 7.5, 2.2, "#ffe29a", FINE)
        + dots([(-2, -1.4), (2, -1.4)], 1.7, BROWN, 0.6)
        + circle(0, -2.4, 1.5, CACTUS, 0.6)
    )
    cupped = (
        dots([(-2, -2), (2, -2)], 1.9, BROWN, 0.6)
        + circle(0, -3.4, 1.7, CACTUS, 0.6)
        + piece("M-6.5-4Q0 1 6.5-4C6 4-6 4-6.5-4z", "#ffe29a")
    )
    poses = STANDING | {
        "spatula0": Pose(right=(5, 12), sink=1.2, lean=5),
        "spatula1": Pose(right=(7, 4), held=spatula()),
        "flip0": flipping((3, 6), 17, -22.5, 1.5, -20),
        "flip1": flipping((4, 2), 16.5, -34, 3, 30),
        "flip2": flipping((4, 3), 16.5, -44, 1.8, -10),
        "wrap0": wrapping(2, flat),
        "wrap1": wrapping(0.5, cupped),
        "wrap2": wrapping(0, small(0, -2, taco(), 0.42)),
        "serve0": Pose(right=(2, 7), held=plated_taco()),
        "serve1": Pose((-7, -2), (8, 2), eyes="happy", mouth="open", held=plated_taco()),
    }
    for number, chef in enumerate(chefs()):
        cook = replace(chef, prop=None)
        for frame, pose in poses.items():
            sprite(f"Chef{number:02}_{frame}", (-24, -48, 48, 48), waist_up(cook, pose, 1))


def diner_frames():
    diner = Person(SKINS[1], striped(ORANGE), ORANGE, hair=ponytail(CHESTNUT), features=lashes())
    for frame, pose in (STANDING | eating(diner)).items():
        sprite(f"Rest_Person_{frame}", (-18, -40, 36, 40), waist_up(diner, pose, 0.88, gaze=1.8))


def cameo(bust):
    """A portrait on a round plate: the bust ends in the plate's lower rim, not in a straight cut, and the head and hat
    may stand above it."""
    plate = oval_d(0, -32, 30)
    window = "M-40-100H40V-32H30A30 30 0 0 1-30-32H-40z"
    return join(
        path(plate, "#dfe6fb", BOLD),
        line(oval_d(0, -32, 25), BLUE, 1.2, "2 3"),
        clip(window, bust),
        line("M-30-32A30 30 0 0 0 30-32", PLUM, BOLD),
    )


def chef_portraits():
    def finer(drawing):
        return drawing.replace(f'stroke-width="{FINE}"', 'stroke-width=".85"')

    for number, chef in enumerate(chefs()):
        bust = waist_up(replace(chef, prop=None), Pose((-2, 12), (2, 12)), 1.55, waist=16.5, store=join)
        at_work = waist_up(chef, Pose((-3, 7), (8, 3), mouth="open"), 2.75, waist=9, store=join)
        sprite(f"chef-{number}", (-32, -64, 64, 64), cameo(bust))
        sprite(f"chef-big-{number}", (-60, -140, 120, 140), finer(at_work))


for variant in range(3):
    for number, person in enumerate(townsfolk(variant), 1):
        crowd_member(f"P{number:02}_M{variant + 1:02}_", person, CROWD_ONLY)
for number, (person, party_piece) in enumerate(characters(), 1):
    crowd_member(f"SP{number:02}_", person, tricks(party_piece))
for number, person in enumerate(mascots()):
    dance = [
        replace(pose, left=(pose.left[0] * 0.7, pose.left[1]), right=(pose.right[0] * 0.7, pose.right[1]), lean=pose.lean / 3)
        for pose in DANCE
    ]
    crowd_member(f"RLC{number}_", person, tricks(dance), visits=False)
    for frame, pose in enumerate(dance[::2]):
        big_frame(f"RLC{number}_popup{frame}", figure(person, pose))
guide_frames()
cook_frames()
diner_frames()
chef_portraits()
print_sheet()

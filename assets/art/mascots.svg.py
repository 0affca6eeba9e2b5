"""The cactus and the taco cam, who keep the player company in the options and the statistics.

Each has six frames: resting, blinking, two of an idle sway, and two of talking.
"""

from lib.draw import *
from lib.motifs import *

BOX = (-36, -84, 72, 86)
# Lean in degrees, eyes open, how far the mouth is open, how far an arm is raised.
POSES = ((0, True, 0, 0), (0, False, 0, 0), (-4, True, 0, 0.5), (4, True, 0, 1), (-2, True, 1, 1), (1, True, 0.45, 0.6))


def face(eyes_open, mouth, gap=6):
    eye = ellipse(gap, 0, 2.2, 3, PLUM, 0) + circle(gap - 0.7, -1.1, 0.9, WHITE, 0)
    lips = (
        painted(f"M-4.500 5h9q0 {n(3 + 5 * mouth)}-4.500 {n(3 + 5 * mouth)}T-4.500 5z", WINE, circle(0, 13, 3.500, PINK, 0), edge=THIN)
        if mouth
        else line("M-4 5q4 4.500 8 0", PLUM, 1.6)
    )
    return join(
        mirrored(ellipse(gap + 3.5, 5, 2.6, 1.7, "#ff7fa6", 0, 0.75), eye if eyes_open else line(f"M{gap - 2.4} 0q2.400 2.400 4.800 0", PLUM, 1.6)),
        lips,
    )


def cactus(lean, eyes_open, mouth, wave):
    plant = join(
        at(-10, -12, tube("M0 0h-7q-6 0-6-7v-5", CACTUS, 8), turn=-wave * 10),
        at(10, -17, tube("M0 0h7q6 0 6-7v-6", CACTUS, 8), turn=wave * 22),
        solid(arch_d(0, 4, 28, 52), CACTUS, line("M-7-12V2M0-10V2M7-12V2", LEAF, 1.3)),
        line("M-14-36l-3-1M14-34l3-1M-14-22l-3 0M14-7l3 1", PLUM, 1.2),
        at(0, -27, face(eyes_open, mouth)),
        at(1, -49, sombrero(), scale=1.15, turn=7),
    )
    pot = join(
        solid("M-15-16h30L11 0h-22z", CLAY, line("M-14-6l4.500-4 5 4 4.500-4 4.500 4 5-4L14-6", CREAM, 1.6)),
        solid(box_d(-18, -21, 36, 8, 3), tint(CLAY, 0.2), depth=1.5),
    )
    return at(0, -20, plant, turn=lean) + pot


def taco_cam(lean, eyes_open, mouth, wave):
    reel = circle(0, 0, 8.5, STEEL) + around(4, circle(0, -4.4, 1.8, SLATE, 0), start=wave * 60) + circle(0, 0, 1.3, PLUM, 0)
    head = join(
        at(-11, -35, reel),
        at(8, -37, reel, scale=1.15),
        solid("M-22-14l-10-6v22l10-6z", SLATE, depth=1.5),
        solid(scallop_d(0, -14, 21, 11, 0.72), CACTUS, edge=THIN, depth=1.5),
        dots(((-12, -24), (12, -24)), 3.6, CHILI, THIN),
        circle(0, -27, 3.8, BROWN, THIN),
        solid("M-25 2C-24-16-12-24 0-24S24-16 25 2q-25 5-50 0z", MASA, shine("M-18-8q3-8 9-11")),
        at(1, -11, face(eyes_open, mouth * 0.7, 7)),
        circle(20, -2, 1.8, CHILI if wave else WINE, 0),
    )
    tripod = tube("M0-28-15-2M0-28 15-2M0-28V-2", WOOD, 3, THIN) + rect(-8, -32, 16, 7, SLATE, THIN, 2)
    return tripod + at(0, -33, head, turn=lean * 1.4)


for frame, pose in enumerate(POSES):
    sprite(f"cactus-{frame}", BOX, cactus(*pose))
    sprite(f"taco-cam-{frame}", BOX, taco_cam(*pose))

print_sheet()

"""The figures of the taco counter: ten digits, the point, and one sign for each step of a thousand from millions up."""

from lib.draw import *

# Centre lines, 9 wide and 18 high about the origin.
RING = "M-4.500-3.500q0-5.500 4.500-5.500t4.500 5.500v7q0 5.500-4.500 5.500t-4.500-5.500z"
SIX = "M3.800-7.300Q3-9 .2-9q-4.700 0-4.700 6v7q0 5 4.500 5t4.500-5.200Q4.500-1 .3-1-3-1-4.500 2"
DIGITS = (
    RING,
    "M-3.200-5.500 1.200-9V9",
    "M-4.300-5.200Q-4-9 0-9q4.300 0 4.300 4.300Q4.300-1.500 0 1.500T-4.300 9h8.800",
    "M-4-6.300Q-3.300-9 0-9q4 0 4 4.200Q4-.8-.6-.6 4.500-.6 4.500 4.200 4.500 9 0 9q-3.800 0-4.500-3.300",
    "M0-9-4.800 4H5.200M3-1.500V9",
    "M4-9h-7.300l-.7 7.700H0q4.500 0 4.500 5.100Q4.500 9 0 9q-3.600 0-4.400-3",
    SIX,
    "M-4.500-9h9L-1.800 9",
    "M0-.8q-4-.3-4-4.200 0-4 4-4t4 4Q4-1.100 0-.8-4.500-.5-4.500 4.200-4.500 9 0 9t4.500-4.800Q4.500-.5 0-.8z",
)
SCALES = {
    "M": "M-5.500 9V-9L0 2l5.500-11V9",
    "B": "M-4-.6V-9h3.600Q4-9 4-4.800T-.4-.6H-4V9H0q4.700 0 4.700-4.800T-.4-.6",
    "T": "M-5-9H5M0-9V9",
    "C": "M4.500-5Q4.200-9 0-9q-4.500 0-4.500 5.500v7Q-4.500 9 0 9q4.200 0 4.500-4",
    "Q": RING + "M1 4l5 6",
    "S": "M4-7.300Q2.500-9 0-9q-4.300 0-4.300 4Q-4.300-2 0-.5t4.500 5Q4.500 9 0 9q-3.300 0-4.600-2.500",
    "Z": "M-4.300-9h8.800l-9 18h9",
    "O": RING,
    "N": "M-4.500 9V-9l9 18V-9",
    "D": "M-4.200-9H-.5q5.200 0 5.200 6v6q0 6-5.200 6h-3.700z",
    "U": "M-4.500-9V3.500Q-4.500 9 0 9t4.500-5.500V-9",
    "V": "M-5-9 0 9 5-9",
    "W": "M-6.500-9-3.700 9 0-3 3.700 9 6.500-9",
    "F": "M4.500-9H-3.800V9M-3.800 0h6",
    "G": "M4.300-5.500Q3.800-9 0-9q-4.500 0-4.500 5.500v7Q-4.500 9 0 9t4.500-5V1H1",
}


def figure(d, color, width=4):
    return at(0, 1.6, line(d, PLUM, width + 5)) + tube(d, color, width, 2.5)


for value, strokes in enumerate(DIGITS):
    sprite(f"digit-{value}", centred(22, 32), figure(strokes, CREAM))
sprite("digit-9", centred(22, 32), at(0, 1.6, at(0, 0, line(SIX, PLUM, 9), turn=180)), at(0, 0, tube(SIX, CREAM, 4, 2.5), turn=180))
sprite("point", centred(12, 32), figure("M0 8.600v.1", CREAM, 4.8))
for step, strokes in enumerate(SCALES.values()):
    sprite(f"scale-{step}", centred(24, 32), at(0.8, 0, figure(strokes, MAIZE, 3.7)))

print_sheet()

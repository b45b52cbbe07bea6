"""The caravansary's wagon: the cart, the goods on board and the sign board that names what it asks for."""

from kit.palette import GOLD, PINE, RED, SAND, STRAW, WALNUT, WOOD, dark, light
from kit.props import wheel
from kit.svg import box, edged, group, rod, solid, stroke
from kit.vessels import pouch


def cart():
    bed = solid(box(-44, -8, 88, 18, 3), WOOD) + stroke("M-40,1H40", dark(WOOD, 0.3), 2)
    rails = rod("M-42,-8V-22M42,-8V-22M-42,-20H42", dark(WOOD, 0.2), 4)
    shaft = rod("M-44,4L-50,10", WALNUT, 4)
    return shaft + rails + bed + group(wheel(15, WALNUT), at=(-24, 22)) + group(wheel(15, WALNUT), at=(24, 22))


def goods():
    bundle = solid("M-30,10Q-34,-12-18,-18Q0,-24 18,-18Q34,-12 30,10Z", light(SAND, 0.2))
    cords = stroke("M-28,-6Q0,4 28,-6M-6,-20Q-2,0-6,10", dark(SAND, 0.45), 2.2)
    crate = solid(box(6, -12, 30, 24, 2), PINE) + stroke("M6,-12L36,12", dark(PINE, 0.3), 2)
    return group(pouch("", STRAW), at=(-22, -6), scale=0.45) + bundle + cords + crate


def board():
    post = rod("M0,40V-8", WALNUT, 7)
    plank = solid("M-42,-40H42L38,-6H-38Z", light(WOOD, 0.35)) + stroke("M-34,-32H34M-34,-14H34", light(WOOD, 0.1), 2)
    return post + plank + edged("M-4,-46L0,-52L4,-46Z", RED) + rod("M-36,-44H36", GOLD, 3)


ICONS = {
    "caravan-cart": cart(),
    "caravan-goods": goods(),
    "caravan-board": board(),
}

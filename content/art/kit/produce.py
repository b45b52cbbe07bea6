"""Fruit and crops, about 90 units large around the origin. Icons, stalls and trees share them."""

from .palette import CRIMSON, GOLD, LEAF, LIME, PLUM, RED, SAND, STRAW, VIOLET, WALNUT, WHITE, dark, light
from .svg import ball, dot, edged, fill, gleam, group, oval, rod, rosette, scatter, solid, stroke, symmetric


def leaf(color=LEAF):
    """Grows upward from the origin."""
    return solid("M0,0Q-15,-16 0,-36Q15,-16 0,0Z", color) + stroke("M0,-2V-27", dark(color, 0.25), 1.2)


def ear(color=STRAW):
    grain = solid("M0,0Q9,-3 8,-13Q0,-10 0,0Z", color, 0.8) + stroke("M8,-13l3,-8", color, 0.9)
    grains = scatter(symmetric(grain), [(0, y) for y in (-66, -58, -50, -42)])
    return rod("M0,0V-60", color, 2) + ball(0, -77, 3.5, color, 7) + grains


def sheaf(color=STRAW, band=RED):
    ears = "".join(group(group(ear(color), at=(0, 24)), rotate=turn) for turn in (-32, 32, -16, 16, 0))
    return group(ears, rod("M-7,0H7", band, 6), at=(0, 18))


def apple(color=RED):
    body = solid("M0,-24C26,-42 48,-14 34,18Q22,44 0,36Q-22,44-34,18C-48,-14-26,-42 0,-24Z", color)
    stalk = rod("M0,-22q-1,-12 4,-19", WALNUT, 3) + group(leaf(), at=(3, -30), rotate=70, scale=0.8)
    return body + stalk + gleam("M-27,-4q1,-13 12,-16", 4)


def plum():
    fruit = ball(0, 0, 24, PLUM, 27) + stroke("M3,-26Q16,0 4,26", dark(PLUM), 1.5) + gleam("M-15,-4q1,-11 8,-14")
    twig = stroke("M-16,-16Q-10,-34 2,-38Q14,-26 17,-8", WALNUT, 3) + group(leaf(), at=(2, -37), rotate=100)
    return twig + scatter(fruit, [(-18, 8, 10), (18, 16, -12)])


def pomegranate():
    crown = solid("M-8,-26L-14,-44L-5,-38L0,-47L5,-38L14,-44L8,-26Z", CRIMSON)
    return crown + ball(0, 6, 38, "#d02a38", 36) + gleam("M-27,0q2,-16 16,-20", 4)


def root(color):
    leaves = "".join(group(leaf(), at=(0, -14), rotate=turn) for turn in (-40, 40, 0))
    body = solid("M0,-18C34,-18 30,18 8,30Q2,36 0,48Q-2,36-8,30C-30,18-34,-18 0,-18Z", color)
    return group(leaves, body, stroke("M-20,2h11M9,12h10M-11,20h8", dark(color), 1.5), rotate=22)


def soy():
    pod = solid("M-42,0Q-30,-18-14,-12Q0,-19 13,-12Q32,-18 44,-4Q30,18 14,12Q0,19-14,12Q-32,18-42,0Z", LEAF)
    beans = "".join(ball(x, 0, 10, light(LIME, 0.35), 9) for x in (-23, 0, 23))
    return group(pod, at=(-4, -14), rotate=-42, scale=0.9) + group(pod, beans, at=(4, 12), rotate=-24)


def saffron():
    petal = solid("M0,26Q-22,-4 0,-34Q22,-4 0,26Z", VIOLET)
    petals = "".join(group(group(petal, at=(0, -26)), at=(0, 28), rotate=turn) for turn in (-42, 42, -15, 15))
    threads = rod("M0,14Q-4,-16-20,-36M0,14V-42M0,14Q4,-16 20,-36", RED, 3)
    return rod("M0,24V45", LEAF, 5) + petals + threads + group(petal, at=(0, 14), scale=(1, 0.55))


def pistachio():
    shell = solid("M0,28Q-26,16-16,-14Q-13,-22-8,-26Q-6,0 0,28Z", SAND)
    return ball(0, -3, 11, LIME, 22) + fill(oval(1, 8, 6, 11), "#a2567a") + symmetric(shell)


def date(color="#7c3a1e"):
    return ball(0, 0, 12, color, 22) + stroke("M4,-13q4,12-1,26", dark(color), 1.3) + gleam("M-6,2q-1,-9 2,-14", 2.4)


def dates():
    places = [(-24, 0, 24), (24, 0, -24), (0, -6, 0), (-13, 23, 10), (13, 23, -10)]
    return rod("M0,-44V-26M0,-38L-16,-20M0,-38L16,-20", GOLD, 3) + scatter(date(), places)


def blossom(color, heart=GOLD, petals=6):
    return rosette(edged(oval(0, -22, 12, 18), color, 1.5), petals) + ball(0, 0, 11, heart)


def garlic():
    bulb = solid("M0,-42Q4,-20 22,-12C50,6 34,38 0,36C-34,38-50,6-22,-12Q-4,-20 0,-42Z", WHITE)
    return bulb + symmetric(stroke("M3,-18Q30,8 14,34", "#c9a9c0", 2))


def melon_slice():
    rind = edged("M-44,-12A44,44 0 0 0 44,-12Z", LEAF) + fill("M-39,-12A39,38 0 0 0 39,-12Z", WHITE)
    seeds = "".join(dot(x, y, 2.2, WALNUT) for x, y in ((-20, -2), (-8, 9), (8, 9), (20, -2), (0, -2)))
    return rind + fill("M-35,-12A35,34 0 0 0 35,-12Z", "#f0484c") + seeds


HEAP = [(0, -22, 10), (-13, -12, -40), (14, -12, 50), (-26, -1, 70), (26, -1, -65), (-9, 2, 20), (9, 2, -25)]


def heap(piece, scale=1):
    return scatter(piece, HEAP, scale)

"""Crops and everything cooked from them."""

from kit import produce
from kit.emoji import emoji
from kit.palette import (
    CLAY, COPPER, CRIMSON, GOLD, LAPIS, LEAF, LIME, ORANGE, PINE, PINK, PLUM, RED, SAND, TURQUOISE, WALNUT, WHITE, WOOD,
    YELLOW, dark, light,
)
from kit.produce import heap, leaf
from kit.svg import (
    ball, box, dot, edged, fill, gleam, group, oval, polygon, ring_points, rod, rosette, scatter, solid, stroke,
)
from kit.vessels import GLASS, badge, bottle, bowl, jar, mound, plate, sack, tumbler

CRUST = "#e6a04a"
CREAM = "#fff3d2"
BEET = "#a01c56"
GRAPES = emoji("GRAPES")
LEMON = emoji("LEMON")
CORN = emoji("EAR OF MAIZE")
POTATO = emoji("POTATO")
NUT_CRUMBS = scatter(fill(oval(0, 0, 4, 2), LEAF), [(-12, -4, 30), (2, -10, -20), (13, 0, 60), (-2, 5, 0)])


def flatbread():
    ridges = stroke("M-32,-9H32M-37,0H37M-32,9H32", dark(CRUST, 0.25), 3) + gleam("M-28,-14H20", 2)
    seeds = scatter(fill(oval(0, 0, 2, 1), CREAM), [(x, (x * 7) % 22 - 11, x * 9) for x in range(-32, 33, 5)])
    return group(solid(box(-48, -21, 96, 42, 21), CRUST), ridges, seeds, rotate=-35)


def stamped_loaf(color, petals, stamp):
    rim = "".join(ball(x, y, 8, color) for x, y in ring_points(16, 37))
    return group(rim, ball(0, 0, 37, color), rosette(fill(oval(0, -19, 3.5, 9), stamp), petals), scale=(1, 0.85))


def swirl(color):
    tip = solid("M-12,-20Q-4,-28 2,-38Q14,-26 11,-18Z", color)
    return ball(0, 0, 32, color, 12) + ball(0, -12, 23, color, 10) + tip


def cube(color):
    top = edged("M0,-14L15,-7L0,0L-15,-7Z", light(color, 0.5))
    return top + edged("M-15,-7L0,0V16L-15,9Z", color) + edged("M15,-7L0,0V16L15,9Z", dark(color, 0.16))


def sugar_loaf():
    cone = solid("M-26,34Q-20,-26-8,-41Q0,-48 8,-41Q20,-26 26,34Z", WHITE)
    paper = solid("M-24,2L0,12L24,2L28,38Q0,48-28,38Z", LAPIS) + stroke("M-26,24Q0,34 26,24", GOLD, 3)
    return group(cone, paper, at=(-8, 0)) + group(cube(WHITE), at=(29, 28))


def fruit_leather():
    sheet = solid("M-30,-22H34Q26,8 40,34Q4,42-30,34Q-22,8-30,-22Z", CRIMSON)
    rolled = solid(box(-38, -38, 78, 22, 11), RED) + ball(-30, -27, 7, dark(CRIMSON), 9)
    return group(sheet, rolled, gleam("M-14,-32H26M-14,-4q2,14-2,26"), rotate=-10)


def noodles():
    strands = "".join(rod(f"M{x * 1.7},-42Q{x * 0.2},0 {x * 1.7},42", CREAM, 3.5) for x in range(-12, 13, 3))
    return group(strands, solid(box(-16, -7, 32, 14, 3), LEAF), rotate=40)


def cream_puff():
    dust = scatter(dot(0, 0, 1.6, WHITE), [(-14, -24), (0, -30), (12, -22), (-3, -19), (22, -16)])
    filling = "".join(ball(x, 9 - abs(x) / 6, 11, WHITE) for x in (-30, 30, -16, 16, 0))
    return ball(0, 20, 38, CRUST, 19) + filling + solid("M-38,-2C-40,-46 40,-46 38,-2Q0,10-38,-2Z", CRUST) + dust


def samosa():
    pastry = solid("M0,-36Q22,-10 34,24Q0,34-34,24Q-22,-10 0,-36Z", CRUST)
    pastry += stroke("M-26,19Q0,27 26,19M0,-28L-8,18", dark(CRUST, 0.25), 2.5, stroke_dasharray="2 5")
    return scatter(pastry, [(14, -6, 18), (-8, 10, -8)])


def cotton_candy():
    floss = "".join(ball(x, y - 14, 15, PINK) for x, y in ring_points(8, 18, 16)) + dot(-2, -16, 19, light(PINK))
    return group(rod("M0,10V47", CREAM, 5), floss, gleam("M-14,-22q12,-10 24,0M-10,-8q10,6 20,-2", 2), rotate=18)


def rock_candy():
    places = [(0, -34, 10), (-10, -22, 50), (10, -20, -30), (-9, -5, -15), (10, -3, 35), (0, 10, 0), (0, -14, 70)]
    return group(rod("M0,0V46", PINE, 4), ball(0, 46, 5, PINE), scatter(cube(GOLD), places, 0.85), rotate=35)


def nougat():
    nuts = scatter(fill(oval(0, 0, 5, 3), LEAF), [(-11, -6, 30), (6, -8, -30), (11, 6, 20), (-5, 7, -10)])
    twist = edged("M20,0L44,-16L40,0L44,16Z", TURQUOISE)
    return group(twist, group(twist, rotate=180), solid(box(-25, -19, 50, 38, 10), WHITE), nuts, rotate=-25)


def brittle():
    tin = ball(0, 12, 45, TURQUOISE, 29) + edged(oval(0, 2, 45, 28), GOLD)
    return tin + ball(0, 1, 39, "#c97a22", 23) + scatter(NUT_CRUMBS, [(-13, 0), (14, 4, 140)])


def resin():
    drop = solid("M0,-26C22,0 20,22 0,22C-20,22-22,0 0,-26Z", "#f2a526") + gleam("M-8,10q-3,-8 2,-16")
    return group(leaf(), at=(6, 6), rotate=35, scale=1.5) + scatter(drop, [(-8, -12, -8), (-24, 20, -20), (18, 20, 12)])


def nectar_bush():
    sprig = group(leaf(), at=(0, 44), scale=1.4, rotate=-48) + group(leaf(), at=(0, 44), scale=1.4, rotate=48)
    flowers = scatter(produce.blossom(PINK), [(-24, -6), (24, -6), (0, -24)], 0.52)
    return rod("M0,44V-20M0,30L-22,-4M0,30L22,-4", LEAF, 3) + sprig + flowers


def spices():
    piles = [(RED, (0, -18)), (GOLD, (-21, 16)), (LEAF, (21, 20))]
    return "".join(group(bowl(group(mound(c), scale=(1, 1.6)), WOOD, PINE), at=at, scale=0.58) for c, at in piles)


def faloodeh():
    strands = stroke("M-24,-4q8,-16 18,-8t18,-6M-14,2q10,-12 18,-6t20,-2", dark(WHITE, 0.2), 1.6)
    syrup = fill("M-12,-23Q0,-32 13,-22Q10,-10 4,-17Q-2,-6-6,-17Q-12,-14-12,-23Z", CRIMSON)
    return badge(LEMON, (27, -22), 0.42) + bowl(mound(WHITE) + strands + syrup, GLASS, TURQUOISE)


def cucumber_slice():
    return ball(0, 0, 36, LEAF) + dot(0, 0, 29, light(LIME, 0.6)) + rosette(fill(oval(0, -14, 3, 7), LIME), 6)


def pickled(piece):
    return scatter(piece, [(-14, -4, 20), (13, 0, -30), (-12, 25, -20), (14, 27, 40)], 0.34)


def ring(color):
    return edged(oval(0, 0, 14, 11), color) + fill(oval(0, 0, 5, 4), dark(color, 0.4))


def corn_cup():
    cup = solid(polygon([(-30, -10), (30, -10), (22, 43), (-22, 43)]), RED)
    cheese = fill("M-30,-11H30L28,2Q20,14 14,2Q6,-2 2,12Q-4,20-8,4Q-18,-2-22,8Q-29,8-30,-11Z", CREAM)
    return group(heap(ball(0, 0, 9, YELLOW)), at=(0, -14), scale=0.9) + cup + cheese + badge(CORN, (0, 27), 0.3)


ICONS = {
    "wheat": produce.sheaf(),
    "flour": sack(mound(WHITE), produce.sheaf(CRUST)),
    "bread": flatbread(),
    "soy": produce.soy(),
    "milk": emoji("GLASS OF MILK"),
    "sesame": bowl(mound(PINE, WHITE), WOOD, PINE),
    "grapes": GRAPES,
    "egg": emoji("EGG"),
    "vinegar": bottle("#7c2238", GRAPES),
    "fatir": stamped_loaf(GOLD, 8, dark(CRUST, 0.2)),
    "plum": produce.plum(),
    "yogurt": bowl(ball(0, -3, 38, WHITE, 13) + scatter(leaf(), [(0, -4, -50), (0, -4, 40)], 0.6), LAPIS),
    "potato": POTATO,
    "juice": tumbler("#9a3aa8", GRAPES),
    "starch": sack(heap(cube(WHITE), 0.8), POTATO, light(LAPIS, 0.55)),
    "cheese": emoji("CHEESE WEDGE"),
    "cake": emoji("SHORTCAKE"),
    "apple": produce.apple(),
    "sugarBeet": produce.root(CREAM),
    "sugar": sugar_loaf(),
    "curd": plate(heap(ball(0, 0, 12, CREAM)), CLAY, SAND),
    "lavashak": fruit_leather(),
    "noodle": noodles(),
    "gum": resin(),
    "frappe": tumbler(PINK, topping=group(swirl(WHITE), at=(-2, -26), scale=(0.85, 0.55))),
    "pancake": emoji("PANCAKES"),
    "saffron": produce.saffron(),
    "pistachios": scatter(produce.pistachio(), [(0, -16, 0), (-22, 16, -45), (22, 16, 40)]),
    "spice": spices(),
    "driedFruit": plate(heap(ring(ORANGE)) + scatter(ring(SAND), [(-16, -4, 20), (15, -12, -20)]), COPPER, GOLD),
    "jam": jar(ORANGE, produce.apple(), RED),
    "applePie": emoji("PIE") + badge(produce.apple(), (25, 24), 0.42),
    "faloodeh": faloodeh(),
    "creamy": cream_puff(),
    "tomatoPaste": jar(RED, emoji("TOMATO"), LEAF),
    "cream": bowl(swirl(CREAM), PINK),
    "beetroot": produce.root(BEET),
    "raisins": bowl(heap(produce.date("#5c2a3c"), 0.55), GOLD) + badge(GRAPES, (27, 26), 0.38),
    "whey": bottle(light(YELLOW, 0.55), emoji("CHEESE WEDGE")),
    "beetrootPickle": jar(light(BEET, 0.3), lid=TURQUOISE, content=pickled(produce.root(BEET))),
    "qottab": plate(heap(solid("M-17,7Q0,-24 17,7Q0,12-17,7Z", CREAM)) + NUT_CRUMBS, TURQUOISE, WHITE),
    "mashedPotatoes": bowl(swirl(light(YELLOW, 0.4)), CLAY) + badge(POTATO, (26, 26), 0.42),
    "appleCiderVinegar": bottle("#e9a834", produce.apple()),
    "samosa": samosa(),
    "cucumberButtermilk": tumbler(WHITE, cucumber_slice()),
    "cottonCandy": cotton_candy(),
    "sohan": brittle(),
    "gaz": nougat(),
    "candy": rock_candy(),
    "dryPlum": plate(heap(produce.date(PLUM), 0.8), SAND, WOOD),
    "corn": CORN,
    "rice": badge(produce.sheaf(LIME, WALNUT), (20, -14), 0.7) + bowl(mound(WHITE, dark(WHITE, 0.18)), CRIMSON, GOLD),
    "nectarBush": nectar_bush(),
    "dates": produce.dates(),
    "lemon": LEMON,
    "olive": emoji("OLIVE"),
    "pomegranate": produce.pomegranate(),
    "cheesyCorn": corn_cup(),
    "cornBread": emoji("BREAD") + badge(CORN, scale=0.55),
    "dateSyrup": bottle("#4c2414", produce.dates()),
    "lemonJuice": tumbler(YELLOW, LEMON),
    "colompe": stamped_loaf("#c47a38", 12, WALNUT) + group(NUT_CRUMBS, scale=0.7),
    "dryDates": sack(heap(produce.date("#c98a3c"), 0.75), produce.date("#a86428"), WHITE),
    "pomegranateJuice": tumbler("#c4143c", produce.pomegranate()),
    "pomegranatePaste": jar("#561424", produce.pomegranate()),
    "pomegranatePickle": jar(light(ORANGE, 0.5), lid=LAPIS, content=pickled(produce.pomegranate())),
}

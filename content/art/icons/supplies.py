"""Currencies, counters, building supplies, tools, and the tokens that are dragged onto a field or pen."""

from kit.emoji import emoji
from kit.palette import (
    CRIMSON, GOLD, INK, IRON, LAPIS, LEAF, ORANGE, PINE, RED, SAND, SKIN, SLATE, STRAW, TURQUOISE, VIOLET, WALNUT,
    WHITE, WOOD, dark, light,
)
from kit.produce import sheaf
from kit.svg import (
    ball, box, dot, edged, fill, gleam, group, oval, rod, rosette, scatter, solid, star, stroke, symmetric,
)
from kit.vessels import badge, basket, jug, mound, pouch, sack

from .crafts import ore, sickle

SEEDED = (
    "wheat soy sesame grapes plum potato elm apple sugarBeet saffron pistachios beetroot corn rice nectarBush dates "
    "lemon olive pomegranate"
).split()
FED = ("milk", "egg", "wool")
MINED = ("clay", "copper", "iron", "aurous")


def coin(color=GOLD):
    face = ball(0, 0, 42, color) + edged(oval(0, 0, 32), dark(color, 0.1))
    lotus = rosette(edged(oval(0, -16, 5, 10), light(color, 0.5), 0.8), 10) + ball(0, 0, 6, color)
    return edged(oval(2, 3, 42), dark(color, 0.25)) + face + lotus + gleam("M-34,-12A36,36 0 0 1-12,-34")


def gem(color="#2fd4d0"):
    facets = (
        ("M-24,-32H24L44,-8L0,42L-44,-8Z", color),
        ("M-24,-32L-16,-8H-44Z", light(color, 0.55)),
        ("M0,-32L16,-8H-16Z", light(color, 0.75)),
        ("M24,-32L44,-8H16Z", light(color, 0.2)),
        ("M-16,-8H16L0,42Z", light(color, 0.25)),
        ("M16,-8H44L0,42Z", dark(color, 0.28)),
    )
    return "".join(fill(*facet) for facet in facets) + fill(star(-22, -24, 13, 3, 4), WHITE)


def bust(shirt, hat):
    head = ball(0, -10, 17, SKIN) + solid("M-18,-14C-20,-42 20,-42 18,-14Q0,-22-18,-14Z", hat)
    face = symmetric(dot(6, -8, 2, INK)) + stroke("M-5,-1q5,4 10,0", INK, 1.6)
    return solid("M-27,38C-28,-4 28,-4 27,38Z", shirt) + head + face


def crate():
    slats = stroke("M-13,-30V30M0,-30V30M13,-30V30", dark(PINE, 0.25), 1.5)
    frame = rod("M-31,31L31,-31", WOOD, 8) + rod(box(-33, -33, 66, 66), WOOD, 9)
    nails = scatter(dot(0, 0, 2.2, INK), [(x, y) for x in (-33, 33) for y in (-33, 33)])
    return solid(box(-34, -34, 68, 68), PINE) + slats + frame + nails


def warehouse():
    walls = solid("M-38,40V-10L0,-34L38,-10V40Z", SAND) + edged("M-21,40V6Q0,-18 21,6V40Z", dark(WALNUT))
    goods = group(crate(), at=(-7, 28), scale=0.32) + group(pouch(""), at=(12, 27), scale=0.3)
    return walls + goods + rod("M-43,-8L0,-37L43,-8", TURQUOISE, 9)


def nail():
    return solid("M-4,-34H4V26L0,44L-4,26Z", light(IRON)) + ball(0, -35, 14, IRON, 6)


def rope():
    loops = [oval(0, y, 34, 16) for y in (16, 5, -6, -17)] + ["M30,22Q44,34 22,42"]
    return "".join(
        rod(loop, STRAW, 8) + stroke(loop, WOOD, 7, 0.5, stroke_dasharray="1.5 6", stroke_linecap="butt")
        for loop in loops
    )


def trowel():
    blade = solid("M0,-52Q20,-20 23,6Q0,14-23,6Q-20,-20 0,-52Z", light(IRON)) + gleam("M-4,-32L-14,0", 2)
    return group(blade, rod("M0,-8V22", IRON, 4), rod("M0,24V48", RED, 11), rotate=40)


def wagon(load=ore(GOLD)):
    tub = solid("M-42,-10H42L33,28H-33Z", WOOD) + rod("M-42,-10H42M-20,-8L-17,27M20,-8L17,27", IRON, 5)
    wheels = scatter(ball(0, 0, 12, SLATE) + dot(0, 0, 4, INK), [(-21, 32), (21, 32)])
    return scatter(load, [(-14, -16), (15, -18, 70)], 0.55) + tub + wheels


def medal(color, emblem):
    return symmetric(edged("M4,10L30,38L17,38L12,48L-6,20Z", color)) + group(emblem, at=(0, -10), scale=0.82)


def experience():
    return solid(star(0, 3, 47, 25, 5), "#3d9df2", 2) + fill(star(-1, 2, 28, 15, 5), WHITE, 0.45)


TROPHY = emoji("TROPHY")

ICONS = {
    "none": stroke(oval(0, 0, 34) + "M-24,24L24,-24", RED, 12),
    "gem": gem(),
    "money": coin(),
    "xp": experience(),
    "leaguePoint": medal(CRIMSON, ball(0, 0, 40, GOLD) + solid(star(0, 1, 28, 13, 5), ORANGE)),
    "seasonPassCurrency": coin(VIOLET),
    "population": group(bust(CRIMSON, WHITE), at=(19, -4), scale=0.95) + group(bust(TURQUOISE, WALNUT), at=(-15, 4)),
    "storage": warehouse(),
    "waiting": emoji("HOURGLASS WITH FLOWING SAND"),
    "currency": pouch(coin(), LEAF),
    "achievement": TROPHY,
    "seasonPassBundle": pouch(coin(VIOLET), LAPIS),
    "axe": emoji("AXE"),
    "box": crate(),
    "brick": emoji("BRICK"),
    "pin": scatter(nail(), [(-10, 0, -24), (12, 2, 28)]),
    "rope": rope(),
    "trowel": trowel(),
    "hammer": emoji("HAMMER"),
    "basketry": basket(edged("M-30,2L-8,-14L30,2L8,22Z", RED)),
    "milkJug": jug(light(IRON, 0.5), LAPIS),
    "sack": sack(mound(dark(SAND, 0.45))),
    "scissor": emoji("BLACK SCISSORS"),
    "sickle": sickle(GOLD),
    "wagon": wagon(),
}


def requirement_tokens(items):
    """The icon NAMEReq shows what starts the production of NAME: seed, fodder or a pick. A tool shows itself."""
    tokens = {name: pouch("") + badge(items[name], (0, 10), 0.7) for name in SEEDED}
    tokens |= {name: group(sheaf(LEAF, STRAW), at=(-10, 0)) + badge(items[name], (20, 18), 0.58) for name in FED}
    tokens |= {name: emoji("PICK") + badge(items[name], (18, 20), 0.6) for name in MINED}
    tokens |= {name: items[name] for name in ("basketry", "milkJug", "sack", "scissor", "sickle", "wagon")}
    return {f"{name}Req": drawing for name, drawing in tokens.items()}

"""The decorations of Yalda night and of the Nowruz table."""

from dataclasses import replace

from icons import ITEMS
from kit import beasts, figures, plants, produce, props, vessels
from kit.motion import flame, move, shuttle
from kit.palette import (
    CRIMSON, CYPRESS, GOLD, LAPIS, LEAF, LIME, ORANGE, PINE, PINK, RED, SKY, SOIL, STONE, TURQUOISE, VIOLET, WALNUT,
    WATER, WHITE, WOOD, YELLOW, light,
)
from kit.svg import (
    ball, carved, clipped, dot, edged, fill, gleam, group, oval, rod, scatter, solid, star, stroke, symmetric,
)
from kit.turned import cylinder, hoop, lathe, tub
from people.cast import TUTORS, WALKERS

from .ornaments import LIMESTONE, flower_bed, monument, stands
from .rigging import building_rig, painted


def _cloth(scene, color):
    """A low table under a paisley cloth."""
    scene.cuboid((-38, 38), (-38, 38), (0, 14), color, color)
    corners = scatter(fill(star(0, 0, 6, 3), GOLD), [(x, y) for x in (-24, 24) for y in (-24, 24)])
    scene.put(props.spread(stroke("M-33,-33H33V33H-33Z", GOLD, 3) + corners, 14))


def served(icon, cloth=TURQUOISE, scale=0.62):
    def design(scene):
        _cloth(scene, cloth)
        scene.put(props.standing(icon, scale), 8, 8, 14, shadow=24)

    return design


def candle(holder, height, cloth):
    def design(scene):
        _cloth(scene, cloth)
        scene.put(holder, h=14, shadow=20)
        flame(scene, 0, 0, 14 + height / 0.8, size=0.7)

    return design


def fish_bowl(scene):
    glass = ball(0, 4, 42, light(SKY, 0.5), 38) + clipped(oval(0, 4, 39, 35), fill("M-44,-12H44V44H-44Z", WATER, 0.7))
    served(glass + edged(oval(0, -30, 24, 7), light(SKY, 0.7)) + gleam("M-30,0q2,-14 12,-20"))(scene)
    move(
        scene,
        edged("M6,0l9,-6v12Z", ORANGE) + ball(0, 0, 8, RED, 5) + dot(-4, -1, 1, WHITE),
        (12, 4, 36),
        shuttle(-11, -2, 2),
    )


def _book():
    page = solid("M0,8Q18,-6 44,-2L34,-36Q14,-40 0,-26Z", WHITE) + stroke(
        "M8,-20l22,-8M9,-12l24,-8M10,-4l25,-8", LAPIS, 1.8
    )
    return symmetric(rod("M-26,40L44,2", WOOD, 7)) + symmetric(page) + stroke("M0,-24V20", RED, 3)


def _watermelon():
    stripes = clipped(oval(0, 0, 42, 34), stroke("".join(oval(0, 0, 44, ry) for ry in (7, 19, 30)), CYPRESS, 5))
    return group(ball(0, 0, 42, LIME, 34), stripes, at=(4, -6)) + group(produce.melon_slice(), at=(-8, 20), scale=0.75)


def _sabzeh():
    blades = "".join(
        stroke(f"M{x * 0.8},10L{x},{-40 + x * x % 9}", (LEAF, LIME, CYPRESS)[x % 3], 3) for x in range(-34, 35, 2)
    )
    return vessels.plate(blades + rod("M-28,-4Q0,4 28,-4", RED, 6))


def _eggs(*colors):
    def egg(color):
        return ball(0, 0, 15, color, 20) + stroke("M-13,2l5,-5l5,5l5,-5l5,5l5,-5", WHITE, 2.4) + dot(0, 11, 2.6, GOLD)

    return vessels.bowl(
        "".join(group(egg(color), at=at) for color, at in zip(colors, ((0, -22), (-19, -8), (19, -8)))), PINE, WHITE
    )


def _dish(piece, scale, color=LAPIS):
    return vessels.bowl(produce.heap(piece, scale), color)


def _potted_hyacinth(color):
    return stands(
        tub(19, 24, TURQUOISE, SOIL)
        + hoop(14, 17.5, RED, 5)
        + scatter(plants.flower(plants.hyacinth(color), 30), [(-7, -24, -16), (7, -24, 16), (0, -21)], 1.15)
    )


def _fruit():
    return (
        scatter(ITEMS["grapes"], [(0, -18)], 0.5)
        + scatter(produce.pomegranate(), [(-20, -8)], 0.42)
        + scatter(ITEMS["lemon"], [(20, -6)], 0.42)
    )


MUSICIAN = replace(WALKERS["glazier"], apron=None, facial_hair="moustache", tool=ITEMS["tambourine"])
CANDLESTICK = lathe(((0, 15), (6, 5), (16, 8), (24, 4), (30, 12)), GOLD) + cylinder(6, 62, WHITE, 30)
SUNFLOWER = group(produce.blossom(YELLOW, WALNUT, 12), scale=0.3)

DESIGNS = {
    "candleCone": candle(cylinder(22, 4, GOLD) + lathe(((4, 17), (56, 3)), RED) + hoop(20, 12.5, GOLD, 3), 56, LAPIS),
    "candleLotus": candle(group(plants.lotus(PINK), scale=2) + cylinder(7, 30, WHITE, 6), 30, LAPIS),
    "fruitBasket": served(vessels.basket(_fruit()), CRIMSON, 0.7),
    "hafezBook": served(_book(), CRIMSON, 0.7),
    "nuts": served(_dish(produce.pistachio(), 0.5, TURQUOISE), CRIMSON),
    "pomegranateBig": monument(props.standing(produce.pomegranate(), 0.9), 1),
    "pomegranateSmall": served(_dish(produce.pomegranate(), 0.32, TURQUOISE), LAPIS),
    "watermelon": served(_watermelon(), CRIMSON, 0.7),
    "whiteNargess": flower_bed(group(plants.daisy(WHITE, ORANGE), scale=1.3), 34),
    "yellowNargess": flower_bed(group(plants.daisy(YELLOW, ORANGE), scale=1.3), 34),
    "flowerOrchid": flower_bed(scatter(plants.daisy(light(VIOLET, 0.4), WHITE), [(0, 4), (4, -5), (-2, -13)]), 32),
    "flowerRose": flower_bed(plants.rose()),
    "sunflower": flower_bed(SUNFLOWER, 52),
    "yellowTulip": flower_bed(plants.tulip(YELLOW)),
    "whiteTulip": flower_bed(plants.tulip(WHITE)),
    "violetTulip": flower_bed(plants.tulip(VIOLET)),
    "redTulip": flower_bed(plants.tulip(RED)),
    "pinkHyacinth": flower_bed(plants.hyacinth(PINK), 24),
    "violetHyacinth": flower_bed(plants.hyacinth(VIOLET), 24),
    "goldenGoat": monument(beasts.ibex(GOLD), 0.95),
    "goldenSimurgh": monument(beasts.simurgh(GOLD, TURQUOISE), 1.65, 52, 50),
    "pigStatue": monument(beasts.boar(GOLD), 0.9),
    "musician": monument(carved(figures.whole(MUSICIAN, (20, 75)), LIMESTONE), 0.26),
    "philosopher": monument(carved(figures.whole(TUTORS["mentor"], (0, 40)), light(STONE)), 0.26),
    "nowrouzSir": served(_dish(produce.garlic(), 0.36)),
    "nowrouzSibRed": served(_dish(produce.apple(), 0.34)),
    "nowrouzSibYellow": served(_dish(produce.apple(YELLOW), 0.34)),
    "nowrouzSibGreen": served(_dish(produce.apple(LIME), 0.34)),
    "nowrouzSeke": served(_dish(ITEMS["money"], 0.3)),
    "nowrouzSenjed": served(_dish(produce.date("#c4682c"), 0.62)),
    "nowrouzSamanou": served(vessels.bowl(ball(0, -3, 38, WOOD, 13) + fill(star(0, -4, 12, 4, 5), WHITE), LAPIS)),
    "nowrouzSomagh": served(vessels.bowl(vessels.mound(CRIMSON, RED), LAPIS)),
    "nowrouzSerke": served(vessels.bottle("#7c2238"), scale=0.7),
    "nowrouzHyacinthViolet": _potted_hyacinth(VIOLET),
    "nowrouzHyacinthPink": _potted_hyacinth(PINK),
    "nowrouzSabze": served(_sabzeh(), scale=0.7),
    "nowrouzGoldenfish": fish_bowl,
    "nowrouzMirror": served(ITEMS["mirror"], scale=0.8),
    "nowrouzCandle": candle(CANDLESTICK, 62, TURQUOISE),
    "nowrouzEggsFirst": served(_eggs(RED, YELLOW, LEAF)),
    "nowrouzEggsSecond": served(_eggs(LAPIS, PINK, ORANGE)),
    "nowrouzEggsThird": served(_eggs(VIOLET, GOLD, CRIMSON)),
}


def artworks():
    return (building_rig(name, painted(design)) for name, design in DESIGNS.items())

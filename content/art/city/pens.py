"""The factories that make one thing at a time: the animal pens and the mine."""

from icons import ITEMS
from icons.supplies import MINED
from kit import beasts, props
from kit.facades import opening, window
from kit.iso import cuboid, line, on_left, patch
from kit.masonry import block, gable, railing, walls
from kit.motion import LEFT_PLANE, When, move, shuttle, smoke, spin, swing
from kit.palette import ADOBE, CLAY, COPPER, GOLD, INK, IRON, RED, SAND, STRAW, WALNUT, WATER, WHITE, WOOD, dark, mix
from kit.plants import pine, shrub, tuft
from kit.svg import dot, fill, group, scatter, stroke
from kit.turned import cupola, tub

from .rigging import factory_rig, painted

CRAG = "#c9a27a"


def _yard(scene, reach):
    span = (-reach, reach)
    scene.lay(fill(patch(span, span), mix(SAND, CLAY, 0.22)))
    straws = [(x * 37 % 170 - 85, x * 53 % 90 - 30, x * 47) for x in range(22)]
    scene.lay(group(scatter(stroke("M-4,0H4", STRAW, 1.6), straws), scale=reach / 140))
    railing(scene, (-reach, -reach), (reach, -reach))
    railing(scene, (-reach, -reach), (-reach, reach))


def _close_yard(scene, reach):
    railing(scene, (reach, -reach), (reach, reach), height=30)
    railing(scene, (-reach, reach), (reach, reach), height=30)


def _grazer(scene, body, head, u, v, neck):
    """Its head, which hangs from `neck` pixels off its feet, nods toward the fodder."""
    scene.put(body, u, v, shadow=32)
    move(
        scene,
        group(head, at=(-7, 2)),
        (u + neck[0] / 1.28, v - neck[0] / 1.28, -neck[1] / 0.8),
        shuttle(-3, 15, 3),
        When.WORKING,
    )


def cow(scene):
    _yard(scene, 138)
    walls(scene, (-132, 30), (-132, -45), (0, 98), CLAY, [opening(52, 76, WHITE)] * 2, [window(WHITE, 34)])
    gable(scene, (-132, 30), (-132, -45), 98, 44, CLAY)
    scene.put(props.haystack(), 92, -92, shadow=34)
    scene.add(cuboid((-122, -92), (20, 110), (0, 20), WOOD) + fill(patch((-118, -96), (24, 106), 20), STRAW))
    _grazer(scene, beasts.cow_body(WALNUT), beasts.cow_head(WALNUT), 88, 14, (-26, -40))
    _grazer(scene, beasts.cow_body(INK), beasts.cow_head(INK), -26, 66, (-26, -40))
    scene.put(props.standing(ITEMS["milkJug"]), 104, 104, shadow=14)
    _close_yard(scene, 138)


def goat(scene):
    _yard(scene, 138)
    block(scene, (-132, -10), (-132, -30), (0, 84), ADOBE, [opening(58, 66)], [window(sill=22, height=38)])
    scene.put(cupola(40, ADOBE), -71, -81, 84, shadow=44)
    scene.put(props.haystack(), 42, -100, scale=0.9, shadow=34)
    scene.put(tub(18, 14, WOOD, WATER), -104, 96, shadow=20)
    for u, v, coat in ((98, -38, SAND), (-46, 36, WHITE), (66, 72, WHITE)):
        _grazer(
            scene,
            group(beasts.goat_body(coat), scale=1.2),
            group(beasts.goat_head(dark(coat, 0.14)), scale=1.2),
            u,
            v,
            (-18, -40),
        )
    _close_yard(scene, 138)


def hen(scene):
    _yard(scene, 90)
    for u, v in ((-76, -14), (4, -14), (4, -76)):
        scene.beam((u, v, 0), (u, v, 26), WALNUT, 5)
    walls(scene, (-82, 10), (-82, -10), (24, 88), STRAW, [opening(28, 42, WHITE)], [window(WHITE, 18, 20, 30)])
    gable(scene, (-82, 10), (-82, -10), 88, 38, STRAW, RED)
    scene.add(stroke(line((-36, -8, 24), (-36, 26, 0)), WOOD, 14, stroke_linecap="butt"))
    scene.put(
        tub(15, 7, STRAW, WOOD) + scatter(dot(0, 0, 4.5, WHITE), [(-5, -9), (5, -10), (0, -6)]), 58, -58, shadow=16
    )
    _close_yard(scene, 90)
    for count, (u, v, color) in enumerate(((54, -8, COPPER), (-44, 50, WHITE), (38, 44, WHITE)), 4):
        scene.put("", u, v, shadow=15)
        move(scene, group(beasts.hen(color), scale=1.15), (u, v, 0), swing(42, count), When.WORKING)


def mine(scene):
    scene.lay(fill(patch((-185, 185), (-185, 185)), mix(SAND, CRAG, 0.6)))
    crags = ((-85, -85, 112, 175), (70, -105, 84, 112), (-122, 22, 62, 88), (-16, -34, 92, 118), (132, -66, 46, 48))
    for u, v, radius, height in crags:
        scene.put(props.crag(radius, height, CRAG, height), u, v, shadow=radius * 1.2)
    scene.put(pine(), -95, -95, 216, 0.55)
    for u, v, h, vein in ((50, 0, 84, GOLD), (130, -70, 84, COPPER), (-110, 72, 36, GOLD), (60, -6, 30, IRON)):
        scene.put(props.rock(10, vein, 4) + group(props.rock(7, vein, 6), at=(13, 6)), u, v, h)
    scene.add(on_left((-14, 48, 0), opening(78, 98, dark(CRAG))))
    for start, end in (((-58, 52, 0), (-58, 52, 96)), ((30, 52, 0), (30, 52, 96)), ((-70, 52, 96), (42, 52, 96))):
        scene.beam(start, end, WOOD, 9)
    scene.put(props.lantern(), 44, 58, 62)
    scene.add(stroke("".join(line((-42, v), (14, v)) for v in range(58, 182, 20)), WALNUT, 5))
    for u in (-32, 4):
        scene.beam((u, 48, 2), (u, 182, 2), IRON, 2.5)
    for foot in (84, 156):
        scene.beam((foot, 50, 0), (120, 50, 118), WOOD, 6)
    move(scene, props.wheel(27, IRON), (120, 54, 118), spin(2), When.WORKING, LEFT_PLANE)
    move(scene, props.standing(ITEMS["wagon"], 0.62), (-14, 140, 0), shuttle(34, -24), When.WORKING)
    smoke(scene, -14, 52, 50)
    for name, u, v in (("copper", 92, 120), ("iron", 146, 112), ("clay", 124, 160)):
        scene.put(props.standing(ITEMS[name], 0.44), u, v, shadow=20)
    scene.put(shrub(18), -150, 130, shadow=18)
    scene.put(tuft(), -110, 165)


DESIGNS = {"cow": (cow, ["milk"]), "goat": (goat, ["wool"]), "hen": (hen, ["egg"]), "mine": (mine, MINED)}


def artworks():
    return (factory_rig(name, painted(design), products) for name, (design, products) in DESIGNS.items())

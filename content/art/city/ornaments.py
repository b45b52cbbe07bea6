"""Decorations: greenery, monuments and fountains."""

from kit import beasts, figures, plants, props
from kit.facades import clock_face, niche
from kit.iso import cuboid, inset, on_left, patch
from kit.masonry import block, gable, walls
from kit.motion import flag, jet, move, ripples, swing
from kit.palette import (
    BRICK, CLAY, COPPER, CRIMSON, CYPRESS, GOLD, GRASS, LAPIS, LEAF, LIME, ORANGE, PINE, PINK, PLASTER, RED, SOIL,
    STONE, TURQUOISE, VIOLET, WALNUT, WATER, WHITE, WOOD, YELLOW, dark, light, mix,
)
from kit.svg import (
    ball, box, carved, edged, fill, group, mirrored, oval, ring_points, rod, scatter, solid, star, stroke, symmetric,
)
from kit.textiles import rug
from kit.turned import cap, course, cylinder, dome, lathe, tiled_hoop, tub
from people.cast import KING, WALKERS

from .rigging import building_rig, painted
from .waterworks import round_pool, square_pool, water

LIMESTONE = "#e6d6b4"


def stands(drawing, shadow=30, scale=1):
    return lambda scene: scene.put(drawing, scale=scale, shadow=shadow)


def pedestal(scene, radius, height, base=0, tile=TURQUOISE):
    span = (-radius, radius)
    scene.cuboid(inset(span, -5), inset(span, -5), (base, base + 8), STONE)
    walls(scene, span, span, (base + 8, base + height), LIMESTONE, frieze=tile if height > 36 else None)
    scene.add(cuboid(inset(span, -3), inset(span, -3), (base + height - 5, base + height), LIMESTONE))


def monument(figure, scale, radius=30, height=30):
    def design(scene):
        pedestal(scene, radius, height)
        scene.put(figure, h=height - 4, scale=scale)

    return design


def planter(depth, color, *growth):
    """`depth` is half its extent along v."""

    def design(scene):
        scene.cuboid((-42, 42), (-depth, depth), (0, 18), color)
        scene.add(fill(patch((-36, 36), inset((-depth, depth), 6), 18), SOIL))
        rows = (-20, 20) if depth > 30 else (0,)
        for index, (u, v) in enumerate(sorted(((u, v) for u in (-24, 0, 24) for v in rows), key=sum)):
            scene.put(growth[index % len(growth)], u, v, 18)

    return design


def flower_bed(head, height=30):
    places = sorted([(0, 0), *ring_points(6, 24, 15, 0.3)], key=lambda at: at[1])
    flowers = "".join(group(plants.flower(head, height), at=(x, y - 10), rotate=x * 0.45) for x, y in places)
    return stands(tub(38, 10, LIMESTONE, SOIL) + flowers, 44)


def potted_tree(glaze):
    pot = (
        lathe(((0, 13), (12, 21), (26, 22), (30, 19)), glaze)
        + tiled_hoop(17, 22, 8, dark(glaze, 0.2))
        + cap(30, 17, SOIL)
    )
    return stands(pot + group(plants.tree(mix(LEAF, glaze, 0.85), 4), at=(0, -29), scale=0.55))


def _shaft(height):
    flutes = stroke(
        "".join(f"M{x},{-14 + 6 - abs(x) / 2}V{-height + 6 - abs(x) / 2}" for x in (-9, -4, 2, 8)),
        dark(LIMESTONE, 0.2),
        1.1,
    )
    return lathe(((0, 21), (8, 19), (16, 13), (height, 12)), LIMESTONE) + flutes


def _bull_capital():
    half = solid("M0,0H16Q24,-2 22,-10L34,-12Q38,-26 22,-30Q14,-30 10,-18H0Z", LIMESTONE) + rod(
        "M22,-29q0,-9 8,-10", GOLD, 2.4
    )
    return cylinder(15, 8, GOLD) + group(symmetric(half), at=(0, -6))


def column(height, top):
    return monument(_shaft(height) + cap(height, 12, light(LIMESTONE)) + group(top, at=(0, -height)), 1, 26, 16)


def tiled_column(height):
    bands = "".join(tiled_hoop(h, 15, 10, (TURQUOISE, LAPIS)[h // 24 % 2]) for h in range(18, height - 6, 24))
    return monument(cylinder(15, height, PLASTER) + bands + group(dome(18, drum=0.15), at=(0, -height)), 1, 24, 16)


def clock_tower(height):
    def design(scene):
        pedestal(scene, 30, 16)
        face = [niche(TURQUOISE, 20, height - 80, 10) + clock_face(height - 45, 18)]
        block(scene, (-24, 24), (-24, 24), (16, height), BRICK, face, face)
        scene.put(dome(21, GOLD), h=height)

    return design


def well(scene):
    scene.put(
        cylinder(32, 26, STONE) + course(9, 32, STONE) + course(18, 32, STONE) + cap(26, 24, dark(WATER, 0.35)),
        shadow=42,
    )
    for u in (-34, 34):
        scene.beam((u, 0, 26), (u, 0, 104), WOOD, 4.5)
    scene.beam((-34, 0, 78), (34, 0, 78), PINE, 5)
    scene.put(stroke("M0,-28V-8", WALNUT, 1.4) + tub(7, 10, WOOD, WATER), h=44)
    gable(scene, (-30, 30), (-14, 14), 108, 20, WOOD, TURQUOISE)


def bench(scene):
    for u, v in ((-36, 14), (36, 14), (36, -14)):
        scene.beam((u, v, 0), (u, v, 22), WALNUT, 4)
    scene.add(
        on_left(
            (0, -18, 24),
            edged(box(-42, -32, 84, 32, 5), WOOD)
            + scatter(fill(star(0, 0, 8, 4), PINE), [(x, -17) for x in (-26, 0, 26)]),
        )
    )
    scene.cast_shadow((-38, 38), (-14, 14), 30)
    scene.add(cuboid((-42, 42), (-18, 18), (19, 25), WOOD))
    scene.put(props.spread(group(rug(CRIMSON, LAPIS), rotate=90), 25, (0.8, 0.5)))


def banner_stand(scene):
    """The smith's apron that became the banner of kings."""
    pedestal(scene, 22, 22)
    scene.put(rod("M0,0V-140", GOLD, 3.5) + solid(star(0, -146, 10, 4, 4), GOLD), h=22)
    ribbons = "".join(
        stroke(f"M{x},52v20", color, 5) for x, color in zip(range(-20, 21, 10), (RED, GOLD, VIOLET, GOLD, RED))
    )
    cloth = (
        edged(box(-26, 0, 52, 52), RED)
        + fill(box(-20, 6, 40, 40), VIOLET)
        + group(fill(star(0, 0, 25, 7, 4), GOLD), at=(0, 26), rotate=45)
    )
    move(scene, ribbons + cloth + ball(0, 26, 5, RED) + rod("M-30,0H30", GOLD, 3), (0, 0, 186), swing(3, 1, -3))


def mast(color, height):
    def design(scene):
        pedestal(scene, 20, 20)
        flag(scene, 0, 0, 20, color, height)

    return design


def pond(scene):
    scene.put(water(oval(0, 0, 78, 52)))
    for index, (u, v) in enumerate(sorted(ring_points(13, 84), key=sum)):
        scene.put(props.rock(30 if u + v < -80 else 15 + index % 3 * 2, STONE, index), u, v)
    scene.put(plants.reeds(), 52, -48)
    scene.put(plants.lily_pad() + plants.lotus(PINK), -24, 26)
    ripples(scene, 22, 8, 0)


def lotus_pool(scene):
    square_pool(scene, (-88, 88), (-88, 88), 16, LAPIS)
    for u, v, color in ((-40, -40, PINK), (42, -32, WHITE), (-36, 44, WHITE), (40, 42, PINK)):
        scene.put(group(plants.lily_pad(), at=(8, 3)) + plants.lotus(color), u, v, 16, 1.25)
    ripples(scene, 0, 0, 16)


def _basin(radius, height, color):
    profile = (
        (0, radius * 0.42),
        (8, radius * 0.2),
        (height - 16, radius * 0.18),
        (height - 6, radius * 0.8),
        (height, radius),
    )
    return lathe(profile, color) + cap(height, radius, light(color)) + cap(height, radius * 0.84, WATER)


def statue_fountain(is_round, figure, scale):
    def design(scene):
        if is_round:
            round_pool(scene, 92, 22, TURQUOISE)
        else:
            square_pool(scene, (-86, 86), (-86, 86), 22, LAPIS)
        scene.put(cylinder(27, 24, LIMESTONE) + tiled_hoop(13, 27), h=20)
        scene.put(figure, h=46, scale=scale)
        for u, v in ((-34, 44), (44, -34)):
            jet(scene, u, v, 40, reach=15, fall=13)

    return design


def octagonal_fountain(tile, stone):
    def design(scene):
        round_pool(scene, 98, 24, tile, 8)
        scene.put(_basin(36, 44, stone) + group(_basin(19, 30, stone), at=(0, -44)), h=22)
        jet(scene, 0, 0, 122, reach=30, fall=34)
        ripples(scene, 34, 34, 24)

    return design


def lions_fountain(scene):
    round_pool(scene, 142, 24, LAPIS, 12)
    lion = beasts.lion(GOLD)
    scene.put(_basin(58, 78, LIMESTONE) + group(_basin(28, 40, TURQUOISE), at=(0, -78)), h=22)
    for u, v, drawing in ((-34, 76, lion), (76, -34, mirrored(lion))):
        scene.put(cylinder(22, 8, LIMESTONE) + group(drawing, at=(0, -6), scale=0.68), u, v, 22)
    jet(scene, 0, 0, 178, reach=42, fall=44)
    ripples(scene, 62, 62, 24)


def _topiary():
    return group(plants.shrub(26), scale=(1.3, 0.7)) + group(beasts.shirdal(LEAF, mix(LEAF, LIME, 0.5)), at=(0, -10))


def _flowering_rock():
    return (
        props.rock(36, STONE, 9)
        + scatter(plants.shrub(15, bloom=PINK), [(-26, 14), (20, 20)])
        + group(plants.shrub(12, bloom=WHITE), at=(4, -30))
    )


WORKER = carved(figures.whole(WALKERS["smithy"], (0, 70)), COPPER)
HEDGE = plants.shrub(19, mix(LEAF, GRASS, 0.4))

DESIGNS = {
    "shirdal": monument(beasts.shirdal(GOLD, TURQUOISE), 1.6, 62, 50),
    "shirdalStatue": monument(beasts.shirdal(LIMESTONE), 0.85),
    "kingStatue": monument(carved(figures.whole(KING, (0, 50)), LIMESTONE), 0.42, 54, 56),
    "cubeFlower": planter(42, LIMESTONE, plants.shrub(16, bloom=RED), plants.shrub(16, bloom=YELLOW)),
    "boxFlower": planter(22, WOOD, plants.shrub(17, bloom=PINK), plants.shrub(17, bloom=VIOLET)),
    "cubeGrass": planter(42, BRICK, HEDGE),
    "boxGrass": planter(22, LIMESTONE, HEDGE),
    "circleFlower": flower_bed(group(plants.daisy(ORANGE, WALNUT), scale=1.4), 18),
    "flowerFritillaria": flower_bed(plants.crown_imperial(), 38),
    "flowerWhite": flower_bed(group(plants.daisy(WHITE), scale=1.4), 22),
    "flowerGranium": stands(tub(20, 24, CLAY, SOIL) + group(plants.shrub(26, bloom=RED), at=(0, -24))),
    "flowerLotus": stands(
        tub(36, 16, TURQUOISE, WATER) + scatter(plants.lily_pad() + plants.lotus(PINK), [(-13, -16), (13, -12)]), 42
    ),
    "flowerChenarBlue": potted_tree(mix(LAPIS, TURQUOISE, 0.6)),
    "flowerChenarGreen": potted_tree(LIME),
    "flowerChenarRed": potted_tree(mix(RED, ORANGE, 0.2)),
    "willowTree": stands(plants.willow(), 62, 1.3),
    "elmTree": stands(plants.tree(mix(LEAF, LIME, 0.4), 7), 56, 1.4),
    "treeNarvan": stands(
        plants.trunk(70, 15, WALNUT) + group(plants.foliage(66, 58, dark(LEAF, 0.08)), at=(0, -104)), 60, 1.2
    ),
    "pineTree": stands(plants.pine(), 40, 1.1),
    "treePalm": stands(plants.palm()),
    "treeShirdal": stands(_topiary(), 42),
    "columnWhole": column(130, _bull_capital()),
    "columnBroken": column(
        52,
        edged("M-12,0L-11,-16L-3,-8L4,-20L12,-4Q0,8-12,0Z", LIMESTONE) + group(plants.shrub(11, CYPRESS), at=(16, 50)),
    ),
    "columnClockLong": clock_tower(200),
    "columnClockShort": clock_tower(130),
    "columnCylinderLong": tiled_column(128),
    "columnCylinderShort": tiled_column(72),
    "waterWell": well,
    "simpleRock": stands(props.rock(40, light(STONE, 0.1), 11), 46),
    "flowerRock": stands(_flowering_rock(), 46),
    "lakeRock": pond,
    "lotusPool": lotus_pool,
    "kavianiStand": banner_stand,
    "mastStand1": mast(RED, 130),
    "mastStand2": mast(TURQUOISE, 105),
    "bench": bench,
    "circleShirdalFountain": statue_fountain(True, beasts.shirdal(GOLD), 0.9),
    "cubeShirdalFountain": statue_fountain(False, beasts.shirdal(LIMESTONE, GOLD), 0.9),
    "circleWorkerFountain": statue_fountain(True, WORKER, 0.25),
    "cubeWorkerFountain": statue_fountain(False, WORKER, 0.25),
    "lionsFountain": lions_fountain,
    "blueOctagonalFountain": octagonal_fountain(LAPIS, TURQUOISE),
    "lightOctagonalFountain": octagonal_fountain(PLASTER, LIMESTONE),
}


def artworks():
    return (building_rig(name, painted(design)) for name, design in DESIGNS.items())

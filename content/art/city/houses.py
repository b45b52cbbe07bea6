"""Homes. Each grows richer with its `grade`, 0 to 2, which is its skin."""

from kit import props
from kit.facades import door, hanging, iwan, niche, stained_window, window
from kit.masonry import awning, battlements, block, gable, rafters, railing, steps, walls, wind_tower
from kit.palette import (
    ADOBE, BRICK, CLAY, CRIMSON, GOLD, LAPIS, ORANGE, PINK, PLASTER, RED, STRAW, TURQUOISE, WHITE, WOOD,
)
from kit.plants import cypress, palm, shrub, tree
from kit.svg import ball
from kit.textiles import rug
from kit.turned import cupola, dome, minaret, urn

from .rigging import painted, still_rig
from .waterworks import square_pool


def small_hut(scene, grade):
    us, vs = (-72, 62), (-68, 52)
    left, right = [door(WOOD, 40, 72), window(sill=34, height=38, flowers=grade > 0)], [window(sill=34, height=38)]
    if grade == 0:
        walls(scene, us, vs, (0, 92), ADOBE, left, right)
        gable(scene, us, vs, 92, 52, ADOBE)
    else:
        block(scene, us, vs, (0, 108), ADOBE, left, right, TURQUOISE if grade == 2 else None)
        if grade == 2:
            wind_tower(scene, -42, -40, 108, 75, radius=19)
        else:
            rafters(scene, us, 52, 96)
        scene.put(cupola(50 - 8 * grade, ADOBE), 8 * grade - 10, 6 * grade - 12, 108, shadow=50)
    scene.put(urn(), 80, 10, shadow=14)
    scene.put(shrub(17, bloom=PINK if grade else None), 76, 70, shadow=18)


def hut(scene, grade):
    scene.put(palm(150, -12), -122, -105, shadow=26)
    block(
        scene,
        (-105, 45),
        (-115, 55),
        (0, 122),
        ADOBE,
        [window(), door(TURQUOISE if grade else WOOD)],
        frieze=LAPIS if grade == 2 else None,
    )
    scene.put(cupola(58, ADOBE) if grade < 2 else dome(46), -30, -28, 122, shadow=62)
    if grade < 2:
        rafters(scene, (-105, 45), 55, 108)
    block(scene, (45, 125), (-100, 25), (0, 92), ADOBE, [window(sill=30, flowers=True)], [window(sill=30)] * 2)
    if grade:
        wind_tower(scene, 86, -60, 92, 100)
        awning(scene, (-108, -38), (55, 100), 100, ORANGE)
    else:
        scene.put(props.spread(rug(CLAY, STRAW), scale=0.8), 86, -36, 92)
    scene.put(urn(), 68, 50, shadow=14)
    scene.put(urn(TURQUOISE), 98, 56, scale=0.8, shadow=14)
    railing(scene, (50, 128), (130, 128))
    scene.put(shrub(20, bloom=RED), 118, 98, shadow=20)


def small_house(scene, grade):
    color = (BRICK, BRICK, PLASTER)[grade]
    block(scene, (-76, 72), (-76, 60), (0, 122), color, [door(TURQUOISE), window(flowers=True)], [window()] * 2, LAPIS)
    if grade == 0:
        wind_tower(scene, -36, -38, 122, 85, color)
        scene.put(props.spread(rug(CRIMSON, LAPIS), scale=0.8), 30, 6, 122)
    else:
        block(scene, (-70, 28), (-70, 20), (122, 212), color, [stained_window(16, 46, 58)], [window(sill=22)])
        scene.put(dome(38) if grade == 2 else cupola(38, ADOBE), -21, -25, 212, shadow=42)
        scene.put(props.potted(RED), 50, 38, 122)
    scene.put(cypress(80), 84, 78, shadow=16)


def house(scene, grade):
    color = (ADOBE, BRICK, PLASTER)[grade]
    top = 215 if grade else 140
    upstairs = stained_window(122, 40, 56) if grade else ""
    front = [window() + upstairs, door(LAPIS, 52, 96) + upstairs, window() + upstairs]
    block(scene, (-128, 62), (-125, 5), (0, top), color, front, [upstairs] * 2, TURQUOISE)
    wind_tower(scene, -96, -92, top, 90, color)
    scene.put(dome(44, LAPIS) if grade == 2 else cupola(44, ADOBE), 0, -56, top, shadow=48)
    block(
        scene,
        (62, 132),
        (-118, 70),
        (0, 108),
        color,
        [window(flowers=True)],
        [window(), hanging(rug(CRIMSON, LAPIS), 92, 0.7), window()],
    )
    scene.put(props.potted(PINK), 97, 42, 108)
    scene.put(cupola(26, ADOBE), 97, -50, 108, shadow=28)
    square_pool(scene, (-62, 22), (58, 122), 12, TURQUOISE)
    scene.put(tree(fruit=ball(0, 0, 7, RED)), -112, 100, scale=0.52, shadow=50)
    scene.put(cypress(88), 110, 112, shadow=16)


def small_palace(scene, grade):
    color, tile = ((BRICK, TURQUOISE), (PLASTER, TURQUOISE), (PLASTER, GOLD))[grade]
    for u, v in ((-112, -112), (112, -112)) if grade == 2 else ():
        scene.put(minaret(190, color), u, v)
    sides = [stained_window(34, 36), "", "", stained_window(34, 36)]
    block(scene, (-116, 112), (-112, 78), (0, 150), color, sides, [stained_window(34, 38)] * 3, LAPIS)
    if grade:
        battlements(scene, (-116, 112), (-112, 78), 150, color)
    scene.put(dome(54 + 6 * grade, tile, 0.55), -2, -26, 150, shadow=70)
    block(scene, (-58, 54), (62, 100), (0, 185), color, [iwan(100, 172)])
    steps(scene, (-36, 32), 100, 14, 2)
    for u, v in ((-100, 118), (100, 118)):
        scene.put(cypress(86) if grade else shrub(20, bloom=PINK), u, v, shadow=18)


def palace(scene, grade):
    color, tile = ((ADOBE, TURQUOISE), (PLASTER, LAPIS), (WHITE, GOLD))[grade]
    bay = stained_window(28, 36, 62) + window(sill=108, height=40)
    block(scene, (-172, 168), (-170, 40), (0, 188), color, [bay, bay, "", "", bay, bay], [bay] * 3, TURQUOISE)
    for u in (-132, 128) if grade else ():
        wind_tower(scene, u, -130, 188, 100, color)
    scene.put(dome(68 + 5 * grade, tile, 0.6), -2, -72, 188, shadow=86)
    for u in (-128, 126):
        scene.put(dome(27, TURQUOISE), u, 0, 188, shadow=30)
    if grade == 2:
        scene.put(minaret(230, color), -74, 66)
    block(scene, (-66, 62), (22, 70), (0, 235), color, [iwan(116, 222)], [niche(TURQUOISE, 22, 70, 30)])
    if grade == 2:
        scene.put(minaret(230, color), 72, 70)
    square_pool(scene, (-62, 58), (112, 180), 12, TURQUOISE)
    for u in (-160, 160):
        scene.put(cypress(104), u, 92, shadow=20)
    for u in (-160, -108, 104, 160):
        scene.put(shrub(20, bloom=RED if abs(u) > 150 else WHITE), u, 160, shadow=20)


DESIGNS = {
    "smallHut": small_hut,
    "hut": hut,
    "smallHouse": small_house,
    "house": house,
    "smallPalace": small_palace,
    "palace": palace,
}


def artworks():
    for name, design in DESIGNS.items():
        yield still_rig(name, *(painted(design, grade) for grade in range(3)))

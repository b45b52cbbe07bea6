"""The town's public buildings."""

from icons import ITEMS
from kit import beasts, props
from kit.facades import clock_face, door, hanging, iwan, niche, opening, shelves, stained_window, window
from kit.iso import cuboid, patch
from kit.masonry import awning, battlements, block, bunting, rafters, signboard, steps, wind_tower
from kit.motion import When, flag, move, shuttle, sparkles, spin, swing
from kit.palette import (
    ADOBE, BRICK, COPPER, CRIMSON, GOLD, LAPIS, LEAF, ORANGE, PINK, PLASTER, RED, SAND, STONE, TURQUOISE, VIOLET,
    WALNUT, WHITE, WOOD, YELLOW, dark, light,
)
from kit.plants import cypress, palm, shrub, tree
from kit.svg import ball, edged, fill, group, oval, rod, solid, star, stroke, symmetric
from kit.textiles import rug, striped_rug
from kit.turned import cap, cupola, cylinder, dome, lathe, minaret, ringed, spire, tiled_hoop, urn

from .rigging import building_rig, painted
from .waterworks import square_pool

FESTIVE = (RED, YELLOW, TURQUOISE, WHITE)


def town_hall(scene):
    scene.cuboid((-228, 228), (-228, 150), (0, 18), STONE, light(SAND))
    bay = niche(TURQUOISE, 46, 84, 14) + window(GOLD, 26, 24, 48) + stained_window(112, 36, 50)
    block(scene, (-205, 205), (-205, 70), (18, 218), PLASTER, [bay, bay, "", "", bay, bay], [bay] * 4, LAPIS)
    battlements(scene, (-205, 205), (-205, 70), 218, PLASTER)
    flag(scene, 170, -170, 218, RED, 80)
    scene.put(dome(96, TURQUOISE, 0.62), 0, -78, 218, shadow=120)
    for u in (-152, 152):
        scene.put(dome(33, GOLD), u, 18, 218, shadow=38)
    scene.put(minaret(270, PLASTER, radius=15), -92, 100, 18)
    block(scene, (-80, 80), (50, 108), (18, 282), PLASTER, [iwan(146, 250)], [clock_face(215, 22)])
    scene.put(minaret(270, PLASTER, radius=15), 92, 106, 18)
    scene.put(props.spread(striped_rug(GOLD, RED, RED, RED, RED, RED, GOLD), scale=0.8), 0, 196)
    steps(scene, (-62, 62), 150, 18)
    for u in (-105, 105):
        scene.add(cuboid((u - 24, u + 24), (168, 208), (0, 24), STONE))
        scene.put(beasts.lion(GOLD), u, 192, 24, scale=0.62)
    for u in (-200, 200):
        scene.put(cypress(118), u, 192, shadow=22)


def storage(scene):
    gate = door(WOOD, 84, 116)
    block(
        scene,
        (-172, 120),
        (-172, 78),
        (0, 150),
        BRICK,
        [window(sill=62), gate, window(sill=62)],
        [niche(dark(BRICK, 0.12), 50, 96)] * 3,
    )
    rafters(scene, (-172, 120), 78, 138)
    for u, v in ((-98, -108), (44, -108), (-98, 10), (44, 10)):
        scene.put(cupola(50, ADOBE), u, v, 150, shadow=54)
    scene.put(signboard(ITEMS["box"]), -26, 78, 140)
    for u, v, h in ((155, -120, 0), (155, -78, 0), (155, -100, 32), (-150, 112, 0), (-108, 112, 0), (-130, 112, 32)):
        scene.put(props.crate(), u, v, h, shadow=0 if h else 28)
    for u, v in ((152, -20), (158, 20), (150, 62)):
        scene.put(props.barrel(), u, v, shadow=18)
    for u, v in ((58, 105), (92, 108), (126, 116), (74, 138)):
        scene.put(props.closed_sack(), u, v, shadow=18)
    scene.put(props.open_sack(GOLD), 114, 152, shadow=18)
    scene.put(props.crate(ITEMS["apple"]), -140, 160, shadow=28)


def scales():
    pan = stroke("M34,0L22,30M34,0L46,30", dark(GOLD), 1.2) + solid("M19,30H49Q34,46 19,30Z", GOLD)
    return symmetric(pan) + rod("M-35,0H35", GOLD, 4) + ball(0, 0, 5, RED)


def trade_center(scene):
    stalls = [shelves(ITEMS["jug"], ITEMS["bowl"]), "", shelves(ITEMS["pot"], ITEMS["mug"])]
    carpets = [hanging(rug(CRIMSON, LAPIS)), opening(), hanging(rug(LAPIS, GOLD))]
    block(scene, (-178, 150), (-178, 30), (0, 150), ADOBE, stalls, carpets, TURQUOISE)
    scene.put(cupola(38, ADOBE), -128, -74, 150, shadow=42)
    scene.put(dome(58, LAPIS), -14, -84, 150, shadow=68)
    scene.put(cupola(38, ADOBE), 102, -74, 150, shadow=42)
    scene.put(props.table([ITEMS["apple"], ITEMS["lemon"], ITEMS["grapes"]], cloth=LAPIS), -128, 122, shadow=40)
    awning(scene, (-182, -78), (30, 92), 118, RED)
    block(scene, (-70, 42), (10, 52), (0, 192), ADOBE, [iwan(100, 180, entrance=opening(44, 84, GOLD))])
    scene.put(rod("M0,0V-52", GOLD, 5) + cap(0, 12, GOLD), -14, 32, 192)
    move(scene, scales(), (-14, 32, 252), swing(8, 1, -8))
    awning(scene, (50, 154), (30, 92), 118, TURQUOISE)
    scene.put(props.spread(rug(CRIMSON, GOLD)), -14, 125)
    for index, spice in enumerate((RED, GOLD, LEAF)):
        scene.put(props.open_sack(spice), 66 + 36 * index, 128, shadow=18)
    scene.put(urn(TURQUOISE), 172, 62, shadow=14)
    scene.put(props.crate(ITEMS["pomegranate"]), 165, 160, shadow=28)


def shop(scene):
    front = [shelves(ITEMS["gem"], ITEMS["money"]), door(LAPIS)]
    block(scene, (-118, 105), (-118, 55), (0, 140), PLASTER, front, [stained_window()] * 2, VIOLET)
    scene.put(cylinder(46, 12, GOLD) + cylinder(36, 24, LAPIS, 12), -6, -32, 140, shadow=54)
    move(scene, group(ITEMS["gem"], scale=0.95), (-6, -32, 225), shuttle(0, -9, 2))
    sparkles(scene, -6, -32, 225, when=When.ALWAYS)
    awning(scene, (-122, 108), (55, 95), 122, VIOLET, 16, posts=False)
    scene.put(props.table([ITEMS["gem"], ITEMS["aurous"]], 80, CRIMSON), -70, 118, shadow=38)
    scene.put(props.standing(ITEMS["currency"], 0.45), 112, 92, shadow=20)
    scene.put(props.potted(PINK), 128, 20, shadow=14)


def _samovar():
    body = lathe(((0, 9), (5, 4), (12, 12), (28, 14), (34, 6)), COPPER) + ball(0, -39, 7, WHITE, 6)
    return body + rod("M-12,-14h-8v5", GOLD, 2)


def _daybed(scene, u, v, cloth):
    scene.cuboid((u - 38, u + 38), (v - 48, v + 48), (0, 24), WOOD)
    scene.put(props.spread(cloth), u, v, 24)
    for offset in (-18, 18):
        scene.put(ball(0, -5, 13, ORANGE, 8), u + offset, v - 36, 24)
    scene.put(props.standing(ITEMS["glassMug"], 0.2), u, v + 6, 24)


def club(scene):
    """A tea house, where friends meet."""
    front = [stained_window(), opening(60, 104, TURQUOISE), stained_window()]
    block(scene, (-175, 85), (-175, -5), (0, 145), BRICK, front, [stained_window()] * 2, TURQUOISE)
    wind_tower(scene, -135, -135, 145, 100, BRICK)
    scene.put(dome(52, CRIMSON), -28, -92, 145, shadow=62)
    scene.put(signboard(ITEMS["population"]), -45, -5, 135)
    scene.put(tree(seed=3), 148, -125, scale=0.95, shadow=50)
    _daybed(scene, -128, 100, rug(CRIMSON, LAPIS))
    _daybed(scene, 138, 20, rug(LAPIS, GOLD))
    square_pool(scene, (-40, 50), (70, 160), 14, TURQUOISE)
    scene.put(_samovar(), 62, 22, scale=1.2, shadow=14)
    for corner, anchor in (((-180, 178), (-175, -5, 140)), ((180, 110), (85, -5, 140))):
        scene.add(bunting(anchor, (*corner, 120), FESTIVE))
        scene.beam((*corner, 0), (*corner, 122), WALNUT, 3)
        scene.put(props.lantern(), *corner, 120)
    scene.put(shrub(22, bloom=RED), 140, 160, shadow=22)


def wizard(scene):
    """An astrologer's tower."""
    block(scene, (-20, 120), (-105, 20), (0, 100), STONE, ["", window(GOLD, 30)], [window(GOLD, 30)] * 2, VIOLET)
    scene.put(rod("M0,0V-22", GOLD, 5), 78, -50, 100, shadow=16)
    armillary = stroke(oval(0, 0, 22) + oval(0, 0, 9, 22) + oval(0, 0, 22, 9), GOLD, 2.6) + ball(0, 0, 6, TURQUOISE)
    move(scene, armillary, (78, -50, 152), spin())
    tower = (
        lathe(((0, 66), (175, 54)), STONE)
        + tiled_hoop(95, 60, 13, VIOLET)
        + ringed(window(GOLD, 0, 16, 30), 118, 58, 45)
    )
    stars = "".join(fill(star(x, y, 7, 3, 5), GOLD) for x, y in ((-30, -8), (6, 8), (34, -10), (-8, -40), (14, -62)))
    moon = edged("M4,-142a16,16 0 1 0 12,24a13,13 0 0 1-12,-24Z", GOLD)
    roof = group(spire(68, dark(VIOLET, 0.1)), stars, moon, at=(0, -175))
    scene.put(tower + group(door(VIOLET, 36, 62), at=(-12, 33)) + roof, -38, 28, shadow=86)
    scene.put(urn(VIOLET, GOLD), 80, 62, shadow=14)
    scene.put(props.standing(ITEMS["glassContainer"]), 108, 92, shadow=14)
    sparkles(scene, 80, 62, 40, when=When.ALWAYS)


def _bastion():
    body = (
        lathe(((0, 42), (150, 35)), ADOBE)
        + tiled_hoop(122, 37, 12, TURQUOISE)
        + ringed(fill("M-2,0v-18h4v18Z", WALNUT), 70, 39)
    )
    return body + cylinder(40, 158, ADOBE, 146) + group(cupola(31, ADOBE), at=(0, -158))


def caravansary(scene):
    scene.lay(fill(patch((-215, 215), (-215, 215)), SAND))
    scene.put(_bastion(), -200, -200)
    block(scene, (-205, 200), (-222, -140), (0, 135), ADOBE, ["", *[opening(48, 92)] * 4], [window()], TURQUOISE)
    block(scene, (-222, -140), (-140, 200), (0, 135), ADOBE, [], [opening(48, 92)] * 4, TURQUOISE)
    for along in (-95, -5, 85):
        scene.put(cupola(28, ADOBE), along, -181, 135, shadow=30)
        scene.put(cupola(28, ADOBE), -181, along, 135, shadow=30)
    scene.put(_bastion(), 200, -196, shadow=50)
    flag(scene, 200, -196, 232, LAPIS, 44)
    scene.put(palm(140), -85, -85, shadow=24)
    scene.put(beasts.camel(RED), 70, -70, shadow=40)
    scene.put(props.crate(), 140, -90, shadow=28)
    scene.put(beasts.camel(LAPIS), 120, 30, shadow=40)
    block(scene, (188, 216), (-160, 200), (0, 58), ADOBE, [], [niche(dark(ADOBE, 0.15), 30, 34, 12)] * 6)
    scene.put(_bastion(), -196, 200, shadow=50)
    block(scene, (-160, 216), (188, 216), (0, 58), ADOBE, [niche(dark(ADOBE, 0.15), 30, 34, 12)] * 7)
    block(scene, (-92, 28), (176, 228), (0, 176), ADOBE, [iwan(108, 164, entrance=opening(50, 84, GOLD))])
    battlements(scene, (-92, 28), (176, 228), 176, ADOBE)
    scene.put(props.closed_sack(), 70, 234, shadow=16)
    scene.put(urn(), 100, 234, shadow=14)


DESIGNS = {
    "townHall": town_hall,
    "storage": storage,
    "tradeCenter": trade_center,
    "shop": shop,
    "club": club,
    "wizard": wizard,
    "caravansary": caravansary,
}


def artworks():
    return (building_rig(name, painted(design)) for name, design in DESIGNS.items())

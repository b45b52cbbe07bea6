"""Everything by and on the water."""

import math

from icons import ITEMS
from kit import props
from kit.facades import arch, door, opening, window
from kit.iso import Scene, cuboid, line, on_right, project, shape
from kit.masonry import awning, block, signboard, wind_tower
from kit.motion import FLAME, flag, move, pulse, shuttle, swing, together
from kit.palette import (
    ADOBE, BRICK, CRIMSON, GOLD, LAPIS, PINE, PLASTER, RED, SAND, SHADE, STONE, TURQUOISE, WALNUT, WHITE, WOOD, YELLOW,
    dark, light,
)
from kit.plants import palm
from kit.svg import ball, blurred, clipped, edged, fill, glow, gradient, group, polygon, polyline, rod, star, stroke
from kit.turned import cylinder, dome, lathe, ringed, tiled_hoop

from .rigging import LOOP_SECONDS, building_rig, painted, part_sprite, sprite, world_rig


# The ships lie across the heads of the two piers, at berths that the rules put on whole world units, four tiles
# apart: both five tiles out from the harbor's middle, one level with each pier. So the piers reach past the
# footprint, and a ship is a little shorter than the four tiles between the two berths.
PIER_HEAD = 430
SHIP_SCALE = 0.85


def _pier(scene, us, vs):
    scene.cast_shadow(us, vs, 40)
    piles = [(u, vs[1] - 5) for u in range(us[0] + 30, us[1], 60)] + [(us[1] - 5, v) for v in (vs[0] + 5, vs[1] - 5)]
    for u, v in piles:
        scene.put(glow(0, 0, 15, WHITE, 0.6, 8), u, v, -22)
        scene.beam((u, v, -22), (u, v, 14), WALNUT, 9)
    for index, u in enumerate(range(us[0], us[1], 20)):
        scene.add(cuboid((u, u + 19), vs, (10, 18), WOOD, light(WOOD, 0.3 + index * 7 % 3 * 0.07)))
    for v in (vs[0] + 8, vs[1] - 8):
        scene.put(cylinder(6, 20, WALNUT), us[1] - 10, v, 18)


def harbor(scene):
    scene.cuboid((-292, -10), (-292, 292), (0, 18), STONE, light(SAND, 0.2))
    _pier(scene, (-10, PIER_HEAD), (-230, -110))
    front = [window(), door(LAPIS, 56, 96), window()]
    block(scene, (-275, -85), (-275, -40), (18, 170), PLASTER, front, [opening(52, 100)] * 3, LAPIS)
    wind_tower(scene, -240, -238, 170, 95, PLASTER)
    scene.put(dome(52), -172, -140, 170, shadow=62)
    flag(scene, -100, -258, 170, LAPIS)
    scene.put(signboard(ITEMS["rope"]), -180, -44, 168)
    for u, v, h in ((70, -190, 18), (112, -190, 18), (90, -190, 50), (-60, 210, 18), (-60, 252, 18), (-60, 230, 50)):
        scene.put(props.crate(), u, v, h)
    _pier(scene, (-10, PIER_HEAD), (150, 290))
    scene.put(props.table([ITEMS["jug"], ITEMS["carpet"], ITEMS["dates"]], cloth=TURQUOISE), -200, 140, 18)
    for u in (-262, -138):
        for v, top in ((40, 140), (112, 118)):
            scene.beam((u, v, 18), (u, v, top), WOOD, 3)
    awning(scene, (-268, -132), (36, 116), 142, LAPIS, posts=False)
    scene.put(palm(135, -8), -250, 245, 18, shadow=26)
    for u, v in ((-170, 245), (-138, 258), (50, 260), (-50, -10)):
        scene.put(props.barrel(), u, v, 18, shadow=18)
    scene.put(props.closed_sack(), 86, 264, 18, shadow=16)
    for start, end, width in (
        ((170, 190, 18), (170, 190, 200), 9),
        ((130, 190, 172), (290, 190, 215), 7),
        ((170, 190, 110), (240, 190, 200), 5),
    ):
        scene.beam(start, end, WOOD, width)
    move(scene, stroke("M0,0V62", WALNUT, 2) + group(props.crate(), at=(0, 98)), (282, 190, 212), swing(5, 1, -5))


def _deck_height(v):
    return 62 * math.cos(v / 400 * math.pi / 2) ** 1.3 if abs(v) < 400 else 0


def _bridge_side(scene, u, base):
    """The parapet along the deck at `u`, and with `base` the arched face below it."""
    stations = range(-380, 381, 20)
    top = [(v, _deck_height(v) + 30) for v in stations]
    bottom = [(v, min(base, _deck_height(v)) if base is not None else _deck_height(v)) for v in reversed(stations)]
    face = polygon([(-v, -h) for v, h in top + bottom])
    joints = stroke(
        "".join(f"M-400,{y}H400" for y in range(-90, 40, 11)), dark(BRICK, 0.16), 1, stroke_dasharray="22 3"
    )
    arches = "".join(
        group(edged(arch(104, height + 9), PLASTER), gradient(arch(88, height), [(0, SHADE), (1, LAPIS)]), at=(x, 26))
        for x, height in ((-128, 64), (0, 76), (128, 64))
    )
    frieze = stroke(polyline([(-v, 13 - h) for v, h in top]), TURQUOISE, 10) + "".join(
        fill(star(-v, 13 - h, 4.5, 2, 4), WHITE) for v, h in top
    )
    scene.add(
        on_right(
            (u + 9, 0, 0),
            edged(face, BRICK) + clipped(face, joints + arches * (base is not None) + frieze) + fill(face, SHADE, 0.2),
        )
    )
    scene.add(
        edged(shape(*[(u - 9, v, h) for v, h in top], *[(u + 9, v, h) for v, h in reversed(top)]), light(ADOBE, 0.4))
    )
    for v in (-380, -130, 130, 380):
        scene.add(
            cuboid(
                (u - 15, u + 15),
                (v - 15, v + 15),
                (_deck_height(v) if abs(v) < 300 else 0, _deck_height(v) + 52),
                ADOBE,
            )
        )
        scene.put(dome(14, drum=0.2) if abs(v) > 300 else props.lantern(), u, v, _deck_height(v) + 52)


def bridge(scene):
    scene.cast_shadow((-130, 140), (-220, 220), 110)
    for row, v in enumerate(range(-400, 400, 25)):
        edges = sorted({-130, 130, *range(-130 + row % 2 * 26, 130, 52)})
        for index, (start, end) in enumerate(zip(edges, edges[1:])):
            far, near = (v, _deck_height(v)), (v + 25, _deck_height(v + 25))
            slab = shape((start, *far), (end, *far), (end, *near), (start, *near))
            tone = light(dark(SAND, 0.06 - v / 9000), (row * 5 + index * 3) % 4 * 0.07)
            scene.add(fill(slab, tone) + stroke(slab, dark(SAND, 0.2), 1))
    _bridge_side(scene, -132, None)
    _bridge_side(scene, 132, -26)


def lighthouse_rig():
    scene = Scene()
    for u, v, radius in ((-70, -60, 50), (70, -80, 42), (0, 0, 105)):
        scene.put(props.rock(radius, STONE, radius), u, v, -10, shadow=radius * 1.2)
    tower = lathe(((0, 58), (230, 36)), PLASTER) + "".join(
        tiled_hoop(h, 58 - h * 0.0957, 24, TURQUOISE) for h in (84, 176)
    )
    tower += group(door(LAPIS, 28, 50), at=(-8, 29)) + ringed(window(sill=0, width=12, height=24), 112, 46, 50)
    gallery = lathe(((216, 37), (236, 54), (246, 54)), BRICK) + cylinder(54, 248, ADOBE, 244)
    cabin = cylinder(31, 50, PLASTER) + ringed(fill(arch(18, 36), dark(LAPIS)), 4, 31, 45)
    scene.put(tower + gallery + group(cabin, group(dome(35, GOLD, 0.15), at=(0, -50)), at=(0, -248)), h=52)
    for u, v, radius in ((-60, 100, 30), (104, 50, 36)):
        scene.put(props.rock(radius, STONE, radius), u, v, shadow=radius * 1.2)
    rig = building_rig("lighthouse", scene)
    fire = rig.part(
        "fire",
        part_sprite(glow(0, -16, 74, YELLOW, 0.5) + group(FLAME, scale=1.4)),
        (0, -278),
        shown=False,
        outline=False,
    )
    burning = rig.animation("fire-effect", LOOP_SECONDS)
    burning.show(fire)
    together(pulse(0.88, 1.14, 7), swing(4, 5, -4))(burning, fire)
    return rig


def _gunwale(side, share, lift):
    """A line round the hull from stern to bow. The ship lies along v, with its bow toward +v."""
    return [
        (side * share * 66 * (1 - abs(t) ** 2.6), t * (150 + 50 * share), lift * (50 + 36 * t**4))
        for t in (s / 10 for s in range(-10, 11))
    ]


def _hull(scene, paint):
    near, far = _gunwale(1, 1, 1), _gunwale(-1, 1, 1)
    waterline = _gunwale(1, 0.8, 0) + _gunwale(-1, 0.8, 0)[::-1]
    scene.lay(blurred(stroke(shape(*waterline), WHITE, 16, 0.6), 3))
    scene.add(
        edged(shape(*far, *_gunwale(-1, 0.8, 0)[::-1]), WOOD)
        + edged(shape(*near, *_gunwale(1, 0.8, 0)[::-1]), dark(WOOD, 0.2))
    )
    for level, color, width in ((0.25, WALNUT, 1.2), (0.5, WALNUT, 1.2), (0.78, paint, 9), (0.78, GOLD, 1.6)):
        scene.add(stroke(line(*_gunwale(1, 0.8 + 0.2 * level, level)), color, width))
    deck = shape(*near, *far[::-1])
    planks = stroke("".join(line((u, -200, 44), (u, 200, 44)) for u in range(-60, 61, 15)), WOOD, 1)
    scene.add(
        fill(deck, PINE)
        + clipped(deck, planks + group(stroke(line(*far), dark(WOOD), 14), at=(0, 4)))
        + rod(deck, WOOD, 4)
    )
    scene.put(rod("M0,0q-14,-6-12,-26", GOLD, 6) + ball(-14, -29, 7, GOLD), 0, 200, 86)


def _sail(scene, v, size, color, stripe):
    cloth = "M-112,-34Q-50,-180 74,-262Q142,-160 104,-62Q10,-66-112,-34Z"
    bands = "".join(stroke(f"M{x - 20},-280Q{x + 44},-150 {x},-20", stripe, 20) for x in (-56, 2, 60))
    shading = gradient(cloth, [(0, WHITE, 0.1), (1, SHADE, 0.2)], (1, 0.4))
    rigged = edged(cloth, color) + clipped(cloth, bands) + shading + rod("M-118,-22Q-52,-182 84,-269", WALNUT, 5)
    scene.beam((0, v, 46), (0, v, 46 + 235 * size), WALNUT, 7 * size)
    scene.add(group(rigged, at=project(0, v, 50), scale=size * 0.9))


def ship_rig(name, paint, cloth, stripe):
    scene = Scene()
    _hull(scene, paint)
    block(
        scene, (-34, 34), (-150, -92), (50, 104), PLASTER, [door(paint, 24, 40)], [window(sill=14, width=16, height=24)]
    )
    scene.put(dome(20, paint), 0, -121, 104)
    _sail(scene, -30, 0.95, cloth, stripe)
    for u, v in ((24, 30), (-16, 56)):
        scene.put(props.crate(), u, v, 46, 0.85)
    scene.put(props.barrel(), 28, 78, 46, 0.85)
    _sail(scene, 116, 0.58, cloth, stripe)
    rig = world_rig(name)
    rig.skin("skin-0")
    wake = stroke(
        line((-56, -130), (-84, -270)) + line((0, -190), (0, -290)) + line((62, -110), (92, -270)), WHITE, 7, 0.6
    )
    rig.part("wake", part_sprite(group(blurred(wake, 2), scale=SHIP_SCALE), 260), shown=False, outline=False)
    rig.part("hull", sprite(name, group(scene.drawing(), scale=SHIP_SCALE), 260))
    for state, rolls in (("idle", 1), ("moving", 2)):
        together(shuttle(0, -4, rolls), swing(1.2, rolls, -1.2))(rig.animation(state, LOOP_SECONDS), "hull")
    rig.animation("moving", LOOP_SECONDS).show("wake")
    pulse(1.08, 1.08, 4)(rig.animation("moving", LOOP_SECONDS), "wake")
    return rig


def artworks():
    yield building_rig("harbor", painted(harbor))
    yield building_rig("bridge", painted(bridge))
    yield lighthouse_rig()
    yield ship_rig("harborShip", TURQUOISE, WHITE, RED)
    yield ship_rig("coopShip", CRIMSON, light(GOLD, 0.6), LAPIS)

"""Fence pieces. Each runs from the middle of its tile to two of the edges, so that neighbours join."""

from kit.iso import Scene, around, cuboid
from kit.masonry import railing, walls
from kit.palette import ADOBE, LEAF, STONE, TURQUOISE, WHITE, WOOD, light
from kit.plants import shrub
from kit.svg import ball
from kit.turned import spire

from .rigging import still_rig

# Mirroring a piece turns it: a wall then runs the other way, and a corner is the opposite one.
ALONG_U = ((-1, 0), (1, 0))
ARMS = {
    "Wall": ALONG_U,
    "WallTop": ALONG_U,
    "WallBottom": ((0, -1), (0, 1)),
    "Top": ((1, 0), (0, 1)),
    "Bottom": ((-1, 0), (0, -1)),
    "Corner": ((0, -1), (1, 0)),
}


def _spans(du, dv, thickness):
    return [tuple(sorted((step * thickness, step * 50))) if step else around(0, thickness) for step in (du, dv)]


def _wooden_arm(scene, du, dv):
    railing(scene, *sorted(((0, 0), (du * 50, dv * 50))), height=42)


def _wooden_post(scene):
    scene.put("", shadow=22)
    scene.beam((0, 0, 0), (0, 0, 48), WOOD, 6)


def _masonry(color, top):
    def arm(scene, du, dv):
        us, vs = _spans(du, dv, 9)
        walls(scene, us, vs, (0, 38), color)
        scene.add(cuboid(us, vs, (38, 43), light(color)))

    def post(scene):
        walls(scene, (-13, 13), (-13, 13), (0, 52), color)
        scene.add(cuboid((-15, 15), (-15, 15), (52, 57), light(color)))
        scene.put(top, h=57)

    return arm, post


def _hedge_arm(scene, du, dv):
    for reach in sorted((22, 42), key=lambda reach: reach * (du + dv)):
        scene.put(shrub(21, LEAF, seed=reach), du * reach, dv * reach, 4, shadow=22)


def _hedge_post(scene):
    scene.put(shrub(23, LEAF, WHITE), h=8)


MATERIALS = {
    "wooden": (_wooden_arm, _wooden_post),
    "adobe": _masonry(ADOBE, spire(9, TURQUOISE)),
    "grass": (_hedge_arm, _hedge_post),
    "stone": _masonry(STONE, ball(0, -7, 9, light(STONE))),
}


def _piece(arm, post, arms):
    scene = Scene()
    for du, dv in (step for step in arms if sum(step) < 0):
        arm(scene, du, dv)
    post(scene)
    for du, dv in (step for step in arms if sum(step) > 0):
        arm(scene, du, dv)
    return scene


def artworks():
    for material, (arm, post) in MATERIALS.items():
        walls_of_material = ("WallTop", "WallBottom") if material == "wooden" else ("Wall",)
        for form in (*walls_of_material, "Top", "Bottom", "Corner"):
            yield still_rig(f"{material}Fence{form}", _piece(arm, post, ARMS[form]))

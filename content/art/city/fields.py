"""The farm and the garden. Their plants are parts of the rig, so that they can grow."""

from icons import ITEMS
from kit import produce
from kit.iso import Scene, cuboid, line, patch, project
from kit.masonry import railing
from kit.motion import swing
from kit.palette import (
    CRIMSON, CYPRESS, GOLD, GRASS, LEAF, LIME, ORANGE, PINE, PINK, PLUM, RED, SAND, SOIL, STRAW, VIOLET, WALNUT, WHITE,
    WOOD, YELLOW, dark, light, mix,
)
from kit.plants import flower, foliage, hyacinth, palm, shrub, tree, tuft
from kit.svg import ball, contact_shadow, edged, fill, group, oval, rod, scatter, stroke

from .rigging import LOOP_SECONDS, RESTING, add_glitter, part_sprite, still_rig

SPROUT = scatter(produce.leaf(LIME), [(0, 0, -45), (0, 0, 45)], 0.45)


def _cereal(color):
    stalks = [(-11, -3, -12), (9, -4, 10), (-1, -5, -2), (-7, 3, -9), (13, 2, 14), (3, 4, 3)]
    return scatter(produce.ear(color), stalks, 0.58)


def _maize(ripe):
    blades = scatter(produce.leaf(), [(0, -4, -60), (0, -14, 58), (0, -26, -45), (0, -34, 40)], 0.7)
    cobs = scatter(ball(0, -8, 4.5, YELLOW, 11), [(3, -18, 22), (-3, -30, -20)]) if ripe else ""
    return rod("M0,0V-54", LIME, 2.4) + blades + cobs + group(tuft(STRAW if ripe else LIME, 11), at=(0, -52))


def _rooted(color):
    leaves = scatter(produce.leaf(), [(0, -8, -52), (0, -8, 52), (0, -8, -18), (0, -8, 18)], 0.72)
    return leaves + (ball(0, -4, 11, color, 9) if color else "")


def _bushy(fruit="", color=LEAF):
    return shrub(19, color) + scatter(fruit, [(-11, -8, -20), (10, -7, 25), (0, -20, 0)])


def _blooms(head):
    return scatter(flower(head, 24), [(-9, -2, -14), (9, -2, 14), (0, 4, 0)])


def _vine(fruit=""):
    leaves = scatter(foliage(34, 26, mix(LEAF, LIME, 0.3)), [(-24, -96), (26, -92), (0, -112)])
    bunches = scatter(fruit, [(-36, -66), (0, -76), (36, -62)])
    return rod("M-44,0V-90M44,0V-90", PINE, 6) + rod("M0,0Q14,-24 0,-44T0,-90", WALNUT, 8) + leaves + bunches


def _orchard(color, fruit):
    return tree(color), tree(color, fruit=fruit)


# The growing and the ripe look of each plant.
CROPS = {
    "wheat": (_cereal(LIME), _cereal(STRAW)),
    "rice": (tuft(GRASS, 38), tuft(GRASS, 38) + _cereal(light(SAND, 0.5))),
    "soy": (_bushy(), _bushy(ball(0, 0, 4, light(LIME, 0.4), 9))),
    "sesame": (_blooms(hyacinth(LIME)), _blooms(hyacinth(light(PINE, 0.4)))),
    "potato": (_bushy(), _bushy(color=CYPRESS) + scatter(ball(0, 0, 8, PINE, 6), [(-9, 0, 20), (8, 1, -20)])),
    "sugarBeet": (_rooted(None), _rooted(WHITE)),
    "beetroot": (_rooted(None), _rooted(CRIMSON)),
    "corn": (_maize(False), _maize(True)),
    "saffron": (tuft(LEAF, 26), _blooms(group(produce.saffron(), scale=0.27))),
    "nectarBush": (_bushy(), shrub(20, bloom=PINK)),
}
TREES = {
    "grapes": (_vine(), _vine(group(ITEMS["grapes"], scale=0.46))),
    "dates": (palm(fruit=None), palm() + group(produce.dates(), at=(10, -100), scale=0.5)),
    "plum": _orchard(LEAF, ball(0, 0, 10, mix(PLUM, VIOLET, 0.5))),
    "apple": _orchard(LEAF, ball(0, 0, 10, RED)),
    "lemon": _orchard(CYPRESS, ball(0, 0, 11, YELLOW, 8.5)),
    "pomegranate": _orchard(CYPRESS, group(produce.pomegranate(), scale=0.3)),
    "olive": _orchard("#8aa868", ball(0, 0, 6.5, dark(PLUM), 9)),
    "pistachios": _orchard("#8aa868", scatter(ball(0, 0, 5.5, light(ORANGE, 0.5)), [(-5, 0), (5, 0), (0, 7)])),
    "elm": (tree(LIME), tree(mix(LIME, GOLD, 0.4))),
}


def _ploughed():
    scene = Scene()
    scene.add(cuboid((-94, 94), (-94, 94), (-3, 4), SOIL, dark(SOIL, 0.12)))
    for v in (-66, -22, 22, 66):
        ridge = line((-72, v, 5), (72, v, 5))
        scene.add(stroke(ridge, dark(SOIL, 0.3), 25) + group(stroke(ridge, SOIL, 21), at=(0, -1.5)))
        scene.add(
            group(
                stroke(ridge, light(SOIL, 0.16), 8),
                stroke(ridge, light(SOIL, 0.32), 2.5, stroke_dasharray="2 11"),
                at=(0, -4),
            )
        )
    return scene


def _orchard_ground(places):
    scene = Scene()
    scene.add(
        cuboid((-94, 94), (-94, 94), (-3, 4), WOOD, dark(GRASS, 0.1)) + stroke(patch((-92, 92), (-92, 92), 4), PINE, 3)
    )
    for u, v in places:
        scene.put(edged(oval(0, 0, 30, 20), SOIL) + fill(oval(0, 1, 21, 13), dark(SOIL, 0.2)), u, v, 4)
    railing(scene, (-90, -90), (90, -90), height=28)
    railing(scene, (-90, -90), (-90, 90), height=28)
    return scene


def _field_rig(name, ground, places, plants, adapt):
    rig = still_rig(name, ground)
    for state in RESTING:
        rig.animation(state, LOOP_SECONDS)
    sprout = part_sprite(SPROUT)
    looks = {product: [part_sprite(adapt(look)) for look in pair] for product, pair in plants.items()}
    for index, (u, v) in enumerate(sorted(places, key=sum)):
        slot = rig.slot(f"plant{index}", rig.bone(f"plant{index}", project(u, v, 6)), shown=False)
        rig.attach(slot, sprout, name="sprout")
        for product, (growing, ripe) in looks.items():
            rig.attach(slot, growing, name=f"growing-{product}")
            rig.attach(slot, ripe, name=f"ripe-{product}")
            _grow(rig.animation(f"busy-{product}", 1), slot, product)
            ready = rig.animation(f"ready-{product}", 3)
            ready.switch(slot, [(0, f"ripe-{product}")])
            lean = 3 if (u + v) // 44 % 2 else -3
            swing(lean, 1, -lean)(ready, slot)
    add_glitter(rig, [f"ready-{product}" for product in plants])
    return rig


def _grow(animation, slot, product):
    animation.switch(slot, [(0, "sprout"), (0.25, f"growing-{product}")])
    animation.scale(slot, [(0, 0.7, 0.7), (0.249, 1.15, 1.15), (0.25, 0.55, 0.5), (1, 1, 0.95)], "linear")


def artworks():
    rows = (-66, -22, 22, 66)
    yield _field_rig("farm", _ploughed(), [(u, v) for u in rows for v in rows], CROPS, lambda look: look)
    corners = [(u, v) for u in (-42, 46) for v in (-42, 46)]
    yield _field_rig(
        "garden", _orchard_ground(corners), corners, TREES, lambda look: group(contact_shadow(44), look, scale=0.64)
    )

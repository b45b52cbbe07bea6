"""Turns scenes into sprites and rigs."""

import zlib

from kit.iso import PIXELS_PER_UNIT, Scene
from kit.motion import SPARKLE, When, drift
from kit.svg import document
from pipeline.picture import Picture
from pipeline.rig import Rig

from .kinds import KINDS, UNLOCK_LEVELS

# Texels per drawn pixel: about one texel per screen pixel at the usual zoom.
RESOLUTION = 0.72
LOOP_SECONDS = 4
RESTING = ("idle", "free", "wait", "storageFree")
WORKING = ("working", "busy")
READY = ("ready", "storageReady")
# A city shows the kinds that its level has unlocked. The bodies of those unlocked after this level lie on a page of
# their own, which a city takes memory for only once one of them stands in it or in a screen.
LAST_LEVEL_OF_FIRST_PAGE = 20
LATE_PAGE = 1


def sprite(name, drawing, reach=200, atlas="city", resolution=RESOLUTION, page=0):
    """The drawing may extend `reach` pixels from its origin, and twice as far upward."""
    svg = document(drawing, (-reach, -2 * reach, 2 * reach, 3 * reach), resolution)
    return Picture(
        name, atlas, svg, (0.5, 1 / 3), pixels_per_unit=round(PIXELS_PER_UNIT * resolution, 2), trim=True, page=page
    )


def part_sprite(drawing, reach=160):
    """Named after its content, so that rigs share their equal parts."""
    return sprite(f"part{zlib.crc32(drawing.encode()):08x}", drawing, reach)


def world_rig(name, kind="world"):
    return Rig(name, kind, PIXELS_PER_UNIT)


def painted(design, *arguments):
    scene = Scene()
    design(scene, *arguments)
    return scene


def still_rig(name, *scenes):
    """The body alone, with one skin for each scene."""
    kind = KINDS[name]
    rig = world_rig(name)
    rig.slot("body")
    # Parts are shared between kinds, and stay on the first page.
    page = LATE_PAGE if UNLOCK_LEVELS.get(name, 0) > LAST_LEVEL_OF_FIRST_PAGE else 0
    bodies = [
        sprite(f"{name}-{skin}", scene.drawing(), 80 + 40 * (kind.size + kind.depth), page=page)
        for skin, scene in enumerate(scenes)
    ]
    rig.attach("body", bodies[0])
    for skin in range(kind.skins):
        rig.attach("body", bodies[min(skin, len(bodies) - 1)], skin=f"skin-{skin}")
    rig.animation("idle", LOOP_SECONDS)
    return rig


def building_rig(name, scene, resting=("idle",), working=()):
    rig = still_rig(name, scene)
    for index, mover in enumerate(scene.movers):
        part = f"part{index}"
        mount = rig.bone(f"mount{index}", mover.at, **mover.plane)
        hidden = mover.when is When.ONLY_WORKING
        rig.part(part, part_sprite(mover.drawing), parent=mount, shown=not hidden, outline=not hidden)
        for state in (*working, *(resting if mover.when is When.ALWAYS else ())):
            mover.motion(rig.animation(state, LOOP_SECONDS), part)
            if hidden:
                rig.animation(state, LOOP_SECONDS).show(part)
    for state in (*resting, *working):
        rig.animation(state, LOOP_SECONDS)
    return rig


def factory_rig(name, scene, products=()):
    """It answers to the states of every factory form; `products` adds those that name a product."""
    ready = (*READY, *(f"ready-{product}" for product in products))
    rig = building_rig(name, scene, (*RESTING, *ready), (*WORKING, *(f"busy-{product}" for product in products)))
    add_glitter(rig, ready)
    return rig


def add_glitter(rig, states):
    for index, at in enumerate(((-50, -10), (4, 20), (52, -20))):
        part = rig.part(f"glitter{index}", part_sprite(SPARKLE), at, shown=False, outline=False)
        for state in states:
            rig.animation(state, LOOP_SECONDS).show(part)
            drift(0, -50, index / 3, 1.5)(rig.animation(state, LOOP_SECONDS), part)

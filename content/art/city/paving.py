"""Roads, and the floors under buildings: one tile of each material, repeated."""

import random

from kit.iso import on_top, project
from kit.palette import BRICK, CLAY, GOLD, LAPIS, PLASTER, SAND, SOIL, STONE, TURQUOISE, WHITE, dark, light, mix
from kit.svg import box, clipped, dot, fill, group, oval, star, stroke

from .kinds import KINDS
from .rigging import sprite, world_rig

LARGEST_FLOOR = 5


def _slabs(color, cells, radius=2):
    chance = random.Random(color)
    slabs = ""
    for x, y, width, height in cells:
        tone = mix(light(color, 0.22), dark(color, 0.07), chance.random())
        outline = box(x + 1, y + 1, width - 2, height - 2, radius)
        slabs += group(fill(outline, light(tone, 0.45)), at=(-0.7, -0.5)) + fill(outline, tone)
    return fill(box(-52, -52, 104, 104), dark(color, 0.17)) + slabs


def _bond(width, height, shift=0.5):
    rows = enumerate(range(-50, 50, height))
    return [(x - row % 2 * width * shift, y, width, height) for row, y in rows for x in range(-50, 100, width)]


def _grit(color, count, size):
    chance = random.Random(count)
    tones = (light(color, 0.35), dark(color, 0.1), dark(color, 0.18), light(color, 0.18))
    return fill(box(-52, -52, 104, 104), color) + "".join(
        fill(
            oval(chance.uniform(-48, 48), chance.uniform(-48, 48), size * chance.uniform(0.5, 1.2), size * 0.7),
            chance.choice(tones),
        )
        for _ in range(count)
    )


def _basket_weave():
    along = [(x, y + dy, 50, 25) for x, y in ((-50, -50), (0, 0)) for dy in (0, 25)]
    return along + [(x + dx, y, 25, 50) for x, y in ((0, -50), (-50, 0)) for dx in (0, 25)]


def _marble():
    veins = stroke("M-44,-30q14,2 20,14t18,8M8,12q16,4 18,16t18,12M10,-42q8,14 30,18", STONE, 1, 0.7)
    return _slabs(light(PLASTER, 0.4), _bond(50, 50, 0), 1) + veins + fill(star(0, 0, 11, 7.8, 4), CLAY)


def _kashi():
    corners = "".join(fill(star(x, y, 20, 12), LAPIS) for x in (-50, 50) for y in (-50, 50))
    medallion = fill(star(0, 0, 38, 28), PLASTER) + fill(star(0, 0, 27, 17), LAPIS) + dot(0, 0, 8, GOLD)
    return (
        fill(box(-52, -52, 104, 104), light(TURQUOISE, 0.12))
        + corners
        + medallion
        + stroke(box(-50, -50, 100, 100), WHITE, 1.5, 0.5)
    )


MATERIALS = {
    "dirt": _grit(mix(SAND, SOIL, 0.24), 26, 3),
    "stony": _slabs(mix(STONE, SAND, 0.4), _bond(25, 25), 7),
    "bricky": _slabs(light(BRICK, 0.15), _bond(50, 25)),
    "calcareous": _slabs(SAND, _bond(50, 50, 0), 3),
    "marble": _marble(),
    "gravel": _grit(STONE, 170, 4),
    "bricky2": _slabs(mix(CLAY, BRICK, 0.5), _basket_weave()),
    "kashi": _kashi(),
}


def material_of(kind):
    return "stony" if kind == "fixedBlock" else kind.replace("Block", "")


def _tile(material):
    # A little larger than its square, so that neighbours overlap instead of leaving a hairline.
    drawing = on_top((0, 0, 0), clipped(box(-51.2, -51.2, 102.4, 102.4), MATERIALS[material]))
    return sprite(f"floor-{material}", drawing, 80, "floors", resolution=1)


def floor_rig(name, tiles, sizes):
    """Skins MATERIAL-WxH for each of `sizes`. The first material's single tile is the default."""
    rig = world_rig(name)
    slots = [rig.slot(f"tile{index}") for index in range(max(width * depth for width, depth in sizes))]
    rig.attach(slots[0], next(iter(tiles.values())))
    for material, tile in tiles.items():
        for width, depth in sizes:
            for index in range(width * depth):
                at = project((index % width - (width - 1) / 2) * 100, (index // width - (depth - 1) / 2) * 100)
                rig.attach(slots[index], tile, at, f"{material}-{width}x{depth}")
    return rig


def artworks():
    tiles = {material: _tile(material) for material in MATERIALS}
    sizes = {(min(kind.size, LARGEST_FLOOR), min(kind.depth, LARGEST_FLOOR)) for kind in KINDS.values()}
    yield floor_rig("Block", tiles, sorted(sizes))
    for name in (name for name in KINDS if "Block" in name):
        rig = floor_rig(name, {material_of(name): tiles[material_of(name)]}, [(1, 1)])
        rig.skin("skin-0")
        rig.animation("idle", 1)
        yield rig

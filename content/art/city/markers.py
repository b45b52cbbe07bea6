"""What is shown around a building: scaffolding, the ribbon of its opening, and the arrows of a move."""

from kit import props
from kit.iso import Scene, line, on_top, patch, project, shape
from kit.masonry import bunting
from kit.palette import GOLD, INK, PINE, RED, TURQUOISE, WALNUT, WHITE, WOOD, YELLOW, dark
from kit.svg import ball, box, edged, fill, group, rod, scatter, solid, stroke, symmetric

from .kinds import KINDS
from .rigging import part_sprite, world_rig

LARGEST_GRID = 5


def _scaffold():
    """One tile's length of it, along u."""
    scene = Scene()
    for u in (-50, 50):
        scene.beam((u, -16, 0), (u, -16, 128), WALNUT, 3.5)
    scene.add(edged(patch((-52, 52), (-18, 2), 70), PINE) + stroke(line((-52, -8, 70), (52, -8, 70)), WOOD, 1))
    scene.beam((-50, 0, 8), (50, 0, 66), PINE, 3)
    scene.beam((-50, 0, 106), (50, 0, 106), PINE, 3)
    scene.beam((-54, 0, 67), (54, 0, 67), WOOD, 3.5)
    for u in (-50, 50):
        scene.beam((u, 0, 0), (u, 0, 122), WOOD, 4.5)
    return scene.drawing()


def _garland():
    ribbon = edged(shape((-50, 0, 26), (50, 0, 26), (50, 0, 42), (-50, 0, 42)), RED) + stroke(
        line((-50, 0, 34), (50, 0, 34)), GOLD, 2
    )
    posts = scatter(rod("M0,0V-70", WHITE, 3.5) + ball(0, -73, 5, GOLD), [project(-50, 0), project(50, 0)])
    return ribbon + bunting((-50, 0, 84), (50, 0, 84), (YELLOW, TURQUOISE, RED, WHITE), 7) + posts


def _bow():
    half = solid("M0,0L26,38L15,35L9,46Z", dark(RED, 0.12)) + solid("M0,0C20,-40 52,-22 42,2C36,18 14,10 0,0Z", RED)
    return group(symmetric(half + stroke("M8,-3Q22,-12 32,-8", dark(RED), 2)), ball(0, 0, 9, GOLD), at=(0, -34))


def _building_site():
    return props.plank_pile() + group(props.crate(), at=(34, -12), scale=0.8)


def covers_rig():
    """The animations STATE-WxH line the two near sides of a footprint."""
    sizes = sorted({(kind.size, kind.depth) for kind in KINDS.values()})
    rig = world_rig("Covers")
    looks = {
        "underConstruction": (_scaffold(), group(_building_site(), at=(0, -6), scale=0.7)),
        "opening": (_garland(), _bow()),
    }
    longest = max(map(max, sizes))
    pieces = [(f"{side}{index}", flip, 0) for index in range(longest) for side, flip in (("right", -1), ("left", 1))]
    for name, flip, look in [*pieces, ("corner", 1, 1)]:
        rig.slot(name, rig.bone(name), shown=False)
        for state, drawings in looks.items():
            rig.attach(name, part_sprite(drawings[look]), name=state, scaleX=flip)
    for state in looks:
        for width, depth in sizes:
            animation = rig.animation(f"{state}-{width}x{depth}", 0.01)
            for name, at in _near_sides(width, depth):
                animation.switch(name, [(0, state)])
                animation.move(name, [(0, *at)])
    return rig


def _near_sides(width, depth):
    u, v = width * 50 - 3, depth * 50 - 3
    yield from ((f"left{index}", project(u - 50 - (width - 1 - index) * 100, v)) for index in range(width))
    yield from ((f"right{index}", project(u, v - 50 - (depth - 1 - index) * 100)) for index in range(depth))
    yield "corner", project(u, v)


def extension_cover_rig():
    """Land is cleared from its middle. The same marks suit a plot, a tree and a stone."""
    rig = world_rig("CoverExtension")
    stumps = scatter(props.stump(), [(-44, 4), (40, -8)])
    sign = rod("M0,0V-50", WOOD, 5) + solid(box(-30, -92, 60, 48, 6), PINE) + group(props.axe(), at=(0, -68), scale=0.8)
    looks = {
        "underConstruction": group(props.log_pile(), at=(-34, 14), scale=0.8) + group(sign, at=(26, 24)),
        "opening": stumps + group(props.log_pile(), _bow(), at=(0, 14)),
    }
    rig.slot("marks")
    for state, drawing in looks.items():
        rig.attach("marks", part_sprite(drawing), skin=state)
    return rig


def arrows_rig():
    """White, for the decorator to tint. The grid's slots run backward, and the last four are the arrows."""
    rig = world_rig("Arrows")
    cell = part_sprite(on_top((0, 0, 0), fill(box(-46, -46, 92, 92, 10), WHITE, 0.6)))
    cells = [f"cell{index}" for index in range(LARGEST_GRID**2)]
    for name in reversed(cells):
        rig.part(name, cell, shown=False)
    head = "M0,-18H26V-36L64,0L26,36V18H0Z"
    arrow = group(on_top((0, 0, 0), fill(head, INK)), at=(0, 5)) + on_top((0, 0, 0), edged(head, WHITE, 3))
    directions = {"east": (1, 0), "south": (0, 1), "west": (-1, 0), "north": (0, -1)}
    for name, (du, dv) in directions.items():
        rig.part(name, part_sprite(arrow), pose={"scaleX": du - dv, "scaleY": du + dv})
    for size in range(1, LARGEST_GRID + 1):
        animation = rig.animation(f"show-{size}", 0.25)
        for index in range(size * size):
            x, z = (step - (size - 1) / 2 for step in divmod(index, size))
            animation.show(cells[index])
            animation.move(cells[index], [(0, *project(x * 100, -z * 100))])
        for name, (du, dv) in directions.items():
            start, end = (project(du * reach, dv * reach) for reach in (size * 50 - 30, size * 50 + 14))
            animation.move(name, [(0, *start), (1, *end)], "outBack")
    return rig


def artworks():
    return covers_rig(), extension_cover_rig(), arrows_rig()

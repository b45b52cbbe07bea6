"""Walls, roofs and what is built onto them."""

import random

from .facades import GLOOM, tile_band
from .iso import around, cuboid, inset, line, on_left, on_right, patch, project, shape
from .palette import ADOBE, BRICK, PLASTER, SHADE, STONE, STRAW, WALNUT, WHITE, WOOD, dark, light
from .svg import box, clipped, dot, edged, fill, gradient, group, polygon, stroke

COURSE = 11


def _masonry(width, height, color):
    """Brick shows everywhere on a brick wall, and in patches through plaster."""
    chance = random.Random(width * 1000 + height)
    share = 0.75 if color in (BRICK, STONE) else 0.13
    bricks = ""
    for row in range(int(height // COURSE)):
        for x in range(-(row % 2) * 12, int(width), 24):
            if chance.random() < share:
                tone = chance.choice((dark(color, 0.1), dark(color, 0.05), light(color, 0.25)))
                bricks += fill(box(x + 1, -row * COURSE - 10, 22, 9, 2), tone)
    return bricks


def _wall(width, height, color, features, frieze, grounded):
    outline = box(0, -height, width, height)
    surface = fill(outline, color) + _masonry(width, height, color)
    surface += gradient(outline, [(0, WHITE, 0.12), (0.55, color, 0), (1, SHADE, 0.16)])
    if grounded:
        surface += fill(box(0, -14, width, 14), dark(color, 0.17))
    if frieze:
        surface += tile_band(0, -height + 9, width, 15, frieze)
    for index, feature in enumerate(features):
        surface += group(feature, at=(width * (index + 0.5) / len(features), 0))
    return clipped(outline, surface) + stroke(outline, dark(color, 0.45), 1.2)


def walls(scene, us, vs, hs, color=ADOBE, left=(), right=(), frieze=None):
    """The two visible walls, with their features spread evenly."""
    width, depth, height = us[1] - us[0], vs[1] - vs[0], hs[1] - hs[0]
    grounded = hs[0] == 0
    if grounded:
        scene.cast_shadow(us, vs, height)
    else:
        scene.add(fill(patch((us[0], us[1] + 12), (vs[0], vs[1] + 3), hs[0]), SHADE, 0.16))
    shade = fill(box(0, -height, depth, height), SHADE, 0.27)
    scene.add(on_left((us[0], vs[1], hs[0]), _wall(width, height, color, left, frieze, grounded)))
    scene.add(on_right((us[1], vs[1], hs[0]), _wall(depth, height, color, right, frieze, grounded) + shade))


def terrace(scene, us, vs, h, color):
    """A flat roof inside a parapet."""
    inner_us, inner_vs = inset(us, 8), inset(vs, 8)
    floor = dark(color, 0.07)
    joints = "".join(line((u, vs[0], h), (u, vs[1], h)) for u in range(int(us[0]), int(us[1]), 26))
    joints += "".join(line((us[0], v, h), (us[1], v, h)) for v in range(int(vs[0]), int(vs[1]), 26))
    (u0, u1), (v0, v1) = inner_us, inner_vs
    inside = fill(patch(us, vs, h), floor) + stroke(joints, light(color, 0.3), 1, 0.6)
    inside += fill(shape((u0, v0, h), (u0, v1, h), (u0, v1, h - 9), (u0, v0, h - 9)), dark(color, 0.33))
    inside += fill(shape((u0, v0, h), (u1, v0, h), (u1, v0, h - 9), (u0, v0, h - 9)), dark(color, 0.17))
    scene.add(cuboid(inset(us, -4), inset(vs, -4), (h - 7, h), light(color, 0.25), light(color, 0.55)))
    scene.add(clipped(patch(inner_us, inner_vs, h), inside))


def block(scene, us, vs, hs, color=ADOBE, left=(), right=(), frieze=None):
    walls(scene, us, vs, hs, color, left, right, frieze)
    terrace(scene, us, vs, hs[1], color)


def battlements(scene, us, vs, h, color):
    places = [(u, v) for u in _spread(us, 30) for v in inset(vs, 3)] + [
        (u, v) for u in inset(us, 3) for v in _spread(vs, 30)
    ]
    for u, v in sorted(set(places), key=sum):
        scene.add(cuboid(around(u, 6), around(v, 6), (h, h + 13), color))


def _spread(span, step):
    start, end = inset(span, 3)
    count = max(1, round((end - start) / step))
    return [round(start + (end - start) * index / count) for index in range(count + 1)]


def rafters(scene, us, v, h):
    """The beam ends that stick out of a mud wall."""
    for u in _spread(inset(us, 12), 28):
        scene.add(cuboid(around(u, 3), (v, v + 11), (h - 6, h), WOOD))


def gable(scene, us, vs, h, rise, wall, roof=STRAW):
    """A pitched roof whose ridge runs along u."""
    middle = sum(vs) / 2
    scene.add(edged(shape((us[1], vs[0], h), (us[1], vs[1], h), (us[1], middle, h + rise)), dark(wall, 0.27)))
    (u0, u1), (v0, v1), eaves, ridge = inset(us, -10), inset(vs, -12), h - 6, h + rise
    scene.add(edged(shape((u0, v0, eaves), (u1, v0, eaves), (u1, middle, ridge), (u0, middle, ridge)), dark(roof)))
    chance = random.Random(h)
    rows = max(3, round((v1 - middle) / 16))
    for row in range(rows, 0, -1):
        upper, lower = (
            (middle + (v1 - middle) * at / rows, ridge + (eaves - ridge) * at / rows) for at in (row - 1, row)
        )
        posts = _spread(inset((u0, u1), -3), 17)
        for start, end in zip(posts, posts[1:]):
            tongue = ((start + end) / 2, lower[0] + 5, lower[1] - 3)
            tile = shape((start, *upper), (end, *upper), (end, *lower), tongue, (start, *lower))
            tone = light(roof, chance.uniform(0, 0.28))
            scene.add(fill(tile, tone) + stroke(tile, dark(roof, 0.25), 0.8))
    scene.beam((u0, middle, ridge), (u1, middle, ridge), dark(roof, 0.15), 5)


def wind_tower(scene, u, v, base, height=95, color=ADOBE, radius=23):
    vent = fill("M-3.5,0V-38l3.5,-6l3.5,6V0Z", GLOOM)
    vents = [group(vent, at=(0, 58 - height))] * max(3, radius // 7)
    block(scene, around(u, radius), around(v, radius), (base, base + height), color, vents, vents)
    for offset in (-11, 11):
        level = base + height - 40
        scene.beam((u + offset, v + radius, level), (u + offset, v + radius + 11, level), WOOD, 1.5)
        scene.beam((u + radius, v + offset, level), (u + radius + 11, v + offset, level), WOOD, 1.5)


def chimney(scene, u, v, base, height=50, color=BRICK):
    walls(scene, around(u, 14), around(v, 14), (base, base + height), color)
    scene.add(cuboid(around(u, 18), around(v, 18), (base + height - 8, base + height), color))
    scene.add(fill(patch(around(u, 10), around(v, 10), base + height), GLOOM))


def awning(scene, us, vs, h, color, drop=22, posts=True):
    """Striped cloth that slopes down toward +v."""
    (v0, v1), low = vs, h - drop
    scene.cast_shadow(us, vs, 30)
    for u in inset(us, 4) if posts else ():
        scene.beam((u, v1 - 3, 0), (u, v1 - 3, low), WOOD, 3)
    count = round((us[1] - us[0]) / 36) * 2 + 1
    edges = [us[0] + (us[1] - us[0]) * index / count for index in range(count + 1)]
    for index, (start, end) in enumerate(zip(edges, edges[1:])):
        cloth = WHITE if index % 2 else color
        scallop = f"M0,0v7a{(end - start) / 2},7 0 0 0 {end - start},0v-7Z"
        scene.add(on_left((start, v1, low), edged(scallop, dark(cloth, 0.1), 0.7)))
        scene.add(fill(shape((start, v0, h), (end, v0, h), (end, v1, low), (start, v1, low)), light(cloth, 0.1)))
    sheet = shape((us[0], v0, h), (us[1], v0, h), (us[1], v1, low), (us[0], v1, low))
    scene.add(gradient(sheet, [(0, SHADE, 0.2), (0.6, SHADE, 0)], (-0.4, 1), stroke=dark(color, 0.4), stroke_width=0.8))


def steps(scene, us, v, height, count=3, color=STONE):
    """They descend toward +v."""
    for step in range(count):
        scene.add(cuboid(us, (v + step * 11, v + step * 11 + 11), (0, height * (count - step) / count), color))


def railing(scene, start, end, h=0, color=WOOD, height=36):
    count = max(1, round((abs(end[0] - start[0]) + abs(end[1] - start[1])) / 45))
    for share in (0.4, 0.8):
        scene.beam((*start, h + height * share), (*end, h + height * share), light(color), 2.6)
    for index in range(count + 1):
        u, v = (a + (b - a) * index / count for a, b in zip(start, end))
        scene.beam((u, v, h), (u, v, h + height), color, 4)


def bunting(start, end, colors, sag=12):
    (x0, y0), (x1, y1) = project(*start), project(*end)
    count = max(3, round(abs(x1 - x0) / 13))
    points = [
        (x0 + (x1 - x0) * share, y0 + (y1 - y0) * share + 4 * sag * share * (1 - share))
        for share in (index / count for index in range(count + 1))
    ]
    return "".join(
        edged(polygon([a, b, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 14)]), colors[index % len(colors)], 0.6)
        for index, (a, b) in enumerate(zip(points, points[1:]))
    )


def signboard(emblem):
    """A round sign on a short post, that tells what a workshop makes."""
    board = dot(0, -42, 29, dark(WALNUT)) + dot(0, -42, 27.5, WOOD) + dot(0, -42, 23.5, light(PLASTER, 0.5))
    return stroke("M0,0V-20", WALNUT, 5) + board + group(emblem, at=(0, -42), scale=0.45)

"""Pools, and the fountains that stand in them."""

from kit.facades import tile_band
from kit.iso import inset, on_left, on_right, patch, project, shape
from kit.palette import LAPIS, PLASTER, SHADE, SKY, WATER, WHITE, dark, light
from kit.svg import box, clipped, edged, fill, gradient, group, polygon, ring_points, star, stroke


def water(outline, at=(0, 0)):
    glints = stroke("M-26,4q5,-3 10,0M6,14q6,-3 12,0M14,-8q4,-3 9,0M-8,-12q4,-2 8,0", WHITE, 1.5, 0.7)
    depth = group(stroke(outline, dark(LAPIS, 0.1), 7, 0.45), at=(1, 3))
    surface = gradient(outline, [(0, dark(WATER, 0.08)), (1, light(WATER, 0.3))])
    return surface + clipped(outline, depth + group(glints, at=at))


def square_pool(scene, us, vs, height, tile, stone=PLASTER):
    scene.cuboid(us, vs, (0, height), stone)
    depth = vs[1] - vs[0]
    scene.add(on_left((us[0], vs[1], 0), tile_band(0, 2 - height, us[1] - us[0], height - 4, tile)))
    shade = fill(box(0, -height, depth, height), SHADE, 0.25)
    scene.add(on_right((us[1], vs[1], 0), tile_band(0, 2 - height, depth, height - 4, tile) + shade))
    scene.add(water(patch(inset(us, 9), inset(vs, 9), height), project(sum(us) / 2, sum(vs) / 2, height)))


def round_pool(scene, radius, height, tile, sides=24, stone=PLASTER):
    rim = ring_points(sides, radius, phase=0.5)
    scene.put("", shadow=radius * 1.05)
    for a, b in zip(rim, rim[1:] + rim[:1]):
        u, v = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        if u + v > 0:
            tone = dark(tile, max(0, (u - v) / radius * 0.2 + 0.08))
            x, y = project(u, v, height / 2)
            scene.add(edged(shape((*a, 0), (*b, 0), (*b, height), (*a, height)), tone, 0.5))
            scene.add(fill(star(x, y, height * 0.26, height * 0.12, 4), WHITE if tile != stone else SKY))
    scene.add(edged(polygon([project(u, v, height) for u, v in rim]), light(stone)))
    scene.add(water(polygon([project(u * 0.86, v * 0.86, height) for u, v in rim]), project(0, 0, height)))

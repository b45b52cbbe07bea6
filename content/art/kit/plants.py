"""Trees and flowers, in screen pixels, standing on the origin."""

import math
import random

from .palette import CYPRESS, GOLD, LEAF, LIME, ORANGE, RED, WALNUT, WHITE, WOOD, dark, light, mix
from .svg import (
    ball, clipped, dot, edged, fill, group, oval, polyline, ring_points, rod, rosette, scatter, solid, stroke,
)


def _dabs(chance, count, rx, ry, color, size):
    """Leaves, lit toward the upper left and shaded toward the lower right."""
    dabs = ""
    for _ in range(count):
        angle, reach = chance.uniform(0, math.tau), math.sqrt(chance.random()) * 0.92
        x, y = math.cos(angle) * reach, math.sin(angle) * reach
        sun = -(x + y) / 1.5 + chance.uniform(-0.25, 0.25)
        tone = mix(color, "#f4f29a", sun * 0.55 + 0.1) if sun > -0.1 else dark(color, -sun * 0.35)
        dabs += group(fill(oval(0, 0, size, size * 0.58), tone), at=(x * rx, y * ry), rotate=chance.uniform(-50, 30))
    return dabs


def foliage(rx, ry, color=LEAF, seed=0):
    """One clump of leaves around the origin."""
    chance = random.Random(seed + rx)
    lobes = "".join(oval(x, y, ry * chance.uniform(0.3, 0.4)) for x, y in ring_points(11, rx - ry * 0.3, ry * 0.7))
    outline = lobes + oval(0, 0, rx * 0.8, ry * 0.8)
    mass = stroke(outline, dark(color, 0.5), 1.8) + solid(outline, color, edge=0)
    return mass + _dabs(chance, int(rx * ry / 13), rx, ry, color, 3.8)


def trunk(height, width, color=WOOD):
    w, h = width / 2, height
    bole = f"M{-w * 1.8},1Q{-w * 0.6},{-h * 0.2} {-w},{-h}H{w}Q{w * 0.6},{-h * 0.2} {w * 1.8},1Q0,6 {-w * 1.8},1Z"
    return rod(f"M0,{-h * 0.5}l{-h * 0.35},{-h * 0.5}M0,{-h * 0.55}l{h * 0.35},{-h * 0.5}", color, w) + solid(
        bole, color
    )


def tree(color=LEAF, seed=0, fruit=""):
    """About 130 wide and 160 high."""
    clumps = ((22, -118, 33, 0.05), (-18, -126, 34, 0), (38, -86, 30, 0.14), (-37, -88, 31, 0.04), (0, -88, 36, 0))
    crown = "".join(group(foliage(r, r * 0.88, dark(color, shade), seed + x), at=(x, y)) for x, y, r, shade in clumps)
    places = [(-42, -84), (-22, -128), (12, -132), (34, -108), (44, -78), (8, -76), (-12, -100)]
    return trunk(70, 14, mix(WOOD, WALNUT, 0.5)) + crown + (scatter(fruit, places) if fruit else "")


def cypress(height=130, color=CYPRESS):
    w = height * 0.17
    outline = (
        f"M0,-8C{-w * 1.9},-12 {-w * 0.9},{-height * 0.7} 2,{-height}C{w * 0.7},{-height * 0.7} {w * 1.9},-12 0,-8Z"
    )
    leaves = group(
        _dabs(random.Random(height), int(height * 1.3), w * 1.2, height / 2, color, 3.4), at=(0, -height / 2)
    )
    return rod("M0,0V-14", WALNUT, 5) + solid(outline, color) + clipped(outline, leaves)


def pine(color=CYPRESS):
    tier = "M0,-52Q14,-20 38,-2L24,-1L20,8L9,4L0,13L-9,4L-20,8L-24,-1L-38,-2Q-14,-20 0,-52Z"
    needles = stroke("M-4,-28l-9,18M-12,-12l-8,8M0,-16l-3,16", light(color, 0.35), 1.4)
    tiers = [(-30, 1.1, 0.1), (-58, 0.92, 0.04), (-84, 0.72, 0), (-107, 0.52, 0)]
    return rod("M0,0V-30", WALNUT, 8) + "".join(
        group(solid(tier, dark(color, shade)), needles, at=(0, y), scale=size) for y, size, shade in tiers
    )


def _frond(color):
    spine = [(68 * t, -62 * t * (1 - t) + 14 * t * t) for t in (step / 12 for step in range(1, 13))]
    leaflets = "".join(f"M{x - 5},{y}l{11 + x / 12},{17 - x / 6}L{x + 3},{y}l7,{x / 7 - 10}Z" for x, y in spine)
    return stroke(leaflets, dark(color, 0.45), 1.4) + fill(leaflets, color) + stroke(polyline(spine), light(color), 2)


def palm(height=125, lean=10, fruit=ORANGE):
    stem = "".join(
        group(solid("M-5,0L-8,-13H8L5,0Z", WOOD, 0.8), at=(lean * (y / height) ** 2, -y), scale=1.15 - 0.3 * y / height)
        for y in range(0, height - 4, 9)
    )
    fans = [(-62, 0.1, 0.7), (42, 0.25, 0.75), (-28, 0, 0.9), (8, 0.06, 0.92)]
    fronds = "".join(
        group(group(_frond(dark(LEAF, shade + 0.06 * (side + 1))), rotate=turn), scale=(size * side, size))
        for turn, shade, size in fans
        for side in (1, -1)
    )
    bunches = (
        scatter(ball(0, 0, 3.6, fruit), [(-9, 8), (-5, 13), (-11, 15), (6, 9), (10, 14), (4, 16)]) if fruit else ""
    )
    return stem + group(fronds, bunches, at=(lean, -height))


def willow():
    color = mix(LEAF, LIME, 0.45)
    chance = random.Random(4)
    strands = ""
    for index in range(46):
        x = chance.uniform(-1, 1)
        top, length = -146 + 30 * x * x + index * 0.6, chance.uniform(62, 98)
        strand = f"M{x * 34},{top}Q{x * 74},{top + 4} {x * 70},{top + length}"
        tone = light(color, -x * 0.35) if x < 0 else dark(color, x * 0.28)
        strands += stroke(strand, dark(color, 0.4), 6.5) + stroke(strand, tone, 5.2, stroke_dasharray="5 3")
    return trunk(90, 16, WALNUT) + group(foliage(56, 38, dark(color, 0.15)), at=(0, -118)) + strands


def daisy(color, heart=GOLD):
    return rosette(edged(oval(0, -3.6, 2.6, 3.2), color, 0.4), 5) + dot(0, 0, 1.9, heart)


def shrub(radius=22, color=LEAF, bloom=None, seed=0):
    flowers = ""
    if bloom:
        places = ring_points(5, radius * 0.62, radius * 0.48, phase=seed * 0.3) + [(0, 0)]
        flowers = scatter(daisy(bloom), places, min(1, radius / 20))
    return group(foliage(radius, radius * 0.8, color, seed), flowers, at=(0, -radius * 0.6))


def tuft(color=LEAF, height=20):
    blade = f"M-2,0Q-3,{-height * 0.6} 2,{-height}Q1,{-height * 0.5} 2,0Z"
    return "".join(
        group(edged(blade, tone, 0.4), rotate=turn)
        for turn, tone in (
            (48, dark(color, 0.15)),
            (-50, color),
            (22, color),
            (-24, light(color)),
            (0, light(color, 0.15)),
        )
    )


def flower(head, height=30):
    return stroke(f"M0,0V{-height}", dark(LEAF, 0.15), 2) + tuft(LEAF, height * 0.62) + group(head, at=(0, -height))


def tulip(color):
    return solid("M0,5C-9,4-8,-6-6,-11L-3,-6L0,-12L3,-6L6,-11C8,-6 9,4 0,5Z", color, 0.7)


def hyacinth(color):
    florets = [(x, y) for y in range(4, -15, -4) for x in (-3.5, 3.5)] + [(0, y) for y in range(6, -19, -4)]
    return scatter(ball(0, 0, 3, color), florets)


def rose(color=RED):
    return ball(0, 0, 7, color) + stroke("M0,0q3,-2 1,-3q-6,0-4,5q6,4 8,-3", dark(color, 0.4), 0.9)


def crown_imperial():
    bells = scatter(solid("M0,-3Q6,0 4,10H-4Q-6,0 0,-3Z", ORANGE, 0.6), [(-5, 0, 25), (5, 0, -25), (0, 2)])
    return bells + group(tuft(LEAF, 11), at=(0, -1))


def lotus(color=WHITE):
    petal = solid("M0,0Q-7,-9 0,-18Q7,-9 0,0Z", color, 0.6)
    return "".join(group(petal, rotate=turn) for turn in (-75, 75, -40, 40, 0))


def lily_pad():
    return edged("M0,0L12,-3A13,8 0 1 0 12,4Z", LEAF, 0.7)


def reeds():
    heads = "".join(
        stroke(f"M0,0Q{x * 0.3},{y * 0.6} {x},{y}", dark(LEAF, 0.1), 1.6) + ball(x, y, 2.6, WALNUT, 7)
        for x, y in ((-11, -44), (2, -54), (13, -40))
    )
    return heads + tuft(LEAF, 36)

"""Small things that stand about, in screen pixels, on the origin."""

import random

from .iso import cuboid, line, on_left, on_right, on_top
from .palette import CLAY, GOLD, GRASS, IRON, PINE, SAND, SOIL, STONE, STRAW, WALNUT, WHITE, WOOD, YELLOW, dark, light
from .plants import shrub, tuft
from .svg import (
    box, dot, edged, fill, glow, group, oval, polygon, polyline, ring_points, rod, rosette, scatter, solid, stroke,
)
from .turned import cap, hoop, lathe, tub
from .vessels import mound, pouch, sack


def standing(icon, scale=0.36):
    """An icon as a prop."""
    return group(icon, at=(0, -40 * scale), scale=scale)


def closed_sack(color=SAND):
    return standing(pouch("", color), 0.38)


def open_sack(content):
    return standing(sack(mound(content)), 0.38)


def crate(content=""):
    brace = stroke(box(3, -29, 30, 26) + "M3,-3L33,-29", dark(PINE, 0.3), 2.4)
    body = cuboid((-18, 18), (-18, 18), (0, 32), PINE) + on_left((-18, 18, 0), brace) + on_right((18, 18, 0), brace)
    return body + (scatter(content, [(0, -35), (-10, -29), (10, -29), (0, -23)], 0.19) if content else "")


def barrel():
    body = lathe(((0, 12), (9, 15), (21, 15), (30, 12)), WOOD)
    return body + hoop(8, 15, dark(IRON), 2) + hoop(22, 15, dark(IRON), 2) + cap(30, 12, PINE)


def potted(bloom=None):
    return tub(11, 14, CLAY, SOIL) + group(shrub(14, bloom=bloom), at=(0, -15))


def haystack():
    stack = solid("M-28,-2Q-26,-40 0,-46Q26,-40 28,-2Q0,14-28,-2Z", STRAW)
    return stack + stroke(
        "M-16,-26l-4,12M-4,-36l-3,12M8,-30l3,12M-8,-12l-1,12M16,-14l2,11M4,-10v10", dark(STRAW, 0.25), 1.2
    )


def log_pile(length=70):
    """The logs lie along v, with their cut ends toward the light."""
    pile = ""
    for u, h in ((-22, 9), (0, 9), (22, 9), (-11, 26), (11, 26), (0, 43)):
        pile += rod(line((u, -length / 2, h), (u, length / 2, h)), WOOD, 14)
        pile += on_left((u, length / 2 + 3, h), edged(oval(0, 0, 10.5), PINE) + stroke(oval(0, 0, 5), WOOD, 1.2))
    return pile


def plank_pile():
    return "".join(
        cuboid((-42 + layer % 2 * 5, 42), (v, v + 15), (layer * 8, layer * 8 + 7), PINE)
        for layer in range(3)
        for v in (-16, 1)
    )


def table(wares, length=90, cloth=None):
    """Runs along u; `wares` are icons."""
    half = length / 2
    legs = "".join(
        rod(line((u, v, 0), (u, v, 32)), WALNUT, 3.5) for u, v in ((half - 5, -15), (5 - half, 15), (half - 5, 15))
    )
    top = cuboid((-half, half), (-20, 20), (14 if cloth else 29, 36), cloth or WOOD)
    places = [length * ((index + 0.5) / len(wares) - 0.5) for index in range(len(wares))]
    return (
        legs
        + top
        + "".join(group(standing(ware, 0.27), at=(u * 0.64, u * 0.45 - 26)) for u, ware in zip(places, wares))
    )


def spread(cloth, h=0, scale=1):
    """A rug or cloth lying flat."""
    return on_top((0, 0, h), group(cloth, scale=scale))


def wheel(radius, color=WOOD, spokes=8):
    hub = dot(0, 0, radius * 0.2, dark(color))
    return (
        rosette(rod(f"M0,0V{-radius}", light(color), radius * 0.09), spokes)
        + rod(oval(0, 0, radius), color, radius * 0.18)
        + hub
    )


def lantern():
    cage = (
        edged("M-5,-4L-7,-16H7L5,-4Z", YELLOW) + edged("M-9,-16L0,-24L9,-16Z", GOLD) + edged(box(-5, -4, 10, 3), GOLD)
    )
    return glow(0, -10, 17, YELLOW, 0.45) + cage


def rock(radius=30, color=STONE, seed=0):
    chance = random.Random(seed)
    rim = [
        (x * chance.uniform(0.85, 1.12), y * chance.uniform(0.85, 1.1)) for x, y in ring_points(7, radius, radius * 0.8)
    ]
    rim = [(x, min(y, radius * 0.55)) for x, y in rim]
    peak = (-radius * 0.1, -radius * 0.12)
    tones = (
        light(color, 0.15),
        dark(color, 0.22),
        dark(color, 0.34),
        dark(color, 0.16),
        color,
        light(color, 0.3),
        light(color, 0.5),
    )
    facets = "".join(fill(polygon([peak, a, b]), tone) for a, b, tone in zip(rim, rim[1:] + rim[:1], tones))
    crown = fill(
        polygon([(peak[0] + (x - peak[0]) * 0.5, peak[1] - 3 + (y - peak[1]) * 0.45) for x, y in rim]),
        light(color, 0.36),
    )
    return group(edged(polygon(rim), color, 1.8), facets, crown, at=(0, -radius * 0.35))


def _cliff_face(chance, corners, tone):
    """Breaks the face between two upright edges into ledges that catch the light differently."""
    foot_a, top_a, top_b, foot_b = corners

    def between(start, end, share):
        return tuple(a + (b - a) * share for a, b in zip(start, end))

    low, high = between(foot_a, top_a, chance.uniform(0.2, 0.7)), between(foot_b, top_b, chance.uniform(0.3, 0.8))
    lower = fill(polygon([foot_a, low, high, foot_b]), dark(tone, 0.09))
    chip = fill(polygon([low, high, between(high, top_b, 0.5)]), light(tone, 0.2))
    return edged(polygon(corners), tone, 0.3) + lower + chip + stroke(polyline([low, high]), dark(tone, 0.2), 1)


def crag(radius, height, color, seed=0):
    """A cliff with a grassy top."""
    chance = random.Random(seed)
    reaches = [chance.uniform(0.8, 1.14) for _ in range(11)]
    foot = [(x * reach, y * reach) for (x, y), reach in zip(ring_points(11, radius, radius * 0.62), reaches)]
    top = [(x * 0.7, y * 0.7 - height + chance.uniform(-9, 9)) for x, y in foot]
    faces = ""
    for index in sorted(range(len(foot)), key=lambda index: foot[index][1] + foot[index - 1][1]):
        facing = (foot[index][0] + foot[index - 1][0]) / radius / 2 + chance.uniform(-0.35, 0.35)
        tone = dark(color, 0.08 + facing * 0.3) if facing > -0.25 else light(color, 0.16)
        faces += _cliff_face(chance, (foot[index - 1], top[index - 1], top[index], foot[index]), tone)
    lobes = "".join(oval(x * 0.42, y * 0.42 - height, radius * 0.22, radius * 0.15) for x, y in foot)
    turf = lobes + oval(0, -height, radius * 0.45, radius * 0.28)
    tufts = scatter(tuft(height=13), [(x * 0.5, y * 0.5 - height) for x, y in foot[::4]])
    summit = edged(polygon(top), light(color, 0.35)) + group(fill(turf, dark(GRASS)), at=(0, 2)) + fill(turf, GRASS)
    return faces + summit + tufts


def anvil():
    iron = solid("M-26,-36H18V-28Q6,-28 7,-20L14,-15H-12L-5,-20Q-6,-28-26,-36Z", dark(IRON, 0.15))
    return tub(15, 13, WOOD, PINE) + iron + stroke("M-22,-36H17", WHITE, 1.5, 0.6)


def stump():
    return lathe(((0, 17), (5, 12), (18, 11)), WOOD) + cap(18, 11, PINE) + stroke(oval(0, -18, 5, 2.6), WOOD, 1)


def axe():
    """Around the origin."""
    return group(rod("M0,24V-22", WALNUT, 5), solid("M5,-20H-6L-20,-27Q-26,-14-20,-2L-6,-9H5Z", light(IRON)), rotate=30)

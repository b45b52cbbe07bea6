"""Obstacles, the wooded plots of land for sale, and the scenery that the map strews around the town."""

import random

from kit import beasts, props
from kit.iso import project
from kit.motion import PUFF, drift
from kit.palette import (
    CYPRESS, GOLD, GRASS, LEAF, LIME, ORANGE, PINE, PINK, RED, SKY, SLATE, STONE, VIOLET, WATER, WHITE, WOOD, YELLOW,
    dark, light, mix,
)
from kit.plants import cypress, daisy, flower, palm, pine, reeds, shrub, tree, tuft
from kit.svg import (
    ball, blurred, box, clipped, contact_shadow, edged, fill, gradient, group, oval, polygon, rod, scatter, solid, star,
    stroke,
)

from .kinds import KINDS
from .rigging import LOOP_SECONDS, part_sprite, sprite, world_rig

CRAG = "#bd9f84"


def _grounded(drawing, radius, scale=1):
    return group(contact_shadow(radius), drawing, scale=scale)


OAK = _grounded(tree(), 58, 1.25)
BIRCH = _grounded(tree(mix(LEAF, LIME, 0.6), 2), 58, 1.1)
MAPLE = _grounded(tree(mix(ORANGE, GOLD, 0.4), 5), 58, 1.15)
FIR = _grounded(pine(), 42, 1.3)
SPIRE = _grounded(cypress(170), 28)
PALM = _grounded(palm(), 30, 1.15)
BUSH = _grounded(group(shrub(22, dark(LEAF, 0.1)), at=(18, -2)) + group(shrub(28, seed=2), at=(-8, 8)), 42)
BERRIES = _grounded(shrub(28, CYPRESS, PINK), 32)
BOULDER = _grounded(
    props.rock(36, STONE, 2) + group(props.rock(16, STONE, 5), at=(30, 16)) + group(tuft(), at=(-28, 12)), 46
)
CRAGS = _grounded(group(props.crag(58, 70, CRAG, 8), at=(-10, -12)) + group(props.rock(30, CRAG, 3), at=(38, 18)), 74)

WOODS = {
    "extension": (OAK, BIRCH, BUSH, BERRIES, BOULDER),
    "basicExtension": (OAK, BIRCH, BIRCH, PALM, BUSH, BERRIES, BOULDER),
    "mediumExtension": (OAK, OAK, BIRCH, SPIRE, MAPLE, BUSH, BOULDER),
    "advancedExtension": (OAK, FIR, FIR, SPIRE, MAPLE, BUSH, BOULDER),
    "impossibleExtension": (FIR, FIR, FIR, SPIRE, CRAGS, BOULDER),
}
SIGN = _grounded(
    rod("M0,0V-44", WOOD, 6)
    + solid(box(-32, -88, 64, 48, 7), PINE)
    + ball(0, -64, 17, GOLD)
    + fill(star(0, -64, 11, 6), WHITE),
    22,
)
STAKE = rod("M0,0V-22", WOOD, 5) + edged("M2,-22l14,4l-14,5Z", RED)


def _wild_rig(name, things, hideout):
    """`things` are `(drawing, u, v, scale)`. The squirrel comes out at `hideout`."""
    rig = world_rig(name)
    rig.skin("skin-0")
    rig.animation("idle", LOOP_SECONDS)
    for index, (drawing, u, v, scale) in enumerate(sorted(things, key=lambda thing: thing[1] + thing[2])):
        rig.attach(rig.slot(f"thing{index}"), part_sprite(drawing), project(u, v), scaleX=scale, scaleY=scale)
    squirrel = rig.part("squirrel", part_sprite(beasts.squirrel()), project(*hideout), shown=False)
    show = rig.animation("squirrel", 8)
    show.show(squirrel)
    show.fade(squirrel, [(0, 0), (0.04, 1), (0.94, 1), (1, 0)])
    times = [step / 32 for step in (*range(9), *range(24, 33))]
    show.move(squirrel, [(time, -step * 9, -16 * (round(time * 32) % 2)) for step, time in enumerate(times)])
    return rig


def _plot(name):
    chance = random.Random(name)
    reach = KINDS[name].size * 50
    cells = [reach * share for share in (-0.78, -0.39, 0, 0.39, 0.78)]
    things = [
        (
            chance.choice(WOODS[name]),
            u + chance.uniform(-48, 48),
            v + chance.uniform(-48, 48),
            round(chance.uniform(0.88, 1.18), 2),
        )
        for u in cells
        for v in cells
        if not (u == v and u >= 0 and u < reach * 0.5)
    ]
    things += [(SIGN, 70, 70, 1)] + [
        (STAKE, u, v, 1) for u in (12 - reach, reach - 12) for v in (12 - reach, reach - 12)
    ]
    return _wild_rig(name, things, (reach - 20, reach * 0.35))


def _peak(chance, width, height, snowy):
    """A faceted summit; its ridge divides the lit side from the shaded one."""

    def slope(x, y):
        return [
            (x * t**1.15 + chance.uniform(-1, 1) * width * 0.045 * (0 < t < 1), -height + (height + y) * t)
            for t in (s / 6 for s in range(7))
        ]

    ridges = [
        slope(width * x, width * y)
        for x, y in ((-1, 0), (-0.66, 0.27), (-0.3, 0.33), (0.1, 0.42), (0.42, 0.3), (0.72, 0.26), (1, 0))
    ]
    shades = (-0.1, -0.32, -0.16, 0.3, 0.17, 0.38)
    faces = [polygon(a + b[::-1]) for a, b in zip(ridges, ridges[1:])]
    outline = polygon(ridges[0] + [ridge[-1] for ridge in ridges[1:-1]] + ridges[-1][::-1])
    body = gradient(outline, [(0, CRAG), (0.62, CRAG), (0.86, mix(CRAG, GRASS, 0.7)), (1, GRASS)])
    if snowy:
        snow_line = [
            (width * (step / 8 - 0.5), -height * (0.62 - 0.09 * (step % 2)) + chance.uniform(-14, 14))
            for step in range(9)
        ]
        body += clipped(outline, fill(polygon([(-width, -height), *snow_line, (width, -height)]), WHITE))
    lighting = "".join(
        gradient(face, [(0, tone, abs(shade)), (0.8, tone, abs(shade)), (1, tone, 0.04)])
        for face, shade in zip(faces, shades)
        for tone in ["#3a3470" if shade > 0 else "#fff6d8"]
    )
    return body + lighting


def mountain(seed, width, height):
    chance = random.Random(seed)
    peaks = ((0, -60, 0.78, 1), (0.46, 10, 0.52, 0.62), (-0.48, 20, 0.5, 0.55), (0.04, 90, 0.42, 0.36))
    drawing = "".join(
        group(_peak(chance, width * wide, height * high, high > 0.6), at=(width * x, y)) for x, y, wide, high in peaks
    )
    firs = sorted(
        (
            (width * x, 190 - 130 * x * x + chance.uniform(-30, 10))
            for x in (chance.uniform(-0.9, 0.9) for _ in range(13))
        ),
        key=lambda at: at[1],
    )
    return drawing + scatter(FIR, firs, 0.5)


def forest(*trees):
    places = ((-10, -50), (90, -20), (-100, -10), (36, 36), (-56, 52))
    return "".join(group(drawing, at=at) for drawing, at in zip(trees, places))


def meadow_flowers(*colors):
    places = ((-20, -4), (14, -8), (-4, 4), (24, 8), (-24, 12))
    return "".join(group(flower(daisy(colors[index % len(colors)]), 15), at=at) for index, at in enumerate(places))


def waterfall_rig():
    rig = world_rig("waterfall", "map")
    sheet = "M-96,-196L-30,-240Q8,-226 16,-170L44,-24Q10,26-52,30L-66,-130Q-72,-184-96,-196Z"
    cliff = group(props.crag(170, 190, CRAG, 2), at=(-80, -50)) + fill(oval(-84, -236, 70, 38), WATER)
    fall = gradient(sheet, [(0, WATER), (0.35, light(WATER, 0.4)), (1, light(SKY, 0.6))])
    banks = "".join(
        group(props.crag(r, h, CRAG, r), at=at) for at, r, h in (((84, -56), 66, 120), ((-128, 30), 78, 110))
    )
    rig.part(
        "cliff",
        part_sprite(
            cliff + blurred(fill(oval(20, 24, 86, 46), WHITE, 0.7), 8) + fall + banks + group(BUSH, at=(80, -180)), 280
        ),
    )
    flow = rig.animation("animation", 1.2)
    streak = part_sprite(stroke("M0,-16l2,30M12,-26l2,22", WHITE, 3, 0.85))
    for index in range(8):
        name = rig.part(f"streak{index}", streak, (-58 + index % 4 * 17, -160 - index % 4 * 11))
        drift(22, 160, index * 3 % 8 / 8, 1.4)(flow, name)
    for index in range(4):
        drift(14, -14, index / 4, 2.8)(
            flow, rig.part(f"foam{index}", part_sprite(PUFF), (-40 + index * 26, 26 - index * 13))
        )
    return rig


def artworks():
    yield from map(_plot, WOODS)
    for name, drawing in (("bush", BUSH), ("tree", OAK), ("stone", BOULDER)):
        yield _wild_rig(name, [(drawing, 0, 0, 1)], (60, 20))
    yield waterfall_rig()
    for number, (width, height) in enumerate(((600, 600), (520, 470), (460, 520)), 1):
        yield sprite(f"mountain{number}", mountain(number, width, height), 680, resolution=0.36)
    clumps = (
        (OAK, FIR, BIRCH, OAK, BUSH),
        (FIR, FIR, FIR, SPIRE, FIR),
        (BIRCH, OAK, SPIRE, MAPLE),
        (FIR, OAK, OAK, BIRCH, BERRIES),
    )
    for number, trees in enumerate(clumps, 1):
        yield sprite(f"forest{number}", forest(*trees), 240, resolution=0.6)
    small = {
        "palm1": PALM,
        "rock1": BOULDER,
        "rock2": _grounded(props.rock(26, mix(STONE, SLATE, 0.4), 7), 32),
        "reeds1": scatter(reeds(), [(-14, -3), (12, 3)]),
        "tuft1": tuft(dark(GRASS, 0.1)),
        "tuft2": scatter(tuft(LEAF, 16), [(-10, 0), (10, 5)]),
        "flowers1": meadow_flowers(WHITE, YELLOW),
        "flowers2": meadow_flowers(RED, PINK, VIOLET),
    }
    yield from (sprite(name, drawing) for name, drawing in small.items())

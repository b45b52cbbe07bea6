"""Round solids, in screen pixels, standing on the origin."""

import math

from .palette import CLAY, GOLD, LAPIS, PLASTER, TURQUOISE, WHITE, dark, light
from .svg import ball, define, edged, element, fill, group, oval, polyline, star, stops, stroke

# Rounder than this, and a dome would hide its own curve.
FLATTENING = 0.52

ONION = ((0, 0.9), (0.2, 1.02), (0.45, 1.04), (0.7, 0.92), (0.95, 0.68), (1.15, 0.4), (1.32, 0.16), (1.5, 0.01))
CUPOLA = ((0, 1), (0.25, 0.97), (0.5, 0.84), (0.72, 0.6), (0.88, 0.3), (0.96, 0.02))
CONE = ((0, 1), (0.8, 0.5), (1.7, 0.02))


def _rings(profile):
    """`(height, radius)` pairs, close enough together to look like one surface."""
    for (h0, r0), (h1, r1) in zip(profile, profile[1:]):
        steps = max(1, math.ceil(abs(h1 - h0) / 1.2))
        yield from ((h0 + (h1 - h0) * step / steps, r0 + (r1 - r0) * step / steps) for step in range(steps + 1))


def lathe(profile, color):
    widest = max(radius for _, radius in profile)
    tones = stops((0, light(color, 0.12)), (0.24, light(color, 0.36)), (0.55, color), (1, dark(color, 0.36)))
    definition, paint = define("linearGradient", tones, gradientUnits="userSpaceOnUse", x1=-widest, x2=widest)
    outline = "".join(oval(0, -height, radius, radius * FLATTENING) for height, radius in _rings(profile))
    return definition + stroke(outline, dark(color, 0.45), 1.6) + element("path", d=outline, fill=paint)


def cap(height, radius, color):
    return edged(oval(0, -height, radius, radius * FLATTENING), color, 0.8)


def cylinder(radius, height, color, base=0):
    return lathe(((base, radius), (height, radius)), color) + cap(height, radius, light(color, 0.35))


def surface_point(height, radius, degrees):
    """0 degrees faces the camera."""
    angle = math.radians(degrees)
    return radius * math.sin(angle), radius * FLATTENING * math.cos(angle) - height


def hoop(height, radius, color, width):
    arc = f"a{radius},{radius * FLATTENING} 0 0"
    return fill(f"M{-radius},{-height - width / 2}{arc} 0 {2 * radius},0v{width}{arc} 1 {-2 * radius},0Z", color)


def course(height, radius, color):
    """The joints of one ring of bricks."""
    arc = f"M{-radius},{-height}a{radius},{radius * FLATTENING} 0 0 0 {2 * radius},0"
    return stroke(arc, dark(color, 0.22), 1, stroke_dasharray="8 3")


def ringed(feature, height, radius, step=36):
    """Repeats a flat feature round the visible half."""
    turns = [turn for turn in range(-3 * step, 3 * step + 1, step) if abs(turn) < 80]
    return "".join(
        group(feature, at=surface_point(height, radius, turn), scale=(math.cos(math.radians(turn)), 1))
        for turn in turns
    )


def tiled_hoop(height, radius, width=9, color=LAPIS):
    return hoop(height, radius, color, width) + ringed(
        fill(star(0, 0, width * 0.45, width * 0.2, 4), WHITE), height, radius, 22
    )


def finial(size=1):
    return group(stroke("M0,0V-22", dark(GOLD), 2), ball(0, -4, 4.5, GOLD), ball(0, -13, 3, GOLD), scale=size)


def _scaled(profile, radius):
    return [(height * radius, share * radius) for height, share in profile]


def dome(radius, color=TURQUOISE, drum=0.4, wall=PLASTER):
    """A tiled onion dome on a drum; `drum` is the drum's height in radii."""
    profile = _scaled(ONION, radius)
    neck, height = radius * 0.88, radius * drum
    base = cylinder(neck, height, wall) + tiled_hoop(height * 0.62, neck, max(4, height * 0.42))
    ribs = "".join(polyline([surface_point(h, r, turn) for h, r in profile]) for turn in range(-60, 61, 24))
    ornament = WHITE if color != WHITE else TURQUOISE
    pattern = "".join(
        ringed(fill(star(0, 0, radius * size, radius * size * 0.45, 4), paint), h, r, 24)
        for (h, r), size, paint in zip(profile[1:5], (0.085, 0.11, 0.085, 0.06), (GOLD, ornament, LAPIS, ornament))
    )
    shell = lathe(profile, color) + stroke(ribs, dark(color, 0.22), 0.9, 0.7) + pattern
    return base + group(shell, group(finial(0.5 + radius / 90), at=(0, -radius * 1.46)), at=(0, -height))


def cupola(radius, color):
    """A low dome of mud brick with a skylight."""
    profile = _scaled(CUPOLA, radius)
    courses = "".join(course(h, r, color) for h, r in profile[1:5])
    skylight = cylinder(radius * 0.17, radius, color, radius * 0.88) + cap(radius, radius * 0.1, dark(color, 0.7))
    return lathe(profile, color) + courses + skylight


def spire(radius, color):
    profile = _scaled(CONE, radius)
    ribs = "".join(polyline([surface_point(h, r, turn) for h, r in profile]) for turn in range(-75, 76, 25))
    return lathe(profile, color) + stroke(ribs, dark(color, 0.25), 1)


def minaret(height, wall, color=TURQUOISE, radius=13):
    shaft = lathe(((0, radius * 1.15), (height, radius * 0.85)), wall)
    bands = "".join(tiled_hoop(height * at, radius * (1.15 - 0.3 * at), 7, color) for at in (0.3, 0.55, 0.8))
    balcony = lathe(((height - 10, radius * 0.85), (height, radius * 1.4), (height + 7, radius * 1.4)), LAPIS)
    lantern = cylinder(radius * 0.75, 20, wall) + ringed(
        fill("M-2,0v-9l2,-3l2,3v9Z", dark(LAPIS)), 3, radius * 0.75, 45
    )
    top = group(lantern, group(dome(radius, color, 0.1), at=(0, -20)), at=(0, -height - 7))
    return shaft + bands + balcony + cap(height + 7, radius * 1.4, light(wall)) + top


def urn(color=CLAY, trim=PLASTER):
    body = lathe(((0, 6), (6, 11), (14, 13), (22, 10), (27, 5), (31, 7)), color)
    return body + hoop(17, 12, trim, 2) + cap(31, 7, light(color)) + cap(31, 4.5, dark(color, 0.6))


def tub(radius, height, color, content):
    body = lathe(((0, radius * 0.8), (height, radius)), color) + hoop(height * 0.5, radius * 0.9, dark(color, 0.3), 1.6)
    return body + cap(height, radius, light(color)) + cap(height, radius * 0.82, content)

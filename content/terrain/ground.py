"""Paints the flat ground as SVG: the grass that repeats, and the water and sand that lie on it."""

import math
import random

PIXELS_PER_UNIT = 160
PIECE = 128
# The painted area of a land of one map, in pieces, and its corner in world units from the middle of the map. A land
# of several maps across grows it about the middle.
COLUMNS, ROWS = 44, 31
LEFT, TOP = -18.0, 12.8

GRASS_SIZE = 768
GRASS_PIXELS_PER_UNIT = 220

GRASS, GRASS_LIGHT, GRASS_DARK = "#9cc455", "#b3d268", "#7fae47"
SAND, WET_SAND, BANK = "#f3dfa8", "#dfc488", "#b98f58"
SEA, SHALLOW, FOAM = "#2fa3c7", "#8fe6dc", "#ffffff"

OUTLINE_MARGIN = 60  # Tiles beyond the grid: the shapes close well outside the painted area.
BANK_HEIGHT = 7


def painted_area(land):
    """(left, top, columns, rows) of the painted ground."""
    return LEFT * land.repeat, TOP * land.repeat, COLUMNS * land.repeat, ROWS * land.repeat


def to_pixels(land, x, z):
    left, top, _, _ = painted_area(land)
    right, up = land.to_screen(x, z)
    return (right - left) * PIXELS_PER_UNIT, (top - up) * PIXELS_PER_UNIT


def is_in_view(land, x, z, margin):
    _, _, columns, rows = painted_area(land)
    px, py = to_pixels(land, x, z)
    margin *= PIXELS_PER_UNIT
    return -margin < px < columns * PIECE + margin and -margin < py < rows * PIECE + margin


def grass():
    dice = random.Random(7)
    shapes = []
    for _ in range(46):
        x, y, radius = dice.uniform(0, GRASS_SIZE), dice.uniform(0, GRASS_SIZE), dice.uniform(60, 150)
        tone = dice.choice(["light", "dark"])
        shapes.append(f'<ellipse cx="{x}" cy="{y}" rx="{radius}" ry="{radius * 0.7}" fill="url(#{tone})"/>')
    for _ in range(330):
        x, y, size = dice.uniform(0, GRASS_SIZE), dice.uniform(0, GRASS_SIZE), dice.uniform(0.6, 1.1)
        shapes.append(
            f'<path transform="translate({x} {y}) scale({size})" opacity="0.55" '
            f'fill="{dice.choice([GRASS_DARK, GRASS_DARK, "#c4de7e"])}" '
            'd="M-6 0 L-8 -7 L-2.5 -2 L0 -11 L2.5 -2 L8 -8 L6 0 Z"/>'
        )
    glows = "".join(
        f'<radialGradient id="{name}"><stop stop-color="{colour}" stop-opacity="0.34"/>'
        f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
        for name, colour in (("light", GRASS_LIGHT), ("dark", GRASS_DARK))
    )
    # What leaves the square on one side comes back on the other, so it repeats without a seam.
    steps = (-GRASS_SIZE, 0, GRASS_SIZE)
    copies = "".join(f'<use href="#all" x="{x}" y="{y}"/>' for x in steps for y in steps)
    body = f'<rect width="100%" height="100%" fill="{GRASS}"/>{copies}'
    return _svg(GRASS_SIZE, GRASS_SIZE, f'{glows}<g id="all">{"".join(shapes)}</g>', body)


def water_and_sand(land):
    defs = (
        f'<path id="sand" d="{_path(land, ":~", sway=0.25)}"/><path id="water" d="{_path(land, "~=")}"/>'
        '<clipPath id="wet"><use href="#water"/></clipPath>' + _waves()
    )
    land_side = [
        _stroke("sand", GRASS_LIGHT, 46, 0.45),
        _stroke("water", GRASS_DARK, 50, 0.3),
        _stroke("sand", SAND, 20, 0.5),
        f'<use href="#sand" fill="{SAND}"/>',
        _stroke("water", SAND, 30, 1),
        _stroke("water", WET_SAND, 15, 1),
        f'<use href="#water" fill="{BANK}"/>',
        _pebbles(land),
    ]
    surface = [
        f'<use href="#water" fill="{SEA}"/><use href="#water" fill="url(#waves)"/>',
        *(_stroke("water", SHALLOW, width, 0.13) for width in (210, 165, 125, 92, 64, 42, 26)),
        _stroke("water", FOAM, 20, 0.25),
        _stroke("water", FOAM, 7, 0.85),
    ]
    # The water lies a little below the land, so the far bank shows and the near one hides it.
    body = (
        f'{"".join(land_side)}<g clip-path="url(#wet)"><g transform="translate(0 {BANK_HEIGHT})">'
        f'<g clip-path="url(#wet)">{"".join(surface)}</g></g></g>'
    )
    _, _, columns, rows = painted_area(land)
    return _svg(columns * PIECE, rows * PIECE, defs, body)


def _waves():
    """Repeats every three pieces, so that nine pictures make the whole open sea."""
    dice, period, cell = random.Random(3), 3 * PIECE, 96
    crests = "".join(
        f'<path transform="translate({x + dice.uniform(4, 50):.0f} {y + dice.uniform(8, 54):.0f}) '
        f'scale({dice.uniform(0.6, 1):.2f})" d="M0 0 q10 7 20 0 q10 7 20 0" '
        f'opacity="{dice.uniform(0.15, 0.45):.2f}"/>'
        for x in range(0, period, cell)
        for y in range(0, period, 64)
        if dice.random() < 0.6
    )
    return (
        f'<pattern id="waves" width="{period}" height="{period}" patternUnits="userSpaceOnUse">'
        f'<g fill="none" stroke="{FOAM}" stroke-width="3" stroke-linecap="round">{crests}</g></pattern>'
    )


def _pebbles(land):
    dice, pebbles = random.Random(5), []
    for x in range(land.width):
        for z in range(-OUTLINE_MARGIN, land.height + OUTLINE_MARGIN):
            if land.at(x, z) == ":" and dice.random() < 0.8:
                px, py = to_pixels(land, x + dice.random(), z + dice.random())
                size = dice.uniform(1.5, 4)
                colour = dice.choice([WET_SAND, WET_SAND, "#fff4d2"])
                pebbles.append(f'<ellipse cx="{px}" cy="{py}" rx="{size}" ry="{size * 0.6}" fill="{colour}"/>')
    return "".join(pebbles)


def _path(land, characters, sway=0):
    def point(x, z):
        return "%.1f,%.1f" % to_pixels(land, x + sway * (math.sin(z * 0.7) + math.sin(z * 1.9) / 2 + 0.8), z)

    return "".join(
        "M" + " ".join(point(x, z) for x, z in loop) + "Z"
        for loop in land.outlines(characters, OUTLINE_MARGIN)
    )


def _stroke(shape, colour, width, opacity):
    return (
        f'<use href="#{shape}" fill="none" stroke="{colour}" stroke-width="{width}" '
        f'stroke-opacity="{opacity}" stroke-linejoin="round"/>'
    )


def _svg(width, height, defs, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"><defs>{defs}</defs>{body}</svg>'

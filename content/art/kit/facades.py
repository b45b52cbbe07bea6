"""What is set into a wall. Each stands on the origin, in the wall's own plane, with y pointing down."""

from .palette import (
    BRICK, GOLD, INK, LAPIS, LEAF, ORANGE, PINK, PLASTER, RED, TURQUOISE, WALNUT, WHITE, WOOD, YELLOW, dark, light,
)
from .svg import box, clipped, dot, edged, fill, glow, gradient, group, oval, star, stroke, symmetric

GLOOM = "#3a2230"


def arch(width, height):
    """The pointed four-centred arch."""
    x, spring = width / 2, width * 0.58 - height
    knee = spring - width * 0.36
    return f"M{-x},0V{spring}C{-x},{knee} {-x * 0.4},{knee} 0,{-height}C{x * 0.4},{knee} {x},{knee} {x},{spring}V0Z"


def _recess(width, height, content):
    reveal = group(stroke(arch(width, height), GLOOM, 7, 0.4), at=(2.5, 2.5))
    return clipped(arch(width, height), content + reveal)


def opening(width=56, height=92, frame=PLASTER, inside=""):
    depth = gradient(box(-width, -height, 2 * width, height), [(0, GLOOM), (1, dark(WALNUT, 0.2))])
    return edged(arch(width + 12, height + 8), frame) + _recess(width, height, depth + inside)


def door(color=WOOD, width=46, height=86, frame=PLASTER):
    panels = symmetric(stroke(box(4, -height * 0.62, width / 2 - 9, height * 0.54), dark(color, 0.25), 1.6))
    studs = symmetric(dot(5, -height * 0.42, 2.6, GOLD))
    leaves = fill(arch(width, height), color) + panels + stroke(f"M0,0V{-height}", dark(color, 0.5), 2) + studs
    return opening(width, height, frame, leaves)


def window(color=TURQUOISE, sill=42, width=28, height=46, flowers=False):
    bars = "".join(f"M{x - 30},0l60,-60M{x + 30},0l-60,-60" for x in range(-36, 37, 12))
    content = opening(width, height, PLASTER, fill(arch(width, height), dark(LAPIS, 0.45)) + stroke(bars, color, 2.6))
    content += edged(box(-width / 2 - 9, 0, width + 18, 5), PLASTER)
    if flowers:
        content += "".join(dot(x, -1, 6, LEAF) + dot(x, -4, 3.4, (RED, PINK)[x % 2]) for x in (-14, -5, 4, 13))
        content += edged(box(-19, 2, 38, 9), WOOD)
    return group(content, at=(0, -sill))


def stained_window(sill=30, width=48, height=68):
    colors = (RED, GOLD, LAPIS, LEAF, TURQUOISE)
    panes = "".join(
        fill(star(column * 12, -7 - row * 13, 7, 4.5, 4), light(colors[(abs(column) + row * 2) % 5], 0.15))
        for column in range(-3, 4)
        for row in range(7)
    )
    return group(opening(width, height, WOOD, panes), at=(0, -sill))


def niche(color, width=40, height=80, sill=18):
    return group(_recess(width, height, fill(arch(width, height), color)), at=(0, -sill))


def oven(width=52, height=58, sill=14):
    fire = glow(0, 0, width * 0.9, RED) + glow(0, 0, width * 0.62, ORANGE) + glow(0, 0, width * 0.36, YELLOW)
    return group(opening(width, height, BRICK, fire), at=(0, -sill))


def tile_band(x, y, width, height=16, color=TURQUOISE):
    count = max(1, round(width / height))
    middles = [x + width * (index + 0.5) / count for index in range(count)]
    stars = "".join(star(middle, y + height / 2, height * 0.38, height * 0.17, 4) for middle in middles)
    borders = stroke(f"M{x},{y}h{width}M{x},{y + height}h{width}", LAPIS if color != LAPIS else GOLD, 2.4)
    return fill(box(x, y, width, height), color) + fill(stars, WHITE) + borders


def iwan(width, height, tile=TURQUOISE, entrance=None):
    """A tall tiled portal with a honeycombed vault."""
    x, inner, rise = width / 2, width * 0.64, height * 0.76
    frame = edged(box(-x, -height, width, height), LAPIS) + fill(
        box(-x + 9, -height + 22, width - 18, height - 22), tile
    )
    beads = stroke(f"M{-x + 4.5},-4V{-height + 24}M{x - 4.5},-4V{-height + 24}", WHITE, 3.4, stroke_dasharray="0 8")
    spandrels = symmetric(fill(star(x - 22, -height + 36, 9, 4.5), GOLD) + dot(x - 22, -height + 36, 2.6, WHITE))
    cells = "".join(
        group(edged(arch(13, 15), (light(tile, 0.45), GOLD, tile)[row % 3], 0.8), at=(cell_x, -rise + 18 + row * 12))
        for row in range(3)
        for cell_x in range(-56 + row % 2 * 7, 57, 14)
    )
    vault = fill(arch(inner, rise), dark(LAPIS, 0.3)) + cells + (entrance or door(WOOD, inner * 0.6, rise * 0.58, GOLD))
    band = tile_band(-x + 2, -height + 3, width - 4, 16, LAPIS)
    return frame + beads + spandrels + band + opening(inner, rise, PLASTER, vault)


def shelves(*wares, width=70, height=92):
    """A shop front with two rows of icons."""
    rows = "".join(
        "".join(
            group(wares[(index + row) % len(wares)], at=(x, y - 11), scale=0.25) for index, x in enumerate((-21, 0, 21))
        )
        + fill(box(-width, y, 2 * width, 4), WOOD)
        for row, y in enumerate((-44, -14))
    )
    return opening(width, height, inside=rows)


def hanging(cloth, top=104, scale=0.8):
    return group(cloth, stroke("M-38,-42H38", WALNUT, 5), at=(0, 42 * scale - top), scale=scale)


def clock_face(height, radius=20):
    face = edged(oval(0, 0, radius), GOLD) + dot(0, 0, radius * 0.78, WHITE)
    return group(face, stroke(f"M0,{-radius * 0.58}V0l{radius * 0.4},{radius * 0.2}", INK, 2.4), at=(0, -height))

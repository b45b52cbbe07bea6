"""Rugs and cloth."""

from .palette import GOLD, WHITE, dark, light
from .svg import box, dot, edged, fill, polygon, solid, star, stroke


def _fringe():
    return stroke("".join(f"M{x},-46V46" for x in range(-28, 29, 4)), WHITE, 1.8)


def rug(field, border, centre=None):
    """64 by 92 units around the origin."""
    frame = edged(box(-32, -41, 64, 82), border) + stroke(box(-27.5, -36.5, 55, 73), GOLD, 2.4, stroke_dasharray="0 6")
    ground = fill(box(-23, -32, 46, 64), field) + stroke(box(-23, -32, 46, 64), WHITE, 1.4)
    corners = "".join(fill(star(x, y, 5.5, 3), GOLD) for x in (-15, 15) for y in (-24, 24))
    medallion = fill("M0,-27L18,0L0,27L-18,0Z", border) + fill(star(0, 0, 13, 8), WHITE) + dot(0, 0, 5, field)
    return _fringe() + frame + ground + (centre or corners + medallion)


def striped_rug(*colors):
    width = 64 / len(colors)
    stripes = "".join(fill(box(-32 + index * width, -41, width, 82), color) for index, color in enumerate(colors))
    lozenges = "".join(
        fill(polygon([(x, y - 6), (x + 4, y), (x, y + 6), (x - 4, y)]), WHITE)
        for x in (-32 + width * (index + 0.5) for index in range(0, len(colors), 2))
        for y in range(-32, 33, 16)
    )
    return _fringe() + stripes + lozenges


def roll(color):
    sheet = solid("M-34,12L22,-4L44,22L-12,42Z", light(color, 0.12))
    tube = solid("M-36,-10L20,-34Q40,-32 36,-6L-22,20Z", color)
    end = edged("M-44,6a15,16 0 1 0 30,0a15,16 0 1 0-30,0Z", light(color, 0.3))
    return sheet + tube + end + stroke("M-29,6q5,-2 3,5q-10,4-10,-6q4,-13 15,-4", dark(color), 2)


def coat(color, trim):
    body = solid("M-12,-38L-44,-28L-46,6L-32,8L-29,-10L-32,42H32L29,-10L32,8L46,6L44,-28L12,-38Z", color)
    lining = fill("M-12,-38H12L3,-12L7,42H-7L-3,-12Z", dark(color, 0.55))
    hems = stroke("M-12,-37L-4,-12L-8,40H-30M12,-37L4,-12L8,40H30M-44,3l11,2M44,3l-11,2", trim, 3.5)
    return body + lining + hems + fill(star(-19, 18, 6, 3, 4) + star(19, 18, 6, 3, 4), trim)

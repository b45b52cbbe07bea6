"""The map's camera, and a scene that is painted from the back to the front.

Lengths in a scene are hundredths of a tile from the middle of the footprint: u runs down and right on the
screen (the world's +x), v down and left (-z), h up. The wall that faces +v is the lit `left` one, and the
wall that faces +u the shaded `right` one. A span is a `(from, to)` pair.
"""

from .palette import SHADE, dark, light
from .svg import blurred, contact_shadow, edged, element, fill, group, number, polygon, polyline, rod

# Screen pixels per hundredth of a tile. Heights are drawn a little taller than the camera would show them.
ACROSS = 0.64
DOWN = 0.4525
UP = 0.8
PIXELS_PER_UNIT = 362.04
SHADOW_PER_HEIGHT = (0.3, -0.14)


def project(u, v, h=0):
    return (u - v) * ACROSS, (u + v) * DOWN - h * UP


def shape(*corners):
    return polygon([project(*corner) for corner in corners])


def line(*points):
    return polyline([project(*point) for point in points])


def patch(us, vs, h=0):
    return shape((us[0], vs[0], h), (us[1], vs[0], h), (us[1], vs[1], h), (us[0], vs[1], h))


def inset(span, amount):
    return span[0] + amount, span[1] - amount


def around(middle, radius):
    return middle - radius, middle + radius


def _in_plane(axes, point, content):
    return element("g", content, transform=f"matrix({' '.join(map(number, (*axes, *project(*point))))})")


def on_left(point, content):
    return _in_plane((ACROSS, DOWN, 0, UP), point, content)


def on_right(point, content):
    return _in_plane((ACROSS, -DOWN, 0, UP), point, content)


def on_top(point, content):
    return _in_plane((ACROSS, DOWN, -ACROSS, DOWN), point, content)


def cuboid(us, vs, hs, color, top=None):
    (u0, u1), (v0, v1), (h0, h1) = us, vs, hs
    left = edged(shape((u0, v1, h0), (u1, v1, h0), (u1, v1, h1), (u0, v1, h1)), color, 0.7)
    right = edged(shape((u1, v1, h0), (u1, v0, h0), (u1, v0, h1), (u1, v1, h1)), dark(color, 0.27), 0.7)
    return left + right + edged(patch(us, vs, h1), top or light(color, 0.35), 0.7)


class Scene:
    def __init__(self):
        self.movers = []
        self._ground = []
        self._shadows = []
        self._solids = []

    def lay(self, content):
        """Something flat, below all shadows."""
        self._ground.append(content)

    def add(self, content):
        self._solids.append(content)

    def put(self, drawing, u=0, v=0, h=0, scale=1, shadow=0):
        """Stands a drawing that faces the camera; `shadow` is the radius of its contact shadow."""
        self.add(group(contact_shadow(shadow) if shadow else "", drawing, at=project(u, v, h), scale=scale))

    def cuboid(self, us, vs, hs, color, top=None):
        if hs[0] == 0:
            self.cast_shadow(us, vs, hs[1])
        self.add(cuboid(us, vs, hs, color, top))

    def beam(self, start, end, color, width=4):
        self.add(rod(line(start, end), color, width))

    def cast_shadow(self, us, vs, height):
        du, dv = (min(height, 150) * share for share in SHADOW_PER_HEIGHT)
        (u0, u1), (v0, v1) = inset(us, -5), inset(vs, -5)
        outline = shape((u0, v0), (u0 + du, v0 + dv), (u1 + du, v0 + dv), (u1 + du, v1 + dv), (u1, v1), (u0, v1))
        self._shadows.append(fill(outline, SHADE))

    def drawing(self):
        shadows = group(blurred("".join(self._shadows), 3), opacity=0.27) if self._shadows else ""
        return "".join(self._ground) + shadows + "".join(self._solids)

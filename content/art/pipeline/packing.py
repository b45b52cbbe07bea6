"""Finds room for rectangles on a page of a given width."""

import math
from typing import NamedTuple


class Area(NamedTuple):
    left: int
    top: int
    right: int
    bottom: float

    def holds(self, other):
        return (
            self.left <= other.left
            and self.top <= other.top
            and self.right >= other.right
            and self.bottom >= other.bottom
        )

    def overlaps(self, other):
        return (
            self.left < other.right and other.left < self.right and self.top < other.bottom and other.top < self.bottom
        )

    def around(self, taken):
        """The largest areas that are left on each side of `taken`."""
        sides = (
            self._replace(right=taken.left),
            self._replace(left=taken.right),
            self._replace(bottom=taken.top),
            self._replace(top=taken.bottom),
        )
        return [side for side in sides if side.left < side.right and side.top < side.bottom]


class Packer:
    """Keeps every largest free area, so that small sprites fill the gaps between large ones."""

    def __init__(self, width):
        self.width = width
        self.height = 0
        self._free = [Area(0, 0, width, math.inf)]

    def place(self, width, height):
        """The top left corner of the highest place that has room."""
        y, x = min(
            (area.top, area.left)
            for area in self._free
            if area.right - area.left >= width and area.bottom - area.top >= height
        )
        taken = Area(x, y, x + width, y + height)
        kept = [area for area in self._free if not area.overlaps(taken)]
        cut = {side for area in self._free if area.overlaps(taken) for side in area.around(taken)}
        rivals = [*kept, *cut]
        self._free = kept + [side for side in cut if not any(other != side and other.holds(side) for other in rivals)]
        self.height = max(self.height, taken.bottom)
        return x, y

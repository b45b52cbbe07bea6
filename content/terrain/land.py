"""The character map of content/city/terrain.txt, and the shapes that it draws."""

import math

TILE_SIZE = 0.25

AVAILABLE, LOCKED = 0, 1
NORMAL, BRIDGE, AFTER_MOUNTAIN = 0, 1, 2

# The type and the level of the tile that each character stands for.
LEGEND = {
    ".": (AVAILABLE, NORMAL),
    "@": (AVAILABLE, NORMAL),
    "p": (AVAILABLE, BRIDGE),
    "m": (AVAILABLE, AFTER_MOUNTAIN),
    **{character: (LOCKED, NORMAL) for character in "~=:^*,BH"},
}

# Beyond the grid, this many of its outermost rows repeat back and forth, so the coast stays wavy.
REPEATED_ROWS = 16


class Land:
    def __init__(self, path, repeat=1):
        """`repeat` lays the map that many times across and as many up: a land of repeat x repeat copies."""
        rows = []
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if line.startswith("#"):
                continue
            unknown = set(line) - set(LEGEND)
            if unknown:
                raise SystemExit(f"{path}:{number}: '{min(unknown)}' is not in the legend")
            if rows and len(line) != len(rows[0]):
                raise SystemExit(f"{path}:{number}: the row is not {len(rows[0])} tiles long")
            rows.append(line)
        self.rows = [row * repeat for row in rows[::-1]] * repeat
        self.width, self.height = len(self.rows[0]), len(self.rows)
        self.repeat = repeat

    def at(self, x, z):
        """The character of a tile, also far outside the grid."""
        x, z = math.floor(x), math.floor(z)
        if z < 0:
            z = _bounce(-z)
        elif z >= self.height:
            z = self.height - 1 - _bounce(z - self.height)
        else:
            return self.rows[z][min(max(x, 0), self.width - 1)]
        character = self.rows[z][min(max(x, 0), self.width - 1)]
        return "*" if LEGEND[character][0] == AVAILABLE else character

    def ground(self, x, z):
        """Like `at`, but gives what lies under the bridge and the harbor."""
        character = self.at(x, z)
        if character == "B":
            return "=" if "=" in (self._beside(x, z, 1, 0), self._beside(x, z, -1, 0)) else ","
        if character == "H":
            return "~" if self._beside(x, z, 0, 1) == "~" else ":"
        return character

    def _beside(self, x, z, dx, dz):
        site = self.at(x, z)
        while self.at(x, z) == site:
            x, z = x + dx, z + dz
        return self.at(x, z)

    def to_world(self, x, z):
        return (x - self.width / 2) * TILE_SIZE, (z - self.height / 2) * TILE_SIZE

    def to_screen(self, x, z):
        """A point of the grid in world units right of and above the origin, as the camera sees it."""
        x, z = self.to_world(x, z)
        return (x + z) / math.sqrt(2), (z - x) / 2

    def outlines(self, characters, margin):
        """The smooth closed borders of the tiles whose ground is one of `characters`."""
        inside = {
            (x, z)
            for x in range(-margin, self.width + margin)
            for z in range(-margin, self.height + margin)
            if self.ground(x, z) in characters
        }
        return [_smooth(loop) for loop in _borders(inside)]


def _bounce(distance):
    return REPEATED_ROWS - abs(distance % (2 * REPEATED_ROWS) - REPEATED_ROWS)


def _borders(tiles):
    edges = {}
    for x, z in sorted(tiles):
        corners = [(x, z), (x + 1, z), (x + 1, z + 1), (x, z + 1)]
        neighbours = [(x, z - 1), (x + 1, z), (x, z + 1), (x - 1, z)]
        for side, neighbour in enumerate(neighbours):
            if neighbour not in tiles:
                edges.setdefault(corners[side], []).append(corners[(side + 1) % 4])
    while edges:
        loop, point = [], next(iter(edges))
        while point in edges:
            loop.append(point)
            point = edges[point].pop()
            if not edges[loop[-1]]:
                del edges[loop[-1]]
        yield loop


def _smooth(loop):
    def with_next(points):
        return zip(points, points[1:] + points[:1])

    def mix(a, b, share):
        return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share

    for _ in range(10):
        loop = [mix(a, b, 0.5) for a, b in with_next(loop)]
    for _ in range(2):
        loop = [mix(a, b, share) for a, b in with_next(loop) for share in (0.25, 0.75)]
    return loop

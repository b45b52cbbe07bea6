"""Packs the sprites of one atlas onto its pages. Sprites on one page share a draw call."""

import json
import math

from PIL import Image

MAX_PAGE_SIZE = 4096
MARGIN = 1


class Skyline:
    """Puts each rectangle as high up the page as it fits below those already placed."""

    def __init__(self, width):
        self.width = width
        self.steps = [(0, 0)]

    @property
    def height(self):
        return max(y for _, y in self.steps)

    def place(self, width, height):
        y, x = min((self._floor(index, width), x) for index, (x, _) in enumerate(self.steps) if x + width <= self.width)
        end = x + width
        resumed = [step_y for step_x, step_y in self.steps if step_x <= end][-1]
        before = [step for step in self.steps if step[0] < x]
        after = [step for step in self.steps if step[0] > end]
        self.steps = before + [(x, y + height), (end, resumed)] + after
        return x, y

    def _floor(self, first, width):
        end = self.steps[first][0] + width
        floor = 0
        for x, y in self.steps[first:]:
            if x >= end:
                break
            floor = max(floor, y)
        return floor


def write_atlas(name, rasters, folder):
    rasters = sorted(rasters, key=lambda raster: (-raster.image.height, raster.picture.name))
    pages = [f"{name}-{page}.png" for page in range(max(raster.picture.page for raster in rasters) + 1)]
    sprites = {}
    for page, file in enumerate(pages):
        sprites |= _write_page([raster for raster in rasters if raster.picture.page == page], folder / file)
    description = {"pixelsPerUnit": 100, "pages": pages, "sprites": dict(sorted(sprites.items()))}
    (folder / f"{name}.json").write_text(json.dumps(description))


def _write_page(rasters, path):
    sizes = [(raster.image.width + 2 * MARGIN, raster.image.height + 2 * MARGIN) for raster in rasters]
    skyline = Skyline(_page_width(sizes))
    corners = [skyline.place(*size) for size in sizes]
    if skyline.height > MAX_PAGE_SIZE:
        raise ValueError(f"the sprites of {path.name} do not fit on one page")

    page = Image.new("RGBA", (skyline.width, skyline.height))
    sprites = {}
    for raster, (x, y) in zip(rasters, corners):
        _paste(page, raster, x + MARGIN, y + MARGIN)
        sprites[raster.picture.name] = _describe(raster, x + MARGIN, y + MARGIN)
    page.save(path, compress_level=3)
    return sprites


def _page_width(sizes):
    square = math.sqrt(sum(width * height for width, height in sizes) * 1.1)
    return min(MAX_PAGE_SIZE, max(math.ceil(square / 64) * 64, *(width for width, _ in sizes)))


def _paste(page, raster, x, y):
    # Shifted copies repeat the edge pixels into the margin, so that slices and tiles meet without a seam.
    if not raster.picture.trim:
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1)):
            page.paste(raster.image, (x + dx, y + dy))
    page.paste(raster.image, (x, y))


def _describe(raster, x, y):
    sprite = {
        "page": raster.picture.page,
        "rect": [x, y, *raster.image.size],
        "pivot": raster.pivot,
        "pixelsPerUnit": raster.picture.pixels_per_unit,
    }
    if raster.picture.border:
        left, top, right, bottom = raster.picture.border
        sprite["border"] = [left, bottom, right, top]
    return sprite

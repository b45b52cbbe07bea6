"""Packs the sprites of one atlas onto its pages. Sprites on one page share a draw call."""

import json
import math

from PIL import Image

from .packing import Packer

MAX_PAGE_SIZE = 4096
MARGIN = 1
# A taller page is stored in bands of this many rows, which the game decodes side by side and copies to the graphics
# card one at a time.
BAND_HEIGHT = 256
# The game copies a page in bands only when each band has at least this many rows: a shorter last one joins the band
# above it.
SHORTEST_BAND = 4


def write_atlas(name, rasters, folder, whole=False):
    """With `whole`, the atlas holds one picture and its page is that picture alone, edge to edge: a client that is sent
    the page shows it in its own proportions."""
    rasters = sorted(rasters, key=lambda raster: (-raster.image.height, raster.picture.name))
    pages = []
    sprites = {}
    draw = _whole_page if whole else _draw_page
    for page in range(max(raster.picture.page for raster in rasters) + 1):
        image, placed = draw([raster for raster in rasters if raster.picture.page == page], f"{name}-{page}")
        pages.append(_save_page(image, folder, f"{name}-{page}", whole))
        sprites |= placed
    description = {"pixelsPerUnit": 100, "pages": pages, "sprites": dict(sorted(sprites.items()))}
    (folder / f"{name}.json").write_text(json.dumps(description))


def _save_page(image, folder, stem, whole):
    """The page's entry in the description: its file, or its size and its bands from the top down. The server sends a
    picture's page `whole`, as one file."""
    if whole or image.height <= BAND_HEIGHT:
        image.save(folder / f"{stem}.png", compress_level=3)
        return f"{stem}.png"
    return save_bands(image, folder, stem, compress_level=3)


def save_bands(image, folder, stem, **options):
    """Saves the page in bands of rows from the top down, each a file, and gives its entry in the description."""
    tops = list(range(0, image.height, BAND_HEIGHT))
    if len(tops) > 1 and image.height - tops[-1] < SHORTEST_BAND:
        tops.pop()
    bands = []
    for number, (top, bottom) in enumerate(zip(tops, [*tops[1:], image.height])):
        bands.append(f"{stem}.{number}.png")
        image.crop((0, top, image.width, bottom)).save(folder / bands[-1], **options)
    return {"size": [image.width, image.height], "bands": bands}


def _draw_page(rasters, stem):
    # Names for the same drawing share one rectangle.
    distinct = {raster.picture.svg: raster for raster in rasters}
    sizes = {
        svg: (raster.image.width + 2 * MARGIN, raster.image.height + 2 * MARGIN) for svg, raster in distinct.items()
    }
    packer = Packer(_page_width(sizes.values()))
    corners = {svg: [edge + MARGIN for edge in packer.place(*size)] for svg, size in sizes.items()}
    if packer.height > MAX_PAGE_SIZE:
        raise ValueError(f"the sprites of {stem} do not fit on one page")

    page = Image.new("RGBA", (packer.width, packer.height))
    for svg, raster in distinct.items():
        _paste(page, raster, *corners[svg])
    return page, {raster.picture.name: _describe(raster, *corners[raster.picture.svg]) for raster in rasters}


def _whole_page(rasters, stem):
    if len({raster.picture.svg for raster in rasters}) != 1:
        raise ValueError(f"{stem} must hold one picture")
    return rasters[0].image, {raster.picture.name: _describe(raster, 0, 0) for raster in rasters}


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

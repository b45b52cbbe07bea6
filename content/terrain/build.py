"""Builds the tile grid, the ground atlas and the scenery list from the character map."""

import io
import json
import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageChops

import ground
import scenery
from land import LEGEND, TILE_SIZE, Land

PAGE_WIDTH = 2048
GAP = 1  # Repeated edge pixels on each side, so that neighbours meet without a seam.


def tiles_data(land):
    tiles = ";".join("%d,%d" % LEGEND[character] for row in land.rows for character in row)
    return (
        f'<TilesData width="{land.width}" height="{land.height}" tileSize="{TILE_SIZE}" x="0" z="0">\n'
        f"  <tiles>{tiles}</tiles>\n</TilesData>\n"
    )


def scenery_data(land):
    piece = ground.PIECE / ground.PIXELS_PER_UNIT
    lines = [
        f'<Scenery left="{ground.LEFT}" top="{ground.TOP}" width="{ground.COLUMNS * piece:g}" '
        f'height="{ground.ROWS * piece:g}" gridSize="{ground.PIECE}" pieceSize="{piece}">'
    ]
    for sprite, x, z, scale, flat in scenery.scatter(land):
        x, z = land.to_world(x, z)
        lines.append(f'  <prop sprite="{sprite}" x="{x:.2f}" z="{z:.2f}" scale="{scale:.2f}" flat="{str(flat).lower()}"/>')
    return "\n".join([*lines, "</Scenery>\n"])


def rasterise(svg):
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def cut_into_pieces(picture):
    """Gives each distinct piece, with its gap, and the names that it goes by. Bare grass needs none."""
    pieces, repeating = [], {}
    for column in range(ground.COLUMNS):
        for row in range(ground.ROWS):
            left, top = column * ground.PIECE, row * ground.PIECE
            piece = picture.crop((left, top, left + ground.PIECE, top + ground.PIECE))
            if piece.getchannel("A").getbbox() is None:
                continue
            alike = repeating.setdefault((column % 3, row % 3), [])
            names = next((names for other, names in alike if looks_the_same(piece, other)), None)
            if names is None:
                names = []
                alike.append((piece, names))
                pieces.append((with_gap(piece), names))
            names.append(f"ground-{column}-{row}")
    return pieces


def looks_the_same(a, b):
    return all(high <= 2 for _, high in ImageChops.difference(a, b).getextrema())


def with_gap(picture):
    padded = picture.resize((picture.width + 2 * GAP, picture.height + 2 * GAP), Image.NEAREST)
    for offset in ((0, GAP), (2 * GAP, GAP), (GAP, 0), (GAP, 2 * GAP), (GAP, GAP)):
        padded.paste(picture, offset)
    return padded


def pack(grass, pieces):
    """The grass takes the page's first corner, and the pieces fill the cells around it."""
    cell = ground.PIECE + 2 * GAP
    cells = (
        (x, y)
        for y in range(0, 4096, cell)
        for x in range(0, PAGE_WIDTH - cell + 1, cell)
        if x >= grass.width or y >= grass.height
    )
    placed = [(grass, ["grass"], (0, 0))] + [(piece, names, next(cells)) for piece, names in pieces]
    page = Image.new("RGBA", (PAGE_WIDTH, max(y + picture.height for picture, _, (_, y) in placed)))
    sprites = {}
    for picture, names, (x, y) in placed:
        page.paste(picture, (x, y))
        for name in names:
            sprites[name] = {"page": 0, "rect": [x + GAP, y + GAP, picture.width - 2 * GAP, picture.height - 2 * GAP]}
    sprites["grass"]["pixelsPerUnit"] = ground.GRASS_PIXELS_PER_UNIT
    return page, {"pixelsPerUnit": 100, "pages": ["map-0.png"], "sprites": sprites}


def main(source, assets):
    land = Land(source)
    for folder in ("texts", "atlases"):
        (assets / folder).mkdir(parents=True, exist_ok=True)
    (assets / "texts/tiles-data.xml").write_text(tiles_data(land))
    (assets / "texts/scenery-data.xml").write_text(scenery_data(land))
    pieces = cut_into_pieces(rasterise(ground.water_and_sand(land)))
    page, atlas = pack(with_gap(rasterise(ground.grass())), pieces)
    page.save(assets / "atlases/map-0.png")
    (assets / "atlases/map.json").write_text(json.dumps(atlas))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit("usage: build.py TERRAIN_TXT ASSETS_DIR")
    main(Path(sys.argv[1]), Path(sys.argv[2]))

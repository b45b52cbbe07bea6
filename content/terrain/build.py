"""Builds the ground atlas and the scenery list from the character map; grid.py writes its tile grid."""

import io
import itertools
import json
import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageChops

import ground
import scenery
from land import Land

# The pages are stored in bands as the art's are, which the game copies to the graphics card one at a time.
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "art"))
from pipeline.atlas import save_bands  # noqa: E402

PAGE_WIDTH, PAGE_HEIGHT = 2048, 4096
GAP = 1  # Repeated edge pixels on each side, so that neighbours meet without a seam.
# The ground is soft, fills of sea, sand and grass with no edge sharper than its bank: it is painted at the ground's
# pixels per unit and stored at this share of them, which the player cannot tell from the whole at any zoom.
STORED = 0.75
STORED_PIECE = round(ground.PIECE * STORED)


def scenery_data(land):
    piece = ground.PIECE / ground.PIXELS_PER_UNIT
    left, top, columns, rows = ground.painted_area(land)
    lines = [
        f'<Scenery left="{left}" top="{top}" width="{columns * piece:g}" '
        f'height="{rows * piece:g}" gridSize="{ground.PIECE}" pieceSize="{piece}">'
    ]
    for sprite, x, z, scale, flat in scenery.scatter(land):
        x, z = land.to_world(x, z)
        lines.append(f'  <prop sprite="{sprite}" x="{x:.2f}" z="{z:.2f}" scale="{scale:.2f}" flat="{str(flat).lower()}"/>')
    return "\n".join([*lines, "</Scenery>\n"])


def rasterise(svg):
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def stored(picture, columns, rows):
    """The picture at the stored share of its pixels, made smaller whole, so that the pieces cut from it still meet."""
    return picture.resize((columns * STORED_PIECE, rows * STORED_PIECE), Image.LANCZOS)


def stored_grass(grass):
    """The grass repeats, so it is made smaller among copies of itself, which keeps its edges meeting."""
    side = round(grass.width * STORED)
    tiled = Image.new("RGBA", (3 * grass.width, 3 * grass.height))
    for x, y in itertools.product(range(3), range(3)):
        tiled.paste(grass, (x * grass.width, y * grass.height))
    return tiled.resize((3 * side, 3 * side), Image.LANCZOS).crop((side, side, 2 * side, 2 * side))


def cut_into_pieces(picture):
    """Gives each distinct piece, stored smaller and with its gap, and the names that it goes by. Bare grass needs
    none."""
    pieces, repeating = [], {}
    small = stored(picture, picture.width // ground.PIECE, picture.height // ground.PIECE)
    for column in range(picture.width // ground.PIECE):
        for row in range(picture.height // ground.PIECE):
            left, top = column * ground.PIECE, row * ground.PIECE
            piece = picture.crop((left, top, left + ground.PIECE, top + ground.PIECE))
            if piece.getchannel("A").getbbox() is None:
                continue
            alike = repeating.setdefault((column % 3, row % 3), [])
            names = next((names for other, names in alike if looks_the_same(piece, other)), None)
            if names is None:
                names = []
                alike.append((piece, names))
                left, top = column * STORED_PIECE, row * STORED_PIECE
                pieces.append((with_gap(small.crop((left, top, left + STORED_PIECE, top + STORED_PIECE))), names))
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
    """The grass takes the first page's first corner, and the pieces fill the cells around it, a page after another."""
    cell = STORED_PIECE + 2 * GAP
    cells = (
        (page, x, y)
        for page in itertools.count()
        for y in range(0, PAGE_HEIGHT - cell + 1, cell)
        for x in range(0, PAGE_WIDTH - cell + 1, cell)
        if page > 0 or x >= grass.width or y >= grass.height
    )
    placed = [(grass, ["grass"], (0, 0, 0))] + [(piece, names, next(cells)) for piece, names in pieces]
    # Each page as small as what lies on it: empty pixels cost as much as drawn ones.
    pages = [
        Image.new("RGBA", _page_size([(picture, x, y) for picture, _, (on, x, y) in placed if on == number]))
        for number in range(placed[-1][2][0] + 1)
    ]
    sprites = {}
    for picture, names, (number, x, y) in placed:
        pages[number].paste(picture, (x, y))
        for name in names:
            rect = [x + GAP, y + GAP, picture.width - 2 * GAP, picture.height - 2 * GAP]
            sprites[name] = {"page": number, "rect": rect, "pixelsPerUnit": 100 * STORED_PIECE / ground.PIECE}
    sprites["grass"]["pixelsPerUnit"] = ground.GRASS_PIXELS_PER_UNIT * (grass.width - 2 * GAP) / ground.GRASS_SIZE
    return pages, {"pixelsPerUnit": 100, "sprites": sprites}


def _page_size(placed):
    return max(x + picture.width for picture, x, _ in placed), max(y + picture.height for picture, _, y in placed)


def main(source, assets, repeat=1):
    land = Land(source, repeat)
    for folder in ("texts", "atlases"):
        (assets / folder).mkdir(parents=True, exist_ok=True)
    (assets / "texts/scenery-data.xml").write_text(scenery_data(land))
    pieces = cut_into_pieces(rasterise(ground.water_and_sand(land)))
    pages, atlas = pack(with_gap(stored_grass(rasterise(ground.grass()))), pieces)
    for stale in (assets / "atlases").glob("map-*.png"):
        stale.unlink()
    atlas["pages"] = [save_bands(page, assets / "atlases", f"map-{number}") for number, page in enumerate(pages)]
    (assets / "atlases/map.json").write_text(json.dumps(atlas))


if __name__ == "__main__":
    arguments = sys.argv[1:]
    repeat = 1
    if arguments[:1] == ["--repeat"] and len(arguments) > 1 and arguments[1].isdigit():
        repeat, arguments = int(arguments[1]), arguments[2:]
    if len(arguments) != 2 or repeat < 1:
        raise SystemExit("usage: build.py [--repeat N] TERRAIN_TXT ASSETS_DIR\n"
                         "  --repeat N  a land of N x N copies of the map, for the benchmarks")
    main(Path(arguments[0]), Path(arguments[1]), repeat)

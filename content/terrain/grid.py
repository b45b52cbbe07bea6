"""Writes the tile grid that the game is built with: the one that the tile editor saved, when it is given, or else the
one that the character map draws."""

import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from land import LEGEND, TILE_SIZE, Land

# As the game reads a tile: its type and its level, digits only.
TILE = re.compile(r"[0-9]+,[0-9]+")


def drawn(land):
    tiles = ";".join("%d,%d" % LEGEND[character] for row in land.rows for character in row)
    return (
        f'<TilesData width="{land.width}" height="{land.height}" tileSize="{TILE_SIZE}" x="0" z="0">\n'
        f"  <tiles>{tiles}</tiles>\n</TilesData>\n"
    )


def saved(path, land):
    """The saved grid as it stands, once it is known to be a whole grid of this land."""

    def refuse(reason):
        raise SystemExit(f"{path}: {reason}. Delete it to build the grid that the land draws.")

    try:
        root = ElementTree.fromstring(path.read_bytes())
    except (OSError, ElementTree.ParseError) as error:
        refuse(f"the saved tile grid can't be read ({error})")
    if root.tag != "TilesData":
        refuse("this is no saved tile grid")
    try:
        shape = int(root.get("width", "")), int(root.get("height", "")), float(root.get("tileSize", ""))
    except ValueError:
        refuse("the saved tile grid does not say its width, height and tile size")
    if shape != (land.width, land.height, TILE_SIZE):
        refuse(
            "the tile grid was saved for a land of %d x %d tiles of %g, and the land is %d x %d tiles of %g"
            % (*shape, land.width, land.height, TILE_SIZE)
        )
    tiles = [tile for tile in re.split(r"[;\s]+", root.findtext("tiles") or "") if tile]
    if len(tiles) != land.width * land.height:
        refuse(f"the saved tile grid holds {len(tiles)} tiles, not {land.width * land.height}")
    wrong = next((tile for tile in tiles if not TILE.fullmatch(tile)), None)
    if wrong is not None:
        refuse(f'"{wrong}" is no tile')
    return path.read_text()


def main(arguments):
    usage = (
        "usage: grid.py [--repeat N] [--saved FILE] TERRAIN_TXT TILES_XML\n"
        "  --repeat N    a land of N x N copies of the map, for the benchmarks\n"
        "  --saved FILE  the tile editor's grid, written in place of the one that the land draws"
    )
    repeat, saved_path = 1, None
    while arguments[:1] in (["--repeat"], ["--saved"]) and len(arguments) > 1:
        if arguments[0] == "--repeat":
            if not arguments[1].isdigit() or int(arguments[1]) < 1:
                raise SystemExit(usage)
            repeat = int(arguments[1])
        else:
            saved_path = Path(arguments[1])
        arguments = arguments[2:]
    if len(arguments) != 2:
        raise SystemExit(usage)
    land = Land(Path(arguments[0]), repeat)
    output = Path(arguments[1])
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text(saved(saved_path, land) if saved_path else drawn(land))


if __name__ == "__main__":
    main(sys.argv[1:])

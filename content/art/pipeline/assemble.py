"""Writes the `atlases` and `skeletons` folders."""

import json
import os
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .atlas import write_atlas
from .cache import digest, digest_of_files, install
from .raster import rasterise
from .rig import Rig


DOWNLOAD = "download-"


def assemble(artworks, drawn, cache, folder):
    """`artworks` are the kit's pictures and rigs; a hand-`drawn` picture replaces the kit's of its name."""
    atlases = defaultdict(dict)
    for artwork in artworks:
        if isinstance(artwork, Rig):
            _write_rig(artwork, folder)
        for picture in artwork.pictures if isinstance(artwork, Rig) else [artwork]:
            if atlases[picture.atlas].setdefault(picture.name, picture) != picture:
                raise ValueError(f"two different pictures are named {picture.atlas}/{picture.name}")
    for picture in drawn:
        atlases[picture.atlas][picture.name] = picture
    for name, pictures in atlases.items():
        # A picture that the server offers for download is no atlas of the game's: its one page is the picture.
        download = name.startswith(DOWNLOAD)
        target = folder / ("downloads" if download else "atlases")
        install(_cached_atlas(name, list(pictures.values()), cache, download), target)


def _write_rig(rig, folder):
    path = folder / "skeletons" / rig.kind / f"{rig.name}_SkeletonData.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(rig.describe(), separators=(",", ":")))


def _cached_atlas(name, pictures, cache, whole):
    def fill(draft):
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            write_atlas(name, list(pool.map(lambda picture: rasterise(picture, cache), pictures)), draft, whole)

    key = digest(digest_of_files(Path(__file__).parent.glob("*.py")), *pictures)
    return cache.folder("atlases", key, fill)

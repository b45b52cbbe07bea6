#!/usr/bin/python3
"""Draws every picture and rig into an assets folder."""

import argparse
import sys
from pathlib import Path

from pipeline.cache import Cache, digest_of_files, install

HERE = Path(__file__).resolve().parent


def sources():
    return [
        *HERE.rglob("*.py"),
        *HERE.glob("*/*.svg"),
        *(HERE.parent / "city").glob("kinds.tsv"),
        *(HERE.parent / "rules").glob("*.table"),
    ]


def draw_everything(cache, folder):
    # Imported late: a build that finds its result in the cache need not load the kit.
    import catalog
    from pipeline.assemble import assemble
    from pipeline.picture import read_svg_file

    assemble(catalog.artworks(), map(read_svg_file, sorted(HERE.glob("*/*.svg"))), cache, folder)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the folder that receives atlases/ and skeletons/")
    parser.add_argument("cache", type=Path, help="where results are kept unless MARNAVO_ART_CACHE is set")
    arguments = parser.parse_args()

    cache = Cache(arguments.cache)
    try:
        built = cache.folder("art", digest_of_files(sources()), lambda folder: draw_everything(cache, folder))
    except ValueError as error:
        sys.exit(f"error: {error}")
    install(built, arguments.assets)


if __name__ == "__main__":
    main()

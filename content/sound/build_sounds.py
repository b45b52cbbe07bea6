#!/usr/bin/python3
"""Synthesises every sound into an assets folder."""

import argparse
import array
import subprocess
import sys
from pathlib import Path

import effects
import music
from synth import RATE, levelled

HERE = Path(__file__).resolve().parent
sys.path.append(str(HERE.parent / "art"))

from pipeline.cache import Cache, digest_of_files, install

EFFECT_DECIBELS = -19
THEME_DECIBELS = -22
AMBIENT_DECIBELS = -31


def encode(sound, decibels, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    samples = array.array("f", levelled(sound, decibels)).tobytes()
    subprocess.run(
        ["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "1", "-", "-C", "4", path], input=samples, check=True
    )


def synthesise_everything(folder):
    kinds = {"others": effects.others(), "mapElements": effects.map_elements(), "characters": effects.characters()}
    for kind, sounds in kinds.items():
        for name, sound in sounds.items():
            encode(sound, EFFECT_DECIBELS, folder / kind / f"{name}.ogg")
    encode(music.theme(), THEME_DECIBELS, folder / "music" / "theme.ogg")
    encode(music.ambient(), AMBIENT_DECIBELS, folder / "music" / "ambient.ogg")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the folder that receives sounds/")
    parser.add_argument("cache", type=Path, help="where results are kept unless MARNAVO_ART_CACHE is set")
    arguments = parser.parse_args()

    built = Cache(arguments.cache).folder("sounds", digest_of_files(HERE.glob("*.py")), synthesise_everything)
    install(built, arguments.assets / "sounds")


if __name__ == "__main__":
    main()

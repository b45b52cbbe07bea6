#!/usr/bin/python3
"""Renders every built sprite and rig onto a few labelled sheets, to be looked at."""

import argparse
import math
import re
from pathlib import Path

from PIL import Image, ImageDraw

from kit.palette import GRASS, INK, PLASTER
from pipeline.preview import Assets

SHEET_WIDTH = 2000
SHEET_HEIGHT = 1500
LABEL_HEIGHT = 16
RIG_SCALE = 0.75
# The animations that show a rig at its liveliest; the first that it has is posed.
POSES = ("working", "busy", "ready-wheat", "ready-apple", "walk-left", "moving", "fire-effect", "animation", "idle")


def icon_cells(assets):
    for name in assets.atlas("gui")[0]:
        if not name.startswith(("skin-", "9slice-", "splash")):
            yield name, assets.sprite("gui", name)[0]


def scenery_cells(assets):
    for name in assets.atlas("city")[0]:
        if re.fullmatch(r"[a-z]+\d", name):
            yield name, assets.sprite("city", name)[0]


def rig_cells(assets, kind):
    for path in sorted((assets.folder / "skeletons" / kind).glob("*_SkeletonData.json")):
        name = path.name.removesuffix("_SkeletonData.json")
        skeleton = assets.skeleton(kind, name)
        for skin, animation in _views(skeleton):
            image = Image.new("RGBA", (1000, 1000))
            assets.draw(image, skeleton, (500, 640), RIG_SCALE, skin, animation, moment=0.3)
            if image.getbbox():
                yield f"{name} {skin if skin != 'default' else animation or ''}", image.crop(image.getbbox())


def _views(skeleton):
    animations = skeleton["animations"]
    pose = next((name for name in POSES if name in animations), None)
    skins = [
        name
        for name in skeleton["skins"]
        if name != "default" and not name.endswith(("1x1", "3x3", "4x4", "5x5", "3x5"))
    ]
    crops = [name for name in animations if name.startswith("ready-") and "working" not in animations]
    variants = crops + [name for name in animations if name.endswith(("3x3", "-3"))]
    return [("default", name) for name in variants] or [(skin, pose) for skin in skins or ["default"]]


def write_sheets(cells, background, stem):
    rows = _rows(sorted(cells, key=lambda cell: math.ceil(cell[1].height / 80)))
    pages = [[]]
    for row in rows:
        if pages[-1] and sum(map(_row_height, pages[-1] + [row])) > SHEET_HEIGHT:
            pages.append([])
        pages[-1].append(row)
    for number, page in enumerate(pages, 1):
        _sheet(page, background).save(f"{stem}-{number}.png", compress_level=1)


def _cell_width(cell):
    return max(cell[1].width, 104) + 8


def _row_height(row):
    return max((image.height for _, image in row), default=0) + LABEL_HEIGHT


def _rows(cells):
    rows = [[]]
    for cell in cells:
        if sum(map(_cell_width, rows[-1] + [cell])) > SHEET_WIDTH:
            rows.append([])
        rows[-1].append(cell)
    return rows


def _sheet(rows, background):
    sheet = Image.new("RGBA", (SHEET_WIDTH, sum(map(_row_height, rows))), background)
    bottom = 0
    for row in rows:
        x, bottom = 4, bottom + _row_height(row)
        for label, image in row:
            sheet.alpha_composite(image, (x, bottom - LABEL_HEIGHT - image.height))
            ImageDraw.Draw(sheet).text((x, bottom - LABEL_HEIGHT), label[: _cell_width((label, image)) // 6], fill=INK)
            x += _cell_width((label, image))
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path)
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()

    assets = Assets(arguments.assets)
    arguments.output.mkdir(parents=True, exist_ok=True)
    write_sheets(icon_cells(assets), PLASTER, arguments.output / "icons")
    city = [*rig_cells(assets, "world"), *rig_cells(assets, "map"), *scenery_cells(assets)]
    write_sheets(city, GRASS, arguments.output / "city")
    write_sheets(rig_cells(assets, "overlay"), PLASTER, arguments.output / "portraits")


if __name__ == "__main__":
    main()

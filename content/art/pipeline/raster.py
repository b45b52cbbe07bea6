"""SVG to pixels."""

import io
import json
import subprocess
from dataclasses import dataclass

from PIL import Image

from .cache import digest
from .picture import Picture


@dataclass
class Raster:
    picture: Picture
    image: Image.Image
    pivot: tuple


def rasterise(picture, cache):
    key = digest(picture.svg, picture.pivot, picture.trim)
    folder = cache.folder("pictures", key, lambda draft: _render(picture, draft))
    with Image.open(folder / "image.png") as image:
        return Raster(picture, image.convert("RGBA"), tuple(json.loads((folder / "pivot.json").read_text())))


def _render(picture, folder):
    result = subprocess.run(["rsvg-convert"], input=picture.svg.encode(), capture_output=True, check=False)
    if result.returncode != 0:
        raise ValueError(f"{picture.atlas}/{picture.name}: {result.stderr.decode().strip()}")
    image = Image.open(io.BytesIO(result.stdout)).convert("RGBA")
    pivot = picture.pivot
    if picture.trim:
        image, pivot = _trim(image, picture)
    image.save(folder / "image.png", compress_level=1)
    (folder / "pivot.json").write_text(json.dumps(pivot))


def _trim(image, picture):
    box = image.getchannel("A").point(lambda alpha: alpha > 2).getbbox()
    if box is None:
        raise ValueError(f"{picture.atlas}/{picture.name} is empty")
    left, top, right, bottom = box
    x = picture.pivot[0] * image.width - left
    y = picture.pivot[1] * image.height - (image.height - bottom)
    return image.crop(box), (round(x / (right - left), 4), round(y / (bottom - top), 4))

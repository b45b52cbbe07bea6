"""Reads a built assets folder back and poses its skeletons, for the contact sheets."""

import functools
import json
import math

from PIL import Image, ImageChops, ImageColor


class Assets:
    def __init__(self, folder):
        self.folder = folder

    @functools.cache
    def atlas(self, name):
        description = json.loads((self.folder / "atlases" / f"{name}.json").read_text())
        return description["sprites"], [self._page(entry) for entry in description["pages"]]

    def _page(self, entry):
        if isinstance(entry, str):
            return Image.open(self.folder / "atlases" / entry)
        page = Image.new("RGBA", tuple(entry["size"]))
        top = 0
        for band in entry["bands"]:
            image = Image.open(self.folder / "atlases" / band)
            page.paste(image, (0, top))
            top += image.height
        return page

    def sprite(self, atlas, name):
        sprites, pages = self.atlas(atlas)
        x, y, width, height = sprites[name]["rect"]
        return pages[sprites[name]["page"]].crop((x, y, x + width, y + height)), sprites[name]

    def skeleton(self, kind, name):
        return json.loads((self.folder / "skeletons" / kind / f"{name}_SkeletonData.json").read_text())

    def draw(self, target, skeleton, origin, scale, skin="default", animation=None, moment=0):
        """`moment` is a fraction of the animation. Keys are joined by straight lines, whatever their curve."""
        motion = skeleton["animations"].get(animation, {"duration": 0, "bones": {}, "slots": {}})
        time = moment * motion["duration"]
        bones = {None: (scale, 0, origin[0], 0, -scale, origin[1])}
        for bone in skeleton["bones"]:
            local = _matrix(bone, motion["bones"].get(bone["name"], {}), time)
            bones[bone["name"]] = _multiply(bones[bone.get("parent")], local)
        for slot in skeleton["slots"]:
            keys = motion["slots"].get(slot["name"], {})
            name = _latest(keys.get("attachment", []), time, slot.get("attachment"))
            pictures = (skeleton["skins"].get(each, {}).get(slot["name"], {}).get(name) for each in (skin, "default"))
            attachment = next(filter(None, pictures), None)
            if attachment:
                self._draw_slot(target, skeleton, attachment, bones[slot["bone"]], _tint(slot, keys, time))

    def _draw_slot(self, target, skeleton, attachment, bone, tint):
        image, sprite = self.sprite(attachment.get("atlas", skeleton["atlas"]), attachment["sprite"])
        image = ImageChops.multiply(image, Image.new("RGBA", image.size, tint))
        size = skeleton["pixelsPerUnit"] / sprite["pixelsPerUnit"]
        x, y = sprite["pivot"]
        pixels = (size, 0, -x * image.width * size, 0, -size, (1 - y) * image.height * size)
        a, b, c, d, e, f = _multiply(_multiply(bone, _matrix(attachment, {}, 0)), pixels)
        area = a * e - b * d
        if abs(area) > 1e-6:
            inverse = (e / area, -b / area, (b * f - c * e) / area, -d / area, a / area, (c * d - a * f) / area)
            target.alpha_composite(image.transform(target.size, Image.AFFINE, inverse, Image.BILINEAR))


def _latest(keys, time, default):
    return next((key[1] for key in reversed(keys) if key[0] <= time), default)


def _sample(keys, time, default):
    if not keys:
        return default
    before = next((key for key in reversed(keys) if key[0] <= time), keys[0])
    after = next((key for key in keys if key[0] > time), before)
    share = (time - before[0]) / (after[0] - before[0]) if after[0] > before[0] else 0
    return [before[i] + (after[i] - before[i]) * share for i in range(1, len(default) + 1)]


def _tint(slot, keys, time):
    colors = [[at, *ImageColor.getcolor("#" + color, "RGBA")] for at, color in keys.get("color", [])]
    return tuple(map(round, _sample(colors, time, ImageColor.getcolor("#" + slot.get("color", "ffffff"), "RGBA"))))


def _matrix(rest, keys, time):
    dx, dy = _sample(keys.get("move"), time, (0, 0))
    sx, sy = _sample(keys.get("scale"), time, (1, 1))
    angle = math.radians(rest.get("rotation", 0) + _sample(keys.get("rotate"), time, (0,))[0])
    sx, sy = sx * rest.get("scaleX", 1), sy * rest.get("scaleY", 1)
    cos, sin = math.cos(angle), math.sin(angle)
    return (cos * sx, -sin * sy, rest.get("x", 0) + dx, sin * sx, cos * sy, rest.get("y", 0) + dy)


def _multiply(outer, inner):
    a, b, c, d, e, f = outer
    g, h, i, j, k, m = inner
    return (a * g + b * j, a * h + b * k, a * i + b * m + c, d * g + e * j, d * h + e * k, d * i + e * m + f)

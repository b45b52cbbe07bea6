"""A skeleton under construction. Positions are given as in SVG, with y pointing down."""

from collections import defaultdict


class Rig:
    def __init__(self, name, kind, pixels_per_unit, scale=1):
        self.name = name
        self.kind = kind
        self.pixels_per_unit = pixels_per_unit
        self.pictures = []
        self._bones = [{"name": "root", "scaleX": scale, "scaleY": scale}]
        self._slots = []
        self._skins = defaultdict(dict)
        self._animations = {}

    def bone(self, name, at=(0, 0), parent="root", **pose):
        self._bones.append({"name": name, "parent": parent, **_position(at), **pose})
        return name

    def slot(self, name, bone="root", shown=True, **options):
        """A slot above all earlier ones. When `shown`, it rests on the attachment of its own name."""
        self._slots.append({"name": name, "bone": bone, **({"attachment": name} if shown else {}), **options})
        return name

    def attach(self, slot, picture, at=(0, 0), skin="default", name=None, **pose):
        self.pictures.append(picture)
        attachment = {"sprite": picture.name, **_position(at), **pose}
        if picture.atlas != self.pictures[0].atlas:
            attachment["atlas"] = picture.atlas
        self._skins[skin].setdefault(slot, {})[name or slot] = attachment

    def part(self, name, picture, at=(0, 0), parent="root", pose=None, **options):
        """A bone with a slot of the same name that holds one picture."""
        self.slot(name, self.bone(name, at, parent, **(pose or {})), **options)
        self.attach(name, picture)
        return name

    def skin(self, name):
        self._skins.setdefault(name, {})

    def animation(self, name, duration):
        return self._animations.setdefault(name, Animation(duration))

    def describe(self):
        return {
            "atlas": self.pictures[0].atlas,
            "pixelsPerUnit": self.pixels_per_unit,
            "bones": self._bones,
            "slots": self._slots,
            "skins": self._skins,
            "animations": {name: animation.describe() for name, animation in self._animations.items()},
        }


class Animation:
    """Keys are `(fraction of the duration, values...)`, so one motion fits animations of any length."""

    def __init__(self, duration):
        self.duration = duration
        self._bones = defaultdict(dict)
        self._slots = defaultdict(dict)

    def move(self, bone, keys, curve="inOutSine"):
        self._bones[bone]["move"] = self._timed([(time, x, -y) for time, x, y in keys], curve)

    def rotate(self, bone, keys, curve="inOutSine"):
        self._bones[bone]["rotate"] = self._timed(keys, curve)

    def scale(self, bone, keys, curve="inOutSine"):
        self._bones[bone]["scale"] = self._timed(keys, curve)

    def fade(self, slot, keys):
        self._slots[slot]["color"] = self._timed([(time, f"ffffff{round(alpha * 255):02x}") for time, alpha in keys])

    def switch(self, slot, keys):
        self._slots[slot]["attachment"] = self._timed(keys)

    def show(self, slot):
        self.switch(slot, [(0, slot)])

    def describe(self):
        return {"duration": self.duration, "bones": self._bones, "slots": self._slots}

    def _timed(self, keys, curve="linear"):
        suffix = [] if curve == "linear" else [curve]
        return [[round(time * self.duration, 4), *map(_rounded, values), *suffix] for time, *values in keys]


def _rounded(value):
    return round(value, 3) if isinstance(value, float) else value


def _position(at):
    return {axis: round(value, 2) for axis, value in (("x", at[0]), ("y", -at[1])) if value}

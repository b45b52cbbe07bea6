"""Scatters the mountains, woods and small plants that stand around the land."""

import math
import random
from dataclasses import dataclass

import ground


@dataclass
class Planting:
    sprites: list
    on: str  # The characters of the map that it may stand on.
    spacing: float  # Tiles between neighbours.
    clearance: float = 0  # Tiles around its foot that must be of the same ground.
    chance: float = 1
    scale: tuple = (0.85, 1.15)
    flat: bool = False  # Low enough to lie under floors and roads.


MOUNTAINS = ["mountain1", "mountain2", "mountain3"]
WOODS = ["forest1", "forest2", "forest3", "forest4"]

PLANTINGS = [
    Planting(MOUNTAINS, "^", spacing=9, clearance=4.5, scale=(1.1, 1.7)),
    Planting(MOUNTAINS, "^", spacing=5.5, clearance=2, scale=(0.6, 0.85)),
    Planting(WOODS, "*", spacing=3.6, clearance=1.4),
    Planting(["rock1", "rock2", "forest3"], "^", spacing=3.5, chance=0.4),
    Planting(["palm1", "palm1", "rock2"], ":", spacing=4, clearance=1, chance=0.55),
    Planting(["reeds1", "reeds1", "rock1"], ",", spacing=3, clearance=0.3, chance=0.7),
    Planting(["tuft1", "tuft2", "flowers1", "flowers2"], ".pm,*", spacing=5, chance=0.6, flat=True),
]


def scatter(land):
    """Gives (sprite, tile x, tile z, scale, flat) for each prop; the same ones at every build."""
    dice, props = random.Random(11), []
    for planting in PLANTINGS:
        spots = [
            (x + dice.random(), z + dice.random())
            for x in range(-ground.OUTLINE_MARGIN, land.width)
            for z in range(-ground.OUTLINE_MARGIN, land.height + ground.OUTLINE_MARGIN)
        ]
        dice.shuffle(spots)
        taken = [(x, z) for _, x, z, _, flat in props if flat == planting.flat]
        for x, z in spots:
            if not _fits(land, planting, x, z):
                continue
            if any(math.dist((x, z), other) < planting.spacing for other in taken):
                continue
            taken.append((x, z))
            if dice.random() < planting.chance:
                props.append((dice.choice(planting.sprites), x, z, dice.uniform(*planting.scale), planting.flat))
    return props


def _fits(land, planting, x, z):
    reach = planting.clearance
    around = [(x, z), (x - reach, z), (x + reach, z), (x, z - reach), (x, z + reach)]
    return all(land.at(*point) in planting.on for point in around) and ground.is_in_view(land, x, z, 0.5)

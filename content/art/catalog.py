"""Everything that the kit draws."""

import icons
import splash
from city import (
    civic, fences, festive, fields, harbor, houses, markers, ornaments, paving, pens, wildlife, wilds, workshops,
)
from people import donkey
from people import rigs as people

BUILDINGS = (civic, houses, workshops, fields, pens, harbor)
SURROUNDINGS = (ornaments, festive, fences, paving, markers, wilds, wildlife)


def artworks():
    for family in (icons, splash, people, donkey, *BUILDINGS, *SURROUNDINGS):
        yield from family.artworks()

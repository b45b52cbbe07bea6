"""Everything that the kit draws."""

import icons
import splash
from city import civic, fences, festive, fields, harbor, houses, markers, ornaments, paving, pens, wildlife, wilds, workshops
from people import rigs as people

FAMILIES = (
    icons, splash, people,
    civic, fences, festive, fields, harbor, houses, markers, ornaments, paving, pens, wildlife, wilds, workshops,
)


def artworks():
    for family in FAMILIES:
        yield from family.artworks()

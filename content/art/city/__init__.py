"""Everything that stands on the map."""

from . import civic, fences, fields, harbor, houses, markers, paving, pens, wildlife, wilds, workshops

FAMILIES = (civic, fences, fields, harbor, houses, markers, paving, pens, wildlife, wilds, workshops)


def artworks():
    for family in FAMILIES:
        yield from family.artworks()

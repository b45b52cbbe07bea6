"""Everything that the kit draws."""

import icons

FAMILIES = [icons]


def artworks():
    for family in FAMILIES:
        yield from family.artworks()

"""Everything that the kit draws."""

import city
import icons

FAMILIES = [icons, city]


def artworks():
    for family in FAMILIES:
        yield from family.artworks()

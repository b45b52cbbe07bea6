"""Everything that the kit draws."""

FAMILIES = []


def artworks():
    for family in FAMILIES:
        yield from family.artworks()

"""The sprites of the `gui` atlas. An icon is drawn about 90 units large around the origin."""

from kit.palette import INK
from kit.svg import document, group, outlined
from pipeline.picture import ACHIEVEMENTS_PAGE, BUILD_MENU_PAGE, Picture

from . import achievements, balloons, caravans, coop, crafts, foods, harbor, interface, seasonpass, shop, supplies

ICON_PIXELS = 104
ITEMS = {**foods.ICONS, **crafts.ICONS, **supplies.ICONS}


# The icons of screens that have a page of their own, by the start of their names.
SCREEN_PAGES = {"achievement-": ACHIEVEMENTS_PAGE, "menu-": BUILD_MENU_PAGE, "subbuildingscreen4-": BUILD_MENU_PAGE}


def icon(name, drawing):
    """One world unit, or 100 canvas units, wide."""
    content = outlined(group(drawing, scale=0.97), INK, 2)
    page = next((page for start, page in SCREEN_PAGES.items() if name.startswith(start)), 0)
    return Picture(name, "gui", document(content, (-50, -50, 100, 100), ICON_PIXELS / 100), pixels_per_unit=ICON_PIXELS,
                   page=page)


def artworks():
    for table in (ITEMS, supplies.requirement_tokens(ITEMS), interface.ICONS, caravans.ICONS, harbor.ICONS, achievements.ICONS):
        yield from (icon(name, drawing) for name, drawing in table.items())
    yield from balloons.artworks()
    yield from shop.artworks()
    yield from seasonpass.artworks()
    yield from coop.artworks()

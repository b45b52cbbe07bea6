"""The shop's pictures: each pack small for the legacy grid and large ("pack-new-") for the shop screen, the bundles,
the special offer, and the tabs."""

from kit.emoji import emoji
from kit.palette import GOLD, INK, LAPIS, RED, TURQUOISE, VIOLET, light
from kit.svg import ball, document, fill, group, outlined, scatter, star
from kit.vessels import badge, pouch
from pipeline.picture import SHOP_PAGE, Picture

from .interface import COINS, GEMS, chest
from .supplies import coin, crate, gem

LARGE_PIXELS = 200
SMALL_PIXELS = 110
BUNDLE_PIXELS = 140


def glow(color):
    """Rays behind a pack, so that it catches the eye."""
    return fill(star(0, 0, 50, 30, 12), light(color, 0.55)) + ball(0, 0, 30, light(color, 0.75))


def heap(emblem, count):
    places = [(0, -14), (-22, 12, -16), (22, 14, 16), (-8, 24, 8), (14, -30, -10), (-26, -22, 12)][:count]
    return scatter(emblem, places, 0.5)


PACKS = {
    "gems-1": glow(TURQUOISE) + group(gem(), scale=0.7),
    "gems-2": glow(TURQUOISE) + group(pouch(gem(), light(LAPIS, 0.3)), scale=0.9),
    "gems-3": glow(TURQUOISE) + group(chest(LAPIS), scale=0.8) + badge(heap(gem(), 3), (4, -26), 0.7),
    "gems-4": glow(GOLD) + group(chest(VIOLET), at=(0, 10), scale=0.85) + badge(heap(gem(), 6), (0, -22), 0.85),
    "offer": glow(RED) + group(emoji("WRAPPED PRESENT"), scale=0.85) + badge(fill(star(0, 0, 20, 9, 5), GOLD), (26, -26), 1),
    "coins-1": glow(GOLD) + group(pouch(coin()), scale=0.9),
    "coins-2": glow(GOLD) + group(chest(GOLD), scale=0.8) + badge(COINS, (2, -24), 0.7),
    "tools": glow(GOLD) + group(crate(), scale=0.8) + badge(emoji("HAMMER AND WRENCH"), (20, 18), 0.6),
}

BUNDLES = {
    "bundle-season": glow(VIOLET) + group(emoji("ADMISSION TICKETS"), scale=0.9),
    "bundle-starter": glow(TURQUOISE) + group(crate(), scale=0.8) + badge(GEMS, (18, 18), 0.6),
    "bundle-builder": glow(GOLD) + group(crate(), scale=0.8) + badge(emoji("HAMMER"), (-20, 18), 0.5)
    + badge(COINS, (20, 18), 0.55),
    "offer-harvest": glow(GOLD) + group(emoji("EAR OF RICE"), scale=0.8) + badge(GEMS, (22, 20), 0.55),
    "offer-button": glow(RED) + group(emoji("WRAPPED PRESENT"), scale=0.8),
}

# The piggy bank: on the HUD's button, and large in its popup and on the store's sheet.
PIGGY = glow(RED) + group(emoji("PIG"), scale=0.85) + badge(gem(), (24, -24), 0.5)

TABS = {0: GEMS, 1: crate() + badge(coin()), 2: emoji("SPIRAL CALENDAR PAD")}


def picture(name, drawing, pixels, page=SHOP_PAGE):
    """On the shop's page of the `gui` atlas, unless the HUD shows it."""
    content = outlined(group(drawing, scale=0.97), INK, 2)
    return Picture(name, "gui", document(content, (-50, -50, 100, 100), pixels / 100), pixels_per_unit=100, page=page)


# On the HUD's buttons.
HUD_PICTURES = {"offer-button"}


def artworks():
    for name, drawing in PACKS.items():
        yield picture(f"pack-{name}", drawing, SMALL_PIXELS)
        yield picture(f"pack-new-{name}", drawing, LARGE_PIXELS)
    for name, drawing in BUNDLES.items():
        yield picture(name, drawing, BUNDLE_PIXELS, 0 if name in HUD_PICTURES else SHOP_PAGE)
    yield picture("piggy-bank", PIGGY, SMALL_PIXELS, 0)
    yield picture("piggy-bank-large", PIGGY, 180)
    for index, drawing in TABS.items():
        yield picture(f"purchasescreen-tab{index}-normal", group(drawing, opacity=0.75), 64)
        yield picture(f"purchasescreen-tab{index}-selected", drawing, 72)

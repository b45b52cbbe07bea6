"""The season pass: its tabs, the goal badges of its road, a frame for each perk, and the pictures that the server
offers for download, each an atlas of its own so that its one page is the picture."""

from kit.emoji import emoji
from kit.palette import GOLD, INK, LAPIS, LEAF, SLATE, VIOLET, dark, light
from kit.svg import ball, box, document, edged, fill, gleam, group, outlined, star
from pipeline.picture import SEASON_PASS_PAGE, Picture

from . import interface, supplies
from .shop import PIGGY
from .supplies import coin

TABS = {
    0: emoji("SCROLL"),
    1: emoji("MOTORWAY"),
    2: emoji("GLOWING STAR"),
}

PERKS = {
    "storagePerk": emoji("PACKAGE"),
    "dailyRewardPerk": emoji("SPIRAL CALENDAR PAD"),
    "caravanPerk": emoji("DROMEDARY CAMEL"),
}


def medal(color):
    return ball(0, 0, 44, dark(color, 0.2)) + ball(0, 0, 38, color) + gleam("M-26,-18A30,30 0 0 1-6,-32", 4)


def frame(content, color):
    return edged(box(-46, -46, 92, 92, 14), light(color, 0.35), 3) + group(content, scale=0.75)


def picture(name, drawing, pixels, atlas="gui", page=SEASON_PASS_PAGE):
    """On a page of the `gui` atlas, the season pass's unless told, or with an atlas name alone for a download."""
    content = outlined(group(drawing, scale=0.97), INK, 2)
    page = page if atlas == "gui" else 0
    return Picture(name, atlas, document(content, (-50, -50, 100, 100), pixels / 100), pixels_per_unit=100, page=page)


def wide(name, drawing, size):
    """A picture of the size given, in canvas units, in an atlas of its own."""
    width, height = size
    return Picture(name, f"download-{name}", document(drawing, (-width / 2, -height / 2, width, height), 0.5),
                   pixels_per_unit=50)


def screen_backdrop():
    width, height = 1200, 600
    sky = fill(box(-width / 2, -height / 2, width, height), light(VIOLET, 0.55))
    hills = fill("M-600,300V120Q-300,-20 0,110T600,90V300Z", light(LAPIS, 0.35))
    stars = "".join(fill(star(x, y, 14, 6, 5), light(GOLD, 0.3)) for x, y in ((-420, -200), (-130, -240), (260, -190), (480, -230)))
    return sky + hills + stars


def downloads():
    yield wide("sp-screen", screen_backdrop(), (1200, 600))
    yield picture("sp-icon", coin(VIOLET), 64, "download-sp-icon")
    # The pass's button: its pouch on its violet disc, as the game draws it before these come; the button tints the
    # disc of a reward that is ready.
    for key in ("sp-hud-gray", "sp-hud-green"):
        yield picture(key, supplies.ICONS["seasonPassBundle"], 110, f"download-{key}")
        yield picture(f"{key}-frame", interface.ICONS["ellipse-violet"], 140, f"download-{key}-frame")
    # The piggy bank's looks: the bank that saves gems, on grey while it fills and on green once it can be bought, as
    # the game draws them before these come.
    for key, color in (("pb-hud-gray", light(SLATE, 0.3)), ("pb-hud-green", LEAF)):
        yield picture(key, PIGGY, 110, f"download-{key}")
        yield picture(f"{key}-frame", fill(box(-48, -48, 96, 96, 24), color), 140, f"download-{key}-frame")


def artworks():
    for index, drawing in TABS.items():
        yield picture(f"seasonpass-tab{index}", drawing, 64)
    yield picture("seasonpass-goal-0", medal(SLATE), 120)
    yield picture("seasonpass-goal-1", medal(GOLD), 120)
    for name, drawing in PERKS.items():
        yield picture(f"seasonpass-perk-frame-{name}", frame(drawing, VIOLET), 130)
    yield from downloads()

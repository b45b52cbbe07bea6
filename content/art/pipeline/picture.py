"""One sprite, as SVG text that is yet to be rasterised."""

from dataclasses import dataclass
from xml.etree import ElementTree

# Folders that are not named after their atlas.
FOLDER_ATLASES = {"skin": "gui"}

# The pages of the `gui` atlas after its first, which holds what the city and the HUD show. Each of these holds a
# screen that is seldom open, and takes memory only once that screen has been.
SPLASH_PAGE = 1
SHOP_PAGE = 2
SEASON_PASS_PAGE = 3
ACHIEVEMENTS_PAGE = 4
BUILD_MENU_PAGE = 5
COOP_PAGE = 6
PAGES = {
    "splash": SPLASH_PAGE,
    "shop": SHOP_PAGE,
    "seasonpass": SEASON_PASS_PAGE,
    "achievements": ACHIEVEMENTS_PAGE,
    "buildmenu": BUILD_MENU_PAGE,
    "coop": COOP_PAGE,
}


@dataclass(frozen=True)
class Picture:
    name: str
    atlas: str
    svg: str
    pivot: tuple = (0.5, 0.5)
    # Left, top, right and bottom of a nine-slice.
    border: tuple = None
    pixels_per_unit: float = 100
    # Cuts the transparent margin away; the pivot stays on the same point of the drawing.
    trim: bool = False
    # A page is loaded when it is first drawn, so a large picture that is seldom shown gets one of its own.
    page: int = 0


def read_svg_file(path):
    """A hand-drawn picture. Its folder names the atlas, and `data-` attributes give the rest."""
    text = path.read_text(encoding="utf-8")
    try:
        root = ElementTree.fromstring(text)
        return Picture(
            name=path.stem,
            atlas=FOLDER_ATLASES.get(path.parent.name, path.parent.name),
            svg=text,
            pivot=_numbers(root, "data-pivot", float, 2) or (0.5, 0.5),
            border=_numbers(root, "data-border", int, 4),
            pixels_per_unit=float(root.get("data-pixels-per-unit", 100)),
            page=PAGES[root.get("data-page")] if "data-page" in root.attrib else 0,
        )
    except KeyError as error:
        raise ValueError(f"{path}: no page is named {error}") from error
    except (ElementTree.ParseError, ValueError) as error:
        raise ValueError(f"{path}: {error}") from error


def _numbers(root, attribute, convert, count):
    if attribute not in root.attrib:
        return None
    values = tuple(convert(word) for word in root.get(attribute).replace(",", " ").split())
    if len(values) != count:
        raise ValueError(f"{attribute} needs {count} numbers")
    return values

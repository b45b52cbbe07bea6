"""The tribes' ship event: the cargo ship that a tribe may take, and the ticket and the tag that wear a tribe's
colour. The ticket and the tag are drawn pale, for the colour to tint them."""

from kit.palette import GOLD, LAPIS, RED, SAND, SLATE, WALNUT, WHITE, WOOD, dark, light
from kit.props import crate
from kit.svg import box, fill, gleam, group, rod, solid, star
from pipeline.picture import COOP_PAGE

from .seasonpass import picture


def cargo_ship():
    """Two masts, a striped sail, crates on deck, and the waves it rides."""
    hull = solid("M-48,8Q0,18 48,6Q42,34 26,38H-28Q-42,34-48,8Z", WOOD, 2) + rod("M-44,16Q0,26 44,14", dark(WOOD), 3)
    portholes = "".join(fill(box(x - 3, 22, 6, 6, 3), WALNUT) for x in (-24, -8, 8, 24))
    masts = rod("M-10,8V-44M20,8V-30", WALNUT, 4)
    sail = solid("M-8,-42Q14,-30-8,-2Z", WHITE, 2) + solid("M22,-28Q38,-18 22,2Z", light(SAND, 0.3), 2)
    stripes = rod("M-8,-30L1,-28M-8,-16L2,-14", RED, 4)
    pennant = solid("M-10,-46L4,-42L-10,-38Z", RED, 1)
    cargo = group(crate(), at=(-30, 4), scale=0.4) + group(crate(), at=(36, 2), scale=0.34)
    waves = rod("M-50,40Q-38,32-26,40T-2,40T22,40T46,40", light(LAPIS, 0.35), 4)
    return masts + sail + stripes + pennant + cargo + hull + portholes + gleam("M-36,12Q-10,18 14,14") + waves


def ticket():
    body = solid("M-46,-24H46V-8A8,8 0 0 0 46,8V24H-46V8A8,8 0 0 0-46,-8Z", WHITE, 2)
    perforation = rod("M-26,-20V20", light(SLATE, 0.6), 2)
    return body + perforation + fill(star(-36, 0, 7, 3, 5), light(GOLD, 0.6)) + gleam("M-18,-16H38")


def tribe_tag():
    """A pennant on a short pole."""
    cloth = solid("M-16,-36H34L22,-18L34,0H-16Z", WHITE, 2)
    return rod("M-20,40V-40", WALNUT, 6) + cloth + fill(star(6, -18, 8, 4, 5), light(GOLD, 0.5))


PICTURES = {
    "coop-proposal-ship": (cargo_ship(), 240),
    "coop-ticket": (ticket(), 160),
    "coop-tribe-tag": (tribe_tag(), 104),
}


def artworks():
    for name, (drawing, pixels) in PICTURES.items():
        yield picture(name, drawing, pixels, page=COOP_PAGE)

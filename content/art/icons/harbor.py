"""The arrows on the load button of a ship's line: a slot can be loaded, the stock is short of it, the line is full."""

from kit.palette import GOLD, LEAF, RED, light
from kit.props import crate
from kit.svg import gleam, group, rod, solid


def _into_hold(color):
    """An arrow that points down into a crate."""
    head = solid("M0,16L34,-20H14V-48H-14V-20H-34Z", color, 2) + gleam("M-8,-42L-8,-24")
    return group(crate(), at=(0, 22), scale=1.1) + head


def _sealed():
    """The crate shut, with a gold seal."""
    return group(crate(), at=(0, 8), scale=1.35) + rod("M-18,-14L-4,0L22,-28", GOLD, 9)


ICONS = {
    "harbor-deliverable-arrow": _into_hold(LEAF),
    "harbor-not-deliverable-arrow": _into_hold(light(RED, 0.1)),
    "harbor-full-arrow": _sealed(),
}

"""The bubbles over customers and buildings."""

from kit.palette import GOLD, LEAF, RED, VIOLET, WHITE, WOOD, dark, light
from kit.svg import ball, box, document, dot, element, fill, gradient, oval
from pipeline.picture import Picture

ORDER_COLORS = {"green": LEAF, "red": RED, "violet": VIOLET}
SLICE = 75


def order_balloon(name, color):
    """The middle of the bubble lies 12 units above the pivot, where the icon goes."""
    outline = "M-15,45A59,59 0 1 1 15,45L0,70Z"
    rim = gradient(outline, [(0, light(color, 0.25)), (1, color)], stroke=dark(color, 0.5), stroke_width=3)
    face = gradient(oval(0, -12, 50), [(0, WHITE), (1, light(color, 0.72))])
    return Picture(name, "gui", document(rim + face, (-62, -74, 124, 148)))


def more_badge(name, color):
    content = ball(0, 0, 22, color) + "".join(dot(x, 0, 4, WHITE) for x in (-11, 0, 11))
    return Picture(f"more-{name}", "gui", document(content, (-24, -24, 48, 48)))


def _bubble(outline):
    return element("path", d=outline, fill=WHITE, stroke=WOOD, stroke_width=5)


def product_slices():
    """Rows run from the bottom up. A slice stands on its pivot; an outer one has it at its inner edge."""
    bubble = _bubble(box(14, 14, 3 * SLICE - 28, 3 * SLICE - 28, 42))
    for index in range(9):
        row, column = divmod(index, 3)
        svg = document(bubble, (column * SLICE, (2 - row) * SLICE, SLICE, SLICE))
        yield Picture(f"balloon-slice-{index}", "gui", svg, pivot=(1 - column / 2, 0))


def product_pointer():
    """Its pivot is the bottom middle of the slices."""
    content = _bubble("M-16,-14L0,10L16,-14") + fill(box(-20, -22, 40, 5.5), WHITE)
    return Picture("balloon-pointer", "gui", document(content, (-22, -22, 44, 36)), pivot=(0.5, 14 / 36))


def artworks():
    for name, color in ORDER_COLORS.items():
        yield order_balloon(f"order-balloon-{name}", color)
        yield more_badge(name, color)
    yield order_balloon("ads-order-balloon", GOLD)
    yield from product_slices()
    yield product_pointer()

"""Animals and the creatures of statues, facing left, with their feet on the origin."""

from .palette import GOLD, INK, ORANGE, PINK, RED, SAND, SLATE, WALNUT, WHITE, dark, light
from .svg import ball, clipped, dot, edged, fill, group, oval, ring_points, rod, solid, stroke, symmetric

# The turn and size of each plume of a spread wing.
WING_PLUMES = ((100, 0.6), (82, 0.76), (64, 0.9), (46, 1), (29, 1.02))


def _legs(color, xs, length, width):
    return "".join(
        rod(f"M{x},{-length}V-2", dark(color, 0.2 * (index % 2)), width) + dot(x, -1, width * 0.58, WALNUT)
        for index, x in enumerate(xs)
    )


def fleece(rx, ry, color=WHITE):
    curls = "".join(ball(x, y, ry * 0.5, color) for x, y in ring_points(11, rx * 0.8, ry * 0.72))
    inner = "".join(stroke(f"M{x - 3},{y}q3,4 6,0", dark(color, 0.16), 1.2) for x, y in ring_points(5, rx / 2, ry / 3))
    return curls + fill(oval(-1, -1, rx * 0.85, ry * 0.8), color) + inner


def cow_body(patches):
    trunk = "M-26,-44Q0,-50 24,-45Q34,-40 32,-26Q30,-13 16,-14H-16Q-32,-16-31,-32Z"
    spots = fill(oval(-8, -42, 11, 12) + oval(21, -28, 10, 9) + oval(-22, -20, 7, 6), patches)
    tail = stroke("M30,-40q9,6 7,20", dark(WHITE), 2.5) + dot(37, -19, 3, patches)
    udder = ball(11, -13, 7, PINK, 5)
    return tail + _legs(WHITE, (-20, -11, 24, 16), 20, 6.5) + udder + solid(trunk, WHITE) + clipped(trunk, spots)


def cow_head(patches):
    sides = symmetric(rod("M7,-10q6,-3 5,-9", SAND, 3) + ball(14, -6, 6, patches, 3.5))
    face = ball(0, 0, 11, WHITE, 13) + fill(oval(5, -6, 5, 6), patches) + ball(0, 9, 10, PINK, 7)
    return sides + face + symmetric(dot(5, -2, 1.7, INK) + dot(3.5, 9, 1.2, dark(PINK, 0.5)))


def goat_body(coat):
    return _legs(WALNUT, (-12, -6, 14, 8), 14, 3.5) + group(fleece(22, 14, coat), at=(0, -24))


def goat_head(coat):
    sides = symmetric(rod("M3,-7q5,-13 12,-6", SAND, 3) + group(ball(0, 0, 6, coat, 2.6), at=(10, -1), rotate=25))
    beard = edged("M-3,9L0,17L3,9Z", WHITE)
    return sides + beard + ball(0, 1, 7, coat, 10) + symmetric(dot(3.2, 0, 1.3, INK)) + dot(0, 7.5, 1.8, PINK)


def hen(color):
    legs = stroke("M-2,-6V0h-3M4,-6V0h-3", ORANGE, 1.6)
    comb = dot(-10, -29, 2.6, RED) + dot(-6, -30, 2.8, RED) + dot(-13, -18, 2, RED)
    body = solid("M-14,-22Q-13,-30-6,-28Q-2,-26-1,-19Q7,-17 12,-27Q19,-22 15,-12Q11,-4 0,-4Q-14,-6-14,-22Z", color)
    wing = stroke("M-4,-14q5,8 13,-1", dark(color), 1.3)
    return legs + comb + body + wing + edged("M-13,-24l-6,2l6,2Z", GOLD, 0.5) + dot(-9.5, -23.5, 1.2, INK)


def camel(blanket):
    coat = "#d9a45e"
    neck = rod("M-20,-46Q-40,-40-39,-68", coat, 10)
    head = ball(-45, -71, 11, coat, 6.5) + ball(-36, -78, 2.5, coat) + dot(-44, -73, 1.3, INK)
    trunk = solid("M-26,-44Q-22,-56-12,-58Q0,-78 12,-58Q28,-54 27,-42Q24,-29 0,-30Q-24,-30-26,-44Z", coat)
    saddle = edged("M-12,-58Q0,-76 12,-58L14,-38H-13Z", blanket) + stroke("M-12,-42H13M-11,-53H11", GOLD, 2)
    halter = stroke("M-49,-77v11M-44,-56h10", RED, 1.8)
    tail = stroke("M26,-48q7,6 4,18", WALNUT, 2)
    return tail + _legs(coat, (-18, -10, 20, 12), 36, 4.5) + neck + trunk + saddle + head + halter


def squirrel():
    fur = "#d2702e"
    tail = solid("M4,-3Q24,-4 20,-20Q18,-28 26,-30Q14,-42 7,-28Q4,-20 9,-12Z", fur)
    body = ball(0, -9, 8, fur, 9.5) + fill(oval(-3, -8, 4, 6), light(fur, 0.7))
    head = edged("M-5,-26l2,-8l4,8Z", fur) + ball(-5, -21, 7.5, fur, 6) + dot(-7, -22, 1.3, INK)
    return tail + body + head + ball(-10, -11, 3.2, WALNUT)


def _seated_cat(color):
    tail = rod("M24,-6Q42,-8 35,-28Q32,-36 38,-40", color, 4) + ball(39, -41, 4.5, color)
    body = solid("M-22,-52Q-8,-62 0,-44Q26,-36 27,-12Q27,0 16,0H-10Q-28,-26-22,-52Z", color)
    haunch = ball(13, -13, 14, color, 13) + ball(2, -3, 9, color, 4)
    forelegs = rod("M-11,-32V-5", dark(color, 0.15), 7) + rod("M-19,-34V-4", color, 8) + ball(-22, -3, 7, color, 4)
    return tail + body + haunch + forelegs


def shirdal(color, trim=None):
    """The griffin of Persepolis: a lion with an eagle's head and a curled wing."""
    trim = trim or color
    wing = solid("M-8,-36Q-12,-56 6,-62Q22,-66 22,-84Q38,-72 30,-54Q22,-36-8,-36Z", trim)
    feathers = stroke("M-2,-42Q22,-44 28,-66M-3,-48Q16,-50 24,-64M6,-39l4,-17M16,-42l1,-18", dark(trim, 0.35), 1.2)
    neck = solid("M-26,-46Q-30,-62-26,-72Q-16,-82-8,-70Q-4,-58-4,-44Q-14,-36-26,-46Z", color)
    ear = solid("M-16,-75L-6,-90L-8,-70Z", color)
    beak = solid("M-26,-74Q-42,-74-40,-59Q-35,-65-27,-63Z", trim)
    collar = stroke("M-26,-51Q-15,-44-5,-51", dark(trim, 0.2), 3)
    return _seated_cat(color) + wing + feathers + ear + neck + collar + beak + dot(-21, -70, 2, dark(color, 0.7))


def lion(color):
    mane = "".join(ball(x, y, 7, dark(color, 0.14)) for x, y in ring_points(10, 14))
    eyes = symmetric(dot(4.5, -3, 1.5, dark(color, 0.7)))
    face = ball(0, 0, 12, color) + ball(0, 5, 6, light(color), 4.5) + fill("M-3,2h6l-3,4Z", dark(color, 0.7)) + eyes
    return _seated_cat(color) + group(mane, face, at=(-18, -57))


def ibex(color):
    legs = "".join(rod(f"M{x},-30l{bend},14L{x},-2", color, 4.5) for x, bend in ((-9, 0), (13, 4), (-16, -2), (21, 4)))
    horn = rod("M-22,-66Q-16,-94 4,-86Q16,-78 8,-64", color, 5)
    body = rod("M24,-42l5,-6", color, 4) + ball(3, -36, 24, color, 12) + rod("M-14,-40L-21,-60", color, 10)
    head = solid("M-17,-66Q-26,-72-37,-57Q-36,-52-30,-54l1,8l4,-9Q-16,-56-17,-66Z", color)
    return legs + horn + body + head + dot(-26, -62, 1.4, INK)


def boar(color):
    legs = "".join(rod(f"M{x},-16V-3", color, 7) for x in (-8, 12, -17, 21))
    body = stroke("M29,-32q10,-8 6,2", dark(color), 2.5) + ball(2, -28, 29, color, 19)
    head = ball(-22, -30, 15, color) + solid("M-22,-42L-13,-54L-10,-38Z", color) + ball(-36, -26, 5, color, 7)
    return legs + body + head + dot(-27, -33, 1.8, INK) + dot(-37, -26, 1.4, SLATE)


def simurgh(color, jewel):
    plume = solid("M0,0Q-9,-36 0,-60Q9,-36 0,0Z", color) + ball(0, -44, 3.4, jewel, 5)
    wings = symmetric("".join(group(plume, at=(6, -44), rotate=turn, scale=size) for turn, size in WING_PLUMES))
    tail = "".join(group(plume, at=(0, -40), rotate=turn, scale=0.72) for turn in (125, 235, 150, 210))
    body = ball(0, -42, 11, color, 18) + rod("M0,-54Q6,-68-1,-78", color, 7)
    crest = "".join(group(plume, at=(-1, -83), rotate=turn, scale=0.28) for turn in (0, 35, 70))
    head = solid("M-7,-84l-11,6l11,1Z", ORANGE) + ball(-2, -81, 7, color) + dot(-4, -82, 1.4, INK)
    legs = rod("M-5,-28V-2h-6M5,-28V-2h6", ORANGE, 3)
    return tail + legs + wings + body + crest + head

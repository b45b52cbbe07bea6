"""Containers, about 90 units large around the origin. What they hold is passed in."""

from .palette import GOLD, INK, LAPIS, PINE, RED, SAND, SKY, TURQUOISE, WHITE, WOOD, dark, light, mix
from .svg import ball, box, clipped, dot, edged, fill, gleam, group, oval, rod, scatter, solid, star, stroke

GLASS = mix(SKY, WHITE, 0.55)


def badge(emblem, at=(22, 22), scale=0.48):
    return group(emblem, at=at, scale=scale) if emblem else ""


def mound(color, grains=None):
    specks = [(-18, -4), (-8, -15), (4, -7), (12, -16), (21, -3), (-4, 1), (0, -21), (11, 2), (-24, 2)]
    body = solid("M-36,2Q-18,-26 0,-27Q18,-26 36,2Q0,16-36,2Z", color)
    return body + (scatter(fill(oval(0, 0, 2.8, 1.5), grains), [(x, y, x * 7) for x, y in specks]) if grains else "")


def bowl(content="", color=TURQUOISE, trim=WHITE):
    front = "M-44,-2Q0,22 44,-2Q42,30 16,36V41H-16V36Q-42,30-44,-2Z"
    pattern = "".join(fill(star(x, 24 - x * x / 130, 5.5, 2.6, 4), trim) for x in (-28, -14, 0, 14, 28))
    back = edged(oval(0, -2, 44, 14), light(color)) + fill(oval(0, -1, 39, 11), dark(color, 0.35))
    return back + content + solid(front, color) + pattern + stroke("M-43,-1Q0,22 43,-1", light(color, 0.6), 2.5)


def plate(content="", color=WHITE, trim=LAPIS):
    dish = solid(oval(0, 17, 46, 23), color) + stroke(oval(0, 16, 39, 18), trim, 2.2)
    return dish + group(content, at=(0, 12))


def sack(content, emblem="", color=SAND):
    bag = solid("M-26,-20Q-44,14-34,38Q0,48 34,38Q44,14 26,-20Z", color)
    cuff = solid("M-31,-26Q0,-14 31,-26Q36,-18 30,-13Q0,0-30,-13Q-36,-18-31,-26Z", dark(color, 0.1))
    return bag + group(content, at=(0, -22), scale=0.8) + cuff + badge(emblem, (0, 18), 0.42)


def pouch(emblem, color=SAND):
    bag = solid("M-10,-24L-20,-42Q0,-36 20,-42L10,-24C48,-4 48,44 0,43C-48,44-48,-4-10,-24Z", color)
    return bag + rod("M-12,-24H12", RED, 4) + badge(emblem, (0, 12), 0.56)


def _filled(outline, liquid, level):
    drink = solid(box(-46, level, 92, 50 - level), liquid) + fill(box(-46, level, 92, 4), light(liquid, 0.4))
    return fill(outline, GLASS) + clipped(outline, drink) + stroke(outline, dark(GLASS, 0.4), 1.5)


def bottle(liquid, emblem=""):
    outline = "M-7,-36H7V-18C36,-4 32,43 14,43H-14C-32,43-36,-4-7,-18Z"
    cork = solid(box(-6, -46, 12, 12, 2), WOOD) + edged(box(-10, -38, 20, 5, 2), GLASS)
    return _filled(outline, liquid, -10) + cork + gleam("M-19,20q-1,-16 8,-24") + badge(emblem)


def jar(liquid, emblem="", lid=GOLD, content=""):
    outline = "M-22,-28H22Q32,-22 32,-10V32Q32,42 22,42H-22Q-32,42-32,32V-10Q-32,-22-22,-28Z"
    top = solid(box(-26, -41, 52, 14, 4), lid) + stroke("M-16,-38v8M-6,-38v8M6,-38v8M16,-38v8", dark(lid, 0.2), 1.5)
    label = edged(oval(0, 10, 21), WHITE) + badge(emblem, (0, 10), 0.38) if emblem else ""
    return _filled(outline, liquid, -18) + content + top + gleam("M-26,-10V26") + label


def tumbler(liquid, emblem="", topping=""):
    glass = _filled("M-26,-28H26L20,39Q0,46-20,39Z", liquid, -19)
    return rod("M6,-20L14,-42L27,-45", RED, 3.5) + glass + topping + gleam("M-18,-14L-14,32") + badge(emblem)


def jug(color, trim=WHITE):
    outline = "M-15,-42H13L9,-22C42,-8 34,30 14,42H-14C-34,30-42,-8-9,-22Z"
    band = stroke("M-34,2Q0,12 34,2M-30,20Q0,30 30,20", trim, 2.5)
    pattern = band + "".join(fill(star(x, 16 - abs(x) / 6, 5.5, 2.5, 4), trim) for x in (-22, -8, 8, 22))
    handle = rod("M10,-34C42,-42 42,-12 26,-4", color, 5)
    return handle + solid(outline, color) + clipped(outline, pattern) + ball(-1, -42, 15, dark(color), 4)


def mug(color, drink=INK):
    body = solid("M-32,-26V26Q-32,38-6,38Q20,38 20,26V-26Z", color)
    top = edged(oval(-6, -26, 26, 9), light(color)) + fill(oval(-6, -25, 21, 6), drink)
    motif = fill(star(-6, 9, 14, 8), WHITE) + dot(-6, 9, 4.5, GOLD)
    return rod("M18,-14C48,-18 46,24 18,22", color, 7) + body + top + motif


def pot(color):
    handles = rod("M-32,-6q-16,0-8,14M32,-6q16,0 8,14", GOLD, 4)
    body = solid("M-30,-14C-46,14-36,38 0,38C36,38 46,14 30,-14Z", color) + gleam("M-27,2q-3,14 6,23")
    lid = solid("M-35,-13Q0,-48 35,-13Q0,0-35,-13Z", color) + ball(0, -34, 6, GOLD)
    return handles + body + stroke("M-36,10Q0,26 36,10", dark(color), 2, stroke_dasharray="1 5") + lid


def basket(content=""):
    outline = "M-42,-2Q0,16 42,-2L33,34Q0,46-33,34Z"
    weave = stroke("M-42,12Q0,28 42,12M-42,23Q0,39 42,23M-26,0l4,42M-9,0l1,44M9,0l-1,44M26,0l-4,42", WOOD, 2)
    back = rod("M-38,-2C-36,-56 36,-56 38,-2", WOOD, 5) + edged(oval(0, -2, 41, 11), dark(PINE, 0.4))
    return back + content + solid(outline, PINE) + clipped(outline, weave) + rod("M-42,-2Q0,16 42,-2", WOOD, 5)

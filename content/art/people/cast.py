"""Who lives in the town."""

from icons import ITEMS
from kit.figures import Person
from kit.palette import (
    CLAY, CRIMSON, GOLD, IRON, LAPIS, LEAF, ORANGE, PINK, PLASTER, RED, SAND, SKIN, SLATE, STRAW, TURQUOISE, VIOLET,
    WALNUT, WHITE, WOOD, dark, mix,
)

TANNED = mix(SKIN, CLAY, 0.3)
SILVER = "#eeeae4"

WALKERS = {
    "farmer": Person(LEAF, SAND, "straw", STRAW, "moustache", skin=TANNED, tool=ITEMS["wheat"]),
    "rancher": Person(WOOD, CRIMSON, "cap", WALNUT, "beard", tool=ITEMS["milkJug"]),
    "baker": Person(ORANGE, RED, "cap", WHITE, "moustache", apron=WHITE, tool=ITEMS["bread"]),
    "dealer": Person(VIOLET, GOLD, "turban", GOLD, "beard", tool=ITEMS["currency"]),
    "vendor": Person(RED, GOLD, "scarf", PLASTER, tool=ITEMS["basketry"]),
    "miner": Person(SLATE, ORANGE, "cap", GOLD, "beard", skin=TANNED, tool=ITEMS["copper"]),
    "glazier": Person(TURQUOISE, LAPIS, "cap", LAPIS, apron=SAND, tool=ITEMS["glassContainer"]),
    "spinner": Person(PINK, VIOLET, "scarf", VIOLET, hair=SILVER, tool=ITEMS["spindle"]),
    "weaver": Person(LAPIS, GOLD, "scarf", TURQUOISE, tool=ITEMS["worsted"]),
    "smithy": Person(CRIMSON, dark(IRON), "band", RED, "moustache", skin=TANNED, apron=WALNUT, tool=ITEMS["hammer"]),
}
TUTORS = {
    "mentor": Person(TURQUOISE, GOLD, "turban", WHITE, "long", SILVER, tool=ITEMS["paper"]),
    "harborman": Person(LAPIS, WHITE, "turban", RED, "beard", skin=TANNED, tool=ITEMS["rope"]),
}
KING = Person(SAND, WALNUT, "crown", SAND, "long", WOOD)

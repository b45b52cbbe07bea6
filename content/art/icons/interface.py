"""Icons of the HUD, the menus and the order balloons."""

from kit.emoji import emoji
from kit.palette import (
    ADOBE, COPPER, GOLD, IRON, LAPIS, LEAF, PINE, RED, SAND, SLATE, TURQUOISE, VIOLET, WALNUT, WHITE, WOOD, dark, light,
)
from kit.produce import blossom
from kit.svg import (
    ball, box, dot, edged, fill, gleam, group, oval, rod, rosette, scatter, solid, star, stroke, symmetric,
)
from kit.vessels import badge, jug, pouch

from . import foods, supplies
from .supplies import bust, coin, gem

SMILEYS = (
    "GRINNING FACE",
    "SMILING FACE WITH SMILING EYES",
    "SMILING FACE WITH HEART-SHAPED EYES",
    "WINKING FACE",
    "FACE SAVOURING DELICIOUS FOOD",
    "SMILING FACE WITH SUNGLASSES",
    "GRINNING FACE WITH STAR EYES",
    "HUGGING FACE",
    "SMILING FACE WITH HALO",
    "GRINNING FACE WITH SMILING EYES",
    "FACE WITH PARTY HORN AND PARTY HAT",
)
LEAGUE_METALS = (WOOD, COPPER, light(IRON, 0.4), GOLD, TURQUOISE)


def house(dome=TURQUOISE, wall=ADOBE):
    roof = solid("M-26,-4C-36,-30-8,-34 0,-47C8,-34 36,-30 26,-4Z", dome)
    door = edged("M-10,42V20Q-10,12 0,7Q10,12 10,20V42Z", WALNUT)
    windows = symmetric(edged("M19,28V16q5,-8 10,0V28Z", LAPIS))
    return roof + solid(box(-38, -4, 76, 46), wall) + edged(box(-41, -8, 82, 8, 2), light(wall)) + door + windows


def arrow(color):
    """Points up."""
    return solid("M0,-44L38,-2H17V42H-17V-2H-38Z", color, 2) + gleam("M-22,-9L-1,-32")


def gear():
    teeth = rosette(edged(box(-9, -45, 18, 20, 4), light(IRON)), 8)
    return teeth + ball(0, 0, 33, light(IRON)) + edged(oval(0, 0, 14), dark(IRON))


def disc(color):
    return ball(0, 0, 45, color) + gleam("M-32,-14A35,35 0 0 1-12,-33", 4)


def chest(color):
    body = solid(box(-40, -4, 80, 42, 4), color) + solid("M-42,-2C-44,-44 44,-44 42,-2Z", light(color, 0.15))
    bands = symmetric(rod("M25,36V-4Q25,-20 19,-29", GOLD, 6)) + rod("M-41,-2H41", GOLD, 4)
    return body + bands + solid(box(-8, -8, 16, 20, 4), GOLD) + dot(0, 2, 3, WALNUT)


def clock():
    ticks = rosette(stroke("M0,-28v4", SLATE, 2.5), 12)
    face = ball(0, 0, 39, GOLD) + edged(oval(0, 0, 32), WHITE) + ticks + stroke("M0,-20V0L13,9", LAPIS, 4.5)
    return solid(box(-8, -46, 16, 12, 3), GOLD) + group(face, at=(0, 5))


def envelope():
    flap = stroke("M-41,-26L0,8L41,-26M-41,28L-12,-2M41,28L12,-2", dark(SAND), 2)
    return solid(box(-44, -30, 88, 60, 6), light(SAND, 0.5)) + flap + ball(0, 7, 10, RED)


def shield(color):
    outline = "M0,-44Q18,-32 38,-34Q42,24 0,46Q-42,24-38,-34Q-18,-32 0,-44Z"
    return solid(outline, color) + group(solid(outline, LAPIS), scale=0.72) + solid(star(0, 0, 20, 9, 5), color)


def turn_arrow():
    return rod("M26,20A32,32 0 1 1 22,-24", TURQUOISE, 13) + solid("M42,-38L42,-2L6,-6Z", TURQUOISE)


def paving():
    slab = edged("M0,-15L21,0L0,15L-21,0Z", SAND) + fill(star(0, 0, 8, 4, 4), TURQUOISE)
    return edged("M-46,0V8L0,41L46,8V0Z", dark(SAND)) + scatter(slab, [(0, -16), (-23, 0), (23, 0), (0, 16)])


def fence():
    pickets = "".join(solid(f"M{x - 9},38V-24L{x},-38L{x + 9},-24V38Z", PINE) for x in (-28, 0, 28))
    return rod("M-44,-10H44M-44,20H44", WOOD, 7) + pickets


def ship():
    sail = solid("M-34,12Q-16,-32 26,-46Q14,-16 28,12Z", WHITE) + fill(star(2, -8, 10, 5), RED)
    return rod("M4,20V-36", WALNUT, 4) + sail + solid("M-46,12Q0,26 46,10Q36,40 20,40H-22Q-36,36-46,12Z", WOOD)


def lighthouse():
    """A striped tower on its rock, its lantern lit and shining out to both sides."""
    beams = symmetric(solid("M10,-31L46,-44V-16Z", light(GOLD, 0.55)))
    tower = solid("M-15,38L-10,-20H10L15,38Z", WHITE, 2)
    stripes = solid("M-13,22L-12,8H12L13,22Z", RED) + solid("M-11,-6L-10,-18H10L11,-6Z", RED)
    lantern = solid(box(-9, -33, 18, 13, 2), GOLD) + solid("M-13,-32L0,-45L13,-32Z", RED, 2)
    rock = solid("M-34,44Q-30,32-16,34H16Q30,32 34,44Z", SLATE)
    return beams + rock + tower + stripes + lantern


def banner():
    """A tribe's flag on its pole."""
    cloth = solid("M-20,-40Q4,-48 38,-38Q26,-22 38,-6Q4,-16-20,-8Z", TURQUOISE, 2) + fill(star(8, -24, 10, 5), GOLD)
    return rod("M-24,44V-44", WALNUT, 7) + dot(-24, -46, 6, GOLD) + cloth + group(bust(RED, WHITE), at=(16, 24), scale=0.5)


def magnifier():
    lens = ball(-8, -8, 30, light(LAPIS, 0.6)) + stroke(oval(-8, -8, 30), dark(IRON, 0.3), 10)
    lens += stroke(oval(-8, -8, 30), light(IRON), 6)
    return rod("M14,14L38,38", WALNUT, 14) + lens + gleam("M-24,-14A18,18 0 0 1-14,-26")


def hand():
    """The clock's hand alone, which the request button turns."""
    return rod("M0,4V-26", LAPIS, 6) + dot(0, 0, 6, LAPIS)


def tick(color):
    return rod("M-32,2L-10,26L33,-26", color, 16)


COINS = scatter(coin(), [(0, -16), (-20, 14), (20, 16)], 0.6)
GEMS = scatter(gem(), [(0, -16), (-22, 14, -18), (22, 16, 18)], 0.58)

ICONS = {
    "new-gem": gem(),
    "new-gem-big": GEMS,
    "new-coin": coin(),
    "gold-0": COINS,
    "gold-0-new": COINS,
    "gold-1": pouch(coin()),
    "gold-1-new": pouch(coin()),
    "bundle": supplies.crate() + badge(coin()),
    "exchange-bundle-new": supplies.crate() + badge(coin()),
    "timer": clock(),
    "plus": rod("M-30,0H30M0,-30V30", LEAF, 18),
    "cup": supplies.TROPHY,
    "gift": emoji("WRAPPED PRESENT"),
    "skull": emoji("SKULL"),
    "smile": emoji("SMILING FACE WITH SMILING EYES"),
    "settings": gear(),
    "black-envelope": envelope(),
    "user-login": group(bust(LAPIS, WHITE), scale=1.2),
    "friends-icon": group(bust(VIOLET, RED), at=(18, -4), scale=0.9) + group(bust(TURQUOISE, WHITE), at=(-14, 4)),
    "invite-icon": envelope() + badge(rod("M-30,0H30M0,-30V30", LEAF, 18), (30, 24), 0.55),
    "mentor-icon": group(bust(TURQUOISE, WHITE), solid("M-14,-2Q0,6 14,-2Q10,24 0,26Q-10,24-14,-2Z", WHITE), scale=1.2),
    "ship-icon": ship(),
    "icon-lighthouse": lighthouse(),
    "tribe-ranking-icon": shield(RED),
    "tribe-button-icon": banner(),
    "magnifier-icon": magnifier(),
    "tribe-role-creator": emoji("CROWN"),
    "tribe-role-elder": solid(star(0, 0, 44, 20, 5), GOLD, 3) + solid(star(0, 0, 22, 10, 5), light(GOLD, 0.5)),
    "tribe-donation": emoji("WRAPPED PRESENT"),
    "chat-delivering": emoji("HOURGLASS WITH FLOWING SAND"),
    "tribe-clock-frame": solid(box(-8, -46, 16, 12, 3), GOLD) + ball(0, 5, 39, GOLD) + edged(oval(0, 5, 32), WHITE),
    "tribe-clock-hand": hand(),
    "badge-new": solid(star(0, 0, 47, 36, 12), RED) + stroke("M0,-20V4M0,20v0.1", WHITE, 11),
    "ellipse": disc(RED),
    "ellipse-red": disc(RED),
    "ellipse-green": disc(LEAF),
    "ellipse-violet": disc(VIOLET),
    "icon-ok": tick(LEAF),
    "icon-cancel": rod("M-27,-27L27,27M27,-27L-27,27", RED, 16),
    "icon-axe": emoji("AXE"),
    "icon-upgrade": arrow(GOLD),
    "icon-build": group(house(), at=(-5, -2), scale=0.92) + badge(emoji("HAMMER"), (18, 16), 0.66),
    "icon-home": house(),
    "icon-rotate": turn_arrow(),
    "icon-floor": paving(),
    "icon-delete": emoji("WASTEBASKET"),
    "icon-lock": emoji("LOCK"),
    "icon-like": emoji("HEAVY BLACK HEART"),
    "unliked-heart-icon": edged("M0,38C-30,16-44,0-44,-16C-44,-32-30,-42-16,-42C-8,-42-2,-37 0,-32C2,-37 8,-42 16,-42"
                                "C30,-42 44,-32 44,-16C44,0 30,16 0,38Z", RED),
    # The badge behind a level on a ranking row, and the gap between the top rows and those around the player.
    "rank-level": solid(star(0, 0, 48, 42, 10), TURQUOISE, 3) + ball(0, 0, 34, light(LAPIS, 0.15)),
    "rank-gap": dot(-30, 0, 9, SLATE) + dot(0, 0, 9, SLATE) + dot(30, 0, 9, SLATE),
    "icon-video": solid(box(-43, -32, 86, 64, 12), VIOLET) + solid("M-12,-18L20,0L-12,18Z", WHITE),
    "icon-music": emoji("MULTIPLE MUSICAL NOTES"),
    "icon-sound": emoji("SPEAKER WITH THREE SOUND WAVES"),
    "icon-language": emoji("GLOBE WITH MERIDIANS"),
    "icon-task": emoji("SCROLL") + badge(tick(LEAF)),
    "pointer-arrow": group(arrow(GOLD), rotate=180),
    "pointer-hand": emoji("WHITE UP POINTING BACKHAND INDEX"),
    "menu-houses": house(),
    "menu-farming": foods.ICONS["wheat"],
    "menu-food": foods.ICONS["bread"],
    "menu-industry": group(jug(TURQUOISE), at=(-10, 0)) + badge(emoji("HAMMER"), (18, 16), 0.66),
    "menu-decorations": blossom(RED),
    "menu-trees": emoji("DECIDUOUS TREE"),
    "menu-statues": emoji("FOUNTAIN"),
    "menu-roads": paving(),
    "menu-fences": fence(),
    "menu-festive": emoji("CANDLE"),
    **{f"smiley{index}": emoji(name) for index, name in enumerate(SMILEYS)},
    **{f"chest-{index}": chest(color) for index, color in enumerate((WOOD, TURQUOISE, VIOLET), 1)},
    **{f"league-{index}": shield(metal) for index, metal in enumerate(LEAGUE_METALS, 1)},
    **{
        f"league-{index}-selected": fill(star(0, 0, 49, 38, 16), light(GOLD, 0.6)) + group(shield(metal), scale=0.85)
        for index, metal in enumerate(LEAGUE_METALS, 1)
    },
}

# The tabs of the build menu's decorations, which look the same whether selected or not.
ICONS |= {
    f"subbuildingscreen4-tab{index}-{state}": ICONS[f"menu-{name}"]
    for index, name in enumerate(("trees", "statues", "roads", "fences", "festive"))
    for state in ("normal", "selected")
}

"""One medal for each kind of achievement."""

from kit import beasts, produce
from kit.palette import GOLD, LAPIS, PLASTER, RED, STRAW, TURQUOISE, WALNUT, WHITE, light
from kit.svg import ball, group, solid, star

from . import interface, supplies

EMBLEMS = {
    "great-farmer": produce.sheaf(),
    "great-gardener": produce.apple(),
    "great-animal-keeper": group(beasts.cow_head(WALNUT), scale=2.5),
    "super-hut": interface.house(STRAW),
    "super-house": interface.house(),
    "super-palace": interface.house(GOLD, PLASTER),
    "animal-farm": group(beasts.hen(WHITE), at=(0, 42), scale=2.6),
    "residency": supplies.ICONS["population"],
    "delivery-manager": interface.ICONS["icon-task"],
    "money-maker": interface.COINS,
    "storage-master": supplies.warehouse(),
    "cargo-delivery-master": group(beasts.camel(RED), at=(12, 44), scale=1.1),
    "rate": solid(star(0, 3, 47, 22, 5), GOLD),
    "email": interface.envelope(),
}


def medal(emblem):
    frame = solid(star(0, 0, 48, 41, 12), GOLD) + ball(0, 0, 37, TURQUOISE) + ball(0, 0, 33, light(LAPIS, 0.1))
    return frame + group(emblem, scale=0.62)


ICONS = {f"achievement-{name}": medal(emblem) for name, emblem in EMBLEMS.items()}
ICONS["achievement-star"] = EMBLEMS["rate"]

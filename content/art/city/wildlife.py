"""Birds and fish, seen from above and heading right."""

from kit.motion import pulse, shuttle, swing, together
from kit.palette import GOLD, INK, LAPIS, ORANGE, RED, SHADE, SLATE, WHITE, WOOD, dark, light
from kit.svg import ball, clipped, dot, edged, fill, glow, group, oval, solid, stroke

from .rigging import part_sprite, world_rig

ALTITUDE = 190
# Body, wing tips, size, wing beats a loop, and where the members of the flock fly.
BIRDS = {
    "falcon": (WOOD, INK, 1.25, 2, [(0, 0)]),
    "pigeonGroup": (light(SLATE, 0.55), SLATE, 0.7, 6, [(50, 0), (0, -42), (-6, 40), (-58, -74), (-66, 70)]),
    "seagull": (WHITE, SLATE, 1.05, 3, [(0, 0)]),
    "swallow": (dark(LAPIS, 0.3), INK, 0.7, 7, [(0, 0), (-52, 30)]),
}
FISH = {
    "blackFish": (dark(SLATE, 0.6), SLATE),
    "goldenFish": (GOLD, ORANGE),
    "redFish": (RED, RED),
    "stripedFish": (WHITE, ORANGE),
}


def bird_rig(name, color, tips, size, beats, flock):
    rig = world_rig(name, "map")
    flight = rig.animation("idle", 2.4)
    span = "M9,0Q20,-24 8,-36L-16,-58L-11,-42L-15,-38L-9,-30L-13,-24Q-8,-12-10,0Z"
    wings = "".join(
        group(solid(span, color), clipped(span, dot(-12, -58, 19, tips)), scale=(1, side)) for side in (1, -1)
    )
    body = (
        edged("M-12,0L-36,-10L-29,0L-36,10Z", tips)
        + ball(0, 0, 20, color, 7)
        + edged("M25,-2.5l9,2.5l-9,2.5Z", ORANGE)
        + ball(20, 0, 7, color, 6)
    )
    for index, (x, y) in enumerate(flock):
        rig.part(f"shadow{index}", part_sprite(glow(0, 0, 30 * size, SHADE, 0.16, 20 * size)), (x + 50, y))
    for index, (x, y) in enumerate(flock):
        bird = rig.bone(f"bird{index}", (x, y - ALTITUDE), scaleX=size, scaleY=size * 0.8)
        pulse(1, 0.3, beats + index % 2)(flight, rig.part(f"wings{index}", part_sprite(wings), parent=bird))
        rig.part(f"body{index}", part_sprite(body), parent=bird)
        shuttle(0, 7 - index * 3)(flight, bird)
    return rig


def fish_rig(name, color, marks):
    rig = world_rig(name, "map")
    swim = rig.animation("idle", 2)
    outline = "M26,0Q20,-13 2,-10Q-12,-7-20,0Q-12,7 2,10Q20,13 26,0Z"
    fins = edged("M10,-8L-2,-19L0,-7ZM10,8L-2,19L0,7Z", light(marks))
    body = (
        fins
        + solid(outline, color)
        + clipped(outline, stroke("M12,-12V12M0,-12V12M-11,-12V12", marks, 5))
        + fill(oval(19, -4, 1.6) + oval(19, 4, 1.6), INK)
    )
    # Fish swim along +z, which is up and to the right on the screen.
    fish = rig.bone("fish", rotation=35)
    tail = rig.part(
        "tail", part_sprite(solid("M3,0L-19,-12Q-12,0-19,12Z", light(marks))), (-18, 0), fish, color="ffffffd0"
    )
    rig.part("body", part_sprite(body), parent=fish, color="ffffffe0")
    swing(22, 3, -22)(swim, tail)
    together(swing(-5, 3, 5), shuttle(0, 5))(swim, fish)
    return rig


def artworks():
    yield from (bird_rig(name, *looks) for name, looks in BIRDS.items())
    yield from (fish_rig(name, *looks) for name, looks in FISH.items())

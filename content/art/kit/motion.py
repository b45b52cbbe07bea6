"""The moving parts of a scene."""

import math
from dataclasses import dataclass, field
from enum import Enum
from typing import Callable

from .iso import project
from .palette import GOLD, ORANGE, SKY, WALNUT, WHITE, YELLOW, light
from .svg import ball, dot, fill, glow, group, oval, rod, solid, star, stroke


class When(Enum):
    ALWAYS = "moves all the time"
    WORKING = "rests until the factory works"
    ONLY_WORKING = "is seen only while the factory works"


@dataclass
class Mover:
    """A drawing in front of the scene. `motion(animation, name)` keys the bone and slot of that name."""

    drawing: str
    at: tuple
    motion: Callable
    when: When = When.ALWAYS
    # The pose of a parent bone, which can lay a turning part into a wall's plane.
    plane: dict = field(default_factory=dict)


# Rotation and squash that come close to the plane of a left wall.
LEFT_PLANE = {"rotation": 28, "scaleX": 0.62}


def _cycles(count, *values):
    """Runs through `values` and back to the first, `count` times."""
    total = count * len(values)
    return [(index / total, *values[index % len(values)]) for index in range(total + 1)]


def spin(turns=1):
    return lambda animation, name: animation.rotate(name, [(0, 0), (1, -360 * turns)], "linear")


def swing(degrees, count=1, rest=0):
    return lambda animation, name: animation.rotate(name, _cycles(count, (rest,), (degrees,)))


def shuttle(x, y, count=1):
    return lambda animation, name: animation.move(name, _cycles(count, (0, 0), (x, y)))


def pulse(x, y, count=1):
    return lambda animation, name: animation.scale(name, _cycles(count, (1, 1), (x, y)))


def together(*motions):
    def motion(animation, name):
        for each in motions:
            each(animation, name)

    return motion


def drift(x, y, phase, growth=2.2):
    """Travels, grows and fades once in an animation, and is `phase` of the way along at its start."""
    wrap = 1 - phase
    moments = {index / 8 for index in range(9) if abs(index / 8 - wrap) > 0.01} | {wrap - 0.002, wrap}
    ages = [(time, round(time + phase, 6) % 1) for time in sorted(moments)]

    def motion(animation, name):
        animation.move(name, [(time, x * age * age, y * age) for time, age in ages], "linear")
        animation.scale(name, [(time, *[0.5 + (growth - 0.5) * age] * 2) for time, age in ages], "linear")
        animation.fade(name, [(time, math.sin(math.pi * age**0.6)) for time, age in ages])

    return motion


PUFF = glow(-5, 1, 11, WHITE, 0.8) + glow(6, 2, 10, WHITE, 0.7) + glow(0, -5, 11, WHITE, 0.8)
SPARKLE = glow(0, 0, 9, YELLOW, 0.6) + fill(star(0, 0, 10, 2.4, 4), WHITE)
FLAME = (
    glow(0, -10, 20, ORANGE, 0.45)
    + fill("M0,0C-14,-2-9,-16 1,-28C2,-16 14,-4 0,0Z", ORANGE)
    + fill("M0,0C-7,-1-5,-9 0,-16C2,-9 7,-2 0,0Z", light(YELLOW))
)


def move(scene, drawing, place, motion, when=When.ALWAYS, plane=None):
    scene.movers.append(Mover(drawing, project(*place), motion, when, plane or {}))


def smoke(scene, *place):
    for puff in range(4):
        move(scene, PUFF, place, drift(26, -85, puff / 4), When.ONLY_WORKING)


def sparkles(scene, *place, when=When.ONLY_WORKING):
    for index, x in enumerate((-34, 8, 30)):
        move(scene, SPARKLE, place, drift(x, -48, index / 3, 1.2), when)


def flame(scene, *place, size=1, when=When.ALWAYS):
    move(scene, group(FLAME, scale=size), place, together(pulse(0.86, 1.18, 7), swing(7, 5, -7)), when)


def flag(scene, u, v, h, color, height=60):
    scene.put(rod(f"M0,0V{-height}", WALNUT, 2.4) + ball(0, -height - 2, 3.4, GOLD), u, v, h)
    cloth = solid("M1,-10Q14,-15 24,-8T46,-6L35,1L45,10Q34,14 23,8T1,11Z", color) + fill(star(15, -1, 5.5, 2.6), GOLD)
    move(scene, cloth, (u, v, h + (height - 13) / 0.8), together(pulse(0.82, 1.08, 3), swing(-7, 2, 3)))


def jet(scene, *place, reach=26, fall=26):
    """Water that springs from a point and falls all around it."""
    arcs = "".join(
        f"M0,0Q{reach * x * 0.7},{-30 + y} {reach * x},{fall + y}"
        for x, y in ((-1, 0), (1, 0), (-0.45, 11), (0.45, 11))
    )
    drops = dot(-reach, fall, 3, WHITE) + dot(reach, fall, 3, WHITE)
    move(
        scene,
        stroke(arcs, SKY, 3.6, 0.85) + stroke(arcs, WHITE, 1.5, stroke_dasharray="7 5") + drops,
        place,
        pulse(1.07, 0.93, 6),
    )


def ripples(scene, *place):
    for ring in range(2):
        move(scene, stroke(oval(0, 0, 11, 7), WHITE, 1.2, 0.8), place, drift(0, 0, ring / 2, 1.8))

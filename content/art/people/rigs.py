"""The rigs of people: small ones that walk the roads, and large ones for the dialogs."""

from city.rigging import part_sprite, world_rig
from kit import figures
from kit.figures import EYES, HIP, NECK, SHOULDER
from kit.motion import pulse, shuttle, swing
from kit.svg import contact_shadow, document, group, mirrored
from pipeline.picture import Picture
from pipeline.rig import Rig

from .cast import TUTORS, WALKERS

WALKER_SCALE = 0.22
PORTRAIT_RESOLUTION = 0.9
# A portrait is shown this much larger than it is drawn: about 500 canvas units tall.
PORTRAIT_SCALE = 1.25


def _assemble(rig, person, sprite, scale):
    """`sprite(part, drawing)` makes each picture."""

    def add(name, drawing, at, parent, picture_name=None):
        rig.part(name, sprite(picture_name or name, drawing), (at[0] * scale, at[1] * scale), parent)

    figure = rig.bone("figure")
    body = rig.bone("body", parent=figure)
    add("leftLeg", figures.leg(person), (-HIP[0], HIP[1]), figure, "leg")
    add("rightLeg", figures.leg(person), HIP, figure, "leg")
    add("leftArm", mirrored(figures.arm(person)), (-SHOULDER[0], SHOULDER[1]), body)
    add("torso", figures.torso(person), (0, 0), body)
    add("rightArm", figures.arm(person, person.tool), SHOULDER, body)
    add("head", figures.head(person), NECK, body)
    add("eyes", figures.eyes(person), EYES, "head")


def _idle(animation, scale):
    pulse(1.008, 1.014, 2)(animation, "body")
    swing(2.5, 1, -2)(animation, "head")
    shuttle(0, 3 * scale, 2)(animation, "head")
    swing(-5, 2)(animation, "leftArm")
    swing(20, 1, 12)(animation, "rightArm")
    animation.scale("eyes", [(0.6, 1, 1), (0.625, 1, 0.08), (0.65, 1, 1)])


def _walk(animation, scale):
    for part, degrees in (("leftLeg", 27), ("rightLeg", -27), ("leftArm", -16), ("rightArm", 16)):
        swing(degrees, 1, -degrees)(animation, part)
    shuttle(0, -13 * scale, 2)(animation, "figure")
    swing(2, 1, -2)(animation, "body")


def _cheer(animation, scale):
    shuttle(0, -70 * scale, 3)(animation, "figure")
    for part, sign in (("leftArm", -1), ("rightArm", 1)):
        animation.rotate(
            part, [(0, 0), (0.15, 115 * sign), (0.35, 85 * sign), (0.5, 115 * sign), (0.8, 105 * sign), (1, 0)]
        )


def _turn_away(animation):
    animation.switch("head", [(0, "behind")])
    animation.switch("torso", [(0, "behind")])
    animation.switch("eyes", [(0, None)])
    animation.scale("figure", [(0, -1, 1)])


def walker_rig(name, person):
    """Its `left` animations face down and right on the screen, and its `right` ones up and left."""

    def sprite(_, drawing):
        return part_sprite(group(drawing, scale=WALKER_SCALE), 60)

    rig = world_rig(f"char-{name}")
    rig.part("shadow", part_sprite(contact_shadow(24)), outline=False)
    _assemble(rig, person, sprite, WALKER_SCALE)
    for part, draw in (("head", figures.head), ("torso", figures.torso)):
        rig.attach(part, sprite(part, draw(person, from_behind=True)), name="behind")
    for state, seconds, animate in (("idle", 4, _idle), ("walk", 0.7, _walk)):
        for side in ("left", "right"):
            animate(rig.animation(f"{state}-{side}", seconds), WALKER_SCALE)
        _turn_away(rig.animation(f"{state}-right", seconds))
    _cheer(rig.animation("happiness", 1.5), WALKER_SCALE)
    return rig


def portrait_rig(name, person):
    def sprite(part, drawing):
        svg = document(drawing, (-140, -260, 280, 420), PORTRAIT_RESOLUTION)
        return Picture(
            f"{name}-{part}", "portraits", svg, (0.5, 160 / 420), pixels_per_unit=100 * PORTRAIT_RESOLUTION, trim=True
        )

    rig = Rig(name, "overlay", 100, PORTRAIT_SCALE)
    _assemble(rig, person, sprite, 1)
    _idle(rig.animation("idle", 4), 1)
    rig.animation("appearing", 0.7).scale("figure", [(0, 0.6, 0), (0.4, 0.6, 0), (1, 1, 1)], "outBack")
    for cheering in ("happiness", "competition"):
        _cheer(rig.animation(cheering, 1.5), 0.4)
    return rig


def artworks():
    yield from (walker_rig(name, person) for name, person in WALKERS.items())
    yield from (portrait_rig(name, person) for name, person in {**WALKERS, **TUTORS}.items())

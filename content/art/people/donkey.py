"""The donkey that pulls a wagon of the caravansary, in the interface. It faces left, where its caravan goes."""

from kit.palette import INK, dark, light
from kit.svg import ball, contact_shadow, document, dot, fill, group, oval, rod, solid, stroke
from pipeline.picture import Picture
from pipeline.rig import Rig

COAT = "#9a8f86"
MANE = "#4d3f37"
MUZZLE = "#ece1d0"
HARNESS = "#c0392b"
SCALE = 2.4
RESOLUTION = 1

# Joints, in the drawing's units with y down and the hooves on 0.
BODY = (0, -34)
HEAD = (-25, -42)
TAIL = (29, -40)
FRONT_HIP = (-17, -27)
BACK_HIP = (19, -27)


def _leg(color):
    return rod("M0,0L0,23", color, 7) + dot(0, 25, 4, INK)


def _body():
    trunk = solid("M-30,-6Q-32,-20-14,-22Q8,-24 26,-18Q36,-10 32,6Q28,16 8,16H-14Q-32,14-30,-6Z", COAT)
    belly = fill(oval(0, 11, 22, 5), light(COAT, 0.35))
    harness = rod("M-24,-12Q-18,2-22,12", HARNESS, 4) + rod("M-22,0H30", dark(HARNESS, 0.2), 2.5)
    return trunk + belly + harness


def _head():
    neck = solid("M-2,6L6,-2Q-6,-18-16,-20L-22,-10Q-14,-4-2,6Z", COAT)
    mane = rod("M4,-2Q-6,-16-16,-22", MANE, 4)
    ears = rod("M-17,-20L-15,-38", COAT, 5.5) + rod("M-12,-19L-6,-36", dark(COAT, 0.15), 5)
    inner = rod("M-16,-23L-15,-34", light(COAT, 0.5), 2)
    skull = solid("M-13,-22Q-30,-24-36,-12Q-38,-4-32,-2Q-22,0-14,-8Z", COAT)
    muzzle = ball(-33, -7, 6.5, MUZZLE, 5.5) + dot(-36, -8, 1.2, INK)
    return neck + mane + ears + inner + skull + muzzle + dot(-22, -16, 1.8, INK)


def _tail():
    return stroke("M0,0Q8,8 6,22", COAT, 3) + solid("M3,18Q10,20 9,30Q4,28 3,18Z", MANE)


def _picture(part, drawing):
    """Each part is drawn around its joint, which becomes the picture's pivot."""
    svg = document(group(drawing, scale=SCALE), (-130, -130, 260, 260), RESOLUTION)
    return Picture(f"donkey-{part}", "portraits", svg, (0.5, 0.5), pixels_per_unit=100 * RESOLUTION, trim=True)


def donkey_rig():
    rig = Rig("donkey", "overlay", 100)

    def part(name, drawing, parent, at):
        rig.part(name, _picture(name, drawing), (at[0] * SCALE, at[1] * SCALE), parent)

    def relative(joint):
        return (joint[0] - BODY[0], joint[1] - BODY[1])

    part("shadow", contact_shadow(30), "root", (0, 0))
    figure = rig.bone("figure")
    part("backLegFar", _leg(dark(COAT, 0.25)), figure, (BACK_HIP[0] + 5, BACK_HIP[1]))
    part("frontLegFar", _leg(dark(COAT, 0.25)), figure, (FRONT_HIP[0] + 5, FRONT_HIP[1]))
    part("body", _body(), figure, BODY)
    part("tail", _tail(), "body", relative(TAIL))
    part("head", _head(), "body", relative(HEAD))
    part("backLeg", _leg(COAT), figure, BACK_HIP)
    part("frontLeg", _leg(COAT), figure, FRONT_HIP)
    _animate(rig)
    return rig


def _animate(rig):
    rig.animation("nothing", 1).rotate("head", [(0, 0), (1, 0)])

    walking = rig.animation("walking", 0.8)
    for leg, degrees in (("frontLeg", 24), ("backLegFar", 24), ("backLeg", -24), ("frontLegFar", -24)):
        walking.rotate(leg, [(0, degrees), (0.5, -degrees), (1, degrees)])
    walking.move("body", [(0, 0, 0), (0.25, 0, -2.5), (0.5, 0, 0), (0.75, 0, -2.5), (1, 0, 0)])
    walking.rotate("head", [(0, 0), (0.25, 5), (0.5, 0), (0.75, 5), (1, 0)])
    walking.rotate("tail", [(0, -6), (0.5, 8), (1, -6)])

    starting = rig.animation("start-moving", 0.5)
    starting.rotate("head", [(0, 0), (0.6, 12), (1, 4)])
    starting.rotate("frontLeg", [(0, 0), (1, 18)])
    starting.rotate("backLeg", [(0, 0), (1, -14)])
    starting.move("body", [(0, 0, 0), (0.6, -3, 1), (1, 0, 0)])

    braying = rig.animation("braying", 1.6)
    braying.rotate("head", [(0, 0), (0.2, -30), (0.35, -22), (0.5, -32), (0.65, -22), (0.8, -30), (1, 0)])
    braying.scale("body", [(0, 1, 1), (0.2, 1.02, 1.04), (0.5, 1.03, 1.05), (0.8, 1.02, 1.04), (1, 1, 1)])
    braying.rotate("tail", [(0, 0), (0.3, 20), (0.7, 16), (1, 0)])

    chewing = rig.animation("chewing", 2)
    chewing.rotate("head", [(0, 0), (0.15, 26), (0.3, 21), (0.45, 26), (0.6, 21), (0.75, 26), (1, 0)])

    itching = rig.animation("itching", 1.5)
    itching.rotate("backLeg", [(0, 0), (0.2, -38), (0.35, -26), (0.5, -38), (0.65, -26), (0.8, -38), (1, 0)])
    itching.rotate("head", [(0, 0), (0.2, 40), (0.8, 40), (1, 0)])
    itching.rotate("tail", [(0, 0), (0.25, 25), (0.5, -15), (0.75, 25), (1, 0)])
    itching.move("body", [(0, 0, 0), (0.3, 2, 0), (0.6, -2, 0), (1, 0, 0)])


def artworks():
    yield donkey_rig()

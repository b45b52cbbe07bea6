"""People. A figure is about 400 units tall, turned a little to the right, and made of parts that a rig can move."""

from dataclasses import dataclass

from .palette import CRIMSON, GOLD, INK, PINK, RED, SKIN, WALNUT, WHITE, dark, light, mix
from .svg import clipped, dot, fill, glow, group, mirrored, oval, scatter, solid, star, stroke, symmetric

HIP = (24, -112)
SHOULDER = (48, -214)
NECK = (0, -228)
HAIR = "#4a2c22"


@dataclass(frozen=True)
class Person:
    coat: str
    trim: str
    headwear: str
    headwear_color: str
    facial_hair: str = ""
    hair: str = HAIR
    skin: str = SKIN
    apron: str = None
    # An icon held in the hand.
    tool: str = ""

    @property
    def wears_dress(self):
        return self.headwear == "scarf"


def _form(outline, color):
    return solid(outline, color, edge=2.6)


def leg(person):
    trousers = _form("M-22,0H22Q30,56 14,92H-14Q-30,56-22,0Z", mix(person.trim, INK, 0.45))
    return trousers + _form("M-17,88H14Q26,98 42,90Q40,113 14,113H-16Q-22,100-17,88Z", WALNUT)


def arm(person, tool=""):
    """The arm on the right of the picture, hanging from its shoulder."""
    sleeve = _form("M-14,-8Q14,-20 24,14L36,72Q18,84 0,78L-12,30Z", person.coat) + stroke(
        "M3,73Q18,78 33,68", person.trim, 9
    )
    held = group(tool, at=(52, 88), scale=0.95) if tool else ""
    return sleeve + held + _form(oval(20, 92, 16, 16), person.skin)


def torso(person, from_behind=False):
    hem, flare = (-28, 84) if person.wears_dress else (-70, 68)
    chest = "M-54,-144Q-52,-160-55,-196Q-54,-228-24,-236H24Q54,-228 55,-196Q52,-160 54,-144"
    outline = f"{chest}L{flare},{hem}Q0,{hem + 24} {-flare},{hem}Z"
    motifs = scatter(
        fill(star(0, 0, 8, 3.5, 4), light(person.coat, 0.55)), [(x, y) for x in (-40, 44) for y in (-190, -108)]
    )
    details = motifs + stroke(f"M{-flare},{hem - 9}Q0,{hem + 15} {flare},{hem - 9}", person.trim, 11)
    if not from_behind:
        details += fill("M-20,-236H28L6,-168Z", WHITE) + stroke(
            f"M-22,-234L6,-166L30,-234M6,-166V{hem + 8}", person.trim, 8
        )
    if person.apron and not from_behind:
        details += _form("M-22,-204H32L36,-150L50,-76Q4,-62-42,-76L-28,-150Z", person.apron)
    details += _form("M-60,-156Q0,-142 60,-156V-134Q0,-118-60,-134Z", person.trim)
    buckle = "" if from_behind else _form(oval(6, -137, 11), GOLD)
    return _form(outline, person.coat) + clipped(outline, details) + buckle


def _turban(color):
    folds = stroke(
        "M-72,-104Q-20,-108 44,-162M-62,-136Q-24,-138 10,-170M74,-104Q40,-104 8,-126M68,-134Q50,-132 32,-144",
        dark(color, 0.25),
        3.5,
    )
    return (
        _form("M-68,-84C-104,-150-40,-176 0,-174C40,-176 104,-150 68,-84Q40,-100 6,-114Q-34,-100-68,-84Z", color)
        + folds
    )


def _felt_cap(color):
    return _form("M-62,-98C-70,-186 70,-186 62,-98Q0,-120-62,-98Z", color) + stroke(
        "M-58,-108Q0,-130 58,-108", GOLD, 6, stroke_dasharray="0 13"
    )


def _straw_hat(color):
    brim = _form("M-104,-100Q0,-156 104,-100Q70,-84 0,-104Q-70,-84-104,-100Z", color)
    return (
        brim
        + _form("M-52,-118C-52,-186 52,-186 52,-118Q0,-130-52,-118Z", color)
        + stroke("M-48,-124Q0,-136 48,-124", RED, 9)
    )


def _fluted_crown(color):
    flutes = stroke("".join(f"M{x},-118L{x * 1.14},-172" for x in range(-45, 46, 15)), dark(color, 0.25), 3)
    return _form("M-60,-98L-68,-172Q0,-188 68,-172L60,-98Q0,-116-60,-98Z", color) + flutes


def _headband(color):
    return _form("M-67,-88Q0,-112 67,-88L62,-108Q0,-132-62,-108Z", color) + _form("M-64,-98L-92,-82L-80,-66Z", color)


def _scarf(color):
    cloth = _form("M-72,-50C-86,-176 86,-176 72,-50Q66,-108 4,-122Q-62,-108-72,-50Z", color)
    return cloth + stroke("M-60,-88Q-36,-118 4,-122Q42,-118 62,-88", GOLD, 9, stroke_dasharray="0 15")


HEADWEAR = {
    "turban": _turban,
    "cap": _felt_cap,
    "straw": _straw_hat,
    "crown": _fluted_crown,
    "band": _headband,
    "scarf": _scarf,
}
BEARDS = {
    "beard": "M-62,-58Q-50,-26-24,-34Q8,-44 36,-34Q56,-30 62,-58Q68,14 6,22Q-66,14-62,-58Z",
    "long": "M-62,-58Q-50,-26-24,-34Q8,-44 36,-34Q56,-30 62,-58Q74,30 8,74Q-70,30-62,-58Z",
}


def eyes(person):
    """Around the origin, so that squashing them is a blink."""
    eye = (
        fill(oval(0, 0, 12, 14), WHITE)
        + fill(oval(2, 1, 8.5, 10.5), "#5a3018")
        + dot(2, 1, 5, INK)
        + dot(-1, -4, 3.4, WHITE)
    )
    eye += stroke("M-13,-3Q0,-22 13,-3", INK, 4.5 if person.wears_dress else 3)
    return scatter(eye, [(-24, 0), (24, 0)])


EYES = (7, -70)


def _face(person):
    cheeks = symmetric(glow(38, -44, 16, PINK, 0.6, 11))
    brows = symmetric(stroke("M13,-92Q26,-100 38,-90", dark(person.hair, 0.15), 4 if person.wears_dress else 7))
    lips = CRIMSON if person.wears_dress else dark(CRIMSON, 0.5)
    mouth = fill("M-17,-30Q0,-24 17,-30Q12,-10 0,-10Q-12,-10-17,-30Z", lips) + fill(
        "M-13,-28Q0,-23 13,-28L11,-22Q0,-19-11,-22Z", WHITE
    )
    beard = group(_form(BEARDS[person.facial_hair], person.hair), at=(-7, 0)) if person.facial_hair in BEARDS else ""
    moustache = (
        symmetric(_form("M0,-42Q18,-48 28,-36Q38,-32 44,-42Q42,-20 20,-25Q6,-26 0,-33Z", person.hair))
        if person.facial_hair
        else ""
    )
    nose = solid(oval(2, -49, *((7, 6) if person.wears_dress else (11, 10))), mix(person.skin, RED, 0.1), edge=1)
    return group(cheeks, brows, beard, mouth, moustache, nose, at=(7, 0))


def head(person, from_behind=False):
    """Above the neck, without the eyes."""
    cloth = person.headwear_color
    ears = "" if person.wears_dress else symmetric(_form(oval(64, -60, 11, 15), person.skin))
    drape = (
        _form("M-72,-70C-80,-170 80,-170 72,-70Q84,-10 52,14L0,46L-52,14Q-84,-10-72,-70Z", cloth)
        if person.wears_dress
        else ""
    )
    hat = HEADWEAR[person.headwear](cloth)
    if from_behind:
        return drape or ears + _form(oval(0, -70, 65, 67), person.hair) + hat
    fringe = _form("M-64,-62C-78,-160 78,-160 64,-62Q56,-98 6,-114Q-52,-98-64,-62Z", person.hair)
    skull = fill(oval(0, -64, 63, 64), person.skin) + clipped(
        oval(0, -64, 63, 64), stroke(oval(-9, -74, 74), dark(person.skin, 0.14), 16)
    )
    return (
        drape + ears + skull + stroke(oval(0, -64, 63, 64), dark(person.skin, 0.45), 2.6) + fringe + _face(person) + hat
    )


def whole(person, arms=(0, 0)):
    """One still drawing; `arms` are the degrees by which the left and the right one are raised."""
    legs = scatter(leg(person), [(-HIP[0], HIP[1]), HIP])
    left = mirrored(group(arm(person), at=SHOULDER, rotate=-arms[0]))
    right = group(arm(person, person.tool), at=SHOULDER, rotate=-arms[1])
    return legs + torso(person) + left + right + group(head(person), group(eyes(person), at=EYES), at=NECK)

"""Raw materials and what the workshops make of them."""

from kit import beasts
from kit.emoji import emoji
from kit.palette import (
    CLAY, COPPER, CRIMSON, GOLD, INK, IRON, LAPIS, LEAF, ORANGE, PINE, RED, SAND, SKY, SLATE, STRAW, TURQUOISE, VIOLET,
    WALNUT, WHITE, WOOD, YELLOW, dark, light,
)
from kit.produce import leaf
from kit.svg import (
    ball, box, dot, edged, fill, gleam, group, oval, ring_points, rod, rosette, scatter, solid, star, stroke, symmetric,
)
from kit.textiles import coat, roll, rug, striped_rug
from kit.vessels import GLASS, basket, bowl, jug, mug, pot

FELT = "#b98c62"


def ore(vein, rock=SLATE):
    lump = solid("M-42,16L-32,-18L-6,-36L26,-26L43,6L32,32L-18,37Z", rock)
    facets = stroke("M-32,-18L-8,-4L26,-26M-8,-4L-2,34M-8,-4L43,6", dark(rock), 1.5)
    nugget = solid("M-12,4L-7,-10L8,-12L14,2L3,12Z", vein) + gleam("M-6,0l3,-6l7,-1", 2)
    return lump + facets + scatter(nugget, [(-22, 10, 0), (2, -20, 40), (20, 14, 100)], 1.15)


def ingots(color):
    bar = edged("M-22,-12H14L20,-3H-16Z", light(color, 0.5)) + solid("M-16,-3H20L24,14H-19Z", color)
    bar += edged("M-22,-12L-16,-3L-19,14L-27,3Z", dark(color, 0.15))
    return scatter(bar, [(-19, 18), (21, 18), (1, -6)], 1.05) + fill(star(22, -28, 13, 3, 4), WHITE)


def planks():
    plank = edged("M-44,6L20,-22L44,-12L-20,17Z", light(PINE, 0.2)) + edged("M-20,17L44,-12V-2L-20,27Z", WOOD)
    plank += edged("M-44,6L-20,17V27L-44,16Z", PINE) + stroke("M-28,6L14,-13M-8,4L28,-12", WOOD, 1.2)
    return scatter(plank, [(0, 14), (1, 0), (-1, -14)])


def elm_branch():
    leaves = scatter(leaf(), [(-6, -8, -50), (-6, -8, 5), (16, -6, 10), (22, 8, 110), (-22, 10, -40)])
    return rod("M-4,10L-6,-10", WALNUT, 5) + leaves + rod("M-32,32L30,-10", WALNUT, 17) + ball(-34, 33, 8, PINE, 9)


def spindle():
    yarn = ball(0, -2, 17, CRIMSON, 25) + stroke("M-15,-12L16,-5M-16,0L15,7M-13,11L9,17", light(CRIMSON), 1.5)
    return group(rod("M0,-52V52", PINE, 5), ball(0, 26, 25, WOOD, 8), yarn, rotate=35)


def fiber():
    strands = "".join(rod(f"M{x},-40C{x + 34},-14 {x - 34},14 {x},40", SAND, 4) for x in range(-14, 15, 4))
    return group(strands, rod("M-16,-3L16,3", WALNUT, 5), rotate=25)


def backgammon():
    points = "".join(
        fill(f"M{x},-29h10l-5,24Z", (CRIMSON, INK)[index % 2]) + fill(f"M{x},29h10l-5,-24Z", (INK, CRIMSON)[index % 2])
        for index, x in enumerate((-37, -26, -15, 5, 16, 27))
    )
    board = solid(box(-45, -36, 90, 72, 5), WALNUT) + fill(box(-39, -30, 36, 60) + box(3, -30, 36, 60), SAND)
    die = edged(box(-10, -10, 20, 20, 4), WHITE) + scatter(dot(0, 0, 2, INK), [(-5, -5), (0, 0), (5, 5)])
    return group(board, points, scatter(die, [(20, 2, 20)]), ball(-21, 22, 6, WHITE), rotate=-8)


def picture_frame():
    inlay = stroke(box(-28, -36, 56, 72), GOLD, 4, stroke_dasharray="0 8")
    return group(solid(box(-35, -43, 70, 86, 4), WOOD), inlay, edged(box(-21, -29, 42, 58), SAND), rotate=8)


def pane():
    sheet = solid("M-30,-30L26,-42V28L-30,40Z", SKY) + gleam("M-20,0L6,-28M-18,18L16,-18", 4)
    return group(sheet, at=(9, 3), opacity=0.85) + group(sheet, at=(-6, 0))


def tray():
    rim = "".join(ball(x, y, 7, COPPER) for x, y in ring_points(20, 40))
    engraving = rosette(stroke("M0,-8Q9,-18 0,-28Q-9,-18 0,-8", dark(COPPER), 1.6), 8)
    return group(rim, ball(0, 0, 40, COPPER), edged(oval(0, 0, 32), light(COPPER)), engraving, scale=(1, 0.75))


def sickle(blade=IRON):
    edge = solid("M-12,14C34,22 46,-30 2,-44C62,-42 54,42-16,24Z", light(blade)) + gleam("M30,-24Q44,-2 24,15", 2)
    return group(edge, rod("M-14,19L-38,36", WOOD, 10), at=(-2, 2))


def statue(figure):
    return solid(box(-34, 32, 68, 13, 3), WALNUT) + group(figure, at=(0, 33), scale=0.86)


def felt_hat():
    crown = solid("M-36,24C-44,-48 44,-48 36,24Q0,40-36,24Z", FELT)
    return (
        crown + stroke("M-35,14Q0,29 35,14", CRIMSON, 7) + stroke("M-33,15Q0,29 33,15", GOLD, 3, stroke_dasharray="0 8")
    )


def flask():
    body = solid("M-14,-44Q0,-36 14,-44Q2,-22 8,-12C44,2 36,42 0,42C-36,42-44,2-8,-12Q-2,-22-14,-44Z", "#4a9be6")
    return body + stroke("M-30,16Q0,30 30,16M-7,-14H7", GOLD, 3) + gleam("M-22,12q2,-12 12,-16", 4)


def tea_glass():
    glass = "M-20,-36H20Q10,-8 18,14Q20,30 0,30Q-20,30-18,14Q-10,-8-20,-36Z"
    tea = fill("M-14,-22H14Q10,-6 16,14Q17,27 0,27Q-17,27-16,14Q-10,-6-14,-22Z", "#c4501c")
    saucer = ball(0, 31, 40, GLASS, 12) + rod("M14,-20C40,-22 38,14 18,12", GLASS, 4)
    return saucer + edged(glass, GLASS) + tea + stroke("M-20,-35H20", GOLD, 3) + gleam("M-9,-16q2,14-2,30")


def mirror():
    outline = "M0,-46Q34,-26 30,6V30H-30V6Q-34,-26 0,-46Z"
    glass = group(solid(outline, SKY), gleam("M-16,4L8,-22M-10,18L16,-10", 5), at=(0, -2), scale=0.76)
    return solid("M-10,28L-24,44H24L10,28Z", GOLD) + solid(outline, GOLD) + glass


def toy_horse():
    horse = solid("M-42,-18L-28,-38L-24,-45L-18,-36Q-10,-26-6,-12H26Q34,-8 30,22H20L16,8H-10L-14,22H-24L-26,-14Z", PINE)
    paint = edged("M-2,-12H16V2H-2Z", RED) + rod("M-18,-36Q-8,-28-5,-14M30,-8q12,2 10,16", WALNUT, 4)
    wheels = scatter(ball(0, 0, 11, TURQUOISE) + dot(0, 0, 3, WHITE), [(-20, 33), (24, 33)])
    return horse + paint + dot(-28, -27, 2, INK) + rod("M-34,25H38", WOOD, 6) + wheels


def pen():
    reed = (
        solid("M-4,-48H5V16L0,32L-4,16Z", CLAY) + stroke("M-4,-26h9M-4,-4h9", GOLD, 2.5) + fill("M-2,23h5l-3,9Z", INK)
    )
    well = solid("M-30,8H-10V16Q6,22 2,42H-42Q-46,22-30,16Z", LAPIS) + ball(-20, 8, 12, GOLD, 4)
    return well + group(reed, at=(20, -2), rotate=24)


def tambourine():
    jingles = "".join(ball(x, y, 7, GOLD) for x, y in ring_points(7, 39))
    return ball(0, 0, 41, WOOD) + ball(-1, -1, 32, light(SAND, 0.4)) + fill(star(0, 0, 16, 9), CRIMSON) + jingles


def scarecrow():
    frame = rod("M0,0V46", WOOD, 5) + symmetric(stroke("M30,-2l14,-6M30,0h15M30,2l14,6M8,24l6,10", STRAW, 3))
    shirt = solid("M-34,-7H34V7H15L17,27H-17L-15,7H-34Z", TURQUOISE) + edged(box(2, 9, 9, 9), RED)
    head = ball(0, -18, 14, SAND) + symmetric(dot(5, -19, 2, INK)) + stroke("M-6,-12q6,5 12,0", INK, 1.5)
    return frame + shirt + head + solid("M-26,-26L-11,-31L0,-47L11,-31L26,-26Q0,-21-26,-26Z", STRAW)


def glockenspiel():
    colors = (RED, ORANGE, YELLOW, LEAF, TURQUOISE, VIOLET)
    bars = "".join(solid(box(-41 + i * 14, -34 + i * 3, 12, 68 - i * 6, 3), color) for i, color in enumerate(colors))
    return rod("M-44,-20L44,-10M-44,20L44,10", WOOD, 5) + bars + rod("M-2,6L34,42", PINE, 3.5) + ball(-4, 4, 7, WHITE)


def clay_lump():
    lump = solid("M-42,24Q-46,0-26,-8Q-22,-34 2,-32Q26,-32 28,-8Q48,0 42,24Q0,44-42,24Z", CLAY)
    return lump + stroke("M-26,-8Q-6,4 28,-8M-24,16q12,7 26,4", dark(CLAY), 2) + gleam("M-14,-16q4,-9 14,-9")


def _tilted(drawing):
    return group(drawing, rotate=14, scale=0.92)


ICONS = {
    "wool": beasts.fleece(40, 30),
    "elm": elm_branch(),
    "wood": emoji("WOOD"),
    "lumber": planks(),
    "felt": roll(FELT),
    "spindle": spindle(),
    "woolen": emoji("SCARF"),
    "seat": emoji("CHAIR"),
    "thread": emoji("SPOOL OF THREAD"),
    "clay": clay_lump(),
    "bowl": group(bowl(), at=(0, -12)),
    "frame": picture_frame(),
    "feltCoat": coat(FELT, CRIMSON),
    "copper": ore(COPPER, "#7f9a8c"),
    "backgammon": backgammon(),
    "worsted": emoji("BALL OF YARN"),
    "mug": mug(LAPIS),
    "glass": pane(),
    "jug": jug(CLAY),
    "iron": ingots(IRON),
    "chain": emoji("CHAINS"),
    "pot": pot(COPPER),
    "feltCarpet": _tilted(rug(SAND, WALNUT)),
    "fiber": fiber(),
    "basket": basket(),
    "tray": tray(),
    "jajim": _tilted(striped_rug(RED, GOLD, LAPIS, ORANGE, LEAF, GOLD, RED)),
    "glassMug": tea_glass(),
    "sicke": sickle(),
    "carpet": _tilted(rug(CRIMSON, LAPIS)),
    "paper": emoji("SCROLL"),
    "feltHat": felt_hat(),
    "jacket": coat(LAPIS, GOLD),
    "earthenStatue": statue(beasts.boar(CLAY)),
    "cupricStatue": statue(beasts.ibex(COPPER)),
    "crystallineStatue": statue(group(beasts.simurgh(SKY, WHITE), scale=0.88)),
    "ferrousStatue": statue(beasts.shirdal(IRON)),
    "pictorialCarpet": _tilted(rug(SKY, CRIMSON, group(beasts.ibex(GOLD), at=(2, 26), scale=0.58))),
    "glassContainer": flask(),
    "mirror": mirror(),
    "woodenToy": toy_horse(),
    "pen": pen(),
    "tambourine": tambourine(),
    "scarecrow": scarecrow(),
    "glockenSpiel": glockenspiel(),
    "aurous": ingots(GOLD),
}

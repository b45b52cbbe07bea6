"""The factories with a queue. Each has its own outline, its wares in the yard, and a sign."""

from icons import ITEMS
from kit import beasts, props
from kit.facades import door, hanging, iwan, opening, oven, shelves, stained_window, window
from kit.iso import cuboid, on_left, on_right
from kit.masonry import awning, block, chimney, gable, rafters, signboard, walls, wind_tower
from kit.motion import LEFT_PLANE, When, flame, move, pulse, shuttle, smoke, sparkles, spin, swing
from kit.palette import (
    ADOBE, BRICK, CLAY, COPPER, CRIMSON, GOLD, IRON, LAPIS, LEAF, ORANGE, PINE, PINK, PLASTER, RED, SKY, SLATE, STONE,
    TURQUOISE, VIOLET, WALNUT, WATER, WHITE, WOOD, YELLOW, dark, light,
)
from kit.plants import cypress
from kit.svg import ball, box, dot, edged, fill, glow, group, rod, rosette, solid, star, stroke
from kit.textiles import rug, striped_rug
from kit.turned import cap, course, cupola, dome, hoop, lathe, ringed, spire, tiled_hoop, tub, urn

from .rigging import factory_rig, painted


def _stand(scene, *wares):
    """Each ware is `(icon name, u, v)`."""
    for name, u, v in wares:
        scene.put(props.standing(ITEMS[name]), u, v, shadow=16)


def _sign(scene, name, u, v, h):
    scene.put(signboard(ITEMS[name]), u, v, h)


def mill(scene):
    block(scene, (10, 128), (-110, 10), (0, 88), ADOBE, ["", window(sill=26)], [window(sill=26)] * 2)
    _sign(scene, "flour", 100, -40, 88)
    tower = lathe(((0, 70), (170, 48)), PLASTER) + hoop(8, 69, STONE, 16) + tiled_hoop(150, 51, 12, TURQUOISE)
    tower += ringed(window(sill=0, width=14, height=26), 84, 59, 48) + group(door(WOOD, 36, 58), at=(6, 36))
    scene.put(tower + group(spire(56, CLAY), at=(0, -170), scale=(1, 0.8)), -30, 0, shadow=90)
    for u, v in ((72, 60), (105, 52), (94, 92)):
        scene.put(props.closed_sack(WHITE), u, v, shadow=18)
    scene.put(props.open_sack(GOLD), -88, 108, shadow=18)
    slats = stroke("".join(f"M2,{y}h32" for y in range(-122, -30, 15)) + "M18,-122V-32", WOOD, 1.4)
    sail = edged(box(2, -122, 32, 90), WHITE) + fill(box(2, -122, 32, 15), RED) + slats + rod("M0,0V-126", WALNUT, 4)
    sails = group(rosette(sail, 4), ball(0, 0, 10, GOLD), rotate=20)
    move(scene, sails, (-30, 56, 222), spin(), When.WORKING, {"rotation": 22, "scaleX": 0.8})


def bakery(scene):
    front = [shelves(ITEMS["bread"], ITEMS["fatir"]), door()]
    block(scene, (-125, 45), (-120, 45), (0, 132), ADOBE, front, [], ORANGE)
    scene.put(cupola(46, ADOBE), -48, -48, 132, shadow=50)
    block(scene, (45, 130), (-110, 30), (0, 92), BRICK, [oven()], [window(sill=28)] * 2)
    chimney(scene, 88, -72, 92, 95)
    scene.put(cupola(30, CLAY), 88, -10, 92, shadow=32)
    smoke(scene, 88, -72, 192)
    flame(scene, 88, 32, 14, when=When.ONLY_WORKING)
    awning(scene, (-128, -42), (45, 88), 108, ORANGE, 16)
    _sign(scene, "bread", 5, 40, 130)
    scene.put(props.table([ITEMS["bread"], ITEMS["fatir"], ITEMS["bread"]]), -75, 116, shadow=40)
    scene.put(props.log_pile(44), 104, 92, scale=0.8, shadow=36)
    scene.put(props.closed_sack(WHITE), 40, 112, shadow=18)


def grocery(scene):
    front = [shelves(ITEMS["jam"], ITEMS["vinegar"]), shelves(ITEMS["tomatoPaste"], ITEMS["whey"])]
    block(scene, (-122, 90), (-122, 35), (0, 138), PLASTER, front, [door(LEAF), window()], LEAF)
    chimney(scene, -88, -90, 138, 44)
    smoke(scene, -88, -90, 186)
    for u, fruit in ((-20, CRIMSON), (42, ORANGE)):
        scene.put(tub(24, 4, PINE, fruit), u, -72, 138, shadow=24)
    awning(scene, (-126, 94), (35, 76), 116, LEAF, 16)
    _sign(scene, "vinegar", -16, 22, 136)
    for u, name in ((-100, "apple"), (-56, "grapes"), (-12, "lemon"), (32, "plum")):
        scene.put(props.crate(ITEMS[name]), u, 112, shadow=28)
    scene.put(props.barrel(), 118, -82, shadow=18)
    scene.put(tub(24, 22, WOOD, VIOLET), 106, 96, shadow=28)
    move(scene, rod("M0,0L8,-36", PINE, 4), (106, 96, 27), swing(26, 3), When.WORKING)


def dairy(scene):
    """Built onto a stepped ice house."""
    profile = [(step * 19, 72 * (1 - (step / 9.3) ** 1.7)) for step in range(10)]
    ice_house = lathe(profile, PLASTER) + "".join(hoop(h, r, dark(PLASTER, 0.2), 1.8) for h, r in profile[1:])
    scene.put(ice_house + tiled_hoop(57, profile[3][1], 11), 48, -52, shadow=90)
    block(scene, (-128, 18), (-60, 66), (0, 116), WHITE, [door(LAPIS), window(LAPIS)], [window(LAPIS)], LAPIS)
    _sign(scene, "cheese", -55, 20, 116)
    scene.put(props.table([ITEMS["cheese"], ITEMS["yogurt"]], 70, SKY), -20, 116, shadow=34)
    _stand(scene, ("milkJug", -118, 100), ("milkJug", -90, 118), ("milkJug", 126, 40))
    scene.put(tub(17, 36, WOOD, WHITE), 82, 96, shadow=22)
    move(scene, rod("M0,0V-30M-7,-30H7", PINE, 3.5), (82, 96, 45), shuttle(0, -9, 6), When.WORKING)


def _drying_line(scene, us, v, cloths):
    for u in us:
        scene.beam((u, v, 0), (u, v, 104), WALNUT, 4)
    step = (us[1] - us[0]) / len(cloths)
    for index, cloth in enumerate(cloths):
        scene.add(on_left((us[0] + step * (index + 0.5), v, 98), cloth))
    scene.beam((us[0], v, 99), (us[1], v, 99), WOOD, 3)


def wool_works(scene):
    walls(scene, (-122, 70), (-122, 0), (0, 108), ADOBE, [window(), opening(), window()], [door()])
    gable(scene, (-122, 70), (-122, 0), 108, 56, ADOBE)
    _sign(scene, "worsted", 30, -50, 152)
    for u, v in ((108, -92), (112, -42)):
        scene.put(beasts.fleece(24, 18), u, v, 14, shadow=26)
    skeins = [rod("M-4,0Q-9,50 0,52Q9,50 4,0", color, 6) for color in (CRIMSON, GOLD, TURQUOISE, VIOLET, WHITE)]
    _drying_line(scene, (-132, -12), 96, skeins)
    scene.cuboid((40, 124), (70, 92), (0, 12), WOOD)
    scene.beam((70, 80, 12), (70, 80, 56), WALNUT, 5)
    scene.put(props.standing(ITEMS["spindle"], 0.3), 114, 82, 12)
    move(scene, props.wheel(34, PINE), (70, 86, 56), spin(2), When.WORKING, LEFT_PLANE)


def sawmill(scene):
    boards = stroke("".join(f"M-70,{y}H70" for y in range(-100, 0, 13)), dark(WOOD, 0.25), 1.4)
    walls(scene, (-125, 45), (-122, 0), (0, 110), WOOD, [boards + opening(80, 92, PINE)], [boards + window()])
    gable(scene, (-125, 45), (-122, 0), 110, 58, WOOD, CLAY)
    _sign(scene, "lumber", 6, -50, 156)
    scene.put(props.log_pile(105), 102, -52, shadow=50)
    scene.put(fill("M-40,0Q0,-26 40,0Q0,18-40,0Z", light(PINE)), -20, 110)
    scene.cuboid((-118, 40), (56, 92), (0, 30), WALNUT, WOOD)
    scene.beam((-112, 74, 42), (-50, 74, 42), WOOD, 17)
    blade = (
        solid(star(0, 0, 32, 26, 18), light(IRON, 0.5)) + dot(0, 0, 6, dark(IRON)) + rosette(dot(0, -15, 2.6, IRON), 3)
    )
    move(scene, blade, (-14, 78, 56), spin(6), When.WORKING, LEFT_PLANE)
    scene.put(props.plank_pile(), 92, 112, shadow=40)
    smoke(scene, -36, 78, 44)


def vendor_wheels(scene):
    scene.put("", shadow=70)
    scene.beam((-88, 14, 44), (-50, 14, 44), WOOD, 4)
    scene.beam((-50, 26, 0), (-50, 26, 30), WALNUT, 4)
    scene.add(cuboid((-56, 62), (-34, 34), (26, 72), TURQUOISE, PLASTER))
    scene.add(
        on_left((-28, 34, 50), fill(star(0, 0, 15, 8), GOLD)) + on_right((62, 0, 50), fill(star(0, 0, 15, 8), GOLD))
    )
    scene.add(on_left((26, 38, 27), props.wheel(27, RED)))
    for u in (-52, 58):
        scene.beam((u, -30, 72), (u, -30, 176), GOLD, 3)
        scene.beam((u, 26, 72), (u, 26, 160), GOLD, 3)
    for u, name in ((-34, "cottonCandy"), (4, "faloodeh"), (40, "beetroot")):
        scene.put(props.standing(ITEMS[name], 0.32), u, 14, 72)
    awning(scene, (-64, 70), (-42, 32), 180, RED, 18, posts=False)
    smoke(scene, 40, 20, 95)
    _stand(scene, ("pot", 78, 68))


def _kiln(color):
    profile = ((0, 56), (40, 56), (75, 44), (105, 22), (135, 15))
    courses = "".join(course(h, r, color) for h, r in ((20, 56), (40, 56), (58, 50), (75, 44), (92, 32)))
    return (
        lathe(profile, color)
        + courses
        + cap(135, 15, light(color))
        + cap(135, 10, dark(color, 0.75))
        + group(oven(30, 36, 0), at=(-6, 28))
    )


def pottery(scene):
    block(
        scene, (-128, 10), (-122, 35), (0, 122), ADOBE, [shelves(ITEMS["bowl"], ITEMS["jug"]), window()], [], TURQUOISE
    )
    for u, v in ((-96, -88), (-58, -92)):
        scene.put(urn(), u, v, 122, shadow=14)
    _sign(scene, "jug", -55, 10, 122)
    scene.put(_kiln(CLAY), 72, -40, shadow=72)
    smoke(scene, 72, -40, 172)
    for u, v, color, size in (
        (-118, 84, TURQUOISE, 1.4),
        (-84, 110, CLAY, 1.1),
        (122, 66, LAPIS, 1.3),
        (106, 112, CLAY, 1),
    ):
        scene.put(urn(color), u, v, scale=size, shadow=14)
    scene.put(tub(12, 14, WALNUT, WOOD) + cap(18, 24, PINE), 10, 100, shadow=26)
    move(scene, urn(CLAY, CLAY), (10, 100, 22), pulse(0.82, 1.2, 3), When.WORKING)


def woodcraft(scene):
    front = [stained_window(), door(WALNUT), stained_window()]
    walls(scene, (-124, 84), (-122, 15), (0, 120), PLASTER, front, [hanging(ITEMS["backgammon"], 96, 0.7)])
    gable(scene, (-124, 84), (-122, 15), 120, 60, PLASTER, TURQUOISE)
    _sign(scene, "seat", 40, -44, 168)
    scene.put(props.table([ITEMS["woodenToy"], ITEMS["tambourine"]]), -70, 96, shadow=40)
    scene.put(props.plank_pile(), 84, 60, shadow=40)
    _stand(scene, ("seat", 122, 0), ("seat", 30, 120))
    saw = edged("M-26,-4H14V8L-26,1Z", light(IRON, 0.4)) + rod("M14,-5h9v13h-9Z", RED, 3)
    move(scene, group(saw, rotate=-25), (92, 66, 34), shuttle(-11, 6, 6), When.WORKING)


def textile(scene):
    block(scene, (-124, 60), (-124, 0), (0, 140), BRICK, [window(), door(VIOLET), window()], [window()] * 2, VIOLET)
    wind_tower(scene, -88, -88, 140, 88, BRICK)
    _sign(scene, "jacket", 10, -30, 140)
    for v, dye in ((-88, CRIMSON), (-20, LAPIS), (48, GOLD)):
        scene.put(tub(24, 24, STONE, dye), 108, v, shadow=28)
    smoke(scene, 108, -20, 36)
    cloths = [
        edged("M-17,0H17V70Q0,78-17,70Z", color)
        + stroke("M-17,58H17M-17,64H17", WHITE, 2)
        + fill(star(0, 28, 9, 4), WHITE)
        for color in (PINK, TURQUOISE, YELLOW, VIOLET)
    ]
    _drying_line(scene, (-130, 50), 112, cloths)
    move(scene, rod("M0,0L8,-36", PINE, 4), (108, 48, 29), swing(26, 3), When.WORKING)


def _hammering(scene, u, v, h):
    hammer = rod("M0,0H-30", WOOD, 3.5) + solid(box(-37, -9, 12, 18, 2), IRON)
    move(scene, hammer, (u + 24, v - 24, h + 10), swing(-55, 5), When.WORKING)
    sparkles(scene, u, v, h)


def blacksmith(scene):
    tools = hanging(ITEMS["sicke"], 100, 0.5)
    walls(scene, (-124, 62), (-122, 20), (0, 118), STONE, [oven(66, 72), opening(frame=SLATE)], [tools, window(IRON)])
    gable(scene, (-124, 62), (-122, 20), 118, 50, STONE, SLATE)
    chimney(scene, -78, -18, 140, 88)
    smoke(scene, -78, -18, 232)
    flame(scene, -78, 22, 14, size=1.2, when=When.ONLY_WORKING)
    _sign(scene, "hammer", 22, -44, 160)
    scene.put(tub(19, 22, WOOD, WATER), 104, -20, shadow=22)
    scene.put(props.rock(20, dark(SLATE, 0.4)), -104, 92, shadow=24)
    scene.put(props.anvil(), 0, 96, scale=1.2, shadow=24)
    _stand(scene, ("iron", 104, 78))
    _hammering(scene, 0, 96, 54)


def coppersmith(scene):
    trays = [hanging(ITEMS["tray"], 100, 0.55)] * 2
    block(scene, (-122, 80), (-122, 35), (0, 134), BRICK, [shelves(ITEMS["pot"], ITEMS["tray"]), oven()], trays, LAPIS)
    chimney(scene, 50, -92, 134, 52)
    smoke(scene, 50, -92, 190)
    scene.put(dome(48, COPPER), -42, -50, 134, shadow=56)
    _sign(scene, "pot", 48, 18, 134)
    scene.put(props.table([ITEMS["pot"], ITEMS["cupricStatue"]], cloth=TURQUOISE), -76, 104, shadow=40)
    scene.put(urn(COPPER, GOLD), 116, -30, scale=1.5, shadow=14)
    scene.put(tub(26, 26, COPPER, dark(COPPER)), 66, 102, shadow=30)
    _hammering(scene, 66, 102, 36)


def glass_works(scene):
    block(
        scene,
        (-126, 30),
        (-124, 40),
        (0, 140),
        WHITE,
        [stained_window(20, 52, 84), door(TURQUOISE)],
        [stained_window(64, 40, 44)] * 2,
        TURQUOISE,
    )
    scene.put(dome(48, SKY), -48, -44, 140, shadow=56)
    scene.put(_kiln(BRICK), 88, -26, scale=0.78, shadow=70)
    smoke(scene, 88, -26, 136)
    _sign(scene, "glassContainer", 6, 28, 140)
    scene.put(props.table([ITEMS["glassContainer"], ITEMS["glassMug"], ITEMS["mirror"]]), -66, 106, shadow=40)
    for u, v, color in ((122, 70, LEAF), (96, 118, VIOLET)):
        scene.put(urn(light(color), WHITE), u, v, shadow=14)
    scene.beam((26, 100, 0), (26, 100, 30), WALNUT, 4)
    scene.beam((0, 100, 26), (54, 100, 38), IRON, 2.5)
    move(scene, glow(0, 0, 16, ORANGE, 0.5) + ball(0, 0, 8, ORANGE), (60, 100, 39), pulse(1.7, 1.7, 2), When.WORKING)


def carpet_works(scene):
    carpets = [hanging(rug(CRIMSON, LAPIS), 112, 0.95), hanging(rug(TURQUOISE, CRIMSON), 112, 0.95)]
    block(scene, (-124, 100), (-124, 20), (0, 148), ADOBE, ["", iwan(90, 122, CRIMSON)], carpets, CRIMSON)
    rafters(scene, (-124, -10), 20, 118)
    scene.put(props.spread(striped_rug(RED, GOLD, LAPIS, GOLD, RED)), -70, -52, 148)
    scene.put(dome(38, CRIMSON), 40, -60, 148, shadow=44)
    warp = stroke("".join(f"M{x},0V60" for x in range(-34, 35, 4)), WHITE, 1.5)
    _drying_line(scene, (-124, -28), 82, [warp + group(rug(CRIMSON, LAPIS), at=(0, 64), scale=(1.1, 0.68))])
    move(scene, rod("M-9,-6L9,6", GOLD, 5), (-100, 86, 66), shuttle(30, 21, 4), When.WORKING)
    scene.put(props.spread(rug(LAPIS, CRIMSON), scale=1.1), 44, 86)
    scene.put(cypress(84), 122, 110, shadow=16)


DESIGNS = {
    "mill": mill,
    "bakery": bakery,
    "grocery": grocery,
    "dairy": dairy,
    "woolWorks": wool_works,
    "sawmill": sawmill,
    "vendorWheels": vendor_wheels,
    "pottery": pottery,
    "woodcraft": woodcraft,
    "textile": textile,
    "blacksmith": blacksmith,
    "coppersmith": coppersmith,
    "glassWorks": glass_works,
    "carpetWorks": carpet_works,
}


def artworks():
    return (factory_rig(name, painted(design)) for name, design in DESIGNS.items())

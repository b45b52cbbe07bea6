"""The loading picture: the town in the morning sun, under the game's name."""

from city import civic, houses, ornaments, wilds, workshops
from city.rigging import painted
from kit.motion import When
from kit.palette import GOLD, GRASS, INK, LAPIS, LIME, SAND, SKY, WATER, WHITE, YELLOW, dark, light, mix
from kit.svg import box, define, document, dot, element, glow, gradient, group, oval, stops, stroke
from pipeline.picture import SPLASH_PAGE, Picture

WIDTH, HEIGHT = 1920, 1080
RESOLUTION = 2 / 3


def _still(design, *arguments):
    scene = painted(design, *arguments)
    movers = (mover for mover in scene.movers if mover.when is not When.ONLY_WORKING)
    return scene.drawing() + "".join(group(mover.drawing, at=mover.at) for mover in movers)


def _cloud(x, y, scale):
    puffs = oval(-70, 0, 60, 28) + oval(0, -22, 66, 48) + oval(70, -2, 66, 32) + oval(0, 8, 110, 22)
    return group(gradient(puffs, [(0, WHITE), (1, mix(SKY, WHITE, 0.6))]), at=(x, y), scale=scale, opacity=0.9)


def _backdrop():
    sky = gradient(box(0, 0, WIDTH, 640), [(0, "#3f9fe0"), (0.55, SKY), (1, "#ffeec0")])
    sun = glow(330, 150, 330, "#ffffff", 0.4) + glow(330, 150, 120, "#fff8d0") + dot(330, 150, 62, WHITE)
    clouds = _cloud(470, 250, 0.8) + _cloud(1560, 130, 1.2) + _cloud(1800, 270, 0.7) + _cloud(90, 330, 0.7)
    ranges = "".join(
        group(wilds.mountain(seed, 600, 520), at=(x, 560), scale=scale)
        for seed, x, scale in ((4, 640, 0.4), (5, 1260, 0.4), (1, 230, 0.56), (2, 1660, 0.6))
    )
    haze = gradient(box(0, 240, WIDTH, 400), [(0, SKY, 0), (1, "#fff2cc", 0.6)])
    land = gradient(
        "M0,590Q480,540 960,560T1920,580V1080H0Z", [(0, light(LIME, 0.2)), (0.4, GRASS), (1, dark(GRASS, 0.2))]
    )
    shore = "M0,900Q420,830 900,890T1920,860V1080H0Z"
    river = stroke(shore, SAND, 36) + gradient(shore, [(0, light(WATER, 0.2)), (1, mix(WATER, LAPIS, 0.6))])
    glints = stroke(
        "".join(f"M{x * 733 % WIDTH},{930 + x * 53 % 140}q20,-8 40,0t40,0" for x in range(22)), WHITE, 3, 0.25
    )
    return sky + sun + clouds + ranges + haze + land + river + glints


def _town():
    """Each place is `(drawing, x, y, scale)`."""
    places = [
        (_still(houses.palace, 1), 620, 620, 0.6),
        (_still(houses.small_palace, 2), 1290, 610, 0.66),
        (_still(houses.house, 0), 1540, 650, 0.66),
        (_still(houses.hut, 2), 370, 650, 0.66),
        (_still(civic.town_hall), 960, 716, 0.74),
        (_still(workshops.mill), 150, 750, 0.85),
        (_still(workshops.bakery), 500, 766, 0.72),
        (_still(civic.trade_center), 1400, 780, 0.66),
        (_still(workshops.pottery), 1740, 770, 0.72),
        (_still(ornaments.DESIGNS["blueOctagonalFountain"]), 730, 796, 0.7),
    ]
    places += [
        (wilds.SPIRE, x, y, 0.62)
        for x, y in ((780, 610), (1150, 620), (1190, 830), (1420, 600), (250, 640), (1680, 630))
    ]
    places += [(wilds.PALM, x, y, 0.85) for x, y in ((330, 830), (1590, 860), (1880, 820))]
    places += [(wilds.OAK, x, y, 0.6) for x, y in ((40, 650), (1820, 650), (1900, 690), (480, 600))]
    places += [(wilds.BERRIES, x, y, 0.7) for x, y in ((40, 850), (640, 838), (1130, 872), (1250, 878), (1700, 872))]
    return "".join(
        group(drawing, at=(x, y), scale=scale) for drawing, x, y, scale in sorted(places, key=lambda place: place[2])
    )


def _lettering(text, y, family, size):
    definition, gold = define(
        "linearGradient", stops((0.15, light(YELLOW, 0.7)), (0.55, GOLD), (1, "#e88a1c")), x2=0, y2=1
    )

    def layer(offset, **paint):
        return element(
            "text",
            text,
            x=WIDTH / 2,
            y=y + offset,
            text_anchor="middle",
            font_family=family,
            font_weight="bold",
            font_size=size,
            **paint,
        )

    shadow = layer(size * 0.05, fill=INK, stroke=INK, stroke_width=size * 0.19, opacity=0.4)
    rim = layer(0, stroke=WHITE, stroke_width=size * 0.19) + layer(0, stroke=dark(LAPIS, 0.2), stroke_width=size * 0.14)
    return definition + shadow + rim + layer(0, fill=gold)


def artworks():
    title = _lettering("مارناوو", 178, "Noto Kufi Arabic", 128) + _lettering("Marnavo", 300, "Noto Serif", 84)
    svg = document(_backdrop() + _town() + title, (0, 0, WIDTH, HEIGHT), RESOLUTION)
    return [Picture("splash", "gui", svg, pixels_per_unit=100 * RESOLUTION, page=SPLASH_PAGE)]

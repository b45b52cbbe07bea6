"""The one palette. Lit and shaded tones are derived, so that all solids share the same sun."""

ADOBE = "#eec48a"
PLASTER = "#fbeed2"
BRICK = "#dd9662"
CLAY = "#c8683c"
SAND = "#f0d9a0"
STONE = "#cdc3b2"
SLATE = "#8d8a94"
SOIL = "#8f5c38"
WOOD = "#b0733c"
PINE = "#e2b36c"
WALNUT = "#6f4226"
STRAW = "#efc65a"

TURQUOISE = "#25bdc0"
LAPIS = "#2a56b0"
SKY = "#9fdcf2"
WATER = "#45bfe3"
GOLD = "#f9bf2c"
COPPER = "#e07f45"
IRON = "#7d8b9c"

GRASS = "#8cc152"
LEAF = "#58a83c"
CYPRESS = "#2f7f4c"
LIME = "#b1d454"

RED = "#dc3a34"
CRIMSON = "#a8203a"
ORANGE = "#f58a26"
YELLOW = "#ffdb3d"
PINK = "#f68fb4"
VIOLET = "#8c55c4"
PLUM = "#66307e"
WHITE = "#fffdf6"
SKIN = "#f2bd8e"
INK = "#43281c"

SUNLIGHT = "#fffbe0"
SHADE = "#3c1e3c"


def mix(first, second, share):
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def light(color, share=0.3):
    return mix(color, SUNLIGHT, share)


def dark(color, share=0.3):
    return mix(color, SHADE, share)

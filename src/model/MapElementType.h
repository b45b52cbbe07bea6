#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// Every kind of thing on the map. The number is its code on the wire, and the name that of its instance in the rules.
// clang-format off
MARNAVO_ENUM(MapElementType,
    // No kind
    none = -1,
    // Support buildings
    townHall = 1, storage = 2, tradeCenter = 3, shop = 4, club = 5, wizard = 6,
    // Factories
    farm = 101, mill = 102, bakery = 103, garden = 104, grocery = 105, cow = 106, goat = 107, hen = 108, dairy = 109,
    woolWorks = 110, sawmill = 111, vendorWheels = 112, mine = 113, pottery = 114, woodcraft = 115, textile = 116,
    blacksmith = 117, coppersmith = 118, glassWorks = 119, carpetWorks = 120,
    // Port buildings
    caravansary = 201, harbor = 202,
    // Obstacles
    bush = 301, tree = 302, stone = 303, extension = 304, basicExtension = 305, mediumExtension = 306,
    advancedExtension = 307, impossibleExtension = 308,
    // Decorations
    bridge = 401, shirdal = 402, cubeFlower = 403, circleFlower = 404, willowTree = 405, elmTree = 406,
    pineTree = 407, boxFlower = 408, flowerChenarBlue = 409, flowerChenarGreen = 410, flowerChenarRed = 411,
    flowerFritillaria = 412, flowerGranium = 413, flowerLotus = 414, flowerWhite = 415, treeNarvan = 416,
    treePalm = 417, treeShirdal = 418, kingStatue = 441, shirdalStatue = 442, columnBroken = 443, columnWhole = 444,
    columnClockLong = 445, columnClockShort = 446, columnCylinderLong = 447, columnCylinderShort = 448,
    waterWell = 449, simpleRock = 451, flowerRock = 452, lakeRock = 453, kavianiStand = 461, mastStand1 = 462,
    mastStand2 = 463, bench = 464, circleShirdalFountain = 471, circleWorkerFountain = 472, cubeShirdalFountain = 473,
    cubeWorkerFountain = 474, lionsFountain = 475, blueOctagonalFountain = 476, lightOctagonalFountain = 477,
    cubeGrass = 481, boxGrass = 482,
    // Blocks
    fixedBlock = 501, stonyBlock = 502, dirtBlock = 503, calcareousBlock = 504, brickyBlock = 505, marbleBlock = 506,
    gravelBlock = 507, brickyBlock2 = 508, kashiBlock = 509,
    // Houses
    hut = 601, house = 602, palace = 603, smallHut = 604, smallHouse = 605, smallPalace = 606,
    // Ships and lighthouse
    harborShip = 701, coopShip = 702, lighthouse = 710,
    // Walkers
    farmer = 1001, rancher = 1002, baker = 1003, dealer = 1004, vendor = 1005, miner = 1006, glazier = 1007,
    spinner = 1008, weaver = 1009, smithy = 1010,
    // Animated birds and fish
    falcon = 1100, pigeonGroup = 1101, seagull = 1102, swallow = 1103, blackFish = 1104, goldenFish = 1105,
    redFish = 1106, stripedFish = 1107,
    // Event decorations
    candleCone = 2001, candleLotus = 2002, fruitBasket = 2003, hafezBook = 2004, nuts = 2005, pomegranateBig = 2006,
    pomegranateSmall = 2007, watermelon = 2008, lotusPool = 2009, whiteNargess = 2010, yellowNargess = 2011,
    flowerOrchid = 2012, flowerRose = 2013, sunflower = 2014, goldenGoat = 2015, goldenSimurgh = 2016,
    musician = 2017, philosopher = 2018, nowrouzSir = 2019, nowrouzSibRed = 2020, nowrouzSibYellow = 2021,
    nowrouzSibGreen = 2022, nowrouzSeke = 2023, nowrouzSenjed = 2024, nowrouzSamanou = 2025, nowrouzSomagh = 2026,
    nowrouzSerke = 2027, nowrouzHyacinthViolet = 2028, nowrouzHyacinthPink = 2029, nowrouzSabze = 2030,
    nowrouzGoldenfish = 2031, nowrouzMirror = 2032, nowrouzCandle = 2033, nowrouzEggsFirst = 2034,
    nowrouzEggsSecond = 2035, nowrouzEggsThird = 2036, yellowTulip = 2037, whiteTulip = 2038, violetTulip = 2039,
    redTulip = 2040, pinkHyacinth = 2041, violetHyacinth = 2042, pigStatue = 2043,
    // Fences
    woodenFenceWallTop = 2100, woodenFenceWallBottom = 2101, woodenFenceTop = 2102, woodenFenceBottom = 2103,
    woodenFenceCorner = 2104, adobeFenceWall = 2105, adobeFenceTop = 2106, adobeFenceBottom = 2107,
    adobeFenceCorner = 2108, grassFenceWall = 2109, grassFenceTop = 2110, grassFenceBottom = 2111,
    grassFenceCorner = 2112, stoneFenceWall = 2113, stoneFenceTop = 2114, stoneFenceBottom = 2115,
    stoneFenceCorner = 2116);
// clang-format on

} // namespace marnavo

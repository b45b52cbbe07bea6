#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// Every item. The number is its code on the wire, and the name that of its instance in the rules.
// clang-format off
MARNAVO_ENUM(ResourceType,
    // No item
    none = 0,
    // Goods
    wheat = 1, flour = 2, bread = 3, soy = 4, milk = 5, sesame = 6, grapes = 7, egg = 8, vinegar = 9, fatir = 10,
    plum = 11, yogurt = 12, potato = 13, juice = 14, wool = 15, starch = 16, cheese = 17, elm = 18, cake = 19,
    wood = 20, apple = 21, sugarBeet = 22, lumber = 23, sugar = 24, felt = 25, curd = 26, lavashak = 27, noodle = 28,
    spindle = 29, gum = 30, woolen = 31, seat = 32, frappe = 33, pancake = 34, thread = 35, clay = 36, bowl = 37,
    frame = 38, feltCoat = 39, copper = 40, backgammon = 41, worsted = 42, mug = 43, saffron = 44, pistachios = 45,
    spice = 46, glass = 47, driedFruit = 48, jug = 49, iron = 50, chain = 51, pot = 52, feltCarpet = 53, jam = 54,
    fiber = 55, applePie = 56, basket = 57, faloodeh = 58, tray = 59, jajim = 60, glassMug = 61, sicke = 62,
    carpet = 63, creamy = 64, paper = 65, feltHat = 66, jacket = 67, earthenStatue = 68, cupricStatue = 69,
    crystallineStatue = 70, ferrousStatue = 71, pictorialCarpet = 72, tomatoPaste = 73, cream = 74, beetroot = 75,
    raisins = 76, whey = 77, glassContainer = 78, beetrootPickle = 79, mirror = 80, woodenToy = 81, qottab = 82,
    mashedPotatoes = 83, appleCiderVinegar = 84, samosa = 85, cucumberButtermilk = 86, pen = 87, cottonCandy = 88,
    tambourine = 89, scarecrow = 90, glockenSpiel = 91, sohan = 92, gaz = 93, candy = 94, dryPlum = 95, corn = 96,
    rice = 97, nectarBush = 98, dates = 99, lemon = 100, olive = 101, pomegranate = 102, cheesyCorn = 103,
    cornBread = 104, dateSyrup = 105, lemonJuice = 106, colompe = 107, dryDates = 108, aurous = 109,
    pomegranateJuice = 110, pomegranatePaste = 111, pomegranatePickle = 112,
    // Currencies and counters
    gem = 201, money = 202, xp = 203, leaguePoint = 204, seasonPassCurrency = 205, population = 211, storage = 212,
    waiting = 213, currency = 214, achievement = 215, seasonPassBundle = 400,
    // Requirement tokens: 300 plus the number of their good
    wheatReq = 301, soyReq = 304, milkReq = 305, sesameReq = 306, grapesReq = 307, eggReq = 308, plumReq = 311,
    potatoReq = 313, woolReq = 315, elmReq = 318, appleReq = 321, sugarBeetReq = 322, clayReq = 336, copperReq = 340,
    saffronReq = 344, pistachiosReq = 345, ironReq = 350,
    // Random reward items
    axe = 402, box = 403, brick = 404, pin = 405, rope = 406, trowel = 407, hammer = 409,
    // Tools
    basketry = 501, milkJug = 502, sack = 503, scissor = 504, sickle = 505, wagon = 506);
// clang-format on

} // namespace marnavo

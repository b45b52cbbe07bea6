#pragma once

#include "sandbox/City.h"

namespace marnavo::packer {

// A city with nothing in it.
std::shared_ptr<LoadData> NewCityRecord();

// Builds the city that a plan in content/city describes, one command a line:
//
//     player LEVEL COINS GEMS
//     tutorial STEP                 the step of the tutorial at which the player stands
//     stock ITEM:COUNT...
//     own X0 Z0 X1 Z1               the plots inside this rectangle have been bought
//     pave KIND X0 Z0 X1 Z1         a rectangle of road
//     place KIND LEVEL X Z [X Z]...
//     ripe KIND GOOD                that good waits to be collected in each of the kind placed so far
//     order GOOD COUNT COINS XP     the next order on the board
//     profile KEY VALUE             an entry of the player's profile, such as a lesson that has been seen
//     fill                          builds every kind that the level allows on all the free land
//
// The sites that the plan leaves out are added at level 0. Throws ContentError, also for buildings that overlap or
// stand off the land.
std::shared_ptr<LoadData> BuildCity(const std::string& planPath, const std::string& contentFolder,
                                    ScriptEvaluator& rules);

} // namespace marnavo::packer

#pragma once

#include "model/MapElementType.h"

#include <string>
#include <vector>

namespace marnavo {

// How the client shows and handles one kind of building, decoration or walker.
struct BuildingsRules {
    MARNAVO_NESTED_ENUM(FloorType, none = 1, dirt, stony, bricky, calcareous, marble, gravel, bricky2, kashi);

    // The number in "skin-N". A level outside the table is logged and gets the nearest one; a kind without skins, 0.
    int GetSkin(int level) const;
    // The floor after this one, round and round. 0 stands for the first; one that the kind lacks gives 0.
    int NextFloor(int currentFloor) const;

    std::string name;
    MapElementType type = MapElementType::none;
    // The group of the build menu, and the tab in it. Negative for none.
    int menuType = 0;
    int subMenuType = -1;
    int tabGroup = 0;
    std::string notifType;
    // For a walker this is its pace.
    int numLevels = 0;
    // The skin of each level, from 0 to numLevels.
    std::vector<int> levels;
    std::vector<int> floorTypes;

    bool hasFloor = true;
    bool hasBody = false;
    bool movable = false;
    bool rotatable = false;
    bool changableFloor = false;
    bool hasIdleAnimation = false;
    bool hasInfo = false;
    bool visibleInLevelup = false;

    bool overrideAutoUIScale = false;
    float scaleUI = 0;
    float pivotX = 0;
    float pivotY = 0;

    std::string selectSFX;
    std::string collectSFX;
    std::string produceSFX;
};

} // namespace marnavo

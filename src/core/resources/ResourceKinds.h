#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// The names are those of the folders of the assets, and the kinds under which templates are registered.
MARNAVO_ENUM(PrefabType, others, screens, popups, buildings, progressbars, floatings, toasts, tooltips);
MARNAVO_ENUM(SkeletonType, world, overlay, map);
MARNAVO_ENUM(AudioType, mapElements, characters, others, music);
MARNAVO_ENUM(AtlasName, map, gui, city);

} // namespace marnavo

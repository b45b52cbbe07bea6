#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// The steps of start-up. They only move forward, and a restart begins again with the first.
MARNAVO_ENUM(LoadingStates, loadingUser, playerLoadBegan, requestPlayerLoadData, startInitPlayer, loadingScene,
             loadingMap, loaded, loaderKilled);

} // namespace marnavo

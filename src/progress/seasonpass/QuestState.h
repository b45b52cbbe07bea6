#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// Where a quest of the season stands, by the names that the bundle uses.
MARNAVO_ENUM(QuestState, Locked, InProgress, RewardReady, Done, Expired);

} // namespace marnavo

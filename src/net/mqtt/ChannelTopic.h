#pragma once

#include "base/EnumNames.h"

namespace marnavo {

MARNAVO_ENUM(SubChannelType, None, General, HarborChat, ShipData, CoopData, TribeChat);

// "unity/marnavo/tribe12". Empty, which stands for no channel, when the type is None.
std::string GetChannelTopic(SubChannelType type, const std::string& id);
SubChannelType getTypeByTopic(std::string_view topic);

} // namespace marnavo

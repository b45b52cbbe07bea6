#pragma once

#include "base/EnumNames.h"

namespace marnavo {

struct BaseButtonData {
    // A key of the catalog.
    std::string text;
};

// One entry of the menu that opens over a player, a tribe or a chat message.
struct ListButtonData {
    MARNAVO_NESTED_ENUM(Type, addFriend, removeFriend, sendGift, visitMap, tribeInvitation, kickFromTribe,
                        tribeMemberPromote, tribeMemberDemote, requestTribeMembership, tribeProfileView,
                        playerProfileView, reportFraud);

    Type type = Type::addFriend;
    bool active = true;
};

} // namespace marnavo

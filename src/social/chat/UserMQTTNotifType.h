#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// What a notice on the player's own topic is about: UserMQTTNotification::type.
MARNAVO_ENUM(UserMQTTNotifType, inboxChange = 1, mapLike, autoLogUploadRequest);

} // namespace marnavo

#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// Which of the account's operations failed. Logs and analytics carry these names.
MARNAVO_ENUM(UserFailure, loadPlayer, signup, restore, playerInfo, recoverPassword, userNotFound, selectName,
             registerEmail, confirmationCode);

} // namespace marnavo

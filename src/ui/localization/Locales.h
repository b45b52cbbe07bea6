#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// The names serve in file paths, in the request for a catalog and in the stored choice.
MARNAVO_ENUM(Locales, none, fa_IR, en_US, ar_SA, tr_TR, ru_RU);

} // namespace marnavo

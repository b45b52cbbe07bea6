#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// The names also name the templates ("simple_Toast").
MARNAVO_ENUM(ToastType, none, simple, achievement);

} // namespace marnavo

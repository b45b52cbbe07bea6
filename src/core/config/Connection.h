#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// The server environment. Its name is the suffix of every preference key, and the region asked of the bundle.
MARNAVO_ENUM(Connection, mycountry, local, serverLess, middleeast, dev);

} // namespace marnavo

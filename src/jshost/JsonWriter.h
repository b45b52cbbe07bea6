#pragma once

#include "base/Any.h"

namespace marnavo {

// Maps keep their order, an enumeration value is its number, and an Exposed object is its published properties.
// Throws std::invalid_argument for a value that contains itself.
std::string WriteJson(const Any& value);

} // namespace marnavo

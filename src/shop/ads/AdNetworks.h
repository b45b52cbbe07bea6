#pragma once

#include "rules/Variant.h"

#include <memory>

namespace marnavo {

class IAdsService;

// Of the rules script's entries [type, priority, activation], the active ones that this device has, by priority.
// Throws for an entry that lacks one of the three.
std::vector<std::unique_ptr<IAdsService>> ChooseAdNetworks(const VariantMap& entries);

} // namespace marnavo

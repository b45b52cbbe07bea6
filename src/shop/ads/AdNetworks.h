#pragma once

#include "rules/Variant.h"

namespace marnavo {

class IAdsService;

// Of the rules script's entries [type, priority, activation], the active ones that this device has, by priority.
// Throws for an entry that lacks one of the three.
std::vector<IAdsService*> ChooseAdNetworks(const VariantMap& entries);

} // namespace marnavo

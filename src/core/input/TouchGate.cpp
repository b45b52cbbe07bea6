/*
 * Lets an act through unless a registered holder objects; without holders everything passes.
 */
#include "core/input/TouchGate.h"

#include <algorithm>

namespace marnavo {

bool TouchGate::Allows(TouchAct act) {
    return std::ranges::none_of(holders, [act](const Holder* holder) { return holder->Holds(act); });
}

} // namespace marnavo

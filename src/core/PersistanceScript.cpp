/*
 * Returns a reference to the record that process state holds.
 */
#include "core/PersistanceScript.h"

#include "base/ProcessState.h"

namespace marnavo {

PersistanceScript& PersistanceScript::Instance() {
    return ProcessState<PersistanceScript>();
}

} // namespace marnavo

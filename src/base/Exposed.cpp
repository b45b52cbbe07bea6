/*
 * Hands out one shared table, built at the first call.
 */
#include "base/Exposed.h"

#include "base/PropertyTable.h"

namespace marnavo {

const PropertyTable& Exposed::properties() const {
    static const PropertyTable none;
    return none;
}

} // namespace marnavo

/*
 * The constructor registers the zone under its kind in a map held as process state, and Of reads
 * it back from there.
 */
#include "ui/IndicatorZone.h"

#include "base/OrderedMap.h"
#include "base/ProcessState.h"

namespace marnavo {
namespace {

using Zones = OrderedMap<IndicatorZone::Kind, Ref<IndicatorZone>>;

} // namespace

IndicatorZone::IndicatorZone(Kind kind, Node& icon) : icon(icon) {
    ProcessState<Zones>().Set(kind, this);
}

Ref<IndicatorZone> IndicatorZone::Of(Kind kind) {
    return ProcessState<Zones>().GetOr(kind);
}

} // namespace marnavo

/*
 * Adds one farm gesture to the playtest fixture: a field is sown, time is skipped while the wheat
 * grows, and the field is harvested, all by touch.
 */
#pragma once

#include "model/Player.h"
#include "net/thrift/LoadRecords.h"
#include "support/PlaytestFixture.h"

namespace marnavo {

class ProgressFixture : public PlaytestFixture {
protected:
    // Sows and harvests one field, for 1 experience.
    void GrowOneWheat() {
        const MapElement& field = Element("farm");
        Tap(field);
        Drag(PointOf("products/wheat"), PointOf(field));
        Skip(12s);
        Tap(field);
        Drag(PointOf("factorysingle_Screen/products/item_0"), PointOf(field));
    }
};

} // namespace marnavo

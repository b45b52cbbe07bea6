/*
 * Builds the settings record from its parts and presets four optional fields of the load answer.
 */
#include "net/thrift/LoadRecords.h"

namespace marnavo {

SettingsLoadData::SettingsLoadData(StringMap settingsData, bool isFilled, std::int32_t count)
    : settingsData(std::move(settingsData)), isFilled(isFilled), count(count) {}

LoadData::LoadData() {
    // The assignment itself marks a member as set, even with an empty list or a zero.
    purchasedSingleUseBundles = {};
    globalDiscount = 0;
    globalDiscountStartTime = 0;
    globalDiscountEndTime = 0;
}

} // namespace marnavo

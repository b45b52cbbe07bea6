/*
 * Checks that training steps and events are read from nested maps in the order of their records,
 * and that one bad record makes the whole read fail with std::invalid_argument. The helpers build
 * sound records, and each case then spoils one thing.
 */
#include "progress/training/TrainingData.h"

#include "rules/Variant.h"

#include <gmock/gmock.h>

namespace marnavo {
namespace {

VariantMap Step(const char* type, const char* key) {
    return {{"type", type}, {"key", key},  {"isPrimary", 1},   {"closeAll", 0}, {"locked", 0},
            {"delay", 0.5}, {"tutor", ""}, {"inBuilding", ""}, {"loadSkip", ""}};
}

VariantMap LevelEvent(const char* levels) {
    return {{"type", "on_levelup"}, {"key", "rate_us"}, {"numRuns", ""}, {"levels", levels}, {"priority", ""}};
}

// Gives the records as a map keyed by position, "0", "1" and so on, and not as an array.
Variant List(const std::vector<VariantMap>& records) {
    VariantMap list;
    for (const VariantMap& record : records)
        list.Set(std::to_string(list.size()), record);
    return list;
}

TEST(TrainingData, ReadsTheRecordsInOrderAndRefusesBadOnes) {
    const Variant steps = List({Step("dialog", "hello"), Step("wait", "finished")});
    const TrainingData data = TrainingData::CreateData(steps, List({LevelEvent("3,5")}));
    EXPECT_EQ(data.IndexOf("finished"), 1);
    EXPECT_EQ(data.IndexOf("other"), -1);
    EXPECT_THAT(data.events.at(0).onLevelUp, testing::ElementsAre(3, 5));

    VariantMap incomplete = Step("wait", "a");
    incomplete.erase("loadSkip");
    // No steps at all, a missing field, a type in the wrong case and a key used twice.
    for (const Variant& bad :
         {List({}), List({incomplete}), List({Step("Wait", "a")}), List({Step("wait", "a"), Step("task", "a")})})
        EXPECT_THROW(TrainingData::CreateData(bad, List({})), std::invalid_argument);
    EXPECT_THROW(TrainingData::CreateData(steps, List({LevelEvent("3,x")})), std::invalid_argument);
}

} // namespace
} // namespace marnavo

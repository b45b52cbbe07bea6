#pragma once

#include "base/OrderedMap.h"
#include "core/training/TrainingStep.h"

#include <memory>

namespace marnavo {

class Variant;

// Something that the start-up queue shows by itself, such as the request for a rating.
struct TrainingEvent {
    // "num_runs", "on_levelup" or "each_runs"; each fills one of the three fields after the key.
    std::string type;
    std::string key;
    std::vector<int> numRunsList;
    std::vector<int> onLevelUp;
    int priorityValue = 0;
};

// The steps of the tutorial and the start-up events that follow it.
class TrainingData {
public:
    std::vector<std::shared_ptr<TrainingStep>> traningSteps;
    std::vector<TrainingEvent> events;
    // By key. It also gains the steps that the tutorial makes up as it goes, which are not in the list.
    OrderedMap<std::string, std::shared_ptr<TrainingStep>> steps;

    int minLevelRequestRate = 5;
    int maxRequestCountRate = 8;

    // From the script's two lists of records. Throws when one is malformed, a key occurs twice or there is no step.
    static TrainingData CreateData(const Variant& stepRecords, const Variant& eventRecords);

    // The place in the list; -1 for a key that is not in it.
    int IndexOf(std::string_view key) const;
};

} // namespace marnavo

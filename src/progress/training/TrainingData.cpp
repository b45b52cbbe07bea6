/*
 * Reads the script's two record lists into tutorial steps and start-up events. Each step goes into
 * the ordered list and the key map as one shared object, so a change made through either is seen
 * through both. A missing attribute or a bad number throws out of CreateData, so the caller never
 * gets partly filled data.
 */
#include "progress/training/TrainingData.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "rules/Variant.h"

namespace marnavo {
namespace {

// The result refers into the record, and is valid only as long as the record is.
const Variant& Attribute(const Variant& record, std::string_view name) {
    if (const Variant* value = record.AsMap().Find(name))
        return *value;
    throw std::invalid_argument(Format("A tutorial record has no '{0}'", name));
}

int Number(std::string_view text) {
    if (const auto number = ParseInt(text))
        return *number;
    throw std::invalid_argument(Format("'{0}' in a start-up event is not a number", text));
}

// "5,10" becomes 5 and 10; one piece that is not a number rejects the whole list.
std::vector<int> Numbers(std::string_view list) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(list, ","))
        numbers.push_back(Number(piece));
    return numbers;
}

TrainingStep ReadStep(const Variant& record) {
    return {.key = Attribute(record, "key").AsString(),
            .type = EnumNamed<TrainingStep::Types>(Attribute(record, "type").AsString(), "type of tutorial step"),
            .isPrimary = Attribute(record, "isPrimary").AsBool(),
            .closeAll = Attribute(record, "closeAll").AsBool(),
            .locked = Attribute(record, "locked").AsBool(),
            .delay = Seconds(Attribute(record, "delay").AsFloat()),
            .tutor = Attribute(record, "tutor").AsString(),
            .inBuilding = Attribute(record, "inBuilding").AsString(),
            .loadSkip = Attribute(record, "loadSkip").AsString()};
}

TrainingEvent ReadEvent(const Variant& record) {
    const auto text = [&](std::string_view name) { return Attribute(record, name).AsString(); };
    TrainingEvent event{.type = text("type"), .key = text("key")};
    // numRuns must be present but may be empty, which leaves the list empty, so the event matches
    // no run. The levels and the priority have no such exception.
    if (event.type == "num_runs" && !text("numRuns").empty())
        event.numRunsList = Numbers(text("numRuns"));
    else if (event.type == "on_levelup")
        event.onLevelUp = Numbers(text("levels"));
    else if (event.type == "each_runs")
        event.priorityValue = Number(text("priority"));
    return event;
}

} // namespace

TrainingData TrainingData::CreateData(const Variant& stepRecords, const Variant& eventRecords) {
    TrainingData data;
    for (const auto& [position, record] : stepRecords.AsMap()) {
        const auto step = std::make_shared<TrainingStep>(ReadStep(record));
        // Tested before storing, since a second step under the same key would leave the list and
        // the map in disagreement.
        if (data.steps.contains(step->key))
            throw std::invalid_argument(Format("The tutorial has two steps named '{0}'", step->key));
        data.steps.Set(step->key, step);
        data.traningSteps.push_back(step);
    }
    if (data.traningSteps.empty())
        throw std::invalid_argument("The tutorial has no steps");
    for (const auto& [position, record] : eventRecords.AsMap())
        data.events.push_back(ReadEvent(record));
    return data;
}

int TrainingData::IndexOf(std::string_view key) const {
    // Compares the key of each step through its pointer. For steps a, b and c, the key b is found
    // at distance 1.
    const auto found = std::ranges::find(traningSteps, key, &TrainingStep::key);
    return found == traningSteps.end() ? -1 : static_cast<int>(found - traningSteps.begin());
}

} // namespace marnavo

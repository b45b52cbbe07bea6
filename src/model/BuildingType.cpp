/*
 * Answers questions about one kind of building by asking the rules script under the kind's name.
 * Read keeps each answer in known, so a later call for the same attribute does not reach the
 * script. constructionTime and unlockLevel go past that store and ask the engine on each call.
 */
#include "model/BuildingType.h"

#include "base/PropertyTable.h"
#include "rules/ScriptEngine.h"

namespace marnavo {

// The value is fetched before it is stored, so a script error leaves known as it was and the next
// call asks again.
Variant BuildingType::Read(std::string_view attribute) {
    if (!known.contains(attribute))
        known.Set(attribute, ScriptEngine::instance()->GetVariable(attribute, ExecutionContext(name())));
    return known.at(attribute);
}

int BuildingType::constructionTime() const {
    ExecutionContext context(name());
    // Level 0 is the first level. Read passes no arguments to the script, so it could not serve
    // here.
    context.Arguments["level"] = 0;
    return ScriptEngine::instance()->GetVariable("@constructionTime", context).AsInt();
}

int BuildingType::unlockLevel() const {
    return ScriptEngine::instance()->GetBuildingUnlockLevel(name());
}

std::vector<std::string> BuildingType::availableProducts() {
    std::vector<std::string> names;
    // Only the values of the script's map are names of products; its keys are dropped.
    for (const auto& [position, product] : Read("@availableProducts").AsMap())
        names.push_back(product.AsString());
    return names;
}

const PropertyTable& BuildingType::properties() const {
    static const PropertyTable table =
        Publish<BuildingType>()
            .Field("type", &BuildingType::type)
            .Property("name", &BuildingType::name)
            .Property("isSingleFactory", &BuildingType::isSingleFactory)
            .Property("maxLevel", &BuildingType::maxLevel)
            .Property("unlockLevel", &BuildingType::unlockLevel)
            .Property("constructionLimit", &BuildingType::constructionLimit)
            .Property("constructionTime", &BuildingType::constructionTime)
            .Property("constructionRequirements", &BuildingType::constructionRequirements)
            .Property("availableProducts", &BuildingType::availableProducts);
    return table;
}

} // namespace marnavo

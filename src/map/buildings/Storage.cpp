/*
 * Answers the questions of Building about costs, times, limits and rewards by looking up named
 * variables through Number and Items. It also routes the building's events to the script
 * controller and tells the storage manager when its capacity becomes known.
 */
#include "map/buildings/Storage.h"

#include "base/PropertyTable.h"
#include "base/ScopeGuard.h"
#include "jshost/JsScript.h"
#include "jshost/JsScriptEngine.h"
#include "map/buildings/StorageManager.h"
#include "model/Requirements.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

int Storage::capacity() {
    return isInitialized ? Number("capacity") : 0;
}

int Storage::constructionTime() {
    // Puts the real level back on leaving, after the return value has been worked out at the level
    // set below.
    const ScopeGuard restore([this, actual = level()] { SetLevel(actual); });
    // A storage that is not stabled reads the time of the level beneath: at level 3 the variable
    // is evaluated at 2, and the level is 3 again afterwards.
    if (!stabled())
        SetLevel(level() - 1);
    return Number("constructionTime");
}

// The bundle is handed the building to read from, and changes nothing here.
bool Storage::isMaxedLevel() const {
    return level() >= const_cast<Storage*>(this)->Number("maxLevel");
}

std::shared_ptr<Requirements> Storage::constructionRequirements() {
    return Items("constructionRequirements");
}

std::shared_ptr<Requirements> Storage::openingReward() {
    return Items("openingReward");
}

std::shared_ptr<Requirements> Storage::upgradeRequirements() {
    return Items("upgradeRequirements");
}

void Storage::OnInitCompleted() {
    // Must be set before the event is raised, or a listener that asks for the capacity would still
    // get 0.
    isInitialized = true;
    _storageManager()->CapacityChanged();
    Building::OnInitCompleted();
}

bool Storage::Select(bool holdSelect) {
    const bool accepted = Building::Select(holdSelect);
    if (accepted && !holdSelect)
        _navigator()->Push(ScreenType::storage, {.owner = this});
    return accepted;
}

bool Storage::CheckEvent(const std::string& eventName) {
    // The context is built for the event's own name, and Building's version is not called, here or
    // in FireEvent.
    return JsScript::EventController::CheckEvent(RulesContext(eventName), eventName);
}

bool Storage::FireEvent(const std::string& eventName) {
    return JsScript::EventController::FireEvent(RulesContext(eventName), eventName);
}

const PropertyTable& Storage::properties() const {
    static const PropertyTable table = Publish<Storage>(Building::properties())
                                           .Property("capacity", &Storage::capacity)
                                           .Property("isInitialized", &Storage::isInitialized);
    return table;
}

int Storage::Number(const std::string& name) {
    return GetJSVariable(name).AsInt();
}

std::shared_ptr<Requirements> Storage::Items(const std::string& name) {
    return std::make_shared<Requirements>(JsScriptEngine::ConvertToCounts(GetJSVariable(name)));
}

} // namespace marnavo

/*
 * Turns the script's raw perk list into perk objects on demand. A load stores the list, marks it
 * as unbuilt and raises the change event; the next query does the building. The mark is set before
 * the event, so a listener that asks from its handler already gets the new perks. Later queries
 * reuse the built map until another load.
 */
#include "progress/seasonpass/SeasonPassPerkController.h"

#include "base/Ulvlogger.h"
#include "jshost/JsScript.h"
#include "jshost/JsScriptClientEvents.h"

namespace marnavo {
namespace {

// A value of another type fails the build instead of being converted, so a malformed flag can't
// pass for a locked or disabled perk.
bool Flag(const JsValue& perk, const std::string& name) {
    const JsValue value = perk.Get(name);
    if (!value.IsBoolean())
        throw JsError("The value of '" + name + "' is not a boolean");
    return value.AsBoolean();
}

} // namespace

std::shared_ptr<Perk> Perk::FromScript(const JsValue& value) {
    if (!value.IsObject())
        throw JsError("The value is not an object");
    return std::make_shared<Perk>(Perk{.name = value.Get("name").AsString(),
                                       .isUnlocked = Flag(value, "isUnlocked"),
                                       .isEnabled = Flag(value, "isEnabled")});
}

SeasonPassPerkController::SeasonPassPerkController() {
    JsScriptClientEvents::SeasonPassPerksUpdated.Add(this, &SeasonPassPerkController::Reload);
}

Task<> SeasonPassPerkController::LoadPerksFromJsScript() {
    perksData = co_await JsScript::PerkController::getAllPerks();
    shouldCreatePerks = true;
    OnSeasonPassPerkChanged.Raise();
}

// A failed build keeps the perks before the element that failed it, and is tried again at the next query.
void SeasonPassPerkController::CreatePerks() {
    // Before the first load there is no list, and the queries answer from an empty map.
    if (!perksData || !shouldCreatePerks)
        return;
    perks.clear();
    try {
        if (!perksData->IsArray())
            throw JsError("The value is not an array");
        for (const JsValue& element : perksData->AsArray()) {
            auto perk = Perk::FromScript(element);
            // A copy, because the key is still needed in the call that moves the pointer into the
            // map.
            const std::string name = perk->name;
            if (perks.contains(name))
                throw JsError("The perk '" + name + "' is listed twice");
            perks.Set(name, std::move(perk));
        }
        shouldCreatePerks = false;
    } catch (const std::exception& error) {
        Ulvlogger::LogError("ERROR: $" + std::string(error.what()) + " in creating perks from js script data");
    }
}

std::vector<std::shared_ptr<Perk>> SeasonPassPerkController::GetAllPerks() {
    CreatePerks();
    std::vector<std::shared_ptr<Perk>> all;
    for (const auto& [name, perk] : perks)
        all.push_back(perk);
    return all;
}

bool SeasonPassPerkController::IsPerkEnabled(const std::string& perkName) {
    CreatePerks();
    const auto perk = perks.GetOr(perkName);
    // An unknown name gives false, the same answer as a perk that is switched off.
    return perk && perk->isEnabled;
}

bool SeasonPassPerkController::IsPerkUnlocked(const std::string& perkName) {
    CreatePerks();
    const auto perk = perks.GetOr(perkName);
    return perk && perk->isUnlocked;
}

} // namespace marnavo

/*
 * Puts the lighthouse on the map once the loader has gone and decides what a tap on it leads to.
 * Its creation reads the unlock level and the feature switch once, and both Select and Unlocked
 * judge by those stored values. A tap passes checks for training, visit, switch, player level and
 * harbor before the cooperative view opens.
 */
#include "map/buildings/LightHouse.h"

#include "core/AppController.h"
#include "core/resources/ResourceManager.h"
#include "engine/render/Collider.h"
#include "map/SceneManager.h"
#include "map/buildings/Ports.h"
#include "model/Player.h"
#include "rules/ScriptEngine.h"
#include "social/coop/CoopManager.h"
#include "ui/alerts/LogManager.h"
#include "ui/localization/Localization.h"

namespace marnavo {
namespace {

void Tell(const std::string& key, const AnyList& parameters = {}) {
    LogManager::instance()->Alert(key, LogManager::Type::info, GUIUtils::GetColor(GUIUtils::Colors::availabledWhite),
                                  LogManager::AlertPosition::middle, parameters);
}

} // namespace

void LightHouse::OnCreated() {
    SetType(Type::lighthouse);
    unlockLevel = CoopManager::GetUnlockLevel();
    coopIsActive = _scriptEngine()->EvaluateFormula("all_have_coop_feature").AsBool();
    Building::OnEditModeChange.Add(this, &LightHouse::Building_OnEditModeChange);
}

void LightHouse::Building_OnEditModeChange(const BuildingEvent::EditModeEventArgs& args) {
    node().GetInChildren<Collider>()->SetEnabled(!args.editMode);
}

bool LightHouse::Select(bool /*holdSelect*/) {
    if (!AppController::MAP_VISIT() && IsLockedForTraining())
        return false;
    // Sent ahead of the remaining checks, so listeners hear of the tap even when the method then
    // returns false.
    DispatchSelectEvent(true, false);
    if (AppController::MAP_VISIT() || !coopIsActive)
        return false;
    if (_player()->level() < unlockLevel) {
        Tell("locked_building_with_name", {_localization()->GetString("lighthouse"), unlockLevel});
        return false;
    }
    // A missing harbor is caught before it is dereferenced; one that exists must be in its normal
    // state and at level 1 or higher.
    const auto harbor = _sceneManager()->mapElements.Get<Harbor>(Type::harbor);
    if (!harbor || harbor->state() != BuildingState::normal || harbor->level() <= 0) {
        Tell("need_harbor");
        return false;
    }
    _coopManager()->SetCoopState();
    _coopManager()->OpenProperView();
    return true;
}

// Leaves the harbor out, so a true answer here can still end in the need_harbor message.
bool LightHouse::Unlocked() const {
    return coopIsActive && _player()->level() >= unlockLevel;
}

Task<> LightHouseManager::OnLoaderKilled() {
    lightHouse =
        ResourceManager::InstantiatePrefab<LightHouse>("LightHousePrefab", PrefabType::buildings, false, &node());
    return {};
}

} // namespace marnavo

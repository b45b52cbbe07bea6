/*
 * Decides whether a tap or a hold selects a building, and later undoes the selection. Select
 * checks for refusal, marks the building, tells the listeners and hooks DeSelect to the earth
 * touch event; DeSelect reverses this and closes the building's screen. A true result lets an
 * override go on to its own screen, so false can also mean that the building is selected but the
 * tap is already dealt with.
 */
#include "core/input/TouchGate.h"
#include "map/buildings/Building.h"

#include "core/AppController.h"
#include "map/SceneManager.h"
#include "model/BuildingsRules.h"
#include "ui/alerts/LogManager.h"
#include "ui/localization/Localization.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

// An unlock level that the player is not told in numbers.
constexpr int unreachableLevel = 500;

} // namespace

bool Building::CanStationarySelect() {
    if (AppController::freeBuildingsMovement())
        return true;
    if (_isSelected || locked() || IsNeedUpgrade() || !movable())
        return false;
    return _state == State::normal || _state == State::underConstruction;
}

bool Building::Select(bool holdSelect) {
    if (AppController::MAP_VISIT()) {
        DispatchSelectEvent(true, false);
        return false;
    }
    isStationary = holdSelect && !TouchGate::IsInputLocked();
    if (!AppController::freeBuildingsMovement() && RefusesSelection())
        return false;

    _isSelected = true;
    DispatchSelectEvent(true, isStationary);
    // A tap on an opening building only opens it: the selection is taken back before the earth
    // touch hook is added.
    if (_state == State::opening) {
        SetState(State::normal);
        _isSelected = false;
        Selected.Raise(this, {false, isStationary});
        return false;
    }

    DeselectOnEarthTouch();
    if (EDIT_MODE()) {
        if (_level >= 1)
            _navigator()->Push(ScreenType::editmode, {.owner = this});
        return false;
    }
    if (_state != State::normal)
        return false;
    if (!IsNeedUpgrade() || !repairOffered())
        return true;
    _navigator()->Push(ScreenType::obstacle, {.owner = this});
    return false;
}

bool Building::RefusesSelection() {
    // Outside the tutorial nothing is selected twice. Inside it, only what is selected already may be.
    if (_isSelected != IsLockedForTraining())
        return true;
    // A hold on a locked building is refused without the alert; only a tap explains the lock.
    if (isStationary)
        return !CanStationarySelect();
    if (!locked())
        return false;
    AlertLocked();
    return true;
}

void Building::AlertLocked() {
    const Localization& texts = *_localization();
    const int needed = unlockLevel();
    const std::string when =
        needed == unreachableLevel ? texts.GetString("unreachable_buildings_unlock_level") : std::to_string(needed);
    LogManager::instance()->Alert(assetRules().notifType == "character" ? "locked_building_with_character"
                                                                        : "locked_building_with_name",
                                  LogManager::Type::info, GUIUtils::GetColor(GUIUtils::Colors::availabledWhite),
                                  LogManager::AlertPosition::middle, {texts.GetString(typeString), when});
}

void Building::DeselectOnEarthTouch() {
    SceneManager::OnEarthTouch.AddIfAbsent(this, &Building::DeSelect);
}

bool Building::DeSelect() {
    if (!_isSelected)
        return false;
    MapElement::DeSelect();
    // A preview stays selected and hooked, so later touches come here again.
    if (_state == State::preview)
        return false;

    // The flags and the hook are cleared before listeners run, so a DeSelect call from one of them
    // ends at the first check.
    isStationary = false;
    SceneManager::OnEarthTouch.Remove(this, &Building::DeSelect);
    _isSelected = false;
    DispatchSelectEvent(false, false);

    // Outside edit mode a screen is popped only when this building owns it, so another owner's
    // screen stays open.
    const auto screen = _navigator()->Peek();
    if (screen && EDIT_MODE())
        _navigator()->Push(ScreenType::editmode);
    else if (screen && screen->owner == this)
        _navigator()->Pop();
    return true;
}

} // namespace marnavo

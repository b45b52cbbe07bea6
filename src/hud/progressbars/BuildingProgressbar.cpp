#include "hud/progressbars/BuildingProgressbar.h"

#include "core/input/TouchGate.h"
#include "core/time/TimeManager.h"
#include "map/buildings/Building.h"
#include "map/camera/CameraPan.h"
#include "model/Player.h"
#include "shop/PurchaseManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

void BuildingProgressbar::Init(Building& shown) {
    ShowBeside(shown);
    building = shown;
    shown.Move.Add(this, &BuildingProgressbar::Hide);
    _navigator()->OnPush.Add(this, &BuildingProgressbar::Navigator_OnPush);
    if (TouchGate::IsInputLocked() && _cameraPan())
        _cameraPan()->lockForTutorial = true;
}

void BuildingProgressbar::Release() {
    ElementProgressbar::Release();
    if (_navigator())
        _navigator()->OnPush.RemoveAll(this);
    if (!building)
        return;
    building->Move.RemoveAll(this);
    building = nullptr;
    if (_cameraPan())
        _cameraPan()->lockForTutorial = false;
}

void BuildingProgressbar::Navigator_OnPush(const ScreenEvent::Args& args) {
    if (args.type != ScreenType::construction)
        Hide();
}

void UnderConstructionProgressBar::Init(Building& shown) {
    BuildingProgressbar::Init(shown);
    shown.TimeChanged.Add(this, &UnderConstructionProgressBar::Building_TimeChangedHandler);
    shown.StateChanged.Add(this, &UnderConstructionProgressBar::Building_StateChangedHandler);
    Building_TimeChangedHandler();
}

void UnderConstructionProgressBar::Release() {
    if (building) {
        building->TimeChanged.RemoveAll(this);
        building->StateChanged.RemoveAll(this);
    }
    BuildingProgressbar::Release();
}

int UnderConstructionProgressBar::skipGemCost() const {
    const int remaining = building->constructionRemainingTime();
    const int total = building->countdownElapsed() + remaining;
    return std::max(TimeManager::CalculateTimeToGem(total, remaining, /*isConstruction=*/true), 0);
}

void UnderConstructionProgressBar::Building_TimeChangedHandler() {
    if (!building)
        return;
    const int elapsed = building->countdownElapsed();
    ShowCountdown(elapsed, elapsed + building->constructionRemainingTime(), skipGemCost());
}

void UnderConstructionProgressBar::Building_StateChangedHandler(const BuildingEvent::StateArgs& args) {
    const Ref<Building> finished = building;
    if (!finished || args.newState == BuildingState::underConstruction)
        return;
    Hide();
    finished->DeSelect();
}

void UnderConstructionProgressBar::Finish() {
    const Ref<Building> finished = building;
    if (!finished)
        return;
    const int price = skipGemCost();
    if (!Confirm(price) || !_purchaseManager()->TryToConsumeGem(
                               price, Player::ResourceUpdateEvent::ConstructionSkipWithGem, finished->typeString))
        return;
    finished->FinishCreate(price, /*setToOpening=*/true);
    finished->DeSelect();
}

} // namespace marnavo

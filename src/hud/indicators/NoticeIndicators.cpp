/*
 * Runs the HUD buttons for the caravansary, a landmark, the league and updates. Each hooks up its
 * button in a loading callback and first drops its own earlier handler, so that loading again does
 * not make one tap count twice. After that the caravansary and the landmark follow events of the
 * player and of buildings, while the update notice polls by timer until it has nothing more to
 * change.
 */
#include "hud/indicators/NoticeIndicators.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/UserPrefs.h"
#include "core/input/TouchGate.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "map/SceneManager.h"
#include "map/buildings/LightHouse.h"
#include "map/buildings/Ports.h"
#include "map/camera/CameraPan.h"
#include "map/caravans/CaravansaryController.h"
#include "model/Player.h"
#include "session/UpdateManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

// Below this level the update notice stays hidden.
constexpr int noticeLevel = 3;

} // namespace

// Without the building nothing is hooked up. If it is there but not ready, only its state is
// watched, and Caravansary_StateChanged does the rest later.
Task<> CaravansaryIndicator::OnMapLoaded() {
    caravansary = CaravansaryController::caravansaryBuilding();
    if (!caravansary)
        co_return;
    caravansaryButton->Clicked.RemoveAll(this);
    caravansaryButton->Clicked.Add(this, &CaravansaryIndicator::OnButtonClick);
    const bool ready = Ready();
    caravansaryButton->node().SetActive(ready);
    if (ready)
        AddListeners();
    else
        caravansary->StateChanged.Add(this, &CaravansaryIndicator::Caravansary_StateChanged);
}

// Only a caravansary of level 1, as the game has always had it.
bool CaravansaryIndicator::Ready() const {
    return caravansary && caravansary->state() == BuildingState::normal && caravansary->level() == 1;
}

// Reached from loading or from a state change; AddIfAbsent and the cancelled timer keep one
// listener and one timer of each kind. The timer renews the badge even when none of these events
// comes.
void CaravansaryIndicator::AddListeners() {
    _player()->ResourceChange.AddIfAbsent(this, &CaravansaryIndicator::UpdateBadge);
    _player()->LevelUp.AddIfAbsent(this, &CaravansaryIndicator::UpdateBadge);
    _navigator()->OnPop.AddIfAbsent(this, &CaravansaryIndicator::Navigator_OnPop);
    UpdateBadge();
    badgeTimer.Cancel();
    badgeTimer = Every(30s, [this] { UpdateBadge(); });
}

// Closing the caravansary's own screen renews the badge at once instead of up to 30 seconds later.
void CaravansaryIndicator::Navigator_OnPop(const ScreenEvent::Args& args) {
    if (args.type == ScreenType::caravansary)
        UpdateBadge();
}

void CaravansaryIndicator::Caravansary_StateChanged(const BuildingEvent::StateArgs& args) {
    if (args.newState != BuildingState::normal || !caravansary || caravansary->level() != 1)
        return;
    AddListeners();
    caravansaryButton->node().SetActive(true);
    // The button is shown once and for all, so this listener has done its work.
    caravansary->StateChanged.Remove(this, &CaravansaryIndicator::Caravansary_StateChanged);
}

// Two separate signals: the notification tells of a reward, the green icon of an order that can be
// filled. Without a controller there is no notification and the icon is violet.
void CaravansaryIndicator::UpdateBadge() {
    const auto controller = CaravansaryController::instance();
    notification->SetActive(controller && controller->HasReward());
    iconImage->SetSprite(
        ResourceManager::GetSprite(controller && controller->HasFeasibleOrder() ? "ellipse-green" : "ellipse-violet"));
}

void CaravansaryIndicator::OnButtonClick() {
    SceneManager::instance()->DispatchEarthTouch(false);
    // The pop comes before the selection, so that it cannot take away a screen that the selection
    // may bring up.
    _navigator()->Pop();
    if (caravansary)
        caravansary->Select(false);
}

// Looked up anew at each call, because the building may not be there yet; null until it is.
MapElement* LandmarkIndicator::landmark() const {
    if (lighthouse) {
        const auto manager = LightHouseManager::instance();
        return manager && manager->lightHouse ? manager->lightHouse.get() : nullptr;
    }
    const auto scene = SceneManager::instance();
    return scene ? scene->mapElements.Get<Harbor>(MapElementType::harbor).get() : nullptr;
}

// The harbor once it is repaired and stands idle; the lighthouse once the tribes' ships are open to the player.
bool LandmarkIndicator::Ready() const {
    // A dynamic_cast of null gives null, so a missing landmark falls through both checks and is
    // not ready.
    MapElement* element = landmark();
    if (const auto* light = dynamic_cast<LightHouse*>(element))
        return light->Unlocked();
    const auto* harbor = dynamic_cast<Harbor*>(element);
    return harbor && harbor->state() == BuildingState::normal && harbor->level() > 0;
}

void LandmarkIndicator::Refresh() {
    button->node().SetActive(Ready());
}

Task<> LandmarkIndicator::OnMapLoaded() {
    button->Clicked.RemoveAll(this);
    button->Clicked.Add(this, &LandmarkIndicator::OnButtonClick);
    // Loading may run again, hence AddIfAbsent. If the map has no harbor, level-ups and the end of
    // loading still refresh the button.
    _player()->LevelUp.AddIfAbsent(this, &LandmarkIndicator::Refresh);
    if (const auto scene = SceneManager::instance())
        if (const auto harbor = scene->mapElements.Get<Harbor>(MapElementType::harbor))
            harbor->StateChanged.AddIfAbsent(this, &LandmarkIndicator::Refresh);
    Refresh();
    co_return;
}

// The lighthouse is put on the map only now.
Task<> LandmarkIndicator::OnLoaderKilled() {
    Refresh();
    co_return;
}

void LandmarkIndicator::OnButtonClick() {
    MapElement* element = landmark();
    // Leaves before the pop, so a tap without a landmark does not close the open screen.
    if (!element)
        return;
    SceneManager::instance()->DispatchEarthTouch(false);
    _navigator()->Pop();
    _cameraPan()->Moveto(element->position());
    element->Select(false);
}

Task<> FendaroIndicator::OnMapLoaded() {
    co_await Indicator::OnMapLoaded();
    button->Clicked.RemoveAll(this);
    button->Clicked.Add(this, &FendaroIndicator::OpenLeaguePopup);
}

// The first match wins: a player with a current event gets the last step even if the phone key is
// stored, and one with neither starts at the phone number.
void FendaroIndicator::OpenLeaguePopup() {
    if (!_player()->currentEventName.empty())
        _popupManager()->Add(PopupType::fendaroafterregistration);
    else if (UserPrefs::HasKey(UserPrefs::prefKey::fendaroregisterphone))
        _popupManager()->Add(PopupType::fendarocompleteregistration);
    else
        _popupManager()->Add(PopupType::fendaroregisterphone);
}

Task<> UpdateNoticeIndicator::OnLoaderKilled() {
    co_await Indicator::OnLoaderKilled();
    // Hidden from the start, and it stays so when there is no update. Otherwise the repeating
    // check shows it.
    node().SetActive(false);
    badge->SetActive(false);
    schedule.Cancel();
    if (!UpdateManager::IsUpdateAvailable())
        co_return;
    const bool selfhost = UpdateManager::SelfhostUpdateSupported();
    schedule = Every(1s, 0s, [this, selfhost] {
        if (selfhost)
            UpdateBadgeForSelfhostUpdate();
        else
            UpdateIndicatorForMarketUpdate();
    });
    button->Clicked.RemoveAll(this);
    button->Clicked.Add(this, &UpdateNoticeIndicator::OnUpdateButtonClicked);
}

// Sets the node's visibility as well as answering, so both update paths must call it before
// anything else.
bool UpdateNoticeIndicator::Hidden() {
    const bool hidden = TouchGate::IsInputLocked() || _player()->level() < noticeLevel;
    node().SetActive(!hidden);
    return hidden;
}

// The first check that finds the notice allowed shows it and ends the polling, so a later input
// lock no longer hides it through here.
void UpdateNoticeIndicator::UpdateIndicatorForMarketUpdate() {
    if (!Hidden())
        schedule.Cancel();
}

void UpdateNoticeIndicator::UpdateBadgeForSelfhostUpdate() {
    try {
        if (Hidden())
            return;
        // Once the download is complete the button stays in view without its badge, and polling
        // stops.
        if (UpdateManager::DownloadFinished()) {
            badge->SetActive(false);
            schedule.Cancel();
            return;
        }
        badge->SetActive(true);
        // The cast drops the fraction: 0.999 gives 99%, so 100% does not show early.
        UpdateLabel(Format("{0}%", static_cast<int>(UpdateManager::DownloadedFraction() * 100)));
    } catch (const std::exception& error) {
        // The schedule is not cancelled here, so a failed check is simply tried again at the next
        // tick.
        Ulvlogger::LogWarningFormat("UpdateNoticeIndicator: UpdateBadge failed: {0}", error.what());
    }
}

void UpdateNoticeIndicator::OnUpdateButtonClicked() {
    if (const auto manager = UpdateManager::instance())
        manager->UpdateButtonClicked();
}

} // namespace marnavo

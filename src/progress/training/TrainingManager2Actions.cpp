/*
 * Carries out what the bundle's tutorial asks for, from pointers and dialogs to camera moves. An
 * action that takes time gives the bundle a token at once and runs on through WhenLoaded();
 * HandBack() returns the token at the end, so that the lesson can go on. Pointers, dialogs and
 * locking waits hold `actionsLock` meanwhile. It opens with a delay, which lets the next action
 * take it again without a gap.
 */
#include "base/Random.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "jshost/JsScript.h"
#include "map/MapElement.h"
#include "map/camera/CameraPan.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "progress/piggybank/PiggyBankController.h"
#include "progress/seasonpass/SeasonPassController.h"
#include "progress/training/TrainingManager2.h"
#include "progress/training/TutorialCity.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/tutor/MentorPopup.h"
#include "ui/tutor/TrainingAnimationPopup.h"

namespace marnavo {
namespace {

using AnimationState = TrainingAnimationPopup::animationState;

constexpr Seconds unlockDelay = 0.5s;

struct AnimationDialog {
    std::string_view key;
    PopupType popup;
    AnimationState state;
};

// PopupManager_Removed() tests for the popup types used here. An entry with a new type needs
// adding there too, or its token is not handed back.
constexpr AnimationDialog animationDialogs[] = {
    {"produce_animation", PopupType::wheatTraining, AnimationState::produce},
    {"collect_animation", PopupType::wheatTraining, AnimationState::collect},
    {"factory_produce", PopupType::factoryTraining, AnimationState::produce},
    {"factory_collect", PopupType::factoryTraining, AnimationState::collect},
};

Task<JsValue> HandBack(const std::string& token) {
    return JsScript::TutorialController::stepActionFinishedForTokenAsync(token);
}

void LogFailure(std::string_view action, const std::exception& failure) {
    Ulvlogger::LogErrorFormat("TrainingManager2.{0} error: {1}", action, Describe(failure));
}

// The bundle's lesson goes on whatever becomes of one of its actions.
void Attempt(std::string_view name, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        LogFailure(name, failure);
    }
}

} // namespace

void TrainingManager2::Hold(DelayedLock& lock) {
    // Without this, the timer of an earlier Release() would open the new hold: released at 0 s and
    // held again at 0.3 s, the lock would open at 0.5 s.
    lock.opening.Cancel();
    lock.held = true;
}

void TrainingManager2::Release(DelayedLock& lock) {
    lock.opening.Cancel();
    // `held` stays true until the timer fires. The lambda keeps a reference, so the lock must
    // outlive the timer.
    lock.opening = After(unlockDelay, [&lock] { lock.held = false; });
}

// Both arguments are copies, since callers do not wait and their own variables may be gone when
// the action runs. Awaiting inside the try catches failures from the action's whole run, not just
// its start.
Task<> TrainingManager2::WhenLoaded(std::string name, std::function<Task<>()> action) {
    while (!AppController::isGameLoaded())
        co_await Delay(100ms);
    try {
        co_await action();
    } catch (const std::exception& failure) {
        LogFailure(name, failure);
    }
}

// The key itself serves as the token: pointerCompleted() hands it back, while hidePointer() hands
// back nothing.
std::string TrainingManager2::showPointer(const std::string& key) {
    WhenLoaded("showPointer", [this, key] {
        Hold(actionsLock);
        pointerKey = key;
        OnPointerShowEvent.Raise(key);
        return Task<>();
    });
    return key;
}

void TrainingManager2::hidePointer(const std::string& key) {
    Release(actionsLock);
    pointerKey.clear();
    Attempt("hidePointer", [&] { OnPointerHideEvent.Raise(key); });
}

// Takes a copy, because a caller may pass the string from lastPointerKey(), which refers to
// `pointerKey` and is cleared here.
void TrainingManager2::pointerCompleted(std::string key) {
    Release(actionsLock);
    pointerKey.clear();
    HandBack(key);
}

std::string TrainingManager2::showDialog(const std::vector<std::string>& dialogs, bool isHarborMan) {
    const std::string token = Guid::New().ToString();
    WhenLoaded("showDialog", [=, this] { return RunDialog(dialogs, isHarborMan, token); });
    return token;
}

Task<> TrainingManager2::RunDialog(std::vector<std::string> dialogs, bool isHarborMan, std::string token) {
    Hold(actionsLock);
    try {
        co_await MentorPopup::Summon(dialog).ShowMessageTrainingManager2(std::move(dialogs), isHarborMan);
        dialog->Closed();
    } catch (const std::exception&) {
        // Frees input before the error goes on to WhenLoaded(), which logs it.
        Release(actionsLock);
        throw;
    }
    // Must come before HandBack(): the bundle may answer with its next action, whose Hold() a
    // later Release() would undo.
    Release(actionsLock);
    co_await HandBack(token);
}

std::string TrainingManager2::showAnimationDialog(const std::string& key) {
    const std::string token = Guid::New().ToString();
    WhenLoaded("showAnimationDialog", [=, this] { return RunAnimationDialog(key, token); });
    return token;
}

Task<> TrainingManager2::RunAnimationDialog(std::string key, std::string token) {
    const auto* animation = std::ranges::find(animationDialogs, key, &AnimationDialog::key);
    if (animation == std::end(animationDialogs)) {
        Ulvlogger::LogWarning("TrainingManager2.showAnimationDialog: unknown key: " + key);
        // Handed back at once, so the lesson does not wait for a popup that is not coming.
        co_await HandBack(token);
        co_return;
    }
    animationDialogPresent = true;
    animationDialogFinishedNotificationToken = token;
    _popupManager()->Add(animation->popup,
                         AnyMap{{"state", animation->state}, {"overlayEnabled", true}, {"isTrainingManager2", true}});
    _popupManager()->Removed.Add(this, &TrainingManager2::PopupManager_Removed);
}

Task<> TrainingManager2::PopupManager_Removed(PopupEvent::Args args) {
    if (args.type != PopupType::wheatTraining && args.type != PopupType::factoryTraining)
        co_return;
    // Done before HandBack(), since the next animation may subscribe during that call, and a later
    // removal would take its subscription away.
    _popupManager()->Removed.Remove(this, &TrainingManager2::PopupManager_Removed);
    // Copied, because the next animation overwrites the member. If A is handed back and the member
    // then holds B, a new dialog is up and the flag stays true.
    const std::string token = animationDialogFinishedNotificationToken;
    try {
        co_await HandBack(token);
        // The bundle may have answered with the next animation.
        animationDialogPresent = token != animationDialogFinishedNotificationToken;
    } catch (const std::exception& failure) {
        LogFailure("PopupManager_Removed", failure);
    }
}

std::string TrainingManager2::waitSeconds(double seconds, bool lockAllTouch) {
    const std::string token = Guid::New().ToString();
    WhenLoaded("waitSeconds", [=, this] { return RunWait(seconds, lockAllTouch, token); });
    return token;
}

Task<> TrainingManager2::RunWait(double seconds, bool lockAllTouch, std::string token) {
    Ulvlogger::LogFormat("TrainingManager2.waitSeconds: {0}, {1}", seconds, lockAllTouch);
    if (lockAllTouch) {
        Hold(actionsLock);
        // A wait that starts within half a second of the last one would otherwise be unblocked
        // midway by the earlier timer.
        touchUnblock.Cancel();
        OnBlockAllTouchChanged.RaiseGuarded(this, true);
    }
    // A negative count waits 0 s. After a locking wait of 3 s the token goes back at 3 s, and
    // touches open at about 3.5 s unless another locking wait begins.
    co_await Delay(Seconds(seconds > 0 ? seconds : 0));
    if (lockAllTouch) {
        Release(actionsLock);
        touchUnblock = After(unlockDelay, [this] { OnBlockAllTouchChanged.Raise(this, false); });
    }
    Ulvlogger::LogFormat("TrainingManager2.waitSeconds finished: {0}, {1}", seconds, lockAllTouch);
    co_await HandBack(token);
}

void TrainingManager2::showHint(const std::string& hintKey, float timeoutSeconds) {
    WhenLoaded("showHint", [=, this] {
        OnHintShowEvent.Raise(hintKey);
        // This timer runs on after hideHint(), so listeners may get two hide events for one hint.
        After(Seconds(timeoutSeconds), [=, this] { OnHintHideEvent.Raise(hintKey); });
        return Task<>();
    });
}

void TrainingManager2::hideHint(const std::string& hintKey) {
    WhenLoaded("hideHint", [=, this] {
        OnHintHideEvent.Raise(hintKey);
        return Task<>();
    });
}

void TrainingManager2::showOnScreenAlert(const std::string& text, bool isCritical) {
    const auto color = isCritical ? GUIUtils::Colors::unavailbledOrange : GUIUtils::Colors::availabledWhite;
    LogManager::instance()->Alert(text, LogManager::Type::info, GUIUtils::GetColor(color));
}

void TrainingManager2::flush(const std::string& key) {
    WhenLoaded("flush", [key] {
        Ulvlogger::Log("TrainingManager2.flush: " + key);
        _networkManager()->AddEvent("OnTraining2Proceed", StringMap{{"step", key}});
        // Returned rather than dropped, so that WhenLoaded() awaits the flush and logs its
        // failure.
        return _networkManager()->FlushBatchList();
    });
}

void TrainingManager2::enableNetworkFlush() {
    flushDisabled = false;
    _networkManager()->StartFlushingBatchList();
}

void TrainingManager2::deselectEverything() {
    Attempt("deselectEverything", TutorialCity::DeselectEverything);
}

void TrainingManager2::closeAllPopupsAndScreens() {
    _navigator()->PopAll();
    _popupManager()->RemoveAll();
}

void TrainingManager2::seasonPassScreenOpen() {
    // A failure is logged as "startSeasonPassEnrollment", not under the method's name.
    Attempt("startSeasonPassEnrollment",
            [] { SeasonPassController::instance()->OpenSeasonPassScreen(SeasonPassTab::PassRoad, true); });
}

void TrainingManager2::openPiggyBankInfo() {
    if (const auto piggyBank = _piggyBankController())
        piggyBank->OpenInfoPopup();
}

void TrainingManager2::zoomTo(float z) {
    _cameraPan()->Zoomto(z);
}

void TrainingManager2::moveCameraToBuilding(std::int64_t buildingId) {
    // An id that is not among the player's buildings leaves the camera where it is.
    if (const auto building = _player()->buildings.GetOr(buildingId))
        _cameraPan()->Moveto(building->position());
}

} // namespace marnavo

/*
 * Compares the client's version with two thresholds from the rules script and leads the player to
 * an update. CheckClientVersion records the result in the process-wide status and either starts
 * the self-hosted updater or shows a popup that leads to the store. Below the force threshold the
 * game may not go on; below the notice threshold the player may decline. Later the update button
 * opens the notice again, or says that a download is still under way.
 */
#include "session/UpdateManager.h"

#include "base/ProcessState.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/input/TouchGate.h"
#include "engine/Engine.h"
#include "model/Player.h"
#include "platform/Platform.h"
#include "platform/SystemShell.h"
#include "rules/ScriptEngine.h"
#include "session/update/SelfhostUpdater.h"
#include "session/update/UpdatePackage.h"
#include "ui/alerts/LogManager.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

constexpr int leastLevelForNotice = 3;

int CurrentVersion() {
    return Toolbox::GetVersionCode(AppController::bundleVersion());
}

// `kind` is FORCE_VERSION or NOTICE_VERSION, of which each phone has its own.
int Threshold(const std::string& kind) {
    const PlatformKind platform = Platform::instance().device().kind;
    // On other platforms the suffix is empty and the constant is read under its bare name.
    const char* suffix = platform == PlatformKind::android ? "_ANDROID" : platform == PlatformKind::ios ? "_IOS" : "";
    return Toolbox::GetVersionCode(ScriptEngine::instance()->GetConstant(kind + suffix));
}

void OpenStorePage() {
    Platform::instance().shell().OpenUrl(AppController::appConfig().GetStoreURL());
}

// Whether the player pressed the first button. Closing the popup in any other way is a no.
Task<bool> AskToUpdate(std::string message, std::string firstButton, std::string secondButton) {
    const AnyMap bundle{
        {"title", "popup_update_title"}, {"message", message}, {"buttons", AnyList{firstButton, secondButton}}};
    const auto popup = PopupManager::instance()->Add<BaseConfirmPopup>(PopupType::confirmList2, bundle);

    // The subscriptions end with it.
    Object listener;
    const TaskSource<bool> answer;
    popup->OnAccept.Add(&listener, [answer](const BaseConfirmPopup::BasePopupArgs& args) {
        // Index 0 is `firstButton`, because it comes first in the list of buttons above.
        answer.SetResult(args.payload["selectedIndex"].Get<int>() == 0);
    });
    popup->OnClosed.Add(&listener, [answer] { answer.SetResult(false); });
    co_return co_await answer.task();
}

} // namespace

UpdateManager::Status& UpdateManager::status() {
    return ProcessState<Status>();
}

bool UpdateManager::SelfhostUpdateSupported() {
    if (!AppController::isSelfhostUpdatedMarket())
        return false;
    // The script can switch self-hosted updates off for a market and version. If the formula
    // cannot be evaluated, a market of this kind counts as supported.
    try {
        const VariantMap arguments{{"market", EnumName(AppController::market())}, {"version", CurrentVersion()}};
        return _scriptEngine()->EvaluateFormula("selfhost_updater_enabled", arguments).AsInt() == 1;
    } catch (const std::exception&) {
        return true;
    }
}

// Gives true when the client may go on. With thresholds 100 and 130, version 120 gets a notice and
// goes on, version 90 is forced and gives false, and version 130 passes without a word.
Task<bool> UpdateManager::CheckClientVersion() {
    const int current = CurrentVersion();
    const int force = Threshold("FORCE_VERSION");
    const int notice = Threshold("NOTICE_VERSION");
    Ulvlogger::LogFormat("current version:{0} ,  force version:{1} ,  notice version:{2}", current, force, notice);
    if (current >= force && current >= notice) {
        // An up-to-date client has no more use for a cached update package.
        UpdatePackage::ClearCache();
        co_return true;
    }

    const bool forced = current < force;
    status().available = true;
    status().forced = forced;
    // Of the three ways only the notice popup is awaited, so loading waits for that answer. The
    // other two let this return at once.
    if (SelfhostUpdateSupported())
        SelfhostUpdater::instance().InitializeSelfhostUpdater(forced);
    else if (forced)
        ShowForceUpdatePopup();
    else
        co_await ShowNoticeUpdatePopup(true);
    co_return !forced;
}

Task<> UpdateManager::ShowForceUpdatePopup() {
    Ulvlogger::LogDebug("UpdateManager: Showing force update popup");
    if (co_await AskToUpdate("popup_update_force_message", "popup_update_button_0", "popup_update_force_button_1"))
        OpenStorePage();
    // Reached whatever the answer was: a client that is too old does not go on, even if the player
    // refuses or closes the popup.
    Engine::instance().Quit();
}

Task<bool> UpdateManager::ShowNoticeUpdatePopup(bool onSplash) {
    // During play the notice is dropped while input is locked or below level 3. On the splash
    // screen the first test already decides, so the player, who may not be loaded yet, is not
    // touched.
    if (!onSplash && (TouchGate::IsInputLocked() || _player()->level() < leastLevelForNotice))
        co_return false;
    // Looks again every second until the game is loaded, so that the popup does not appear during
    // loading.
    while (!onSplash && !AppController::isGameLoaded())
        co_await Delay(1s);

    Ulvlogger::LogDebug("UpdateManager: Showing notice update popup");
    // Asked once and kept, so that the text, the button and the action agree.
    const bool selfhosted = SelfhostUpdateSupported();
    if (onSplash && selfhosted) {
        Ulvlogger::LogError("Selfhost notice update is not valid for splash screen");
        co_return false;
    }
    if (!co_await AskToUpdate(selfhosted ? "popup_update_notice_selfhost_message" : "popup_update_notice_message",
                              selfhosted ? "popup_update_notice_button_install" : "popup_update_button_0",
                              "popup_update_notice_button_1"))
        co_return false;

    if (selfhosted)
        After(0.1s, [] { SelfhostUpdater::instance().InstallSelfhostedUpdate(); });
    else
        OpenStorePage();
    // On the splash screen, agreeing ends the game after the store page has been requested. During
    // play the game stays open.
    if (onSplash)
        Engine::instance().Quit();
    co_return true;
}

void UpdateManager::UpdateButtonClicked() {
    if (!IsUpdateAvailable())
        Ulvlogger::LogWarning("UpdateManager: Update button clicked but no update available");
    else if (!SelfhostUpdateSupported() || DownloadFinished())
        ShowNoticeUpdatePopup(false);
    else
        LogManager::instance()->Alert("selfhost_updater_preparing_update", LogManager::Type::info,
                                      GUIUtils::GetColor(GUIUtils::Colors::availabledWhite),
                                      LogManager::AlertPosition::top);
}

bool UpdateManager::DownloadFinished() {
    return SelfhostUpdater::instance().DownloadFinished();
}

double UpdateManager::DownloadedFraction() {
    return SelfhostUpdater::instance().DownloadedFraction();
}

Task<> UpdateManager::OnLoaderKilled() {
    SelfhostUpdater::instance().ForgetStatusPopup();
    return {};
}

void UpdateManager::OnApplicationPause(bool paused) {
    // The game is back in front, perhaps from the system's permission page, so the updater can
    // pick up where it left off.
    if (!paused)
        SelfhostUpdater::instance().ResumeAfterPermissionPage();
}

} // namespace marnavo

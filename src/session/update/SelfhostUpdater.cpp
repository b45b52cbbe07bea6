#include "session/update/SelfhostUpdater.h"

#include "base/ProcessState.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/analytics/Analytics.h"
#include "engine/Engine.h"
#include "platform/PackageInstaller.h"
#include "platform/Platform.h"
#include "rules/ScriptEngine.h"
#include "session/UpdateManager.h"
#include "session/update/UpdatePackage.h"
#include "ui/localization/Localization.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/stock/WaitingPopup.h"

namespace marnavo {
namespace {

PackageInstaller& Installer() {
    return Platform::instance().installer();
}

void Report(const std::string& event, StringMap parameters) {
    parameters.Set("market", EnumName(AppController::market()));
    parameters.Set("version", AppController::bundleVersion());
    Analytics::LogEvent(event, parameters);
}

Variant EvaluateForThisDevice(std::string_view formula) {
    return ScriptEngine::instance()->EvaluateFormula(
        formula, {{"version", Toolbox::GetVersionCode(AppController::bundleVersion())},
                  {"market", EnumName(AppController::market())},
                  {"osVersion", Installer().getSdkVersion()}});
}

bool ConnectInstaller() {
    Ulvlogger::Log("UpdateManager: Initializing...");
    try {
        Installer().Connect();
        return true;
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("UpdateManager: Failed to initialize UpdateManager: {0}", Describe(error));
        Analytics::LogEvent("UpdateManagerInitFailed", {{"error", error.what()}});
        return false;
    }
}

std::string PackageAddress() {
    try {
        Ulvlogger::LogFormat("UpdateManager.osVersion: {0}", Installer().getSdkVersion());
        return Trim(EvaluateForThisDevice("selfhost_updater_apk_uri").AsString());
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("UpdateManager: Error getting update apk download uri.\n") + error.what());
        Report("UpdateManagerDownloadUriFailed", {{"error", error.what()}});
        return {};
    }
}

bool PreferPackageInstaller() {
    try {
        return EvaluateForThisDevice("selfhost_updater_prefer_package_installer").AsInt() == 1;
    } catch (const std::exception&) {
        return false;
    }
}

// A forced update leaves nothing else to do.
void QuitIfForced() {
    if (UpdateManager::IsUpdateForced())
        Engine::instance().Quit();
}

} // namespace

SelfhostUpdater& SelfhostUpdater::instance() {
    return ProcessState<SelfhostUpdater>();
}

void SelfhostUpdater::InitializeSelfhostUpdater(bool showPopup) {
    if (std::exchange(selfhostUpdaterInitialized, true)) {
        if (gaveUp)
            GiveUp();
        return;
    }
    showDownloadingPopup = showPopup;
    const std::string address = ConnectInstaller() ? PackageAddress() : "";
    if (address.empty())
        GiveUp();
    else
        StartDownloadSelfhostedUpdate(address);
}

Task<> SelfhostUpdater::StartDownloadSelfhostedUpdate(std::string downloadUrl) {
    try {
        co_await UpdatePackage::Obtain(downloadUrl,
                                       [self = Ref(this)](double fraction) { self->ShowProgress(fraction); });
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("UpdateManager.StartDownload: {0}", Describe(error));
        Report("UpdateManagerDownloadFailed", {{"error", error.what()}});
        co_return GiveUp();
    }

    downloadFinished = true;
    if (UpdateManager::IsUpdateForced())
        InstallSelfhostedUpdate();
    else if (const auto manager = UpdateManager::instance())
        manager->ShowNoticeUpdatePopup(false);
}

void SelfhostUpdater::ShowProgress(double fraction) {
    downloadedFraction = fraction;
    if (!showDownloadingPopup || !PopupManager::instance())
        return;
    GetStatusPopup()->UpdateMessage(Localization::instance()->GetString(
        "selfhost_updater_downloading", Localization::GetNumbers(Format(" {0:F1}%", fraction * 100))));
}

// The start of the game is stopped during a forced update, so the player must be left something to press.
void SelfhostUpdater::GiveUp() {
    gaveUp = true;
    CloseStatusPopup();
    if (const auto manager = UpdateManager::instance(); manager && UpdateManager::IsUpdateForced())
        manager->ShowForceUpdatePopup();
}

Task<> SelfhostUpdater::InstallSelfhostedUpdate() {
    Ulvlogger::LogDebug("UpdateManager: Installing " + UpdatePackage::LocalPath());
    if (!downloadFinished)
        co_return Ulvlogger::LogWarning("UpdateManager: Download not finished, cannot install.");
    try {
        if (!Installer().canRequestInstall()) {
            Ulvlogger::LogDebug("UpdateManager: needs permission to install");
            RequestForInstallPermission();
            waitingForPermission = true;
            co_return;
        }
        GetStatusPopup()->UpdateMessage("selfhost_updater_installing");
        Report("UpdateManagerInstall", {{"sdk", ToString(Installer().getSdkVersion())}});
        Installer().requestInstall(UpdatePackage::LocalPath(), PreferPackageInstaller());
        co_return co_await FollowInstallation();
    } catch (const std::exception& error) {
        Ulvlogger::LogErrorFormat("UpdateManager.Install: {0}", Describe(error));
        Report("UpdateManagerInstallFailed", {{"error", error.what()}});
    }
    CloseStatusPopup();
    co_await Delay(1s);
    QuitIfForced();
}

Task<> SelfhostUpdater::FollowInstallation() {
    if (!Installer().packageManagerInstallSupported()) {
        CloseStatusPopup();
        Ulvlogger::LogDebug("UpdateManager: PackageManagerInstall not supported. Will not track install progress.");
        co_return;
    }
    while (true) {
        co_await Delay(1s);
        const int status = Installer().getLastUpdateStatus();
        const std::string message = Installer().getLastUpdateMessage();
        if (status > 0)
            co_return ShowInstallFailure(status, message);
        if (status == PackageInstaller::installed) {
            Ulvlogger::LogDebug("UpdateManager: Install completed");
            co_await Delay(2s);
            co_return Engine::instance().Quit();
        }
        if (status == PackageInstaller::handedToSystem) {
            CloseStatusPopup();
            Ulvlogger::LogDebug("UpdateManager: Install intent started via FileProvider. Will not track progress.");
            co_await Delay(2s);
            co_return QuitIfForced();
        }
        Ulvlogger::LogDebugFormat("UpdateManager: Install pending {0} {1}", status, message);
    }
}

void SelfhostUpdater::ShowInstallFailure(int status, const std::string& message) {
    Report("UpdateManagerPackageManagerInstallFailed",
           {{"sdk", ToString(Installer().getSdkVersion())}, {"status", ToString(status)}, {"message", message}});
    Ulvlogger::LogDebugFormat("UpdateManager: Install failed: {0} {1}", status, message);
    CloseStatusPopup();
    const auto popup = PopupManager::instance()->Add<BaseConfirmPopup>(
        PopupType::confirmList2, AnyMap{{"title", "popup_update_selfhost_failed"},
                                        {"message", Format("selfhost_update_failed_{0}", status)},
                                        {"buttons", AnyList{"ok_button"}}});
    popup->OnAccept.Add(this, [popup] {
        popup->Close();
        QuitIfForced();
    });
    popup->OnCancel.Add(this, [] { QuitIfForced(); });
}

void SelfhostUpdater::RequestForInstallPermission() {
    AnyList buttons{"selfhost_update_permission_ok"};
    if (!UpdateManager::IsUpdateForced())
        buttons.push_back("selfhost_update_permission_cancel");
    const auto popup = PopupManager::instance()->Add<BaseConfirmPopup>(
        PopupType::confirmList2, AnyMap{{"title", "selfhost_update_permission_title"},
                                        {"message", "selfhost_update_permission_message"},
                                        {"buttons", buttons}});
    popup->OnAccept.Add(this, [popup](const BaseConfirmPopup::BasePopupArgs& args) {
        const bool agreed = args.payload["selectedIndex"].As<int>() == 0;
        Ulvlogger::LogDebug(agreed ? "UpdateManager: Asking for permission..." : "UpdateManager: Permission denied.");
        popup->Close();
        if (agreed)
            Installer().openManageUnknownSources();
    });
    popup->OnCancel.Add(this, [] { QuitIfForced(); });
}

void SelfhostUpdater::ResumeAfterPermissionPage() {
    if (!std::exchange(waitingForPermission, false))
        return;
    Ulvlogger::LogDebug("UpdateManager: App resumed. Checking for permission...");
    if (Installer().canRequestInstall()) {
        Ulvlogger::LogDebug("UpdateManager: Permission granted. Installing...");
        InstallSelfhostedUpdate();
    } else {
        Ulvlogger::LogDebug("UpdateManager: Permission denied.");
        QuitIfForced();
    }
}

Ref<WaitingPopup> SelfhostUpdater::GetStatusPopup() {
    if (!statusPopup || !statusPopup->isOpen())
        statusPopup = PopupManager::instance()->Add<WaitingPopup>(PopupType::waiting,
                                                                  AnyMap{{"message", "selfhost_update_generic"}});
    return statusPopup;
}

void SelfhostUpdater::CloseStatusPopup() {
    if (const Ref<WaitingPopup> popup = std::exchange(statusPopup, nullptr))
        popup->Close();
}

} // namespace marnavo

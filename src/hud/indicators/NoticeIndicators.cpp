#include "hud/indicators/NoticeIndicators.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/UserPrefs.h"
#include "core/input/TouchGate.h"
#include "engine/widgets/Button.h"
#include "model/Player.h"
#include "session/UpdateManager.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

constexpr int noticeLevel = 3;

} // namespace

Task<> FendaroIndicator::OnMapLoaded() {
    co_await Indicator::OnMapLoaded();
    button->Clicked.RemoveAll(this);
    button->Clicked.Add(this, &FendaroIndicator::OpenLeaguePopup);
}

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

bool UpdateNoticeIndicator::Hidden() {
    const bool hidden = TouchGate::IsInputLocked() || _player()->level() < noticeLevel;
    node().SetActive(!hidden);
    return hidden;
}

void UpdateNoticeIndicator::UpdateIndicatorForMarketUpdate() {
    if (!Hidden())
        schedule.Cancel();
}

void UpdateNoticeIndicator::UpdateBadgeForSelfhostUpdate() {
    try {
        if (Hidden())
            return;
        if (UpdateManager::DownloadFinished()) {
            badge->SetActive(false);
            schedule.Cancel();
            return;
        }
        badge->SetActive(true);
        UpdateLabel(Format("{0}%", static_cast<int>(UpdateManager::DownloadedFraction() * 100)));
    } catch (const std::exception& error) {
        Ulvlogger::LogWarningFormat("UpdateNoticeIndicator: UpdateBadge failed: {0}", error.what());
    }
}

void UpdateNoticeIndicator::OnUpdateButtonClicked() {
    if (const auto manager = UpdateManager::instance())
        manager->UpdateButtonClicked();
}

} // namespace marnavo

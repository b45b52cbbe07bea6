/*
 * Decides whether to ask for a rating, shows the question and opens the store's page. Request
 * checks the market, the level and the number of earlier questions, and an accepted popup leads
 * through Popup_OnAccept to Rate. The count lives in the local preferences, while the mark that
 * the page was opened goes into the player's profile.
 */
#include "session/RateUsSystem.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/UserPrefs.h"
#include "core/device/NativeFunctions.h"
#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "platform/Platform.h"
#include "platform/SystemShell.h"
#include "progress/training/TrainingManager.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

constexpr auto requestCountKey = UserPrefs::prefKey::rate_req_num;

const TrainingData& Limits() {
    return TrainingManager::instance()->trainingData();
}

} // namespace

int RateUsSystem::ratingRequestCount() {
    return UserPrefs::GetInt(requestCountKey);
}

bool RateUsSystem::ratesLeft() {
    // With a maximum of 3 the question may come at counts 0, 1 and 2.
    return ratingRequestCount() < Limits().maxRequestCountRate && _profileKeyValueManager()->rateUsDone() != 1;
}

void RateUsSystem::Request() {
    // A URL of nothing but spaces counts as none.
    if (Trim(AppController::appConfig().GetRateURL()).empty())
        return Ulvlogger::LogWarningFormat("RateUsSystem is not supported on market {0}",
                                           EnumName(AppController::market()));
    // The level must be above the minimum: with a minimum of 5, level 6 is the first to be asked.
    if (AppController::skipTraining() || _player()->level() <= Limits().minLevelRequestRate || !ratesLeft())
        return;

    const AnyMap bundle{{"title", "popup_notify_rateus_title"}, {"message", "popup_notify_rateus_message"}};
    _popupManager()
        ->Add<BaseConfirmPopup>(PopupType::simpleConfirm, bundle)
        ->OnAccept.Add(this, &RateUsSystem::Popup_OnAccept);
    // Counted when shown, so a question that is declined or ignored uses up one too.
    UserPrefs::SetInt(requestCountKey, ratingRequestCount() + 1);
}

void RateUsSystem::Popup_OnAccept() {
    // Filling up the count makes ratesLeft false at once, whatever the profile says.
    UserPrefs::SetInt(requestCountKey, Limits().maxRequestCountRate);
    Rate();
}

void RateUsSystem::Rate() {
    const std::string url = AppController::appConfig().GetRateURL();
    if (AppController::market() == Market::Cafebazaar || AppController::market() == Market::TelegramCafebazaar) {
        NativeFunctions::RunIntent("android.intent.action.EDIT", url);
    } else {
        Ulvlogger::Log("Opening rate url " + url);
        Platform::instance().shell().OpenUrl(url);
    }
    // Raised once the page has been requested. Nothing here learns whether a rating was left.
    Complete.Raise(this, {.rated = true});
    _profileKeyValueManager()->updateKey("flag.rate", "1");
}

} // namespace marnavo

/*
 * Shows two cities side by side and hands the player's pick to whoever awaits it. Open fills both
 * sides and holds the buttons back for a while. WaitForResponseAsync gives out the task, and
 * Choose and Closed set its result. The wait has to begin before the player can choose, because it
 * replaces the source that they answer.
 */
#include "session/account/SocialAccountLoginPopup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "model/Player.h"
#include "net/thrift/PlayerRecords.h"
#include "rules/ScriptEngine.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

// Levels below 1 are not put to the script; counting them as 0 lets the bar of level 1 start at no
// experience.
float MaxXp(int level) {
    return level < 1 ? 0 : ScriptEngine::instance()->EvaluateFormula("get_max_xp_by_level", {{"l", level}}).AsFloat();
}

// The bar shows the progress within the level. With a maximum of 100 for the level before and 300
// for this one, 150 xp gives (150 - 100) / 200 = 0.25. A span that is not positive gives an empty
// bar instead of a division by zero.
void Fill(const SocialAccountLoginPopup::Side& side, const std::string& name, int level, int xp) {
    const float start = MaxXp(level - 1);
    const float span = MaxXp(level) - start;
    side.name->SetText(false, name);
    side.level->SetText(false, Localization::GetNumbers(level));
    side.xpIndicator->SetValue(span > 0 ? Clamp01((static_cast<float>(xp) - start) / span) : 0);
}

} // namespace

void SocialAccountLoginPopup::OnStart() {
    currentUser.button->Clicked.Add(this, [this] { Choose(SocialAccountLoginResult::CurrentUserSelected); });
    cloudUser.button->Clicked.Add(this, [this] { Choose(SocialAccountLoginResult::CloudUserSelected); });
}

void SocialAccountLoginPopup::Open(const Any& data) {
    BasePopup::Open(data);
    EnableOverlay();
    SetButtonsInteractable(false);
    // A timer left from an earlier opening would otherwise enable the buttons before this delay is
    // over.
    buttonDelay.Cancel();
    buttonDelay = After(delayDuration, [this] { SetButtonsInteractable(true); });

    Fill(currentUser, _player()->playerName(), _player()->level(), _player()->xp());
    if (const auto linked = data.Shared<PlayerRecord>())
        Fill(cloudUser, linked->name, linked->level, linked->xp);
}

Task<SocialAccountLoginPopup::SocialAccountLoginResult> SocialAccountLoginPopup::WaitForResponseAsync() {
    // Each wait gets a fresh source, so an answer to an earlier wait cannot complete this one.
    response = {};
    return response.task();
}

void SocialAccountLoginPopup::Choose(SocialAccountLoginResult choice) {
    // A tap that arrives when the popup is no longer open chooses nothing.
    if (!isOpen())
        return;
    Close();
    response.SetResult(choice);
}

void SocialAccountLoginPopup::Closed() {
    BasePopup::Closed();
    response.SetResult(SocialAccountLoginResult::Cancelled);
}

void SocialAccountLoginPopup::SetButtonsInteractable(bool interactable) {
    currentUser.button->SetInteractable(interactable);
    cloudUser.button->SetInteractable(interactable);
}

} // namespace marnavo

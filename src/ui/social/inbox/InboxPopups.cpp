/*
 * Runs the popup that hands over a gift and the one that explains why a chat line was not sent.
 * The gift popup copies its bundle into its own fields on opening, plays its sound once it has
 * slid in, and grants what is left in rewards as it closes. The collect button grants first, with
 * flying icons, and the emptied rewards keep the later grant from paying twice. The chat popup
 * offers phone verification for one reason alone.
 */
#include "ui/social/inbox/InboxPopups.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/SoundManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/SkeletonImage.h"
#include "model/Player.h"
#include "net/thrift/InboxRecords.h"
#include "ui/effects/ParticleActivator.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

constexpr char phoneVerifyReason[] = "phone_verify_required";

} // namespace

void GiftMessagePopup::OnCreated() {
    collectButton->Clicked.Add(this, &GiftMessagePopup::CloseAndCollect);
}

void GiftMessagePopup::Open(const Any& data) {
    BasePopup::Open(data);
    SetData();
}

void GiftMessagePopup::SetData() {
    // Both fields are reset before the bundle is read. If it lacks its data, the early return then
    // leaves no earlier message to play and no earlier rewards to grant.
    inboxMessageData = std::make_shared<InboxMessage>();
    rewards.clear();
    const auto message = bundle["inboxMessage"].Shared<InboxMessage>();
    const auto gifts = bundle["rewards"].Get<Requirements>();
    if (!message || !gifts) {
        Ulvlogger::LogWarning("Gift message popup was opened without data.");
        return;
    }
    inboxMessageData = message;
    rewards = *gifts;
    const std::string& sender = *message->senderName;
    Skeleton& skeleton = mentorSkeleton->skeleton;
    // The sender's name doubles as the skeleton's name, so the data has to be set before an
    // animation is played on it.
    skeleton.SetData(ResourceManager::GetSkeleton(sender, SkeletonType::overlay));
    if (sender == "harborman") {
        // This character plays its own animation first and has the idle one queued behind it; the
        // others start idle at once.
        skeleton.Play("competition", true, 1);
        skeleton.Queue("idle", true, 1);
    } else {
        skeleton.Play("idle", true, 0);
    }
    mentorSkeleton->FitPose();
    rewardList->SetData(rewards);
    // A key that the catalog lacks comes back with its underscores: such a body is the text itself.
    const std::string localized = Localization::instance()->GetString(*message->body);
    // The flag tells SetText whether the body is a key to look up or text to show as it is.
    bodyMessage->SetText(!Contains(localized, "_"), *message->body);
}

void GiftMessagePopup::OnAddTransitionCompleted() {
    if (!inboxMessageData || inboxMessageData->url.empty())
        return;
    _soundManager()->Play(*inboxMessageData->url, AudioType::others, 0.8f, true);
    particleActivator->StartParticleSystem();
}

void GiftMessagePopup::CloseAndCollect() {
    // Grant has to come before Close: it is the call that lets the rewards fly, and Closed would
    // otherwise find them still there and grant them without flights.
    Grant(true);
    Close();
}

// However it closes, and whether or not its button was pressed, this opening's rewards are granted once.
void GiftMessagePopup::Closed() {
    Grant(false);
    BasePopup::Closed();
}

void GiftMessagePopup::Grant(bool fly) {
    // The rewards are moved out before the loop, so a second call finds an empty list and adds
    // nothing.
    const Requirements granted = std::exchange(rewards, {});
    const Vec3 from = rewardList->node().position();
    // Each flight lasts 0.2 s longer than the one before, so three rewards take 1.0, 1.2 and 1.4 s
    // and land one after another. The resources themselves are added at once.
    Seconds flight = 1.0s;
    for (const Requirement& reward : granted) {
        if (fly)
            GUIAnimator::Achieve(reward, from, flight, 0s, false);
        _player()->AddResource(reward, Player::Reason::Gift);
        flight += 0.2s;
    }
}

void ChatSendMessageErrorPopup::Open(const Any& data) {
    SimpleConfirmPopup::Open(data);
    std::string reason;
    ReadText("reason", reason);
    // The reason starts empty, so the button stays hidden unless the bundle names exactly this
    // one.
    acceptPhoneVerifyButton->node().SetActive(reason == phoneVerifyReason);
    acceptPhoneVerifyText->SetText(true, "chat_send_message_error_popup_phone_verify_button");
    cancelText->SetText(true, "chat_send_message_error_popup_cancel_button");
    // Open runs anew for each showing. Without the removal a popup opened twice would hold the
    // handler twice and act twice on one press.
    acceptPhoneVerifyButton->Clicked.RemoveAll(this);
    acceptPhoneVerifyButton->Clicked.Add(this, &ChatSendMessageErrorPopup::acceptPhoneVerifyButton_OnClick);
}

void ChatSendMessageErrorPopup::acceptPhoneVerifyButton_OnClick() {
    _popupManager()->RemoveWithAnimation(PopupType::chatSendMessageError);
    _popupManager()->Add(PopupType::account);
}

} // namespace marnavo

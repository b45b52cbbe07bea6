/*
 * Draws one chat message in a list cell and runs the buttons of a donation request. SetData works
 * out the message's kind, switches the parts of the cell to match and lets the Show methods fill
 * them. The message record is shared and the cell may be given another one at any time, so the
 * donate and collect coroutines hold on to the message they began with and afterwards redraw what
 * the cell shows by then. A donation is counted on the record before the server answers and is
 * taken back if it fails.
 */
#include "ui/social/chat/ChatItemRenderer.h"

#include "base/Clock.h"
#include "core/Toolbox.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/SoundManager.h"
#include "core/time/TimeManagerCore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "model/Tribe.h"
#include "net/thrift/ChatRecords.h"
#include "rules/ScriptEngine.h"
#include "social/chat/DonationRequestManager.h"
#include "social/chat/TribeChatController.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/localization/Localization.h"
#include "ui/panels/CustomSlider.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/shaping/TableShaper.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using Kind = TribeChatController::ChatMessageType;

void Tell(const std::string& key) {
    LogManager::instance()->Alert(key, LogManager::Type::info, GUIUtils::GetColor(GUIUtils::Colors::unavailbledOrange),
                                  LogManager::AlertPosition::middle);
}

// Gives the text key of a notice, or null for a kind that has none, which the caller has to check.
// Only a tribe change looks at the role: 1 reads as a member added, 0 as a member removed, and any
// other value as an upgrade of the tribe.
const char* NoticeKey(Kind kind, int senderRole) {
    switch (kind) {
    case Kind::donationNotification: return "donation_notification_message";
    case Kind::tribeChangeNotification:
        return senderRole == 1   ? "member_added_to_tribe_message"
               : senderRole == 0 ? "member_removed_from_tribe_message"
                                 : "tribe_upgraded_message";
    case Kind::tribeMemberLeftNotification: return "tribe_member_left_message";
    case Kind::coopShipEnrollNotification: return "tribe_coop_enrolled_chat_message_with_name";
    case Kind::coopShipPickedNotification: return "tribe_coop_ship_picked_chat_message_with_name";
    case Kind::coopEventStartedNotification: return "tribe_coop_event_started_chat_message";
    case Kind::coopEventEndedNotification: return "tribe_coop_event_ended_chat_message";
    case Kind::coopCurrentShipEndedNotification: return "tribe_coop_current_ship_ended_chat_message";
    case Kind::coopEventIsColsingNotification: return "tribe_coop_event_is_closing_chat_message";
    case Kind::tribeMemberPromoteNotification: return "tribe_member_promote_message";
    case Kind::tribeMemberDemoteNotification: return "tribe_member_demote_message";
    case Kind::coopShoutNotification: return "coop_shout_chat_message";
    default: return nullptr;
    }
}

bool IsNotice(Kind kind) {
    // Relies on the order of the enum: donationNotification and whatever is declared after it
    // count as notices, so a new bubble kind has to stand before it.
    return static_cast<int>(kind) >= static_cast<int>(Kind::donationNotification);
}

} // namespace

void ChatItemRenderer::OnCreated() {
    BaseItemRenderer::OnCreated();
    donateButton->Clicked.Add(this, [this] { TryToDonate(); });
    collectButton->Clicked.Add(this, &ChatItemRenderer::CollectButton_OnClick);
}

void ChatItemRenderer::SetData(const Any& data) {
    messageData = data.GetOr<std::shared_ptr<ChatMessageData>>();
    const Kind kind = messageData ? TribeChatController::GetMessageType(*messageData) : Kind::none;
    // Set before any Show method runs, because IsBubleMine and ShowNotification read the kind from
    // here.
    messageType = static_cast<int>(kind);
    const bool bubble = kind == Kind::message || kind == Kind::donation;
    bubleRect->node().SetActive(bubble);
    notifObject->SetActive(IsNotice(kind));
    messageText->node().SetActive(kind == Kind::message);
    requestObject->SetActive(kind == Kind::donation);
    // ShowBubble picks one indent for a bubble. For a notice or an empty cell both go off, or the
    // one left by the cell's last line would stay.
    if (!bubble) {
        ownIndent->SetActive(false);
        otherIndent->SetActive(false);
    }
    if (IsNotice(kind)) {
        ShowNotification();
    } else if (kind == Kind::donation) {
        ShowRequest();
        ShowBubble();
    } else if (kind == Kind::message) {
        ShowMessageText();
        ShowBubble();
    }
}

void ChatItemRenderer::ShowMessageText() {
    // Names and lines are the players' own: shown as plain text, without emoji the fonts lack.
    const std::string text = Toolbox::FilterWhiteList(*messageData->message);
    messageText->SetText(false, text);
    // Each line takes its side from its own text, whatever the language of the lines around it.
    messageText->SetTextAlignment(IsTextPersian(text) ? Alignment::middleRight : Alignment::middleLeft);
}

bool ChatItemRenderer::IsBubleMine() const {
    if (!messageData)
        return false;
    if (messageType == static_cast<int>(Kind::message))
        return messageData->player && *messageData->player->name == _player()->playerName();
    // A request belongs to the player whose id its owner has. Without an owner it counts as
    // someone else's.
    const auto& request = messageData->donationRequest;
    return messageType == static_cast<int>(Kind::donation) && request && request->owner &&
           request->owner->id == static_cast<std::int32_t>(_player()->id());
}

void ChatItemRenderer::ShowBubble() {
    const bool mine = IsBubleMine();
    senderObject->SetActive(!mine);
    // Only the player's own lines can show as still on their way.
    deliveringFlasherIcon->SetActive(mine && messageData->NotDeliveredYet);
    ownIndent->SetActive(mine);
    otherIndent->SetActive(!mine);
    bubleRect->SetSprite(ResourceManager::GetSprite(mine ? "chat-bubble-own" : "chat-bubble-other"));

    const auto& request = messageData->donationRequest;
    // A request names its owner as the sender. When it has no owner, the message's player is used
    // instead.
    const bool asRequest = messageType == static_cast<int>(Kind::donation) && request && request->owner;
    const auto& sender = asRequest ? request->owner : messageData->player;
    if (sender) {
        senderNameText->SetText(false, *sender->name);
        senderLevelText->SetText(Localization::GetNumbers(static_cast<int>(sender->level)));
    }
    // A line with a request is dated by the request's creation, not by the message's timestamp.
    const std::int64_t sentAt = request ? request->createdAt : messageData->timestamp;
    const auto [key, args] = AgeText(static_cast<int>(Clock::UnixSeconds() - sentAt), recentTimePeriod);
    messageTimeText->SetText(true, key, args);
}

std::pair<std::string, AnyList> ChatItemRenderer::AgeText(int ageSeconds, int recent) {
    // With a limit of 60, an age of 59 reads "recently" and an age of 60 gets a written time. A
    // time slightly ahead of this clock gives a negative age, which reads "recently" as well.
    if (ageSeconds < recent)
        return {"recently", {}};
    return {"message_time", {Toolbox::ConvertToChatTimeFormat(ageSeconds)}};
}

void ChatItemRenderer::ShowRequest() {
    const DonationRequest& request = *messageData->donationRequest;
    requestSlider->SetRange(0, static_cast<float>(request.maxValue));
    requestSlider->SetValue(static_cast<float>(request.currentValue));
    const bool mine = IsBubleMine();
    // One of the two buttons shows: the player collects an own request and donates to the others'.
    donateButton->node().SetActive(!mine);
    collectButton->node().SetActive(mine);
    donateButton->SetInteractable(request.currentValue < request.maxValue);
    // The cell may be redrawn while a collect is waiting for its answer, and that must not open
    // the button again.
    collectButton->SetInteractable(!collecting);
    // One unit of the product, used to reach its type for the picture and the stock that
    // TryToDonate checks before it takes a unit.
    const Requirement product(request.product, 1);
    requestProductImage->SetSprite(ResourceManager::GetSprite(EnumName(product.type())));
    storageCount->SetText(Localization::GetNumbers(product.product->numAvailables()));
}

void ChatItemRenderer::ShowNotification() {
    const Kind kind = static_cast<Kind>(messageType);
    const auto& sender = messageData->player;
    const std::string name = sender ? *sender->name : "";
    const char* key = NoticeKey(kind, sender ? static_cast<int>(sender->tribeRole) : 0);
    if (!key)
        return;
    // This notice is the only one with three arguments: the name, the count and the product. The
    // others get the name alone.
    if (kind == Kind::donationNotification) {
        const auto& request = messageData->donationRequest;
        const std::string product =
            request ? Localization::instance()->GetString(EnumName(ResourceType(request->product))) : "";
        // The number donated is carried in the message's text, so it is read from there.
        const int count = TribeChatController::NotificationCount(*messageData->message);
        notifMessage->SetText(true, key, AnyList{name, Localization::GetNumbers(count), product});
        return;
    }
    notifMessage->SetText(true, key, AnyList{name});
}

int ChatItemRenderer::requestLimitTime() const {
    // Zero stands for "not asked yet", so the rules are asked once and any other answer is kept
    // for the life of the cell.
    if (requestTime == 0)
        requestTime = ScriptEngine::instance()->GetVariable("@requestDelayTime", ExecutionContext("tribe")).AsInt();
    return requestTime;
}

int ChatItemRenderer::GetRemainedTime() const {
    if (!messageData || !messageData->donationRequest)
        return 0;
    // Seconds until the request runs out. With a delay of 3600, a request made 4000 seconds ago
    // gives -400. DonationIsCompleted takes a value below zero as finished even if the bar is not
    // full, while zero still counts as open.
    return requestLimitTime() + messageData->donationRequest->createdAt - TimeManagerCore::UtcNowTimestamp();
}

bool ChatItemRenderer::DonationIsCompleted(const ChatMessageData& message) const {
    const auto& request = message.donationRequest;
    return request && (request->currentValue >= request->maxValue || GetRemainedTime() < 0);
}

Task<> ChatItemRenderer::TryToDonate() {
    // The message of the tap: the list may give this cell another one while the donation waits.
    const std::shared_ptr<ChatMessageData> message = messageData;
    if (!message || !message->donationRequest)
        co_return;
    // Quick taps go through one at a time. Each checks the stock only after the donation before it
    // has been settled, including a unit that was given back.
    const auto slot = co_await mutex.WaitAsync();
    const std::shared_ptr<DonationRequest> request = message->donationRequest;
    const Requirement unit(request->product, 1);
    if (unit.product->numAvailables() < 1) {
        Tell("no_doable_order");
        co_return;
    }
    // The unit is taken and counted before the server answers, so every way out below has to
    // either keep both changes or undo both.
    _player()->RemoveResource(unit, Player::Reason::Donate, "donateSend");
    request->currentValue = request->currentValue + 1;
    bool accepted = false;
    try {
        accepted = co_await DonationRequestManager::instance()->SendDonation(message);
    } catch (const std::exception&) {
        // A failed call is treated as a refusal, so that it reaches the same undo below.
        accepted = false;
    }
    // The cell is redrawn only if it still shows this message. Otherwise the bar and the flying
    // icons would belong to another line.
    const bool stillShown = messageData == message;
    if (accepted) {
        if (stillShown)
            UpdateView();
        _soundManager()->Play("snap", AudioType::mapElements, 0.8f, true);
        co_return;
    }
    // Every end but success gives the unit back.
    Tell("donation_not_successful");
    _player()->AddResource(unit, Player::Reason::Donate, "donateSendFailed");
    // The count is undone on the shared record even when the cell has moved on, so the line is
    // right when it is shown again.
    request->currentValue = request->currentValue - 1;
    if (stillShown)
        SetData(message);
}

void ChatItemRenderer::UpdateView() {
    SetData(messageData);
    // The data is redrawn in any case, but nothing flies from a cell that is off the screen or no
    // longer holds a request.
    if (!node().activeInTree() || !messageData || !messageData->donationRequest)
        return;
    const Requirement unit(messageData->donationRequest->product, 1);
    GUIAnimator::Reduce(Requirements{unit}, requestSlider->node().position(), 1s, 0s, false);
    GUIAnimator::Achieve(ResourceType::xp, unit.product->xp(), donateButton->node().position(), 1.5s, 0s, false);
    _player()->UpdateResourceGUI(true);
}

void ChatItemRenderer::CollectButton_OnClick() {
    if (!messageData || !messageData->donationRequest || collecting)
        return;
    const auto& request = *messageData->donationRequest;
    // Checked before completion, so a request that ran out with nothing donated also ends here.
    if (request.currentValue == 0) {
        Tell("no_donation_yet");
        return;
    }
    // A full or expired request can gain nothing more and is collected at once. Any other asks
    // first, since collecting would end it early.
    if (DonationIsCompleted(*messageData)) {
        TryToCollect(messageData);
        return;
    }
    const auto popup = _popupManager()->Add<BaseConfirmPopup>(
        PopupType::simpleConfirm, AnyMap{{"message", "unfinished_donation_collect_confirm_message"}});
    // The line that was tapped: lines that come while the player reads the question refill the list, and this cell
    // may show another line by the answer.
    if (popup)
        popup->OnAccept.Add(this, [this, tapped = messageData] { TryToCollect(tapped); });
}

Task<> ChatItemRenderer::TryToCollect(std::shared_ptr<ChatMessageData> message) {
    // The flag is checked again because the popup may be answered while another collect from this
    // cell is still running.
    if (!message || !message->donationRequest || collecting)
        co_return;
    // No second tap counts until the server has answered the first.
    collecting = true;
    collectButton->SetInteractable(false);
    try {
        co_await DonationRequestManager::instance()->TryToCollectDonation(message, collectButton->node().position());
    } catch (const std::exception&) {
    }
    // Reached after an exception too, since the catch above swallows it. Otherwise the cell would
    // refuse every later collect.
    collecting = false;
    if (messageData)
        SetData(messageData);
}

} // namespace marnavo

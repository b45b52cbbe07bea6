/*
 * Fills a recycled inbox row from its message and turns a press into the form the screen sends.
 * SetData writes the icon, the sender, the age and the body in turn, then tries to set the body's
 * text until its element has a width. The message's kind drives two switches, one for the words
 * and buttons and one for the form, and InboxScreen::OnClickEventCalled has a third, so a new kind
 * has to fit all three. InboxItemRenderer is the list's side of the row: it takes the data in and
 * sends the click event out.
 */
#include "ui/social/inbox/ServerMessageItem.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/resources/ResourceManager.h"
#include "core/time/TimeManagerCore.h"
#include "engine/assets/AssetStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "session/ServerMessageManager.h"
#include "ui/lists/RecyclerEventHandler.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/shaping/TableShaper.h"
#include "ui/text/PersianText.h"
#include "ui/text/TextExtensions.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using MessageType = ServerMessageManager::MessageType;

constexpr std::string_view tribeIdMark = "tribeId=";
constexpr std::string_view decisionMark = "decision=";
// A message from this sender id is shown under the app's or the system's name instead of its
// senderName.
constexpr std::int64_t systemSender = 1;

// What follows the first `mark` to the end of the text, if it holds one.
std::optional<std::string> TextAfter(const std::string& text, std::string_view mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string::npos)
        return std::nullopt;
    // From "a?tribeId=42" the mark "tribeId=" gives "42", but from "a?tribeId=42&b=1" it gives
    // "42&b=1". The value must therefore stand last in the text.
    return text.substr(at + mark.size());
}

std::string Localized(std::string_view key, const AnyList& args = {}) {
    return Localization::instance()->GetString(key, args);
}

// What a kind shows: a dash of the table is `hidden`.
struct Look {
    // Both the label's key and the sign that the wide button is shown: no label means no button.
    std::optional<std::string> moreLabel;
    bool decisions = false;
    bool userProfile = false;
    bool tribeProfile = false;
};

void SetShown(const Ref<Node>& element, bool shown) {
    // A template may leave a button out.
    if (element)
        element->SetActive(shown);
}

} // namespace

std::string ServerMessageItem::GetButtonTypeFromUrl(const std::string& url) {
    StringMap query;
    try {
        query = Toolbox::ConvertQueryStringToDic(url);
    } catch (const std::invalid_argument&) {
        // A link that can't be read still has its button.
    }
    // The result is used as a localization key for the button's label. A link without buttonType
    // gets the plain "more".
    return query.GetOr("buttonType", "more");
}

std::string ServerMessageItem::TribeIdOf(const std::string& url) {
    // Turns a missing id into an empty text. Code that has to tell the two apart calls TextAfter
    // itself.
    return TextAfter(url, tribeIdMark).value_or("");
}

void ServerMessageItem::Show() {
    container->SetActive(true);
}

void ServerMessageItem::Hide() {
    container->SetActive(false);
}

void ServerMessageItem::SetData(const std::shared_ptr<InboxMessage>& data) {
    messageData = data;
    bodyString.clear();
    // A body of the previous message may still be waiting for its width, and its text is no longer this one's.
    bodyRetry.Cancel();
    // Cleared through the plain Text. UpdateBodyText takes a text that isn't empty for a finished
    // one, so words left from the previous message would end its retries too early.
    static_cast<Text&>(*bodyText).SetText("");
    if (!data)
        return;
    messageType = data->type;
    // The message names its icon within the gui atlas. An unknown name falls back to the mentor's
    // icon, so the row doesn't keep the previous one.
    const SpritePtr icon = AssetStore::instance().GetSprite(EnumName(AtlasName::gui), *data->icon);
    iconImage->SetSprite(icon ? icon : ResourceManager::GetSprite("mentor-icon"));
    ShowSender(*data);
    ShowAge(*data);
    ShowBodyAndButtons(*data);
    // Set after ShowBodyAndButtons, which fills bodyString, and before the first try, which counts
    // it down. An empty body gets no retries.
    retriesLeft = bodyString.empty() ? 0 : bodyRetries;
    UpdateBodyText();
}

void ServerMessageItem::ShowSender(const InboxMessage& message) {
    // Only the system's name is a key: a player may be called after one.
    if (message.senderId == systemSender)
        senderText->SetText(true, AppController::isZovaVersion() ? "zova_app_name" : "message_system_sender");
    else
        senderText->SetText(false, *message.senderName);
}

void ServerMessageItem::ShowAge(const InboxMessage& message) {
    // A message without an expiry time shows no age. The date is emptied because a recycled row
    // still holds the previous one.
    if (message.expiresAt <= 0) {
        dateText->SetText(false, "");
        return;
    }
    const int age = TimeManagerCore::UtcNowTimestamp() - message.createdAt;
    // An age of exactly recentTimePeriod still counts as recent, and so does a negative one, when
    // the device's clock is behind the message's time.
    if (age > recentTimePeriod)
        dateText->SetText(true, "message_time", Toolbox::ConvertToTimeFormat(age));
    else
        dateText->SetText(true, "recently");
}

void ServerMessageItem::ShowBodyAndButtons(const InboxMessage& message) {
    const std::string& sender = *message.senderName;
    const std::string& body = *message.body;
    // Everything starts hidden, and each kind turns on just what it needs.
    Look look;
    switch (MessageType(message.type)) {
    case MessageType::MESSAGE_ANNOUNCEMENT:
        // The body is a key here and the sender its argument, while the button's label comes from
        // the link.
        bodyString = Localized(body, {sender});
        look.moreLabel = GetButtonTypeFromUrl(*message.url);
        break;
    case MessageType::MESSAGE_EVENT_INVITE_TO_TRIBE:
        // For an invitation the body holds the tribe's name, which is set into the sentence.
        bodyString = Localized("inbox_tribe_invitation_message", {body});
        look = {.decisions = true, .tribeProfile = true};
        break;
    case MessageType::MESSAGE_EVENT_JOIN_REQUEST:
        bodyString = Localized("inbox_tribe_join_request_message", {sender});
        look = {.decisions = true, .userProfile = true};
        break;
    case MessageType::MESSAGE_EVENT_GIFT:
        bodyString = Localized("inbox_gift_message", {sender});
        look.moreLabel = "collect";
        break;
    case MessageType::MESSAGE_EVENT_FRIEND_REQUEST:
        bodyString = Localized("inbox_friend_request_message", {sender});
        look = {.decisions = true, .userProfile = true};
        break;
    case MessageType::MESSAGE_EVENT_FRIEND_ACCEPTED:
        bodyString = Localized("inbox_friend_accepted_message", {sender});
        look.moreLabel = "ok_button";
        break;
    case MessageType::MESSAGE_EVENT_BROADCAST_GIFT:
        // The server's own words, shown without a lookup.
        bodyString = body;
        look.moreLabel = "collect";
        break;
    case MessageType::MESSAGE_EVENT_JOIN_RESULT:
        // The decision in the link picks the inner sentence: "decision=accept" gives the key
        // "inbox_accept", whose text goes in after the body.
        bodyString = Localized("inbox_tribe_join_result",
                               {body, Localized("inbox_" + TextAfter(*message.url, decisionMark).value_or(""))});
        look.moreLabel = "ok_button";
        break;
    case MessageType::MESSAGE_EVENT_INVITE_RESULT:
        bodyString = Localized("inbox_tribe_invitation_accepted_message", {sender, body});
        look.moreLabel = "ok_button";
        break;
    case MessageType::MESSAGE_EVENT_MAP_VISIT:
        bodyString = body;
        look.moreLabel = "button_text_visitMap";
        break;
    case MessageType::MESSAGE_ENTER_YOUR_EMAIL:
        bodyString = Localized(body);
        look.moreLabel = "ok_button";
        break;
    // An unknown kind keeps the body empty, as SetData cleared it, and shows no buttons.
    default: break;
    }
    // True when the text was put together from the catalog. Broadcast gifts and map visits show
    // the body itself, so they are not sentences; UpdateBodyText relies on this to choose the
    // direction.
    bodyIsSentence = !bodyString.empty() && bodyString != body;
    // A recycled row shows another message next: whatever this kind has no use for is hidden.
    SetShown(moreButton ? Ref<Node>(moreButton->node()) : Ref<Node>(), look.moreLabel.has_value());
    if (look.moreLabel && buttonText)
        buttonText->SetText(true, *look.moreLabel);
    SetShown(acceptReject, look.decisions);
    SetShown(showUserProfile, look.userProfile);
    SetShown(showTribeProfile, look.tribeProfile);
}

// Persian text is shaped only once its element has a width, which a row gets a frame after it is filled.
void ServerMessageItem::UpdateBodyText() {
    if (bodyString.empty())
        return;
    // A sentence of a left-to-right language keeps its direction around a name written right to left.
    if (bodyIsSentence && !Localization::isRTL() && IsTextPersian(bodyString)) {
        // Written through the plain Text, past the Persian shaping. It needs no width, so no retry
        // follows.
        static_cast<Text&>(*bodyText).SetText(TextExtensions::EmbedRightToLeft(bodyString));
        retriesLeft = 0;
        return;
    }
    // A sentence has its numbers in the language's digits already, and a body of the server stands as it is.
    bodyText->SetText(bodyString, false);
    // A text still empty after SetText means that the element has no width yet. The tries end once
    // there is text or none are left: with 3 retries the text is set at most 4 times, 0.1 s apart.
    if (!bodyText->text().empty() || retriesLeft <= 0) {
        retriesLeft = 0;
        return;
    }
    --retriesLeft;
    // The timer is kept so that SetData can cancel it when the row is given another message.
    bodyRetry = After(0.1s, [this] { UpdateBodyText(); });
}

StringMap ServerMessageItem::GenerateButtonAction(const std::string& decision) const {
    // A message must have been set, as it is read without a check. Its id goes into the form of
    // every kind.
    StringMap form{{"inboxMessageId", ToString(messageData->id)}};
    const std::string& url = *messageData->url;
    switch (MessageType(messageData->type)) {
    case MessageType::MESSAGE_ANNOUNCEMENT:
    case MessageType::MESSAGE_EVENT_BROADCAST_GIFT:
    case MessageType::MESSAGE_EVENT_MAP_VISIT: form.Set("url", url); break;
    case MessageType::MESSAGE_EVENT_INVITE_TO_TRIBE: {
        // The screen takes the address for tribe decisions from AppConfig and not from this entry.
        // It does use the entry for friend messages and for the results of requests and
        // invitations.
        form.Set("url", "tribe/decideinvite");
        const auto tribeId = TextAfter(url, tribeIdMark);
        if (!tribeId) {
            Ulvlogger::LogError("Could not extract tribe ID from URL.");
            // The form goes out without a decision, which makes InboxScreen::AnswerTribeInvitation
            // stop before sending.
            break;
        }
        form.Set("tribeId", *tribeId);
        form.Set("decision", decision);
        break;
    }
    case MessageType::MESSAGE_EVENT_JOIN_REQUEST: {
        form.Set("url", "tribe/decidejoin");
        const Ref<Player> player = _player();
        if (!player || !player->hasTribe()) {
            Ulvlogger::LogError("Could not fetch tribe data.");
            break;
        }
        // The applicant wants to join the player's own tribe, so the id comes from the player and
        // not from the message. The applicant is the message's sender.
        form.Set("tribeId", ToString(player->tribe->tribeData->id));
        form.Set("decision", decision);
        form.Set("applicantId", ToString(messageData->senderId));
        break;
    }
    case MessageType::MESSAGE_EVENT_FRIEND_REQUEST:
        form.Set("url", "relation/decideFriendship");
        form.Set("friendPlayerId", ToString(messageData->senderId));
        form.Set("decision", decision);
        break;
    case MessageType::MESSAGE_EVENT_FRIEND_ACCEPTED:
    case MessageType::MESSAGE_EVENT_JOIN_RESULT:
    // These kinds only bring news, so their button asks the server to delete the message, which
    // the id set above identifies.
    case MessageType::MESSAGE_EVENT_INVITE_RESULT: form.Set("url", "inbox/deleteMessage"); break;
    case MessageType::MESSAGE_ENTER_YOUR_EMAIL: break;
    // Gifts end up here too: InboxScreen::CollectGift sends the form with a game event and reads
    // no address from it.
    default: form.Set("url", ""); break;
    }
    return form;
}

void InboxItemRenderer::OnCreated() {
    SetIntractable(true);
}

void InboxItemRenderer::SetData(const Any& data) {
    const auto message = data.Shared<InboxMessage>();
    // Data that holds no message is ignored, so the item is never handed a null from here.
    if (!message)
        return;
    inboxMessageItem->Show();
    inboxMessageItem->SetData(message);
}

void InboxItemRenderer::InboxItmButtonAction(const std::string& decision) {
    // The handler sits on the same node as the renderer. It is looked up at the first press and
    // kept.
    if (!recyclerEventHandler)
        recyclerEventHandler = node().Get<RecyclerEventHandler>();
    if (!recyclerEventHandler || !recyclerEventHandler->recyclerViewOwner ||
        recyclerEventHandler->recyclerViewOwner->listType != ListCustomFeatures::ListKinds::ButtonEvent)
        return;
    // InboxScreen::OnClickEventCalled unpacks these by type, the row from selectedItem and the
    // StringMap from data, so both sides have to change together.
    recyclerEventHandler->ClickEventSender({.selectedIndex = recyclerEventHandler->index,
                                            .selectedItem = Any(this),
                                            .data = Any::Box(inboxMessageItem->GenerateButtonAction(decision))});
}

void InboxItemRenderer::ShowUserProfile() {
    // The profile is asked for by the sender's name, not by id.
    if (const auto& message = inboxMessageItem->messageData)
        _popupManager()->Add(PopupType::playerProfile,
                             AnyMap{{"overlayEnabled", true}, {"playername", *message->senderName}});
}

void InboxItemRenderer::ShowTribeProfile() {
    const auto& message = inboxMessageItem->messageData;
    if (!message)
        return;
    const auto tribeId = TextAfter(*message->url, tribeIdMark);
    if (!tribeId) {
        Ulvlogger::LogError("Could not extract tribe ID from URL.");
        return;
    }
    // The id is passed on as the text cut from the link, without being turned into a number.
    _navigator()->Push(ScreenType::tribeprofile, {.payload = AnyMap{{"tribeId", *tribeId}}});
}

} // namespace marnavo

/*
 * Runs a chat's message list, input line and button to the last row, for a general box and for the
 * tribe's and the harbor's. A notification from the owner leads to RefreshChatMessageList, which
 * hands the messages to the recycler view and then either follows the end of the list or leaves
 * the reader in place and shows a badge. Sending is a coroutine that asks the script bundle for
 * permission first. The tribe's box adds the storing of seen ids and the search for donation
 * requests, while the harbor's goes to the end on every refresh.
 */
#include "ui/social/chat/ChatBox.h"

#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "jshost/JsScript.h"
#include "model/Player.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/LoadRecords.h"
#include "social/chat/TribeChatController.h"
#include "social/harbor/HarborChatController.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/popups/PopupManager.h"
#include "ui/social/chat/SeenMessages.h"

namespace marnavo {

ChatController* ChatBox::owner() const {
    return ownerController.get();
}

// Matters only for the base box: the tribe's and the harbor's override owner() with their
// controller's instance and do not read this field.
void ChatBox::SetOwner(ChatController* value) {
    ownerController = value;
}

void ChatBox::OnStart() {
    LoadingStateHandler::OnStart();
    chatInputField->Submitted.Add(this, &ChatBox::InputField_EndEdit);
    chatInputField->maxLength = ChatController::longestLine;
    // The badge is optional. The recycler view gets it here because all later showing and hiding
    // goes through ShowNewMessageBadge.
    if (newMessageBadge) {
        recyclerViewVertical->newMessageBadge = newMessageBadge;
        newMessageBadge->SetActive(false);
    }
    UpdateGoDownButton();
}

// Each frame, because the list moves under a finger, by itself towards a row, and when rows come.
void ChatBox::OnLateFrame() {
    UpdateGoDownButton();
}

void ChatBox::UpdateGoDownButton() {
    if (goDownButton)
        goDownButton->node().SetActive(!recyclerViewVertical->ShowsLastRow());
}

void ChatBox::InputField_EndEdit() {
    // One send at a time: a second Enter while the bundle answers is the same text.
    if (!sending.done())
        return;
    sending = SendChatMessage();
}

void ChatBox::Open(const Any&) {
    // AddIfAbsent makes repeated openings harmless. The tribe's box needs this, since its Close
    // keeps the subscription and the next Open finds it still there.
    if (ChatController* controller = owner())
        controller->NotificationChanged.AddIfAbsent(this, &ChatBox::Owner_NotificationChangedHandler);
    RefreshChatMessageList();
    if (goDownButton)
        goDownButton->Clicked.AddIfAbsent(this, &ChatBox::GoDownButton_OnClick);
}

void ChatBox::Close() {
    if (ChatController* controller = owner())
        controller->NotificationChanged.Remove(this, &ChatBox::Owner_NotificationChangedHandler);
    if (goDownButton)
        goDownButton->Clicked.Remove(this, &ChatBox::GoDownButton_OnClick);
}

void ChatBox::Owner_NotificationChangedHandler(const ChatEvent::ChatNotificationArgs&) {
    RefreshChatMessageList();
}

std::vector<std::shared_ptr<ChatMessageData>>* ChatBox::ChatList() const {
    ChatController* controller = owner();
    return controller ? &controller->GetChatList() : nullptr;
}

// Chooses between three cases: the first data, a reader who is further up, and a reader near the
// end. While dataloadFlag is off, the source is updated but no cells are refilled and nothing
// scrolls.
void ChatBox::RefreshChatMessageList() {
    const auto* list = ChatList();
    if (!list)
        return;
    recyclerViewVertical->AddDataToSource(*list);
    if (!recyclerViewVertical || !dataloadFlag)
        return;
    if (isFirstData) {
        recyclerViewVertical->RefillCellsFromEnd(0);
        recyclerViewVertical->ScrollToCell(recyclerViewVertical->totalCount() - 1,
                                           static_cast<float>(recyclerScrollSpeed), false, 100);
        recyclerViewVertical->ShowNewMessageBadge(false);
        // A closed box may still be refreshed, and messages that nobody could see must not count
        // as seen.
        if (!isClosed)
            UpdateLastMessageSeen();
        isFirstData = false;
    } else if (recyclerViewVertical->GetCurrentIndex(false) + chatBottomGapSize < recyclerViewVertical->totalCount()) {
        // The reader is further up than the gap allows. With a gap of 5 and 100 rows, index 94
        // comes here (99 < 100) and 95 does not. The return skips CacheLastMessage, because
        // ChatBox::HandleChatMessage must compare with the old cache before it replaces it.
        HandleChatMessage();
        return;
    } else {
        recyclerViewVertical->RefillCellsFromEnd(0);
        recyclerViewVertical->ScrollPaddingBottom(chatBottomPadding);
        if (!isClosed)
            SeeSoon();
    }
    CacheLastMessage();
}

void ChatBox::SeeSoon() {
    if (seeing.pending())
        return;
    // Messages that come within one second share one marking, as a pending timer is not started
    // again. The box may close during that second, so isClosed is checked once more when it ends.
    seeing = After(1s, [this] {
        if (!isClosed)
            UpdateLastMessageSeen();
    });
}

void ChatBox::CacheLastMessage() {
    const auto* list = ChatList();
    if (!list || list->empty()) {
        Ulvlogger::LogWarning("Recycler list is empty");
        return;
    }
    // HandleChatMessage compares with this to tell a new message from a mere change.
    lastMessageCache = list->back();
}

void ChatBox::HandleChatMessage() {
    const auto* list = ChatList();
    if (!list || list->empty())
        return;
    const std::shared_ptr<ChatMessageData> newest = list->back();
    // The record holds a 32-bit id, so the player's own id is cut to the same width before the
    // comparison.
    if (newest->player && newest->player->id == static_cast<std::int32_t>(_player()->id())) {
        // The reader is taken down to the line just written.
        recyclerViewVertical->RefillCellsFromEnd(0);
        recyclerViewVertical->ScrollPaddingBottom(chatBottomPadding);
        SeeSoon();
    } else if (newest != lastMessageCache) {
        // Pointers are compared, so a notification that leaves the same message last shows no
        // badge.
        recyclerViewVertical->ShowNewMessageBadge(true);
    }
    lastMessageCache = newest;
}

void ChatBox::ScrollDown() {
    if (recyclerViewVertical->totalCount() >= 1)
        recyclerViewVertical->ScrollToCell(recyclerViewVertical->totalCount() - 1,
                                           static_cast<float>(recyclerScrollSpeed), true, 100);
    // Marks at once, without the delay of SeeSoon, since the reader asked to see the end.
    UpdateLastMessageSeen();
}

void ChatBox::GoDownButton_OnClick() {
    ScrollDown();
    recyclerViewVertical->ShowNewMessageBadge(false);
}

Task<> ChatBox::SendChatMessage() {
    // The text is copied before the wait for the bundle, so the text that is checked is also the
    // one that is sent.
    const std::string text = chatInputField->text();
    if (text.empty())
        co_return;
    const auto& loaded = _player()->loadedData;
    const AnyMap query{{"playerId", _player()->id()},
                       {"phoneVerified", loaded && *loaded->phoneVerified},
                       {"region", EnumName(AppController::connection())}};
    const JsValue answer = co_await JsScript::ChatController::canSendChatMessageAsync(query);
    if (!answer.IsObject())
        throw JsError("ChatController.canSendChatMessage gave no object");
    if (!answer.Get("eligible").AsBoolean()) {
        // The reason becomes the end of both localization keys: "muted" would give
        // chat_send_message_error_popup_title_muted. A new reason therefore needs its two texts.
        const std::string reason = answer.Get("reason").ToString();
        _popupManager()->Add(PopupType::chatSendMessageError,
                             AnyMap{{"title", "chat_send_message_error_popup_title_" + reason},
                                    {"message", "chat_send_message_error_popup_message_" + reason},
                                    {"reason", reason}});
        co_return;
    }
    // A marker, or any text in square brackets, which every receiver would drop, is not sent and stays typed.
    if (!ChatController::IsSendable(text))
        co_return;
    // Cleared only after both checks, so a refused text stays in the field, and before the send,
    // so the field does not wait for the answer.
    ClearChatInputField();
    if (ChatController* controller = owner())
        co_await controller->SendChatMessage(text, true);
}

// Looks through the whole list. Every message in it must be non-null and have an id, as both are
// followed without a check.
bool ChatBox::IsChatMessageIdExists(const std::string& id) const {
    const auto* list = ChatList();
    return list && std::ranges::any_of(*list, [&](const auto& message) { return *message->id == id; });
}

void ChatBox::ClearChatInputField() {
    chatInputField->SetText("");
}

ChatController* TribeChatBox::owner() const {
    return TribeChatController::instance().get();
}

void TribeChatBox::Open(const Any& data) {
    // The refresh inside still sees the old isClosed. After a Close it therefore marks nothing as
    // seen.
    ChatBox::Open(data);
    isClosed = false;
}

// Does not call ChatBox::Close, so the hidden box still gets notifications and keeps its list up
// to date. The seen ids are stored before the badge is updated, so that the update can take them
// into account.
void TribeChatBox::Close() {
    node().SetActive(false);
    UpdateLastMessageSeen();
    if (ChatController* controller = owner())
        controller->UpdateNotificationBadge();
    isClosed = true;
}

void TribeChatBox::OnDestroyed() {
    // A late notification must not reach the cells of a box that is gone.
    dataloadFlag = false;
    ChatBox::OnDestroyed();
}

void TribeChatBox::HandleChatMessage() {
    // When the last message is a donation, the rows are redrawn in place: no scrolling, no badge,
    // and lastMessageCache stays as it was.
    if (TribeChatController::instance() && TribeChatController::instance()->isLastMessageDonation)
        recyclerViewVertical->RefreshCells();
    else
        ChatBox::HandleChatMessage();
}

void TribeChatBox::UpdateLastMessageSeen() {
    const auto* list = ChatList();
    if (!list || list->empty() || !AppController::instance())
        return;
    if (!list->back()) {
        Ulvlogger::LogWarning("TribeChatBox: Failed to recognize the last message on the chatlist, the message should "
                              "not be a ChatMessageData.");
        return;
    }
    std::vector<std::string> ids;
    // The ids of the whole list are stored, not just the last one, so anything above the reader's
    // place counts as seen too.
    for (const auto& message : *list)
        ids.push_back(*message->id);
    SeenMessages::Store(ids);
}

void TribeChatBox::ScrollToItem(const std::string& id) {
    const auto* list = ChatList();
    if (!list)
        return;
    const auto found = std::ranges::find_if(*list, [&](const auto& message) { return *message->id == id; });
    const int index = found == list->end() ? -1 : static_cast<int>(found - list->begin());
    // Aims one row past the message, but not past the end. With 20 rows, index 7 scrolls to 8 and
    // index 19 stays at 19. An unknown id gives -1 and so scrolls to row 0.
    recyclerViewVertical->ScrollToCell(std::min(index + 1, recyclerViewVertical->totalCount() - 1),
                                       static_cast<float>(recyclerScrollSpeed), false, 100);
}

int TribeChatBox::GetLastDonationRequestIndexChatList() const {
    const auto* list = ChatList();
    if (!list)
        return -1;
    const std::int32_t own = static_cast<std::int32_t>(_player()->id());
    // Searches from the end, so the newest request wins. Both the request's owner and the
    // message's sender must be the player. The result is -1 if there is none.
    for (int index = static_cast<int>(list->size()) - 1; index >= 0; --index) {
        const auto& message = (*list)[static_cast<std::size_t>(index)];
        const auto& request = message->donationRequest;
        if (request && request->owner && request->owner->id == own && message->player && message->player->id == own)
            return index;
    }
    return -1;
}

// Accepts any index, including the -1 of the search above, and gives null for one out of range. It
// is also null for a message without a request.
std::shared_ptr<DonationRequest> TribeChatBox::GetDonationRequestMessage(int index) const {
    const auto* list = ChatList();
    if (!list || index < 0 || index >= static_cast<int>(list->size()))
        return nullptr;
    return (*list)[static_cast<std::size_t>(index)]->donationRequest;
}

void TribeChatBox::GoToDonationRequest() {
    const int index = GetLastDonationRequestIndexChatList();
    if (index == -1)
        return;
    // The view is first refilled from the end and then scrolled to the request. Without a request
    // it does not move at all.
    recyclerViewVertical->RefillCellsFromEnd(0);
    recyclerViewVertical->ScrollToCell(index, static_cast<float>(recyclerScrollSpeed), false, 100);
}

// The harbor's box

ChatController* HarborChatBox::owner() const {
    return HarborChatController::instance().get();
}

// Replaces ChatBox::Open instead of extending it, because the button gets the harbor's own
// handler. Close has to remove that same handler.
void HarborChatBox::Open(const Any&) {
    node().SetActive(true);
    if (ChatController* controller = owner())
        controller->NotificationChanged.AddIfAbsent(this, &HarborChatBox::Owner_NotificationChangedHandler);
    RefreshChatMessageList();
    if (goDownButton)
        goDownButton->Clicked.AddIfAbsent(this, &HarborChatBox::GoDownButtonHarbor_OnClick);
}

// Keeps no reading position: each refresh goes to the last row and hides the badge. It marks
// nothing as seen, and isFirstData plays no part.
void HarborChatBox::RefreshChatMessageList() {
    const auto* list = ChatList();
    if (!list || !recyclerViewVertical)
        return;
    recyclerViewVertical->AddDataToSource(*list);
    recyclerViewVertical->RefillCellsFromEnd(0);
    recyclerViewVertical->ScrollPaddingBottom(chatBottomPadding);
    recyclerViewVertical->ShowNewMessageBadge(false);
}

// Unlike the base version, it scrolls without marking messages as seen.
void HarborChatBox::ScrollDown() {
    if (recyclerViewVertical && recyclerViewVertical->totalCount() > 0)
        recyclerViewVertical->ScrollToCell(recyclerViewVertical->totalCount() - 1,
                                           static_cast<float>(recyclerScrollSpeed), true, 100);
}

void HarborChatBox::GoDownButtonHarbor_OnClick() {
    ScrollDown();
    recyclerViewVertical->ShowNewMessageBadge(false);
}

void HarborChatBox::Close() {
    if (ChatController* controller = owner())
        controller->NotificationChanged.Remove(this, &HarborChatBox::Owner_NotificationChangedHandler);
    if (recyclerViewVertical)
        recyclerViewVertical->AddDataToSource(std::vector<std::shared_ptr<ChatMessageData>>{});
    node().SetActive(false);
    if (goDownButton)
        goDownButton->Clicked.Remove(this, &HarborChatBox::GoDownButtonHarbor_OnClick);
}

void HarborChatBox::OnDestroyed() {
    dataloadFlag = false;
    ChatBox::OnDestroyed();
}

} // namespace marnavo

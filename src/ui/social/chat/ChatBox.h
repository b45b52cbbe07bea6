#pragma once

#include "base/Any.h"
#include "core/LoadingStateHandler.h"
#include "core/events/ChatEvent.h"

namespace marnavo {

class Button;
class ChatController;
class InputField;
class ListUI;
class RecyclerVerticalScroll;
struct DonationRequest;

// The view of one chat channel. Its owner holds the lines and says when they change; the box follows the newest
// line while the reader is near the end, and otherwise keeps its place and shows the badge.
class ChatBox : public LoadingStateHandler {
public:
    Ref<RecyclerVerticalScroll> recyclerViewVertical;
    int recyclerScrollSpeed = 3500;
    // Both may be absent.
    Ref<Node> newMessageBadge;
    Ref<Button> goDownButton;
    Ref<InputField> chatInputField;
    std::string chatTopic;

    bool dataloadFlag = true;
    bool isFirstData = true;
    bool isClosed = false;
    // The newest line at the last refresh, compared as the same record, not as an equal one.
    std::shared_ptr<ChatMessageData> lastMessageCache;
    // How many lines from the end the reader may be and still follow new ones.
    int chatBottomGapSize = 2;
    float chatBottomPadding = 100;

    virtual void Open(const Any& data);
    virtual void Close();
    virtual void RefreshChatMessageList();
    virtual void HandleChatMessage();
    virtual void ScrollDown();
    virtual void UpdateLastMessageSeen() {}
    // Asks the bundle whether the player may write, then sends the field's text.
    virtual Task<> SendChatMessage();

    virtual ChatController* owner() const;
    virtual void SetOwner(ChatController* value);

    bool IsChatMessageIdExists(const std::string& id) const;
    void ClearChatInputField();
    int getScrollSpeed() const { return recyclerScrollSpeed; }

protected:
    void OnStart() override;
    void OnLateFrame() override;
    virtual void Owner_NotificationChangedHandler(const ChatEvent::ChatNotificationArgs& args);
    // The owner's live list, or null without an owner.
    std::vector<std::shared_ptr<ChatMessageData>>* ChatList() const;

    // Marks what is shown as seen within a second: lines that keep coming write the stored ids once, not once each.
    void SeeSoon();

private:
    void CacheLastMessage();
    // The button down to the newest line shows only while the reader is away from it.
    void UpdateGoDownButton();
    void GoDownButton_OnClick();
    void InputField_EndEdit();

    Ref<ChatController> ownerController;
    Task<> sending;
    Timer seeing;
};

// The tribe's chat box: it remembers which lines were seen, and finds the player's last donation request.
class TribeChatBox : public ChatBox {
public:
    void Open(const Any& data) override;
    // Hides the box and keeps following the chat, without marking lines seen.
    void Close() override;
    void HandleChatMessage() override;
    void UpdateLastMessageSeen() override;

    ChatController* owner() const override;
    void SetOwner(ChatController*) override {}

    std::shared_ptr<DonationRequest> GetDonationRequestMessage(int index) const;
    void GoToDonationRequest();
    int GetLastDonationRequestIndexChatList() const;
    bool ChatListContainsADonationRequest() const { return GetLastDonationRequestIndexChatList() != -1; }
    // Brings the line after the one with this id into view.
    void ScrollToItem(const std::string& id);

protected:
    void OnDestroyed() override;
};

// The chat box of the harbor's screen. It always shows the newest lines, and keeps no mark of what was seen.
class HarborChatBox : public ChatBox {
public:
    void Open(const Any& data) override;
    void UpdateLastMessageSeen() override {}
    void RefreshChatMessageList() override;
    void ScrollDown() override;
    // Empties the list and hides the box.
    void Close() override;

    ChatController* owner() const override;
    void SetOwner(ChatController*) override {}

protected:
    void OnDestroyed() override;

private:
    void GoDownButtonHarbor_OnClick();
};

} // namespace marnavo

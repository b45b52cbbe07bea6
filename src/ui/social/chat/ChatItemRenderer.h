#pragma once

#include "base/SemaphoreQueue.h"
#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

class Button;
class CustomSlider;
class Image;
class Text;
class TextLocalization;
struct ChatMessageData;

// A line of the tribe chat: a member's bubble, a donation request with its bar and buttons, or a one-line notice.
class ChatItemRenderer : public BaseItemRenderer {
public:
    Ref<Image> bubleRect;
    Ref<Node> senderObject;
    Ref<TextLocalization> senderNameText;
    Ref<Text> senderLevelText;
    Ref<TextLocalization> messageText;
    Ref<TextLocalization> messageTimeText;
    Ref<Node> deliveringFlasherIcon;
    Ref<Node> notifObject;
    Ref<TextLocalization> notifMessage;
    Ref<Node> requestObject;
    Ref<Image> requestProductImage;
    Ref<CustomSlider> requestSlider;
    Ref<Text> storageCount;
    Ref<Button> donateButton;
    Ref<Button> collectButton;
    // The indents that set own bubbles apart from the others': the one on the start side shows for the player's own.
    Ref<Node> ownIndent;
    Ref<Node> otherIndent;

    std::shared_ptr<ChatMessageData> messageData;
    int messageType = 0;
    // Lines younger than this read "recently".
    int recentTimePeriod = 60;

    // A ChatMessageData; anything else shows nothing.
    void SetData(const Any& data) override;
    const std::shared_ptr<ChatMessageData>& GetData() const { return messageData; }

    Task<> TryToDonate();
    void CollectButton_OnClick();
    // Collects the request of that line, which need not be the one that the cell shows by then.
    Task<> TryToCollect(std::shared_ptr<ChatMessageData> message);
    int GetRemainedTime() const;
    bool DonationIsCompleted(const ChatMessageData& message) const;
    bool IsBubleMine() const;
    void UpdateView();

    // "recently" below `recent` seconds, else the age in whole days, hours or minutes.
    static std::pair<std::string, AnyList> AgeText(int ageSeconds, int recent);

protected:
    void OnCreated() override;

private:
    void ShowNotification();
    void ShowRequest();
    void ShowMessageText();
    void ShowBubble();
    int requestLimitTime() const;

    SemaphoreQueue mutex{1};
    mutable int requestTime = 0;
    bool collecting = false;
};

// The cell of a chat's list, for every chat box.
void BuildChatCell(Node& cell);

} // namespace marnavo

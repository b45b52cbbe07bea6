#pragma once

#include "base/OrderedMap.h"
#include "core/QovrelObject.h"
#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

class Button;
class Image;
class PersianText;
class RecyclerEventHandler;
class TextLocalization;
struct InboxMessage;

// One message of the server: its icon, sender, age, body and the buttons of its kind. The inbox's rows and the
// server's message popup draw with it; it sends nothing, but says what a button's request would carry.
class ServerMessageItem : public QovrelObject {
public:
    // How often an empty body is tried again while the text has no width to be shaped in.
    static constexpr int bodyRetries = 10;

    Ref<Node> container;
    Ref<Image> iconImage;
    Ref<Button> moreButton;
    Ref<Button> acceptButton;
    Ref<Button> rejectButton;
    Ref<Node> acceptReject;
    Ref<Node> showUserProfile;
    Ref<Node> showTribeProfile;
    Ref<PersianText> bodyText;
    Ref<TextLocalization> dateText;
    Ref<TextLocalization> buttonText;
    Ref<TextLocalization> senderText;

    // The kind of the message shown, by InboxMessage::type.
    int messageType = 0;
    int recentTimePeriod = 60;
    std::shared_ptr<InboxMessage> messageData;
    std::string bodyString;
    // A sentence of the catalog, rather than the message's own text, which the server wrote in any language.
    bool bodyIsSentence = false;

    void SetData(const std::shared_ptr<InboxMessage>& data);
    // The form of the request that the pressed button asks for: "inboxMessageId", then what the kind needs, with
    // "url" the path to send it to.
    StringMap GenerateButtonAction(const std::string& decision) const;
    void Show();
    void Hide();

    // The "buttonType" of the link's query, or "more"; a query that can't be read counts as empty.
    static std::string GetButtonTypeFromUrl(const std::string& url);
    // What follows the first "tribeId=" to the end; empty without one.
    static std::string TribeIdOf(const std::string& url);

    // The retries still planned for the body shown.
    int pendingBodyRetries() const { return retriesLeft; }

private:
    void ShowSender(const InboxMessage& message);
    void ShowAge(const InboxMessage& message);
    void ShowBodyAndButtons(const InboxMessage& message);
    void UpdateBodyText();

    Timer bodyRetry;
    int retriesLeft = 0;
};

// The row of the inbox's list, whose item's buttons tell the inbox screen what they ask for.
class InboxItemRenderer : public BaseItemRenderer {
public:
    Ref<ServerMessageItem> inboxMessageItem;

    void SetData(const Any& data) override;
    // Bound to the item's buttons, each with its decision word.
    void InboxItmButtonAction(const std::string& decision);
    void ShowUserProfile();
    void ShowTribeProfile();

protected:
    void OnCreated() override;

private:
    Ref<RecyclerEventHandler> recyclerEventHandler;
};

} // namespace marnavo

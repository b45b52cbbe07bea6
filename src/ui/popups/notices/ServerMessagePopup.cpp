/*
 * Shows one inbox message, with the sender's name as the title and the text below it. Open keeps
 * the address that the button will need, and ButtonAction follows it, if there is one, before it
 * closes the popup.
 */
#include "engine/widgets/Button.h"
#include "net/thrift/InboxRecords.h"
#include "session/ServerMessageType.h"
#include "ui/GUIUtils.h"
#include "ui/popups/BasePopup.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

using MessageType = ServerMessageType;

// One message of the server. Its bundle: "inboxMessage".
class ServerMessagePopup : public BasePopup {
public:
    Ref<TextLocalization> sender;
    Ref<TextLocalization> body;

    void Open(const Any& data) override {
        BasePopup::Open(data);
        const auto message = bundle["inboxMessage"].Shared<InboxMessage>();
        if (!message)
            return;
        sender->SetText(false, *message->senderName);
        body->SetText(false, *message->body);
        const auto kind = MessageType(message->type);
        // Other types empty the url, because the kept instance would otherwise still hold the
        // address of an earlier message.
        const bool leadsSomewhere =
            kind == MessageType::MESSAGE_ANNOUNCEMENT || kind == MessageType::MESSAGE_EVENT_MAP_VISIT;
        url = leadsSomewhere ? *message->url : "";
    }

    void ButtonAction() {
        // A tap during the closing animation opens nothing, since isOpen is false by then.
        if (isOpen() && !url.empty())
            GUIUtils::OpenURL(url);
        Close();
    }

private:
    std::string url;
};

void BuildServerMessage(Node& root) {
    using namespace skin;
    auto& popup = root.Add<ServerMessagePopup>();
    const Dialog dialog = PopupDialog(popup, {.width = 1200});
    popup.sender = dialog.title;
    popup.body = Paragraph(dialog.body, "message");
    TextButton(dialog.body, "accept", "ok")->Clicked.Add(&popup, &ServerMessagePopup::ButtonAction);
}

const Template serverMessage("popups", "serverMessage_Popup", BuildServerMessage);

} // namespace
} // namespace marnavo

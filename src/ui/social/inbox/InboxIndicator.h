#pragma once

#include "core/events/ChatEvent.h"
#include "hud/indicators/Indicator.h"

namespace marnavo {

class Button;
struct InboxData;
struct InboxMessage;
struct NetworkResult;

// The HUD's inbox button. It holds the client's copy of the inbox, which the inbox screen shows and edits: loaded
// shortly after the map and again on each notice of a change, without the messages dismissed on this device, newest
// first, and with a reminder to add a recovery address while the account has none. Its badge counts the unread.
class InboxIndicator : public Indicator, public Singleton<InboxIndicator> {
public:
    using Singleton<InboxIndicator>::instance;
    using Messages = std::vector<std::shared_ptr<InboxMessage>>;

    Ref<Node> notification;
    Ref<Button> button;

    // After each list that has arrived, once the badge is counted.
    Event<InboxIndicator*> LoadComplete;

    // Null until the first list has arrived.
    std::shared_ptr<InboxData> data;
    int lastInboxReadAt = 0;
    int numUnreads = 0;
    Messages messages;

    void RequestUpdate();
    void RefreshBadge();

    // What the list shows of a downloaded inbox: without the messages whose "<id>" is in `excluded`, newest first
    // (equal times in the server's order), and with the reminder before the two oldest, or first when there are
    // fewer.
    static Messages Arrange(const InboxData& inbox, const std::string& excluded, bool withReminder);
    // The markers of `excluded` whose messages the inbox still holds: a message that the server has let go needs none,
    // and one that it still sends, such as a collected gift whose event is on its way, stays out.
    static std::string KeepExclusions(const InboxData& inbox, const std::string& excluded);
    static std::shared_ptr<InboxMessage> CreateRegisterEmailOrPhoneMessage();
    static std::string ExclusionMarker(std::int64_t messageId);

protected:
    Task<> OnMapLoaded() override;
    void OnDestroyed() override;

private:
    void GetListDataHandler(const NetworkResult& result);
    void Notification_Received(const ChatEvent::UserMQTTNotificationArgs& args);
    void OpenInbox();

    Timer firstUpdate;
};

} // namespace marnavo

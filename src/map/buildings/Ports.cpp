#include "map/buildings/Ports.h"

#include "core/AppController.h"
#include "core/net/ServerLink.h"
#include "jshost/JsValue.h"
#include "map/caravans/CaravansaryController.h"
#include "net/thrift/FriendRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/InboxRecords.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

void Port::Init(std::shared_ptr<PortData> data) {
    portData = std::move(data);
    Building::Init(portData->baseData);
}

// A long press that the base accepts opens the screen too.
bool Caravansary::Select(bool holdSelect) {
    if (!Building::Select(holdSelect) || level() == 0 || state() != BuildingState::normal)
        return false;
    _navigator()->Push(ScreenType::caravansary, {.owner = this});
    return true;
}

void Caravansary::OnInitCompleted() {
    Port::OnInitCompleted();
    auto controller = node().Get<CaravansaryController>();
    if (!controller)
        controller = &node().Add<CaravansaryController>();
    controller->Init(portData);
    controller->LateInit();
}

std::string Caravansary::lineParams() {
    return GetJSVariable("lineParams").AsJsonString();
}

// No ship ever calls, so there is nothing to enrol for: the harbor's screen, ruined or not, tells that its trade has
// not begun.
bool Harbor::Select(bool holdSelect) {
    if (!Building::Select(holdSelect))
        return false;
    if (!holdSelect)
        _navigator()->Push(ScreenType::harbor, {.owner = this});
    return true;
}

void Club::Init(std::shared_ptr<BuildingData> data) {
    Building::Init(std::move(data));
    friends.clear();
    invitees.clear();
    discovery.clear();
    ChatEvent::userNotificationReceived.AddIfAbsent(this, &Club::UserNotification_Received);
    InvokeUpdateData();
}

bool Club::Select(bool holdSelect) {
    if (!Building::Select(holdSelect))
        return false;
    if (!holdSelect)
        _navigator()->Push(ScreenType::club, {.owner = this});
    return true;
}

void Club::InvokeUpdateData() {
    if (locked())
        return;
    if (running) {
        updatePending = true;
        return;
    }
    running = true;
    updatePending = false;
    ServerLink::SendAPIRequest(this, {.url = AppController::baseURL() + AppConfig::DEF_RELATION_GET_ALL_FRIENDS_URL},
                               [this](const NetworkResult& result) { GetInvitedFriendHandler(result); });
}

void Club::GetInvitedFriendHandler(const NetworkResult& result) {
    running = false;
    if (result.stale())
        return;
    if (result.ok()) {
        const auto data = Decode<FriendListData>(result.data);
        if (data->invitedPlayers.IsSet()) {
            invitees.assign(data->invitedPlayers.begin(), data->invitedPlayers.end());
            inviteesLoaded = true;
        }
        if (data->friendPlayers.IsSet()) {
            friends.assign(data->friendPlayers.begin(), data->friendPlayers.end());
            friendsLoaded = true;
        }
    }
    // The reply answers what was asked before it left; a change since then asks again.
    if (updatePending)
        InvokeUpdateData();
    if (result.ok())
        DataUpdate.Raise(this);
}

void Club::UserNotification_Received(const ChatEvent::UserMQTTNotificationArgs& args) {
    constexpr int inboxChange = 1;
    constexpr int giftReceived = 10;
    constexpr int friendAccepted = 12;
    const UserMQTTNotification& notice = *args.data;
    if (notice.type == inboxChange && (notice.subType == giftReceived || notice.subType == friendAccepted))
        InvokeUpdateData();
}

} // namespace marnavo

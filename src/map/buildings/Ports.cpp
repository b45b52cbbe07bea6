#include "map/buildings/Ports.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/net/HttpStatus.h"
#include "core/net/ServerLink.h"
#include "jshost/JsValue.h"
#include "map/caravans/CaravansaryController.h"
#include "map/harbor/CoopShip.h"
#include "map/harbor/Ship.h"
#include "net/thrift/FriendRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/WireError.h"
#include "ui/popups/PopupManager.h"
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

// A long press that the base accepts opens the view too.
bool Harbor::Select(bool holdSelect) {
    if (!Building::Select(holdSelect) || level() == 0 || state() != BuildingState::normal)
        return false;
    if (!harborShip)
        return true;
    harborShip->RefreshData();
    // Asked at once, the server hears of the opening first, and its answer opens the popup while the harbor is still
    // selected.
    if (harborShip->awaitsRecord()) {
        harborShip->SendRefereshRequestEvent();
        return true;
    }
    const ShipState shipState = harborShip->state;
    if (shipState == ShipState::enrolledShipComing || shipState == ShipState::haveShipLoading ||
        shipState == ShipState::shipDeadlinePassed)
        _navigator()->Push(ScreenType::harbor, {.owner = this});
    else
        _popupManager()->Add(PopupType::harbor,
                             AnyMap{{"overlayEnabled", true}, {"payload", AnyMap{{"harbor", Ref<Harbor>(this)}}}});
    return true;
}

void Harbor::OnInitCompleted() {
    Port::OnInitCompleted();
    auto ship = node().Get<HarborShip>();
    if (!ship)
        ship = &node().Add<HarborShip>();
    harborShip = ship;
    ship->Init(portData);
    auto coop = node().Get<CoopShip>();
    if (!coop)
        coop = &node().Add<CoopShip>();
    coopShip = coop;
    coop->Init(portData);
}

namespace {

// Raises the harbor's cargo event for a readable answer, and tells the caller what it was, a refusal, an answer that
// cannot be read and a request that failed for good alike: whoever waits for the answer stops waiting either way. A
// refused enrolment may be the second try of one that the server took but whose answer came too late, so that the
// harbor has a ship by now: then the harbor is asked for as the server has it.
void Request(const char* path, const StringMap& form, Harbor::CargoCallback callback, bool refreshWhenRefused = false) {
    const auto answered = [callback, refreshWhenRefused](const NetworkResult& result) {
        std::shared_ptr<CargoData> cargo;
        if (result.ok()) {
            try {
                cargo = Decode<CargoData>(result.data);
            } catch (const WireError& error) {
                Ulvlogger::LogWarning(std::string("Harbor: an answer that is no cargo: ") + error.what());
            }
        }
        if (cargo)
            Harbor::CargoUpdated.Raise(nullptr, cargo);
        if (callback)
            callback(cargo);
        if (refreshWhenRefused && !cargo && result.response == HttpStatus::Conflict)
            Request(AppConfig::DEF_HARBOR_PULL_DATA, {}, {});
    };
    ServerLink::SendAPIRequest(nullptr,
                               {.url = AppController::baseURL() + path,
                                .content = Toolbox::ConvertDicToKeyValueStringWithEscape(form),
                                .expectedRefusal = HttpStatus::Conflict},
                               answered, answered);
}

} // namespace

void Harbor::Enroll(std::int64_t harborId, CargoCallback callback) {
    Request(AppConfig::DEF_HARBOR_ENROLL, {{"buildingId", ToString(harborId)}}, std::move(callback), true);
}

void Harbor::SkipDelayAndEnroll(std::int64_t id, int skipTimeGems, int pearl, CargoCallback callback) {
    Request(AppConfig::DEF_HARBOR_SKIP_DELAY_AND_ENROLL,
            {{"buildingId", ToString(id)}, {"gems", ToString(skipTimeGems)}, {"cgem", ToString(pearl)}},
            std::move(callback), true);
}

// Each caller hears the answer to its own pull: pulls of the screen, the coop and a reconnection overlap.
void Harbor::PullData(CargoCallback callback) {
    Request(AppConfig::DEF_HARBOR_PULL_DATA, {}, std::move(callback));
}

void Harbor::CollectReward(std::int64_t id, CargoCallback callback) {
    Request(AppConfig::DEF_HARBOR_COLLECT_REWARD, {{"buildingId", ToString(id)}}, std::move(callback));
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

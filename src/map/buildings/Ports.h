#pragma once

#include "core/events/ChatEvent.h"
#include "map/buildings/Building.h"

namespace marnavo {

class CoopShip;
class HarborShip;
struct NetworkResult;

// A building that trades with the world outside, once it has been repaired.
class Port : public Building {
public:
    std::shared_ptr<PortData> portData;

    using Building::Init;
    void Init(std::shared_ptr<PortData> data);
    // No ship or caravan calls yet.
    bool repairOffered() override { return false; }
};

// Its caravans trade along the lines of the caravansary's controller, which lives on its node.
class Caravansary : public Port {
public:
    bool repairOffered() override { return true; }
    bool Select(bool holdSelect) override;
    void OnInitCompleted() override;
    // The JSON text of the lines' parameters, as the bundle gives them.
    std::string lineParams();
};

// Trades with the ship that the server sends it, which lives on its node. A tap shows that ship's screen while it
// comes, loads or waits for its rewards to be collected, and otherwise the harbor's popup for the next enrolment.
class Harbor : public Port {
public:
    // A readable answer, or null for a refusal or an answer that cannot be read.
    using CargoCallback = std::function<void(const std::shared_ptr<CargoData>&)>;

    // The answer to a request of the harbor's, which carries the ports as they now are.
    static inline UniqueEvent<Harbor*, const std::shared_ptr<CargoData>&> CargoUpdated;

    Ref<HarborShip> harborShip;
    // The tribe's ship of the cooperative event.
    Ref<CoopShip> coopShip;
    // The ship's data channel, which the harbor's chat gives it.
    std::shared_ptr<Object> harborShipDataChatController;

    bool repairOffered() override { return true; }
    bool Select(bool holdSelect) override;
    void OnInitCompleted() override;

    static void Enroll(std::int64_t harborId, CargoCallback callback = {});
    static void SkipDelayAndEnroll(std::int64_t id, int skipTimeGems, int pearl, CargoCallback callback = {});
    // The callback runs once a readable answer has raised CargoUpdated, and with null when there is none.
    static void PullData(CargoCallback callback);
    static void CollectReward(std::int64_t id, CargoCallback callback = {});
};

// Where the player meets friends, once it has been repaired. It keeps the lists of the club's screen and loads them
// again whenever the inbox tells of a gift or a new friend.
class Club : public Building {
public:
    // Raised once the lists have been loaded, and by a screen that changed them.
    BuildingEvent::InviteeDataUpdateHandler DataUpdate;
    std::vector<std::shared_ptr<PlayerRecord>> friends;
    // The players who came by this one's invitation.
    std::vector<std::shared_ptr<InvitedPlayerRecord>> invitees;
    std::vector<std::shared_ptr<PlayerRecord>> discovery;
    // Whether the lists are known at all: an empty list from the server is a list too.
    bool friendsLoaded = false;
    bool inviteesLoaded = false;

    using Building::Init;
    void Init(std::shared_ptr<BuildingData> data) override;
    bool Select(bool holdSelect) override;

    // Asks the server for both lists. One that is asked for while a request runs is sent when its reply has come, so
    // that the lists shown are never older than the last change.
    void InvokeUpdateData();
    void FireUpdateEvent() { DataUpdate.Raise(this); }
    bool requestRunning() const { return running; }

private:
    void GetInvitedFriendHandler(const NetworkResult& result);
    void UserNotification_Received(const ChatEvent::UserMQTTNotificationArgs& args);

    bool running = false;
    bool updatePending = false;
};

} // namespace marnavo

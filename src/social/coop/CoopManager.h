#pragma once

#include "core/events/ChatEvent.h"
#include "core/events/CoopEvents.h"
#include "core/social/Cooperation.h"

#include <functional>

namespace marnavo {

MARNAVO_ENUM(CoopState, None, NotEnrolled, WaitingForStart, DuringTheEvent, WaitingForCollectReward, CollectReward,
             noTribe, WaitingForNextCoopEvent);

class Coop;
class CoopDataChatController;
class CoopShip;
class CoopShipDataChatController;
class Harbor;
class TribeChatController;
struct CoopData;
struct NetworkResult;
struct CoopShipProposal;
struct HarborShipData;
struct Color;

// The tribes' cooperative ship event as the player sees it: the server's record of the event, the player's state in
// it, and the reactions to the tribe's markers, the event's notifications and the coop ship. Tribes enrol, choose
// ships of a shared list of proposals, load them together, and collect a chest by their points at the end.
class CoopManager : public Cooperation, public Singleton<CoopManager> {
public:
    using CoopState = marnavo::CoopState;
    using Singleton<CoopManager>::instance;

    std::shared_ptr<Coop> coop;
    // The event is closing and the tribe's reward has yet to come.
    bool waitingForPlayerInfo = false;
    // A "coop/current" of GetCurrentCoop is on its way.
    bool isRequestedCurrentCoopAPI = false;
    std::shared_ptr<CoopDataChatController> dataChatController;
    std::shared_ptr<CoopShipDataChatController> shipDataChatController;

    CoopEvents::CoopStateChangeHandler OnCoopStateChange;
    CoopEvents::CoopDataUpdateHandler OnCoopDataUpdated;
    CoopEvents::CoopEventFinishHandler OnCoopEventFinish;
    CoopEvents::CoopScoreChangeHandler OnCoopScoreChanged;
    CoopEvents::CoopNewShipChoosedHandler OnNewShipChoosed;
    CoopEvents::CoopShipFullyDelivered OnCoopShipFullyDelivered;
    CoopEvents::CoopTribeScoresUpdateHandler OnCoopTribeScoresUpdated;
    CoopEvents::CoopElementAnimationStateHandler OnCoopElementAnimationState;
    CoopEvents::CoopShoutHandler OnCoopShout;

    CoopManager();
    ~CoopManager() override;

    CoopState coopState() const { return _coopState; }
    CoopState GetCoopState() const { return _coopState; }
    void SetCoopStateValue(CoopState state);
    const std::shared_ptr<CoopData>& GetCoopData() const;
    static Ref<Harbor> harbor();
    // For a step that needs the ship: null without a harbor, which is logged as an error.
    static Ref<CoopShip> coopShip();
    // Null without a harbor, silently: for the lookups that only follow the ship where there is one.
    static Ref<CoopShip> FindCoopShip();

    // The player's level from which the lighthouse opens the event.
    static int GetUnlockLevel();
    int unlockLevel() const override;
    // Works the state out again from the record, the tribe and the reward.
    void SetCoopState();
    // Seconds to the end of the state; may be negative.
    int GetRemainingTimeOfState() const;
    // One request at a time.
    void GetCurrentCoop();
    using RequestCallback = std::function<void(const NetworkResult&)>;
    void SendGetCurrentCoopRequest(RequestCallback callback, RequestCallback failure = {});
    void GetCurrentCoopAfterEventStarted();
    void UpdateCoopData(const NetworkResult& result);

    bool ShouldListenToCoopEvents() const;
    bool AllowedToCooperate() const override;
    bool InRewardStates() const override;
    // Compares the low 32 bits only, as the server's records give them.
    static bool IsMyTribeId(std::int64_t tribeId);

    void SetStateAfterRewardCollect();
    void SendPushNotificaitonToTribeMembers();
    void SwitchToWaitingMode() { waitingForPlayerInfo = true; }

    void OpenProperView();
    void OpenRewardPopUp();
    void OpenCoopScreen();
    void CloseCoopScreen();
    void CloseCoopShipScreen();
    void CloseRelatedScreens();
    void ShowCoopToast(const std::string& textKey);

    Color GetTribeTagColorById(std::int64_t tribeId) const;
    std::string GetTribeNameById(std::int64_t tribeId) const;
    bool GetChestObtained(int score) const;

    void FireCoopElementAnimationState(ShipAnimationState state);
    void DispatchCoopShipDeliveredEvent() { OnCoopShipFullyDelivered.Raise(); }
    void DispatchedCoopDataUpdateEvent() { OnCoopDataUpdated.Raise(); }
    void DispatchedCoopTribesScoresUpdatedEvent() { OnCoopTribeScoresUpdated.Raise(); }

    // The steps of the notifications, public for the views that act on them.
    void SetListOrders();
    void UpdateShipProposals(const CoopShipProposal& proposal);
    void UpdateShipProposalsScores(const CoopShipProposal& proposal);
    void UpdateCoopScoreDuringEvent();
    void HandleMyTribeChosenNewShip(std::shared_ptr<HarborShipData> ship);
    void HandleShipFullyDelivered();
    void RemoveCoopShipData();
    void EndCurrentCoop();

protected:
    void OnStart() override;
    void OnDestroyed() override;
    Task<> OnLoaderKilled() override;

private:
    void Initialize();
    // The record says that the tribe holds a ship that the harbor does not have: its choice came before the event's
    // channel was heard. The harbor's record brings it, and it sails in.
    void FetchHeldShipIfMissing();
    void CountdownCallback(int remaining);
    void GetCurrentCoop_CallBack(const NetworkResult& result);
    void GetCurrentCoop_Failed(const NetworkResult& result);
    void CoopEnrollController_OnCoopEnroll(const NetworkResult& result);
    void CoopSetStateController_OnSetState();
    void Tribe_DataChangedHandler();
    void TribeChatController_OnCoopEventStartedHandler();
    void _tribeChatController_OnCoopEventClosingNotificationReceivedHanlder();
    void _tribeChatController_OnCoopEventEndedNotificationReceivedHandler();
    void GetCurrentCoopAfterEventStarted_CallBack(const NetworkResult& result);
    void CoopEventToast_CallbackHandler();
    void DataChatController_OnCoopRewardReceivedhandler(const ChatEvent::CoopDataArgs& args);
    void DataChatController_OnNewChosenShipProposalReceivedHandler(const ChatEvent::CoopDataArgs& args);
    void DataChatController_OnAccomplishedShipProposalReceivedHandler(const ChatEvent::CoopDataArgs& args);
    void CoopShip_UpdateHanler();
    void Shout_Callback(const NetworkResult& result);
    int IndexOfTribe(std::int64_t tribeId) const;

    CoopState _coopState = CoopState::None;
};

} // namespace marnavo

#pragma once

#include "base/Random.h"
#include "core/events/Events.h"
#include "core/events/ShipEvents.h"
#include "hud/MapElementScreen.h"
#include "model/Requirements.h"
#include "ui/lists/ListEvent.h"

namespace marnavo {

class Button;
class Harbor;
class HarborChatBox;
class Image;
class ListUI;
class RankingView;
class Ship;
class TextLocalization;
struct CargoData;
struct RankingData;

// The common part of the screens of a ship at the harbor: the goods that a coming ship asks for, the lines of a
// loading one, and the refresh of the ship's data while the screen is open, and more slowly once it has closed.
class ShipScreen : public MapElementScreen {
public:
    Ref<ListUI> productList;
    Ref<Node> productsLabel;
    Ref<ListUI> linesListUI;
    // The lines, which wait while the ship comes.
    Ref<Node> loadingObjs;
    // Seconds between two refreshes.
    int refereshTimer = 10;
    bool listenersSet = false;

    int inProgressData() const { return _inProgressData; }
    // Loads and refreshes that wait for the server; a count below 0 is logged and kept.
    virtual void SetInProgressData(int value);

    void Open(const ScreenArgs* args) override;
    static Ref<Harbor> harbor();

protected:
    void OnCreated() override;
    virtual void SendRefereshRequestEvent() {}
    virtual Task<> SetAppearance(ShipState /*state*/) { return {}; }
    // Follows the ship's updates and countdown, or stops.
    virtual void SetListeners(bool add);
    // The ship that the screen shows; none without a harbor.
    virtual Ship* followedShip() const { return nullptr; }
    virtual void Ship_UpdateHandler(Ship* /*ship*/) {}
    virtual void Ship_TimeChangeHandler(Ship* /*ship*/, const ShipEvents::ShipTimeChangeArgs& /*args*/) {}
    virtual void FinishCargoLoad();
    void DefaultRefereshCallback() { SetInProgressData(inProgressData() - 1); }
    // Replaces the pending refresh.
    void ScheduleRefresh();

    Timer refreshTimer;

private:
    void LinesList_CustomEvent(const ListEvent::ListCustomEventArgs& args);

    int _inProgressData = 0;
};

// The harbor's ship: while it comes, the goods that it will ask for and its arrival; while it loads, its lines, the
// ship's board with the player's rank, the deadline and the chat of its players; after the deadline the final board,
// the rewards of the player's rank and their collection.
class HarborScreen : public ShipScreen {
public:
    Ref<HarborChatBox> chatBox;
    Ref<Button> chatButton;
    Ref<Image> chatElevatorIcon;
    Ref<Node> chatPanel;
    Ref<TextLocalization> deadlineText;
    Requirements rewardtData;
    // The player's score on this ship.
    int gainedScore = 0;
    Ref<Node> leaderBoardClock;
    Ref<TextLocalization> yourRankTxtLoc;
    Ref<TextLocalization> gainedScoreTxtLoc;
    Ref<Node> rewardCaption;
    Ref<Node> penaltyCaption;
    Ref<Node> leaderBoardRecTr;
    Ref<ListUI> rewardsList;
    Ref<Button> CollectButton;
    Ref<Node> rewardClock;
    Ref<Node> gatheringRewardDataOverlay;
    Ref<Node> rewardObjs;
    // The ship's board, which has no tab: the screen hands it the ship's.
    Ref<RankingView> leaderBoard;
    Guid agileFlushToken;

    static inline UniqueEvent<HarborScreen*> onHarborShipScreenClosed;

    void Open(const ScreenArgs* args) override;
    void Set(const ScreenArgs* args) override;
    void RefershElements() override;
    void OnPushTransitionCompleted() override;
    void Closed() override;
    void SetInProgressData(int value) override;

    void CollectRewards();
    void ActivateChatBox();
    void CloseHarborChatBox();
    void SetRewards();
    void GetAndSetRewardData();
    std::string harborShipId() const;

protected:
    void OnCreated() override;
    // The middle between the harbor and the berth while its ship lies there or sails in, so that the ship is seen too.
    Vec3 CameraTarget() const override;
    void SendRefereshRequestEvent() override;
    Task<> SetAppearance(ShipState state) override;
    Ship* followedShip() const override { return ship(); }
    void Ship_UpdateHandler(Ship* ship) override;
    void Ship_TimeChangeHandler(Ship* ship, const ShipEvents::ShipTimeChangeArgs& args) override;
    void FinishCargoLoad() override;

private:
    Ship* ship() const;
    void RefreshShipThen(void (HarborScreen::*then)());
    void SetLeaderBoard(const std::shared_ptr<RankingData>& board);
    void SetLeaderBoardWaiting(bool waiting);
    void RankingView_UpdateHandler(const Events::RankingsEventArgs& args);
    void RewardData_Pulled(bool pulled);
    void CollectReward_Answered(const std::shared_ptr<CargoData>& cargo);
    VariantMap RewardArguments() const;

    bool collecting = false;
    VariantMap collectArguments;
    Task<> appearance;
};

} // namespace marnavo

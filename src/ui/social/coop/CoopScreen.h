#pragma once

#include "social/coop/CoopManager.h"
#include "ui/lists/ListEvent.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/screens/BaseScreen.h"

namespace marnavo {

class Button;
class CoopRewardProgressbar;
class CoopShip;
class CoopShipItemRenderer;
class Harbor;
class Image;
class ListUI;
class Ship;
class TextLocalization;
struct NetworkResult;

// What both views share: the countdown to the end of the coop state.
class CoopBaseView : public QovrelObject {
public:
    Ref<TextLocalization> timeText;

    virtual void SetData() { SetCounter(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void SetCounter();
    void ShowClock();

private:
    bool hasTime = false;
};

// Before and between events: what the tribe waits for, and the enrolment for its elders and creator.
class CoopEnrollView : public CoopBaseView {
public:
    Ref<Button> enrollButton;
    Ref<TextLocalization> message;

    void SetData() override;
    void UpdateView(CoopState state);

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void Enroll();
    void CoopManager_OnCoopStateChange(CoopState state);
    void CoopEnrollController_OnCoopEnroll();
};

// While the event runs and while its reward waits: the ships to choose, the tribes' tickets, the tribe's points.
class CoopEventView : public CoopBaseView {
public:
    Ref<ListUI> shiplist;
    Ref<Button> goToShipButton;
    Ref<ListUI> tribeTicketList;
    Ref<Image> rewardWaitingImage;
    Ref<CoopRewardProgressbar> rewardProgressbar;
    bool shipChooseInteractable = true;
    bool waitForShipLeaving = false;
    std::int64_t selectedShipId = -1;
    Seconds delay = 1s;

    using GoToShipButtonClick = CoopEvents::GoToShipButtonClick;
    // Raised, with the view as sender, before the view leaves for the coop ship's screen.
    static inline GoToShipButtonClick& GoToShipButtonClicked = CoopEvents::GoToShipButtonClicked;

    void SetData() override;
    static Ref<Harbor> harbor();

    void SetShipListData();
    void SetTribeTicketListData();
    void SetButtonsState();
    void FillRewardProgressbar();
    void SetRewardProgressbar(float score);
    void HandleErrors(int response);

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void ShipList_OnItemClicked(ListUI* sender, const ListEvent::ListChangeEventArgs& args);
    void ShipList_InitializeCompeleted(ListUI* sender);
    void ChooseConfirm_Accept(BaseConfirmPopup* sender, const BaseConfirmPopup::BasePopupArgs& args);
    void ChooseConfirm_Closed();
    void GoToShip();
    void OpenCoopShipScreen();
    void CoopManager_OnNewShipChoosed();
    void CoopManager_OnCoopScoreChanged();
    void CoopManager_OnCoopShipFullyDelivered();
    void CoopManager_OnCoopEventFinish();
    void CoopShipChooseController_OnShipChoose(const NetworkResult& result);

    // The proposal that the open confirmation asks about, taken at the click: a pooled cell may show another ship
    // by the time of the answer.
    std::int64_t proposalToConfirm = -1;
    bool confirmAnswered = false;
};

// The tribes' points on the coop ship.
class CoopShipRanking : public QovrelObject {
public:
    Ref<ListUI> list;

    void SetData();
    static Ref<Harbor> harbor();

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void Ship_Update(Ship* ship);
    void List_InitializeCompeleted(ListUI* sender);
};

// The lighthouse's screen: an error without a tribe, else the view that the coop state calls for.
class CoopScreen : public BaseScreen {
public:
    Ref<CoopEnrollView> enrollView;
    Ref<CoopEventView> eventView;
    Ref<Button> helpButton;
    Ref<Node> viewHolder;
    Ref<TextLocalization> errorText;
    Ref<Node> waitingView;

    using CoopSetStateHandler = CoopEvents::CoopSetStateHandler;
    // Raised as the screen is given its arguments; the coop manager, which hears it, works its state out again.
    static inline CoopSetStateHandler& OnSetState = CoopEvents::CoopScreenSetState;

    void Set(const ScreenArgs* args) override;
    void OnPushTransitionCompleted() override;
    void ActivateProperView(CoopState state);

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void OpenHelp();
};

} // namespace marnavo

#pragma once

#include "engine/tween/Ease.h"
#include "map/caravans/PortLine.h"
#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

class Button;
class Image;
class ListUI;
class SPGoldenTicketPrefab;
class TextLocalization;
class UiRect;

// One caravan line: its wagons, which walk off when all are loaded and come back with rewards; the countdown of the
// journey with the price of ending it; or, above the player's level, the level from which the line opens.
class CaravansaryItemRenderer : public BaseItemRenderer {
public:
    Ref<Image> gemImage;
    Ref<Image> instantImage;
    Ref<Image> bgImage;
    Ref<Button> finishButton;
    Ref<TextLocalization> unavailableText;
    Ref<TextLocalization> arrivalTimeText;
    Ref<Node> arrivalItemsObject;
    Ref<TextLocalization> gemCountText;
    Ref<ListUI> ordersListUI;
    Ref<SPGoldenTicketPrefab> perk;
    Seconds delaytime = 0.5s;

    void SetData(const Any& data) override;
    void OnDestroy() override;

    void RefreshElements();
    // The full travel time of the shown line, from the rules.
    int totalArrivalTime() const;

protected:
    void OnStart() override;

private:
    int remainingTime() const;
    // Far enough to take the whole caravan out of its track, and to bring it in from beyond the other end.
    float properMoveDistanceForList() const;
    // Whether the wagon list has these rows already.
    bool Shows(const std::vector<std::shared_ptr<PortOrder>>& orders) const;
    void AskEveryWagon(PortOrder::State state);
    void MoveListForward(Ease ease);
    void MoveListOnX(float x);
    void OnMoveListForwardEnd();
    void ReserveListLocalPosition();
    void ResetListPosition();
    void StartTravelCountdown();
    Task<> Tick(int remaining);
    int FinishPrice() const;

    void FinishButton_Clicked();
    void ConsumeGemPopup_Accept(const BaseConfirmPopup::BasePopupArgs& args);
    void ConsumeGemPopup_Closed(BasePopup* sender, const PopupEvent::BasePopupArgs& args);
    void OrdersList_Change(const ListEvent::ListChangeEventArgs& args);
    void PortConfirmPopup_Accept(const BaseConfirmPopup::BasePopupArgs& args);
    void PortConfirmPopup_Closed(BasePopup* sender, const PopupEvent::BasePopupArgs& args);

    std::shared_ptr<PortLine> portLine;
    Vec3 listReservedLocalPosition;
    Vec3 listlatestLocalPosition;
    bool listIsMoving = false;
    bool portWasInWaitingLastTime = false;
    Timer listPositionTimer;
    // The wagon list's rectangle, looked up once.
    mutable Ref<UiRect> listUIRectTransform;
};

} // namespace marnavo

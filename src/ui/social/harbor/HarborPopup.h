#pragma once

#include "core/events/ShipEvents.h"
#include "ui/popups/BaseConfirmPopup.h"

namespace marnavo {

class Harbor;
class Image;
class TextLocalization;
struct CargoData;

// The harbor without a ship: the wait for the next enrolment with its price in gems, the open enrolment, or a ship
// that was cancelled for want of other players.
class HarborPopup : public BaseConfirmPopup {
public:
    Ref<Image> reachGemIcon;
    Ref<Button> finishReachButton;
    Ref<TextLocalization> reachGemText;
    Ref<TextLocalization> reachTimeText;
    Ref<TextLocalization> enrollmentText;
    Ref<TextLocalization> arrivalTimeText;
    Ref<Node> cancelledCaption;
    Ref<Button> cancelConfirmBtn;
    Ref<Harbor> harbor;
    Ref<Node> contentRect;
    int skipTimeGems = 0;

    void Open(const Any& data) override;
    void Closed() override;
    void OverlayClicked() override;
    void AcceptButton_clicked() override;
    void CancelButton_clicked() override;

    void RefreshElements();
    void GoingTimeChanged(int remaining);
    void EnableButtons(bool value);

protected:
    void OnCreated() override;

private:
    void Ship_StateChange();
    void Ship_TimeChange(Ship* ship, const ShipEvents::ShipTimeChangeArgs& args);
    void GoingFinishReachButton_ClickHandler();
    void ConsumeGemPopup_Accept();
    void cancelConfirmButton_Clicked();
    void Enroll();
    // A refusal, or an answer that cannot be read, changes no state: the buttons come back.
    void Harbor_Answered(const std::shared_ptr<CargoData>& cargo);
    void ListenToShip(bool listen);
};

} // namespace marnavo

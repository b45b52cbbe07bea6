#pragma once

#include "model/Requirements.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/renderers/BaseItemRenderer.h"
#include "ui/social/tribe/TribeBaseView.h"

namespace marnavo {

class Button;
class Image;
class ListUI;
class Text;
class TextLocalization;
class TribeChatBox;
struct DonationRequest;

// The chat tab: the tribe's chat box under the control that asks the tribe for goods, which the request time
// governs.
class TribeChatView : public TribeBaseView {
public:
    MARNAVO_NESTED_ENUM(RequestButtonStates, NoRequest, GoToRequest, Waiting);

    Ref<TribeChatBox> chatBox;
    Ref<Button> donationRequestButton;
    Ref<Button> goToDonationRequest;
    Ref<TextLocalization> requestTime;
    Ref<Node> waitObject;
    Ref<TextLocalization> tribeName;
    int requestDelayTime = 0;

    void SetData(const Any& data) override;
    RequestButtonStates RequestButtonState() const;
    int GetDonationRequestRemainingTime() const;
    void ActivateProperButton();
    Task<> SendDonationRequst(Requirement requirement);
    static std::shared_ptr<DonationRequest> LastDonationRequestOfCurrentPlayer();

protected:
    void OnStart() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void OpenRequestPopup();
    void ShowTime(int remaining);
    void Chat_Changed();
};

// One product to ask for, with its quantity.
class DonateRequestItemRenderer : public BaseItemRenderer {
public:
    Ref<Image> icon;
    Ref<Node> selectedIcon;
    Ref<Text> countText;

    void SetData(const Any& data) override;
    void StateChanged(States newState, States oldState) override;

private:
    std::shared_ptr<Requirement> _data;
};

// Lets a member choose what to ask the tribe for; the quantity follows from the product's production level.
class DonateRequestPopup : public BaseConfirmPopup {
public:
    static constexpr char LevelOneProductionCount[] = "1";
    static constexpr char LevelTwoProductionCount[] = "1.2";
    static constexpr char LevelThreeProductionCount[] = "1.5";
    static constexpr char LevelFourProductionCount[] = "1.8";
    static constexpr char LevelFiveProductionCount[] = "2";

    Ref<ListUI> list;
    std::vector<Requirement> products;
    std::shared_ptr<Requirement> requestedProduct;

    static int CalculateCount(std::string_view productionLevel);

    void Open(const Any& data) override;
    void OnAddTransitionCompleted() override;
    void AcceptButton_clicked() override;
    void Closed() override;

private:
    void Rebuild();
    void List_Change();
};

} // namespace marnavo

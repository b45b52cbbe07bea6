#pragma once

#include "social/coop/CoopManager.h"
#include "ui/lists/ListEvent.h"
#include "ui/popups/BasePopup.h"

namespace marnavo {

class Button;
class CoopRewardProgressbar;
class Graphic;
class Image;
class ListUI;
class Text;
class TextLocalization;

// The end of an event: the bar fills with the tribe's points, the reached chest pops up, and the player takes one of
// its rewards, or acknowledges that no chest was reached.
class CoopRewardPopup : public BasePopup {
public:
    Ref<Image> bigChest;
    Ref<Image> progressbarChest;
    Ref<ListUI> rewardButtonList;
    Ref<CoopRewardProgressbar> progressbar;
    Ref<Text> collectMessage;
    Ref<Button> noRewardButton;
    Ref<TextLocalization> noTribeMessage;
    std::vector<Ref<Graphic>> noRewardGraphics;
    std::vector<Ref<Node>> waitObjects;
    std::vector<Ref<Node>> readyToCollectObjects;
    // Seconds per point of the fill.
    float progressFillTimeLength = 0.002f;
    CoopState state = CoopState::None;

    void Open(const Any& data) override;
    void SetView();
    void SendCollectApi(const std::string& index);

    void SetProgressbar(float score);
    void SetProgressbarChestScale(float scale);
    void SetBigChestScale(float scale);
    void SetMessageAlpha(float alpha);
    void SetNoRewardGraphicsAlpha(float alpha);

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void ResetView();
    void GiveFreshData();
    void StartAnimation();
    void HideProgressbarChest();
    void PopBigChest();
    void ShowOptions();
    void CoopManager_OnCoopStateChange(CoopState newState);
    void RewardButtonList_OnItemClicked(ListUI* sender, const ListEvent::ListChangeEventArgs& args);
    void NoReward();
};

} // namespace marnavo

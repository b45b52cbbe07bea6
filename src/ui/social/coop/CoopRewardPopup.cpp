/*
 * Plays the end of a coop event as a chain of tweens and reports the player's choice to the
 * server. Opening the popup or a change of the manager's state leads to SetView, which shows the
 * matching objects and, when a reward can be collected, starts the fill. After it the bar's chest
 * shrinks, and then either the big chest and its options appear or the no-reward button does. Both
 * ways out close the popup, send a request and move the manager's state on.
 */
#include "ui/social/coop/CoopRewardPopup.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/config/ApiNames.h"
#include "core/net/NetworkResult.h"
#include "core/net/ServerLink.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "map/buildings/StorageManager.h"
#include "model/Player.h"
#include "model/Product.h"
#include "social/coop/Coop.h"
#include "social/coop/CoopManager.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/lists/ListUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/social/coop/CoopRenderers.h"
#include "ui/social/coop/CoopRewardProgressbar.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using State = CoopState;

// What takes room in the warehouse.
bool IsBuildingMaterial(ResourceType type) {
    const int number = static_cast<int>(type);
    // Both ends count: 402 to 407 and 409 pass, 408 and 410 do not. Renumbering ResourceType would
    // change the result.
    return number >= 402 && number <= 409 && number != 408;
}

void SetGraphicAlpha(Graphic& graphic, float alpha) {
    graphic.SetColor(graphic.color().WithAlpha(alpha));
}

} // namespace

void CoopRewardPopup::OnCreated() {
    BasePopup::OnCreated();
    if (const auto manager = _coopManager()) {
        // The handler added below brings later changes; without this read SetView would work with
        // None until the first one came.
        state = manager->GetCoopState();
        manager->OnCoopStateChange.Add(this, &CoopRewardPopup::CoopManager_OnCoopStateChange);
    }
}

void CoopRewardPopup::OnStart() {
    BasePopup::OnStart();
    rewardButtonList->OnItemClicked.Add(this, &CoopRewardPopup::RewardButtonList_OnItemClicked);
    noRewardButton->Clicked.Add(this, &CoopRewardPopup::NoReward);
    GiveFreshData();
}

void CoopRewardPopup::CoopManager_OnCoopStateChange(CoopState newState) {
    state = newState;
    SetView();
}

void CoopRewardPopup::Open(const Any& data) {
    BasePopup::Open(data);
    ResetView();
    SetView();
}

void CoopRewardPopup::GiveFreshData() {
    const auto manager = _coopManager();
    if (!manager)
        return;
    Coop& coop = *manager->coop;
    progressbar->SetData(CoopRewardProgressbarData{0, coop.maxScore(), coop.GetRewardCheckpoints()});
}

void CoopRewardPopup::ResetView() {
    // This comes first because a step still running from an earlier opening would overwrite the
    // values set below, and its end would start the next step.
    Tween::Stop(node());
    GiveFreshData();
    progressbarChest->node().SetLocalScale({1, 1, 1});
    bigChest->node().SetLocalScale({0, 0, 0});
    SetMessageAlpha(0);
    SetNoRewardGraphicsAlpha(0);
    // Out of the way until no chest is won: it stands over the options, and would take their touches unseen.
    noRewardButton->node().SetActive(false);
    noRewardButton->SetInteractable(false);
    rewardButtonList->Invalidate(false);
}

// Version 1 shows the waiting and collecting objects only to a player with a tribe, and
// noTribeMessage to others; version 2 ignores membership. Another version switches nothing. In
// CollectReward the call also starts the animation, so it is more than a refresh.
void CoopRewardPopup::SetView() {
    const auto manager = _coopManager();
    if (!manager)
        return;
    const int version = manager->coop->version();
    const bool tribe = _player()->hasTribe();
    bool animate = false;
    if (version == 1) {
        noTribeMessage->node().SetActive(!tribe);
        for (const Ref<Node>& wait : waitObjects)
            wait->SetActive(state == State::WaitingForCollectReward && tribe);
        for (const Ref<Node>& ready : readyToCollectObjects)
            ready->SetActive(state == State::CollectReward && tribe);
        animate = state == State::CollectReward && tribe;
    } else if (version == 2) {
        noTribeMessage->node().SetActive(false);
        for (const Ref<Node>& wait : waitObjects)
            wait->SetActive(state == State::WaitingForCollectReward);
        for (const Ref<Node>& ready : readyToCollectObjects)
            ready->SetActive(state == State::CollectReward);
        animate = state == State::CollectReward;
    }
    if (animate)
        StartAnimation();
}

// Each step starts the next when it ends. With no points the fill lasts no time, and still ends.
void CoopRewardPopup::StartAnimation() {
    const auto manager = _coopManager();
    const int points = manager ? manager->coop->coopPoint() : 0;
    // The length grows with the points: at the default 0.002 s per point, 500 points take 1 s and
    // 3000 take 6 s.
    Tween::Value(node(), 0, static_cast<float>(points), Seconds(points * progressFillTimeLength))
        .Easing(Ease::inSine)
        .OnStep(this, &CoopRewardPopup::SetProgressbar)
        .OnComplete(this, &CoopRewardPopup::HideProgressbarChest);
}

void CoopRewardPopup::HideProgressbarChest() {
    Tween::Value(node(), 1, 0, 0.8s)
        .Easing(Ease::inBack)
        .OnStep(this, &CoopRewardPopup::SetProgressbarChestScale)
        .OnComplete(this, &CoopRewardPopup::PopBigChest);
}

void CoopRewardPopup::PopBigChest() {
    const auto manager = _coopManager();
    const int points = manager ? manager->coop->coopPoint() : 0;
    if (manager && manager->GetChestObtained(points)) {
        // The big chest is still at scale 0 from ResetView, so the change of its picture is not
        // seen.
        bigChest->SetSprite(progressbarChest->sprite());
        Tween::Value(node(), 0, 1, 0.8s)
            .Easing(Ease::outBack)
            .OnStep(this, &CoopRewardPopup::SetBigChestScale)
            .OnComplete(this, &CoopRewardPopup::ShowOptions);
        return;
    }
    // Reverses what ResetView switched off. The graphics still fade in from 0, but the button can
    // be pressed from the start of that fade.
    noRewardButton->node().SetActive(true);
    noRewardButton->SetInteractable(true);
    Tween::Value(node(), 0, 1, 1.5s).Easing(Ease::outSine).OnStep(this, &CoopRewardPopup::SetNoRewardGraphicsAlpha);
}

void CoopRewardPopup::ShowOptions() {
    const auto manager = _coopManager();
    if (!manager)
        return;
    rewardButtonList->SetData(manager->coop->GetCoopReward(manager->coop->coopPoint()));
    Tween::Value(node(), 0, 1, 1.5s).Easing(Ease::outSine).OnStep(this, &CoopRewardPopup::SetMessageAlpha);
}

void CoopRewardPopup::SetProgressbar(float score) {
    // The cast selects the overload that takes a score and does not build chests. It also drops
    // the fraction: 149.9 is shown as 149.
    progressbar->SetData(static_cast<int>(score));
}

void CoopRewardPopup::SetProgressbarChestScale(float scale) {
    progressbarChest->node().SetLocalScale({scale, scale, scale});
}

void CoopRewardPopup::SetBigChestScale(float scale) {
    bigChest->node().SetLocalScale({scale, scale, scale});
}

void CoopRewardPopup::SetMessageAlpha(float alpha) {
    SetGraphicAlpha(*collectMessage, alpha);
}

void CoopRewardPopup::SetNoRewardGraphicsAlpha(float alpha) {
    for (const Ref<Graphic>& graphic : noRewardGraphics)
        if (graphic)
            SetGraphicAlpha(*graphic, alpha);
}

// The list is emptied inside its own click: what the handler needs of the cell is copied first.
void CoopRewardPopup::RewardButtonList_OnItemClicked(ListUI* /*sender*/, const ListEvent::ListChangeEventArgs& args) {
    // The selected item is the cell itself, not its row, so the option is read from the
    // requirements that the cell's SetData copied.
    const auto cell = args.selectedItem.GetOr<Ref<CoopRewardButtonItemRenderer>>();
    if (!cell)
        return;
    const Requirements option = cell->requirements;
    const Vec3 from = cell->node().position();
    const int index = args.selectedIndex;

    int materials = 0;
    bool holdsMaterials = false;
    for (const Requirement& item : option)
        if (IsBuildingMaterial(item.type())) {
            materials += item.count;
            holdsMaterials = true;
        }
    const auto storage = _storageManager();
    // An option with 300 of type 402 and 200 of type 405 needs room for 500. If that is lacking,
    // the return comes before anything is granted or sent, and the popup stays open for another
    // choice. An option without building materials passes whatever HasSpace(0) answers.
    if (storage && !storage->HasSpace(materials) && holdsMaterials)
        return;

    for (const Requirement& item : option) {
        _player()->AddResource(item, Player::Reason::RewardCollect, "coop");
        GUIAnimator::Achieve(item, from, 1.5s, 0s, false);
    }
    // With the cells gone, another tap while the popup animates away finds no option to collect
    // again.
    rewardButtonList->Invalidate(false);
    _popupManager()->RemoveWithAnimation(PopupType::coopReward);
    SendCollectApi(ToString(index));
    if (const auto manager = _coopManager())
        manager->SetStateAfterRewardCollect();
}

void CoopRewardPopup::NoReward() {
    _popupManager()->RemoveWithAnimation(PopupType::coopReward);
    SendCollectApi("0");
    if (const auto manager = _coopManager())
        manager->SetStateAfterRewardCollect();
}

void CoopRewardPopup::SendCollectApi(const std::string& index) {
    ServerLink::SendAPIRequest(nullptr,
                               {.url = AppController::baseURL() + AppConfig::DEF_COLLECT_REWARD,
                                .content = Toolbox::ConvertDicToKeyValueString({{"chosenRewardType", index}})},
                               [](const NetworkResult& result) {
                                   // The callback captures nothing of the popup, which may be gone
                                   // when the reply arrives. A failure is logged, and the items
                                   // already given stay.
                                   if (!result.ok())
                                       Ulvlogger::LogWarning("Could not collect coop reward.");
                               });
}

} // namespace marnavo

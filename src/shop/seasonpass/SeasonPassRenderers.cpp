/*
 * Draws the cells of the season pass lists: the tab buttons, the perks and the rows of the pass
 * road. A tab or a perk is drawn in one go, while a road row is drawn by coroutines that wait for
 * types, rewards and states. Since a pooled cell can get another row meanwhile, each fill carries
 * the number that SetData drew from filling, and stops once Current rejects it. Fill draws the
 * lines through InitLine and then the bar; a tap goes through its handler to Collect, which claims
 * the reward and draws that line again.
 */
#include "shop/seasonpass/SeasonPassRenderers.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/resources/DynamicAssetsManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "model/Product.h"
#include "progress/seasonpass/PassRoadController.h"
#include "progress/seasonpass/SeasonPassController.h"
#include "progress/seasonpass/SeasonPassPerkController.h"
#include "ui/alerts/LogManager.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"
#include "ui/tutor/CellListeners.h"

namespace marnavo {
namespace {

// Indexed by the tab's number, so the order has to match the values of SeasonPassTab.
constexpr const char* tabTitles[] = {"seasonPass_Quests", "seasonPass_PassRoad", "seasonPass_Perks"};

int Currency() {
    return SeasonPassController::instance()->GetSeasonPassCurrency();
}

} // namespace

void SeasonPassTabButtonItemRenderer::SetData(const Any& data) {
    background = node().Get<Image>();
    tabIndex = data.GetOr<int>();
    // The tutorial points at the road's tab.
    if (const auto listener = node().Get<CellTrainingListener>())
        listener->SetKey(tabIndex == static_cast<int>(SeasonPassTab::PassRoad) ? "point_seasonpass_passroad" : "");
    StateChanged(currentState(), States::disabled);
}

void SeasonPassTabButtonItemRenderer::StateChanged(States newState, States oldState) {
    BaseTabButtonItemRenderer::StateChanged(newState, oldState);
    background->SetSprite(ResourceManager::GetSprite(newState == States::selected
                                                         ? "purchasescreen-tab-selected-background"
                                                         : "purchasescreen-tab-normal-background"));
    if (newState == States::disabled)
        return;
    Node& cell = node();
    // A press leaves the title and icon alone and shrinks the cell relative to its present scale.
    // The branch below divides by the same factor: with 0.95, a scale of 1 goes to 0.95 and back.
    if (newState == States::down) {
        cell.SetLocalScale(cell.localScale() * onClickScaleFactor);
        return;
    }
    if (oldState == States::down)
        cell.SetLocalScale(cell.localScale() / onClickScaleFactor);
    if (tabIndex >= 0 && tabIndex < std::ssize(tabTitles))
        title->SetText(true, tabTitles[tabIndex]);
    tabImage->SetSprite(ResourceManager::GetSprite(Format("seasonpass-tab{0}", tabIndex)));
}

void PerkItemRenderer::SetData(const Any& data) {
    // A null row drops the perk but leaves the widgets showing what they had.
    if (data.isNull()) {
        perk = nullptr;
        Ulvlogger::LogWarning("PerkItemRenderer.SetData: perk data is null");
        return;
    }
    try {
        perk = data.As<std::shared_ptr<Perk>>();
        title->SetText(true, "seasonpass_perk_title_" + perk->name);
        subTitle->SetText(true, "seasonpass_perk_subtitle_" + perk->name);
        frameText->SetText(true, "seasonpass_perk_frame_" + perk->name);
        lockImage->node().SetActive(!perk->isUnlocked);
        frameImage->SetSprite(ResourceManager::GetSprite("seasonpass-perk-frame-" + perk->name));
    } catch (const std::exception& error) {
        Ulvlogger::LogError("PerkItemRenderer.SetData: " + std::string(error.what()));
    }
}

void PassRoadItemRenderer::OnCreated() {
    BaseItemRenderer::OnCreated();
    // Hooked up here and not in SetData, which runs again for each row the cell takes: added
    // there, one tap would call the handler several times.
    pricyPassRoadButton->Clicked.Add(this, [this] { OnPricyPassRoadButtonClickedHandler(); });
    freePassRoadButton->Clicked.Add(this, [this] { OnFreePassRoadButtonClickedHandler(); });
    DynamicAssetsManager::Instance()->setTexture(*currencyImage, "sp-icon");
}

// A pooled row may come from the start pack or from a pack without a free reward, which hid what this one shows.
void PassRoadItemRenderer::SetData(const Any& data) {
    // A new number ends a fill that is still waiting: if that one holds 4 and filling becomes 5,
    // Current(4) is false. It is drawn before the test for null, so that a null row stops the old
    // fill too.
    const int fill = ++filling;
    // An earlier row's Collect may still be running. It no longer clears the flag once the cell
    // has another row, so the new row has to start with it cleared.
    collecting = false;
    currencyGO->SetActive(false);
    pricyCollect->SetActive(false);
    freeCollect->SetActive(false);
    barSilderGO->SetActive(true);
    premiumPreview->SetActive(true);
    pricyPassRoadButton->node().SetActive(true);
    freePassRoadButton->node().SetActive(true);
    if (data.isNull()) {
        passRoadPack = nullptr;
        Ulvlogger::LogWarning("PassRoadItemRenderer.SetData: passRoadPack data is null");
        return;
    }
    // Not awaited: SetData can return while the fill still waits and the cell is completed later,
    // which is why Fill catches and logs its own exceptions.
    Fill(data.As<std::shared_ptr<PassRoadPack>>(), fill);
}

// The pack is taken by value, so the coroutine's own frame keeps it alive across the waits,
// whatever the list does with its copy.
Task<> PassRoadItemRenderer::Fill(std::shared_ptr<PassRoadPack> pack, int fill) {
    try {
        passRoadPack = pack;
        PassRoadController& road = *PassRoadController::instance();
        pricyPassRoad = road.GetPricyPassRoadItembyPackID(pack->id);
        freePassRoad = road.GetFreePassRoadItembyPackID(pack->id);
        if (!pricyPassRoad || !freePassRoad)
            throw std::runtime_error("the pack " + pack->id + " is not cached");
        const auto pricyItem = pricyPassRoad;
        const auto freeItem = freePassRoad;
        const PassRoadItemType pricyType = co_await pricyItem->GetType();
        if (!Current(fill))
            co_return;
        if (pack->id == PassRoadController::startPackId) {
            barSilderGO->SetActive(false);
            passRoadGoal->SetText(false, Localization::GetNumbers("0"));
            freePassRoadButton->node().SetActive(false);
            pricyPassRoadButton->node().SetActive(false);
            premiumPreview->SetActive(false);
        }
        const PassRoadItemType freeType = co_await freeItem->GetType();
        if (!Current(fill) || (pricyType == PassRoadItemType::Invisible && freeType == PassRoadItemType::Invisible))
            co_return;

        const int goal = road.GetPassRoadPackGoalbyPackID(pack->id);
        // The index into the sprite and colour pairs, 0 below the goal and 1 from the goal on:
        // with a goal of 100, a currency of 99 gives 0 and 100 gives 1.
        const int reached = Currency() >= goal ? 1 : 0;
        passRoadGoal->SetText(false, Localization::GetNumbers(ToString(goal)));
        passRoadGoalBackground->SetSprite(ResourceManager::GetSprite(passRoadGoalBackgroundSP[reached]));
        passRoadGoal->text().SetColor(passRoadGoalColorFont[reached]);

        if (pricyType != PassRoadItemType::Invisible) {
            // Not awaited, so the paid line can fill while the purchase is being looked up. It
            // gets the fill's number to test by itself, and InitPassRoads logs its own errors.
            InitLine(pricyItem, PassRoadItemType::Pricy, fill);
            const bool purchased = co_await road.isSeasonPassPurchased();
            if (!Current(fill))
                co_return;
            premiumPreview->SetActive(!purchased);
        }
        if (freeType != PassRoadItemType::Invisible)
            co_await InitLine(freeItem, PassRoadItemType::Free, fill);
        else
            freePassRoadButton->node().SetActive(false);
        if (!Current(fill))
            co_return;
        // The bar comes last, after another test of the fill, because SetSlideState reads
        // passRoadPack and may switch currencyGO on for whichever row the cell now holds.
        GoalData goals;
        road.FindGoalData(goals);
        SetSlideState(goals.key, goals.current, goals.next);
    } catch (const std::exception& error) {
        Ulvlogger::LogError("PassRoadItemRenderer.SetData: " + std::string(error.what()));
    }
}

Task<> PassRoadItemRenderer::InitLine(std::shared_ptr<PassRoadItem> passRoad, PassRoadItemType type, int fill) {
    if (type == PassRoadItemType::Pricy)
        co_await InitPassRoads(std::move(passRoad), type, pricyLock, pricyClaimImg, pricyPassRoadButton, pricyCollect,
                               fill);
    else
        co_await InitPassRoads(std::move(passRoad), type, freeLock, freeClaimImg, freePassRoadButton, freeCollect,
                               fill);
}

Task<> PassRoadItemRenderer::InitPassRoads(std::shared_ptr<PassRoadItem> passRoad, PassRoadItemType type,
                                           std::vector<Ref<Image>> lockBtn, Ref<Image> claimImg, Ref<Button> btn,
                                           Ref<Node> collect, int fill) {
    try {
        // Takes off the marks of the earlier state first, be it another row's or this line's from
        // before a claim, as the cases below don't clear each other's marks.
        for (const Ref<Image>& lock : lockBtn)
            lock->node().SetActive(false);
        claimImg->node().SetActive(false);
        btn->SetInteractable(true);
        if (type == PassRoadItemType::Pricy)
            co_await SetPassRoadButtonData(passRoad, pricyPassRoadGameObject, pricyPassRoadIcon, pricyPassRoadCount,
                                           fill);
        else
            co_await SetPassRoadButtonData(passRoad, freePassRoadGameObject, freePassRoadIcon, freePassRoadCount, fill);
        const PassRoadItemState state = co_await passRoad->GetState();
        if (!Current(fill))
            co_return;
        switch (state) {
        // The button stays interactable on a locked line, so that a tap can still reach the
        // handler and be answered with an alert.
        case PassRoadItemState::Locked:
            collect->SetActive(false);
            for (const Ref<Image>& lock : lockBtn)
                lock->node().SetActive(true);
            break;
        case PassRoadItemState::RewardReady:
            collect->SetActive(true);
            if (const auto label = collect->GetInChildren<TextLocalization>(true))
                label->SetText(true, "Collect");
            break;
        case PassRoadItemState::Done:
            collect->SetActive(false);
            claimImg->node().SetActive(true);
            // Just the first image, the shade, covers a claimed reward, and the lock stays off.
            // The list must hold at least one image here.
            lockBtn[0]->node().SetActive(true);
            btn->SetInteractable(false);
            break;
        case PassRoadItemState::Invisible: break;
        }
    } catch (const std::exception& error) {
        Ulvlogger::LogError("PassRoadItemRenderer.InitPassRoads: " + std::string(error.what()));
    }
}

Task<> PassRoadItemRenderer::SetPassRoadButtonData(std::shared_ptr<PassRoadItem> passRoad, Ref<Node> passRoadGameObject,
                                                   Ref<Image> passRoadIcon, Ref<TextLocalization> passRoadCount,
                                                   int fill) {
    const std::vector<Requirement> rewards = co_await passRoad->GetRewards();
    if (!Current(fill))
        co_return;
    // Only the first reward is shown, a count of 50 as +50. Without one the reward's node is
    // hidden, and InitPassRoads still goes on to the state.
    if (rewards.empty() || !rewards.front().product) {
        Ulvlogger::LogWarning("PassRoadItemRenderer.SetData: passRoad.Rewards is null");
        passRoadGameObject->SetActive(false);
        co_return;
    }
    passRoadGameObject->SetActive(true);
    passRoadIcon->node().SetActive(true);
    passRoadIcon->SetSprite(ResourceManager::GetSprite(rewards.front().product->name));
    passRoadCount->SetText(false, Localization::GetNumbers("+" + ToString(rewards.front().count)));
}

Task<> PassRoadItemRenderer::OnFreePassRoadButtonClickedHandler() {
    if (collecting || !freePassRoad)
        co_return;
    const auto item = freePassRoad;
    const PassRoadItemState state = co_await item->GetState();
    Ulvlogger::Log("PassRoadItemRenderer.OnFreePassRoadButtonClickedHandler: " + item->Id + " state " +
                   EnumName(state));
    if (state != PassRoadItemState::RewardReady) {
        LogManager::instance()->Alert("seasonpass_reward_is_not_ready");
        co_return;
    }
    co_await Collect(item, PassRoadItemType::Free);
}

Task<> PassRoadItemRenderer::OnPricyPassRoadButtonClickedHandler() {
    if (collecting || !pricyPassRoad)
        co_return;
    const auto item = pricyPassRoad;
    const PassRoadItemState state = co_await item->GetState();
    Ulvlogger::Log("PassRoadItemRenderer.OnPricyPassRoadButtonClickedHandler: " + item->Id + " state " +
                   EnumName(state));
    if (state == PassRoadItemState::Locked) {
        const bool purchased = co_await PassRoadController::instance()->isSeasonPassPurchased();
        LogManager::instance()->Alert(purchased ? "seasonpass_reward_is_not_ready" : "seasonpass_buyable_product");
        co_return;
    }
    co_await Collect(item, PassRoadItemType::Pricy);
}

// The reward's name is left out of the log line: an item may have no reward, and must still be collected.
Task<> PassRoadItemRenderer::Collect(std::shared_ptr<PassRoadItem> item, PassRoadItemType type) {
    // The handlers test the flag before they wait for the state, so two quick taps can both arrive
    // here. No wait lies between this test and setting the flag, so the second tap ends here.
    if (collecting)
        co_return;
    collecting = true;
    const int fill = filling;
    co_await item->GetRewards();
    Ulvlogger::Log("PassRoadItemRenderer.OnRewardButtonClickedHandler: " + item->Id);
    co_await PassRoadController::instance()->RewardCollected(item->Id, node().position());
    if (!Current(fill))
        co_return;
    co_await InitLine(item, type, fill);
    // Cleared only for the row that was tapped. After a new SetData the flag belongs to the new
    // row, which may have a claim of its own running.
    if (Current(fill))
        collecting = false;
}

void PassRoadItemRenderer::SetSlideState(const std::string& keyGoalSelected, int currentGoalSelected,
                                         int nextGoalSelected) {
    if (!barSilderGO->switchedOn() || !passRoadPack)
        return;
    const int currency = Currency();
    // Equal goals leave no span to divide by, so the bar is simply full. The row named by the key
    // shows the way between the goals: with 100 and 200, a currency of 150 gives 50 / 100 = 0.5.
    // Another row goes by its own goal: 0 at a goal of 300, 1 at 100.
    if (currentGoalSelected == nextGoalSelected)
        slider->SetValue(1);
    else if (keyGoalSelected == passRoadPack->id) {
        slider->SetValue(static_cast<float>(currency - currentGoalSelected) /
                         static_cast<float>(nextGoalSelected - currentGoalSelected));
        currencyGO->SetActive(true);
        if (const auto label = currencyGO->GetInChildren<TextLocalization>(true))
            label->SetText(false, Localization::GetNumbers(ToString(currency)));
    } else
        slider->SetValue(currency < PassRoadController::instance()->GetPassRoadPackGoalbyPackID(passRoadPack->id) ? 0
                                                                                                                  : 1);
}

} // namespace marnavo

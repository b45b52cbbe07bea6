/*
 * Runs the two popups that show what a level unlocks. The player already has the new level when
 * LevelupPopup opens, so it steps back one level to work out the rewards and restores it at once.
 * On acceptance it steps back again, and this time leaves it to the OnLevelUp event to give the
 * level and the rewards, after which the new level is reported to the bundle. NextLevelInfoPopup
 * changes nothing on the player and reads one level ahead.
 */
#include "progress/levelup/LevelPopups.h"

#include "base/ScopeGuard.h"
#include "core/AppController.h"
#include "core/UserPrefs.h"
#include "core/resources/SoundManager.h"
#include "engine/tween/Tween.h"
#include "jshost/JsScript.h"
#include "model/AssetsData.h"
#include "model/MenuData.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "progress/training/TrainingManager.h"
#include "rules/ScriptEngine.h"
#include "ui/buttons/NotifyButton.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/lists/ListUI.h"
#include "ui/panels/CustomSlider.h"
#include "ui/renderers/BaseItemRenderer.h"
#include "ui/skin/Widget.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

// By the number of lists of unlocks that are shown.
constexpr std::array panelHeights{300.0f, 550.0f, 690.0f};

// Keeps the order of the map and skips kinds that have no rules. The counts are not used, so a
// kind gives one row however many of it are unlocked.
AnyList BuildingRows(const OrderedMap<MapElementType, int>& kinds, bool onlyVisibleInLevelup) {
    AnyList rows;
    for (const auto& [kind, count] : kinds) {
        const BuildingsRules* rules = AppController::assetsData().GetBuilding(kind);
        if (rules && (rules->visibleInLevelup || !onlyVisibleInLevelup))
            rows.push_back(Any::Box(*rules));
    }
    return rows;
}

void Fill(ListUI& list, Node& section, const AnyList& rows) {
    section.SetActive(!rows.empty());
    list.Invalidate(true);
    list.SetData(rows);
}

int XpAtEndOfLevel(int level) {
    return ScriptEngine::instance()->EvaluateFormula("get_max_xp_by_level", {{"l", level}}).AsInt();
}

} // namespace

int LevelUnlocksPopup::ShowUnlocks(const AnyList& buildings, int level) {
    AnyList products;
    for (const std::string& name : _scriptEngine()->GetUnlockProductsInLevel(level))
        products.push_back(std::make_shared<Product>(name));

    Fill(*buildingList, *buildingSection, buildings);
    Fill(*productList, *productSection, products);
    // Each non-empty list adds 1, so the result is 0, 1 or 2. LevelupPopup uses it as an index
    // into panelHeights: buildings without products give 1 and a height of 550.
    const int shown = !buildings.empty() + !products.empty();
    unlocksHeading->SetActive(shown > 0);
    return shown;
}

void LevelupPopup::OnStart() {
    okButton->Clicked.Add(this, &LevelupPopup::Accept);
}

void LevelupPopup::Open(const Any&) {
    const int level = _player()->level();
    GrowOkButton();
    levelup->SetText(true, "popup_levelup_title", level);
    _soundManager()->Play("level-up");

    const AnyList buildings =
        BuildingRows(_scriptEngine()->GetAvailableBuildingsInLevel(level), /*onlyVisibleInLevelup=*/true);
    skin::SetHeight(*panel, panelHeights.at(ShowUnlocks(buildings, level)));
    ShowRewards();
    SetUserPrefsForNewBadges();
}

// The wait lets the batch that was sent at the opening reach the server before the rewards change the balances.
void LevelupPopup::GrowOkButton() {
    Node& button = okButton->node();
    okButton->SetInteractable(false);
    // A tween left from an earlier opening would go on scaling the button against the new one.
    Tween::Stop(button);
    button.SetLocalScale({0, 0, 1});
    const Seconds duration = Seconds(AppController::appConfig().network_batch_agile_timeout) + 0.1s;
    // The popup does not make the button interactive again itself; that is left to the callback at
    // the end of the tween.
    Tween::ScaleTo(button, {.x = 1, .y = 1}, duration)
        .Easing(Ease::outBack)
        .OnComplete(okButton.get(), &AnimatedButton::OkButtonAnimationCompleted);
}

// The rewards are those of the level that was left, in the order of their counters, towards which they fly.
void LevelupPopup::ShowRewards() {
    Player& player = *_player();
    // The guard notes the level before it is lowered and puts it back on every way out, even if
    // the script throws. At level 8 the rewards are evaluated at 7, and the player is at 8 again
    // on return.
    const ScopeGuard restore([&player, level = player.level()] { player.SetLevel(level); });
    player.SetLevel(player.level() - 1);
    Requirements rewards(_scriptEngine()->GetVariable("@levelUpRewards", ExecutionContext("player")).AsMap());
    GUIAnimator::InCounterOrder(rewards);
    rewardList->SetData(rewards);
}

void LevelupPopup::SetUserPrefsForNewBadges() {
    using enum UserPrefs::prefKey;
    // All five counters are cleared before the menu is refreshed, so the refresh cannot meet a
    // half-cleared set.
    for (const auto badge : {new_badge, new_badge_0, new_badge_1, new_badge_2, new_badge_3})
        UserPrefs::SetInt(badge, 0);
    MenuData::instance()->Refresh();
}

void LevelupPopup::Accept() {
    if (!isOpen())
        return;
    // A link can open this popup too, and the last level's rewards must not be given again.
    if (!_trainingManager()->awaitsLevelupConfirmation()) {
        Close();
        return;
    }
    _trainingManager()->LevelupController_OnAnimationCompleted();
    // The popup stays open for another second, in which a second click would take the level back
    // once more.
    okButton->SetInteractable(false);
    Rewards_Animation();
    After(1s, [this] { CloseLevelupPopup(); });
}

Task<> LevelupPopup::Rewards_Animation() {
    Player& player = *_player();
    // Unlike in ShowRewards nothing restores the level here: the event below has to raise it. From
    // 8 it drops to 7, and OnLevelUp brings it back to 8.
    player.SetLevel(player.level() - 1);
    // Rows without a renderer have no position to fly from and are passed over. The list is
    // invalidated after the loop, since the loop still needs its cells.
    for (int row = 0; row < rewardList->count(); ++row)
        if (const Ref<BaseItemRenderer> cell = rewardList->GetRenderer(row))
            GUIAnimator::Achieve(rewardList->data()->at(row).As<Requirement>(), cell->node().position(), 1.5s, 0s,
                                 /*is3D=*/false);
    rewardList->Invalidate(true);

    _scriptEngine()->FireEvent(ExecutionContext("player", &player, "OnLevelUp"));
    // The level is read after the event, so the bundle is told the level that the script has
    // given.
    co_await JsScript::Player::levelUpAsync(player.level());
}

void NextLevelInfoPopup::OnStart() {
    okButton->Clicked.Add(this, &NextLevelInfoPopup::Close);
}

void NextLevelInfoPopup::Open(const Any&) {
    const int level = _player()->level();
    const int start = XpAtEndOfLevel(level - 1);
    // The bar counts from the start of the current level, not from zero. If the previous level
    // ends at 100 xp and this one at 250, a player with 160 xp sees 60 in a range of 150.
    slider->SetRange(0, static_cast<float>(XpAtEndOfLevel(level) - start));
    slider->SetValue(static_cast<float>(_player()->xp() - start));
    ShowUnlocks(BuildingRows(_scriptEngine()->GetUnlockBuildingsInLevel(level + 1), /*onlyVisibleInLevelup=*/false),
                level + 1);
}

} // namespace marnavo

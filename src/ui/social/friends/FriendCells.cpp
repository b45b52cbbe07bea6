/*
 * Draws the cells of the club's lists and handles presses on them: sort headers, and invitees with
 * a reward button for each phase. A header writes its state into a FriendMeasure that it shares
 * with the group header, which reads the order from there. An invitee row works out the state of
 * each phase from two counters on the record and hands it to the buttons. A press travels back
 * from the button through its Collect event to the row, which pays the gems, moves the counter and
 * redraws itself.
 */
#include "ui/social/friends/FriendCells.h"

#include "base/Format.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "core/net/ServerLink.h"
#include "core/resources/ResourceManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "map/SceneManager.h"
#include "map/buildings/Ports.h"
#include "model/Player.h"
#include "net/thrift/FriendRecords.h"
#include "rules/ScriptEngine.h"
#include "ui/GUIUtils.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/localization/Localization.h"
#include "ui/social/friends/FriendListViews.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using Category = FriendMeasure::Category;

const char* CategorySprite(Category category) {
    switch (category) {
    case Category::xp: return "xp";
    case Category::givers: return "gift";
    case Category::league: return "leaguePoint";
    case Category::order: return "order-balloon-green";
    }
    return "xp";
}

void Turn(Image& arrow, Vec2 scale) {
    arrow.node().SetLocalScale({scale.x, scale.y, 0});
}

} // namespace

void FriendListHeaderItemRenderer::OnCreated() {
    BaseItemRenderer::OnCreated();
    SetIntractable(true);
}

// Data of another type leaves the cell as it was. The measure is shared, not copied, so changes to
// it made here are visible to the list's Change handler.
void FriendListHeaderItemRenderer::SetData(const Any& data) {
    auto measure = data.GetOr<std::shared_ptr<FriendMeasure>>();
    if (!measure)
        return;
    _data = std::move(measure);
    categoryText->SetText(true, "friends_cate_" + EnumName(_data->category));
    categoryImage->SetSprite(ResourceManager::GetSprite(CategorySprite(_data->category)));
    innerImage->SetActive(_data->category == Category::order);
    separatorImage->SetActive(index() > 0);
}

// Keeps the measure's selected flag in step with the cell, since OnPointerClick uses it to tell a
// first tap from a repeated one. States other than normal and selected leave the flag alone.
void FriendListHeaderItemRenderer::StateChanged(States newState, States oldState) {
    if (_data && newState == States::normal) {
        _data->selected = false;
        sortImage->node().SetActive(false);
    } else if (_data && newState == States::selected) {
        _data->selected = true;
        sortImage->node().SetActive(true);
    }
    BaseItemRenderer::StateChanged(newState, oldState);
}

void FriendListHeaderItemRenderer::OnPointerClick(const PointerEvent& event) {
    if (_data) {
        // A first tap sets ascend to true, a second on the selected header sets it to false, and a
        // third sets it to true again. This happens before the base class handles the click, so
        // that whatever the click sets off reads the new order.
        if (_data->selected && _data->ascend) {
            _data->ascend = false;
            Turn(*sortImage, GUIUtils::mirrorVector);
        } else {
            _data->ascend = true;
            Turn(*sortImage, GUIUtils::normalVector);
        }
    }
    BaseItemRenderer::OnPointerClick(event);
}

InviteeTooltipTrigger::InviteeTooltipTrigger() {
    toolTipItem = "SimpleTooltip";
    interractionMode = InterractionModes::Down;
}

void InviteeTooltipTrigger::OnPointerDown(const PointerEvent&) {
    const Ref<InviteeButtonRenderer> cell = node().Get<InviteeButtonRenderer>();
    if (!cell)
        return;
    ExecutionContext context("player");
    // The phase given to the script counts from 1, as buttonIndex does. The text depends on it, so
    // it is built at the press and must be in place before TriggerDown.
    context.Arguments.Set("phase", cell->data().buttonIndex);
    const int level = _scriptEngine()->GetVariable("@invitationRedeemLevel", context).AsInt();
    data = _localization()->GetString("popup_notify_progression_invitation_reward_message",
                                      {Localization::GetNumbers(level)});
    TriggerDown();
}

void InviteeButtonRenderer::OnStart() {
    button->Clicked.Add(this, &InviteeButtonRenderer::OnButtonPush);
}

void InviteeButtonRenderer::SetData(const InviteePlayerButtonData& data) {
    _data = data;
    rewardCollected->SetActive(data.collected);
    rewardText->node().SetActive(!data.collected);
    // A phase that is not reached yet stays pressable too; Button_Collect turns such a press away.
    button->SetInteractable(!data.collected);
    rewardText->SetText(Localization::GetNumbers(data.rewardCount));
    // SetData also runs on a button that is already pulsing, for instance right after its reward
    // was collected. Without the stop and the reset, it would go on pulsing or stay at a scale
    // between 1 and 1.2.
    Tween::Stop(*rewardCollect);
    rewardCollect->SetLocalScale({1, 1, 1});
    canvasGroup->SetAlpha(data.achived ? 1 : 0.75f);
    // Faded alone, a phase ahead looks too much like one that waits to be collected.
    canvasGroup->grey = !data.achived;
    trigger->SetEnabled(!data.achived);
    if (readyMark)
        readyMark->SetActive(data.achived && !data.collected);
    // The random duration keeps several waiting rewards from pulsing in step.
    if (data.achived && !data.collected)
        Tween::ScaleTo(*rewardCollect, {.x = 1.2f, .y = 1.2f}, Seconds(Random::Range(1.5f, 2.5f)))
            .Easing(Ease::inExpo)
            .PingPong();
}

void InviteeListItemRenderer::OnCreated() {
    BaseItemRenderer::OnCreated();
    SetIntractable(true);
}

void InviteeListItemRenderer::SetData(const Any& data) {
    auto reward = data.GetOr<std::shared_ptr<InviteeRewardData>>();
    if (!reward)
        return;
    _data = std::move(reward);
    const InvitedPlayerRecord& invitee = *_data->invitedPlayer;
    playerName->SetText(false, *invitee.name);
    for (std::size_t at = 0; at < buttonList.size(); ++at) {
        const int phase = static_cast<int>(at);
        // With invitedPlayerPhase 2 and invitationRewardCollectPhase 1, the first button is
        // collected, the second waits to be collected and the third is still ahead. A phase
        // without an entry in rewardCountList shows 0.
        buttonData = {.buttonIndex = phase + 1,
                      .achived = phase < *invitee.invitedPlayerPhase,
                      .collected = phase < *invitee.invitationRewardCollectPhase,
                      .rewardCount = at < _data->rewardCountList.size() ? _data->rewardCountList[at] : 0};
        buttonList[at]->SetData(buttonData);
        // SetData runs again after a collection, so the handler must not be added twice, or one
        // press would be handled twice.
        buttonList[at]->Collect.AddIfAbsent(this, &InviteeListItemRenderer::Button_Collect);
    }
}

void InviteeListItemRenderer::OnDestroy() {
    for (const Ref<InviteeButtonRenderer>& button : buttonList)
        if (button)
            button->Collect.RemoveAll(this);
}

// Pressing a phase collects it and every earlier one that is still waiting.
void InviteeListItemRenderer::Button_Collect(InviteeButtonRenderer* sender, const InviteePlayerButtonData& pressed) {
    if (!pressed.achived || !_data)
        return;
    // The button stops listening before any gems are paid; the SetData call after the payment
    // attaches it again.
    sender->Collect.Remove(this, &InviteeListItemRenderer::Button_Collect);
    InvitedPlayerRecord& invitee = *_data->invitedPlayer;
    if (pressed.buttonIndex > *invitee.invitedPlayerPhase)
        return;
    // The counter holds how many phases are collected, which is also the index of the first one
    // still waiting. With 1 collected and button 3 pressed, the loop pays indexes 1 and 2, the
    // second and third buttons, and sends one event for each.
    for (int phase = *invitee.invitationRewardCollectPhase; phase < pressed.buttonIndex; ++phase) {
        const int gems = buttonList[static_cast<std::size_t>(phase)]->data().rewardCount;
        _player()->AddPearl(gems, Player::Reason::InviteReward, "inviteRewardCollected");
        GUIAnimator::Achieve(ResourceType::gem, gems, buttonList[static_cast<std::size_t>(phase)]->node().position(),
                             1.5s, 0s, false);
        ServerLink::instance()->AddEvent("OnInviteRewardCollect", {{"relationId", ToString(invitee.id)}});
    }
    // The counter moves only after the loop that starts from it, and before SetData, which draws
    // from it. SetData also overwrites the data that `pressed` refers to, so read what is needed
    // from it first.
    invitee.invitationRewardCollectPhase = pressed.buttonIndex;
    SetData(_data);
    // The club's balloon and lists follow what is left to collect.
    if (const Ref<SceneManager> scene = SceneManager::instance())
        if (const Ref<Club> club = scene->mapElements.Get<Club>(MapElementType::club))
            club->FireUpdateEvent();
}

} // namespace marnavo

#pragma once

#include "model/ListRecords.h"
#include "ui/renderers/BaseItemRenderer.h"
#include "ui/tooltips/BaseToolTipTrigger.h"

namespace marnavo {

class Button;
class FriendMeasure;
class GraphicGroup;
class Image;
class Text;
class TextLocalization;

// A sort header above the friend list. A tap on the chosen header turns its order over.
class FriendListHeaderItemRenderer : public BaseItemRenderer {
public:
    Ref<Image> sortImage;
    Ref<Image> categoryImage;
    Ref<Node> separatorImage;
    Ref<Node> innerImage;
    Ref<TextLocalization> categoryText;

    void SetData(const Any& data) override;
    void StateChanged(States newState, States oldState) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreated() override;

private:
    std::shared_ptr<FriendMeasure> _data;
};

class InviteeButtonRenderer;

// Tells at which level the invited player unlocks the reward of the phase.
class InviteeTooltipTrigger : public BaseUIToolTipTrigger {
public:
    InviteeTooltipTrigger();
    void OnPointerDown(const PointerEvent& event) override;
};

// The reward of one phase of an invitee: its gems, and whether it has been reached and collected.
class InviteeButtonRenderer : public QovrelObject {
public:
    using RewardCollectHandler = Event<InviteeButtonRenderer*, const InviteePlayerButtonData&>;

    Ref<Button> button;
    Ref<Text> rewardText;
    Ref<GraphicGroup> canvasGroup;
    Ref<Node> rewardCollect;
    Ref<Node> rewardCollected;
    // Shown behind a reward that waits to be collected, so that it stands out from the phases ahead.
    Ref<Node> readyMark;
    Ref<InviteeTooltipTrigger> trigger;
    RewardCollectHandler Collect;

    void SetData(const InviteePlayerButtonData& data);
    const InviteePlayerButtonData& data() const { return _data; }
    void OnButtonPush() { Collect.Raise(this, _data); }

protected:
    void OnStart() override;

private:
    InviteePlayerButtonData _data;
};

// A player who came by the player's invitation, with a reward button for each phase.
class InviteeListItemRenderer : public BaseItemRenderer {
public:
    Ref<TextLocalization> playerName;
    std::vector<Ref<InviteeButtonRenderer>> buttonList;
    InviteePlayerButtonData buttonData;

    void SetData(const Any& data) override;
    const std::shared_ptr<InviteeRewardData>& GetData() const { return _data; }
    void OnDestroy() override;

protected:
    void OnCreated() override;

private:
    void Button_Collect(InviteeButtonRenderer* sender, const InviteePlayerButtonData& pressed);

    std::shared_ptr<InviteeRewardData> _data;
};

} // namespace marnavo

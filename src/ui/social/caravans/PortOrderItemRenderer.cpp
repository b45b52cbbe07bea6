/*
 * Draws one wagon from the state of its order and acts on the changes of that state. SetData
 * subscribes to the order, and SetElements redraws everything from it. On a change,
 * Order_StateChange first sends the cargo or collects the rewards through the controller and then
 * redraws. While the wagon stands, a timer that starts itself again plays the donkey's idle
 * animations.
 */
#include "ui/social/caravans/PortOrderItemRenderer.h"

#include "base/Format.h"
#include "base/Random.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SkeletonImage.h"
#include "engine/widgets/Text.h"
#include "map/buildings/Ports.h"
#include "map/caravans/CaravansaryController.h"
#include "model/Player.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/text/TextLocalization.h"
#include "ui/tutor/CellListeners.h"

namespace marnavo {
namespace {

using State = PortOrder::State;

// All the donkey's animations share this track, so a new one takes the place of the one before.
constexpr int donkeyTrack = 2;
constexpr std::array trainingKeys{"point_order_caravansary_first", "point_order_caravansary_second",
                                  "point_order_caravansary_third", "point_order_caravansary_fourth"};

} // namespace

void PortOrderItemRenderer::SetData(const Any& data) {
    // Drops the former order's subscription and timer first, so a cell that is given new data does
    // not listen to two orders, or twice to one.
    OnDestroy();
    orderData = data.GetOr<std::shared_ptr<PortOrder>>(nullptr);
    if (!orderData)
        return;
    orderData->StateChange.Add(this, &PortOrderItemRenderer::Order_StateChange);
    SetElements();
}

void PortOrderItemRenderer::OnDestroy() {
    if (orderData)
        orderData->StateChange.RemoveAll(this);
    orderData = nullptr;
    idleTimer.Cancel();
}

void PortOrderItemRenderer::SetElements() {
    const State state = orderData->state();
    const bool asks = state == State::loading || state == State::hasReward;
    // In the state left none of these parts is shown, and neither picture of the goods below.
    for (Node* part : {&countText->node(), &productImage->node(), &boardImage->node()})
        part->SetActive(asks);
    doneImage->node().SetActive(false);
    goodsImage->node().SetActive(state == State::loaded || state == State::leaving);
    blackAndWhiteGoodsImage->node().SetActive(state == State::hasReward || state == State::coming);

    switch (state) {
    case State::hasReward: {
        // Until its rewards come, it shows what it showed.
        if (orderData->rewards.empty())
            return;
        // Only the first reward fits on the board, while CollectRewards animates all of them. The
        // return above also leaves the donkey and the training key as they were.
        const Requirement& reward = orderData->rewards.front();
        countText->SetText(false, "x" + ToString(reward.count));
        countText->text().SetColor(normalColor);
        productImage->SetSprite(ResourceManager::GetSprite(reward.product->name));
        break;
    }
    case State::loaded: doneImage->SetSprite(ResourceManager::GetSprite("icon-ok")); break;
    case State::loading: {
        const Requirement& wanted = orderData->requirement;
        productImage->SetSprite(ResourceManager::GetSprite(wanted.product->name));
        countText->SetText(false, "x" + ToString(wanted.count));
        // Holding 4 of 5 wanted gives missColor, holding 5 gives normalColor. It is judged only
        // when SetElements runs.
        countText->text().SetColor(wanted.product->numAvailables() < wanted.count ? missColor : normalColor);
        break;
    }
    default: break;
    }
    SetDonkeyAnimation();
    AddTrainingKeys();
}

void PortOrderItemRenderer::SetDonkeyAnimation() {
    Skeleton& donkey = donkeySkeleton->skeleton;
    switch (orderData->state()) {
    case State::coming:
    case State::leaving:
        idleTimer.Cancel();
        // One start without looping, then the walk, which loops until another animation is played
        // on the track.
        donkey.Play("start-moving", false, donkeyTrack);
        donkey.Queue("walking", true, donkeyTrack);
        break;
    case State::loaded:
    case State::hasReward:
    case State::left: {
        idleTimer.Cancel();
        if (donkey.data())
            donkey.Play("nothing", false, donkeyTrack);
        // The upper bound is exclusive, so a loop time of 10 gives 0 to 18 half seconds, a delay
        // of 0 to 9 s. Donkeys drawn together thus seldom start in step.
        const int steps = Random::Range(0, 2 * donkeyIdleAnimLoopTime - 1);
        idleTimer = After(Seconds(steps * 0.5), [this] { TryAnimationPlay(); });
        break;
    }
    // Nothing is cancelled here, so an idle timer started under hasReward runs on.
    case State::loading: break;
    }
}

void PortOrderItemRenderer::TryAnimationPlay() {
    // The next try is set before the draw, so a draw that plays nothing does not end the chain.
    // The draw gives 0 to 99: a probability of 100 plays each time, 0 never.
    idleTimer = After(Seconds(donkeyIdleAnimLoopTime), [this] { TryAnimationPlay(); });
    if (Random::Range(0, 100) >= donkeyIdleAnimationProbabilityPercentage)
        return;
    const auto animations = EnumValues<DonkeyIdleAnimation>();
    const DonkeyIdleAnimation chosen = animations[Random::Range(0, CountOf(animations))];
    donkeySkeleton->skeleton.Play(EnumName(chosen), false, donkeyTrack);
}

void PortOrderItemRenderer::AddTrainingKeys() {
    const auto listener = node().Get<PortOrderItemRendererTrainingListener>();
    if (!listener)
        return;
    const int wagon = orderData->index;
    // Only the first four wagons of the line at position 1 have keys. The check on wagon also
    // keeps the index into trainingKeys within 0 to 3.
    const bool pointedAt = orderData->owner && orderData->owner->position == 1 && wagon >= 1 && wagon <= 4;
    const std::string key = pointedAt ? trainingKeys[wagon - 1] : "";
    if (listener->key != (key.empty() ? std::vector<std::string>{} : std::vector<std::string>{key}))
        listener->SetKey(key);
}

void PortOrderItemRenderer::Order_StateChange(PortOrder* sender, const PortOrderStateChangeArgs& args) {
    if (sender != orderData.get())
        return;
    // Only these two changes reach the controller. The others, such as leaving or coming, just
    // redraw.
    if (args.oldState == State::loading && args.newState == State::loaded)
        LoadCargo(args);
    else if (args.oldState == State::hasReward && args.newState == State::loading)
        CollectRewards();
    SetElements();
}

void PortOrderItemRenderer::LoadCargo(const PortOrderStateChangeArgs& args) {
    const auto building = CaravansaryController::caravansaryBuilding();
    StringMap parameters{{"buildingId", ToString(building ? building->id : 0)},
                         {"lineIndex", ToString(orderData->owner ? orderData->owner->position : 0)},
                         {"wagonIndex", ToString(orderData->index)},
                         {"gems", ToString(args.data.GetOr(0))},
                         {"cgem", ToString(_player()->pearl())}};
    const auto payload = args.payLoad.map();
    // The parameter is sent only when a video gained something. A missing key and a zero are
    // treated alike.
    if (const Any* video = payload ? payload->Find("videoGemsGained") : nullptr; video && video->GetOr(0) > 0)
        parameters.Set("videoGemsGained", ToString(video->GetOr(0)));
    _caravansaryController()->LoadCargo(*orderData, std::move(parameters), args.time);

    const Vec3 here = node().position();
    GUIAnimator::Reduce(Requirements{orderData->requirement}, here + Vec3{30, -30, 0}, 1s, 0s, false);
    GUIAnimator::Achieve(ResourceType::money, orderData->money, here, 1.5s, 0.5s, false);
    GUIAnimator::Achieve(ResourceType::xp, orderData->xp, here, 1.5s, 0.6s, false);
    // The value is in the parameters by now, so taking it out of the payload loses nothing for
    // this load.
    if (payload)
        payload->erase("videoGemsGained");
}

void PortOrderItemRenderer::CollectRewards() {
    const Vec3 here = node().position();
    // The rewards are read before the controller collects them, so the animation does not depend
    // on what that call does to the list.
    for (const Requirement& reward : orderData->rewards)
        GUIAnimator::Achieve(reward, here, 1.5s, 0s, false);
    _caravansaryController()->CollectCargoRewards(*orderData);
}

} // namespace marnavo

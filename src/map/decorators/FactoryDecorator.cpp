/*
 * Chooses a factory's animation from its state and working state, and shows a crop at the stage
 * its producer has reached. Each change of working state leads to ResetAnimation, as do the paths
 * inherited from the body. For a growing crop the animation is not played but held at a share of
 * its length, which ShowGrowth moves on with the producer's time.
 */
#include "map/decorators/FactoryDecorator.h"

#include "base/Random.h"
#include "map/buildings/Factory2.h"
#include "model/BuildingsRules.h"
#include "model/Producer.h"

namespace marnavo {

Factory2& FactoryDecorator::factory() const {
    return *owner.As<Factory2>();
}

void FactoryDecorator::AddOwnerListeners() {
    BodyDecorator::AddOwnerListeners();
    factory().WorkingStateChange.AddIfAbsent(this, &FactoryDecorator::ResetAnimation);
}

void FactoryDecorator::RemoveOwnerListeners() {
    BodyDecorator::RemoveOwnerListeners();
    factory().WorkingStateChange.RemoveAll(this);
}

void FactoryDecorator::Select(bool isSelected, bool isLong) {
    BodyDecorator::Select(isSelected, isLong);
    // The animation loops only while the factory is not selected, so a deselection has to start it
    // again.
    if (!isSelected && !isOutline)
        ResetAnimation();
}

void FactoryDecorator::ResetAnimation() {
    if (factory().state() != BuildingState::normal) {
        skeletonAnimation->SetAnimation("idle", false);
        return;
    }
    const FactoryProductState state = factory().workingState();
    // With several queues only busy counts: a ready factory shows "idle". With a single queue the
    // state's own name is played.
    const std::string queuedName = state == FactoryProductState::busy ? "working" : "idle";
    skeletonAnimation->SetAnimation(factory().maxQueues() > 1 ? queuedName : EnumName(state),
                                    owner->assetRules().hasIdleAnimation && !factory().selected());
}

void AgricultureDecorator::ResetAnimation() {
    skeletonAnimation->CancleRepeatLoopedAnimation();
    // ShowGrowth leaves the time scale at 0, and the next animation would stand still without this
    // reset.
    skeletonAnimation->skeleton.timeScale = 1;
    if (factory().state() != BuildingState::normal) {
        skeletonAnimation->SetAnimation("idle", false);
        return;
    }

    const FactoryProductState state = factory().workingState();
    const bool isGrowing = state == FactoryProductState::busy && factory().producer();
    skeletonAnimation->SetAnimation(AnimationName(), !isGrowing);
    if (isGrowing) {
        ShowGrowth();
        factory().producer()->TimeChange.AddIfAbsent(this, &AgricultureDecorator::ShowGrowth);
    } else if (state == FactoryProductState::ready && owner->type == MapElementType::garden) {
        skeletonAnimation->RepeatLoopedAnimation(0s, 1s);
    } else if (state == FactoryProductState::ready && owner->type == MapElementType::farm) {
        // The pause is drawn once per reset. Drawing 12 gives 15 seconds of play at first, then 12
        // of rest and 3 of play in turn.
        skeletonAnimation->RepeatLoopedAnimation(Seconds(Random::Range(10, 15)), 3s);
    }
}

// "busy-wheat"
std::string AgricultureDecorator::AnimationName() const {
    // Without a producer or a stored product the plain state name serves.
    const FactoryProductState state = factory().workingState();
    if (state == FactoryProductState::busy && factory().producer())
        return "busy-" + factory().producer()->name;
    if (state == FactoryProductState::ready && !factory().storage().empty() && factory().storage().front()->product)
        return "ready-" + factory().storage().front()->product->name;
    return EnumName(state);
}

// A lent outline may still hear the producer of its previous owner, so this asks the present one.
void AgricultureDecorator::ShowGrowth() {
    if (!owner || !factory().producer() || factory().workingState() != FactoryProductState::busy)
        return;
    const Producer& producer = *factory().producer();
    // 30 of 120 shows the frame at 0.25. A production time of 0 counts as 1, which avoids dividing
    // by zero.
    skeletonAnimation->Goto(
        Clamp01(static_cast<float>(producer.elapsedTime()) / std::max(producer.productionTime(), 1)), false);
}

} // namespace marnavo

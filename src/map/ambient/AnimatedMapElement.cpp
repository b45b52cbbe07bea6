/*
 * Gives an animal that crosses the map its look, its route and its end. The template hangs the
 * skeleton on a child of the node; Init then reads the rules of the kind, picks one of their paths
 * at random and starts the move. The node destroys itself when the crossing is over, or at once if
 * it cannot begin.
 */
#include "map/ambient/AnimatedMapElement.h"

#include "base/Random.h"
#include "core/AppController.h"
#include "core/resources/ResourceManager.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "map/ambient/AnimatedMapElementsManager.h"
#include "map/decorators/FixedSkeletonAnimation.h"
#include "model/AssetsData.h"

namespace marnavo {
namespace {

const Template animal("buildings", "AnimatedMapElement", [](Node& root) {
    root.Add<AnimatedMapElement>().skeletonAnimation = root.AddChild("Body").Add<FixedSkeletonAnimation>();
});

const AnimatedMapElementsPath* ChoosePath(const AnimatedMapElementsRules& rules) {
    if (rules.possiblePaths.empty())
        return nullptr;
    const int choice = Random::Range(0, static_cast<int>(rules.possiblePaths.size()));
    return AppController::assetsData().GetAnimatedElementsPath(rules.possiblePaths[choice]);
}

Vec3 OnGround(Vec2 point) {
    return {point.x, 0, point.y};
}

} // namespace

void AnimatedMapElement::Init(MapElementType kind) {
    SetType(kind);
    const AnimatedMapElementsRules* rules = AppController::assetsData().GetAnimatedElementsRule(kind);
    const AnimatedMapElementsPath* path = rules ? ChoosePath(*rules) : nullptr;
    // StartMoving divides by the speed, so zero or less is turned away here together with a
    // missing rule or path.
    if (!path || rules->speed <= 0) {
        node().Destroy();
        return;
    }
    const Vec3 start = OnGround(path->startPosition);
    const Vec3 end = OnGround(path->endPosition);

    skeletonAnimation->SetData(ResourceManager::GetSkeleton(typeString, SkeletonType::map));
    skeletonAnimation->SetAnimation("idle", true);
    skeletonAnimation->SetSortingLayer(rules->sortingLayer);
    // They are drawn heading right.
    skeletonAnimation->skeleton.mirrored = end.x + end.z < start.x + start.z;
    // Without looping, the animal goes at whichever comes first, the end of its animation or the
    // end of its path.
    if (!rules->loop)
        skeletonAnimation->skeleton.OnCompleted.Add(this, &AnimatedMapElement::OnCompleteAnimation);
    StartMoving(AnimatedMapElementsManager::CreatePath(start, end, 1), rules->speed);
}

void AnimatedMapElement::StartMoving(std::vector<Vec3> points, float speed) {
    node().SetPosition(points.front());
    // The time depends on the speed alone, not on the distance: a speed of 5 takes 20 seconds on
    // any path.
    Tween::MoveAlong(node(), std::move(points), Seconds(100 / speed))
        .Ambient()
        .OnComplete(this, &AnimatedMapElement::OnCompleteAnimation);
}

} // namespace marnavo

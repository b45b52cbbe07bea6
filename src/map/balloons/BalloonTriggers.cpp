/*
 * Decides when a factory, a club or a town hall has a balloon over it, and with which icons. Each
 * trigger listens to the events that can change its answer, works the answer out again and calls
 * the base class to show or hide. The base remembers the icons on display, so repeated calls with
 * the same ones do not restart the motion. The owner must be set before OnCreated, which
 * subscribes to it.
 */
#include "map/balloons/BalloonTriggers.h"

#include "core/AppController.h"
#include "core/input/TouchGate.h"
#include "core/resources/ResourceManager.h"
#include "core/training/Training.h"
#include "map/balloons/BalloonMotion.h"
#include "map/balloons/ProductBalloonRenderer.h"
#include "map/buildings/Factory2.h"
#include "map/buildings/Ports.h"
#include "model/Player.h"
#include "model/Producer.h"
#include "net/thrift/FriendRecords.h"
#include "progress/achievements/AchievementController.h"

namespace marnavo {
namespace {

constexpr float balloonScale = 0.27f;
// The balloon's tip over the middle of the footprint: so high, and so much more for each tile of its side.
constexpr float leastHeight = -0.25f;
constexpr float heightPerTile = 0.3f;

} // namespace

void BaseBalloonTrigger::InstantiateRenderer(const std::vector<ResourceType>& icons) {
    if (!balloonRenderer) {
        balloonRenderer = ResourceManager::InstantiatePrefab<ProductBalloonRenderer>(
            "ProductBalloon", PrefabType::others, false, &owner->node());
        // A footprint with a side of 2 puts the tip at -0.25 + 0.3 * 2 = 0.35.
        balloonRenderer->node().SetLocalPosition({0, leastHeight + heightPerTile * owner->size().x, 0});
    }
    balloonRenderer->SetData(icons);
    // Pops only when the icons differ from those on display. Hiding empties the list, so the next
    // showing pops again even with the same icons.
    if (std::exchange(shown, icons) != icons)
        PopBalloon(balloonRenderer->node(), balloonScale);
}

void BaseBalloonTrigger::DestroyRenderer() {
    // The node is kept, only switched off, and InstantiateRenderer uses it again.
    shown.clear();
    if (balloonRenderer)
        balloonRenderer->node().SetActive(false);
}

void BaseBalloonTrigger::ShrinkRenderer() {
    // A list that is not empty means that InstantiateRenderer has run, so the renderer exists
    // here.
    if (!std::exchange(shown, {}).empty())
        ShrinkBalloon(balloonRenderer->node());
}

void FactoryBalloonTrigger::OnCreated() {
    owner->Selected.Add(this, &FactoryBalloonTrigger::EnableBalloon);
    owner.As<Factory2>()->DataUpdate.Add(this, &FactoryBalloonTrigger::Factory_DataUpdate);
    Building::OnEditModeChange.Add(this, &FactoryBalloonTrigger::EnableBalloon);
}

bool FactoryBalloonTrigger::needsBalloon() const {
    return !thumbnails.empty() && !Building::EDIT_MODE() && !owner.As<Building>()->selected();
}

void FactoryBalloonTrigger::Factory_DataUpdate() {
    thumbnails.clear();
    // Each product type gets one icon, however many slots hold it: two full slots of one type and
    // one of another give two icons.
    for (const auto& slot : owner.As<Factory2>()->storage())
        if (slot->state == FactorySlot::State::full && !std::ranges::count(thumbnails, slot->product->type))
            thumbnails.push_back(slot->product->type);
    if (needsBalloon())
        InstantiateRenderer(thumbnails);
    else
        DestroyRenderer();
}

void FactoryBalloonTrigger::EnableBalloon() {
    // The thumbnails are kept while the balloon is hidden, so it can come back after deselecting
    // or editing without a new DataUpdate.
    if (needsBalloon())
        InstantiateRenderer(thumbnails);
    else
        ShrinkRenderer();
}

void ClubBalloonTrigger::OnCreated() {
    owner.As<Club>()->DataUpdate.Add(this, &ClubBalloonTrigger::Club_DataUpdate);
    // The input lock of the tutorial can hold the gem back, so the question is asked again when
    // the tutorial has loaded.
    if (const auto training = Training::instance())
        training->LoadComplete.Add(this, &ClubBalloonTrigger::Training_LoadComplete);
}

bool ClubBalloonTrigger::hasInviteeReward() const {
    // A visited city's club shows the lists of the visitor.
    if (TouchGate::IsInputLocked() || AppController::MAP_VISIT())
        return false;
    return std::ranges::any_of(owner.As<Club>()->invitees, [](const auto& invitee) {
        // The reward is due while the phase reached is ahead of the phase collected: 3 reached and
        // 2 collected leaves 1, while 3 and 3 leaves nothing.
        return *invitee->invitedPlayerPhase - *invitee->invitationRewardCollectPhase > 0;
    });
}

void ClubBalloonTrigger::ShowBalloon() {
    InstantiateRenderer({ResourceType::gem});
}

// Every update decides, not only the first: a reward collected in the club's screen takes the gem away.
void ClubBalloonTrigger::Club_DataUpdate() {
    // Below the unlock level the balloon is left as it is, neither shown nor hidden.
    if (_player()->level() < owner.As<Building>()->unlockLevel())
        return;
    if (hasInviteeReward())
        ShowBalloon();
    else
        DestroyRenderer();
}

void ClubBalloonTrigger::Training_LoadComplete() {
    // Needed once only, so the listener takes itself off; later changes come through
    // Club_DataUpdate.
    Training::instance()->LoadComplete.Remove(this, &ClubBalloonTrigger::Training_LoadComplete);
    if (_player()->level() >= owner.As<Building>()->unlockLevel() && hasInviteeReward())
        ShowBalloon();
}

void TownHallBalloonTrigger::OnCreated() {
    if (const auto achievements = AchievementController::instance()) {
        // The tutorial takes its lock in the frame in which the achievements start.
        achievements->OnAchievementSetterStart.Add(this, [this] { After(0s, [this] { CheckForBalloon(); }); });
        achievements->OnAchievementUpdate.Add(this, &TownHallBalloonTrigger::CheckForBalloon);
    }
}

void TownHallBalloonTrigger::CheckForBalloon() {
    // Any of the three conditions can change between two calls, so each call either shows the
    // balloon or hides it.
    const bool canCollect = !owner.As<Building>()->locked() && !TouchGate::IsInputLocked() &&
                            AchievementController::instance()->hasCollectableReward();
    if (canCollect)
        InstantiateRenderer({ResourceType::achievement});
    else
        DestroyRenderer();
}

} // namespace marnavo

/*
 * Draws a character by listening to it and to its mover. The mover's reports of movement and
 * direction choose the animation and its mirroring, and the character's happy state starts the
 * cheer. Depth is not reported but worked out anew in each late frame. For a customer the cheer is
 * delayed, and its end makes the customer leave.
 */
#include "map/walkers/CharacterDecorator.h"

#include "map/MapLayers.h"
#include "map/walkers/CharacterMover.h"

namespace marnavo {
namespace {

constexpr Seconds DELAY_TO_SHOW_HAPPINESS_ANIMATION = 2s;

} // namespace

// AddOwnerListeners uses the mover unchecked, so a character without one skips the base start.
void CharacterDecorator::OnStart() {
    characterMover = owner->node().Get<CharacterMover>();
    if (characterMover)
        MapElementDecorator::OnStart();
}

void CharacterDecorator::AddOwnerListeners() {
    MapElementDecorator::AddOwnerListeners();
    owner.As<Character>()->CharStateChange.Add(this, &CharacterDecorator::Character_CharStateChange);
    characterMover->ChangeSituation.Add(this, &CharacterDecorator::Mover_ChangeSituation);
}

void CharacterDecorator::Refresh() {
    LoadSkeleton("char-" + owner->typeString);
    MapElementDecorator::Refresh();
    // The mover reports only changes, so the first pose has to be set here.
    Mover_ChangeSituation({MoveState::idle, MoveDirection::left});
}

void CharacterDecorator::SortOrder(bool /*displaced*/) {
    skeletonAnimation->SetEnabled(characterMover && characterMover->isPlaced());
    const int depth = MapLayers::Depth(node().position());
    // The layer is touched only when the depth differs from the last one. The empty optional makes
    // the first call set it.
    if (std::exchange(order, depth) != depth)
        skeletonAnimation->SetSortingLayer(MapLayers::AtDepth(depth));
}

void CharacterDecorator::Mover_ChangeSituation(const BuildingEvent::CharMoveArgs& args) {
    // Two drawings serve four directions: left and front use the "-left" one, right and back the
    // "-right" one, and front and back are flipped.
    const bool showsBack = args.direction == MoveDirection::back || args.direction == MoveDirection::right;
    skeletonAnimation->SetAnimation(EnumName(args.movement) + (showsBack ? "-right" : "-left"),
                                    args.movement == MoveState::walk);
    Flip(args.direction == MoveDirection::front || args.direction == MoveDirection::back);
}

void CharacterDecorator::Character_CharStateChange(const BuildingEvent::CharStateArgs& args) {
    if (args.newState == CharState::happy)
        ShowHappiness();
}

void CharacterDecorator::ShowHappiness() {
    skeletonAnimation->SetAnimation("happiness", false);
}

void CustomerDecorator::ShowHappiness() {
    After(DELAY_TO_SHOW_HAPPINESS_ANIMATION, [this] {
        CharacterDecorator::ShowHappiness();
        // By the clock: a figure that nobody sees does not advance, and would keep its road for ever.
        After(Seconds(skeletonAnimation->skeleton.current()->duration()),
              [this] { owner.As<CustomerCharacter>()->Leave(); });
    });
}

} // namespace marnavo

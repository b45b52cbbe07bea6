/*
 * Turns the events of a building into sounds. The listeners are added on creation, so the building
 * has to be set before that. A factory adds its own listener to the common ones, and all sounds go
 * out through Play.
 */
#include "map/ambient/BuildingAudioTrigger.h"

#include "core/resources/SoundManager.h"
#include "map/buildings/Factory2.h"
#include "model/BuildingsRules.h"
#include "model/Producer.h"

namespace marnavo {

void BuildingAudioTrigger::AddBuildingListeners() {
    building->Selected.Add(this, &BuildingAudioTrigger::Building_SelectHandler);
    building->Move.Add(this, &BuildingAudioTrigger::Building_MoveHandler);
}

void BuildingAudioTrigger::Play(const std::string& name, bool stopOtherSounds) {
    _soundManager()->Play(name, AudioType::mapElements, 0.8f, stopOtherSounds);
}

void BuildingAudioTrigger::Building_MoveHandler() {
    // Move may be raised without a change of place, so the snap sounds only when the position
    // differs from the one at the last call.
    if (std::exchange(lastSnap, building->position()) != building->position())
        Play("snap", false);
}

void BuildingAudioTrigger::Building_SelectHandler(const BuildingEvent::SelectEventArgs& args) {
    // A long press is tested first, so picking up a building does not also play its selection
    // sound.
    if (args.isLong)
        Play("placement");
    else if (args.isSelected && building->state() == BuildingState::underConstruction)
        Play("construction");
    else if (args.isSelected && building->state() == BuildingState::normal)
        Play(building->assetRules().selectSFX);
}

void FactoryAudioTrigger::AddBuildingListeners() {
    // Without this call a factory would lose the sounds of selecting and dragging.
    BuildingAudioTrigger::AddBuildingListeners();
    building.As<Factory2>()->WorkingStateChange.Add(this, &FactoryAudioTrigger::Factory_WorkingStateChange);
}

void FactoryAudioTrigger::Factory_WorkingStateChange(const FactoryEvent::FactoryStateArgs& args) {
    if (args.newState == FactoryProductState::busy)
        Play(building->assetRules().produceSFX);
    else if (args.newState == FactoryProductState::wait)
        Play(building->assetRules().collectSFX);
}

} // namespace marnavo

#pragma once

#include "core/QovrelObject.h"
#include "core/events/BuildingEvent.h"
#include "core/events/FactoryEvent.h"

namespace marnavo {

// The sounds of a building that is tapped, picked up or dragged.
class BuildingAudioTrigger : public QovrelObject {
public:
    Ref<Building> building;

protected:
    void OnCreated() override { AddBuildingListeners(); }
    virtual void AddBuildingListeners();
    static void Play(const std::string& name, bool stopOtherSounds = true);

private:
    void Building_MoveHandler();
    void Building_SelectHandler(const BuildingEvent::SelectEventArgs& args);

    Vec3 lastSnap;
};

// Also those of starting and collecting a product.
class FactoryAudioTrigger : public BuildingAudioTrigger {
protected:
    void AddBuildingListeners() override;

private:
    void Factory_WorkingStateChange(const FactoryEvent::FactoryStateArgs& args);
};

} // namespace marnavo

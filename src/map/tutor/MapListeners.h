#pragma once

#include "core/events/BuildingEvent.h"
#include "core/events/Events.h"
#include "ui/tutor/TrainingFocusListener.h"

namespace marnavo {

// Points at something in the city, and brings it into view.
class WorldTrainingListener : public TrainingFocusListener {
public:
    explicit WorldTrainingListener(Keys keys, ArrowType type = ArrowType::World);

protected:
    void ShowArrow() override;
    void CameraFocus() const;
};

// On the node of a map element, which is used by selecting it. It answers to every step whose key contains one of
// its own, so "point_first_hen" serves "point_first_hen_second" too.
class MapElementTrainingListener : public WorldTrainingListener {
public:
    explicit MapElementTrainingListener(Keys keys = {});

    void ShowArrowIfKeyMatch() override;

protected:
    void OnEnabled() override;
    void OnFocusEventHandler(const TrainingStep& step) override;
    void ShowArrow() override;

private:
    void MapElement_Selected(const BuildingEvent::SelectEventArgs& args);
};

// A building is also used by opening it.
class BuildingTrainingListener : public MapElementTrainingListener {
public:
    using MapElementTrainingListener::MapElementTrainingListener;

protected:
    void OnStart() override;

private:
    void Building_StateChanged(const BuildingEvent::StateArgs& args);
    void TrainingManager_OnOpenBuilding(const std::string& kind);
    void TrainingManager_StepChanged(const Events::TrainingEventArgs& args);
};

// On the balloon of the first order. Its customer calls OnStepFinished when tapped.
class OrderBalloonTrainingListener : public WorldTrainingListener {
public:
    OrderBalloonTrainingListener()
        : WorldTrainingListener({"point_delivery_first", "point_delivery_second"}, ArrowType::Delivery) {}
};

} // namespace marnavo

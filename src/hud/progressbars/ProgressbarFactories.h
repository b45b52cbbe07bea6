#pragma once

#include "core/QovrelObject.h"
#include "core/events/BuildingEvent.h"
#include "core/events/InputEvent.h"

namespace marnavo {

class ElementProgressbar;

// Beside a map element. It shows the fitting bar when the element is selected in the player's own city, and drops it
// when the map is dragged or zoomed.
class ProgressbarFactory : public QovrelObject {
public:
    // In world units.
    float moveThreshold = 0.01f;

protected:
    void OnCreated() override;

    // The element has been selected.
    virtual void ShowProgressbar() = 0;
    virtual void MapDragged() { RemoveProgressbar(); }
    virtual void MapZoomed() { RemoveProgressbar(); }
    virtual void Building_SelectHandler(const BuildingEvent::SelectEventArgs& args);
    void RemoveProgressbar();

    // The one instance of that template, which becomes this factory's bar.
    template <class Bar>
    Bar& Take(const std::string& templateName) {
        return dynamic_cast<Bar&>(TakeBar(templateName));
    }

private:
    ElementProgressbar& TakeBar(const std::string& templateName);
    void InputManager_MoveBegan();
    void InputManager_Moved();
    void InputManager_ZoomBegan(const InputEvent::TouchEventArgs& touch);

    Ref<ElementProgressbar> progressBar;
    // The ground follows the finger, so a drag is measured by the camera and not by the point under the finger.
    Vec3 panAtDragStart;
};

class BuildingProgressbarFactory : public ProgressbarFactory {
protected:
    void ShowProgressbar() override;
    void MapDragged() override;
    void MapZoomed() override;
    Building& building() const;
};

class FactoryProgressbarFactory : public BuildingProgressbarFactory {
protected:
    void Building_SelectHandler(const BuildingEvent::SelectEventArgs& args) override;
    void ShowProgressbar() override;
};

class OrderProgressbarFactory : public ProgressbarFactory {
protected:
    void OnCreated() override;
    void ShowProgressbar() override;
};

} // namespace marnavo

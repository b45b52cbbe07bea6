#pragma once

#include "core/QovrelObject.h"
#include "core/events/BuildingEvent.h"

namespace marnavo {

class CustomSlider;
class Image;
class StateButton;
class Text;

// The parent of the bars, behind the rest of the HUD.
constexpr char progressbarLayerTag[] = "Progressbars";

// A countdown beside an element of the map, with a button that finishes it: one tap when that is free, two when it
// costs gems. Each kind has one instance, which is bound to one element while it is active.
class ElementProgressbar : public QovrelObject {
public:
    Ref<CustomSlider> slider;
    Ref<StateButton> gemButton;
    Ref<Text> gemText;
    Ref<Image> gemImage;
    Ref<Node> freeLabel;
    // From the element to the middle of the bar, as a share of the window's height.
    float yOffset = -0.16f;

    void Hide() { node().SetActive(false); }

protected:
    void OnCreated() override;
    void OnDisabled() override;

    // Lets go of the last element, and appears beside this one until it is deselected.
    void ShowBeside(MapElement& element);
    void ShowCountdown(int elapsed, int total, int price);
    // Arms the button on the first tap of a finish that costs gems; true when the tap is to go through.
    bool Confirm(int price);

    virtual void Finish() = 0;
    // Ends the subscriptions. An override calls this one too.
    virtual void Release();

private:
    void SetPosition(const MapElement& element);
    void SwitchToFree(bool free);
    void Disarm();
    void Element_SelectHandler(const BuildingEvent::SelectEventArgs& args);
    static bool ActivationFreeFinishButtonTest();

    Ref<MapElement> shownFor;
};

} // namespace marnavo

#pragma once

#include "engine/input/Pointer.h"
#include "ui/tooltips/BaseToolTipTrigger.h"

// Each comes set for its usual tooltip, which it shows while the finger stays. Add it beside the renderer.

namespace marnavo {

class SimpleTooltipTrigger : public BaseUIToolTipTrigger {
public:
    std::string messageKey;

    explicit SimpleTooltipTrigger(std::string messageKey);
    void OnPointerDown(const PointerEvent& event) override;
};

// For a cell whose row is a Requirement.
class OrderRequirementTooltipTrigger : public BaseUIToolTipTrigger {
public:
    explicit OrderRequirementTooltipTrigger(std::string tooltip = "ResourceTooltip");
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    virtual void SetData();
    // What the renderer on this node shows.
    Any row() const;
};

class LevelupBuildingItemTooltipTrigger : public OrderRequirementTooltipTrigger {
public:
    LevelupBuildingItemTooltipTrigger() : OrderRequirementTooltipTrigger("BuildingTooltip") {}

private:
    void SetData() override { data = row(); }
};

class LevelupProductItemTooltipTrigger : public OrderRequirementTooltipTrigger {
private:
    void SetData() override { data = row(); }
};

// For a product that can also be dragged: it opens once the finger has rested, and closes when that moves.
class ProductItemTooltipTrigger : public OrderRequirementTooltipTrigger, public DragHandler {
public:
    Seconds holdTime = 0.1s;
    // In pixels.
    float moveThreshold = 5;

    ProductItemTooltipTrigger() : OrderRequirementTooltipTrigger("SingleFactoryResourceTooltip") {}
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { CancelHold(); }
    void OnDragBegan(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void SetData() override { data = row(); }
    void OnFrame() override;
    void CancelHold();

    bool isHolding = false;
    Seconds holdTimer{};
    Vec2 initialPointerPos;
};

// For a seed or a feed, which only tells of itself here while it is locked. Otherwise its draggable does.
class SingleFactoryTooltipTrigger : public BaseUIToolTipTrigger {
public:
    SingleFactoryTooltipTrigger() { toolTipItem = "SingleFactoryResourceTooltip"; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

} // namespace marnavo

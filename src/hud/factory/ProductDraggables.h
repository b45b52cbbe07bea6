#pragma once

#include "core/QovrelObject.h"
#include "core/events/EventEnums.h"
#include "core/events/UniqueEvent.h"
#include "engine/input/Pointer.h"
#include "ui/tooltips/BaseToolTipTrigger.h"

namespace marnavo {

class Factory2;
class Image;
class Product;

// A product's icon that follows the finger. It is active only from Init until the press that picked it up ends, and
// hears that press's moves and release from the row that it came from.
class BaseProductDraggable : public QovrelObject, public PressHandler, public DragHandler {
public:
    // The product is about to be applied to a factory.
    Event<BaseProductDraggable*> Used;
    // The finger was lifted, the player rose a level, or a factory refused.
    UniqueEvent<BaseProductDraggable*> Removed;

    Ref<Image> icon;

    virtual void Init(Factory2& source, std::shared_ptr<Product> dragged);
    void Remove();
    const std::shared_ptr<Product>& draggedProduct() const { return product; }

    void OnPointerDown(const PointerEvent& /*event*/) override {}
    void OnDrag(const PointerEvent& event) override { MovedHandler(event.position); }
    void OnPointerUp(const PointerEvent& event) override;

protected:
    virtual std::string SpriteName() const;
    void Follow(Vec2 point);
    virtual void MovedHandler(Vec2 point) { Follow(point); }
    // The finger was lifted there.
    virtual void EndedHandler(Vec2 /*point*/) { Remove(); }
    // Shows the product's cost sinking into the factory.
    void ReducedAnimation(const Factory2& target) const;

    Ref<Factory2> factory;
    std::shared_ptr<Product> product;
};

// Starts its product when it is let go above the bottom quarter of the screen, where the products lie.
class QueueProductDraggable : public BaseProductDraggable {
private:
    void EndedHandler(Vec2 point) override;
};

// Plants or harvests its own factory, and from then on every one of the same kind and state that it passes over.
class SingleProductDraggable : public BaseProductDraggable {
public:
    void Init(Factory2& source, std::shared_ptr<Product> dragged) override;

private:
    std::string SpriteName() const override;
    void MovedHandler(Vec2 point) override;
    Ref<Factory2> FactoryAt(Vec2 screenPoint) const;
    void PassOver(Factory2& target);
    void Plant(Factory2& target);

    // That of the source when the drag began.
    FactoryProductState workingState{};
    bool startOperation = false;
    std::optional<Vec2> lastPoint;
    std::vector<Ref<Factory2>> usedFactories;
};

// Follows the dragged product until that is lifted toward the city. It hears the drag beside the draggable.
class ProductDraggableTooltipTrigger : public BaseToolTipTrigger, public DragHandler {
public:
    ProductDraggableTooltipTrigger() { toolTipItem = "SingleFactoryResourceTooltip"; }

    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnabled() override;
};

} // namespace marnavo

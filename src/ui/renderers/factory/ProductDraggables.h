#pragma once

#include "core/QovrelObject.h"
#include "core/events/EventEnums.h"
#include "core/events/InputEvent.h"
#include "core/events/UniqueEvent.h"

namespace marnavo {

class Factory2;
class Image;
class Product;

// A product's icon that follows the finger. It is active only from Init until the drag ends.
class BaseProductDraggable : public QovrelObject {
public:
    // The product is about to be applied to a factory.
    Event<BaseProductDraggable*> Used;
    // The finger was lifted, the player rose a level, or a factory refused.
    UniqueEvent<BaseProductDraggable*> Removed;

    Ref<Image> icon;

    virtual void Init(Factory2& source, std::shared_ptr<Product> dragged);
    void Remove();
    const std::shared_ptr<Product>& draggedProduct() const { return product; }

protected:
    using Touch = InputEvent::TouchEventArgs;

    virtual std::string SpriteName() const;
    void Follow(const Touch& touch);
    virtual void InputManager_MovedHandler(const Touch& touch) { Follow(touch); }
    virtual void InputManager_EndedHandler(const Touch& /*touch*/) { Remove(); }
    // Shows the product's cost sinking into the factory.
    void ReducedAnimation(const Factory2& target) const;

    Ref<Factory2> factory;
    std::shared_ptr<Product> product;
};

// Starts its product when it is let go above the bottom quarter of the screen, where the products lie.
class QueueProductDraggable : public BaseProductDraggable {
private:
    void InputManager_EndedHandler(const Touch& touch) override;
};

// Plants or harvests its own factory, and from then on every one of the same kind and state that it passes over.
class SingleProductDraggable : public BaseProductDraggable {
public:
    void Init(Factory2& source, std::shared_ptr<Product> dragged) override;

private:
    std::string SpriteName() const override;
    void InputManager_MovedHandler(const Touch& touch) override;
    Ref<Factory2> FactoryAt(Vec2 screenPoint) const;
    void PassOver(Factory2& target);
    void Plant(Factory2& target);

    // That of the source when the drag began.
    FactoryProductState workingState{};
    bool startOperation = false;
    std::optional<Vec2> lastPoint;
    std::vector<Ref<Factory2>> usedFactories;
};

} // namespace marnavo

#pragma once

#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

class Image;
class Product;
class ScrollView;

// A product that a factory can make. Its row goes `down` when the player picks it up; it is never selected.
class FactoryProductRenderer : public BaseItemRenderer {
public:
    Ref<Image> icon;
    // Shown over a product of a later level.
    Ref<Node> lock;

    void SetData(const Any& data) override;
    void OnPointerClick(const PointerEvent&) override {}

    const std::shared_ptr<Product>& product() const { return shown; }
    // A tool never is.
    bool isLocked() const;

protected:
    // Hands the product to the list's owner, which carries it on with the press.
    void PickUp();

private:
    virtual std::string SpriteName() const = 0;

    std::shared_ptr<Product> shown;
};

// A seed, a feed or a tool, picked up by the press.
class FactoryAvailabledSingleItemRenderer : public FactoryProductRenderer {
public:
    void OnPointerDown(const PointerEvent& event) override;

private:
    std::string SpriteName() const override;
};

// Picked up by an upward drag; a sideways drag scrolls the list.
class FactoryAvailabledQueueItemRenderer : public FactoryProductRenderer, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override {}
    void OnDragBegan(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnded(const PointerEvent& event) override;

private:
    enum class LockState { None, Vertical, Horizontal };

    std::string SpriteName() const override;
    static LockState Classify(Vec2 movement);
    void SetRowState(States state);
    Ref<ScrollView> scroller() const;

    Vec2 startPos;
    LockState locked = LockState::None;
};

} // namespace marnavo

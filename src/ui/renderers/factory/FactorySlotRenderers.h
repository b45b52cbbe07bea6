#pragma once

#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

struct FactorySlot;
class Image;

// A queue or storage slot: a product, nothing, or the offer of one more slot.
class FactorySlotItemRenderer : public BaseItemRenderer {
public:
    Ref<Image> productImage;
    Ref<Image> increaseImage;

    void SetData(const Any& data) override;
    void OnDestroy() override { slot.reset(); }

protected:
    // Only when the slot looks different from the last one.
    virtual void Redraw();

    std::shared_ptr<FactorySlot> slot;
};

// Reports a press or a passing finger on its finished product as the list's custom event, with the screen position.
class FactorySlotStorageItemRenderer : public FactorySlotItemRenderer {
public:
    // The row under the finger, which is not reported again until the finger has left it.
    static int& LAST_COLLECTED_INDEX();

    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override { Report(event.position); }
    void OnPointerExit(const PointerEvent& event) override;

private:
    void Redraw() override;
    void Bounce();
    void StopBouncing();
    void Report(Vec2 position);

    int punchCount = 0;
};

} // namespace marnavo

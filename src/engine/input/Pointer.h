#pragma once

#include "base/Math.h"

namespace marnavo {

// In screen pixels.
struct PointerEvent {
    Vec2 position;
    // Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 wheelNotches;
    bool dragging = false;
};

// A running component that derives from one of these hears of the pointer. Each kind of event goes to the nearest
// node that has such a component, from the graphic under the pointer upward.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    // Wherever the pointer is by then; also when a drag of another node takes it over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    // Pressed and released over the same node.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

// These two go to every such node above the graphic, and only while the pointer is pressed: a release exits.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    // At the press.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    virtual void OnDragBegan(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnded(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace marnavo

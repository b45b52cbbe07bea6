/*
 * Turns each frame's mouse state into calls on the components of interface nodes. Dispatch has one
 * Pointer, shared through ProcessState, find the node under the pointer and send wheel, hover,
 * press, drag or release events to handlers from there upward. The nodes that take a press are
 * chosen when it starts, so later moves go to them wherever the pointer is, unless HandOver gives
 * the drag to another.
 */
#include "engine/input/PointerDispatcher.h"

#include "base/ProcessState.h"
#include "base/Ulvlogger.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/render/Display.h"
#include "engine/widgets/Canvas.h"

namespace marnavo {
namespace {

// Of the window's height.
constexpr float dragThreshold = 0.015f;

// Starts at the node itself and gives null when nothing up to the root listens. A node whose only
// such component is not running is passed over.
template <class Handler>
Node* NearestWith(Node* node) {
    const auto listens = [](const auto& component) {
        return component->running() && dynamic_cast<Handler*>(component.get());
    };
    while (node && std::ranges::none_of(node->components(), listens))
        node = node->parent();
    return node;
}

class Pointer {
public:
    void Follow(const Input& input) {
        // A press starts without a delta, since a finger can land far from where the last one
        // left.
        event.delta = input.mouseWentDown() ? Vec2() : input.mousePosition() - event.position;
        event.position = input.mousePosition();
        event.wheelNotches = input.wheelNotches();

        overInterface.reset();
        // An idle frame casts no ray here; overInterface stays empty and IsOverInterface works it
        // out if asked.
        if (!input.mouseHeld() && !input.mouseWentUp() && event.wheelNotches == Vec2())
            return;
        const Ref<Node> hit = Canvas::Raycast(event.position);
        overInterface = hit != nullptr;

        if (event.wheelNotches != Vec2())
            Send(NearestWith<WheelHandler>(hit), &WheelHandler::OnScroll);
        if (input.mouseWentUp()) {
            // A canceled press skips its last move, and the null node keeps it from being a click;
            // its handlers still hear the release.
            if (!input.mouseCanceled())
                CatchUpDrag();
            Release(input.mouseCanceled() ? nullptr : hit);
        } else if (input.mouseHeld()) {
            Hover(hit);
            if (input.mouseWentDown())
                Press(hit);
            else
                Drag();
        }
    }

    bool IsOverInterface() {
        if (!overInterface)
            overInterface = Canvas::Raycast(event.position) != nullptr;
        return *overInterface;
    }

    // event.dragging is left as it is: in mid-drag the new node goes straight on to OnDrag,
    // without OnDragBegan; otherwise the drag must still pass the threshold. With clicked empty,
    // the release is no click.
    void HandOver(Node& node) {
        if (event.dragging && dragged != &node)
            Send(dragged, &DragHandler::OnDragEnded);
        dragged = carrier = &node;
        clicked = nullptr;
    }

private:
    // By value: a handler may hand the press over, which changes the fields.
    template <class Handler>
    void Send(Ref<Node> node, void (Handler::*method)(const PointerEvent&)) const {
        // The node and the count are checked again at each step, since a handler can change the
        // components during the walk.
        for (std::size_t i = 0; node && i < node->components().size(); ++i) {
            Component& component = *node->components()[i];
            if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.running())
                Guarded([&] { (handler->*method)(event); });
        }
    }

    void Press(Node* hit) {
        event.pressPosition = event.position;
        carrier = nullptr;
        // All three are set before the first call: OnPointerDown may call HandOver, whose choice
        // of dragged would be lost if it were looked up afterwards.
        pressed = NearestWith<PressHandler>(hit);
        clicked = NearestWith<ClickHandler>(hit);
        dragged = NearestWith<DragHandler>(hit);
        Send(pressed, &PressHandler::OnPointerDown);
        Send(dragged, &DragHandler::OnDragPossible);
    }

    bool IsPastDragThreshold() const {
        // Measured from the press, not from the last frame: in a window 1000 pixels high a drag
        // begins 15 pixels away.
        return (event.position - event.pressPosition).length() >= dragThreshold * Display::size().y;
    }

    void Drag() {
        if (!dragged || event.delta == Vec2())
            return;
        if (!event.dragging) {
            if (!IsPastDragThreshold())
                return;
            BeginDrag();
        }
        Send(dragged, &DragHandler::OnDrag);
    }

    void BeginDrag() {
        event.dragging = true;
        clicked = nullptr;
        Send(dragged, &DragHandler::OnDragBegan);
        // The press of another node ends here, and emptying pressed keeps Release from sending it
        // a second OnPointerUp.
        if (pressed != dragged)
            Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp);
    }

    // A quick drag, or a slow frame, can bring the moves of a press and its release into one frame. They drag before
    // the release, as over more frames, and one that had not begun begins where the press was, so what is dragged
    // follows the whole way; the release is then no click on what was pressed.
    void CatchUpDrag() {
        if (dragged && !event.dragging && event.delta != Vec2() && IsPastDragThreshold()) {
            const Vec2 position = std::exchange(event.position, event.pressPosition);
            const Vec2 delta = std::exchange(event.delta, Vec2());
            BeginDrag();
            event.position = position;
            event.delta = delta;
        }
        Drag();
    }

    void Release(Node* hit) {
        const Ref<Node> target = clicked == NearestWith<ClickHandler>(hit) ? clicked : nullptr;
        Send(pressed, &PressHandler::OnPointerUp);
        // One node can be both, and must hear the release once.
        if (carrier != pressed)
            Send(carrier, &PressHandler::OnPointerUp);
        Send(target, &ClickHandler::OnPointerClick);
        if (event.dragging)
            Send(dragged, &DragHandler::OnDragEnded);
        Hover(nullptr);
        pressed = clicked = dragged = carrier = nullptr;
        event.dragging = false;
    }

    void Hover(Node* hit) {
        std::vector<Ref<Node>> now;
        for (Node* node = NearestWith<HoverHandler>(hit); node; node = NearestWith<HoverHandler>(node->parent()))
            now.emplace_back(node);
        // Only the difference is told: going from a button to the panel around it, the button
        // exits and the panel, being in both lists, hears nothing.
        const std::vector<Ref<Node>> before = std::exchange(hovered, now);
        for (const Ref<Node>& node : before) {
            if (std::ranges::count(now, node) == 0)
                Send(node, &HoverHandler::OnPointerExit);
        }
        for (const Ref<Node>& node : now) {
            if (std::ranges::count(before, node) == 0)
                Send(node, &HoverHandler::OnPointerEnter);
        }
    }

    PointerEvent event;
    std::optional<bool> overInterface;
    Ref<Node> pressed;
    Ref<Node> clicked;
    Ref<Node> dragged;
    // What the press was handed over to.
    Ref<Node> carrier;
    std::vector<Ref<Node>> hovered;
};

} // namespace

void PointerDispatcher::Dispatch() {
    ProcessState<Pointer>().Follow(Input::instance());
}

bool PointerDispatcher::IsPointerOverInterface() {
    return ProcessState<Pointer>().IsOverInterface();
}

void PointerDispatcher::HandOver(Node& node) {
    ProcessState<Pointer>().HandOver(node);
}

} // namespace marnavo

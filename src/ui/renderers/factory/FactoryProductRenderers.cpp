/*
 * Shows a factory's products and turns touches into picking one up. The single cell picks up on
 * the press, while the queue cell waits until a drag shows its direction: upward picks up,
 * sideways goes to the list's scroll view. Both end in PickUp, which hands the row to the list's
 * owner.
 */
#include "ui/renderers/factory/FactoryProductRenderers.h"

#include "base/Strings.h"
#include "core/resources/ResourceManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "model/Product.h"
#include "ui/lists/ListUI.h"

#include <numbers>

namespace marnavo {
namespace {

// Pixels before a drag has a direction, and the degrees from the horizontal within which that is sideways.
constexpr float touchSlop = 20;
constexpr float horizontalAngleDragThreshold = 20;

} // namespace

void FactoryProductRenderer::SetData(const Any& data) {
    shown = data.As<std::shared_ptr<Product>>();
    node().name = shown->name;

    icon->SetEnabled(true);
    icon->SetSprite(ResourceManager::GetSprite(SpriteName()));
    icon->grey = isLocked();
    lock->SetActive(isLocked());
}

bool FactoryProductRenderer::isLocked() const {
    return !shown->isTool() && shown->locked();
}

// The down state does not block this, because OnDrag sets it just before calling.
void FactoryProductRenderer::PickUp() {
    if (owner && intractable() && currentState() != States::selected && currentState() != States::disabled)
        owner->PickRow(*this);
}

void FactoryAvailabledSingleItemRenderer::OnPointerDown(const PointerEvent& event) {
    FactoryProductRenderer::OnPointerDown(event);
    PickUp();
}

std::string FactoryAvailabledSingleItemRenderer::SpriteName() const {
    return product()->name + "Req";
}

// The type's name without its underscores: A_B gives the sprite AB.
std::string FactoryAvailabledQueueItemRenderer::SpriteName() const {
    return Replace(EnumName(product()->type), "_", "");
}

// The base handler is not called, so the press alone does not put the row down; OnDrag does that
// once the drag is vertical.
void FactoryAvailabledQueueItemRenderer::OnPointerDown(const PointerEvent& event) {
    locked = LockState::None;
    startPos = event.position;
}

void FactoryAvailabledQueueItemRenderer::OnPointerUp(const PointerEvent&) {
    SetRowState(States::normal);
}

// The direction is still unknown here, so the scroll view gets the beginning in case the drag
// turns out sideways.
void FactoryAvailabledQueueItemRenderer::OnDragBegan(const PointerEvent& event) {
    if (intractable() && scroller())
        scroller()->OnDragBegan(event);
}

void FactoryAvailabledQueueItemRenderer::OnDrag(const PointerEvent& event) {
    if (!intractable())
        return;
    // Once found, the direction holds until the drag ends, so a finger that later turns sideways
    // does not start to scroll. While it is None, the next movement is measured again, still from
    // the press.
    if (locked == LockState::None)
        locked = Classify(event.position - startPos);

    if (locked == LockState::Vertical) {
        SetRowState(States::down);
        PickUp();
    } else if (locked == LockState::Horizontal && scroller()) {
        // Neither leftover momentum nor a running tween of the list may pull against the finger.
        scroller()->StopMovement();
        Tween::Stop(owner->node());
        scroller()->OnDrag(event);
    }
}

// The scroll view heard every drag begin, and would not spring back before it hears the end.
void FactoryAvailabledQueueItemRenderer::OnDragEnded(const PointerEvent& event) {
    if (scroller())
        scroller()->OnDragEnded(event);
    locked = LockState::None;
}

// A short or downward drag is none yet.
auto FactoryAvailabledQueueItemRenderer::Classify(Vec2 movement) -> LockState {
    // A movement of (30, 8) is 31 long at about 15 degrees, so Horizontal. (10, 30) is about 72
    // degrees and upward, so Vertical, while (10, -30) stays None.
    if (movement.length() < touchSlop)
        return LockState::None;
    const float slope = std::atan2(std::abs(movement.y), std::abs(movement.x)) * 180 / std::numbers::pi_v<float>;
    if (slope <= horizontalAngleDragThreshold)
        return LockState::Horizontal;
    return movement.y > 0 ? LockState::Vertical : LockState::None;
}

void FactoryAvailabledQueueItemRenderer::SetRowState(States state) {
    // Selected and disabled rows keep their state, whatever the finger does.
    if (placeHolder() && currentState() != States::selected && currentState() != States::disabled)
        placeHolder()->SetCurrentState(state);
}

Ref<ScrollView> FactoryAvailabledQueueItemRenderer::scroller() const {
    return owner ? owner->scroller() : nullptr;
}

} // namespace marnavo

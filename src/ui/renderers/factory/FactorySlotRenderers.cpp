/*
 * Draws a factory's slots and reports finished products that the finger touches. SetData redraws a
 * cell only when its look changes, and a storage cell then restarts its bouncing. Presses and
 * entering fingers both go through Report, which uses one index shared by the storage cells to
 * avoid repeating itself.
 */
#include "ui/renderers/factory/FactorySlotRenderers.h"

#include "base/ProcessState.h"
#include "base/Random.h"
#include "core/resources/ResourceManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "model/Producer.h"
#include "ui/lists/ListUI.h"

namespace marnavo {
namespace {

constexpr int bounces = 3;

// The product counts only in full slots; two free ones are alike by their state.
bool LookAlike(const FactorySlot& a, const FactorySlot& b) {
    return a.state == b.state && (a.state != FactorySlot::State::full || a.product->type == b.product->type);
}

// -1 means that no row is held back.
struct Collecting {
    int LAST_COLLECTED_INDEX = -1;
};

} // namespace

void FactorySlotItemRenderer::SetData(const Any& data) {
    // The new slot is kept even without a redraw, because Report passes it on. After OnDestroy
    // there is no former slot, so the next row is drawn in any case.
    const auto before = std::exchange(slot, data.As<std::shared_ptr<FactorySlot>>());
    if (!before || !LookAlike(*before, *slot))
        Redraw();
}

void FactorySlotItemRenderer::Redraw() {
    const bool isFull = slot->state == FactorySlot::State::full;
    node().name = isFull ? slot->product->name : slot->state == FactorySlot::State::locked ? "locked" : "free";
    productImage->node().SetActive(isFull);
    increaseImage->node().SetActive(slot->state == FactorySlot::State::locked);
    if (isFull)
        productImage->SetSprite(ResourceManager::GetSprite(slot->product->name));
}

int& FactorySlotStorageItemRenderer::LAST_COLLECTED_INDEX() {
    return ProcessState<Collecting>().LAST_COLLECTED_INDEX;
}

void FactorySlotStorageItemRenderer::Redraw() {
    FactorySlotItemRenderer::Redraw();
    // The old bounce must end before the count starts anew, or its completion would call Bounce as
    // well.
    StopBouncing();
    punchCount = 0;
    if (slot->state == FactorySlot::State::full)
        Bounce();
}

void FactorySlotStorageItemRenderer::OnDestroy() {
    FactorySlotItemRenderer::OnDestroy();
    StopBouncing();
}

// Each finished punch calls this again. Calls 1 to 3 punch, and the fourth ends the chain. The
// random delay keeps neighbouring slots out of step.
void FactorySlotStorageItemRenderer::Bounce() {
    if (++punchCount > bounces)
        return;
    Tween::PunchPosition(productImage->node(), {.y = 10}, 2s)
        .Delay(Seconds(Random::Range(1.0f, 3.0f)))
        .OnComplete(this, &FactorySlotStorageItemRenderer::Bounce);
}

// The picture rests in the middle of its cell.
void FactorySlotStorageItemRenderer::StopBouncing() {
    Tween::Stop(productImage->node());
    RectOf(productImage->node()).SetAnchorOffset({});
}

void FactorySlotStorageItemRenderer::OnPointerDown(const PointerEvent& event) {
    FactorySlotItemRenderer::OnPointerDown(event);
    Report(event.position);
}

void FactorySlotStorageItemRenderer::OnPointerExit(const PointerEvent& event) {
    FactorySlotItemRenderer::OnPointerExit(event);
    // Only the row that holds the index clears it. If the finger has already entered another row,
    // that row's index stays.
    if (placeHolder() && LAST_COLLECTED_INDEX() == index())
        LAST_COLLECTED_INDEX() = -1;
}

void FactorySlotStorageItemRenderer::Report(Vec2 position) {
    if (!slot || slot->state != FactorySlot::State::full || LAST_COLLECTED_INDEX() == index())
        return;
    // Set before the event goes out, so that a handler that leads back here does not report the
    // row twice.
    LAST_COLLECTED_INDEX() = index();
    owner->DispatchCustomEvent(index(), slot, Any::Box(Vec3{position.x, position.y, 0}));
}

} // namespace marnavo

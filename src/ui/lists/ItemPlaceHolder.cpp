/*
 * Manages list cells that outlive their renderers. A cell comes from a shared pool, compares its
 * rectangle with the scroll viewport in UpdateVisiblity, and asks its owner for a renderer when it
 * comes into view and gives it back when it leaves. `owner` must therefore be set before
 * visibility is updated.
 */
#include "ui/lists/ItemPlaceHolder.h"

#include "engine/widgets/ScrollView.h"
#include "ui/PoolContainer.h"
#include "ui/lists/ListUI.h"
#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {
namespace {

Node& IdlePlaceHolders() {
    return PoolContainer("_placeholders_pool_container");
}

} // namespace

ItemPlaceHolder& ItemPlaceHolder::Instantiate(std::string name, Node& parent) {
    Node& pool = IdlePlaceHolders();
    Node& cell = pool.childCount() > 0 ? pool.child(pool.childCount() - 1) : pool.AddChild({});
    cell.name = std::move(name);
    RectOf(cell);
    cell.SetParent(parent);
    // A new cell gets its component here; a pooled one brings its own.
    return cell.GetOrAdd<ItemPlaceHolder>();
}

void ItemPlaceHolder::Destroy(ItemPlaceHolder& placeHolder) {
    // Listeners still attached hear of this reset if the state was another one.
    placeHolder.SetCurrentState(ItemStates::normal);
    placeHolder.node().SetParent(IdlePlaceHolders());
}

void ItemPlaceHolder::SetCurrentState(ItemStates value) {
    // The new state is stored before the event, so listeners that ask for it already see it.
    if (const ItemStates oldState = std::exchange(state, value); oldState != value)
        OnStateChanged.Raise(this, {oldState, value});
}

void ItemPlaceHolder::SetVisible(bool value) {
    // The flag changes before the owner is called, so a repeated call from there returns at once.
    if (std::exchange(isVisible, value) == value)
        return;
    if (value)
        owner->InstantiateItem(*this);
    else if (const Ref<BaseItemRenderer> renderer = std::exchange(itemRenderer, nullptr))
        owner->DestroyItem(*renderer);
}

// A row that a scroll has brought partly into view is drawn, or the list would show a gap at its edge.
void ItemPlaceHolder::UpdateVisiblity() {
    // The order matters: IsInView reads the scroller, so a list without one must be decided first,
    // and shows all its rows.
    SetVisible(!owner->scroller() || IsInView());
}

Rect ItemPlaceHolder::RectInViewport() const {
    return RectOf(node()).RectIn(owner->scroller()->viewport->node());
}

bool ItemPlaceHolder::IsFullyVisible() const {
    if (!owner->scroller())
        return isVisible;
    const Rect cell = RectInViewport();
    const Rect view = owner->scroller()->viewport->rect();
    // Each edge may stick out by about this much: with the view starting at 0, a cell at -8 still
    // passes and one at -12 does not.
    constexpr Vec2 overhang{10, 10};
    return cell.x + overhang.x >= view.x && cell.max().x - overhang.x < view.max().x && cell.y + overhang.y >= view.y &&
           cell.max().y - overhang.y < view.max().y;
}

bool ItemPlaceHolder::IsInView() const {
    const Rect cell = RectInViewport();
    const Rect view = owner->scroller()->viewport->rect();
    // Strict comparisons: a cell that merely touches the edge of the view is outside it and needs
    // no renderer.
    return cell.x < view.max().x && cell.max().x > view.x && cell.y < view.max().y && cell.max().y > view.y;
}

} // namespace marnavo

/*
 * Fills the product list from the factory's state and turns a picked row into a drag. The picked
 * cell's icon is hidden while the draggable is out and comes back when the draggable reports its
 * removal. Derived screens supply the draggable and hook into the start and end of the drag; the
 * single screen uses this to close itself at the first use.
 */
#include "hud/factory/BaseFactoryScreen.h"

#include "engine/widgets/Image.h"
#include "hud/UIController.h"
#include "hud/factory/ProductDraggables.h"
#include "map/buildings/Factory2.h"
#include "model/Producer.h"
#include "rules/ScriptEngine.h"
#include "ui/GUIUtils.h"
#include "ui/lists/ListUI.h"
#include "ui/renderers/factory/FactoryProductRenderers.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

Ref<Factory2> BaseFactoryScreen::factory() const {
    return owner.As<Factory2>();
}

void BaseFactoryScreen::OnCreated() {
    LinkedMapElementScreen::OnCreated();
    productListUI->RowPicked.Add(this, &BaseFactoryScreen::ProductListUI_RowPickedHandler);
}

void BaseFactoryScreen::Set(const ScreenArgs* args) {
    // Comes first because factory() reads the owner that this call binds.
    LinkedMapElementScreen::Set(args);
    if (factory())
        factory()->WorkingStateChange.Add(this, &BaseFactoryScreen::Factory_WorkingStateChangeHandler);
}

void BaseFactoryScreen::RemoveListeners() {
    LinkedMapElementScreen::RemoveListeners();
    if (factory())
        factory()->WorkingStateChange.RemoveAll(this);
}

void BaseFactoryScreen::Factory_WorkingStateChangeHandler(const FactoryEvent::FactoryStateArgs& args) {
    if (args.oldState == FactoryProductState::busy && args.newState == FactoryProductState::ready)
        RefershElements();
}

void BaseFactoryScreen::CreateAvailabledPoductsList() {
    Factory2::Products products;
    if (const Ref<Factory2> shown = factory()) {
        // With one queue, a waiting factory lists its products, a ready one lists just its tool,
        // and a busy one lists nothing. With more than one queue the products are listed in every
        // state.
        if (shown->workingState() == FactoryProductState::wait || shown->maxQueues() > 1)
            products = shown->availableProducts();
        else if (shown->workingState() == FactoryProductState::ready)
            products = {Product::GetTool(shown->type)};
    }
    ShowRows(*productListUI, {products.begin(), products.end()});
}

void BaseFactoryScreen::ShowRows(ListUI& list, AnyList rows) {
    // Five rows replaced by five others keep their cells; a sixth row, or a list without data yet,
    // takes the full SetData.
    if (!list.data() || list.count() != CountOf(rows))
        return list.SetData(std::move(rows));

    *list.data() = std::move(rows);
    // A row may have no cell at the moment. Its data is already replaced, so it is skipped here.
    for (int index = 0; index < list.count(); ++index)
        if (const auto cell = list.GetRenderer(index))
            cell->SetData(list.data()->at(index));
}

void BaseFactoryScreen::ProductListUI_RowPickedHandler(const ListEvent::ListRowPickedArgs& args) {
    auto* const cell = dynamic_cast<FactoryProductRenderer*>(args.cell);
    // A locked product cannot be picked up, and a cell of another kind fails the cast.
    if (!opened || !factory() || !cell || cell->isLocked())
        return;
    selectedProductItem = cell;
    cell->icon->SetEnabled(false);
    draggable().Init(*factory(), cell->product());
    draggable().Removed.Add(this, &BaseFactoryScreen::Draggable_RemovedHandler);
    DragStarted();
}

void BaseFactoryScreen::Draggable_RemovedHandler() {
    // The draggable is shared and each pick adds this listener again, so one left behind would run
    // the handler twice after the next drag.
    draggable().Removed.RemoveAll(this);
    if (selectedProductItem)
        selectedProductItem->icon->SetEnabled(true);
    DragEnded();
}

// A seed or a sickle is swept across a row of fields; feed goes to one pen or pit.
void FactorySingleScreen::Set(const ScreenArgs* args) {
    BaseFactoryScreen::Set(args);
    const Ref<Factory2> shown = factory();
    const auto fields = ScriptEngine::instance()->GetAllInstancesOfModel("field");
    // The factory's type name is looked up among the instances of the "field" model. Without a
    // factory the general hint is used.
    const bool field = shown && std::ranges::find(fields, EnumName(shown->type)) != fields.end();
    hintText->SetText(true, field ? "factory_sweep_field_hint" : "factory_sweep_hint");
}

BaseProductDraggable& FactorySingleScreen::draggable() const {
    return *GUIUtils::_singleDraggable()->Get<BaseProductDraggable>();
}

void FactorySingleScreen::DragStarted() {
    draggable().Used.AddIfAbsent(this, &FactorySingleScreen::Draggable_UsedHandler);
}

void FactorySingleScreen::Draggable_UsedHandler() {
    // Removed before the screen closes, so that later uses in the same drag do not click away
    // whatever is open by then.
    draggable().Used.RemoveAll(this);
    _navigator()->OverlayClicked();
}

void FactorySingleScreen::DragEnded() {
    // A drag may end without any use, which leaves the listener in place until here.
    draggable().Used.RemoveAll(this);
    // The end of a drag raises no event of the navigator or the popup manager, so waiting requests
    // have to be woken by hand.
    UIController::instance()->SomethingHasJustBeenClosed();
}

} // namespace marnavo

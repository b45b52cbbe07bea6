#pragma once

#include "core/events/FactoryEvent.h"
#include "hud/LinkedMapElementScreen.h"
#include "ui/lists/ListEvent.h"

namespace marnavo {

class BaseProductDraggable;
class FactoryProductRenderer;
class TextLocalization;

// Shows what a factory can make. Production starts by dragging a product out of the list.
class BaseFactoryScreen : public LinkedMapElementScreen {
public:
    Ref<ListUI> productListUI;

    void Set(const ScreenArgs* args) override;
    void RemoveListeners() override;

    Ref<Factory2> factory() const;

protected:
    void OnCreated() override;
    void CreateAvailabledPoductsList();
    // Keeps the cells, and with them the scroll position and any press, when the number of rows stays.
    static void ShowRows(ListUI& list, AnyList rows);

    virtual BaseProductDraggable& draggable() const = 0;
    virtual void DragStarted() {}
    virtual void DragEnded() {}

private:
    void Factory_WorkingStateChangeHandler(const FactoryEvent::FactoryStateArgs& args);
    void ProductListUI_RowPickedHandler(const ListEvent::ListRowPickedArgs& args);
    void Draggable_RemovedHandler();

    Ref<FactoryProductRenderer> selectedProductItem;
};

// For a field, a pen or a pit. It closes once the drag reaches its factory, and the drag goes on over the map.
class FactorySingleScreen : public BaseFactoryScreen {
public:
    // Says where to drag: over the fields, or over the building.
    Ref<TextLocalization> hintText;

    void Set(const ScreenArgs* args) override;
    void RefershElements() override { CreateAvailabledPoductsList(); }

private:
    BaseProductDraggable& draggable() const override;
    void DragStarted() override;
    void DragEnded() override;
    void Draggable_UsedHandler();
};

} // namespace marnavo

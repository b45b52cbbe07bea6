#pragma once

#include "hud/factory/BaseFactoryScreen.h"

namespace marnavo {

class ProducerProgressbar;

// A factory with several queues: its products, what it is making, what waits, and what can be collected.
class FactoryQueuedScreen : public BaseFactoryScreen {
public:
    // The panels that pop open.
    Ref<Node> container;
    Ref<ListUI> storageListUI;
    Ref<ListUI> productlineListUI;
    Ref<ProducerProgressbar> producerUI;

    void Open(const ScreenArgs* args) override;
    void Set(const ScreenArgs* args) override;
    void Closed() override;
    void RemoveListeners() override;
    void RefershUI();

private:
    void OnCreated() override;
    BaseProductDraggable& draggable() const override;
    void SlotList_ChangeHandler(ListUI* list, const ListEvent::ListChangeEventArgs& args);
    void StorageListUI_CustomEventHandler(const ListEvent::ListCustomEventArgs& args);
    void Factory_StorageIsFullHandler();
};

} // namespace marnavo

/*
 * Keeps the product list, the queue, the storage and the producer panel in step with one factory.
 * Set fills them once and then refills all of them whenever the factory raises DataUpdate. Taps
 * and collecting change no list directly; they only call the factory.
 */
#include "hud/factory/FactoryQueuedScreen.h"

#include "engine/tween/Tween.h"
#include "hud/factory/ProducerProgressbar.h"
#include "hud/factory/ProductDraggables.h"
#include "map/buildings/Factory2.h"
#include "model/Producer.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/lists/ListUI.h"
#include "ui/renderers/factory/FactorySlotRenderers.h"

namespace marnavo {

void FactoryQueuedScreen::OnCreated() {
    BaseFactoryScreen::OnCreated();
    ownerPosOffset = {-100, 0};
    productlineListUI->Change.Add(this, &FactoryQueuedScreen::SlotList_ChangeHandler);
    storageListUI->Change.Add(this, &FactoryQueuedScreen::SlotList_ChangeHandler);
    storageListUI->CustomEvent.Add(this, &FactoryQueuedScreen::StorageListUI_CustomEventHandler);
}

BaseProductDraggable& FactoryQueuedScreen::draggable() const {
    return *GUIUtils::_queueDraggable()->Get<BaseProductDraggable>();
}

void FactoryQueuedScreen::Open(const ScreenArgs* args) {
    BaseFactoryScreen::Open(args);
    // The panels stay at half size for 0.3 seconds, then grow for another 0.3, and the easing
    // carries them slightly past full size before they settle.
    container->SetLocalScale({0.5f, 0.5f, 1});
    Tween::ScaleTo(*container, {.x = 1, .y = 1}, 0.3s).Delay(0.3s).Easing(Ease::outBack);
}

void FactoryQueuedScreen::Set(const ScreenArgs* args) {
    BaseFactoryScreen::Set(args);
    // RefershUI uses the factory without a test, so neither the call nor the listener may be
    // reached without one.
    if (!factory())
        return;
    RefershUI();
    factory()->DataUpdate.Add(this, &FactoryQueuedScreen::RefershUI);
    factory()->StorageIsFull.Add(this, &FactoryQueuedScreen::Factory_StorageIsFullHandler);
    // The index is shared by all storage cells. Resetting it keeps a slot collected at one factory
    // from counting at the next.
    FactorySlotStorageItemRenderer::LAST_COLLECTED_INDEX() = -1;
}

void FactoryQueuedScreen::Closed() {
    // The panel listens to the producer, not to the factory, so RemoveListeners does not reach it.
    // It would go on following the time while closed.
    producerUI->Close();
    BaseFactoryScreen::Closed();
}

void FactoryQueuedScreen::RemoveListeners() {
    if (factory()) {
        factory()->StorageIsFull.RemoveAll(this);
        factory()->DataUpdate.RemoveAll(this);
    }
    BaseFactoryScreen::RemoveListeners();
}

void FactoryQueuedScreen::RefershUI() {
    Factory2& shown = *factory();
    CreateAvailabledPoductsList();
    // When the number of slots is unchanged the cells survive, so an update during a press does
    // not break it off.
    ShowRows(*productlineListUI, {shown.productLine().begin(), shown.productLine().end()});
    ShowRows(*storageListUI, {shown.storage().begin(), shown.storage().end()});
    producerUI->Init(shown);
}

// No slot stays selected, or a second tap on it would not be a change.
void FactoryQueuedScreen::SlotList_ChangeHandler(ListUI* list, const ListEvent::ListChangeEventArgs& args) {
    const auto slot = args.selectedItem.Shared<FactorySlot>();
    // The slot is read before this reset. Should the reset raise Change again, that call finds no
    // slot and returns below.
    list->SetSelectedIndex(-1);
    if (!opened || !slot || slot->state != FactorySlot::State::locked)
        return;
    // Both lists share this handler, and the sender tells which of the two grows.
    if (list == productlineListUI)
        factory()->IncreaseQueue();
    else
        factory()->IncreaseStorage();
}

void FactoryQueuedScreen::StorageListUI_CustomEventHandler(const ListEvent::ListCustomEventArgs& args) {
    // The cell sends a position along with its index, and both go to the factory.
    if (opened)
        factory()->CollectFrom(args.selectedIndex, args.data.As<Vec3>());
}

void FactoryQueuedScreen::Factory_StorageIsFullHandler() {
    LogManager::instance()->Alert("factory_free_storage_not_found", LogManager::Type::info, {},
                                  LogManager::AlertPosition::top);
}

} // namespace marnavo

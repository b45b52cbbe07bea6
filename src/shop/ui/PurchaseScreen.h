#pragma once

#include "core/events/Events.h"
#include "ui/lists/RecyclerEventHandler.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/screens/BaseScreen.h"

namespace marnavo {

class GridLayout;
class RecyclerVerticalScroll;
class TextLocalization;

// The older shop: one grid of every pack under a sale banner. Where the new shop is enabled it hands over to it at
// once, and still opens as itself underneath.
class PurchaseScreen : public BaseScreen, public IRecyclerAware {
public:
    static constexpr int gridCellNormalHeight = 580;
    static constexpr int gridCellSaleHeight = 640;

    Ref<Node> offerObject;
    Ref<TextLocalization> messageText;
    Ref<RecyclerVerticalScroll> recyclerVerticalScroll;
    Ref<GridLayout> itemsGrid;

    void Open(const ScreenArgs* args) override;
    void StartClosing() override {}
    void Closed() override;
    void OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) override;

private:
    void PurchaseManager_SpecialTimeChange(const Events::TimeChangeEventArgs& args);
    void Exchange_Accepted(const BaseConfirmPopup::BasePopupArgs& args);
};

} // namespace marnavo

#include "shop/ui/PackPurchasePopup.h"

#include "engine/widgets/Button.h"
#include "shop/PurchaseManager.h"

namespace marnavo {

// The button stays off until the next opening, so that a second press buys nothing.
void PackPurchasePopup::StartPurchase() {
    purchaseButton->SetInteractable(false);
    ClosePanel();
    if (pack)
        _purchaseManager()->Purchase(pack);
}

void PackPurchasePopup::ClosePanel() {
    Close();
}

void PackPurchasePopup::ArmPurchaseButton() {
    purchaseButton->Clicked.Clear();
    purchaseButton->SetInteractable(true);
    purchaseButton->Clicked.Add(this, &PackPurchasePopup::StartPurchase);
}

} // namespace marnavo

#pragma once

#include "ui/popups/BasePopup.h"

#include <memory>

namespace marnavo {

class StorePack;

// A popup that sells one pack. Its purchase button hands the pack to the store once and closes the popup; each
// opening that has a pack to sell arms the button again.
class PackPurchasePopup : public BasePopup {
public:
    Ref<Button> purchaseButton;
    std::shared_ptr<StorePack> pack;

    virtual void StartPurchase();
    void ClosePanel();

protected:
    void ArmPurchaseButton();
};

} // namespace marnavo

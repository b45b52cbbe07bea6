#pragma once

#include "ui/popups/BasePopup.h"

namespace marnavo {

class Image;
class TextLocalization;

// The desktop store's sheet of one order: the pack and its price, to be bought, cancelled or failed on purpose.
// Closed without an answer, the order is cancelled.
class StoreSheetPopup : public BasePopup {
public:
    Ref<Image> icon;
    Ref<TextLocalization> titleText;
    Ref<TextLocalization> priceText;
    Ref<Button> buyButton;
    Ref<Button> cancelButton;
    Ref<Button> failButton;

    void Open(const Any& data) override;
    void Closed() override;

private:
    void OnCreated() override;
    void Answer(int choice);

    std::string orderId;
};

} // namespace marnavo

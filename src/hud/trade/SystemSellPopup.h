#pragma once

#include "ui/popups/BaseConfirmPopup.h"

namespace marnavo {

class Image;
class Product;
class Storage;
class Text;
class TextLocalization;

// Sells part of a stock for coins. The bundle holds "storage", the warehouse, and "requirment", the stock.
class SystemSellPopup : public BaseConfirmPopup {
public:
    Ref<Image> productImage;
    Ref<TextLocalization> messageText;
    Ref<Text> priceText;
    Ref<Text> countText;

    void Open(const Any& data) override;
    void AcceptButton_clicked() override;

    void Increase() { SetCount(count + 1); }
    void Decrease() { SetCount(count - 1); }
    int GetSellPrice() const;

private:
    void SetCount(int wanted);
    void UpdateRequirment() const;
    bool Sell() const;

    Ref<Storage> storage;
    std::shared_ptr<Product> product;
    int count = 0;
};

} // namespace marnavo

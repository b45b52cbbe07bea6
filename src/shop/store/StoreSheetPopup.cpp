/*
 * Shows one order and passes one answer for it to StoreCounter. The buttons answer through Answer,
 * and any other way of closing ends in Closed, which cancels. Both take orderId and leave it
 * empty, so whichever comes first is the one that counts.
 */
#include "shop/store/StoreSheetPopup.h"

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shop/store/StoreCounter.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

using Choice = StandInStore::Choice;

void StoreSheetPopup::OnCreated() {
    BasePopup::OnCreated();
    buyButton->Clicked.Add(this, [this] { Answer(static_cast<int>(Choice::buy)); });
    cancelButton->Clicked.Add(this, [this] { Answer(static_cast<int>(Choice::cancel)); });
    failButton->Clicked.Add(this, [this] { Answer(static_cast<int>(Choice::fail)); });
}

void StoreSheetPopup::Open(const Any& data) {
    BasePopup::Open(data);
    orderId = bundle["orderId"].GetOr<std::string>();
    titleText->SetText(true, bundle["title"].GetOr<std::string>());
    // In the store's own words, which are not shaped.
    priceText->text().SetText(bundle["price"].GetOr<std::string>());
    const std::string picture = bundle["icon"].GetOr<std::string>();
    icon->node().SetActive(!picture.empty());
    if (!picture.empty())
        icon->SetSprite(ResourceManager::GetSprite(picture));
}

void StoreSheetPopup::Answer(int choice) {
    // A tap on a sheet that is no longer open is dropped.
    if (!isOpen())
        return;
    // Emptied before Close, so that Closed finds no order and does not cancel one that was just
    // bought.
    const std::string answered = std::exchange(orderId, "");
    if (const auto counter = StoreCounter::instance())
        counter->Answer(answered, static_cast<Choice>(choice));
    Close();
}

void StoreSheetPopup::Closed() {
    BasePopup::Closed();
    // Still filled when no button was used.
    if (const std::string unanswered = std::exchange(orderId, ""); !unanswered.empty())
        if (const auto counter = StoreCounter::instance())
            counter->Answer(unanswered, Choice::cancel);
}

} // namespace marnavo

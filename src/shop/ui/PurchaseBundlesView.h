#pragma once

#include "shop/ui/ShopTabView.h"
#include "ui/lists/ListEvent.h"
#include "ui/popups/BaseConfirmPopup.h"

namespace marnavo {

class Image;
class Outcomes;
class StorePack;
class TextLocalization;

// The bundles that money buys, and after them the exchange packs that gems buy. Below level 5 it says that they
// come later.
class PurchaseBundlesView : public ShopTabView {
public:
    static constexpr int unlockLevel = 5;

    Ref<ListUI> bundlesItemsList;
    Ref<TextLocalization> bundlesNotAvailable;

    void Open() override;
    void ScreenPushTransitionCompleted() override;
    void StartClosing() override;
    void Closed() override;

    static bool PackContainsMoney(const StorePack& pack);
    // What the player is told when an exchange may not happen: too few gems, or else a full warehouse.
    static void ExplainRefusedExchange(const StorePack& pack);

private:
    Task<> Fill();
    void BundlesItemsList_InitializeCompeleted();
    void BundlesItemsList_Change(const ListEvent::ListChangeEventArgs& args);
    Task<> Press(std::shared_ptr<StorePack> pack);
    void Exchange_Accepted(const BaseConfirmPopup::BasePopupArgs& args);
};

// Asks before an exchange, showing what it gives and what it costs.
class ExchangePopup : public BaseConfirmPopup {
public:
    Ref<TextLocalization> titleText;
    Ref<TextLocalization> acceptButtonText;
    Ref<ListUI> list;
    Ref<Image> acceptButtonImage;
    std::shared_ptr<Outcomes> outcomes;

    void Open(const Any& data) override;
    void AcceptButton_clicked() override;
};

// The names of a JSON array of texts, such as the bundle's disabled packs.
std::vector<std::string> ReadKeyList(std::string_view json);

} // namespace marnavo

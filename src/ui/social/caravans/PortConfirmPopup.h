#pragma once

#include "ui/popups/payment/RequirementsPopups.h"

namespace marnavo {

class PortOrder;
class Text;

// Confirms the loading of a wagon, and first sells the part of its load that the player lacks. Accepts with the gems
// spent as its data; after a purchase its payload holds "videoGemsGained".
class PortConfirmPopup : public ConfirmRequirementsPopup {
public:
    // What the load pays at once, beside what it asks for.
    Ref<Text> moneyText;
    Ref<Text> xpText;
    std::shared_ptr<PortOrder> order;
    // Spent on the missing part during this opening.
    int gemUsed = 0;

    void Open(const Any& data) override;
    void AcceptButton_clicked() override;

private:
    void CompleteRequirementsPopup_AcceptHandler(BaseConfirmPopup* sender, const BasePopupArgs& args);
};

} // namespace marnavo

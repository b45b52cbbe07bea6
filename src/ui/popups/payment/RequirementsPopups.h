#pragma once

#include "model/Requirements.h"
#include "ui/popups/stock/SimpleConfirmPopup.h"

namespace marnavo {

class ListUI;
class RewardVideoOffer;

// Lists what an action will consume, and accepts only when all of it is at hand, with the gems spent on the way as
// `data`. Its bundle: "requirements", "title", "message", "message_args", "buttonText" and "reasonDetails".
class ConfirmRequirementsPopup : public SimpleConfirmPopup {
public:
    Ref<TextLocalization> acceptButtonText;
    Ref<ListUI> list;

    void Open(const Any& data) override;
    void AcceptButton_clicked() override;
    bool isAvailable() const { return requirements.enough(); }

protected:
    // Shows `requirements`, which the bundle has just given.
    virtual void ShowRequirements();

    Requirements requirements;
    std::string buttonString;
    std::string reasonDetails;

private:
    void CompleteRequirementsPopup_AcceptHandler(const BasePopupArgs& args);

    int gemCount = 0;
};

// Lists what is missing of the same bundle's requirements, and sells it for gems or a video. When it accepts, the
// goods are the player's and the gems are spent.
class BuyRequirementsPopup : public ConfirmRequirementsPopup {
public:
    Ref<RewardVideoOffer> video;

    void AcceptButton_clicked() override;
    int GetRequieredGems() const { return requirements.ToGems(); }

private:
    void OnCreated() override;
    void ShowRequirements() override;
    void Video_Watched();
    void GrantShortfall(const std::string& cause) const;

    int requiredGems = 0;
};

} // namespace marnavo

#pragma once

#include "ui/popups/BasePopup.h"

namespace marnavo {

class TextLocalization;

// Shows the e-mail address and the phone that the account is linked to, or invites the player to link them.
class AccountPopup : public BasePopup {
public:
    Ref<Node> phoneVerificationButton;
    Ref<Button> emailButton;
    Ref<TextLocalization> insideEmailText;
    // Says what a confirmed address, whose button no longer answers, is good for.
    Ref<Node> emailConfirmedText;

    void Open(const Any& data) override;
    void SetButtonAppearance();

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void EmailButton_Clicked();
};

} // namespace marnavo

#pragma once

#include "ui/popups/BaseConfirmPopup.h"

namespace marnavo {

class InputField;
class TextLocalization;
struct NetworkResult;

// Takes the invitation code of the friend who brought the player to the game, once, for a reward.
class InsertInvitationPopup : public BaseConfirmPopup {
public:
    Ref<InputField> input;
    Ref<TextLocalization> errorText;
    Ref<TextLocalization> Title;

    void Open(const Any& data) override;
    void AcceptButton_clicked() override;
    void ShowError(bool show, const std::string& key = {});

    // The form that sends the code. Every character of it stays in the one value.
    static std::string RequestForm(const std::string& code);

private:
    void TakeReply(const NetworkResult& result);
};

} // namespace marnavo

#pragma once

#include "ui/popups/BaseConfirmPopup.h"

namespace marnavo {

class InputField;
class TextLocalization;

// Reports a player, a tribe or a chat message. Its bundle: "reportType", and "data", a map with the thing's "id".
class FraudReportConfirmPopup : public BaseConfirmPopup {
public:
    Ref<TextLocalization> errorTextLocalization;
    Ref<InputField> reportDescriptionInputField;

    void Open(const Any& data) override;
    void AcceptButton_clicked() override;

private:
    bool SendReport(const std::string& reportType) const;
};

} // namespace marnavo

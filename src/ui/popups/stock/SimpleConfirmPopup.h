#pragma once

#include "ui/popups/BaseConfirmPopup.h"

namespace marnavo {

class TextLocalization;

// A question with two answers. Its bundle: "title", "message" (keys) and "message_args" (a list).
class SimpleConfirmPopup : public BaseConfirmPopup {
public:
    Ref<TextLocalization> titleText;
    Ref<TextLocalization> messageText;

    void Open(const Any& data) override;

protected:
    std::string titleString;
    std::string messageString;
    AnyList messageArgs;
};

} // namespace marnavo

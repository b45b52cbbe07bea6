#pragma once

#include "ui/popups/BasePopup.h"

namespace marnavo {

class TextLocalization;

// The help text of a topic. It is opened with the topic's name in place of a bundle.
class InfoPopup : public BasePopup {
public:
    Ref<TextLocalization> title;
    Ref<TextLocalization> message;
    Ref<Button> okButton;

    void Open(const Any& data) override;

private:
    void OnStart() override;
};

} // namespace marnavo

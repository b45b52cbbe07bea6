#pragma once

#include "ui/popups/BasePopup.h"

namespace marnavo {

// Takes the place of each popup whose feature the game lacks, so that asking for one gets an answer.
class NotOpenYetPopup : public BasePopup {
public:
    Ref<Button> okButton;

private:
    void OnStart() override;
};

} // namespace marnavo

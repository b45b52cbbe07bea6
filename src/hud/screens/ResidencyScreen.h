#pragma once

#include "hud/LinkedMapElementScreen.h"

namespace marnavo {

class Residency;
class TextLocalization;

// How many live in a house, and how many would at its next level.
class ResidencyScreen : public LinkedMapElementScreen {
public:
    Ref<Button> upgradeButton;
    Ref<TextLocalization> titleText;
    Ref<TextLocalization> messageText;

    void RefershElements() override;
    Ref<Residency> residency() const;

private:
    void OnCreated() override;
};

} // namespace marnavo

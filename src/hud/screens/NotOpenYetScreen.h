#pragma once

#include "hud/MapElementScreen.h"

namespace marnavo {

class TextLocalization;

// Takes the place of each screen whose feature the game lacks, so that asking for one gets an answer.
class NotOpenYetScreen : public MapElementScreen {
public:
    Ref<TextLocalization> titleText;
    Ref<TextLocalization> messageText;
};

} // namespace marnavo

#pragma once

#include "hud/MapElementScreen.h"

namespace marnavo {

class Button;
class TextLocalization;

// One button, which removes a decoration.
class DecorationScreen : public MapElementScreen {
public:
    Ref<Button> deleteButton;
    Ref<TextLocalization> titleText;

    void Open(const ScreenArgs* args) override;
    void RefershElements() override;

private:
    void OnDeleteButtonClicked();
};

} // namespace marnavo

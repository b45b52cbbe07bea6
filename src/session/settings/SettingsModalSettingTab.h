#pragma once

#include "core/QovrelObject.h"

namespace marnavo {

class Button;
class TextLocalization;
class ToggleButton;

// The two sound switches and the language button.
class SettingsModalSettingTab : public QovrelObject {
public:
    Ref<ToggleButton> sfxButton;
    Ref<ToggleButton> musicButton;
    Ref<Button> languageButton;
    Ref<TextLocalization> languageButtonText;

protected:
    void OnStart() override;
};

} // namespace marnavo

#pragma once

#include "base/OrderedMap.h"
#include "ui/localization/Locales.h"
#include "ui/popups/BasePopup.h"

namespace marnavo {

class Image;
class Text;

// Marks one of the five languages, and applies it by restarting the game.
class SelectLanguagePopup : public BasePopup {
public:
    struct LanguageButton {
        Ref<Button> button;
        Ref<Image> background;
        Ref<Text> label;
    };

    OrderedMap<Locales, LanguageButton> languageButtons;
    Ref<Button> applyButton;
    // The marked language has them exchanged.
    Color buttonDefaultColor;
    Color textDefaultColor;

    void Open(const Any& data) override;
    void SelectLanguageButton(Locales locale);
    Task<> SwitchLanguage();

protected:
    void OnStart() override;

private:
    Locales selectedLocals = Locales::none;
};

} // namespace marnavo

/*
 * Splits choosing a language from applying it. A click just moves the mark and remembers the
 * locale; SwitchLanguage then sets it and reloads the game. Opening marks the present locale, so
 * applying without a new choice merely closes the popup.
 */
#include "session/settings/SelectLanguagePopup.h"

#include "core/GameManager.h"
#include "core/analytics/Analytics.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/localization/Localization.h"

namespace marnavo {

void SelectLanguagePopup::OnStart() {
    // The handler copies `locale`, because the loop's own binding is gone by the time of a click.
    for (const auto& [locale, entry] : languageButtons)
        entry.button->Clicked.Add(this, [this, locale] { SelectLanguageButton(locale); });
    applyButton->Clicked.Add(this, &SelectLanguagePopup::SwitchLanguage);
}

void SelectLanguagePopup::Open(const Any& data) {
    BasePopup::Open(data);
    SelectLanguageButton(Localization::locale());
}

void SelectLanguagePopup::SelectLanguageButton(Locales locale) {
    selectedLocals = locale;
    for (const auto& [each, entry] : languageButtons) {
        entry.background->SetColor(each == locale ? textDefaultColor : buttonDefaultColor);
        entry.label->SetColor(each == locale ? buttonDefaultColor : textDefaultColor);
    }
}

Task<> SelectLanguagePopup::SwitchLanguage() {
    if (selectedLocals == Localization::locale())
        co_return Close();

    // Only the choice at the first start cannot be waved away.
    Analytics::LogEvent(overlayEnabled() ? "LanguageSelect" : "LanguageSelectOnStart",
                        {{"Language", EnumName(selectedLocals)}});
    Localization::SetLocale(selectedLocals);
    // Locked so that no second click runs this again during the wait before the reload.
    applyButton->SetInteractable(false);
    co_await Delay(500ms);
    _gameManager()->Reload(false);
}

} // namespace marnavo

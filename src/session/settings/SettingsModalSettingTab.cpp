/*
 * Connects the sound switches to the SoundManager and the language button to its popup. The
 * switches load their state once at the start, and each later change is passed on at once.
 */
#include "session/settings/SettingsModalSettingTab.h"

#include "core/resources/SoundManager.h"
#include "engine/widgets/Button.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void SettingsModalSettingTab::OnStart() {
    // Set before the handler is added, so that loading the state isn't taken for a player's
    // change.
    sfxButton->SetIsOn(_soundManager()->sfxSoundsEnabled());
    sfxButton->ValueChanged.Add(this, [this] { _soundManager()->SetSfxSoundsEnabled(sfxButton->isOn()); });
    musicButton->SetIsOn(_soundManager()->backgroundMusicEnabled());
    musicButton->ValueChanged.Add(this, [this] { _soundManager()->SetBackgroundMusicEnabled(musicButton->isOn()); });

    // A player who cannot read the present language must still find the way out of it.
    if (Localization::locale() != Locales::en_US)
        languageButtonText->SetText(false, languageButtonText->resolvedText() + " / Language");
    // The flag marks a popup opened from here, which may be dismissed and is logged as
    // "LanguageSelect", apart from the choice at the first start.
    languageButton->Clicked.Add(
        this, [] { _popupManager()->Add(PopupType::selectLanguage, AnyMap{{"overlayEnabled", true}}); });
}

} // namespace marnavo

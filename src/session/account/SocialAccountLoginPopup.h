#pragma once

#include "ui/popups/BasePopup.h"

namespace marnavo {

class Slider;
class TextLocalization;

// Lets the player choose between the city on this device and the one linked to the games account. It is opened with
// the linked city's PlayerRecord.
class SocialAccountLoginPopup : public BasePopup {
public:
    enum class SocialAccountLoginResult { CurrentUserSelected, CloudUserSelected, Cancelled };

    struct Side {
        Ref<Button> button;
        Ref<TextLocalization> name;
        Ref<TextLocalization> level;
        Ref<Slider> xpIndicator;
    };

    // So that a tap meant for something else does not choose.
    static constexpr Seconds delayDuration = 1.5s;

    Side currentUser;
    Side cloudUser;

    Task<SocialAccountLoginResult> WaitForResponseAsync();

    void Open(const Any& data) override;
    void Closed() override;

protected:
    void OnStart() override;

private:
    void Choose(SocialAccountLoginResult choice);
    void SetButtonsInteractable(bool interactable);

    TaskSource<SocialAccountLoginResult> response;
    Timer buttonDelay;
};

} // namespace marnavo

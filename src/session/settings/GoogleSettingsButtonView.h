/*
 * Declares a view whose widgets and colours are public, so that a layout can fill them in before
 * OnStart draws with them.
 */
#pragma once

#include "core/QovrelObject.h"
#include "core/events/Events.h"

namespace marnavo {

class Button;
class Image;
class TextLocalization;

// Shows whether the games account is linked, and starts the sign-in.
class GoogleSettingsButtonView : public QovrelObject {
public:
    Ref<Button> connectionBtn;
    Ref<Image> buttonImage;
    Ref<TextLocalization> insideText;
    Ref<TextLocalization> outsideText;
    Ref<Node> waitingImg;
    Color connectColor{0, 1, 0, 1};
    Color diconnectColor{1, 0, 0, 1};

    void ToggleGPlusConnect();

protected:
    void OnStart() override;

private:
    void ShowAppearance();
    void SocialManager_AuthenticationFinished(const Events::SocialEventArgs& args);

    // Set from SocialManager or by a duplicated account; the class doesn't clear it.
    bool authenticated = false;
    // Runs while a sign-in is awaited.
    Timer watchdog;
};

} // namespace marnavo

#pragma once

#include "engine/scene/Component.h"

namespace marnavo {

class AdNetwork;
class Button;
class Image;
class TextLocalization;

// What a desktop ad network plays: a picture that runs for the video's length, with a skip button all along and a
// close button once the reward has been earned. It covers everything, taps included, while it runs.
class AdVideoOverlay : public Component {
public:
    Ref<Node> panel;
    Ref<Image> picture;
    Ref<TextLocalization> remainingText;
    Ref<Button> skipButton;
    Ref<Button> closeButton;

    // Shown by the network that plays.
    void Play(AdNetwork& network);

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void Tick();
    void Skip();
    void Finish();
    void Hide();

    Ref<AdNetwork> playing;
    double secondsLeft = 0;
};

void BuildAdVideoOverlay(Node& scene);

} // namespace marnavo

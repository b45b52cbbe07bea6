#pragma once

#include "core/QovrelObject.h"
#include "core/events/Events.h"

namespace marnavo {

class Image;
class Slider;
class SoundSource;
class TextLocalization;

// The view of the scene "loading". Its bar moves a step for each loading state; at the last it unloads its scene
// and sets `loaderKilled`.
class LoadingPage : public QovrelObject {
public:
    Ref<Slider> slider;
    Ref<TextLocalization> versionText;
    Ref<TextLocalization> tipsText;
    Ref<TextLocalization> storiesText;
    Ref<SoundSource> loadingAudioSource;
    Ref<Image> topLogo;
    Ref<Image> splash;

private:
    void OnCreated() override;
    void OnStart() override;

    void ShowTip();
    void ChooseStory();
    void ShowStory();
    void ShowEditionLogo();
    void CheckBackgroundMusic();

    void FollowController();
    void AppController_StateChangedHandler(const Events::StateChangeEventArgs& args);
    int sliderIncreaseRate() const;
    void LoadingComplete();
    void Killed();

    // Of the last change that moved the bar.
    std::optional<float> progress;
    std::string story;
};

} // namespace marnavo

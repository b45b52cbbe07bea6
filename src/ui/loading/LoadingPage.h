#pragma once

#include "core/QovrelObject.h"
#include "core/events/Events.h"
#include "engine/render/Texture.h"

#include <vector>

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
    // Hidden until the interface's sheet is decoded, so that the splash shows alone as soon as its own page is.
    std::vector<Ref<Node>> dressing;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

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
    std::vector<TexturePtr> awaitedPages;
};

} // namespace marnavo

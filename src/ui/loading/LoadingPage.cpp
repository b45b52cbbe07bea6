/*
 * Drives the loading page from its first frame until its scene is unloaded. At the start it
 * collects the textures it must wait for, fills in the texts and subscribes to the controller's
 * state changes. Each accepted change moves the bar, and the `loaded` state starts a chain of two
 * short delays that fills the bar, frees the splash texture, unloads the scene and reports
 * `loaderKilled`.
 */
#include "ui/loading/LoadingPage.h"

#include "base/Random.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/UserPrefs.h"
#include "core/resources/DynamicAssetsManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void LoadingPage::OnCreated() {
    // When this event is raised, FollowController looks the controller up afresh and subscribes to
    // the one it then finds.
    if (const Ref<AppController> controller = _appController())
        controller->OnDestroyEnd.Add(this, &LoadingPage::FollowController);
}

void LoadingPage::OnStart() {
    if (const auto sheet = ResourceManager::GetSpritesSheet(AtlasName::gui))
        for (const auto& [_, sprite] : *sheet)
            if (std::ranges::find(awaitedPages, sprite->texture) == awaitedPages.end())
                awaitedPages.push_back(sprite->texture);
    // Run at once, so that the dressing already has its right visibility before the next frame.
    OnFrame();
    versionText->SetText(false, Localization::GetNumbers(AppController::bundleVersion()));
    if (const Ref<DynamicAssetsManager> pictures = _dynamicAssetsManager())
        pictures->setTexture(*splash, "splash");
    ShowTip();
    CheckBackgroundMusic();
    FollowController();
    ChooseStory();
    if (AppController::isZovaVersion())
        ShowEditionLogo();
}

void LoadingPage::OnFrame() {
    // The list empties in the same call that switches the dressing on, so later frames have
    // nothing left to do and end here.
    if (awaitedPages.empty())
        return;
    std::erase_if(awaitedPages, [](const TexturePtr& page) { return page->ready(); });
    for (const Ref<Node>& part : dressing)
        if (part)
            part->SetActive(awaitedPages.empty());
}

void LoadingPage::ShowTip() {
    // With tip__1 to tip__3 in the catalog the last index is 3 and the call is Range(1, 4).
    // Without tip__1 the label is left alone.
    if (const auto last = _localization()->GetIndexedKeysEndIndex("tip__", 1))
        tipsText->SetText(false, _localization()->GetString(Format("tip__{0}", Random::Range(1, *last + 1))));
}

void LoadingPage::ChooseStory() {
    // The story numbered 0 is never shown.
    const int last = _localization()->GetIndexedKeysEndIndex("loading_story_", 0).value_or(0);
    if (last > 0)
        story = _localization()->GetString(Format("loading_story_{0}", Random::Range(1, last + 1)));
}

void LoadingPage::ShowStory() {
    storiesText->SetText(false, story);
}

void LoadingPage::ShowEditionLogo() {
    topLogo->SetSprite(
        ResourceManager::GetSprite(Localization::locale() == Locales::ar_SA ? "tolbrek-logo-ar" : "tolbrek-logo-en"));
    topLogo->node().SetActive(true);
}

void LoadingPage::CheckBackgroundMusic() {
    if (UserPrefs::GetInt(UserPrefs::prefKey::bckg_music_enabled, 1) == 1)
        loadingAudioSource->Play();
}

void LoadingPage::FollowController() {
    if (const Ref<AppController> controller = _appController())
        controller->StateChanged.AddIfAbsent(this, &LoadingPage::AppController_StateChangedHandler);
}

void LoadingPage::AppController_StateChangedHandler(const Events::StateChangeEventArgs& args) {
    // `progress` is empty at first, so even a first change with progress 0 counts. After that a
    // state must bring a new progress value to be noticed.
    if (args.progress == progress || args.loadingState > LoadingStates::loaded)
        return;
    progress = args.progress;
    if (const int step = sliderIncreaseRate())
        slider->SetValue(slider->value() + static_cast<float>(step));

    if (args.loadingState == LoadingStates::loadingUser)
        ShowStory();
    if (args.loadingState == LoadingStates::loaded) {
        // Unsubscribing before the delay keeps a further change from starting the completion
        // twice.
        _appController()->StateChanged.Remove(this, &LoadingPage::AppController_StateChangedHandler);
        After(0.05s, [this] { LoadingComplete(); });
    }
}

int LoadingPage::sliderIncreaseRate() const {
    if (!slider) {
        Ulvlogger::LogWarning("There is a problem in loading states or the loading slider during the loading process.");
        return 0;
    }
    const int loadingStatesCount = CountOf(EnumValues<LoadingStates>());
    // The integer division drops the remainder: a maximum of 100 and 8 states give 100 / 7 = 14,
    // and seven steps reach 98. LoadingComplete fills the rest.
    return static_cast<int>(slider->maxValue()) / (loadingStatesCount - 1);
}

void LoadingPage::LoadingComplete() {
    if (slider)
        slider->SetValue(slider->maxValue());
    After(0.25s, [this] { Killed(); });
}

void LoadingPage::Killed() {
    // The splash has a page of its own, which nothing else shows until the next loading.
    if (splash && splash->sprite())
        splash->sprite()->texture->Unload();
    World::current().UnloadScene("loading");
    if (const Ref<AppController> controller = _appController())
        controller->ChangeState(LoadingStates::loaderKilled);
}

} // namespace marnavo

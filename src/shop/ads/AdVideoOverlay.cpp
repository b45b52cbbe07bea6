/*
 * Plays a network's ad as a still picture with a countdown and tells the network how it ended.
 * AdsManager's OnVideoPlaying starts Play, a timer runs Tick each second until the reward is
 * earned, and the two buttons pass skipped or completed to EndVideo. The network can also take the
 * overlay down itself through VideoStopped.
 */
#include "shop/ads/AdVideoOverlay.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "platform/AdNetwork.h"
#include "shop/ads/AdsManager.h"
#include "ui/GuiScene.h"
#include "ui/localization/Localization.h"
#include "ui/skin/Skin.h"
#include "ui/text/TextLocalization.h"

#include <cmath>

namespace marnavo {

void AdVideoOverlay::OnCreated() {
    skipButton->Clicked.Add(this, &AdVideoOverlay::Skip);
    closeButton->Clicked.Add(this, &AdVideoOverlay::Finish);
    panel->SetActive(false);
}

void AdVideoOverlay::OnStart() {
    // Without an AdsManager nothing subscribes, and the panel stays hidden.
    if (const auto ads = AdsManager::instance())
        ads->OnVideoPlaying.Add(this, &AdVideoOverlay::Play);
}

void AdVideoOverlay::Play(AdNetwork& network) {
    playing = network;
    network.VideoStopped.AddIfAbsent(this, &AdVideoOverlay::Hide);
    secondsLeft = std::chrono::duration<double>(network.videoLength()).count();
    panel->SetActive(true);
    closeButton->node().SetActive(false);
    skipButton->node().SetActive(true);
    // A timer left from an earlier video would make the countdown run twice as fast. The direct
    // Tick shows the first number at once, not a second late.
    CancelTimers();
    Tick();
    Every(1s, [this] { Tick(); });
}

void AdVideoOverlay::Tick() {
    // Rounded up, so a video of 2.5 seconds shows 3, 2 and 1, and the close button appears on the
    // fourth tick, 3 seconds after the start.
    const int shown = static_cast<int>(std::ceil(secondsLeft));
    if (shown > 0) {
        remainingText->SetText(true, "ad_video_remaining", Localization::GetNumbers(shown));
        secondsLeft -= 1;
        return;
    }
    CancelTimers();
    remainingText->SetText(true, "ad_video_earned");
    closeButton->node().SetActive(true);
}

void AdVideoOverlay::Skip() {
    // The network has to be told before Hide, which clears playing. The same holds in Finish.
    if (playing)
        playing->EndVideo(VideoEnd::skipped);
    Hide();
}

void AdVideoOverlay::Finish() {
    if (playing)
        playing->EndVideo(VideoEnd::completed);
    Hide();
}

// May run twice for one video, from VideoStopped and from a button; the second run changes
// nothing.
void AdVideoOverlay::Hide() {
    CancelTimers();
    playing = nullptr;
    panel->SetActive(false);
}

void BuildAdVideoOverlay(Node& scene) {
    using namespace skin;
    Node& canvas = AddCanvas(scene, "AdVideo", GuiLayer::top);
    // The component sits on the canvas, not on the panel, so hiding the panel does not switch off
    // the component that has to receive the next Play.
    auto& overlay = canvas.Add<AdVideoOverlay>();
    Node& panel = Area(canvas, "panel").Fill();
    overlay.panel = panel;
    Picture(panel, "shade", {}, Color::Rgb(0x000000).WithAlpha(0.85f)).Fill();
    CatchTouches(panel);
    Node& column = Column(panel, "video", {.gap = 36}).At(Anchor::center);
    // The video: the game's treasure under a sunny sky.
    Node& video = Area(column, "picture").Size(1152, 648);
    overlay.picture = Back(video, Surface::parchment);
    Shine(video, 620);
    Icon(video, "chest", "chest-2", 360).At(Anchor::center, {-140, -20});
    Icon(video, "gems", "new-gem-big", 220).At(Anchor::center, {230, 60});
    Icon(video, "coins", "gold-0", 200).At(Anchor::center, {260, -170});
    Node& bar = Row(column, "bar", {.gap = 60});
    overlay.remainingText = Label(bar, "remaining", {}, Look::light).Width(600);
    overlay.skipButton = TextButton(bar, "skip", "ad_video_skip", Tone::grey);
    overlay.closeButton = TextButton(bar, "close", "ad_video_close", Tone::green);
}

} // namespace marnavo

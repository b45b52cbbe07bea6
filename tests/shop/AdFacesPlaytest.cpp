#include "engine/scene/World.h"
#include "map/walkers/Character.h"
#include "support/PlaytestFixture.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

// The faces of the ads: the gift button, the video that it plays, an ad customer's screen and the web view, in the
// first language and in English.
class AdFacesPlaytest : public InEachLanguage<PlaytestFixture> {
protected:
    static bool AdCustomerWaits() {
        for (CustomerCharacter* each : World::current().FindAll<CustomerCharacter>())
            if (each->isAdsOrder && each->charState() == CharState::standing)
                return true;
        return false;
    }

    RecordingAds& network = platform().AddAdsService("TapsellMidationService");
};

TEST_P(AdFacesPlaytest, EachFaceShowsItsPicturesAndTexts) {
    Start();
    network.LoadVideo();
    WaitFor("GiftIndicator/button");
    WaitUntil("an ad customer waits", AdCustomerWaits, 30s);
    Shot("giftButton");
    for (CustomerCharacter* each : World::current().FindAll<CustomerCharacter>())
        if (each->isAdsOrder)
            Tap(*each);
    WaitFor("adsOrder_Screen/banner");
    Play(1s);
    Shot("adCustomerBanner");
    WaitForText(GetParam() == std::string("en_US") ? "Collect" : "دریافت");
    Tap("adsOrder_Screen/reward");
    WaitUntilGone("adsOrder_Screen/reward");

    Tap("GiftIndicator/button");
    WaitFor("AdVideo/skip");
    Play(1s);
    Shot("adVideo");
    Play(network.videoLength());
    WaitFor("AdVideo/close");
    Shot("adVideoEarned");
    Tap("AdVideo/close");
    WaitUntilGone("AdVideo/close");

    // Once the video's gems have landed.
    Play(3s);
    Navigator::instance()->Push(ScreenType::webview);
    WaitFor("webview_Screen/close");
    Play(1s);
    Shot("webView");
    Tap("webview_Screen/close");
    WaitUntilGone("webview_Screen/close");
}

INSTANTIATE_TEST_SUITE_P(Languages, AdFacesPlaytest, Languages());

} // namespace
} // namespace marnavo

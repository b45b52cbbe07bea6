#include "core/UserPrefs.h"
#include "engine/render/Camera.h"
#include "map/buildings/LightHouse.h"
#include "map/buildings/Ports.h"
#include "map/caravans/CaravansaryController.h"
#include "model/Player.h"
#include "support/PlaytestFixture.h"

namespace marnavo {
namespace {

using NoticeIndicatorsTest = PlaytestFixture;

// The league's button opens the popup of the step that the player has reached, whatever this device remembers.
TEST_F(NoticeIndicatorsTest, TheLeagueButtonOpensThePopupOfThePlayersStep) {
    Start();
    EXPECT_FALSE(Shows("UpdateNoticeIndicator")) << "no update is available";
    const struct {
        const char* eventName;
        bool phoneStored;
        const char* popup;
    } cases[] = {
        {"", false, "fendaroregisterphone_Popup"},
        {"", true, "fendarocompleteregistration_Popup"},
        {"spring", false, "fendaroafterregistration_Popup"},
    };
    for (const auto& [eventName, phoneStored, popup] : cases) {
        Player::instance()->currentEventName = eventName;
        if (phoneStored)
            UserPrefs::SetString(UserPrefs::prefKey::fendaroregisterphone, "09120000000");
        else
            UserPrefs::DeleteKey(UserPrefs::prefKey::fendaroregisterphone);
        Tap("FendaroIndicator");
        WaitFor(popup);
        Back();
        WaitUntilGone(popup);
    }
}

TEST_F(NoticeIndicatorsTest, TheCaravansaryButtonLeadsToTheFinishedCaravansary) {
    Start();
    WaitFor("CaravansaryIndicator/button");
    const auto controller = CaravansaryController::instance();
    EXPECT_EQ(Shows("CaravansaryIndicator/badge"), controller->HasReward());
    Tap("CaravansaryIndicator/button");
    WaitFor("caravansary_Screen/lines");
}

// The harbor and the lighthouse stand far out by the water. Once the harbor is repaired, the HUD leads the camera to
// each and opens it; while it is a ruin, as in the grown city, the harbor has no button.
class FullCity : public PlaytestFixture {
protected:
    FullCity() : PlaytestFixture("full") {}
};

class LandmarkButtons : public InEachLanguage<FullCity> {
protected:
    void ExpectInView(const MapElement& landmark) {
        const Vec3 place = landmark.node().position();
        WaitUntilCameraRests(place);
        EXPECT_TRUE(Rect(0.1f, 0.1f, 0.8f, 0.8f).Contains(Camera::main()->WorldToViewport(place).xy()))
            << landmark.node().name;
    }
};

TEST_P(LandmarkButtons, TheHudLeadsToTheHarborAndTheLighthouse) {
    Start();
    Tap("HarborIndicator/button");
    WaitFor("harbor_Popup/reachTime");
    ExpectInView(Element<Harbor>("harbor"));
    Play(1s);
    Shot("hud-harbor-popup");
    Back();
    WaitUntilGone("harbor_Popup");

    Tap("LighthouseIndicator/button");
    WaitFor("coop_Screen/error");
    ExpectInView(*LightHouseManager::instance()->lightHouse);
    Back();
    WaitUntilGone("coop_Screen");
    Play(1s);
    Shot("hud-lighthouse-reached");
}

INSTANTIATE_TEST_SUITE_P(Locales, LandmarkButtons, Languages());

TEST_F(NoticeIndicatorsTest, ARuinedHarborHasNoButton) {
    Start();
    ASSERT_EQ(Element<Harbor>("harbor").level(), 0);
    EXPECT_FALSE(Shows("HarborIndicator/button"));
    EXPECT_TRUE(Shows("LighthouseIndicator/button")) << "it tells that the harbor comes first";
}

} // namespace
} // namespace marnavo

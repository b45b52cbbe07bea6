#include "core/UserPrefs.h"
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

} // namespace
} // namespace marnavo

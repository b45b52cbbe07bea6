/*
 * Checks the life of popups in the PopupManager: opening, answering, closing, reopening and their
 * order. Ask opens a kind and hooks up listeners that write into `events`, and the manager's
 * Removed adds its own entry, so one list shows the order of answers and removals. Popups open and
 * close over time, so a test has to Play before it reads a removal. The tests also open one kind
 * repeatedly, to see what is kept from the call before.
 */
#include "GuiFixture.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupsTest : public GuiFixture {
protected:
    PopupsTest() {
        popups().Removed.Add(this, [this] { events.emplace_back("removed"); });
    }

    static PopupManager& popups() { return *PopupManager::instance(); }

    // Opens a popup, listens to it and plays out its opening before a test taps it. Asking again
    // for a kind adds the listeners again, yet one answer still has to give one event.
    BaseConfirmPopup& Ask(PopupType type, const Any& bundle = {}) {
        BaseConfirmPopup& popup = *popups().Add<BaseConfirmPopup>(type, bundle);
        popup.OnAccept.Add(this, &PopupsTest::Accepted);
        popup.OnCancel.Add(this, [this] { events.emplace_back("cancel"); });
        Play(0.3s);
        return popup;
    }

    void Accepted(const BaseConfirmPopup::BasePopupArgs& args) {
        events.emplace_back("accept");
        payload = args.payload;
    }

    std::vector<std::string> events;
    Any payload;
};

TEST_F(PopupsTest, ADoubleTapAcceptsOnceWithTheCallersOwnPayload) {
    const Any own = AnyMap{{"order", 7}};
    Ask(PopupType::simpleConfirm, AnyMap{{"payload", own}});
    Tap("accept");
    // No time passes between the three taps, so the popup has not finished closing; the first
    // answer alone counts.
    Tap("cancel");
    Tap("accept");
    Play(0.3s);
    EXPECT_THAT(events, ElementsAre("accept", "removed"));
    // The caller gets back the value under "payload" and not the whole bundle.
    EXPECT_EQ(payload, own);

    Ask(PopupType::simpleConfirm, AnyMap{{"message", "ok"}});
    Tap("accept");
    EXPECT_TRUE(payload.isNull()) << "the last caller's payload must not come back";
}

TEST_F(PopupsTest, AKindIsListedOnceAndRemovedOnce) {
    popups().RemoveWithAnimation(PopupType::info);
    EXPECT_EQ(popups().node().childCount(), 0) << "closing what is not open makes nothing";

    Ask(PopupType::simpleConfirm);
    Ask(PopupType::confirmList);
    BasePopup& again = Ask(PopupType::simpleConfirm);
    // Three calls leave two entries: the repeated kind moves to the back and is not listed twice.
    ASSERT_EQ(popups().openPopups().size(), 2u);
    EXPECT_EQ(popups().openPopups().back(), &again);

    popups().RemoveLast();
    popups().RemoveLast();
    // This call finds nothing more to report: two popups give two removals.
    popups().RemoveAll();
    Play(0.5s);
    EXPECT_THAT(events, ElementsAre("removed", "removed", "cancel")) << "only the list popup cancels by itself";
    EXPECT_THAT(popups().openPopups(), IsEmpty());
}

TEST_F(PopupsTest, OpeningAgainCancelsAClosing) {
    BasePopup& popup = Ask(PopupType::simpleConfirm);
    popup.Close();
    Play(0.1s);
    // The reopening falls in the middle of the closing. It has to stop the removal and bring the
    // content back to its full scale.
    Ask(PopupType::simpleConfirm);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(popup.isOpen());
    EXPECT_EQ(popup.content->localScale().y, 1);
}

TEST_F(PopupsTest, AnAnswerMayAskTheNextQuestionInTheSamePopup) {
    popups().Add<BaseConfirmPopup>(PopupType::simpleConfirm)->OnAccept.Add(this, [this] {
        // The handler asks again on the popup that is just raising it. The new listener has to
        // survive the end of that answer, and the old one must not run for the second.
        popups().Add<BaseConfirmPopup>(PopupType::simpleConfirm)->OnAccept.Add(this, [this] {
            events.emplace_back("second");
        });
    });
    for (int question = 0; question < 2; ++question) {
        Play(0.3s);
        Tap("accept");
    }
    EXPECT_THAT(events, ElementsAre("second"));
}

TEST_F(PopupsTest, TheBackgroundCancelsOnlyWhenTheBundleSaysSoWithABool) {
    for (const Any& enabled : {Any(), Any("true"), Any(true)}) {
        // From the second round on this checks the tap before it: neither the null nor the string
        // let the corner tap cancel.
        EXPECT_THAT(events, IsEmpty());
        Ask(PopupType::simpleConfirm, AnyMap{{"overlayEnabled", enabled}});
        Tap(Vec2{20, 20});
    }
    EXPECT_THAT(events, ElementsAre("cancel"));
}

TEST_F(PopupsTest, AChoiceClosesItsOwnKindAndBadButtonsKeepTheLastOnes) {
    Ask(PopupType::confirmList2,
        AnyMap{{"message", "need_unlock_building"}, {"messageArgs", "Mill"}, {"buttons", AnyList{"yes", "no"}}});
    // This bundle has no message, and its buttons are no list, so the text and both buttons of the
    // first call stay.
    Ask(PopupType::confirmList2, AnyMap{{"buttons", "yes"}});
    EXPECT_EQ(Drawn("message"), "Mill has to be built first");
    Tap("item_1");
    Play(0.3s);
    EXPECT_THAT(events, ElementsAre("accept", "removed"));
    // Items count from 0, so item_1 is the second button, "no".
    EXPECT_EQ(payload["selectedIndex"], Any(1));
    EXPECT_EQ(payload["selectedItem"], Any("no"));
}

TEST_F(PopupsTest, AHigherOrderStaysInFront) {
    // Opened first, yet it keeps the higher sibling index over the popup that comes later.
    const BasePopup& notice = Ask(PopupType::noInternetConnection);
    const BasePopup& question = Ask(PopupType::simpleConfirm);
    EXPECT_GT(notice.node().siblingIndex(), question.node().siblingIndex());
}

TEST_F(PopupsTest, AWaitWithoutItsSecondsIsLoggedAndStaysOpen) {
    // The seconds come as a string and not as a number, which is logged and does not close the
    // popup.
    EXPECT_TRUE(popups().Add(PopupType::waitedConfirm, AnyMap{{"waitAmount", "90"}})->isOpen());
    EXPECT_TRUE(Logged("wait amount is empty"));
}

} // namespace

} // namespace marnavo

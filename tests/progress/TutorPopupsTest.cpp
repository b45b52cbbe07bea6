/*
 * Opens the popups for lessons, reports, mentors and server messages, and checks what they show
 * and what an answer to them does. Most are put up straight through the popup manager with a
 * bundle of named values, and the factory lesson by tapping a building. A test then plays for a
 * while, finds the nodes by their path and taps them. SetUp starts the game with the sample town,
 * and the factory test launches it again with one setting changed.
 */
#include "engine/skeleton/SkeletonData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SkeletonImage.h"
#include "map/SceneManager.h"
#include "map/buildings/Factory2.h"
#include "model/Player.h"
#include "model/Product.h"
#include "model/ProfileKeyValueManager.h"
#include "net/thrift/InboxRecords.h"
#include "support/PlaytestFixture.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/tutor/TrainingAnimationPopup.h"

namespace marnavo {
namespace {

class TutorPopupsTest : public PlaytestFixture {
protected:
    void SetUp() override { Start(); }
    static void Open(PopupType type, const Any& bundle = {}) { PopupManager::instance()->Add(type, bundle); }

    // Asks with the kind and the id that the report below uses. The id is text here and the number
    // 7 there, and both must name the same player.
    bool MayReport() {
        const Task<bool> answer = Player::instance()->CanPlayerReportFraud("player", "7");
        WaitUntil("the answer", [&] { return answer.done(); });
        return answer.result();
    }
};

TEST_F(TutorPopupsTest, AGestureWithoutAUsableStateShowsProducing) {
    // The state is given as a string, where the other lessons pass a value of the popup's
    // enumeration. It cannot be used, so the popup falls back to producing, as its text shows.
    Open(PopupType::factoryTraining, AnyMap{{"state", "collect"}});
    WaitForText("Drag a product");
    Play(3.5s);
    Shot("gesture");
    Tap("factoryTraining_Popup/confirm");
    WaitUntilGone("factoryTraining_Popup");
}

struct TrainingGestures : InEachLanguage<TutorPopupsTest> {};

// What the finger drags it takes out of a box that holds it, and a copy stays in the box while it is carried.
TEST_P(TrainingGestures, TheBoxHoldsWhatIsDragged) {
    using State = TrainingAnimationPopup::animationState;
    struct Lesson {
        PopupType type;
        State state;
        const char* item;
    };
    // The item depends on the state as well as on the popup: the wheat lesson drags the sickle to
    // collect and the wheat itself to produce.
    for (const Lesson& lesson : {Lesson{PopupType::wheatTraining, State::collect, "sickle"},
                                 Lesson{PopupType::wheatTraining, State::produce, "wheat"},
                                 Lesson{PopupType::eggTraining, State::produce, "egg"},
                                 Lesson{PopupType::factoryTraining, State::produce, "flour"}}) {
        // A popup's node bears the name of its type, as in wheatTraining_Popup.
        const std::string popup = EnumName(lesson.type) + "_Popup";
        const std::string state = lesson.state == State::collect ? "collect" : "produce";
        SCOPED_TRACE(popup + " " + state);
        Open(lesson.type, AnyMap{{"state", lesson.state}});
        const Ref<Image> stock = WaitFor(popup + "/stage/slot/item").Get<Image>();
        const Ref<Image> carried = WaitFor(popup + "/stage/product").Get<Image>();
        // Halfway through the round, the finger between the box and the building.
        Play(1.3s);
        ASSERT_TRUE(stock->node().activeInTree());
        EXPECT_EQ(stock->sprite()->name, lesson.item);
        EXPECT_EQ(carried->sprite()->name, lesson.item);
        EXPECT_GT((carried->node().position() - stock->node().position()).length(), 100) << "it is on its way";
        Shot(Format("gesture-{0}-{1}", popup, state));
        Play(2s);
        Tap(popup + "/confirm");
        WaitUntilGone(popup);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, TrainingGestures, Languages());

// The lesson shows the factory that was tapped, whichever comes first, and its own product.
TEST_F(TutorPopupsTest, TheFirstFactoryExplainsItselfOnce) {
    // As to a player who has not seen it yet: the sample town's player has. Set on the server, so that the profile
    // says so however often it is read.
    RelaunchWith([](sandbox::City& city) {
        city.profile().Set(ProfileKeyValueManager::SETTINGS_PUSH_FACTORY_PRODUCTION_TRAINING, "0");
    });
    // The bakery is looked up at each tap and not once, so that the tap after the restart goes to
    // the building of the newly loaded town.
    const auto tapTheBakery = [&] { Tap(*SceneManager::instance()->mapElements.GetAll(MapElementType::bakery).at(0)); };
    tapTheBakery();
    WaitForText("Drag a product");
    Play(0.5s);
    const Ref<SkeletonImage> building = WaitFor("factoryTraining_Popup/stage/building").Get<SkeletonImage>();
    EXPECT_EQ(building->skeleton.data()->name, "world/bakery_SkeletonData");
    const auto& bread =
        SceneManager::instance()->mapElements.GetAll<Factory2>(MapElementType::bakery).at(0)->allProducts();
    EXPECT_EQ(WaitFor("factoryTraining_Popup/stage/product").Get<Image>()->sprite()->name, bread.front()->name);
    Play(3s);
    Shot("bakery-lesson");
    Tap("factoryTraining_Popup/confirm");
    WaitUntilGone("factoryTraining_Popup");

    // The lesson must count as seen even after a restart, so the same tap now leads straight to
    // the factory's screen.
    Restart();
    tapTheBakery();
    WaitFor("factoryqueued_Screen");
    EXPECT_FALSE(Shows("factoryTraining_Popup"));
}

TEST_F(TutorPopupsTest, AReportNeedsFiveCharactersAndBarsARetryOnlyOnceItIsSent) {
    // Answers the report itself and leaves other requests to the sandbox. In the body, the
    // description a&b=c must come as a%26b%3Dc, or its signs would be read as the form's own
    // separators.
    network().intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (SandboxTransport::PathOf(request) != "player/reportFraud")
            return std::nullopt;
        EXPECT_THAT(request.body, testing::HasSubstr("&description=a%26b%3Dc&"));
        return HttpResponse{.code = 200};
    };
    // The popup works on the same map as this variable, so changes made here while it is open
    // reach the data it sends.
    Any unwritable = AnyMap{{"id", 7}};
    Open(PopupType::fraudReportConfirm, AnyMap{{"reportType", "player"}, {"data", unwritable}});
    Tap("fraudReportConfirm_Popup/description");
    // Four characters, one short of the minimum. The letter typed later is added to them and makes
    // five.
    Type("a&b=");
    Tap("fraudReportConfirm_Popup/accept");
    WaitForText("at least five");
    Shot("report");

    AllowError("nested too deeply");
    // The map now contains itself, so writing it out for the request fails with the error allowed
    // above. As nothing has been sent, the player must still be able to report.
    unwritable.Set("self", unwritable);
    Tap("fraudReportConfirm_Popup/description");
    Type("c");
    Tap("fraudReportConfirm_Popup/accept");
    // Undoes the loop, so that the next attempt can write the data.
    unwritable.Set("self", nullptr);
    EXPECT_TRUE(MayReport());

    Tap("fraudReportConfirm_Popup/accept");
    WaitUntilGone("fraudReportConfirm_Popup");
    // One request in all: the failed attempt never got as far as the network, and only the second
    // one bars another report.
    EXPECT_EQ(network().CountRequests("player/reportFraud"), 1);
    EXPECT_FALSE(MayReport());
}

TEST_F(TutorPopupsTest, CharactersAndTheServerHaveTheirSay) {
    Open(PopupType::simpleMentor,
         AnyMap{{"title", "mine_celebration_title"}, {"message", "mine_celebration_message"}, {"mentor", "miner"}});
    Play(1s);
    Shot("character");
    Tap("simpleMentor_Popup/ok");
    WaitUntilGone("simpleMentor_Popup");

    // The message carries a link that names the menu screen, so accepting it has to lead there.
    const auto message = std::make_shared<InboxMessage>(1, 1, "News", 1, "marnavo://?screen=menu", "", "Build!", 0, 0);
    Open(PopupType::serverMessage, AnyMap{{"inboxMessage", message}});
    WaitForText("Build!");
    Tap("serverMessage_Popup/accept");
    WaitFor("menu_Screen");
}

} // namespace
} // namespace marnavo

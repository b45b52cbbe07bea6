#include "base/Strings.h"
#include "core/AppController.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiRect.h"
#include "hud/ToastManager.h"
#include "map/buildings/Building.h"
#include "map/buildings/LightHouse.h"
#include "map/buildings/Ports.h"
#include "map/camera/CameraPan.h"
#include "map/decorators/FixedSkeletonAnimation.h"
#include "map/harbor/CoopShip.h"
#include "map/harbor/Ship.h"
#include "map/harbor/ShipElement.h"
#include "map/tiles/TileManager2.h"
#include "model/Player.h"
#include "model/Product.h"
#include "model/Tribe.h"
#include "net/NetworkManager.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "progress/piggybank/PiggyBankController.h"
#include "sandbox/City.h"
#include "sandbox/features/Features.h"
#include "social/coop/Coop.h"
#include "social/coop/CoopManager.h"
#include "support/CoopFixture.h"
#include "tools/playtest/Screen.h"
#include "ui/alerts/LogManager.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/renderers/ProgressbarChestItemRenderer.h"
#include "ui/social/coop/CoopRenderers.h"
#include "ui/social/coop/CoopRewardPopup.h"
#include "ui/social/coop/CoopRewardProgressbar.h"
#include "ui/social/coop/CoopScreen.h"
#include "ui/social/coop/CoopShipScreen.h"
#include "ui/text/TextLocalization.h"
#include "ui/toasts/DefaultToast.h"

namespace marnavo {
namespace {

using State = CoopState;

constexpr char eventView[] = "coop_Screen/event";
constexpr char enrollView[] = "coop_Screen/enroll";

using CoopPlaytest = CoopFixture;

bool Overlap(Node& one, Node& other) {
    return RectOf(one).worldRect().Overlaps(RectOf(other).worldRect());
}

// The open reward popup.
CoopRewardPopup& RewardPopup() {
    return *World::current().FindAll<CoopRewardPopup>().front();
}

// Neither the large chest nor what stands above the bar covers a chest's score.
void ExpectTheChestsScoresClear(Node* above) {
    CoopRewardPopup& popup = RewardPopup();
    ASSERT_FALSE(popup.progressbar->chests.empty());
    for (const auto& chest : popup.progressbar->chests) {
        EXPECT_FALSE(Overlap(*chest->scoreObject, popup.progressbarChest->node())) << "the large chest";
        if (above)
            EXPECT_FALSE(Overlap(chest->node(), *above)) << above->name;
    }
}

class LocaleCoopPlaytest : public InEachLanguage<CoopPlaytest> {};

TEST_P(LocaleCoopPlaytest, AnElderEnrolsChoosesLoadsShoutsAndTakesTheChestsRewardOnce) {
    StartInTribe(sandbox::elder);

    // Before the event: the message for the tribe's elders and creator, the countdown and the enrolment.
    OpenLighthouse(std::string(enrollView) + "/enroll");
    Shot("coop-enrol-elder");
    EXPECT_EQ(manager().GetCoopState(), State::NotEnrolled);
    EXPECT_FALSE(TextOf(std::string(enrollView) + "/time").empty());
    EXPECT_TRUE(Shows(std::string(enrollView) + "/time/clock"));
    Tap(std::string(enrollView) + "/enroll");
    WaitForState(State::WaitingForStart);
    Play(0.3s);
    EXPECT_EQ(Alerted(), "coop_event_enrolled_successfully_alert");
    EXPECT_FALSE(Shows(std::string(enrollView) + "/enroll"));
    // The tribe's record tells when the event starts, and the view counts down to it.
    ASSERT_GT(manager().GetRemainingTimeOfState(), 0);
    EXPECT_TRUE(Shows(std::string(enrollView) + "/time/caption"));
    EXPECT_FALSE(TextOf(std::string(enrollView) + "/time/value").empty());
    Shot("coop-enrolled");
    Back();

    // The event: the proposals, the tickets with the own tribe first, the bar with its three chests.
    sandbox::AdvanceCoop(server(), myTribe());
    WaitForEventStart();
    OpenLighthouse(ShipCell(0));
    const auto& tribes = *manager().GetCoopData()->tribesInvolved;
    ASSERT_GE(tribes.size(), 3u);
    EXPECT_EQ(TextOf(Format("{0}/tickets/item_0", eventView)), *Player::instance()->tribe->tribeData->name);
    EXPECT_EQ(view().rewardProgressbar->chests.size(), 3u);
    Shot("coop-event");

    // A press on a chest tells the coins of the three.
    Press(PointOf(Format("{0}/rewardBar/track/chests/ProgressbarChest", eventView)));
    WaitFor("CoopChestTooltip/golden/amount");
    EXPECT_EQ(TextOf("CoopChestTooltip/bronze/amount"), Localization::GetNumbers(500));
    EXPECT_EQ(TextOf("CoopChestTooltip/golden/amount"), Localization::GetNumbers(2500));
    Shot("coop-chest-tooltip");
    Release();
    WaitUntilGone("CoopChestTooltip");

    // A rival tribe takes ships now and then; a tap on one of them says so, and the list stays open.
    WaitUntil(
        "a ship held by a rival",
        [&] {
            Skip(5s);
            return RowOf(true) >= 0;
        },
        300s);
    Play(1s);
    TapShip(RowOf(true));
    Play(0.3s);
    EXPECT_EQ(Alerted(), "coop_event_this_ship_is_reserved");
    Shot("coop-ship-reserved");

    const int row = RowOf(false);
    TapShip(row);
    WaitFor("simpleConfirm_Popup/accept");
    Play(1s);
    Shot("coop-choose-confirm");
    Tap("simpleConfirm_Popup/accept");
    WaitUntil("the coop ship", [&] { return CoopManager::FindCoopShip()->shipData() != nullptr; });
    EXPECT_TRUE(view().shipChooseInteractable);
    EXPECT_EQ(view().selectedShipId, -1);

    // The warehouse gets what the ship asks for, so that the tribe can fill it without gems.
    EditCity([](sandbox::City& city) {
        for (const auto& line : CoopManager::FindCoopShip()->shipData()->shipOrderLines)
            city.Add(Resource::GetType(*line->productType), line->productCount * line->availableSlots);
    });
    Restart();
    WaitUntil("the coop ship again", [&] {
        const auto ship = CoopManager::FindCoopShip();
        return ship && ship->shipData() != nullptr && manager().GetCoopState() == State::DuringTheEvent;
    });
    Play(2s);
    OpenLighthouse(std::string(eventView) + "/top/goToShip");

    // To the ship: the screen closes, and the ship's screen follows.
    Tap(std::string(eventView) + "/top/goToShip");
    WaitFor("coopship_Screen/lines/item_0");
    Play(1s);
    EXPECT_FALSE(Shows("coop_Screen"));
    EXPECT_TRUE(Shows("coopship_Screen/shout"));

    // The shout is confirmed, told of, and not offered again for a while.
    Tap("coopship_Screen/shout");
    Tap("simpleConfirm_Popup/accept");
    WaitUntil("the shout", [&] { return Alerted() == "coop_shout_seccess"; });
    EXPECT_FALSE(Shows("coopship_Screen/shout"));

    // A press fills its slot at once.
    CoopShip& ship = *CoopManager::FindCoopShip();
    const auto& line = ship.shipData()->shipOrderLines.front();
    const int free = line->availableSlots;
    Tap("coopship_Screen/lines/item_0/end/load");
    Play(0.3s);
    WaitUntil("the slot", [&] { return ship.shipData()->shipOrderLines.front()->availableSlots == free - 1; });
    WaitUntil("the player on the ship's board", [&] { return Shows("coopship_Screen/ranking/item_0"); });
    Play(1s);
    Shot("coop-ship-screen");
    // The rest of the ship, so that it sails full and scores.
    const int lines = CountOf(ship.shipData()->shipOrderLines);
    for (int row = 0; row < lines && ship.shipData(); ++row)
        while (ship.shipData() && ship.shipData()->shipOrderLines[row]->availableSlots > 0) {
            const int left = ship.shipData()->shipOrderLines[row]->availableSlots;
            Tap(Format("coopship_Screen/lines/item_{0}/end/load", row));
            Play(0.3s);
            WaitUntil("the slot", [&] {
                return !ship.shipData() || ship.shipData()->shipOrderLines[row]->availableSlots == left - 1;
            });
        }
    // The last slot closes the screen, and the ship's batch goes out as it sails.
    WaitUntil("the ship to sail out full", [&] { return !Shows("coopship_Screen"); });
    EXPECT_EQ(ship.bufferedCount(), 0);
    SendEvents();
    WaitUntil("the tribe's points", [&] { return manager().coop->coopPoint() > 0; }, 30s);
    // A slot that a teammate filled in the same moment is not charged by the server: the restart takes its stock.
    Restart();
    WaitForState(State::DuringTheEvent);
    Play(2s);

    // The close: the player waits for the result, which then fills the bar and opens a chest.
    sandbox::AdvanceCoop(server(), myTribe());
    WaitUntil("the closing", [&] { return manager().waitingForPlayerInfo; });
    manager().SetCoopState();
    OpenLighthouse("coopReward_Popup/stage/waiting");
    Shot("coop-reward-waiting");
    ExpectTheChestsScoresClear(nullptr);
    sandbox::AdvanceCoop(server(), myTribe());
    WaitForState(State::CollectReward);
    const int points = manager().coop->coopPoint();
    WaitUntil("the chest's options", [&] { return Shows("coopReward_Popup/options/item_0"); }, 30s);
    Play(2s);
    Shot("coop-reward");

    const int coins = Player::instance()->money();
    const int gems = Player::instance()->pearl();
    const auto rewards = manager().coop->GetCoopReward(points);
    ASSERT_FALSE(rewards.empty());
    Tap("coopReward_Popup/options/item_0");
    WaitUntilGone("coopReward_Popup");
    int coinsGained = 0;
    for (const Requirement& item : rewards.front())
        if (item.type() == ResourceType::money)
            coinsGained += item.count;
    EXPECT_EQ(Player::instance()->money(), coins + coinsGained);
    EXPECT_EQ(Player::instance()->pearl(), gems);
    EXPECT_NE(manager().GetCoopState(), State::CollectReward);
    Play(5s);

    ExpectSameAfterRestart();
    Play(3s);
    EXPECT_FALSE(Shows("coopReward_Popup"));
    EXPECT_EQ(Player::instance()->money(), coins + coinsGained);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleCoopPlaytest, Languages());

TEST_P(LocaleCoopPlaytest, APlainMemberSeesTheMembersMessageAndCanChooseNoShip) {
    StartInTribe(sandbox::member);
    OpenLighthouse(std::string(enrollView) + "/message");
    EXPECT_FALSE(Shows(std::string(enrollView) + "/enroll"));
    EXPECT_EQ(World::current().FindAll<CoopEnrollView>().front()->message->localizationKey(),
              "coop_event_enrolment_message_for_members");
    Shot("coop-enrol-member");
    Back();

    // The simulated elder enrols; the event starts.
    WaitForState(State::WaitingForStart, 120s);
    sandbox::AdvanceCoop(server(), myTribe());
    WaitForEventStart();
    OpenLighthouse(ShipCell(0));
    // The authority test comes before the reserved one.
    TapShip(0);
    Play(0.3s);
    EXPECT_EQ(Alerted(), "coop_event_only_owners_can_choose_a_ship");
    EXPECT_FALSE(Shows("simpleConfirm_Popup"));
}

// A member whose game hears the event's channel only after another member's choice, as one whose record of the
// start came late, learns of the choice from the record: the ship comes, and "go to ship" opens it.
TEST_F(CoopPlaytest, AShipChosenBeforeTheEventsChannelIsHeardComesWithTheEventsRecord) {
    StartInTribe(sandbox::elder);
    AllowError("unity/marnavo/coop");
    const auto last = server().database().Value("SELECT last FROM serials WHERE name = 'coop'");
    const std::int64_t next = (last.isNull() ? 0 : last.As<std::int64_t>()) + 1;
    server().broker().RefuseSubscriptions(Format("unity/marnavo/coop{0}", next));
    StartEvent();
    ASSERT_EQ(manager().GetCoopData()->id, next);
    const auto proposal = FreeProposal();
    ASSERT_TRUE(proposal);
    ASSERT_TRUE(Post("coop/choose", Format("proposalId={0}", proposal->id)).ok());
    Play(2s);
    ASSERT_FALSE(ship().shipData()) << "the choice's notice is not heard";

    // As after the start's marker, when the record is asked for.
    manager().GetCurrentCoop();
    WaitUntil("the tribe's ship", [&] { return ship().shipData() && ship().shipData()->id == proposal->id; }, 30s);
    WaitUntil("the ship to sail in", [] {
        const auto element = CoopShipMovementManager::instance()->CurrentShip();
        return element && element->IsShipInArrivingStates();
    });
    OpenLighthouse(std::string(eventView) + "/top/goToShip");
    Tap(std::string(eventView) + "/top/goToShip");
    WaitFor("coopship_Screen/lines/item_0/end/load");
}

TEST_P(LocaleCoopPlaytest, WithoutATribeTheScreenShowsOnlyItsError) {
    Start();
    ASSERT_FALSE(Player::instance()->hasTribe());
    OpenLighthouse("coop_Screen/error");
    EXPECT_FALSE(Shows("coop_Screen/views"));
    Shot("coop-no-tribe");
}

// The enrolment view's clock shows only with a time: not when the view opens again after its count has run out, before
// the tribe's record tells the next start, nor once the tribe has enrolled while the record still tells none.
TEST_P(LocaleCoopPlaytest, TheEnrolmentViewShowsItsClockOnlyWithATime) {
    const std::string time = std::string(enrollView) + "/time";
    StartAsFounder();
    OpenLighthouse(std::string(enrollView) + "/enroll");
    ASSERT_TRUE(Shows(time));
    EXPECT_FALSE(TextOf(time).empty());
    Back();

    Skip(Seconds(manager().GetRemainingTimeOfState() + 2));
    ASSERT_EQ(manager().GetCoopState(), State::NotEnrolled);
    ASSERT_LE(manager().GetRemainingTimeOfState(), 0);
    OpenLighthouse(std::string(enrollView) + "/enroll");
    EXPECT_FALSE(Shows(time)) << "a clock with no time, after the count";
    Shot("coop-enrol-after-the-count");

    Tap(std::string(enrollView) + "/enroll");
    WaitForState(State::WaitingForStart);
    Play(0.5s);
    EXPECT_EQ(Shows(time), manager().GetRemainingTimeOfState() > 0) << "once enrolled";
    Back();
    WaitUntilGone("coop_Screen");
    Play(3s);
    OpenLighthouse(std::string(enrollView) + "/message");
    ASSERT_EQ(World::current().FindAll<CoopEnrollView>().front()->message->localizationKey(),
              "coop_event_WaitingForStart_message");
    EXPECT_EQ(Shows(time), manager().GetRemainingTimeOfState() > 0) << "reopened once enrolled";
    Shot("coop-enrolled-reopened");
}

// A refused enrolment shows neither its alert nor the look of an enrolled tribe.
TEST_F(CoopPlaytest, AFailedEnrolmentSaysNothingOfSuccess) {
    StartInTribe(sandbox::elder);
    network().intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (SandboxTransport::PathOf(request) == "coop/enroll")
            return HttpResponse{.code = 409};
        return std::nullopt;
    };
    AllowError("coop/enroll");
    OpenLighthouse(std::string(enrollView) + "/enroll");
    Tap(std::string(enrollView) + "/enroll");
    Play(2s);
    EXPECT_NE(Alerted(), "coop_event_enrolled_successfully_alert");
    EXPECT_EQ(World::current().FindAll<CoopEnrollView>().front()->message->localizationKey(),
              "coop_event_enrolment_message_for_owners");
    EXPECT_TRUE(Shows(std::string(enrollView) + "/enroll"));
}

// After a refusal, and after the confirmation is left by the back key, another ship can be chosen; the choice sends
// the proposal that was tapped, even when its pooled cell shows another by the time of the answer.
TEST_F(CoopPlaytest, TheShipListTakesChoicesAgainAfterARefusalOrTheBackKeyAndSendsTheTappedProposal) {
    StartInTribe(sandbox::elder);
    StartEvent();
    OpenLighthouse(ShipCell(0));

    TapShip(RowOf(false));
    WaitFor("simpleConfirm_Popup/accept");
    Back();
    WaitUntilGone("simpleConfirm_Popup");
    EXPECT_TRUE(view().shipChooseInteractable);

    network().intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (SandboxTransport::PathOf(request) == "coop/choose")
            return HttpResponse{.code = 409};
        return std::nullopt;
    };
    AllowError("coop/choose");
    TapShip(RowOf(false));
    Tap("simpleConfirm_Popup/accept");
    WaitUntil("the refusal", [&] { return Alerted() == "coop_event_this_ship_is_reserved"; });
    EXPECT_TRUE(view().shipChooseInteractable);
    EXPECT_EQ(view().selectedShipId, -1);
    network().intercept = {};

    // The list is given its rows again in another order while the confirmation is open.
    const int row = RowOf(false);
    const std::int64_t tapped = proposals()[row]->id;
    TapShip(row);
    WaitFor("simpleConfirm_Popup/accept");
    const Ref<CoopShipItemRenderer> cell = view().shiplist->GetRenderer(row).As<CoopShipItemRenderer>();
    std::vector<Any> reversed;
    for (auto proposal = proposals().rbegin(); proposal != proposals().rend(); ++proposal)
        reversed.push_back(Any::Box(ShipItemRendererData{*proposal, false}));
    view().shiplist->SetData(reversed);
    Play(0.5s);
    ASSERT_TRUE(cell);
    EXPECT_NE(cell->GetShipProposal()->id, tapped);
    Tap("simpleConfirm_Popup/accept");
    Play(0.5s);
    const std::vector<std::string> choices = Bodies("coop/choose");
    ASSERT_FALSE(choices.empty());
    EXPECT_EQ(choices.back(), Format("proposalId={0}&", tapped));
    WaitUntil("the coop ship", [&] { return CoopManager::FindCoopShip()->shipData() != nullptr; });
    EXPECT_EQ(CoopManager::FindCoopShip()->shipData()->id, tapped);
}

// A player who comes to the lighthouse once the chest is waiting takes an option by a touch anywhere on its card: the
// button for no reward, which stays hidden beside a chest, takes no touch there.
TEST_F(CoopPlaytest, AChestThatWaitsAtTheLighthouseGivesTheOptionTouchedAnywhereOnItsCard) {
    StartAsFounder();
    StartEvent();
    ASSERT_EQ(Choose(FreeProposal()->id), 200);
    WaitUntil("the coop ship", [&] { return ship().shipData() != nullptr; });
    for (std::size_t row = 0; ship().shipData() && row < ship().shipData()->shipOrderLines.size(); ++row)
        while (ship().shipData() && Free(row) > 0) {
            Load(row);
            ASSERT_FALSE(HasFatalFailure());
        }
    SendEvents();
    WaitUntil("the tribe's points", [&] { return manager().coop->coopPoint() > 0; }, 30s);
    sandbox::AdvanceCoop(server(), myTribe());
    WaitUntil("the closing", [&] { return manager().waitingForPlayerInfo; });
    sandbox::AdvanceCoop(server(), myTribe());
    WaitForState(State::CollectReward);

    OpenLighthouse("coopReward_Popup/stage/ready");
    WaitUntil("the chest's options", [&] { return Shows("coopReward_Popup/options/item_1"); }, 30s);
    Play(2s);
    const int coins = Player::instance()->money();
    Node& option = *screen::Find("coopReward_Popup/options/item_0").front();
    const Rect card = option.Get<UiRect>()->rect();
    const Vec2 middle = option.ToWorld(Vec3::From(card.min() + card.size().Scaled({0.5f, 0.5f}))).xy();
    const Ref<Node> taker = Canvas::Raycast(middle);
    ASSERT_TRUE(taker && taker->IsUnder(option)) << (taker ? taker->name : "nothing") << " takes the touch";
    Tap(middle);
    WaitUntilGone("coopReward_Popup");
    EXPECT_GT(Player::instance()->money(), coins);
    EXPECT_THAT(Bodies("coop/collectreward"), testing::ElementsAre("chosenRewardType=0&"));
    ExpectSameAfterRestart();
}

// A tribe that delivered nothing reaches no chest: the fill lasts no time, and the button that closes the popup
// becomes usable and reports option "0".
TEST_P(LocaleCoopPlaytest, NoPointsLeaveOnlyTheButtonThatReportsNoReward) {
    StartInTribe(sandbox::elder);
    StartEvent();
    sandbox::AdvanceCoop(server(), myTribe());
    WaitUntil("the closing", [&] { return manager().waitingForPlayerInfo; });
    sandbox::AdvanceCoop(server(), myTribe());
    WaitForState(State::CollectReward);
    ASSERT_EQ(manager().coop->coopPoint(), 0);
    OpenLighthouse("coopReward_Popup/stage/ready");
    WaitUntil("the no-reward button", [&] {
        const auto button = WaitFor("coopReward_Popup/noReward/ok").Get<Button>();
        return button && button->interactable();
    });
    EXPECT_FALSE(Shows("coopReward_Popup/options/item_0"));
    Play(1.6s);
    Shot("coop-no-reward");
    ExpectTheChestsScoresClear(&RewardPopup().noRewardButton->node());
    Tap("coopReward_Popup/noReward/ok");
    WaitUntilGone("coopReward_Popup");
    Play(1s);
    EXPECT_THAT(Bodies("coop/collectreward"), testing::ElementsAre("chosenRewardType=0&"));
    // The event's end follows the reward within seconds, and the tribe may enrol again.
    WaitForState(State::NotEnrolled);
    ExpectSameAfterRestart();
    Play(2s);
    EXPECT_FALSE(Shows("coopReward_Popup"));
}

// The tribe's ship does not open while the reward of an event waits: it says so, and opens once the reward is gone.
TEST_P(LocaleCoopPlaytest, TheTribesShipTappedWhileARewardWaitsSaysSoAndOpensNothing) {
    StartInTribe(sandbox::elder);
    StartEvent();
    OpenLighthouse(ShipCell(0));
    ChooseFreeShip();
    ShipElement& element = AwaitShipAtBerth(60s);

    manager().SwitchToWaitingMode();
    manager().SetCoopState();
    ASSERT_EQ(manager().GetCoopState(), State::WaitingForCollectReward);
    Tap(element);
    Play(0.5s);
    EXPECT_EQ(Alerted(), "dont_collect_your_coop_reward");
    EXPECT_NE(LogManager::instance()->textLocalization->resolvedText(), Alerted()) << "in the player's language";
    EXPECT_FALSE(Shows("coopship_Screen"));
    Shot("coop-ship-reward-first");

    manager().waitingForPlayerInfo = false;
    manager().SetCoopState();
    ASSERT_EQ(manager().GetCoopState(), State::DuringTheEvent);
    Tap(element);
    WaitFor("coopship_Screen/lines/item_0");
}

// The start's marker may come after "coop/current" has told of the running event and the player has opened the
// screen on it: the screen stays open.
TEST_P(LocaleCoopPlaytest, AStartMarkerThatComesLateLeavesTheScreenOnTheRunningEvent) {
    StartInTribe(sandbox::elder);
    StartEvent();
    OpenLighthouse(ShipCell(0));
    // Stopped between two ships, with one half in view at each edge.
    view().shiplist->node().parent()->Get<ScrollView>()->SetNormalizedPosition(0, 0.37f);
    Play(0.5s);
    Shot("coop-ships-scrolled");
    Deliver(sandbox::TribeTopic(myTribe()),
            sandbox::ServerMessage(server(), std::make_shared<PlayerRecord>(0, ""), "[COOP_EVENT_STARTED]"));
    Play(2s);
    EXPECT_TRUE(Shows(ShipCell(0)));
    EXPECT_EQ(manager().GetCoopState(), State::DuringTheEvent);
}

// Fails unless the live toast stands in sight, clear of the event screen's title, of the ships' cards, from which the
// player chooses by their cargo, and of its points bar.
void ExpectTheToastClearOfTheEventsScreen(Playtest& game, Node& ships, Node& bar, const std::string& when) {
    const auto toast = ToastManager::instance()->liveToast();
    ASSERT_TRUE(toast && toast->node().activeInTree()) << when;
    EXPECT_FALSE(Overlap(toast->node(), game.WaitFor("coop_Screen/content/ribbon"))) << when;
    EXPECT_FALSE(Overlap(toast->node(), ships)) << when << ": the ships";
    EXPECT_FALSE(Overlap(toast->node(), bar)) << when;
    const Rect shown = RectOf(toast->node()).worldRect();
    const Rect window = RectOf(*toast->node().parent()).worldRect();
    EXPECT_TRUE(shown.y >= window.y && shown.max().y <= window.max().y) << when << ": in the window";
}

// A toast that comes while the event's screen is open, as the tribe's full ship sails, stands clear of the screen's
// title, of the ships and of the bar where the points rise, for all its time.
TEST_P(LocaleCoopPlaytest, AToastThatComesWhileTheEventsScreenIsOpenLeavesItsShipsAndRewardBarClear) {
    StartInTribe(sandbox::elder);
    StartEvent();
    OpenLighthouse(ShipCell(0));
    // The start's toast has gone.
    WaitUntil("no toast", [] { return !ToastManager::instance()->liveToast(); });
    Deliver(sandbox::TribeTopic(myTribe()),
            sandbox::ServerMessage(server(), std::make_shared<PlayerRecord>(0, "Sara"), "[COOP_CHOSEN_SHIP_ENDED]"));
    WaitUntil("the toast", [] { return ToastManager::instance()->liveToast(); });
    // From the end of its slide in until its slide out begins.
    Play(0.6s);
    for (int look = 0; look < 15; ++look) {
        ExpectTheToastClearOfTheEventsScreen(*this, view().shiplist->node(), view().rewardProgressbar->node(),
                                             "at look " + std::to_string(look));
        Play(0.2s);
    }
    Shot("coop-toast-on-open-screen");
    EXPECT_TRUE(Shows(std::string(eventView) + "/rewardBar"));
}

// A toast that stands as the event's screen opens stays, and moves clear of the screen's title, its ships and its
// points bar.
TEST_P(LocaleCoopPlaytest, AToastStandingAsTheEventsScreenOpensGivesWayToItsTitleShipsAndRewardBar) {
    StartInTribe(sandbox::elder);
    StartEvent();
    WaitUntil("no toast", [] { return !ToastManager::instance()->liveToast(); });
    Deliver(sandbox::TribeTopic(myTribe()),
            sandbox::ServerMessage(server(), std::make_shared<PlayerRecord>(0, "Sara"), "[COOP_CHOSEN_SHIP_ENDED]"));
    WaitUntil("the toast", [] {
        const auto toast = ToastManager::instance()->liveToast();
        return toast && toast->node().activeInTree();
    });
    Play(0.6s);
    OpenLighthouse(ShipCell(0));
    ExpectTheToastClearOfTheEventsScreen(*this, view().shiplist->node(), view().rewardProgressbar->node(),
                                         "once the screen is open");
    Shot("coop-toast-before-open-screen");
    EXPECT_TRUE(Shows(std::string(eventView) + "/rewardBar"));
}

// The event's screen that opens again shows the time that is left from its first frame on.
TEST_F(CoopPlaytest, TheEventsScreenOpensAgainWithTheTimeLeftNow) {
    StartInTribe(sandbox::elder);
    StartEvent();
    OpenLighthouse(ShipCell(0));
    const std::string time = std::string(eventView) + "/top/time/value";
    const std::string shown = TextOf(time);
    Back();
    Play(20s);
    Tap(*World::current().FindAll<LightHouse>().front());
    WaitUntil("the screen", [&] { return Shows(time); });
    EXPECT_NE(TextOf(time), shown) << "the time of the last opening";
}

// Where the camera stands from the berth of the tribe's ship, in the window's pixels.
float FromTheBerth() {
    const ShipElement& ship = *CoopShipMovementManager::instance()->CurrentShip();
    const Vec3 berth = ship.node().GetInChildren<CoopShipDecorator>(true)->berth();
    const Vec2 middle{static_cast<float>(Display::width() / 2), static_cast<float>(Display::height() / 2)};
    return (Camera::main()->WorldToScreen(berth).xy() - middle).length();
}

// Sends the camera to the building farthest from the harbor, and gives how far from the berth it then looks.
float LookFarFromTheHarbor(Playtest& game) {
    const Vec3 harbor = CoopShipMovementManager::instance()->CurrentShip()->node().position();
    Building* far = nullptr;
    for (Building* building : World::current().FindAll<Building>())
        if (!far || (building->position() - harbor).length() > (far->position() - harbor).length())
            far = building;
    Camera::main()->node().GetInParents<CameraPan>()->Moveto(far->position());
    game.Play(3s);
    return FromTheBerth();
}

// "Go to ship" glides the camera to the berth of the tribe's ship before the ship's screen opens.
TEST_F(CoopPlaytest, GoToShipGlidesTheCameraToTheShipsBerth) {
    StartInTribe(sandbox::elder);
    StartEvent();
    OpenLighthouse(ShipCell(0));
    ChooseFreeShip();
    const float before = LookFarFromTheHarbor(*this);
    ASSERT_GT(before, 200);
    OpenLighthouse(std::string(eventView) + "/top/goToShip");
    Tap(std::string(eventView) + "/top/goToShip");
    Play(0.9s);
    EXPECT_LT(FromTheBerth(), before / 2);
    WaitFor("coopship_Screen/lines/item_0");
}

// Whether the ship stands inside the window.
bool InView(const ShipElement& ship) {
    const Vec2 seen = Camera::main()->WorldToScreen(ship.node().position()).xy();
    return seen.x >= 0 && seen.y >= 0 && seen.x <= static_cast<float>(Display::width()) &&
           seen.y <= static_cast<float>(Display::height());
}

// The tribe's new ship closes the screen on top, and the camera meets it as it sails in and goes along with it to its
// berth; a tap on the tribe chat's toast of a chosen ship brings it back there from wherever it has gone since.
TEST_F(CoopPlaytest, ANewShipAndItsToastInTheChatBringTheCameraToItsBerth) {
    StartInTribe(sandbox::elder);
    StartEvent();
    OpenLighthouse(ShipCell(0));
    float before = LookFarFromTheHarbor(*this);
    ASSERT_GT(before, 200);
    ChooseFreeShip();
    EXPECT_FALSE(Shows("coop_Screen"));
    ShipElement& sailing = *CoopShipMovementManager::instance()->CurrentShip();
    ASSERT_EQ(sailing.state, ShipAnimationState::arriving);
    // The camera glides from afar to meet it first.
    Play(1.5s);
    for (int look = 0; look < 40 && sailing.state == ShipAnimationState::arriving; ++look) {
        EXPECT_TRUE(InView(sailing)) << "at " << look << " s of the way in";
        Play(1s);
    }
    AwaitShipAtBerth(30s);
    Play(3s);
    EXPECT_LT(FromTheBerth(), before / 2);

    before = LookFarFromTheHarbor(*this);
    Deliver(sandbox::TribeTopic(myTribe()),
            sandbox::ServerMessage(server(), std::make_shared<PlayerRecord>(0, "Sara"), "[ADMIN_CHOSE_NEW_COOP_SHIP]"));
    WaitUntil("the toast", [&] {
        const auto toast = ToastManager::instance()->liveToast().As<DefaultToast>();
        return toast && toast->bodyText->localizationKey() == "coop_ship_pick_toast_message_with_name";
    });
    Play(0.6s);
    Shot("coop-ship-pick-toast");
    Tap("simple_Toast");
    Play(0.9s);
    EXPECT_LT(FromTheBerth(), before / 2);
}

// The camera in the closest view, come to rest.
void ZoomAllTheWayIn(Playtest& game) {
    Camera::main()->node().GetInParents<CameraPan>()->Zoomto(0);
    game.Play(3s);
}

// In the closest view, in a wide window and in one narrower than 16:9, the camera's stop on the new ship's way in keeps
// its berth in sight, where the ship then lies and is tapped.
class ClosestViewCoopPlaytest : public CoopPlaytest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    ClosestViewCoopPlaytest() {
        options().width = GetParam().first;
        options().height = GetParam().second;
    }
};

TEST_P(ClosestViewCoopPlaytest, TheNewShipLiesInViewAtItsBerth) {
    StartInTribe(sandbox::elder);
    StartEvent();
    OpenLighthouse(ShipCell(0));
    ZoomAllTheWayIn(*this);
    ChooseFreeShip();
    ShipElement& sailing = AwaitShipAtBerth(40s);
    Play(2s);
    Shot(Format("coop-ship-berthed-closest-{0}x{1}", GetParam().first, GetParam().second));
    const Vec2 seen = Camera::main()->WorldToScreen(sailing.node().position()).xy();
    EXPECT_TRUE(InView(sailing)) << "at " << seen.x << ", " << seen.y;
    Tap(sailing);
    WaitFor("coopship_Screen/lines/item_0");
}

INSTANTIATE_TEST_SUITE_P(Windows, ClosestViewCoopPlaytest, testing::Values(std::pair{1280, 720}, std::pair{1024, 768}));

// The ship's picture as drawn, in the window's pixels from its bottom left.
Rect Drawn(const ShipElement& ship) {
    std::optional<Rect> shown;
    for (const auto& body : ship.node().GetAllInChildren<FixedSkeletonAnimation>()) {
        const Rect drawn = body->Place(Camera::main()->projection()).MapBounds(body->bounds());
        shown = !shown
                    ? drawn
                    : Rect::Between({std::min(shown->x, drawn.x), std::min(shown->y, drawn.y)},
                                    {std::max(shown->max().x, drawn.max().x), std::max(shown->max().y, drawn.max().y)});
    }
    return shown.value_or(Rect{});
}

// The collider's box on the ground: the hull's x and z spans.
Rect Hull(const ShipElement& ship) {
    const Collider& box = *ship.node().Get<Collider>();
    const Vec3 middle = ship.node().position() + box.center;
    return Rect{middle.x - box.size.x / 2, middle.z - box.size.z / 2, box.size.x, box.size.z};
}

// Both ships in at once, in every window and language, in the view that the city opens with and in the closest: the
// harbor's own and the tribe's lie at the heads of the harbor's piers, off its seaward edge and level with it, apart
// from each other. Where the camera stops when the tribe's ship sails in and when the harbor opens, the ship of that
// view is in full view and clear of the HUD, and in the opening view the other ship is too.
class HarborViewPlaytest : public CoopPlaytest,
                           public testing::WithParamInterface<std::tuple<std::pair<int, int>, std::string, bool>> {
protected:
    HarborViewPlaytest() {
        std::tie(options().width, options().height) = std::get<0>(GetParam());
        options().locale = std::get<1>(GetParam());
    }

    static bool closest() { return std::get<2>(GetParam()); }
    std::string ShotName(std::string_view view) {
        return Format("{0}-{1}x{2}{3}", view, options().width, options().height, closest() ? "-closest" : "");
    }

    // The harbor's ship, enrolled with the wait skipped for gems, sails in and lies at its berth.
    ShipElement& BerthHarborShip() {
        Harbor& harbor = Element<Harbor>("harbor");
        Tap(harbor);
        WaitFor("harbor_Popup/finishReach");
        Play(1s);
        Tap("harbor_Popup/finishReach");
        Tap("consumeGem_Popup/accept");
        WaitFor("harbor_Screen/products");
        Back();
        HarborShip& record = *harbor.harborShip;
        Skip(Seconds(std::max(record.remainingTimeToArrival(), 0) + 1));
        ShipElement& ship = *HarborShipMovementManager::instance()->CurrentShip();
        WaitUntil("the harbor's ship at its berth", [&] { return ship.state == ShipAnimationState::arrived; }, 60s);
        return ship;
    }

    // The view's own ship first, and in the opening view the other after it.
    void ExpectInFullView(const ShipElement& own, const ShipElement& other) {
        const Rect window{0, 0, static_cast<float>(Display::width()), static_cast<float>(Display::height())};
        for (const ShipElement* ship : {&own, &other}) {
            if (ship == &other && closest())
                break;
            const Rect drawn = Drawn(*ship);
            SCOPED_TRACE(Format("the {0} drawn at {1}, {2} to {3}, {4}", ship->node().name, drawn.x, drawn.y,
                                drawn.max().x, drawn.max().y));
            EXPECT_TRUE(window.Contains(drawn.min()) && window.Contains(drawn.max())) << "it leaves the window";
            for (const std::string name : {"LevelIndicator", "PlayerNameIndicator", "RankIndicator", "notices",
                                           "counters", "settings", "achievements", "menu", "landmarks"})
                EXPECT_FALSE(RectOf(WaitFor("HUD/" + name)).worldRect().Overlaps(drawn)) << "it lies under " << name;
        }
    }
};

TEST_P(HarborViewPlaytest, BothShipsLieAtThePiersApartAndClearOfTheHud) {
    StartInTribe(sandbox::elder);
    ShipElement& harborShip = BerthHarborShip();
    StartEvent();
    OpenLighthouse(ShipCell(0));
    if (closest())
        ZoomAllTheWayIn(*this);
    ChooseFreeShip();
    ShipElement& coopShip = AwaitShipAtBerth(40s);
    Play(2s);
    Shot(ShotName("coop-ship-berthed"));
    {
        SCOPED_TRACE("where the tribe's ship sailed in");
        ExpectInFullView(coopShip, harborShip);
    }

    // Off the seaward (+x) edge of the harbor's footprint by no more than the piers' reach, and level with it.
    const Harbor& harbor = Element<Harbor>("harbor");
    const float tile = TileManager2::instance()->tilesData().tileSize;
    const Vec2 half = Vec2{static_cast<float>(harbor.size().x), static_cast<float>(harbor.size().z)} * (tile / 2);
    const Rect footprint{harbor.position().x - half.x, harbor.position().z - half.y, 2 * half.x, 2 * half.y};
    for (const ShipElement* ship : {&harborShip, &coopShip}) {
        const Vec3 berth = ship->node().position();
        SCOPED_TRACE(Format("the {0} at {1}, {2}", ship->node().name, berth.x, berth.z));
        EXPECT_GT(berth.x, footprint.max().x) << "on the harbor's land";
        EXPECT_LE(berth.x - footprint.max().x, 2 * tile) << "out in the open water";
        EXPECT_GE(berth.z, footprint.min().y);
        EXPECT_LE(berth.z, footprint.max().y);
    }
    EXPECT_FALSE(Hull(harborShip).Overlaps(Hull(coopShip))) << "one ship on the other";

    // The harbor's screen brings the camera to the harbor and its ship; back on the map, there they are.
    Tap(harborShip);
    WaitFor("harbor_Screen/lines");
    Play(1s);
    Back();
    Play(2s);
    Shot(ShotName("harbor-ships-berthed"));
    SCOPED_TRACE("where the harbor opened");
    ExpectInFullView(harborShip, coopShip);
}

INSTANTIATE_TEST_SUITE_P(WindowsAndLanguages, HarborViewPlaytest,
                         testing::Combine(testing::Values(std::pair{1024, 768}, std::pair{1280, 720},
                                                          std::pair{1920, 1080}),
                                          testing::Values("fa_IR", "en_US"), testing::Bool()));

// Presses of a line that a teammate fills while they wait in the batch: the server hands their goods back with the
// answer, and the gems that the presses paid fill the piggy bank on both sides.
class HeldBackCoopPlaytest : public CoopPlaytest {
protected:
    // Two presses of the ship's first line, each buying its goods with gems, and the teammate's slots; the ship may
    // sail, as far as the player knows, before the batch goes.
    std::shared_ptr<ShipOrderLine> PressTwiceAsATeammateLeaves(int slotsLeft, bool sailsMeanwhile = false) {
        StartInTribe(sandbox::elder);
        StartEvent();
        OpenLighthouse(ShipCell(0));
        ChooseFreeShip();
        auto line = CoopManager::FindCoopShip()->shipData()->shipOrderLines.front();
        const ResourceType good = Resource::GetType(*line->productType);
        EXPECT_GE(line->availableSlots, 2);
        // None of the good, so that each press buys it with gems.
        SendEvents();
        {
            sandbox::City city = server().OpenCity(Player::instance()->id());
            city.Take(good, city.Count(good));
            city.Add(ResourceType::gem, 500);
            server().players().Save(city.data());
        }
        Restart();
        WaitForState(State::DuringTheEvent);
        WaitUntil("the coop ship", [] {
            const auto ship = CoopManager::FindCoopShip();
            return ship && ship->shipData() != nullptr;
        });
        Play(2s);
        OpenLighthouse(std::string(eventView) + "/top/goToShip");
        Tap(std::string(eventView) + "/top/goToShip");
        WaitFor("coopship_Screen/lines/item_0");
        Play(1s);
        const int gems = Player::instance()->pearl();
        for (int press = 0; press < 2; ++press) {
            Tap("coopship_Screen/lines/item_0/end/load");
            Tap("buyRequirements_Popup/accept");
            Play(0.3s);
        }
        EXPECT_LT(Player::instance()->pearl(), gems) << "the presses paid";
        EXPECT_TRUE(Sent("OnCoopBatchedLoadSlot").empty()) << "the batch waits";

        const auto held = server().database().Run("SELECT record FROM coopShips WHERE tribe = ?", {myTribe()});
        EXPECT_FALSE(held.empty());
        if (held.empty())
            return line;
        const auto stored = Decode<HarborShipData>(held[0][0].As<std::string>());
        for (const auto& each : stored->shipOrderLines)
            if (each->id == line->id)
                each->availableSlots = slotsLeft;
        server().database().Run("UPDATE coopShips SET record = ? WHERE tribe = ?", {stored->Write(), myTribe()});
        if (sailsMeanwhile)
            CoopManager::FindCoopShip()->SetShipData(nullptr);
        WaitUntil("the batch", [&] { return !Sent("OnCoopBatchedLoadSlot").empty(); }, 10s);
        return line;
    }

    void ExpectTheBankAndTheCityAsTheServersAre(ResourceType good) {
        const sandbox::City city = server().OpenCity(Player::instance()->id());
        EXPECT_EQ(Player::instance()->GetResourceCount(good), city.Count(good)) << "the held back goods came back";
        EXPECT_EQ(Player::instance()->pearl(), city.Count(ResourceType::gem));
        EXPECT_EQ(Player::instance()->xp(), city.Count(ResourceType::xp)) << "no experience for what was not loaded";
        const Task<int> bank = PiggyBankController::instance()->GetCurrencyAmount();
        WaitUntil("the bank", [&] { return bank.done(); });
        EXPECT_GT(bank.result(), 0);
        EXPECT_EQ(ToString(bank.result()), city.profile().GetOr("sandbox.piggybank.amount"));
    }
};

TEST_F(HeldBackCoopPlaytest, AHeldBackSlotsGoodsComeBackAndTheGemsOfTheShortfallFillTheBankOnBothSides) {
    const auto line = PressTwiceAsATeammateLeaves(1);
    SendEvents();
    Play(1s);
    const ResourceType good = Resource::GetType(*line->productType);
    EXPECT_EQ(server().OpenCity(Player::instance()->id()).Count(good), line->productCount) << "one slot's goods";
    ExpectTheBankAndTheCityAsTheServersAre(good);
}

// The tribe may fill the rest of the ship, and it sails, before the answer: the ship's news can reach the player
// first, and the ship whose lines the goods were meant for is gone by the time they come back.
TEST_F(HeldBackCoopPlaytest, TheExperienceOfGoodsHandedBackGoesWithThemWhenTheirShipHasSailedMeanwhile) {
    const auto line = PressTwiceAsATeammateLeaves(0, true);
    SendEvents();
    Play(1s);
    ExpectTheBankAndTheCityAsTheServersAre(Resource::GetType(*line->productType));
}

// The popup of a batch that the server refused reloads the game over whatever is open: the coop ship's screen, the
// tribe's chat, the coop's screen, and the bundle's context that they call. Each reload comes back to the running
// event and the tribe's ship.
TEST_F(CoopPlaytest, ARefusedBatchReloadsTheGameOverTheSocialScreensAsOftenAsItIsRefused) {
    StartInTribe(sandbox::elder);
    StartEvent();
    OpenLighthouse(ShipCell(0));
    ChooseFreeShip();
    for (const char* complaint :
         {"Received logical error Conflict", "HttpRequest", "Request failed", "ServerErrorCode"})
        AllowError(complaint);

    const std::string goToShip = std::string(eventView) + "/top/goToShip";
    const std::function<void()> opens[] = {
        [&] {
            OpenLighthouse(goToShip);
            Tap(goToShip);
            WaitFor("coopship_Screen/lines/item_0");
        },
        [&] {
            Tap("TribeButton");
            WaitFor("tribe_Screen/pages/chat/input");
        },
        [&] { OpenLighthouse(goToShip); },
    };
    for (const auto& open : opens) {
        open();
        Play(1s);
        network().intercept = [](const HttpRequest& request) {
            return SandboxTransport::PathOf(request) == "event/fire" ? std::optional(HttpResponse{.code = 409})
                                                                     : std::nullopt;
        };
        NetworkManager::instance()->AddEvent("OnStressTest", {}, true);
        WaitUntil("the reload popup", [&] { return Shows("noInternetConnection_Popup"); });
        Play(0.5s);
        network().intercept = {};
        const Ref<AppController> before = AppController::instance();
        Tap("noInternetConnection_Popup/item_0");
        WaitUntil("the restart", [&] { return !before; });
        WaitUntilLoaded();
        WaitForState(State::DuringTheEvent);
        WaitUntil("the tribe's ship",
                  [] { return CoopManager::FindCoopShip() && CoopManager::FindCoopShip()->shipData(); });
        Play(2s);
    }
    EXPECT_THAT(Sent("OnStressTest"), testing::SizeIs(3)) << "each refused batch came back with the next load";
}

} // namespace
} // namespace marnavo

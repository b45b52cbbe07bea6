/*
 * Sends gains, presents, costs and bursts flying through GUIAnimator and checks where the items
 * are, what they show and when the money counter hears of them. InFlight() gives the items on
 * their way, and moneyUpdates counts the MoneyGUIUpdate events since SetUp. The popup test also
 * asks what is drawn foremost in the middle of the window.
 */
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "support/PlaytestFixture.h"
#include "ui/GUIUtils.h"
#include "ui/flying/FlyingItems.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

class FlyingPlaytest : public PlaytestFixture, public Object {
protected:
    void SetUp() override {
        Start();
        // Subscribed after Start(), so updates raised while the game starts are not counted.
        Player::instance()->MoneyGUIUpdate.Add(this, [this] { ++moneyUpdates; });
    }

    // Those in the pool are inactive.
    static std::vector<Ref<FloatingItem>> InFlight() {
        return World::current().root().GetAllInChildren<FloatingItem>();
    }

    // What is drawn foremost in the middle of the window, where a present waits: what a touch there reaches.
    static Ref<Node> InFrontInTheMiddle() { return Canvas::Raycast({640, 360}); }

    static constexpr Vec3 source{400, 200, 0};
    int moneyUpdates = 0;
};

TEST_F(FlyingPlaytest, AGainMovesItsCounterWhenItLandsThereAndIsReused) {
    // A gain of nothing sends no item, so the one in flight is the 12.
    GUIAnimator::Achieve(ResourceType::money, 0, source, 1s, 0s, false);
    GUIAnimator::Achieve(ResourceType::money, 12, source, 1s, 0s, false);
    ASSERT_EQ(InFlight().size(), 1u);
    const Ref<FloatingItem> item = InFlight()[0];
    EXPECT_EQ(TextOf("AchievedItem"), "+ 12");

    Vec3 lastSeen;
    WaitUntil("it lands", [&] {
        // Kept from the last look before the counter moved: once the item has landed it goes back
        // to the pool, and its position no longer tells where it came down.
        lastSeen = moneyUpdates == 0 ? item->node().position() : lastSeen;
        return moneyUpdates > 0;
    });
    EXPECT_LT((lastSeen - GUIUtils::GetDestination(ResourceType::money)->position()).length(), 80);

    // The landed item is taken from the pool again. A gain of one shows no number, which also
    // proves that the old "+ 12" was cleared.
    GUIAnimator::Achieve(ResourceType::wheat, 1, source, 1s, 0s, false);
    EXPECT_EQ(InFlight().at(0), item);
    EXPECT_EQ(TextOf("AchievedItem"), "");
    Play(2s);
    GUIAnimator::Achieve(ResourceType::money, 4900, source, 1s, 0s, false);
    EXPECT_EQ(TextOf("AchievedItem"), "+ 4,900") << "grouped as the money counter shows it";
}

TEST_F(FlyingPlaytest, GainsThatLeaveOnePlaceTogetherLeaveSideBySide) {
    GUIAnimator::Achieve(ResourceType::money, 800, source, 1s, 0s, false);
    GUIAnimator::Achieve(ResourceType::wheat, 3, source, 1s, 0s, false);
    // 10 units aside still counts as the same place, so this gain is moved apart from the other
    // two.
    GUIAnimator::Achieve(ResourceType::egg, 2, source + Vec3{10, 0, 0}, 1s, 0s, false);
    const auto items = InFlight();
    ASSERT_EQ(items.size(), 3u);
    std::vector<float> xs;
    for (const Ref<FloatingItem>& item : items)
        xs.push_back(item->node().position().x);
    // Sorted because it does not matter here which gain goes to which side. The middle one must
    // stand at the source itself.
    std::ranges::sort(xs);
    EXPECT_GT(xs[1] - xs[0], 60);
    EXPECT_GT(xs[2] - xs[1], 60);
    EXPECT_NEAR(xs[1], source.x, 1) << "the first leaves from the place itself, the others on either side";

    Play(1s);
    GUIAnimator::Achieve(ResourceType::wheat, 2, source, 1s, 0s, false);
    EXPECT_THAT(InFlight(), testing::Contains(testing::Truly([](const Ref<FloatingItem>& item) {
                    return (item->node().position() - source).length() < 1;
                })))
        << "a later one leaves from the place again";
}

TEST_F(FlyingPlaytest, APresentWaitsInTheMiddleUntilItIsTapped) {
    GUIAnimator::Reward(ResourceType::money, 250, source, 1s, 0s, false);
    Play(2s);
    EXPECT_EQ(InFlight().at(0)->node().position().xy(), (Vec2{640, 360}));
    Shot("present");
    // The tap sends the present off before its own timer does. Had both thrown it, the counter
    // would have moved twice.
    Tap(Vec2{640, 360});
    Play(1.2s);
    EXPECT_EQ(moneyUpdates, 1);
    Play(3s);
    EXPECT_EQ(moneyUpdates, 1) << "its timer must not throw it again";
}

TEST_F(FlyingPlaytest, APopupThatOpensCoversWhatIsOnItsWayAndWhatLeavesLaterFliesOverIt) {
    GUIAnimator::Reward(ResourceType::storage, 25, source, 1s, 0s, false);
    Play(1.2s);
    const Ref<FloatingItem> first = InFlight().at(0);
    // Makes sure that the present is foremost before the popup opens; otherwise the next check
    // would prove nothing.
    ASSERT_TRUE(InFrontInTheMiddle()->IsUnder(first->node()));

    const Ref<BasePopup> popup = PopupManager::instance()->Add(PopupType::simpleConfirm, AnyMap{{"message", "sure"}});
    Play(0.3s);
    EXPECT_TRUE(InFrontInTheMiddle()->IsUnder(popup->node())) << "the present stays drawn over the popup";
    Shot("present-under-popup");

    GUIAnimator::Reward(ResourceType::money, 250, source, 1s, 0s, false);
    Play(1.2s);
    const auto flying = InFlight();
    // The first present may still be waiting under the popup, so the second is found as the item
    // that is not the first.
    const auto second = std::ranges::find_if(flying, [&](const Ref<FloatingItem>& item) { return item != first; });
    ASSERT_NE(second, flying.end());
    EXPECT_TRUE(InFrontInTheMiddle()->IsUnder((*second)->node())) << "a present of the popup's own hides behind it";
    popup->Close();
    Play(0.1s);
    EXPECT_TRUE(InFrontInTheMiddle()->IsUnder((*second)->node())) << "the closing popup passes in front of it";
    Shot("present-over-popup");

    // Nobody taps these two: each leaves the middle by itself. Both must be back in the pool
    // before the next reward, so that it gets a used item.
    WaitUntil("both land", [] { return InFlight().empty(); });
    PopupManager::instance()->Add(PopupType::simpleConfirm, AnyMap{{"message", "sure"}});
    GUIAnimator::Reward(ResourceType::money, 250, source, 1s, 0s, false);
    Play(1.2s);
    EXPECT_TRUE(InFrontInTheMiddle()->IsUnder(InFlight().at(0)->node())) << "a reused item forgot the last popup";
}

TEST_F(FlyingPlaytest, ACostMovesTheCountersAtOnceAndSkipsWhatIsFree) {
    const Requirements costs{{ResourceType::money, 3}, {ResourceType::egg, 0}, {ResourceType::wheat, 5}};
    GUIAnimator::Reduce(costs, {}, 1s, 0s, false);
    // No frame has run since Reduce(): the counter has moved already, while both items have yet to
    // fly. The egg that costs 0 sends none.
    EXPECT_EQ(InFlight().size(), 2u);
    EXPECT_EQ(moneyUpdates, 1);
    // 1.5 s falls between the two landings and 2 s after both. The landing of a cost does not move
    // the counter again.
    Play(1.5s);
    EXPECT_EQ(InFlight().size(), 1u) << "they leave a third of the duration apart";
    Play(0.5s);
    EXPECT_EQ(InFlight().size(), 0u);
    EXPECT_EQ(moneyUpdates, 1);
}

TEST_F(FlyingPlaytest, ABurstSharesTheLimitAmongItsKinds) {
    const Task<int> limit = GUIAnimator::MaxAnimationItemCount();
    // The limit arrives through a task, so its result may be read only when that is done.
    WaitUntil("the bundle answers", [&] { return limit.done(); });
    for (const char* name : {"money", "gem", "wheat"})
        GUIAnimator::AddExplosionItems(name, 1, false);
    GUIAnimator::StartExplodeAnimation(source, 0.5s, 0s, false);

    // The share is rounded, so the total can pass the limit: 20 would give 7 of each kind, 21 in
    // all. Each money item moves the counter once when it lands.
    const int each = RoundToInt(limit.result() / 3.0);
    EXPECT_EQ(CountOf(InFlight()), 3 * each);
    Play(1.5s);
    EXPECT_EQ(moneyUpdates, each);
}

} // namespace

} // namespace marnavo

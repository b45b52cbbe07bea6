/*
 * Turns gains and costs into flying icons: it converts the source to screen pixels where needed,
 * shifts icons that leave one place together, and hands each flight to a pooled item. Bursts work
 * in two steps: AddExplosionItems collects counts per type, and StartExplodeAnimation takes them
 * all and launches a limited number of icons. The collected counts, the limit and the recent
 * departures are kept in process state, shared by all callers.
 */
#include "ui/flying/GUIAnimator.h"

#include "base/Clock.h"
#include "base/ProcessState.h"
#include "base/Ulvlogger.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "jshost/JsScript.h"
#include "map/SceneManager.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "ui/GUIUtils.h"
#include "ui/flying/FlyingItems.h"
#include "ui/localization/Localization.h"

#include <limits>

namespace marnavo {
namespace {

// Used when the script call fails, so that bursts still fly.
constexpr int fallbackLimit = 5;

struct Bursts {
    std::optional<Task<int>> limit;
    OrderedMap<ResourceType, int> explosionItems;
};

// Where flights have just left from, and how many left each place.
struct Departures {
    // `point` and `time` belong to the first flight and are not moved by later ones, so a group
    // closes 0.25 s after it began.
    struct Place {
        Vec3 point;
        Seconds time;
        int count = 1;
    };
    std::vector<Place> places;
};

// Flights that leave one place together, such as a price and the goods that it buys, leave side by side: the first
// from the place itself, the next to its right, the next to its left, and so on. Otherwise their icons and
// counts pile up on each other.
Vec3 BesideOthers(Vec3 point) {
    constexpr Seconds together = 0.25s;
    auto& places = ProcessState<Departures>().places;
    const Seconds now = Clock::Monotonic();
    std::erase_if(places, [&](const Departures::Place& place) { return now - place.time > together; });
    const float step = static_cast<float>(Display::height()) * 0.12f;
    for (Departures::Place& place : places) {
        // Places closer than half a step count as one. On a display 1080 high the step is 129.6,
        // so that is anything under 64.8.
        if ((place.point - point).length() >= step / 2)
            continue;
        // Odd turns go right and even ones left, and the distance grows every second turn: turns
        // 1, 2, 3 and 4 give +1, -1, +2 and -2 steps.
        const int turn = place.count++;
        const float side = (turn % 2 == 1 ? 1.0f : -1.0f) * static_cast<float>((turn + 1) / 2) * step;
        return place.point + Vec3{side, 0, 0};
    }
    places.push_back({point, now});
    return point;
}

Task<int> getMaxAnimationItemCount() {
    try {
        co_return (co_await JsScript::GUIController::GetGUIMaxAnimationItemCount()).AsInt();
    } catch (const std::exception& error) {
        Ulvlogger::LogWarningFormat("GUIAnimator/getMaxAnimationItemCount: failed with error {0}", error.what());
        co_return fallbackLimit;
    }
}

Vec3 OnScreen(Vec3 source, bool is3D) {
    return is3D ? Vec3::From(Camera::main()->WorldToScreen(source).xy()) : source;
}

bool IsZero(Vec3 v) {
    // A tolerance rather than an exact test: anything shorter than 0.00001 counts as zero.
    return v.squaredLength() < 1e-10f;
}

template <class Item>
void Launch(const std::string& key, const FloatingItem::Flight& flight) {
    if (const Ref<Item> item = FloatingItem::Instantiate<Item>(key, GUIUtils::_canvas()))
        item->Create(flight);
}

void RefreshCounters(const Requirements& spent) {
    const auto includes = [&spent](ResourceType type) {
        return std::ranges::any_of(spent,
                                   [type](const Requirement& cost) { return cost.count > 0 && cost.type() == type; });
    };
    // Needs a player to exist. Money and gems get their own update only if the costs include a
    // positive amount of them.
    Player& player = *Player::instance();
    player.UpdateResourceGUI(false);
    if (includes(ResourceType::money))
        player.UpdateMoneyGUI(true);
    if (includes(ResourceType::gem))
        player.UpdateGemGUI(true);
}

} // namespace

void GUIAnimator::Achieve(ResourceType type, int quantity, Vec3 source, Seconds duration, Seconds delay, bool is3D) {
    // BesideOthers records a departure, so it must not run for a gain that shows nothing, or the
    // next icon would be shifted for no reason.
    if (quantity > 0)
        Launch<AchievedItem>("AchievedItem", {type, quantity, BesideOthers(OnScreen(source, is3D)), duration, delay});
}

void GUIAnimator::Achieve(const Requirement& requirement, Vec3 source, Seconds duration, Seconds delay, bool is3D) {
    Achieve(requirement.type(), requirement.count, source, duration, delay, is3D);
}

void GUIAnimator::Reward(ResourceType type, int quantity, Vec3 source, Seconds duration, Seconds delay, bool is3D) {
    Launch<RewardItem>("RewardItem", {type, quantity, BesideOthers(OnScreen(source, is3D)), duration, delay});
}

void GUIAnimator::Reward(const Requirement& reward, Vec3 source, Seconds duration, Seconds delay, bool is3D) {
    Reward(reward.type(), reward.count, source, duration, delay, is3D);
}

void GUIAnimator::InCounterOrder(std::vector<Requirement>& gains) {
    // Negating x turns the ascending order round for right-to-left reading: counters at 100 and
    // 900 get keys -100 and -900, so the one at 900 comes first. The stable sort keeps gains with
    // equal keys, such as those without a counter, in their given order.
    const float reading = Localization::isRTL() ? -1.0f : 1.0f;
    const auto place = [reading](const Requirement& gain) {
        const Ref<Node> counter = GUIUtils::GetDestination(gain.type());
        return counter ? reading * counter->position().x : std::numeric_limits<float>::max();
    };
    std::ranges::stable_sort(gains, std::less(), place);
}

void GUIAnimator::Reduce(const Requirements& resources, Vec3 source, Seconds duration, Seconds delay, bool is3D) {
    Reduce(resources, source, duration, delay, is3D, {});
}

void GUIAnimator::Reduce(const Requirements& resources, Vec3 source, Seconds duration, Seconds delay, bool is3D,
                         const ReduceOptions& options) {
    Node& parent = is3D ? SceneManager::instance()->node() : GUIUtils::_canvas();
    // In the interface a zero source stands for the canvas's own position.
    if (!is3D && IsZero(source))
        source = parent.position();

    for (const Requirement& cost : resources) {
        const Ref<ReducedItem> item =
            cost.count > 0 ? FloatingItem::Instantiate<ReducedItem>(is3D ? "ReducedItem_3D" : "ReducedItem", parent)
                           : nullptr;
        if (!item)
            continue;
        // Costs follow one another by a third of the duration: with 1.5 s and no delay they start
        // at 0.5, 1 and 1.5 s. Costs that are skipped add no wait.
        delay += duration / 3;
        // Set before Create, which reads both fields.
        item->sourceScale = IsZero(options.sourceScale) ? Vec3::Uniform(is3D ? 1.0f / 3 : 2) : options.sourceScale;
        item->showMines = options.showMines;
        item->Create({cost.type(), cost.count, is3D ? source : BesideOthers(source), duration, delay}, options.start);
    }
    if (!options.preventGUIUpdating)
        RefreshCounters(resources);
}

Task<int> GUIAnimator::MaxAnimationItemCount() {
    std::optional<Task<int>>& limit = ProcessState<Bursts>().limit;
    // The task itself is kept, not its result, so callers that come before the answer share one
    // request. A fallback after a failure is kept in the same way.
    if (!limit)
        limit = getMaxAnimationItemCount();
    return *limit;
}

// The name is taken by value because it is read after the wait, when a caller's string could be
// gone.
Task<> GUIAnimator::AddExplosionItems(std::string productName, int quantity, bool reset) {
    if (reset)
        ProcessState<Bursts>().explosionItems = {};
    if (quantity <= 0)
        co_return;
    // With a limit of 5, a quantity of 2 records 5 icons and a quantity of 8 records 8.
    const int count = std::max(quantity, co_await MaxAnimationItemCount());
    // Looked up after the wait, since the map may be replaced while this call is suspended. The
    // sum below is made in double, where two ints cannot overflow.
    int& recorded = ProcessState<Bursts>().explosionItems[Resource(productName).type];
    recorded = Truncate<int>(static_cast<double>(recorded) + count);
}

Task<> GUIAnimator::StartExplodeAnimation(Vec3 source, Seconds duration, Seconds delay, bool is3D) {
    // Taken out before the wait, so a second start does not launch these again and icons added
    // meanwhile belong to the next burst.
    const auto items = std::exchange(ProcessState<Bursts>().explosionItems, {});
    float total = 0;
    for (const auto& [type, count] : items)
        total += static_cast<float>(count);
    // Also keeps the division below from having a zero divisor.
    if (total <= 0)
        co_return;

    // Converted before the wait, so the burst leaves from where the source was on screen at the
    // call.
    source = OnScreen(source, is3D);
    // Scales the types down in proportion. With a limit of 5 and counts of 10 and 5 the ratio is
    // 1/3, giving 3 and 2 icons. Rounding per type can miss the limit slightly, and a small share
    // can round to none.
    const float ratio = std::min(static_cast<float>(co_await MaxAnimationItemCount()) / total, 1.0f);
    for (const auto& [type, count] : items) {
        for (int left = RoundToInt(static_cast<float>(count) * ratio); left > 0; --left)
            Launch<ExplodeItem>("ExplodeItem", {type, 1, source, duration, delay});
    }
}

} // namespace marnavo

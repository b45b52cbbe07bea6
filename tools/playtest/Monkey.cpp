#include "tools/playtest/Monkey.h"

#include "base/Random.h"
#include "core/AppController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "map/MapElement.h"
#include "map/buildings/LightHouse.h"
#include "map/harbor/ShipElement.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Screen.h"

namespace marnavo {
namespace {

// The doors of the social game and the shop, which a careless player opens more often than any one button among a
// city's hundred. A new screen of the HUD that leads to other players joins this table; the lighthouse, which opens
// the tribes' ship event, and the ships that come to the harbor are doors on the map.
constexpr const char* doors[] = {
    "TribeButton",
    "InboxButton",
    "HUD/RankIndicator",
    "HUD/likes",
    "HUD/PlayerNameIndicator",
    "GiftIndicator/button",
    "CaravansaryIndicator/button",
    "SeasonPassIndicator",
    "PiggyBankIndicator/button",
    "SpecialOfferIndicator/button",
    "GemIndicator",
    "HUD/menu",
};

// What a player types into a chat or a search: words in both scripts, the markers that the server sends, a line too
// long for any box, and nothing at all.
const std::vector<std::string> typings = {
    "salaam",
    "سلام دوستان، گندم دارید؟",
    "[TRIBE_CHANGE_NOTIFICATION]",
    "[COOP_SHOUTED]",
    "Notification3",
    std::string(300, 'w'),
    " ",
    "١٢٣ 123",
    "بازار",
};

template <class T>
T AnyOf(const std::vector<T>& choices) {
    return choices[Random::Range(0, CountOf(choices))];
}

Vec2 Anywhere() {
    return {Random::Range(0.f, Display::size().x), Random::Range(0.f, Display::size().y)};
}

// A button or a text field.
Vec2 SomeControl() {
    std::vector<Vec2> points;
    const auto add = [&](Node& node) {
        if (const auto point = screen::TouchPoint(node))
            points.push_back(*point);
    };
    for (const auto& button : World::current().FindAll<Button>())
        add(button->node());
    for (const auto& field : World::current().FindAll<InputField>())
        add(field->node());
    return points.empty() ? Anywhere() : AnyOf(points);
}

std::optional<Vec2> InView(const MapElement& element) {
    const Vec3 seen = Camera::main()->WorldToScreen(element.node().position());
    if (!Rect{0, 0, Display::size().x, Display::size().y}.Contains({seen.x, seen.y}))
        return std::nullopt;
    return Vec2{seen.x, seen.y};
}

// One of the doors that can be touched now, or any control.
Vec2 SomeDoor() {
    std::vector<Vec2> points;
    for (const char* door : doors)
        for (const auto& node : screen::Find(door))
            if (const auto point = screen::TouchPoint(*node))
                points.push_back(*point);
    for (const auto& lighthouse : World::current().FindAll<LightHouse>())
        if (const auto point = InView(*lighthouse))
            points.push_back(*point);
    for (const auto& ship : World::current().FindAll<ShipElement>())
        if (const auto point = InView(*ship); point && ship->IsShipInArrivingStates())
            points.push_back(*point);
    return points.empty() ? SomeControl() : AnyOf(points);
}

bool IsTyping() {
    for (const auto& field : World::current().FindAll<InputField>())
        if (field->isFocused())
            return true;
    return false;
}

Vec2 SomeBuilding() {
    std::vector<Vec2> points;
    for (const auto& element : World::current().FindAll<MapElement>())
        if (const auto point = InView(*element))
            points.push_back(*point);
    return points.empty() ? Anywhere() : AnyOf(points);
}

} // namespace

void Monkey::Act() {
    // A field that has the caret is mostly typed into, and what was typed is mostly sent.
    if (IsTyping() && Random::Range(0, 100) < 70) {
        game.Type(AnyOf(typings));
        if (Random::Range(0, 100) < 70)
            game.PressKey(Key::enter);
        game.Play(AnyOf<Seconds>({0s, 0.1s, 0.4s}));
        return;
    }
    const int roll = Random::Range(0, 100);
    if (roll < 37)
        game.Tap(SomeControl());
    else if (roll < 45)
        game.Tap(SomeDoor());
    else if (roll < 70)
        game.Tap(SomeBuilding());
    else if (roll < 80)
        game.Drag(SomeControl(), SomeBuilding());
    else if (roll < 85)
        game.Drag(Anywhere(), Anywhere());
    else if (roll < 89)
        game.Hold(SomeBuilding());
    else if (roll < 97)
        game.Back();
    else
        game.Skip(std::min(Seconds(Random::Range(1, 600)), longestSkip));
    game.Play(AnyOf<Seconds>({0s, 0.1s, 0.4s}));
}

void Monkey::KeepPlaying() {
    if (game.app().engine().hasQuit())
        game.Start();
    else if (!AppController::isGameLoaded())
        game.WaitUntilLoaded();
}

void Monkey::Play(int actions) {
    for (; actions > 0; --actions) {
        Act();
        KeepPlaying();
    }
}

} // namespace marnavo

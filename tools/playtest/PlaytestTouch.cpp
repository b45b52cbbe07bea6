/*
 * Turns names, texts, tiles and map elements into pixels, and plays the finger and the keys there.
 * Points on the interface come from PointOfFirst, which waits for a node to stand still and
 * scrolls its list if need be; points on the map come from PointOnGround, which moves the camera
 * instead. Input is posted to the engine's queue and followed by at least one frame in which the
 * client can answer it. Press, MoveTo and Release share `finger`, so they must come in that order,
 * one finger at a time.
 */
#include "base/Format.h"
#include "base/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiRect.h"
#include "map/MapElement.h"
#include "map/SceneManager.h"
#include "map/camera/CameraPan.h"
#include "map/tiles/TileManager2.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Screen.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {

Vec2 Playtest::PointOf(const std::string& path) {
    return PointOfFirst(path + " to be touchable", [&] { return screen::Find(path); });
}

Vec2 Playtest::PointOfText(const std::string& text) {
    return PointOfFirst(Format("\"{0}\" to be touchable", text), [&] { return screen::FindText(text); });
}

Vec2 Playtest::PointOfInRow(const std::string& path, const std::string& text) {
    return PointOfFirst(Format("{0} in the row of \"{1}\" to be touchable", path, text), [&] {
        std::vector<Ref<Node>> found;
        for (const Ref<Node>& node : screen::Find(path)) {
            const Ref<ScrollView> list = node->GetInParents<ScrollView>();
            if (!list || !list->content)
                continue;
            // Climbs to the direct child of the list's content, which is the whole row. A node of
            // the list outside its content climbs to the root instead, and the test for a parent
            // below drops it.
            const Node* row = node.get();
            while (row->parent() && row->parent() != &list->content->node())
                row = row->parent();
            const auto texts = screen::Texts(*row);
            if (row->parent() &&
                std::ranges::any_of(texts, [&](const std::string& each) { return Trim(each) == text; }))
                found.push_back(node);
        }
        return found;
    });
}

Vec2 Playtest::PointOfFirst(const std::string& what, const std::function<std::vector<Ref<Node>>()>& find) {
    std::optional<Vec2> point;
    int framesOutOfReach = 0;
    WaitUntil(what, [&] {
        const auto nodes = find();
        // Holds the point of the previous look, so the node must be touchable in two looks running
        // and move by less than a pixel between them. A node that vanishes or is covered clears
        // the point, and the count of two starts again.
        const auto before = std::exchange(point, nodes.empty() ? std::nullopt : screen::TouchPoint(*nodes.front()));
        // Not at once: a screen that is sliding in puts its nodes out of reach too.
        if (!point && !nodes.empty() && ++framesOutOfReach % 20 == 0)
            ScrollTowards(*nodes.front());
        return point && before && (*point - *before).length() < 1;
    });
    return *point;
}

void Playtest::ScrollTowards(Node& node) {
    const Ref<ScrollView> list = node.GetInParents<ScrollView>();
    if (!list)
        return;
    // The drag runs evenly about the middle of the view, and covers 0.8 of the distance wanted.
    // With a view 500 high and a node 1000 away, the pull is cut to 500 and the finger goes from
    // 200 on one side of the middle to 200 on the other. So it stays inside the view, and a
    // distant node takes several drags.
    const Rect view = RectOf(list->node()).worldRect();
    const Vec2 offset = view.center() - node.position().xy();
    const Vec2 pull{list->horizontal ? std::clamp(offset.x, -view.width, view.width) : 0,
                    list->vertical ? std::clamp(offset.y, -view.height, view.height) : 0};
    if (!view.Contains(node.position().xy()))
        Drag(view.center() - pull * 0.4f, view.center() + pull * 0.4f);
}

void Playtest::Type(const std::string& text) {
    Input::instance().Post(TextTyped{text});
    Play(2 * frameLength);
}

void Playtest::PressKey(Key key) {
    // Down and up each get a frame of their own, so that the client sees the key held for one
    // frame.
    for (const bool down : {true, false}) {
        Input::instance().Post(KeyChanged{key, down});
        Step();
    }
}

void Playtest::Back() {
    PressKey(Key::escape);
}

bool Playtest::IsMapCovered() {
    return !PopupManager::instance()->openPopups().empty() || Navigator::instance()->IsAnyScreenOpen();
}

bool Playtest::BackToMap() {
    // Half a second after each press lets a closing popup go before the next look; a press too
    // many would reach the bare map.
    for (int presses = 0; presses < 20 && IsMapCovered(); ++presses) {
        Back();
        Play(0.5s);
    }
    return !IsMapCovered();
}

MapElement& Playtest::Element(std::string_view kind, std::size_t index) {
    // The server numbers the buildings in the city's order, and the client reorders its list when it is walked.
    const MapElement::Type type = MapElement::GetType(kind);
    auto found = SceneManager::instance()->mapElements.GetAll(type);
    // The lighthouse and the ships are no buildings of the city's list.
    if (found.empty())
        for (const auto& element : World::current().FindAll<MapElement>())
            if (element->type == type)
                found.emplace_back(*element);
    // Sorts by the size of the number, with negative ones last: 3, -2, 1, -1 become 1, 3, -1, -2.
    // This keeps an index on the same element however the list was walked before.
    std::ranges::stable_sort(found, {}, [](const Ref<MapElement>& element) {
        return std::pair(element->id < 0, element->id < 0 ? -element->id : element->id);
    });
    if (index >= found.size())
        throw PlaytestFailure(Format("The map has {0} of the kind {1}, not {2}", found.size(), kind, index + 1));
    return *found[index];
}

Vec2 Playtest::PointOfTile(int x, int z) {
    const TileData* tile = TileManager2::instance()->GetTile(x, z);
    if (!tile)
        throw PlaytestFailure(Format("There is no tile {0} {1}", x, z));
    return PointOnGround(TileManager2::instance()->GetCenterPosition(tile->globalPosition, {1, 1}));
}

Vec2 Playtest::PointOf(const MapElement& element) {
    return PointOnGround(element.node().position());
}

void Playtest::WaitUntilCameraRests(Vec3 place) {
    const Ref<Camera> camera = Camera::main();
    const auto pixel = [&] { return camera->WorldToScreen(place).xy(); };
    Vec2 before = pixel();
    // WaitUntil tests before it plays a frame. Without this step both pixels would come from the
    // same frame, and a gliding camera would seem to rest at once.
    Step();
    WaitUntil("the camera to rest", [&] { return (std::exchange(before, pixel()) - pixel()).length() < 0.5f; });
}

Vec2 Playtest::PointOnGround(Vec3 place) {
    const Ref<Camera> camera = Camera::main();
    WaitUntilCameraRests(place);
    // The place must lie in the middle 80 percent of the view each way, with no interface over it.
    // Otherwise the camera goes there, and the pixel is worked out again once it rests.
    if (!Rect{0.1f, 0.1f, 0.8f, 0.8f}.Contains(camera->WorldToViewport(place).xy()) ||
        Canvas::Raycast(camera->WorldToScreen(place).xy())) {
        camera->node().GetInParents<CameraPan>()->Moveto(place);
        WaitUntilCameraRests(place);
    }
    return camera->WorldToScreen(place).xy();
}

void Playtest::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Playtest::Hold(Vec2 point) {
    Press(point);
    Play(0.8s);
    Release();
}

// It rests before it lets go, so that nothing is flung.
void Playtest::Drag(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to);
    Play(0.15s);
    Release();
}

void Playtest::Press(Vec2 point) {
    finger = point;
    Input::instance().Post(MouseButtonChanged{point, true});
    Step();
}

void Playtest::MoveTo(Vec2 point) {
    const Vec2 from = finger;
    // One move for each frame, about 25 pixels long: 200 pixels take 8 frames. A short way still
    // takes 3, and 1000 pixels are held to 16 frames of 62.5 each.
    const int frames = std::clamp(CeilToInt((point - from).length() / 25), 3, 16);
    for (int frame = 1; frame <= frames; ++frame) {
        finger = Lerp(from, point, static_cast<float>(frame) / frames);
        Input::instance().Post(MouseMoved{finger});
        Step();
    }
}

void Playtest::Release() {
    Input::instance().Post(MouseButtonChanged{finger, false});
    Play(2 * frameLength);
}

} // namespace marnavo

/*
 * Brings up a headless engine with one scene of interface services and an empty canvas, and drives
 * it by hand. Time moves only in Play(), which advances the clock and runs frames. Input is posted
 * as mouse events and followed by a frame, and Find() turns a name into a shown node for taps and
 * checks.
 */
#include "GuiFixture.h"

#include "base/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "ui/GuiScene.h"
#include "ui/localization/Localization.h"

namespace marnavo {

void GuiFixture::Start(Locales locale) {
    // Start() may run again within a test. The old engine goes with its scene, so nodes taken from
    // it earlier must not be used afterwards.
    engine.reset();
    engine.emplace(EngineOptions{.size = {1920, 1080}, .headless = true, .assetsFolder = MARNAVO_ASSETS_DIR});
    // Set before the scene is built, so that its builders already find the new language.
    Localization::SetLocale(locale);
    engine->world().DefineScene("main", [this](Node& scene) {
        BuildGuiServices(scene);
        BuildNavigator(scene);
        canvas = AddCanvas(scene, "stage", GuiLayer::hud);
    });
    engine->world().LoadScene("main");
    Play();
    Localization::instance()->FetchData(Connection::serverLess);
}

void GuiFixture::Play(Seconds span) {
    constexpr Seconds frame = 10ms;
    // A span of 0 still runs one frame, and 0.2 s runs 20. Rounding keeps a small floating-point
    // error from costing a frame.
    for (int left = std::max(RoundToInt(span / frame), 1); left > 0; --left) {
        clock.Advance(frame);
        engine->RunFrame();
    }
}

Node& GuiFixture::Find(const std::string& path) {
    const std::vector<std::string> names = Split(path, "/");
    const Ref<Node> found = engine->world().root().FindDescendant([&](const Node& node) {
        // The ancestor is matched as the start of a name anywhere in the path, so "/list" also
        // fits "/list2", and names between the first and the last are ignored. With a single name
        // the test holds by itself. Items resting in a pool are passed over.
        return node.activeInTree() && node.name == names.back() && Contains(node.path(), "/" + names.front()) &&
               !Contains(node.path(), "pool_container");
    });
    if (!found)
        throw std::runtime_error("Nothing is shown as " + path);
    return *found;
}

void GuiFixture::Press(Vec2 pixel) {
    Input::instance().Post(MouseButtonChanged{pixel, true});
    Play();
}

void GuiFixture::Release(Vec2 pixel) {
    Input::instance().Post(MouseButtonChanged{pixel, false});
    Play();
}

void GuiFixture::Tap(Vec2 pixel) {
    // Press and release each get a frame of their own.
    Press(pixel);
    Release(pixel);
}

void GuiFixture::Tap(const std::string& path) {
    Tap(RectOf(Find(path)).worldRect().center());
}

std::string GuiFixture::Drawn(const std::string& path) {
    return Find(path).Get<Text>()->text();
}

bool GuiFixture::Logged(std::string_view text) const {
    return std::ranges::any_of(log.messages(), [text](const std::string& line) { return Contains(line, text); });
}

void GuiFixture::Shot(const std::string& name) {
    if (const char* folder = std::getenv("MARNAVO_SHOTS"))
        engine->SaveScreenshot(Format("{0}/{1}-{2}.png", folder, name, Localization::locale()));
}

} // namespace marnavo

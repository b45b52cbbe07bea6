// Opens the city's ground with its tile grid over it, to edit the grid tile by tile and save it as the game reads it.

#include "base/Strings.h"
#include "core/resources/ResourceManager.h"
#include "engine/Engine.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/World.h"
#include "map/MapLayers.h"
#include "map/terrain/Terrain.h"
#include "platform/desktop/DesktopPlatform.h"
#include "tools/tiles/TileEditor.h"

#include <iostream>

namespace marnavo {
namespace {

constexpr int exitBadUsage = 2;
constexpr char usage[] = R"(Usage: marnavo-tiles [--data DIR] [--size WxH]
Shows the city's ground with its tile grid over it, tinted by kind: pale for free ground, orange for busy, red for
locked, cyan for the bridge's tiles and violet for those behind the mountain. Enter writes the grid to
DIR/Resources/Texts/tiles-data.xml, in the form of the game's asset "tiles-data".

  --data DIR   the game's data folder (default ~/.local/share/marnavo)
  --size WxH   the window's size (default 1280x720)
)";

// Where the town is, in world units, and how much of the ground the view first takes in.
constexpr Vec3 townCenter{2.875f, 0, -1.125f};
constexpr float cameraDistance = 40;
constexpr float firstHalfHeight = 4;

struct Options {
    std::string dataFolder;
    Vec2 size{1280, 720};
};

Options Parse(std::span<char*> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string option = *next++;
        if (option == "--help" || option == "-h")
            throw std::invalid_argument("");
        if (next == arguments.end())
            throw std::invalid_argument("'" + option + "' needs a value, or is no option");
        const std::string value = *next++;
        if (option == "--data") {
            options.dataFolder = value;
        } else if (option == "--size") {
            const auto sides = Split(value, "x");
            const int width = ParseInt(sides.front()).value_or(0);
            const int height = ParseInt(sides.back()).value_or(0);
            if (sides.size() != 2 || width < 240 || height < 240 || width > 8192 || height > 8192)
                throw std::invalid_argument("'" + value + "' is no size such as 1280x720");
            options.size = {static_cast<float>(width), static_cast<float>(height)};
        } else {
            throw std::invalid_argument("there is no option '" + option + "'");
        }
    }
    return options;
}

// A square's rim, for the picked tile.
SpritePtr Outline() {
    constexpr int side = 16;
    constexpr int rim = 2;
    Bitmap picture(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (std::min({x, y, side - 1 - x, side - 1 - y}) < rim)
                picture.at(x, y) = {255, 255, 255, 255};
    return Sprite::FromBitmap(std::move(picture), {0.5f, 0.5f}, side);
}

void BuildEditor(Node& scene) {
    Node& rig = scene.AddChild("CameraRig");
    rig.SetLocalPosition(townCenter);
    Node& eye = rig.AddChild("Camera");
    const Quat looking = Quat::Euler(Camera::isometricAngles);
    eye.SetLocalRotation(looking);
    eye.SetLocalPosition(looking * Vec3{0, 0, -cameraDistance});
    auto& camera = eye.Add<Camera>();
    camera.halfHeight = firstHalfHeight;
    camera.background = Color::Rgb(0x9CC455);

    scene.AddChild("Terrain", BuildTerrain);

    // The grid's shape comes from the asset, and so does the size of the box that takes the pointer.
    const std::string* xml = ResourceManager::GetTextAsset("tiles-data");
    if (!xml)
        throw std::runtime_error("the game's assets hold no tiles-data");
    TilesData grid = TilesData::Load(*xml);
    auto& map = scene.AddChild("TileMap").Add<TileMap>();
    map.width = grid.width;
    map.height = grid.height;
    map.tileSize = grid.tileSize;

    Node& marker = scene.AddChild("Picked");
    marker.SetLocalAngles({90, 0, 0});
    auto& outline = marker.Add<WorldSprite>(Outline());
    outline.facesCamera = false;
    outline.SetSortingLayer(MapLayers::ground);
    outline.SetSortingOrder(3);
    marker.SetActive(false);

    auto& editor = scene.AddChild("TileEditor").Add<TileEditor>();
    editor.map = map;
    editor.camera = camera;
    editor.rig = rig;
    editor.marker = marker;
    map.Load(std::move(grid));
}

void Run(const Options& options) {
    const DesktopPlatform platform(options.dataFolder);
    Engine engine({.title = "Marnavo tiles", .size = options.size});
    MapLayers::Define();
    SetTextEntryActive(true);
    engine.world().DefineScene("tiles", BuildEditor);
    engine.world().LoadScene("tiles");
    engine.Run();
}

} // namespace
} // namespace marnavo

int main(int argc, char** argv) {
    using namespace marnavo;
    Options options;
    try {
        options = Parse(std::span(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        const bool asked = !*error.what();
        if (!asked)
            std::cerr << "marnavo-tiles: " << error.what() << '\n';
        (asked ? std::cout : std::cerr) << usage << '\n' << TileEditor::help << '\n';
        return asked ? EXIT_SUCCESS : exitBadUsage;
    }
    try {
        Run(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "marnavo-tiles: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

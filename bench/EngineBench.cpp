// One frame of a busy city under a busy screen, from the first hook to the finished draw list.

#include "base/Clock.h"
#include "base/Files.h"
#include "bench/BenchmarkMain.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/AtlasFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/GridLayout.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace marnavo {
namespace {

constexpr int mostDrawCalls = 60;

// Layout and text work both begin by measuring.
struct CountingText : Text {
    Extent Measure(int axis) const override {
        ++measurements;
        return Text::Measure(axis);
    }

    static inline int measurements = 0;
};

void AddCity(Node& scene, int count) {
    Camera& camera = scene.AddChild("camera").Add<Camera>();
    camera.node().SetLocalAngles(Camera::isometricAngles);
    camera.halfHeight = 6;

    const char* const kinds[] = {"mill", "bakery", "dairy", "sawmill"};
    for (int index = 0; index < count; ++index) {
        Node& node = scene.AddChild("building");
        const Vec2 onScreen{(static_cast<float>(index % 50) + 0.5f) / 50, (static_cast<float>(index / 50) + 0.5f) / 40};
        node.SetPosition(camera.ScreenToGround(onScreen.Scaled({1920, 1080})));
        const std::string path = std::string("world/") + kinds[index % 4] + "_SkeletonData";
        Skeleton& skeleton = node.Add<WorldSkeleton>(AssetStore::instance().GetSkeleton(path)).skeleton;
        skeleton.SetSkin("skin-1");
        skeleton.Play("working", true);
        skeleton.Advance(static_cast<float>(index) / 100);
    }
}

// Each card is four widgets: its back, an icon and two texts. Gives one of the texts.
Text& AddScreen(Node& scene, int cards) {
    Node& canvas = scene.AddChild("canvas");
    canvas.Add<Canvas>();
    Node& grid = canvas.AddChild("grid");
    RectOf(grid).Stretch();
    grid.Add<GridLayout>().cellSize = {190, 210};

    Text* last = nullptr;
    for (int index = 0; index < cards; ++index) {
        Node& card = grid.AddChild("card");
        card.Add<Image>(AssetStore::instance().GetSprite("gui", "skin-panel"));
        card.Add<LineLayout>(1);
        card.AddChild("icon").Add<Image>(AssetStore::instance().GetSprite("gui", "wheat"));
        for (const char* caption : {"Wheat", "12 / 30"}) {
            last = &card.AddChild("caption").Add<CountingText>();
            last->SetText(caption);
        }
    }
    return *last;
}

// The argument says whether a text changes in every frame.
void Frame(benchmark::State& state) {
    ManualClock clock;
    Engine engine({.size = {1920, 1080}, .headless = true, .assetsFolder = MARNAVO_ASSETS_DIR});
    AddCity(engine.world().activeScene(), 2000);
    Text& counter = AddScreen(engine.world().activeScene(), 50);
    engine.RunFrame();

    const bool textChanges = state.range(0);
    const DrawList* list = &engine.BuildDrawList();
    CountingText::measurements = 0;
    for (auto _ : state) {
        if (textChanges)
            counter.SetText(std::to_string(engine.world().frameCount()));
        clock.Advance(1.0s / 60);
        engine.world().RunFrame();
        list = &engine.BuildDrawList();
    }

    state.counters["quads"] = static_cast<double>(list->quadCount());
    state.counters["drawCalls"] = static_cast<double>(list->batches().size());
    state.counters["measurements"] = {static_cast<double>(CountingText::measurements),
                                      benchmark::Counter::kAvgIterations};
    if (list->batches().size() >= mostDrawCalls)
        state.SkipWithError("too many draw calls");
    else if (!textChanges && CountingText::measurements > 0)
        state.SkipWithError("an unchanged screen was laid out again");
}

BENCHMARK(Frame)->ArgName("textChanges")->Arg(false)->Arg(true)->Unit(benchmark::kMillisecond);

// Reading the city's first page, the largest there is, from its files to pixels that can be drawn: in its bands,
// which are decoded side by side, and for comparison as one file. Real time, for the bands' sake.
void DecodeCityPage(benchmark::State& state) {
    std::string description = ReadFile(MARNAVO_ASSETS_DIR "/atlases/city.json").value();
    std::string folder = MARNAVO_ASSETS_DIR "/atlases";
    // On the first page, which every city shows.
    const std::string onFirstPage = "townHall-0";
    const bool inOneFile = state.range(0);
    if (inOneFile) {
        const Atlas banded = ParseAtlas(description, folder);
        folder = std::filesystem::temp_directory_path() / "city-page-bench";
        std::filesystem::create_directories(folder);
        WriteFile(folder + "/city-0.png", banded.at(onFirstPage)->texture->bitmap().EncodePng());
        auto json = nlohmann::json::parse(description);
        json["pages"] = {"city-0.png"};
        json["sprites"] = {{onFirstPage, json["sprites"][onFirstPage]}};
        description = json.dump();
    }
    for (auto _ : state) {
        // A texture of its own each time, or the pixels would be there already.
        const Atlas atlas = ParseAtlas(description, folder);
        benchmark::DoNotOptimize(atlas.at(onFirstPage)->texture->bitmap().width());
    }
    if (inOneFile)
        std::filesystem::remove_all(folder);
}

BENCHMARK(DecodeCityPage)->ArgName("inOneFile")->Arg(false)->Arg(true)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace marnavo

int main(int argc, char** argv) {
    return marnavo::RunBenchmarks(argc, argv);
}

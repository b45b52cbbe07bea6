/*
 * Times a frame with its draw list while a recycled list scrolls, once with 50 rows and once with
 * 10,000, so that a cost growing with the length shows. BuildRow makes a cell and gives its number
 * text to a RowRenderer, whose SetData writes a row's value into it.
 */
#include "base/Clock.h"
#include "bench/BenchmarkMain.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "platform/recording/RecordingPlatform.h"
#include "ui/GuiScene.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/renderers/BaseItemRenderer.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

class RowRenderer : public BaseItemRenderer {
public:
    Ref<Text> number;
    void SetData(const Any& data) override { number->SetText(data.ToString()); }
};

void BuildRow(Node& cell) {
    skin::MakeRow(cell, {.surface = skin::Surface::card});
    skin::Icon(cell, "icon", "wheat");
    // SetData writes through this reference, so it must be set before the cell gets its first
    // value.
    cell.Add<RowRenderer>().number = skin::Number(cell, "number");
}

// A frame with its draw list, while the list scrolls up and down over 30 rows around its middle.
void ScrollRecycledList(benchmark::State& state) {
    ManualClock clock;
    const RecordingPlatform platform;
    Engine engine({.size = {1920, 1080}, .headless = true, .assetsFolder = MARNAVO_ASSETS_DIR});
    Node& scene = engine.world().root().AddChild("scene", BuildGuiServices);
    RecyclerVerticalScroll& list = *skin::RecycledList(AddCanvas(scene, "canvas", GuiLayer::hud), "list",
                                                       {.cellSize = {900, 110}, .cell = BuildRow})
                                        .Height(900);

    const auto rows = static_cast<int>(state.range(0));
    std::vector<int> numbers(rows);
    std::iota(numbers.begin(), numbers.end(), 10'000);
    list.AddDataToSource(numbers);
    // Passes 6 for 50 rows and 4981 for 10,000.
    list.RefillCells(rows / 2 - 19);

    int frame = 0;
    int mostCells = 0;
    for ([[maybe_unused]] auto turn : state) {
        // Frames 0 to 89 go one way and 90 to 179 back: at 60 frames a second, 2500 * 1.5 = 3750
        // units each way.
        list.velocity = {0, frame++ / 90 % 2 == 0 ? 2500.0f : -2500.0f};
        clock.Advance(1.0s / 60);
        engine.RunFrame();
        benchmark::DoNotOptimize(engine.BuildDrawList().batches().size());
        // Taken after the frame, when the list has had its chance to add cells.
        mostCells = std::max(mostCells, list.content->node().childCount());
    }
    state.counters["cells"] = mostCells;
}
BENCHMARK(ScrollRecycledList)->Arg(50)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace marnavo

int main(int argc, char** argv) {
    return marnavo::RunBenchmarks(argc, argv);
}

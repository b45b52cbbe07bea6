// Decoding a large load reply, and reading the rules as sprites do on every frame.

#include "base/Files.h"
#include "bench/BenchmarkMain.h"
#include "net/thrift/LoadRecords.h"
#include "net/thrift/ScriptRecords.h"
#include "rules/ScriptCompiler.h"
#include "rules/ScriptEvaluator.h"

namespace marnavo {
namespace {

// With the whole tree of the sample rules.
std::shared_ptr<LoadData> BuiltInLoad() {
    return Decode<LoadData>(ReadFile(MARNAVO_ASSETS_DIR "/texts/load-data.bin").value());
}

// The sample game's load reply with a thousand decorations more.
void DecodeLoadReply(benchmark::State& state) {
    const auto load = BuiltInLoad();
    for (int id = 1; id <= 1000; ++id) {
        const auto building = std::make_shared<BuildingData>(id, 300 + id % 40, 0, id % 96, id / 96);
        building->id2 = id;
        building->level = 1;
        building->variant = 30;
        load->decorations.push_back(building);
    }
    const std::string bytes = load->Write();
    state.counters["bytes"] = static_cast<double>(bytes.size());

    for (auto _ : state) {
        auto decoded = Decode<LoadData>(bytes);
        state.PauseTiming();
        decoded.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(DecodeLoadReply)->Unit(benchmark::kMillisecond);

// Making the context included.
void ReadAttribute(benchmark::State& state) {
    const auto tree = BuiltInLoad()->scriptAST;
    tree->instances.push_back(ScriptCompiler::Compile(R"(instance sample {
        set cost = formula (level) { if (level > 5) { return 100 + level * 25; } return 50; }; })")
                                  ->instances.front());
    ScriptEvaluator rules(tree);

    for (auto _ : state) {
        ExecutionContext context("sample");
        context.Arguments["level"] = 7;
        benchmark::DoNotOptimize(rules.GetVariable("@cost", context).AsInt());
    }
}
BENCHMARK(ReadAttribute);

} // namespace
} // namespace marnavo

int main(int argc, char** argv) {
    return marnavo::RunBenchmarks(argc, argv);
}

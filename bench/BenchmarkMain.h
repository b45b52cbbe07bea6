#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace marnavo {

// Prints as the console does, and remembers whether a benchmark stopped with an error, which is how one tells that
// a figure broke its bound.
class BoundsReporter : public benchmark::ConsoleReporter {
public:
    // In colour on a terminal only, as the library's own reporter.
    BoundsReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            broken = broken || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }

    bool broken = false;
};

// As BENCHMARK_MAIN, but the program fails when a benchmark called SkipWithError.
inline int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    BoundsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.broken ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace marnavo

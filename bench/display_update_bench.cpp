// The display designer's update after one keystroke in 显示内容, on the model
// alone: the options turned into the eight-digit preview and into what
// kavelo-gen writes for the scan module (its ASCII table, the module and its
// header). Beside it the yardstick of the engine's benchmarks, the generate
// button's code table (engine_bench.cpp), and the ratio of the two.
#include <benchmark/benchmark.h>

#include <string>

#include "code_table.h"
#include "designer_output.h"
#include "preview_picture.h"
#include "ratio_reporter.h"
#include "segment_codes.h"

namespace {

namespace designer = kavelo::designer;

constexpr const char* kYardstick = "BM_GenerateCodeTable";
constexpr const char* kUpdate = "BM_DisplayUpdateAfterKeystroke";

void BM_GenerateCodeTable(benchmark::State& state) {
    const kavelo::PinMap pins = {0, 1, 2, 3, 4, 5, 6, 7};
    kavelo::SegmentCodes codes;
    kavelo::CodeTable table;
    for (auto _ : state) {
        table = kavelo::code_table(pins, codes);
        benchmark::ClobberMemory();
    }
    if (table.cathode_part.size() + table.anode_part.size() != 462)
        state.SkipWithError("the table is not 462 bytes");
}
BENCHMARK(BM_GenerateCodeTable)->Unit(benchmark::kMicrosecond);

// Each iteration one character typed or taken back, as a user types.
void BM_DisplayUpdateAfterKeystroke(benchmark::State& state) {
    designer::DesignerOptions options;
    designer::apply_preset(options, "decoder");  // eight digits
    options.content = designer::Content::kScan;
    const std::string texts[] = {"HELLO.1", "HELLO.12"};
    std::size_t files = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        options.shown = texts[i++ % 2];
        const std::string picture = designer::preview::preview_picture(options);
        const designer::DesignerOutput output = designer::designer_output(options);
        benchmark::DoNotOptimize(picture.data());
        benchmark::DoNotOptimize(output.files.data());
        files = output.files.size();
    }
    if (files != 2 || options.digits != 8)
        state.SkipWithError("no scan module of eight digits in display.c and display.h");
}
BENCHMARK(BM_DisplayUpdateAfterKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    kavelo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratio(kUpdate, kYardstick, "display update / generate button's code table");
    benchmark::Shutdown();
    return 0;
}

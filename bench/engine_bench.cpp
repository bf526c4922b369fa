// Timings of the engine's hot paths, against the command-line generator's
// in-memory window.
#include <benchmark/benchmark.h>

#include <array>

#include "code_table.h"
#include "gbk_texts.h"
#include "memory_window.h"
#include "radix.h"
#include "segment_codes.h"

namespace {

using kavelo::Text;

const std::array<Text, 8> kDefaultPins = {"0", "1", "2", "3", "4", "5", "6", "7"};

void BM_ConvertRadix_2_to_16(benchmark::State& state) {
    for (auto _ : state) {
        Text bits = "01111101";
        benchmark::DoNotOptimize(kavelo::convert_radix(bits, 2, 16));
    }
}
BENCHMARK(BM_ConvertRadix_2_to_16);

void BM_ConvertRadix_16_to_2(benchmark::State& state) {
    for (auto _ : state) {
        Text hex = "7D";
        benchmark::DoNotOptimize(kavelo::convert_radix(hex, 16, 2));
    }
}
BENCHMARK(BM_ConvertRadix_16_to_2);

void BM_ComputeCodes(benchmark::State& state) {
    kavelo::cli::MemoryWindow window(kDefaultPins);
    kavelo::SegmentCodes codes;
    const Text segments = "01111101";
    const int display = static_cast<int>(state.range(0));
    for (auto _ : state) {
        kavelo::compute_codes(window, codes, segments, display);
        benchmark::DoNotOptimize(codes.cathode_bits.data());
    }
}
BENCHMARK(BM_ComputeCodes)->Arg(0)->Arg(1);

void BM_GenerateCodeTable(benchmark::State& state) {
    kavelo::cli::MemoryWindow window(kDefaultPins);
    kavelo::SegmentCodes codes;
    for (auto _ : state) {
        kavelo::generate_code_table(window, codes);
        benchmark::ClobberMemory();
    }
    const Text table = window.text(Text(kavelo::gbk::kOutputBox));
    if (table.size() != 462) state.SkipWithError("the table is not 462 bytes");
}
BENCHMARK(BM_GenerateCodeTable);

}  // namespace

BENCHMARK_MAIN();

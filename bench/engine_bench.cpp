// Timings of the engine's hot paths.
#include <benchmark/benchmark.h>

#include "code_table.h"
#include "radix.h"
#include "segment_codes.h"

namespace {

using kavelo::Text;

const kavelo::PinMap kDefaultPins = {0, 1, 2, 3, 4, 5, 6, 7};

void BM_ConvertRadix_2_to_16(benchmark::State& state) {
    for (auto _ : state) {
        // Built inside the loop, so making the Text is part of the time. The value is the 7D that
        // the opposite benchmark starts from: 0111 is 7 and 1101 is D.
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

// Argument 1 also works out the texts the code boxes show.
void BM_ComputeCodes(benchmark::State& state) {
    kavelo::SegmentCodes codes;
    const Text segments = "01111101";
    const bool display = state.range(0) == 1;
    for (auto _ : state) {
        // codes outlives the loop, so its construction is not timed and each pass writes into the
        // same object.
        kavelo::map_segments(kDefaultPins, segments, codes);
        if (display) benchmark::DoNotOptimize(kavelo::code_texts(codes));
        benchmark::DoNotOptimize(codes.cathode_bits.data());
    }
}
BENCHMARK(BM_ComputeCodes)->Arg(0)->Arg(1);

void BM_GenerateCodeTable(benchmark::State& state) {
    kavelo::SegmentCodes codes;
    kavelo::CodeTable table;
    for (auto _ : state) {
        table = kavelo::code_table(kDefaultPins, codes);
        benchmark::ClobberMemory();
    }
    // Checked after the loop, on the last table made, so that it adds nothing to the timing; a
    // wrong size turns the result into an error.
    if (table.cathode_part.size() + table.anode_part.size() != 462)
        state.SkipWithError("the table is not 462 bytes");
}
BENCHMARK(BM_GenerateCodeTable);

}  // namespace

BENCHMARK_MAIN();

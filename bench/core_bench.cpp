// Speed of the calculation core: one whole request, and its conversions.
#include <benchmark/benchmark.h>

#include "peer_texts.h"
#include "vantor/dimensions.h"
#include "vantor/format_fixed.h"
#include "vantor/parse_frequency.h"
#include "vantor/result_texts.h"

namespace {

void BM_CalculateResultTexts(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vantor::CalculateResultTexts("7.100"));
}
BENCHMARK(BM_CalculateResultTexts);

// The same request as the plain peer does it: strtod, the formulas in
// doubles, eight snprintf calls. The yardstick for BM_CalculateResultTexts.
void BM_PeerStrtodSnprintf(benchmark::State& state) {
    vantor::bench::PeerTexts texts;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vantor::bench::PeerCalculate("7.100", texts));
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_PeerStrtodSnprintf);

void BM_ComputeDimensions(benchmark::State& state) {
    double frequency = 7.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(frequency);
        benchmark::DoNotOptimize(vantor::ComputeDimensions(frequency));
    }
}
BENCHMARK(BM_ComputeDimensions);

void BM_ParseFrequency(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vantor::ParseFrequency("7.100"));
}
BENCHMARK(BM_ParseFrequency);

void BM_FormatFixed(benchmark::State& state) {
    vantor::Extended value = 14.816359496155865L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(vantor::FormatFixed(value, 2));
    }
}
BENCHMARK(BM_FormatFixed);

}  // namespace

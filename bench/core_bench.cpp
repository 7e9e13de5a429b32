// Speed of the calculation core: one whole request, and its conversions,
// with each back end of Extended that this build has (x87 where it exists,
// soft wherever MPFR is found), one row beside the other.
#include <benchmark/benchmark.h>

#include "peer_texts.h"
#include "vantor/dimensions.h"
#include "vantor/extended.h"
#include "vantor/format_fixed.h"
#include "vantor/parse_frequency.h"
#include "vantor/result_texts.h"

namespace {

template <class E>
void BM_CalculateResultTexts(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vantor::CalculateResultTexts<E>("7.100"));
}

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

template <class E>
void BM_ComputeDimensions(benchmark::State& state) {
    double frequency = 7.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(frequency);
        benchmark::DoNotOptimize(vantor::ComputeDimensions<E>(frequency));
    }
}

template <class E>
void BM_ParseFrequency(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vantor::ParseFrequency<E>("7.100"));
}

template <class E>
void BM_FormatFixed(benchmark::State& state) {
    E value = vantor::ParseFrequency<E>("14.816359496155865");
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(vantor::FormatFixed(value, 2));
    }
}

// Each benchmark for one back end, named <benchmark>/<back end>.
template <class E>
void RegisterBackEnd(const char* name) {
    const std::string suffix = std::string("/") + name;
    benchmark::RegisterBenchmark(("BM_CalculateResultTexts" + suffix).c_str(),
                                 BM_CalculateResultTexts<E>);
    benchmark::RegisterBenchmark(("BM_ComputeDimensions" + suffix).c_str(),
                                 BM_ComputeDimensions<E>);
    benchmark::RegisterBenchmark(("BM_ParseFrequency" + suffix).c_str(), BM_ParseFrequency<E>);
    benchmark::RegisterBenchmark(("BM_FormatFixed" + suffix).c_str(), BM_FormatFixed<E>);
}

const bool registered = [] {
#if VANTOR_HAVE_X87
    RegisterBackEnd<vantor::X87Extended>("x87");
#endif
#if VANTOR_HAVE_SOFT
    RegisterBackEnd<vantor::SoftExtended>("soft");
#endif
    return true;
}();

}  // namespace

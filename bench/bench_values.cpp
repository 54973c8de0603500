// Parsing and formatting of amounts and dates, per value.

#include <benchmark/benchmark.h>

#include <array>

#include "runtime/values/EDatum.h"
#include "runtime/values/EVariant.h"
#include "runtime/values/EWaarde.h"

namespace {

// The benchmarks step through these texts by index modulo the array size, so a figure averages
// over differing shapes: with four amounts, i = 5 takes "-7,5" again.
const std::array<const char*, 4> kAmountTexts = {"1.234.567,89", "-7,5", "42", "999.999.999,99"};
const std::array<const char*, 3> kDateTexts = {"31-12-2012", "2012-06-15", "01072012"};

void BM_ParseAmount(benchmark::State& state) {
    EVariant amount(AD_WAARDE);
    std::size_t i = 0;
    for (auto _ : state) {
        // The figure covers building a variant from the text, assigning it and reading the value,
        // not the conversion alone; BM_Atod times the bare conversion on the same texts.
        amount = EVariant(kAmountTexts[i++ % kAmountTexts.size()]);
        benchmark::DoNotOptimize(amount.Value());
    }
    // One value is handled per iteration, so the items rate reads as values per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseAmount);

void BM_Atod(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(etconvert::atod(kAmountTexts[i++ % kAmountTexts.size()], true));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Atod);

void BM_FormatAmount(benchmark::State& state) {
    EVariant amount(AD_WAARDE);
    amount.SetDecimals(2);
    amount = EVariant(1234567.891);
    char buf[EVariant::FORMAT_BUFSIZE];
    // Arg(0) formats with a null code, Arg(1) with "J"; the code is chosen before the loop, so the
    // choice is not timed.
    const char* code = state.range(0) ? "J" : nullptr;
    for (auto _ : state) {
        amount.Format(code, buf);
        benchmark::DoNotOptimize(buf);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatAmount)->Arg(0)->Arg(1);

void BM_ParseDate(benchmark::State& state) {
    EVariant date(AD_DATUM);
    std::size_t i = 0;
    for (auto _ : state) {
        // The same variant is set again on each pass, which keeps its construction out of the
        // figure.
        date.Set(kDateTexts[i++ % kDateTexts.size()]);
        benchmark::DoNotOptimize(date.Day());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseDate);

void BM_FormatDate(benchmark::State& state) {
    const EVariant date(15, 6, 2012);
    char buf[EVariant::FORMAT_BUFSIZE];
    const char* code = state.range(0) ? "DD MMMM JJJJ" : nullptr;
    for (auto _ : state) {
        date.Format(code, buf);
        benchmark::DoNotOptimize(buf);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatDate)->Arg(0)->Arg(1);

void BM_RoundAmount(benchmark::State& state) {
    EVariant amount(1234.5678);
    for (auto _ : state) {
        // Round works on a fresh copy, so each pass starts from 1234.5678 and not from an already
        // rounded value; the copying is timed too.
        EVariant copy(amount);
        EWaarde::Round(copy, AFR_HALF, 2);
        benchmark::DoNotOptimize(copy.Value());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoundAmount);

}  // namespace

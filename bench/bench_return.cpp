// The income-tax model for a joint return: (1) building the whole tree and registering it, and
// (2) a cold evaluation of VDone and of every rule of the root, the two returns, the personal
// data, the partner questions and the periods' owners.

#include <benchmark/benchmark.h>

#include <optional>

#include "bench/ReturnBench.h"
#include "runtime/model/Cache.h"
#include "tests/support/ModelRoot.h"

namespace {

// A joint return: both persons identified, married, the partner files jointly.
void Gezamenlijk(ZQCGOM* root) {
    GezamenlijkePersonen(root, 1947, 1950);
    Zet(root->Aangever(), "bDone", EVariant(true));
    Zet(root->Partner(), "bDone", EVariant(true));
}

// Every rule of the member tables of the objects of the return root and personal data.
Regels PersoonsRegels() {
    Regels rules;
    ZQCGOM* root = ZQCGOM::Root();
    const auto voeg = [&](Component* c) { VoegRegelsToe(c, rules); };
    voeg(root);
    for (ZQCAangifte* r : {static_cast<ZQCAangifte*>(root->Aangever()),
                           static_cast<ZQCAangifte*>(root->Partner())}) {
        voeg(r);
        voeg(r->persoon(0));
        voeg(r->persoon(0)->berichtKorvandelVraag(0));
        voeg(r->persoon(0)->rekVraag(0));
        voeg(r->persoon(0)->rekNieuwVraag(0));
        voeg(r->geboorte(0));
        voeg(r->soFi(0));
    }
    voeg(root->Aangever()->partnerAangifteVraag(0));
    voeg(root->Aangever()->gezamenlijkeAangifteVraag(0));
    voeg(root->Aangever()->partnerInkomenVraag(0));
    return rules;
}

void BM_BuildModel(benchmark::State& state) {
    ReturnBenchHost host(true);
    Cache::Create(10000);
    int components = 0;
    for (auto _ : state) {
        std::optional<ScopedModelRoot<ZQCGOM>> model(std::in_place);
        components = Component::Count();
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.counters["components"] = components;
}
BENCHMARK(BM_BuildModel)->Unit(benchmark::kMicrosecond);

void BM_ColdRecomputation(benchmark::State& state) {
    ReturnBenchHost host(true);
    Cache::Create(10000);
    ScopedModelRoot<ZQCGOM> model;
    ZQCGOM* root = model.get();
    Gezamenlijk(root);
    const auto rules = PersoonsRegels();
    Cache::On();
    for (auto _ : state) {
        Cache::Reset();
        benchmark::DoNotOptimize(root->VDone());
        for (const auto& [c, m] : rules)
            benchmark::DoNotOptimize(c->Method(m, EVariant::NULLVariant, false));
    }
    Cache::Off();
    state.counters["rules"] = static_cast<double>(rules.size());
}
BENCHMARK(BM_ColdRecomputation)->Unit(benchmark::kMicrosecond);

}  // namespace

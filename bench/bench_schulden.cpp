// The debts wizard with 40 debts taken over from the pre-filled data: a cold evaluation of every
// rule of the section and of each debt, as a recalculation of the wizard's screens asks them.
// The surplus-value latch resets the cache only once per debt, so the pass stays linear.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/ReturnBench.h"
#include "form/prefill/Ovix.h"
#include "form/prefill/Schulden.h"
#include "form/wizards/SchuldWizard.h"
#include "runtime/model/Cache.h"
#include "tests/support/ModelRoot.h"

namespace {

// Twenty pre-filled debts for each person, the wizard filled from them: 40 debts.
void VeertigSchulden(ZQCGOM* root) {
    GezamenlijkePersonen(root, 1960, 1962);
    for (ZQCAangifte* r : {static_cast<ZQCAangifte*>(root->Aangever()),
                           static_cast<ZQCAangifte*>(root->Partner())}) {
        ZQCOvix* ovix = r->ovix(0);
        Zet(ovix, "bHasOVIX", EVariant(true));
        Zet(ovix, "sSoFiNummer", r->soFi(0)->Nr());
        for (unsigned short i = 0; i < 20; ++i) {
            ZQCOVIXSchuld* s = ovix->schulden(0)->regels(i);
            const std::string nr = "NL" + std::to_string(r == root->Aangever() ? i : 100 + i);
            Zet(s, "sRekeningNummer", EVariant(nr.c_str()));
            Zet(s, "sOmschrijving", EVariant("Lening"));
            Zet(s, "sSoort", EVariant(i % 2 ? "51" : "10"));
            Zet(s, "sBSN", r->soFi(0)->Nr());
            Zet(s, "sRecordType", EVariant("06"));
            Zet(s, "wRenteBedragInEuro", EVariant(100 + i));
            Zet(s->beginStand(0), "wSaldo", EVariant(10000));
            Zet(s->eindStand(0), "wSaldo", EVariant(9000));
        }
    }
    Cache::Reset();
    root->Aangever()->schuldWizard(0)->ACT_VI_VIWLENEN();
    // Every mortgage spent wholly on the home, so each debt reaches the surplus-value latch.
    ZQCSchulden* w = root->Aangever()->schuldWizard(0);
    for (unsigned short i = 0; i < ZQCSchulden::kMaxSchulden; ++i) {
        ZQCSchuldSpecificatie* s = w->schuldSpecificatie(i);
        Zet(s->bestedingsDoelen(0)->hoofdDoelVolledigVraag(0), "cAntwoord", EVariant('J'));
    }
}

void BM_FortyDebtsRecalculation(benchmark::State& state) {
    ReturnBenchHost host(true);
    Cache::Create(10000);
    ScopedModelRoot<ZQCGOM> model;
    ZQCGOM* root = model.get();
    VeertigSchulden(root);
    Regels rules;
    ZQCSchulden* w = root->Aangever()->schuldWizard(0);
    VoegRegelsToe(w, rules);
    for (unsigned short i = 0; i < ZQCSchulden::kMaxSchulden; ++i) {
        ZQCSchuldSpecificatie* s = w->schuldSpecificatie(i);
        VoegRegelsToe(s, rules);
        VoegRegelsToe(s->bestedingsDoelen(0), rules);
        VoegRegelsToe(s->schuldDeelEnOf(0), rules);
    }
    Cache::On();
    for (auto _ : state) {
        Cache::Reset();
        for (const auto& [c, m] : rules)
            benchmark::DoNotOptimize(c->Method(m, EVariant::NULLVariant, false));
    }
    Cache::Off();
    state.counters["rules"] = static_cast<double>(rules.size());
}
BENCHMARK(BM_FortyDebtsRecalculation)->Unit(benchmark::kMicrosecond);

}  // namespace

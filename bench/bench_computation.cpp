// The computation of a joint return. First the assessment overview of a joint return with wages,
// benefits and public-transport travel in box 1 for both partners: a cold evaluation (cache reset
// first) of every rule in the member tables of both persons' overview trees ("overzicht" and
// "overzichtTSZ", with the box overviews, the set-off, the brackets, the premiums and the amount
// due). Actions and the what-if totals that reset the cache themselves are left out. Reported as
// the median of repeated runs.

#include <benchmark/benchmark.h>

#include <optional>

#include "bench/ReturnBench.h"
#include "form/box1/Box1.h"
#include "form/computation/assessment/Overzicht.h"
#include "runtime/model/Cache.h"
#include "runtime/values/Valuta.h"
#include "tests/support/ModelRoot.h"

namespace {

// Wages, a benefit and a public-transport journey in one person's box 1.
void Box1(ZQCACAangifte* r, long loon, long uitkering) {
    CBox1* box1 = r->box1(0);
    Zet(box1->binnenlandVraag(0), "bGeselecteerd", EVariant(true));
    Zet(box1->pensioenVraag(0), "bGeselecteerd", EVariant(true));
    Zet(box1->reisaftrekVraag(0), "bGeselecteerd", EVariant(true));
    Zet(box1->loonCheck(0), "bGeselecteerd", EVariant(true));
    Zet(box1->pensioenCheck(0), "bGeselecteerd", EVariant(true));
    Zet(box1->reisAftrekCheck(0), "bGeselecteerd", EVariant(true));
    CBinnenland* binnenland = box1->loon(0)->binnenland(0);
    Zet(binnenland->loonTegenwoordig(0)->regels(0), "wLoon", EVariant(loon));
    Zet(binnenland->loonTegenwoordig(0)->regels(0), "wLoonheffing", EVariant(loon / 4));
    Zet(binnenland->loonVroeger(0)->regels(0), "wLoon", EVariant(uitkering));
    Zet(binnenland->loonVroeger(0)->regels(0), "wLoonheffing", EVariant(uitkering / 5));
    CReisAftrek* reis = box1->reisAftrek(0);
    Zet(reis->meerderePlaatsenVraag(0), "cAntwoord", EVariant('N'));
    Zet(reis->aftrekOV(0)->regels(0), "aKm", EVariant(35));
    Zet(reis->aftrekOV(0)->regels(0), "aWeekdagen", EVariant(4));
}

// A joint return of whole-year fiscal partners.
void Gezamenlijk(ZQCGOM* root) {
    GezamenlijkePersonen(root, 1960, 1962);
    ZQCAangifte* a = root->Aangever();
    Zet(a->burgerlijkeStaat(0)->getrouwd(0)->heleJaarVraag(0), "cAntwoord", EVariant('J'));
    ZQCPartner* p = root->Partner();
    Box1(a, 42000, 3000);
    Box1(p, 21000, 6500);
}

// The joint return built with the program's cache table (ZQCAppl::kCacheSlots) and the tax-year
// parameters; the cache is turned off and the model deleted when it goes.
struct Model {
    Model() {
        Cache::Create(100000);
        model.emplace();
        root = model->get();
        Gezamenlijk(root);
    }
    ~Model() {
        Cache::Off();
        model.reset();
    }
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    ReturnBenchHost host{false};
    ValutaClass valuta;
    std::optional<ScopedModelRoot<ZQCGOM>> model;
    ZQCGOM* root = nullptr;
};

// The one joint return of every benchmark and repetition. The rules' cache keeps the slots it
// handed out for as long as the process runs; a model built per repetition would fill the
// program's table within a few repetitions, after which nothing is remembered and a cold pass
// of the whole return takes seconds instead of milliseconds.
Model& TheModel() {
    static Model model;
    return model;
}

// Every rule of the member tables of the objects under both persons' overviews.
Regels OverzichtRegels(ZQCGOM* root) {
    Regels rules;
    for (ZQCAangifte* r : {root->Aangever(), static_cast<ZQCAangifte*>(root->Partner())}) {
        for (COverzicht* ov : {r->overzicht(0), r->overzichtTSZ(0)}) {
            const int eerste = ov->Item();
            for (int i = eerste; i < Component::Count(); ++i) {
                Component* c = Component::Index(i);
                for (Component* o = c; o; o = o->Base() == o ? nullptr : o->Base()) {
                    if (o == ov) {
                        VoegRegelsToe(c, rules);
                        break;
                    }
                }
            }
        }
    }
    return rules;
}

void BM_ColdAssessment(benchmark::State& state) {
    Model& model = TheModel();
    ZQCGOM* root = model.root;
    const auto rules = OverzichtRegels(root);
    auto* aanslag =
        static_cast<COverzichtAanslag*>(root->Aangever()->overzicht(0)->overzichtAanslag(0));
    Cache::On();
    for (auto _ : state) {
        Cache::Reset();
        for (const auto& [c, m] : rules) {
            benchmark::DoNotOptimize(c->Method(m, EVariant::NULLVariant, false));
        }
    }
    state.counters["rules"] = static_cast<double>(rules.size());
    state.counters["amount_due"] = Double(aanslag->AanslagVerschZQNaVoorlAanslag());
}
BENCHMARK(BM_ColdAssessment)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(25)
    ->ReportAggregatesOnly(true);

// Every rule of every component of the model (the return root, both returns with their personal
// data, civil status, box 1 and the computation), as the tasks and the completeness check read
// them, except actions and the what-if totals.
Regels AlleRegels() {
    Regels rules;
    for (int i = 0; i < Component::Count(); ++i)
        if (Component* c = Component::Index(i)) VoegRegelsToe(c, rules);
    return rules;
}

// The whole joint return recomputed cold, and a write of the declarant's wage followed by the
// figures a screen shows after it (both persons' amount due and the completeness check).
void BM_ColdWholeReturn(benchmark::State& state) {
    TheModel();
    const auto rules = AlleRegels();
    Cache::On();
    for (auto _ : state) {
        Cache::Reset();
        for (const auto& [c, m] : rules)
            benchmark::DoNotOptimize(c->Method(m, EVariant::NULLVariant, false));
    }
    state.counters["rules"] = static_cast<double>(rules.size());
    state.counters["pairs"] = static_cast<double>(Cache::Pairs());
}
BENCHMARK(BM_ColdWholeReturn)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_WriteThenRecompute(benchmark::State& state) {
    Model& model = TheModel();
    ZQCGOM* root = model.root;
    Component* regel =
        root->Aangever()->box1(0)->loon(0)->binnenland(0)->loonTegenwoordig(0)->regels(0);
    const int loon = regel->MethodID("wLoon");
    auto* a = static_cast<COverzichtAanslag*>(root->Aangever()->overzicht(0)->overzichtAanslag(0));
    auto* p = static_cast<COverzichtAanslag*>(root->Partner()->overzicht(0)->overzichtAanslag(0));
    Cache::On();
    long bedrag = 42000;
    for (auto _ : state) {
        bedrag = bedrag == 42000 ? 42001 : 42000;
        CGOM::Query(regel->Item(), loon, EVariant(bedrag), true, nullptr);
        benchmark::DoNotOptimize(a->AanslagVerschZQNaVoorlAanslag());
        benchmark::DoNotOptimize(p->AanslagVerschZQNaVoorlAanslag());
        benchmark::DoNotOptimize(root->VDone());
    }
}
BENCHMARK(BM_WriteThenRecompute)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

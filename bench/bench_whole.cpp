// The whole income-tax model at its finished size, with the joint household of the end-to-end
// walks: married spouses filing jointly, both with a wage, a shared own home with a mortgage,
// joint savings, healthcare costs and a dividend from a substantial interest. Measured: building
// the model, a cold recomputation of every figure the overviews and the completeness check show,
// and saving and reading the return file of that household. Each reports the number of
// components and of rules.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/ReturnBench.h"
#include "form/computation/assessment/Overzicht.h"
#include "runtime/files/GOMrw.h"
#include "runtime/model/Cache.h"
#include "runtime/values/Valuta.h"
#include "tests/support/JointCouple.h"
#include "tests/support/ModelPath.h"
#include "tests/support/ModelRoot.h"

namespace {

// Every rule of every member table of the model.
int RegelsInHetModel() {
    int regels = 0;
    for (int i = 0; i < Component::Count(); ++i)
        if (Component* c = Component::Index(i))
            for (const MemberTable* t = c->ObjectMembers(); t; t = t->base)
                for (int e = 0; e < t->count; ++e)
                    regels += t->entries[e].kind == GRT_RULE;
    return regels;
}

// The household's values by model path, written as the screens store them.
const std::vector<std::pair<std::string, EVariant>>& Huishouden() {
    static const auto waarden = [] {
        auto v = JointCoupleAnswers(EVariant(12, 3, 1975));
        const std::string loon = ".box1.loon.binnenland.loonTegenwoordig.regels(0).";
        const std::string woning = "aangever.box1.eigenwoningen.eigenwoning.";
        v.insert(v.end(),
                 {
                     {"aangever.box1.binnenlandVraag.bGeselecteerd", EVariant(true)},
                     {"aangever.box1.loonCheck.bGeselecteerd", EVariant(true)},
                     {"partner.box1.loonCheck.bGeselecteerd", EVariant(true)},
                     {"aangever" + loon + "sWerkgever", EVariant("Bakkerij Jansen")},
                     {"aangever" + loon + "wLoon", EVariant(32000)},
                     {"aangever" + loon + "wLoonheffing", EVariant(7500)},
                     {"partner" + loon + "sWerkgever", EVariant("Gemeente Velmora")},
                     {"partner" + loon + "wLoon", EVariant(28000)},
                     {"partner" + loon + "wLoonheffing", EVariant(6100)},
                     {"aangever.box1.eigenWoningVraag.bGeselecteerd", EVariant(true)},
                     {woning + "cVolEigendom", EVariant('J')},
                     {woning + "woningHoofd.regels(0).sAdres", EVariant("1234AB 1")},
                     {woning + "woningHoofd.regels(0).wWoz", EVariant(300000)},
                     {"aangever.box2.cAanmBelang", EVariant('J')},
                     {"aangever.box2.aanmBelang.voordeelUitAB.wRegulierVoordeel", EVariant(6000)},
                     {"aangever.box3.bezittingenVraag.cAntwoord", EVariant('J')},
                     // Above the tax-free capital: without this answer the bank row counts
                     // for nothing.
                     {"aangever.box3.vrijstellingBox3Vraag.cAntwoord", EVariant('J')},
                     {"aangever.box3.bank.rekInNederland.regels(0).sOmschrijving",
                      EVariant("Spaarrekening")},
                     {"aangever.box3.bank.rekInNederland.regels(0).invoerWaarde.wBedrag",
                      EVariant(90000)},
                     {"aangever.aftrek.specZorgKostenCheck.bGeselecteerd", EVariant(true)},
                     {"aangever.aftrek.specZorgKosten.wGeneesEnHeelKunde", EVariant(3000)},
                 });
        return v;
    }();
    return waarden;
}

// Writes the household; the paths that lead nowhere.
std::vector<std::string> VulHuishouden() {
    std::vector<std::string> mis;
    for (const auto& [pad, waarde] : Huishouden()) {
        int object = -1;
        int member = -1;
        CGOM::Query(pad.c_str(), &object, &member, -1, nullptr);
        if (object < 0 || member < 0) {
            mis.push_back(pad);
            continue;
        }
        CGOM::Query(object, member, waarde, true, nullptr);
    }
    return mis;
}

// The room the program's rules' table starts with (ZQCAppl::kCacheSlots).
constexpr unsigned kRegelTabel = 100000;

struct Model {
    Model() : host(true) {
        Cache::Create(kRegelTabel);
        model.emplace();
        root = model->get();
        mis = VulHuishouden();
    }
    ReturnBenchHost host;
    ValutaClass valuta;  // the tax-year parameters the rules read
    std::optional<ScopedModelRoot<ZQCGOM>> model;
    ZQCGOM* root = nullptr;
    std::vector<std::string> mis;
};

Model& HetModel() {
    static Model model;
    return model;
}

void Tel(benchmark::State& state) {
    state.counters["components"] = Component::Count();
    state.counters["rules"] = RegelsInHetModel();
}

void BM_BuildJointReturnModel(benchmark::State& state) {
    ReturnBenchHost host(true);
    Cache::Create(kRegelTabel);
    for (auto _ : state) {
        std::optional<ScopedModelRoot<ZQCGOM>> model(std::in_place);
        state.PauseTiming();
        Tel(state);
        model.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildJointReturnModel)->Unit(benchmark::kMillisecond);

// Every rule of the model evaluated afresh (no actions, no what-if totals), then both persons'
// amounts due and the completeness check, as the overview and the send screen read them.
void BM_ColdJointHousehold(benchmark::State& state) {
    Model& m = HetModel();
    if (!m.mis.empty()) state.SkipWithError(("no such member: " + m.mis.front()).c_str());
    Regels rules;
    for (int i = 0; i < Component::Count(); ++i)
        if (Component* c = Component::Index(i)) VoegRegelsToe(c, rules);
    auto* a = m.root->Aangever()->overzicht(0)->overzichtAanslag(0);
    auto* p = m.root->Partner()->overzicht(0)->overzichtAanslag(0);
    Cache::On();
    for (auto _ : state) {
        Cache::Reset();
        benchmark::DoNotOptimize(m.root->VDone());
        benchmark::DoNotOptimize(
            a->Method(a->MethodID("AanslagVerschZQNaVoorlAanslag"), EVariant::NULLVariant, false));
        benchmark::DoNotOptimize(
            p->Method(p->MethodID("AanslagVerschZQNaVoorlAanslag"), EVariant::NULLVariant, false));
        for (const auto& [c, r] : rules)
            benchmark::DoNotOptimize(c->Method(r, EVariant::NULLVariant, false));
    }
    Tel(state);
    state.counters["rules_evaluated"] = static_cast<double>(rules.size());
    state.counters["pairs"] = static_cast<double>(Cache::Pairs());
    state.counters["amount_due"] = Double(
        a->Method(a->MethodID("AanslagVerschZQNaVoorlAanslag"), EVariant::NULLVariant, false));
    // The bank row counts: box 3 has a base.
    state.counters["box3_base"] =
        Double(modelpath::Value("aangever.box3.GrondslagVoordeelSparenBeleggen()"));
}
BENCHMARK(BM_ColdJointHousehold)->Unit(benchmark::kMillisecond);

// What the overview and the send screen show, cold: the completeness check, both persons' amounts
// due and every rule of the components under their assessment overviews.
void BM_ColdJointOverview(benchmark::State& state) {
    Model& m = HetModel();
    if (!m.mis.empty()) state.SkipWithError(("no such member: " + m.mis.front()).c_str());
    Regels rules;
    for (ZQCACAangifte* r : {static_cast<ZQCACAangifte*>(m.root->Aangever()),
                             static_cast<ZQCACAangifte*>(m.root->Partner())}) {
        Component* ov = r->overzicht(0);
        for (int i = ov->Item(); i < Component::Count(); ++i) {
            Component* c = Component::Index(i);
            for (Component* o = c; o; o = o->Base() == o ? nullptr : o->Base())
                if (o == ov) {
                    VoegRegelsToe(c, rules);
                    break;
                }
        }
    }
    auto* a = m.root->Aangever()->overzicht(0)->overzichtAanslag(0);
    auto* p = m.root->Partner()->overzicht(0)->overzichtAanslag(0);
    const int due = a->MethodID("AanslagVerschZQNaVoorlAanslag");
    Cache::On();
    for (auto _ : state) {
        Cache::Reset();
        benchmark::DoNotOptimize(m.root->VDone());
        benchmark::DoNotOptimize(a->Method(due, EVariant::NULLVariant, false));
        benchmark::DoNotOptimize(p->Method(due, EVariant::NULLVariant, false));
        for (const auto& [c, r] : rules)
            benchmark::DoNotOptimize(c->Method(r, EVariant::NULLVariant, false));
    }
    Tel(state);
    state.counters["rules_evaluated"] = static_cast<double>(rules.size());
}
BENCHMARK(BM_ColdJointOverview)->Unit(benchmark::kMillisecond);

// The household's return file, written to and read from a scratch directory.
struct Bestand {
    Bestand() {
        char pattern[] = "/tmp/velmora-bench-XXXXXX";
        dir = ::mkdtemp(pattern) ? pattern : "/tmp";
        HetModel().root->SetBestandNaam((dir + "/111222333.ZQD").c_str());
    }
    ~Bestand() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::string dir;
};

void BM_SaveJointReturn(benchmark::State& state) {
    Model& m = HetModel();
    Bestand bestand;
    for (auto _ : state)
        if (m.root->GetGOMrw()->Write() != 0) state.SkipWithError("write failed");
    Tel(state);
}
BENCHMARK(BM_SaveJointReturn)->Unit(benchmark::kMillisecond);

void BM_ReadJointReturn(benchmark::State& state) {
    Model& m = HetModel();
    Bestand bestand;
    if (m.root->GetGOMrw()->Write() != 0) state.SkipWithError("write failed");
    for (auto _ : state)
        if (m.root->GetGOMrw()->Read(false) != 0) state.SkipWithError("read failed");
    Tel(state);
}
BENCHMARK(BM_ReadJointReturn)->Unit(benchmark::kMillisecond);

}  // namespace

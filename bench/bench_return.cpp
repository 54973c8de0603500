// The income-tax model for a joint return: (1) building the whole tree and registering it, and
// (2) a cold evaluation of VDone and of every rule of the root, the two returns, the personal
// data, the partner questions and the periods' owners.

#include <benchmark/benchmark.h>

#include "Cache.h"
#include "ModelHost.h"
#include "ZQCGOM.h"
#include "ZQCModelHost.h"

namespace {

class BenchHost : public ModelHost, public ZQCModelHost {
public:
    BenchHost() {
        ModelHost::install(this);
        ZQCModelHost::install(this);
    }
    ~BenchHost() override {
        ModelHost::install(nullptr);
        ZQCModelHost::install(nullptr);
    }
    int Jaar() const override { return 2012; }
    bool IsSelectedPartner() const override { return HostIsSelectedPartner(); }
    bool HostIsOvixVersion() const override { return true; }
};

void Zet(Component* c, const char* member, const EVariant& v) {
    c->Method(c->MethodID(member), v, true);
}

// A joint return: both persons identified, married, the partner files jointly.
void Gezamenlijk(ZQCGOM* root) {
    ZQCAangifte* a = root->Aangever();
    ZQCPartner* p = root->Partner();
    Zet(a->soFi(0), "sNr", EVariant("111222333"));
    Zet(a->geboorte(0), "dGeboorte", EVariant(15, 3, 1947));
    Zet(a->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
    Zet(a->persoon(0)->rekNieuwVraag(0), "cAntwoord", EVariant('N'));
    Zet(a->burgerlijkeStaat(0)->getrouwdVraag(0), "cAntwoord", EVariant('J'));
    Zet(p->soFi(0), "sNr", EVariant("444555666"));
    Zet(p->geboorte(0), "dGeboorte", EVariant(20, 5, 1950));
    Zet(p->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
    Zet(a->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
    Zet(a->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
    Zet(a, "bDone", EVariant(true));
    Zet(p, "bDone", EVariant(true));
}

// Every rule of the member tables of the objects of the return root and personal data.
std::vector<std::pair<Component*, int>> Regels() {
    std::vector<std::pair<Component*, int>> rules;
    ZQCGOM* root = ZQCGOM::Root();
    const auto voeg = [&](Component* c) {
        int m = 0;
        for (const MemberTable* t = c->ObjectMembers(); t; t = t->base) {
            for (int e = 0; e < t->count; ++e, ++m) {
                const std::string name = t->entries[e].name;
                // Actions change the model or print; they are not evaluated here.
                if (t->entries[e].kind == GRT_RULE && name.rfind("ACT", 0) != 0) {
                    rules.emplace_back(c, m);
                }
            }
        }
    };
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
    BenchHost host;
    Cache::Create(10000);
    int components = 0;
    for (auto _ : state) {
        new ZQCGOM;
        CGOM::CreateNewGOM(true);
        components = Component::Count();
        state.PauseTiming();
        CGOM::DeleteGOM();
        state.ResumeTiming();
    }
    state.counters["components"] = components;
}
BENCHMARK(BM_BuildModel)->Unit(benchmark::kMicrosecond);

void BM_ColdRecomputation(benchmark::State& state) {
    BenchHost host;
    Cache::Create(10000);
    new ZQCGOM;
    CGOM::CreateNewGOM(true);
    ZQCGOM* root = ZQCGOM::Root();
    Gezamenlijk(root);
    const auto rules = Regels();
    Cache::On();
    for (auto _ : state) {
        Cache::Reset();
        benchmark::DoNotOptimize(root->VDone());
        for (const auto& [c, m] : rules)
            benchmark::DoNotOptimize(c->Method(m, EVariant::NULLVariant, false));
    }
    Cache::Off();
    state.counters["rules"] = static_cast<double>(rules.size());
    CGOM::DeleteGOM();
}
BENCHMARK(BM_ColdRecomputation)->Unit(benchmark::kMicrosecond);

}  // namespace

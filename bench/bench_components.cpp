// Components, member tables and the evaluation cache on a model of about 20,000 components:
// building the tree and its object index, resolving names, reading and writing members through
// the member table, and a rule evaluated with and without the cache.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "runtime/model/Cache.h"
#include "runtime/model/Component.h"

namespace {

// A section and its 16 rows are 17 components, so 588 sections give 9,996 per person and 19,992
// for both, before the root, the persons and the shared section.
constexpr int kSections = 588;  // per person
constexpr int kRows = 16;       // per section

class BRegel : public Component {
public:
    GOM_MEMBERS(BRegel, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(60));
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_RULE(IsVol);
    GOM_END_MEMBERS();

    void Create() override {}
};

EVariant BRegel::IsVol(const EVariant&, bool, bool) {
    return EVariant(!Bedrag().IsNil() && !Omschrijving().IsNil());
}

// A block of rows with a column total, once memoised and once not.
class BSectie : public Component {
public:
    GOM_MEMBERS(BSectie, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(aAantal, Aantal, WS_GETAL);
    GOM_RULE(Totaal);
    GOM_RULE(TotaalOnthouden);
    GOM_END_MEMBERS();

    ComponentArrayOf<BRegel> regels;

    // The name given here is the one the path lookups spell out, as in "regels(7)", so renaming it
    // means changing those strings too.
    void Create() override { regels.Create(this, "regels", kRows); }
};

EVariant BSectie::Totaal(const EVariant&, bool, bool) {
    EVariant total(WS_BEDRAG);
    for (unsigned short i = 0; i < kRows; ++i)
        total += regels(i)->Bedrag();
    return total;
}

// The sum stays in Totaal and is handed over as a lambda, so the cached and uncached benchmarks
// measure the same calculation.
EVariant BSectie::TotaalOnthouden(const EVariant&, bool, bool) {
    return Memo([&] { return Totaal(); });
}

class BAangifte : public Component {
public:
    GOM_MEMBERS(BAangifte, Component);
    GOM_SAVED(sNaam, Naam, TextKind(40));
    GOM_END_MEMBERS();

    ComponentArrayOf<BSectie> secties;
    // Being static, this is one array object for the whole class: the Create of either person
    // works on it and passes itself as the parent.
    static inline ComponentArrayOf<BSectie> gedeeld;  // shared by both persons

    void Create() override {
        secties.Create(this, "secties", kSections);
        gedeeld.Create(this, "gedeeld", 1);
    }
};

class BGOM : public Component {
public:
    // Allocation comes before construction, so StaticsOff has run by the time the member arrays of
    // the new root are constructed. A BGOM made on the stack would skip this call.
    static void* operator new(std::size_t size) {
        ComponentArray::StaticsOff();
        return ::operator new(size);
    }
    static void operator delete(void* p) { ::operator delete(p); }

    GOM_MEMBERS(BGOM, Component);
    GOM_SAVED(versieNummer, VersieNummer, TextKind(3));
    GOM_END_MEMBERS();

    ComponentArrayOf<BAangifte> aangever;
    ComponentArrayOf<BAangifte> partner;

    void Create() override {
        aangever.Create(this, "aangever", 1);
        partner.Create(this, "partner", 1);
    }
};

// One registered model for the length of a benchmark run.
struct Model {
    // The cache table exists before the first component does. A non-zero Init ends the run,
    // because the benchmarks follow root without checking it.
    Model() {
        Cache::Create(10000);
        root = new BGOM;
        if (root->Init() != 0) {
            std::fprintf(stderr, "bench_components: model not registered\n");
            std::abort();
        }
        Cache::Reset();
    }
    ~Model() { delete root; }
    BGOM* root;
};

// Only allocation and Init are timed; the deletion happens with the clock paused.
void BM_BuildTreeAndIndex(benchmark::State& state) {
    for (auto _ : state) {
        auto* root = new BGOM;
        benchmark::DoNotOptimize(root->Init());
        state.PauseTiming();
        delete root;
        state.ResumeTiming();
    }
    // The roots of the loop are gone by now, so one more model is built, untimed, to have
    // components to count.
    Model m;
    state.counters["components"] = Component::Count();
}
BENCHMARK(BM_BuildTreeAndIndex)->Unit(benchmark::kMillisecond);

// Resolving "<person>.secties(300).regels(7).wBedrag" name by name.
void ResolvePath(benchmark::State& state, const char* person) {
    Model m;
    for (auto _ : state) {
        // Each lookup starts from the id the previous one returned, so the order of the steps is
        // the path itself.
        int id = Component::ObjectID(person, Component::RootIndex());
        id = Component::ObjectID("secties(300)", id);
        id = Component::ObjectID("regels(7)", id);
        // The last name is a member and not an object, so it is resolved through the component's
        // member table.
        benchmark::DoNotOptimize(Component::Index(id)->MethodID("wBedrag"));
    }
}
void BM_ResolvePathDeclarant(benchmark::State& state) {
    ResolvePath(state, "aangever");
}
void BM_ResolvePathPartner(benchmark::State& state) {
    ResolvePath(state, "partner");
}
BENCHMARK(BM_ResolvePathDeclarant);
BENCHMARK(BM_ResolvePathPartner);

void BM_ResolveSharedSection(benchmark::State& state) {
    Model m;
    // Looked up before the loop, so that only the step from the partner to the shared section is
    // timed.
    const int partner = Component::ObjectID("partner", Component::RootIndex());
    for (auto _ : state)
        benchmark::DoNotOptimize(Component::ObjectID("gedeeld", partner));
}
BENCHMARK(BM_ResolveSharedSection);

void BM_MemberReadByIndex(benchmark::State& state) {
    Model m;
    Component* row = m.root->partner(0)->secties(300)->regels(7);
    const int member = row->MethodID("wBedrag");
    // Stores an amount first, so that the timed reads find a filled member.
    row->Method(member, EVariant(125), true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(row->Method(member, EVariant::NULLVariant, false));
    }
}
BENCHMARK(BM_MemberReadByIndex);

void BM_MemberWriteByIndex(benchmark::State& state) {
    Model m;
    Component* row = m.root->partner(0)->secties(300)->regels(7);
    const int member = row->MethodID("wBedrag");
    const EVariant values[] = {EVariant(125), EVariant(250)};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(row->Method(member, values[i], false));
        // Flips between 0 and 1, so the writes alternate 125 and 250 and no write repeats the
        // value of the one before.
        i ^= 1;
    }
}
BENCHMARK(BM_MemberWriteByIndex);

// The rows get 10 up to 25, so the total of a filled section is 280.
void FillSection(BSectie* section) {
    section->Aantal(EVariant(kRows));
    for (unsigned short i = 0; i < kRows; ++i)
        section->regels(i)->Bedrag(EVariant(10 + i));
}

void BM_RuleUncached(benchmark::State& state) {
    Model m;
    BSectie* section = m.root->aangever(0)->secties(100);
    FillSection(section);
    for (auto _ : state)
        benchmark::DoNotOptimize(section->Totaal());
}
BENCHMARK(BM_RuleUncached);

void BM_RuleCached(benchmark::State& state) {
    Model m;
    BSectie* section = m.root->aangever(0)->secties(100);
    FillSection(section);
    // Nothing in the loop writes or resets, so after the first iteration the benchmark measures
    // remembered results.
    Cache::On();
    for (auto _ : state)
        benchmark::DoNotOptimize(section->TotaalOnthouden());
    // The cache switch is shared by the whole process and would otherwise stay on for the next
    // benchmark.
    Cache::Off();
}
BENCHMARK(BM_RuleCached);

// A recalculation pass after a write: every section's memoised total over the whole model.
void BM_RuleCachedPassOverModel(benchmark::State& state) {
    Model m;
    Cache::On();
    for (auto _ : state) {
        // Makes each pass start cold: 2 persons times 588 sections is 1,176 totals to calculate.
        Cache::Reset();
        for (int p = 0; p < 2; ++p) {
            BAangifte* person = p == 0 ? m.root->aangever(0) : m.root->partner(0);
            for (unsigned short s = 0; s < kSections; ++s) {
                benchmark::DoNotOptimize(person->secties(s)->TotaalOnthouden());
                // The same total again straight away, so each pass pairs a first evaluation with a
                // repeated one.
                benchmark::DoNotOptimize(person->secties(s)->TotaalOnthouden());
            }
        }
    }
    Cache::Off();
}
BENCHMARK(BM_RuleCachedPassOverModel)->Unit(benchmark::kMillisecond);

}  // namespace

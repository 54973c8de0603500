// The evaluation paths on models of 1,000, 10,000 and 30,000 components (the finished return
// has 20,000 to 30,000): a full cold recomputation, a write followed by recomputation, path
// lookups, the return data file written and read by index and by path, one row reset and the
// rollback of an undo frame of 1,000 entries (at 1,000 components the model has fewer rows, so
// that frame holds fewer entries). Every cost must grow linearly with the model (the
// per-item rates stay flat from one size to the next).
//
// The model has the shape of a return: per person a number of sections, each with two blocks of
// eight rows (amount and description) and memoised totals per block, per section and per
// person.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchRoot.h"
#include "runtime/files/GOMrw.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/model/Transaction.h"
#include "tests/support/ModelRoot.h"

namespace {

constexpr int kRows = 8;    // per block
constexpr int kBlocks = 2;  // per section
// Components of one section: itself, its blocks and their rows.
constexpr int kPerSection = 1 + kBlocks * (1 + kRows);

// The number of sections per person of the model being measured.
int gSections = 1;

class BRegel : public Component {
public:
    GOM_MEMBERS(BRegel, Component);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(60));
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_END_MEMBERS();

    void Create() override {}
};

class BBlok : public Component {
public:
    GOM_MEMBERS(BBlok, Component);
    GOM_SAVED(aAantal, Aantal, WS_GETAL);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<BRegel> regels;
    void Create() override { regels.Create(this, "regels", kRows); }
};

EVariant BBlok::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant total(WS_BEDRAG);
        for (unsigned short i = 0; i < kRows; ++i)
            total += regels(i)->Bedrag();
        return total;
    });
}

class BSectie : public Component {
public:
    GOM_MEMBERS(BSectie, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<BBlok> blokken;
    void Create() override { blokken.Create(this, "blokken", kBlocks); }
};

EVariant BSectie::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant total(WS_BEDRAG);
        for (unsigned short i = 0; i < kBlocks; ++i)
            total += blokken(i)->Totaal();
        return total;
    });
}

class BPersoon : public CAangifte {
public:
    GOM_MEMBERS(BPersoon, CAangifte);
    GOM_SAVED(wInkomen, Inkomen, AD_WAARDE);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<BSectie> secties;
    void Create() override {
        CAangifte::Create();
        secties.Create(this, "secties", gSections);
    }
};

EVariant BPersoon::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant total(WS_BEDRAG);
        for (int i = 0; i < gSections; ++i)
            total += secties(static_cast<unsigned short>(i))->Totaal();
        return total;
    });
}

// The whole computation: both persons' totals.
class BRoot : public BenchRoot<BPersoon> {
public:
    EVariant Totaal() const {
        EVariant total = Persoon(0)->Totaal();
        total += Persoon(1)->Totaal();
        return total;
    }
};

const char* const kSignature = "Feb  6 2013 09:14:23";
const char* const kOtherBuild = "Jan  1 2014 00:00:00";

// A filled model of about the given number of components, in a scratch directory.
struct Fixture {
    explicit Fixture(int components) {
        char pattern[] = "/tmp/velmora-bench-XXXXXX";
        dir = ::mkdtemp(pattern) ? pattern : "/tmp";
        file = dir + "/123456789.ZQD";
        ModelHost::install(&host);
        // Slots are kept for the life of the process; every model of the run fits.
        Cache::Create(400000);
        gSections = components / (2 * kPerSection) > 0 ? components / (2 * kPerSection) : 1;
        model.emplace();
        root = model->get();
        Cache::On();
        for (int p = 0; p < 2; ++p) {
            for (int s = 0; s < gSections; ++s) {
                BSectie* sectie = root->Persoon(p)->secties(static_cast<unsigned short>(s));
                for (unsigned short b = 0; b < kBlocks; ++b) {
                    for (unsigned short r = 0; r < kRows; ++r) {
                        BRegel* regel = sectie->blokken(b)->regels(r);
                        regel->Bedrag(EVariant(100 + s + r), true);
                        regel->Omschrijving(EVariant("Omschrijving van een rij"), true);
                    }
                }
            }
        }
        root->NameFile(file);
        // Paths of rows all over the model, and as many names that do not exist.
        for (int i = 0; i < 1000; ++i) {
            const int s = (i * 7919) % gSections;
            char path[160];
            std::snprintf(path, sizeof path, "%s.secties(%d).blokken(%d).regels(%d).wBedrag",
                          i % 2 ? "partner" : "aangever", s, i % kBlocks, i % kRows);
            paths.emplace_back(path);
            std::snprintf(path, sizeof path, "aangever.secties(%d).blokken(%d).bestaatNiet", s,
                          i % kBlocks);
            paths.emplace_back(path);
        }
        int object = -1;
        CGOM::Query("aangever.secties(0).blokken(0).regels(0).wBedrag", &object, &bedrag, -1,
                    nullptr);
        CGOM::Query("aangever.secties(0).blokken(0).regels(0).sOmschrijving", &object,
                    &omschrijving, -1, nullptr);
        // 500 different rows spread over both persons (at the smallest size fewer exist: every
        // row then, some twice).
        const int perPerson = gSections * kBlocks * kRows;
        for (int k = 0; k < 500; ++k) {
            const int n = static_cast<int>(static_cast<long>(k) * 2 * perPerson / 500);
            const int p = n / perPerson;
            const int s = n % perPerson / (kBlocks * kRows);
            const int b = n % (kBlocks * kRows) / kRows;
            const int r = n % kRows;
            rows.push_back(root->Persoon(p)
                               ->secties(static_cast<unsigned short>(s))
                               ->blokken(static_cast<unsigned short>(b))
                               ->regels(static_cast<unsigned short>(r))
                               ->Item());
        }
    }
    ~Fixture() {
        model.reset();
        ModelHost::install(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    BenchHost host;
    std::string dir;
    std::string file;
    std::optional<ScopedModelRoot<BRoot>> model;
    BRoot* root = nullptr;
    std::vector<std::string> paths;
    std::vector<int> rows;  // object indexes of 500 rows
    int bedrag = -1;        // member indexes of a row's amount and description
    int omschrijving = -1;
};

// The model of the size the benchmark asks for (the previous one is replaced).
Fixture& Model(const benchmark::State& state) {
    static std::unique_ptr<Fixture> fixture;
    static int size = 0;
    const int wanted = static_cast<int>(state.range(0));
    if (!fixture || size != wanted) {
        fixture.reset();
        fixture = std::make_unique<Fixture>(wanted);
        size = wanted;
    }
    return *fixture;
}

void Count(benchmark::State& state) {
    state.counters["components"] = Component::Count();
}

void BM_ColdRecomputation(benchmark::State& state) {
    Fixture& f = Model(state);
    for (auto _ : state) {
        Cache::Reset();
        benchmark::DoNotOptimize(f.root->Totaal());
    }
    Count(state);
}

void BM_WriteThenRecompute(benchmark::State& state) {
    Fixture& f = Model(state);
    int i = 0;
    for (auto _ : state) {
        // A write through the model root, as a screen does it, then everything that shows.
        const int row = f.rows[static_cast<std::size_t>(i++ % 500)];
        CGOM::Query(row, f.bedrag, EVariant(i), false, nullptr);
        benchmark::DoNotOptimize(f.root->Totaal());
    }
    Count(state);
}

void BM_PathLookup(benchmark::State& state) {
    Fixture& f = Model(state);
    std::size_t i = 0;
    for (auto _ : state) {
        int object = -1;
        int member = -1;
        benchmark::DoNotOptimize(
            CGOM::Query(f.paths[i++ % f.paths.size()].c_str(), &object, &member, -1, nullptr));
    }
    state.SetItemsProcessed(state.iterations());
    Count(state);
}

void BM_WriteReturn(benchmark::State& state) {
    Fixture& f = Model(state);
    for (auto _ : state) {
        if (f.root->GetGOMrw()->Write() != 0) state.SkipWithError("write failed");
    }
    Count(state);
    state.counters["per_component"] = benchmark::Counter(
        static_cast<double>(Component::Count()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ReadReturn(benchmark::State& state, const char* signature) {
    Fixture& f = Model(state);
    f.host.signature = kSignature;
    if (f.root->GetGOMrw()->Write() != 0) state.SkipWithError("write failed");
    f.host.signature = signature;
    for (auto _ : state) {
        if (f.root->GetGOMrw()->Read(false) != 0) state.SkipWithError("read failed");
    }
    f.host.signature = kSignature;
    Count(state);
}

void BM_ReadReturnByIndex(benchmark::State& state) {
    ReadReturn(state, kSignature);
}

void BM_ReadReturnByPath(benchmark::State& state) {
    ReadReturn(state, kOtherBuild);
}

void BM_ResetOneRow(benchmark::State& state) {
    Fixture& f = Model(state);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Component::Index(f.rows[i++ % 500])->Reset());
    }
    Count(state);
}

void BM_UndoRollback1000(benchmark::State& state) {
    Fixture& f = Model(state);
    for (auto _ : state) {
        state.PauseTiming();
        // 1,000 entries: the amount and the description of 500 rows.
        CTransaction::Start();
        for (int i = 0; i < 500; ++i) {
            const int row = f.rows[static_cast<std::size_t>(i)];
            CGOM::Query(row, f.bedrag, EVariant(5000 + i), false, nullptr);
            CGOM::Query(row, f.omschrijving, EVariant("Gewijzigd"), false, nullptr);
        }
        state.ResumeTiming();
        CTransaction::End(false);
    }
    Count(state);
}

// Every benchmark at every size.
void Sizes(benchmark::internal::Benchmark* b) {
    for (int size : {1000, 10000, 30000})
        b->Arg(size);
}

BENCHMARK(BM_ColdRecomputation)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteThenRecompute)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathLookup)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
// The file is made durable (fsync) on a disk that other work shares: a single run's figure
// varied fourfold. Seven runs of each size, of which the least (what the writing itself costs)
// and the median are reported, with the processor time per component.
BENCHMARK(BM_WriteReturn)
    ->Apply(Sizes)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) {
                            return *std::min_element(v.begin(), v.end());
                        })
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadReturnByIndex)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadReturnByPath)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResetOneRow)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoRollback1000)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

}  // namespace

// The return data file with 5,000 saved values: writing the whole model, and reading it back by
// index (a file of this build) and by path (a file of another build).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "bench/BenchRoot.h"
#include "runtime/files/GOMrw.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"
#include "tests/support/ModelRoot.h"

namespace {

// Times writing and reading back a model of two persons with 250 rows each. One static fixture
// holds the filled model and is shared by the benchmarks, so building it falls outside their timed
// loops. Reading starts with an untimed write under one signature, after which the host's
// signature is set to the one the case asks for. That signature is shared state and has to be put
// back after each case.
constexpr int kRows = 250;  // per person; ten values a row

// One saved member of each of ten kinds. The item counts below carry that ten as a literal, so
// adding or removing a member means changing them too.
class BRij : public Component {
public:
    GOM_MEMBERS(BRij, Component);
    GOM_SAVED(wBedrag, Bedrag, AmountKind(2));
    GOM_SAVED(wHeel, Heel, AD_WAARDE);
    GOM_SAVED(aAantal, Aantal, WS_GETAL);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(60));
    GOM_SAVED(sToelichting, Toelichting, AD_STRING);
    GOM_SAVED(dDatum, Datum, AD_DATUM);
    GOM_SAVED(dmDagMnd, DagMnd, AD_DAGMND);
    GOM_SAVED(cCode, Code, AD_CHAR);
    GOM_SAVED(bJaNee, JaNee, AD_BOOLEAN);
    GOM_SAVED(tTijd, Tijd, AD_TIJD);
    GOM_END_MEMBERS();

    void Create() override {}
};

class BPersoon : public CAangifte {
public:
    GOM_MEMBERS(BPersoon, CAangifte);
    GOM_SAVED(wInkomen, Inkomen, AD_WAARDE);
    GOM_END_MEMBERS();

    ComponentArrayOf<BRij> rijen;

    void Create() override {
        CAangifte::Create();
        rijen.Create(this, "rijen", kRows);
    }
};

using BRoot = BenchRoot<BPersoon>;

// The model with 5,000 values, written once to a file in a scratch directory.
struct Fixture {
    Fixture() {
        // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to
        // a literal.
        char pattern[] = "/tmp/velmora-bench-XXXXXX";
        dir = ::mkdtemp(pattern) ? pattern : "/tmp";
        file = dir + "/123456789.ZQD";
        ModelHost::install(&host);
        Cache::Create(10000);
        model.emplace();
        root = model->get();
        for (BPersoon* p : {static_cast<BPersoon*>(root->aangever(0)),
                            static_cast<BPersoon*>(root->partner(0))}) {
            for (unsigned short i = 0; i < kRows; ++i) {
                BRij* r = p->rijen(i);
                r->Bedrag(EVariant(1000.25 + i), true);
                r->Heel(EVariant(i * 37), true);
                r->Aantal(EVariant(i + 1), true);
                r->Omschrijving(EVariant("Omschrijving van een rij"), true);
                r->Toelichting(EVariant("Een langere toelichting bij de rij, zoals er veel zijn"),
                               true);
                // The day stays within 1 to 28, so it exists in every month: row 59 gets day 4 (59
                // % 28 = 3) of month 12 (59 % 12 = 11).
                r->Datum(EVariant(1 + i % 28, 1 + i % 12, 2012), true);
                r->DagMnd(EVariant(1 + i % 28, 1 + i % 12), true);
                r->Code(EVariant('A'), true);
                r->JaNee(EVariant(true), true);
                r->Tijd(EVariant("101112", AD_TIJD), true);
            }
        }
        root->NameFile(file);
    }
    // Takes down in the reverse order of the constructor, so the model goes while its cache and
    // host are still there.
    ~Fixture() {
        model.reset();
        Cache::Delete();
        ModelHost::install(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    BenchHost host;
    std::string dir;
    std::string file;
    // Optional, so that the constructor can install the host and create the cache before the model
    // is built.
    std::optional<ScopedModelRoot<BRoot>> model;
    BRoot* root = nullptr;
};

Fixture& Model() {
    static Fixture fixture;
    return fixture;
}

void BM_WriteReturn(benchmark::State& state) {
    Fixture& f = Model();
    for (auto _ : state) {
        if (f.root->GetGOMrw()->Write() != 0) state.SkipWithError("write failed");
    }
    // 2 persons * 250 rows * 10 values = 5,000 items per iteration, which makes the reported rate
    // one of values, not files.
    state.SetItemsProcessed(state.iterations() * 2 * kRows * 10);
}
BENCHMARK(BM_WriteReturn)->Unit(benchmark::kMillisecond);

void ReadReturn(benchmark::State& state, const char* signature) {
    Fixture& f = Model();
    f.host.signature = "Feb  6 2013 09:14:23";
    if (f.root->GetGOMrw()->Write() != 0) state.SkipWithError("write failed");
    f.host.signature = signature;
    for (auto _ : state) {
        if (f.root->GetGOMrw()->Read(false) != 0) state.SkipWithError("read failed");
    }
    // The fixture outlives this run, so a later benchmark would otherwise start with the signature
    // left here.
    f.host.signature = "Feb  6 2013 09:14:23";
    state.SetItemsProcessed(state.iterations() * 2 * kRows * 10);
}

void BM_ReadReturnByIndex(benchmark::State& state) {
    ReadReturn(state, "Feb  6 2013 09:14:23");
}
BENCHMARK(BM_ReadReturnByIndex)->Unit(benchmark::kMillisecond);

void BM_ReadReturnByPath(benchmark::State& state) {
    ReadReturn(state, "Jan  1 2014 00:00:00");
}
BENCHMARK(BM_ReadReturnByPath)->Unit(benchmark::kMillisecond);

}  // namespace

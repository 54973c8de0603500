// libFuzzer target: the return data file reader (check read, full read into a model, and the
// header test of the file manager) on arbitrary bytes.
//
// With VELMORA_FUZZ_SEEDS=<dir> in the environment the target writes its seed files into that
// directory and stops (tests/fuzz/corpus/returnfile holds them).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/blocks/Numbers.h"
#include "runtime/model/Verzend.h"
#include "tests/runtime/files/ReturnModel.h"

namespace {

// The model, the host and a scratch directory, for the life of the process.
struct Fuzzing {
    Fuzzing() {
        host.datDir = dir.path() + "/";
        host.appDatDir = dir.path() + "/app/";
        std::filesystem::create_directories(host.appDatDir);
        Cache::Create(1000);
        root = new RRoot;
        CGOM::CreateNewGOM(true);
        file = dir / "invoer.ZQD";
    }
    ~Fuzzing() {
        CGOM::DeleteGOM();
        Cache::Delete();
    }

    void Fill() {
        RRoot::fiscalePartner = true;
        auto fill = [](RWaarden* w, int n) {
            w->Bedrag(EVariant(12.5 + n), true);
            w->Getal(EVariant(n), true);
            w->Tekst(EVariant("tekst"), true);
            w->Datum(EVariant(1, 2, 2012), true);
            w->DagMnd(EVariant(3, 4), true);
            w->Teken(EVariant('x'), true);
            w->JaNee(EVariant(true), true);
            w->Tijd(EVariant("101112", AD_TIJD), true);
        };
        fill(root->A()->waarden(0), 1);
        fill(root->P()->waarden(2), 2);
        fill(RPersoon::gedeeld(0), 3);
        root->A()->Naam(EVariant("Jan"), true);
        root->A()->soFi(0)->Nr(EVariant("123456789"), true);
        root->P()->Naam(EVariant("Mien"), true);
        root->A()->verzend(0)->VerzendType(EVariant('I'), true);
    }

    void WriteSeeds(const std::string& out) {
        CGOMrw::SetFixedKey(0x5A);
        Fill();
        root->NameFile(out + "/same-build.ZQD");
        root->GetGOMrw()->Write();
        host.signature = "Jan  1 2000 00:00:00";
        root->NameFile(out + "/other-build.ZQD");
        root->GetGOMrw()->Write();
        const std::string header = "Aangifte ZQ2012\r\n\x1a";
        WriteBytes(out + "/version0-old-indexes.ZQD",
                   ReferenceFile::ReturnFile(
                       header, 0x44, {"Jan", "123456789", "", ""}, "",
                       {"0001200003aangever.sNaam=Piet", "00040001aangever.waarden(1).wBedrag=1,00",
                        "partner.waarden(0).dDatum=01-01-2012"}));
    }

    TempDir dir;
    ReturnHost host;
    RRoot* root = nullptr;
    std::string file;
};

Fuzzing* gFuzzing = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static Fuzzing fuzzing;
    gFuzzing = &fuzzing;
    if (const char* seeds = std::getenv("VELMORA_FUZZ_SEEDS")) {
        fuzzing.WriteSeeds(seeds);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing& f = *gFuzzing;
    WriteBytes(f.file, std::string(reinterpret_cast<const char*>(data), size));
    ReadReturnInput(f.root, f.host, f.file);
    return 0;
}

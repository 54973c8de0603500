// libFuzzer target: the import of a pre-filled-data file into the whole income-tax model through
// the real mapping template (resources/efr/ovixtempl.txt), on arbitrary bytes: reading, vetting,
// setting the values, the tidying after the import, and the names a file holds; after an
// import the take-over stages (identities, partner, both helps, the fiscal screens) and the
// amounts due of both persons. The model is made once per process; each import resets it.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "form/model/Secties.h"
#include "form/prefill/Import.h"
#include "form/prefill/Ovix.h"
#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "runtime/model/Cache.h"
#include "runtime/values/Valuta.h"
#include "tests/support/ModelRoot.h"
#include "tests/support/PrefillImportHost.h"
#include "tests/support/TestHost.h"

namespace {

// The host of a test (ScopedTestHost) that is also the income-tax model's host.
class TestModelHost : public ScopedTestHost, public ZQCModelHost {
public:
    TestModelHost() { ZQCModelHost::install(this); }
    ~TestModelHost() override { ZQCModelHost::install(nullptr); }
    bool HostIsOvixVersion() const override { return true; }
};

// The import's host; naming a return writes the history file in the run's directory as well.
class Host : public PrefillImportHost<TestModelHost> {
public:
    Host() : PrefillImportHost(VELMORA_OVIX_TEMPLATE) {}
    const char* GetAppDatDir() override { return datDir.c_str(); }
};

struct Fuzzing {
    Fuzzing() {
        dir = std::filesystem::temp_directory_path() /
              ("velmora-fuzz-prefill-" + std::to_string(static_cast<long>(getpid())));
        std::filesystem::create_directories(dir);
        host.datDir = dir.string();
        file = (dir / "invoer.ZQV2012").string();
        Cache::Create(10000);
        RegistreerSecties();
        model.emplace(true);
    }
    ~Fuzzing() {
        model.reset();
        Cache::Delete();
        std::error_code error;
        std::filesystem::remove_all(dir, error);
    }

    Host host;
    // The parameter table the take-over's amounts read.
    ValutaClass valuta;
    std::filesystem::path dir;
    std::string file;
    std::optional<ScopedModelRoot<ZQCGOM>> model;
};

Fuzzing* gFuzzing = nullptr;

void Zet(Component* c, const char* lid, const EVariant& waarde) {
    const int m = c ? c->MethodID(lid) : -1;
    if (m >= 0) c->Method(m, waarde, true);
}

// A rule's value by its path, as a screen asks it.
void Vraag(const char* pad) {
    int object = -1, member = -1;
    if (CGOM::Query(pad, &object, &member, -1, nullptr) >= 0)
        CGOM::Query(object, member, EVariant::NULLVariant, false, nullptr);
}

// The take-over stages as the user passes them after an import: the declarant's and the
// partner's identity, both helps (used, and done as the user leaves them), the fiscal screens;
// then the amounts due.
void NeemOver(ZQCGOM* root) {
    ZQCAangifte* aangever = root->Aangever();
    ZQCOvix* ovix = aangever->ovix(0);
    Zet(aangever, "bDone", EVariant(true));
    Cache::Reset();
    ovix->ACTDoVoorinvullenAangever();
    ovix->ACTDoVoorinvullenPartner();
    ovix->ACTDoVoorinvullenWizards();
    for (CWizardSectie* hulp : {aangever->OnrZakenWizard(), aangever->SchuldWizard()}) {
        Zet(hulp, "cGebruikWizard", EVariant('J'));
        Zet(hulp, "bDone", EVariant(true));
    }
    Cache::Reset();
    ovix->ACTDoVoorinvullenAlleFiscaleSchermen();
    Cache::Reset();
    for (const char* pad : {"aangever.overzicht.overzichtAanslag.AanslagVerschZQNaInhoudingen",
                            "partner.overzicht.overzichtAanslag.AanslagVerschZQNaInhoudingen",
                            "aangever.overzicht.overzichtAanslag.TXTTeBetalenTerugTeOntvangen"})
        Vraag(pad);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static Fuzzing fuzzing;
    gFuzzing = &fuzzing;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing& f = *gFuzzing;
    std::ofstream(f.file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    ZQCGOM* root = f.model->get();
    char naam[73] = "", nummer[10] = "", partner[73] = "", partnerNummer[10] = "", soort[2] = "";
    int jaar = 0, type = 0;
    // The first read refuses exactly the files the import refuses (the import's tests hold it
    // to that), so only a file it accepts goes on to the import, whose reset of the whole model
    // is the costly part of a run, and to the take-over.
    const bool gelezen = root->VIB_GetInfo(f.file.c_str(), naam, nummer, partner, partnerNummer,
                                           jaar, type, nullptr, nullptr, soort);
    if (gelezen &&
        root->ImportVoorinvulGegevens(f.file.c_str()) == ZQCVoorinvulImport::kGeimporteerd)
        NeemOver(root);
    f.host.DropQueuedMessages(0);
    return 0;
}

// libFuzzer target: the reader of pre-filled-data documents (parse, validation against a mapping
// template, single values, and the import into a small model) on arbitrary bytes.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/model/ModelHost.h"
#include "tests/support/PrefillImportHost.h"
#include "tests/support/StubRoot.h"
#include "xml/XmlDocumentController.h"

namespace {

// A mapping template with every kind of facet, a repeated group and bindings into the model.
const char* const kTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<ovix maxOccurs="1" minOccurs="1">
  <xmlns attribute="" prefix="v">urn:ovix</xmlns>
  <kenmerk maxOccurs="1" minOccurs="1" length="4" enumeration="ZQ12;ZQ13">K</kenmerk>
  <naam isGOMref="1" maxOccurs="1" maxLength="20" minLength="1">aangever.sNaam</naam>
  <bedrag isGOMref="1" maxOccurs="1" totalDigits="9" fractionDigits="2" maxInclusive="1e6"
          minExclusive="-1000" supportsNegative="1">aangever.wBedrag</bedrag>
  <datum isGOMref="1" maxOccurs="1" pattern="DATE;YEAR">aangever.dDatum</datum>
  <tijd maxOccurs="1" pattern="TIME;DATETIME;YEARMONTH;MONTHDAY">t</tijd>
  <regel maxOccurs="3" minOccurs="0">
    <tekst isGOMref="1" maxOccurs="1" outputInUTF8="1">aangever.regels(#).sTekst</tekst>
    <nr isGOMref="1" maxOccurs="1">aangever.Nummer(#)</nr>
  </regel>
</ovix>
)";

// One element of Persoon::regels. The template's repeated regel group binds its tekst here,
// through the path aangever.regels(#).sTekst.
class Regel : public Component {
public:
    GOM_MEMBERS(Regel, Component);
    GOM_SAVED(sTekst, Tekst, TextKind(20));
    GOM_END_MEMBERS();
    void Create() override {}
};

// Declares members that the template's bindings name, so that an imported value has somewhere to
// land: an amount, a date, a rule and the repeated regels.
class Persoon : public CAangifte {
public:
    GOM_MEMBERS(Persoon, CAangifte);
    GOM_SAVED(wBedrag, Bedrag, AmountKind(2));
    GOM_SAVED(dDatum, Datum, DateKind(false, true));
    GOM_RULE(Nummer);
    GOM_END_MEMBERS();
    void Create() override {
        // Three elements, as many as the template's regel group allows with maxOccurs="3".
        regels.Create(this, "regels", 3);
        CAangifte::Create();
    }
    ComponentArrayOf<Regel> regels;
};

// Hands back the value it is given and ignores both flags, so the binding aangever.Nummer(#) adds
// no logic of its own.
EVariant Persoon::Nummer(const EVariant& value, bool, bool) {
    return value;
}

class Root : public StubRoot {
public:
    void Create() override {
        // The name given here is the first step of the template's paths, as in aangever.wBedrag.
        // No template path names partner.
        aangever.Create<Persoon>(this, "aangever", 1);
        partner.Create<Persoon>(this, "partner", 1);
        CGOM::Create();
    }
};

// Serves the template from the message-template archive and queues the severities of the
// messages, so that the import sees its own validation errors.
class Host : public QueuedMessagesHost<ModelHost> {
public:
    int Jaar() const override { return 2012; }
    // Answers every name and type with the same template. The text is copied into buffer afresh on
    // each call, because the caller gets a writable pointer; that pointer holds until the next
    // call. The size counts the closing NUL, so a text of 10 characters reports 11.
    char* GetReposStream(const char* name, const char* type, long* size) override {
        buffer = kTemplate;
        if (size) *size = static_cast<long>(buffer.size() + 1);
        return buffer.data();
    }
    std::string buffer;
};

struct Fuzzing {
    Fuzzing() {
        ModelHost::install(&host);
        Cache::Create(100);
        root = new Root;
        CGOM::CreateNewGOM(true);
        // The process id keeps fuzzers that run side by side from overwriting each other's input
        // file.
        dir = std::filesystem::temp_directory_path() /
              ("velmora-fuzz-xml-" + std::to_string(static_cast<long>(getpid())));
        std::filesystem::create_directories(dir);
        file = (dir / "invoer.zqv2012").string();
    }
    // The model goes before the cache, and the host is uninstalled last, so it is still there
    // while both are torn down. The error_code overload reports a failed removal without throwing
    // from the destructor.
    ~Fuzzing() {
        CGOM::DeleteGOM();
        Cache::Delete();
        std::error_code error;
        std::filesystem::remove_all(dir, error);
        ModelHost::install(nullptr);
    }

    Host host;
    Root* root = nullptr;
    std::filesystem::path dir;
    std::string file;
};

Fuzzing* gFuzzing = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Built once, before libFuzzer passes the first input, and kept until the process exits.
    static Fuzzing fuzzing;
    gFuzzing = &fuzzing;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing& f = *gFuzzing;
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the controller opens it by name. Truncating drops the tail of a longer previous
    // input.
    std::ofstream(f.file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    XmlDocumentController* controller =
        XmlDocumentController::CreateDocumentController(XMLTemplateOvix, false, false);
    if (controller->ReadDataDocument(f.file.c_str())) {
        controller->HasNode("naam");
        controller->GetTextFromNode("tekst", 2);
        controller->Validate();
        controller->SetDataInGom();
    }
    controller->Destroy();

    // The generation from whatever the import left in the model.
    controller = XmlDocumentController::CreateDocumentController(XMLTemplateEdiFrame, false, true);
    // Runs after a failed read too, on the model as it then stands.
    controller->GenerateXML();
    controller->Destroy();

    // The model and the message queue outlive this call, so both are renewed here; otherwise the
    // outcome of one input would depend on the inputs before it.
    CGOM::CreateNewGOM(false);
    f.host.DropQueuedMessages(0);
    return 0;
}

// libFuzzer target: the screen and print scripts that the program parses at run time (entries of
// the screens archive "SCR" and of the print archive "PRT"), on arbitrary bytes. Each input is
// parsed as a screen script, with and without rows, into a root of its own over a small model,
// and printed as a print script to a file through a platform factory without windows. The model
// and the application are made once per process.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/gomref/GomRef.h"
#include "engine/messages/MessageStack.h"
#include "engine/print/PrintController.h"
#include "engine/script/ScriptParser.h"
#include "tests/support/ScriptModel.h"
#include "tests/support/TestPlatformFactory.h"

namespace {

// Serves the input as the print archive's entry "FUZZ"; every other entry (an included
// script) is absent.
class FuzzAppl : public scriptmodel::Appl {
public:
    char* GetReposStream(const char* name, const char* type, long* size) override {
        if (std::strcmp(type, "PRT") != 0 || std::strcmp(name, "FUZZ") != 0) return nullptr;
        uitgegeven = invoer;
        if (size) *size = static_cast<long>(uitgegeven.size() + 1);
        return uitgegeven.data();
    }
    void FreeReposBuffer(const char*) override { uitgegeven.clear(); }
    // No history file: the runs would leave one in the working directory.
    bool WriteHistoryGom() override { return true; }

    std::string invoer, uitgegeven;
};

// The root of a screen script; a title goes nowhere (there is no screen).
class SchermRoot : public PanelRoot {
public:
    void SetTitle(const char*) override {}
};

struct Fuzzing {
    Fuzzing() {
        appl.CreateGOM();
        CAppl::CreateNewGom();
        CAppl::GOM::SelectAangever();
    }
    TestPlatformFactory factory;
    FuzzAppl appl;
};

Fuzzing* gFuzzing = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static Fuzzing fuzzing;
    gFuzzing = &fuzzing;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing& f = *gFuzzing;
    // Scripts are NUL-terminated texts.
    f.appl.invoer.assign(reinterpret_cast<const char*>(data), size);
    f.appl.invoer.resize(std::strlen(f.appl.invoer.c_str()));
    for (const bool rijen : {true, false}) {
        SchermRoot root;
        GOMREFTree* vorige = GOMREF::SetActiveTree(root.GetGomRefTree());
        ScriptParser::Parse(f.appl.invoer.c_str(), &root, rijen);
        GOMREF::SetActiveTree(vorige);
    }
    {
        PrintController printer;
        printer.Print("FUZZ", false, "fuzz.txt", false);
    }
    MessageStack::Delete();
    return 0;
}

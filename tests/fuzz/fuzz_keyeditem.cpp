// libFuzzer target: the keyed-item file reader (items of the history file, the rewrite that
// copies the other items, and the passport item reader) on arbitrary bytes.
//
// With VELMORA_FUZZ_SEEDS=<dir> in the environment the target writes its seed files into that
// directory and stops (tests/fuzz/corpus/keyeditem holds them).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/files/GOMrw.h"
#include "tests/runtime/files/ReturnModel.h"

namespace {

const char* const kHeader = "Programmadata ZQ2012\r\n\x1a";

struct Fuzzing {
    Fuzzing() : rw(nullptr) {
        file = dir / "zq2012.dat";
        CGOMrw::SetFixedKey(0x21);
    }

    void WriteSeeds(const std::string& out) {
        const std::string history = out + "/history.dat";
        rw.WriteDataItem(history.c_str(), kHeader, 2, "/home/jan/Documents/Korvandel/12345678.ZQD");
        rw.WriteDataItem(history.c_str(), kHeader, 3, "J");
        rw.WriteDataItem(history.c_str(), kHeader, 4, "/home/jan/aangiften");
        const std::string paspoort = out + "/paspoort.dat";
        WritePaspoortItem(paspoort.c_str(), kHeader, 1, "kort");
        WritePaspoortItem(paspoort.c_str(), kHeader, 2, std::string(200, 'p').c_str());
    }

    TempDir dir;
    CGOMrw rw;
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
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    char value[64];
    char paspoort[1025];

    WriteBytes(f.file, bytes);
    for (int item : {1, 2, 3, 4})
        f.rw.ReadDataItem(f.file.c_str(), kHeader, item, value, sizeof value);
    ReadPaspoortItem(f.file.c_str(), kHeader, 2, paspoort);

    // A rewrite reads every other item of the old file; what it writes must read back.
    if (f.rw.WriteDataItem(f.file.c_str(), kHeader, 3, "J")) {
        if (!f.rw.ReadDataItem(f.file.c_str(), kHeader, 3, value, sizeof value) ||
            std::string(value) != "J") {
            std::abort();
        }
    }
    WriteBytes(f.file, bytes);
    WritePaspoortItem(f.file.c_str(), kHeader, 5, "x");
    return 0;
}

// Importing a pre-filled-data file into the whole model through the installed mapping template:
// the largest file the format allows (every group at its maximum, every text at its longest,
// both persons) is read and taken in; the largest files under the size cap that it refuses (a
// group far past its maximum, one text of the whole file, comments only) are refused at once.
// The counter "bytes" is the file's size; run it under /usr/bin/time -v for the peak memory.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/ReturnBench.h"
#include "form/prefill/Ovix.h"
#include "runtime/blocks/Numbers.h"
#include "runtime/model/Cache.h"
#include "tests/support/ModelRoot.h"
#include "tests/support/PrefillImportHost.h"
#include "xml/XmlDocument.h"
#include "xml/XmlDocumentController.h"

namespace {

std::string Lees(const char* pad) {
    std::ifstream in(pad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The import's host over the benchmarks' host of the return model.
class ImportBenchHost : public PrefillImportHost<ReturnBenchHost> {
public:
    ImportBenchHost() : PrefillImportHost(VELMORA_OVIX_TEMPLATE, true) {}
};

// Nine-digit numbers that pass the 11-test, from start upward.
std::string VolgendNummer(long& n) {
    for (;; ++n) {
        std::string tekst = std::to_string(n);
        tekst.insert(0, 9 - tekst.size(), '0');
        if (VoldoetAanElfProef(tekst)) return std::to_string(n++);
    }
}

// Writes the element of the template with its longest valid content: every group as often as
// it may occur, every value at its longest. own: the section's citizen number; others: numbers
// for relations (each relation another person).
void Schrijf(const WxXmlElement& e, bool aangever, const std::string& eigen, long& anderen,
             std::string& uit) {
    const std::string naam(e.GetName());
    bool groep = false;
    for (std::size_t i = 0; i < e.GetChildCount(); ++i)
        groep = groep || !e.GetChild(i)->IsText();
    if (!groep) {
        std::string waarde;
        if (naam == "ZQPV2012") {
            uit += "<ZQPV2012/>";
            return;
        }
        if (naam == "OverlijdensDatum" && aangever && e.GetParent()->GetName() == "Aangever")
            return;
        if (e.GetLength() == 9) {
            waarde = naam == "BSN" && e.GetParent()->GetName() == "Relatie" ? VolgendNummer(anderen)
                                                                            : eigen;
        } else if (!e.GetPattern().empty() && e.GetPattern().front() == "DATE") {
            waarde = "2012-06-30";
        } else if (!e.GetPattern().empty() && e.GetPattern().front() == "EURO") {
            waarde = "-" + std::string(e.GetTotalDigits(), '9');
        } else if (!e.GetPattern().empty() && e.GetPattern().front() == "YEAR") {
            waarde = "2011";
        } else if (e.GetTotalDigits() != 0) {
            waarde = std::string(e.GetTotalDigits() - 1, '0') + "1";
        } else if (naam == "RecordType") {
            waarde = "06";
        } else {
            waarde = std::string(e.GetMaxLength() ? e.GetMaxLength() : 10, 'x');
        }
        uit += "<" + naam + ">" + waarde + "</" + naam + ">\n";
        return;
    }
    const std::uint32_t keer = std::max<std::uint32_t>(1, e.GetMaxOccurs());
    for (std::uint32_t k = 0; k < keer; ++k) {
        uit += "<" + naam + ">\n";
        for (std::size_t i = 0; i < e.GetChildCount(); ++i) {
            const WxXmlNode* kind = e.GetChild(i);
            if (kind->IsText()) continue;
            const auto& element = static_cast<const WxXmlElement&>(*kind);
            const bool sectie = element.GetName() == "Aangever" || element.GetName() == "Partner";
            Schrijf(element, sectie ? element.GetName() == "Aangever" : aangever,
                    sectie ? (element.GetName() == "Aangever" ? "111222333" : "123456782") : eigen,
                    anderen, uit);
        }
        uit += "</" + naam + ">\n";
    }
}

std::string GrootsteGeldigeBestand(const std::string& sjabloon) {
    WxXmlDocument doc;
    doc.ParseTemplate(sjabloon);
    std::string uit = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    long anderen = 200000000;
    Schrijf(static_cast<const WxXmlElement&>(*doc.GetRoot()), true, "111222333", anderen, uit);
    return uit;
}

// A file just under the size cap: the declarant's opening, then filler until the cap.
std::string TotDeGrens(const std::string& herhaald, const std::string& voor = {},
                       const std::string& na = {}) {
    const std::string begin =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Voorinvulling><ZQPV2012/><Aangever>"
        "<NaamAangever>J</NaamAangever><IdentNrAangever>111222333</IdentNrAangever>" +
        voor;
    const std::string einde = na + "</Aangever></Voorinvulling>\n";
    std::string uit = begin;
    const std::size_t grens = WxXmlDocumentController::kMaxDataFileSize - einde.size();
    while (uit.size() + herhaald.size() <= grens)
        uit += herhaald;
    return uit + einde;
}

class ImportBench {
public:
    ImportBench() {
        map = std::filesystem::temp_directory_path() /
              ("velmora-bench-prefill-" + std::to_string(static_cast<long>(getpid())));
        std::filesystem::create_directories(map);
        host.datDir = map.string();
        Cache::Create(10000);
    }
    ~ImportBench() {
        Cache::Delete();
        std::error_code fout;
        std::filesystem::remove_all(map, fout);
    }
    std::string Bestand(const std::string& tekst) {
        const std::string pad = (map / "gegevens.ZQV2012").string();
        std::ofstream(pad, std::ios::binary) << tekst;
        return pad;
    }

    ImportBenchHost host;
    std::filesystem::path map;
};

void Run(benchmark::State& state, const std::string& tekst, int verwacht) {
    ImportBench bench;
    const std::string pad = bench.Bestand(tekst);
    ScopedModelRoot<ZQCGOM> model;
    int resultaat = 0;
    for (auto _ : state) {
        resultaat = model.get()->ImportVoorinvulGegevens(pad.c_str());
        bench.host.queued.clear();
    }
    if (resultaat != verwacht) state.SkipWithError(("result " + std::to_string(resultaat)).c_str());
    state.counters["bytes"] = static_cast<double>(tekst.size());
}

void BM_ImportLargestValidFile(benchmark::State& state) {
    Run(state, GrootsteGeldigeBestand(Lees(VELMORA_OVIX_TEMPLATE)), 5);
}
BENCHMARK(BM_ImportLargestValidFile)->Unit(benchmark::kMillisecond);

// 8 MiB of wage rows: past the 17 a section may have.
void BM_RefuseGroupPastItsMaximum(benchmark::State& state) {
    Run(state, TotDeGrens("<Loon><Loon>1</Loon></Loon>\n"), 1);
}
BENCHMARK(BM_RefuseGroupPastItsMaximum)->Unit(benchmark::kMillisecond);

// 8 MiB of one name: far longer than its 72 characters.
void BM_RefuseOneLongText(benchmark::State& state) {
    Run(state, TotDeGrens("x", "<Naam>", "</Naam>"), 1);
}
BENCHMARK(BM_RefuseOneLongText)->Unit(benchmark::kMillisecond);

// 8 MiB of accented letters in one name: every character converted before it is refused.
void BM_RefuseOneLongAccentedText(benchmark::State& state) {
    Run(state, TotDeGrens("\xc3\xa9", "<Naam>", "</Naam>"), 1);
}
BENCHMARK(BM_RefuseOneLongAccentedText)->Unit(benchmark::kMillisecond);

// 8 MiB of empty comments between the declarant's elements: none of them kept.
void BM_RefuseCommentsOnly(benchmark::State& state) {
    Run(state, TotDeGrens("<!---->", "", "<Onbekend/>"), 1);
}
BENCHMARK(BM_RefuseCommentsOnly)->Unit(benchmark::kMillisecond);

// A file of n wage rows (the sizes of the reports: 10,000 and 150,000): refused at the 18th.
void BM_RefuseManyRows(benchmark::State& state) {
    std::string tekst =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Voorinvulling><ZQPV2012/><Aangever>"
        "<NaamAangever>J</NaamAangever><IdentNrAangever>111222333</IdentNrAangever>";
    for (std::int64_t i = 0; i < state.range(0); ++i)
        tekst += "<Loon><Loon>1</Loon></Loon>\n";
    Run(state, tekst + "</Aangever></Voorinvulling>\n", 1);
}
BENCHMARK(BM_RefuseManyRows)->Arg(10000)->Arg(150000)->Unit(benchmark::kMillisecond);

}  // namespace

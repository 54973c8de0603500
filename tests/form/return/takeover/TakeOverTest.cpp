// The converter of last year's return: a return file of the previous tax year, written by the
// return-file code and then marked as last year's, is handed to the root entry by entry and its
// carried-over values are copied into this year's returns; a damaged file changes nothing.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "runtime/files/GOMrw.h"
#include "runtime/model/Overnemen.h"
#include "runtime/model/Transaction.h"
#include "runtime/text/MessageKinds.h"
#include "tests/support/ReturnFixture.h"
#include "tests/support/TestFiles.h"

namespace {

// The concrete root, which takes a return of last year over by its paths; or, as converter, a
// root that converts files of the tax year minus one, as the income-tax layer does.
class ConverterRoot : public ZQCGOM {
public:
    bool KanOvernemen(int year, int productType) override {
        return converter ? ZQCAGOM::KanOvernemen(year, productType)
                         : ZQCGOM::KanOvernemen(year, productType);
    }
    bool LeesVorigJaar(const char* path, const char* value) override {
        return converter ? ZQCAGOM::LeesVorigJaar(path, value) : ZQCGOM::LeesVorigJaar(path, value);
    }
    bool NeemOverVorigJaar() override {
        return converter ? ZQCAGOM::NeemOverVorigJaar() : ZQCGOM::NeemOverVorigJaar();
    }
    bool converter = true;
};

const std::string kHeader2012 = "Aangifte ZQ2012";
// The visible travel rows of a new return.
const std::string kZichtbaarNieuw = "2";
const std::string kHeader2011 = "Aangifte ZQ2011\r\n\x1a";

// The host also knows last year's return files and answers the partner question.
class TakeOverHost : public ReturnHost {
public:
    bool FileKind(int index, ModelFileKind* kind) override {
        if (index == 0) return ReturnHost::FileKind(0, kind);
        if (index != 1 || !kind) return false;
        kind->header = kHeader2011.c_str();
        kind->extension = ".ZQD";
        kind->productType = ('Z' << 8) | 'Q';
        kind->year = 2011;
        kind->enabled = true;
        kind->purpose = 2;
        return true;
    }
    int ShowMessage(int severity, const char* text, int style, const char* title) override {
        asked.push_back(std::string(title ? title : "") + "|" + (text ? text : ""));
        return style == msg::kStijlJaNee ? antwoord : msg::kAntwoordOk;
    }
    const char* GetMelding(int number, bool* found) override {
        if (found) *found = true;
        if (number == 1905) return "Partner overnemen";
        if (number == 1906) return "Partner %s (%s) overnemen? 100%%";
        return ReturnHost::GetMelding(number, found);
    }
    bool GetDirectoryAangifteVorigJaar(char* buffer, unsigned size, int kind) override {
        if (vorigJaarMap.empty() || kind != 1 || size == 0) return false;
        const std::string map = vorigJaarMap.substr(0, size - 1);
        std::copy(map.begin(), map.end(), buffer);
        buffer[map.size()] = '\0';
        return true;
    }
    bool AangiftesVorigJaarAanwezig() override { return !vorigJaarMap.empty(); }
    void SetHeader(std::uint32_t mask) override { header = mask; }
    bool HostOpenFileManager(const char* dir) override {
        bestandsbeheer.push_back(dir ? dir : "<geen>");
        return true;
    }
    bool HostOpenBestaandeAangifte(const char* file, bool ask) override {
        geopend.push_back(std::string(file ? file : "") + (ask ? " vraag" : ""));
        return openen;
    }
    void SetSkipRecordingActiveTask(bool skip) override { nietInHistorie = skip; }

    int antwoord = msg::kAntwoordJa;
    std::vector<std::string> asked;
    std::string vorigJaarMap;  // the folder of last year's returns; "" none
    std::uint32_t header = 0;
    std::vector<std::string> bestandsbeheer;
    std::vector<std::string> geopend;
    bool openen = true;  // whether an opened return could be read
    bool nietInHistorie = false;
};

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Schrijf(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string T(const EVariant& v) {
    return v.IsNone() || v.IsNil() ? std::string() : std::string(v.Get());
}

class TakeOver : public ReturnModelTest<ConverterRoot, TakeOverHost> {
protected:
    void SetUp() override {
        dir = std::make_unique<TempDir>();
        host.datDir = dir->path() + "/";
        ReturnModelTest::SetUp();
    }

    // Sets a saved member by model path, raw.
    static void Zet(const std::string& pad, const EVariant& v) {
        int object = -1;
        int member = -1;
        ASSERT_GE(CGOM::Query(pad.c_str(), &object, &member, -1, nullptr), 0) << pad;
        Component::Index(object)->Method(member, v, true);
        Cache::Reset();
    }
    static std::string Lees(const std::string& pad) {
        int object = -1;
        int member = -1;
        if (CGOM::Query(pad.c_str(), &object, &member, -1, nullptr) < 0) return "?";
        return T(Component::Index(object)->Method(member, EVariant::NULLVariant, true));
    }

    // Last year's return: written by this program, then marked as a file of 2011 written by
    // another build. reisTotEinde: the travel rows that ran to 31 December.
    std::filesystem::path VorigJaar(int reisTotEinde, const std::string& naam = "vorig.ZQD",
                                    bool vanVorigJaar = true) {
        Zet("aangever.sNaam", EVariant("Jan"));
        Zet("aangever.geboorte.dGeboorte", EVariant(15, 3, 1960));
        Zet("aangever.soFi.sNr", EVariant("111222333"));
        Zet("aangever.persoon.sTelThuis", EVariant("0301234567"));
        Zet("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever",
            EVariant("Bakkerij"));
        Zet("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).wLoon", EVariant(30000));
        Zet("aangever.box1.loon.binnenland.loonVroeger.regels(0).sWerkgever", EVariant("Oud"));
        const char* plaatsen[] = {"Utrecht", "Gouda", "Delft", "Breda"};
        for (int i = 0; i < 4; ++i) {
            const std::string rij =
                "aangever.box1.reisAftrek.aftrekOV.regels(" + std::to_string(i) + ").";
            Zet(rij + "sPlaats", EVariant(plaatsen[i]));
            Zet(rij + "dmVan", EVariant(1, 1));
            const bool totEinde = (i == 0 || i == 2 || (i == 3 && reisTotEinde == 3));
            Zet(rij + "dmTot", totEinde ? EVariant(31, 12) : EVariant(30, 6));
        }
        // Married for the whole year, so last year's header names the partner.
        Zet("aangever.persoon.berichtKorvandelVraag.cAntwoord", EVariant('N'));
        Zet("aangever.persoon.rekNieuwVraag.cAntwoord", EVariant('N'));
        Zet("partner.geboorte.dGeboorte", EVariant(20, 5, 1962));
        Zet("aangever.burgerlijkeStaat.getrouwdVraag.cAntwoord", EVariant('J'));
        Zet("aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", EVariant('J'));
        Zet("partner.sNaam", EVariant("Els"));
        Zet("partner.soFi.sNr", EVariant("444555666"));
        const std::filesystem::path file = std::filesystem::path(dir->path()) / naam;
        root->SetBestandNaam(file.string().c_str());
        EXPECT_TRUE(root->Write());
        if (!vanVorigJaar) return file;
        std::string bytes = Bytes(file);
        EXPECT_EQ(bytes.compare(0, kHeader2012.size(), kHeader2012), 0);
        bytes.replace(0, kHeader2012.size(), kHeader2011.substr(0, kHeader2012.size()));
        Schrijf(file, bytes);
        host.signature = "Jan 31 2012 10:00:00";
        return file;
    }

    // A new return reads last year's file.
    bool Lees(const std::filesystem::path& file, int* error) {
        CGOM::CreateNewGOM(true);
        root->SetBestandNaam(file.string().c_str());
        const bool ok = root->Read(error);
        Cache::Reset();
        return ok;
    }

    std::unique_ptr<TempDir> dir;
};

TEST_F(TakeOver, TheConcreteRootTakesOverLastYearsReturnsOfThisProgram) {
    const int zq = ('Z' << 8) | 'Q';
    ZQCGOM* concreet = root;
    EXPECT_TRUE(concreet->ZQCGOM::KanOvernemen(2011, zq));
    EXPECT_FALSE(concreet->ZQCGOM::KanOvernemen(2012, zq));
    EXPECT_FALSE(concreet->ZQCGOM::KanOvernemen(2010, zq));
    EXPECT_FALSE(concreet->ZQCGOM::KanOvernemen(2011, ('V' << 8) | 'A'));
    EXPECT_TRUE(root->KanOvernemen(2011, 0));
    EXPECT_FALSE(root->KanOvernemen(2012, 0));
    EXPECT_FALSE(root->KanOvernemen(2010, 0));
    // Nothing collected: nothing to take over.
    EXPECT_FALSE(root->NeemOverVorigJaar());
}

TEST_F(TakeOver, CarriesOverTheDeclarantsAndAfterYesThePartnersValues) {
    const auto file = VorigJaar(2);
    int error = -1;
    ASSERT_TRUE(Lees(file, &error)) << error;
    EXPECT_EQ(Lees("aangever.sNaam"), "Jan");
    EXPECT_EQ(Lees("aangever.geboorte.dGeboorte"), T(EVariant(15, 3, 1960)));
    EXPECT_EQ(Lees("aangever.soFi.sNr"), "111222333");
    EXPECT_EQ(Lees("aangever.persoon.sTelThuis"), "0301234567");
    // The employer of a row with a wage; the wage itself is not taken over, nor an employer
    // without a wage.
    const std::string loon = "aangever.box1.loon.binnenland.";
    EXPECT_EQ(Lees(loon + "loonTegenwoordig.regels(0).sWerkgever"), "Bakkerij");
    EXPECT_EQ(Lees(loon + "loonTegenwoordig.regels(0).wLoon"), "");
    EXPECT_EQ(Lees(loon + "loonVroeger.regels(0).sWerkgever"), "");
    // The two travel rows that ran to the end of the year continue from 1 January.
    const std::string ov = "aangever.box1.reisAftrek.aftrekOV.";
    EXPECT_EQ(Lees(ov + "regels(0).sPlaats"), "Utrecht");
    EXPECT_EQ(Lees(ov + "regels(0).dmVan"), T(EVariant(1, 1)));
    EXPECT_EQ(Lees(ov + "regels(0).dmTot"), "");
    EXPECT_EQ(Lees(ov + "regels(1).sPlaats"), "Delft");
    EXPECT_EQ(Lees(ov + "regels(2).sPlaats"), "");
    EXPECT_EQ(Lees(ov + "iAantalZichtbareRegels"), kZichtbaarNieuw);
    // The partner after the question, worded with last year's name and number.
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0], "Partner overnemen|Partner Els (444555666) overnemen? 100%");
    EXPECT_EQ(Lees("partner.sNaam"), "Els");
    EXPECT_EQ(Lees("partner.soFi.sNr"), "444555666");
}

TEST_F(TakeOver, ThreeRowsToTheYearsEndShowThreeRowsAndNoLeavesThePartner) {
    const auto file = VorigJaar(3);
    host.antwoord = msg::kAntwoordNee;
    int error = -1;
    ASSERT_TRUE(Lees(file, &error)) << error;
    const std::string ov = "aangever.box1.reisAftrek.aftrekOV.";
    EXPECT_EQ(Lees(ov + "regels(2).sPlaats"), "Breda");
    EXPECT_EQ(Lees(ov + "iAantalZichtbareRegels"), "3");
    EXPECT_EQ(Lees("aangever.sNaam"), "Jan");
    EXPECT_EQ(Lees("partner.sNaam"), "");
    EXPECT_EQ(Lees("partner.soFi.sNr"), "");
}

TEST_F(TakeOver, ADamagedFileIsRefusedAndChangesNothing) {
    const auto file = VorigJaar(2);
    std::string bytes = Bytes(file);
    // A byte inside the records: the checksum no longer matches.
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
    Schrijf(file, bytes);
    int error = 0;
    EXPECT_FALSE(Lees(file, &error));
    EXPECT_NE(error, 0);
    char tekst[1024];
    EXPECT_NE(std::string(root->GetReadError(error, tekst, file.string().c_str())), "");
    EXPECT_EQ(Lees("aangever.sNaam"), "");
    EXPECT_EQ(Lees("aangever.box1.reisAftrek.aftrekOV.regels(0).sPlaats"), "");
    EXPECT_TRUE(host.asked.empty());
    EXPECT_FALSE(root->NeemOverVorigJaar());
}

// ---- Last year's return through the concrete root: every value by its path ----

// What last year's returns of the fixtures hold (tests/fixtures/lastyear/): a single employee
// with an address, a refund account, a savings account and an own home; the couple's return adds
// a partner, married all year, with a wage of her own.
struct VorigJaarWaarde {
    std::string pad;
    EVariant waarde;
};
std::vector<VorigJaarWaarde> VorigJaarAangever(bool paar) {
    const std::string loon = "aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).";
    const std::string bank = "aangever.box3.bank.rekInNederland.regels(0).";
    const std::string woning = "aangever.box1.eigenwoningen.eigenwoning.woningHoofd.regels(0).";
    return {
        {"aangever.sNaam", EVariant("J. de Vries")},
        {"aangever.soFi.sNr", EVariant("111222333")},
        {"aangever.geboorte.dGeboorte", EVariant(1, 6, 1960)},
        {"aangever.persoon.sAdres", EVariant("Dorpsstraat 1")},
        {"aangever.persoon.sPostcode", EVariant("1234AB")},
        {"aangever.persoon.sPlaats", EVariant("Velmora")},
        {"aangever.persoon.sTelThuis", EVariant("0301234567")},
        {"aangever.persoon.berichtKorvandelVraag.cAntwoord", EVariant('N')},
        {"aangever.persoon.rekNieuwVraag.cAntwoord", EVariant('N')},
        {"aangever.persoon.sRekeningNummer", EVariant("NL91ABNA0417164300")},
        {"aangever.burgerlijkeStaat.getrouwdVraag.cAntwoord", EVariant(paar ? 'J' : 'N')},
        {"aangever.box1.binnenlandVraag.bGeselecteerd", EVariant(true)},
        {"aangever.box1.eigenWoningVraag.bGeselecteerd", EVariant(true)},
        {loon + "sWerkgever", EVariant("Bakkerij Jansen")},
        {loon + "wLoon", EVariant(40000)},
        {bank + "sOmschrijving", EVariant("Spaarrekening")},
        {bank + "sRekeningNr", EVariant("NL20INGB0001234567")},
        {bank + "invoerWaarde.wBedrag", EVariant(25000)},
        {woning + "sAdres", EVariant("1234AB 1")},
        {woning + "wWoz", EVariant(300000)},
    };
}
std::vector<VorigJaarWaarde> VorigJaarPartner() {
    return {
        {"aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", EVariant('J')},
        {"partner.sNaam", EVariant("A. de Vries-Bakker")},
        {"partner.soFi.sNr", EVariant("123456782")},
        {"partner.geboorte.dGeboorte", EVariant(20, 5, 1962)},
        {"partner.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever",
         EVariant("Zorggroep Velmora")},
        {"partner.box1.loon.binnenland.loonTegenwoordig.regels(0).wLoon", EVariant(25000)},
    };
}

class LastYear : public TakeOver {
protected:
    void SetUp() override {
        TakeOver::SetUp();
        root->converter = false;
    }
    static std::filesystem::path Fixture(bool paar) {
        return std::filesystem::path(VELMORA_LASTYEAR_FIXTURES) /
               (paar ? "echtpaar.ZQD" : "alleenstaande.ZQD");
    }
    // The fixture as the previous edition wrote it: the household's values written by the
    // return-file code with a fixed key and another build's signature, then given the header
    // of 2011 (of the same length; the checksum does not cover the header).
    void SchrijfFixture(bool paar, const std::filesystem::path& file) {
        host.meldingen[1500] = "KVIB";  // the edition's supplier code
        CGOM::CreateNewGOM(true);
        root->LeveranciersCode(EVariant("KVIB"), true);
        for (const auto& w : VorigJaarAangever(paar))
            Zet(w.pad, w.waarde);
        if (paar) {
            for (const auto& w : VorigJaarPartner())
                Zet(w.pad, w.waarde);
        }
        host.signature = "Feb 14 2012 09:12:44";
        CGOMrw::SetFixedKey(0x5B);
        root->SetBestandNaam(file.string().c_str());
        EXPECT_TRUE(root->Write());
        CGOMrw::SetFixedKey(0);
        std::string bytes = Bytes(file);
        ASSERT_EQ(bytes.compare(0, kHeader2012.size(), kHeader2012), 0);
        bytes.replace(0, kHeader2012.size(), kHeader2011.substr(0, kHeader2012.size()));
        Schrijf(file, bytes);
        host.signature = "Dec 13 2026 12:00:00";
    }
    // The fixture copied into the test's folder.
    std::filesystem::path Kopie(bool paar) {
        const std::filesystem::path file = std::filesystem::path(dir->path()) / "vorig.ZQD";
        std::filesystem::copy_file(Fixture(paar), file,
                                   std::filesystem::copy_options::overwrite_existing);
        return file;
    }
};

// The fixtures are last year's returns of another build: VELMORA_WRITE_LASTYEAR=1 writes them
// anew from the households' values (after a change of the model's paths).
TEST_F(LastYear, TheFixturesAreReturnsOf2011OfAnotherBuild) {
    for (bool paar : {false, true}) {
        SCOPED_TRACE(paar ? "couple" : "single");
        if (std::getenv("VELMORA_WRITE_LASTYEAR")) {
            ASSERT_NO_FATAL_FAILURE(SchrijfFixture(paar, Fixture(paar)));
        }
        const std::string bytes = Bytes(Fixture(paar));
        EXPECT_EQ(bytes.compare(0, kHeader2011.size(), kHeader2011), 0);
        int error = -1;
        EXPECT_TRUE(root->CheckAangifte(Fixture(paar).string().c_str(), &error)) << error;
        CGOMrw::DataHeader kop;
        ASSERT_TRUE(root->GetGOMrw()->PeekDataHeader(Fixture(paar).string().c_str(), &kop));
        EXPECT_EQ(kop.year, 2011);
        EXPECT_EQ(kop.naamAangever, "J. de Vries");
        EXPECT_EQ(kop.sofiPartner, paar ? "123456782" : "");
    }
}

TEST_F(LastYear, EveryValueGoesInByItsPathAndThePartnerAfterYes) {
    struct Case {
        bool paar;
        int antwoord;
    };
    for (const Case c : {Case{false, msg::kAntwoordJa}, Case{true, msg::kAntwoordJa},
                         Case{true, msg::kAntwoordNee}}) {
        SCOPED_TRACE(!c.paar                          ? "single"
                     : c.antwoord == msg::kAntwoordJa ? "couple, Ja"
                                                      : "couple, Nee");
        host.asked.clear();
        host.antwoord = c.antwoord;
        int error = -1;
        ASSERT_TRUE(Lees(Kopie(c.paar), &error)) << error;
        for (const auto& w : VorigJaarAangever(c.paar))
            EXPECT_EQ(Lees(w.pad), T(w.waarde)) << w.pad;
        if (!c.paar) {
            EXPECT_TRUE(host.asked.empty());
            EXPECT_EQ(Lees("partner.sNaam"), "");
            continue;
        }
        ASSERT_EQ(host.asked.size(), 1u);
        EXPECT_EQ(host.asked[0],
                  "Partner overnemen|Partner A. de Vries-Bakker (123456782) overnemen? 100%");
        // After Nee the partner's members hold what a new return holds.
        const bool ja = c.antwoord == msg::kAntwoordJa;
        std::vector<std::string> gelezen;
        for (const auto& w : VorigJaarPartner())
            gelezen.push_back(Lees(w.pad));
        CGOM::CreateNewGOM(true);
        Cache::Reset();
        const std::vector<VorigJaarWaarde> partner = VorigJaarPartner();
        for (std::size_t i = 0; i < partner.size(); ++i) {
            const VorigJaarWaarde& w = partner[i];
            const bool vanPartner = w.pad.starts_with("partner.");
            EXPECT_EQ(gelezen[i], ja || !vanPartner ? T(w.waarde) : Lees(w.pad)) << w.pad;
        }
        if (!ja) {
            EXPECT_EQ(gelezen[1], "");  // the partner's name
        }
    }
}

TEST_F(LastYear, OpenedItIsSavedUnderItsOwnNameAndLastYearsFileStaysAsItWas) {
    const std::filesystem::path file = Kopie(true);
    const std::string voor = Bytes(file);
    bool nieuw = true;
    ASSERT_TRUE(root->OpenBestaandeAangifte(file.string().c_str(), nieuw, false));
    EXPECT_FALSE(nieuw);
    const std::string eigen = host.datDir + "11122233.ZQD";
    EXPECT_EQ(std::string(root->CurrentFileName()), eigen);
    EXPECT_TRUE(Bytes(file) == voor);
    // This year's return, with last year's values and the partner's after yes.
    const std::string opgeslagen = Bytes(eigen);
    EXPECT_EQ(opgeslagen.compare(0, kHeader2012.size(), kHeader2012), 0);
    int error = -1;
    CGOM::CreateNewGOM(true);
    root->SetBestandNaam(eigen.c_str());
    ASSERT_TRUE(root->Read(&error)) << error;
    EXPECT_EQ(Lees("aangever.persoon.sAdres"), "Dorpsstraat 1");
    EXPECT_EQ(Lees("partner.sNaam"), "A. de Vries-Bakker");
}

TEST_F(LastYear, ADamagedOrOddFileIsRefusedAndTakesNothing) {
    const std::string heel = Bytes(Fixture(true));
    std::string veranderd = heel;
    veranderd[heel.size() / 2] = static_cast<char>(veranderd[heel.size() / 2] ^ 0x5A);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"a byte changed", veranderd},
        {"cut short", heel.substr(0, heel.size() / 2)},
        {"of 2010", "Aangifte ZQ2010" + heel.substr(15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path file = std::filesystem::path(dir->path()) / "vorig.ZQD";
        Schrijf(file, c.bytes);
        int error = 0;
        EXPECT_FALSE(Lees(file, &error));
        EXPECT_NE(error, 0);
        char tekst[1024];
        EXPECT_NE(std::string(root->GetReadError(error, tekst, file.string().c_str())), "");
        // Nothing asked and nothing of the partner's taken, and after the model's reset (as
        // opening does after a failed read) nothing of last year is left.
        EXPECT_TRUE(host.asked.empty());
        EXPECT_EQ(Lees("partner.sNaam"), "");
        CGOM::CreateNewGOM(true);
        EXPECT_EQ(Lees("aangever.persoon.sAdres"), "");
        EXPECT_EQ(Lees("partner.sNaam"), "");
    }
}

// The take-over screen: last year's returns in the folder of last year's returns.
class TakeOverScreen : public TakeOver {
protected:
    COvernemen* O() const { return root->overnemenGeg(0); }
    void Antwoorden(char enkele, char meerdere) {
        O()->enkeleAangifteOvernemenVraag(0)->Antwoord(EVariant(enkele), true);
        O()->meerdereAangiftesOvernemenVraag(0)->Antwoord(EVariant(meerdere), true);
    }
    // Last year's returns (and this year's) in a folder of their own; a new return.
    void Bestanden(int vorigJaar, bool ookDitJaar) {
        const std::filesystem::path map = std::filesystem::path(dir->path()) / "2011";
        std::filesystem::create_directory(map);
        for (int i = 0; i < vorigJaar; ++i) {
            const auto file = VorigJaar(2, "r" + std::to_string(i) + ".ZQD");
            std::filesystem::rename(file, map / file.filename());
        }
        if (ookDitJaar) {
            const auto file = VorigJaar(2, "dit.ZQD", false);
            std::filesystem::rename(file, map / file.filename());
        }
        host.vorigJaarMap = map.string() + "/";
        CGOM::CreateNewGOM(true);
        Cache::Reset();
    }
};

TEST_F(TakeOverScreen, WithoutLastYearsFolderTheTakeOverIsDone) {
    EXPECT_EQ(root->ReedsOvergenomen(), 0);
    EXPECT_TRUE(Bool(O()->ACTInitOvernemen()));
    EXPECT_EQ(root->ReedsOvergenomen(), 'J');
    EXPECT_FALSE(O()->Valid());
    EXPECT_FALSE(O()->enkeleAangifteOvernemenVraag(0)->Valid());
}

TEST_F(TakeOverScreen, OneReturnOfLastYearOffersItsNamesAndNumbers) {
    Bestanden(1, true);
    EXPECT_TRUE(Bool(O()->ACTInitOvernemen()));
    EXPECT_EQ(root->ReedsOvergenomen(), 0);
    EXPECT_TRUE(O()->Valid());
    EXPECT_TRUE(O()->enkeleAangifteOvernemenVraag(0)->Valid());
    EXPECT_FALSE(O()->meerdereAangiftesOvernemenVraag(0)->Valid());
    EXPECT_EQ(T(O()->OverneemNaam()), "Jan");
    EXPECT_EQ(T(O()->OverneemSoFiNr()), "1112.22.333");
    EXPECT_EQ(T(O()->OverneemNaamPartner()), "Els");
    EXPECT_EQ(T(O()->OverneemSoFiNrPartner()), "444555666");
    EXPECT_EQ(T(O()->OverneemJaar()), "2011");
    EXPECT_EQ(T(O()->OverneemType()), "aangifte");
    EXPECT_EQ(T(O()->BestandNaam()), host.vorigJaarMap + "r0.ZQD");

    // OK with yes opens that return and marks the take-over done.
    Antwoorden('J', ' ');
    EXPECT_TRUE(Bool(O()->VISOvernemenJa()));
    EXPECT_TRUE(Bool(O()->ACTDoOk()));
    EXPECT_EQ(host.geopend, std::vector<std::string>{host.vorigJaarMap + "r0.ZQD"});
    EXPECT_TRUE(root->GetExitOvernemen());
    EXPECT_EQ(root->ReedsOvergenomen(), 'J');
}

TEST_F(TakeOverScreen, SeveralReturnsOfferTheChoiceInTheirFolder) {
    Bestanden(2, false);
    EXPECT_TRUE(Bool(O()->ACTInitOvernemen()));
    EXPECT_FALSE(O()->enkeleAangifteOvernemenVraag(0)->Valid());
    EXPECT_TRUE(O()->meerdereAangiftesOvernemenVraag(0)->Valid());
    EXPECT_EQ(T(O()->OverneemNaam()), "");
    Antwoorden(' ', 'J');
    EXPECT_TRUE(Bool(O()->ACTDoOk()));
    EXPECT_EQ(host.bestandsbeheer, std::vector<std::string>{host.vorigJaarMap});
    EXPECT_EQ(host.header, 2u);
    EXPECT_TRUE(host.geopend.empty());
    EXPECT_EQ(root->ReedsOvergenomen(), 0);  // still open
}

TEST_F(TakeOverScreen, NoAnswerMarksTheTakeOverDone) {
    Bestanden(1, false);
    EXPECT_TRUE(Bool(O()->ACTInitOvernemen()));
    Antwoorden('N', ' ');
    EXPECT_FALSE(Bool(O()->VISOvernemenJa()));
    EXPECT_TRUE(Bool(O()->ACTDoOk()));
    EXPECT_TRUE(host.geopend.empty());
    EXPECT_TRUE(host.bestandsbeheer.empty());
    EXPECT_EQ(root->ReedsOvergenomen(), 'J');
    EXPECT_TRUE(Bool(O()->ACTNietInTaakHistory()));
    EXPECT_TRUE(host.nietInHistorie);
}

// A new return offers the take-over screen over its first screen while a return of last year
// is there and the take-over was not handled; what the search fills for the screen is no change
// of the return. Not offered without last year's folder, after the take-over was handled, or
// with nothing of last year in the folder (a return of this year alone).
TEST_F(TakeOverScreen, ANewReturnOffersTheScreenWhileLastYearsReturnIsThere) {
    EXPECT_EQ(root->ZelfOpenendePopup(), nullptr);
    EXPECT_EQ(root->ReedsOvergenomen(), 0);  // no search, nothing marked

    Bestanden(1, true);
    CTransaction::Start();
    EXPECT_STREQ(root->ZelfOpenendePopup(), "VORIGJR");
    EXPECT_FALSE(CTransaction::HasChanged(-1, -1, false));
    CTransaction::End(false);
    EXPECT_EQ(T(O()->OverneemNaam()), "Jan");
    EXPECT_EQ(T(O()->OverneemSoFiNr()), "1112.22.333");

    root->SetOvernemenDone();
    EXPECT_EQ(root->ZelfOpenendePopup(), nullptr);
}

// A return of last year that does not read whole (cut short, or a byte changed so that its
// checksum fails) has a whole header but is not offered, and nothing is marked handled: a later
// start with the readable return offers that. Yes for a return that then did not open leaves
// the take-over unhandled too.
TEST_F(TakeOverScreen, AReturnThatDoesNotReadWholeIsNotOfferedAndNothingIsHandled) {
    Bestanden(1, false);
    const std::string file = host.vorigJaarMap + "r0.ZQD";
    const std::string good = Bytes(file);
    std::string changed = good;
    changed[good.size() / 2] ^= 0x01;
    for (const std::string& damaged : {good.substr(0, good.size() / 2), changed}) {
        Schrijf(file, damaged);
        CGOM::CreateNewGOM(true);
        EXPECT_EQ(root->ZelfOpenendePopup(), nullptr);
        EXPECT_EQ(root->ReedsOvergenomen(), 0);
    }
    Schrijf(file, good);
    CGOM::CreateNewGOM(true);
    EXPECT_STREQ(root->ZelfOpenendePopup(), "VORIGJR");

    host.openen = false;
    Antwoorden('J', ' ');
    EXPECT_TRUE(Bool(O()->ACTDoOk()));
    EXPECT_EQ(host.geopend, std::vector<std::string>{file});
    EXPECT_EQ(root->ReedsOvergenomen(), 0);
    EXPECT_STREQ(root->ZelfOpenendePopup(), "VORIGJR");
}

TEST_F(TakeOverScreen, OnlyThisYearsReturnInTheFolderOffersNothing) {
    Bestanden(0, true);
    EXPECT_EQ(root->ZelfOpenendePopup(), nullptr);
}

TEST_F(TakeOverScreen, KindsOfForm) {
    auto code = [](char a, char b) { return (a << 8) | b; };
    EXPECT_STREQ(COvernemen::TXTOverneemType(code('Z', 'Q')), "aangifte");
    EXPECT_STREQ(COvernemen::TXTOverneemType(code('V', 'A')), "aanvraag");
    EXPECT_STREQ(COvernemen::TXTOverneemType(code('T', 'B')), "verzoek");
    EXPECT_STREQ(COvernemen::TXTOverneemType(code('X', 'X')), "");
}

}  // namespace

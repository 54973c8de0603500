// The converter of last year's return: a return file of the previous tax year, written by the
// return-file code and then marked as last year's, is handed to the root entry by entry and its
// carried-over values are copied into this year's returns; a damaged file changes nothing.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "runtime/model/Overnemen.h"
#include "runtime/text/MessageKinds.h"
#include "tests/support/ReturnFixture.h"
#include "tests/support/TestFiles.h"

namespace {

// A root that converts files of the tax year minus one, as the income-tax layer does.
class ConverterRoot : public ZQCGOM {
public:
    bool KanOvernemen(int year, int productType) override {
        return ZQCAGOM::KanOvernemen(year, productType);
    }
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
        return true;
    }
    void SetSkipRecordingActiveTask(bool skip) override { nietInHistorie = skip; }

    int antwoord = msg::kAntwoordJa;
    std::vector<std::string> asked;
    std::string vorigJaarMap;  // the folder of last year's returns; "" none
    std::uint32_t header = 0;
    std::vector<std::string> bestandsbeheer;
    std::vector<std::string> geopend;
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

TEST_F(TakeOver, TheConcreteRootNeverConverts) {
    EXPECT_FALSE(static_cast<ZQCGOM*>(root)->ZQCGOM::KanOvernemen(2011, ('Z' << 8) | 'Q'));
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

TEST_F(TakeOverScreen, KindsOfForm) {
    auto code = [](char a, char b) { return (a << 8) | b; };
    EXPECT_STREQ(COvernemen::TXTOverneemType(code('Z', 'Q')), "aangifte");
    EXPECT_STREQ(COvernemen::TXTOverneemType(code('V', 'A')), "aanvraag");
    EXPECT_STREQ(COvernemen::TXTOverneemType(code('T', 'B')), "verzoek");
    EXPECT_STREQ(COvernemen::TXTOverneemType(code('X', 'X')), "");
}

}  // namespace

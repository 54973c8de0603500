// The income-tax application object: identity, editions, version text, deadlines, the model root
// it creates and the texts it formats.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "runtime/files/GOMrw.h"
#include "runtime/model/Overnemen.h"
#include "runtime/text/TxtRepl.h"
#include "tests/app/appl/ApplFixtures.h"

namespace {

TEST_F(ApplTest, Identity) {
    EXPECT_STREQ(appl.ProgrammaTitel(), "Velmora 2012");
    EXPECT_EQ(appl.Jaar(), 2012);
    EXPECT_EQ(appl.MajorVersie(), 1);
    EXPECT_EQ(appl.MinorVersie(), 10);
    EXPECT_EQ(appl.BuildVersie(), 1406);
    EXPECT_EQ(appl.RevisionVersie(), 843);
    EXPECT_STREQ(appl.SchermNummer(), "11");
    EXPECT_STREQ(appl.ProgrammaCode(), "ZQ");
    EXPECT_STREQ(appl.EdifactSoortAangifte(), "ZQ");
    EXPECT_EQ(appl.ProgrammaType(), ('Z' << 8) | 'Q');
    EXPECT_STREQ(appl.AangifteFile().Extension(), ".ZQD");
    EXPECT_STREQ(appl.VoorinvulFile().Extension(), ".ZQV2012");
    EXPECT_EQ(appl.HulpTopicNrBestandsBeheer(), 815);
    EXPECT_EQ(appl.OperatingSystem(), 'L');
    EXPECT_TRUE(appl.UNOBConversie());
    EXPECT_FALSE(appl.SupportAccessibility());
    EXPECT_FALSE(appl.SupportDranvikPad());
    // The form code and the operating-system letter, kept after the first use.
    EXPECT_STREQ(appl.GetDocumentCode(), "IBZQ2012L");
    EXPECT_EQ(appl.GetDocumentCode(), appl.GetDocumentCode());
    // Three screen colours.
    EXPECT_EQ(factory.paletteChanges(), 3);

    const FileHeader* kinds = appl.TheHeaders();
    EXPECT_STREQ(kinds[0].header, "Aangifte ZQ2012\r\n\x1A");
    EXPECT_STREQ(kinds[0].extension, ".ZQD");
    EXPECT_STREQ(kinds[0].description, "Velmora");
    EXPECT_EQ(kinds[0].purpose, eFilePurposeAangifte);
    EXPECT_STREQ(kinds[1].header, "Vooringevulde data\r\n\x1A");
    EXPECT_STREQ(kinds[1].extension, ".ZQV2012");
    EXPECT_STREQ(kinds[1].description, "");
    EXPECT_EQ(kinds[1].purpose, eFilePurposeVoorinvul);
    // Last year's returns: the return file of the previous edition, under the header of 2011.
    EXPECT_STREQ(kinds[2].header, "Aangifte ZQ2011\r\n\x1A");
    EXPECT_STREQ(kinds[2].extension, ".ZQD");
    EXPECT_STREQ(kinds[2].description, "Velmora 2011");
    EXPECT_EQ(kinds[2].purpose, eFilePurposeVorigJaar);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kinds[i].productType, ('Z' << 8) | 'Q');
        EXPECT_EQ(kinds[i].year, i < 2 ? 2012 : 2011);
        EXPECT_TRUE(kinds[i].enabled);
    }
    EXPECT_EQ(kinds[3].extension, nullptr);
    EXPECT_EQ(appl.GetHeader(eFilePurposeVorigJaar), &kinds[2]);
    // The file manager of last year's returns shows those alone.
    appl.SetHeader(eFilePurposeVorigJaar);
    EXPECT_FALSE(kinds[0].enabled);
    EXPECT_FALSE(kinds[1].enabled);
    EXPECT_TRUE(kinds[2].enabled);
}

// Last year's returns: the folder of the previous edition beside this year's returns folder
// (Korvandel/zq2011), found by the take-over and the file manager; a return there is read with
// the header of 2011, and a file that is damaged or of another year is refused with its message.
class LastYearsReturns : public ApplTest {
protected:
    void SetUp() override {
        ApplTest::SetUp();
        vorigJaar = std::filesystem::path(appl.GetDatDir()).parent_path().parent_path() / "zq2011";
    }
    // A return of the model, saved as file and then given the header text (of the same length).
    std::string Schrijf(const std::filesystem::path& file, const std::string& header) {
        root->aangever(0)->Naam(EVariant("J. de Vries"), true);
        root->aangever(0)->soFi(0)->Nr(EVariant("111222333"), true);
        root->SetBestandNaam(file.string().c_str());
        EXPECT_TRUE(root->Write());
        std::string bytes = Bytes(file);
        bytes.replace(0, header.size(), header);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        CGOM::CreateNewGOM(true);
        return bytes;
    }
    static std::string Bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path vorigJaar;
};

TEST_F(LastYearsReturns, AreFoundInTheFolderOfLastYear) {
    EXPECT_EQ(vorigJaar, std::filesystem::path(home.path()) / "Korvandel/zq2011");
    char map[4096] = {};
    // No folder, or one without returns: none.
    EXPECT_FALSE(appl.GetDirectoryAangifteVorigJaar(map, sizeof map, 2));
    std::filesystem::create_directories(vorigJaar);
    EXPECT_FALSE(appl.AangiftesVorigJaarAanwezig());
    Schrijf(vorigJaar / "11122233.ZQD", "Aangifte ZQ2011");
    ASSERT_TRUE(appl.GetDirectoryAangifteVorigJaar(map, sizeof map, 2));
    EXPECT_EQ(std::string(map), vorigJaar.string() + "/");
    EXPECT_TRUE(appl.AangiftesVorigJaarAanwezig());

    // The take-over finds it with its name and number.
    COvernemen* overnemen = root->overnemenGeg(0);
    ASSERT_TRUE(overnemen->HaalGegevensUitAangifteVorigJaar());
    EXPECT_EQ(overnemen->OverneemNaam().Get(), "J. de Vries");
    EXPECT_EQ(overnemen->OverneemSoFiNr().Get(), "1112.22.333");
    EXPECT_EQ(overnemen->OverneemJaar().Get(), "2011");
    EXPECT_EQ(overnemen->BestandNaam().Get(), (vorigJaar / "11122233.ZQD").string());
}

TEST_F(LastYearsReturns, AreReadWithTheirHeaderAndRefusedWhenDamagedOrOfAnotherYear) {
    std::filesystem::create_directories(vorigJaar);
    const std::filesystem::path file = vorigJaar / "11122233.ZQD";
    const std::string bytes = Schrijf(file, "Aangifte ZQ2011");
    char naam[73] = {}, nummer[10] = {}, partner[73] = {}, partnerNummer[10] = {};
    char tijd[36] = {}, partnerTijd[36] = {}, soort[2] = {};
    int jaar = 0;
    int type = 0;
    ASSERT_TRUE(appl.IsAangifte(file.c_str(), naam, nummer, partner, partnerNummer, jaar, type,
                                tijd, partnerTijd, soort));
    EXPECT_STREQ(naam, "J. de Vries");
    EXPECT_EQ(jaar, 2011);
    EXPECT_EQ(type, ('Z' << 8) | 'Q');
    int error = -1;
    EXPECT_TRUE(appl.CheckAangifte(file.c_str(), &error));
    EXPECT_EQ(error, 0);

    // Each odd or damaged file is refused, with the message of its read error.
    struct Case {
        const char* what;
        std::string bytes;
        int error;
        int melding;
    };
    std::string veranderd = bytes;
    veranderd[bytes.size() - 40] = static_cast<char>(veranderd[bytes.size() - 40] ^ 0x11);
    const Case cases[] = {
        {"of 2010", std::string("Aangifte ZQ2010") + bytes.substr(15), CGOMrw::kErrHeader, 2003},
        {"of another product", std::string("Aangifte ZZ2011") + bytes.substr(15),
         CGOMrw::kErrHeader, 2003},
        {"a byte changed", veranderd, CGOMrw::kErrCrc, 2030},
        {"cut short", bytes.substr(0, bytes.size() / 2), CGOMrw::kErrRecord, 2004},
        {"no return at all", "Aangifte ZQ2011 maar verder niets", CGOMrw::kErrHeader, 2003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        error = 0;
        EXPECT_FALSE(appl.CheckAangifte(file.c_str(), &error));
        EXPECT_EQ(error, c.error);
        char tekst[1024] = {};
        EXPECT_EQ(std::string(appl.GetGOMReadError(error, tekst, file.c_str())),
                  appl.GetMelding(c.melding, nullptr));
    }
}

TEST_F(ApplTest, VersionText) {
    appl.texts[1820] = "Uitgegeven door Korvandel.";
    char buffer[256];
    appl.GetVersionInfoString(buffer, sizeof buffer);
    EXPECT_STREQ(buffer,
                 "Velmora 2012 (Versie 1.10 Productcode ZQ2012-1.10.1406.843-KVIB)\n\n\n"
                 "Test.\nNone.\nUitgegeven door Korvandel.");
    char small[20];
    appl.GetVersionInfoString(small, sizeof small);
    EXPECT_STREQ(small, "Velmora 2012 (Versi");
}

TEST_F(ApplTest, EditionCodes) {
    struct Case {
        const char* code;
        bool ovix;
        bool dranvik;
        const char* startUrl;
    };
    const Case cases[] = {
        {"KVIB", true, false, "https://ovix.korvandel.example/downloaden"},
        {"TEST", true, false, "https://ovix-test.korvandel.example/downloaden"},
        {"ONTW", true, false, "https://ovix.korvandel.example/downloaden"},
        {"DV01", true, true, "https://ovix.korvandel.example/downloaden"},
        {"DV02", false, true, ""},
        {"DV11", false, true, ""},
        {"ORG4", true, false, "https://ovix.korvandel.example/downloaden"},
        {"NETW", false, false, ""},
        {"ABCD", false, false, ""},
        {"", false, false, ""},
    };
    for (const Case& c : cases) {
        appl.SetProgrammaLeverancierCode(c.code);
        EXPECT_EQ(appl.OvixVersie(), c.ovix) << c.code;
        EXPECT_EQ(CAppl::GOM::IsOvixVersion(), c.ovix) << c.code;
        EXPECT_EQ(CAppl::GOM::IsDranvikVersion(), c.dranvik) << c.code;
        EXPECT_EQ(appl.IsDranvikVersion(), c.dranvik) << c.code;
        EXPECT_STREQ(appl.GetOVIXStartURL(), c.startUrl) << c.code;
        EXPECT_STREQ(appl.GetOVIXUitersteDatum(), c.ovix ? "01062014" : "") << c.code;
        // Every edition sends its own code.
        EXPECT_STREQ(appl.EDILeverancierCode(), c.code) << c.code;
    }
}

TEST_F(ApplTest, Deadlines) {
    // The send deadline: 31 January, six years after the tax year.
    EXPECT_STREQ(appl.VerzendDatum(), "31012018");
    EXPECT_EQ(appl.UitersteVerzendJaar(), 2012);
    EXPECT_TRUE(appl.VerzendtermijnVerstreken());  // today lies after 31 January 2018
    // The texts name it.
    char text[128] = "Uiterlijk @@</txt.UitersteVerzendDatum()> (@@</txt.UitersteVerzendJaar()>)";
    EXPECT_TRUE(CAppl::ReplaceDynamicText(text, sizeof text, true));
    EXPECT_STREQ(text, "Uiterlijk 31 januari 2018 (2012)");
    // The pre-fill download ends on 1 June 2014, in the pre-fill editions only.
    EXPECT_STREQ(appl.GetOVIXUitersteDatum(), "01062014");
    appl.SetProgrammaLeverancierCode("DV05");
    EXPECT_STREQ(appl.GetOVIXUitersteDatum(), "");
}

TEST_F(ApplTest, ProductWordsReachTheTexts) {
    char text[128] =
        "@@</txt.Programmanaam()>: @@</txt.KorteProduktNaam()> @@</txt.DocumentCode()>";
    EXPECT_TRUE(CAppl::ReplaceDynamicText(text, sizeof text, true));
    EXPECT_STREQ(text, "Velmora 2012: ZQ2012 IBZQ2012L");
}

TEST_F(ApplTest, PrintoutsShowCurrencyCodesForOneCall) {
    char screen[64] = "@@</txt.EuroTeken()>";
    char print[64] = "@@</txt.EuroTeken()>";
    char again[64] = "@@</txt.EuroTeken()>";
    EXPECT_TRUE(CAppl::ReplaceDynamicText(screen, sizeof screen, true));
    EXPECT_TRUE(CAppl::ReplaceDynamicText(print, sizeof print, false));
    EXPECT_TRUE(CAppl::ReplaceDynamicText(again, sizeof again, true));
    EXPECT_EQ(std::string(screen), std::string(factory.GetCurrencySymbolString()) + "\xA0");
    EXPECT_STREQ(print, "EUR\xA0");
    EXPECT_STREQ(again, screen);
    EXPECT_EQ(CTextReplacer::_spTextReplacer->GetFormatStyle(), CTextReplacer::eFormatStyleScherm);

    char amount[32] = "1234567";
    EXPECT_TRUE(CAppl::FormatResult(amount, sizeof amount, eFormatBedrag, nullptr));
    EXPECT_EQ(std::string(amount), std::string(factory.GetCurrencySymbolString()) +
                                       "\xA0"
                                       "1.234.567");
    EXPECT_TRUE(CAppl::TextContainsDynamicText("a@@<b>"));
    EXPECT_FALSE(CAppl::TextContainsDynamicText("a@b"));
}

TEST_F(ApplTest, CreateGOMMakesTheRootAndTheCache) {
    EXPECT_EQ(Cache::MaxSlots(), ZQCAppl::kCacheSlots);
    EXPECT_EQ(CGOM::getGOM(), root);
    // A second call makes no second root.
    EXPECT_TRUE(appl.CreateGOM());
    EXPECT_EQ(CGOM::getGOM(), root);
}

TEST_F(ApplTest, ModelCodeRedrawsTheOpenScreenThroughTheApplication) {
    // Model code reaches the application only through its host; a redraw it asks for must reach
    // the current screen (rows that stopped applying disappear).
    ASSERT_EQ(&ZQCModelHost::get(), static_cast<ZQCModelHost*>(&appl));
    const int before = screens.refreshes;
    ZQCModelHost::get().HostRefreshCurrentScreen();
    EXPECT_EQ(screens.refreshes, before + 1);
}

TEST(ZQCApplAlone, WithoutARootMakerNoRootIsMade) {
    TestPlatformFactory factory;
    ZQCAppl appl;
    EXPECT_FALSE(appl.CreateGOM());
    EXPECT_EQ(CGOM::getGOM(), nullptr);
    Cache::Delete();
}

TEST(ZQCApplAlone, CreateApplMakesTheIncomeTaxClass) {
    std::unique_ptr<CAppl> appl(CreateAppl());
    ASSERT_NE(dynamic_cast<ZQCAppl*>(appl.get()), nullptr);
    EXPECT_EQ(CAppl::getAppl(), appl.get());
    EXPECT_STREQ(appl->ProgrammaTitel(), "Velmora 2012");
}

TEST_F(ApplTest, StartingStateAndRestart) {
    EXPECT_FALSE(appl.GetStartingGUI());
    appl.SetStartingGUI(true);
    EXPECT_TRUE(appl.GetStartingGUI());
    appl.SetStartingGUI(false);
    EXPECT_FALSE(appl.GetStartingGUI());

    root->SetExitOvernemen(true);
    appl.RestartFirstScreen();
    EXPECT_FALSE(root->GetExitOvernemen());
    EXPECT_EQ(screens.restarts, 1);
}

TEST_F(ApplTest, LaadBestandOffersToSaveTheOpenScreenFirst) {
    ASSERT_TRUE(appl.OpenNieuweAangifte());
    UpdTypes upd = eUpdBestand;

    // Outside a screen transaction nothing is asked: a new return.
    EXPECT_TRUE(appl.LaadBestand(nullptr, upd));
    EXPECT_EQ(upd, eUpdNieuw);
    EXPECT_EQ(screens.saveQuestions, 0);

    CAppl::TxBeginGom();
    screens.saveAnswer = false;
    // The file already open: nothing is loaded and nothing asked.
    const std::string current = std::string(appl.GetDatDir()) + "111222333.ZQD";
    root->SetBestandNaam(current.c_str());
    upd = eUpdBestand;
    EXPECT_TRUE(appl.LaadBestand(current.c_str(), upd));
    EXPECT_EQ(upd, eUpdGeen);
    EXPECT_EQ(screens.saveQuestions, 0);
    // The user stays on the screen.
    upd = eUpdBestand;
    EXPECT_FALSE(appl.LaadBestand("", upd));
    EXPECT_EQ(upd, eUpdGeen);
    EXPECT_EQ(screens.saveQuestions, 1);
    // The user saved (or dropped) the changes: a new return.
    screens.saveAnswer = true;
    EXPECT_TRUE(appl.LaadBestand(nullptr, upd));
    EXPECT_EQ(upd, eUpdNieuw);
    EXPECT_EQ(screens.saveQuestions, 2);
    EXPECT_TRUE(CAppl::HandleChanges());
    CAppl::TxRollbackGom();
}

TEST_F(ApplTest, PreFilledDataNeedsTheDeclarantsSection) {
    // This model has no pre-filled-data section.
    EXPECT_FALSE(appl.SupportsVoorinvullen());
    EXPECT_EQ(appl.ImportVoorinvulGegevens("x.zqv2012"), 0);
}

// The texts the send continuation adds are installed, and the code of the PIN submission is a
// setting of the installation with its old value.
TEST(ZQCApplInstalled, SendTextsAndPinCode) {
    TestPlatformFactory factory;
    ZQCAppl appl;
    appl.SetBinDir((InstallDir() + "/bin").c_str());
    appl.SetResDir();
    ASSERT_TRUE(appl.CheckMeldingFile());
    bool found = false;
    EXPECT_STREQ(appl.GetMelding(ZQCAppl::kMeldingPinVerzendCode, &found), "OEFDMOX4586");
    EXPECT_TRUE(found);
    const char* refusal = appl.GetMelding(15240, &found);
    EXPECT_TRUE(found);
    EXPECT_NE(std::strstr(refusal, "niet geldig"), nullptr);
}

}  // namespace

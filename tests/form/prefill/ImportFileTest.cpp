// Importing a pre-filled-data file through the model root: the results and their messages, the
// model after a refusal, the post-import steps, the declarant's existing return, the search of
// the data directory and the names a file holds.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "form/prefill/Import.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/text/TextReplacer.h"
#include "tests/form/prefill/PrefillFixture.h"
#include "tests/support/TestFiles.h"

namespace {

std::string LeesBestand(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The installed mapping template.
std::string Sjabloon() {
    std::ifstream in(VELMORA_OVIX_TEMPLATE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The host of the installed edition with the template in its archive, messages by number and a
// scripted reply to the question of an existing return.
class ImportHost : public ReturnHost {
public:
    bool SupportsVoorinvullen() const override { return true; }
    char* GetReposStream(const char* name, const char* type, long* size) override {
        if (std::string(type) != "EFR" || std::string(name) != "ovixtempl.txt") return nullptr;
        uitgegeven = sjabloon;
        if (size) *size = static_cast<long>(uitgegeven.size() + 1);
        return uitgegeven.data();
    }
    const char* GetMelding(int number, bool* found) override {
        if (found) *found = true;
        tekst = "M" + std::to_string(number);
        return tekst.c_str();
    }
    int ShowMessage(int, const char* text, int, const char*) override {
        gevraagd.push_back(text ? text : "");
        return antwoord;
    }

    std::string sjabloon = Sjabloon(), uitgegeven, tekst;
    std::vector<std::string> gevraagd;
    int antwoord = msg::kAntwoordJa;
};

class ImportFile : public ReturnModelTest<ZQCGOM, ImportHost> {
protected:
    void SetUp() override {
        ReturnModelTest::SetUp();
        host.datDir = dir.path();
    }
    ZQCOvix* OA() const { return A()->ovix(0); }
    ZQCOvix* OP() const { return P()->ovix(0); }

    // A file in the data directory with the given sections.
    std::string Bestand(const std::string& aangever, const std::string& partner = "",
                        const std::string& naam = "gegevens.zqv2012",
                        const std::string& kenmerk = "<ZQPV2012/>") {
        const std::string pad = dir / naam;
        std::ofstream(pad, std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Voorinvulling>" << kenmerk
            << "<Aangever>" << aangever << "</Aangever>" << partner << "</Voorinvulling>";
        return pad;
    }
    static std::string Persoon(const std::string& nummer, const std::string& naam = "J. Jansen",
                               const std::string& rest = "") {
        return "<NaamAangever>" + naam + "</NaamAangever><IdentNrAangever>" + nummer +
               "</IdentNrAangever>" + rest;
    }
    static std::string Loon(const std::string& werkgever, int bedrag) {
        return "<Loon>" + (werkgever.empty() ? "" : "<Werkgever>" + werkgever + "</Werkgever>") +
               "<Loon>" + std::to_string(bedrag) + "</Loon></Loon>";
    }
    int Importeer(const std::string& pad) { return root->ImportVoorinvulGegevens(pad.c_str()); }

    TempDir dir;
};

TEST_F(ImportFile, EachFileGivesItsResultItsMessageAndAnEmptyModelOnRefusal) {
    struct Geval {
        const char* naam;
        std::string pad;
        int resultaat;
        std::vector<std::string> meldingen;
    };
    const std::string goed = Persoon("111222333", "J. Jansen", Loon("Bakkerij", 30000));
    const Geval gevallen[] = {
        {"valid", Bestand(goed, "", "goed.zqv2012"), 5, {}},
        {"no file named", "", 4, {}},
        {"absent", dir / "weg.zqv2012", 1, {"M2113"}},
        {"not XML",
         [&] {
             const std::string pad = dir / "kapot.zqv2012";
             std::ofstream(pad) << "geen <xml";
             return pad;
         }(),
         1,
         {"M2113"}},
        {"last year's", Bestand(goed, "", "oud.zqv2012", "<ZQPV2011/>"), 2, {"M2114"}},
        {"last year's and invalid",
         Bestand(Persoon("123456789"), "", "oud2.zqv2012", ""),
         2,
         {"M2114"}},
        {"a declarant's number failing the 11-test",
         Bestand(Persoon("123456789"), "", "elf.zqv2012"),
         1,
         {"M2113"}},
        {"a holder's number failing the 11-test",
         Bestand(Persoon("111222333", "J",
                         "<Bankrekening><Omschrijving>Spaar</Omschrijving><BSN>111222334</BSN>"
                         "</Bankrekening>"),
                 "", "houder.zqv2012"),
         1,
         {"M2113"}},
        {"an over-long value",
         Bestand(Persoon("111222333", std::string(201, 'n')), "", "lang.zqv2012"),
         1,
         {"M2113"}},
        {"the longest name",
         Bestand(Persoon("111222333", std::string(200, 'n')), "", "langst.zqv2012"),
         5,
         {}},
        {"a character outside the code page",
         Bestand(Persoon("111222333", "\xc5\x81ukasz"), "", "teken.zqv2012"),
         1,
         {"M2113"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        host.messages.clear();
        EXPECT_EQ(Importeer(g.pad), g.resultaat);
        EXPECT_EQ(host.messages, g.meldingen);
        if (g.resultaat == 5) {
            EXPECT_TRUE(Bool(OA()->HasOVIX()));
            EXPECT_STREQ(OA()->SoFiNummer().Text(), "111222333");
        } else if (g.resultaat != 4) {
            // A new, empty return.
            EXPECT_TRUE(OA()->sSoFiNummer.IsNil());
            EXPECT_TRUE(OA()->loon(0)->regels(0)->IsLeeg());
            EXPECT_FALSE(Bool(OA()->HasOVIX()));
        }
    }
}

// A fixture file of tests/fixtures/prefill (made by tools/ovixtabel.py from its table).
std::string Fixture(const char* naam) {
    return std::string(VELMORA_PREFILL_FIXTURES) + "/" + naam + ".ZQV2012";
}

TEST_F(ImportFile, EachFixtureGivesItsResultAndMessages) {
    struct Geval {
        const char* naam;
        int resultaat;
        std::vector<std::string> meldingen;
    };
    const Geval gevallen[] = {
        {"werknemer", 5, {}},
        {"echtpaar", 5, {}},
        {"gepensioneerde", 5, {}},
        {"lange-naam", 5, {}},
        {"apenstaart", 5, {}},
        {"vorig-jaar", 2, {"M2114"}},
        {"te-lange-waarde", 1, {"M2113"}},
        {"overleden-aangever", 1, {"M2113"}},
        {"vreemd-teken", 1, {"M2113"}},
        {"fout-bsn", 1, {"M2113"}},
        {"geen-xml", 1, {"M2113"}},
        {"eind-na-jaar", 1, {"M2113"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        host.messages.clear();
        EXPECT_EQ(Importeer(Fixture(g.naam)), g.resultaat);
        EXPECT_EQ(host.messages, g.meldingen);
        EXPECT_EQ(Bool(OA()->HasOVIX()), g.resultaat == 5);
        if (g.resultaat != 5) {
            EXPECT_TRUE(OA()->sSoFiNummer.IsNil());
        }
    }
}

TEST_F(ImportFile, TheCoupleFixtureFillsEveryListAndIsTidiedDeclarantFirst) {
    ASSERT_EQ(Importeer(Fixture("echtpaar")), 5);
    // Relations: the spouse becomes the partner row; the children once over both files.
    EXPECT_STREQ(OA()->partner(0)->sNaam.Text(), "Vries-Bakker, A. de");
    EXPECT_STREQ(OP()->partner(0)->sNaam.Text(), "Vries, J. de");
    ZQCGegevens* overzicht = A()->gegevens(0);
    EXPECT_STREQ(overzicht->kinderen(0)->sBSN.Text(), "200000007");
    EXPECT_STREQ(overzicht->kinderen(1)->sBSN.Text(), "200000019");
    EXPECT_FALSE(overzicht->kinderen(2)->Valid());
    // Incomes: the row without an employer is gone, a negative wage tax is 0.
    EXPECT_STREQ(OA()->loon(0)->regels(0)->sWerkgever.Text(), "Bakkerij Zoet BV");
    EXPECT_TRUE(OA()->loon(0)->regels(1)->IsLeeg());
    EXPECT_EQ(OP()->loon(0)->regels(0)->wLoonheffing.Get(), EVariant(0).Get());
    EXPECT_EQ(OA()->pensioen(0)->regels(0)->wLoon.Get(), EVariant(1200).Get());
    // Assessments: only the health-insurance balance is raised to 0.
    EXPECT_EQ(OA()->VAVT(0)->regels(0)->wSaldo.Get(), EVariant(850).Get());
    EXPECT_EQ(OA()->VAVT(0)->regels(1)->wSaldo.Get(), EVariant(0).Get());
    // Premiums, year room and study finance, nested periods included.
    EXPECT_EQ(OA()->lijfrentepremies(0)->regels(0)->wPremie.Get(), EVariant(1250).Get());
    EXPECT_EQ(OP()->premiesAov(0)->regels(0)->wPremie.Get(), EVariant(640).Get());
    EXPECT_EQ(OA()->jaarruimte(0)->wTotLoonTegenwArbeid.Get(), EVariant(38000).Get());
    COVIXStudieFinanciering* studie = OP()->studieFinanciering(0);
    EXPECT_EQ(studie->beursAangifteJaar(0)->wOntvangenBeurs.Get(), EVariant(950).Get());
    EXPECT_EQ(studie->beursAangifteJaar(0)->regels(0)->dPeriodeEind.Get(),
              EVariant(30, 6, 2012).Get());
    EXPECT_STREQ(studie->beursVorigeJaren(0)->regels(0)->sJaar.Text(), "2011");
    EXPECT_EQ(studie->beursVorigeJaren(0)->regels(0)->periodes(0)->dPeriodeBegin.Get(),
              EVariant(1, 9, 2011).Get());
    // Two properties, each with its situation.
    ZQCOvixBlokOnroerendeZaken* oz = OA()->onroerendeZaken(0);
    EXPECT_EQ(oz->regels(0)->wWozWaarde.Get(), EVariant(285000).Get());
    EXPECT_STREQ(oz->regels(1)->sGemeenteNaam.Text(), "Vlieland");
    EXPECT_EQ(oz->regels(1)->situaties()->regels(0)->kwalificatie(0)->wIndicatie.Get(),
              EVariant(3).Get());
    EXPECT_TRUE(oz->regels(2)->IsLeeg());
    // Accounts: joint, child's and deposit rows, securities, foreign and dividend rows; the
    // "05" debt copied into the first free bank row, the "06" debt stays a debt only.
    ZQCOvixBlokRekening* bank = OA()->bezittingen(0)->bankRekening(0);
    EXPECT_STREQ(bank->regels(0)->sIndicatieGezamenlijkBelang.Text(), "02");
    EXPECT_STREQ(bank->regels(1)->sBSN.Text(), "200000007");
    EXPECT_EQ(bank->regels(2)->wEindSaldoBouwdepot.Get(), EVariant(3000).Get());
    EXPECT_TRUE(Bool(bank->regels(3)->bIndicatieSchuldenStroom));
    EXPECT_EQ(bank->regels(3)->beginStand(0)->wSaldo.Get(), EVariant(-1500).Get());
    EXPECT_TRUE(bank->regels(4)->sNaamBank.IsNil());
    EXPECT_EQ(OA()->bezittingen(0)->effectenRekening(0)->regels(0)->beginStand(0)->wSaldo.Get(),
              EVariant(15300).Get());
    EXPECT_STREQ(OA()->bezittingen(0)->bankRekeningBuitenland(0)->regels(0)->sLandCode.Text(),
                 "BEL");
    EXPECT_EQ(OA()->dividendbelasting(0)->regels(0)->wIngehoudenBelasting.Get(),
              EVariant(96).Get());
    EXPECT_EQ(OA()->schulden(0)->regels(1)->eindStand(0)->wSaldo.Get(), EVariant(236000).Get());
    EXPECT_TRUE(OA()->bezittingen(0)->effectenRekening(0)->regels(1)->sNaamBank.IsNil());
}

TEST_F(ImportFile, FileTextsNeverBecomeReferences) {
    // Texts are taken in the message repertoire, which has no "@": a text that looks like a
    // reference is stored as plain data that no screen or printout can expand.
    ASSERT_EQ(Importeer(Fixture("apenstaart")), 5);
    const char* naam = OA()->sNaam.Text();
    const char* werkgever = OA()->loon(0)->regels(0)->sWerkgever.Text();
    EXPECT_STREQ(naam, "?\?</aangever.ovix.sSoFiNummer>");
    EXPECT_STREQ(werkgever, "?\?10</txt.BelJaar()>");
    EXPECT_FALSE(CTextReplacer::TextContainsDynamicText(naam));
    EXPECT_FALSE(CTextReplacer::TextContainsDynamicText(werkgever));
    char geadresseerde[73] = "", nummer[10] = "";
    int jaar = 0, type = 0;
    ASSERT_TRUE(root->VIB_GetInfo(Fixture("apenstaart").c_str(), geadresseerde, nummer, nullptr,
                                  nullptr, jaar, type, nullptr, nullptr, nullptr));
    EXPECT_FALSE(CTextReplacer::TextContainsDynamicText(geadresseerde));
}

TEST_F(ImportFile, PostImportStepsRunForBothPersonsAndTheSentGuardIsDisarmed) {
    const std::string pad = Bestand(
        Persoon("111222333", "A", Loon("", 10) + Loon("Bakkerij", 20)),
        "<Partner>" + Persoon("123456782", "P", Loon("", 30) + Loon("Fonds", 40)) + "</Partner>");
    ASSERT_EQ(Importeer(pad), 5);
    EXPECT_STREQ(OA()->loon(0)->regels(0)->Werkgever().Text(), "Bakkerij");
    EXPECT_STREQ(OP()->loon(0)->regels(0)->Werkgever().Text(), "Fonds");
    EXPECT_TRUE(OA()->loon(0)->regels(1)->IsLeeg());
    EXPECT_TRUE(host.gevraagd.empty());
    root->GeenVoorinvulGegevens();
    EXPECT_FALSE(Bool(OA()->HasOVIX()));
}

TEST_F(ImportFile, ACoupleFileFillsBothRecordsAndIsTidied) {
    const std::string relatie =
        "<Relatie><BSN>123456782</BSN><Naam>Vries-Bakker, A.</Naam>"
        "<GeboorteDatum>1972-08-01</GeboorteDatum><RelatieCode>2</RelatieCode>"
        "<RelatieBegin>1998-06-05</RelatieBegin><RelatieEind>2012-12-31</RelatieEind></Relatie>";
    const std::string schuld =
        "<Schuld><NaamBank>Bank</NaamBank><BSN>111222333</BSN><Omschrijving>Lening</Omschrijving>"
        "<RecordType>05</RecordType><BeginSaldo>1500</BeginSaldo></Schuld>";
    const std::string pad =
        Bestand(Persoon("111222333", "J. de Vries",
                        "<GeboorteDatum>1970-04-12</GeboorteDatum>" + relatie +
                            Loon("Bakkerij Zoet", 38000) + Loon("", 120) + schuld),
                "<Partner>" +
                    Persoon("123456782", "A. de Vries-Bakker",
                            "<Loon><Werkgever>Zorg BV</Werkgever><Loonheffing>-20</Loonheffing>"
                            "<Loon>21000</Loon></Loon>") +
                    "</Partner>");
    ASSERT_EQ(Importeer(pad), 5);
    EXPECT_EQ(OA()->GeboorteDatum().Get(), EVariant(12, 4, 1970).Get());
    EXPECT_STREQ(OA()->partner(0)->Naam().Text(), "Vries-Bakker, A.");
    EXPECT_EQ(OA()->partner(0)->RelatieEind().Get(), EVariant(31, 12, 2012).Get());
    EXPECT_EQ(OA()->GetTotaalLoon().Get(), EVariant(38000).Get());
    EXPECT_EQ(OP()->loon(0)->regels(0)->Loonheffing().Get(), EVariant(0).Get());
    COVIXRekening* bank = OA()->bezittingen(0)->bankRekening(0)->regels(0);
    EXPECT_TRUE(Bool(bank->IndicatieSchuldenStroom()));
    EXPECT_EQ(bank->beginStand(0)->Saldo().Get(), EVariant(-1500).Get());
}

TEST_F(ImportFile, AnExistingReturnIsOpenedOnNoAndTheFileImportedOnYes) {
    const std::string pad = Bestand(Persoon("111222333", "A", Loon("", 10) + Loon("B", 20)));
    // A return file of the declarant that does not open.
    std::ofstream(dir / "111222333.ZQD") << "geen aangifte";
    for (const int antwoord : {msg::kAntwoordJa, msg::kAntwoordNee}) {
        SCOPED_TRACE(antwoord);
        host.gevraagd.clear();
        host.antwoord = antwoord;
        // Yes imports; No to a return that does not open imports as well: never 5 for a model
        // without the data.
        EXPECT_EQ(Importeer(pad), 5);
        EXPECT_EQ(host.gevraagd, (std::vector<std::string>{"M2111"}));
        EXPECT_TRUE(Bool(OA()->HasOVIX()));
        EXPECT_STREQ(OA()->loon(0)->regels(0)->Werkgever().Text(), "B");
    }
}

TEST_F(ImportFile, ASaveOverTheExistingReturnAfterYesAsksAndKeepsABackup) {
    host.datDir = dir.path() + "/";
    const std::string pad = Bestand(Persoon("111222333", "A", Loon("B", 20)));
    // The return by the full number (which the import looks for) and by the name a save gives it.
    for (const char* naam : {"111222333.ZQD", "11122233.ZQD"}) {
        SCOPED_TRACE(naam);
        const std::string bestaand = dir / naam;
        std::ofstream(dir / "111222333.ZQD") << "oude aangifte";
        std::ofstream(bestaand) << "oude aangifte";
        std::filesystem::remove(bestaand + ".bak");
        host.antwoord = msg::kAntwoordJa;
        ASSERT_EQ(Importeer(pad), 5);
        root->SetBestandNaam(bestaand.c_str());
        // No: nothing is written and no copy made.
        host.gevraagd.clear();
        host.antwoord = msg::kAntwoordNee;
        EXPECT_FALSE(root->Write());
        EXPECT_EQ(host.gevraagd.size(), 1u);
        EXPECT_EQ(LeesBestand(bestaand), "oude aangifte");
        EXPECT_FALSE(std::filesystem::exists(bestaand + ".bak"));
        // Yes: the old return is kept as .bak and the new one written.
        host.antwoord = msg::kAntwoordJa;
        EXPECT_TRUE(root->Write());
        EXPECT_EQ(LeesBestand(bestaand + ".bak"), "oude aangifte");
        EXPECT_NE(LeesBestand(bestaand), "oude aangifte");
        // Asked once: a second save goes ahead without the question.
        host.gevraagd.clear();
        EXPECT_TRUE(root->Write());
        EXPECT_TRUE(host.gevraagd.empty());
        std::filesystem::remove(bestaand);
    }
}

TEST_F(ImportFile, ASaveOverAnotherFileOrWithoutTheQuestionIsNotAsked) {
    host.datDir = dir.path() + "/";
    const std::string pad = Bestand(Persoon("111222333", "A", Loon("B", 20)));
    // No existing return at import: a later file of that name is not guarded.
    ASSERT_EQ(Importeer(pad), 5);
    const std::string later = dir / "11122233.ZQD";
    std::ofstream(later) << "later";
    root->SetBestandNaam(later.c_str());
    EXPECT_TRUE(root->Write());
    EXPECT_TRUE(host.gevraagd.empty());
    EXPECT_FALSE(std::filesystem::exists(later + ".bak"));
}

TEST_F(ImportFile, TheDataDirectoryHoldsNoneOneOrMoreValidFiles) {
    int count = -1;
    std::string gevonden = "onaangeroerd";
    root->AnalyseOvixDataFiles(count, gevonden);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(gevonden, "onaangeroerd");

    Bestand(Persoon("123456789"), "", "fout1.zqv2012");
    Bestand("<kapot", "", "fout2.ZQV2012");
    const std::string een = Bestand(Persoon("111222333"), "", "een.ZQV2012");
    Bestand(Persoon("111222333"), "", "ander.xml");
    root->AnalyseOvixDataFiles(count, gevonden);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(gevonden, een);

    Bestand(Persoon("123456782"), "", "twee.zqv2012");
    Bestand(Persoon("123456782"), "", "drie.zqv2012");
    root->AnalyseOvixDataFiles(count, gevonden);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(gevonden, dir.path() + "/");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ImportFile, TheNamesAndNumbersOfAFileWithAndWithoutPartner) {
    struct Geval {
        const char* naam;
        std::string pad;
        bool ok;
        std::string aangever, nummer, partner, partnerNummer;
    };
    const std::string lang(80, 'L');
    const Geval gevallen[] = {
        {"without partner", Bestand(Persoon("111222333", "A. de Vries")), true, "A. de Vries",
         "111222333", "", ""},
        {"with partner",
         Bestand(Persoon("111222333", "A"), "<Partner>" + Persoon("123456782", "B") + "</Partner>",
                 "twee.zqv2012"),
         true, "A", "111222333", "B", "123456782"},
        {"a long name is cut to 72", Bestand(Persoon("111222333", lang), "", "lang.zqv2012"), true,
         std::string(72, 'L'), "111222333", "", ""},
        {"invalid", Bestand(Persoon("123456789"), "", "fout.zqv2012"), false, "", "", "", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        char naam[73] = "x", nummer[10] = "x", partner[73] = "x", partnerNummer[10] = "x";
        char verzend[2] = {};
        int jaar = 0, type = 0;
        EXPECT_EQ(root->VIB_GetInfo(g.pad.c_str(), naam, nummer, partner, partnerNummer, jaar, type,
                                    nullptr, nullptr, verzend),
                  g.ok);
        if (!g.ok) continue;
        EXPECT_EQ(naam, g.aangever);
        EXPECT_EQ(nummer, g.nummer);
        EXPECT_EQ(partner, g.partner);
        EXPECT_EQ(partnerNummer, g.partnerNummer);
        EXPECT_STREQ(verzend, "V");
        EXPECT_EQ(jaar, 2012);
    }
}

TEST(CopyDataIntoBuffer, CopiesAtMostSizeMinusOneAndAlwaysEnds) {
    struct Geval {
        const char* bron;
        int grootte;
        bool ok;
        const char* uit;
    };
    const Geval gevallen[] = {{"abc", 10, true, "abc"}, {"abc", 3, true, "ab"},
                              {"abc", 1, true, ""},     {"", 10, false, ""},
                              {nullptr, 10, false, ""}, {"abc", 0, false, "zzzz"}};
    for (const Geval& g : gevallen) {
        char doel[8] = "zzzz";
        EXPECT_EQ(ZQCVoorinvulImport::CopyDataIntoBuffer(g.bron, doel, g.grootte), g.ok);
        EXPECT_STREQ(doel, g.uit);
    }
    EXPECT_FALSE(ZQCVoorinvulImport::CopyDataIntoBuffer("abc", nullptr, 4));
    EXPECT_EQ(ZQCVoorinvulImport::DocumentKenmerk(2012), "ZQPV2012");
}

}  // namespace

// A walkthrough of the real-estate screen of box 3 and its calculation aid as a user makes it,
// through the views of the installed screens: an employee with a second dwelling owned for half on
// land under ground lease and a dwelling let to a tenant with rent protection; the aid refuses to
// open without a description, the values, box 3 and the amount due against figures worked out by
// hand; then the return saved, opened again, its values and done marks back, and the properties
// in the printout and the message.

#include <string>
#include <vector>

#include "tests/support/WalkFixture.h"
#include "xml/XmlDocumentController.h"

namespace {

class OnroerendWalk : public WalkFixture {
protected:
    static double OnrBedrag(const std::string& path) { return Double(Value(path)); }
    // Opens the aid of a row through its button: the popup of that row's aid is then on top.
    void OpenHulp(const std::string& regel) {
        ScreenController* voor = ScreenController::getScreenController();
        ASSERT_TRUE(Click(regel + "rekenhulp.bDone"));
        ASSERT_NE(ScreenController::getScreenController(), voor) << regel;
        ASSERT_EQ(
            std::string(ScreenController::getScreenController()->getContent()->GetScriptName()),
            "B3ONRHLP");
    }
    void OkHulp() {
        ScreenController* popup = ScreenController::getScreenController();
        ASSERT_NE(popup, main.get());
        ASSERT_TRUE(popup->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ScreenController::getScreenController(), main.get());
    }
};

TEST_F(OnroerendWalk, ASharedDwellingOnGroundLeaseAndADwellingLetUnderRentProtection) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    const double voor = OnrBedrag("aangever.overzicht.overzichtAanslag.AanslagInkTotaal()");

    ASSERT_NO_FATAL_FAILURE(OkTot("BOX3"));
    EXPECT_TRUE(Answer("aangever.box3.bezittingenVraag", 'J'));
    EXPECT_TRUE(Answer("aangever.box3.vrijstellingBox3Vraag", 'J'));
    EXPECT_TRUE(Answer("aangever.box3.belegMetVrijstellingVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.box3.andereBeleggingenVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.box3.tweedeWoningVraag", 'J'));
    EXPECT_TRUE(Answer("aangever.box3.overigeBezittingenVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.box3.schuldenVraag", 'N'));
    ASSERT_NO_FATAL_FAILURE(OkTot("B3BANK"));
    EXPECT_TRUE(Answer("aangever.box3.bank.rekInBuitenlandVraag", 'N'));
    ASSERT_NO_FATAL_FAILURE(OkTot("B3ONRGD"));

    const std::string onr = "aangever.box3.onrzaken.";
    const std::string tweede = onr + "tweedeWoningen.regels(0).";
    const std::string overig = onr + "overigeOnroerendeZaken.regels(0).";
    // Without a description the aid does not open: message 5680.
    ScreenController* scherm = ScreenController::getScreenController();
    EXPECT_FALSE(Click(tweede + "rekenhulp.bDone"));
    EXPECT_EQ(ScreenController::getScreenController(), scherm);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Vul eerst een omschrijving van deze woning in. "
                                                "Daarna kunt u de gegevens invullen."});

    // A holiday home owned for half, on land under ground lease.
    EXPECT_TRUE(Type(tweede + "sOmschrijving", "Vakantiehuis Texel"));
    ASSERT_NO_FATAL_FAILURE(OpenHulp(tweede));
    const std::string hulp = tweede + "rekenhulp.";
    const std::string woning = hulp + "blkWoningInNederland.";
    EXPECT_TRUE(Answer(hulp + "bevindZichInBuitenlandVraag", 'N'));
    EXPECT_TRUE(Type(woning + "wWozWaarde", "250000"));
    EXPECT_TRUE(Answer(woning + "woningVolledigEigendom", 'N'));
    // A share above 100 is refused and not stored.
    EXPECT_FALSE(Type(woning + "percentageEigendomWoningGeenHoofdverblijf.pcWaarde", "150"));
    EXPECT_EQ(Shown(), std::vector<std::string>{"U kunt voor het deel in eigendom minimaal 1% en "
                                                "maximaal 100% invullen."});
    EXPECT_TRUE(Value(woning + "percentageEigendomWoningGeenHoofdverblijf.pcWaarde").IsNil());
    EXPECT_TRUE(Type(woning + "percentageEigendomWoningGeenHoofdverblijf.pcWaarde", "50"));
    EXPECT_TRUE(Answer(woning + "erfpachtVraag", 'J'));
    EXPECT_TRUE(Type(woning + "erfpachtcanon.wBedrag", "1200"));
    EXPECT_EQ(Shows(hulp + "blkWaarde.berekend.Bedrag()"), "104.600");
    ASSERT_NO_FATAL_FAILURE(OkHulp());
    EXPECT_EQ(Shows(tweede + "Waarde()"), "104.600");

    // A dwelling let to a tenant with rent protection.
    EXPECT_TRUE(Type(overig + "sOmschrijving", "Verhuurde woning Utrecht"));
    ASSERT_NO_FATAL_FAILURE(OpenHulp(overig));
    const std::string ohulp = overig + "rekenhulp.";
    const std::string owoning = ohulp + "blkWoningInNederland.";
    EXPECT_TRUE(Answer(ohulp + "betreftWoningVraag", 'J'));
    EXPECT_TRUE(Answer(ohulp + "bevindZichInBuitenlandVraag", 'N'));
    EXPECT_TRUE(Type(owoning + "wWozWaarde", "200000"));
    EXPECT_TRUE(Answer(owoning + "woningVolledigEigendom", 'J'));
    EXPECT_TRUE(Answer(owoning + "erfpachtVraag", 'N'));
    EXPECT_TRUE(Answer(owoning + "woningVerhuurVraag", 'J'));
    EXPECT_TRUE(Answer(owoning + "huurbeschermingVraag", 'J'));
    EXPECT_TRUE(Type(owoning + "jaarHuur.wBedrag", "7000"));
    // The arm's-length question still open: OK is refused.
    EXPECT_FALSE(ScreenController::getScreenController()->doOk());
    EXPECT_FALSE(Shown().empty());
    EXPECT_TRUE(Answer(owoning + "onzakelijkepacht", 'N'));
    EXPECT_EQ(Shows(ohulp + "blkWaarde.berekend.Bedrag()"), "144.000");
    ASSERT_NO_FATAL_FAILURE(OkHulp());
    EXPECT_EQ(Shows(onr + "Totaal()"), "248.600");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    // By hand: half of 250,000 is 125,000, less 17 x 1,200 = 20,400 for the ground lease:
    // 104,600. The let dwelling: rent 7,000 is 3.5 % of 200,000, the band up to 3.5 % keeps 72 %:
    // 144,000. Real estate 248,600; minus the tax-free capital 21,139 a base of 227,461; 4 % is
    // 9,098.44, so 9,098; box 3 tax 30 % is 2,729.40, so 2,729.
    EXPECT_EQ(OnrBedrag("aangever.box3.TotaalBezit()"), 248600.0);
    EXPECT_EQ(OnrBedrag("aangever.box3.GrondslagVoordeelSparenBeleggen()"), 227461.0);
    EXPECT_EQ(OnrBedrag("aangever.box3.Totaal()"), 9098.0);
    EXPECT_EQ(OnrBedrag("aangever.overzicht.overzichtAanslag.AanslagInkBox3()"), 2729.0);
    EXPECT_EQ(OnrBedrag("aangever.overzicht.overzichtAanslag.AanslagInkTotaal()"), voor + 2729.0);

    Restart(SavedFile());
    EXPECT_EQ(Text(tweede + "sOmschrijving"), "Vakantiehuis Texel");
    EXPECT_EQ(OnrBedrag(tweede + "Waarde()"), 104600.0);
    EXPECT_EQ(OnrBedrag(overig + "Waarde()"), 144000.0);
    EXPECT_EQ(OnrBedrag("aangever.box3.Totaal()"), 9098.0);
    EXPECT_TRUE(Task("B3ONRGD")->IsDone());

    // The printout: each property with the value that counts, and the total.
    const std::string afdruk = PrintedText('A');
    const size_t vanaf = afdruk.find("Tweede woning   ");
    ASSERT_NE(vanaf, std::string::npos) << afdruk;
    EXPECT_EQ(afdruk.substr(vanaf, afdruk.find("Rendementsgrondslag") - vanaf),
              "Tweede woning                                              Waarde\n\n"
              "Vakantiehuis Texel                                  \x80     104.600\n\n"
              "Andere onroerende zaak                                     Waarde\n\n"
              "Verhuurde woning Utrecht                            \x80     144.000\n\n"
              "Totaal onroerende zaken                             \x80     248.600\n\n"
              // the empty row that sets box 3's tables apart from its basis
              "\n");
    // The message: per property its description, value and the abroad answer; no WOZ object
    // number while the description is not the pre-filled address.
    XmlDocumentController* doc =
        XmlDocumentController::CreateDocumentController(XMLTemplateEdiFrame, false, false);
    ASSERT_NE(doc, nullptr);
    const std::string bericht = doc->GenerateXML();
    doc->Destroy();
    const size_t begin = bericht.find("<ib:TweedeWoningOnroerendeZaak>");
    const size_t eind = bericht.find("<ib:HeffingvrijVermogen>");
    ASSERT_NE(begin, std::string::npos) << bericht;
    ASSERT_NE(eind, std::string::npos) << bericht;
    EXPECT_EQ(bericht.substr(begin, eind - begin),
              "<ib:TweedeWoningOnroerendeZaak>\n"
              "        <ib:Omschrijving>Vakantiehuis Texel</ib:Omschrijving>\n"
              "        <ib:Waarde>104600</ib:Waarde>\n"
              "        <ib:Buitenland>N</ib:Buitenland>\n"
              "      </ib:TweedeWoningOnroerendeZaak>\n"
              "      <ib:OverigeOnroerendeZaak>\n"
              "        <ib:Omschrijving>Verhuurde woning Utrecht</ib:Omschrijving>\n"
              "        <ib:Waarde>144000</ib:Waarde>\n"
              "        <ib:Buitenland>N</ib:Buitenland>\n"
              "      </ib:OverigeOnroerendeZaak>\n"
              "      ");
}

}  // namespace

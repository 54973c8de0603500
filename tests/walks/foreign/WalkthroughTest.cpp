// A walkthrough of the exemption screens as a user makes them, through the views of the installed
// screens: a single person with foreign wages claims exemption from the AOW/ANW premiums for half
// the year and a compensation amount; the premiums follow the periods and the exempt premium
// income, and everything entered comes back after the return is saved and opened again.

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/WalkFixture.h"
#include "xml/XmlDocumentController.h"

namespace {

class ExemptionWalk : public WalkFixture {
protected:
    // The relief part of the selected person's return message, as the installed template makes
    // it.
    static std::string DubbeleBelasting() {
        XmlDocumentController* document =
            XmlDocumentController::CreateDocumentController(XMLTemplateEdiFrame, false, true);
        EXPECT_NE(document, nullptr);
        if (!document) return "";
        const std::string bericht = document->GenerateXML();
        document->Destroy();
        const std::size_t begin = bericht.find("<ib:DubbeleBelasting>");
        const std::string einde = "</ib:DubbeleBelasting>";
        const std::size_t end = bericht.find(einde);
        if (begin == std::string::npos || end == std::string::npos) return bericht;
        return bericht.substr(begin, end + einde.size() - begin);
    }
    static double Bedrag(const std::string& path) { return Double(Value(path)); }
    // Clicks the entry of the list bound to the path whose code is the one given.
    static bool Kies(const std::string& path, const std::string& code) {
        BaseController* lijst = Field(path);
        EXPECT_NE(lijst, nullptr) << path << " is not shown";
        BaseControllerList* items = lijst ? lijst->GetSubControllers() : nullptr;
        for (int i = 0; items && i < items->Count(); ++i) {
            auto* item = dynamic_cast<ListboxItemController*>(items->GetItem(i));
            if (item && code == item->GetChoice()) return item->View()->Clicked();
        }
        if (lijst) ADD_FAILURE() << path << " does not offer " << code;
        return false;
    }
};

TEST_F(ExemptionWalk, HalfAYearInsuredForAowAnwWithACompensationAmount) {
    ASSERT_NO_FATAL_FAILURE(SingleToBox1("01-06-1960"));
    EXPECT_TRUE(Tick("aangever.box1.buitenlandVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "INKWERKB");
    const std::string rij = "aangever.box1.loon.buitenland.loonTegenwoordig.regels(0).";
    EXPECT_TRUE(Type(rij + "sWerkgever", "Werkbedrijf, Duitsland"));
    EXPECT_TRUE(Type(rij + "wLoon", "40000"));
    ASSERT_NO_FATAL_FAILURE(OkTot("VVRIJVER"));

    // Only the compensation question follows from the foreign wages.
    ASSERT_NE(Field("aangever.vrijstVerm.compRegelingVraag.bGeselecteerd"), nullptr);
    EXPECT_EQ(Field("aangever.vrijstVerm.vrijstellingOfVerminderingPVCheck.bGeselecteerd"),
              nullptr);
    EXPECT_TRUE(Tick("aangever.vrijstVerm.vrijstellingOfVerminderingPVVraag"));
    EXPECT_TRUE(Tick("aangever.vrijstVerm.compRegelingVraag"));
    // The relief tick of a single filer holds its error, which the screen checks only in a
    // joint return: the screen is left.
    EXPECT_TRUE(Tick("aangever.vrijstVerm.dubbelBelVraag"));
    EXPECT_TRUE(Bool(Value("aangever.vrijstVerm.ERRDubbelBel()")));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_EQ(ActiveScript(), "VVRIJPV");
    EXPECT_TRUE(Answer("aangifte.vrijstVerm.vrijstVermPV.verzekerdAowAnwVraag", 'J'));
    // The period starts as the whole year; insured until 30 June.
    EXPECT_EQ(Shows("aangifte.vrijstVerm.vrijstVermPV.verplichtVerzekerdAOWANW.dmVanPeriode"),
              "01-01");
    EXPECT_TRUE(
        Type("aangifte.vrijstVerm.vrijstVermPV.verplichtVerzekerdAOWANW.dmTotPeriode", "3006"));
    // A from-day after the to-day is refused and changes nothing.
    EXPECT_FALSE(
        Type("aangifte.vrijstVerm.vrijstVermPV.verplichtVerzekerdAOWANW.dmVanPeriode", "0107"));
    EXPECT_FALSE(Shown().empty());
    EXPECT_TRUE(
        Type("aangifte.vrijstVerm.vrijstVermPV.verplichtVerzekerdAOWANW.dmVanPeriode", "0101"));
    EXPECT_TRUE(Answer("aangifte.vrijstVerm.vrijstVermPV.verzekerdAWBZVraag", 'J'));
    EXPECT_TRUE(Type("aangifte.vrijstVerm.vrijstVermPV.inkVerzekerd.wBedrag", "20000"));
    EXPECT_TRUE(Type("aangifte.vrijstVerm.vrijstVermPV.inkVermindering.wBedrag", "0"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_EQ(ActiveScript(), "COMPREG");
    EXPECT_TRUE(Answer("aangifte.vrijstVerm.compRegeling.compAlgemeenVraag", 'J'));
    EXPECT_TRUE(Answer("aangifte.vrijstVerm.compRegeling.compBijzonderVraag", 'N'));
    EXPECT_TRUE(Type("aangifte.vrijstVerm.compRegeling.compRegelingBedrag.wBedrag", "1500"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    // The relief tick brings its own screen, confirmed with nothing claimed.
    ASSERT_EQ(ActiveScript(), "DUBBEL");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Task("VVRIJVER")->IsDone());
    EXPECT_TRUE(Bool(Value("aangever.vrijstVerm.bTaskDone")));

    // Hand figures. Premium days count 30 a month: 1 January to 30 June 179 of 360. AOW and ANW:
    // (40,000 - 20,000 exempt) x 179/360 = 9,944.44, rounded down 9,944 (below the whole-year
    // maximum 33,863 x 179/360 = 16,837). AWBZ, insured all year: 40,000 - 20,000 = 20,000.
    // Premiums 9,944 x 17.9% + 9,944 x 1.1% + 20,000 x 12.15% = 1,779.98 + 109.38 + 2,430
    // = 4,319.36, rounded down once: 4,319.
    const std::string aanslag = "aangever.overzicht.overzichtAanslag.";
    EXPECT_EQ(Bedrag(aanslag + "premieAOW.PremieInkomenVV()"), 9944.0);
    EXPECT_EQ(Bedrag(aanslag + "premieANW.PremieInkomenVV()"), 9944.0);
    EXPECT_EQ(Bedrag(aanslag + "premieAWBZ.PremieInkomenVV()"), 20000.0);
    EXPECT_EQ(Bedrag(aanslag + "PVBelasting()"), 4319.0);
    // The amount due is the tax and premiums less the credits, with no wage tax withheld.
    EXPECT_EQ(Bedrag(aanslag + "AanslagInkTotaal()"), Bedrag(aanslag + "InkBelBox1()") + 4319.0);
    EXPECT_EQ(Bedrag(aanslag + "AanslagVerschZQ()"),
              Bedrag(aanslag + "AanslagInkTotaal()") -
                  Bedrag("aangever.overzicht.overzichtKorting.Maximum()"));

    Restart(SavedFile());
    const std::string pv = "aangever.vrijstVerm.vrijstVermPV.";
    EXPECT_EQ(Text(pv + "verplichtVerzekerdAOWANW.dmTotPeriode"), "3006");
    EXPECT_EQ(Text(pv + "verplichtVerzekerdAOWANW.dmVanPeriode"), "0101");
    EXPECT_EQ(Bedrag(pv + "inkVerzekerd.wBedrag"), 20000.0);
    EXPECT_EQ(Bedrag("aangever.vrijstVerm.compRegeling.compRegelingBedrag.wBedrag"), 1500.0);
    EXPECT_TRUE(Bool(Value("aangever.vrijstVerm.vrijstellingOfVerminderingPVVraag.bGeselecteerd")));
    EXPECT_TRUE(Bool(Value("aangever.vrijstVerm.dubbelBelVraag.bGeselecteerd")));
    EXPECT_EQ(Bedrag(aanslag + "PVBelasting()"), 4319.0);
    EXPECT_TRUE(Task("VVRIJVER")->IsDone());
    EXPECT_TRUE(Task("VVRIJPV")->IsDone());
    EXPECT_TRUE(Task("COMPREG")->IsDone());
}

// A single person with a pension from Canada (credit method, 1,000 withheld), wages from Germany
// (exemption method) and a Belgian dividend in box 1 (150 withheld) claims relief on the relief
// screen; the assessment's reliefs follow, and everything comes back after save and reopen.
TEST_F(ExemptionWalk, ReliefForCanadianPensionGermanWagesAndBelgianDividend) {
    ASSERT_NO_FATAL_FAILURE(SingleToBox1("01-06-1960"));
    EXPECT_TRUE(Tick("aangever.box1.buitenlandVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "INKWERKB");
    const std::string buitenland = "aangever.box1.loon.buitenland.";
    EXPECT_TRUE(Type(buitenland + "loonTegenwoordig.regels(0).sWerkgever", "Werk GmbH, Duitsland"));
    EXPECT_TRUE(Type(buitenland + "loonTegenwoordig.regels(0).wLoon", "20000"));
    EXPECT_TRUE(Type(buitenland + "loonVroeger.regels(0).sWerkgever", "Pensioen, Canada"));
    EXPECT_TRUE(Type(buitenland + "loonVroeger.regels(0).wLoon", "20000"));
    ASSERT_NO_FATAL_FAILURE(OkTot("VVRIJVER"));
    EXPECT_TRUE(Tick("aangever.vrijstVerm.dubbelBelVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_EQ(ActiveScript(), "DUBBEL");
    const std::string d = "aangifte.vrijstVerm.dubbelBel.";
    const std::string b1 = d + "dubbelBelBox1.";
    EXPECT_TRUE(Tick(d + "box1Check"));
    EXPECT_TRUE(Tick(b1 + "loonCheck"));
    ASSERT_NE(Field(b1 + "bDividendGeselecteerd"), nullptr);
    EXPECT_TRUE(Field(b1 + "bDividendGeselecteerd")->View()->Clicked());
    const std::string loon = b1 + "loon.";
    EXPECT_TRUE(Type(loon + "regels(0).sOmschrijving", "Pensioen"));
    EXPECT_TRUE(Type(loon + "regels(0).wBedrag", "20000"));
    EXPECT_TRUE(Kies(loon + "regels(0).land.sAntwoord", "CAN"));
    // Canada asks whether it is a pension from there; Yes credits the tax withheld.
    EXPECT_EQ(Field(loon + "regels(0).werknemerOpSchipOfVliegtuigVraag.cAntwoord"), nullptr);
    EXPECT_TRUE(Answer(loon + "regels(0).pensioenOfUitkeringUitLandVraag", 'J'));
    EXPECT_TRUE(Type(loon + "regels(0).bronbelasting.wBedrag", "1000"));
    ASSERT_NE(Field(loon + "iAantalZichtbareRegels"), nullptr);
    EXPECT_TRUE(Field(loon + "iAantalZichtbareRegels")->View()->Clicked());
    EXPECT_TRUE(Type(loon + "regels(1).sOmschrijving", "Loon"));
    EXPECT_TRUE(Type(loon + "regels(1).wBedrag", "20000"));
    EXPECT_TRUE(Kies(loon + "regels(1).land.sAntwoord", "DEU"));
    EXPECT_EQ(Field(loon + "regels(1).bronbelasting.wBedrag"), nullptr);
    const std::string dividend = b1 + "dividend.";
    EXPECT_TRUE(Type(dividend + "regels(0).sOmschrijving", "Dividend"));
    EXPECT_TRUE(Type(dividend + "regels(0).wBedrag", "1000"));
    EXPECT_TRUE(Kies(dividend + "regels(0).land.sAntwoord", "BEL"));
    EXPECT_TRUE(Type(dividend + "regels(0).bronbelasting.wBedrag", "150"));
    EXPECT_TRUE(Answer(d + "inkomenUitBuitenlandVraag", 'J'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value("aangever.vrijstVerm.dubbelBel.bDone")));

    // Hand figures. Box 1 holds 40,000 of which the tax is 369 + 1,611 + 2,577 = 4,557; it falls
    // pro rata on the foreign income. Exempt: the German 20,000, half of the income, so 2,278.50
    // rounded up, 2,279. Credited: the Canadian 1,000 withheld (below its own 2,279 share), then
    // of the Belgian 150 only the dividend's share 4,557 x 1,000 / 40,000 = 113.93, rounded up 114.
    const std::string aanslag = "aangever.overzicht.overzichtAanslag.";
    EXPECT_EQ(Bedrag(aanslag + "BelBox1SubTotaal()"), 4557.0);
    EXPECT_EQ(Bedrag(aanslag + "AftrekEldersBox1()"), 2279.0);
    EXPECT_EQ(Bedrag(aanslag + "BuitenlBronBox1()"), 1000.0);
    EXPECT_EQ(Bedrag(aanslag + "AftrekDividend()"), 114.0);
    // Tax and premiums 4,557 + 10,548 less the reliefs 2,279 + 1,000 + 114: 11,712; less the
    // credits, with no wage tax withheld, the amount due.
    EXPECT_EQ(Bedrag(aanslag + "AanslagInkTotaal()"), 11712.0);
    EXPECT_EQ(Bedrag(aanslag + "AanslagVerschZQ()"),
              11712.0 - Bedrag("aangever.overzicht.overzichtKorting.Maximum()"));
    const double verschuldigd = Bedrag(aanslag + "AanslagVerschZQ()");

    Restart(SavedFile());
    EXPECT_EQ(Text("aangever.vrijstVerm.dubbelBel.dubbelBelBox1.loon.regels(0).land.sAntwoord"),
              "CAN");
    EXPECT_EQ(Bedrag("aangever.vrijstVerm.dubbelBel.dubbelBelBox1.loon.regels(0).bronbelasting."
                     "wBedrag"),
              1000.0);
    EXPECT_EQ(Bedrag(aanslag + "AftrekEldersBox1()"), 2279.0);
    EXPECT_EQ(Bedrag(aanslag + "AanslagVerschZQ()"), verschuldigd);

    // The return message carries the rows as entered: the exempt German wages without tax
    // withheld, the empty rows and blocks not at all.
    EXPECT_EQ(DubbeleBelasting(),
              "<ib:DubbeleBelasting>\n"
              "      <ib:InkomenUitBuitenland>1</ib:InkomenUitBuitenland>\n"
              "      <ib:LoonPensioenUitkering>\n"
              "        <ib:Omschrijving>Pensioen</ib:Omschrijving>\n"
              "        <ib:Land>CAN</ib:Land>\n"
              "        <ib:Bedrag>20000</ib:Bedrag>\n"
              "        <ib:Bronbelasting>1000</ib:Bronbelasting>\n"
              "      </ib:LoonPensioenUitkering>\n"
              "      <ib:LoonPensioenUitkering>\n"
              "        <ib:Omschrijving>Loon</ib:Omschrijving>\n"
              "        <ib:Land>DEU</ib:Land>\n"
              "        <ib:Bedrag>20000</ib:Bedrag>\n"
              "      </ib:LoonPensioenUitkering>\n"
              "      <ib:DividendBox1>\n"
              "        <ib:Omschrijving>Dividend</ib:Omschrijving>\n"
              "        <ib:Land>BEL</ib:Land>\n"
              "        <ib:Bedrag>1000</ib:Bedrag>\n"
              "        <ib:Bronbelasting>150</ib:Bronbelasting>\n"
              "      </ib:DividendBox1>\n"
              "    </ib:DubbeleBelasting>");
    // Not a pension from Canada after all: the row is exempt, and the tax withheld, still
    // stored, is no longer sent.
    const std::string pensioen = "aangever.vrijstVerm.dubbelBel.dubbelBelBox1.loon.regels(0).";
    SetValue(pensioen + "pensioenOfUitkeringUitLandVraag.cAntwoord", EVariant('N'));
    EXPECT_TRUE(Value(pensioen + "bronbelasting.wBedrag").IsNil());
    const std::string bericht = DubbeleBelasting();
    EXPECT_EQ(bericht.find("<ib:Bronbelasting>1000<"), std::string::npos) << bericht;
    EXPECT_NE(bericht.find("<ib:Bronbelasting>150<"), std::string::npos) << bericht;
}

// Which too-high warning of the tax withheld each block of the relief screen checks: half the
// amount for wages and pensions, 30 % for artists and sportspeople, a quarter for dividend and
// shares.
TEST_F(ExemptionWalk, TheReliefScreenWarnsOfTaxWithheldAtEachBlocksOwnLimit) {
    const std::string scherm = Entry("DUBBEL.SCR", "SCR");
    ASSERT_FALSE(scherm.empty());
    struct Geval {
        const char* blok;
        const char* waarschuwing;
    };
    for (const Geval& g : {Geval{"dubbelBelBox1.loon", "WRNBronbelastingTeHoog"},
                           Geval{"dubbelBelBox1.sport", "WRNBronbelasting03TeHoog"},
                           Geval{"dubbelBelBox1.dividend", "WRNBronbelasting025TeHoog"},
                           Geval{"dubbelBelBox2.dividend", "WRNBronbelasting025TeHoog"},
                           Geval{"dubbelBelBox3.verrekenen", "WRNBronbelasting025TeHoog"}}) {
        const std::string deel = std::string("aangifte.vrijstVerm.dubbelBel.") + g.blok +
                                 ".regels(#i#).bronbelasting.WRNBronbelasting";
        std::vector<std::string> gebonden;
        for (std::size_t at = scherm.find(deel); at != std::string::npos;
             at = scherm.find(deel, at + 1)) {
            const std::size_t naam = at + deel.size() - std::strlen("WRNBronbelasting");
            gebonden.push_back(scherm.substr(naam, scherm.find('(', naam) - naam));
        }
        EXPECT_EQ(gebonden, std::vector<std::string>{g.waarschuwing}) << g.blok;
    }
}

}  // namespace

// The own-home tree as the return file and the screens see it: the member tables (name, kind,
// index) and the children in creation order, written out and compared whole.

#include "tests/form/ownhome/OwnHomeFixture.h"

#include <sstream>

namespace {

// Gives each kind one letter, so that a table entry fits on one line. A kind outside the three
// cases becomes "?", which no expected table below contains, so it shows up as a mismatch.
const char* Soort(GomRefType kind) {
    switch (kind) {
        case GRT_SAVED:
            return "S";
        case GRT_TRANSIENT:
            return "T";
        case GRT_RULE:
            return "R";
        default:
            return "?";
    }
}

// The member table of c: "index name kind" per entry, over its whole chain.
std::string Tabel(const Component* c) {
    // The loop asks for entries from 0 upwards and stops at the first index MemberInfo refuses, so
    // the text holds the whole table without a count kept here. Because the index is part of each
    // line, one inserted member changes every line after it.
    std::ostringstream uit;
    GomRefType kind;
    const char* naam;
    for (int m = 0; Component::MemberInfo(c, m, &kind, &naam); ++m)
        uit << m << ' ' << naam << ' ' << Soort(kind) << '\n';
    return uit.str();
}

// The names of the children of c in object-index order.
std::string Kinderen(const Component* c) {
    // There is no child list to ask for: the whole object index is walked and the components whose
    // Base() is c are kept, so only direct children appear, not grandchildren. Empty index places
    // are skipped, and c itself is left out even if it is its own base.
    std::ostringstream uit;
    for (int i = 0; i < Component::Count(); ++i) {
        const Component* k = Component::Index(i);
        if (k && k != c && k->Base() == c) uit << k->Name() << '\n';
    }
    return uit.str();
}

// The texts are compared whole, so a member or child that is added, dropped, renamed, moved or
// given another kind fails the test. A deliberate change to the tree has to be written into the
// expected text here as well.
TEST_F(OwnHomeTest, MemberTablesAndChildOrderAreThoseOfTheReturnFile) {
    // Only the presence of the name is asked here; the other children of this parent do not belong
    // to the own home and may change freely.
    EXPECT_EQ(Kinderen(BA()).find("eigenwoningen") != std::string::npos, true);
    EXPECT_EQ(Kinderen(L()), "eigenwoning\nbijleen\naftrekGeringeEWS\n");
    EXPECT_EQ(Kinderen(W()),
              "woningHoofd\nbijzSit\nbijzSitVraag\nrenteEnFinanKstn\nvrijstKapitaalVerzBedrag\n");
    EXPECT_EQ(Kinderen(Bij()),
              "eigenWoningGekochtVraag\neigenWoningSchuldVerhoogdVraag\neigenWoningVerkochtSpec\n"
              "woningGekochtOfVerbeterdSpec\n");
    EXPECT_EQ(Kinderen(L()->aftrekGeringeEWS(0)),
              "renteBetaaldAndereJarenVraag\nbetaaldeRenteAndereJaren\nrenteBetaaldInAnderJaar\n"
              "eenDeelVanDeRenteBetaald\nlagerRenteDanMarktrente\nrenteVoordeel\n");
    EXPECT_EQ(Kinderen(W()->bijzSit(0)),
              "vroegerHoofdLeegEnTeKoop\ntoekomstigHoofdLeeg\nvroegerHoofdBewoondDoorPartner\n"
              "vroegerHoofdAWBZ\nwoningOnbewoond\n");
    EXPECT_EQ(Kinderen(Rente()), "eigenWoningSchuld\naftrekbareFinanKstn\n");
    // Rows are children like any other, and their name includes the row number. Four rows are
    // expected here, so regels(3) in the next check is the last one.
    EXPECT_EQ(Kinderen(Hoofd()), "regels(0)\nregels(1)\nregels(2)\nregels(3)\n");
    EXPECT_EQ(Kinderen(Hoofd()->regels(3)), "percentageEigendom\n");
    // With 41 rows the last valid index is 40, which is the row the next line opens. The number
    // equals the 41 positions, 0 to 40, that the message template asks for.
    EXPECT_EQ(Rente()->eigenWoningSchuld(0)->MaxAantalRegels(), 41);
    EXPECT_EQ(Kinderen(Rente()->eigenWoningSchuld(0)->regels(40)), "rekening\n");
    EXPECT_EQ(Rente()->aftrekbareFinanKstn(0)->MaxAantalRegels(), 10);
    // The share of these rows hangs under a child called eigendom, while the main-residence rows
    // call theirs percentageEigendom.
    EXPECT_EQ(Kinderen(W()->bijzSit(0)->woningOnbewoond(0)->regels(1)), "eigendom\n");

    // Entries 0, 1 and 18 to 23 are the eight values the message template asks for each home, and
    // 13 and 15 are the actions the own-home screen calls by name. Renaming one of them therefore
    // means changing the installed resources too.
    EXPECT_EQ(Tabel(L()),
              "0 BERWOZObjectnummer R\n1 BERWOZObjectNrAanhorigheid R\n2 bDone S\n"
              "3 bSchermAangeroepen S\n4 bMeldingGeenOVIX S\n5 MaxBedragVrijstellingKEW R\n"
              "6 TotaalDisplay R\n7 Totaal R\n8 TotaalForfaitBijzSit R\n"
              "9 VISTotaalPositief R\n10 VISTotaalNegatief R\n11 VISForfaitBijzSit R\n"
              "12 HulpBedragAftrekEWSBlok3 R\n13 ACTSaveValues R\n14 ACTMeldingenOVIX R\n"
              "15 ACTTotaalGewijzigd R\n16 ACTSchermAangeroepen R\n17 EDITotaalForfait R\n"
              "18 EDIAdresEnOmsch R\n19 BERBijzondereSituatie R\n20 EDIvan R\n21 EDItot R\n"
              "22 EDIwoz R\n23 EDIpcEigendom R\n");
    // Entries 0 to 6 are saved and everything from 7 on is a rule.
    EXPECT_EQ(Tabel(W()),
              "0 cVolEigendom S\n1 bKoppelen S\n2 wVerhuur S\n3 wKapitaalVerz S\n"
              "4 wErfpacht S\n5 cHeeftVrijstKapitaalVerz S\n6 iWoningHoofdRegel S\n"
              "7 TotaalInkomsten R\n8 TotaalAftrekposten R\n9 Totaal R\n"
              "10 BelastbaarBedrag R\n11 AftrekbaarBedrag R\n12 TotaalDisplay R\n"
              "13 GetEerstGevuldeWozWaarde R\n14 TotaalWoz R\n15 TotaalForfait R\n"
              "16 VISPrintWoning R\n17 VISTotaalPositief R\n18 VISTotaalNegatief R\n"
              "19 VISErfpachtNietNegatief R\n20 VISWoningHoofdBlok R\n"
              "21 VISLetOpBouwdepot R\n22 TXTBouwdepotRente R\n23 TXTInOfBuitenNederland R\n"
              "24 TXTBelastbaarAftrekbaar R\n25 TXTWasWarenUEnOfNaamFiPaDeEnigeEigenaren R\n"
              "26 TXTbijVerhuizingOfScheiding R\n27 WRNEigenWoningMaarGeenRente R\n"
              "28 ERRRegelVrijstKapitaalVerzOK R\n29 ERRSchermNietCompleet R\n"
              "30 WRNperiodeVerhuur R\n31 WRNGeenEigenWoningOp3112 R\n"
              "32 WRNWelAftrekbareRenteEnKostenMaarGeenSchuld R\n"
              "33 WRNBijzondereSituatieTeKoopTijdelijkeVerhuur R\n34 WRNDepotrenteOvix R\n"
              "35 ERROverlapHoofdEnBijzSit R\n36 ERREigendomHoofdverblijfEnBijzScheiding R\n"
              "37 ERRBijzondereSituaties R\n38 AdresEnOmsch R\n39 BijzondereSituatie R\n"
              "40 Van R\n41 Tot R\n42 Woz R\n43 PcEigendom R\n");
    // The type's own entries come first and the shared block entries, bDone to ERRIsLeeg, close
    // the table. Their index depends on how many entries stand before them: bDone is 11 here, but
    // 2 for eigenWoningSchuld and woningOnbewoond below.
    EXPECT_EQ(Tabel(Hoofd()),
              "0 ACTbDone R\n1 ACTVoorinvullen R\n2 ERRBlokNietOK R\n3 VISSpecificeer R\n"
              "4 VISWijzig R\n5 ERROverlapIsAanhorigheid R\n6 ERROverlapMetFipa R\n"
              "7 ERROverlapNietHeleJaarFipa R\n8 WRNOverlapMaxTweePerioden R\n"
              "9 TotaalHoofd R\n10 GetEerstGevuldeWozWaarde R\n11 bDone S\n"
              "12 iAantalZichtbareRegels S\n13 RGLSchonen R\n14 ERRBlokOK R\n15 ERRIsLeeg R\n");
    // Rows end in the same way with four shared entries, bDone to VISEersteRegel, here at 10 to
    // 13.
    EXPECT_EQ(Tabel(Hoofd()->regels(0)),
              "0 bVooringevuld S\n1 sWozObjectNummer S\n2 sWozObjectNrAanhorigheid S\n"
              "3 sAdresOvix S\n4 sAdres S\n5 dmVan S\n6 dmTot S\n7 wWoz S\n8 Forfait R\n"
              "9 PRTDeel R\n10 bDone S\n11 TXTIndexPlus1 R\n12 ERRRegelOK R\n"
              "13 VISEersteRegel R\n");
    EXPECT_EQ(Tabel(Hoofd()->regels(0)->percentageEigendom(0)), "0 pcEigendom S\n");
    EXPECT_EQ(Tabel(Rente()),
              "0 bDone S\n1 bOVIXvoorgevuld S\n2 Bedrag R\n3 IsLeeg R\n4 VISSpecificeer R\n"
              "5 VISWijzig R\n6 VISGegevensOVIX R\n7 ACTbDone R\n8 ERROvixEnNietDone R\n"
              "9 WRNGeenEigenWoningSchuldIngevuld R\n10 WRNAftrekHogerDanSchuld R\n"
              "11 WRNOverwaardeEigenwoningSchuld R\n12 BEROmschrijving R\n13 BERRekening R\n"
              "14 BERBedrag R\n");
    EXPECT_EQ(Tabel(Rente()->eigenWoningSchuld(0)),
              "0 TotaalAftrekbareRente R\n1 Bedrag R\n2 bDone S\n3 iAantalZichtbareRegels S\n"
              "4 RGLSchonen R\n5 ERRBlokOK R\n6 ERRIsLeeg R\n");
    // The shared row entries start at 4 here, because only four entries of the row itself precede
    // them.
    EXPECT_EQ(Tabel(Rente()->eigenWoningSchuld(0)->regels(0)),
              "0 wAftrekbareRente S\n1 bVooringevuld S\n2 sOmschrijving S\n3 wBedrag S\n"
              "4 bDone S\n5 TXTIndexPlus1 R\n6 ERRRegelOK R\n7 VISEersteRegel R\n");
    EXPECT_EQ(Tabel(Bij()), "0 cEigenWoningVerkocht S\n");
    EXPECT_EQ(Tabel(Bij()->eigenWoningVerkochtSpec(0)),
              "0 wWoningVerkoopPrijs S\n1 wWoningSchuld S\n2 TotaalOverwaarde R\n");
    EXPECT_EQ(Tabel(W()->bijzSit(0)),
              "0 bDone S\n1 bOVIXvoorgevuld S\n2 ACTbDone R\n3 IsLeeg R\n4 Totaal R\n"
              "5 VISTotaal R\n6 VISSpecificeer R\n7 VISWijzig R\n");
    EXPECT_EQ(Tabel(W()->bijzSit(0)->woningOnbewoond(0)),
              "0 ERRCheckOverlap R\n1 bGeselecteerd S\n2 bDone S\n"
              "3 iAantalZichtbareRegels S\n4 RGLSchonen R\n5 ERRBlokOK R\n6 ERRIsLeeg R\n");
    // This is the main-residence row without PRTDeel, so each entry from bDone on stands one index
    // lower than there.
    EXPECT_EQ(Tabel(W()->bijzSit(0)->vroegerHoofdAWBZ(0)->regels(0)),
              "0 bVooringevuld S\n1 sWozObjectNummer S\n2 sWozObjectNrAanhorigheid S\n"
              "3 sAdresOvix S\n4 sAdres S\n5 dmVan S\n6 dmTot S\n7 wWoz S\n8 Forfait R\n"
              "9 bDone S\n10 TXTIndexPlus1 R\n11 ERRRegelOK R\n12 VISEersteRegel R\n");
    // Both entries are rules, so this component saves nothing itself; the saved amount checked
    // next belongs to one of its children.
    EXPECT_EQ(Tabel(L()->aftrekGeringeEWS(0)), "0 ForfaitMinRenteEnKosten R\n1 Totaal R\n");
    EXPECT_EQ(Tabel(L()->aftrekGeringeEWS(0)->betaaldeRenteAndereJaren(0)),
              "0 ERRGroterDanAftrekbaar R\n1 wBedrag S\n");
}

}  // namespace

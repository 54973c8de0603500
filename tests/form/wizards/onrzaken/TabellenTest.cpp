// The wizard's classes as the return data file sees them: children in creation order, member
// tables in their exact order.

#include <gtest/gtest.h>

#include <string>

#include "tests/form/wizards/onrzaken/OnrZakenFixture.h"
#include "tests/support/MemberDump.h"

namespace {

// Walks the component tree under the wizard, turns it into text and compares that with a literal
// copy, so a renamed, added, removed or moved member or child makes the test fail. The order
// matters beyond this test: others pick members by position, such as entry 1 of a situation row
// for dmEindDagMnd and entry 0 of a percentage for pcWaarde. The data file sees the same names and
// order, so a difference here should be a deliberate change and not just a new literal.
TEST_F(OnrZakenTest, MemberTablesAndCreationOrder) {
    // The dump starts at the wizard itself, so its place higher up in the return is not part of
    // the comparison. The fixture's property is imported but not taken over, and the list shows
    // only row 0 of each repeating block.
    const std::string dump = memberdump::Boom(W());
    // Each line gives a name, its place in creation order and, after the bar, the members with
    // their kind. Two spaces of indent stand for one level, so volledigVraag belongs to the
    // eigendom block above it. Many lines have no bar, such as woningVroegerHoofdverblijf below
    // onroerendeZaakBijHoofdverblijf. The numbers rise but are not closed: 5 and 8 do not occur.
    // This is a raw string, so blanks and line ends count exactly as typed.
    const char* verwacht = R"(
onrZakenWizard 0 | bDone:2 cGebruikWizard:2 VISOnrZakenWizardZichtbaar:8 ACTResetWasDoneFlag:8 ACTSaveValues:8 ACTOverschrijfWaarschuwing:8 PRTme:8 WRNGewijzigdHoofdverblijf:8 TXTPartnerLangerIngeschrevenVolgensGBA:8 TXTInOfBuitenNederland:8 VISTaakInMenu:8 VISUitkomstenOvernemen:8 ACTOnthoudGebruik:8
  onroerendeZaken 1 | VISAlleOnroerendeZakenVerwijderd:8 VISLetOpAanhorigheid:8 TXTOnrZakenUitAangeverEnPartnerBericht:8 TXTOmschrijvingWoningMetNietAansluitendeHoofdverblijfSituaties:8 TXTOmschrijvingOnroerendeZaakExclusiviteitFout:8 WRNNietAansluitendeHoofdverblijfSituaties:8 WRNMaxAantalWoningHoofdverblijf:8 WRNMaxAantalWoningBijzondereSituatie:8 WRNMaxAantalWoningTweedeWoning:8 WRNMaxAantalOverigeOnroerendeZaak:8 ERRExclusiviteitGeenWoningEnTerrein:8 bDone:2 iAantalZichtbareRegels:2 RGLSchonen:8 ERRBlokOK:8 ERRIsLeeg:8
    regels(0) 2 | bVerwijderd:2 bOvixBronAangever:2 bOvixBronPartner:2 bIsVoorgekwalificeerdBox3:2 bIsVoorgekwalificeerdHoofdverblijf:2 PostcodeGemeenteWoningWOZ:8 PostcodeGemeenteEigenWoning:8 TXTWozObjectnummer:8 PRTme:8 VISAlleVragenBeantwoord:8 ACTVerwijder:8 WRNOpnieuwInvullen:8 VISBlok2:8 VISBlok3:8 wWozWaarde:2 sWozObjectNummer:2 sWozAdres:2 sWozObjectNrAanhorigheid:2 sGemeenteNaam:2 bDone:2 TXTIndexPlus1:8 ERRRegelOK:8 VISEersteRegel:8
      situatie 3 | ACTbDone:8 ERRNotDone:8 ERRExclusiviteitGeenWoningEnTerrein:8 ERRCheckOverlap:8 WRNNietAansluitendeHoofdverblijfSituaties:8 TXTBeginDatumBewoondAnder:8 TXTBeginDatumOnbewoond:8 TXTDeWoningHetPandHetTerreinLower:8 TXTDitPandDitTerreinDezeWoning:8 TXTDitPandDitTerreinDezeWoningLower:8 TXTPandDatTerreinDatWoningDieLower:8 TXTEindDatumBewoondAnder:8 TXTEindDatumOnbewoond:8 TXTOverlappenSluitenNietAan:8 TXTSpecificerenWijzigen:8 TXTWasUEnOfNaamFiPaDeEnigeEigenaren:8 TXTWerdenOfWerd:8 TXTHoevenOfHoeft:8 TXTBeginDatumBouwterrein:8 TXTEindDatumBouwterrein:8 VISAansluitendGeenOverlap:8 VISBevatSituatieOnbewoond:8 VISMeerInvulvelden:8 VISSpecificerenWijzigen:8 VISSpecificerenWijzigenOfNietZichtbaar:8 VISUitkomstVoorgekwalificeerd:8 VISOnroerendeGezamenlijk:8 VISTXTPeriodenOverlappenSluitenNietAan:8 VISTXTWoningInBox1BijzondereSituatieEnBox3OverigeOnroerendeZaak:8 VISTXTWoningInBox1BijzondereSituatie:8 VISTXTWoningInBox1DeelHoofdverblijfDeelBijzondereSituatie:8 VISTXTWoningInBox3OverigeOnroerendeZaak:8 VISTXTWoningInBox1EnBox3OverigeOnroerendeZaak:8 VISTXTWoningInBox3TweedeWoning:8 VISTXTWoningInBox1EnBox3TweedeWoning:8 VISTXTInkomstenInBox1:8 VISTXTWoningInBox1InkomstenInBox1:8 VISTXTWoningInBox1WOZBijHoofdverblijfVooringevuld:8 VISTXTWoningInBox1WOZBijHoofdverblijfHandmatig:8 VISTXTWoningNietVermelden:8 VISTXTAlleenSituatieHoofdverblijf:8 VISTXTWoningInBox1DeelHoofdverblijf:8 VISTXTVoorgekwalWoningBox3OverigeOZ:8 VISTXTVoorgekwalWoningBox3TweedeWoning:8 bDone:2 iAantalZichtbareRegels:2 RGLSchonen:8 ERRBlokOK:8 ERRIsLeeg:8
        regels(0) 4 | dmBeginDagMnd:2 dmEindDagMnd:2 TXTRijX:8 wBewoning:2 Periode:8 WoningOnbewoond:8 WoningBewoondAnder:8 WoningHoofdverblijf:8 WoningGeen:8 WoningTerrein:8 TXTBewoning:8 BERBeginDatum:8 BEREindDatum:8 BERBeginDagMnd:8 BEREindDagMnd:8 bDone:2 TXTIndexPlus1:8 ERRRegelOK:8 VISEersteRegel:8
      situatieOrg 6
        regels(0) 7
      onroerendeZaakBijHoofdverblijf 9 | cAntwoord:2 EDIAntwoordJ:8 EDIAntwoordN:8 VISAntwoordJ:8 VISAntwoordN:8 VISBeantwoord:8 XMLAntwoordJ:8 XMLAntwoordN:8 XMLAntwoordJN:8 XMLAntwoordNotJN:8
      woningVroegerHoofdverblijf 10
      vroegerHoofdverblijfTeKoop 11
      datumWoningGeenHoofdverblijfBlok1 12 | dDatum:2 ERRNietInJaar:8
      woningBedoeldAlsToekomstigHoofdverblijf 13
      woningVroegerHoofdverblijfVerpleeghuis 14
      datumOpnameVerpleeghuis 15
      eigendomBlok9 16 |
        volledigVraag 17
        percentage 18 | pcWaarde:2
      woningOnbewoondUitgezonden 19
      eigendomBlok12 20
        volledigVraag 21
        percentage 22
      woningVroegerHoofdverblijfBewoondDoorPartner 23
      datumWoningGeenHoofdverblijf 24
      eigendomBlok4 25
        volledigVraag 26
        percentage 27
      pandGebruiktVoorOnderneming 28
      pandGebruiktVoorEigenOnderneming 29
      waardeOnroerendeZaak 30 | wBedrag:2
      box3gewijzigdVraag 31
      terreinBedoeldVoorToekomstigHoofdverblijf 32
)";
    // The raw string begins with a line break right after its opening bracket, which the dump
    // lacks, so one is put in front here. The dump itself must end in a line break, because the
    // literal does.
    EXPECT_EQ("\n" + dump, verwacht);
}

}  // namespace

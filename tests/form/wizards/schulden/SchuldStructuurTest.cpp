// The debts wizard's shape: its components in creation order with their member tables, and a
// second Create that builds nothing.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/form/wizards/schulden/SchuldFixture.h"
#include "tests/support/MemberDump.h"

namespace {

// The dump with the debts after the first left out with all they hold (they repeat the first).
std::string ZonderLatereSchulden(const std::string& dump) {
    // The filter reads the dump line by line and relies on indentation alone to tell what belongs
    // to a debt; no tree is rebuilt. Numbers already printed in the kept lines stay as they are.
    std::istringstream in(dump);
    std::ostringstream uit;
    std::string regel;
    // Indentation of the debt whose subtree is being dropped; npos means nothing is being dropped.
    // It has to live outside the loop because one subtree covers many lines.
    size_t overslaanVanaf = std::string::npos;
    while (std::getline(in, regel)) {
        // The indentation is the depth of the component. Outside a dropped subtree the line must
        // hold something besides spaces: otherwise this is npos, and the compare below throws
        // std::out_of_range.
        const size_t inspringing = regel.find_first_not_of(' ');
        // Only strictly deeper lines belong to the dropped debt. With schuldSpecificatie(1) at
        // indentation 2, its children at 4 and more go, while schuldSpecificatie(2) at 2 falls
        // through and is judged afresh.
        if (overslaanVanaf != std::string::npos && inspringing > overslaanVanaf) continue;
        // A line at the same depth or higher ends the subtree. Without this reset a component
        // after the last debt would still be kept, but the deeper lines under it would be lost.
        overslaanVanaf = std::string::npos;
        // The lengths are those of the two literals: 19 characters up to and including the
        // parenthesis recognise any debt slot, 21 single out slot 0. For slot 10 the first 19
        // match and the next two are "10" instead of "0)", so it is dropped.
        if (regel.compare(inspringing, 19, "schuldSpecificatie(") == 0 &&
            regel.compare(inspringing, 21, "schuldSpecificatie(0)") != 0) {
            // Remembering the depth before skipping the debt's own line is what makes the
            // following, deeper lines go as well.
            overslaanVanaf = inspringing;
            continue;
        }
        // getline strips the line end, so it is put back here; the result ends in a newline, as
        // the expected text does.
        uit << regel << "\n";
    }
    return uit.str();
}

using SchuldStructuur = SchuldTest;

// Compares names, nesting, order and member tables in one text, so a component or member that is
// added, renamed or moved in the wizard or its first debt shows up as a difference here.
TEST_F(SchuldStructuur, MemberTablesAndChildOrder) {
    const std::string dump = ZonderLatereSchulden(memberdump::Boom(W()));
    // The number after each name runs on through the whole tree and was given before the filter.
    // Slot 0 takes 1 to 68, so forty equal slots take 40 x 68 = 2720 and the first total is 2721.
    // That number is the check on the slots left out: one more component in each slot would make
    // it 2761. The literal is compared character by character, so spaces inside it count too.
    const char* verwacht = R"(
schuldWizard 0 | bDone:2 cGebruikWizard:2 VISSchuldWizardZichtbaar:8 ACTResetWasDoneFlag:8 ACTSaveValues:8 ACTOverschrijfWaarschuwing:8 TXTVanNaamAangEnNaamFiPa:8 TXTSchuldenUitAangeverEnPartnerBericht:8 VISHeelJaarFiPaOverleden:8 VISSchuldTotalenAangever:8 VISSchuldTotalenPartner:8 VISSchuldTotalenRubriek:8 VISSchuldTotalenAangeverBegin:8 VISSchuldTotalenAangeverEinde:8 VISSchuldTotalenPartnerBegin:8 VISSchuldTotalenPartnerEinde:8 VISMaxEenHypotheekschuld:8 VISMinEenAankoopAanmerkelijkbelangAandelen:8 VISAlleSchuldenVerwijderd:8 VISMinimaal1Schuld:8 VISBesteedAanHoofdverblijfTotaal:8 BDRBesteedAanHoofdverblijfTotaalEinde:8 BDRBesteedAanHoofdverblijfTotaalRente:8 WRNOverwaarde:8 ERROverwaardeVerkoopNa2004Open:8 ERROverwaardeGebruiktOpen:8 VISTaakInMenu:8 VISUitkomstenOvernemen:8 ACTOnthoudGebruik:8 VISOverwaardeRubriek:8
  schuldSpecificatie(0) 1 | bDone:2 bVerwijderd:2 sLeningSoort:2 cBron:2 sOmschrijving:2 sRekeningNr:2 bEnOfRekening:2 bIsTPlus1:2 bTPlus1Box3Indicatie:2 bTPlus1EWSIndicatie:2 sSoortRente:2 sIndicatieGezamenlijkBelang:2 bToonOverwaardeVraag:2 VIS_VIWLNRH1:8 VIS_VIWLNRH2:8 VISSchuldOverzichtBegin:8 HulpSchuldOverzichtBegin:8 HulpSchuldOverzichtEinde:8 HulpSchuldOverzichtBetaaldeRente:8 HulpPlafondSchuldBegin:8 HulpPlafondSchuldEinde:8 HulpPlafondBetaaldeRente:8 TXTDeOfDeelVanBetaaldeRente:8 TXTDepotrente:8 VISToonOverwaardeVraag:8 VISToonSchuldVanTekst:8 VISSchuldNietVermeldenInAangifte:8 VIS1BoxResultaat:8 VIS2OfMeerBoxResultaten:8 VISBox1EigenWoningUitkomst:8 VISBox1OverigWerkUitkomstAangever:8 VISBox1OverigWerkUitkomstPartner:8 VISBox1OnroerendeZaakUitkomstAangever:8 VISBox1OnroerendeZaakUitkomstPartner:8 VISBox2SchuldUitkomst:8 VISBox3SchuldUitkomst:8 VISToonUitkomstNietTPlus1:8 VISBox3AlsVermogenInBox3:8 VISSpecificeer:8 VISWijzig:8 ERRVulSpecificatieIn:8 BDRBox1EigenWoningSchuldWaarde3112:8 BDRBox1EigenWoningSchuldRente:8 BDRBox1OverigWerk0101Aangever:8 BDRBox1OverigWerk3112Aangever:8 BDRBox1OverigWerk0101Partner:8 BDRBox1OverigWerk3112Partner:8 BDRBox1OnroerendeZaak0101Aangever:8 BDRBox1OnroerendeZaak3112Aangever:8 BDRBox1OnroerendeZaak0101Partner:8 BDRBox1OnroerendeZaak3112Partner:8 BDRBox3SchuldWaarde0101:8 BERRekeningnummerBox1:8 BEROmschrijvingBox1:8 BERTotaalsaldoOpEinddatumBox1:8 BERBelangOpEinddatumBox1:8 BERSaldoBelastingplichtigeOpEinddatumBox1:8 BERRekeningnummerBox3:8 BEROmschrijvingBox3:8 BERTotaalsaldoOpBegindatumBox3:8 BERBelangOpBegindatumBox3:8 BERSaldoBelastingplichtigeOpBegindatumBox3:8 ACTbDone:8 ACTVerwijder:8 TXTTeVerdelenRente:8
    schuldOvixSaldo 2 | wBegin:2 wEinde:2 wRente:2 VISOvixSaldoBegin:8 VISOvixSaldoEinde:8
    miniWizard 3 | TXTVerminderdMetVooruitBetaaldeRente:8 TXTVerminderdMetVooruitBetaaldeRenteOfDepotRenteOfVooruitBetaaldeRenteEnDepotrente:8 VISToonUitkomstBox1:8 VISToonUitkomstBox3:8 VISToonUitkomstTPlus1:8
      schuldGebruiktVoorEWVraag 4 | cAntwoord:2 EDIAntwoordJ:8 EDIAntwoordN:8 VISAntwoordJ:8 VISAntwoordN:8 VISBeantwoord:8 XMLAntwoordJ:8 XMLAntwoordN:8 XMLAntwoordJN:8 XMLAntwoordNotJN:8
      renteVooruitbetaaldVraag 5
      renteVooruitbetaald 6 | ERRVooruitBetaaldeRenteGroterDanBetaaldeRente:8 wBedrag:2
      schuldBox3SituatieGelijkVraag 7
      nieuwBouwDepotVraag 8
      ontvangenDepotVerrekenenMetBetaaldeRente 9
      teVerrekenenDepotrente 10 | ERRTeVerrekenenDepotrenteGroterDanBetaaldeRente:8 wBedrag:2
    bestedingsDoelen 11 | HulpOverwaarde:8 VISOverwaardeVragenNietGetoondOfBeantwoord:8 TXTGedeeltelijk1:8 TXTGedeeltelijk2:8 ERRGeenSchuldDoelGeselecteerd:8 ERRGeenOverigDoelGeselecteerd:8 ERRNietHelemaalZonderAnderDoel:8
      schuldSamenMetFipaVraag 12
      hoofdDoelVolledigVraag 13
      hoofdverblijfVraag 14
      consumptiefVraag 15
      overigeVraag 16
      overig 17 |
        overigWerkVraag 18
        tbsOnroerendeZaakVraag 19
        overigeOnroerendeZaakVraag 20
        aanmerkelijkbelangAandelenVraag 21
    totaleSchuld 22
      begin 23 | wBedrag:2
      einde 24
      rente 25
    renteVooruitbetaaldVraag 26
    renteVooruitbetaald 27 | ERRVooruitBetaaldeRenteGroterDanBetaaldeRente:8 wBedrag:2
    schuldDeelEnOf 28 | TXTDeelVanDeWaardeOpBeginHoofdletter:8 TXTDeelVanDeWaardeOpEindeHoofdletter:8 TXTDeelVanBetaaldeRenteHoofdletter:8 TXTDeelVanDeWaarde:8 TXTDeelVanBetaaldeRente:8 TXTVooruitbetaaldeRente:8 TXTVerminderdMetVooruitBetaaldeRenteOfDepotRenteOfVooruitBetaaldeRenteEnDepotrenteZonderComa:8 ERRBeginUwDeelGroterDanSchuldOpRekening:8 ERREindeUwDeelGroterDanSchuldOpRekening:8 ERRUwDeelGroterDanRenteOpRekening:8
      begin 29
      einde 30
      rente 31
    verdelingDoelen 32 | TXTToerekenenTeRekenenOfGebruikt:8 VISVerdeelTekst:8 VISOverwaardeBox3:8 ERRTotaalSchuldDoelLagerDanRekeningSaldo:8 ERRTotaalSchuldDoelHogerDanRekeningSaldo:8 TXTTeVerdelenSchuld:8
      hoofdverblijf 33 | ERRIngevuldeRenteHogerDanPlafond:8 WRNIngevuldeRenteGelijkAanPlafond:8
        saldo 34 | wRente:2
          begin 35
          einde 36
      consumptief 37
        saldo 38
          begin 39
          einde 40
      overigWerk 41
        saldoAangever 42
          begin 43
          einde 44
        saldoPartner 45
          begin 46
          einde 47
      tbsOnroerendeZaak 48
        saldoAangever 49
          begin 50
          einde 51
        saldoPartner 52
          begin 53
          einde 54
      overigeOnroerendeZaak 55
        saldo 56
          begin 57
          einde 58
    verdelingBox1Box3 59 | TXTOmschrijvingSchuldDoel:8 TXTOmschrijvingSchuldDoelRegel1:8 TXTOmschrijvingSchuldDoelRegel2:8 TXTOmschrijvingSchuldDoelKleineLetter:8 VISUitkomstSituatie1:8 VISUitkomstSituatie2:8 VISUitkomstSituatie3:8 VISUitkomstSituatie4:8 VISUitkomstSituatie5:8 VISUitkomstSituatie6:8 VISUitkomstSituatie7:8 ERRVerdelingAnderBestedingsdoel:8 WRNBijleenregelingHoofdverblijf:8 WRNBijleenregelingAnderDeel:8 WRNBetaaldeRenteVolledigHoofdverblijf:8 WRNBetaaldeRenteVolledigAnderDeel:8
      schuldSaldoBegin 60 | wHoofdverblijf:2 wAnderDeel:2 ERRDelenHogerDanTeVerdelen:8 WRNDelenLagerDanTeVerdelen:8
      schuldSaldoEinde 61
      zelfVerdeeldeRente 62
      automatischVerdeeldeRente 63 | HulpHoofdverblijf:8 HulpAnderDeel:8
      opgenomenEnAfgelostVraag 64
      meerdereRentePercentagesVraag 65
    nieuwBouwDepotVraag 66
    ontvangenDepotVerrekenenMetBetaaldeRente 67
    teVerrekenenDepotrente 68 | ERRTeVerrekenenDepotrenteGroterDanBetaaldeRente:8 wBedrag:2
  besteedAanTBSOnroerendeZaakTotaal 2721 | TXTVanNaamAang:8 VISTotaal:8 BDRBegin:8 BDREinde:8 VISTotaalPartner:8 BDRBeginPartner:8 BDREindePartner:8
  besteedAanOverigWerkTotaal 2722
  besteedOverigeTotaal 2723
  overwaardeVerkoopNa2004 2724
  overwaardeGebruiktVoorNieuweWoning 2725
)";
    // The raw string opens with a line break right after its parenthesis, hence the newline put
    // before the dump. It also makes the left side a std::string, so the texts are compared and
    // not two pointers.
    EXPECT_EQ("\n" + dump, verwacht);
}

// Covers what the dump cannot show: the values in a new slot, and that Create may be called again
// on components that already exist.
TEST_F(SchuldStructuur, FortySlotsFreshlyEmptyAndASecondCreateBuildsNothing) {
    // Slots count from 0, so 39 is the last of the 40; its name proves that the accessor's index
    // and the index in the name agree.
    EXPECT_EQ(W()->MaxAantalRegels(), 40);
    EXPECT_STREQ(S(39)->Name(), "schuldSpecificatie(39)");
    // A new question holds no answer at all, which is different from a stored 'N'.
    EXPECT_TRUE(S(0)->miniWizard(0)->schuldGebruiktVoorEWVraag(0)->cAntwoord.IsNil());
    // Likewise an amount nobody filled in is empty and not 0; sums and checks on the debts treat
    // the two differently.
    EXPECT_TRUE(S(0)->totaleSchuld(0)->begin(0)->wBedrag.IsNil());
    // Taken after the fixture has built the model and before the repeated calls, so the test needs
    // no fixed total.
    const int voor = Component::Count();
    // Create is called again at three depths: the wizard, a debt, and two blocks within that debt.
    // Calling only the wizard would prove little about the rest, since a parent that stops early
    // never reaches its children.
    W()->Create();
    S(0)->Create();
    S(0)->verdelingDoelen(0)->Create();
    S(0)->bestedingsDoelen(0)->Create();
    // Building even one child twice would raise the count; a whole second set under slot 0 would
    // add 67.
    EXPECT_EQ(Component::Count(), voor);
}

}  // namespace

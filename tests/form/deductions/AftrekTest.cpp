// The deductions section in the whole return model: its tables and children, applicability, the
// section total and the joint threshold income, healthcare costs, gifts, alimony, venture capital
// and the remainder, the study-cost ticks and their confirmation, the other person's threshold
// income, and the sections of the return that read the deductions by name.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "form/deductions/Aftrek.h"
#include "form/deductions/DrempelInkomen.h"
#include "form/return/ZQCGOM.h"
#include "form/return/untick/ZQCOntvink.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/model/Transaction.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"
#include "tests/form/deductions/Tekst.h"
#include "tests/support/MemberDump.h"
#include "tests/support/ReturnFixture.h"

namespace {

// A global, because the root that reads it is a model class whose instances the tests do not
// construct themselves. It outlives a single test, so SetUp puts it back to -1. Tests that change
// it after values have been computed also call Cache::Reset, since an assignment here tells the
// model nothing.
int gHeleJaarAftrek = -1;  // -1: as the household says; 0 / 1: no / a whole-year partner

// The real return model with one answer replaced, so a test can switch the whole-year partner on
// or off without rebuilding the household.
class AftrekRoot : public ZQCGOM {
public:
    GOM_OVERRIDE(HeleJaarFiscalePartner) {
        // At -1 the call passes through with its arguments unchanged, so the model's own rule
        // decides. In the other two states the arguments are ignored and a fixed answer comes
        // back.
        if (gHeleJaarAftrek < 0) return ZQCGOM::HeleJaarFiscalePartner(value, raw, notify);
        return EVariant(gHeleJaarAftrek == 1);
    }
};

// Answers for sections that are not under test: (start, pad, lid) -> value, and pre-filled
// study finance per person.
struct AftrekLezer : public modelpad::PadLezer {
    // The key contains the component the path starts from, compared by pointer. One path can
    // therefore answer differently for the declarant and the partner.
    std::map<std::tuple<Component*, std::string, std::string>, EVariant> leden;
    // A key that was not filled in gives an empty variant, the same as a section without an entry.
    // A mistyped path in a test therefore shows up as a missing amount and not as an error.
    EVariant Lid(Component* start, const std::string& pad, const std::string& lid) override {
        const auto it = leden.find({start, pad, lid});
        return it == leden.end() ? EVariant() : it->second;
    }
};

// Answers the questions the model asks with the answer set by the test, and keeps their texts.
class AftrekHost : public ReturnHost {
public:
    // A null text is stored as an empty string, so the size of gevraagd still equals the number of
    // questions asked.
    int ShowMessage(int, const char* text, int, const char*) override {
        gevraagd.push_back(text ? text : "");
        return antwoord;
    }
    // A message's text is its number ("M5489").
    const char* GetMelding(int number, bool* found) override {
        // The returned pointer refers to the melding member. It holds until the next call
        // overwrites that string, so a caller that needs two texts must copy the first.
        if (found) *found = true;
        melding = "M" + std::to_string(number);
        return melding.c_str();
    }
    // Yes is the starting answer, so a test that does not care about a question is not stopped by
    // it.
    int antwoord = msg::kAntwoordJa;
    std::vector<std::string> gevraagd;
    std::string melding;
};

// Combines the model root, the host and the path reader. The tests write through the helpers
// below, which name members as strings, and read the results back through the section's own
// methods.
class AftrekTest : public ReturnModelTest<AftrekRoot, AftrekHost> {
protected:
    AftrekLezer lezer;
    // Keeps the path reader installed for as long as it exists. It is declared after lezer, so
    // even without the explicit reset it would be destroyed before the reader it points to.
    std::unique_ptr<modelpad::ZetPadLezer> scope;
    ValutaClass valuta;

    // The override is cleared before the base class builds the model, so a value left by an
    // earlier test cannot affect the start. The cache is emptied last, which drops anything
    // computed while the household was being set.
    void SetUp() override {
        gHeleJaarAftrek = -1;
        ReturnModelTest<AftrekRoot, AftrekHost>::SetUp();
        scope = std::make_unique<modelpad::ZetPadLezer>(&lezer);
        Huishouden(true);
        Cache::Reset();
    }
    // The reader is released while the model still exists. Its map is keyed by component pointers,
    // which mean nothing once the base class has taken the model down.
    void TearDown() override {
        scope.reset();
        ReturnModelTest<AftrekRoot, AftrekHost>::TearDown();
    }

    // The cast is unchecked and relies on the root creating its deductions section as a ZQCAftrek.
    // The tests work on the declarant's section, also for amounts that concern the partner.
    ZQCAftrek* S() const { return static_cast<ZQCAftrek*>(A()->aftrek(0)); }
    static void Vink(CBool* vinkje, bool aan) { Zet(vinkje, "bGeselecteerd", EVariant(aan)); }
    void Wissel(Component* c, const char* lid, double bedrag) { Zet(c, lid, EVariant(bedrag)); }
    // The answer goes in as a character: 'J' or 'N' for yes and no, or a digit such as '5' or '9'
    // for the share questions.
    void Antwoord(CVraag* vraag, char c) { Zet(vraag, "cAntwoord", EVariant(c)); }
    // A gift row of an aid: its tick set, the row shown and its amount.
    void Gift(CRekenhulpGift* hulp, int rij, double bedrag, const char* omschrijving = "x") {
        Zet(hulp->onderdelenCheck(0), "bGeselecteerd", EVariant(true));
        CBlokSpecGiften* blok = hulp->Blok();
        // The visible row count is only raised, never lowered, so filling row 0 after row 18 keeps
        // all 19 rows in view. Without this step a higher row would hold its amount but fall
        // outside the visible rows.
        if (Double(blok->AantalZichtbareRegels()) < rij + 1)
            Zet(blok, "iAantalZichtbareRegels", EVariant(rij + 1));
        Zet(blok->regels(static_cast<unsigned short>(rij)), "sOmschrijving",
            EVariant(omschrijving));
        Zet(blok->regels(static_cast<unsigned short>(rij)), "wBedrag", EVariant(bedrag));
    }
    // Checks for empty first, because an empty total and a total of 0 are different results
    // throughout this section.
    static void IsBedrag(const EVariant& v, double verwacht, const char* wat = "") {
        ASSERT_FALSE(v.IsNil()) << wat;
        EXPECT_DOUBLE_EQ(Double(v), verwacht) << wat;
    }
};

// ---- Tables and children ----

TEST_F(AftrekTest, MemberTablesAndChildOrderOfTheSection) {
    // Every component of the section in creation order (rows after the first of a block left
    // out with all they hold), with its class's member table the first time that table is met.
    const std::string dump = memberdump::Boom(S());
    // The numbers count the rows that are left out. The first monument row takes 3 to 14, twelve
    // components, and the next one listed is 39, so 15 to 38 are two more rows of twelve. Adding a
    // component anywhere shifts all later numbers, and a class's member table is printed only
    // where that class first appears.
    const char* verwacht = R"(
aftrek 0 | bTaskDone:4 bDone:2 ERRScholing:8 ACTVooringevuldeVinkjesVAFTREKUitgevinkt:8
  drempelInkomen 1 | BERLoonAnder:8 BERFooienAnder:8 BERPensioenAnder:8 BERAfkoopsommenLijfrenteAnder:8 BERInkFunctionarisAnder:8 BERInkFunctionarisVroegerAnder:8 BERBuitenlandAnder:8 BERBuitenlandVroegerAnder:8 BERWinstOndernemingAnder:8 BERResWerkzaamhedenAnder:8 BERInkVermogenAnder:8 BERInkAlimentatieAnder:8 BERPerUitkAnder:8 BEROverigInkAnder:8 BERNegPGAAnder:8 BERNegInkAnder:8 BERReisAftrekAnder:8 BERInkVoorzAnder:8 BEREigenWoningAnder:8 BERAftrekGeringeEWSAnder:8 BERBox2Ander:8 BERBox3Ander:8 BERdrempelinkomenAnder:8
  monumentenPanden 2 | Totaal:8 BEROnderhoudskostenMonumentpandAangever:8 BERAftrekOnderhoudskostenMonumentenpanden:8 BEROnderhoudskostenMonumentepandenOvergangsregeling:8 VISTotaal:8 WRNEigenWoningNietBox1:8 WRNWozWaardeMonupand:8 WRNEigenWoningWOZWaardeKomtNietOvereen:8 bDone:2 iAantalZichtbareRegels:2 RGLSchonen:8 ERRBlokOK:8 ERRIsLeeg:8
    regels(0) 3 | sOmschrijving:2 bDone:2 TXTIndexPlus1:8 ERRRegelOK:8 VISEersteRegel:8
      monumentenPand 4 | BERPercentageGerechtigheidMonumentenpand:8 bDone:2 wOnderhoudskosten:2 wSubsidie:2 AftrekkostenRijksmonumentpand:8 TXTOmschrijving:8 PercentageAftrekbaar:8 CLKOpenRekenhulp:8 VISBlokAftrekkostenMonument:8 VISSpecificeer:8 VISWijzig:8 ERRJaNeeVerplicht:8 ERRSubsidieHogerDanOnderhoudskosten:8 BEREigenWoning:8 ERRNogNietAkkoord:8 BERWaardeMonumentenpandEconomischVerkeer:8 BERWozwaardeMonumentenpand:8 BERAftrekbareUitgaven:8 BERDrempelkostenMonumentenpand:8 HLPConclusie:8 ACTOkay:8 ACTVerwijder:8 WRNEigenWoningNietBox1:8 WRNWozWaardeMonupand:8 WRNEigenWoningWOZWaardeKomtNietOvereen:8
        overgangsRegeling 5 | Drempel:8 AftrekbareKosten:8 ERROnderhoudskosten:8 ERRGeenSubsidieIngevuld:8 ERRSubsidieMetOvereenkomstHoger:8 ERRSubsidieMetOvereenkomstHogerDanOnderhoudskostenMetOvereenkomst:8 ERRSubsidieOnderhoudskostenHogerDanOnderhoudskosten:8 BEROnderhoudskostenVerplichting:8 HLPUitkomstMetOvergangsRegeling:8 HLPUitkomstZonderOvergangsRegeling:8 VISConclusieGelijk:8 VISConclusieGunstig:8 VISConclusieNietGunstig:8
          gedeeldEigendom 6 | wWOZWaardeInBlok:2 WOZDeelEigendom:8 pcWaarde:2
          bewoontUDitMonupand 7 | cAntwoord:2 EDIAntwoordJ:8 EDIAntwoordN:8 VISAntwoordJ:8 VISAntwoordN:8 VISBeantwoord:8 XMLAntwoordJ:8 XMLAntwoordN:8 XMLAntwoordJN:8 XMLAntwoordNotJN:8
          bewoontMonupand 8 | wWOZWaarde:2 ACTVoorinvullen:8 TXTHetMaximaleAftrekbedragIs:8
          economischeWaarde 9 | wBedrag:2
          aftrekOnderhoudskosten 10 | OnderhoudskostenMinMetOvereenkomst:8 AftrekOnderhoudskostenOvergangsregeling:8 PercentageAftrekbareOnderhoudskostenMetOvergangsregeling:8 OnderhoudskostenNaAftrekSubsidie:8 SubsidieMinSubsidieOnderhoudskosten:8
          subsidieOnderhoudskosten 11
          onderhoudskostenMetOvereenkomst 12
        onderhoudskostenBlok 13 | AftrekOnderhoudskostenZonderOvergangsregeling:8 PercentageAftrekbareOnderhoudskostenZonderOvergangsregeling:8
          onherroepelijkeOvereenkomst 14
  specZorgKostenCheck 39 | bGeselecteerd:2 EDIGeselecteerdJ:8
  giftenCheck 40
  alimentatieCheck 41
  levensOnderhoudCheck 42
  weekendBezoekCheck 43
  scholingCheck 44
  monumentenPandenCheck 45
  restantPGACheck 46
  durfKapitaalCheck 47
  alimentatie 48 | bDone:2 wAlimentatie:2 wBijstand:2 wPerUitker:2 wVerrekening:2 wOnderhoudsverplichtingen:2 Totaal:8
    blokAlimentatie 49 | WRNNietVolledig:8 bDone:2 iAantalZichtbareRegels:2 RGLSchonen:8 ERRBlokOK:8 ERRIsLeeg:8
      regels(0) 50 | sVoorletters:2 sTussenvoegsels:2 sAchternaam:2 sStraat:2 wHuisnummer:2 sHuisnummerToevoeging:2 sPostcode:2 sPlaats:2 dDatum:2 ERRVoorlettersVerplicht:8 ERRAchternaamVerplicht:8 ERRGeboorteDatumVerplicht:8 PRTNaam:8 PRTAdres:8 bDone:2 TXTIndexPlus1:8 ERRRegelOK:8 VISEersteRegel:8
  durfKapitaal 54 | bDone:2 wDurfKapitaal:2 Totaal:8
  giften 55 | bDone:2 Totaal:8 TXTMaximaleExtraPeriodiekeAftrek:8 TXTMaximaleExtraGewoneAftrek:8 TXTMaximaleGewoneAftrek:8 VISToonUitkomst:8 VISToonOptelstreep:8 PRTDrempelInkomen:8 PRTMaximumPercentage:8 PRTMaximumZonderExtra:8 PRTMaximaleGewoneAftrek:8
    vastgelegdBijNotarisVraag 56
    gewoneGiftenVraag 57
    periodiekeGiften 58 | TotaalAftrek:8 ToonBlok1:8 BERTotaalOverigeGiften:8 BEROmschrijving:8 BERWaarde:8 bDone:2 ACTbDone:8 VISSpecificeer:8 VISWijzig:8 ExtraAftrekCultureleGiften:8 TotaalGiften:8 TXTMultiplier:8
      rekenhulpCultureel 59 | Bedrag:8 VISBedragNietNegatief:8 bDone:2 BlokIsLeeg:8
        onderdelenCheck 60
        blok 61 | Bedrag:8 bDone:2 iAantalZichtbareRegels:2 RGLSchonen:8 ERRBlokOK:8 ERRIsLeeg:8
          regels(0) 62 | sOmschrijving:2 wBedrag:2 EDIOmschrijving:8 bDone:2 TXTIndexPlus1:8 ERRRegelOK:8 VISEersteRegel:8
        invoer 81 | wBedrag:2
      rekenhulpOverig 82
        onderdelenCheck 83
        blok 84
          regels(0) 85
        invoer 104
      rekenhulpVereniging 105
        onderdelenCheck 106
        blok 107
          regels(0) 108
        invoer 127
    gewoneGiften 128 | TotaalAftrek:8 Drempel:8 BERDrempel:8 PRTGegeven:8 PRTCultureel:8 PRTAndere:8 PRTCultureelMetExtra:8 bDone:2 ACTbDone:8 VISSpecificeer:8 VISWijzig:8 ExtraAftrekCultureleGiften:8 TotaalGiften:8 TXTMultiplier:8
      rekenhulpCultureel 129
        onderdelenCheck 130
        blok 131
          regels(0) 132
        invoer 151
      rekenhulpOverig 152
        onderdelenCheck 153
        blok 154
          regels(0) 155
        invoer 174
      rekenhulpVereniging 175
        onderdelenCheck 176
        blok 177
          regels(0) 178
        invoer 197
  levensOnderhoud 198 | bDone:2 VISKindKwartaal:8 Totaal:8
    beideUitgavenAfgetrokkenVraag 199 | ERRRegelOK:8 cAntwoord:2 EDIAntwoordJ:8 EDIAntwoordN:8 VISAntwoordJ:8 VISAntwoordN:8 VISBeantwoord:8 XMLAntwoordJ:8 XMLAntwoordN:8 XMLAntwoordJN:8 XMLAntwoordNotJN:8
    blok 200 | IsGevuld:8 bDone:2 iAantalZichtbareRegels:2 RGLSchonen:8 ERRBlokOK:8 ERRIsLeeg:8
      regels(0) 201 | sVoorletters:2 dGeboorte:2 Totaal:8 VISKwartaal:8 VISThuiswonend:8 VISAandeelUitgaven:8 VISPartnerAftrek:8 WRNGebDatumNietUniek:8 bDone:2 TXTIndexPlus1:8 ERRRegelOK:8 VISEersteRegel:8
        blok 202 | bDone:2 iAantalZichtbareRegels:2 RGLSchonen:8 ERRBlokOK:8 ERRIsLeeg:8
          regels(0) 203 | KwartaalID:8 VISAftrekMogelijk:8 VISAftrekNietMogelijk:8 VISEersteKwartaal:8 Aftrek:8 bDone:2 TXTIndexPlus1:8 ERRRegelOK:8 VISEersteRegel:8
            uitgaven 204 | wBedrag:2
            thuiswonendVraag 205
            aandeelUitgaven 206 | Soort:8
              aandeelUitgaven2Keuzes 207
              aandeelUitgaven3Keuzes 208
            claimtPartnerAftrekVraag 209
  weekendBezoek 801 | bDone:2 wVergoeding:2 Totaal:8
    gehandicaptKind 802 | Totaal:8 VISAantalDagenEnKm:8 VISPartnerVraag:8 bDone:2 iAantalZichtbareRegels:2 RGLSchonen:8 ERRBlokOK:8 ERRIsLeeg:8
      regels(0) 803 | sVoorletters:2 dGeboorte:2 Totaal:8 bDone:2 TXTIndexPlus1:8 ERRRegelOK:8 VISEersteRegel:8
        gegevens 804 | aDagenThuis:2 aKm:2 ERRMaxDagenBereikt:8
          partnerVraag 805
  specZorgKosten 818 | bDone:2 wGeneesEnHeelKunde:2 wReiskostenZiekenBezoek:2 wVoorgeschrMedicijnen:2 wHulpMiddelen:2 wVervoerZiekeOfInvalide:2 wDieetOpDoktersvrschrift:2 wExtrUitgKledingEnBeddenGoed:2 wAanpassingenAanWoning:2 wAndereAanpassingen:2 wUitgavenExtraGezinshulp:2 DrempelUitgavenExtraGezinshulp:8 TotaalUitgavenExtrGezHulpNaDrempel:8 TotaalSpecifiekUitgaven:8 TotaalSpecifiekeZorgkstn:8 DrempelSpecZorgkstn:8 Totaal:8 BERdrempelUitgavenExtraGezinshulp:8 BERtotaalUitgavenExtraGezinshulpNaDrempel:8 BERDrempelSpecZorgkstn:8 EDIUitgSpecZorgKstnVoorVerhoging:8 TXTNietLagerDanNul:8
    grondslVerhogingSpecZorgksten 819 | Totaal:8 PRTPercentage:8 PRTGrondslag:8
    verhogingUitgSpecZorgkstn 820 | Totaal:8
  scholing 821 | bDonePartner:2 BERTotaleKostenNaAftrek:8 BERTotaleKostenNaAftrekPartner:8 BERDrempel:8 BERDrempelPartner:8 BERTotaleKostenNaVergoed:8 BERTotaleKostenNaVergoedPartner:8 BERUitgavenOmschrijving:8 BERUitgavenOmschrijvingPartner:8 BERUitgavenBedrag:8 BERUitgavenBedragPartner:8 BERVergoeding:8 BERVergoedingPartner:8 Totaal:8
    scholingAangever 822 | bDone:2 bStudieZonderBeursHuidigJaar:2 bStudieMetBeursHuidigJaar:2 bStudieMetBeursVorigeJaren:2 SomAftrekbareKosten:8 Drempel:8 Totaal:8 WRNMaxScholing:8 MaxScholingBedrag:8 ERRAftrekbareStudieKostenMetBeurs:8 TXTVanNaamAangVanNaamFiPa:8 TXTURechtHebtNaamFipaRechtHeeft:8 TXTUwBeursDeBeursVanNaamFiPa:8 TXTUwDiplTermDeDiplTermVanNaamFiPa:8 TXTUNaamFiPa:8 VISPartnerBinnenlandBelastPlicht:8 VISSomAftrekbareKosten:8
      kostenGeenVergoedingRek 823 | wOntvangenVergoedingen:2 Totaal:8 ACTbDone:8 TXTUNaamFipa:8 VISSpecificeer:8 VISWijzig:8 Bedrag:8 VISBedragNietNegatief:8 bDone:2 BlokIsLeeg:8
        blok 824
          regels(0) 825
        invoer 830
      aftrekbareKostenWelBeursRek 831 | wWerkelijkeKosten:2 wOntvangenBeurs:2 bOVIXvoorgevuld:2 SubtotaalNormbedrag:8 Totaal:8 TXTMinimaalNormbedrag:8 TXTTweeKeerTotaalNormbedrag:8 ACTbDone:8 VISSpecificeer:8 VISWijzig:8 VISStudiekostenHogerVraagBeantwoord:8 bDone:2 BlokIsLeeg:8
        aftrekbareKostenWelBeursBlok 832 | TotaalNormbedrag:8 bDone:2 iAantalZichtbareRegels:2 RGLSchonen:8 ERRBlokOK:8 ERRIsLeeg:8
          regels(0) 833 | Normbedrag:8 ERROverlappendePeriodes:8 ERRPeriodeOngeldig:8 bDone:2 TXTIndexPlus1:8 ERRRegelOK:8 VISEersteRegel:8
            onderwijsType 834 | Init:8 Next:8 AantalItems:8 Tekst:8 IsInLijst:8 sAntwoord:2 Beantwoord:8
            periodeVan 835
            periodeTot 836
        studiekostenHogerVraag 881
      aftrekbareKostenVorigeJarenGeenGift 882 | Bedrag:8 ERRDubbelJaar:8 bDone:2 iAantalZichtbareRegels:2 RGLSchonen:8 ERRBlokOK:8 ERRIsLeeg:8
        regels(0) 883 | TXTGekozenJaar:8 WRNJaarGewijzigdGevuldeRekenhulp:8 ERRJaarLeeg:8 ERRAftrekbareStudieKostenVorigeJaren:8 ERRSpecificatieLeeg:8 bDone:2 TXTIndexPlus1:8 ERRRegelOK:8 VISEersteRegel:8
          jaar 884
          aftrekbareStudiekostenGeenGiftRek 885 | bOVIXvoorgevuld:2 Totaal:8 TXTTweeKeerTotaalNormbedrag:8 TXTGeselecteerdJaar:8 ACTbDone:8 VISSpecificeer:8 VISWijzig:8 VISHerrekendeOfWerkelijkeStudiekostenVraag:8 VISAftrekbaarBedrag:8 bDone:2 BlokIsLeeg:8
            aftrekbareKostenGeenGiftBlok 886
              regels(0) 887
                onderwijsType 888
                periodeVan 889
                periodeTot 890
            definitieveLening 935 | ERRLeeg:8 ERRTeHoog:8 wBedrag:2
            ontvangenBeurs 936 | ERRLeeg:8 wBedrag:2
            werkelijkeKosten 937 | ERRLeeg:8 ERRKostenTeLaag:8 WRNKostenTeLaag:8 wBedrag:2
            herrekendeStudiekostenHogerVraag 938
            werkelijkeStudiekostenHogerVraag 939
    scholingPartner 1510
      kostenGeenVergoedingRek 1511
        blok 1512
          regels(0) 1513
        invoer 1518
      aftrekbareKostenWelBeursRek 1519
        aftrekbareKostenWelBeursBlok 1520
          regels(0) 1521
            onderwijsType 1522
            periodeVan 1523
            periodeTot 1524
        studiekostenHogerVraag 1569
      aftrekbareKostenVorigeJarenGeenGift 1570
        regels(0) 1571
          jaar 1572
          aftrekbareStudiekostenGeenGiftRek 1573
            aftrekbareKostenGeenGiftBlok 1574
              regels(0) 1575
                onderwijsType 1576
                periodeVan 1577
                periodeTot 1578
            definitieveLening 1623
            ontvangenBeurs 1624
            werkelijkeKosten 1625
            herrekendeStudiekostenHogerVraag 1626
            werkelijkeStudiekostenHogerVraag 1627
  restantPGA 2198 | bDone:2 wBedrag:2 Totaal:8
  scholingAangeverCheck 2199
  scholingPartnerCheck 2200
)";
    // The raw string starts with a line break directly after its opening bracket, and the + 1
    // skips it. On failure the whole dump is printed, ready to compare with the expected text.
    EXPECT_EQ(dump, verwacht + 1) << dump;
}

// ---- The section ----

TEST_F(AftrekTest, NothingTickedGivesAnEmptyTotalAndTheThresholdIncomeIsNeverEmpty) {
    EXPECT_TRUE(S()->Valid());
    EXPECT_TRUE(S()->Totaal().IsNil());
    // The threshold income is an input to other calculations, so it gives 0 where the section
    // total would be empty.
    IsBedrag(S()->GezamenlijkDrempelInkomen(), 0, "no income at all");
    // Venture capital stored while its tick is off counts nowhere, yet stays stored.
    Zet(S()->durfKapitaal(0), "wDurfKapitaal", EVariant(5000));
    EXPECT_TRUE(S()->Totaal().IsNil());
    // NULLVariant means that nothing is written, and the true asks for the raw value. That read
    // bypasses the tick and shows that the 5000 is still stored.
    IsBedrag(S()->durfKapitaal(0)->DurfKapitaal(EVariant::NULLVariant, true), 5000, "raw");
    // Setting the tick is enough to make the stored amount count. It does not have to be entered
    // again.
    Vink(S()->durfKapitaalCheck(0), true);
    IsBedrag(S()->Totaal(), 5000);
}

TEST_F(AftrekTest, VentureCapitalAndRemainderTellEmptyFromZero) {
    Vink(S()->durfKapitaalCheck(0), true);
    Vink(S()->restantPGACheck(0), true);
    EXPECT_TRUE(S()->durfKapitaal(0)->Totaal().IsNil());
    EXPECT_TRUE(S()->restantPGA(0)->Totaal().IsNil());
    // An entered 0 makes the remainder a value. The section total then becomes 0 although venture
    // capital is still empty, so one filled part is enough to end the empty state.
    Zet(S()->restantPGA(0), "wBedrag", EVariant(0));
    IsBedrag(S()->restantPGA(0)->Totaal(), 0, "0 is a value");
    IsBedrag(S()->Totaal(), 0);
    // The division applies its remainder line only above 0.
    EXPECT_FALSE(Bool(A()->verdeling(0)->VISAftrekPosten()));
}

TEST_F(AftrekTest, APlainWriteWhileTheTickIsOffStoresAndLogsNothing) {
    CAlimentatie* a = S()->alimentatie(0);
    CTransaction::Start();
    // The second argument is false, so this write follows the rules of the screen: with the tick
    // off it is refused and comes back empty. The raw read further down shows that nothing was
    // stored out of sight.
    const EVariant terug = a->Alimentatie(EVariant(1200), false, true);
    EXPECT_TRUE(terug.IsNil());
    // Checked inside the open transaction, because a refused write must not leave a change behind
    // that could later be undone or reported.
    EXPECT_FALSE(CTransaction::HasChanged(a->Item(), -1, false));
    EXPECT_TRUE(a->Alimentatie(EVariant::NULLVariant, true).IsNil());
    // Raw, the same write is stored and logged.
    a->Alimentatie(EVariant(1200), true, false);
    EXPECT_TRUE(CTransaction::HasChanged(a->Item(), a->MethodID("wAlimentatie"), false));
    // Ending with false takes the logged write back: the raw read that follows is empty again
    // although 1200 had been stored.
    CTransaction::End(false);
    EXPECT_TRUE(a->Alimentatie(EVariant::NULLVariant, true).IsNil());
}

TEST_F(AftrekTest, JointThresholdIncomeTakesThePartnersIncomeOnlyOnAJointReturn) {
    // Box 3 only, no partner: the threshold income is the box 3 income.
    lezer.leden[{A(), "box3", "Totaal"}] = EVariant(1000);
    Cache::Reset();
    IsBedrag(S()->GezamenlijkDrempelInkomen(), 1000, "box 3 alone");
    // Wages of both partners: the partner's counts only on a joint return.
    Zet(A()->box1(0)->binnenlandVraag(0), "bGeselecteerd", EVariant(true));
    Zet(A()->box1(0)->loonCheck(0), "bGeselecteerd", EVariant(true));
    Zet(P()->box1(0)->loonCheck(0), "bGeselecteerd", EVariant(true));
    Zet(A()->box1(0)->loon(0)->binnenland(0)->loonTegenwoordig(0)->regels(0), "wLoon",
        EVariant(30000));
    Zet(P()->box1(0)->loon(0)->binnenland(0)->loonTegenwoordig(0)->regels(0), "wLoon",
        EVariant(20000));
    // The box 1 total is taken from the model instead of being written as 30000, so the test does
    // not depend on how that section derives it. The check above 0 matters: with an empty wage the
    // comparisons below would prove nothing.
    const double eigen = Double(A()->box1(0)->TotaalNV());
    ASSERT_GT(eigen, 0);
    IsBedrag(S()->GezamenlijkDrempelInkomen(), eigen + 1000, "separate returns");
    // Three answers together make the return joint. The assertion on GezamenlijkeAangifte confirms
    // this first, so a change in those questions fails here and not as an unexplained wrong sum.
    Zet(P()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
    Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
    ASSERT_TRUE(Bool(A()->GezamenlijkeAangifte()));
    const double partner = Double(P()->box1(0)->TotaalNV());
    ASSERT_GT(partner, 0);
    // With a joint return the sum has three parts: the declarant's box 1, the partner's box 1 and
    // the 1000 of box 3. Before the answers the partner's part was left out although it was
    // already stored.
    IsBedrag(S()->GezamenlijkDrempelInkomen(), eigen + partner + 1000, "joint return");
}

TEST_F(AftrekTest, HelpSectionIncomeCountsOnlyWhileGiftsOrHealthcareAreTicked) {
    Zet(P()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
    Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
    // A partner who files separately is the case in which the help section holds the partner's
    // income. On a joint return the partner's own sections supply it.
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('N'));
    // The amount is stored once, before any tick, and stays in place. The changes from 0 to 8000
    // below come from the ticks alone.
    Zet(A()->hulpInkomenPartner(0)->box1(0), "wLoon", EVariant(8000));
    IsBedrag(S()->GezamenlijkDrempelInkomen(), 0, "nothing ticked");
    Vink(S()->alimentatieCheck(0), true);
    IsBedrag(S()->GezamenlijkDrempelInkomen(), 0, "alimony does not ask for it");
    Vink(S()->specZorgKostenCheck(0), true);
    IsBedrag(S()->GezamenlijkDrempelInkomen(), 8000, "healthcare costs");
    // Healthcare is switched off before gifts are switched on, so the second 8000 can only be due
    // to the gifts tick.
    Vink(S()->specZorgKostenCheck(0), false);
    Vink(S()->giftenCheck(0), true);
    IsBedrag(S()->GezamenlijkDrempelInkomen(), 8000, "gifts");
}

// ---- Healthcare costs ----

TEST_F(AftrekTest, HealthcareCostsWithIncreaseAndThresholdReachTheReaders) {
    CSpecZorgKstn* z = S()->specZorgKosten(0);
    // Stored while the healthcare tick is still off, so the first check sees an amount that exists
    // but does not count. After the tick the same 1000 carries the calculation.
    Zet(z, "wVoorgeschrMedicijnen", EVariant(1000));
    EXPECT_TRUE(z->Totaal().IsNil()) << "not ticked";
    Vink(S()->specZorgKostenCheck(0), true);
    // Threshold income 0: increase 40 %, threshold the doubled minimum (whole-year partner).
    IsBedrag(z->verhogingUitgSpecZorgkstn(0)->Totaal(), 400);
    IsBedrag(z->TotaalSpecifiekUitgaven(), 1400);
    IsBedrag(z->DrempelSpecZorgkstn(), 250);
    IsBedrag(z->Totaal(), 1150);
    IsBedrag(z->EDIUitgSpecZorgKstnVoorVerhoging(), 1000);
    IsBedrag(z->BERDrempelSpecZorgkstn(), 250);
    // No family help costs were entered, so the message field for their threshold stays empty and
    // does not show 0.
    EXPECT_TRUE(z->BERdrempelUitgavenExtraGezinshulp().IsNil());
    IsBedrag(S()->Totaal(), 1150);
    // The sections of the return that read the deductions by name see the value.
    IsBedrag(modelpad::LeesVanafRoot("aangever.aftrek.specZorgKosten.Totaal()"), 1150, "by path");
    IsBedrag(A()->Cijfer("aftrek.specZorgKosten.Totaal"), 1150, "Cijfer");
    EXPECT_TRUE(Bool(A()->Cijfer("aftrek.specZorgKostenCheck.bGeselecteerd")));
    EXPECT_TRUE(Bool(A()->verdeling(0)->VISAftrekPosten()));
    // The division offers the item, so the overview takes each partner's share from there.
    Component* deel = modelpad::Kind(A()->verdeling(0), {"specZorgKosten"});
    ASSERT_NE(deel, nullptr);
    EXPECT_TRUE(deel->Valid());
    // Only medical care: no increase.
    Zet(z, "wVoorgeschrMedicijnen", EVariant(AD_WAARDE));
    Zet(z, "wGeneesEnHeelKunde", EVariant(800));
    EXPECT_FALSE(z->verhogingUitgSpecZorgkstn(0)->Valid());
    IsBedrag(z->Totaal(), 550);
    // Costs below the threshold give 0, not a negative amount.
    Zet(z, "wGeneesEnHeelKunde", EVariant(100));
    IsBedrag(z->Totaal(), 0);
}

TEST_F(AftrekTest, HealthcareIncreaseAt113PercentWithAPartnerOver65) {
    // Born in 1940, the partner is 72 in 2012, and that is enough for the higher rate: 1000 x 1.13
    // = 1130. The declarant's own age is left as the fixture set it.
    Zet(P()->geboorte(0), "dGeboorte", EVariant(1, 1, 1940));
    CSpecZorgKstn* z = S()->specZorgKosten(0);
    Vink(S()->specZorgKostenCheck(0), true);
    Zet(z, "wVoorgeschrMedicijnen", EVariant(1000));
    IsBedrag(z->verhogingUitgSpecZorgkstn(0)->Totaal(), 1130);
    // The partner's age counts only for a whole-year partner, so the rate falls back to 40 %. The
    // cache must be emptied here, or the 1130 computed just before could be returned again.
    gHeleJaarAftrek = 0;
    Cache::Reset();
    IsBedrag(z->verhogingUitgSpecZorgkstn(0)->Totaal(), 400, "partner not whole-year");
}

// ---- Gifts ----

TEST_F(AftrekTest, GiftsPeriodicInFullOrdinaryAboveThresholdCulturalCapSharedPeriodicFirst) {
    Vink(S()->giftenCheck(0), true);
    CGiften* g = S()->giften(0);
    // Both questions are answered before any gift is entered, because the two gift groups depend
    // on them: a no to the first one makes the periodic group invalid, as the end of this test
    // shows.
    Antwoord(g->vastgelegdBijNotarisVraag(0), 'J');
    Antwoord(g->gewoneGiftenVraag(0), 'J');
    Gift(g->periodiekeGiften(0)->rekenhulpCultureel(0), 0, 4000);
    Gift(g->gewoneGiften(0)->rekenhulpCultureel(0), 0, 1000);
    Gift(g->gewoneGiften(0)->rekenhulpOverig(0), 0, 500);
    // Periodic: 4000 + extra 1000; ordinary: the rest of the maximum, 250.
    IsBedrag(g->periodiekeGiften(0)->ExtraAftrekCultureleGiften(), 1000);
    IsBedrag(g->gewoneGiften(0)->ExtraAftrekCultureleGiften(), 250);
    EXPECT_EQ(Tekst(g->TXTMaximaleExtraPeriodiekeAftrek()), "");
    EXPECT_EQ(Tekst(g->TXTMaximaleExtraGewoneAftrek()), " (maximaal)");
    // Periodic gifts have no threshold and no maximum of their own, so the full 4000 counts
    // together with its extra 1000.
    IsBedrag(g->periodiekeGiften(0)->TotaalAftrek(), 5000);
    // Threshold income 0: threshold 60; maximum only the cultural extra 250.
    IsBedrag(g->gewoneGiften(0)->Drempel(), 60);
    // The ordinary gifts come to 1000 + 500 + 250 = 1750, or 1690 after the threshold of 60. Ten
    // percent of an income of 0 adds nothing to the maximum, so only the 250 extra is deductible.
    IsBedrag(g->gewoneGiften(0)->TotaalAftrek(), 250);
    EXPECT_EQ(Tekst(g->TXTMaximaleGewoneAftrek()), " (maximaal)");
    IsBedrag(g->Totaal(), 5250);
    EXPECT_TRUE(Bool(g->VISToonOptelstreep()));
    EXPECT_EQ(Tekst(g->gewoneGiften(0)->TXTMultiplier()), "25%");
    // A block whose tick is not set adds nothing; its rows stay.
    Zet(g->gewoneGiften(0)->rekenhulpOverig(0)->onderdelenCheck(0), "bGeselecteerd",
        EVariant(false));
    // The 500 drops out and 1000 + 250 remains, so this total includes the cultural extra and is
    // not just the sum of the rows.
    IsBedrag(g->gewoneGiften(0)->TotaalGiften(), 1250);
    // Notary answered no: no periodic gifts, the ordinary question still applies.
    Antwoord(g->vastgelegdBijNotarisVraag(0), 'N');
    EXPECT_FALSE(g->periodiekeGiften(0)->Valid());
    EXPECT_TRUE(g->gewoneGiftenVraag(0)->Valid());
}

TEST_F(AftrekTest, GiftMessageRowsMapTwoBlocksAndGiveEmptyOutsideThem) {
    Vink(S()->giftenCheck(0), true);
    CGiften* g = S()->giften(0);
    Antwoord(g->vastgelegdBijNotarisVraag(0), 'J');
    CPeriodiekeGiften* p = g->periodiekeGiften(0);
    // Each block has 19 rows, so index 18 is the last one of the first block. Writing there also
    // makes the 18 empty rows before it visible.
    Gift(p->rekenhulpOverig(0), 18, 100, "laatste");
    Gift(p->rekenhulpVereniging(0), 0, 40, "club");
    EXPECT_EQ(Tekst(p->BEROmschrijving(EVariant(18))), "laatste");
    IsBedrag(p->BERWaarde(EVariant(18)), 100);
    // Both blocks share one running index: 0 to 18 address the first and 19 to 37 the second.
    // Index 19 is therefore row 0 of the second block.
    EXPECT_EQ(Tekst(p->BEROmschrijving(EVariant(19))), "club");
    IsBedrag(p->BERWaarde(EVariant(19)), 40);
    IsBedrag(p->BERTotaalOverigeGiften(), 140);
    // 38 is the first index past both blocks. The negative, the very large and the empty index
    // must be turned away in the same manner, before any of them is used to pick a row.
    for (const EVariant& buiten : {EVariant(38), EVariant(-1), EVariant(1000000), EVariant()}) {
        EXPECT_TRUE(p->BERWaarde(buiten).IsNil());
        EXPECT_EQ(Tekst(p->BEROmschrijving(buiten)), "");
    }
}

TEST_F(AftrekTest, AVisibleRowCountFromAFileIsClampedBeforeAnyLoop) {
    Vink(S()->alimentatieCheck(0), true);
    CAlimentatie* a = S()->alimentatie(0);
    // The recipient block is valid only when there is an amount to explain, so one is entered
    // first. Without it the row count would be tested on a block that is not in use.
    Zet(a, "wBijstand", EVariant(1000));
    CBlokAlimentatie* b = a->blokAlimentatie(0);
    // The raw write lets the 32000 through, as a stored file could. AantalZichtbaar brings it back
    // to the four rows the block has, and code that walks the rows must use that method and not
    // the stored number.
    b->AantalZichtbareRegels(EVariant(32000), true);
    Cache::Reset();
    EXPECT_EQ(b->AantalZichtbaar(), 4);
    EXPECT_TRUE(Bool(b->WRNNietVolledig()));
    b->AantalZichtbareRegels(EVariant(-7), true);
    Cache::Reset();
    EXPECT_EQ(b->AantalZichtbaar(), 0);
    // With no rows left there is nothing to find incomplete, so the warning goes away. The
    // negative count becomes 0 and does not turn into a huge unsigned number.
    EXPECT_FALSE(Bool(b->WRNNietVolledig()));
}

// ---- Alimony ----

TEST_F(AftrekTest, AlimonyTotalAndRecipientChecks) {
    CAlimentatie* a = S()->alimentatie(0);
    CBlokAlimentatie* b = a->blokAlimentatie(0);
    Vink(S()->alimentatieCheck(0), true);
    EXPECT_TRUE(a->Totaal().IsNil());
    EXPECT_FALSE(b->Valid()) << "no amount yet";
    // The first amount does two things: it turns the empty total into a value and makes the
    // recipient block valid. The second shows that the cents are kept in the sum.
    Zet(a, "wBijstand", EVariant(1000));
    Zet(a, "wPerUitker", EVariant(250.5));
    IsBedrag(a->Totaal(), 1250.5);
    ASSERT_TRUE(b->Valid());
    CRegelAlimentatie* r = b->regels(0);
    // The first row must name a recipient even while it is empty. The birth date is not asked for
    // yet: its error appears only after initials and surname have been entered.
    EXPECT_TRUE(Bool(r->ERRVoorlettersVerplicht()));
    EXPECT_TRUE(Bool(r->ERRAchternaamVerplicht()));
    EXPECT_FALSE(Bool(r->ERRGeboorteDatumVerplicht()));
    EXPECT_TRUE(Bool(b->WRNNietVolledig()));
    // The text has 13 characters and the field holds 10, so it is cut in the middle of the
    // initials without an error.
    Zet(r, "sVoorletters", EVariant("J.A.B.C.D.E.F"));
    EXPECT_EQ(Tekst(r->Voorletters()), "J.A.B.C.D.") << "cut to 10 characters";
    // A Latin-1 surname longer than its field is cut by character and stays Latin-1.
    const std::string lang(205, '\xe9');
    Zet(r, "sAchternaam", EVariant(lang.c_str()));
    EXPECT_EQ(Tekst(r->Achternaam()), std::string(200, '\xe9'));
    Zet(r, "sAchternaam", EVariant("J\xe9r\xf4me"));
    EXPECT_TRUE(Bool(r->ERRGeboorteDatumVerplicht()));
    Zet(r, "sStraat", EVariant("Dorpsstraat"));
    Zet(r, "wHuisnummer", EVariant(12));
    Zet(r, "sPostcode", EVariant("1234 AB"));
    Zet(r, "sPlaats", EVariant("Ede"));
    Zet(r, "dDatum", EVariant(1, 2, 1970));
    // A row is complete only with its address and birth date as well. Having no errors is a weaker
    // state than being complete.
    EXPECT_TRUE(r->IsVol());
    EXPECT_FALSE(Bool(b->WRNNietVolledig()));
    // A second shown row that is empty: no name errors, but not complete.
    Zet(b, "iAantalZichtbareRegels", EVariant(2));
    EXPECT_FALSE(Bool(b->regels(1)->ERRVoorlettersVerplicht()));
    EXPECT_TRUE(Bool(b->WRNNietVolledig()));
    // Unticked: empty whatever is stored.
    Vink(S()->alimentatieCheck(0), false);
    EXPECT_TRUE(a->Totaal().IsNil());
    EXPECT_FALSE(b->Valid());
}

TEST_F(AftrekTest, ThePartnerResetClearsTheDeductionsByName) {
    Vink(S()->alimentatieCheck(0), true);
    Zet(S()->alimentatie(0), "wBijstand", EVariant(1000));
    Vink(S()->durfKapitaalCheck(0), true);
    Zet(S()->durfKapitaal(0), "wDurfKapitaal", EVariant(300));
    Zet(S(), "bDone", EVariant(true));
    IsBedrag(S()->Totaal(), 1300);
    // The reset reaches these members by name from outside the section, so a renamed member would
    // silently keep its value. Ticks, amounts and the done mark are each checked for that reason.
    A()->TakenResetPartner(false);
    Cache::Reset();
    EXPECT_FALSE(S()->alimentatieCheck(0)->Ja());
    // Read raw on purpose. The tick has just been cleared, so a normal read would be empty even if
    // the 1000 were still stored.
    EXPECT_TRUE(S()->alimentatie(0)->Bijstand(EVariant::NULLVariant, true).IsNil());
    EXPECT_TRUE(S()->durfKapitaal(0)->DurfKapitaal(EVariant::NULLVariant, true).IsNil());
    EXPECT_FALSE(Bool(S()->Done()));
    EXPECT_TRUE(S()->Totaal().IsNil());
}

// ---- Study-cost ticks ----

TEST_F(AftrekTest, StudyCostErrorNeedsAPersonTickWithAWholeYearPartner) {
    EXPECT_FALSE(Bool(S()->ERRScholing()));
    Vink(S()->scholingCheck(0), true);
    // Study costs are ticked but neither person is selected, and that combination is the error.
    // One person's tick is enough to end it.
    EXPECT_TRUE(Bool(S()->ERRScholing()));
    Vink(S()->scholingPartnerCheck(0), true);
    EXPECT_FALSE(Bool(S()->ERRScholing()));
    gHeleJaarAftrek = 0;
    Cache::Reset();
    // The partner's tick is still set, but without a whole-year partner it is not valid and no
    // longer counts. The error therefore comes back without anything having been unticked.
    EXPECT_FALSE(S()->scholingPartnerCheck(0)->Valid());
    EXPECT_TRUE(Bool(S()->ERRScholing())) << "no whole-year partner";
    Vink(S()->scholingCheck(0), false);
    EXPECT_FALSE(Bool(S()->ERRScholing()));
}

TEST_F(AftrekTest, RemovingAPrefilledStudyTickIsConfirmedOnce) {
    Vink(S()->scholingCheck(0), true);
    Vink(S()->scholingAangeverCheck(0), true);
    Vink(S()->scholingPartnerCheck(0), true);
    // The action returns true when the user may go on and false when the untick has to be stopped.
    auto vraag = [&] { return Bool(S()->ACTVooringevuldeVinkjesVAFTREKUitgevinkt()); };
    // The transaction is opened first, so that the removed tick is on record as a change when the
    // question is evaluated. Each use is closed with End(false), which puts the tick back for the
    // next step.
    auto uitvinken = [&](CBool* v) {
        CTransaction::Start();
        Vink(v, false);
    };
    // No pre-filled study finance: no question.
    uitvinken(S()->scholingCheck(0));
    EXPECT_TRUE(vraag());
    EXPECT_TRUE(host.gevraagd.empty());
    CTransaction::End(false);
    Cache::Reset();
    // Only the partner's: the declarant's tick is not consulted.
    lezer.leden[{P(), "ovix.studieFinanciering", "IsGevuld"}] = EVariant(true);
    uitvinken(S()->scholingAangeverCheck(0));
    EXPECT_TRUE(vraag());
    CTransaction::End(false);
    Cache::Reset();
    // The partner's tick removed: asked; No stops, and asks again next time.
    uitvinken(S()->scholingPartnerCheck(0));
    host.antwoord = msg::kAntwoordNee;
    // No stores nothing, so an identical second call asks again. The count of two also proves that
    // the two earlier steps asked nothing.
    EXPECT_FALSE(vraag());
    EXPECT_FALSE(vraag());
    EXPECT_EQ(host.gevraagd.size(), 2u) << "asked each time";
    host.antwoord = msg::kAntwoordJa;
    // Yes is remembered, so the call after it passes silently and the count stops at three.
    EXPECT_TRUE(vraag());
    EXPECT_TRUE(vraag());
    EXPECT_EQ(host.gevraagd.size(), 3u) << "not asked after Yes";
    CTransaction::End(false);
    // A reset of the return forgets the confirmation.
    S()->InitData();
    EXPECT_FALSE(S()->bUitvinkenBevestigd);
}

// ---- The other person's threshold income ----

TEST_F(AftrekTest, OtherPersonsThresholdIncomeFromEachSelectedPerson) {
    using D = ZQCDrempelInkomen;
    auto* d = static_cast<D*>(S()->drempelInkomen(0));
    // The path and member come from the class's own constants, so the test supplies the wage under
    // exactly the key the class looks up. Different amounts for the two persons show whose figure
    // is returned.
    lezer.leden[{P(), D::kLoon.pad, D::kLoon.lid}] = EVariant(25000);
    lezer.leden[{A(), D::kLoon.pad, D::kLoon.lid}] = EVariant(31000);
    lezer.leden[{P(), "overzicht.overzichtBox1", "InkomstenUitWerkEnWoningVrijFunc"}] =
        EVariant(30000.70);
    lezer.leden[{P(), "verdeling.box3.grondslagBox3", "Bedrag"}] = EVariant(12345);
    // The partner's box 3 takes two answers: the base amount and this flag, which says that box 3
    // applies.
    lezer.leden[{P(), "overzicht.overzichtBox3", "VISBox3"}] = EVariant(true);
    Component* hulp = A()->hulpInkomenPartner(0)->box1(0);
    // These amounts differ from the 25000 given to the reader, so the result shows which of the
    // two sources was used.
    Zet(hulp, "wLoon", EVariant(12000));
    Zet(hulp, "wWinstOnderneming", EVariant(1000));
    // Neither gifts nor healthcare ticked: all empty.
    EXPECT_TRUE(d->BERLoonAnder().IsNil());
    EXPECT_TRUE(d->BERdrempelinkomenAnder().IsNil());
    Vink(S()->giftenCheck(0), true);
    // Separate returns: the declarant states the partner's income in the help section.
    Zet(P()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
    Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('N'));
    ASSERT_TRUE(A()->hulpInkomenPartner(0)->aftrekposten(0)->Valid());
    IsBedrag(d->BERLoonAnder(), 12000, "typed in the help section");
    IsBedrag(d->BERWinstOndernemingAnder(), 1000);
    // A joint return: the partner's own figures.
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
    ASSERT_FALSE(A()->hulpInkomenPartner(0)->aftrekposten(0)->Valid());
    IsBedrag(d->BERLoonAnder(), 25000, "the partner's wage");
    // 12345 x 0.04 = 493.80, which is shown as 493.
    IsBedrag(d->BERBox3Ander(), 493, "12345 x 4 % rounded down");
    // The sum uses the unrounded part: 30000.70 + 493.80 = 30494.50, shown as 30494. With the
    // rounded 493 it would be 30493.70 and so 30493.
    IsBedrag(d->BERdrempelinkomenAnder(), 30494, "box 3 part not rounded before the sum");
    EXPECT_TRUE(d->BERWinstOndernemingAnder().IsNil());
    // From the partner's return the other person is the declarant.
    host.HostSelectPerson(true);
    Cache::Reset();
    IsBedrag(d->BERLoonAnder(), 31000, "the declarant's wage");
    // The reader has no box 3 entry for the declarant, so an amount here would mean that the
    // partner's figure was still being read.
    EXPECT_TRUE(d->BERBox3Ander().IsNil());
    // Without a whole-year partner nothing.
    host.HostSelectPerson(false);
    gHeleJaarAftrek = 0;
    Cache::Reset();
    EXPECT_TRUE(d->BERLoonAnder().IsNil());
}

// ---- Maintenance of children ----

TEST_F(AftrekTest, ChildrenQuartersByAgeWithTheQuarterStarts) {
    CLevensOnderhoud* lo = S()->levensOnderhoud(0);
    Vink(S()->levensOnderhoudCheck(0), true);
    // A whole-year partner: the question about both partners is not asked and the block shows.
    EXPECT_FALSE(lo->beideUitgavenAfgetrokkenVraag(0)->Valid());
    ASSERT_TRUE(lo->blok(0)->Valid());
    CRegelLevensOnderhoud* kind = lo->blok(0)->regels(0);
    CBlokKwartaal* kwartalen = kind->blok(0);
    const int begin[] = {1, 4, 7, 10};
    for (unsigned short q = 0; q < 4; ++q) {
        EXPECT_EQ(kwartalen->regels(q)->KwartaalBegin().Day(), 1);
        EXPECT_EQ(kwartalen->regels(q)->KwartaalBegin().Month(), begin[q]);
        // The costs are stored before there is a birth date. The quarters are not valid at that
        // point, so the amounts count only once the age is known.
        Wissel(kwartalen->regels(q)->uitgaven(0), "wBedrag", 408);
    }
    Zet(kind, "sVoorletters", EVariant("A."));
    EXPECT_FALSE(kwartalen->regels(0)->Valid()) << "no birth date yet";
    EXPECT_TRUE(lo->Totaal().IsNil());
    // Born on 15 March of the year: nothing in the first quarter, 295 in each of the others.
    Zet(kind, "dGeboorte", EVariant(15, 3, 2012));
    EXPECT_FALSE(kwartalen->regels(0)->uitgaven(0)->Valid());
    // Three quarters at the rate for ages 0 to 5: 3 x 295 = 885. The 408 stored for the first
    // quarter remains but does not count.
    IsBedrag(lo->Totaal(), 885);
    IsBedrag(S()->Totaal(), 885, "in the section's total");
    EXPECT_TRUE(Bool(lo->VISKindKwartaal()));
    IsBedrag(kwartalen->regels(2)->KwartaalID(), 3);
    // Turning 21 in June 1991: the last two quarters have no costs field and no deduction; 18 to
    // 20 with costs of 1,065 asks whether the child lived at home, then the share.
    Zet(kind, "dGeboorte", EVariant(10, 6, 1991));
    for (unsigned short q = 0; q < 2; ++q)
        Wissel(kwartalen->regels(q)->uitgaven(0), "wBedrag", 1065);
    EXPECT_FALSE(kwartalen->regels(2)->uitgaven(0)->Valid());
    CRegelKwartaal* k1 = kwartalen->regels(0);
    EXPECT_TRUE(k1->thuiswonendVraag(0)->Valid());
    // Costs are entered but a question is still open, so the quarter is neither complete nor
    // empty. Code that reads not empty as complete would miss this state.
    EXPECT_FALSE(k1->IsVol());
    EXPECT_FALSE(k1->IsLeeg());
    Antwoord(k1->thuiswonendVraag(0), 'N');
    // The answer N opens the list of three choices and closes the one of two. The answer '9',
    // which yields the full 1065, is then given in the longer list.
    EXPECT_TRUE(k1->aandeelUitgaven(0)->aandeelUitgaven3Keuzes(0)->Valid());
    EXPECT_FALSE(k1->aandeelUitgaven(0)->aandeelUitgaven2Keuzes(0)->Valid());
    Antwoord(k1->aandeelUitgaven(0)->aandeelUitgaven3Keuzes(0), '9');
    IsBedrag(k1->Aftrek(), 1065);
    EXPECT_TRUE(k1->IsVol());
    EXPECT_FALSE(k1->IsLeeg());
    // The second quarter has the same costs but no answers. It stays empty and adds nothing, so
    // the total is the 1065 of the first quarter alone.
    EXPECT_TRUE(kwartalen->regels(1)->Aftrek().IsNil()) << "living at home not answered";
    IsBedrag(lo->Totaal(), 1065);
    // A child row beyond the visible rows counts nothing.
    CRegelLevensOnderhoud* tweede = lo->blok(0)->regels(1);
    Zet(tweede, "sVoorletters", EVariant("B."));
    Zet(tweede, "dGeboorte", EVariant(1, 1, 2005));
    Wissel(tweede->blok(0)->regels(0)->uitgaven(0), "wBedrag", 500);
    IsBedrag(lo->Totaal(), 1065);
    Zet(lo->blok(0), "iAantalZichtbareRegels", EVariant(2));
    // Born on 1 January 2005, the second child counts as 6 in the January quarter, because a
    // birthday in the quarter's first month takes effect a quarter later. That gives 355.
    IsBedrag(lo->Totaal(), 1065 + 355);
}

TEST_F(AftrekTest, APartYearPartnersClaimHalvesTheQuarterAndAnUnansweredClaimGivesNothing) {
    // Set before any value of this section has been read in the test, and SetUp has just emptied
    // the cache, so no extra reset is needed here.
    gHeleJaarAftrek = 0;
    CLevensOnderhoud* lo = S()->levensOnderhoud(0);
    Vink(S()->levensOnderhoudCheck(0), true);
    CBeideUitgavenAfgetrokkenVraag* beide = lo->beideUitgavenAfgetrokkenVraag(0);
    ASSERT_TRUE(beide->Valid());
    EXPECT_FALSE(lo->blok(0)->Valid()) << "the block waits for the question";
    Antwoord(beide, 'J');
    ASSERT_TRUE(lo->blok(0)->Valid());
    // The answer says that both partners deducted costs, but no deduction exists yet, so the line
    // is in error. It clears at the end of the test, once a quarter yields an amount.
    EXPECT_TRUE(Bool(beide->ERRRegelOK())) << "nothing deducted yet";
    CRegelLevensOnderhoud* kind = lo->blok(0)->regels(0);
    Zet(kind, "sVoorletters", EVariant("C."));
    Zet(kind, "dGeboorte", EVariant(1, 1, 2004));
    CRegelKwartaal* k = kind->blok(0)->regels(0);
    // One euro below the least costs of 408. No deduction is possible, so there is nothing to
    // share and the question about the partner is not put.
    Wissel(k->uitgaven(0), "wBedrag", 407);
    EXPECT_FALSE(k->claimtPartnerAftrekVraag(0)->Valid()) << "below the least costs";
    EXPECT_TRUE(Bool(k->VISAftrekNietMogelijk()));
    Wissel(k->uitgaven(0), "wBedrag", 500);
    ASSERT_TRUE(k->claimtPartnerAftrekVraag(0)->Valid());
    EXPECT_TRUE(k->Aftrek().IsNil());
    Antwoord(k->claimtPartnerAftrekVraag(0), 'J');
    // The child counts as 7 in the first quarter, for which the amount is 355. Half of that is
    // 177.5, rounded up to 178. Answering N restores the full 355.
    IsBedrag(k->Aftrek(), 178);
    Antwoord(k->claimtPartnerAftrekVraag(0), 'N');
    IsBedrag(k->Aftrek(), 355);
    EXPECT_FALSE(Bool(beide->ERRRegelOK()));
}

// The untick rows of a child that shares its birth date with the declarant or the partner name
// members of the children's tree, and a child given such a date clears the task's done mark.
TEST_F(AftrekTest, UntickRowsOfAChildsSharedBirthDateResolveAndClearTheDoneMark) {
    Vink(S()->levensOnderhoudCheck(0), true);
    COntvink* ontvink = root->ontvink(0);
    int rijen = 0;
    // The rows form a linked list. Only those that watch the shared birth date warning are
    // examined, and a row without a watched path is skipped before strstr could receive a null
    // pointer.
    for (const OntvinkActie* a = ontvink->Eerste(); a; a = a->m_next) {
        if (!a->m_watched || !std::strstr(a->m_watched, "WRNGebDatumNietUniek")) continue;
        SCOPED_TRACE(a->m_watched);
        // The three paths of a row are plain strings that are resolved while the program runs.
        // Both the component and the member must be found, otherwise the rule would do nothing
        // without any message.
        for (const char* pad : {a->m_watched, a->m_done, a->m_condition}) {
            int object = -1;
            int member = -1;
            ASSERT_TRUE(pad);
            EXPECT_GE(CGOM::Query(pad, &object, &member, -1, nullptr), 0) << pad;
            EXPECT_GE(member, 0) << pad;
        }
        ++rijen;
    }
    // The count guards the loop itself: if the filter matched nothing, the checks inside would
    // pass without having run.
    EXPECT_EQ(rijen, 10);
    // The declarant's or the partner's birth date changed to the child's, on their own screen.
    CLevensOnderhoud* lo = S()->levensOnderhoud(0);
    Zet(lo->blok(0)->regels(0), "dGeboorte", EVariant(1, 1, 2000));
    const std::pair<const char*, CGeboorte*> personen[] = {{"AANGEVER", A()->geboorte(0)},
                                                           {"PARTNER", P()->geboorte(0)}};
    for (const auto& [scherm, geboorte] : personen) {
        SCOPED_TRACE(scherm);
        // The old date is kept and put back at the end of the round. Otherwise the child would
        // still share the declarant's date when the partner's round starts, and the warning would
        // not be newly raised by the partner's change.
        const EVariant eerder = geboorte->Geboorte();
        Zet(lo, "bDone", EVariant(true));
        Cache::Reset();
        // The order matters: the list takes its starting state for this screen before the date
        // changes, and DoOntvink compares with it afterwards. Taken after the change, it would
        // find no difference and leave the done mark set.
        ontvink->InitOntvinkLijst(scherm);
        Zet(geboorte, "dGeboorte", EVariant(1, 1, 2000));
        Cache::Reset();
        ontvink->DoOntvink(scherm);
        // A raw read, so the stored mark itself is checked and not a value influenced by whether
        // the task is currently shown.
        EXPECT_FALSE(Bool(lo->Done(EVariant::NULLVariant, true)));
        Zet(geboorte, "dGeboorte", eerder);
    }
}

TEST_F(AftrekTest, RefusedBirthDatesAndDaysQueueTheirMessageAndKeepTheOldValue) {
    Vink(S()->levensOnderhoudCheck(0), true);
    Vink(S()->weekendBezoekCheck(0), true);
    CRegelLevensOnderhoud* kind = S()->levensOnderhoud(0)->blok(0)->regels(0);
    CRegelGehandicaptKind* gk = S()->weekendBezoek(0)->gehandicaptKind(0)->regels(0);
    Zet(kind, "dGeboorte", EVariant(1, 1, 2000));
    Zet(gk, "sVoorletters", EVariant("D."));
    Zet(gk, "dGeboorte", EVariant(1, 1, 1980));
    CGegevensGK* g = gk->gegevens(0);
    Zet(g, "aDagenThuis", EVariant(10));
    struct Geval {
        Component* c;
        const char* lid;
        const char* tekst;
        const char* melding;  // empty: accepted
    };
    // The accepted dates are those that leave at least one quarter. Born on 31-12-1990 the child
    // is 21 in January 2012, one day later still 20, and born in October 2012 it counts as unborn
    // in the last quarter. A disabled child must turn 21 within 2012 at the latest. The days are
    // checked in both directions, so -261 is refused like 261.
    const Geval gevallen[] = {
        {kind, "dGeboorte", "31-12-1990", "M5489"},
        {kind, "dGeboorte", "01-01-1991", ""},
        {kind, "dGeboorte", "01-10-2012", "M5490"},
        {kind, "dGeboorte", "30-09-2012", ""},
        {gk, "dGeboorte", "01-01-1992", "M5530"},
        {gk, "dGeboorte", "31-12-1991", ""},
        {g, "aDagenThuis", "261", "M5531"},
        {g, "aDagenThuis", "-261", "M5531"},
        {g, "aDagenThuis", "260", ""},
    };
    for (const Geval& f : gevallen) {
        SCOPED_TRACE(std::string(f.lid) + " " + f.tekst);
        // Emptied for each case, so the single message expected below belongs to this input and
        // not to an earlier refusal.
        host.messages.clear();
        const int m = f.c->MethodID(f.lid);
        ASSERT_GE(m, 0);
        const std::string voor = Tekst(f.c->Method(m, EVariant::NULLVariant, true));
        // This only judges the typed text and does not store it. The old value must therefore
        // still be there afterwards, for accepted input as well as for refused input.
        const bool aanvaard = f.c->QueryValidate(m, f.tekst, nullptr);
        EXPECT_EQ(aanvaard, *f.melding == '\0');
        if (!aanvaard) {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0], f.melding);
        }
        EXPECT_EQ(Tekst(f.c->Method(m, EVariant::NULLVariant, true)), voor);
    }
}

// ---- Weekend visits ----

TEST_F(AftrekTest, WeekendVisitsPerChildWithHalvingCompensationAndTheDaysOf21) {
    CWeekendBezoek* wb = S()->weekendBezoek(0);
    Vink(S()->weekendBezoekCheck(0), true);
    CBlokGehandicaptKind* blok = wb->gehandicaptKind(0);
    CRegelGehandicaptKind* kind = blok->regels(0);
    CGegevensGK* g = kind->gegevens(0);
    Zet(kind, "sVoorletters", EVariant("E."));
    EXPECT_FALSE(g->Valid()) << "no birth date";
    Zet(kind, "dGeboorte", EVariant(1, 7, 1991));
    ASSERT_TRUE(g->Valid());
    Zet(g, "aDagenThuis", EVariant(2));
    // The days are known but the distance is not, so the total stays empty instead of showing a
    // part of the costs.
    EXPECT_TRUE(wb->Totaal().IsNil()) << "days only";
    Zet(g, "aKm", EVariant(101));
    // The cents of 39.19 are rounded up per child, before the compensation is taken off: 40 - 10 =
    // 30 further down.
    IsBedrag(kind->Totaal(), 40, "39.19 rounded up");
    IsBedrag(wb->Totaal(), 40);
    Zet(wb, "wVergoeding", EVariant(500));
    IsBedrag(wb->Totaal(), 0, "compensation above the costs");
    Zet(wb, "wVergoeding", EVariant(10));
    IsBedrag(wb->Totaal(), 30);
    // Turning 21 on 1 July 2012: 184 days of the year at 21 or older.
    Zet(g, "aDagenThuis", EVariant(184));
    EXPECT_FALSE(Bool(g->ERRMaxDagenBereikt()));
    Zet(g, "aDagenThuis", EVariant(185));
    EXPECT_TRUE(Bool(g->ERRMaxDagenBereikt()));
    // A second child beyond the visible rows is not counted.
    CRegelGehandicaptKind* tweede = blok->regels(1);
    Zet(tweede, "sVoorletters", EVariant("F."));
    Zet(tweede, "dGeboorte", EVariant(1, 1, 1985));
    Zet(tweede->gegevens(0), "aDagenThuis", EVariant(2));
    Zet(tweede->gegevens(0), "aKm", EVariant(100));
    // The total for one child is read from the model because that child now has 185 days entered.
    // Only the difference made by the second child matters here.
    const EVariant eenKind = wb->Totaal();
    Zet(blok, "iAantalZichtbareRegels", EVariant(2));
    // The second child adds 39 for 100 km and 2 days. The compensation of 10 belongs to the whole
    // section and is not taken off again for this child.
    IsBedrag(wb->Totaal(), Double(eenKind) + 39);
    EXPECT_FALSE(Bool(blok->VISPartnerVraag())) << "a whole-year partner";
    EXPECT_TRUE(Bool(blok->VISAantalDagenEnKm()));
}

TEST_F(AftrekTest, APartYearPartnerClaimingTheSameDisabledChildHalvesIt) {
    gHeleJaarAftrek = 0;
    CWeekendBezoek* wb = S()->weekendBezoek(0);
    Vink(S()->weekendBezoekCheck(0), true);
    CRegelGehandicaptKind* kind = wb->gehandicaptKind(0)->regels(0);
    Zet(kind, "sVoorletters", EVariant("G."));
    Zet(kind, "dGeboorte", EVariant(1, 1, 1980));
    Zet(kind->gegevens(0), "aDagenThuis", EVariant(2));
    Zet(kind->gegevens(0), "aKm", EVariant(100));
    CPartnerVraag* vraag = kind->gegevens(0)->partnerVraag(0);
    ASSERT_TRUE(vraag->Valid());
    // The days and distance are complete, but the amount depends on the answer. It stays empty
    // until then and does not assume the full 39.
    EXPECT_TRUE(kind->Totaal().IsNil()) << "unanswered";
    Antwoord(vraag, 'J');
    // Half of 39 is 19.5, which becomes 20. Two partners who each claim half can therefore arrive
    // at 40 together.
    IsBedrag(kind->Totaal(), 20, "19.5 rounded up");
    Antwoord(vraag, 'N');
    IsBedrag(kind->Totaal(), 39);
}

}  // namespace

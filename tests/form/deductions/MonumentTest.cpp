// The listed buildings in the whole return model: the tables and the order of creation, the aid
// with and without the transition rule, the thresholds read from the own home, the block's total
// and the values of the outgoing message per person, the warnings against the own home, the aid's
// actions and a visible-row count from a file beyond the block.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/deductions/Aftrek.h"
#include "form/deductions/Monument.h"
#include "form/ownhome/EigenWoningen.h"
#include "form/return/ZQCGOM.h"
#include "form/return/division/Verdeling.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"
#include "tests/form/deductions/Tekst.h"
#include "tests/support/MemberDump.h"
#include "tests/support/ReturnFixture.h"

namespace {

// Answers the model's messages with the answer set by the test; a message's text is its number.
class MonHost : public ReturnHost {
public:
    int ShowMessage(int severity, const char* text, int style, const char*) override {
        getoond.push_back(text ? text : "");
        stijlen.push_back(style);
        ernst.push_back(severity);
        return antwoord;
    }
    const char* GetMelding(int number, bool* found) override {
        if (found) *found = true;
        melding = "M" + std::to_string(number);
        return melding.c_str();
    }
    int antwoord = msg::kAntwoordJa;
    std::vector<std::string> getoond;
    std::vector<int> stijlen;
    std::vector<int> ernst;
    std::string melding;
};

class MonumentTest : public ReturnModelTest<ZQCGOM, MonHost> {
protected:
    ValutaClass valuta;

    void SetUp() override {
        ReturnModelTest<ZQCGOM, MonHost>::SetUp();
        Huishouden(true);
        Zet(S()->monumentenPandenCheck(0), "bGeselecteerd", EVariant(true));
    }

    ZQCAftrek* S() const { return static_cast<ZQCAftrek*>(A()->aftrek(0)); }
    CMonumentenPanden* B() const { return S()->monumentenPanden(0); }
    ZQCRekenhulpMonumentpand* Hulp(int i) const {
        return static_cast<ZQCRekenhulpMonumentpand*>(
            B()->regels(static_cast<unsigned short>(i))->monumentenPand(0));
    }
    ZQCOvergangsRegeling* Regeling(int i) const { return Hulp(i)->Regeling(); }
    ZQCEigenWoningen* Lijst() const {
        return static_cast<ZQCEigenWoningen*>(A()->box1(0)->eigenwoningen(0));
    }

    // Building i: description, costs and subsidy (a negative subsidy: none entered) (the rows up to
    // it shown), the aid confirmed.
    void Pand(int i, double kosten, double subsidie, const char* omschrijving = "Grachtenpand") {
        if (i + 1 > Int(B()->AantalZichtbareRegels(EVariant::NULLVariant, true)))
            Zet(B(), "iAantalZichtbareRegels", EVariant(i + 1));
        Zet(B()->regels(static_cast<unsigned short>(i)), "sOmschrijving", EVariant(omschrijving));
        Zet(Hulp(i), "wOnderhoudskosten", EVariant(kosten));
        if (subsidie >= 0) Zet(Hulp(i), "wSubsidie", EVariant(subsidie));
        Hulp(i)->ACTOkay();
    }
    // The irrevocable agreement of building i with its costs and subsidy; lived in: 'J', 'N' or
    // unanswered (0).
    void Overeenkomst(int i, double kosten, double subsidie, char bewoond) {
        Zet(Hulp(i)->onderhoudskostenBlok(0)->onherroepelijkeOvereenkomst(0), "cAntwoord",
            EVariant('J'));
        Zet(Regeling(i)->onderhoudskostenMetOvereenkomst(0), "wBedrag", EVariant(kosten));
        Zet(Regeling(i)->subsidieOnderhoudskosten(0), "wBedrag", EVariant(subsidie));
        if (bewoond) Zet(Regeling(i)->bewoontUDitMonupand(0), "cAntwoord", EVariant(bewoond));
    }
    // An own home in box 1 with one main residence of the whole year; full ownership 'J' or
    // shared 'N' (then with the share in the row).
    void EigenWoning(long woz, char vol, long procent = 0) {
        Zet(A()->box1(0)->eigenWoningVraag(0), "bGeselecteerd", EVariant(true));
        CBijleen* bij = Lijst()->bijleen(0);
        Zet(bij, "cEigenWoningVerkocht", EVariant('N'));
        Zet(bij->eigenWoningGekochtVraag(0), "cAntwoord", EVariant('N'));
        Zet(bij->eigenWoningSchuldVerhoogdVraag(0), "cAntwoord", EVariant('N'));
        CEigenWoning* w = Lijst()->eigenwoning(0);
        Zet(w, "cVolEigendom", EVariant(vol));
        CWoningHoofdBlok* hoofd = w->woningHoofd(0);
        if (Int(hoofd->AantalZichtbareRegels(EVariant::NULLVariant, true)) < 1)
            Zet(hoofd, "iAantalZichtbareRegels", EVariant(1));
        CWoningHoofdRegel* r = hoofd->regels(0);
        Zet(r, "dmVan", EVariant("0101", AD_DAGMND));
        Zet(r, "dmTot", EVariant("3112", AD_DAGMND));
        Zet(r, "wWoz", EVariant(woz));
        if (procent) Zet(r->percentageEigendom(0), "pcEigendom", EVariant(procent));
    }
    static void IsBedrag(const EVariant& v, double verwacht, const std::string& wat = "") {
        ASSERT_FALSE(v.IsNil()) << wat;
        EXPECT_DOUBLE_EQ(Double(v), verwacht) << wat;
    }
};

}  // namespace

TEST_F(MonumentTest, MemberTablesAndCreationOrder) {
    // The block in creation order (rows after the first left out with all they hold), each
    // class's member table the first time it is met.
    const std::string dump = memberdump::Boom(B());
    const char* verwacht = R"(
monumentenPanden 0 | Totaal:8 BEROnderhoudskostenMonumentpandAangever:8 BERAftrekOnderhoudskostenMonumentenpanden:8 BEROnderhoudskostenMonumentepandenOvergangsregeling:8 VISTotaal:8 WRNEigenWoningNietBox1:8 WRNWozWaardeMonupand:8 WRNEigenWoningWOZWaardeKomtNietOvereen:8 bDone:2 iAantalZichtbareRegels:2 RGLSchonen:8 ERRBlokOK:8 ERRIsLeeg:8
  regels(0) 1 | sOmschrijving:2 bDone:2 TXTIndexPlus1:8 ERRRegelOK:8 VISEersteRegel:8
    monumentenPand 2 | BERPercentageGerechtigheidMonumentenpand:8 bDone:2 wOnderhoudskosten:2 wSubsidie:2 AftrekkostenRijksmonumentpand:8 TXTOmschrijving:8 PercentageAftrekbaar:8 CLKOpenRekenhulp:8 VISBlokAftrekkostenMonument:8 VISSpecificeer:8 VISWijzig:8 ERRJaNeeVerplicht:8 ERRSubsidieHogerDanOnderhoudskosten:8 BEREigenWoning:8 ERRNogNietAkkoord:8 BERWaardeMonumentenpandEconomischVerkeer:8 BERWozwaardeMonumentenpand:8 BERAftrekbareUitgaven:8 BERDrempelkostenMonumentenpand:8 HLPConclusie:8 ACTOkay:8 ACTVerwijder:8 WRNEigenWoningNietBox1:8 WRNWozWaardeMonupand:8 WRNEigenWoningWOZWaardeKomtNietOvereen:8
      overgangsRegeling 3 | Drempel:8 AftrekbareKosten:8 ERROnderhoudskosten:8 ERRGeenSubsidieIngevuld:8 ERRSubsidieMetOvereenkomstHoger:8 ERRSubsidieMetOvereenkomstHogerDanOnderhoudskostenMetOvereenkomst:8 ERRSubsidieOnderhoudskostenHogerDanOnderhoudskosten:8 BEROnderhoudskostenVerplichting:8 HLPUitkomstMetOvergangsRegeling:8 HLPUitkomstZonderOvergangsRegeling:8 VISConclusieGelijk:8 VISConclusieGunstig:8 VISConclusieNietGunstig:8
        gedeeldEigendom 4 | wWOZWaardeInBlok:2 WOZDeelEigendom:8 pcWaarde:2
        bewoontUDitMonupand 5 | cAntwoord:2 EDIAntwoordJ:8 EDIAntwoordN:8 VISAntwoordJ:8 VISAntwoordN:8 VISBeantwoord:8 XMLAntwoordJ:8 XMLAntwoordN:8 XMLAntwoordJN:8 XMLAntwoordNotJN:8
        bewoontMonupand 6 | wWOZWaarde:2 ACTVoorinvullen:8 TXTHetMaximaleAftrekbedragIs:8
        economischeWaarde 7 | wBedrag:2
        aftrekOnderhoudskosten 8 | OnderhoudskostenMinMetOvereenkomst:8 AftrekOnderhoudskostenOvergangsregeling:8 PercentageAftrekbareOnderhoudskostenMetOvergangsregeling:8 OnderhoudskostenNaAftrekSubsidie:8 SubsidieMinSubsidieOnderhoudskosten:8
        subsidieOnderhoudskosten 9
        onderhoudskostenMetOvereenkomst 10
      onderhoudskostenBlok 11 | AftrekOnderhoudskostenZonderOvergangsregeling:8 PercentageAftrekbareOnderhoudskostenZonderOvergangsregeling:8
        onherroepelijkeOvereenkomst 12
)";
    EXPECT_EQ("\n" + dump, verwacht);
}

TEST_F(MonumentTest, TheAidWithAndWithoutTheTransitionRule) {
    Pand(0, 10000, 2500);
    IsBedrag(Hulp(0)->AftrekkostenRijksmonumentpand(), 6000, "80 % of 7,500");
    EXPECT_FALSE(Regeling(0)->Valid());
    EXPECT_TRUE(Tekst(Hulp(0)->BERDrempelkostenMonumentenpand()).empty());

    // The agreement with a building not lived in: threshold 4 % of the economic value.
    Pand(0, 10000, 1000);
    Overeenkomst(0, 6000, 1000, 'N');
    Zet(Regeling(0)->economischeWaarde(0), "wBedrag", EVariant(60000));
    IsBedrag(Regeling(0)->Drempel(), 2400, "threshold");
    IsBedrag(Regeling(0)->AftrekbareKosten(), 2600, "agreement part");
    IsBedrag(Regeling(0)->HLPUitkomstMetOvergangsRegeling(), 5800, "M");
    IsBedrag(Hulp(0)->AftrekkostenRijksmonumentpand(), 7200, "Z is higher");
    EXPECT_TRUE(Bool(Regeling(0)->VISConclusieNietGunstig()));
    EXPECT_TRUE(Tekst(Regeling(0)->BEROnderhoudskostenVerplichting()).empty());
    EXPECT_TRUE(Tekst(Hulp(0)->BERWaardeMonumentenpandEconomischVerkeer()).empty());
    EXPECT_TRUE(B()->HLPTotaalDeelOvergangsregeling().IsNil());

    // A lower economic value: a tie goes to the rule.
    Zet(Regeling(0)->economischeWaarde(0), "wBedrag", EVariant(25000));
    IsBedrag(Hulp(0)->AftrekkostenRijksmonumentpand(), 7200, "M = 4,000 + 3,200 = Z");
    EXPECT_TRUE(Bool(Regeling(0)->VISConclusieGelijk()));
    IsBedrag(B()->HLPTotaalDeelOvergangsregeling(), 4000, "tie");
    // Lower still: the rule is favourable and its values go to the message.
    Zet(Regeling(0)->economischeWaarde(0), "wBedrag", EVariant(20000));
    IsBedrag(Regeling(0)->Drempel(), 800);
    IsBedrag(Hulp(0)->AftrekkostenRijksmonumentpand(), 7400, "M = 4,200 + 3,200");
    EXPECT_TRUE(Bool(Regeling(0)->VISConclusieGunstig()));
    IsBedrag(Regeling(0)->BEROnderhoudskostenVerplichting(), 5000);
    IsBedrag(Hulp(0)->BERWaardeMonumentenpandEconomischVerkeer(), 20000);
    IsBedrag(Hulp(0)->BERDrempelkostenMonumentenpand(), 800);
    EXPECT_EQ(Char(Hulp(0)->BEREigenWoning()), 'N');
    IsBedrag(B()->HLPTotaalDeelOvergangsregeling(), 4200);
    IsBedrag(B()->BERAftrekOnderhoudskostenMonumentenpanden(), 3200);

    // The lived-in question unanswered: no threshold is subtracted.
    Zet(Regeling(0)->bewoontUDitMonupand(0), "cAntwoord", EVariant(' '));
    EXPECT_TRUE(Regeling(0)->Drempel().IsNil());
    IsBedrag(Regeling(0)->AftrekbareKosten(), 5000);
    EXPECT_NE(Char(Hulp(0)->BEREigenWoning()), 'J');
    EXPECT_NE(Char(Hulp(0)->BEREigenWoning()), 'N');
}

TEST_F(MonumentTest, ThresholdsOfALivedInBuildingFollowTheOwnHome) {
    struct Geval {
        const char* wat;
        char vol;  // the own home's ownership, 0 for no own home
        double wozPand, wozInBlok, procent;
        double drempel, woz, percentage;
    };
    const Geval gevallen[] = {
        {"full ownership", 'J', 400000, 0, 0, 3200, 400000, 100},
        {"no own home", 0, 400000, 0, 0, 3200, 400000, -1},
        {"shared, half", 'N', 0, 400000, 50, 1600, 400000, 50},
        {"shared, rounded down twice", 'N', 0, 333333, 33, 879, 333333, 33},
    };
    for (const Geval& g : gevallen) {
        NewModel();
        Huishouden(true);
        Zet(S()->monumentenPandenCheck(0), "bGeselecteerd", EVariant(true));
        if (g.vol) EigenWoning(500000, g.vol, g.vol == 'N' ? 50 : 0);
        Pand(0, 100000, 0);
        Overeenkomst(0, 90000, 0, 'J');
        if (g.wozPand) Zet(Regeling(0)->bewoontMonupand(0), "wWOZWaarde", EVariant(g.wozPand));
        if (g.wozInBlok) {
            Zet(Regeling(0)->gedeeldEigendom(0), "wWOZWaardeInBlok", EVariant(g.wozInBlok));
            Zet(Regeling(0)->gedeeldEigendom(0), "pcWaarde", EVariant(g.procent));
        }
        IsBedrag(Regeling(0)->Drempel(), g.drempel, std::string(g.wat) + ": threshold");
        IsBedrag(Regeling(0)->HLPWOZWaarde(), g.woz, std::string(g.wat) + ": WOZ used");
        IsBedrag(Hulp(0)->BERWozwaardeMonumentenpand(), g.woz, std::string(g.wat) + ": message");
        if (g.percentage < 0)
            EXPECT_TRUE(Hulp(0)->BERPercentageGerechtigheidMonumentenpand().IsNil()) << g.wat;
        else
            IsBedrag(Hulp(0)->BERPercentageGerechtigheidMonumentenpand(), g.percentage,
                     std::string(g.wat) + ": entitlement");
    }
}

TEST_F(MonumentTest, TheMaximumTextAndThePreFillOfTheFirstBuilding) {
    EigenWoning(450000, 'J');
    for (int i = 0; i < 2; ++i) {
        Pand(i, 100000, 0);
        Overeenkomst(i, 90000, 0, 'J');
        Regeling(i)->bewoontMonupand(0)->ACTVoorinvullen();
    }
    IsBedrag(Regeling(0)->bewoontMonupand(0)->WOZWaarde(), 450000, "first building pre-filled");
    EXPECT_TRUE(Regeling(1)->bewoontMonupand(0)->WOZWaarde().IsNil()) << "second unchanged";
    EXPECT_EQ(Tekst(Regeling(0)->bewoontMonupand(0)->TXTHetMaximaleAftrekbedragIs()), "");
    Zet(Regeling(0)->bewoontMonupand(0), "wWOZWaarde", EVariant(1000000));
    EXPECT_EQ(Tekst(Regeling(0)->bewoontMonupand(0)->TXTHetMaximaleAftrekbedragIs()), "");
    Zet(Regeling(0)->bewoontMonupand(0), "wWOZWaarde", EVariant(1000001));
    const std::string tekst =
        Tekst(Regeling(0)->bewoontMonupand(0)->TXTHetMaximaleAftrekbedragIs());
    EXPECT_EQ(tekst.rfind(" Het maximale aftrekbedrag is ", 0), 0u) << tekst;
    EXPECT_NE(tekst.find("2.025"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.back(), '.');
}

TEST_F(MonumentTest, TheBlockTotalAndTheValuesPerPerson) {
    Pand(0, 1500, 0);  // 1,200
    Pand(1, 0, 0);     // 0
    Pand(2, 1000, -1);
    EXPECT_TRUE(Hulp(2)->AftrekkostenRijksmonumentpand().IsNil());
    IsBedrag(B()->Totaal(), 1200);
    EXPECT_TRUE(Bool(B()->VISTotaal()));
    IsBedrag(S()->Totaal(), 1200, "the section's total");

    // The declarant's divided part 400 of 1,200: a third each way.
    CVerdeeldMonumentenPanden* d = A()->verdeling(0)->monumentenPanden(0);
    ASSERT_TRUE(d->Valid());
    Zet(d, "wBedrag", EVariant(400));
    IsBedrag(B()->BEROnderhoudskostenMonumentpandAangever(), 400, "declarant");
    host.HostSelectPerson(true);
    Cache::Reset();
    IsBedrag(B()->BEROnderhoudskostenMonumentpandAangever(), 800, "partner");
    host.HostSelectPerson(false);

    // The first row not full: no values, whatever the other rows hold.
    Zet(Hulp(0), "wSubsidie", EVariant(WS_BEDRAG));
    EXPECT_TRUE(B()->BERAftrekOnderhoudskostenMonumentenpanden().IsNil());
    EXPECT_TRUE(B()->BEROnderhoudskostenMonumentpandAangever().IsNil());

    // The tick off: nothing.
    Zet(S()->monumentenPandenCheck(0), "bGeselecteerd", EVariant(false));
    EXPECT_TRUE(B()->Totaal().IsNil());
}

TEST_F(MonumentTest, WithoutAWholeYearPartnerThePersonGetsTheWholeValue) {
    NewModel();
    Huishouden(false);
    Zet(S()->monumentenPandenCheck(0), "bGeselecteerd", EVariant(true));
    Pand(0, 2500, 0);
    IsBedrag(B()->BEROnderhoudskostenMonumentpandAangever(), 2000);
    EXPECT_TRUE(B()->BEROnderhoudskostenMonumentepandenOvergangsregeling().IsNil());
}

TEST_F(MonumentTest, ARowCountFromAFileBeyondTheBlockIsKeptWithinIt) {
    // Buildings 1 and 3 each with 4,600 under the transition rule.
    for (const int i : {0, 2}) {
        Pand(i, 10000, 0);
        Overeenkomst(i, 5000, 0, 'N');
        Zet(Regeling(i)->economischeWaarde(0), "wBedrag", EVariant(10000));
    }
    IsBedrag(B()->HLPTotaalDeelOvergangsregeling(), 9200, "three rows");
    // Stored raw, as a damaged or foreign file would bring it in: the last row counts once.
    for (const int aantal : {4, 1000}) {
        B()->AantalZichtbareRegels(EVariant(aantal), true, false);
        Cache::Reset();
        IsBedrag(B()->HLPTotaalDeelOvergangsregeling(), 9200, std::to_string(aantal));
    }
    B()->AantalZichtbareRegels(EVariant(-3), true, false);
    Cache::Reset();
    EXPECT_TRUE(B()->HLPTotaalDeelOvergangsregeling().IsNil());
}

TEST_F(MonumentTest, WarningsAgainstTheOwnHome) {
    Pand(0, 100000, 0);
    Overeenkomst(0, 90000, 0, 'J');
    Zet(Regeling(0)->bewoontMonupand(0), "wWOZWaarde", EVariant(300000));
    // No own home ticked in box 1.
    EXPECT_TRUE(Bool(Hulp(0)->WRNEigenWoningNietBox1()));
    EXPECT_TRUE(Bool(B()->WRNEigenWoningNietBox1()));
    EXPECT_TRUE(Bool(A()->box1(0)->WRNEigenWoningNietBox1()));

    // An own home of 300,000, saved; then its WOZ value changes while the building keeps 300,000.
    EigenWoning(300000, 'J');
    Lijst()->ACTSaveValues();
    Cache::Reset();
    EXPECT_FALSE(Bool(Hulp(0)->WRNEigenWoningNietBox1()));
    EXPECT_FALSE(Bool(B()->WRNWozWaardeMonupand()));
    Zet(Lijst()->eigenwoning(0)->woningHoofd(0)->regels(0), "wWoz", EVariant(320000));
    EXPECT_TRUE(Bool(Hulp(0)->WRNWozWaardeMonupand()));
    EXPECT_TRUE(Bool(B()->WRNWozWaardeMonupand()));
    // The building below the own home's smallest WOZ value.
    EXPECT_TRUE(Bool(B()->WRNEigenWoningWOZWaardeKomtNietOvereen()));
    Zet(Regeling(0)->bewoontMonupand(0), "wWOZWaarde", EVariant(320000));
    EXPECT_FALSE(Bool(B()->WRNWozWaardeMonupand()));
    EXPECT_FALSE(Bool(B()->WRNEigenWoningWOZWaardeKomtNietOvereen()));
}

TEST_F(MonumentTest, OpeningConfirmingAndRemovingABuilding) {
    Zet(B(), "iAantalZichtbareRegels", EVariant(2));
    // No description: message 5753 as an error with an OK button, the aid stays closed.
    EXPECT_FALSE(Bool(Hulp(1)->CLKOpenRekenhulp()));
    ASSERT_EQ(host.getoond.size(), 1u);
    EXPECT_EQ(host.getoond[0], "M5753");
    EXPECT_EQ(host.ernst[0], msg::kFout);
    EXPECT_EQ(host.stijlen[0], msg::kStijlOk);
    Pand(1, 10000, 2500, "Molen");
    EXPECT_TRUE(Bool(Hulp(1)->CLKOpenRekenhulp()));
    EXPECT_TRUE(Bool(Hulp(1)->VISWijzig()));
    EXPECT_FALSE(Bool(Hulp(1)->ERRNogNietAkkoord()));
    EXPECT_TRUE(Bool(Hulp(1)->ERRJaNeeVerplicht()));

    // No to 5754 keeps everything; yes clears the aid and the row.
    host.antwoord = msg::kAntwoordNee;
    EXPECT_FALSE(Bool(Hulp(1)->ACTVerwijder()));
    IsBedrag(Hulp(1)->AftrekkostenRijksmonumentpand(), 6000);
    host.antwoord = msg::kAntwoordJa;
    EXPECT_TRUE(Bool(Hulp(1)->ACTVerwijder()));
    EXPECT_EQ(host.getoond.back(), "M5754");
    EXPECT_EQ(host.stijlen.back(), msg::kStijlJaNee);
    EXPECT_TRUE(B()->regels(1)->Omschrijving().IsNil());
    EXPECT_TRUE(Hulp(1)->Onderhoudskosten().IsNil());
    EXPECT_FALSE(Bool(Hulp(1)->Done()));
    EXPECT_TRUE(B()->Totaal().IsNil());
}

// Study costs in the whole return model: the tree and its tables, which part and aid applies,
// each person's deduction with the threshold and the warning, the grant of the tax year, the
// earlier years with their year messages, the person texts and the values of the outgoing
// message for each selected person.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "form/deductions/Aftrek.h"
#include "form/deductions/Scholing.h"
#include "form/return/ZQCGOM.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"
#include "tests/form/deductions/Tekst.h"
#include "tests/support/MemberDump.h"
#include "tests/support/ReturnFixture.h"

namespace {

int gHeleJaarStudie = -1;  // -1: as the household says; 0 / 1: no / a whole-year partner

// Puts the whole-year partner answer under the test's control. A negative gHeleJaarStudie passes
// the call on to ZQCGOM with its arguments unchanged, so the household entered by the fixture
// decides. 0 or 1 answers at once, whatever the household holds.
class StudieRoot : public ZQCGOM {
public:
    GOM_OVERRIDE(HeleJaarFiscalePartner) {
        if (gHeleJaarStudie < 0) return ZQCGOM::HeleJaarFiscalePartner(value, raw, notify);
        return EVariant(gHeleJaarStudie == 1);
    }
};

// Answers the messages shown at once with the reply set by the test and keeps their texts; a
// message's text is its number ("M5701").
class StudieHost : public ReturnHost {
public:
    // Copies the text into getoond at once, because the pointer may lead into melding, which the
    // next GetMelding call overwrites. The order in getoond is the order of showing, and a null
    // text is kept as an empty entry so that the count stays right.
    int ShowMessage(int, const char* text, int, const char*) override {
        getoond.push_back(text ? text : "");
        return antwoord;
    }
    // The text is held in a member because the caller gets a bare pointer: a local string would be
    // gone on return. The pointer holds until the next call.
    const char* GetMelding(int number, bool* found) override {
        if (found) *found = true;
        melding = "M" + std::to_string(number);
        return melding.c_str();
    }
    // Counts the screen refreshes the model asks for; YearMessagesWithBothReplies uses the count
    // to see that a refused year is put back on the screen.
    void HostRefreshCurrentScreen() override { ++ververst; }
    int antwoord = msg::kAntwoordJa;
    int ververst = 0;
    std::vector<std::string> getoond;
    std::string melding;
};

class ScholingTest : public ReturnModelTest<StudieRoot, StudieHost> {
protected:
    ValutaClass valuta;

    void SetUp() override {
        // The global outlives a test, so a test that ends with 0 or 1 in it would decide the
        // partner question for the next one. Huishouden(true) below then gives the tests a
        // household with a partner by default.
        gHeleJaarStudie = -1;
        ReturnModelTest<StudieRoot, StudieHost>::SetUp();
        Huishouden(true);
        Cache::Reset();
    }

    ZQCAftrek* S() const { return static_cast<ZQCAftrek*>(A()->aftrek(0)); }
    CScholing* Sch() const { return S()->scholing(0); }
    CScholingsUitgaven* D() const { return Sch()->scholingAangever(0); }
    // The partner's part exists in the tree whether it applies or not. Tests may therefore call it
    // with the partner unticked or without a whole-year partner, and check Valid() or the empty
    // values it returns.
    CScholingsUitgaven* Pd() const { return Sch()->scholingPartner(0); }
    static void Vink(CBool* vinkje, bool aan) { Zet(vinkje, "bGeselecteerd", EVariant(aan)); }
    // Study costs ticked for the declarant, the partner or both.
    void Voor(bool aangever, bool partner) {
        Vink(S()->scholingCheck(0), true);
        Vink(S()->scholingAangeverCheck(0), aangever);
        Vink(S()->scholingPartnerCheck(0), partner);
    }
    // Rows of the costs aid without a grant.
    static void Kosten(CScholingsUitgaven* deel, std::initializer_list<double> bedragen,
                       std::optional<double> vergoeding = std::nullopt) {
        // The question is ticked first, since the aid counts only while its question is ticked. A
        // later call overwrites the rows from the first on and clears none, so a shorter list than
        // before leaves the old amounts in the rows after it.
        Zet(deel, "bStudieZonderBeursHuidigJaar", EVariant(true));
        CKostenGeenVergoedingRek* hulp = deel->kostenGeenVergoedingRek(0);
        CBlokSpec* b = hulp->blok(0);
        // The rows are made visible before they are filled. At least two are shown, so a single
        // amount leaves an empty second row that must not disturb the total.
        Zet(b, "iAantalZichtbareRegels",
            EVariant(static_cast<int>(std::max<size_t>(2, bedragen.size()))));
        int i = 0;
        for (double bedrag : bedragen) {
            CRegelSpec* r = b->regels(static_cast<unsigned short>(i));
            Zet(r, "sOmschrijving", EVariant(("Cursus " + std::to_string(i + 1)).c_str()));
            Zet(r, "wBedrag", EVariant(bedrag));
            ++i;
        }
        // Without a value the reimbursement keeps what an earlier call stored; it is not set to 0
        // or emptied. A negative value is written as it is, because Zet does not pass through the
        // check that QueryValidate makes.
        if (vergoeding) Zet(hulp, "wOntvangenVergoedingen", EVariant(*vergoeding));
    }
    // A period row: kind and months as their codes.
    static void Periode(CAftrekbareKostenBlok* b, int rij, const char* soort, const char* van,
                        const char* tot) {
        // The row count only grows here, so filling an earlier row again does not hide the later
        // ones.
        if (b->AantalZichtbaar() < rij + 1) Zet(b, "iAantalZichtbareRegels", EVariant(rij + 1));
        CAftrekbareKostenRegel* r = b->regels(static_cast<unsigned short>(rij));
        Zet(r->onderwijsType(0), "sAntwoord", EVariant(soort));
        Zet(r->periodeVan(0), "sAntwoord", EVariant(van));
        Zet(r->periodeTot(0), "sAntwoord", EVariant(tot));
    }
    // Chooses a year on row rij the way a screen does: the events around the write.
    void KiesJaar(CAftrekbareKostenVorigeJarenGeenGift* b, int rij, const char* jaar) {
        if (b->AantalZichtbaar() < rij + 1) Zet(b, "iAantalZichtbareRegels", EVariant(rij + 1));
        CJaar* j = b->regels(static_cast<unsigned short>(rij))->jaar(0);
        const int m = j->MethodID("sAntwoord");
        // The pair of events encloses the write: true before it, while the old year is still
        // stored, and false after it. The year messages and the return to the previous year are
        // tested through this path; a bare Zet stores the year without the events. The cache is
        // emptied last, so that the next read sees the year the model settled on, which may not be
        // the one passed in.
        CGOM::evtValueSet(true, j->Item(), m);
        Zet(j, "sAntwoord", jaar ? EVariant(jaar) : EVariant(AD_STRING));
        CGOM::evtValueSet(false, j->Item(), m);
        Cache::Reset();
    }
    static std::string Jaar(CAftrekbareKostenVorigeJarenGeenGift* b, int rij) {
        return Tekst(b->regels(static_cast<unsigned short>(rij))->jaar(0)->Antwoord());
    }
    // Keeps empty and 0 apart: nullopt demands a nil value, and 0 demands a value that is there.
    // The tolerance is for period norms, which are sums of amounts in cents such as 1664.12. The
    // ASSERT leaves only this helper, so the calling test goes on.
    static void IsStudiebedrag(const EVariant& v, std::optional<double> verwacht,
                               const char* wat = "") {
        if (!verwacht) {
            EXPECT_TRUE(v.IsNil()) << wat << " " << Double(v);
            return;
        }
        ASSERT_FALSE(v.IsNil()) << wat;
        EXPECT_NEAR(Double(v), *verwacht, 1e-9) << wat;
    }
};

TEST_F(ScholingTest, TreeTablesAndCreationOrder) {
    // The study-cost tree in creation order (rows after the first of a block and the partner's
    // part left out), with each class's member table the first time it is met.
    const std::string dump = memberdump::Boom(Sch(), Pd()->Item());
    const char* verwacht = R"(
scholing 0 | bDonePartner:2 BERTotaleKostenNaAftrek:8 BERTotaleKostenNaAftrekPartner:8 BERDrempel:8 BERDrempelPartner:8 BERTotaleKostenNaVergoed:8 BERTotaleKostenNaVergoedPartner:8 BERUitgavenOmschrijving:8 BERUitgavenOmschrijvingPartner:8 BERUitgavenBedrag:8 BERUitgavenBedragPartner:8 BERVergoeding:8 BERVergoedingPartner:8 Totaal:8
  scholingAangever 1 | bDone:2 bStudieZonderBeursHuidigJaar:2 bStudieMetBeursHuidigJaar:2 bStudieMetBeursVorigeJaren:2 SomAftrekbareKosten:8 Drempel:8 Totaal:8 WRNMaxScholing:8 MaxScholingBedrag:8 ERRAftrekbareStudieKostenMetBeurs:8 TXTVanNaamAangVanNaamFiPa:8 TXTURechtHebtNaamFipaRechtHeeft:8 TXTUwBeursDeBeursVanNaamFiPa:8 TXTUwDiplTermDeDiplTermVanNaamFiPa:8 TXTUNaamFiPa:8 VISPartnerBinnenlandBelastPlicht:8 VISSomAftrekbareKosten:8
    kostenGeenVergoedingRek 2 | wOntvangenVergoedingen:2 Totaal:8 ACTbDone:8 TXTUNaamFipa:8 VISSpecificeer:8 VISWijzig:8 Bedrag:8 VISBedragNietNegatief:8 bDone:2 BlokIsLeeg:8
      blok 3 | Bedrag:8 bDone:2 iAantalZichtbareRegels:2 RGLSchonen:8 ERRBlokOK:8 ERRIsLeeg:8
        regels(0) 4 | sOmschrijving:2 wBedrag:2 EDIOmschrijving:8 bDone:2 TXTIndexPlus1:8 ERRRegelOK:8 VISEersteRegel:8
      invoer 9 | wBedrag:2
    aftrekbareKostenWelBeursRek 10 | wWerkelijkeKosten:2 wOntvangenBeurs:2 bOVIXvoorgevuld:2 SubtotaalNormbedrag:8 Totaal:8 TXTMinimaalNormbedrag:8 TXTTweeKeerTotaalNormbedrag:8 ACTbDone:8 VISSpecificeer:8 VISWijzig:8 VISStudiekostenHogerVraagBeantwoord:8 bDone:2 BlokIsLeeg:8
      aftrekbareKostenWelBeursBlok 11 | TotaalNormbedrag:8 bDone:2 iAantalZichtbareRegels:2 RGLSchonen:8 ERRBlokOK:8 ERRIsLeeg:8
        regels(0) 12 | Normbedrag:8 ERROverlappendePeriodes:8 ERRPeriodeOngeldig:8 bDone:2 TXTIndexPlus1:8 ERRRegelOK:8 VISEersteRegel:8
          onderwijsType 13 | Init:8 Next:8 AantalItems:8 Tekst:8 IsInLijst:8 sAntwoord:2 Beantwoord:8
          periodeVan 14
          periodeTot 15
      studiekostenHogerVraag 60 | cAntwoord:2 EDIAntwoordJ:8 EDIAntwoordN:8 VISAntwoordJ:8 VISAntwoordN:8 VISBeantwoord:8 XMLAntwoordJ:8 XMLAntwoordN:8 XMLAntwoordJN:8 XMLAntwoordNotJN:8
    aftrekbareKostenVorigeJarenGeenGift 61 | Bedrag:8 ERRDubbelJaar:8 bDone:2 iAantalZichtbareRegels:2 RGLSchonen:8 ERRBlokOK:8 ERRIsLeeg:8
      regels(0) 62 | TXTGekozenJaar:8 WRNJaarGewijzigdGevuldeRekenhulp:8 ERRJaarLeeg:8 ERRAftrekbareStudieKostenVorigeJaren:8 ERRSpecificatieLeeg:8 bDone:2 TXTIndexPlus1:8 ERRRegelOK:8 VISEersteRegel:8
        jaar 63
        aftrekbareStudiekostenGeenGiftRek 64 | bOVIXvoorgevuld:2 Totaal:8 TXTTweeKeerTotaalNormbedrag:8 TXTGeselecteerdJaar:8 ACTbDone:8 VISSpecificeer:8 VISWijzig:8 VISHerrekendeOfWerkelijkeStudiekostenVraag:8 VISAftrekbaarBedrag:8 bDone:2 BlokIsLeeg:8
          aftrekbareKostenGeenGiftBlok 65
            regels(0) 66
              onderwijsType 67
              periodeVan 68
              periodeTot 69
          definitieveLening 114 | ERRLeeg:8 ERRTeHoog:8 wBedrag:2
          ontvangenBeurs 115 | ERRLeeg:8 wBedrag:2
          werkelijkeKosten 116 | ERRLeeg:8 ERRKostenTeLaag:8 WRNKostenTeLaag:8 wBedrag:2
          herrekendeStudiekostenHogerVraag 117
          werkelijkeStudiekostenHogerVraag 118
)";
    // The raw string opens with a line break for layout; adding 1 steps over it.
    EXPECT_EQ(dump, verwacht + 1) << dump;
    EXPECT_TRUE(D()->AangeverStuk());
    EXPECT_FALSE(Pd()->AangeverStuk());
    // The partner's part was left out of the dump, so its member table is compared here with the
    // declarant's. AangeverStuk is what tells the two parts apart.
    EXPECT_EQ(Pd()->ObjectMembers(), D()->ObjectMembers());
}

TEST_F(ScholingTest, WhichPartAppliesByTheTicksAndTheWholeYearPartner) {
    struct Geval {
        int heleJaar;
        bool vink, aangever, partner;
        bool scholing, deelAangever, deelPartner;
    };
    const Geval gevallen[] = {
        {0, true, false, false, true, true, false},  // without a whole-year partner: the tick
        {0, true, false, true, true, true, false},   // the person ticks do not apply then
        {1, true, false, false, false, false, false}, {1, true, false, true, true, false, true},
        {1, true, true, false, true, true, false},    {1, true, true, true, true, true, true},
        {1, false, true, true, false, false, false},  {0, false, false, false, false, false, false},
    };
    // Each case sets the partner answer and all three ticks, so no case depends on the one before.
    // The cache must be emptied because gHeleJaarStudie is a plain variable: changing it tells the
    // model nothing, and an answer kept from the previous case could be returned.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.heleJaar << g.vink << g.aangever << g.partner);
        gHeleJaarStudie = g.heleJaar;
        Vink(S()->scholingCheck(0), g.vink);
        Vink(S()->scholingAangeverCheck(0), g.aangever);
        Vink(S()->scholingPartnerCheck(0), g.partner);
        Cache::Reset();
        EXPECT_EQ(Sch()->Valid(), g.scholing);
        EXPECT_EQ(D()->Valid(), g.deelAangever);
        EXPECT_EQ(Pd()->Valid(), g.deelPartner);
    }
}

TEST_F(ScholingTest, EachPersonsDeductionWithThresholdWarningAndTheSectionTotal) {
    Voor(true, true);
    IsStudiebedrag(D()->SomAftrekbareKosten(), std::nullopt, "nothing filled in");
    IsStudiebedrag(D()->Totaal(), std::nullopt);
    IsStudiebedrag(Sch()->BERDrempel(), std::nullopt);
    IsStudiebedrag(Sch()->Totaal(), std::nullopt);

    // The costs are 300 + 200 - 100 = 400. The threshold of 500 is taken off after that and the
    // result is held at 0, while the message still reports the full threshold and the 400. Before
    // this call all of them were empty, because nothing had been filled in.
    Kosten(D(), {300, 200}, 100);
    IsStudiebedrag(D()->kostenGeenVergoedingRek(0)->Totaal(), 400);
    IsStudiebedrag(D()->SomAftrekbareKosten(), 400);
    IsStudiebedrag(D()->Totaal(), 0, "below the threshold: 0, not empty");
    IsStudiebedrag(Sch()->BERDrempel(), 500);
    IsStudiebedrag(Sch()->BERTotaleKostenNaVergoed(), 400);

    struct Geval {
        double kosten, totaal;
        bool waarschuwing;
    };
    // The warning looks at the amount after the threshold and starts above 15,000. 20,000 - 500 =
    // 19,500 warns; 15,500 - 500 is exactly 15,000 and does not, although the costs themselves are
    // higher. The declarant's part adds 0 in both cases, so the totals are the partner's.
    for (const Geval& g : {Geval{20000, 19500, true}, Geval{15500, 15000, false}}) {
        Kosten(Pd(), {g.kosten});
        IsStudiebedrag(Pd()->Totaal(), g.totaal);
        EXPECT_EQ(Bool(Pd()->WRNMaxScholing()), g.waarschuwing) << g.kosten;
        IsStudiebedrag(Sch()->Totaal(), g.totaal, "both parts added");
        IsStudiebedrag(S()->Totaal(), g.totaal, "in the section total");
    }
    // The costs question taken back: the aid stops counting, its rows stay.
    Zet(Pd(), "bStudieZonderBeursHuidigJaar", EVariant(false));
    IsStudiebedrag(Pd()->Totaal(), std::nullopt);
    EXPECT_FALSE(Bool(Pd()->kostenGeenVergoedingRek(0)->VISSpecificeer()));
    EXPECT_FALSE(Pd()->kostenGeenVergoedingRek(0)->IsLeeg());
    // The second argument, raw, reads the stored amount past the test of whether the part applies.
    // It shows that the row still holds the 15,500 of the last case.
    IsStudiebedrag(
        Pd()->kostenGeenVergoedingRek(0)->blok(0)->regels(0)->Bedrag(EVariant::NULLVariant, true),
        15500);
    // Only the partner ticked: the section total is the partner's.
    Zet(Pd(), "bStudieZonderBeursHuidigJaar", EVariant(true));
    // The partner's 15,000 is back without filling anything in again, because the rows were kept
    // when the question was taken back. With the declarant unticked the partner's part must still
    // be reached on its own.
    Vink(S()->scholingAangeverCheck(0), false);
    IsStudiebedrag(Sch()->Totaal(), 15000);
}

TEST_F(ScholingTest, CostsAidDoneMarkAndDirectAmount) {
    Voor(true, false);
    Zet(D(), "bStudieZonderBeursHuidigJaar", EVariant(true));
    CKostenGeenVergoedingRek* hulp = D()->kostenGeenVergoedingRek(0);
    // The amount goes into the aid without any rows. Totaal takes it, but IsLeeg does not, and the
    // buttons follow IsLeeg: the aid still offers to specify, even after it is marked done.
    Zet(hulp->invoer(0), "wBedrag", EVariant(800));
    IsStudiebedrag(hulp->Totaal(), 800);
    EXPECT_TRUE(hulp->IsLeeg()) << "the direct amount is not looked at";
    EXPECT_TRUE(Bool(hulp->ACTbDone()));
    // Confirming a second time must leave the mark set. An action that switched it back and forth
    // would pass the first call and fail on Done() below.
    EXPECT_TRUE(Bool(hulp->ACTbDone()));
    EXPECT_TRUE(Bool(hulp->Done()));
    EXPECT_TRUE(Bool(hulp->VISSpecificeer()));
    EXPECT_FALSE(Bool(hulp->VISWijzig()));
    // A reimbursement does count as content, so the aid is no longer empty and the button changes
    // from specify to change. It is taken off the direct amount too: 800 - 100 = 700.
    Zet(hulp, "wOntvangenVergoedingen", EVariant(100));
    EXPECT_FALSE(Bool(hulp->VISSpecificeer()));
    EXPECT_TRUE(Bool(hulp->VISWijzig()));
    IsStudiebedrag(hulp->Totaal(), 700);
    EXPECT_EQ(Tekst(hulp->TXTUNaamFipa()), "u");
}

// A reimbursement typed below 0 would raise the costs while the message reports it as 0: the
// screen refuses it with its message and keeps the old value.
TEST_F(ScholingTest, ATypedNegativeReimbursementIsRefusedAndTheOldValueStays) {
    Voor(true, false);
    Kosten(D(), {300}, 100);
    CKostenGeenVergoedingRek* hulp = D()->kostenGeenVergoedingRek(0);
    const int lid = hulp->MethodID("wOntvangenVergoedingen");
    // The member is looked up by name. Without this check a wrong name would hand a useless number
    // to QueryValidate, and the cases would say nothing about the reimbursement.
    ASSERT_GE(lid, 0);
    struct Geval {
        const char* tekst;
        const char* melding;  // empty: accepted
        double daarna;
    };
    // The order matters because the cases share one aid: the refused ones come first and expect
    // the 100 stored by Kosten, and the accepted ones then replace it.
    const Geval gevallen[] = {
        {"-1", "M5703", 100},
        {"-250", "M5703", 100},
        {"0", "", 0},
        {"250", "", 250},
    };
    for (const Geval& f : gevallen) {
        SCOPED_TRACE(f.tekst);
        host.messages.clear();
        // Tests the typed text as the screen does before storing it. The message of a refusal is
        // read from host.messages, not from getoond, and the list is cleared for each case so that
        // exactly one message can be demanded.
        const bool aanvaard = hulp->QueryValidate(lid, f.tekst, nullptr);
        EXPECT_EQ(aanvaard, *f.melding == '\0');
        if (!aanvaard) {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0], f.melding);
        } else {
            Zet(hulp, "wOntvangenVergoedingen", EVariant(f.daarna));
        }
        EXPECT_NEAR(Double(hulp->OntvangenVergoedingen()), f.daarna, 1e-9);
    }
}

TEST_F(ScholingTest, MessageValuesOfTheSelectedPersonAndTheOther) {
    Voor(true, true);
    // The negative reimbursement is written past the input check, as stored data could hold it.
    // The declarant's amounts become 300 + 200 + 50 = 550, then 550 + 20 = 570 after the
    // reimbursement, and 70 after the threshold.
    Kosten(D(), {300, 200, 50}, -20);
    // The third row's description is longer than the message takes.
    Zet(D()->kostenGeenVergoedingRek(0)->blok(0)->regels(2), "sOmschrijving",
        EVariant(std::string(70, 'x').c_str()));
    Zet(Pd(), "bStudieMetBeursHuidigJaar", EVariant(true));
    CAftrekbareKostenWelBeursRek* beurs = Pd()->aftrekbareKostenWelBeursRek(0);
    Periode(beurs->aftrekbareKostenWelBeursBlok(0), 0, "1", "1", "12");
    Zet(beurs->studiekostenHogerVraag(0), "cAntwoord", EVariant('N'));
    // The partner has only the grant aid: kind 1 from January to December gives 1664.12, rounded
    // up to 1665. The answer 'N' takes that norm total as the costs, so 1500 is left and 1000
    // after the threshold.
    Zet(beurs, "wOntvangenBeurs", EVariant(165));  // 1665 - 165 = 1500

    struct Positie {
        EVariant n;
        const char* omschrijving;
        std::optional<double> bedrag;
    };
    // Sixty characters is what remains of the seventy stored. The string must live as long as the
    // table below, which keeps only a pointer to its text.
    const std::string lang(60, 'x');
    // Positions 0 to 4 are the five costs rows, 5 is the grant of the tax year and 6 the earlier
    // years. An unused, negative, empty or too high position gives an empty text and an empty
    // amount, not an error.
    const Positie aangever[] = {
        {EVariant(0), "Cursus 1", 300},   {EVariant(1), "Cursus 2", 200},
        {EVariant(2), lang.c_str(), 50},  {EVariant(3), "", std::nullopt},
        {EVariant(4), "", std::nullopt},  {EVariant(5), "", std::nullopt},
        {EVariant(6), "", std::nullopt},  {EVariant(7), "", std::nullopt},
        {EVariant(-1), "", std::nullopt}, {EVariant(WS_BEDRAG), "", std::nullopt},
    };
    const Positie partner[] = {
        {EVariant(0), "", std::nullopt},
        {EVariant(5), "Studie met studiefinanciering in 2012", 1500},
        {EVariant(6), "", std::nullopt},
    };
    for (bool partnerGekozen : {false, true}) {
        SCOPED_TRACE(partnerGekozen ? "partner selected" : "declarant selected");
        host.HostSelectPerson(partnerGekozen);
        Cache::Reset();
        // The plain members speak for the selected person and the Partner members for the other
        // one. In both helpers ander is true for the partner's values and false for the
        // declarant's, whoever is selected. It differs from partnerGekozen exactly when the wanted
        // person is not the selected one. The declarant's values with the partner selected, for
        // example, come from the Partner member.
        auto omschrijving = [&](bool ander, const EVariant& n) {
            return Tekst(ander != partnerGekozen ? Sch()->BERUitgavenOmschrijvingPartner(n)
                                                 : Sch()->BERUitgavenOmschrijving(n));
        };
        auto bedrag = [&](bool ander, const EVariant& n) {
            return ander != partnerGekozen ? Sch()->BERUitgavenBedragPartner(n)
                                           : Sch()->BERUitgavenBedrag(n);
        };
        for (const Positie& p : aangever) {
            EXPECT_EQ(omschrijving(false, p.n), p.omschrijving) << Tekst(p.n);
            IsStudiebedrag(bedrag(false, p.n), p.bedrag);
        }
        for (const Positie& p : partner) {
            EXPECT_EQ(omschrijving(true, p.n), p.omschrijving) << Tekst(p.n);
            IsStudiebedrag(bedrag(true, p.n), p.bedrag);
        }
        const bool a = !partnerGekozen;
        IsStudiebedrag(a ? Sch()->BERVergoeding() : Sch()->BERVergoedingPartner(), 0,
                       "a negative reimbursement is given as 0");
        IsStudiebedrag(
            a ? Sch()->BERTotaleKostenNaVergoed() : Sch()->BERTotaleKostenNaVergoedPartner(), 570,
            "the negative reimbursement is subtracted as stored");
        IsStudiebedrag(
            a ? Sch()->BERTotaleKostenNaAftrek() : Sch()->BERTotaleKostenNaAftrekPartner(), 70);
        IsStudiebedrag(
            a ? Sch()->BERTotaleKostenNaAftrekPartner() : Sch()->BERTotaleKostenNaAftrek(), 1000);
        IsStudiebedrag(a ? Sch()->BERVergoedingPartner() : Sch()->BERVergoeding(), std::nullopt);
    }
    // Without a whole-year partner only the declarant's part applies: the twins are empty.
    host.HostSelectPerson(false);
    // The change of the global needs an emptied cache to be seen. The partner's tick and data are
    // still stored, so the empty values below come from the partner answer alone.
    gHeleJaarStudie = 0;
    Cache::Reset();
    IsStudiebedrag(Sch()->BERTotaleKostenNaAftrekPartner(), std::nullopt);
    IsStudiebedrag(Sch()->BERDrempelPartner(), std::nullopt);
    IsStudiebedrag(Sch()->BERTotaleKostenNaAftrek(), 70);
    EXPECT_EQ(Tekst(D()->TXTVanNaamAangVanNaamFiPa()), "");
}

TEST_F(ScholingTest, PersonTextsOfEachPart) {
    Voor(true, true);
    const std::string a = Tekst(root->NaamAangever());
    const std::string p = Tekst(root->NaamPartner());
    struct Geval {
        // The texts are called through member pointers, which do not carry default arguments. That
        // is why the loop below passes all three: no new value, not raw, no notification.
        EVariant (CScholingsUitgaven::*regel)(const EVariant&, bool, bool);
        std::string aangever, partner;
    };
    const Geval gevallen[] = {
        {&CScholingsUitgaven::TXTVanNaamAangVanNaamFiPa, "van " + a, "van " + p},
        {&CScholingsUitgaven::TXTURechtHebtNaamFipaRechtHeeft, "u recht hebt", p + " recht heeft"},
        {&CScholingsUitgaven::TXTUwBeursDeBeursVanNaamFiPa, "uw studiefinanciering",
         "de studiefinanciering van " + p},
        {&CScholingsUitgaven::TXTUwDiplTermDeDiplTermVanNaamFiPa, "uw diplomatermijn",
         "de diplomatermijn van " + p},
        {&CScholingsUitgaven::TXTUNaamFiPa, "u", p},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(Tekst((D()->*g.regel)(EVariant::NULLVariant, false, false)), g.aangever);
        EXPECT_EQ(Tekst((Pd()->*g.regel)(EVariant::NULLVariant, false, false)), g.partner);
    }
    Vink(S()->scholingPartnerCheck(0), false);
    EXPECT_EQ(Tekst(Pd()->TXTUNaamFiPa()), "") << "a part that does not apply has no texts";
    EXPECT_FALSE(Bool(Pd()->VISPartnerBinnenlandBelastPlicht()));
    // Here none of the three study-cost questions is ticked for the declarant. Ticking the earlier
    // years alone is enough to show the sum, even though nothing has been filled in there.
    EXPECT_FALSE(Bool(D()->VISSomAftrekbareKosten()));
    Zet(D(), "bStudieMetBeursVorigeJaren", EVariant(true));
    EXPECT_TRUE(Bool(D()->VISSomAftrekbareKosten()));
}

TEST_F(ScholingTest, GrantOfTheTaxYearWithItsPeriodsAndDoneMark) {
    Voor(true, false);
    CAftrekbareKostenWelBeursRek* beurs = D()->aftrekbareKostenWelBeursRek(0);
    CAftrekbareKostenWelBeursBlok* blok = beurs->aftrekbareKostenWelBeursBlok(0);
    // While the grant is not claimed the aid holds nothing up (else every part without a grant
    // would stay blocked).
    EXPECT_FALSE(Bool(D()->ERRAftrekbareStudieKostenMetBeurs()));
    Zet(D(), "bStudieMetBeursHuidigJaar", EVariant(true));
    // The question depends on the norm total, which needs a valid period. An aid that is ticked
    // but empty does not hold the part up; the error comes once something is filled in and lasts
    // until the aid is confirmed.
    EXPECT_FALSE(beurs->studiekostenHogerVraag(0)->Valid()) << "no norm total yet";
    IsStudiebedrag(beurs->Totaal(), std::nullopt);
    EXPECT_FALSE(Bool(D()->ERRAftrekbareStudieKostenMetBeurs())) << "empty aid";

    Periode(blok, 0, "1", "1", "12");
    IsStudiebedrag(blok->regels(0)->Normbedrag(), 1664.12);
    IsStudiebedrag(blok->TotaalNormbedrag(), 1665);
    EXPECT_TRUE(beurs->studiekostenHogerVraag(0)->Valid());
    EXPECT_TRUE(Bool(D()->ERRAftrekbareStudieKostenMetBeurs())) << "filled, not completed";
    IsStudiebedrag(beurs->Totaal(), std::nullopt, "question unanswered");
    IsStudiebedrag(beurs->TXTTweeKeerTotaalNormbedrag(), 3330);

    Zet(beurs->studiekostenHogerVraag(0), "cAntwoord", EVariant('N'));
    // With 'N' the norm total stands for the costs: 1665 - 1000 = 665. With 'J' below, the actual
    // costs less the norm total count, but not less than the norm total: 2000 - 1665 = 335 is
    // raised to 1665.
    Zet(beurs, "wOntvangenBeurs", EVariant(1000));
    IsStudiebedrag(beurs->Totaal(), 665);
    Zet(beurs->studiekostenHogerVraag(0), "cAntwoord", EVariant('J'));
    Zet(beurs, "wWerkelijkeKosten", EVariant(2000));
    IsStudiebedrag(beurs->SubtotaalNormbedrag(), 1665, "at least the norm total");
    // The norm total in the money format, not the formatted text turned back into an amount.
    const std::string minimaal = Tekst(beurs->TXTMinimaalNormbedrag());
    EXPECT_EQ(minimaal.rfind("(minimaal ", 0), 0u) << minimaal;
    EXPECT_NE(minimaal.find("1.665)"), std::string::npos) << minimaal;
    // 4000 - 1665 = 2335 is above the norm total, so the minimum does not apply and its text
    // disappears. The grant leaves 2335 - 1000 = 1335, and the threshold 835.
    Zet(beurs, "wWerkelijkeKosten", EVariant(4000));
    IsStudiebedrag(beurs->Totaal(), 1335);
    EXPECT_EQ(Tekst(beurs->TXTMinimaalNormbedrag()), "");
    IsStudiebedrag(D()->Totaal(), 835);

    // A second period overlapping the first; a third from November to March.
    Periode(blok, 1, "2", "5", "8");
    Periode(blok, 2, "1", "11", "3");
    // An overlap is marked on the later row, not on the one it collides with. The third row runs
    // backwards, so it gets the error for an invalid period and adds no norm. The total is 1664.12
    // + 807 = 2471.12, rounded up to 2472.
    EXPECT_FALSE(Bool(blok->regels(0)->ERROverlappendePeriodes()));
    EXPECT_TRUE(Bool(blok->regels(1)->ERROverlappendePeriodes()));
    EXPECT_TRUE(Bool(blok->regels(2)->ERRPeriodeOngeldig()));
    EXPECT_FALSE(Bool(blok->regels(1)->ERRPeriodeOngeldig()));
    IsStudiebedrag(blok->regels(2)->Normbedrag(), std::nullopt);
    // 1664.12 + 4 x 201.75 both counted while the overlap error holds.
    IsStudiebedrag(blok->TotaalNormbedrag(), 2472);

    EXPECT_TRUE(Bool(beurs->ACTbDone()));
    EXPECT_FALSE(Bool(D()->ERRAftrekbareStudieKostenMetBeurs()));
    EXPECT_TRUE(Bool(beurs->VISWijzig()));
    // Unticked, the stored amounts stay and read as empty.
    Zet(D(), "bStudieMetBeursHuidigJaar", EVariant(false));
    IsStudiebedrag(beurs->OntvangenBeurs(), std::nullopt);
    IsStudiebedrag(beurs->OntvangenBeurs(EVariant::NULLVariant, true), 1000);
    EXPECT_FALSE(Bool(D()->ERRAftrekbareStudieKostenMetBeurs()));
    // A reset (the take-over of pre-filled study finance) clears the aid and its mark.
    Zet(beurs, "bOVIXvoorgevuld", EVariant(true));
    // The grant is unticked at this point, so ordinary reads would be empty whatever Reset did.
    // The raw reads below show that the stored amount and the pre-filled mark themselves are gone.
    beurs->Reset();
    EXPECT_FALSE(Bool(beurs->OVIXvoorgevuld(EVariant::NULLVariant, true)));
    IsStudiebedrag(beurs->OntvangenBeurs(EVariant::NULLVariant, true), std::nullopt);
}

TEST_F(ScholingTest, EarlierYearWithItsQuestionAndAmount) {
    Voor(true, false);
    Zet(D(), "bStudieMetBeursVorigeJaren", EVariant(true));
    CAftrekbareKostenVorigeJarenGeenGift* jaren = D()->aftrekbareKostenVorigeJarenGeenGift(0);
    KiesJaar(jaren, 0, "2008");
    CAftrekbareStudiekostenGeenGiftRek* hulp =
        jaren->regels(0)->aftrekbareStudiekostenGeenGiftRek(0);
    CAftrekbareKostenGeenGiftBlok* blok = hulp->aftrekbareKostenGeenGiftBlok(0);
    // A year alone is not enough: its row asks for a filled aid. The loan in turn waits for a norm
    // total, so the period must be entered before the amounts.
    EXPECT_TRUE(Bool(jaren->regels(0)->ERRSpecificatieLeeg()));
    EXPECT_FALSE(hulp->definitieveLening(0)->Valid()) << "no norm total yet";
    Periode(blok, 0, "1", "3", "6");
    IsStudiebedrag(blok->TotaalNormbedrag(), 517);  // 4 x 129.25 of 2008
    Zet(hulp->definitieveLening(0), "wBedrag", EVariant(1000));
    Zet(hulp->ontvangenBeurs(0), "wBedrag", EVariant(800));
    // In 2008 the last month decides which of the two questions is put. Up to June it is the one
    // on the actual costs; a period ending in July switches to the recalculated ones. The two are
    // not valid together.
    EXPECT_TRUE(hulp->werkelijkeStudiekostenHogerVraag(0)->Valid()) << "2008 up to June";
    EXPECT_FALSE(hulp->herrekendeStudiekostenHogerVraag(0)->Valid());
    IsStudiebedrag(hulp->Totaal(), std::nullopt, "question unanswered");
    Zet(hulp->werkelijkeStudiekostenHogerVraag(0), "cAntwoord", EVariant('N'));
    IsStudiebedrag(hulp->Totaal(), 717);  // min(1000, 517 - (800 - 1000))

    // Only the end month changes; kind and start month stay. The 'N' given to the other question
    // does not carry over, so the total is empty again until the new question is answered.
    Zet(blok->regels(0)->periodeTot(0), "sAntwoord", EVariant("7"));
    IsStudiebedrag(blok->TotaalNormbedrag(), 647);  // 5 x 129.25 = 646.25
    EXPECT_TRUE(hulp->herrekendeStudiekostenHogerVraag(0)->Valid()) << "a period after June";
    EXPECT_FALSE(hulp->werkelijkeStudiekostenHogerVraag(0)->Valid());
    IsStudiebedrag(hulp->Totaal(), std::nullopt);
    Zet(hulp->herrekendeStudiekostenHogerVraag(0), "cAntwoord", EVariant('J'));
    EXPECT_TRUE(hulp->werkelijkeKosten(0)->Valid());
    // The costs less the norm total and the grant give X. Here X is -447, which is taken off the
    // loan: 1000 - 447 = 553. With 3000 below, X is 1553, and as it is above 0 the loan of 1000
    // counts in full. Costs of 1000 draw the warning but not the error.
    Zet(hulp->werkelijkeKosten(0), "wBedrag", EVariant(1000));
    EXPECT_TRUE(Bool(hulp->werkelijkeKosten(0)->WRNKostenTeLaag()));
    EXPECT_FALSE(Bool(hulp->werkelijkeKosten(0)->ERRKostenTeLaag()));
    IsStudiebedrag(hulp->Totaal(), 553);  // X = 1000 - 647 - 800 = -447
    Zet(hulp->werkelijkeKosten(0), "wBedrag", EVariant(3000));
    IsStudiebedrag(hulp->Totaal(), 1000);
    IsStudiebedrag(jaren->Bedrag(), 1000);
    // The threshold applies to the earlier years as well: 1000 - 500 = 500. The message gets 1000
    // at position 6, before the threshold.
    IsStudiebedrag(D()->Totaal(), 500);
    EXPECT_EQ(Tekst(D()->UitgavenOmschrijving(EVariant(6))),
              "Studie met studiefinanciering in vorige jaren");
    IsStudiebedrag(D()->UitgavenBedrag(EVariant(6)), 1000);
    EXPECT_TRUE(Bool(jaren->regels(0)->ERRAftrekbareStudieKostenVorigeJaren()));
    hulp->ACTbDone();
    EXPECT_FALSE(Bool(jaren->regels(0)->ERRAftrekbareStudieKostenVorigeJaren()));
    EXPECT_EQ(Tekst(hulp->TXTGeselecteerdJaar()), "2008");
    EXPECT_TRUE(host.getoond.empty());
}

TEST_F(ScholingTest, YearMessagesWithBothReplies) {
    Voor(true, false);
    Zet(D(), "bStudieMetBeursVorigeJaren", EVariant(true));
    CAftrekbareKostenVorigeJarenGeenGift* jaren = D()->aftrekbareKostenVorigeJarenGeenGift(0);
    KiesJaar(jaren, 0, "2005");
    // The reply is yes here, and still the year is taken back: the message on a double year leaves
    // no choice. A row that had no year becomes empty again, and one that had 2006 returns to 2006
    // below.
    KiesJaar(jaren, 1, "2005");
    EXPECT_EQ(host.getoond, std::vector<std::string>{"M5701"});
    EXPECT_EQ(Jaar(jaren, 1), "") << "the row returns to its previous year (none)";
    KiesJaar(jaren, 1, "2006");
    KiesJaar(jaren, 1, "2005");
    EXPECT_EQ(Jaar(jaren, 1), "2006");
    // One refresh for each of the two refused years. The accepted choices of 2005 and 2006 have
    // asked for none.
    EXPECT_EQ(host.ververst, 2);

    // A filled aid: No keeps the year and the data, Yes clears the aid.
    CAftrekbareStudiekostenGeenGiftRek* hulp =
        jaren->regels(1)->aftrekbareStudiekostenGeenGiftRek(0);
    Periode(hulp->aftrekbareKostenGeenGiftBlok(0), 0, "2", "1", "4");
    host.getoond.clear();
    // Changing the year of a filled aid asks first. After no, the row goes back to 2006 with its
    // period intact; after yes, 2004 stays and the aid is emptied, which is why the change to 2003
    // further on passes in silence.
    host.antwoord = msg::kAntwoordNee;
    KiesJaar(jaren, 1, "2004");
    EXPECT_EQ(host.getoond, std::vector<std::string>{"M5702"});
    EXPECT_EQ(Jaar(jaren, 1), "2006");
    EXPECT_FALSE(hulp->IsLeeg());
    host.antwoord = msg::kAntwoordJa;
    KiesJaar(jaren, 1, "2004");
    EXPECT_EQ(Jaar(jaren, 1), "2004");
    EXPECT_TRUE(hulp->IsLeeg());
    // An empty aid: the year changes without a question.
    host.getoond.clear();
    KiesJaar(jaren, 1, "2003");
    EXPECT_TRUE(host.getoond.empty());

    // A row without a year: 5700 once, until a year is chosen on it.
    KiesJaar(jaren, 2, nullptr);
    CRegelAftrekKostenVorigeJarenGeenGift* leeg = jaren->regels(2);
    // ERRJaarLeeg answers false while the row has no year and true once it has one. Asking also
    // shows the message, so the second call checks that it is not shown again.
    EXPECT_FALSE(Bool(leeg->ERRJaarLeeg()));
    EXPECT_FALSE(Bool(leeg->ERRJaarLeeg()));
    EXPECT_EQ(host.getoond, std::vector<std::string>{"M5700"});
    KiesJaar(jaren, 2, "2010");
    EXPECT_TRUE(Bool(leeg->ERRJaarLeeg()));
    KiesJaar(jaren, 2, nullptr);
    EXPECT_FALSE(Bool(leeg->ERRJaarLeeg()));
    // Choosing 2010 and removing it again makes the message due once more. Two entries in all also
    // means that the choice of 2010 itself showed nothing.
    EXPECT_EQ(host.getoond.size(), 2u);
}

TEST_F(ScholingTest, YearsAndMonthsFromAFileOutsideTheListsGiveNoNormsAndNoMarks) {
    Voor(true, false);
    Zet(D(), "bStudieMetBeursVorigeJaren", EVariant(true));
    CAftrekbareKostenVorigeJarenGeenGift* jaren = D()->aftrekbareKostenVorigeJarenGeenGift(0);
    Zet(jaren, "iAantalZichtbareRegels", EVariant(3));
    // The earlier years run from 2001 to 2011. 2012 has norms of its own as the tax year, but must
    // not get them in a row for an earlier year, and 1999 lies before the tables.
    const char* opgeslagen[] = {"2012", "2012", "1999"};
    for (int i = 0; i < 3; ++i) {
        CRegelAftrekKostenVorigeJarenGeenGift* r = jaren->regels(static_cast<unsigned short>(i));
        // Written with Zet and without the events of KiesJaar, as loading would bring the year in,
        // so nothing turns it back before it is read.
        Zet(r->jaar(0), "sAntwoord", EVariant(opgeslagen[i]));
        Periode(r->aftrekbareStudiekostenGeenGiftRek(0)->aftrekbareKostenGeenGiftBlok(0), 0, "1",
                "1", "2");
    }
    // 2012 stands in two rows and still gives no mark, because a year outside the list is not
    // compared.
    EXPECT_FALSE(Bool(jaren->ERRDubbelJaar()));
    for (int i = 0; i < 3; ++i) {
        CAftrekbareKostenGeenGiftBlok* b = jaren->regels(static_cast<unsigned short>(i))
                                               ->aftrekbareStudiekostenGeenGiftRek(0)
                                               ->aftrekbareKostenGeenGiftBlok(0);
        IsStudiebedrag(b->regels(0)->Normbedrag(), std::nullopt, opgeslagen[i]);
    }
    // Month codes out of range in a period of the tax year.
    Zet(D(), "bStudieMetBeursHuidigJaar", EVariant(true));
    CAftrekbareKostenWelBeursBlok* blok =
        D()->aftrekbareKostenWelBeursRek(0)->aftrekbareKostenWelBeursBlok(0);
    // Months 0 to 13 would cover the whole year if they were taken as they stand. The row must
    // count as no period at all: it has no norm, it does not make the next row an overlap, and the
    // total is that of the second row alone.
    Periode(blok, 0, "1", "0", "13");
    Periode(blok, 1, "1", "1", "12");
    IsStudiebedrag(blok->regels(0)->Normbedrag(), std::nullopt);
    EXPECT_FALSE(Bool(blok->regels(1)->ERROverlappendePeriodes()));
    IsStudiebedrag(blok->TotaalNormbedrag(), 1665);
}

}  // namespace

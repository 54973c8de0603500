// The amounts to set off over the whole model: tables and children, the single and joint
// matrices of questions, tick boxes, items and errors, the dividend and gaming tax per person
// with its message rows, the provisional assessments, the EU source tax, the dividend block's
// rows and marks, and the question before pre-filled ticks are removed.

#include <algorithm>
#include <string>
#include <vector>

#include "form/computation/assessment/Overzicht.h"
#include "form/return/division/Verdeling.h"
#include "runtime/model/Transaction.h"
#include "tests/form/foreign/VerrekenFixture.h"

namespace {

// Pins the member tables by name, kind and position: adding, renaming or moving a member changes
// the list and fails here. Small components are compared as a whole; the dividend row and block
// are checked at chosen positions.
TEST_F(VerrekenTest, MemberTablesAndChildrenKeepTheFileLayout) {
    ZQCTeVerrekenenBedragen* s = S(A());
    struct Geval {
        const Component* c;
        std::vector<std::string> tabel;
    };
    // The number after a name is the member's GomRefType as VerrekenLeden writes it, so a change
    // of kind alone also breaks the comparison.
    const std::vector<Geval> gevallen = {
        {s,
         {"bDone 2", "bTaskDone 4", "BERTeVerrekenenDividendEnKansspelbelasting 8",
          "BERTeVerrekenenDivOfKansspelbelOmschrijving 8",
          "BERTeVerrekenenDivOfKansspelbelRekeningNr 8", "BERTeVerrekenenDivOfKansspelbelBedrag 8",
          "ERRKansspelbelasting 8", "ERRVerliezen 8", "ERRVoorlopigeAanslagTeruggaafZQPV 8",
          "ERRVoorlopigeAanslagTeruggaafZVW 8", "ERRBronheffing 8",
          "ACTVooringevuldeVinkjesUitgevinkt 8"}},
        {s->teVerrekenenVerliezen(0),
         {"bDone 2", "wVerliezenBox1 2", "wVerliezenBox2 2", "wBelastingkortingBox2In2001 2"}},
        {s->teVerrekenenVAT(0), {"bVooringevuld 2", "bDone 2"}},
        {s->teVerrekenenVAT(0)->teVerrekenenVATZQPV(0),
         {"wBedragVA 2", "wBedragVT 2", "ERRBetaaldEnOntvangen 8"}},
        {s->teVerrekenenVAT(0)->teVerrekenenVATZVW(0), {"wBedrag 2"}},
        {s->teVerrekenenBronheffing(0), {"bDone 2", "Totaal 8"}},
        {s->teVerrekenenBronheffing(0)->blok(0)->regels(0),
         {"wBronheffing 2", "bDone 2", "TXTIndexPlus1 8", "ERRRegelOK 8", "VISEersteRegel 8"}},
        {Deel(A()),
         {"bDone 2", "TXTDividendEnOfKansspel 8", "TXTDividendEnOfKansspelBelasting 8",
          "TXTVanNaamAangEnOfFiPa 8"}},
        {Deel(A())->kansspelbelastingPartner(0), {"ERRVerplichtVeld 8", "wBedrag 2"}},
        {Dividend(A())->regels(0)->Rekening(),
         {"bIsEnOf 2", "bIsVanKind 2", "sNr 2", "WRNRekeningNummerNietOk 8", "BERRekNr 8"}},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(VerrekenLeden(g.c), g.tabel) << g.c->Name();
    }
    const std::vector<std::string> regel = VerrekenLeden(Dividend(A())->regels(0));
    // ASSERT rather than EXPECT, because the fixed indexes below would read past the end of a
    // shorter table.
    ASSERT_GE(regel.size(), 16u);
    EXPECT_EQ(regel[0], "wOvixSaldo 2");
    EXPECT_EQ(regel[8], "bEnOfRekening3 2");
    EXPECT_EQ(regel[13], "VISRegelTekst 8");
    EXPECT_EQ(regel[14], "sOmschrijving 2");
    const std::vector<std::string> blok = VerrekenLeden(Dividend(A()));
    ASSERT_GE(blok.size(), 9u);
    EXPECT_EQ(blok[0], "bOVIXvoorgevuld 2");
    EXPECT_EQ(blok[7], "OntvinkAanmerkelijkBelang 8");
    EXPECT_EQ(blok[8], "Bedrag 8");

    // The person's own children in creation order (object indexes rise with it); the shared
    // part and questions are one object for both persons, reached from both.
    const std::vector<const Component*> kinderen = {
        s->bronheffingCheck(0),
        s->teVerrekenenBronheffing(0),
        s->teVerrekenenVAT(0),
        s->teVerrekenenVerliezen(0),
        s->kansspelbelastingCheck(0),
        s->verliezenCheck(0),
        s->voorlopigeAanslagTeruggaafZQPVCheck(0),
        s->voorlopigeAanslagTeruggaafZVWCheck(0),
    };
    // Each child is compared with its predecessor, so creating two of them in another order fails
    // even though every accessor still returns the right object.
    for (std::size_t i = 1; i < kinderen.size(); ++i) {
        EXPECT_LT(kinderen[i - 1]->Item(), kinderen[i]->Item()) << kinderen[i]->Name();
    }
    EXPECT_EQ(typeid(*s->bronheffingCheck(0)), typeid(ZQCBronheffingCheck));
    EXPECT_EQ(typeid(*s->teVerrekenenVAT(0)), typeid(ZQCTeVerrekenenVAT));
    EXPECT_EQ(typeid(*Deel(A())->dividendbelasting(0)), typeid(ZQCDividendbelasting));
    EXPECT_EQ(Deel(A()), Deel(P()));
    EXPECT_EQ(S(A())->verliezenVraag(0), S(P())->verliezenVraag(0));
    // Unlike the question, the tick box belongs to one person, so a joint return can hold a
    // different answer for each of them.
    EXPECT_NE(S(A())->verliezenCheck(0), S(P())->verliezenCheck(0));
    EXPECT_EQ(Deel(A())->Base(), S(A()));
    EXPECT_EQ(Dividend(A())->MaxAantalRegels(), 20);
    EXPECT_EQ(Double(Dividend(A())->AantalZichtbareRegels(EVariant::NULLVariant, true)), 2.0);
}

// Each question with its tick box and the item it opens.
struct Onderdeel {
    const char* naam;
    // The accessors take the section as an argument, so one entry serves the declarant and the
    // partner alike. They are plain function pointers, to which only lambdas without captures
    // convert.
    CBool* (*vraag)(ZQCTeVerrekenenBedragen*);
    CBool* (*vinkje)(ZQCTeVerrekenenBedragen*);
    Component* (*item)(ZQCTeVerrekenenBedragen*);
    // Name of the error rule on the section. Lid looks it up at run time, so a renamed rule shows
    // up as a failing test and not as a build error.
    const char* fout;
};
const std::vector<Onderdeel>& Onderdelen() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Gaming tax is left out: its question also depends on results from other work, which
    // the loops over this list do not set up.
    static const std::vector<Onderdeel> lijst = {
        {"verliezen", [](ZQCTeVerrekenenBedragen* s) { return s->verliezenVraag(0); },
         [](ZQCTeVerrekenenBedragen* s) -> CBool* { return s->verliezenCheck(0); },
         [](ZQCTeVerrekenenBedragen* s) -> Component* { return s->teVerrekenenVerliezen(0); },
         "ERRVerliezen"},
        {"ZQPV",
         [](ZQCTeVerrekenenBedragen* s) { return s->voorlopigeAanslagTeruggaafZQPVVraag(0); },
         [](ZQCTeVerrekenenBedragen* s) -> CBool* {
             return s->voorlopigeAanslagTeruggaafZQPVCheck(0);
         },
         [](ZQCTeVerrekenenBedragen* s) -> Component* {
             return s->teVerrekenenVAT(0)->teVerrekenenVATZQPV(0);
         },
         "ERRVoorlopigeAanslagTeruggaafZQPV"},
        {"ZVW", [](ZQCTeVerrekenenBedragen* s) { return s->voorlopigeAanslagTeruggaafZVWVraag(0); },
         [](ZQCTeVerrekenenBedragen* s) -> CBool* {
             return s->voorlopigeAanslagTeruggaafZVWCheck(0);
         },
         [](ZQCTeVerrekenenBedragen* s) -> Component* {
             return s->teVerrekenenVAT(0)->teVerrekenenVATZVW(0);
         },
         "ERRVoorlopigeAanslagTeruggaafZVW"},
        {"bronheffing", [](ZQCTeVerrekenenBedragen* s) { return s->bronheffingVraag(0); },
         [](ZQCTeVerrekenenBedragen* s) -> CBool* { return s->bronheffingCheck(0); },
         [](ZQCTeVerrekenenBedragen* s) -> Component* { return s->teVerrekenenBronheffing(0); },
         "ERRBronheffing"},
    };
    return lijst;
}

// With no partner in the return there is nobody to share an item with: a Yes opens the item at
// once, the tick box stays out of play and the error rule stays silent. The partner's section does
// not apply at all.
TEST_F(VerrekenTest, ASingleReturnFollowsItsQuestionsAlone) {
    Alleen();
    EXPECT_TRUE(Geldt(S(A())));
    EXPECT_FALSE(Geldt(S(P())));
    for (const Onderdeel& o : Onderdelen()) {
        EXPECT_FALSE(Geldt(o.item(S(A())))) << o.naam;
        Vink(o.vraag(S(A())));
        EXPECT_TRUE(Geldt(o.item(S(A())))) << o.naam;
        EXPECT_FALSE(Geldt(o.vinkje(S(A())))) << o.naam;
        EXPECT_FALSE(Bool(Lid(S(A()), o.fout))) << o.naam;
        Vink(o.vraag(S(A())), false);
        EXPECT_FALSE(Geldt(o.item(S(A())))) << o.naam;
    }
    // Without a citizen number the section does not apply.
    Zet(A()->soFi(0), "sNr", EVariant(""));
    EXPECT_FALSE(Geldt(S(A())));
}

// In a joint return a Yes is not enough to open an item. It shows both tick boxes and raises the
// error in both sections; one ticked box clears the error in both and opens that person's item; a
// No closes everything again, which also leaves a clean start for the next entry of the list.
TEST_F(VerrekenTest, AJointReturnAsksWhoseEachItemIs) {
    Partners(true);
    for (const Onderdeel& o : Onderdelen()) {
        Vink(o.vraag(S(A())));
        for (ZQCACAangifte* a :
             {static_cast<ZQCACAangifte*>(A()), static_cast<ZQCACAangifte*>(P())}) {
            EXPECT_TRUE(Geldt(o.vinkje(S(a)))) << o.naam;
            EXPECT_FALSE(Geldt(o.item(S(a)))) << o.naam;
            EXPECT_TRUE(Bool(Lid(S(a), o.fout))) << o.naam << " nobody ticked";
        }
        // Ticking the partner's box clears the error in both sections and opens only the
        // partner's item.
        Vink(o.vinkje(S(P())));
        EXPECT_FALSE(Bool(Lid(S(A()), o.fout))) << o.naam;
        EXPECT_FALSE(Bool(Lid(S(P()), o.fout))) << o.naam;
        EXPECT_TRUE(Geldt(o.item(S(P())))) << o.naam;
        EXPECT_FALSE(Geldt(o.item(S(A())))) << o.naam;
        // A No hides the tick boxes and the items, whatever they hold.
        Vink(o.vraag(S(A())), false);
        // The partner's box was ticked above, so both checks show that the answer to the question
        // outranks the tick.
        EXPECT_FALSE(Geldt(o.vinkje(S(P())))) << o.naam;
        EXPECT_FALSE(Geldt(o.item(S(P())))) << o.naam;
    }
    // Partners filing separately: the partner's section does not apply.
    Partners(false);
    EXPECT_FALSE(Geldt(S(P())));
    EXPECT_TRUE(Geldt(S(A())));
}

// Gaming tax has a condition beyond the Yes: the question applies only while there are results
// from other work. Costs entered for the partner make it apply, and then the tick box appears for
// the partner alone. Both sections still report the error until that box is ticked, because the
// question is shared.
TEST_F(VerrekenTest, TheGamingTickFollowsThePersonsOtherWork) {
    Partners(true);
    CKansspelbelastingVraag* vraag = S(A())->kansspelbelastingVraag(0);
    Vink(vraag);
    EXPECT_FALSE(Geldt(vraag)) << "asked only with results from other work";
    WerkKosten(P(), 100);
    EXPECT_TRUE(Geldt(vraag));
    EXPECT_TRUE(Geldt(S(P())->kansspelbelastingCheck(0)));
    EXPECT_FALSE(Geldt(S(A())->kansspelbelastingCheck(0)));
    EXPECT_TRUE(Bool(S(A())->ERRKansspelbelasting()));
    EXPECT_TRUE(Bool(S(P())->ERRKansspelbelasting()));
    Vink(S(P())->kansspelbelastingCheck(0));
    Cache::Reset();
    EXPECT_FALSE(Bool(S(A())->ERRKansspelbelasting()));
    EXPECT_FALSE(Bool(S(P())->ERRKansspelbelasting()));
    // The partner's own field applies, the declarant's does not; 0 is a value.
    CKansspelbelasting* eigen = Deel(A())->kansspelbelasting(0);
    CKansspelbelasting* partner = Deel(A())->kansspelbelastingPartner(0);
    EXPECT_FALSE(Geldt(eigen));
    EXPECT_TRUE(Geldt(partner));
    EXPECT_TRUE(Bool(partner->ERRVerplichtVeld()));
    Zet(partner, "wBedrag", EVariant(0));
    EXPECT_FALSE(Bool(partner->ERRVerplichtVeld()));
    // The declarant's field is still empty but raises no error, since a field that does not apply
    // is not required.
    EXPECT_FALSE(Bool(eigen->ERRVerplichtVeld()));
    Cache::Reset();
    EXPECT_EQ(std::string(Deel(A())->TXTDividendEnOfKansspel().Get()), "kansspel");
}

// Follows one set of amounts through the single and the joint return. Alone, the total is both
// dividend rows plus the gaming tax: 100 + 50 + 30 = 180. Jointly, the 150 of dividend is split
// into 110 and 40, and each person's own gaming tax comes on top of that person's share.
TEST_F(VerrekenTest, DividendAndGamingTaxPerPersonWithAndWithoutTheDivision) {
    Alleen();
    Vink(S(A())->dividendbelastingVraag(0));
    Vink(A()->box1(0)->resultaatArbeidVraag(0));
    Vink(S(A())->kansspelbelastingVraag(0));
    DividendRegel(A(), 0, "Bank Noord", "123456789", 100);
    DividendRegel(A(), 1, "Fonds Zuid", "987654321", 50);
    Zet(Deel(A())->kansspelbelasting(0), "wBedrag", EVariant(30));
    Cache::Reset();
    EXPECT_EQ(Double(S(A())->HLPTeVerrekenenDividendEnKansspelbelasting()), 180.0);
    EXPECT_EQ(Double(A()->TeVerrekenenSectie()->HLPTeVerrekenenDividendEnKansspelbelasting()),
              180.0);
    EXPECT_EQ(Double(Lid(S(A()), "BERTeVerrekenenDividendEnKansspelbelasting")), 180.0);

    // Joint, whole-year partners: the dividend tax is divided, each adds the own gaming tax.
    Partners(true);
    WerkKosten(P(), 100);
    Vink(S(P())->kansspelbelastingCheck(0));
    Zet(Deel(A())->kansspelbelastingPartner(0), "wBedrag", EVariant(20));
    Cache::Reset();
    CVerdeeldTotaal* deelA = A()->verdeling(0)->dividendBelasting(0);
    CVerdeeldTotaal* deelP = P()->verdeling(0)->dividendBelasting(0);
    ASSERT_TRUE(Geldt(deelA));
    Zet(deelA, "wBedrag", EVariant(110));
    Zet(deelP, "wBedrag", EVariant(40));
    Cache::Reset();
    // The declarant's gaming field follows the declarant's own tick now (not ticked).
    EXPECT_EQ(Double(S(A())->HLPTeVerrekenenDividendEnKansspelbelasting()), 110.0);
    EXPECT_EQ(Double(S(P())->HLPTeVerrekenenDividendEnKansspelbelasting()), 60.0);
    EXPECT_EQ(std::string(Deel(A())->TXTDividendEnOfKansspel().Get()), "dividend- en kansspel");
}

// The message members take a row number: 0 to 19 read the dividend rows, which both persons share
// and therefore see alike, and 20 reads the person's own gaming tax. Row 20 is filled for the
// partner, whose box is ticked, and empty for the declarant.
TEST_F(VerrekenTest, MessageRowsZeroToTwentyPerPerson) {
    Partners(true);
    Vink(S(A())->dividendbelastingVraag(0));
    WerkKosten(P(), 100);
    Vink(S(A())->kansspelbelastingVraag(0));
    Vink(S(P())->kansspelbelastingCheck(0));
    DividendRegel(A(), 0, "Bank Noord", "123456789", 100);
    Zet(Dividend(A()), "iAantalZichtbareRegels", EVariant(20));
    DividendRegel(A(), 19, "Laatste", "111111111", 7);
    Zet(Deel(A())->kansspelbelastingPartner(0), "wBedrag", EVariant(25));
    Cache::Reset();
    struct Geval {
        ZQCACAangifte* a;
        EVariant rij;
        std::string omschrijving, rekening;
        double bedrag;  // -1: empty
    };
    const std::vector<Geval> gevallen = {
        {A(), EVariant(0), "Bank Noord", "123456789", 100},
        {P(), EVariant(0), "Bank Noord", "123456789", 100},
        {A(), EVariant(19), "Laatste", "111111111", 7},
        {A(), EVariant(20), "", "", -1},
        {P(), EVariant(20), "Te verrekenen kansspelbelasting", "", 25},
        {P(), EVariant(21), "", "", -1},
        {P(), EVariant(-1), "", "", -1},
        {P(), EVariant(WS_GETAL), "", "", -1},
    };
    for (const Geval& g : gevallen) {
        const std::string wie = std::string(g.a == A() ? "A " : "P ") + g.rij.Get();
        EXPECT_EQ(Lid(S(g.a), "BERTeVerrekenenDivOfKansspelbelOmschrijving", g.rij).Get(),
                  g.omschrijving)
            << wie;
        EXPECT_EQ(Lid(S(g.a), "BERTeVerrekenenDivOfKansspelbelRekeningNr", g.rij).Get(), g.rekening)
            << wie;
        const EVariant bedrag = Lid(S(g.a), "BERTeVerrekenenDivOfKansspelbelBedrag", g.rij);
        // A negative expectation stands for empty, which is tested with IsNil so that an amount of
        // 0 cannot pass for it.
        if (g.bedrag < 0) {
            EXPECT_TRUE(bedrag.IsNil()) << wie;
        } else {
            EXPECT_EQ(Double(bedrag), g.bedrag) << wie;
        }
    }
}

// The two provisional assessments share a parent that applies as soon as one of them does; each
// child still follows its own question, or its own tick box in a joint return.
TEST_F(VerrekenTest, ProvisionalAssessments) {
    Alleen();
    CTeVerrekenenVAT* vat = S(A())->teVerrekenenVAT(0);
    Vink(S(A())->voorlopigeAanslagTeruggaafZVWVraag(0));
    EXPECT_TRUE(Geldt(vat));
    EXPECT_TRUE(Geldt(vat->teVerrekenenVATZVW(0)));
    EXPECT_FALSE(Geldt(vat->teVerrekenenVATZQPV(0)));
    Vink(S(A())->voorlopigeAanslagTeruggaafZQPVVraag(0));
    CTeVerrekenenVATZQPV* zqpv = vat->teVerrekenenVATZQPV(0);
    struct Geval {
        long va, vt;
        bool fout;
    };
    // The order of the rows matters: the last one leaves 250 in wBedragVA, which the reading by
    // path below expects.
    for (const Geval& g : {Geval{0, 100, false}, Geval{1, 1, true}, Geval{250, 0, false}}) {
        Zet(zqpv, "wBedragVA", EVariant(g.va));
        Zet(zqpv, "wBedragVT", EVariant(g.vt));
        Cache::Reset();
        EXPECT_EQ(Bool(zqpv->ERRBetaaldEnOntvangen()), g.fout) << g.va << "/" << g.vt;
    }
    // The computation reads the assessment while it applies.
    EXPECT_EQ(Double(modelpad::LeesPad(A(),
                                       "teVerrekenenBedragen.teVerrekenenVAT."
                                       "teVerrekenenVATZQPV.wBedragVA")),
              250.0);

    // Joint: the partner's ZQPV ticked, ZVW not.
    Partners(true);
    Vink(S(P())->voorlopigeAanslagTeruggaafZQPVCheck(0));
    CTeVerrekenenVAT* vatP = S(P())->teVerrekenenVAT(0);
    EXPECT_TRUE(Geldt(vatP));
    EXPECT_TRUE(Geldt(vatP->teVerrekenenVATZQPV(0)));
    EXPECT_FALSE(Geldt(vatP->teVerrekenenVATZVW(0)));
    // Both questions were answered Yes and the ZQPV amounts filled above, yet without a tick of
    // the declarant the parent does not apply.
    EXPECT_FALSE(Geldt(vat)) << "the declarant ticked neither";
}

// Rows 2 to 4 receive 1000 each while five rows are visible and are then hidden by lowering the
// count to 2. The total must be 100 + 50 = 150; if hidden rows counted it would be 3150.
TEST_F(VerrekenTest, SourceTaxOverTheVisibleRows) {
    Alleen();
    ZQCTeVerrekenenBronheffing* item = S(A())->teVerrekenenBronheffing(0);
    ZQCBlokBronheffing* blok = item->blok(0);
    Zet(blok, "iAantalZichtbareRegels", EVariant(5));
    for (unsigned short i = 0; i < 5; ++i)
        Zet(blok->regels(i), "wBronheffing", EVariant(1000));
    Zet(blok, "iAantalZichtbareRegels", EVariant(2));
    Zet(blok->regels(0), "wBronheffing", EVariant(100));
    Zet(blok->regels(1), "wBronheffing", EVariant(50));
    Cache::Reset();
    EXPECT_TRUE(item->Totaal().IsNil()) << "empty, not 0, while the question is not ticked";
    Vink(S(A())->bronheffingVraag(0));
    EXPECT_EQ(Double(item->Totaal()), 150.0);
    // A row with an amount and no country is neither full nor empty.
    Cache::Reset();
    EXPECT_FALSE(blok->regels(0)->IsVol());
    EXPECT_FALSE(blok->regels(0)->IsLeeg());
    // The country list offers the source-tax countries only.
    std::vector<std::string> codes;
    ZQCBronLand* land = blok->regels(0)->land(0);
    // Init comes before the first Next, which then hands out one line at a time; the loop ends
    // only on the line ">". In each line the code runs from the second character to the tab, so a
    // tab at position 4 gives the three characters at 1 to 3.
    land->Init();
    for (std::string regel = land->Next().Get(); regel != ">"; regel = land->Next().Get()) {
        codes.push_back(regel.substr(1, regel.find('\t') - 1));
    }
    ASSERT_EQ(codes.size(), 15u);
    EXPECT_EQ(codes[0], "");
    EXPECT_NE(std::find(codes.begin(), codes.end(), "LUX"), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), "CHE"), codes.end());
    EXPECT_EQ(std::find(codes.begin(), codes.end(), "BEL"), codes.end());
}

TEST_F(VerrekenTest, DividendRowsNeedTheAccountAndEditsClearTheMarks) {
    Partners(true);
    Vink(S(A())->dividendbelastingVraag(0));
    ZQCRegelDividendbelasting* r = Dividend(A())->regels(0);
    Zet(r, "sOmschrijving", EVariant("Bank Noord"));
    Zet(r, "wBedrag", EVariant(80));
    Cache::Reset();
    EXPECT_FALSE(r->IsVol());
    // Despite its prefix this rule is true when the row is in order and false when something is
    // missing, the reverse of the error rules of the section.
    EXPECT_FALSE(Bool(r->ERRRegelOK())) << "the account number is missing";
    Zet(r->Rekening(), "sNr", EVariant("123456789"));
    Cache::Reset();
    EXPECT_TRUE(r->IsVol());
    EXPECT_TRUE(Bool(r->ERRRegelOK()));

    // As the take-over marks a joint account: a new account number clears the account's marks,
    // the row keeps its own while it holds anything.
    for (const char* lid :
         {"bOVIXvoorgevuld", "bBedragVooringevuld", "bIsRekeningAangever", "bIsRekeningPartner"})
        Zet(r, lid, EVariant(true));
    Zet(r->Rekening(), "bIsEnOf", EVariant(true));
    Zet(r->Rekening(), "bIsVanKind", EVariant(true));
    Zet(r->Rekening(), "sNr", EVariant("555555555"));
    // The handler is called directly, with the index of the member that changed. Told of a new
    // account number, the account drops both of its marks; the row's mark survives because
    // description and amount are still filled.
    r->Rekening()->evtValueSet(false, r->Rekening()->MethodID("sNr"));
    EXPECT_FALSE(Bool(r->Rekening()->IsEnOf()));
    EXPECT_FALSE(Bool(r->Rekening()->IsVanKind()));
    EXPECT_TRUE(Bool(r->OVIXvoorgevuld()));
    // Emptying the row clears its marks, and its note no longer shows.
    Zet(r, "sOmschrijving", EVariant(""));
    Zet(r, "wBedrag", EVariant(WS_BEDRAG));
    Zet(r->Rekening(), "sNr", EVariant(""));
    // Description, amount and account number must all be empty before the event. One remaining
    // value would keep the row's marks, as the step above shows for a changed account number.
    r->evtValueSet(false, r->MethodID("wBedrag"));
    EXPECT_FALSE(Bool(r->OVIXvoorgevuld()));
    EXPECT_FALSE(Bool(r->BedragVooringevuld()));
    EXPECT_FALSE(Bool(r->VISRegelTekst()));

    // The note about the last row reads row 19 only while it is visible.
    Zet(Dividend(A())->regels(19), "bOVIXvoorgevuld", EVariant(true));
    Cache::Reset();
    EXPECT_FALSE(Bool(Dividend(A())->VISLetOpMaxGevuldOvix()));
    Zet(Dividend(A()), "iAantalZichtbareRegels", EVariant(20));
    Cache::Reset();
    EXPECT_TRUE(Bool(Dividend(A())->VISLetOpMaxGevuldOvix()));
    // Whole-year partners: the block's texts name both.
    Cache::Reset();
    EXPECT_EQ(std::string(Dividend(A())->TXTHadHadden().Get()), "hadden");
}

// The rule returns true when the removal may go ahead and false when the user refuses. It asks
// only when a tick was removed for a person whose assessment was pre-filled. host.getoond collects
// the questions shown and host.antwoorden supplies the replies, so the test can count how often
// the user is asked.
TEST_F(VerrekenTest, RemovingPrefilledTicksAsksAndANoChangesNothing) {
    Partners(true);
    ZQCTeVerrekenenBedragen* s = S(A());
    Vink(s->voorlopigeAanslagTeruggaafZQPVVraag(0));
    Vink(S(A())->voorlopigeAanslagTeruggaafZQPVCheck(0));
    Vink(S(P())->voorlopigeAanslagTeruggaafZQPVCheck(0));
    // Nothing pre-filled: removing a tick never asks.
    CTransaction::Start();
    Vink(S(P())->voorlopigeAanslagTeruggaafZQPVCheck(0), false);
    EXPECT_TRUE(Bool(s->ACTVooringevuldeVinkjesUitgevinkt()));
    EXPECT_TRUE(host.getoond.empty());
    CTransaction::End(false);

    // A pre-filled ZQPV assessment of the partner only: the declarant's own box asks nothing,
    // the partner's does.
    auto* vavt = dynamic_cast<CBlok*>(modelpad::Kind(P(), {"ovix", "VAVT"}));
    ASSERT_NE(vavt, nullptr);
    Zet(vavt->regels(0), "wSaldo", EVariant(-250));
    Zet(vavt->regels(0), "sMiddel", EVariant("ZQPV"));
    // A balance of -250 with sMiddel ZQPV counts as pre-filled, and only for the person whose
    // block holds it.
    ASSERT_TRUE(ZQCTeVerrekenenBedragen::VoorlopigeAanslagTeruggaafZQPVViaOVIXGevuld(P()));
    EXPECT_FALSE(ZQCTeVerrekenenBedragen::VoorlopigeAanslagTeruggaafZQPVViaOVIXGevuld(A()));
    // The partner's box has to be ticked before the next Start; its later removal would otherwise
    // be no change.
    Vink(S(P())->voorlopigeAanslagTeruggaafZQPVCheck(0));
    CTransaction::Start();
    Vink(S(A())->voorlopigeAanslagTeruggaafZQPVCheck(0), false);
    EXPECT_TRUE(Bool(s->ACTVooringevuldeVinkjesUitgevinkt()));
    EXPECT_TRUE(host.getoond.empty());
    Vink(S(P())->voorlopigeAanslagTeruggaafZQPVCheck(0), false);
    // Two refusals are queued for three questions. With the queue used up the third call gets a
    // Yes, which is remembered as confirmed, and the fourth call asks nothing, so three messages
    // are shown in all.
    host.antwoorden = {msg::kAntwoordNee, msg::kAntwoordNee};
    EXPECT_FALSE(Bool(s->ACTVooringevuldeVinkjesUitgevinkt()));
    ASSERT_EQ(host.getoond.size(), 1u);
    EXPECT_EQ(host.getoond[0], "M5750.M2404.");
    EXPECT_FALSE(s->Bevestigd());
    EXPECT_FALSE(Bool(s->ACTVooringevuldeVinkjesUitgevinkt())) << "asked again after a No";
    EXPECT_TRUE(Bool(s->ACTVooringevuldeVinkjesUitgevinkt())) << "Yes";
    EXPECT_TRUE(s->Bevestigd());
    EXPECT_TRUE(Bool(s->ACTVooringevuldeVinkjesUitgevinkt()));
    EXPECT_EQ(host.getoond.size(), 3u);
    CTransaction::End(false);
    // The confirmation is kept per section, and a reset of the model clears it.
    EXPECT_FALSE(S(P())->Bevestigd());
    root->Reset(true);
    EXPECT_FALSE(s->Bevestigd());
}

// A stored loss reaches the computation only after the question is answered Yes: the 1000 is
// written first and reads as empty until then.
TEST_F(VerrekenTest, TheComputationReadsTheLossesWhileTheyApply) {
    Alleen();
    Zet(S(A())->teVerrekenenVerliezen(0), "wVerliezenBox1", EVariant(1000));
    Zet(S(A())->teVerrekenenVerliezen(0), "wBelastingkortingBox2In2001", EVariant(30));
    using V = CTeVerrekenenSectie::Verlies;
    Cache::Reset();
    EXPECT_TRUE(A()->TeVerrekenenSectie()->TeVerrekenenVerlies(V::kBox1).IsNil());
    Vink(S(A())->verliezenVraag(0));
    Cache::Reset();
    EXPECT_EQ(Double(A()->TeVerrekenenSectie()->TeVerrekenenVerlies(V::kBox1)), 1000.0);
    EXPECT_EQ(
        Double(A()->TeVerrekenenSectie()->TeVerrekenenVerlies(V::kBelastingkortingBox2In2001)),
        30.0);
    // Box 2 was never filled and stays empty instead of turning into 0, even though the losses now
    // apply.
    EXPECT_TRUE(A()->TeVerrekenenSectie()->TeVerrekenenVerlies(V::kBox2).IsNil());
}

}  // namespace

// The real estate of box 3 in the whole return model: the aids' question chains and value
// routes for second dwellings and other real estate, the reductions through box 3, the rows
// (value only once confirmed, the visible count, the errors and buttons, the messages when an aid
// is opened without a description, the reset when a description is cleared), the WOZ object
// number of the message, the section off while box 3 is marked pre-filled and the wording.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/box23/Box3.h"
#include "form/box23/OnroerendeZaken.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"
#include "tests/support/ReturnFixture.h"

namespace {

// Keeps an empty total apart from a total of "0"; several tests below depend on that difference.
std::string OnrT(const EVariant& v) {
    return v.IsNil() ? std::string("<leeg>") : v.Get();
}

// Records the messages shown at once and those put on the message stack, with their texts
// "M<number>".
class OnroerendHost : public ReturnHost {
public:
    struct Melding {
        int severity;
        std::string text;
        int style;
    };
    // The text is kept in a member so that the returned pointer outlives the call. The next call
    // overwrites it, so the recorders below copy the text into their own string.
    const char* GetMelding(int number, bool*) override {
        tekst = "M" + std::to_string(number);
        return tekst.c_str();
    }
    // Answers OK at once, so a test never waits for a user. A null text is stored as an empty
    // string, because a std::string cannot be built from a null pointer.
    int ShowMessage(int severity, const char* t, int style, const char*) override {
        getoond.push_back({severity, t ? t : "", style});
        return msg::kAntwoordOk;
    }
    // The base class still handles the message; the copy in stapel is extra, for the tests to
    // read.
    void CreateMessage(int severity, const char* t, BaseController* focus, int style) override {
        ReturnHost::CreateMessage(severity, t, focus, style);
        stapel.push_back({severity, t ? t : "", style});
    }
    // Two separate lists, so a test can tell by which way a message came: getoond for ShowMessage,
    // stapel for CreateMessage.
    std::vector<Melding> getoond;
    std::vector<Melding> stapel;
    std::string tekst;
};

class OnroerendTest : public ReturnModelTest<ZQCGOM, OnroerendHost> {
protected:
    ValutaClass valuta;

    ZQCBox3* B3() const { return static_cast<ZQCBox3*>(A()->box3(0)); }
    ZQCBox3OnroerendeZaken* Onr() const {
        return static_cast<ZQCBox3OnroerendeZaken*>(B3()->onrzaken(0));
    }
    // Rows count from 0. The cast is unchecked, so this only holds for rows of the second
    // dwellings; the other list has its own row type and its own accessor.
    ZQCOnroerendeZakenRegel* Tweede(int i) const {
        return static_cast<ZQCOnroerendeZakenRegel*>(
            Onr()->tweedeWoningen(0)->regels(static_cast<unsigned short>(i)));
    }
    ZQCOverigOnroerendeZakenRegel* Overig(int i) const {
        return static_cast<ZQCOverigOnroerendeZakenRegel*>(
            Onr()->overigeOnroerendeZaken(0)->regels(static_cast<unsigned short>(i)));
    }
    // Overloaded on the row type, so Hulp(Tweede(i)) and Hulp(Overig(i)) each give the aid in its
    // own class without a cast in the test.
    static ZQCOnroerendeZakenRekenhulp* Hulp(ZQCOnroerendeZakenRegel* r) {
        return static_cast<ZQCOnroerendeZakenRekenhulp*>(r->rekenhulp(0));
    }
    static ZQCOverigOnroerendeZakenRekenhulp* Hulp(ZQCOverigOnroerendeZakenRegel* r) {
        return static_cast<ZQCOverigOnroerendeZakenRekenhulp*>(r->rekenhulp(0));
    }
    // Writes the answer directly, without the evtValueSet calls that Typ makes around a write.
    static void Antw(Component* vraag, char c) { Zet(vraag, "cAntwoord", EVariant(c)); }
    // Types a value as a screen does: the write, then the component hears of it.
    static void Typ(Component* c, const char* member, const EVariant& value) {
        // The component is called before the write with true and after it with false, both times
        // with the id of the written member. The tests that clear a description go through here,
        // because the reset of the aid is a reaction to typing.
        c->evtValueSet(true, c->MethodID(member));
        Zet(c, member, value);
        c->evtValueSet(false, c->MethodID(member));
    }

    // A declarant alone (or a married couple), box 3 above the tax-free capital with real estate.
    void Open(bool partner = false) {
        // Answers the questions that lead to the real estate section, ending with 'J' on
        // tweedeWoningVraag; 'N' there switches the section off again.
        Huishouden(partner);
        if (partner) Zet(P(), "sNaam", EVariant("Anna"));
        Antw(B3()->bezittingenVraag(0), 'J');
        Antw(B3()->vrijstellingBox3Vraag(0), 'J');
        Antw(B3()->belegMetVrijstellingVraag(0), 'N');
        Antw(B3()->andereBeleggingenVraag(0), 'N');
        Antw(B3()->tweedeWoningVraag(0), 'J');
        // A fatal assertion in a helper leaves only the helper. The calling test is marked as
        // failed but goes on.
        ASSERT_TRUE(Onr()->Valid());
    }

    // The answers of a dwelling block in the order the questions open; 0 / -1 leave one out.
    struct Woning {
        // The share and the ground rent use -1 for "left out", so that 0 can still be written. A
        // WOZ value of 0 cannot be written this way, as 0 means left out.
        long woz = 0;
        char volledig = 0;
        long pct = -1;
        char erfpacht = 0;
        long canon = -1;
    };
    // Writes only what is given; what is left out is not cleared and keeps what the model already
    // holds. Loops over a table therefore start a new model for each row.
    static void VulWoning(CBlkWoningInNederland* b, const Woning& w) {
        if (w.woz) Zet(b, "wWozWaarde", EVariant(w.woz));
        if (w.volledig) Antw(b->woningVolledigEigendom(0), w.volledig);
        if (w.pct >= 0)
            Zet(b->percentageEigendomWoningGeenHoofdverblijf(0), "pcWaarde", EVariant(w.pct));
        if (w.erfpacht) Antw(b->erfpachtVraag(0), w.erfpacht);
        if (w.canon >= 0) Zet(b->erfpachtcanon(0), "wBedrag", EVariant(w.canon));
    }
    // A second dwelling described, answered and confirmed.
    void TweedeWoning(int i, const char* omschrijving, char buitenland, const Woning& w,
                      long invoer = -1) {
        // The description is typed and the aid is then filled directly, without CLKOpenRekenhulp.
        // The confirmation comes last, since a row has no value before it.
        Typ(Tweede(i), "sOmschrijving", EVariant(omschrijving));
        ZQCOnroerendeZakenRekenhulp* h = Hulp(Tweede(i));
        if (buitenland) Antw(h->bevindZichInBuitenlandVraag(0), buitenland);
        VulWoning(h->blkWoningInNederland(0), w);
        if (invoer >= 0) Zet(h->blkWaarde(0)->invoer(0), "wBedrag", EVariant(invoer));
        h->ACTbDone();
    }

    // The letting and lease answers of other real estate, in the order they open.
    struct Verhuur {
        // Rent and lease share one struct although a row normally fills one side: the rent
        // questions follow 'J' on letting, the lease questions follow 'N'.
        char verhuurd = 0;
        char bescherming = 0;
        long huur = -1;
        char verpacht = 0;
        char pacht12 = 0;
        long pacht = -1;
        char onzakelijk = 0;
    };
    static void VulVerhuur(CBlkOOZWoningInNederland* b, const Verhuur& v) {
        if (v.verhuurd) Antw(b->woningVerhuurVraag(0), v.verhuurd);
        if (v.bescherming) Antw(b->huurbeschermingVraag(0), v.bescherming);
        if (v.huur >= 0) Zet(b->jaarHuur(0), "wBedrag", EVariant(v.huur));
        if (v.verpacht) Antw(b->woningVerpachtVraag(0), v.verpacht);
        if (v.pacht12) Antw(b->pachtMinstens12JaarVraag(0), v.pacht12);
        if (v.pacht >= 0) Zet(b->jaarPacht(0), "wBedrag", EVariant(v.pacht));
        // The arm's-length question closes both the rent and the lease chain, so it is written
        // after either amount.
        if (v.onzakelijk) Antw(b->onzakelijkepacht(0), v.onzakelijk);
    }
    void OverigeZaak(int i, const char* omschrijving, char woning, char buitenland, const Woning& w,
                     const Verhuur& v, long invoer = -1) {
        Typ(Overig(i), "sOmschrijving", EVariant(omschrijving));
        ZQCOverigOnroerendeZakenRekenhulp* h = Hulp(Overig(i));
        if (woning) Antw(h->betreftWoningVraag(0), woning);
        if (buitenland) Antw(h->bevindZichInBuitenlandVraag(0), buitenland);
        VulWoning(h->blkWoningInNederland(0), w);
        // Letting and lease exist only for other real estate and are reached through Woning(),
        // whose type has those questions.
        VulVerhuur(h->Woning(), v);
        if (invoer >= 0) Zet(h->blkWaarde(0)->invoer(0), "wBedrag", EVariant(invoer));
        h->ACTbDone();
    }
};

// The ground rent counts 17 times: a rent of 1,000 takes 17,000 off, so 200,000 becomes 183,000,
// and with a 50 percent share 83,000. A rent of 20,000 takes off 340,000, more than the 300,000 of
// the dwelling, and ends at 0.
TEST_F(OnroerendTest, SecondDwellingValueByShareGroundLeaseAndRoute) {
    struct Geval {
        const char* naam;
        char buitenland;
        Woning w;
        long invoer;
        // The reduced WOZ value and the value of the row are expected separately, because an
        // incomplete chain can already have the first while the second is still empty.
        const char *gereduceerd, *waarde;
        bool done;
    } gevallen[] = {
        {"heel, geen erfpacht", 'N', {300000, 'J', -1, 'N', -1}, -1, "300000", "300000", true},
        {"33 procent", 'N', {300000, 'N', 33, 'N', -1}, -1, "99000", "99000", true},
        {"50 procent afgerond", 'N', {100001, 'N', 50, 'N', -1}, -1, "50000", "50000", true},
        {"erfpacht", 'N', {200000, 'J', -1, 'J', 1000}, -1, "183000", "183000", true},
        {"deel en erfpacht", 'N', {200000, 'N', 50, 'J', 1000}, -1, "83000", "83000", true},
        {"canon boven waarde", 'N', {300000, 'J', -1, 'J', 20000}, -1, "0", "0", true},
        // Ground lease without its rent: incomplete, so no value, while the reduction stands.
        {"erfpacht zonder canon", 'N', {300000, 'J', -1, 'J', -1}, -1, "300000", "<leeg>", true},
        // "N" to whole ownership without a share: the ground lease is not asked yet, and the
        // share counts as nothing.
        {"deel zonder percentage", 'N', {300000, 'N', -1, 0, -1}, -1, "0", "<leeg>", true},
        // Abroad: the value entered, the dwelling block off.
        {"buitenland", 'J', {300000, 'J', -1, 'N', -1}, 95000, "<leeg>", "95000", true},
        // Unanswered: the aid counts as empty and is not confirmed.
        {"onbeantwoord", 0, {}, 95000, "<leeg>", "<leeg>", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A fresh model for each row; otherwise answers of the row before would remain wherever
        // this row leaves one out.
        NewModel();
        Open();
        TweedeWoning(0, g.naam, g.buitenland, g.w, g.invoer);
        ZQCOnroerendeZakenRekenhulp* h = Hulp(Tweede(0));
        EXPECT_EQ(OnrT(h->blkWoningInNederland(0)->HLPGereduceerdeWOZ()), g.gereduceerd);
        // Confirming does not always succeed: TweedeWoning calls ACTbDone in every case, yet the
        // unanswered aid stays unconfirmed.
        EXPECT_EQ(Bool(h->Done()), g.done);
        EXPECT_EQ(OnrT(Tweede(0)->Waarde()), g.waarde);
        // With a single row the total equals that row, and an empty row gives an empty total
        // instead of 0.
        EXPECT_EQ(OnrT(Onr()->Totaal()), g.waarde);
        // Three states, not two: with the question on abroad unanswered, neither the dwelling
        // block nor the entered value applies, so the 95,000 typed there counts for nothing.
        EXPECT_EQ(h->blkWoningInNederland(0)->Valid(), g.buitenland == 'N');
        EXPECT_EQ(h->blkWaarde(0)->invoer(0)->Valid(), g.buitenland == 'J');
    }
}

// Letting and lease work on the reduced value. On 200,000 with a protected rent of 5,000 the
// reduction is 74,000, leaving 126,000; not at arm's length it is 56,000, leaving 144,000. Letting
// without protection takes nothing off: a 50 percent share simply gives 100,000.
TEST_F(OnroerendTest, OtherRealEstateLetAndLeased) {
    struct Geval {
        const char* naam;
        char woning, buitenland;
        Woning w;
        Verhuur v;
        long invoer;
        const char* waarde;
    } gevallen[] = {
        {"geen woning", 'N', 0, {}, {}, 50000, "50000"},
        {"woning in buitenland", 'J', 'J', {}, {}, 70000, "70000"},
        {"beschermd verhuurd",
         'J',
         'N',
         {200000, 'J', -1, 'N'},
         {'J', 'J', 5000, 0, 0, -1, 'N'},
         -1,
         "126000"},
        {"onzakelijk verhuurd",
         'J',
         'N',
         {200000, 'J', -1, 'N'},
         {'J', 'J', 5000, 0, 0, -1, 'J'},
         -1,
         "144000"},
        {"verhuurd zonder bescherming", 'J', 'N', {200000, 'N', 50, 'N'}, {'J', 'N'}, -1, "100000"},
        {"verpacht 12 jaar",
         'J',
         'N',
         {200000, 'J', -1, 'N'},
         {'N', 0, -1, 'J', 'J', 2000, 'N'},
         -1,
         "100000"},
        {"verpacht korter", 'J', 'N', {200000, 'J', -1, 'N'}, {'N', 0, -1, 'J', 'N'}, -1, "200000"},
        {"niet verhuurd of verpacht",
         'J',
         'N',
         {200000, 'J', -1, 'N'},
         {'N', 0, -1, 'N'},
         -1,
         "200000"},
        // The ground rent takes the value below 0 before the rent protection: the end is 0.
        {"canon boven waarde",
         'J',
         'N',
         {100000, 'J', -1, 'J', 10000},
         {'J', 'J', 5000, 0, 0, -1, 'N'},
         -1,
         "0"},
        // An annual amount without the arm's-length answer: not complete, no value.
        {"onzakelijk open", 'J', 'N', {200000, 'J', -1, 'N'}, {'J', 'J', 5000}, -1, "<leeg>"},
        {"woning open", 0, 0, {}, {}, 50000, "<leeg>"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        Open();
        OverigeZaak(0, g.naam, g.woning, g.buitenland, g.w, g.v, g.invoer);
        EXPECT_EQ(OnrT(Overig(0)->Waarde()), g.waarde);
        // The row is the only asset filled in, so the total of box 3 must equal it, also when it
        // is empty.
        EXPECT_EQ(OnrT(B3()->TotaalBezit()), g.waarde);
    }
}

// Walks one aid through its whole chain and compares the complete state after each answer, so a
// question that opens too early fails as well as one that stays shut.
TEST_F(OnroerendTest, EachQuestionOpensAfterTheOneBefore) {
    Open();
    Typ(Overig(0), "sOmschrijving", EVariant("Pand"));
    ZQCOverigOnroerendeZakenRekenhulp* h = Hulp(Overig(0));
    CBlkOOZWoningInNederland* b = h->Woning();
    // Which questions apply, in the order of the chain.
    auto stand = [&] {
        // One character per component: '1' where it applies, '.' where it does not. Positions 1 to
        // 6 run from abroad to the ground rent, 7 to 9 are letting, 10 to 12 lease, 13 the
        // arm's-length question and 14 the value block.
        std::string s;
        for (Component* c : std::vector<Component*>{
                 h->bevindZichInBuitenlandVraag(0), b, b->woningVolledigEigendom(0),
                 b->percentageEigendomWoningGeenHoofdverblijf(0), b->erfpachtVraag(0),
                 b->erfpachtcanon(0), b->woningVerhuurVraag(0), b->huurbeschermingVraag(0),
                 b->jaarHuur(0), b->woningVerpachtVraag(0), b->pachtMinstens12JaarVraag(0),
                 b->jaarPacht(0), b->onzakelijkepacht(0), h->blkWaarde(0)})
            s += c->Valid() ? '1' : '.';
        return s;
    };
    // A description alone opens none of these; the question whether it is a dwelling comes first
    // and is not part of the string.
    EXPECT_EQ(stand(), "..............");
    Antw(h->betreftWoningVraag(0), 'J');
    EXPECT_EQ(stand(), "1.............");
    EXPECT_EQ(Bool(h->VISHelpTekst11()), false);
    Antw(h->bevindZichInBuitenlandVraag(0), 'N');
    EXPECT_EQ(stand(), "11............");
    Zet(b, "wWozWaarde", EVariant(200000));
    EXPECT_EQ(stand(), "111...........");
    Antw(b->woningVolledigEigendom(0), 'N');
    EXPECT_EQ(stand(), "1111..........");
    Zet(b->percentageEigendomWoningGeenHoofdverblijf(0), "pcWaarde", EVariant(50));
    EXPECT_EQ(stand(), "11111.........");
    Antw(b->erfpachtVraag(0), 'J');
    EXPECT_EQ(stand(), "111111........");
    Zet(b->erfpachtcanon(0), "wBedrag", EVariant(500));
    EXPECT_EQ(stand(), "1111111.......");
    Antw(b->woningVerhuurVraag(0), 'J');
    EXPECT_EQ(stand(), "11111111......");
    Antw(b->huurbeschermingVraag(0), 'J');
    EXPECT_EQ(stand(), "111111111.....");
    EXPECT_EQ(OnrT(h->TXTHuurOfPacht()), "huur");
    Zet(b->jaarHuur(0), "wBedrag", EVariant(2000));
    // The rent opens position 13 and skips 10 to 12, as the lease questions do not apply to a let
    // dwelling.
    EXPECT_EQ(stand(), "111111111...1.");
    Antw(b->onzakelijkepacht(0), 'N');
    EXPECT_EQ(stand(), "111111111...11");
    // Not let: the lease questions instead.
    Antw(b->woningVerhuurVraag(0), 'N');
    // Going back to 'N' closes positions 8 and 9 and also 13 and 14, since the chain is incomplete
    // again until the lease questions are answered.
    EXPECT_EQ(stand(), "1111111..1....");
    // Neither a rent nor a lease amount is being asked at this point, so there is no word to show.
    EXPECT_EQ(OnrT(h->TXTHuurOfPacht()), "<leeg>");
    Antw(b->woningVerpachtVraag(0), 'J');
    EXPECT_EQ(stand(), "1111111..11...");
    Antw(b->pachtMinstens12JaarVraag(0), 'J');
    EXPECT_EQ(stand(), "1111111..111..");
    EXPECT_EQ(OnrT(h->TXTHuurOfPacht()), "pacht");
    Zet(b->jaarPacht(0), "wBedrag", EVariant(1000));
    // Two positions open at once: the 'N' given earlier to the arm's-length question was kept
    // while it did not apply, so the value block follows immediately.
    EXPECT_EQ(stand(), "1111111..11111");
    // Not a dwelling: only the value entered.
    Antw(h->betreftWoningVraag(0), 'N');
    // The dwelling answers are still stored but no longer apply; only the value block is left, now
    // with its entry field.
    EXPECT_EQ(stand(), ".............1");
    EXPECT_TRUE(h->blkWaarde(0)->invoer(0)->Valid());
    EXPECT_TRUE(Bool(h->VISHelpTekst12()));
    EXPECT_FALSE(Bool(h->blkWaarde(0)->VISUitkomst1()));
}

// Three confirmed rows over the two lists add up: 120,000 + 80,000 + 50,000 = 250,000.
TEST_F(OnroerendTest, RowsCountOnceConfirmedAndWithinTheVisibleCount) {
    Open();
    TweedeWoning(0, "Vakantiehuis", 'N', {120000, 'J', -1, 'N'});
    TweedeWoning(1, "Chalet", 'N', {80000, 'J', -1, 'N'});
    OverigeZaak(0, "Garage", 'N', 0, {}, {}, 50000);
    EXPECT_EQ(OnrT(Onr()->Totaal()), "250000");
    EXPECT_TRUE(Bool(Tweede(0)->ERRRegelOK()));

    // A confirmed row beyond the visible count counts for nothing until the count grows.
    Zet(Onr()->tweedeWoningen(0), "iAantalZichtbareRegels", EVariant(3));
    TweedeWoning(2, "Appartement", 'N', {10000, 'J', -1, 'N'});
    EXPECT_EQ(OnrT(Onr()->Totaal()), "260000");
    // Lowering the count hides the row without erasing it: the total drops to 250,000 and returns
    // to 260,000 when the count grows, with nothing typed or confirmed again.
    Zet(Onr()->tweedeWoningen(0), "iAantalZichtbareRegels", EVariant(2));
    EXPECT_EQ(OnrT(Onr()->Totaal()), "250000");
    Zet(Onr()->tweedeWoningen(0), "iAantalZichtbareRegels", EVariant(3));
    EXPECT_EQ(OnrT(Onr()->Totaal()), "260000");

    // Described but not confirmed: no value, the error and the specify button.
    Typ(Overig(1), "sOmschrijving", EVariant("Akker"));
    ZQCOverigOnroerendeZakenRekenhulp* h = Hulp(Overig(1));
    Antw(h->betreftWoningVraag(0), 'N');
    Zet(h->blkWaarde(0)->invoer(0), "wBedrag", EVariant(30000));
    // The aid already computes 30,000, but the row passes it on only after confirmation; the two
    // checks together show where the value is held back.
    EXPECT_EQ(OnrT(h->Waarde()), "30000");
    EXPECT_EQ(OnrT(Overig(1)->Waarde()), "<leeg>");
    EXPECT_TRUE(Bool(Overig(1)->ERRNietGespecificeerd()));
    EXPECT_FALSE(Bool(Overig(1)->ERRRegelOK()));
    EXPECT_TRUE(Bool(Overig(1)->VISSpecificeer()));
    EXPECT_FALSE(Bool(Overig(1)->VISWijzig()));
    EXPECT_TRUE(Bool(h->ERRJaNeeVerplicht()));
    // Confirming turns the whole set around: the value appears, the error goes away and the change
    // button replaces the specify button.
    h->ACTbDone();
    EXPECT_EQ(OnrT(Overig(1)->Waarde()), "30000");
    EXPECT_FALSE(Bool(Overig(1)->ERRNietGespecificeerd()));
    EXPECT_FALSE(Bool(Overig(1)->VISSpecificeer()));
    EXPECT_TRUE(Bool(Overig(1)->VISWijzig()));
    // The 260,000 of before plus the 30,000 just confirmed.
    EXPECT_EQ(OnrT(B3()->TotaalBezit()), "290000");

    // The question on real estate "N": nothing applies, the total is empty.
    Antw(B3()->tweedeWoningVraag(0), 'N');
    // Switching off works downwards through the section, its rows and their aids, and the total
    // becomes empty, not 0.
    EXPECT_FALSE(Onr()->Valid());
    EXPECT_FALSE(Tweede(0)->Valid());
    EXPECT_FALSE(Hulp(Tweede(0))->Valid());
    EXPECT_EQ(OnrT(Onr()->Totaal()), "<leeg>");
}

TEST_F(OnroerendTest, OpeningAnAidWithoutADescriptionIsRefusedWithItsMessage) {
    Open();
    EXPECT_FALSE(Bool(Tweede(0)->CLKOpenRekenhulp()));
    EXPECT_FALSE(Bool(Overig(0)->CLKOpenRekenhulp()));
    // Fatal, because the next lines index the list and would read outside it if a message were
    // missing.
    ASSERT_EQ(host.getoond.size(), 2u);
    // The two lists have their own message: 5680 for a second dwelling, 5681 for other real
    // estate.
    EXPECT_EQ(host.getoond[0].text, "M5680");
    EXPECT_EQ(host.getoond[1].text, "M5681");
    for (const auto& m : host.getoond) {
        EXPECT_EQ(m.severity, msg::kFout);
        EXPECT_EQ(m.style, msg::kStijlOk);
    }
    Typ(Tweede(0), "sOmschrijving", EVariant("Vakantiehuis"));
    EXPECT_TRUE(Bool(Tweede(0)->CLKOpenRekenhulp()));
    // Still the two earlier messages, so a successful opening adds none.
    EXPECT_EQ(host.getoond.size(), 2u);
}

TEST_F(OnroerendTest, ClearingTheDescriptionResetsTheAidAndThePrefilledMark) {
    Open();
    TweedeWoning(0, "Dorpsstraat 1", 'N', {200000, 'N', 50, 'J', 1000});
    Zet(Tweede(0), "bVooringevuld", EVariant(true));
    // 50 percent of 200,000 less 17,000 for the ground rent. The answers, share and rent behind it
    // are what the reset has to remove.
    ASSERT_EQ(OnrT(Tweede(0)->Waarde()), "83000");
    ZQCOnroerendeZakenRekenhulp* h = Hulp(Tweede(0));

    // Another member, or another text: nothing changes.
    Typ(Tweede(0), "sWozObjectNummer", EVariant("012345678901"));
    Typ(Tweede(0), "sOmschrijving", EVariant("Dorpsstraat 1a"));
    EXPECT_TRUE(Bool(Tweede(0)->Vooringevuld()));
    EXPECT_EQ(OnrT(Tweede(0)->Waarde()), "83000");

    // Only spaces count as empty.
    Typ(Tweede(0), "sOmschrijving", EVariant("  "));
    EXPECT_FALSE(Bool(Tweede(0)->Vooringevuld(EVariant::NULLVariant, true)));
    EXPECT_FALSE(Bool(h->Done(EVariant::NULLVariant, true)));
    EXPECT_TRUE(h->blkWoningInNederland(0)->WozWaarde(EVariant::NULLVariant, true).IsNil());
    EXPECT_TRUE(h->bevindZichInBuitenlandVraag(0)->Antwoord(EVariant::NULLVariant, true).IsNil());
    // The share sits one level deeper than the WOZ value, so this shows that the reset also
    // reaches components inside the dwelling block.
    EXPECT_TRUE(h->blkWoningInNederland(0)
                    ->percentageEigendomWoningGeenHoofdverblijf(0)
                    ->Waarde(EVariant::NULLVariant, true)
                    .IsNil());
    EXPECT_EQ(OnrT(Tweede(0)->Waarde()), "<leeg>");

    // A row that was never pre-filled loses its aid as well (other real estate too).
    OverigeZaak(0, "Garage", 'N', 0, {}, {}, 50000);
    ASSERT_EQ(OnrT(Overig(0)->Waarde()), "50000");
    // A truly empty text this time, next to the spaces used for the second dwelling; both must
    // clear the aid.
    Typ(Overig(0), "sOmschrijving", EVariant(AD_STRING));
    EXPECT_TRUE(
        Hulp(Overig(0))->betreftWoningVraag(0)->Antwoord(EVariant::NULLVariant, true).IsNil());
    EXPECT_EQ(OnrT(Overig(0)->Waarde()), "<leeg>");
}

TEST_F(OnroerendTest, DescriptionsAreCutToFortyFiveCharacters) {
    Open();
    // 44 letters, then a Latin-1 e acute as the 45th character, then more.
    const std::string lang = std::string(44, 'a') + "\xE9" + std::string(15, 'b');
    Typ(Tweede(0), "sOmschrijving", EVariant(lang.c_str()));
    EXPECT_EQ(Tweede(0)->Omschrijving().Get(), std::string(44, 'a') + "\xE9");
}

TEST_F(OnroerendTest, WozObjectNumberForTheMessageFollowsTheAddress) {
    Open();
    Typ(Tweede(0), "sOmschrijving", EVariant("Dorpsstraat 1"));
    Zet(Tweede(0), "sAdresOvix", EVariant("Dorpsstraat 1"));
    Zet(Tweede(0), "sWozObjectNummer", EVariant("012345678901"));
    EXPECT_EQ(OnrT(Tweede(0)->BERWOZObjectnummer()), "012345678901");
    // The number was not touched; the different description alone holds it back.
    Typ(Tweede(0), "sOmschrijving", EVariant("Dorpsstraat 2"));
    EXPECT_EQ(OnrT(Tweede(0)->BERWOZObjectnummer()), "<leeg>");
    // Both empty: the number goes out; a row that does not apply gives nothing.
    Zet(Overig(1), "sWozObjectNummer", EVariant("000011112222"));
    EXPECT_EQ(OnrT(Overig(1)->BERWOZObjectnummer()), "000011112222");
    Zet(Overig(1), "sOmschrijving", EVariant("Akker"));
    EXPECT_EQ(OnrT(Overig(1)->BERWOZObjectnummer()), "<leeg>");
    // The section no longer applies, and that alone is enough to give an empty number.
    Antw(B3()->tweedeWoningVraag(0), 'N');
    EXPECT_EQ(OnrT(Tweede(0)->BERWOZObjectnummer()), "<leeg>");
}

TEST_F(OnroerendTest, SectionOffWhileBox3IsMarkedPrefilled) {
    Open();
    TweedeWoning(0, "Vakantiehuis", 'N', {120000, 'J', -1, 'N'});
    Zet(Tweede(0), "bVooringevuld", EVariant(true));
    EXPECT_TRUE(Bool(Onr()->VISMinimaalEenRegelVooringevuld()));
    EXPECT_EQ(OnrT(Onr()->TXTAndereOnroerendeZaken()), "uw andere onroerende zaken");

    // The mark on box 3 itself, not the one on the row, switches the section off; total, wording
    // and the pre-filled check all follow.
    Zet(B3(), "bVooringevuld", EVariant(true));
    EXPECT_FALSE(Onr()->Valid());
    EXPECT_EQ(OnrT(Onr()->Totaal()), "<leeg>");
    EXPECT_EQ(OnrT(Onr()->TXTAndereOnroerendeZaken()), "<leeg>");
    EXPECT_FALSE(Bool(Onr()->VISMinimaalEenRegelVooringevuld()));
    B3()->ACTResetVooringevuld();
    // The row kept its answers and its confirmation while the section was off, so the total is
    // back without new input.
    EXPECT_EQ(OnrT(Onr()->Totaal()), "120000");

    // A pre-filled row beyond the visible count does not count as one.
    Zet(Tweede(0), "bVooringevuld", EVariant(false));
    Zet(Onr()->overigeOnroerendeZaken(0), "iAantalZichtbareRegels", EVariant(3));
    Zet(Overig(2), "bVooringevuld", EVariant(true));
    EXPECT_TRUE(Bool(Onr()->VISMinimaalEenRegelVooringevuld()));
    Zet(Onr()->overigeOnroerendeZaken(0), "iAantalZichtbareRegels", EVariant(2));
    EXPECT_FALSE(Bool(Onr()->VISMinimaalEenRegelVooringevuld()));
}

TEST_F(OnroerendTest, WordingWithAndWithoutAWholeYearPartner) {
    Open(true);
    // Only the WOZ value is given, which is enough to open the question on whole ownership whose
    // wording is read here.
    TweedeWoning(0, "Vakantiehuis", 'N', {120000});
    CBlkWoningInNederland* b = Hulp(Tweede(0))->blkWoningInNederland(0);
    EXPECT_EQ(OnrT(Onr()->TXTAndereOnroerendeZaken()),
              "de andere onroerende zaken van uzelf en Anna");
    EXPECT_EQ(OnrT(b->TXTWasUEnOfNaamFiPaDeEnigeEigenaren()),
              "Waren u en/of Anna de enige eigenaren");
    Typ(Overig(0), "sOmschrijving", EVariant("Pand"));
    EXPECT_EQ(OnrT(Hulp(Overig(0))->TXTVerhuurdeUEnOfNaamFiPa()), "Verhuurden u en/of Anna");
    EXPECT_EQ(OnrT(Hulp(Overig(0))->TXTVerpachtteUEnOfNaamFiPa()), "Verpachtten u en/of Anna");
    EXPECT_EQ(OnrT(Hulp(Tweede(0))->TXTOmschrijving()), "Vakantiehuis");

    // The same texts for a declarant alone. The block is looked up again, because b was taken from
    // the model before.
    NewModel();
    Open(false);
    TweedeWoning(0, "Vakantiehuis", 'N', {120000});
    EXPECT_EQ(OnrT(Hulp(Tweede(0))->blkWoningInNederland(0)->TXTWasUEnOfNaamFiPaDeEnigeEigenaren()),
              "Was u de enige eigenaar");
    Typ(Overig(0), "sOmschrijving", EVariant("Pand"));
    EXPECT_EQ(OnrT(Hulp(Overig(0))->TXTVerhuurdeUEnOfNaamFiPa()), "Verhuurde u");
    EXPECT_EQ(OnrT(Hulp(Overig(0))->TXTVerpachtteUEnOfNaamFiPa()), "Verpachtte u");
}

TEST_F(OnroerendTest, ASharePercentageOutsideOneToAHundredIsRefusedWithMessage5420) {
    Open();
    TweedeWoning(0, "Vakantiehuis", 'N', {300000, 'N', 40});
    CPercentageEigendomWoningGeenHoofdverblijf* pc =
        Hulp(Tweede(0))->blkWoningInNederland(0)->percentageEigendomWoningGeenHoofdverblijf(0);
    ASSERT_TRUE(pc->Valid());
    // QueryValidate gets the id of the member and the typed text, so the check runs on the input
    // before anything is stored.
    const int m = pc->MethodID("pcWaarde");
    for (const char* fout : {"0", "101", "250"}) {
        // Emptied for each value, so that the count of 1 below belongs to this refusal alone.
        host.stapel.clear();
        EXPECT_FALSE(pc->QueryValidate(m, fout, nullptr)) << fout;
        ASSERT_EQ(host.stapel.size(), 1u) << fout;
        EXPECT_EQ(host.stapel[0].text, "M5420");
        EXPECT_EQ(host.stapel[0].severity, msg::kFout);
        EXPECT_EQ(host.stapel[0].style, msg::kStijlOk);
        // A refused input leaves the share of 40 from the setup in place.
        EXPECT_EQ(OnrT(pc->Waarde()), "40");
    }
    host.stapel.clear();
    // The bounds themselves are accepted and give no message.
    EXPECT_TRUE(pc->QueryValidate(m, "1", nullptr));
    EXPECT_TRUE(pc->QueryValidate(m, "100", nullptr));
    EXPECT_TRUE(host.stapel.empty());
    // Nothing came through ShowMessage during the test: the refusals arrive only on the message
    // stack.
    EXPECT_TRUE(host.getoond.empty());
}

TEST_F(OnroerendTest, CleanUpClearsNothingAndSaysYes) {
    Open();
    TweedeWoning(0, "Vakantiehuis", 'N', {120000, 'J', -1, 'N'});
    EXPECT_TRUE(Bool(Onr()->ACTPoetsenRekenhulpen()));
    // The confirmed row must still count after the call, so the unchanged total shows that neither
    // its answers nor its confirmation were lost.
    EXPECT_EQ(OnrT(Onr()->Totaal()), "120000");
}

}  // namespace

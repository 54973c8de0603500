// The bank accounts of box 3 in the whole return model: own rows and rows taken over from the
// pre-filled data (written raw, as the take-over writes them), the accounts abroad, the pre-filled
// total and the removal of a row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/box23/Bank.h"
#include "form/box23/Box3.h"
#include "form/prefill/Ovix.h"
#include "runtime/model/Cache.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"
#include "tests/support/ReturnFixture.h"

namespace {

// Tests the bank accounts of box 3 by writing raw members into a whole return model and comparing
// the amounts, texts and flags derived from them. Helpers fill a row as the user's own or as taken
// over from pre-filled data, and that difference decides which stored amount the row counts.
// Values of visible rows then add up into the section total. Empty and 0 are different results, so
// amounts are compared as text with a marker for empty. The host records the questions asked,
// which lets the removal test count them.
std::string Leeg(const EVariant& v) {
    return v.IsNil() ? std::string("<leeg>") : v.Get();
}

// Answers the removal question with the answer the test sets, and keeps the texts asked.
class BankHost : public ReturnHost {
public:
    int ShowMessage(int, const char* text, int, const char*) override {
        // A null text is recorded as an empty one, since a std::string cannot be built from a null
        // pointer. The question still counts in the list.
        gevraagd.push_back(text ? text : "");
        return antwoord;
    }
    int antwoord = msg::kAntwoordJa;
    std::vector<std::string> gevraagd;
};

// A pre-filled account as the take-over writes it.
struct Ovix {
    // The case tables fill these fields by position, so their order matters: {"02", false} sets
    // indicatie and max1 and leaves the rest at the defaults. A field inserted in between would
    // silently shift the cases.
    const char* indicatie = "01";
    bool max1 = true;
    bool controle = true;
    bool inAangever = true;
    bool inPartner = false;
    bool kind = false;
    long saldo = 1000;
};

class BankTest : public ReturnModelTest<ZQCGOM, BankHost> {
protected:
    ValutaClass valuta;

    ZQCBox3* B3() const { return static_cast<ZQCBox3*>(A()->box3(0)); }
    ZQCBox3Bank* Bank() const { return static_cast<ZQCBox3Bank*>(B3()->bank(0)); }
    ZQCBlokB3Bank* NL() const { return Bank()->Nederland(); }
    ZQCRegelB3Bank* Rij(int i) const { return NL()->regels(static_cast<unsigned short>(i)); }

    // A household with assets above the tax-free capital.
    void Box3(bool partner) {
        Huishouden(partner);
        Zet(B3()->bezittingenVraag(0), "cAntwoord", EVariant('J'));
        // A no to this question switches the whole section off, whatever the rows hold.
        Zet(B3()->vrijstellingBox3Vraag(0), "cAntwoord", EVariant('J'));
    }
    static void Zichtbaar(CBlok* blok, int n) { Zet(blok, "iAantalZichtbareRegels", EVariant(n)); }
    // An own row keeps its amount in invoerWaarde, while a pre-filled row keeps its balance under
    // specificatie.
    static void Eigen(CRegelB3Rekening* r, const char* omschrijving, long bedrag) {
        Zet(r, "sOmschrijving", EVariant(omschrijving));
        Zet(r->invoerWaarde(0), "wBedrag", EVariant(bedrag));
    }
    // Writes every flag on each call, so a second call on the same row replaces the earlier case.
    // The and/or answer and the part of the balance are not touched and carry over.
    static void Vooringevuld(ZQCRegelB3Bank* r, const Ovix& o) {
        Zet(r, "sOmschrijving", EVariant("Spaarrekening"));
        Zet(r, "sRekeningNr", EVariant("NL91ABNA0417164300"));
        Zet(r->specificatie(0)->saldo(0), "wBedrag", EVariant(o.saldo));
        Zet(r, "bVooringevuld", EVariant(true));
        Zet(r, "bOvixRekKomtVoorInAangever", EVariant(o.inAangever));
        Zet(r, "bOvixRekKomtVoorInPartner", EVariant(o.inPartner));
        Zet(r, "bIsRekeningKind", EVariant(o.kind));
        Zet(r, "bMin1RekeninghouderIsKind", EVariant(o.kind));
        Zet(r, "bMax1Rekeninghouder", EVariant(o.max1));
        Zet(r, "bRekeningControleOuderlijkGezag", EVariant(o.controle));
        Zet(r, "sIndicatieGezamenlijkBelang", EVariant(o.indicatie));
    }
    void Naam() { Zet(P(), "sNaam", EVariant("Anna")); }
};

TEST_F(BankTest, OwnAndPreFilledRowsCountTheEnteredAmountTheBalanceOrThePart) {
    struct Geval {
        const char* naam;
        bool partner, download;
        Ovix ovix;
        // A space means the question is left unanswered. The two flags after it say whether the
        // question and the part of the balance should apply.
        char enOf;
        bool vraag, deel;
        const char *waarde, *onverdeeld;
    } gevallen[] = {
        {"sole account", false, false, {"01"}, ' ', false, false, "1000", "<leeg>"},
        {"child's account without authority",
         false,
         false,
         {"01", true, false},
         ' ',
         false,
         true,
         "400",
         "<leeg>"},
        {"02, one holder, unanswered", true, false, {"02"}, ' ', true, false, "<leeg>", "<leeg>"},
        {"02, one holder, together", true, false, {"02"}, 'J', true, false, "1000", "1000"},
        {"02, one holder, not together", true, false, {"02"}, 'N', true, true, "400", "1000"},
        {"02, partner downloaded too", true, true, {"02"}, ' ', false, true, "400", "1000"},
        {"02, no partner", false, false, {"02"}, ' ', false, true, "400", "1000"},
        {"02, more holders", true, false, {"02", false}, ' ', false, false, "1000", "1000"},
        {"03, together", true, false, {"03", false}, 'J', true, true, "400", "1000"},
        {"03, no partner", false, false, {"03", false}, ' ', false, true, "400", "1000"},
    };
    for (const Geval& g : gevallen) {
        // Each case gets a fresh model, and the row pointers are fetched only after it, because
        // those of the previous case belong to the old model.
        NewModel();
        Box3(g.partner);
        // A number in the partner's pre-filled data marks those data as downloaded. The and/or
        // question then no longer applies and only the part counts.
        if (g.download) Zet(P()->ovix(0), "sSoFiNummer", EVariant("444555666"));
        Zichtbaar(NL(), 2);
        ZQCRegelB3Bank* r = Rij(0);
        Vooringevuld(r, g.ovix);
        ZQCSpecB3Bank* spec = r->specificatie(0);
        if (g.enOf != ' ') Zet(spec->enOfMetFiPaVraag(0), "cAntwoord", EVariant(g.enOf));
        // The part is stored in every case, also where it does not apply. A result of 1000 or
        // empty therefore shows that the stored 400 is ignored.
        Zet(spec->deelSaldo(0), "wBedrag", EVariant(400));
        Eigen(Rij(1), "Eigen rekening", 700);
        // The entered amount of a pre-filled row never applies, whatever it holds.
        Zet(r->invoerWaarde(0), "wBedrag", EVariant(99));
        EXPECT_FALSE(r->invoerWaarde(0)->Valid()) << g.naam;
        // So the entered-amount check holds on it: the screen binds it to own rows only.
        EXPECT_TRUE(Bool(r->ERRInvoerWaarde())) << g.naam;
        EXPECT_EQ(spec->enOfMetFiPaVraag(0)->Valid(), g.vraag) << g.naam;
        EXPECT_EQ(spec->deelSaldo(0)->Valid(), g.deel) << g.naam;
        EXPECT_EQ(Leeg(r->Waarde()), g.waarde) << g.naam;
        EXPECT_EQ(Leeg(spec->BEROnverdeeldTegoedBankrekening()), g.onverdeeld) << g.naam;
        // The error holds exactly when the question applies and has no answer yet.
        EXPECT_EQ(Bool(spec->ERRSaldoIsLeeg()), g.vraag && g.enOf == ' ') << g.naam;
        EXPECT_EQ(Leeg(Rij(1)->Waarde()), "700") << g.naam;
        EXPECT_FALSE(Rij(1)->specificatie(0)->Valid()) << g.naam;
        // An undecided row adds nothing, so the total is the own 700; a part of 400 makes it 1100.
        // The empty marker has to be tested first because std::stol throws on it.
        EXPECT_EQ(Leeg(Bank()->Totaal()), g.waarde == std::string("<leeg>")
                                              ? "700"
                                              : std::to_string(std::stol(g.waarde) + 700))
            << g.naam;
    }
}

TEST_F(BankTest, TheRowDetailsSpeakOfWhoseBalanceItIs) {
    Box3(true);
    Naam();
    Zichtbaar(NL(), 2);
    ZQCRegelB3Bank* r = Rij(0);
    ZQCSpecB3Bank* spec = r->specificatie(0);
    EXPECT_EQ(Leeg(spec->TXTRekeningVanEnOfRekeningMet()), "<leeg>");  // an own row

    Ovix o;
    o.indicatie = "02";
    Vooringevuld(r, o);
    EXPECT_EQ(Leeg(spec->TXTRekeningVanEnOfRekeningMet()), "en/of-rekening met");
    // The trailing space belongs to the text: it is a fragment placed before another word, and the
    // empty variant leaves no double space.
    EXPECT_EQ(Leeg(spec->TXTOok()), "ook ");
    EXPECT_EQ(Leeg(spec->TXTDatUMoetMeetellen()), "<leeg>");
    EXPECT_EQ(Leeg(spec->TXTDeelVanHetSaldoUpper()), "Uw deel van het saldo");
    // A yes turns the account into a shared one, and the texts change from the declarant's part to
    // the part of both.
    Zet(spec->enOfMetFiPaVraag(0), "cAntwoord", EVariant('J'));
    EXPECT_EQ(Leeg(spec->TXTDeelVanHetSaldoUpper()), "Deel van het saldo van u en Anna");
    EXPECT_EQ(Leeg(spec->TXTUwHetDeelVanHetSaldoLower()), "het deel van het saldo van u en Anna");
    EXPECT_EQ(Leeg(spec->TXTUwHetDeelVanHetSaldoUpper()), "Het deel van het saldo van u en Anna");

    o.indicatie = "01";
    o.inAangever = false;
    o.inPartner = true;
    o.controle = false;
    o.kind = true;
    // The same row becomes an account of the partner and a child. The earlier yes is still stored,
    // yet the texts now name only Anna because the indication is no longer "02".
    Vooringevuld(r, o);
    EXPECT_EQ(Leeg(spec->TXTRekeningVanEnOfRekeningMet()), "rekening van");
    EXPECT_EQ(Leeg(spec->TXTOok()), "<leeg>");
    EXPECT_EQ(Leeg(spec->TXTDatUMoetMeetellen()), " dat u moet meetellen");
    EXPECT_EQ(Leeg(spec->TXTDeelVanHetSaldoUpper()), "Deel van het saldo van Anna");
    EXPECT_TRUE(Bool(spec->VISLetOpEnOfMetKind()));
    EXPECT_TRUE(Bool(spec->VISWitregel()));
    Zet(spec->deelSaldo(0), "wBedrag", EVariant(1200));
    // The part of 1200 exceeds the balance of 1000.
    EXPECT_TRUE(Bool(spec->ERRDeelSaldoGroterDanSaldo()));
    Zet(spec->deelSaldo(0), "wBedrag", EVariant(WS_BEDRAG));
    EXPECT_FALSE(Bool(spec->ERRDeelSaldoGroterDanSaldo()));
    // With WS_BEDRAG as the part the row reads empty; it does not fall back to the full balance of
    // 1000.
    EXPECT_EQ(Leeg(r->Waarde()), "<leeg>");
}

TEST_F(BankTest, HeadingsMarkTheFirstPreFilledAndTheFirstOwnRow) {
    Box3(false);
    Zichtbaar(NL(), 5);
    for (int i = 0; i < 3; ++i)
        Vooringevuld(Rij(i), Ovix{});
    Eigen(Rij(3), "Eigen rekening", 10);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Bool(Rij(i)->VISEersteRegelOvix()), i == 0) << i;
        // Row 4 is an own row too, but an empty one after the first, so the heading stays on row
        // 3.
        EXPECT_EQ(Bool(Rij(i)->VISEersteRegelNietOvix()), i == 3) << i;
        EXPECT_EQ(Bool(Rij(i)->VISSpecVooringevuld()), i < 3) << i;
        EXPECT_EQ(Bool(Rij(i)->ERRSpecVooringevuld()), i < 3) << i;
    }
    // Setting bDone moves a row from having to be specified to being open for change.
    Zet(Rij(0)->specificatie(0), "bDone", EVariant(true));
    EXPECT_FALSE(Bool(Rij(0)->VISSpecVooringevuld()));
    EXPECT_TRUE(Bool(Rij(0)->VISWijzVooringevuld()));

    NewModel();
    Box3(false);
    Zichtbaar(NL(), 2);
    EXPECT_FALSE(Bool(Rij(0)->VISEersteRegelOvix()));
    // With nothing pre-filled the heading for own rows goes to row 0, even though that row is
    // still empty.
    EXPECT_TRUE(Bool(Rij(0)->VISEersteRegelNietOvix()));
}

TEST_F(BankTest, ThePreFilledTotalCountsWhileTheSectionIsOffAndLeavesTheCacheClear) {
    Box3(true);
    Zichtbaar(NL(), 3);
    Ovix gezamenlijk;
    gezamenlijk.indicatie = "02";
    Vooringevuld(Rij(0), gezamenlijk);  // the and/or question still open: Waarde empty
    Ovix los;
    los.saldo = 500;
    Vooringevuld(Rij(1), los);
    Eigen(Rij(2), "Eigen rekening", 700);
    Vooringevuld(Rij(3), los);  // beyond the visible rows
    EXPECT_EQ(Leeg(Rij(0)->Waarde()), "<leeg>");
    // The pre-filled total adds the balances taken over, 1000 + 500, and ignores both the open
    // question and the own row.
    EXPECT_EQ(Leeg(Bank()->VoorinvulTotaal()), "1500");
    // Here the undecided row counts for nothing: 500 + 700 = 1200.
    EXPECT_EQ(Leeg(Bank()->Totaal()), "1200");

    // Box 3 answered from the pre-filled data: the section is off and reads empty, but its
    // pre-filled total is there; after the read nothing of the forced pass remains.
    Zet(B3(), "bVooringevuld", EVariant(true));
    EXPECT_FALSE(Bank()->Valid());
    EXPECT_EQ(Leeg(Bank()->VoorinvulTotaal()), "1500");
    // Repeats the check made before the read. The forced pass treats the section as applicable,
    // and if that outcome stayed cached this would now be true.
    EXPECT_FALSE(Bank()->Valid());
    EXPECT_FALSE(NL()->Valid());
    EXPECT_EQ(Leeg(Bank()->Totaal()), "<leeg>");
    // One balance read by force gives the amount taken over, and reads empty again after.
    EXPECT_EQ(Leeg(Rij(1)->specificatie(0)->Saldo()->VoorinvulBedrag()), "500");
    EXPECT_EQ(Leeg(Rij(1)->specificatie(0)->saldo(0)->Bedrag()), "<leeg>");

    B3()->ACTResetVooringevuld();
    // The reset switches the section on again, and the total must be worked out anew instead of
    // repeating the empty result read just before.
    EXPECT_EQ(Leeg(Bank()->Totaal()), "1200");
    // A stored count beyond the block is taken within its rows.
    Zet(NL(), "iAantalZichtbareRegels", EVariant(500));
    // Row 3 has become visible and adds its 500: 1000 + 500 + 500 = 2000.
    EXPECT_EQ(Leeg(Bank()->VoorinvulTotaal()), "2000");
    EXPECT_TRUE(Bool(Rij(2)->VISEersteRegelNietOvix()));
    EXPECT_FALSE(Bool(Rij(40)->VISEersteRegelNietOvix()));
    Zichtbaar(NL(), 3);
    EXPECT_EQ(Leeg(Rij(1)->specificatie(0)->Saldo()->VoorinvulBedrag()), "500");
    // The section is on, but the balance of row 0 still reads empty because its and/or question is
    // open. The 1000 is stored all the same, as the pre-filled total shows.
    EXPECT_EQ(Leeg(Rij(0)->specificatie(0)->saldo(0)->Bedrag()), "<leeg>");
}

TEST_F(BankTest, AccountsAbroadCountWhileTheQuestionIsYes) {
    Box3(false);
    CBlokB3RekeningInBTL* btl = Bank()->Buitenland();
    Zichtbaar(NL(), 2);
    Eigen(Rij(0), "Spaarrekening", 1000);
    Zet(Bank()->rekInBuitenlandVraag(0), "cAntwoord", EVariant('J'));
    Zichtbaar(btl, 2);
    ZQCRegelB3BankInBTL* r = btl->regels(0);
    Eigen(r, "Banque de Paris", 2500);
    // A name and an amount without a country raise the error, while the amount itself is in order.
    EXPECT_TRUE(Bool(r->ERRLand()));
    EXPECT_FALSE(Bool(r->ERRInvoerWaarde()));
    Zet(r->land(0), "sAntwoord", EVariant("FRA"));
    EXPECT_FALSE(Bool(r->ERRLand()));
    EXPECT_TRUE(r->IsVol());
    EXPECT_EQ(Leeg(Bank()->Totaal()), "3500");

    // A country alone: the name and the value are missing.
    ZQCRegelB3BankInBTL* alleenLand = btl->regels(1);
    Zet(alleenLand->land(0), "sAntwoord", EVariant("BEL"));
    // A country is enough to make a row count as started, which is what makes the other two fields
    // required.
    EXPECT_FALSE(alleenLand->IsLeeg());
    EXPECT_TRUE(Bool(alleenLand->ERROmschrijving()));
    EXPECT_TRUE(Bool(alleenLand->ERRInvoerWaarde()));
    EXPECT_FALSE(Bool(alleenLand->ERRLand()));

    // The no only stops the foreign rows from counting. They stay stored, so a later yes brings
    // the 2500 back.
    Zet(Bank()->rekInBuitenlandVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_EQ(Leeg(Bank()->Totaal()), "1000");
    Zet(Bank()->rekInBuitenlandVraag(0), "cAntwoord", EVariant('J'));
    EXPECT_EQ(Leeg(Bank()->Totaal()), "3500");

    // A pre-filled account abroad: no and/or question, no part; the balance the user enters.
    ZQCRegelB3BankInBTL* ovix = btl->regels(0);
    // The flag switches the row from the entered 2500 to the balance in its details, which is
    // still empty. The row therefore reads empty until that balance is filled in.
    Zet(ovix, "bVooringevuld", EVariant(true));
    ZQCSpecB3Bank* spec = ovix->specificatie(0);
    EXPECT_TRUE(spec->Valid());
    EXPECT_FALSE(spec->enOfMetFiPaVraag(0)->Valid());
    EXPECT_FALSE(spec->deelSaldo(0)->Valid());
    EXPECT_EQ(Leeg(ovix->Waarde()), "<leeg>");
    EXPECT_TRUE(Bool(spec->ERRSaldoIsLeeg()));
    Zet(spec->saldo(0), "wBedrag", EVariant(3000));
    EXPECT_EQ(Leeg(ovix->Waarde()), "3000");
    EXPECT_EQ(Leeg(spec->TXTDatUMoetMeetellen()), " dat u moet meetellen");
    EXPECT_EQ(Leeg(spec->TXTRekeningVanEnOfRekeningMet()), "rekening van");
    EXPECT_FALSE(Bool(spec->VISWitregel()));
    EXPECT_EQ(Leeg(Bank()->VoorinvulTotaal()), "<leeg>");  // balances abroad are not pre-filled

    // Not above the tax-free capital: the section is off whatever the rows hold.
    Zet(B3()->vrijstellingBox3Vraag(0), "cAntwoord", EVariant('N'));
    EXPECT_EQ(Leeg(Bank()->Totaal()), "<leeg>");
}

TEST_F(BankTest, RemovingARowAsksFirstAndLeavesAnEmptyOwnRow) {
    Box3(false);
    Zichtbaar(NL(), 2);
    Ovix o;
    o.indicatie = "02";
    Vooringevuld(Rij(0), o);
    Zet(Rij(0)->specificatie(0), "bDone", EVariant(true));

    host.antwoord = msg::kAntwoordNee;
    EXPECT_FALSE(Bool(Rij(0)->ACTVerwijder()));
    ASSERT_EQ(host.gevraagd.size(), 1u);
    // After a no the row keeps both its flag and its contents.
    EXPECT_TRUE(Rij(0)->IsVooringevuld());
    EXPECT_EQ(Leeg(Rij(0)->Omschrijving()), "Spaarrekening");

    host.antwoord = msg::kAntwoordJa;
    EXPECT_TRUE(Bool(Rij(0)->ACTVerwijder()));
    EXPECT_FALSE(Rij(0)->IsVooringevuld());
    EXPECT_TRUE(Rij(0)->IsLeeg());
    // The details do not apply on an own row, so a checked read could give empty with the balance
    // still stored. The unchecked read shows that it was really cleared.
    EXPECT_EQ(Leeg(Rij(0)->specificatie(0)->saldo(0)->BedragNoCheck()), "<leeg>");
    EXPECT_EQ(Leeg(Rij(0)->IndicatieGezamenlijkBelang()), "<leeg>");
    // The row is emptied in place and the number of visible rows does not drop.
    EXPECT_EQ(NL()->AantalZichtbaar(), 2);
    EXPECT_TRUE(Bool(Rij(0)->VISEersteRegelNietOvix()));

    // A row beyond the visible ones is not asked about.
    EXPECT_FALSE(Bool(Rij(5)->ACTVerwijder()));
    // Still two questions, one for the no and one for the yes: the hidden row is refused before
    // anything is asked.
    EXPECT_EQ(host.gevraagd.size(), 2u);
}

}  // namespace

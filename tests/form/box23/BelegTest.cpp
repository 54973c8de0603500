// The investments of box 3 in the whole return model: the exemption of the social and the
// venture-capital blocks, the directly exempt venture capital by kind, the section total without
// the exempt parts, the message's positions, the wording and the venture rows' own actions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/box23/Beleg.h"
#include "form/box23/Box3.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"
#include "tests/support/ReturnFixture.h"

namespace {

// Nil is shown as "<leeg>", so the tables can expect "empty" and "0" as two different outcomes.
std::string BelegLeeg(const EVariant& v) {
    return v.IsNil() ? std::string("<leeg>") : v.Get();
}

// Answers the questions with the answer the test sets, and keeps the texts asked.
class BelegHost : public ReturnHost {
public:
    // A null text is kept as "", because building a std::string from a null pointer is undefined.
    int ShowMessage(int soort, const char* text, int, const char*) override {
        gevraagd.push_back({soort, text ? text : ""});
        return antwoord;
    }
    // Yes by default; a test changes it before the action whose refusal it wants to see.
    int antwoord = msg::kAntwoordJa;
    std::vector<std::pair<int, std::string>> gevraagd;
};

class BelegTest : public ReturnModelTest<ZQCGOM, BelegHost> {
protected:
    ValutaClass valuta;

    CBox3* B3() const { return A()->box3(0); }
    CBox3Beleg* Beleg() const { return B3()->beleg(0); }

    // A household with assets above the tax-free capital and the two investment questions.
    void Box3(bool partner, char vrijgesteld, char andere) {
        Huishouden(partner);
        Zet(B3()->bezittingenVraag(0), "cAntwoord", EVariant('J'));
        Zet(B3()->vrijstellingBox3Vraag(0), "cAntwoord", EVariant('J'));
        Zet(B3()->belegMetVrijstellingVraag(0), "cAntwoord", EVariant(vrijgesteld));
        Zet(B3()->andereBeleggingenVraag(0), "cAntwoord", EVariant(andere));
    }
    // A null omschrijving leaves the field untouched, which is how a test makes a row that has an
    // amount but is not full. The amount goes into invoerWaarde, unlike the venture rows, which
    // keep theirs in the details.
    static void Rij(CBlokB3Beleg* blok, int i, const char* omschrijving, long bedrag) {
        CRegelB3Rekening* r = blok->regels(static_cast<unsigned short>(i));
        if (omschrijving) Zet(r, "sOmschrijving", EVariant(omschrijving));
        Zet(r->invoerWaarde(0), "wBedrag", EVariant(bedrag));
    }
    // The balance and the kind both sit in the row's specificatie, not in the row itself. A soort
    // of ' ' leaves the kind question unanswered, so the amount counts in the block total but not
    // as directly exempt.
    static void Durf(CBlokB3BelegDurfkap* blok, int i, char soort, long bedrag) {
        CSpecB3BelegDurfkap* s = blok->regels(static_cast<unsigned short>(i))->specificatie(0);
        Zet(blok->regels(static_cast<unsigned short>(i)), "sOmschrijving", EVariant("Fonds"));
        if (soort != ' ') Zet(s->soortBeleggingVraag(0), "cAntwoord", EVariant(soort));
        Zet(s->saldo(0), "wBedrag", EVariant(bedrag));
    }
    // Rows from index n on keep their data but drop out of the totals, so a test that fills more
    // than one row raises this count as well.
    static void Zichtbaar(CBlok* blok, int n) { Zet(blok, "iAantalZichtbareRegels", EVariant(n)); }
};

TEST_F(BelegTest, EachExemptBlockIsCappedAtItsOwnLimitDoubledOnlyForAWholeYearPartner) {
    struct Geval {
        bool partner;
        long maatsch, durf;
        const char *vrijM, *nietM, *tekstM, *vrijD, *nietD, *totaal;
    } gevallen[] = {
        {false, 60000, 56420, "56420", "3580", "Vrijgesteld deel maatschappelijke beleggingen",
         "56420", "<leeg>", "3580"},
        {true, 60000, 56420, "60000", "<leeg>", "Vrijgestelde maatschappelijke beleggingen",
         "56420", "<leeg>", "<leeg>"},
        {false, 56420, 60000, "56420", "<leeg>", "Vrijgestelde maatschappelijke beleggingen",
         "56420", "3580", "3580"},
        {true, 120000, 120000, "112840", "7160", "Vrijgesteld deel maatschappelijke beleggingen",
         "112840", "7160", "14320"},
    };
    // Both blocks are measured against the full limit separately, and the section adds up the two
    // excesses: in the last case 120000 - 112840 = 7160 in each block, together 14320. The wording
    // follows the same split: "Vrijgesteld deel" when something exceeds the limit, "Vrijgestelde"
    // when nothing does.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.maatsch);
        Box3(g.partner, 'J', 'N');
        // Fetched again in each pass, since the previous pass ended with a new model.
        CBlokB3BelegMaatsch* m = Beleg()->Maatsch();
        CBlokB3BelegDurfkap* d = Beleg()->Durfkap();
        Rij(m, 0, "Groenfonds", g.maatsch);
        Durf(d, 0, 'D', g.durf);
        EXPECT_EQ(BelegLeeg(m->TotaalVrijgest()), g.vrijM);
        EXPECT_EQ(BelegLeeg(m->TotaalNietVrijgest()), g.nietM);
        EXPECT_EQ(BelegLeeg(m->TXTVrijgestBelegging()), g.tekstM);
        EXPECT_EQ(BelegLeeg(d->TotaalVrijgest()), g.vrijD);
        EXPECT_EQ(BelegLeeg(d->TotaalNietVrijgest()), g.nietD);
        // The section counts only what exceeds the limits.
        EXPECT_EQ(BelegLeeg(Beleg()->Totaal()), g.totaal);
        NewModel();
    }
}

TEST_F(BelegTest, APartYearPartnerDoesNotDoubleTheLimit) {
    Box3(true, 'J', 'N');
    // The partner is still there, but not for the whole year, so the single limit holds: 60000 -
    // 56420 = 3580. The same 60000 with a whole-year partner leaves nothing above the limit.
    Zet(A()->burgerlijkeStaat(0)->getrouwd(0)->heleJaarVraag(0), "cAntwoord", EVariant('N'));
    Rij(Beleg()->Maatsch(), 0, "Groenfonds", 60000);
    EXPECT_EQ(BelegLeeg(Beleg()->Maatsch()->TotaalNietVrijgest()), "3580");
}

TEST_F(BelegTest, OnlyKindsDAndCAreDirectlyExemptOverAllRows) {
    Box3(false, 'J', 'N');
    CBlokB3BelegDurfkap* d = Beleg()->Durfkap();
    Zichtbaar(d, 4);
    Durf(d, 0, 'D', 30000);
    Durf(d, 1, 'C', 20000);
    Durf(d, 2, 'I', 10000);
    Durf(d, 3, ' ', 5000);
    // The block total takes in all four rows, 30000 + 20000 + 10000 + 5000, whatever their kind.
    // The general exemption caps that total at 56420 and leaves 8580; the directly exempt amount
    // is a separate sum over D and C, 30000 + 20000, and stays below the cap.
    EXPECT_EQ(BelegLeeg(d->Totaal()), "65000");
    EXPECT_EQ(BelegLeeg(d->TotaalVrijgest()), "56420");
    EXPECT_EQ(BelegLeeg(d->TotaalNietVrijgest()), "8580");
    EXPECT_EQ(BelegLeeg(d->TotaalVrijgestDirect()), "50000");
    EXPECT_EQ(BelegLeeg(d->TXTVrijgestBelegging()),
              "Vrijgesteld deel beleggingen in durfkapitaal of cultuurfondsen");
    // A row the visible count no longer reaches counts nowhere; kind D above the limit is capped.
    Durf(d, 1, 'D', 40000);
    Zichtbaar(d, 2);
    // Rows 2 and 3 still hold their amounts, but only rows 0 and 1 are counted: 30000 + 40000 =
    // 70000. Both are kind D now, so the direct amount reaches the cap of 56420.
    EXPECT_EQ(BelegLeeg(d->Totaal()), "70000");
    EXPECT_EQ(BelegLeeg(d->TotaalVrijgestDirect()), "56420");
    // No exempt investments asked: nothing exempt, nothing counted.
    Zet(B3()->belegMetVrijstellingVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_EQ(BelegLeeg(d->TotaalVrijgestDirect()), "<leeg>");
    EXPECT_EQ(BelegLeeg(Beleg()->Totaal()), "<leeg>");
}

TEST_F(BelegTest, MessagePositionsListFullRowsThenTheTwoFixedAggregates) {
    Box3(false, 'J', 'J');
    CBlokB3Beleg* a = Beleg()->Andere();
    // Five visible rows, of which 0, 2 and 3 will be full. Row 1 gets no description and row 4
    // stays untouched, so the full rows take positions 0, 1 and 2 and the aggregates 3 and 4.
    Zichtbaar(a, 5);
    Rij(a, 0, "Aandelen Bank A", 1000);
    Rij(a, 1, nullptr, 500);  // no description: not full, no position
    Rij(a, 2, "Obligaties met een omschrijving die langer is dan vijfenveertig tekens", 2000);
    // An account number without a description is enough to make a row full; the message then gives
    // the number and an empty description.
    Zet(a->regels(3), "sRekeningNr", EVariant("NL91ABNA0417164300"));
    Zet(a->regels(3)->invoerWaarde(0), "wBedrag", EVariant(3000L));
    Durf(Beleg()->Durfkap(), 0, 'D', 60000);  // venture above its limit, social within none
    struct Geval {
        EVariant positie;
        const char *omschrijving, *rekening, *waarde;
    } gevallen[] = {
        {EVariant(0), "Aandelen Bank A", "<leeg>", "1000"},
        {EVariant(1), "Obligaties met een omschrijving die langer is", "<leeg>", "2000"},
        {EVariant(2), "<leeg>", "NL91ABNA0417164300", "3000"},
        {EVariant(3), "<leeg>", "<leeg>", "<leeg>"},  // no social investments above the limit
        {EVariant(4), "Niet-vrijgestelde beleggingen", "Durfkapitaal", "3580"},
        {EVariant(5), "<leeg>", "<leeg>", "<leeg>"},
        {EVariant(-1), "<leeg>", "<leeg>", "<leeg>"},
        {EVariant::NULLVariant, "<leeg>", "<leeg>", "<leeg>"},
    };
    // The long description comes out cut at 45 characters. Position 3 stays reserved for the
    // social investments even when they have no excess: it reads empty and the venture capital
    // keeps position 4, with 60000 - 56420 = 3580.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(BelegLeeg(g.positie));
        EXPECT_EQ(BelegLeeg(Beleg()->BEROmschrijving(g.positie)), g.omschrijving);
        EXPECT_EQ(BelegLeeg(Beleg()->BERRekeningNr(g.positie)), g.rekening);
        EXPECT_EQ(BelegLeeg(Beleg()->BERWaarde(g.positie)), g.waarde);
    }
    // Social investments above their limit take position 3.
    Rij(Beleg()->Maatsch(), 0, "Groenfonds", 57420);
    // The total of 57420 is 1000 above the limit, and only that excess is sent.
    EXPECT_EQ(BelegLeeg(Beleg()->BERRekeningNr(EVariant(3))), "Maatschappelijk");
    EXPECT_EQ(BelegLeeg(Beleg()->BERWaarde(EVariant(3))), "1000");
    EXPECT_TRUE(Bool(Beleg()->VISTotaalBelegBox3()));
    // The section off: nothing anywhere.
    Zet(B3()->belegMetVrijstellingVraag(0), "cAntwoord", EVariant('N'));
    // Both group questions must be "N" to switch the section off; position 0 then reads empty
    // although its row still holds data.
    Zet(B3()->andereBeleggingenVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_EQ(BelegLeeg(Beleg()->BEROmschrijving(EVariant(0))), "<leeg>");
    EXPECT_EQ(BelegLeeg(Beleg()->BERWaarde(EVariant(0))), "<leeg>");
}

TEST_F(BelegTest, WordingForOnePersonOrWholeYearPartners) {
    for (const bool partner : {false, true}) {
        Box3(partner, 'J', 'J');
        // The name is set in both passes, so the first one shows that it stays out of the texts
        // when there is no whole-year partner.
        Zet(P(), "sNaam", EVariant("Anna"));
        EXPECT_EQ(BelegLeeg(Beleg()->TXTBeleggingenUEnNaamFiPa()),
                  partner ? "de beleggingen van u en Anna" : "uw beleggingen");
        EXPECT_EQ(BelegLeeg(Beleg()->TXTKrijgtKrijgen()), partner ? "krijgen" : "krijgt");
        EXPECT_EQ(BelegLeeg(Beleg()->TXTUOfNaamFiPa()), partner ? "u of Anna" : "u");
        // The leading space belongs to the text. The word appears only while exempt investments
        // are asked as well, since "andere" needs something to differ from.
        EXPECT_EQ(BelegLeeg(Beleg()->blkAndereBeleggingen(0)->TXTAndere()), " andere");
        Zet(B3()->belegMetVrijstellingVraag(0), "cAntwoord", EVariant('N'));
        EXPECT_EQ(BelegLeeg(Beleg()->blkAndereBeleggingen(0)->TXTAndere()), "<leeg>");
        NewModel();
    }
}

TEST_F(BelegTest, AVentureRowAsksForADescriptionFirstAndAsksBeforeItIsCleared) {
    Box3(false, 'J', 'N');
    CRegelB3BelegDurfkap* r = Beleg()->Durfkap()->regels(0);
    // Specify on a row without description or number: message 5675, no.
    EXPECT_FALSE(Bool(r->CLKSpecificeer()));
    // An assert, because the next line indexes the list and would read past its end if no message
    // had been asked.
    ASSERT_EQ(host.gevraagd.size(), 1u);
    EXPECT_EQ(host.gevraagd[0].first, msg::kFout);
    Durf(Beleg()->Durfkap(), 0, 'D', 1000);
    // Durf has filled in the description, so the same click now succeeds. It does not confirm the
    // details, which is why ERRSpecificeer still reports the row until ACTOkay has run.
    EXPECT_TRUE(Bool(r->CLKSpecificeer()));
    EXPECT_TRUE(Bool(r->ERRSpecificeer()));  // named, not confirmed
    EXPECT_TRUE(Bool(r->specificatie(0)->ACTOkay()));
    EXPECT_FALSE(Bool(r->ERRSpecificeer()));
    // Once the details are confirmed the row offers a change instead of a first specification.
    EXPECT_TRUE(Bool(r->VISWijzig()));
    // Removal: No changes nothing, Yes clears the row and keeps it in place.
    host.antwoord = msg::kAntwoordNee;
    EXPECT_FALSE(Bool(r->ACTVerwijder()));
    // The refused removal must leave the amount as it was, so this is read before the answer is
    // switched to Yes.
    EXPECT_EQ(BelegLeeg(r->Waarde()), "1000");
    host.antwoord = msg::kAntwoordJa;
    EXPECT_TRUE(Bool(r->ACTVerwijder()));
    EXPECT_EQ(BelegLeeg(r->Waarde()), "<leeg>");
    EXPECT_TRUE(r->IsLeeg());
}

TEST_F(BelegTest, TheIncomeTaxSectionIsOffWhileBox3IsMarkedPreFilled) {
    Box3(false, 'N', 'J');
    // The pre-filled variants of the texts and the undivided balance are reached through the ZQC
    // type. The cast is not checked at run time and relies on the fixture building a ZQCGOM model.
    auto* beleg = static_cast<ZQCBox3Beleg*>(Beleg());
    Rij(beleg->Andere(), 0, "Aandelen", 1000);
    // Other investments have no exemption, so the full 1000 counts in the section.
    EXPECT_EQ(BelegLeeg(beleg->Totaal()), "1000");
    EXPECT_EQ(BelegLeeg(beleg->TXTOverigeBeleggingen()), "uw overige beleggingen");
    // An own row is no joint pre-filled account: no undivided balance.
    EXPECT_EQ(BelegLeeg(beleg->BEROnverdeeldeWaarde(EVariant(0))), "<leeg>");
    Zet(B3(), "bVooringevuld", EVariant(true));
    // The mark on box 3 alone switches the section off: the questions and the row are unchanged,
    // yet the total and the wording become empty.
    EXPECT_FALSE(beleg->Valid());
    EXPECT_EQ(BelegLeeg(beleg->Totaal()), "<leeg>");
    EXPECT_EQ(BelegLeeg(beleg->TXTOverigeBeleggingen()), "<leeg>");
}

}  // namespace

// The income-tax investments with pre-filled rows (written raw, as the take-over writes them):
// the pre-filled totals, the overflow warnings, the removal of foreign rows, the foreign rows'
// details, the undivided balance in the message, and box 3's questions and warning answered from
// the pre-filled totals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/box23/BelegRekenen.h"
#include "form/box23/BelegVoorinvul.h"
#include "form/box23/Box3.h"
#include "form/prefill/Ovix.h"
#include "form/prefill/Rekeningen.h"
#include "runtime/model/Cache.h"
#include "runtime/model/Transaction.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"
#include "tests/support/ModelPath.h"
#include "tests/support/ReturnFixture.h"

namespace {

// Nil is shown as "<leeg>", which keeps "no pre-filled amount" apart from a total of 0.
std::string ViLeeg(const EVariant& v) {
    return v.IsNil() ? std::string("<leeg>") : v.Get();
}

// Keeps the messages shown (kind, number of the text asked).
class ViHost : public ReturnHost {
public:
    // Keeps the kind and the style; which text was meant is learned from GetMelding instead. Every
    // question is answered with Yes.
    int ShowMessage(int soort, const char*, int stijl, const char*) override {
        getoond.push_back({soort, stijl});
        return msg::kAntwoordJa;
    }
    // Only the three overflow warnings are noted, so other texts looked up along the way do not
    // disturb the comparison. The lookup itself still goes to the base host, so the caller gets
    // its normal text.
    const char* GetMelding(int nummer, bool* gevonden) override {
        if (nummer >= 5676 && nummer <= 5678) meldingen.push_back(nummer);
        return ReturnHost::GetMelding(nummer, gevonden);
    }
    std::vector<std::pair<int, int>> getoond;
    std::vector<int> meldingen;
};

class BelegVoorinvulTest : public ReturnModelTest<ZQCGOM, ViHost> {
protected:
    ValutaClass valuta;

    // The accessors below narrow the general types to the ZQC ones. These are static casts without
    // a run-time check, valid because the fixture is built on ZQCGOM; with another root model they
    // would be undefined behaviour.
    ZQCBox3* B3() const { return static_cast<ZQCBox3*>(A()->box3(0)); }
    ZQCBox3Beleg* Beleg() const { return static_cast<ZQCBox3Beleg*>(B3()->beleg(0)); }
    ZQCBlokB3BelegMaatsch* Maatsch() const {
        return static_cast<ZQCBlokB3BelegMaatsch*>(Beleg()->Maatsch());
    }
    ZQCBlokB3BelegDurfkap* Durfkap() const {
        return static_cast<ZQCBlokB3BelegDurfkap*>(Beleg()->Durfkap());
    }
    ZQCBlokB3BelegAndere* Andere() const {
        return static_cast<ZQCBlokB3BelegAndere*>(Beleg()->Andere());
    }
    ZQCBlkBelegMetVrijstelling* Vrijgesteld() const {
        return static_cast<ZQCBlkBelegMetVrijstelling*>(Beleg()->blkBelegMetVrijstelling(0));
    }

    // A household with assets above the tax-free capital and both investment questions.
    void Box3(bool partner = false, char vrijgesteld = 'J', char andere = 'J') {
        Huishouden(partner);
        Zet(B3()->bezittingenVraag(0), "cAntwoord", EVariant('J'));
        Zet(B3()->vrijstellingBox3Vraag(0), "cAntwoord", EVariant('J'));
        Zet(B3()->belegMetVrijstellingVraag(0), "cAntwoord", EVariant(vrijgesteld));
        Zet(B3()->andereBeleggingenVraag(0), "cAntwoord", EVariant(andere));
    }
    static void ViZichtbaar(CBlok* blok, int n) {
        Zet(blok, "iAantalZichtbareRegels", EVariant(n));
    }
    // A pre-filled row as the take-over writes it: sole account unless an indicator is given.
    template <class Regel>
    static void ViRij(Regel* r, long saldo, const char* indicatie = "01") {
        // A template because social, venture, other and bank rows are separate types that share
        // these member names. It overwrites a description or number set earlier, so a test that
        // wants different marks sets them after this call.
        Zet(r, "sOmschrijving", EVariant("Effectenrekening"));
        Zet(r, "sRekeningNr", EVariant("123456789"));
        Zet(r, "bVooringevuld", EVariant(true));
        Zet(r, "bOvixRekKomtVoorInAangever", EVariant(true));
        // Only indicator "01" stands for a single holder here; "02" and "03" make a joint account
        // and clear this mark.
        Zet(r, "bMax1Rekeninghouder", EVariant(std::string(indicatie) == "01"));
        Zet(r, "bRekeningControleOuderlijkGezag", EVariant(true));
        Zet(r, "sIndicatieGezamenlijkBelang", EVariant(indicatie));
        // A saldo of 0 writes nothing, so the balance stays empty and does not become an amount of
        // 0.
        if (saldo) Zet(r->specificatie(0)->saldo(0), "wBedrag", EVariant(saldo));
    }
};

TEST_F(BelegVoorinvulTest, PrefilledTotalsAreUncappedAndReadWhileBoxThreeIsMarkedPrefilled) {
    Box3(false, 'N', 'N');  // neither group asked: the totals are read all the same
    ViZichtbaar(Maatsch(), 1);
    ViRij(Maatsch()->regels(0), 60000);
    ViZichtbaar(Andere(), 2);
    ViRij(Andere()->regels(0), 1500);
    ViRij(Andere()->regels(1), 0);  // no balance: adds nothing
    Zet(B3(), "bVooringevuld", EVariant(true));
    // The ordinary total obeys the section being off and is empty, while the pre-filled totals are
    // still read: 60000 with exemption, above the limit of 56420 and not cut, and 60000 + 1500 =
    // 61500 overall.
    EXPECT_EQ(ViLeeg(Beleg()->Totaal()), "<leeg>");
    EXPECT_EQ(ViLeeg(Beleg()->VoorinvulTotaalMetVrijstelling()), "60000");
    EXPECT_EQ(ViLeeg(Beleg()->VoorinvulTotaal()), "61500");
    EXPECT_FALSE(Beleg()->Valid());  // the forced read leaves nothing behind
    // Reading the totals must not leave the parts switched on, or later rules would count a
    // section that does not apply.
    EXPECT_FALSE(Vrijgesteld()->Valid());
    // No venture row was filled, so the block gives empty and adds nothing to the sum above.
    EXPECT_EQ(ViLeeg(Durfkap()->VoorinvulTotaal()), "<leeg>");
    // Nothing pre-filled: empty, not 0.
    NewModel();
    Box3();
    EXPECT_EQ(ViLeeg(Beleg()->VoorinvulTotaal()), "<leeg>");
}

TEST_F(BelegVoorinvulTest, VentureRowsGiveThePrefilledTotalAndCountOnlyKindsDAndC) {
    struct Rij {
        long saldo;
        char soort;  // 0: not answered ("I" is what the take-over writes for kind 12)
    };
    struct Geval {
        std::vector<Rij> rijen;
        const char *voorinvul, *totaal, *direct;
    } gevallen[] = {
        {{{60000, 'D'}}, "60000", "60000", "56420"},  // the pre-filled total is not capped
        {{{1000, 'D'}, {2500, 'I'}}, "3500", "3500", "1000"},
        {{{1000, 'C'}, {2500, 0}, {700, 'X'}}, "4200", "4200", "1000"},
        {{{2500, 'I'}}, "2500", "2500", "<leeg>"},
        {{}, "<leeg>", "<leeg>", "<leeg>"},
    };
    // The pre-filled total and the block total count rows of any kind, the direct one only D and
    // C. In the third case 1000 + 2500 + 700 = 4200, but only the C row of 1000 is directly
    // exempt; the unanswered kind and 'X' are left out. In the first case 60000 stays whole in the
    // totals and is capped at 56420 in the direct amount.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.voorinvul) + " " + g.direct);
        NewModel();
        Box3();
        // An empty list gives a count of 0, so the last case has no visible row at all.
        ViZichtbaar(Durfkap(), static_cast<int>(g.rijen.size()));
        for (std::size_t i = 0; i < g.rijen.size(); ++i) {
            ZQCRegelB3BelegDurfkap* r = Durfkap()->regels(static_cast<unsigned short>(i));
            ViRij(r, g.rijen[i].saldo);
            // A kind of 0 skips the write, leaving the question truly unanswered instead of
            // answered with a null character.
            if (g.rijen[i].soort)
                Zet(r->Spec()->soortBeleggingVraag(0), "cAntwoord", EVariant(g.rijen[i].soort));
        }
        EXPECT_EQ(ViLeeg(Vrijgesteld()->VoorinvulTotaal()), g.voorinvul);
        EXPECT_EQ(ViLeeg(Durfkap()->Totaal()), g.totaal);
        EXPECT_EQ(ViLeeg(Durfkap()->TotaalVrijgestDirect()), g.direct);
    }
}

TEST_F(BelegVoorinvulTest, AVentureRowIsSpecifiedOnItsOwnScreenOnlyWhenEnteredByTheUser) {
    struct Geval {
        bool vooringevuld, done;
        bool specificeer, wijzig, specVooringevuld, wijzVooringevuld;
    } gevallen[] = {
        {false, false, true, false, false, false},
        {false, true, false, true, false, false},
        {true, false, false, false, true, false},
        {true, true, false, false, false, true},
    };
    // Two switches pick one of four mutually exclusive buttons: an own row shows VISSpecificeer
    // until its details are done and VISWijzig after that, a pre-filled row shows
    // VISSpecVooringevuld and then VISWijzVooringevuld. Each case therefore expects exactly one
    // true.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.vooringevuld) + std::to_string(g.done));
        NewModel();
        Box3();
        ViZichtbaar(Durfkap(), 1);
        ZQCRegelB3BelegDurfkap* r = Durfkap()->regels(0);
        Zet(r, "sOmschrijving", EVariant("Groen fonds"));
        if (g.vooringevuld) ViRij(r, 1200);
        // Written for both kinds of row, since an own row does not pass through ViRij and would
        // otherwise have no balance.
        Zet(r->Spec()->saldo(0), "wBedrag", EVariant(1200));
        // bDone is set directly, in place of the confirmation on the details screen.
        Zet(r->Spec(), "bDone", EVariant(g.done));
        EXPECT_EQ(Bool(r->VISSpecificeer()), g.specificeer);
        EXPECT_EQ(Bool(r->VISWijzig()), g.wijzig);
        EXPECT_EQ(Bool(r->VISSpecVooringevuld()), g.specVooringevuld);
        EXPECT_EQ(Bool(r->VISWijzVooringevuld()), g.wijzVooringevuld);
        // Own or pre-filled, the row's value is its details' balance.
        EXPECT_EQ(ViLeeg(r->Waarde()), "1200");
        // The details apply on an own row too, with the texts of a sole account.
        EXPECT_EQ(ViLeeg(r->Spec()->TXTRekeningVanEnOfRekeningMet()), "rekening van");
    }
}

TEST_F(BelegVoorinvulTest, OverflowWarningsShowOnceAndOnlyWhileTheirBlockApplies) {
    struct Geval {
        const char* blok;
        char vrijgesteld, andere;  // the group questions
        EVariant vlag;
        int melding;  // 0: none shown
    } gevallen[] = {
        {"maatsch", 'J', 'J', EVariant(true), 5676},
        {"maatsch", 'N', 'N', EVariant(true), 5676},  // the flag is read whatever applies
        {"maatsch", 'J', 'J', EVariant(false), 0},
        {"maatsch", 'J', 'J', EVariant(AD_BOOLEAN), 0},
        {"durfkap", 'J', 'J', EVariant(true), 5677},
        {"andere", 'J', 'J', EVariant(true), 5678},
        {"andere", 'J', 'N', EVariant(true), 0},  // the block does not apply: nothing changes
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.blok) + " " + g.vrijgesteld + g.andere + " " + ViLeeg(g.vlag));
        Box3(false, g.vrijgesteld, g.andere);
        // The three blocks have no shared type here that offers the action, so the flag is written
        // through Component and the lambda below finds the typed block again by comparing
        // pointers.
        Component* blok = std::string(g.blok) == "maatsch"   ? static_cast<Component*>(Maatsch())
                          : std::string(g.blok) == "durfkap" ? static_cast<Component*>(Durfkap())
                                                             : static_cast<Component*>(Andere());
        Zet(blok, "bMeerOVIXDanGom", g.vlag);
        auto actie = [&] {
            if (blok == Maatsch()) return Maatsch()->ACTMeerOVIXDanGom();
            if (blok == Durfkap()) return Durfkap()->ACTMeerOVIXDanGom();
            return Andere()->ACTMeerOVIXDanGom();
        };
        // The action runs twice: first inside a transaction that is rolled back, then outside it.
        // If the rollback restored the flag, the second run would warn again and the list of
        // messages would hold two numbers instead of one.
        CTransaction::Start();
        EXPECT_TRUE(Bool(actie()));
        CTransaction::End(false);  // the screen's changes rolled back: the flag stays off
        EXPECT_TRUE(Bool(actie()));
        if (g.melding) {
            // Comparing the whole list checks the number and the single showing together. It is an
            // assert because the next line reads the first element of getoond.
            ASSERT_EQ(host.meldingen, std::vector<int>{g.melding});
            EXPECT_EQ(host.getoond[0], std::make_pair(msg::kWaarschuwing, msg::kStijlOk));
            EXPECT_FALSE(Bool(modelpad::Lees(blok, "bMeerOVIXDanGom", true)));
        } else {
            EXPECT_TRUE(host.meldingen.empty());
            // Without a warning the flag keeps what it had: in the last case it is still true, so
            // the warning is not lost while the block does not apply.
            EXPECT_EQ(Bool(modelpad::Lees(blok, "bMeerOVIXDanGom", true)), Bool(g.vlag));
        }
        // The host's lists are not part of the model, so NewModel alone would let the messages of
        // this case count in the next one.
        host.meldingen.clear();
        host.getoond.clear();
        NewModel();
    }
}

TEST_F(BelegVoorinvulTest, ForeignRowsAreRemovedFromAPositionUpToTheMaximum) {
    Box3();
    ZQCBlokB3BelegAndere* blok = Andere();
    // The loops below write rows 0 to 40, so the test stops here if the block holds another number
    // of rows.
    ASSERT_EQ(blok->MaxAantalRegels(), 41);
    for (int i = 0; i < 41; ++i)
        ViRij(blok->regels(static_cast<unsigned short>(i)), 100);
    for (int i = 38; i < 41; ++i)
        Zet(blok->regels(static_cast<unsigned short>(i))->Spec(), "bIsBinnenlands",
            EVariant(false));
    // All 41 rows of 100 count at the start, 4100 together; the last three, 38 to 40, are marked
    // foreign.
    ViZichtbaar(blok, 41);
    struct Geval {
        int from, zichtbaar;
        const char* totaal;
    } gevallen[] = {
        {-1, 41, "4100"},  // outside 0..41: nothing changes
        {42, 41, "4100"},
        {41, 41, "4100"},  // the maximum: no row reset
        {38, 38, "3800"},
    };
    // The cases share one block and build on each other, so the one that really removes rows comes
    // last. From 38 on three rows go, leaving 38 visible rows and 38 x 100 = 3800.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.from);
        blok->WisBuitenlandseRegels(g.from);
        // Drops values computed in the previous pass, so the count and the total are worked out
        // from the rows as they are now.
        Cache::Reset();
        EXPECT_EQ(blok->AantalZichtbaar(), g.zichtbaar);
        EXPECT_EQ(ViLeeg(blok->Totaal()), g.totaal);
    }
    // Row 37 is the last one kept and still has its description; rows 38 to 40 have lost theirs. A
    // cleared row also reads as domestic again, so a later entry in it does not inherit the
    // foreign mark.
    for (int i = 37; i < 41; ++i) {
        ZQCRegelB3BelegAndere* r = blok->regels(static_cast<unsigned short>(i));
        EXPECT_EQ(r->Omschrijving(EVariant::NULLVariant, true).IsNil(), i >= 38) << i;
        EXPECT_TRUE(r->Spec()->Binnenlands()) << i;
    }
    // The count after the removal, plus the empty row a take-over opens at its end.
    blok->VulOVIXZichtbareRegels();
    // The 38 rows left after the removal plus one empty row make 39.
    EXPECT_EQ(blok->AantalZichtbaar(), 39);
}

TEST_F(BelegVoorinvulTest, AForeignRowAsksNoJointQuestionAndNoPart) {
    Box3(true);
    ViZichtbaar(Andere(), 2);
    for (int i = 0; i < 2; ++i) {
        // A joint account whose holder marks alone would ask the question and the part.
        ZQCRegelB3BelegAndere* r = Andere()->regels(static_cast<unsigned short>(i));
        // Saldo 0 keeps ViRij from writing a balance; the 8000 and the part of 3000 follow below.
        // Both rows get identical marks, so any difference later comes from bIsBinnenlands alone.
        ViRij(r, 0, "02");
        Zet(r, "bOvixRekKomtVoorInPartner", EVariant(true));
        Zet(r, "bMax1Rekeninghouder", EVariant(false));
        Zet(r, "bMin1RekeninghouderIsKind", EVariant(true));
        // Empties the mark that ViRij has just set to true.
        Zet(r, "bRekeningControleOuderlijkGezag", EVariant(AD_BOOLEAN));
        Zet(r->specificatie(0)->saldo(0), "wBedrag", EVariant(8000));
        Zet(r->specificatie(0)->deelSaldo(0), "wBedrag", EVariant(3000));
    }
    ZQCSpecB3BelegAndere* binnen = Andere()->regels(0)->Spec();
    ZQCSpecB3BelegAndere* buiten = Andere()->regels(1)->Spec();
    Zet(buiten, "bIsBinnenlands", EVariant(false));
    // The foreign row gets the answer "J" too, which shows that a stored answer and a stored part
    // are ignored once the question does not apply.
    Zet(buiten->enOfMetFiPaVraag(0), "cAntwoord", EVariant('J'));
    Zet(binnen->enOfMetFiPaVraag(0), "cAntwoord", EVariant('J'));
    Cache::Reset();
    // The same marks on a domestic row ask the part.
    EXPECT_TRUE(binnen->deelSaldo(0)->Valid());
    // The domestic joint row counts the entered part, 3000, and not the balance of 8000.
    EXPECT_EQ(ViLeeg(binnen->HLPSaldo()), "3000");
    EXPECT_TRUE(buiten->Valid());
    EXPECT_FALSE(buiten->enOfMetFiPaVraag(0)->Valid());
    EXPECT_FALSE(buiten->deelSaldo(0)->Valid());
    EXPECT_FALSE(Bool(buiten->VISLetOpEnOfMetKind()));
    EXPECT_TRUE(Bool(buiten->VISVraagBeantwoordOfNietGesteld()));
    // With no part to ask, the foreign row counts its full balance, and the row's value follows
    // its details.
    EXPECT_EQ(ViLeeg(buiten->HLPSaldo()), "8000");
    EXPECT_EQ(ViLeeg(Andere()->regels(1)->Waarde()), "8000");
    // A reset row is domestic again.
    Andere()->regels(1)->Reset();
    // The pointer to the details taken before the reset is still used here: Reset empties the row
    // in place.
    EXPECT_TRUE(buiten->Binnenlands());
}

// The social and other-investment details hold the bank details' rules in tables of their own
// order (the social text rules in another order, neither with the bank's undivided balance for
// the message); read by name, as the details popup reads them, each gives what the bank's gives
// for a joint account with the same marks.
TEST_F(BelegVoorinvulTest, EachFamilysDetailsGiveTheBankTextsFromATableOfItsOwn) {
    Box3(true);
    // The domestic bank block is the yardstick: its details are read first, and the other families
    // are compared with them.
    auto* bank = static_cast<ZQCBox3Bank*>(B3()->bank(0))->Nederland();
    // Each block is paired with its path under box3, since the test reaches the fields by name and
    // not through the typed accessors.
    const std::pair<CBlok*, std::string> blokken[] = {
        {bank, "bank.rekInNederland"},
        {Maatsch(), "beleg.blkBelegMetVrijstelling.rekMaatschBelegging"},
        {Andere(), "beleg.blkAndereBeleggingen.rekAndereBelegging"},
    };
    for (const auto& [blok, pad] : blokken) {
        ViZichtbaar(blok, 1);
        const std::string rij = "aangever.box3." + pad + ".regels(0).";
        // Each write is expected to return true, so a misspelt path fails here and does not end up
        // as two equal empty texts further on.
        for (const char* lid : {"sOmschrijving", "sRekeningNr"})
            EXPECT_TRUE(modelpath::Set(rij + lid, EVariant("Rekening")));
        EXPECT_TRUE(modelpath::Set(rij + "bVooringevuld", EVariant(true)));
        EXPECT_TRUE(modelpath::Set(rij + "bOvixRekKomtVoorInAangever", EVariant(true)));
        EXPECT_TRUE(modelpath::Set(rij + "bOvixRekKomtVoorInPartner", EVariant(true)));
        EXPECT_TRUE(modelpath::Set(rij + "sIndicatieGezamenlijkBelang", EVariant("02")));
        EXPECT_TRUE(modelpath::Set(rij + "specificatie.saldo.wBedrag", EVariant(8000)));
    }
    // The marks were written after the blocks were made visible, so earlier computed values are
    // dropped before the texts are read.
    Cache::Reset();
    const std::string bankSpec = "aangever.box3.bank.rekInNederland.regels(0).specificatie.";
    // Fixed texts for the bank come first; without them the comparison below would also pass if
    // both sides were wrong in the same way.
    EXPECT_EQ(modelpath::Text(bankSpec + "TXTRekeningVanEnOfRekeningMet()"), "en/of-rekening met");
    EXPECT_EQ(modelpath::Text(bankSpec + "TXTOok()"), "ook ");
    EXPECT_EQ(modelpath::Text(bankSpec + "BEROnverdeeldTegoedBankrekening()"), "8000");
    // The bank is in this list too. Comparing it with itself proves nothing, but it gives the last
    // check its positive case.
    for (const auto& [blok, pad] : blokken) {
        const std::string spec = "aangever.box3." + pad + ".regels(0).specificatie.";
        for (const char* regel :
             {"TXTDeelVanHetSaldoUpper()", "TXTUwHetDeelVanHetSaldoLower()",
              "TXTUwHetDeelVanHetSaldoUpper()", "TXTRekeningVanEnOfRekeningMet()", "TXTOok()",
              "TXTDatUMoetMeetellen()", "VISLetOpEnOfMetKind()",
              "VISVraagBeantwoordOfNietGesteld()", "VISWitregel()", "HLPSaldo()"})
            EXPECT_EQ(modelpath::Text(spec + regel), modelpath::Text(bankSpec + regel))
                << pad << " " << regel;
        const bool isBank = blok == bank;
        // The undivided balance must be known by name for the bank and unknown for the other two,
        // whose message value comes from BEROnverdeeldeWaarde on the section instead.
        EXPECT_EQ(modelpath::Names(spec + "BEROnverdeeldTegoedBankrekening()"), isBank) << pad;
    }
}

TEST_F(BelegVoorinvulTest, TheUndividedBalanceFollowsTheJointIndicatorByMessagePosition) {
    Box3();
    // Rows 0, 2 and 5 are filled and the ones between stay empty, so message positions 0, 1 and 2
    // point to rows 0, 2 and 5. A position is not a row index.
    ViZichtbaar(Andere(), 6);
    ViRij(Andere()->regels(0), 1000);
    ViRij(Andere()->regels(2), 2000, "03");
    ViRij(Andere()->regels(5), 5000, "02");
    // Joint rows count the part, but the message sends the undivided balance as well.
    for (ZQCRegelB3BelegAndere* r : {Andere()->regels(2), Andere()->regels(5)}) {
        // "N" with a part of 700 makes the row count only that part, so finding 2000 and 5000
        // below proves that the undivided balance is taken from the full saldo.
        Zet(r->specificatie(0)->enOfMetFiPaVraag(0), "cAntwoord", EVariant('N'));
        Zet(r->specificatie(0)->deelSaldo(0), "wBedrag", EVariant(700));
    }
    Cache::Reset();
    const std::pair<EVariant, const char*> gevallen[] = {
        {EVariant(0), "<leeg>"},
        {EVariant(1), "2000"},
        {EVariant(2), "5000"},
        {EVariant(3), "<leeg>"},
        {EVariant::NULLVariant, "<leeg>"},
        {EVariant(-1), "<leeg>"},
    };
    // The sole account at position 0 gives empty although it has a balance; only the rows with
    // "03" and "02" give theirs. Positions past the last full row, below 0 or empty give empty as
    // well.
    for (const auto& [positie, waarde] : gevallen)
        EXPECT_EQ(ViLeeg(Beleg()->BEROnverdeeldeWaarde(positie)), waarde) << ViLeeg(positie);
}

TEST_F(BelegVoorinvulTest, PrefilledTotalsAnswerTheBoxThreeQuestionsAroundTheTaxFreeCapital) {
    struct Geval {
        bool partner;
        long bank, maatsch;  // 0: nothing pre-filled
        bool forceer;
        bool bezit, boven, vrijgesteld;  // answered "J" from the pre-filled data
    } gevallen[] = {
        {false, 0, 0, false, false, false, false},     {false, 0, 0, true, true, false, false},
        {false, 21139, 0, false, true, false, false},  {false, 21140, 0, false, true, true, false},
        {false, 20000, 1140, false, true, true, true}, {true, 42278, 0, false, true, false, false},
        {true, 40000, 2279, false, true, true, true},
    };
    // The capital is 21139 for one person and 42278 for two, and it must be exceeded: 21139 leaves
    // boven false, 21140 makes it true. Bank and social investments count together, so 20000 +
    // 1140 = 21140 is enough, as is 40000 + 2279 = 42279 with a partner. The exempt question is
    // answered only where social investments are present as well.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.bank) + "+" + std::to_string(g.maatsch));
        Huishouden(g.partner);
        auto* bank = static_cast<ZQCBox3Bank*>(B3()->bank(0));
        // Both blocks show one row even when the amount is 0; that row stays empty and must not
        // count as pre-filled.
        ViZichtbaar(bank->Nederland(), 1);
        if (g.bank) ViRij(bank->Nederland()->regels(0), g.bank);
        ViZichtbaar(Maatsch(), 1);
        if (g.maatsch) ViRij(Maatsch()->regels(0), g.maatsch);
        // Forcing answers the assets question without any pre-filled amount, as the second case
        // shows, but not the two that follow from the totals.
        B3()->ACT_VI_BEZIT_VragenVoorinvullen(g.forceer, false);
        Cache::Reset();
        EXPECT_EQ(Bool(B3()->Vooringevuld(EVariant::NULLVariant, true)), g.bezit);
        EXPECT_EQ(B3()->bezittingenVraag(0)->Ja(), g.bezit);
        EXPECT_EQ(Bool(B3()->vrijstellingBox3Vraag(0)->Vooringevuld(EVariant::NULLVariant, true)),
                  g.boven);
        EXPECT_EQ(
            Bool(B3()->belegMetVrijstellingVraag(0)->Vooringevuld(EVariant::NULLVariant, true)),
            g.vrijgesteld);
        // With false as the second argument the question on other investments stays open, also
        // when the call is forced. The call with true further down does answer it.
        EXPECT_FALSE(B3()->andereBeleggingenVraag(0)->Beantwoord());
        NewModel();
    }
    // A question pre-filled with "J" already is left as it is: no undo record.
    Huishouden(false);
    // The first call gives the answers outside the transaction, so that the second one, inside it,
    // finds them already in place.
    B3()->ACT_VI_BEZIT_VragenVoorinvullen(true, true);
    CTransaction::Start();
    B3()->ACT_VI_BEZIT_VragenVoorinvullen(true, true);
    // Writing the same "J" again would register a change here, and the user could undo something
    // that never visibly happened.
    EXPECT_FALSE(CTransaction::HasChanged(B3()->bezittingenVraag(0)->Item(), -1, false));
    EXPECT_FALSE(CTransaction::HasChanged(B3()->andereBeleggingenVraag(0)->Item(), -1, false));
    CTransaction::End(false);
    EXPECT_EQ(ViLeeg(B3()->andereBeleggingenVraag(0)->Antwoord(EVariant::NULLVariant, true)), "J");
}

TEST_F(BelegVoorinvulTest, ForeignInterestWarnsOnlyAgainstTheUsersOwnNo) {
    // Answers the capital question with "J"; it is overwritten with "N" further down, since the
    // warning needs that answer.
    Box3();
    auto* bank = static_cast<ZQCBox3Bank*>(B3()->bank(0));
    ViZichtbaar(bank->Nederland(), 1);
    ViRij(bank->Nederland()->regels(0), 7000);
    Zet(A()->ovix(0), "sSoFiNummer", EVariant("123456782"));
    ZQCOVIXRekeningBuitenland* buitenland =
        A()->ovix(0)->bezittingen(0)->bankRekeningBuitenland(0)->regels(0);
    Zet(buitenland, "sNaamBank", EVariant("Banco"));
    // The same number as the one set on the ovix above, so the foreign account belongs to this
    // person.
    Zet(buitenland, "sBSN", EVariant("123456782"));
    Zet(buitenland, "sSoortRente", EVariant("0031"));
    Zet(buitenland, "wRenteBedrag", EVariant(600));
    Zet(B3()->vrijstellingBox3Vraag(0), "cAntwoord", EVariant('N'));
    Cache::Reset();
    EXPECT_EQ(ViLeeg(B3()->HLPRentebedragBuitenland()), "600");
    // The interest is turned back into a balance at 4 percent: 600 / 0.04 = 15000. Together with
    // the domestic 7000 that makes 22000, above the 21139 for one person, so "no" is contradicted.
    EXPECT_EQ(ViLeeg(B3()->HulpFictiefSaldoBuitenland()), "15000");
    EXPECT_EQ(ViLeeg(B3()->HulpTotaalSpaartegoedenEnBeleggingen()), "7000");
    EXPECT_TRUE(Bool(B3()->WRNWelBuitenlandseTegoeden()));
    // The same "N" given by the pre-filled data: no warning.
    Zet(B3()->vrijstellingBox3Vraag(0), "bVooringevuld", EVariant(true));
    Cache::Reset();
    EXPECT_FALSE(Bool(B3()->WRNWelBuitenlandseTegoeden()));
    // Below the tax-free capital: no warning.
    Zet(B3()->vrijstellingBox3Vraag(0), "bVooringevuld", EVariant(false));
    // 200 / 0.04 = 5000, and with the 7000 that is 12000, below the capital. The mark is taken off
    // first, so the amount alone explains the missing warning.
    Zet(buitenland, "wRenteBedrag", EVariant(200));
    Cache::Reset();
    EXPECT_FALSE(Bool(B3()->WRNWelBuitenlandseTegoeden()));
}

TEST(BelegVoorinvulRekenen, NotionalForeignBalanceAndTheWarning) {
    EXPECT_EQ(ViLeeg(box23::FictiefSaldoBuitenland(EVariant(200), 0.04)), "5000");
    EXPECT_EQ(ViLeeg(box23::FictiefSaldoBuitenland(EVariant(WS_BEDRAG), 0.04)), "<leeg>");
    // A rate of 0 gives an empty balance and no division by zero.
    EXPECT_EQ(ViLeeg(box23::FictiefSaldoBuitenland(EVariant(200), 0.0)), "<leeg>");
    struct Geval {
        bool nee;
        EVariant fictief, voorinvul;
        bool waarschuwing;
    } gevallen[] = {
        {true, EVariant(15000), EVariant(7000), true},
        {true, EVariant(15000), EVariant(6139), false},  // equal to the capital: no warning
        {false, EVariant(15000), EVariant(7000), false},
        {true, EVariant(WS_BEDRAG), EVariant(21140), true},
        {true, EVariant(WS_BEDRAG), EVariant(WS_BEDRAG), false},
    };
    // The warning needs the answer "no" and a sum strictly above the capital: 15000 + 6139 = 21139
    // is equal and stays silent. An empty foreign balance counts as nothing, so 21140 pre-filled
    // is enough by itself, while two empty amounts never warn.
    for (const Geval& g : gevallen) {
        // Filled by position, so the order of the members matters: the answer, the notional
        // balance, the pre-filled total and the capital. The two amounts in the middle have the
        // same type, and a swap would compile.
        box23::BuitenlandWaarschuwing w{g.nee, g.fictief, g.voorinvul, EVariant(21139)};
        EXPECT_EQ(box23::WelBuitenlandseTegoeden(w), g.waarschuwing) << ViLeeg(g.voorinvul);
    }
}

}  // namespace

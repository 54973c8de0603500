// The tidying right after an import: the partner row and the shared children, rows without an
// employer removed, negative amounts to 0, and debts of an account record type copied into the
// account lists.

#include <string>
#include <vector>

#include "tests/form/prefill/PrefillFixture.h"

namespace {

using AfterImport = PrefillTest;

// The employers of a wage block's rows in order, up to the first empty row ("-" for a row with
// amounts but no employer).
template <class Blok>
std::vector<std::string> Werkgevers(Blok* blok) {
    // The list stops at the first empty row, so a gap left in the middle would cut the result
    // short. Comparing it with the expected names therefore also checks that the rows that stay
    // have been closed up.
    std::vector<std::string> uit;
    for (unsigned short i = 0; i < blok->MaxAantalRegels(); ++i) {
        auto* r = blok->regels(i);
        if (r->IsLeeg()) break;
        uit.push_back(r->sWerkgever.IsNil() ? "-" : r->sWerkgever.Text());
    }
    return uit;
}

// Row order decides the partner, not the value of the code: the relation with code 3 stands in row
// 1, before the one with code 2 in row 2, and is the one expected. Rows with code 1 go to the
// children list that both records share.
TEST_F(AfterImport, PartnerIsTheFirstMarriedOrCohabitingRelationAndChildrenAreListedOnce) {
    Relatie(OA(), 0, "100000001", 1, "Kind een");
    Relatie(OA(), 1, "100000002", 3, "Huisgenoot");
    Relatie(OA(), 2, "100000003", 2, "Echtgenoot");
    Relatie(OA(), 3, "100000004", 1, "Kind twee");
    Relatie(OA(), 5, "100000005", 1, "Na het gat");  // after a gap: never read
    // The partner's record names the first child again and a child of its own.
    Relatie(OP(), 0, "100000001", 1, "Kind een");
    Relatie(OP(), 1, "100000006", 1, "Kind drie");
    // The order of these two calls fixes the order of the shared list: the declarant's children
    // come first, then those that only the partner's record adds.
    OA()->AfterImportPerAangever();
    OP()->AfterImportPerAangever();
    EXPECT_STREQ(OA()->partner(0)->sNaam.Text(), "Huisgenoot");
    EXPECT_EQ(OA()->partner(0)->RelatieCode().Get(), EVariant(3).Get());
    EXPECT_TRUE(OP()->partner(0)->sNaam.IsNil());  // no partner relation: left as it was
    std::vector<std::string> kinderen;
    for (unsigned short i = 0; i < ZQCGegevens::kMaxKinderen; ++i)
        if (G()->kinderen(i)->Valid()) kinderen.push_back(G()->kinderen(i)->sBSN.Text());
    // From the declarant come 100000001 and 100000004; 100000005 stands behind the empty row 4 and
    // is missing. The partner's 100000001 is recognised by its number and skipped, so only
    // 100000006 is added.
    EXPECT_EQ(kinderen, (std::vector<std::string>{"100000001", "100000004", "100000006"}));
}

// Fifteen children in each record, with numbers that do not overlap, fill the thirty places
// exactly.
TEST_F(AfterImport, TheChildrenListTakesThirtyAndLeavesTheRestOut) {
    for (int i = 0; i < 15; ++i)
        Relatie(OA(), i, std::to_string(200000000 + i).c_str(), 1);
    for (int i = 0; i < 15; ++i)
        Relatie(OP(), i, std::to_string(300000000 + i).c_str(), 1);
    OA()->AfterImportPerAangever();
    OP()->AfterImportPerAangever();
    // Row 0 is overwritten with a new number, while 300000000 keeps the place it got in the first
    // run. In the second run the other fourteen numbers are listed already, so only 399999999 asks
    // for a place.
    Relatie(OP(), 0, "399999999", 1);
    OP()->AfterImportPerAangever();  // a 31st child: no place left
    // Index 29 is the last place: fifteen from the declarant, then the partner's 300000000 to
    // 300000014.
    EXPECT_STREQ(G()->kinderen(29)->sBSN.Text(), "300000014");
    for (unsigned short i = 0; i < ZQCGegevens::kMaxKinderen; ++i)
        EXPECT_STRNE(G()->kinderen(i)->sBSN.Text(), "399999999");
}

// Each case fills a wage block and a pension block with the same employers, because both must be
// tidied by the same rule. Adjacent rows without an employer matter most: when a removal moves the
// next row up, that row must be looked at as well.
TEST_F(AfterImport, WageRowsWithoutAnEmployerAreRemovedWhereverTheyStand) {
    struct Geval {
        const char* naam;
        std::vector<const char*> rijen;  // nullptr: amounts without an employer
        std::vector<std::string> blijft;
    };
    const std::vector<const char*> zeventienZonder(17, nullptr);
    std::vector<const char*> zeventienMet;
    std::vector<std::string> zeventienNamen;
    for (int i = 0; i < 17; ++i) {
        zeventienNamen.push_back("W" + std::to_string(i));
    }
    // The pointers are taken in a second loop, once all names are stored. Growing the vector in
    // the first loop moves its strings, which would leave earlier c_str() pointers dangling.
    for (const std::string& n : zeventienNamen)
        zeventienMet.push_back(n.c_str());
    const Geval gevallen[] = {
        {"between rows", {"A", nullptr, "C"}, {"A", "C"}},
        {"two in a row", {nullptr, nullptr, "C", nullptr, "E"}, {"C", "E"}},
        {"last row", {"A", "B", nullptr}, {"A", "B"}},
        {"all seventeen without", zeventienZonder, {}},
        {"all seventeen with", zeventienMet, zeventienNamen},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Both blocks are emptied first; otherwise rows of a longer earlier case would remain
        // behind those of a shorter one.
        OA()->loon(0)->Reset();
        OA()->pensioen(0)->Reset();
        for (std::size_t i = 0; i < g.rijen.size(); ++i) {
            const EVariant werkgever = g.rijen[i] ? EVariant(g.rijen[i]) : EVariant(AD_STRING);
            // The amount keeps a row without an employer from being empty and tells the rows
            // apart: row 16 gets 1000 + 16 = 1016, which the check after the loop finds again
            // because the last case keeps all seventeen.
            const EVariant bedrag(static_cast<int>(1000 + i));
            Vul(OA()->loon(0)->regels(static_cast<unsigned short>(i)),
                {{"sWerkgever", werkgever}, {"wLoon", bedrag}});
            Vul(OA()->pensioen(0)->regels(static_cast<unsigned short>(i)),
                {{"sWerkgever", werkgever}, {"wLoonheffing", bedrag}});
        }
        OA()->AfterImportPerAangever();
        EXPECT_EQ(Werkgevers(OA()->loon(0)), g.blijft);
        EXPECT_EQ(Werkgevers(OA()->pensioen(0)), g.blijft);
    }
    // The rows that stay keep their own amounts.
    EXPECT_EQ(OA()->loon(0)->regels(16)->Loon().Get(), EVariant(1016).Get());
}

// Which negative amounts are raised to 0 depends on the field: the credit and the wage tax are,
// while the wage itself and the wZVW of a wage row keep their sign.
TEST_F(AfterImport, NegativeCreditsAndTaxesBecomeZeroAndOfTheAssessmentsOnlyTheHealthOne) {
    COVIXRegelBinnenlandLoonTegenwoordig* loon = OA()->loon(0)->regels(0);
    Vul(loon, {{"sWerkgever", EVariant("Bakkerij")},
               {"wArbeidskorting", EVariant(-12)},
               {"wZVW", EVariant(-5)},
               {"wLoon", EVariant(-30)}});
    Vul(OA()->pensioen(0)->regels(0), {{"sWerkgever", EVariant("Fonds")},
                                       {"wLoonheffing", EVariant(-7)},
                                       {"wLoon", EVariant(-8)}});
    Vul(OA()->VAVT(0)->regels(0), {{"sMiddel", EVariant("ZQPV")}, {"wSaldo", EVariant(-100)}});
    // Of the two assessments only this one goes from -40 to 0; the ZQPV row stays at -100. The
    // code is in small letters here and must still be recognised.
    Vul(OA()->VAVT(0)->regels(1), {{"sMiddel", EVariant("zvw")}, {"wSaldo", EVariant(-40)}});
    OA()->AfterImportPerAangever();
    EXPECT_EQ(loon->Arbeidskorting().Get(), EVariant(0).Get());
    EXPECT_TRUE(loon->Loonheffing().IsNil());  // empty stays empty
    EXPECT_EQ(loon->ZVW().Get(), EVariant(-5).Get());
    EXPECT_EQ(loon->Loon().Get(), EVariant(-30).Get());
    EXPECT_EQ(OA()->pensioen(0)->regels(0)->Loonheffing().Get(), EVariant(0).Get());
    EXPECT_EQ(OA()->pensioen(0)->regels(0)->Loon().Get(), EVariant(-8).Get());
    EXPECT_EQ(OA()->VAVT(0)->regels(0)->Saldo().Get(), EVariant(-100).Get());
    EXPECT_EQ(OA()->VAVT(0)->regels(1)->Saldo().Get(), EVariant(0).Get());
}

class AfterImportDebts : public PrefillTest {
protected:
    // The number given here is the one Schuld() writes in sBSN, so the debts of these tests belong
    // to the declarant.
    void SetUp() override {
        PrefillTest::SetUp();
        Nummer(OA(), "111222333");
    }
    // Fills one debt row with an opening balance of 1500 and a closing balance of 900. With
    // metBelang false, wSaldoBelang is not written at all, which differs from writing 0.
    ZQCOVIXSchuld* Schuld(unsigned short i, const char* type, bool metBelang = true) {
        ZQCOVIXSchuld* s = OA()->schulden(0)->regels(i);
        Vul(s, {{"sNaamBank", EVariant("Bank")},
                {"sRekeningNummer", EVariant("NL00BANK0123456789")},
                {"sBSN", EVariant("111222333")},
                {"sOmschrijving", EVariant("Lening")},
                {"sRecordType", EVariant(type)},
                {"sSoort", EVariant("01")},
                {"cIndicatieTweeStromen", EVariant('J')}});
        Vul(s->beginStand(0), {{"wSaldo", EVariant(1500)}});
        if (metBelang) Vul(s->beginStand(0), {{"wSaldoBelang", EVariant(750)}});
        Vul(s->eindStand(0), {{"wSaldo", EVariant(900)}});
        return s;
    }
    ZQCOvixBlokRekening* Bank() { return OA()->bezittingen(0)->bankRekening(0); }
    ZQCOvixBlokRekening* Beleg() { return OA()->bezittingen(0)->effectenRekening(0); }
};

TEST_F(AfterImportDebts, AccountRecordTypesAreCopiedNegatedIntoTheirListAndOthersStay) {
    Schuld(0, "05");
    Schuld(1, "06");
    Schuld(3, "07");  // stands after a row that does not apply: read all the same
    // The first bank row does not apply but holds a value: it is not taken.
    Vul(Bank()->regels(0), {{"sOmschrijving", EVariant("Van een ander")}});
    OA()->AfterImportPerAangever();
    // The copy is expected in row 1, since row 0 holds a description and so is not free, even
    // though it does not apply to this person.
    COVIXRekening* bank = Bank()->regels(1);
    EXPECT_STREQ(Bank()->regels(0)->sOmschrijving.Text(), "Van een ander");
    EXPECT_TRUE(bank->Valid());
    EXPECT_STREQ(bank->RekeningNummer().Text(), "NL00BANK0123456789");
    EXPECT_STREQ(bank->RecordType().Text(), "05");
    EXPECT_EQ(Char(bank->IndicatieTweeStromen()), 'J');
    // A debt is a negative balance in an account list, so 1500 becomes -1500 and the share of 750
    // becomes -750.
    EXPECT_EQ(bank->beginStand(0)->Saldo().Get(), EVariant(-1500).Get());
    EXPECT_EQ(bank->beginStand(0)->SaldoBelang().Get(), EVariant(-750).Get());
    EXPECT_TRUE(Bool(bank->IndicatieSchuldenStroom()));
    EXPECT_TRUE(Bank()->regels(2)->HoldsOnlyEmptyValues());  // "06" stays a debt only
    EXPECT_STREQ(Beleg()->regels(0)->RecordType().Text(), "07");
    EXPECT_EQ(Beleg()->regels(0)->beginStand(0)->Saldo().Get(), EVariant(-1500).Get());
    EXPECT_TRUE(Beleg()->regels(1)->HoldsOnlyEmptyValues());
    EXPECT_STREQ(OA()->schulden(0)->regels(0)->sRecordType.Text(), "05");  // the debt stays
}

TEST_F(AfterImportDebts, AnEmptyBalanceStaysEmptyAndAFullListTakesNothing) {
    Schuld(0, "05", false);
    OA()->AfterImportPerAangever();
    // Negating must pass over an empty share; a 0 here would look like a filled-in amount.
    EXPECT_TRUE(Bank()->regels(0)->beginStand(0)->wSaldoBelang.IsNil());

    for (unsigned short i = 0; i < Bank()->MaxAantalRegels(); ++i)
        Vul(Bank()->regels(i),
            {{"sBSN", EVariant("111222333")}, {"sOmschrijving", EVariant("Spaar")}});
    // The debt of type "05" is still there, so this run has something to copy but finds every bank
    // row taken.
    OA()->AfterImportPerAangever();
    for (unsigned short i = 0; i < Bank()->MaxAantalRegels(); ++i)
        EXPECT_STREQ(Bank()->regels(i)->sOmschrijving.Text(), "Spaar");
}

TEST_F(AfterImport, OutsideThePrefillEditionTheWalkEndsAndChangesNoRow) {
    // The cache is reset after the switch, so that no answer worked out for the prefill edition is
    // used again.
    host.ovix = false;
    Cache::Reset();
    Vul(OA()->loon(0)->regels(0), {{"wLoon", EVariant(10)}});
    Vul(OA()->loon(0)->regels(1), {{"sWerkgever", EVariant("B")}});
    OA()->AfterImportPerAangever();  // the block cannot remove: the walk must still end
    EXPECT_EQ(Werkgevers(OA()->loon(0)), (std::vector<std::string>{"-", "B"}));
}

}  // namespace

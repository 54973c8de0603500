// Accounts, foreign accounts, dividend rows, debts and real estate over both persons' records,
// and the shared overview.

#include "runtime/model/Transaction.h"
#include "tests/form/prefill/PrefillFixture.h"

namespace {

// kA is the declarant's number, kP the partner's and kK that of a child both have. The tests use
// them as holder numbers to decide whose account a row is.
constexpr const char* kA = "111222333";
constexpr const char* kP = "444555666";
constexpr const char* kK = "100000001";

// Shared set-up and row builders for both records. The builders return the row they filled, so
// that a test can change single fields later and ask the same row again.
class Holdings : public PrefillTest {
protected:
    // The child is a relation with code 1 in both records, so a row held by kK counts as a child's
    // account whichever of the two lists it stands in.
    void SetUp() override {
        PrefillTest::SetUp();
        Nummer(OA(), kA);
        Nummer(OP(), kP);
        Relatie(OA(), 0, kK, 1, "Kees");
        Relatie(OP(), 0, kK, 1, "Kees");
    }
    // Fills one bank row. The indication defaults to "01"; the tests pass "02" for an account with
    // more than one holder.
    static COVIXRekening* Rekening(ZQCOvix* o, int i, const char* nr, const char* bsn,
                                   const char* indicatie = "01") {
        COVIXRekening* r =
            o->bezittingen(0)->bankRekening(0)->regels(static_cast<unsigned short>(i));
        Vul(r, {{"sOmschrijving", EVariant("Spaarrekening")},
                {"sRekeningNummer", EVariant(nr)},
                {"sBSN", EVariant(bsn)},
                {"sIndicatieGezamenlijkBelang", EVariant(indicatie)}});
        return r;
    }
    // Dividend rows are told apart by bank and number. Their field is spelled sRekeningnummer,
    // with a small n, unlike sRekeningNummer of an account; the names are passed as text, so the
    // spelling has to be exact.
    static ZQCOvixRegelDividendbelasting* Dividend(ZQCOvix* o, int i, const char* nr,
                                                   const char* bsn, const char* indicatie) {
        ZQCOvixRegelDividendbelasting* r =
            o->dividendbelasting(0)->regels(static_cast<unsigned short>(i));
        Vul(r, {{"sBank", EVariant("Bank")},
                {"sRekeningnummer", EVariant(nr)},
                {"sBSN", EVariant(bsn)},
                {"sIndicatieGezamenlijkBelang", EVariant(indicatie)}});
        return r;
    }
};

// Four situations are laid out: NL01 held by declarant and partner, NL02 the child's in both
// lists, NL03 held by declarant and child within one list, and NL01 once more in the declarant's
// own list.
TEST_F(Holdings, AnAccountIsRepresentedOnceOverFourSearches) {
    COVIXRekening* samenA = Rekening(OA(), 0, "NL01", kA, "02");
    COVIXRekening* samenP = Rekening(OP(), 0, "NL01", kP, "02");
    COVIXRekening* kindA = Rekening(OA(), 1, "NL02", kK);
    COVIXRekening* kindP = Rekening(OP(), 1, "NL02", kK);
    COVIXRekening* metKind = Rekening(OA(), 2, "NL03", kA, "02");
    COVIXRekening* kindVanA = Rekening(OA(), 3, "NL03", kK, "02");
    COVIXRekening* dubbel = Rekening(OA(), 4, "NL01", kA, "02");
    Cache::Reset();
    // Of all rows with one number only the first counts, with the declarant's list before the
    // partner's. For NL01 that is row 0 of the declarant, so the partner's row and the repeat in
    // row 4 both give way.
    EXPECT_TRUE(samenA->IsUniekeRekening());
    EXPECT_FALSE(samenP->IsUniekeRekening());
    EXPECT_FALSE(dubbel->IsUniekeRekening());
    EXPECT_TRUE(Bool(samenA->VISRekeningGezamenlijk()));
    EXPECT_EQ(samenA->HulpBijzonderheidRekening().Get(), "en/of-rekening");
    EXPECT_TRUE(kindA->IsUniekeRekening());
    EXPECT_FALSE(kindP->IsUniekeRekening());
    EXPECT_TRUE(Bool(kindA->VISRekeningKind()));
    EXPECT_TRUE(metKind->IsUniekeRekening());
    EXPECT_FALSE(kindVanA->IsUniekeRekening());
    EXPECT_TRUE(Bool(metKind->VISRekeningAangeverPartner()));
    // The child's name comes from the other NL03 row, whose holder kK is looked up among the
    // relations.
    EXPECT_EQ(metKind->HulpBijzonderheidRekening().Get(), "en/of-rekening met Kees");
    // Holders are counted by person, not by row: NL03 has kA and kK, so two, while both NL02 rows
    // name kK and count as one holder.
    EXPECT_FALSE(metKind->RekeningHeeftEenHouder());
    EXPECT_TRUE(kindA->RekeningHeeftEenHouder());
    // The holder's name shows at the first child row; the own account shows none.
    EXPECT_TRUE(Bool(kindA->VISNaamRekeninghouder()));
    EXPECT_EQ(kindA->NaamRekeninghouder().Get(), "Kees");
    EXPECT_FALSE(Bool(samenA->VISNaamRekeninghouder()));

    // Without the partner's stream the partner's rows are unique nowhere and the joint account
    // counts for one person.
    Zet(OA(), "bPartnerStroomMeenemen", EVariant(false));
    EXPECT_FALSE(samenP->IsUniekeRekening());
    EXPECT_FALSE(kindP->IsUniekeRekening());
    // With the partner's rows left out, NL01 moves from the joint accounts to those of a single
    // person, although its own indication is still "02".
    EXPECT_TRUE(Bool(samenA->VISRekeningAangeverPartner()));
    EXPECT_FALSE(Bool(OP()->bezittingen(0)->bankRekening(0)->VISRekeningKind()));

    // Outside the prefill edition no account is unique and the remark is empty, whatever the rows
    // hold.
    host.ovix = false;
    Cache::Reset();
    EXPECT_FALSE(samenA->IsUniekeRekening());
    EXPECT_TRUE(samenA->HulpBijzonderheidRekening().IsNil());
}

// The check on parental authority only matters for a child's account; the declarant's own account
// passes it in any case.
TEST_F(Holdings, ParentalAuthorityOfAChildsAccount) {
    Huishouden(true);
    COVIXRekening* kind = Rekening(OA(), 0, "NL02", kK);
    COVIXRekening* eigen = Rekening(OA(), 1, "NL05", kA);
    Cache::Reset();
    EXPECT_TRUE(eigen->HulpRekeningControleOuderlijkGezag());
    // No partner among the relations: full authority.
    EXPECT_TRUE(kind->HulpRekeningControleOuderlijkGezag());
    EXPECT_TRUE(kind->HulpRekeningVolledig(true));
    // A partner relation that is not the fiscal partner of the return.
    Relatie(OA(), 1, "999999999", 2, "Ex");
    // The relation with code 2 has a number other than that of the fiscal partner, so authority is
    // no longer full and the child's account fails the check.
    EXPECT_FALSE(G()->HulpAangeverHeeftVolledigOuderlijkGezag());
    EXPECT_FALSE(kind->HulpRekeningControleOuderlijkGezag());
    // Giving the relation the number of the return's partner makes the two the same person, and
    // authority is full again.
    Vul(OA()->relaties(1), {{"sBSN", EVariant(P()->soFi(0)->Nr().Get().c_str())}});
    EXPECT_TRUE(kind->HulpRekeningControleOuderlijkGezag());
    // "01" counts whatever the holders, "02" only with more than one, "03" never.
    const std::pair<const char*, std::pair<bool, bool>> volledig[] = {
        {"01", {true, true}}, {"02", {false, true}}, {"03", {false, false}}};
    // The first expected value belongs to the argument true, a single holder, the second to false.
    // For "02" this gives false and then true.
    for (const auto& [ind, uit] : volledig) {
        Vul(kind, {{"sIndicatieGezamenlijkBelang", EVariant(ind)}});
        EXPECT_EQ(kind->HulpRekeningVolledig(true), uit.first) << ind;
        EXPECT_EQ(kind->HulpRekeningVolledig(false), uit.second) << ind;
    }
}

// The remark on an account has an order of preference: an amount in the original currency comes
// before the text for the kind of account.
TEST_F(Holdings, RemarkAndConstructionDeposits) {
    COVIXRekening* r = Rekening(OA(), 0, "NL07", kA);
    Vul(r, {{"sSoort", EVariant("01")}});
    Vul(r->beginStand(0), {{"sSaldoOrigineleValuta", EVariant("1234567,89")},
                           {"sCodeOrigineleValuta", EVariant("USD")}});
    // The amount is stored as text with a decimal comma, and the remark adds the thousands points:
    // 1234567,89 becomes 1.234.567,89, with the currency code in front.
    EXPECT_EQ(r->HulpBijzonderheidRekening().Get(), "USD 1.234.567,89");
    // Only the amount is emptied. The code USD stays, but without an amount it gives no remark, so
    // the text for kind "01" appears.
    Vul(r->beginStand(0), {{"sSaldoOrigineleValuta", EVariant(AD_STRING)}});
    EXPECT_EQ(r->HulpBijzonderheidRekening().Get(), "Maatschappelijk");
    EXPECT_TRUE(Bool(OA()->bezittingen(0)->bankRekening(0)->VISBijzonder()));

    COVIXRekening* depotA = Rekening(OA(), 1, "NL08", kA, "02");
    COVIXRekening* depotP = Rekening(OP(), 0, "NL08", kP, "02");
    // Kind "21" makes both rows construction deposits. The declarant's row has interest 0 and the
    // partner's 80, so the checks below can tell which row an answer came from.
    Vul(depotA, {{"sSoort", EVariant("21")}, {"wRenteBouwdepot", EVariant(0)}});
    Vul(depotP, {{"sSoort", EVariant("21")}, {"wRenteBouwdepot", EVariant(80)}});
    ZQCOvixBlokRekening* bankA = OA()->bezittingen(0)->bankRekening(0);
    ZQCOvixBlokRekening* bankP = OP()->bezittingen(0)->bankRekening(0);
    EXPECT_TRUE(Bool(depotA->VISUniekBouwdepot()));
    EXPECT_FALSE(Bool(depotP->VISUniekBouwdepot()));
    EXPECT_FALSE(Bool(depotA->VISRekeningGezamenlijk()));
    // The total adds up unique deposits only. The declarant's row represents NL08, so the result
    // is his 0 and not 80, and the partner's total is empty instead of 0.
    EXPECT_EQ(bankA->HulpTotaalDepotrente().Get(), EVariant(0).Get());
    EXPECT_TRUE(bankP->HulpTotaalDepotrente().IsNil());
    EXPECT_FALSE(bankA->HulpBouwdepotMetBouwRenteGroter0());
    // This question looks at the block's own rows without asking whether they are unique, so the
    // partner's 80 counts here although it is missing from his total.
    EXPECT_TRUE(bankP->HulpBouwdepotMetBouwRenteGroter0());
    EXPECT_TRUE(Bool(bankP->VISBouwdepot()));
    EXPECT_EQ(OA()->schulden(0)->TXTDepotrente().Get(), EVariant(0).Get());
    EXPECT_FALSE(Bool(OA()->schulden(0)->VISDepotrente()));
    // Only deposits among the accounts.
    Vul(r, {{"sSoort", EVariant("21")}});
    // Once NL07 is of kind "21" too, the declarant has no ordinary bank account left: the section
    // for accounts disappears and the one for deposits shows.
    EXPECT_FALSE(Bool(OA()->VISBankRekeningen()));
    EXPECT_TRUE(Bool(G()->VISBouwdepots()));
}

TEST_F(Holdings, ForeignAccountsCountOnceInTheDeclarantsTotals) {
    // Bank and number are the same in every call, so two rows written this way describe one
    // account unless the number is changed afterwards.
    auto buitenland = [](ZQCOvix* o, int i, const char* bsn, const char* soort, int rente) {
        Vul(o->bezittingen(0)->bankRekeningBuitenland(0)->regels(static_cast<unsigned short>(i)),
            {{"sNaamBank", EVariant("Nordea")},
             {"sRekeningNummer", EVariant("SE01")},
             {"sBSN", EVariant(bsn)},
             {"sSoortRente", EVariant(soort)},
             {"wRenteBedrag", EVariant(rente)}});
    };
    buitenland(OA(), 0, kA, "0031", 40);
    buitenland(OP(), 0, kP, "0031", 40);
    ZQCOvixBlokRekeningBuitenland* a = OA()->bezittingen(0)->bankRekeningBuitenland(0);
    ZQCOvixBlokRekeningBuitenland* p = OP()->bezittingen(0)->bankRekeningBuitenland(0);
    // Both records report the same 40 of interest. It counts once, in the declarant's total; the
    // partner's total stays empty and his section is hidden.
    EXPECT_EQ(a->HulpTotaalrenteBankrekeningenBTL().Get(), EVariant(40).Get());
    EXPECT_TRUE(p->HulpTotaalrenteBankrekeningenBTL().IsNil());
    EXPECT_TRUE(Bool(OA()->VISBankRekeningenBuitenland()));
    EXPECT_FALSE(Bool(OP()->VISBankRekeningenBuitenland()));
    // The declarant's row of another holder: still the first, so the partner's is not unique.
    buitenland(OA(), 0, kP, "0031", 40);
    // The declarant's row now names the partner as holder, so it adds nothing to his own total,
    // yet it still comes first and keeps the partner's row from counting.
    EXPECT_TRUE(a->HulpTotaalrenteBankrekeningenBTL().IsNil());
    EXPECT_TRUE(p->HulpTotaalrenteBankrekeningenBTL().IsNil());
    // An interest code of neither kind counts nowhere.
    buitenland(OA(), 0, kA, "0032", 40);
    EXPECT_TRUE(a->HulpTotaalrenteBankrekeningenBTL().IsNil());
    EXPECT_TRUE(a->HulpTotaalrenteBelegrekeningenBTL().IsNil());
    buitenland(OA(), 1, kA, "0061", 25);
    // The builder wrote SE01, which row 0 has already; without a number of its own this row would
    // be a repeat and its 25 would not count. Row 0 has code "0032" and adds nothing to this
    // total.
    Vul(a->regels(1), {{"sRekeningNummer", EVariant("SE02")}});
    EXPECT_EQ(a->HulpTotaalrenteBelegrekeningenBTL().Get(), EVariant(25).Get());
    EXPECT_TRUE(Bool(G()->VISBeleggingen()));
}

// D1 stands in both records, D3 only in the declarant's, once for himself and once for the child.
// All rows start with "03", which is enough for the remark on an account of declarant and partner.
TEST_F(Holdings, DividendRowsFollowTheAccountFamilyWithTheirOwnKey) {
    ZQCOvixRegelDividendbelasting* a = Dividend(OA(), 0, "D1", kA, "03");
    ZQCOvixRegelDividendbelasting* p = Dividend(OP(), 0, "D1", kP, "03");
    ZQCOvixRegelDividendbelasting* ouder = Dividend(OA(), 1, "D3", kA, "03");
    Dividend(OA(), 2, "D3", kK, "03");
    EXPECT_TRUE(Bool(a->VISRekeningGezamenlijk()));
    EXPECT_FALSE(p->IsUniekeRekening());
    EXPECT_EQ(a->HulpBijzonderheidRekening().Get(), "en/of-rekening");
    // "03" on a parent-and-child account gives no remark; "02" names the child.
    EXPECT_EQ(ouder->HulpBijzonderheidRekening().Get(), "");
    // Only the parent's row changes to "02"; the child's row keeps "03", so the remark follows the
    // indication of the row that is asked.
    Vul(ouder, {{"sIndicatieGezamenlijkBelang", EVariant("02")}});
    EXPECT_EQ(ouder->HulpBijzonderheidRekening().Get(), "en/of-rekening met Kees");
    EXPECT_TRUE(Bool(OA()->dividendbelasting(0)->VISBijzonder()));
    // The same bank and number in another row of the same block: only the first is unique.
    ZQCOvixRegelDividendbelasting* nogmaals = Dividend(OA(), 3, "D1", kA, "03");
    EXPECT_FALSE(nogmaals->IsUniekeRekening());
    Zet(OA(), "bPartnerStroomMeenemen", EVariant(false));
    // Without the partner's stream D1 counts for one person, and the joint part of the partner's
    // block is hidden as well.
    EXPECT_TRUE(Bool(a->VISRekeningAangeverPartner()));
    EXPECT_FALSE(Bool(OP()->dividendbelasting(0)->VISRekeningGezamenlijk()));
}

// One debt is changed step by step, each step altering a few fields, so every expectation builds
// on the values left by the steps before it.
TEST_F(Holdings, DebtsApplicabilityTPlusOneAndInterest) {
    ZQCOVIXSchuld* s = OA()->schulden(0)->regels(0);
    Vul(s, {{"sOmschrijving", EVariant("Lening")},
            {"sBSN", EVariant(kA)},
            {"wRenteBedragInEuro", EVariant(300)},
            {"sRecordType", EVariant("06")}});
    EXPECT_TRUE(s->Valid());
    EXPECT_EQ(s->HLPVerschuldigdeRente().Get(), EVariant(300).Get());
    EXPECT_TRUE(s->HulpTPlus1().IsNil());
    // The earlier balances decide the text: with only an opening amount it is "box3", and once the
    // closing amount is filled as well it becomes "ews".
    Vul(s->beginStand(0), {{"wSaldoTMinEen", EVariant(1000)}});
    EXPECT_EQ(s->HulpTPlus1().Get(), "box3");
    Vul(s->eindStand(0), {{"wSaldoTMinEen", EVariant(1000)}});
    EXPECT_EQ(s->HulpTPlus1().Get(), "ews");
    // The euro interest is emptied and 250 is put in the other interest field. That amount alone
    // does not make the row apply.
    Vul(s, {{"wRenteBedragInEuro", EVariant(WS_BEDRAG)}, {"wRenteBedragEWS", EVariant(250)}});
    EXPECT_FALSE(s->Valid());  // neither a balance nor interest in euro
    Vul(s->eindStand(0), {{"wSaldo", EVariant(-40000)}});
    // With no interest in euro the amount due falls back on wRenteBedragEWS, hence 250 where it
    // was 300 before.
    EXPECT_EQ(s->HLPVerschuldigdeRente().Get(), EVariant(250).Get());
    // Another holder's number or record type: does not apply.
    Vul(s, {{"sRecordType", EVariant("05")}});
    EXPECT_FALSE(s->Valid());
    Vul(s, {{"sRecordType", EVariant("06")},
            {"sSoort", EVariant("51")},
            {"sIndicatieGezamenlijkBelang", EVariant("03")}});
    EXPECT_TRUE(s->HulpIsHypotheek());
    EXPECT_TRUE(s->HulpEnOfRekening());
    EXPECT_EQ(OA()->schulden(0)->AantalSchulden(), 1);
    EXPECT_TRUE(Bool(G()->VISSchulden()));
    // The same debt in the partner's list is represented by the declarant's row.
    ZQCOVIXSchuld* sp = OP()->schulden(0)->regels(0);
    // This row shares the description and record type with the declarant's, but not the holder,
    // the kind or the interest. It still counts as the same debt.
    Vul(sp, {{"sOmschrijving", EVariant("Lening")},
             {"sBSN", EVariant(kP)},
             {"wRenteBedragInEuro", EVariant(300)},
             {"sRecordType", EVariant("06")}});
    EXPECT_TRUE(Bool(s->IsUniekeSchuld()));
    EXPECT_FALSE(Bool(sp->IsUniekeSchuld()));
    // Being held by both is true seen from either row, whereas only one of the two is the unique
    // one.
    EXPECT_TRUE(s->BepaalOvixSchuldZowelAangeverAlsPartner());
    EXPECT_TRUE(sp->BepaalOvixSchuldZowelAangeverAlsPartner());
}

// Builds on the numbers set in Holdings and adds a builder for a property with a single occupancy
// period.
class RealEstate : public Holdings {
protected:
    // Value, address and municipality are fixed, so records differ only in object number and in
    // the period in row 0. Occupancy 1 is a main residence; the test passes to 2 for unoccupied.
    static ZQCOvixRegelOnroerendeZaken* Woning(ZQCOvix* o, int i, const char* nr, EVariant begin,
                                               EVariant eind, int bewoning = 1) {
        ZQCOvixRegelOnroerendeZaken* w =
            o->onroerendeZaken(0)->regels(static_cast<unsigned short>(i));
        Vul(w, {{"wWozWaarde", EVariant(250000)},
                {"sWozObjectNummer", EVariant(nr)},
                {"sWozAdres", EVariant("Dorpsstraat 1")},
                {"sGemeenteNaam", EVariant("Utrecht")}});
        Vul(w->situaties()->regels(0),
            {{"wBewoning", EVariant(bewoning)}, {"dBeginDatum", begin}, {"dEindDatum", eind}});
        return w;
    }
};

TEST_F(RealEstate, UniquenessOverlapAndPreQualification) {
    const EVariant jan(1, 1, 2012), dec(31, 12, 2012), jun(30, 6, 2012), jul(1, 7, 2012);
    ZQCOvixRegelOnroerendeZaken* a = Woning(OA(), 0, "W1", jan, dec);
    ZQCOvixRegelOnroerendeZaken* p = Woning(OP(), 0, "W1", jan, dec);
    EXPECT_TRUE(Bool(a->IsUniekeOnroerendeZaak()));
    EXPECT_FALSE(Bool(p->IsUniekeOnroerendeZaak()));
    EXPECT_TRUE(a->HulpOnroerendeZaakZowelAangeverAlsPartner());
    EXPECT_TRUE(p->HulpOnroerendeZaakZowelAangeverAlsPartner());
    // Both records describe W1 over the whole year. They count as one home, so the answer is true
    // despite the two rows.
    EXPECT_TRUE(OA()->EenWoningHeelJaarHoofdverblijf());
    EXPECT_TRUE(OA()->schulden(0)->MaxEenEigenWoningTevensHeelJaarHoofdverblijf());

    // Pre-qualified as main residence only with a qualification that says so.
    EXPECT_FALSE(a->HulpTMinEenSituatieOnrZaak());
    Vul(a->situaties()->regels(0)->kwalificatie(0), {{"wIndicatie", EVariant(1)}});
    EXPECT_TRUE(a->HulpTMinEenSituatieOnrZaak());
    EXPECT_FALSE(a->HulpTMinEenWoning());
    // Box 3: unoccupied all year and qualified as a second home.
    Vul(a->situaties()->regels(0), {{"wBewoning", EVariant(2)}});
    // Both conditions are needed: occupancy 2 and indication 3. With occupancy 1 and indication 1
    // the same question was answered with false above.
    Vul(a->situaties()->regels(0)->kwalificatie(0), {{"wIndicatie", EVariant(3)}});
    EXPECT_TRUE(a->HulpTMinEenWoning());
    EXPECT_EQ(a->situaties()->regels(0)->TXTBewoning().Get(), "Onbewoond");

    // Two records of one property with overlapping main-residence periods merge them.
    Vul(a->situaties()->regels(0),
        {{"wBewoning", EVariant(1)}, {"dEindDatum", EVariant(31, 8, 2012)}});
    Vul(p->situaties()->regels(0), {{"dBeginDatum", jul}});
    // The declarant's period now ends on 31 August and the partner's starts on 1 July, so they
    // share July and August. The merged period runs from 1 January to 31 December: the declarant's
    // row shows the partner's end and the partner's row the declarant's start.
    EXPECT_TRUE(a->SituatieOverlappend(p));
    EXPECT_FALSE(Bool(p->IsUniekeOnroerendeZaak()));
    EXPECT_EQ(a->situaties()->regels(0)->HulpEindDagMnd(), EVariant(31, 12));
    EXPECT_EQ(p->situaties()->regels(0)->HulpBeginDagMnd(), EVariant(1, 1));
    // Periods that only meet do not overlap.
    Vul(a->situaties()->regels(0), {{"dEindDatum", jun}});
    // One period ends on 30 June and the other starts that same day. A single shared day is no
    // overlap, so the records are not merged and the partner's becomes unique.
    Vul(p->situaties()->regels(0), {{"dBeginDatum", jun}});
    EXPECT_FALSE(a->SituatieOverlappend(p));
    EXPECT_TRUE(Bool(p->IsUniekeOnroerendeZaak()));
    EXPECT_FALSE(OA()->EenWoningHeelJaarHoofdverblijf());

    // A situation without its last day makes the only record incomplete.
    Vul(a->situaties()->regels(0), {{"dEindDatum", EVariant(AD_DATUM)}});
    EXPECT_FALSE(a->Valid());
    EXPECT_FALSE(Bool(a->IsUniekeOnroerendeZaak()));
    EXPECT_TRUE(a->situaties()->regels(0)->TXTBewoning().IsNil());
}

TEST_F(Holdings, TheOverviewListsThirtyChildrenOnceAndItsPopup) {
    // The same relation row is refilled for each child, so the list must keep its own copy of the
    // number. Of 200000000 to 200000030 the first thirty fit: index 29 holds 200000029 although
    // the row has moved on since.
    for (int i = 0; i < 31; ++i) {
        COVIXRelatieGegevens* kind = OA()->relaties(1);
        Relatie(OA(), 1, std::to_string(200000000 + i).c_str(), 1, "Kind");
        G()->VoegKinderenToe(kind);
    }
    G()->VoegKinderenToe(OA()->relaties(1));  // listed already
    Cache::Reset();
    EXPECT_EQ(G()->kinderen(29)->BSN().Get(), "200000029");
    EXPECT_TRUE(Bool(G()->VISHeeftOvixKinderen()));

    // The heading names the partner only when he uses pre-filled data of his own.
    Vul(OA(), {{"sNaam", EVariant("J. Jansen")}, {"bHasOVIX", EVariant(true)}});
    Vul(OP(), {{"sNaam", EVariant("E. Jansen")}});
    EXPECT_EQ(G()->TXTNaamAangNaamFiPa().Get(), "J. Jansen en E. Jansen");
    // Emptying the partner's number is enough to drop him from the heading; his name is still
    // filled in.
    Vul(OP(), {{"sSoFiNummer", EVariant(AD_STRING)}});
    EXPECT_EQ(G()->TXTNaamAangNaamFiPa().Get(), "J. Jansen");
    host.starting = true;
    Cache::Reset();
    EXPECT_FALSE(Bool(G()->VISAangeverGebruiktOVIX()));
    host.starting = false;

    // A child's securities account of the partner only.
    Vul(OP()->bezittingen(0)->effectenRekening(0)->regels(0),
        {{"sOmschrijving", EVariant("Beleggen")}, {"sBSN", EVariant(kK)}});
    // The number was emptied for the heading above and has to be back before the partner's
    // accounts are looked at.
    Nummer(OP(), kP);
    EXPECT_EQ(G()->TXTEnKinderenGegBeleg().Get(), " en kinderen");
    // The child's account stands in the securities list, so only that heading mentions children;
    // the one for bank accounts stays empty.
    EXPECT_EQ(G()->TXTEnKinderenGegBank().Get(), "");

    // Confirming the popup stays confirmed when the screen is cancelled.
    EXPECT_TRUE(Bool(G()->WRNOvixGegevensNietBekeken()));
    // The confirmation is made inside a transaction that End(false) then cancels. The cache is
    // reset before asking again, so that the answer is worked out anew and shows that the
    // confirmation outlived the cancelled transaction.
    CTransaction::Start();
    G()->ACTDoOkay();
    CTransaction::End(false);
    Cache::Reset();
    EXPECT_FALSE(Bool(G()->WRNOvixGegevensNietBekeken()));
}

}  // namespace

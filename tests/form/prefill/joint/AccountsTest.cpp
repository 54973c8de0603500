// Both persons' pre-filled accounts into the household's box 3: where each account goes, which
// row represents an account, the marks of the rows, foreign accounts, full blocks, the rows each
// block shows afterwards and the questions answered; a rerun places no debt twice.

#include <string>
#include <vector>

#include "form/box23/Box3Voorinvul.h"
#include "form/prefill/GezamenlijkeOvername.h"
#include "tests/form/prefill/joint/JointFixture.h"

namespace {

using gezamenlijk::Bestemming;

constexpr const char* kBank = "bank.rekInNederland";
constexpr const char* kBtl = "bank.rekInBuitenland";
constexpr const char* kMaatsch = "beleg.blkBelegMetVrijstelling.rekMaatschBelegging";
constexpr const char* kDurfkap = "beleg.blkBelegMetVrijstelling.rekDurfkapBelegging";
constexpr const char* kAndere = "beleg.blkAndereBeleggingen.rekAndereBelegging";
constexpr const char* kSchuld = "schuld.specificatie";

TEST(GezamenlijkeKeuzes, TheFirstRuleThatHoldsDecidesWhereAnAccountGoes) {
    struct Geval {
        bool schuld;
        const char* type;
        const char* soort;
        bool effecten;
        Bestemming uit;
    };
    const Geval gevallen[] = {
        {true, "05", "", false, Bestemming::kSchuld},
        {true, "07", "01", true, Bestemming::kSchuld},
        {true, "09", "", false, Bestemming::kBank},  // the debts stream of another record type
        {false, "05", "01", false, Bestemming::kMaatsch},
        {false, "05", "01", true, Bestemming::kMaatsch},
        {false, "05", "11", false, Bestemming::kDurfkap},
        {false, "07", "12", true, Bestemming::kDurfkap},
        {false, "07", "", true, Bestemming::kAndere},
        {false, "07", "21", true, Bestemming::kAndere},  // a deposit among the securities
        {false, "05", "21", false, Bestemming::kGeen},
        {false, "05", "", false, Bestemming::kBank},
        {false, "05", "99", false, Bestemming::kBank},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(gezamenlijk::Route(g.schuld, g.type, g.soort, g.effecten), g.uit)
            << g.type << " " << g.soort << " " << g.effecten;
}

TEST(GezamenlijkeKeuzes, ADebtsValueAndADividendAmountAreTakenOverOnlyForTheirAccounts) {
    // enOf, enOf2, both partners hold it, whole-year partner -> value at 1 January
    const std::vector<std::pair<std::vector<bool>, bool>> schuld = {
        {{false, false, false, false}, true}, {{true, false, true, true}, false},
        {{true, true, true, true}, true},     {{true, true, false, true}, false},
        {{true, true, true, false}, false},
    };
    for (const auto& [in, uit] : schuld)
        EXPECT_EQ(gezamenlijk::SchuldWaardeOvernemen(in[0], in[1], in[2], in[3]), uit);
    // parental authority, enOf, enOf2, held by two -> amount
    const std::vector<std::pair<std::vector<bool>, bool>> dividend = {
        {{true, false, false, false}, true}, {{false, false, false, false}, false},
        {{true, true, true, true}, true},    {{true, true, true, false}, false},
        {{true, true, false, true}, false},
    };
    for (const auto& [in, uit] : dividend)
        EXPECT_EQ(gezamenlijk::DividendBedragOvernemen(in[0], in[1], in[2], in[3]), uit);
}

TEST(GezamenlijkeKeuzes, TheBankListSaysHowManyAccountsDidNotFitOnlyWhenItIsFull) {
    struct Geval {
        int teNemen, genomen;
        bool vol;
        const char* begin;
    };
    const Geval gevallen[] = {{42, 40, true, "2 rekeningen uit "},
                              {41, 40, true, "1 rekening uit d"},
                              {40, 40, true, ""},
                              {38, 40, true, ""},
                              {42, 40, false, ""}};
    for (const Geval& g : gevallen) {
        const std::string tekst = box23::TekstNietOvergenomen(g.teNemen, g.genomen, g.vol);
        EXPECT_EQ(tekst.substr(0, std::string(g.begin).size()), g.begin) << g.teNemen;
        EXPECT_EQ(tekst.empty(), std::string(g.begin).empty()) << g.teNemen;
    }
}

TEST(GezamenlijkeKeuzes, TheAccountsNotTakenOverAreNamedAsAList) {
    EXPECT_EQ(gezamenlijk::RekeningTekst("444000222", "Spaarbank Noord", "Spaarrekening"),
              "rekening 444000222 bij Spaarbank Noord");
    EXPECT_EQ(gezamenlijk::RekeningTekst("444000222", "", "Spaarrekening"), "rekening 444000222");
    EXPECT_EQ(gezamenlijk::RekeningTekst("", "Spaarbank Noord", "Spaarrekening"), "Spaarrekening");
    const std::pair<std::vector<std::string>, const char*> lijsten[] = {
        {{}, ""}, {{"a"}, "a"}, {{"a", "b"}, "a en b"}, {{"a", "b", "c"}, "a, b en c"}};
    for (const auto& [delen, tekst] : lijsten)
        EXPECT_EQ(gezamenlijk::Opsomming(delen), tekst);
}

// The declarant's forty bank accounts fill the forty rows that the take-over may write (the last
// is the user's): the partner's own account does not fit, and the user is told which account it
// is; with thirty, it is taken over and nothing is told. An account of every kind that finds no
// row is named the same way: other investments, debts.
TEST_F(JointTest, AnAccountWithoutARowIsNamedToTheUser) {
    host.meldingen[5679] = "Niet overgenomen: %s.";
    struct Geval {
        int eigen;            // the declarant's own bank accounts
        const char* laatste;  // the account in the last row taken over
        const char* gemeld;   // the message, or "" for none
    };
    const Geval gevallen[] = {
        {30, "444000222", ""},
        {40, "B39", "Niet overgenomen: rekening 444000222 bij Spaarbank Noord."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.eigen);
        ASSERT_NO_FATAL_FAILURE(NewModel());
        Gegevens();
        for (int i = 0; i < g.eigen; ++i)
            Rekening(OA(), i, {.nr = ("B" + std::to_string(i)).c_str()});
        Rekening(OP(), 0, {.nr = "444000222", .bsn = kP});
        Vul(OP()->bezittingen(0)->bankRekening(0)->regels(0),
            {{"sNaamBank", EVariant("Spaarbank Noord")}});
        host.messages.clear();
        NeemGezamenlijkOver();
        const std::string nummers = Nummers(Box3(), kBank);
        EXPECT_EQ(nummers.substr(nummers.rfind(' ') + 1), g.laatste);
        EXPECT_EQ(host.messages,
                  *g.gemeld ? std::vector<std::string>{g.gemeld} : std::vector<std::string>{});
    }

    // Other investments and debts whose blocks are full.
    ASSERT_NO_FATAL_FAILURE(NewModel());
    Gegevens();
    for (int i = 0; i < 40; ++i) {
        Rekening(OA(), i, {.nr = ("E" + std::to_string(i)).c_str(), .recordType = "07"}, true);
        Vul(Rij(Box3(), kSchuld, i),
            {{"sRekeningNr", EVariant(("X" + std::to_string(i)).c_str())}});
    }
    Rekening(OP(), 0, {.nr = "E40", .bsn = kP, .recordType = "07"}, true);
    Rekening(OP(), 1, {.nr = "RK01", .bsn = kP, .schuld = true, .saldo = -100});
    host.messages.clear();
    NeemGezamenlijkOver();
    EXPECT_EQ(host.messages,
              std::vector<std::string>{"Niet overgenomen: rekening RK01 en rekening E40."});
}

TEST_F(JointTest, EachDomesticAccountLandsInTheBlockOfItsKindWithItsMarks) {
    Gegevens();
    Rekening(OA(), 0, {.nr = "NL01"});
    Rekening(OA(), 1, {.nr = "NL02", .soort = "01"});
    Rekening(OA(), 2, {.nr = "NL03", .soort = "11"});
    Rekening(OA(), 3, {.nr = "NL04", .soort = "12"});
    Rekening(OA(), 4, {.nr = "NL05", .soort = "21"});
    Rekening(OA(), 5, {.nr = "NL06", .schuld = true, .saldo = -12000});
    Rekening(OA(), 0, {.nr = "EF01", .recordType = "07"}, true);
    Rekening(OA(), 1, {.nr = "EF02", .soort = "21", .recordType = "07"}, true);
    NeemGezamenlijkOver();

    Component* box3 = Box3();
    const std::pair<const char*, const char*> blokken[] = {
        {kBank, "NL01"},        {kMaatsch, "NL02"}, {kDurfkap, "NL03 NL04"},
        {kAndere, "EF01 EF02"}, {kSchuld, "NL06"},  {kBtl, ""}};
    for (const auto& [pad, nummers] : blokken)
        EXPECT_EQ(Nummers(box3, pad), nummers) << pad;

    Component* bank = Rij(box3, kBank, 0);
    EXPECT_EQ(Raw(bank, "sOmschrijving"), "Rekening NL01");
    EXPECT_EQ(Raw(bank, "specificatie.saldo", "wBedrag"), "1000");
    EXPECT_EQ(Raw(bank, "specificatie", "bDone"), EVariant(true).Get());
    for (const char* lid : {"bVooringevuld", "bOvixRekKomtVoorInAangever", "bMax1Rekeninghouder",
                            "bRekeningControleOuderlijkGezag"})
        EXPECT_EQ(Raw(bank, lid), EVariant(true).Get()) << lid;
    for (const char* lid : {"bOvixRekKomtVoorInPartner", "bIsRekeningKind"})
        EXPECT_EQ(Raw(bank, lid), "") << lid;
    EXPECT_EQ(Raw(bank, "sIndicatieGezamenlijkBelang"), "01");
    // Venture capital: kind "12" answers the kind of investment, "11" leaves it open.
    EXPECT_EQ(Raw(Rij(box3, kDurfkap, 0), "specificatie.soortBeleggingVraag", "cAntwoord"), "");
    EXPECT_EQ(Raw(Rij(box3, kDurfkap, 1), "specificatie.soortBeleggingVraag", "cAntwoord"), "I");
    // The debt: its value at 1 January and the pre-filled debt, the block and the question.
    Component* schuld = Rij(box3, kSchuld, 0);
    EXPECT_EQ(Raw(schuld, "invoerWaarde", "wBedrag"), "12000");
    EXPECT_EQ(Raw(schuld, "wOvixWaardeSchuld"), "12000");
    EXPECT_EQ(Raw(schuld, "bOvixWaarde0101Vooringevuld"), EVariant(true).Get());
    EXPECT_EQ(Raw(schuld, "bOvixSchuldAangever"), EVariant(true).Get());
    EXPECT_EQ(Raw(box3, kSchuld, "bOVIXvoorgevuld"), EVariant(true).Get());
    EXPECT_EQ(Raw(box3, "schuldenVraag", "cAntwoord"), "J");
    EXPECT_EQ(Raw(box3, "schuldenVraag", "bVooringevuld"), EVariant(true).Get());
}

TEST_F(JointTest, AnAccountIsTakenOverOnceAndThePartnersOnlyWithThePartnersStream) {
    Gegevens();
    Kind();
    Rekening(OA(), 0, {.nr = "SAMEN", .indicatie = "02"});
    Rekening(OP(), 0, {.nr = "SAMEN", .bsn = kP, .indicatie = "02"});
    Rekening(OA(), 1, {.nr = "METKIND", .indicatie = "02"});
    Rekening(OA(), 2, {.nr = "METKIND", .bsn = kK, .indicatie = "02"});
    Rekening(OA(), 3, {.nr = "KIND", .bsn = kK});
    Rekening(OP(), 1, {.nr = "PARTNER", .bsn = kP});

    // The partner's pre-filled data are the partner's own (the partner stream) or another's.
    const std::pair<const char*, const char*> gevallen[] = {{kP, "SAMEN METKIND KIND PARTNER"},
                                                            {"123456782", "SAMEN METKIND KIND"}};
    for (const auto& [eigenNummer, nummers] : gevallen) {
        Zet(OP(), "sSoFiNummer", EVariant(eigenNummer));
        NeemGezamenlijkOver();
        EXPECT_EQ(Nummers(Box3(), kBank), nummers) << eigenNummer;
        // The stream is on again afterwards, whatever it was during the step.
        EXPECT_TRUE(Bool(OA()->PartnerStroomMeenemen()));
    }

    Zet(OP(), "sSoFiNummer", EVariant(kP));
    NeemGezamenlijkOver();
    Component* box3 = Box3();
    Component* samen = Rij(box3, kBank, 0);
    EXPECT_EQ(Raw(samen, "bOvixRekKomtVoorInAangever"), EVariant(true).Get());
    EXPECT_EQ(Raw(samen, "bOvixRekKomtVoorInPartner"), EVariant(true).Get());
    EXPECT_EQ(Raw(samen, "bMax1Rekeninghouder"), "");
    // Held with a child: the declarant's row, marked as a child's account.
    Component* metKind = Rij(box3, kBank, 1);
    EXPECT_EQ(Raw(metKind, "bIsRekeningKind"), EVariant(true).Get());
    EXPECT_EQ(Raw(metKind, "bMin1RekeninghouderIsKind"), EVariant(true).Get());
    // A child's own account marks the block.
    EXPECT_EQ(Raw(box3, kBank, "bKindRekeningVooringevuld"), EVariant(true).Get());
}

TEST_F(JointTest, ForeignAccountsGoByTheirInterestCodeAndOnlyOnce) {
    Gegevens();
    Kind();
    const std::pair<const char*, const char*> codes[] = {
        {"0031", kBtl},    {"0041", kBtl},    {"0042", kBtl}, {"0051", kAndere},
        {"0061", kAndere}, {"0062", kAndere}, {"0099", ""}};
    int i = 0;
    for (const auto& [code, pad] : codes)
        Buitenland(OA(), i++, code, code);
    Buitenland(OP(), 0, "0031", "0031", kP);  // the declarant's account already
    Buitenland(OP(), 1, "P041", "0041", kP);  // the partner's own
    Buitenland(OP(), 2, "K041", "0041", kK);  // a child's: never
    NeemGezamenlijkOver();

    Component* box3 = Box3();
    EXPECT_EQ(Nummers(box3, kBtl), "0031 0041 0042 P041");
    EXPECT_EQ(Nummers(box3, kAndere), "0051 0061 0062");
    Component* btl = Rij(box3, kBtl, 1);
    EXPECT_EQ(Raw(btl, "sOmschrijving"), "Banco");
    EXPECT_EQ(Raw(btl, "land", "sAntwoord"), "ESP");
    EXPECT_EQ(Raw(btl, "bVooringevuld"), EVariant(true).Get());
    EXPECT_EQ(Raw(Rij(box3, kAndere, 0), "specificatie", "bIsBinnenlands"), "");
    // The interest is not copied, but box 3 reads it from the records.
    EXPECT_EQ(Raw(btl, "invoerWaarde", "wBedrag"), "");
}

TEST_F(JointTest, FullBlocksDropAccountsAndSayHowManyDidNotFit) {
    Gegevens();
    for (int i = 0; i < 40; ++i) {
        Rekening(OA(), i, {.nr = ("B" + std::to_string(i)).c_str()});
        Rekening(OA(), i, {.nr = ("M" + std::to_string(i)).c_str(), .soort = "01"}, true);
    }
    Rekening(OP(), 0, {.nr = "B40", .bsn = kP});
    Rekening(OP(), 1, {.nr = "B41", .bsn = kP});
    Rekening(OP(), 2, {.nr = "M40", .bsn = kP, .soort = "01"});
    NeemGezamenlijkOver();

    Component* box3 = Box3();
    // The domestic routing leaves the last row free; the take-over then shows it.
    EXPECT_EQ(Zichtbaar(box3, kBank), 41);
    EXPECT_EQ(Raw(Rij(box3, kBank, 39), "sRekeningNr"), "B39");
    EXPECT_EQ(Raw(Rij(box3, kBank, 40), "sRekeningNr"), "");
    EXPECT_EQ(Raw(box3, kMaatsch, "bMeerOVIXDanGom"), EVariant(true).Get());
    // The bank list tells how many unique accounts did not fit.
    Component* bank = Op(box3, "bank");
    EXPECT_TRUE(Bool(modelpad::Lees(bank, "VISRekeningenNietOvergenomen")));
    EXPECT_EQ(modelpad::Lees(bank, "TXTRekeningenNietOvergenomen").Get().substr(0, 14),
              "2 rekeningen u");
    // Without the partner's stream the partner's two accounts were not the take-over's to place.
    Zet(OP(), "sSoFiNummer", EVariant("123456782"));
    NeemGezamenlijkOver();
    EXPECT_FALSE(Bool(modelpad::Lees(Op(Box3(), "bank"), "VISRekeningenNietOvergenomen")));
}

// More pre-filled accounts than the bank list holds, a child's account among them: the declarant's
// thirty-nine own accounts, the child's account (or a fortieth own one), and the partner's two
// own accounts, the child's account in the partner's list too or there alone. A row of the
// account whose holder is not that person's (nor a child of that person) never stands for it: the
// child's account is taken over or counted among those that did not fit, once.
TEST_F(JointTest, AChildsAccountIsTakenOverOrCountedOnceWhereverItSits) {
    struct Geval {
        const char* naam;
        bool kindVanAangever, kindVanPartner;  // whose pre-filled relations name the child
        const char* inAangever;  // the holder of its row in the declarant's list, if any
        const char* inPartner;   // the holder of its row in the partner's list, if any
        const char* laatste;     // the account in the last place of the list
        int nietOvergenomen;     // the accounts that did not fit
    };
    const Geval gevallen[] = {
        {"bij de aangever", true, true, kK, nullptr, "K1", 2},
        {"in beide lijsten", true, true, kK, kK, "K1", 2},
        {"bij de partner", true, true, nullptr, kK, "B39", 3},
        {"met de partner samen", true, true, kK, kP, "P0", 2},
        {"kind van de aangever, ook bij de partner", true, false, kK, kK, "K1", 2},
        {"kind van de partner, ook bij de aangever", false, true, kK, kK, "P0", 2},
        {"bij de partner op naam van de aangever", true, true, kK, kA, "K1", 2},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ASSERT_NO_FATAL_FAILURE(NewModel());
        Gegevens();
        Kind(g.kindVanAangever, g.kindVanPartner);
        for (int i = 0; i < 39; ++i)
            Rekening(OA(), i, {.nr = ("B" + std::to_string(i)).c_str()});
        Rekening(OA(), 39, g.inAangever ? Rek{.nr = "K1", .bsn = g.inAangever} : Rek{.nr = "B39"});
        Rekening(OP(), 0, {.nr = "P0", .bsn = kP});
        Rekening(OP(), 1, {.nr = "P1", .bsn = kP});
        if (g.inPartner) Rekening(OP(), 2, {.nr = "K1", .bsn = g.inPartner});
        NeemGezamenlijkOver();
        EXPECT_EQ(Raw(Rij(Box3(), kBank, 39), "sRekeningNr"), g.laatste);
        EXPECT_EQ(
            modelpad::Lees(Op(Box3(), "bank"), "TXTRekeningenNietOvergenomen").Get().substr(0, 2),
            std::to_string(g.nietOvergenomen) + " ");
    }
}

TEST_F(JointTest, ForeignInvestmentsThatDoNotAllFitAreAllRemovedAgain) {
    Gegevens();
    for (int i = 0; i < 38; ++i)
        Rekening(OA(), i, {.nr = ("E" + std::to_string(i)).c_str(), .recordType = "07"}, true);
    for (int i = 0; i < 4; ++i)
        Buitenland(OA(), i, ("F" + std::to_string(i)).c_str(), "0061");
    NeemGezamenlijkOver();
    Component* box3 = Box3();
    EXPECT_EQ(Raw(box3, kAndere, "bMeerOVIXDanGom"), EVariant(true).Get());
    EXPECT_EQ(Raw(Rij(box3, kAndere, 37), "sRekeningNr"), "E37");
    EXPECT_EQ(Raw(Rij(box3, kAndere, 38), "sRekeningNr"), "");
    EXPECT_EQ(Raw(Rij(box3, kAndere, 40), "sRekeningNr"), "");
    // With three they fit, the last row included.
    Vul(OA()->bezittingen(0)->bankRekeningBuitenland(0)->regels(3),
        {{"sSoortRente", EVariant("0000")}});
    NeemGezamenlijkOver();
    EXPECT_EQ(Raw(Rij(Box3(), kAndere, 40), "sRekeningNr"), "F2");
    EXPECT_EQ(Raw(Box3(), kAndere, "bMeerOVIXDanGom"), "");
}

TEST_F(JointTest, TheBlocksShowTheirRowsAndOneMoreAndTheQuestionsFollow) {
    Gegevens();
    NeemGezamenlijkOver();
    Component* box3 = Box3();
    for (const char* pad : {kBank, kBtl, kMaatsch, kDurfkap, kAndere})
        EXPECT_EQ(Zichtbaar(box3, pad), 2) << pad;
    EXPECT_EQ(Raw(box3, "bank", "bVooringevuld"), "");
    EXPECT_EQ(Raw(box3, "beleg", "bVooringevuld"), "");
    EXPECT_EQ(Raw(box3, "bezittingenVraag", "cAntwoord"), "");

    // One foreign bank account alone answers the assets question.
    Buitenland(OA(), 0, "ES01", "0041");
    NeemGezamenlijkOver();
    box3 = Box3();
    EXPECT_EQ(Zichtbaar(box3, kBtl), 2);
    EXPECT_EQ(Raw(box3, "bank.rekInBuitenlandVraag", "cAntwoord"), "J");
    EXPECT_EQ(Raw(box3, "bank.rekInBuitenlandVraag", "bVooringevuld"), EVariant(true).Get());
    EXPECT_EQ(Raw(box3, kBtl, "bVooringevuld"), EVariant(true).Get());
    EXPECT_EQ(Raw(box3, "bank", "bVooringevuld"), EVariant(true).Get());
    EXPECT_EQ(Raw(box3, "bezittingenVraag", "cAntwoord"), "J");
    EXPECT_EQ(Raw(box3, "andereBeleggingenVraag", "cAntwoord"), "");

    // Three accounts and a securities account: four and three rows, other investments asked.
    for (int i = 0; i < 3; ++i)
        Rekening(OA(), i, {.nr = ("B" + std::to_string(i)).c_str()});
    Rekening(OA(), 0, {.nr = "E0", .recordType = "07"}, true);
    NeemGezamenlijkOver();
    box3 = Box3();
    EXPECT_EQ(Zichtbaar(box3, kBank), 4);
    EXPECT_EQ(Zichtbaar(box3, kAndere), 2);
    EXPECT_EQ(Raw(box3, "beleg", "bVooringevuld"), EVariant(true).Get());
    EXPECT_EQ(Raw(box3, "andereBeleggingenVraag", "cAntwoord"), "J");
}

TEST_F(JointTest, DebtsKeepEarlierRowsAndARerunPlacesNoDebtTwice) {
    Gegevens();
    Component* box3 = Box3();
    Vul(Rij(box3, kSchuld, 0), {{"sOmschrijving", EVariant("Lening familie")}});
    Rekening(OA(), 0, {.nr = "RK01", .schuld = true, .saldo = -3000});
    Rekening(OA(), 1, {.nr = "RK02", .indicatie = "03", .schuld = true, .saldo = -500});
    NeemGezamenlijkOver();
    EXPECT_EQ(Raw(Rij(box3, kSchuld, 0), "sOmschrijving"), "Lening familie");
    EXPECT_EQ(Raw(Rij(box3, kSchuld, 1), "sRekeningNr"), "RK01");
    Component* samen = Rij(box3, kSchuld, 2);
    EXPECT_EQ(Raw(samen, "sRekeningNr"), "RK02");
    EXPECT_EQ(Raw(samen, "wOvixWaardeSchuld"), "500");
    EXPECT_EQ(Raw(samen, "invoerWaarde", "wBedrag"), "");  // a joint "03" account: the user's
    EXPECT_EQ(Zichtbaar(box3, kSchuld), 3);

    // The fiscal stage again (after a reset of the screens): the debts stay as they were.
    NeemGezamenlijkOver();
    EXPECT_EQ(Nummers(box3, kSchuld), "RK01 RK02");
    EXPECT_EQ(Raw(Rij(box3, kSchuld, 3), "sRekeningNr"), "");

    // A block without an empty row before its last takes no debt.
    for (int i = 0; i < 40; ++i)
        Vul(Rij(box3, kSchuld, i), {{"sRekeningNr", EVariant(("X" + std::to_string(i)).c_str())}});
    Rekening(OA(), 2, {.nr = "RK03", .schuld = true, .saldo = -1});
    NeemGezamenlijkOver();
    EXPECT_EQ(Raw(Rij(box3, kSchuld, 40), "sRekeningNr"), "");
}

}  // namespace

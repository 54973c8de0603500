// The first stages of the take-over: the declarant's identity and civil status, the question
// whether the partner in the declarant's data has a file of his own, the partner's identity,
// the print button, and what a cancelled screen leaves behind.

#include <map>
#include <string>
#include <vector>

#include "form/prefill/Gegevens.h"
#include "form/prefill/Ovix.h"
#include "form/return/PartnerVragen.h"
#include "form/return/Persoon.h"
#include "form/return/civil/BurgerlijkeStaat.h"
#include "runtime/model/Transaction.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"
#include "tests/support/ReturnFixture.h"
#include "tests/support/TestFiles.h"

namespace {

// Answers the shown messages from a script and records them and the toolbar.
class OvernameHost : public ReturnHost {
public:
    // Turns a message number into "M" plus that number, so 5401 reads "M5401" and a test can name
    // a message without its wording. The text sits in a member because the returned pointer has to
    // outlive the call; it holds until the next lookup overwrites it.
    const char* GetMelding(int number, bool* found) override {
        if (found) *found = true;
        tekst = "M" + std::to_string(number);
        return tekst.c_str();
    }
    // Records text, severity and style as one string, such as "M5401 2/2", and returns the
    // scripted reply as if the user had pressed that button. A null text is recorded as empty,
    // since building a std::string from null is undefined.
    int ShowMessage(int severity, const char* text, int style, const char*) override {
        getoond.push_back(std::string(text ? text : "") + " " + std::to_string(severity) + "/" +
                          std::to_string(style));
        return antwoord;
    }
    // Follows button kind 1 only; calls for other kinds leave the flag as it was.
    void HostShowToolbarButtons(int kind, bool show) override {
        if (kind == 1) printknop = show;
    }
    std::string tekst;
    std::vector<std::string> getoond;
    int antwoord = msg::kAntwoordJa;
    bool printknop = false;
};

// The declarant, the partner, and a third person whose number appears where the partner row and
// the partner's own file must disagree.
const char* const kAangever = "111222333";
const char* const kPartner = "444555666";
const char* const kAnder = "123456782";

// Model fixture for the take-over stages. Its helpers write the source data (declarant's file,
// partner row, partner's own file); Staat and Identiteit then turn what a stage wrote into one
// string, so a single comparison also catches a listed value that was written but not expected.
class Overname : public ReturnModelTest<ZQCGOM, OvernameHost> {
public:
    void SetUp() override {
        // Set before the base SetUp, so that anything built there already finds the temporary
        // directory. The trailing slash is needed because file names are appended to datDir
        // directly.
        host.datDir = map.path() + "/";
        ReturnModelTest::SetUp();
    }
    ZQCOvix* OA() const { return A()->ovix(0); }
    ZQCOvix* OP() const { return P()->ovix(0); }
    CBurgerlijkeStaat* BS() const { return A()->burgerlijkeStaat(0); }
    // Writes the members by name and clears the cache once at the end, so that later reads are not
    // answered from results computed before the change.
    static void Vul(Component* c, std::initializer_list<std::pair<const char*, EVariant>> waarden) {
        for (const auto& [naam, waarde] : waarden)
            Zet(c, naam, waarde);
        Cache::Reset();
    }
    // The declarant's pre-filled file as the import leaves it.
    void AangeverBestand() {
        // The flag that pre-filled data is present. Without it the declarant's stage writes
        // nothing, so a test of that case switches it off again after calling this helper.
        OA()->HasOVIX(EVariant(true), true, false);
        Vul(OA(), {{"sSoFiNummer", EVariant(kAangever)},
                   {"sNaam", EVariant("J. de Vries")},
                   {"dGeboorteDatum", EVariant(15, 3, 1960)},
                   {"sBankrekeningNummer", EVariant("NL91ABNA0417164300")}});
    }
    // The partner row of the declarant's file.
    void PartnerRij(int code, const EVariant& begin, const EVariant& eind,
                    const EVariant& overleden = EVariant(AD_DATUM), const char* bsn = kPartner) {
        // Name and birth date differ from those in PartnerBestand (M. Jansen, 20 May against M.
        // Jansen-Eigen, 21 May), which lets a test tell from the result which source was used. The
        // row carries no bank account. An empty date for overleden means the partner is alive.
        Vul(OA()->partner(0), {{"sBSN", EVariant(bsn)},
                               {"sNaam", EVariant("M. Jansen")},
                               {"dGeboorteDatum", EVariant(20, 5, 1962)},
                               {"wRelatieCode", EVariant(code)},
                               {"dRelatieBegin", begin},
                               {"dRelatieEind", eind},
                               {"dOverlijdensDatum", overleden}});
    }
    // The partner's own file.
    void PartnerBestand(const char* nummer = kPartner) {
        // Fills only the identity on the partner's record. The number is what tells whether an own
        // file exists: tests blank sSoFiNummer to play a household without one.
        Vul(OP(), {{"sSoFiNummer", EVariant(nummer)},
                   {"sNaam", EVariant("M. Jansen-Eigen")},
                   {"dGeboorteDatum", EVariant(21, 5, 1962)},
                   {"sBankrekeningNummer", EVariant("NL20INGB0001234567")}});
    }
    // The members the take-over writes below the civil-status section that are filled, read
    // raw: "path=value" joined by spaces.
    std::string Staat() const {
        // The order here is the order in the resulting string, so the expected texts in the tests
        // must list their members in the same sequence.
        static const char* const paden[] = {
            "getrouwdVraag.cAntwoord",
            "samenwonendVraag.cAntwoord",
            "getrouwd.heleJaarVraag.cAntwoord",
            "getrouwd.getrouwdPeriode.dmVan",
            "getrouwd.getrouwdPeriode.dmTot",
            "getrouwd.heleJaarAdresVraag.cAntwoord",
            "getrouwd.deelJaarAdresVraag.cAntwoord",
            "getrouwd.adresPeriode.dmVan",
            "getrouwd.adresPeriode.dmTot",
            "getrouwd.overlijdensVraag.cAntwoord",
            "getrouwd.overlijdensDatum.dDatum",
            "samenwonend.wRelatieCode",
            "samenwonend.heleJaarAdresVraag.cAntwoord",
            "samenwonend.deelJaarAdresVraag.cAntwoord",
            "samenwonend.adresPeriode.dmVan",
            "samenwonend.adresPeriode.dmTot",
            "samenwonend.overlijdensVraag.cAntwoord",
            "samenwonend.overlijdensDatum.dDatum",
            "samenwonend.partnerCriterium.samenKind.cAntwoord",
            "samenwonend.partnerCriterium.huisgenootWasFipa.cAntwoord",
            "samenwonend.verzorgingshuis.huisgenootWasFipa.cAntwoord",
        };
        std::string uit;
        for (const char* pad : paden) {
            const EVariant v = Raw(std::string("aangever.burgerlijkeStaat.") + pad);
            // Unfilled members are left out, so an empty result means that none of the listed
            // members was written.
            if (v.IsNil()) continue;
            uit += (uit.empty() ? "" : " ") + std::string(pad) + "=" + v.Get();
        }
        return uit;
    }
    // Reads a stored value in two steps: the first query resolves the path to an object and member
    // number, the second fetches the value by those numbers. A path that does not resolve leaves
    // the member negative and fails the test with the path in the message, so a misspelt path
    // cannot pass for an empty value.
    static EVariant Raw(const std::string& pad) {
        int object = -1;
        int member = -1;
        CGOM::Query(pad.c_str(), &object, &member, -1, nullptr);
        EXPECT_GE(member, 0) << pad;
        return CGOM::Query(object, member, EVariant::NULLVariant, true, nullptr);
    }
    // The identity in a person's return: number, name, birth date, bank account.
    static std::string Identiteit(CAangifte* a, CPersoon* p) {
        // The bank account is read through ZQCPersoon, hence the cast from CPersoon. Dates come
        // out as day, month and year without separators, 15 March 1960 as 15031960, and a return
        // with nothing filled in gives "|||".
        auto* persoon = static_cast<ZQCPersoon*>(p);
        return a->soFi(0)->Nr().Get() + "|" + a->Naam().Get() + "|" +
               a->geboorte(0)->_Geboorte().Get() + "|" + persoon->RekeningNummer().Get();
    }
    std::string IdentiteitA() const { return Identiteit(A(), A()->persoon(0)); }
    std::string IdentiteitP() const { return Identiteit(P(), P()->persoon(0)); }

    TempDir map;
    ValutaClass valuta;
};

// Starts from a record on which the stage does run and changes one condition per case, so a case
// that writes nothing points to that condition. The last three cases must leave identity, both
// done flags and the file name untouched.
TEST_F(Overname, TheDeclarantStageWritesTheIdentityOnlyOnTheDeclarantsRecordWithOpenData) {
    struct Geval {
        const char* naam;
        bool partnerRecord, overzichtKlaar, zonderGegevens, schrijft;
    };
    const Geval gevallen[] = {
        {"the declarant's record", false, false, false, true},
        {"the partner's record", true, false, false, false},
        {"the overview is done", false, true, false, false},
        {"no pre-filled data", false, false, true, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        AangeverBestand();
        // Both switches come after AangeverBestand, which turns the pre-filled flag on; in the
        // other order it would undo the last case.
        if (g.overzichtKlaar) A()->gegevens(0)->Done(EVariant(true), true, false);
        if (g.zonderGegevens) OA()->HasOVIX(EVariant(false), true, false);
        (g.partnerRecord ? OP() : OA())->ACTDoVoorinvullenAangever();
        EXPECT_EQ(IdentiteitA(), g.schrijft ? std::string("111222333|J. de Vries|15031960|"
                                                          "NL91ABNA0417164300")
                                            : std::string("|||"));
        // One run on the declarant's record marks the partner's record done as well.
        EXPECT_EQ(Bool(OA()->Done()), g.schrijft);
        EXPECT_EQ(Bool(OP()->Done()), g.schrijft);
        // The file is named after the first eight digits of the declarant's number: 111222333
        // gives 11122233.ZQD.
        EXPECT_EQ(root->CurrentFileName(), g.schrijft ? host.datDir + "11122233.ZQD" : "");
        EXPECT_EQ(Staat(), "") << "no partner row: civil status untouched";
    }
}

// Runs the stage for one partner row per case and compares the complete civil status. The relation
// code selects the branch: 2 fills the marriage questions, 3 and 4 those on living together, and
// 1, a child, fills nothing.
TEST_F(Overname, TheDeclarantStageAnswersTheCivilStatusOfEachSituation) {
    // The expected texts hold this year as digits, for example 10082012, so changing it here means
    // changing them too.
    const int jaar = 2012;
    const EVariant geen(AD_DATUM);
    struct Geval {
        const char* naam;
        int code;
        EVariant begin, eind, overleden;
        const char* staat;
    };
    // Dates outside the year are cut to it: a marriage from 1 June 2000 to 30 June 2012 becomes
    // 0101 to 3006, and an end in 2099 counts as running on, so 3112. A marriage covering the
    // whole year gets no period at all. A death adds the question and its date. Some answers stay
    // open for the user: for a child of both from 1 March the address questions are left empty,
    // while the same dates under code 3 answer the whole-year address with J.
    const Geval gevallen[] = {
        {"married all year", 2, EVariant(1, 6, 2000), EVariant(31, 12, 2099), geen,
         "getrouwdVraag.cAntwoord=J getrouwd.heleJaarVraag.cAntwoord=J"},
        {"married in the year, running on", 2, EVariant(12, 5, jaar), EVariant(31, 12, 2099), geen,
         "getrouwdVraag.cAntwoord=J getrouwd.heleJaarVraag.cAntwoord=N "
         "getrouwd.getrouwdPeriode.dmVan=1205 getrouwd.getrouwdPeriode.dmTot=3112 "
         "getrouwd.heleJaarAdresVraag.cAntwoord=N getrouwd.deelJaarAdresVraag.cAntwoord=J "
         "getrouwd.adresPeriode.dmTot=3112"},
        {"married before, ended 30 June", 2, EVariant(1, 6, 2000), EVariant(30, 6, jaar), geen,
         "getrouwdVraag.cAntwoord=J getrouwd.heleJaarVraag.cAntwoord=N "
         "getrouwd.getrouwdPeriode.dmVan=0101 getrouwd.getrouwdPeriode.dmTot=3006 "
         "getrouwd.heleJaarAdresVraag.cAntwoord=J"},
        {"spouse died during the year", 2, EVariant(1, 6, 2000), EVariant(10, 8, jaar),
         EVariant(10, 8, jaar),
         "getrouwdVraag.cAntwoord=J getrouwd.heleJaarVraag.cAntwoord=N "
         "getrouwd.getrouwdPeriode.dmVan=0101 getrouwd.getrouwdPeriode.dmTot=1008 "
         "getrouwd.heleJaarAdresVraag.cAntwoord=N getrouwd.deelJaarAdresVraag.cAntwoord=J "
         "getrouwd.adresPeriode.dmTot=1008 getrouwd.overlijdensVraag.cAntwoord=J "
         "getrouwd.overlijdensDatum.dDatum=10082012"},
        {"spouse died on 31 December", 2, EVariant(12, 5, jaar), EVariant(31, 12, jaar),
         EVariant(31, 12, jaar),
         "getrouwdVraag.cAntwoord=J getrouwd.heleJaarVraag.cAntwoord=N "
         "getrouwd.getrouwdPeriode.dmVan=1205 getrouwd.getrouwdPeriode.dmTot=3112 "
         "getrouwd.adresPeriode.dmTot=3112 getrouwd.overlijdensVraag.cAntwoord=J "
         "getrouwd.overlijdensDatum.dDatum=31122012"},
        {"child of both all year", 4, EVariant(1, 1, 2005), EVariant(31, 12, 2099), geen,
         "getrouwdVraag.cAntwoord=N samenwonendVraag.cAntwoord=J samenwonend.wRelatieCode=4 "
         "samenwonend.heleJaarAdresVraag.cAntwoord=J "
         "samenwonend.partnerCriterium.samenKind.cAntwoord=J"},
        {"child of both from 1 March", 4, EVariant(1, 3, jaar), EVariant(31, 12, 2099), geen,
         "getrouwdVraag.cAntwoord=N samenwonendVraag.cAntwoord=J samenwonend.wRelatieCode=4 "
         "samenwonend.partnerCriterium.samenKind.cAntwoord=J"},
        {"child of both, partner died", 4, EVariant(1, 3, jaar), EVariant(5, 9, jaar),
         EVariant(5, 9, jaar),
         "getrouwdVraag.cAntwoord=N samenwonendVraag.cAntwoord=J samenwonend.wRelatieCode=4 "
         "samenwonend.heleJaarAdresVraag.cAntwoord=N samenwonend.deelJaarAdresVraag.cAntwoord=J "
         "samenwonend.adresPeriode.dmVan=0103 samenwonend.adresPeriode.dmTot=0509 "
         "samenwonend.overlijdensVraag.cAntwoord=J samenwonend.overlijdensDatum.dDatum=05092012 "
         "samenwonend.partnerCriterium.samenKind.cAntwoord=J"},
        {"fiscal partner last year", 3, EVariant(1, 3, jaar), EVariant(31, 12, 2099), geen,
         "getrouwdVraag.cAntwoord=N samenwonendVraag.cAntwoord=J samenwonend.wRelatieCode=3 "
         "samenwonend.heleJaarAdresVraag.cAntwoord=J "
         "samenwonend.partnerCriterium.huisgenootWasFipa.cAntwoord=J "
         "samenwonend.verzorgingshuis.huisgenootWasFipa.cAntwoord=J"},
        {"a child is no partner", 1, EVariant(1, 3, 2005), EVariant(31, 12, 2099), geen, ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A new model for each case; otherwise answers from the previous row would remain and show
        // up in Staat.
        NewModel();
        AangeverBestand();
        PartnerRij(g.code, g.begin, g.eind, g.overleden);
        OA()->ACTDoVoorinvullenAangever();
        EXPECT_EQ(Staat(), g.staat);
    }
}

// The row is used when the partner has no own file or when both carry the same number. If the
// numbers differ it is unclear who the partner is, so the civil status stays empty, while the
// declarant's own identity is taken over in all three cases.
TEST_F(Overname, ThePartnersOwnFileDecidesWhetherThePartnerRowIsUsed) {
    struct Geval {
        const char* naam;
        const char* eigenNummer;  // nullptr: no file of the partner's own
        bool staatGeschreven;
    };
    const Geval gevallen[] = {
        {"no own file", nullptr, true},
        {"own file of the same person", kPartner, true},
        {"own file of another person", kAnder, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        AangeverBestand();
        PartnerRij(2, EVariant(1, 6, 2000), EVariant(31, 12, 2099));
        if (g.eigenNummer) PartnerBestand(g.eigenNummer);
        OA()->ACTDoVoorinvullenAangever();
        EXPECT_EQ(IdentiteitA(), "111222333|J. de Vries|15031960|NL91ABNA0417164300");
        EXPECT_EQ(Staat().empty(), !g.staatGeschreven) << Staat();
    }
}

// The declarant's stage runs once: the personal data screen runs it when it is opened before the
// overview is confirmed, and the overview's OK afterwards keeps what the user changed since. Once
// the overview is done it does not run either.
TEST_F(Overname, TheDeclarantStageRunsOnceAndNotOverWhatTheUserChanged) {
    AangeverBestand();
    PartnerRij(2, EVariant(1, 6, 2000), EVariant(31, 12, 2099));
    OA()->ACTDoVoorinvullenAangever();
    EXPECT_EQ(IdentiteitA(), "111222333|J. de Vries|15031960|NL91ABNA0417164300");
    EXPECT_TRUE(Bool(OA()->Done()) && Bool(OP()->Done()));
    // A value that differs from the file, so a second run that wrote again would be visible as "J.
    // de Vries".
    Zet(A(), "sNaam", EVariant("Zelf getypt"));
    OA()->ACTDoVoorinvullenAangever();
    EXPECT_EQ(A()->Naam().Get(), "Zelf getypt");

    NewModel();
    AangeverBestand();
    A()->gegevens(0)->Done(EVariant(true), true, false);
    OA()->ACTDoVoorinvullenAangever();
    EXPECT_EQ(IdentiteitA(), "|||");
}

// Plays a screen that is opened and cancelled, then opened and confirmed. The take-over runs
// inside the transaction both times, so its values, done flag and file name must disappear with a
// cancel, and the history file may appear only after a confirm.
TEST_F(Overname, ACancelledScreenRollsEveryTakenOverValueBackAndNamesNoFile) {
    AangeverBestand();
    PartnerRij(2, EVariant(12, 5, 2012), EVariant(31, 12, 2099));
    const std::string history = host.datDir + "zq2012.dat";
    CTransaction::Start();
    OA()->ACTDoVoorinvullenAangever();
    // The name is already set while the transaction is open, which proves that the empty name
    // after the cancel comes from the rollback.
    EXPECT_EQ(root->CurrentFileName(), host.datDir + "11122233.ZQD");
    EXPECT_FALSE(std::filesystem::exists(history)) << "no history before the screen is kept";
    // False discards the changes made since Start.
    CTransaction::End(false);
    EXPECT_EQ(IdentiteitA(), "|||");
    EXPECT_EQ(Staat(), "");
    EXPECT_FALSE(Bool(OA()->Done()));
    EXPECT_STREQ(root->CurrentFileName(), "");
    EXPECT_FALSE(std::filesystem::exists(history));

    // The same stage can run again only because the rollback also cleared its done flag; had that
    // stayed set, the run would be skipped and no file would be named.
    CTransaction::Start();
    OA()->ACTDoVoorinvullenAangever();
    CTransaction::End(true);
    EXPECT_EQ(root->CurrentFileName(), host.datDir + "11122233.ZQD");
    EXPECT_TRUE(std::filesystem::exists(history));
    EXPECT_EQ(root->ReedsOvergenomen(), 'J');
}

// With weights 9 down to 2 and minus 1 for the last digit, 111222334 sums to 65, which is no
// multiple of 11, while 111222333 gives 66. The first eight digits are the same, so without the
// check the file would get the very name the valid number gives.
TEST_F(Overname, ANumberThatFailsTheElevenTestNamesNoFile) {
    AangeverBestand();
    OA()->sSoFiNummer = EVariant("111222334");  // as a damaged file might hold it
    OA()->ACTDoVoorinvullenAangever();
    EXPECT_STREQ(root->CurrentFileName(), "");
    // Counts the list inherited from the base host, not getoond, which the ShowMessage override
    // fills.
    EXPECT_EQ(host.messages.size(), 1u);
}

// ---- The question and the partner stage ----

class PartnerOvername : public Overname {
public:
    // Married all year, both files imported, the partner row naming number bsn.
    void Huishouden(const char* bsn, int code = 2) {
        // The own file always carries kPartner. Passing kPartner as bsn therefore makes row and
        // file agree, and passing kAnder creates the conflict that the question is about.
        AangeverBestand();
        PartnerRij(code, EVariant(1, 6, 2000), EVariant(31, 12, 2099), EVariant(AD_DATUM), bsn);
        PartnerBestand();
        // The personal data answered up to the civil status, married all year; the partner's
        // return still empty.
        ReturnModelTest::Huishouden(true);
        Antwoord(static_cast<ZQCPersoon*>(A()->persoon(0))->rekOvixVraag(0), 'J');
        // Blanked after the base helper has run, so that any identity found later in the partner's
        // return was put there by the partner stage.
        Vul(P()->soFi(0), {{"sNr", EVariant(AD_STRING)}});
        Vul(P()->geboorte(0), {{"dGeboorte", EVariant(AD_DATUM)}});
    }
    // Asks the question on the partner's record with that reply; the shown messages.
    std::vector<std::string> Vraag(int antwoord, ZQCOvix* o = nullptr) {
        // Cleared first, so the result holds only the messages of this call and an empty list
        // means the question was not asked.
        host.getoond.clear();
        host.antwoord = antwoord;
        (o ? o : OP())->ACTOVIXPartnerIsDownloadpartner();
        // The reply changes what the record answers afterwards, so cached results are dropped
        // before the caller reads them.
        Cache::Reset();
        return host.getoond;
    }
};

// Each case takes a household in which the question is asked and alters one thing. A row without a
// number still leads to the question, because it cannot be shown to match the own file; equal
// numbers need no question.
TEST_F(PartnerOvername, TheQuestionIsAskedOnlyWhenEveryConditionHolds) {
    const std::vector<std::string> gevraagd{"M5401 2/2"};
    struct Geval {
        const char* naam;
        void (*anders)(PartnerOvername*);
        bool gevraagd;
    };
    // In the last case code 3 makes the row a housemate while the return says married all year, so
    // the row does not describe the fiscal partner.
    const Geval gevallen[] = {
        {"every condition", [](PartnerOvername*) {}, true},
        {"no pre-filled data",
         [](PartnerOvername* t) { t->OA()->HasOVIX(EVariant(false), true, false); }, false},
        {"no own file of the partner",
         [](PartnerOvername* t) { t->OP()->sSoFiNummer = EVariant(AD_STRING); }, false},
        {"the partner row is a child",
         [](PartnerOvername* t) { t->OA()->partner(0)->wRelatieCode = EVariant(1); }, false},
        {"the numbers are equal",
         [](PartnerOvername* t) { t->OA()->partner(0)->sBSN = EVariant(kPartner); }, false},
        {"the row has no number",
         [](PartnerOvername* t) { t->OA()->partner(0)->sBSN = EVariant(AD_STRING); }, true},
        {"no fiscal partner all year",
         [](PartnerOvername* t) { Antwoord(t->BS()->getrouwd(0)->heleJaarVraag(0), 'N'); }, false},
        {"the partner stage has run",
         [](PartnerOvername* t) { t->OP()->bAfterAangeverDone = EVariant(true); }, false},
        {"the row is a housemate, the spouse is the fiscal partner",
         [](PartnerOvername* t) { t->OA()->partner(0)->wRelatieCode = EVariant(3); }, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        Huishouden(kAnder);
        g.anders(this);
        // The cases assign members directly, without the cache reset that Vul does.
        Cache::Reset();
        EXPECT_EQ(Vraag(msg::kAntwoordJa), g.gevraagd ? gevraagd : std::vector<std::string>{});
        // The scripted reply is yes, so the flag is set exactly when the question was put; a
        // skipped question must not set it.
        EXPECT_EQ(Bool(OP()->OVIXPartnerIsDownloadpartner()), g.gevraagd);
    }
}

// The reply can be changed as long as the partner stage has not run. That stage closes the matter
// even after a no: it writes no identity but still marks itself done, and from then on the
// question stays away.
TEST_F(PartnerOvername, YesTakesThePartnersOwnFileNoTakesNothingAndUndoesAnEarlierYes) {
    Huishouden(kAnder);
    ASSERT_EQ(Vraag(msg::kAntwoordJa).size(), 1u);
    EXPECT_TRUE(OP()->HLPOVIXPartnergegevensOvernemenUitPartnerdeel());
    ASSERT_EQ(Vraag(msg::kAntwoordNee).size(), 1u);
    EXPECT_FALSE(Bool(OP()->OVIXPartnerIsDownloadpartner()));
    EXPECT_FALSE(OP()->HLPOVIXPartnergegevensOvernemenUitPartnerdeel());
    OP()->ACTDoVoorinvullenPartner();
    EXPECT_EQ(IdentiteitP(), "|||") << "No: nothing of the partner taken over";
    EXPECT_TRUE(Bool(OP()->AfterAangeverDone()));
    EXPECT_TRUE(Vraag(msg::kAntwoordJa).empty()) << "never asked after the partner stage";
}

// Follows the real order: declarant stage, question, partner stage. The own file wins when it is
// the same person or the user confirms it, the declarant's row serves when there is no own file,
// and a denial takes neither.
TEST_F(PartnerOvername, ThePartnerStageTakesThePartnerFromTheSourceThatApplies) {
    struct Geval {
        const char* naam;
        const char* rijNummer;
        bool eigenBestand;
        int antwoord;  // 0: not asked
        const char* identiteit;
        const char* gezamenlijk;
    };
    // The row has no bank account, so its identity ends in an empty field. The joint return
    // question is answered J only when the own file was used; a blank means it is still open.
    const Geval gevallen[] = {
        {"own file of the same person", kPartner, true, 0,
         "444555666|M. Jansen-Eigen|21051962|NL20INGB0001234567", "J"},
        {"another person, confirmed", kAnder, true, msg::kAntwoordJa,
         "444555666|M. Jansen-Eigen|21051962|NL20INGB0001234567", "J"},
        {"another person, denied", kAnder, true, msg::kAntwoordNee, "|||", " "},
        {"no own file: the declarant's row", kPartner, false, 0, "444555666|M. Jansen|20051962|",
         " "},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        Huishouden(g.rijNummer);
        // Only the number is blanked; the name and account of the own file remain, so their
        // absence from the result shows that the missing number alone rules the file out.
        if (!g.eigenBestand) OP()->sSoFiNummer = EVariant(AD_STRING);
        OA()->ACTDoVoorinvullenAangever();
        Cache::Reset();
        // Where no question is expected the script would still say yes, so a question asked by
        // mistake is caught by the count of 0.
        EXPECT_EQ(Vraag(g.antwoord ? g.antwoord : msg::kAntwoordJa).size(), g.antwoord ? 1u : 0u);
        auto* rekOvix = static_cast<ZQCPersoon*>(P()->persoon(0))->rekOvixVraag(0);
        EXPECT_FALSE(rekOvix->Valid());
        OP()->ACTDoVoorinvullenPartner();
        // The partner's screen asks next about the taken-over account, not about a stale one.
        EXPECT_EQ(rekOvix->Valid(), std::string(g.identiteit).find("NL") != std::string::npos);
        EXPECT_EQ(IdentiteitP(), g.identiteit);
        EXPECT_EQ(ZQCACAangifte::_gezamenlijkeAangifteVraag(0)
                      ->Antwoord(EVariant::NULLVariant, true)
                      .Get(),
                  g.gezamenlijk);
        EXPECT_TRUE(Bool(OP()->AfterAangeverDone()));
        // A second run writes nothing again.
        Zet(P(), "sNaam", EVariant("Zelf getypt"));
        OP()->ACTDoVoorinvullenPartner();
        EXPECT_EQ(P()->Naam().Get(), "Zelf getypt");
    }
}

// The partner's record goes first, while the flag is still false. In the reverse order a call that
// did nothing would leave the button shown by the declarant's call and the check would fail.
TEST_F(PartnerOvername, ThePrintButtonShowsForTheDeclarantsRecordOnly) {
    OP()->ACTshowPrintButton();
    EXPECT_FALSE(host.printknop);
    OA()->ACTshowPrintButton();
    EXPECT_TRUE(host.printknop);
}

}  // namespace

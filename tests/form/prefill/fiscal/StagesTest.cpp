// The wizard and fiscal stages: their guards, one run each until a reset clears their flags, the
// clearing before every run, and a cancelled screen.

#include <functional>
#include <string>
#include <vector>

#include "form/prefill/Gegevens.h"
#include "runtime/model/Transaction.h"
#include "tests/form/prefill/fiscal/FiscalFixture.h"

namespace {

class Stadia : public FiscaalTest {
public:
    // The cases' set-up steps reach the returns and the root.
    using FiscaalTest::A;
    using FiscaalTest::root;
    // The declarant's pre-filled wages: employers W0, W1, ... in rows 0 to n-1.
    void Lonen(ZQCOvix* o, int n) {
        for (int i = 0; i < n; ++i)
            Vul(o->loon(0)->regels(static_cast<unsigned short>(i)),
                {{"sWerkgever", EVariant(("W" + std::to_string(i)).c_str())},
                 {"wLoon", EVariant(1000 * (i + 1))}});
        Cache::Reset();
    }
    static std::string Werkgever(ZQCACAangifte* a, int i) {
        return Raw(Rij(Op(a, "box1"), "loon.binnenland.loonTegenwoordig", i), "sWerkgever");
    }
    // A pre-filled property occupied all year as the code says (2, empty: the real-estate wizard
    // asks only about a property that is more than a main residence; 1, the main residence: the
    // wizard stays hidden; 0: no property) and, when asked, a pre-filled debt.
    void Bezit(bool schuld, int bewoning = 2) {
        if (bewoning != 0) {
            auto* woning = OA()->onroerendeZaken(0)->regels(0);
            Vul(woning, {{"wWozWaarde", EVariant(250000)},
                         {"sWozAdres", EVariant("Dorpsstraat 1")},
                         {"sGemeenteNaam", EVariant("Utrecht")}});
            Vul(woning->situaties()->regels(0), {{"wBewoning", EVariant(bewoning)},
                                                 {"dBeginDatum", EVariant(1, 1, 2012)},
                                                 {"dEindDatum", EVariant(31, 12, 2012)}});
        }
        if (schuld) {
            auto* s = OA()->schulden(0)->regels(0);
            Vul(s, {{"sOmschrijving", EVariant("Lening")},
                    {"sBSN", EVariant("111222333")},
                    {"wRenteBedragInEuro", EVariant(300)},
                    {"sRecordType", EVariant("06")}});
        }
        Zet(P(), "bDone", EVariant(true));
        Cache::Reset();
    }
    bool Fiscaal() { return Bool(OA()->VoorinvullenAlleFiscaleSchermenDone()); }
    bool Wizards() { return Bool(OA()->VoorinvullenWizardsDone()); }
};

TEST_F(Stadia, EachStageRunsOnlyOnTheDeclarantsRecordWithDataOnceItsReturnIsDone) {
    struct Geval {
        const char* naam;
        std::function<void(Stadia&)> zet;
        bool partnerRecord;
        bool loopt;
        bool antwoord = true;  // of the wizard stage's action
    };
    const Geval gevallen[] = {
        {"all set", [](Stadia&) {}, false, true},
        {"on the partner's record", [](Stadia&) {}, true, false},
        {"no pre-filled data", [](Stadia& t) { t.OA()->HasOVIX(EVariant(false), true, false); },
         false, false},
        // The screen then stays, with a word on what comes first.
        {"the declarant's return is not done while the partner's applies",
         [](Stadia& t) { Zet(t.A(), "bDone", EVariant(false)); }, false, false, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        Gegevens();
        Lonen(OA(), 1);
        g.zet(*this);
        Cache::Reset();
        ZQCOvix* o = g.partnerRecord ? OP() : OA();
        EXPECT_EQ(Bool(o->ACTDoVoorinvullenWizards()), g.antwoord);
        EXPECT_TRUE(Bool(o->ACTDoVoorinvullenAlleFiscaleSchermen()));
        EXPECT_EQ(Wizards(), g.loopt);
        EXPECT_EQ(Fiscaal(), g.loopt);
        EXPECT_FALSE(Bool(OP()->VoorinvullenAlleFiscaleSchermenDone()));
        EXPECT_EQ(Werkgever(A(), 0), g.loopt ? "W0" : "");
    }
    // A single declarant: the stages need no return done first.
    NewModel();
    Gegevens(false);
    Lonen(OA(), 1);
    OA()->ACTDoVoorinvullenAlleFiscaleSchermen();
    EXPECT_EQ(Werkgever(A(), 0), "W0");
}

// While the stage waits for wizards the user can finish, he is told which tasks: by a message
// when he confirms, and afterwards by the line on the task's screen; a wizard in use that does
// not show is none of them.
TEST_F(Stadia, TheFiscalStageWaitsForAShownWizardToBeDoneAndSaysWhichTask) {
    struct Geval {
        const char* naam;
        bool schuld;
        int bewoning;  // of the property, as Bezit takes it
        bool wizardsGevuld, onrDone;
        bool loopt;
        const char* taken;  // what the user is told to finish first; empty: nothing is told
        bool afOnr;         // the user then finishes the property wizard, else the debts wizard
    };
    const Geval gevallen[] = {
        {"a property wizard in use but not shown yet", false, 2, false, false, false, "", false},
        {"the property wizard shows, the debts wizard does not", false, 2, true, false, false,
         "de taak \"Onroerende zaken\"", true},
        {"both show, neither is done", true, 2, true, false, false,
         "de taak \"(Hypotheek)schulden\" of de taak \"Onroerende zaken\"", false},
        {"both show, the property wizard is done", true, 2, true, true, true, "", false},
        {"debts without a property: only the debts wizard shows", true, 0, true, false, false,
         "de taak \"(Hypotheek)schulden\"", false},
        // A main residence with its mortgage: only the debts wizard shows, and its outcome is
        // taken over with the rest once it is done, not through its overwrite warning later.
        {"the debts wizard shows, the property wizard does not", true, 1, true, false, false,
         "de taak \"(Hypotheek)schulden\"", false},
        {"a main residence without debts: neither shows", false, 1, true, false, true, "", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        Gegevens();
        Lonen(OA(), 1);
        Bezit(g.schuld, g.bewoning);
        // Without the wizard stage the property wizard is filled on its own: its screens are
        // in use (a property in its list) while it does not show yet.
        if (g.wizardsGevuld)
            OA()->ACTDoVoorinvullenWizards();
        else
            A()->OnrZakenWizard()->VulWizardVoor();
        if (g.onrDone) Zet(A()->OnrZakenWizard(), "bDone", EVariant(true));
        Cache::Reset();
        host.messages.clear();
        OA()->ACTDoVoorinvullenAlleFiscaleSchermen();
        EXPECT_EQ(Fiscaal(), g.loopt);
        EXPECT_EQ(Werkgever(A(), 0), g.loopt ? "W0" : "");
        const bool wacht = *g.taken != '\0';
        EXPECT_EQ(OA()->WachtOpHulpen(), g.taken);
        EXPECT_EQ(host.messages.size(), wacht ? 1u : 0u);
        EXPECT_EQ(Bool(OA()->VISEerstHulpAfmaken()), wacht);
        EXPECT_EQ(OA()->TXTEerstHulpAfmaken().IsNil(), !wacht);
        if (!wacht) continue;
        // Once the named wizard is done the stage runs at the next confirmation, without a word.
        Zet(g.afOnr ? A()->OnrZakenWizard() : A()->SchuldWizard(), "bDone", EVariant(true));
        Cache::Reset();
        EXPECT_FALSE(Bool(OA()->VISEerstHulpAfmaken()));
        host.messages.clear();
        OA()->ACTDoVoorinvullenAlleFiscaleSchermen();
        EXPECT_TRUE(Fiscaal());
        EXPECT_EQ(Werkgever(A(), 0), "W0");
        EXPECT_TRUE(host.messages.empty());
    }
}

// Confirmed before the personal data are done, the take-over does nothing and says which tasks
// come first; its action answers false, so the screen stays.
TEST_F(Stadia, BeforeThePersonalDataAreDoneTheTakeOverSaysWhichTaskComesFirst) {
    host.meldingen[16340] = "Eerst: %s.";
    struct Geval {
        const char* naam;
        bool partner, schuld, aangeverDone, partnerDone;
        const char* melding;  // "" when the take-over runs
    };
    const Geval gevallen[] = {
        {"neither done", true, false, false, false,
         "Eerst: de taak \"Persoonlijke gegevens\" en de taak \"Gegevens van uw partner\"."},
        {"the partner's not done", true, false, true, false,
         "Eerst: de taak \"Gegevens van uw partner\"."},
        // The debts help shows only once the personal data are done.
        {"a single declarant with a debt, not done", false, true, false, false,
         "Eerst: de taak \"Persoonlijke gegevens\"."},
        {"a single declarant without properties or debts, not done", false, false, false, false,
         ""},
        {"both done", true, true, true, true, ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        Gegevens(g.partner);
        Lonen(OA(), 1);
        if (g.schuld) Bezit(true, 0);
        Zet(A(), "bDone", EVariant(g.aangeverDone));
        if (g.partner) Zet(P(), "bDone", EVariant(g.partnerDone));
        Cache::Reset();
        host.messages.clear();
        const bool loopt = *g.melding == '\0';
        EXPECT_EQ(Bool(OA()->ACTDoVoorinvullenWizards()), loopt);
        EXPECT_EQ(host.messages,
                  loopt ? std::vector<std::string>{} : std::vector<std::string>{g.melding});
        EXPECT_EQ(Wizards(), loopt);
        // Where a help shows, the take-over then waits for it.
        if (loopt && !g.schuld) {
            OA()->ACTDoVoorinvullenAlleFiscaleSchermen();
            EXPECT_EQ(Werkgever(A(), 0), "W0");
        }
    }
}

// A wizard the user declined holds nothing up: everything else is taken over, what the wizard
// would have placed is left out, and a message names it, one for each declined wizard, with the
// ways to the tasks where the user enters it, each on a line.
TEST_F(Stadia, ADeclinedWizardHoldsNothingUpAndWhatItWouldPlaceIsNamed) {
    host.meldingen[16341] = "Schulden: %s.";
    host.meldingen[16342] = "Panden: %s.";
    for (int weg = 16343; weg <= 16347; ++weg)
        host.meldingen[weg] = "weg " + std::to_string(weg);
    struct Geval {
        const char* naam;
        bool schuld;
        int bewoning;  // of the property, as Bezit takes it
        bool onrNee, schuldNee;
        std::vector<std::string> meldingen;
    };
    const char* schulden =
        "Schulden: Lening (rekening NL11BANK0123456789).\nweg 16343\nweg 16344\nweg 16345\n"
        "weg 16346";
    const char* panden =
        "Panden: Dorpsstraat 1, gemeente Utrecht, WOZ-waarde \x80\xA0"
        "250.000.\nweg 16343\nweg 16345\nweg 16347";
    const Geval gevallen[] = {
        {"the debts wizard declined, the only one that shows", true, 1, false, true, {schulden}},
        {"the property wizard declined, the only one that shows", false, 2, true, false, {panden}},
        {"both declined", true, 2, true, true, {panden, schulden}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        Gegevens();
        Lonen(OA(), 1);
        Bezit(g.schuld, g.bewoning);
        if (g.schuld)
            Zet(OA()->schulden(0)->regels(0), "sRekeningNummer", EVariant("NL11BANK0123456789"));
        OA()->ACTDoVoorinvullenWizards();
        Cache::Reset();
        // "Nee" and Verder on each declined wizard's screen.
        for (const auto& [nee, wizard] :
             {std::pair{g.onrNee, static_cast<Component*>(A()->OnrZakenWizard())},
              std::pair{g.schuldNee, static_cast<Component*>(A()->SchuldWizard())}}) {
            if (!nee) continue;
            Zet(wizard, "cGebruikWizard", EVariant('N'));
            Zet(wizard, "bDone", EVariant(true));
        }
        Cache::Reset();
        EXPECT_EQ(OA()->WachtOpHulpen(), "");
        host.messages.clear();
        OA()->ACTDoVoorinvullenAlleFiscaleSchermen();
        EXPECT_TRUE(Fiscaal());
        EXPECT_EQ(Werkgever(A(), 0), "W0");
        EXPECT_EQ(host.messages, g.meldingen);
        if (g.schuldNee) {
            EXPECT_EQ(Raw(Rij(Op(A(), "box1"),
                              "eigenwoningen.eigenwoning.renteEnFinanKstn.eigenWoningSchuld", 0),
                          "sOmschrijving"),
                      "");
        }
    }
}

// A pre-filled property whose situation has its dates but no occupancy applies nowhere: the
// wizards do not get it and nothing places it. The overview names it beside the complete ones,
// and handing the properties to the wizards tells the user once where to enter it.
TEST_F(Stadia, APropertyWithoutOccupancyIsShownAndToldOnceButPlacedNowhere) {
    NewModel();
    Gegevens();
    Lonen(OA(), 1);
    auto* zonder = OA()->onroerendeZaken(0)->regels(1);
    Vul(zonder, {{"wWozWaarde", EVariant(185000)},
                 {"sWozAdres", EVariant("Vondelstraat 7")},
                 {"sGemeenteNaam", EVariant("Haarlem")}});
    Vul(zonder->situaties()->regels(0),
        {{"dBeginDatum", EVariant(1, 1, 2012)}, {"dEindDatum", EVariant(31, 12, 2012)}});
    Zet(P(), "bDone", EVariant(true));
    Cache::Reset();
    const std::string naam = "Vondelstraat 7 in Haarlem (WOZ-waarde 185.000)";
    EXPECT_TRUE(Bool(OA()->onroerendeZaken(0)->VISOnroerendeZaken()));
    EXPECT_TRUE(Bool(A()->gegevens(0)->VISOnroerendeZaken()));
    EXPECT_EQ(OA()->TXTOnroerendeZakenNietGeplaatst().Get(),
              "Niet in de aangifte gezet, omdat de gegevens niet zeggen hoe of wanneer deze werd "
              "gebruikt: " +
                  naam + ".");
    // Beside a complete property (the main residence all year), only the incomplete one is named
    // (in the overview's line and in the message).
    Bezit(false, 1);
    EXPECT_EQ(OA()->onroerendeZaken(0)->NietGeplaatst(), naam);

    host.messages.clear();
    OA()->ACTDoVoorinvullenWizards();
    EXPECT_EQ(host.messages.size(), 1u);
    // The wizard lists the complete property alone.
    Component* wizard = A()->OnrZakenWizard();
    EXPECT_EQ(Raw(Rij(wizard, "onroerendeZaken", 0), "sWozAdres"), "Dorpsstraat 1");
    EXPECT_EQ(Raw(Rij(wizard, "onroerendeZaken", 1), "sWozAdres"), "");
    host.messages.clear();
    OA()->ACTDoVoorinvullenWizards();
    OA()->ACTDoVoorinvullenAlleFiscaleSchermen();
    EXPECT_TRUE(Fiscaal());
    EXPECT_TRUE(host.messages.empty());
}

// The same property without occupancy in both persons' data (a home they share) is named once in
// the message; another property of the partner's is named beside it.
TEST_F(Stadia, APropertyInBothPersonsDataIsNamedOnce) {
    host.meldingen[16310] = "Niet gezet: %s.";
    const auto zonder = [](ZQCOvix* o, int i, const char* adres) {
        auto* pand = o->onroerendeZaken(0)->regels(static_cast<unsigned short>(i));
        Vul(pand, {{"wWozWaarde", EVariant(185000)},
                   {"sWozAdres", EVariant(adres)},
                   {"sGemeenteNaam", EVariant("Haarlem")}});
        Vul(pand->situaties()->regels(0),
            {{"dBeginDatum", EVariant(1, 1, 2012)}, {"dEindDatum", EVariant(31, 12, 2012)}});
    };
    const std::pair<bool, const char*> gevallen[] = {
        {false, "Niet gezet: Vondelstraat 7 in Haarlem (WOZ-waarde 185.000)."},
        {true,
         "Niet gezet: Vondelstraat 7 in Haarlem (WOZ-waarde 185.000) en Leidsevaart 2 in Haarlem "
         "(WOZ-waarde 185.000)."},
    };
    for (const auto& [ander, melding] : gevallen) {
        SCOPED_TRACE(ander);
        NewModel();
        Gegevens();
        Lonen(OA(), 1);
        zonder(OA(), 0, "Vondelstraat 7");
        zonder(OP(), 0, "Vondelstraat 7");
        if (ander) zonder(OP(), 1, "Leidsevaart 2");
        Zet(P(), "bDone", EVariant(true));
        Cache::Reset();
        host.messages.clear();
        OA()->ACTDoVoorinvullenWizards();
        EXPECT_EQ(host.messages, std::vector<std::string>{melding});
    }
}

// A pre-filled premium that is not complete (a disability premium without its code) is not taken
// over, as before, but the user is told which it is and where to enter it; the declarant's and the
// partner's in one message. A complete premium is taken over and nothing is told.
TEST_F(Stadia, APremiumWithoutItsCodeIsNamedToTheUser) {
    host.meldingen[16311] = "Niet overgenomen: %s.";
    struct Geval {
        const char* naam;
        const char* code;        // of the declarant's disability premium
        bool partnerZonderCode;  // the partner has an annuity premium without a code
        const char* melding;     // "" for none
    };
    const Geval gevallen[] = {
        {"complete", "AOV", false, ""},
        {"without a code", nullptr, false,
         "Niet overgenomen: de premie voor een arbeidsongeschiktheidsverzekering bij "
         "Schadeverzekeraar Oost (polisnummer AOV-77, premie 640)."},
        {"both persons", nullptr, true,
         "Niet overgenomen: de premie voor een arbeidsongeschiktheidsverzekering bij "
         "Schadeverzekeraar Oost (polisnummer AOV-77, premie 640) en de lijfrentepremie bij "
         "Levensverzekeraar Zuid (premie 1.200) van uw partner."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        Gegevens();
        Lonen(OA(), 1);
        Lonen(OP(), 1);
        Vul(OA()->premiesAov(0)->regels(0), {{"sVerzekeraar", EVariant("Schadeverzekeraar Oost")},
                                             {"sPolisnummer", EVariant("AOV-77")},
                                             {"wPremie", EVariant(640)}});
        if (g.code) Zet(OA()->premiesAov(0)->regels(0), "sCode", EVariant(g.code));
        if (g.partnerZonderCode)
            Vul(OP()->lijfrentepremies(0)->regels(0),
                {{"sVerzekeraar", EVariant("Levensverzekeraar Zuid")},
                 {"wPremie", EVariant(1200)}});
        Cache::Reset();
        host.messages.clear();
        OA()->ACTDoVoorinvullenWizards();
        OA()->ACTDoVoorinvullenAlleFiscaleSchermen();
        ASSERT_TRUE(Fiscaal());
        EXPECT_EQ(host.messages,
                  *g.melding ? std::vector<std::string>{g.melding} : std::vector<std::string>{});
        EXPECT_EQ(Raw(Rij(Op(A(), "box1"), "inkVoorziening.specPremiesAOV.betaaldInBeljaar", 0),
                      "sOmschrijving"),
                  g.code ? "Schadeverzekeraar Oost" : "");
    }
}

TEST_F(Stadia, AStageRunsAgainOnlyAfterItsFlagIsClearedAndThenWithoutDoubledRows) {
    const std::pair<const char*, std::function<void(Stadia&)>> resets[] = {
        {"the application's screens reset",
         [](Stadia& t) { t.root->ResetApplicatieSpecifiekeSchermen(); }},
        {"the partner's tasks reset", [](Stadia& t) { t.A()->TakenResetPartner(true); }},
    };
    for (const auto& [naam, reset] : resets) {
        SCOPED_TRACE(naam);
        NewModel();
        Gegevens();
        Lonen(OA(), 3);
        OA()->ACTDoVoorinvullenWizards();
        OA()->ACTDoVoorinvullenAlleFiscaleSchermen();
        Component* box1 = Op(A(), "box1");
        EXPECT_EQ(Zichtbaar(box1, "loon.binnenland.loonTegenwoordig"), 3);
        // The user adds a fourth wage; a second confirmation changes nothing.
        Zet(Rij(box1, "loon.binnenland.loonTegenwoordig", 3), "sWerkgever", EVariant("Eigen"));
        Lonen(OA(), 2);
        Zet(OA()->loon(0)->regels(2), "sWerkgever", EVariant(AD_STRING));
        OA()->ACTDoVoorinvullenAlleFiscaleSchermen();
        EXPECT_EQ(Werkgever(A(), 2), "W2");
        EXPECT_EQ(Werkgever(A(), 3), "Eigen");

        reset(*this);
        Cache::Reset();
        EXPECT_FALSE(Wizards());
        EXPECT_FALSE(Fiscaal());
        OA()->ACTDoVoorinvullenWizards();
        OA()->ACTDoVoorinvullenAlleFiscaleSchermen();
        EXPECT_TRUE(Fiscaal());
        EXPECT_EQ(Werkgever(A(), 0), "W0");
        EXPECT_EQ(Werkgever(A(), 1), "W1");
        EXPECT_EQ(Werkgever(A(), 2), "") << "cleared, not taken twice";
        EXPECT_EQ(Werkgever(A(), 3), "") << "typed before the take-over: cleared too";
        EXPECT_EQ(Zichtbaar(box1, "loon.binnenland.loonTegenwoordig"), 2);
    }
}

TEST_F(Stadia, ThePartnersOwnValuesAreTakenOverOnlyInAJointReturnWithHisOwnData) {
    struct Geval {
        const char* naam;
        char gezamenlijk;
        const char* partnerNummer;
        bool neemt;
    };
    const Geval gevallen[] = {
        {"joint, the partner's own data", 'J', "444555666", true},
        {"not joint", 'N', "444555666", false},
        {"another person's data", 'J', "123456782", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        Gegevens();
        Zet(ZQCACAangifte::_gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant(g.gezamenlijk));
        Zet(OP(), "sSoFiNummer", EVariant(g.partnerNummer));
        Lonen(OA(), 1);
        Lonen(OP(), 2);
        OA()->ACTDoVoorinvullenAlleFiscaleSchermen();
        EXPECT_EQ(Werkgever(A(), 0), "W0");
        EXPECT_EQ(Werkgever(P(), 1), g.neemt ? "W1" : "");
    }
}

TEST_F(Stadia, ClearingEmptiesExactlyItsPathsOfBothPersonsAndARollbackRestoresThem) {
    Gegevens();
    struct Waarde {
        ZQCACAangifte* wie;
        const char* pad;
        int rij;  // -1: the component itself
        const char* lid;
        EVariant getypt;
        bool blijft;
    };
    const std::vector<Waarde> waarden = {
        {A(), "box1.loon.binnenland.loonTegenwoordig", 0, "sWerkgever", EVariant("Eigen"), false},
        {P(), "box1.loon.binnenland.loonTegenwoordig", 0, "sWerkgever", EVariant("Zijne"), false},
        {A(), "box1.loon.binnenland.levensloopVerlofKorting", -1, "wBedrag", EVariant(50), false},
        {A(), "box1.loon.buitenland.loonVroeger", 0, "sWerkgever", EVariant("Vroeger"), false},
        {A(), "box1.loon.buitenland.loonTegenwoordig", 0, "sWerkgever", EVariant("Nu"), true},
        {A(), "zvw.loonZvwVraag", -1, "cAntwoord", EVariant('N'), false},
        {A(), "zvw.loonZvw", -1, "wBedrag", EVariant(900), false},
        {A(), "vrijstVerm.dubbelBel.dubbelBelBox1.loon", 0, "sOmschrijving", EVariant("Werk"),
         false},
        {A(), "teVerrekenenBedragen.teVerrekenenVAT.teVerrekenenVATZQPV", -1, "wBedragVA",
         EVariant(400), false},
        {A(), "korting.wajongVraag", -1, "cAntwoord", EVariant('J'), false},
        {P(), "korting.alleenstaand.onderhoudsVraag", -1, "cAntwoord", EVariant('J'), false},
        {A(), "box1.inkVoorziening.betaaldeLijfrente.betaaldInBeljaar", 0, "sOmschrijving",
         EVariant("Polis"), false},
        {A(), "aftrek.scholing.scholingPartner.aftrekbareKostenWelBeursRek", -1, "wOntvangenBeurs",
         EVariant(700), false},
        {A(), "box1.resultaatArbeid", -1, "bVooringevuld", EVariant(true), true},
    };
    const auto plek = [](const Waarde& w) {
        return w.rij < 0 ? Op(w.wie, w.pad) : Rij(w.wie, w.pad, w.rij);
    };
    for (const Waarde& w : waarden)
        Zet(plek(w), w.lid, w.getypt);
    CTransaction::Start();
    OA()->PoetsAlleFiscaleSchermen();
    for (const Waarde& w : waarden)
        EXPECT_EQ(Raw(plek(w), w.lid), w.blijft ? w.getypt.Get() : "") << w.pad;
    CTransaction::End(false);
    for (const Waarde& w : waarden)
        EXPECT_EQ(Raw(plek(w), w.lid), w.getypt.Get()) << "restored: " << w.pad;

    // A record that does not apply clears nothing.
    host.ovix = false;
    Cache::Reset();
    OP()->PoetsAlleFiscaleSchermen();
    for (const Waarde& w : waarden)
        EXPECT_EQ(Raw(plek(w), w.lid), w.getypt.Get()) << w.pad;
}

TEST_F(Stadia, ACancelledScreenRollsTheTakeOverAndItsFlagBackTogether) {
    Gegevens();
    Lonen(OA(), 1);
    CTransaction::Start();
    OA()->ACTDoVoorinvullenWizards();
    OA()->ACTDoVoorinvullenAlleFiscaleSchermen();
    EXPECT_EQ(Werkgever(A(), 0), "W0");
    CTransaction::End(false);
    Cache::Reset();
    EXPECT_EQ(Werkgever(A(), 0), "");
    EXPECT_FALSE(Fiscaal());
    EXPECT_FALSE(Wizards());

    CTransaction::Start();
    OA()->ACTDoVoorinvullenWizards();
    OA()->ACTDoVoorinvullenAlleFiscaleSchermen();
    CTransaction::End(true);
    EXPECT_EQ(Werkgever(A(), 0), "W0");
    EXPECT_TRUE(Fiscaal());
    EXPECT_TRUE(Bool(OA()->PartnerStroomMeenemen()));
}

}  // namespace

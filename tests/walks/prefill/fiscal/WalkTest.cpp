// A pre-filled file of an employee imported into the installed program (headless, through the
// views): the overview, the personal data and the civil status confirmed, then the task
// "Gegevens overnemen": its OK fills the wage screen and the Zvw answer; the task is gone after
// it, a second run of the stage changes nothing, and the saved return keeps what was taken over.
// The couple's file (a mortgage) first sends the user to the debts wizard, then takes the data of
// both persons over; the declarant confirms the annuity premium and its year room, both taken
// over, on his income-provision screen.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/WalkFixture.h"

namespace {

class OvernameWalk : public WalkFixture {
protected:
    // A value as stored (read raw: the wage questions apply only once box 1 is chosen).
    static EVariant Raw(const std::string& pad) {
        int object = -1;
        int member = -1;
        CGOM::Query(pad.c_str(), &object, &member, -1, nullptr);
        EXPECT_GE(member, 0) << pad;
        return CGOM::Query(object, member, EVariant::NULLVariant, true, nullptr);
    }
    // What the take-over placed: the wage row and the Zvw answer.
    void Overgenomen() {
        const std::string rij = "aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).";
        EXPECT_EQ(Value(rij + "sWerkgever").Get(), "Bakkerij Zoet BV");
        EXPECT_EQ(Value(rij + "wLoon").Get(), EVariant(34500).Get());
        EXPECT_EQ(Value(rij + "wLoonheffing").Get(), EVariant(9876).Get());
        EXPECT_EQ(Value(rij + "wArbeidskorting").Get(), EVariant(1611).Get());
        EXPECT_TRUE(
            Value("aangever.box1.loon.binnenland.loonTegenwoordig.regels(1).sWerkgever").IsNil());
        EXPECT_TRUE(Bool(Raw("aangever.box1.loonCheck.bGeselecteerd")));
        EXPECT_TRUE(Bool(Raw("aangever.box1.binnenlandVraag.bGeselecteerd")));
        // The Zvw wages of the file (2,150) lie below the maximum income.
        EXPECT_EQ(Raw("aangever.zvw.loonZvwVraag.cAntwoord").Get(), "N");
        EXPECT_EQ(Raw("aangever.zvw.loonZvw.wBedrag").Get(), EVariant(2150).Get());
        EXPECT_TRUE(Bool(Value("aangever.ovix.bVoorinvullenAlleFiscaleSchermenDone")));
    }

    // What the take-over placed for the couple: both persons' wages, the declarant's pension,
    // the partner's study costs with a grant.
    void PaarOvergenomen() {
        const std::string partner = "partner.box1.loon.binnenland.loonTegenwoordig.regels(0).";
        const std::string pensioen = "aangever.box1.loon.binnenland.loonVroeger.regels(0).";
        EXPECT_EQ(Value(std::string(kLoon) + "regels(0).sWerkgever").Get(), "Bakkerij Zoet BV");
        EXPECT_EQ(Value(std::string(kLoon) + "regels(0).wLoon").Get(), EVariant(38000).Get());
        EXPECT_TRUE(Value(std::string(kLoon) + "regels(1).sWerkgever").IsNil());
        EXPECT_EQ(Value(pensioen + "sWerkgever").Get(), "Pensioenfonds Bouw");
        EXPECT_EQ(Value(pensioen + "wLoon").Get(), EVariant(1200).Get());
        EXPECT_EQ(Value(partner + "sWerkgever").Get(), "Zorggroep Midden");
        EXPECT_EQ(Value(partner + "wLoon").Get(), EVariant(21000).Get());
        EXPECT_EQ(Raw("aangever.aftrek.scholing.scholingPartner.aftrekbareKostenWelBeursRek."
                      "wOntvangenBeurs")
                      .Get(),
                  EVariant(950).Get());
        EXPECT_TRUE(Bool(Value("aangever.ovix.bVoorinvullenAlleFiscaleSchermenDone")));
    }
    static constexpr const char* kLoon = "aangever.box1.loon.binnenland.loonTegenwoordig.";

    // The couple's overview as each person's computation shows it (worked out by hand in the
    // test): income from work and home, the credits, the wage tax withheld and the amount due
    // after the provisional assessment (negative: to get back).
    void PaarOverzicht() {
        struct Regel {
            const char* pad;
            long aangever, partner;
        } regels[] = {
            {"overzicht.overzichtBox1.InkomstenUitWerkEnWoning()", 37950, 21000},
            {"overzicht.overzichtAanslag.InkBelBox1()", 3696, 590},
            {"overzicht.overzichtAanslag.PVBelasting()", 10548, 6541},
            {"korting.StandaardHeffingsKortingen()", 3644, 3637},
            {"overzicht.overzichtAanslag.AanslagLoonheffing()", 14520, 0},
            {"overzicht.overzichtAanslag.AanslagVerschZQNaVoorlAanslag()", -4770, 3494},
        };
        for (const Regel& r : regels) {
            EXPECT_EQ(Value(std::string("aangever.") + r.pad).Get(), EVariant(r.aangever).Get())
                << r.pad;
            EXPECT_EQ(Value(std::string("partner.") + r.pad).Get(), EVariant(r.partner).Get())
                << r.pad;
        }
        EXPECT_EQ(Text("aangever.overzicht.overzichtAanslag.TXTTeBetalenTerugTeOntvangen()"),
                  "Terug te krijgen");
        EXPECT_EQ(Text("partner.overzicht.overzichtAanslag.TXTTeBetalenTerugTeOntvangen()"),
                  "Te betalen");
    }
};

TEST_F(OvernameWalk, TheTaskFillsTheFiscalScreensOnceAndTheSavedReturnKeepsThem) {
    ASSERT_NO_FATAL_FAILURE(ImportThroughAppl("werknemer.ZQV2012"));
    ASSERT_NO_FATAL_FAILURE(PrefilledToAddress("Dorpsstraat 1", "1234AB", "Velmora"));
    EXPECT_TRUE(Answer("aangever.persoon.rekOvixVraag", 'J'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(ConfirmSingle());

    // Nothing is taken over before the task's OK; Cancel would leave it so.
    ASSERT_EQ(ActiveScript(), "OVERNEM");
    EXPECT_TRUE(Bool(Value("aangever.ovix.VISGegevensOvernemen()")));
    EXPECT_TRUE(
        Value("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever").IsNil());
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(Overgenomen());
    EXPECT_FALSE(Bool(Value("aangever.ovix.VISGegevensOvernemen()"))) << "offered no more";

    // The wage screen shows the taken-over row under the line that says where it comes from.
    ASSERT_EQ(ActiveScript(), "VBOX11");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "INKWERK");
    EXPECT_EQ(Shows("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever"),
              "Bakkerij Zoet BV");
    EXPECT_TRUE(Bool(Value("aangever.ovix.VISLoon()")));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    // Worked out by hand, 2012, born 1980: box 1 is the wage of 34,500. Tax and premiums per
    // bracket, each rounded down: 18,945 x 33.10% = 6,270; (33,863 - 18,945) x 41.95% = 6,258;
    // (34,500 - 33,863) x 42% = 267; together 12,795. Less the general credit 2,033 and the
    // labour credit 1,611 (its maximum at this wage): 9,151. Less the wage tax withheld, 9,876:
    // 725 to get back.
    const std::string teruggaaf =
        "aangever.overzicht.overzichtAanslag.AanslagVerschZQNaVoorlAanslag()";
    EXPECT_EQ(Value(teruggaaf).Get(), EVariant(-725).Get());
    EXPECT_EQ(Value("aangever.overzicht.overzichtAanslag.TXTTeBetalenTerugTeOntvangen()").Get(),
              "Terug te krijgen");

    // A second run of the stage changes nothing.
    EXPECT_TRUE(Bool(Value("aangever.ovix.ACTDoVoorinvullenAlleFiscaleSchermen()")));
    ASSERT_NO_FATAL_FAILURE(Overgenomen());
    EXPECT_EQ(Value(teruggaaf).Get(), EVariant(-725).Get());

    ASSERT_NO_FATAL_FAILURE(Restart(SavedFile()));
    ASSERT_NO_FATAL_FAILURE(Overgenomen());
    EXPECT_FALSE(Bool(Value("aangever.ovix.VISGegevensOvernemen()")));
}

// The couple's file: the debts wizard shows once the wizard stage has run, so the first
// confirmation of "Gegevens overnemen" takes nothing over and says which task comes first; the
// screen says it too when the task is opened again. With the debts done, the next confirmation
// takes the data of both persons over.
TEST_F(OvernameWalk, ACoupleFinishesTheDebtsFirstAndThenTakesTheDataOver) {
    ASSERT_NO_FATAL_FAILURE(ImportThroughAppl("echtpaar.ZQV2012"));
    ASSERT_NO_FATAL_FAILURE(PrefilledToAddress("Dorpsstraat 1", "1234AB", "Zwolle"));
    EXPECT_TRUE(Answer("aangever.persoon.rekOvixVraag", 'J'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "BURGSTAT");
    EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.getrouwdVraag", 'J'));
    EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.getrouwd.heleJaarVraag", 'J'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "PARTNER");
    EXPECT_TRUE(Answer("partner.persoon.berichtKorvandelVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.partnerAangifteVraag", 'J'));
    EXPECT_TRUE(Answer("aangever.gezamenlijkeAangifteVraag", 'J'));
    EXPECT_TRUE(Answer("partner.persoon.rekNieuwVraag", 'N'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    // The first confirmation: the wizards are filled, nothing else is taken over, and the
    // message names the tasks to finish first.
    ASSERT_EQ(ActiveScript(), "OVERNEM");
    EXPECT_FALSE(Bool(Value("aangever.ovix.VISEerstHulpAfmaken()"))) << "not known yet";
    ASSERT_TRUE(main->doOk());
    const std::vector<std::string> getoond = Shown();
    ASSERT_EQ(getoond.size(), 1u) << ::testing::PrintToString(getoond);
    // The tasks are not in the menu while the message shows: it says where they will be, and
    // that finishing one of them is enough.
    EXPECT_EQ(getoond[0],
              "De vooraf ingevulde gegevens zijn nog niet overgenomen. Zodra u dit bericht sluit, "
              "vindt u in het menu onder \"Sparen en beleggen\" de taak \"(Hypotheek)schulden\" "
              "en de taak \"Onroerende zaken\". Maak eerst de taak \"(Hypotheek)schulden\" of de "
              "taak \"Onroerende zaken\" af en kies daarna opnieuw de taak \"Gegevens "
              "overnemen\".");
    // And so they are once the screen's action has ended.
    for (const char* taak : {"VIWLENEN", "VIWOZ"}) {
        ASSERT_NE(Task(taak), nullptr) << taak;
        EXPECT_TRUE(Task(taak)->IsAvailable()) << taak;
    }
    EXPECT_FALSE(Bool(Value("aangever.ovix.bVoorinvullenAlleFiscaleSchermenDone")));
    EXPECT_TRUE(Value(std::string(kLoon) + "regels(0).sWerkgever").IsNil());
    // Opened again, the screen says which tasks to finish, which are in the menu now, in place
    // of the line about Verder.
    ASSERT_TRUE(main->doTask(Task("OVERNEM")));
    ASSERT_EQ(ActiveScript(), "OVERNEM");
    EXPECT_TRUE(Bool(Value("aangever.ovix.VISEerstHulpAfmaken()")));
    EXPECT_EQ(Text("aangever.ovix.TXTEerstHulpAfmaken()"),
              "De vooraf ingevulde gegevens zijn nog niet overgenomen. Maak eerst de taak "
              "\"(Hypotheek)schulden\" of de taak \"Onroerende zaken\" in het menu af en kies "
              "daarna opnieuw de taak \"Gegevens overnemen\".");

    // The debts done on their screen.
    ASSERT_TRUE(main->doTask(Task("VIWLENEN")));
    ASSERT_EQ(ActiveScript(), "VIWLENEN");
    EXPECT_TRUE(Answer("aangever.schuldWizard.overwaardeVerkoopNa2004", 'N'));
    // The mortgage is the one debt to specify; the overdraft is not.
    const std::string spec = "aangever.schuldWizard.schuldSpecificatie(0).";
    EXPECT_TRUE(Bool(Value(spec + "VISSpecificeer()")));
    EXPECT_FALSE(Bool(Value("aangever.schuldWizard.schuldSpecificatie(1).VISSpecificeer()")));
    Value(spec + "ACTbDone()");
    EXPECT_FALSE(Bool(Value(spec + "VISSpecificeer()")));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_TRUE(Bool(Value("aangever.schuldWizard.bDone")));

    // The task again: no line about a wizard, and its confirmation takes the data over.
    ASSERT_TRUE(main->doTask(Task("OVERNEM")));
    ASSERT_EQ(ActiveScript(), "OVERNEM");
    EXPECT_FALSE(Bool(Value("aangever.ovix.VISEerstHulpAfmaken()")));
    ASSERT_TRUE(main->doOk());
    // The partner's disability premium has no code: it is not taken over, and the user is told.
    const std::vector<std::string> premie = Shown();
    ASSERT_EQ(premie.size(), 1u) << ::testing::PrintToString(premie);
    EXPECT_EQ(premie[0],
              "In uw vooraf ingevulde gegevens zijn de gegevens van de premie voor een "
              "arbeidsongeschiktheidsverzekering bij Schadeverzekeraar Oost (polisnummer AOV-77, "
              "premie 640) van uw partner niet volledig. Het programma heeft die daarom niet "
              "overgenomen. Hebt u de premie betaald, vul haar dan zelf in bij de taak "
              "\"Lijfrentepremies\" (voor uw partner: \"Lijfrentepremies partner\").");
    ASSERT_NO_FATAL_FAILURE(PaarOvergenomen());
    EXPECT_FALSE(Bool(Value("aangever.ovix.VISGegevensOvernemen()"))) << "offered no more";

    // Wages and pensions of both on their screens, confirmed; the partner's study costs with a
    // grant on hers, which asks to confirm the pre-filled study data first.
    ASSERT_EQ(ActiveScript(), "VBOX11");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "INKWERK");
    EXPECT_EQ(Shows(std::string(kLoon) + "regels(0).sWerkgever"), "Bakkerij Zoet BV");
    EXPECT_EQ(Shows("aangever.box1.loon.binnenland.loonVroeger.regels(0).sWerkgever"),
              "Pensioenfonds Bouw");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "INKWERK");
    ASSERT_FALSE(TaskController::ActiveTask()->IsAangeverTask()) << "the partner's";
    EXPECT_EQ(Shows("partner.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever"),
              "Zorggroep Midden");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_TRUE(main->doTask(Task("SCHOLING", false)));
    ASSERT_EQ(ActiveScript(), "SCHOLING");
    EXPECT_FALSE(main->doOk());
    const std::vector<std::string> studie = Shown();
    ASSERT_EQ(studie.size(), 1u) << ::testing::PrintToString(studie);
    EXPECT_NE(studie[0].find("studiefinanciering in 2012"), std::string::npos) << studie[0];

    // The declarant's annuity premium on his income-provision screen: the premium row and the
    // year-room figures came from the file and say so. Leaving the screen asks to confirm both
    // first; the premium list is confirmed as it is, the year-room aid of 2012 after the
    // pension-accrual question (answered no).
    ASSERT_TRUE(main->doTask(Task("INKVRZ")));
    ASSERT_EQ(ActiveScript(), "INKVRZ");
    const std::string v = "aangever.box1.inkVoorziening.";
    const std::string hulp = v + "blokJaarruimte.regels(0).jaarruimteRekenhulp.";
    EXPECT_EQ(Shows(v + "betaaldeLijfrente.Bedrag()"), "1.250");
    EXPECT_EQ(Text(v + "blokJaarruimte.regels(0).jaar.sAntwoord"), "2012");
    EXPECT_NE(Field(hulp + "bDone"), nullptr);
    EXPECT_TRUE(Bool(Value(hulp + "bVooringevuld")));
    EXPECT_FALSE(main->doOk()) << "left with the premiums and the year room unconfirmed";
    Shown();
    Field(v + "betaaldeLijfrente.bDone")->View()->Clicked();
    ScreenController* premies = ScreenController::getScreenController();
    ASSERT_NE(premies, main.get());
    EXPECT_EQ(Shows("aangever.box1.inkVoorziening.betaaldeLijfrente.betaaldInBeljaar.regels(0)."
                    "sOmschrijving"),
              "Levensverzekeraar Zuid");
    EXPECT_TRUE(premies->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    Field(hulp + "bDone")->View()->Clicked();
    ScreenController* jaarruimte = ScreenController::getScreenController();
    ASSERT_NE(jaarruimte, main.get());
    EXPECT_TRUE(Answer(hulp + "pensioenAangroeiVraag", 'N'));
    EXPECT_EQ(Shows(hulp + "blkJaarruimte.wHuidigeDienst"), "38.000");
    EXPECT_EQ(Shows(hulp + "blkJaarruimte.wVroegereDienst"), "1.200");
    EXPECT_TRUE(jaarruimte->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    // The year room of 2012 from the income of 2011: (38,000 + 1,200 - 11,829) x 17% =
    // 4,653.07, rounded up to 4,654; no pension accrual to subtract. The premium of 1,250 lies
    // below it and is deductible in full.
    EXPECT_EQ(Shows(v + "blokJaarruimte.regels(0).HLPJaarruimte()"), "4.654");
    EXPECT_EQ(Shows(v + "Totaal()"), "1.250");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value(v + "bDone")));

    // The amount due of both, worked out by hand for 2012 (brackets 18,945 and 33,863; tax
    // 1.95% and 10.80% in the first two brackets, 42% in the third; premiums AOW 17.90%, ANW
    // 1.10% and AWBZ 12.15% up to 33,863, summed and rounded down once; each bracket's tax
    // rounded down). What the take-over placed and the program counts on this branch: wages,
    // pensions and the declarant's annuity premium of 1,250 (deductible in full once its year
    // room of 2012, 4,654, is confirmed above). Not in box 1: the own home (the debts wizard
    // places nothing in box 1 until its outcomes are placed), the partner's disability premium
    // (its pre-filled row has no code, so it is incomplete and not taken over) and study costs
    // (the partner entered no costs beside her grant). The Zvw section does not apply (no
    // income without withheld contribution), so neither the Zvw answer nor the Zvw assessment
    // of -40 shows. No child question of the combination credit is answered (the file holds no
    // provisional credit markers), so neither gets that credit.
    //
    // Declarant, born 1970: box 1 38,000 + pension 1,200 - annuity premium 1,250 = 37,950 (the
    // wage row of 120 without an employer is not taken over). Tax 18,945 x 1.95% = 369; 14,918
    // x 10.80% = 1,611; 4,087 x 42% = 1,716; together 3,696. Premiums over 33,863: 6,061.48 +
    // 372.49 + 4,114.35 = 10,548. Together 14,244. Credits: general 2,033, labour 1,611 (the
    // maximum; the base 38,000 is below the reduction income 45,178) = 3,644: 10,600. Wage tax
    // 14,210 + 310 = 14,520: 3,920 back, and the provisional assessment of 850 paid: 4,770 back.
    //
    // Partner, born 1972: box 1 21,000. Tax 369 + 2,055 x 10.80% = 221: 590. Premiums over
    // 21,000: 3,759 + 231 + 2,551.50 = 6,541. Together 7,131. Credits: general 2,033, labour
    // 161 + (21,000 - 9,295) x 12.32% = 1,442.06, rounded up 1,443: 1,604 (above the 1,200 the
    // employer granted) = 3,637: 3,494. The file's wage tax of -20 is read as 0 at import: 3,494
    // to pay.
    ASSERT_NO_FATAL_FAILURE(PaarOverzicht());

    // A second confirmation changes nothing; the saved return keeps it all.
    EXPECT_TRUE(Bool(Value("aangever.ovix.ACTDoVoorinvullenAlleFiscaleSchermen()")));
    ASSERT_NO_FATAL_FAILURE(PaarOvergenomen());
    ASSERT_NO_FATAL_FAILURE(PaarOverzicht());
    ASSERT_NO_FATAL_FAILURE(Restart(SavedFile()));
    ASSERT_NO_FATAL_FAILURE(PaarOvergenomen());
    ASSERT_NO_FATAL_FAILURE(PaarOverzicht());
    EXPECT_FALSE(Bool(Value("aangever.ovix.VISGegevensOvernemen()")));
}

}  // namespace

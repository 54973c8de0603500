// The credit, Zvw and overview screens over the real return model and the installed resources:
// the two questions whose names are 32 characters long are asked on their screens and their
// answers change the computation; a credit screen without questions keeps its title and says so;
// the credit questions and the computation say "u" on the declarant's screen and the partner's
// name on the partner's; the civil status says "no fiscal partner" only after the last answer;
// the overview shows the rates as percentages, negative intermediate amounts with their sign and
// warns when the return is incomplete; every message the computation raises has its text. The
// notices on the payout of the general credit and the payout heading follow the household, and
// the done lists of the credit and overview tasks send the user back when another screen changes
// what they ask or show. A joint partner's young-child question is explained without the income
// question that only a single return asks.

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "engine/controllers/ElementControllers.h"
#include "tests/support/WalkFixture.h"

namespace {

const std::string kAanslagPad = "aangever.overzicht.overzichtAanslag.";

class Screens : public WalkFixture {
protected:
    // Personal data, civil status (single), the ticks of box 1 and the domestic wage, each screen
    // confirmed with OK; with foreign wages the next screen is left open.
    void FillSingle(const char* born, bool foreign) {
        ASSERT_NO_FATAL_FAILURE(SingleToBox1(born));
        EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
        if (foreign) {
            EXPECT_TRUE(Tick("aangever.box1.buitenlandVraag"));
        }
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "INKWERK");
        FillWage("aangever", "Bakkerij Jansen", "40000", "12000", "1611");
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    }
    void Open(const char* script, bool declarant = true) {
        TaskController* task = Task(script, declarant);
        ASSERT_NE(task, nullptr) << script;
        ASSERT_TRUE(main->doTask(task)) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), script);
    }
    // Answers no to each question of the list that the screen asks, in order.
    static void AnswerNoWhereAsked(const std::vector<std::string>& questions) {
        for (const std::string& question : questions)
            if (Field(question + ".cAntwoord")) {
                EXPECT_TRUE(Answer(question, 'N')) << question;
            }
    }

    // A declarant born in 1980 who lived with a housemate (a notarial contract, not chosen as
    // fiscal partner for the whole year) from the day and month given to the end of the year and
    // earned a wage of 5,000; the credit screen is open.
    void CohabitingLowEarner(const char* from) {
        OpenMain();
        FillDeclarant("12-03-1980");
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "BURGSTAT");
        const std::string staat = "aangever.burgerlijkeStaat.";
        const std::string samen = staat + "samenwonend.";
        EXPECT_TRUE(Answer(staat + "getrouwdVraag", 'N'));
        EXPECT_TRUE(Answer(staat + "samenwonendVraag", 'J'));
        EXPECT_TRUE(Answer(samen + "heleJaarAdresVraag", 'N'));
        EXPECT_TRUE(Answer(samen + "deelJaarAdresVraag", 'J'));
        EXPECT_TRUE(Type(samen + "adresPeriode.dmVan", from));
        EXPECT_TRUE(Type(samen + "adresPeriode.dmTot", "31-12"));
        AnswerNoWhereAsked({samen + "verzorgingshuisVraag", samen + "overlijdensVraag"});
        EXPECT_TRUE(Answer(samen + "partnerCriterium.notarielContract", 'J'));
        AnswerNoWhereAsked(
            {samen + "partnerCriterium.samenKind", samen + "partnerCriterium.erkendKind",
             samen + "partnerCriterium.partnerPensioen", samen + "partnerCriterium.eigenWoning",
             samen + "partnerCriterium.kindOpAdres", samen + "partnerCriterium.huisgenootWasFipa",
             samen + "keuzeFiscalePartnerVraag"});
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "PARTNER");
        EXPECT_TRUE(Type("partner.sNaam", "M. Bakker"));
        EXPECT_TRUE(Type("partner.soFi.sNr", "123456782"));
        EXPECT_TRUE(Type("partner.geboorte.dGeboorte", "05-10-1979"));
        AnswerNoWhereAsked({"partner.persoon.berichtKorvandelVraag",
                            "aangever.partnerAangifteVraag", "aangever.partnerInkomenVraag",
                            "aangever.gezamenlijkeAangifteVraag", "partner.persoon.rekNieuwVraag"});
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "VBOX11");
        EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "INKWERK");
        FillWage("aangever", "Bakkerij Jansen", "5000", "0", "0");
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        Open("KORTING");
    }

    // What the visible label of the open screen whose script text holds the fragment shows;
    // empty when no such label is visible.
    static std::string Label(const std::string& fragment) {
        ScreenController* screen = ScreenController::getScreenController();
        const LabelController* label = FindLabel(screen ? screen->getContent() : nullptr, fragment);
        if (!label) return "";
        return static_cast<TestPlatformControl*>(label->View()->GetOwnControl())->text;
    }
    // The entries ("KORTING.I08") of the explanations whose icons the open screen shows.
    static void ShownExplanations(BaseController* c, std::vector<std::string>& entries) {
        BaseControllerList* children = c ? c->GetSubControllers() : nullptr;
        for (int i = 0; children && i < children->Count(); ++i) {
            BaseController* child = children->GetItem(i);
            auto* icon = dynamic_cast<InstructionController*>(child);
            if (icon && icon->View() && icon->View()->Visible() && icon->GetFile()) {
                std::string entry = icon->GetFile();
                std::transform(entry.begin(), entry.end(), entry.begin(),
                               [](unsigned char ch) { return std::toupper(ch); });
                entries.push_back(entry);
            }
            ShownExplanations(child, entries);
        }
    }
    static const LabelController* FindLabel(BaseController* c, const std::string& fragment) {
        BaseControllerList* children = c ? c->GetSubControllers() : nullptr;
        for (int i = 0; children && i < children->Count(); ++i) {
            BaseController* child = children->GetItem(i);
            auto* label = dynamic_cast<LabelController*>(child);
            if (label && label->GetText() && label->View() && label->View()->Visible() &&
                std::string(label->GetText()).find(fragment) != std::string::npos)
                return label;
            if (const LabelController* below = FindLabel(child, fragment)) return below;
        }
        return nullptr;
    }
};

TEST_F(Screens, TheOverviewShowsRatesAsPercentagesSignsAndTheCompletenessWarning) {
    FillSingleEmployee();
    Shown();
    Open("BEREKEN");
    // The credit screen was never confirmed: the overview warns on opening (message 5495).
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown.front(), appl->GetMelding(5495, nullptr));

    const struct {
        const char* rule;
        const char* shows;
    } rates[] = {
        {"overzichtAanslag.PercSchijf1()", "1,95%"}, {"overzichtAanslag.PercSchijf2()", "10,8%"},
        {"overzichtAanslag.PercSchijf3()", "42%"},   {"overzichtAanslag.PercSchijf4()", "52%"},
        {"overzichtAanslag.PercBox2()", "25%"},      {"premieAOW.Percentage()", "17,9%"},
        {"premieAWBZ.Percentage()", "12,15%"},
    };
    for (const auto& rate : rates)
        EXPECT_EQ(Label(rate.rule), rate.shows) << rate.rule;
    // Without a box 3 yield base the box 3 line is left out, its rate too.
    EXPECT_EQ(Label("overzichtAanslag.PercBox3()"), "");

    // 11,461 due less 12,000 withheld: the intermediate amount keeps its sign, the last line
    // says which way the money goes.
    EXPECT_EQ(Shows(kAanslagPad + "AanslagVerschZQNaInhoudingen()"), "-539");
    EXPECT_EQ(Shows(kAanslagPad + "BedragAbsoluutVerschuldigdeZQnaVA()"), "539");
    EXPECT_EQ(Label("TXTTeBetalenTerugTeOntvangen()"), "Terug te krijgen");
    // The capped premium income before any exemption or period not insured: named as the premium
    // income, not as what the premiums are paid over (a derived premium income can be lower).
    EXPECT_EQ(Label("TXTmaximum()"), "Premie-inkomen (maximum)");

    // The premiums (6,061 + 372 + 4,114) are rounded down apart and their total (10,548) once:
    // the total is higher than their sum, as the note says, in the words of the printout, which
    // reads the same rule.
    EXPECT_NE(Label("TXTWaarschuwingAfronding()").find("hoger zijn dan de som van de premies"),
              std::string::npos)
        << Label("TXTWaarschuwingAfronding()");
    for (const char* soort : {"SCR", "PRT"}) {
        const std::string script = std::string("bereken.") + soort;
        const std::string text = Entry(script, soort);
        ASSERT_FALSE(text.empty()) << script;
        EXPECT_NE(text.find("@@<aangifte.overzicht.overzichtAanslag.TXTWaarschuwingAfronding()>"),
                  std::string::npos)
            << script;
        EXPECT_EQ(text.find("som van de premies"), std::string::npos) << script;
    }
}

// A single employee (box 1 income 40,000) with a substantial interest (10,000), savings abroad
// (yield 3,154), alimony paid (5,000) and 60,000 left of earlier years' deductions: the overview
// shows each box's income with the part of the deductions set off above its taxable income, and
// then the deductions, their total, what is set off against box 1, box 3 and box 2, and what is
// left.
TEST_F(Screens, TheOverviewShowsEachSetOffOfThePersonalDeductionsAndWhatIsLeft) {
    ASSERT_NO_FATAL_FAILURE(FillSingle("01-06-1960", false));
    const std::vector<std::pair<std::string, EVariant>> answers = {
        {"aangever.box2.cAanmBelang", EVariant('J')},
        {"aangever.box2.aanmBelang.voordeelUitAB.wRegulierVoordeel", EVariant(10000)},
        {"aangever.box3.bezittingenVraag.cAntwoord", EVariant('J')},
        {"aangever.box3.vrijstellingBox3Vraag.cAntwoord", EVariant('J')},
        {"aangever.box3.bank.rekInBuitenlandVraag.cAntwoord", EVariant('J')},
        {"aangever.box3.bank.rekInBuitenland.regels(0).sOmschrijving", EVariant("Spaarrekening")},
        {"aangever.box3.bank.rekInBuitenland.regels(0).land.sAntwoord", EVariant("FRA")},
        {"aangever.box3.bank.rekInBuitenland.regels(0).invoerWaarde.wBedrag", EVariant(100000)},
        {"aangever.aftrek.alimentatieCheck.bGeselecteerd", EVariant(true)},
        {"aangever.aftrek.restantPGACheck.bGeselecteerd", EVariant(true)},
        {"aangever.aftrek.alimentatie.wAlimentatie", EVariant(5000)},
        {"aangever.aftrek.restantPGA.wBedrag", EVariant(60000)},
    };
    for (const auto& [path, value] : answers)
        SetValue(path, value);
    Open("BEREKEN");
    Shown();
    const std::string pga = "aangever.overzicht.overzichtPGA.";
    const struct {
        std::string path;
        const char* shows;
    } figures[] = {
        {"aangever.box2.Totaal()", "10.000"},
        {"aangever.overzicht.overzichtBox3.PercVanGrondslag()", "3.154"},
        {"aangever.aftrek.alimentatie.Totaal()", "5.000"},
        {"aangever.aftrek.restantPGA.Totaal()", "60.000"},
        {pga + "PersoonsgebondenAftrek()", "65.000"},
        {pga + "PGABox1()", "40.000"},
        {pga + "PGABox3()", "3.154"},
        {pga + "PGABox2()", "10.000"},
        {pga + "RestantVerrekening()", "11.846"},
    };
    for (const auto& figure : figures)
        EXPECT_EQ(Shows(figure.path), figure.shows) << figure.path;
    const std::vector<std::string> labels = ShownLabels();
    const auto from = std::find(labels.begin(), labels.end(), "Inkomsten uit werk en woning");
    const auto to =
        std::find(labels.begin(), labels.end(), "Niet verrekende persoonsgebonden aftrek");
    ASSERT_TRUE(from != labels.end() && to != labels.end()) << ::testing::PrintToString(labels);
    EXPECT_EQ(
        std::vector<std::string>(from, to + 1),
        (std::vector<std::string>{
            "Inkomsten uit werk en woning", "Min: persoonsgebonden aftrek",
            "Belastbaar inkomen uit werk en woning (box 1)", "Inkomen uit aanmerkelijk belang",
            "Min: persoonsgebonden aftrek", "Belastbaar inkomen uit aanmerkelijk belang (box 2)",
            "Voordeel uit sparen en beleggen", "Min: persoonsgebonden aftrek",
            "Belastbaar inkomen uit sparen en beleggen (box 3)", "Verzamelinkomen",
            "Persoonsgebonden aftrek", "Betaalde partneralimentatie",
            "Restant aftrek van vorige jaren", "Totaal persoonsgebonden aftrek",
            "Min: verrekend met box 1", "Min: verrekend met box 3", "Min: verrekend met box 2",
            "Niet verrekende persoonsgebonden aftrek"}));
}

// A loss of earlier years set off against box 2 income of 8,000, without personal deductions:
// the overview shows the income, the loss set off and the taxable income of 7,000.
TEST_F(Screens, TheOverviewShowsABox2LossSetOffWithTheIncomeItComesOff) {
    ASSERT_NO_FATAL_FAILURE(FillSingle("01-06-1960", false));
    SetValue("aangever.box2.cAanmBelang", EVariant('J'));
    SetValue("aangever.box2.aanmBelang.voordeelUitAB.wRegulierVoordeel", EVariant(8000));
    SetValue("aangever.teVerrekenenBedragen.verliezenVraag.bGeselecteerd", EVariant(true));
    SetValue("aangever.teVerrekenenBedragen.teVerrekenenVerliezen.wVerliezenBox2", EVariant(1000));
    Open("BEREKEN");
    Shown();
    EXPECT_EQ(Shows("aangever.box2.Totaal()"), "8.000");
    EXPECT_EQ(Shows("aangever.overzicht.overzichtBox2.MaxVerlies()"), "1.000");
    EXPECT_EQ(Shows("aangever.overzicht.overzichtBox2.BelastbaarInkomen()"), "7.000");
    const std::vector<std::string> labels = ShownLabels();
    const auto from = std::find(labels.begin(), labels.end(), "Inkomen uit aanmerkelijk belang");
    ASSERT_TRUE(from != labels.end() && labels.end() - from >= 3)
        << ::testing::PrintToString(labels);
    EXPECT_EQ(
        std::vector<std::string>(from, from + 3),
        (std::vector<std::string>{"Inkomen uit aanmerkelijk belang", "Min: verrekende verliezen",
                                  "Belastbaar inkomen uit aanmerkelijk belang (box 2)"}));
}

// Insured for AOW and Anw from 1 January to 31 August and for AWBZ all year: the AOW and Anw
// premiums each show their premium income, the maximum for 240 days (22,575), named so; the
// AWBZ premium income is not derived and is not shown apart.
TEST_F(Screens, TheOverviewNamesAndShowsADerivedPremiumIncome) {
    ASSERT_NO_FATAL_FAILURE(FillSingle("01-06-1960", false));
    const std::string pv = "aangever.vrijstVerm.vrijstVermPV.";
    SetValue("aangever.vrijstVerm.vrijstellingOfVerminderingPVVraag.bGeselecteerd", EVariant(true));
    SetValue(pv + "verzekerdAowAnwVraag.cAntwoord", EVariant('J'));
    SetValue(pv + "verplichtVerzekerdAOWANW.dmTotPeriode", EVariant("3108", AD_DAGMND));
    SetValue(pv + "verzekerdAWBZVraag.cAntwoord", EVariant('J'));
    Open("BEREKEN");
    Shown();
    const std::string premie = kAanslagPad + "premie";
    EXPECT_EQ(Label("premieAOW.TXTMaximumPremieInkomen()"),
              "Maximum premie-inkomen AOW (afgeleid)");
    EXPECT_EQ(Shows(premie + "AOW.PremieInkomenVV()"), "22.575");
    EXPECT_EQ(Label("premieANW.TXTMaximumPremieInkomen()"),
              "Maximum premie-inkomen Anw (afgeleid)");
    EXPECT_EQ(Shows(premie + "ANW.PremieInkomenVV()"), "22.575");
    EXPECT_EQ(Label("premieAWBZ.TXTMaximumPremieInkomen()"), "");
}

TEST_F(Screens, TheSingleElderlyQuestionOnTheCreditScreenGivesItsCredit) {
    FillSingle("01-06-1945", false);
    Open("KORTING");
    AnswerNoWhereAsked({"aangever.korting.hogerLagerVraag", "aangever.korting.kindGeborenNaVraag",
                        "aangever.korting.alleenstaand.zelfdeAdresKinderenGeborenNa",
                        "aangever.korting.opnameVraag"});
    const double voor = Double(Value(kAanslagPad + "AanslagVerschZQNaVoorlAanslag()"));
    EXPECT_TRUE(Value("aangever.korting.AlleenstaandeOuderenKorting()").IsNil());
    ASSERT_TRUE(Answer("aangever.korting.alleenstaandeOuderenKortingVraag", 'J'));
    const double korting = Double(Value("aangever.korting.AlleenstaandeOuderenKorting()"));
    EXPECT_GT(korting, 0.0);
    EXPECT_EQ(Double(Value(kAanslagPad + "AanslagVerschZQNaVoorlAanslag()")), voor - korting);
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_EQ(Text("aangever.korting.alleenstaandeOuderenKortingVraag.cAntwoord"), "J");
}

TEST_F(Screens, TheForeignWageQuestionOnTheZvwScreenAddsTheContribution) {
    FillSingle("01-06-1960", true);
    ASSERT_EQ(ActiveScript(), "INKWERKB");
    const std::string row = "aangever.box1.loon.buitenland.loonTegenwoordig.regels(0).";
    EXPECT_TRUE(Type(row + "sWerkgever", "Autohaus Berger, Duitsland"));
    EXPECT_TRUE(Type(row + "wLoon", "6000"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    Open("ZVW");
    // The wage limit of the question comes from the parameter table.
    EXPECT_NE(Label("MaxZvwLoon()").find("50.063?"), std::string::npos) << Label("MaxZvwLoon()");
    ASSERT_TRUE(Answer("aangever.zvw.loonZvwVraag", 'N'));
    EXPECT_TRUE(Type("aangever.zvw.loonZvw.wBedrag", "40000"));
    AnswerNoWhereAsked({"aangever.zvw.militairZvwVraag", "aangever.zvw.alimentatieZvwVraag"});
    const std::string bijdrage = "aangever.overzicht.overzichtZvw.BijdrageVerschuldigd()";
    ASSERT_TRUE(Answer("aangever.zvw.buitenlandLoonZvwIngehoudenVraag", 'N'));
    const double zonder = Double(Value(bijdrage));
    ASSERT_TRUE(Answer("aangever.zvw.buitenlandLoonZvwIngehoudenVraag", 'J'));
    EXPECT_TRUE(Type("aangever.zvw.buitenlandLoonZvwGeenInhouding.wBedrag", "6000"));
    // 5% of the 6,000 foreign wage on which nothing was withheld.
    EXPECT_EQ(Double(Value(bijdrage)) - zonder, 300.0);
}

TEST_F(Screens, ACreditScreenWithoutQuestionsKeepsItsTitleAndSaysSo) {
    // Spouses born in 1940 and 1941 filing jointly, no income: no credit question applies.
    ASSERT_NO_FATAL_FAILURE(JointReturn("12-03-1940", "28-02-1941"));

    Open("KORTING", false);
    ASSERT_FALSE(Bool(Value("partner.korting.VISHulpVragenOverHeffingskortingen()")));
    EXPECT_EQ(Label("Heffingskortingen van"), "Heffingskortingen van A. de Vries-Bakker");
    EXPECT_EQ(Label("U hoeft op dit scherm niets in te vullen").find("U hoeft"), 0u);
    EXPECT_EQ(Label("krijgt, volgt uit de ingevulde gegevens"), "");
    // The computed total is the element with a value that keeps the screen's content shown.
    EXPECT_NE(Field("partner.korting.StandaardHeffingsKortingen()"), nullptr);
}

TEST_F(Screens, TheCreditQuestionsNameThePersonWhoseScreenItIs) {
    // Spouses filing jointly, both with a wage: the same questions say "u" on the declarant's
    // credit screen and the partner's name on the partner's.
    ASSERT_NO_FATAL_FAILURE(JointReturn("12-03-1980", "28-02-1977"));
    ASSERT_NO_FATAL_FAILURE(TickAndFillJointWages());
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    const char* wajong = "recht op een Wajong-uitkering";
    for (const bool declarant : {false, true}) {
        SCOPED_TRACE(declarant ? "declarant" : "partner");
        const std::string k = declarant ? "aangever.korting." : "partner.korting.";
        Open("KORTING", declarant);
        AnswerNoWhereAsked({k + "hogerLagerVraag", k + "kindGeborenNaVraag",
                            k + "alleenstaand.zelfdeAdresKinderenGeborenNa", k + "opnameVraag",
                            k + "uitbetalingAHK.inkomenHogerDanVraag",
                            k + "uitbetalingAHK.inkomensToetsAHK.oudersOnderhoudenVraag",
                            k + "aftoppingAHK.geborenNaVraag",
                            k + "alleenstaandeOuderenKortingVraag"});
        ASSERT_NE(Field(k + "wajongVraag.cAntwoord"), nullptr);
        EXPECT_EQ(Label(wajong),
                  declarant ? "Had u in 2012 recht op een Wajong-uitkering?"
                            : "Had A. de Vries-Bakker in 2012 recht op een Wajong-uitkering?");
    }
}

// In a joint return the income question of the payout is not asked (the partner's income is
// known), so the heading over the young child's question explains the payout without it, and
// says how the general credit counts for the payout as the computation counts it: in full for
// those born before 1963, 86.67 % for 1963 to 1971, 73.33 % after 1971 and 86.67 % with a child
// under 6, which reduces the cut without removing it.
TEST_F(Screens, TheYoungChildQuestionOfAJointPartnerExplainsThePayoutWithoutTheIncomeQuestion) {
    // The partner, born in 1980, has no income; the declarant a wage of 40,000.
    ASSERT_NO_FATAL_FAILURE(JointReturn("12-03-1975", "20-05-1980"));
    ASSERT_NO_FATAL_FAILURE(TickAndFillTheDeclarantsWage());

    Open("KORTING", false);
    const std::string k = "partner.korting.";
    AnswerNoWhereAsked({k + "hogerLagerVraag", k + "kindGeborenNaVraag",
                        k + "alleenstaand.zelfdeAdresKinderenGeborenNa", k + "opnameVraag"});
    EXPECT_EQ(Field(k + "uitbetalingAHK.inkomenHogerDanVraag.cAntwoord"), nullptr);
    ASSERT_NE(Field(k + "aftoppingAHK.geborenNaVraag.cAntwoord"), nullptr);
    std::vector<std::string> explained;
    ShownExplanations(ScreenController::getScreenController()->getContent(), explained);
    EXPECT_NE(std::find(explained.begin(), explained.end(), "KORTING.I08"), explained.end())
        << ::testing::PrintToString(explained);
    EXPECT_EQ(std::find(explained.begin(), explained.end(), "KORTING.I04"), explained.end())
        << ::testing::PrintToString(explained);

    const std::string uitleg = Entry("KORTING.I08", "TOP");
    for (const char* says : {"in 1962 of eerder geboren, dan telt de hele korting mee",
                             "geboren in 1963 tot en met 1971, dan telt 86,67% mee",
                             "in 1972 of later geboren, dan telt 73,33% mee, of 86,67% als",
                             "maakt de vermindering dus kleiner, maar heft haar niet op"})
        EXPECT_NE(uitleg.find(says), std::string::npos) << says << "\n" << uitleg;
    EXPECT_EQ(uitleg.find("De vraag gaat dus over"), std::string::npos) << uitleg;
    // The same words where the income question is asked.
    const std::string metVraag = Entry("KORTING.I04", "TOP");
    EXPECT_NE(metVraag.find(uitleg.substr(uitleg.find("Voor de uitbetaling"))), std::string::npos)
        << metVraag;
}

TEST_F(Screens, TheComputationNamesThePersonWhoseScreenItIs) {
    // Spouses filing jointly: the computation says "u" on the declarant's screen and the
    // partner's name on the partner's.
    ASSERT_NO_FATAL_FAILURE(JointReturn("12-03-1980", "28-02-1977"));
    ASSERT_NO_FATAL_FAILURE(TickAndFillJointWages());
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    for (const bool declarant : {false, true}) {
        SCOPED_TRACE(declarant ? "declarant" : "partner");
        Open("BEREKEN", declarant);
        EXPECT_EQ(Label("@@<txt.kanKunt()> verrekenen"),
                  declarant ? "Heffingskortingen die u kunt verrekenen"
                            : "Heffingskortingen die A. de Vries-Bakker kan verrekenen");
    }
}

// That the declarant had no fiscal partner is a conclusion: the note shows once every question
// that leads to it is answered, never as soon as a marriage or a cohabitation is answered yes.
TEST_F(Screens, TheNoFiscalPartnerNoteWaitsForTheLastAnswer) {
    OpenMain();
    FillDeclarant("12-03-1980");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "BURGSTAT");
    const std::string note = "U had in 2012 geen fiscale partner.";
    const std::string staat = "aangever.burgerlijkeStaat.";
    const std::string samen = staat + "samenwonend.";
    EXPECT_TRUE(Answer(staat + "getrouwdVraag", 'J'));
    EXPECT_EQ(Label(note), "");
    EXPECT_TRUE(Answer(staat + "getrouwdVraag", 'N'));
    EXPECT_TRUE(Answer(staat + "samenwonendVraag", 'J'));
    EXPECT_EQ(Label(note), "");
    // A housemate the whole year who meets none of the criteria: no fiscal partner.
    EXPECT_TRUE(Answer(samen + "heleJaarAdresVraag", 'J'));
    const std::string criterium = samen + "partnerCriterium.";
    AnswerNoWhereAsked({samen + "verzorgingshuisVraag", samen + "overlijdensVraag",
                        criterium + "notarielContract", criterium + "samenKind",
                        criterium + "erkendKind", criterium + "partnerPensioen",
                        criterium + "eigenWoning", criterium + "kindOpAdres",
                        criterium + "huisgenootWasFipa", samen + "keuzeFiscalePartnerVraag"});
    EXPECT_EQ(Label(note), note + " U doet alleen aangifte voor uzelf.");
}

// The notice that a short partnership gives no payout of the general credit, and the payout
// heading, on the credit screen of the cohabiting low earner (see CohabitingLowEarner).
class PayoutOnTheCreditScreen : public Screens {
protected:
    void Check(const char* from, bool notice, bool heading) {
        ASSERT_NO_FATAL_FAILURE(CohabitingLowEarner(from));
        // The questions before the payout come first.
        AnswerNoWhereAsked({"aangever.korting.hogerLagerVraag",
                            "aangever.korting.kindGeborenNaVraag",
                            "aangever.korting.alleenstaand.zelfdeAdresKinderenGeborenNa",
                            "aangever.korting.opnameVraag"});
        EXPECT_EQ(Bool(Value("aangever.korting.VISLetOpAnderePartnerAHK()")), notice);
        const std::string shown =
            Label("maar u krijgt de algemene heffingskorting niet uitbetaald");
        EXPECT_EQ(!shown.empty(), notice) << shown;
        if (notice) {
            // The limit comes from the parameter table, the housemate is named.
            EXPECT_NE(shown.find("6.485"), std::string::npos) << shown;
            EXPECT_NE(shown.find("als M. Bakker."), std::string::npos) << shown;
        }
        const std::string title = "Uitbetaling van de algemene heffingskorting";
        EXPECT_EQ(Label(title) == title, heading);
        EXPECT_EQ(
            Field("aangever.korting.uitbetalingAHK.inkomenHogerDanVraag.cAntwoord") != nullptr,
            heading);
    }
};

TEST_F(PayoutOnTheCreditScreen, FourMonthsTogetherGiveTheNoticeAndNoPayoutQuestion) {
    Check("01-09", true, false);
}

TEST_F(PayoutOnTheCreditScreen, TenMonthsTogetherAskThePayoutQuestionUnderItsHeading) {
    Check("01-03", false, true);
}

TEST_F(Screens, WithoutAFiscalPartnerThePayoutHeadingAndNoticesStayHidden) {
    FillSingleEmployee();
    Open("KORTING");
    EXPECT_EQ(Label("Uitbetaling van de algemene heffingskorting"), "");
    EXPECT_EQ(Label("Let op"), "");
    // The heading of a question that applies is there.
    EXPECT_EQ(Label("Inkomensafhankelijke combinatiekorting"),
              "Inkomensafhankelijke combinatiekorting");
}

TEST_F(Screens, TheCreditAndOverviewTasksAreDoneUntilAnotherScreenChangesThem) {
    FillSingleEmployee();
    Open("KORTING");
    AnswerNoWhereAsked({"aangever.korting.hogerLagerVraag", "aangever.korting.kindGeborenNaVraag",
                        "aangever.korting.alleenstaand.zelfdeAdresKinderenGeborenNa",
                        "aangever.korting.opnameVraag", "aangever.korting.wajongVraag"});
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    Open("BEREKEN");
    Shown();
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    TaskController* credits = Task("KORTING");
    TaskController* overview = Task("BEREKEN");
    EXPECT_TRUE(credits->IsDone());
    EXPECT_TRUE(overview->IsDone());

    // A new town changes nothing the two tasks ask or show.
    Open("AANGEVER");
    EXPECT_TRUE(Type("aangever.persoon.sPlaats", "Velmora-Noord"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(credits->IsDone());
    EXPECT_TRUE(overview->IsDone());

    // A higher wage changes the refund: the overview is to be seen again, the credit questions
    // stay the same.
    Open("INKWERK");
    EXPECT_TRUE(Type("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).wLoon", "42000"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(credits->IsDone());
    EXPECT_FALSE(overview->IsDone());
    EXPECT_FALSE(Bool(Value("aangever.overzicht.bDone")));

    // Born in 1945 the declarant is asked about the single elderly credit (and no longer about
    // the young-disabled credit): the credit task is to be visited again.
    Open("AANGEVER");
    EXPECT_TRUE(Type("aangever.geboorte.dGeboorte", "01-06-1945"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_FALSE(credits->IsDone());
    EXPECT_FALSE(Bool(Value("aangever.korting.bDone")));
}

TEST_F(Screens, AChangedForeignWageSendsTheUserBackToTheZvwQuestions) {
    FillSingle("01-06-1960", true);
    ASSERT_EQ(ActiveScript(), "INKWERKB");
    const std::string wage = "aangever.box1.loon.buitenland.loonTegenwoordig.regels(0).wLoon";
    EXPECT_TRUE(Type("aangever.box1.loon.buitenland.loonTegenwoordig.regels(0).sWerkgever",
                     "Autohaus Berger, Duitsland"));
    EXPECT_TRUE(Type(wage, "6000"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    Open("ZVW");
    ASSERT_TRUE(Answer("aangever.zvw.loonZvwVraag", 'J'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    TaskController* zvw = Task("ZVW");
    EXPECT_TRUE(zvw->IsDone());

    // The foreign wage is part of the income the Zvw questions depend on.
    Open("INKWERKB");
    EXPECT_TRUE(Type(wage, "8000"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_FALSE(zvw->IsDone());
    EXPECT_FALSE(Bool(Value("aangever.zvw.bDone")));
}

TEST_F(Screens, EveryMessageTheComputationRaisesHasItsText) {
    // The numbers the rules of the computation raise: the incomplete return (declarant and
    // partner), the Zvw wage at or above the maximum, a deceased child in the pre-filled data.
    for (const int number : {5495, 5496, 5518, 5602, 5603}) {
        bool found = false;
        const std::string text = appl->GetMelding(number, &found);
        EXPECT_TRUE(found) << number;
        EXPECT_FALSE(text.empty()) << number;
    }
    // The maximum in message 5518 is the parameter's, filled in when the message is shown.
    std::string text = appl->GetMelding(5518, nullptr);
    std::vector<char> buffer(text.begin(), text.end());
    buffer.resize(1024, '\0');
    ASSERT_TRUE(CAppl::ReplaceDynamicText(buffer.data(), static_cast<int>(buffer.size()), true));
    EXPECT_NE(std::string(buffer.data()).find("50.063."), std::string::npos) << buffer.data();
}

}  // namespace

// Both helps on the installed program with the keyboard, through a couple's joint pre-filled file:
// a married couple filing together, the partner with pre-filled data of her own (fiscal partner all
// year). The declarant moved in 2012: the old home (8011AA 10) was his main residence until 30
// April and stood empty and for sale until it was sold on 30 September; the new home (8022BB 2) is
// lived in from 1 May; besides there are a holiday home (1871CC 8), a building plot (8033DD 3), a
// mortgage on the new home and a revolving consumer loan. The file is imported through the file
// manager, the personal screens and the partner's are confirmed, "Gegevens overnemen" hands the
// properties and debts to the helps (the program says which task comes first), each property is
// taken to its outcome and each debt specified, and the take-over is confirmed again: the own home
// then shows the placed main-residence periods (the old home to 30 April, the new one from 1 May)
// and the old home as empty and for sale (a special situation, which adds no rental value), with
// the mortgage's interest of 8,000 as the own home's cost; box 3 the holiday home and the plot,
// each confirmed in its calculation aid. The division, the credits, the computations, both
// signatures and the send follow: the loopback service receives both messages with signatures
// that hold, the printed returns and computations show the figures worked out below, and the
// saved return holds each placed row once with its pre-filled mark; its message and the printed
// returns are the expected texts.

#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/app/realwalk/RealWalk.h"
#include "tests/submission/MessageShape.h"
#include "tests/support/PrintedSections.h"

namespace realwalk {
namespace {

class BothHelpsWalk : public RealWalk {
protected:
    // Enter on every screen until the screen of the title opens; a "Let op!" question is
    // answered yes, a box that refuses a screen for an unanswered question is closed and the
    // question answered no. Each screen passed is pictured.
    void OnUntil(const std::string& title) {
        for (int step = 0; step < 12 && Title().find(title) == std::string::npos; ++step) {
            const std::string from = Title();
            Press(Key::kReturn);
            const auto box = AwaitPopup(2s);
            if (!box.first) continue;
            if (box.second == "Let op!") {
                Settle();
                BackTab();
                Press(Key::kSpace);
                AwaitGone(box.first);
                continue;
            }
            const bool refused = Title() == from;
            Press(Key::kReturn);
            AwaitGone(box.first);
            if (refused) AnswerNo(false);
        }
        ASSERT_NE(Title().find(title), std::string::npos) << Title();
    }
    // The calculation aid of the box-3 row whose "Gegevens invullen" has the focus: opened,
    // and confirmed; the first question it refuses for (which then has the focus: the only
    // owners) answered yes, any further one (ground lease) no.
    void ConfirmAid() {
        Press(Key::kSpace);
        const auto aid = AwaitPopup(10s);
        ASSERT_EQ(aid.second, "Gegevens onroerende zaak");
        for (int step = 0; step < 4; ++step) {
            Press(Key::kReturn);
            const auto box = AwaitPopup(3s);
            if (!box.first) break;
            Press(Key::kReturn);
            AwaitGone(box.first);
            if (step == 0)
                AnswerYes(false);
            else
                AnswerNo(false);
        }
        ASSERT_TRUE(AwaitGone(aid.first));
    }
    // From the screen before box 3 through box 3's questions to its real estate, where the
    // placed holiday home and plot are confirmed. Box 3's questions: assets, above the tax-free
    // capital, real estate and debts as the take-over answered them (yes); the others answered no
    // here, each in its turn from the first question, which has the focus. The real estate: the
    // rows marked pre-filled, with their WOZ values in the calculation aid; each aid confirmed,
    // answering yes to the question it refuses for (the only owners). Pictured as <name>-*.
    void ThroughBox3(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(OnUntil("Sparen en beleggen (box 3)"));
        Tab(4);
        AnswerNo();       // no exempt investments
        AnswerNo();       // no other investments
        Tab(2);           // real estate: yes
        AnswerNo(false);  // no other assets
        Picture(name + "-vragen");
        ASSERT_NO_FATAL_FAILURE(OnUntil("Onroerende zaken (box 3)"));
        Picture(name + "-onroerend");
        Tab();
        ASSERT_NO_FATAL_FAILURE(ConfirmAid());
        Tab(5);  // past the empty second row, "Woning toevoegen" and the plot's description
        ASSERT_NO_FATAL_FAILURE(ConfirmAid());
        Picture(name + "-ingevuld");
    }
    // A printout through the print options.
    std::string Printed(int option, const std::string& name) {
        const auto text = PrintToFile(option, name);
        EXPECT_TRUE(text) << name;
        return text.value_or("");
    }
    // The text with the person's send time and reference (which differ per run) as placeholders
    // is the expected file's (VELMORA_UPDATE_EXPECTED=1 rewrites it); the saved return is open.
    void ExpectPrinted(std::string text, const std::string& file, const std::string& person) {
        ReplaceAll(text, Text(person + ".verzend.sVerzendTijdstip"), "<TIJDSTIP>");
        ReplaceAll(text, Text(person + ".verzend.Kenmerk()"), "<KENMERK>");
        const fs::path expected = fs::path(VELMORA_REALWALK_EXPECTED) / file;
        if (std::getenv("VELMORA_UPDATE_EXPECTED"))
            std::ofstream(expected, std::ios::binary) << text;
        EXPECT_EQ(text, ReadText(expected)) << file;
    }
    void ClickAt(int x0, int y0) {
        const xdrive::Area area = x.AreaOf(window);
        x.Click(area.x + x0, area.y + y0);
        Settle();
    }
};

// By hand (2012):
// - Own home (the declarant's): the notional rental value is 0.6% of the WOZ value for the days
//   the home was the main residence, each period rounded down: the old home 1,500 x 121/366 =
//   495.90, 495 (1 January to 30 April), the new home 1,800 x 245/366 = 1,204.92, 1,204 (1 May to
//   31 December); the old home empty and for sale (1 May to 30 September) adds nothing: 1,699.
//   Less the mortgage interest of 8,000: -6,301, which the declarant takes whole.
// - Box 3 (1 January): the holiday home at its WOZ value 150,000 and the plot at 50,000, 200,000;
//   the consumer loan of 10,000 less the partners' debt threshold of 5,800 leaves 4,200; 195,800
//   less twice the tax-free capital of 21,139 (42,278) is a base of 153,522. The plot's value
//   corrected in the help to 60,000 and the screens filled again: 210,000, less 4,200 is 205,800,
//   less 42,278 is a base of 163,522, divided 80,000 and 83,522.
// - The declarant: box 1 45,000 - 6,301 = 38,699; box 3 4% of 80,000 = 3,200; collective income
//   41,899. Tax 18,945 x 1.95% = 369, 14,918 x 10.8% = 1,611, 4,836 x 42% = 2,031.12, 2,031:
//   4,011; premiums 33,863 x 31.15% = 10,548.32, 10,548; box 3 30% of 3,200 = 960; 15,519 in
//   all, less the general credit 2,033 and the labour credit 1,611 is 11,875 due; of the 14,000
//   withheld 2,125 comes back.
// - The partner: box 1 25,000; box 3 4% of 83,522 = 3,340.88, 3,340; collective income 28,340.
//   Tax 369 + 6,055 x 10.8% = 653.94, 653: 1,022; premiums 25,000 x 31.15% = 7,787.50, 7,787;
//   box 3 30% of 3,340 = 1,002; 9,811 in all, less the general credit 2,033 and the labour
//   credit 1,611 (3,644) is 6,167 due; 6,000 withheld: 167 to pay.
TEST_F(BothHelpsWalk, ACoupleTakesTheirPropertiesAndDebtsThroughBothHelps) {
    ASSERT_NO_FATAL_FAILURE(UseLoopbackService());
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    ASSERT_NO_FATAL_FAILURE(ImportPrefilled("beide-hulpen.ZQV2012"));
    ASSERT_TRUE(Confirm("Uw persoonlijke gegevens")) << Title();
    // From the pre-filled birth date on to the address; the pre-filled account is right.
    Tab();
    TypeTab("Beukenweg 2");
    TypeTab("8022BB");
    TypeTab("Zwolle");
    Tab();
    AnswerYes(false);
    ASSERT_TRUE(Confirm("Burgerlijke staat")) << Title();
    AnswerYes();       // married
    AnswerYes(false);  // all year
    ASSERT_TRUE(Confirm("Gegevens van uw partner")) << Title();
    Tab();
    AnswerNo();       // no letter with the partner's account
    AnswerYes();      // the partner files too
    AnswerYes();      // together
    AnswerNo(false);  // no other account
    ASSERT_TRUE(Confirm("Gegevens overnemen")) << Title();

    // The first confirmation hands the properties and debts to the helps; nothing else is taken
    // over yet, and the program says which task comes first.
    Press(Key::kReturn);
    const auto eerst = AwaitPopup(10s);
    ASSERT_EQ(eerst.second, "Info") << Picture("geen-eerst-hulp");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(eerst.first));

    // The real-estate help, in the menu below "Sparen en beleggen": clicked (the task menu is a
    // list that keys do not reach from the screen).
    ClickAt(80, 164);
    ASSERT_TRUE(AwaitTitle("Onroerende zaken")) << Title();
    // The old home: main residence to 30 April, then empty; yes, it stood empty and for sale
    // (the outcome then shows: box 1, partly main residence, partly a special situation).
    Tab(2);
    Press(Key::kReturn);
    const auto oud = AwaitPopup();
    ASSERT_EQ(oud.second, "Onroerende zaak") << Picture("geen-pand");
    Tab(6);
    Press(Key::kSpace);
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(oud.first));
    // The new home from 1 May: not used for a business.
    Tab(2);
    Press(Key::kReturn);
    const auto nieuw = AwaitPopup();
    ASSERT_EQ(nieuw.second, "Onroerende zaak");
    Tab(5);
    Press(Key::kSpace);
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(nieuw.first));
    // The holiday home: box 3 as the pre-filled data say (yes), never the main residence, not
    // meant as the future one, no business.
    Tab(2);
    Press(Key::kReturn);
    const auto vakantie = AwaitPopup();
    ASSERT_EQ(vakantie.second, "Onroerende zaak");
    Press(Key::kSpace);
    Tab(3);
    Press(Key::kSpace);
    Tab(2);
    Press(Key::kSpace);
    Tab(2);
    Press(Key::kSpace);
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(vakantie.first));
    // The plot: no business (the question appears above the value), its value on 1 January
    // 50,000, not meant for a future home.
    Tab(2);
    Press(Key::kReturn);
    const auto kavel = AwaitPopup();
    ASSERT_EQ(kavel.second, "Onroerende zaak");
    Tab(4);
    Press(Key::kSpace);
    BackTab(2);
    Press(Key::kSpace);
    Tab();
    TypeTab("50000");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(kavel.first));
    // The help completed: nothing was taken over yet, so no question; on to the debts help.
    Tab(3);
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitTitle("(Hypotheek)schulden")) << Title();

    // The mortgage: wholly for the own home, no home sold with surplus value (the old home went
    // for its debt).
    Tab(2);
    Press(Key::kSpace);
    const auto hypotheek = AwaitPopup(10s);
    ASSERT_TRUE(hypotheek.first) << Title();
    AnswerYes();
    AnswerNo();
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(hypotheek.first)) << Title();
    // The consumer loan: spent wholly on consumption (box 3).
    Tab(2);
    Press(Key::kSpace);
    const auto lening = AwaitPopup(10s);
    ASSERT_TRUE(lening.first) << Title();
    AnswerYes();
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(lening.first)) << Title();
    // Past its "Verwijderen" to the surplus-value question of the screen: no; the help completed.
    Tab(2);
    AnswerNo(false);
    Press(Key::kReturn);
    ASSERT_TRUE(xdrive::WaitUntil(
        [&] { return Title().find("(Hypotheek)schulden") == std::string::npos; }, 10s))
        << Title();

    // "Gegevens overnemen" again (below the partner's data in the menu): now everything is
    // taken over, the helps' outcomes with it.
    ClickAt(80, 84);
    ASSERT_TRUE(AwaitTitle("Gegevens overnemen")) << Title();
    ASSERT_TRUE(Confirm("Werk en woning")) << Title();
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Eigen woning"));

    // The own home: sold and bought as placed; the debt not increased; the sold home went for
    // its debt (no surplus value), the new one cost 320,000.
    Tab(4);
    AnswerNo();
    for (const char* text : {"240000", "240000", "320000"})
        TypeTab(text);
    AnswerYes();  // the only owners
    // The special situation as placed (the old home empty and for sale from 1 May to 30
    // September), confirmed in its window.
    Tab(2);
    Press(Key::kSpace);
    const auto bijz = AwaitPopup(10s);
    ASSERT_EQ(bijz.second, "Bijzondere situaties");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(bijz.first));
    Picture("eigen-woning");
    Tab(15);     // past the placed periods and "Periode toevoegen"; no rental income
    Tab();       // no capital-insurance income
    AnswerNo();  // no exempt capital insurance
    Tab();       // no ground rent
    // The mortgage as the debts help placed it, confirmed in its window.
    Press(Key::kSpace);
    const auto kosten = AwaitPopup(10s);
    ASSERT_EQ(kosten.second, "Hypotheken en kosten");
    Settle();
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(kosten.first));
    BackTab();
    ASSERT_NO_FATAL_FAILURE(ThroughBox3("box3"));
    // One property changed in the help: the plot was worth 60,000 on 1 January, not 50,000. The
    // help is in the menu below box 3's open group; box 3's confirmed aids are kept (Ja).
    ClickAt(80, 189);
    const auto bewaren = AwaitPopup();
    ASSERT_EQ(bewaren.second, "Let op!") << Picture("geen-bewaren");
    Settle();
    BackTab();
    Press(Key::kSpace);
    ASSERT_TRUE(AwaitGone(bewaren.first));
    ASSERT_TRUE(
        xdrive::WaitUntil([&] { return Title() == "Velmora 2012 - Onroerende zaken"; }, 10s))
        << Title() << Picture("geen-hulp-opnieuw");
    Settle();
    // From "Ja" (use the help) past the first three properties' buttons to the plot's.
    Tab(8);
    Press(Key::kReturn);
    const auto kavel2 = AwaitPopup();
    ASSERT_EQ(kavel2.second, "Onroerende zaak");
    Picture("kavel-opnieuw");
    // From the situation's kind past its dates and the business question to the value.
    Tab(5);
    TypeTab("60000");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(kavel2.first));
    // The help completed again: the tax screens were filled from it, so it asks whether they
    // may be filled again (5411): yes.
    Tab(3);
    Press(Key::kReturn);
    const auto letop = AwaitPopup();
    ASSERT_EQ(letop.second, "Let op!") << Picture("geen-waarschuwing");
    Settle();
    BackTab();
    Press(Key::kSpace);
    ASSERT_TRUE(AwaitGone(letop.first));
    ASSERT_TRUE(AwaitTitle("Aftrekposten")) << Title();

    // "Gegevens overnemen" is offered again (the fifth row of the menu): the screens filled
    // again from the helps. The own home keeps its answers; its placed mortgage and special
    // situation are placed anew and are confirmed again in their windows: the screen refuses
    // until the mortgage is, with the focus on its window's button; the special situation's
    // window is opened with a click on its button (its periods show once it is confirmed).
    ClickAt(80, 84);
    ASSERT_TRUE(AwaitTitle("Gegevens overnemen")) << Title() << Picture("geen-overnemen");
    ASSERT_TRUE(Confirm("Werk en woning")) << Title();
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Eigen woning"));
    Press(Key::kReturn);
    const auto fout = AwaitPopup(10s);
    ASSERT_TRUE(fout.first) << Picture("geen-weigering");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(fout.first));
    Press(Key::kSpace);
    const auto kosten2 = AwaitPopup(10s);
    ASSERT_EQ(kosten2.second, "Hypotheken en kosten") << Picture("geen-hypotheek");
    Settle();
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(kosten2.first));
    ClickAt(402, 330);
    const auto bijz2 = AwaitPopup(10s);
    ASSERT_EQ(bijz2.second, "Bijzondere situaties") << Picture("geen-bijzondere-situaties");
    Settle();
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(bijz2.first));
    Picture("eigen-woning-opnieuw");
    // On to the first period's address, where Enter confirms the screen. Box 2's question was
    // cleared by the take-over of the debts (a debt may have bought shares): answered no again
    // on the way. Box 3 again: the holiday home and the plot placed again, each once.
    Tab();
    ASSERT_NO_FATAL_FAILURE(ThroughBox3("box3-opnieuw"));
    ASSERT_NO_FATAL_FAILURE(OnUntil("Verdeling tussen u en uw partner"));
    Picture("verdeling");
    // The division: the own home's result (6,301 deducted) wholly to the declarant, box 3's base
    // of 163,522 as 80,000 and 83,522.
    for (const char* part : {"6301", "0", "80000"})
        TypeTab(part);
    Type("83522");
    ASSERT_TRUE(Leave("Verdeling")) << Title();
    // The credits: no parental leave or young child, no Wajong benefit, for each.
    ASSERT_TRUE(AwaitTitle("Heffingskortingen van u")) << Title() << Picture("geen-kortingen");
    AnswerNo();
    AnswerNo(false);
    ASSERT_TRUE(Confirm("Heffingskortingen van Bakker-de Wit, M.")) << Title();
    AnswerNo();
    AnswerNo(false);
    ASSERT_TRUE(Confirm("Berekening voor u")) << Title();
    ASSERT_TRUE(Leave("Berekening voor u")) << Title();
    ASSERT_TRUE(Confirm("Voorlopige aanslag 2013")) << Title();
    // Quit before the last task (next year's provisional assessment): the saved return, read with
    // the task menu as the program reads it, is not complete, though both helps are done.
    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    ASSERT_NO_FATAL_FAILURE(OpenMain());
    EXPECT_FALSE(Bool(Value("/VDone()")));
    EXPECT_FALSE(Bool(Value("aangever.vaJaar1.bDone")));
    EXPECT_TRUE(Bool(Value("aangever.onrZakenWizard.bDone")));
    EXPECT_TRUE(Bool(Value("aangever.schuldWizard.bDone")));
    // Started again on it (it opens on the pre-filled data, the first task), Enter goes on to the
    // task that is not done.
    CloseMain();
    StopAppl();
    StartAppl();
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Vooraf ingevulde gegevens")) << Title();
    ASSERT_TRUE(Confirm("Voorlopige aanslag 2013")) << Title();
    // Every task the household needs is done: both returns signed and sent without a question.
    ASSERT_EQ(SignAndSendBoth().size(), 2u);

    // The printed returns and computations (the options below the pre-filled data's).
    const std::string aangever = Printed(2, "aangifte");
    const std::string berekening = Printed(3, "berekening");
    const std::string partner = Printed(4, "aangifte-partner");
    const std::string berekeningPartner = Printed(5, "berekening-partner");
    const struct {
        const std::string* text;
        const char* label;
        const char* amount;
    } lines[] = {
        {&aangever, "Eigenwoningforfait", "1.699"},
        {&aangever, "Aftrekbare rente en financieringskosten", "8.000"},
        {&aangever, "Saldo eigen woning (aftrekbaar)", "6.301"},
        {&aangever, "Inkomsten uit eigen woning", "-6.301"},
        {&aangever, "Grondslag sparen en beleggen (box 3)", "80.000"},
        {&partner, "Totaal onroerende zaken", "210.000"},
        {&partner, "Schulden boven de drempel", "4.200"},
        {&partner, "Rendementsgrondslag", "205.800"},
        {&partner, "Heffingvrij vermogen", "42.278"},
        {&partner, "Grondslag sparen en beleggen (box 3)", "83.522"},
        {&berekening, "Belastbaar inkomen uit werk en woning (box 1)", "38.699"},
        {&berekening, "Belastbaar inkomen uit sparen en beleggen (box 3)", "3.200"},
        {&berekening, "Verzamelinkomen", "41.899"},
        {&berekening, "Derde schijf", "2.031"},
        {&berekening, "Belasting over box 1", "4.011"},
        {&berekening, "Premie volksverzekeringen", "10.548"},
        {&berekening, "Belasting over box 3", "960"},
        {&berekening, "Totaal belasting en premie", "15.519"},
        {&berekening, "Totaal heffingskortingen", "3.644"},
        {&berekening, "Verschuldigde belasting en premie", "11.875"},
        {&berekening, "Terug te krijgen", "2.125"},
        {&berekeningPartner, "Belastbaar inkomen uit werk en woning (box 1)", "25.000"},
        {&berekeningPartner, "Belastbaar inkomen uit sparen en beleggen (box 3)", "3.340"},
        {&berekeningPartner, "Verzamelinkomen", "28.340"},
        {&berekeningPartner, "Belasting over box 1", "1.022"},
        {&berekeningPartner, "Premie volksverzekeringen", "7.787"},
        {&berekeningPartner, "Belasting over box 3", "1.002"},
        {&berekeningPartner, "Totaal belasting en premie", "9.811"},
        {&berekeningPartner, "Totaal heffingskortingen", "3.644"},
        {&berekeningPartner, "Verschuldigde belasting en premie", "6.167"},
        {&berekeningPartner, "Verschil na ingehouden belasting", "167"},
    };
    // No heading stands alone; which sections are printed, the expected printouts show.
    EXPECT_EQ(EmptySections(aangever), std::vector<std::string>{}) << aangever;
    EXPECT_EQ(EmptySections(partner), std::vector<std::string>{}) << partner;
    for (const auto& line : lines)
        EXPECT_EQ(PrintedAmount(*line.text, line.label), line.amount) << line.label << "\n"
                                                                      << *line.text;

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    ASSERT_NO_FATAL_FAILURE(OpenMain());
    ExpectPrinted(aangever, "beide-hulpen-aangever.txt", "aangever");
    ExpectPrinted(partner, "beide-hulpen-partner.txt", "partner");
    for (const char* person : {"aangever", "partner"})
        EXPECT_TRUE(Bool(Value(std::string(person) + ".verzend.bVerzendOk"))) << person;
    EXPECT_TRUE(Bool(Value("/VDone()")));
    EXPECT_TRUE(Bool(Value("aangever.onrZakenWizard.bDone")));
    EXPECT_TRUE(Bool(Value("aangever.schuldWizard.bDone")));

    // What the helps decided, placed once each and marked pre-filled: the two periods of main
    // residence and the old home's special situation in the own home, the holiday home and the
    // plot in box 3 (whose own pre-filled mark its screen cleared), the mortgage in the own home.
    const std::string w = "aangever.box1.eigenwoningen.eigenwoning.";
    const struct {
        const char* row;
        const char* adres;
        const char* van;
        const char* tot;
        double woz;
    } placed[] = {
        {"woningHoofd.regels(0).", "8011AA 10", "0101", "3004", 250000},
        {"woningHoofd.regels(1).", "8022BB 2", "0105", "3112", 300000},
        {"bijzSit.vroegerHoofdLeegEnTeKoop.regels(0).", "8011AA 10", "0105", "3009", 250000},
    };
    for (const auto& row : placed) {
        EXPECT_EQ(Text(w + row.row + "sAdres"), row.adres) << row.row;
        EXPECT_EQ(Text(w + row.row + "dmVan"), row.van) << row.row;
        EXPECT_EQ(Text(w + row.row + "dmTot"), row.tot) << row.row;
        EXPECT_EQ(Double(Value(w + row.row + "wWoz")), row.woz) << row.row;
        EXPECT_TRUE(Bool(Value(w + row.row + "bVooringevuld"))) << row.row;
    }
    EXPECT_EQ(Text(w + "woningHoofd.regels(2).sAdres"), "") << "two main residences only";
    EXPECT_EQ(Text(w + "bijzSit.vroegerHoofdLeegEnTeKoop.regels(1).sAdres"), "");
    const std::string schuld = w + "renteEnFinanKstn.eigenWoningSchuld.regels(";
    EXPECT_EQ(Text(schuld + "0).sOmschrijving"), "Hypotheek 8022BB 2");
    EXPECT_TRUE(Bool(Value(schuld + "0).bVooringevuld")));
    EXPECT_EQ(Text(schuld + "1).sOmschrijving"), "") << "one own-home debt only";
    const std::string b3 = "aangever.box3.onrzaken.";
    for (const auto& [rij, omschrijving, waarde] :
         {std::tuple<std::string, const char*, double>{"tweedeWoningen.regels(", "1871CC 8",
                                                       150000.0},
          std::tuple<std::string, const char*, double>{"overigeOnroerendeZaken.regels(", "8033DD 3",
                                                       60000.0}}) {
        EXPECT_EQ(Text(b3 + rij + "0).sOmschrijving"), omschrijving) << rij;
        EXPECT_TRUE(Bool(Value(b3 + rij + "0).bVooringevuld"))) << rij;
        EXPECT_TRUE(Bool(Value(b3 + rij + "0).rekenhulp.bDone"))) << rij;
        EXPECT_EQ(Double(Value(b3 + rij + "0).Waarde()")), waarde) << rij;
        EXPECT_EQ(Text(b3 + rij + "1).sOmschrijving"), "") << rij << " placed once";
    }
    EXPECT_FALSE(Bool(Value("aangever.box3.bVooringevuld")));
    EXPECT_EQ(Double(Value("aangever.box3.GrondslagVoordeelSparenBeleggen()")), 163522.0);
    EXPECT_EQ(Double(Value("aangever.verdeling.eigenwoning.wBedrag")), 6301.0);
    EXPECT_EQ(Double(Value("partner.verdeling.box3.grondslagBox3.wBedrag")), 83522.0);

    // The declarant's message of the saved return: in the template's shape, with the help's
    // properties, the placed own home and box 3 and the own home's part of the division; whole
    // as expected.
    messageshape::ExpectMessage(
        &messageshape::ReturnMessage, Entry("ediframe.txt", "EFR"),
        {"Software", "Belastingplichtige", "Partner", "BurgerlijkeStaat", "OnroerendeZakenHulp",
         "Box1", "AanmerkelijkBelang", "Box3", "Verdeling"},
        {{"Box1/EigenWoning/Eigenwoningforfait", "1699"},
         {"Box1/EigenWoning/RenteEnKosten/Bedrag", "8000"},
         {"Box1/EigenWoning/Woning/WOZWaarde", "250000"},
         {"Box3/TweedeWoningOnroerendeZaak/Waarde", "150000"},
         {"Box3/OverigeOnroerendeZaak/Waarde", "60000"},
         {"Box3/HeffingvrijVermogen", "42278"},
         {"Verdeling/EigenWoning", "-6301"}});
    ExpectPrinted(messageshape::ReturnMessage(), "beide-hulpen-bericht.xml", "aangever");
}

}  // namespace
}  // namespace realwalk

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
// the mortgage's interest of 8,000 as the own home's cost.

#include <string>
#include <vector>

#include "tests/app/realwalk/RealWalk.h"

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
    void ClickAt(int x0, int y0) {
        const xdrive::Area area = x.AreaOf(window);
        x.Click(area.x + x0, area.y + y0);
        Settle();
    }
};

// Switched off while it is written: it now goes through both helps, the take-over, the own home
// and box 3's real estate (both placed rows' calculation aids confirmed) to the division between
// the partners, where the walk stops; still to come: the division answered, the check of the
// placed rows on the own-home and box-3 screens and in the saved return, the amounts due worked out
// by hand, the completeness before and after the last task, the second fill after a changed
// property (yes to 5411), signing, sending, saving, reopening and the expected printout and
// message.
TEST_F(BothHelpsWalk, DISABLED_ACoupleTakesTheirPropertiesAndDebtsThroughBothHelps) {
    ASSERT_NO_FATAL_FAILURE(UseLoopbackService());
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
    ASSERT_NO_FATAL_FAILURE(OnUntil("Onroerende zaken"));
    // Box 3's real estate: the placed holiday home and plot, marked pre-filled, with their WOZ
    // values in the calculation aid; each aid confirmed, answering yes to the question it
    // refuses for (the only owners).
    Picture("box3-onroerend");
    Tab();
    ASSERT_NO_FATAL_FAILURE(ConfirmAid());
    Tab(5);  // past the empty second row, "Woning toevoegen" and the plot's description
    ASSERT_NO_FATAL_FAILURE(ConfirmAid());
    Picture("box3-ingevuld");
    ASSERT_NO_FATAL_FAILURE(OnUntil("Verdeling tussen u en uw partner"));
    Picture("verdeling");
}

}  // namespace
}  // namespace realwalk

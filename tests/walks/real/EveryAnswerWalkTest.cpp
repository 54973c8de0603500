// The yes/no questions of the personal screens ("Uw persoonlijke gegevens", "Burgerlijke
// staat", "Gegevens van uw partner") and of both helps answered each way on the installed
// program with the keys, and on to the computation: each answer is taken where it is given (the
// screen goes on without a box, or refuses where the answer opens a question still to answer),
// nothing that the answer does not concern is lost on the way (the screens already done stay
// done, the partner's tasks stay while the partner is one), and the saved return holds what was
// answered. Two new returns answer the personal screens the two ways (one lives together with a
// housemate who is a fiscal partner through a child on their address, the other married in
// July); three more answer the civil status's other questions (living alone; widowed in June
// with part of the year on one address; a housemate gone into a care home, chosen to be fiscal
// partners the whole year); a pre-filled couple answers them and the helps' questions the other way
// than the other walks do (the helps answered "Nee" have their own walk).

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class EveryAnswerWalk : public RealWalk {
protected:
    // One answer on a screen, from the field with the focus: a yes/no question answered (the
    // last one of the screen without going on), a text typed and left with Tab, or a field passed.
    struct Stap {
        enum Soort { kJa, kNee, kTyp, kVerder } soort;
        const char* tekst = nullptr;
    };
    static Stap Ja() { return {Stap::kJa}; }
    static Stap Nee() { return {Stap::kNee}; }
    static Stap Typ(const char* tekst) { return {Stap::kTyp, tekst}; }
    static Stap Voorbij() { return {Stap::kVerder}; }
    void Beantwoord(const std::vector<Stap>& stappen) {
        for (std::size_t i = 0; i < stappen.size(); ++i) {
            const bool laatste = i + 1 == stappen.size();
            switch (stappen[i].soort) {
                case Stap::kJa:
                    AnswerYes(!laatste);
                    break;
                case Stap::kNee:
                    AnswerNo(!laatste);
                    break;
                case Stap::kTyp:
                    if (laatste)
                        Type(stappen[i].tekst);
                    else
                        TypeTab(stappen[i].tekst);
                    break;
                case Stap::kVerder:
                    Tab();
                    break;
            }
        }
    }
    // Enter on the screen: the next screen opens without a box (no answer refused).
    void Verder(const std::string& volgende, const std::string& naam) {
        ASSERT_TRUE(Confirm(volgende)) << Title() << Picture(naam);
    }
    // The personal data of a new return typed from its first field: name, number, birth date
    // and address; no telephone number or adviser; then the answers about the refund account.
    void Persoon(const std::vector<Stap>& rekening) {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
        ClickName();
        Beantwoord({Typ("J. de Vries"), Typ("111222333"), Typ("12031975"), Typ("Dorpsstraat 1"),
                    Typ("1234AB"), Typ("Velmora"), Voorbij(), Voorbij()});
        Beantwoord(rekening);
        Picture("persoon");
    }
    // From "Werk en woning" (a wage for each, typed on its screen) on to the computation of the
    // declarant: the screens confirmed as they come, a question they refuse for answered no.
    void TotDeBerekening(bool partnerLoon) {
        ASSERT_TRUE(AwaitTitle("Werk en woning")) << Title();
        Press(Key::kSpace);  // a wage from an employer in the Netherlands
        Tab();
        Press(Key::kSpace);  // the declarant's
        if (partnerLoon) {
            Tab();
            Press(Key::kSpace);  // the partner's
        }
        Verder("Loon en uitkeringen", "geen-loon");
        TypeWage("Bakkerij Jansen", "32000", "7500", "1400");
        if (partnerLoon) {
            Verder("Loon en uitkeringen van A. Bakker", "geen-loon-partner");
            TypeWage("Gemeente Velmora", "28000", "6100", "1300");
        }
        PassScreensUntil([&] { return Title().find("Berekening") != std::string::npos; });
        ASSERT_NE(Title().find("Berekening"), std::string::npos)
            << Title() << Picture("geen-berekening");
        Picture("berekening");
    }
    // Quit answering yes, and the saved return read back with the task menu.
    void Bewaard() {
        EXPECT_FALSE(QuitAnsweringYes().empty());
        ASSERT_NO_FATAL_FAILURE(OpenSaved());
        ASSERT_NO_FATAL_FAILURE(OpenMain());
    }
    // The calculation aid of the box-3 row whose "Gegevens invullen" has the focus, opened and
    // confirmed; the first question it refuses for (the only owners) answered yes, any further
    // one (ground lease) no.
    void ConfirmAid() {
        Press(Key::kSpace);
        const auto aid = AwaitPopup(10s);
        ASSERT_EQ(aid.second, "Gegevens onroerende zaak");
        for (int step = 0; step < 4; ++step) {
            Press(Key::kReturn);
            const auto box = AwaitPopupUnless([&] { return !Shows(aid.first); }, 3s, {aid.first});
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
    // Box 3's questions as the take-over answered them (assets, above the tax-free capital, real
    // estate and debts: yes), the others no; the placed holiday home and plot confirmed in their
    // calculation aids.
    void ThroughBox3() {
        ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Sparen en beleggen (box 3)", LetOp::kYes));
        Tab(4);
        AnswerNo();
        AnswerNo();
        Tab(2);
        AnswerNo(false);
        Picture("box3-vragen");
        ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Onroerende zaken (box 3)", LetOp::kYes));
        Tab();
        ASSERT_NO_FATAL_FAILURE(ConfirmAid());
        Tab(5);
        ASSERT_NO_FATAL_FAILURE(ConfirmAid());
        Picture("box3-onroerend");
    }
    // Each (path, answer) as saved.
    static void ExpectSaved(const std::vector<std::pair<std::string, std::string>>& waarden) {
        for (const auto& [pad, waarde] : waarden)
            EXPECT_EQ(Text(pad), waarde) << pad;
    }
};

// The first way: no letter with the account, a refund on another account (typed); not married,
// living together the whole year with a housemate who is a fiscal partner because a child of
// one of them lived on their address (every sign before it answered no); the partner got no
// letter either, files a return of her own, not together with the declarant.
TEST_F(EveryAnswerWalk, ANewReturnLivingTogetherAnsweredTheFirstWay) {
    ASSERT_NO_FATAL_FAILURE(Persoon({Nee(), Ja(), Typ("NL91ABNA0417164300")}));
    Verder("Burgerlijke staat", "geen-burgerlijke-staat");
    Beantwoord({Nee(), Ja(), Ja(), Nee(), Nee(), Nee(), Nee(), Nee(), Ja()});
    Picture("burgerlijke-staat");
    Verder("Gegevens van uw partner", "geen-partner");
    Beantwoord({Typ("A. Bakker"), Typ("123456782"), Typ("20051977"), Nee(), Ja(), Nee()});
    Picture("partner");
    Verder("Werk en woning", "geen-werk");
    ASSERT_NO_FATAL_FAILURE(TotDeBerekening(false));
    ASSERT_NO_FATAL_FAILURE(Bewaard());
    ExpectSaved({
        {"aangever.persoon.berichtKorvandelVraag.cAntwoord", "N"},
        {"aangever.persoon.rekNieuwVraag.cAntwoord", "J"},
        {"aangever.persoon.sRekeningNummer", "NL91ABNA0417164300"},
        {"aangever.burgerlijkeStaat.getrouwdVraag.cAntwoord", "N"},
        {"aangever.burgerlijkeStaat.samenwonendVraag.cAntwoord", "J"},
        {"aangever.burgerlijkeStaat.samenwonend.heleJaarAdresVraag.cAntwoord", "J"},
        {"aangever.burgerlijkeStaat.samenwonend.partnerCriterium.notarielContract.cAntwoord", "N"},
        {"aangever.burgerlijkeStaat.samenwonend.partnerCriterium.kindOpAdres.cAntwoord", "J"},
        {"partner.persoon.berichtKorvandelVraag.cAntwoord", "N"},
        {"aangever.partnerAangifteVraag.cAntwoord", "J"},
        {"aangever.gezamenlijkeAangifteVraag.cAntwoord", "N"},
    });
    EXPECT_TRUE(Bool(Value("/HeeftFiscalePartner()")));
    for (const char* klaar : {"aangever.bDone", "aangever.persoon.bDone", "partner.bDone"})
        EXPECT_TRUE(Bool(Value(klaar))) << klaar;
}

// The other way: a letter with the account, but the refund not on it (another account typed);
// married from 1 July, on the same address all year (so fiscal partners all year); the partner
// got a letter too, the two file together, and her refund goes to another account (typed).
TEST_F(EveryAnswerWalk, ANewReturnMarriedInJulyAnsweredTheOtherWay) {
    ASSERT_NO_FATAL_FAILURE(Persoon({Ja(), Nee(), Typ("NL91ABNA0417164300")}));
    Verder("Burgerlijke staat", "geen-burgerlijke-staat");
    Beantwoord({Ja(), Nee(), Typ("0107"), Typ("3112"), Ja()});
    Picture("burgerlijke-staat");
    Verder("Gegevens van uw partner", "geen-partner");
    Beantwoord({Typ("A. Bakker"), Typ("123456782"), Typ("20051977"), Ja(), Ja(), Nee(),
                Typ("NL20INGB0001234567")});
    Picture("partner");
    Verder("Werk en woning", "geen-werk");
    ASSERT_NO_FATAL_FAILURE(TotDeBerekening(true));
    ASSERT_NO_FATAL_FAILURE(Bewaard());
    ExpectSaved({
        {"aangever.persoon.berichtKorvandelVraag.cAntwoord", "J"},
        {"aangever.persoon.rekVraag.cAntwoord", "N"},
        {"aangever.persoon.sRekeningNummer", "NL91ABNA0417164300"},
        {"aangever.burgerlijkeStaat.getrouwdVraag.cAntwoord", "J"},
        {"aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", "N"},
        {"aangever.burgerlijkeStaat.getrouwd.heleJaarAdresVraag.cAntwoord", "J"},
        {"partner.persoon.berichtKorvandelVraag.cAntwoord", "J"},
        {"aangever.gezamenlijkeAangifteVraag.cAntwoord", "J"},
        {"partner.persoon.rekVraag.cAntwoord", "N"},
        {"partner.persoon.sRekeningNummer", "NL20INGB0001234567"},
    });
    EXPECT_TRUE(Bool(Value("aangever.GezamenlijkeAangifte()")));
    for (const char* klaar : {"aangever.bDone", "aangever.persoon.bDone", "partner.bDone"})
        EXPECT_TRUE(Bool(Value(klaar))) << klaar;
}

// Alone: neither married nor registered on one address with anyone; no partner, so no partner's
// screen, straight on to the work and the computation.
TEST_F(EveryAnswerWalk, ANewReturnLivingAloneAnsweredNo) {
    ASSERT_NO_FATAL_FAILURE(Persoon({Nee(), Nee()}));
    Verder("Burgerlijke staat", "geen-burgerlijke-staat");
    Beantwoord({Nee(), Nee()});
    Picture("burgerlijke-staat");
    Verder("Werk en woning", "geen-werk");
    ASSERT_NO_FATAL_FAILURE(TotDeBerekening(false));
    ASSERT_NO_FATAL_FAILURE(Bewaard());
    ExpectSaved({
        {"aangever.burgerlijkeStaat.getrouwdVraag.cAntwoord", "N"},
        {"aangever.burgerlijkeStaat.samenwonendVraag.cAntwoord", "N"},
    });
    EXPECT_FALSE(Bool(Value("/HeeftFiscalePartner()")));
    for (const char* klaar : {"aangever.bDone", "aangever.persoon.bDone"})
        EXPECT_TRUE(Bool(Value(klaar))) << klaar;
}

// Married from 1 January until the spouse died on 15 June, on one address only that part of the
// year; no divorce request; not chosen to be fiscal partners the whole year, and no one else
// after the marriage: a fiscal partner for part of the year, so the partner's screen asks only
// her name, number and birth date (no letter, no return of her own or together).
TEST_F(EveryAnswerWalk, ANewReturnWidowedInJuneAnsweredEachQuestionOfTheMarriage) {
    ASSERT_NO_FATAL_FAILURE(Persoon({Nee(), Nee()}));
    Verder("Burgerlijke staat", "geen-burgerlijke-staat");
    Beantwoord({Ja(), Nee(), Typ("0101"), Typ("1506"), Nee(), Ja(), Typ("0101"), Typ("1506"), Nee(),
                Ja(), Typ("15062012"), Nee(), Nee()});
    Picture("burgerlijke-staat");
    Verder("Gegevens van uw partner", "geen-partner");
    Beantwoord({Typ("A. Bakker"), Typ("123456782"), Typ("20051977")});
    Picture("partner");
    Verder("Werk en woning", "geen-werk");
    ASSERT_NO_FATAL_FAILURE(TotDeBerekening(false));
    ASSERT_NO_FATAL_FAILURE(Bewaard());
    const std::string g = "aangever.burgerlijkeStaat.getrouwd.";
    ExpectSaved({
        {g + "heleJaarVraag.cAntwoord", "N"},
        {g + "heleJaarAdresVraag.cAntwoord", "N"},
        {g + "deelJaarAdresVraag.cAntwoord", "J"},
        {g + "scheidingsVerzoek.cAntwoord", "N"},
        {g + "overlijdensVraag.cAntwoord", "J"},
        {g + "keuzeFiscalePartnerVraag.cAntwoord", "N"},
        {g + "partnerNaHuwelijkVraag.cAntwoord", "N"},
    });
    EXPECT_TRUE(Bool(Value("/HeeftFiscalePartner()")));
    EXPECT_FALSE(Bool(Value("/HeleJaarFiscalePartner()")));
    for (const char* klaar : {"aangever.bDone", "aangever.persoon.bDone", "partner.bDone"})
        EXPECT_TRUE(Bool(Value(klaar))) << klaar;
}

// Living together, but never registered on one address in 2012: the housemate, the fiscal
// partner before, moved into a care home on 1 October and did not die; chosen to be fiscal
// partners the whole year. The partner as in the first way.
TEST_F(EveryAnswerWalk, ANewReturnWithAHousemateInACareHomeChoosingTheWholeYear) {
    ASSERT_NO_FATAL_FAILURE(Persoon({Nee(), Nee()}));
    Verder("Burgerlijke staat", "geen-burgerlijke-staat");
    Beantwoord({Nee(), Ja(), Nee(), Nee(), Ja(), Ja(), Typ("0110"), Nee(), Ja()});
    Picture("burgerlijke-staat");
    Verder("Gegevens van uw partner", "geen-partner");
    Beantwoord({Typ("A. Bakker"), Typ("123456782"), Typ("20051977"), Nee(), Ja(), Nee()});
    Picture("partner");
    Verder("Werk en woning", "geen-werk");
    ASSERT_NO_FATAL_FAILURE(TotDeBerekening(false));
    ASSERT_NO_FATAL_FAILURE(Bewaard());
    const std::string s = "aangever.burgerlijkeStaat.samenwonend.";
    ExpectSaved({
        {s + "heleJaarAdresVraag.cAntwoord", "N"},
        {s + "deelJaarAdresVraag.cAntwoord", "N"},
        {s + "verzorgingshuisVraag.cAntwoord", "J"},
        {s + "verzorgingshuis.huisgenootWasFipa.cAntwoord", "J"},
        {s + "verzorgingshuis.verzorgingshuisPeriode.dmTot", "0110"},
        {s + "overlijdensVraag.cAntwoord", "N"},
        {s + "keuzeFiscalePartnerVraag.cAntwoord", "J"},
        {"aangever.gezamenlijkeAangifteVraag.cAntwoord", "N"},
    });
    EXPECT_TRUE(Bool(Value("/HeleJaarFiscalePartner()")));
    for (const char* klaar : {"aangever.bDone", "aangever.persoon.bDone", "partner.bDone"})
        EXPECT_TRUE(Bool(Value(klaar))) << klaar;
}

// A pre-filled couple (the file both helps start from: the declarant moved on 1 May from the old
// home, which stood empty and for sale until it was sold, to the new home; a holiday home, a
// building plot, a mortgage and a consumer loan) answered the other way than the other walks do:
// the declarant's pre-filled account is not right (another one typed); married all year; the
// partner got a letter with her account, the two file together and her refund goes to another
// account (typed). In the real-estate help the new home was used for the declarant's own business;
// in the debts help the mortgage is finished first as wholly for the own home with no home sold
// with surplus value, then on the help's screen a home was sold with surplus value after all that
// was not used wholly for the new home: the help refuses until the mortgage is specified again,
// split between the own home and the other part (box 3). Taken over, on through the own home, box
// 3 and the division to the computation.
// By hand (2012):
// - The mortgage of 200,000 (1 January and 31 December), split 150,000 own home and 50,000 other
//   part at both dates; its interest of 8,000 split in proportion: 150,000 / 200,000 x 8,000 =
//   6,000 for the own home, 2,000 for the other part.
// - Own home: the notional rental value as placed, 495 (the old home to 30 April) + 1,204 (the
//   new home from 1 May) = 1,699, less the interest of 6,000: -4,301, taken whole by the
//   declarant.
// - Box 3 (1 January): the holiday home 150,000 and the plot 50,000, 200,000; debts: the consumer
//   loan 10,000 and the mortgage's other part 50,000, 60,000, less the partners' threshold of
//   5,800: 54,200; 200,000 - 54,200 = 145,800, less twice the tax-free capital of 21,139
//   (42,278): a base of 103,522, divided 50,000 and 53,522.
TEST_F(EveryAnswerWalk, APrefilledCoupleAnsweredTheOtherWayThroughBothHelps) {
    ASSERT_NO_FATAL_FAILURE(StartOnThePrefilled("beide-hulpen.ZQV2012"));
    // From the pre-filled birth date: the address; the pre-filled account is not right.
    Beantwoord({Voorbij(), Typ("Beukenweg 2"), Typ("8022BB"), Typ("Zwolle"), Voorbij(), Nee(),
                Typ("NL20INGB0001234567")});
    Picture("persoon");
    Verder("Burgerlijke staat", "geen-burgerlijke-staat");
    Beantwoord({Ja(), Ja()});
    Verder("Gegevens van uw partner", "geen-partner");
    // Past the pre-filled birth date: a letter, together, the refund not on its account.
    Beantwoord({Voorbij(), Ja(), Ja(), Nee(), Typ("NL39RABO0300065264")});
    Picture("partner");
    Verder("Gegevens overnemen", "geen-overnemen");
    // The properties and debts go to the helps first.
    ASSERT_NO_FATAL_FAILURE(ConfirmTheHelpComesFirst());

    ClickMenu(171);
    ASSERT_TRUE(AwaitTitle("Onroerende zaken")) << Title();
    // The old home as in the other walk: empty and for sale after the move.
    auto pand = OpenProperty(2);
    ASSERT_EQ(pand.second, "Onroerende zaak") << Picture("geen-pand");
    Tab(6);
    Press(Key::kSpace);
    ASSERT_TRUE(ConfirmWindow(pand.first));
    // The new home, used for a business: yes, the declarant's own. The outcome names the home in
    // box 1 and the business part with the profit, and not that it was only a main residence.
    pand = OpenProperty(2);
    ASSERT_EQ(pand.second, "Onroerende zaak");
    Tab(4);
    Press(Key::kSpace);
    Tab(2);
    Press(Key::kSpace);
    Tab();
    Picture("eigen-onderneming");
    ASSERT_TRUE(ConfirmWindow(pand.first)) << Picture("onderneming-geweigerd");
    pand = OpenProperty(2);
    ASSERT_EQ(pand.second, "Onroerende zaak");
    AnswerHolidayHome();
    ASSERT_TRUE(ConfirmWindow(pand.first));
    pand = OpenProperty(2);
    ASSERT_EQ(pand.second, "Onroerende zaak");
    AnswerPlot("50000");
    ASSERT_TRUE(ConfirmWindow(pand.first));
    Tab(3);
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitTitle("(Hypotheek)schulden")) << Title() << Picture("geen-schulden");

    // The mortgage finished as wholly for the own home, no home sold with surplus value; the
    // consumer loan wholly for consumption.
    ASSERT_NO_FATAL_FAILURE(SpecifyTheMortgageAndTheLoan());
    // On the help's screen: a home sold with surplus value after all, not used wholly for the new
    // home. The help refuses: the mortgage is to be specified again.
    Tab(2);
    AnswerYes();
    AnswerNo(false);
    Picture("overwaarde");
    Press(Key::kReturn);
    const auto weigering = AwaitPopupUnless(
        [&] { return Title().find("(Hypotheek)schulden") == std::string::npos; }, 10s);
    ASSERT_EQ(weigering.second, "Fout!") << Title() << Picture("overwaarde-niet-geweigerd");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(weigering.first));
    // The focus on the mortgage's "Specificeren": its window, past the three answers and the
    // account's balances to the split: 150,000 own home and 50,000 other part at both dates;
    // the balance and the split did not change: not taken up and repaid, one rate.
    Press(Key::kSpace);
    const auto hypotheek = AwaitPopup(10s);
    ASSERT_EQ(hypotheek.second, "Hypotheek") << Picture("geen-hypotheek");
    Tab(9);
    Beantwoord({Typ("150000"), Typ("50000"), Typ("150000"), Typ("50000"), Nee(), Nee()});
    Picture("verdeling-hypotheek");
    ASSERT_TRUE(ConfirmWindow(hypotheek.first)) << Picture("hypotheek-geweigerd");
    // F3 finishes the help; "Gegevens overnemen" (below the partner's data) takes everything
    // over, the helps' outcomes with it.
    ASSERT_NO_FATAL_FAILURE(FinishTheHelpBeforeTheTakeOver(Key::kF3));
    ASSERT_NO_FATAL_FAILURE(TakeOver(84));
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Eigen woning"));
    // The own home as the other walk of this file fills it: sold and bought, the debt not
    // increased, the sold home went for its debt, the new one cost 320,000; the only owners; the
    // placed special situation and the placed mortgage confirmed in their windows.
    Tab(4);
    AnswerNo();
    for (const char* text : {"240000", "240000", "320000"})
        TypeTab(text);
    AnswerYes();
    Tab(2);
    Press(Key::kSpace);
    const auto bijz = AwaitPopup(10s);
    ASSERT_EQ(bijz.second, "Bijzondere situaties") << Picture("geen-bijzondere-situaties");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(bijz.first));
    Tab(15);
    Tab();
    AnswerNo();
    Tab();
    Press(Key::kSpace);
    const auto kosten = AwaitPopup(10s);
    ASSERT_EQ(kosten.second, "Hypotheken en kosten") << Picture("geen-kosten");
    Settle();
    Picture("hypotheken-en-kosten");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(kosten.first));
    Picture("eigen-woning");
    BackTab();
    ASSERT_NO_FATAL_FAILURE(ThroughBox3());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Verdeling tussen u en uw partner", LetOp::kYes));
    // The division: the own home's result (4,301 deducted) wholly to the declarant, box 3's
    // base of 103,522 as 50,000 and 53,522.
    Beantwoord({Typ("4301"), Typ("0"), Typ("50000"), Typ("53522")});
    ASSERT_TRUE(Leave("Verdeling")) << Title() << Picture("verdeling-geweigerd");
    // The credits of each: no parental leave or young child, no Wajong benefit.
    ASSERT_TRUE(AwaitTitle("Heffingskortingen van u")) << Title() << Picture("geen-kortingen");
    Beantwoord({Nee(), Nee()});
    Verder("Heffingskortingen van Bakker-de Wit, M.", "geen-kortingen-partner");
    Beantwoord({Nee(), Nee()});
    Verder("Berekening voor u", "geen-berekening");
    Picture("berekening");

    ASSERT_NO_FATAL_FAILURE(Bewaard());
    ExpectSaved({
        {"aangever.persoon.rekOvixVraag.cAntwoord", "N"},
        {"aangever.persoon.sRekeningNummer", "NL20INGB0001234567"},
        {"aangever.burgerlijkeStaat.getrouwdVraag.cAntwoord", "J"},
        {"aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", "J"},
        {"partner.persoon.berichtKorvandelVraag.cAntwoord", "J"},
        {"aangever.gezamenlijkeAangifteVraag.cAntwoord", "J"},
        {"partner.persoon.rekVraag.cAntwoord", "N"},
        {"partner.persoon.sRekeningNummer", "NL39RABO0300065264"},
        {"aangever.onrZakenWizard.cGebruikWizard", "J"},
        {"aangever.schuldWizard.cGebruikWizard", "J"},
        {"aangever.schuldWizard.overwaardeVerkoopNa2004.cAntwoord", "J"},
        {"aangever.schuldWizard.overwaardeGebruiktVoorNieuweWoning.cAntwoord", "N"},
    });
    EXPECT_TRUE(Bool(Value("aangever.GezamenlijkeAangifte()")));
    for (const char* klaar : {"aangever.bDone", "aangever.persoon.bDone", "partner.bDone",
                              "aangever.onrZakenWizard.bDone", "aangever.schuldWizard.bDone"})
        EXPECT_TRUE(Bool(Value(klaar))) << klaar;
    // The mortgage's parts where they belong: 150,000 and its interest of 6,000 in the own home,
    // 50,000 with the consumer loan in box 3; the new home in the own home.
    const std::string h = "aangever.schuldWizard.schuldSpecificatie(0).";
    EXPECT_EQ(Double(Value(h + "BDRBox1EigenWoningSchuldWaarde3112()")), 150000.0);
    EXPECT_EQ(Double(Value(h + "BDRBox1EigenWoningSchuldRente()")), 6000.0);
    EXPECT_EQ(Double(Value(h + "BDRBox3SchuldWaarde0101()")), 50000.0);
    EXPECT_EQ(Double(Value("aangever.box1.eigenwoningen.eigenwoning.renteEnFinanKstn.Bedrag()")),
              6000.0);
    EXPECT_EQ(Double(Value("aangever.box3.schuld.Totaal()")), 60000.0);
    EXPECT_EQ(Double(Value("aangever.box3.TotaalSchulden()")), 54200.0);
    EXPECT_EQ(Double(Value("aangever.box3.GrondslagVoordeelSparenBeleggen()")), 103522.0);
    EXPECT_EQ(Text("aangever.box1.eigenwoningen.eigenwoning.woningHoofd.regels(1).sAdres"),
              "8022BB 2");
    // The new home's window of the help, opened on the saved return: its outcome puts the home
    // in box 1 and the business part with the profit, and does not also say that it was only a
    // main residence.
    const std::string nieuw = "aangever.onrZakenWizard.onroerendeZaken.regels(1).";
    ASSERT_EQ(Text(nieuw + "sWozAdres"), "8022BB 2");
    ASSERT_TRUE(main->doTask(Task("VIWOZ")));
    BaseController* knop = Field(nieuw + "situatie.bDone");
    ASSERT_NE(knop, nullptr);
    knop->View()->Clicked();
    ScreenController* venster = ScreenController::getScreenController();
    ASSERT_NE(venster, main.get());
    const std::vector<std::string> uitkomst = ShownLabels();
    const auto toont = [&](const std::string& deel) {
        return std::any_of(uitkomst.begin(), uitkomst.end(), [&](const std::string& tekst) {
            return tekst.find(deel) != std::string::npos;
        });
    };
    EXPECT_TRUE(toont("hoort in box 1 bij de winst uit onderneming"))
        << ::testing::PrintToString(uitkomst);
    EXPECT_FALSE(toont("alleen uw hoofdverblijf")) << ::testing::PrintToString(uitkomst);
    venster->doCancel();
}

}  // namespace
}  // namespace realwalk

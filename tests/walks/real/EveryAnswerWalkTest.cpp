// Every yes/no question of the personal screens ("Uw persoonlijke gegevens", "Burgerlijke staat",
// "Gegevens van uw partner") answered each way on the installed program with the keys, for a new
// return, and on to the computation: each answer is taken where it is given (the screen goes on
// without a box), nothing that the answer does not concern is lost on the way (the screens
// already done stay done, the partner's tasks stay while the partner is one), and the saved
// return holds what was answered. The two new returns answer the questions the two ways: one
// lives together with a housemate who is a fiscal partner through a child on their address, the
// other married in July.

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
        ASSERT_NE(Title().find("Berekening"), std::string::npos) << Title() << Picture("geen-berekening");
        Picture("berekening");
    }
    // Quit answering yes, and the saved return read back with the task menu.
    void Bewaard() {
        EXPECT_FALSE(QuitAnsweringYes().empty());
        ASSERT_NO_FATAL_FAILURE(OpenSaved());
        ASSERT_NO_FATAL_FAILURE(OpenMain());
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

}  // namespace
}  // namespace realwalk

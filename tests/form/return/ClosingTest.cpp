// The closing step applies once the return has been sent; the statement texts about joint
// filing follow the partner questions and the person's display sequence.

#include "tests/support/ReturnFixture.h"

namespace {

// A root whose return counts as complete whenever the test says so.
class KlaarRoot : public ZQCGOM {
public:
    // The test drives completeness through a plain flag, so no test has to fill in a whole return
    // first. The flag starts false, which leaves the return incomplete until a test sets it.
    GOM_OVERRIDE(VDone) { return EVariant(klaar); }
    bool klaar = false;
};

class Closing : public ReturnModelTest<KlaarRoot> {
protected:
    void SetUp() override {
        ReturnModelTest<KlaarRoot>::SetUp();
        Huishouden(true);
    }
    static void Vraag(CVraag* v, char c) { Zet(v, "cAntwoord", EVariant(c)); }
    CAangifteTekst* T() const { return P()->aangifteTekst(0); }
    // Drops the remembered results before asking, because the tests change klaar and the members
    // between calls and a result kept from an earlier call would hide the change.
    bool Afsluiting() {
        Cache::Reset();
        return A()->afsluiting(0)->Valid();
    }
};

TEST_F(Closing, TheClosingStepAppliesOnceTheReturnIsSent) {
    EXPECT_FALSE(Afsluiting());
    // Three conditions are met one by one: complete, bDone, bVerzendOk. The step stays closed
    // after the second and opens with the third.
    root->klaar = true;
    Zet(A()->verzend(0), "bDone", EVariant(true));
    EXPECT_FALSE(Afsluiting());
    Zet(A()->verzend(0), "bVerzendOk", EVariant(true));
    EXPECT_TRUE(Afsluiting());
    // Both persons lead to one and the same closing component, so what is checked through the
    // declarant holds for the partner.
    EXPECT_EQ(P()->afsluiting(0), A()->afsluiting(0));
}

TEST_F(Closing, StatementTextsFollowThePartnerQuestions) {
    // A space for gezamenlijk means that the joint filing question is left alone in that row.
    struct {
        const char* naam;
        char doetAangifte, gezamenlijk;
        bool geenGezamenlijk, mogelijk, geenAangifte;
    } const gevallen[] = {
        {"gezamenlijk", 'J', 'J', false, true, false},
        {"apart", 'J', 'N', true, false, false},
        {"partner doet geen aangifte", 'N', ' ', false, false, true},
    };
    Vraag(P()->persoon(0)->berichtKorvandelVraag(0), 'N');
    Vraag(P()->persoon(0)->rekNieuwVraag(0), 'N');
    for (const auto& g : gevallen) {
        Vraag(A()->partnerAangifteVraag(0), g.doetAangifte);
        // Answers stay in the model from row to row. In the third row the joint question still
        // holds the 'N' of the second, yet geenGezamenlijk must be false because the partner does
        // not file.
        if (g.gezamenlijk != ' ') Vraag(A()->gezamenlijkeAangifteVraag(0), g.gezamenlijk);
        if (g.doetAangifte == 'N') Vraag(A()->partnerInkomenVraag(0), 'J');
        Cache::Reset();
        EXPECT_TRUE(T()->Valid()) << g.naam;
        EXPECT_EQ(Bool(T()->VISGeenGezamenlijkeAangifte()), g.geenGezamenlijk) << g.naam;
        EXPECT_EQ(Bool(T()->VISGezamenlijkeAangifteMogelijk()), g.mogelijk) << g.naam;
        EXPECT_EQ(Bool(T()->VISPartnerGeenAangifte()), g.geenAangifte) << g.naam;
    }
}

TEST_F(Closing, StatementTextsAreFalseWhileTheQuestionBeforeIsOpen) {
    Vraag(P()->persoon(0)->berichtKorvandelVraag(0), 'N');
    Vraag(A()->partnerAangifteVraag(0), 'J');
    // These are the answers of the row "gezamenlijk" above, where joint filing is possible, so a
    // false here can come only from the question left open.
    Vraag(A()->gezamenlijkeAangifteVraag(0), 'J');
    // The account question before the texts is not answered.
    Cache::Reset();
    EXPECT_FALSE(T()->Valid());
    EXPECT_FALSE(Bool(T()->VISGezamenlijkeAangifteMogelijk()));
    EXPECT_FALSE(Bool(T()->VISGeenGezamenlijkeAangifte()));
    EXPECT_FALSE(Bool(T()->VISPartnerGeenAangifte()));
}

}  // namespace

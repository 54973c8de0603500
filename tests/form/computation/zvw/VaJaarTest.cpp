// The provisional assessment for the next year: when each person's section applies (identified
// persons, a joint return, a partner who died before or after 30 September), the second question
// after a yes to the first, and the texts and the note that read both persons' answers.

#include "form/computation/assessment/VaJaar.h"
#include "tests/form/computation/zvw/ZvwFixture.h"

namespace {

class VaJaar : public ZvwTest {
protected:
    CVaJaar1* VA() const { return A()->vaJaar1(0); }
    CVaJaar1* VP() const { return P()->vaJaar1(0); }

    // Both persons received a provisional assessment; 'J' or 'N' on whether its data are right.
    void Kloppen(char aangever, char partner) {
        Vraag(VA()->vaGekregenVraag(0), 'J');
        Vraag(VP()->vaGekregenVraag(0), 'J');
        Vraag(VA()->vaKloppenGegevensVraag(0), aangever);
        Vraag(VP()->vaKloppenGegevensVraag(0), partner);
    }
};

TEST_F(VaJaar, DeclarantsSectionNeedsTheIdentifiedDeclarant) {
    EXPECT_FALSE(VA()->Valid());
    Alleen();
    EXPECT_TRUE(VA()->Valid());
    EXPECT_FALSE(VP()->Valid());
    // The second question follows a yes to the first.
    EXPECT_FALSE(VA()->vaKloppenGegevensVraag(0)->Valid());
    Vraag(VA()->vaGekregenVraag(0), 'J');
    EXPECT_TRUE(VA()->vaKloppenGegevensVraag(0)->Valid());
    Vraag(VA()->vaGekregenVraag(0), 'N');
    EXPECT_FALSE(VA()->vaKloppenGegevensVraag(0)->Valid());
}

TEST_F(VaJaar, PartnersSectionInAJointReturnOnly) {
    Huishouden(true);
    EXPECT_TRUE(VA()->Valid());
    EXPECT_FALSE(VP()->Valid());
    Gezamenlijk();
    EXPECT_TRUE(VP()->Valid());
}

TEST_F(VaJaar, PartnerWhoDiedAfterTheThirdQuarterKeepsTheSection) {
    PartnerOverleden(1, 10);
    ASSERT_TRUE(A()->burgerlijkeStaat(0)->IsPartnerOverleden());
    ASSERT_TRUE(Bool(P()->GezamenlijkeAangifte()));
    EXPECT_TRUE(VP()->Valid());
    PartnerOverleden(30, 9);
    EXPECT_FALSE(VP()->Valid());
}

TEST_F(VaJaar, TextsAndNoteReadBothPersons) {
    Gezamenlijk();
    Zet(P(), "sNaam", EVariant("Anna"));
    struct Geval {
        char aangever, partner;
        const char* tekst;
        bool melding;
    };
    const Geval gevallen[] = {
        {'N', 'N', "u of Anna", true},
        {'J', 'N', "Anna", true},
        {'N', 'J', "u", true},
        {'J', 'J', "u", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(1, g.aangever) + g.partner);
        Kloppen(g.aangever, g.partner);
        EXPECT_EQ(Tekst(VA()->TXTUUofNaamFiPaNaamFiPa()), g.tekst);
        EXPECT_EQ(Tekst(VP()->TXTUUofNaamFiPaNaamFiPa()), g.tekst);
        EXPECT_EQ(Bool(VA()->VISControleerVAMelding()), g.melding);
        EXPECT_EQ(Bool(VP()->VISControleerVAMelding()), g.melding);
    }
}

TEST_F(VaJaar, TextOnWhoReceivedNone) {
    Gezamenlijk();
    Zet(P(), "sNaam", EVariant("Anna"));
    struct Geval {
        char aangever, partner;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {'N', 'N', "u of Anna"},
        {'N', 'J', "u"},
        {'J', 'N', "Anna"},
        {'J', 'J', ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(1, g.aangever) + g.partner);
        Vraag(VA()->vaGekregenVraag(0), g.aangever);
        Vraag(VP()->vaGekregenVraag(0), g.partner);
        EXPECT_EQ(Tekst(VA()->TXTUUofNaamFiPaNaamFiPa2()), g.tekst);
        // A "no" to the first question leaves the second unasked: no note.
        EXPECT_FALSE(Bool(VA()->VISControleerVAMelding()));
    }
}

}  // namespace

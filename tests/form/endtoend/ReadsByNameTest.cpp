// Every read by name the rules of the return make must lead to a child, member or rule of the
// model of a joint return: a name that leads nowhere reads as empty without a sound and hides a
// fault (a rule that reads a stand-in's name reaches the stand-in at its own name and place, or
// calls it). The households of HouseholdTest check the reads of their own computation; here a
// joint return is filled and every rule of every section is read, with every tick box ticked and
// without.

#include <cstring>

#include "tests/form/endtoend/NaamRegister.h"
#include "tests/support/AssessmentFixture.h"

namespace {

class ReadsByNameTest : public AssessmentTest {
protected:
    // Reads every rule of every component (actions and edit rules left out: they change the
    // return).
    static void LeesAlleRegels() {
        for (int i = Component::RootIndex(); i >= 0 && i < Component::Count(); ++i) {
            Component* c = Component::Index(i);
            if (!c) continue;
            GomRefType kind = GRT_NONE;
            const char* naam = nullptr;
            for (int m = 0; Component::MemberInfo(c, m, &kind, &naam); ++m) {
                if (kind != GRT_RULE || !naam) continue;
                if (!std::strncmp(naam, "ACT", 3) || !std::strncmp(naam, "EDI", 3)) continue;
                c->Method(m, EVariant::NULLVariant, false);
            }
        }
    }
    // Ticks every tick box of the model.
    static void VinkAlles() {
        for (int i = Component::RootIndex(); i >= 0 && i < Component::Count(); ++i) {
            if (auto* vinkje = dynamic_cast<CBool*>(Component::Index(i))) Vink(vinkje);
        }
    }
    void GezamenlijkMetLoon() {
        Gezamenlijk();
        Loon(A(), B(40000), B(9000));
        Loon(P(), B(12000), B(1000));
        Vink(BA()->loonCheck(0));
        Vink(BP()->loonCheck(0));
    }
};

TEST_F(ReadsByNameTest, EveryRuleOfAJointReturnReadsOnlyNamesThatExist) {
    GezamenlijkMetLoon();
    NaamRegister namen;
    LeesAlleRegels();
    EXPECT_GT(namen.Gevraagd(), 0);
    EXPECT_TRUE(namen.AllesGevonden());
}

TEST_F(ReadsByNameTest, WithEveryTickBoxTickedTooOnlyNamesThatExistAreRead) {
    GezamenlijkMetLoon();
    VinkAlles();
    NaamRegister namen;
    LeesAlleRegels();
    EXPECT_TRUE(namen.AllesGevonden());
}

}  // namespace

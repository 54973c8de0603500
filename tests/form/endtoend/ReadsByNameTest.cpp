// Every read by name the rules of the return make must lead to a child, member or rule of the
// model of a joint return: a name that leads nowhere reads as empty without a sound and hides a
// fault (a rule that reads a stand-in's name reaches the stand-in at its own name and place, or
// calls it). The households of HouseholdTest check the reads of their own computation; here a
// joint return is filled and every rule of every section is read, with every tick box ticked and
// without. Whatever path a rule takes, no read by name in the model's sources may name an
// operation outside the member tables; and a text rule gives a text, not a text turned into an
// amount by the variable it passed through.

#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "runtime/blocks/ModelPad.h"
#include "tests/form/endtoend/BronLezen.h"
#include "tests/form/endtoend/NaamRegister.h"
#include "tests/support/AssessmentFixture.h"

namespace {

class ReadsByNameTest : public AssessmentTest {
protected:
    // Reads every rule of every component (actions and edit rules left out: they change the
    // return), giving each value to gelezen with its component and name.
    static void LeesAlleRegels(
        const std::function<void(Component*, const char*, const EVariant&)>& gelezen = {}) {
        for (int i = Component::RootIndex(); i >= 0 && i < Component::Count(); ++i) {
            Component* c = Component::Index(i);
            if (!c) continue;
            GomRefType kind = GRT_NONE;
            const char* naam = nullptr;
            for (int m = 0; Component::MemberInfo(c, m, &kind, &naam); ++m) {
                if (kind != GRT_RULE || !naam) continue;
                if (!std::strncmp(naam, "ACT", 3) || !std::strncmp(naam, "EDI", 3)) continue;
                const EVariant v = c->Method(m, EVariant::NULLVariant, false);
                if (gelezen) gelezen(c, naam, v);
            }
        }
    }
    // The text rules (prefix TXT) of every component whose value is an amount, as
    // "component : rule = value". Those that are amounts or numbers despite their prefix (twice
    // the study norm, the no-assessment bound, the number 0, the Zvw rate, the deposit interest)
    // are left out.
    static std::set<std::string> TekstRegelsMetBedrag() {
        static const std::set<std::string> kBedragen = {"TXTTweeKeerTotaalNormbedrag",
                                                        "TXTGrensAanslag", "TXTNulEuro",
                                                        "TXTpercZvw", "TXTDepotrente"};
        std::set<std::string> fout;
        LeesAlleRegels([&](Component* c, const char* naam, const EVariant& v) {
            if (std::strncmp(naam, "TXT", 3) != 0 || kBedragen.count(naam)) return;
            if (v.IsNone() || !v.IsBedrag()) return;
            const char* vol = Component::FullName(c->Item(), -1);
            fout.insert(std::string(vol ? vol : "?") + " : " + naam + " = " +
                        (v.IsNil() ? std::string("<leeg>") : std::string(v.Get())));
        });
        return fout;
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

TEST_F(ReadsByNameTest, TextRulesGiveTextsWithAndWithoutEveryTickBox) {
    GezamenlijkMetLoon();
    EXPECT_EQ(TekstRegelsMetBedrag(), std::set<std::string>{});
    VinkAlles();
    EXPECT_EQ(TekstRegelsMetBedrag(), std::set<std::string>{});
}

// The other person's threshold income in the message of each person's return, from the other
// person's box 1 overview of the real model: the overview's income from work and home is an
// operation outside its member table, which a read by name could never find.
TEST_F(ReadsByNameTest, OtherPersonsThresholdIncomeReadsTheRealOverview) {
    Gezamenlijk();
    Loon(A(), B(25000));
    Loon(P(), EVariant(30000.70));
    Vink(BA()->loonCheck(0));
    Vink(BP()->loonCheck(0));
    Vink(modelpad::Vinkje(A(), "aftrek", "giftenCheck"));
    Component* drempel = modelpad::Kind(A(), {"aftrek", "drempelInkomen"});
    ASSERT_NE(drempel, nullptr);
    NaamRegister namen;
    Cache::Reset();
    // 30,000.70 rounded down on the declarant's return; the declarant's 25,000 on the partner's.
    EXPECT_EQ(Double(modelpad::Lees(drempel, "BERdrempelinkomenAnder")), 30000);
    host.HostSelectPerson(true);
    Cache::Reset();
    EXPECT_EQ(Double(modelpad::Lees(drempel, "BERdrempelinkomenAnder")), 25000);
    host.HostSelectPerson(false);
    EXPECT_TRUE(namen.AllesGevonden());
}

// Every read by name in the model's sources (form/) names a member or rule that some member
// table declares (form/ and runtime/): an operation outside the tables is called instead
// (modelpad::RoepOp, RoepVanafRoot), whichever path of the rule reaches it.
TEST(ReadsByNameSources, EveryNameReadByNameIsInAMemberTable) {
    using namespace bronlezen;
    const std::string bron = VELMORA_SOURCE_DIR;
    const std::vector<Bestand> model = Bestanden(bron, "form");
    std::vector<Bestand> alle = model;
    for (Bestand& b : Bestanden(bron, "runtime"))
        alle.push_back(std::move(b));
    const std::set<std::string> leden = Leden(alle);
    const std::vector<Lezing> lezingen = Lezingen(model, Constanten(alle));
    // The scan sees the tables and the reads (a broken scan passes nothing by finding nothing).
    ASSERT_GT(leden.size(), 1000u);
    ASSERT_GT(lezingen.size(), 100u);
    EXPECT_TRUE(leden.count("Totaal") && leden.count("bGeselecteerd"));
    std::set<std::string> missers;
    for (const Lezing& l : lezingen)
        if (!leden.count(l.lid)) missers.insert(l.waar + " " + l.roep + " " + l.lid);
    EXPECT_EQ(missers, std::set<std::string>{});
}

}  // namespace

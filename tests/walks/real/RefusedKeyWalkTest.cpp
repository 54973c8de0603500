// Keys a field does not take, typed over its selected value on the installed program: a letter, a
// sign and a space leave the value as it was, on the screen and in the saved return, in an amount,
// a date and a citizen number.

#include <string>
#include <utility>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class RefusedKeyWalk : public RealWalk {
protected:
    // From the field after it, the field is entered again with Shift+Tab (its value selected),
    // takes the key and is left with Tab, for each key in turn: the key is ignored without a
    // box, and the value stays. Pictured as <name>-<key>.
    void TypeOverAgain(const std::string& name) {
        const std::pair<const char*, const char*> keys[] = {
            {"a", "a"}, {"+", "plus"}, {" ", "spatie"}};
        for (const auto& [key, word] : keys) {
            BackTab();
            Type(key);
            const std::string picture = Picture(name + "-" + word);
            EXPECT_EQ(Top(), window) << "a box after '" << key << "': " << picture;
            Tab();
        }
    }
};

// A new return typed with the keys. On "Uw persoonlijke gegevens" the birth date 01061960 and the
// citizen number 111222333 typed, each entered again with Shift+Tab and typed over with a letter,
// a plus and a space; on "Loon en uitkeringen" the wage tax of 12,000 likewise. Verder goes on
// without a box each time, and the saved return holds the citizen number, the birth date and the
// wage tax as they were typed first.
TEST_F(RefusedKeyWalk, ALetterASignOrASpaceTypedOverAValueLeavesIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    ClickName();
    TypeTab("J. de Vries");
    TypeTab("111222333");
    TypeTab("01061960");  // on to the address
    TypeOverAgain("geboortedatum");
    BackTab();  // the birth date, the field after the citizen number
    TypeOverAgain("burgerservicenummer");
    Tab();
    TypeTheAddressOnwards();
    ASSERT_TRUE(Confirm("Burgerlijke staat")) << Picture("persoonlijke-gegevens-geweigerd");
    AnswerNo();       // not married
    AnswerNo(false);  // not living together
    ASSERT_TRUE(Confirm("Werk en woning"));
    x.Press(Key::kSpace);  // a wage from an employer in the Netherlands
    ASSERT_TRUE(Confirm("Loon en uitkeringen"));
    TypeTab("Bakkerij Jansen");
    TypeTab("40000");
    TypeTab("12000");  // on to the labour credit
    TypeOverAgain("loonheffing");
    Type("1611");
    Picture("loon-en-uitkeringen");
    ASSERT_TRUE(Confirm("Andere inkomsten")) << Picture("loon-geweigerd");

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.soFi.sNr"), "111222333");
    EXPECT_EQ(Value("aangever.geboorte.dGeboorte").Format(nullptr), "01061960");
    EXPECT_EQ(Text("aangever.persoon.sAdres"), "Dorpsstraat 1");
    const std::string row = "aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).";
    EXPECT_EQ(Double(Value(row + "wLoon")), 40000.0);
    EXPECT_EQ(Double(Value(row + "wLoonheffing")), 12000.0);
    EXPECT_EQ(Double(Value(row + "wArbeidskorting")), 1611.0);
}

}  // namespace
}  // namespace realwalk

// The return message of the end-to-end households, made from the installed template as the send
// makes it: well-formed, every element at a place of the template in its order, the sections the
// household uses with their values (the wages and the computation among them) and no section
// it does not use, and the same text whatever the locale the program runs in (amounts as the "C"
// locale writes them).

#include <string>
#include <vector>

#include "tests/submission/MessageShape.h"
#include "tests/support/WalkFixture.h"

namespace {

// The check itself against a small template: what it must refuse, each case on its own.
TEST(MessageShape, RefusesWhatTheTemplateDoesNotAllow) {
    const auto form = messageshape::Parse(
        "<b maxOccurs=\"1\"><a maxOccurs=\"1\"><x maxOccurs=\"1\">p.x</x>"
        "<r maxOccurs=\"2\"><v maxOccurs=\"1\">p.r(#)</v></r>"
        "<y maxOccurs=\"1\">p.y</y></a></b>");
    ASSERT_TRUE(form);
    const struct {
        const char* message;
        bool wellFormed;
        int shapeProblems;
        int numberProblems;
    } cases[] = {
        {"<b><a><x>1</x><r><v>2.5</v></r><r><v>-3</v></r><y>2012-01-31</y></a></b>", true, 0, 0},
        {"<b><a><y>1</y><x>2</x></a></b>", true, 1, 0},                               // order
        {"<b><a><r><v>1</v></r><r><v>2</v></r><r><v>3</v></r></a></b>", true, 1, 0},  // maxOccurs
        {"<b><a><z>1</z></a></b>", true, 1, 0},                                       // unknown
        {"<b><a><r></r></a></b>", true, 1, 0},                                        // empty group
        {"<b><a><x>1,5</x><y>1.234.567</y></a></b>", true, 0, 2},                     // not "C"
        {"<b><a><x>1</y></a></b>", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto message = messageshape::Parse(c.message);
        ASSERT_EQ(message.has_value(), c.wellFormed) << c.message;
        if (!message) continue;
        EXPECT_EQ(messageshape::Shape(*message, *form).size(), std::size_t(c.shapeProblems))
            << c.message;
        std::vector<std::string> numbers;
        messageshape::NumbersNotInC(*message, "", numbers);
        EXPECT_EQ(numbers.size(), std::size_t(c.numberProblems)) << c.message;
    }
}

class MessageTest : public WalkFixture {
protected:
    void Controleer(const std::vector<std::string>& secties,
                    const std::vector<messageshape::Carried>& waarden) {
        messageshape::ExpectMessage(&messageshape::ReturnMessage, Entry("ediframe.txt", "EFR"),
                                    secties, waarden);
    }
};

// Born 01-06-1960, single, a wage of 40,000 with 12,000 wage tax.
TEST_F(MessageTest, SingleEmployee) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    Controleer({"Software", "Belastingplichtige", "BurgerlijkeStaat", "Box1", "Aanslag"},
               {{"Belastingplichtige/BSN", "111222333"},
                {"Box1/LoonWerkgever/Werkgever", "Bakkerij Jansen"},
                {"Box1/LoonWerkgever/Loon", "40000"},
                {"Box1/LoonWerkgever/Loonheffing", "12000"},
                {"Box1/LoonWerkgever/Arbeidskorting", "1611"},
                {"Aanslag/BelastbaarInkomenBox1", "40000"},
                {"Aanslag/IngehoudenBelasting", "12000"}});
}

// Born 01-01-1940, single, a pension of 19,945 with 2,500 wage tax withheld.
TEST_F(MessageTest, PensionerOver65) {
    ASSERT_NO_FATAL_FAILURE(FillSinglePensioner());
    Controleer({"Software", "Belastingplichtige", "BurgerlijkeStaat", "Box1", "Aanslag"},
               {{"Belastingplichtige/Geboortedatum", "1940-01-01"},
                {"Box1/UitkeringPensioen/Instantie", "Pensioenfonds Metaal"},
                {"Box1/UitkeringPensioen/Bedrag", "19945"},
                {"Box1/UitkeringPensioen/Loonheffing", "2500"},
                {"Aanslag/Verzamelinkomen", "19945"}});
}

// Spouses filing jointly with a wage each (32,000 and 28,000): each message names the other.
TEST_F(MessageTest, JointCouple) {
    ASSERT_NO_FATAL_FAILURE(FillJointCouple());
    Controleer({"Software", "Belastingplichtige", "Partner", "BurgerlijkeStaat", "Box1", "Aanslag"},
               {{"Partner/BSN", "123456782"}, {"Box1/LoonWerkgever/Loon", "32000"}});
    ASSERT_TRUE(CAppl::GOM::SelectPartner());
    Controleer({"Software", "Belastingplichtige", "Partner", "BurgerlijkeStaat", "Box1", "Aanslag"},
               {{"Belastingplichtige/BSN", "123456782"},
                {"Partner/BSN", "111222333"},
                {"Box1/LoonWerkgever/Loon", "28000"}});
    CAppl::GOM::SelectAangever();
}

}  // namespace

// The choices of "Afdrukken" name whose return or overview prints: the declarant's and the
// partner's names stand whole in them, as the list shows them (references replaced), however
// long the names are.

#include <string>
#include <vector>

#include "form/return/lists/PrintOpties.h"
#include "runtime/text/TextReplacer.h"
#include "tests/support/Box1Fixture.h"

namespace {

// A married couple with a joint return (the partner's choices are offered only then).
class PrintChoices : public Box1Test {
protected:
    void SetUp() override {
        Box1Test::SetUp();
        CTextReplacer::Create();
    }
    void TearDown() override {
        CTextReplacer::Delete();
        Box1Test::TearDown();
    }
    // The text of the list's row with this code, its references replaced in a buffer as large
    // as a list item's (the choice list's view replaces them so).
    std::string Keuze(const char* code) {
        CPrintOpties opties;
        for (const CKeuzeRegel* rij = opties.Lijst(); rij->code; ++rij) {
            if (std::string(rij->code) != code) continue;
            std::vector<char> buffer(1024, '\0');
            std::string(rij->tekst).copy(buffer.data(), buffer.size() - 1);
            CTextReplacer::ReplaceDynamicText(buffer.data(), static_cast<int>(buffer.size()));
            return buffer.data();
        }
        ADD_FAILURE() << "no row " << code;
        return {};
    }
};

TEST_F(PrintChoices, NameBothPersonsWhole) {
    Gezamenlijk();
    ASSERT_TRUE(Bool(A()->GezamenlijkeAangifte()));
    struct Geval {
        std::string aangever;
        std::string partner;
    };
    const std::vector<Geval> gevallen = {
        {"Jan", "Ans"},
        // The couple of the pre-filled file: the partner's name is the longer one.
        {"Vries, J. de", "Vries-Bakker, A. de"},
        // The other way round.
        {"Vries-Bakker, A. de", "Vries, J. de"},
        // The longest names a return holds (72 characters).
        {std::string(36, 'a') + " " + std::string(35, 'b'),
         std::string(35, 'c') + " " + std::string(36, 'd')},
    };
    for (const Geval& g : gevallen) {
        Zet(A(), "sNaam", EVariant(g.aangever.c_str()));
        Zet(P(), "sNaam", EVariant(g.partner.c_str()));
        EXPECT_EQ(Keuze("A"), "Hele aangifte van " + g.aangever);
        EXPECT_EQ(Keuze("Y"), "Overzicht van " + g.aangever);
        EXPECT_EQ(Keuze("P"), "Hele aangifte van " + g.partner);
        EXPECT_EQ(Keuze("Z"), "Overzicht van " + g.partner);
    }
}

}  // namespace

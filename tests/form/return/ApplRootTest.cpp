// The income-tax application with the real model root: its maker builds the root, and the
// model's person selection and printing reach the application.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/appl/ZQCAppl.h"
#include "engine/appl/Appl.h"
#include "form/model/Secties.h"
#include "form/return/ZQCGOM.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GomPrinter.h"
#include "tests/support/TestPlatformFactory.h"

namespace {

// Replaces the actual printing with a record of the script name, with "/partner" added when the
// partner is the selected person at the moment of the call.
class PrintAppl : public ZQCAppl {
public:
    bool doPrint(const char* script, bool, const char*, bool) override {
        printed.push_back(std::string(script) + (GOM::IsSelectedPartner() ? "/partner" : ""));
        return true;
    }
    std::vector<std::string> printed;
};

TEST(ApplRoot, TheMakerBuildsTheIncomeTaxRootAndTheModelReachesTheApplication) {
    // Declared before the application so that it is destroyed after it.
    TestPlatformFactory factory;
    PrintAppl appl;
    RegistreerSecties();
    // The maker has to be in place before CreateGOM, which uses it to build the root.
    ZQCAppl::SetGOMMaker(&ZQCGOM::Make);
    ASSERT_TRUE(appl.CreateGOM());
    ZQCGOM* root = ZQCGOM::Root();
    ASSERT_NE(root, nullptr);
    CGOM::CreateNewGOM(true);
    // The model's host must be the application object itself, or the print call further on would
    // not reach PrintAppl.
    EXPECT_EQ(&ZQCModelHost::get(), static_cast<ZQCModelHost*>(&appl));

    // A married declarant: the partner's return applies.
    ZQCAangifte* a = root->Aangever();
    a->soFi(0)->Nr(EVariant("111222333"), true);
    a->geboorte(0)->_Geboorte(EVariant(1, 1, 1970), true);
    a->persoon(0)->berichtKorvandelVraag(0)->Antwoord(EVariant('N'), true);
    a->persoon(0)->rekNieuwVraag(0)->Antwoord(EVariant('N'), true);
    a->burgerlijkeStaat(0)->getrouwdVraag(0)->Antwoord(EVariant('J'), true);
    a->burgerlijkeStaat(0)->getrouwd(0)->heleJaarVraag(0)->Antwoord(EVariant('J'), true);
    root->Partner()->soFi(0)->Nr(EVariant("444555666"), true);
    Cache::Reset();
    // Selection goes by number, and aangifte() follows it; an empty number goes back to the
    // declarant.
    EXPECT_TRUE(CAppl::GOM::SelectSubject("444555666"));
    EXPECT_TRUE(CAppl::GOM::IsSelectedPartner());
    EXPECT_EQ(root->aangifte(), root->partner(0));
    EXPECT_TRUE(CAppl::GOM::SelectSubject(""));
    EXPECT_TRUE(CAppl::GOM::IsSelectedAangever());

    // P asks for the partner's return while the declarant is selected. Printing has to switch to
    // the partner for the call and switch back afterwards, which the last check confirms.
    root->printerInst(0)->Aangifte(EVariant('P'), true);
    EXPECT_TRUE(Bool(root->ACTDoAfdrukken()));
    EXPECT_EQ(appl.printed, std::vector<std::string>{"aangifte.PRT/partner"});
    EXPECT_TRUE(CAppl::GOM::IsSelectedAangever());

    // The model goes while the application still exists, and the maker, which is shared by the
    // whole class, is cleared so that later tests do not inherit it.
    CAppl::DeleteGom();
    ZQCAppl::SetGOMMaker(nullptr);
}

}  // namespace

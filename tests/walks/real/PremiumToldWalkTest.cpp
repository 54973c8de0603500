// A pre-filled disability premium without its code is not taken over, and the user is told so
// on the installed program: the single person's file (premie-zonder-code.ZQV2012) imported on a
// new start, the personal data confirmed, and "Gegevens overnemen" confirmed: a box names the
// premium (its insurer, policy number and amount) and where to enter it, pictured as
// AnIncompletePremiumIsToldWhenTheDataAreTakenOver-premie.png; closed with Enter, the return
// goes on and holds no premium.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using PremiumToldWalk = RealWalk;

TEST_F(PremiumToldWalk, AnIncompletePremiumIsToldWhenTheDataAreTakenOver) {
    ASSERT_NO_FATAL_FAILURE(
        ImportTheSingle("premie-zonder-code.ZQV2012", "Dorpsstraat 3", "1234AB", "Zwolle"));
    Press(Key::kReturn);  // "Gegevens overnemen": Verder
    const auto box = AwaitPopup(10s);
    ASSERT_EQ(box.second, "Info") << Picture("geen-melding");
    Picture("premie");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(box.first));
    // Nothing else is told; the data are taken over and the return goes on.
    EXPECT_EQ(Top(), window) << Picture("nog-een-melding");
    EXPECT_TRUE(xdrive::WaitUntil(
        [&] { return Title().find("Gegevens overnemen") == std::string::npos; }, 10s))
        << Title();
    QuitAnsweringYes();
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever"),
              "Bakkerij Zoet BV");
    EXPECT_EQ(Text("aangever.box1.inkVoorziening.specPremiesAOV.betaaldInBeljaar.regels(0)."
                   "sOmschrijving"),
              "");
}

}  // namespace
}  // namespace realwalk

// The task "Vooraf ingevulde gegevens" of the installed screens over the real return model: with
// pre-filled data read it is the menu's first task and its screen opens first, showing the wages
// read; its OK runs the declarant's take-over step and marks the task done. Without pre-filled
// data the menu does not offer it.

#include <string>

#include "tests/support/WalkFixture.h"

namespace {

class PrefillScreen : public WalkFixture {
protected:
    // Writes a value raw, as an import does.
    static void Raw(const std::string& path, const EVariant& value) {
        const modelpath::detail::Ids ids = modelpath::detail::Resolve(path);
        ASSERT_GE(ids.member, 0) << path;
        CGOM::Query(ids.object, ids.member, value, true, nullptr);
    }
};

TEST_F(PrefillScreen, OfferedFirstAfterAnImportAndDoneOnOk) {
    Raw("/aangever.ovix.bHasOVIX", EVariant(true));
    Raw("/aangever.ovix.sSoFiNummer", EVariant("111222333"));
    Raw("/aangever.ovix.sNaam", EVariant("Vries, J. de"));
    Raw("/aangever.ovix.loon.regels(0).sWerkgever", EVariant("Bakkerij Zoet BV"));
    Raw("/aangever.ovix.loon.regels(0).wLoon", EVariant(38000));
    // The return's file name comes with the take-over of the declarant's number, which is not
    // part of this screen: named here.
    CGOM::getGOM()->SetBestandNaam((std::string(appl->GetDatDir()) + "11122233.ZQD").c_str());
    OpenMain();
    ASSERT_NE(Task("OVIX"), nullptr);
    EXPECT_EQ(ActiveScript(), "OVIX");
    EXPECT_TRUE(Bool(Value("aangever.gegevens.VISInkomsten()")));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value("aangever.gegevens.bDone")));
    EXPECT_EQ(ActiveScript(), "AANGEVER");
}

TEST_F(PrefillScreen, NotOfferedWithoutPrefilledData) {
    OpenMain();
    EXPECT_EQ(ActiveScript(), "AANGEVER");
    EXPECT_FALSE(Bool(Value("aangever.gegevens.VISAangeverGebruiktOVIX()")));
}

}  // namespace

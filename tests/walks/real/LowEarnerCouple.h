#pragma once

// The married low earner whose husband files a return of his own, walked through the installed
// screens (headless) up to the credit screen: the household of the payout of the general credit,
// shared by the headless walk of the credit screen's words and the walk of the real program.
//
// She was born on 1 June 1960 and earned a wage of 2,000 (nothing withheld, no labour credit on
// the wage statement); she was married all year to M. Bakker (born 5 October 1958), who files his
// own return: they do not file together, and his income is not asked anywhere else.

#include <string>

#include <gtest/gtest.h>

#include "tests/support/WalkFixture.h"

namespace lowearner {

// A fixture (WalkFixture or one derived from it) with the steps of this household. The fields are
// typed through the views (WalkFixture's own Type, which the real walk's keys do not hide here).
template <class Fixture>
class WithTheLowEarner : public Fixture {
protected:
    // From the start to the credit screen (open), every screen before it confirmed.
    void MarriedLowEarnerToTheCredits() {
        ASSERT_NO_FATAL_FAILURE(this->MarriedToPartner("01-06-1960"));
        EXPECT_TRUE(WalkFixture::Type("partner.sNaam", "M. Bakker"));
        EXPECT_TRUE(WalkFixture::Type("partner.soFi.sNr", "123456782"));
        EXPECT_TRUE(WalkFixture::Type("partner.geboorte.dGeboorte", "05-10-1958"));
        EXPECT_TRUE(WalkFixture::Answer("partner.persoon.berichtKorvandelVraag", 'N'));
        EXPECT_TRUE(WalkFixture::Answer("aangever.partnerAangifteVraag", 'J'));
        EXPECT_TRUE(WalkFixture::Answer("aangever.gezamenlijkeAangifteVraag", 'N'));
        if (WalkFixture::Field("partner.persoon.rekNieuwVraag.cAntwoord")) {
            EXPECT_TRUE(WalkFixture::Answer("partner.persoon.rekNieuwVraag", 'N'));
        }
        ASSERT_TRUE(this->main->doOk()) << ::testing::PrintToString(this->Shown());
        ASSERT_EQ(WalkFixture::ActiveScript(), "VBOX11");
        EXPECT_TRUE(WalkFixture::Tick("aangever.box1.binnenlandVraag"));
        ASSERT_TRUE(this->main->doOk()) << ::testing::PrintToString(this->Shown());
        ASSERT_EQ(WalkFixture::ActiveScript(), "INKWERK");
        this->FillWage("aangever", "Bakkerij Jansen", "2000", "0", "0");
        ASSERT_TRUE(this->main->doOk()) << ::testing::PrintToString(this->Shown());
        ASSERT_NO_FATAL_FAILURE(this->OkTot("KORTING"));
    }
};

}  // namespace lowearner

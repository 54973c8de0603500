// The collective income of each person: empty while the overview does not apply, 0 for an
// overview without income, the box 1 income as it stands (a loss included), the same figure in
// both overviews, and the other person's collective income for the message of a partner who
// claims the payout of the general tax credit.

#include "form/computation/assessment/VerzamelInkomen.h"
#include "tests/form/computation/zvw/ZvwFixture.h"

namespace {

class VerzamelInkomen : public ZvwTest {
protected:
    COverzichtVerzamelInkomen* VI(ZQCAangifte* a) const {
        return a->overzicht(0)->overzichtVerzamelInkomen(0);
    }
    // A joint return with the domestic wages of each partner.
    void LoonGezamenlijk(long aangever, long partner) {
        Gezamenlijk();
        Vink(BA()->binnenlandVraag(0));
        Vink(BA()->loonCheck(0));
        Bedrag(BA()->loon(0)->binnenland(0)->loonTegenwoordig(0)->regels(0), "wLoon", B(aangever));
        Vink(BP()->loonCheck(0));
        Bedrag(BP()->loon(0)->binnenland(0)->loonTegenwoordig(0)->regels(0), "wLoon", B(partner));
    }
};

TEST_F(VerzamelInkomen, EmptyWithoutOverviewAndZeroWithoutIncome) {
    EXPECT_TRUE(VI(A())->VerzamelInkomen().IsNil());  // the declarant is not identified yet
    Alleen();
    EXPECT_TRUE(Gelijk(VI(A())->VerzamelInkomen(), B(0)));
    EXPECT_TRUE(VI(A())->InkomenUitWerkEnWoning().IsNil());
    EXPECT_TRUE(VI(P())->VerzamelInkomen().IsNil());  // no partner
}

TEST_F(VerzamelInkomen, BoxOneIncomeAndALoss) {
    Alleen();
    LoonNederland(32000);
    EXPECT_TRUE(Gelijk(VI(A())->InkomenUitWerkEnWoning(), B(32000)));
    EXPECT_TRUE(Gelijk(VI(A())->VerzamelInkomen(), B(32000)));
    EXPECT_TRUE(
        Gelijk(Pad("aangever.overzicht.overzichtVerzamelInkomen.VerzamelInkomen()"), B(32000)));
    EXPECT_TRUE(
        Gelijk(Pad("aangever.overzichtTSZ.overzichtVerzamelInkomen.VerzamelInkomen()"), B(32000)));

    // Only a travel deduction for 15 km, five days a week (table amount 436): a negative
    // collective income, reported as it is.
    Bedrag(BA()->loon(0)->binnenland(0)->loonTegenwoordig(0)->regels(0), "wLoon", E());
    Vink(BA()->reisaftrekVraag(0));
    CReisAftrek* reis = BA()->reisAftrek(0);
    Zet(reis->meerderePlaatsenVraag(0), "cAntwoord", EVariant('N'));
    Zet(reis->aftrekOV(0)->regels(0), "aKm", EVariant(15));
    Zet(reis->aftrekOV(0)->regels(0), "aWeekdagen", EVariant(5));
    EXPECT_TRUE(Gelijk(VI(A())->VerzamelInkomen(), B(-436)));
}

TEST_F(VerzamelInkomen, EachPartnerHasOwnIncomeInAJointReturn) {
    LoonGezamenlijk(32000, 4000);
    EXPECT_TRUE(Gelijk(VI(A())->VerzamelInkomen(), B(32000)));
    EXPECT_TRUE(Gelijk(VI(P())->VerzamelInkomen(), B(4000)));
}

TEST_F(VerzamelInkomen, PartnerClaimingThePayoutReportsTheDeclarantsIncome) {
    // The partner earns 4,000: tax and premiums (about 1,300) stay below the general credit, and
    // the declarant's income is above 6,485, so the partner claims the payout.
    LoonGezamenlijk(32000, 4000);
    ASSERT_EQ(Char(P()->korting(0)->BERRechtOpUitbetalingAHK()), 'J');
    EXPECT_TRUE(Gelijk(VI(P())->BERVerzamelInkomenAnder(), B(32000)));
    // The declarant pays tax above the credits and claims nothing.
    EXPECT_TRUE(A()->korting(0)->BERRechtOpUitbetalingAHK().IsNil());
    EXPECT_TRUE(VI(A())->BERVerzamelInkomenAnder().IsNil());
}

}  // namespace

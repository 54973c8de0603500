// The income-tax box 1 totals: exempt income of officials, other income and the negative items,
// each read through the paths screens and the return message use.

#include "tests/form/box1/ib/IbFixture.h"

namespace {

TEST_F(IbTest, ExemptOfficialIncomeJoinsTheTotal) {
    Alleen();
    Vink(BA()->binnenlandVraag(0));
    Bedrag(BA()->loon(0)->binnenland(0)->loonTegenwoordig(0)->regels(0), "wLoon", B(20000));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.vrijfunc.Totaal()"), E()));
    EXPECT_TRUE(Gelijk(ZA()->TotaalNV(), B(20000)));

    Vink(ZA()->vrijfuncVraag(0));
    ZQCVrijfunc* vf = ZA()->vrijfunc(0);
    ZQCBlokVrijfunc* nu = vf->tegenwoordig(0);
    ZQCBlokVrijfunc* vroeger = vf->vroeger(0);
    Bedrag(nu->regels(0), "wBedrag", B(1000));
    Bedrag(nu->regels(1), "wBedrag", B(-3000));
    Bedrag(vroeger->regels(0), "wBedrag", B(500));
    Bedrag(vroeger->regels(2), "wBedrag", B(9999));  // beyond the two visible rows
    EXPECT_TRUE(Gelijk(nu->Bedrag(), B(0)));         // floored per block
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.vrijfunc.Totaal()"), B(500)));
    EXPECT_TRUE(Gelijk(ZA()->TotaalNV(), B(20500)));

    // Only an exempt amount of 0: the total is 0, not empty, and income is present.
    Vink(BA()->binnenlandVraag(0), false);
    Bedrag(nu->regels(1), "wBedrag", E());
    Bedrag(nu->regels(0), "wBedrag", B(0));
    Bedrag(vroeger->regels(0), "wBedrag", E());
    EXPECT_TRUE(Gelijk(ZA()->TotaalNV(), B(0)));
    EXPECT_FALSE(ZA()->TotaalNV().IsNil());
    EXPECT_TRUE(Bool(Pad("aangever.box1.InkomstenAanwezig()")));
    // Exempt income opens the travel deduction's tick box.
    EXPECT_TRUE(BA()->reisaftrekVraag(0)->Valid());

    // A row with only a name is neither empty nor full; with only an amount it is full.
    Zet(vroeger->regels(1), "sNaam", EVariant("Ambassade"));
    EXPECT_FALSE(vroeger->regels(1)->IsLeeg());
    EXPECT_FALSE(vroeger->regels(1)->IsVol());
    EXPECT_TRUE(nu->regels(0)->IsVol());
}

TEST_F(IbTest, ExemptOfficialChecksOfAJointReturn) {
    Alleen();
    Vink(ZA()->vrijfuncVraag(0));
    // Shared tick without a joint partner: the error always holds, the checks do not apply.
    EXPECT_TRUE(Bool(Pad("aangever.box1.ERRVrijfunc()")));
    EXPECT_FALSE(ZA()->vrijfuncCheck(0)->Valid());
    EXPECT_TRUE(ZA()->vrijfunc(0)->Valid());
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.vrijfunc.TXTUwVrijgesteldLoon()"),
                       EVariant("uw vrijgestelde loon")));
    EXPECT_TRUE(Pad("aangever.box1.vrijfunc.TXTvanNaamAangVanNaamFiPa()").IsNil());

    Gezamenlijk();
    Vink(ZA()->vrijfuncVraag(0));
    EXPECT_TRUE(Bool(ZA()->ERRVrijfunc()));
    Vink(ZP()->vrijfuncCheck(0));
    EXPECT_FALSE(Bool(ZA()->ERRVrijfunc()));
    EXPECT_FALSE(Bool(ZP()->ERRVrijfunc()));
    EXPECT_FALSE(ZA()->vrijfunc(0)->Valid());
    EXPECT_TRUE(ZP()->vrijfunc(0)->Valid());
    const std::string loon = Pad("partner.box1.vrijfunc.TXTUwVrijgesteldLoon()").Get();
    EXPECT_EQ(loon.rfind("het vrijgestelde loon van ", 0), 0u) << loon;
    EXPECT_EQ(Pad("partner.box1.vrijfunc.TXTvanNaamAangVanNaamFiPa()").Get().rfind(" van ", 0), 0u);
}

TEST_F(IbTest, OtherIncome) {
    Alleen();
    COverig* overig = BA()->overig(0);
    EXPECT_FALSE(overig->Valid());
    EXPECT_FALSE(Bool(Pad("aangever.box1.overig.PRTme()")));
    EXPECT_TRUE(Pad("aangever.box1.overig.TXTuwVan()").IsNil());

    Vink(BA()->overigVraag(0));
    Bedrag(overig->kapitaalVerz(0), "wBedrag", B(12000));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.overig.HulpOverigeInkomsten()"), B(12000)));
    EXPECT_TRUE(Bool(Pad("aangever.box1.overig.vrijstellingVraag.ERRVerplicht()")));
    EXPECT_FALSE(overig->vrijstUitkeringKapVerz(0)->Valid());
    Ja(overig->vrijstellingVraag(0));
    EXPECT_FALSE(Bool(overig->vrijstellingVraag(0)->ERRVerplicht()));
    EXPECT_TRUE(overig->vrijstUitkeringKapVerz(0)->Valid());
    Bedrag(overig->vrijstUitkeringKapVerz(0), "wVrijstelling", B(5000));
    // The exemption is not subtracted here.
    EXPECT_TRUE(Gelijk(overig->HulpOverigeInkomsten(), B(12000)));
    EXPECT_TRUE(Gelijk(ZA()->TotaalNV(), B(12000)));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.overig.TXTuwVan()"), EVariant("uw")));

    // A question answered without a payout still prints.
    Bedrag(overig->kapitaalVerz(0), "wBedrag", E());
    EXPECT_TRUE(Bool(overig->PRTme()));
    EXPECT_TRUE(overig->HulpOverigeInkomsten().IsNil());

    // Joint: the declarant's own check decides.
    Gezamenlijk();
    Vink(BA()->overigVraag(0));
    Vink(BP()->overigCheck(0));
    EXPECT_FALSE(overig->Valid());
    EXPECT_TRUE(BP()->overig(0)->Valid());
    EXPECT_TRUE(Gelijk(Pad("partner.box1.overig.TXTuwVan()"), EVariant("van")));
}

TEST_F(IbTest, NegativeItems) {
    Alleen();
    CTerugInk* ink = BA()->terugInk(0);
    CTerugPGA* pga = BA()->terugPGA(0);
    Bedrag(ink, "wAfkoopLijfrenten", B(10000));
    EXPECT_TRUE(Gelijk(ink->Totaal(), E()));  // not ticked: stored values count nowhere
    Vink(BA()->terugInkVraag(0));
    Vink(BA()->terugPGAVraag(0));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.terugInk.Totaal()"), B(10000)));
    Bedrag(ink, "wPremiesLijfrenten", B(250));
    EXPECT_TRUE(Gelijk(ink->Totaal(), B(10250)));
    EXPECT_TRUE(Gelijk(pga->Totaal(), E()));
    EXPECT_TRUE(Gelijk(pga->BERTotaalSpecZorgKosten(), E()));
    Bedrag(pga, "wZiekteUitg", B(300));
    Bedrag(pga, "wSpecZorgKosten", B(200));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.terugPGA.Totaal()"), B(500)));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.terugPGA.BERTotaalSpecZorgKosten()"), B(500)));
    Bedrag(pga, "wGiften", B(1));
    Bedrag(pga, "wDurfkapitaal", B(2));
    EXPECT_TRUE(Gelijk(pga->Totaal(), B(503)));
    EXPECT_TRUE(Gelijk(pga->BERTotaalSpecZorgKosten(), B(500)));
    EXPECT_TRUE(Gelijk(ZA()->TotaalNV(), B(10753)));

    // Joint return, this person's check not ticked: empty although values are stored.
    Gezamenlijk();
    Vink(BA()->terugInkVraag(0));
    EXPECT_TRUE(ink->Totaal().IsNil());
    Vink(BA()->terugInkCheck(0));
    EXPECT_TRUE(Gelijk(ink->Totaal(), B(10250)));
}

}  // namespace

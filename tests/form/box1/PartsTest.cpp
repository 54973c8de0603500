// The income parts of box 1: sums over visible rows, visibility at the birth-date boundaries,
// the lump-sum percentage test, the leave credit, the travel deduction, the results with their
// exemption and the once-only warnings.

#include <filesystem>
#include <vector>

#include "engine/controllers/MessageController.h"
#include "engine/views/BaseView.h"
#include "form/return/civil/BurgerlijkeStaat.h"
#include "runtime/files/GOMrw.h"
#include "tests/support/Box1Fixture.h"
#include "tests/support/TestFiles.h"

namespace {

// Follows one set of amounts while the count of visible rows changes. Hidden rows keep their
// stored amounts but drop out of the sums, so lowering the count changes a total without any
// amount being written.
TEST_F(Box1Test, ColumnsSumOnlyTheVisibleRows) {
    Alleen();
    Vink(BA()->binnenlandVraag(0));
    Vink(BA()->buitenlandVraag(0));
    CBlokBinnenlandLoonTegenwoordig* loon = BA()->loon(0)->binnenland(0)->loonTegenwoordig(0);
    CBlokBuitenlandLoon* buiten = BA()->loon(0)->buitenland(0)->loonTegenwoordig(0);
    EXPECT_TRUE(loon->Totaal().IsNil());
    Bedrag(loon->andereInkomsten(0), "wBedrag", B(500));
    EXPECT_TRUE(Gelijk(loon->Totaal(), B(500)));
    // The count must be 3 before row index 2 takes part: 100 + 200 = 300. The foreign block keeps
    // its own count of two, so its 11 in the same row index is left out.
    Zet(loon, "iAantalZichtbareRegels", EVariant(3));
    Bedrag(loon->regels(0), "wLoon", B(100));
    Bedrag(loon->regels(2), "wLoon", B(200));
    Bedrag(buiten->regels(0), "wLoon", B(7));
    Bedrag(buiten->regels(2), "wLoon", B(11));
    EXPECT_TRUE(Gelijk(loon->Loon(), B(300)));
    EXPECT_TRUE(Gelijk(buiten->Totaal(), B(7)));  // two rows visible
    Zet(loon, "iAantalZichtbareRegels", EVariant(2));
    EXPECT_TRUE(Gelijk(loon->Loon(), B(100)));
    // The section total joins the visible wages, the other income and the foreign wages: 100 + 500
    // + 7 = 607.
    EXPECT_TRUE(Gelijk(BA()->loon(0)->Totaal(), B(100 + 500 + 7)));
    // A row beyond the count is neither summed nor warned about.
    Bedrag(loon->regels(2), "wLoonheffing", B(900));
    EXPECT_FALSE(Bool(loon->WRNLoonLagerLoonheffing()));
    // A foreign row with only a name is neither empty nor full.
    Zet(buiten->regels(1), "sWerkgever", EVariant("Firma"));
    EXPECT_FALSE(buiten->regels(1)->IsLeeg());
    EXPECT_FALSE(buiten->regels(1)->IsVol());
}

TEST_F(Box1Test, WageRowWarnings) {
    Alleen();
    Vink(BA()->binnenlandVraag(0));
    CRegelBinnenlandLoonTegenwoordig* rij =
        BA()->loon(0)->binnenland(0)->loonTegenwoordig(0)->regels(0);
    struct Geval {
        EVariant loon, heffing;
        bool welLoonGeenHeffing, lager;
    };
    // A filled wage, even 0, with an empty tax gives the first warning. The second needs both
    // amounts and also holds when they are equal: 1000 against 1000 warns, 1000 against 999 does
    // not. An empty wage gives neither.
    const Geval gevallen[] = {
        {B(0), E(), true, false},        {B(0), B(0), false, true},
        {B(1000), B(1000), false, true}, {B(1000), B(999), false, false},
        {E(), B(50), false, false},
    };
    for (const Geval& g : gevallen) {
        Bedrag(rij, "wLoon", g.loon);
        Bedrag(rij, "wLoonheffing", g.heffing);
        EXPECT_EQ(Bool(rij->WRNWelLoonGeenLoonheffing()), g.welLoonGeenHeffing);
        EXPECT_EQ(Bool(rij->WRNLoonLagerLoonheffing()), g.lager);
    }
    // The old-age pension fund pays without wage tax.
    Vink(BA()->pensioenVraag(0));
    CRegelBinnenlandLoonVroeger* vroeger = BA()->loon(0)->binnenland(0)->loonVroeger(0)->regels(0);
    // Without a payer's name 9000 with no tax does warn, so the name set next is the only thing
    // that silences the rule.
    Bedrag(vroeger, "wLoon", B(9000));
    EXPECT_TRUE(Bool(vroeger->WRNWelLoonGeenLoonheffing()));
    Zet(vroeger, "sWerkgever", EVariant("Sociale Verzekeringsbank (AOW)"));
    EXPECT_FALSE(Bool(vroeger->WRNWelLoonGeenLoonheffing()));
}

TEST_F(Box1Test, LumpSumWageTaxPercentage) {
    Alleen();
    Vink(BA()->afkoopsomLijfrenteVraag(0));
    CBlokAfkoopsommen* blok = BA()->loon(0)->binnenland(0)->afkoopsommenLijfrenteHoog(0);
    struct Geval {
        EVariant afkoopsom, heffing;
        bool geen, perc;
    };
    // The tax must equal 52% of the lump sum in whole euros: 1001 x 0.52 = 520.52 becomes 521, so
    // 520 warns, and 1234 x 0.52 = 641.68 becomes 642. One euro too much warns as well as one too
    // little. An empty tax gets the other warning, and without a lump sum neither applies.
    const Geval gevallen[] = {
        {B(1000), B(520), false, false}, {B(1000), B(519), false, true},
        {B(1000), B(521), false, true},  {B(1001), B(521), false, false},
        {B(1001), B(520), false, true},  {B(1234), B(642), false, false},
        {B(0), E(), true, false},        {B(0), B(0), false, false},
        {E(), B(100), false, false},
    };
    for (const Geval& g : gevallen) {
        Bedrag(blok->regels(0), "wAfkoopsom", g.afkoopsom);
        Bedrag(blok->regels(0), "wLoonheffing", g.heffing);
        EXPECT_EQ(Bool(blok->WRNGeenLoonheffingWelAfkoopsom()), g.geen) << g.afkoopsom.Get();
        EXPECT_EQ(Bool(blok->WRNLoonheffingPercAfkoopsom()), g.perc) << g.afkoopsom.Get();
    }
    // The tax of 100 from the last case is still in the row, so only the missing name keeps it
    // from being full.
    Bedrag(blok->regels(0), "wAfkoopsom", B(1000));
    EXPECT_FALSE(blok->regels(0)->IsVol());  // no payer's name
    EXPECT_TRUE(Bool(BA()->RevisieRenteVerplicht()));
    // A high lump sum makes revision interest due outright, so the question about it is not asked.
    EXPECT_FALSE(Bool(BA()->RevisieRenteUitvragen()));
    EXPECT_EQ(BA()->loon(0)->binnenland(0)->TXTPercAfkoopsom().Get(), "52%");
}

// Low annuity lump sums ask the revision-interest question: a person born before 1 January 1948
// needs two full former-employment rows, anyone born later one.
TEST_F(Box1Test, LowLumpSumsByBirthDate) {
    Alleen();
    Vink(BA()->binnenlandVraag(0));
    Vink(BA()->pensioenVraag(0));
    CBlokBinnenlandLoonVroeger* vroeger = BA()->loon(0)->binnenland(0)->loonVroeger(0);
    struct Geval {
        int d, m, y, rijen;
        bool uitvragen;
    };
    // The two dates lie on either side of the boundary, and the row count is varied on both. The
    // case without rows shows that the later birth date alone does not raise the question.
    const Geval gevallen[] = {
        {1, 1, 1948, 1, true},
        {31, 12, 1947, 1, false},
        {31, 12, 1947, 2, true},
        {1, 1, 1948, 0, false},
    };
    for (const Geval& g : gevallen) {
        Geboren(A(), g.d, g.m, g.y);
        // Both rows are written in every case, the unused ones as empty, so a wage from the case
        // before cannot raise the count.
        for (int i = 0; i < 2; ++i)
            Bedrag(vroeger->regels(static_cast<unsigned short>(i)), "wLoon",
                   i < g.rijen ? B(1000) : E());
        EXPECT_EQ(BA()->loon(0)->binnenland(0)->HLPLageAfkoopsommenLijfrente(), g.uitvragen)
            << g.d << "-" << g.y << " " << g.rijen;
        EXPECT_EQ(Bool(BA()->RevisieRenteUitvragen()), g.uitvragen) << g.d << "-" << g.y;
    }
}

TEST_F(Box1Test, LeaveCreditByBirthDate) {
    Alleen();
    Vink(BA()->binnenlandVraag(0));
    CBinnenland* binnen = BA()->loon(0)->binnenland(0);
    CLevensloopVerlofKorting* korting = binnen->levensloopVerlofKorting(0);
    struct Geval {
        int d, m, y;
        bool vroeger, loon, pensioen;
    };
    // Someone born on 1 January 1947 or earlier gets no credit, someone born a day later does.
    // From 2 January 1947 to 31 December 1950 former employment decides between the two bands:
    // with it benefits, without it wages. From 1951 the wages band applies even with former
    // employment.
    const Geval gevallen[] = {
        {31, 12, 1950, true, false, true}, {1, 1, 1951, true, true, false},
        {1, 1, 1947, false, false, false}, {2, 1, 1947, false, true, false},
        {1, 1, 1947, true, false, false},  {2, 1, 1947, true, false, true},
    };
    for (const Geval& g : gevallen) {
        Geboren(A(), g.d, g.m, g.y);
        Vink(BA()->pensioenVraag(0), g.vroeger);
        EXPECT_EQ(Bool(binnen->VISLevensloopVerlofkortingLoon()), g.loon) << g.y;
        EXPECT_EQ(Bool(binnen->VISLevensloopVerlofkortingPensioen()), g.pensioen) << g.y;
        // The credit section applies exactly when one of the two bands does.
        EXPECT_EQ(korting->Valid(), g.loon || g.pensioen) << g.y;
    }
    // Wages band: the maximum is 6 years of the yearly credit.
    Geboren(A(), 1, 1, 1980);
    Vink(BA()->pensioenVraag(0), false);
    // The yearly credit is 205, so 6 x 205 = 1230. The maximum itself is still accepted and 1231
    // is the first amount refused.
    EXPECT_TRUE(Gelijk(korting->MaxBedrag(), B(1230)));
    Bedrag(korting, "wBedrag", B(1230));
    EXPECT_FALSE(Bool(korting->ERRMeerDanMax()));
    // A credit is claimed while no wage has been entered. A credit of 0 claims nothing, so the
    // same check is silent further on.
    EXPECT_TRUE(Bool(korting->WRNGeenLoon()));
    Bedrag(korting, "wBedrag", B(1231));
    EXPECT_TRUE(Bool(korting->ERRMeerDanMax()));
    Bedrag(korting, "wBedrag", B(0));
    EXPECT_FALSE(Bool(korting->WRNGeenLoon()));

    // Benefits band.
    Geboren(A(), 15, 6, 1949);
    Vink(BA()->pensioenVraag(0));
    Bedrag(korting, "wBedrag", B(500));
    // Without any benefits only the missing benefit is reported; the comparison with their sum
    // starts once there is one. A credit equal to the benefits of 1000 is accepted, 1001 is not.
    EXPECT_TRUE(Bool(korting->ERRGeenUitkering()));
    EXPECT_FALSE(Bool(korting->ERRHogerDanUitkeringen()));
    Bedrag(binnen->loonVroeger(0)->regels(0), "wLoon", B(1000));
    Bedrag(korting, "wBedrag", B(1001));
    EXPECT_TRUE(Bool(korting->ERRHogerDanUitkeringen()));
    Bedrag(korting, "wBedrag", B(1000));
    EXPECT_FALSE(Bool(korting->ERRHogerDanUitkeringen()));
    // Current wages without former employment, born 1949: no old-age pension yet.
    Vink(BA()->pensioenVraag(0), false);
    EXPECT_TRUE(Bool(binnen->ERRGeenAOWWelLevensloopVerlofkorting()));
}

// Starts each travel test from a single return with domestic wages and the travel deduction
// ticked, as the deduction applies only with both. The answer 'J' keeps the overlap warning off
// unless a test changes it.
class ReisTest : public Box1Test {
protected:
    CBlokAftrekOV* Blok() { return BA()->reisAftrek(0)->aftrekOV(0); }
    void SetUp() override {
        // The base set-up comes first, because the calls after it write to the form.
        Box1Test::SetUp();
        Alleen();
        Vink(BA()->binnenlandVraag(0));
        Vink(BA()->reisaftrekVraag(0));
        Zet(BA()->reisAftrek(0)->meerderePlaatsenVraag(0), "cAntwoord", EVariant('J'));
    }
    // Fills one row of the travel block, index from 0. The day count is written only when one is
    // passed, so a count stored earlier stays in the row; pass EVariant(WS_GETAL) to empty it.
    void Rij(int i, EVariant van, EVariant tot, int km, int weekdagen, EVariant dagen = {}) {
        CRegelAftrekOV* r = Blok()->regels(static_cast<unsigned short>(i));
        Zet(r, "dmVan", van);
        Zet(r, "dmTot", tot);
        Zet(r, "aKm", EVariant(km));
        Zet(r, "aWeekdagen", EVariant(weekdagen));
        if (!dagen.IsNone()) Zet(r->aantalDagenGereisd(0), "aDagen", dagen);
    }
};

TEST_F(ReisTest, RowAmountsByDistanceAndPeriod) {
    struct Geval {
        int van_d, van_m, tot_d, tot_m, km, weekdagen, dagen;
        long bedrag;
    };
    // Up to 10 km gives nothing, and each band has a yearly amount for 4 or more days a week.
    // Fewer days give a quarter per day: 40 km on 2 days is 1207 x 2 x 0.25 = 603.50, up to 604.
    // Part of a year counts by days: 436 x 182 / 366 = 216.81, up to 217. With a day count the
    // long distances go by 0.23 per km: 100 x 80 x 0.23 = 1840, and 150 days would give 3450 but
    // stop at 2036.
    const Geval gevallen[] = {
        {1, 1, 31, 12, 10, 5, 0, 0},      {1, 1, 31, 12, 11, 5, 0, 436},
        {1, 1, 31, 12, 15, 5, 0, 436},    {1, 1, 31, 12, 16, 5, 0, 582},
        {1, 1, 31, 12, 30, 5, 0, 974},    {1, 1, 31, 12, 40, 5, 0, 1207},
        {1, 1, 31, 12, 50, 5, 0, 1574},   {1, 1, 31, 12, 60, 5, 0, 1751},
        {1, 1, 31, 12, 70, 5, 0, 1943},   {1, 1, 31, 12, 80, 5, 0, 2008},
        {1, 1, 31, 12, 81, 5, 0, 2036},   {1, 1, 30, 6, 12, 5, 0, 217},
        {1, 2, 29, 2, 12, 5, 0, 35},      {1, 1, 31, 12, 40, 2, 0, 604},
        {1, 1, 31, 12, 90, 3, 0, 1527},   {1, 1, 31, 12, 100, 3, 150, 2036},
        {1, 1, 31, 12, 100, 3, 80, 1840}, {1, 1, 31, 12, 187, 1, 1, 44},
        {1, 1, 31, 12, 100, 4, 0, 2036},
    };
    for (const Geval& g : gevallen) {
        // A case with 0 days passes an empty number, which wipes the count the case before left in
        // the row. Otherwise the 4-day case would be worked out with the single day before it.
        Rij(0, EVariant(g.van_d, g.van_m), EVariant(g.tot_d, g.tot_m), g.km, g.weekdagen,
            g.dagen ? EVariant(g.dagen) : EVariant(WS_GETAL));
        EXPECT_TRUE(Gelijk(Blok()->regels(0)->Bedrag(), B(g.bedrag)))
            << g.km << " km " << g.weekdagen << " d " << g.tot_d << "-" << g.tot_m;
    }
    // 29 February exists in 2012: 29 days of 366.
    Rij(0, EVariant(1, 2), EVariant(29, 2), 12, 5);
    EXPECT_EQ(Int(Blok()->regels(0)->AantalDagenInPeriode()), 29);
    // A period that ends before it starts has no amount.
    Rij(0, EVariant(1, 7), EVariant(30, 6), 12, 5);
    EXPECT_TRUE(Blok()->regels(0)->Bedrag().IsNil());
    // Without a usable period there is nothing to compare the days with, so the check stays silent
    // as well.
    EXPECT_FALSE(Bool(Blok()->regels(0)->ERRDagenPWMeerDanPeriode()));
}

TEST_F(ReisTest, CapReimbursementOverlapAndMessageLines) {
    // Overlapping periods are warned about after the answer that there was one place at a time.
    Zet(BA()->reisAftrek(0)->meerderePlaatsenVraag(0), "cAntwoord", EVariant('N'));
    Rij(0, EVariant(1, 1), EVariant(30, 6), 100, 5);
    // Both rows contain 30 June, and one shared day is enough for the warning. Ending the first
    // row on 29 June makes the periods adjoin and clears it.
    Rij(1, EVariant(30, 6), EVariant(31, 12), 100, 5);
    EXPECT_TRUE(Bool(Blok()->WRNMeerderePlaatsen()));
    Zet(Blok()->regels(0), "dmTot", EVariant(29, 6));
    EXPECT_FALSE(Bool(Blok()->WRNMeerderePlaatsen()));
    Rij(0, EVariant(1, 1), EVariant(31, 12), 100, 5);
    Rij(1, EVariant(1, 1), EVariant(31, 12), 100, 5);
    // The rows are summed without a limit, 2 x 2036 = 4072; the maximum of 2036 is applied to the
    // block afterwards.
    EXPECT_TRUE(Gelijk(Blok()->SomBedragen(), B(4072)));
    EXPECT_TRUE(Bool(Blok()->VISMaximaleReisAftrek()));
    EXPECT_TRUE(Gelijk(Blok()->SubTotaal(), B(2036)));
    Bedrag(Blok(), "wVergoeding", B(2500));
    // The reimbursement is taken off after the maximum, and the result does not go below zero:
    // 2036 - 2500 gives 0, while 2036 - 36 gives 2000.
    EXPECT_TRUE(Gelijk(BA()->reisAftrek(0)->Totaal(), B(0)));
    Bedrag(Blok(), "wVergoeding", B(36));
    EXPECT_TRUE(Gelijk(BA()->reisAftrek(0)->Totaal(), B(2000)));

    // Message lines: a row, and line 10 for the further places once all rows show.
    EXPECT_TRUE(Gelijk(Blok()->BERbedrag(EVariant(1)), B(2036)));
    EXPECT_EQ(Int(Blok()->BERkm(EVariant(1))), 100);
    EXPECT_TRUE(Blok()->BERplaats(EVariant(10)).IsNil());
    Zet(Blok(), "iAantalZichtbareRegels", EVariant(10));
    EXPECT_TRUE(Bool(Blok()->VISMeerWerkzaanheden()));
    Bedrag(Blok(), "wMeerWerkzaanheden", B(300));
    EXPECT_EQ(Blok()->BERplaats(EVariant(10)).Get(), "Totaalbedrag overige plaatsen");
    EXPECT_TRUE(Gelijk(Blok()->BERbedrag(EVariant(10)), B(300)));
    EXPECT_TRUE(Blok()->BERkm(EVariant(10)).IsNil());
}

// The answer about several places of work in one period: after "Ja" the note, after "Nee" the
// warning about overlapping periods; the deduction is the sum of the rows with either answer.
// Utrecht, 30 km on 5 days a week, all year: 974. Amsterdam, 20 km on 2 days a week, all year:
// 582 x 2 x 0.25 = 291. Utrecht 1 January to 30 June (182 of 366 days): 974 x 182 / 366 =
// 484.34, up to 485; Amsterdam 1 July to 31 December (184 days): 184 / 366 x 2 x 0.25 x 582 =
// 146.30, up to 147.
TEST_F(ReisTest, TheAnswerAboutSeveralPlacesInOnePeriod) {
    struct Werkplaats {
        const char* plaats;
        int van_d, van_m, tot_d, tot_m, km, weekdagen;
    };
    const Werkplaats utrecht{"Utrecht", 1, 1, 31, 12, 30, 5};
    const Werkplaats amsterdam{"Amsterdam", 1, 1, 31, 12, 20, 2};
    const Werkplaats utrechtTotJuli{"Utrecht", 1, 1, 30, 6, 30, 5};
    const Werkplaats amsterdamVanafJuli{"Amsterdam", 1, 7, 31, 12, 20, 2};
    struct Geval {
        const char* wat;
        char antwoord;
        std::vector<Werkplaats> rijen;
        long aftrek;
        bool letOp, overlap;
    };
    // The note follows the answer alone: 'J' shows it even for periods that do not overlap. The
    // warning needs both 'N' and an overlap. The highest sum, 974 + 291 = 1265, stays below the
    // yearly maximum, so the cap plays no part.
    const Geval gevallen[] = {
        {"one place", 'N', {utrecht}, 974, false, false},
        {"two places in one period", 'J', {utrecht, amsterdam}, 974 + 291, true, false},
        {"two periods one after the other",
         'N',
         {utrechtTotJuli, amsterdamVanafJuli},
         485 + 147,
         false,
         false},
        {"two periods one after the other, answered yes",
         'J',
         {utrechtTotJuli, amsterdamVanafJuli},
         485 + 147,
         true,
         false},
        {"overlapping periods answered no", 'N', {utrecht, amsterdam}, 974 + 291, false, true},
    };
    CReisAftrek* reis = BA()->reisAftrek(0);
    for (const Geval& g : gevallen) {
        Zet(reis->meerderePlaatsenVraag(0), "cAntwoord", EVariant(g.antwoord));
        // Both rows are set in every case. A row the case does not use is emptied field by field,
        // each with the empty value of its own kind, so that no case depends on the one before it.
        for (unsigned short i = 0; i < 2; ++i) {
            CRegelAftrekOV* r = Blok()->regels(i);
            if (i < g.rijen.size()) {
                const Werkplaats& w = g.rijen[i];
                Zet(r, "sPlaats", EVariant(w.plaats));
                Rij(i, EVariant(w.van_d, w.van_m), EVariant(w.tot_d, w.tot_m), w.km, w.weekdagen);
                continue;
            }
            Zet(r, "sPlaats", EVariant(AD_STRING));
            for (const char* datum : {"dmVan", "dmTot"})
                Zet(r, datum, EVariant(AD_DAGMND));
            for (const char* getal : {"aKm", "aWeekdagen"})
                Zet(r, getal, EVariant(WS_GETAL));
        }
        EXPECT_TRUE(Gelijk(reis->Totaal(), B(g.aftrek))) << g.wat;
        EXPECT_EQ(Bool(reis->VISLetOpText()), g.letOp) << g.wat;
        EXPECT_EQ(Bool(Blok()->WRNMeerderePlaatsen()), g.overlap) << g.wat;
    }
}

TEST_F(ReisTest, RefusedValuesAndRowChecks) {
    CRegelAftrekOV* r = Blok()->regels(0);
    // Validate is told by member pointer which field a value is meant for. The cast turns the
    // pointer into the general type that the function takes.
    const auto weekdagen = static_cast<MemberFn>(&CRegelAftrekOV::Weekdagen);
    for (int n : {0, 8}) {
        // The messages are cleared for each value, so the count shows that one refusal gives
        // exactly one message.
        host.messages.clear();
        EXPECT_FALSE(r->Validate(weekdagen, EVariant(n), nullptr)) << n;
        EXPECT_EQ(host.messages.size(), 1u);
    }
    EXPECT_TRUE(r->Validate(weekdagen, EVariant(7), nullptr));
    CAantalDagenGereisd* dagen = r->aantalDagenGereisd(0);
    // The form's year, 2012, has 366 days, so 366 is the highest count accepted.
    EXPECT_FALSE(dagen->Validate(static_cast<MemberFn>(&CAantalDagenGereisd::Dagen), EVariant(367),
                                 nullptr));
    EXPECT_TRUE(dagen->Validate(static_cast<MemberFn>(&CAantalDagenGereisd::Dagen), EVariant(366),
                                nullptr));

    // A first row that holds only the whole-year dates is empty; a second one is not.
    EXPECT_TRUE(r->IsLeeg());
    Zet(Blok()->regels(1), "dmVan", EVariant(1, 1));
    Zet(Blok()->regels(1), "dmTot", EVariant(31, 12));
    EXPECT_FALSE(Blok()->regels(1)->IsLeeg());

    // A period of 7 days cannot hold 20 travel days, and 20 does not fit 3 days a week either.
    // Four days pass the second check, so it leaves some margin above the weekly number.
    Rij(0, EVariant(1, 1), EVariant(7, 1), 100, 3, EVariant(20));
    EXPECT_TRUE(Bool(r->ERRDagenGereisdMeerDanPeriode()));
    EXPECT_TRUE(Bool(r->ERRAantalDagenKomtNietOvereenMetPeriodeEnDagen()));
    Zet(r->aantalDagenGereisd(0), "aDagen", EVariant(4));
    EXPECT_FALSE(Bool(r->ERRAantalDagenKomtNietOvereenMetPeriodeEnDagen()));
    Zet(r, "aWeekdagen", EVariant(1));
    // One weekday falls at most 53 times in a year, so 54 days cannot match one day a week.
    Zet(r->aantalDagenGereisd(0), "aDagen", EVariant(54));
    Zet(r, "dmTot", EVariant(31, 12));
    EXPECT_TRUE(Bool(r->WRNDagenPerWeekMeerDanPerJaar()));
    // Born in March 2012: a period from January starts before the birth date.
    Geboren(A(), 1, 3, 2012);
    EXPECT_TRUE(Bool(r->ERRVanDatumVoorGeboortedatum()));
}

// A travel period of the partner who died in the year may end the day before the death, not on
// or after it.
TEST_F(Box1Test, TravelPeriodEndsBeforeThePartnersDeath) {
    Gezamenlijk();
    // Married until the partner died on 15 May; the partner stays fiscal partner the whole year.
    ZQCBurgerlijkeStaat* staat = static_cast<ZQCBurgerlijkeStaat*>(A()->burgerlijkeStaat(0));
    CGetrouwd* huwelijk = staat->getrouwd(0);
    Zet(staat->getrouwdVraag(0), "cAntwoord", EVariant('J'));
    Zet(huwelijk->heleJaarVraag(0), "cAntwoord", EVariant('N'));
    Zet(huwelijk->getrouwdPeriode(0), "dmVan", EVariant(1, 1));
    Zet(huwelijk->getrouwdPeriode(0), "dmTot", EVariant(15, 5));
    Zet(huwelijk->heleJaarAdresVraag(0), "cAntwoord", EVariant('N'));
    Zet(huwelijk->deelJaarAdresVraag(0), "cAntwoord", EVariant('N'));
    Zet(huwelijk->scheidingsVerzoek(0), "cAntwoord", EVariant('N'));
    Zet(huwelijk->overlijdensVraag(0), "cAntwoord", EVariant('J'));
    Zet(huwelijk->overlijdensDatum(0), "dDatum", EVariant(15, 5, 2012));
    Zet(huwelijk->keuzeFiscalePartnerVraag(0), "cAntwoord", EVariant('J'));
    Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
    // Confirms that the answers above really lead to a date of death; without one the end dates
    // below would pass for the wrong reason.
    ASSERT_EQ(P()->OverlijdensDatum(), EVariant(15, 5, 2012));

    Vink(BP()->binnenlandVraag(0));
    Vink(BP()->reisaftrekVraag(0));
    Vink(BP()->reisAftrekCheck(0));
    Zet(BP()->reisAftrek(0)->meerderePlaatsenVraag(0), "cAntwoord", EVariant('J'));
    CRegelAftrekOV* rij = BP()->reisAftrek(0)->aftrekOV(0)->regels(0);
    Zet(rij, "dmVan", EVariant(1, 1));
    // The row must apply before its check says anything.
    ASSERT_TRUE(rij->Valid());
    struct Geval {
        int d, m;
        bool fout;
    };
    // The day before the death, the day itself and the day after: the day itself already counts as
    // an error.
    for (const Geval& g : {Geval{14, 5, false}, Geval{15, 5, true}, Geval{16, 5, true}}) {
        Zet(rij, "dmTot", EVariant(g.d, g.m));
        EXPECT_EQ(Bool(rij->ERRTotDatumOpOfNaOverlijdensdatum()), g.fout) << g.d;
    }
    // The declarant has no date of death.
    Vink(BA()->reisAftrekCheck(0));
    Zet(BA()->reisAftrek(0)->meerderePlaatsenVraag(0), "cAntwoord", EVariant('J'));
    CRegelAftrekOV* eigen = BA()->reisAftrek(0)->aftrekOV(0)->regels(0);
    Zet(eigen, "dmVan", EVariant(1, 1));
    Zet(eigen, "dmTot", EVariant(31, 12));
    // Here the check is expected to be false, which proves something only when the row applies.
    ASSERT_TRUE(eigen->Valid());
    EXPECT_FALSE(Bool(eigen->ERRTotDatumOpOfNaOverlijdensdatum()));
}

TEST_F(Box1Test, ResultsAndTheExemption) {
    Alleen();
    Vink(BA()->resultaatVermogenVraag(0));
    CResultaatVermogen* v = BA()->resultaatVermogen(0);
    struct Geval {
        double opbrengsten, kosten;
        long vrijstelling, totaal;
    };
    // The exemption is 12% of the result, rounded up also for a loss: 1005 x 0.12 = 120.60 gives
    // 121, and -120.60 gives -120. A loss is thus reduced by its exemption: -1005 + 120 = -885.
    const Geval gevallen[] = {
        {10000, 4000, 720, 5280},
        {1005, 0, 121, 884},
        {0, 1005, -120, -885},
        // 141.75 x 0.12 is 17.01, whose double lies just below; it rounds up to 18.
        {141.75, 0, 18, 124},
    };
    for (const Geval& g : gevallen) {
        Bedrag(v->opbrengsten(0)->invoer(0), "wBedrag", EVariant(g.opbrengsten));
        Bedrag(v->kosten(0)->invoer(0), "wBedrag", EVariant(g.kosten));
        EXPECT_TRUE(Gelijk(v->Vrijstelling(), B(g.vrijstelling))) << g.opbrengsten;
        // The total is not rounded, as 141.75 - 18 = 123.75 shows, so doubles are compared with a
        // small tolerance.
        EXPECT_NEAR(Double(v->Totaal()), g.opbrengsten - g.kosten - g.vrijstelling, 1e-9);
    }
    // A result of 0 counts as filled: without balances the check fails.
    Bedrag(v->opbrengsten(0)->invoer(0), "wBedrag", B(500));
    Bedrag(v->kosten(0)->invoer(0), "wBedrag", B(500));
    EXPECT_FALSE(Bool(v->ERRMinimaalGevuldOK()));
    EXPECT_TRUE(v->doorgeschovenVraag(0)->Valid());
    // A single begin amount of 1 is enough to satisfy the check.
    Bedrag(v->saldoOnrZaken(0), "wBegin", B(1));
    EXPECT_TRUE(Bool(v->ERRMinimaalGevuldOK()));

    Vink(BA()->resultaatArbeidVraag(0));
    CResultaatArbeid* a = BA()->resultaatArbeid(0);
    Bedrag(a->kosten(0)->invoer(0), "wBedrag", B(300));
    // Results from work get no 12% exemption: the loss stays -300, where the exemption would make
    // it -264.
    EXPECT_TRUE(Gelijk(a->Totaal(), B(-300)));
    // The answer 'N' switches the balance off, while the question about passing the result on
    // still applies.
    Zet(a->postenVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_FALSE(a->resArbBalans(0)->Valid());
    EXPECT_FALSE(Bool(a->resArbBalans(0)->ERRMinimaalGevuldOK()));
    EXPECT_TRUE(a->doorgeschovenVraag(0)->Valid());
}

TEST_F(Box1Test, PeriodicBenefitsAndTheHomeText) {
    Gezamenlijk();
    Vink(BA()->perUitkeringVraag(0));
    // In a joint return each person's section applies only with that person's own tick, so both
    // are set.
    Vink(BA()->perUitkeringCheck(0));
    Vink(BP()->perUitkeringCheck(0));
    CPerUitkering* u = BA()->perUitkering(0);
    Bedrag(u, "wBijdrageWoning", B(1200));
    Bedrag(u, "wKosten", B(200));
    // The subtotal is the amount before costs: 1200, and 1200 - 200 = 1000 for the total.
    EXPECT_TRUE(Gelijk(u->SubTotaal(), B(1200)));
    EXPECT_TRUE(Gelijk(u->Totaal(), B(1000)));
    EXPECT_EQ(u->TXTUwEigenWoningDeWoningVanNaamFiPa().Get(), "uw eigen woning");
    // rfind from position 0 tests only how the text begins, so the name after it does not matter.
    // The same rule addresses the declarant directly but names the owner in the partner's section.
    EXPECT_EQ(BP()->perUitkering(0)->TXTUwEigenWoningDeWoningVanNaamFiPa().Get().rfind(
                  "de woning van ", 0),
              0u);
}

// The once-only warning's flag is set when the warning is shown (through the message of the
// field's check), never by evaluating its rule.
// A warning message without its box: the test has no display.
class StilleWaarschuwing : public MessageController {
public:
    // With no view set, Show can handle its conditions without opening anything.
    StilleWaarschuwing() : MessageController(eMsgWarning, false) { SetView(nullptr); }
};

// Sets up costs without income, the state in which the warning holds, and offers two ways to reach
// the rule: reading it through its path and showing a message that has it as condition.
class EenmaligTest : public Box1Test {
protected:
    // One path serves both ways, so the tests compare reading and showing of the very same rule.
    static constexpr const char* kRegel =
        "aangever.box1.perAliment.WRNGeenInkomstenMaarWelAftrekVanKosten()";
    void KostenZonderInkomsten() {
        Alleen();
        Vink(BA()->perAlimentVraag(0));
        Bedrag(BA()->perAliment(0), "wKosten", B(500));
    }
    bool Getoond() { return Bool(BA()->perAliment(0)->WrnAlleenAftrekGetoond()); }
    // Shows the warning the way a screen does: the check message with the rule as its condition.
    static void Toon() {
        // Each call makes a new message, so what is remembered between calls sits in the form, not
        // in the controller.
        StilleWaarschuwing melding;
        melding.AddCondition(kRegel);
        // Checks that the path was taken as a condition; Show would have no rule to act on without
        // it. A failure leaves only this function, and the test goes on.
        ASSERT_EQ(melding.ConditionCount(), 1);
        melding.Show();
    }
};

TEST_F(EenmaligTest, ReadingTheRuleSetsNothingShowingItSetsTheFlag) {
    KostenZonderInkomsten();
    EXPECT_TRUE(Gelijk(BA()->perAliment(0)->Totaal(), B(-500)));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Bool(Pad(kRegel))) << i;
    EXPECT_FALSE(Getoond());

    // Another warning shown on the same section leaves the flag alone.
    {
        // This condition belongs to the same section but is another rule, which shows that the
        // flag depends on the rule shown and not on the section.
        StilleWaarschuwing ander;
        ander.AddCondition("aangever.box1.perAliment.Valid()");
        ander.Show();
    }
    EXPECT_FALSE(Getoond());

    Toon();
    EXPECT_TRUE(Getoond());
    // The rule takes the flag into account, so it stops holding although the costs are still there
    // without income.
    EXPECT_FALSE(Bool(Pad(kRegel)));
    // The partner's section and the other sections keep their own flags.
    EXPECT_FALSE(Bool(BA()->perUitkering(0)->WrnAlleenAftrekGetoond()));
    EXPECT_FALSE(Bool(BA()->resultaatArbeid(0)->WrnAlleenAftrekGetoond()));
}

TEST_F(EenmaligTest, ShownFlagSurvivesSaveAndReopenAndIsClearedByAReset) {
    TempDir dir;
    host.datDir = dir.path() + "/";
    const std::string naam = dir.path() + "/aangifte.ZQD";
    KostenZonderInkomsten();
    // The flag is set before the save, so the file has something to bring back.
    Toon();

    root->SetBestandNaam(naam.c_str());
    ASSERT_EQ(root->GetGOMrw()->Write(), 0);
    CGOM::CreateNewGOM(false);
    // The second argument reads the stored value even though the section is not ticked in the new
    // model. A normal read could be false just because the section does not apply.
    EXPECT_FALSE(Bool(BA()->perAliment(0)->WrnAlleenAftrekGetoond(EVariant::NULLVariant, true)));
    root->SetBestandNaam(naam.c_str());
    ASSERT_EQ(root->GetGOMrw()->Read(false), 0);
    EXPECT_TRUE(Getoond());
    // The costs come back with the file, so it is the restored flag that silences the rule.
    EXPECT_FALSE(Bool(BA()->perAliment(0)->WRNGeenInkomstenMaarWelAftrekVanKosten()));

    // A reset of the model clears the flag; the warning holds again until it is shown.
    CGOM::CreateNewGOM(false);
    // The same entries are made again, so the only difference from the reopened form is the
    // missing flag.
    KostenZonderInkomsten();
    EXPECT_FALSE(Getoond());
    EXPECT_TRUE(Bool(Pad(kRegel)));
    Toon();
    EXPECT_FALSE(Bool(Pad(kRegel)));
}

}  // namespace

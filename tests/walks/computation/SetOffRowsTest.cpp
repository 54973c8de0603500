// The computation screen of each partner shows every amount it takes off: the source tax set off
// between the wage tax withheld and the result after what was withheld, and a provisional
// assessment of the Zvw contribution between the contribution and what is to be paid or got
// back; a provisional refund added and a provisional assessment taken off between the result after
// what was withheld and the result after the provisional assessments, with a difference too small
// for an assessment counted as 0 between them, where the note says so. Each result follows from the
// rows shown above it, and a row stands only where it applies.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/WalkFixture.h"

namespace {

class SetOffRows : public WalkFixture {
protected:
    // The amount a field of the open screen shows ("3.403", "-539"), as a number.
    static long Amount(const std::string& path) {
        std::string text = Shows(path);
        text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
        EXPECT_FALSE(text.empty()) << path;
        return text.empty() ? 0 : std::stol(text);
    }
    // The shown labels from the first one equal to `from` up to and including the first one
    // after it equal to `to`, without the rates (a label ending in "%"); empty when either is
    // not shown.
    static std::vector<std::string> LabelsBetween(const std::string& from, const std::string& to) {
        std::vector<std::string> labels = ShownLabels();
        labels.erase(std::remove_if(labels.begin(), labels.end(),
                                    [](const std::string& label) {
                                        return !label.empty() && label.back() == '%';
                                    }),
                     labels.end());
        const auto begin = std::find(labels.begin(), labels.end(), from);
        const auto end = begin == labels.end() ? begin : std::find(begin, labels.end(), to);
        if (end == labels.end()) return {};
        return {begin, end + 1};
    }
};

// Spouses filing jointly, each with a wage: the declarant sets off 50 of source tax withheld in
// Belgium and had a provisional Zvw assessment of 200; the partner had only a provisional Zvw
// assessment of 150.
TEST_F(SetOffRows, EachPartnersComputationShowsTheSourceTaxAndTheZvwAssessmentItTakesOff) {
    ASSERT_NO_FATAL_FAILURE(FillJointCouple());
    const std::string a = "aangever.teVerrekenenBedragen.";
    const std::string p = "partner.teVerrekenenBedragen.";
    SetValue(a + "bronheffingVraag.bGeselecteerd", EVariant(true));
    SetValue(a + "bronheffingCheck.bGeselecteerd", EVariant(true));
    SetValue(p + "bronheffingCheck.bGeselecteerd", EVariant(false));
    SetValue(a + "teVerrekenenBronheffing.blok.regels(0).land.sAntwoord", EVariant("BEL"));
    SetValue(a + "teVerrekenenBronheffing.blok.regels(0).wBronheffing", EVariant(50));
    SetValue(a + "voorlopigeAanslagTeruggaafZVWVraag.bGeselecteerd", EVariant(true));
    SetValue(a + "voorlopigeAanslagTeruggaafZVWCheck.bGeselecteerd", EVariant(true));
    SetValue(p + "voorlopigeAanslagTeruggaafZVWCheck.bGeselecteerd", EVariant(true));
    SetValue(a + "teVerrekenenVAT.teVerrekenenVATZVW.wBedrag", EVariant(200));
    SetValue(p + "teVerrekenenVAT.teVerrekenenVATZVW.wBedrag", EVariant(150));

    const struct {
        bool declarant;
        const char* person;
        long bronheffing;  // 0: none set off, no row
        long zvwAanslag;
    } persons[] = {{true, "aangever.", 50, 200}, {false, "partner.", 0, 150}};
    for (const auto& wie : persons) {
        SCOPED_TRACE(wie.person);
        const std::string w = wie.person;
        TaskController* task = Task("BEREKEN", wie.declarant);
        ASSERT_NE(task, nullptr);
        ASSERT_TRUE(main->doTask(task)) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "BEREKEN");
        Shown();

        // What was withheld comes off the tax due, each amount on its own row.
        std::vector<std::string> withheld = {"Verschuldigde belasting en premie",
                                             "Min: ingehouden loonheffing"};
        if (wie.bronheffing) withheld.push_back("Min: ingehouden bronheffing");
        withheld.push_back("Na ingehouden belasting");
        EXPECT_EQ(LabelsBetween(withheld.front(), withheld.back()), withheld);
        const std::string aanslag = w + "overzicht.overzichtAanslag.";
        const std::string bron = w + "teVerrekenenBedragen.teVerrekenenBronheffing.Totaal()";
        long rest =
            Amount(aanslag + "AanslagVerschZQ()") - Amount(aanslag + "AanslagLoonheffing()");
        if (wie.bronheffing) {
            EXPECT_EQ(Amount(bron), wie.bronheffing);
            rest -= Amount(bron);
        } else {
            EXPECT_EQ(Field(bron), nullptr);
        }
        EXPECT_EQ(Amount(aanslag + "AanslagVerschZQNaInhoudingen()"), rest);

        // The provisional assessment comes off the contribution, on a row of its own.
        const std::string zvw = w + "overzicht.overzichtZvw.";
        const std::string zvwAanslag =
            w + "teVerrekenenBedragen.teVerrekenenVAT.teVerrekenenVATZVW.wBedrag";
        const long saldo = Amount(zvw + "BijdrageVerschuldigd()") - wie.zvwAanslag;
        const std::string uitkomst = saldo < 0 ? "Terug te krijgen" : "Te betalen";
        EXPECT_EQ(LabelsBetween("Bijdrage Zvw", uitkomst),
                  (std::vector<std::string>{
                      "Bijdrage Zvw", "Min: voorlopige aanslag bijdrage Zvw 2012", uitkomst}));
        EXPECT_EQ(Amount(zvwAanslag), wie.zvwAanslag);
        EXPECT_EQ(Amount(zvw + "PosTeBetalenTerugteOntvangenZvw()"), saldo < 0 ? -saldo : saldo);
    }
}

// Spouses filing jointly, each with a wage. First the declarant had a provisional assessment of
// 1,000 and the partner a provisional refund of 300; then the declarant had a refund of 200 with
// the wage tax such that 10 is left to pay after it, too little for an assessment.
TEST_F(SetOffRows, EachPartnersComputationShowsTheProvisionalRefundAndAssessmentItCounts) {
    ASSERT_NO_FATAL_FAILURE(FillJointCouple());
    SetValue("aangever.teVerrekenenBedragen.voorlopigeAanslagTeruggaafZQPVVraag.bGeselecteerd",
             EVariant(true));
    for (const char* w : {"aangever.", "partner."})
        SetValue(std::string(w) +
                     "teVerrekenenBedragen.voorlopigeAanslagTeruggaafZQPVCheck."
                     "bGeselecteerd",
                 EVariant(true));
    const std::string vat = "teVerrekenenBedragen.teVerrekenenVAT.teVerrekenenVATZQPV.";
    const std::string loonheffing = "box1.loon.binnenland.loonTegenwoordig.regels(0).wLoonheffing";

    const struct {
        bool declarant;
        const char* person;
        long teruggaaf;  // 0: none, no row
        long aanslag;
        long teBetalenNaInhouding;  // 0: as the wages give; else the wage tax made to leave it
    } cases[] = {
        {true, "aangever.", 0, 1000, 0},
        {false, "partner.", 300, 0, 0},
        {true, "aangever.", 200, 0, -190},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.person) + " refund " + std::to_string(c.teruggaaf) +
                     " assessment " + std::to_string(c.aanslag));
        const std::string w = c.person;
        const std::string aanslag = w + "overzicht.overzichtAanslag.";
        SetValue(w + vat + "wBedragVT", c.teruggaaf ? EVariant(c.teruggaaf) : EVariant(WS_BEDRAG));
        SetValue(w + vat + "wBedragVA", c.aanslag ? EVariant(c.aanslag) : EVariant(WS_BEDRAG));
        if (c.teBetalenNaInhouding) {
            const double verschuldigd = Double(Value(aanslag + "AanslagVerschZQ()"));
            SetValue(w + loonheffing,
                     EVariant(static_cast<long>(verschuldigd) - c.teBetalenNaInhouding));
            ASSERT_EQ(Double(Value(aanslag + "AanslagVerschZQNaInhoudingen()")),
                      double(c.teBetalenNaInhouding));
        }
        TaskController* task = Task("BEREKEN", c.declarant);
        ASSERT_NE(task, nullptr);
        ASSERT_TRUE(main->doTask(task)) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "BEREKEN");
        Shown();

        const long naInhouding = Amount(aanslag + "AanslagVerschZQNaInhoudingen()");
        const long naTeruggaaf = naInhouding + c.teruggaaf;
        // A difference after the refund this small gives no assessment: it counts as 0.
        const bool klein = c.teBetalenNaInhouding != 0;
        const long naAanslag = (klein ? 0 : naTeruggaaf) - c.aanslag;
        const std::string uitkomst = naAanslag < 0 ? "Terug te krijgen" : "Te betalen";
        std::vector<std::string> rows = {"Na ingehouden belasting"};
        if (c.teruggaaf) rows.push_back("Plus: voorlopige teruggaaf 2012");
        rows.push_back("Na voorlopige teruggaven");
        if (klein) {
            rows.push_back(
                "Het verschil is zo klein dat er geen aanslag wordt opgelegd: het telt als 0.");
            rows.push_back("Min: verschil zonder aanslag");
        }
        if (c.aanslag) rows.push_back("Min: voorlopige aanslag 2012");
        rows.push_back("Na voorlopige aanslagen");
        rows.push_back(uitkomst);
        EXPECT_EQ(LabelsBetween(rows.front(), rows.back()), rows);

        if (c.teruggaaf) {
            EXPECT_EQ(Amount(w + vat + "wBedragVT"), c.teruggaaf);
        } else {
            EXPECT_EQ(Field(w + vat + "wBedragVT"), nullptr);
        }
        EXPECT_EQ(Amount(aanslag + "AanslagVerschZQNaTeruggaaf()"), naTeruggaaf);
        if (klein) {
            EXPECT_EQ(Amount(aanslag + "PRTKleinVerschil()"), naTeruggaaf);
        } else {
            EXPECT_EQ(Field(aanslag + "PRTKleinVerschil()"), nullptr);
        }
        if (c.aanslag) {
            EXPECT_EQ(Amount(w + vat + "wBedragVA"), c.aanslag);
        } else {
            EXPECT_EQ(Field(w + vat + "wBedragVA"), nullptr);
        }
        EXPECT_EQ(Amount(aanslag + "AanslagVerschZQNaVoorlAanslag()"), naAanslag);
        EXPECT_EQ(Amount(aanslag + "BedragAbsoluutVerschuldigdeZQnaVA()"),
                  naAanslag < 0 ? -naAanslag : naAanslag);
    }
}

}  // namespace

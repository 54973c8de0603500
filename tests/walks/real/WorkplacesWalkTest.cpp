// The travel deduction beyond ten workplaces on the installed program by keys: a single employee
// (wage 40,000, the travel deduction ticked on "Werk en woning") worked at eleven places in 2012,
// one after the other, and his employer paid 400 towards the journeys. The ten rows of the
// travel screen take ten of them; "Werkplaats toevoegen" then goes grey (a press added nothing)
// and the screen asks for the amount of the other workplaces together. F1 there explains that
// amount (worked out as for a row, not a reimbursement), and F1 on the employer's reimbursement
// explains that one. Typed as the words ask, the printed return and the printed computation take
// the eleventh place's amount and then the reimbursement off.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

using WorkplacesWalk = RealWalk;

// One place of work of 2012: its name, first and last day (day and month), the distance of a
// single journey in km and the days a week travelled.
struct Place {
    const char* name;
    const char* from;
    const char* to;
    const char* km;
    const char* days;
};

TEST_F(WorkplacesWalk, TheOtherWorkplacesAreADeductionAndTheReimbursementGoesOff) {
    ASSERT_NO_FATAL_FAILURE(StartOnASavedEmployee("01-06-1960", "40000", "12000", "1611",
                                                  {"aangever.box1.reisaftrekVraag"}));
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Reisaftrek van u"));

    // Never two places in the same period: "Nee", and on to the first row.
    AnswerNo();

    // The ten rows, by hand with the 2012 table (the table amount for the distance of a single
    // journey x the days of the period / 366, and below 4 days a week x days / 4; rounded up):
    //   Amersfoort  1-1 to 31-1  (31 days) 12 km 5 days:   436 x 31 / 366 =  36.93 ->  37
    //   Baarn       1-2 to 29-2  (29 days) 18 km 5 days:   582 x 29 / 366 =  46.11 ->  47
    //   Culemborg   1-3 to 31-3  (31 days) 25 km 5 days:   974 x 31 / 366 =  82.50 ->  83
    //   Deventer    1-4 to 30-4  (30 days) 35 km 5 days: 1,207 x 30 / 366 =  98.93 ->  99
    //   Ede         1-5 to 31-5  (31 days) 45 km 4 days: 1,574 x 31 / 366 = 133.32 -> 134
    //   Gouda       1-6 to 30-6  (30 days) 55 km 5 days: 1,751 x 30 / 366 = 143.52 -> 144
    //   Hilversum   1-7 to 31-7  (31 days) 16 km 3 days: 31 / 366 x 3 x 0.25 x 582 = 36.97 -> 37
    //   Leiden      1-8 to 31-8  (31 days) 22 km 5 days:   974 x 31 / 366 =  82.50 ->  83
    //   Meppel      1-9 to 30-9  (30 days) 28 km 5 days:   974 x 30 / 366 =  79.84 ->  80
    //   Zwolle      1-10 to 31-10 (31 days) 33 km 5 days: 1,207 x 31 / 366 = 102.23 -> 103
    // together 847. Two rows are shown at first; "Werkplaats toevoegen" adds the others.
    const Place places[] = {
        {"Amersfoort", "0101", "3101", "12", "5"}, {"Baarn", "0102", "2902", "18", "5"},
        {"Culemborg", "0103", "3103", "25", "5"},  {"Deventer", "0104", "3004", "35", "5"},
        {"Ede", "0105", "3105", "45", "4"},        {"Gouda", "0106", "3006", "55", "5"},
        {"Hilversum", "0107", "3107", "16", "3"},  {"Leiden", "0108", "3108", "22", "5"},
        {"Meppel", "0109", "3009", "28", "5"},     {"Zwolle", "0110", "3110", "33", "5"}};
    for (int i = 0; i < 10; ++i) {
        if (i >= 2) {
            // The focus is on "Werkplaats toevoegen": Space adds a row above it, and the
            // focus goes back to the new row's place. The tenth row is the last: the button
            // goes grey, and the focus goes into that row by itself.
            Press(Key::kSpace);
            if (i < 9) BackTab(5);
        }
        for (const char* text : {places[i].name, places[i].from, places[i].to, places[i].km})
            TypeTab(text);
        TypeTab(places[i].days);
    }

    // With ten rows the screen asks for the other workplaces together, and offers no further
    // row: Tab goes from the last row straight to that amount. Its explanation is its own, and
    // says what to type.
    Picture("tien-werkplaatsen");
    ExpectExplained("REISAFTR.I02",
                    {"Bedrag overige werkplaatsen samen", "tabelbedrag reisaftrek 2012",
                     "Vul hier geen vergoeding in", "Reiskostenvergoeding van de werkgever"});
    // The eleventh place, Apeldoorn, November and December (61 days), 42 km on 5 days a week:
    // 1,574 x 61 / 366 = 262.33, rounded up 263.
    TypeTab("263");

    // The employer's reimbursement: its own explanation too.
    EXPECT_EQ(ExplanationOfTheField(), "Toelichting REISAFTR.I03");
    Type("400");
    Picture("werkplaatsen-en-vergoeding");

    // Verder goes on without a box: the periods do not overlap.
    Press(Key::kReturn);
    const auto box =
        AwaitPopupUnless([&] { return Title().find("Reisaftrek") == std::string::npos; }, 10s);
    ASSERT_FALSE(box.first) << box.second << " " << Picture("waarschuwing");
    ASSERT_TRUE(AwaitTitle("Andere inkomsten")) << Title();

    // The deduction: 847 + 263 = 1,110, below the maximum of 2,036, so nothing is cut off;
    // less the reimbursement of 400: 710. Box 1: 40,000 - 710 = 39,290. (Typed the other way
    // round, the reimbursement as the other workplaces' amount, it was 847 + 400 = 1,247.)
    const std::string aangifte =
        ExpectPrinted(1, "aangifte",
                      {{"Amersfoort", "37"},
                       {"Baarn", "47"},
                       {"Culemborg", "83"},
                       {"Deventer", "99"},
                       {"Ede", "134"},
                       {"Gouda", "144"},
                       {"Hilversum", "37"},
                       {"Leiden", "83"},
                       {"Meppel", "80"},
                       {"Zwolle", "103"},
                       {"Bedrag overige werkplaatsen samen", "263"},
                       {"Totaal reiskosten", "1.110"},
                       {"Min: reiskostenvergoeding van uw werkgever", "400"},
                       {"Uw reisaftrek", "710"},
                       {"Belastbaar inkomen uit werk en woning (box 1)", "39.290"}});
    EXPECT_EQ(PrintedLine(aangifte, "Ten hoogste de maximale reisaftrek"), "") << aangifte;
    ASSERT_NO_FATAL_FAILURE(
        ExpectPrinted(2, "berekening",
                      {{"Inkomsten uit werk en woning", "39.290"},
                       {"Belastbaar inkomen uit werk en woning (box 1)", "39.290"}}));

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string ov = "aangever.box1.reisAftrek.aftrekOV.";
    EXPECT_EQ(Text(ov + "iAantalZichtbareRegels"), "10");
    EXPECT_EQ(Text(ov + "regels(9).sPlaats"), "Zwolle");
    EXPECT_EQ(Double(Value(ov + "wMeerWerkzaanheden")), 263.0);
    EXPECT_EQ(Double(Value(ov + "wVergoeding")), 400.0);
    EXPECT_EQ(Double(Value("aangever.box1.reisAftrek.Totaal()")), 710.0);
    EXPECT_TRUE(Bool(Value("aangever.box1.reisAftrek.bDone")));
}

}  // namespace
}  // namespace realwalk

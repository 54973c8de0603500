// The untick list: which done marks a saved screen clears.

#include <cstring>
#include <functional>

#include "tests/runtime/persons/PersonsModel.h"

namespace {

// Arms the untick list for a screen, changes the model inside a transaction, runs the list and
// checks which done flags were cleared. InitOntvinkLijst has to come before the change, because
// DoOntvink looks for values that differ from those at arming. Bezoek plays this sequence for one
// screen visit; the later tests check rollback, walk the linked actions and compare rows of
// kOntvinkAangifte with their expected text. Texts in a row may be null, so Str turns null into a
// visible marker before they are compared.
std::string Str(const char* s) {
    return s ? s : "(null)";
}

}  // namespace

// Holds the watched flags and the scripted visit. The period rules in gPeriode lie outside this
// class and Bezoek does not reset them, so a test that alters them must restore them before a
// visit that needs the defaults.
class UntickTest : public PersonsTest {
protected:
    COntvink* Lijst() const { return gom->ontvink(0); }

    // The done flags the tests watch, by path.
    std::vector<std::pair<std::string, CDone*>> ZvwFlags() const {
        // The list is built anew on each call, so its pointers belong to the model as it is at
        // that moment. The marks of the two persons themselves are not in it; AllesDone and Gewist
        // handle those separately.
        return {{"aangever.zvw", A()->zvw(0)},
                {"partner.zvw", P()->zvw(0)},
                {"aangever.zvw.militairPeriodeZvw", A()->zvw(0)->militairPeriodeZvw(0)},
                {"partner.zvw.militairPeriodeZvw", P()->zvw(0)->militairPeriodeZvw(0)}};
    }
    // Sets every watched done flag.
    void AllesDone() {
        // The second argument true is used here and in Gewist alike, because the partner's marks
        // must also be set and read in a visit without a fiscal partner. The case with that setup
        // expects just partner.zvw to go.
        A()->Done(EVariant(true), true);
        P()->Done(EVariant(true), true);
        for (auto& [name, flag] : ZvwFlags())
            flag->Done(EVariant(true), true);
    }
    // The names of the watched done flags that are no longer set.
    std::set<std::string> Gewist() const {
        // A set makes the comparison independent of the order in which the flags are cleared.
        std::set<std::string> out;
        if (!Bool(A()->Done(EVariant::NULLVariant, true))) out.insert("aangever");
        if (!Bool(P()->Done(EVariant::NULLVariant, true))) out.insert("partner");
        for (auto& [name, flag] : ZvwFlags()) {
            if (!Bool(flag->Done(EVariant::NULLVariant, true))) out.insert(name);
        }
        return out;
    }
    // One visit of a screen: a new return with fixed answers, the list armed, the change made
    // inside the screen's transaction, then saved.
    std::set<std::string> Bezoek(const char* scherm, bool fiscalePartner,
                                 const std::function<void()>& wijziging) {
        // Starting from a new return keeps answers and marks of the previous visit out of this
        // one.
        CGOM::CreateNewGOM(true);
        gom->fiscalePartner = fiscalePartner;
        A()->Naam(EVariant("Jan"));
        A()->soFi(0)->Nr(EVariant(kSofiA));
        A()->geboorte(0)->_Geboorte(EVariant(3, 4, 1960));
        P()->Naam(EVariant("Els"), true);
        P()->soFi(0)->Nr(EVariant(kSofiP), true);
        P()->geboorte(0)->_Geboorte(EVariant(5, 6, 1962), true);
        // The marks are set after the fixed answers and before the transaction, so a mark missing
        // at the end was cleared during the visit itself.
        AllesDone();
        CTransaction::Start();
        // Arming after the change would take the new values as the starting point, and no row
        // would see a difference.
        Lijst()->InitOntvinkLijst(scherm);
        wijziging();
        Lijst()->DoOntvink(scherm);
        // True keeps the changes; ending with false would bring the cleared marks back before
        // Gewist reads them.
        CTransaction::End(true);
        return Gewist();
    }
};

TEST_F(UntickTest, SavedScreensClearTheMarksOfChangedSectionsOnly) {
    using S = std::set<std::string>;
    struct Geval {
        const char* naam;
        const char* scherm;
        bool fiscalePartner;
        std::function<void()> wijziging;
        S verwacht;
    };
    // A row reacts to a changed value, not to the act of writing: entering "Jan" over "Jan" clears
    // nothing, while "Johan" clears aangever.zvw. A condition can hold a row back, as in the two
    // SCHERM2 cases that give the partner the same new name: the mark of aangever goes only when
    // vanDatumVoorGeboorte is true.
    const Geval gevallen[] = {
        {"nothing changed", "SCHERM1", true, [] {}, S{}},
        {"name changed", "SCHERM1", true, [this] { A()->Naam(EVariant("Johan")); },
         S{"aangever.zvw"}},
        {"name typed again unchanged", "SCHERM1", true, [this] { A()->Naam(EVariant("Jan")); },
         S{}},
        {"birth date changed", "SCHERM1", true,
         [this] { A()->geboorte(0)->_Geboorte(EVariant(0, 0, 1960)); }, S{"partner.zvw"}},
        {"unwatched row with its condition holding", "SCHERM1", true,
         [this] { P()->soFi(0)->Nr(EVariant(kSofiA)); }, S{"aangever.zvw.militairPeriodeZvw"}},
        {"section that no longer applies", "SCHERM1", false, [] {}, S{"partner.zvw"}},
        {"other screen's value changed", "SCHERM1", true,
         [this] { P()->Naam(EVariant("Elisabeth")); }, S{}},
        {"condition does not hold", "SCHERM2", true, [this] { P()->Naam(EVariant("Elisabeth")); },
         S{}},
        {"condition holds", "SCHERM2", true,
         [this] {
             // The rule is switched on after the list was armed and still counts, so the condition
             // is judged when the list runs and not when it is armed.
             gPeriode.vanDatumVoorGeboorte = true;
             P()->Naam(EVariant("Elisabeth"));
         },
         S{"aangever"}},
        {"condition that does not resolve holds", "SCHERM2", true,
         [this] { A()->soFi(0)->Nr(EVariant(kSofiP)); }, S{"partner"}},
        {"owning sections cleared too", "SCHERM3", true,
         [this] { A()->geboorte(0)->_Geboorte(EVariant(4, 4, 1960)); },
         S{"aangever.zvw.militairPeriodeZvw", "aangever.zvw"}},
        {"unknown screen", "ONBEKEND", true, [this] { A()->Naam(EVariant("Johan")); }, S{}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // One case leaves vanDatumVoorGeboorte true; without this reset the conditions in later
        // cases could hold for the wrong reason.
        gPeriode = PeriodeRegels();
        EXPECT_EQ(Bezoek(g.scherm, g.fiscalePartner, g.wijziging), g.verwacht);
    }
}

TEST_F(UntickTest, IncomeTaxRowsOfThePersonsScreens) {
    using S = std::set<std::string>;
    // Rows 1-2 name partner.bDone under conditions this model lacks: such a condition holds.
    EXPECT_EQ(Bezoek("AANGEVER", true, [] {}), S{"partner"});
    // Row 13 watches this birth date, but its condition about the 65th birthday does not hold
    // under the default rules, so aangever.zvw keeps its mark. The next visit makes the same
    // change with totDatumNa65 set and loses it.
    EXPECT_EQ(
        Bezoek("AANGEVER", true, [this] { A()->geboorte(0)->_Geboorte(EVariant(0, 0, 1960)); }),
        S{"partner"});
    EXPECT_EQ(Bezoek("AANGEVER", true,
                     [this] {
                         gPeriode.totDatumNa65 = true;
                         A()->geboorte(0)->_Geboorte(EVariant(0, 0, 1960));
                     }),
              (S{"partner", "aangever.zvw"}));
    // totDatumNa65 is still set from the visit above and must not influence the partner's screen.
    gPeriode = PeriodeRegels();
    EXPECT_EQ(Bezoek("PARTNER", true,
                     [this] {
                         gPeriode.vanDatumVoorGeboorte = true;
                         P()->geboorte(0)->_Geboorte(EVariant(1, 1, 1963));
                     }),
              S{"partner.zvw"});
}

TEST_F(UntickTest, ClearedMarksAreLoggedInTheScreenTransaction) {
    // Bezoek cannot be used here, because the mark has to be read between DoOntvink and the end of
    // the transaction.
    AllesDone();
    CTransaction::Start();
    Lijst()->InitOntvinkLijst("SCHERM1");
    A()->Naam(EVariant("Johan"));
    Lijst()->DoOntvink("SCHERM1");
    EXPECT_FALSE(Bool(A()->zvw(0)->Done()));
    // False rolls the transaction back. The mark that DoOntvink cleared returns together with the
    // old, empty name, which works only if the clearing is logged in the same transaction as the
    // change.
    CTransaction::End(false);
    EXPECT_TRUE(Bool(A()->zvw(0)->Done()));
    EXPECT_TRUE(Tekst(A()->Naam()).empty());
}

TEST_F(UntickTest, ActionsRunFromTheLastRowOfTheLastTable) {
    // The test table was handed over after the income-tax table: its last row comes first.
    const OntvinkActie* a = Lijst()->Eerste();
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->m_screen, "SCHERM3");  // carried from the row above
    EXPECT_STREQ(a->m_watched, "aangever.bestaatNiet");
    // The action keeps its place in the chain although its watched object number is -2.
    EXPECT_EQ(a->m_map.watchedObject, -2);
    int count = 0;
    const OntvinkActie* zevende = nullptr;
    const OntvinkActie* laatste = nullptr;
    for (const OntvinkActie* x = a; x; x = x->m_next) {
        // The test table has seven rows, so the seventh action is its first row and the link
        // behind it leads into the income-tax table.
        if (++count == 7) zevende = x;
        laatste = x;
    }
    // The chain holds the actions of both tables, 7 + 108 = 115, while AantalRegels gives the rows
    // of the table handed over last.
    EXPECT_EQ(count, 7 + 108);
    EXPECT_EQ(Lijst()->AantalRegels(), 7);
    ASSERT_NE(zevende, nullptr);
    EXPECT_STREQ(zevende->m_done, "aangever.zvw.bDone");
    // The last income-tax row names no screen itself; MONUPAND is carried from a row above it.
    EXPECT_STREQ(zevende->m_next->m_screen, "MONUPAND");
    EXPECT_STREQ(zevende->m_next->m_done, "aangever.box1.eigenwoningen.bDone");
    // The walk ends at row 1 of the income-tax table, the first row of the table handed over
    // first.
    EXPECT_STREQ(laatste->m_screen, "AANGEVER");
    EXPECT_STREQ(laatste->m_condition, "partner.ERRvoorGeboortedatum()");

    // A table whose first row names no screen does not borrow one from the earlier table.
    static const _cOntvink zonderScherm[] = {
        {nullptr, nullptr, "aangever.bDone", false, nullptr},
        {"SCHERM4", nullptr, "partner.bDone", false, nullptr},
    };
    // The second argument is the size of the table in bytes, not its number of rows; the list
    // works out the two rows from it.
    Lijst()->CreateLijst(zonderScherm, static_cast<int>(sizeof(zonderScherm)));
    EXPECT_EQ(Lijst()->AantalRegels(), 2);
    // The last row again comes first, so SCHERM4 leads and the row without a screen follows it,
    // its screen still null.
    EXPECT_STREQ(Lijst()->Eerste()->m_screen, "SCHERM4");
    EXPECT_EQ(Lijst()->Eerste()->m_next->m_screen, nullptr);
}

TEST_F(UntickTest, IncomeTaxTableHoldsTheRowsAsWritten) {
    struct Rij {
        int nummer;
        const char* scherm;
        const char* bewaakt;
        const char* done;
        const char* conditie;
    };
    // The numbers count rows from 1. A null screen is expected where the table leaves it out,
    // because this test reads the table itself and not the actions, in which the screen has been
    // carried down.
    const Rij rijen[] = {
        {1, "AANGEVER", nullptr, "partner.bDone", "partner.ERRvoorGeboortedatum()"},
        {2, nullptr, nullptr, "partner.bDone", "partner.ERRTeJongVoorSamenwonen()"},
        {5, nullptr, "aangever.aftrek.levensOnderhoud.blok.regels(2).WRNGebDatumNietUniek()",
         "aangever.aftrek.levensOnderhoud.bDone",
         "aangever.aftrek.levensOnderhoud.blok.regels(2).WRNGebDatumNietUniek()"},
        {10, nullptr, nullptr, "aangever.vrijstVerm.vrijstVermPV.bDone",
         "aangever.vrijstVerm.vrijstVermPV.verplichtVerzekerdAWBZZVW."
         "ERRVerplichtVerzekerdVanGeboorteOK()"},
        {13, nullptr, "aangever.geboorte.dGeboorte", "aangever.zvw.bDone",
         "aangever.zvw.militairPeriodeZvw.ERRTotDatumOpOfNa65eVerjaardag()"},
        {16, "PARTNER", "partner.gezamenlijkeAangifteVraag.VISAntwoordJ()",
         "aangever.box1.werk.bDone", nullptr},
        {30, nullptr, nullptr, "partner.vrijstVerm.vrijstVermPV.bDone",
         "partner.vrijstVerm.vrijstVermPV.verplichtVerzekerdAWBZZVW."
         "ERRVerplichtVerzekerdTotOverlijdenOK()"},
        {36, nullptr,
         "aangever.aftrek.monumentenPanden.regels(2).monumentenPand.WRNEigenWoningNietBox1()",
         "aangever.aftrek.monumentenPanden.regels(2).monumentenPand.bDone",
         "aangever.aftrek.monumentenPanden.regels(2).monumentenPand.WRNEigenWoningNietBox1()"},
        {42, nullptr, "partner.box1.RevisieRenteUitvragen()", "aangever.bijzondereSituaties.bDone",
         nullptr},
        {43, "INKWERK", "aangever.box1.RevisieRenteUitvragen()",
         "aangever.bijzondereSituaties.revisieRente.bDone", nullptr},
        {64, nullptr, "aangever.aftrek.monumentenPanden.WRNEigenWoningWOZWaardeKomtNietOvereen()",
         "aangever.aftrek.monumentenPanden.bDone",
         "aangever.aftrek.monumentenPanden.WRNEigenWoningWOZWaardeKomtNietOvereen()"},
        {77, nullptr, "partner.box2.Totaal()", "partner.bijzondereSituaties.apv.bDone",
         "partner.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.box2Voordeel."
         "WRNGeenBox2()"},
        {85, nullptr, "aangever.box1.perUitkeringVraag.bGeselecteerd",
         "partner.bijzondereSituaties.apv.bDone",
         "partner.bijzondereSituaties.apv.apvBlok.economischeVerkeerBlok.WRNGeenOverigeBox1()"},
        {106, "BOX2", "aangever.box2.Totaal()", "aangever.verdeling.bDone", nullptr},
        {108, nullptr, nullptr, "aangever.box1.eigenwoningen.bDone",
         "aangever.aftrek.monumentenPanden.WRNEigenWoningNietBox1()"},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.nummer);
        // Row numbers start at 1 and the array at 0, so row 108 is read at index 107.
        const _cOntvink& rij = kOntvinkAangifte[r.nummer - 1];
        EXPECT_EQ(Str(rij.screen), Str(r.scherm));
        EXPECT_EQ(Str(rij.watched), Str(r.bewaakt));
        EXPECT_EQ(Str(rij.done), Str(r.done));
        EXPECT_EQ(Str(rij.condition), Str(r.conditie));
    }

    // The fifteen screens in their runs; no row resets its parents; every flag is a done flag.
    std::vector<std::string> runs;
    // A row without a screen belongs to the run above it, so only rows that name one add to the
    // list. BOX2 opens two separate runs, which is why fifteen screens give sixteen entries.
    for (const _cOntvink& rij : kOntvinkAangifte) {
        if (rij.screen) runs.push_back(rij.screen);
        EXPECT_FALSE(rij.resetParents);
        // This must stop the test on a null, since strlen below would read through the pointer.
        ASSERT_NE(rij.done, nullptr);
        const std::size_t len = std::strlen(rij.done);
        // Compares the last five characters: "aangever.bDone" has 14, so the comparison starts at
        // offset 9. Requiring more than five keeps len - 5 from wrapping below zero and demands a
        // path in front of the flag.
        EXPECT_TRUE(len > 5 && std::strcmp(rij.done + len - 5, "bDone") == 0) << rij.done;
    }
    EXPECT_EQ(runs,
              (std::vector<std::string>{"AANGEVER", "PARTNER", "VBOX11", "INKWERK", "INKWERKB",
                                        "WONING", "BIJVERD", "PERUITK", "RESVERM", "BOX2", "B3BANK",
                                        "VBOX12", "VBOX13", "TERUGINK", "BOX2", "MONUPAND"}));
}

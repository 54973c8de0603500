// A walkthrough of the box 2 and box 3 screens as a user makes it, through the views of the
// installed screens: an employee with a loss from a substantial interest, bank accounts (one
// taken over from the pre-filled data, one own, one abroad), other assets and a debt; the
// computation's box 2 and box 3 and the amount due against figures worked out by hand; then the
// return saved, opened again, and its values and done marks back.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/WalkFixture.h"

namespace {

class Box23Walk : public WalkFixture {
protected:
    std::string SavedFile() const {
        for (const auto& entry : std::filesystem::directory_iterator(appl->GetDatDir()))
            if (entry.is_regular_file() && entry.path().extension() != ".tmp")
                return entry.path().string();
        return "";
    }
    static double Bedrag(const std::string& path) { return Double(Value(path)); }
    // Writes a value raw, as the take-over of pre-filled data does.
    static void Raw(const std::string& path, const EVariant& value) {
        const auto ids = modelpath::detail::Resolve(path);
        ASSERT_GE(ids.member, 0) << path;
        CGOM::Query(ids.object, ids.member, value, true, nullptr);
    }
    static void Click(const std::string& path) {
        BaseController* field = Field(path);
        ASSERT_NE(field, nullptr) << path;
        EXPECT_TRUE(field->View()->Clicked()) << path;
    }
};

TEST_F(Box23Walk, EmployeeWithASubstantialInterestLossOtherAssetsAndADebt) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    const double voor = Bedrag("aangever.overzicht.overzichtAanslag.AanslagInkTotaal()");

    ASSERT_NO_FATAL_FAILURE(OkTot("BOX2"));
    EXPECT_TRUE(Choose("aangever.box2.cAanmBelang", 'J'));
    EXPECT_TRUE(Type("aangever.box2.aanmBelang.aandeel.regels(0).aStuks", "300"));
    EXPECT_TRUE(Type("aangever.box2.aanmBelang.aandeel.regels(0).sOmschrijving",
                     "Gewone aandelen De Vries Holding BV"));
    EXPECT_TRUE(Type("aangever.box2.aanmBelang.voordeelUitAB.wRegulierVoordeel", "1000"));
    EXPECT_TRUE(Type("aangever.box2.aanmBelang.voordeelUitAB.wVerkoopPrijs", "20000"));
    EXPECT_TRUE(Type("aangever.box2.aanmBelang.voordeelUitAB.wAankoopPrijs", "25000"));
    // The benefit part is not marked complete yet: OK is refused with its message.
    EXPECT_FALSE(main->doOk());
    EXPECT_FALSE(Shown().empty());
    BaseController* compleet = Field("aangever.box2.aanmBelang.voordeelUitAB.bDone");
    ASSERT_NE(compleet, nullptr);
    EXPECT_TRUE(compleet->View()->Clicked());
    EXPECT_EQ(Bedrag("aangever.box2.Totaal()"), -4000.0);
    ASSERT_NO_FATAL_FAILURE(OkTot("BOX3"));
    EXPECT_TRUE(Bool(Value("aangever.box2.bDone")));
    EXPECT_EQ(Shows("aangever.box3.heffingvrijVermogen.Bedrag()"), "21.139");

    EXPECT_TRUE(Answer("aangever.box3.bezittingenVraag", 'J'));
    EXPECT_TRUE(Answer("aangever.box3.vrijstellingBox3Vraag", 'J'));
    EXPECT_TRUE(Answer("aangever.box3.belegMetVrijstellingVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.box3.andereBeleggingenVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.box3.tweedeWoningVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.box3.overigeBezittingenVraag", 'J'));
    EXPECT_TRUE(Answer("aangever.box3.schuldenVraag", 'J'));
    // An account taken over from the pre-filled data: a sole account of the declarant.
    const std::string bank = "aangever.box3.bank.";
    const std::string ovix = bank + "rekInNederland.regels(0).";
    Raw(bank + "rekInNederland.iAantalZichtbareRegels", EVariant(2));
    Raw(ovix + "sOmschrijving", EVariant("Spaarrekening Bank A"));
    Raw(ovix + "sRekeningNr", EVariant("NL91ABNA0417164300"));
    Raw(ovix + "specificatie.saldo.wBedrag", EVariant(5000));
    Raw(ovix + "bVooringevuld", EVariant(true));
    Raw(ovix + "bOvixRekKomtVoorInAangever", EVariant(true));
    Raw(ovix + "bMax1Rekeninghouder", EVariant(true));
    Raw(ovix + "bRekeningControleOuderlijkGezag", EVariant(true));
    Raw(ovix + "sIndicatieGezamenlijkBelang", EVariant("01"));
    ASSERT_NO_FATAL_FAILURE(OkTot("B3BANK"));
    EXPECT_EQ(Shows(ovix + "Waarde()"), "5.000");
    // Not confirmed yet: OK is refused.
    EXPECT_TRUE(Type(bank + "rekInNederland.regels(1).sOmschrijving", "Betaalrekening"));
    EXPECT_TRUE(Type(bank + "rekInNederland.regels(1).invoerWaarde.wBedrag", "2000"));
    EXPECT_TRUE(Answer(bank + "rekInBuitenlandVraag", 'J'));
    const std::string btl = bank + "rekInBuitenland.regels(0).";
    EXPECT_TRUE(Type(btl + "sOmschrijving", "Banque de Paris"));
    EXPECT_TRUE(Type(btl + "invoerWaarde.wBedrag", "3000"));
    EXPECT_FALSE(main->doOk());
    EXPECT_FALSE(Shown().empty());
    EXPECT_TRUE(modelpath::Set(btl + "land.sAntwoord", EVariant("FRA")));
    EXPECT_FALSE(main->doOk());
    // The pre-filled account is checked in its own window, opened from its row: a balance
    // changed there and cancelled leaves it unconfirmed at 5,000; opened again, OK confirms it.
    const auto openSpec = [&] {
        BaseController* knop = Field(ovix + "specificatie.bDone");
        EXPECT_NE(knop, nullptr);
        if (knop) knop->View()->Clicked();
        return ScreenController::getScreenController();
    };
    ScreenController* spec = openSpec();
    ASSERT_NE(spec, main.get());
    EXPECT_EQ(Shows(ovix + "specificatie.saldo.wBedrag"), "5.000");
    EXPECT_EQ(Field(ovix + "specificatie.deelSaldo.wBedrag"), nullptr);  // a sole account
    EXPECT_TRUE(Type(ovix + "specificatie.saldo.wBedrag", "6000"));
    EXPECT_TRUE(spec->doCancel());  // and Yes to losing the change
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_EQ(Bedrag(ovix + "specificatie.saldo.wBedrag"), 5000.0);
    EXPECT_FALSE(Bool(Value(ovix + "specificatie.bDone")));
    spec = openSpec();
    ASSERT_NE(spec, main.get());
    EXPECT_TRUE(spec->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_TRUE(Bool(Value(ovix + "specificatie.bDone")));
    EXPECT_EQ(Bedrag("aangever.box3.bank.Totaal()"), 10000.0);
    ASSERT_NO_FATAL_FAILURE(OkTot("B3OVERIG"));
    EXPECT_TRUE(Type("aangever.box3.overig.overigeBezittingen.wBedrag", "60000"));
    ASSERT_NO_FATAL_FAILURE(OkTot("B3SCHULD"));
    EXPECT_TRUE(Type("aangever.box3.schuld.specificatie.regels(0).sOmschrijving", "Lening auto"));
    EXPECT_TRUE(Type("aangever.box3.schuld.specificatie.regels(0).invoerWaarde.wBedrag", "10000"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    // By hand: bank accounts 5,000 + 2,000 + 3,000 and other assets 60,000 are 70,000; debts
    // 10,000 - 2,900 = 7,100; net 62,900; minus the tax-free capital 21,139 gives a base of
    // 41,761; 4% is 1,670.44, so 1,670; box 3 tax 30% is 501. The box-2 loss of 4,000 gives no
    // box-2 tax this year.
    EXPECT_EQ(Bedrag("aangever.box3.TotaalBezit()"), 70000.0);
    EXPECT_EQ(Bedrag("aangever.box3.TotaalSchulden()"), 7100.0);
    EXPECT_EQ(Bedrag("aangever.box3.GrondslagVoordeelSparenBeleggen()"), 41761.0);
    EXPECT_EQ(Bedrag("aangever.box3.Totaal()"), 1670.0);
    EXPECT_EQ(Bedrag("aangever.overzicht.overzichtAanslag.AanslagInkBox3()"), 501.0);
    EXPECT_EQ(Bedrag("aangever.overzicht.overzichtAanslag.AanslagInkBox2()"), 0.0);
    EXPECT_EQ(Bedrag("aangever.overzicht.overzichtAanslag.AanslagInkTotaal()"), voor + 501.0);

    const std::string file = SavedFile();
    ASSERT_FALSE(file.empty());
    Restart(file);
    EXPECT_EQ(Bedrag("aangever.box2.Totaal()"), -4000.0);
    EXPECT_EQ(Text("aangever.box2.aanmBelang.aandeel.regels(0).sOmschrijving"),
              "Gewone aandelen De Vries Holding BV");
    EXPECT_EQ(Bedrag("aangever.box3.overig.Totaal()"), 60000.0);
    EXPECT_EQ(Bedrag("aangever.box3.bank.Totaal()"), 10000.0);
    EXPECT_EQ(Text(btl + "land.sAntwoord"), "FRA");
    EXPECT_TRUE(Bool(Value(ovix + "specificatie.bDone")));
    EXPECT_EQ(Bedrag("aangever.box3.Totaal()"), 1670.0);
    EXPECT_TRUE(Task("BOX2")->IsDone());
    EXPECT_TRUE(Task("B3BANK")->IsDone());
    EXPECT_TRUE(Task("B3OVERIG")->IsDone());
    EXPECT_TRUE(Task("B3SCHULD")->IsDone());
}

// An account abroad taken over from the pre-filled data (name, number, country; no balance): its
// balance is entered in its own window, and the screen then closes with OK. The entered-amount
// check of own rows, which the model also raises on such a row, does not stand in the way.
TEST_F(Box23Walk, APreFilledAccountAbroadGetsItsBalanceInItsOwnWindow) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(OkTot("BOX3"));
    EXPECT_TRUE(Answer("aangever.box3.bezittingenVraag", 'J'));
    EXPECT_TRUE(Answer("aangever.box3.vrijstellingBox3Vraag", 'J'));
    EXPECT_TRUE(Answer("aangever.box3.belegMetVrijstellingVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.box3.andereBeleggingenVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.box3.tweedeWoningVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.box3.overigeBezittingenVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.box3.schuldenVraag", 'N'));
    const std::string bank = "aangever.box3.bank.";
    const std::string btl = bank + "rekInBuitenland.regels(0).";
    Raw(bank + "rekInBuitenlandVraag.cAntwoord", EVariant('J'));
    Raw(bank + "rekInBuitenland.iAantalZichtbareRegels", EVariant(2));
    Raw(btl + "sOmschrijving", EVariant("Banque de Paris"));
    Raw(btl + "sRekeningNr", EVariant("FR7630006000011234567890189"));
    Raw(btl + "land.sAntwoord", EVariant("FRA"));
    Raw(btl + "bVooringevuld", EVariant(true));
    ASSERT_NO_FATAL_FAILURE(OkTot("B3BANK"));
    EXPECT_TRUE(Type(bank + "rekInNederland.regels(0).sOmschrijving", "Spaarrekening"));
    EXPECT_TRUE(Type(bank + "rekInNederland.regels(0).invoerWaarde.wBedrag", "40000"));
    // Not yet confirmed: OK is refused.
    EXPECT_FALSE(main->doOk());
    BaseController* knop = Field(btl + "specificatie.bDone");
    ASSERT_NE(knop, nullptr);
    knop->View()->Clicked();
    ScreenController* spec = ScreenController::getScreenController();
    ASSERT_NE(spec, main.get());
    EXPECT_EQ(Field(btl + "specificatie.enOfMetFiPaVraag.cAntwoord"), nullptr);
    EXPECT_FALSE(spec->doOk());  // no balance yet
    EXPECT_TRUE(Type(btl + "specificatie.saldo.wBedrag", "3000"));
    EXPECT_TRUE(spec->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ScreenController::getScreenController(), main.get());
    EXPECT_EQ(Bedrag(btl + "Waarde()"), 3000.0);
    EXPECT_EQ(Bedrag("aangever.box3.bank.Totaal()"), 43000.0);
    EXPECT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
}

// The printout of the return parses, and every path of its box 2 and box 3 parts names a member or
// rule of the return.
TEST_F(Box23Walk, PrintoutOfTheReturnBinds) {
    const std::string text = Entry("aangifte.PRT", "PRT");
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(ParseOnly("AANGIFTE", text));
    EXPECT_EQ(UnboundReferences("AANGIFTE", text), std::vector<std::string>{});
}

}  // namespace

// The division between partners reads the joint items of their own sections: every path it reads
// by name leads to a member or rule of the whole model (a path that leads nowhere reads as empty,
// and the item would then never apply).

#include <string>
#include <vector>

#include "form/return/ZQCGOM.h"
#include "form/return/division/Verdeling.h"
#include "tests/support/JointCouple.h"
#include "tests/support/WalkFixture.h"

namespace {

using DivisionReads = WalkFixture;

TEST_F(DivisionReads, EveryJointItemAndFigureReadsARealSection) {
    namespace pad = verdeling::pad;
    std::vector<std::string> paden = {
        pad::kEigenWoningTotaal, pad::kEigenWoningGrootte, pad::kEigenWoningResultaat,
        pad::kAftrekGeringeEWS,  pad::kBox2Totaal,         pad::kBox2Grootte,
        pad::kBox3Grondslag,     pad::kMaatschVrijgesteld, pad::kDurfkapVrijgesteld};
    // (The credits' income totals, the deductions' total and KrijgtTSZ are called, not read.)
    for (const char* persoon : {pad::kAangever, pad::kPartner})
        for (const char* rest :
             {pad::kNaInhoudingen, pad::kNaVoorlopigeAanslag, pad::kTSZBedrag, pad::kTSZ})
            paden.push_back(pad::Van(persoon, rest));
    CVerdeling* verdeling = static_cast<ZQCGOM*>(CGOM::getGOM())->Aangever()->verdeling(0);
    for (CVerdeeldTotaal* item : std::initializer_list<CVerdeeldTotaal*>{
             verdeling->restantPGA(0), verdeling->durfKapitaal(0), verdeling->alimentatie(0),
             verdeling->monumentenPanden(0), verdeling->giften(0), verdeling->scholing(0),
             verdeling->specZorgKosten(0), verdeling->weekendBezoek(0),
             verdeling->levensOnderhoud(0), verdeling->dividendBelasting(0)})
        paden.push_back(item->TotaalPad());
    for (const std::string& p : paden) {
        int object = -1;
        int member = -1;
        CGOM::Query(p.c_str(), &object, &member, -1, nullptr);
        EXPECT_TRUE(object >= 0 && member >= 0) << p;
    }
}

// Answers the box-3 figures of the division alone; every other read goes to the model.
class Box3Zonder : public modelpad::PadLezer {
public:
    EVariant VanafRoot(const std::string& pad) override {
        if (pad == verdeling::pad::kBox3Grondslag) return EVariant(0);
        if (pad == verdeling::pad::kDurfkapVrijgesteld) return EVariant(5000);
        return EVariant();
    }
};

// Exempt venture capital without a yield base to divide it by goes whole to the partner when the
// declarant's income (from the credits) is the lower one: 20,000 against 30,000.
TEST_F(DivisionReads, ExemptInvestmentsWithoutAYieldBaseFollowTheCreditsIncomes) {
    for (const auto& [pad, waarde] : JointCoupleAnswers(EVariant(12, 3, 1975)))
        SetValue(pad, waarde);
    SetValue("aangever.box1.binnenlandVraag.bGeselecteerd", EVariant(true));
    for (const char* persoon : {"aangever", "partner"})
        SetValue(std::string(persoon) + ".box1.loonCheck.bGeselecteerd", EVariant(true));
    const std::string rij = ".box1.loon.binnenland.loonTegenwoordig.regels(0).";
    SetValue("aangever" + rij + "sWerkgever", EVariant("Bakkerij Jansen"));
    SetValue("aangever" + rij + "wLoon", EVariant(20000));
    SetValue("partner" + rij + "sWerkgever", EVariant("Gemeente Velmora"));
    SetValue("partner" + rij + "wLoon", EVariant(30000));
    Box3Zonder box3;
    modelpad::ZetPadLezer lezer(&box3);
    Cache::Reset();
    ASSERT_TRUE(Bool(Value("/HeleJaarFiscalePartner()")));
    EXPECT_EQ(Double(Value("aangever.verdeling.box3.durfkapBel.Bedrag()")), 0.0);
    EXPECT_EQ(Double(Value("partner.verdeling.box3.durfkapBel.Bedrag()")), 5000.0);
}

}  // namespace

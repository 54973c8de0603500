// The untick rows of the concrete income-tax model: per screen the number of rows, a few rows
// spelled out, and the list of the model root holding the shared rows and these.

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "../return/ReturnFixture.h"
#include "ZQCOntvink.h"

namespace {

// Turns a null path into an empty text, so that rows can be compared as strings and an expected ""
// stands for a path the row leaves out.
std::string S(const char* s) {
    return s ? s : "";
}

// The rows of the table by screen, the screen carried on from the row above.
std::map<std::string, std::vector<_cOntvink>> PerScherm(std::vector<std::string>* volgorde) {
    // A row without a screen belongs to the last screen named above it. The map merges a screen
    // that is named twice, but volgorde then lists it twice, which the size check in
    // CountsPerScreenInOrder notices.
    std::map<std::string, std::vector<_cOntvink>> rijen;
    std::string scherm;
    for (const _cOntvink& rij : OntvinkInkomstenbelasting()) {
        if (rij.screen) {
            scherm = rij.screen;
            volgorde->push_back(scherm);
        }
        rijen[scherm].push_back(rij);
    }
    return rijen;
}

TEST(UntickRows, CountsPerScreenInOrder) {
    const auto& tabel = OntvinkInkomstenbelasting();
    ASSERT_EQ(tabel.size(), 173u);
    // Were the first row nameless, PerScherm would file it under an empty screen name.
    ASSERT_NE(tabel.front().screen, nullptr);
    std::vector<std::string> volgorde;
    const auto rijen = PerScherm(&volgorde);
    // In table order. The counts add up to the 173 rows asserted above, so a row moved to another
    // screen shows up here even though the total stays the same.
    const std::vector<std::pair<std::string, size_t>> verwacht = {
        {"AANGEVER", 8}, {"VBOX11", 52},  {"INKWERK", 12}, {"VRIJFUNC", 2}, {"INKWERKB", 18},
        {"VBOX12", 35},  {"PERALIMT", 2}, {"PERUITK", 6},  {"BIJVERD", 11}, {"RESVERM", 8},
        {"BOX2", 3},     {"BOX3", 2},     {"B3BANK", 2},   {"B3BELEG", 2},  {"B3ONRGD", 2},
        {"B3OVERIG", 2}, {"B3SCHULD", 2}, {"VAVT", 2},     {"DUBBEL", 2}};
    // Must stop the test on a difference, as the loop indexes both lists by the same i.
    ASSERT_EQ(volgorde.size(), verwacht.size());
    for (size_t i = 0; i < verwacht.size(); ++i) {
        EXPECT_EQ(volgorde[i], verwacht[i].first);
        EXPECT_EQ(rijen.at(verwacht[i].first).size(), verwacht[i].second) << verwacht[i].first;
    }
    for (const _cOntvink& rij : tabel) {
        EXPECT_FALSE(rij.resetParents);
        // The done mark is the one path a row cannot lack; the watched value and the condition may
        // be null and are skipped below.
        ASSERT_NE(rij.done, nullptr);
        // Every path starts at the root: a return or a rule of the root.
        for (const char* pad : {rij.watched, rij.done, rij.condition}) {
            if (!pad) continue;
            const std::string p = pad;
            EXPECT_TRUE(p.starts_with("aangever.") || p.starts_with("partner.") ||
                        p == "HeleJaarFiscalePartner()")
                << p;
        }
    }
}

TEST(UntickRows, SpotRows) {
    std::vector<std::string> volgorde;
    const auto rijen = PerScherm(&volgorde);
    using Rij = std::tuple<std::string, std::string, std::string>;
    // Looks for a row whose three paths all match exactly. A screen that is not in the table makes
    // at() throw rather than return false.
    auto heeft = [&](const char* scherm, Rij gezocht) {
        for (const _cOntvink& r : rijen.at(scherm))
            if (Rij{S(r.watched), S(r.done), S(r.condition)} == gezocht) return true;
        return false;
    };
    // A row without a watched value: only the condition accompanies the done mark.
    EXPECT_TRUE(heeft("AANGEVER", {"", "aangever.box1.eigenwoningen.eigenwoning.woningHoofd.bDone",
                                   "aangever.box1.eigenwoningen.eigenwoning.woningHoofd."
                                   "ERROverlapMetFipa()"}));
    // The opposite form: a watched value and a done mark, but no condition.
    EXPECT_TRUE(heeft("VBOX11", {"aangever.box1.buitenlandVraag.bGeselecteerd",
                                 "partner.vrijstVerm.vrijstVermPV.bDone", ""}));
    EXPECT_TRUE(heeft("VBOX11", {"partner.box1.loonBuitenlandCheck.bGeselecteerd",
                                 "partner.vrijstVerm.bDone", ""}));
    // The partner's answer is paired with the partner's own mark in the row above; the same answer
    // must not be paired with the declarant's mark.
    EXPECT_FALSE(heeft("VBOX11", {"partner.box1.loonBuitenlandCheck.bGeselecteerd",
                                  "aangever.vrijstVerm.bDone", ""}));
    EXPECT_TRUE(heeft("VBOX11", {"aangever.box1.afkoopsomLijfrenteVraag.bGeselecteerd",
                                 "partner.vrijstVerm.dubbelBel.bDone",
                                 "partner.vrijstVerm.dubbelBel.dubbelBelBox1.overigeInk."
                                 "WRNBedragNietOK()"}));
    EXPECT_TRUE(heeft("INKWERK", {"partner.box1.loon.binnenland.loonVroeger.Loon()",
                                  "partner.vrijstVerm.dubbelBel.bDone",
                                  "partner.vrijstVerm.dubbelBel.dubbelBelBox1.loon."
                                  "WRNBedragNietOK()"}));
    EXPECT_TRUE(heeft(
        "PERALIMT", {"aangever.box1.MaxInkVerminderingPV()", "aangever.vrijstVerm.dubbelBel.bDone",
                     "aangever.vrijstVerm.dubbelBel.dubbelBelBox1.overigeInk."
                     "WRNBedragNietOK()"}));
    // The watched value and the mark may lie in different sections: a box 2 answer is paired with
    // the done mark of the box 3 bank screen.
    EXPECT_TRUE(heeft("BOX2", {"aangever.box2.cAanmBelang", "aangever.box3.bank.bDone",
                               "aangever.box3.bank.bVooringevuld"}));
    EXPECT_TRUE(
        heeft("B3SCHULD", {"aangever.box3.TotaalVermogen()", "partner.vrijstVerm.dubbelBel.bDone",
                           "partner.vrijstVerm.dubbelBel.dubbelBelBox3.WRNGeenVrijstVerm()"}));
    // One rule can serve as both the watched value and the condition.
    EXPECT_TRUE(heeft("DUBBEL", {"partner.box1.WRNVrijstellingInkomstenbelasting()",
                                 "partner.box1.loon.buitenland.bDone",
                                 "partner.box1.WRNVrijstellingInkomstenbelasting()"}));
    // Within a screen no row is repeated.
    for (const auto& [scherm, lijst] : rijen) {
        // Rows may share one or two paths; only a repeat of all three makes insert report false.
        std::set<Rij> gezien;
        for (const _cOntvink& r : lijst)
            EXPECT_TRUE(gezien.insert({S(r.watched), S(r.done), S(r.condition)}).second) << scherm;
    }
}

using UntickList = ReturnModelTest<>;

TEST_F(UntickList, TheRootsListHoldsTheSharedRowsAndThese) {
    // The cast also checks that the model root makes the concrete list, not just some base of it.
    auto* ontvink = dynamic_cast<ZQCOntvink*>(root->ontvink(0));
    ASSERT_NE(ontvink, nullptr);
    EXPECT_EQ(ontvink->AantalRegels(), 173);
    int acties = 0;
    for (const OntvinkActie* a = ontvink->Eerste(); a; a = a->m_next)
        ++acties;
    // The chain holds 108 shared rows and the 173 of this table, 281 in all. Walking it by m_next
    // catches rows that were counted but not linked.
    EXPECT_EQ(acties, 108 + 173);
}

}  // namespace

// The untick rows of the concrete income-tax model: per screen the number of rows, a few rows
// spelled out, and the list of the model root holding the shared rows and these.

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "form/return/untick/ZQCOntvink.h"
#include "tests/support/ReturnFixture.h"

namespace {

// Turns a null path into an empty string, so that rows can be compared and sorted as plain
// strings. A missing path and an empty one look the same afterwards.
std::string S(const char* s) {
    return s ? s : "";
}

// The rows of the table by screen, the screen carried on from the row above.
std::map<std::string, std::vector<_cOntvink>> PerScherm(std::vector<std::string>* volgorde) {
    std::map<std::string, std::vector<_cOntvink>> rijen;
    std::string scherm;
    for (const _cOntvink& rij : OntvinkInkomstenbelasting()) {
        // Only the first row of a group has to name its screen; rows with a null screen belong to
        // the last one named. If the very first row had none, its group would land under an empty
        // name.
        if (rij.screen) {
            scherm = rij.screen;
            // The map sorts by name, so the table's own order is kept here. A screen that opens
            // two groups is added twice, while its rows end up together in the map.
            volgorde->push_back(scherm);
        }
        rijen[scherm].push_back(rij);
    }
    return rijen;
}

TEST(UntickRows, CountsPerScreenInOrder) {
    const auto& tabel = OntvinkInkomstenbelasting();
    ASSERT_EQ(tabel.size(), 202u);
    // PerScherm depends on this: without a screen on the first row there is nothing to carry on to
    // the rows below it.
    ASSERT_NE(tabel.front().screen, nullptr);
    std::vector<std::string> volgorde;
    const auto rijen = PerScherm(&volgorde);
    // The 20 counts add up to the 202 rows checked above, so adding or removing a row means
    // changing both the total and its screen's count.
    const std::vector<std::pair<std::string, size_t>> verwacht = {
        {"AANGEVER", 8}, {"VBOX11", 64},  {"INKWERK", 12}, {"VRIJFUNC", 2}, {"INKWERKB", 18},
        {"VBOX12", 38},  {"PERALIMT", 2}, {"PERUITK", 6},  {"BIJVERD", 11}, {"RESVERM", 8},
        {"BOX2", 3},     {"BOX3", 4},     {"B3BANK", 2},   {"B3BELEG", 2},  {"B3ONRGD", 2},
        {"B3OVERIG", 2}, {"B3SCHULD", 2}, {"VAVT", 2},     {"DUBBEL", 2},   {"TEVERREK", 12}};
    // Stops the test on a difference, because the loop below indexes volgorde by the positions of
    // verwacht.
    ASSERT_EQ(volgorde.size(), verwacht.size());
    for (size_t i = 0; i < verwacht.size(); ++i) {
        EXPECT_EQ(volgorde[i], verwacht[i].first);
        EXPECT_EQ(rijen.at(verwacht[i].first).size(), verwacht[i].second) << verwacht[i].first;
    }
    for (const _cOntvink& rij : tabel) {
        EXPECT_FALSE(rij.resetParents);
        // A row may lack a watched path or a condition, but it must have a done flag, the thing it
        // clears.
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
    // Looks for one exact triple among the rows of one screen, with null paths written as "". An
    // unknown screen name makes at() throw instead of answering false.
    auto heeft = [&](const char* scherm, Rij gezocht) {
        for (const _cOntvink& r : rijen.at(scherm))
            if (Rij{S(r.watched), S(r.done), S(r.condition)} == gezocht) return true;
        return false;
    };
    // This row watches nothing: it has only a done flag and a condition, hence the empty first
    // string.
    EXPECT_TRUE(heeft("AANGEVER", {"", "aangever.box1.eigenwoningen.eigenwoning.woningHoofd.bDone",
                                   "aangever.box1.eigenwoningen.eigenwoning.woningHoofd."
                                   "ERROverlapMetFipa()"}));
    // Rows can cross between persons: here a tick of the declarant is tied to a done flag of the
    // partner.
    EXPECT_TRUE(heeft("VBOX11", {"aangever.box1.buitenlandVraag.bGeselecteerd",
                                 "partner.vrijstVerm.vrijstVermPV.bDone", ""}));
    EXPECT_TRUE(heeft("VBOX11", {"partner.box1.loonBuitenlandCheck.bGeselecteerd",
                                 "partner.vrijstVerm.bDone", ""}));
    // The counterpart of the row above: the partner's own tick is tied to the partner's section,
    // and the same row with the declarant's section must not exist.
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
    // A condition need not be a rule; here it is a plain data member, as the missing parentheses
    // show.
    EXPECT_TRUE(heeft("BOX2", {"aangever.box2.cAanmBelang", "aangever.box3.bank.bDone",
                               "aangever.box3.bank.bVooringevuld"}));
    EXPECT_TRUE(
        heeft("B3SCHULD", {"aangever.box3.TotaalVermogen()", "partner.vrijstVerm.dubbelBel.bDone",
                           "partner.vrijstVerm.dubbelBel.dubbelBelBox3.WRNGeenVrijstVerm()"}));
    // The watched path and the condition are the same rule here, so the row needs both a change of
    // the answer and an answer that holds.
    EXPECT_TRUE(heeft("BOX3", {"aangever.box3.belegMetVrijstellingVraag.VISAntwoordJ()",
                               "aangever.box3.beleg.bDone",
                               "aangever.box3.belegMetVrijstellingVraag.VISAntwoordJ()"}));
    EXPECT_TRUE(heeft("DUBBEL", {"partner.box1.WRNVrijstellingInkomstenbelasting()",
                                 "partner.box1.loon.buitenland.bDone",
                                 "partner.box1.WRNVrijstellingInkomstenbelasting()"}));
    // Within a screen no row is repeated.
    for (const auto& [scherm, lijst] : rijen) {
        // A fresh set for each screen: the same triple may well stand under two screens, but a
        // second one within a screen makes insert report false.
        std::set<Rij> gezien;
        for (const _cOntvink& r : lijst)
            EXPECT_TRUE(gezien.insert({S(r.watched), S(r.done), S(r.condition)}).second) << scherm;
    }
}

using UntickList = ReturnModelTest<>;

TEST_F(UntickList, TheRootsListHoldsTheSharedRowsAndThese) {
    auto* ontvink = dynamic_cast<ZQCOntvink*>(root->ontvink(0));
    ASSERT_NE(ontvink, nullptr);
    // AantalRegels gives the rows of this model alone, while the linked list walked below also
    // holds the 108 shared ones, 310 in all.
    EXPECT_EQ(ontvink->AantalRegels(), 202);
    int acties = 0;
    for (const OntvinkActie* a = ontvink->Eerste(); a; a = a->m_next)
        ++acties;
    EXPECT_EQ(acties, 108 + 202);
}

// A value of the member's kind that differs from the one it holds.
EVariant Anders(const EVariant& nu) {
    switch (nu.Type()) {
        case AD_BOOLEAN:
            return EVariant(!Bool(nu));
        case AD_CHAR:
            // A 'J' becomes 'N' and everything else, a blank included, becomes 'J', so the result
            // is a usable answer and still differs.
            return EVariant(Char(nu) == 'J' ? 'N' : 'J');
        case AD_STRING:
            return EVariant(std::string(nu.IsNil() ? "" : nu.Get()) == "x" ? "y" : "x");
        case AD_DATUM:
            // The day alone makes the difference: a date on day 2 gets day 3, and one on any other
            // day gets day 2, whatever its month and year.
            return EVariant(nu.Day() == 2 ? 3 : 2, 4, 2012);
        case AD_DAGMND:
            return EVariant(nu.Day() == 2 ? 3 : 2, 4);
        default:
            // An empty number gets 17, as there is nothing to add to; a filled one goes up by one,
            // so 5 becomes 6.
            return nu.IsNil() ? EVariant(17) : nu + EVariant(1);
    }
}

int Id(const char* pad, int* member) {
    // Resolves a path to an object index, with the member index in the out parameter. Both start
    // at -1, and a null path or a failed query returns -1, so callers test for negative values
    // before they use either index.
    int object = -1;
    *member = -1;
    if (!pad || CGOM::Query(pad, &object, member, -1, nullptr) < 0) return -1;
    return object;
}

// Every row whose paths lead into sections that exist, whose watched path is a data member and
// whose condition (if any) holds: leaving its screen with the watched value changed clears the
// done flag, and leaving it unchanged keeps an applying done flag set.
TEST_F(UntickList, ChangedWatchedValuesClearTheirDoneFlags) {
    // A joint return, so that the partner's own tick boxes apply as well.
    Huishouden(true);
    Zet(P()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
    Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
    // The answers above change what the rules give, so cached results are dropped before
    // conditions and validity are looked at.
    Cache::Reset();
    COntvink* ontvink = root->ontvink(0);
    int getest = 0;
    for (const OntvinkActie* a = ontvink->Eerste(); a; a = a->m_next) {
        // A row without a watched path has no value to change, and without a screen there is no
        // visit to play.
        if (!a->m_watched || !a->m_screen) continue;
        int watchedMember = -1;
        int doneMember = -1;
        int conditionMember = -1;
        const int watched = Id(a->m_watched, &watchedMember);
        const int done = Id(a->m_done, &doneMember);
        const int condition = Id(a->m_condition, &conditionMember);
        // Both the object and the member are tested, since a path can lead to an object without
        // naming one of its members.
        if (watched < 0 || watchedMember < 0 || done < 0 || doneMember < 0) continue;
        // No condition at all is fine, but a condition that is given and cannot be resolved leaves
        // the row out, because nobody can tell whether it holds.
        if (a->m_condition && (condition < 0 || conditionMember < 0)) continue;
        GomRefType kind = GRT_NONE;
        Component* w = Component::Index(watched);
        // A rule is computed and cannot be given another value directly, so rows that watch one
        // are passed over here.
        if (!Component::MemberInfo(w, watchedMember, &kind, nullptr) || kind == GRT_RULE) continue;
        if (!w->Valid()) continue;
        // Tested on the state before the visit. A row whose condition fails need not clear its
        // flag, so the expectation below would not apply to it.
        if (a->m_condition &&
            !Bool(CGOM::Query(condition, conditionMember, EVariant::NULLVariant, false, nullptr)))
            continue;
        // Another row of the screen clears the same flag unconditionally: no "kept" check.
        bool altijd = false;
        // Looks through the whole list for a row of the same screen and done flag that watches
        // nothing. Its own condition is not considered, so the "kept" check may be left out more
        // often than needed, but it does not fail because of such a row.
        for (const OntvinkActie* b = ontvink->Eerste(); b; b = b->m_next) {
            altijd |= !b->m_watched && b->m_screen && std::string(b->m_screen) == a->m_screen &&
                      std::string(b->m_done) == a->m_done;
        }
        const std::string wat = std::string(a->m_screen) + ": " + a->m_watched + " -> " + a->m_done;
        Component* d = Component::Index(done);
        // First visit, without a change. The flag is set beforehand so that it can show whether
        // the visit clears it.
        d->Method(doneMember, EVariant(true), true);
        ontvink->InitOntvinkLijst(a->m_screen);
        ontvink->DoOntvink(a->m_screen);
        // Only a section that applies is expected to keep its flag; for one that does not, a
        // cleared flag is no error.
        if (d->Valid() && !altijd) {
            EXPECT_TRUE(Bool(d->Method(doneMember, EVariant::NULLVariant, true))) << wat;
        }
        // Second visit, with a change. The flag is set again because the first visit may have
        // cleared it, and then the final check would prove nothing.
        d->Method(doneMember, EVariant(true), true);
        // Has to come before the new value is written: the list takes up the state at the start of
        // the visit, and a later call would find no difference.
        ontvink->InitOntvinkLijst(a->m_screen);
        w->Method(watchedMember, Anders(w->Method(watchedMember, EVariant::NULLVariant, true)),
                  true);
        // Without this, DoOntvink could judge the row's condition by results worked out from the
        // old value.
        Cache::Reset();
        ontvink->DoOntvink(a->m_screen);
        // Checked for every row that gets here, whether or not its section applies or another row
        // clears the same flag.
        EXPECT_FALSE(Bool(d->Method(doneMember, EVariant::NULLVariant, true))) << wat;
        // The changed value is not put back, so later rows run on the model as earlier ones left
        // it. A 'J' watched by two rows goes to 'N' for the first and back to 'J' for the second,
        // and the order of the rows can affect which ones are tested.
        ++getest;
    }
    // Rows of both tables lead into sections that exist now.
    RecordProperty("rijen", getest);
    // The number of rows tested depends on the sections present, so it is recorded and not fixed;
    // zero would mean that the loop had skipped everything.
    EXPECT_GT(getest, 0);
}

// The value at a model path, read or written raw.
EVariant LeesPad(const char* pad) {
    int member = -1;
    const int object = Id(pad, &member);
    // A path that leads nowhere gives the null variant and no failure; ZetPad, in contrast,
    // reports it.
    if (object < 0 || member < 0) return EVariant::NULLVariant;
    return Component::Index(object)->Method(member, EVariant::NULLVariant, true);
}
void ZetPad(const char* pad, const EVariant& waarde) {
    int member = -1;
    const int object = Id(pad, &member);
    // ASSERT leaves only this helper: the failure is recorded with the path, nothing is written,
    // and the calling test goes on.
    ASSERT_GE(object, 0) << pad;
    ASSERT_GE(member, 0) << pad;
    Component::Index(object)->Method(member, waarde, true);
    Cache::Reset();
}

// A question ticked after the screen that its field stands on was done: leaving the question's
// screen clears that screen's done mark, so that Verder asks the new field. A question that
// takes a field away, or a screen the question does not reach, keeps its mark.
TEST_F(UntickList, AQuestionTickedAfterItsScreenWasDoneAsksThatScreenAgain) {
    // The two prefixes differ only in the person, so the cases can tell whether a tick reaches the
    // right person's screen.
    const std::string tv = "aangever.teVerrekenenBedragen.";
    const std::string tvP = "partner.teVerrekenenBedragen.";
    const std::string vavt = tv + "teVerrekenenVAT.bDone";
    const std::string vavtP = tvP + "teVerrekenenVAT.bDone";
    const std::string dividend = tv + "teVerrekenenDividendOfKansspelbelasting.bDone";
    const std::string loon = "aangever.box1.loon.binnenland.bDone";
    const std::string arbeid = "aangever.box1.resultaatArbeidVraag.bGeselecteerd";
    using Vinkjes = std::vector<std::pair<std::string, bool>>;
    struct Geval {
        const char* naam;
        bool partner;
        Vinkjes vooraf;      // ticks before the visit; the screens they open are done
        std::string scherm;  // the question's screen
        Vinkjes wijziging;   // ticks changed on it
        std::string done;    // the done mark looked at
        bool blijft;         // ... still set after the visit
    };
    // In the first case one question is ticked beforehand and the screen it opens is done; ticking
    // the second on TEVERREK must clear vavt. Most questions come in both orders, as either can be
    // the late one. Two of the ten cases expect the mark to stay: the unticked assessment, and the
    // partner's tick seen from the declarant's screen.
    const Geval gevallen[] = {
        {"Zvw assessment after the provisional assessments",
         false,
         {{tv + "voorlopigeAanslagTeruggaafZQPVVraag.bGeselecteerd", true}},
         "TEVERREK",
         {{tv + "voorlopigeAanslagTeruggaafZVWVraag.bGeselecteerd", true}},
         vavt,
         false},
        {"provisional assessment after the Zvw one",
         false,
         {{tv + "voorlopigeAanslagTeruggaafZVWVraag.bGeselecteerd", true}},
         "TEVERREK",
         {{tv + "voorlopigeAanslagTeruggaafZQPVVraag.bGeselecteerd", true}},
         vavt,
         false},
        {"Zvw assessment unticked",
         false,
         {{tv + "voorlopigeAanslagTeruggaafZQPVVraag.bGeselecteerd", true},
          {tv + "voorlopigeAanslagTeruggaafZVWVraag.bGeselecteerd", true}},
         "TEVERREK",
         {{tv + "voorlopigeAanslagTeruggaafZVWVraag.bGeselecteerd", false}},
         vavt,
         true},
        {"gambling tax after the dividend tax",
         false,
         {{arbeid, true}, {tv + "dividendbelastingVraag.bGeselecteerd", true}},
         "TEVERREK",
         {{tv + "kansspelbelastingVraag.bGeselecteerd", true}},
         dividend,
         false},
        {"dividend tax after the gambling tax",
         false,
         {{arbeid, true}, {tv + "kansspelbelastingVraag.bGeselecteerd", true}},
         "TEVERREK",
         {{tv + "dividendbelastingVraag.bGeselecteerd", true}},
         dividend,
         false},
        {"the partner's Zvw assessment: the partner's screen",
         true,
         {{tv + "voorlopigeAanslagTeruggaafZQPVVraag.bGeselecteerd", true},
          {tv + "voorlopigeAanslagTeruggaafZQPVCheck.bGeselecteerd", true},
          {tvP + "voorlopigeAanslagTeruggaafZQPVCheck.bGeselecteerd", true},
          {tv + "voorlopigeAanslagTeruggaafZVWVraag.bGeselecteerd", true},
          {tv + "voorlopigeAanslagTeruggaafZVWCheck.bGeselecteerd", true}},
         "TEVERREK",
         {{tvP + "voorlopigeAanslagTeruggaafZVWCheck.bGeselecteerd", true}},
         vavtP,
         false},
        {"the partner's Zvw assessment: not the declarant's screen",
         true,
         {{tv + "voorlopigeAanslagTeruggaafZQPVVraag.bGeselecteerd", true},
          {tv + "voorlopigeAanslagTeruggaafZQPVCheck.bGeselecteerd", true},
          {tvP + "voorlopigeAanslagTeruggaafZQPVCheck.bGeselecteerd", true},
          {tv + "voorlopigeAanslagTeruggaafZVWVraag.bGeselecteerd", true},
          {tv + "voorlopigeAanslagTeruggaafZVWCheck.bGeselecteerd", true}},
         "TEVERREK",
         {{tvP + "voorlopigeAanslagTeruggaafZVWCheck.bGeselecteerd", true}},
         vavt,
         true},
        {"the partner's gambling tax after the declarant's",
         true,
         {{arbeid, true},
          {"aangever.box1.resultaatArbeidCheck.bGeselecteerd", true},
          {"partner.box1.resultaatArbeidCheck.bGeselecteerd", true},
          {tv + "kansspelbelastingVraag.bGeselecteerd", true},
          {tv + "kansspelbelastingCheck.bGeselecteerd", true}},
         "TEVERREK",
         {{tvP + "kansspelbelastingCheck.bGeselecteerd", true}},
         dividend,
         false},
        {"a pension after the wage",
         false,
         {{"aangever.box1.binnenlandVraag.bGeselecteerd", true}},
         "VBOX11",
         {{"aangever.box1.pensioenVraag.bGeselecteerd", true}},
         loon,
         false},
        {"other work brings the gambling tax question",
         false,
         {{tv + "dividendbelastingVraag.bGeselecteerd", true}},
         "VBOX12",
         {{arbeid, true}},
         tv + "bDone",
         false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Each case starts from a new model, so that ticks and done marks of the case before
        // cannot affect the outcome.
        NewModel();
        Huishouden(g.partner);
        if (g.partner) {
            Zet(P()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
            Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
            Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
        }
        for (const auto& [pad, aan] : g.vooraf)
            ZetPad(pad.c_str(), EVariant(aan));
        // Every screen the ticks opened was done, and so was the question's own.
        for (const std::string& done : {vavt, vavtP, dividend, loon, tv + "bDone"})
            ZetPad(done.c_str(), EVariant(true));
        // Makes sure that the mark is really set before the visit; otherwise a case that expects
        // it cleared would pass without any clearing. All five marks are set in every case, the
        // partner's too when there is no partner, so all those paths must resolve.
        ASSERT_TRUE(Bool(LeesPad(g.done.c_str())));
        COntvink* ontvink = root->ontvink(0);
        // The visit starts here, after the earlier ticks and before the changed ones, so that only
        // the ticks in wijziging count as changes.
        ontvink->InitOntvinkLijst(g.scherm.c_str());
        for (const auto& [pad, aan] : g.wijziging)
            ZetPad(pad.c_str(), EVariant(aan));
        ontvink->DoOntvink(g.scherm.c_str());
        // Compares with blijft in both directions: a mark that stays when the screen has a new
        // field to ask fails, and so does one cleared without need.
        EXPECT_EQ(Bool(LeesPad(g.done.c_str())), g.blijft);
    }
}

}  // namespace

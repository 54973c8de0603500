// The words of box 3 that ask for the household's amounts and shares, through the views of the
// installed screens: the calculation aid of a home asks the share of the household (a couple's
// together) and, below 100 %, the ground rent, rent and lease of that share, as the computation
// takes them; the elderly allowance asks about the income that its computation tests, the
// partner's income from work and home before personal deductions.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/WalkFixture.h"

namespace {

class HouseholdWordsWalk : public WalkFixture {
protected:
    static bool ShowsLabel(const std::string& text) {
        const std::vector<std::string> labels = ShownLabels();
        return std::find(labels.begin(), labels.end(), text) != labels.end();
    }
    // Box 3 answered up to the real-estate screen: assets above the tax-free capital in real
    // estate only, no accounts abroad.
    void ToRealEstate() {
        ASSERT_NO_FATAL_FAILURE(OkTot("BOX3"));
        for (const auto& [vraag, antwoord] : {std::pair{"bezittingenVraag", 'J'},
                                              {"vrijstellingBox3Vraag", 'J'},
                                              {"belegMetVrijstellingVraag", 'N'},
                                              {"andereBeleggingenVraag", 'N'},
                                              {"tweedeWoningVraag", 'J'},
                                              {"overigeBezittingenVraag", 'N'},
                                              {"schuldenVraag", 'N'}})
            EXPECT_TRUE(Answer(std::string("aangever.box3.") + vraag, antwoord)) << vraag;
        ASSERT_NO_FATAL_FAILURE(OkTot("B3BANK"));
        EXPECT_TRUE(Answer("aangever.box3.bank.rekInBuitenlandVraag", 'N'));
        ASSERT_NO_FATAL_FAILURE(OkTot("B3ONRGD"));
    }
    // The aid of the row (its path ending in a dot) opened through its button, for a home in the
    // Netherlands of that WOZ value, owned wholly or not; the aid's path.
    std::string OpenHome(const std::string& regel, bool other, bool whole) {
        EXPECT_TRUE(Type(regel + "sOmschrijving", "Woning"));
        BaseController* knop = Field(regel + "rekenhulp.bDone");
        EXPECT_NE(knop, nullptr);
        if (knop) {
            EXPECT_TRUE(knop->View()->Clicked());
        }
        const std::string hulp = regel + "rekenhulp.";
        if (other) {
            EXPECT_TRUE(Answer(hulp + "betreftWoningVraag", 'J'));
        }
        EXPECT_TRUE(Answer(hulp + "bevindZichInBuitenlandVraag", 'N'));
        const std::string woning = hulp + "blkWoningInNederland.";
        EXPECT_TRUE(Type(woning + "wWozWaarde", "200000"));
        EXPECT_TRUE(Answer(woning + "woningVolledigEigendom", whole ? 'J' : 'N'));
        if (!whole) {
            EXPECT_TRUE(Type(woning + "percentageEigendomWoningGeenHoofdverblijf.pcWaarde", "50"));
        }
        return woning;
    }
};

// The ground rent of a second home, for a single person and a couple, owned wholly and for half:
// the share asked is that of the household, and the ground rent asked is the share's part.
struct ShareCase {
    const char* name;
    bool couple;
    bool whole;
    const char* share;  // the question of the share, or "" when none is asked
    const char* canon;  // the ground rent's label
    const char* part;   // the line that asks the share's part, or ""
};

class HomeShareWords : public HouseholdWordsWalk,
                       public ::testing::WithParamInterface<ShareCase> {};

TEST_P(HomeShareWords, AHomesShareAndGroundRentAreTheHouseholdsShare) {
    const ShareCase& c = GetParam();
    if (c.couple) {
        ASSERT_NO_FATAL_FAILURE(FillJointCouple());
    } else {
        ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    }
    ASSERT_NO_FATAL_FAILURE(ToRealEstate());
    const std::string woning =
        OpenHome("aangever.box3.onrzaken.tweedeWoningen.regels(0).", false, c.whole);
    EXPECT_TRUE(Answer(woning + "erfpachtVraag", 'J'));
    const std::vector<std::string> labels = ShownLabels();
    EXPECT_TRUE(ShowsLabel(c.canon)) << ::testing::PrintToString(labels);
    EXPECT_FALSE(ShowsLabel(c.whole ? "Canon per jaar voor dat deel" : "Canon (erfpacht) per jaar"))
        << ::testing::PrintToString(labels);
    if (*c.share) {
        EXPECT_TRUE(ShowsLabel(c.share)) << ::testing::PrintToString(labels);
    }
    if (*c.part) {
        EXPECT_TRUE(ShowsLabel(c.part)) << ::testing::PrintToString(labels);
    }
    if (c.whole) {
        EXPECT_FALSE(ShowsLabel("Deel in eigendom (in procenten)"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    SingleAndCouple, HomeShareWords,
    ::testing::Values(
        ShareCase{"SingleWhole", false, true, "", "Canon (erfpacht) per jaar", ""},
        ShareCase{"SingleHalf", false, false,
                  "Welk deel van de woning was van u? Vul het deel in hele procenten in.",
                  "Canon per jaar voor dat deel",
                  "Welk deel van de canon hoort bij het deel van de woning dat van u was?"},
        ShareCase{"CoupleWhole", true, true, "", "Canon (erfpacht) per jaar", ""},
        ShareCase{"CoupleHalf", true, false,
                  "Welk deel van de woning was van u en A. de Vries-Bakker samen? Vul het deel "
                  "in hele procenten in.",
                  "Canon per jaar voor dat deel",
                  "Welk deel van de canon hoort bij het deel van de woning dat van u en A. de "
                  "Vries-Bakker was?"}),
    [](const ::testing::TestParamInfo<ShareCase>& param) { return std::string(param.param.name); });

// A home let under rent protection and one leased for 12 years, each owned for half by a single
// person: the rent and the lease asked are the half's part.
TEST_F(HouseholdWordsWalk, TheRentAndTheLeaseOfAPartOwnedHomeAreTheSharesPart) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(ToRealEstate());
    const std::string regel = "aangever.box3.onrzaken.overigeOnroerendeZaken.regels(0).";
    const std::string woning = OpenHome(regel, true, false);
    EXPECT_TRUE(Answer(woning + "erfpachtVraag", 'N'));
    EXPECT_TRUE(Answer(woning + "woningVerhuurVraag", 'J'));
    EXPECT_TRUE(Answer(woning + "huurbeschermingVraag", 'J'));
    EXPECT_TRUE(ShowsLabel("Welk deel van de huur hoort bij het deel van de woning dat van u was?"))
        << ::testing::PrintToString(ShownLabels());
    EXPECT_TRUE(ShowsLabel("Huur per jaar voor dat deel"));
    EXPECT_FALSE(ShowsLabel("Huur per jaar"));
    EXPECT_TRUE(Answer(woning + "woningVerhuurVraag", 'N'));
    EXPECT_TRUE(Answer(woning + "woningVerpachtVraag", 'J'));
    EXPECT_TRUE(Answer(woning + "pachtMinstens12JaarVraag", 'J'));
    EXPECT_TRUE(
        ShowsLabel("Welk deel van de pacht hoort bij het deel van de woning dat van u was?"))
        << ::testing::PrintToString(ShownLabels());
    EXPECT_TRUE(ShowsLabel("Pacht per jaar voor dat deel"));
    EXPECT_FALSE(ShowsLabel("Pacht per jaar"));
}

// A married declarant whose partner, 72, files no return of this program and had income: the
// elderly allowance of the partner asks whether the partner's income from work and home (box 1)
// before personal deductions was above each limit, the income its computation tests.
TEST_F(HouseholdWordsWalk, ThePartnersElderlyAllowanceAsksTheIncomeFromWorkAndHome) {
    ASSERT_NO_FATAL_FAILURE(MarriedToPartner("15-03-1950"));
    EXPECT_TRUE(Type("partner.sNaam", "A. de Vries-Bakker"));
    EXPECT_TRUE(Type("partner.soFi.sNr", "123456782"));
    EXPECT_TRUE(Type("partner.geboorte.dGeboorte", "20-05-1940"));
    EXPECT_TRUE(Answer("partner.persoon.berichtKorvandelVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.partnerAangifteVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.partnerInkomenVraag", 'J'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(OkTot("BOX3"));
    EXPECT_TRUE(Answer("aangever.box3.bezittingenVraag", 'J'));
    EXPECT_TRUE(Answer("aangever.box3.vrijstellingBox3Vraag", 'J'));
    for (const char* vraag : {"belegMetVrijstellingVraag", "andereBeleggingenVraag",
                              "tweedeWoningVraag", "overigeBezittingenVraag", "schuldenVraag"})
        EXPECT_TRUE(Answer(std::string("aangever.box3.") + vraag, 'N')) << vraag;
    EXPECT_TRUE(
        ShowsLabel("Was het inkomen uit werk en woning (box 1) van A. de Vries-Bakker in "
                   "2012, v\xF3\xF3r de persoonsgebonden aftrek, hoger dan \x80\xA0"
                   "19.895?"))
        << ::testing::PrintToString(ShownLabels());
    EXPECT_TRUE(Answer("aangever.box3.blkOuderenToeslagPartner.hogerInkomenDanHoogVraag", 'N'));
    EXPECT_TRUE(
        ShowsLabel("Was het inkomen uit werk en woning (box 1) van A. de Vries-Bakker in "
                   "2012, v\xF3\xF3r de persoonsgebonden aftrek, hoger dan \x80\xA0"
                   "14.302?"))
        << ::testing::PrintToString(ShownLabels());
}

}  // namespace

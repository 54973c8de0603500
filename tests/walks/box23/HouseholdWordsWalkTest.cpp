// The words of box 3 that ask for the household's amounts and shares, through the views of the
// installed screens: the calculation aid of a home asks the share of the household (a couple's
// together) and, below 100 %, the ground rent, rent and lease of that share, as the computation
// takes them; the elderly allowance asks about the income that its computation tests, the
// partner's income from work and home before personal deductions. The real-estate screen sends a
// let or leased home to the other real estate, the one list whose aid asks about letting, and the
// other assets say that goods for personal use do not count.

#include <algorithm>
#include <cctype>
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
    // Box 3's questions answered for assets above the tax-free capital in real estate alone (or
    // in other assets alone).
    void AnswerBox3(bool otherAssets) {
        for (const auto& [vraag, antwoord] : {std::pair{"bezittingenVraag", 'J'},
                                              {"vrijstellingBox3Vraag", 'J'},
                                              {"belegMetVrijstellingVraag", 'N'},
                                              {"andereBeleggingenVraag", 'N'},
                                              {"tweedeWoningVraag", otherAssets ? 'N' : 'J'},
                                              {"overigeBezittingenVraag", otherAssets ? 'J' : 'N'},
                                              {"schuldenVraag", 'N'}})
            EXPECT_TRUE(Answer(std::string("aangever.box3.") + vraag, antwoord)) << vraag;
    }
    // Box 3 answered so (AnswerBox3) up to the screen of the real estate (or of the other
    // assets), no accounts abroad.
    void ToRealEstate(bool otherAssets = false) {
        ASSERT_NO_FATAL_FAILURE(OkTot("BOX3"));
        AnswerBox3(otherAssets);
        ASSERT_NO_FATAL_FAILURE(OkTot("B3BANK"));
        EXPECT_TRUE(Answer("aangever.box3.bank.rekInBuitenlandVraag", 'N'));
        ASSERT_NO_FATAL_FAILURE(OkTot(otherAssets ? "B3OVERIG" : "B3ONRGD"));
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
    AnswerBox3(true);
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

// The real-estate screen sends a let or leased home to the other real estate, whose aid asks about
// letting; every sentence of the explanations the second homes show that speaks of rent
// protection says that it counts for the other real estate only (the aid's explanations serve
// both lists).
TEST_F(HouseholdWordsWalk, ALetHomeIsSentToTheOtherRealEstateWhoseAidAsksAboutTheRent) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(ToRealEstate());
    EXPECT_TRUE(
        ShowsLabelWith("Verhuurde of verpachtte u de woning op 1 januari 2012? Vul haar "
                       "dan niet hier in, maar hieronder bij Andere onroerende zaken"))
        << ::testing::PrintToString(ShownLabels());
    EXPECT_TRUE(ShowsLabelWith("zoals een woning die u verhuurde of verpachtte"));
    EXPECT_NE(Entry("B3ONRGD.I01", "TOP")
                  .find("Verhuurde of verpachtte u een woning op 1 januari 2012? Vul haar dan in "
                        "bij Andere onroerende zaken"),
              std::string::npos);
    for (const char* entry :
         {"B3ONRGD.I01", "B3ONRHLP.I01", "B3ONRHLP.I02", "B3ONRHLP.I03", "B3ONRHLP.I04"}) {
        std::string text = Entry(entry, "TOP");
        ASSERT_FALSE(text.empty()) << entry;
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (std::size_t begin = 0; begin < text.size();) {
            std::size_t end = text.find_first_of(".?", begin);
            end = end == std::string::npos ? text.size() : end + 1;
            const std::string sentence = text.substr(begin, end - begin);
            if (sentence.find("huurbescherming") != std::string::npos) {
                EXPECT_NE(sentence.find("andere onroerende za"), std::string::npos)
                    << entry << ":" << sentence;
            }
            begin = end;
        }
    }
}

// Goods for personal use do not count among the other assets: the question that opens them, the
// screen and its explanation say so.
TEST_F(HouseholdWordsWalk, TheOtherAssetsLeaveOutACarAndTheFurniture) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(OkTot("BOX3"));
    AnswerBox3(true);
    EXPECT_TRUE(
        ShowsLabelWith("andere bezittingen, zoals contant geld, vorderingen of "
                       "kapitaalverzekeringen? Spullen voor eigen gebruik, zoals een auto "
                       "of de inboedel, tellen niet mee."))
        << ::testing::PrintToString(ShownLabels());
    ASSERT_NO_FATAL_FAILURE(ToRealEstate(true));
    EXPECT_TRUE(
        ShowsLabelWith("Spullen voor eigen gebruik, zoals een auto, een boot, een caravan "
                       "of de inboedel van uw huis, tellen niet mee"))
        << ::testing::PrintToString(ShownLabels());
    EXPECT_NE(Entry("B3OVERIG.I01", "TOP")
                  .find("Spullen voor eigen gebruik tellen niet mee: een auto, een boot"),
              std::string::npos);
}

}  // namespace

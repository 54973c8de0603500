// The arithmetic and wording of the amounts to set off and the special situations, as tables
// over their pure functions.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "form/foreign/VerrekenRegels.h"

namespace {

TEST(VerrekenRegels, MessageRowsAreZeroToTwentyOnly) {
    struct Geval {
        EVariant argument;
        std::optional<int> rij;
    };
    const std::vector<Geval> gevallen = {
        {EVariant::NULLVariant, std::nullopt},
        {EVariant(WS_GETAL), std::nullopt},
        {EVariant(0), 0},
        {EVariant(19), 19},
        {EVariant(20), 20},
        {EVariant(21), std::nullopt},
        {EVariant(-1), std::nullopt},
        {EVariant(-0.5), std::nullopt},
        {EVariant(1000000), std::nullopt},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(verrekenen::BerRij(g.argument), g.rij) << g.argument.Get();
    }
}

// The short text stops before the word belasting and starts in lower case; the long text has the
// whole word and a capital. With neither tax both are empty.
TEST(VerrekenRegels, TextsNameDividendGamingOrBoth) {
    struct Geval {
        bool dividend, kansspel;
        std::string kort, lang;
    };
    const std::vector<Geval> gevallen = {
        {true, true, "dividend- en kansspel", "Dividend- en kansspelbelasting"},
        {true, false, "dividend", "Dividendbelasting"},
        {false, true, "kansspel", "Kansspelbelasting"},
        {false, false, "", ""},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(verrekenen::DividendEnOfKansspel(g.dividend, g.kansspel), g.kort);
        EXPECT_EQ(verrekenen::DividendEnOfKansspelBelasting(g.dividend, g.kansspel), g.lang);
    }
}

// For dividend the whole-year flag decides and the per-person flags do not: the first row names
// both people although aangever is false, and the second names nobody although partner is true.
// Without dividend each person is named whose own flag is set, and heleJaar alone yields an empty
// text.
TEST(VerrekenRegels, WhoseAmountsTheScreenShows) {
    struct Geval {
        bool dividend, heleJaar, aangever, partner;
        std::string tekst;
    };
    const std::vector<Geval> gevallen = {
        {true, true, false, true, "van Jan en Els"},   // dividend, whole-year partners
        {true, false, false, true, ""},                // dividend, partners part of the year
        {false, false, true, true, "van Jan en Els"},  // both gaming fields
        {false, false, true, false, "van Jan"},
        {false, false, false, true, "van Els"},
        {false, true, false, false, ""},
    };
    for (const Geval& g : gevallen) {
        verrekenen::VanNaamInvoer in{g.dividend, g.heleJaar, g.aangever, g.partner, "Jan", "Els"};
        EXPECT_EQ(verrekenen::VanNaam(in), g.tekst)
            << g.dividend << g.heleJaar << g.aangever << g.partner;
    }
}

// In this table the download flag changes the text when declarant and partner hold the account
// together; for the partner alone both values give the same text. A child as co-holder leaves the
// declarant's text as it is but empties the partner's, and a child alone gets no text.
TEST(VerrekenRegels, ThePartOfADividendRowToEnter) {
    using H = verrekenen::Houders;
    struct Geval {
        H h;
        bool download;
        std::string tekst;
    };
    const std::vector<Geval> gevallen = {
        {H{.aangever = true}, false, "uw deel"},
        {H{.aangever = true, .kind = true, .dubbel = true}, false, "uw deel"},
        {H{.partner = true}, false, "het deel van Els"},
        {H{.partner = true}, true, "het deel van Els"},
        // Declarant and partner: "uw deel" unless the partner downloaded; then the indicator
        // decides ("03" joint, "02" nothing).
        {H{.aangever = true, .partner = true, .dubbel = true, .dubbelAangeverMetPartner = true},
         false, "uw deel"},
        {H{.aangever = true,
           .partner = true,
           .dubbel = true,
           .dubbelAangeverMetPartner = true,
           .enOf3 = true},
         true, "uw gezamenlijke deel"},
        {H{.aangever = true, .partner = true, .dubbel = true, .dubbelAangeverMetPartner = true},
         true, ""},
        {H{.partner = true, .kind = true, .dubbel = true}, false, ""},
        {H{.kind = true, .dubbel = true}, false, ""},
    };
    for (std::size_t i = 0; i < gevallen.size(); ++i) {
        EXPECT_EQ(verrekenen::DeelTekst(gevallen[i].h, gevallen[i].download, "Els"),
                  gevallen[i].tekst)
            << "case " << i;
    }
}

// Two conditions come before the holders: a row that was not taken over, or that already has its
// amount, gets no note. After that, declarant with partner gives kGezamenlijk, a child alone
// kMinderjarigKind, and a child together with either adult kEnOf.
TEST(VerrekenRegels, ANoteOnlyForATakenOverRowWithoutItsAmount) {
    using H = verrekenen::Houders;
    using N = verrekenen::Notitie;
    struct Geval {
        bool overgenomen, bedrag;
        H h;
        N notitie;
    };
    const std::vector<Geval> gevallen = {
        {false, false, H{.aangever = true}, N::kGeen},
        {true, true, H{.aangever = true}, N::kGeen},
        {true, true, H{.kind = true}, N::kGeen},
        {true, false, H{.aangever = true, .partner = true}, N::kGezamenlijk},
        {true, false, H{.kind = true}, N::kMinderjarigKind},
        {true, false, H{.partner = true, .kind = true}, N::kEnOf},
        {true, false, H{.aangever = true, .kind = true}, N::kEnOf},
    };
    for (std::size_t i = 0; i < gevallen.size(); ++i) {
        const Geval& g = gevallen[i];
        EXPECT_EQ(verrekenen::RegelNotitie(g.overgenomen, g.bedrag, g.h), g.notitie)
            << "case " << i;
    }
}

// Both amounts must be above zero for the error, so 1 and 1 already clash while 0 beside 100 does
// not. An empty or negative amount counts as not given.
TEST(VerrekenRegels, AnAssessmentAndARefundCannotBothBeGiven) {
    const EVariant leeg(WS_BEDRAG);
    struct Geval {
        EVariant va, vt;
        bool fout;
    };
    const std::vector<Geval> gevallen = {
        {EVariant(0), EVariant(100), false}, {EVariant(1), EVariant(1), true},
        {leeg, EVariant(5), false},          {EVariant(5), leeg, false},
        {EVariant(-5), EVariant(5), false},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(verrekenen::BetaaldEnOntvangen(g.va, g.vt), g.fout)
            << g.va.Get() << " / " << g.vt.Get();
    }
}

// The comparison includes equality: 1000 + 500 + 250 = 1750, so interest of 1750 warns and 1749
// does not. Empty terms add nothing, which makes the sum of four empty terms 0 and an entered 0
// warn; empty interest gives no warning with either sum.
TEST(BijzondereRegels, RevisionInterestAtLeastTheSumWarns) {
    const EVariant leeg(WS_BEDRAG);
    const std::array<EVariant, 4> niets = {leeg, leeg, leeg, leeg};
    const std::array<EVariant, 4> som = {EVariant(1000), leeg, EVariant(500), EVariant(250)};
    struct Geval {
        const std::array<EVariant, 4>* termen;
        EVariant rente;
        bool waarschuwing;
    };
    const std::vector<Geval> gevallen = {
        {&niets, leeg, false},         {&niets, EVariant(0), true},  {&som, EVariant(1750), true},
        {&som, EVariant(1749), false}, {&som, EVariant(5000), true}, {&som, leeg, false},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(bijzonder::RevisieRenteGroterDanAfkoopsom(*g.termen, g.rente), g.waarschuwing)
            << g.rente.Get();
    }
}

// Only the length is tested here: nothing or exactly three characters passes, so NL with two and
// LUXE with four are errors.
TEST(BijzondereRegels, ACountryCodeIsThreeCharactersOrEmpty) {
    const std::vector<std::pair<std::string, bool>> gevallen = {
        {"", false}, {"NL", true}, {"LUX", false}, {"LUXE", true}};
    for (const auto& [code, fout] : gevallen)
        EXPECT_EQ(bijzonder::LandcodeFout(code), fout) << code;
}

}  // namespace

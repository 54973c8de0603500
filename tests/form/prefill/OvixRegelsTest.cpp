// The computations of the pre-filled data as tables over their pure functions.

#include <gtest/gtest.h>

#include "form/prefill/OvixRegels.h"
#include "form/prefill/Rekeningen.h"

namespace {

// The age is a plain difference of years that must exceed the limit: 2012 - 1950 = 62 passes 61,
// while 2012 - 1951 = 61 does not. Day and month play no part, so somebody born on 31 December
// 1950 passes for the whole of 2012.
TEST(OvixRegels, WorkBonusAgeComparesYearsAndLetsAnEmptyDatePass) {
    struct Geval {
        EVariant geboren;
        bool ja;
    };
    // The first two rows lie one day apart, on either side of the year boundary. The third has
    // only a year, which is enough for the comparison.
    const Geval gevallen[] = {
        {EVariant(31, 12, 1950), true},
        {EVariant(1, 1, 1951), false},
        {EVariant(0, 0, 1950), true},
        {EVariant(AD_DATUM), true},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(ovix::DoorwerkbonusLeeftijd(g.geboren, 2012, 61), g.ja) << g.geboren.Get();
}

// The incomes are relative to the person asking (eigen, ander), but the birth dates are not: gebA
// is the declarant's and gebP the partner's, whoever asks. The flag aangever says which of the two
// is asking.
TEST(OvixRegels, CombinationCreditGoesToTheLowerEarnerElseTheOlder) {
    const EVariant ouder(1, 1, 1970), jonger(1, 1, 1975), leeg(AD_DATUM);
    struct Geval {
        int eigen, ander;
        EVariant gebA, gebP;
        bool aangever, ja;
    };
    // A lower own income settles the matter before age is looked at, as in 20000 against 30000 for
    // either person. At 25000 each, the older one gets the credit; with equal dates the declarant
    // does, and a declarant without a date loses to a partner with one. Each tie stands here twice
    // with aangever flipped and opposite answers, so that exactly one of the two persons receives
    // the credit.
    const Geval gevallen[] = {
        {20000, 30000, ouder, jonger, true, true},   {30000, 20000, ouder, jonger, false, false},
        {20000, 30000, ouder, jonger, false, true},  {25000, 25000, ouder, jonger, true, true},
        {25000, 25000, ouder, jonger, false, false}, {25000, 25000, jonger, ouder, true, false},
        {25000, 25000, jonger, ouder, false, true},  {25000, 25000, ouder, ouder, true, true},
        {25000, 25000, ouder, ouder, false, false},  {25000, 25000, leeg, ouder, true, false},
        {25000, 25000, leeg, ouder, false, true},
    };
    for (const Geval& g : gevallen) {
        ovix::CombinatieInvoer in{EVariant(g.eigen), EVariant(g.ander), g.gebA, g.gebP, g.aangever};
        EXPECT_EQ(ovix::CombinatieKortingVoorMij(in), g.ja)
            << g.eigen << " " << g.ander << " " << g.gebA.Get() << " " << g.aangever;
    }
}

TEST(OvixRegels, CreditListTextsAndCounts) {
    ovix::KortingTesten alleenAlgemeen;
    alleenAlgemeen.algemeen = true;
    EXPECT_TRUE(ovix::EenKorting(alleenAlgemeen));
    EXPECT_FALSE(ovix::MeerdereKortingen(alleenAlgemeen));
    EXPECT_TRUE(ovix::KortingTekstWaar(alleenAlgemeen));
    EXPECT_EQ(ovix::KortingNaam(alleenAlgemeen), "algemene heffingskorting");

    // The copy keeps the general credit set, so three credits apply here. KortingNaam still
    // returns a single name, and the single-parent credit takes precedence over the labour and
    // general ones.
    ovix::KortingTesten ouderEnArbeid = alleenAlgemeen;
    ouderEnArbeid.arbeid = true;
    ouderEnArbeid.alleenstaandeOuder = EVariant('J');
    EXPECT_TRUE(ovix::MeerdereKortingen(ouderEnArbeid));
    EXPECT_EQ(ovix::KortingNaam(ouderEnArbeid), "alleenstaande-ouderkorting");

    // 'X' is no 'J' for the list, but counts as yes for the name; 'N' and a blank never do.
    ovix::KortingTesten markers;
    markers.jonggehandicapten = EVariant('X');
    EXPECT_FALSE(ovix::EenKorting(markers));
    EXPECT_FALSE(ovix::KortingTekstWaar(markers));
    EXPECT_EQ(ovix::KortingNaam(markers), "jonggehandicaptenkorting");
    markers.jonggehandicapten = EVariant('N');
    EXPECT_EQ(ovix::KortingNaam(markers), "");
    markers.jonggehandicapten = EVariant(' ');
    EXPECT_EQ(ovix::KortingNaam(markers), "");

    // The investments and the combination credit are not part of the credit text.
    ovix::KortingTesten beleggen;
    // Both flags count towards the number of credits, yet they do not make the credit text due.
    // KortingNaam returns a name all the same, so a filled name does not prove that the text is
    // due.
    beleggen.maatschappelijk = true;
    beleggen.combinatie = true;
    EXPECT_TRUE(ovix::MeerdereKortingen(beleggen));
    EXPECT_FALSE(ovix::KortingTekstWaar(beleggen));
    EXPECT_EQ(ovix::KortingNaam(beleggen), "korting voor maatschappelijke beleggingen");
}

TEST(OvixRegels, ThousandsSeparatorsAndTheRemark) {
    // Groups of three are counted leftwards from the comma or the end, so 1234567 becomes
    // 1.234.567 and the decimals stay as they are. A minus sign is no digit and gets no separator
    // after it. Text with two commas is returned unchanged.
    const std::pair<const char*, const char*> scheiding[] = {
        {"1234567,89", "1.234.567,89"},
        {"-1234", "-1.234"},
        {"123", "123"},
        {"12,5", "12,5"},
        {"1000", "1.000"},
        {"1,000,50", "1,000,50"},
        {"", ""},
    };
    for (const auto& [in, uit] : scheiding)
        EXPECT_EQ(ovix::MetScheidingstekens(in), uit) << in;

    // A balance in foreign currency goes before the kind of investment: maatschappelijk is set,
    // but the remark does not mention it. The space between code and balance is written even when
    // the code is empty, hence the leading space.
    ovix::OpmerkingInvoer valuta;
    valuta.saldoOrigineleValuta = EVariant("1234");
    valuta.maatschappelijk = true;
    EXPECT_EQ(ovix::RekeningOpmerking(valuta), " 1.234");
    valuta.codeOrigineleValuta = EVariant("USD");
    valuta.enOf = true;
    valuta.enOfOmschrijving = "en/of-rekening";
    EXPECT_EQ(ovix::RekeningOpmerking(valuta), "USD 1.234, en/of-rekening");
    // The longest balance and code fit whole; nothing relies on a fixed buffer.
    valuta.saldoOrigineleValuta = EVariant("-123456789012,34");
    // The description is still filled from the previous step, so this shows that the flag enOf
    // decides whether it is appended.
    valuta.enOf = false;
    EXPECT_EQ(ovix::RekeningOpmerking(valuta), "USD -123.456.789.012,34");

    ovix::OpmerkingInvoer soort;
    soort.durfkapitaal = true;
    EXPECT_EQ(ovix::RekeningOpmerking(soort), "Durfkapitaal");
    // The flag alone adds nothing: without a description there is no text to append, and no loose
    // comma either.
    soort.enOf = true;
    EXPECT_EQ(ovix::RekeningOpmerking(soort), "Durfkapitaal");
    // Without a kind before it, the description stands by itself, with no separator in front.
    soort.durfkapitaal = false;
    soort.enOfOmschrijving = "en/of-rekening met Piet";
    EXPECT_EQ(ovix::RekeningOpmerking(soort), "en/of-rekening met Piet");
}

TEST(OvixRegels, JointAccountDescriptions) {
    ovix::EnOfInvoer in;
    in.aangeverMetPartner = true;
    in.enOf = true;  // "03"
    EXPECT_EQ(ovix::EnOfOmschrijving(in), "en/of-rekening");
    // The input is reused, so enOf stays set from here on. For an account shared with a child that
    // flag gives no text; it takes enOf2, and then the name of the other holder is added.
    in.aangeverMetPartner = false;
    in.metKind = true;
    in.naamAnder = "Kees";
    EXPECT_EQ(ovix::EnOfOmschrijving(in), "");
    in.enOf2 = true;  // "02"
    EXPECT_EQ(ovix::EnOfOmschrijving(in), "en/of-rekening met Kees");
}

// Day and month are padded to two digits and the year is left out. The first date is even built
// without a year.
TEST(OvixRegels, PeriodTextHasDayBeforeMonth) {
    EXPECT_EQ(ovix::PeriodeTekst(EVariant(15, 6), EVariant(31, 12, 2012)), "15-06 t/m 31-12");
    EXPECT_EQ(ovix::PeriodeTekst(EVariant(1, 1), EVariant(30, 9, 2012)), "01-01 t/m 30-09");
}

TEST(OvixRegels, SourceOfThePartnersIdentity) {
    ovix::PartnerBronInvoer basis;
    basis.vanToepassing = true;
    basis.aangeverGebruiktOvix = true;
    basis.partnerAanwezig = true;
    // The two functions under test must never both claim the partner's identity. Giving each case
    // one expected source and checking both functions against it also catches a case where both
    // say yes.
    enum Bron { kGeen, kAangever, kPartner };
    struct Geval {
        const char* naam;
        bool eigenSet, huwelijk, samen, fipaEcht, fipaHuis, gelijk, bevestigd, naAangever;
        Bron bron;
    };
    // With an own file of the partner, his part is the source at once if the numbers are equal or
    // the relation in the declarant's file does not match the kind of fiscal partner. If they do
    // match, it waits for the confirmation: the fourth and fifth rows differ in bevestigd alone.
    // Without an own file the declarant's part supplies the identity, but only for a matching
    // kind. Once naAangeverGedaan is set neither part is the source, even with equal numbers.
    const Geval gevallen[] = {
        {"own file, same number", true, true, false, true, false, true, false, false, kPartner},
        {"own file, crossed kind", true, true, false, false, true, false, false, false, kPartner},
        {"own file, crossed cohab", true, false, true, true, false, false, false, false, kPartner},
        {"own file, matching, unconfirmed", true, true, false, true, false, false, false, false,
         kGeen},
        {"own file, matching, confirmed", true, true, false, true, false, false, true, false,
         kPartner},
        {"own file, no partner row", true, false, false, true, false, false, false, false,
         kPartner},
        {"no file, spouse is fiscal partner", false, true, false, true, false, false, false, false,
         kAangever},
        {"no file, cohabitant is housemate", false, false, true, false, true, false, false, false,
         kAangever},
        {"no file, housemate while married", false, true, false, false, true, false, false, false,
         kGeen},
        {"partner stage ran", true, true, false, true, false, true, false, true, kGeen},
        {"partner stage ran, no file", false, true, false, true, false, false, false, true, kGeen},
    };
    for (const Geval& g : gevallen) {
        // Each case starts from a new copy, so no flag of an earlier case remains.
        ovix::PartnerBronInvoer in = basis;
        in.partnerSetAanwezig = g.eigenSet;
        in.fHuwelijk = g.huwelijk;
        in.fSamenwonen = g.samen;
        in.fipaIsEchtgenoot = g.fipaEcht;
        in.fipaIsHuisgenoot = g.fipaHuis;
        in.nummersGelijk = g.gelijk;
        in.bevestigd = g.bevestigd;
        in.naAangeverGedaan = g.naAangever;
        EXPECT_EQ(ovix::PartnerUitAangeverdeel(in), g.bron == kAangever) << g.naam;
        EXPECT_EQ(ovix::PartnerUitPartnerdeel(in), g.bron == kPartner) << g.naam;
    }
    // The partner part needs the declarant's pre-filled data and a fiscal partner.
    ovix::PartnerBronInvoer zonder = basis;
    zonder.partnerSetAanwezig = true;
    zonder.fHuwelijk = true;
    zonder.nummersGelijk = true;
    EXPECT_TRUE(ovix::PartnerUitPartnerdeel(zonder));
    // Only this flag changes between the two checks, so the different answer comes from it alone.
    zonder.aangeverGebruiktOvix = false;
    EXPECT_FALSE(ovix::PartnerUitPartnerdeel(zonder));
}

}  // namespace

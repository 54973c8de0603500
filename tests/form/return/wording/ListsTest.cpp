// The country table with its choice list and the print options with their filters.

#include <string>
#include <vector>

#include "form/return/lists/Land.h"
#include "form/return/lists/PrintOpties.h"
#include "tests/support/ReturnFixture.h"

namespace {

// Every line a list offers, in order, as "code\ttext" (Next's lines without the '>').
std::vector<std::string> Aangeboden(CKeuzelijst* lijst) {
    std::vector<std::string> regels;
    // Rewinds the list first, as the print options test reads one list object several times and
    // each reading must start at the first row.
    lijst->Init();
    for (;;) {
        const std::string regel = lijst->Next().Get();
        // Only a bare ">" ends the list. A row with an empty code arrives as ">\t", so the blank
        // country in front is kept as "\t".
        if (regel == ">") break;
        regels.push_back(regel.substr(1));
    }
    return regels;
}

// A country list narrowed to one flag letter, as the foreign-income lists narrow it.
class VlagLand : public CLand {
public:
    explicit VlagLand(char v) : vlag(v) {}
    bool NextIsInFilter() override {
        // The row may be null, so it is tested before LandHeeftVlag gets a reference to it; no row
        // means nothing to offer.
        const CKeuzeRegel* rij = HuidigeRegel();
        return rij && LandHeeftVlag(*rij, vlag);
    }
    char vlag;
};

TEST(CountryTable, RowsAndFlagCounts) {
    int rijen = 0;
    // A null code ends the table. The blank first row has an empty code, not a null one, so it
    // counts: indexes 0 to 108 give 109 rows.
    while (landenTabel[rijen].code)
        ++rijen;
    EXPECT_EQ(rijen, 109);
    EXPECT_STREQ(landenTabel[0].code, "");
    EXPECT_STREQ(landenTabel[1].code, "ALB");
    // The literal is split after \xE7 because a hex escape takes in all hex digits that follow,
    // and the "a" of "ao" is one.
    EXPECT_STREQ(landenTabel[21].tekst,
                 "Cura\xE7"
                 "ao");
    EXPECT_STREQ(landenTabel[107].code, "CHE");
    EXPECT_STREQ(landenTabel[108].code, "XXX");
    EXPECT_STREQ(landenTabel[108].tekst, "Ander land");
    struct Vlag {
        char letter;
        int aantal;
    };
    // Rows can carry several letters: these counts add up to 154 over 109 rows. The blank row is
    // counted too, so the 15 for 'B' are 14 countries and the blank.
    for (const Vlag v : {Vlag{'D', 100}, Vlag{'B', 15}, Vlag{'C', 3}, Vlag{'L', 7}, Vlag{'S', 14},
                         Vlag{'E', 15}}) {
        int n = 0;
        for (int i = 0; i < rijen; ++i)
            n += LandHeeftVlag(landenTabel[i], v.letter);
        EXPECT_EQ(n, v.aantal) << v.letter;
    }
    // Codes are distinct.
    for (int i = 0; i < rijen; ++i)
        for (int j = i + 1; j < rijen; ++j)
            EXPECT_STRNE(landenTabel[i].code, landenTabel[j].code) << i << " " << j;
}

using Lists = ReturnModelTest<>;

TEST_F(Lists, CountryListOffersEveryRowAndNamesTheChoice) {
    CLand land;
    const auto alle = Aangeboden(&land);
    ASSERT_EQ(alle.size(), 109u);
    EXPECT_EQ(alle.front(), "\t");
    EXPECT_EQ(alle[12], "BEL\tBelgi\xEB");
    EXPECT_EQ(alle.back(), "XXX\tAnder land");
    EXPECT_EQ(Int(land.AantalItems()), 109);

    struct Geval {
        const char* code;
        const char* edi;
        const char* naam;
    };
    // The three islands share one EDI code, so their list codes need a fourth character to stay
    // distinct. A code outside the table is cut to three characters for EDI and serves as its own
    // name.
    for (const Geval& g : {Geval{"BES1", "BES", "Bonaire"}, Geval{"BES2", "BES", "Sint Eustatius"},
                           Geval{"BES3", "BES", "Saba"}, Geval{"DEU", "DEU", "Duitsland"},
                           Geval{"XXX", "XXX", "Ander land"}, Geval{"QQQQ", "QQQ", "QQQQ"}}) {
        land.Antwoord(EVariant(g.code), true);
        Cache::Reset();
        EXPECT_EQ(std::string(land.EDIAntwoord().Get()), g.edi) << g.code;
        EXPECT_EQ(std::string(land.Naam().Get()), g.naam) << g.code;
    }
    // The table does have a row with an empty code, yet an empty answer has to give a nil name,
    // not an empty text.
    land.Antwoord(EVariant(""), true);
    Cache::Reset();
    EXPECT_TRUE(land.Naam().IsNil());
}

TEST_F(Lists, FlagListsOfferTheirRowsInTableOrder) {
    VlagLand dubbel('D');
    const auto d = Aangeboden(&dubbel);
    ASSERT_EQ(d.size(), 100u);
    EXPECT_EQ(d.front(), "\t");
    EXPECT_EQ(d.back(), "XXX\tAnder land");
    VlagLand bron('B');
    const std::vector<std::string> b = Aangeboden(&bron);
    // Table order follows the Dutch names and not the codes: VGB comes second among the countries
    // because of "Britse", CHE last because of "Zwitserland".
    const std::vector<std::string> verwacht = {"\t",
                                               "AND\tAndorra",
                                               "VGB\tBritse Maagdeneilanden",
                                               "CUW\tCura\xE7"
                                               "ao",
                                               "GGY\tGuernsey",
                                               "IMN\tIsle of Man",
                                               "JEY\tJersey",
                                               "LIE\tLiechtenstein",
                                               "LUX\tLuxemburg",
                                               "MCO\tMonaco",
                                               "AUT\tOostenrijk",
                                               "SMR\tSan Marino",
                                               "SXM\tSint Maarten",
                                               "TCA\tTurks- en Caicoseilanden",
                                               "CHE\tZwitserland"};
    EXPECT_EQ(b, verwacht);
}

std::vector<std::string> Codes(CKeuzelijst* lijst) {
    std::vector<std::string> codes;
    for (const std::string& r : Aangeboden(lijst))
        codes.push_back(r.substr(0, r.find('\t')));
    return codes;
}

TEST_F(Lists, PrintOptionsFollowTheHousehold) {
    Huishouden(true);
    CKeuzelijst* opties = root->printOpties(0);
    ASSERT_NE(dynamic_cast<ZQCPrintOpties*>(opties), nullptr);
    // Read once, before the changes below. Each expected list takes Y and Z from these two values,
    // so the overviews must stay as available as they are here.
    const bool aOverzicht = A()->overzicht(0)->Valid();
    const bool pOverzicht = P()->overzicht(0)->Valid();
    auto verwacht = [&](bool aangifteA, bool gezamenlijk, bool ovix) {
        std::vector<std::string> v;
        // The order of these lines is the order of the list: with everything on offer the codes
        // are B, A, Y, P, Z.
        if (ovix) v.push_back("B");
        if (aangifteA) v.push_back("A");
        if (aOverzicht) v.push_back("Y");
        if (gezamenlijk) v.push_back("P");
        if (pOverzicht) v.push_back("Z");
        return v;
    };
    EXPECT_EQ(Codes(opties), verwacht(false, false, false));
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
    const bool gezamenlijk = Bool(A()->GezamenlijkeAangifte());
    EXPECT_EQ(Codes(opties), verwacht(false, gezamenlijk, false));
    // The declarant's return done, or its recorded done flag, offers the whole return.
    Zet(A(), "bDone", EVariant(true));
    EXPECT_EQ(Codes(opties), verwacht(true, gezamenlijk, false));
    // Must run while bDone is still true: once the flag is cleared, only the saved value can keep
    // choice A on offer.
    A()->ACTSaveValues();
    Zet(A(), "bDone", EVariant(false));
    EXPECT_EQ(Codes(opties), verwacht(true, gezamenlijk, false));
    // The downloaded data only with pre-filled data and their citizen number.
    host.ovix = true;
    Zet(A()->ovix(0), "bHasOVIX", EVariant(true));
    EXPECT_EQ(Codes(opties), verwacht(true, gezamenlijk, false));
    Zet(A()->ovix(0), "sSoFiNummer", EVariant("111222333"));
    EXPECT_EQ(Codes(opties), verwacht(true, gezamenlijk, true));
    // The texts name the persons through the text component.
    opties->Init();
    EXPECT_EQ(std::string(opties->Next().Get()), ">B\tGedownloade gegevens");
}

}  // namespace

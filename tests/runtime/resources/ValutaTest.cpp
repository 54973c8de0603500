/*
 * Checks the parameter table, an array of 32-bit words in which an integer takes one word and a
 * double two, against values written out by hand. ListedWords builds the expected pairs of word
 * and value, which the first test reads back by index. The other tests check the parameter lines
 * for overlap, the named accessors for their index arithmetic, the theValuta pointer after the
 * table's life, and Read, which judges a file by its header and leaves the values alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "runtime/values/Valuta.h"
#include "tests/runtime/resources/ResourceFixtures.h"

namespace {

struct Word {
    int n;
    // The literal picks the alternative: 0 is an integer and 0.0 a double, and that decides
    // whether GetInt or GetDouble is asked. Word 107 must therefore stay 0.0.
    std::variant<int32_t, double> value;
};

// Every parameter the table is known to hold, by word.
std::vector<Word> ListedWords() {
    std::vector<Word> words = {
        {2, 0},       {3, 436},      {4, 582},      {5, 974},      {6, 1207},     {7, 1574},
        {8, 1751},    {9, 1943},     {10, 2008},    {11, 2036},    {12, 2036},    {13, 0.23},
        {19, 75000},  {20, 50000},   {21, 25000},   {22, 12500},   {23, 1040000}, {24, 0.0155},
        {26, 0.01},   {28, 0.013},   {30, 0.006},   {32, 0.0045},  {34, 0.0035},  {36, 0.002},
        {84, 21139},  {723, 2033},   {780, 50064},  {781, 0.25},   {785, 0.30},   {789, 33863},
        {790, 56491}, {791, 18945},  {792, 0.0195}, {794, 0.108},  {796, 0.42},   {798, 0.52},
        {800, 34055}, {801, 0.179},  {803, 0.011},  {805, 0.1215}, {807, 0.05},   {865, 7.5},
        {867, 0.17},  {869, 162457}, {870, 0},      {871, 11829},
    };
    // Own home, healthcare costs, family help, gifts, maintenance of children, weekend visits,
    // study costs, and the wage thresholds of two credits.
    const std::vector<Word> more = {
        {16, 100000}, {17, 6000},   {38, 308000}, {39, 154000}, {94, 39618},  {95, 125},
        {96, 0.0165}, {98, 0.0575}, {100, 0.4},   {102, 1.13},  {104, 30593}, {105, 45890},
        {106, 61181}, {107, 0.0},   {109, 0.01},  {111, 0.02},  {113, 0.03},  {116, 60},
        {117, 0.01},  {119, 0.1},   {121, 1250},  {122, 0.25},  {124, 408},   {125, 295},
        {126, 355},   {127, 415},   {128, 355},   {129, 710},   {130, 1065},  {131, 10},
        {132, 0.19},  {145, 500},   {146, 15000}, {747, 9295},  {761, 4814},
    };
    words.insert(words.end(), more.begin(), more.end());
    // Box-3 investments: the exemption limit of social and of venture-capital investments.
    words.push_back({115, 56420});
    // Rent protection: factors of bands 1-9, then the bounds.
    const double factors[] = {0.50, 0.54, 0.58, 0.63, 0.67, 0.72, 0.76, 0.81, 0.85};
    const double bounds[] = {0, 0.01, 0.015, 0.02, 0.025, 0.03, 0.035, 0.04, 0.05};
    // A double takes two words, hence the step of 2: factors start at words 40 to 56 and bounds at
    // 58 to 74.
    for (int i = 0; i < 9; ++i) {
        words.push_back({40 + 2 * i, factors[i]});
        words.push_back({58 + 2 * i, bounds[i]});
    }
    // Study-cost norms: the first and the last amount of the 288, and the 2012 months.
    words.push_back({147, 108.95});
    // A year takes 48 words: two groups of twelve months, two words an amount. 2007 is six years
    // after 2001 and August seven months after January, so this is 147 + 288 + 14 = word 449.
    words.push_back({147 + 48 * 6 + 14, 127.88});  // August 2007, secondary vocational
    words.push_back({675, 137.91});
    words.push_back({689, 139.75});
    // The second group starts 24 words after the first, at 675 + 24 = 699 for January 2012; August
    // is then 713, September 715 and December 721.
    words.push_back({699, 201.75});
    words.push_back({713, 201.75});
    words.push_back({715, 206.58});
    words.push_back({721, 206.58});
    // Annual margin, rows of 2005 to 2011.
    const int32_t rows[7][4] = {{147253, 0, 10719, 25034}, {148579, 0, 10816, 25259},
                                {150957, 0, 10990, 25663}, {104806, 0, 11155, 17818},
                                {155827, 0, 11345, 26491}, {158788, 0, 11561, 26994},
                                {159741, 0, 11631, 27156}};
    for (int r = 0; r < 7; ++r) {
        // Eight words a year: 2005 starts at 809 and 2011 at 857, ending at 864. The 2012 values
        // follow from 865 in a different order, so they are listed by hand above.
        const int first = 809 + 8 * r;
        words.push_back({first, rows[r][0]});
        words.push_back({first + 1, rows[r][1]});
        words.push_back({first + 2, rows[r][2]});
        // The doubles at offsets 3 and 5 fill offsets 3 to 6, which puts the row's last integer at
        // 7.
        words.push_back({first + 3, 7.5});
        words.push_back({first + 5, 0.17});
        words.push_back({first + 7, rows[r][3]});
    }
    return words;
}

TEST(Valuta, EveryListedWordReadsBackItsValue) {
    ValutaClass table;
    EXPECT_EQ(theValuta, &table);
    for (const Word& word : ListedWords()) {
        if (const auto* i = std::get_if<int32_t>(&word.value)) {
            EXPECT_EQ(table.GetInt(word.n), *i) << "word " << word.n;
        } else {
            // Compared without a tolerance, because the table must hold the very same double as
            // the literal.
            EXPECT_EQ(table.GetDouble(word.n), std::get<double>(word.value)) << "word " << word.n;
        }
    }
    // The table is exactly its words.
    EXPECT_EQ(sizeof(ValutaClass), 1009u * 4u);
    // Words run from 0 to 1008. A double at 1008 would need word 1009 for its second half, so it
    // gives zero just as an index outside the table does.
    EXPECT_EQ(table.GetInt(1009), 0);
    EXPECT_EQ(table.GetDouble(1008), 0.0);
    EXPECT_EQ(table.GetInt(-1), 0);
}

// The declarative table: every parameter lies inside the table, a double takes two words, no
// word belongs to two parameters, and every line says what it is and where it comes from.
TEST(Valuta, TheParameterTableIsWellFormed) {
    std::vector<const valuta::Parameter*> owner(ValutaClass::kWords, nullptr);
    for (const valuta::Parameter& p : ValutaClass::Parameters()) {
        const bool isDouble = p.form == valuta::Form::kDouble;
        const int last = p.word + (isDouble ? 1 : 0);
        // These two are assertions because the loop below indexes owner with the same words; a bad
        // line must end the test first.
        ASSERT_GE(p.word, 0) << p.name;
        ASSERT_LT(last, ValutaClass::kWords) << p.name << " at word " << p.word;
        for (int w = p.word; w <= last; ++w) {
            // The message is evaluated only on failure, when the owner is not null, so reading its
            // name is sound.
            EXPECT_EQ(owner[static_cast<std::size_t>(w)], nullptr)
                << p.name << " at word " << p.word << " overlaps "
                << owner[static_cast<std::size_t>(w)]->name;
            owner[static_cast<std::size_t>(w)] = &p;
        }
        // Each value is held as a double, so an integer line could carry a fraction; 0.5 would
        // come back from the cast as 0 and fail.
        if (!isDouble) {
            EXPECT_EQ(p.value, static_cast<double>(static_cast<int32_t>(p.value)))
                << p.name << " at word " << p.word << " is no 32-bit integer";
        }
        EXPECT_TRUE(p.name && *p.name) << "word " << p.word;
        EXPECT_TRUE(p.source && *p.source) << p.name;
    }
    // The table stores what the lines say.
    ValutaClass table;
    for (const valuta::Parameter& p : ValutaClass::Parameters()) {
        const double stored =
            p.form == valuta::Form::kDouble ? table.GetDouble(p.word) : table.GetInt(p.word);
        EXPECT_EQ(stored, p.value) << p.name << " at word " << p.word;
    }
}

TEST(Valuta, NamedAccessorsReadTheirWords) {
    ValutaClass table;
    EXPECT_EQ(table.GeneralTaxCredit(), 2033);
    EXPECT_EQ(table.TaxFreeCapital(), 21139);
    EXPECT_EQ(table.PublicTransportAmount(1), 436);
    // Numbers count from 1, at word 3; 11 is past the last and gives zero.
    EXPECT_EQ(table.PublicTransportAmount(11), 0);
    EXPECT_EQ(table.PublicTransportMaximum(), 2036);
    EXPECT_EQ(table.PublicTransportRate(), 0.23);
    EXPECT_EQ(table.RentalValueBound(0), 75000);
    EXPECT_EQ(table.RentalValueBound(3), 12500);
    EXPECT_EQ(table.RentalValueLimit(), 1040000);
    EXPECT_EQ(table.RentalValueTopRate(), 0.013);
    EXPECT_EQ(table.RentalValueRate(0), 0.006);
    EXPECT_EQ(table.RentalValueRate(3), 0.002);
    EXPECT_EQ(table.TemporaryTransferTopRate(), 0.0155);
    EXPECT_EQ(table.TemporaryTransferRate(), 0.01);
    // Factors count from 1 but bounds from 0, so factor 9 and bound 8 are both the last of their
    // nine.
    EXPECT_EQ(table.RentProtectionFactor(1), 0.50);
    EXPECT_EQ(table.RentProtectionFactor(9), 0.85);
    EXPECT_EQ(table.RentProtectionBound(8), 0.05);
    EXPECT_EQ(table.StudyNormAmount(2001, 1, 1), 108.95);
    EXPECT_EQ(table.StudyNormAmount(2007, 1, 8), 127.88);
    EXPECT_EQ(table.StudyNormAmount(2007, 1, 9), 128.25);
    EXPECT_EQ(table.StudyNormAmount(2012, 2, 12), 206.58);
    // The amounts cover 2001 to 2012; a year outside gives zero.
    EXPECT_EQ(table.StudyNormAmount(2013, 1, 1), 0.0);
    EXPECT_EQ(table.HealthContributionMaxIncome(), 50064);
    EXPECT_EQ(table.HealthContributionRate(), 0.05);
    EXPECT_EQ(table.Box2Rate(), 0.25);
    EXPECT_EQ(table.Box3Rate(), 0.30);
    EXPECT_EQ(table.Bracket1End(), 18945);
    EXPECT_EQ(table.Bracket2End(), 33863);
    EXPECT_EQ(table.Bracket2EndBornBefore1946(), 34055);
    EXPECT_EQ(table.Bracket3End(), 56491);
    EXPECT_EQ(table.BracketRate(1), 0.0195);
    EXPECT_EQ(table.BracketRate(4), 0.52);
    EXPECT_EQ(table.AowRate(), 0.179);
    EXPECT_EQ(table.AnwRate(), 0.011);
    EXPECT_EQ(table.AwbzRate(), 0.1215);
    EXPECT_EQ(table.AnnualMarginMaxBasis(2005), 147253);
    EXPECT_EQ(table.AnnualMarginFranchise(2008), 11155);
    EXPECT_EQ(table.AnnualMarginMaximum(2011), 27156);
    // 2012 is read from words 869 to 871, outside the eight-word rows, so it needs checks of its
    // own.
    EXPECT_EQ(table.AnnualMarginMaxBasis(2012), 162457);
    EXPECT_EQ(table.AnnualMarginMinBasis(2012), 0);
    EXPECT_EQ(table.AnnualMarginFranchise(2012), 11829);
    EXPECT_EQ(table.AnnualMarginFactor(2012), 7.5);
    EXPECT_EQ(table.AnnualMarginPercentage(2009), 0.17);
    EXPECT_EQ(table.AnnualMarginMaxBasis(2004), 0);
}

TEST(Valuta, TheTableIsForgottenWhenDeleted) {
    { ValutaClass table; }
    // The pointer must not outlive the table it was set to.
    EXPECT_EQ(theValuta, nullptr);
}

TEST(Valuta, ReadChecksThePresenceAndTheHeaderOfTheParameterFile) {
    ArchiveHost host;
    TempDir dir;
    // The directory ends in a slash, as the installed one does, because file names are appended to
    // it directly.
    host.resDir = dir.path() + "/";
    ValutaClass table;
    const std::string file = dir.file("zq2012.bdr");

    // Must come before the loop, which creates the file.
    EXPECT_FALSE(table.Read());  // no file

    struct Case {
        std::string bytes;
        bool passes;
    };
    const Case cases[] = {
        {std::string("Bedragen ZQ2012\r\n\x1a") + "anything at all", true},
        {"Bedragen ZQ2012\r\n\x1a", true},
        {"Bedragen ZQ2011\r\n\x1a", false},
        {"Bedragen XY2012\r\n\x1a", false},
        {"Bedragen ZQ2012\r\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // WriteBytes truncates, which the fifth case relies on: its 17 bytes written over the
        // fourth's 18 would otherwise keep the old final 0x1a and pass.
        WriteBytes(file, c.bytes);
        EXPECT_EQ(table.Read(), c.passes) << c.bytes;
        // Whatever the file holds after its header, the values stay the built-in ones.
        EXPECT_EQ(table.GeneralTaxCredit(), 2033);
    }

    // The host hands out the current resDir at each call, so the same table now looks in the
    // install tree.
    host.resDir = InstalledResourceDir();
    EXPECT_TRUE(table.Read());
}

}  // namespace

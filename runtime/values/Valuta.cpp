#include "Valuta.h"

#include <cstring>
#include <string>

#include "Checksum.h"
#include "FileVersion.h"
#include "ModelHost.h"

ValutaClass* theValuta = nullptr;

namespace {

// The public-transport amounts by distance class (words 2-12).
constexpr int32_t kPublicTransport[] = {0, 436, 582, 974, 1207, 1574, 1751, 1943, 2008, 2036, 2036};

// Rent protection table of box 3: the factors of bands 1 to 9, then the bounds.
constexpr double kRentProtectionFactors[] = {0.50, 0.54, 0.58, 0.63, 0.67, 0.72, 0.76, 0.81, 0.85};
constexpr double kRentProtectionBounds[] = {0, 0.01, 0.015, 0.02, 0.025, 0.03, 0.035, 0.04, 0.05};

// Monthly standard study-cost amounts by year: secondary vocational months 1-7 and 8-12, higher
// education months 1-8 and 9-12. In 2007 the secondary vocational amount of August differs.
struct StudyNormYear {
    double mboEarly, mboLate, hboEarly, hboLate;
};
constexpr StudyNormYear kStudyNorms[] = {
    {108.95, 111.07, 154.46, 156.56},  // 2001
    {112.07, 114.80, 157.72, 163.24},  // 2002
    {116.68, 119.26, 165.39, 169.49},  // 2003
    {120.70, 122.37, 171.14, 173.72},  // 2004
    {123.32, 124.40, 174.81, 176.48},  // 2005
    {124.93, 126.10, 177.09, 179.00},  // 2006
    {126.88, 128.25, 179.90, 182.17},  // 2007
    {129.25, 130.75, 183.17, 185.42},  // 2008
    {131.75, 133.41, 186.42, 191.00},  // 2009
    {134.41, 135.91, 192.00, 196.33},  // 2010
    {136.91, 137.91, 197.33, 200.75},  // 2011
    {137.91, 139.75, 201.75, 206.58},  // 2012
};
constexpr double kStudyNormAugust2007Mbo = 127.88;
constexpr int kStudyFirstYear = 2001;
constexpr int kStudyLastYear = 2012;
constexpr int kStudyFirstWord = 147;

// Annual-margin rows of 2005 to 2011: maximum basis, minimum basis, franchise, then factor 7.5,
// percentage 0.17 and the maximum norm amount.
struct AnnualMarginYear {
    int32_t maxBasis, minBasis, franchise, maximum;
};
constexpr AnnualMarginYear kAnnualMargins[] = {
    {147253, 0, 10719, 25034},  // 2005
    {148579, 0, 10816, 25259},  // 2006
    {150957, 0, 10990, 25663},  // 2007
    {104806, 0, 11155, 17818},  // 2008
    {155827, 0, 11345, 26491},  // 2009
    {158788, 0, 11561, 26994},  // 2010
    {159741, 0, 11631, 27156},  // 2011
};
constexpr int kAnnualMarginFirstWord = 809;
constexpr int kAnnualMarginFirstYear = 2005;
constexpr double kAnnualMarginFactor = 7.5;
constexpr double kAnnualMarginPercentage = 0.17;
// The 2012 row: factor and percentage first, then the three integers; its maximum norm amount is
// kept elsewhere in the table.
constexpr int kAnnualMargin2012Word = 865;

// The running CRC of CalcCrc.
unsigned long gCrc = 0;

}  // namespace

ValutaClass::ValutaClass() {
    std::memset(mWords, 0, sizeof mWords);

    for (int i = 0; i < 11; ++i)
        SetInt(2 + i, kPublicTransport[i]);
    SetDouble(13, 0.23);

    SetInt(19, 75000);
    SetInt(20, 50000);
    SetInt(21, 25000);
    SetInt(22, 12500);
    SetInt(23, 1040000);
    SetDouble(24, 0.0155);
    SetDouble(26, 0.01);
    SetDouble(28, 0.013);
    SetDouble(30, 0.006);
    SetDouble(32, 0.0045);
    SetDouble(34, 0.0035);
    SetDouble(36, 0.002);

    // Own home: appurtenance bound, surplus-value margin and the exempt capital insurance.
    SetInt(16, 100000);
    SetInt(17, 6000);
    SetInt(38, 308000);
    SetInt(39, 154000);

    for (int i = 0; i < 9; ++i) {
        SetDouble(40 + 2 * i, kRentProtectionFactors[i]);
        SetDouble(58 + 2 * i, kRentProtectionBounds[i]);
    }

    SetInt(84, 21139);

    // Specific healthcare costs: threshold brackets and rates, and the increase.
    SetInt(94, 39618);
    SetInt(95, 125);
    SetDouble(96, 0.0165);
    SetDouble(98, 0.0575);
    SetDouble(100, 0.4);
    SetDouble(102, 1.13);
    // Extra family help: threshold-income brackets and their rates.
    SetInt(104, 30593);
    SetInt(105, 45890);
    SetInt(106, 61181);
    SetDouble(107, 0.0);
    SetDouble(109, 0.01);
    SetDouble(111, 0.02);
    SetDouble(113, 0.03);
    // Gifts: minimum threshold, threshold and maximum rates, cultural gifts.
    SetInt(116, 60);
    SetDouble(117, 0.01);
    SetDouble(119, 0.1);
    SetInt(121, 1250);
    SetDouble(122, 0.25);
    // Maintenance of children: minimum quarterly costs and the quarterly deductions by age.
    SetInt(124, 408);
    SetInt(125, 295);
    SetInt(126, 355);
    SetInt(127, 415);
    SetInt(128, 355);
    SetInt(129, 710);
    SetInt(130, 1065);
    // Weekend visits of a disabled child: per day and per kilometre.
    SetInt(131, 10);
    SetDouble(132, 0.19);
    // Study costs: the threshold and the warning amount.
    SetInt(145, 500);
    SetInt(146, 15000);

    for (int year = kStudyFirstYear; year <= kStudyLastYear; ++year) {
        const StudyNormYear& norms = kStudyNorms[year - kStudyFirstYear];
        const int first = kStudyFirstWord + 48 * (year - kStudyFirstYear);
        for (int month = 1; month <= 12; ++month) {
            double mbo = month <= 7 ? norms.mboEarly : norms.mboLate;
            if (year == 2007 && month == 8) mbo = kStudyNormAugust2007Mbo;
            SetDouble(first + 2 * (month - 1), mbo);
            SetDouble(first + 24 + 2 * (month - 1), month <= 8 ? norms.hboEarly : norms.hboLate);
        }
    }

    SetInt(723, 2033);
    // Wage thresholds of the work bonus and of the combination credit.
    SetInt(747, 9295);
    SetInt(761, 4814);
    SetInt(780, 50064);
    SetDouble(781, 0.25);
    SetDouble(785, 0.30);
    SetInt(789, 33863);
    SetInt(790, 56491);
    SetInt(791, 18945);
    SetDouble(792, 0.0195);
    SetDouble(794, 0.108);
    SetDouble(796, 0.42);
    SetDouble(798, 0.52);
    SetInt(800, 34055);
    SetDouble(801, 0.179);
    SetDouble(803, 0.011);
    SetDouble(805, 0.1215);
    SetDouble(807, 0.05);

    for (int row = 0; row < 7; ++row) {
        const AnnualMarginYear& margin = kAnnualMargins[row];
        const int first = kAnnualMarginFirstWord + 8 * row;
        SetInt(first, margin.maxBasis);
        SetInt(first + 1, margin.minBasis);
        SetInt(first + 2, margin.franchise);
        SetDouble(first + 3, kAnnualMarginFactor);
        SetDouble(first + 5, kAnnualMarginPercentage);
        SetInt(first + 7, margin.maximum);
    }
    SetDouble(kAnnualMargin2012Word, kAnnualMarginFactor);
    SetDouble(kAnnualMargin2012Word + 2, kAnnualMarginPercentage);
    SetInt(kAnnualMargin2012Word + 4, 162457);
    SetInt(kAnnualMargin2012Word + 5, 0);
    SetInt(kAnnualMargin2012Word + 6, 11829);

    theValuta = this;
}

ValutaClass::~ValutaClass() {
    if (theValuta == this) theValuta = nullptr;
}

bool ValutaClass::Read() {
    CResFileVersion record("", "", "BDR", "Bedragen");
    const std::string path = record.FullName();
    const std::string header = record.Header();

    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in.is_open()) return false;

    // The header text runs up to and including the byte 0x1A; at most 39 bytes are looked at.
    std::string buffer;
    char c;
    while (buffer.size() < 39 && in.get(c)) {
        buffer.push_back(c);
        if (c == '\x1a') break;
    }
    if (buffer.compare(0, header.size(), header) != 0) return false;
    return ReadValues(in);
}

bool ValutaClass::ReadValues(std::ifstream& /*in*/) {
    return true;
}

unsigned long ValutaClass::CalcCrc(const char* data, int length) {
    if (length > 0) gCrc = Crc32Block(gCrc, data, static_cast<unsigned long long>(length));
    return gCrc;
}

int32_t ValutaClass::GetInt(int n) const {
    if (n < 0 || n >= kWords) return 0;
    return mWords[n];
}

double ValutaClass::GetDouble(int n) const {
    if (n < 0 || n + 1 >= kWords) return 0.0;
    const uint64_t bits = static_cast<uint64_t>(static_cast<uint32_t>(mWords[n])) |
                          (static_cast<uint64_t>(static_cast<uint32_t>(mWords[n + 1])) << 32);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void ValutaClass::SetInt(int n, int32_t value) {
    mWords[n] = value;
}

void ValutaClass::SetDouble(int n, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    mWords[n] = static_cast<int32_t>(static_cast<uint32_t>(bits & 0xFFFFFFFFu));
    mWords[n + 1] = static_cast<int32_t>(static_cast<uint32_t>(bits >> 32));
}

int32_t ValutaClass::PublicTransportAmount(int distanceClass) const {
    if (distanceClass < 0 || distanceClass > 10) return 0;
    return GetInt(2 + distanceClass);
}

int32_t ValutaClass::RentalValueBound(int bracket) const {
    if (bracket < 0 || bracket > 3) return 0;
    return GetInt(19 + bracket);
}

double ValutaClass::RentalValueRate(int bracket) const {
    if (bracket < 0 || bracket > 3) return 0.0;
    return GetDouble(30 + 2 * bracket);
}

double ValutaClass::RentProtectionFactor(int band) const {
    if (band < 1 || band > 9) return 0.0;
    return GetDouble(40 + 2 * (band - 1));
}

double ValutaClass::RentProtectionBound(int index) const {
    if (index < 0 || index > 8) return 0.0;
    return GetDouble(58 + 2 * index);
}

double ValutaClass::StudyNormAmount(int year, int kind, int month) const {
    if (year < kStudyFirstYear || year > kStudyLastYear) return 0.0;
    if (kind < 1 || kind > 2 || month < 1 || month > 12) return 0.0;
    return GetDouble(kStudyFirstWord + 48 * (year - kStudyFirstYear) + 24 * (kind - 1) +
                     2 * (month - 1));
}

double ValutaClass::BracketRate(int bracket) const {
    if (bracket < 1 || bracket > 4) return 0.0;
    return GetDouble(792 + 2 * (bracket - 1));
}

int ValutaClass::AnnualMarginRow(int year) {
    if (year < kAnnualMarginFirstYear || year >= kAnnualMarginFirstYear + 7) return -1;
    return kAnnualMarginFirstWord + 8 * (year - kAnnualMarginFirstYear);
}

int32_t ValutaClass::AnnualMarginMaxBasis(int year) const {
    if (year == 2012) return GetInt(kAnnualMargin2012Word + 4);
    const int row = AnnualMarginRow(year);
    return row < 0 ? 0 : GetInt(row);
}

int32_t ValutaClass::AnnualMarginMinBasis(int year) const {
    if (year == 2012) return GetInt(kAnnualMargin2012Word + 5);
    const int row = AnnualMarginRow(year);
    return row < 0 ? 0 : GetInt(row + 1);
}

int32_t ValutaClass::AnnualMarginFranchise(int year) const {
    if (year == 2012) return GetInt(kAnnualMargin2012Word + 6);
    const int row = AnnualMarginRow(year);
    return row < 0 ? 0 : GetInt(row + 2);
}

double ValutaClass::AnnualMarginFactor(int year) const {
    if (year == 2012) return GetDouble(kAnnualMargin2012Word);
    const int row = AnnualMarginRow(year);
    return row < 0 ? 0.0 : GetDouble(row + 3);
}

double ValutaClass::AnnualMarginPercentage(int year) const {
    if (year == 2012) return GetDouble(kAnnualMargin2012Word + 2);
    const int row = AnnualMarginRow(year);
    return row < 0 ? 0.0 : GetDouble(row + 5);
}

int32_t ValutaClass::AnnualMarginMaximum(int year) const {
    const int row = AnnualMarginRow(year);
    return row < 0 ? 0 : GetInt(row + 7);
}

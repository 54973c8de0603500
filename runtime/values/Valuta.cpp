/*
 * Builds one table of tax amounts, rates and bounds at compile time and serves it through
 * ValutaClass as a flat array of 32-bit words, mWords. The constructor zeroes the words and copies
 * every table entry into them, one word for an integer and two for a double. The named getters
 * turn a bracket, band, year or month into a word number, check its range, and read through GetInt
 * or GetDouble. An index out of range gives 0, not an error. The offsets used in BuildTable and in
 * the getters describe the same layout, so a change to one needs the same change in the other.
 */
#include "runtime/values/Valuta.h"

#include <cstring>
#include <string>

#include "runtime/files/Checksum.h"
#include "runtime/files/FileVersion.h"
#include "runtime/model/ModelHost.h"

// Points to the ValutaClass constructed last, or is null before the first one and after that one
// is destroyed. The pointer doesn't own the object; the constructor sets it and the destructor
// clears it.
ValutaClass* theValuta = nullptr;

namespace {

using valuta::Form;
using valuta::Parameter;
using namespace valuta;

// The form decides how the constructor stores a value: an integer fills one word and a double two.
// That is why the integer runs in the table step by 1 (RentalValueBound0 to 3 at +0, +1, +2, +3)
// and the double runs by 2 (RentalValueRate0 to 3 at +0, +2, +4, +6). Giving an entry the other
// form would make its getter read wrong bits.
constexpr Form kInt = Form::kInteger;
constexpr Form kDbl = Form::kDouble;

// Where the values come from.
constexpr const char* kSrcTravel = "Wet IB 2001: travel deduction, public transport table";
constexpr const char* kSrcOwnHome = "Wet IB 2001: own home, notional rental value";
constexpr const char* kSrcBox3 = "Wet IB 2001: box 3, savings and investments";
constexpr const char* kSrcHealthcare = "Wet IB 2001: specific healthcare costs";
constexpr const char* kSrcFamilyHelp = "Wet IB 2001: extra family help";
constexpr const char* kSrcGifts = "Wet IB 2001: gifts";
constexpr const char* kSrcChildren = "Wet IB 2001: maintenance of children";
constexpr const char* kSrcStudy = "Wet IB 2001: study costs, standard amounts of student finance";
constexpr const char* kSrcCredits = "Wet IB 2001: tax credits";
constexpr const char* kSrcRates = "Wet IB 2001: rates and brackets of box 1, 2 and 3";
constexpr const char* kSrcPremiums = "national-insurance premium rates";
constexpr const char* kSrcHealthContribution = "Zorgverzekeringswet: income-related contribution";
constexpr const char* kSrcAnnualMargin = "Wet IB 2001: annual margin of income provisions";
constexpr const char* kSrcBox1 = "Wet IB 2001: box 1, wages, lump sums and results";
constexpr const char* kSrcListed = "Wet IB 2001: maintenance costs of listed buildings";
constexpr const char* kSrcAssessment = "Awr: no assessment below the amount limit";

// The single parameters, one line each: word, name, form, value, source.
constexpr Parameter kParameters[] = {
    {kPublicTransportRate, "PublicTransportRate", kDbl, 0.23, kSrcTravel},
    {kAppurtenanceBound, "AppurtenanceBound", kInt, 100000, kSrcOwnHome},
    {kSurplusValueMargin, "SurplusValueMargin", kInt, 6000, kSrcOwnHome},
    {kRentalValueBounds + 0, "RentalValueBound0", kInt, 75000, kSrcOwnHome},
    {kRentalValueBounds + 1, "RentalValueBound1", kInt, 50000, kSrcOwnHome},
    {kRentalValueBounds + 2, "RentalValueBound2", kInt, 25000, kSrcOwnHome},
    {kRentalValueBounds + 3, "RentalValueBound3", kInt, 12500, kSrcOwnHome},
    {kRentalValueLimit, "RentalValueLimit", kInt, 1040000, kSrcOwnHome},
    {kTemporaryTransferTopRate, "TemporaryTransferTopRate", kDbl, 0.0155, kSrcOwnHome},
    {kTemporaryTransferRate, "TemporaryTransferRate", kDbl, 0.01, kSrcOwnHome},
    {kRentalValueTopRate, "RentalValueTopRate", kDbl, 0.013, kSrcOwnHome},
    {kRentalValueRates + 0, "RentalValueRate0", kDbl, 0.006, kSrcOwnHome},
    {kRentalValueRates + 2, "RentalValueRate1", kDbl, 0.0045, kSrcOwnHome},
    {kRentalValueRates + 4, "RentalValueRate2", kDbl, 0.0035, kSrcOwnHome},
    {kRentalValueRates + 6, "RentalValueRate3", kDbl, 0.002, kSrcOwnHome},
    {kExemptCapitalInsurancePartner, "ExemptCapitalInsurancePartner", kInt, 308000, kSrcOwnHome},
    {kExemptCapitalInsurance, "ExemptCapitalInsurance", kInt, 154000, kSrcOwnHome},
    {kTaxFreeCapital, "TaxFreeCapital", kInt, 21139, kSrcBox3},
    // Box 3 investments: exemption limit of social and of venture-capital investments.
    {kExemptInvestmentLimit, "ExemptInvestmentLimit", kInt, 56420, kSrcBox3},
    // Boxes 2 and 3: elderly allowance, cash exemption, debt threshold, debt hint.
    {kElderlyAllowanceBalanceLimit, "ElderlyAllowanceBalanceLimit", kInt, 279708, kSrcBox3},
    {kElderlyAllowanceIncomeLower, "ElderlyAllowanceIncomeLower", kInt, 14302, kSrcBox3},
    {kElderlyAllowanceIncomeUpper, "ElderlyAllowanceIncomeUpper", kInt, 19895, kSrcBox3},
    {kElderlyAllowanceFull, "ElderlyAllowanceFull", kInt, 27984, kSrcBox3},
    {kElderlyAllowanceHalf, "ElderlyAllowanceHalf", kInt, 13992, kSrcBox3},
    {kCashExemption, "CashExemption", kInt, 512, kSrcBox3},
    {kCashExemptionPartner, "CashExemptionPartner", kInt, 1024, kSrcBox3},
    {kDebtThreshold, "DebtThreshold", kInt, 2900, kSrcBox3},
    {kDebtThresholdPartner, "DebtThresholdPartner", kInt, 5800, kSrcBox3},
    {kDebtRenovationHintBound, "DebtRenovationHintBound", kInt, 10000, kSrcBox3},
    {kHealthcareThresholdBound, "HealthcareThresholdBound", kInt, 39618, kSrcHealthcare},
    {kHealthcareThresholdMinimum, "HealthcareThresholdMinimum", kInt, 125, kSrcHealthcare},
    {kHealthcareRates + 0, "HealthcareRate0", kDbl, 0.0165, kSrcHealthcare},
    {kHealthcareRates + 2, "HealthcareRate1", kDbl, 0.0575, kSrcHealthcare},
    {kHealthcareRates + 4, "HealthcareRate2", kDbl, 0.4, kSrcHealthcare},
    {kHealthcareRates + 6, "HealthcareIncrease", kDbl, 1.13, kSrcHealthcare},
    {kFamilyHelpBounds + 0, "FamilyHelpBound0", kInt, 30593, kSrcFamilyHelp},
    {kFamilyHelpBounds + 1, "FamilyHelpBound1", kInt, 45890, kSrcFamilyHelp},
    {kFamilyHelpBounds + 2, "FamilyHelpBound2", kInt, 61181, kSrcFamilyHelp},
    {kFamilyHelpRates + 0, "FamilyHelpRate0", kDbl, 0.0, kSrcFamilyHelp},
    {kFamilyHelpRates + 2, "FamilyHelpRate1", kDbl, 0.01, kSrcFamilyHelp},
    {kFamilyHelpRates + 4, "FamilyHelpRate2", kDbl, 0.02, kSrcFamilyHelp},
    {kFamilyHelpRates + 6, "FamilyHelpRate3", kDbl, 0.03, kSrcFamilyHelp},
    {kGiftsMinimum, "GiftsMinimum", kInt, 60, kSrcGifts},
    {kGiftsThresholdRate, "GiftsThresholdRate", kDbl, 0.01, kSrcGifts},
    {kGiftsMaximumRate, "GiftsMaximumRate", kDbl, 0.1, kSrcGifts},
    {kCulturalGiftsMaximum, "CulturalGiftsMaximum", kInt, 1250, kSrcGifts},
    {kCulturalGiftsRate, "CulturalGiftsRate", kDbl, 0.25, kSrcGifts},
    // Listed buildings.
    {kListedDeductibleShare, "ListedDeductibleShare", kDbl, 0.8, kSrcListed},
    {kListedThresholdRateNotLivedIn, "ListedThresholdRateNotLivedIn", kDbl, 0.04, kSrcListed},
    {kListedThresholdRateLivedIn, "ListedThresholdRateLivedIn", kDbl, 0.008, kSrcListed},
    {kListedMaximumFactor, "ListedMaximumFactor", kDbl, 0.15, kSrcListed},
    {kListedMaximumRate, "ListedMaximumRate", kDbl, 0.0135, kSrcListed},
    {kListedWozLimit, "ListedWozLimit", kInt, 1000000, kSrcListed},
    {kChildMaintenance + 0, "ChildMaintenanceMinimum", kInt, 408, kSrcChildren},
    {kChildMaintenance + 1, "ChildMaintenanceAge0", kInt, 295, kSrcChildren},
    {kChildMaintenance + 2, "ChildMaintenanceAge1", kInt, 355, kSrcChildren},
    {kChildMaintenance + 3, "ChildMaintenanceAge2", kInt, 415, kSrcChildren},
    {kChildMaintenance + 4, "ChildMaintenanceLevel0", kInt, 355, kSrcChildren},
    {kChildMaintenance + 5, "ChildMaintenanceLevel1", kInt, 710, kSrcChildren},
    {kChildMaintenance + 6, "ChildMaintenanceLevel2", kInt, 1065, kSrcChildren},
    {kWeekendVisitPerDay, "WeekendVisitPerDay", kInt, 10, kSrcChildren},
    {kWeekendVisitPerKilometre, "WeekendVisitPerKilometre", kDbl, 0.19, kSrcChildren},
    {kLeaveCreditPerYear, "LeaveCreditPerYear", kInt, 205, kSrcBox1},
    {kWorkAssetsReportingThreshold, "WorkAssetsReportingThreshold", kInt, 2500, kSrcBox1},
    {kAssetsMadeAvailableExemptionRate, "AssetsMadeAvailableExemptionRate", kDbl, 0.12, kSrcBox1},
    {kAnnuityLumpSumWageTaxRate, "AnnuityLumpSumWageTaxRate", kDbl, 0.52, kSrcBox1},
    {kAnnuityBuyOutMaximum, "AnnuityBuyOutMaximum", kInt, 4171, kSrcBox1},
    {kStudyCostThreshold, "StudyCostThreshold", kInt, 500, kSrcStudy},
    {kStudyCostWarning, "StudyCostWarning", kInt, 15000, kSrcStudy},
    {kGeneralTaxCredit, "GeneralTaxCredit", kInt, 2033, kSrcCredits},
    {kPayoutIncomeLimit, "PayoutIncomeLimit", kInt, 14835, kSrcCredits},
    {kPayoutIncomeLimit65, "PayoutIncomeLimit65", kInt, 22480, kSrcCredits},
    {kPhaseOutFactorTo1962, "PhaseOutFactorTo1962", kDbl, 1.0, kSrcCredits},
    {kPhaseOutFactor1963To1971, "PhaseOutFactor1963To1971", kDbl, 0.866666667, kSrcCredits},
    {kPhaseOutFactorFrom1972SixMonths, "PhaseOutFactorFrom1972SixMonths", kDbl, 0.866666667,
     kSrcCredits},
    {kPhaseOutFactorFrom1972, "PhaseOutFactorFrom1972", kDbl, 0.7333, kSrcCredits},
    {kPayoutLowerIncomeLimit, "PayoutLowerIncomeLimit", kInt, 6485, kSrcCredits},
    {kWorkBonusWageThreshold, "WorkBonusWageThreshold", kInt, 9295, kSrcCredits},
    {kCombinationCreditWageThreshold, "CombinationCreditWageThreshold", kInt, 4814, kSrcCredits},
    // Pre-filled data: the work bonus applies from this age (born before the tax year minus
    // it), the combination credit for a child born after this date.
    {kWorkBonusAge, "WorkBonusAge", kInt, 61, kSrcCredits},
    {kCombinationChildBornAfter, "CombinationChildBornAfter", kInt, 19961231, kSrcCredits},
    // Pre-filled data taken over: the child reference dates of the combination credit and of the
    // capped general credit (31 December, 13 and 7 years before the tax year's end), and how far
    // back study finance of earlier years counts.
    {kPrefillCombinationChildYears, "PrefillCombinationChildYears", kInt, 13, kSrcCredits},
    {kPrefillCappingChildYears, "PrefillCappingChildYears", kInt, 7, kSrcCredits},
    {kPrefillStudyYears, "PrefillStudyYears", kInt, 10, kSrcStudy},
    {kHealthContributionMaxIncome, "HealthContributionMaxIncome", kInt, 50064,
     kSrcHealthContribution},
    {kBox2Rate, "Box2Rate", kDbl, 0.25, kSrcRates},
    {kBox3Rate, "Box3Rate", kDbl, 0.30, kSrcRates},
    {kBox3YieldRate, "Box3YieldRate", kDbl, 0.04, kSrcBox3},
    {kBracket2End, "Bracket2End", kInt, 33863, kSrcRates},
    {kBracket3End, "Bracket3End", kInt, 56491, kSrcRates},
    {kBracket1End, "Bracket1End", kInt, 18945, kSrcRates},
    {kBracketRates + 0, "BracketRate1", kDbl, 0.0195, kSrcRates},
    {kBracketRates + 2, "BracketRate2", kDbl, 0.108, kSrcRates},
    {kBracketRates + 4, "BracketRate3", kDbl, 0.42, kSrcRates},
    {kBracketRates + 6, "BracketRate4", kDbl, 0.52, kSrcRates},
    {kBracket2EndBornBefore1946, "Bracket2EndBornBefore1946", kInt, 34055, kSrcRates},
    {kAowRate, "AowRate", kDbl, 0.179, kSrcPremiums},
    {kAnwRate, "AnwRate", kDbl, 0.011, kSrcPremiums},
    {kAwbzRate, "AwbzRate", kDbl, 0.1215, kSrcPremiums},
    {kHealthContributionRate, "HealthContributionRate", kDbl, 0.05, kSrcHealthContribution},
    {kHealthContributionNoAssessmentBound, "HealthContributionNoAssessmentBound", kInt, 45,
     kSrcHealthContribution},
    {kAnnualMargin2012 + 0, "AnnualMarginFactor2012", kDbl, 7.5, kSrcAnnualMargin},
    {kAnnualMargin2012 + 2, "AnnualMarginPercentage2012", kDbl, 0.17, kSrcAnnualMargin},
    {kAnnualMargin2012 + 4, "AnnualMarginMaxBasis2012", kInt, 162457, kSrcAnnualMargin},
    {kAnnualMargin2012 + 5, "AnnualMarginMinBasis2012", kInt, 0, kSrcAnnualMargin},
    {kAnnualMargin2012 + 6, "AnnualMarginFranchise2012", kInt, 11829, kSrcAnnualMargin},
    {kAnnualMarginMaximum2012, "AnnualMarginMaximum2012", kInt, 27618, kSrcAnnualMargin},
    {kReserveMarginMaximumYounger, "ReserveMarginMaximumYounger", kInt, 6989, kSrcAnnualMargin},
    {kReserveMarginMaximumOlder, "ReserveMarginMaximumOlder", kInt, 13802, kSrcAnnualMargin},
    {kLabourCreditBracketEnd, "LabourCreditBracketEnd", kInt, 9295, kSrcCredits},
    {kLabourCreditFirstMaximum, "LabourCreditFirstMaximum", kInt, 161, kSrcCredits},
    {kLabourCreditMaximum, "LabourCreditMaximum", kInt, 1611, kSrcCredits},
    {kLabourCreditReductionIncome, "LabourCreditReductionIncome", kInt, 45178, kSrcCredits},
    {kLabourCreditReductionMaximum, "LabourCreditReductionMaximum", kInt, 78, kSrcCredits},
    {kWorkBonusBaseMaximum, "WorkBonusBaseMaximum", kInt, 47871, kSrcCredits},
    {kCombinationCreditBase, "CombinationCreditBase", kInt, 1024, kSrcCredits},
    {kCombinationCreditMaximum, "CombinationCreditMaximum", kInt, 2133, kSrcCredits},
    {kSingleParentCredit, "SingleParentCredit", kInt, 947, kSrcCredits},
    {kSingleParentIncreaseMaximum, "SingleParentIncreaseMaximum", kInt, 1319, kSrcCredits},
    {kYoungDisabledCredit, "YoungDisabledCredit", kInt, 708, kSrcCredits},
    {kElderlyCredit, "ElderlyCredit", kInt, 762, kSrcCredits},
    {kElderlyCreditIncomeLimit, "ElderlyCreditIncomeLimit", kInt, 35450, kSrcCredits},
    {kSingleElderlyCredit, "SingleElderlyCredit", kInt, 429, kSrcCredits},
    {kParentalLeaveMaximumHours, "ParentalLeaveMaximumHours", kInt, 2080, kSrcCredits},
    {kSingleOldAgePension, "SingleOldAgePension", kInt, 13695, kSrcCredits},
    {kLabourCreditFirstRate, "LabourCreditFirstRate", kDbl, 0.01733, kSrcCredits},
    {kLabourCreditRate, "LabourCreditRate", kDbl, 0.1232, kSrcCredits},
    {kLabourCreditReductionRate, "LabourCreditReductionRate", kDbl, 0.0125, kSrcCredits},
    {kWorkBonusRates + 0, "WorkBonusRate62", kDbl, 0.015, kSrcCredits},
    {kWorkBonusRates + 2, "WorkBonusRate63", kDbl, 0.06, kSrcCredits},
    {kWorkBonusRates + 4, "WorkBonusRate64", kDbl, 0.085, kSrcCredits},
    {kWorkBonusRates + 6, "WorkBonusRate65And66", kDbl, 0.02, kSrcCredits},
    {kWorkBonusRates + 8, "WorkBonusRateOlder", kDbl, 0.01, kSrcCredits},
    {kCombinationCreditRate, "CombinationCreditRate", kDbl, 0.04, kSrcCredits},
    {kSingleParentIncreaseRate, "SingleParentIncreaseRate", kDbl, 0.043, kSrcCredits},
    {kParentalLeavePerHour, "ParentalLeavePerHour", kDbl, 4.18, kSrcCredits},
    {kInvestmentCreditRate, "InvestmentCreditRate", kDbl, 0.007, kSrcCredits},
    {kHealthcareCompensationThreshold, "HealthcareCompensationThreshold", kInt, 15, kSrcHealthcare},
    {kNoAssessmentUpperBound, "NoAssessmentUpperBound", kInt, 45, kSrcAssessment},
    {kNoAssessmentLowerBound, "NoAssessmentLowerBound", kInt, 14, kSrcAssessment},
};

// The runs, each expanded into one parameter per value below.

// The public-transport amounts by distance class 0 to 10; the last is also the maximum.
constexpr int32_t kPublicTransportValues[] = {0,    436,  582,  974,  1207, 1574,
                                              1751, 1943, 2008, 2036, 2036};

// Rent protection table of box 3: the factors of bands 1 to 9, then the bounds.
constexpr double kRentProtectionFactorValues[] = {0.50, 0.54, 0.58, 0.63, 0.67,
                                                  0.72, 0.76, 0.81, 0.85};
// Must hold as many values as the factors above, because one loop in BuildTable walks both arrays
// with the same index.
constexpr double kRentProtectionBoundValues[] = {0,    0.01,  0.015, 0.02, 0.025,
                                                 0.03, 0.035, 0.04,  0.05};

// Monthly standard study-cost amounts by year: secondary vocational months 1-7 and 8-12, higher
// education months 1-8 and 9-12. In 2007 the secondary vocational amount of August differs.
struct StudyNormYear {
    double mboEarly, mboLate, hboEarly, hboLate;
};
constexpr StudyNormYear kStudyNormYears[] = {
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
// Replaces only month 8 of 2007; months 9 to 12 of that year keep the late amount of 128.25.
constexpr double kStudyNormAugust2007Mbo = 127.88;
// The first and last year bound both the loop in BuildTable and the range check in
// StudyNormAmount, and the first year is row 0 of kStudyNormYears. 2001 to 2012 needs exactly 12
// rows, so a new year takes a new row, a higher last year and 48 more words in the run.
constexpr int kStudyFirstYear = 2001;
constexpr int kStudyLastYear = 2012;

// Annual-margin rows of 2005 to 2011: maximum basis, minimum basis, franchise, then factor 7.5,
// percentage 0.17 and the maximum norm amount.
struct AnnualMarginYear {
    // The first three fields go to words 0 to 2 of a stored row, but maximum goes to word 7, after
    // the two doubles that are the same for all these years.
    int32_t maxBasis, minBasis, franchise, maximum;
};
// In each row the maximum is 0.17 times the maximum basis, rounded up to a whole number: for 2005,
// 147253 * 0.17 = 25033.01, stored as 25034. Nothing computes this at run time, so a changed basis
// or percentage needs its maximum changed by hand.
constexpr AnnualMarginYear kAnnualMarginYears[] = {
    {147253, 0, 10719, 25034},  // 2005
    {148579, 0, 10816, 25259},  // 2006
    {150957, 0, 10990, 25663},  // 2007
    {104806, 0, 11155, 17818},  // 2008
    {155827, 0, 11345, 26491},  // 2009
    {158788, 0, 11561, 26994},  // 2010
    {159741, 0, 11631, 27156},  // 2011
};
// The year of row 0. The seven rows end at 2011; 2012 is held among the single parameters with a
// different word order, so the getters treat it apart.
constexpr int kAnnualMarginFirstYear = 2005;
constexpr double kAnnualMarginFactor = 7.5;
constexpr double kAnnualMarginPercentage = 0.17;

// The whole table: the single parameters, then the runs.
struct Table {
    // Capacity, not size: only the first count entries are filled. The runs alone take 359 of
    // them: 11 for transport, 18 for rent protection, 288 for study costs and 42 for annual
    // margins.
    Parameter items[512] = {};
    std::size_t count = 0;
    // Appends without looking for a word that is already present. The constructor writes the
    // entries in table order, so if two entries named the same word the later one would win. There
    // is no capacity check either; because the table is built at compile time, a write past the
    // last item stops the compilation.
    constexpr void Add(int word, const char* name, Form form, double value, const char* source) {
        items[count++] = Parameter{word, name, form, value, source};
    }
};

// Being consteval, this runs only in the compiler, so a run that indexes past the end of its value
// array is a compile error and not a bad read at run time.
consteval Table BuildTable() {
    Table t;
    for (const Parameter& p : kParameters)
        t.Add(p.word, p.name, p.form, p.value, p.source);
    // Integers, so the 11 amounts take 11 consecutive words. Entry 10 gets its own name but stays
    // part of the run, which lets PublicTransportAmount(10) read it like the other classes.
    for (int i = 0; i < 11; ++i) {
        t.Add(kPublicTransportAmounts + i,
              i == 10 ? "PublicTransportMaximum" : "PublicTransportAmount", kInt,
              kPublicTransportValues[i], kSrcTravel);
    }
    // Factors and bounds are two separate runs of doubles, each 18 words long. The factor of band
    // 9 (i = 8) lands at offset 16 and fills words 16 and 17.
    for (int i = 0; i < 9; ++i) {
        t.Add(kRentProtectionFactors + 2 * i, "RentProtectionFactor", kDbl,
              kRentProtectionFactorValues[i], kSrcBox3);
        t.Add(kRentProtectionBounds + 2 * i, "RentProtectionBound", kDbl,
              kRentProtectionBoundValues[i], kSrcBox3);
    }
    for (int year = kStudyFirstYear; year <= kStudyLastYear; ++year) {
        const StudyNormYear& norms = kStudyNormYears[year - kStudyFirstYear];
        // One year takes 48 words: 2 kinds of education * 12 months * 2 words per double. The
        // vocational months fill the first 24 words and the higher-education months the next 24.
        // Year 2012 starts at 48 * 11 = 528.
        const int first = kStudyNorms + 48 * (year - kStudyFirstYear);
        for (int month = 1; month <= 12; ++month) {
            double mbo = month <= 7 ? norms.mboEarly : norms.mboLate;
            // Has to follow the line above, which has already chosen the late amount for August.
            if (year == 2007 && month == 8) mbo = kStudyNormAugust2007Mbo;
            t.Add(first + 2 * (month - 1), "StudyNormVocational", kDbl, mbo, kSrcStudy);
            // Higher education changes amount a month later than vocational education, so in month
            // 8 this still takes the early value while mbo already has the late one.
            t.Add(first + 24 + 2 * (month - 1), "StudyNormHigher", kDbl,
                  month <= 8 ? norms.hboEarly : norms.hboLate, kSrcStudy);
        }
    }
    for (int row = 0; row < 7; ++row) {
        const AnnualMarginYear& margin = kAnnualMarginYears[row];
        // Each row is 8 words: maximum basis at 0, minimum basis at 1, franchise at 2, factor at 3
        // and 4, percentage at 5 and 6, maximum at 7. The AnnualMargin getters use these same
        // offsets.
        const int first = kAnnualMargins + 8 * row;
        t.Add(first, "AnnualMarginMaxBasis", kInt, margin.maxBasis, kSrcAnnualMargin);
        t.Add(first + 1, "AnnualMarginMinBasis", kInt, margin.minBasis, kSrcAnnualMargin);
        t.Add(first + 2, "AnnualMarginFranchise", kInt, margin.franchise, kSrcAnnualMargin);
        t.Add(first + 3, "AnnualMarginFactor", kDbl, kAnnualMarginFactor, kSrcAnnualMargin);
        t.Add(first + 5, "AnnualMarginPercentage", kDbl, kAnnualMarginPercentage, kSrcAnnualMargin);
        t.Add(first + 7, "AnnualMarginMaximum", kInt, margin.maximum, kSrcAnnualMargin);
    }
    return t;
}

// A compile-time constant, so it is complete before any constructor runs. A ValutaClass with
// static lifetime in another source file can therefore be filled from it whatever the
// initialisation order.
constexpr Table kTable = BuildTable();

// The running CRC of CalcCrc.
unsigned long gCrc = 0;

}  // namespace

// The span covers only the filled entries, in the order they were added. It points into a static
// constant, so it stays valid for the whole run of the program and needs no ValutaClass object.
std::span<const Parameter> ValutaClass::Parameters() {
    return {kTable.items, kTable.count};
}

// Fills the words from the table alone, without a file, so the getters work as soon as the object
// exists.
ValutaClass::ValutaClass() {
    // Words that no entry covers must read as zero. All bits zero is also 0.0 when two such words
    // are read as a double.
    std::memset(mWords, 0, sizeof mWords);
    for (const Parameter& p : Parameters()) {
        if (p.form == Form::kInteger) {
            // The table keeps every value as a double. Whole numbers of this size are exact in a
            // double, so the cast loses nothing, not even for the date 19961231.
            SetInt(p.word, static_cast<int32_t>(p.value));
        } else {
            SetDouble(p.word, p.value);
        }
    }
    // The newest object takes over the global pointer, even when an earlier one is still alive.
    theValuta = this;
}

ValutaClass::~ValutaClass() {
    // The test matters when two objects overlap: destroying the older one must not clear the
    // pointer to the newer one.
    if (theValuta == this) theValuta = nullptr;
}

// Takes both the path and the expected header text from one file-version record, then compares
// that header with the start of the file. Returns false when the file can't be opened or starts
// with something else.
bool ValutaClass::Read() {
    CResFileVersion record("", "", "BDR", "Bedragen");
    const std::string path = record.FullName();
    const std::string header = record.Header();

    // Binary mode keeps the bytes as they are. In text mode on Windows the byte 0x1A would count
    // as end of file and line ends would be changed.
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in.is_open()) return false;

    // The header text runs up to and including the byte 0x1A; at most 39 bytes are looked at.
    std::string buffer;
    char c;
    // The size is tested before the read, so a 40th byte is never taken from the stream. The 0x1A
    // itself is stored before the loop stops, which leaves the stream just behind it.
    while (buffer.size() < 39 && in.get(c)) {
        buffer.push_back(c);
        if (c == '\x1a') break;
    }
    // This is a prefix test: extra bytes after the header text don't matter. A buffer shorter than
    // the header, as from a truncated file, compares unequal and does not throw.
    if (buffer.compare(0, header.size(), header) != 0) return false;
    return ReadValues(in);
}

bool ValutaClass::ReadValues(std::ifstream& /*in*/) {
    return true;
}

// Continues from the CRC left by the previous call, so a sequence of blocks builds up one value.
// The state belongs to this source file and not to an object, so all callers share it, and nothing
// here resets it. With a length of 0 or less, data is not touched and the current value is
// returned.
unsigned long ValutaClass::CalcCrc(const char* data, int length) {
    if (length > 0) gCrc = Crc32Block(gCrc, data, static_cast<unsigned long long>(length));
    return gCrc;
}

// Doesn't know which form a word has: on a word that belongs to a double it returns half of that
// double's bits. The 0 for a number out of range looks the same as a stored 0.
int32_t ValutaClass::GetInt(int n) const {
    if (n < 0 || n >= kWords) return 0;
    return mWords[n];
}

double ValutaClass::GetDouble(int n) const {
    // A double needs word n and the one after it, so the last word of the array is refused as a
    // start.
    if (n < 0 || n + 1 >= kWords) return 0.0;
    // The low half comes first, as SetDouble stores it. Each word passes through uint32_t before
    // it is widened, otherwise a negative low word would be sign-extended and overwrite the high
    // half. For 0.1, with bits 0x3FB999999999999A, the low word 0x9999999A is negative as an
    // int32_t.
    const uint64_t bits = static_cast<uint64_t>(static_cast<uint32_t>(mWords[n])) |
                          (static_cast<uint64_t>(static_cast<uint32_t>(mWords[n + 1])) << 32);
    double value;
    // Copying the bytes is the permitted way to reinterpret the bits; reading them through a
    // pointer of another type would break the aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Unlike GetInt, this doesn't check n: the caller must pass a word number from 0 up to but not
// including kWords.
void ValutaClass::SetInt(int n, int32_t value) {
    mWords[n] = value;
}

// Overwrites words n and n + 1, so n + 1 must also lie inside the array; this isn't checked. The
// split must stay the mirror of GetDouble, low half first.
void ValutaClass::SetDouble(int n, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    mWords[n] = static_cast<int32_t>(static_cast<uint32_t>(bits & 0xFFFFFFFFu));
    mWords[n + 1] = static_cast<int32_t>(static_cast<uint32_t>(bits >> 32));
}

int32_t ValutaClass::PublicTransportAmount(int distanceClass) const {
    // Without this check a class of 11 or more would silently return the word of some other
    // parameter, since GetInt only guards the ends of the whole array. The other indexed getters
    // check their range for the same reason.
    if (distanceClass < 0 || distanceClass > 10) return 0;
    return GetInt(kPublicTransportAmounts + distanceClass);
}

// The bounds run downward: bracket 0 gives 75000 and bracket 3 gives 12500. A caller that looks
// for the matching bracket has to compare from the top.
int32_t ValutaClass::RentalValueBound(int bracket) const {
    if (bracket < 0 || bracket > 3) return 0;
    return GetInt(kRentalValueBounds + bracket);
}

// Uses the same bracket numbers as RentalValueBound but steps by two words: bracket 3 reads offset
// 6, which is 0.002.
double ValutaClass::RentalValueRate(int bracket) const {
    if (bracket < 0 || bracket > 3) return 0.0;
    return GetDouble(kRentalValueRates + 2 * bracket);
}

// ---- Personal deductions ----

double ValutaClass::HealthcareThresholdRate(int bracket) const {
    // Only the first two doubles of the run are offered here. The two behind them, 0.4 and the
    // factor 1.13, belong to the same run but are not reachable through this getter.
    if (bracket < 0 || bracket > 1) return 0.0;
    return GetDouble(kHealthcareRates + 2 * bracket);
}

// There are three bounds against the four rates of FamilyHelpRate, so bracket 3 is valid there but
// gives 0 here.
int32_t ValutaClass::FamilyHelpBound(int bracket) const {
    if (bracket < 0 || bracket > 2) return 0;
    return GetInt(kFamilyHelpBounds + bracket);
}

double ValutaClass::FamilyHelpRate(int bracket) const {
    // Bracket 0 legitimately returns a rate of 0.0, the same result as for an invalid bracket.
    if (bracket < 0 || bracket > 3) return 0.0;
    return GetDouble(kFamilyHelpRates + 2 * bracket);
}

// Bands count from 1, so band 1 reads offset 0 (0.50) and band 9 reads offset 16 (0.85).
double ValutaClass::RentProtectionFactor(int band) const {
    if (band < 1 || band > 9) return 0.0;
    return GetDouble(kRentProtectionFactors + 2 * (band - 1));
}

// Counts from 0, unlike the bands of RentProtectionFactor: index 0 is the bound 0 and index 8 is
// 0.05.
double ValutaClass::RentProtectionBound(int index) const {
    if (index < 0 || index > 8) return 0.0;
    return GetDouble(kRentProtectionBounds + 2 * index);
}

// Kind 1 is vocational and kind 2 higher education. For August 2007, kind 1, the offset is 48 * 6
// + 24 * 0 + 2 * 7 = 302, which holds 127.88. A year outside 2001 to 2012 gives 0.0 and not the
// nearest known year.
double ValutaClass::StudyNormAmount(int year, int kind, int month) const {
    if (year < kStudyFirstYear || year > kStudyLastYear) return 0.0;
    if (kind < 1 || kind > 2 || month < 1 || month > 12) return 0.0;
    return GetDouble(kStudyNorms + 48 * (year - kStudyFirstYear) + 24 * (kind - 1) +
                     2 * (month - 1));
}

// Brackets count from 1: bracket 1 reads offset 0 (0.0195) and bracket 4 reads offset 6 (0.52).
double ValutaClass::BracketRate(int bracket) const {
    if (bracket < 1 || bracket > 4) return 0.0;
    return GetDouble(kBracketRates + 2 * (bracket - 1));
}

// Takes a group number and not an age. Groups 0, 1 and 2 are the entries for 62, 63 and 64, group
// 3 is the shared entry for 65 and 66 (0.02), and group 4 is the one for older.
double ValutaClass::WorkBonusRate(int group) const {
    if (group < 0 || group > 4) return 0.0;
    return GetDouble(kWorkBonusRates + 2 * group);
}

// Returns the first word of a year's row, or -1 outside 2005 to 2011. For 2008 that is 8 * 3 = 24
// words into the run. Callers must test for -1 before adding an offset, because -1 + 3 would be a
// valid word of an unrelated parameter. They also handle 2012 first, since it has no row here.
int ValutaClass::AnnualMarginRow(int year) {
    if (year < kAnnualMarginFirstYear || year >= kAnnualMarginFirstYear + 7) return -1;
    return kAnnualMargins + 8 * (year - kAnnualMarginFirstYear);
}

int32_t ValutaClass::AnnualMarginMaxBasis(int year) const {
    // The 2012 block is ordered differently from a row: factor at 0, percentage at 2, then maximum
    // basis, minimum basis and franchise at 4, 5 and 6. Each AnnualMargin getter therefore needs
    // one offset for 2012 and another for the earlier years.
    if (year == 2012) return GetInt(kAnnualMargin2012 + 4);
    const int row = AnnualMarginRow(year);
    return row < 0 ? 0 : GetInt(row);
}

// The stored minimum basis is 0 in every year of the table, so a result of 0 doesn't show whether
// the year is known.
int32_t ValutaClass::AnnualMarginMinBasis(int year) const {
    if (year == 2012) return GetInt(kAnnualMargin2012 + 5);
    const int row = AnnualMarginRow(year);
    return row < 0 ? 0 : GetInt(row + 1);
}

int32_t ValutaClass::AnnualMarginFranchise(int year) const {
    if (year == 2012) return GetInt(kAnnualMargin2012 + 6);
    const int row = AnnualMarginRow(year);
    return row < 0 ? 0 : GetInt(row + 2);
}

double ValutaClass::AnnualMarginFactor(int year) const {
    if (year == 2012) return GetDouble(kAnnualMargin2012);
    const int row = AnnualMarginRow(year);
    // The factor is a double over words 3 and 4 of the row, which is why the percentage starts at
    // 5.
    return row < 0 ? 0.0 : GetDouble(row + 3);
}

double ValutaClass::AnnualMarginPercentage(int year) const {
    if (year == 2012) return GetDouble(kAnnualMargin2012 + 2);
    const int row = AnnualMarginRow(year);
    return row < 0 ? 0.0 : GetDouble(row + 5);
}

int32_t ValutaClass::AnnualMarginMaximum(int year) const {
    // The 2012 maximum has a word of its own and is not addressed as an offset in the 2012 block.
    if (year == 2012) return GetInt(kAnnualMarginMaximum2012);
    const int row = AnnualMarginRow(year);
    return row < 0 ? 0 : GetInt(row + 7);
}

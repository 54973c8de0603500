#pragma once

#include <cstdint>
#include <fstream>
#include <span>

// The tax-year parameter table: every amount, bound and rate that the law fixes for the tax year.
//
// The table is 1,009 words of 32 bits. An integer parameter (a whole amount in euro, a count or a
// year) is one signed word; a rate or an amount with a fraction is a double in two consecutive
// words, the low half in word N and the high half in word N+1, named by its first word N. The
// values are built in: the constructor stores them all. The installed parameter file is only
// checked for its presence and its header.
//
// Every parameter is one line of the declarative table kParameters (Valuta.cpp): its first
// word, name, form (integer or double), value and where the value comes from; the constructor
// stores the table in a loop. Rules read the parameters through the named accessors below, which
// name their words by the constants of namespace valuta; GetInt and GetDouble read a word by
// number for the few tables that are walked by index.

namespace valuta {

enum class Form : unsigned char { kInteger, kDouble };

// One parameter: the integer in word, or the double in word and word + 1.
struct Parameter {
    int word;
    const char* name;
    Form form;
    double value;  // an integer parameter holds a whole number
    const char* source;
};

// The words the accessors read (the first of a run where a run follows).
inline constexpr int kPublicTransportAmounts = 2;  // 11 integers, distance classes 0-10
inline constexpr int kPublicTransportMaximum = 12;
inline constexpr int kPublicTransportRate = 13;
inline constexpr int kAppurtenanceBound = 16;
inline constexpr int kSurplusValueMargin = 17;
inline constexpr int kRentalValueBounds = 19;  // 4 integers, from the top bracket down
inline constexpr int kRentalValueLimit = 23;
inline constexpr int kTemporaryTransferTopRate = 24;
inline constexpr int kTemporaryTransferRate = 26;
inline constexpr int kRentalValueTopRate = 28;
inline constexpr int kRentalValueRates = 30;  // 4 doubles, from the top bracket down
inline constexpr int kExemptCapitalInsurancePartner = 38;
inline constexpr int kExemptCapitalInsurance = 39;
inline constexpr int kRentProtectionFactors = 40;  // 9 doubles, bands 1-9
inline constexpr int kRentProtectionBounds = 58;   // 9 doubles
inline constexpr int kTaxFreeCapital = 84;
// Box 3 investments: the exemption limit of social and of venture-capital investments.
inline constexpr int kExemptInvestmentLimit = 115;
// Box 3: elderly allowance, cash exemption, debt threshold, debt hint (boxes 2 and 3).
inline constexpr int kDebtRenovationHintBound = 83;
inline constexpr int kElderlyAllowanceBalanceLimit = 85;
inline constexpr int kElderlyAllowanceIncomeLower = 86;
inline constexpr int kElderlyAllowanceIncomeUpper = 87;
inline constexpr int kElderlyAllowanceFull = 88;
inline constexpr int kElderlyAllowanceHalf = 89;
inline constexpr int kCashExemption = 90;
inline constexpr int kCashExemptionPartner = 91;
inline constexpr int kDebtThreshold = 92;
inline constexpr int kDebtThresholdPartner = 93;
inline constexpr int kHealthcareThresholdBound = 94;
inline constexpr int kHealthcareThresholdMinimum = 95;
inline constexpr int kHealthcareRates = 96;    // 4 doubles
inline constexpr int kFamilyHelpBounds = 104;  // 3 integers
inline constexpr int kFamilyHelpRates = 107;   // 4 doubles
inline constexpr int kGiftsMinimum = 116;
inline constexpr int kGiftsThresholdRate = 117;
inline constexpr int kGiftsMaximumRate = 119;
inline constexpr int kCulturalGiftsMaximum = 121;
inline constexpr int kCulturalGiftsRate = 122;
inline constexpr int kChildMaintenance = 124;  // 7 integers
inline constexpr int kWeekendVisitPerDay = 131;
inline constexpr int kWeekendVisitPerKilometre = 132;
inline constexpr int kLeaveCreditPerYear = 134;
inline constexpr int kWorkAssetsReportingThreshold = 135;
inline constexpr int kAssetsMadeAvailableExemptionRate = 136;
inline constexpr int kAnnuityLumpSumWageTaxRate = 138;
inline constexpr int kAnnuityBuyOutMaximum = 140;
inline constexpr int kStudyCostThreshold = 145;
inline constexpr int kStudyCostWarning = 146;
inline constexpr int kStudyNorms = 147;  // 288 doubles: 12 years of 2 kinds of 12 months
inline constexpr int kGeneralTaxCredit = 723;
inline constexpr int kPayoutIncomeLimit = 725;
inline constexpr int kPayoutIncomeLimit65 = 726;
inline constexpr int kPhaseOutFactorTo1962 = 727;
inline constexpr int kPhaseOutFactor1963To1971 = 729;
inline constexpr int kPhaseOutFactorFrom1972SixMonths = 731;
inline constexpr int kPhaseOutFactorFrom1972 = 733;
inline constexpr int kPayoutLowerIncomeLimit = 735;
inline constexpr int kWorkBonusWageThreshold = 747;
inline constexpr int kCombinationCreditWageThreshold = 761;
// Pre-filled data: the work-bonus age and the combination credit's latest child birth date.
inline constexpr int kWorkBonusAge = 748;
inline constexpr int kCombinationChildBornAfter = 762;  // a date as yyyymmdd
// Taking the pre-filled data over: a child counts for the combination credit when born after
// 31 December this many years before the tax year's end, for the capped general credit after
// the second; study finance of earlier years is taken over this many years back.
inline constexpr int kPrefillCombinationChildYears = 1006;
inline constexpr int kPrefillCappingChildYears = 1007;
inline constexpr int kPrefillStudyYears = 1008;
inline constexpr int kHealthContributionMaxIncome = 780;
inline constexpr int kBox2Rate = 781;
inline constexpr int kBox3Rate = 785;
inline constexpr int kBracket2End = 789;
inline constexpr int kBracket3End = 790;
inline constexpr int kBracket1End = 791;
inline constexpr int kBracketRates = 792;  // 4 doubles, brackets 1-4
inline constexpr int kBracket2EndBornBefore1946 = 800;
// The same word bounds the threshold income that gets the healthcare-cost increase.
inline constexpr int kHealthcareIncreaseIncomeLimit = kBracket2EndBornBefore1946;
inline constexpr int kAowRate = 801;
inline constexpr int kAnwRate = 803;
inline constexpr int kAwbzRate = 805;
inline constexpr int kHealthContributionRate = 807;
inline constexpr int kHealthContributionNoAssessmentBound = 963;
inline constexpr int kAnnualMargins = 809;  // 7 rows of 8 words, years 2005-2011
inline constexpr int kAnnualMargin2012 = 865;
inline constexpr int kBox3YieldRate = 1001;
inline constexpr int kAnnualMarginMaximum2012 = 873;
inline constexpr int kReserveMarginMaximumYounger = 874;  // younger than 56 on 31 December
inline constexpr int kReserveMarginMaximumOlder = 875;    // 56 or older on 31 December
inline constexpr int kNoAssessmentUpperBound = 1003;
inline constexpr int kLabourCreditBracketEnd = 893;
inline constexpr int kLabourCreditFirstMaximum = 894;
inline constexpr int kLabourCreditMaximum = 895;
inline constexpr int kLabourCreditReductionIncome = 896;
inline constexpr int kLabourCreditReductionMaximum = 897;
inline constexpr int kWorkBonusBaseMaximum = 898;
inline constexpr int kCombinationCreditBase = 899;
inline constexpr int kCombinationCreditMaximum = 900;
inline constexpr int kSingleParentCredit = 901;
inline constexpr int kSingleParentIncreaseMaximum = 902;
inline constexpr int kYoungDisabledCredit = 903;
inline constexpr int kElderlyCredit = 904;
inline constexpr int kElderlyCreditIncomeLimit = 905;
inline constexpr int kSingleElderlyCredit = 906;
inline constexpr int kParentalLeaveMaximumHours = 907;
inline constexpr int kSingleOldAgePension = 908;
inline constexpr int kLabourCreditFirstRate = 909;
inline constexpr int kLabourCreditRate = 911;
inline constexpr int kLabourCreditReductionRate = 913;
inline constexpr int kWorkBonusRates =
    915;  // 5 doubles: born tax year - 62, -63, -64, -65/-66, older
inline constexpr int kCombinationCreditRate = 925;
inline constexpr int kSingleParentIncreaseRate = 927;
inline constexpr int kParentalLeavePerHour = 929;
inline constexpr int kInvestmentCreditRate = 931;
inline constexpr int kHealthcareCompensationThreshold = 993;
inline constexpr int kNoAssessmentLowerBound = 933;  // held positive, negated when used
// Listed buildings: the deductible share of the maintenance costs, the threshold rates of a
// building not lived in and of one lived in, and the maximum deduction (factor times rate times
// the WOZ limit).
inline constexpr int kListedDeductibleShare = 941;
inline constexpr int kListedThresholdRateNotLivedIn = 943;
inline constexpr int kListedThresholdRateLivedIn = 945;
inline constexpr int kListedMaximumFactor = 947;
inline constexpr int kListedMaximumRate = 949;
inline constexpr int kListedWozLimit = 951;

}  // namespace valuta

class ValutaClass {
public:
    static constexpr int kWords = 1009;

    // Stores all words and makes theValuta refer to this table.
    ValutaClass();
    // Clears theValuta when it refers to this table.
    ~ValutaClass();
    ValutaClass(const ValutaClass&) = delete;
    ValutaClass& operator=(const ValutaClass&) = delete;

    // True when the parameter file (resource directory + the parameter file's name) can be opened
    // and starts with its header text; the values stay those of the constructor.
    bool Read();
    // Reads nothing: the values are built in. Always true.
    bool ReadValues(std::ifstream& in);
    // Adds length bytes to a running CRC-32 kept for the process and returns it.
    unsigned long CalcCrc(const char* data, int length);

    // The declarative table the constructor stores.
    static std::span<const valuta::Parameter> Parameters();

    // The integer in word n; 0 outside the table.
    int32_t GetInt(int n) const;
    // The double that begins at word n; 0.0 when it would reach outside the table.
    double GetDouble(int n) const;

    // Travel deduction for public transport.
    // The yearly amount of distance class 0 to 10 (words 2-12); 0 outside that range.
    int32_t PublicTransportAmount(int distanceClass) const;
    // The maximum deduction (word 12).
    int32_t PublicTransportMaximum() const { return GetInt(valuta::kPublicTransportMaximum); }
    // The rate of the deduction (word 13).
    double PublicTransportRate() const { return GetDouble(valuta::kPublicTransportRate); }

    // Notional rental value of the own home.
    // Value bounds of the brackets, from the top: 0 gives 75000 (word 19), 1 50000, 2 25000,
    // 3 12500 (word 22); 0 outside that range.
    int32_t RentalValueBound(int bracket) const;
    // The value limit above which the excess is charged separately (word 23).
    int32_t RentalValueLimit() const { return GetInt(valuta::kRentalValueLimit); }
    // Rate on the value above the limit (word 28).
    double RentalValueTopRate() const { return GetDouble(valuta::kRentalValueTopRate); }
    // Rate of bracket 0 (above 75000, word 30) to 3 (above 12500, word 36); 0.0 outside.
    double RentalValueRate(int bracket) const;
    // Rates while the home is temporarily let: above the limit (word 24) and up to it (word 26).
    double TemporaryTransferTopRate() const { return GetDouble(valuta::kTemporaryTransferTopRate); }
    double TemporaryTransferRate() const { return GetDouble(valuta::kTemporaryTransferRate); }

    // Own home (section ownhome): the WOZ value below which an overlapping main residence at the
    // same address counts as an appurtenance (word 16); the margin added to the own-home debt in
    // the surplus-value warning (word 17); the largest exempt capital insurance linked to the
    // own home with a fiscal partner for the whole year (word 38) and otherwise (word 39).
    int32_t AppurtenanceBound() const { return GetInt(valuta::kAppurtenanceBound); }
    int32_t SurplusValueMargin() const { return GetInt(valuta::kSurplusValueMargin); }
    int32_t ExemptCapitalInsurancePartner() const {
        return GetInt(valuta::kExemptCapitalInsurancePartner);
    }
    int32_t ExemptCapitalInsurance() const { return GetInt(valuta::kExemptCapitalInsurance); }

    // Rent protection table of box 3: the factor of band 1 to 9 (words 40-56) and the bound 0 to
    // 8 (words 58-74); 0.0 outside those ranges.
    double RentProtectionFactor(int band) const;
    double RentProtectionBound(int index) const;

    // Tax-free capital of box 3 (word 84).
    int32_t TaxFreeCapital() const { return GetInt(valuta::kTaxFreeCapital); }
    // Box 3 investments: the exemption limit per block of social and of venture-capital
    // investments (word 115), doubled for whole-year fiscal partners.
    int32_t ExemptInvestmentLimit() const { return GetInt(valuta::kExemptInvestmentLimit); }

    // Box 3 (boxes 2 and 3). The elderly allowance: the balance limit (word 85, doubled for
    // whole-year fiscal partners), the lower (86) and upper (87) income limits, the full (88)
    // and half (89) allowance. The cash exemption alone (90) and with a whole-year fiscal
    // partner (91); the debt threshold alone (92) and with one (93); the debt amount above which
    // a pre-filled debt may belong to the renovation of the main residence (83).
    int32_t ElderlyAllowanceBalanceLimit() const {
        return GetInt(valuta::kElderlyAllowanceBalanceLimit);
    }
    int32_t ElderlyAllowanceIncomeLower() const {
        return GetInt(valuta::kElderlyAllowanceIncomeLower);
    }
    int32_t ElderlyAllowanceIncomeUpper() const {
        return GetInt(valuta::kElderlyAllowanceIncomeUpper);
    }
    int32_t ElderlyAllowanceFull() const { return GetInt(valuta::kElderlyAllowanceFull); }
    int32_t ElderlyAllowanceHalf() const { return GetInt(valuta::kElderlyAllowanceHalf); }
    int32_t CashExemption() const { return GetInt(valuta::kCashExemption); }
    int32_t CashExemptionPartner() const { return GetInt(valuta::kCashExemptionPartner); }
    int32_t DebtThreshold() const { return GetInt(valuta::kDebtThreshold); }
    int32_t DebtThresholdPartner() const { return GetInt(valuta::kDebtThresholdPartner); }
    int32_t DebtRenovationHintBound() const { return GetInt(valuta::kDebtRenovationHintBound); }

    // Monthly standard study-cost amount of year 2001 to 2012, kind 1 (secondary vocational) or
    // 2 (higher professional and university), month 1 to 12 (words 147-722); 0.0 outside.
    double StudyNormAmount(int year, int kind, int month) const;

    // Box 1 income. The life-course leave credit per year of participation (word 134); the
    // threshold below which the assets and debts of other work and of assets made available are
    // reported as 0 (word 135); the exemption rate of the result from assets made available
    // (word 136); the wage-tax rate on high annuity lump sums (word 138).
    int32_t LeaveCreditPerYear() const { return GetInt(valuta::kLeaveCreditPerYear); }
    int32_t WorkAssetsReportingThreshold() const {
        return GetInt(valuta::kWorkAssetsReportingThreshold);
    }
    double AssetsMadeAvailableExemptionRate() const {
        return GetDouble(valuta::kAssetsMadeAvailableExemptionRate);
    }
    double AnnuityLumpSumWageTaxRate() const {
        return GetDouble(valuta::kAnnuityLumpSumWageTaxRate);
    }
    // The highest buy-out sum of a small annuity (word 140).
    int32_t AnnuityBuyOutMaximum() const { return GetInt(valuta::kAnnuityBuyOutMaximum); }

    // General tax credit (word 723).
    int32_t GeneralTaxCredit() const { return GetInt(valuta::kGeneralTaxCredit); }

    // Tax credits. The general credit's payout: the upper income limit of the other person
    // (younger than 65: word 725, 65 or older: 726) and the lower limit (735); the phase-out
    // factor of the payout by birth year (up to 1962: 727, 1963-1971: 729, from 1972 with a
    // child for more than six months: 731, otherwise: 733).
    int32_t PayoutIncomeLimit() const { return GetInt(valuta::kPayoutIncomeLimit); }
    int32_t PayoutIncomeLimit65() const { return GetInt(valuta::kPayoutIncomeLimit65); }
    int32_t PayoutLowerIncomeLimit() const { return GetInt(valuta::kPayoutLowerIncomeLimit); }
    double PhaseOutFactorTo1962() const { return GetDouble(valuta::kPhaseOutFactorTo1962); }
    double PhaseOutFactor1963To1971() const { return GetDouble(valuta::kPhaseOutFactor1963To1971); }
    double PhaseOutFactorFrom1972SixMonths() const {
        return GetDouble(valuta::kPhaseOutFactorFrom1972SixMonths);
    }
    double PhaseOutFactorFrom1972() const { return GetDouble(valuta::kPhaseOutFactorFrom1972); }
    // Labour credit: end of the first bracket (893), its rate (909) and maximum (894), the rate
    // above it (911), the maximum credit (895), the income above which the maximum shrinks
    // (896), the rate (913) and maximum (897) of the shrinking.
    int32_t LabourCreditBracketEnd() const { return GetInt(valuta::kLabourCreditBracketEnd); }
    double LabourCreditFirstRate() const { return GetDouble(valuta::kLabourCreditFirstRate); }
    int32_t LabourCreditFirstMaximum() const { return GetInt(valuta::kLabourCreditFirstMaximum); }
    double LabourCreditRate() const { return GetDouble(valuta::kLabourCreditRate); }
    int32_t LabourCreditMaximum() const { return GetInt(valuta::kLabourCreditMaximum); }
    int32_t LabourCreditReductionIncome() const {
        return GetInt(valuta::kLabourCreditReductionIncome);
    }
    double LabourCreditReductionRate() const {
        return GetDouble(valuta::kLabourCreditReductionRate);
    }
    int32_t LabourCreditReductionMaximum() const {
        return GetInt(valuta::kLabourCreditReductionMaximum);
    }
    // Work bonus: the wage threshold (747), the maximum base (898) and the rate by birth year:
    // group 0 born in the tax year - 62, 1 - 63, 2 - 64, 3 - 65 or - 66, 4 earlier (915-924);
    // 0.0 outside.
    int32_t WorkBonusWageThreshold() const { return GetInt(valuta::kWorkBonusWageThreshold); }
    int32_t WorkBonusBaseMaximum() const { return GetInt(valuta::kWorkBonusBaseMaximum); }
    double WorkBonusRate(int group) const;
    // Combination credit: the wage threshold (761), base amount (899), rate (925), maximum (900).
    int32_t WorkBonusAge() const { return GetInt(valuta::kWorkBonusAge); }
    int32_t CombinationChildBornAfter() const { return GetInt(valuta::kCombinationChildBornAfter); }
    // Taking the pre-filled data over: the years back of the two child reference dates and of
    // the study finance of earlier years (words 1006-1008).
    int32_t PrefillCombinationChildYears() const {
        return GetInt(valuta::kPrefillCombinationChildYears);
    }
    int32_t PrefillCappingChildYears() const { return GetInt(valuta::kPrefillCappingChildYears); }
    int32_t PrefillStudyYears() const { return GetInt(valuta::kPrefillStudyYears); }
    int32_t CombinationCreditWageThreshold() const {
        return GetInt(valuta::kCombinationCreditWageThreshold);
    }
    int32_t CombinationCreditBase() const { return GetInt(valuta::kCombinationCreditBase); }
    double CombinationCreditRate() const { return GetDouble(valuta::kCombinationCreditRate); }
    int32_t CombinationCreditMaximum() const { return GetInt(valuta::kCombinationCreditMaximum); }
    // Single-parent credit (901), the rate (927) and maximum (902) of its increase.
    int32_t SingleParentCredit() const { return GetInt(valuta::kSingleParentCredit); }
    double SingleParentIncreaseRate() const { return GetDouble(valuta::kSingleParentIncreaseRate); }
    int32_t SingleParentIncreaseMaximum() const {
        return GetInt(valuta::kSingleParentIncreaseMaximum);
    }
    // Parental-leave credit per hour (929) and the most hours of leave (907).
    double ParentalLeavePerHour() const { return GetDouble(valuta::kParentalLeavePerHour); }
    int32_t ParentalLeaveMaximumHours() const { return GetInt(valuta::kParentalLeaveMaximumHours); }
    // Young-disabled credit (903), elderly credit (904) with its income limit (905), single
    // elderly credit (906), the single person's old-age pension (908).
    int32_t YoungDisabledCredit() const { return GetInt(valuta::kYoungDisabledCredit); }
    int32_t ElderlyCredit() const { return GetInt(valuta::kElderlyCredit); }
    int32_t ElderlyCreditIncomeLimit() const { return GetInt(valuta::kElderlyCreditIncomeLimit); }
    int32_t SingleElderlyCredit() const { return GetInt(valuta::kSingleElderlyCredit); }
    int32_t SingleOldAgePension() const { return GetInt(valuta::kSingleOldAgePension); }
    // Rate of the social and venture-capital investment credits (931).
    double InvestmentCreditRate() const { return GetDouble(valuta::kInvestmentCreditRate); }

    // Income-related health-insurance contribution: maximum income (word 780) and rate (807).
    int32_t HealthContributionMaxIncome() const {
        return GetInt(valuta::kHealthContributionMaxIncome);
    }
    double HealthContributionRate() const { return GetDouble(valuta::kHealthContributionRate); }
    // The highest contribution due for which no definitive assessment is imposed (word 963).
    int32_t HealthContributionNoAssessmentBound() const {
        return GetInt(valuta::kHealthContributionNoAssessmentBound);
    }

    // Box 2 rate (word 781) and box 3 rate (word 785).
    double Box2Rate() const { return GetDouble(valuta::kBox2Rate); }
    double Box3Rate() const { return GetDouble(valuta::kBox3Rate); }
    double Box3YieldRate() const { return GetDouble(valuta::kBox3YieldRate); }

    // The upper bound of the band within which no assessment is imposed (word 1003).
    int32_t NoAssessmentUpperBound() const { return GetInt(valuta::kNoAssessmentUpperBound); }
    // The lower bound of that band as a positive amount (word 933; the band starts at minus it).
    int32_t NoAssessmentLowerBound() const { return GetInt(valuta::kNoAssessmentLowerBound); }

    // Bracket bounds: end of bracket 1 (word 791), of bracket 2 (789), of bracket 2 for persons
    // born before 1946 (800), of bracket 3 (790).
    int32_t Bracket1End() const { return GetInt(valuta::kBracket1End); }
    int32_t Bracket2End() const { return GetInt(valuta::kBracket2End); }
    int32_t Bracket2EndBornBefore1946() const { return GetInt(valuta::kBracket2EndBornBefore1946); }
    int32_t Bracket3End() const { return GetInt(valuta::kBracket3End); }
    // Tax rate of bracket 1 to 4 (words 792, 794, 796, 798); 0.0 outside.
    double BracketRate(int bracket) const;

    // National-insurance premium rates: old-age pension (word 801), surviving dependants (803),
    // exceptional medical expenses (805).
    double AowRate() const { return GetDouble(valuta::kAowRate); }
    double AnwRate() const { return GetDouble(valuta::kAnwRate); }
    double AwbzRate() const { return GetDouble(valuta::kAwbzRate); }
    // The least compensation for specific healthcare costs that is granted (word 993).
    int32_t HealthcareCompensationThreshold() const {
        return GetInt(valuta::kHealthcareCompensationThreshold);
    }

    // ---- Personal deductions: specific healthcare costs and gifts ----
    // Healthcare costs: the end of the first threshold bracket (word 94); the minimum threshold,
    // doubled with a whole-year fiscal partner (word 95); the threshold rate up to (0, word 96)
    // and above (1, word 98) that end, 0.0 outside; the increase rate for low incomes, with the
    // declarant or partner over 65 (word 102) or not (word 100); the highest threshold income
    // that still gets the increase (word 800).
    int32_t HealthcareThresholdBound() const { return GetInt(valuta::kHealthcareThresholdBound); }
    int32_t HealthcareThresholdMinimum() const {
        return GetInt(valuta::kHealthcareThresholdMinimum);
    }
    double HealthcareThresholdRate(int bracket) const;
    double HealthcareIncreaseRate(bool over65) const {
        return GetDouble(valuta::kHealthcareRates + (over65 ? 6 : 4));
    }
    int32_t HealthcareIncreaseIncomeLimit() const {
        return GetInt(valuta::kHealthcareIncreaseIncomeLimit);
    }
    // Extra family help: the end of bracket 0 to 2 (words 104-106), 0 outside; the rate of
    // bracket 0 to 3 (words 107-113), 0.0 outside.
    int32_t FamilyHelpBound(int bracket) const;
    double FamilyHelpRate(int bracket) const;
    // Gifts: the minimum threshold (word 116), the threshold rate (word 117), the maximum rate
    // (word 119), the maximum extra deduction for cultural gifts (word 121) and their
    // multiplier (word 122).
    int32_t GiftsMinimum() const { return GetInt(valuta::kGiftsMinimum); }
    double GiftsThresholdRate() const { return GetDouble(valuta::kGiftsThresholdRate); }
    double GiftsMaximumRate() const { return GetDouble(valuta::kGiftsMaximumRate); }
    int32_t CulturalGiftsMaximum() const { return GetInt(valuta::kCulturalGiftsMaximum); }
    double CulturalGiftsRate() const { return GetDouble(valuta::kCulturalGiftsRate); }
    // Listed buildings (words 941-951).
    double ListedDeductibleShare() const { return GetDouble(valuta::kListedDeductibleShare); }
    double ListedThresholdRate(bool livedIn) const {
        return GetDouble(livedIn ? valuta::kListedThresholdRateLivedIn
                                 : valuta::kListedThresholdRateNotLivedIn);
    }
    double ListedMaximumFactor() const { return GetDouble(valuta::kListedMaximumFactor); }
    double ListedMaximumRate() const { return GetDouble(valuta::kListedMaximumRate); }
    int32_t ListedWozLimit() const { return GetInt(valuta::kListedWozLimit); }
    // Maintenance of children (words 124-130): the least costs of a quarter (0), the quarter
    // amounts by age 0-5, 6-11 and 12-17 (1-3), and for 18-20 the three levels, which are cost
    // levels and amounts at once (4-6); 0 outside 0..6.
    int32_t ChildMaintenance(int n) const {
        return n >= 0 && n <= 6 ? GetInt(valuta::kChildMaintenance + n) : 0;
    }
    // Weekend visits of disabled children: the amount per day (word 131) and per kilometre
    // (words 132-133).
    int32_t WeekendVisitPerDay() const { return GetInt(valuta::kWeekendVisitPerDay); }
    double WeekendVisitPerKilometre() const { return GetDouble(valuta::kWeekendVisitPerKilometre); }

    // Study costs: the threshold of each person's costs (word 145) and the deduction above
    // which a warning is shown (word 146).
    int32_t StudyCostThreshold() const { return GetInt(valuta::kStudyCostThreshold); }
    int32_t StudyCostWarning() const { return GetInt(valuta::kStudyCostWarning); }

    // Annual-margin table of income provisions, by year 2005 to 2012 (words 809-871, the
    // maximum norm amount of 2012 in word 873); 0 for another year.
    int32_t AnnualMarginMaxBasis(int year) const;
    int32_t AnnualMarginMinBasis(int year) const;
    int32_t AnnualMarginFranchise(int year) const;
    double AnnualMarginFactor(int year) const;
    double AnnualMarginPercentage(int year) const;
    int32_t AnnualMarginMaximum(int year) const;
    // The most that the unused annual margin of one earlier year can deduct: below the age of
    // 56 on 31 December (word 874), from that age (word 875).
    int32_t ReserveMarginMaximumYounger() const {
        return GetInt(valuta::kReserveMarginMaximumYounger);
    }
    int32_t ReserveMarginMaximumOlder() const { return GetInt(valuta::kReserveMarginMaximumOlder); }

private:
    void SetInt(int n, int32_t value);
    void SetDouble(int n, double value);
    // First word of the annual-margin row of year, or -1.
    static int AnnualMarginRow(int year);

    int32_t mWords[kWords];
};

// The one parameter table of the process; null while none exists.
extern ValutaClass* theValuta;

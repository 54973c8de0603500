#pragma once

// The income records of the pre-filled data: current wages, earlier employment and benefits,
// lump sums, foreign pensions, other work and income taxed elsewhere, each a block of rows, and
// the provisional assessments. A row applies exactly when its key field is filled, wherever it
// stands in its block.

#include "runtime/blocks/Blok.h"

// The shared behaviour of a pre-filled row: applies when full (memoised), the import check.
class COVIXRegel : public CRegel {
public:
    bool Valid() override;
    bool QueryValidateValue(int member, const char* text) override;
};

// A block of pre-filled rows of class Row, typed.
template <class Row>
class COVIXBlok : public CBlok {
public:
    COVIXBlok(int minimum, int maximum) : CBlok(minimum, maximum) {}
    void Create() override {
        MaakRegels<Row>();
        CBlok::Create();
    }
    Row* regels(unsigned short i) const { return static_cast<Row*>(CBlok::regels(i)); }
};

class COVIXRegelBinnenlandLoonTegenwoordig : public COVIXRegel {
public:
    GOM_MEMBERS(COVIXRegelBinnenlandLoonTegenwoordig, COVIXRegel);
    GOM_SAVED(sWerkgever, Werkgever, TextKind(35));
    GOM_SAVED(wArbeidskorting, Arbeidskorting, AD_WAARDE);
    GOM_SAVED(wZVW, ZVW, AD_WAARDE);
    GOM_SAVED(wLoonheffing, Loonheffing, AD_WAARDE);
    GOM_SAVED(wLoon, Loon, AD_WAARDE);
    GOM_SAVED(wLevensloopverlofKorting, LevensloopverlofKorting, AD_WAARDE);
    GOM_END_MEMBERS();
    bool IsVol() override { return !sWerkgever.IsNil(); }
    bool IsLeeg() override {
        return sWerkgever.IsNil() && wArbeidskorting.IsNil() && wZVW.IsNil() &&
               wLoonheffing.IsNil() && wLoon.IsNil();
    }
};

class COVIXRegelBinnenlandLoonVroeger : public COVIXRegel {
public:
    GOM_MEMBERS(COVIXRegelBinnenlandLoonVroeger, COVIXRegel);
    GOM_SAVED(sWerkgever, Werkgever, TextKind(35));
    GOM_SAVED(wZVW, ZVW, AD_WAARDE);
    GOM_SAVED(wLoonheffing, Loonheffing, AD_WAARDE);
    GOM_SAVED(wLoon, Loon, AD_WAARDE);
    GOM_SAVED(wLevensloopverlofKorting, LevensloopverlofKorting, AD_WAARDE);
    GOM_END_MEMBERS();
    bool IsVol() override { return !sWerkgever.IsNil(); }
    bool IsLeeg() override {
        return sWerkgever.IsNil() && wZVW.IsNil() && wLoonheffing.IsNil() && wLoon.IsNil();
    }
};

class COVIXRegelAfkoopsommen : public COVIXRegel {
public:
    GOM_MEMBERS(COVIXRegelAfkoopsommen, COVIXRegel);
    GOM_SAVED(sUitkeringsinstantie, Uitkeringsinstantie, TextKind(35));
    GOM_SAVED(wLoonheffing, Loonheffing, AD_WAARDE);
    GOM_SAVED(wAfkoopsommen, Afkoopsommen, AD_WAARDE);
    GOM_END_MEMBERS();
    bool IsVol() override { return !sUitkeringsinstantie.IsNil(); }
    bool IsLeeg() override {
        return sUitkeringsinstantie.IsNil() && wLoonheffing.IsNil() && wAfkoopsommen.IsNil();
    }
};

class COVIXRegelBuitlndPensioen : public COVIXRegel {
public:
    GOM_MEMBERS(COVIXRegelBuitlndPensioen, COVIXRegel);
    GOM_SAVED(sUitkeringsinstantie, Uitkeringsinstantie, TextKind(70));
    GOM_SAVED(wLoon, Loon, AD_WAARDE);
    GOM_END_MEMBERS();
    bool IsVol() override { return !sUitkeringsinstantie.IsNil(); }
    bool IsLeeg() override { return sUitkeringsinstantie.IsNil() && wLoon.IsNil(); }
};

class COVIXRegelOverigWerk : public COVIXRegel {
public:
    GOM_MEMBERS(COVIXRegelOverigWerk, COVIXRegel);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(60));
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_SAVED(sBudgethouder, Budgethouder, TextKind(60));
    GOM_END_MEMBERS();
    bool IsVol() override { return !sOmschrijving.IsNil(); }
    bool IsLeeg() override {
        return sOmschrijving.IsNil() && wBedrag.IsNil() && sBudgethouder.IsNil();
    }
};

class COVIXRegelEldersBelast : public COVIXRegel {
public:
    GOM_MEMBERS(COVIXRegelEldersBelast, COVIXRegel);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(35));
    GOM_SAVED(sLand, Land, TextKind(4));
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    // The Dutch name of the country, or the code itself when the table lacks it.
    GOM_RULE(HulpLandESRR);
    GOM_END_MEMBERS();
    bool IsVol() override { return !sOmschrijving.IsNil(); }
    bool IsLeeg() override { return sOmschrijving.IsNil() && sLand.IsNil() && wBedrag.IsNil(); }
};

using COVIXBlokBinnenlandLoonTegenwoordig = COVIXBlok<COVIXRegelBinnenlandLoonTegenwoordig>;
using COVIXBlokBinnenlandLoonVroeger = COVIXBlok<COVIXRegelBinnenlandLoonVroeger>;
using COVIXBlokAfkoopsommen = COVIXBlok<COVIXRegelAfkoopsommen>;
using COVIXBlokOverigWerk = COVIXBlok<COVIXRegelOverigWerk>;

// Foreign pensions, with their total.
class COVIXBlokBuitlndPensioen : public COVIXBlok<COVIXRegelBuitlndPensioen> {
public:
    using COVIXBlok::COVIXBlok;
    // The pensions of the applicable rows; empty while the block does not apply.
    EVariant Bedrag();
};

// Income taxed elsewhere, with its total.
class COVIXBlokEldersBelast : public COVIXBlok<COVIXRegelEldersBelast> {
public:
    using COVIXBlok::COVIXBlok;
    EVariant Bedrag();
};

// One provisional assessment: balance, tax type, number and date of issue.
class COVIXVAVT : public COVIXRegel {
public:
    GOM_MEMBERS(COVIXVAVT, COVIXRegel);
    GOM_SAVED(wSaldo, Saldo, AD_WAARDE);
    GOM_SAVED(sMiddel, Middel, TextKind(35));
    GOM_SAVED(sAanslagnummer, Aanslagnummer, TextKind(35));
    GOM_SAVED(dDagtekening, Dagtekening, DateKind(true, false));
    GOM_RULE(VISIsZQPV);
    GOM_RULE(VISIsZvW);
    GOM_RULE(VISIsAanslag);
    GOM_RULE(SaldoPositief);
    GOM_END_MEMBERS();
    bool IsVol() override { return !sMiddel.IsNil(); }
    bool IsLeeg() override { return sMiddel.IsNil(); }
    // The tax type equals the code without regard to letter case; false while it is empty.
    bool CompareNoCaseMiddel(const char* code);
};

using COVIXBlokVAVT = COVIXBlok<COVIXVAVT>;

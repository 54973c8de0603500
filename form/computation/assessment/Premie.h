#pragma once

// The national-insurance premiums of one person (children "premieAOW", "premieANW" and
// "premieAWBZ" of the assessment): the premium income (the box 1 taxable income capped at the end
// of bracket 2), reduced for a partial year of compulsory insurance by the lowest of three methods
// (time-proportional, capped time-proportional, deduction), times the scheme's rate. The AOW rate
// is cut in proportion for a person who turns 65 in the year and is 0 for one who was 65 already.
// Nothing is stored; every value is a rule.

#include "runtime/model/Component.h"
#include "runtime/model/MemberTable.h"

class COverzichtAanslag;
class ZQCACAangifte;

class CPremieVerz : public Component {
public:
    GOM_MEMBERS(CPremieVerz, Component);
    GOM_RULE(VISAftrekMethode);
    GOM_RULE(VISTijdsEvenredig);
    GOM_RULE(VISGemaximaliseerdTE);
    GOM_RULE(VISInkomenVerzekerd);
    GOM_VRULE(VISAfgeleidPremieInkomen);
    GOM_RULE(TXTUwSituatie);
    GOM_VRULE(TXTPremieSoort);
    GOM_RULE(TXTMaximum);
    GOM_RULE(TXTMaximumPremieInkomen);
    GOM_RULE(TXTTekstMinimaalNul);
    GOM_RULE(TXTTekstCorrectieMinimaalNul);
    GOM_VRULE(TXTAfgeleid);
    GOM_VRULE(Percentage);
    GOM_RULE(PVBelasting);
    GOM_RULE(PremieInkomen);
    GOM_RULE(PremieInkomenGemaximaliseerd);
    GOM_RULE(PremieInkomenVV);
    GOM_VRULE(InkomenVerzekerd);
    GOM_VRULE(InkomenVermindering);
    GOM_VRULE(MaximumPremieInkomen);
    GOM_RULE(PremieInkomenAftrekmethode);
    GOM_RULE(PremieInkomenTijdsevenredig);
    GOM_VRULE(AantalPremie_ZQDagen);
    GOM_RULE(PremieInkomenTijdsevenredigSubTotaal);
    GOM_RULE(PremieInkomenGemaximaliseerdTijdsevenredig);
    GOM_VRULE(PremiePlichtDagen);
    GOM_RULE(ZQPlichtDagen);
    GOM_END_MEMBERS();

    // The premium income times the rate, unrounded.
    EVariant PVBelastingOnafgerond();
    EVariant BeginZQPlicht();
    EVariant EindeZQPlicht();
    // The period of compulsory insurance of this scheme: the period entered in the exemption
    // section once its question on compulsory insurance is answered, else the period of
    // liability.
    virtual EVariant VerplichtVerzekerdVan();
    virtual EVariant VerplichtVerzekerdTot();
    virtual bool VerplichtVerzekerdGevuld();
    virtual bool VerplichtVerzekerdGevuldHeleJaar();
    // The method that gave the premium income: 3 time-proportional, 2 capped time-proportional,
    // 1 deduction, 0 none.
    int BepaalRekenMethode();
    bool IsGemaximaliseerd();

    void Create() override {}
    bool Valid() override;

protected:
    COverzichtAanslag* Aanslag() const;
    ZQCACAangifte* Aangifte() const;
    // The exemption section's answers on national insurance ("vrijstVerm.vrijstVermPV"); null
    // while that section is not built.
    Component* VrijstVermPV() const;
    // The question on compulsory AOW/Anw insurance is answered.
    bool IsIngevuld();
    // The child of the exemption answers that holds this scheme's period of insurance.
    virtual const char* PeriodeNaam() const { return "verplichtVerzekerdAOWANW"; }
    EVariant PeriodeDeel(const char* deel);
    EVariant PeriodeDatum(const char* deel);
};

class CPremieAOW : public CPremieVerz {
public:
    GOM_MEMBERS(CPremieAOW, CPremieVerz);
    GOM_RULE(TXTPercAfgeleid);
    GOM_RULE(TXTAfgeleidOuder65);
    GOM_VRULE(PHPlichtDagen);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(VISAfgeleidPremieInkomen);
    GOM_OVERRIDE(TXTPremieSoort);
    GOM_OVERRIDE(Percentage);
    GOM_OVERRIDE(PremiePlichtDagen);

    // Days from 1 January to the first day of the month of the 65th birthday.
    EVariant PlichtDagenBij65();
    bool IsAfgeleidPremieInkomen();
    EVariant BeginPlichtTot65();
    EVariant EindePlichtTot65();

private:
    bool Jonger65();
    bool Wordt65();
    bool Ouder65();
};

class CPremieANW : public CPremieVerz {
public:
    GOM_OVERRIDE(TXTPremieSoort);
    GOM_OVERRIDE(Percentage);
};

class CPremieAWBZ : public CPremieVerz {
public:
    GOM_OVERRIDE(TXTPremieSoort);
    GOM_OVERRIDE(Percentage);

protected:
    const char* PeriodeNaam() const override { return "verplichtVerzekerdAWBZZVW"; }
};

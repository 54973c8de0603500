#pragma once

// The assessment of one person's overview: the period of income-tax liability, the split of the
// box 1 taxable income over the four brackets with the tax per bracket, the national-insurance
// premiums (rounded down once over their sum), the box 2 and box 3 taxes at their flat rates, and
// the road from the total assessment through the credits, the withholdings, the provisional
// refunds and assessments and the no-assessment band to the amount to pay or get back.
// COverzichtAanslag leaves hooks (the tax per box, the tax after credits and withholdings, the
// premium income) that the income-tax class ZQCOverzichtAanslag fills.

#include "form/computation/assessment/Premie.h"
#include "runtime/model/Component.h"
#include "runtime/model/MemberTable.h"

class COverzicht;
class ZQCACAangifte;

// Applies exactly when no assessment is imposed: the amount after refunds lies in the band from
// -14 to 45.
class CDefinitieveAanslag : public Component {
public:
    GOM_MEMBERS(CDefinitieveAanslag, Component);
    GOM_RULE(WaardeNul);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
};

class COverzichtAanslag : public Component {
public:
    GOM_MEMBERS(COverzichtAanslag, Component);
    GOM_RULE(PercSchijf1);
    GOM_RULE(PercSchijf2);
    GOM_RULE(PercSchijf3);
    GOM_RULE(PercSchijf4);
    GOM_RULE(PercBox2);
    GOM_RULE(PercBox3);
    GOM_RULE(InkSchijf1);
    GOM_RULE(InkSchijf2);
    GOM_RULE(InkSchijf3);
    GOM_RULE(InkSchijf4);
    GOM_RULE(BelSchijf1);
    GOM_RULE(BelSchijf2);
    GOM_RULE(BelSchijf3);
    GOM_RULE(BelSchijf4);
    GOM_VRULE(InkBelBox1);
    GOM_RULE(BelBox1SubTotaal);
    GOM_RULE(BelNormaalTariefBox2);
    GOM_VRULE(AanslagInkBox1);
    GOM_VRULE(AanslagInkBox2);
    GOM_VRULE(AanslagInkBox3);
    GOM_VRULE(AanslagInkTotaal);
    GOM_VRULE(AanslagLoonheffing);
    GOM_RULE(AanslagBox3VoorEldersBelast);
    GOM_VRULE(AanslagVerschZQ);
    GOM_RULE(AanslagVerschZQNaTeruggaaf);
    GOM_RULE(AanslagVerschZQNaVoorlAanslag);
    GOM_VRULE(AanslagVerschZQNaInhoudingen);
    GOM_RULE(BedragAbsoluutVerschuldigdeZQnaVA);
    GOM_RULE(VISInkBelBox1);
    GOM_RULE(VISHeffingsrente);
    GOM_VRULE(VISUitsluitendAOW);
    GOM_VRULE(VISWaarschuwingAfronding);
    GOM_RULE(TXTTeBetalenTerugTeOntvangen);
    GOM_VRULE(PVBelasting);
    GOM_VRULE(EDIAanslagVerschZQAnder);
    GOM_END_MEMBERS();

    ComponentArrayOf<CDefinitieveAanslag> definitieveAanslag;
    ComponentArrayOf<CPremieAOW> premieAOW;
    ComponentArrayOf<CPremieANW> premieANW;
    ComponentArrayOf<CPremieAWBZ> premieAWBZ;

    // The done flag; not in the member table, so neither saved nor reached by screens.
    virtual EVariant Done(const EVariant& value = EVariant::NULLVariant, bool = false,
                          bool = false);

    // ---- Period of income-tax liability ----
    // The later of 1 January and the birth date; the earlier of 31 December and the date of death.
    virtual EVariant BeginZQPlicht();
    virtual EVariant EindeZQPlicht();
    // Days of liability, 30 to a month (a whole year counts 360).
    EVariant ZQPlichtDagen();

    // ---- Brackets and the premium-income ceiling ----
    // End of bracket 2 for this person (higher for a person born before 1946 or without a birth
    // date); also the start of bracket 3 and the premium-income ceiling.
    EVariant ZQ2eSchijfStart();
    EVariant MaximumPremieInkomen();
    // The income (empty counts as 0) capped at the ceiling; empty for the none value.
    EVariant PremieInkomenGemaximaliseerd(EVariant inkomen);

    // ---- Hooks of the income-tax class ----
    virtual EVariant PremieInkomen();
    virtual EVariant InkomenVerzekerd();
    virtual EVariant InkomenVermindering();

    // The amount after refunds, or 0 inside the no-assessment band.
    EVariant AanslagVerschZQNaAfronding();
    // No national-insurance premiums: no taxable box 1 income and no provisional assessment or
    // refund.
    EVariant GeenPremieVolksVerzekeringen();

    void Create() override;

protected:
    COverzicht* Overzicht() const;
    ZQCACAangifte* Aangifte() const;
    // The taxable box 1 income (not below 0) of the sibling box 1 overview.
    EVariant BelastbaarInkomenBox1();
    // The provisional assessment imposed (wBedragVA) and the provisional refund (wBedragVT).
    EVariant VoorlopigeAanslag();
    EVariant VoorlopigeTeruggaaf();

private:
    EVariant SchijfInkomen(int schijf, const EVariant& value);
    EVariant SchijfBelasting(int schijf);
    EVariant mDone;
};

// The income-tax assessment: the tax per box after the reliefs, the credits applied and the
// withholdings, the premium income from the box 1 overview and the exemption section, and the two
// what-if totals with the exempt income of officials included.
class ZQCOverzichtAanslag : public COverzichtAanslag {
public:
    GOM_MEMBERS(ZQCOverzichtAanslag, COverzichtAanslag);
    GOM_RULE(VISPremieVolksverzekeringen);
    GOM_RULE(VISAlleenSchijf1Gevuld);
    GOM_RULE(TXTMaxBelKortingVerliezenAanmBelang);
    GOM_RULE(TXTmaximum);
    GOM_VRULE(AftrekEldersBox1);
    GOM_VRULE(AftrekEldersBox3);
    GOM_VRULE(AftrekBronBelasting);
    GOM_VRULE(BuitenlBronBox1);
    GOM_VRULE(VerrekBuitlBronBel);
    GOM_VRULE(AftrekArtiestOfSporter);
    GOM_VRULE(AftrekDividend);
    GOM_RULE(GemaximaliseerdPremieInkomen);
    GOM_RULE(AanslagInkBox1VoorAanmBelang);
    GOM_RULE(MaxBelKortingVerlAanmBelangIn2001);
    GOM_RULE(HulpTotaalZQPVVrijgesteldeInkomsten);
    // The double-taxation relief for the message, where the printed return shows it: each only
    // when the person asks relief in its box; empty otherwise.
    GOM_RULE(BERBelastingBox1VoorVoorkoming);
    GOM_RULE(BERAftrekEldersBox1);
    GOM_RULE(BERBuitenlBronBox1);
    GOM_RULE(BERAftrekArtiestOfSporter);
    GOM_RULE(BERAftrekDividend);
    GOM_RULE(BERVerrekBuitlBronBel);
    GOM_RULE(BERAftrekEldersBox3);
    GOM_RULE(BERAftrekBronBelasting);
    // For the printed return: the tax credit of 2001 set off, empty when none is; and the
    // difference after the provisional refund that counts as 0 (inside the no-assessment band),
    // empty when there is none or it is 0.
    GOM_RULE(PRTBelastingkortingBox2In2001);
    GOM_RULE(PRTKleinVerschil);
    // The note under the premiums, on screen and on paper, while the rounding shows: each
    // premium and their total are rounded down apart, so the total can be higher than the sum.
    GOM_RULE(TXTWaarschuwingAfronding);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(InkBelBox1);
    GOM_OVERRIDE(AanslagInkBox1);
    GOM_OVERRIDE(AanslagInkBox2);
    GOM_OVERRIDE(AanslagInkBox3);
    GOM_OVERRIDE(AanslagVerschZQ);
    GOM_OVERRIDE(AanslagVerschZQNaInhoudingen);
    GOM_OVERRIDE(VISUitsluitendAOW);
    GOM_OVERRIDE(VISWaarschuwingAfronding);

    EVariant PremieInkomen() override;
    EVariant InkomenVerzekerd() override;
    EVariant InkomenVermindering() override;

    // The tax and premiums due after the credits, computed with the exempt income of officials
    // included (between two resets of the evaluation cache).
    EVariant AanslagVerschZQVrijfunc(const EVariant& = EVariant::NULLVariant, bool = false,
                                     bool = false);

private:
    // The tax credit of 2001 for losses on a substantial interest still to set off.
    EVariant BelastingkortingBox2In2001();
    // The exemption section's answers on national insurance; null while it is not built.
    Component* VrijstVermPV() const;
    // Reads rule of this object with the exempt income of officials included: resets the cache,
    // turns the box 1 overview's switch on, reads, puts the switch back as it was and resets the
    // cache again.
    EVariant MetVrijgesteldInkomen(EVariant (ZQCOverzichtAanslag::*rule)(const EVariant&, bool,
                                                                         bool));
};

#pragma once

// COverzichtZvw: the income-related health-insurance contribution (Zvw) of one person in the
// assessment overview (child "overzichtZvw" of both overviews of a return). From the answers of
// the section "zvw", box 1 income and the days of obligation it computes the contribution
// income, the contribution due at the year's rate, whether a definitive assessment is imposed,
// and what is left to pay or to get back after the provisional Zvw assessments. It holds no data:
// every member is a rule.

#include "runtime/model/Component.h"

class CZvw;
class ZQCACAangifte;

class COverzichtZvw : public Component {
public:
    GOM_MEMBERS(COverzichtZvw, Component);
    GOM_RULE(VISLoonZvw);
    GOM_RULE(VISInkomenEnOfVermindering);
    GOM_RULE(VISBijdrageZvw);
    GOM_RULE(VISVerschuldigedeBijdrageZvw);
    GOM_RULE(VISExclusiefHeffingsrente);
    GOM_VRULE(TXTHerleid);
    GOM_RULE(TXTMinimaalNulEuro);
    GOM_RULE(TXTMinimaalHerleid);
    GOM_RULE(TXTteBetalenTerugteOntvangenZvw);
    GOM_RULE(TXTpercZvw);
    GOM_VRULE(PerAlimentZvw);
    GOM_VRULE(PerUitkeringZvw);
    GOM_VRULE(BuitenlandLoonVroegerZvw);
    GOM_VRULE(InkOverigZvw);
    GOM_VRULE(InkomenVermindering);
    GOM_VRULE(MaximuminkomenBijdrageZvw);
    GOM_VRULE(SubTotaalBijdrageInkomen);
    GOM_VRULE(BijdrageInkomenCorrectie);
    GOM_VRULE(BijdrageInkomenCorrectieEnVermindering);
    GOM_VRULE(BijdrageZvw);
    GOM_RULE(BijdrageVerschuldigd);
    GOM_RULE(DefinitieveAanslag);
    GOM_RULE(TeBetalenTerugteOntvangenZvw);
    GOM_RULE(PosTeBetalenTerugteOntvangenZvw);
    GOM_END_MEMBERS();

    // The room under the maximum contribution income left by the wages on which the
    // contribution was levied.
    virtual EVariant BijdrageInkomenLoonZvw();
    // The corrected contribution income in proportion to the days of obligation; empty without
    // days of income-tax liability.
    virtual EVariant HulpZVWInkomenCorrectieEnTijdsevenredig();
    // The smallest of the room under the maximum, the reduced income and the pro-rata income.
    virtual EVariant TotaalBijdrageInkomen();

    // Days insured under the AWBZ (0 for a person exempt for the whole year).
    EVariant AwbzZvwPlichtDagen();
    // Days of Zvw obligation: the AWBZ-insured days less military service within them.
    EVariant ZvwPlichtdagen();

    void Create() override {}
    bool Valid() override;

protected:
    // The overview this object belongs to, and that overview's person.
    Component* Overzicht() const { return Base(); }
    ZQCACAangifte* Aangifte() const;
    CZvw* Zvw() const;

private:
    // The days of income-tax liability.
    EVariant ZQPlichtDagen();
    // The provisional Zvw assessments imposed for the year.
    EVariant VoorlopigeAanslagen();
    // The section "zvw" applies, the contribution was not levied on all wages and military
    // service does not cover the whole year.
    bool BijdrageMogelijk();
};

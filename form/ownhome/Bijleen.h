#pragma once

// Additional borrowing (child "bijleen" of the own-home list): was an own home sold, was a home
// bought, was the own-home debt increased, with the amounts each yes asks for. The home applies
// only once these questions are complete.

#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"

class CEigenWoningen;
class CBijleen;

// Was a home bought? Asked once the sale question is answered.
class CEigenWoningGekochtVraag : public CVraag {
public:
    void Create() override {}
    bool Valid() override;
};
// Was the own-home debt increased? Asked once the purchase question is answered.
class CEigenWoningSchuldVerhoogdVraag : public CVraag {
public:
    void Create() override {}
    bool Valid() override;
};

// Sale price and debt of the home sold.
class CEigenWoningVerkochtSpec : public Component {
public:
    GOM_MEMBERS(CEigenWoningVerkochtSpec, Component);
    GOM_SAVED(wWoningVerkoopPrijs, WoningVerkoopPrijs, AD_WAARDE);
    GOM_SAVED(wWoningSchuld, WoningSchuld, AD_WAARDE);
    // Sale price minus debt (may be negative); empty while the sale's details do not apply.
    GOM_RULE(TotaalOverwaarde);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
};

class CWoningGekochtAankoopPrijsBedrag : public CBedrag {
public:
    bool Valid() override;
};
class CVerbouwOfVerbeterkostenBedrag : public CBedrag {
public:
    bool Valid() override;
};

// Purchase price and improvement costs.
class CWoningGekochtOfVerbeterdSpec : public Component {
public:
    ComponentArrayOf<CWoningGekochtAankoopPrijsBedrag> woningGekochtAankoopPrijsBedrag;
    ComponentArrayOf<CVerbouwOfVerbeterkostenBedrag> verbouwOfVerbeterkostenBedrag;

    void Create() override;
    bool Valid() override;
};

class CBijleen : public Component {
public:
    GOM_MEMBERS(CBijleen, Component);
    GOM_SAVED(cEigenWoningVerkocht, EigenWoningVerkocht, AD_CHAR);
    GOM_END_MEMBERS();

    ComponentArrayOf<CEigenWoningGekochtVraag> eigenWoningGekochtVraag;
    ComponentArrayOf<CEigenWoningSchuldVerhoogdVraag> eigenWoningSchuldVerhoogdVraag;
    ComponentArrayOf<CEigenWoningVerkochtSpec> eigenWoningVerkochtSpec;
    ComponentArrayOf<CWoningGekochtOfVerbeterdSpec> woningGekochtOfVerbeterdSpec;

    void Create() override;
    // The own-home list applies (memoised).
    bool Valid() override;

    // Every question answered and every amount a yes asks for filled.
    bool HulpAlleVragenBeantwoord();
    // Purchase price plus improvement costs, not below 0; empty when neither applies (memoised).
    EVariant HulpAankoopprijsEnOnderhoudskosten();
    // The sale question answered 'J' / 'N' (read while the section applies).
    bool Verkocht();
    bool NietVerkocht();

    CWoningGekochtAankoopPrijsBedrag* aankoopPrijs() const;
    CVerbouwOfVerbeterkostenBedrag* verbouwKosten() const;
};

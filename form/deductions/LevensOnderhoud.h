#pragma once

// Maintenance of children ("levensOnderhoud" of the deductions section): up to 20 children with
// four quarters each. A quarter's deduction is a fixed amount by the child's age at its start,
// the costs borne, whether a child of 18 to 20 lived at home and the share of the costs; a
// quarter that a part-year partner also claims gives half.

#include "runtime/blocks/Blok.h"
#include "runtime/blocks/DisplaySequence.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

class CLevensOnderhoud;
class CRegelKwartaal;

// The costs borne in the quarter.
class CUitgaven : public Component {
public:
    GOM_MEMBERS(CUitgaven, Component);
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
};

// The child lived at home in the quarter.
class CThuiswonendVraag : public CVraag {
public:
    bool Valid() override;
};

// The share of the costs with two choices ("0", "5") and with three ("0", "5", "9").
class CAandeelUitgaven2Keuzes : public CVraag {
public:
    bool Valid() override;
};
class CAandeelUitgaven3Keuzes : public CVraag {
public:
    bool Valid() override;
};

class CAandeelUitgaven : public Component {
public:
    GOM_MEMBERS(CAandeelUitgaven, Component);
    // The share code of the question that applies.
    GOM_RULE(Soort);
    GOM_END_MEMBERS();

    ComponentArrayOf<CAandeelUitgaven2Keuzes> aandeelUitgaven2Keuzes;
    ComponentArrayOf<CAandeelUitgaven3Keuzes> aandeelUitgaven3Keuzes;

    void Create() override;
    bool Valid() override;
};

// The other partner claims this quarter too.
class CClaimtPartnerAftrekVraag : public CVraag {
public:
    bool Valid() override;
};

// One quarter of one child.
class CRegelKwartaal : public CRegel {
public:
    GOM_MEMBERS(CRegelKwartaal, CRegel);
    GOM_RULE(KwartaalID);
    GOM_RULE(VISAftrekMogelijk);
    GOM_RULE(VISAftrekNietMogelijk);
    GOM_RULE(VISEersteKwartaal);
    GOM_RULE(Aftrek);
    GOM_END_MEMBERS();

    ComponentArrayOf<CUitgaven> uitgaven;
    ComponentArrayOf<CThuiswonendVraag> thuiswonendVraag;
    ComponentArrayOf<CAandeelUitgaven> aandeelUitgaven;
    ComponentArrayOf<CClaimtPartnerAftrekVraag> claimtPartnerAftrekVraag;

    void Create() override;
    // The child's row has initials and a birth date (whatever the quarter block's row count).
    bool Valid() override;
    bool IsVol() override;
    bool IsLeeg() override;

    // Sets the quarter's first day from a DDMM text.
    void Init(const char* tekst);
    const EVariant& KwartaalBegin() const { return dmKwartaalBegin; }
    // Every field that applies is filled (vol) or empty (not vol).
    bool IsInvoerCheck(bool vol);
    // The child's age at the start of the quarter; empty without a birth date.
    EVariant Leeftijd();
    // The deduction of the quarter table for these figures (memoised).
    EVariant AftrekVolgensTabel(EVariant leeftijd, EVariant kosten, EVariant thuis,
                                EVariant aandeel);
    // The costs of the quarter (empty while they do not apply).
    EVariant Kosten();

private:
    EVariant dmKwartaalBegin;
};

class CBlokKwartaal : public CBlok {
public:
    CBlokKwartaal() : CBlok(1, 4) {}

    CRegelKwartaal* regels(unsigned short i) const {
        return static_cast<CRegelKwartaal*>(CBlok::regels(i));
    }
    void Create() override;
};

// One child.
class CRegelLevensOnderhoud : public CRegel {
public:
    GOM_MEMBERS(CRegelLevensOnderhoud, CRegel);
    GOM_SAVED(sVoorletters, Voorletters, TextKind(10));
    GOM_SAVED(dGeboorte, Geboorte, AD_DATUM);
    GOM_RULE(Totaal);
    GOM_RULE(VISKwartaal);
    GOM_RULE(VISThuiswonend);
    GOM_RULE(VISAandeelUitgaven);
    GOM_RULE(VISPartnerAftrek);
    GOM_VRULE(WRNGebDatumNietUniek);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBlokKwartaal> blok;

    void Create() override { blok.Create(this, "blok", 1); }
    // A birth date more than 21 years before the tax year (5489) or after 30 September of it
    // (5490) is refused.
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;
    bool IsVol() override;
    bool IsLeeg() override;
};

class CBlokLevensOnderhoud : public CBlok {
public:
    CBlokLevensOnderhoud() : CBlok(1, 20) {}

    GOM_MEMBERS(CBlokLevensOnderhoud, CBlok);
    GOM_RULE_ALIAS(IsGevuld, GevuldRegel);
    GOM_END_MEMBERS();

    // The block applies and one of its rows is not empty.
    virtual EVariant GevuldRegel(const EVariant& = EVariant::NULLVariant, bool = false,
                                 bool = false);

    CRegelLevensOnderhoud* regels(unsigned short i) const {
        return static_cast<CRegelLevensOnderhoud*>(CBlok::regels(i));
    }
    void Create() override {
        MaakRegels<CRegelLevensOnderhoud>();
        CBlok::Create();
    }
    // Applies once the question before it lets it show.
    bool Valid() override;
};

// Both partners deducted costs for the children (asked with a part-year partner).
class CBeideUitgavenAfgetrokkenVraag : public CVraag {
public:
    GOM_MEMBERS(CBeideUitgavenAfgetrokkenVraag, CVraag);
    GOM_RULE(ERRRegelOK);
    GOM_END_MEMBERS();

    bool Valid() override;
};

class CLevensOnderhoud : public Component {
public:
    GOM_MEMBERS(CLevensOnderhoud, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(VISKindKwartaal);
    GOM_VRULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBlokLevensOnderhoud> blok;
    ComponentArrayOf<CBeideUitgavenAfgetrokkenVraag> beideUitgavenAfgetrokkenVraag;

    void Create() override;
    bool Valid() override;

    // The question comes before the block.
    CDisplaySequence volgorde;
};

#pragma once

// The income-tax layer of the credit section: ZQCKorting fills in the income bases that the
// shared credit rules read (widened by the income of exempt officials; for a partner who does
// not file jointly, taken from what the declarant entered about the partner), assembles the
// fiscal partner's collective income from the partner's shares in the division, computes the
// combined credit with which the overview limits the credits granted, and builds the income-tax
// variants of five question children (the questions on the payout of the general credit to a
// partner with little income among them).

#include "form/computation/credits/Korting.h"

// ---- Questions of the income-tax layer ----

// Is the declarant's income higher than the amount the payout test names.
class ZQCInkomenHogerDanVraag : public CVraag {
public:
    bool Valid() override;
};

// The fiscal partner's collective income as the declarant enters it.
class ZQCVerzamelinkomenFiPa : public CBedrag {
public:
    GOM_MEMBERS(ZQCVerzamelinkomenFiPa, CBedrag);
    // Empty while the division between the partners needs it.
    GOM_RULE(ERRLeegNodigVoorVERDEEL);
    // Empty, not needed for the division, and a provisional refund was (was not) entered.
    GOM_RULE(WRNBedragVAVTGevuld);
    GOM_RULE(WRNBedragVAVTNietGevuld);
    GOM_END_MEMBERS();

    bool Valid() override;
};

// The income test of the payout, applying while the payout applies.
class ZQCInkomensToetsAHK : public CInkomensToetsAHK {
public:
    bool Valid() override;
};

// The payout of the general credit with the income-tax questions.
class ZQCUitbetalingAHK : public CUitbetalingAHK {
public:
    ComponentArrayOf<ZQCInkomenHogerDanVraag> inkomenHogerDanVraag;
    ComponentArrayOf<ZQCVerzamelinkomenFiPa> verzamelinkomenFiPa;

    void Create() override;
};

// The phase-out questions apply only while the payout's income test applies.
class ZQCAftoppingAHK : public CAftoppingAHK {
public:
    bool Valid() override;
};

// Shows the information that the pre-filled data record a child's death.
class ZQCZelfdeAdresKinderenGeborenNa : public CZelfdeAdresKinderenGeborenNa {
public:
    void evtAfterSetValue(MemberFn member) override;
};

class ZQCAlleenstaand : public CAlleenstaand {
public:
    void Create() override;
};

class ZQCMinstens6MaandenVraag : public CMinstens6MaandenVraag {
public:
    void evtAfterSetValue(MemberFn member) override;
};

// The partner's return asks it only without a marriage, or after the partner died when the
// person was 65 before the marriage began.
class ZQCAlleenstaandeOuderenKortingVraag : public CAlleenstaandeOuderenKortingVraag {
public:
    bool Valid() override;
};

// ---- The section ----

class ZQCKorting : public CKorting {
public:
    GOM_MEMBERS(ZQCKorting, CKorting);
    // Who died according to the pre-filled data, for the combination-credit and the
    // single-parent screens: "het kind", "de fiscale partner" or both.
    GOM_RULE(TXTCombikortingKindOfFiscalepartner);
    GOM_RULE(TXTAlleenstaandeouderkortingKindOfFiscalepartner);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(VISHulpVragenOverHeffingskortingen);
    EVariant HulpArbeidskortingGrondslagAangever() override;
    EVariant HulpArbeidskortingGrondslagPartner() override;
    EVariant HulpGecombineerdeHeffingskorting() override;
    EVariant HulpLoonTotaal() override;
    EVariant HulpInkomenTotaalAangever() override;
    EVariant HulpInkomenTotaalPartner() override;
    EVariant HulpVerzamelinkomenPartner() override;

    // Parts of the partner's collective income taken from the partner's return.
    virtual EVariant VerzamelInkomenPartnerEigenwoning();
    virtual EVariant VerzamelInkomenPartnerBox2();
    virtual EVariant VerzamelInkomenPartnerBox3();
    virtual EVariant VerzamelInkomenPartnerAftrek();

    // The combined credit with the general credit phased out, rounded up (memoised).
    EVariant HulpGecombineerdeHKnaAftopping();
    // The same, with the exempt income of officials taken into account (memoised).
    EVariant HulpGecombineerdeHKinclVrijgesteldInkomen();
    // The raised maximum of the credits, never below the total tax (memoised).
    EVariant HulpVerhogingMaxHK();
    // The division between the partners needs the partner's collective income.
    bool HulpVerzamelinkomenTbvVERDEEL();
    // A child relevant to the combination credit (the single-parent credit) died according to
    // the pre-filled data, or the fiscal partner died.
    EVariant Ovix_OverlijdensdatumKindCombinatiekorting();
    EVariant Ovix_OverlijdensdatumKindAlleenstaandeOuderkorting();

    ZQCUitbetalingAHK* UitbetalingAHK() const {
        return static_cast<ZQCUitbetalingAHK*>(uitbetalingAHK(0));
    }

    void Create() override;
};

#pragma once

// The health-insurance (Zvw) section of one person's return ("zvw"): the answers from which the
// income-related contribution is computed. It applies only when the person has income on which
// the contribution may still be owed (foreign wages, alimony, periodic benefits or the result
// from other work); its questions are shown one after another, each once the one before it is
// answered. A yes to the first question (the contribution was levied on all wages) closes it.

#include "form/return/Secties.h"
#include "runtime/blocks/DisplaySequence.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

class CZvw;
class ZQCACAangifte;

// Was the contribution levied on all the wages (yes closes the section).
class CLoonZvwVraag : public CVraag {
public:
    bool Valid() override;
};

// Wages on which the contribution was already levied; they use up the room under the maximum.
class CLoonZvw : public CBedrag {
public:
    bool Valid() override;
    bool Beantwoord() override;
    // Refuses an amount at or above the maximum contribution income (message 5518).
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;
};

// Military service during the year.
class CMilitairZvwVraag : public CVraag {
public:
    bool Valid() override;
};

// First and last day of military service.
class CMilitairPeriodeZvw : public Component {
public:
    GOM_MEMBERS(CMilitairPeriodeZvw, Component);
    GOM_SAVED(dmVan, Van, AD_DAGMND);
    GOM_SAVED(dmTot, Tot, AD_DAGMND);
    GOM_RULE(VISHeleJaarMilitair);
    GOM_RULE(ERRVanDatumVoorGeboortedatum);
    GOM_RULE(ERRTotDatumNaOverlijdensdatum);
    GOM_RULE(ERRTotDatumOpOfNa65eVerjaardag);
    GOM_END_MEMBERS();

    // Service from 1 January to 31 December, answered as such.
    bool HeleJaarMilitair();

    bool Valid() override;
    bool Beantwoord() override;
    void Create() override {}

private:
    CZvw* Zvw() const;
};

// Was alimony received on which the contribution was withheld (yes leaves it out).
class CAlimentatieZvwVraag : public CVraag {
public:
    bool Valid() override;
};

// Was the contribution withheld on the foreign wages (no asks for the wages without it).
class CBuitenlandLoonZvwIngehoudenVraag : public CVraag {
public:
    bool Valid() override;
};

// Foreign wages on which nothing was withheld; counted in the contribution income.
class CBuitenlandLoonZvwGeenInhouding : public CBedrag {
public:
    GOM_MEMBERS(CBuitenlandLoonZvwGeenInhouding, CBedrag);
    GOM_RULE(ERRBedragGroterDanInkomsten);
    GOM_END_MEMBERS();

    bool Valid() override;
    bool Beantwoord() override;
};

// Income outside the Dutch social-insurance system (yes asks for the correction and reduction).
class CInkomenNietSocialeStelselVraag : public CVraag {
public:
    bool Valid() override;
};

// Reduction of the contribution income; asked only for a person insured under the AWBZ for
// fewer days than the days of income-tax liability.
class CInkomenVermindering : public CBedrag {
public:
    bool Valid() override;
};

// Correction of the contribution income.
class CInkomenCorrectie : public CBedrag {
public:
    bool Valid() override;
};

class CZvw : public CZvwSectie {
public:
    GOM_MEMBERS(CZvw, CZvwSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(TXTJaaropgaven);
    GOM_RULE(TXTLoon);
    GOM_RULE(TXTUwInkomstenDeInkomstenVanNaamFiPa);
    GOM_VRULE(OntvinkLoon);
    GOM_VRULE(WRNLoonZrgVrzkrngWetHogerDanLoonheffing);
    GOM_END_MEMBERS();

    ComponentArrayOf<CLoonZvwVraag> loonZvwVraag;
    ComponentArrayOf<CLoonZvw> loonZvw;
    ComponentArrayOf<CMilitairZvwVraag> militairZvwVraag;
    ComponentArrayOf<CMilitairPeriodeZvw> militairPeriodeZvw;
    ComponentArrayOf<CAlimentatieZvwVraag> alimentatieZvwVraag;
    ComponentArrayOf<CBuitenlandLoonZvwIngehoudenVraag> buitenlandLoonZvwIngehoudenVraag;
    ComponentArrayOf<CBuitenlandLoonZvwGeenInhouding> buitenlandLoonZvwGeenInhouding;
    ComponentArrayOf<CInkomenNietSocialeStelselVraag> inkomenNietSocialeStelselVraag;
    ComponentArrayOf<CInkomenVermindering> inkomenVermindering;
    ComponentArrayOf<CInkomenCorrectie> inkomenCorrectie;

    // The order in which the questions are shown.
    CDisplaySequence toonVolgorde;

    // Which income is filled in. LoonNederlandGevuld asks the section itself to apply; the
    // others ask the person's return, so that Valid can use them.
    bool LoonNederlandGevuld();
    virtual bool LoonBuitenlandTegenwoordigGevuld();
    virtual bool LoonBuitenlandVroegerGevuld();
    bool LoonBuitenlandGevuld();
    virtual bool AlimentatieGevuld();
    virtual bool PerUitkeringenOfOverigenGevuld();

    // The person's return.
    ZQCACAangifte* Aangifte() const;

    // The return's view (form/return/Secties.h).
    bool SectieDone() override { return Bool(Done()); }

    void Create() override;
    bool Valid() override;
};

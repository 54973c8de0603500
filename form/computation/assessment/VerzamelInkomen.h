#pragma once

// The collective income of one person (child "overzichtVerzamelInkomen" of both overviews of a
// return): the income from work and home and the income from substantial interest, each after
// the personal deductions set off against it, plus the box 3 taxable income. No part is floored
// at 0, so a loss makes the collective income negative. BERVerzamelInkomenAnder gives the other
// person's collective income for the outgoing message of a person who claims the payout of the
// general tax credit.

#include "runtime/model/Component.h"

class COverzicht;
class ZQCACAangifte;

class COverzichtVerzamelInkomen : public Component {
public:
    GOM_MEMBERS(COverzichtVerzamelInkomen, Component);
    GOM_VRULE(InkomenUitWerkEnWoning);
    GOM_VRULE(InkomenUitAanmerkelijkBelang);
    GOM_RULE(VerzamelInkomen);
    GOM_VRULE(BERVerzamelInkomenAnder);
    GOM_END_MEMBERS();

    void Create() override {}

protected:
    COverzicht* Overzicht() const;
    ZQCACAangifte* Aangifte() const;
    // The partner's collective income as the credit questions give it (declarant without a
    // joint return).
    virtual EVariant VerzamelInkomenPartnerUitVragen();
};

// The income-tax version: the partner's collective income from the credit questions is taken
// without the partner's exempt income as an official, current and former.
class ZQCOverzichtVerzamelInkomen : public COverzichtVerzamelInkomen {
protected:
    EVariant VerzamelInkomenPartnerUitVragen() override;
};

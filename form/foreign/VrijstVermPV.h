#pragma once

// The income-tax layer of the periods not insured ("vrijstVerm.vrijstVermPV"): whether the person
// was compulsorily insured for AOW/ANW and for AWBZ/ZVW, the insured periods, the insured income
// and the income for the premium reduction.

#include "form/return/vrijstverm/VrijstVerm.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"

class ZQCVrijstVermPV;

class ZQCVerzekerdAowAnwVraag : public CVraag {
public:
    GOM_MEMBERS(ZQCVerzekerdAowAnwVraag, CVraag);
    GOM_RULE(BERNietVerzekerdAowAnw);
    GOM_END_MEMBERS();
    bool Valid() override;
};

class ZQCVerzekerdAWBZVraag : public CVraag {
public:
    GOM_MEMBERS(ZQCVerzekerdAWBZVraag, CVraag);
    GOM_RULE(BERNietVerzekerdAWBZ);
    GOM_END_MEMBERS();
    bool Valid() override;
};

class ZQCVerplichtVerzekerdAOWANW : public CVerplichtVerzekerdAOWANW {
public:
    bool Valid() override;
};

class ZQCVerplichtVerzekerdAWBZZVW : public CVerplichtVerzekerdAWBZZVW {
public:
    bool Valid() override;
};

// The insured income.
class ZQCInkVerzekerd : public CBedrag {
public:
    GOM_MEMBERS(ZQCInkVerzekerd, CBedrag);
    GOM_RULE(WRNBedragVerzekerdNietOK);
    GOM_RULE(WRNCorrectieVerminderingNietOK);
    GOM_END_MEMBERS();
    bool Valid() override;
};

// The income for the premium reduction.
class ZQCInkVermindering : public CBedrag {
public:
    GOM_MEMBERS(ZQCInkVermindering, CBedrag);
    GOM_RULE(WRNBedragVVNietOK);
    GOM_END_MEMBERS();
    bool Valid() override;
};

class ZQCVrijstVermPV : public CVrijstVermPV {
public:
    GOM_MEMBERS(ZQCVrijstVermPV, CVrijstVermPV);
    GOM_RULE(TXTDubbelePuntNaamAangNaamFiPa);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(WRNHeleJaarGeenCorrectie);
    GOM_OVERRIDE(WRNGeenVrijstVerm);
    bool IsIngevuld() override;
    bool HeleJaarVrijgesteldAWBZZVW() override;
    EVariant InkVerzekerdBedrag() override;
    EVariant InkVerminderingBedrag() override;

    ComponentArrayOf<ZQCVerzekerdAowAnwVraag> verzekerdAowAnwVraag;
    ComponentArrayOf<ZQCVerzekerdAWBZVraag> verzekerdAWBZVraag;
    ComponentArrayOf<ZQCInkVerzekerd> inkVerzekerd;
    ComponentArrayOf<ZQCInkVermindering> inkVermindering;

    // Both periods start as the whole year.
    void InitData() override;
    void Create() override;
    bool Valid() override;

    // The largest income box 1 allows for the reduction (empty without such income).
    EVariant MaxInkVermindering();
    // Whether the reduction income is asked: an insured period of a scheme answered Yes starts
    // after the tax liability begins or ends before it ends.
    bool VerminderingGevraagd();
};

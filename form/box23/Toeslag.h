#pragma once

// The tax-free capital of box 3: the tax-free amount (doubled for whole-year fiscal partners)
// and, for each partner of 65 or older with modest income and assets, the elderly allowance.

#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

class CBox3;

class CHeffingvrijVermogen : public Component {
public:
    GOM_MEMBERS(CHeffingvrijVermogen, Component);
    GOM_VRULE(Bedrag);
    GOM_END_MEMBERS();
    void Create() override {}
};

class COuderenToeslag : public Component {
public:
    GOM_MEMBERS(COuderenToeslag, Component);
    GOM_VRULE(Bedrag);
    GOM_END_MEMBERS();
    void Create() override {}
    // Box 3 applies and its assets exceeded the tax-free capital.
    bool Valid() override;

protected:
    CBox3* Box3() const;
};

class COuderenToeslagAangever : public COuderenToeslag {
public:
    GOM_OVERRIDE(Bedrag);
    bool Valid() override;
    // The declarant's income for the allowance; none in this layer.
    virtual EVariant HLPInkomenOuderenToeslag();
};

class COuderenToeslagPartner : public COuderenToeslag {
public:
    GOM_OVERRIDE(Bedrag);
    bool Valid() override;
    virtual EVariant HLPInkomenOuderenToeslag();
};

// The income-tax allowances: the person's box-1 income from work and home (0 when empty).
class ZQCOuderenToeslagAangever : public COuderenToeslagAangever {
public:
    EVariant HLPInkomenOuderenToeslag() override;
};
class ZQCOuderenToeslagPartner : public COuderenToeslagPartner {
public:
    EVariant HLPInkomenOuderenToeslag() override;
};

class CBlkOuderenToeslagPartner;

// The partner's income was above the lower limit: asked after the upper-limit question is "N".
class CHogerInkomenDanLaagVraag : public CVraag {
public:
    bool Valid() override;
};

// The questions about a partner's income when this return does not hold it.
class CBlkOuderenToeslagPartner : public Component {
public:
    GOM_MEMBERS(CBlkOuderenToeslagPartner, Component);
    GOM_RULE(BedragOTHoog);
    GOM_RULE(BedragOTLaag);
    GOM_END_MEMBERS();

    ComponentArrayOf<CVraag> hogerInkomenDanHoogVraag;
    ComponentArrayOf<CHogerInkomenDanLaagVraag> hogerInkomenDanLaagVraag;

    void Create() override;
    bool Valid() override;
    bool Beantwoord() override;
};

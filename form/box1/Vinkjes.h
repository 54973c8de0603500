#pragma once

// The tick boxes of box 1 per person (each applies while its box 1 applies, its household tick
// box is ticked and the declarant's return is joint) and the household tick box of the travel
// deduction.

#include "runtime/blocks/Vraag.h"

#define BOX1_PERSOONSVINKJE(Name) \
    class Name : public CBool {   \
    public:                       \
        bool Valid() override;    \
    }

BOX1_PERSOONSVINKJE(CLoonCheck);
BOX1_PERSOONSVINKJE(CPensioenCheck);
BOX1_PERSOONSVINKJE(CAfkoopsomLijfrenteCheck);
BOX1_PERSOONSVINKJE(CLoonBuitenlandCheck);
BOX1_PERSOONSVINKJE(CReisAftrekCheck);
BOX1_PERSOONSVINKJE(CResultaatArbeidCheck);
BOX1_PERSOONSVINKJE(CResultaatVermogenCheck);
BOX1_PERSOONSVINKJE(CPerAlimentCheck);
BOX1_PERSOONSVINKJE(CPerUitkeringCheck);
BOX1_PERSOONSVINKJE(COverigCheck);
BOX1_PERSOONSVINKJE(CInkVoorzieningCheck);
BOX1_PERSOONSVINKJE(CTerugInkCheck);
BOX1_PERSOONSVINKJE(CTerugPGACheck);
// The check of exempt income of officials.
BOX1_PERSOONSVINKJE(ZQCVrijfuncCheck);

#undef BOX1_PERSOONSVINKJE

// The household tick box of the travel deduction: applies while domestic or foreign wages occur.
class CReisaftrekVraag : public CBool {
public:
    bool Valid() override;
};

// Income-tax layer: exempt income of officials opens the travel deduction as well.
class ZQCReisaftrekVraag : public CReisaftrekVraag {
public:
    bool Valid() override;
};

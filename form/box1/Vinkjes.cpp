// The tick boxes of box 1 per person and the household tick box of the travel deduction.

#include "form/box1/Vinkjes.h"

#include "form/box1/Box1.h"

namespace {

// A per-person tick box applies while its box 1 applies, its household tick box is ticked and
// the declarant's return is joint.
bool PersoonsVinkjeGeldt(CBool* vinkje, CBool* huishoudVinkje) {
    return vinkje->Base()->Valid() && huishoudVinkje->Ja() && CBox1::Gezamenlijk();
}

}  // namespace

#define BOX1_PERSOONSVINKJE_GELDT(Name, vraag)                            \
    bool Name::Valid() {                                                  \
        return Memo([&] { return PersoonsVinkjeGeldt(this, vraag(0)); }); \
    }

BOX1_PERSOONSVINKJE_GELDT(CLoonCheck, CBox1::_binnenlandVraag)
BOX1_PERSOONSVINKJE_GELDT(CPensioenCheck, CBox1::_pensioenVraag)
BOX1_PERSOONSVINKJE_GELDT(CAfkoopsomLijfrenteCheck, CBox1::_afkoopsomLijfrenteVraag)
BOX1_PERSOONSVINKJE_GELDT(CLoonBuitenlandCheck, CBox1::_buitenlandVraag)
BOX1_PERSOONSVINKJE_GELDT(CReisAftrekCheck, CBox1::_reisaftrekVraag)
BOX1_PERSOONSVINKJE_GELDT(CResultaatArbeidCheck, CBox1::_resultaatArbeidVraag)
BOX1_PERSOONSVINKJE_GELDT(CResultaatVermogenCheck, CBox1::_resultaatVermogenVraag)
BOX1_PERSOONSVINKJE_GELDT(CPerAlimentCheck, CBox1::_perAlimentVraag)
BOX1_PERSOONSVINKJE_GELDT(CPerUitkeringCheck, CBox1::_perUitkeringVraag)
BOX1_PERSOONSVINKJE_GELDT(COverigCheck, CBox1::_overigVraag)
BOX1_PERSOONSVINKJE_GELDT(CInkVoorzieningCheck, CBox1::_inkVoorzieningVraag)
BOX1_PERSOONSVINKJE_GELDT(CTerugInkCheck, CBox1::_terugInkVraag)
BOX1_PERSOONSVINKJE_GELDT(CTerugPGACheck, CBox1::_terugPGAVraag)
BOX1_PERSOONSVINKJE_GELDT(ZQCVrijfuncCheck, ZQCBox1::_vrijfuncVraag)

#undef BOX1_PERSOONSVINKJE_GELDT

bool CReisaftrekVraag::Valid() {
    return Memo([&] {
        return Base()->Valid() &&
               (CBox1::_binnenlandVraag(0)->Ja() || CBox1::_buitenlandVraag(0)->Ja());
    });
}

bool ZQCReisaftrekVraag::Valid() {
    return Memo([&] {
        return Base()->Valid() && (CReisaftrekVraag::Valid() || ZQCBox1::_vrijfuncVraag(0)->Ja());
    });
}

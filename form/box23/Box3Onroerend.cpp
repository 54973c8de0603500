// What the real-estate wizard's placing asks of box 3 once it placed a second home or other real
// estate: the section is marked pre-filled and the questions on assets, on the tax-free capital
// and on second homes are answered yes, whichever of the two kinds was placed.

#include "form/box23/Box3.h"

void ZQCBox3::OnroerendeZakenVoorinvullen() {
    const EVariant ja('J');
    Vooringevuld(EVariant(true), true, false);
    bezittingenVraag(0)->SetVoorinvulAntwoord(ja);
    vrijstellingBox3Vraag(0)->SetVoorinvulAntwoord(ja);
    tweedeWoningVraag(0)->SetVoorinvulAntwoord(ja);
}

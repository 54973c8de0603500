/*
 * Sums the amounts of description-and-amount rows and tells full rows from empty ones; in the
 * account-number variant each Create sets up its own row type before calling the base.
 */
#include "form/box1/ib/OmschrBedrag.h"

bool CRegelOmschrBedrag::IsVol() {
    return Valid() && !Omschrijving().IsNil() && !Bedrag().IsNil();
}

bool CRegelOmschrBedrag::IsLeeg() {
    return Valid() && Omschrijving().IsNil() && Bedrag().IsNil();
}

void CRegelOmschrRekBedrag::Create() {
    rekening.Create<CRekeningLang>(this, "rekening", 1);
}

bool CRegelOmschrRekBedrag::IsLeeg() {
    return CRegelOmschrBedrag::IsLeeg() && rekening(0)->Nr().IsNil();
}

void CBlokOmschrBedrag::Create() {
    MaakRegels<CRegelOmschrBedrag>();
    CBlok::Create();
}

// The specific row type must be asked for before the base Create asks for the plain one.
void CBlokOmschrRekBedrag::Create() {
    MaakRegels<CRegelOmschrRekBedrag>();
    CBlokOmschrBedrag::Create();
}

EVariant CBlokOmschrBedrag::Bedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal(WS_BEDRAG);
        if (!Valid()) return totaal;
        for (int i = 0; i < MaxAantalRegels(); ++i)
            totaal += regels(i)->Bedrag();
        return totaal;
    });
}

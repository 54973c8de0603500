// Stand-in for the reliefs for foreign income and tax levied elsewhere of the income-tax
// assessment: every relief is empty until their own rules are built (they replace this file).

#include "OverzichtAanslag.h"
#include "OverzichtRekenen.h"

EVariant ZQCOverzichtAanslag::AftrekEldersBox1(const EVariant&, bool, bool) {
    return overzicht::LeegBedrag();
}
EVariant ZQCOverzichtAanslag::AftrekEldersBox3(const EVariant&, bool, bool) {
    return overzicht::LeegBedrag();
}
EVariant ZQCOverzichtAanslag::AftrekBronBelasting(const EVariant&, bool, bool) {
    return overzicht::LeegBedrag();
}
EVariant ZQCOverzichtAanslag::BuitenlBronBox1(const EVariant&, bool, bool) {
    return overzicht::LeegBedrag();
}
EVariant ZQCOverzichtAanslag::VerrekBuitlBronBel(const EVariant&, bool, bool) {
    return overzicht::LeegBedrag();
}
EVariant ZQCOverzichtAanslag::AftrekArtiestOfSporter(const EVariant&, bool, bool) {
    return overzicht::LeegBedrag();
}
EVariant ZQCOverzichtAanslag::AftrekDividend(const EVariant&, bool, bool) {
    return overzicht::LeegBedrag();
}

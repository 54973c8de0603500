// Stand-ins of the own-home parts: no own-home result yet.

#include "form/box1/EigenWoningen.h"

#include "runtime/blocks/RegelKit.h"

EVariant CAftrekGeringeEWS::Totaal(const EVariant&, bool, bool) {
    return kit::LeegBedrag();
}

EVariant CEigenWoningen::Totaal(const EVariant&, bool, bool) {
    return kit::LeegBedrag();
}

// Stand-ins of the own-home parts: no own-home result yet.

#include "EigenWoningen.h"

#include "RegelKit.h"

EVariant CAftrekGeringeEWS::Totaal(const EVariant&, bool, bool) {
    return kit::LeegBedrag();
}

EVariant CEigenWoningen::Totaal(const EVariant&, bool, bool) {
    return kit::LeegBedrag();
}

#pragma once

// The member lists the rows of the main residence and of the special situations share (see
// GOM_LIST in runtime/model/MemberTable.h).

#include "runtime/model/MemberTable.h"

// A period of the home: address, first and last day, and WOZ value.
#define WOZ_PERIODE_LEDEN(GOM_SAVED, GOM_RULE) \
    GOM_SAVED(sAdres, Adres, TextKind(15))     \
    GOM_SAVED(dmVan, Van, AD_DAGMND)           \
    GOM_SAVED(dmTot, Tot, AD_DAGMND)           \
    GOM_SAVED(wWoz, Woz, AD_WAARDE)

// A period taken over from the pre-filled data: the mark, the WOZ object numbers of the home
// and of its appurtenance, and the address as delivered.
#define WOZ_VOORINVUL_LEDEN(GOM_SAVED, GOM_RULE)                               \
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_BOOLEAN)                         \
    GOM_SAVED(sWozObjectNummer, WozObjectNummer, TextKind(12))                 \
    GOM_SAVED(sWozObjectNrAanhorigheid, WozObjectNrAanhorigheid, TextKind(12)) \
    GOM_SAVED(sAdresOvix, AdresOvix, TextKind(15))

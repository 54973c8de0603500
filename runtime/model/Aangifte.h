#pragma once

// One person's return (CAangifte for the declarant, CPartner for the partner) with the children
// every return has: the citizen service number ("soFi"), the birth date ("geboorte") and the
// send section ("verzend"). The income-tax returns derive from these and add the sections of
// the return.

#include "runtime/blocks/Numbers.h"
#include "runtime/model/Component.h"
#include "runtime/model/Verzend.h"
#include "runtime/values/EVariant.h"

// The birth date of a person. A date of which only the year is known (00-00-YYYY) is taken as
// 1 July of that year.
class CGeboorte : public Component {
public:
    GOM_MEMBERS(CGeboorte, Component);
    // The birth date as typed; day and month may be 00.
    GOM_SAVED(dGeboorte, _Geboorte, DateKind(false, true));
    // The birth date to compute with: 1 July for a date of which only the year is known.
    GOM_VRULE(Geboorte);
    // Only the year of the birth date is known.
    GOM_VRULE(WRNGeboortedatum0000);
    GOM_END_MEMBERS();

    void Create() override {}
    // Applies and has a birth date.
    bool Beantwoord() override;
};

class CAangifte : public Component {
public:
    GOM_MEMBERS(CAangifte, Component);
    // The person's return is complete.
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(sNaam, Naam, TextKind(72));
    // True in the declarant's return, false in the partner's (no entry of the member table).
    virtual EVariant IsAangever(const EVariant& value = EVariant::NULLVariant, bool raw = false,
                                bool notify = false);
    // Both persons have the same citizen service number (only while there is a fiscal partner).
    GOM_VRULE(SofinrsZelfde);
    GOM_VRULE(VISIsWindowsVersie);
    // Warns when a return for the typed citizen number exists already.
    GOM_VRULE(ACTAangifteBestaat);
    // Tells the user when the period in which the return may be sent has passed.
    GOM_VRULE(ACTCheckVerzendtermijn);
    // The interested parties of the outgoing message, by number (0 the declarant, 1 the partner
    // when the partner has to sign): kind of identification, citizen number and name.
    GOM_VRULE(BERBelanghebbendeSoort);
    GOM_VRULE(BERBelanghebbendeID);
    GOM_VRULE(BERBelanghebbendeNaam);
    GOM_END_MEMBERS();

    // Whether the partner has to sign the return.
    virtual bool PartnerMoetTekenen() { return false; }

    ComponentArrayOf<CSoFiNp> soFi;
    ComponentArrayOf<CGeboorte> geboorte;
    ComponentArrayOf<CVerzend> verzend;

    void Create() override;
    bool Valid() override { return true; }
};

// The send section of a person's return; null without return or before the section is made.
inline CVerzend* VerzendVan(CAangifte* aangifte) {
    return aangifte ? aangifte->verzend(0) : nullptr;
}

// The partner's return: it applies only while the declarant has a fiscal partner.
class CPartner : public CAangifte {
public:
    bool Valid() override;
    EVariant IsAangever(const EVariant& value = EVariant::NULLVariant, bool raw = false,
                        bool notify = false) override;
};

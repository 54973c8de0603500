#pragma once

// The rows every box-3 list is built from: an account row with description, account number and
// value (CRegelB3Rekening), its block with a total over the visible rows (CBlokB3Rekening) and
// the confirmed balance behind one row (CSpecB3Rekening).

#include "runtime/blocks/Blok.h"
#include "runtime/blocks/SimpleValues.h"

class CRegelB3Rekening;
class CSpecB3Rekening;

// The amount field of a row: applies while its row applies.
class CRegelB3RekeningWaarde : public CBedrag {
public:
    bool Valid() override;
};

class CRegelB3Rekening : public CRegel {
public:
    GOM_MEMBERS(CRegelB3Rekening, CRegel);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(50));
    GOM_SAVED(sRekeningNr, RekeningNr, TextKind(34));
    GOM_VRULE(Waarde);
    GOM_VRULE(ERROmschrijving);
    GOM_VRULE(ERRInvoerWaarde);
    GOM_RULE(BEROmschrijving);
    GOM_END_MEMBERS();

    ComponentArrayOf<CRegelB3RekeningWaarde> invoerWaarde;

    void Create() override;
    bool IsVol() override;
    bool IsLeeg() override;
    // The amount entered, as read (empty while the row does not apply).
    EVariant InvoerBedrag();
};

class CBlokB3Rekening : public CBlok {
public:
    CBlokB3Rekening(int minimum, int maximum) : CBlok(minimum, maximum) {}
    GOM_MEMBERS(CBlokB3Rekening, CBlok);
    GOM_VRULE(Totaal);
    GOM_END_MEMBERS();

    void Create() override;
    CRegelB3Rekening* regels(unsigned short i) const {
        return static_cast<CRegelB3Rekening*>(CBlok::regels(i));
    }
    // Opens one more row for pre-filled data (at least 2, at most the maximum), raw and without
    // notifying the screens; returns the visible count before the call.
    int VulOVIXZichtbareRegels();
};

// The balance field of an itemised list: applies while its list applies.
class CSpecB3RekeningSaldo : public CBedrag {
public:
    bool Valid() override;
};

class CSpecB3Rekening : public Component {
public:
    GOM_MEMBERS(CSpecB3Rekening, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(ACTOkay);
    GOM_RULE(ERRSaldoIsLeeg);
    GOM_RULE(TXTRekeningNr);
    GOM_END_MEMBERS();

    ComponentArrayOf<CSpecB3RekeningSaldo> saldo;

    void Create() override;
    // Never in this class: a derived itemised list says when it applies.
    bool Valid() override;
    virtual bool IsLeeg();
};

// Sets a flag that makes a section apply for one forced read: the evaluation cache is cleared
// before and after, and the flag is cleared again however the read ends, so no result computed
// while it was set outlives the read.
class GeforceerdLezen {
public:
    explicit GeforceerdLezen(bool& vlag);
    ~GeforceerdLezen();
    GeforceerdLezen(const GeforceerdLezen&) = delete;
    GeforceerdLezen& operator=(const GeforceerdLezen&) = delete;

private:
    bool& m_vlag;
};

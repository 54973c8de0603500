#pragma once

// The real estate of box 3 (box 3's child "onrzaken", one for the household): second dwellings
// and other real estate in two blocks of rows. Each row names one property and owns a
// calculation aid that works out its value: the reduced WOZ value of a dwelling in the
// Netherlands (ownership share, ground lease and, for other real estate, letting and lease) or a
// value entered directly. A row counts once its aid is confirmed. The income-tax layer adds the
// pre-filled mark, the WOZ object number and address of each row and the question whether the
// property lies abroad. The arithmetic is in OnroerendRekenen.h.

#include "runtime/blocks/Blok.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

class CBox3;
class COnroerendeZakenRekenhulp;
class COnroerendeZakenRegel;

// ---- Shared layer: the dwelling block of an aid ----

class CBlkWoningInNederland;

// The household owned the whole dwelling: asked once the WOZ value is filled.
class CWoningVolledigEigendom : public CVraag {
public:
    bool Valid() override;
};
// The household's ownership share in percent, 1 to 100: asked after "N" to whole ownership.
class CPercentageEigendomWoningGeenHoofdverblijf : public CPercentage {
public:
    bool Valid() override;
    // Refuses a share outside 1 to 100 with message 5420 on the message stack; nothing is
    // stored then.
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;
    void Create() override {}
};
// The dwelling lies on land under ground lease: asked once the ownership is known.
class CErfpachtVraag : public CVraag {
public:
    bool Valid() override;
};
// The annual ground rent: asked after "J" to the ground lease.
class CErfpachtcanon : public CBedrag {
public:
    bool Valid() override;
};

class CBlkWoningInNederland : public Component {
public:
    GOM_MEMBERS(CBlkWoningInNederland, Component);
    GOM_SAVED(wWozWaarde, WozWaarde, AD_WAARDE);
    GOM_VRULE(HLPGereduceerdeWOZ);
    GOM_RULE(TXTWasUEnOfNaamFiPaDeEnigeEigenaren);
    GOM_END_MEMBERS();

    ComponentArrayOf<CWoningVolledigEigendom> woningVolledigEigendom;
    ComponentArrayOf<CPercentageEigendomWoningGeenHoofdverblijf>
        percentageEigendomWoningGeenHoofdverblijf;
    ComponentArrayOf<CErfpachtVraag> erfpachtVraag;
    ComponentArrayOf<CErfpachtcanon> erfpachtcanon;

    void Create() override;
    // The aid applies and the property is a dwelling in the Netherlands.
    bool Valid() override;
    // The dwelling's data is complete: no ground lease, or the ground rent filled in.
    virtual bool HLPWoningVolledig();
    // The ground-lease data is complete (what the letting question waits for).
    bool ErfpachtCompleet();
    COnroerendeZakenRekenhulp* Rekenhulp() const;

protected:
    // The WOZ value after the share and the ground lease, not yet clamped.
    EVariant TussenWaarde();
    CBox3* Box3() const;
};

// ---- Shared layer: letting and lease of other real estate ----

class CBlkOOZWoningInNederland;

// The dwelling was let: asked once the ground-lease data is complete.
class CWoningVerhuurVraag : public CVraag {
public:
    bool Valid() override;
};
// The tenant had rent protection: asked after "J" to letting.
class CHuurbeschermingVraag : public CVraag {
public:
    bool Valid() override;
};
// The annual rent: asked after "J" to rent protection.
class CJaarHuur : public CBedrag {
public:
    bool Valid() override;
};
// The dwelling was leased: asked after "N" to letting.
class CWoningVerpachtVraag : public CVraag {
public:
    bool Valid() override;
};
// The lease runs for at least 12 years: asked after "J" to the lease.
class CPachtMinstens12JaarVraag : public CVraag {
public:
    bool Valid() override;
};
// The annual lease rent: asked after "J" to a lease of at least 12 years.
class CJaarPacht : public CBedrag {
public:
    bool Valid() override;
};
// The rent or lease was not at arm's length: asked once an annual amount of a protected tenancy
// or a lease is filled in.
class CBoxOnzakelijkepacht : public CVraag {
public:
    bool Valid() override;
};

class CBlkOOZWoningInNederland : public CBlkWoningInNederland {
public:
    ComponentArrayOf<CWoningVerhuurVraag> woningVerhuurVraag;
    ComponentArrayOf<CHuurbeschermingVraag> huurbeschermingVraag;
    ComponentArrayOf<CJaarHuur> jaarHuur;
    ComponentArrayOf<CWoningVerpachtVraag> woningVerpachtVraag;
    ComponentArrayOf<CPachtMinstens12JaarVraag> pachtMinstens12JaarVraag;
    ComponentArrayOf<CJaarPacht> jaarPacht;
    ComponentArrayOf<CBoxOnzakelijkepacht> onzakelijkepacht;

    GOM_OVERRIDE(HLPGereduceerdeWOZ);
    void Create() override;
    bool HLPWoningVolledig() override;
};

// ---- Shared layer: the value block of an aid ----

// The value entered directly: applies while the aid's route is a direct value.
class CWaardeWoningOnrZaakInvoer : public CBedrag {
public:
    bool Valid() override;
};

// The value computed from the dwelling block.
class CWaardeWoningBerekend : public Component {
public:
    GOM_MEMBERS(CWaardeWoningBerekend, Component);
    GOM_RULE(Bedrag);
    GOM_END_MEMBERS();
    void Create() override {}
    bool Valid() override;
};

class CBlkWaardeWoningOnrZaak : public Component {
public:
    GOM_MEMBERS(CBlkWaardeWoningOnrZaak, Component);
    GOM_RULE(VISUitkomst1);
    GOM_RULE(Bedrag);
    GOM_END_MEMBERS();

    ComponentArrayOf<CWaardeWoningOnrZaakInvoer> invoer;
    ComponentArrayOf<CWaardeWoningBerekend> berekend;

    void Create() override;
    bool Valid() override;
    COnroerendeZakenRekenhulp* Rekenhulp() const;
};

// ---- Shared layer: the aids ----

class COnroerendeZakenRekenhulp : public Component {
public:
    GOM_MEMBERS(COnroerendeZakenRekenhulp, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_RULE(ACTbDone);
    GOM_RULE(ERRJaNeeVerplicht);
    GOM_RULE(Waarde);
    GOM_RULE(TXTOmschrijving);
    GOM_END_MEMBERS();

    ComponentArrayOf<CBlkWoningInNederland> blkWoningInNederland;
    ComponentArrayOf<CBlkWaardeWoningOnrZaak> blkWaarde;

    void Create() override;
    // The owning row applies.
    bool Valid() override;
    // Nothing asked is answered yet (here: no WOZ value).
    virtual bool IsLeeg();
    // The value is entered directly (never for this aid).
    virtual bool HLPOnroerendeZaakVolledig();
    // The property is a dwelling in the Netherlands (always for this aid).
    virtual bool HLPOnroerendGoedIsWoning();
    COnroerendeZakenRegel* Regel() const;
};

// Whether the other real estate concerns a dwelling.
class COverigOnroerendeZakenRekenhulp : public COnroerendeZakenRekenhulp {
public:
    GOM_MEMBERS(COverigOnroerendeZakenRekenhulp, COnroerendeZakenRekenhulp);
    GOM_RULE(TXTVerhuurdeUEnOfNaamFiPa);
    GOM_RULE(TXTVerpachtteUEnOfNaamFiPa);
    GOM_RULE(TXTHuurOfPacht);
    GOM_END_MEMBERS();

    ComponentArrayOf<CVraag> betreftWoningVraag;

    void Create() override;
    bool IsLeeg() override;
    bool HLPOnroerendeZaakVolledig() override;
    bool HLPOnroerendGoedIsWoning() override;
    CBlkOOZWoningInNederland* Woning() const {
        return static_cast<CBlkOOZWoningInNederland*>(blkWoningInNederland(0));
    }
};

// ---- Shared layer: rows, blocks, the section ----

class COnroerendeZakenRegel : public CRegel {
public:
    GOM_MEMBERS(COnroerendeZakenRegel, CRegel);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(45));
    GOM_VRULE(CLKOpenRekenhulp);
    GOM_VRULE(ERRNietGespecificeerd);
    GOM_VRULE(VISSpecificeer);
    GOM_VRULE(VISWijzig);
    GOM_VRULE(Waarde);
    GOM_END_MEMBERS();
    GOM_OVERRIDE(ERRRegelOK);

    ComponentArrayOf<COnroerendeZakenRekenhulp> rekenhulp;

    void Create() override;
    void evtAfterSetValue(MemberFn member) override;
    bool IsVol() override;
    bool IsLeeg() override;

protected:
    // The message shown when the aid is opened without a description.
    virtual int MeldingZonderOmschrijving() const;
};

class COverigOnroerendeZakenRegel : public COnroerendeZakenRegel {
public:
    void Create() override;

protected:
    int MeldingZonderOmschrijving() const override;
};

class COnroerendeZakenBlok : public CBlok {
public:
    COnroerendeZakenBlok(int minimum, int maximum) : CBlok(minimum, maximum) {}
    GOM_MEMBERS(COnroerendeZakenBlok, CBlok);
    GOM_VRULE(Totaal);
    GOM_END_MEMBERS();

    void Create() override;
    COnroerendeZakenRegel* regels(unsigned short i) const {
        return static_cast<COnroerendeZakenRegel*>(CBlok::regels(i));
    }
};

class COverigOnroerendeZakenBlok : public COnroerendeZakenBlok {
public:
    using COnroerendeZakenBlok::COnroerendeZakenBlok;
    void Create() override;
};

class CBox3OnroerendeZaken : public Component {
public:
    GOM_MEMBERS(CBox3OnroerendeZaken, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_VRULE(Totaal);
    GOM_RULE(ACTPoetsenRekenhulpen);
    GOM_END_MEMBERS();

    // Second dwellings and other real estate, 2 to 16 rows each.
    static constexpr int kMinRegels = 2;
    static constexpr int kMaxRegels = 16;

    ComponentArrayOf<COnroerendeZakenBlok> tweedeWoningen;
    ComponentArrayOf<COnroerendeZakenBlok> overigeOnroerendeZaken;

    void Create() override;
    // Box 3 applies and its question on a second dwelling or other real estate is "J".
    bool Valid() override;
    CBox3* Box3() const;
};

// ---- Income-tax layer ----

// The property lies abroad (second dwellings: always asked).
// For other real estate: asked only of a dwelling.
class ZQCBevindZichInBuitenlandVraag : public CVraag {
public:
    bool Valid() override;
};

class ZQCOnroerendeZakenRekenhulp : public COnroerendeZakenRekenhulp {
public:
    ComponentArrayOf<CVraag> bevindZichInBuitenlandVraag;

    void Create() override;
    bool Valid() override;
    bool IsLeeg() override;
    bool HLPOnroerendeZaakVolledig() override;
    bool HLPOnroerendGoedIsWoning() override;
};

class ZQCOverigOnroerendeZakenRekenhulp : public COverigOnroerendeZakenRekenhulp {
public:
    GOM_MEMBERS(ZQCOverigOnroerendeZakenRekenhulp, COverigOnroerendeZakenRekenhulp);
    GOM_RULE(VISHelpTekst11);
    GOM_RULE(VISHelpTekst12);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCBevindZichInBuitenlandVraag> bevindZichInBuitenlandVraag;

    void Create() override;
    bool Valid() override;
    bool HLPOnroerendeZaakVolledig() override;
    bool HLPOnroerendGoedIsWoning() override;
};

// The income-tax rows: the pre-filled mark, the WOZ object number and the pre-filled address.
class ZQCOnroerendeZakenRegel : public COnroerendeZakenRegel {
public:
    GOM_MEMBERS(ZQCOnroerendeZakenRegel, COnroerendeZakenRegel);
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_BOOLEAN);
    GOM_SAVED(sWozObjectNummer, WozObjectNummer, TextKind(12));
    GOM_SAVED(sAdresOvix, AdresOvix, TextKind(15));
    GOM_RULE(BERWOZObjectnummer);
    GOM_END_MEMBERS();

    void Create() override;
    void evtAfterSetValue(MemberFn member) override;
};

class ZQCOverigOnroerendeZakenRegel : public COverigOnroerendeZakenRegel {
public:
    GOM_MEMBERS(ZQCOverigOnroerendeZakenRegel, COverigOnroerendeZakenRegel);
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_BOOLEAN);
    GOM_SAVED(sWozObjectNummer, WozObjectNummer, TextKind(12));
    GOM_SAVED(sAdresOvix, AdresOvix, TextKind(15));
    GOM_RULE(BERWOZObjectnummer);
    GOM_END_MEMBERS();

    void Create() override;
    void evtAfterSetValue(MemberFn member) override;
};

class ZQCOnroerendeZakenBlok : public COnroerendeZakenBlok {
public:
    using COnroerendeZakenBlok::COnroerendeZakenBlok;
    void Create() override;
};

class ZQCOverigOnroerendeZakenBlok : public COverigOnroerendeZakenBlok {
public:
    using COverigOnroerendeZakenBlok::COverigOnroerendeZakenBlok;
    void Create() override;
};

class ZQCBox3OnroerendeZaken : public CBox3OnroerendeZaken {
public:
    GOM_MEMBERS(ZQCBox3OnroerendeZaken, CBox3OnroerendeZaken);
    GOM_RULE(TXTAndereOnroerendeZaken);
    GOM_RULE(VISMinimaalEenRegelVooringevuld);
    GOM_END_MEMBERS();

    void Create() override;
    // Off while box 3 is marked pre-filled.
    bool Valid() override;
};

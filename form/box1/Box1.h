#pragma once

// CBox1: the box 1 section of one person's return (child "box1" of the declarant's and of the
// partner's return). It owns one child of each income part, a per-person tick box beside most
// parts and three task groups; the household tick boxes and the own-home list are class-wide
// children that both persons share (created and owned by the declarant's box 1). It adds the
// parts up into the box 1 income total (TotaalNV), gives the own-home result (TotaalWV), the
// checks that a ticked household kind of income is matched by a ticked person, and the balance
// values of the return message.

#include "form/box1/Loon.h"
#include "form/box1/ReisAftrek.h"
#include "form/box1/Resultaat.h"
#include "form/box1/Vinkjes.h"
#include "form/return/Secties.h"
#include "runtime/model/SectieMaker.h"

// Other income, negative items, income provisions and exempt income of officials.
#include "form/box1/ib/InkVoorziening.h"
#include "form/box1/ib/Overig.h"
#include "form/box1/ib/Vrijfunc.h"

// The own-home list (form/ownhome), made through maakEigenwoningen.
class CEigenWoningen;

class CBox1 : public CBox1Sectie {
public:
    GOM_MEMBERS(CBox1, CBox1Sectie);
    GOM_CLASS_TRANSIENT(bTaskDoneWerk, TaskDoneWerk, AD_BOOLEAN);
    GOM_CLASS_TRANSIENT(bTaskDoneOverig, TaskDoneOverig, AD_BOOLEAN);
    GOM_CLASS_TRANSIENT(bTaskDoneLijfrente, TaskDoneLijfrente, AD_BOOLEAN);
    GOM_VRULE(MaxInkVerminderingPV);
    GOM_VRULE(InkomstenAanwezig);
    GOM_RULE(ERRLoon);
    GOM_RULE(ERRLoonBuitenland);
    GOM_RULE(ERRPensioen);
    GOM_RULE(ERRAfkoopsommen);
    GOM_RULE(ERRReisAftrek);
    GOM_RULE(ERRResultaatArbeid);
    GOM_RULE(ERRPerAliment);
    GOM_RULE(ERRPerUitkering);
    GOM_RULE(ERRResultaatVermogen);
    GOM_RULE(ERROverig);
    GOM_RULE(ERRInkVoorziening);
    GOM_RULE(ERRTerugPGA);
    GOM_RULE(ERRTerugInk);
    GOM_RULE(WRNEigenWoningNietBox1);
    GOM_RULE(WRNWoningInconsistent);
    GOM_RULE(ACTWRNWoningInconsistent);
    GOM_RULE(RevisieRenteVerplicht);
    GOM_RULE(RevisieRenteUitvragen);
    GOM_RULE(EDIOnrZakenTotaalBegin);
    GOM_RULE(EDIOnrZakenTotaalEind);
    GOM_RULE(EDIOnrZakenOmsch);
    GOM_RULE(EDIOnrZakenBegin);
    GOM_RULE(EDIOnrZakenEind);
    GOM_RULE(EDIRoerZakenTotaalBegin);
    GOM_RULE(EDIRoerZakenTotaalEind);
    GOM_RULE(EDIRoerZakenOmsch);
    GOM_RULE(EDIRoerZakenBegin);
    GOM_RULE(EDIRoerZakenEind);
    GOM_RULE(EDISchuldenTotaalBegin);
    GOM_RULE(EDISchuldenTotaalEind);
    GOM_RULE(EDISchuldenOmsch);
    GOM_RULE(EDISchuldenBegin);
    GOM_RULE(EDISchuldenEind);
    GOM_RULE(EDIdoorschuivenStakenWerkJ);
    GOM_RULE(OntvinkLoonIndividueel);
    GOM_VRULE(TXTTitelVbox13);
    GOM_VRULE(ACTVooringevuldeVinkjesVBOX12Uitgevinkt);
    GOM_VRULE(ACTVooringevuldeVinkjesVBOX13Uitgevinkt);
    GOM_END_MEMBERS();

    // The box 1 income total (memoised); empty when every part is empty, not 0.
    virtual EVariant TotaalNV(const EVariant& value = EVariant::NULLVariant, bool raw = false,
                              bool notify = false);
    // The own-home result: the own-home list's total minus the low-debt deduction.
    EVariant TotaalWV(const EVariant& value = EVariant::NULLVariant, bool raw = false,
                      bool notify = false);

    // ---- Per-person children, in creation order ----
    ComponentArrayOf<CLoon> loon;
    ComponentArrayOf<CLoonCheck> loonCheck;
    ComponentArrayOf<CPensioenCheck> pensioenCheck;
    ComponentArrayOf<CAfkoopsomLijfrenteCheck> afkoopsomLijfrenteCheck;
    ComponentArrayOf<CLoonBuitenlandCheck> loonBuitenlandCheck;
    ComponentArrayOf<CReisAftrekCheck> reisAftrekCheck;
    ComponentArrayOf<CReisAftrek> reisAftrek;
    ComponentArrayOf<CResultaatArbeid> resultaatArbeid;
    ComponentArrayOf<CResultaatArbeidCheck> resultaatArbeidCheck;
    ComponentArrayOf<CResultaatVermogen> resultaatVermogen;
    ComponentArrayOf<CResultaatVermogenCheck> resultaatVermogenCheck;
    ComponentArrayOf<CPerAliment> perAliment;
    ComponentArrayOf<CPerAlimentCheck> perAlimentCheck;
    ComponentArrayOf<CPerUitkering> perUitkering;
    ComponentArrayOf<CPerUitkeringCheck> perUitkeringCheck;
    ComponentArrayOf<COverig> overig;
    ComponentArrayOf<COverigCheck> overigCheck;
    ComponentArrayOf<CInkVoorziening> inkVoorziening;
    ComponentArrayOf<CInkVoorzieningCheck> inkVoorzieningCheck;
    ComponentArrayOf<CTerugInk> terugInk;
    ComponentArrayOf<CTerugInkCheck> terugInkCheck;
    ComponentArrayOf<CTerugPGA> terugPGA;
    ComponentArrayOf<CTerugPGACheck> terugPGACheck;

    // ---- Children both persons share ----
    static inline ComponentArrayOf<CEigenWoningen> _eigenwoningen{indexvolgorde::kBox1};
    static constinit inline SectieMaker<CEigenWoningen> maakEigenwoningen{"eigenwoningen"};
    static inline ComponentArrayOf<CBool> _binnenlandVraag{indexvolgorde::kBox1};
    static inline ComponentArrayOf<CBool> _pensioenVraag{indexvolgorde::kBox1};
    static inline ComponentArrayOf<CBool> _afkoopsomLijfrenteVraag{indexvolgorde::kBox1};
    static inline ComponentArrayOf<CBool> _buitenlandVraag{indexvolgorde::kBox1};
    static inline ComponentArrayOf<CReisaftrekVraag> _reisaftrekVraag{indexvolgorde::kBox1};
    static inline ComponentArrayOf<CBool> _resultaatArbeidVraag{indexvolgorde::kBox1};
    static inline ComponentArrayOf<CBool> _eigenWoningVraag{indexvolgorde::kBox1};
    static inline ComponentArrayOf<CBool> _perAlimentVraag{indexvolgorde::kBox1};
    static inline ComponentArrayOf<CBool> _perUitkeringVraag{indexvolgorde::kBox1};
    static inline ComponentArrayOf<CBool> _resultaatVermogenVraag{indexvolgorde::kBox1};
    static inline ComponentArrayOf<CBool> _overigVraag{indexvolgorde::kBox1};
    static inline ComponentArrayOf<CBool> _inkVoorzieningVraag{indexvolgorde::kBox1};
    static inline ComponentArrayOf<CBool> _terugInkVraag{indexvolgorde::kBox1};
    static inline ComponentArrayOf<CBool> _terugPGAVraag{indexvolgorde::kBox1};

    // ---- Task groups, per person ----
    ComponentArrayOf<CDone> werk;
    ComponentArrayOf<CDone> andereInkomsten;
    ComponentArrayOf<CDone> lijfrente;

    // The own-home list; typed (CEigenWoningen) where form/ownhome is included.
    Component* eigenwoningen(unsigned short i) const { return _eigenwoningen.Item(i); }
    CBool* binnenlandVraag(unsigned short i) const { return _binnenlandVraag(i); }
    CBool* pensioenVraag(unsigned short i) const { return _pensioenVraag(i); }
    CBool* afkoopsomLijfrenteVraag(unsigned short i) const { return _afkoopsomLijfrenteVraag(i); }
    CBool* buitenlandVraag(unsigned short i) const { return _buitenlandVraag(i); }
    CReisaftrekVraag* reisaftrekVraag(unsigned short i) const { return _reisaftrekVraag(i); }
    CBool* resultaatArbeidVraag(unsigned short i) const { return _resultaatArbeidVraag(i); }
    CBool* eigenWoningVraag(unsigned short i) const { return _eigenWoningVraag(i); }
    CBool* perAlimentVraag(unsigned short i) const { return _perAlimentVraag(i); }
    CBool* perUitkeringVraag(unsigned short i) const { return _perUitkeringVraag(i); }
    CBool* resultaatVermogenVraag(unsigned short i) const { return _resultaatVermogenVraag(i); }
    CBool* overigVraag(unsigned short i) const { return _overigVraag(i); }
    CBool* inkVoorzieningVraag(unsigned short i) const { return _inkVoorzieningVraag(i); }
    CBool* terugInkVraag(unsigned short i) const { return _terugInkVraag(i); }
    CBool* terugPGAVraag(unsigned short i) const { return _terugPGAVraag(i); }

    // The box 1 of the declarant's / partner's return; null without an income-tax root.
    static CBox1* VanAangever();
    static CBox1* VanPartner();
    // The declarant's return is a joint return.
    static bool Gezamenlijk();
    // Whether this box 1 belongs to a joint return (the person's own return's answer).
    bool EigenAangifteGezamenlijk() const;
    // A part of this box 1 applies: in a joint return the person's own tick box is selected,
    // otherwise the household tick box is ticked.
    bool DeelGeldt(CBool* eigenVinkje, CBool* huishoudVinkje);
    // The person's birth date (empty without one).
    EVariant Geboorte() const;

    // The return's view (form/return/Secties.h).
    Component* EigenWoningen() override;
    bool EigenWoningenDone() override;
    bool TakenDone() override;

    void Create() override;
    bool Valid() override;

private:
    // An error of the family: the household tick box is set and no person's tick box is.
    EVariant GeenPersoonAangevinkt(CBool* huishoudVinkje, CBool* (*vinkje)(CBox1*));
    // The balance of a kind on message line 0 (other work) or 1 (assets made available).
    CBalans* Saldo(int kind, int line) const;
    EVariant SaldoTotaal(int kind, bool einde, bool drempel);
    EVariant SaldoRegel(int kind, bool einde, const EVariant& line);
    EVariant SaldoOmschrijving(int kind, const EVariant& line);
};

class ZQCACAangifte;

// The income-tax box 1: it builds its income-tax children before the shared box 1, adds the
// exempt income of officials (with its household tick box and per-person check) to the income
// total, warns about foreign wages claimed for exemption beyond those entered, and asks before a
// tick of the box 1 menu with pre-filled data behind it is cleared (one confirmation per menu
// group, kept until the next reset).
class ZQCBox1 : public CBox1 {
public:
    // The question asked before a pre-filled tick is cleared: these texts joined.
    static constexpr int kMeldingVinkjeUit = 5750;
    static constexpr int kMeldingDoorgaan = 2404;

    GOM_MEMBERS(ZQCBox1, CBox1);
    GOM_RULE(WRNVrijstellingInkomstenbelasting);
    GOM_RULE(ERRVrijfunc);
    GOM_RULE(ACTVooringevuldeVinkjesVBOX11Uitgevinkt);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(TotaalNV);
    GOM_OVERRIDE(InkomstenAanwezig);
    GOM_OVERRIDE(ACTVooringevuldeVinkjesVBOX12Uitgevinkt);
    GOM_OVERRIDE(ACTVooringevuldeVinkjesVBOX13Uitgevinkt);

    ComponentArrayOf<ZQCVrijfuncCheck> vrijfuncCheck;
    ComponentArrayOf<ZQCVrijfunc> vrijfunc;
    static inline ComponentArrayOf<CBool> _vrijfuncVraag{indexvolgorde::kBox1};

    CBool* vrijfuncVraag(unsigned short i) const { return _vrijfuncVraag(i); }

    // Whether pre-filled data (or the wizards' take-over) lie behind a group of box 1 items.
    static bool LoonViaOVIXGevuld(ZQCACAangifte* aangifte);
    static bool LoonVroegerViaOVIXGevuld(ZQCACAangifte* aangifte);
    static bool AfkoopsommenViaOVIXGevuld(ZQCACAangifte* aangifte);
    static bool LoonBuitenlandViaOVIXGevuld(ZQCACAangifte* aangifte);
    static bool ResultaatArbeidViaOVIXGevuld(ZQCACAangifte* aangifte);
    static bool ResultaatVermogenViaOVIXGevuld(ZQCACAangifte* aangifte);
    static bool InkVoorzieningViaOVIXGevuld(ZQCACAangifte* aangifte);
    static bool EigenWoningViaOVIXGevuld();
    // The tick box's value before the innermost open screen transaction changed it; the none
    // value when that transaction left it alone.
    static EVariant GetGeselecteerdOld(CBool* vinkje);

    // The confirmations of the three menu groups: plain fields, not saved and not undone.
    bool bVBOX11Bevestigd = false;
    bool bVBOX12Bevestigd = false;
    bool bVBOX13Bevestigd = false;

    void InitData() override;
    void Create() override;

private:
    struct Item;
    // Asks when a tick of the items with pre-filled data behind it was cleared on this screen;
    // bevestigd is the group's confirmation.
    EVariant VraagBijUitvinken(const Item* items, int aantal, bool& bevestigd);
};

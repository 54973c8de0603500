#pragma once

// The income-tax layer of the box-3 investments: the blocks that hold rows taken over from the
// pre-filled data, built on the bank family (a pre-filled row keeps its marks and details as a
// bank-account row does). Each block records when a take-over had more records than rows
// (bMeerOVIXDanGom) and warns once when a screen opens; the other investments also hold rows of
// foreign investment accounts, which a take-over removes again when they did not all fit.

#include "form/box23/Bank.h"
#include "form/box23/Beleg.h"

// The members of the three blocks of pre-filled investment rows: the mark of a take-over that had
// more records than rows, and the action that warns once (see GOM_LIST in
// runtime/model/MemberTable.h).
#define MEER_OVIX_DAN_GOM_LEDEN(GOM_SAVED, GOM_RULE)       \
    GOM_SAVED(bMeerOVIXDanGom, MeerOVIXDanGom, AD_BOOLEAN) \
    GOM_RULE(ACTMeerOVIXDanGom)

// ---- Rows ----

// The social and other-investment rows are the bank row under other names, with their value
// memoised for the evaluation pass. Their details hold the bank details' rules (shared through
// VoorinvulSpec) in member tables of their own order, without the bank's undivided balance for
// the message (the investments give it through the section's BEROnverdeeldeWaarde).

class ZQCRegelB3BelegMaatschWaarde : public ZQCRegelB3BankWaarde {};
class ZQCSpecB3BelegMaatschSaldo : public ZQCSpecB3BankSaldo {};
class ZQCSpecB3BelegMaatschEnOfVraag : public ZQCSpecB3BankEnOfVraag {};
class ZQCSpecB3BelegMaatschDeelSaldo : public ZQCSpecB3BankDeelSaldo {};

// The details of a social-investment row: the text rules stand in another order than the bank's.
class ZQCSpecB3BelegMaatsch : public CSpecB3Rekening,
                              public VoorinvulSpecVan<ZQCSpecB3BelegMaatsch> {
public:
    GOM_MEMBERS(ZQCSpecB3BelegMaatsch, CSpecB3Rekening);
    GOM_RULE(ERRDeelSaldoGroterDanSaldo);
    GOM_RULE(HLPSaldo);
    GOM_LIST(VOORINVUL_DEEL_TEKSTEN);
    GOM_RULE(TXTRekeningVanEnOfRekeningMet);
    GOM_RULE(TXTOok);
    GOM_RULE(TXTDatUMoetMeetellen);
    GOM_LIST(VOORINVUL_ZICHTBAAR);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCSpecB3BankEnOfVraag> enOfMetFiPaVraag;
    ComponentArrayOf<ZQCSpecB3BankDeelSaldo> deelSaldo;

    void Create() override;
    // The row applies and is pre-filled.
    bool Valid() override;
    bool IsLeeg() override;

    VoorinvulRij* Rij() const override;
};

class ZQCRegelB3BelegMaatsch : public ZQCRegelB3Voorinvul {
public:
    GOM_OVERRIDE(Waarde);

    ComponentArrayOf<ZQCSpecB3BelegMaatsch> specificatie;

    void Create() override;
    VoorinvulSpec* Details() const override { return specificatie(0); }
};

class ZQCRegelB3BelegAndereWaarde : public ZQCRegelB3BankWaarde {};
class ZQCSpecB3BelegAndereSaldo : public ZQCSpecB3BankSaldo {};

// The details of an other-investment row: a foreign row (bIsBinnenlands false) has neither the
// and/or question nor a part, so its value is the full balance the user enters.
class ZQCSpecB3BelegAndere : public CSpecB3Rekening, public VoorinvulSpecVan<ZQCSpecB3BelegAndere> {
public:
    GOM_MEMBERS(ZQCSpecB3BelegAndere, CSpecB3Rekening);
    GOM_SAVED(bIsBinnenlands, IsBinnenlands, AD_BOOLEAN);
    GOM_RULE(ERRDeelSaldoGroterDanSaldo);
    GOM_RULE(HLPSaldo);
    GOM_LIST(VOORINVUL_DEEL_TEKSTEN);
    GOM_RULE(TXTDatUMoetMeetellen);
    GOM_RULE(TXTOok);
    GOM_RULE(TXTRekeningVanEnOfRekeningMet);
    GOM_LIST(VOORINVUL_ZICHTBAAR);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCSpecB3BankEnOfVraag> enOfMetFiPaVraag;
    ComponentArrayOf<ZQCSpecB3BankDeelSaldo> deelSaldo;

    void Create() override;
    void InitData() override;
    // The row applies and is pre-filled.
    bool Valid() override;
    bool IsLeeg() override;
    // The stored mark, read raw (true for every row the foreign take-over did not fill).
    bool Binnenlands() { return Bool(IsBinnenlands(EVariant::NULLVariant, true)); }

    VoorinvulRij* Rij() const override;
};
class ZQCSpecB3BelegAndereEnOfVraag : public ZQCSpecB3BankEnOfVraag {
public:
    bool Valid() override;
};
class ZQCSpecB3BelegAndereDeelSaldo : public ZQCSpecB3BankDeelSaldo {
public:
    bool Valid() override;
};

class ZQCRegelB3BelegAndere : public ZQCRegelB3Voorinvul {
public:
    GOM_OVERRIDE(Waarde);

    ComponentArrayOf<ZQCSpecB3BelegAndere> specificatie;

    void Create() override;
    VoorinvulSpec* Details() const override { return specificatie(0); }
    ZQCSpecB3BelegAndere* Spec() const { return specificatie(0); }
};

// ---- Blocks ----

// Social investments with pre-filled rows; warning 5676 after an overflowing take-over.
class ZQCBlokB3BelegMaatsch : public CBlokB3BelegMaatsch {
public:
    ZQCBlokB3BelegMaatsch(int minimum, int maximum) : CBlokB3BelegMaatsch(minimum, maximum) {}
    GOM_MEMBERS(ZQCBlokB3BelegMaatsch, CBlokB3BelegMaatsch);
    GOM_LIST(MEER_OVIX_DAN_GOM_LEDEN);
    GOM_END_MEMBERS();

    void Create() override;
    ZQCRegelB3BelegMaatsch* regels(unsigned short i) const {
        return static_cast<ZQCRegelB3BelegMaatsch*>(CBlok::regels(i));
    }
    // The pre-filled balances of the visible rows, whatever their details still ask.
    EVariant VoorinvulTotaal();
    // Warning 5676, OK only.
    void ShowMessageMeerOVIXDanGom();
};

// ---- Venture capital ----

class ZQCRegelB3BelegDurfkap;

// The venture-capital details: the bank details' balance, and/or question and part beside the
// kind of investment. They apply on own rows too, where the user enters the balance.
class ZQCSpecB3BelegDurfkapSaldo : public ZQCSpecB3BankSaldo {};
class ZQCSpecB3BelegDurfkapEnOfVraag : public ZQCSpecB3BankEnOfVraag {};
class ZQCSpecB3BelegDurfkapDeelSaldo : public ZQCSpecB3BankDeelSaldo {};
// The kind of investment, asked once the and/or question is answered or not asked.
class ZQCSpecB3BelegDurfkapSoortBeleggingVraag : public CVraag {
public:
    bool Valid() override;
};

class ZQCSpecB3BelegDurfkap : public CSpecB3BelegDurfkap,
                              public VoorinvulSpecVan<ZQCSpecB3BelegDurfkap> {
public:
    GOM_MEMBERS(ZQCSpecB3BelegDurfkap, CSpecB3BelegDurfkap);
    GOM_RULE(ERRDeelSaldoGroterDanSaldo);
    GOM_LIST(VOORINVUL_DEEL_TEKSTEN);
    GOM_RULE(TXTRekeningVanEnOfRekeningMet);
    GOM_RULE(TXTOok);
    GOM_RULE(TXTDatUMoetMeetellen);
    GOM_LIST(VOORINVUL_ZICHTBAAR);
    GOM_END_MEMBERS();
    // The part when it applies, else the balance.
    GOM_OVERRIDE(HLPSaldo);

    ComponentArrayOf<ZQCSpecB3BankEnOfVraag> enOfMetFiPaVraag;
    ComponentArrayOf<ZQCSpecB3BankDeelSaldo> deelSaldo;

    void Create() override;
    bool IsLeeg() override;

    VoorinvulRij* Rij() const override;
};

// A venture-capital row, own or taken over from the pre-filled data with the bank row's marks.
// Its value is always its details' balance; the entered amount does not count.
class ZQCRegelB3BelegDurfkap : public CRegelB3BelegDurfkap, public VoorinvulRij {
public:
    GOM_MEMBERS(ZQCRegelB3BelegDurfkap, CRegelB3BelegDurfkap);
    GOM_LIST(VOORINVUL_MERKEN);
    GOM_LIST(VOORINVUL_MERK_REGELS);
    GOM_END_MEMBERS();
    // Own rows only: a pre-filled row is confirmed through VISSpecVooringevuld.
    GOM_OVERRIDE(VISSpecificeer);
    GOM_OVERRIDE(VISWijzig);

    void Create() override;
    bool RijGeldt() override { return Valid(); }
    VoorinvulSpec* Details() const override { return Spec(); }
    ZQCSpecB3BelegDurfkap* Spec() const {
        return static_cast<ZQCSpecB3BelegDurfkap*>(specificatie(0));
    }
};

// Venture capital and cultural funds with pre-filled rows; warning 5677 after an overflowing
// take-over.
class ZQCBlokB3BelegDurfkap : public CBlokB3BelegDurfkap {
public:
    ZQCBlokB3BelegDurfkap(int minimum, int maximum) : CBlokB3BelegDurfkap(minimum, maximum) {}
    GOM_MEMBERS(ZQCBlokB3BelegDurfkap, CBlokB3BelegDurfkap);
    GOM_LIST(MEER_OVIX_DAN_GOM_LEDEN);
    GOM_END_MEMBERS();

    void Create() override;
    ZQCRegelB3BelegDurfkap* regels(unsigned short i) const {
        return static_cast<ZQCRegelB3BelegDurfkap*>(CBlok::regels(i));
    }
    // The pre-filled balances of the visible rows, whatever their details still ask.
    EVariant VoorinvulTotaal();
    // Warning 5677, OK only.
    void ShowMessageMeerOVIXDanGom();
};

// Other investments with pre-filled domestic and foreign rows; warning 5678 (only while the block
// applies) after a foreign take-over that did not fit.
class ZQCBlokB3BelegAndere : public CBlokB3Beleg {
public:
    ZQCBlokB3BelegAndere(int minimum, int maximum) : CBlokB3Beleg(minimum, maximum) {}
    GOM_MEMBERS(ZQCBlokB3BelegAndere, CBlokB3Beleg);
    GOM_LIST(MEER_OVIX_DAN_GOM_LEDEN);
    GOM_END_MEMBERS();

    void Create() override;
    ZQCRegelB3BelegAndere* regels(unsigned short i) const {
        return static_cast<ZQCRegelB3BelegAndere*>(CBlok::regels(i));
    }
    EVariant VoorinvulTotaal();
    // Warning 5678, OK only.
    void ShowMessageMeerOVIXDanGom();
    // Resets the rows from `from` to the last one and sets the visible count to `from` (raw, not
    // notified). A `from` outside 0..the maximum changes nothing.
    void WisBuitenlandseRegels(int from);
};

// ---- Groups ----

class ZQCBlkBelegMetVrijstelling : public CBlkBelegMetVrijstelling {
public:
    void Create() override;
    bool Valid() override;
    void InitData() override;
    // The pre-filled balances of the social and venture blocks (not capped at the limits), read
    // while the group is made to apply.
    EVariant VoorinvulTotaal();

private:
    bool m_voorinvulTotaal = false;
};

class ZQCBlkAndereBeleggingen : public CBlkAndereBeleggingen {
public:
    void Create() override;
    bool Valid() override;
    void InitData() override;
    EVariant VoorinvulTotaal();

private:
    bool m_voorinvulTotaal = false;
};

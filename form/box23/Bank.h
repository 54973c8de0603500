#pragma once

// The bank accounts of box 3: accounts in the Netherlands and, after a question, abroad (with
// their country). The income-tax layer holds rows taken over from the pre-filled data: such a row
// counts its confirmed balance (or the part of it the person must count), an own row the amount
// entered.

#include "form/box23/Rekening.h"
#include "form/return/lists/Land.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

// ---- Shared layer ----

// One account abroad: the account row with its country.
class CRegelBankRekInBtl : public CRegelB3Rekening {
public:
    GOM_MEMBERS(CRegelBankRekInBtl, CRegelB3Rekening);
    GOM_RULE(ERRLand);
    GOM_END_MEMBERS();
    GOM_OVERRIDE(ERROmschrijving);
    GOM_OVERRIDE(ERRInvoerWaarde);

    ComponentArrayOf<CLand> land;

    void Create() override;
    bool IsLeeg() override;
};

// The block of accounts abroad: applies while the bank section applies and its question on
// accounts abroad is "J".
class CBankRekInBtl : public CBlokB3Rekening {
public:
    CBankRekInBtl(int minimum, int maximum) : CBlokB3Rekening(minimum, maximum) {}
    void Create() override;
    bool Valid() override;
};

class CBox3Bank : public Component {
public:
    GOM_MEMBERS(CBox3Bank, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_VRULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<CVraag> rekInBuitenlandVraag;
    ComponentArrayOf<CBlokB3Rekening> rekInNederland;
    ComponentArrayOf<CBlokB3Rekening> rekInBuitenland;

    void Create() override;
    // Box 3 applies and its question on assets above the tax-free capital is "J".
    bool Valid() override;
};

// ---- Income-tax layer: pre-filled rows ----

class ZQCRegelB3Bank;
class ZQCSpecB3Bank;
class ZQCSpecB3BankSaldo;
class VoorinvulSpec;

// A row that can be taken over from the pre-filled data, as the rules of the row and of its
// details read it. The bank rows and the venture-capital rows hold the same marks on different
// bases; both answer through this view (the marks' accessors are the rows' own saved members).
class VoorinvulRij {
public:
    virtual EVariant Vooringevuld(const EVariant& value = EVariant::NULLVariant, bool raw = false,
                                  bool notify = false) = 0;
    virtual EVariant OvixRekKomtVoorInAangever(const EVariant& value = EVariant::NULLVariant,
                                               bool raw = false, bool notify = false) = 0;
    virtual EVariant OvixRekKomtVoorInPartner(const EVariant& value = EVariant::NULLVariant,
                                              bool raw = false, bool notify = false) = 0;
    virtual EVariant Max1Rekeninghouder(const EVariant& value = EVariant::NULLVariant,
                                        bool raw = false, bool notify = false) = 0;
    virtual EVariant Min1RekeninghouderIsKind(const EVariant& value = EVariant::NULLVariant,
                                              bool raw = false, bool notify = false) = 0;
    virtual EVariant RekeningControleOuderlijkGezag(const EVariant& value = EVariant::NULLVariant,
                                                    bool raw = false, bool notify = false) = 0;
    virtual EVariant IndicatieGezamenlijkBelang(const EVariant& value = EVariant::NULLVariant,
                                                bool raw = false, bool notify = false) = 0;
    // The row applies.
    virtual bool RijGeldt() = 0;
    virtual VoorinvulSpec* Details() const = 0;

    // The marks as the pure rules take them.
    bool IsVooringevuld() { return Bool(Vooringevuld()); }
    std::string Indicatie() { return IndicatieGezamenlijkBelang().Get(); }
    // The row applies and its indicator marks a joint account.
    bool HulpOvix_En_OfRekening();
    // A pre-filled row whose details are confirmed (done) or still to confirm (not done).
    bool VooringevuldMetDetails(bool done);
    // The first visible row of `blok` that is pre-filled (or own, as asked) is this one.
    bool IsEersteRegel(CBlokB3Rekening* blok, bool vooringevuld);

protected:
    ~VoorinvulRij() = default;
};

// The details of a row that can be taken over: balance, and/or question and part, with the
// rules the bank and venture-capital details share.
class VoorinvulSpec {
public:
    // The details apply.
    virtual bool SpecGeldt() = 0;
    virtual VoorinvulRij* Rij() const = 0;
    virtual CVraag* EnOfVraag() const = 0;
    virtual CBedrag* DeelSaldoBedrag() const = 0;
    virtual ZQCSpecB3BankSaldo* Saldo() const = 0;
    // The class's memoised VISVraagBeantwoordOfNietGesteld, VISLetOpEnOfMetKind and HLPSaldo.
    virtual bool VraagBeantwoord() = 0;
    virtual bool LetOpEnOfMetKind() = 0;
    virtual EVariant RegelSaldo() = 0;

    // The part is shared with the fiscal partner.
    bool HulpGezamelijkDeelUitvragen();
    // What the member rules of the same name compute.
    bool Leeg();
    bool EnOfVraagGeldt();
    bool SaldoGeldt();
    bool DeelSaldoGeldt();
    EVariant DeelSaldoGroterDanSaldo();
    EVariant HulpSaldo();
    // The part texts of the rules of the same names.
    enum DeelTekstSoort {
        DeelVanHetSaldoUpper,
        UwHetDeelVanHetSaldoLower,
        UwHetDeelVanHetSaldoUpper
    };
    EVariant DeelTekst(DeelTekstSoort soort);
    EVariant DatUMoetMeetellen();
    EVariant Ook();
    EVariant RekeningVanEnOfRekeningMet();
    EVariant VraagBeantwoordOfNietGesteld();
    EVariant LetOpEnOfMetKindGeldt();
    EVariant Witregel();

protected:
    ~VoorinvulSpec() = default;

private:
    // The first matching case of the three part texts: 0 shared, 1 own, 2 the partner's, 3 none.
    int DeelGeval();
};

// The amount entered on an own row; never on a pre-filled one.
class ZQCRegelB3BankWaarde : public CRegelB3RekeningWaarde {
public:
    bool Valid() override;
};

// Whether a joint account is held together with the fiscal partner.
class ZQCSpecB3BankEnOfVraag : public CVraag {
public:
    bool Valid() override;
};

// The balance taken over from the pre-filled data.
class ZQCSpecB3BankSaldo : public CSpecB3RekeningSaldo {
public:
    bool Valid() override;
    void InitData() override;
    // The balance as taken over, whatever its details still ask; the evaluation cache is
    // cleared before and after the read.
    EVariant VoorinvulBedrag();

private:
    bool m_voorinvulLezen = false;
};

// The part of the balance the person must count.
class ZQCSpecB3BankDeelSaldo : public CBedrag {
public:
    bool Valid() override;
};

// The view of VoorinvulSpec that a details class answers from its own children and rules of the
// shared names (enOfMetFiPaVraag, saldo, deelSaldo; VISVraagBeantwoordOfNietGesteld,
// VISLetOpEnOfMetKind, HLPSaldo), whatever order its member table gives them. Rij() stays the
// class's own.
template <class Spec>
class VoorinvulSpecVan : public VoorinvulSpec {
public:
    bool SpecGeldt() override { return Zelf()->Valid(); }
    CVraag* EnOfVraag() const override { return Zelf()->enOfMetFiPaVraag(0); }
    CBedrag* DeelSaldoBedrag() const override { return Zelf()->deelSaldo(0); }
    ZQCSpecB3BankSaldo* Saldo() const override {
        return static_cast<ZQCSpecB3BankSaldo*>(Zelf()->saldo(0));
    }
    bool VraagBeantwoord() override { return Bool(Zelf()->VISVraagBeantwoordOfNietGesteld()); }
    bool LetOpEnOfMetKind() override { return Bool(Zelf()->VISLetOpEnOfMetKind()); }
    EVariant RegelSaldo() override { return Zelf()->HLPSaldo(); }

protected:
    ~VoorinvulSpecVan() = default;

private:
    Spec* Zelf() const { return static_cast<Spec*>(const_cast<VoorinvulSpecVan*>(this)); }
};

// The member lists the rows and details of pre-filled accounts share (see GOM_LIST in
// runtime/model/MemberTable.h). The marks a take-over gives a row, and the rules that read them:
#define VOORINVUL_MERKEN(GOM_SAVED, GOM_RULE)                                              \
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_BOOLEAN)                                     \
    GOM_SAVED(bOvixRekKomtVoorInAangever, OvixRekKomtVoorInAangever, AD_BOOLEAN)           \
    GOM_SAVED(bOvixRekKomtVoorInPartner, OvixRekKomtVoorInPartner, AD_BOOLEAN)             \
    GOM_SAVED(bIsRekeningKind, IsRekeningKind, AD_BOOLEAN)                                 \
    GOM_SAVED(bMax1Rekeninghouder, Max1Rekeninghouder, AD_BOOLEAN)                         \
    GOM_SAVED(bMin1RekeninghouderIsKind, Min1RekeninghouderIsKind, AD_BOOLEAN)             \
    GOM_SAVED(bRekeningControleOuderlijkGezag, RekeningControleOuderlijkGezag, AD_BOOLEAN) \
    GOM_SAVED(sIndicatieGezamenlijkBelang, IndicatieGezamenlijkBelang, TextKind(2))

#define VOORINVUL_MERK_REGELS(GOM_SAVED, GOM_RULE) \
    GOM_RULE(ERRSpecVooringevuld)                  \
    GOM_RULE(VISEersteRegelOvix)                   \
    GOM_RULE(VISEersteRegelNietOvix)               \
    GOM_RULE(VISSpecVooringevuld)                  \
    GOM_RULE(VISWijzVooringevuld)

// The texts of the holder's part, and when the details show their parts:
#define VOORINVUL_DEEL_TEKSTEN(GOM_SAVED, GOM_RULE) \
    GOM_RULE(TXTDeelVanHetSaldoUpper)               \
    GOM_RULE(TXTUwHetDeelVanHetSaldoLower)          \
    GOM_RULE(TXTUwHetDeelVanHetSaldoUpper)

#define VOORINVUL_ZICHTBAAR(GOM_SAVED, GOM_RULE) \
    GOM_RULE(VISLetOpEnOfMetKind)                \
    GOM_RULE(VISVraagBeantwoordOfNietGesteld)    \
    GOM_RULE(VISWitregel)

// The details of a pre-filled row: balance, and/or question and part.
class ZQCSpecB3Bank : public CSpecB3Rekening, public VoorinvulSpecVan<ZQCSpecB3Bank> {
public:
    GOM_MEMBERS(ZQCSpecB3Bank, CSpecB3Rekening);
    GOM_RULE(ERRDeelSaldoGroterDanSaldo);
    GOM_RULE(HLPSaldo);
    GOM_LIST(VOORINVUL_DEEL_TEKSTEN);
    GOM_RULE(TXTDatUMoetMeetellen);
    GOM_RULE(TXTOok);
    GOM_RULE(TXTRekeningVanEnOfRekeningMet);
    GOM_LIST(VOORINVUL_ZICHTBAAR);
    GOM_RULE(BEROnverdeeldTegoedBankrekening);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCSpecB3BankEnOfVraag> enOfMetFiPaVraag;
    ComponentArrayOf<ZQCSpecB3BankDeelSaldo> deelSaldo;

    void Create() override;
    // The row applies and is pre-filled.
    bool Valid() override;
    bool IsLeeg() override;

    VoorinvulRij* Rij() const override;
};

// A row that can be taken over from the pre-filled data, with its marks: the bank row and the
// social and other-investment rows share this member list; each has details of its own class
// (their member tables differ in order), reached through Details().
class ZQCRegelB3Voorinvul : public CRegelB3Rekening, public VoorinvulRij {
public:
    GOM_MEMBERS(ZQCRegelB3Voorinvul, CRegelB3Rekening);
    GOM_LIST(VOORINVUL_MERKEN);
    GOM_RULE(ACTVerwijder);
    GOM_LIST(VOORINVUL_MERK_REGELS);
    GOM_END_MEMBERS();
    GOM_OVERRIDE(Waarde);

    bool RijGeldt() override { return Valid(); }
};

// One bank account: an own row or one taken over from the pre-filled data with its marks.
class ZQCRegelB3Bank : public ZQCRegelB3Voorinvul {
public:
    ComponentArrayOf<ZQCSpecB3Bank> specificatie;

    void Create() override;
    VoorinvulSpec* Details() const override { return specificatie(0); }
};

class ZQCBlokB3Bank : public CBlokB3Rekening {
public:
    ZQCBlokB3Bank(int minimum, int maximum) : CBlokB3Rekening(minimum, maximum) {}
    GOM_MEMBERS(ZQCBlokB3Bank, CBlokB3Rekening);
    GOM_SAVED(bKindRekeningVooringevuld, KindRekeningVooringevuld, AD_BOOLEAN);
    GOM_END_MEMBERS();

    void Create() override;
    ZQCRegelB3Bank* regels(unsigned short i) const {
        return static_cast<ZQCRegelB3Bank*>(CBlok::regels(i));
    }
    // The pre-filled balances of the visible rows, whatever their details still ask.
    EVariant VoorinvulTotaal();
};

// The pre-filled balances of the visible rows of a block whose rows can be taken over
// (VoorinvulRij), whatever their details still ask; empty while the block does not apply. The
// bank block and the investment blocks of pre-filled rows share it.
EVariant VoorinvulTotaalVan(CBlokB3Rekening* blok);

// ---- Income-tax layer: accounts abroad ----

// An account abroad has neither the and/or question nor a part.
class ZQCSpecB3BankEnOfVraagInBTL : public ZQCSpecB3BankEnOfVraag {
public:
    bool Valid() override { return false; }
};
class ZQCSpecB3BankDeelSaldoInBTL : public ZQCSpecB3BankDeelSaldo {
public:
    bool Valid() override { return false; }
};
class ZQCSpecB3BankInBTL : public ZQCSpecB3Bank {
public:
    void Create() override;
};

class ZQCRegelB3BankInBTL : public ZQCRegelB3Bank {
public:
    GOM_MEMBERS(ZQCRegelB3BankInBTL, ZQCRegelB3Bank);
    GOM_RULE(ERRLand);
    GOM_END_MEMBERS();
    GOM_OVERRIDE(ERROmschrijving);
    GOM_OVERRIDE(ERRInvoerWaarde);

    ComponentArrayOf<CLand> land;

    void Create() override;
    bool IsLeeg() override;
};

class CBlokB3RekeningInBTL : public CBlokB3Rekening {
public:
    CBlokB3RekeningInBTL(int minimum, int maximum) : CBlokB3Rekening(minimum, maximum) {}
    GOM_MEMBERS(CBlokB3RekeningInBTL, CBlokB3Rekening);
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_BOOLEAN);
    GOM_END_MEMBERS();

    void Create() override;
    bool Valid() override;
    ZQCRegelB3BankInBTL* regels(unsigned short i) const {
        return static_cast<ZQCRegelB3BankInBTL*>(CBlok::regels(i));
    }
};

// The income-tax bank section: off while box 3 is marked pre-filled.
class ZQCBox3Bank : public CBox3Bank {
public:
    GOM_MEMBERS(ZQCBox3Bank, CBox3Bank);
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_BOOLEAN);
    GOM_RULE(VISAanmerkelijkBelang);
    GOM_RULE(VISInkomstenUitOverigWerk);
    GOM_RULE(TXTOverigeRekeningen);
    GOM_RULE(TXTUwNaamNaamVanNaamFiPa);
    GOM_RULE(TXTHadHadden);
    GOM_RULE(TXTUwHetZakelijkVermogenVanNaamFiPa);
    // Unique pre-filled accounts did not fit in the full list, and how many (Box3Voorinvul.cpp).
    GOM_RULE(VISRekeningenNietOvergenomen);
    GOM_RULE(TXTRekeningenNietOvergenomen);
    GOM_END_MEMBERS();

    void Create() override;
    bool Valid() override;
    void InitData() override;
    // The pre-filled balances of the accounts in the Netherlands, read while the section is made
    // to apply; the evaluation cache is cleared before and after.
    EVariant VoorinvulTotaal();

    ZQCBlokB3Bank* Nederland() const { return static_cast<ZQCBlokB3Bank*>(rekInNederland(0)); }
    CBlokB3RekeningInBTL* Buitenland() const {
        return static_cast<CBlokB3RekeningInBTL*>(rekInBuitenland(0));
    }

private:
    bool m_voorinvulTotaal = false;
};

#pragma once

// The pre-filled accounts of one person: domestic bank and securities accounts with their
// balances, foreign accounts, and the dividend tax withheld per account. One account can occur
// in several rows (one per holder, in both persons' lists): the family of holder tests below
// decides who holds it and which row represents it, so that it is shown and taken over once.

#include <string>

#include "runtime/blocks/Blok.h"

class ZQCOvix;

// A balance with the holder's part of it.
class COVIXStand : public Component {
public:
    GOM_MEMBERS(COVIXStand, Component);
    GOM_SAVED(wSaldo, Saldo, AD_WAARDE);
    GOM_SAVED(wSaldoBelang, SaldoBelang, AD_WAARDE);
    GOM_END_MEMBERS();
    void Create() override {}
};

// The balance of an account, also in its own currency as delivered.
class COVIXRekeningStand : public COVIXStand {
public:
    GOM_MEMBERS(COVIXRekeningStand, COVIXStand);
    GOM_SAVED(sSaldoOrigineleValuta, SaldoOrigineleValuta, TextKind(16));
    GOM_SAVED(sCodeOrigineleValuta, CodeOrigineleValuta, TextKind(3));
    GOM_END_MEMBERS();
    bool QueryValidateValue(int member, const char* text) override;
};

namespace ovix {

// The holder tests shared by the account rows and the dividend rows. Row is the concrete row
// class, Blok its list; Row gives ZelfdeRekening, IsKind, HoudersNummer, AangeverRekeningen,
// PartnerRekeningen, NaamRekeninghouder, HulpEnOfRekening and HulpEnOfRekening2.
template <class Row, class Blok>
struct Familie {
    static Row* VindMijZelf(Row* r, Blok* lijst) {
        if (!lijst) return nullptr;
        for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
            Row* ander = lijst->regels(static_cast<unsigned short>(i));
            if (r->ZelfdeRekening(ander)) return ander;
        }
        return nullptr;
    }
    // A same-account row that applies (its holder is the person or a child of the person), held
    // by a child or not: a row that does not apply reads as no child's, and must not stand for
    // the account in the person's place (it is never taken over nor counted).
    static Row* VindMijZelf(Row* r, Blok* lijst, bool kind) {
        if (!lijst) return nullptr;
        for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
            Row* ander = lijst->regels(static_cast<unsigned short>(i));
            if (r->ZelfdeRekening(ander) && ander->Valid() && ander->IsKind() == kind) return ander;
        }
        return nullptr;
    }
    // A same-account row held by the person whose own number is given.
    static bool VindHouder(Row* r, Blok* lijst, const EVariant& nummer) {
        if (!lijst) return false;
        for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
            Row* ander = lijst->regels(static_cast<unsigned short>(i));
            if (r->ZelfdeRekening(ander) && ander->HoudersNummer() == nummer) return true;
        }
        return false;
    }
    static bool VindKind(Row* r, Blok* lijst) {
        if (!lijst) return false;
        for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
            Row* ander = lijst->regels(static_cast<unsigned short>(i));
            if (r->ZelfdeRekening(ander) && ander->IsKind()) return true;
        }
        return false;
    }
    static Row* VindAnderKind(Row* r, Blok* lijst) {
        if (!lijst) return nullptr;
        for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
            Row* ander = lijst->regels(static_cast<unsigned short>(i));
            if (r->ZelfdeRekening(ander) && !(ander->HoudersNummer() == r->HoudersNummer()) &&
                ander->IsKind())
                return ander;
        }
        return nullptr;
    }
    // Four searches, adults before children and the declarant's list first: the first row
    // found represents the account.
    static bool IsUniek(Row* r) {
        Blok* a = r->AangeverRekeningen();
        Blok* p = r->PartnerRekeningen();
        Row* gevonden = VindMijZelf(r, a, false);
        if (!gevonden) gevonden = VindMijZelf(r, p, false);
        if (!gevonden) gevonden = VindMijZelf(r, a, true);
        if (!gevonden) gevonden = VindMijZelf(r, p, true);
        return gevonden == r;
    }
};

// The joint-account description: "en/of-rekening" for declarant and partner, "en/of-rekening
// met " and the other child holder's name for a parent and a child or two children.
struct EnOfInvoer {
    bool aangeverMetPartner = false;
    bool metKind = false;
    bool kindMetKind = false;
    bool enOf = false;   // indicator "02" or "03"
    bool enOf2 = false;  // indicator "02"
    std::string naamAnder;
};
std::string EnOfOmschrijving(const EnOfInvoer& in);

// The holder tests of a row, once for the account rows and the dividend rows: Row (the concrete
// row class, which derives from Houders<Row, Blok>) gives what Familie asks and Valid,
// sIndicatieGezamenlijkBelang and NaamRekeninghouder. Rekeningen.cpp instantiates both kinds.
template <class Row, class Blok>
class Houders {
public:
    // Indicator "02" / "03" / either; false while the row does not apply.
    bool HulpEnOfRekening2();
    bool HulpEnOfRekening3();
    bool HulpEnOfRekening();
    // A same-account row in the declarant's / partner's list.
    bool InOvixAangever();
    bool InOvixPartner();
    // The declarant / partner / a child / another child holds the account.
    bool IsRekeningAangever();
    bool IsRekeningPartner();
    bool IsRekeningKind();
    bool IsRekeningKindMetKind();
    // This row represents the account.
    bool IsUniek();
    bool IsUniekeRekening();
    // Joint holdings (memoised): declarant with partner, one of them with a child, children only,
    // any of these.
    bool HulpDubbeleRekeningAangeverMetPartner();
    bool HulpDubbeleRekeningMetKind();
    bool HulpDubbeleRekeningKindMetKind();
    bool HulpDubbeleRekening();
    bool HulpRekeningControleOuderlijkGezag();
    // The name of the other child holding the account; empty without one.
    EVariant NaamRekeninghouderAnder();
    // The joint-account description (EnOfOmschrijving) of this row.
    std::string HulpBijzonderheidEnOf();

protected:
    ~Houders() = default;
    // The holder's name (the citizen number without one); empty while the row does not apply.
    EVariant NaamVanHouder();

private:
    Row* Zelf() { return static_cast<Row*>(this); }
};

}  // namespace ovix

// Which holders' rows show an account (of a row: it is the representative row of such an account;
// of a list: one of its rows is), shared by the account and dividend-tax rows and their lists (see
// GOM_LIST in runtime/model/MemberTable.h): held jointly by declarant and partner, by one of them,
// or by children only.
#define OVIX_HOUDER_ZICHTBAAR(GOM_SAVED, GOM_RULE) \
    GOM_RULE(VISRekeningGezamenlijk)               \
    GOM_RULE(VISRekeningAangeverPartner)           \
    GOM_RULE(VISRekeningKind)

class ZQCOvixBlokRekening;

// One pre-filled domestic account.
class COVIXRekening : public CRegel, public ovix::Houders<COVIXRekening, ZQCOvixBlokRekening> {
public:
    GOM_MEMBERS(COVIXRekening, CRegel);
    GOM_SAVED(sNaamBank, NaamBank, TextKind(35));
    GOM_SAVED(sRekeningNummer, RekeningNummer, TextKind(34));
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(50));
    GOM_SAVED(sBSN, BSN, TextKind(9));
    GOM_SAVED(sIndicatieKind, IndicatieKind, AD_CHAR);
    GOM_SAVED(sSoort, Soort, TextKind(2));
    GOM_SAVED(sIndicatieGezamenlijkBelang, IndicatieGezamenlijkBelang, TextKind(2));
    GOM_SAVED(wBeginSaldoBouwdepot, BeginSaldoBouwdepot, AD_WAARDE);
    GOM_SAVED(wEindSaldoBouwdepot, EindSaldoBouwdepot, AD_WAARDE);
    GOM_SAVED(wRenteBouwdepot, RenteBouwdepot, AD_WAARDE);
    GOM_SAVED(sRecordType, RecordType, TextKind(2));
    GOM_SAVED(cIndicatieTweeStromen, IndicatieTweeStromen, AD_CHAR);
    GOM_SAVED(bIndicatieSchuldenStroom, IndicatieSchuldenStroom, AD_BOOLEAN);
    GOM_RULE(HulpBijzonderheidRekening);
    GOM_RULE(NaamRekeninghouder);
    GOM_LIST(OVIX_HOUDER_ZICHTBAAR);
    GOM_RULE(VISUniekBouwdepot);
    GOM_RULE(VISNaamRekeninghouder);
    // The kind of account in words, as box 3 takes it: a social investment, venture capital
    // (directly or through a fund), a construction deposit, else an ordinary account or, in a
    // securities list, another investment; empty while the row does not apply.
    GOM_RULE(TXTSoort);
    GOM_END_MEMBERS();

    ComponentArrayOf<COVIXRekeningStand> beginStand;

    void Create() override { beginStand.Create(this, "beginStand", 1); }
    // The owning block applies and the holder is the person or a child of the person.
    bool Valid() override;
    bool QueryValidateValue(int member, const char* text) override;
    // The description holds a non-blank text.
    bool IsVol() override;
    bool IsLeeg() override { return !IsVol(); }

    // The declarant's and (while the partner's stream is taken along) the partner's list of
    // this kind of account.
    virtual ZQCOvixBlokRekening* AangeverRekeningen();
    virtual ZQCOvixBlokRekening* PartnerRekeningen();

    // Code tests; false while the row does not apply.
    bool HulpBouwdepot();
    bool HulpMaatschappelijkeBelegrekening();
    bool HulpDurfkapitaalBelegrekening();
    bool IsKind();

    // The holder family (the tests of ovix::Houders besides).
    bool ZelfdeRekening(COVIXRekening* ander) const;
    const EVariant& HoudersNummer() const { return sBSN; }
    bool RekeningHeeftEenHouder();
    bool HulpRekeningVolledig(bool eenHouder);

private:
    bool SoortIs(const char* code);
};

// One pre-filled securities account: compared with the securities lists.
class ZQCOVIXEffectenRekening : public COVIXRekening {
public:
    ZQCOvixBlokRekening* AangeverRekeningen() override;
    ZQCOvixBlokRekening* PartnerRekeningen() override;
};

// The domestic bank accounts of one person (and the base of the securities accounts).
class ZQCOvixBlokRekening : public CBlok {
public:
    ZQCOvixBlokRekening(int minimum, int maximum) : CBlok(minimum, maximum) {}
    GOM_MEMBERS(ZQCOvixBlokRekening, CBlok);
    GOM_LIST(OVIX_HOUDER_ZICHTBAAR);
    GOM_RULE(VISBouwdepot);
    GOM_RULE(VISBijzonder);
    GOM_END_MEMBERS();
    void Create() override {
        MaakRegels<COVIXRekening>();
        CBlok::Create();
    }
    COVIXRekening* regels(unsigned short i) const {
        return static_cast<COVIXRekening*>(CBlok::regels(i));
    }
    // The construction-deposit interest of the representative rows; empty when none counts.
    EVariant HulpTotaalDepotrente();
    // Some construction deposit has interest above 0.
    bool HulpBouwdepotMetBouwRenteGroter0();

private:
    template <class Test>
    bool EenRegel(Test test);
};

class ZQCOvixBlokEffectenRekening : public ZQCOvixBlokRekening {
public:
    using ZQCOvixBlokRekening::ZQCOvixBlokRekening;
    void Create() override {
        MaakRegels<ZQCOVIXEffectenRekening>();
        ZQCOvixBlokRekening::Create();
    }
};

class ZQCOvixBlokRekeningBuitenland;

// One pre-filled foreign account.
class ZQCOVIXRekeningBuitenland : public CRegel {
public:
    GOM_MEMBERS(ZQCOVIXRekeningBuitenland, CRegel);
    GOM_SAVED(sNaamBank, NaamBank, TextKind(35));
    GOM_SAVED(sRekeningNummer, RekeningNummer, TextKind(34));
    GOM_SAVED(sBSN, BSN, TextKind(9));
    GOM_SAVED(wRenteBedrag, RenteBedrag, AD_WAARDE);
    GOM_SAVED(sSoortRente, SoortRente, TextKind(4));
    GOM_SAVED(sLandCode, LandCode, TextKind(3));
    GOM_RULE(HulpLandESRR);
    GOM_RULE(IsUniekeBankrekening);
    GOM_RULE(IsUniekeBelegingsrekening);
    GOM_END_MEMBERS();

    bool IsVol() override { return !sNaamBank.IsNil(); }
    bool IsLeeg() override { return sNaamBank.IsNil(); }
    // Only the holder's citizen number is checked.
    bool QueryValidateValue(int member, const char* text) override;
    // The list applies and the holder is the person whose data hold the row.
    bool Valid() override;
    bool SoortBehoortTot(const char* const* codes, int aantal) const;
    bool IsBankrekening();
    bool IsBelegingsrekening();
    ZQCOVIXRekeningBuitenland* VindMijZelf(ZQCOvixBlokRekeningBuitenland* lijst);
    bool IsUniek();
};

class ZQCOvixBlokRekeningBuitenland : public CBlok {
public:
    ZQCOvixBlokRekeningBuitenland(int minimum, int maximum) : CBlok(minimum, maximum) {}
    void Create() override {
        MaakRegels<ZQCOVIXRekeningBuitenland>();
        CBlok::Create();
    }
    ZQCOVIXRekeningBuitenland* regels(unsigned short i) const {
        return static_cast<ZQCOVIXRekeningBuitenland*>(CBlok::regels(i));
    }
    EVariant HulpTotaalrenteBankrekeningenBTL();
    EVariant HulpTotaalrenteBelegrekeningenBTL();
};

// The holdings of one person: domestic, foreign and securities accounts.
class ZQCOvixBankEnBeleg : public Component {
public:
    ComponentArrayOf<ZQCOvixBlokRekening> bankRekening;
    ComponentArrayOf<ZQCOvixBlokRekeningBuitenland> bankRekeningBuitenland;
    ComponentArrayOf<ZQCOvixBlokEffectenRekening> effectenRekening;

    void Create() override {
        bankRekening.Create(this, "bankRekening", 1, 1, 40);
        bankRekeningBuitenland.Create(this, "bankRekeningBuitenland", 1, 1, 7);
        effectenRekening.Create(this, "effectenRekening", 1, 1, 40);
    }
    bool ZoekRekeningKindAangever(EVariant nummer, EVariant omschrijving);
    bool ZoekRekeningKindPartner(EVariant nummer, EVariant omschrijving);

private:
    bool ZoekRekeningKind(const EVariant& nummer, const EVariant& omschrijving, ZQCOvix* ouder);
};

class ZQCOvixDividendbelasting;

// The dividend tax withheld on one account for one holder.
class ZQCOvixRegelDividendbelasting
    : public CRegel,
      public ovix::Houders<ZQCOvixRegelDividendbelasting, ZQCOvixDividendbelasting> {
public:
    GOM_MEMBERS(ZQCOvixRegelDividendbelasting, CRegel);
    GOM_SAVED(sBank, Bank, TextKind(70));
    GOM_SAVED(sRekeningnummer, Rekeningnummer, TextKind(34));
    GOM_SAVED(sBSN, BSN, TextKind(9));
    GOM_SAVED(sIndicatieGezamenlijkBelang, IndicatieGezamenlijkBelang, TextKind(2));
    GOM_SAVED(wIngehoudenBelasting, IngehoudenBelasting, AD_WAARDE);
    GOM_RULE(HulpBijzonderheidRekening);
    GOM_LIST(OVIX_HOUDER_ZICHTBAAR);
    GOM_RULE(VISNaamRekeninghouder);
    GOM_RULE(NaamRekeninghouder);
    GOM_END_MEMBERS();

    bool Valid() override;
    bool QueryValidateValue(int member, const char* text) override;
    bool IsVol() override { return !sBank.IsNil(); }
    bool IsLeeg() override { return sBank.IsNil(); }

    ZQCOvixDividendbelasting* AangeverRekeningen();
    ZQCOvixDividendbelasting* PartnerRekeningen();
    bool IsKind();
    bool ZelfdeRekening(ZQCOvixRegelDividendbelasting* ander) const;
    const EVariant& HoudersNummer() const { return sBSN; }
};

class ZQCOvixDividendbelasting : public CBlok {
public:
    ZQCOvixDividendbelasting(int minimum, int maximum) : CBlok(minimum, maximum) {}
    GOM_MEMBERS(ZQCOvixDividendbelasting, CBlok);
    GOM_LIST(OVIX_HOUDER_ZICHTBAAR);
    GOM_RULE(VISBijzonder);
    GOM_END_MEMBERS();
    void Create() override {
        MaakRegels<ZQCOvixRegelDividendbelasting>();
        CBlok::Create();
    }
    ZQCOvixRegelDividendbelasting* regels(unsigned short i) const {
        return static_cast<ZQCOvixRegelDividendbelasting*>(CBlok::regels(i));
    }
    // Copies this person's unique rows into the shared dividend-tax block to set off, after the
    // rows it already holds (GezamenlijkeOvername.cpp).
    void ACT_VI_DIVI();
};

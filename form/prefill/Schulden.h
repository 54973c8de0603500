#pragma once

// The pre-filled debts of one person with their balances at the beginning and the end of the
// year, as the debts wizard reads them.

#include "form/prefill/Rekeningen.h"

// A debt balance, with the balance of the year before.
class COVIXSchuldStand : public COVIXStand {
public:
    GOM_MEMBERS(COVIXSchuldStand, COVIXStand);
    GOM_SAVED(wSaldoTMinEen, SaldoTMinEen, AD_WAARDE);
    GOM_END_MEMBERS();
    bool Valid() override { return true; }
    bool QueryValidateValue(int member, const char* text) override;
};

class ZQCOVIXBlokSchuld;

class ZQCOVIXSchuld : public CRegel {
public:
    GOM_MEMBERS(ZQCOVIXSchuld, CRegel);
    GOM_SAVED(sNaamBank, NaamBank, TextKind(35));
    GOM_SAVED(sRekeningNummer, RekeningNummer, TextKind(34));
    GOM_SAVED(sSoort, Soort, TextKind(2));
    GOM_SAVED(sBSN, BSN, TextKind(9));
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(50));
    GOM_SAVED(wRenteBedragInEuro, RenteBedragInEuro, AD_WAARDE);
    GOM_SAVED(wRenteBedragEWS, RenteBedragEWS, AD_WAARDE);
    GOM_SAVED(sSoortRente, SoortRente, TextKind(2));
    GOM_SAVED(sIndicatieGezamenlijkBelang, IndicatieGezamenlijkBelang, TextKind(2));
    GOM_SAVED(sRecordType, RecordType, TextKind(2));
    GOM_SAVED(cIndicatieTweeStromen, IndicatieTweeStromen, AD_CHAR);
    // The row applies and represents its debt over both persons' lists.
    GOM_RULE(IsUniekeSchuld);
    // The interest due: in euro, or else the own-home interest.
    GOM_RULE(HLPVerschuldigdeRente);
    GOM_END_MEMBERS();

    ComponentArrayOf<COVIXSchuldStand> beginStand;
    ComponentArrayOf<COVIXSchuldStand> eindStand;

    void Create() override {
        beginStand.Create(this, "beginStand", 1);
        eindStand.Create(this, "eindStand", 1);
    }
    bool Valid() override;
    bool QueryValidateValue(int member, const char* text) override;
    bool IsVol() override { return Valid(); }
    bool IsLeeg() override { return !Valid(); }

    ZQCOVIXSchuld* VindMijZelf(ZQCOVIXBlokSchuld* lijst);
    bool IsUniek();
    bool BepaalOvixSchuldZowelAangeverAlsPartner();
    bool HulpIsHypotheek();
    bool HulpEnOfRekening();
    // "ews", "box3" or empty.
    EVariant HulpTPlus1();
    bool HulpDeSchuldIsEenTPlus1Schuld();
};

class ZQCOVIXBlokSchuld : public CBlok {
public:
    ZQCOVIXBlokSchuld(int minimum, int maximum) : CBlok(minimum, maximum) {}
    GOM_MEMBERS(ZQCOVIXBlokSchuld, CBlok);
    GOM_RULE(VISMinimaalEenSchuldAanwezig);
    // The construction-deposit interest of both persons.
    GOM_RULE(TXTDepotrente);
    GOM_RULE(VISDepotrente);
    GOM_END_MEMBERS();
    void Create() override {
        MaakRegels<ZQCOVIXSchuld>();
        CBlok::Create();
    }
    ZQCOVIXSchuld* regels(unsigned short i) const {
        return static_cast<ZQCOVIXSchuld*>(CBlok::regels(i));
    }
    int AantalSchulden();
    bool MaxEenEigenWoningTevensHeelJaarHoofdverblijf();
};

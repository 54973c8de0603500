#pragma once

// The pre-filled premiums (annuity and disability insurance), the year-room figures, the study
// finance and the answer record.

#include <string>
#include <vector>

#include "form/prefill/Inkomsten.h"

// One premium: insurer, policy number, premium and record code; it applies when complete.
class COVIXRegelLijfrenteEnAovPremies : public COVIXRegel {
public:
    GOM_MEMBERS(COVIXRegelLijfrenteEnAovPremies, COVIXRegel);
    GOM_SAVED(sVerzekeraar, Verzekeraar, TextKind(60));
    GOM_SAVED(sPolisnummer, Polisnummer, TextKind(20));
    GOM_SAVED(wPremie, Premie, AD_WAARDE);
    GOM_SAVED(sCode, Code, TextKind(20));
    GOM_END_MEMBERS();
    // The row holds something but is not complete (a disability premium without its code): it
    // does not apply, so the take-over leaves it out; the user is told and the printout names it.
    bool NietOvergenomen() { return !IsLeeg() && !IsVol(); }
    // "bij insurer (polisnummer number, premie amount)", each part only when given.
    std::string Omschrijving();
    bool IsVol() override {
        return !sVerzekeraar.IsNil() && !sPolisnummer.IsNil() && !wPremie.IsNil() && !sCode.IsNil();
    }
    bool IsLeeg() override {
        return sVerzekeraar.IsNil() && sPolisnummer.IsNil() && wPremie.IsNil() && sCode.IsNil();
    }
};

class COVIXBlokLijfrenteEnAovPremies : public COVIXBlok<COVIXRegelLijfrenteEnAovPremies> {
public:
    using COVIXBlok::COVIXBlok;
    // Some row applies (is complete).
    bool Valid() override;
    // The descriptions of the rows not taken over (NietOvergenomen), in row order.
    std::vector<std::string> NietOvergenomen();
};

// The ten amounts behind the year room.
class COVIXJaarruimte : public Component {
public:
    GOM_MEMBERS(COVIXJaarruimte, Component);
    GOM_SAVED(wTotLoonTegenwArbeid, TotLoonTegenwArbeid, AD_WAARDE);
    GOM_SAVED(wInkDienstbetrekkingZonderLH, InkDienstbetrekkingZonderLH, AD_WAARDE);
    GOM_SAVED(wTotLoonVrArbeid, TotLoonVrArbeid, AD_WAARDE);
    GOM_SAVED(wTotBuitenlInkTegenwArbeid, TotBuitenlInkTegenwArbeid, AD_WAARDE);
    GOM_SAVED(wTotBuitenlInkVrArbeid, TotBuitenlInkVrArbeid, AD_WAARDE);
    GOM_SAVED(wAftrKostenAlim, AftrKostenAlim, AD_WAARDE);
    GOM_SAVED(wAftrekbKostenPerUitk, AftrekbKostenPerUitk, AD_WAARDE);
    GOM_SAVED(wNettoResWerkzaamh, NettoResWerkzaamh, AD_WAARDE);
    GOM_SAVED(wNettoResTerbeschikVerm, NettoResTerbeschikVerm, AD_WAARDE);
    GOM_SAVED(wTotReisaftrek, TotReisaftrek, AD_WAARDE);
    GOM_END_MEMBERS();
    void Create() override {}
    // One of the ten amounts is given.
    bool Valid() override;
    bool QueryValidateValue(int member, const char* text) override;
};

// One study period.
class ZQCOVIXBeursPeriode : public COVIXRegel {
public:
    GOM_MEMBERS(ZQCOVIXBeursPeriode, COVIXRegel);
    GOM_SAVED(wTypeOpleiding, TypeOpleiding, WS_GETAL);
    GOM_SAVED(dPeriodeBegin, PeriodeBegin, AD_DATUM);
    GOM_SAVED(dPeriodeEind, PeriodeEind, AD_DATUM);
    GOM_RULE(TXTSoortOnderwijs);
    GOM_RULE(TXTBeginMaand);
    GOM_RULE(TXTEindMaand);
    GOM_END_MEMBERS();
    // The kind of education is given.
    bool IsVol() override { return !wTypeOpleiding.IsNil(); }
    bool IsLeeg() override {
        return wTypeOpleiding.IsNil() && dPeriodeBegin.IsNil() && dPeriodeEind.IsNil();
    }
    // The month's name while the period applies; empty otherwise.
    EVariant MaandNaarTXT(int maand);
};

class ZQCOVIXBeursAangifteJaarPeriode : public ZQCOVIXBeursPeriode {};

// A period of an earlier year: it applies only within its row's year.
class ZQCOVIXBeursVorigeJarenPeriode : public ZQCOVIXBeursPeriode {
public:
    bool Valid() override;
};

// The grant of the tax year with its periods.
class ZQCOVIXBeursAangifteJaarBlok : public CBlok {
public:
    ZQCOVIXBeursAangifteJaarBlok(int minimum, int maximum) : CBlok(minimum, maximum) {}
    GOM_MEMBERS(ZQCOVIXBeursAangifteJaarBlok, CBlok);
    GOM_SAVED(wOntvangenBeurs, OntvangenBeurs, AD_WAARDE);
    // The tax year as text while the block applies.
    GOM_RULE(Jaar);
    GOM_END_MEMBERS();
    void Create() override;
    bool Valid() override;
    bool QueryValidateValue(int member, const char* text) override;
    ZQCOVIXBeursAangifteJaarPeriode* regels(unsigned short i) const {
        return static_cast<ZQCOVIXBeursAangifteJaarPeriode*>(CBlok::regels(i));
    }
};

// One earlier year: year, final loan, grant and twelve periods.
class ZQCOVIXBeursVorigeJarenRegel : public COVIXRegel {
public:
    GOM_MEMBERS(ZQCOVIXBeursVorigeJarenRegel, COVIXRegel);
    GOM_SAVED(sJaar, Jaar, TextKind(4));
    GOM_SAVED(wDefinitieveLening, DefinitieveLening, AD_WAARDE);
    GOM_SAVED(wOntvangenBeurs, OntvangenBeurs, AD_WAARDE);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCOVIXBeursVorigeJarenPeriode> periodes;

    void Create() override { periodes.Create(this, "periodes", 12); }
    bool IsVol() override { return !sJaar.IsNil(); }
    bool IsLeeg() override {
        return sJaar.IsNil() && wDefinitieveLening.IsNil() && wOntvangenBeurs.IsNil();
    }
    // 12 while the row applies, else empty.
    EVariant MaxAantalPeriodes();
};

class ZQCOVIXBeursVorigeJarenBlok : public CBlok {
public:
    ZQCOVIXBeursVorigeJarenBlok(int minimum, int maximum) : CBlok(minimum, maximum) {}
    void Create() override;
    // Some period of some row applies.
    bool Valid() override;
    ZQCOVIXBeursVorigeJarenRegel* regels(unsigned short i) const {
        return static_cast<ZQCOVIXBeursVorigeJarenRegel*>(CBlok::regels(i));
    }
};

class COVIXStudieFinanciering : public Component {
public:
    ComponentArrayOf<ZQCOVIXBeursAangifteJaarBlok> beursAangifteJaar;
    ComponentArrayOf<ZQCOVIXBeursVorigeJarenBlok> beursVorigeJaren;

    void Create() override {
        beursAangifteJaar.Create(this, "beursAangifteJaar", 1, 1, 12);
        beursVorigeJaren.Create(this, "beursVorigeJaren", 1, 1, 10);
    }
    bool Valid() override;
    // A tax-year grant while that block applies, or the year of the first earlier-years row.
    bool IsGevuld();
};

// An answer letter, a text and an amount, all transient.
class COVIXNiad : public Component {
public:
    GOM_MEMBERS(COVIXNiad, Component);
    GOM_TRANSIENT(cAntwoord, Antwoord, AD_CHAR);
    GOM_TRANSIENT(sTekst, Tekst, TextKind(72));
    GOM_TRANSIENT(wBedrag, Bedrag, AD_WAARDE);
    GOM_END_MEMBERS();
    void Create() override {}
    bool QueryValidateValue(int member, const char* text) override;
};

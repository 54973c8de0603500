#pragma once

// The pre-filled real estate: up to ten properties per person from the property-valuation
// register, each with up to two occupancy situations and the register's qualification. The
// rules decide which record represents a property over both persons' lists, whether a property
// is pre-qualified, and merge the periods of overlapping records.

#include <string>
#include <vector>

#include "form/prefill/OnroerendeZakenBasis.h"

// The register's qualification of one situation.
class ZQCOvixOZKwalificatie : public Component {
public:
    GOM_MEMBERS(ZQCOvixOZKwalificatie, Component);
    GOM_SAVED(wIndicatie, Indicatie, WS_GETAL);
    GOM_END_MEMBERS();
    void Create() override {}
    bool QueryValidateValue(int member, const char* text) override;
    bool IsLeeg() const { return wIndicatie.IsNil(); }
    bool IsHoofdverblijf() { return Is(1); }
    bool IsAanhorigheid() { return Is(2); }
    bool IsTweedeWoning() { return Is(3); }
    bool IsOverigeOnroerendeBezittingen() { return Is(4); }

private:
    bool Is(int code);
};

class ZQCOvixRegelOZSituatie : public ZQCRegelOZSituatie {
public:
    GOM_MEMBERS(ZQCOvixRegelOZSituatie, ZQCRegelOZSituatie);
    GOM_SAVED(dBeginDatum, BeginDatum, AD_DATUM);
    GOM_SAVED(dEindDatum, EindDatum, AD_DATUM);
    // The period merged with an overlapping record of the same property.
    GOM_RULE(HulpBeginDagMnd);
    GOM_RULE(HulpEindDagMnd);
    GOM_END_MEMBERS();
    GOM_OVERRIDE(TXTBewoning);
    GOM_OVERRIDE(BERBeginDatum);
    GOM_OVERRIDE(BEREindDatum);
    GOM_OVERRIDE(BERBeginDagMnd);
    GOM_OVERRIDE(BEREindDagMnd);

    ComponentArrayOf<ZQCOvixOZKwalificatie> kwalificatie;

    void Create() override { kwalificatie.Create(this, "kwalificatie", 1); }
    // The owning block applies and the row is not empty.
    bool Valid() override;
    bool IsVol() override;
    bool IsLeeg() override;
    bool QueryValidateValue(int member, const char* text) override;
};

class ZQCOvixBlokOZSituatie : public ZQCBlokOZSituatie {
public:
    using ZQCBlokOZSituatie::ZQCBlokOZSituatie;
    void Create() override {
        MaakRegels<ZQCOvixRegelOZSituatie>();
        ZQCBlokOZSituatie::Create();
    }
    ZQCOvixRegelOZSituatie* regels(unsigned short i) const {
        return static_cast<ZQCOvixRegelOZSituatie*>(CBlok::regels(i));
    }
};

class ZQCOvixBlokOnroerendeZaken;

class ZQCOvixRegelOnroerendeZaken : public ZQCRegelOnroerendeZaken {
public:
    GOM_MEMBERS(ZQCOvixRegelOnroerendeZaken, ZQCRegelOnroerendeZaken);
    // The row applies and represents its property over both persons' lists.
    GOM_RULE(IsUniekeOnroerendeZaak);
    GOM_END_MEMBERS();

    void Create() override {
        situatie.Create<ZQCOvixBlokOZSituatie>(this, "situatie", 1, 1, 2);
        ZQCRegelOnroerendeZaken::Create();
    }
    bool IsVol() override;
    bool QueryValidateValue(int member, const char* text) override;
    ZQCOvixBlokOZSituatie* situaties() const {
        return static_cast<ZQCOvixBlokOZSituatie*>(situatie(0));
    }

    EVariant EersteBegindatumSituatieWoning();
    EVariant LaatsteBegindatumSituatieWoning();
    // Pre-qualification for box 3 and as main residence (whole tax year).
    bool HulpTMinEenWoning();
    bool HulpTMinEenSituatieOnrZaak();
    bool VergelijkWozObject(ZQCOvixRegelOnroerendeZaken* ander);
    bool SituatieGelijk(ZQCOvixRegelOnroerendeZaken* ander);
    bool SituatieOverlappend(ZQCOvixRegelOnroerendeZaken* ander);
    ZQCOvixRegelOnroerendeZaken* VindMijZelf(ZQCOvixBlokOnroerendeZaken* lijst);
    ZQCOvixRegelOnroerendeZaken* VindSituatieOverlap(ZQCOvixBlokOnroerendeZaken* lijst);
    bool IsUniek();
    bool HulpOnroerendeZaakZowelAangeverAlsPartner();
    // The property's own data (value, address, municipality) are complete but no situation is:
    // the file leaves out how or when it was used. Such a row applies nowhere, so it is not
    // placed; the overview shows it and the take-over says so.
    bool NietGeplaatst();
    // "address in municipality (WOZ-waarde value)", read as stored: the row does not apply.
    std::string Omschrijving();
    EVariant HulpBeginDagMndOverlap();
    EVariant HulpEindDagMndOverlap();

private:
    bool HeelBelastingjaar();
};

class ZQCOvixBlokOnroerendeZaken : public ZQCBlokOnroerendeZaken {
public:
    ZQCOvixBlokOnroerendeZaken(int minimum, int maximum)
        : ZQCBlokOnroerendeZaken(minimum, maximum) {}
    GOM_MEMBERS(ZQCOvixBlokOnroerendeZaken, ZQCBlokOnroerendeZaken);
    // The block applies and holds a full property, or one that is not placed (the overview
    // shows both).
    GOM_RULE(VISOnroerendeZaken);
    GOM_END_MEMBERS();
    void Create() override {
        MaakRegels<ZQCOvixRegelOnroerendeZaken>();
        ZQCBlokOnroerendeZaken::Create();
    }
    ZQCOvixRegelOnroerendeZaken* regels(unsigned short i) const {
        return static_cast<ZQCOvixRegelOnroerendeZaken*>(CBlok::regels(i));
    }
    // The descriptions of the properties not placed, in list order.
    std::vector<std::string> NietGeplaatstePanden();
    // The same joined by " en "; empty when there are none.
    std::string NietGeplaatst();
};

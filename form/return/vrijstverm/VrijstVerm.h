#pragma once

// The shared layer of the exemption section of one person ("vrijstVerm"): its done flags, the
// subsection of periods not insured ("vrijstVermPV") with its two insured periods, and the
// operations the tax computation calls. The income-tax classes (form/foreign/) derive from these
// and override the hooks; the return and the computation see the section through this layer
// only.

#include "runtime/model/Component.h"

class ZQCACAangifte;

// A period of compulsory insurance within the tax year, as two day-months.
class CVrijstVermPVPeriode : public Component {
public:
    GOM_MEMBERS(CVrijstVermPVPeriode, Component);
    GOM_SAVED(dmVanPeriode, VanPeriode, AD_DAGMND);
    GOM_SAVED(dmTotPeriode, TotPeriode, AD_DAGMND);
    GOM_VRULE(PeriodeVan);
    GOM_VRULE(PeriodeTot);
    GOM_VRULE(ERRVerplichtVerzekerdOK);
    GOM_VRULE(ERRVerplichtVerzekerdEenDag);
    GOM_VRULE(ERRVerplichtVerzekerdVanGeboorteOK);
    GOM_VRULE(ERRVerplichtVerzekerdTotOverlijdenOK);
    GOM_VRULE(PeriodeVanNietHeelJaar);
    GOM_VRULE(PeriodeTotNietHeelJaar);
    GOM_END_MEMBERS();

    // The stored period is 1 January to 31 December.
    bool HeelJaar();
    // A typed from-day after the stored to-day (or a to-day before the from-day) is refused with
    // a message; the stored period stays as it was.
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;
    void Create() override {}

    static constexpr const char* kMeldingVolgorde =
        "De begindatum van de periode ligt na de einddatum. Vul een periode in die begint "
        "voordat hij eindigt.";

protected:
    // The person's return (owner of the section that owns the subsection).
    ZQCACAangifte* Aangifte() const;
};

class CVerplichtVerzekerdAOWANW : public CVrijstVermPVPeriode {};
class CVerplichtVerzekerdAWBZZVW : public CVrijstVermPVPeriode {};

// Periods not insured, with the operations the computation reads.
class CVrijstVermPV : public Component {
public:
    GOM_MEMBERS(CVrijstVermPV, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_VRULE(WRNGeenVrijstVerm);
    GOM_VRULE(WRNHeleJaarGeenCorrectie);
    GOM_VRULE(TXTUwHetPremieInkomenVanNaamFiPaKuntKan);
    GOM_END_MEMBERS();

    // The subsection is filled in: the premiums then count with its periods.
    virtual bool IsIngevuld();
    // The premium days when the subsection is not filled in: the days of tax liability.
    virtual EVariant DefaultPremiePlichtDagen();
    // Not insured under AWBZ/ZVW in the whole year.
    virtual bool HeleJaarVrijgesteldAWBZZVW();
    // The insured income and the income for the premium reduction as the computation reads them.
    virtual EVariant InkVerzekerdBedrag();
    virtual EVariant InkVerminderingBedrag();

    ComponentArrayOf<CVerplichtVerzekerdAOWANW> verplichtVerzekerdAOWANW;
    ComponentArrayOf<CVerplichtVerzekerdAWBZZVW> verplichtVerzekerdAWBZZVW;

    void InitData() override {}
    void Create() override;
    bool Valid() override { return true; }

protected:
    ZQCACAangifte* Aangifte() const;
};

// The exemption section of one person.
class CVrijstVerm : public Component {
public:
    GOM_MEMBERS(CVrijstVerm, Component);
    GOM_TRANSIENT(bTaskDone, TaskDone, AD_BOOLEAN);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_END_MEMBERS();

    ComponentArrayOf<CVrijstVermPV> vrijstVermPV;

    // The double-taxation relief ("dubbelBel"), built by the income-tax layer: its totals, which
    // the computation and box 1 call, are empty here.
    enum class BronBlok { kLoon, kSport, kDividend };  // the blocks of dubbelBelBox1
    // dubbelBelBox1: the foreign income to exempt; of a block the income under the credit method
    // and the foreign tax withheld on it; the total of the wages block.
    virtual EVariant TotaalVrijstelling() { return EVariant(WS_BEDRAG); }
    virtual EVariant SomVerrekenbareInkomsten(BronBlok) { return EVariant(WS_BEDRAG); }
    virtual EVariant Bronbelasting(BronBlok) { return EVariant(WS_BEDRAG); }
    virtual EVariant LoonBedrag() { return EVariant(WS_BEDRAG); }
    // dubbelBelBox2: the dividend block's total and the foreign tax withheld on it.
    virtual EVariant DividendBox2Bedrag() { return EVariant(WS_BEDRAG); }
    virtual EVariant DividendBox2Bronbelasting() { return EVariant(WS_BEDRAG); }
    // dubbelBelBox3: the foreign source tax to credit and the foreign assets to exempt.
    virtual EVariant TotaalBronBelasting() { return EVariant(WS_BEDRAG); }
    virtual EVariant VrijstellingBox3Totaal() { return EVariant(WS_BEDRAG); }

    void Create() override;
    // Applies with its person, while the declarant (and a partner where there is one) is
    // identified, and for the partner only in a joint return.
    bool Valid() override;
};

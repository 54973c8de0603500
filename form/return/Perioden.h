#pragma once

// Periods within the tax year and dates of the partner relations: the part of the year of the
// marriage and of the shared address, the partner's date of death and the date of a request for
// divorce, with the tests the relations use and the error rules the screens show. A period is a
// pair of day-months of the tax year. The owner's questions are found by their child names.

#include "runtime/model/Component.h"

class CPeriode : public Component {
public:
    GOM_MEMBERS(CPeriode, Component);
    GOM_SAVED(dmVan, Van, AD_DAGMND);
    GOM_SAVED(dmTot, Tot, AD_DAGMND);
    GOM_END_MEMBERS();

    bool Vanaf0101();
    bool TotEnMet3112();
    bool HeleJaar();
    bool NietHeleJaar();
    bool Voor3112();
    bool Na0101();
    bool Beantwoord() override;
    // The day and month of Tot in the tax year; an empty date when the period does not apply.
    EVariant TotInclusiefJaar();

    void Create() override {}
    bool Valid() override = 0;
};

// The part of the year in which the two lived at one address.
class CAdresPeriode : public CPeriode {
public:
    bool Valid() override;
};

// The part of the year in which the two were married.
class CGetrouwdPeriode : public CPeriode {
public:
    GOM_MEMBERS(CGetrouwdPeriode, CPeriode);
    GOM_VRULE(ERRScheidingsdatumAnders);
    GOM_VRULE(ERRDatumNiet0101);
    GOM_VRULE(ERRVoorOverlijden);
    GOM_END_MEMBERS();

    bool Valid() override;
};

// The partner's date of death.
class COverlijdensDatum : public Component {
public:
    GOM_MEMBERS(COverlijdensDatum, Component);
    GOM_SAVED(dDatum, Datum, AD_DATUM);
    GOM_VRULE(ERRNietInBelJaar);
    GOM_VRULE(ERRVoorGeboortePartner);
    GOM_END_MEMBERS();

    bool Beantwoord() override;
    // The date's day and month; an empty day-month when it does not apply.
    EVariant DagMaand();

    void Create() override {}
    bool Valid() override;
};

class CGetrouwdOverlijdensDatum : public COverlijdensDatum {
public:
    GOM_MEMBERS(CGetrouwdOverlijdensDatum, COverlijdensDatum);
    GOM_VRULE(ERRVoorEindeRelatie);
    GOM_VRULE(ERRVoorEindeGBA);
    GOM_END_MEMBERS();
};

class CSamenwonendOverlijdensDatum : public COverlijdensDatum {
public:
    GOM_MEMBERS(CSamenwonendOverlijdensDatum, COverlijdensDatum);
    GOM_VRULE(ERRVoorEindeAdresPeriode);
    GOM_END_MEMBERS();
};

// The date of a request for divorce.
class CScheidingsVerzoekDatum : public Component {
public:
    GOM_MEMBERS(CScheidingsVerzoekDatum, Component);
    GOM_SAVED(dVerzoekDatum, VerzoekDatum, AD_DATUM);
    GOM_VRULE(ERRNietInRange);
    GOM_END_MEMBERS();

    bool Beantwoord() override;
    EVariant DagMaand();
    // Applies and the request lies in the tax year (memoised).
    bool LigtInBelJaar();

    void Create() override {}
    bool Valid() override;
};

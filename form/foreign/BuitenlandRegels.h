#pragma once

// The rows and blocks of foreign income behind the relief for double taxation: the country field
// that offers only relief countries, the itemised rows (description, amount, country), the
// rows whose income may carry a foreign withholding tax (credit method) or be exempt (exemption
// method), the sport and wage rows with their questions, and the foreign assets of box 3.

#include "form/return/lists/Land.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"

class ZQCDubbelBelBox1;
class ZQCDubbelBelBox3;
class ZQCACAangifte;

// The country of a relief row: only the countries flagged for relief are offered.
class ZQCDubbelBelastLand : public CLand {
public:
    bool NextIsInFilter() override;
    // The flag letters of the chosen (offered) country; empty when none.
    virtual const char* Filter();
    virtual bool LandCodeIs(char letter);
    virtual bool LandCodeIsNiet(char letter);
};

// One foreign income: description, amount and country.
class ZQCRegelSpecBuitenland : public CRegel {
public:
    static constexpr std::size_t kLandNaamMax = 24;

    GOM_MEMBERS(ZQCRegelSpecBuitenland, CRegel);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(35));
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_RULE(TXTGekozenLand);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCDubbelBelastLand> land;

    void Create() override;
    bool IsVol() override;
    bool IsLeeg() override;

protected:
    // Description, amount and country all empty / all filled.
    bool SpecLeeg();
    bool SpecVol();
};

// A block of foreign-income rows; each concrete block says when it applies.
class ZQCBlokSpecBuitenland : public CBlok {
public:
    ZQCBlokSpecBuitenland(int minimum, int maximum) : CBlok(minimum, maximum) {}

    GOM_MEMBERS(ZQCBlokSpecBuitenland, CBlok);
    GOM_VRULE(WRNBedragNietOK);
    GOM_END_MEMBERS();

    ZQCRegelSpecBuitenland* regels(unsigned short i) const {
        return static_cast<ZQCRegelSpecBuitenland*>(CBlok::regels(i));
    }
    // The total of all rows' amounts (rows that do not apply read empty).
    EVariant Bedrag();
    // A visible row has the country "BEL".
    EVariant BelgieIngevuld();

    void Create() override;
    bool Valid() override = 0;
};

// Other foreign box-1 income, exempt.
class ZQCBlokSpecBuitenlandBox1 : public ZQCBlokSpecBuitenland {
public:
    ZQCBlokSpecBuitenlandBox1() : ZQCBlokSpecBuitenland(1, 6) {}
    bool Valid() override;
    GOM_OVERRIDE(WRNBedragNietOK);
};

// The foreign tax withheld on one row: applies only when the row takes the credit method.
class ZQCBronbelasting : public CBedrag {
public:
    GOM_MEMBERS(ZQCBronbelasting, CBedrag);
    GOM_RULE(WRNBronbelastingTeHoog);
    GOM_RULE(WRNBronbelasting03TeHoog);
    GOM_RULE(WRNBronbelasting025TeHoog);
    GOM_RULE(ERRRegelOK);
    GOM_END_MEMBERS();

    bool Valid() override;
    // The withheld tax is above the row amount times factor, rounded up to whole euros.
    EVariant BronbelastingTeHoog(double factor);
};

class ZQCSportBronbelasting : public ZQCBronbelasting {
public:
    bool Valid() override;
};

class ZQCLoonBronbelasting : public ZQCBronbelasting {
public:
    bool Valid() override;
};

// Whether the country of a sport row withheld tax; asked for countries flagged S.
class ZQCHoudtBuitenlandBelastingInVraag : public CVraag {
public:
    bool Valid() override;
};

// Whether a wage row is a pension or benefit from that country; asked for countries flagged C.
class ZQCPensioenOfUitkeringUitLandVraag : public CVraag {
public:
    bool Valid() override;
};

// Whether the person worked on board a ship or aircraft; asked for countries flagged L.
class ZQCWerknemerOpSchipOfVliegtuigVraag : public CVraag {
public:
    bool Valid() override;
};

// A foreign income whose withholding tax may be credited.
class ZQCRegelBronBuitenland : public ZQCRegelSpecBuitenland {
public:
    ComponentArrayOf<ZQCBronbelasting> bronbelasting;

    void Create() override;
    bool IsVol() override;
    bool IsLeeg() override;
    // After an amount edit the withheld tax is written again, so that the screen's transaction
    // holds it (one undo record).
    void evtAfterSetValue(MemberFn member) override;
    // The row's amount above 0 and its country flagged with the letter.
    bool PositiefMetVlag(char letter);
};

class ZQCRegelSportBronBuitenland : public ZQCRegelBronBuitenland {
public:
    ComponentArrayOf<ZQCHoudtBuitenlandBelastingInVraag> houdtBuitenlandBelastingInVraag;
    void Create() override;
};

class ZQCRegelLoonBronBuitenland : public ZQCRegelBronBuitenland {
public:
    ComponentArrayOf<ZQCPensioenOfUitkeringUitLandVraag> pensioenOfUitkeringUitLandVraag;
    ComponentArrayOf<ZQCWerknemerOpSchipOfVliegtuigVraag> werknemerOpSchipOfVliegtuigVraag;
    void Create() override;
};

// A block of rows with withholding tax: the sums of the credit and the exemption method.
class ZQCBlokBronBuitenland : public ZQCBlokSpecBuitenland {
public:
    ZQCBlokBronBuitenland(int minimum, int maximum) : ZQCBlokSpecBuitenland(minimum, maximum) {}

    GOM_MEMBERS(ZQCBlokBronBuitenland, ZQCBlokSpecBuitenland);
    GOM_RULE(VISBronbelasting);
    GOM_END_MEMBERS();

    ZQCRegelBronBuitenland* regels(unsigned short i) const {
        return static_cast<ZQCRegelBronBuitenland*>(CBlok::regels(i));
    }
    // Over the visible rows: the withheld tax, the income under the credit method and the
    // income under the exemption method.
    EVariant Bronbelasting();
    EVariant SomVerrekenbareInkomsten();
    EVariant SomVrijstellingsInkomsten();

    void Create() override;
    // The box-2 dividend: applies with its owner.
    bool Valid() override;

protected:
    // Over the visible rows: the parts' values (credit) or the amounts of the rows whose part
    // applies or not.
    enum class Som { kBron, kVerrekenbaar, kVrijgesteld };
    EVariant Optellen(Som som);
    // The common frame of the box-1 amount warnings: the block total above the comparison amount.
    bool BedragBovenVergelijking(ZQCDubbelBelBox1* box1, const EVariant& vergelijking);
    ZQCACAangifte* Aangifte();
};

class ZQCBlokBronBuitenlandBox1 : public ZQCBlokBronBuitenland {
public:
    ZQCBlokBronBuitenlandBox1() : ZQCBlokBronBuitenland(1, 6) {}
    bool Valid() override;
    GOM_OVERRIDE(WRNBedragNietOK);
};

class ZQCBlokBronBuitenlandBox3 : public ZQCBlokBronBuitenland {
public:
    ZQCBlokBronBuitenlandBox3() : ZQCBlokBronBuitenland(1, 3) {}
    bool Valid() override;
};

class ZQCBlokSportBronBuitenland : public ZQCBlokBronBuitenland {
public:
    ZQCBlokSportBronBuitenland() : ZQCBlokBronBuitenland(1, 6) {}
    void Create() override;
    bool Valid() override;
    GOM_OVERRIDE(WRNBedragNietOK);
};

// Foreign wages and pensions, possibly taken over from the pre-filled data.
class ZQCBlokLoonBronBuitenland : public ZQCBlokBronBuitenland {
public:
    ZQCBlokLoonBronBuitenland() : ZQCBlokBronBuitenland(1, 16) {}

    GOM_MEMBERS(ZQCBlokLoonBronBuitenland, ZQCBlokBronBuitenland);
    GOM_SAVED(bVooringevuld, Vooringevuld, AD_BOOLEAN);
    GOM_RULE(CheckOvixLanden);
    GOM_END_MEMBERS();

    ZQCRegelLoonBronBuitenland* regels(unsigned short i) const {
        return static_cast<ZQCRegelLoonBronBuitenland*>(CBlok::regels(i));
    }
    // The code when the row's country choice offers it, else empty.
    static EVariant CheckLandLijst(const EVariant& code);

    void Create() override;
    bool Valid() override;
    GOM_OVERRIDE(WRNBedragNietOK);
};

// One foreign asset of box 3: description, assets, debts, country, net value.
class ZQCRegelBuitenland : public CRegel {
public:
    GOM_MEMBERS(ZQCRegelBuitenland, CRegel);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(35));
    GOM_SAVED(wBezittingen, Bezittingen, AD_WAARDE);
    GOM_SAVED(wSchulden, Schulden, AD_WAARDE);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<CLand> land;

    void Create() override;
    bool IsVol() override;
    bool IsLeeg() override;
};

class ZQCBlokBuitenland : public CBlok {
public:
    ZQCBlokBuitenland() : CBlok(1, 3) {}

    GOM_MEMBERS(ZQCBlokBuitenland, CBlok);
    GOM_VRULE(ERRGeenBedragIngevuld);
    GOM_VRULE(WRNGeenSchuldenIngevuld);
    GOM_VRULE(WRNGeenBezittingenIngevuld);
    GOM_END_MEMBERS();

    ZQCRegelBuitenland* regels(unsigned short i) const {
        return static_cast<ZQCRegelBuitenland*>(CBlok::regels(i));
    }
    // The net foreign assets of the visible rows.
    EVariant Totaal();

    void Create() override;
    bool Valid() override;

private:
    // A visible row matches (the scan stops at the first).
    template <class Test>
    bool EenRegel(Test test);
};

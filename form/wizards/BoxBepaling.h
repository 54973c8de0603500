#pragma once

// The box determination of the real-estate wizard: the properties of the household (at most 20),
// each with its property-tax value data, its occupancy situations and the questions that decide
// in which box and on which line of the return the property belongs.
//
// The questions, the property row, the situation block and the property list ask each other:
// the questions look at the situations and at the other properties, the outcome of a property
// looks at its questions. All four are declared here with every operation; the bodies are in
// files of their own: BoxBepVragen.cpp (questions and completeness), BoxBepSituatie.cpp (a
// situation row and its change events), BoxBepPand.cpp (property row and list),
// BoxBepUitkomst.cpp (outcome, classification and checks), BoxBepPerioden.cpp (special period,
// box-3 date, WOZ value, ownership) and BoxBepTeksten.cpp (wording and visibility). Every chain
// of rules ends at stored answers and situations; a debug build stops on a memoised rule asked
// again while it computes (Cache::Memo).

#include <string>

#include "form/prefill/OnroerendeZakenBasis.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"

class ZQCBoxBepRegelOnroerendeZaken;
class ZQCBoxBepBlokOnroerendeZaken;
class ZQCBoxBepBlokOZSituatie;

// ---------------------------------------------------------------------------------------------
// Value and question classes

// A date question: the day from which something held.
class ZQCBoxBepDatum : public Component {
public:
    GOM_MEMBERS(ZQCBoxBepDatum, Component);
    GOM_SAVED(dDatum, Datum, AD_DATUM);
    // The date applies and lies on or after 1 January of the tax year.
    GOM_RULE(ERRNietInJaar);
    GOM_END_MEMBERS();
    void Create() override {}
    bool Beantwoord() override { return !Datum().IsNil(); }
};

// The share of a property the person owned, 1 to 100 percent.
class ZQCBoxBepPercentageEigendom : public CPercentage {
public:
    void Create() override {}
    bool Beantwoord() override { return !Waarde().IsNil(); }
    // The owner's "volledigVraag" is answered No.
    bool Valid() override;
    // A typed value below 1 or above 100 is refused with message 5420.
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;
};

// Ownership of a property: wholly owned, or which share.
class ZQCBoxBepEigendom : public Component {
public:
    ComponentArrayOf<CVraag> volledigVraag;
    ComponentArrayOf<ZQCBoxBepPercentageEigendom> percentage;
    void Create() override {
        volledigVraag.Create(this, "volledigVraag", 1);
        percentage.Create(this, "percentage", 1);
    }
    // Both children are answered or do not apply.
    bool Compleet();
};

// An amount question.
class ZQCCBedrag : public CBedrag {
public:
    bool Beantwoord() override { return !Bedrag().IsNil(); }
};

class ZQCBoxBepWaardeOnroerendeZaak : public ZQCCBedrag {
public:
    bool Valid() override;
};

// The three date questions and the three ownership groups differ only in when they apply.
#define BOXBEP_KLASSE(Klasse, Basis) \
    class Klasse : public Basis {    \
    public:                          \
        bool Valid() override;       \
    }

BOXBEP_KLASSE(ZQCBoxBepDatumWoningGeenHoofdverblijf, ZQCBoxBepDatum);
BOXBEP_KLASSE(ZQCBoxBepDatumWoningGeenHoofdverblijfBlok1, ZQCBoxBepDatum);
BOXBEP_KLASSE(ZQCBoxBepDatumOpnameVerpleeghuis, ZQCBoxBepDatum);
BOXBEP_KLASSE(ZQCBoxBepEigendomBlok4, ZQCBoxBepEigendom);
BOXBEP_KLASSE(ZQCBoxBepEigendomBlok9, ZQCBoxBepEigendom);
BOXBEP_KLASSE(ZQCBoxBepEigendomBlok12, ZQCBoxBepEigendom);
BOXBEP_KLASSE(ZQCBoxBepWoningVroegerHoofdverblijf, CVraag);
BOXBEP_KLASSE(ZQCBoxBepWoningVroegerHoofdverblijfTeKoop, CVraag);
BOXBEP_KLASSE(ZQCBoxBepWoningBedoeldAlsToekomstigHoofdverblijf, CVraag);
BOXBEP_KLASSE(ZQCBoxBepWoningVroegerHoofdverblijfVerpleeghuis, CVraag);
BOXBEP_KLASSE(ZQCBoxBepWoningOnbewoondUitgezonden, CVraag);
BOXBEP_KLASSE(ZQCBoxBepWoningVroegerHoofdverblijfBewoondDoorPartner, CVraag);
BOXBEP_KLASSE(ZQCBoxBepPandGebruiktVoorOnderneming, CVraag);
BOXBEP_KLASSE(ZQCBoxBepPandGebruiktVoorEigenOnderneming, CVraag);
BOXBEP_KLASSE(ZQCBox3gewijzigdVraag, CVraag);
BOXBEP_KLASSE(ZQCBoxBepTerreinBedoeldVoorToekomstigHoofdverblijf, CVraag);

#undef BOXBEP_KLASSE

// The property belongs with a main residence (an appurtenance).
class ZQCBoxBepOnroerendeZaakBijHoofdverblijf : public CVraag {
public:
    bool Valid() override;
    // The first seven characters of an address are one of the special postcodes that stand for
    // an address without a postcode of its own.
    static bool WoningHeeftBijzonderePostcode(const char* tekst);
};

// ---------------------------------------------------------------------------------------------
// One occupancy situation of a property in the wizard: a code and a period of the tax year.
class ZQCBoxBepRegelOZSituatie : public ZQCRegelOZSituatie {
public:
    GOM_MEMBERS(ZQCBoxBepRegelOZSituatie, ZQCRegelOZSituatie);
    GOM_SAVED(dmBeginDagMnd, BeginDagMnd, AD_DAGMND);
    GOM_SAVED(dmEindDagMnd, EindDagMnd, AD_DAGMND);
    // "Rij n", n the row number.
    GOM_RULE(TXTRijX);
    GOM_END_MEMBERS();
    GOM_OVERRIDE(TXTBewoning);
    GOM_OVERRIDE(BERBeginDatum);
    GOM_OVERRIDE(BEREindDatum);
    GOM_OVERRIDE(BERBeginDagMnd);
    GOM_OVERRIDE(BEREindDagMnd);

    bool IsVol() override;
    bool IsLeeg() override;
    // Around a value saved from a screen: a changed situation reopens its own property and every
    // other property whose outcome moved by it.
    void evtBeforeSetValue(MemberFn member) override;
    void evtAfterSetValue(MemberFn member) override;
    // Within the changes of the current screen the code changed to or from main residence, or
    // the period of a main residence changed.
    bool GewijzigdHoofdverblijf();

private:
    bool IsSituatieVeld(MemberFn member);
    ZQCBoxBepBlokOZSituatie* Blok() const;
};

// The situations of one property, with the outcome of its box determination.
class ZQCBoxBepBlokOZSituatie : public ZQCBlokOZSituatie {
public:
    using ZQCBlokOZSituatie::ZQCBlokOZSituatie;
    GOM_MEMBERS(ZQCBoxBepBlokOZSituatie, ZQCBlokOZSituatie);
    GOM_RULE(ACTbDone);
    GOM_RULE(ERRNotDone);
    GOM_RULE(ERRExclusiviteitGeenWoningEnTerrein);
    GOM_RULE(ERRCheckOverlap);
    GOM_RULE(WRNNietAansluitendeHoofdverblijfSituaties);
    GOM_RULE(TXTBeginDatumBewoondAnder);
    GOM_RULE(TXTBeginDatumOnbewoond);
    GOM_RULE(TXTDeWoningHetPandHetTerreinLower);
    GOM_RULE(TXTDitPandDitTerreinDezeWoning);
    GOM_RULE(TXTDitPandDitTerreinDezeWoningLower);
    GOM_RULE(TXTPandDatTerreinDatWoningDieLower);
    GOM_RULE(TXTEindDatumBewoondAnder);
    GOM_RULE(TXTEindDatumOnbewoond);
    GOM_RULE(TXTOverlappenSluitenNietAan);
    GOM_RULE(TXTSpecificerenWijzigen);
    GOM_RULE(TXTWasUEnOfNaamFiPaDeEnigeEigenaren);
    GOM_RULE(TXTWerdenOfWerd);
    GOM_RULE(TXTHoevenOfHoeft);
    GOM_RULE(TXTBeginDatumBouwterrein);
    GOM_RULE(TXTEindDatumBouwterrein);
    GOM_RULE(VISAansluitendGeenOverlap);
    GOM_RULE(VISBevatSituatieOnbewoond);
    GOM_RULE(VISMeerInvulvelden);
    GOM_RULE(VISSpecificerenWijzigen);
    GOM_RULE(VISSpecificerenWijzigenOfNietZichtbaar);
    GOM_RULE(VISUitkomstVoorgekwalificeerd);
    GOM_RULE(VISOnroerendeGezamenlijk);
    GOM_RULE(VISTXTPeriodenOverlappenSluitenNietAan);
    GOM_RULE(VISTXTWoningInBox1BijzondereSituatieEnBox3OverigeOnroerendeZaak);
    GOM_RULE(VISTXTWoningInBox1BijzondereSituatie);
    GOM_RULE(VISTXTWoningInBox1DeelHoofdverblijfDeelBijzondereSituatie);
    GOM_RULE(VISTXTWoningInBox3OverigeOnroerendeZaak);
    GOM_RULE(VISTXTWoningInBox1EnBox3OverigeOnroerendeZaak);
    GOM_RULE(VISTXTWoningInBox3TweedeWoning);
    GOM_RULE(VISTXTWoningInBox1EnBox3TweedeWoning);
    GOM_RULE(VISTXTInkomstenInBox1);
    GOM_RULE(VISTXTWoningInBox1InkomstenInBox1);
    GOM_RULE(VISTXTWoningInBox1WOZBijHoofdverblijfVooringevuld);
    GOM_RULE(VISTXTWoningInBox1WOZBijHoofdverblijfHandmatig);
    GOM_RULE(VISTXTWoningNietVermelden);
    GOM_RULE(VISTXTAlleenSituatieHoofdverblijf);
    GOM_RULE(VISTXTWoningInBox1DeelHoofdverblijf);
    GOM_RULE(VISTXTVoorgekwalWoningBox3OverigeOZ);
    GOM_RULE(VISTXTVoorgekwalWoningBox3TweedeWoning);
    GOM_END_MEMBERS();

    void Create() override {
        MaakRegels<ZQCBoxBepRegelOZSituatie>();
        ZQCBlokOZSituatie::Create();
    }
    ZQCBoxBepRegelOZSituatie* regels(unsigned short i) const {
        return static_cast<ZQCBoxBepRegelOZSituatie*>(CBlok::regels(i));
    }
    ZQCBoxBepRegelOnroerendeZaken* Pand() const;
    ZQCBoxBepBlokOnroerendeZaken* Lijst() const;

    // The outcome code of the property (see UitkomstCode), -1 for none.
    int UitkomstRekenhulp();
    // The outcome before a change elsewhere; only the change events and a deletion use it.
    int iVorigeUitkomst = -1;

    // Classification of the property.
    bool SituatieHoofdverblijfAanwezig();
    bool HulpWoningBijzondereSituatie();
    bool HulpWoningTeKoopHoofdverblijf();
    bool HulpWoningToekomstigHoofdverblijf();
    bool HulpWoningUitzending();
    bool HulpWoningVroegerePartner();
    bool HulpWoningVerzorgingshuis();
    bool HulpWoningBouwterrein();
    bool HulpOverigeOnroerendeZaken();
    bool HulpTweedeWoning();
    bool HulpDeWoningIsOfWasHoofdverblijf();
    bool HulpOverneembaar();
    bool HulpSituatiesAfzonderlijkOvernemen();

    // Periods, box-3 date, WOZ value and ownership.
    EVariant HulpPeriodeBox1BijzondereSituatie(ePeriode p);
    bool HulpMinimaalEenPeriodeBox3();
    EVariant HulpDatumBox3WoningVan();
    // The WOZ value with those of the appurtenances of this main residence; objectnummer gets
    // the WOZ object number of the first appurtenance (at most 12 characters), or is emptied.
    EVariant HulpWozWaardeIncluisEvtAanhorigheden(std::string& objectnummer);
    EVariant HulpEigendomspercentage();

private:
    bool Aansluitend();
    bool OutcomeBasis(bool aansluitendNodig);
    bool Hoofdverblijfmatch();
    int Aantal(eBewoning c) { return AantalWoning(c); }
    EVariant Begin(eBewoning c) { return BeginPeriode(c); }
    EVariant Eind(eBewoning c) { return EindPeriode(c); }
    // The wording of the property: 0 building, 1 land, 2 several, 3 home.
    int Soort();
    bool Meervoud();
};

// ---------------------------------------------------------------------------------------------
// One property of the wizard.
class ZQCBoxBepRegelOnroerendeZaken : public ZQCRegelOnroerendeZaken {
public:
    GOM_MEMBERS(ZQCBoxBepRegelOnroerendeZaken, ZQCRegelOnroerendeZaken);
    GOM_SAVED(bVerwijderd, Verwijderd, AD_BOOLEAN);
    GOM_SAVED(bOvixBronAangever, OvixBronAangever, AD_BOOLEAN);
    GOM_SAVED(bOvixBronPartner, OvixBronPartner, AD_BOOLEAN);
    GOM_SAVED(bIsVoorgekwalificeerdBox3, IsVoorgekwalificeerdBox3, AD_BOOLEAN);
    GOM_SAVED(bIsVoorgekwalificeerdHoofdverblijf, IsVoorgekwalificeerdHoofdverblijf, AD_BOOLEAN);
    GOM_RULE(PostcodeGemeenteWoningWOZ);
    GOM_RULE(PostcodeGemeenteEigenWoning);
    GOM_RULE(TXTWozObjectnummer);
    GOM_RULE(PRTme);
    GOM_RULE(VISAlleVragenBeantwoord);
    GOM_RULE(ACTVerwijder);
    GOM_RULE(WRNOpnieuwInvullen);
    GOM_RULE(VISBlok2);
    GOM_RULE(VISBlok3);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCBoxBepBlokOZSituatie> situatieOrg;
    ComponentArrayOf<ZQCBoxBepOnroerendeZaakBijHoofdverblijf> onroerendeZaakBijHoofdverblijf;
    ComponentArrayOf<ZQCBoxBepWoningVroegerHoofdverblijf> woningVroegerHoofdverblijf;
    ComponentArrayOf<ZQCBoxBepWoningVroegerHoofdverblijfTeKoop> vroegerHoofdverblijfTeKoop;
    ComponentArrayOf<ZQCBoxBepDatumWoningGeenHoofdverblijfBlok1> datumWoningGeenHoofdverblijfBlok1;
    ComponentArrayOf<ZQCBoxBepWoningBedoeldAlsToekomstigHoofdverblijf>
        woningBedoeldAlsToekomstigHoofdverblijf;
    ComponentArrayOf<ZQCBoxBepWoningVroegerHoofdverblijfVerpleeghuis>
        woningVroegerHoofdverblijfVerpleeghuis;
    ComponentArrayOf<ZQCBoxBepDatumOpnameVerpleeghuis> datumOpnameVerpleeghuis;
    ComponentArrayOf<ZQCBoxBepEigendomBlok9> eigendomBlok9;
    ComponentArrayOf<ZQCBoxBepWoningOnbewoondUitgezonden> woningOnbewoondUitgezonden;
    ComponentArrayOf<ZQCBoxBepEigendomBlok12> eigendomBlok12;
    ComponentArrayOf<ZQCBoxBepWoningVroegerHoofdverblijfBewoondDoorPartner>
        woningVroegerHoofdverblijfBewoondDoorPartner;
    ComponentArrayOf<ZQCBoxBepDatumWoningGeenHoofdverblijf> datumWoningGeenHoofdverblijf;
    ComponentArrayOf<ZQCBoxBepEigendomBlok4> eigendomBlok4;
    ComponentArrayOf<ZQCBoxBepPandGebruiktVoorOnderneming> pandGebruiktVoorOnderneming;
    ComponentArrayOf<ZQCBoxBepPandGebruiktVoorEigenOnderneming> pandGebruiktVoorEigenOnderneming;
    ComponentArrayOf<ZQCBoxBepWaardeOnroerendeZaak> waardeOnroerendeZaak;
    ComponentArrayOf<ZQCBox3gewijzigdVraag> box3gewijzigdVraag;
    ComponentArrayOf<ZQCBoxBepTerreinBedoeldVoorToekomstigHoofdverblijf>
        terreinBedoeldVoorToekomstigHoofdverblijf;

    void Create() override;
    // The base test (owner applies, value, address and municipality given) and not deleted.
    bool Valid() override;

    // The live situations ("situatie").
    ZQCBoxBepBlokOZSituatie* Situaties() const {
        return static_cast<ZQCBoxBepBlokOZSituatie*>(situatie(0));
    }
    ZQCBoxBepBlokOnroerendeZaken* Lijst() const;
    // The situations with that code, 0 when the property does not apply.
    int AantalWoning(eBewoning c);

    // Completeness of the question groups.
    bool AlleVragenBlok1_BeantwoordOfNietGesteld();
    bool AlleVragenBlok2_BeantwoordOfNietGesteld();
    bool AlleVragenBlok4_BeantwoordOfNietGesteld();
    bool AlleVragenBlok5_BeantwoordOfNietGesteld();
    bool AlleVragenBlok9_BeantwoordOfNietGesteld();
    bool AlleVragenBlok12_BeantwoordOfNietGesteld();
    bool AlleVragenBlok13_BeantwoordOfNietGesteld();
};

// The properties of the household in the wizard.
class ZQCBoxBepBlokOnroerendeZaken : public ZQCBlokOnroerendeZaken {
public:
    using ZQCBlokOnroerendeZaken::ZQCBlokOnroerendeZaken;
    GOM_MEMBERS(ZQCBoxBepBlokOnroerendeZaken, ZQCBlokOnroerendeZaken);
    GOM_RULE(VISAlleOnroerendeZakenVerwijderd);
    GOM_RULE(VISLetOpAanhorigheid);
    GOM_RULE(TXTOnrZakenUitAangeverEnPartnerBericht);
    GOM_RULE(TXTOmschrijvingWoningMetNietAansluitendeHoofdverblijfSituaties);
    GOM_RULE(TXTOmschrijvingOnroerendeZaakExclusiviteitFout);
    GOM_RULE(WRNNietAansluitendeHoofdverblijfSituaties);
    GOM_RULE(WRNMaxAantalWoningHoofdverblijf);
    GOM_RULE(WRNMaxAantalWoningBijzondereSituatie);
    GOM_RULE(WRNMaxAantalWoningTweedeWoning);
    GOM_RULE(WRNMaxAantalOverigeOnroerendeZaak);
    GOM_RULE(ERRExclusiviteitGeenWoningEnTerrein);
    GOM_END_MEMBERS();

    void Create() override {
        MaakRegels<ZQCBoxBepRegelOnroerendeZaken>();
        ZQCBlokOnroerendeZaken::Create();
    }
    ZQCBoxBepRegelOnroerendeZaken* regels(unsigned short i) const {
        return static_cast<ZQCBoxBepRegelOnroerendeZaken*>(CBlok::regels(i));
    }
    ZQCBoxBepRegelOnroerendeZaken* Regel(int i) const {
        return regels(static_cast<unsigned short>(i));
    }

    int AantalWoning(eBewoning c);
    int AantalHulpBijzondereSituaties();
    int AantalHulpTweedeWoning();
    int AantalHulpOverigeOnroerendeZaken();
};

#pragma once

// One debt of the debts wizard ("schuldSpecificatie(i)") and the small tree of questions and
// amounts below it: what the money was spent on, the account's balances and interest, prepaid
// interest and a construction deposit, the person's share of a joint account, the next-year
// questions of a debt the pre-filled data already settle, and the splits over purposes and over
// box 1 and box 3. Each class lists its members once, in table order: the saved object indexes
// and the return data file depend on the order of the children and of the tables.

#include "runtime/blocks/SimpleValues.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

class ZQCSchulden;
class ZQCSchuldSpecificatie;

// ---- Pre-filled balances and the next-year questions ----

// The balances and interest of the debt as the pre-filled data gave them.
class ZQCSchuldOvixSaldo : public Component {
public:
    GOM_MEMBERS(ZQCSchuldOvixSaldo, Component);
    GOM_SAVED(wBegin, Begin, AD_WAARDE);
    GOM_SAVED(wEinde, Einde, AD_WAARDE);
    GOM_SAVED(wRente, Rente, AD_WAARDE);
    GOM_RULE(VISOvixSaldoBegin);
    GOM_RULE(VISOvixSaldoEinde);
    GOM_END_MEMBERS();
    void Create() override {}
};

// The questions of a debt whose pre-filled record says how it is treated next year.
class ZQCSchuldGebruiktVoorEWVraag : public CVraag {
public:
    bool Valid() override;
};
class ZQCSchuldTPlus1RenteVooruitbetaaldVraag : public CVraag {
public:
    bool Valid() override;
};
class ZQCSchuldTPlus1RenteVooruitbetaald : public CBedrag {
public:
    GOM_MEMBERS(ZQCSchuldTPlus1RenteVooruitbetaald, CBedrag);
    GOM_RULE(ERRVooruitBetaaldeRenteGroterDanBetaaldeRente);
    GOM_END_MEMBERS();
    bool Valid() override;
};
class ZQCSchuldBox3SituatieGelijkVraag : public CVraag {
public:
    bool Valid() override;
};
class ZQCSchuldTPlus1BouwdepotVraag : public CVraag {
public:
    bool Valid() override;
};
class ZQCSchuldTPlus1BouwdepotVerrekenenVraag : public CVraag {
public:
    bool Valid() override;
};
class ZQCSchuldTPlus1TeVerrekenenDepotrente : public CBedrag {
public:
    GOM_MEMBERS(ZQCSchuldTPlus1TeVerrekenenDepotrente, CBedrag);
    GOM_RULE(ERRTeVerrekenenDepotrenteGroterDanBetaaldeRente);
    GOM_END_MEMBERS();
    bool Valid() override;
};

class ZQCSchuldTPlus1Vragen : public Component {
public:
    GOM_MEMBERS(ZQCSchuldTPlus1Vragen, Component);
    GOM_RULE(TXTVerminderdMetVooruitBetaaldeRente);
    GOM_RULE(TXTVerminderdMetVooruitBetaaldeRenteOfDepotRenteOfVooruitBetaaldeRenteEnDepotrente);
    GOM_RULE(VISToonUitkomstBox1);
    GOM_RULE(VISToonUitkomstBox3);
    GOM_RULE(VISToonUitkomstTPlus1);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCSchuldGebruiktVoorEWVraag> schuldGebruiktVoorEWVraag;
    ComponentArrayOf<ZQCSchuldTPlus1RenteVooruitbetaaldVraag> renteVooruitbetaaldVraag;
    ComponentArrayOf<ZQCSchuldTPlus1RenteVooruitbetaald> renteVooruitbetaald;
    ComponentArrayOf<ZQCSchuldBox3SituatieGelijkVraag> schuldBox3SituatieGelijkVraag;
    ComponentArrayOf<ZQCSchuldTPlus1BouwdepotVraag> nieuwBouwDepotVraag;
    ComponentArrayOf<ZQCSchuldTPlus1BouwdepotVerrekenenVraag>
        ontvangenDepotVerrekenenMetBetaaldeRente;
    ComponentArrayOf<ZQCSchuldTPlus1TeVerrekenenDepotrente> teVerrekenenDepotrente;

    void Create() override;
    bool Valid() override;
    ZQCSchuldSpecificatie* Schuld() const;
};

// ---- Spending purposes ----

class ZQCSchuldSamenMetFipaVraag : public CVraag {
public:
    bool Valid() override;
};
class ZQCSchuldDoelHoofdDoelVolledigVraag : public CVraag {
public:
    bool Valid() override;
};
class ZQCSchuldDoelHoofdverblijfVraag : public CVraag {
public:
    bool Valid() override;
};
class ZQCSchuldDoelConsumptiefVraag : public CVraag {
public:
    bool Valid() override;
};
class ZQCSchuldDoelOverigeVraag : public CVraag {
public:
    bool Valid() override;
};

// The four other purposes: plain questions that apply exactly when the group applies.
class ZQCSchuldDoelOverig : public Component {
public:
    ComponentArrayOf<CVraag> overigWerkVraag;
    ComponentArrayOf<CVraag> tbsOnroerendeZaakVraag;
    ComponentArrayOf<CVraag> overigeOnroerendeZaakVraag;
    ComponentArrayOf<CVraag> aanmerkelijkbelangAandelenVraag;

    void Create() override;
    bool Valid() override;
};

class ZQCSchuldBestedingsdoelen : public Component {
public:
    GOM_MEMBERS(ZQCSchuldBestedingsdoelen, Component);
    GOM_RULE(HulpOverwaarde);
    GOM_RULE(VISOverwaardeVragenNietGetoondOfBeantwoord);
    GOM_RULE(TXTGedeeltelijk1);
    GOM_RULE(TXTGedeeltelijk2);
    GOM_RULE(ERRGeenSchuldDoelGeselecteerd);
    // "Also for something else" answered yes while none of the purposes that follow is.
    GOM_RULE(ERRGeenOverigDoelGeselecteerd);
    // "Not wholly" for the main purpose answered, while that purpose is the only one given.
    GOM_RULE(ERRNietHelemaalZonderAnderDoel);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCSchuldSamenMetFipaVraag> schuldSamenMetFipaVraag;
    ComponentArrayOf<ZQCSchuldDoelHoofdDoelVolledigVraag> hoofdDoelVolledigVraag;
    ComponentArrayOf<ZQCSchuldDoelHoofdverblijfVraag> hoofdverblijfVraag;
    ComponentArrayOf<ZQCSchuldDoelConsumptiefVraag> consumptiefVraag;
    ComponentArrayOf<ZQCSchuldDoelOverigeVraag> overigeVraag;
    ComponentArrayOf<ZQCSchuldDoelOverig> overig;

    void Create() override;
    bool Valid() override;
    ZQCSchuldSpecificatie* Schuld() const;

    // Every applicable purpose question is answered.
    EVariant HulpAlleVragenBeantwoord();
    // A purpose that counts is answered yes (shares of a substantial interest and "also other
    // purposes" do not count).
    EVariant Hulp1VraagMetJaBeantwoord();
    // The debt has exactly one spending purpose.
    EVariant HulpExact1BestedingsDoel();
    // The debt financed the main residence: partly, or a mortgage wholly.
    bool HoofdverblijfDoel();
};

// ---- The account's totals and the person's share ----

class ZQCSchuldWaardeSchuldBegin : public CBedrag {
public:
    bool Valid() override;
};

class ZQCSchuldWaardeSchuld : public Component {
public:
    ComponentArrayOf<ZQCSchuldWaardeSchuldBegin> begin;
    ComponentArrayOf<CBedrag> einde;
    ComponentArrayOf<CBedrag> rente;

    void Create() override;
    bool Valid() override;
};

class ZQCSchuldDeelEnOfBegin : public CBedrag {
public:
    bool Valid() override;
};
class ZQCSchuldDeelEnOfEind : public CBedrag {
public:
    bool Valid() override;
};

class ZQCSchuldDeelEnOf : public Component {
public:
    GOM_MEMBERS(ZQCSchuldDeelEnOf, Component);
    GOM_RULE(TXTDeelVanDeWaardeOpBeginHoofdletter);
    GOM_RULE(TXTDeelVanDeWaardeOpEindeHoofdletter);
    GOM_RULE(TXTDeelVanBetaaldeRenteHoofdletter);
    GOM_RULE(TXTDeelVanDeWaarde);
    GOM_RULE(TXTDeelVanBetaaldeRente);
    GOM_RULE(TXTVooruitbetaaldeRente);
    GOM_RULE(
        TXTVerminderdMetVooruitBetaaldeRenteOfDepotRenteOfVooruitBetaaldeRenteEnDepotrenteZonderComa);
    GOM_RULE(ERRBeginUwDeelGroterDanSchuldOpRekening);
    GOM_RULE(ERREindeUwDeelGroterDanSchuldOpRekening);
    GOM_RULE(ERRUwDeelGroterDanRenteOpRekening);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCSchuldDeelEnOfBegin> begin;
    ComponentArrayOf<ZQCSchuldDeelEnOfEind> einde;
    ComponentArrayOf<CBedrag> rente;

    void Create() override;
    bool Valid() override;
    ZQCSchuldSpecificatie* Schuld() const;

    // The share asked is that of the user and the fiscal partner together.
    bool HulpDeelUitvraagSamen();
    // The share asked is the partner's: the debt is the partner's alone.
    bool HulpDeelUitvraagPartner();
    // ", verminderd met ..." after the interest's label, or empty.
    EVariant TXTVerminderdMetVooruitBetaaldeRenteOfDepotRenteOfVooruitBetaaldeRenteEnDepotrente();
};

// ---- Prepaid interest and the construction deposit ----

class ZQCSchuldRenteVooruitbetaaldVraag : public CVraag {
public:
    bool Valid() override;
};
class ZQCSchuldRenteVooruitbetaald : public CBedrag {
public:
    GOM_MEMBERS(ZQCSchuldRenteVooruitbetaald, CBedrag);
    GOM_RULE(ERRVooruitBetaaldeRenteGroterDanBetaaldeRente);
    GOM_END_MEMBERS();
    bool Valid() override;
};
class ZQCBouwdepotVraag : public CVraag {
public:
    bool Valid() override;
};
class ZQCBouwdepotVerrekenenVraag : public CVraag {
public:
    bool Valid() override;
};
class ZQCTeVerrekenenDepotrente : public CBedrag {
public:
    GOM_MEMBERS(ZQCTeVerrekenenDepotrente, CBedrag);
    GOM_RULE(ERRTeVerrekenenDepotrenteGroterDanBetaaldeRente);
    GOM_END_MEMBERS();
    bool Valid() override;
};

// ---- The split of the balances over the purposes ----

class ZQCSchuldSaldoRenteBegin : public CBedrag {
public:
    bool Valid() override;
};
class ZQCSchuldSaldoRenteEind : public CBedrag {
public:
    bool Valid() override;
};
class ZQCSchuldVerdelingDoelenBegin : public CBedrag {
public:
    bool Valid() override;
};
class ZQCSchuldVerdelingDoelenEind : public CBedrag {
public:
    bool Valid() override;
};

// The main-residence part: its interest and its balances.
class ZQCSchuldSaldoRente : public Component {
public:
    GOM_MEMBERS(ZQCSchuldSaldoRente, Component);
    GOM_SAVED(wRente, Rente, AD_WAARDE);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCSchuldSaldoRenteBegin> begin;
    ComponentArrayOf<ZQCSchuldSaldoRenteEind> einde;

    void Create() override;
};

// A part at 1 January and at 31 December.
class ZQCSchuldSaldoDeel : public Component {
public:
    ComponentArrayOf<ZQCSchuldVerdelingDoelenBegin> begin;
    ComponentArrayOf<ZQCSchuldVerdelingDoelenEind> einde;

    void Create() override;
};
class ZQCSchuldSaldoDeelPartner : public ZQCSchuldSaldoDeel {
public:
    bool Valid() override;
};

class ZQCSchuldVerdelingDoelen;

class ZQCSchuldDoelBox1Hoofdverblijf : public Component {
public:
    GOM_MEMBERS(ZQCSchuldDoelBox1Hoofdverblijf, Component);
    GOM_RULE(ERRIngevuldeRenteHogerDanPlafond);
    GOM_RULE(WRNIngevuldeRenteGelijkAanPlafond);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCSchuldSaldoRente> saldo;

    void Create() override;
    bool Valid() override;
};

class ZQCSchuldDoelBox3Consumptief : public Component {
public:
    ComponentArrayOf<ZQCSchuldSaldoDeel> saldo;
    void Create() override;
    bool Valid() override;
};
class ZQCSchuldDoelBox3OverigOnroerendeZaak : public Component {
public:
    ComponentArrayOf<ZQCSchuldSaldoDeel> saldo;
    void Create() override;
    bool Valid() override;
};

// A box-1 purpose split between the filer and the partner.
class ZQCSchuldDoelROWTBS : public Component {
public:
    ComponentArrayOf<ZQCSchuldSaldoDeel> saldoAangever;
    ComponentArrayOf<ZQCSchuldSaldoDeelPartner> saldoPartner;
    void Create() override;
    ZQCSchuldVerdelingDoelen* Verdeling() const;
    // The filer's part plus the partner's, at 1 January and at 31 December.
    EVariant TotaalBegin();
    EVariant TotaalEinde();
};
class ZQCSchuldDoelBox1OverigWerk : public ZQCSchuldDoelROWTBS {
public:
    bool Valid() override;
};
class ZQCSchuldDoelBox1tbsOnroerendeZaak : public ZQCSchuldDoelROWTBS {
public:
    bool Valid() override;
};

class ZQCSchuldVerdelingDoelen : public Component {
public:
    GOM_MEMBERS(ZQCSchuldVerdelingDoelen, Component);
    GOM_RULE(TXTToerekenenTeRekenenOfGebruikt);
    GOM_RULE(VISVerdeelTekst);
    GOM_RULE(VISOverwaardeBox3);
    GOM_RULE(ERRTotaalSchuldDoelLagerDanRekeningSaldo);
    GOM_RULE(ERRTotaalSchuldDoelHogerDanRekeningSaldo);
    // The amounts the parts must add up to, in words, for the totals' messages.
    GOM_RULE(TXTTeVerdelenSchuld);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCSchuldDoelBox1Hoofdverblijf> hoofdverblijf;
    ComponentArrayOf<ZQCSchuldDoelBox3Consumptief> consumptief;
    ComponentArrayOf<ZQCSchuldDoelBox1OverigWerk> overigWerk;
    ComponentArrayOf<ZQCSchuldDoelBox1tbsOnroerendeZaak> tbsOnroerendeZaak;
    ComponentArrayOf<ZQCSchuldDoelBox3OverigOnroerendeZaak> overigeOnroerendeZaak;

    void Create() override;
    bool Valid() override;
    ZQCSchuldSpecificatie* Schuld() const;

    // The parts at 1 January plus the surplus value that burdens the debt, and the parts at 31
    // December.
    EVariant HulpTotaalVanUitsplitsingBegin();
    EVariant HulpTotaalVanUitsplitsingEinde();
    // What of the cap at 1 January no part takes, when surplus value of a sold home burdens the
    // debt (held at 0); empty otherwise.
    EVariant HulpOverwaardeDrukkendeOpDeSchuldOp0101();
    // The division applies and an amount it asks for is still empty.
    bool OpenBedragen();
};

// ---- The split between the own home and box 3 ----

// A main-residence part and an other part of one amount of the debt.
class ZQCSchuldVerdelingSaldo : public Component {
public:
    GOM_MEMBERS(ZQCSchuldVerdelingSaldo, Component);
    GOM_SAVED(wHoofdverblijf, Hoofdverblijf, AD_WAARDE);
    GOM_SAVED(wAnderDeel, AnderDeel, AD_WAARDE);
    // The two parts add up to more than the amount they split (an error), or to less (a
    // warning): the screens name that amount, the debt's cap.
    GOM_RULE(ERRDelenHogerDanTeVerdelen);
    GOM_RULE(WRNDelenLagerDanTeVerdelen);
    GOM_END_MEMBERS();
    void Create() override {}
    // The amount the two parts split: the debt's cap of this row (empty here).
    virtual EVariant TeVerdelen();
};
class ZQCSchuldVerdelingSaldoBegin : public ZQCSchuldVerdelingSaldo {
public:
    bool Valid() override;
    EVariant TeVerdelen() override;
};
class ZQCSchuldVerdelingSaldoEinde : public ZQCSchuldVerdelingSaldo {
public:
    bool Valid() override;
    EVariant TeVerdelen() override;
};
class ZQCSchuldZelfVerdeeldeRente : public ZQCSchuldVerdelingSaldo {
public:
    bool Valid() override;
    EVariant TeVerdelen() override;
};

class ZQCSchuldAutomatischVerdeeldeRente : public Component {
public:
    GOM_MEMBERS(ZQCSchuldAutomatischVerdeeldeRente, Component);
    GOM_RULE(HulpHoofdverblijf);
    GOM_RULE(HulpAnderDeel);
    GOM_END_MEMBERS();
    void Create() override {}
    bool Valid() override;
};

class ZQCSchuldOpgenomenEnAfgelostVraag : public CVraag {
public:
    bool Valid() override;
};
class ZQCSchuldMeerdereRentePercentagesVraag : public CVraag {
public:
    bool Valid() override;
};

class ZQCSchuldVerdelingBox1Box3 : public Component {
public:
    GOM_MEMBERS(ZQCSchuldVerdelingBox1Box3, Component);
    GOM_RULE(TXTOmschrijvingSchuldDoel);
    GOM_RULE(TXTOmschrijvingSchuldDoelRegel1);
    GOM_RULE(TXTOmschrijvingSchuldDoelRegel2);
    GOM_RULE(TXTOmschrijvingSchuldDoelKleineLetter);
    GOM_RULE(VISUitkomstSituatie1);
    GOM_RULE(VISUitkomstSituatie2);
    GOM_RULE(VISUitkomstSituatie3);
    GOM_RULE(VISUitkomstSituatie4);
    GOM_RULE(VISUitkomstSituatie5);
    GOM_RULE(VISUitkomstSituatie6);
    GOM_RULE(VISUitkomstSituatie7);
    GOM_RULE(ERRVerdelingAnderBestedingsdoel);
    GOM_RULE(WRNBijleenregelingHoofdverblijf);
    GOM_RULE(WRNBijleenregelingAnderDeel);
    GOM_RULE(WRNBetaaldeRenteVolledigHoofdverblijf);
    GOM_RULE(WRNBetaaldeRenteVolledigAnderDeel);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCSchuldVerdelingSaldoBegin> schuldSaldoBegin;
    ComponentArrayOf<ZQCSchuldVerdelingSaldoEinde> schuldSaldoEinde;
    ComponentArrayOf<ZQCSchuldZelfVerdeeldeRente> zelfVerdeeldeRente;
    ComponentArrayOf<ZQCSchuldAutomatischVerdeeldeRente> automatischVerdeeldeRente;
    ComponentArrayOf<ZQCSchuldOpgenomenEnAfgelostVraag> opgenomenEnAfgelostVraag;
    ComponentArrayOf<ZQCSchuldMeerdereRentePercentagesVraag> meerdereRentePercentagesVraag;

    void Create() override;
    bool Valid() override;
    ZQCSchuldSpecificatie* Schuld() const;
    // What else than the main residence the debt financed (schuld::SituatieCode): 1 to 7, or -1
    // while the split does not apply.
    int HulpBestedingsDoelen();
    // The split applies and an amount or answer it asks for is still empty.
    bool OpenBedragen();
};

// ---- One debt ----

class ZQCSchuldSpecificatie : public Component {
public:
    GOM_MEMBERS(ZQCSchuldSpecificatie, Component);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_SAVED(bVerwijderd, Verwijderd, AD_BOOLEAN);
    GOM_SAVED(sLeningSoort, LeningSoort, TextKind(2));
    GOM_SAVED(cBron, Bron, AD_CHAR);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(50));
    GOM_SAVED(sRekeningNr, RekeningNr, TextKind(34));
    GOM_SAVED(bEnOfRekening, EnOfRekening, AD_BOOLEAN);
    GOM_SAVED(bIsTPlus1, IsTPlus1, AD_BOOLEAN);
    GOM_SAVED(bTPlus1Box3Indicatie, TPlus1Box3Indicatie, AD_BOOLEAN);
    GOM_SAVED(bTPlus1EWSIndicatie, TPlus1EWSIndicatie, AD_BOOLEAN);
    GOM_SAVED(sSoortRente, SoortRente, TextKind(2));
    GOM_SAVED(sIndicatieGezamenlijkBelang, IndicatieGezamenlijkBelang, TextKind(2));
    GOM_SAVED(bToonOverwaardeVraag, ToonOverwaardeVraag, AD_BOOLEAN);
    GOM_RULE(VIS_VIWLNRH1);
    GOM_RULE(VIS_VIWLNRH2);
    GOM_RULE(VISSchuldOverzichtBegin);
    GOM_RULE(HulpSchuldOverzichtBegin);
    GOM_RULE(HulpSchuldOverzichtEinde);
    GOM_RULE(HulpSchuldOverzichtBetaaldeRente);
    GOM_RULE(HulpPlafondSchuldBegin);
    GOM_RULE(HulpPlafondSchuldEinde);
    GOM_RULE(HulpPlafondBetaaldeRente);
    GOM_RULE(TXTDeOfDeelVanBetaaldeRente);
    GOM_RULE(TXTDepotrente);
    GOM_RULE(VISToonOverwaardeVraag);
    GOM_RULE(VISToonSchuldVanTekst);
    GOM_RULE(VISSchuldNietVermeldenInAangifte);
    GOM_RULE(VIS1BoxResultaat);
    GOM_RULE(VIS2OfMeerBoxResultaten);
    GOM_RULE(VISBox1EigenWoningUitkomst);
    GOM_RULE(VISBox1OverigWerkUitkomstAangever);
    GOM_RULE(VISBox1OverigWerkUitkomstPartner);
    GOM_RULE(VISBox1OnroerendeZaakUitkomstAangever);
    GOM_RULE(VISBox1OnroerendeZaakUitkomstPartner);
    GOM_RULE(VISBox2SchuldUitkomst);
    GOM_RULE(VISBox3SchuldUitkomst);
    GOM_RULE(VISToonUitkomstNietTPlus1);
    GOM_RULE(VISBox3AlsVermogenInBox3);
    GOM_RULE(VISSpecificeer);
    GOM_RULE(VISWijzig);
    GOM_RULE(ERRVulSpecificatieIn);
    GOM_RULE(BDRBox1EigenWoningSchuldWaarde3112);
    GOM_RULE(BDRBox1EigenWoningSchuldRente);
    GOM_RULE(BDRBox1OverigWerk0101Aangever);
    GOM_RULE(BDRBox1OverigWerk3112Aangever);
    GOM_RULE(BDRBox1OverigWerk0101Partner);
    GOM_RULE(BDRBox1OverigWerk3112Partner);
    GOM_RULE(BDRBox1OnroerendeZaak0101Aangever);
    GOM_RULE(BDRBox1OnroerendeZaak3112Aangever);
    GOM_RULE(BDRBox1OnroerendeZaak0101Partner);
    GOM_RULE(BDRBox1OnroerendeZaak3112Partner);
    GOM_RULE(BDRBox3SchuldWaarde0101);
    GOM_RULE(BERRekeningnummerBox1);
    GOM_RULE(BEROmschrijvingBox1);
    GOM_RULE(BERTotaalsaldoOpEinddatumBox1);
    GOM_RULE(BERBelangOpEinddatumBox1);
    GOM_RULE(BERSaldoBelastingplichtigeOpEinddatumBox1);
    GOM_RULE(BERRekeningnummerBox3);
    GOM_RULE(BEROmschrijvingBox3);
    GOM_RULE(BERTotaalsaldoOpBegindatumBox3);
    GOM_RULE(BERBelangOpBegindatumBox3);
    GOM_RULE(BERSaldoBelastingplichtigeOpBegindatumBox3);
    GOM_RULE(ACTbDone);
    GOM_RULE(ACTVerwijder);
    // The interest that the splits divide, as the running text names it: the interest or the
    // share of it, less the prepaid and the deposit interest where they are asked.
    GOM_RULE(TXTTeVerdelenRente);
    GOM_END_MEMBERS();

    ComponentArrayOf<ZQCSchuldOvixSaldo> schuldOvixSaldo;
    ComponentArrayOf<ZQCSchuldTPlus1Vragen> miniWizard;
    ComponentArrayOf<ZQCSchuldBestedingsdoelen> bestedingsDoelen;
    ComponentArrayOf<ZQCSchuldWaardeSchuld> totaleSchuld;
    ComponentArrayOf<ZQCSchuldRenteVooruitbetaaldVraag> renteVooruitbetaaldVraag;
    ComponentArrayOf<ZQCSchuldRenteVooruitbetaald> renteVooruitbetaald;
    ComponentArrayOf<ZQCSchuldDeelEnOf> schuldDeelEnOf;
    ComponentArrayOf<ZQCSchuldVerdelingDoelen> verdelingDoelen;
    ComponentArrayOf<ZQCSchuldVerdelingBox1Box3> verdelingBox1Box3;
    ComponentArrayOf<ZQCBouwdepotVraag> nieuwBouwDepotVraag;
    ComponentArrayOf<ZQCBouwdepotVerrekenenVraag> ontvangenDepotVerrekenenMetBetaaldeRente;
    ComponentArrayOf<ZQCTeVerrekenenDepotrente> teVerrekenenDepotrente;

    void Create() override;
    bool Valid() override;
    ZQCSchulden* Sectie() const;

    // Whose pre-filled data hold the debt (each requires that the debt applies).
    bool IsBronAangever();
    bool IsBronPartner();
    bool IsBronAlleenVanPartner();
    bool IsBronGezamenlijk();
    // A mortgage loan ("51"); interest prepaid ("22", "24").
    bool IsHypothecaireLening();
    bool IsRenteVooruitBetaald();
    // A debt of both persons whose partner's own pre-filled data are the partner's.
    bool HulpOvixSchuldZowelAangeverAlsPartner();
    // The debt was spent entirely on its main purpose.
    EVariant HulpHoofdDoelVolledig();
    // Every question of the debt is answered.
    EVariant HulpAlleVragenBeantwoord();
    // Specified: done, and nothing that a later answer opened (the split of a debt that surplus
    // value now burdens, or its division over purposes) waits for an amount.
    bool Gespecificeerd();
    // The number of box results (0 to 6); empty while the debt does not apply.
    EVariant AantalBoxResultaatTeksten();
    // The steps before the share are complete: each of the totals' interest, the prepaid
    // question and amount (and, with depot, the three deposit steps) that applies is filled.
    bool StappenIngevuld(bool depot);
    // A construction deposit that earned interest in either person's pre-filled accounts.
    static bool BouwdepotMetRente();
};

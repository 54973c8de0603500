#pragma once

// The household's one own home (child "eigenwoning" of the own-home list): its periods of main
// residence, special situations, debts and costs, the exempt capital insurance and seven
// answers of its own. It computes the own-home result (notional rental values plus rental and
// capital-insurance income, less interest, costs and ground rent) and what the own-home screen
// shows: the result's sign, totals, texts, warnings and errors, and the checks across its
// blocks. The income-tax layer adds the construction-deposit rules, which read the pre-filled
// bank accounts and the debts wizard by model path.

#include "form/ownhome/BijzSit.h"
#include "form/ownhome/RenteEnFinanKstn.h"
#include "form/ownhome/WoningHoofd.h"
#include "runtime/blocks/SimpleValues.h"

class CEigenWoningen;

// The exempt amount of a capital insurance linked to the home; asked while the home has one.
class CVrijstKapitaalVerzBedrag : public CBedrag {
public:
    bool Valid() override;
};

class CEigenWoning : public Component {
public:
    GOM_MEMBERS(CEigenWoning, Component);
    GOM_SAVED(cVolEigendom, VolEigendom, AD_CHAR);
    GOM_SAVED(bKoppelen, Koppelen, AD_BOOLEAN);
    GOM_SAVED(wVerhuur, Verhuur, AD_WAARDE);
    GOM_SAVED(wKapitaalVerz, KapitaalVerz, AD_WAARDE);
    GOM_SAVED(wErfpacht, Erfpacht, AD_WAARDE);
    GOM_SAVED(cHeeftVrijstKapitaalVerz, HeeftVrijstKapitaalVerz, AD_CHAR);
    GOM_SAVED(iWoningHoofdRegel, WoningHoofdRegel, WS_GETAL);
    GOM_VRULE(TotaalInkomsten);
    GOM_RULE(TotaalAftrekposten);
    GOM_RULE(Totaal);
    GOM_RULE(BelastbaarBedrag);
    GOM_RULE(AftrekbaarBedrag);
    GOM_RULE(TotaalDisplay);
    GOM_VRULE(GetEerstGevuldeWozWaarde);
    GOM_RULE(TotaalWoz);
    GOM_RULE(TotaalForfait);
    GOM_RULE(VISPrintWoning);
    GOM_RULE(VISTotaalPositief);
    GOM_RULE(VISTotaalNegatief);
    GOM_RULE(VISErfpachtNietNegatief);
    GOM_VRULE(VISWoningHoofdBlok);
    GOM_VRULE(VISLetOpBouwdepot);
    GOM_VRULE(TXTBouwdepotRente);
    GOM_VRULE(TXTInOfBuitenNederland);
    GOM_RULE(TXTBelastbaarAftrekbaar);
    GOM_RULE(TXTWasWarenUEnOfNaamFiPaDeEnigeEigenaren);
    GOM_RULE(TXTbijVerhuizingOfScheiding);
    GOM_RULE(WRNEigenWoningMaarGeenRente);
    GOM_VRULE(ERRRegelVrijstKapitaalVerzOK);
    GOM_VRULE(ERRSchermNietCompleet);
    GOM_VRULE(WRNperiodeVerhuur);
    GOM_RULE(WRNGeenEigenWoningOp3112);
    GOM_RULE(WRNWelAftrekbareRenteEnKostenMaarGeenSchuld);
    GOM_VRULE(WRNBijzondereSituatieTeKoopTijdelijkeVerhuur);
    GOM_VRULE(WRNDepotrenteOvix);
    GOM_VRULE(ERROverlapHoofdEnBijzSit);
    GOM_VRULE(ERREigendomHoofdverblijfEnBijzScheiding);
    GOM_RULE(ERRBijzondereSituaties);
    // The values of the outgoing message per entry: the value argument is the entry's position
    // (0..3 the main residences, 4..13 two per special situation); empty for a position outside
    // them or a row without a rental value.
    GOM_RULE(AdresEnOmsch);
    GOM_RULE(BijzondereSituatie);
    GOM_RULE(Van);
    GOM_RULE(Tot);
    GOM_RULE(Woz);
    GOM_VRULE(PcEigendom);
    GOM_END_MEMBERS();

    ComponentArrayOf<CWoningHoofdBlok> woningHoofd;
    ComponentArrayOf<CBijzSit> bijzSit;
    ComponentArrayOf<CBijzSitVraag> bijzSitVraag;
    ComponentArrayOf<CRenteEnFinanKstn> renteEnFinanKstn;
    ComponentArrayOf<CVrijstKapitaalVerzBedrag> vrijstKapitaalVerzBedrag;

    void InitData() override;
    void Create() override;
    // The list applies and the questions on additional borrowing are complete (memoised).
    bool Valid() override;

    // The main-residence total while the home applies (memoised).
    EVariant TotaalHoofd();
    // Some complete row (main residence or special situation) ends on 31 December.
    virtual bool HadEigenWoningOp3112();
    // The smallest WOZ value of the complete visible main-residence rows; none here, the
    // income-tax layer gives it.
    virtual EVariant kleinsteWoZWaarde();
    // The two texts are the same address, whatever the case of their letters.
    static bool HulpPostcodeHuisnummerControle(const EVariant& a, const EVariant& b);

    CEigenWoningen* Lijst() const;
    // The household situation of the shared civil-status section: the fiscal partner is the
    // spouse, and the period at the same address (empty without a partner).
    bool FipaIsEchtgenoot();
    // The civil status asks whether there are special situations (a move or a separation).
    bool BijzSitVraagVolgtUitBurgerlijkeStaat();
    EVariant PeriodeGBAFipaVan();
    EVariant PeriodeGBAFipaTot();

protected:
    // The row of the entry at that position when it has a rental value (and its place), else
    // null.
    Component* RegelOpPositie(const EVariant& positie, eigenwoning::Plaats* plaats);
    // The stored ownership answer is 'J' / 'N' (read while the home applies).
    bool VolEigendomIs(char antwoord);
    // The question on special situations is answered 'J' / 'N'.
    bool BijzSitVraagIs(char antwoord);
};

class ZQCEigenWoning : public CEigenWoning {
public:
    void Create() override;
    GOM_OVERRIDE(VISLetOpBouwdepot);
    GOM_OVERRIDE(TXTBouwdepotRente);
    GOM_OVERRIDE(WRNDepotrenteOvix);
    GOM_OVERRIDE(ERRSchermNietCompleet);
    EVariant kleinsteWoZWaarde() override;
    // The WOZ object numbers of the outgoing message per entry position (empty once the row's
    // address differs from the pre-filled one).
    EVariant BERWOZObjectnum(const EVariant& positie, bool raw, bool notify);
    EVariant BERWOZObjectNumAanhorigheid(const EVariant& positie, bool raw, bool notify);

private:
    EVariant WozObjectNummerOp(const EVariant& positie, bool aanhorigheid);

    // Where the construction-deposit rules look: each return's pre-filled bank accounts and the
    // debts wizard with its itemised debts.
    static constexpr const char* kBankRekeningen = "ovix.bezittingen.bankRekening";
    static constexpr const char* kSchuldWizard = "schuldWizard";
    static constexpr int kSchuldSpecificaties = 40;
};

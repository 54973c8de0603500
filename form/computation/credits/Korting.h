#pragma once

// The tax credits of one person: the section "korting" of each return.
//
// CKorting holds the questions of the credit screens (KortingVragen.h) in the order in which
// they may be shown, decides whether the section applies (the partner's credits exist only in a
// joint return) and computes every credit of the person: the general credit, the labour credit
// and work bonus, the combination credit, the single-parent, life-course and parental-leave
// credits, the young-disabled and elderly credits and the investment credits, with their sum.
// Every credit passes through ZQPlusPVDeelHeffingskorting, which grants a person who does not
// pay all national-insurance premiums only the share of the credit that matches the rates he
// pays (the tax share of the first bracket is always granted).
//
// The credits read box 1 by its classes and the assessment overview, box 3 and the division
// between partners by model path, so a section that is not there yet reads as empty.

#include "form/computation/credits/KortingVragen.h"
#include "form/return/Secties.h"
#include "runtime/blocks/DisplaySequence.h"
#include "runtime/model/Component.h"

class CKorting : public CKortingSectie {
public:
    GOM_MEMBERS(CKorting, CKortingSectie);
    GOM_SAVED(bDone, Done, AD_CHAR);
    GOM_RULE(Bedrag4);
    GOM_RULE(Bedrag5);
    GOM_RULE(TXTHogerLager);
    GOM_VRULE(TXTNaamFipaUwVoormaligEchtgenoot);
    GOM_RULE(TXTuwOudersOfOudersVanFipa);
    GOM_RULE(VISAangever);
    GOM_RULE(VISLetOpPartnerVoorAHK);
    GOM_RULE(VISLetOpAnderePartnerAHK);
    GOM_VRULE(VISHulpVragenOverHeffingskortingen);
    GOM_RULE(BERAanvCombinatieKortingJ);
    GOM_RULE(BERAlleenstaandeOuderKortingJ);
    GOM_RULE(BERGeboortedatumJongsteKind);
    GOM_RULE(BERVrijstellingBelegMaatsch);
    GOM_RULE(BERVrijstellingBelegDurfkap);
    GOM_RULE(BERRechtOpUitbetalingAHK);
    GOM_RULE(AlgemeneHeffingsKorting);
    GOM_RULE(Arbeidskorting);
    GOM_RULE(Doorwerkbonus);
    GOM_VRULE(InkomensafhankelijkeCombinatieKorting);
    GOM_RULE(AlleenstaandeOuderKorting);
    GOM_RULE(LevensloopVerlofKorting);
    GOM_RULE(OuderschapsverlofKorting);
    GOM_RULE(JonggehandicaptenKorting);
    GOM_VRULE(OuderenKorting);
    GOM_RULE(AlleenstaandeOuderenKorting);
    GOM_RULE(MaatschappelijkeBeleggingen);
    GOM_RULE(BeleggingenInDurfkapitaal);
    GOM_RULE(StandaardHeffingsKortingen);
    GOM_END_MEMBERS();

    // ---- Children, in creation order ----
    ComponentArrayOf<CHogerLagerVraag> hogerLagerVraag;
    ComponentArrayOf<CKindGeborenNaVraag> kindGeborenNaVraag;
    ComponentArrayOf<CMinstens6MaandenVraag> minstens6maandenVraag;
    ComponentArrayOf<CAlleenstaand> alleenstaand;
    ComponentArrayOf<COuderschapsverlofOpnameVraag> opnameVraag;
    ComponentArrayOf<COuderschapsverlof> ouderschapsverlof;
    ComponentArrayOf<CUitbetalingAHK> uitbetalingAHK;
    ComponentArrayOf<CAftoppingAHK> aftoppingAHK;
    ComponentArrayOf<CAlleenstaandeOuderenKortingVraag> alleenstaandeOuderenKortingVraag;
    ComponentArrayOf<CWajongVraag> wajongVraag;

    // The order in which the credit questions may be shown.
    CDisplaySequence toonVolgorde;

    // ---- Virtual operations of the section, in slot order ----

    // The credit scaled to the premiums the person pays: with withAOW the old-age-pension
    // share counts. Empty for an empty amount or when the section does not apply.
    virtual EVariant ZQPlusPVDeelHeffingskorting(EVariant bedrag, bool withAOW);
    // Whether the combination credit's condition holds (the six-months question answered yes).
    virtual bool IACKconditie();
    // Whether the declarant has the lower labour income (memoised).
    virtual bool HulpIACKAangeverLagerInkomen();
    // The labour-credit base of the declarant and of the partner (memoised).
    virtual EVariant HulpArbeidskortingGrondslagAangever();
    virtual EVariant HulpArbeidskortingGrondslagPartner();
    // The combined credit of the payout of the general credit; empty here.
    virtual EVariant HulpGecombineerdeHeffingskorting();
    // The person's own labour income.
    virtual EVariant HulpLoonTotaal();
    // The work-bonus base.
    virtual EVariant HulpDoorwerkbonusGrondslag();
    // The declarant's income total (memoised); the partner's and the partner's collective
    // income are empty here.
    EVariant HulpInkomenTotaalAangever() override;
    EVariant HulpInkomenTotaalPartner() override;
    virtual EVariant HulpVerzamelinkomenPartner();

    // ---- Plain operations ----

    // Fully exempt from that premium: no premium-liable days (memoised).
    EVariant GeheelVrijstellingAOW();
    EVariant GeheelVrijstellingANW();
    EVariant GeheelVrijstellingAWBZ();
    // The premium rate the person pays (memoised).
    EVariant PercentageAOWHeffingskorting();
    EVariant PercentageANWHeffingskorting();
    EVariant PercentageAWBZHeffingskorting();
    // The later of the birth dates of the youngest child entered for the single-parent credit
    // and for the payout limits.
    EVariant HulpGeboortedatumJongsteKind();
    // The phase-out factor of the general credit's payout by birth year (memoised).
    EVariant HulpAfbouwAHK();
    // The payout of the general credit runs through the provisional assessment (memoised).
    bool HulpAHKViaVoorlopigeAanslag();
    // The labour-credit base of this section's person (memoised).
    EVariant HulpArbeidskortingGrondslag();
    // The labour credit from the two brackets, before scaling and capping.
    EVariant HulpBerekendeArbeidskorting();
    // The reduction of the maximum labour credit (memoised).
    EVariant HulpBeperkingArbeidskorting();
    // Whether the partner has the lower labour income (memoised).
    bool HulpIACKPartnerLagerInkomen();
    // Whether the declarant has the lower income by the answer to hogerLagerVraag (memoised).
    bool HulpIACKuitvraagAangeverLagerInkomen();
    // The increase of the single-parent credit (memoised).
    EVariant HulpVerhogingAlleenstaandeOuderKorting();

    // The person's return (the owner) and whether it is the declarant's.
    Component* Aangifte() const { return Base(); }
    bool IsAangever() const;
    // The other person's income total: the partner's in the declarant's section, the
    // declarant's in the partner's.
    EVariant InkomenTotaalAnder();

    // The return's view (form/return/Secties.h).
    bool SectieDone() override { return Bool(Done()); }
    void WisDone() override { Done(EVariant(false), true, false); }

    void Create() override;
    bool Valid() override;
};

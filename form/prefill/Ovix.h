#pragma once

// The pre-filled data of one person (child "ovix" of each return): the holder's identity as
// the pre-fill service knows it, the credit markers, the flags of the staged take-over, and the
// lists of imported records. It applies in an edition that supports pre-filled data, whether or
// not a file was imported.

#include <string>
#include <vector>

#include "form/prefill/Inkomsten.h"
#include "form/prefill/OnroerendeZaken.h"
#include "form/prefill/Premies.h"
#include "form/prefill/Relaties.h"
#include "form/prefill/Schulden.h"
#include "form/return/OvixSectie.h"
#include "form/return/Secties.h"

class ZQCGegevens;

class ZQCOvix : public COvixSectie {
public:
    GOM_MEMBERS(ZQCOvix, COvixSectie);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_CLASS_SAVED(bHasOVIX, HasOVIX, AD_BOOLEAN);
    GOM_SAVED(bAfterAangeverDone, AfterAangeverDone, AD_BOOLEAN);
    GOM_SAVED(bOVIXPartnerIsDownloadpartner, OVIXPartnerIsDownloadpartner, AD_BOOLEAN);
    GOM_SAVED(bVoorinvullenWizardsDone, VoorinvullenWizardsDone, AD_BOOLEAN);
    GOM_SAVED(bVoorinvullenAlleFiscaleSchermenDone, VoorinvullenAlleFiscaleSchermenDone,
              AD_BOOLEAN);
    GOM_CLASS_SAVED(bPartnerStroomMeenemen, PartnerStroomMeenemen, AD_BOOLEAN);
    GOM_SAVED(sNaam, Naam, TextKind(72));
    GOM_SAVED(sSoFiNummer, SoFiNummer, TextKind(9));
    GOM_SAVED(dGeboorteDatum, GeboorteDatum, DateKind(false, true));
    GOM_SAVED(dOverlijdensDatum, OverlijdensDatum, AD_DATUM);
    GOM_SAVED(sBankrekeningNummer, BankrekeningNummer, TextKind(34));
    GOM_SAVED(cJonggehandicaptenKorting, JonggehandicaptenKorting, AD_CHAR);
    GOM_SAVED(cAlleenstaandeOuderenKorting, AlleenstaandeOuderenKorting, AD_CHAR);
    GOM_SAVED(cVoorlInkAfhankCombKorting, VoorlInkAfhankCombKorting, AD_CHAR);
    GOM_SAVED(cVoorlopigeAlleenstaandeOuderKorting, VoorlopigeAlleenstaandeOuderKorting, AD_CHAR);
    // The addressee's name as the file gives it, beside the person's name (sNaam), which the file
    // may leave out; the overview and its printout name the person by it then.
    GOM_SAVED(sNaamGeadresseerde, NaamGeadresseerde, TextKind(200));
    // The stages of the take-over; they answer true until the take-over fills them.
    GOM_RULE(ACTshowPrintButton);
    GOM_RULE(ACTDoVoorinvullenAangever);
    GOM_RULE(ACTDoVoorinvullenPartner);
    GOM_RULE(ACTDoVoorinvullenWizards);
    GOM_RULE(ACTDoVoorinvullenAlleFiscaleSchermen);
    GOM_RULE(ACTOVIXPartnerIsDownloadpartner);
    GOM_RULE(VISHeffingsKortingen);
    GOM_RULE(VISHeffingsKortingenOpsomming);
    GOM_RULE(VISHeffingsKortingTekstWaar);
    GOM_RULE(VISLoonOfUitkeringZiektewet);
    GOM_RULE(VISLoon);
    GOM_RULE(VISPensioen);
    GOM_RULE(VISAfkoopsommen);
    GOM_RULE(VISBuitlndPensioen);
    GOM_RULE(VISBuitlndPensioenVermelding);
    GOM_RULE(VISEldersBelast);
    GOM_RULE(VISInkomstenOverigWerk);
    GOM_RULE(VISPartnerNGSGegevens);
    GOM_RULE(VISBankRekeningen);
    GOM_RULE(VISBankRekeningenBuitenland);
    GOM_RULE(VISBeleggingsRekeningenBuitenland);
    GOM_RULE(VISEffectenRekeningen);
    GOM_RULE(VISDividendbelasting);
    GOM_RULE(VISMaatschappelijkeBeleggingen);
    GOM_RULE(VISBeleggingenInDurfkapitaal);
    GOM_RULE(HulpPartnerGegevenssetAanwezig);
    GOM_RULE(HulpDoorwerkbonus);
    GOM_RULE(HulpAlgemeneHeffingsKorting);
    GOM_RULE(HulpArbeidsKorting);
    GOM_RULE(HulpLevensloopverlofKorting);
    GOM_RULE(HulpInkAfhCombinatieKorting);
    GOM_RULE(HulpInkAfhCombinatieKortingAnder);
    GOM_RULE(TXTUNaamFiPa);
    GOM_RULE(TXTPersoonlijkeSituatie);
    GOM_RULE(TXThuwelijksamenwonen);
    GOM_RULE(TXTGetrouwdmetSamenwonendmet);
    GOM_RULE(TXTPeriodeHuwelijkSamenwonenInBelJaar);
    GOM_RULE(TXTechtgenoothuisgenoot);
    GOM_RULE(TXTHeffingsKortingen);
    GOM_RULE(TotaalLevensloopverlofKorting);
    // The task that takes the data over into the fiscal screens is offered (Stadia.cpp).
    GOM_RULE(VISGegevensOvernemen);
    // The take-over waits for a wizard the user must finish first: the line on the task's
    // screen that says which task, and its text (Stadia.cpp).
    GOM_RULE(VISEerstHulpAfmaken);
    GOM_RULE(TXTEerstHulpAfmaken);
    // The fiscal stage answered questions of this person's credit screen from the pre-filled
    // credit markers (FiscaleOvername.cpp); the screen says so, as the take-over marks no answer.
    GOM_RULE(VISKortingVooringevuld);
    // The line of the overview under this person's properties that names those not placed
    // (their situations leave out how or when they were used); empty when there are none.
    GOM_RULE(TXTOnroerendeZakenNietGeplaatst);
    // The overview lists a property of this person with its address and value (a complete
    // one): the column heading above the list shows only then.
    GOM_RULE(VISOnroerendeZakenLijst);
    // The line of the printout under this person's annuity premiums and under the disability
    // premiums that names those not taken over (not complete); empty when there are none.
    GOM_RULE(TXTLijfrentepremiesNietOvergenomen);
    GOM_RULE(TXTPremiesAovNietOvergenomen);
    GOM_END_MEMBERS();

    // The always-empty relation that look-ups give when they find none; created and owned by
    // the first record.
    static inline ComponentArrayOf<COVIXRelatieGegevens> _emptyRelatie{
        indexvolgorde::kVoorinvulling};
    ComponentArrayOf<COVIXRelatieGegevens> relaties;
    static constexpr int kRelaties = 15;
    ComponentArrayOf<COVIXRelatieGegevens> partner;
    ComponentArrayOf<COVIXBlokVAVT> VAVT;
    ComponentArrayOf<COVIXBlokBinnenlandLoonTegenwoordig> loon;
    ComponentArrayOf<COVIXBlokBinnenlandLoonVroeger> pensioen;
    ComponentArrayOf<COVIXBlokAfkoopsommen> afkoopsommen;
    ComponentArrayOf<COVIXBlokBuitlndPensioen> buitlndPensioen;
    ComponentArrayOf<COVIXBlokOverigWerk> overigWerk;
    ComponentArrayOf<COVIXBlokLijfrenteEnAovPremies> lijfrentepremies;
    ComponentArrayOf<COVIXJaarruimte> jaarruimte;
    ComponentArrayOf<COVIXBlokLijfrenteEnAovPremies> premiesAov;
    ComponentArrayOf<ZQCOvixBlokOnroerendeZaken> onroerendeZaken;
    ComponentArrayOf<ZQCOvixBankEnBeleg> bezittingen;
    ComponentArrayOf<ZQCOVIXBlokSchuld> schulden;
    ComponentArrayOf<COVIXStudieFinanciering> studieFinanciering;
    ComponentArrayOf<COVIXRelatie> kindInkAfhankCombKorting;
    ComponentArrayOf<COVIXRelatie> alleenstaandeOuderKorting;
    ComponentArrayOf<ZQCOvixDividendbelasting> dividendbelasting;
    ComponentArrayOf<COVIXBlokEldersBelast> eldersBelast;
    ComponentArrayOf<COVIXNiad> niad;

    void Create() override;
    // Sets the shared bPartnerStroomMeenemen to yes (at every reset of the model).
    void InitData() override;
    // The edition supports pre-filled data.
    bool Valid() override;
    bool QueryValidateValue(int member, const char* text) override;
    // The import check of a text for a member whose present value is current.
    static bool ValidateValue(EVariant& current, const char* text);

    // The relation with that citizen number, walking the relations until one does not apply;
    // the shared empty relation when there is none. Never null.
    COVIXRelatieGegevens* GetRelatieGegevens(EVariant nummer);

    // Identity: the record's own, or for a partner without an own citizen number the
    // declarant's partner row.
    EVariant GetNaam();
    // The name that heads the overview of the pre-filled data: the person's name, or the
    // addressee's where the file gives no name.
    std::string NaamInOverzicht();
    EVariant GetSoFiNr();
    EVariant GetGeboorteDatum();
    // The day and month the relation begins within the tax year (1 January when earlier or
    // later); empty while the partner row does not apply.
    EVariant HuwelijkSamenwonenInBelJaarBegin();
    // Both records together show one main residence, for the whole year.
    bool EenWoningHeelJaarHoofdverblijf();
    // Wage totals over the wage rows; 0 when none applies.
    EVariant GetTotaalLoon();
    EVariant GetTotaalArbeidsKorting();
    EVariant GetTotaalLoonHeffing();
    // The source of the partner's identity in the partner stage.
    bool HLPOVIXPartnerEnDownloadpartnerAanwezig();
    bool HLPOVIXPartnergegevensOvernemenUitAangeverdeel();
    bool HLPOVIXPartnergegevensOvernemenUitPartnerdeel();
    // ---- The declarant's identity and civil status taken over (Overname.cpp) ----
    // Writes the declarant's citizen number, name, birth date and bank account into the
    // declarant's return, names the return after the number, and answers the civil-status
    // questions from the partner row, unless the partner's own pre-filled data name another
    // person. Every write goes through the accessors into the undo log. Always true.
    bool NeemNGSOvixGegevensAangeverOverInGom();
    // The three situations of the partner row: married, cohabiting with a child of both,
    // cohabiting with last year's fiscal partner.
    void NeemNGSOvixGehuwdeAangeverOverInGom();
    void NeemNGSOvixSamenwonendeAangeverMetKindOverInGom();
    void NeemNGSOvixSamenwonendeAangeverTMin1OverInGom();
    // The day and month of a date (empty for an empty date).
    static EVariant DMJnaarDM(const EVariant& datum);

    // ---- The wizard and fiscal stages (Stadia.cpp) ----
    // The stages may run: the record applies, pre-filled data are present, it is the
    // declarant's, and the declarant's return is done when a partner's return applies; the
    // fiscal stage also waits until each wizard that shows is done (either one where both show).
    bool MagVoorinvullenWizards();
    bool MagVoorinvullenAlleFiscaleSchermen();
    // The menu tasks of the wizards the fiscal stage waits for because each shows and is not
    // done, each as de taak "..." and joined with the conjunction ("of": finishing one is
    // enough; "en": both are there); empty when the stage may run or waits for nothing the user
    // can finish.
    std::string WachtOpHulpen(const char* voegwoord = "of");
    // Takes this person's own pre-filled values over into this person's return (income, relief,
    // study costs, assessments, credits, income provisions) (FiscaleOvername.cpp).
    void NeemOvixGegevensOverInIndividueleGom();
    // Takes over what both persons share (GezamenlijkeOvername.cpp): the accounts of both into
    // box 3 and the dividend tax into the shared set-off block, the partner's only when the
    // partner is a whole-year fiscal partner whose own pre-filled data these are. The partner's
    // stream is switched for the duration and on again afterwards, whatever happens.
    void NeemOvixGegevensOverInGezamenlijkeGom();
    // ---- Clearing an earlier take-over (Poetsen.cpp); each resets whole components ----
    void PoetsWizards();
    void PoetsAlleFiscaleSchermen();
    void PoetsPersoonlijkeOvixGegevensInGom();
    void Poets_VI_INK();
    void Poets_VI_DUBBEL();
    void Poets_VI_STUFI(Component* scholing);
    void Poets_VI_VAZQ();
    void Poets_VI_HEFF();
    void Poets_VI_INKVRZ();
    void Poets_VI_DIVI();
    void Poets_VI_BEZIT();
    // ---- The accounts of both persons into box 3 (GezamenlijkeOvername.cpp) ----
    // The declarant's turn (aangever: empty the five account blocks, take the declarant's lists,
    // count the rows and answer the questions) and the partner's lists (partner). Each account
    // that no row of its block can take is added to nietGeplaatst (when given), as the user reads
    // it (gezamenlijk::RekeningTekst). Always true.
    bool ACT_VI_BEZIT(bool aangever, bool partner,
                      std::vector<std::string>* nietGeplaatst = nullptr);
    // Routes every row of one domestic list (bank or securities, of either person); the accounts
    // not placed as for ACT_VI_BEZIT.
    void NeemRekeningenOver(ZQCOvixBlokRekening* lijst,
                            std::vector<std::string>* nietGeplaatst = nullptr);
    // Places one account as a debt at 1 January in the first empty row; an account already
    // standing there as a pre-filled debt is not placed again. False when the block has no empty
    // row for it (its last row stays the user's).
    bool NeemRekeningOverNaarB3Schuld(COVIXRekening* r, CBlok* blok);
    // Appends one account to the bank accounts or to an investment block (social, venture
    // capital, other); the receiving row is cleared first. False when the block is full (its last
    // row stays the user's).
    bool NeemRekeningOverNaarB3Bank(COVIXRekening* r, CBlok* blok);
    bool NeemRekeningOverNaarB3Beleg(COVIXRekening* r, CBlok* blok, bool durfkapitaal,
                                     bool meldVol);
    // The foreign accounts of the declarant (aangever) and the partner (partner); an overflow of
    // the other investments removes every foreign investment row again (the block warns of it
    // itself); a foreign bank account that does not fit is added to nietGeplaatst.
    void NeemAlleBuitenlandseRekeningenOver(bool aangever, bool partner,
                                            std::vector<std::string>* nietGeplaatst = nullptr);
    void NeemBuitenlandseRekeningenOver(ZQCOvixBlokRekeningBuitenland* lijst,
                                        std::vector<std::string>* nietGeplaatst = nullptr);
    // False when the block has no row left for it.
    bool NeemRekeningOverNaarB3BankBuitenland(ZQCOVIXRekeningBuitenland* r, CBlok* blok);
    void NeemRekeningOverNaarB3BelegBuitenland(ZQCOVIXRekeningBuitenland* r, CBlok* blok);

    // ---- The take-overs into one person's sections (FiscaleOvername.cpp) ----
    void ACT_VI_INK();
    void ACT_VI_DUBBEL();
    void ACT_VI_STUFI(bool aangever, bool partner);
    void ACT_VI_HEFF();

    // The summaries of the overview popup.
    bool heeftInkomsten();
    bool heeftUitgavenLijfrente();

    // What the return asks of the record.
    EVariant OvixAanwezig() override { return HasOVIX(); }
    EVariant OvixSoFiNummer() override { return SoFiNummer(); }
    EVariant OvixBankrekening() override { return BankrekeningNummer(); }
    EVariant OvixNaamVoorAangifte() override { return GetNaam(); }
    EVariant OvixSoFiNrVoorAangifte() override { return GetSoFiNr(); }
    EVariant OvixGeboorteDatumVoorAangifte() override { return GetGeboorteDatum(); }
    bool OvixPartnerIsEchtgenoot() override { return Bool(partner(0)->IsHuwelijksPartner()); }
    EVariant OvixPartnerOverlijdensDatum() override { return partner(0)->OverlijdensDatum(); }
    EVariant OvixKindOverlijdensDatum(bool combinatie) override;
    bool OvixMetBankRekeningen() override { return Bool(VISBankRekeningen()); }
    bool OvixMetEffectenRekeningen() override { return Bool(VISEffectenRekeningen()); }
    bool OvixWizardsGevuld() override { return Bool(VoorinvullenWizardsDone()); }
    bool OvixStudieFinancieringGevuld() override { return studieFinanciering(0)->IsGevuld(); }
    void WisVoorinvulStappen() override;
    void PartnerStroomAan() override { bPartnerStroomMeenemen = EVariant(true); }
    void OvixNaImport() override { AfterImportPerAangever(); }
    void OvixAanwezigZetten(bool ja, bool raw) override { HasOVIX(EVariant(ja), raw, false); }
    EVariant OvixRenteBuitenland() override;
    bool OvixBouwdepotMetRente() override;
    EVariant OvixBouwdepotRente() override;
    int OvixBankRekeningenVoorBox3() override;

    // Tidies this person's records right after an import, before any take-over: the first
    // married or cohabiting relation becomes the partner row, the children join the shared
    // overview, wage and earlier-work rows without an employer are removed, negative labour
    // credits, wage taxes and health-insurance assessment balances become 0, and debts of an
    // account record type ("05", "07") are copied into the bank or securities accounts. Every
    // write goes through the accessors into the undo log.
    void AfterImportPerAangever();
    // Copies one debt into the first free bank (securities) account row, with its begin balances
    // negated and marked as coming from the debts stream; nothing when no row is free.
    void VerplaatsSchuldNaarBank(ZQCOVIXSchuld* schuld);
    void VerplaatsSchuldNaarBeleg(ZQCOVIXSchuld* schuld);
};

namespace ovix {

// The import check of a member by its index: its present value read raw.
bool ToetsLid(Component* record, int member, const char* text);
// A citizen number (sBSN, sSoFiNummer: the holder's or the person's own) is empty or nine digits
// passing the 11-test: the declarant's number names the return file, and a holder's decides
// whose row it is. True for every other member.
bool BurgerNummerGoed(Component* record, int member, const char* text);
// The pre-filled record above a component; null outside one.
ZQCOvix* RecordVan(Component* c);
// The declarant's and the partner's record; null without a model.
ZQCOvix* RecordAangever();
ZQCOvix* RecordPartner();
// The record above the component belongs to the declarant's return.
bool IsVanAangever(Component* c);
// The partner's accounts take part in the searches (the shared flag, read as a reader does
// through the declarant's record).
bool PartnerStroomMee();
// The Dutch name of a country code, or the code itself.
EVariant LandNaam(const EVariant& code);
// The shared overview of the pre-filled data; null without a model.
ZQCGegevens* Overzicht();
// The civil status left the partner situation unchanged.
bool OnveranderdePartnerSituatie();

}  // namespace ovix

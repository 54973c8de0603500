#pragma once

// What the return model asks of the pre-filled data (form/prefill): the typed views of each
// person's record "ovix" and of the shared overview "gegevens", bases of their classes, so that
// the return reaches them without including the pre-filled data's headers.

#include <string>
#include <vector>

#include "runtime/model/Component.h"

class COvixSectie : public Component {
public:
    // bHasOVIX as its readers read it (empty outside the pre-fill edition).
    virtual EVariant OvixAanwezig() = 0;
    virtual EVariant OvixSoFiNummer() = 0;
    virtual EVariant OvixBankrekening() = 0;
    // The identity the return shows: the record's own, or for a partner without an own
    // citizen number the declarant's partner row.
    virtual EVariant OvixNaamVoorAangifte() = 0;
    virtual EVariant OvixSoFiNrVoorAangifte() = 0;
    virtual EVariant OvixGeboorteDatumVoorAangifte() = 0;
    // The pre-filled partner row: a spouse; its date of death.
    virtual bool OvixPartnerIsEchtgenoot() = 0;
    virtual EVariant OvixPartnerOverlijdensDatum() = 0;
    // The date of death of the child behind the combination credit (or the single-parent one).
    virtual EVariant OvixKindOverlijdensDatum(bool combinatie) = 0;
    // Domestic bank accounts (no construction deposits) or securities accounts apply.
    virtual bool OvixMetBankRekeningen() = 0;
    virtual bool OvixMetEffectenRekeningen() = 0;
    // The wizard stage has run.
    virtual bool OvixWizardsGevuld() = 0;
    // The record holds study finance (a grant of this year or a year before it).
    virtual bool OvixStudieFinancieringGevuld() = 0;
    // Clears the done flags of the wizard and fiscal stages (raw, without notifying).
    virtual void WisVoorinvulStappen() = 0;
    // The partner's accounts take part in the searches again (outside the undo log).
    virtual void PartnerStroomAan() = 0;
    // Tidies the records just imported (called for the declarant's record first).
    virtual void OvixNaImport() = 0;
    // Sets the shared bHasOVIX (raw: without the undo log's check of applicability).
    virtual void OvixAanwezigZetten(bool ja, bool raw) = 0;

    // ---- What box 3 and the own home read of the pre-filled accounts (GezamenlijkeOvername.cpp)
    // The interest of the unique foreign bank and investment accounts (empty without any).
    virtual EVariant OvixRenteBuitenland() = 0;
    // Some construction deposit has interest above 0; the construction-deposit interest of the
    // unique deposits (empty without any).
    virtual bool OvixBouwdepotMetRente() = 0;
    virtual EVariant OvixBouwdepotRente() = 0;
    // The unique pre-filled accounts of this person that belong among box 3's bank accounts.
    virtual int OvixBankRekeningenVoorBox3() = 0;
};

class XmlDocumentController;

// The import of a pre-filled-data file (form/prefill, over the XML layer), which the model
// root's operations of the same names ask; form/model installs it (ZQCGOM::voorinvulImport).
class CVoorinvulImport {
public:
    // The answer of an import that read the file into the model (1 to 4 are its failures).
    static constexpr int kGeimporteerd = 5;

    virtual ~CVoorinvulImport() = default;
    virtual int ImportVoorinvulGegevens(const char* file) = 0;
    virtual bool IsValidVoorinvulBestand(XmlDocumentController* document) = 0;
    virtual void AnalyseOvixDataFiles(int& count, std::string& path) = 0;
    virtual bool VIB_GetInfo(const char* file, char* name, char* number, char* partnerName,
                             char* partnerNumber, int& year, int& productType, char* kind) = 0;
    // Asked before a save replaces an existing return file (see CGOM::MagBestandVervangen).
    virtual bool MagBestandVervangen(const char* /*file*/) { return true; }
};

// The real-estate and debts wizards (form/wizards: ZQCOnroerendeZaken, ZQCSchulden), each one
// section for the household, as the return asks them.
class CWizardSectie : public Component {
public:
    // The saved done flag: as the rules read it, or raw (also while the wizard does not apply).
    virtual bool WizardDone(bool raw) = 0;
    // The wizard shows (its visibility rule).
    virtual bool WizardZichtbaar() = 0;
    // The wizard's screens are in use.
    virtual bool WizardInGebruik() = 0;
    // The user answered "Nee" to using the wizard whose screens are in use: the take-over leaves
    // out what the wizard would place and names it (TePlaatsen) to the user.
    virtual bool HulpAfgewezen() { return false; }
    // What the wizard would place, each debt or property as the user reads it.
    virtual std::vector<std::string> TePlaatsen() { return {}; }

    // The wizard's task is in the menu: the wizard shows, or it was declined and the user may
    // still change the answer.
    bool TaakInMenu() { return WizardZichtbaar() || HulpAfgewezen(); }
    // Remembers, when the wizard's screen opens, whether it was declined then.
    void OnthoudAfgewezen() { m_afgewezenBijOpenen = HulpAfgewezen(); }
    // Confirming the screen asks to take the pre-filled data over again: the take-over ran and
    // the wizard is confirmed for the first time, or it is used now after it was declined (the
    // take-over then left its outcomes out).
    bool OpnieuwOvernemen(bool takeOverGedaan) {
        if (!takeOverGedaan) return false;
        return !WizardDone(false) || (m_afgewezenBijOpenen && !HulpAfgewezen());
    }

    // The pre-filled data's take-over drives each wizard through these three steps; a wizard
    // that cannot take anything over yet leaves them doing nothing.
    // Filling the wizard from the pre-filled data (ACT_VI_VIWOZ, ACT_VI_VIWLENEN).
    virtual void VulWizardVoor() {}
    // Clearing what an earlier placement wrote (ACTPoetsen, PoetsEerderVooringevuldegegevens).
    virtual void PoetsEerderePlaatsing() {}
    // Placing the wizard's outcomes in the return (ACT_VI_OZB, ACT_VI_LENEN).
    virtual void PlaatsUitkomsten() {}

    // The real-estate wizard, as box 1's tests of pre-filled data read it: a main residence or
    // a special own-home situation can be placed; a visible property came from either person's
    // pre-filled data.
    virtual bool EigenWoningTePlaatsen() { return false; }
    virtual bool PandUitVoorinvulling() { return false; }

    // The debts wizard: some debt asks about a construction deposit (the own home's deposit
    // hint asks it through this view).
    virtual bool BouwdepotVraagGesteld() { return false; }

    // ---- The debts wizard's spending totals, as box 1's pre-filled tests ask them ----
    enum class Besteding { TBSOnroerendeZaak, OverigWerk };
    // The total of that kind holds a debt of the filer (HLPAanwezig), of the partner
    // (HLPAanwezigPartner).
    virtual bool BestedingAanwezig(Besteding /*soort*/, bool /*partner*/) { return false; }
    // Some debt was spent on the main residence (HLPBesteedAanHoofdverblijfAanwezig).
    virtual bool HoofdverblijfBesteedAanwezig() { return false; }

protected:
    void ResetDataHook() override {
        m_afgewezenBijOpenen = false;
        Component::ResetDataHook();
    }

private:
    // Not saved: read only while the screen that set it is confirmed.
    bool m_afgewezenBijOpenen = false;
};

class CGegevensSectie : public Component {
public:
    // The overview screen is done (its saved flag as read).
    virtual bool GegevensDone() = 0;
    virtual bool AangeverGebruiktOvix() = 0;
    virtual bool PartnerGebruiktOvix() = 0;
    // The overview's popup opens by itself: pre-filled data are in use and the user has not
    // confirmed the popup yet.
    virtual bool OvixPopupTonen() = 0;
};

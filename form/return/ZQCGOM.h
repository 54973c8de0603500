#pragma once

// The model root of the income-tax return, in two layers over CGOM: ZQCAGOM, the income-tax
// layer, and ZQCGOM, the concrete root that ZQCAppl::CreateGOM makes once at start-up. The root
// builds the two returns, the text component, the print options and the untick list before
// CGOM adds its own children; selects the person the screens, paths and printing work on;
// answers the fiscal-partner and completeness questions (VDone); starts the printouts; gives the
// message its time, date, version and supplier code; and carries the calendar helpers of the
// model.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "form/return/ZQCAangifte.h"
#include "form/return/takeover/ZQCOvernemenGegevens.h"
#include "runtime/model/GOM.h"

class ZQCAGOM : public CGOM {
public:
    ~ZQCAGOM() override;

    GOM_MEMBERS(ZQCAGOM, CGOM);
    GOM_RULE_ALIAS(HeeftFiscalePartner, HeeftFiscalePartner);
    GOM_VRULE(HeleJaarFiscalePartner);
    GOM_RULE(NietHeleJaarFiscalePartner);
    GOM_RULE(GeenFiscalePartner);
    GOM_VRULE(GebruiktPinVerzending);
    GOM_VRULE(EdiTime);
    GOM_VRULE(EdiDate);
    GOM_RULE(BERVersieNummer);
    GOM_VRULE(IetsTeVerdelen);
    GOM_VRULE(VISToonInCA);
    GOM_RULE_ALIAS(VDone, VDone);
    GOM_VRULE(ACTDoAfdrukken);
    GOM_RULE(ReturnFalse);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(VDone);
    GOM_OVERRIDE(VPersoonDone);
    bool Gezamenlijk() override;
    bool SelectSubject(const char* name) override;
    // The converter of last year's return (the concrete root takes such a file over by its
    // paths instead): a file of the tax year minus one may be handed over entry by entry, and
    // its values copied after the last entry.
    bool KanOvernemen(int year, int productType) override;
    bool LeesVorigJaar(const char* path, const char* value) override;
    bool NeemOverVorigJaar() override;
    bool VerzendenPartner() override;
    virtual bool IsApplicatieSpecifiekeSchermenDone() { return false; }
    virtual void ResetApplicatieSpecifiekeSchermen() {}

    ComponentArrayOf<CPrintOpties> printOpties;

    // The root, when the model root is the income-tax root; else null.
    static ZQCAGOM* Root() { return dynamic_cast<ZQCAGOM*>(CGOM::mGOM); }
    ZQCACAangifte* Aangever() const { return static_cast<ZQCACAangifte*>(aangever(0)); }
    ZQCACAangifte* Partner() const { return static_cast<ZQCACAangifte*>(partner(0)); }

    // The declarant's citizen number is known and, when the partner's return applies, the
    // partner is identified too (memoised).
    bool AangeverPartnerAanwezig();
    // The declarant's return is joint and the partner's send section agrees.
    EVariant VISPartnerVerzenden();

    // ---- Calendar helpers (class-level; read nothing of the model but the tax year) ----
    static EVariant Datum(const EVariant& v);
    static EVariant Datum(int d, int m, int y) { return EVariant(d, m, y); }
    static EVariant AantalDagenPeriode(const EVariant& begin, const EVariant& end);
    static EVariant DatumMin1Dag(const EVariant& v);
    static EVariant DatumPlus1Dag(const EVariant& v);
    static EVariant HeleMaand(const EVariant& begin, const EVariant& end);
    static EVariant BeginMaand(const EVariant& v);
    static EVariant BeginMaand(int m, int y) { return EVariant(1, m, y); }
    static EVariant EindeMaand(const EVariant& v);
    static EVariant EindeMaand(int m, int y);
    static EVariant BeginJaar(const EVariant& v);
    static EVariant BeginJaar(int y) { return EVariant(1, 1, y); }
    static EVariant EindeJaar(const EVariant& v);
    static EVariant EindeJaar(int y) { return EVariant(31, 12, y); }
    static EVariant BeginBelastingjaar();
    static EVariant EindeBelastingjaar();

    void Create() override;

protected:
    ZQCAGOM() = default;
    // A collector left by a read that failed is dropped with the model's reset.
    void ResetDataHook() override;

private:
    // Last year's values while a file is being converted; none otherwise.
    std::unique_ptr<ZQCACOvernemenGegevens> mOvernemenGegevens;
};

class ZQCGOM : public ZQCAGOM {
public:
    ZQCGOM() = default;
    ~ZQCGOM() override;

    GOM_MEMBERS(ZQCGOM, ZQCAGOM);
    GOM_RULE(VWizardsDone);
    GOM_RULE(EDILevCode);
    GOM_RULE(VISGebruiktPIN);
    GOM_RULE(VISGebruiktHTS);
    GOM_RULE(VISIsStarting);
    GOM_RULE(VISAangeverEnPartnerDone);
    GOM_RULE(VISPersoonlijkeGegevensAangeverTonen);
    GOM_RULE(ACTInitGeenOvernemen);
    GOM_RULE(VISPersoonlijkeGegevensPartnerTonen);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(HeeftFiscalePartner);
    GOM_OVERRIDE(VDone);
    GOM_OVERRIDE(GebruiktPinVerzending);
    GOM_OVERRIDE(ACTDoAfdrukken);
    void StopFileManager(bool stop) override;
    // A return of last year of this program (the take-over screen, "Bestanden") is read as a
    // return of another build: each value goes in by its path, where this year's model still has
    // it. The partner's values wait for the end of the file, whose checksum must hold, and then
    // go in only when the user takes the partner over (message 1906).
    bool KanOvernemen(int year, int productType) override;
    bool LeesVorigJaar(const char* path, const char* value) override;
    bool NeemOverVorigJaar() override;
    // Reads the return file; afterwards the partner's pre-filled accounts always take part in
    // the searches again, whatever the file held.
    bool Read(int* error) override;
    bool IsApplicatieSpecifiekeSchermenDone() override;
    void ResetApplicatieSpecifiekeSchermen() override;

    // ---- Pre-filled-data files: through the import that form/model installs ----
    static inline CVoorinvulImport* voorinvulImport = nullptr;
    // 1..5 as the import gives them (4 without a file name); 1 while no import is installed.
    int ImportVoorinvulGegevens(const char* file) override;
    // The user has no pre-filled data: bHasOVIX becomes no.
    void GeenVoorinvulGegevens() override;
    bool IsValidVoorinvulBestand(XmlDocumentController* document) override;
    void AnalyseOvixDataFiles(int& count, std::string& path) override;
    // A save over the declarant's existing return after an import asks the import first.
    bool MagBestandVervangen(const char* file) override {
        return !voorinvulImport || voorinvulImport->MagBestandVervangen(file);
    }
    // The overview of the pre-filled data ("OVIXPOP"), once after each import that read a file,
    // unless the user confirmed it already; asked when it is opened, so that a return opened
    // again, or its first screen restarted (the file manager of last year's returns), does not
    // bring it back. The menu's task shows the same data on purpose.
    const char* ZelfOpenendePopup() override;
    // The names and numbers a file holds, without importing it; sendType gets "V".
    bool VIB_GetInfo(const char* file, char* name, char* number, char* partnerName,
                     char* partnerNumber, int& year, int& productType, char* sendTime,
                     char* partnerSendTime, char* sendType) override;

    ZQCAangifte* Aangever() const { return static_cast<ZQCAangifte*>(aangever(0)); }
    ZQCPartner* Partner() const { return static_cast<ZQCPartner*>(partner(0)); }

    // The root, when the model root is the concrete income-tax root; else null.
    static ZQCGOM* Root() { return dynamic_cast<ZQCGOM*>(CGOM::mGOM); }
    // A new root (the maker ZQCAppl::CreateGOM uses).
    static CGOM* Make() { return new ZQCGOM; }

    void Create() override;

protected:
    // A reset model (a return opened, started or imported) owes no overview.
    void ResetDataHook() override;

private:
    // An import read a file into the model and its overview has not opened by itself yet.
    bool ovixPopupNaImport = false;
    // The partner's values of last year's return being read: (path, value) in file order.
    std::vector<std::pair<std::string, std::string>> partnerVorigJaar;
};

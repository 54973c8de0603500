/*
 * Implements the two layers of the model root: ZQCAGOM with the general answers, calendar helpers
 * and printing, and ZQCGOM, which puts its own return classes, pre-filled data and take-over rules
 * on top. Most questions are answered by walking from the root into the declarant's and the
 * partner's returns and combining the flags of their sections. ZQCGOM usually asks the ZQCAGOM
 * answer first and then adds conditions, as in VDone. A return of last year arrives entry by entry
 * through LeesVorigJaar and is finished by NeemOverVorigJaar; what waits between those calls is
 * held on the root and dropped by ResetDataHook.
 */
#include "form/return/ZQCGOM.h"

#include <ctime>
#include <string>
#include <string_view>

#include "form/return/ZQCModelHost.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/files/GOMrw.h"
#include "runtime/model/GomPrinter.h"
#include "runtime/model/ModelHost.h"
#include "runtime/values/EDatum.h"

namespace {

using kit::Jaar;

// The local time now, or null when the clock cannot be read.
bool Nu(std::tm& out) {
    // time() reports failure as -1 and localtime_r as null. Both are tested, because callers may
    // only use the fields of out when this returns true.
    const std::time_t now = std::time(nullptr);
    return now != static_cast<std::time_t>(-1) && localtime_r(&now, &out) != nullptr;
}

// The partner's values in a return file, and the partner's name and citizen number there.
constexpr std::string_view kPartnerPad = "partner.";
// Both full paths start with kPartnerPad, so LeesVorigJaar puts these two values in the waiting
// list, where NeemOverVorigJaar looks them up.
constexpr std::string_view kPartnerNaam = "partner.sNaam";
constexpr std::string_view kPartnerNummer = "partner.soFi.sNr";

// The message a print of pre-filled data gives for a person without them.
constexpr const char* kGeenOvix = "Voor deze persoon zijn geen ovix gegevens beschikbaar";

}  // namespace

// ======================================================================================
// ZQCAGOM
// ======================================================================================

ZQCAGOM::~ZQCAGOM() = default;

// ---- Last year's return ----

bool ZQCAGOM::KanOvernemen(int year, int) {
    // For tax year 2020 only a file of 2019 qualifies. The product type plays no part here, unlike
    // in ZQCGOM.
    return year == GetGOMAangifteJaar() - 1;
}

// The collector is made and initialised at the first entry, so its mere existence tells
// NeemOverVorigJaar that a read has begun. Later entries go to the same collector until it is
// copied or reset.
bool ZQCAGOM::LeesVorigJaar(const char* path, const char* value) {
    if (!mOvernemenGegevens) {
        mOvernemenGegevens = std::make_unique<ZQCACOvernemenGegevens>();
        mOvernemenGegevens->Init();
    }
    return mOvernemenGegevens->LeesVorigJaar(path, value);
}

// Returns false when no entry was read. The collector is moved to a local first, so the member is
// already empty while Copy runs and the next file starts with a new one.
bool ZQCAGOM::NeemOverVorigJaar() {
    if (!mOvernemenGegevens) return false;
    const std::unique_ptr<ZQCACOvernemenGegevens> gegevens = std::move(mOvernemenGegevens);
    gegevens->Copy();
    return true;
}

void ZQCAGOM::ResetDataHook() {
    CGOM::ResetDataHook();
    mOvernemenGegevens.reset();
}

// The root's own children are created before CGOM::Create adds its own, which fixes their order
// under the root. Aangever() and Partner() cast their items statically, so the classes made here
// must stay ZQCACAangifte and ZQCACPartner or classes derived from them.
void ZQCAGOM::Create() {
    aangever.Create<ZQCACAangifte>(this, "aangever", 1);
    partner.Create<ZQCACPartner>(this, "partner", 1);
    txt.Create<ZQCATxtRepl>(this, "txt", 1);
    ontvink.Create<ZQCACOntvink>(this, "ontvink", 1);
    printOpties.Create(this, "printOpties", 1);
    CGOM::Create();
}

// Selects the person by citizen number. An empty name means the declarant, and the declarant is
// compared before the partner, so an equal number picks the declarant. A number that matches
// neither returns false and leaves the current selection as it was. The nil tests keep an unknown
// number in the model from being compared at all.
bool ZQCAGOM::SelectSubject(const char* name) {
    ZQCModelHost& host = ZQCModelHost::get();
    const EVariant nummer(name);
    if (nummer.IsNil()) {
        host.HostSelectPerson(false);
        return true;
    }
    const EVariant aangever = GetSofiAangever();
    if (!aangever.IsNil() && nummer == aangever) {
        host.HostSelectPerson(false);
        return true;
    }
    const EVariant partnerNr = GetSofiPartner();
    if (!partnerNr.IsNil() && nummer == partnerNr) {
        host.HostSelectPerson(true);
        return true;
    }
    return false;
}

EVariant ZQCAGOM::HeleJaarFiscalePartner(const EVariant&, bool, bool) {
    return EVariant(Aangever()->burgerlijkeStaat(0)->HeleJaarFiscalePartner());
}

// True only when there is a fiscal partner but not for the whole year, so without a partner both
// this and HeleJaarFiscalePartner can be false.
EVariant ZQCAGOM::NietHeleJaarFiscalePartner(const EVariant&, bool, bool) {
    return Memo(
        [&] { return EVariant(Bool(HeeftFiscalePartner()) && !Bool(HeleJaarFiscalePartner())); });
}

EVariant ZQCAGOM::GeenFiscalePartner(const EVariant&, bool, bool) {
    return EVariant(!Bool(HeeftFiscalePartner()));
}

bool ZQCAGOM::Gezamenlijk() {
    return Bool(Aangever()->GezamenlijkeAangifte());
}

// Partner()->Verzend() may be null, so it is tested before Akkoord is asked. A partner's agreement
// counts for nothing while the declarant's return is not joint.
EVariant ZQCAGOM::VISPartnerVerzenden() {
    CVerzendSectie* verzend = Partner()->Verzend();
    return EVariant(Bool(Aangever()->GezamenlijkeAangifte()) && verzend &&
                    Bool(verzend->Akkoord()));
}

bool ZQCAGOM::VerzendenPartner() {
    return Bool(VISPartnerVerzenden());
}

// The declarant's number is required in every case. A partner's return that does not apply asks
// nothing more; otherwise the partner's number must be filled in, or, where the number component
// itself does not apply, the partner's name is enough.
bool ZQCAGOM::AangeverPartnerAanwezig() {
    return Memo([&] {
        if (Aangever()->soFi(0)->Nr().IsNil()) return false;
        ZQCACAangifte* p = Partner();
        if (!p->Valid()) return true;
        if (p->soFi(0)->Valid()) return !p->soFi(0)->Nr().IsNil();
        return !p->Naam().IsNil();
    });
}

// True as soon as one of the named items under the division applies. Nothing can be divided before
// both persons are identified, hence the early exit.
EVariant ZQCAGOM::IetsTeVerdelen(const EVariant&, bool, bool) {
    return Memo([&] {
        CVerdeling* verdeling = Aangever()->verdeling(0);
        if (!verdeling->Valid() || !AangeverPartnerAanwezig()) return false;
        static const char* const kItems[] = {"eigenwoning",      "box2",          "box3",
                                             "specZorgKosten",   "giften",        "alimentatie",
                                             "levensOnderhoud",  "weekendBezoek", "scholing",
                                             "monumentenPanden", "durfKapitaal",  "restantPGA",
                                             "dividendBelasting"};
        // The items are found by member name, and a name without a component is skipped. A new
        // item of the division must be added to kItems, or it cannot make the division count in
        // VDone.
        for (const char* item : kItems) {
            Component* c = KindVan<Component>(verdeling, item);
            if (c && c->Valid()) return true;
        }
        return false;
    });
}

// The partner's flag is asked only while the partner's return applies, so a declarant without one
// is not held back.
EVariant ZQCAGOM::VPersoonDone(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Bool(Aangever()->Done())) return false;
        ZQCACAangifte* p = Partner();
        return !p->Valid() || Bool(p->Done());
    });
}

// The return is complete when the persons are done and every applicable section below reports
// done. The persons come first, so unfinished personal data end the check before any section is
// asked.
EVariant ZQCAGOM::VDone(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Bool(VPersoonDone())) return false;
        ZQCACAangifte* a = Aangever();
        ZQCACAangifte* p = Partner();
        // Each step: the section applies, then its flag decides.
        const auto stap = [](bool applies, auto flag) { return !applies || Bool(flag()); };
        // A section that still stands in for its real one has no screens in the menu yet, so no
        // task could ever mark it done: it does not hold the return back.
        const auto teDoen = [](Component* sectie) {
            return sectie->Valid() && !dynamic_cast<const modelpad::StandIn*>(sectie);
        };
        const auto taak = [](CTaakSectie* sectie) {
            return !sectie->Valid() || sectie->SectieDone();
        };
        CBijzondereSituatiesSectie* situaties = a->BijzondereSituatiesSectie();
        CTeVerrekenenSectie* verrekenen = a->TeVerrekenenSectie();
        // The civil status has a task of its own ("Burgerlijke staat"), marked on the person.
        CPersoon* persoon = a->persoon(0);
        // The chain stops at the first unfinished step. The flags are passed as lambdas, so a
        // section that does not apply is never asked for its flag. Box 1 has no such test: its
        // tasks must be done in every return. A new section with a task needs its own term here.
        return stap(persoon->Valid(), [&] { return persoon->Done(); }) &&
               a->Box1Sectie()->TakenDone() && taak(a->Box2Sectie()) &&
               stap(a->Box3Sectie()->Valid(),
                    [&] { return EVariant(a->Box3Sectie()->Box3TaakDone()); }) &&
               stap(a->aftrek(0)->Valid(), [&] { return a->aftrek(0)->AftrekTaakDone(); }) &&
               stap(teDoen(situaties), [&] { return EVariant(situaties->SituatiesTaakDone()); }) &&
               stap(teDoen(verrekenen), [&] { return EVariant(verrekenen->VerrekenTaakDone()); }) &&
               taak(a->ZvwSectie()) && taak(p->ZvwSectie()) && taak(a->KortingSectie()) &&
               taak(p->KortingSectie()) && taak(a->OverzichtSectie()) &&
               taak(p->OverzichtSectie()) &&
               // The division is done only while every item's two parts add up to its total.
               stap(Bool(IetsTeVerdelen()), [&] { return a->verdeling(0)->TaakDone(); }) &&
               taak(a->VaJaar1Sectie());
    });
}

EVariant ZQCAGOM::GebruiktPinVerzending(const EVariant&, bool, bool) {
    return EVariant(!ModelHost::get().NetwerkVersie());
}

// When the clock cannot be read the fields are set back to zero, so the text becomes 00:00:00 and
// keeps its fixed width.
EVariant ZQCAGOM::EdiTime(const EVariant&, bool, bool) {
    std::tm t{};
    if (!Nu(t)) t = std::tm{};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return EVariant(buffer);
}

// std::tm counts years from 1900 and months from 0, so tm_year 120 and tm_mon 4 become 2020 and
// 05. A clock that cannot be read leaves the zeros and gives 0000-00-00.
EVariant ZQCAGOM::EdiDate(const EVariant&, bool, bool) {
    std::tm t{};
    int jaar = 0, maand = 0, dag = 0;
    if (Nu(t)) {
        jaar = t.tm_year + 1900;
        maand = t.tm_mon + 1;
        dag = t.tm_mday;
    }
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", jaar, maand, dag);
    return EVariant(buffer);
}

EVariant ZQCAGOM::BERVersieNummer(const EVariant&, bool, bool) {
    return EVariant(ModelHost::get().SchermNummer());
}

EVariant ZQCAGOM::VISToonInCA(const EVariant&, bool, bool) {
    return EVariant(false);
}

EVariant ZQCAGOM::ReturnFalse(const EVariant&, bool, bool) {
    return EVariant(false);
}

// The letter chosen in the print component decides both the script and the person. A missing
// letter becomes 0 and, like one without a case, returns false before the host's selection is
// touched.
EVariant ZQCAGOM::ACTDoAfdrukken(const EVariant&, bool, bool) {
    ZQCModelHost& host = ZQCModelHost::get();
    const bool partnerWasGekozen = host.HostIsSelectedPartner();
    CGomPrinter* printer = printerInst(0);
    const EVariant letter = printer->Aangifte();
    const char keuze = letter.IsNil() ? 0 : static_cast<char>(letter.Byte());
    const char* script = nullptr;
    bool partnerAfdrukken = false;
    switch (keuze) {
        case 'B':
            script = "ovix.PRT";
            break;
        case 'A':
            script = "aangifte.PRT";
            break;
        case 'P':
            script = "aangifte.PRT";
            partnerAfdrukken = true;
            break;
        case 'Y':
            script = "bereken.PRT";
            break;
        case 'Z':
            script = "bereken.PRT";
            partnerAfdrukken = true;
            break;
        default:
            return EVariant(false);
    }
    // Declared outside the block because HostDoPrint receives a pointer into this string; it must
    // live until that call returns. Without printing to file the host gets null instead.
    std::string pad;
    const bool naarBestand = Bool(printer->VISBestand());
    if (naarBestand) {
        const EVariant volledig = printer->GetFullPath();
        pad = volledig.IsNil() ? "" : volledig.Get();
    }
    const bool preview = Bool(printer->Preview());
    // The print works on the selected person, so the selection is switched just for the call and
    // then put back to what the user had chosen. Any exit added between these lines must restore
    // it too.
    host.HostSelectPerson(partnerAfdrukken);
    host.HostDoPrint(script, false, naarBestand ? pad.c_str() : nullptr, preview);
    host.HostSelectPerson(partnerWasGekozen);
    return EVariant(true);
}

// ---- Calendar helpers ----

EVariant ZQCAGOM::Datum(const EVariant& v) {
    // The result has the date type even when the input is nil. The helpers below rely on this:
    // they convert first and then test the converted value for nil.
    EVariant datum(AD_DATUM);
    if (!v.IsNil()) datum.Init(v);
    return datum;
}

// Counts with months of 30 days and leaves the end day itself out: 15 March to 10 May gives 30 * 2
// + (10 - 15) = 55, and 1 January to 31 December gives 330 + 30 = 360. The year is not part of the
// sum, so both dates belong in the same year. A nil date or an end before the begin gives 0, never
// nil.
EVariant ZQCAGOM::AantalDagenPeriode(const EVariant& begin, const EVariant& end) {
    const EVariant b = Datum(begin);
    const EVariant e = Datum(end);
    EVariant dagen(WS_GETAL);
    dagen = EVariant(0);
    if (b.IsNil() || e.IsNil() || e < b) return dagen;
    const int aantal = 30 * (e.Month() - b.Month()) + (e.Day() - b.Day());
    dagen = EVariant(aantal < 0 ? 0 : aantal);
    return dagen;
}

// On the first of a month the answer is the last day of the month before, and 1 January 2020 goes
// back to 31 December 2019. A nil date comes back as nil.
EVariant ZQCAGOM::DatumMin1Dag(const EVariant& v) {
    const EVariant d = Datum(v);
    if (d.IsNil()) return d;
    if (d.Day() > 1) return EVariant(d.Day() - 1, d.Month(), d.Year());
    return d.Month() == 1 ? EindeMaand(12, d.Year() - 1) : EindeMaand(d.Month() - 1, d.Year());
}

// The next day is compared with the month's length before a date is built, so no impossible date
// arises: for 30 April, 31 exceeds 30 and the result is 1 May. 31 December moves on to 1 January
// of the next year.
EVariant ZQCAGOM::DatumPlus1Dag(const EVariant& v) {
    const EVariant d = Datum(v);
    if (d.IsNil()) return d;
    if (d.Day() + 1 <= EindeMaand(d.Month(), d.Year()).Day()) {
        return EVariant(d.Day() + 1, d.Month(), d.Year());
    }
    return d.Month() == 12 ? EVariant(1, 1, d.Year() + 1) : EVariant(1, d.Month() + 1, d.Year());
}

// Each date is tested against its own month only, so 1 March to 31 May passes just as 1 March to
// 31 March does. A nil date gives false.
EVariant ZQCAGOM::HeleMaand(const EVariant& begin, const EVariant& end) {
    const EVariant b = Datum(begin);
    const EVariant e = Datum(end);
    if (b.IsNil() || e.IsNil()) return EVariant(false);
    return EVariant(b == BeginMaand(b) && e == EindeMaand(e));
}

EVariant ZQCAGOM::BeginMaand(const EVariant& v) {
    const EVariant d = Datum(v);
    return d.IsNil() ? d : EVariant(1, d.Month(), d.Year());
}

EVariant ZQCAGOM::EindeMaand(const EVariant& v) {
    const EVariant d = Datum(v);
    return d.IsNil() ? d : EindeMaand(d.Month(), d.Year());
}

// The length depends on the year as well as the month, which is why callers must pass the year of
// the date itself.
EVariant ZQCAGOM::EindeMaand(int m, int y) {
    return EVariant(EDatum::MaxDagenMaand(m, y), m, y);
}

EVariant ZQCAGOM::BeginJaar(const EVariant& v) {
    const EVariant d = Datum(v);
    return d.IsNil() ? d : EVariant(1, 1, d.Year());
}

EVariant ZQCAGOM::EindeJaar(const EVariant& v) {
    const EVariant d = Datum(v);
    return d.IsNil() ? d : EVariant(31, 12, d.Year());
}

// The year comes from kit::Jaar, not from the clock, so the period stays that of the return
// whenever it is filled in.
EVariant ZQCAGOM::BeginBelastingjaar() {
    return EVariant(1, 1, Jaar());
}

EVariant ZQCAGOM::EindeBelastingjaar() {
    return EVariant(31, 12, Jaar());
}

// ======================================================================================
// ZQCGOM
// ======================================================================================

ZQCGOM::~ZQCGOM() = default;

// The concrete classes are created before ZQCAGOM::Create names the same children with its own,
// more general classes. Aangever() and Partner() of this class cast statically to ZQCAangifte and
// ZQCPartner, so these are the objects that must end up in the arrays; keep this order.
void ZQCGOM::Create() {
    aangever.Create<ZQCAangifte>(this, "aangever", 1);
    partner.Create<ZQCPartner>(this, "partner", 1);
    txt.Create<ZQCTxtRepl>(this, "txt", 1);
    printOpties.Create<ZQCPrintOpties>(this, "printOpties", 1);
    ontvink.Create<ZQCOntvink>(this, "ontvink", 1);
    ZQCAGOM::Create();
}

EVariant ZQCGOM::HeeftFiscalePartner(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(Aangever()->burgerlijkeStaat(0)->HulpPartnerAanwezig()); });
}

// Adds two conditions to the answer of ZQCAGOM: the wizards, and the exemption section when that
// applies. The inherited answer is asked by its qualified name, since a plain VDone would call
// this method again.
EVariant ZQCGOM::VDone(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Bool(ZQCAGOM::VDone())) return false;
        if (!Bool(VWizardsDone())) return false;
        CVrijstVerm* vrijstVerm = Aangever()->vrijstVerm(0);
        return !vrijstVerm->Valid() || Bool(vrijstVerm->TaskDone());
    });
}

// Outside the pre-filled version there are no wizards to finish, so the answer is true. Otherwise
// the persons come first, and a wizard is asked only while it is visible and nothing before it was
// unfinished; a hidden wizard does not hold the return back.
EVariant ZQCGOM::VWizardsDone(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!ZQCModelHost::get().HostIsOvixVersion()) return true;
        bool done = Bool(VPersoonDone());
        CWizardSectie* onr = Aangever()->OnrZakenWizard();
        if (done && onr->WizardZichtbaar()) done = onr->WizardDone(false);
        CWizardSectie* schuld = Aangever()->SchuldWizard();
        if (done && schuld->WizardZichtbaar()) done = schuld->WizardDone(false);
        return done;
    });
}

EVariant ZQCGOM::EDILevCode(const EVariant&, bool, bool) {
    return EVariant(ZQCModelHost::get().HostEDILeverancierCode());
}

// Replaces the inherited answer, which looks at the network version, with the program version that
// VISGebruiktPIN and VISGebruiktHTS use. Those two are each other's opposite, so exactly one of
// them is true.
EVariant ZQCGOM::GebruiktPinVerzending(const EVariant&, bool, bool) {
    return EVariant(ModelHost::get().IsDranvikVersion());
}

EVariant ZQCGOM::VISGebruiktPIN(const EVariant&, bool, bool) {
    return Memo([&] { return ModelHost::get().IsDranvikVersion(); });
}

EVariant ZQCGOM::VISGebruiktHTS(const EVariant&, bool, bool) {
    return Memo([&] { return !ModelHost::get().IsDranvikVersion(); });
}

EVariant ZQCGOM::VISIsStarting(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && ZQCModelHost::get().HostStartingGUI(); });
}

// The partner counts here when there is a fiscal partner, whereas VPersoonDone looks at whether
// the partner's return applies.
EVariant ZQCGOM::VISAangeverEnPartnerDone(const EVariant&, bool, bool) {
    return Memo([&] {
        return Valid() && Bool(Aangever()->Done()) &&
               (!Bool(HeeftFiscalePartner()) || Bool(Partner()->Done()));
    });
}

// There are two ways to true: the pre-filled data hold no number for the declarant and the
// personal data are done, or the declarant does not use pre-filled data and the program is past
// its start. The second way is closed during start-up, the first is not.
EVariant ZQCGOM::VISPersoonlijkeGegevensAangeverTonen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return false;
        CGegevensSectie* gegevens = Aangever()->Gegevens();
        const bool zonderOvix =
            Aangever()->Ovix()->OvixSoFiNummer().IsNil() && gegevens->GegevensDone();
        return zonderOvix ||
               (!gegevens->AangeverGebruiktOvix() && !ZQCModelHost::get().HostStartingGUI());
    });
}

EVariant ZQCGOM::VISPersoonlijkeGegevensPartnerTonen(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && Partner()->Valid() && Bool(Aangever()->Done()); });
}

// ---- Last year's return ----

bool ZQCGOM::KanOvernemen(int year, int productType) {
    return year == GetGOMAangifteJaar() - 1 && productType == ModelHost::get().ProgrammaType();
}

// Values of the partner are only stored, because the user has yet to be asked about them; all
// others go into the model at once. A path that this year's model lacks does not stop the file,
// since the result is true in either case.
bool ZQCGOM::LeesVorigJaar(const char* path, const char* value) {
    if (std::string_view(path).starts_with(kPartnerPad)) {
        partnerVorigJaar.emplace_back(path, value);
    } else {
        CGOMrw::ApplyByPath(path, value);
    }
    return true;
}

// The waiting list is emptied before the user is asked, so nothing is left for a later file,
// whatever the answer.
bool ZQCGOM::NeemOverVorigJaar() {
    const auto gegevens = std::move(partnerVorigJaar);
    partnerVorigJaar.clear();
    EVariant naam;
    EVariant nummer;
    for (const auto& [pad, waarde] : gegevens) {
        if (pad == kPartnerNaam) naam = EVariant(waarde.c_str());
        if (pad == kPartnerNummer) nummer = EVariant(waarde.c_str());
    }
    // The question names the partner by the name and number found in the file; either may still be
    // nil. Refusing is a normal outcome and returns true: the declarant's values have already gone
    // in and only the partner's are dropped.
    if (!VraagPartnerOvernemen(naam, nummer)) return true;
    for (const auto& [pad, waarde] : gegevens)
        CGOMrw::ApplyByPath(pad.c_str(), waarde.c_str());
    return true;
}

EVariant ZQCGOM::ACTInitGeenOvernemen(const EVariant&, bool, bool) {
    SetOvernemenDone();
    return EVariant(true);
}

// Only an unanswered question is settled here. When the model already knows whether pre-filled
// data are present, that answer stays.
void ZQCGOM::StopFileManager(bool) {
    if (Aangever()->Ovix()->OvixAanwezig().IsNil()) GeenVoorinvulGegevens();
}

// ---- Pre-filled-data files ----

int ZQCGOM::ImportVoorinvulGegevens(const char* file) {
    // A missing file name is reported before a missing import, so an empty name gives 4 even while
    // no import is installed.
    if (!file || !*file) return 4;
    if (!voorinvulImport) return 1;
    const int resultaat = voorinvulImport->ImportVoorinvulGegevens(file);
    // Set after the import has returned, because a reset of the model during it clears this flag
    // in ResetDataHook. Any other result leaves the flag alone.
    if (resultaat == CVoorinvulImport::kGeimporteerd) ovixPopupNaImport = true;
    return resultaat;
}

// The flag is cleared before the other conditions are looked at, so one import gives one chance:
// if the overview need not be shown now, it will not open by itself later. In that case the
// inherited popup gets its turn.
const char* ZQCGOM::ZelfOpenendePopup() {
    const bool naImport = ovixPopupNaImport;
    ovixPopupNaImport = false;
    if (naImport && Aangever()->Gegevens()->OvixPopupTonen()) return "OVIXPOP";
    return ZQCAGOM::ZelfOpenendePopup();
}

void ZQCGOM::ResetDataHook() {
    ZQCAGOM::ResetDataHook();
    ovixPopupNaImport = false;
    partnerVorigJaar.clear();
}

void ZQCGOM::GeenVoorinvulGegevens() {
    Aangever()->Ovix()->OvixAanwezigZetten(false, false);
}

bool ZQCGOM::IsValidVoorinvulBestand(XmlDocumentController* document) {
    return voorinvulImport && voorinvulImport->IsValidVoorinvulBestand(document);
}

// The count is set to 0 first, so without an import the caller sees no files; path is then left
// unchanged.
void ZQCGOM::AnalyseOvixDataFiles(int& count, std::string& path) {
    count = 0;
    if (voorinvulImport) voorinvulImport->AnalyseOvixDataFiles(count, path);
}

bool ZQCGOM::VIB_GetInfo(const char* file, char* name, char* number, char* partnerName,
                         char* partnerNumber, int& year, int& productType, char*, char*,
                         char* sendType) {
    return voorinvulImport &&
           voorinvulImport->VIB_GetInfo(file, name, number, partnerName, partnerNumber, year,
                                        productType, sendType);
}

// One finished wizard or the finished task of the own homes is enough; they need not all be done.
bool ZQCGOM::IsApplicatieSpecifiekeSchermenDone() {
    return Aangever()->OnrZakenWizard()->WizardDone(true) ||
           Aangever()->SchuldWizard()->WizardDone(true) ||
           Aangever()->Box1Sectie()->EigenWoningenDone();
}

void ZQCGOM::ResetApplicatieSpecifiekeSchermen() {
    Aangever()->Ovix()->WisVoorinvulStappen();
}

// The check comes before the inherited action, so a person without pre-filled data gets the
// message and neither the selection nor the printer is touched. Other choices go through with
// their arguments unchanged.
EVariant ZQCGOM::ACTDoAfdrukken(const EVariant& value, bool raw, bool notify) {
    const EVariant letter = printerInst(0)->Aangifte();
    const char keuze = letter.IsNil() ? 0 : static_cast<char>(letter.Byte());
    CGegevensSectie* gegevens = Aangever()->Gegevens();
    const bool geenOvix = (keuze == 'B' && !gegevens->AangeverGebruiktOvix()) ||
                          (keuze == 'C' && !gegevens->PartnerGebruiktOvix());
    if (geenOvix) {
        ModelHost::get().CreateMessage(1, kGeenOvix, nullptr, 1);
        return EVariant(false);
    }
    return ZQCAGOM::ACTDoAfdrukken(value, raw, notify);
}

// The partner's stream is turned on again whether or not the read succeeded, since a failed read
// may already have put values in the model. The result of the read itself is kept and returned.
bool ZQCGOM::Read(int* error) {
    const bool gelezen = ZQCAGOM::Read(error);
    // Only the joint take-over turns the partner's stream off, and only while it runs: a file
    // saved during it, or altered, must not hide the partner's accounts.
    Aangever()->Ovix()->PartnerStroomAan();
    return gelezen;
}

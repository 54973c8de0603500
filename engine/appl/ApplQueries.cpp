// The application object's questions about the return (CAppl::GOM: the selected person, names,
// ids, the fiscal partner, the edition) and its side of sending: the question before a sent
// return is changed, the closing question, the application action codes and the send operation
// that hands the return to the submission and opens the returned signing address.

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "engine/appl/Appl.h"
#include "engine/appl/ModelReferences.h"
#include "engine/appl/ScreenHost.h"
#include "engine/appl/Submission.h"
#include "engine/messages/MessageStack.h"
#include "platform/api/ControlFactory.h"
#include "platform/api/DesktopServices.h"
#include "platform/api/PrintDevice.h"
#include "runtime/blocks/SimpleValues.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "runtime/model/Ontvink.h"
#include "runtime/model/Verzend.h"

namespace {

// Messages of the send continuation.
constexpr int kMeldingAfsluiten = 15343;
constexpr int kMeldingKlaarNietVerzonden = 15350;
constexpr int kMeldingKlaarNietVerzondenGezamenlijk = 15351;
constexpr int kMeldingNietKlaar = 15353;
constexpr int kMeldingNietKlaarGezamenlijk = 15354;
constexpr int kMeldingOpgeslagenWijzigen = 15390;
constexpr int kMeldingOpgeslagenWijzigenGezamenlijk = 15395;
constexpr int kMeldingVerzondenWijzigen = 15398;
constexpr int kMeldingVerzondenWijzigenGezamenlijk = 15399;
// The signing address the service returned is not a well-formed https address.
constexpr int kMeldingOndertekenAdresOngeldig = 15240;

constexpr const char* kNietVerzendenInDezeVersie =
    "Met deze versie van het programma kan niet worden verzonden.";

// The send screens: changing a field there never asks the sent-return question.
constexpr const char* kVerzendScherm = "VERZEND";
constexpr const char* kVerzendPinScherm = "VERZEPIN";

// The model paths of the declarant's send section that the action codes use.
constexpr const char* kPadGeenOntvangstbevestiging =
    "/aangever.verzend.bGeenOntvangstbevestigingGekregen";
constexpr const char* kPadUrl = "/aangever.verzend.sUrl";
constexpr const char* kPadBrowserNietGestart = "/aangever.verzend.bBrowserNietGestart";

// Sets the yes/no value at path (a transient mark of the send screen), when the model has it;
// the screen shows the change.
void ZetVlag(const char* path, bool value) {
    int object = -1;
    int member = -1;
    CAppl::QueryIds(path, &object, &member, -1, nullptr);
    if (object < 0 || member < 0) return;
    CAppl::QuerySet(object, member, EVariant(value), true, nullptr);
    CAppl::DoNotifyUsers(object, member);
}

// A name is cut to this many characters (and "...") in the joint context text.
constexpr std::size_t kContextNaamLengte = 15;

// The editions on removable disks (the eleven edition codes).
constexpr const char* kDranvikEdities[] = {"DV01", "DV02", "DV03", "DV04", "DV05", "DV06",
                                           "DV07", "DV08", "DV09", "DV10", "DV11"};

// The source of the active menu task's script name; none until the task menu installs one.
const char* (*gActiveTaskScript)() = nullptr;

CGOM* Root() {
    return CGOM::getGOM();
}

CAangifte* Aangever() {
    CGOM* root = Root();
    return root && !root->aangever.IsNotCreated() ? root->aangever(0) : nullptr;
}

CAangifte* Partner() {
    CGOM* root = Root();
    return root && !root->partner.IsNotCreated() ? root->partner(0) : nullptr;
}

// The declarant's return was sent.
bool AangeverVerzonden() {
    CVerzend* verzend = VerzendVan(Aangever());
    return verzend && Bool(verzend->Done());
}

bool Gezamenlijk() {
    CGOM* root = Root();
    return root && root->Gezamenlijk();
}

std::string Tekst(const EVariant& value) {
    return value.IsNone() ? std::string() : value.Get();
}

std::string Melding(int number) {
    CAppl* appl = CAppl::getAppl();
    const char* text = appl ? appl->GetMelding(number, nullptr) : nullptr;
    return text ? text : "";
}

// Copies text into buffer (size bytes), cut to fit.
void CopyInto(char* buffer, std::size_t size, const std::string& text) {
    if (!buffer || size == 0) return;
    const std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

// The text of the member a model path names, read from the root.
std::string TekstVanPad(const char* path) {
    int object = -1;
    int member = -1;
    CAppl::QueryIds(path, &object, &member, -1, nullptr);
    if (object < 0 || member < 0) return std::string();
    return Tekst(CAppl::QueryGet(object, member, false));
}

}  // namespace

// ---- Selected person, names and ids ----

bool CAppl::GOM::SelectAangever() {
    selectedSubject = 0;
    return true;
}

bool CAppl::GOM::SelectPartner() {
    selectedSubject = 1;
    return true;
}

bool CAppl::GOM::SelectAnder() {
    selectedSubject = selectedSubject == 0 ? 1 : 0;
    return true;
}

bool CAppl::GOM::SelectSubject(const char* id) {
    if (CGOM* root = Root()) root->SelectSubject(id);
    return true;
}

bool CAppl::GOM::IsSelectedAangever() {
    return selectedSubject == 0;
}

bool CAppl::GOM::IsSelectedPartner() {
    return selectedSubject == 1;
}

int CAppl::GOM::QueryIdAangever() {
    int object = -1;
    CAppl::QueryIds("aangever", &object, nullptr, -1, nullptr);
    return object;
}

int CAppl::GOM::QueryIdPartner() {
    int object = -1;
    CAppl::QueryIds("partner", &object, nullptr, -1, nullptr);
    return object;
}

int CAppl::GOM::QueryIdSofiAangever(int* object, int* member) {
    return CAppl::QueryIds("aangever.soFi.sNr", object, member, -1, nullptr);
}

int CAppl::GOM::QueryIdSofiAangifte(int* object, int* member) {
    return CAppl::QueryIds(IsSelectedAangever() ? "aangever.soFi.sNr" : "partner.soFi.sNr", object,
                           member, -1, nullptr);
}

bool CAppl::GOM::HeeftFiscalePartner() {
    CGOM* root = Root();
    return root && Bool(root->HeeftFiscalePartner());
}

void CAppl::GOM::SetLeveranciersCode(EVariant code) {
    if (CGOM* root = Root()) root->LeveranciersCode(code, false, false);
}

void CAppl::GOM::SetVersieNummer(EVariant number) {
    if (CGOM* root = Root()) root->VersieNummer(number, false, false);
}

EVariant CAppl::GOM::GetBeheerKeuze() {
    CGOM* root = Root();
    if (!root || root->beheer.IsNotCreated()) return EVariant(AD_CHAR);
    return root->beheer(0)->Keuze();
}

bool CAppl::GOM::IsStatic(int object) {
    return CGOM::IsStaticObject(object);
}

void CAppl::GOM::ContextIndividueel(char* buffer, std::size_t size) {
    CGOM* root = Root();
    if (!buffer || size == 0) return;
    const EVariant name = !root
                              ? EVariant(AD_STRING)
                              : (IsSelectedPartner() ? root->NaamPartner() : root->NaamAangever());
    CopyInto(buffer, size, Tekst(name));
}

void CAppl::GOM::ContextGezamenlijk(char* buffer, std::size_t size) {
    CGOM* root = Root();
    if (!buffer || size == 0) return;
    std::string declarant = root ? Tekst(root->NaamAangever()) : std::string();
    if (declarant.size() > kContextNaamLengte) {
        declarant.resize(kContextNaamLengte);
        declarant += "...";
    }
    const std::string partner = root ? Tekst(root->NaamPartner()) : std::string();
    CopyInto(buffer, size, declarant + " en " + partner);
}

bool CAppl::GOM::IsDranvikVersion() {
    CAppl* appl = getAppl();
    if (!appl) return false;
    const std::string code = appl->ProgrammaLeverancierCode();
    return std::any_of(std::begin(kDranvikEdities), std::end(kDranvikEdities),
                       [&](const char* edition) { return code == edition; });
}

bool CAppl::GOM::IsOvixVersion() {
    CAppl* appl = getAppl();
    return appl && appl->OvixVersie();
}

bool CAppl::GOM::MeldingBijAfsluiten() {
    CGOM* root = Root();
    const bool joint = Gezamenlijk();
    const bool vdone = root && Bool(root->VDone());
    std::string text;
    if (vdone && AangeverVerzonden()) {
        text = Melding(kMeldingAfsluiten);
    } else if (vdone) {
        text = Melding(joint ? kMeldingKlaarNietVerzondenGezamenlijk : kMeldingKlaarNietVerzonden) +
               Melding(kMeldingAfsluiten);
    } else {
        text = Melding(joint ? kMeldingNietKlaarGezamenlijk : kMeldingNietKlaar) +
               Melding(kMeldingAfsluiten);
    }
    return MessageStack::ShowMessage(eMsgWarning, text.c_str(), nullptr, eMsgStyleYesNo, nullptr,
                                     0) == eMsgReplyYes;
}

// ---- The active task ----

void CAppl::SetActiveTaskScriptSource(const char* (*source)()) {
    gActiveTaskScript = source;
}

const char* CAppl::ActiveTaskScript() {
    const char* script = gActiveTaskScript ? gActiveTaskScript() : nullptr;
    return script ? script : "";
}

// ---- Send continuation ----

bool CAppl::VerzondenDoorgaan(bool keepFlags) {
    const std::string script = ActiveTaskScript();
    if (script == kVerzendScherm || script == kVerzendPinScherm) return true;
    if (!AangeverVerzonden()) return true;

    const bool joint = Gezamenlijk();
    int number = joint ? kMeldingVerzondenWijzigenGezamenlijk : kMeldingVerzondenWijzigen;
    if (GOM::IsDranvikVersion()) {
        number = joint ? kMeldingOpgeslagenWijzigenGezamenlijk : kMeldingOpgeslagenWijzigen;
    }
    const std::string text = Melding(number);
    if (MessageStack::ShowMessage(eMsgWarning, text.c_str(), nullptr, eMsgStyleYesNo, nullptr, 0) !=
        eMsgReplyYes) {
        return false;
    }
    if (!keepFlags) {
        // The changed return is no longer the one that was sent: its send time goes with the
        // flags, so that the file reports it as in progress. Throwing the screen's changes away
        // writes all of them back.
        if (CVerzend* verzend = VerzendVan(Aangever())) {
            verzend->Done(EVariant(false));
            verzend->VerzendOk(EVariant(false));
            verzend->VerzendTijdstip(EVariant(AD_STRING));
        }
        if (CVerzend* verzend = VerzendVan(Partner())) {
            verzend->VerzendOk(EVariant(false));
            verzend->VerzendTijdstip(EVariant(AD_STRING));
        }
    }
    return true;
}

bool VerzondenDoorgaanMetVerzenden() {
    return AangeverVerzonden() ? CAppl::VerzondenDoorgaan(true) : true;
}

bool ToggleVerzendButton() {
    return true;
}

bool EnableVerzendButton() {
    return true;
}

bool CAppl::DomainAct(int code) {
    switch (code) {
        case 303: {
            CVerzend* verzend = VerzendVan(Aangever());
            return verzend && Bool(verzend->ACTResetVerzendScherm());
        }
        case 406:
            return VerzondenDoorgaanMetVerzenden();
        case 802:
            ZetVlag(kPadGeenOntvangstbevestiging, true);
            RefreshCurrentScreen();
            return true;
        case 803: {
            // Only the address the screen shows: a well-formed signing address.
            const std::string url = TekstVanPad(kPadUrl);
            if (!IsOndertekenAdres(url.c_str())) return false;
            DesktopServices* factory = DesktopServices::Get();
            return factory && factory->copyStringToClipboard(url.c_str());
        }
        default:
            return true;
    }
}

bool CAppl::Verzend() {
    if (NetwerkVersie()) {
        MessageStack::CreateMessage(eMsgError, kNietVerzendenInDezeVersie);
        return false;
    }
    if (!SaveGOM()) return false;
    const bool sent = DoVerzend();
    if (!SaveGOM()) return false;
    return sent;
}

bool CAppl::IsOndertekenAdres(const char* url) {
    return CVerzend::IsOndertekenAdres(url);
}

bool CAppl::DoVerzendVexa(const char* urlPath, const char* digestPath, const char** subjects) {
    Submission* submission = Submission::get();
    if (!submission) {
        MessageStack::CreateMessage(eMsgError, kNietVerzendenInDezeVersie);
        return false;
    }
    if (!submission->VerzendVexa(subjects, urlPath, digestPath)) return false;
    // Sent again: a report that no acknowledgement of receipt came is answered.
    ZetVlag(kPadGeenOntvangstbevestiging, false);

    MessageStack::ShowAllMessagesInStack(false);

    // The signing address comes from the service: it is opened only when it is a well-formed
    // https address. When no browser could be started, the send screen says so and gives the
    // address; of an address that is not well-formed it says that nothing was opened (the mark
    // of an earlier send's browser goes).
    const std::string url = TekstVanPad(urlPath);
    if (IsOndertekenAdres(url.c_str())) {
        DesktopServices* factory = DesktopServices::Get();
        const bool started = factory && factory->startBrowser(url.c_str(), true);
        ZetVlag(kPadBrowserNietGestart, !started);
    } else {
        ZetVlag(kPadBrowserNietGestart, false);
        const std::string text = Melding(kMeldingOndertekenAdresOngeldig);
        MessageStack::ShowMessage(eMsgError, text.c_str(), nullptr, eMsgStyleOk, nullptr, 0);
    }
    return true;
}

void CAppl::ResetVerzendFlags() {
    CGOM* root = Root();
    if (!root) return;
    if (root->VerzendenAangever()) {
        if (CVerzend* verzend = VerzendVan(Aangever())) verzend->VerzendOk(EVariant(false), true);
    }
    if (root->VerzendenPartner()) {
        if (CVerzend* verzend = VerzendVan(Partner())) verzend->VerzendOk(EVariant(false), true);
    }
    if (CVerzend* verzend = VerzendVan(Aangever())) verzend->Done(EVariant(false), true);
}

bool CAppl::DoVerzendPD(const char** /*subjects*/) {
    return true;
}

bool CAppl::DoVerzendPIN(const char** /*subjects*/, const char* /*code*/) {
    return true;
}

bool CAppl::DoVerzendHTS(const char** /*subjects*/) {
    return false;
}

// ---- Texts with references ----

bool ApplTexts::TextContainsDynamicText(const char* text) {
    return CTextReplacer::TextContainsDynamicText(text);
}

bool ApplTexts::ReplaceDynamicText(char* buffer, int size, bool forScreen) {
    CTextReplacer* replacer = CTextReplacer::_spTextReplacer;
    if (forScreen || !replacer) return CTextReplacer::ReplaceDynamicText(buffer, size);
    const CTextReplacer::eFormatStyle previous = replacer->GetFormatStyle();
    replacer->SetFormatStyle(CTextReplacer::eFormatStyleCode);
    const bool result = CTextReplacer::ReplaceDynamicText(buffer, size);
    replacer->SetFormatStyle(previous);
    return result;
}

std::string CAppl::GetReferenceText(const char* path, char* letter, std::string* currency,
                                    char* printChar) {
    return ModelReferences::get().ReferenceText(path, letter, currency, printChar);
}

bool ApplTexts::FormatResult(char* buffer, int size, eFormat letter, const char* format) {
    return CTextReplacer::FormatEuro(buffer, size, letter, format);
}

const char* CAppl::GetCurrencySymbolString() {
    PrintDevice* factory = PrintDevice::Get();
    const char* symbol = factory ? factory->GetCurrencySymbolString() : nullptr;
    return symbol ? symbol : ModelHost::GetCurrencySymbolString();
}

void CAppl::AdjustTextWidth(std::string& text, int width) {
    ControlFactory* factory = ControlFactory::Get();
    if (!factory) {
        ModelHost::AdjustTextWidth(text, width);
        return;
    }
    std::string buffer = text;
    buffer.push_back('\0');
    factory->AdjustTextWidth(buffer.data(), width);
    text = buffer.c_str();
}

// ---- Operations of the application class: the base answers ----

bool CAppl::IsDranvikVersion() const {
    return GOM::IsDranvikVersion();
}

bool CAppl::HostApplicatieEditie(ApplicatieEditie& editie) {
    editie.minor = MinorVersie();
    editie.build = BuildVersie();
    editie.revision = RevisionVersie();
    const char* edi = EDILeverancierCode();
    editie.ediLeverancierCode = edi ? edi : "";
    const char* leverancier = ProgrammaLeverancierCode();
    editie.leverancierCode = leverancier ? leverancier : "";
    editie.operatingSystem = static_cast<char>(OperatingSystem());
    return true;
}

const char* CAppl::EDILeverancierCode() {
    return ProgrammaLeverancierCode();
}

int CAppl::OperatingSystem() {
    return 'L';
}

bool CAppl::SupportAccessibility() {
    return false;
}

bool CAppl::SupportDranvikPad() {
    return false;
}

const char* CAppl::GetOVIXStartURL() {
    return "";
}

const char* CAppl::GetOVIXUitersteDatum() {
    return "";
}

bool CAppl::OvixVersie() {
    return false;
}

bool CAppl::UNOBConversie() {
    return false;
}

bool CAppl::DoVerzend() {
    return false;
}

void CAppl::RestartFirstScreen() {
    Cache::Reset();
    ScreenHost::get().Restart();
    OpenZelfOpenendePopup();
}

bool CAppl::InitOntvinkListGom(const char* screen) {
    CGOM* gom = CGOM::getGOM();
    if (gom && gom->ontvink.Count() > 0) gom->ontvink(0)->InitOntvinkLijst(screen);
    return true;
}

bool CAppl::DoOntvinkGom(const char* screen) {
    ScreenHost::get().UpdateMenuTaskDone(true);
    CGOM* gom = CGOM::getGOM();
    if (gom && gom->ontvink.Count() > 0) gom->ontvink(0)->DoOntvink(screen);
    return true;
}

void CAppl::UncheckMenuTaskDone() {
    ScreenHost::get().UncheckMenuTaskDone();
}

void CAppl::InitMenuTaskDone() {
    ScreenHost::get().UpdateMenuTaskDone(false);
}

void CAppl::SetStartingGUI(bool /*starting*/) {}

bool CAppl::GetStartingGUI() {
    return false;
}

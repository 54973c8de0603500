/*
 * Carries the settings between the host and the settings screen. ACTInit loads them into the
 * model, ACTDataDir changes only the path held there, and ACTOkay hands everything back to the
 * host, so a chosen folder has no effect on the host until then.
 */
#include "runtime/model/Settings.h"

#include <strings.h>

#include <string>

#include "runtime/model/Aangifte.h"
#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"

namespace {

// The longest data directory the settings accept.
constexpr std::size_t kMaxDataDir = 240;

// Messages of the directory choice: no (new) choice, too long, no rights.
constexpr int kMeldingGeenKeuze = 2600;
constexpr int kMeldingTeLang = 2601;
constexpr int kMeldingGeenRechten = 2604;

// Message severity and style of the model host.

// The text of a message (a copy: the host may hand out one buffer).
std::string MeldingTekst(int number) {
    const char* text = ModelHost::get().GetMelding(number, nullptr);
    return text ? text : "";
}

}  // namespace

// On return gekozen is filled only when the result is true; cancelling and refusal both leave it
// empty.
bool KiesAndereMap(ModelHost& host, const std::string& current, std::string& gekozen) {
    host.HostOpenDirectoryDialog(current.c_str());
    const char* keuze = host.HostGetDirectoryDialogKeuze();
    // Copied before the dialog is stopped, so the choice does not depend on the host's text
    // afterwards.
    gekozen = keuze ? keuze : "";
    host.HostStopDirectoryDialog();
    // Annuleren: nothing chosen, nothing to say.
    if (gekozen.empty()) return false;
    int melding = 0;
    // The first check that fails decides the message. A name of 240 bytes passes and one of 241 is
    // refused before its rights are asked for.
    if (gekozen.size() > kMaxDataDir) {
        melding = kMeldingTeLang;
    } else if (!host.HostDirHeeftLeesSchrijfRechten(gekozen.c_str())) {
        melding = kMeldingGeenRechten;
    } else if (::strcasecmp(gekozen.c_str(), current.c_str()) == 0) {
        // The comparison ignores letter case: "/Data" chosen while "/data" is current counts as no
        // new choice.
        melding = kMeldingGeenKeuze;
    }
    if (melding == 0) return true;
    const std::string text = MeldingTekst(melding);
    host.ShowMessage(msg::kWaarschuwing, text.c_str(), msg::kStijlOk, nullptr);
    gekozen.clear();
    return false;
}

// ---------------------------------------------------------------------------------------------
// CInstelbaarDataPath

void CInstelbaarDataPath::SetPath(const char* path) {
    sDataPath.Set(path ? path : "");
}

const char* CInstelbaarDataPath::GetPath() {
    const char* text = sDataPath.Text();
    // The copy in mPath keeps the returned pointer usable after this method ends; a later call
    // overwrites it.
    mPath = text ? text : "";
    return mPath.c_str();
}

// ---------------------------------------------------------------------------------------------
// CSettings

void CSettings::Create() {
    // The other methods use element 0 of these arrays without a check, so Create must have run
    // before them.
    schermVullendVergroten.Create(this, "schermVullendVergroten", 1);
    instelbaarDataPad.Create(this, "instelbaarDataPad", 1);
    dranvikPad.Create(this, "dranvikPad", 1);
    instelbaarDranvikPad.Create(this, "instelbaarDranvikPad", 1);
}

EVariant CSettings::ACTInit(const EVariant&, bool, bool) {
    ModelHost& host = ModelHost::get();
    // Written without raw to a component that never applies, so the value is ignored and ACTOkay
    // later reads false.
    schermVullendVergroten(0)->Schalen(EVariant(host.UseRescaling()));
    bKleuren = EVariant(host.UseSystemColors());
    bTooltip = EVariant(host.UseTooltipInfo());
    instelbaarDataPad(0)->SetPath(host.GetDatDir());
    return EVariant(true);
}

EVariant CSettings::ACTOkay(const EVariant&, bool, bool) {
    ModelHost& host = ModelHost::get();
    CSchermVullendVergroten* schalen = schermVullendVergroten(0);
    // Each setter's result is stored back, so the screen shows what the host reports rather than
    // what was asked.
    schalen->Schalen(EVariant(host.SetRescaling(Bool(schalen->Schalen()))));
    bKleuren = EVariant(host.SetSystemColors(Bool(bKleuren)));
    bTooltip = EVariant(host.SetTooltipInfo(Bool(bTooltip)));
    host.SetInstelbaarPadIndicator(true);
    host.SetInstelbaarPad(instelbaarDataPad(0)->GetPath());
    // Comes last because the data directory is kept in the history file, which must receive the
    // new path.
    host.WriteHistoryGom();
    return EVariant(true);
}

EVariant CSettings::ACTDataDir(const EVariant&, bool, bool) {
    CInstelbaarDataPath* pad = instelbaarDataPad(0);
    std::string keuze;
    // After a cancelled or refused choice the old path stays.
    if (KiesAndereMap(ModelHost::get(), pad->GetPath(), keuze)) pad->SetPath(keuze.c_str());
    return EVariant(true);
}

EVariant CSettings::VISDataDirPopup(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    CGOM* gom = CGOM::getGOM();
    CAangifte* aangever = gom ? gom->aangever(0) : nullptr;
    CSoFiNp* sofi = aangever ? aangever->soFi(0) : nullptr;
    // A missing root, declarant or number component counts as no number entered, so the choice
    // stays available.
    return EVariant(!sofi || sofi->Nr().IsNil());
}

EVariant CSettings::ACTDranvikDir(const EVariant&, bool, bool) {
    return EVariant(true);
}

EVariant CSettings::VISDranvikDir(const EVariant&, bool, bool) {
    return EVariant(false);
}

EVariant CSettings::VISDranvikDirPopup(const EVariant&, bool, bool) {
    return EVariant(false);
}

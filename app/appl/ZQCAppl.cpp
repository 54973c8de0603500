#include "app/appl/ZQCAppl.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "engine/appl/ApplMaker.h"
#include "engine/messages/MessageStack.h"
#include "form/return/Secties.h"
#include "platform/api/DisplaySettings.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"

namespace {

constexpr const char* kTitel = "Velmora 2012";
// The description that heads a return file.
constexpr const char* kAangifteOmschrijving = "Aangifte";
// Last year's edition of the program, as the file manager names its returns.
constexpr const char* kTitelVorigJaar = "Velmora 2011";
constexpr int kJaar = 2012;
constexpr const char* kProductCode = "ZQ";
constexpr int kProductType = ('Z' << 8) | 'Q';
constexpr const char* kSchermNummer = "11";
constexpr int kHulpTopicBestandsBeheer = 815;

// The printed form code that begins the document code.
constexpr const char* kFormulierCode = "IBZQ2012";

// The edition codes (the text of message 1500 of the installed messages).
constexpr const char* kEditieVoorinvullen = "KVIB";  // the pre-fill edition
constexpr const char* kEditieTest = "TEST";
constexpr const char* kEditieOntwikkel = "ONTW";
constexpr const char* kEditieNetwerk = "NETW";

// The editions that support pre-filled data: the pre-fill edition, the test and development
// editions, one of the removable-disk editions and four editions made for outside organisations.
constexpr const char* kOvixEdities[] = {
    kEditieVoorinvullen, kEditieTest, kEditieOntwikkel, "DV01", "ORG1", "ORG2", "ORG3", "ORG4"};

// The edition codes as sent in messages: every edition of this program sends its own code.
struct LevCode {
    const char* editie;
    const char* bericht;
};
constexpr LevCode levCodeMap[] = {
    {kEditieVoorinvullen, kEditieVoorinvullen},
    {kEditieTest, kEditieTest},
    {kEditieOntwikkel, kEditieOntwikkel},
    {kEditieNetwerk, kEditieNetwerk},
    {"DV01", "DV01"},
    {"DV02", "DV02"},
    {"DV03", "DV03"},
    {"DV04", "DV04"},
    {"DV05", "DV05"},
    {"DV06", "DV06"},
    {"DV07", "DV07"},
    {"DV08", "DV08"},
    {"DV09", "DV09"},
    {"DV10", "DV10"},
    {"DV11", "DV11"},
    {"ORG1", "ORG1"},
    {"ORG2", "ORG2"},
    {"ORG3", "ORG3"},
    {"ORG4", "ORG4"},
    {nullptr, nullptr},
};

// The start pages of the pre-fill download service.
constexpr const char* kOvixStartProductie = "https://ovix.korvandel.example/downloaden";
constexpr const char* kOvixStartTest = "https://ovix-test.korvandel.example/downloaden";
// The last day on which pre-filled data can be downloaded.
constexpr const char* kOvixUitersteDatum = "01062014";

// The model paths the submission stores the signing address and the digest at.
constexpr const char* kPadUrl = "/aangever.verzend.sUrl";
constexpr const char* kPadDigest = "/aangifte.verzend.sDigest";

// Screen colours: two tables of three rows; row 7 mod 3 is used.
struct Rgb {
    int red;
    int green;
    int blue;
};
constexpr Rgb kKleurenA[3] = {{255, 171, 0}, {222, 79, 0}, {229, 145, 255}};
constexpr Rgb kKleurenB[3] = {{228, 186, 102}, {227, 165, 132}, {204, 176, 214}};
constexpr int kKleurRij = 7 % 3;

ZQCAppl::GOMMaker gGOMMaker = nullptr;

}  // namespace

ZQCAppl::ZQCAppl() {
    SetProgrammaTitel(kTitel);
    SetJaar(kJaar);
    SetVersie(1, 10, 1406, 843);
    SetSchermNummer(kSchermNummer);
    SetProgrammaCode(kProductCode);
    SetEdifactSoortAangifte(kProductCode);
    SetProgrammaType(kProductType);
    CAppl::AangifteFile().Set("", "", "ZQD", kAangifteOmschrijving);
    CAppl::VoorinvulFile().Set("", "", "ZQV2012", "Aangifte");
    char deadline[16];
    std::snprintf(deadline, sizeof deadline, "3101%04d", kJaar + 6);
    SetVerzendDatum(deadline);
    SetHulpTopicNrBestandsBeheer(kHulpTopicBestandsBeheer);

    SetFileHeader(0, CAppl::AangifteFile().Header(), CAppl::AangifteFile().Extension(), "Velmora",
                  kProductType, kJaar, true, eFilePurposeAangifte);
    SetFileHeader(1, "Vooringevulde data\r\n\x1A", CAppl::VoorinvulFile().Extension(), "",
                  kProductType, kJaar, true, eFilePurposeVoorinvul);
    // Last year's returns, to take over: what the previous edition of this program wrote, this
    // year's return file under the header of its own year, in its own folder (zq2011).
    const std::string vorigJaarHeader = std::string(kAangifteOmschrijving) + " " + kProductCode +
                                        std::to_string(kJaar - 1) + "\r\n\x1A";
    SetFileHeader(2, vorigJaarHeader.c_str(), CAppl::AangifteFile().Extension(), kTitelVorigJaar,
                  kProductType, kJaar - 1, true, eFilePurposeVorigJaar);
    SetFileHeader(3, nullptr, nullptr, nullptr, 0, 0, false, eFilePurposeNone);

    if (DisplaySettings* factory = DisplaySettings::Get()) {
        const Rgb& a = kKleurenA[kKleurRij];
        const Rgb& b = kKleurenB[kKleurRij];
        factory->SetColor(static_cast<eColoredItems>(0), a.red, a.green, a.blue);
        factory->SetColor(static_cast<eColoredItems>(1), a.red, a.green, a.blue);
        factory->SetColor(static_cast<eColoredItems>(2), b.red, b.green, b.blue);
    }
    ZQCModelHost::install(this);
}

ZQCAppl::~ZQCAppl() {
    if (&ZQCModelHost::get() == this) ZQCModelHost::install(nullptr);
}

void ZQCAppl::SetGOMMaker(GOMMaker maker) {
    gGOMMaker = maker;
}

CAppl* CreateAppl() {
    return new ZQCAppl();
}

namespace {
// The program that links this class makes it through CAppl::Create.
[[maybe_unused]] const bool kApplMakerInstalled = (SetApplMaker(&CreateAppl), true);
}  // namespace

// ---- Identity and editions ----

const char* ZQCAppl::EDILeverancierCode() {
    const std::string code = ProgrammaLeverancierCode();
    for (const LevCode* entry = levCodeMap; entry->editie; ++entry) {
        if (code == entry->editie) {
            ediLeverancierCode = entry->bericht;
            return ediLeverancierCode.c_str();
        }
    }
    return ProgrammaLeverancierCode();
}

int ZQCAppl::OperatingSystem() {
    return 'L';
}

bool ZQCAppl::SupportAccessibility() {
    return false;
}

bool ZQCAppl::SupportDranvikPad() {
    return false;
}

const char* ZQCAppl::GetDocumentCode() {
    if (documentCode.empty()) {
        char letter = static_cast<char>(OperatingSystem());
        if (letter == 'M') letter = 'A';
        documentCode = std::string(kFormulierCode) + letter;
    }
    return documentCode.c_str();
}

const char* ZQCAppl::GetOVIXStartURL() {
    if (!GOM::IsOvixVersion()) return "";
    return TestVersie() ? kOvixStartTest : kOvixStartProductie;
}

const char* ZQCAppl::GetOVIXUitersteDatum() {
    return GOM::IsOvixVersion() ? kOvixUitersteDatum : "";
}

bool ZQCAppl::OvixVersie() {
    const std::string code = ProgrammaLeverancierCode();
    return std::any_of(std::begin(kOvixEdities), std::end(kOvixEdities),
                       [&](const char* edition) { return code == edition; });
}

bool ZQCAppl::UNOBConversie() {
    return true;
}

bool ZQCAppl::CheckApplSpecificFiles(char* /*missing*/) {
    if (NetwerkVersie()) return true;
    return EdiFrameFile().Exists() && PemFile().Exists() && ComCfgFile().Exists();
}

bool ZQCAppl::SupportsVoorinvullen() const {
    int object = -1;
    int member = -1;
    QueryIds("/aangever.ovix", &object, &member, -1, nullptr);
    if (object < 0 || member >= 0) return false;
    Component* ovix = Component::Index(object);
    return ovix && ovix->Valid();
}

// ---- Sending ----

bool ZQCAppl::AfgeleideTaakDone(const char* script, bool declarant) {
    if (!script || std::string(script) != "VERZEPIN") return false;
    CGOM* root = CGOM::getGOM();
    if (!root) return false;
    auto* verzend =
        dynamic_cast<CVerzendSectie*>(VerzendVan(declarant ? root->aangever(0) : root->partner(0)));
    return verzend && verzend->Ondertekend();
}

bool ZQCAppl::DoVerzend() {
    CGOM* root = CGOM::getGOM();
    if (!root) return false;

    // The citizen service numbers of the persons who send, declarant first, ended by null.
    std::vector<std::string> numbers{root->GetSofiAangever().Get()};
    if (root->Gezamenlijk()) numbers.push_back(root->GetSofiPartner().Get());
    std::vector<const char*> subjects;
    for (const std::string& number : numbers)
        subjects.push_back(number.c_str());
    subjects.push_back(nullptr);

    if (!GOM::IsDranvikVersion()) return DoVerzendVexa(kPadUrl, kPadDigest, subjects.data());

    const bool aangever = root->VerzendenAangever();
    const bool partner = root->VerzendenPartner();
    if (!aangever && !partner) return false;
    if (aangever) {
        if (CVerzend* verzend = VerzendVan(root->aangever(0))) {
            verzend->VerzendOk(EVariant(false), true);
        }
    }
    if (partner) {
        if (CVerzend* verzend = VerzendVan(root->partner(0))) {
            verzend->VerzendOk(EVariant(false), true);
        }
    }
    if (CVerzend* verzend = VerzendVan(root->aangever(0))) verzend->Done(EVariant(false), true);
    if (!WriteGom()) return false;

    const int helpTopic = HulpTopicNrVerzenden();
    SetHulpTopicNrVerzenden(kHulpTopicPinVerzenden);
    const std::string code = PinVerzendCode();
    const bool sent = DoVerzendPIN(subjects.data(), code.c_str());
    SetHulpTopicNrVerzenden(helpTopic);

    if (!WriteGom()) return false;
    return sent;
}

std::string ZQCAppl::PinVerzendCode() {
    bool found = false;
    const char* text = GetMelding(kMeldingPinVerzendCode, &found);
    return found && text ? text : "";
}

// ---- Screens and start-up ----

void ZQCAppl::RestartFirstScreen() {
    CAppl::RestartFirstScreen();
    CGOM* root = CGOM::getGOM();
    if (root && root->GetExitOvernemen()) root->SetExitOvernemen(false);
    // Every return that is opened or started shows its screens from here. Opening switched the
    // guard against changing a sent return off; the declarant's send section switches it on
    // again when this return was sent, so that its first change asks before it goes in.
    if (CVerzend* verzend = root ? VerzendVan(root->aangever(0)) : nullptr)
        verzend->ACTAangifteVerzonden();
}

EVariant ZQCAppl::HostQuerySet(int object, int member, const EVariant& value, bool raw,
                               bool* changed) {
    const EVariant result = CAppl::HostQuerySet(object, member, value, raw, changed);
    // A "Ja" to changing the sent return cleared its sent flag and switched the guard off; when
    // the screen's changes are thrown away, the undo log writes the flag back through here and
    // the return counts as sent again, so its next change asks again.
    CGOM* root = CGOM::getGOM();
    CVerzend* verzend = root ? VerzendVan(root->aangever(0)) : nullptr;
    if (verzend && object == verzend->Item() && member == verzend->MethodID("bDone"))
        verzend->ACTAangifteVerzonden();
    return result;
}

void ZQCAppl::SetStartingGUI(bool starting) {
    startingGUI = starting;
}

bool ZQCAppl::GetStartingGUI() {
    return startingGUI;
}

bool ZQCAppl::CreateGOM() {
    if (gGOMMaker && !CGOM::getGOM()) gGOMMaker();
    Cache::Create(kCacheSlots);
    return CGOM::getGOM() != nullptr;
}

// ---- What the income-tax model asks of the application ----

void ZQCAppl::HostCreateMessageMetHulp(int severity, const char* text, BaseController* focus,
                                       int style, int helpTopic) {
    MessageStack::CreateMessage(static_cast<eMsgSeverity>(severity), text, focus,
                                static_cast<eMsgStyle>(style), nullptr, helpTopic);
}

void ZQCAppl::HostRefreshCurrentScreen() {
    RefreshCurrentScreen();
}

void ZQCAppl::HostSelectPerson(bool partner) {
    partner ? GOM::SelectPartner() : GOM::SelectAangever();
}

bool ZQCAppl::HostIsSelectedPartner() const {
    return GOM::IsSelectedPartner();
}

bool ZQCAppl::HostIsOvixVersion() const {
    return GOM::IsOvixVersion();
}

bool ZQCAppl::HostStartingGUI() const {
    return startingGUI;
}

const char* ZQCAppl::HostEDILeverancierCode() {
    return EDILeverancierCode();
}

bool ZQCAppl::HostDoPrint(const char* script, bool flag, const char* file, bool preview) {
    return doPrint(script, flag, file, preview);
}

#include "runtime/model/GOM.h"

#include <new>
#include <string>

#include "runtime/blocks/SimpleValues.h"
#include "runtime/files/GOMrw.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GomPrinter.h"
#include "runtime/model/ModelHost.h"
#include "runtime/model/Ontvink.h"
#include "runtime/model/Overnemen.h"
#include "runtime/model/Settings.h"
#include "runtime/model/Transaction.h"
#include "runtime/text/TxtRepl.h"
#include "runtime/values/EDatum.h"

namespace {

// A plain number 0: the day count of the tax year until the first root sets it.
EVariant ZeroNumber() {
    EVariant zero(WS_GETAL);
    zero = EVariant(0);
    return zero;
}

}  // namespace

CGOM* CGOM::mGOM = nullptr;
EVariant CGOM::fiscaleDagenInAangifteJaar = ZeroNumber();
bool CGOM::sFirstCall = true;
bool CGOM::sPersonIdsKnown = false;
int CGOM::sAangeverId = -1;
int CGOM::sPartnerId = -1;

namespace {

// The message whose text is the supplier code of this program (its first four characters).
constexpr int kMeldingLeveranciersCode = 1500;
constexpr std::size_t kLeveranciersCodeLength = 4;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and lifetime

void* CGOM::operator new(std::size_t size) noexcept {
    ComponentArray::StaticsOff();
    // One root per process: a second one is refused before any of it exists.
    if (mGOM) return nullptr;
    return ::operator new(size, std::nothrow);
}

void CGOM::operator delete(void* p) noexcept {
    ::operator delete(p);
}

CGOM::CGOM() {
    if (mGOM) return;  // not the first root: left inert, mGOM keeps the first
    mGOM = this;
    bProgrammaEnDataVersiesGelijk = EVariant(true);
    mOvernemenLetter = 0;
    mExitOvernemen = false;
    fiscaleDagenInAangifteJaar = EVariant(EDatum::JaarDagen(ModelHost::get().Jaar()));
    mGOMrw = std::make_unique<CGOMrw>(this);
    mGegVorigJaar = false;
}

CGOM::~CGOM() {
    mGOMrw.reset();
    if (mGOM == this) {
        mGOM = nullptr;
        // A later root is a new model: it is registered afresh and its person ids looked up.
        sFirstCall = true;
        sPersonIdsKnown = false;
        sAangeverId = sPartnerId = -1;
    }
}

void CGOM::DeleteGOM() {
    if (!mGOM) return;
    CGOM* gom = mGOM;
    delete gom;
    mGOM = nullptr;
}

void CGOM::Create() {
    settings.Create(this, "settings", 1);
    beheer.Create(this, "beheer", 1);
    txt.Create(this, "txt", 1);
    ontvink.Create(this, "ontvink", 1);
    overnemenGeg.Create(this, "overnemenGeg", 1);
    printerInst.Create(this, "printerInst", 1);
}

CAangifte* CGOM::aangifte() const {
    return PartnerSelected() ? partner(0) : aangever(0);
}

// ---------------------------------------------------------------------------------------------
// New return and reset

void CGOM::CreateNewGOM(bool initData) {
    CGOM* gom = mGOM;
    if (!gom) return;
    if (sFirstCall) {
        sFirstCall = false;
        gom->Init();
        initData = true;
    }
    gom->Reset(initData);

    ModelHost& host = ModelHost::get();
    if (host.GetInstelbaarPadIndicator()) {
        if (CSettings* s = gom->settings(0)) {
            if (CInstelbaarDataPath* path = s->instelbaarDataPad(0)) {
                path->SetPath(host.GetInstelbaarPad());
            }
        }
    }
}

void CGOM::Reset(bool initData) {
    if (IsOffLine()) return;
    Cache::Reset();
    mBestandNaam.clear();
    mNaamUitNummer = false;

    const int rootIndex = RootIndex();
    for (int i = rootIndex - 1; i >= 0; --i) {
        if (Component* c = Index(i)) c->ResetData(initData);
    }
    for (int i = Count() - 1; i >= rootIndex; --i) {
        if (Component* c = Index(i)) c->ResetData(initData);
    }

    ModelHost& host = ModelHost::get();
    const char* melding = host.GetMelding(kMeldingLeveranciersCode, nullptr);
    std::string code = melding ? melding : "";
    if (code.size() > kLeveranciersCodeLength) code.resize(kLeveranciersCodeLength);
    LeveranciersCode(EVariant(code.c_str()), true, false);
    const char* schermNummer = host.SchermNummer();
    VersieNummer(EVariant(schermNummer ? schermNummer : ""), true, false);
    bProgrammaEnDataVersiesGelijk = EVariant(true);
}

// ---------------------------------------------------------------------------------------------
// Small operations

const char* CGOM::QueryFullName(int object, int member) {
    return Component::FullName(object, member);
}

int CGOM::GetGOMAangifteJaar() {
    return ModelHost::get().Jaar();
}

bool CGOM::LeveranciersCodeIs(const char* code) {
    return leveranciersCode == EVariant(code);
}

bool CGOM::PartnerSelected() {
    return ModelHost::get().IsSelectedPartner();
}

// ---------------------------------------------------------------------------------------------
// Defaults of the virtual operations

bool CGOM::DubbelVersleutelen() {
    return false;
}

int CGOM::ImportVoorinvulGegevens(const char* /*file*/) {
    return 0;
}

void CGOM::GeenVoorinvulGegevens() {}

bool CGOM::IsValidVoorinvulBestand(XmlDocumentController* /*document*/) {
    return false;
}

void CGOM::AnalyseOvixDataFiles(int& /*count*/, std::string& /*path*/) {}

bool CGOM::VIB_GetInfo(const char* /*file*/, char* /*name*/, char* /*number*/,
                       char* /*partnerName*/, char* /*partnerNumber*/, int& /*year*/,
                       int& /*productType*/, char* /*sendTime*/, char* /*partnerSendTime*/,
                       char* /*sendType*/) {
    return false;
}

bool CGOM::KindJongerDan27() const {
    return false;
}

bool CGOM::KanOvernemen(int /*year*/, int /*productType*/) {
    return false;
}

void CGOM::StopFileManager(bool /*stop*/) {}

const char* CGOM::ZelfOpenendePopup() {
    if (ReedsOvergenomen() == 'J' || overnemenGeg.Count() == 0 ||
        !ModelHost::get().AangiftesVorigJaarAanwezig())
        return nullptr;
    // The texts the search fills for the screen are no change of the new return: leaving the
    // screen does not undo them, and the return is not changed by them.
    COvernemen* overnemen = overnemenGeg(0);
    const CTransaction::Unlogged stil;
    return overnemen->HaalGegevensUitAangifteVorigJaar() && overnemen->Valid() ? "VORIGJR"
                                                                               : nullptr;
}

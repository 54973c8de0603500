// The application object between the screens and the model: reads, writes, validations and
// notifications by ids, the screen transactions, the guard against changing a sent return, and
// the model's lifetime and return files.

#include <cstring>
#include <string>

#include "engine/appl/Appl.h"
#include "engine/appl/ModelReferences.h"
#include "engine/appl/ScreenHost.h"
#include "engine/messages/MessageStack.h"
#include "runtime/model/Cache.h"
#include "runtime/model/Transaction.h"
#include "runtime/text/Messages.h"
#include "runtime/values/Valuta.h"

namespace {

// Shown when an installed file is missing (Latin-1 text).
constexpr const char* kBestandNietGevonden =
    "De applicatie is niet goed ge\xEFnstalleerd!\nBestand %s niet gevonden.";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Model access

int ApplModelFacade::QueryIds(const char* path, int* object, int* member, int scope,
                              GomRefType* type) {
    return CGOM::Query(path, object, member, scope, type);
}

const char* ApplModelFacade::QueryFullName(int object, int member) {
    return CGOM::QueryFullName(object, member);
}

// Reads, argument calls and writes all go through the same CGOM::Query. A plain read passes
// NULLVariant as the value and no changed pointer.
EVariant ApplModelFacade::QueryGet(int object, int member, bool raw) {
    return CGOM::Query(object, member, EVariant::NULLVariant, raw, nullptr);
}

EVariant ApplModelFacade::QueryArgGet(int object, int member, const EVariant& arg, bool raw) {
    const EVariant copy(arg);
    return CGOM::Query(object, member, copy, raw, nullptr);
}

EVariant ApplModelFacade::QuerySet(int object, int member, const EVariant& value, bool raw,
                                   bool* changed) {
    return CGOM::Query(object, member, value, raw, changed);
}

// The limit is taken from the value itself, not from a table. The raw read lets an object that
// does not apply still give its limit.
int ApplModelFacade::QueryMaxSize(int object, int member) {
    const EVariant value = QueryGet(object, member, true);
    return value.Type() == AD_STRING ? value.MaxLength() : 0;
}

// Member -1 addresses the object itself. The read must not be raw, because a raw read also answers
// for an object that does not apply.
bool ApplModelFacade::QueryValid(int object) {
    return Bool(QueryGet(object, -1, false));
}

// Answered from the transaction log, not from the model root, so the current value has to be read
// separately with QueryGet.
EVariant ApplModelFacade::QueryGetLast(int object, int member) {
    return CTransaction::GetLastValue(object, member);
}

EVariant ApplModelFacade::QueryValidate(int object, int member, const char* text,
                                        BaseController* field) {
    return EVariant(CGOM::ExternalValidate(object, member, text, field));
}

int ApplModelFacade::QueryValidateValue(int object, int member, const char* text) {
    return CGOM::QueryValidateValue(object, member, text) ? 1 : 0;
}

bool ApplModelFacade::DoNotifyUsers(int object, int member) {
    // The controllers of the current content screen that show (object, member) are updated;
    // without a content screen there is nothing to update.
    if (GOMREFTree* tree = ScreenHost::get().ContentTree())
        ModelReferences::get().NotifyUsers(object, member, tree);
    // True even when no content screen was there to update, so the result does not tell whether an
    // element changed.
    return true;
}

void ApplModelFacade::RefreshCurrentScreen() {
    ScreenHost::get().Refresh();
}

// Example: after AcceptValue(true, true), a write in a screen transaction calls AcceptValue(false,
// true) and may bring up the question. A no returns false and leaves the guard armed, so the next
// write asks again. A yes disarms it, and later calls simply return arg.
bool ApplModelFacade::AcceptValue(bool set, bool arg) {
    if (set) {
        sentGuard = arg;
        return true;
    }
    if (!sentGuard) return arg;
    if (!arg) return true;
    // Only a change made on a screen (inside its transaction) asks.
    if (!CTransaction::InTransaction()) return true;
    // VerzondenDoorgaan also returns true without asking, on the send screens or when the
    // declarant's return was not sent; the guard is disarmed then too. Passing false makes a yes
    // clear the sent marks and send times.
    if (!CAppl::VerzondenDoorgaan(false)) return false;
    sentGuard = false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Screen transactions

bool ApplModelFacade::TxBeginGom() {
    CTransaction::Start();
    return true;
}

// Commit and rollback are the same End call; only its flag decides whether the logged changes stay
// or are undone.
bool ApplModelFacade::TxCommitGom() {
    CTransaction::End(true);
    return true;
}

bool ApplModelFacade::TxRollbackGom() {
    CTransaction::End(false);
    return true;
}

bool ApplModelFacade::TxHasChangedGom(int object, int member, bool savedOnly) {
    return CTransaction::HasChanged(object, member, savedOnly);
}

bool ApplModelFacade::TxIsEmpty() {
    return CTransaction::IsEmpty();
}

bool ApplModelFacade::TxInTransaction() {
    return CTransaction::InTransaction();
}

void ApplModelFacade::TxForceTx(bool on) {
    CTransaction::ForceTransaction(on);
}

// ---------------------------------------------------------------------------------------------
// Model lifetime and files

bool CAppl::SetupGOM() {
    // The currency comes first: when GetValuta fails, no model root is created.
    return GetValuta() && CreateNewGom();
}

bool ApplModelFacade::CreateNewGom() {
    CGOM::CreateNewGOM(true);
    // CreateNewGOM's outcome is judged by looking for the root afterwards.
    return CGOM::getGOM() != nullptr;
}

bool ApplModelFacade::DeleteGom() {
    // The cache goes before the model root whose evaluations it holds.
    Cache::Delete();
    CGOM::DeleteGOM();
    return true;
}

bool CAppl::ReadHistoryGom() {
    CGOM* gom = CGOM::getGOM();
    return gom && gom->ReadHistory();
}

bool CAppl::WriteHistoryGom() {
    CGOM* gom = CGOM::getGOM();
    return gom && gom->WriteHistory();
}

bool CAppl::WriteGom() {
    CGOM* gom = CGOM::getGOM();
    return gom && gom->Write();
}

bool CAppl::WriteGomOwnFile() {
    CGOM* gom = CGOM::getGOM();
    return gom && gom->WriteOwnFile();
}

bool CAppl::WriteGomOwnFileUnkept() {
    CGOM* gom = CGOM::getGOM();
    return gom && gom->WriteOwnFileUnkept();
}

// Unlike the write methods above, a missing model root counts as success here: there is nothing to
// restore.
bool CAppl::RestoreGomOwnFile() {
    CGOM* gom = CGOM::getGOM();
    return !gom || gom->RestoreOwnFile();
}

bool ApplModelFacade::SaveGOM() {
    return CGOM::WriteGOM();
}

bool CAppl::IsAangifte(const char* file, char* name, char* number, char* partnerName,
                       char* partnerNumber, int& year, int& productType, char* sendTime,
                       char* partnerSendTime, char* sendType) {
    CGOM* gom = CGOM::getGOM();
    return gom && gom->IsAangifte(file, name, number, partnerName, partnerNumber, year, productType,
                                  sendTime, partnerSendTime, sendType);
}

// Without a model root this returns false and leaves error untouched, so the caller must set error
// beforehand, as LaadBestand does.
bool CAppl::CheckAangifte(const char* file, int* error) {
    CGOM* gom = CGOM::getGOM();
    return gom && gom->CheckAangifte(file, error);
}

bool CAppl::OpenNieuweAangifte() {
    CGOM* gom = CGOM::getGOM();
    if (!gom || !gom->OpenNieuweAangifte()) return false;
    // The guard is disarmed only once the new return is open; a failed attempt leaves it as it
    // was.
    AcceptValue(true, false);
    return true;
}

bool CAppl::OpenBestaandeAangifte(const char* file, bool ask) {
    CGOM* gom = CGOM::getGOM();
    bool startedNew = false;
    if (!gom || !gom->OpenBestaandeAangifte(file, startedNew, ask)) return false;
    // This disarms the guard even when the opened return was already sent. To have changes
    // questioned, AcceptValue(true, true) must follow the opening.
    AcceptValue(true, false);
    return true;
}

bool ApplModelFacade::HandleChanges() {
    return TxInTransaction() ? ScreenHost::get().SaveChanges() : true;
}

bool CAppl::LaadBestand(const char* file, UpdTypes& upd) {
    const bool named = file && *file;
    CGOM* gom = CGOM::getGOM();
    // The comparison is exact, so another spelling of the same path goes through the full load
    // below. Testing named first keeps a null file away from strcmp.
    if (named && gom && std::strcmp(file, gom->CurrentFileName()) == 0) {
        upd = eUpdGeen;
        // The open return's own file; but a new return named after a damaged file (the same
        // citizen number) did not come from it: the file is said to be damaged.
        int error = CGOMrw::kOk;
        // A missing file is accepted: the open return may carry a name under which nothing has
        // been written yet.
        if (gom->CheckAangifte(file, &error) || error == CGOMrw::kErrNoFile) return true;
        MsgBoxGOMError(error, file);
        return false;
    }
    // Asked after the same-file check, so choosing the open return again raises no question, and
    // before Laad, so a refusal leaves the current return in place.
    if (!HandleChanges()) {
        upd = eUpdGeen;
        return false;
    }
    bool noName = !named;
    if (!mGegFile.Laad(file, noName)) {
        upd = eUpdGeen;
        return false;
    }
    // Decided by noName as it stands after Laad, not by named. With a null or empty file it starts
    // true, which gives eUpdNieuw if it is still true here.
    upd = noName ? eUpdNieuw : eUpdBestand;
    return true;
}

int CAppl::ImportVoorinvulGegevens(const char* file) {
    CGOM* gom = CGOM::getGOM();
    // Zero also stands for an edition without this import and for a missing model root.
    if (!SupportsVoorinvullen() || !gom) return 0;
    return gom->ImportVoorinvulGegevens(file);
}

void CAppl::GeenVoorinvulGegevens() {
    CGOM* gom = CGOM::getGOM();
    if (SupportsVoorinvullen() && gom) gom->GeenVoorinvulGegevens();
}

void CAppl::BestandenError(const char* file, const char* title) {
    const std::string text = FormatMeldingText(kBestandNietGevonden, file);
    MessageStack::CreateMessage(eMsgError, text.c_str(), nullptr, eMsgStyleOk, title, 0);
}

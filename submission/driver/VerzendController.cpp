// The submission driver: the progress plan, the loop over the subjects, the texts of each
// subject from the message templates, the reply kept per subject, the signing address and the
// send status.

#include "submission/driver/VerzendController.h"

#include <cstring>
#include <string_view>

#include "engine/appl/Appl.h"
#include "engine/gomref/GomRef.h"
#include "engine/messages/MessageStack.h"
#include "engine/screens/ProgressDialog.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/model/GOM.h"
#include "submission/ClientMaker.h"
#include "submission/WebserviceClient.h"
#include "xml/XmlDocumentController.h"

namespace {

constexpr int kTitelVerzendFout = 5113;
constexpr int kTekstGeenBericht = 5115;
constexpr int kTekstAdresNietOpgeslagen = 5116;

// Queues an error whose text and title are message numbers.
void QueueFout(int text) {
    // This form of CreateMessage takes the text as a number but the title as a string, so the
    // title is looked up here. Without an application it stays empty.
    std::string title;
    if (CAppl* appl = CAppl::getAppl()) {
        const char* melding = appl->GetMelding(kTitelVerzendFout, nullptr);
        title = melding ? melding : "";
    }
    MessageStack::CreateMessage(eMsgError, eMsgStyleDefault, title.c_str(), text);
}

bool IsLeeg(const char* text) {
    return !text || !*text;
}

// Appends text to out with every byte outside the unreserved characters of an address
// percent-encoded, so that an id cannot add or change a parameter of the address.
void AppendEncoded(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // Where char is signed, a byte above 0x7F is negative and would index outside kHex after
        // the shift.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            out += '%';
            // High half first, then low half: '/' is 0x2F and becomes "%2F".
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
}

}  // namespace

// ---- VerzendController ----

VerzendController::VerzendController(const char** subjects, WebserviceClient* client)
    : mSubjects(subjects), mClient(client) {
    // The list must end with a null pointer. Only its address is kept, so it must outlive the
    // controller; a null list counts as zero subjects.
    if (mSubjects) {
        while (mSubjects[mSubjectCount])
            ++mSubjectCount;
    }
}

VerzendController::~VerzendController() {
    ClearDocuments();
}

// Gives two end percentages per subject, one for building the texts and one for sending, with
// about three quarters of the share for building. For two subjects the share is 50, split into 37
// and 13, which gives 37, 50, 87, 100.
std::vector<int> VerzendController::ProgressEnds(int count) {
    std::vector<int> ends;
    if (count < 1) return ends;
    const int share = 100 / count;
    const int build = (3 * share) / 4;
    const int send = share - build;
    int total = 0;
    for (int i = 0; i < count; ++i) {
        total += build;
        ends.push_back(total);
        total += send;
        ends.push_back(total);
    }
    // Integer division drops remainders: three subjects get 33 each and would stop at 99.
    ends.back() = 100;
    return ends;
}

bool VerzendController::InitVerzenden() {
    // An empty list would divide the progress plan by zero: nothing is shown or sent.
    if (mSubjectCount < 1) return false;
    CAppl::CreateProgressDialog();
    const std::vector<int> ends = ProgressEnds(mSubjectCount);
    ProgressDialog* dialog =
        ProgressDialog::getDialog(0, mProgressTitle, static_cast<int>(ends.size()), ends.data());
    // A send cannot be cancelled once it has started.
    dialog->HideStatusWindow();
    dialog->HideButtonbar();
    CAppl::ShowProgressDialog();
    dialog->Show();
    return true;
}

// The texts come from the documents, so they are dropped together and no later step can use a
// stale pointer. Calling this again does nothing.
void VerzendController::ClearDocuments() {
    if (mMessageDocument) mMessageDocument->Destroy();
    if (mMetadataDocument) mMetadataDocument->Destroy();
    mMessageDocument = nullptr;
    mMetadataDocument = nullptr;
    mMessageText = nullptr;
    mMetadataText = nullptr;
}

// True only if every subject was built, sent and saved. The first failure ends the loop, but
// subjects before it stay sent: if the second of two fails, the result is false although the first
// was delivered.
bool VerzendController::DoVerzenden() {
    bool result = false;
    for (int i = 0; i < mSubjectCount; ++i) {
        result = false;
        // The templates read from the selected subject and SaveResult writes to it, so the
        // selection comes before both.
        CAppl::GOM::SelectSubject(mSubjects[i]);
        if (!CreateMessage()) break;
        ProgressDialog* dialog = ProgressDialog::getDialog();
        // Each subject moves the plan on twice, here and after the send, matching the two ends
        // ProgressEnds made for it.
        if (dialog) dialog->NextProcess();
        const bool sent = mClient && mClient->Send(mMessageText, mMetadataText);
        // Send has returned and no longer needs the borrowed texts, so they are released on
        // failure as well.
        ClearDocuments();
        if (!sent) break;
        dialog = ProgressDialog::getDialog();
        if (dialog) {
            dialog->Percentage(100);
            dialog->NextProcess();
        }
        if (!SaveResult(i)) break;
        result = true;
    }
    // Every break arrives here too, so no subject stays selected after the loop.
    CAppl::GOM::SelectSubject(nullptr);
    return result;
}

bool VerzendController::TimeStamp() {
    CGOM* root = CGOM::getGOM();
    if (!root || !mClient) return false;
    // The client keeps only the values of its last reply, so all subjects receive the same time.
    const char* time = mClient->getTimestamp();
    bool ok = true;
    {
        // The send status belongs to the send: it is written past the sent-return guard.
        for (int i = 0; i < mSubjectCount; ++i) {
            CAppl::GOM::SelectSubject(mSubjects[i]);
            root->SetVerzendType(static_cast<eSendType>(mSendType));
            root->SetVerzendOk(true);
            root->SetVerzendTijdstip(time ? time : "");
            // The values are read back and compared, since nothing else here shows whether they
            // were stored. A mismatch makes the result false, but the remaining subjects still get
            // their status.
            const EVariant type = root->GetVerzendType();
            if (!(root->GetVerzendOk() == EVariant(true)) ||
                !(type == EVariant(static_cast<char>(mSendType))) ||
                !(root->GetVerzendTijdstip() == EVariant(time ? time : ""))) {
                ok = false;
            }
        }
    }
    CAppl::GOM::SelectSubject(nullptr);
    return ok;
}

void VerzendController::CleanUp() {
    CAppl::ExitProgressDialog();
    // Deleting a null pointer does nothing, so it does not matter if no dialog is left.
    delete ProgressDialog::getDialog();
}

// Writes text to the model value that path names and returns true only if reading it back gives
// the same text. An empty text is allowed, a null one is not.
bool VerzendController::SchrijfWaarde(const char* path, const char* text) {
    if (IsLeeg(path) || !text) return false;
    GOMREF* ref = GOMREF::GetGOMDataRef(nullptr, path);
    const int object = ref ? ref->GetObjectID() : -1;
    const int member = ref ? ref->GetMemberID() : -1;
    // Only the two numbers are needed from here on, so the reference is released before any
    // return.
    if (ref) ref->Release(nullptr);
    modelpad::MeldNaam(Component::Index(Component::RootIndex()), path, object >= 0 && member >= 0);
    if (object < 0 || member < 0) return false;
    // The reply of the send is part of the send itself: no question about changing a return
    // that was already sent.
    CGOM::evtValueSet(true, object, member);
    CAppl::QuerySet(object, member, EVariant(text), true);
    CGOM::evtValueSet(false, object, member);
    CAppl::DoNotifyUsers(object, member);
    return CAppl::QueryGet(object, member, true) == EVariant(text);
}

// ---- VexaController ----

VexaController::VexaController(const char** subjects, const char* addressPath,
                               const char* digestPath)
    : VexaController(subjects, addressPath, digestPath, MakeVexaClient()) {}

VexaController::VexaController(const char** subjects, const char* addressPath,
                               const char* digestPath, WebserviceClient* client)
    : VerzendController(subjects, client), mAddressPath(addressPath), mDigestPath(digestPath) {
    mProgressTitle = kTitelVoortgang;
    mSendType = kSendTypeWebservice;
    // The base constructor has already counted the subjects. Each slot stays null until SaveResult
    // stores an id in it.
    mMessageIds.resize(static_cast<std::size_t>(mSubjectCount));
}

VexaController::~VexaController() = default;

bool VexaController::VerzendVexa(const char** subjects, const char* addressPath,
                                 const char* digestPath) {
    // An empty list is refused before a controller, and with it a client, is made.
    if (!subjects || !subjects[0]) return false;
    VexaController controller(subjects, addressPath, digestPath);
    return controller.Verzend();
}

// Each step runs only if the one before succeeded, so subjects are marked as sent only after the
// address is stored. CleanUp follows success and failure alike, but not a refused InitVerzenden,
// which has opened no dialog.
bool VexaController::Verzend() {
    if (!InitVerzenden()) return false;
    bool ok = DoVerzenden();
    if (ok) ok = SaveUrl();
    if (ok) ok = TimeStamp();
    CleanUp();
    return ok;
}

bool VexaController::CreateMessage() {
    ClearDocuments();
    CAppl* appl = CAppl::getAppl();
    // Without an application the conversion counts as switched on.
    const bool unob = appl ? appl->UNOBConversie() : true;
    mMessageDocument =
        XmlDocumentController::CreateDocumentController(XMLTemplateEdiFrame, true, unob);
    mMetadataDocument =
        XmlDocumentController::CreateDocumentController(XMLTemplateVexaMeta, false, unob);
    if (!mMessageDocument || !mMetadataDocument) {
        ClearDocuments();
        return false;
    }
    mMessageText = mMessageDocument->GenerateXML();
    mMetadataText = mMetadataDocument->GenerateXML();
    // Both texts are needed: if either is empty, both documents are released and the user gets an
    // error.
    if (!IsLeeg(mMessageText) && !IsLeeg(mMetadataText)) return true;
    ClearDocuments();
    QueueFout(kTekstGeenBericht);
    return false;
}

bool VexaController::SaveResult(int index) {
    if (!mClient || index < 0 || index >= mSubjectCount) return false;
    const char* digest = mClient->getDigest();
    if (IsLeeg(digest)) return false;
    // The digest goes into the model before the id is checked, so a missing id returns false with
    // the digest already written.
    if (!SchrijfWaarde(mDigestPath, digest)) return false;
    const char* id = mClient->getMessageId();
    if (IsLeeg(id)) return false;
    // The id is copied because the next accepted reply overwrites the client's buffer.
    mMessageIds[static_cast<std::size_t>(index)] = std::make_unique<std::string>(id);
    return true;
}

const char* VexaController::MessageId(int index) const {
    if (index < 0 || index >= mSubjectCount) return nullptr;
    const auto& id = mMessageIds[static_cast<std::size_t>(index)];
    // Null means that no reply was saved for this subject; otherwise the text belongs to the
    // controller.
    return id ? id->c_str() : nullptr;
}

bool VexaController::extendUrl(const char* address, char* buffer, unsigned size,
                               const char* const* ids, int count) {
    if (!buffer || size == 0) return false;
    // Emptied first, so each later refusal leaves an empty text rather than old contents.
    buffer[0] = '\0';
    if ((count != 1 && count != 2) || !address || !ids) return false;
    static constexpr const char* kNames[] = {"berichtID=", "bericht2ID="};
    std::string text = address;
    // An address that already has a query is continued with '&': "pagina?t=1" with ids "A/1" and
    // "B2" becomes "pagina?t=1&berichtID=A%2F1&bericht2ID=B2".
    char separator = std::strchr(address, '?') ? '&' : '?';
    for (int i = 0; i < count; ++i) {
        if (IsLeeg(ids[i])) return false;
        text += separator;
        text += kNames[i];
        AppendEncoded(text, ids[i]);
        separator = '&';
    }
    // An address that does not fit is refused: a cut address would open a wrong page.
    if (text.size() >= size) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

bool VexaController::SaveUrl() {
    if (!mClient) return false;
    std::vector<const char*> ids;
    for (int i = 0; i < mSubjectCount; ++i)
        ids.push_back(MessageId(i));
    char buffer[kUrlBufferSize] = {};
    if (!extendUrl(mClient->getUrl(), buffer, sizeof buffer, ids.data())) {
        QueueFout(kTekstAdresNietOpgeslagen);
        return false;
    }
    // DoVerzenden has cleared the selection by now, so the address is written with no subject
    // selected, unlike the digest.
    return SchrijfWaarde(mAddressPath, buffer);
}

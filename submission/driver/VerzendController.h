#pragma once

// The submission driver: sends the return of every person who files, one after the other, and
// writes what the service replied into the return.
//
// VerzendController holds what every send of this program does (the list of subjects, the
// progress dialog, the loop over the subjects, the send status written afterwards);
// VexaController adds the web-service send: the client, the two message templates, each
// person's digest, the message ids and the signing address. GUI thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/appl/Submission.h"
#include "engine/controllers/BaseController.h"

class WebserviceClient;
class XmlDocumentController;

// The send-type letters kept in the submission section.
inline constexpr char kSendTypeGeen = ' ';
inline constexpr char kSendTypeWebservice = 'U';

class VerzendController : public BaseController {
public:
    // subjects: citizen numbers in send order, ended by a null entry (kept by the caller).
    // The client (may be null: every send then fails) becomes the controller's.
    VerzendController(const char** subjects, WebserviceClient* client);
    ~VerzendController() override;
    VerzendController(const VerzendController&) = delete;
    VerzendController& operator=(const VerzendController&) = delete;

    // Creates and shows the progress dialog: two processes per subject (building the texts,
    // then the send); false (and no dialog) for an empty subject list.
    bool InitVerzenden();
    // The loop over the subjects; the declarant is the selected subject again afterwards.
    bool DoVerzenden();
    // Writes the send type, the success flag and the reply's time of every subject.
    bool TimeStamp();
    // Closes and deletes the progress dialog.
    void CleanUp();

    // Builds the two texts of the selected subject.
    virtual bool CreateMessage() = 0;
    // Keeps the reply of subject index.
    virtual bool SaveResult(int index) = 0;

    int SubjectCount() const { return mSubjectCount; }

    // The cumulative ends (percent) of the progress plan for count subjects: per subject the
    // building of its texts, then its send; the last end is 100. Empty for no subjects.
    static std::vector<int> ProgressEnds(int count);

    // Writes text into the member named by the model path, past the guard against changing a
    // return that was already sent (this is the send itself), and reads it back; true when the
    // member now holds the text.
    static bool SchrijfWaarde(const char* path, const char* text);

protected:
    // Destroys both documents (and so their texts) and clears the four fields.
    void ClearDocuments();

    const char* mMessageText = nullptr;
    const char* mMetadataText = nullptr;
    XmlDocumentController* mMessageDocument = nullptr;
    XmlDocumentController* mMetadataDocument = nullptr;
    const char** mSubjects;
    std::unique_ptr<WebserviceClient> mClient;
    int32_t mSubjectCount = 0;
    int32_t mProgressTitle = 0;
    char mSendType = kSendTypeGeen;
};

class VexaController : public VerzendController {
public:
    // The largest signing address (with its ids) that is stored, including the terminator.
    static constexpr unsigned kUrlBufferSize = 1024;
    // The title of the progress dialog.
    static constexpr int kTitelVoortgang = 3323;

    // subjects as above; addressPath names the member that receives the signing address,
    // digestPath the member that receives each subject's digest. The client comes from the
    // platform factory.
    VexaController(const char** subjects, const char* addressPath, const char* digestPath);
    // As above with a given client (tests).
    VexaController(const char** subjects, const char* addressPath, const char* digestPath,
                   WebserviceClient* client);
    ~VexaController() override;

    // Sends every subject and stores the reply; true when every step succeeded. An empty or
    // null subject list is refused before anything is shown or sent.
    static bool VerzendVexa(const char** subjects, const char* addressPath, const char* digestPath);

    // The steps of one send: the progress dialog, the loop, the signing address, the send status
    // and the clean-up (also after a failed step).
    bool Verzend();

    bool CreateMessage() override;
    bool SaveResult(int index) override;
    // Stores the signing address of the last reply with the message ids.
    bool SaveUrl();

    // Writes the address with the ids of one or two subjects appended into buffer (size bytes
    // with the terminator): "berichtID" and "bericht2ID", percent-encoded, after "?" or, when
    // the address already has a query, after "&". False for another subject count, a missing
    // id, or a result that does not fit (the buffer is then empty).
    static bool extendUrl(const char* address, char* buffer, unsigned size, const char* const* ids,
                          int count);
    bool extendUrl(const char* address, char* buffer, unsigned size, const char* const* ids) const {
        return extendUrl(address, buffer, size, ids, mSubjectCount);
    }

    // The message id kept for subject index, or null.
    const char* MessageId(int index) const;

private:
    const char* mAddressPath;
    const char* mDigestPath;
    std::vector<std::unique_ptr<std::string>> mMessageIds;
};

// The submission as the application object calls it (installed at start-up).
class VexaSubmission : public Submission {
public:
    bool VerzendVexa(const char** subjects, const char* urlPath, const char* digestPath) override {
        return VexaController::VerzendVexa(subjects, urlPath, digestPath);
    }
};

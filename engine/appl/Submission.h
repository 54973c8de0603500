#pragma once

// The entry point of the electronic submission, as the application object calls it.
//
// The submission subsystem (message building from templates, the signed SOAP exchange on its
// worker thread, the handling of the reply) implements this interface and installs its one
// instance at start-up; the application object's send operation (CAppl::DoVerzendVexa) calls it
// and nothing else of the submission. Tests install a double.

class Submission {
public:
    virtual ~Submission() = default;

    // Sends one message per subject (citizen service numbers, a list ended by null) to the
    // submission service. On success the signing address the service returned is stored at the
    // model path urlPath, the digest of the signed message at digestPath, and the send type,
    // success flag and time stamp in each subject's return; the service's warnings and
    // information are queued on the message stack. False on failure, with its error queued.
    virtual bool VerzendVexa(const char** subjects, const char* urlPath,
                             const char* digestPath) = 0;

    // The submission in force, or null when none is installed.
    static Submission* get() { return sInstance; }
    // Installs the submission (null: none). The caller keeps ownership.
    static void install(Submission* submission) { sInstance = submission; }

private:
    static inline Submission* sInstance = nullptr;
};

#pragma once

// What the platform layer asks of the application, answered by the application object, the
// message stack and the toolkit application (the controls ask their views directly). The program
// installs one for its whole run.

#include "platform/api/PlatformHost.h"
#include "platform/controls/FileManagerHost.h"

class EngineHost : public PlatformHost {
public:
    const char* FontFaceName() const override;
    std::string ProgramName() const override;
    std::string ResourceDir() const override;
    const char* GetMelding(int number, bool* found) override;
    std::string DataDir() const override;
    void ReloadContent() override;
    bool TextContainsDynamicText(const char* text) override;
    void ReplaceDynamicText(char* buffer, int size, bool flag) override;
    void SetValueFieldsAcceptFocus(bool accept) override;

    void QueueMessage(eMsgSeverity severity, const char* text, eMsgStyle style, const char* title,
                      int helpTopic) override;
    void ClearMessages() override;
    int ShowMessage(eMsgSeverity severity, const char* text, eMsgStyle style, const char* title,
                    int helpTopic) override;

    int MessageHelpTopic() override;
    void SetMessageHelpTopic(int topic) override;
    int MessageCount() override;
    bool ApplicationActive() override;

    const char* GetReposStream(const char* file, const char* archive, long* length) override;
    bool TestVersie() override;
    std::string DocumentCode() override;
};

// What the file manager dialog asks, answered by the application object: its table of file
// kinds, the header test of a return file, loading a return and the return that is open.
class AppFileManagerHost : public FileManagerHost {
public:
    std::vector<Kind> FileKinds() override;
    bool ReadHeader(const std::string& path, Header& header) override;
    bool Load(const std::string& path, int& updateKind) override;
    std::string CurrentReturn() override;
    int ProgramYear() override;
    bool IsOvixVersion() override;
    int HelpTopic() override;
    void ShowQueuedMessages() override;
};

#pragma once

// What the platform layer asks of the screen engine, answered by the real views, the message
// stack and the application object. The program installs one for its whole run.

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

    bool ViewVisible(BaseView* view) override;
    bool ViewEnabled(BaseView* view) override;
    bool ViewLDClicked(BaseView* view) override;
    void ViewReleasePlatform(BaseView* view) override;
    const char* ViewAccLabel(const BaseView* view) override;
    void ViewTabbed(BaseView* view, int backward) override;
    bool ViewFKeyAllowed(BaseView* view, int number, bool shift) override;
    void ViewFKey(BaseView* view, int number, bool shift) override;
    void ViewHelp(BaseView* view) override;
    bool ViewShortCutAvailable(BaseView* view, int shortcut) override;
    void ViewShortCut(BaseView* view, int shortcut) override;
    bool ViewClicked(BaseView* view) override;
    bool ViewExit(BaseView* view) override;
    void ViewDeselect(BaseView* view) override;
    const char* ViewText(BaseView* view) override;
    void ViewSetText(BaseView* view, const char* text) override;
    PlatformControl* ViewPlatformControl(BaseView* view) override;
    bool ViewBoundToModel(BaseView* view) override;
    bool TaskIsActive(BaseView* view) override;
    bool TaskIsDone(BaseView* view) override;
    bool TaskIsSubTask(BaseView* view) override;
    bool TaskHasVisibleMembers(BaseView* view) override;
    int ContextLayout(BaseView* view) override;
    BaseView* NoteInstruction(BaseView* view) override;
    int MessageHelpTopic() override;
    void SetMessageHelpTopic(int topic) override;

    bool ViewAct(BaseView* view) override;
    bool ViewArrow(BaseView* view, int direction) override;
    bool ViewKeyPressed(BaseView* view, char key) override;
    bool ViewSaveModification(BaseView* view) override;
    void ViewFormatDisplay(BaseView* view, std::string& text) override;
    void ViewUnformatDisplay(BaseView* view, std::string& text) override;
    void ViewSetDirty(BaseView* view) override;
    void ViewUpdate(BaseView* view) override;
    std::string ViewValutaSoort(BaseView* view) override;
    void NumericFormatEdit(BaseView* view, std::string& text) override;
    bool NumericDigitFits(BaseView* view, const std::string& text, int position) override;
    int NumericDigits(BaseView* view) override;
    int NumericDecimals(BaseView* view) override;
    int MessageCount() override;
    bool ApplicationActive() override;

    const char* GetReposStream(const char* file, const char* archive, long* length) override;
    bool TestVersie() override;
    std::string DocumentCode() override;

private:
    std::string mText;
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

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/AbstractPlatformFactory.h"

class TestControlFactory;

// A control of the test factory: no window, only recorded state that tests read back.
class TestPlatformControl : public PlatformControl {
public:
    TestPlatformControl(TestControlFactory& factory, std::string kind, ControlListener* view);
    ~TestPlatformControl() override;
    TestPlatformControl(const TestPlatformControl&) = delete;
    TestPlatformControl& operator=(const TestPlatformControl&) = delete;

    void Create() override {}
    void DestroyControl() override;
    void Show() override;
    void Hide() override { shown = false; }
    void Enable() override { enabled = true; }
    void Disable() override { enabled = false; }
    void SetText(const char* value) override { text = value ? value : ""; }
    const char* GetText() const override { return text.c_str(); }
    bool IsModified() const override { return modified; }
    // As on the toolkit: the view's visibility, asked of the view.
    bool IsVisible() override;
    bool IsValid() override { return valid; }
    bool SetDirty(bool dirty) override;
    bool Select() override {
        selected = true;
        return Focus();
    }
    bool Focus() override;
    bool AcceptFocus() override { return acceptFocus; }
    void Deselect() override { selected = false; }
    void SetColor(const colorRef& value) override { colour = value; }
    bool Print() override;
    void LayoutMe() override { ++layouts; }
    PlatformControl* getHandle() override { return this; }
    bool ControlOverflow() override { return overflow; }
    void PlaceBefore(PlatformControl* next) override {
        placed = true;
        placedBefore = next;
    }

    // What the factory was asked for.
    std::string kind;  // the operation's name without "Create": "Label", "IText", "Message" ...
    ControlListener* view;
    std::vector<int> args;  // the numeric arguments in order (enums and flags as int)
    std::string title;      // the text argument of CreateMain, CreatePopup, CreateMessage ...
    // The pen at creation.
    PlatformControl* parent = nullptr;
    int row = 0;
    int col = 0;
    colorRef penColour;

    // State; tests may set the answers (valid, overflow, acceptFocus, modified) beforehand.
    std::string text;
    colorRef colour;
    bool shown = false;
    bool enabled = true;
    bool modified = false;
    bool valid = true;
    bool overflow = false;
    bool acceptFocus = true;
    bool selected = false;
    int layouts = 0;
    int prints = 0;
    // PlaceBefore was called, and with which neighbour.
    bool placed = false;
    PlatformControl* placedBefore = nullptr;

    // For message controls: the severity, style and help topic given to CreateMessage.
    eMsgSeverity severity = eMsgSeverityNone;
    eMsgStyle style = eMsgStyleDefault;
    int helpTopic = 0;

private:
    TestControlFactory& factory_;
};

// A message box as the test factory showed it.
struct ShownMessage {
    std::string text;
    std::string title;
    eMsgSeverity severity = eMsgSeverityNone;
    eMsgStyle style = eMsgStyleDefault;
    int helpTopic = 0;
    eMsgReply reply = eMsgReplyNone;
};

// The controls of the test factory: it records every control made (controls() holds the live
// ones in creation order, made() the kinds of all ever made) and answers message boxes from a
// script of replies.
class TestControlFactory : public virtual ControlFactory {
public:
    TestControlFactory();
    ~TestControlFactory() override;
    TestControlFactory(const TestControlFactory&) = delete;
    TestControlFactory& operator=(const TestControlFactory&) = delete;

    // The replies of the next message boxes, in order. With the script empty a box answers
    // with its first button: Yes when it has one, else OK.
    void ScriptReplies(std::initializer_list<eMsgReply> replies);
    // Runs while the next box is open (as an event handled in its modal loop would), once.
    void WhileNextBoxOpen(std::function<void()> action) { whileOpen_ = std::move(action); }

    const std::vector<TestPlatformControl*>& controls() const { return controls_; }
    // The live controls of one kind, in creation order.
    std::vector<TestPlatformControl*> controls(const std::string& kind) const;
    // The kinds of every control ever made, in order.
    const std::vector<std::string>& made() const { return made_; }
    int destroyedCount() const { return destroyed_; }
    const std::vector<ShownMessage>& messages() const { return messages_; }
    TestPlatformControl* focused() const { return focused_; }

    PlatformControl* CreateSplash() override;
    PlatformControl* CreateMain(ControlListener* view, const char* title) override;
    PlatformControl* CreatePopup(ControlListener* view, const char* title) override;
    PlatformControl* CreateFileManager(ControlListener* view, const char* path) override;
    PlatformControl* CreateProgressDialog(ControlListener* view, const char* title) override;
    PlatformControl* CreateDirectoryDialog(ControlListener* view, const char* title) override;
    PlatformControl* CreateMenu(ControlListener* view) override;
    PlatformControl* CreateContext(ControlListener* view) override;
    PlatformControl* CreateContent(ControlListener* view) override;
    PlatformControl* CreateCommit(ControlListener* view) override;
    PlatformControl* CreateToolbar(ControlListener* view) override;
    PlatformControl* CreatePanel(ControlListener* view) override;
    PlatformControl* CreateNote(ControlListener* view) override;
    PlatformControl* CreateRow(ControlListener* view, int minimumHeight) override;
    PlatformControl* CreateGroup(ControlListener* view) override;
    PlatformControl* CreatePeriodGroup(ControlListener* view) override;
    PlatformControl* CreateBalanceGroup(ControlListener* view) override;
    PlatformControl* CreateRadioGroup(ControlListener* view) override;
    PlatformControl* CreateListbox(ControlListener* view, int columnBound, int rowBound) override;
    PlatformControl* CreateLabel(ControlListener* view, int width, eTextAlign align,
                                 eTextStyle style) override;
    PlatformControl* CreateTask(ControlListener* view) override;
    PlatformControl* CreateSeparator(ControlListener* view) override;
    PlatformControl* CreateButton(ControlListener* view, eButtons kind, const char* label) override;
    PlatformControl* CreateHotspot(ControlListener* view) override;
    PlatformControl* CreateCheckbox(ControlListener* view, int width, eTextStyle style) override;
    PlatformControl* CreateRadio(ControlListener* view, int width) override;
    PlatformControl* CreateListboxItem(ControlListener* view, const char* text) override;
    PlatformControl* CreateIText(ControlListener* view, int maxChars, int columns,
                                 eInputFilter filter) override;
    PlatformControl* CreateISoFi(ControlListener* view, int maxChars, int columns,
                                 int extra) override;
    PlatformControl* CreateIValue(ControlListener* view, int maxChars, int columns,
                                  bool negativeAllowed) override;
    PlatformControl* CreateIFactor(ControlListener* view, int maxChars, int columns,
                                   bool negativeAllowed) override;
    PlatformControl* CreateIMulti(ControlListener* view, int maxChars, int columns,
                                  int lines) override;
    PlatformControl* CreateIPasswd(ControlListener* view, int maxChars, int columns,
                                   int extra) override;
    PlatformControl* CreateIPincode(ControlListener* view, int maxChars, int columns,
                                    int extra) override;
    PlatformControl* CreateINumber(ControlListener* view, int maxChars, int columns) override;
    PlatformControl* CreateIDate(ControlListener* view, int maxChars, int columns,
                                 int extra) override;
    PlatformControl* CreateIDayMonth(ControlListener* view, int maxChars, int columns,
                                     int extra) override;
    PlatformControl* CreateIPerc(ControlListener* view, int maxChars, int columns) override;
    PlatformControl* CreateIBalance(ControlListener* view, int maxChars, int columns,
                                    bool negativeAllowed) override;
    PlatformControl* CreateLine(ControlListener* view, int length, bool horizontal,
                                eSigns sign) override;
    PlatformControl* CreateArrow(ControlListener* view, int column, int row,
                                 bool breaksOnX) override;
    PlatformControl* CreateMessage(ControlListener* view, const char* text, eMsgSeverity severity,
                                   eMsgStyle style, const char* title, int helpTopic) override;
    PlatformControl* CreateValue(ControlListener* view, int maxChars, int columns) override;
    PlatformControl* CreateInstruction(ControlListener* view) override;
    PlatformControl* CreateBitmap(ControlListener* view) override;
    void DeleteControl(PlatformControl* control) override;
    Pen* GetPen() override;
    PlatformControl* GetMainScreen() override;
    PlatformControl* GetNote() override;
    // Leaves the text as it is (there is no font to measure with).
    void AdjustTextWidth(char* text, int columns) override {}

    // Records a control of the kind with the pen's position (also for the printer's items).
    TestPlatformControl* Make(const char* kind, ControlListener* view, std::vector<int> args = {},
                              const char* title = nullptr);

private:
    friend class TestPlatformControl;

    void Forget(TestPlatformControl* control);
    void Shown(TestPlatformControl& message);

    std::unique_ptr<Pen> pen_;
    std::vector<TestPlatformControl*> controls_;
    std::vector<std::string> made_;
    int destroyed_ = 0;
    std::deque<eMsgReply> replies_;
    std::function<void()> whileOpen_;
    std::vector<ShownMessage> messages_;
    TestPlatformControl* main_ = nullptr;
    TestPlatformControl* focused_ = nullptr;
};

// The printer of the test factory: its items are recorded controls; the lines printed to a
// file are kept.
class TestPrintDevice : public virtual PrintDevice {
public:
    // A nonzero code makes CreatePrint refuse with it.
    void SetPrintRefusal(int code) { printRefusal_ = code; }
    const std::vector<std::string>& printedLines() const { return printedLines_; }
    int pagesStarted() const { return newPages_; }
    // A text put on paper: its page (the pages started before it), row, column and text.
    struct PaperText {
        int page, row, column;
        std::string text;
    };
    const std::vector<PaperText>& paperTexts() const { return paperTexts_; }
    // A horizontal rule drawn on paper (on the upper edge of its row): page, row, column, length.
    struct PaperRule {
        int page, row, column, length;
    };
    const std::vector<PaperRule>& paperRules() const { return paperRules_; }

    PlatformControl* CreatePrint(ControlListener* view, const char* fileName,
                                 bool preview) override;
    PlatformControl* CreatePrintLine(ControlListener* view, int row, int column, int width,
                                     eSigns sign, int pointSize, int length, eLineStyles style,
                                     bool horizontal) override;
    PlatformControl* CreatePrintArrow(ControlListener* view, int row, int column, int width,
                                      int endRow, int endColumn, int endFlag) override;
    PlatformControl* CreatePrintBitmap(ControlListener* view, int row, int column,
                                       ePrintBitmap kind) override;
    PlatformControl* CreatePrintCurrencySymbol(ControlListener* view, int row, int column,
                                               const char* symbol) override;
    PlatformControl* CreatePrintString(ControlListener* view, const char* text, int row, int column,
                                       int width) override;
    PlatformControl* CreatePrintFileTextLine(ControlListener* view) override;
    int PrinterPageLength() override;
    int PrinterEndPage() override { return SetStatus(0); }
    int PrinterNewPage() override;
    int PrinterStart() override { return SetStatus(0); }
    int PrinterStop() override { return SetStatus(0); }
    const char* GetCurrencySymbolString() override;

private:
    friend class TestPlatformControl;

    // The control part of the same factory, which records the items.
    TestControlFactory& Controls();

    std::vector<std::string> printedLines_;
    std::vector<PaperText> paperTexts_;
    std::vector<PaperRule> paperRules_;
    int printRefusal_ = 0;
    int newPages_ = 0;
};

// The display settings of the test factory: kept as given; the palette counts its changes.
class TestDisplaySettings : public virtual DisplaySettings {
public:
    int paletteChanges() const { return paletteChanges_; }

    void SetColor(eColoredItems item, int red, int green, int blue) override { ++paletteChanges_; }
    bool UseRescaling() override { return rescaling_; }
    bool SetRescaling(bool on) override { return rescaling_ = on; }
    bool UseSystemColors() override { return systemColours_; }
    bool SetSystemColors(bool on) override { return systemColours_ = on; }
    // As on the toolkit, there is no screen-reader mode.
    bool UseScreenReader() override { return false; }
    bool SetScreenReader(bool on) override { return false; }
    bool UseTooltipInfo() override { return tooltips_; }
    bool SetTooltipInfo(bool on) override { return tooltips_ = on; }

private:
    int paletteChanges_ = 0;
    bool rescaling_ = false;
    bool systemColours_ = false;
    bool tooltips_ = true;
};

// The desktop of the test factory: keeps the help, browser and clipboard requests.
class TestDesktopServices : public virtual DesktopServices {
public:
    const std::vector<std::string>& browserUrls() const { return browserUrls_; }
    const std::vector<std::string>& clipboard() const { return clipboard_; }
    const std::vector<std::string>& helpRequests() const { return helpRequests_; }
    // Whether a browser can be started (yes unless a test says otherwise).
    void SetBrowserStarts(bool starts) { browserStarts_ = starts; }

    bool StartProgram(ProgramType type, const char* text, ...) override;
    char* PlatformVersionInfoString(char* buffer, int size) override;
    void PlatformTrace(const char* a, const char* b, const char* c) override {}
    bool startBrowser(const char* url, bool newWindow) override;
    bool copyStringToClipboard(const char* text) override;

private:
    std::vector<std::string> browserUrls_;
    std::vector<std::string> clipboard_;
    std::vector<std::string> helpRequests_;
    bool browserStarts_ = true;
};

// The session of the test factory: Init answers as told, the busy state is a count, and the
// modifier keys held are the ones the test sets.
class TestPlatformSession : public virtual PlatformSession {
public:
    TestPlatformSession();
    ~TestPlatformSession() override;

    // The modifier keys held (keyStateShift | keyStateControl | keyStateAlt): getKeyState
    // answers from them and a message box records them when it closes.
    void SetHeldKeys(int bits) { heldKeys_ = bits; }
    int HeldKeys() const { return heldKeys_; }
    // Init's answer and code (default true, 0).
    void SetInitResult(bool ok, int code) {
        initOk_ = ok;
        initCode_ = code;
    }
    int busyDepth() const { return busy_; }
    bool terminated() const { return terminated_; }

    void DeletePlatformFactory() override;
    bool Init() override;
    void Run() override { SetStatus(0); }
    void ShowBusy(PlatformControl* control, bool on) override;
    bool IsBusy() override { return busy_ > 0; }
    void Terminate() override;
    int GetKeyState() override { return keyState_; }
    void SetKeyState(int bits) override { keyState_ = bits; }

private:
    int keyState_ = 0;
    int heldKeys_ = 0;
    bool initOk_ = true;
    int initCode_ = 0;
    int busy_ = 0;
    bool terminated_ = false;
};

// A platform factory without a display, so that the screen engine can be tested headless:
// one test double of each part and the one last-result code.
//
// The constructor makes it thePlatFact; the destructor clears thePlatFact when it still points
// here. Make it with new when the code under test calls DeletePlatformFactory (which deletes
// it).
class TestPlatformFactory : public AbstractPlatformFactory,
                            public TestControlFactory,
                            public TestPrintDevice,
                            public TestDisplaySettings,
                            public TestDesktopServices,
                            public TestPlatformSession {
public:
    TestPlatformFactory();
    ~TestPlatformFactory() override;
    TestPlatformFactory(const TestPlatformFactory&) = delete;
    TestPlatformFactory& operator=(const TestPlatformFactory&) = delete;

    int GetLastResult() override { return status_; }
    int SetStatus(int code) override { return status_ = code; }

private:
    int status_ = 0;
};

// The pen of the test factory: keeps the grid position as given.
class TestPen : public Pen {
public:
    void SetPos(int r, int c) override {
        SetRow(r);
        SetCol(c);
    }
    void SetRow(int r) override { row = r; }
    void SetCol(int c) override { col = c; }
    void SetColor(const colorRef& value) override { colour = value; }
    void SetParentWindow(PlatformControl* p) override { parent = p; }
    PlatformControl* GetParentWindow() const override { return parent; }
    PlatformControl* GetParent() override { return parent; }

    PlatformControl* parent = nullptr;
    int row = 0;
    int col = 0;
    colorRef colour;
};

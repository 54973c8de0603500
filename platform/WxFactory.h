#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "platform/api/AbstractPlatformFactory.h"

// No toolkit header here: the program's start-up creates the factory through this header.
class WxBitmaps;
class WxColors;
class WxFonts;
class WxPen;
class WxSettings;
class wxHtmlHelpController;
class wxSingleInstanceChecker;

// The platform factory on wxWidgets. One per process: CreatePlatformFactory makes it with its
// pen, bitmap, font, colour and settings singletons and stores it in thePlatFact;
// DeletePlatformFactory ends it and releases the single-instance lock.
//
// What it needs of the screen engine and the application object (the command-line font, the
// program file name, the resource directory, the message stack, message texts) it takes from
// the installed PlatformHost, which the engine installs before it calls Init.
//
// It implements every part of the platform, one source file for each: the session and the
// controls here (with the help book), the printer in WxPrintDevice.cpp, the display settings in
// WxDisplaySettings.cpp and the desktop's services in WxDesktopServices.cpp.
class WxFactory : public AbstractPlatformFactory {
public:
    // Makes the factory and stores it in thePlatFact.
    static WxFactory* CreatePlatformFactory();
    // The factory in force when it is a WxFactory, else null.
    static WxFactory* Get();

    ~WxFactory() override;
    WxFactory(const WxFactory&) = delete;
    WxFactory& operator=(const WxFactory&) = delete;

    void DeletePlatformFactory() override;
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
    void DeleteControl(PlatformControl* control) override;
    bool StartProgram(ProgramType type, const char* text, ...) override;
    const char* GetCurrencySymbolString() override;
    Pen* GetPen() override;
    PlatformControl* GetMainScreen() override;
    PlatformControl* GetNote() override;
    bool Init() override;
    void Run() override;
    void ShowBusy(PlatformControl* control, bool on) override;
    bool IsBusy() override;
    void Terminate() override;
    int PrinterPageLength() override;
    int PrinterEndPage() override;
    int PrinterNewPage() override;
    int PrinterStart() override;
    int PrinterStop() override;
    int GetLastResult() override;
    int SetStatus(int code) override;
    int GetKeyState() override;
    void SetKeyState(int bits) override;
    void SetColor(eColoredItems item, int red, int green, int blue) override;
    bool UseRescaling() override;
    bool SetRescaling(bool on) override;
    bool UseSystemColors() override;
    bool SetSystemColors(bool on) override;
    bool UseScreenReader() override;
    bool SetScreenReader(bool on) override;
    bool UseTooltipInfo() override;
    bool SetTooltipInfo(bool on) override;
    void AdjustTextWidth(char* text, int columns) override;
    char* PlatformVersionInfoString(char* buffer, int size) override;
    void PlatformTrace(const char* a, const char* b, const char* c) override {}
    bool startBrowser(const char* url, bool newWindow) override;
    bool copyStringToClipboard(const char* text) override;

    // --- Outside the interface ---
    // An input hold: a busy level (IsBusy answers true, so further input is swallowed) that does
    // not put up the busy cursor. The event routing holds input around each key it hands to a
    // control; ShowBusy's levels are the ones that show the cursor. Holds and ShowBusy levels
    // nest in one count; off ends one level, and one too many is harmless.
    void HoldInput(bool on);
    // The hold around the work a key or a mouse press hands to a control: HoldInput on the
    // toolkit's factory, a ShowBusy level on any other factory.
    static void HoldInputFor(PlatformControl* control, bool on);
    // How often the toolkit's busy cursor was put up since the factory was made.
    int CursorShows() const { return cursorShows_; }
    PlatformControl* CreateTaskLabel(ControlListener* view, int width, eTextAlign align,
                                     eTextStyle style);
    PlatformControl* GetSplashScreen();
    // The help controller once the book was read (after the first use of help), else null.
    wxHtmlHelpController* GetHelpController() const { return helpController_; }
    // Pops and discards every queued message.
    void ClearMessageStack();
    // Reloads the fonts and tells every window (font-changed event).
    void ReloadFonts();
    // Makes the main window fetch its colours again.
    void RefreshColors();
    // Init's steps: the single-instance check (true when another copy runs for this program and
    // user) and the help system (true when the help book was found; it is read on first use).
    bool SecondInstance();
    bool InitHelp();
    // Reads the help book unless it was read already; says so when it cannot be read.
    bool LoadHelp();
    // The name of the single-instance lock in the user's home directory: ".<program>-<login>".
    static std::string InstanceLockName();
    // The pen with its pixel position.
    WxPen& GetWxPen() { return *pen; }

    static WxPen* pen;
    static wxSingleInstanceChecker* _instChecker;
    static int _status;
    static int _keyState;
    static WxBitmaps* _theBitmaps;
    static WxFonts* _theFonts;
    static WxColors* _theColors;
    static WxSettings* _theSettings;

private:
    WxFactory();

    // Makes a control of class T for the view: the status cleared, the event routing and the
    // compact toolkit style in place (once), then T constructed and created. A T constructed
    // from the arguments (a screen from its title) is then created with the view alone;
    // otherwise T is default-constructed and created with the view and the arguments.
    template <class T, class... A>
    PlatformControl* Make(ControlListener* view, A&&... args) {
        PrepareControls();
        if constexpr (sizeof...(A) > 0 && std::is_constructible_v<T, A...>) {
            T* control = new T(std::forward<A>(args)...);
            control->Create(view);
            return control;
        } else {
            T* control = new T;
            control->Create(view, std::forward<A>(args)...);
            return control;
        }
    }
    void PrepareControls();

    PlatformControl* mainScreen_ = nullptr;
    // The busy state: every level (input holds and ShowBusy's), the levels that show the busy
    // cursor (never more than busyLevels_), and how often the cursor was put up.
    int busyLevels_ = 0;
    int cursorLevels_ = 0;
    int cursorShows_ = 0;
    // Puts the toolkit's busy cursor up when the cursor levels become positive, down at zero.
    void SetCursorLevels(int levels);
    // The currency symbol, filled on first use.
    wxHtmlHelpController* helpController_ = nullptr;
};

#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "AbstractPlatformFactory.h"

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
    PlatformControl* CreateMain(BaseView* view, const char* title) override;
    PlatformControl* CreatePopup(BaseView* view, const char* title) override;
    PlatformControl* CreateFileManager(BaseView* view, const char* path) override;
    PlatformControl* CreateProgressDialog(BaseView* view, const char* title) override;
    PlatformControl* CreateDirectoryDialog(BaseView* view, const char* title) override;
    PlatformControl* CreateMenu(BaseView* view) override;
    PlatformControl* CreateContext(BaseView* view) override;
    PlatformControl* CreateContent(BaseView* view) override;
    PlatformControl* CreateCommit(BaseView* view) override;
    PlatformControl* CreateToolbar(BaseView* view) override;
    PlatformControl* CreatePanel(BaseView* view) override;
    PlatformControl* CreateNote(BaseView* view) override;
    PlatformControl* CreateRow(BaseView* view, int minimumHeight) override;
    PlatformControl* CreateGroup(BaseView* view) override;
    PlatformControl* CreatePeriodGroup(BaseView* view) override;
    PlatformControl* CreateBalanceGroup(BaseView* view) override;
    PlatformControl* CreateRadioGroup(BaseView* view) override;
    PlatformControl* CreateListbox(BaseView* view, int columnBound, int rowBound) override;
    PlatformControl* CreateLabel(BaseView* view, int width, eTextAlign align,
                                 eTextStyle style) override;
    PlatformControl* CreateTask(BaseView* view) override;
    PlatformControl* CreateSeparator(BaseView* view) override;
    PlatformControl* CreateButton(BaseView* view, eButtons kind, const char* label) override;
    PlatformControl* CreateHotspot(BaseView* view) override;
    PlatformControl* CreateCheckbox(BaseView* view, int width, eTextStyle style) override;
    PlatformControl* CreateRadio(BaseView* view, int width) override;
    PlatformControl* CreateListboxItem(BaseView* view, const char* text) override;
    PlatformControl* CreateIText(BaseView* view, int maxChars, int columns,
                                 eInputFilter filter) override;
    PlatformControl* CreateISoFi(BaseView* view, int maxChars, int columns, int extra) override;
    PlatformControl* CreateIValue(BaseView* view, int maxChars, int columns,
                                  bool negativeAllowed) override;
    PlatformControl* CreateIFactor(BaseView* view, int maxChars, int columns,
                                   bool negativeAllowed) override;
    PlatformControl* CreateIMulti(BaseView* view, int maxChars, int columns, int lines) override;
    PlatformControl* CreateIPasswd(BaseView* view, int maxChars, int columns, int extra) override;
    PlatformControl* CreateIPincode(BaseView* view, int maxChars, int columns, int extra) override;
    PlatformControl* CreateINumber(BaseView* view, int maxChars, int columns) override;
    PlatformControl* CreateIDate(BaseView* view, int maxChars, int columns, int extra) override;
    PlatformControl* CreateIDayMonth(BaseView* view, int maxChars, int columns, int extra) override;
    PlatformControl* CreateIPerc(BaseView* view, int maxChars, int columns) override;
    PlatformControl* CreateIBalance(BaseView* view, int maxChars, int columns,
                                    bool negativeAllowed) override;
    PlatformControl* CreateLine(BaseView* view, int length, bool horizontal, eSigns sign) override;
    PlatformControl* CreateArrow(BaseView* view, int column, int row, bool breaksOnX) override;
    PlatformControl* CreateMessage(BaseView* view, const char* text, eMsgSeverity severity,
                                   eMsgStyle style, const char* title, int helpTopic) override;
    PlatformControl* CreateValue(BaseView* view, int maxChars, int columns) override;
    PlatformControl* CreateInstruction(BaseView* view) override;
    PlatformControl* CreateBitmap(BaseView* view) override;
    PlatformControl* CreatePrint(BaseView* view, const char* fileName, bool preview) override;
    PlatformControl* CreatePrintLine(BaseView* view, int row, int column, int width, eSigns sign,
                                     int pointSize, int length, eLineStyles style,
                                     bool horizontal) override;
    PlatformControl* CreatePrintArrow(BaseView* view, int row, int column, int width, int endRow,
                                      int endColumn, int endFlag) override;
    PlatformControl* CreatePrintBitmap(BaseView* view, int row, int column,
                                       ePrintBitmap kind) override;
    PlatformControl* CreatePrintCurrencySymbol(BaseView* view, int row, int column,
                                               const char* symbol) override;
    PlatformControl* CreatePrintString(BaseView* view, const char* text, int row, int column,
                                       int width) override;
    PlatformControl* CreatePrintFileTextLine(BaseView* view) override;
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
    PlatformControl* CreateTaskLabel(BaseView* view, int width, eTextAlign align, eTextStyle style);
    PlatformControl* GetSplashScreen();
    wxHtmlHelpController* GetHelpController() const { return helpController_; }
    // Pops and discards every queued message.
    void ClearMessageStack();
    // Reloads the fonts and tells every window (font-changed event).
    void ReloadFonts();
    // Makes the main window fetch its colours again.
    void RefreshColors();
    // Init's steps: the single-instance check (true when another copy runs for this program and
    // user) and the help system (true when the help book was found).
    bool SecondInstance();
    bool InitHelp();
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
    PlatformControl* Make(BaseView* view, A&&... args) {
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
    // The currency symbol, filled on first use.
    char currencySymbol_[2] = "";
    wxHtmlHelpController* helpController_ = nullptr;
};

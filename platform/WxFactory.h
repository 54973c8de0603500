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
// The controls and services of the later parts of the platform layer (the screens, panes and
// input controls, message boxes, printing, the progress dialog, the file manager and the
// submission client) are not part of this build yet: their Create operations return null and
// leave the last-result code kNotAvailable.
class WxFactory : public AbstractPlatformFactory {
public:
    // The last-result code of an operation whose control this build does not make.
    static constexpr int kNotAvailable = -1;

    // Makes the factory and stores it in thePlatFact.
    static WxFactory* CreatePlatformFactory();
    // The factory in force when it is a WxFactory, else null.
    static WxFactory* Get();
    // The maker of the submission client that CreateVexaClient hands out. The program installs
    // the submission's maker, so that this layer does not depend on the submission library.
    using ClientMaker = WebserviceClient* (*)();
    static void SetVexaClientMaker(ClientMaker maker) { vexaClientMaker_ = maker; }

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
    WebserviceClient* CreateSpareClientA() override;
    WebserviceClient* CreateVexaClient() override;
    WebserviceClient* CreatePINClient() override;
    WebserviceClient* CreateSpareClientB() override;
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
    bool AdjustTextEncoding(eEncoding from, eEncoding to, const char* source, char* target,
                            int length, bool flag) override;
    uint32_t int32Swap(uint32_t value) override { return value; }
    uint16_t int16Swap(uint16_t value) override { return value; }
    bool URLEncode(char* text) override;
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
    // Model text to its plain form: bytes from 128 up become their EDIFACT UNOB replacement,
    // the euro sign of the chosen font encoding "e".
    static std::string AdjustTextToASCII(const char* text, bool unused);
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
    static inline ClientMaker vexaClientMaker_ = nullptr;

    WxFactory();
    // Leaves kNotAvailable for a control this build does not make.
    PlatformControl* NotAvailable();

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
    wxHtmlHelpController* helpController_ = nullptr;
};

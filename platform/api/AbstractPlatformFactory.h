#pragma once

#include <cstdint>
#include <functional>

#include "platform/api/Pen.h"
#include "platform/api/PlatformControl.h"
#include "platform/api/PlatformTypes.h"

// Views and clients of the screen engine and the submission; the factory only passes them on.
class BaseView;
class WebserviceClient;

// The one object through which the screen engine reaches the widget toolkit: it makes the
// control of every view and offers the platform services. There is one per process, reached
// through thePlatFact; the toolkit implementation is WxFactory.
//
// Results: an operation reports failure (and some answers: the reply of a message box, the
// printer's page length) through the last-result code, read right after the call with
// GetLastResult. Every Create* operation and the other operations that report through the code
// first set it to 0; 0 means success.
//
// Create* operations make a new control for the view under the pen's parent window at the pen's
// position and return it; the view owns it and ends it with DestroyControl. Null means no
// control (the view then lives without one).
class AbstractPlatformFactory {
public:
    virtual ~AbstractPlatformFactory() = default;

    // Ends the factory: clears thePlatFact, releases the single-instance lock and deletes this
    // object.
    virtual void DeletePlatformFactory() = 0;
    virtual PlatformControl* CreateSplash() = 0;
    virtual PlatformControl* CreateMain(BaseView* view, const char* title) = 0;
    virtual PlatformControl* CreatePopup(BaseView* view, const char* title) = 0;
    virtual PlatformControl* CreateFileManager(BaseView* view, const char* path) = 0;
    virtual PlatformControl* CreateProgressDialog(BaseView* view, const char* title) = 0;
    virtual PlatformControl* CreateDirectoryDialog(BaseView* view, const char* title) = 0;
    virtual PlatformControl* CreateMenu(BaseView* view) = 0;
    virtual PlatformControl* CreateContext(BaseView* view) = 0;
    virtual PlatformControl* CreateContent(BaseView* view) = 0;
    virtual PlatformControl* CreateCommit(BaseView* view) = 0;
    virtual PlatformControl* CreateToolbar(BaseView* view) = 0;
    virtual PlatformControl* CreatePanel(BaseView* view) = 0;
    virtual PlatformControl* CreateNote(BaseView* view) = 0;
    virtual PlatformControl* CreateRow(BaseView* view, int minimumHeight) = 0;
    virtual PlatformControl* CreateGroup(BaseView* view) = 0;
    virtual PlatformControl* CreatePeriodGroup(BaseView* view) = 0;
    virtual PlatformControl* CreateBalanceGroup(BaseView* view) = 0;
    virtual PlatformControl* CreateRadioGroup(BaseView* view) = 0;
    virtual PlatformControl* CreateListbox(BaseView* view, int columnBound, int rowBound) = 0;
    virtual PlatformControl* CreateLabel(BaseView* view, int width, eTextAlign align,
                                         eTextStyle style) = 0;
    virtual PlatformControl* CreateTask(BaseView* view) = 0;
    virtual PlatformControl* CreateSeparator(BaseView* view) = 0;
    // Null for the button kinds 1, 256 and 32773.
    virtual PlatformControl* CreateButton(BaseView* view, eButtons kind, const char* label) = 0;
    // Null: hotspots are not shown on this platform.
    virtual PlatformControl* CreateHotspot(BaseView* view) = 0;
    virtual PlatformControl* CreateCheckbox(BaseView* view, int width, eTextStyle style) = 0;
    virtual PlatformControl* CreateRadio(BaseView* view, int width) = 0;
    virtual PlatformControl* CreateListboxItem(BaseView* view, const char* text) = 0;
    virtual PlatformControl* CreateIText(BaseView* view, int maxChars, int columns,
                                         eInputFilter filter) = 0;
    virtual PlatformControl* CreateISoFi(BaseView* view, int maxChars, int columns, int extra) = 0;
    virtual PlatformControl* CreateIValue(BaseView* view, int maxChars, int columns,
                                          bool negativeAllowed) = 0;
    virtual PlatformControl* CreateIFactor(BaseView* view, int maxChars, int columns,
                                           bool negativeAllowed) = 0;
    virtual PlatformControl* CreateIMulti(BaseView* view, int maxChars, int columns, int lines) = 0;
    virtual PlatformControl* CreateIPasswd(BaseView* view, int maxChars, int columns,
                                           int extra) = 0;
    virtual PlatformControl* CreateIPincode(BaseView* view, int maxChars, int columns,
                                            int extra) = 0;
    virtual PlatformControl* CreateINumber(BaseView* view, int maxChars, int columns) = 0;
    virtual PlatformControl* CreateIDate(BaseView* view, int maxChars, int columns, int extra) = 0;
    virtual PlatformControl* CreateIDayMonth(BaseView* view, int maxChars, int columns,
                                             int extra) = 0;
    virtual PlatformControl* CreateIPerc(BaseView* view, int maxChars, int columns) = 0;
    virtual PlatformControl* CreateIBalance(BaseView* view, int maxChars, int columns,
                                            bool negativeAllowed) = 0;
    virtual PlatformControl* CreateLine(BaseView* view, int length, bool horizontal,
                                        eSigns sign) = 0;
    virtual PlatformControl* CreateArrow(BaseView* view, int column, int row, bool breaksOnX) = 0;
    // A message box control. Its Show shows the box modally and leaves the reply (eMsgReply: 1
    // OK, 2 Yes, 3 No, 4 Cancel) as the last-result code. A null or empty title gives the title
    // of the severity ("Info", message 1810 or "Let op!", "Fout!").
    virtual PlatformControl* CreateMessage(BaseView* view, const char* text, eMsgSeverity severity,
                                           eMsgStyle style, const char* title, int helpTopic) = 0;
    virtual PlatformControl* CreateValue(BaseView* view, int maxChars, int columns) = 0;
    virtual PlatformControl* CreateInstruction(BaseView* view) = 0;
    virtual PlatformControl* CreateBitmap(BaseView* view) = 0;
    // A print job: to the printer (empty file name), to the preview, or to a text file. A
    // refusal gives null and leaves a nonzero last-result code.
    virtual PlatformControl* CreatePrint(BaseView* view, const char* fileName, bool preview) = 0;
    virtual PlatformControl* CreatePrintLine(BaseView* view, int row, int column, int width,
                                             eSigns sign, int pointSize, int length,
                                             eLineStyles style, bool horizontal) = 0;
    virtual PlatformControl* CreatePrintArrow(BaseView* view, int row, int column, int width,
                                              int endRow, int endColumn, int endFlag) = 0;
    virtual PlatformControl* CreatePrintBitmap(BaseView* view, int row, int column,
                                               ePrintBitmap kind) = 0;
    virtual PlatformControl* CreatePrintCurrencySymbol(BaseView* view, int row, int column,
                                                       const char* symbol) = 0;
    virtual PlatformControl* CreatePrintString(BaseView* view, const char* text, int row,
                                               int column, int width) = 0;
    virtual PlatformControl* CreatePrintFileTextLine(BaseView* view) = 0;
    // Lets the factory forget the control as main or splash window; deletes nothing.
    virtual void DeleteControl(PlatformControl* control) = 0;
    // Starts a program; only ProgramHelp does anything (text: the help topic as a decimal
    // number, 0 or no number for the contents).
    virtual bool StartProgram(ProgramType type, const char* text, ...) = 0;
    virtual WebserviceClient* CreateSpareClientA() = 0;
    // A new client for the submission service, already created; the caller owns it.
    virtual WebserviceClient* CreateVexaClient() = 0;
    virtual WebserviceClient* CreatePINClient() = 0;
    virtual WebserviceClient* CreateSpareClientB() = 0;
    virtual const char* GetCurrencySymbolString() = 0;
    virtual Pen* GetPen() = 0;
    virtual PlatformControl* GetMainScreen() = 0;
    virtual PlatformControl* GetNote() = 0;
    // Fonts, single-instance check and help. False on failure, with the reason queued on the
    // message stack and a code: 1 fonts, 2 another copy runs, 3 help.
    virtual bool Init() = 0;
    virtual void Run() = 0;
    // Begins (on) or ends (off) one level of the busy state; the control is not used.
    virtual void ShowBusy(PlatformControl* control, bool on) = 0;
    virtual bool IsBusy() = 0;
    // Closes the main window, which ends the event loop.
    virtual void Terminate() = 0;
    // Returns the number of lines of a printed page and leaves it as the last-result code.
    virtual int PrinterPageLength() = 0;
    virtual int PrinterEndPage() = 0;
    virtual int PrinterNewPage() = 0;
    virtual int PrinterStart() = 0;
    virtual int PrinterStop() = 0;
    virtual int GetLastResult() = 0;
    // Stores the code and returns it.
    virtual int SetStatus(int code) = 0;
    // The modifier bits (keyStateShift, keyStateControl, keyStateAlt) recorded while a function
    // key is handled or a message box closed.
    virtual int GetKeyState() = 0;
    virtual void SetKeyState(int bits) = 0;
    virtual void SetColor(eColoredItems item, int red, int green, int blue) = 0;
    virtual bool UseRescaling() = 0;
    virtual bool SetRescaling(bool on) = 0;
    virtual bool UseSystemColors() = 0;
    virtual bool SetSystemColors(bool on) = 0;
    virtual bool UseScreenReader() = 0;
    virtual bool SetScreenReader(bool on) = 0;
    virtual bool UseTooltipInfo() = 0;
    virtual bool SetTooltipInfo(bool on) = 0;
    // Shortens the text in place with "..." so that it fits the given number of grid columns.
    virtual void AdjustTextWidth(char* text, int columns) = 0;
    // Converts between the internal and the display encoding (see WxFactory). With a target,
    // copies at most length bytes (-1: all) and terminates it. True when the result differs from
    // the source.
    virtual bool AdjustTextEncoding(eEncoding from, eEncoding to, const char* source, char* target,
                                    int length, bool flag) = 0;
    virtual uint32_t int32Swap(uint32_t value) = 0;
    virtual uint16_t int16Swap(uint16_t value) = 0;
    // Form-encodes the text in place; the buffer must hold three times its length plus one.
    virtual bool URLEncode(char* text) = 0;
    virtual char* PlatformVersionInfoString(char* buffer, int size) = 0;
    virtual void PlatformTrace(const char* a, const char* b, const char* c) = 0;
    virtual bool startBrowser(const char* url, bool newWindow) = 0;
    virtual bool copyStringToClipboard(const char* text) = 0;

    // Whether a modifier key is held now.
    static bool getKeyState(eVirtualKeyCode key);
    // Reads one key of a group of the local settings file into buffer (at most length
    // characters); the buffer stays unchanged when the group or key is missing. The default and
    // file arguments are not used.
    static void getIniSetting(const char* section, const char* key, const char* defaultValue,
                              char* buffer, int length, const char* file);

    // The one factory; null before it is made and after DeletePlatformFactory.
    static AbstractPlatformFactory* thePlatFact;

    // The toolkit side of the two static services above, installed by the factory that owns
    // the toolkit (WxFactory) or a test factory. Without them getKeyState answers false and
    // getIniSetting leaves the buffer unchanged.
    using KeyStateProbe = std::function<bool(eVirtualKeyCode)>;
    using IniReader =
        std::function<void(const char* section, const char* key, char* buffer, int length)>;

protected:
    static void SetToolkitProbes(KeyStateProbe keyState, IniReader iniReader);
};

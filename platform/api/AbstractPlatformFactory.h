#pragma once

#include <cstdint>
#include <functional>

#include "Pen.h"
#include "PlatformControl.h"
#include "PlatformTypes.h"

// Views and clients of the screen engine and the submission; the factory only passes them on.
class ControlListener;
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
    virtual PlatformControl* CreateMain(ControlListener* view, const char* title) = 0;
    virtual PlatformControl* CreatePopup(ControlListener* view, const char* title) = 0;
    virtual PlatformControl* CreateFileManager(ControlListener* view, const char* path) = 0;
    virtual PlatformControl* CreateProgressDialog(ControlListener* view, const char* title) = 0;
    virtual PlatformControl* CreateDirectoryDialog(ControlListener* view, const char* title) = 0;
    virtual PlatformControl* CreateMenu(ControlListener* view) = 0;
    virtual PlatformControl* CreateContext(ControlListener* view) = 0;
    virtual PlatformControl* CreateContent(ControlListener* view) = 0;
    virtual PlatformControl* CreateCommit(ControlListener* view) = 0;
    virtual PlatformControl* CreateToolbar(ControlListener* view) = 0;
    virtual PlatformControl* CreatePanel(ControlListener* view) = 0;
    virtual PlatformControl* CreateNote(ControlListener* view) = 0;
    virtual PlatformControl* CreateRow(ControlListener* view, int minimumHeight) = 0;
    virtual PlatformControl* CreateGroup(ControlListener* view) = 0;
    virtual PlatformControl* CreatePeriodGroup(ControlListener* view) = 0;
    virtual PlatformControl* CreateBalanceGroup(ControlListener* view) = 0;
    virtual PlatformControl* CreateRadioGroup(ControlListener* view) = 0;
    virtual PlatformControl* CreateListbox(ControlListener* view, int columnBound,
                                           int rowBound) = 0;
    virtual PlatformControl* CreateLabel(ControlListener* view, int width, eTextAlign align,
                                         eTextStyle style) = 0;
    virtual PlatformControl* CreateTask(ControlListener* view) = 0;
    virtual PlatformControl* CreateSeparator(ControlListener* view) = 0;
    // Null for the button kinds 1, 256 and 32773.
    virtual PlatformControl* CreateButton(ControlListener* view, eButtons kind,
                                          const char* label) = 0;
    // Null: hotspots are not shown on this platform.
    virtual PlatformControl* CreateHotspot(ControlListener* view) = 0;
    virtual PlatformControl* CreateCheckbox(ControlListener* view, int width, eTextStyle style) = 0;
    virtual PlatformControl* CreateRadio(ControlListener* view, int width) = 0;
    virtual PlatformControl* CreateListboxItem(ControlListener* view, const char* text) = 0;
    virtual PlatformControl* CreateIText(ControlListener* view, int maxChars, int columns,
                                         eInputFilter filter) = 0;
    virtual PlatformControl* CreateISoFi(ControlListener* view, int maxChars, int columns,
                                         int extra) = 0;
    virtual PlatformControl* CreateIValue(ControlListener* view, int maxChars, int columns,
                                          bool negativeAllowed) = 0;
    virtual PlatformControl* CreateIFactor(ControlListener* view, int maxChars, int columns,
                                           bool negativeAllowed) = 0;
    virtual PlatformControl* CreateIMulti(ControlListener* view, int maxChars, int columns,
                                          int lines) = 0;
    virtual PlatformControl* CreateIPasswd(ControlListener* view, int maxChars, int columns,
                                           int extra) = 0;
    virtual PlatformControl* CreateIPincode(ControlListener* view, int maxChars, int columns,
                                            int extra) = 0;
    virtual PlatformControl* CreateINumber(ControlListener* view, int maxChars, int columns) = 0;
    virtual PlatformControl* CreateIDate(ControlListener* view, int maxChars, int columns,
                                         int extra) = 0;
    virtual PlatformControl* CreateIDayMonth(ControlListener* view, int maxChars, int columns,
                                             int extra) = 0;
    virtual PlatformControl* CreateIPerc(ControlListener* view, int maxChars, int columns) = 0;
    virtual PlatformControl* CreateIBalance(ControlListener* view, int maxChars, int columns,
                                            bool negativeAllowed) = 0;
    virtual PlatformControl* CreateLine(ControlListener* view, int length, bool horizontal,
                                        eSigns sign) = 0;
    virtual PlatformControl* CreateArrow(ControlListener* view, int column, int row,
                                         bool breaksOnX) = 0;
    // A message box control. Its Show shows the box modally and leaves the reply (eMsgReply: 1
    // OK, 2 Yes, 3 No, 4 Cancel) as the last-result code. A null or empty title gives the title
    // of the severity ("Info", message 1810 or "Let op!", "Fout!").
    virtual PlatformControl* CreateMessage(ControlListener* view, const char* text,
                                           eMsgSeverity severity, eMsgStyle style,
                                           const char* title, int helpTopic) = 0;
    virtual PlatformControl* CreateValue(ControlListener* view, int maxChars, int columns) = 0;
    virtual PlatformControl* CreateInstruction(ControlListener* view) = 0;
    virtual PlatformControl* CreateBitmap(ControlListener* view) = 0;
    // A print job: to the printer (empty file name), to the preview, or to a text file. A
    // refusal gives null and leaves a nonzero last-result code.
    virtual PlatformControl* CreatePrint(ControlListener* view, const char* fileName,
                                         bool preview) = 0;
    virtual PlatformControl* CreatePrintLine(ControlListener* view, int row, int column, int width,
                                             eSigns sign, int pointSize, int length,
                                             eLineStyles style, bool horizontal) = 0;
    virtual PlatformControl* CreatePrintArrow(ControlListener* view, int row, int column, int width,
                                              int endRow, int endColumn, int endFlag) = 0;
    virtual PlatformControl* CreatePrintBitmap(ControlListener* view, int row, int column,
                                               ePrintBitmap kind) = 0;
    virtual PlatformControl* CreatePrintCurrencySymbol(ControlListener* view, int row, int column,
                                                       const char* symbol) = 0;
    virtual PlatformControl* CreatePrintString(ControlListener* view, const char* text, int row,
                                               int column, int width) = 0;
    virtual PlatformControl* CreatePrintFileTextLine(ControlListener* view) = 0;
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

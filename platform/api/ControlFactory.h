#pragma once

#include "platform/api/Pen.h"
#include "platform/api/PlatformControl.h"
#include "platform/api/PlatformStatus.h"
#include "platform/api/PlatformTypes.h"

// Views of the screen engine; the factory only passes them on.
class ControlListener;

// The controls of the screens: Create* operations make a new control for the view under the
// pen's parent window at the pen's position and return it; the view owns it and ends it with
// DestroyControl. Null means no control (the view then lives without one).
class ControlFactory : public virtual PlatformStatus {
public:
    // The platform's controls; null without a platform.
    static ControlFactory* Get();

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
    // Lets the factory forget the control as main or splash window; deletes nothing.
    virtual void DeleteControl(PlatformControl* control) = 0;
    virtual Pen* GetPen() = 0;
    virtual PlatformControl* GetMainScreen() = 0;
    virtual PlatformControl* GetNote() = 0;
    // Shortens the text in place with "..." so that it fits the given number of grid columns.
    virtual void AdjustTextWidth(char* text, int columns) = 0;
};

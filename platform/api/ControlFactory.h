#pragma once

#include "Pen.h"
#include "PlatformControl.h"
#include "PlatformStatus.h"
#include "PlatformTypes.h"

// Views of the screen engine; the factory only passes them on.
class BaseView;

// The controls of the screens: Create* operations make a new control for the view under the
// pen's parent window at the pen's position and return it; the view owns it and ends it with
// DestroyControl. Null means no control (the view then lives without one).
class ControlFactory : public virtual PlatformStatus {
public:
    // The platform's controls; null without a platform.
    static ControlFactory* Get();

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
    // Lets the factory forget the control as main or splash window; deletes nothing.
    virtual void DeleteControl(PlatformControl* control) = 0;
    virtual Pen* GetPen() = 0;
    virtual PlatformControl* GetMainScreen() = 0;
    virtual PlatformControl* GetNote() = 0;
    // Shortens the text in place with "..." so that it fits the given number of grid columns.
    virtual void AdjustTextWidth(char* text, int columns) = 0;
};

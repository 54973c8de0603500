// The controls of the screens, panes, input fields and message boxes, the progress dialog and
// the file manager.

#include "platform/WxControlFactory.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "platform/TextConv.h"
#include "platform/WxFactory.h"
#include "platform/WxFonts.h"
#include "platform/WxMetrics.h"
#include "platform/WxPen.h"
#include "platform/WxPlatformControl.h"
#include "platform/WxToolkitTexts.h"
#include "platform/controls/ControlMaking.h"
#include "platform/controls/WxCompactStyle.h"
#include "platform/controls/WxControlCommit.h"
#include "platform/controls/WxControlContent.h"
#include "platform/controls/WxControlContext.h"
#include "platform/controls/WxControlMain.h"
#include "platform/controls/WxControlMenu.h"
#include "platform/controls/WxControlMessage.h"
#include "platform/controls/WxControlNote.h"
#include "platform/controls/WxControlPanel.h"
#include "platform/controls/WxControlPopup.h"
#include "platform/controls/WxControlTask.h"
#include "platform/controls/WxControlToolbar.h"
#include "platform/controls/WxDirectoryDialog.h"
#include "platform/controls/WxFileManager.h"
#include "platform/controls/WxInputControls.h"
#include "platform/controls/WxProgressDialog.h"
#include "platform/events/WxEventHandler.h"

void WxControlFactory::PrepareControls() {
    SetStatus(0);
    WxEventHandler::Create();
    InstallCompactStyle();
}

PlatformControl* WxControlFactory::CreateSplash() {
    SetStatus(0);
    return nullptr;
}

PlatformControl* WxControlFactory::GetSplashScreen() {
    SetStatus(0);
    return nullptr;
}

PlatformControl* WxControlFactory::CreateMain(ControlListener* view, const char* title) {
    mainScreen_ = Make<WxControlMain>(view, title);
    return mainScreen_;
}
PlatformControl* WxControlFactory::CreatePopup(ControlListener* view, const char* title) {
    return Make<WxControlPopup>(view, title);
}
PlatformControl* WxControlFactory::CreateFileManager(ControlListener* view, const char* path) {
    SetStatus(0);
    UseDutchToolkitCatalogue();
    auto* dialog = new WxFileManagerDialog(path);
    dialog->Create(view);
    return dialog;
}
PlatformControl* WxControlFactory::CreateProgressDialog(ControlListener* view, const char* title) {
    return Make<WxProgressDialog>(view, title);
}
PlatformControl* WxControlFactory::CreateDirectoryDialog(ControlListener* view, const char*) {
    UseDutchToolkitCatalogue();
    return Make<WxDirectoryDialog>(view);
}
PlatformControl* WxControlFactory::CreateMenu(ControlListener* view) {
    return Make<WxControlMenu>(view);
}
PlatformControl* WxControlFactory::CreateContext(ControlListener* view) {
    return Make<WxControlContext>(view);
}
PlatformControl* WxControlFactory::CreateContent(ControlListener* view) {
    return Make<WxControlContent>(view);
}
PlatformControl* WxControlFactory::CreateCommit(ControlListener* view) {
    return Make<WxControlCommit>(view);
}
PlatformControl* WxControlFactory::CreateToolbar(ControlListener* view) {
    return Make<WxControlToolbar>(view);
}
PlatformControl* WxControlFactory::CreatePanel(ControlListener* view) {
    return Make<WxControlPanel>(view);
}
PlatformControl* WxControlFactory::CreateNote(ControlListener* view) {
    return Make<WxControlNote>(view);
}
PlatformControl* WxControlFactory::CreateRow(ControlListener* view, int rows) {
    return Make<WxControlRow>(view, rows);
}
PlatformControl* WxControlFactory::CreateGroup(ControlListener* view) {
    return Make<WxControlGroup>(view);
}
PlatformControl* WxControlFactory::CreatePeriodGroup(ControlListener* view) {
    return Make<WxControlGroup>(view);
}
PlatformControl* WxControlFactory::CreateBalanceGroup(ControlListener* view) {
    return Make<WxControlGroup>(view);
}
PlatformControl* WxControlFactory::CreateRadioGroup(ControlListener* view) {
    return Make<WxControlRadioGroup>(view);
}
PlatformControl* WxControlFactory::CreateListbox(ControlListener* view, int width, int rows) {
    return Make<WxControlListbox>(view, width, rows);
}
PlatformControl* WxControlFactory::CreateLabel(ControlListener* view, int width, eTextAlign align,
                                               eTextStyle style) {
    return Make<WxControlLabel>(view, width, align, style, 0UL);
}
PlatformControl* WxControlFactory::CreateTaskLabel(ControlListener* view, int width,
                                                   eTextAlign align, eTextStyle style) {
    return Make<WxControlTaskLabel>(view, width, align, style);
}
PlatformControl* WxControlFactory::CreateTask(ControlListener* view) {
    return Make<WxControlTask>(view, "");
}
PlatformControl* WxControlFactory::CreateSeparator(ControlListener* view) {
    return Make<WxControlSeparator>(view);
}
PlatformControl* WxControlFactory::CreateButton(ControlListener* view, eButtons kind,
                                                const char* label) {
    SetStatus(0);
    // These kinds have no control on this platform (calculator, 256, toggle).
    if (kind == 1 || kind == 256 || kind == 32773) return nullptr;
    return Make<WxControlButton>(view, kind, label);
}
PlatformControl* WxControlFactory::CreateHotspot(ControlListener*) {
    SetStatus(0);
    return nullptr;
}
PlatformControl* WxControlFactory::CreateCheckbox(ControlListener* view, int width, eTextStyle) {
    return Make<WxControlCheckbox>(view, width);
}
PlatformControl* WxControlFactory::CreateRadio(ControlListener* view, int width) {
    return Make<WxControlRadio>(view, width);
}
PlatformControl* WxControlFactory::CreateListboxItem(ControlListener* view, const char* text) {
    return Make<WxControlListboxItem>(view, text);
}
PlatformControl* WxControlFactory::CreateIText(ControlListener* view, int maxChars, int columns,
                                               eInputFilter filter) {
    return Make<WxControlIText>(view, maxChars, columns, 1, filter, 0L);
}
PlatformControl* WxControlFactory::CreateISoFi(ControlListener* view, int maxChars, int columns,
                                               int) {
    return Make<WxControlISoFi>(view, 0, maxChars, columns);
}
PlatformControl* WxControlFactory::CreateIValue(ControlListener* view, int maxChars, int columns,
                                                bool negativeAllowed) {
    PrepareControls();
    auto* field = new WxControlIValue(negativeAllowed);
    field->Create(view, maxChars, columns, 0L);
    return field;
}
PlatformControl* WxControlFactory::CreateIFactor(ControlListener* view, int maxChars, int columns,
                                                 bool negativeAllowed) {
    PrepareControls();
    auto* field = new WxControlIFactor(negativeAllowed);
    field->Create(view, maxChars, columns, 0L);
    return field;
}
PlatformControl* WxControlFactory::CreateIMulti(ControlListener* view, int maxChars, int columns,
                                                int lines) {
    return Make<WxControlIMulti>(view, maxChars, columns, lines);
}
PlatformControl* WxControlFactory::CreateIPasswd(ControlListener* view, int maxChars, int columns,
                                                 int) {
    return Make<WxControlIPasswd>(view, 0, maxChars, columns);
}
PlatformControl* WxControlFactory::CreateIPincode(ControlListener* view, int maxChars, int columns,
                                                  int) {
    return Make<WxControlIPincode>(view, 0, maxChars, columns);
}
PlatformControl* WxControlFactory::CreateINumber(ControlListener* view, int maxChars, int columns) {
    return Make<WxControlINumber>(view, maxChars, columns, false);
}
PlatformControl* WxControlFactory::CreateIDate(ControlListener* view, int maxChars, int columns,
                                               int) {
    return Make<WxControlIDate>(view, 0, maxChars, columns);
}
PlatformControl* WxControlFactory::CreateIDayMonth(ControlListener* view, int maxChars, int columns,
                                                   int) {
    return Make<WxControlIDayMonth>(view, 0, maxChars, columns);
}
PlatformControl* WxControlFactory::CreateIPerc(ControlListener* view, int maxChars, int columns) {
    return Make<WxControlIPerc>(view, maxChars, columns, true);
}
PlatformControl* WxControlFactory::CreateIBalance(ControlListener* view, int maxChars, int columns,
                                                  bool) {
    return Make<WxControlIBalance>(view, maxChars, columns, 0L);
}
PlatformControl* WxControlFactory::CreateLine(ControlListener* view, int length, bool horizontal,
                                              eSigns sign) {
    return Make<WxControlLine>(view, length, horizontal, sign);
}
PlatformControl* WxControlFactory::CreateArrow(ControlListener* view, int column, int row,
                                               bool flag) {
    return Make<WxControlArrow>(view, column, row, flag);
}
PlatformControl* WxControlFactory::CreateMessage(ControlListener* view, const char* text,
                                                 eMsgSeverity severity, eMsgStyle style,
                                                 const char* title, int helpTopic) {
    return Make<WxControlMessage>(view, text, severity, style, title, helpTopic);
}
PlatformControl* WxControlFactory::CreateValue(ControlListener* view, int maxChars, int columns) {
    return Make<WxControlValue>(view, maxChars, columns);
}
PlatformControl* WxControlFactory::CreateInstruction(ControlListener* view) {
    return Make<WxControlInstruction>(view);
}
PlatformControl* WxControlFactory::CreateBitmap(ControlListener* view) {
    PrepareControls();
    auto* bitmap = new WxControlBitmap;
    bitmap->SetText(view ? view->ModelText() : nullptr);
    return CreatedOrNull(bitmap, bitmap->Create(view));
}
void WxControlFactory::DeleteControl(PlatformControl* control) {
    SetStatus(0);
    if (control && control == mainScreen_) mainScreen_ = nullptr;
}

PlatformControl* WxControlFactory::GetMainScreen() {
    SetStatus(0);
    return mainScreen_;
}

PlatformControl* WxControlFactory::GetNote() {
    SetStatus(0);
    return nullptr;
}

Pen* WxControlFactory::GetPen() {
    SetStatus(0);
    return WxFactory::pen;
}

void WxControlFactory::AdjustTextWidth(char* text, int columns) {
    if (!text) return;
    const size_t length = std::strlen(text);
    if (length <= 3) return;
    const int available = WxMetrics::wxAPP_CEL_X(columns);
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    if (WxFonts::TextFont().IsOk()) dc.SetFont(WxFonts::TextFont());
    auto width = [&dc](const std::string& s) { return dc.GetTextExtent(FromModelText(s)).x; };
    std::string kept(text, length);
    if (width(kept) <= available) return;
    const int dots = width("...");
    if (dots >= available) return;
    do {
        kept.pop_back();
    } while (!kept.empty() && width(kept) > available - dots);
    const size_t at = std::min(kept.empty() ? 0 : kept.size() - 1, length - 3);
    std::memcpy(text + at, "...", 4);
}

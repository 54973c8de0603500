#include "engine/views/ElementViews.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/appl/Appl.h"
#include "engine/controllers/ButtonController.h"
#include "engine/controllers/ElementControllers.h"
#include "engine/controllers/GroupControllers.h"
#include "engine/views/ScreenCommands.h"
#include "platform/api/ControlFactory.h"
#include "platform/api/DisplaySettings.h"
#include "runtime/model/ModelHost.h"

namespace {

// The message of a missing caption.
constexpr int kMeldingOnbekend = 4100;

// The explanation texts' archive and the text of a missing one.
constexpr const char* kInstructionArchive = "TOP";
constexpr const char* kMissingInstruction = "Toelichting (%s) bestaat niet!";

// Replaces the first "%s" of pattern by value. Names and paths are never used as formats.
std::string SubstituteFirst(const char* pattern, const char* value) {
    std::string text = pattern ? pattern : "";
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, value ? value : "");
    return text;
}

// The bound value of an element as text ("" without reference).
std::string BoundText(BaseController* controller) {
    GOMREF* ref = controller ? controller->GetGomDataRef() : nullptr;
    return ref ? ref->GetValue() : std::string();
}

}  // namespace

// --- Labels and hotspots ---

void LabelView::Create() {
    if (Control()) return;
    BaseView::Create();
    auto* label = dynamic_cast<LabelController*>(GetController());
    const eTextStyle style = label ? label->GetType() : eTextStylePlain;
    if (ControlFactory* factory = ControlFactory::Get())
        SetControl(factory->CreateLabel(this, mDisplayWidth, mAlign, style));
}

bool LabelView::AcceptFocus() {
    DisplaySettings* factory = DisplaySettings::Get();
    return factory && factory->UseScreenReader() && BaseView::AcceptFocus();
}

HotspotView::HotspotView(BaseController* controller, int wrapWidth, const char* text)
    : LabelView(controller), mWrapWidth(wrapWidth) {
    std::vector<char> buffer(kHotspotBuffer, '\0');
    if (text) std::strncpy(buffer.data(), text, kMaxHotspotText);
    if (CAppl::TextContainsDynamicText(buffer.data()))
        CAppl::ReplaceDynamicText(buffer.data(), kHotspotBuffer, true);
    mHotspotText = buffer.data();
}

void HotspotView::SetText(const char* text) {
    if (!text) return;
    mHotspotText.assign(text, std::min(std::strlen(text), kMaxHotspotText));
    LabelView::SetText(text);
}

void HotspotView::Create() {
    if (Control()) return;
    BaseView::Create();
    if (ControlFactory* factory = ControlFactory::Get()) SetControl(factory->CreateHotspot(this));
}

// --- Check boxes and radio buttons ---

void CheckboxView::Create() {
    if (Control()) return;
    BaseView::Create();
    auto* box = dynamic_cast<CheckboxController*>(GetController());
    if (ControlFactory* factory = ControlFactory::Get())
        SetControl(factory->CreateCheckbox(this, box ? box->GetDisplayWidth() : 0,
                                           box ? box->GetType() : eTextStylePlain));
}

void CheckboxView::Update() {
    GOMREF* ref = GetController() ? GetController()->GetGomDataRef() : nullptr;
    if (Control() && ref) {
        if (ref->GetValueBool())
            Control()->Select();
        else
            Control()->Deselect();
    }
    BaseViewText::Update();
}

bool CheckboxView::Clicked() {
    return GetController() ? GetController()->Act("Clicked") : false;
}

void RadioView::Create() {
    if (Control()) return;
    BaseView::Create();
    auto* radio = dynamic_cast<RadioController*>(GetController());
    if (ControlFactory* factory = ControlFactory::Get())
        SetControl(factory->CreateRadio(this, radio ? radio->GetWidth() : 0));
}

void RadioView::Update() {
    auto* radio = dynamic_cast<RadioController*>(GetController());
    if (Control() && radio) {
        if (BoundText(radio) == radio->GetChoice())
            Control()->Select();
        else
            Control()->Deselect();
    }
    BaseViewText::Update();
}

bool RadioView::Clicked() {
    return GetController() ? GetController()->Act("Clicked") : false;
}

bool RadioView::Act() {
    BaseController* radio = GetController();
    if (auto* group = dynamic_cast<RadioGroupController*>(radio ? radio->GetParent() : nullptr))
        group->DeleteChecks(radio);
    return GetCurrentActiveView() == this;
}

bool RadioView::KeyPressed(int character) {
    BaseController* radio = GetController();
    if (auto* group = dynamic_cast<RadioGroupController*>(radio ? radio->GetParent() : nullptr))
        group->JumpTo(radio, character);
    return true;
}

// --- Instruction texts ---

void InstructionView::Create() {
    if (Control()) return;
    BaseView::Create();
    if (ControlFactory* factory = ControlFactory::Get())
        SetControl(factory->CreateInstruction(this));
}

bool InstructionView::Clicked() {
    return GetController() ? GetController()->Act("Clicked") : false;
}

void InstructionView::Show() {
    auto* instruction = dynamic_cast<InstructionController*>(GetController());
    BaseController* explained = instruction ? instruction->GetHelpControl() : nullptr;
    if (!explained || !explained->View() || !explained->View()->Visible()) return;
    BaseView::Show();
    if (GOMREF* condition = instruction->GetGomVisibilityRef();
        condition && !condition->GetValueBool())
        Hide();
}

void InstructionView::SetText(const char* text) {
    if (!text) return;
    KeptText() = text;
    mLoaded = true;
}

const char* InstructionView::GetText() {
    if (mLoaded) return KeptText().c_str();
    auto* instruction = dynamic_cast<InstructionController*>(GetController());
    const char* file = instruction ? instruction->GetFile() : nullptr;
    long size = 0;
    ModelHost& host = ModelHost::get();
    const char* text = file ? host.GetReposStream(file, kInstructionArchive, &size) : nullptr;
    if (text && size > 0) {
        KeptText().assign(text, static_cast<size_t>(size));
        KeptText().resize(std::strlen(KeptText().c_str()));
    } else {
        KeptText() = SubstituteFirst(kMissingInstruction, file ? file : "");
    }
    host.FreeReposBuffer(kInstructionArchive);
    mLoaded = true;
    return KeptText().c_str();
}

// --- Panes ---

void ContextView::Create() {
    if (Control()) return;
    BaseView::Create();
    if (ControlFactory* factory = ControlFactory::Get()) SetControl(factory->CreateContext(this));
}

void ContentView::Create() {
    if (Control()) return;
    BaseView::Create();
    if (ControlFactory* factory = ControlFactory::Get()) SetControl(factory->CreateContent(this));
}

void MenuView::Create() {
    if (Control()) return;
    BaseView::Create();
    if (ControlFactory* factory = ControlFactory::Get()) SetControl(factory->CreateMenu(this));
}

void ToolbarView::Create() {
    if (Control()) return;
    BaseView::Create();
    if (ControlFactory* factory = ControlFactory::Get()) SetControl(factory->CreateToolbar(this));
}

void CommitView::Create() {
    if (Control()) return;
    BaseView::Create();
    if (ControlFactory* factory = ControlFactory::Get()) SetControl(factory->CreateCommit(this));
}

BaseView* CommitView::getPaneltoCommit() const {
    auto* commit = dynamic_cast<CommitController*>(GetController());
    BaseController* panel = commit ? commit->getPaneltoCommit() : nullptr;
    return panel ? panel->View() : nullptr;
}

void NoteView::Show() {
    if (!Control())
        if (ControlFactory* factory = ControlFactory::Get()) SetControl(factory->CreateNote(this));
    BaseView::Show();
}

bool NoteView::Act() {
    Help();
    return true;
}

bool NoteView::Clicked() {
    ScreenCommands& screens = ScreenCommands::get();
    screens.NoteHideInstruction(screens.NoteInstruction());
    return true;
}

BaseView* NoteView::getInstruction() const {
    BaseController* instruction = ScreenCommands::get().NoteInstruction();
    return instruction ? instruction->View() : nullptr;
}

void BitmapView::Create() {
    if (Control()) return;
    BaseView::Create();
    if (ControlFactory* factory = ControlFactory::Get()) SetControl(factory->CreateBitmap(this));
}

// --- Buttons ---

int ButtonView::CaptionMessage(eButtons type) {
    switch (type) {
        case eButtonCalculator:
            return 2533;
        case eButtonHelp:
            return 2531;
        case eButtonQuit:
            return 2534;
        case eButtonPrint:
            return 2529;
        case eButtonOk:
            return 2525;
        case eButtonStop:
            return 2526;
        case eButtonContinue:
        case eButtonContinuePopup:
            return 2524;
        case eButtonSend:
            return 2528;
        case eButtonFiles:
            return 2532;
        case eButtonCancel:
            return 2523;
        case eButtonNext:
            return 2521;
        case eButtonPrevious:
            return 2522;
        case eButtonSettings:
            return 2530;
        case eButtonSign:
            return 2527;
        case eButtonMoreInfo:
            return 2520;
        default:
            return 0;
    }
}

void ButtonView::Create() {
    if (Control()) return;
    BaseView::Create();
    auto* button = dynamic_cast<ButtonController*>(GetController());
    const eButtons type = button ? button->GetType() : eButtonNone;
    if (const int number = CaptionMessage(type)) {
        bool found = false;
        const char* caption = ModelHost::get().GetMelding(number, &found);
        if (!found || !caption) caption = ModelHost::get().GetMelding(kMeldingOnbekend, nullptr);
        KeptText() = caption ? caption : "";
    }
    const bool dynamic = CAppl::TextContainsDynamicText(KeptText().c_str());
    if (ControlFactory* factory = ControlFactory::Get())
        SetControl(factory->CreateButton(this, type, dynamic ? "" : KeptText().c_str()));
}

void ButtonView::Update() {
    BaseController* button = GetController();
    if (Control() && button && button->HasGomDataRef()) {
        if (button->GetGomDataRef()->GetValueBool())
            Control()->Select();
        else
            Control()->Deselect();
    }
    BaseViewText::Update();
}

bool ButtonView::Clicked() {
    return GetController() ? GetController()->Act("Clicked") : false;
}

// --- Choice lists ---

void ListboxView::Create() {
    if (Control()) return;
    BaseView::Create();
    Cursor* cursor = GetController() ? GetController()->getCursor() : nullptr;
    // The list is as wide as its script makes it ("keuzelijst 14"); the cursor's column bound
    // (at least 64 columns, for the items' layout) made every list nearly as wide as the screen,
    // wider than a popup and wider than the room beside the fields before it.
    auto* list = dynamic_cast<BaseGroupController*>(GetController());
    const int width = list && list->GetWidth() > 0 ? list->GetWidth()
                      : cursor                     ? cursor->GetColumnBound()
                                                   : -1;
    if (ControlFactory* factory = ControlFactory::Get())
        SetControl(factory->CreateListbox(this, width, cursor ? cursor->GetRowBound() : -1));
}

void ListboxItemView::Create() {
    if (Control()) return;
    BaseView::Create();
    if (ControlFactory* factory = ControlFactory::Get())
        SetControl(factory->CreateListboxItem(this, KeptText().c_str()));
}

void ListboxItemView::Update() {
    BaseViewText::Update();
    auto* item = dynamic_cast<ListboxItemController*>(GetController());
    if (Control() && item && BoundText(item) == item->GetChoice()) Control()->Select();
}

bool ListboxItemView::Clicked() {
    return GetController() ? GetController()->Act("Clicked") : false;
}

bool ListboxItemView::Act() {
    BaseController* item = GetController();
    if (auto* list = dynamic_cast<ListboxController*>(item ? item->GetParent() : nullptr))
        list->DeleteChoices(item);
    return true;
}

// --- Lines and arrows ---

void LineView::Create() {
    if (Control()) return;
    BaseView::Create();
    auto* line = dynamic_cast<LineController*>(GetController());
    if (ControlFactory* factory = ControlFactory::Get(); factory && line)
        SetControl(
            factory->CreateLine(this, line->GetLength(), line->GetIsHorizontal(), line->GetSign()));
}

void ArrowView::Create() {
    if (Control()) return;
    BaseView::Create();
    auto* arrow = dynamic_cast<ArrowController*>(GetController());
    if (ControlFactory* factory = ControlFactory::Get(); factory && arrow) {
        Cursor* cursor = arrow->getCursor();
        SetControl(
            factory->CreateArrow(this, cursor->getColumn(), cursor->getRow(), arrow->BreaksOnX()));
    }
}

// --- Screens ---

bool ScreenView::Tabbed(bool backwards) {
    if (BaseController* screen = GetController()) {
        if (backwards)
            screen->SetPreviousFocus(nullptr);
        else
            screen->SetNextFocus(nullptr);
    }
    return true;
}

bool ScreenView::CtlTabbed(int direction) {
    return ScreenCommands::get().CtlTabbed(direction);
}

void MainView::Create() {
    if (Control()) return;
    ControlFactory* factory = ControlFactory::Get();
    if (!factory) return;
    if (Pen* pen = factory->GetPen()) pen->SetParentWindow(nullptr);
    CAppl* appl = CAppl::getAppl();
    SetControl(factory->CreateMain(this, appl ? appl->ProgrammaTitel() : ""));
    if (Control()) Show();
}

void PopupView::Create() {
    if (Control()) return;
    if (ControlFactory* factory = ControlFactory::Get())
        SetControl(factory->CreatePopup(this, KeptText().c_str()));
    if (Control()) SetVisibleFlag(true);
}

bool PopupView::FKeyAllowed(int key, bool) {
    return key == 1 || key == 3 || key == 6;
}

bool PopupView::Exit() {
    ScreenCommands::get().doCancel();
    return true;
}

void DirectoryDialogView::Create() {
    if (Control()) return;
    if (ControlFactory* factory = ControlFactory::Get())
        SetControl(factory->CreateDirectoryDialog(this, KeptText().c_str()));
    if (Control()) SetVisibleFlag(true);
}

void DirectoryDialogView::Show() {
    if (Control()) Control()->Show();
    SetVisibleFlag(true);
}

bool DirectoryDialogView::Act() {
    ScreenCommands::get().doOk();
    return true;
}

bool DirectoryDialogView::Exit() {
    ScreenCommands::get().doCancel();
    return true;
}

void FileManagerView::Create() {
    if (Control()) return;
    if (ControlFactory* factory = ControlFactory::Get())
        SetControl(factory->CreateFileManager(this, KeptText().c_str()));
    if (Control()) SetVisibleFlag(true);
}

void FileManagerView::Show() {
    if (Control()) Control()->Show();
    SetVisibleFlag(true);
    if (Control() && Control()->IsModified())
        Act();
    else
        Exit();
}

void ProgressDialogView::Create() {
    if (Control()) return;
    if (ControlFactory* factory = ControlFactory::Get())
        SetControl(factory->CreateProgressDialog(this, KeptText().c_str()));
    if (Control()) SetVisibleFlag(true);
}

// The building steps of the screen-script grammar (ScriptGrammar.y) and the entry point of a
// parse.

#include "engine/script/ScriptParser.h"

#include <cstdint>

#include "ScriptGrammar.h"
#include "engine/appl/Appl.h"
#include "engine/controllers/ActionControllers.h"
#include "engine/controllers/BaseController.h"
#include "engine/controllers/ButtonController.h"
#include "engine/controllers/ElementControllers.h"
#include "engine/controllers/GroupControllers.h"
#include "engine/controllers/InputControllers.h"
#include "engine/controllers/MessageController.h"
#include "engine/controllers/ParserController.h"
#include "engine/controllers/PrintCommandControllers.h"
#include "engine/controllers/TaskControllers.h"
#include "engine/messages/MessageStack.h"
#include "runtime/text/Tokenizer.h"

// Builds a tree of controllers under a root while the generated grammar reads a script. The
// grammar calls the steps below in script order, and mCurrent is the place in the tree where the
// next element goes: steps that open an element move it down, and their end steps move it back up.
// NextToken feeds the grammar from the lexer with loop names filled in, and loops and includes
// work by moving the lexer's read position. Parser and lexer are single shared objects, so one
// parse runs at a time and Parse resets their state around it.
ScriptParser ScriptParser::theParser;
ScriptLexer ScriptParser::theLexer;

namespace {

// Texts longer than this are used as written: no loop variables, no accessibility markers.
constexpr std::size_t kMaxExpandable = 511;
// The longest name of an instruction file: "<name>.i<id>" fills 12 characters.
constexpr std::size_t kMaxInstructionFile = 8;

// The companions that elements make on first use: check list, action list, instruction text.
void InstallCompanions() {
    ControllerCompanionMakers makers;
    makers.checkController = [] { return static_cast<BaseController*>(new CheckController); };
    makers.actionListController = [] {
        return static_cast<BaseController*>(new ActionListController);
    };
    makers.instructionController = [] {
        return static_cast<BaseController*>(new InstructionController);
    };
    // Handed over before the grammar runs, because messages, actions and help blocks ask the
    // current element for these companions.
    BaseController::SetCompanionMakers(makers);
}

}  // namespace

ScriptParser::ScriptParser() = default;
ScriptParser::~ScriptParser() = default;

// ---------------------------------------------------------------------------------------------
// The parse

bool ScriptParser::Parse(const char* text, ParserController* root, bool rowMode) {
    ScriptParser& p = theParser;
    // A step that tried to start another parse from inside this one would get false here, before
    // any state of the running parse is touched.
    if (!text || !root || p.mRunning) return false;
    InstallCompanions();

    p.mRunning = true;
    p.mAbort = false;
    p.mRowMode = rowMode;
    // The parse reads its own copy: fetching an included script releases the archive's buffer
    // that may hold the text of the including one.
    p.mMainText = text;
    p.mIncludedTexts.clear();
    theLexer.Init(p.mMainText.c_str());
    // Until a header has been read, new elements go directly under the root.
    p.mCurrent = root;
    p.mRoot = root;
    p.mLastRow = nullptr;
    p.mPreviousTask = nullptr;
    p.mPendingInstruction = nullptr;
    p.mMessage = nullptr;
    p.mMessageParent = nullptr;
    // Loops left open and a scope left pending by an earlier script do not reach this one.
    p.mLoops.clear();
    p.mHasPendingScope = false;
    p.mPendingScope.clear();

    script::ScriptGrammar grammar(p);
    // An aborted parse counts as failed even when the grammar reports success. Parse itself does
    // not take back what was already attached to root.
    const bool accepted = grammar.parse() == 0 && !p.mAbort;

    Cleanup();
    // The lexer points into mMainText and mIncludedTexts, so it has to let go of them before they
    // are cleared.
    theLexer.Init(nullptr);
    p.mMainText.clear();
    p.mIncludedTexts.clear();
    p.mOrphans.clear();
    p.mPendingInstruction = nullptr;
    p.mRunning = false;
    return accepted;
}

void ScriptParser::Abort() {
    // Takes effect at the next NextToken, which hands out TK_ABORT from then on. The loops and
    // markers are gone at once, so steps that still run must cope with an empty loop list.
    theParser.mAbort = true;
    Cleanup();
}

void ScriptParser::Cleanup() {
    theParser.mLoops.clear();
    theLexer.Cleanup();
}

ScriptTokenValue ScriptParser::NextToken() {
    if (mAbort) return ScriptTokenValue{TK_ABORT, std::string(), 0};
    ScriptTokenValue value = theLexer.Lex();
    // With loop i at 3, "veld#i#" reaches the grammar as "veld3". Identifiers and accessibility
    // references pass unchanged; the latter are expanded in ExpandAccLabel. The lexer files marker
    // texts before this point, so they too are still unexpanded.
    if (value.token == TK_QUOTED_TEXT || value.token == TK_ANGLE_TEXT ||
        value.token == TK_SQUARE_TEXT)
        value.text = ExpandLoopVars(value.text);
    return value;
}

BaseController* ScriptParser::Panel() const {
    return mRoot ? mRoot->GetPanel() : nullptr;
}

void ScriptParser::RefuseName(const std::string& name, std::size_t max) {
    const std::string text = "De naam \"" + name + "\" in het script is langer dan " +
                             std::to_string(max) + " tekens en wordt niet gebruikt.";
    MessageStack::CreateMessage(eMsgError, text.c_str());
}

// ---------------------------------------------------------------------------------------------
// Parser operations

void ScriptParser::Attach(BaseController* parent, BaseController* child) {
    if (!child) return;
    if (parent) {
        parent->AddSubController(child, true);
    } else {
        // An element without a parent is put aside until Parse has finished with the grammar,
        // which may still hold a pointer to it. This happens, for instance, when the root has no
        // panel.
        mOrphans.emplace_back(child);
    }
}

void ScriptParser::AddSubController(BaseController* parent, BaseController* child) {
    Attach(parent, child);
}

BaseController* ScriptParser::ParentOfCurrent() const {
    if (!mCurrent) return mRoot;
    BaseController* parent = mCurrent->GetParent();
    // At the top of the tree the current element stands in for its missing parent, so stepping up
    // stops there and does not yield null.
    return parent ? parent : mCurrent;
}

RowController* ScriptParser::AddNewRow(BaseController* parent, RowController* previous) {
    auto* row = new RowController(previous);
    // The parent has to be worked out before mCurrent moves to the new row. Without a given parent
    // the row becomes a sibling of the current element.
    Attach(parent ? parent : ParentOfCurrent(), row);
    mCurrent = row;
    mLastRow = row;
    return row;
}

MessageController* ScriptParser::NewMessage(int severity, bool footer, const char* text,
                                            BaseController* focus) {
    auto* message = new MessageController(static_cast<eMsgSeverity>(severity), footer);
    // The message hangs under the check list of the current element, not under the element itself,
    // so its parent is not the element it belongs to.
    Attach(mCurrent ? mCurrent->GetCheckController() : nullptr, message);
    message->SetText(text);
    message->SetFocusController(focus);
    return message;
}

MessageController* ScriptParser::CreateError(const char* text, BaseController* focus) {
    return NewMessage(3, false, text, focus);
}

MessageController* ScriptParser::CreateWarning(const char* text, BaseController* focus) {
    return NewMessage(2, true, text, focus);
}

MessageController* ScriptParser::CreateInfo(const char* text, BaseController* focus) {
    return NewMessage(1, false, text, focus);
}

ActionController* ScriptParser::CreateAction(int type, const char* script, const char* reference) {
    auto* action = new ActionController;
    action->SetActionType(static_cast<eActionType>(type));
    // A script makes this an action that starts a popup. Without one the action to perform is left
    // unset here, and the overload below fills it in with a code.
    if (script) {
        action->SetActionToPerform(ActionController::kStartPopup);
        action->SetScript(script);
    }
    Attach(mCurrent ? mCurrent->GetActionListController() : nullptr, action);
    if (reference) action->SetGomDataRef(reference);
    return action;
}

ActionController* ScriptParser::CreateAction(int type, int code) {
    ActionController* action = CreateAction(type, nullptr, nullptr);
    action->SetActionToPerform(code);
    return action;
}

bool ScriptParser::OpenIncludedStream(const char* name, const char* scope) {
    CAppl* appl = CAppl::getAppl();
    if (!appl || !name) return false;
    const std::string entry = std::string(name) + ".SCR";
    const char* text = appl->GetReposStream(entry.c_str(), "SCR", nullptr);
    // Returns before the scope is set, so a script that cannot be found leaves the root's scope as
    // it was.
    if (!text) return false;
    // The lexer and saved loop positions point into this copy, so it must stay at its address
    // until the parse ends, even after the include has been read.
    mIncludedTexts.emplace_back(text);
    mRoot->SetScope(scope);
    theLexer.SetIncludedInputStream(mIncludedTexts.back().c_str());
    return true;
}

std::string ScriptParser::ExpandLoopVar(const std::string& name) const {
    // A leading 1 asks for the value after the current one: with loop i at 3, "i" gives 3 and "1i"
    // gives 4. A loop name that itself starts with 1 cannot be reached.
    const bool next = !name.empty() && name[0] == '1';
    const std::string key = next ? name.substr(1) : name;
    // Searches from the outermost loop inwards, so the outer one wins when two open loops share a
    // name. An unknown name gives an empty text.
    for (const LoopInfo& loop : mLoops) {
        if (loop.name == key) return std::to_string(int64_t{loop.current} + (next ? 1 : 0));
    }
    return std::string();
}

std::string ScriptParser::ExpandLoopVars(const std::string& text) const {
    // Outside a loop nothing is replaced at all, so an escaped \# keeps its backslash there.
    if (mLoops.empty() || text.empty() || text.size() > kMaxExpandable) return text;
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // An escaped sign is copied without starting a name: with i at 3, a\#b#i# becomes a#b3.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '#') {
            out += '#';
            i += 2;
        } else if (text[i] == '#') {
            const std::size_t close = text.find('#', i + 1);
            if (close == std::string::npos) break;  // an unclosed name drops the rest
            out += ExpandLoopVar(text.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            out += text[i++];
        }
    }
    // An expanded text keeps the size of a text that is expanded at all.
    if (out.size() > kMaxExpandable) out.resize(kMaxExpandable);
    return out;
}

std::string ScriptParser::ExpandAccLabel(const std::string& text) const {
    if (text.empty() || text.size() > kMaxExpandable) return text;
    Tokenizer tokenizer;
    tokenizer.OpenStream(text.c_str());
    std::string label;
    for (int token = tokenizer.GetToken(); token != TOKEN_END; token = tokenizer.GetToken()) {
        if (token == ',') {
            // Commas become spaces: with the texts Naam and Adres filed under 12 and 14, the
            // reference 12,14 gives "Naam Adres". An unknown marker adds nothing, but the space of
            // its comma stays.
            label += ' ';
        } else if (token == TOKEN_STRING) {
            label += tokenizer.GetSymbol();
        } else if (token == TOKEN_INT) {
            const char* marker = theLexer.GetMarkerText(tokenizer.GetSymbol());
            if (marker && *marker) label += marker;
        }
    }
    // Done last, so that loop names inside marker texts get the values of the loops running where
    // the label is used, not where the marker was defined.
    return ExpandLoopVars(label);
}

std::string ScriptParser::UseEscapeCharacters(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash before any other character is kept as written; just the pair \n becomes one
        // newline.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Screen and print sections, page commands

void ScriptParser::ScreenStart() {
    // Opens the block on the panel that ScreenSectionEnd closes with its end command, so the two
    // steps belong together.
    Attach(Panel(), new PrintCmdStartBlockController);
}

void ScriptParser::HeaderComplete(int help, const colorRef& first, unsigned int buttons,
                                  const colorRef& second, const std::string* title) {
    mRoot->SetHelpTopic(help);
    mRoot->SetColor(first);
    mRoot->SetButtons(buttons);
    // A pending scope is used once: it is cleared here so that a later include or popup button
    // does not pick it up.
    if (mHasPendingScope) {
        mRoot->SetContextProperties(true, mPendingScope.c_str());
        mHasPendingScope = false;
        mPendingScope.clear();
    }
    BaseController* panel = Panel();
    mCurrent = panel ? panel : mRoot;
    // Without row mode the header ends here and elements go straight into the panel, or into the
    // root when there is no panel.
    if (!mRowMode) return;

    auto* row = new RowController(nullptr);
    mLastRow = row;
    mCurrent->getCursor()->SetColor(second);
    Attach(mCurrent, row);
    mCurrent = row;
    if (!title) {
        mRoot->SetTitle("");
        return;
    }
    if (row->HasCursor()) {
        row->getCursor()->SetOffset(mRoot->GetOffset());
        row->getCursor()->SetPre(1);
    }
    auto* label = new LabelController(eTextStyleScreenTitle);
    Attach(row, label);
    label->SetText(title->c_str());
    label->SetDisplayWidth(80);
    // Adding the label did not move mCurrent, so the spacer lands beside the title row. The row
    // added after it becomes current and takes the first elements of the screen.
    RowController* spacer = AddNewRow(nullptr, row);
    spacer->SetMinHeight(1);
    AddNewRow(nullptr, spacer);
    mRoot->SetTitle(title->c_str());
}

void ScriptParser::ScreenAction(int type, int code, const std::string* reference) {
    BaseController* saved = mCurrent;
    // CreateAction hangs the action on whatever is current, so the panel takes that place for a
    // moment. When a reference is given, code is not used.
    mCurrent = Panel();
    if (reference) {
        CreateAction(type, nullptr, reference->c_str());
    } else {
        CreateAction(type, code);
    }
    mCurrent = saved;
}

void ScriptParser::ScreenSectionEnd() {
    Attach(Panel(), new PrintCmdEndBlockController);
    mRoot->EndScope();
    mCurrent = mRoot;
}

void ScriptParser::PrintSectionStart(bool footer) {
    mCurrent = Panel();
    RowController* section = footer ? static_cast<RowController*>(new PrintFooterController)
                                    : static_cast<RowController*>(new PrintHeaderController);
    Attach(mCurrent, section);
    auto* row = new RowController();
    Attach(section, row);
    // Content goes into a row inside the header or footer. SectionEnd returns to the root directly
    // and does not climb back through these two levels.
    mCurrent = row;
}

void ScriptParser::SetRootScope(const std::string& scope) {
    mRoot->SetScope(scope.c_str());
}

void ScriptParser::SectionEnd() {
    mRoot->EndScope();
    mCurrent = mRoot;
}

namespace {

BaseController* MakePageCommand(const PageCommand& command) {
    BaseController* made = command.keyword == KW_FF
                               ? static_cast<BaseController*>(new PrintCmdPageBreakController)
                               : static_cast<BaseController*>(new PrintCmdPageNumberController);
    made->SetGomVisibilityRef(command.condition.c_str());
    return made;
}

}  // namespace

void ScriptParser::PageCommandItem(const PageCommand& command) {
    Attach(Panel(), MakePageCommand(command));
    if (command.keyword != KW_FF) mRoot->EndScope();
    mCurrent = mRoot;
}

void ScriptParser::PageCommandBody(const PageCommand& command) {
    // Within a section a page number belongs to the current element, while a page break still goes
    // to the panel. PageCommandItem puts both on the panel.
    Attach(command.keyword == KW_FF ? Panel() : mCurrent, MakePageCommand(command));
}

// ---------------------------------------------------------------------------------------------
// Includes, scopes and loops

void ScriptParser::Include(const std::string& condition, const std::string& scope,
                           const std::string& name) {
    bool include = true;
    if (!condition.empty()) {
        GOMREF* reference = GOMREF::GetGOMVisibilityRef(mRoot, condition.c_str());
        // A condition that gives no reference counts as false, so the include is left out.
        include = reference && reference->GetValueBool();
        if (reference) reference->Release(mRoot);
    }
    // Leaves a scope that was already pending in place for a later user, since nothing has
    // consumed it.
    if (!include) return;
    if (!scope.empty()) SetPendingScope(scope);
    const std::string used = mHasPendingScope ? mPendingScope : std::string();
    // Cleared before the script is opened, so the scope does not reach a later include even when
    // this script is not found. In that case reading simply goes on in the present text.
    mHasPendingScope = false;
    mPendingScope.clear();
    OpenIncludedStream(name.c_str(), used.c_str());
}

void ScriptParser::ScopeStatement(const std::string& scope) {
    mRoot->SetScope(scope.c_str());
    // Gives up the rest of the included text when the root says this scope is to be skipped. In
    // the main text there is no include to drop, and reading goes on.
    if (mRoot->SkipScope()) theLexer.SkipIncluded();
}

void ScriptParser::LoopStart(const std::string& name) {
    LoopInfo loop;
    loop.name = name;
    // The loop is listed before its bounds are known. Its position stays empty until LoopHeader,
    // and LoopNext ends a loop without a position.
    mLoops.push_back(std::move(loop));
}

void ScriptParser::LoopHeader(int from, int to) {
    if (mLoops.empty()) return;
    LoopInfo& loop = mLoops.back();
    loop.from = from;
    loop.current = from;
    loop.to = to;
    // Each further pass starts from here, so the header itself is not read again.
    loop.position = theLexer.GetCurrentPosition();
}

void ScriptParser::LoopNext() {
    if (mLoops.empty()) return;
    LoopInfo& loop = mLoops.back();
    // The limit is tested after the body, so a loop from 5 to 3 still runs once. From 1 to 3,
    // current goes to 2 and 3, and at the third call 4 > 3 ends it. The 64-bit sum keeps the
    // largest int from overflowing.
    if (!loop.position.text || int64_t{loop.current} + 1 > loop.to) {
        mLoops.pop_back();
        return;
    }
    ++loop.current;
    // Sends the lexer back to read the body again, so its elements are built anew with the raised
    // value. If the body stood in an included text that has been dropped, that text becomes active
    // again. An inner loop was removed at its own end and starts afresh.
    theLexer.SetCurrentPosition(loop.position);
}

// ---------------------------------------------------------------------------------------------
// Positions

void ScriptParser::PositionRow(int row) {
    if (mCurrent) mCurrent->getCursor()->SetRow(row);
}

void ScriptParser::PositionColumn(int column) {
    if (mCurrent) mCurrent->getCursor()->SetCol(column);
}

void ScriptParser::NewRowPosition(int minHeight, const colorRef& colour) {
    auto* row = new RowController(mLastRow);
    mLastRow = row;
    // Steps up first, so that the new row stands beside the current row and not inside it. The
    // colour goes to the cursor of that shared parent.
    mCurrent = ParentOfCurrent();
    mCurrent->getCursor()->SetColor(colour);
    Attach(mCurrent, row);
    mCurrent = row;
    row->getCursor()->SetOffset(mRoot->GetOffset());
    // Zero means that the script gave no height. Other steps read a zero width, length or style in
    // the same way and leave the controller's default alone.
    if (minHeight != 0) row->SetMinHeight(minHeight);
}

// ---------------------------------------------------------------------------------------------
// Element tails, help blocks, messages

BaseController* ScriptParser::ElementTailStart(BaseController* element,
                                               const std::string& visibility) {
    if (!element) return mCurrent;
    element->SetGomVisibilityRef(visibility.c_str());
    BaseController* remembered = mCurrent;
    // The element becomes current so that the statements in its tail apply to it. The former
    // current element is returned for the caller to put back; with a null element nothing moves.
    mCurrent = element;
    return remembered;
}

void ScriptParser::CurrentHelpTopic(int topic) {
    if (mCurrent) mCurrent->SetHelpTopic(topic);
}

void ScriptParser::GiveInstructionTo(BaseController* control) {
    // HelpBlock leaves the instruction here and the first control offered takes it; later ones get
    // nothing. A null control leaves it waiting.
    if (!mPendingInstruction || !control) return;
    mPendingInstruction->SetHelpControl(control);
    mPendingInstruction = nullptr;
}

bool ScriptParser::HelpBlock(const std::string& file, int id, int help,
                             const std::string& visibility) {
    // A name of 9 characters such as "toeslagen" is refused. False is returned for this case
    // alone: a missing current element or instruction controller still gives true, and the parse
    // can go on.
    if (file.size() > kMaxInstructionFile) {
        RefuseName(file, kMaxInstructionFile);
        return false;
    }
    if (!mCurrent) return true;
    auto* instruction = dynamic_cast<InstructionController*>(mCurrent->GetInstructionController());
    if (!instruction) return true;
    instruction->SetFile(file.c_str());
    mPendingInstruction = instruction;
    instruction->SetID(id, true);
    if (help != 0) instruction->SetHelpTopic(help);
    instruction->SetGomVisibilityRef(visibility.c_str());
    return true;
}

void ScriptParser::MessageStart(int keyword) {
    // Remembered because the message's own parent is the check list, so MessageEnd could not find
    // the element through GetParent. There is one such place, so a message must be ended before
    // the next one starts.
    mMessageParent = mCurrent;
    if (keyword == KW_ERROR) {
        mMessage = CreateError("", mCurrent);
    } else if (keyword == KW_WARNING) {
        mMessage = CreateWarning("", mCurrent);
    } else {
        mMessage = CreateInfo("", mCurrent);
    }
    mCurrent = mMessage;
}

void ScriptParser::MessageCondition(const std::string& path) {
    if (mMessage) mMessage->AddCondition(path.c_str());
}

void ScriptParser::MessageText(const std::string& text) {
    // Line breaks are written as \n in the script and converted here; the title in MessageTitle is
    // taken as it stands.
    if (mMessage) mMessage->SetText(UseEscapeCharacters(text).c_str());
}

void ScriptParser::MessageTitle(const std::string& text) {
    if (mMessage) mMessage->SetTitle(text.c_str());
}

void ScriptParser::MessageHelp(int topic) {
    if (mMessage) mMessage->SetHelpTopic(topic);
}

void ScriptParser::MessageEnd() {
    mCurrent = mMessageParent;
    mMessage = nullptr;
    mMessageParent = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Elements

BaseController* ScriptParser::LabelStart(int style) {
    auto* label = new LabelController(style);
    Attach(mCurrent, label);
    // Stays current so that LabelText and CurrentAccLabel can find it, until EndElement goes back
    // to its parent.
    mCurrent = label;
    return label;
}

void ScriptParser::LabelText(bool ralign, int width, int marker, const std::string& text) {
    auto* label = dynamic_cast<LabelController*>(mCurrent);
    if (!label) return;
    if (ralign) label->SetTextAlignment(eTextAlignRight);
    if (width != 0) label->SetDisplayWidth(width);
    if (marker != 0) label->SetMarker(marker);
    label->SetText(text.c_str());
}

void ScriptParser::CurrentAccLabel(const std::string& reference) {
    // An empty reference leaves the label unset. That is the usual case outside screen-reader
    // mode, where the lexer skips references.
    if (!reference.empty() && mCurrent) mCurrent->SetAccLabel(ExpandAccLabel(reference).c_str());
}

void ScriptParser::Hotspot(const std::string& text, int number) {
    Attach(mCurrent, new HotspotController(text.c_str(), number));
}

BaseController* ScriptParser::EndElement(BaseController* element) {
    // An element that got no parent leaves mCurrent where it was. The element is returned
    // unchanged for the grammar to pass on.
    if (element && element->GetParent()) mCurrent = element->GetParent();
    return element;
}

BaseController* ScriptParser::Bitmap(const std::string& text) {
    auto* bitmap = new BitmapController;
    bitmap->SetText(text.c_str());
    Attach(mCurrent, bitmap);
    return bitmap;
}

BaseController* ScriptParser::FieldStart(const FieldKind& kind) {
    BaseController* field = nullptr;
    switch (kind.keyword) {
        case KW_BEDRAG:
            field = new ValueController;
            break;
        case KW_IMULTI: {
            auto* multi = new IMultiController(1);
            if (kind.number != 0) multi->SetLines(kind.number);
            field = multi;
            break;
        }
        case KW_IPINCODE:
            field = new IPincodeController;
            break;
        case KW_IWACHTWOORD:
            field = new IPasswdController;
            break;
        case KW_ISOFI:
            field = new ISoFiController;
            break;
        case KW_IDATUM:
            field = new IDateController;
            break;
        case KW_IDAGMND:
            field = new IDayMonthController;
            break;
        case KW_IBEDRAG:
            field = new IValueController(kind.flag);
            break;
        case KW_IFACTOR:
            field = new IFactorController(kind.flag);
            break;
        case KW_IVERDEELL:
            field = new IBalanceController(true);
            break;
        case KW_IVERDEELR:
            field = new IBalanceController(false);
            break;
        case KW_IAANTAL:
            field = new INumberController;
            break;
        case KW_IPERC:
            field = new IPercController;
            break;
        case KW_ICHECK:
            field = new CheckboxController(kind.flag ? eTextStyleTitle : eTextStylePlain);
            field->SetText(kind.text.c_str());
            break;
        // Every keyword not listed above, itekst among them, becomes a plain text field, so a new
        // field keyword needs its own case.
        default:
            field = new ITextController;
            break;
    }
    Attach(mCurrent, field);
    mCurrent = field;
    return field;
}

void ScriptParser::FieldEnabled(int width, int filter, const std::string& enabled) {
    if (!mCurrent) return;
    if (width != 0) mCurrent->SetDisplayWidth(width);
    if (filter != 0) mCurrent->SetInputFilter(static_cast<eInputFilter>(filter));
    // Set even when the path is empty, unlike the width and the filter, which are left alone at
    // zero.
    mCurrent->SetGomEnabledRef(enabled.c_str());
}

void ScriptParser::FieldData(const std::string& data) {
    if (mCurrent) mCurrent->SetGomDataRef(data.c_str());
}

void ScriptParser::FieldLengthDecimals(int length, int decimals) {
    if (!mCurrent) return;
    if (length != 0) mCurrent->SetInputLength(length);
    if (decimals != 0) mCurrent->SetDecimals(decimals);
}

BaseController* ScriptParser::Line(int sign, int extent, int orientation, int style) {
    auto* line = new LineController;
    Attach(mCurrent, line);
    if (sign != 0) line->SetSign(static_cast<eSigns>(sign));
    if (extent != 0) line->SetLength(extent);
    if (orientation == 1) line->SetIsHorizontal(false);
    if (style != 0) line->SetStyle(static_cast<eLineStyles>(style));
    return line;
}

BaseController* ScriptParser::ArrowStart() {
    auto* arrow = new ArrowController;
    Attach(mCurrent, arrow);
    mCurrent = arrow;
    return arrow;
}

BaseController* ScriptParser::ArrowEnd(BaseController* arrow, int orientation) {
    // The position was applied to the current parent: the arrow, or the row that a new-row
    // position started.
    BaseController* target = mCurrent ? mCurrent : arrow;
    auto* own = dynamic_cast<ArrowController*>(target);
    if (own && orientation == 1) own->BreaksOnX(true);
    Cursor* cursor = target->getCursor();
    // The offset is set before the row and column are read, as the end point is taken from this
    // same cursor. If a new row was started, own is null and the arrow gets no end point here.
    cursor->SetOffset(mRoot->GetOffset());
    if (own) {
        own->SetEndRow(cursor->getRow());
        own->SetEndCol(cursor->getColumn());
    }
    // Both cases end at the same parent, since a new-row position puts its row beside the arrow.
    mCurrent = ParentOfCurrent();
    return arrow;
}

BaseController* ScriptParser::Separator() {
    // Separators sit in the same chain as tasks: each is given its predecessor and becomes the
    // predecessor of the next.
    auto* separator = new SeperatorController(mPreviousTask);
    mPreviousTask = separator;
    Attach(mCurrent, separator);
    return separator;
}

BaseController* ScriptParser::PopupButton(const std::string& accRef, const std::string& scope,
                                          const std::string& text, const std::string& data,
                                          const std::string& name, bool* refused) {
    // Checked before anything is made, so a refused name leaves no button behind; the flag tells
    // the caller why null came back.
    if (name.size() > ParserController::kMaxScriptName) {
        RefuseName(name, ParserController::kMaxScriptName);
        *refused = true;
        return nullptr;
    }
    auto* button = new ButtonController(eButtonPopup);
    Attach(mCurrent, button);
    if (!accRef.empty()) button->SetAccLabel(ExpandAccLabel(accRef).c_str());
    if (!scope.empty()) SetPendingScope(scope);
    button->SetText(text.c_str());
    button->SetGomDataRef(data.c_str());
    if (!name.empty()) {
        BaseController* saved = mCurrent;
        // The button is current just long enough for the click action to land on its own action
        // list.
        mCurrent = button;
        ActionController* action = CreateAction(eActionClick, name.c_str(), nullptr);
        // The scope goes to the popup's action and is used up. A button without a script name does
        // not get here, so a pending scope then stays pending.
        if (mHasPendingScope) {
            action->SetGomSubScopeRef(mPendingScope.c_str());
            mHasPendingScope = false;
            mPendingScope.clear();
        }
        mCurrent = saved;
    }
    return button;
}

BaseController* ScriptParser::RowButton(int keyword, const std::string& text,
                                        const std::string& data, const std::string& name,
                                        bool* refused) {
    if (name.size() > ParserController::kMaxScriptName) {
        RefuseName(name, ParserController::kMaxScriptName);
        *refused = true;
        return nullptr;
    }
    auto* button = new ButtonController(static_cast<eButtons>(keyword));
    Attach(mCurrent, button);
    if (!text.empty()) button->SetText(text.c_str());
    button->SetGomDataRef(data.c_str());
    if (!name.empty()) {
        BaseController* saved = mCurrent;
        mCurrent = button;
        CreateAction(eActionClick, name.c_str(), nullptr);
        mCurrent = saved;
    }
    return button;
}

// ---------------------------------------------------------------------------------------------
// Containers

BaseController* ScriptParser::GroupStart(const std::string& visibility) {
    auto* group = new GroupController(0, 0);
    group->SetGomVisibilityRef(visibility.c_str());
    // Outside row mode the group is an ordinary child of the current element and takes its
    // contents directly.
    if (!mRowMode) {
        Attach(mCurrent, group);
        mCurrent = group;
        return group;
    }
    // In row mode the current element is a row, so the group goes beside it and gets a first row
    // of its own. That row is chained to mLastRow, which may lie outside the group.
    Attach(ParentOfCurrent(), group);
    mCurrent = group;
    auto* row = new RowController(mLastRow);
    mLastRow = row;
    Attach(group, row);
    mCurrent = row;
    row->getCursor()->SetOffset(mRoot->GetOffset());
    return group;
}

void ScriptParser::GroupEnd() {
    // In row mode this leads from a row to the group around it; otherwise it leaves the group.
    mCurrent = ParentOfCurrent();
}

void ScriptParser::ContainerEnd(BaseController* container) {
    if (!container) return;
    if (container->GetParent()) mCurrent = container->GetParent();
    // A help block read before the end of the container is tied to it here, provided no control
    // took the instruction earlier.
    GiveInstructionTo(container);
}

BaseController* ScriptParser::ChoiceGroupStart(const std::string& accRef) {
    BaseController* group = nullptr;
    // With a screen reader the choices are built as a listbox instead of radio buttons. Choice
    // looks at the type made here, so the script needs no difference.
    if (ScriptLexer::ScreenReaderMode()) {
        auto* list = new ListboxController(1, 1);
        list->SetBounds(0, 1);
        group = list;
    } else {
        group = new RadioGroupController(0, 0);
    }
    Attach(mCurrent, group);
    mCurrent = group;
    CurrentAccLabel(accRef);
    return group;
}

void ScriptParser::CurrentDataRef(const std::string& path) {
    if (mCurrent) mCurrent->SetGomDataRef(path.c_str());
}

void ScriptParser::CurrentVisibilityRef(const std::string& path) {
    if (mCurrent) mCurrent->SetGomVisibilityRef(path.c_str());
}

void ScriptParser::Choice(char choice, const std::string& text) {
    BaseController* item = nullptr;
    // Decides by the current element, which must be the group itself. ChoiceEnd therefore has to
    // go back up after each choice, or the next one would be placed inside the previous item.
    if (dynamic_cast<ListboxController*>(mCurrent)) {
        auto* listItem = new ListboxItemController;
        listItem->SetChoice(choice);
        item = listItem;
    } else {
        auto* radio = new RadioController;
        radio->SetChoice(choice);
        item = radio;
    }
    item->SetText(text.c_str());
    Attach(mCurrent, item);
    mCurrent = item;
}

void ScriptParser::ChoiceEnd(int width) {
    // The width applies to radio buttons; in the listbox form it is passed over.
    if (auto* radio = dynamic_cast<RadioController*>(mCurrent); radio && width != 0)
        radio->SetWidth(width);
    mCurrent = ParentOfCurrent();
}

void ScriptParser::DynamicInit(const std::string& path) {
    if (auto* group = dynamic_cast<BaseGroupController*>(mCurrent))
        group->DynamicGroupSetInit(path.c_str());
}

void ScriptParser::DynamicNext(const std::string& path) {
    if (auto* group = dynamic_cast<BaseGroupController*>(mCurrent)) {
        group->DynamicGroupSetNext(path.c_str());
        // Fills the group at once, so DynamicInit has to have given its path before this step.
        group->FillDynamicGroup();
    }
}

BaseController* ScriptParser::ListStart() {
    auto* list = new ListboxController(1, 1);
    Attach(mCurrent, list);
    mCurrent = list;
    return list;
}

void ScriptParser::ListBoundsData(int width, const std::string& data) {
    auto* list = dynamic_cast<ListboxController*>(mCurrent);
    if (!list) return;
    list->SetBounds(width, 1);
    list->SetGomDataRef(data.c_str());
}

void ScriptParser::ListItem(char choice, const std::string& text) {
    auto* item = new ListboxItemController;
    item->SetChoice(choice);
    item->SetText(text.c_str());
    // Does not become current, so list items need no end step, unlike those made by Choice.
    Attach(mCurrent, item);
}

BaseController* ScriptParser::PeriodStart() {
    auto* period = new PeriodGroupController(0, 0);
    Attach(mCurrent, period);
    mCurrent = period;
    return period;
}

void ScriptParser::PeriodNext(BaseController* period) {
    Cursor* cursor = period->getCursor();
    // Moves the period's column 6 on from where it stands, so a cursor at column 10 goes to 16.
    cursor->SetCol(cursor->getColumn() + 6);
}

BaseController* ScriptParser::BalanceStart(const std::string& data) {
    auto* balance = new BalanceGroupController(0, 0);
    balance->SetGomDataRef(data.c_str());
    Attach(mCurrent, balance);
    mCurrent = balance;
    return balance;
}

// ---------------------------------------------------------------------------------------------
// Tasks

BaseController* ScriptParser::TaskHeader(bool bang, int partner, const std::string& enabled,
                                         const std::string& name, const std::string& subScope,
                                         const std::string& text, const std::string& data,
                                         const std::string& visibility) {
    // Refused before a task exists: nothing is attached, and both mCurrent and mPreviousTask keep
    // their values.
    if (name.size() > TaskController::kMaxScriptName) {
        RefuseName(name, TaskController::kMaxScriptName);
        return nullptr;
    }
    auto* task = new TaskController(mPreviousTask);
    mPreviousTask = task;
    Attach(mCurrent, task);
    if (bang) task->SetNoOntvink();
    if (partner != 0) task->SetAangeverTask(false);
    task->SetGomEnabledRef(enabled.c_str());
    task->SetScriptName(name.c_str());
    task->SetGomSubScopeRef(subScope.c_str());
    task->SetText(text.c_str());
    task->SetGomDataRef(data.c_str());
    task->SetGomVisibilityRef(visibility.c_str());
    mCurrent = task;
    // Tasks nested in this one start a chain of their own, so the first of them has no
    // predecessor. TaskEnd puts this task back as the predecessor for the next one on its level.
    mPreviousTask = nullptr;
    return task;
}

void ScriptParser::TaskDoneRef(const std::string& path) {
    if (auto* task = dynamic_cast<TaskController*>(mCurrent)) task->SetGomTaskDoneRef(path.c_str());
}

void ScriptParser::MarkSubTask(BaseController* task) {
    // A null task, as a refused header returns, fails the cast and is passed over.
    if (auto* sub = dynamic_cast<TaskController*>(task)) sub->SetSubTask(true);
}

void ScriptParser::TaskEnd(BaseController* task) {
    // For A with subtasks A1 and A2, followed by B: A2 gets A1 as predecessor, and ending A makes
    // A the predecessor of B, not A2. A null task clears the chain and leaves mCurrent alone.
    mPreviousTask = dynamic_cast<TaskController*>(task);
    if (task && task->GetParent()) mCurrent = task->GetParent();
}

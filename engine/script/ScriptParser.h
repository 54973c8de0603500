#pragma once

// ScriptParser: reads the tokens of a screen, menu or print script and, while it recognises the
// constructs of the script language (grammar in ScriptGrammar.y), builds controllers into the
// tree of the root controller that the parse was started for. The controller tree is the only
// result of a parse; a syntax error ends the parse silently and leaves the controllers built so
// far in the root's tree.
//
// There is one parser and one lexer in the process, reused for every parse. GUI thread only.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/script/ScriptLexer.h"
#include "platform/api/PlatformTypes.h"

class ActionController;
class BaseController;
class InstructionController;
class MessageController;
class ParserController;
class RowController;
class TaskController;

// One open "#for" loop.
struct LoopInfo {
    int32_t from = -1;
    int32_t to = -1;
    std::string name;
    int32_t current = -1;
    // Right after the loop's "#to" number; the body is read again from here.
    ScriptLexer::Position position;
};

// The kind of an input field and its own options, as the script wrote them.
struct FieldKind {
    int keyword = 0;    // the keyword's token
    int number = 0;     // "imulti": the number of lines
    bool flag = false;  // "ibedrag", "ifactor": "-"; "icheck": "bold"
    std::string text;   // "icheck": the text
};

// A page command: the keyword's token and its condition.
struct PageCommand {
    int keyword = 0;
    std::string condition;
};

class ScriptParser {
public:
    static ScriptParser theParser;
    static ScriptLexer theLexer;

    ScriptParser();
    ~ScriptParser();
    ScriptParser(const ScriptParser&) = delete;
    ScriptParser& operator=(const ScriptParser&) = delete;

    // Builds the tree of root from text; rowMode: true for content screens and print scripts,
    // false for the task menu. True when the whole text was accepted. Null text or root: false,
    // and the building state is left as it is.
    static bool Parse(const char* text, ParserController* root, bool rowMode);
    // The percentage of the main text read.
    static int GetRawProgress() { return theLexer.GetRawProgress(); }
    // Stops the running parse after the current building step (the parse fails) and cleans up.
    static void Abort();
    // Frees every open loop, then the lexer's markers.
    static void Cleanup();

    // --- Used by the grammar's actions ---

    // The next token, its texts passed through loop-variable expansion.
    ScriptTokenValue NextToken();

    BaseController* Current() const { return mCurrent; }
    void SetCurrent(BaseController* controller) { mCurrent = controller; }
    ParserController* Root() const { return mRoot; }
    BaseController* Panel() const;
    bool RowMode() const { return mRowMode; }

    void AddSubController(BaseController* parent, BaseController* child);
    RowController* AddNewRow(BaseController* parent, RowController* previous);
    MessageController* CreateError(const char* text, BaseController* focus);
    MessageController* CreateWarning(const char* text, BaseController* focus);
    MessageController* CreateInfo(const char* text, BaseController* focus);
    ActionController* CreateAction(int type, const char* script, const char* reference);
    ActionController* CreateAction(int type, int code);
    bool OpenIncludedStream(const char* name, const char* scope);
    std::string ExpandLoopVars(const std::string& text) const;
    std::string ExpandAccLabel(const std::string& text) const;
    static std::string UseEscapeCharacters(const std::string& text);

    // Screen and print sections.
    void ScreenStart();
    void HeaderComplete(int help, const colorRef& first, unsigned int buttons,
                        const colorRef& second, const std::string* title);
    void ScreenAction(int type, int code, const std::string* reference);
    void ScreenSectionEnd();
    void PrintSectionStart(bool footer);
    void SetRootScope(const std::string& scope);
    void SectionEnd();
    void PageCommandItem(const PageCommand& command);
    void PageCommandBody(const PageCommand& command);
    // Statements.
    void Include(const std::string& condition, const std::string& scope, const std::string& name);
    void ScopeStatement(const std::string& scope);
    void LoopStart(const std::string& name);
    void LoopHeader(int from, int to);
    void LoopNext();
    void SetPendingScope(const std::string& text) {
        mPendingScope = text;
        mHasPendingScope = true;
    }
    // Positions.
    void PositionRow(int row);
    void PositionColumn(int column);
    void NewRowPosition(int minHeight, const colorRef& colour);
    // Element tail, help blocks and messages.
    BaseController* ElementTailStart(BaseController* element, const std::string& visibility);
    void CurrentHelpTopic(int topic);
    void GiveInstructionTo(BaseController* control);
    bool HelpBlock(const std::string& file, int id, int help, const std::string& visibility);
    void MessageStart(int keyword);
    void MessageEnd();
    void MessageCondition(const std::string& path);
    void MessageText(const std::string& text);
    void MessageTitle(const std::string& text);
    void MessageHelp(int topic);
    // Elements.
    BaseController* LabelStart(int style);
    void LabelText(bool ralign, int width, int marker, const std::string& text);
    void CurrentAccLabel(const std::string& reference);
    void Hotspot(const std::string& text, int number);
    BaseController* EndElement(BaseController* element);
    BaseController* Bitmap(const std::string& text);
    BaseController* FieldStart(const FieldKind& kind);
    void FieldEnabled(int width, int filter, const std::string& enabled);
    void FieldData(const std::string& data);
    void FieldLengthDecimals(int length, int decimals);
    BaseController* Line(int sign, int extent, int orientation, int style);
    BaseController* ArrowStart();
    BaseController* ArrowEnd(BaseController* arrow, int orientation);
    BaseController* Separator();
    BaseController* PopupButton(const std::string& accRef, const std::string& scope,
                                const std::string& text, const std::string& data,
                                const std::string& name, bool* refused);
    BaseController* RowButton(int keyword, const std::string& text, const std::string& data,
                              const std::string& name, bool* refused);
    // Containers.
    BaseController* GroupStart(const std::string& visibility);
    void GroupEnd();
    void ContainerEnd(BaseController* container);
    BaseController* ChoiceGroupStart(const std::string& accRef);
    void CurrentDataRef(const std::string& path);
    void CurrentVisibilityRef(const std::string& path);
    void Choice(char choice, const std::string& text);
    void ChoiceEnd(int width);
    void DynamicInit(const std::string& path);
    void DynamicNext(const std::string& path);
    BaseController* ListStart();
    void ListBoundsData(int width, const std::string& data);
    void ListItem(char choice, const std::string& text);
    BaseController* PeriodStart();
    void PeriodNext(BaseController* period);
    BaseController* BalanceStart(const std::string& data);
    // Tasks.
    BaseController* TaskHeader(bool bang, int partner, const std::string& enabled,
                               const std::string& name, const std::string& subScope,
                               const std::string& text, const std::string& data,
                               const std::string& visibility);
    void TaskDoneRef(const std::string& path);
    void MarkSubTask(BaseController* task);
    void TaskEnd(BaseController* task);

private:
    // Queues the message that a name in the script is too long for its field.
    static void RefuseName(const std::string& name, std::size_t max);
    // Adds child to parent; a child without parent is kept until the end of the parse.
    void Attach(BaseController* parent, BaseController* child);
    MessageController* NewMessage(int severity, bool footer, const char* text,
                                  BaseController* focus);
    // The parent of the current parent (the current parent itself at the top of the tree).
    BaseController* ParentOfCurrent() const;
    std::string ExpandLoopVar(const std::string& name) const;

    BaseController* mCurrent = nullptr;
    RowController* mLastRow = nullptr;
    TaskController* mPreviousTask = nullptr;
    ParserController* mRoot = nullptr;
    InstructionController* mPendingInstruction = nullptr;
    std::vector<LoopInfo> mLoops;
    bool mRowMode = true;
    bool mHasPendingScope = false;
    std::string mPendingScope;

    // The message being built and the current parent it remembered.
    MessageController* mMessage = nullptr;
    BaseController* mMessageParent = nullptr;
    // The field being built.
    BaseController* mField = nullptr;
    // Private copies of the texts being read: the main text and every included text.
    std::string mMainText;
    std::deque<std::string> mIncludedTexts;
    // Controllers made while their parent was missing; deleted at the end of the parse.
    std::vector<std::unique_ptr<BaseController>> mOrphans;
    bool mAbort = false;
    bool mRunning = false;
};

#include "tests/engine/script/ScriptFixtures.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/controllers/ActionControllers.h"
#include "engine/controllers/ButtonController.h"
#include "engine/controllers/ElementControllers.h"
#include "engine/controllers/InputControllers.h"
#include "engine/controllers/MessageController.h"
#include "engine/controllers/PrintCommandControllers.h"
#include "engine/controllers/TaskControllers.h"

namespace scripttest {

std::string ReadTestFile(const std::string& path) {
    std::ifstream in(std::string(SCRIPT_TEST_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

char* ScriptAppl::GetReposStream(const char* name, const char* type, long* size) {
    mEntry.reset();
    if (std::strcmp(type, "SCR") != 0) return nullptr;
    std::string file;
    for (const char* c = name; *c; ++c)
        file += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    fetched.push_back(file);
    std::ifstream in(std::string(SCRIPT_TEST_DIR) + "/scripts/" + file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    mEntry = std::make_unique<char[]>(content.size() + 1);
    std::memcpy(mEntry.get(), content.c_str(), content.size() + 1);
    if (size) *size = static_cast<long>(content.size() + 1);
    return mEntry.get();
}

namespace {

class Dumper {
public:
    std::string Run(BaseController* root) {
        Number(root);
        Write(root, 0, "");
        return out.str();
    }

private:
    // Numbers every controller in dump order, so that links can name their target.
    void Number(BaseController* c) {
        ids[c] = static_cast<int>(ids.size());
        if (BaseControllerList* children = c->GetSubControllers())
            for (BaseController* child : *children)
                Number(child);
        for (BaseController* companion : {Checks(c), Actions(c)})
            if (companion) Number(companion);
    }
    static BaseController* Checks(BaseController* c) {
        BaseController* checks = c->GetCheckController();
        return checks && checks->HasSubControllers() ? checks : nullptr;
    }
    static BaseController* Actions(BaseController* c) {
        BaseController* actions = c->GetActionListController();
        return actions && actions->HasSubControllers() ? actions : nullptr;
    }
    std::string Id(BaseController* c) {
        auto at = ids.find(c);
        return at == ids.end() ? "?" : "#" + std::to_string(at->second);
    }
    // Whether c itself uses the reference (and does not only inherit it).
    static bool Own(BaseController* c, GOMREF* ref) {
        if (!ref) return false;
        for (BaseController* user : ref->GetUsers())
            if (user == c) return true;
        return false;
    }
    static std::string Ref(GOMREF* ref) {
        if (!ref) return "";
        const std::string name = ref->GetFullName();
        return name.empty() ? "?" : name;
    }

    static std::string Kind(BaseController* c);
    void Attributes(BaseController* c, std::ostringstream& line);

    void Write(BaseController* c, int depth, const char* role) {
        std::ostringstream line;
        line << std::string(static_cast<std::size_t>(depth) * 2, ' ') << Id(c) << ' ' << role
             << Kind(c);
        Attributes(c, line);
        out << line.str() << '\n';
        if (BaseControllerList* children = c->GetSubControllers())
            for (BaseController* child : *children)
                Write(child, depth + 1, "");
        if (BaseController* checks = Checks(c)) Write(checks, depth + 1, "checks ");
        if (BaseController* actions = Actions(c)) Write(actions, depth + 1, "actions ");
    }

    std::map<BaseController*, int> ids;
    std::ostringstream out;
};

std::string Dumper::Kind(BaseController* c) {
    // Most derived first.
    if (dynamic_cast<SeperatorController*>(c)) return "Separator";
    if (dynamic_cast<TaskController*>(c)) return "Task";
    if (dynamic_cast<PrintHeaderController*>(c)) return "PrintHeader";
    if (dynamic_cast<PrintFooterController*>(c)) return "PrintFooter";
    if (dynamic_cast<RowController*>(c)) return "Row";
    if (dynamic_cast<PanelController*>(c)) return "Panel";
    if (dynamic_cast<GroupController*>(c)) return "Group";
    if (dynamic_cast<RadioGroupController*>(c)) return "RadioGroup";
    if (dynamic_cast<BalanceGroupController*>(c)) return "BalanceGroup";
    if (dynamic_cast<PeriodGroupController*>(c)) return "PeriodGroup";
    if (dynamic_cast<ListboxController*>(c)) return "Listbox";
    if (dynamic_cast<ListboxItemController*>(c)) return "ListboxItem";
    if (dynamic_cast<RadioController*>(c)) return "Radio";
    if (dynamic_cast<CheckboxController*>(c)) return "Checkbox";
    if (dynamic_cast<LabelController*>(c)) return "Label";
    if (dynamic_cast<HotspotController*>(c)) return "Hotspot";
    if (dynamic_cast<InstructionController*>(c)) return "Instruction";
    if (dynamic_cast<LineController*>(c)) return "Line";
    if (dynamic_cast<ArrowController*>(c)) return "Arrow";
    if (dynamic_cast<BitmapController*>(c)) return "Bitmap";
    if (dynamic_cast<ButtonController*>(c)) return "Button";
    if (dynamic_cast<IBalanceController*>(c)) return "IBalance";
    if (dynamic_cast<ValueController*>(c)) return "Value";
    if (dynamic_cast<IValueController*>(c)) return "IValue";
    if (dynamic_cast<IFactorController*>(c)) return "IFactor";
    if (dynamic_cast<IPercController*>(c)) return "IPerc";
    if (dynamic_cast<IMultiController*>(c)) return "IMulti";
    if (dynamic_cast<ISoFiController*>(c)) return "ISoFi";
    if (dynamic_cast<IPincodeController*>(c)) return "IPincode";
    if (dynamic_cast<IPasswdController*>(c)) return "IPasswd";
    if (dynamic_cast<INumberController*>(c)) return "INumber";
    if (dynamic_cast<IDateController*>(c)) return "IDate";
    if (dynamic_cast<IDayMonthController*>(c)) return "IDayMonth";
    if (dynamic_cast<ITextController*>(c)) return "IText";
    if (dynamic_cast<MessageController*>(c)) return "Message";
    if (dynamic_cast<CheckController*>(c)) return "Checks";
    if (dynamic_cast<ActionListController*>(c)) return "Actions";
    if (dynamic_cast<ActionController*>(c)) return "Action";
    if (dynamic_cast<PrintCmdStartBlockController*>(c)) return "StartBlock";
    if (dynamic_cast<PrintCmdEndBlockController*>(c)) return "EndBlock";
    if (dynamic_cast<PrintCmdPageBreakController*>(c)) return "PageBreak";
    if (dynamic_cast<PrintCmdPageNumberController*>(c)) return "PageNumber";
    if (dynamic_cast<ParserController*>(c)) return "Root";
    return "Controller";
}

void Dumper::Attributes(BaseController* c, std::ostringstream& line) {
    auto add = [&line](const std::string& key, const std::string& value) {
        line << ' ' << key << '=' << value;
    };
    auto quoted = [](const char* text) { return '"' + std::string(text ? text : "") + '"'; };

    if (auto* message = dynamic_cast<MessageController*>(c)) {
        add("severity", std::to_string(message->GetSeverity()));
        add("text", quoted(message->GetText()));
        if (message->GetTitle()) add("title", quoted(message->GetTitle()));
        if (message->GetHelpTopic(false) > 0)
            add("help", std::to_string(message->GetHelpTopic(false)));
        add("conditions", std::to_string(message->ConditionCount()));
        if (message->OnlyWhenEmpty()) add("whenEmpty", "1");
        add("focus", Id(message->GetFocusController()));
        return;
    }
    if (auto* action = dynamic_cast<ActionController*>(c)) {
        add("type", std::to_string(action->GetActionType()));
        add("code", std::to_string(action->GetActionToPerform()));
        if (action->GetScript()) add("script", action->GetScript());
        if (action->GetGomSubScopeRef()) add("subscope", action->GetGomSubScopeRef());
        if (c->HasGomDataRef()) add("data", Ref(c->GetGomDataRef()));
        return;
    }
    if (c->GetRow() != 0) add("row", std::to_string(c->GetRow()));
    if (c->GetColumn() != 0) add("col", std::to_string(c->GetColumn()));
    if (c->GetColor().kind != 1) add("colour", std::to_string(c->GetColor().kind));
    if (c->GetHelpTopic(false) > 0) add("help", std::to_string(c->GetHelpTopic(false)));
    // An instruction's text is read from the explanations archive, not from the script.
    if (c->View() && !dynamic_cast<InstructionController*>(c) && c->GetText() && *c->GetText())
        add("text", quoted(c->GetText()));
    if (c->HasGomDataRef()) add("data", Ref(c->GetGomDataRef()));
    if (Own(c, c->GetGomVisibilityRef())) add("visible", Ref(c->GetGomVisibilityRef()));
    if (Own(c, c->GetGomEnabledRef())) add("enabled", Ref(c->GetGomEnabledRef()));
    if (const char* acc = c->GetAccLabel(); acc && *acc && c->GetLabelProvider() != c)
        add("acc", quoted(acc));

    if (auto* task = dynamic_cast<TaskController*>(c)) {
        add("script", task->GetScriptName());
        if (task->GetPreviousTask()) add("prev", Id(task->GetPreviousTask()));
        if (!task->IsAangeverTask()) add("partner", "1");
        if (task->IsSubTask()) add("sub", "1");
        if (!task->GetDoOntvink()) add("noUntick", "1");
        if (task->GetGomSubScopeRef()) add("subscope", task->GetGomSubScopeRef());
        if (task->GetGomTaskDoneRef()) add("done", Ref(task->GetGomTaskDoneRef()));
    } else if (auto* row = dynamic_cast<RowController*>(c)) {
        if (row->getPrevious()) add("prev", Id(row->getPrevious()));
        if (row->GetMinHeight() != 0) add("min", std::to_string(row->GetMinHeight()));
    } else if (auto* label = dynamic_cast<LabelController*>(c)) {
        add("style", std::to_string(label->GetType()));
        if (label->GetDisplayWidth() != 0) add("width", std::to_string(label->GetDisplayWidth()));
        if (label->GetTextAlignment() != 0) add("align", std::to_string(label->GetTextAlignment()));
        if (label->GetMarker() != 0) add("marker", std::to_string(label->GetMarker()));
    } else if (auto* hotspot = dynamic_cast<HotspotController*>(c)) {
        add("number", std::to_string(hotspot->GetNumber()));
    } else if (auto* check = dynamic_cast<CheckboxController*>(c)) {
        add("style", std::to_string(check->GetType()));
    } else if (auto* field = dynamic_cast<ITextController*>(c)) {
        if (field->GetDisplayWidth() != 0) add("width", std::to_string(field->GetDisplayWidth()));
        if (field->GetInputFilter() != 0) add("filter", std::to_string(field->GetInputFilter()));
        if (field->GetMaxInputChars() != 0)
            add("length", std::to_string(field->GetMaxInputChars()));
        if (auto* numeric = dynamic_cast<INumericController*>(c); numeric && numeric->GetDecimals())
            add("decimals", std::to_string(numeric->GetDecimals()));
        if (auto* multi = dynamic_cast<IMultiController*>(c))
            add("lines", std::to_string(multi->GetLines()));
        if (auto* value = dynamic_cast<IValueController*>(c); value && value->IsSignAllowed())
            add("sign", "1");
        if (auto* factor = dynamic_cast<IFactorController*>(c); factor && factor->IsSignAllowed())
            add("sign", "1");
        if (auto* balance = dynamic_cast<IBalanceController*>(c))
            add("left", balance->IsLeft() ? "1" : "0");
    } else if (auto* lineElement = dynamic_cast<LineController*>(c)) {
        add("sign", std::to_string(lineElement->GetSign()));
        add("length", std::to_string(lineElement->GetLength()));
        add("horizontal", lineElement->GetIsHorizontal() ? "1" : "0");
        add("style", std::to_string(lineElement->GetStyle()));
    } else if (auto* arrow = dynamic_cast<ArrowController*>(c)) {
        add("end", std::to_string(arrow->GetEndRow()) + "," + std::to_string(arrow->GetEndCol()));
        if (arrow->BreaksOnX()) add("vertical", "1");
    } else if (auto* button = dynamic_cast<ButtonController*>(c)) {
        std::ostringstream type;
        type << "0x" << std::hex << button->GetType();
        add("type", type.str());
    } else if (auto* radio = dynamic_cast<RadioController*>(c)) {
        add("choice", radio->GetChoice());
        if (radio->GetWidth() != 0) add("width", std::to_string(radio->GetWidth()));
    } else if (auto* item = dynamic_cast<ListboxItemController*>(c)) {
        add("choice", item->GetChoice());
    } else if (auto* instruction = dynamic_cast<InstructionController*>(c)) {
        if (const char* file = instruction->GetFile()) add("file", file);
        add("id", std::to_string(instruction->GetID()));
        if (instruction->GetHelpControl()) add("for", Id(instruction->GetHelpControl()));
    }
    if (auto* group = dynamic_cast<BaseGroupController*>(c);
        group && (group->GetWidth() != 0 || group->GetHeight() != 0))
        add("size", std::to_string(group->GetWidth()) + "x" + std::to_string(group->GetHeight()));
    if (auto* group = dynamic_cast<BaseGroupController*>(c)) {
        if (group->GetDynamicSetInitRef()) add("dynInit", Ref(group->GetDynamicSetInitRef()));
        if (group->GetDynamicSetNextRef()) add("dynNext", Ref(group->GetDynamicSetNextRef()));
    }
}

}  // namespace

std::string Dump(BaseController* root) {
    return Dumper().Run(root);
}

void ScriptTest::ExpectDump(const std::string& script, bool rowMode) {
    const std::string text = ReadTestFile("scripts/" + script);
    ASSERT_FALSE(text.empty()) << script;
    EXPECT_TRUE(Parse(text, rowMode)) << script;
    const std::string dump = Dump(root.get());
    // VELMORA_WRITE_DUMPS=1 writes the dumps as the new expected files (review them!).
    if (std::getenv("VELMORA_WRITE_DUMPS")) {
        std::ofstream(std::string(SCRIPT_TEST_DIR) + "/expected/" + script + ".txt",
                      std::ios::binary)
            << dump;
    }
    EXPECT_EQ(dump, ReadTestFile("expected/" + script + ".txt")) << script;
}

}  // namespace scripttest

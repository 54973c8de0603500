#pragma once

// ParserController: the base of every root controller of a parsed script (the content screen,
// the task menu and the printout). It owns the model references of its script (a reference
// tree) and knows the script's name; the parser asks it for its panel, scope, buttons and title.

#include <memory>
#include <string>

#include "engine/controllers/BaseController.h"

class ParserController : public BaseController {
public:
    // The longest script name the root keeps.
    static constexpr std::size_t kMaxScriptName = 11;

    // A new empty reference tree, marked dirty, no script name.
    ParserController();
    // Flushes the tree below with the own reference tree active, then deletes the tree.
    ~ParserController() override;

    // Deletes the children and releases their references into the own reference tree.
    void Flush() override;
    // Runs only when marked dirty; clears the mark.
    bool CalcVisibility(bool* hasData, BaseController** labelOut) override;
    // The root itself prints nothing.
    bool Print(PrintPanel*, int&, int&) override { return true; }

    // The column offset of the elements of the script.
    virtual int GetOffset() { return 0; }
    virtual void SetScope(const char* text) = 0;
    virtual void SetButtons(unsigned int bits) = 0;
    virtual void SetContextProperties(bool flag, const char* text) {}
    virtual unsigned int GetButtons() { return 0; }
    // The container that receives the script's screen sections.
    virtual BaseController* GetPanel() = 0;
    virtual void EndScope() = 0;
    // Whether a scope statement ends the included script that holds it.
    virtual bool SkipScope() { return false; }
    // Whether the screen-reader forms apply (the platform's screen-reader mode).
    virtual bool UseScreenReaderMods();
    // The window title of the current screen: the program title, " - " and text on the main
    // screen, text alone on a popup; nothing without a current screen.
    virtual void SetTitle(const char* text);

    // Reset, then marked dirty.
    void SetDirty();
    bool IsDirty() const { return mDirty; }
    // Recalculates the rule references of the script (with members, shows every value anew).
    void Recalc(bool members = false);
    // Keeps the name; a name longer than kMaxScriptName is refused (false, name unchanged).
    bool SetScriptName(const char* name);
    const char* GetScriptName() const { return mScriptName.c_str(); }
    GOMREFTree* GetGomRefTree() const { return mTree.get(); }

private:
    bool mDirty = false;
    std::unique_ptr<GOMREFTree> mTree;
    std::string mScriptName;
};

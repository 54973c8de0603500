#pragma once

// Printing without a printer: a platform factory that records what reaches each printed page,
// simple print elements (a label and a value field) and the fixture printout that the tests
// run to a text file and to the printer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/appl/Appl.h"
#include "engine/controllers/BaseController.h"
#include "engine/print/PrintController.h"
#include "engine/print/PrintPage.h"
#include "engine/screens/ProgressDialog.h"
#include "tests/support/TestPlatformFactory.h"

namespace printtest {

// Records the printer output as pages of text lines (strings and lines where they are drawn).
class RecordingPrintFactory : public TestPlatformFactory {
public:
    PlatformControl* CreatePrintString(ControlListener* view, const char* text, int row, int column,
                                       int width) override;
    PlatformControl* CreatePrintLine(ControlListener* view, int row, int column, int width,
                                     eSigns sign, int pointSize, int length, eLineStyles style,
                                     bool horizontal) override;
    int PrinterPageLength() override {
        SetStatus(0);
        return SetStatus(pageLength);
    }
    int PrinterStart() override {
        pages.assign(1, PrintTextLines{});
        return SetStatus(0);
    }
    int PrinterNewPage() override {
        pages.emplace_back();
        return SetStatus(0);
    }

    // The pages, each of pageLength lines, one after the other with a page mark.
    std::string Transcript() const;

    int pageLength = 72;
    // Makes no string controls (a platform that lost its element controls).
    bool refuseStrings = false;
    std::vector<PrintTextLines> pages;

private:
    void Place(int row, int column, const std::string& text);
};

// A label: its text at its row and column, with the given alignment and wrap width.
class FixtureLabel : public BaseController {
public:
    FixtureLabel(std::string text, eTextAlign align = eTextAlignLeft, int wrap = 0)
        : mText(std::move(text)), mAlign(align), mWrap(wrap) {}
    bool Print(PrintPanel* panel, int& count, int& filled) override {
        return panel->PrintText(mText.c_str(), GetRow(), GetColumn(), 0, mAlign, mWrap, false);
    }

private:
    std::string mText;
    eTextAlign mAlign;
    int mWrap;
};

// A value field: counted, and printed right-aligned at its column when it holds a value.
class FixtureValue : public BaseController {
public:
    explicit FixtureValue(std::string value) : mValue(std::move(value)) {}
    bool Print(PrintPanel* panel, int& count, int& filled) override {
        ++count;
        if (mValue.empty()) return false;
        ++filled;
        return panel->PrintText(mValue.c_str(), GetRow(), GetColumn(), 0, eTextAlignRight, 0,
                                false);
    }
    int PrintValueFields() override { return 1; }

private:
    std::string mValue;
};

// Adds child to parent at (row, column); returns the child.
template <typename T>
T* Place(BaseController* parent, T* child, int row, int column) {
    parent->AddSubController(child, true);
    child->SetRow(row);
    child->SetCol(column);
    return child;
}

// Runs the fixture printout on printer (the scopes a parsed print script would produce):
// a header with a page number, a footer, a labels-only scope with wrapping, "&&" and a
// right-aligned text, a scope whose value fields are empty, a scope with a value, blocks that
// fill the pages and a page break.
void RunFixture(PrintController& printer);

// The text of tests/engine/print/<path>.
std::string ReadTestFile(const std::string& path);

// A progress window that records what the facade draws; Cancel can be pressed beforehand or
// after a number of Suspend calls.
class FakeProgressWindow : public ProgressDialogImp {
public:
    FakeProgressWindow() { ProgressDialogImp::SetCurrent(this); }
    ~FakeProgressWindow() override {
        if (ProgressDialogImp::Current() == this) ProgressDialogImp::SetCurrent(nullptr);
    }
    void SetTitle(const char*) override {}
    void SetXProgItemText(const char* text) override { texts.push_back(text); }
    void DrawPercentage(long percent) override { drawn.push_back(static_cast<int>(percent)); }
    bool Suspend() override {
        ++suspends;
        if (cancelAfter >= 0 && suspends > cancelAfter) cancelled = true;
        return cancelled;
    }
    void AcceptYield(bool) override {}
    void WachtOpOk() override { ++waits; }
    bool WachtOpCancelOk() override { return cancelled; }
    void Cancel(bool flag) override { cancelled = flag; }
    bool CancelPressed() override { return cancelled; }
    void Ok(bool) override {}
    bool OkPressed() override { return false; }
    void Help() override {}
    void Clear() override {}
    void EnableHelp(int) override {}
    void EnableOk() override {}
    void Hide() override { shown = false; }
    void Show() override { shown = true; }
    void HideStatusWindow() override {}
    void HideButtonbar() override {}

    std::vector<int> drawn;
    std::vector<std::string> texts;
    int suspends = 0;
    int cancelAfter = -1;
    int waits = 0;
    bool cancelled = false;
    bool shown = false;
};

}  // namespace printtest

#include "engine/print/PrintPage.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>

#include "engine/print/PrintController.h"
#include "runtime/values/CValuta.h"

int32_t CPrintPage::m_curPage = 0;

// --- Elements ---

bool CPrintElem::FitsOnPage(int lastRow, int rowOffset) const {
    return mRow + rowOffset + Rows() - 1 <= lastRow;
}

void RenderText(std::string& line, int column, const std::string& text) {
    column = std::clamp(column, 0, kPrintColumns);
    if (static_cast<int>(line.size()) < column) line.resize(static_cast<std::size_t>(column), ' ');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(column) + i;
        if (at >= static_cast<std::size_t>(kPrintColumns)) break;
        if (at < line.size())
            line[at] = text[i];
        else
            line.push_back(text[i]);
    }
}

namespace {

std::string* LineAt(PrintTextLines& lines, int row) {
    if (row < 0 || row >= static_cast<int>(lines.size())) return nullptr;
    return &lines[static_cast<std::size_t>(row)];
}

// One character at (row, column); false when the cell lies outside the lines or the grid.
bool Place(PrintTextLines& lines, int row, int column, char c) {
    std::string* line = LineAt(lines, row);
    if (!line || column < 0 || column >= kPrintColumns) return false;
    RenderText(*line, column, std::string(1, c));
    return true;
}

}  // namespace

bool CPrintText::Print(PrintTextLines& lines) const {
    std::string* line = LineAt(lines, mRow);
    if (!line) return false;
    RenderText(*line, mColumn, mText);
    return true;
}

void CPrintText::StopBefore(int column) {
    const int room = column - 1 - mColumn;
    if (room < 0 || mColumn + static_cast<int>(mText.size()) <= column) return;
    mText.resize(static_cast<std::size_t>(room));
    mText.erase(mText.find_last_not_of(' ') + 1);
}

bool CPrintText::Print(PrintPanelController* panel, int rowOffset) const {
    return panel->PrintPrinterStringInGrid(mText.c_str(), mRow + rowOffset, mColumn, mWidth);
}

bool CPrintChar::Print(PrintTextLines& lines) const {
    std::string* line = LineAt(lines, mRow);
    if (!line) return false;
    RenderText(*line, mColumn, std::string(1, mChar));
    return true;
}

std::string CPrintLine::Drawn() const {
    std::string_view pattern = "-";
    if (!mHorizontal)
        pattern = "|";
    else if (mStyle == eLineStyleDotted)
        pattern = ".";
    else if (mStyle == eLineStyleDashDot)
        pattern = "-.";
    else if (mStyle == eLineStyleDashDotDot)
        pattern = "-..";
    std::string drawn;
    for (int i = 0; i < mLength; ++i)
        drawn += pattern[static_cast<std::size_t>(i) % pattern.size()];
    if (mSign != eSignNone && drawn.size() >= 2) {
        static constexpr char kSigns[] = {' ', '-', '+', '/', 'x'};
        const char sign = mSign >= 1 && mSign <= 4 ? kSigns[mSign] : ' ';
        drawn[drawn.size() - 2] = ' ';
        drawn[drawn.size() - 1] = sign;
    }
    return drawn;
}

bool CPrintLine::Print(PrintTextLines& lines) const {
    std::string* line = LineAt(lines, mRow);
    if (!line) return false;
    RenderText(*line, mColumn, Drawn());
    return true;
}

bool CPrintLine::Print(PrintPanelController* panel, int rowOffset) const {
    return panel->PrintPrinterLine(mRow + rowOffset, mColumn, mWidth, mSign, mPointSize, mLength,
                                   mStyle, mHorizontal);
}

bool CPrintArrow::Print(PrintTextLines& lines) const {
    bool ok = true;
    for (int row = std::min(mRow, mEndRow); row < std::max(mRow, mEndRow); ++row)
        ok = Place(lines, row, mColumn, '|') && ok;
    for (int column = std::min(mColumn, mEndColumn); column <= std::max(mColumn, mEndColumn) - 2;
         ++column)
        ok = Place(lines, mEndRow, column, '-') && ok;
    ok = Place(lines, mEndRow, mEndColumn - 1, mColumn > mEndColumn ? '<' : '>') && ok;
    return ok;
}

bool CPrintArrow::Print(PrintPanelController* panel, int rowOffset) const {
    return panel->PrintPrinterArrow(mRow + rowOffset, mColumn, mWidth, mEndRow + rowOffset,
                                    mEndColumn, mEndFlag);
}

bool CPrintCurrencySymbol::Print(PrintTextLines& lines) const {
    std::string* line = LineAt(lines, mRow);
    if (!line) return false;
    RenderText(*line, mColumn, std::string(1, FileCharacter()));
    return true;
}

char CPrintCurrencySymbol::FileCharacter() const {
    // The euro is the euro sign of the model's code page (the file is written in UTF-8); other
    // currencies their print character.
    return mHasSymbol && mSymbol == CValuta::EURO_SOORT ? '\x80' : mFallback;
}

bool CPrintCurrencySymbol::Print(PrintPanelController* panel, int rowOffset) const {
    if (panel->PrintPrinterCurrencySymbol(mRow + rowOffset, mColumn,
                                          mHasSymbol ? mSymbol.c_str() : nullptr))
        return true;
    const char fallback[2] = {FileCharacter(), '\0'};
    return panel->PrintPrinterStringInGrid(fallback, mRow + rowOffset, mColumn, mWidth);
}

std::string CPrintPageNumber::Text() const {
    char text[16];
    std::snprintf(text, sizeof text, "%2u", static_cast<unsigned>(*mCounter + 1));
    return text;
}

bool CPrintPageNumber::Print(PrintTextLines& lines) const {
    std::string* line = LineAt(lines, mRow);
    if (!line) return false;
    RenderText(*line, mColumn, Text());
    return true;
}

bool CPrintPageNumber::Print(PrintPanelController* panel, int rowOffset) const {
    return panel->PrintPrinterStringInGrid(Text().c_str(), mRow + rowOffset, mColumn, 0);
}

// --- Page ---

CPrintPage::CPrintPage() {
    m_curPage = 0;
}

void CPrintPage::StartHeader() {
    mInHeader = true;
    mHeaderLines = 0;
}

void CPrintPage::EndHeader() {
    mInHeader = false;
    mHeaderLines = linesInBlock(mHeader);
}

void CPrintPage::StartFooter() {
    mInFooter = true;
    mFooterLines = 0;
}

void CPrintPage::EndFooter() {
    mInFooter = false;
    mFooterLines = linesInBlock(mFooter);
}

bool CPrintPage::Add(std::unique_ptr<CPrintElem> element) {
    if (!element) return false;
    if (mInHeader) {
        element->SetDepth(0);
        mHeader.push_back(std::move(element));
    } else if (mInFooter) {
        element->SetDepth(0);
        mFooter.push_back(std::move(element));
    } else {
        element->SetDepth(mBlockDepth);
        mBody.push_back(std::move(element));
    }
    return true;
}

bool CPrintPage::EndScope(bool drop) {
    if (drop) mBody.clear();
    return true;
}

bool CPrintPage::StartBlock() {
    ++mBlockDepth;
    return true;
}

bool CPrintPage::EndBlock() {
    --mBlockDepth;
    return Add(std::make_unique<CPrintDummy>(0, 0));
}

const CPrintElem* CPrintPage::StartOptional() {
    ++mOptionalDepth;
    return mBody.empty() ? nullptr : mBody.back().get();
}

bool CPrintPage::EndOptional(bool suppress, const CPrintElem* marker) {
    if (suppress) SuppressBlock(marker);
    --mOptionalDepth;
    return true;
}

void CPrintPage::SuppressBlock(const CPrintElem* marker) {
    while (!mBody.empty() && mBody.back().get() != marker)
        mBody.pop_back();
}

int CPrintPage::linesInBlock(const CPrintElemList& list) {
    bool any = false;
    int low = 0;
    int high = 0;
    for (const auto& element : list) {
        if (!element->Printable()) continue;
        low = any ? std::min(low, element->Row()) : element->Row();
        high = any ? std::max(high, element->Row()) : element->Row();
        any = true;
    }
    return any ? high - low + 1 : 0;
}

bool CPrintPage::print(PrintPanelController* panel, const CPrintElemList& list, int base) {
    mCurrentRow = base;
    for (const auto& element : list) {
        if (!element->Printable()) continue;
        if (!element->Print(panel, base)) return false;
        mCurrentRow = element->Row() + base;
    }
    return true;
}

bool CPrintPage::printHeader(PrintPanelController* panel) {
    if (mHeaderLines == 0) return true;
    const bool ok = print(panel, mHeader, 0);
    mCurrentRow = mHeaderLines;
    return ok;
}

bool CPrintPage::printFooter(PrintPanelController* panel) {
    if (mFooterLines == 0) return true;
    return print(panel, mFooter, panel->PrinterPageLength() - mFooterLines);
}

void CPrintPage::KeepColumnsApart(CPrintElemList& list) {
    std::map<int, std::set<int>> marked;  // the columns where elements start, per row
    for (const auto& element : list)
        if (element->Marks()) marked[element->Row()].insert(element->Column());
    for (const auto& element : list) {
        auto* text = dynamic_cast<CPrintText*>(element.get());
        if (!text || !text->Marks()) continue;
        const std::set<int>& columns = marked[text->Row()];
        if (const auto next = columns.upper_bound(text->Column()); next != columns.end())
            text->StopBefore(*next);
    }
}

bool CPrintPage::Print(PrintPanelController* panel) {
    KeepColumnsApart(mBody);
    if (panel->PrintingToFile()) return PrintToFile(panel);
    const bool ok = PrintToPrinter(panel);
    panel->UpdateProgress(0, false);
    return ok;
}

bool CPrintPage::Start(PrintPanelController* panel) {
    return panel->PrinterStart();
}

bool CPrintPage::Stop(PrintPanelController* panel) {
    const int32_t pages = m_curPage;
    bool ok = true;
    if (mCurrentRow != 0) {
        ok = printFooter(panel);
        ++m_curPage;
    }
    const bool stopped = panel->PrinterStop();
    if (m_curPage != pages) panel->UpdateProgress(m_curPage, false);
    panel->UpdateProgress(0, false);
    return ok && stopped;
}

bool CPrintPage::StartNewPage(PrintPanelController* panel, bool withHeader) {
    bool ok = printFooter(panel);
    if (ok) ok = panel->PrinterEndPage();
    if (ok) {
        ok = panel->PrinterNewPage();
        ++m_curPage;
    }
    mCurrentRow = 0;
    if (ok && withHeader) ok = printHeader(panel);
    return ok;
}

bool CPrintPage::BlockFitsOnPage(std::size_t index, int rowOffset, int lastRow) const {
    const int depth = mBody[index]->Depth();
    for (std::size_t i = index + 1; i < mBody.size(); ++i) {
        const CPrintElem& element = *mBody[i];
        if (element.Depth() < depth || element.Depth() < 1) return true;
        if (!element.FitsOnPage(lastRow, rowOffset)) return false;
    }
    return true;
}

bool CPrintPage::PrintToPrinter(PrintPanelController* panel) {
    if (mBody.empty()) return true;
    bool ok = true;
    if (mCurrentRow == 0) ok = printHeader(panel);
    const int pageLength = panel->PrinterPageLength();
    const int lastRow = pageLength - (mFooterLines + 1);
    int rowOffset = mCurrentRow;
    bool output = false;
    bool blockChecked = false;
    for (std::size_t i = 0; ok && i < mBody.size(); ++i) {
        const CPrintElem& element = *mBody[i];
        if (!element.Printable()) continue;
        mCurrentRow = element.Row() + rowOffset;
        if (!blockChecked && element.Depth() > 0) {
            blockChecked = true;
            if (!BlockFitsOnPage(i, rowOffset, lastRow)) {
                ok = StartNewPage(panel, true);
                rowOffset = mCurrentRow - element.Row();
                mCurrentRow = element.Row() + rowOffset;
            }
        }
        if (ok && !element.FitsOnPage(lastRow, rowOffset)) {
            ok = StartNewPage(panel, true);
            rowOffset = mCurrentRow - element.Row();
            mCurrentRow = element.Row() + rowOffset;
        }
        if (ok) ok = element.Print(panel, rowOffset);
        output = output || ok;
    }
    mBody.clear();
    // The next scope starts on the row below the last one output, also after a scope of one
    // row (which would otherwise be overprinted by the next one).
    if (output) ++mCurrentRow;
    return ok;
}

bool CPrintPage::RenderLines(const CPrintElemList& list, PrintTextLines& lines) {
    for (const auto& element : list) {
        if (!element->Printable()) continue;
        const int needed = std::max(element->Row(), 0) + std::max(element->Rows(), 0) + 1;
        if (static_cast<int>(lines.size()) < needed) lines.resize(static_cast<std::size_t>(needed));
        if (!element->Print(lines)) return false;
    }
    return true;
}

bool CPrintPage::PrintToFile(PrintPanelController* panel) {
    PrintTextLines lines;
    bool ok = RenderLines(mBody, lines);
    mBody.clear();
    for (const std::string& line : lines) {
        if (!ok) break;
        if (!line.empty()) ok = panel->PrintFileTextLine(line.c_str());
        if (ok) ok = panel->PrintFileTextLine("\n");
    }
    return ok;
}

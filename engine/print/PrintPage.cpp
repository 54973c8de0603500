#include "engine/print/PrintPage.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>

#include "engine/print/PrintController.h"
#include "runtime/values/CValuta.h"

int32_t CPrintPage::m_curPage = 0;
int32_t CPrintPage::m_pageCount = 0;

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
    char text[48];
    const unsigned page = static_cast<unsigned>(*mCounter + 1);
    const unsigned total = mTotal && *mTotal > 0 ? static_cast<unsigned>(*mTotal) : 0;
    if (total > 0)
        std::snprintf(text, sizeof text, "Pagina %u van %u", page, total);
    else
        std::snprintf(text, sizeof text, "Pagina %u", page);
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
    m_pageCount = 0;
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

void CPrintPage::SetRole(const CPrintElem* after, PrintRole role) {
    for (auto it = mBody.rbegin(); it != mBody.rend() && it->get() != after; ++it)
        (*it)->SetRole(role);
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

void CPrintPage::place(const CPrintElem& element, int offset) {
    if (mPages.empty()) mPages.emplace_back();
    mPages.back().push_back({&element, offset});
}

void CPrintPage::placeList(const CPrintElemList& list, int base) {
    mCurrentRow = base;
    for (const auto& element : list) {
        if (!element->Printable()) continue;
        place(*element, base);
        mCurrentRow = element->Row() + base;
    }
}

void CPrintPage::placeHeader() {
    if (mHeaderLines == 0) return;
    placeList(mHeader, 0);
    mCurrentRow = mHeaderLines;
}

void CPrintPage::placeFooter() {
    if (mFooterLines == 0) return;
    placeList(mFooter, mPageLength - mFooterLines);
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
    if (mCurrentRow != 0) {
        placeFooter();
        mCurrentRow = 0;
    }
    const bool ok = Output(panel);
    const bool stopped = panel->PrinterStop();
    if (m_curPage != pages) panel->UpdateProgress(m_curPage, false);
    panel->UpdateProgress(0, false);
    return ok && stopped;
}

bool CPrintPage::Output(PrintPanelController* panel) {
    m_pageCount = static_cast<int32_t>(mPages.size());
    bool ok = true;
    for (std::size_t p = 0; ok && p < mPages.size(); ++p) {
        if (p > 0) {
            // The page before is finished (the progress shows its number), the next one starts.
            m_curPage = static_cast<int32_t>(p) - 1;
            ok = panel->PrinterEndPage() && panel->PrinterNewPage();
        }
        m_curPage = static_cast<int32_t>(p);
        for (const Placed& placed : mPages[p]) {
            if (!ok) break;
            ok = placed.element->Print(panel, placed.offset);
        }
    }
    m_curPage = m_pageCount;
    mPages.clear();
    mLaidOut.clear();
    return ok;
}

void CPrintPage::StartNewPage(bool withHeader) {
    placeFooter();
    mPages.emplace_back();
    ++m_curPage;
    mCurrentRow = 0;
    mPageHasBody = false;
    if (withHeader) placeHeader();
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

namespace {

// What each body element is to the layout: part of a section's heading, part of a table's column
// heading (rows of fixed texts directly above rows one block deeper: the table's rows), or
// neither.
std::vector<PrintHeading> ClassifyHeadings(const CPrintElemList& body) {
    struct Run {
        std::size_t begin, end;  // the printable elements of one row, one after the other
        PrintHeading kind;
        bool labels;  // fixed texts only
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < body.size();) {
        if (!body[i]->Printable()) {
            ++i;
            continue;
        }
        Run run{i, i, PrintHeading::None, false};
        bool other = false;
        for (; run.end < body.size() && body[run.end]->Printable() &&
               body[run.end]->Row() == body[i]->Row();
             ++run.end) {
            const CPrintElem& element = *body[run.end];
            const auto* text = dynamic_cast<const CPrintText*>(&element);
            if (element.Role() == PrintRole::SectionHeading) run.kind = PrintHeading::Section;
            if (element.Role() == PrintRole::Label && text)
                run.labels = true;
            else if (!text || !text->Text().empty())
                other = true;
        }
        run.labels = run.labels && !other;
        runs.push_back(run);
        i = run.end;
    }
    std::vector<PrintHeading> kinds(body.size(), PrintHeading::None);
    // From the last row up: a row of fixed texts heads a table when the next row lies one block
    // deeper and holds values (the table's first row), or is itself the table's heading on the
    // next row (a heading of two rows).
    for (std::size_t r = runs.size(); r-- > 0;) {
        Run& run = runs[r];
        if (run.kind == PrintHeading::None && run.labels && r + 1 < runs.size()) {
            const Run& nextRun = runs[r + 1];
            const CPrintElem& first = *body[run.begin];
            const CPrintElem& next = *body[nextRun.begin];
            if ((next.Depth() > first.Depth() && !nextRun.labels &&
                 nextRun.kind == PrintHeading::None) ||
                (nextRun.kind == PrintHeading::Table && next.Depth() == first.Depth() &&
                 next.Row() == first.Row() + 1))
                run.kind = PrintHeading::Table;
        }
        for (std::size_t i = run.begin; i < run.end; ++i)
            kinds[i] = run.kind;
    }
    return kinds;
}

// The end (one past its last element) of the entry that the body element at index starts: a
// block of rows without a block of its own, as a table's row with the lines that go with it (an
// account abroad and its country, a debt and its amounts). index itself when the element starts
// no such block.
std::size_t EntryEnd(const CPrintElemList& body, std::size_t index) {
    const int depth = body[index]->Depth();
    if (depth < 1 || (index > 0 && body[index - 1]->Depth() >= depth)) return index;
    std::size_t end = index + 1;
    for (; end < body.size() && body[end]->Depth() >= depth; ++end)
        if (body[end]->Depth() > depth) return index;
    return end;
}

}  // namespace

int CPrintPage::BreakPage(std::size_t index, std::vector<std::size_t>& onPage,
                          const std::vector<PrintHeading>& kinds,
                          const std::vector<std::size_t>& section,
                          const std::vector<std::size_t>& table) {
    // The headings at the foot of the page go with what follows them, unless the page would be
    // left without body rows.
    std::size_t keep = onPage.size();
    while (keep > 0 && kinds[onPage[keep - 1]] != PrintHeading::None)
        --keep;
    std::vector<std::size_t> moved;
    if (keep < onPage.size() && (keep > 0 || mBodyBeforeScope)) {
        moved.assign(onPage.begin() + static_cast<std::ptrdiff_t>(keep), onPage.end());
        mPages.back().resize(mPages.back().size() - moved.size());
    }
    StartNewPage(true);
    mBodyBeforeScope = false;
    int row = mCurrentRow;
    // A section or a table that goes on repeats its heading: the section's with "(vervolg)",
    // the table's as it is; not when a heading of the same kind opens the new page.
    const std::size_t first = moved.empty() ? index : moved.front();
    const auto repeat = [&](const std::vector<std::size_t>& heading, const char* suffix) {
        if (heading.empty() ||
            std::find(moved.begin(), moved.end(), heading.front()) != moved.end())
            return;
        const int top = mBody[heading.front()]->Row();
        int bottom = top;
        for (std::size_t at = 0; at < heading.size(); ++at) {
            const auto* text = dynamic_cast<const CPrintText*>(mBody[heading[at]].get());
            if (!text) continue;
            std::string copy = text->Text();
            if (at + 1 == heading.size()) copy += suffix;
            auto repeated = std::make_unique<CPrintText>(copy.c_str(), text->Row(), text->Column(),
                                                         text->Width());
            repeated->SetRole(text->Role());
            place(*repeated, row - top);
            mLaidOut.push_back(std::move(repeated));
            bottom = std::max(bottom, text->Row());
        }
        row += bottom - top + 1;
        mPageHasBody = true;
    };
    if (kinds[first] == PrintHeading::None || kinds[first] == PrintHeading::Table)
        repeat(section, " (vervolg)");
    if (kinds[first] == PrintHeading::None) repeat(table, "");
    const int offset = row - mBody[first]->Row();
    for (const std::size_t at : moved) {
        place(*mBody[at], offset);
        mCurrentRow = mBody[at]->Row() + offset;
        mPageHasBody = true;
    }
    onPage = moved;
    return offset;
}

bool CPrintPage::PrintToPrinter(PrintPanelController* panel) {
    if (mBody.empty()) return true;
    mPageLength = panel->PrinterPageLength();
    if (mPages.empty()) mPages.emplace_back();
    if (mCurrentRow == 0) placeHeader();
    const int lastRow = mPageLength - (mFooterLines + 1);
    const std::vector<PrintHeading> kinds = ClassifyHeadings(mBody);
    mBodyBeforeScope = mPageHasBody;
    int rowOffset = mCurrentRow;
    bool output = false;
    bool blockChecked = false;
    // This scope's elements on the page being laid out; the headings in force (the section's and
    // the table's) with their block depths.
    std::vector<std::size_t> onPage;
    std::vector<std::size_t> section;
    std::vector<std::size_t> table;
    PrintHeading previous = PrintHeading::None;
    std::size_t entryEnd = 0;  // past the entry being laid out
    for (std::size_t i = 0; i < mBody.size(); ++i) {
        const CPrintElem& element = *mBody[i];
        // A heading holds for the rest of the block it stands in.
        if (!section.empty() && element.Depth() < mBody[section.front()]->Depth()) section.clear();
        if (!table.empty() && element.Depth() < mBody[table.front()]->Depth()) table.clear();
        if (!element.Printable()) continue;
        bool newPage = false;
        if (!blockChecked && element.Depth() > 0) {
            blockChecked = true;
            // A block that does not fit on the rest of the page starts on the next one; on a
            // page without body rows it starts where it is (a new page would stay empty).
            newPage = mPageHasBody && !BlockFitsOnPage(i, rowOffset, lastRow);
        }
        if (!newPage && i >= entryEnd) {
            // The rows of one entry stay together: one that does not fit on the rest of the page
            // starts on the next one, unless it would not fit on an empty page either.
            entryEnd = EntryEnd(mBody, i);
            if (entryEnd > i && mPageHasBody) {
                int last = element.Row();
                for (std::size_t at = i; at < entryEnd; ++at)
                    if (mBody[at]->Printable())
                        last = std::max(last, mBody[at]->Row() + mBody[at]->Rows() - 1);
                newPage =
                    last + rowOffset > lastRow && last - element.Row() < lastRow + 1 - mHeaderLines;
            }
        }
        if (!newPage && !element.FitsOnPage(lastRow, rowOffset)) newPage = true;
        if (newPage) rowOffset = BreakPage(i, onPage, kinds, section, table);
        place(element, rowOffset);
        mCurrentRow = element.Row() + rowOffset;
        mPageHasBody = true;
        onPage.push_back(i);
        output = true;
        const PrintHeading kind = kinds[i];
        if (kind == PrintHeading::Section) {
            // A new section: its heading replaces the one before, and no table is open yet.
            if (previous != PrintHeading::Section) {
                section.clear();
                table.clear();
            }
            section.push_back(i);
        } else if (kind == PrintHeading::Table) {
            if (previous != PrintHeading::Table) table.clear();
            table.push_back(i);
        }
        previous = kind;
    }
    // The body's elements stay until the pages are output.
    for (auto& element : mBody)
        mLaidOut.push_back(std::move(element));
    mBody.clear();
    // The next scope starts below an empty row, as in the print file.
    if (output) mCurrentRow += 2;
    return true;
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

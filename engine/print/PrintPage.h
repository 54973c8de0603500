#pragma once

// The page model of a printout: the elements one scope of a print script produced, laid out on
// pages of a character grid (80 columns, the platform's page length) with a header and a footer
// repeated on every page, blocks kept on one page and optional regions, and output through the
// print panel to the printer, or rendered as text lines of at most 80 characters for the print
// file. On paper the pages are laid out scope by scope and output at the end of the printout,
// when their number is known ("Pagina 2 van 3"); a heading is kept with what follows it, the rows
// of one entry (a block of rows without a block of its own: a table's row and its follow-up
// lines) are kept on one page, and a section or a table that goes on over a page repeats its
// heading there.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/controllers/PrintRole.h"
#include "platform/api/PlatformTypes.h"

class PrintPanelController;

// What a body element is to the layout of a scope: part of a section's heading, part of a
// table's column heading, or neither.
enum class PrintHeading { None, Section, Table };

// The lines of the text output; each at most kPrintColumns characters.
using PrintTextLines = std::vector<std::string>;

constexpr int kPrintColumns = 80;

class CPrintElem {
public:
    CPrintElem(int row, int column, int width) : mRow(row), mColumn(column), mWidth(width) {}
    virtual ~CPrintElem() = default;

    // Whether the element's last row, placed at rowOffset, lies on or above lastRow.
    virtual bool FitsOnPage(int lastRow, int rowOffset) const;
    // Renders the element into the text lines (which hold its rows).
    virtual bool Print(PrintTextLines& lines) const { return false; }
    // Outputs the element through the panel, rowOffset added to its rows.
    virtual bool Print(PrintPanelController* panel, int rowOffset) const { return false; }
    virtual int Rows() const { return 1; }
    virtual bool Printable() const { return true; }
    // Whether the element puts something on its row at its column (a text that comes before it on
    // the row stops short of it).
    virtual bool Marks() const { return Printable(); }

    int Row() const { return mRow; }
    int Column() const { return mColumn; }
    int Width() const { return mWidth; }
    int Depth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }
    PrintRole Role() const { return mRole; }
    void SetRole(PrintRole role) { mRole = role; }

protected:
    int32_t mRow;
    int32_t mColumn;
    int32_t mWidth;
    int32_t mDepth = 0;
    PrintRole mRole = PrintRole::Content;
};

class CPrintText : public CPrintElem {
public:
    CPrintText(const char* text, int row, int column, int width)
        : CPrintElem(row, column, width), mText(text ? text : "") {}
    bool Print(PrintTextLines& lines) const override;
    bool Print(PrintPanelController* panel, int rowOffset) const override;
    bool Marks() const override { return !mText.empty(); }
    const std::string& Text() const { return mText; }
    // Cuts the text so that it ends before the column, with a space between (trailing spaces go
    // too); a text that ends before it stays as it is.
    void StopBefore(int column);

private:
    std::string mText;
};

class CPrintChar : public CPrintElem {
public:
    CPrintChar(char character, int row, int column)
        : CPrintElem(row, column, 1), mChar(character) {}
    bool Print(PrintTextLines& lines) const override;

private:
    char mChar;
};

class CPrintLine : public CPrintElem {
public:
    CPrintLine(int row, int column, int width, eSigns sign, int pointSize, int length,
               eLineStyles style, bool horizontal)
        : CPrintElem(row, column, width),
          mSign(sign),
          mPointSize(pointSize),
          mLength(length < 1 ? 13 : length),
          mStyle(style),
          mHorizontal(horizontal) {}
    bool Print(PrintTextLines& lines) const override;
    bool Print(PrintPanelController* panel, int rowOffset) const override;
    // The text the line is drawn as in the text output.
    std::string Drawn() const;

private:
    eSigns mSign;
    int32_t mPointSize;
    int32_t mLength;
    eLineStyles mStyle;
    bool mHorizontal;
};

class CPrintArrow : public CPrintElem {
public:
    CPrintArrow(int row, int column, int width, int endRow, int endColumn, int endFlag)
        : CPrintElem(row, column, width),
          mEndRow(endRow),
          mEndColumn(endColumn),
          mEndFlag(endFlag) {}
    bool Print(PrintTextLines& lines) const override;
    bool Print(PrintPanelController* panel, int rowOffset) const override;
    int Rows() const override { return mEndRow - mRow; }

private:
    int32_t mEndRow;
    int32_t mEndColumn;
    int32_t mEndFlag;
};

class CPrintCurrencySymbol : public CPrintElem {
public:
    CPrintCurrencySymbol(const char* symbol, char fallback, int row, int column, int width)
        : CPrintElem(row, column, width),
          mHasSymbol(symbol != nullptr),
          mSymbol(symbol ? symbol : ""),
          mFallback(fallback) {}
    bool Print(PrintTextLines& lines) const override;
    bool Print(PrintPanelController* panel, int rowOffset) const override;
    // The character that stands for the currency in a print file (and on paper where its
    // picture cannot be drawn).
    char FileCharacter() const;

private:
    bool mHasSymbol;
    std::string mSymbol;
    char mFallback;
};

class CPrintPageNumber : public CPrintElem {
public:
    // counter: the pages before this one; total: the pages of the printout (0 while unknown).
    CPrintPageNumber(const int32_t* counter, const int32_t* total, int row, int column)
        : CPrintElem(row, column, 0), mCounter(counter), mTotal(total) {}
    bool Print(PrintTextLines& lines) const override;
    bool Print(PrintPanelController* panel, int rowOffset) const override;
    // The page number as printed: "Pagina 2 van 3".
    std::string Text() const;

private:
    const int32_t* mCounter;
    const int32_t* mTotal;
};

class CPrintPageBreak : public CPrintElem {
public:
    CPrintPageBreak(int row, int column) : CPrintElem(row, column, 0) {}
    bool FitsOnPage(int, int) const override { return false; }
    bool Marks() const override { return false; }
    bool Print(PrintTextLines&) const override { return true; }
    bool Print(PrintPanelController*, int) const override { return true; }
};

class CPrintDummy : public CPrintElem {
public:
    CPrintDummy(int row, int column) : CPrintElem(row, column, 0) {}
    bool FitsOnPage(int, int) const override { return true; }
    bool Print(PrintTextLines&) const override { return true; }
    bool Print(PrintPanelController*, int) const override { return true; }
    bool Printable() const override { return false; }
};

using CPrintElemList = std::vector<std::unique_ptr<CPrintElem>>;

// Renders text into the line at column: the line is padded with spaces up to the column, the
// text overwrites from there, and characters past the last column are dropped.
void RenderText(std::string& line, int column, const std::string& text);

class CPrintPage {
public:
    // Sets the page counter to 0.
    CPrintPage();

    void StartHeader();
    void EndHeader();
    void StartFooter();
    void EndFooter();
    // Takes the element into the header, the footer or the body (with the block depth).
    bool Add(std::unique_ptr<CPrintElem> element);
    bool Add(CPrintElem* element) { return Add(std::unique_ptr<CPrintElem>(element)); }
    // With drop, every body element is deleted.
    bool EndScope(bool drop);
    bool StartBlock();
    bool EndBlock();
    // Returns the last body element as the marker of an optional region (null: empty body).
    const CPrintElem* StartOptional();
    bool EndOptional(bool suppress, const CPrintElem* marker);
    void SuppressBlock(const CPrintElem* marker);
    // The last body element (null: empty body), and the role of every body element after it.
    const CPrintElem* LastBody() const { return mBody.empty() ? nullptr : mBody.back().get(); }
    void SetRole(const CPrintElem* after, PrintRole role);

    // Lays out and outputs the body (to the print file or to the printer).
    bool Print(PrintPanelController* panel);
    bool Start(PrintPanelController* panel);
    // The last footer; the pages laid out are output, then the printer stops.
    bool Stop(PrintPanelController* panel);
    // Ends the page being laid out with its footer and starts the next one (with its header).
    void StartNewPage(bool withHeader);

    // Lays out the body on pages of the panel's page length; the pages are output by Stop.
    bool PrintToPrinter(PrintPanelController* panel);
    // Renders the body into text lines and writes them through the panel.
    bool PrintToFile(PrintPanelController* panel);
    // Renders the printable elements of list into text lines (the file output's first step).
    static bool RenderLines(const CPrintElemList& list, PrintTextLines& lines);
    // Columns of a row stand apart: a text that would run into the next element on its row (a
    // long description into the account number after it) is cut before it, with a space between.
    static void KeepColumnsApart(CPrintElemList& list);

    static int linesInBlock(const CPrintElemList& list);

    int HeaderLines() const { return mHeaderLines; }
    int FooterLines() const { return mFooterLines; }
    int CurrentRow() const { return mCurrentRow; }
    const CPrintElemList& Body() const { return mBody; }

    // Pages finished in the current printout.
    static int32_t m_curPage;
    // The pages of the current printout, known once they are output (0 before).
    static int32_t m_pageCount;

private:
    // An element on a laid-out page: printed at its row + offset.
    struct Placed {
        const CPrintElem* element;
        int offset;
    };
    using LaidOutPage = std::vector<Placed>;

    void place(const CPrintElem& element, int offset);
    void placeList(const CPrintElemList& list, int base);
    void placeHeader();
    void placeFooter();
    bool BlockFitsOnPage(std::size_t index, int rowOffset, int lastRow) const;
    // Starts a new page before the body element at index. The headings at the foot of the page
    // (onPage: this scope's elements on it) go along; the section's and the table's heading in
    // force are repeated. Returns the row offset that puts the element below them; onPage
    // becomes the elements moved.
    int BreakPage(std::size_t index, std::vector<std::size_t>& onPage,
                  const std::vector<PrintHeading>& kinds, const std::vector<std::size_t>& section,
                  const std::vector<std::size_t>& table);
    // Outputs the laid-out pages through the panel.
    bool Output(PrintPanelController* panel);

    CPrintElemList mHeader;
    CPrintElemList mFooter;
    CPrintElemList mBody;
    // The body elements of the scopes laid out, and the copies of repeated headings.
    CPrintElemList mLaidOut;
    std::vector<LaidOutPage> mPages;
    int32_t mPageLength = 0;
    bool mPageHasBody = false;
    bool mBodyBeforeScope = false;
    int32_t mHeaderLines = 0;
    int32_t mFooterLines = 0;
    int32_t mCurrentRow = 0;
    bool mInHeader = false;
    bool mInFooter = false;
    int32_t mBlockDepth = 0;
    int32_t mOptionalDepth = 0;
};

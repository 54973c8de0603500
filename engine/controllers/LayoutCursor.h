#pragma once

#include <cstdint>

#include "platform/api/PlatformTypes.h"

// The layout cursor of a container: the grid cell (column, row) where the next child element is
// placed, and the colour it takes. A cursor is unbounded or bounded to a number of columns and
// rows (both bounds are always set together); a bounded cursor wraps to the next row when it
// moves past the last column and stops at the last cell when it runs past the last row.
//
// The offset is added to the column when the column is read (a content screen indents its
// elements). Cursor is a value type: copies are independent.
class Cursor {
public:
    // Bounds of -1 make the cursor unbounded. The cursor starts at column 0, row 0.
    Cursor(int columns = -1, int rows = -1);
    Cursor(const Cursor& other) = default;
    Cursor& operator=(const Cursor& other) = default;

    // Sets both bounds; the position is left as it is.
    virtual void SetBounds(int columns, int rows);
    virtual ~Cursor() = default;
    // Moves down n rows while the step flag is set (it is set by Reset).
    virtual void inc(int n);
    // Moves to (column, row); a coordinate above its bound becomes the bound minus 1.
    virtual void SetPos(int column, int row);
    virtual void SetRow(int row);
    virtual void SetCol(int column);
    virtual int getRow() const;
    // The column plus the offset.
    virtual int getColumn() const;
    // Column, row and offset 0, the step flag set and no colour of its own; the bounds stay.
    virtual void Reset();

    // Moves n columns on (see the class comment) and returns a copy of the moved cursor.
    Cursor operator+(int n);
    // Moves n columns back and returns a copy. A bounded cursor that would go before column 0
    // goes back over the rows instead (and then has no offset and no colour of its own).
    Cursor operator-(int n);
    Cursor operator++();
    Cursor operator--();

    void SetOffset(int offset) { mOffset = offset; }
    int GetOffset() const { return mOffset; }
    void SetPre(int row) { SetRow(row); }
    void SetPost(int) {}
    void SetColor(const colorRef& colour) { mColour = colour; }
    const colorRef& GetColor() const { return mColour; }

    int GetColumnBound() const { return mColumnBound; }
    int GetRowBound() const { return mRowBound; }

private:
    int32_t mColumn = 0;
    int32_t mRow = 0;
    int32_t mColumnBound = -1;
    int32_t mRowBound = -1;
    int32_t mOffset = 0;
    bool mStep = true;
    colorRef mColour;
};

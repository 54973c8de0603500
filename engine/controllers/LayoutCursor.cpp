// The layout cursor with which containers place their child elements on the character grid.

#include "engine/controllers/LayoutCursor.h"

// Reset leaves the bounds alone, so the order of these two calls is free.
Cursor::Cursor(int columns, int rows) {
    SetBounds(columns, rows);
    Reset();
}

void Cursor::SetBounds(int columns, int rows) {
    mColumnBound = columns;
    mRowBound = rows;
}

void Cursor::inc(int n) {
    if (mStep) SetRow(mRow + n);
}

void Cursor::SetPos(int column, int row) {
    mColumn = (mColumnBound != -1 && column > mColumnBound) ? mColumnBound - 1 : column;
    mRow = (mRowBound != -1 && row > mRowBound) ? mRowBound - 1 : row;
}

void Cursor::SetRow(int row) {
    mRow = row;
}

void Cursor::SetCol(int column) {
    mColumn = column;
}

int Cursor::getRow() const {
    return mRow;
}

// Differs from what SetCol takes: passing this result back to SetCol would count the offset twice.
int Cursor::getColumn() const {
    return mColumn + mOffset;
}

void Cursor::Reset() {
    mColumn = 0;
    mRow = 0;
    mOffset = 0;
    mStep = true;
    mColour = colorRef{};
}

Cursor Cursor::operator+(int n) {
    if (mColumnBound == -1) {
        SetCol(mColumn + n);
        return *this;
    }
    // Summed in 64 bits so that a large step cannot overflow before it is compared with the bound.
    const long long sum = static_cast<long long>(mColumn) + n;
    if (sum < mColumnBound) {
        mColumn = static_cast<int32_t>(sum);
        return *this;
    }
    if (mColumnBound <= 0) return *this;  // a bound of 0 columns holds no cell to move to
    // With 10 columns, 5 steps from column 8 in row 1 give 13: one row down, to row 2, and column
    // 3.
    const long long row = mRow + sum / mColumnBound;
    if (mRowBound != -1 && row >= mRowBound) {
        // Past the last row: stay on the last cell.
        mRow = mRowBound - 1;
        mColumn = mColumnBound - 1;
    } else {
        mRow = static_cast<int32_t>(row);
        mColumn = static_cast<int32_t>(sum % mColumnBound);
    }
    return *this;
}

Cursor Cursor::operator-(int n) {
    if (mColumnBound == -1) {
        SetCol(mColumn - n);
        return *this;
    }
    const long long column = static_cast<long long>(mColumn) - n;
    if (column >= 0) {
        mColumn = static_cast<int32_t>(column);
        return *this;
    }
    // The cell's running number on the grid. With 10 columns, going 5 back from column 2 in row 3
    // gives 2 + 30 - 5 = 27, which is column 7 in row 2.
    const long long position = mColumn + static_cast<long long>(mColumnBound) * mRow - n;
    // The move below counts from the origin, so row and column must be 0 first. A position of 0 or
    // less stays there.
    Reset();
    if (position > 0) *this + static_cast<int>(position);
    return *this;
}

// Moves this cursor and returns a copy, so changing the result does not move the original.
Cursor Cursor::operator++() {
    return *this + 1;
}

Cursor Cursor::operator--() {
    return *this - 1;
}

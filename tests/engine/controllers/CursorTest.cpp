// The layout cursor: bounds, moving on and back, offset and the step flag.

#include <gtest/gtest.h>

#include "engine/controllers/LayoutCursor.h"

namespace {

struct Move {
    const char* name;
    int columnBound;
    int rowBound;
    int startColumn;
    int startRow;
    int steps;  // positive: operator+, negative: operator-
    int column;
    int row;
};

TEST(CursorTest, MovesOnAndBackWithinItsBounds) {
    const Move moves[] = {
        {"unbounded on", -1, -1, 5, 2, 7, 12, 2},
        {"unbounded back below 0", -1, -1, 3, 2, -5, -2, 2},
        {"bounded within the row", 10, 5, 3, 1, 4, 7, 1},
        {"bounded past the last column wraps", 10, 5, 8, 1, 5, 3, 2},
        {"bounded over several rows", 10, 5, 0, 0, 34, 4, 3},
        {"bounded past the last row stops on the last cell", 10, 5, 8, 4, 5, 9, 4},
        {"bounded back within the row", 10, 5, 6, 2, -4, 2, 2},
        {"bounded back over the row start", 10, 5, 2, 2, -5, 7, 1},
        {"bounded back before the first cell", 10, 5, 2, 0, -5, 0, 0},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        Cursor cursor(m.columnBound, m.rowBound);
        cursor.SetPos(m.startColumn, m.startRow);
        const Cursor copy = m.steps >= 0 ? cursor + m.steps : cursor - (-m.steps);
        EXPECT_EQ(cursor.getColumn(), m.column);
        EXPECT_EQ(cursor.getRow(), m.row);
        EXPECT_EQ(copy.getColumn(), m.column);
        EXPECT_EQ(copy.getRow(), m.row);
    }
}

TEST(CursorTest, SetPosClampsToTheBounds) {
    Cursor cursor(64, 50);
    cursor.SetPos(80, 60);
    EXPECT_EQ(cursor.getColumn(), 63);
    EXPECT_EQ(cursor.getRow(), 49);
    cursor.SetPos(64, 50);  // equal to the bound: taken as given
    EXPECT_EQ(cursor.getColumn(), 64);
    EXPECT_EQ(cursor.getRow(), 50);

    Cursor unbounded;
    unbounded.SetPos(500, 700);
    EXPECT_EQ(unbounded.getColumn(), 500);
    EXPECT_EQ(unbounded.getRow(), 700);
}

TEST(CursorTest, ResetKeepsTheBoundsAndClearsOffsetAndColour) {
    Cursor cursor(10, 5);
    cursor.SetPos(4, 3);
    cursor.SetOffset(3);
    cursor.SetColor(colorRef{colorKindRGB, 0x123456});
    EXPECT_EQ(cursor.getColumn(), 7);  // the offset counts when the column is read
    cursor.Reset();
    EXPECT_EQ(cursor.getColumn(), 0);
    EXPECT_EQ(cursor.getRow(), 0);
    EXPECT_EQ(cursor.GetOffset(), 0);
    EXPECT_EQ(cursor.GetColor(), colorRef{});
    EXPECT_EQ(cursor.GetColumnBound(), 10);
    EXPECT_EQ(cursor.GetRowBound(), 5);

    cursor.inc(2);  // the step flag is set after a reset
    EXPECT_EQ(cursor.getRow(), 2);
    cursor.SetPre(4);
    EXPECT_EQ(cursor.getRow(), 4);

    // Going back before the first column of a row loses the offset.
    cursor.SetOffset(3);
    cursor.SetPos(1, 2);
    cursor - 2;
    EXPECT_EQ(cursor.GetOffset(), 0);
    EXPECT_EQ(cursor.getColumn(), 9);
    EXPECT_EQ(cursor.getRow(), 1);
}

}  // namespace

#pragma once

#include <cstdint>

// Small types shared by the screen engine and the platform layer. They are plain numbers in the
// screen scripts, the model and the toolkit layer alike, so they are unscoped enumerations with a
// fixed 32-bit representation; values outside the named ones pass through unchanged.

// Severity of a message.
enum eMsgSeverity : int32_t {
    eMsgSeverityNone = 0,  // no message queued
    eMsgInfo = 1,
    eMsgWarning = 2,
    eMsgError = 3,
};

// Buttons of a message box.
enum eMsgStyle : int32_t {
    eMsgStyleDefault = 0,  // by severity: a warning Yes/No (No default), else OK
    eMsgStyleOk = 1,
    eMsgStyleYesNo = 2,
    eMsgStyleOkCancel = 3,
    eMsgStyleYesNoCancel = 4,
};

// The answer to a message box; the factory also leaves it as its last-result code.
enum eMsgReply : int32_t {
    eMsgReplyNone = 0,
    eMsgReplyOk = 1,
    eMsgReplyYes = 2,
    eMsgReplyNo = 3,
    eMsgReplyCancel = 4,
};

// Colour of a screen element as the screen scripts give it: a kind and a packed value. Kind 1 is
// "no colour of its own"; kinds 2 to 6 name palette roles ("wit", "lpaars", "paars", "dpaars",
// "year"); kind 7 is an explicit colour whose value holds red in bits 0-7, green in 8-15 and blue
// in 16-23.
struct colorRef {
    int32_t kind = 1;
    uint32_t value = 0;

    friend bool operator==(const colorRef&, const colorRef&) = default;
};

// Colour kinds of colorRef.
enum : int32_t {
    colorKindNone = 1,
    colorKindWhite = 2,
    colorKindLightPurple = 3,
    colorKindPurple = 4,
    colorKindDarkPurple = 5,
    colorKindYear = 6,
    colorKindRGB = 7,
};

// Button kinds. A screen's button set is a mask of the bit-like kinds, with the two flags
// eButtonFlagCommitOwnOk and eButtonFlagContext that are no buttons.
enum eButtons : int32_t {
    eButtonNone = 0,
    eButtonCalculator = 0x1,
    eButtonHelp = 0x2,
    eButtonQuit = 0x4,
    eButtonPrint = 0x8,
    eButtonOk = 0x10,
    eButtonStop = 0x20,
    eButtonContinue = 0x40,
    eButtonContinuePopup = 0x41,
    eButtonSend = 0x80,
    eButtonFiles = 0x200,
    eButtonPopup = 0x400,
    eButtonCancel = 0x800,
    eButtonFlagCommitOwnOk = 0x1000,
    eButtonFlagContext = 0x2000,
    eButtonNext = 0x4000,
    eButtonPrevious = 0x4001,
    eButtonSettings = 0x4002,
    eButtonSign = 0x8000,
    eButtonPlus = 0x8001,
    eButtonLeft = 0x8002,
    eButtonRight = 0x8003,
    eButtonToggle = 0x8005,
    eButtonMoreInfo = 0x8006,
    eButtonInstruction = 0x8007,
};

// Alignment of a label: 1 right-aligned (the text ends at the given column), anything else left.
enum eTextAlign : int32_t {
    eTextAlignLeft = 0,
    eTextAlignRight = 1,
};

// Text style of labels and check boxes.
enum eTextStyle : int32_t {
    eTextStyleScreenTitle = 0,
    eTextStyleSection = 1,  // "rubriek"
    eTextStylePlain = 2,
    eTextStyleTitle = 3,  // "titel", or a bold check box
};

// Character filter of a text input field.
enum eInputFilter : int32_t {
    eInputFilterNone = 0,
    eInputFilterAscii = 1,
    eInputFilterAlpha = 2,
    eInputFilterAlnum = 3,
    eInputFilterDigit = 4,
    eInputFilterLower = 5,
    eInputFilterUpper = 6,
};

// Sign drawn beside a summation line.
enum eSigns : int32_t {
    eSignNone = 0,
    eSignMinus = 1,
    eSignPlus = 2,
    eSignDivide = 3,
    eSignMultiply = 4,
};

// Style of a printed line ("." 1, "-" 2, "-." 3, "-.." 4).
enum eLineStyles : int32_t {
    eLineStyleNone = 0,
    eLineStyleDotted = 1,
    eLineStyleDashed = 2,
    eLineStyleDashDot = 3,
    eLineStyleDashDotDot = 4,
};

// Picture kind of a printed bitmap element (drawn as nothing on this platform).
enum ePrintBitmap : int32_t {
    ePrintBitmapNone = 0,
};

// A palette item 0 to 29 of the program's colour table; eColoredItemNone keeps a control's own
// colour.
enum eColoredItems : int32_t {
    eColoredItemFirst = 0,
    eColoredItemLast = 29,
    eColoredItemNone = 30,
};

// Programs the factory can start: only help does anything.
enum ProgramType : int32_t {
    ProgramCalculator = 0,
    ProgramHelp = 1,
};

// Modifier keys asked of PlatformSession::getKeyState.
enum eVirtualKeyCode : int32_t {
    eVirtualKeyShift = 1,
    eVirtualKeyControl = 2,
    eVirtualKeyAlt = 3,
};

// Bits of the factory's key-state word (GetKeyState / SetKeyState).
enum : int32_t {
    keyStateShift = 1,
    keyStateControl = 2,
    keyStateAlt = 4,
};

#pragma once

#include "platform/controls/WxControlIText.h"

// Whole number: digits only, right-aligned, saved after a pause in the typing.
class WxControlINumber : public WxControlIText {
public:
    using WxControlIText::Create;
    bool Create(ControlListener* view, int maxChar, int columns, bool unused);
    bool doCalcTimer() override { return true; }
};

// Date: digits only, with the mask "ddmmjjjj" as hint; saved after a pause in the typing.
class WxControlIDate : public WxControlIText {
public:
    using WxControlIText::Create;
    bool Create(ControlListener* view, int unused, int maxChar, int columns);
    bool doCalcTimer() override { return true; }
    bool HasHint() override { return true; }
};

// Day and month: a date field of four digits, mask "ddmm".
class WxControlIDayMonth : public WxControlIDate {};

// Multi-line text; the length limit acts when a key goes down.
class WxControlIMulti : public WxControlIText {
public:
    using WxControlIText::Create;
    bool Create(ControlListener* view, int maxChar, int columns, int rows) {
        return WxControlIText::Create(view, maxChar, columns, rows, eInputFilterNone,
                                      wxTE_MULTILINE);
    }
};

// Password: any character, shown masked.
class WxControlIPasswd : public WxControlIText {
public:
    using WxControlIText::Create;
    bool Create(ControlListener* view, int unused, int maxChar, int columns) {
        return WxControlIText::Create(view, maxChar, columns, 1, eInputFilterNone, wxTE_PASSWORD);
    }
};

// PIN code: digits only, shown masked.
class WxControlIPincode : public WxControlIText {
public:
    using WxControlIText::Create;
    bool Create(ControlListener* view, int unused, int maxChar, int columns);
};

// Citizen number: digits only.
class WxControlISoFi : public WxControlIText {
public:
    using WxControlIText::Create;
    bool Create(ControlListener* view, int unused, int maxChar, int columns);
};

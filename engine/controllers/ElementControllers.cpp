#include "ElementControllers.h"

#include <cstdio>
#include <memory>

#include "BaseView.h"
#include "GroupControllers.h"

// Every element gets a plain view as a stand-in until its own view class exists.

ListboxController::ListboxController(int width, int height) : BaseGroupController(width, height) {
    SetView(std::make_unique<BaseView>(this));
    SetBounds(width, height);
}

ListboxController::~ListboxController() = default;

void ListboxController::SetBounds(int width, int height) {
    SetSize(width, height);
    BoundGroupCursor(this, width, height);
}

ListboxItemController::ListboxItemController() {
    SetView(std::make_unique<BaseView>(this));
}

ListboxItemController::~ListboxItemController() = default;

RadioController::RadioController() {
    SetView(std::make_unique<BaseView>(this));
}

RadioController::~RadioController() = default;

CheckboxController::CheckboxController(int style) : mStyle(static_cast<eTextStyle>(style)) {
    SetView(std::make_unique<BaseView>(this));
}

CheckboxController::~CheckboxController() = default;

LabelController::LabelController(int style) : mStyle(static_cast<eTextStyle>(style)) {
    SetView(std::make_unique<BaseView>(this));
}

LabelController::~LabelController() = default;

HotspotController::HotspotController(const char* text, int number)
    : mText(text ? text : ""), mNumber(number) {
    SetView(std::make_unique<BaseView>(this));
}

HotspotController::~HotspotController() = default;

InstructionController::InstructionController() {
    SetView(std::make_unique<BaseView>(this));
}

InstructionController::~InstructionController() = default;

void InstructionController::SetFile(const char* name) {
    if (name && *name) mFile = name;
}

void InstructionController::SetID(int id, bool appendToFile) {
    mId = id;
    if (appendToFile && !mFile.empty()) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".i%02d", id);
        mFile += suffix;
    }
}

LineController::LineController() {
    SetView(std::make_unique<BaseView>(this));
}

LineController::~LineController() = default;

ArrowController::ArrowController() {
    SetView(std::make_unique<BaseView>(this));
}

ArrowController::~ArrowController() = default;

BitmapController::BitmapController() {
    SetView(std::make_unique<BaseView>(this));
}

BitmapController::~BitmapController() = default;

#include "InputControllers.h"

#include <memory>

#include "BaseView.h"

ITextController::ITextController() {
    // Stand-in view until the input views exist.
    SetView(std::make_unique<BaseView>(this));
}

ITextController::~ITextController() = default;

IMultiController::IMultiController(int lines) : mLines(lines) {}

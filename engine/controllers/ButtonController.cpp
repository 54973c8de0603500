#include "ButtonController.h"

#include <memory>

#include "BaseView.h"

ButtonController::ButtonController(eButtons type) : mType(type), mVisible(type != eButtonPrint) {
    SetView(std::make_unique<BaseView>(this));  // stand-in view
}

ButtonController::~ButtonController() = default;

#include "ActionControllers.h"

ActionListController::ActionListController() = default;

ActionListController::~ActionListController() = default;

ActionController::ActionController() = default;

ActionController::~ActionController() = default;

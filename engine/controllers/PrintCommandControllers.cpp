#include "PrintCommandControllers.h"

PrintHeaderController::~PrintHeaderController() = default;

PrintFooterController::~PrintFooterController() = default;

PrintCommandController::~PrintCommandController() = default;

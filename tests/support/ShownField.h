#pragma once

// The element of the open screen that shows a member of the model, found by the member's path,
// for tests and benchmarks that drive the screens.

#include <string>

#include "engine/controllers/BaseController.h"
#include "engine/gomref/GomRef.h"
#include "engine/screens/ScreenController.h"
#include "engine/views/BaseView.h"
#include "runtime/model/GOM.h"

// The first shown element at or below c whose data reference is the member (ids compared).
inline BaseController* ShownElement(BaseController* c, int object, int member) {
    BaseControllerList* children = c ? c->GetSubControllers() : nullptr;
    for (int i = 0; children && i < children->Count(); ++i) {
        BaseController* child = children->GetItem(i);
        GOMREF* ref = child->GetGomDataRef();
        if (ref && ref->GetObjectID() == object && ref->GetMemberID() == member && child->View() &&
            child->View()->Visible())
            return child;
        if (BaseController* below = ShownElement(child, object, member)) return below;
    }
    return nullptr;
}

// The shown element of the open screen bound to the path; null when none shows it.
inline BaseController* ShownField(const std::string& path) {
    int object = -1;
    int member = -1;
    CGOM::Query(path.c_str(), &object, &member, -1, nullptr);
    if (object < 0) return nullptr;
    ScreenController* screen = ScreenController::getScreenController();
    return ShownElement(screen ? screen->getContent() : nullptr, object, member);
}

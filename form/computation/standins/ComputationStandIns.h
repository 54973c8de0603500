#pragma once

// Sections of the tax computation whose own classes are still to come. Each class here has the
// exact class name, and its creator gives it the child name and place the overview needs, so that
// object indexes already have their final order. Every class is marked as a stand-in: the
// section's own work replaces it in place (removes it here and adds its own header).

#include "form/computation/assessment/VerzamelInkomen.h"
#include "runtime/model/Component.h"
#include "runtime/model/MemberTable.h"

// The collective income (COverzichtVerzamelInkomen, ZQCOverzichtVerzamelInkomen) comes from
// VerzamelInkomen.h.

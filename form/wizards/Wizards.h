#pragma once

// The real-estate wizard ("onrZakenWizard") and the debts wizard ("schuldWizard"). Each applies
// only with imported pre-filled data that list a property or a debt, so without an import the
// return is complete without them.

#include "form/wizards/OnrZakenWizard.h"
#include "form/wizards/SchuldWizard.h"

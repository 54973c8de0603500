#pragma once

// The whole return model: the classes of the sections that the return makes through its maker
// slots (form/return/Secties.h), registered from here, above every section library.

// Fills every maker slot of the return model with its section's class. Call it before the first
// model root is made (the program's start-up, a test's fixture); calling it again changes
// nothing.
void RegistreerSecties();

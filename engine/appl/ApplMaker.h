#pragma once

class CAppl;

// The maker of the program's application class. That class lives above the engine (it knows the
// return model) and installs its maker when its library is linked; CAppl::Create makes the one
// instance through it, and fails while none is installed.
using ApplMaker = CAppl* (*)();
void SetApplMaker(ApplMaker maker);

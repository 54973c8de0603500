#pragma once

// Reading and writing members of sections by name, for rules that reach sections of other parts
// of the return (credits, assessment overview, deductions, set-off amounts, special situations,
// box 1, the division) whatever class builds them. A name that leads nowhere reads as the empty
// value and takes no write, so a rule keeps working while such a section holds fewer children.

#include <initializer_list>

#include "Component.h"
#include "Vraag.h"

namespace modelpad {

// The child reached from owner through the names in order; null where a name leads nowhere.
Component* Kind(Component* owner, std::initializer_list<const char*> namen);
// The member or rule at the end of a dotted path of children below owner ("a.b.Lid"); the none
// value while the path leads nowhere.
EVariant LeesPad(Component* owner, const char* pad);
// The member or rule at a model path from the root ("aangever.box1.Totaal"), read plainly; the
// none value while the path leads to no member or rule.
EVariant LeesVanafRoot(const char* pad);
// The value member or rule called lid of c (read plainly, or raw); the none value without one.
EVariant Lees(Component* c, const char* lid, bool raw = false);
// Writes a value member raw, without notifying the screens; nothing without one. The write is
// recorded in the undo log like every accessor write.
void Zet(Component* c, const char* lid, const EVariant& waarde);
// A tick box applies and is ticked (its "bGeselecteerd" read plainly).
bool Aangevinkt(Component* c);
// The "bDone" value of c := false (raw, no notification).
void NietDone(Component* c);
// Resets (Component::Reset) each child of owner called by one of the names, where it exists.
void ResetKinderen(Component* owner, std::initializer_list<const char*> namen);
// The tick box called naam in the section called sectie of a return; null without one.
CBool* Vinkje(Component* aangifte, const char* sectie, const char* naam);
// Ticks or unticks a tick box (raw, no notification); nothing without one.
void ZetVinkje(CBool* vinkje, bool aan);

}  // namespace modelpad

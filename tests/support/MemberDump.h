#pragma once

// Golden dumps of a section's shape: its components in creation order with their member tables.
// A table test compares the dump with the tree and tables as they must be, so that a child made
// in another order or a member moved in its table (both shift the saved object indexes) shows as
// one changed line.

#include <set>
#include <sstream>
#include <string>

#include "runtime/model/Component.h"

namespace memberdump {

// The member tables of c's class and of its bases, most derived first, each entry " name:kind".
inline std::string Tabel(const Component* c) {
    std::ostringstream uit;
    for (const MemberTable* t = c->ObjectMembers(); t; t = t->base)
        for (int i = 0; i < t->count; ++i)
            uit << " " << t->entries[i].name << ":" << t->entries[i].kind;
    return uit.str();
}

// Every component from top down in creation order, a line each: indented two places per level
// below top, its name and its index counted from top, then " |" and its class's member table the
// first time that table is met. Rows after the first of a block are left out with all they hold,
// and so is the component at index zonder (none when negative) with all it holds.
inline std::string Boom(Component* top, int zonder = -1) {
    std::ostringstream dump;
    std::set<const MemberTable*> gezien;
    const int boven = top->Item();
    for (int i = 0; i < Component::Count(); ++i) {
        Component* c = Component::Index(i);
        if (!c || (i != boven && !Component::ContainsObject(boven, i))) continue;
        if (zonder >= 0 && (i == zonder || Component::ContainsObject(zonder, i))) continue;
        int diepte = 0;
        bool latereRegel = false;
        for (Component* o = c; o && o->Item() != boven; o = o->Base()) {
            ++diepte;
            const std::string stap = o->Name() ? o->Name() : "";
            if (stap.rfind("regels(", 0) == 0 && stap != "regels(0)") latereRegel = true;
        }
        if (latereRegel) continue;
        dump << std::string(2 * diepte, ' ') << (c->Name() ? c->Name() : "?") << " " << (i - boven);
        if (gezien.insert(c->ObjectMembers()).second) dump << " |" << Tabel(c);
        dump << "\n";
    }
    return dump.str();
}

}  // namespace memberdump

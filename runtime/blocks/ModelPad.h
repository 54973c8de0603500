#pragma once

// Reading and writing members of sections by name, for rules that reach sections of other parts
// of the return (credits, assessment overview, deductions, set-off amounts, special situations,
// box 1, the division) whatever class builds them. A name that leads nowhere reads as the empty
// value and takes no write, so a rule keeps working while such a section holds fewer children.

#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"

namespace modelpad {

// A section whose own classes are still to come stands at its real name and place (a stand-in).
// Rules of other sections already read it by the names its own work will give; the stand-in lists
// those paths below it ("dubbelBel.dubbelBelBox1.loon", "TotaalVermogen"), so that a test can tell
// a real name that reads empty for now from one that will never lead anywhere.
class StandIn {
public:
    virtual ~StandIn() = default;
    virtual std::span<const char* const> KomendeNamen() const = 0;
    // Whether pad is one of the listed paths or leads to one ("dubbelBel" for the path above).
    bool KomtNog(const std::string& pad) const;
};

// Every lookup by name (a child, a member or rule, a path from the root) is reported to the
// observer installed, with the component asked (null when the lookup before it led nowhere), the
// name and whether it led somewhere. Tests install one to find reads that can only come back empty.
class NaamWaarnemer {
public:
    virtual ~NaamWaarnemer() = default;
    // kind: the name was asked for as a child (later names are asked below it).
    virtual void Gevraagd(Component* owner, const std::string& naam, bool gevonden, bool kind) = 0;
};
// Installs an observer for its lifetime and puts the one before back after it.
class ScopedNaamWaarnemer {
public:
    explicit ScopedNaamWaarnemer(NaamWaarnemer* waarnemer);
    ~ScopedNaamWaarnemer();
    ScopedNaamWaarnemer(const ScopedNaamWaarnemer&) = delete;
    ScopedNaamWaarnemer& operator=(const ScopedNaamWaarnemer&) = delete;

private:
    NaamWaarnemer* m_vorige;
};
// Reports a lookup to the observer (readers by name outside this file call it). In Debug and
// sanitizer builds a name that leads nowhere stops the program with the path, unless a tolerant
// read is open (Tolerant), owner is null (the lookup before it led nowhere and was reported), or
// owner stands in for a section to come that lists the path: a read that can only come back
// empty is a fault of the rule that asks it.
void MeldNaam(Component* owner, const char* naam, bool gevonden, bool kind = false);

// A tolerant read for its lifetime: names that lead nowhere read empty without a sound, for the
// few reads whose names need not exist (names that come from outside the program's own sources).
class Tolerant {
public:
    Tolerant();
    ~Tolerant();
    Tolerant(const Tolerant&) = delete;
    Tolerant& operator=(const Tolerant&) = delete;
};

// Every walk by name (Kind, KindOp, LeesPad, LeesOp, GeldigOp) takes the same step: the next
// name must be a child of the component before it or, for a section both persons share, of that
// component's counterpart (a shared section of the same name elsewhere does not stand in for a
// missing child).

// The child reached from owner through the names in order; null where a name leads nowhere.
Component* Kind(Component* owner, std::initializer_list<const char*> namen);
// The member or rule at the end of a dotted path of children below owner ("a.b.Lid"): LeesOp
// of the sections before the last name and that name, so an installed reader answers it first;
// the none value while the path leads nowhere.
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
// ---- Reads of other sections by path, which a test may answer in their place ----

// The component at pad (child names joined by ".") below start; start itself for the empty
// path. Null where a name leads nowhere.
Component* KindOp(Component* start, const char* pad);
// The member or rule lid of the component at pad below start, read plainly; the none value when
// either is not there (the section is not built yet).
EVariant LeesOp(Component* start, const char* pad, const char* lid);
// Whether the component at pad below start applies; false when it is not there.
bool GeldigOp(Component* start, const char* pad);
// An operation outside the member tables (never read by name) that a test answers for pad and
// lid below start: what the installed reader answers, else the result of roep.
EVariant RoepOp(Component* start, const char* pad, const char* lid,
                const std::function<EVariant()>& roep);
// The same for an operation named by a model path from the root ("aangever.HulpTSZBedrag()").
EVariant RoepVanafRoot(const char* pad, const std::function<EVariant()>& roep);

// What a test answers for sections that are not under test, before the model is asked. Each
// answer is the none value for "not known here": the model answers then.
class PadLezer {
public:
    virtual ~PadLezer() = default;
    // The member or rule lid of the component at pad below start (LeesOp, LeesPad and every
    // read built on them, ZQCACAangifte::Cijfer among them; RoepOp). pad is empty for a member
    // of start itself.
    virtual EVariant Lid(Component* start, const std::string& pad, const std::string& lid);
    // Whether the component at pad below start applies (GeldigOp): a yes/no value.
    virtual EVariant Geldt(Component* start, const std::string& pad);
    // The member or rule at a model path from the root (LeesVanafRoot, RoepVanafRoot).
    virtual EVariant VanafRoot(const std::string& pad);
};
// Installs a reader for its lifetime and puts the one before back after it.
class ZetPadLezer {
public:
    explicit ZetPadLezer(PadLezer* lezer);
    ~ZetPadLezer();
    ZetPadLezer(const ZetPadLezer&) = delete;
    ZetPadLezer& operator=(const ZetPadLezer&) = delete;

private:
    PadLezer* m_vorige;
};

// The tick box called naam in the section called sectie of a return; null without one.
CBool* Vinkje(Component* aangifte, const char* sectie, const char* naam);
// Ticks or unticks a tick box (raw, no notification); nothing without one.
void ZetVinkje(CBool* vinkje, bool aan);

}  // namespace modelpad

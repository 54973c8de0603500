/*
 * Finds components, members and rules by name, so that one section can read or write another
 * without knowing its class. Reads by path first ask the installed PadLezer, if there is one, and
 * go to the model when it gives the none value. Walks through the model take one child at a time
 * through Stap, and lookups are reported through MeldNaam, which tells the observer and, in
 * checking builds, stops on a name that leads nowhere. The observer, the reader and the tolerance
 * count are shared by the whole program and set by scoped objects, which must end in reverse order
 * of their creation.
 */
#include "runtime/blocks/ModelPad.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/model/GOM.h"

namespace modelpad {

namespace {
// Neither pointer is owned: an installed observer or reader must outlive the scope that installed
// it.
NaamWaarnemer* gWaarnemer = nullptr;
PadLezer* gPadLezer = nullptr;
}  // namespace

// The old observer is saved in the initialiser, before the body overwrites it. Passing null
// switches observing off for the scope.
ScopedNaamWaarnemer::ScopedNaamWaarnemer(NaamWaarnemer* waarnemer) : m_vorige(gWaarnemer) {
    gWaarnemer = waarnemer;
}

ScopedNaamWaarnemer::~ScopedNaamWaarnemer() {
    gWaarnemer = m_vorige;
}

bool StandIn::KomtNog(const std::string& pad) const {
    for (const char* naam : KomendeNamen()) {
        const std::string n(naam);
        // The dot after the prefix keeps to whole names: for "dubbelBel.dubbelBelBox1.loon" the
        // path "dubbelBel" matches and "dubbel" does not.
        if (pad == n ||
            (n.size() > pad.size() && n.compare(0, pad.size(), pad) == 0 && n[pad.size()] == '.')) {
            return true;
        }
    }
    return false;
}

namespace {
// A count rather than a flag, so that the end of an inner Tolerant does not close an outer one.
int gTolerant = 0;

// Whether a path below owner is one a stand-in lists: owner is the stand-in, or the path from the
// root leads through children to one.
bool KomtNog(Component* owner, std::string pad) {
    if (pad.size() > 2 && pad.compare(pad.size() - 2, 2, "()") == 0) pad.resize(pad.size() - 2);
    if (!pad.empty() && pad.front() == '/') pad.erase(0, 1);
    Component* c = owner;
    for (;;) {
        if (auto* standIn = dynamic_cast<StandIn*>(c)) return standIn->KomtNog(pad);
        const std::size_t punt = pad.find('.');
        if (punt == std::string::npos) return false;
        const int id = Component::ObjectID(pad.substr(0, punt).c_str(), c->Item());
        if (id < 0) return false;
        c = Component::Index(id);
        pad.erase(0, punt + 1);
    }
}

[[maybe_unused]] void NietGevonden(Component* owner, const char* naam) {
    if (gTolerant > 0 || !owner) return;
    const std::string pad = naam ? naam : "";
    if (KomtNog(owner, pad)) return;
    const char* vol = Component::FullName(owner->Item(), -1);
    std::fprintf(stderr, "a read by name leads nowhere: %s : %s\n", vol && *vol ? vol : "GOM",
                 pad.c_str());
    std::fflush(stderr);
    std::abort();
}
}  // namespace

Tolerant::Tolerant() {
    ++gTolerant;
}

Tolerant::~Tolerant() {
    --gTolerant;
}

void MeldNaam(Component* owner, const char* naam, bool gevonden, bool kind) {
    // The observer comes before the check, so it still hears of a name that then stops the
    // program.
    if (gWaarnemer) gWaarnemer->Gevraagd(owner, naam ? naam : "", gevonden, kind);
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
    if (!gevonden) NietGevonden(owner, naam);
#endif
}

namespace {
// The one step of every walk by name: the child of c called naam. A section both persons share
// also counts as a child of the counterpart of its owner; a shared section of the same name
// elsewhere does not stand in for a missing child. After a name that leads nowhere (c null) the
// rest is still reported, asked of nothing.
Component* Stap(Component* c, const std::string& naam) {
    const int id = c ? Component::ObjectID(naam.c_str(), c->Item()) : -1;
    Component* kind = id >= 0 ? Component::Index(id) : nullptr;
    // ObjectID may return a component that hangs elsewhere, so its owner is compared; c is not
    // null here, since a child was found.
    if (kind && kind->Base() != c && kind->Base() != c->Ander()) kind = nullptr;
    MeldNaam(c, naam.c_str(), kind != nullptr, true);
    return kind;
}

}  // namespace

Component* Kind(Component* owner, std::initializer_list<const char*> namen) {
    Component* c = owner;
    for (const char* naam : namen)
        c = Stap(c, naam ? naam : "");
    return c;
}

EVariant Lees(Component* c, const char* lid, bool raw) {
    // Goes straight to the component; an installed PadLezer is asked in LeesOp, not here.
    const int m = c ? c->MethodID(lid) : -1;
    MeldNaam(c, lid, m >= 0);
    return m < 0 ? EVariant() : c->Method(m, EVariant::NULLVariant, raw);
}

EVariant LeesPad(Component* owner, const char* pad) {
    if (!pad) return EVariant();
    // The sections before the last dot, then the member or rule: the same read as LeesOp.
    const std::string_view tekst(pad);
    // "a.b.Lid" splits into "a.b" and "Lid"; a name without a dot is read from owner itself.
    const std::size_t punt = tekst.rfind('.');
    if (punt == std::string_view::npos) return LeesOp(owner, "", pad);
    return LeesOp(owner, std::string(tekst.substr(0, punt)).c_str(), pad + punt + 1);
}

EVariant LeesVanafRoot(const char* pad) {
    if (gPadLezer && pad) {
        EVariant v = gPadLezer->VanafRoot(pad);
        // The none value alone passes the question on to the model; another answer from the reader
        // is final.
        if (!v.IsNone()) return v;
    }
    int object = -1;
    int member = -1;
    GomRefType kind = GRT_NONE;
    CGOM::Query(pad, &object, &member, -1, &kind);
    Component* c = Component::Index(object);
    const bool gevonden = c && kind >= GRT_SAVED && member >= 0;
    // Reported as one lookup from the root with the full path, not name by name as Stap does.
    MeldNaam(Component::Index(Component::RootIndex()), pad, gevonden);
    if (!gevonden) return EVariant();
    return c->Method(member, EVariant::NULLVariant, false);
}

EVariant PadLezer::Lid(Component*, const std::string&, const std::string&) {
    return EVariant();
}

EVariant PadLezer::Geldt(Component*, const std::string&) {
    return EVariant();
}

EVariant PadLezer::VanafRoot(const std::string&) {
    return EVariant();
}

ZetPadLezer::ZetPadLezer(PadLezer* lezer) : m_vorige(gPadLezer) {
    gPadLezer = lezer;
}

ZetPadLezer::~ZetPadLezer() {
    gPadLezer = m_vorige;
}

Component* KindOp(Component* start, const char* pad) {
    if (!start || !pad) return nullptr;
    Component* c = start;
    const std::string_view tekst(pad);
    if (tekst.empty()) return c;
    std::size_t van = 0;
    // For "a.bc" the passes take "a" (0 to 1) and "bc" (2 to 4), and van = 5 ends the loop.
    // Because of <=, a trailing dot asks for an empty name as well.
    while (van <= tekst.size()) {
        std::size_t tot = tekst.find('.', van);
        if (tot == std::string_view::npos) tot = tekst.size();
        c = Stap(c, std::string(tekst.substr(van, tot - van)));
        van = tot + 1;
    }
    return c;
}

EVariant LeesOp(Component* start, const char* pad, const char* lid) {
    if (gPadLezer && pad && lid) {
        EVariant v = gPadLezer->Lid(start, pad, lid);
        if (!v.IsNone()) return v;
    }
    // When the walk fails, KindOp gives null and Lees reports lid with a null owner, which does
    // not stop the program a second time.
    return Lees(KindOp(start, pad), lid);
}

bool GeldigOp(Component* start, const char* pad) {
    if (gPadLezer && pad) {
        const EVariant v = gPadLezer->Geldt(start, pad);
        if (!v.IsNone()) return Bool(v);
    }
    Component* c = KindOp(start, pad);
    return c && c->Valid();
}

EVariant RoepOp(Component* start, const char* pad, const char* lid,
                const std::function<EVariant()>& roep) {
    // When the reader answers, roep is not run, so its side effects do not happen either.
    // Otherwise roep must hold a function: calling an empty std::function throws.
    if (gPadLezer && pad && lid) {
        EVariant v = gPadLezer->Lid(start, pad, lid);
        if (!v.IsNone()) return v;
    }
    return roep();
}

EVariant RoepVanafRoot(const char* pad, const std::function<EVariant()>& roep) {
    if (gPadLezer && pad) {
        EVariant v = gPadLezer->VanafRoot(pad);
        if (!v.IsNone()) return v;
    }
    return roep();
}

void Zet(Component* c, const char* lid, const EVariant& waarde) {
    const int m = c ? c->MethodID(lid, GRT_SAVED) : -1;
    MeldNaam(c, lid, m >= 0);
    if (m >= 0) c->Method(m, waarde, true);
}

bool Aangevinkt(Component* c) {
    return Bool(Lees(c, "bGeselecteerd"));
}

void NietDone(Component* c) {
    Zet(c, "bDone", EVariant(false));
}

void ResetKinderen(Component* owner, std::initializer_list<const char*> namen) {
    for (const char* naam : namen) {
        // Each name is one direct child, not a dotted path. A missing one is skipped, but it is
        // still reported and stops a checking build unless a Tolerant is open.
        if (Component* c = Kind(owner, {naam})) c->Reset();
    }
}

CBool* Vinkje(Component* aangifte, const char* sectie, const char* naam) {
    // Also null when the child exists but is not a CBool; MeldNaam has then reported it as found.
    return dynamic_cast<CBool*>(Kind(aangifte, {sectie, naam}));
}

void ZetVinkje(CBool* vinkje, bool aan) {
    if (vinkje) vinkje->Geselecteerd(EVariant(aan), true, false);
}

}  // namespace modelpad

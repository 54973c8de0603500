#include "runtime/blocks/ModelPad.h"

#include <string>

#include "runtime/model/GOM.h"

namespace modelpad {

namespace {
NaamWaarnemer* gWaarnemer = nullptr;
}  // namespace

ScopedNaamWaarnemer::ScopedNaamWaarnemer(NaamWaarnemer* waarnemer) : m_vorige(gWaarnemer) {
    gWaarnemer = waarnemer;
}

ScopedNaamWaarnemer::~ScopedNaamWaarnemer() {
    gWaarnemer = m_vorige;
}

bool StandIn::KomtNog(const std::string& pad) const {
    for (const char* naam : KomendeNamen()) {
        const std::string n(naam);
        if (pad == n ||
            (n.size() > pad.size() && n.compare(0, pad.size(), pad) == 0 && n[pad.size()] == '.')) {
            return true;
        }
    }
    return false;
}

void MeldNaam(Component* owner, const char* naam, bool gevonden, bool kind) {
    if (gWaarnemer) gWaarnemer->Gevraagd(owner, naam ? naam : "", gevonden, kind);
}

Component* Kind(Component* owner, std::initializer_list<const char*> namen) {
    Component* c = owner;
    for (const char* naam : namen) {
        // After a name that leads nowhere the rest is still reported, asked of nothing.
        Component* kind = c ? Component::Index(Component::ObjectID(naam, c->Item())) : nullptr;
        MeldNaam(c, naam, kind != nullptr, true);
        c = kind;
    }
    return c;
}

EVariant Lees(Component* c, const char* lid, bool raw) {
    const int m = c ? c->MethodID(lid) : -1;
    MeldNaam(c, lid, m >= 0);
    return m < 0 ? EVariant() : c->Method(m, EVariant::NULLVariant, raw);
}

EVariant LeesPad(Component* owner, const char* pad) {
    if (!pad) return EVariant();
    const std::string tekst(pad);
    Component* c = owner;
    std::size_t begin = 0;
    for (std::size_t punt = tekst.find('.'); punt != std::string::npos && c;
         punt = tekst.find('.', begin)) {
        const std::string naam = tekst.substr(begin, punt - begin);
        c = Kind(c, {naam.c_str()});
        begin = punt + 1;
    }
    return Lees(c, tekst.substr(begin).c_str());
}

EVariant LeesVanafRoot(const char* pad) {
    int object = -1;
    int member = -1;
    GomRefType kind = GRT_NONE;
    CGOM::Query(pad, &object, &member, -1, &kind);
    Component* c = Component::Index(object);
    const bool gevonden = c && kind >= GRT_SAVED && member >= 0;
    MeldNaam(Component::Index(Component::RootIndex()), pad, gevonden);
    if (!gevonden) return EVariant();
    return c->Method(member, EVariant::NULLVariant, false);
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
        if (Component* c = Kind(owner, {naam})) c->Reset();
    }
}

CBool* Vinkje(Component* aangifte, const char* sectie, const char* naam) {
    return dynamic_cast<CBool*>(Kind(aangifte, {sectie, naam}));
}

void ZetVinkje(CBool* vinkje, bool aan) {
    if (vinkje) vinkje->Geselecteerd(EVariant(aan), true, false);
}

}  // namespace modelpad

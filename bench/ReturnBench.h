#pragma once

// What the income-tax return benchmarks share: the model host of a build of this year for the
// return model, a member written as the screens write it, the persons of a joint return, and
// which rules a cold recomputation evaluates.

#include <string>
#include <utility>
#include <vector>

#include "form/model/Secties.h"
#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "runtime/model/Component.h"
#include "runtime/model/ModelHost.h"

// Installs itself as both model hosts for its lifetime; prefilled: the edition supports
// pre-filled data (CAppl::GOM::IsOvixVersion).
class ReturnBenchHost : public ModelHost, public ZQCModelHost {
public:
    explicit ReturnBenchHost(bool prefilled) : prefilled_(prefilled) {
        ModelHost::install(this);
        ZQCModelHost::install(this);
        RegistreerSecties();
    }
    ~ReturnBenchHost() override {
        ModelHost::install(nullptr);
        ZQCModelHost::install(nullptr);
    }
    int Jaar() const override { return 2012; }
    bool IsSelectedPartner() const override { return HostIsSelectedPartner(); }
    bool HostIsOvixVersion() const override { return prefilled_; }

private:
    bool prefilled_;
};

inline void Zet(Component* c, const char* member, const EVariant& v) {
    c->Method(c->MethodID(member), v, true);
}

// Both persons of a joint return identified, married, the partner filing jointly; born on
// 15 March and 20 May of the years given.
inline void GezamenlijkePersonen(ZQCGOM* root, int jaarAangever, int jaarPartner) {
    ZQCAangifte* a = root->Aangever();
    ZQCPartner* p = root->Partner();
    Zet(a->soFi(0), "sNr", EVariant("111222333"));
    Zet(a->geboorte(0), "dGeboorte", EVariant(15, 3, jaarAangever));
    Zet(a->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
    Zet(a->persoon(0)->rekNieuwVraag(0), "cAntwoord", EVariant('N'));
    Zet(a->burgerlijkeStaat(0)->getrouwdVraag(0), "cAntwoord", EVariant('J'));
    Zet(p->soFi(0), "sNr", EVariant("444555666"));
    Zet(p->geboorte(0), "dGeboorte", EVariant(20, 5, jaarPartner));
    Zet(p->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
    Zet(a->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
    Zet(a->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
}

using Regels = std::vector<std::pair<Component*, int>>;

// Adds the rules of the member tables of c (member numbers counted over its base tables) that a
// cold recomputation evaluates: no actions (they change the model or print), nor the overview's
// what-if totals, which reset the whole cache themselves.
inline void VoegRegelsToe(Component* c, Regels& rules) {
    int m = 0;
    for (const MemberTable* t = c->ObjectMembers(); t; t = t->base) {
        for (int e = 0; e < t->count; ++e, ++m) {
            const std::string name = t->entries[e].name;
            // Actions and button clicks act on the model and may ask the user: not computations.
            if (t->entries[e].kind != GRT_RULE || name.rfind("ACT", 0) == 0 ||
                name.rfind("CLK", 0) == 0)
                continue;
            if (name == "HulpTotaalZQPVVrijgesteldeInkomsten" ||
                name == "VIStextEffectBelastingPartner")
                continue;
            rules.emplace_back(c, m);
        }
    }
}

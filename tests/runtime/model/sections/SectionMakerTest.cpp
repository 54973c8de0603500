// Sections made from above: a child whose class the owner's library does not know is made
// through the owner's maker slot, with the class a library above registered, in the owner's
// order and under its name; a slot nobody filled stops the process. Class-wide arrays are
// numbered by their rank, not by the order the static initialisers happened to run.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "runtime/model/Component.h"
#include "runtime/model/SectieMaker.h"
#include "tests/support/TestHost.h"

namespace {

class TDeel : public Component {
public:
    void Create() override {}
};

// The typed view the owner knows; the section's classes derive from it.
class TSectie : public Component {
public:
    virtual std::string Soort() = 0;
    void Create() override {}
};
class TStandIn : public TSectie {
public:
    std::string Soort() override { return "stand-in"; }
};
class TEigen : public TSectie {
public:
    std::string Soort() override { return "eigen"; }
    void Create() override { deel.Create(this, "deel", 1); }
    ComponentArrayOf<TDeel> deel;
};

class TPersoon : public Component {
public:
    ComponentArrayOf<TDeel> voor;
    ComponentArrayOf<TSectie> sectie;
    ComponentArrayOf<TDeel> na;
    static constinit inline SectieMaker<TSectie> maakSectie{"sectie"};
    // Class-wide arrays, declared (so constructed) in another order than their ranks.
    static inline ComponentArrayOf<TDeel> _laat{2};
    static inline ComponentArrayOf<TDeel> _zonderRang;
    static inline ComponentArrayOf<TDeel> _vroeg{1};

    void Create() override {
        voor.Create(this, "voor", 1);
        maakSectie.Maak(sectie, this, "sectie", 1);
        na.Create(this, "na", 1);
        _zonderRang.Create(this, "zonderRang", 1);
        _laat.Create(this, "laat", 1);
        _vroeg.Create(this, "vroeg", 1);
    }
};

// An owner whose slot no library fills.
class TOnvolledig : public Component {
public:
    ComponentArrayOf<TSectie> sectie;
    static constinit inline SectieMaker<TSectie> maakSectie{"onvolledig.sectie"};
    void Create() override { maakSectie.Maak(sectie, this, "sectie", 1); }
};

template <class Persoon>
class TRoot : public Component {
public:
    static void* operator new(std::size_t size) {
        ComponentArray::StaticsOff();
        return ::operator new(size);
    }
    static void operator delete(void* p) { ::operator delete(p); }

    ComponentArrayOf<Persoon> aangever;
    ComponentArrayOf<Persoon> partner;
    void Create() override {
        aangever.Create(this, "aangever", 1);
        partner.Create(this, "partner", 1);
    }
};

std::vector<std::string> Namen() {
    std::vector<std::string> names;
    for (int i = 0; i < Component::Count(); ++i)
        names.push_back(Component::Index(i)->Name());
    return names;
}

class SectionMaker : public ::testing::Test {
protected:
    void TearDown() override { delete root; }
    void Bouw() {
        root = new TRoot<TPersoon>;
        ASSERT_EQ(root->Init(), 0);
    }
    ScopedTestHost host;
    TRoot<TPersoon>* root = nullptr;
};

TEST_F(SectionMaker, TheRegisteredClassIsMadeInTheOwnersOrderAndASectionsClassReplacesAStandIn) {
    TPersoon::maakSectie.RegistreerStandIn<TStandIn>();
    TPersoon::maakSectie.Registreer<TEigen>();
    TPersoon::maakSectie.RegistreerStandIn<TStandIn>();  // comes too late: the section's stays
    Bouw();
    TPersoon* a = root->aangever(0);
    EXPECT_EQ(a->sectie(0)->Soort(), "eigen");
    EXPECT_EQ(typeid(*root->partner(0)->sectie(0)), typeid(TEigen));
    EXPECT_EQ(a->sectie(0)->Base(), a);
    EXPECT_STREQ(a->sectie(0)->Name(), "sectie");
    // Shared arrays by rank (then the unranked one), then the root and each person's children
    // in creation order, the section's own child with it.
    EXPECT_EQ(Namen(), (std::vector<std::string>{"vroeg", "laat", "zonderRang", "GOM", "aangever",
                                                 "voor", "sectie", "deel", "na", "partner", "voor",
                                                 "sectie", "deel", "na"}));
}

TEST_F(SectionMaker, ASlotNobodyFilledStopsTheModelAndNamesTheSection) {
    EXPECT_DEATH(
        {
            auto* onvolledig = new TRoot<TOnvolledig>;
            onvolledig->Init();
        },
        "no class registered for the section \"onvolledig.sectie\"");
}

}  // namespace

#pragma once

// What the script tests, the in-process walks and the script fuzz target share, without a test
// framework: a small model of two persons (an amount, a text, a flag, a date and a rule), an
// application object with the program's identity over that model, and the root of one parsed
// content script.

#include "engine/appl/Appl.h"
#include "engine/controllers/GroupControllers.h"
#include "engine/controllers/ParserController.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "tests/support/StubRoot.h"

namespace scriptmodel {

// A person with a value of each kind the scripts show, and a rule.
class Persoon : public CAangifte {
public:
    GOM_MEMBERS(Persoon, CAangifte);
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(20));
    GOM_SAVED(bVlag, Vlag, AD_BOOLEAN);
    GOM_SAVED(dDatum, Datum, AD_DATUM);
    GOM_RULE(Dubbel);
    GOM_END_MEMBERS();
};

inline EVariant Persoon::Dubbel(const EVariant&, bool, bool) {
    return Bedrag();
}

class Root : public StubRoot {
public:
    void Create() override {
        aangever.Create<Persoon>(this, "aangever", 1);
        partner.Create<Persoon>(this, "partner", 1);
        CGOM::Create();
    }
};

// The application object with the program's identity over the small model; what it serves of
// the archives is the deriving class's.
class Appl : public CAppl {
public:
    Appl() {
        SetProgrammaCode("ZQ");
        SetProgrammaType(('Z' << 8) | 'Q');
        SetJaar(2012);
        SetProgrammaTitel("Velmora 2012");
    }
    bool CreateGOM() override {
        Cache::Create(100);
        return new Root != nullptr;
    }
};

}  // namespace scriptmodel

// The root of one parsed content script, without a screen around it: its panel is its only
// child, and it records nothing.
class PanelRoot : public ParserController {
public:
    PanelRoot() {
        panel = new PanelController;
        AddSubController(panel, true);
    }
    void SetScope(const char*) override {}
    void SetButtons(unsigned int) override {}
    BaseController* GetPanel() override { return panel; }
    void EndScope() override {}

    PanelController* panel = nullptr;
};

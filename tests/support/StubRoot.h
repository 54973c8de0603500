#pragma once

// A model root whose income-tax operations give fixed answers, for tests that build a small
// model of their own: derive from it, create the children in Create() and set the answers.

#include "runtime/model/GOM.h"
#include "runtime/values/EVariant.h"

class StubRoot : public CGOM {
public:
    GOM_OVERRIDE(HeeftFiscalePartner) { return EVariant(fiscalePartner); }
    GOM_OVERRIDE(VDone) { return EVariant(vdone); }
    bool Gezamenlijk() override { return gezamenlijk; }
    bool SelectSubject(const char*) override { return selectSubject; }
    bool LeesVorigJaar(const char*, const char*) override { return false; }
    bool NeemOverVorigJaar() override { return false; }

    bool fiscalePartner = false;
    bool vdone = false;
    bool gezamenlijk = false;
    bool selectSubject = false;
};

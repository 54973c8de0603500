#pragma once

// What the model benchmarks share: a model root with a declarant and a partner of the
// benchmark's own return class (always a fiscal partner, never done, no take-over), and the
// model host of a build of this year.

#include <string>

#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"

template <class Person>
class BenchRoot : public CGOM {
public:
    GOM_OVERRIDE(HeeftFiscalePartner) { return EVariant(true); }
    GOM_OVERRIDE(VDone) { return EVariant(false); }
    bool Gezamenlijk() override { return false; }
    bool SelectSubject(const char*) override { return false; }
    bool LeesVorigJaar(const char*, const char*) override { return false; }
    bool NeemOverVorigJaar() override { return false; }

    void Create() override {
        aangever.template Create<Person>(this, "aangever", 1);
        partner.template Create<Person>(this, "partner", 1);
        CGOM::Create();
    }
    void NameFile(const std::string& name) { mBestandNaam = name; }
    // The declarant (0) or the partner (1).
    Person* Persoon(int i) const { return static_cast<Person*>(i == 0 ? aangever(0) : partner(0)); }
};

class BenchHost : public ModelHost {
public:
    int Jaar() const override { return 2012; }
    const char* Signature() const override { return signature.c_str(); }
    std::string signature = "Feb  6 2013 09:14:23";
};

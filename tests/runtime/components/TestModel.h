#pragma once

// A small return model written the way every model class is written: a root with the two
// persons' returns (built by the same code), a text component in an array of one, rows in an
// array of three (each with a detail child) and a section both persons share (static).
//
// Index layout after Init:
//   0 box3 (shared section)   1 box3.posten(0)   2 box3.posten(1)
//   3 GOM (root)
//   4 aangever  5-7 regels(0..2)  8-10 detail of regels(2), (1), (0)
//   11 partner  12-14 regels(0..2)  15-17 detail of regels(2), (1), (0)
//   18 txt

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/model/Cache.h"
#include "runtime/model/Component.h"
#include "runtime/model/Transaction.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TestHost.h"

// What the model reports while a test runs.
struct ModelLog {
    std::vector<int> resets;            // objects in the order of their ResetDataHook
    std::vector<int> inits;             // objects in the order of their InitData
    int dubbelCalls = 0;                // computations of TRegel::Dubbel
    int validateCalls = 0;              // calls of TAangifte::Validate
    std::vector<std::string> afterSet;  // members announced to TRegel::evtAfterSetValue
};
extern ModelLog gLog;

// Every test component logs its resets.
class TNode : public Component {
public:
    void ResetDataHook() override { gLog.resets.push_back(Item()); }
    void InitData() override { gLog.inits.push_back(Item()); }
};

class TDetail : public TNode {
public:
    GOM_MEMBERS(TDetail, TNode);
    GOM_SAVED(sNotitie, Notitie, TextKind(20));
    GOM_END_MEMBERS();

    void Create() override {}
};

// A row with a done mark and a virtual emptiness rule.
class TRegelBasis : public TNode {
public:
    GOM_MEMBERS(TRegelBasis, TNode);
    GOM_SAVED(bDone, Done, AD_BOOLEAN);
    GOM_VRULE(IsLeeg);
    GOM_END_MEMBERS();

    void Create() override {}
};

class TAangifte;

class TRegel : public TRegelBasis {
public:
    GOM_MEMBERS(TRegel, TRegelBasis);
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(60));
    GOM_TRANSIENT(sPin, Pin, TextKind(5));
    GOM_RULE(Dubbel);
    GOM_END_MEMBERS();

    GOM_OVERRIDE(IsLeeg);

    ComponentArrayOf<TDetail> detail;
    int index = 0;

    void Create() override { detail.Create(this, "detail", 1); }
    // A row applies while its index is below the person's row count.
    bool Valid() override;
    void evtAfterSetValue(MemberFn member) override;
};

// The section both persons share.
class TGedeeld : public TNode {
public:
    GOM_MEMBERS(TGedeeld, TNode);
    GOM_SAVED(wVermogen, Vermogen, AD_WAARDE);
    GOM_RULE(Totaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<TDetail> posten;

    void Create() override { posten.Create(this, "posten", 2); }
};

// One person's return.
class TAangifte : public TNode {
public:
    GOM_MEMBERS(TAangifte, TNode);
    GOM_SAVED(sNaam, Naam, TextKind(40));
    GOM_SAVED(aAantal, Aantal, WS_GETAL);
    GOM_SAVED(dGeboorte, Geboorte, AD_DATUM);
    GOM_RULE(BDRTotaal);
    GOM_END_MEMBERS();

    ComponentArrayOf<TRegel> regels;
    static inline ComponentArrayOf<TGedeeld> box3;  // exists before the root: shared
    double totaal = 0;                              // what BDRTotaal answers

    void Create() override;
    void InitData() override;
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;
};

class TTxt : public TNode {
public:
    GOM_MEMBERS(TTxt, TNode);
    GOM_SAVED(sTekst, Tekst, AD_STRING);
    GOM_END_MEMBERS();

    void Create() override {}
};

class TGOM : public TNode {
public:
    // Allocating the root ends the time of shared (static) arrays.
    static void* operator new(std::size_t size) {
        ComponentArray::StaticsOff();
        return ::operator new(size);
    }
    static void operator delete(void* p) { ::operator delete(p); }

    GOM_MEMBERS(TGOM, TNode);
    GOM_SAVED(versieNummer, VersieNummer, TextKind(3));
    GOM_TRANSIENT(bOvernemenDone, OvernemenDone, AD_BOOLEAN);
    GOM_RULE(PRTNaam);
    GOM_END_MEMBERS();

    ComponentArrayOf<TAangifte> aangever;
    ComponentArrayOf<TAangifte> partner;
    ComponentArrayOf<TTxt> txt;
    static inline bool skipTxt = false;  // leaves txt uncreated (Init must report it)

    void Create() override;
};

// Builds the model for one test and takes it down after.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TAangifte* A() const { return gom->aangever(0); }
    TAangifte* P() const { return gom->partner(0); }
    TGedeeld* Box3() const { return TAangifte::box3(0); }
    static int Id(const char* name, int parent) { return Component::ObjectID(name, parent); }

    RecordingHost host;
    TGOM* gom = nullptr;
};

// Reads a member plainly (none value, no raw, no notify).
inline EVariant Read(Component* c, const char* member) {
    return c->Method(c->MethodID(member), EVariant::NULLVariant, false);
}

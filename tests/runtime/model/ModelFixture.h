#pragma once

// A model root with everything the real root has below it (settings, file-management choice,
// text placeholders, untick list, take-over, print settings) and two test persons built by the
// same code, each with a section both persons share.
//
// Below each person: the children every return has, "gegevens" (a text and a transient member),
// "wBedrag" (a child named like a member of its person) and the shared section "gedeeld".

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "tests/support/ModelRoot.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TestHost.h"

// Components that log their InitData and ResetDataHook by object index.
struct ModelLog {
    std::vector<int> inits;
    std::vector<int> resets;
    int dubbelCalls = 0;
    int validateCalls = 0;
};
extern ModelLog gLog;

class TGegevens : public Component {
public:
    GOM_MEMBERS(TGegevens, Component);
    GOM_SAVED(sDigest, Digest, TextKind(40));
    GOM_TRANSIENT(sUrl, Url, TextKind(80));
    GOM_END_MEMBERS();

    void Create() override {}
    void InitData() override { gLog.inits.push_back(Item()); }
    void ResetDataHook() override { gLog.resets.push_back(Item()); }
};

// The section both persons share.
class TGedeeld : public Component {
public:
    GOM_MEMBERS(TGedeeld, Component);
    GOM_SAVED(wVermogen, Vermogen, AD_WAARDE);
    GOM_END_MEMBERS();

    ComponentArrayOf<TGegevens> posten;

    void Create() override { posten.Create(this, "posten", 2); }
    void InitData() override { gLog.inits.push_back(Item()); }
    void ResetDataHook() override { gLog.resets.push_back(Item()); }
};

class TPersoon : public CAangifte {
public:
    GOM_MEMBERS(TPersoon, CAangifte);
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_SAVED(aAantal, Aantal, WS_GETAL);
    GOM_RULE(Dubbel);
    GOM_END_MEMBERS();

    ComponentArrayOf<TGegevens> gegevens;
    ComponentArrayOf<TGegevens> wBedragDetail;         // registered as "wBedrag", like the member
    static inline ComponentArrayOf<TGedeeld> gedeeld;  // exists before the root: shared

    void Create() override;
    void InitData() override;
    void ResetDataHook() override { gLog.resets.push_back(Item()); }
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;
};

class TRoot : public CGOM {
public:
    GOM_OVERRIDE(HeeftFiscalePartner);
    GOM_OVERRIDE(VDone);
    bool Gezamenlijk() override { return false; }
    bool SelectSubject(const char*) override { return false; }
    bool LeesVorigJaar(const char*, const char*) override { return false; }
    bool NeemOverVorigJaar() override { return false; }

    void Create() override;
    void InitData() override { gLog.inits.push_back(Item()); }
    void ResetDataHook() override { gLog.resets.push_back(Item()); }

    void NameFile(const char* name) { mBestandNaam = name; }

    static inline bool fiscalePartner = true;
};

// The application as the model sees it: the selected person, the message texts ("M<n>"; 1500
// the supplier code), the screen-set number and the user's data folder; messages are recorded.
class ModelTestHost : public RecordingHost {
public:
    using RecordingHost::RecordingHost;

    const char* GetMelding(int number, bool* found) override;
    const char* SchermNummer() const override { return schermNummer.c_str(); }
    bool IsSelectedPartner() const override { return partnerSelected; }
    bool GetInstelbaarPadIndicator() const override { return padIndicator; }
    const char* GetInstelbaarPad() const override { return pad.c_str(); }

    bool partnerSelected = false;
    bool padIndicator = false;
    std::string pad;
    std::string schermNummer = "11";
    std::string leveranciersCode = "KVIB";
};

// Makes a root for each test, registers the model with a first CreateNewGOM and deletes the
// root afterwards.
class ModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Cache::Create(1000); }
    void SetUp() override;
    void TearDown() override;

    TPersoon* Aangever() const { return static_cast<TPersoon*>(root->aangever(0)); }
    TPersoon* Partner() const { return static_cast<TPersoon*>(root->partner(0)); }
    static int Id(const char* name, int parent) { return Component::ObjectID(name, parent); }
    int RootId() const { return root->Item(); }

    ModelTestHost host;
    std::optional<ScopedModelRoot<TRoot>> model;
    TRoot* root = nullptr;
};

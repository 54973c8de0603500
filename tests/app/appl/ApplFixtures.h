#pragma once

// The income-tax application object over a small model root, with a submission double and a
// headless platform factory.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/appl/ZQCAppl.h"
#include "engine/appl/Appl.h"
#include "engine/appl/Submission.h"
#include "engine/controllers/BaseController.h"
#include "engine/messages/MessageStack.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "runtime/text/TextReplacer.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestPlatformFactory.h"

// A component with a long text member: where a test submission stores the signing address.
class TUrl : public Component {
public:
    GOM_MEMBERS(TUrl, Component);
    GOM_SAVED(sUrl, Url, TextKind(4000));
    GOM_END_MEMBERS();
    void Create() override {}
};

// A model root with the two persons' returns, the program-wide children and a child "test".
class TestRoot : public CGOM {
public:
    static CGOM* Make() { return new TestRoot; }

    EVariant HeeftFiscalePartner(const EVariant&, bool, bool) override {
        return EVariant(fiscalePartner);
    }
    EVariant VDone(const EVariant&, bool, bool) override { return EVariant(vdone); }
    bool Gezamenlijk() override { return gezamenlijk; }
    bool SelectSubject(const char*) override { return true; }
    bool LeesVorigJaar(const char*, const char*) override { return false; }
    bool NeemOverVorigJaar() override { return false; }
    bool VerzendenAangever() override { return aangeverVerzendt; }
    bool VerzendenPartner() override { return partnerVerzendt; }

    void Create() override {
        aangever.Create(this, "aangever", 1);
        partner.Create<CPartner>(this, "partner", 1);
        test.Create(this, "test", 1);
        CGOM::Create();
    }

    ComponentArrayOf<TUrl> test;
    bool fiscalePartner = false;
    bool gezamenlijk = false;
    bool vdone = false;
    bool aangeverVerzendt = true;
    bool partnerVerzendt = false;
};

// Records what the application hands to the submission, and answers like the service: stores
// the signing address at the path it was given and queues the service's warnings.
class FakeSubmission : public Submission {
public:
    FakeSubmission() { Submission::install(this); }
    ~FakeSubmission() override { Submission::install(nullptr); }
    FakeSubmission(const FakeSubmission&) = delete;
    FakeSubmission& operator=(const FakeSubmission&) = delete;

    bool VerzendVexa(const char** list, const char* urlPath, const char* digestPath) override {
        ++calls;
        subjects.clear();
        for (const char** s = list; s && *s; ++s)
            subjects.push_back(*s);
        this->urlPath = urlPath ? urlPath : "";
        this->digestPath = digestPath ? digestPath : "";
        if (!ok) return false;
        int object = -1;
        int member = -1;
        CAppl::QueryIds(urlPath, &object, &member, -1, nullptr);
        if (object >= 0 && member >= 0) {
            CAppl::QuerySet(object, member, EVariant(url.c_str()), true);
        }
        for (const std::string& warning : warnings)
            MessageStack::CreateMessage(eMsgWarning, warning.c_str());
        return true;
    }

    int calls = 0;
    std::vector<std::string> subjects;
    std::string urlPath;
    std::string digestPath;
    bool ok = true;
    std::string url;
    std::vector<std::string> warnings;
};

// The income-tax application object with message texts "M<n>" and a recorded PIN submission.
class TestZQCAppl : public ZQCAppl {
public:
    const char* GetMelding(int number, bool* found) override {
        std::string& text = texts[number];
        if (text.empty()) text = "M" + std::to_string(number);
        if (found) *found = true;
        return text.c_str();
    }

    bool DoVerzendPIN(const char** list, const char* code) override {
        pinCalls.push_back({});
        for (const char** s = list; s && *s; ++s)
            pinCalls.back().subjects.push_back(*s);
        pinCalls.back().code = code ? code : "";
        pinCalls.back().helpTopic = HulpTopicNrVerzenden();
        return pinResult;
    }

    using CAppl::SetHulpTopicNrVerzenden;

    struct PinCall {
        std::vector<std::string> subjects;
        std::string code;
        int helpTopic = 0;
    };
    std::vector<PinCall> pinCalls;
    bool pinResult = true;
    std::map<int, std::string> texts;
};

// The screen layer: counts what the application asks of the current screen and the main
// controller, and answers the question whether to save the open screen's changes.
class RecordingScreens : public ScreenHost {
public:
    void Refresh() override { ++refreshes; }
    void Restart() override { ++restarts; }
    bool SaveChanges() override {
        ++saveQuestions;
        return saveAnswer;
    }

    int refreshes = 0;
    int restarts = 0;
    int saveQuestions = 0;
    bool saveAnswer = true;
};

// The application with a fresh model for each test; returns are written into a data directory
// below a temporary home.
class ApplTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZQCAppl::SetGOMMaker(&TestRoot::Make);
        ASSERT_TRUE(appl.CreateGOM());
        CGOM::CreateNewGOM(true);
        ASSERT_TRUE(appl.SetDatDir(nullptr));
        root = static_cast<TestRoot*>(CGOM::getGOM());
        CTextReplacer::Create();
        ScreenHost::install(&screens);
        appl.SetProgrammaLeverancierCode("KVIB");
        CAppl::GOM::SelectAangever();
    }
    void TearDown() override {
        CTextReplacer::Delete();
        ScreenHost::install(nullptr);
        while (CAppl::TxInTransaction())
            CAppl::TxRollbackGom();
        MessageStack::Delete();
        CAppl::DeleteGom();
        ZQCAppl::SetGOMMaker(nullptr);
        CAppl::SetActiveTaskScriptSource(nullptr);
    }

    CVerzend* Verzend(CAangifte* person) const { return person->verzend(0); }
    CVerzend* VerzendAangever() const { return Verzend(root->aangever(0)); }
    CVerzend* VerzendPartner() const { return Verzend(root->partner(0)); }

    // Texts of the message boxes shown so far.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const ShownMessage& m : factory.messages())
            texts.push_back(m.text);
        return texts;
    }

    TestPlatformFactory factory;
    TempDir home;
    ScopedHome scopedHome{home.path()};
    TestZQCAppl appl;
    FakeSubmission submission;
    RecordingScreens screens;
    TestRoot* root = nullptr;
};

#pragma once

// The whole income-tax model for a test: the concrete root with both persons' returns, a host
// that answers the application's questions and records prints and queued messages, and small
// helpers to fill in a household.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "form/box1/Box1.h"
#include "form/model/Secties.h"
#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "tests/support/ModelRoot.h"
#include "tests/support/TestHost.h"

class ReturnHost : public ScopedTestHost, public ZQCModelHost {
public:
    ReturnHost() { ZQCModelHost::install(this); }
    ~ReturnHost() override { ZQCModelHost::install(nullptr); }

    bool IsSelectedPartner() const override { return HostIsSelectedPartner(); }
    bool HostIsOvixVersion() const override { return ovix; }
    bool HostStartingGUI() const override { return starting; }
    bool IsDranvikVersion() const override { return dranvik; }
    const char* SchermNummer() const override { return "11"; }
    const char* Signature() const override { return signature.c_str(); }
    const char* GetDatDir() const override { return datDir.c_str(); }
    const char* GetAppDatDir() override { return datDir.c_str(); }
    const char* HostEDILeverancierCode() override { return "KVIB"; }
    void CreateMessage(int severity, const char* text, BaseController*, int style) override {
        messages.push_back(text ? text : "");
    }
    // The text of message n from meldingen, else the default host's.
    const char* GetMelding(int number, bool* found) override {
        const auto it = meldingen.find(number);
        if (it == meldingen.end()) return ScopedTestHost::GetMelding(number, found);
        if (found) *found = true;
        return it->second.c_str();
    }
    struct Print {
        std::string script;
        std::string file;
        bool preview = false;
        bool partnerSelected = false;
    };
    bool HostDoPrint(const char* script, bool, const char* file, bool preview) override {
        prints.push_back({script, file ? file : "", preview, HostIsSelectedPartner()});
        return true;
    }

    bool ovix = true;  // the installed edition supports pre-filled data
    bool starting = false;
    bool dranvik = false;
    std::string signature = "Dec 13 2026 12:00:00";
    std::string datDir;
    std::vector<std::string> messages;
    std::map<int, std::string> meldingen;
    std::vector<Print> prints;
};

// A fresh model for each test, the root of class Root over a host of class Host (a ReturnHost
// that answers more). Values are written raw unless a test says otherwise.
template <class Root = ZQCGOM, class Host = ReturnHost>
class ReturnModelTest : public ::testing::Test {
protected:
    // A fresh rules' table for each suite (it grows when a return needs more).
    static void SetUpTestSuite() {
        Cache::Delete();
        Cache::Create(10000);
    }
    void SetUp() override {
        host.HostSelectPerson(false);
        NewModel();
    }
    void TearDown() override { model.reset(); }
    // Deletes the model (if any) and makes a new one.
    void NewModel() {
        RegistreerSecties();
        model.reset();
        model.emplace(true);
        root = model->get();
        ASSERT_NE(root, nullptr);
    }

    ZQCAangifte* A() const { return root->Aangever(); }
    ZQCPartner* P() const { return root->Partner(); }
    static void Antwoord(CVraag* vraag, char c) { vraag->Antwoord(EVariant(c), true); }
    // Writes a value the way a screen does (through the root, which resets the cache).
    static void Zet(Component* c, const char* member, const EVariant& value) {
        const int m = c->MethodID(member);
        ASSERT_GE(m, 0) << member;
        CGOM::Query(c->Item(), m, value, true, nullptr);
    }
    // A declarant with a citizen number and a birth date, married (so with a fiscal partner for
    // the whole year) to a partner with a number and a birth date.
    void Huishouden(bool metPartner) {
        Zet(A()->soFi(0), "sNr", EVariant("111222333"));
        Zet(A()->geboorte(0), "dGeboorte", EVariant(15, 3, 1960));
        Zet(A()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
        Zet(A()->persoon(0)->rekNieuwVraag(0), "cAntwoord", EVariant('N'));
        if (!metPartner) {
            Zet(A()->burgerlijkeStaat(0)->getrouwdVraag(0), "cAntwoord", EVariant('N'));
            return;
        }
        Zet(A()->burgerlijkeStaat(0)->getrouwdVraag(0), "cAntwoord", EVariant('J'));
        Zet(A()->burgerlijkeStaat(0)->getrouwd(0)->heleJaarVraag(0), "cAntwoord", EVariant('J'));
        Zet(P()->soFi(0), "sNr", EVariant("444555666"));
        Zet(P()->geboorte(0), "dGeboorte", EVariant(20, 5, 1962));
    }

    Host host;
    std::optional<ScopedModelRoot<Root>> model;
    Root* root = nullptr;
};

#pragma once

// A small return model, an application object whose message-template archive is a map of
// fixture texts, and helpers for the XML document tests.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/appl/Appl.h"
#include "engine/controllers/MessageController.h"
#include "engine/messages/MessageStack.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "tests/support/StubRoot.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestPlatformFactory.h"
#include "xml/XmlDocument.h"
#include "xml/XmlDocumentController.h"

// One row of a list: an amount and a text; the text "fout" is refused by the row's own check.
class XRegel : public Component {
public:
    GOM_MEMBERS(XRegel, Component);
    GOM_SAVED(wBedrag, Bedrag, AmountKind(2));
    GOM_SAVED(sTekst, Tekst, TextKind(20));
    GOM_END_MEMBERS();

    bool Validate(MemberFn fn, const EVariant& value, BaseController*) override {
        return !(Tekst_CMP(fn) && value == EVariant("fout"));
    }
    bool QueryValidateValue(int member, const char* text) override {
        return !(member == MethodID("sTekst") && std::string(text) == "fout");
    }
    void Create() override {}
};

// A person's return with values of several kinds, a transient text, a rule that takes the copy
// number and a list of three rows. The amount 13 is refused by the section's own check.
class XPersoon : public CAangifte {
public:
    GOM_MEMBERS(XPersoon, CAangifte);
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_SAVED(dDatum, Datum, DateKind(false, false));
    GOM_SAVED(sLeeg, Leeg, TextKind(20));
    GOM_SAVED(cLetter, Letter, AD_CHAR);
    GOM_TRANSIENT(sNotitie, Notitie, TextKind(20));
    GOM_RULE(Plus);
    GOM_END_MEMBERS();

    bool Validate(MemberFn fn, const EVariant& value, BaseController*) override {
        return !(Bedrag_CMP(fn) && value == EVariant(13));
    }
    void Create() override {
        regels.Create(this, "regels", 3);
        CAangifte::Create();
    }

    ComponentArrayOf<XRegel> regels;
};

class XRoot : public StubRoot {
public:
    void Create() override {
        aangever.Create<XPersoon>(this, "aangever", 1);
        partner.Create<XPersoon>(this, "partner", 1);
        CGOM::Create();
    }
    XPersoon* A() { return static_cast<XPersoon*>(aangever(0)); }
};

// The application object: its message-template archive ("EFR") is the map templates.
class XmlAppl : public CAppl {
public:
    XmlAppl() {
        SetProgrammaCode("ZQ");
        SetProgrammaType(('Z' << 8) | 'Q');
        SetJaar(2012);
        CAppl::VoorinvulFile().Set("", "", "ZQV2012", "Aangifte");
    }
    bool CreateGOM() override {
        Cache::Create(100);
        return new XRoot != nullptr;
    }
    char* GetReposStream(const char* name, const char* type, long* size) override {
        if (std::string(type) != "EFR") return nullptr;
        const auto it = templates.find(name);
        if (it == templates.end()) return nullptr;
        handedOut = it->second;
        if (size) *size = static_cast<long>(handedOut.size() + 1);
        return handedOut.data();
    }
    void FreeReposBuffer(const char* type) override { ++freed; }

    std::map<std::string, std::string> templates;
    std::string handedOut;
    int freed = 0;
};

// The model and the application for one test.
class XmlModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(appl.CreateGOM());
        ASSERT_TRUE(CAppl::CreateNewGom());
        root = static_cast<XRoot*>(CAppl::GetGOM());
    }
    void TearDown() override {
        CAppl::DeleteGom();
        while (CAppl::TxInTransaction())
            CAppl::TxRollbackGom();
        MessageStack::Delete();
    }
    // A controller for template kind over the fixture text.
    WxXmlDocumentController* Make(XMLTemplate kind, const std::string& text, bool progress = false,
                                  bool unob = false) {
        static const char* const names[] = {"ediframe.txt", "ondertek.txt", "vexameta.txt",
                                            "pinmeta.txt", "ovixtempl.txt"};
        appl.templates[names[kind]] = text;
        return static_cast<WxXmlDocumentController*>(
            XmlDocumentController::CreateDocumentController(kind, progress, unob));
    }

    TestPlatformFactory factory;
    XmlAppl appl;
    XRoot* root = nullptr;
};

// Parses text into a fresh document; fails the test when it does not parse.
inline std::unique_ptr<WxXmlDocument> Parse(const std::string& text) {
    auto document = std::make_unique<WxXmlDocument>();
    EXPECT_TRUE(document->ParseTemplate(text)) << document->GetParseError();
    return document;
}

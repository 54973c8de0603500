// The application object's model facade: access by ids, the sent-return guard, the screen
// transactions, the model's lifetime, the messages for the return files and what it asks of the
// layers above it.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/appl/Appl.h"
#include "engine/appl/ModelReferences.h"
#include "engine/appl/PrintService.h"
#include "engine/appl/ScreenStack.h"
#include "engine/controllers/MessageController.h"
#include "engine/messages/MessageStack.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/text/Messages.h"
#include "runtime/values/Valuta.h"
#include "tests/support/StubRoot.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestPlatformFactory.h"

namespace {

// A person's return with an amount, a text and a rule with a parameter; the amount 13 is refused
// by the section's own check.
class Persoon : public CAangifte {
public:
    GOM_MEMBERS(Persoon, CAangifte);
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(60));
    GOM_RULE(Plus);
    GOM_END_MEMBERS();

    bool Validate(MemberFn fn, const EVariant& value, BaseController*) override {
        return !(Bedrag_CMP(fn) && value == EVariant(13));
    }
};

// A rule with a parameter: the amount plus the argument.
EVariant Persoon::Plus(const EVariant& value, bool, bool) {
    return Bedrag() + value;
}

class Root : public StubRoot {
public:
    Root() { fiscalePartner = true; }
    void Create() override {
        aangever.Create<Persoon>(this, "aangever", 1);
        partner.Create<Persoon>(this, "partner", 1);
        CGOM::Create();
    }
    void NameFile(const char* name) { mBestandNaam = name; }
};

// The application with the identity of the income-tax program and the installed resources.
class FacadeAppl : public CAppl {
public:
    FacadeAppl() {
        SetProgrammaCode("ZQ");
        SetProgrammaType(('Z' << 8) | 'Q');
        SetJaar(2012);
        SetBinDir((InstallDir() + "/bin").c_str());
        SetResDir();
    }
    bool CreateGOM() override {
        Cache::Create(100);
        return new Root != nullptr;
    }
    // Asks for a message while the texts are being loaded.
    char* GetReposStream(const char* name, const char* type, long* size) override {
        if (askWhileLoading) nested = GetMelding(1810, nullptr);
        return CAppl::GetReposStream(name, type, size);
    }

    bool askWhileLoading = false;
    std::string nested;
};

// Takes the queued messages off the stack, newest first.
std::vector<std::string> TakeQueued() {
    std::vector<std::string> texts;
    while (Message* message = MessageStack::Pop()) {
        texts.push_back(message->GetText());
    }
    return texts;
}

class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(appl.CheckMeldingFile());
        ASSERT_TRUE(appl.CreateGOM());
        ASSERT_TRUE(CAppl::CreateNewGom());
        root = static_cast<Root*>(CAppl::GetGOM());
        aangever = root->aangever(0)->Item();
        bedrag = root->aangever(0)->MethodID("wBedrag");
    }
    void TearDown() override {
        CAppl::DeleteGom();
        CAppl::AcceptValue(true, false);
        while (CAppl::TxInTransaction())
            CAppl::TxRollbackGom();
        MessageStack::Delete();
    }
    std::string Text(int number) { return appl.GetMelding(number, nullptr); }

    TestPlatformFactory factory;
    FacadeAppl appl;
    Root* root = nullptr;
    int aangever = -1;
    int bedrag = -1;
};

TEST_F(FacadeTest, ModelAccessByIds) {
    int object = -1, member = -1;
    GomRefType kind = GRT_NONE;
    EXPECT_EQ(CAppl::QueryIds("/aangifte.wBedrag", &object, &member, -1, &kind), bedrag);
    EXPECT_EQ(object, aangever);
    EXPECT_EQ(kind, GRT_SAVED);
    EXPECT_STREQ(CAppl::QueryFullName(object, member), "aangever.wBedrag");

    bool changed = false;
    CAppl::QuerySet(aangever, bedrag, EVariant(40), false, &changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(Int(CAppl::QueryGet(aangever, bedrag)), 40);
    const int plus = root->aangever(0)->MethodID("Plus", GRT_RULE);
    EXPECT_EQ(Int(CAppl::QueryArgGet(aangever, plus, EVariant(2))), 42);
    EXPECT_EQ(Int(CAppl::QueryGet(aangever, bedrag)), 40);

    EXPECT_EQ(CAppl::QueryMaxSize(aangever, root->aangever(0)->MethodID("sOmschrijving")), 60);
    EXPECT_EQ(CAppl::QueryMaxSize(aangever, bedrag), 0);
    EXPECT_TRUE(CAppl::QueryValid(aangever));
    EXPECT_FALSE(CAppl::QueryValid(-1));

    // The model runtime writes back through the same entry.
    ModelHost::get().HostQuerySet(aangever, bedrag, EVariant(7), true, nullptr);
    EXPECT_EQ(Int(CAppl::QueryGet(aangever, bedrag)), 7);
    EXPECT_FALSE(ModelHost::get().IsSelectedPartner());
}

// This program uses nothing of the layers above the application object by name, as the
// application object itself does not: their answers are in force all the same, from the start.
TEST_F(FacadeTest, TheLayersAboveAnswerInEveryProgramOfTheEngine) {
    EXPECT_NE(typeid(ModelReferences::get()), typeid(ModelReferences));
    EXPECT_NE(typeid(ScreenStack::get()), typeid(ScreenStack));
    EXPECT_NE(typeid(PrintService::get()), typeid(PrintService));

    // A text reference reads the model without any screen: its path starts at the root.
    CAppl::QuerySet(aangever, bedrag, EVariant(7));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s", "[@@<~f%.0f~aangifte.wBedrag>]");
    CAppl::ReplaceDynamicText(buffer, sizeof buffer, true);
    EXPECT_STREQ(buffer, "[7]");
}

TEST_F(FacadeTest, ValidationGivesAYesNoValue) {
    const EVariant ok = CAppl::QueryValidate(aangever, bedrag, "12", nullptr);
    EXPECT_EQ(ok.Type(), AD_BOOLEAN);
    EXPECT_TRUE(Bool(ok));
    EXPECT_FALSE(Bool(CAppl::QueryValidate(aangever, bedrag, "13", nullptr)));
    // A number out of range queues the model's error.
    EXPECT_FALSE(Bool(CAppl::QueryValidate(aangever, bedrag, "99999999999999", nullptr)));
    const std::vector<std::string> queued = TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0], Text(1013));
    EXPECT_EQ(CAppl::QueryValidateValue(aangever, bedrag, "12"), 1);
}

TEST_F(FacadeTest, ScreenTransactionsKeepTheValueBeforeTheScreen) {
    CAppl::QuerySet(aangever, bedrag, EVariant(10));
    EXPECT_TRUE(CAppl::TxBeginGom());
    EXPECT_TRUE(CAppl::TxInTransaction());
    EXPECT_TRUE(CAppl::TxIsEmpty());
    CAppl::QuerySet(aangever, bedrag, EVariant(20));
    CAppl::QuerySet(aangever, bedrag, EVariant(30));
    EXPECT_TRUE(CAppl::TxHasChangedGom(aangever, bedrag, true));
    EXPECT_EQ(Int(CAppl::QueryGetLast(aangever, bedrag)), 10);
    EXPECT_TRUE(CAppl::TxRollbackGom());
    EXPECT_EQ(Int(CAppl::QueryGet(aangever, bedrag)), 10);
    EXPECT_FALSE(CAppl::TxInTransaction());

    CAppl::TxBeginGom();
    CAppl::TxForceTx(true);
    EXPECT_TRUE(CAppl::TxHasChangedGom(-1, -1, false));
    CAppl::QuerySet(aangever, bedrag, EVariant(50));
    EXPECT_TRUE(CAppl::TxCommitGom());
    EXPECT_EQ(Int(CAppl::QueryGet(aangever, bedrag)), 50);
}

TEST_F(FacadeTest, SentReturnGuard) {
    // Off: the answer is the argument.
    EXPECT_TRUE(CAppl::AcceptValue(false, true));
    EXPECT_FALSE(CAppl::AcceptValue(false, false));

    EXPECT_TRUE(CAppl::AcceptValue(true, true));
    EXPECT_TRUE(CAppl::AcceptValue(false, false));
    // Outside a screen transaction nothing is asked.
    EXPECT_TRUE(CAppl::AcceptValue(false, true));
    EXPECT_TRUE(factory.messages().empty());

    // Inside a screen transaction of a return that was sent, a change is asked first.
    root->aangever(0)->verzend(0)->Done(EVariant(true));
    CAppl::TxBeginGom();
    factory.ScriptReplies({eMsgReplyNo, eMsgReplyNo, eMsgReplyYes});
    EXPECT_FALSE(CAppl::AcceptValue(false, true));
    EXPECT_FALSE(CAppl::AcceptValue(false, true));  // declined: the next change asks again
    EXPECT_TRUE(CAppl::AcceptValue(false, true));   // yes: the guard is off
    EXPECT_TRUE(CAppl::AcceptValue(false, true));
    ASSERT_EQ(factory.messages().size(), 3u);
    EXPECT_EQ(factory.messages()[0].severity, eMsgWarning);
    EXPECT_EQ(factory.messages()[0].style, eMsgStyleYesNo);

    // Starting a return disarms the guard; the runtime arms it through its host.
    ModelHost::get().HostAcceptValue(true, true);
    EXPECT_TRUE(appl.OpenNieuweAangifte());
    EXPECT_TRUE(CAppl::AcceptValue(false, true));
    EXPECT_EQ(factory.messages().size(), 3u);
}

TEST_F(FacadeTest, ReadAndWriteErrorTextsNameTheFile) {
    struct Case {
        int kind;
        int melding;
    };
    const Case reads[] = {{1, 2000}, {7, 2000}, {2, 2003}, {3, 2030},
                          {8, 2010}, {4, 2004}, {0, 2004}};
    char buffer[CAppl::kMaxMelding];
    for (const Case& c : reads) {
        const std::string expected = FormatMeldingText(Text(c.melding).c_str(), "/d/123.zqd");
        EXPECT_EQ(appl.GetGOMReadError(c.kind, buffer, "/d/123.zqd"), expected) << c.kind;
    }
    // Without a file name: the current return file; a name is never read as a format.
    root->NameFile("/d/%s%n.zqd");
    EXPECT_EQ(std::string(appl.GetGOMReadError(1, buffer, "")),
              FormatMeldingText(Text(2000).c_str(), "/d/%s%n.zqd"));
    char small[12];
    EXPECT_EQ(std::string(appl.GetGOMReadError(1, small, nullptr, sizeof small)),
              Text(2000).substr(0, 11));

    appl.MsgBoxGOMError(3, "/d/x.zqd");
    const Case writes[] = {{10, 2016}, {11, 2040}, {12, 2002}};
    for (const Case& c : writes)
        appl.WriteGOMIOError(c.kind);
    const std::vector<std::string> queued = TakeQueued();
    ASSERT_EQ(queued.size(), 4u);
    EXPECT_EQ(queued[3], FormatMeldingText(Text(2030).c_str(), "/d/x.zqd"));
    EXPECT_EQ(queued[2], FormatMeldingText(Text(2016).c_str(), "/d/%s%n.zqd"));
    EXPECT_EQ(queued[1], FormatMeldingText(Text(2040).c_str(), "/d/%s%n.zqd"));
    EXPECT_EQ(queued[0], FormatMeldingText(Text(2002).c_str(), "/d/%s%n.zqd"));
}

TEST_F(FacadeTest, InfoQuestionJoinsTheTexts) {
    factory.ScriptReplies({eMsgReplyYes, eMsgReplyNo});
    EXPECT_TRUE(appl.MsgBoxGOMInfo(3, 1900, 0, 1904));
    EXPECT_FALSE(appl.MsgBoxGOMInfo(1, 2005));
    ASSERT_EQ(factory.messages().size(), 2u);
    EXPECT_EQ(factory.messages()[0].text, Text(1900) + Text(1904));
    EXPECT_EQ(factory.messages()[0].severity, eMsgWarning);
    EXPECT_EQ(factory.messages()[0].style, eMsgStyleYesNo);
    // At most (count + 1) * 400 characters.
    factory.ScriptReplies({eMsgReplyYes});
    appl.MsgBoxGOMInfo(1, 2115, 2115, 2115, 2115);
    EXPECT_EQ(factory.messages()[2].text.size(), std::min<std::size_t>(800, Text(2115).size()));
}

TEST_F(FacadeTest, MessageTextsFallBack) {
    bool found = true;
    EXPECT_EQ(std::string(appl.GetMelding(31, &found)), Text(4100));
    EXPECT_FALSE(found);

    appl.BestandenError("/x/zq2012.scr", "Installatie");
    const std::vector<std::string> queued = TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0],
              "De applicatie is niet goed ge\xEFnstalleerd!\nBestand /x/zq2012.scr niet gevonden.");
}

TEST(Facade, AMessageAskedWhileTheTextsLoadGetsTheFallback) {
    TestPlatformFactory factory;
    FacadeAppl appl;
    appl.askWhileLoading = true;
    ASSERT_TRUE(appl.CheckMeldingFile());  // loads the texts (for the edition code)
    EXPECT_STREQ(appl.GetMelding(1810, nullptr), "Let op!");
    EXPECT_EQ(appl.nested, "Kon meldingen niet laden.");
    appl.DeleteValuta();
}

TEST(Facade, ModelLifetime) {
    TestPlatformFactory factory;
    FacadeAppl appl;
    EXPECT_FALSE(CAppl::CreateNewGom());  // no root yet
    ASSERT_TRUE(appl.CreateGOM());
    EXPECT_TRUE(appl.SetupGOM());
    EXPECT_NE(theValuta, nullptr);
    EXPECT_TRUE(Component::IsOnLine());
    EXPECT_EQ(appl.ImportVoorinvulGegevens("x.xml"), 0);  // not supported

    EXPECT_TRUE(CAppl::DeleteGom());
    EXPECT_EQ(CAppl::GetGOM(), nullptr);
    EXPECT_EQ(Cache::MaxSlots(), 0u);
    appl.DeleteValuta();
}

}  // namespace

/*
 * Exercises the message stack: messages are queued, taken off newest first, and shown in boxes
 * whose replies a test can script. The stack is static state shared by the tests, so the fixture
 * empties it after each one. The factory records the text, title, style and help topic of the
 * boxes, and the tests compare these records with what was queued. Other tests pin down who owns a
 * message and how long it must live.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/controllers/MessageController.h"
#include "engine/messages/MessageStack.h"
#include "tests/support/TestHost.h"
#include "tests/support/TestPlatformFactory.h"

namespace {

// Message texts by number, without an application object.
class TextHost : public ScopedTestHost {
public:
    // The pointer leads into the map and holds only while that entry is unchanged. An unknown
    // number gives a text, not null, so found is the way to tell; it may be null itself.
    const char* GetMelding(int number, bool* found) override {
        const auto it = texts.find(number);
        if (found) *found = it != texts.end();
        return it != texts.end() ? it->second.c_str() : "missing";
    }
    std::map<int, std::string> texts;
};

class MessageStackTest : public ::testing::Test {
protected:
    // A destructor's body runs before its members are destroyed, so the stack is emptied while
    // factory still exists. Messages left by a failed test do not reach the next one.
    ~MessageStackTest() override { MessageStack::Delete(); }

    // Lists the boxes in the order shown. The record grows over the whole test, so later checks
    // also see earlier boxes.
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (const ShownMessage& m : factory.messages())
            texts.push_back(m.text);
        return texts;
    }

    TestPlatformFactory factory;
};

TEST_F(MessageStackTest, QueuedMessagesAreShownNewestFirst) {
    MessageStack::CreateMessage(eMsgInfo, "first");
    EXPECT_EQ(MessageStack::getSeverity(), eMsgInfo);
    MessageStack::CreateMessage(eMsgWarning, "second", nullptr, eMsgStyleOkCancel, "Titel", 12);
    MessageStack::CreateMessage(eMsgInfo, "third");
    EXPECT_EQ(MessageStack::getMessageCount(), 3);
    // The severity is the highest one queued, not that of the newest message: the warning in the
    // middle outranks the later info.
    EXPECT_EQ(MessageStack::getSeverity(), eMsgWarning);
    EXPECT_TRUE(factory.messages().empty());  // nothing shown yet

    EXPECT_EQ(MessageStack::ShowAllMessagesInStack(false), eMsgReplyOk);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"third", "second", "first"}));
    EXPECT_EQ(factory.messages()[1].title, "Titel");
    EXPECT_EQ(factory.messages()[1].style, eMsgStyleOkCancel);
    EXPECT_EQ(factory.messages()[1].helpTopic, 12);
    EXPECT_EQ(factory.messages()[0].title, "");  // the box's own title by severity
    EXPECT_EQ(MessageStack::getMessageCount(), 0);
    EXPECT_EQ(MessageStack::getSeverity(), eMsgSeverityNone);
    EXPECT_EQ(MessageStack::ShowAllMessagesInStack(false), eMsgReplyNone);
}

TEST_F(MessageStackTest, SeverityFallsToNoneWhenTheStackEmpties) {
    MessageStack::CreateMessage(eMsgInfo, "a");
    MessageStack::CreateMessage(eMsgWarning, "b");
    Message* b = MessageStack::Pop();
    EXPECT_STREQ(b->GetText(), "b");
    EXPECT_EQ(MessageStack::getSeverity(), eMsgWarning);  // the highest since it was empty
    EXPECT_NE(MessageStack::Pop(), nullptr);
    EXPECT_EQ(MessageStack::getSeverity(), eMsgSeverityNone);
    // Popping an empty stack gives null, which a caller has to expect.
    EXPECT_EQ(MessageStack::Pop(), nullptr);
}

TEST_F(MessageStackTest, AMessagePushedBackRightAfterItsPopLivesOn) {
    MessageStack::CreateMessage(eMsgError, "again", nullptr, eMsgStyleDefault, nullptr, 3);
    Message* message = MessageStack::Pop();
    EXPECT_TRUE(message->ShowFooter());
    // The pop emptied the stack and so reset the severity; pushing must raise it again from the
    // message itself.
    MessageStack::Push(message, false);
    EXPECT_EQ(MessageStack::getSeverity(), eMsgError);
    Message* popped = MessageStack::Pop();
    ASSERT_EQ(popped, message);
    MessageStack::CreateMessage(eMsgInfo, "other");  // queuing does not free it
    // Shows the popped message directly. The other one stays queued and gets no box, so a single
    // text is recorded.
    EXPECT_EQ(MessageStack::ShowMessage(popped, eMsgStyleOk), eMsgReplyOk);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"again"}));
}

// While a box is open its modal loop runs other code, the system's end among it, which may take
// every message off the stack: the box shown must live until it is closed (under AddressSanitizer
// a freed one is a fault), by each road that shows queued messages.
TEST_F(MessageStackTest, AMessageLivesWhileItsBoxIsOpenWhateverIsTakenOffMeanwhile) {
    const std::vector<std::pair<const char*, std::function<void()>>> roads = {
        {"ShowAllMessagesInStack", [] { MessageStack::ShowAllMessagesInStack(false); }},
        {"ConfirmWarnings", [] { MessageStack::ConfirmWarnings(); }},
        {"ShowError", [] { MessageStack::ShowError(); }},
    };
    for (const auto& [name, show] : roads) {
        SCOPED_TRACE(name);
        MessageStack::CreateMessage(eMsgError, "open", nullptr, eMsgStyleDefault, nullptr, 0);
        // Runs while the box is open. A message is queued first, so that ClearStack has something
        // to take off besides the one being shown.
        factory.WhileNextBoxOpen([] {
            MessageStack::CreateMessage(eMsgInfo, "meanwhile");
            MessageStack::ClearStack();
        });
        show();
        // Only the last record counts, as the boxes of the earlier roads are still in the list.
        EXPECT_EQ(ShownTexts().back(), "open");
        EXPECT_EQ(MessageStack::getMessageCount(), 0);
    }
}

TEST_F(MessageStackTest, MessagesOfTheCallerStayTheCallers) {
    // A local object, which the message stack must not free: it has to remain usable after Delete
    // for the ShowMessage below.
    MessageController own(eMsgWarning, false);
    own.SetText("mine");
    own.CreateView();
    MessageStack::CreateMessage(&own);
    EXPECT_EQ(MessageStack::Pop(), &own);
    MessageStack::Delete();  // does not delete it
    // The style passed here replaces the one the message had and stays on it afterwards. Without a
    // scripted reply this yes/no box answers Yes.
    EXPECT_EQ(MessageStack::ShowMessage(&own, eMsgStyleYesNo), eMsgReplyYes);
    EXPECT_EQ(own.GetStyle(), eMsgStyleYesNo);
}

TEST_F(MessageStackTest, ShowAllStopsAtTheFirstCancel) {
    for (const char* text : {"1", "2", "3", "4"})
        MessageStack::CreateMessage(eMsgInfo, text);
    // Replies are handed out in the order of the boxes, so they must be set before the show.
    factory.ScriptReplies({eMsgReplyOk, eMsgReplyCancel});
    // With true a Cancel ends the round: 4 gets Ok, 3 gets Cancel, and 2 and 1 are discarded
    // without a box.
    EXPECT_EQ(MessageStack::ShowAllMessagesInStack(true), eMsgReplyCancel);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"4", "3"}));
    EXPECT_EQ(MessageStack::getMessageCount(), 0);

    for (const char* text : {"1", "2"})
        MessageStack::CreateMessage(eMsgInfo, text);
    factory.ScriptReplies({eMsgReplyCancel, eMsgReplyOk});
    // With false the Cancel on 2 is passed over, 1 is still shown, and the reply to that last box
    // is returned. Two boxes from each round make the four counted below.
    EXPECT_EQ(MessageStack::ShowAllMessagesInStack(false), eMsgReplyOk);
    EXPECT_EQ(factory.messages().size(), 4u);
}

TEST_F(MessageStackTest, ConfirmWarnings) {
    // With nothing queued there is nothing to object to, so the answer is true.
    EXPECT_TRUE(MessageStack::ConfirmWarnings());
    for (const char* text : {"1", "2", "3"})
        MessageStack::CreateMessage(eMsgWarning, text);
    factory.ScriptReplies({eMsgReplyYes, eMsgReplyNo});
    // 3 is answered with Yes and 2 with No, which ends the round with false; 1 is dropped unseen,
    // leaving the stack empty.
    EXPECT_FALSE(MessageStack::ConfirmWarnings());
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"3", "2"}));
    EXPECT_EQ(MessageStack::getMessageCount(), 0);

    for (const char* text : {"4", "5"})
        MessageStack::CreateMessage(eMsgWarning, text);
    // Ok counts as agreement just as Yes does, so the round ends with true.
    factory.ScriptReplies({eMsgReplyYes, eMsgReplyOk});
    EXPECT_TRUE(MessageStack::ConfirmWarnings());
}

TEST_F(MessageStackTest, ShowErrorShowsTheNewestOnly) {
    MessageStack::CreateMessage(eMsgError, "older");
    MessageStack::CreateMessage(eMsgError, "newest");
    // The older error is discarded along with the one shown, as the count of 0 proves.
    MessageStack::ShowError();
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"newest"}));
    EXPECT_EQ(MessageStack::getMessageCount(), 0);
}

TEST_F(MessageStackTest, ShowMessageShowsAtOnceAndQueuesNothing) {
    factory.ScriptReplies({eMsgReplyNo});
    EXPECT_EQ(MessageStack::ShowMessage(eMsgWarning, "Doorgaan?", nullptr, eMsgStyleYesNo, "Vraag"),
              eMsgReplyNo);
    EXPECT_EQ(MessageStack::getMessageCount(), 0);
    ASSERT_EQ(factory.messages().size(), 1u);
    EXPECT_EQ(factory.messages()[0].title, "Vraag");
    // An empty text shows nothing and answers 0.
    EXPECT_EQ(MessageStack::ShowMessage(eMsgError, ""), eMsgReplyNone);
    EXPECT_EQ(factory.messages().size(), 1u);
    // Every box is destroyed after it was shown.
    EXPECT_TRUE(factory.controls("Message").empty());
}

TEST_F(MessageStackTest, NumberedMessagesJoinTextsThatFitUnder1024Characters) {
    TextHost host;
    // Texts 4 and 5 differ by one character, so that together with 1 and 3 they land on either
    // side of the limit.
    host.texts = {{1, std::string(600, 'a')}, {2, std::string(500, 'b')}, {3, std::string(10, 'c')},
                  {4, std::string(413, 'd')}, {5, std::string(414, 'e')}, {6, "f"}};

    // 600 + 500 would reach 1100: the second is left out whole; the third still fits.
    MessageStack::CreateMessage(eMsgError, eMsgStyleOk, "Titel", 1, 2, 3);
    // A 0 is skipped and -1 ends the list.
    MessageStack::CreateMessage(eMsgInfo, eMsgStyleDefault, nullptr, 6, 0, 6, -1, 1);
    // 600 + 413 + 10 = 1023 fits; with 414 the last text would make 1024 and is left out.
    MessageStack::CreateMessage(eMsgInfo, eMsgStyleDefault, nullptr, 1, 4, 3);
    MessageStack::CreateMessage(eMsgInfo, eMsgStyleDefault, nullptr, 1, 5, 3);
    MessageStack::ShowAllMessagesInStack(false);
    ASSERT_EQ(factory.messages().size(), 4u);  // newest first
    // The last text is missing although the first two fit at 1014 characters: texts are left out
    // whole, not cut to fill the room.
    EXPECT_EQ(factory.messages()[0].text, std::string(600, 'a') + std::string(414, 'e'));
    EXPECT_EQ(factory.messages()[1].text.size(), 1023u);
    // From 6, 0, 6, -1, 1 only the two f texts remain; the 1 behind the -1 is not reached.
    EXPECT_EQ(factory.messages()[2].text, "ff");
    EXPECT_EQ(factory.messages()[3].text, std::string(600, 'a') + std::string(10, 'c'));
    EXPECT_EQ(factory.messages()[3].title, "Titel");

    factory.ScriptReplies({eMsgReplyCancel});
    // The direct form joins numbered texts in the given order too, here 6 and then 3, and returns
    // the reply to its box.
    EXPECT_EQ(MessageStack::ShowMessage(eMsgWarning, eMsgStyleOkCancel, nullptr, 6, 3),
              eMsgReplyCancel);
    EXPECT_EQ(factory.messages().back().text, "f" + std::string(10, 'c'));
}

}  // namespace

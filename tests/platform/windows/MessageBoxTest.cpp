#include "tests/platform/windows/WindowsFixture.h"

#include <algorithm>
#include <map>

#include <wx/button.h>
#include <wx/statbmp.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

class MessageBoxTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        parts = BuildMain();
    }
    // Shows a message; the hook answers the open box.
    int Show(eMsgSeverity severity, eMsgStyle style, const char* title = nullptr, int topic = 0) {
        PlatformControl* message =
            factory->CreateMessage(nullptr, "Tekst", severity, style, title, topic);
        message->Show();
        const int reply = As<WxControlMessage>(message)->GetReply();
        EXPECT_EQ(factory->GetLastResult(), reply);
        message->DestroyControl();
        return reply;
    }
    MainParts parts;
};

struct BoxCase {
    eMsgSeverity severity;
    eMsgStyle style;
    std::vector<int> buttons;
    int defaultId;
    int focusId;  // the button focused as the box opens; wxID_NONE: the toolkit's choice
};

TEST_F(MessageBoxTest, ButtonsAndDefaultOfEverySeverityAndStyle) {
    const std::vector<int> ok{wxID_OK}, yesNo{wxID_YES, wxID_NO}, okCancel{wxID_OK, wxID_CANCEL},
        yesNoCancel{wxID_YES, wxID_NO, wxID_CANCEL};
    const BoxCase cases[] = {
        {eMsgInfo, eMsgStyleDefault, ok, wxID_OK, wxID_OK},
        {eMsgInfo, eMsgStyleOk, ok, wxID_OK, wxID_OK},
        {eMsgInfo, eMsgStyleYesNo, yesNo, wxID_YES, wxID_YES},
        {eMsgInfo, eMsgStyleOkCancel, okCancel, wxID_NONE, wxID_CANCEL},
        {eMsgInfo, eMsgStyleYesNoCancel, yesNoCancel, wxID_YES, wxID_YES},
        {eMsgWarning, eMsgStyleDefault, yesNo, wxID_NO, wxID_NO},
        {eMsgWarning, eMsgStyleOk, ok, wxID_NONE, wxID_NONE},
        {eMsgWarning, eMsgStyleYesNo, yesNo, wxID_NO, wxID_NO},
        {eMsgWarning, eMsgStyleOkCancel, okCancel, wxID_NONE, wxID_CANCEL},
        {eMsgWarning, eMsgStyleYesNoCancel, yesNoCancel, wxID_YES, wxID_YES},
        {eMsgError, eMsgStyleDefault, ok, wxID_OK, wxID_OK},
        {eMsgError, eMsgStyleOk, ok, wxID_OK, wxID_OK},
        {eMsgError, eMsgStyleYesNo, yesNo, wxID_YES, wxID_YES},
        {eMsgError, eMsgStyleOkCancel, okCancel, wxID_NONE, wxID_CANCEL},
        {eMsgError, eMsgStyleYesNoCancel, yesNoCancel, wxID_YES, wxID_YES},
        {eMsgSeverityNone, eMsgStyleDefault, {}, wxID_NONE, wxID_NONE},
    };
    const std::map<int, int> replies{{wxID_OK, eMsgReplyOk},
                                     {wxID_YES, eMsgReplyYes},
                                     {wxID_NO, eMsgReplyNo},
                                     {wxID_CANCEL, eMsgReplyCancel}};
    for (const BoxCase& c : cases) {
        for (int press : c.buttons) {
            WxMessageDialog::SetModalHook([&](WxMessageDialog& box) {
                EXPECT_EQ(box.Buttons(), c.buttons) << c.severity << "/" << c.style;
                EXPECT_EQ(box.DefaultId(), c.defaultId) << c.severity << "/" << c.style;
                wxWindow* expected =
                    c.defaultId == wxID_NONE ? nullptr : box.ButtonById(c.defaultId);
                EXPECT_EQ(box.GetDefaultItem(), expected) << c.severity << "/" << c.style;
                // OK of an OK/Cancel box goes on at the cost of the user's work: Enter on the
                // box as it opens must not answer it.
                if (c.focusId != wxID_NONE) {
                    EXPECT_EQ(wxWindow::FindFocus(), box.ButtonById(c.focusId))
                        << c.severity << "/" << c.style;
                }
                const auto has = [&](int id) {
                    return std::count(c.buttons.begin(), c.buttons.end(), id) > 0;
                };
                const int escape = c.buttons.empty()  ? wxID_NONE
                                   : has(wxID_CANCEL) ? wxID_CANCEL
                                   : has(wxID_NO)     ? wxID_NO
                                                      : wxID_OK;
                EXPECT_EQ(box.GetEscapeId(), escape);
                box.Press(press);
                return box.Answer();
            });
            EXPECT_EQ(Show(c.severity, c.style), replies.at(press)) << c.severity << "/" << c.style;
        }
    }
}

// Escape closes every box with the answer that loses nothing of the user's work: a notice (OK
// alone, as "Dit bedrag past niet in het veld") as its OK does, a box with Annuleren as Annuleren
// does, a question of Ja and Nee as Nee does.
TEST_F(MessageBoxTest, EscapeClosesEveryBoxWithTheAnswerThatChangesNothing) {
    const std::pair<eMsgStyle, int> cases[] = {{eMsgStyleOk, eMsgReplyOk},
                                               {eMsgStyleOkCancel, eMsgReplyCancel},
                                               {eMsgStyleYesNoCancel, eMsgReplyCancel},
                                               {eMsgStyleYesNo, eMsgReplyNo}};
    const std::map<int, int> replies{{wxID_NONE, eMsgReplyNone},
                                     {wxID_OK, eMsgReplyOk},
                                     {wxID_NO, eMsgReplyNo},
                                     {wxID_CANCEL, eMsgReplyCancel}};
    for (eMsgSeverity severity : {eMsgInfo, eMsgWarning, eMsgError}) {
        for (const auto& [style, reply] : cases) {
            int afterEscape = wxID_NONE;
            WxMessageDialog::SetModalHook([&](WxMessageDialog& box) {
                box.PressKey(WXK_ESCAPE);
                afterEscape = box.Answer();
                if (afterEscape == wxID_NONE) box.Press(box.Buttons().back());
                return box.Answer();
            });
            Show(severity, style);
            ASSERT_TRUE(replies.count(afterEscape)) << afterEscape;
            EXPECT_EQ(replies.at(afterEscape), reply) << severity << "/" << style;
        }
    }
}

TEST_F(MessageBoxTest, TitleBySeverityUnlessOneIsGiven) {
    std::string title;
    WxMessageDialog::SetModalHook([&](WxMessageDialog& box) {
        title = box.GetTitle().ToStdString();
        box.Press(box.Buttons().front());
        return box.Answer();
    });
    Show(eMsgInfo, eMsgStyleOk);
    EXPECT_EQ(title, "Info");
    Show(eMsgError, eMsgStyleOk);
    EXPECT_EQ(title, "Fout!");
    Show(eMsgWarning, eMsgStyleOk);
    EXPECT_EQ(title, "Let op!");
    host.texts[1810] = "Waarschuwing";
    Show(eMsgWarning, eMsgStyleOk);
    EXPECT_EQ(title, "Waarschuwing");
    Show(eMsgError, eMsgStyleOk, "Eigen titel");
    EXPECT_EQ(title, "Eigen titel");
    Show(eMsgError, eMsgStyleOk, "");
    EXPECT_EQ(title, "Fout!");
}

// Whether the process has a library whose name holds the text mapped.
bool Mapped(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(name) != std::string::npos) return true;
    return false;
}

// Each severity shows a picture of the program's own, a different one each; none loads the image
// library of the desktop's drawn icons (megabytes of memory for one box).
TEST_F(MessageBoxTest, BoxesShowThePicturesOfTheProgram) {
    const bool loadedBefore = Mapped("librsvg");
    std::vector<wxBitmap> shown;
    WxMessageDialog::SetModalHook([&](WxMessageDialog& box) {
        for (wxWindow* child : box.GetChildren())
            if (auto* picture = dynamic_cast<wxStaticBitmap*>(child))
                shown.push_back(picture->GetBitmap());
        box.Press(wxID_OK);
        return box.Answer();
    });
    for (eMsgSeverity severity : {eMsgInfo, eMsgWarning, eMsgError})
        Show(severity, eMsgStyleOk);
    Show(eMsgSeverityNone, eMsgStyleOk);
    ASSERT_EQ(shown.size(), 3u) << "one picture for each of the three severities, none else";
    const wxBitmap error = WxMessageDialog::MessageIcon(eMsgError);
    ASSERT_TRUE(error.IsOk());
    EXPECT_EQ(shown[2].GetSize(), error.GetSize());
    EXPECT_EQ(shown[2].GetWidth() % WxBitmaps::ButtonNoteClose().GetWidth(), 0)
        << "the picture of the GUI archive, enlarged pixel for pixel";
    const auto pixels = [](const wxBitmap& bitmap) {
        const wxImage image = bitmap.ConvertToImage();
        return std::vector<unsigned char>(
            image.GetData(), image.GetData() + image.GetWidth() * image.GetHeight() * 3);
    };
    EXPECT_EQ(pixels(shown[2]), pixels(error));
    EXPECT_NE(pixels(shown[0]), pixels(shown[1]));
    EXPECT_NE(pixels(shown[1]), pixels(shown[2]));
    if (!loadedBefore) {
        EXPECT_FALSE(Mapped("librsvg"));
    }
}

TEST_F(MessageBoxTest, CloseButtonAnswersCancelExceptInAYesNoBox) {
    WxMessageDialog::SetModalHook([](WxMessageDialog& box) {
        box.Close();
        if (box.Answer() == wxID_NONE) box.Press(wxID_YES);  // the close was ignored
        return box.Answer();
    });
    EXPECT_EQ(Show(eMsgInfo, eMsgStyleOk), eMsgReplyCancel);
    EXPECT_EQ(Show(eMsgInfo, eMsgStyleOkCancel), eMsgReplyCancel);
    EXPECT_EQ(Show(eMsgInfo, eMsgStyleYesNoCancel), eMsgReplyCancel);
    EXPECT_EQ(Show(eMsgWarning, eMsgStyleDefault), eMsgReplyYes);
}

// Ended by the system, no box is shown: each is answered at once with the answer that changes
// nothing (Cancel where the box has it, else No, else OK).
TEST_F(MessageBoxTest, AnsweredUnaskedNoBoxIsShownAndNothingChanges) {
    int shown = 0;
    WxMessageDialog::SetModalHook([&](WxMessageDialog& box) {
        ++shown;
        box.Press(box.Buttons().front());
        return box.Answer();
    });
    WxMessageDialog::AnswerUnasked(true);
    EXPECT_EQ(Show(eMsgWarning, eMsgStyleYesNo), eMsgReplyNo);
    EXPECT_EQ(Show(eMsgWarning, eMsgStyleYesNoCancel), eMsgReplyCancel);
    EXPECT_EQ(Show(eMsgInfo, eMsgStyleOkCancel), eMsgReplyCancel);
    EXPECT_EQ(Show(eMsgError, eMsgStyleOk), eMsgReplyOk);
    WxMessageDialog::AnswerUnasked(false);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(Show(eMsgWarning, eMsgStyleYesNo), eMsgReplyYes);
    EXPECT_EQ(shown, 1);
}

TEST_F(MessageBoxTest, KeyStateBusyStateAndHelpTopicAroundTheBox) {
    for (int i = 0; i < 3; ++i)
        factory->ShowBusy(nullptr, true);
    host.helpTopic = 7;
    bool busyWhileOpen = true;
    int topicWhileOpen = 0;
    WxMessageDialog::SetModalHook([&](WxMessageDialog& box) {
        busyWhileOpen = factory->IsBusy() || wxIsBusy();
        topicWhileOpen = host.helpTopic;
        box.Press(wxID_OK);
        return box.Answer();
    });
    Show(eMsgInfo, eMsgStyleOk, nullptr, 42);
    EXPECT_FALSE(busyWhileOpen);
    EXPECT_EQ(topicWhileOpen, 42);
    EXPECT_EQ(host.helpTopic, 7);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(factory->IsBusy());
        EXPECT_TRUE(wxIsBusy());
        factory->ShowBusy(nullptr, false);
    }
    EXPECT_FALSE(factory->IsBusy());
    EXPECT_FALSE(wxIsBusy());
    // No modifier is held in the virtual display.
    EXPECT_EQ(factory->GetKeyState(), 0);
}

// The element a box was raised for, counting the help asked of it.
struct HelpAsked : ControlListener {
    void OnHelp() override { ++times; }
    int times = 0;
};

// A box whose message has help ("Kies Help voor meer uitleg. Druk op F1 voor meer informatie.")
// gives it: its Help button and F1 open help, and the box stays open for its answer. A box
// without help has neither.
TEST_F(MessageBoxTest, ABoxThatOffersHelpGivesIt) {
    for (const int topic : {1200, 0}) {
        SCOPED_TRACE(topic);
        HelpAsked view;
        bool helpButton = false;
        int openAfterHelp = -1;
        WxMessageDialog::SetModalHook([&](WxMessageDialog& box) {
            helpButton = box.ButtonById(WxMessageDialog::kHelpId) != nullptr;
            if (helpButton) {
                EXPECT_EQ(box.ButtonById(WxMessageDialog::kHelpId)->GetLabel(), "Help");
            }
            box.PressKey(WXK_F1);
            if (helpButton) box.Press(WxMessageDialog::kHelpId);
            openAfterHelp = box.Answer();
            box.Press(wxID_OK);
            return box.Answer();
        });
        PlatformControl* message =
            factory->CreateMessage(&view, "Tekst", eMsgError, eMsgStyleOk, nullptr, topic);
        message->Show();
        EXPECT_EQ(As<WxControlMessage>(message)->GetReply(), eMsgReplyOk);
        message->DestroyControl();
        EXPECT_EQ(helpButton, topic != 0);
        EXPECT_EQ(view.times, topic != 0 ? 2 : 0);
        EXPECT_EQ(openAfterHelp, wxID_NONE);
    }
}

TEST_F(MessageBoxTest, ANestedShowGetsNoAnswerOfItsOwn) {
    int innerStatus = -1;
    int innerReply = -1;
    WxMessageDialog::SetModalHook([&](WxMessageDialog& box) {
        PlatformControl* inner =
            factory->CreateMessage(nullptr, "Binnen", eMsgInfo, eMsgStyleOk, nullptr, 0);
        testing::internal::CaptureStderr();
        inner->Show();
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_NE(logged.find("Binnen"), std::string::npos);
        innerStatus = factory->GetLastResult();
        innerReply = As<WxControlMessage>(inner)->GetReply();
        inner->DestroyControl();
        box.Press(wxID_NO);
        return box.Answer();
    });
    EXPECT_EQ(Show(eMsgWarning, eMsgStyleYesNo), eMsgReplyNo);
    EXPECT_EQ(innerStatus, eMsgReplyNone);
    EXPECT_EQ(innerReply, eMsgReplyNone);
}

TEST_F(MessageBoxTest, HeldNoticeReportsOkAndIsShownLaterUnchanged) {
    std::string title;
    std::vector<int> buttons;
    WxMessageDialog::SetModalHook([&](WxMessageDialog& box) {
        title = box.GetTitle().ToStdString();
        buttons = box.Buttons();
        box.Press(wxID_OK);
        return box.Answer();
    });
    MessageHandler::SetSaveMessages(true);
    PlatformControl* message =
        factory->CreateMessage(nullptr, "Tekst", eMsgError, eMsgStyleOk, "Melding", 0);
    message->Show();
    EXPECT_EQ(factory->GetLastResult(), eMsgReplyOk);
    EXPECT_EQ(As<WxControlMessage>(message)->GetReply(), eMsgReplyNone);
    message->DestroyControl();
    EXPECT_TRUE(title.empty());
    MessageHandler::SetSaveMessages(false);
    MessageHandler::ShowAll();
    EXPECT_EQ(title, "Melding");
    EXPECT_EQ(buttons, (std::vector<int>{wxID_OK}));
}

// A question raised during a mouse press (the save question of a screen that is left, for
// one) is shown at once and its caller gets the user's answer; an OK in the user's place would
// throw the changes away. What was held before it comes first, and holding ends.
TEST_F(MessageBoxTest, QuestionDuringAPressIsShownAndAnsweredByTheUser) {
    struct Case {
        eMsgSeverity severity;
        eMsgStyle style;
        int press;
        int reply;
    };
    const Case cases[] = {
        {eMsgWarning, eMsgStyleYesNoCancel, wxID_CANCEL, eMsgReplyCancel},
        {eMsgWarning, eMsgStyleYesNoCancel, wxID_YES, eMsgReplyYes},
        {eMsgWarning, eMsgStyleOkCancel, wxID_CANCEL, eMsgReplyCancel},
        {eMsgWarning, eMsgStyleDefault, wxID_NO, eMsgReplyNo},
        {eMsgInfo, eMsgStyleYesNo, wxID_NO, eMsgReplyNo},
    };
    wxWindow* panel = Window(parts.contentPanel);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", pressed " << c.press);
        std::vector<std::string> shown;
        WxMessageDialog::SetModalHook([&](WxMessageDialog& box) {
            shown.push_back(box.Text().ToStdString());
            box.Press(box.ButtonById(c.press) ? c.press : wxID_OK);
            return box.Answer();
        });
        Mouse(panel, wxEVT_LEFT_DOWN);
        ASSERT_TRUE(MessageHandler::SaveMessages());
        PlatformControl* notice =
            factory->CreateMessage(nullptr, "Eerder", eMsgError, eMsgStyleOk, nullptr, 0);
        notice->Show();
        notice->DestroyControl();
        EXPECT_TRUE(shown.empty());

        PlatformControl* question =
            factory->CreateMessage(nullptr, "Vraag", c.severity, c.style, nullptr, 0);
        question->Show();
        EXPECT_EQ(factory->GetLastResult(), c.reply);
        EXPECT_EQ(As<WxControlMessage>(question)->GetReply(), c.reply);
        question->DestroyControl();
        EXPECT_EQ(shown, (std::vector<std::string>{"Eerder", "Vraag"}));
        EXPECT_FALSE(MessageHandler::SaveMessages());
        EXPECT_EQ(MessageHandler::HeldCount(), 0u);
        Mouse(panel, wxEVT_LEFT_UP);
    }
}

// Before any screen exists (a second copy of the program ends at start-up) the message goes to
// standard error and is shown in a box of its own, which the user answers.
TEST(MessageBoxBeforeAnyScreen, GoesToStandardErrorAndIsShownInABox) {
    WindowsHost host;
    WxFactory* factory = WxFactory::CreatePlatformFactory();
    PlatformControl* message =
        factory->CreateMessage(nullptr, "Geen scherm", eMsgWarning, eMsgStyleYesNo, nullptr, 0);
    std::vector<std::string> shown;
    WxMessageDialog::SetModalHook([&](WxMessageDialog& box) {
        shown.push_back(box.Text().utf8_string());
        EXPECT_EQ(box.GetParent(), nullptr);
        return wxID_NO;
    });
    testing::internal::CaptureStderr();
    message->Show();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Let op!: Geen scherm\n");
    WxMessageDialog::SetModalHook({});
    EXPECT_EQ(shown, std::vector<std::string>{"Geen scherm"});
    EXPECT_EQ(factory->GetLastResult(), eMsgReplyNo);
    message->DestroyControl();
    factory->DeletePlatformFactory();
    WxEventHandler::Delete();
}

}  // namespace

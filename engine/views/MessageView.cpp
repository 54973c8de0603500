#include "engine/views/MessageView.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/appl/ApplTexts.h"
#include "engine/messages/Message.h"
#include "platform/api/ControlFactory.h"
#include "runtime/model/ModelHost.h"

namespace {

// Footers: the help button of a message with a help topic, and the Yes/No explanation.
constexpr int kFooterHelp = 2408;
constexpr int kFooterYesNo = 2404;

// Appends the text of message number when it exists and is not empty, as far as the buffer
// (of size bytes, text included) allows.
void AppendFooter(std::string& text, int number, size_t size) {
    bool found = false;
    const char* footer = ModelHost::get().GetMelding(number, &found);
    if (!found || !footer || !*footer) return;
    const size_t room = size - 1 > text.size() ? size - 1 - text.size() : 0;
    text.append(footer, std::min(std::strlen(footer), room));
}

}  // namespace

void MessageView::Show() {
    mReply = eMsgReplyNone;
    Message* controller = mMessage;
    if (!controller) return;
    ControlFactory* factory = ControlFactory::Get();

    // Positioning keeps the pen as it was: a message box does not move other controls.
    if (!Control() && factory && factory->GetPen()) {
        Pen* pen = factory->GetPen();
        PlatformControl* parent = pen->GetParentWindow();
        BaseView::Create();
        pen->SetParentWindow(parent);
    }

    const int topic = controller->BoxHelpTopic();

    const char* own = controller->GetText();
    if (!own || !*own) return;
    std::string text(own, std::min(std::strlen(own), static_cast<size_t>(kTextBuffer - 1)));
    if (controller->ShowFooter()) {
        if (topic > 0) AppendFooter(text, kFooterHelp, kTextBuffer);
        const eMsgStyle style = controller->GetStyle();
        if (style == eMsgStyleDefault || style == eMsgStyleYesNo)
            AppendFooter(text, kFooterYesNo, kTextBuffer);
    }
    std::vector<char> buffer(kTextBuffer, '\0');
    std::memcpy(buffer.data(), text.data(), std::min(text.size(), buffer.size() - 1));
    if (ApplTexts::TextContainsDynamicText(buffer.data()))
        ApplTexts::ReplaceDynamicText(buffer.data(), kTextBuffer - 1, true);

    if (!factory) {
        // No platform yet (start-up failed before it): the message goes to standard error.
        const char* title = controller->GetTitle();
        std::fprintf(stderr, "%s%s%s\n", title ? title : "", title ? ": " : "", buffer.data());
        mReply = eMsgReplyOk;
        return;
    }
    PlatformControl* box =
        factory->CreateMessage(this, buffer.data(), controller->GetSeverity(),
                               controller->GetStyle(), controller->GetTitle(), topic);
    if (!box) return;
    SetControl(box);
    BaseView::Show();
    mReply = static_cast<eMsgReply>(factory->GetLastResult());
    Flush();
}

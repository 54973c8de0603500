/*
 * Shows one message modally through the platform factory's message box and keeps the reply, which
 * the factory reports as its last result.
 */
#include "MessageController.h"

#include <cstdio>

#include "AbstractPlatformFactory.h"

namespace {

// A message box shows at most this many characters.
constexpr size_t kMaxShownText = 1023;

}  // namespace

MessageController::MessageController(eMsgSeverity severity, bool footer)
    : mFooter(footer), mSeverity(severity) {}

MessageController::~MessageController() = default;

void MessageController::Show() {
    mHasView = true;
    // Reset on each showing, so an empty text or a box that cannot be made leaves no reply from an
    // earlier one.
    mReply = eMsgReplyNone;
    if (mText.empty()) return;
    const std::string text = mText.substr(0, kMaxShownText);

    AbstractPlatformFactory* factory = AbstractPlatformFactory::thePlatFact;
    if (!factory) {
        std::fprintf(stderr, "%s%s%s\n", mTitle.c_str(), mTitle.empty() ? "" : ": ", text.c_str());
        mReply = eMsgReplyOk;
        return;
    }
    PlatformControl* box =
        factory->CreateMessage(nullptr, text.c_str(), mSeverity, mStyle, GetTitle(), mHelpTopic);
    if (!box) return;
    box->Show();
    mReply = static_cast<eMsgReply>(factory->GetLastResult());
    box->DestroyControl();
}

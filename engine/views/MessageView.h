#pragma once

#include "engine/views/BaseView.h"

// The view of a message: a modal message box made, shown and destroyed in one Show.
class MessageView : public BaseView {
public:
    // Buffer of the shown text.
    static constexpr int kTextBuffer = 1024;

    using BaseView::BaseView;

    // The box is made by Show.
    void Create() override {}
    // Shows the box modally and keeps the reply. An empty text shows nothing and answers 0.
    void Show() override;
    eMsgReply GetReply() const { return mReply; }

private:
    eMsgReply mReply = eMsgReplyNone;
};

#pragma once

#include "engine/views/BaseView.h"

// A view that shows the element's script text (a label, a button caption, a menu entry): the
// text is kept by the view and pushed into the control when the view refreshes; "@@" references
// in it are replaced from the model at that moment.
class BaseViewText : public BaseView {
public:
    // Script texts are kept to at most this many characters.
    static constexpr size_t kMaxText = 2047;
    // Dynamic texts are replaced in a buffer of this size.
    static constexpr int kDynamicBuffer = 1024;

    using BaseView::BaseView;

    // Pushes the text into the control, with its "@@" references replaced when the controller
    // holds a dynamic-text reference.
    void Update() override;
    // Keeps a copy of a non-empty text (cut to kMaxText characters); the control is untouched.
    void SetText(const char* text) override;
    // The kept text, or an empty text.
    const char* GetText() override;

protected:
    // The text as the control should show it now.
    std::string ShownText();
};

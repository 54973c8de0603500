#include "engine/controllers/MessageController.h"

#include "engine/messages/MessageStack.h"
#include "engine/views/BaseView.h"
#include "engine/views/MessageView.h"
#include "runtime/model/ModelHost.h"

MessageController::MessageController(eMsgSeverity severity, bool footer)
    : mFooter(footer), mSeverity(severity) {
    SetView(std::make_unique<MessageView>(this, this));
}

MessageController::~MessageController() {
    // The stack must never point into a freed tree.
    if (!mOwnedByStack) MessageStack::Forget(this);
    for (GOMREF* condition : mConditions)
        condition->Release(this);
    mConditions.clear();
}

void MessageController::SetText(const char* text) {
    if (View()) View()->SetText(text ? text : "");
}

const char* MessageController::GetText() const {
    return View() ? View()->GetText() : "";
}

int MessageController::BoxHelpTopic() const {
    int topic = GetHelpTopic(false);
    if (topic < 1 && mFocus) topic = mFocus->GetHelpTopic(false);
    return topic < 1 ? 0 : topic;
}

eMsgReply MessageController::GetReply() const {
    const auto* view = static_cast<const MessageView*>(View());
    return view ? view->GetReply() : eMsgReplyNone;
}

void MessageController::AddCondition(const char* path) {
    if (!path || !*path) {
        mOnlyWhenEmpty = true;
        return;
    }
    if (GOMREF* ref = GOMREF::GetGOMVisibilityRef(this, path)) mConditions.push_back(ref);
}

eMsgWarnings MessageController::ShowWarnings(eMsgWarnings mode) {
    const eMsgWarnings previous = _showWarnings;
    _showWarnings = mode;
    return previous;
}

bool MessageController::CalcVisibility(bool*, BaseController**) {
    BaseController* field = mFocus;
    if (!field || !field->View() || !field->GetGomDataRef() || !field->View()->Visible())
        return false;
    bool applies = false;
    if (!mConditions.empty()) {
        bool considered = mSeverity == eMsgError || _showWarnings == eMsgWarningsAll ||
                          (_showWarnings == eMsgWarningsChanged && field->GomModified());
        if (considered && mOnlyWhenEmpty && field->GomHasValue()) considered = false;
        applies = considered && mConditions.front()->GetValueBool();
    } else {
        applies = !field->GomHasValue();
    }
    if (applies) MessageStack::CreateMessage(this);
    return applies;
}

void MessageController::Show() {
    if (View()) View()->Show();
    // The model may remember that this warning was given (a once-only warning's saved flag).
    if (!mConditions.empty())
        ModelHost::RuleMessageShown(mConditions.front()->GetObjectID(),
                                    mConditions.front()->GetMemberID());
    if (!mFocus) return;
    // The scripts tie the checks of a block of rows to its "add a row" button. That button does
    // not take the focus after the box: the next Enter would add an empty row the user did not
    // ask for. The field that had the focus before the box keeps it (the one whose value the
    // box is about, or where Enter was pressed), else the field before the button.
    if (mFocus->IsAddRowButton()) {
        BaseView* before = BaseView::GetCurrentActiveView();
        if (before && before->GetController() != mFocus && before->SetFocus()) return;
        mFocus->SetPreviousFocus(nullptr);
        return;
    }
    if (BaseController::AcceptFocus(mFocus))
        mFocus->View()->SetFocus();
    else
        mFocus->SetNextFocus(nullptr);
}

CheckController::~CheckController() = default;

bool CheckController::CalcVisibility(bool*, BaseController**) {
    if (!GomVisible()) {
        Hide();
        return false;
    }
    bool applies = false;
    if (BaseControllerList* messages = GetSubControllers()) {
        for (int i = 0; i < messages->Count(); ++i) {
            BaseController* message = messages->GetItem(i);
            if (!message->CalcVisibility(nullptr, nullptr)) continue;
            applies = true;
            auto* m = dynamic_cast<MessageController*>(message);
            if (m && m->GetSeverity() == eMsgError) break;
        }
    }
    if (View()) {
        if (applies)
            View()->Show();
        else
            View()->Hide();
    }
    return applies;
}

void QueueMelding(eMsgSeverity severity, int number, BaseController* focus) {
    const char* text = ModelHost::get().GetMelding(number, nullptr);
    MessageStack::CreateMessage(severity, text ? text : "", focus);
}

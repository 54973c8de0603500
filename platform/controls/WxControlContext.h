#pragma once

#include <string>

#include <wx/panel.h>

#include "platform/WxPlatformControl.h"

class WxControlScreen;
class wxSizerItem;

// The band at the top of a screen with the screen's context text, in the left half, the right
// half or over the full width as the view's layout says. The text is shown by a label (the
// pane's extra label).
class WxControlContext : public wxPanel, public WxPlatformControl {
public:
    WxControlContext();
    ~WxControlContext() override;

    using WxPlatformControl::Create;
    void Create(ControlListener* view);
    void SetupColors() override;
    const char* getToolTipText() override { return GetText(); }
    wxSizer* InitializeSizer() override;
    void AddToSizer(WxPlatformControl* child) override;
    void UpdateSizeHints() override;
    void SetText(const char* text) override;
    void AdjustLabel();

    const std::string& ContextText() const { return text_; }
    // The label's control (its extra label); null when the factory made none.
    WxPlatformControl* Label() const;

private:
    int LayoutKind() const;
    void WxOnSize(wxSizeEvent& event);
    void WxOnSysColourChanged(wxSysColourChangedEvent& event);
    void WxOnEraseBackground(wxEraseEvent& event);

    std::string text_;
    wxSizerItem* first_ = nullptr;
    wxSizerItem* second_ = nullptr;
    WxControlScreen* screen_ = nullptr;
};

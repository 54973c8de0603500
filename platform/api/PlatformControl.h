#pragma once

#include "platform/api/PlatformTypes.h"

// The control that shows one view of the screen engine. The platform factory makes it for the
// view; the view keeps it for its lifetime and ends it with DestroyControl (which deletes the
// object). A view that is deleted while it still holds its control deletes the control directly.
class PlatformControl {
public:
    virtual ~PlatformControl() = default;

    virtual void Create() = 0;
    // Ends the control: releases its window and deletes this object.
    virtual void DestroyControl() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    // Replaces the shown text (model text, code page 1252).
    virtual void SetText(const char* text) = 0;
    // The current text, code page 1252. The buffer may be shared by all controls: copy it before
    // the next call.
    virtual const char* GetText() const = 0;
    // The user changed the value since the last SetDirty(false).
    virtual bool IsModified() const = 0;
    virtual bool IsVisible() = 0;
    // The control's own check of its text.
    virtual bool IsValid() = 0;
    // Marks the control modified or saved; returns the previous state.
    virtual bool SetDirty(bool dirty) = 0;
    virtual bool Select() = 0;
    // True when the control took the focus.
    virtual bool Focus() = 0;
    virtual bool AcceptFocus() = 0;
    virtual void Deselect() = 0;
    virtual void SetColor(const colorRef& colour) = 0;
    // Print element controls: draws or collects the element; true on success.
    virtual bool Print() = 0;
    virtual void LayoutMe() = 0;
    virtual PlatformControl* getHandle() = 0;
    // The text does not fit the control.
    virtual bool ControlOverflow() = 0;
    // A control made after its neighbours (a menu row made when it is first shown) takes its
    // place just before next among its parent's children: in the parent's layout and in the tab
    // order. Null next: after the last child. Nothing for a control without such a place.
    virtual void PlaceBefore(PlatformControl* /*next*/) {}
};

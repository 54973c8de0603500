/*
 * Creates and ends the factory and the objects its parts share through static pointers. The
 * constructor makes them; the destructor deletes them after EndSession and sets each pointer to
 * null, so that code such as ReloadFonts can test for it. Get finds the factory again through
 * thePlatFact.
 */
#include "platform/WxFactory.h"

#include "platform/WxBitmaps.h"
#include "platform/WxColors.h"
#include "platform/WxFonts.h"
#include "platform/WxPen.h"
#include "platform/WxSettings.h"
#include "platform/WxWindowFrames.h"

WxPen* WxFactory::pen = nullptr;
wxSingleInstanceChecker* WxFactory::_instChecker = nullptr;
int WxFactory::_status = 0;
int WxFactory::_keyState = 0;
WxBitmaps* WxFactory::_theBitmaps = nullptr;
WxFonts* WxFactory::_theFonts = nullptr;
WxColors* WxFactory::_theColors = nullptr;
WxSettings* WxFactory::_theSettings = nullptr;

WxFactory::WxFactory() {
    _status = 0;
    _keyState = 0;
    pen = new WxPen;
    _theBitmaps = new WxBitmaps;
    _theFonts = new WxFonts;
    _theColors = new WxColors;
    WxSettings::Reset();
    _theSettings = new WxSettings;
    frames_ = std::make_unique<WxWindowFrames>();
}

WxFactory::~WxFactory() {
    // Runs first, while the pen, bitmaps, fonts, colours and settings still exist.
    EndSession();
    delete _theSettings;
    _theSettings = nullptr;
    delete _theBitmaps;
    _theBitmaps = nullptr;
    delete pen;
    pen = nullptr;
    delete _theFonts;
    _theFonts = nullptr;
    delete _theColors;
    _theColors = nullptr;
    CloseHelp();
}

WxFactory* WxFactory::CreatePlatformFactory() {
    auto* factory = new WxFactory;
    thePlatFact = factory;
    return factory;
}

WxFactory* WxFactory::Get() {
    return dynamic_cast<WxFactory*>(thePlatFact);
}

void WxFactory::HoldInputFor(PlatformControl* control, bool on) {
    // The control matters only to a factory of another kind; with no factory at all nothing
    // happens.
    if (WxFactory* wx = Get())
        wx->HoldInput(on);
    else if (thePlatFact)
        thePlatFact->ShowBusy(control, on);
}

int WxFactory::GetLastResult() {
    return _status;
}

int WxFactory::SetStatus(int code) {
    _status = code;
    return code;
}

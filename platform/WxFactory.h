#pragma once

#include <memory>

#include "platform/WxControlFactory.h"
#include "platform/WxDesktopServices.h"
#include "platform/WxDisplaySettings.h"
#include "platform/WxPlatformSession.h"
#include "platform/WxPrintDevice.h"
#include "platform/api/AbstractPlatformFactory.h"

// No toolkit header here: the program's start-up creates the factory through this header.
class WxBitmaps;
class WxColors;
class WxFonts;
class WxPen;
class WxSettings;
class WxWindowFrames;
class wxSingleInstanceChecker;

// The platform factory on wxWidgets, composed of one implementation of each part: the
// controls (WxControlFactory), the printer (WxPrintDevice), the display settings
// (WxDisplaySettings), the desktop's services with the help book (WxDesktopServices) and the
// session (WxPlatformSession). The factory itself keeps what the parts share: the last-result
// code, the modifier bits and the display singletons. A part that needs another reaches it
// through the factory it belongs to (the parts share their interfaces as virtual bases).
//
// One per process: CreatePlatformFactory makes it with its pen, bitmap, font, colour and
// settings singletons and the keeper of the window frames' size (WxWindowFrames), and stores it
// in thePlatFact; DeletePlatformFactory ends it and releases the single-instance lock.
//
// What it needs of the screen engine and the application object (the command-line font, the
// program file name, the resource directory, the message stack, message texts) it takes from
// the installed PlatformHost, which the engine installs before it calls Init.
class WxFactory : public AbstractPlatformFactory,
                  public WxControlFactory,
                  public WxPrintDevice,
                  public WxDisplaySettings,
                  public WxDesktopServices,
                  public WxPlatformSession {
public:
    // Makes the factory and stores it in thePlatFact.
    static WxFactory* CreatePlatformFactory();
    // The factory in force when it is a WxFactory, else null.
    static WxFactory* Get();
    // The hold around the work a key or a mouse press hands to a control: HoldInput on the
    // toolkit's factory, a ShowBusy level on any other factory.
    static void HoldInputFor(PlatformControl* control, bool on);

    ~WxFactory() override;
    WxFactory(const WxFactory&) = delete;
    WxFactory& operator=(const WxFactory&) = delete;

    int GetLastResult() override;
    int SetStatus(int code) override;

    // The pen with its pixel position.
    WxPen& GetWxPen() { return *pen; }

    static WxPen* pen;
    static wxSingleInstanceChecker* _instChecker;
    static int _status;
    static int _keyState;
    static WxBitmaps* _theBitmaps;
    static WxFonts* _theFonts;
    static WxColors* _theColors;
    static WxSettings* _theSettings;

private:
    WxFactory();

    std::unique_ptr<WxWindowFrames> frames_;
};

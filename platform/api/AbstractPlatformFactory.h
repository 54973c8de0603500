#pragma once

#include "platform/api/ControlFactory.h"
#include "platform/api/DesktopServices.h"
#include "platform/api/DisplaySettings.h"
#include "platform/api/PlatformSession.h"
#include "platform/api/PrintDevice.h"

// The widget toolkit as one object, made of its parts by concern: the controls of the screens
// (ControlFactory), the printer (PrintDevice), the display settings (DisplaySettings), the
// desktop's services (DesktopServices) and the toolkit's session (PlatformSession), which share
// one last-result code (PlatformStatus). There is one per process; callers ask the part they
// need through its Get(). The toolkit implementation is WxFactory; headless tests install
// TestPlatformFactory.
class AbstractPlatformFactory : public ControlFactory,
                                public PrintDevice,
                                public DisplaySettings,
                                public DesktopServices,
                                public PlatformSession {
public:
    // The one factory; null before it is made and after DeletePlatformFactory.
    static AbstractPlatformFactory* thePlatFact;
};

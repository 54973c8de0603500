#pragma once

#include "platform/api/ControlFactory.h"
#include "platform/api/DesktopServices.h"
#include "platform/api/DisplaySettings.h"
#include "platform/api/PlatformSession.h"
#include "platform/api/PrintDevice.h"

// The widget toolkit as one object, composed of its parts by concern: the controls of the
// screens (ControlFactory), the printer (PrintDevice), the display settings (DisplaySettings),
// the desktop's services (DesktopServices) and the toolkit's session (PlatformSession), which
// share one last-result code (PlatformStatus). There is one per process; callers ask the part
// they need through its Get().
//
// Each part has its own implementation, which derives from the part's interface alone (the
// interfaces are virtual bases, so a part and the whole share them); a factory derives from one
// implementation of every part and keeps the one last-result code (GetLastResult, SetStatus).
// The toolkit's factory is WxFactory; headless tests install TestPlatformFactory.
class AbstractPlatformFactory : public virtual ControlFactory,
                                public virtual PrintDevice,
                                public virtual DisplaySettings,
                                public virtual DesktopServices,
                                public virtual PlatformSession {
public:
    // The one factory; null before it is made and after DeletePlatformFactory.
    static AbstractPlatformFactory* thePlatFact;
};

#pragma once

#include <functional>

#include "platform/api/PlatformControl.h"
#include "platform/api/PlatformStatus.h"
#include "platform/api/PlatformTypes.h"

// The toolkit's session: start-up, the event loop and its end, the busy state and the state of
// the modifier keys.
class PlatformSession : public virtual PlatformStatus {
public:
    // The platform's session; null without a platform.
    static PlatformSession* Get();

    // Ends the factory: clears thePlatFact, releases the single-instance lock and deletes this
    // object.
    virtual void DeletePlatformFactory() = 0;
    // Fonts, single-instance check and help. False on failure, with the reason queued on the
    // message stack and a code: 1 fonts, 2 another copy runs, 3 help.
    virtual bool Init() = 0;
    virtual void Run() = 0;
    // Begins (on) or ends (off) one level of the busy state; the control is not used.
    virtual void ShowBusy(PlatformControl* control, bool on) = 0;
    virtual bool IsBusy() = 0;
    // Closes the main window, which ends the event loop.
    virtual void Terminate() = 0;
    // The modifier bits (keyStateShift, keyStateControl, keyStateAlt) recorded while a function
    // key is handled or a message box closed.
    virtual int GetKeyState() = 0;
    virtual void SetKeyState(int bits) = 0;

    // Whether a modifier key is held now.
    static bool getKeyState(eVirtualKeyCode key);
    // Reads one key of a group of the local settings file into buffer (at most length
    // characters); the buffer stays unchanged when the group or key is missing. The default and
    // file arguments are not used.
    static void getIniSetting(const char* section, const char* key, const char* defaultValue,
                              char* buffer, int length, const char* file);

    // The toolkit side of the two static services above, installed by the factory that owns
    // the toolkit (WxFactory) or a test factory. Without them getKeyState answers false and
    // getIniSetting leaves the buffer unchanged.
    using KeyStateProbe = std::function<bool(eVirtualKeyCode)>;
    using IniReader =
        std::function<void(const char* section, const char* key, char* buffer, int length)>;

protected:
    static void SetToolkitProbes(KeyStateProbe keyState, IniReader iniReader);
};

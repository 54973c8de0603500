#pragma once

// The settings behind the settings screen (the root's child "settings"): the system colours,
// tooltips and screen scaling switches and the data directory in which returns are stored,
// with the screen's actions. Only the switch of CDranvikPath is saved in the return data file;
// the data directory is kept in the history file, the other switches by the platform.

#include <string>

#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"
#include "runtime/model/ModelHost.h"
#include "runtime/values/EVariant.h"

// The screen-scaling switch. It never applies in this program: reads give false and writes
// without raw are ignored.
class CSchermVullendVergroten : public Component {
public:
    GOM_MEMBERS(CSchermVullendVergroten, Component);
    GOM_TRANSIENT(bSchalen, Schalen, AD_BOOLEAN);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override { return false; }
};

// The application's folder chooser opened on current: true with the folder chosen in gekozen.
// Nothing is said after Annuleren; a folder that differs in nothing from current (2600), whose
// name is too long (2601) or where the user may not read and write (2604) is refused with its
// message. Serves "Andere map kiezen" and a save that failed.
bool KiesAndereMap(ModelHost& host, const std::string& current, std::string& gekozen);

// The user's data directory, shown and chosen on the settings screen.
class CInstelbaarDataPath : public Component {
public:
    GOM_MEMBERS(CInstelbaarDataPath, Component);
    GOM_TRANSIENT(sDataPath, DataPath, TextKind(4095));
    // The same value as a rule, for display.
    GOM_RULE_ALIAS(DataPathDisp, DataPath);
    GOM_END_MEMBERS();

    // Sets the path directly: not logged for undo, not announced to the screens.
    virtual void SetPath(const char* path);
    // The path ("" when none); valid until the next call.
    const char* GetPath();

    void Create() override {}
    bool Valid() override { return Component::Valid(); }

private:
    std::string mPath;
};

// The data-path switch of the removable-disk edition; kept, never shown.
class CDranvikPath : public CBool {
public:
    GOM_MEMBERS(CDranvikPath, CBool);
    GOM_RULE_ALIAS(DranvikPathDisp, Geselecteerd);
    GOM_END_MEMBERS();
};

// The data path of the removable-disk edition; kept, never shown.
class CInstelbaarDranvikPath : public Component {
public:
    // The value takes the kind of its first write; changes are logged as "sDranvikPath".
    virtual EVariant DranvikPath(const EVariant& value = EVariant::NULLVariant, bool raw = false,
                                 bool notify = false) {
        return AccessValue(mDranvikPath, "sDranvikPath", value, raw, notify);
    }

    GOM_MEMBERS(CInstelbaarDranvikPath, Component);
    GOM_RULE_ALIAS(DranvikPathDisp, DranvikPath);
    GOM_END_MEMBERS();

    void Create() override {}

private:
    EVariant mDranvikPath;
};

class CSettings : public Component {
public:
    GOM_MEMBERS(CSettings, Component);
    // Use the system colours.
    GOM_TRANSIENT(bKleuren, Kleuren, AD_BOOLEAN);
    // Show tooltips.
    GOM_TRANSIENT(bTooltip, Tooltip, AD_BOOLEAN);
    // Fills the screen from the platform's settings and the application's data directory.
    GOM_RULE(ACTInit);
    // Applies the screen: the platform's switches, the data directory and the history.
    GOM_RULE(ACTOkay);
    // Lets the user choose the data directory.
    GOM_RULE(ACTDataDir);
    // The data directory may be changed only before the declarant's citizen number is entered.
    GOM_RULE(VISDataDirPopup);
    GOM_RULE(ACTDranvikDir);
    GOM_RULE(VISDranvikDir);
    GOM_RULE(VISDranvikDirPopup);
    GOM_END_MEMBERS();

    ComponentArrayOf<CSchermVullendVergroten> schermVullendVergroten;
    ComponentArrayOf<CInstelbaarDataPath> instelbaarDataPad;
    ComponentArrayOf<CDranvikPath> dranvikPad;
    ComponentArrayOf<CInstelbaarDranvikPath> instelbaarDranvikPad;

    void Create() override;
};

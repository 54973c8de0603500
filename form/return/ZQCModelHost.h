#pragma once

// What the income-tax model asks of the income-tax application object beyond the runtime's
// ModelHost: selecting the person the screens work on, the edition, the start-up flag, the
// supplier code of the outgoing message and the printing of a print script. ZQCAppl implements
// it and installs itself; tests install their own. Without an installed host the defaults below
// answer (a selection kept here, no pre-filled data, not starting, no supplier code, nothing
// printed).

class BaseController;

class ZQCModelHost {
public:
    virtual ~ZQCModelHost() = default;

    // Makes the partner (true) or the declarant (false) the selected person. The default keeps
    // the choice itself; IsSelectedPartner of the runtime's host reads it only when that host
    // does not keep its own (a test host that wants both derives from both).
    virtual void HostSelectPerson(bool partner) { selectedPartner = partner; }
    virtual bool HostIsSelectedPartner() const { return selectedPartner; }
    // The edition supports pre-filled data (CAppl::GOM::IsOvixVersion).
    virtual bool HostIsOvixVersion() const { return false; }
    // The start-up is building its first screens (CAppl::GetStartingGUI).
    virtual bool HostStartingGUI() const { return false; }
    // The software-supplier code of the outgoing message (CAppl::EDILeverancierCode).
    virtual const char* HostEDILeverancierCode() { return ""; }
    // Prints the print script (CAppl::doPrint): flag for the print panel, file the target file
    // or null for the printer, preview asks for a preview. Whether it succeeded.
    virtual bool HostDoPrint(const char* script, bool flag, const char* file, bool preview) {
        return false;
    }

    // Queues a message whose help topic (1 or more) gives it a help button
    // (MessageStack::CreateMessage). Default: the runtime host's message, without help.
    virtual void HostCreateMessageMetHulp(int severity, const char* text, BaseController* focus,
                                          int style, int helpTopic);

    // Recalculates and redraws the open screen after model code changed what it shows
    // (CAppl::RefreshCurrentScreen). Default: nothing (there are no screens).
    virtual void HostRefreshCurrentScreen() {}

    // The installed host, else the default one. Never null.
    static ZQCModelHost& get();
    // Installs a host (null restores the default). The caller keeps ownership.
    static void install(ZQCModelHost* host);

private:
    bool selectedPartner = false;
};

#pragma once

// Where the XML generation reports its progress: the current progress dialog. The progress
// dialog of the screen engine implements this and installs itself while it is shown; without
// one, progress goes nowhere and nothing is ever cancelled.
class XmlProgress {
public:
    virtual ~XmlProgress() = default;

    // The progress within the current step, in percent (may exceed 100).
    virtual void Percentage(int percent) = 0;
    // Lets the GUI process pending events; true when the user pressed Cancel.
    virtual bool Suspend() = 0;

    // The progress dialog in force, or null.
    static XmlProgress* current() { return sCurrent; }
    // Installs the dialog (null: none). The caller keeps ownership.
    static void install(XmlProgress* progress) { sCurrent = progress; }

private:
    static inline XmlProgress* sCurrent = nullptr;
};

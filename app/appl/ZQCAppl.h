#pragma once

// ZQCAppl: the application class of the income-tax program. It fills in the product identity
// (title, tax year, version, codes, the send deadline), the file kinds and three screen colours,
// creates the income-tax model root with the evaluation cache, and answers the operations that
// differ per product: the send operation, pre-filled data, the edition checks and the document
// code. CAppl::Create makes the one instance through CreateAppl, which this class installs.

#include <string>

#include "engine/appl/Appl.h"
#include "form/return/ZQCModelHost.h"

class ZQCAppl : public CAppl, public ZQCModelHost {
public:
    // The room the evaluation cache starts with, in (rule, component) pairs: that of a whole
    // return's computation, so that a session seldom has to make room (the table grows when a
    // pass asks for more).
    static constexpr unsigned kCacheSlots = 100000;
    // The message whose text is the code the PIN submission of the removable-disk editions is
    // given (installed data, so that it is not part of the program).
    static constexpr int kMeldingPinVerzendCode = 15241;
    // The help topic of the send screen while the PIN submission runs.
    static constexpr int kHulpTopicPinVerzenden = 630;

    ZQCAppl();
    ~ZQCAppl() override;

    // The income-tax model root is made by the return model's maker, which the program installs
    // at start-up (SetGOMMaker(&ZQCGOM::Make)); tests install the maker of their own root.
    // Without one CreateGOM makes no root. (The engine does not name the return model itself:
    // linking the model into every engine program would leave its class-wide sections
    // uncreated under any other root, and such a root could not register its model.)
    using GOMMaker = CGOM* (*)();
    static void SetGOMMaker(GOMMaker maker);

    const char* EDILeverancierCode() override;
    int OperatingSystem() override;
    bool SupportAccessibility() override;
    bool SupportDranvikPad() override;
    // The printed form code of the return and the operating-system letter ('M' becomes 'A').
    const char* GetDocumentCode() override;
    const char* GetOVIXStartURL() override;
    const char* GetOVIXUitersteDatum() override;
    bool OvixVersie() override;
    bool UNOBConversie() override;
    // The message templates, the certificate and the connection preferences exist (always true
    // in the network edition).
    bool CheckApplSpecificFiles(char* missing) override;
    // The declarant's pre-filled-data section applies.
    bool SupportsVoorinvullen() const override;
    // Sends the declarant's return and, for a joint return, the partner's: through the
    // submission, or in the removable-disk editions through the PIN submission between two
    // writes of the return.
    bool DoVerzend() override;
    // The signing tasks ("VERZEPIN") are done while their person's PIN is typed in full.
    bool AfgeleideTaakDone(const char* script, bool declarant) override;
    // Restarts at the first screen and, for a return that was already sent, switches the guard
    // against changing it on (the declarant's send section hands over its sent flag).
    void RestartFirstScreen() override;
    // Writes as the runtime's host does; when the write is the declarant's sent flag put back by
    // an undone screen, the guard against changing a sent return follows the flag again.
    EVariant HostQuerySet(int object, int member, const EVariant& value, bool raw,
                          bool* changed) override;
    void SetStartingGUI(bool starting) override;
    bool GetStartingGUI() override;
    // Creates the model root and the evaluation cache with room for kCacheSlots pairs; whether a
    // root exists afterwards.
    bool CreateGOM() override;

    // What the income-tax model asks of the application (ZQCModelHost).
    void HostSelectPerson(bool partner) override;
    bool HostIsSelectedPartner() const override;
    bool HostIsOvixVersion() const override;
    bool HostStartingGUI() const override;
    const char* HostEDILeverancierCode() override;
    bool HostDoPrint(const char* script, bool flag, const char* file, bool preview) override;
    void HostCreateMessageMetHulp(int severity, const char* text, BaseController* focus, int style,
                                  int helpTopic) override;
    // Recalculates and redraws the open screen (RefreshCurrentScreen).
    void HostRefreshCurrentScreen() override;

private:
    // The code the PIN submission is given: the text of kMeldingPinVerzendCode ("" without it).
    std::string PinVerzendCode();

    std::string ediLeverancierCode;
    std::string documentCode;
    std::string unused;
    bool startingGUI = false;
};

// The application class of this program: a new ZQCAppl.
CAppl* CreateAppl();

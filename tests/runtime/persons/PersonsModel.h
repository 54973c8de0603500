#pragma once

// A small return model on the real model root: the two persons' returns with their citizen
// number, birth date and send section, plus a "zvw" section (a done flag with a child
// "militairPeriodeZvw" carrying two check rules) so that untick rows of the income-tax table can
// be exercised. The send sections carry a signature that applies, so PINs can be read. The root's
// untick component holds the income-tax table and, in front of it, the test table kTestTabel.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/blocks/SimpleValues.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/model/Component.h"
#include "runtime/model/GOM.h"
#include "runtime/model/GomPrinter.h"
#include "runtime/model/Ontvink.h"
#include "runtime/model/Settings.h"
#include "runtime/model/Transaction.h"
#include "runtime/model/Verzend.h"
#include "tests/support/ModelRoot.h"
#include "tests/support/StubRoot.h"
#include "tests/support/TestHost.h"

// Answers of the two check rules of every TMilitairePeriode.
struct PeriodeRegels {
    bool vanDatumVoorGeboorte = false;
    bool totDatumNa65 = false;
};
extern PeriodeRegels gPeriode;

class TMilitairePeriode : public CDone {
public:
    GOM_MEMBERS(TMilitairePeriode, CDone);
    GOM_RULE(ERRVanDatumVoorGeboortedatum);
    GOM_RULE(ERRTotDatumOpOfNa65eVerjaardag);
    GOM_END_MEMBERS();
};

class TZvw : public CDone {
public:
    ComponentArrayOf<TMilitairePeriode> militairPeriodeZvw;
    void Create() override { militairPeriodeZvw.Create(this, "militairPeriodeZvw", 1); }
};

// A signature that applies wherever its section applies.
class THandtekening : public CHandtekening {
public:
    bool Valid() override { return Component::Valid(); }
};

class TVerzend : public CVerzend {
public:
    void Create() override {
        handtekening.Create<THandtekening>(this, "handtekening", 1);
        CVerzend::Create();
    }
};

// Whether the partner has to sign (PartnerMoetTekenen of both returns).
extern bool gPartnerTekent;

class TAangever : public CAangifte {
public:
    ComponentArrayOf<TZvw> zvw;
    void Create() override;
    bool PartnerMoetTekenen() override { return gPartnerTekent; }
};

class TPartner : public CPartner {
public:
    ComponentArrayOf<TZvw> zvw;
    void Create() override;
    bool PartnerMoetTekenen() override { return gPartnerTekent; }
};

// Rows of the test untick table.
extern const _cOntvink kTestTabel[7];

class TOntvink : public ZQCACOntvink {
public:
    TOntvink() { CreateLijst(kTestTabel, static_cast<int>(sizeof(kTestTabel))); }
};

class TRoot : public StubRoot {
public:
    TRoot() { selectSubject = true; }
    void Create() override;
};

// A host that records what the model asks of the application; message n reads "M<n>".
class PersonsHost : public ScopedTestHost {
public:
    bool partnerSelected = false;
    int major = 1;
    int minor = 10;
    bool dranvik = false;
    std::string datDir = "/data/dir/";
    // Sent-return guard: the answer to a question, and the questions asked.
    bool acceptAnswer = true;
    int acceptQuestions = 0;
    std::vector<bool> guardArmed;
    int resetVerzendFlags = 0;
    bool termijnVerstreken = false;
    std::string verzendDatum;
    // Platform switches and what was handed to them.
    bool rescaling = true;
    bool systemColors = true;
    bool tooltips = false;
    std::vector<bool> setRescaling;
    bool setColorsAnswer = false;
    bool setTooltipAnswer = true;
    // Settable path and history.
    bool padIndicator = false;
    std::string instelbaarPad;
    int historyWrites = 0;
    // Directory chooser.
    const char* choice = nullptr;
    std::string dialogOpenedOn;
    int dialogOpened = 0;
    int dialogStopped = 0;
    // Directories the rights check refuses (others go to the real check).
    std::set<std::string> noRights;

    struct Message {
        int severity;
        std::string text;
        int style;
        std::string title;
    };
    std::vector<Message> queued;
    std::vector<Message> shown;

    const char* GetDatDir() const override { return datDir.c_str(); }
    const char* GetMelding(int number, bool* found) override;
    int ShowMessage(int severity, const char* text, int style, const char* title) override;
    void CreateMessage(int severity, const char* text, BaseController* focus, int style) override;
    void CreateMessageWithTitle(int severity, const char* text, int style,
                                const char* title) override;
    bool IsSelectedPartner() const override { return partnerSelected; }
    int MajorVersie() const override { return major; }
    int MinorVersie() const override { return minor; }
    bool IsDranvikVersion() const override { return dranvik; }
    bool HostAcceptValue(bool set, bool arg) override;
    void ResetVerzendFlags() override { ++resetVerzendFlags; }
    bool VerzendtermijnVerstreken() override { return termijnVerstreken; }
    const char* VerzendDatum() const override { return verzendDatum.c_str(); }
    bool UseRescaling() override { return rescaling; }
    bool SetRescaling(bool on) override;
    bool UseSystemColors() override { return systemColors; }
    bool SetSystemColors(bool) override { return setColorsAnswer; }
    bool UseTooltipInfo() override { return tooltips; }
    bool SetTooltipInfo(bool) override { return setTooltipAnswer; }
    bool GetInstelbaarPadIndicator() const override { return padIndicator; }
    const char* GetInstelbaarPad() const override { return instelbaarPad.c_str(); }
    bool SetInstelbaarPad(const char* path) override;
    void SetInstelbaarPadIndicator(bool on) override { padIndicator = on; }
    bool WriteHistoryGom() override;
    void HostOpenDirectoryDialog(const char* dir) override;
    const char* HostGetDirectoryDialogKeuze() override { return choice; }
    void HostStopDirectoryDialog() override { ++dialogStopped; }
    bool HostDirHeeftLeesSchrijfRechten(const char* dir) override;
};

// Builds the model for one test (a new return) and takes it down after.
class PersonsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TAangever* A() const { return static_cast<TAangever*>(gom->aangever(0)); }
    TPartner* P() const { return static_cast<TPartner*>(gom->partner(0)); }
    CVerzend* VerzendA() const { return A()->verzend(0); }
    CVerzend* VerzendP() const { return P()->verzend(0); }
    // Selects the partner (and gives the declarant a fiscal partner, so the partner's return
    // applies) or the declarant.
    void SelectPartner(bool partner);

    PersonsHost host;
    std::optional<ScopedModelRoot<TRoot>> model;
    TRoot* gom = nullptr;
};

// A nine-digit citizen number with a right check digit.
inline constexpr const char* kSofiA = "123456782";
inline constexpr const char* kSofiP = "111222333";

// The text of a value ("" for nil).
inline std::string Tekst(const EVariant& v) {
    return v.IsNil() ? std::string() : v.Get();
}

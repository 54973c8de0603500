/*
 * Builds a small return model for the person tests and plays the application around it. The root
 * makes both persons' returns and the untick component, and each return makes its own sections
 * before its base class continues. The host answers the model from plain fields and records what
 * it is told, so a test sets fields before a call and reads the records after it. The two globals
 * outlive a test, which is why SetUp puts them back before it builds the model.
 */
#include "tests/runtime/persons/PersonsModel.h"

PeriodeRegels gPeriode;
bool gPartnerTekent = false;

// Where the section does not apply the answer is false, whatever gPeriode says.
EVariant TMilitairePeriode::ERRVanDatumVoorGeboortedatum(const EVariant&, bool, bool) {
    return EVariant(Valid() && gPeriode.vanDatumVoorGeboorte);
}

EVariant TMilitairePeriode::ERRTotDatumOpOfNa65eVerjaardag(const EVariant&, bool, bool) {
    return EVariant(Valid() && gPeriode.totDatumNa65);
}

void TAangever::Create() {
    zvw.Create(this, "zvw", 1);
    verzend.Create<TVerzend>(this, "verzend", 1);
    CAangifte::Create();
}

void TPartner::Create() {
    zvw.Create(this, "zvw", 1);
    verzend.Create<TVerzend>(this, "verzend", 1);
    CAangifte::Create();
}

// clang-format off
const _cOntvink kTestTabel[7] = {
    {"SCHERM1", "aangever.sNaam", "aangever.zvw.bDone", false, nullptr},
    {nullptr, "aangever.geboorte.dGeboorte", "partner.zvw.bDone", false, nullptr},
    {nullptr, nullptr, "aangever.zvw.militairPeriodeZvw.bDone", false, "aangever.SofinrsZelfde()"},
    {"SCHERM2", "partner.sNaam", "aangever.bDone", false,
     "aangever.zvw.militairPeriodeZvw.ERRVanDatumVoorGeboortedatum()"},
    {nullptr, "aangever.soFi.sNr", "partner.bDone", false, "aangever.bestaatNiet()"},
    {"SCHERM3", "aangever.geboorte.dGeboorte", "aangever.zvw.militairPeriodeZvw.bDone", true,
     nullptr},
    {nullptr, "aangever.bestaatNiet", "partner.zvw.militairPeriodeZvw.bDone", false, nullptr},
};
// clang-format on

void TRoot::Create() {
    // A() and P() in the fixture cast to these classes without a check, so the types made here
    // must match them.
    aangever.Create<TAangever>(this, "aangever", 1);
    partner.Create<TPartner>(this, "partner", 1);
    ontvink.Create<TOntvink>(this, "ontvink", 1);
    CGOM::Create();
}

// The text lives in one static buffer: the next call overwrites it, so a caller must copy what it
// wants to keep.
const char* PersonsHost::GetMelding(int number, bool* found) {
    static std::string text;
    if (found) *found = true;
    text = "M" + std::to_string(number);
    return text.c_str();
}

int PersonsHost::ShowMessage(int severity, const char* text, int style, const char* title) {
    shown.push_back({severity, text ? text : "", style, title ? title : ""});
    return 1;
}

void PersonsHost::CreateMessage(int severity, const char* text, BaseController*, int style) {
    queued.push_back({severity, text ? text : "", style, ""});
}

void PersonsHost::CreateMessageWithTitle(int severity, const char* text, int style,
                                         const char* title) {
    queued.push_back({severity, text ? text : "", style, title ? title : ""});
}

// Setting only records the argument. A question with arg false is granted uncounted; only one with
// arg true is counted and gets acceptAnswer.
bool PersonsHost::HostAcceptValue(bool set, bool arg) {
    if (set) {
        guardArmed.push_back(arg);
        return true;
    }
    if (!arg) return true;
    ++acceptQuestions;
    return acceptAnswer;
}

bool PersonsHost::SetRescaling(bool on) {
    setRescaling.push_back(on);
    return on;
}

bool PersonsHost::SetInstelbaarPad(const char* path) {
    instelbaarPad = path ? path : "";
    return true;
}

bool PersonsHost::WriteHistoryGom() {
    ++historyWrites;
    return true;
}

void PersonsHost::HostOpenDirectoryDialog(const char* dir) {
    ++dialogOpened;
    dialogOpenedOn = dir ? dir : "";
}

bool PersonsHost::HostDirHeeftLeesSchrijfRechten(const char* dir) {
    // The null test must come first, since the lookup makes a std::string of dir.
    if (dir && noRights.count(dir)) return false;
    return ModelHost::HostDirHeeftLeesSchrijfRechten(dir);
}

void PersonsTest::SetUp() {
    gPeriode = PeriodeRegels();
    gPartnerTekent = false;
    Cache::Create(10000);
    ASSERT_EQ(Component::Count(), 0) << "a model of an earlier test is still alive";
    model.emplace();
    gom = model->get();
    ASSERT_NE(gom, nullptr);
    ASSERT_TRUE(Component::IsOnLine());
}

void PersonsTest::TearDown() {
    // Transactions can be nested, so they are ended until none is open, while the model still
    // exists.
    while (CTransaction::InTransaction())
        CTransaction::End(false);
    // Taken down here and not in the destructor, so that the count below can show leftover
    // components.
    model.reset();
    EXPECT_EQ(Component::Count(), 0);
}

void PersonsTest::SelectPartner(bool partner) {
    if (partner) gom->fiscalePartner = true;
    host.partnerSelected = partner;
}

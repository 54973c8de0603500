/*
 * Builds a root with two persons for the model tests. Their overrides write to gLog, through which
 * a test sees how often the rule and the validation ran.
 */
#include "tests/runtime/model/ModelFixture.h"

ModelLog gLog;

void TPersoon::Create() {
    CAangifte::Create();
    gegevens.Create(this, "gegevens", 1);
    wBedragDetail.Create(this, "wBedrag", 1);
    gedeeld.Create(this, "gedeeld", 1);
}

void TPersoon::InitData() {
    gLog.inits.push_back(Item());
    aAantal = EVariant(1);
}

EVariant TPersoon::Dubbel(const EVariant&, bool, bool) {
    return Memo([&] {
        // Counts real computations only: a remembered result skips this body.
        ++gLog.dubbelCalls;
        return Bedrag() * EVariant(2);
    });
}

bool TPersoon::Validate(MemberFn member, const EVariant& value, BaseController*) {
    ++gLog.validateCalls;
    // Refuses 13 for Bedrag, nothing else.
    return !(Bedrag_CMP(member) && value == EVariant(13));
}

EVariant TRoot::HeeftFiscalePartner(const EVariant&, bool, bool) {
    return EVariant(fiscalePartner);
}

EVariant TRoot::VDone(const EVariant&, bool, bool) {
    return EVariant(false);
}

void TRoot::Create() {
    aangever.Create<TPersoon>(this, "aangever", 1);
    partner.Create<TPersoon>(this, "partner", 1);
    CGOM::Create();
}

const char* ModelTestHost::GetMelding(int number, bool* found) {
    // Set at each request, so a code changed mid-test counts.
    if (number == 1500) texts[number] = leveranciersCode;
    return RecordingHost::GetMelding(number, found);
}

void ModelTest::SetUp() {
    gLog = ModelLog();
    model.emplace();
    root = model->get();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(Component::IsOnLine());
    // Drops whatever building the root logged, so tests count from zero.
    gLog = ModelLog();
}

void ModelTest::TearDown() {
    model.reset();
    root = nullptr;
}

/*
 * Supplies the rules and construction of the test model, and the fixture that builds it for each
 * test. Creating the root creates the persons, who create their rows and the shared section; Init
 * then fills the index.
 */
#include "tests/runtime/components/TestModel.h"

ModelLog gLog;

EVariant TRegelBasis::IsLeeg(const EVariant&, bool, bool) {
    return EVariant(true);
}

EVariant TRegel::IsLeeg(const EVariant&, bool, bool) {
    return EVariant(Bedrag().IsNil() && Omschrijving().IsNil());
}

EVariant TRegel::Dubbel(const EVariant&, bool, bool) {
    return Memo([&] {
        ++gLog.dubbelCalls;
        return Bedrag() * EVariant(2);
    });
}

bool TRegel::Valid() {
    auto* person = static_cast<TAangifte*>(Base());
    // Needs a TAangifte as owner; with a count of 1 only row 0 applies.
    return Component::Valid() && index < Int(person->Aantal());
}

void TRegel::evtAfterSetValue(MemberFn member) {
    if (Bedrag_CMP(member)) gLog.afterSet.push_back("wBedrag");
    if (Done_CMP(member)) gLog.afterSet.push_back("bDone");
}

EVariant TGedeeld::Totaal(const EVariant&, bool, bool) {
    return Vermogen();
}

void TAangifte::Create() {
    regels.Create(this, "regels", 3);
    // Both persons run this on the same static array; the first becomes its owner.
    box3.Create(this, "box3", 1);
    for (int i = 0; i < regels.Count(); ++i)
        regels(static_cast<unsigned short>(i))->index = i;
}

void TAangifte::InitData() {
    TNode::InitData();
    aAantal = EVariant(1);
}

EVariant TAangifte::BDRTotaal(const EVariant&, bool, bool) {
    return EVariant(totaal);
}

bool TAangifte::Validate(MemberFn member, const EVariant& value, BaseController*) {
    ++gLog.validateCalls;
    return !(Naam_CMP(member) && value == EVariant("Fout"));
}

EVariant TGOM::PRTNaam(const EVariant&, bool, bool) {
    return aangever(0)->Naam();
}

void TGOM::Create() {
    aangever.Create(this, "aangever", 1);
    partner.Create(this, "partner", 1);
    if (!skipTxt) txt.Create(this, "txt", 1);
}

void ModelTest::SetUp() {
    gLog = ModelLog();
    ASSERT_EQ(Component::Count(), 0) << "a model of an earlier test is still alive";
    gom = new TGOM;
    ASSERT_EQ(gom->Init(), 0);
    // Gives members their starting values, such as a row count of 1. The log is cleared afterwards
    // so tests see only their own events.
    for (int i = 0; i < Component::Count(); ++i)
        Component::Index(i)->ResetData(true);
    gLog = ModelLog();
    host.notified.clear();
}

void ModelTest::TearDown() {
    // Open transactions are undone while the components they refer to still exist.
    while (CTransaction::InTransaction())
        CTransaction::End(false);
    delete gom;
    EXPECT_EQ(Component::Count(), 0);
    EXPECT_TRUE(TAangifte::box3.IsNotCreated());
}

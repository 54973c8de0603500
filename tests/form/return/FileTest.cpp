// A return with the personal data of both persons is written and read back, by object index
// in the same build and by path in another; texts longer than their members are cut.

#include <filesystem>
#include <map>

#include "runtime/files/GOMrw.h"
#include "tests/support/ReturnFixture.h"
#include "tests/support/TestFiles.h"

namespace {

using File = ReturnModelTest<>;

// Every saved value of the model by its dotted path (shared values appear once per person).
std::map<std::string, std::string> Snapshot() {
    // Holds only members that have a value, so two snapshots are equal when the same members are
    // filled with the same texts.
    std::map<std::string, std::string> values;
    for (int i = 0; i < Component::Count(); ++i) {
        Component* c = Component::Index(i);
        if (!c) continue;
        // The number runs on through the tables from the component's own to its bases, since
        // Method and FullName take one number for the whole object. It must also go up for members
        // that are skipped, or each later one would be read under a wrong number.
        int m = 0;
        for (const MemberTable* t = c->ObjectMembers(); t; t = t->base) {
            for (int e = 0; e < t->count; ++e, ++m) {
                if (t->entries[e].kind != GRT_SAVED) continue;
                // A null variant makes this call a read; Vul passes a value through the same call
                // to set the member.
                const EVariant v = c->Method(m, EVariant::NULLVariant, true);
                if (!v.IsNil()) values[Component::FullName(i, m)] = v.Get();
            }
        }
    }
    return values;
}

void Vul(ZQCAangifte* a, ZQCPartner* p) {
    const auto zet = [](Component* c, const char* member, const EVariant& v) {
        c->Method(c->MethodID(member), v, true);
    };
    zet(a, "sNaam", EVariant("Pieter de Vries"));
    zet(a->soFi(0), "sNr", EVariant("111222333"));
    zet(a->geboorte(0), "dGeboorte", EVariant(15, 3, 1947));
    zet(a->persoon(0), "sRekeningNummer", EVariant("NL91ABNA0417164300"));
    zet(a->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
    zet(a->persoon(0)->rekNieuwVraag(0), "cAntwoord", EVariant('J'));
    zet(a->persoon(0)->becon(0), "sBeconNr", EVariant("123456"));
    zet(a->burgerlijkeStaat(0)->getrouwdVraag(0), "cAntwoord", EVariant('J'));
    zet(a, "bAangeverWasDone", EVariant(true));
    zet(p, "sNaam", EVariant("Els de Vries-Jansen"));
    zet(p->soFi(0), "sNr", EVariant("444555666"));
    // A birth date with only a year has to survive the file as well.
    zet(p->geboorte(0), "dGeboorte", EVariant(0, 0, 1950));
    // The address is set through the partner alone. The test then expects it under the declarant's
    // path too.
    zet(p->persoon(0), "sAdres", EVariant("Kerkstraat 12"));
    zet(p->persoon(0), "sPostcode", EVariant("1234 AB"));
    zet(p->persoon(0), "sPlaats", EVariant("Zwolle"));
    zet(p->persoon(0), "sTelThuis", EVariant("038-1234567"));
    zet(p->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('J'));
    zet(p->persoon(0)->rekVraag(0), "cAntwoord", EVariant('N'));
    zet(p, "bPartnerWasDone", EVariant(false));
    zet(p, "bDone", EVariant(true));
}

TEST_F(File, PersonalDataOfBothPersonsComeBackByIndexAndByPath) {
    TempDir dir;
    host.datDir = dir.path() + "/";
    const std::string naam = dir.path() + "/aangifte.ZQD";
    Vul(A(), P());
    const auto voor = Snapshot();
    // Guards the comparisons below: two nearly empty snapshots would also be equal.
    ASSERT_GE(voor.size(), 20u);
    EXPECT_EQ(voor.at("aangever.persoon.sAdres"), "Kerkstraat 12");
    EXPECT_EQ(voor.at("partner.persoon.sAdres"), "Kerkstraat 12");
    // The list holds copies, so changing host.signature inside the loop does not alter the value
    // being looped over. The second round writes the model that the first one read back.
    for (const std::string& signature : {host.signature, std::string("Jan  1 2014 00:00:00")}) {
        root->SetBestandNaam(naam.c_str());
        ASSERT_EQ(root->GetGOMrw()->Write(), 0);
        // The model is replaced before reading. Otherwise the values still in memory would match
        // even if the file held nothing.
        CGOM::CreateNewGOM(false);
        EXPECT_TRUE(Snapshot().size() < voor.size());
        // Set only after the write, so that in the second round the file carries one signature and
        // the reader another.
        host.signature = signature;  // another build: the file is read by path
        root->SetBestandNaam(naam.c_str());
        ASSERT_EQ(root->GetGOMrw()->Read(false), 0) << signature;
        EXPECT_EQ(Snapshot(), voor) << signature;
    }
}

TEST_F(File, TextsAreCutToTheirMembersAndTheAddressIsShared) {
    Huishouden(true);
    const std::string veertig(40, 'a');
    Zet(P()->persoon(0), "sAdres", EVariant(veertig.c_str()));
    // Written through one person and read through the other, which shows the sharing and the cut
    // from 40 to 35 characters at once.
    EXPECT_EQ(A()->persoon(0)->Adres().Get(), std::string(35, 'a'));
    Zet(A()->persoon(0), "sPostcode", EVariant("1234 AB XYZ"));
    // Spaces count towards the length: nine characters are kept of eleven.
    EXPECT_EQ(P()->persoon(0)->Postcode().Get(), "1234 AB X");
    Zet(A()->persoon(0), "sPlaats", EVariant(std::string(30, 'p').c_str()));
    EXPECT_EQ(A()->persoon(0)->Plaats().Get().size(), 24u);
    Zet(A()->persoon(0), "sTelThuis", EVariant("0031-38-12345678"));
    EXPECT_EQ(A()->persoon(0)->TelThuis().Get(), "0031-38-123456");
    Zet(A()->persoon(0), "sRekeningNummer", EVariant(std::string(40, '9').c_str()));
    // The cast is not checked at run time, so it relies on the declarant's persoon being a
    // ZQCPersoon.
    EXPECT_EQ(static_cast<ZQCPersoon*>(A()->persoon(0))->RekeningNummer().Get().size(), 34u);
    Zet(A(), "sNaam", EVariant(std::string(80, 'n').c_str()));
    EXPECT_EQ(A()->Naam().Get().size(), 72u);
}

}  // namespace

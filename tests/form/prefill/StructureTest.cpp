// The member tables and the child order of the pre-filled data, against a reviewed file; the
// shape and the shared values of the records.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "runtime/model/Transaction.h"
#include "tests/form/prefill/PrefillFixture.h"

namespace {

std::string Lees(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every member of c's table chain: index, name and kind.
void Leden(std::ostream& out, const Component* c) {
    for (int i = 0;; ++i) {
        GomRefType kind = GRT_NONE;
        const char* naam = nullptr;
        if (!Component::MemberInfo(c, i, &kind, &naam) || !naam) break;
        out << "  " << i << ' ' << naam << ' ' << static_cast<int>(kind) << '\n';
    }
}

// The path of every component below outer (and outer itself) in index order, and each member
// table once, under the first path that has it.
std::string Dump(const std::vector<const Component*>& tops) {
    std::ostringstream out;
    std::set<const MemberTable*> gezien;
    for (const Component* top : tops) {
        for (int i = 0; i < Component::Count(); ++i) {
            const Component* c = Component::Index(i);
            if (!c || (i != top->Item() && !Component::ContainsObject(top->Item(), i))) continue;
            out << Component::FullName(i, -1) << '\n';
            if (gezien.insert(c->ObjectMembers()).second) Leden(out, c);
        }
    }
    return out.str();
}

using Structure = PrefillTest;

TEST_F(Structure, MemberTablesAndChildOrderMatchTheReviewedFile) {
    const std::string dump = Dump({OA(), G()});
    const std::filesystem::path file =
        std::filesystem::path(VELMORA_PREFILL_EXPECTED) / "ovix-tables.txt";
    if (std::getenv("VELMORA_UPDATE_EXPECTED")) {
        std::ofstream(file, std::ios::binary) << dump;
        GTEST_SKIP() << "rewrote " << file;
    }
    EXPECT_EQ(dump, Lees(file));
    // The partner's record has the same shape at the same distance.
    EXPECT_EQ(OP()->Ander(), OA());
    EXPECT_EQ(OP()->loon(0)->regels(16)->Ander(), OA()->loon(0)->regels(16));
}

TEST_F(Structure, ASecondCreateBuildsNothingAndTheEmptyRelationIsShared) {
    const int voor = Component::Count();
    OA()->Create();
    OP()->Create();
    G()->Create();
    EXPECT_EQ(Component::Count(), voor);
    COVIXRelatieGegevens* leeg = ZQCOvix::_emptyRelatie(0);
    EXPECT_EQ(leeg->Base(), OA());
    EXPECT_FALSE(leeg->Valid());
    EXPECT_EQ(OA()->relaties(20), OA()->relaties(14));
}

TEST_F(Structure, ClassWideValuesAreOneForBothRecordsAndAResetRestoresThem) {
    EXPECT_TRUE(Bool(OA()->PartnerStroomMeenemen()));
    EXPECT_TRUE(OA()->HasOVIX().IsNil());
    Zet(OP(), "bHasOVIX", EVariant(true));
    Zet(OP(), "bPartnerStroomMeenemen", EVariant(false));
    EXPECT_TRUE(Bool(OA()->HasOVIX()));
    EXPECT_FALSE(Bool(OA()->PartnerStroomMeenemen()));
    Zet(OA(), "sNaam", EVariant("J. Jansen"));
    EXPECT_TRUE(OP()->Naam().IsNil());

    CGOM::CreateNewGOM(true);
    for (ZQCOvix* o : {OA(), OP()}) {
        EXPECT_TRUE(Bool(o->PartnerStroomMeenemen()));
        EXPECT_TRUE(o->HasOVIX().IsNil());
        EXPECT_TRUE(o->Naam().IsNil());
    }
}

TEST_F(Structure, OutsideThePrefillEditionEveryValueReadsEmptyAndWritesAreIgnored) {
    Zet(OA(), "sNaam", EVariant("J. Jansen"));
    host.ovix = false;
    Cache::Reset();
    EXPECT_TRUE(OA()->Naam().IsNil());
    EXPECT_EQ(OA()->Naam(EVariant::NULLVariant, true).Get(), "J. Jansen");
    OA()->Naam(EVariant("Ander"));
    EXPECT_EQ(OA()->Naam(EVariant::NULLVariant, true).Get(), "J. Jansen");
}

TEST_F(Structure, KindsOfTheStoredMembers) {
    // A birth date known by its year only passes; a date of death must be whole.
    EXPECT_TRUE(OA()->dGeboorteDatum.PartialAllowed());
    EXPECT_FALSE(OA()->dOverlijdensDatum.PartialAllowed());
    EXPECT_EQ(OA()->sNaam.MaxLength(), 72);
    EXPECT_EQ(OA()->sSoFiNummer.MaxLength(), 9);
    EXPECT_EQ(OA()->sBankrekeningNummer.MaxLength(), 34);
    EXPECT_EQ(OA()->MethodID("bHasOVIX"), 1);
    EXPECT_EQ(OA()->MethodID("bPartnerStroomMeenemen"), 6);
    // The addressee's name follows the stored properties of the file's own fields, before the
    // rules: every earlier stored member keeps its index.
    EXPECT_EQ(OA()->sNaamGeadresseerde.MaxLength(), 200);
    EXPECT_EQ(OA()->MethodID("sNaamGeadresseerde"), 16);
    EXPECT_EQ(OA()->MethodID("TotaalLevensloopverlofKorting"), 56);
    EXPECT_EQ(G()->MethodID("WRNOvixGegevensNietBekeken"), 19);
}

}  // namespace

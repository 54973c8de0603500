// Reads of other sections by path, and the reader a test installs in their place: it answers
// first, the model answers what it leaves open, and the reader before it comes back afterwards.

#include <gtest/gtest.h>

#include <string>

#include "runtime/blocks/ModelPad.h"
#include "tests/runtime/blocks/BlocksModel.h"

namespace {

// Answers one member, one applicability and one path from the root; nothing else.
class VasteLezer : public modelpad::PadLezer {
public:
    explicit VasteLezer(double bedrag) : m_bedrag(bedrag) {}
    EVariant Lid(Component*, const std::string& pad, const std::string& lid) override {
        return pad == "bedrag" && lid == "wBedrag" ? Bedrag(m_bedrag) : EVariant();
    }
    EVariant Geldt(Component*, const std::string& pad) override {
        return pad == "bedrag" ? EVariant(false) : EVariant();
    }
    EVariant VanafRoot(const std::string& pad) override {
        return pad == "elders.Totaal()" ? Bedrag(m_bedrag) : EVariant();
    }

private:
    double m_bedrag;
};

// Leaves every read to the model.
class LegeLezer : public modelpad::PadLezer {};

std::string Als(const EVariant& v) {
    return v.IsNone() ? std::string("<geen>") : v.IsNil() ? std::string("<leeg>") : v.Get();
}

TEST_F(BlocksTest, AnInstalledReaderAnswersFirstAndTheOneBeforeComesBack) {
    Zet(root->bedrag(0), "wBedrag", Bedrag(12));
    const auto roep = [] { return Bedrag(5); };
    EXPECT_EQ(Als(modelpad::LeesOp(root, "bedrag", "wBedrag")), "12");
    EXPECT_EQ(Als(modelpad::LeesPad(root, "bedrag.wBedrag")), "12");
    EXPECT_TRUE(modelpad::GeldigOp(root, "bedrag"));
    EXPECT_EQ(Als(modelpad::RoepOp(root, "bedrag", "wBedrag", roep)), "5");
    {
        VasteLezer buiten(99);
        modelpad::ZetPadLezer zetBuiten(&buiten);
        EXPECT_EQ(Als(modelpad::LeesOp(root, "bedrag", "wBedrag")), "99");
        // A read by a dotted path is the same read: the reader answers it too.
        EXPECT_EQ(Als(modelpad::LeesPad(root, "bedrag.wBedrag")), "99");
        EXPECT_FALSE(modelpad::GeldigOp(root, "bedrag"));
        EXPECT_EQ(Als(modelpad::RoepOp(root, "bedrag", "wBedrag", roep)), "99");
        EXPECT_EQ(Als(modelpad::LeesVanafRoot("elders.Totaal()")), "99");
        EXPECT_EQ(Als(modelpad::RoepVanafRoot("elders.Totaal()", roep)), "99");
        // What the reader leaves open, the model answers.
        EXPECT_TRUE(modelpad::GeldigOp(root, "vraag"));
        EXPECT_EQ(Als(modelpad::RoepVanafRoot("anders.Totaal()", roep)), "5");
        {
            LegeLezer binnen;
            modelpad::ZetPadLezer zetBinnen(&binnen);
            EXPECT_EQ(Als(modelpad::LeesOp(root, "bedrag", "wBedrag")), "12");
            EXPECT_TRUE(modelpad::GeldigOp(root, "bedrag"));
        }
        EXPECT_EQ(Als(modelpad::LeesOp(root, "bedrag", "wBedrag")), "99");
    }
    EXPECT_EQ(Als(modelpad::LeesOp(root, "bedrag", "wBedrag")), "12");
    EXPECT_EQ(Als(modelpad::RoepVanafRoot("elders.Totaal()", roep)), "5");
    // A path that leads nowhere reads as nothing and does not apply (in a tolerant read).
    modelpad::Tolerant tolerant;
    EXPECT_EQ(Als(modelpad::LeesOp(root, "bedrag.geen", "wBedrag")), "<geen>");
    EXPECT_EQ(modelpad::KindOp(root, "geen.bedrag"), nullptr);
    EXPECT_EQ(Als(modelpad::LeesPad(root, "geen.wBedrag")), "<geen>");
    // The empty path is the start itself; both walks reach the same child.
    EXPECT_EQ(modelpad::KindOp(root, ""), root);
    EXPECT_EQ(modelpad::KindOp(root, "bedrag"), modelpad::Kind(root, {"bedrag"}));
    EXPECT_FALSE(modelpad::GeldigOp(root, "geen"));
}

// Outside a tolerant read, a name that leads nowhere stops a Debug or sanitizer build with the
// path; a Release build reads it as nothing.
TEST_F(BlocksTest, AReadByNameThatLeadsNowhereIsLoudUnlessTolerant) {
    const auto lees = [this] { return modelpad::LeesOp(root, "bedrag", "wGeen"); };
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
    EXPECT_DEATH(lees(), "a read by name leads nowhere: bedrag : wGeen");
    EXPECT_DEATH(modelpad::Kind(root, {"bedrag", "geen"}), "leads nowhere: bedrag : geen");
#else
    EXPECT_TRUE(lees().IsNone());
#endif
    modelpad::Tolerant tolerant;
    EXPECT_TRUE(lees().IsNone());
    EXPECT_EQ(modelpad::Kind(root, {"geen", "bedrag"}), nullptr);
}

}  // namespace

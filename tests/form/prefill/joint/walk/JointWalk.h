#pragma once

// The steps the joint take-over walks share: a pre-filled file of the fixtures imported into the
// installed program, and a stored value read raw (box 3's lists apply only once its questions
// are answered).

#include <filesystem>
#include <string>

#include "tests/support/WalkFixture.h"

class JointWalk : public WalkFixture {
protected:
    void Importeer(const char* naam) {
        const std::string pad = bron.file(naam);
        std::filesystem::copy_file(std::string(VELMORA_PREFILL_FIXTURES) + "/" + naam, pad,
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_EQ(appl->ImportVoorinvulGegevens(pad.c_str()), 5)
            << ::testing::PrintToString(Shown());
    }
    static std::string Raw(const std::string& pad) {
        int object = -1;
        int member = -1;
        CGOM::Query(pad.c_str(), &object, &member, -1, nullptr);
        EXPECT_GE(member, 0) << pad;
        const EVariant v = CGOM::Query(object, member, EVariant::NULLVariant, true, nullptr);
        return v.IsNil() ? std::string() : v.Get();
    }

    TempDir bron;
};

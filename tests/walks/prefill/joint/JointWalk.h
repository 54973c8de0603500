#pragma once

// What the joint take-over walks share beyond the walk fixture's steps: a stored value read raw
// (box 3's lists apply only once its questions are answered).

#include <string>

#include "tests/support/WalkFixture.h"

class JointWalk : public WalkFixture {
protected:
    static std::string Raw(const std::string& pad) {
        int object = -1;
        int member = -1;
        CGOM::Query(pad.c_str(), &object, &member, -1, nullptr);
        EXPECT_GE(member, 0) << pad;
        const EVariant v = CGOM::Query(object, member, EVariant::NULLVariant, true, nullptr);
        return v.IsNil() ? std::string() : v.Get();
    }
};

#pragma once

// Two small components that the screens use as conditions: the closing step "afsluiting" (one
// for both returns), which applies once the return has been sent, and the statement texts
// "aangifteTekst" of each person about joint filing.

#include "runtime/model/Component.h"

class CAfsluiting : public Component {
public:
    void Create() override {}
    // The owner applies and the declarant's return has been sent (memoised).
    bool Valid() override;
};

class CAangifteTekst : public Component {
public:
    GOM_MEMBERS(CAangifteTekst, Component);
    GOM_RULE(VISGeenGezamenlijkeAangifte);
    GOM_RULE(VISGezamenlijkeAangifteMogelijk);
    GOM_RULE(VISPartnerGeenAangifte);
    GOM_END_MEMBERS();

    void Create() override {}
    // The person's return applies and its display sequence shows this component (memoised).
    bool Valid() override;
};

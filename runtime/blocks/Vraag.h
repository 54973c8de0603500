#pragma once

// Yes/no questions and check boxes.
//
// CVraag stores the answer to one question as 'J' (yes) or 'N' (no) and gives the rules that the
// screens, the printouts and the outgoing message need. A section derives one class per question
// and gives it its own Valid() (when the question is asked). CBool is a check box.

#include "runtime/model/Component.h"

class CVraag : public Component {
public:
    GOM_MEMBERS(CVraag, Component);
    GOM_SAVED(cAntwoord, Antwoord, AD_CHAR);
    // 'J' / 'N' when so answered, else the empty character.
    GOM_VRULE(EDIAntwoordJ);
    GOM_VRULE(EDIAntwoordN);
    // Ja(), Nee(), Beantwoord() as yes/no values.
    GOM_VRULE(VISAntwoordJ);
    GOM_VRULE(VISAntwoordN);
    GOM_VRULE(VISBeantwoord);
    // "1" for yes / "0" for no, else the empty text.
    GOM_VRULE(XMLAntwoordJ);
    GOM_VRULE(XMLAntwoordN);
    // "1" for yes and "0" for no; the inverted form "1" for no and "0" for yes. Empty when
    // unanswered or not applying.
    GOM_VRULE(XMLAntwoordJN);
    GOM_VRULE(XMLAntwoordNotJN);
    GOM_END_MEMBERS();

    // The answer read plainly is 'J' / 'N' (memoised). A question that does not apply is
    // neither.
    bool Ja();
    bool Nee();
    // Ja() or Nee(); any other stored letter counts as unanswered.
    bool Beantwoord() override;
    // Calls Gewijzigd() when the answer of an applying question changed.
    void evtAfterSetValue(MemberFn member) override;
    // Change hook for derived questions; nothing here.
    virtual void Gewijzigd() {}

    void Create() override {}
};

class CBool : public Component {
public:
    GOM_MEMBERS(CBool, Component);
    GOM_SAVED(bGeselecteerd, Geselecteerd, AD_BOOLEAN);
    // 'J' when ticked (and applying), else the empty character.
    GOM_VRULE(EDIGeselecteerdJ);
    GOM_END_MEMBERS();

    // Applies and is ticked.
    bool Ja();

    void Create() override {}
};

#pragma once

#include <string>

// Choices and choice lists.
//
// CKeuze stores a free text answer. CKeuzelijst stores the code of one entry of a fixed table of
// codes and texts and offers that table to the screens, which fill a list box or radio group by
// calling the rule Init once and then Next until it returns ">" alone; every other line is '>',
// the code, a TAB and the text. Tekst turns the stored code back into its text, IsInLijst tests
// that it is (still) an offered entry.
//
// A concrete list supplies its table (Lijst) and may narrow it (NextIsInFilter, which looks at
// HuidigeRegel()):
//
//     const CKeuzeRegel* CLanden::Lijst() {
//         static const CKeuzeRegel lijst[] = {
//             {"", "", nullptr}, {"ALB", "Albani\xEB", nullptr}, {nullptr, nullptr, nullptr}};
//         return lijst;
//     }

#include <cstddef>

#include "runtime/model/Component.h"

class CKeuze : public Component {
public:
    GOM_MEMBERS(CKeuze, Component);
    GOM_SAVED(sAntwoord, Antwoord, TextKind(256));
    // The choice applies and has an answer. (Component::Beantwoord() itself stays false.)
    GOM_VRULE(Beantwoord);
    GOM_END_MEMBERS();

    void Create() override {}
};

// One row of a choice table. The table ends at the first row whose code is null.
struct CKeuzeRegel {
    const char* code;   // stored as the answer when the row is chosen; may be "" (a blank choice)
    const char* tekst;  // shown for the row; may be null
    const char* extra;  // free for a concrete list's filter; not read by the base
};

class CKeuzelijst : public CKeuze {
public:
    // The longest line Next returns.
    static constexpr std::size_t MAX_REGEL = 255;

    GOM_MEMBERS(CKeuzelijst, CKeuze);
    // Starts the walk of Next over the table. True.
    GOM_VRULE(Init);
    // The next offered row as '>', code, TAB, text; ">" alone at the end of the table.
    GOM_VRULE(Next);
    // The number of offered rows (memoised).
    GOM_VRULE(AantalItems);
    // The text of the offered row whose code is the answer (memoised); empty when none.
    GOM_VRULE(Tekst);
    // Whether the answer is the code of an offered row (memoised).
    GOM_VRULE(IsInLijst);
    GOM_END_MEMBERS();

    // The code of the first offered row; empty when the list offers none.
    std::string EersteCode();
    // The table of the list.
    virtual const CKeuzeRegel* Lijst() = 0;
    // Whether the row at the list position (HuidigeRegel) is offered. True here.
    virtual bool NextIsInFilter();

protected:
    // The row at the list position; null at the end of the table.
    const CKeuzeRegel* HuidigeRegel();
    // The list position: between 0 and the number of rows (it only moves past existing rows).
    int Positie() const { return m_positie; }

private:
    // Moves the list position to the first offered row at or after it; that row, or null.
    const CKeuzeRegel* VolgendeInFilter();
    // The first offered row whose code equals the answer; null when none (or not answered).
    const CKeuzeRegel* GekozenRegel();

    int m_positie = 0;
};

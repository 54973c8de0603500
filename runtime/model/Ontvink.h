#pragma once

// The untick list: when a task screen is left and saved, the done marks of other sections whose
// watched values changed during the visit are cleared, so the user visits them again.
//
// A table of _cOntvink rows names, per task screen, a watched model path, the path of a done
// flag and an optional condition rule. COntvink turns the rows into actions (CreateLijst), arms
// the actions of a screen when its transaction starts (InitOntvinkLijst: paths resolved once,
// watched values remembered) and carries them out when the screen is saved (DoOntvink).

#include "runtime/model/Component.h"
#include "runtime/values/EVariant.h"

// One row of an untick table.
struct _cOntvink {
    const char* screen;     // task screen; null: the screen of the previous row of the table
    const char* watched;    // watched model path; null: none (the flag is cleared unconditionally)
    const char* done;       // path of the done flag (a yes/no member)
    bool resetParents;      // also clear the "bDone" of the owning sections
    const char* condition;  // path of a yes/no rule that must hold; null: none
};

// The resolved form of an action: object and member ids of the three paths (-1, -1 for an
// absent path; watchedObject -2 until the action is resolved) and the remembered watched value.
struct _cOntvinkMap {
    int watchedObject = -2;
    int watchedMember = -1;
    int doneObject = -1;
    int doneMember = -1;
    int conditionObject = -1;
    int conditionMember = -1;
    EVariant watchedValue;
};

// One action built from one row; the texts belong to the static table.
class OntvinkActie {
public:
    OntvinkActie(const char* screen, const char* watched, const char* done, bool resetParents,
                 const char* condition, OntvinkActie* next);

    const char* m_screen;
    const char* m_watched;
    const char* m_done;
    bool m_resetParents;
    const char* m_condition;
    OntvinkActie* m_next;
    _cOntvinkMap m_map;
};

class COntvink : public Component {
public:
    COntvink() = default;
    ~COntvink() override;

    void Create() override {}

    // Adds the rows of a table (size in bytes) as actions in front of the present ones: the list
    // runs from the last row of the last table to the first row of the first. The screen of a
    // row without one is carried from the previous row of the same table only.
    void CreateLijst(const _cOntvink* table, int size);
    // Arms the actions of a screen: resolves their paths (once per action) and remembers the
    // current watched values.
    void InitOntvinkLijst(const char* screen);
    // Carries out the actions of a screen: a done flag that is set is cleared when its watched
    // value changed since InitOntvinkLijst (or its section no longer applies), or always when the
    // row watches nothing, provided the row's condition holds. Writes go through the undo log of
    // the screen transaction and are not announced to the screens.
    void DoOntvink(const char* screen);

    // The actions, first to last (for inspection).
    const OntvinkActie* Eerste() const { return m_first; }
    // The number of rows of the last table given to CreateLijst.
    int AantalRegels() const { return m_count; }

private:
    void ResetParents(const _cOntvinkMap& map);

    OntvinkActie* m_first = nullptr;
    int m_count = 0;
};

// The income-tax untick table: the 108 rows of the declarant's and partner's task screens.
extern const _cOntvink kOntvinkAangifte[108];

// The income-tax untick component: the COntvink with the income-tax table.
class ZQCACOntvink : public COntvink {
public:
    ZQCACOntvink();
};

#pragma once

// The sections that each return makes but whose classes live in the libraries above the return
// model: the return declares their child arrays of a forward-declared class and a maker slot
// (runtime/model/SectieMaker.h) beside each, which the section's library fills from above
// (form/model: RegistreerSecties). What the return itself asks of such a section goes through its
// typed view here, a base of the section's class; figures are read by model path.

#include "runtime/model/Component.h"
#include "runtime/model/Verzend.h"

// Where the class-wide arrays of the return model stand among the shared components of the
// object index (ComponentArray), so that saved indexes do not depend on the order in which the
// linker runs the files' static initialisers: the person's data, box 1, the send section, the
// income-tax layer of the return, the concrete return. A section's new class-wide arrays come
// after these.
namespace indexvolgorde {
inline constexpr int kPersoon = 1;
inline constexpr int kBox1 = 2;
inline constexpr int kVerzend = 3;
inline constexpr int kAangifte = 4;
inline constexpr int kConcreteAangifte = 5;
// The exemption section's shared tick boxes (form/foreign).
inline constexpr int kVrijstVerm = 6;
// Pre-filled data (form/prefill): the record's shared empty relation.
inline constexpr int kVoorinvulling = 7;
// The amounts to set off and the special situations (form/foreign): their shared questions.
inline constexpr int kVerrekenen = 8;
inline constexpr int kBijzondereSituaties = 9;
}  // namespace indexvolgorde

// Box 1 (form/box1: CBox1): what the return and the root ask of it.
class CBox1Sectie : public Component {
public:
    // The own-home list both persons share.
    virtual Component* EigenWoningen() = 0;
    // The own-home list is done (its saved flag, read raw).
    virtual bool EigenWoningenDone() = 0;
    // Each of the three task groups (work, other income, annuities) is done where it applies.
    virtual bool TakenDone() = 0;
};

// A section whose saved done flag the root's overall done state reads.
class CTaakSectie : public Component {
public:
    // The section's done flag (its saved member Done, read as the rules read it).
    virtual bool SectieDone() = 0;
};

// Box 2 (form/box23: CBox2), one section for the household.
class CBox2Sectie : public CTaakSectie {
public:
    // The saved done flag, read raw (also while the section does not apply).
    virtual bool Box2DoneRaw() = 0;
};

// Box 3 (form/box23: CBox3), one section for the household.
class CBox3Sectie : public CTaakSectie {
public:
    // The saved done flag, read raw (also while the section does not apply).
    virtual bool Box3DoneRaw() = 0;
    // The box-3 task with its parts is done (the transient task flag).
    virtual bool Box3TaakDone() = 0;

    // ---- What the joint take-over of the pre-filled accounts asks of box 3 (form/prefill; the
    // income-tax box 3 answers, the shared one does nothing) ----
    // The five account blocks that receive pre-filled rows.
    enum class OvixBlok { kNederland, kBuitenland, kMaatsch, kDurfkap, kAndere };
    // Opens one more row of the block for pre-filled data (at least 2, at most the maximum);
    // the visible count before.
    virtual int OvixZichtbareRegels(OvixBlok /*blok*/) { return 0; }
    // Answers a question "J" as pre-filled: the debts question, the accounts-abroad question.
    enum class OvixVraag { kSchulden, kRekInBuitenland };
    virtual void OvixVraagJa(OvixVraag /*vraag*/) {}
    // Answers the box-3 questions that follow from the pre-filled totals.
    virtual void OvixVragenVoorinvullen(bool /*forceerBezittingen*/, bool /*andereBeleggingen*/) {}
    // Removes the other-investment rows from `vanaf` on again (raw, not notified).
    virtual void OvixWisBuitenlandseBeleggingen(int /*vanaf*/) {}
    // The real-estate wizard placed a second home or other real estate: box 3 is marked
    // pre-filled and its questions on assets, tax-free capital and second homes answered yes.
    virtual void OnroerendeZakenVoorinvullen() {}
};

// The credits (form/computation: CKorting).
class CKortingSectie : public CTaakSectie {
public:
    // Clears the done flag (raw, without notifying): the partner reset.
    virtual void WisDone() = 0;
    // The division of box 3: the declarant's and the partner's income totals of the credits
    // (either may be empty). No members of the table, so never read by name.
    virtual EVariant HulpInkomenTotaalAangever() = 0;
    virtual EVariant HulpInkomenTotaalPartner() = 0;
};

// The assessment overviews "overzicht" and "overzichtTSZ" (form/computation: COverzicht).
class COverzichtSectie : public CTaakSectie {
public:
    // The assessment owes no national-insurance premiums (the wording of the closing texts).
    virtual bool ZonderPremieVolksverzekeringen() = 0;
    // The box 1 overview's income from work and home with the exempt income of officials. No
    // member of a table, so never read by name.
    virtual EVariant InkomstenUitWerkEnWoningVrijFunc() = 0;
};

// The health-insurance contribution (form/computation: CZvw).
class CZvwSectie : public CTaakSectie {};

// Next year's provisional assessment (form/computation: CVaJaar1).
class CVaJaar1Sectie : public CTaakSectie {};

// The send section (submission/model: ZQCACVerzend).
class CVerzendSectie : public CVerzend {
public:
    // The partner signs too (memoised).
    virtual bool HulpGezamenlijkVerzenden() = 0;
    // The menu's signing task: this person typed the PIN in full, or the return was sent (no
    // member of the table).
    virtual bool Ondertekend() = 0;
};

// The deductions both persons share (form/deductions: CAftrek): what the return asks of them.
class CAftrekSectie : public Component {
public:
    // The sum of the nine deductions; empty when none has a value.
    virtual EVariant AftrekTotaal() = 0;
    // The deductions task is done (its transient flag, read as the rules read it).
    virtual bool AftrekTaakDone() = 0;
    // The section's screens were confirmed (its saved flag, read raw).
    virtual bool AftrekSchermDone() = 0;
};

// The own-home list both persons share (form/ownhome: CEigenWoningen), made by box 1: what the
// listed buildings of the deductions read of its first home beyond the members of its tables.
class CEigenWoningenSectie : public Component {
public:
    // The smallest WOZ value among the complete main-residence rows in use (empty without one).
    virtual EVariant KleinsteWozEersteWoning() = 0;
    // What the own-home screen recorded when it last stored the home: the WOZ value and the
    // ownership percentage of main-residence row 0..3 and the full-ownership answer (the none
    // value before it stored anything).
    virtual EVariant BewaardeWoz(int rij) = 0;
    virtual EVariant BewaardEigendom(int rij) = 0;
    virtual EVariant BewaardeVolEigendom() = 0;
};

// ---- The special situations and the amounts to set off of one person (form/foreign:
// BijzondereSituaties.h, Verrekenen.h), made through their slots ----
// The special situations ("bijzondereSituaties").
class CBijzondereSituatiesSectie : public Component {
public:
    // The task is done (its transient task flag, read as the rules read it).
    virtual bool SituatiesTaakDone() = 0;
};
// The amounts to set off ("teVerrekenenBedragen").
class CTeVerrekenenSectie : public Component {
public:
    // The task is done (its transient task flag, read as the rules read it).
    virtual bool VerrekenTaakDone() = 0;
    // The dividend and gaming tax to set off (an operation outside the member table).
    virtual EVariant HLPTeVerrekenenDividendEnKansspelbelasting() = 0;
    // The losses of earlier years to set off, as the computation reads them (empty while the
    // losses item does not apply).
    enum class Verlies { kBox1, kBox2, kBelastingkortingBox2In2001 };
    virtual EVariant TeVerrekenenVerlies(Verlies soort) = 0;
};

// The typed view of a section made from above: element 0 of its array, whose class derives
// from the view.
template <class View>
View* SectieVan(const ComponentArray& array) {
    return static_cast<View*>(array.Item(0));
}

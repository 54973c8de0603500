#pragma once

// The building blocks of taking pre-filled values over into the return's sections, which lie
// above this library: rows copied by member name without gaps, the visible-row rule, tick boxes
// and answers written by path (raw, without notification, into the undo log), and the pure
// decisions of the take-overs.

#include <functional>
#include <initializer_list>

#include "form/prefill/Inkomsten.h"
#include "form/prefill/Premies.h"

class CBlok;
class ZQCACAangifte;

namespace overname {

// One member copied: source member, receiving member, and the child of the receiving row that
// holds it (empty: the row itself).
struct Lid {
    const char* bron;
    const char* doel;
    const char* doelKind = "";
};

// The block at pad below start; null where there is none.
CBlok* Blok(Component* start, const char* pad);
// Shows n rows of the block when n is above its minimum; otherwise leaves it alone.
void ZichtbareRegels(CBlok* blok, int n);
// Copies the source rows that apply, in order, into the receiving rows from the first on, member
// by member; perRij runs after each copied row (source, receiving row). The number copied.
int KopieerRijen(CBlok* bron, CBlok* doel, std::initializer_list<Lid> leden,
                 const std::function<void(Component*, Component*)>& perRij = {});
// Ticks a tick box (bGeselecteerd), the one at pad below start.
void Vink(Component* c);
void Vink(Component* start, const char* pad);
// Answers the question at pad below start (cAntwoord).
void Antwoord(Component* start, const char* pad, const EVariant& antwoord);

// ---- Pure decisions ----

// A whole number as the answer text of a choice list ("9", never "9.00").
EVariant AlsTekst(int getal);
// The month of a date as a choice answer ("0" for an empty date); the kind of education.
EVariant MaandAntwoord(const EVariant& datum);
EVariant SoortAntwoord(const EVariant& soort);
// The Zvw wage question from the Zvw total: empty (write nothing) for a total of 0 or less or
// empty, "J" at or above the maximum income, else "N" with the total as the amount (bedrag is
// empty unless "N").
EVariant ZvwAntwoord(const EVariant& totaal, int maximum, EVariant& bedrag);
// The youngest child of the two birth dates (the first on a tie); empty when both are empty.
EVariant JongsteKind(const EVariant& bk, const EVariant& ba);
// An earlier study year is taken over: from jarenTerug years before the tax year up to the
// year before it.
bool JaarInBereik(int jaar, int belastingjaar, int jarenTerug);

// The credit markers of one person's pre-filled data and what the take-over answers from them:
// the child questions of the combination credit (a child born after d13), the capping of the
// general credit (a child born after d7 behind either credit), the single-parent questions.
struct KortingMarkeringen {
    EVariant wajong, ouderen;   // copied when not empty
    bool combinatie = false;    // the combination credit marker is "J"
    bool alleenstaand = false;  // the single-parent marker is "J"
    EVariant bk, ba;            // the children's birth dates behind the two markers
    EVariant d13, d7;           // the reference dates
    bool Combinatie() const { return combinatie && bk > d13; }
    bool Aftopping() const { return (combinatie && bk > d7) || (alleenstaand && ba > d7); }
    // At least one credit question is answered from these markers.
    bool BeantwoordtVragen() const {
        return !wajong.IsNil() || !ouderen.IsNil() || Combinatie() || Aftopping() || alleenstaand;
    }
};

// ---- Take-overs of record blocks that have no class of their own ----

// The provisional assessments of one person into the amounts to set off of that person's return:
// a ZQPV row into the income-tax assessment (a negative balance as an amount to pay back), a ZVW
// row into the Zvw one, each ticking its shared question and the person's tick box.
void ACT_VI_VAZQ_VAZVW(COVIXBlokVAVT* blok, Component* aangifte);
// Paid premiums into the rows of paid premiums (doel), with one empty row after them, ticking
// the income-provision questions of box1.
void ACT_VI_INKVRZ(COVIXBlokLijfrenteEnAovPremies* premies, Component* doel, Component* box1);
// The year room into the first year-room row, or for a person aged 66 or more at the tax year's
// end into the premium base.
void ACT_VI_INKVRZ(COVIXJaarruimte* ruimte, ZQCACAangifte* aangifte);

}  // namespace overname

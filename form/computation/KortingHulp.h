#pragma once

// Shared helpers of the credit section's rules and questions: empty values, the tax year, the
// person's return and the civil status, and reads of other sections by model path.

#include <functional>

#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/values/EVariant.h"
#include "runtime/values/EWaarde.h"

class CKorting;

namespace korting {

using kit::LeegBedrag;
inline EVariant LegeDatum() {
    return EVariant(AD_DATUM);
}
inline EVariant LegeTekst() {
    return EVariant(AD_STRING);
}
inline EVariant LeegTeken() {
    return EVariant(AD_CHAR);
}
inline EVariant Bedrag(double euro) {
    return EVariant(euro);
}

using kit::Jaar;

using kit::NaarBeneden;
using kit::NietNegatief;
// 0 for an empty amount.
inline EVariant LeegIsNul(EVariant bedrag) {
    return bedrag.IsNil() ? Bedrag(0) : bedrag;
}

// The model root; null when the model is not the income-tax model.
inline ZQCAGOM* Wortel() {
    return ZQCAGOM::Root();
}

// The return of the section (its owner).
ZQCACAangifte* AangifteVan(const CKorting* k);
// The shared civil-status section.
CBurgerlijkeStaat* StaatVan(const CKorting* k);

// The component at path (child names joined by ".") below start; null when it is not there.
Component* KindOp(Component* start, const char* path);
// The member or rule called member of the component at path below start, read plainly; the
// empty value when either is not there (the section is not built yet).
EVariant LeesOp(Component* start, const char* path, const char* member);
// Whether the component at path below start applies; false when it is not there.
bool GeldigOp(Component* start, const char* path);

// A reader that answers for sections of other subsystems (the assessment overview with its
// premiums, box 3, the division between partners) before LeesOp and GeldigOp look in the model:
// member null asks for applicability (yes/no); the none value means "not known here". The
// credits' tests use it to stand in for those sections. Null (the default): the model only.
using PadLezer = EVariant (*)(Component* start, const char* path, const char* member);
void ZetPadLezer(PadLezer lezer);
// An operation outside the member tables (never read by name): what the installed reader answers
// for path and member, else the result of roep.
EVariant RoepOp(Component* start, const char* path, const char* member,
                const std::function<EVariant()>& roep);

// The return has a fiscal partner for more than six months for the general credit.
bool FiscalePartnerSituatieGeldigVoorAHK(ZQCACAangifte* aangifte);
// The return cannot know the partner's income from its own data: no joint return, or the
// partner-income question answered yes.
bool PartnerInkomenOnbekend(ZQCACAangifte* aangifte);

}  // namespace korting

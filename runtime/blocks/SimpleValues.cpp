#include "runtime/blocks/SimpleValues.h"

#include "runtime/model/ModelHost.h"

namespace {

// The check of a typed percentage: its integer part must lie in minimum..100. An empty value is
// no percentage (the field was emptied): it passes, as an emptied amount does.
bool PercentageOk(const EVariant& value, int minimum, const char* melding,
                  BaseController* controller) {
    if (value.IsNil()) return true;
    const int deel = Int(value);
    if (deel >= minimum && deel <= 100) return true;
    ModelHost::get().CreateMessage(3, melding, controller, 0);
    return false;
}

}  // namespace

bool CPercentage::Validate(MemberFn member, const EVariant& value, BaseController* controller) {
    if (!Waarde_CMP(member)) return Component::Validate(member, value, controller);
    return PercentageOk(value, 1, MELDING, controller);
}

bool CPercentage0_100::Validate(MemberFn member, const EVariant& value,
                                BaseController* controller) {
    if (!Waarde_CMP(member)) return Component::Validate(member, value, controller);
    return PercentageOk(value, 0, MELDING, controller);
}

EVariant CBeheer::VISOvix(const EVariant&, bool, bool) {
    return EVariant(ModelHost::get().SupportsVoorinvullen());
}

EVariant CBeheer::VISOvergenomen(const EVariant&, bool, bool) {
    return EVariant(keuze.Type() == AD_CHAR && Char(keuze) == 'M');
}

// The person checks: when the personal-data screens are left again, a changed partner situation
// (the kind of fiscal partner, or whether there is one for the whole year) no longer fits the
// data entered under the old one; the user is asked before they are thrown away.

#include <initializer_list>
#include <string>

#include "form/return/ZQCGOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"

namespace {

constexpr int kMeldingPartnerSoortGewijzigd = 5407;
constexpr int kMeldingFipaGewijzigd = 5400;
constexpr int kMeldingDoorgaan = 2404;

// Shows the joined texts as a warning with Yes and No; true on Yes.
bool VraagJaNee(std::initializer_list<int> nummers) {
    ModelHost& host = ModelHost::get();
    std::string tekst;
    for (int nummer : nummers) {
        const char* deel = host.GetMelding(nummer, nullptr);
        if (deel) tekst += deel;
    }
    return host.ShowMessage(msg::kWaarschuwing, tekst.c_str(), msg::kStijlJaNee, nullptr) ==
           msg::kAntwoordJa;
}

}  // namespace

EVariant ZQCACAangifte::ACTPersoonCheck(const EVariant&, bool, bool) {
    if (Bool(IsAangever())) {
        if (!Bool(AangeverWasDone())) {
            AangeverWasDone(EVariant(true), true, false);
            return EVariant(true);
        }
        // Nothing recorded of the return now in the model (just opened): nothing to compare.
        return EVariant(!bOpgenomen || PersoonCheckAangever());
    }
    if (!Bool(PartnerWasDone())) {
        PartnerWasDone(EVariant(true), true, false);
        return EVariant(true);
    }
    return EVariant(!bOpgenomen || PersoonCheckPartner());
}

bool ZQCACAangifte::PersoonCheckAangever() {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root) return true;
    ZQCACAangifte* partner = root->Partner();
    const int type = burgerlijkeStaat(0)->GetPartnerType();
    if (iBewaardPartnerType != 0 && type != 0 && type != iBewaardPartnerType) {
        // Spouse became housemate or the other way round: the partner's data no longer fit.
        if (Bool(partner->Done()) && !VraagJaNee({kMeldingPartnerSoortGewijzigd})) return false;
        partner->ResetPartner(bBewaardHeleJaarFiscalePartner, true);
    } else if (Bool(root->HeleJaarFiscalePartner()) != bBewaardHeleJaarFiscalePartner) {
        // The shared sections were divided under the old partnership.
        const bool gedeeldeData =
            Bool(box2(0)->Done(EVariant::NULLVariant, true)) ||
            Bool(box3(0)->Done(EVariant::NULLVariant, true)) ||
            Bool(aftrek(0)->Done(EVariant::NULLVariant, true)) ||
            Bool(hulpInkomenPartner(0)->aftrekposten(0)->Done(EVariant::NULLVariant, true)) ||
            root->IsApplicatieSpecifiekeSchermenDone();
        if (gedeeldeData) {
            if (!VraagJaNee({kMeldingFipaGewijzigd, kMeldingDoorgaan})) return false;
            partner->Done(EVariant(false), true, false);
        }
        Box1Sectie()->EigenWoningen()->Reset();
        box2(0)->Reset();
        box3(0)->Reset();
        aftrek(0)->Reset();
        hulpInkomenPartner(0)->Reset();
        root->ResetApplicatieSpecifiekeSchermen();
    }
    return PersoonCheckPartner();
}

bool ZQCACAangifte::PersoonCheckPartner() {
    // The joint return began or ended: the shared tick boxes are joined or split.
    ZQCAGOM* root = ZQCAGOM::Root();
    const bool gezamenlijk = root && Bool(root->Aangever()->GezamenlijkeAangifte());
    if (bBewaardGezamenlijkeAangifte && !gezamenlijk) {
        DoResetVario();
    } else if (!bBewaardGezamenlijkeAangifte && gezamenlijk) {
        DoSetVario();
    }
    return true;
}

/*
 * Works out, for one person, which questions, periods and incomes about compulsory AOW/ANW and
 * AWBZ/ZVW insurance apply, and which warnings they give. The parts open in turn: the subsection's
 * Valid() lets the first question apply, an answer to it opens the second, and a Yes to a question
 * opens its period and the insured income. The reduction income depends on those periods, set
 * against the person's tax liability. The parts reach each other through their base, the
 * subsection, and the amount warnings measure both incomes against the maximum from box 1.
 */
#include "form/foreign/VrijstVermPV.h"

#include "form/box1/Box1.h"
#include "form/foreign/Rekenen.h"
#include "form/foreign/Vrijstelling.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/TxtRepl.h"

namespace {

// The cast is unchecked, so pass only direct children of the subsection.
ZQCVrijstVermPV* PVVan(Component* kind) {
    return static_cast<ZQCVrijstVermPV*>(kind->Base());
}

}  // namespace

// ---- Questions and periods ----

bool ZQCVerzekerdAowAnwVraag::Valid() {
    return Memo([&] { return Base()->Valid(); });
}

// 'J' marks a No; a Yes or an open question gives the empty char.
EVariant ZQCVerzekerdAowAnwVraag::BERNietVerzekerdAowAnw(const EVariant&, bool, bool) {
    return Nee() ? EVariant('J') : EVariant(AD_CHAR);
}

// Either answer to the AOW/ANW question opens this one; a No there does not close it.
bool ZQCVerzekerdAWBZVraag::Valid() {
    return Memo([&] {
        ZQCVrijstVermPV* pv = PVVan(this);
        return pv->Valid() && pv->verzekerdAowAnwVraag(0)->Beantwoord();
    });
}

EVariant ZQCVerzekerdAWBZVraag::BERNietVerzekerdAWBZ(const EVariant&, bool, bool) {
    return Nee() ? EVariant('J') : EVariant(AD_CHAR);
}

bool ZQCVerplichtVerzekerdAOWANW::Valid() {
    return Memo([&] {
        ZQCVrijstVermPV* pv = PVVan(this);
        return pv->Valid() && pv->verzekerdAowAnwVraag(0)->Ja();
    });
}

bool ZQCVerplichtVerzekerdAWBZZVW::Valid() {
    return Memo([&] {
        ZQCVrijstVermPV* pv = PVVan(this);
        return pv->Valid() && pv->verzekerdAWBZVraag(0)->Ja();
    });
}

// ---- Incomes ----

bool ZQCInkVerzekerd::Valid() {
    return Memo([&] {
        ZQCVrijstVermPV* pv = PVVan(this);
        return pv->Valid() &&
               (pv->verzekerdAowAnwVraag(0)->Ja() || pv->verzekerdAWBZVraag(0)->Ja());
    });
}

EVariant ZQCInkVerzekerd::WRNBedragVerzekerdNietOK(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    return EVariant(vrijstelling::BovenMaximum(Bedrag(), PVVan(this)->MaxInkVermindering()));
}

// The sum is tested only when neither amount gives its own warning, so one excessive amount does
// not produce two messages.
EVariant ZQCInkVerzekerd::WRNCorrectieVerminderingNietOK(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    ZQCInkVermindering* vermindering = PVVan(this)->inkVermindering(0);
    if (Bool(WRNBedragVerzekerdNietOK()) || Bool(vermindering->WRNBedragVVNietOK())) {
        return EVariant(false);
    }
    return EVariant(vrijstelling::SomBovenMaximum(Bedrag(), vermindering->Bedrag(),
                                                  PVVan(this)->MaxInkVermindering()));
}

bool ZQCInkVermindering::Valid() {
    return Memo([&] { return PVVan(this)->VerminderingGevraagd(); });
}

EVariant ZQCInkVermindering::WRNBedragVVNietOK(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    return EVariant(vrijstelling::BovenMaximum(Bedrag(), PVVan(this)->MaxInkVermindering()));
}

// ---- The subsection ----

void ZQCVrijstVermPV::Create() {
    verzekerdAowAnwVraag.Create(this, "verzekerdAowAnwVraag", 1);
    verzekerdAWBZVraag.Create(this, "verzekerdAWBZVraag", 1);
    inkVerzekerd.Create(this, "inkVerzekerd", 1);
    inkVermindering.Create(this, "inkVermindering", 1);
    // The base class declares both period arrays; the type argument fills them with this layer's
    // classes, whose Valid() follows the question.
    verplichtVerzekerdAOWANW.Create<ZQCVerplichtVerzekerdAOWANW>(this, "verplichtVerzekerdAOWANW",
                                                                 1);
    verplichtVerzekerdAWBZZVW.Create<ZQCVerplichtVerzekerdAWBZZVW>(this,
                                                                   "verplichtVerzekerdAWBZZVW", 1);
    CVrijstVermPV::Create();
}

// The whole year runs from 1 January to 31 December. It is set whether or not the subsection
// applies, so a period holds dates before its question is answered.
void ZQCVrijstVermPV::InitData() {
    for (CVrijstVermPVPeriode* periode :
         {static_cast<CVrijstVermPVPeriode*>(verplichtVerzekerdAOWANW(0)),
          static_cast<CVrijstVermPVPeriode*>(verplichtVerzekerdAWBZZVW(0))}) {
        periode->VanPeriode(kit::Dm0101(), true, false);
        periode->TotPeriode(kit::Dm3112(), true, false);
    }
}

bool ZQCVrijstVermPV::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<ZQCVrijstVerm*>(Base());
        if (!sectie->Valid()) return false;
        CBool* check = sectie->vrijstellingOfVerminderingPVCheck(0);
        // Where the person's own tick box applies it decides alone: in a joint return with the
        // shared question ticked but the partner's box empty, the partner's subsection does not
        // apply. Otherwise the shared question decides.
        if (check->Valid()) return check->Ja();
        return sectie->vrijstellingOfVerminderingPVVraag(0)->Ja();
    });
}

// One answer to the first question is enough, Yes or No; the second question, periods and amounts
// are not looked at.
bool ZQCVrijstVermPV::IsIngevuld() {
    return Memo([&] { return Valid() && verzekerdAowAnwVraag(0)->Beantwoord(); });
}

bool ZQCVrijstVermPV::HeleJaarVrijgesteldAWBZZVW() {
    return Memo([&] { return Valid() && verzekerdAWBZVraag(0)->Nee(); });
}

EVariant ZQCVrijstVermPV::InkVerzekerdBedrag() {
    return Memo([&] { return Valid() ? inkVerzekerd(0)->Bedrag() : kit::LeegBedrag(); });
}

EVariant ZQCVrijstVermPV::InkVerminderingBedrag() {
    return Memo([&] {
        EVariant bedrag = kit::LeegBedrag();
        if (Valid()) bedrag += inkVermindering(0)->Bedrag();
        return bedrag;
    });
}

EVariant ZQCVrijstVermPV::MaxInkVermindering() {
    return Aangifte()->box1(0)->MaxInkVerminderingPV();
}

// Each scheme passes its Yes together with its period, so the dates of a scheme not answered Yes
// do not count. Example: with liability from 1 January to 31 December, an AOW/ANW period starting
// on 1 March makes the income asked, while the untouched whole-year period does not.
bool ZQCVrijstVermPV::VerminderingGevraagd() {
    if (!Valid()) return false;
    ZQCACAangifte* aangifte = Aangifte();
    const vrijstelling::Verzekerd aow{verzekerdAowAnwVraag(0)->Ja(),
                                      verplichtVerzekerdAOWANW(0)->PeriodeVan(),
                                      verplichtVerzekerdAOWANW(0)->PeriodeTot()};
    const vrijstelling::Verzekerd awbz{verzekerdAWBZVraag(0)->Ja(),
                                       verplichtVerzekerdAWBZZVW(0)->PeriodeVan(),
                                       verplichtVerzekerdAWBZZVW(0)->PeriodeTot()};
    return vrijstelling::VerminderingGevraagd(
        aow, awbz, vrijstelling::AlsDagMaand(aangifte->BeginBelastingplicht()),
        vrijstelling::AlsDagMaand(aangifte->EindeBelastingplicht()));
}

// Insured for at least one scheme, yet box 1 gives no income to reduce.
EVariant ZQCVrijstVermPV::WRNGeenVrijstVerm(const EVariant&, bool, bool) {
    return EVariant(Valid() && (verzekerdAowAnwVraag(0)->Ja() || verzekerdAWBZVraag(0)->Ja()) &&
                    MaxInkVermindering().IsNil());
}

// Needs both schemes: shortening either period, or entering an insured income, ends the warning.
EVariant ZQCVrijstVermPV::WRNHeleJaarGeenCorrectie(const EVariant&, bool, bool) {
    return EVariant(Valid() && verzekerdAowAnwVraag(0)->Ja() && verzekerdAWBZVraag(0)->Ja() &&
                    verplichtVerzekerdAOWANW(0)->HeelJaar() &&
                    verplichtVerzekerdAWBZZVW(0)->HeelJaar() && inkVerzekerd(0)->Bedrag().IsNil());
}

EVariant ZQCVrijstVermPV::TXTDubbelePuntNaamAangNaamFiPa(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant tekst(AD_STRING);
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!Valid() || !root) return tekst;
        const bool partner = ModelHost::get().IsSelectedPartner();
        CTxtRepl* txt = CGOM::getGOM()->txt(0);
        // The declarant is named only in a joint return, but a selected partner is named in either
        // case. With the declarant selected in a return that is not joint, the text stays empty.
        if (Bool(root->Aangever()->GezamenlijkeAangifte()) && !partner) {
            tekst = EVariant(": ");
            tekst += txt->NaamAang();
        } else if (partner) {
            tekst = EVariant(": ");
            tekst += txt->NaamFiPa();
        }
        return tekst;
    });
}

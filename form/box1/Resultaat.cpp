// Results from other work and from assets made available, alimony and periodic benefits
// received.

#include <string_view>

#include "form/box1/Resultaat.h"

#include "form/box1/Box1.h"
#include "form/box1/Box1Rekenen.h"
#include "form/return/ZQCGOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/values/Valuta.h"

using box1::LeegBedrag;

namespace {

// This works for the sections directly under box 1. The questions and the balance below a section
// have that section as their Base and cast to it instead.
CBox1* Box1Van(Component* deel) {
    return static_cast<CBox1*>(deel->Base());
}

// Revenue minus costs of two itemisation aids; empty when neither holds an amount.
EVariant Netto(CRekenhulpSpec* opbrengsten, CRekenhulpSpec* kosten) {
    EVariant netto = opbrengsten->Bedrag();
    netto -= kosten->Bedrag();
    return netto;
}

// The once-only warning on costs without income. It holds while the section applies, the warning
// was not given before, the income is empty and the costs are filled. The rule only reads: the
// saved flag is set when the screens actually show the warning (WarningGegeven below), so a path
// query or a check pass that evaluates it changes nothing. Never memoised: it must see the flag.
EVariant EenmaligeWaarschuwing(bool geldt, const EVariant& getoond, const EVariant& inkomsten,
                               const EVariant& kosten) {
    return EVariant(geldt && !Bool(getoond) && inkomsten.IsNil() && !kosten.IsNil());
}

// The screens showed a warning: when it is the once-only warning of one of the four sections,
// its flag is set directly in the member (no undo record, no notification), so the warning is
// given once per return; the flag is saved with the return and cleared by a model reset.
template <class Sectie>
bool ZetGetoond(Component* object) {
    // The cast gives null for an object of another section, which is then left alone; the false
    // result lets the caller try the next type.
    auto* sectie = dynamic_cast<Sectie*>(object);
    if (sectie) sectie->bWrnAlleenAftrekGetoond = EVariant(true);
    return sectie != nullptr;
}

void WaarschuwingGegeven(Component* object, int member) {
    GomRefType soort = GRT_NONE;
    const char* naam = nullptr;
    // The listener is called for other messages too, so it filters on the rule's name, which the
    // four sections share. Renaming the rule in a section without changing this text would leave
    // its flag unset, and the warning would keep coming back.
    if (!Component::MemberInfo(object, member, &soort, &naam) || !naam ||
        std::string_view(naam) != "WRNGeenInkomstenMaarWelAftrekVanKosten")
        return;
    // The chain stops at the first section type that matches; its outcome is not used.
    ZetGetoond<CResultaatArbeid>(object) || ZetGetoond<CResultaatVermogen>(object) ||
        ZetGetoond<CPerAliment>(object) || ZetGetoond<CPerUitkering>(object);
}

// The constant exists for the side effect of its initialiser, which registers the listener while
// static objects are set up. The order between source files is not fixed then, so the registration
// must not depend on a global that another file initialises at run time.
const bool kWaarschuwingGegevenAangemeld =
    (ModelHost::AddRuleMessageShownListener(&WaarschuwingGegeven), true);

}  // namespace

// ---- Result from other work ----

void CResultaatArbeid::Create() {
    postenVraag.Create(this, "postenVraag", 1);
    doorgeschovenVraag.Create(this, "doorgeschovenVraag", 1);
    resArbBalans.Create(this, "resArbBalans", 1);
    opbrengsten.Create(this, "opbrengsten", 1, 2, 10);
    kosten.Create(this, "kosten", 1, 2, 10);
}

void CResultaatArbeid::InitData() {
    // A new return starts with the warning still to be given.
    bWrnAlleenAftrekGetoond = EVariant(false);
}

bool CResultaatArbeid::Valid() {
    CBox1* box = Box1Van(this);
    return box->DeelGeldt(box->resultaatArbeidCheck(0), box->resultaatArbeidVraag(0));
}

EVariant CResultaatArbeid::ResarbTot(const EVariant&, bool, bool) {
    if (!Valid()) return LeegBedrag();
    return EVariant(static_cast<long>(theValuta->WorkAssetsReportingThreshold()));
}

EVariant CResultaatArbeid::Totaal(const EVariant&, bool, bool) {
    // Costs may exceed the revenue: 100 minus 150 gives -50, and no floor is applied.
    return Memo([&] { return Valid() ? Netto(opbrengsten(0), kosten(0)) : LeegBedrag(); });
}

EVariant CResultaatArbeid::WRNGeenInkomstenMaarWelAftrekVanKosten(const EVariant&, bool, bool) {
    // Arguments are evaluated before the call, so the test on geldt inside EenmaligeWaarschuwing
    // comes too late to keep the two aids from being read. The conditions below do that when the
    // section does not apply.
    const bool geldt = Valid();
    return EenmaligeWaarschuwing(geldt, bWrnAlleenAftrekGetoond,
                                 geldt ? opbrengsten(0)->Bedrag() : LeegBedrag(),
                                 geldt ? kosten(0)->Bedrag() : LeegBedrag());
}

// First step of a chain: a total brings up this question, any answer to it brings up the question
// on the amount carried over, and "Ja" also opens the balance.
bool CPostenVraag::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<CResultaatArbeid*>(Base());
        return sectie->Valid() && !sectie->Totaal().IsNil();
    });
}

bool CDoorgeschovenResArbVraag::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<CResultaatArbeid*>(Base());
        return sectie->Valid() && sectie->postenVraag(0)->Beantwoord();
    });
}

void CResultaatArbeidBalans::Create() {
    saldoOnrZaken.Create(this, "saldoOnrZaken", 1);
    saldoRoerZaken.Create(this, "saldoRoerZaken", 1);
    saldoSchulden.Create(this, "saldoSchulden", 1);
}

bool CResultaatArbeidBalans::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<CResultaatArbeid*>(Base());
        return sectie->Valid() && sectie->postenVraag(0)->Ja();
    });
}

// Despite its prefix, true means that the check is met: at least one of the three balances is
// filled. False also comes back when the balance does not apply, so a caller has to tell these
// cases apart with Valid.
EVariant CResultaatArbeidBalans::ERRMinimaalGevuldOK(const EVariant&, bool, bool) {
    return EVariant(Valid() && (!saldoOnrZaken(0)->IsLeeg() || !saldoRoerZaken(0)->IsLeeg() ||
                                !saldoSchulden(0)->IsLeeg()));
}

// ---- Result from assets made available ----

void CResultaatVermogen::Create() {
    doorgeschovenVraag.Create(this, "doorgeschovenVraag", 1);
    saldoOnrZaken.Create(this, "saldoOnrZaken", 1);
    saldoRoerZaken.Create(this, "saldoRoerZaken", 1);
    saldoSchulden.Create(this, "saldoSchulden", 1);
    opbrengsten.Create(this, "opbrengsten", 1, 2, 10);
    kosten.Create(this, "kosten", 1, 2, 10);
}

void CResultaatVermogen::InitData() {
    bWrnAlleenAftrekGetoond = EVariant(false);
}

bool CResultaatVermogen::Valid() {
    return Memo([&] {
        CBox1* box = Box1Van(this);
        return box->DeelGeldt(box->resultaatVermogenCheck(0), box->resultaatVermogenVraag(0));
    });
}

EVariant CResultaatVermogen::Netto() {
    // The leading colons are needed: inside the class the plain name finds this member, which
    // takes no arguments, and hides the helper above.
    return ::Netto(opbrengsten(0), kosten(0));
}

// The exemption is a share of the net result, not of the revenue. At a rate of 0.10, revenue of
// 1500 and costs of 500 give an exemption of 100, and Totaal becomes 900. Without a net result it
// stays empty.
EVariant CResultaatVermogen::Vrijstelling(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant netto = Netto();
        if (netto.IsNil()) return LeegBedrag();
        EVariant vrijstelling = netto * EVariant(theValuta->AssetsMadeAvailableExemptionRate());
        vrijstelling = kit::NaarBoven(vrijstelling);
        return vrijstelling;
    });
}

EVariant CResultaatVermogen::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        EVariant totaal = Netto();
        totaal -= Vrijstelling();
        return totaal;
    });
}

EVariant CResultaatVermogen::WRNGeenInkomstenMaarWelAftrekVanKosten(const EVariant&, bool, bool) {
    const bool geldt = Valid();
    return EenmaligeWaarschuwing(geldt, bWrnAlleenAftrekGetoond,
                                 geldt ? opbrengsten(0)->Bedrag() : LeegBedrag(),
                                 geldt ? kosten(0)->Bedrag() : LeegBedrag());
}

// As with the balance of other work, true means in order. The one failure while the section
// applies is a total with all three balances empty; without a total, empty balances are accepted.
EVariant CResultaatVermogen::ERRMinimaalGevuldOK(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    const bool saldiLeeg =
        saldoOnrZaken(0)->IsLeeg() && saldoRoerZaken(0)->IsLeeg() && saldoSchulden(0)->IsLeeg();
    return EVariant(!(!Totaal().IsNil() && saldiLeeg));
}

bool CDoorgeschovenResVermVraag::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<CResultaatVermogen*>(Base());
        // A filled balance is enough to bring up this question, even without revenue or costs.
        return sectie->Valid() &&
               (!sectie->Totaal().IsNil() || !sectie->saldoOnrZaken(0)->IsLeeg() ||
                !sectie->saldoRoerZaken(0)->IsLeeg() || !sectie->saldoSchulden(0)->IsLeeg());
    });
}

// ---- Alimony received ----

void CPerAliment::InitData() {
    bWrnAlleenAftrekGetoond = EVariant(false);
}

bool CPerAliment::Valid() {
    return Memo([&] {
        CBox1* box = Box1Van(this);
        return box->DeelGeldt(box->perAlimentCheck(0), box->perAlimentVraag(0));
    });
}

EVariant CPerAliment::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        EVariant totaal = Ontvangen();
        totaal -= Kosten();
        return totaal;
    });
}

EVariant CPerAliment::WRNGeenInkomstenMaarWelAftrekVanKosten(const EVariant&, bool, bool) {
    // Income and costs are the section's own saved values here, not amounts of child aids, so they
    // are passed on without a condition.
    return EenmaligeWaarschuwing(Valid(), bWrnAlleenAftrekGetoond, Ontvangen(), Kosten());
}

// ---- Periodic benefits received ----

void CPerUitkering::InitData() {
    bWrnAlleenAftrekGetoond = EVariant(false);
}

bool CPerUitkering::Valid() {
    return Memo([&] {
        CBox1* box = Box1Van(this);
        return box->DeelGeldt(box->perUitkeringCheck(0), box->perUitkeringVraag(0));
    });
}

// The income before costs is kept apart because the warning needs it. Totaal already has the costs
// taken off, so it cannot show whether income was entered.
EVariant CPerUitkering::SubTotaal(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        EVariant totaal = BijdrageWoning();
        totaal += Overige();
        return totaal;
    });
}

EVariant CPerUitkering::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        EVariant totaal = SubTotaal();
        totaal -= Kosten();
        return totaal;
    });
}

// Gives a phrase to fit into a longer text: one form addresses the person filing the return, the
// other names the person concerned.
EVariant CPerUitkering::TXTUwEigenWoningDeWoningVanNaamFiPa(const EVariant&, bool, bool) {
    EVariant tekst(AD_STRING);
    if (!Valid()) return tekst;
    auto* aangifte = static_cast<ZQCACAangifte*>(Box1Van(this)->Base());
    if (Bool(aangifte->IsAangever())) return EVariant("uw eigen woning");
    // The space at the end separates the phrase from the name added next.
    tekst = EVariant("de woning van ");
    tekst += CGOM::getGOM()->txt(0)->NaamFiPa();
    return tekst;
}

EVariant CPerUitkering::WRNGeenInkomstenMaarWelAftrekVanKosten(const EVariant&, bool, bool) {
    return EenmaligeWaarschuwing(Valid(), bWrnAlleenAftrekGetoond, SubTotaal(), Kosten());
}

/*
 * Builds the assessment overview of one person's return and decides which amounts, texts and
 * warnings it shows. COverzicht holds the common sections and rules; ZQCOverzicht and
 * CTSZOverzicht create their own section types first and then run the base Create. The rules reach
 * other sections of the return through typed calls, or by name through Kind, Lees and LeesBedrag,
 * and the longer ones keep their result through Memo. In a joint return the maximum of the credits
 * also draws on the other person's overview.
 */
#include "form/computation/assessment/Overzicht.h"

#include <string>

#include "form/box1/Box1.h"
#include "form/computation/assessment/OverzichtRekenen.h"
#include "form/computation/assessment/Voorkoming.h"
#include "form/computation/credits/ZQCKorting.h"
#include "form/computation/zvw/Zvw.h"
#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"

using overzicht::Geldt;
using overzicht::Kind;
using overzicht::LeegBedrag;
using overzicht::Lees;
using overzicht::LeesBedrag;

namespace {

// Messages of the completeness warning, in the declarant's and in the partner's overview.
constexpr int kMeldingNietVolledigAangever = 5495;
constexpr int kMeldingNietVolledigPartner = 5496;

// The lower limit of the other person's income in the tests of the general-credit payout.
int OndergrensInkomenAnder() {
    return theValuta->PayoutLowerIncomeLimit();
}

bool IsAangever(ZQCACAangifte* aangifte) {
    return Bool(aangifte->IsAangever());
}

}  // namespace

// ---- COverzicht ----

ZQCACAangifte* COverzicht::Aangifte() const {
    // The cast is unchecked: an overview must be owned directly by a ZQCACAangifte.
    return static_cast<ZQCACAangifte*>(Base());
}

void COverzicht::Create() {
    overzichtBox1.Create(this, "overzichtBox1", 1);
    overzichtBox2.Create(this, "overzichtBox2", 1);
    overzichtBox3.Create(this, "overzichtBox3", 1);
    overzichtPGA.Create(this, "overzichtPGA", 1);
    overzichtKorting.Create(this, "overzichtKorting", 1);
    overzichtAanslag.Create(this, "overzichtAanslag", 1);
    overzichtVerzamelInkomen.Create(this, "overzichtVerzamelInkomen", 1);
    overzichtZvw.Create(this, "overzichtZvw", 1);
    overzichtVRINK.Create(this, "overzichtVRINK", 1);
}

bool COverzicht::ZonderPremieVolksverzekeringen() {
    return Bool(overzichtAanslag(0)->GeenPremieVolksVerzekeringen());
}

EVariant COverzicht::InkomstenUitWerkEnWoningVrijFunc() {
    auto* box1 = dynamic_cast<ZQCOverzichtBox1*>(overzichtBox1(0));
    // An overview whose box-1 part is not a ZQCOverzichtBox1 answers with the empty amount, not
    // with 0.
    return box1 ? box1->InkomstenUitWerkEnWoningVrijFunc() : EVariant(WS_BEDRAG);
}

bool COverzicht::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        // The order matters: root is tested before it is used, here and in the next line.
        if (!Base()->Valid() || !root || !root->AangeverPartnerAanwezig()) return false;
        // The declarant's overview needs nothing more; the partner's applies only when the
        // declarant files jointly.
        return IsAangever(Aangifte()) || Bool(root->Aangever()->GezamenlijkeAangifte());
    });
}

EVariant COverzicht::TSZ(const EVariant&, bool, bool) {
    if (!Valid() || !Aangifte()->KrijgtTSZ()) return LeegBedrag();
    return Aangifte()->HulpTSZBedrag();
}

EVariant COverzicht::TXTUwInkomenHetInkomenVanFiPa(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    if (IsAangever(Aangifte())) return EVariant("uw inkomen");
    // Only the partner's overview gets this far, so the name in the text is the partner's.
    const std::string tekst = "het inkomen van " + CGOM::getGOM()->NaamPartner().Get();
    return EVariant(tekst.c_str());
}

// The general overview answers no here and in the next rule; ZQCOverzicht replaces both with real
// tests.
EVariant COverzicht::VIStextEffectBelastingPartner(const EVariant&, bool, bool) {
    return EVariant(false);
}

EVariant COverzicht::WRNTerugbetalenAlgemeneHeffingskorting(const EVariant&, bool, bool) {
    return EVariant(false);
}

EVariant COverzicht::WRNNietVolledig() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        // Without the income-tax model nothing can be checked, and the return counts as
        // incomplete.
        if (!root) return EVariant(true);
        ZQCACAangifte* a = root->Aangever();
        ZQCACAangifte* p = root->Partner();
        bool compleet = Bool(root->VPersoonDone());
        // A section that applies keeps the return complete only while its flag is set; the flag
        // is read only while the return is still complete.
        auto controleer = [&](Component* sectie, Component* houder, const char* vlag) {
            if (compleet && Geldt(sectie)) compleet = Bool(Lees(houder, vlag));
        };
        CBox1* box1 = a->box1(0);
        // The flags of these three sections are kept by box 1 itself, so section and holder
        // differ; the later calls pass the same component twice.
        controleer(box1->werk(0), box1, "bTaskDoneWerk");
        controleer(box1->andereInkomsten(0), box1, "bTaskDoneOverig");
        controleer(box1->lijfrente(0), box1, "bTaskDoneLijfrente");
        controleer(a->Box2Sectie(), a->Box2Sectie(), "bDone");
        controleer(a->Box3Sectie(), a->Box3Sectie(), "bTaskDone");
        controleer(a->aftrek(0), a->aftrek(0), "bTaskDone");
        controleer(a->BijzondereSituatiesSectie(), a->BijzondereSituatiesSectie(), "bTaskDone");
        controleer(a->TeVerrekenenSectie(), a->TeVerrekenenSectie(), "bTaskDone");
        controleer(a->korting(0), a->korting(0), "bDone");
        // Credits and zvw are checked for both persons; the boxes, deductions and other sections
        // only on the declarant's return.
        controleer(p->korting(0), p->korting(0), "bDone");
        // The division counts as done only while its parts add up, as for the return's VDone.
        if (compleet && Bool(root->IetsTeVerdelen())) {
            compleet = Bool(Lees(a->verdeling(0), "TaakDone"));
        }
        controleer(a->zvw(0), a->zvw(0), "bDone");
        controleer(p->zvw(0), p->zvw(0), "bDone");
        // The rule is a warning, so yes means that something is still unfinished.
        return EVariant(!compleet);
    });
}

EVariant COverzicht::ACTNietVolledig(const EVariant&, bool, bool) {
    if (Bool(WRNNietVolledig())) {
        ModelHost& host = ModelHost::get();
        // The person whose overview this is decides the message, although the check itself covers
        // the whole return.
        const int nummer =
            IsAangever(Aangifte()) ? kMeldingNietVolledigAangever : kMeldingNietVolledigPartner;
        const std::string tekst = host.GetMelding(nummer, nullptr);
        host.ShowMessage(msg::kWaarschuwing, tekst.c_str(), msg::kStijlOk, nullptr);
    }
    // The action reports yes whether or not a message was shown.
    return EVariant(true);
}

// ---- ZQCOverzicht and CTSZOverzicht ----

void ZQCOverzicht::Create() {
    // These types come before the base Create because the rules below cast overzichtAanslag(0) to
    // ZQCOverzichtAanslag without a check; a plain COverzichtAanslag in that place would break
    // them.
    overzichtBox1.Create<ZQCOverzichtBox1>(this, "overzichtBox1", 1);
    overzichtKorting.Create<ZQCOverzichtKorting>(this, "overzichtKorting", 1);
    overzichtAanslag.Create<ZQCOverzichtAanslag>(this, "overzichtAanslag", 1);
    overzichtVerzamelInkomen.Create<ZQCOverzichtVerzamelInkomen>(this, "overzichtVerzamelInkomen",
                                                                 1);
    COverzicht::Create();
}

void CTSZOverzicht::Create() {
    // The most derived type goes first: the PGA section here, then those of ZQCOverzicht, and last
    // the common ones of COverzicht.
    overzichtPGA.Create<CTSZOverzichtPGA>(this, "overzichtPGA", 1);
    ZQCOverzicht::Create();
}

EVariant ZQCOverzicht::WRNNietVolledig() {
    return Memo([&] {
        // The base check comes first and settles the answer when it finds the return incomplete.
        // Only a return that passes it is tested on vrijstVerm, which counts as unfinished while
        // it applies without its flag set.
        if (Bool(COverzicht::WRNNietVolledig())) return EVariant(true);
        ZQCAGOM* root = ZQCAGOM::Root();
        Component* vrijstVerm = root ? root->Aangever()->vrijstVerm(0) : nullptr;
        return EVariant(Geldt(vrijstVerm) && !Bool(Lees(vrijstVerm, "bTaskDone")));
    });
}

EVariant ZQCOverzicht::VISdeelAHK(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return EVariant(false);
        CKorting* korting = Aangifte()->korting(0);
        const EVariant inkomenPartner = korting->HulpVerzamelinkomenPartner();
        Component* ouders =
            Kind(korting, {"uitbetalingAHK", "inkomensToetsAHK", "oudersOnderhoudenVraag"});
        // Both limits are exclusive. With a lower limit of 6,000 and a Bedrag4 of 10,000, a
        // partner's income of 8,000 passes, but 6,000 and 10,000 do not. A yes to
        // oudersOnderhoudenVraag turns the answer to no.
        return EVariant(inkomenPartner < Lees(korting, "Bedrag4") &&
                        inkomenPartner > EVariant(OndergrensInkomenAnder()) && !kit::Ja(ouders));
    });
}

EVariant ZQCOverzicht::VISVerrekendeVerliezenIngevuld(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return EVariant(false);
        const EVariant nul(0);
        // One amount above 0 is enough; an amount of exactly 0 does not count as filled in.
        return EVariant(static_cast<ZQCOverzichtAanslag*>(overzichtAanslag(0))
                                ->MaxBelKortingVerlAanmBelangIn2001() > nul ||
                        overzichtBox1(0)->Verliezen() > nul ||
                        overzichtBox2(0)->MaxVerlies() > nul);
    });
}

EVariant ZQCOverzicht::VIStextEffectBelastingPartner(const EVariant&, bool, bool) {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!Valid() || !root) return EVariant(false);
        ZQCACAangifte* a = root->Aangever();
        // A yes to this question on the declarant's credits settles the matter, whichever person's
        // overview asks and before any assessment is looked at.
        if (kit::Ja(Kind(a->korting(0), {"uitbetalingAHK", "inkomenHogerDanVraag"}))) {
            return EVariant(true);
        }
        const EVariant nul(0);
        const EVariant ambtenaren = LeesBedrag(Kind(Aangifte()->box1(0), {"vrijfunc"}), "Totaal");
        auto* aanslag = static_cast<ZQCOverzichtAanslag*>(overzichtAanslag(0));
        // A payout is a negative assessment, and the vrijfunc total selects which one is read. A
        // total of 500 looks at AanslagVerschZQVrijfunc, an empty total brings in AanslagVerschZQ,
        // and with a total of 0 either one below 0 is enough.
        const bool uitbetaling =
            (ambtenaren >= nul && aanslag->AanslagVerschZQVrijfunc() < nul) ||
            ((ambtenaren.IsNil() || ambtenaren == nul) && aanslag->AanslagVerschZQ() < nul);
        if (!uitbetaling) return EVariant(false);
        CBurgerlijkeStaat* staat = a->burgerlijkeStaat(0);
        // Whole-year partners need one more condition: no joint return, or a yes to the
        // partner-income question. If that fails, the part-year test below still follows.
        if (Bool(staat->HeleJaarFiscalePartner()) &&
            (Bool(a->GeenGezamenlijkeAangifte()) || a->partnerInkomenVraag(0)->Ja())) {
            return EVariant(true);
        }
        return EVariant(Bool(staat->NietHeleJaarFiscalePartner()) &&
                        a->HulpFiscalePartnerSituatieGeldigVoorAHK());
    });
}

EVariant ZQCOverzicht::WRNTerugbetalenAlgemeneHeffingskorting(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    ZQCACAangifte* aangifte = Aangifte();
    const EVariant verschuldigd =
        static_cast<COverzichtAanslag*>(overzichtAanslag(0))->AanslagVerschZQ();
    // Only an assessment of exactly 0 goes on. Empty is tested separately so that it is not taken
    // for 0.
    if (verschuldigd.IsNil() || !(verschuldigd == EVariant(0)) ||
        !aangifte->HulpFiscalePartnerSituatieGeldigVoorAHK()) {
        return EVariant(false);
    }
    // A no to the partner-income question is enough for the warning, without looking at any
    // amount.
    if (aangifte->partnerInkomenVraag(0)->Nee()) return EVariant(true);
    Component* aftrekposten = Kind(aangifte->hulpInkomenPartner(0), {"aftrekposten"});
    // Otherwise the partner's income must be finished and below the limit: with a limit of 6,000,
    // an income of 5,999 warns and 6,000 does not.
    return EVariant(Bool(Lees(aftrekposten, "bDone")) &&
                    aangifte->korting(0)->HulpInkomenTotaalPartner() <
                        EVariant(OndergrensInkomenAnder()));
}

// ---- COverzichtKorting ----

ZQCACAangifte* COverzichtKorting::Aangifte() const {
    // The section's owner is the overview, which in turn is owned by the return.
    return static_cast<COverzicht*>(Base())->Aangifte();
}

EVariant COverzichtKorting::VISMaximumBedragenHeffingskortingen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    CBox1* box1 = Aangifte()->box1(0);
    return EVariant(
        Bool(box1->loon(0)->binnenland(0)->loonTegenwoordig(0)->WRNArbeidskortingTeHoog()));
}

// ---- COverzichtVrijgesteldInkomen ----

EVariant COverzichtVrijgesteldInkomen::Totaal(const EVariant&, bool, bool) {
    return EVariant(0);
}

// ---- ZQCOverzichtKorting ----

namespace {

// The person's sum of tax credits; a person without credits has none to set off.
EVariant StandaardHeffingsKortingen(Component* korting) {
    const EVariant som = LeesBedrag(korting, "StandaardHeffingsKortingen");
    return som.IsNil() ? EVariant(0) : som;
}

}  // namespace

EVariant ZQCOverzichtKorting::Maximum(const EVariant&, bool, bool) {
    // The maximum starts at the person's own assessment t, can be raised in one of two partner
    // cases, and is finally kept between 0 and the person's sum of credits. The first case is for
    // a joint return, the second for all others.
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        ZQCAGOM* root = ZQCAGOM::Root();
        ZQCACAangifte* aangifte = Aangifte();
        // The credit operations below are no members of the credits' table: ask them.
        auto* korting = static_cast<ZQCKorting*>(aangifte->korting(0));
        auto* overzicht = static_cast<COverzicht*>(Base());
        const EVariant t = overzicht->overzichtAanslag(0)->AanslagInkTotaal();
        const EVariant h = korting->HulpVerhogingMaxHK();
        const bool fiscalePartner = aangifte->HulpFiscalePartnerSituatieGeldigVoorAHK();
        // A yes to this question blocks both ways of raising the maximum, which then stays at t
        // before the final bounds.
        const bool oudersJa = kit::Ja(
            Kind(korting, {"uitbetalingAHK", "inkomensToetsAHK", "oudersOnderhoudenVraag"}));
        EVariant r = t;
        if (root && Bool(root->Aangever()->GezamenlijkeAangifte())) {
            if (fiscalePartner && !oudersJa &&
                korting->HulpGecombineerdeHKinclVrijgesteldInkomen() > t) {
                // Ander gives this section's counterpart, and its owner is the other person's
                // overview. The raise needs room there: that person's combined credits may not
                // exceed their own assessment, while this person's do exceed t.
                auto* ander = static_cast<COverzicht*>(Component::Ander()->Base());
                auto* anderKorting = static_cast<ZQCKorting*>(ander->Aangifte()->korting(0));
                if (anderKorting->HulpGecombineerdeHKinclVrijgesteldInkomen() <=
                    ander->overzichtAanslag(0)->AanslagInkTotaal()) {
                    const EVariant som = t + ander->overzichtAanslag(0)->AanslagVerschZQ();
                    // With t at 1,000 and 3,000 from the other person, som is 4,000. If h is 3,500
                    // the result is 3,500; if h is 5,000 it is 4,000 less the double-taxation
                    // amount. That amount is not taken off when h is the bound.
                    r = som > h ? h
                                : som - voorkoming::HulpDubbelleBelasting(
                                            static_cast<ZQCOverzichtAanslag*>(
                                                overzicht->overzichtAanslag(0)));
                }
            }
        } else if (fiscalePartner && !oudersJa &&
                   (korting->HulpAHKViaVoorlopigeAanslag() ||
                    (root && Bool(root->NietHeleJaarFiscalePartner()) &&
                     LeesBedrag(Kind(korting, {"uitbetalingAHK", "verzamelinkomenFiPa"}),
                                "wBedrag") > Lees(korting, "Bedrag4"))) &&
                   t < h) {
            // This is reached without a joint return, through a provisional assessment or, for
            // part-year partners, an income in verzamelinkomenFiPa above Bedrag4. Because t < h
            // was required, the step can only raise the maximum.
            r = h;
        }
        // The floor comes before the cap, so the sum of credits has the last word: -200 becomes 0,
        // and 1,500 with credits of 1,200 becomes 1,200.
        if (r < EVariant(0)) r = EVariant(0);
        const EVariant s = StandaardHeffingsKortingen(korting);
        if (r > s) r = s;
        return r;
    });
}

EVariant ZQCOverzichtKorting::VISMaximum(const EVariant&, bool, bool) {
    // Maximum is already capped at this same sum, so it is smaller only when the assessment, and
    // not the credits, sets the bound. When the two are equal nothing is shown.
    return EVariant(Valid() && Maximum() < StandaardHeffingsKortingen(Aangifte()->korting(0)));
}

EVariant ZQCOverzichtKorting::VISGeenRechtOpKortingen(const EVariant&, bool, bool) {
    // The comparison needs pre-filled data, so it is made only when the host is the OVIX version.
    if (!Valid() || !ZQCModelHost::get().HostIsOvixVersion()) return EVariant(false);
    Component* korting = Aangifte()->korting(0);
    Component* ovix = Kind(Aangifte(), {"ovix"});
    // Each credit the computation gives against the same credit in the pre-filled data.
    const char* const paren[][2] = {
        {"AlleenstaandeOuderKorting", "cVoorlopigeAlleenstaandeOuderKorting"},
        {"AlleenstaandeOuderenKorting", "cAlleenstaandeOuderenKorting"},
        {"JonggehandicaptenKorting", "cJonggehandicaptenKorting"},
        {"Arbeidskorting", "HulpArbeidsKorting"},
        {"LevensloopVerlofKorting", "HulpLevensloopverlofKorting"},
    };
    // The pre-filled data show a credit when its marker or its test reads yes.
    for (const auto& paar : paren) {
        // Only an empty computed credit counts as missing; a computed 0 does not. The first pair
        // with a yes in the pre-filled data ends the search.
        if (LeesBedrag(korting, paar[0]).IsNil() && Bool(Lees(ovix, paar[1]))) {
            return EVariant(true);
        }
    }
    return EVariant(false);
}

EVariant ZQCOverzichtKorting::VISLetOp(const EVariant&, bool, bool) {
    // VISMaximum plays no part here: a maximum below the sum of credits does not by itself bring
    // up this notice.
    return EVariant(Valid() && (Bool(VISGeenRechtOpKortingen()) ||
                                Bool(VISMaximumBedragenHeffingskortingen())));
}

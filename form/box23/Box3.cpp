/*
 * Runs the household's box 3, from the questions that open its parts to the notional yield. The
 * detail sections supply assets and debts, which become net assets, then the base after the exempt
 * capital and the allowances, and then the yield. Most rules give an empty amount or text while
 * the section does not apply, so they can be read at such a time. The income-tax variant puts its
 * own detail classes in place before the common ones are made, and answers questions with yes from
 * pre-filled totals. The questions depend on one another: the one on assets opens the one on the
 * exemption, and that one opens the remaining parts.
 */
#include "form/box23/Box3.h"

#include <string>

#include "form/box23/BelegRekenen.h"
#include "form/box23/Box23Rekenen.h"
#include "form/box23/Box3Delen.h"
#include "form/box23/OnroerendeZaken.h"
#include "form/box23/Toeslag.h"
#include "form/return/KitAangifte.h"
#include "form/return/ZQCAangifte.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/values/Valuta.h"

namespace {

// Null while there is no model in force; the two name helpers below then give an empty string.
CTxtRepl* Txt() {
    return CGOM::mGOM ? CGOM::mGOM->txt(0) : nullptr;
}

std::string NaamFiPa() {
    CTxtRepl* txt = Txt();
    return txt ? txt->NaamFiPa().Get() : std::string();
}

std::string NaamAang() {
    CTxtRepl* txt = Txt();
    return txt ? txt->NaamAang().Get() : std::string();
}

// The rent-protection table of the tax-year parameters.
struct Huurtabel {
    // Index i of both arrays belongs to band i + 1.
    double bounds[9];
    double factors[9];
};

Huurtabel Tabel() {
    Huurtabel t{};
    for (int i = 0; i < 9; ++i) {
        // The two accessors count differently: bounds from 0, factors from 1. The offset on the
        // factor keeps both on the same band.
        t.bounds[i] = theValuta->RentProtectionBound(i);
        t.factors[i] = theValuta->RentProtectionFactor(i + 1);
    }
    return t;
}

}  // namespace

// ---- Questions ----

CBox3* COvixVraag::Box3() const {
    // The cast is unchecked, so a question of this type may be created only as a direct child of a
    // CBox3, as CBox3::Create does.
    return static_cast<CBox3*>(Base());
}

void COvixVraag::SetVoorinvulAntwoord(const EVariant& antwoord) {
    // Both conditions must hold to skip: an equal answer without the mark is still written and
    // marked, and a different answer is replaced.
    if (Bool(Vooringevuld(EVariant::NULLVariant, true)) && Antwoord() == antwoord) return;
    Antwoord(antwoord, true, true);
    Vooringevuld(EVariant(true), true, false);
}

// Relies on the mark staying set when the answer is changed later: mark plus "N" means that a
// pre-filled answer was turned round.
EVariant COvixVraag::WRNVoorinvulwaardeOpNee(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bool(Vooringevuld()) && Nee());
}

bool CVrijstellingBox3Vraag::Valid() {
    return Memo([&] { return Box3()->Valid() && Box3()->bezittingenVraag(0)->Ja(); });
}

// Depends on the assets question and on the display sequence but not on the exemption question, so
// exempt investments are also asked about when the capital stays below the tax-free amount.
bool CBelegMetVrijstellingVraag::Valid() {
    return Memo([&] {
        return Box3()->Valid() && Box3()->Volgorde().Display(this) &&
               Box3()->bezittingenVraag(0)->Ja();
    });
}

// Shared by the four questions on other investments, real estate, other assets and debts; they
// open together once the exemption question is answered yes and then follow the display sequence.
bool CSparenEnBeleggenVraag::Valid() {
    return Memo([&] {
        return Box3()->Valid() && Box3()->Volgorde().Display(this) &&
               Box3()->HLPBezitGroterDanBedrag1();
    });
}

// ---- The section ----

CBox3::CBox3() = default;
// Defined here because Box3.h only forward-declares several of the detail classes, which the
// headers included above complete.
CBox3::~CBox3() = default;

// ZQCBox3::Create has already filled some of these arrays with its own classes when it calls this,
// so creating an array again must leave its elements in place; the casts to ZQCBox3Bank depend on
// that.
void CBox3::Create() {
    bezittingenVraag.Create(this, "bezittingenVraag", 1);
    vrijstellingBox3Vraag.Create(this, "vrijstellingBox3Vraag", 1);
    belegMetVrijstellingVraag.Create(this, "belegMetVrijstellingVraag", 1);
    andereBeleggingenVraag.Create(this, "andereBeleggingenVraag", 1);
    tweedeWoningVraag.Create(this, "tweedeWoningVraag", 1);
    overigeBezittingenVraag.Create(this, "overigeBezittingenVraag", 1);
    schuldenVraag.Create(this, "schuldenVraag", 1);
    blkOuderenToeslagPartner.Create(this, "blkOuderenToeslagPartner", 1);
    heffingvrijVermogen.Create(this, "heffingvrijVermogen", 1);
    ouderenToeslagAangever.Create(this, "ouderenToeslagAangever", 1);
    ouderenToeslagPartner.Create(this, "ouderenToeslagPartner", 1);
    bank.Create(this, "bank", 1);
    beleg.Create(this, "beleg", 1);
    onrzaken.Create(this, "onrzaken", 1);
    overig.Create(this, "overig", 1);
    schuld.Create(this, "schuld", 1);

    // The sequence holds the question objects themselves, so it is built after they exist.
    // Emptying it first prevents double entries when Create runs again. The numbers give the order
    // of asking.
    m_volgorde.EmptyList();
    m_volgorde.Add(bezittingenVraag(0), 10);
    m_volgorde.Add(vrijstellingBox3Vraag(0), 20);
    m_volgorde.Add(belegMetVrijstellingVraag(0), 50);
    m_volgorde.Add(andereBeleggingenVraag(0), 60);
    m_volgorde.Add(tweedeWoningVraag(0), 70);
    m_volgorde.Add(overigeBezittingenVraag(0), 80);
    m_volgorde.Add(schuldenVraag(0), 90);
    m_volgorde.Add(blkOuderenToeslagPartner(0), 100);
}

// Nearly every rule of the section starts with this test, hence the memo. The root is checked for
// null before it is asked about the persons.
bool CBox3::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        return Base()->Valid() && root && root->AangeverPartnerAanwezig();
    });
}

CBox3* CBox3::Gedeeld() {
    ZQCAGOM* root = ZQCAGOM::Root();
    return root ? root->Aangever()->box3(0) : nullptr;
}

bool CBox3::HLPBezitGroterDanBedrag1() {
    return Memo([&] { return Valid() && vrijstellingBox3Vraag(0)->Ja(); });
}

// Uses the amount of the heffingvrijVermogen child, not the HeffingvrijVermogen rule: that rule
// includes the allowances, which themselves test this balance, so using it would make the
// calculation circular.
EVariant CBox3::HLPSaldoGrondslag() {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        return box23::SaldoGrondslag(TotaalVermogen(), heffingvrijVermogen(0)->Bedrag());
    });
}

// The leading space belongs to the text: it can be put straight behind another word, and leaves no
// stray space when it is empty.
EVariant CBox3::TXTVanNaamAangEnNaamFiPa(const EVariant&, bool, bool) {
    if (!kit::HeleJaarFiscalePartner()) return kit::LeegTekst();
    return kit::Tekst(" van " + NaamAang() + " en " + NaamFiPa());
}

EVariant CBox3::TXTHadUEnNaamFiPa(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegTekst();
        return kit::HeleJaarFiscalePartner() ? kit::Tekst("Hadden u en " + NaamFiPa())
                                             : kit::Tekst("Had u");
    });
}

// Differs from TXTHadUEnNaamFiPa only in the case of one letter, in the name as in the text: this
// one goes inside a sentence, the other at its start.
EVariant CBox3::TXThadUEnNaamFiPa(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegTekst();
        return kit::HeleJaarFiscalePartner() ? kit::Tekst("hadden u en " + NaamFiPa())
                                             : kit::Tekst("had u");
    });
}

EVariant CBox3::TXTVanUEnNaamFiPa(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid() || !kit::HeleJaarFiscalePartner()) return kit::LeegTekst();
        return kit::Tekst(" van u en " + NaamFiPa());
    });
}

EVariant CBox3::TXTUwDe(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegTekst();
        return kit::HeleJaarFiscalePartner() ? kit::Tekst("de") : kit::Tekst("uw");
    });
}

EVariant CBox3::TXTHadHaddenLower(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return kit::HeleJaarFiscalePartner() ? kit::Tekst("hadden") : kit::Tekst("had");
}

EVariant CBox3::TXTUEnNaamFiPa(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return kit::HeleJaarFiscalePartner() ? kit::Tekst("u en " + NaamFiPa()) : kit::Tekst("u");
}

// Starts empty instead of at 0 so that box23::Vermogen can tell a household that entered nothing
// from one whose assets are 0.
EVariant CBox3::TotaalBezit(const EVariant&, bool, bool) {
    EVariant totaal = kit::LeegBedrag();
    if (!Valid()) return totaal;
    totaal += bank(0)->Totaal();
    totaal += beleg(0)->Totaal();
    totaal += onrzaken(0)->Totaal();
    totaal += overig(0)->Totaal();
    return totaal;
}

// The debts section has already taken off the threshold, so it must not be subtracted again
// further on.
EVariant CBox3::TotaalSchulden(const EVariant&, bool, bool) {
    return schuld(0)->SchuldNaDrempel();
}

EVariant CBox3::TotaalVermogen(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    return box23::Vermogen(TotaalBezit(), TotaalSchulden());
}

// Adds both elderly allowances to the tax-free amount. The child heffingvrijVermogen, written with
// a small letter, holds that amount alone.
EVariant CBox3::HeffingvrijVermogen(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        totaal += heffingvrijVermogen(0)->Bedrag();
        totaal += ouderenToeslagAangever(0)->Bedrag();
        totaal += ouderenToeslagPartner(0)->Bedrag();
        return totaal;
    });
}

EVariant CBox3::GrondslagVoordeelSparenBeleggen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        return box23::Grondslag(TotaalVermogen(), HeffingvrijVermogen());
    });
}

// End of the chain. With assets of 150000, debts after the threshold of 20000, exempt capital of
// 60000 and a rate of 0.04, net assets are 130000, the base is 70000 and the yield is 2800.
EVariant CBox3::Totaal(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    return box23::Voordeel(GrondslagVoordeelSparenBeleggen(), theValuta->Box3YieldRate());
}

namespace {
// A figure of box 3 as the printed return shows it: only when the capital is more than the
// exempt capital.
EVariant AlsBovenHeffingvrij(CBox3* box3, EVariant (CBox3::*regel)(const EVariant&, bool, bool)) {
    // The answer to the exemption question decides, not a comparison of amounts: without a yes the
    // figure stays empty even when the rule behind it has a value.
    if (!box3->Valid() || !Bool(box3->vrijstellingBox3Vraag(0)->VISAntwoordJ()))
        return kit::LeegBedrag();
    return (box3->*regel)(EVariant::NULLVariant, false, false);
}
}  // namespace

// This figure is the net assets before the exempt capital is taken off; the base after it is
// BERGrondslagSparenBeleggen.
EVariant CBox3::BERRendementsgrondslag(const EVariant&, bool, bool) {
    return AlsBovenHeffingvrij(this, &CBox3::TotaalVermogen);
}

EVariant CBox3::BERHeffingvrijVermogen(const EVariant&, bool, bool) {
    return AlsBovenHeffingvrij(this, &CBox3::HeffingvrijVermogen);
}

EVariant CBox3::BERGrondslagSparenBeleggen(const EVariant&, bool, bool) {
    return AlsBovenHeffingvrij(this, &CBox3::GrondslagVoordeelSparenBeleggen);
}

EVariant CBox3::BERVoordeelSparenBeleggen(const EVariant&, bool, bool) {
    return AlsBovenHeffingvrij(this, &CBox3::Totaal);
}

// One applicable allowance is enough, whether the declarant's or the partner's.
EVariant CBox3::VISBlokHeffingvrijVermogen(const EVariant&, bool, bool) {
    return EVariant(Valid() &&
                    (ouderenToeslagAangever(0)->Valid() || ouderenToeslagPartner(0)->Valid()));
}

EVariant CBox3::HulpPercentageJaarhuurVanWOZ(EVariant woz, EVariant huur) {
    return box23::FractieJaarhuur(woz, huur);
}

EVariant CBox3::HulpHuurbeschermingstabel(EVariant woz, EVariant huur) {
    const Huurtabel t = Tabel();
    return box23::WozHuurbescherming(woz, huur, t.bounds, t.factors);
}

EVariant CBox3::HulpWozReductieHuurbeschermingOfVerpachting(EVariant woz, EVariant huur,
                                                            bool vast) {
    const Huurtabel t = Tabel();
    // The fixed factor is the table's own factor for band 6, at index 5, so it changes along with
    // the tax-year table.
    return box23::WozReductieHuur(woz, huur, vast, t.bounds, t.factors, t.factors[5]);
}

EVariant CBox3::HulpWozReductieErfpacht(EVariant canon) {
    return box23::WozReductieErfpacht(canon);
}

// ---- Income-tax box 3 ----

void ZQCBox3::Create() {
    // These come before CBox3::Create so that the income-tax classes occupy the arrays first. The
    // other parts, such as overig, have no class of their own here and are made by the base.
    bank.Create<ZQCBox3Bank>(this, "bank", 1);
    beleg.Create<ZQCBox3Beleg>(this, "beleg", 1);
    onrzaken.Create<ZQCBox3OnroerendeZaken>(this, "onrzaken", 1);
    schuld.Create<ZQCBox3Schuld>(this, "schuld", 1);
    ouderenToeslagAangever.Create<ZQCOuderenToeslagAangever>(this, "ouderenToeslagAangever", 1);
    ouderenToeslagPartner.Create<ZQCOuderenToeslagPartner>(this, "ouderenToeslagPartner", 1);
    CBox3::Create();
}

bool ZQCBox3::IsVooringevuld() {
    return Bool(Vooringevuld());
}

// Concerns a "no" that the person gave to the exemption question. A "no" on a question marked as
// pre-filled is left to WRNVoorinvulwaardeOpNee, so the two warnings do not overlap on it.
EVariant ZQCBox3::WRNWelBuitenlandseTegoeden(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    COvixVraag* vraag = vrijstellingBox3Vraag(0);
    box23::BuitenlandWaarschuwing w;
    w.neeDoorPersoon = !Bool(vraag->Vooringevuld()) && vraag->Nee();
    // Returns before the interest and balances are gathered, which are needed only for such a
    // "no".
    if (!w.neeDoorPersoon) return EVariant(false);
    w.fictiefSaldo = HulpFictiefSaldoBuitenland();
    w.voorinvulTotaal = HulpTotaalSpaartegoedenEnBeleggingen();
    w.heffingvrij = heffingvrijVermogen(0)->Bedrag();
    return EVariant(box23::WelBuitenlandseTegoeden(w));
}

namespace {

// The interest of the unique foreign bank and investment accounts of one person's pre-filled
// data, asked through the record's typed view; empty without any.
EVariant RenteBuitenland(ZQCAangifte* aangifte) {
    // Null is accepted, since the caller passes the result of a dynamic_cast; a person without a
    // pre-filled record adds nothing.
    COvixSectie* ovix = aangifte ? aangifte->Ovix() : nullptr;
    EVariant rente = kit::LeegBedrag();
    if (ovix) rente += ovix->OvixRenteBuitenland();
    return rente;
}

}  // namespace

EVariant ZQCBox3::HLPRentebedragBuitenland() {
    return Memo([&] {
        EVariant rente = kit::LeegBedrag();
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!Valid() || !root) return rente;
        rente += RenteBuitenland(dynamic_cast<ZQCAangifte*>(root->Aangever()));
        auto* partner = dynamic_cast<ZQCPartner*>(root->Partner());
        // The partner's interest counts only when all three conditions hold; otherwise the result
        // is the declarant's interest alone.
        if (partner && kit::HeleJaarFiscalePartner() && partner->HLPPartnerIsOVIXDownloadpartner())
            rente += RenteBuitenland(partner);
        return rente;
    });
}

EVariant ZQCBox3::HulpFictiefSaldoBuitenland() {
    if (!Valid()) return kit::LeegBedrag();
    return box23::FictiefSaldoBuitenland(HLPRentebedragBuitenland(), theValuta->Box3YieldRate());
}

EVariant ZQCBox3::HulpTotaalSpaartegoedenEnBeleggingen() {
    if (!Valid()) return kit::LeegBedrag();
    EVariant totaal = kit::LeegBedrag();
    // VoorinvulTotaal is reached through the income-tax bank class, which ZQCBox3::Create put in
    // this array; the cast does not check it.
    totaal += static_cast<ZQCBox3Bank*>(bank(0))->VoorinvulTotaal();
    totaal += beleg(0)->VoorinvulTotaal();
    return totaal;
}

EVariant ZQCBox3::ACTResetVooringevuld(const EVariant&, bool, bool) {
    // Past the undo log on purpose: rolling back the screen keeps the mark off.
    if (Bool(bVooringevuld)) {
        // Writing the field directly also passes by the accessor, so the cache is reset by hand to
        // drop values derived from the old mark. This happens only when the mark was on. The marks
        // on the separate questions stay.
        bVooringevuld = EVariant(false);
        Cache::Reset();
    }
    return EVariant(true);
}

// Adds up the totals itself, without the test in HulpTotaalSpaartegoedenEnBeleggingen that gives
// empty while the section does not apply. Questions that do not qualify are left as they are,
// since a low pre-filled total does not show that there were no other assets.
void ZQCBox3::ACT_VI_BEZIT_VragenVoorinvullen(bool forceerBezittingen, bool andereBeleggingen) {
    EVariant totaal = kit::LeegBedrag();
    totaal += static_cast<ZQCBox3Bank*>(bank(0))->VoorinvulTotaal();
    totaal += beleg(0)->VoorinvulTotaal();
    EVariant drempel(theValuta->TaxFreeCapital());
    // Whole-year partners have the tax-free capital twice. With 25000 each the limit is 50000: a
    // total of 50000 leaves the exemption question alone, 50001 answers it yes.
    if (kit::HeleJaarFiscalePartner()) drempel = drempel * EVariant(2);
    const EVariant ja('J');
    // Forcing serves callers that know of assets which these two totals do not show. The assets
    // question is answered first because the exemption and exempt-investment questions apply only
    // after its yes.
    if (totaal > EVariant(0) || forceerBezittingen) {
        Vooringevuld(EVariant(true), true, false);
        bezittingenVraag(0)->SetVoorinvulAntwoord(ja);
    }
    if (totaal > drempel) vrijstellingBox3Vraag(0)->SetVoorinvulAntwoord(ja);
    // Tested apart from the limit, as exempt investments are asked about below the tax-free
    // capital too.
    if (beleg(0)->VoorinvulTotaalMetVrijstelling() > EVariant(0))
        belegMetVrijstellingVraag(0)->SetVoorinvulAntwoord(ja);
    if (andereBeleggingen) andereBeleggingenVraag(0)->SetVoorinvulAntwoord(ja);
}

/*
 * Decides from the answers on marriage and cohabitation which relation, getrouwd or samenwonend,
 * supplies the fiscal partner, and derives the partner values of the message from that.
 * HulpFipaIsHuisgenoot and HulpFipaIsEchtgenoot feed deFiPa, whose result the whole-year, death
 * and month tests read and check for null. The BER rules form a chain of 'J', 'N' or empty, in
 * which a later value is filled only when an earlier one has the required letter. The ZQC classes
 * put derived components in place and let the relation code reorder the housemate criteria.
 */
#include "form/return/civil/BurgerlijkeStaat.h"

#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"

namespace {

using kit::Dm0101;
using kit::Dm3112;
using kit::Jaar;

EVariant Teken(bool ja) {
    return EVariant(ja ? 'J' : 'N');
}
// Empty is a third outcome next to 'J' and 'N': IsTeken fails for both letters on it, so the rules
// that depend on an empty value become empty as well.
EVariant GeenTeken() {
    return EVariant(AD_CHAR);
}
bool IsTeken(const EVariant& v, char c) {
    return !v.IsNil() && Char(v) == c;
}

}  // namespace

void CBurgerlijkeStaat::Create() {
    getrouwdVraag.Create(this, "getrouwdVraag", 1);
    samenwonendVraag.Create(this, "samenwonendVraag", 1);
    getrouwd.Create(this, "getrouwd", 1);
    samenwonend.Create(this, "samenwonend", 1);
    hulpPeriodeGBAFipa.Create(this, "hulpPeriodeGBAFipa", 1);
}

bool CBurgerlijkeStaat::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        auto* aangever = root ? dynamic_cast<ZQCACAangifte*>(root->aangever(0)) : nullptr;
        return Base()->Valid() && aangever && aangever->toonVolgorde.Display(this);
    });
}

bool CBurgerlijkeStaat::Beantwoord() {
    return Memo([&] {
        if (!Valid()) return false;
        // Neither married nor living together: no relation applies, and the two noes answer
        // the section.
        if (getrouwdVraag(0)->Nee() && samenwonendVraag(0)->Nee()) return true;
        // An answered cohabitation completes the section without a look at the marriage. The
        // reverse does not hold: after a yes to partnerNaHuwelijkVraag an answered marriage is not
        // enough, and the section waits for the housemate's part.
        if (samenwonend(0)->Beantwoord()) return true;
        return getrouwd(0)->Beantwoord() && !Bool(EerderGetrouwd());
    });
}

EVariant CBurgerlijkeStaat::EerderGetrouwd() {
    return EVariant(Valid() && getrouwd(0)->partnerNaHuwelijkVraag(0)->Ja());
}

bool CBurgerlijkeStaat::HulpFipaIsHuisgenoot() {
    return Memo([&] {
        if (!Valid()) return false;
        CSamenwonend* s = samenwonend(0);
        // The choice question only has to apply; its answer plays no part here. Even after a no,
        // deFiPa still returns the housemate, and HeleJaarFiscalePartner then tells whether that
        // covers the whole year.
        return s->HulpHeleJaarFiscalePartner() || s->keuzeFiscalePartnerVraag(0)->Valid();
    });
}

bool CBurgerlijkeStaat::HulpFipaIsEchtgenoot() {
    return Memo([&] {
        CGetrouwd* g = getrouwd(0);
        if (!Valid() || !g->Valid()) return false;
        // With a cohabitation next to the marriage the whole-year test is not consulted: the
        // spouse needs a no to the choice question and a housemate who is not the partner. Without
        // a cohabitation either the whole-year test or that no is enough.
        if (samenwonend(0)->Valid()) {
            return g->keuzeFiscalePartnerVraag(0)->Nee() && !HulpFipaIsHuisgenoot();
        }
        return g->HulpHeleJaarFiscalePartner() || g->keuzeFiscalePartnerVraag(0)->Nee();
    });
}

// The housemate is asked first and so takes precedence. GetPartnerType repeats this order; change
// both together, or its number no longer matches the relation returned here.
CRelatie* CBurgerlijkeStaat::deFiPa() {
    if (HulpFipaIsHuisgenoot()) return samenwonend(0);
    if (HulpFipaIsEchtgenoot()) return getrouwd(0);
    return nullptr;
}

// Gives 2 for the housemate and 1 for the spouse; 0 stands both for a section that does not apply
// and for having no partner.
int CBurgerlijkeStaat::GetPartnerType() {
    if (!Valid()) return 0;
    if (HulpFipaIsHuisgenoot()) return 2;
    if (HulpFipaIsEchtgenoot()) return 1;
    return 0;
}

bool CBurgerlijkeStaat::HulpPartnerAanwezig() {
    return Memo([&] { return deFiPa() != nullptr; });
}

EVariant CBurgerlijkeStaat::HeleJaarFiscalePartner() {
    return Memo([&] {
        CRelatie* r = deFiPa();
        return EVariant(r && r->HulpHeleJaarFiscalePartner());
    });
}

// Not the plain opposite of HeleJaarFiscalePartner: without a partner both are false, and here the
// relation must also confirm a part-year partnership itself.
EVariant CBurgerlijkeStaat::NietHeleJaarFiscalePartner() {
    return Memo([&] {
        CRelatie* r = deFiPa();
        return EVariant(r && !Bool(HeleJaarFiscalePartner()) && r->HulpDeelFiscalePartner());
    });
}

bool CBurgerlijkeStaat::IsPartnerOverleden() {
    return Memo([&] {
        CRelatie* r = deFiPa();
        return r && r->overlijdensVraag(0)->Ja();
    });
}

EVariant CBurgerlijkeStaat::OverlijdensDatumPartner(const EVariant&, bool, bool) {
    return Memo([&] {
        // A true IsPartnerOverleden implies that deFiPa found a relation, which is why the next
        // line dereferences it without a null test.
        if (!IsPartnerOverleden()) return EVariant(AD_DATUM);
        return deFiPa()->overlijdensDatum(0)->Datum();
    });
}

// Looks at both relations whoever the fiscal partner is, whereas HulpIACKPartnerIsAangiftePartner
// puts the same question only to the relation from deFiPa.
bool CBurgerlijkeStaat::Hulp6OfMeerMaandenFiPaIACK() {
    return Memo([&] {
        return Valid() &&
               (getrouwd(0)->Hulp6OfMeerMaanden() || samenwonend(0)->Hulp6OfMeerMaanden());
    });
}

bool CBurgerlijkeStaat::HulpIACKPartnerIsAangiftePartner() {
    return Memo([&] {
        CRelatie* r = deFiPa();
        return r && r->Hulp6OfMeerMaanden();
    });
}

bool CBurgerlijkeStaat::HulpMeerDan6MaandenFiPaAHK() {
    return Memo([&] {
        CRelatie* r = deFiPa();
        return r && r->HulpMeerDan6MaandenVoorAHK();
    });
}

bool CBurgerlijkeStaat::HulpMinderDan6Maanden() {
    return Memo([&] {
        if (!Valid()) return false;
        // Both month counts start empty and are filled only for a relation that applies. An empty
        // sum counts as less than six months; a sum of 5.5 gives true, and exactly 6 gives false.
        // The counts are unrounded, so a fraction of a month can decide the outcome.
        EVariant m1(AD_WAARDE);
        EVariant m2(AD_WAARDE);
        CGetrouwd* g = getrouwd(0);
        CSamenwonend* s = samenwonend(0);
        if (g->Valid()) {
            m1 = ZQCACAangifte::AantalMaandenOnafgerond(g->BeginVanPeriode(), g->EindeVanPeriode());
        }
        if (s->Valid()) {
            m2 = ZQCACAangifte::AantalMaandenOnafgerond(s->BeginVanPeriode(), s->EindeVanPeriode());
        }
        const EVariant som = ZQCACAangifte::Sommeer_AantalMaandenOnafgerond(m1, m2);
        return som.IsNil() || Double(som) < 6;
    });
}

// One matching condition is enough. The partner's address period is the last resort, and without a
// partner the answer is then false.
bool CBurgerlijkeStaat::OnveranderdePartnerSituatie() {
    if (!Valid()) return false;
    if (samenwonendVraag(0)->Nee()) return true;
    if (getrouwd(0)->heleJaarVraag(0)->Ja()) return true;
    if (samenwonend(0)->heleJaarAdresVraag(0)->Ja()) return true;
    if (getrouwd(0)->heleJaarAdresVraag(0)->Ja()) return true;
    CRelatie* r = deFiPa();
    return r && r->adresPeriode(0)->HeleJaar();
}

bool CBurgerlijkeStaat::BijzSitVraagGeldig() {
    if (!Valid()) return false;
    CGetrouwd* g = getrouwd(0);
    CSamenwonend* s = samenwonend(0);
    if (g->scheidingsVerzoek(0)->Ja()) return true;
    // For the marriage Na0101 must hold for the marriage period and the address period together;
    // for the housemate the address period alone decides. An earlier end of the housemate's period
    // counts only with a no to overlijdensVraag.
    if (g->getrouwdPeriode(0)->Na0101() && g->adresPeriode(0)->Na0101()) return true;
    if (s->adresPeriode(0)->Na0101()) return true;
    return s->adresPeriode(0)->Voor3112() && s->overlijdensVraag(0)->Nee();
}

EVariant CBurgerlijkeStaat::ERROverlapMetGetrouwd(const EVariant&, bool, bool) {
    // The comparison is strict: a cohabitation that starts on the very day the address period of
    // the marriage ends is no overlap, one that starts a day earlier is.
    return EVariant(Valid() &&
                    samenwonend(0)->adresPeriode(0)->Van() < getrouwd(0)->adresPeriode(0)->Tot());
}

EVariant CBurgerlijkeStaat::ERRGescheidenEnNietAdres(const EVariant&, bool, bool) {
    CGetrouwd* g = getrouwd(0);
    CScheidingsVerzoekDatum* verzoek = g->scheidingsVerzoekDatum(0);
    // Only a request from before the tax year counts: for tax year 2020 a date in 2019 gives true
    // and a date in 2020 gives false. The year is read after Beantwoord has confirmed the date.
    return EVariant(Valid() && verzoek->Beantwoord() && getrouwdVraag(0)->Ja() &&
                    g->deelJaarAdresVraag(0)->Nee() && verzoek->VerzoekDatum().Year() < Jaar());
}

// ---- Values for the outgoing message ----

namespace {
// The housemate lived at the address of the person (whole year, part of it or through a care
// home).
bool HuisgenootOpAdres(CSamenwonend* s) {
    return s->heleJaarAdresVraag(0)->Ja() || s->deelJaarAdresVraag(0)->Ja() ||
           Bool(s->hulpPeriodeFipaAWBZ(0)->IsGevuld());
}
}  // namespace

// Start of the chain, and never empty itself. A married person's housemate counts only after a yes
// to partnerNaHuwelijkVraag; otherwise the spouse alone decides. The care-home period of
// HuisgenootOpAdres is considered only in the unmarried case.
EVariant CBurgerlijkeStaat::BERHuisgenootOfEchtgenoot(const EVariant&, bool, bool) {
    CSamenwonend* s = samenwonend(0);
    if (getrouwdVraag(0)->Ja()) {
        if (getrouwd(0)->partnerNaHuwelijkVraag(0)->Ja()) {
            return Teken(HulpFipaIsEchtgenoot() || HulpFipaIsHuisgenoot() ||
                         s->heleJaarAdresVraag(0)->Ja() || s->deelJaarAdresVraag(0)->Ja());
        }
        return Teken(HulpFipaIsEchtgenoot());
    }
    if (samenwonendVraag(0)->Ja()) return Teken(HuisgenootOpAdres(s));
    return Teken(false);
}

EVariant CBurgerlijkeStaat::BERHeelBelastJaarGehuwd(const EVariant&, bool, bool) {
    if (!IsTeken(BERHuisgenootOfEchtgenoot(), 'J')) return GeenTeken();
    return Teken(getrouwd(0)->heleJaarVraag(0)->Ja());
}

// For a spouse who is the partner after a marriage of part of the year, the chain runs 'J'
// (BERHuisgenootOfEchtgenoot), 'N' (BERHeelBelastJaarGehuwd), 'J' here, and then
// BERDeelGehuwdHeleJaarAdres gets a letter. A marriage of the whole year leaves this value and the
// next one empty.
EVariant CBurgerlijkeStaat::BERDeelBelastJaarGehuwd(const EVariant&, bool, bool) {
    if (!IsTeken(BERHuisgenootOfEchtgenoot(), 'J') || !IsTeken(BERHeelBelastJaarGehuwd(), 'N')) {
        return GeenTeken();
    }
    return Teken(HulpFipaIsEchtgenoot());
}

EVariant CBurgerlijkeStaat::BERDeelGehuwdHeleJaarAdres(const EVariant&, bool, bool) {
    if (!IsTeken(BERDeelBelastJaarGehuwd(), 'J')) return GeenTeken();
    CGetrouwd* g = getrouwd(0);
    return Teken(g->heleJaarAdresVraag(0)->Ja() || g->adresPeriode(0)->HeleJaar());
}

EVariant CBurgerlijkeStaat::BEROngehuwdWelFipa(const EVariant&, bool, bool) {
    // A spouse who is the partner empties this value, so it cannot be 'J' together with
    // BERDeelBelastJaarGehuwd. An 'N' means a housemate at the address who is not the fiscal
    // partner.
    if (!IsTeken(BERHuisgenootOfEchtgenoot(), 'J') || HulpFipaIsEchtgenoot() ||
        !HuisgenootOpAdres(samenwonend(0))) {
        return GeenTeken();
    }
    return Teken(HulpFipaIsHuisgenoot());
}

EVariant CBurgerlijkeStaat::BEROngehuwdHeleJaarAdres(const EVariant&, bool, bool) {
    if (!IsTeken(BEROngehuwdWelFipa(), 'J')) return GeenTeken();
    CSamenwonend* s = samenwonend(0);
    // An applicable date of death breaks a whole-year period, but a yes to heleJaarAdresVraag
    // gives 'J' regardless of it.
    return Teken((s->HetHeleJaar() && !s->overlijdensDatum(0)->Valid()) ||
                 s->heleJaarAdresVraag(0)->Ja());
}

EVariant CBurgerlijkeStaat::BEROngehuwdDeelJaarAdres(const EVariant&, bool, bool) {
    if (!IsTeken(BEROngehuwdHeleJaarAdres(), 'N')) return GeenTeken();
    CSamenwonend* s = samenwonend(0);
    // The 'N' required above already means that the period was not the whole year or that a date
    // of death applies, so the outcome is 'J' whenever it is not empty. Keep this test in step
    // with BEROngehuwdHeleJaarAdres.
    return Teken(!s->HetHeleJaar() || s->overlijdensDatum(0)->Valid());
}

EVariant CBurgerlijkeStaat::BERVerzoekHeelJaarFipa(const EVariant&, bool, bool) {
    CVraag* keuzeG = getrouwd(0)->keuzeFiscalePartnerVraag(0);
    CVraag* keuzeS = samenwonend(0)->keuzeFiscalePartnerVraag(0);
    const bool heleJaar = Bool(HeleJaarFiscalePartner());
    // The value is reported for a spouse with 'N' for the whole-year address who is still partner
    // all year, or as soon as a choice question applies.
    const bool gemeld = (IsTeken(BERDeelGehuwdHeleJaarAdres(), 'N') && heleJaar) ||
                        keuzeG->Valid() || keuzeS->Valid();
    if (!gemeld) return GeenTeken();
    // The order matters. A yes in either relation wins; after that an applicable choice question
    // of the marriage gives 'N', even if heleJaar is true. If only the housemate's question
    // applies and its answer is no, heleJaar decides.
    if (keuzeG->Ja() || keuzeS->Ja()) return Teken(true);
    if (keuzeG->Valid()) return Teken(false);
    return Teken(heleJaar);
}

EVariant CBurgerlijkeStaat::BERDatumVerzoekScheiding(const EVariant&, bool, bool) {
    CGetrouwd* g = getrouwd(0);
    if (HulpFipaIsEchtgenoot() && g->scheidingsVerzoek(0)->Ja()) {
        return g->scheidingsVerzoekDatum(0)->VerzoekDatum();
    }
    return EVariant(AD_DATUM);
}

bool CBurgerlijkeStaat::PeriodeSamenwonenMetHuisgenoot() {
    // A housemate at the address has a period to report without being the fiscal partner, provided
    // the spouse is not the partner either.
    return Valid() && (HulpFipaIsHuisgenoot() ||
                       (!HulpFipaIsEchtgenoot() && HuisgenootOpAdres(samenwonend(0))));
}

bool CBurgerlijkeStaat::PeriodeSamenwonenMetEchtgenoot() {
    CGetrouwd* g = getrouwd(0);
    return Valid() && HulpFipaIsEchtgenoot() && IsTeken(BERDeelBelastJaarGehuwd(), 'J') &&
           (g->adresPeriode(0)->Valid() || g->heleJaarAdresVraag(0)->Ja());
}

EVariant CBurgerlijkeStaat::DatumInJaar(const EVariant& dm) {
    if (dm.IsNil()) return EVariant(AD_DATUM);
    // The source holds a day and month, and the year comes from Jaar(): 15 March becomes 15 March
    // of the tax year.
    return EVariant(dm.Day(), dm.Month(), Jaar());
}

EVariant CBurgerlijkeStaat::BERPeriodeSamenwonenVan(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_DATUM);
    // The housemate goes before the spouse, as in BERPeriodeSamenwonenTm. Both rules must keep the
    // same order, otherwise the start and the end of the period could come from different
    // relations.
    if (PeriodeSamenwonenMetHuisgenoot()) {
        return DatumInJaar(samenwonend(0)->BERPeriodeSamenwonenVan());
    }
    if (PeriodeSamenwonenMetEchtgenoot()) {
        CGetrouwd* g = getrouwd(0);
        return DatumInJaar(g->heleJaarAdresVraag(0)->Ja() ? Dm0101() : g->adresPeriode(0)->Van());
    }
    return EVariant(AD_DATUM);
}

EVariant CBurgerlijkeStaat::BERPeriodeSamenwonenTm(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_DATUM);
    if (PeriodeSamenwonenMetHuisgenoot()) {
        return DatumInJaar(samenwonend(0)->BerekeningEindeVanPeriode());
    }
    if (PeriodeSamenwonenMetEchtgenoot()) {
        CGetrouwd* g = getrouwd(0);
        // A yes to the whole-year address takes the fixed last day instead of the address period,
        // just as the start date takes Dm0101.
        return DatumInJaar(g->heleJaarAdresVraag(0)->Ja() ? Dm3112() : g->adresPeriode(0)->Tot());
    }
    return EVariant(AD_DATUM);
}

// ---- Income-tax layer ----

void ZQCVolgVraag::Decessor(ZQCVolgVraag* standaard, ZQCVolgVraag* eerderViaPartner,
                            ZQCVolgVraag* samenViaKind, char answer) {
    // The base class receives only the standard predecessor and the answer. That one answer
    // therefore serves all three orders, while VorigeVraag picks the predecessor at the time of
    // asking.
    pStandaard = standaard;
    pEerderViaPartner = eerderViaPartner;
    pSamenViaKind = samenViaKind;
    CVolgVraag::Decessor(standaard, answer);
}

CVolgVraag* ZQCVolgVraag::VorigeVraag() {
    // Two steps up: from the question to its criteria and on to the relation. For another kind of
    // relation the standard order holds. A null result marks the first question of an order.
    auto* s = dynamic_cast<ZQCSamenwonend*>(Base() ? Base()->Base() : nullptr);
    if (s && Bool(s->VISEerderViaPartner())) return pEerderViaPartner;
    if (s && Bool(s->VISSamenViaKind())) return pSamenViaKind;
    return pStandaard;
}

bool ZQCNotarielContractVraag::Valid() {
    return Memo([&] {
        auto* criteria = dynamic_cast<CPartnerCriterium*>(Base());
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!criteria || !root || !criteria->Valid()) return false;
        // The age test uses the declarant's date of birth and comes on top of the place in the
        // question order.
        return criteria->IsOudGenoegVoorContract(root->Aangever()->GeboorteDatum()) &&
               VolgVraagValid();
    });
}

bool ZQCEerderFipaVraag::Valid() {
    return Memo([&] {
        auto* criteria = dynamic_cast<CPartnerCriterium*>(Base());
        if (!criteria || !criteria->Valid()) return false;
        CGetrouwd* g = criteria->Relatie()->Huwelijk();
        // A yes to partnerNaHuwelijkVraag closes this question whatever its predecessor says.
        return !g->partnerNaHuwelijkVraag(0)->Ja() && VolgVraagValid();
    });
}

void ZQCPartnerCriterium::Create() {
    // These types must be in place before InitData runs, because Vraag casts each item to
    // ZQCVolgVraag without a check.
    samenKind.Create<ZQCVolgVraag>(this, "samenKind", 1);
    notarielContract.Create<ZQCNotarielContractVraag>(this, "notarielContract", 1);
    erkendKind.Create<ZQCVolgVraag>(this, "erkendKind", 1);
    partnerPensioen.Create<ZQCVolgVraag>(this, "partnerPensioen", 1);
    eigenWoning.Create<ZQCVolgVraag>(this, "eigenWoning", 1);
    kindOpAdres.Create<ZQCVolgVraag>(this, "kindOpAdres", 1);
    huisgenootWasFipa.Create<ZQCEerderFipaVraag>(this, "huisgenootWasFipa", 1);
    CPartnerCriterium::Create();
}

void ZQCPartnerCriterium::InitData() {
    Component::InitData();
    ZQCVolgVraag* contract = Vraag(notarielContract);
    ZQCVolgVraag* kind = Vraag(samenKind);
    ZQCVolgVraag* erkend = Vraag(erkendKind);
    ZQCVolgVraag* pensioen = Vraag(partnerPensioen);
    ZQCVolgVraag* woning = Vraag(eigenWoning);
    ZQCVolgVraag* opAdres = Vraag(kindOpAdres);
    ZQCVolgVraag* wasFipa = Vraag(huisgenootWasFipa);
    // Read the arguments by column. Standard: contract, kind, erkend, pensioen, woning, opAdres,
    // wasFipa. Second column: wasFipa first, then contract, kind, erkend, pensioen, woning,
    // opAdres. Third: kind, contract, erkend, pensioen, woning, opAdres, wasFipa. Each column
    // needs exactly one null, its first question; a new question has to be linked into all three
    // without making a loop.
    contract->Decessor(nullptr, wasFipa, kind, 'N');
    kind->Decessor(contract, contract, nullptr, 'N');
    erkend->Decessor(kind, kind, contract, 'N');
    pensioen->Decessor(erkend, erkend, erkend, 'N');
    woning->Decessor(pensioen, pensioen, pensioen, 'N');
    opAdres->Decessor(woning, woning, woning, 'N');
    wasFipa->Decessor(opAdres, nullptr, opAdres, 'N');
}

bool ZQCScheidingsVerzoek::Valid() {
    return Memo([&] {
        auto* g = static_cast<CGetrouwd*>(Base());
        if (!g->Valid() || !CScheidingsVerzoek::Valid()) return false;
        ZQCAGOM* root = ZQCAGOM::Root();
        auto* aangever = root ? dynamic_cast<ZQCAangifte*>(root->aangever(0)) : nullptr;
        // Without an income-tax return there is no pre-filled death to compare with, and the
        // outcome of the base class stands.
        if (!aangever) return true;
        const EVariant dood = aangever->Ovix()->OvixPartnerOverlijdensDatum();
        if (dood.IsNil()) return true;
        EVariant dm(AD_DAGMND);
        dm.Init(dood);
        // dm holds only the day and month, so the year is compared separately. A death on 12 May
        // of the tax year with an address period ending on 12 May closes the question; the same
        // day in an earlier year leaves it open.
        return !(dm == g->adresPeriode(0)->Tot() && dood.Year() == Jaar());
    });
}

void ZQCGetrouwd::Create() {
    scheidingsVerzoek.Create<ZQCScheidingsVerzoek>(this, "scheidingsVerzoek", 1);
    CGetrouwd::Create();
}

void ZQCSamenwonend::Create() {
    partnerCriterium.Create<ZQCPartnerCriterium>(this, "partnerCriterium", 1);
    CSamenwonend::Create();
}

EVariant ZQCSamenwonend::VISEerderViaPartner(const EVariant&, bool, bool) {
    // The code is tested for empty before Int reads it; a missing code falls through to
    // VISNietEerderGetrouwd.
    return EVariant(HuisgenootZonderEchtgenoot() && !RelatieCode().IsNil() &&
                    Int(RelatieCode()) == 3);
}

EVariant ZQCSamenwonend::VISSamenViaKind(const EVariant&, bool, bool) {
    return EVariant(HuisgenootZonderEchtgenoot() && !RelatieCode().IsNil() &&
                    Int(RelatieCode()) == 4);
}

EVariant ZQCSamenwonend::VISNietEerderGetrouwd(const EVariant&, bool, bool) {
    // The remainder of the other two rules: for a housemate without a spouse exactly one of the
    // three holds. Code 3 selects VISEerderViaPartner, 4 selects VISSamenViaKind, and an empty or
    // different code ends up here.
    return EVariant(HuisgenootZonderEchtgenoot() && !Bool(VISSamenViaKind()) &&
                    !Bool(VISEerderViaPartner()));
}

bool ZQCSamenwonend::PartnerVragenValid() {
    return Valid() && (Bool(VISNietEerderGetrouwd()) || Bool(VISSamenViaKind()) ||
                       Bool(VISEerderViaPartner()) || Bool(VISEerderGetrouwd()));
}

void ZQCBurgerlijkeStaat::Create() {
    // The income-tax relations are created before the base class runs its own Create, as in the
    // Create methods of the relations above.
    getrouwd.Create<ZQCGetrouwd>(this, "getrouwd", 1);
    samenwonend.Create<ZQCSamenwonend>(this, "samenwonend", 1);
    CBurgerlijkeStaat::Create();
}

bool ZQCBurgerlijkeStaat::HulpGeenPartner() {
    return Memo([&] {
        CGetrouwd* g = getrouwd(0);
        CSamenwonend* s = samenwonend(0);
        // Two noes do not count as "no partner" here: at least one relation must have been
        // confirmed. An applicable choice question also keeps this false, whatever its answer,
        // since the outcome then depends on that choice.
        return Valid() && (getrouwdVraag(0)->Ja() || samenwonendVraag(0)->Ja()) &&
               !g->HulpHeleJaarFiscalePartner() && !s->HulpHeleJaarFiscalePartner() &&
               !g->keuzeFiscalePartnerVraag(0)->Valid() && !s->keuzeFiscalePartnerVraag(0)->Valid();
    });
}

EVariant ZQCBurgerlijkeStaat::VISHeleJaarFipa(const EVariant&, bool, bool) {
    CRelatie* r = Valid() ? deFiPa() : nullptr;
    // A partner with an applicable choice question is left out, so that this rule and VISKiestFipa
    // do not both hold.
    return EVariant(r && r->HulpHeleJaarFiscalePartner() &&
                    !r->keuzeFiscalePartnerVraag(0)->Valid());
}

EVariant ZQCBurgerlijkeStaat::VISKiestFipa(const EVariant&, bool, bool) {
    CRelatie* r = Valid() ? deFiPa() : nullptr;
    return EVariant(r && r->keuzeFiscalePartnerVraag(0)->Ja());
}

EVariant ZQCBurgerlijkeStaat::VISDeelsFipa(const EVariant&, bool, bool) {
    CGetrouwd* g = getrouwd(0);
    CSamenwonend* s = samenwonend(0);
    // Asks both relations directly instead of deFiPa; a yes to either choice question rules out
    // the part-year outcome.
    return EVariant(Valid() && !g->keuzeFiscalePartnerVraag(0)->Ja() &&
                    !s->keuzeFiscalePartnerVraag(0)->Ja() &&
                    (g->HulpDeelFiscalePartner() || s->HulpDeelFiscalePartner()));
}

EVariant ZQCBurgerlijkeStaat::VISGeenFipa(const EVariant&, bool, bool) {
    return EVariant(HulpGeenPartner());
}

EVariant ZQCBurgerlijkeStaat::VISAllesBeantwoord(const EVariant&, bool, bool) {
    return EVariant(Valid() && Beantwoord());
}

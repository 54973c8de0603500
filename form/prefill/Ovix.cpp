/*
 * Answers questions about the pre-filled records of the declarant and the partner: which sections
 * have something to show, which credits come into play, and from which record the partner's
 * identity is taken. Both records are looked up through the root on each call, since either may be
 * absent. Display rules scan the blocks that Create builds; credit and partner-source rules first
 * gather their inputs into a plain struct and leave the decision to functions in the ovix
 * namespace. Results wrapped in Memo stay in the rules' cache, so code that changes their inputs
 * without notification has to reset that cache before the rules are asked again.
 */
#include "form/prefill/Ovix.h"

#include <string_view>

#include "form/prefill/Gegevens.h"
#include "form/prefill/OvixRegels.h"
#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "form/return/lists/Land.h"
#include "runtime/blocks/Numbers.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/values/Valuta.h"

namespace {

EVariant WaarNietWaar(bool b) {
    return EVariant(b);
}

// Some row of the block passes the test, wherever it stands.
template <class Blok, class Test>
bool EenRij(Blok* blok, Test test) {
    for (int i = 0; i < blok->MaxAantalRegels(); ++i)
        if (test(blok->regels(static_cast<unsigned short>(i)))) return true;
    return false;
}

// The sum of one amount over every row of a block, starting at 0.
template <class Blok, class Lid>
EVariant Som(Blok* blok, Lid lid, EVariant totaal) {
    // The accessor is called through a member pointer, where default arguments do not apply, so
    // the three arguments of a plain read are spelled out. Every row up to the block's maximum is
    // added, without asking whether it applies.
    for (int i = 0; i < blok->MaxAantalRegels(); ++i)
        totaal += (blok->regels(static_cast<unsigned short>(i))->*lid)(EVariant::NULLVariant, false,
                                                                       false);
    return totaal;
}

CBurgerlijkeStaat* BurgerlijkeStaat() {
    ZQCGOM* root = ZQCGOM::Root();
    return root ? root->Aangever()->burgerlijkeStaat(0) : nullptr;
}

}  // namespace

// ---- Helpers the records share ----

namespace ovix {

// The current value is read raw and handed to the general check together with the new text. The
// citizen number test runs only after that check has passed, and both must accept the text.
bool ToetsLid(Component* record, int member, const char* text) {
    EVariant huidig = record->Method(member, EVariant::NULLVariant, true);
    return ZQCOvix::ValidateValue(huidig, text) && BurgerNummerGoed(record, member, text);
}

// Members other than the two citizen number fields pass at once, and so does a null or empty text,
// so a number can be cleared. The test on a negative member keeps it from matching whatever
// MethodID returns for a name this record does not have.
bool BurgerNummerGoed(Component* record, int member, const char* text) {
    const bool burgerNummer = member >= 0 && (member == record->MethodID("sBSN") ||
                                              member == record->MethodID("sSoFiNummer"));
    // Nine zeros pass the 11-test but are no one's number.
    return !burgerNummer || !text || !*text ||
           (VoldoetAanElfProef(text) && std::string_view(text) != "000000000");
}

// Starts at the component itself, so a record finds itself and a row or block finds the record it
// hangs under. Null in, or no record on the way up, gives null.
ZQCOvix* RecordVan(Component* c) {
    for (Component* d = c; d; d = d->Base()) {
        if (auto* o = dynamic_cast<ZQCOvix*>(d)) return o;
        // A component that is its own base ends the walk; without this test the loop would never
        // finish.
        if (d->Base() == d) break;
    }
    return nullptr;
}

ZQCOvix* RecordAangever() {
    ZQCGOM* root = ZQCGOM::Root();
    return root ? root->Aangever()->ovix(0) : nullptr;
}

ZQCOvix* RecordPartner() {
    ZQCGOM* root = ZQCGOM::Root();
    return root ? root->Partner()->ovix(0) : nullptr;
}

bool IsVanAangever(Component* c) {
    ZQCOvix* o = RecordVan(c);
    // Without the test on o, a component outside any record would count as the declarant's when
    // there is no root, because both pointers would then be null.
    return o && o == RecordAangever();
}

// The choice is read from the declarant's record only; the same flag on the partner's record has
// no influence here. Without a declarant's record the answer is no.
bool PartnerStroomMee() {
    ZQCOvix* a = RecordAangever();
    return a && Bool(a->PartnerStroomMeenemen());
}

// The table ends at the row whose code is null. A code that is not in the table comes back
// unchanged, so the screen still shows something; a known code without a text gives an empty text.
EVariant LandNaam(const EVariant& code) {
    for (const CKeuzeRegel* rij = landenTabel; rij->code; ++rij) {
        if (EVariant(rij->code) == code) return EVariant(rij->tekst ? rij->tekst : "");
    }
    return code;
}

ZQCGegevens* Overzicht() {
    ZQCGOM* root = ZQCGOM::Root();
    return root ? root->Aangever()->gegevens(0) : nullptr;
}

bool OnveranderdePartnerSituatie() {
    CBurgerlijkeStaat* bs = BurgerlijkeStaat();
    return bs && bs->OnveranderdePartnerSituatie();
}

}  // namespace ovix

// ---- Construction, applicability and the import check ----

void ZQCOvix::Create() {
    // This relation is a static member, which BronInvoer reaches without a record.
    // GetRelatieGegevens returns it when nothing is found, so its callers can read a relation
    // without testing for null.
    _emptyRelatie.Create(this, "emptyRelatie", 1);
    relaties.Create(this, "relaties", kRelaties);
    partner.Create(this, "partner", 1);
    VAVT.Create(this, "VAVT", 1, 1, 2);
    // The 17 rows of loon and of pensioen are also the fixed loop bound in
    // TotaalLevensloopverlofKorting; a change to either size has to be made there as well.
    loon.Create(this, "loon", 1, 1, 17);
    pensioen.Create(this, "pensioen", 1, 1, 17);
    afkoopsommen.Create(this, "afkoopsommen", 1, 1, 5);
    buitlndPensioen.Create(this, "buitlndPensioen", 1, 1, 15);
    overigWerk.Create(this, "overigWerk", 1, 1, 10);
    lijfrentepremies.Create(this, "lijfrentepremies", 1, 1, 5);
    jaarruimte.Create(this, "jaarruimte", 1);
    premiesAov.Create(this, "premiesAov", 1, 1, 5);
    onroerendeZaken.Create(this, "onroerendeZaken", 1, 1, 10);
    bezittingen.Create(this, "bezittingen", 1);
    schulden.Create(this, "schulden", 1, 1, 20);
    studieFinanciering.Create(this, "studieFinanciering", 1);
    kindInkAfhankCombKorting.Create(this, "kindInkAfhankCombKorting", 1);
    alleenstaandeOuderKorting.Create(this, "alleenstaandeOuderKorting", 1);
    dividendbelasting.Create(this, "dividendbelasting", 1, 1, 10);
    eldersBelast.Create(this, "eldersBelast", 1, 1, 15);
    niad.Create(this, "niad", 1);
}

void ZQCOvix::InitData() {
    // Taking the partner's data along is on from the start, so PartnerStroomMee says yes until the
    // flag is switched off.
    bPartnerStroomMeenemen = EVariant(true);
}

EVariant ZQCOvix::OvixKindOverlijdensDatum(bool combinatie) {
    COVIXRelatie* kind = combinatie ? kindInkAfhankCombKorting(0) : alleenstaandeOuderKorting(0);
    return kind->GetDetails()->OverlijdensDatum();
}

// Lets the two later stages run again. Done and AfterAangeverDone are left alone, so the
// declarant's and the partner's identity are not taken over a second time over the user's changes.
void ZQCOvix::WisVoorinvulStappen() {
    VoorinvullenWizardsDone(EVariant(false), true, false);
    VoorinvullenAlleFiscaleSchermenDone(EVariant(false), true, false);
}

// Depends on the host alone, not on the record's contents: a valid record can still be entirely
// empty, which is why the rules below test its rows or numbers as well.
bool ZQCOvix::Valid() {
    return Memo([&] { return ZQCModelHost::get().HostIsOvixVersion(); });
}

bool ZQCOvix::ValidateValue(EVariant& current, const char* text) {
    return ovix::WaardeToegestaan(current, text);
}

bool ZQCOvix::QueryValidateValue(int member, const char* text) {
    if (!ovix::ToetsLid(this, member, text)) return false;
    // A date of death is refused in the declarant's own record.
    if (member == MethodID("dOverlijdensDatum")) return !ovix::IsVanAangever(this);
    return true;
}

// Never returns null: an empty number, an invalid record or an unknown number all give the shared
// empty relation.
COVIXRelatieGegevens* ZQCOvix::GetRelatieGegevens(EVariant nummer) {
    if (!Valid() || nummer.IsNil()) return _emptyRelatie(0);
    for (int i = 0; i < kRelaties; ++i) {
        COVIXRelatieGegevens* r = relaties(static_cast<unsigned short>(i));
        // Relations are expected from the first row on without gaps; a match behind a row that
        // does not apply is not found.
        if (!r->Valid()) break;
        if (r->BSN() == nummer) return r;
    }
    return _emptyRelatie(0);
}

// (The stage actions are in Overname.cpp and Stadia.cpp.)

// ---- Display rules ----

EVariant ZQCOvix::VISLoon(const EVariant&, bool, bool) {
    // The employer's name decides, not the amount: a row with a name and no wage still shows the
    // section.
    return WaarNietWaar(Valid() &&
                        EenRij(loon(0), [](auto* r) { return !r->Werkgever().IsNil(); }));
}

// The second condition also counts the pension rows, so this can be true while no wage row has an
// employer.
EVariant ZQCOvix::VISLoonOfUitkeringZiektewet(const EVariant&, bool, bool) {
    return WaarNietWaar(Valid() && (Bool(VISLoon()) || Bool(HulpLevensloopverlofKorting())));
}

EVariant ZQCOvix::VISPensioen(const EVariant&, bool, bool) {
    return WaarNietWaar(Valid() &&
                        EenRij(pensioen(0), [](auto* r) { return !r->Werkgever().IsNil(); }));
}

EVariant ZQCOvix::VISAfkoopsommen(const EVariant&, bool, bool) {
    return WaarNietWaar(Valid() && EenRij(afkoopsommen(0), [](auto* r) {
                            return !r->Uitkeringsinstantie().IsNil();
                        }));
}

EVariant ZQCOvix::VISBuitlndPensioen(const EVariant&, bool, bool) {
    return WaarNietWaar(Valid() && EenRij(buitlndPensioen(0), [](auto* r) {
                            return !r->Uitkeringsinstantie().IsNil();
                        }));
}

// True as soon as one named institution comes without an amount, even when other rows do have one.
EVariant ZQCOvix::VISBuitlndPensioenVermelding(const EVariant&, bool, bool) {
    return WaarNietWaar(Valid() && EenRij(buitlndPensioen(0), [](auto* r) {
                            return !r->Uitkeringsinstantie().IsNil() && r->Loon().IsNil();
                        }));
}

EVariant ZQCOvix::VISEldersBelast(const EVariant&, bool, bool) {
    return WaarNietWaar(
        Valid() && EenRij(eldersBelast(0), [](auto* r) { return !r->Omschrijving().IsNil(); }));
}

EVariant ZQCOvix::VISInkomstenOverigWerk(const EVariant&, bool, bool) {
    return WaarNietWaar(Valid() &&
                        EenRij(overigWerk(0), [](auto* r) { return !r->Omschrijving().IsNil(); }));
}

// VISBuitlndPensioenVermelding needs no place in this list, because a row that satisfies it also
// satisfies VISBuitlndPensioen. A new income section does have to be added here.
bool ZQCOvix::heeftInkomsten() {
    return Memo([&] {
        return Valid() && (Bool(VISLoonOfUitkeringZiektewet()) || Bool(VISPensioen()) ||
                           Bool(VISAfkoopsommen()) || Bool(VISBuitlndPensioen()) ||
                           Bool(VISEldersBelast()) || Bool(VISInkomstenOverigWerk()));
    });
}

bool ZQCOvix::heeftUitgavenLijfrente() {
    return Memo(
        [&] { return Valid() && (lijfrentepremies(0)->Valid() || premiesAov(0)->Valid()); });
}

// Covers the partner who is known only from the declarant's record: the relation row applies,
// while the partner's own record exists but has no citizen number. This is also the case in which
// GetNaam and its neighbours read that relation row.
EVariant ZQCOvix::VISPartnerNGSGegevens(const EVariant&, bool, bool) {
    if (!Valid() || !ovix::IsVanAangever(this) || !partner(0)->Valid()) return EVariant(false);
    ZQCOvix* p = ovix::RecordPartner();
    return EVariant(p && p->SoFiNummer().IsNil());
}

EVariant ZQCOvix::VISBankRekeningen(const EVariant&, bool, bool) {
    // Accounts marked as a building deposit do not count, so a record with nothing but such
    // accounts does not show this section.
    return WaarNietWaar(Valid() && EenRij(bezittingen(0)->bankRekening(0), [](COVIXRekening* r) {
                            return r->Valid() && !r->HulpBouwdepot();
                        }));
}

EVariant ZQCOvix::VISBankRekeningenBuitenland(const EVariant&, bool, bool) {
    return WaarNietWaar(Valid() && EenRij(bezittingen(0)->bankRekeningBuitenland(0),
                                          [](auto* r) { return Bool(r->IsUniekeBankrekening()); }));
}

EVariant ZQCOvix::VISBeleggingsRekeningenBuitenland(const EVariant&, bool, bool) {
    return WaarNietWaar(Valid() && EenRij(bezittingen(0)->bankRekeningBuitenland(0), [](auto* r) {
                            return Bool(r->IsUniekeBelegingsrekening());
                        }));
}

EVariant ZQCOvix::VISEffectenRekeningen(const EVariant&, bool, bool) {
    return WaarNietWaar(Valid() && EenRij(bezittingen(0)->effectenRekening(0),
                                          [](COVIXRekening* r) { return r->Valid(); }));
}

EVariant ZQCOvix::VISDividendbelasting(const EVariant&, bool, bool) {
    return WaarNietWaar(Valid() &&
                        EenRij(dividendbelasting(0), [](auto* r) { return r->Valid(); }));
}

// ---- Credit data ----

namespace {

// The first row of the block that stops the walk: one that does not apply, or one of that kind.
bool SoortGevonden(ZQCOvixBlokRekening* blok, const char* soort) {
    for (int i = 0; i < blok->MaxAantalRegels(); ++i) {
        COVIXRekening* r = blok->regels(static_cast<unsigned short>(i));
        // Unlike EenRij, this stops at the first row that does not apply: with the wanted kind in
        // row 3 and an invalid row 2, the answer is no.
        if (!r->Valid()) return false;
        if (r->Soort() == EVariant(soort)) return true;
    }
    return false;
}

}  // namespace

// Each code is tied to its own block: "02" among the bank accounts or "01" among the securities
// accounts does not count, and the foreign accounts are not consulted.
EVariant ZQCOvix::VISMaatschappelijkeBeleggingen(const EVariant&, bool, bool) {
    return WaarNietWaar(Valid() && (SoortGevonden(bezittingen(0)->bankRekening(0), "01") ||
                                    SoortGevonden(bezittingen(0)->effectenRekening(0), "02")));
}

EVariant ZQCOvix::VISBeleggingenInDurfkapitaal(const EVariant&, bool, bool) {
    return WaarNietWaar(Valid() && (SoortGevonden(bezittingen(0)->bankRekening(0), "11") ||
                                    SoortGevonden(bezittingen(0)->effectenRekening(0), "03")));
}

EVariant ZQCOvix::HulpAlgemeneHeffingsKorting(const EVariant&, bool, bool) {
    return EVariant(Valid());
}

EVariant ZQCOvix::HulpArbeidsKorting(const EVariant&, bool, bool) {
    return EVariant(Valid() && GetTotaalArbeidsKorting() > EVariant(0));
}

// An invalid record gives an empty amount, a valid one without such credits gives 0. Wage and
// pension rows with the same index are added in one pass.
EVariant ZQCOvix::TotaalLevensloopverlofKorting(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return EVariant(WS_BEDRAG);
        EVariant totaal(0);
        for (int i = 0; i < 17; ++i) {
            totaal += loon(0)->regels(static_cast<unsigned short>(i))->LevensloopverlofKorting();
            totaal +=
                pensioen(0)->regels(static_cast<unsigned short>(i))->LevensloopverlofKorting();
        }
        return totaal;
    });
}

EVariant ZQCOvix::HulpLevensloopverlofKorting(const EVariant&, bool, bool) {
    return EVariant(Valid() && TotaalLevensloopverlofKorting() > EVariant(0));
}

// The age test uses GetGeboorteDatum, so a partner without an own number is judged by the birth
// date in the declarant's record. The wage must be above the threshold; a wage equal to it gives
// no bonus.
EVariant ZQCOvix::HulpDoorwerkbonus(const EVariant&, bool, bool) {
    if (!Valid() || !theValuta) return EVariant(false);
    if (!ovix::DoorwerkbonusLeeftijd(GetGeboorteDatum(), kit::Jaar(), theValuta->WorkBonusAge()))
        return EVariant(false);
    return EVariant(GetTotaalLoon() > EVariant(theValuta->WorkBonusWageThreshold()));
}

// First the person's own conditions: marker, child's birth date and wage. Only when a partner's
// data set is present as well are the two persons weighed against each other.
EVariant ZQCOvix::HulpInkAfhCombinatieKorting(const EVariant&, bool, bool) {
    if (!Valid() || !theValuta) return EVariant(false);
    if (!ovix::MarkerJa(VoorlInkAfhankCombKorting())) return EVariant(false);
    const int grens = theValuta->CombinationChildBornAfter();
    // The limit is one number in the form yyyymmdd: 20031231 gives day 31, month 20031231 / 100 %
    // 100 = 12 and year 2003.
    const EVariant laatst(grens % 100, grens / 100 % 100, grens / 10000);
    const EVariant geboren = kindInkAfhankCombKorting(0)->GetDetails()->GeboorteDatum();
    // A child born on the limit date itself does not count, only one born later; an unknown birth
    // date is refused before the comparison.
    if (geboren.IsNil() || !(geboren > laatst)) return EVariant(false);
    if (!(GetTotaalLoon() > EVariant(theValuta->CombinationCreditWageThreshold())))
        return EVariant(false);
    if (!Bool(HulpPartnerGegevenssetAanwezig())) return EVariant(true);
    ZQCOvix* a = ovix::RecordAangever();
    ZQCOvix* p = ovix::RecordPartner();
    ovix::CombinatieInvoer in;
    in.eigenLoon = GetTotaalLoon();
    // The other person's wage is passed on, not the outcome of the other's rule: that rule would
    // ask this one in turn and the calls would never end.
    in.anderLoon = Ander()->GetTotaalLoon();
    // The birth dates go in by role, declarant and partner, while the wages go in as own and
    // other; isAangever links the two. A missing record gives an empty date.
    in.geboorteAangever = a ? a->GeboorteDatum() : EVariant(AD_DATUM);
    in.geboortePartner = p ? p->GeboorteDatum() : EVariant(AD_DATUM);
    in.isAangever = ovix::IsVanAangever(this);
    return EVariant(ovix::CombinatieKortingVoorMij(in));
}

EVariant ZQCOvix::HulpInkAfhCombinatieKortingAnder(const EVariant&, bool, bool) {
    return Ander()->HulpInkAfhCombinatieKorting();
}

namespace {

// One set of inputs for the four credit display rules below, so that the visibility of the list
// and its text rest on the same facts. The three markers that come straight from the record are
// passed on unconverted; the others are already yes or no.
ovix::KortingTesten Testen(ZQCOvix* o) {
    ovix::KortingTesten t;
    t.algemeen = Bool(o->HulpAlgemeneHeffingsKorting());
    t.arbeid = Bool(o->HulpArbeidsKorting());
    t.doorwerkbonus = Bool(o->HulpDoorwerkbonus());
    t.levensloop = Bool(o->HulpLevensloopverlofKorting());
    t.alleenstaandeOuder = o->VoorlopigeAlleenstaandeOuderKorting();
    t.alleenstaandeOuderen = o->AlleenstaandeOuderenKorting();
    t.jonggehandicapten = o->JonggehandicaptenKorting();
    t.maatschappelijk = Bool(o->VISMaatschappelijkeBeleggingen());
    t.durfkapitaal = Bool(o->VISBeleggingenInDurfkapitaal());
    t.combinatie = Bool(o->HulpInkAfhCombinatieKorting());
    return t;
}

}  // namespace

EVariant ZQCOvix::VISHeffingsKortingen(const EVariant&, bool, bool) {
    return EVariant(Valid() && ovix::EenKorting(Testen(this)));
}

EVariant ZQCOvix::VISHeffingsKortingenOpsomming(const EVariant&, bool, bool) {
    return EVariant(Valid() && ovix::MeerdereKortingen(Testen(this)));
}

EVariant ZQCOvix::VISHeffingsKortingTekstWaar(const EVariant&, bool, bool) {
    return EVariant(Valid() && ovix::KortingTekstWaar(Testen(this)));
}

EVariant ZQCOvix::TXTHeffingsKortingen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return EVariant(ovix::KortingNaam(Testen(this)).c_str());
}

// ---- Personal-situation texts ----

EVariant ZQCOvix::TXTUNaamFiPa(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return EVariant(AD_STRING);
        if (ovix::IsVanAangever(this)) return EVariant("u");
        return EVariant(Naam().Get().c_str());
    });
}

namespace {

// The text for a marriage partner, a cohabitation partner, or none.
EVariant NaarRelatie(COVIXRelatieGegevens* f, const char* huwelijk, const char* samenwonen) {
    // Marriage is tested first and wins if both tests hold. The empty text for neither is what
    // TXTPersoonlijkeSituatie uses to stop before adding a name.
    if (Bool(f->IsHuwelijksPartner())) return EVariant(huwelijk);
    if (Bool(f->IsSamenwoonPartner())) return EVariant(samenwonen);
    return EVariant(AD_STRING);
}

}  // namespace

// For a partner named Jansen this gives "Getrouwd met Jansen"; when the relation row does not
// apply, only the kind of relation is left.
EVariant ZQCOvix::TXTPersoonlijkeSituatie(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    COVIXRelatieGegevens* f = partner(0);
    const EVariant soort = NaarRelatie(f, "Getrouwd", "Samenwonend");
    if (soort.IsNil() || !f->Valid()) return soort;
    return EVariant((soort.Get() + " met " + f->Naam().Get()).c_str());
}

EVariant ZQCOvix::TXThuwelijksamenwonen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return NaarRelatie(partner(0), "huwelijk", "samenwonen");
}

EVariant ZQCOvix::TXTGetrouwdmetSamenwonendmet(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return NaarRelatie(partner(0), "Getrouwd met", "Samenwonend met");
}

EVariant ZQCOvix::TXTechtgenoothuisgenoot(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return NaarRelatie(partner(0), "echtgenoot", "huisgenoot");
}

// The take-over compares this text literally with "01-01 t/m 31-12" to decide whether the relation
// covered the whole year. Another notation here would make each whole-year relation look like a
// partial one there.
EVariant ZQCOvix::TXTPeriodeHuwelijkSamenwonenInBelJaar(const EVariant&, bool, bool) {
    if (!Valid() || !partner(0)->Valid()) return EVariant(AD_STRING);
    return EVariant(
        ovix::PeriodeTekst(HuwelijkSamenwonenInBelJaarBegin(), partner(0)->RelatieEind()).c_str());
}

// ---- Identity and the partner's source ----

EVariant ZQCOvix::HulpPartnerGegevenssetAanwezig(const EVariant&, bool, bool) {
    // The partner's citizen number alone decides; the question can be put to either record with
    // the same result.
    if (!Valid()) return EVariant(false);
    ZQCOvix* p = ovix::RecordPartner();
    return EVariant(p && !p->SoFiNummer().IsNil());
}

namespace {

// The relation and the civil status come from the declarant, whichever record asks; only validity,
// the stage flag and the confirmation are read from the asking record. Without a declarant's
// record the empty relation takes the place of f, so the reads below need no null test.
ovix::PartnerBronInvoer BronInvoer(ZQCOvix* o) {
    ovix::PartnerBronInvoer in;
    ZQCOvix* a = ovix::RecordAangever();
    ZQCOvix* p = ovix::RecordPartner();
    COVIXRelatieGegevens* f = a ? a->partner(0) : ZQCOvix::_emptyRelatie(0);
    CBurgerlijkeStaat* bs = BurgerlijkeStaat();
    ZQCGegevens* g = ovix::Overzicht();
    in.vanToepassing = o->Valid();
    in.partnerSetAanwezig = Bool(o->HulpPartnerGegevenssetAanwezig());
    in.naAangeverGedaan = Bool(o->AfterAangeverDone());
    in.fHuwelijk = Bool(f->IsHuwelijksPartner());
    in.fSamenwonen = Bool(f->IsSamenwoonPartner());
    in.fipaIsEchtgenoot = bs && bs->HulpFipaIsEchtgenoot();
    in.fipaIsHuisgenoot = bs && bs->HulpFipaIsHuisgenoot();
    in.partnerAanwezig = bs && bs->HulpPartnerAanwezig();
    in.aangeverGebruiktOvix = g && Bool(g->VISAangeverGebruiktOVIX());
    in.nummersGelijk = p && p->SoFiNummer() == f->BSN();
    in.bevestigd = Bool(o->OVIXPartnerIsDownloadpartner());
    return in;
}

}  // namespace

// The stage flag and the user's confirmation are among the inputs, so the remembered answer is
// outdated once a stage changes them; the stages therefore reset the cache after writing.
bool ZQCOvix::HLPOVIXPartnerEnDownloadpartnerAanwezig() {
    return Memo([&] { return ovix::PartnerEnDownloadpartner(BronInvoer(this)); });
}

bool ZQCOvix::HLPOVIXPartnergegevensOvernemenUitAangeverdeel() {
    return Memo([&] { return ovix::PartnerUitAangeverdeel(BronInvoer(this)); });
}

bool ZQCOvix::HLPOVIXPartnergegevensOvernemenUitPartnerdeel() {
    return Memo([&] { return ovix::PartnerUitPartnerdeel(BronInvoer(this)); });
}

namespace {

// The partner row of the declarant's record serves a partner without an own citizen number.
COVIXRelatieGegevens* VervangendePartnerRij(ZQCOvix* o) {
    // Null means that the record's own fields are to be used: for the declarant, for a partner
    // with a citizen number, and when there is no declarant's record.
    if (ovix::IsVanAangever(o) || !o->SoFiNummer().IsNil()) return nullptr;
    ZQCOvix* a = ovix::RecordAangever();
    return a ? a->partner(0) : nullptr;
}

}  // namespace

EVariant ZQCOvix::GetNaam() {
    EVariant uit(AD_STRING);
    COVIXRelatieGegevens* f = VervangendePartnerRij(this);
    uit = f ? f->Naam() : Naam();
    return uit;
}

EVariant ZQCOvix::GetSoFiNr() {
    EVariant uit(AD_STRING);
    COVIXRelatieGegevens* f = VervangendePartnerRij(this);
    uit = f ? f->BSN() : SoFiNummer();
    return uit;
}

EVariant ZQCOvix::GetGeboorteDatum() {
    EVariant uit(AD_DATUM);
    COVIXRelatieGegevens* f = VervangendePartnerRij(this);
    uit = f ? f->GeboorteDatum() : GeboorteDatum();
    return uit;
}

// Cuts the start of the relation to the tax year. For tax year 2010 a start on 15-06-2010 gives
// 15-06, and a start in 2004 gives 01-01.
EVariant ZQCOvix::HuwelijkSamenwonenInBelJaarBegin() {
    if (!Valid() || !partner(0)->Valid()) return EVariant(AD_DAGMND);
    const EVariant begin = partner(0)->RelatieBegin();
    if (begin.Year() == kit::Jaar()) return EVariant(begin.Day(), begin.Month());
    return EVariant(1, 1);
}

// Counts over both records together, skipping property rows that are not marked as unique. Exactly
// one main-residence situation may exist and it must run the whole year: two adjoining half-year
// situations of the same property give a count of 2 and therefore no.
bool ZQCOvix::EenWoningHeelJaarHoofdverblijf() {
    if (!Valid()) return false;
    int hoofdverblijf = 0;
    int heelJaar = 0;
    for (ZQCOvix* o : {ovix::RecordAangever(), ovix::RecordPartner()}) {
        if (!o) continue;
        ZQCOvixBlokOnroerendeZaken* blok = o->onroerendeZaken(0);
        for (int i = 0; i < blok->MaxAantalRegels(); ++i) {
            ZQCOvixRegelOnroerendeZaken* w = blok->regels(static_cast<unsigned short>(i));
            if (!Bool(w->IsUniekeOnroerendeZaak())) continue;
            for (int s = 0; s < w->situaties()->MaxAantalRegels(); ++s) {
                ZQCOvixRegelOZSituatie* sit =
                    w->situaties()->regels(static_cast<unsigned short>(s));
                if (!Bool(sit->WoningHoofdverblijf())) continue;
                ++hoofdverblijf;
                if (sit->PeriodeIsEenJaar()) ++heelJaar;
            }
        }
    }
    return hoofdverblijf == 1 && heelJaar == 1;
}

// Does not test Valid itself; the credit rules do so before they compare the total. A record
// without wages gives 0, not an empty value.
EVariant ZQCOvix::GetTotaalLoon() {
    return Som(loon(0), &COVIXRegelBinnenlandLoonTegenwoordig::Loon, EVariant(0));
}

EVariant ZQCOvix::GetTotaalArbeidsKorting() {
    return Som(loon(0), &COVIXRegelBinnenlandLoonTegenwoordig::Arbeidskorting, EVariant(0));
}

// The total of the wage rows is the starting value for the pension rows: 3000 withheld on wages
// and 1200 on pensions give 4200. Other income blocks are not included.
EVariant ZQCOvix::GetTotaalLoonHeffing() {
    const EVariant huidig =
        Som(loon(0), &COVIXRegelBinnenlandLoonTegenwoordig::Loonheffing, EVariant(0));
    return Som(pensioen(0), &COVIXRegelBinnenlandLoonVroeger::Loonheffing, huidig);
}

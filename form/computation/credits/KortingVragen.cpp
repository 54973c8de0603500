/*
 * Decides when the questions of the credit section apply and which entries are refused or warned
 * about. The Valid methods find their section through KortingVan, read civil status, income
 * figures and other answers by way of it, and memoise the outcome. A question first has to pass
 * AanDeBeurt, so the screens open step by step, and an answer in one block can open or close a
 * later block. The ERR and WRN rules then judge the value entered. The Create methods build the
 * children that these reads address by index 0, so they must have run before a Valid is asked.
 */
#include "form/computation/credits/KortingVragen.h"

#include "form/box1/Box1.h"
#include "form/computation/credits/Korting.h"
#include "form/computation/credits/KortingHulp.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/values/Valuta.h"

using namespace korting;
using modelpad::GeldigOp;
using modelpad::LeesOp;

// Starts at the owner of c, so a section passed in is not returned as its own section. The first
// CKorting met on the way up wins.
CKorting* KortingVan(const Component* c) {
    for (Component* owner = c ? c->Base() : nullptr; owner; owner = owner->Base()) {
        if (auto* k = dynamic_cast<CKorting*>(owner)) return k;
        // A component that is its own owner ends the climb; without this test the loop would stay
        // there forever.
        if (owner == owner->Base()) break;
    }
    return nullptr;
}

namespace {

// The question's owner applies and the question is in its turn in the section's display
// sequence.
bool AanDeBeurt(Component* vraag) {
    CKorting* k = KortingVan(vraag);
    // Component::Valid is called by its qualified name because the questions' own Valid methods
    // call this function; a virtual call would come straight back here. A missing section gives
    // false, so callers can use the result of KortingVan unchecked once this has returned true.
    return k && vraag->Component::Valid() && k->toonVolgorde.Display(vraag);
}

// Dates of the tax year relative to its number.
EVariant Datum(int dag, int maand, int jarenTerug) {
    // In tax year 2010, Datum(31, 12, 13) is 31 December 1997 and Datum(30, 6, 0) is 30 June 2010.
    return EVariant(dag, maand, Jaar() - jarenTerug);
}

EVariant DrempelIACK() {
    return Bedrag(theValuta->CombinationCreditWageThreshold());
}

// The partner's business profit entered with the partner-income questions.
EVariant WinstOndernemingPartner(ZQCACAangifte* aangifte) {
    return LeesOp(aangifte, pad::kHulpInkomenPartnerBox1, "wWinstOnderneming");
}

bool HulpInkomenPartnerGeldig(ZQCACAangifte* aangifte) {
    return GeldigOp(aangifte, pad::kHulpInkomenPartner);
}

}  // namespace

// ---- Combination credit ----

bool CHogerLagerVraag::Valid() {
    return Memo([&] {
        CKorting* k = KortingVan(this);
        if (!AanDeBeurt(this) || !k->IsAangever()) return false;
        ZQCACAangifte* aangifte = AangifteVan(k);
        CBurgerlijkeStaat* staat = StaatVan(k);
        if (!staat->Hulp6OfMeerMaandenFiPaIACK()) return false;
        if (!(k->HulpArbeidskortingGrondslag() > DrempelIACK())) return false;
        // One reason is enough: the partner is not the partner of the return, his income is
        // unknown, the partnership did not last the whole year, or a business profit was entered
        // for him.
        return !staat->HulpIACKPartnerIsAangiftePartner() ||
               (!HulpInkomenPartnerGeldig(aangifte) && PartnerInkomenOnbekend(aangifte)) ||
               Bool(staat->NietHeleJaarFiscalePartner()) ||
               !WinstOndernemingPartner(aangifte).IsNil();
    });
}

EVariant CKindGeborenNaVraag::dummyVoorAnder(const EVariant&, bool, bool) {
    return LeegBedrag();
}

// Opens the child question for the person whose income situation can lead to the combination
// credit. Without a partner for long enough, the own base must exceed the threshold. With one, it
// is the person with the lower income, and the return decides how that is found: computed for a
// joint return, otherwise from the figures entered or by way of CHogerLagerVraag.
bool CKindGeborenNaVraag::Valid() {
    return Memo([&] {
        if (!AanDeBeurt(this)) return false;
        CKorting* k = KortingVan(this);
        ZQCACAangifte* aangifte = AangifteVan(k);
        CBurgerlijkeStaat* staat = StaatVan(k);
        if (!staat->Hulp6OfMeerMaandenFiPaIACK())
            return k->HulpArbeidskortingGrondslag() > DrempelIACK();
        CHogerLagerVraag* hogerLager = k->hogerLagerVraag(0);
        if (staat->HulpIACKPartnerIsAangiftePartner()) {
            if (Bool(aangifte->GezamenlijkeAangifte()))
                return k->IsAangever() ? k->HulpIACKAangeverLagerInkomen()
                                       : k->HulpIACKPartnerLagerInkomen();
            // The outcome counts only while the higher-or-lower question itself applies. That
            // question is put to the declarant alone, so in the partner's section naarVraag is
            // false.
            const bool naarVraag = hogerLager->Valid() && k->HulpIACKuitvraagAangeverLagerInkomen();
            if (HulpInkomenPartnerGeldig(aangifte)) {
                // Entered figures settle the comparison unless they include a business profit;
                // then the higher-or-lower question takes over.
                return WinstOndernemingPartner(aangifte).IsNil() ? k->HulpIACKAangeverLagerInkomen()
                                                                 : naarVraag;
            }
            return naarVraag;
        }
        // The partner is not the partner of the return here. The declarant therefore needs a yes
        // to the higher-or-lower question besides a base above the threshold, while the partner's
        // section looks at the base alone.
        if (k->IsAangever())
            return k->HulpArbeidskortingGrondslagAangever() > DrempelIACK() && hogerLager->Ja();
        return k->HulpArbeidskortingGrondslagPartner() > DrempelIACK();
    });
}

bool CMinstens6MaandenVraag::Valid() {
    return Memo([&] { return AanDeBeurt(this) && KortingVan(this)->kindGeborenNaVraag(0)->Ja(); });
}

// ---- Single-parent credit ----

void CAlleenstaand::Create() {
    zelfdeAdresKinderenGeborenNa.Create(this, "zelfdeAdresKinderenGeborenNa", 1);
    onderhoudsVraag.Create(this, "onderhoudsVraag", 1);
    gezamenlijkHuishoudenKindVraag.Create(this, "gezamenlijkHuishoudenKindVraag", 1);
    kind.Create(this, "kind", 1);
}

bool CAlleenstaand::Valid() {
    return Memo(
        [&] { return Component::Valid() && StaatVan(KortingVan(this))->HulpMinderDan6Maanden(); });
}

bool CZelfdeAdresKinderenGeborenNa::Valid() {
    return Memo([&] { return AanDeBeurt(this); });
}

bool CKind::Valid() {
    return Memo([&] {
        // The cast holds because CAlleenstaand::Create makes this child with itself as owner. The
        // support and joint-household questions rely on the same ownership.
        auto* alleen = static_cast<CAlleenstaand*>(Base());
        return AanDeBeurt(this) && alleen->zelfdeAdresKinderenGeborenNa(0)->Ja();
    });
}

// There is no yes or no here, so the entered birth date counts as the answer that lets the display
// sequence move on.
bool CKind::Beantwoord() {
    return Valid() && !Geboortedatum().IsNil();
}

// 30 June itself is accepted; 1 July of the tax year is refused.
EVariant CKind::ERRteJong(const EVariant&, bool, bool) {
    return EVariant(Valid() && Geboortedatum() > Datum(30, 6, 0));
}

// Catches a contradiction between two answers: in tax year 2010, a no to the child question
// clashes with a birth date of 1 January 1998 or later.
EVariant CKind::ERRwelNietNa31DecJaarMin13(const EVariant&, bool, bool) {
    return EVariant(Valid() && KortingVan(this)->kindGeborenNaVraag(0)->Nee() &&
                    Geboortedatum() > Datum(31, 12, 13));
}

EVariant CKind::ERRwelNietNa31DecJaarMin19(const EVariant&, bool, bool) {
    return EVariant(Valid() && Geboortedatum() <= Datum(31, 12, 19));
}

bool COnderhoudsVraag::Valid() {
    return Memo([&] {
        if (!AanDeBeurt(this)) return false;
        const EVariant geboren = static_cast<CAlleenstaand*>(Base())->kind(0)->Geboortedatum();
        // Compares years, not days: in tax year 2010 a child born in 1993 opens the question and
        // one born in 1994 does not. The test for an empty date comes first, so that Year is taken
        // from an entered date.
        return !geboren.IsNil() && geboren.Year() < Jaar() - 16;
    });
}

bool CGezamenlijkHuishoudenKindVraag::Valid() {
    return Memo([&] {
        return AanDeBeurt(this) && static_cast<CAlleenstaand*>(Base())->onderhoudsVraag(0)->Ja();
    });
}

// ---- Parental-leave credit ----

bool COuderschapsverlofOpnameVraag::Valid() {
    return Memo([&] {
        if (!AanDeBeurt(this)) return false;
        CKorting* k = KortingVan(this);
        ZQCACAangifte* aangifte = AangifteVan(k);
        // In tax year 2010 the person must be born on or after 1 January 1945. The child question
        // is tested for not being no, instead of for yes, so a missing answer does not close this
        // question. Current wages must have been entered.
        return aangifte->GeboorteDatum() >= Datum(1, 1, 65) && !k->kindGeborenNaVraag(0)->Nee() &&
               !aangifte->box1(0)->loon(0)->binnenland(0)->loonTegenwoordig(0)->Totaal().IsNil();
    });
}

void COuderschapsverlof::Create() {
    uren.Create(this, "uren", 1);
    terugvalLoon.Create(this, "terugvalLoon", 1);
}

bool COuderschapsverlof::Valid() {
    return Memo([&] { return AanDeBeurt(this) && KortingVan(this)->opnameVraag(0)->Ja(); });
}

bool COuderschapsverlof::Beantwoord() {
    return Valid() && !uren(0)->Aantal().IsNil() && !terugvalLoon(0)->Bedrag().IsNil();
}

EVariant COuderschapsverlofUren::WRNUrenGroterDanMax(const EVariant&, bool, bool) {
    return EVariant(Aantal() > EVariant(theValuta->ParentalLeaveMaximumHours()));
}

// Both paths return a WS_GETAL value, so the screen text gets the same kind of value whether or
// not the leave applies; it is empty when the leave does not apply.
EVariant COuderschapsverlofUren::TXTMaxaantalUrenOuderschapsverlof(const EVariant&, bool, bool) {
    EVariant uren(WS_GETAL);
    if (Valid()) {
        uren = EVariant(theValuta->ParentalLeaveMaximumHours());
        uren.SetSubtype(WS_GETAL);
    }
    return uren;
}

// ---- Payout of the general credit ----

void CUitbetalingAHK::Create() {
    inkomensToetsAHK.Create(this, "inkomensToetsAHK", 1);
}

void CInkomensToetsAHK::Create() {
    oudersOnderhoudenVraag.Create(this, "oudersOnderhoudenVraag", 1);
}

bool CInkomensToetsAHK::HLPMogelijkRechtOpAHK() {
    return Memo([&] {
        CKorting* k = KortingVan(this);
        ZQCACAangifte* aangifte = AangifteVan(k);
        // Strictly lower: tax and premiums of 1,500 against credits of 2,000 leave room for a
        // payout, equal amounts do not.
        return LeesOp(aangifte, pad::kAanslag, "AanslagInkTotaal") <
                   k->HulpGecombineerdeHeffingskorting() &&
               FiscalePartnerSituatieGeldigVoorAHK(aangifte);
    });
}

bool CInkomensToetsAHK::Valid() {
    return Memo([&] {
        return Component::Valid() && HLPMogelijkRechtOpAHK() &&
               KortingVan(this)->InkomenTotaalAnder() > Bedrag(theValuta->PayoutLowerIncomeLimit());
    });
}

bool COudersOnderhoudenVraag::Valid() {
    return Memo([&] {
        // In tax year 2010 this means born in 1989 or later, so turning 21 at most in that year.
        return AanDeBeurt(this) &&
               AangifteVan(KortingVan(this))->GeboorteDatum().Year() > Jaar() - 22;
    });
}

// ---- Phase-out of the payout ----

namespace {

// Only persons born after this year may have the payout phased out; a fixed year.
constexpr int kAftoppingGeborenNa = 1971;

}  // namespace

EVariant CAftoppingAHK::dummyVoorAnder(const EVariant&, bool, bool) {
    return LeegBedrag();
}

void CAftoppingAHK::Create() {
    geborenNaVraag.Create(this, "geborenNaVraag", 1);
    meerDan6MaandenVraag.Create(this, "meerDan6MaandenVraag", 1);
    kind.Create(this, "kind", 1);
}

// The phase-out is left out for persons with a qualifying child, a single-parent child entry or
// supporting parents. A child question that applies must be followed by a yes to the six-month
// question; one that does not apply is no obstacle.
bool CAftoppingAHK::Valid() {
    return Memo([&] {
        if (!Component::Valid()) return false;
        CKorting* k = KortingVan(this);
        return (!k->kindGeborenNaVraag(0)->Valid() || k->minstens6maandenVraag(0)->Ja()) &&
               !k->alleenstaand(0)->kind(0)->Valid() &&
               !k->uitbetalingAHK(0)->inkomensToetsAHK(0)->oudersOnderhoudenVraag(0)->Ja() &&
               AangifteVan(k)->GeboorteDatum().Year() > kAftoppingGeborenNa;
    });
}

bool CAftoppingAHKgeborenNaVraag::Valid() {
    return Memo([&] { return AanDeBeurt(this); });
}

// The three phase-out children form a chain: a yes to the birth question opens this one, and a yes
// here opens the birth date.
bool CAftoppingAHK6MaandenVraag::Valid() {
    return Memo([&] {
        return AanDeBeurt(this) && static_cast<CAftoppingAHK*>(Base())->geborenNaVraag(0)->Ja();
    });
}

bool CAftoppingAHKkind::Valid() {
    return Memo([&] {
        return AanDeBeurt(this) &&
               static_cast<CAftoppingAHK*>(Base())->meerDan6MaandenVraag(0)->Ja();
    });
}

bool CAftoppingAHKkind::Beantwoord() {
    return Valid() && !Geboortedatum().IsNil();
}

EVariant CAftoppingAHKkind::ERRteJong(const EVariant&, bool, bool) {
    return EVariant(Valid() && Geboortedatum() > Datum(30, 6, 0));
}

// In tax year 2010 a birth date up to 31 December 2003 is refused and 1 January 2004 is accepted.
EVariant CAftoppingAHKkind::ERRnietNa31DecJaarMin7(const EVariant&, bool, bool) {
    return EVariant(Valid() && Geboortedatum() <= Datum(31, 12, 7));
}

// ---- Elderly and young-disabled credits ----

namespace {

// Margin around the single person's old-age pension within which a former-employment wage is
// taken for that pension.
constexpr int kMargeAOW = 5;
// The rows of the former-employment wages that are scanned.
constexpr unsigned short kRegelsLoonVroeger = 17;

// One of the person's former-employment wages is the single person's old-age pension.
bool HeeftAlleenstaandeAOW(ZQCACAangifte* aangifte) {
    CBlokBinnenlandLoonVroeger* blok = aangifte->box1(0)->loon(0)->binnenland(0)->loonVroeger(0);
    // Both bounds count as a match: for a pension of 12,000, wages from 11,995 up to and including
    // 12,005 are taken for it.
    const EVariant laag = Bedrag(theValuta->SingleOldAgePension() - kMargeAOW);
    const EVariant hoog = Bedrag(theValuta->SingleOldAgePension() + kMargeAOW);
    for (unsigned short i = 0; i < kRegelsLoonVroeger; ++i) {
        const EVariant loon = blok->regels(i)->Loon();
        if (loon >= laag && loon <= hoog) return true;
    }
    return false;
}

}  // namespace

// Three routes lead here: no to getrouwdVraag and being or turning 65; a period covering part of
// the year, with 65 reached before it began or after it ended; or a period of the whole year,
// where an old-age pension at the single person's rate must show up among the wages. For that last
// route in tax year 2010 the birth date must lie before 1 July 1944.
bool CAlleenstaandeOuderenKortingVraag::Valid() {
    return Memo([&] {
        if (!AanDeBeurt(this)) return false;
        CKorting* k = KortingVan(this);
        ZQCACAangifte* aangifte = AangifteVan(k);
        CBurgerlijkeStaat* staat = StaatVan(k);
        CPersoon* persoon = aangifte->persoon(0);
        if (staat->getrouwdVraag(0)->Nee() && persoon->IsOfWordt65()) return true;
        CGetrouwd* getrouwd = staat->getrouwd(0);
        CVraag* heleJaar = getrouwd->heleJaarVraag(0);
        if (heleJaar->Nee() && (persoon->Is65Voor(getrouwd->BeginVanPeriode()) ||
                                persoon->Is65Na(getrouwd->EindeVanPeriode())))
            return true;
        return heleJaar->Ja() && aangifte->GeboorteDatum() < Datum(1, 7, 66) &&
               HeeftAlleenstaandeAOW(aangifte);
    });
}

bool CWajongVraag::Valid() {
    return Memo([&] {
        if (!AanDeBeurt(this)) return false;
        CKorting* k = KortingVan(this);
        ZQCACAangifte* aangifte = AangifteVan(k);
        if (!Bool(aangifte->box1(0)->InkomstenAanwezig())) return false;
        CPersoon* persoon = aangifte->persoon(0);
        // In the year of turning 65 the question stays open only as long as no elderly credit
        // results.
        return Bool(persoon->Jonger65()) ||
               (Bool(persoon->Wordt65()) && k->OuderenKorting().IsNil());
    });
}

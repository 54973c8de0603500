// The first stages of taking the pre-filled data over into the return: the toolbar's print
// button, the declarant's identity and civil status, the question whether the partner in the
// declarant's data is the partner who imported a file of his own, and the partner's identity.
// Every value goes through the receiving accessor with raw set and no notification: into the
// undo log of the open screen, whether or not the receiving question applies at that moment.

#include <string>

#include "form/prefill/Gegevens.h"
#include "form/prefill/Ovix.h"
#include "form/return/PartnerVragen.h"
#include "form/return/Persoon.h"
#include "form/return/ZQCGOM.h"
#include "form/return/civil/BurgerlijkeStaat.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"

namespace {

constexpr int kMeldingDownloadpartner = 5401;

const EVariant kJa('J');
const EVariant kNee('N');

// Writes one value raw, without notification.
template <class C, class Accessor>
void Schrijf(C* c, Accessor accessor, const EVariant& waarde) {
    (c->*accessor)(waarde, true, false);
}

void Antwoord(CVraag* vraag, const EVariant& antwoord) {
    Schrijf(vraag, &CVraag::Antwoord, antwoord);
}

CBurgerlijkeStaat* Staat() {
    ZQCGOM* root = ZQCGOM::Root();
    return root ? root->Aangever()->burgerlijkeStaat(0) : nullptr;
}

ZQCSamenwonend* Samenwonend(CBurgerlijkeStaat* bs) {
    return static_cast<ZQCSamenwonend*>(bs->samenwonend(0));
}

ZQCPersoon* Persoon(ZQCACAangifte* aangifte) {
    return static_cast<ZQCPersoon*>(aangifte->persoon(0));
}

// The relation covers the whole tax year.
bool HeleJaar(ZQCOvix* o) {
    return o->TXTPeriodeHuwelijkSamenwonenInBelJaar() == EVariant("01-01 t/m 31-12");
}

}  // namespace

EVariant ZQCOvix::DMJnaarDM(const EVariant& datum) {
    if (datum.IsNil()) return EVariant(AD_DAGMND);
    return EVariant(datum.Day(), datum.Month());
}

// ---- The declarant's identity and civil status ----

bool ZQCOvix::NeemNGSOvixGegevensAangeverOverInGom() {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return true;
    ZQCACAangifte* aangifte = root->Aangever();
    const EVariant nummer = SoFiNummer();
    Schrijf(aangifte->soFi(0), &CSoFiNp::Nr, nummer);
    // The history file is written once the screen's changes are kept.
    root->OvernemenEnBestandNaamBijBevestiging(nummer.IsNil() ? std::string() : nummer.Get());
    Schrijf(aangifte, &CAangifte::Naam, Naam());
    Schrijf(aangifte->geboorte(0), &CGeboorte::_Geboorte, GeboorteDatum());
    Schrijf(Persoon(aangifte), &ZQCPersoon::RekeningNummer, BankrekeningNummer());

    ZQCOvix* p = ovix::RecordPartner();
    COVIXRelatieGegevens* f = partner(0);
    const bool partnerBruikbaar =
        !Bool(HulpPartnerGegevenssetAanwezig()) ||
        (HLPOVIXPartnerEnDownloadpartnerAanwezig() && p && f->BSN() == p->SoFiNummer());
    if (!partnerBruikbaar) return true;
    if (Bool(f->IsSamenwoonpartnerVorigJaar())) {
        NeemNGSOvixSamenwonendeAangeverTMin1OverInGom();
    } else if (Bool(f->IsSamenwoonPartnerKind())) {
        NeemNGSOvixSamenwonendeAangeverMetKindOverInGom();
    } else if (Bool(f->IsHuwelijksPartner())) {
        NeemNGSOvixGehuwdeAangeverOverInGom();
    }
    return true;
}

void ZQCOvix::NeemNGSOvixSamenwonendeAangeverTMin1OverInGom() {
    CBurgerlijkeStaat* bs = Staat();
    if (!bs) return;
    ZQCSamenwonend* s = Samenwonend(bs);
    Schrijf(s, &ZQCSamenwonend::RelatieCode, EVariant(3));
    Antwoord(s->partnerCriterium(0)->huisgenootWasFipa(0), kJa);
    Antwoord(bs->getrouwdVraag(0), kNee);
    Antwoord(bs->samenwonendVraag(0), kJa);
    Antwoord(s->heleJaarAdresVraag(0), kJa);
    Antwoord(s->verzorgingshuis(0)->huisgenootWasFipa(0), kJa);
}

void ZQCOvix::NeemNGSOvixSamenwonendeAangeverMetKindOverInGom() {
    CBurgerlijkeStaat* bs = Staat();
    if (!bs) return;
    ZQCSamenwonend* s = Samenwonend(bs);
    Schrijf(s, &ZQCSamenwonend::RelatieCode, EVariant(4));
    Antwoord(bs->getrouwdVraag(0), kNee);
    Antwoord(bs->samenwonendVraag(0), kJa);
    Antwoord(s->partnerCriterium(0)->samenKind(0), kJa);
    if (HeleJaar(this)) {
        Antwoord(s->heleJaarAdresVraag(0), kJa);
        return;
    }
    COVIXRelatieGegevens* f = partner(0);
    const EVariant overleden = f->OverlijdensDatum();
    if (overleden.IsNil()) return;
    Antwoord(s->overlijdensVraag(0), kJa);
    Schrijf(s->overlijdensDatum(0), &COverlijdensDatum::Datum, overleden);
    Antwoord(s->heleJaarAdresVraag(0), kNee);
    Antwoord(s->deelJaarAdresVraag(0), kJa);
    Schrijf(s->adresPeriode(0), &CPeriode::Van, HuwelijkSamenwonenInBelJaarBegin());
    Schrijf(s->adresPeriode(0), &CPeriode::Tot, DMJnaarDM(f->RelatieEind()));
}

void ZQCOvix::NeemNGSOvixGehuwdeAangeverOverInGom() {
    CBurgerlijkeStaat* bs = Staat();
    if (!bs) return;
    CGetrouwd* g = bs->getrouwd(0);
    Antwoord(bs->getrouwdVraag(0), kJa);
    if (HeleJaar(this)) {
        Antwoord(g->heleJaarVraag(0), kJa);
        return;
    }
    COVIXRelatieGegevens* f = partner(0);
    const EVariant eind = DMJnaarDM(f->RelatieEind());
    Antwoord(g->heleJaarVraag(0), kNee);
    Schrijf(g->getrouwdPeriode(0), &CPeriode::Van, HuwelijkSamenwonenInBelJaarBegin());
    Schrijf(g->getrouwdPeriode(0), &CPeriode::Tot, eind);
    const EVariant overleden = f->OverlijdensDatum();
    if (overleden.IsNil()) {
        if (eind < EVariant(31, 12)) {
            Antwoord(g->heleJaarAdresVraag(0), kJa);
        } else {
            Antwoord(g->heleJaarAdresVraag(0), kNee);
            Antwoord(g->deelJaarAdresVraag(0), kJa);
            Schrijf(g->adresPeriode(0), &CPeriode::Tot, EVariant(31, 12));
        }
        return;
    }
    Schrijf(g->adresPeriode(0), &CPeriode::Tot, DMJnaarDM(overleden));
    Antwoord(g->overlijdensVraag(0), kJa);
    Schrijf(g->overlijdensDatum(0), &COverlijdensDatum::Datum, overleden);
    if (!(overleden == EVariant(31, 12, kit::Jaar()))) {
        Antwoord(g->heleJaarAdresVraag(0), kNee);
        Antwoord(g->deelJaarAdresVraag(0), kJa);
    }
}

// ---- The stage actions ----

EVariant ZQCOvix::ACTshowPrintButton(const EVariant&, bool, bool) {
    if (ovix::IsVanAangever(this)) ModelHost::get().HostShowToolbarButtons(1, true);
    return EVariant(true);
}

EVariant ZQCOvix::ACTDoVoorinvullenAangever(const EVariant&, bool, bool) {
    if (!ovix::IsVanAangever(this)) return EVariant(true);
    ZQCGegevens* overzicht = ovix::Overzicht();
    if (overzicht && Bool(overzicht->Done())) return EVariant(true);
    if (!Bool(HasOVIX())) return EVariant(true);
    // The stage runs once: the personal data screen runs it when it is opened before the
    // overview is confirmed, and the overview's OK afterwards must not take the data over again
    // over what the user has changed since.
    if (Bool(Done())) return EVariant(true);
    for (ZQCOvix* o : {ovix::RecordAangever(), ovix::RecordPartner()})
        if (o) o->Done(EVariant(true), false, false);
    NeemNGSOvixGegevensAangeverOverInGom();
    // The accessors keep the rules' cache: what the screen shows next is computed afresh.
    Cache::Reset();
    return EVariant(true);
}

EVariant ZQCOvix::ACTOVIXPartnerIsDownloadpartner(const EVariant&, bool, bool) {
    if (!Valid() || !Bool(HasOVIX()) || !HLPOVIXPartnerEnDownloadpartnerAanwezig())
        return EVariant(true);
    ZQCOvix* a = ovix::RecordAangever();
    ZQCOvix* p = ovix::RecordPartner();
    ZQCGOM* root = ZQCGOM::Root();
    CBurgerlijkeStaat* bs = Staat();
    if (!a || !p || !root || !bs) return EVariant(true);
    COVIXRelatieGegevens* f = a->partner(0);
    if (!(f->BSN() != p->SoFiNummer())) return EVariant(true);
    if (!Bool(root->HeleJaarFiscalePartner())) return EVariant(true);
    if (Bool(AfterAangeverDone())) return EVariant(true);
    const bool passend = (Bool(f->IsHuwelijksPartner()) && bs->HulpFipaIsEchtgenoot()) ||
                         (Bool(f->IsSamenwoonPartner()) && bs->HulpFipaIsHuisgenoot());
    if (!passend) return EVariant(true);
    ModelHost& host = ModelHost::get();
    const char* tekst = host.GetMelding(kMeldingDownloadpartner, nullptr);
    const int antwoord =
        host.ShowMessage(msg::kWaarschuwing, tekst ? tekst : "", msg::kStijlJaNee, nullptr);
    // Kept outside the undo log: a cancelled screen asks again, as the partner stage's own flag
    // is rolled back with it.
    bOVIXPartnerIsDownloadpartner = EVariant(antwoord == msg::kAntwoordJa);
    Cache::Reset();
    return EVariant(true);
}

EVariant ZQCOvix::ACTDoVoorinvullenPartner(const EVariant&, bool, bool) {
    ZQCGOM* root = ZQCGOM::Root();
    if (root && !Bool(AfterAangeverDone()) && Bool(HasOVIX())) {
        ZQCACAangifte* aangifte = root->Partner();
        ZQCOvix* a = ovix::RecordAangever();
        ZQCOvix* p = ovix::RecordPartner();
        if (HLPOVIXPartnergegevensOvernemenUitPartnerdeel() && p) {
            Antwoord(ZQCACAangifte::_gezamenlijkeAangifteVraag(0), kJa);
            Schrijf(aangifte->soFi(0), &CSoFiNp::Nr, p->SoFiNummer());
            Schrijf(aangifte, &CAangifte::Naam, p->Naam());
            Schrijf(aangifte->geboorte(0), &CGeboorte::_Geboorte, p->GeboorteDatum());
            Schrijf(Persoon(aangifte), &ZQCPersoon::RekeningNummer, p->BankrekeningNummer());
        } else if (HLPOVIXPartnergegevensOvernemenUitAangeverdeel() && a) {
            COVIXRelatieGegevens* f = a->partner(0);
            Schrijf(aangifte->soFi(0), &CSoFiNp::Nr, f->BSN());
            Schrijf(aangifte, &CAangifte::Naam, f->Naam());
            Schrijf(aangifte->geboorte(0), &CGeboorte::_Geboorte, f->GeboorteDatum());
        }
    }
    AfterAangeverDone(EVariant(true), true, false);
    Cache::Reset();
    return EVariant(true);
}

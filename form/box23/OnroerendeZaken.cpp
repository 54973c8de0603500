/*
 * Values the second homes and other real estate of box 3, from the questions about one property up
 * to the total of the section. Each row owns an aid, in which questions open one after another as
 * earlier ones are answered; the aid's value block then takes either a computed WOZ value or a
 * typed amount. A row passes that value on only after its aid has been marked done, and the blocks
 * add up their visible rows. Virtual hooks decide which route applies: the plain layer asks
 * whether it is a dwelling, and the income-tax layer adds whether it lies abroad. That layer also
 * handles the pre-filled marks and the object number for the message.
 */
#include "form/box23/OnroerendeZaken.h"

#include <string>

#include "form/box23/Box3.h"
#include "form/box23/OnroerendRekenen.h"
#include "form/return/KitAangifte.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/text/TxtRepl.h"

namespace {

constexpr int kMeldingPercentage = 5420;
constexpr int kMeldingOmschrijvingTweedeWoning = 5680;
constexpr int kMeldingOmschrijvingOverig = 5681;

std::string NaamFiPa() {
    return CGOM::mGOM && CGOM::mGOM->txt(0) ? CGOM::mGOM->txt(0)->NaamFiPa().Get() : std::string();
}

// Unchecked cast, meant for direct children of the dwelling block.
CBlkWoningInNederland* BlokVan(const Component* c) {
    return static_cast<CBlkWoningInNederland*>(c->Base());
}

// Valid only below the let-and-leased block: the cast is unchecked, and a plain dwelling block has
// none of the letting questions.
CBlkOOZWoningInNederland* OOZBlokVan(const Component* c) {
    return static_cast<CBlkOOZWoningInNederland*>(c->Base());
}

// The box-3 section above a component of the real estate.
CBox3* Box3Boven(const Component* c) {
    // Climbs from the parent upward, so the depth of nesting does not matter. It gives null when
    // no box 3 is found, and the callers then count a reduction of 0.
    for (Component* o = c ? c->Base() : nullptr; o; o = o->Base())
        if (auto* box3 = dynamic_cast<CBox3*>(o)) return box3;
    return nullptr;
}

// The visible rows of a block as a loop bound.
int Zichtbaar(COnroerendeZakenBlok* blok) {
    // A block that does not apply counts as having 0 rows, which keeps the loops below from
    // running at all.
    return blok->Valid() ? blok->AantalZichtbaar() : 0;
}

}  // namespace

// ---- The dwelling block ----

bool CWoningVolledigEigendom::Valid() {
    return Memo([&] {
        CBlkWoningInNederland* blok = BlokVan(this);
        // The first link of the chain: the ownership question waits for a WOZ value.
        return blok->Valid() && !blok->WozWaarde().IsNil();
    });
}

bool CPercentageEigendomWoningGeenHoofdverblijf::Valid() {
    return Memo([&] {
        CBlkWoningInNederland* blok = BlokVan(this);
        return blok->Valid() && blok->woningVolledigEigendom(0)->Nee();
    });
}

bool CPercentageEigendomWoningGeenHoofdverblijf::Validate(MemberFn member, const EVariant& value,
                                                          BaseController* controller) {
    // Only the percentage itself is tested here. A refused value is reported at once and the false
    // return rejects it; an accepted one still passes through the base check.
    if (Waarde_CMP(member) && !onroerend::PercentageToegestaan(value)) {
        ModelHost& host = ModelHost::get();
        host.CreateMessage(msg::kFout, host.GetMelding(kMeldingPercentage, nullptr), controller,
                           msg::kStijlOk);
        return false;
    }
    return Component::Validate(member, value, controller);
}

bool CErfpachtVraag::Valid() {
    return Memo([&] {
        CBlkWoningInNederland* blok = BlokVan(this);
        // Ownership must be settled first: either whole ownership is confirmed or a percentage has
        // been filled in.
        return blok->woningVolledigEigendom(0)->Ja() ||
               !blok->percentageEigendomWoningGeenHoofdverblijf(0)->Waarde().IsNil();
    });
}

bool CErfpachtcanon::Valid() {
    return Memo([&] { return BlokVan(this)->erfpachtVraag(0)->Ja(); });
}

void CBlkWoningInNederland::Create() {
    woningVolledigEigendom.Create(this, "woningVolledigEigendom", 1);
    percentageEigendomWoningGeenHoofdverblijf.Create(
        this, "percentageEigendomWoningGeenHoofdverblijf", 1);
    erfpachtVraag.Create(this, "erfpachtVraag", 1);
    erfpachtcanon.Create(this, "erfpachtcanon", 1);
}

COnroerendeZakenRekenhulp* CBlkWoningInNederland::Rekenhulp() const {
    return static_cast<COnroerendeZakenRekenhulp*>(Base());
}

CBox3* CBlkWoningInNederland::Box3() const {
    return Box3Boven(this);
}

bool CBlkWoningInNederland::Valid() {
    // The aid, not the block, decides whether this is a dwelling to be computed, so each kind of
    // aid can set its own conditions through the hook.
    return Memo([&] { return Rekenhulp()->Valid() && Rekenhulp()->HLPOnroerendGoedIsWoning(); });
}

bool CBlkWoningInNederland::ErfpachtCompleet() {
    return Memo([&] {
        CErfpachtcanon* canon = erfpachtcanon(0);
        // Complete means "no ground rent", or "yes" together with an amount. An unanswered
        // question meets neither part, and neither does a "yes" whose amount is still empty.
        return erfpachtVraag(0)->Nee() || (canon->Valid() && !canon->Bedrag().IsNil());
    });
}

// This is the signal for the value block that the computed route is ready. The let-and-leased
// block replaces it, because more questions follow there.
bool CBlkWoningInNederland::HLPWoningVolledig() {
    return Memo([&] { return Valid() && ErfpachtCompleet(); });
}

// Gathers the inputs and leaves the arithmetic to the pure function. With a WOZ value of 300,001,
// a share of 50 % and a reduction of 10,000, the result is 150,000 - 10,000 = 140,000. The result
// is not clamped, because the two versions of HLPGereduceerdeWOZ apply the floor at different
// moments.
EVariant CBlkWoningInNederland::TussenWaarde() {
    onroerend::WozInvoer in;
    in.woz = WozWaarde();
    in.deelEigendom = woningVolledigEigendom(0)->Nee();
    in.percentage = percentageEigendomWoningGeenHoofdverblijf(0)->Waarde();
    CBox3* box3 = Box3();
    in.erfpachtReductie =
        box3 ? box3->HulpWozReductieErfpacht(erfpachtcanon(0)->Bedrag()) : EVariant(0);
    return onroerend::WozNaEigendomEnErfpacht(in);
}

EVariant CBlkWoningInNederland::HLPGereduceerdeWOZ(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        // A plain dwelling has no further deductions, so the floor can be applied straight away:
        // -10,000 becomes 0.
        return kit::NietNegatief(TussenWaarde());
    });
}

EVariant CBlkWoningInNederland::TXTWasUEnOfNaamFiPaDeEnigeEigenaren(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return kit::Tekst(onroerend::EnigeEigenaren(kit::HeleJaarFiscalePartner(), NaamFiPa()));
}

// ---- Letting and lease ----

bool CWoningVerhuurVraag::Valid() {
    // Start of the letting chain. "Yes" here leads to rent protection and then the annual rent;
    // "no" leads to the lease question, the 12-year question and then the annual lease rent.
    return Memo([&] {
        CBlkOOZWoningInNederland* blok = OOZBlokVan(this);
        return blok->Valid() && blok->ErfpachtCompleet();
    });
}

bool CHuurbeschermingVraag::Valid() {
    return Memo([&] { return OOZBlokVan(this)->woningVerhuurVraag(0)->Ja(); });
}

bool CJaarHuur::Valid() {
    return Memo([&] { return OOZBlokVan(this)->huurbeschermingVraag(0)->Ja(); });
}

bool CWoningVerpachtVraag::Valid() {
    return Memo([&] {
        CBlkOOZWoningInNederland* blok = OOZBlokVan(this);
        return blok->Valid() && blok->woningVerhuurVraag(0)->Nee();
    });
}

bool CPachtMinstens12JaarVraag::Valid() {
    return Memo([&] {
        CBlkOOZWoningInNederland* blok = OOZBlokVan(this);
        return blok->Valid() && blok->woningVerpachtVraag(0)->Ja();
    });
}

bool CJaarPacht::Valid() {
    return Memo([&] {
        CBlkOOZWoningInNederland* blok = OOZBlokVan(this);
        return blok->Valid() && blok->pachtMinstens12JaarVraag(0)->Ja();
    });
}

bool CBoxOnzakelijkepacht::Valid() {
    return Memo([&] {
        CBlkOOZWoningInNederland* blok = OOZBlokVan(this);
        // Two things are needed: an answer that leads into the rent or lease branch, and an annual
        // amount in one of the two fields. Until an amount is there, the question stays closed and
        // HLPWoningVolledig cannot finish through it.
        const bool vraag =
            blok->huurbeschermingVraag(0)->Ja() || blok->woningVerpachtVraag(0)->Ja();
        const bool bedrag =
            !blok->jaarPacht(0)->Bedrag().IsNil() || !blok->jaarHuur(0)->Bedrag().IsNil();
        return vraag && bedrag;
    });
}

void CBlkOOZWoningInNederland::Create() {
    woningVerhuurVraag.Create(this, "woningVerhuurVraag", 1);
    huurbeschermingVraag.Create(this, "huurbeschermingVraag", 1);
    jaarHuur.Create(this, "jaarHuur", 1);
    woningVerpachtVraag.Create(this, "woningVerpachtVraag", 1);
    pachtMinstens12JaarVraag.Create(this, "pachtMinstens12JaarVraag", 1);
    jaarPacht.Create(this, "jaarPacht", 1);
    onzakelijkepacht.Create(this, "onzakelijkepacht", 1);
    CBlkWoningInNederland::Create();
}

bool CBlkOOZWoningInNederland::HLPWoningVolledig() {
    return Memo([&] {
        if (!Valid()) return false;
        // Each part is an end of the chain: not leased, no rent protection, a lease shorter than
        // asked, or the last question answered either way. ErfpachtCompleet is not repeated here,
        // since the letting question itself opens only after it.
        return woningVerpachtVraag(0)->Nee() || huurbeschermingVraag(0)->Nee() ||
               pachtMinstens12JaarVraag(0)->Nee() || onzakelijkepacht(0)->Beantwoord();
    });
}

EVariant CBlkOOZWoningInNederland::HLPGereduceerdeWOZ(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        // No clamp between the ground lease and the rent protection: a negative value goes on.
        const EVariant tussen = TussenWaarde();
        // Without a WOZ value there is nothing to reduce, so the empty value is returned before
        // the rent reduction is asked for.
        if (tussen.IsNil()) return tussen;
        // Letting takes precedence: the annual rent is used as soon as the property is let, and
        // the lease rent in the other cases.
        const EVariant jaar = onroerend::JaarBedrag(woningVerhuurVraag(0)->Ja(),
                                                    jaarHuur(0)->Bedrag(), jaarPacht(0)->Bedrag());
        CBox3* box3 = Box3();
        // The reduction is worked out on the value after share and ground lease, not on the
        // original WOZ value.
        const EVariant reductie = box3 ? box3->HulpWozReductieHuurbeschermingOfVerpachting(
                                             tussen, jaar, onzakelijkepacht(0)->Ja())
                                       : EVariant(0);
        // The floor comes last: 140,000 less 50,000 gives 90,000, while a reduction of 160,000
        // gives 0.
        return onroerend::NaHuurReductie(tussen, reductie);
    });
}

// ---- The value block ----

COnroerendeZakenRekenhulp* CBlkWaardeWoningOnrZaak::Rekenhulp() const {
    return static_cast<COnroerendeZakenRekenhulp*>(Base());
}

bool CBlkWaardeWoningOnrZaak::Valid() {
    return Memo([&] {
        COnroerendeZakenRekenhulp* hulp = Rekenhulp();
        // Two routes open the block: a dwelling with its questions complete, which gets a computed
        // value, or a property whose value the user types in.
        return hulp->Valid() && (hulp->blkWoningInNederland(0)->HLPWoningVolledig() ||
                                 hulp->HLPOnroerendeZaakVolledig());
    });
}

void CBlkWaardeWoningOnrZaak::Create() {
    invoer.Create(this, "invoer", 1);
    berekend.Create(this, "berekend", 1);
}

EVariant CBlkWaardeWoningOnrZaak::VISUitkomst1(const EVariant&, bool, bool) {
    COnroerendeZakenRekenhulp* hulp = Rekenhulp();
    return EVariant(hulp->Valid() && hulp->blkWoningInNederland(0)->HLPWoningVolledig());
}

EVariant CBlkWaardeWoningOnrZaak::Bedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        CWaardeWoningBerekend* b = berekend(0);
        CWaardeWoningOnrZaakInvoer* i = invoer(0);
        // In the aids here the two routes exclude each other, since a dwelling block applies only
        // when HLPOnroerendGoedIsWoning holds and the typed route needs the opposite answers. The
        // computed value would win if a new aid ever allowed both.
        return onroerend::Waarde(b->Valid(), b->Bedrag(), i->Valid(), i->Bedrag());
    });
}

bool CWaardeWoningOnrZaakInvoer::Valid() {
    return Memo([&] {
        auto* blok = static_cast<CBlkWaardeWoningOnrZaak*>(Base());
        // The typed amount belongs to the aid's HLPOnroerendeZaakVolledig route and never opens on
        // a complete dwelling alone.
        return blok->Valid() && blok->Rekenhulp()->HLPOnroerendeZaakVolledig();
    });
}

bool CWaardeWoningBerekend::Valid() {
    return Memo([&] {
        auto* blok = static_cast<CBlkWaardeWoningOnrZaak*>(Base());
        return blok->Valid() && blok->Rekenhulp()->blkWoningInNederland(0)->HLPWoningVolledig();
    });
}

EVariant CWaardeWoningBerekend::Bedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        auto* blok = static_cast<CBlkWaardeWoningOnrZaak*>(Base());
        // Goes through the block's own version of the rule, so other real estate gets the rent and
        // lease reduction while a second home gets the plain result.
        return blok->Rekenhulp()->blkWoningInNederland(0)->HLPGereduceerdeWOZ();
    });
}

// ---- The aids ----

void COnroerendeZakenRekenhulp::Create() {
    blkWoningInNederland.Create(this, "blkWoningInNederland", 1);
    blkWaarde.Create(this, "blkWaarde", 1);
}

COnroerendeZakenRegel* COnroerendeZakenRekenhulp::Regel() const {
    return static_cast<COnroerendeZakenRegel*>(Base());
}

// The aid has no condition of its own: it applies exactly when its row does.
bool COnroerendeZakenRekenhulp::Valid() {
    return Memo([&] { return Regel()->Valid(); });
}

bool COnroerendeZakenRekenhulp::IsLeeg() {
    // Emptiness is judged by the first thing the aid asks, here the WOZ value. Aids that start
    // with a question override this and look at that question.
    return Valid() && blkWoningInNederland(0)->WozWaarde().IsNil();
}

bool COnroerendeZakenRekenhulp::HLPOnroerendeZaakVolledig() {
    // The plain aid knows only the computed route; together with the hook below, which always says
    // "dwelling", this keeps the typed amount closed.
    return false;
}

bool COnroerendeZakenRekenhulp::HLPOnroerendGoedIsWoning() {
    return true;
}

EVariant COnroerendeZakenRekenhulp::ACTbDone(const EVariant&, bool, bool) {
    // Leaving an empty aid takes the done mark away again, so its row returns to "specify". The
    // write gives no notification, hence the cache reset that follows; without it the row and the
    // totals could keep a memoized value.
    Done(EVariant(!IsLeeg()), true, false);
    Cache::Reset();
    return EVariant(true);
}

EVariant COnroerendeZakenRekenhulp::ERRJaNeeVerplicht(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(!IsLeeg()); });
}

EVariant COnroerendeZakenRekenhulp::Waarde(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid() || !blkWaarde(0)->Valid()) return kit::LeegBedrag();
        return blkWaarde(0)->Bedrag();
    });
}

EVariant COnroerendeZakenRekenhulp::TXTOmschrijving(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegTekst();
        return Regel()->Omschrijving();
    });
}

void COverigOnroerendeZakenRekenhulp::Create() {
    betreftWoningVraag.Create(this, "betreftWoningVraag", 1);
    // The let-and-leased block is created before the base Create asks for the same member with its
    // plain type. The letting questions rely on this first creation standing, so the order must
    // stay.
    blkWoningInNederland.Create<CBlkOOZWoningInNederland>(this, "blkWoningInNederland", 1);
    COnroerendeZakenRekenhulp::Create();
}

bool COverigOnroerendeZakenRekenhulp::IsLeeg() {
    // The dwelling question comes first in this aid, so an answer to it, yes or no, is enough to
    // make the aid count as started.
    return Valid() && !betreftWoningVraag(0)->Beantwoord();
}

bool COverigOnroerendeZakenRekenhulp::HLPOnroerendeZaakVolledig() {
    // Something that is not a dwelling has no further questions: the value can be typed right
    // away.
    return Valid() && betreftWoningVraag(0)->Nee();
}

bool COverigOnroerendeZakenRekenhulp::HLPOnroerendGoedIsWoning() {
    return Memo([&] { return Valid() && betreftWoningVraag(0)->Ja(); });
}

EVariant COverigOnroerendeZakenRekenhulp::TXTVerhuurdeUEnOfNaamFiPa(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegTekst();
        return kit::Tekst(onroerend::Verhuurde(kit::HeleJaarFiscalePartner(), NaamFiPa()));
    });
}

EVariant COverigOnroerendeZakenRekenhulp::TXTVerpachtteUEnOfNaamFiPa(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegTekst();
        return kit::Tekst(onroerend::Verpachtte(kit::HeleJaarFiscalePartner(), NaamFiPa()));
    });
}

EVariant COverigOnroerendeZakenRekenhulp::TXTHuurOfPacht(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    // The word follows the branch that was taken: rent protection gives "huur", a lease of at
    // least 12 years gives "pacht", and the text is empty while neither has been answered with
    // yes.
    if (Woning()->huurbeschermingVraag(0)->Ja()) return kit::Tekst("huur");
    if (Woning()->pachtMinstens12JaarVraag(0)->Ja()) return kit::Tekst("pacht");
    return kit::LeegTekst();
}

// ---- Rows ----

void COnroerendeZakenRegel::Create() {
    rekenhulp.Create(this, "rekenhulp", 1);
}

// A hook for CLKOpenRekenhulp: a derived row changes the message without repeating the check.
int COnroerendeZakenRegel::MeldingZonderOmschrijving() const {
    return kMeldingOmschrijvingTweedeWoning;
}

EVariant COnroerendeZakenRegel::Waarde(const EVariant&, bool, bool) {
    return Memo([&] {
        COnroerendeZakenRekenhulp* hulp = rekenhulp(0);
        // An aid that is not marked done counts as empty, even when its questions already yield a
        // value. A half-finished aid therefore adds nothing to the totals.
        if (!Valid() || !Bool(hulp->Done())) return kit::LeegBedrag();
        return hulp->Waarde();
    });
}

bool COnroerendeZakenRegel::IsLeeg() {
    return Valid() && Omschrijving().IsNil() && Waarde().IsNil();
}

bool COnroerendeZakenRegel::IsVol() {
    return Valid() && !Omschrijving().IsNil() && !Waarde().IsNil();
}

EVariant COnroerendeZakenRegel::ERRRegelOK(const EVariant&, bool, bool) {
    // Good rows are wholly empty or wholly filled. A description without a value, or the reverse,
    // gives an empty boolean instead of false, and so does a row that does not apply.
    if (IsLeeg() || IsVol()) return EVariant(true);
    return EVariant(AD_BOOLEAN);
}

EVariant COnroerendeZakenRegel::ERRNietGespecificeerd(const EVariant&, bool, bool) {
    // Reports a row that was described but whose aid was never finished; the counterpart is again
    // an empty boolean.
    if (!Bool(rekenhulp(0)->Done()) && !Omschrijving().IsNil()) return EVariant(true);
    return EVariant(AD_BOOLEAN);
}

EVariant COnroerendeZakenRegel::VISSpecificeer(const EVariant&, bool, bool) {
    COnroerendeZakenRekenhulp* hulp = rekenhulp(0);
    // True before the aid is finished and also when a finished aid has become empty again.
    // VISWijzig is its complement for a valid row and aid, so one of the two is always offered
    // there.
    return EVariant(Valid() && hulp->Valid() && (!Bool(hulp->Done()) || hulp->IsLeeg()));
}

EVariant COnroerendeZakenRegel::VISWijzig(const EVariant&, bool, bool) {
    return EVariant(Valid() && rekenhulp(0)->Valid() && !Bool(VISSpecificeer()));
}

EVariant COnroerendeZakenRegel::CLKOpenRekenhulp(const EVariant&, bool, bool) {
    // The aid opens only for a described row. Otherwise the message appears and false is returned.
    if (!Omschrijving().IsNil()) return EVariant(true);
    ModelHost& host = ModelHost::get();
    host.ShowMessage(msg::kFout, host.GetMelding(MeldingZonderOmschrijving(), nullptr),
                     msg::kStijlOk, nullptr);
    return EVariant(false);
}

void COnroerendeZakenRegel::evtAfterSetValue(MemberFn member) {
    // The base handles the change first. After that only a change of the description matters.
    CRegel::evtAfterSetValue(member);
    if (!Omschrijving_CMP(member) || !Valid()) return;
    // Clearing the description discards the whole aid, because its answers belong to the property
    // that was described. A description of only spaces has the same effect.
    if (onroerend::LegeOmschrijving(Omschrijving())) rekenhulp(0)->Reset();
}

void COverigOnroerendeZakenRegel::Create() {
    // The derived aid must be created before the base Create, which asks for the same member with
    // the plain aid type.
    rekenhulp.Create<COverigOnroerendeZakenRekenhulp>(this, "rekenhulp", 1);
    COnroerendeZakenRegel::Create();
}

int COverigOnroerendeZakenRegel::MeldingZonderOmschrijving() const {
    return kMeldingOmschrijvingOverig;
}

// ---- Blocks and the section ----

void COnroerendeZakenBlok::Create() {
    // A derived block makes its own row type before calling this Create, and relies on those rows
    // being kept. A new kind of block should follow the same order.
    MaakRegels<COnroerendeZakenRegel>();
    CBlok::Create();
}

EVariant COnroerendeZakenBlok::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        // The bound is read once, and an inactive block gives 0 rows and thus an empty total.
        const int n = Zichtbaar(this);
        for (int i = 0; i < n; ++i)
            totaal += regels(static_cast<unsigned short>(i))->Waarde();
        return totaal;
    });
}

void COverigOnroerendeZakenBlok::Create() {
    MaakRegels<COverigOnroerendeZakenRegel>();
    COnroerendeZakenBlok::Create();
}

void CBox3OnroerendeZaken::Create() {
    tweedeWoningen.Create(this, "tweedeWoningen", 1, kMinRegels, kMaxRegels);
    overigeOnroerendeZaken.Create<COverigOnroerendeZakenBlok>(this, "overigeOnroerendeZaken", 1,
                                                              kMinRegels, kMaxRegels);
}

CBox3* CBox3OnroerendeZaken::Box3() const {
    return static_cast<CBox3*>(Base());
}

bool CBox3OnroerendeZaken::Valid() {
    // One question governs both blocks: the other real estate also hangs on tweedeWoningVraag.
    return Memo([&] { return Box3()->Valid() && Box3()->tweedeWoningVraag(0)->Ja(); });
}

EVariant CBox3OnroerendeZaken::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        totaal += tweedeWoningen(0)->Totaal();
        totaal += overigeOnroerendeZaken(0)->Totaal();
        return totaal;
    });
}

EVariant CBox3OnroerendeZaken::ACTPoetsenRekenhulpen(const EVariant&, bool, bool) {
    // An aid applies exactly when its row does, and every row below the visible count applies
    // while its block does: there is never an aid to clear, so the action clears nothing.
    return EVariant(true);
}

// ---- Income-tax layer ----

bool ZQCBevindZichInBuitenlandVraag::Valid() {
    return Memo([&] {
        auto* hulp = static_cast<COverigOnroerendeZakenRekenhulp*>(Base());
        // Whether it lies abroad matters for dwellings only, so the question waits for a "yes" to
        // the dwelling question.
        return hulp->Valid() && hulp->betreftWoningVraag(0)->Ja();
    });
}

void ZQCOnroerendeZakenRekenhulp::Create() {
    bevindZichInBuitenlandVraag.Create(this, "bevindZichInBuitenlandVraag", 1);
    COnroerendeZakenRekenhulp::Create();
}

bool ZQCOnroerendeZakenRekenhulp::Valid() {
    return COnroerendeZakenRekenhulp::Valid();
}

bool ZQCOnroerendeZakenRekenhulp::IsLeeg() {
    // In the second-home aid the abroad question comes first, so it takes over the role the WOZ
    // value has in the plain aid.
    return Valid() && !bevindZichInBuitenlandVraag(0)->Beantwoord();
}

bool ZQCOnroerendeZakenRekenhulp::HLPOnroerendGoedIsWoning() {
    // "No" to abroad selects the computed route: a dwelling in the Netherlands, for which the WOZ
    // value is asked.
    return Memo([&] { return Valid() && bevindZichInBuitenlandVraag(0)->Nee(); });
}

bool ZQCOnroerendeZakenRekenhulp::HLPOnroerendeZaakVolledig() {
    // "Yes" to abroad selects the typed amount. The last condition spells out that both routes are
    // never open together.
    return Valid() && bevindZichInBuitenlandVraag(0)->Ja() && !HLPOnroerendGoedIsWoning();
}

void ZQCOverigOnroerendeZakenRekenhulp::Create() {
    bevindZichInBuitenlandVraag.Create(this, "bevindZichInBuitenlandVraag", 1);
    COverigOnroerendeZakenRekenhulp::Create();
}

bool ZQCOverigOnroerendeZakenRekenhulp::Valid() {
    return COverigOnroerendeZakenRekenhulp::Valid();
}

bool ZQCOverigOnroerendeZakenRekenhulp::HLPOnroerendGoedIsWoning() {
    return Memo([&] {
        // Both answers are needed for the computed route: it is a dwelling and it does not lie
        // abroad.
        return Valid() && COverigOnroerendeZakenRekenhulp::HLPOnroerendGoedIsWoning() &&
               bevindZichInBuitenlandVraag(0)->Nee();
    });
}

bool ZQCOverigOnroerendeZakenRekenhulp::HLPOnroerendeZaakVolledig() {
    // The opposite of the rule above once the questions are answered: no dwelling gives a typed
    // amount, a dwelling abroad gives a typed amount, and a dwelling in the Netherlands gives a
    // computed value. While the abroad question is still open, neither route applies.
    return Valid() && (betreftWoningVraag(0)->Nee() || bevindZichInBuitenlandVraag(0)->Ja());
}

EVariant ZQCOverigOnroerendeZakenRekenhulp::VISHelpTekst11(const EVariant&, bool, bool) {
    // The two help texts tell apart why the value has to be typed: here a dwelling abroad, below
    // no dwelling at all. They cannot both be true.
    return EVariant(Valid() && betreftWoningVraag(0)->Ja() && bevindZichInBuitenlandVraag(0)->Ja());
}

EVariant ZQCOverigOnroerendeZakenRekenhulp::VISHelpTekst12(const EVariant&, bool, bool) {
    return EVariant(Valid() && betreftWoningVraag(0)->Nee());
}

namespace {

// What both income-tax rows do after the base when their description is cleared: the row is no
// longer the pre-filled one.
template <class Regel>
void NaWijziging(Regel* regel, MemberFn member) {
    // Changes to other members leave the mark alone, as does a description that was altered but
    // not cleared.
    if (!regel->Omschrijving_CMP(member) || !regel->Valid()) return;
    if (onroerend::LegeOmschrijving(regel->Omschrijving()))
        regel->Vooringevuld(EVariant(false), true, false);
}

// The row carries the pre-filled mark (the rows of both income-tax blocks).
bool IsVooringevuld(COnroerendeZakenRegel* regel) {
    // The mark is reached through the two income-tax row types, so each is tried in turn; a row of
    // another type counts as not pre-filled.
    if (auto* r = dynamic_cast<ZQCOnroerendeZakenRegel*>(regel)) return Bool(r->Vooringevuld());
    if (auto* r = dynamic_cast<ZQCOverigOnroerendeZakenRegel*>(regel))
        return Bool(r->Vooringevuld());
    return false;
}

template <class Regel>
EVariant BerichtNummer(Regel* regel) {
    if (!regel->Valid()) return kit::LeegTekst();
    // The stored number goes along only while the description still matches the pre-filled
    // address. After an edit the row may describe another property, so an empty text is given
    // instead.
    return onroerend::WozObjectNummerVoorBericht(regel->Omschrijving(), regel->AdresOvix(),
                                                 regel->WozObjectNummer());
}

}  // namespace

void ZQCOnroerendeZakenRegel::Create() {
    // The most derived aid is created first, as in the layers below it.
    rekenhulp.Create<ZQCOnroerendeZakenRekenhulp>(this, "rekenhulp", 1);
    COnroerendeZakenRegel::Create();
}

void ZQCOnroerendeZakenRegel::evtAfterSetValue(MemberFn member) {
    // First the base resets the aid for a cleared description, then the mark is removed, so the
    // row ends without old answers and without its pre-filled status.
    COnroerendeZakenRegel::evtAfterSetValue(member);
    NaWijziging(this, member);
}

EVariant ZQCOnroerendeZakenRegel::BERWOZObjectnummer(const EVariant&, bool, bool) {
    return BerichtNummer(this);
}

void ZQCOverigOnroerendeZakenRegel::Create() {
    // Three layers ask for this member in turn, from the most specific aid to the plain one; the
    // abroad question depends on the first one standing.
    rekenhulp.Create<ZQCOverigOnroerendeZakenRekenhulp>(this, "rekenhulp", 1);
    COverigOnroerendeZakenRegel::Create();
}

void ZQCOverigOnroerendeZakenRegel::evtAfterSetValue(MemberFn member) {
    COverigOnroerendeZakenRegel::evtAfterSetValue(member);
    NaWijziging(this, member);
}

EVariant ZQCOverigOnroerendeZakenRegel::BERWOZObjectnummer(const EVariant&, bool, bool) {
    return BerichtNummer(this);
}

void ZQCOnroerendeZakenBlok::Create() {
    MaakRegels<ZQCOnroerendeZakenRegel>();
    COnroerendeZakenBlok::Create();
}

void ZQCOverigOnroerendeZakenBlok::Create() {
    MaakRegels<ZQCOverigOnroerendeZakenRegel>();
    COverigOnroerendeZakenBlok::Create();
}

void ZQCBox3OnroerendeZaken::Create() {
    // Both blocks are created with their income-tax types before the base section asks for them
    // with the plain ones. The marks and object numbers exist only on those rows.
    tweedeWoningen.Create<ZQCOnroerendeZakenBlok>(this, "tweedeWoningen", 1, kMinRegels,
                                                  kMaxRegels);
    overigeOnroerendeZaken.Create<ZQCOverigOnroerendeZakenBlok>(this, "overigeOnroerendeZaken", 1,
                                                                kMinRegels, kMaxRegels);
    CBox3OnroerendeZaken::Create();
}

bool ZQCBox3OnroerendeZaken::Valid() {
    return Memo([&] {
        auto* box3 = static_cast<ZQCBox3*>(Box3());
        // Pre-filling answers the second-homes question with yes, which would open this section by
        // itself. The mark keeps it closed, so its total stays empty until the mark is gone.
        return box3->Valid() && !Bool(box3->Vooringevuld()) && CBox3OnroerendeZaken::Valid();
    });
}

EVariant ZQCBox3OnroerendeZaken::TXTAndereOnroerendeZaken(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return kit::Tekst(onroerend::AndereOnroerendeZaken(kit::HeleJaarFiscalePartner(), NaamFiPa()));
}

EVariant ZQCBox3OnroerendeZaken::VISMinimaalEenRegelVooringevuld(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return EVariant(false);
        // Second homes are searched first, and the search ends at the first marked row. Rows that
        // are not visible and blocks that do not apply are left out.
        for (COnroerendeZakenBlok* blok : {tweedeWoningen(0), overigeOnroerendeZaken(0)}) {
            const int n = Zichtbaar(blok);
            for (int i = 0; i < n; ++i) {
                if (IsVooringevuld(blok->regels(static_cast<unsigned short>(i))))
                    return EVariant(true);
            }
        }
        return EVariant(false);
    });
}

/*
 * Decides for one pre-filled debt which questions and amounts apply, which errors stand and which
 * texts and outcomes show. A next-year debt first gets a short block of questions that can settle
 * it; otherwise the path runs from spending purposes to the account's totals, prepaid interest,
 * deposit interest and the person's share. No controller steers that order: a step's Valid() reads
 * the answers of the steps before it, so changing one condition moves what follows. The
 * surplus-value answers belong to the section and are shared by its debts. Results are memoised,
 * so code that writes a stored flag resets the cache before they are read again.
 */
#include "form/wizards/SchuldSpecificatie.h"

#include <cstring>
#include <string>

#include "form/prefill/Ovix.h"
#include "form/return/KitAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "form/wizards/SchuldRekenen.h"
#include "form/wizards/SchuldWizard.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/text/MessageKinds.h"

namespace {

// Message asked as a yes/no question by ACTVerwijder before a debt is removed.
constexpr int kMeldingVerwijderen = 5430;

bool IsBeantwoord(CVraag* v) {
    return v->Beantwoord();
}
// An amount read as the screens read it (empty while it does not apply).
EVariant BedragVan(CBedrag* b) {
    return b->Bedrag();
}
// A question that applies is answered; an amount that applies is filled.
bool KlaarOfNvt(CVraag* v) {
    // A question that does not apply counts as ready, so a skipped branch does not hold up the
    // steps that wait for it.
    return !v->Valid() || IsBeantwoord(v);
}
bool KlaarOfNvt(CBedrag* b) {
    // Same rule for amounts: one that is not asked is ready, one that is asked must be filled.
    return !b->Valid() || kit::Gevuld(BedragVan(b));
}
// An empty value matches no code; the nil test has to come first because strcmp needs a real text.
bool IsTekst(const EVariant& v, const char* tekst) {
    return !v.IsNil() && std::strcmp(v.Text(), tekst) == 0;
}
// The partner's name as the texts give it ("uw huisgenoot" without a name).
std::string NaamPartner() {
    ZQCGOM* root = ZQCGOM::Root();
    // Before the root or its text block exists the result is an empty string, so a label built
    // that early simply lacks the name.
    if (!root || root->txt.IsNotCreated()) return "";
    return root->txt(0)->NaamFiPa().Get();
}
// Formats a day of the return year: Datum(31, 12) gives 31 December of kit::Jaar().
std::string Datum(int dag, int maand) {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root || root->txt.IsNotCreated()) return "";
    return root->txt(0)->FormatDatum(EVariant(dag, maand, kit::Jaar())).Get();
}
// False while there is no root, so callers then follow the path for a partner whose data was not
// downloaded.
bool PartnerIsDownloadpartner() {
    ZQCGOM* root = ZQCGOM::Root();
    return root && root->Partner()->HLPPartnerIsOVIXDownloadpartner();
}

}  // namespace

// ---- Pre-filled balances and the next-year questions ----

EVariant ZQCSchuldOvixSaldo::VISOvixSaldoBegin(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Begin().IsNil());
}

// Tests whether the pre-filled balance is there at all, not how high it is.
EVariant ZQCSchuldOvixSaldo::VISOvixSaldoEinde(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Einde().IsNil());
}

// The questions hang directly under this block, which Mini() relies on when it casts their Base()
// back to it.
void ZQCSchuldTPlus1Vragen::Create() {
    schuldGebruiktVoorEWVraag.Create(this, "schuldGebruiktVoorEWVraag", 1);
    renteVooruitbetaaldVraag.Create(this, "renteVooruitbetaaldVraag", 1);
    renteVooruitbetaald.Create(this, "renteVooruitbetaald", 1);
    schuldBox3SituatieGelijkVraag.Create(this, "schuldBox3SituatieGelijkVraag", 1);
    nieuwBouwDepotVraag.Create(this, "nieuwBouwDepotVraag", 1);
    ontvangenDepotVerrekenenMetBetaaldeRente.Create(this,
                                                    "ontvangenDepotVerrekenenMetBetaaldeRente", 1);
    teVerrekenenDepotrente.Create(this, "teVerrekenenDepotrente", 1);
}

// The cast is unchecked: this block may only be created under a ZQCSchuldSpecificatie.
ZQCSchuldSpecificatie* ZQCSchuldTPlus1Vragen::Schuld() const {
    return static_cast<ZQCSchuldSpecificatie*>(Base());
}

bool ZQCSchuldTPlus1Vragen::Valid() {
    return Memo([&] { return Schuld()->Valid() && Bool(Schuld()->IsTPlus1()); });
}

namespace {
// Only for direct children of the next-year block, as the parent is cast without a check.
ZQCSchuldTPlus1Vragen* Mini(Component* kind) {
    return static_cast<ZQCSchuldTPlus1Vragen*>(kind->Base());
}
}  // namespace

// The home question and the box-3 question each depend on their own indication in the debt's data,
// so a next-year debt can get either one without the other.
bool ZQCSchuldGebruiktVoorEWVraag::Valid() {
    return Memo([&] {
        ZQCSchuldTPlus1Vragen* m = Mini(this);
        return m->Valid() && Bool(m->Schuld()->TPlus1EWSIndicatie());
    });
}

bool ZQCSchuldBox3SituatieGelijkVraag::Valid() {
    return Memo([&] {
        ZQCSchuldTPlus1Vragen* m = Mini(this);
        return m->Valid() && Bool(m->Schuld()->TPlus1Box3Indicatie());
    });
}

// Needs both a kind of interest that counts as prepaid and a Ja to the home question; without the
// home the prepaid interest plays no part in this block.
bool ZQCSchuldTPlus1RenteVooruitbetaaldVraag::Valid() {
    return Memo([&] {
        ZQCSchuldTPlus1Vragen* m = Mini(this);
        return m->Valid() && m->Schuld()->IsRenteVooruitBetaald() &&
               kit::Ja(m->schuldGebruiktVoorEWVraag(0));
    });
}

bool ZQCSchuldTPlus1RenteVooruitbetaald::Valid() {
    return Memo([&] {
        ZQCSchuldTPlus1Vragen* m = Mini(this);
        return m->Valid() && kit::Ja(m->renteVooruitbetaaldVraag(0));
    });
}

// Comes after the prepaid steps. When the prepaid question does not apply, both KlaarOfNvt tests
// pass at once and this question follows the home question directly.
bool ZQCSchuldTPlus1BouwdepotVraag::Valid() {
    return Memo([&] {
        ZQCSchuldTPlus1Vragen* m = Mini(this);
        return m->Valid() && kit::Ja(m->schuldGebruiktVoorEWVraag(0)) &&
               ZQCSchuldSpecificatie::BouwdepotMetRente() &&
               KlaarOfNvt(m->renteVooruitbetaaldVraag(0)) && KlaarOfNvt(m->renteVooruitbetaald(0));
    });
}

// The last three steps form a chain: Ja to the deposit question opens the question on setting off
// its interest, and Ja to that one opens the amount.
bool ZQCSchuldTPlus1BouwdepotVerrekenenVraag::Valid() {
    return Memo([&] {
        ZQCSchuldTPlus1Vragen* m = Mini(this);
        return m->Valid() && kit::Ja(m->nieuwBouwDepotVraag(0));
    });
}

bool ZQCSchuldTPlus1TeVerrekenenDepotrente::Valid() {
    return Memo([&] {
        ZQCSchuldTPlus1Vragen* m = Mini(this);
        return m->Valid() && kit::Ja(m->ontvangenDepotVerrekenenMetBetaaldeRente(0));
    });
}

EVariant ZQCSchuldTPlus1RenteVooruitbetaald::ERRVooruitBetaaldeRenteGroterDanBetaaldeRente(
    const EVariant&, bool, bool) {
    // This short block does not ask for the interest paid, so the limit is the pre-filled
    // interest. An equal amount passes: with 500 pre-filled, 500 is accepted and 501 is an error.
    ZQCSchuldTPlus1Vragen* m = Mini(this);
    return EVariant(Valid() && Bedrag() > m->Schuld()->schuldOvixSaldo(0)->Rente());
}

EVariant ZQCSchuldTPlus1TeVerrekenenDepotrente::ERRTeVerrekenenDepotrenteGroterDanBetaaldeRente(
    const EVariant&, bool, bool) {
    // The prepaid interest has already used part of the pre-filled interest, so only the rest is
    // left to set off. With interest 1000 and prepaid 300, a deposit interest of 700 passes and
    // 701 is an error.
    ZQCSchuldTPlus1Vragen* m = Mini(this);
    return EVariant(Valid() && Bedrag() > m->Schuld()->schuldOvixSaldo(0)->Rente() -
                                              BedragVan(m->renteVooruitbetaald(0)));
}

EVariant ZQCSchuldTPlus1Vragen::TXTVerminderdMetVooruitBetaaldeRente(const EVariant&, bool, bool) {
    if (!Valid() || !renteVooruitbetaald(0)->Valid()) return kit::LeegTekst();
    return kit::Tekst(schuld::Verminderd(true, false, schuld::Vorm::ZonderKomma));
}

EVariant ZQCSchuldTPlus1Vragen::
    TXTVerminderdMetVooruitBetaaldeRenteOfDepotRenteOfVooruitBetaaldeRenteEnDepotrente(
        const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    // Which reductions are named depends on which amounts are asked, not on whether they are
    // filled, so the words appear as soon as the question before the amount is answered Ja.
    return kit::Tekst(schuld::Verminderd(renteVooruitbetaald(0)->Valid(),
                                         teVerrekenenDepotrente(0)->Valid(),
                                         schuld::Vorm::TussenKomma));
}

// The outcome waits for the whole chain after the home question. A Nee along the way makes the
// steps behind it inapplicable, and those count as ready.
EVariant ZQCSchuldTPlus1Vragen::VISToonUitkomstBox1(const EVariant&, bool, bool) {
    return EVariant(Valid() && kit::Ja(schuldGebruiktVoorEWVraag(0)) &&
                    KlaarOfNvt(renteVooruitbetaaldVraag(0)) && KlaarOfNvt(renteVooruitbetaald(0)) &&
                    KlaarOfNvt(nieuwBouwDepotVraag(0)) &&
                    KlaarOfNvt(ontvangenDepotVerrekenenMetBetaaldeRente(0)) &&
                    KlaarOfNvt(teVerrekenenDepotrente(0)));
}

EVariant ZQCSchuldTPlus1Vragen::VISToonUitkomstBox3(const EVariant&, bool, bool) {
    return EVariant(Valid() && kit::Ja(schuldBox3SituatieGelijkVraag(0)));
}

// One finished outcome is enough, even when the other part of the block still has open questions.
EVariant ZQCSchuldTPlus1Vragen::VISToonUitkomstTPlus1(const EVariant&, bool, bool) {
    return EVariant(Valid() && (Bool(VISToonUitkomstBox1()) || Bool(VISToonUitkomstBox3())));
}

// ---- Spending purposes ----

namespace {
// Only for direct children of the purposes block. The four further purposes sit one level deeper,
// under ZQCSchuldDoelOverig, and must not be passed here.
ZQCSchuldBestedingsdoelen* Doelen(Component* kind) {
    return static_cast<ZQCSchuldBestedingsdoelen*>(kind->Base());
}
}  // namespace

void ZQCSchuldDoelOverig::Create() {
    overigWerkVraag.Create(this, "overigWerkVraag", 1);
    tbsOnroerendeZaakVraag.Create(this, "tbsOnroerendeZaakVraag", 1);
    overigeOnroerendeZaakVraag.Create(this, "overigeOnroerendeZaakVraag", 1);
    aanmerkelijkbelangAandelenVraag.Create(this, "aanmerkelijkbelangAandelenVraag", 1);
}

void ZQCSchuldBestedingsdoelen::Create() {
    schuldSamenMetFipaVraag.Create(this, "schuldSamenMetFipaVraag", 1);
    hoofdDoelVolledigVraag.Create(this, "hoofdDoelVolledigVraag", 1);
    hoofdverblijfVraag.Create(this, "hoofdverblijfVraag", 1);
    consumptiefVraag.Create(this, "consumptiefVraag", 1);
    overigeVraag.Create(this, "overigeVraag", 1);
    overig.Create(this, "overig", 1);
}

ZQCSchuldSpecificatie* ZQCSchuldBestedingsdoelen::Schuld() const {
    return static_cast<ZQCSchuldSpecificatie*>(Base());
}

// A debt outside the next-year block always gets the purposes. Inside it they open only on a Nee
// to the box-3 question or the home question; while those are open or answered Ja, the short block
// stands alone.
bool ZQCSchuldBestedingsdoelen::Valid() {
    return Memo([&] {
        ZQCSchuldSpecificatie* s = Schuld();
        if (!s->Valid()) return false;
        ZQCSchuldTPlus1Vragen* m = s->miniWizard(0);
        return !m->Valid() || kit::Nee(m->schuldBox3SituatieGelijkVraag(0)) ||
               kit::Nee(m->schuldGebruiktVoorEWVraag(0));
    });
}

// Asks whether the account is held together with the fiscal partner, for the indications "02" and
// "03". It is not asked for a download partner, because then the debt's source says whether both
// persons hold it (HulpOvixSchuldZowelAangeverAlsPartner).
bool ZQCSchuldSamenMetFipaVraag::Valid() {
    return Memo([&] {
        ZQCSchuldBestedingsdoelen* d = Doelen(this);
        const EVariant indicatie = d->Schuld()->IndicatieGezamenlijkBelang();
        return d->Valid() && (IsTekst(indicatie, "02") || IsTekst(indicatie, "03")) &&
               !PartnerIsDownloadpartner() && kit::HeleJaarFiscalePartner();
    });
}

bool ZQCSchuldDoelHoofdDoelVolledigVraag::Valid() {
    return Memo([&] {
        ZQCSchuldBestedingsdoelen* d = Doelen(this);
        return d->Valid() && KlaarOfNvt(d->schuldSamenMetFipaVraag(0));
    });
}

// The order of the two partial purposes depends on the loan. A mortgage asks for the home first;
// another loan asks for consumer spending first and for the home once that is answered.
bool ZQCSchuldDoelHoofdverblijfVraag::Valid() {
    return Memo([&] {
        ZQCSchuldBestedingsdoelen* d = Doelen(this);
        return kit::Nee(d->hoofdDoelVolledigVraag(0)) &&
               (d->Schuld()->IsHypothecaireLening() || IsBeantwoord(d->consumptiefVraag(0)));
    });
}

// The mirror of the home question. Each of the two reads the other in one branch only, for
// opposite kinds of loan; dropping the test on the mortgage from either would make their Valid()
// methods call each other without end.
bool ZQCSchuldDoelConsumptiefVraag::Valid() {
    return Memo([&] {
        ZQCSchuldBestedingsdoelen* d = Doelen(this);
        return d->Valid() && kit::Nee(d->hoofdDoelVolledigVraag(0)) &&
               (!d->Schuld()->IsHypothecaireLening() ||
                (IsBeantwoord(d->hoofdverblijfVraag(0)) &&
                 Bool(d->VISOverwaardeVragenNietGetoondOfBeantwoord())));
    });
}

// Asked only when the last partial purpose was answered Ja: consumer spending for a mortgage, the
// home for another loan. For the home, the surplus-value questions shown with it must be ready
// first.
bool ZQCSchuldDoelOverigeVraag::Valid() {
    return Memo([&] {
        ZQCSchuldBestedingsdoelen* d = Doelen(this);
        if (!d->Valid()) return false;
        if (d->Schuld()->IsHypothecaireLening()) return kit::Ja(d->consumptiefVraag(0));
        return kit::Ja(d->hoofdverblijfVraag(0)) &&
               Bool(d->VISOverwaardeVragenNietGetoondOfBeantwoord());
    });
}

// Opens the list of further purposes in two ways: by Ja to "also for something else", or without
// that question when the last partial purpose was answered Nee. A mortgage with home Ja and
// consumer spending Nee takes the second way.
bool ZQCSchuldDoelOverig::Valid() {
    return Memo([&] {
        ZQCSchuldBestedingsdoelen* d = Doelen(this);
        if (!d->Valid()) return false;
        if (kit::Ja(d->overigeVraag(0))) return true;
        // The question applies but is open or answered Nee, so the list stays closed. Without this
        // test the case would fall through to the rules for a skipped question.
        if (d->overigeVraag(0)->Valid()) return false;
        if (d->Schuld()->IsHypothecaireLening()) return kit::Nee(d->consumptiefVraag(0));
        return kit::Nee(d->hoofdverblijfVraag(0)) &&
               Bool(d->VISOverwaardeVragenNietGetoondOfBeantwoord());
    });
}

// "Wholly for the main purpose" means the home for a mortgage but consumer spending for another
// loan, so only a mortgage may count that Ja as spent on the home.
bool ZQCSchuldBestedingsdoelen::HoofdverblijfDoel() {
    return kit::Ja(hoofdverblijfVraag(0)) ||
           (Schuld()->IsHypothecaireLening() && kit::Ja(hoofdDoelVolledigVraag(0)));
}

// Surplus value counts as a purpose of its own once the section's answer says it was not used for
// the new home. That answer is shared, so it adds the purpose to every valid debt of the section
// that financed the home.
EVariant ZQCSchuldBestedingsdoelen::HulpOverwaarde(const EVariant&, bool, bool) {
    return Memo([&] {
        return EVariant(Valid() && HoofdverblijfDoel() &&
                        kit::Nee(Schuld()->Sectie()->overwaardeGebruiktVoorNieuweWoning(0)));
    });
}

// True when nothing about surplus value is left to answer here. Asking whether the questions show
// can set the debt's latch (VISToonOverwaardeVraag), so this reading is not free of side effects.
EVariant ZQCSchuldBestedingsdoelen::VISOverwaardeVragenNietGetoondOfBeantwoord(const EVariant&,
                                                                               bool, bool) {
    return Memo([&] {
        if (!Valid()) return false;
        if (!Bool(Schuld()->VISToonOverwaardeVraag())) return true;
        ZQCSchulden* w = Schuld()->Sectie();
        return IsBeantwoord(w->overwaardeVerkoopNa2004(0)) &&
               KlaarOfNvt(w->overwaardeGebruiktVoorNieuweWoning(0));
    });
}

EVariant ZQCSchuldBestedingsdoelen::HulpAlleVragenBeantwoord() {
    if (!Valid()) return EVariant(false);
    ZQCSchuldDoelOverig* o = overig(0);
    // Only the main question must truly be answered; the others may also not apply. For a mortgage
    // wholly spent on the home the partial purposes drop out, and just the joint-account and
    // surplus-value questions can still hold this up.
    const bool klaar =
        KlaarOfNvt(schuldSamenMetFipaVraag(0)) && IsBeantwoord(hoofdDoelVolledigVraag(0)) &&
        KlaarOfNvt(hoofdverblijfVraag(0)) && KlaarOfNvt(consumptiefVraag(0)) &&
        Bool(VISOverwaardeVragenNietGetoondOfBeantwoord()) && KlaarOfNvt(overigeVraag(0)) &&
        KlaarOfNvt(o->overigWerkVraag(0)) && KlaarOfNvt(o->tbsOnroerendeZaakVraag(0)) &&
        KlaarOfNvt(o->overigeOnroerendeZaakVraag(0)) &&
        KlaarOfNvt(o->aanmerkelijkbelangAandelenVraag(0));
    return EVariant(klaar);
}

EVariant ZQCSchuldBestedingsdoelen::Hulp1VraagMetJaBeantwoord() {
    if (!Valid()) return EVariant(false);
    ZQCSchuldDoelOverig* o = overig(0);
    // The shares question is left out on purpose of the callers' rule: a debt whose only Ja is
    // there gets no account totals, no share and no prepaid or deposit steps, since they all test
    // this result.
    return EVariant(kit::Ja(hoofdDoelVolledigVraag(0)) || kit::Ja(hoofdverblijfVraag(0)) ||
                    kit::Ja(consumptiefVraag(0)) || kit::Ja(o->overigWerkVraag(0)) ||
                    kit::Ja(o->tbsOnroerendeZaakVraag(0)) ||
                    kit::Ja(o->overigeOnroerendeZaakVraag(0)));
}

// Counts purposes, where surplus value and a split between two persons add one each. A mortgage
// wholly for the home, with surplus value not used for the new one, gives 1 + 1 = 2 and so is not
// a single purpose.
EVariant ZQCSchuldBestedingsdoelen::HulpExact1BestedingsDoel() {
    if (!Valid()) return EVariant(false);
    ZQCSchuldDoelOverig* o = overig(0);
    int aantal = 0;
    for (CVraag* v :
         {static_cast<CVraag*>(hoofdDoelVolledigVraag(0)),
          static_cast<CVraag*>(hoofdverblijfVraag(0)), static_cast<CVraag*>(consumptiefVraag(0)),
          o->overigWerkVraag(0), o->tbsOnroerendeZaakVraag(0), o->overigeOnroerendeZaakVraag(0),
          o->aanmerkelijkbelangAandelenVraag(0)}) {
        if (kit::Ja(v)) ++aantal;
    }
    if (Bool(HulpOverwaarde())) ++aantal;
    // A box-1 purpose of a joint account of both persons is divided between them.
    ZQCSchuldSpecificatie* s = Schuld();
    ZQCGOM* root = ZQCGOM::Root();
    // With only Ja to other work on such an account the count becomes 2, so the debt is treated as
    // one that must be divided. Both box-1 purposes together still add just one.
    if ((kit::Ja(o->overigWerkVraag(0)) || kit::Ja(o->tbsOnroerendeZaakVraag(0))) && root &&
        Bool(root->Aangever()->GezamenlijkeAangifte()) && Bool(s->EnOfRekening()) &&
        s->IsBronGezamenlijk())
        ++aantal;
    return EVariant(aantal == 1);
}

// Looks only at the purpose that is asked first for this kind of loan, where TXTGedeeltelijk2
// accepts either one. The trailing space belongs to the text, so that it can be dropped into a
// sentence and vanish when empty.
EVariant ZQCSchuldBestedingsdoelen::TXTGedeeltelijk1(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    const bool ja = Schuld()->IsHypothecaireLening() ? kit::Ja(hoofdverblijfVraag(0))
                                                     : kit::Ja(consumptiefVraag(0));
    return ja ? kit::Tekst("gedeeltelijk ") : kit::LeegTekst();
}

EVariant ZQCSchuldBestedingsdoelen::TXTGedeeltelijk2(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return kit::Ja(hoofdverblijfVraag(0)) || kit::Ja(consumptiefVraag(0))
               ? kit::Tekst("gedeeltelijk ")
               : kit::LeegTekst();
}

EVariant ZQCSchuldBestedingsdoelen::ERRGeenSchuldDoelGeselecteerd(const EVariant&, bool, bool) {
    // The shares question needs its own test because Hulp1VraagMetJaBeantwoord ignores it. It must
    // really be Nee: a Ja there is a valid purpose, and while it is not answered there is no
    // error.
    return EVariant(Valid() && Bool(HulpAlleVragenBeantwoord()) &&
                    !Bool(Hulp1VraagMetJaBeantwoord()) &&
                    kit::Nee(overig(0)->aanmerkelijkbelangAandelenVraag(0)));
}

// A yes to "also for something else" that none of the four purposes after it takes up would be
// dropped without a word: the debt would go wholly to the purposes answered before it.
EVariant ZQCSchuldBestedingsdoelen::ERRGeenOverigDoelGeselecteerd(const EVariant&, bool, bool) {
    if (!Valid() || !kit::Ja(overigeVraag(0)) || !Bool(HulpAlleVragenBeantwoord()))
        return EVariant(false);
    ZQCSchuldDoelOverig* o = overig(0);
    return EVariant(!kit::Ja(o->overigWerkVraag(0)) && !kit::Ja(o->tbsOnroerendeZaakVraag(0)) &&
                    !kit::Ja(o->overigeOnroerendeZaakVraag(0)) &&
                    !kit::Ja(o->aanmerkelijkbelangAandelenVraag(0)));
}

// A "Nee" to "wholly for" the main purpose (the own home for a mortgage, consumer spending for
// another loan), followed by that purpose alone, would be dropped without a word: with one purpose
// the whole debt goes to it. Surplus value of a sold home is a purpose of its own here, and a yes
// to "also for something else" without a purpose has its own message.
EVariant ZQCSchuldBestedingsdoelen::ERRNietHelemaalZonderAnderDoel(const EVariant&, bool, bool) {
    if (!Valid() || !kit::Nee(hoofdDoelVolledigVraag(0)) || !Bool(HulpAlleVragenBeantwoord()) ||
        Bool(ERRGeenOverigDoelGeselecteerd()))
        return EVariant(false);
    CVraag* deels = Schuld()->IsHypothecaireLening() ? static_cast<CVraag*>(hoofdverblijfVraag(0))
                                                     : static_cast<CVraag*>(consumptiefVraag(0));
    // Example for a mortgage: wholly Nee, home Ja, consumer spending Nee and the four further
    // purposes Nee give a count of 1, so the message shows. Surplus value not used for the new
    // home makes it 2 and the message stays away.
    return EVariant(kit::Ja(deels) && Bool(HulpExact1BestedingsDoel()));
}

// ---- The account's totals and the person's share ----

namespace {
// Used for direct children of a debt; the parent's type is not checked.
ZQCSchuldSpecificatie* SchuldVan(Component* kind) {
    return static_cast<ZQCSchuldSpecificatie*>(kind->Base());
}
}  // namespace

void ZQCSchuldWaardeSchuld::Create() {
    begin.Create(this, "begin", 1);
    einde.Create(this, "einde", 1);
    rente.Create(this, "rente", 1);
}

// The totals wait until the purposes are complete, because the answers decide whether the balance
// at 1 January is needed.
bool ZQCSchuldWaardeSchuld::Valid() {
    return Memo([&] {
        ZQCSchuldSpecificatie* s = SchuldVan(this);
        ZQCSchuldBestedingsdoelen* d = s->bestedingsDoelen(0);
        return s->Valid() && Bool(d->HulpAlleVragenBeantwoord()) &&
               Bool(d->Hulp1VraagMetJaBeantwoord());
    });
}

bool ZQCSchuldWaardeSchuldBegin::Valid() {
    return Memo([&] {
        auto* totaal = static_cast<ZQCSchuldWaardeSchuld*>(Base());
        if (!totaal->Valid()) return false;
        ZQCSchuldSpecificatie* s = SchuldVan(totaal);
        ZQCSchuldBestedingsdoelen* d = s->bestedingsDoelen(0);
        ZQCSchulden* w = s->Sectie();
        // Both answers are the section's, so a sale with unused surplus value makes a mortgage ask
        // for its opening balance even when it was spent wholly on the home.
        const bool overwaarde = kit::Ja(w->overwaardeVerkoopNa2004(0)) &&
                                kit::Nee(w->overwaardeGebruiktVoorNieuweWoning(0));
        // Without surplus value, a mortgage wholly for the home skips the opening balance;
        // HulpSchuldOverzichtBegin then shows the pre-filled one.
        if (s->IsHypothecaireLening()) return kit::Nee(d->hoofdDoelVolledigVraag(0)) || overwaarde;
        ZQCSchuldDoelOverig* o = d->overig(0);
        // For another loan the question follows from any purpose other than the home. When the
        // home is the only Ja, the opening balance is not asked.
        return kit::Ja(d->hoofdDoelVolledigVraag(0)) || kit::Ja(d->consumptiefVraag(0)) ||
               overwaarde || kit::Ja(o->overigWerkVraag(0)) ||
               kit::Ja(o->tbsOnroerendeZaakVraag(0)) || kit::Ja(o->overigeOnroerendeZaakVraag(0)) ||
               kit::Ja(o->aanmerkelijkbelangAandelenVraag(0));
    });
}

void ZQCSchuldDeelEnOf::Create() {
    begin.Create(this, "begin", 1);
    einde.Create(this, "einde", 1);
    rente.Create(this, "rente", 1);
}

ZQCSchuldSpecificatie* ZQCSchuldDeelEnOf::Schuld() const {
    return static_cast<ZQCSchuldSpecificatie*>(Base());
}

// Asks for a share only after the totals, prepaid and deposit steps are ready, since its caps are
// computed from them. Indication "02" needs no share when filer and partner hold the account
// together, by the source or by their answer; the whole account then counts. Indication "03" needs
// one in either case.
bool ZQCSchuldDeelEnOf::Valid() {
    return Memo([&] {
        ZQCSchuldSpecificatie* s = Schuld();
        ZQCSchuldBestedingsdoelen* d = s->bestedingsDoelen(0);
        if (!s->Valid() || !Bool(d->HulpAlleVragenBeantwoord()) ||
            !Bool(d->Hulp1VraagMetJaBeantwoord()) || !s->StappenIngevuld(true))
            return false;
        const EVariant indicatie = s->IndicatieGezamenlijkBelang();
        return (IsTekst(indicatie, "02") && !s->HulpOvixSchuldZowelAangeverAlsPartner() &&
                !kit::Ja(d->schuldSamenMetFipaVraag(0))) ||
               IsTekst(indicatie, "03");
    });
}

// A share of a balance makes sense only beside the account's own balance, so it waits until that
// is filled. Where the opening balance is not asked, its share is not asked either.
bool ZQCSchuldDeelEnOfBegin::Valid() {
    return Memo([&] {
        auto* deel = static_cast<ZQCSchuldDeelEnOf*>(Base());
        return deel->Valid() && kit::Gevuld(BedragVan(deel->Schuld()->totaleSchuld(0)->begin(0)));
    });
}

bool ZQCSchuldDeelEnOfEind::Valid() {
    return Memo([&] {
        auto* deel = static_cast<ZQCSchuldDeelEnOf*>(Base());
        return deel->Valid() && kit::Gevuld(BedragVan(deel->Schuld()->totaleSchuld(0)->einde(0)));
    });
}

// Under "03" the account has holders besides the couple, so their joint share is asked. Both hold
// it if the source covers both and the partner is a download partner, or if they answered so.
bool ZQCSchuldDeelEnOf::HulpDeelUitvraagSamen() {
    ZQCSchuldSpecificatie* s = Schuld();
    return Valid() && IsTekst(s->IndicatieGezamenlijkBelang(), "03") &&
           (s->HulpOvixSchuldZowelAangeverAlsPartner() ||
            kit::Ja(s->bestedingsDoelen(0)->schuldSamenMetFipaVraag(0)));
}

bool ZQCSchuldDeelEnOf::HulpDeelUitvraagPartner() {
    return Schuld()->IsBronAlleenVanPartner();
}

namespace {
// The order matters: a debt that comes from the partner alone stays the partner's share, even when
// the joint-account question was answered Ja and HulpDeelUitvraagSamen holds as well.
schuld::Deel DeelVan(ZQCSchuldDeelEnOf* deel) {
    if (!deel->Valid()) return schuld::Deel::Geen;
    if (deel->HulpDeelUitvraagPartner()) return schuld::Deel::Partner;
    if (deel->HulpDeelUitvraagSamen()) return schuld::Deel::Samen;
    return schuld::Deel::Eigen;
}
// Gives an empty text when no share is asked, so the label disappears together with its field.
EVariant Label(ZQCSchuldDeelEnOf* deel, schuld::Label label, const std::string& datum,
               const std::string& verminderd = "") {
    const schuld::Deel wie = DeelVan(deel);
    if (wie == schuld::Deel::Geen) return kit::LeegTekst();
    return kit::Tekst(schuld::DeelLabel(label, wie, datum, kit::Jaar(), verminderd, NaamPartner()));
}
}  // namespace

EVariant ZQCSchuldDeelEnOf::TXTDeelVanDeWaardeOpBeginHoofdletter(const EVariant&, bool, bool) {
    return Memo([&] { return Label(this, schuld::Label::WaardeOpBegin, Datum(1, 1)); });
}

EVariant ZQCSchuldDeelEnOf::TXTDeelVanDeWaardeOpEindeHoofdletter(const EVariant&, bool, bool) {
    return Memo([&] { return Label(this, schuld::Label::WaardeOpEinde, Datum(31, 12)); });
}

EVariant ZQCSchuldDeelEnOf::TXTDeelVanBetaaldeRenteHoofdletter(const EVariant&, bool, bool) {
    return Memo([&] {
        // The words of the reduction may be empty, when neither prepaid nor deposit interest is
        // asked; the label then names the interest alone.
        const EVariant verminderd =
            TXTVerminderdMetVooruitBetaaldeRenteOfDepotRenteOfVooruitBetaaldeRenteEnDepotrente();
        return Label(this, schuld::Label::BetaaldeRenteHoofdletter, "",
                     verminderd.IsNil() ? "" : verminderd.Get());
    });
}

EVariant ZQCSchuldDeelEnOf::TXTDeelVanDeWaarde(const EVariant&, bool, bool) {
    return Memo([&] { return Label(this, schuld::Label::DeelVanDeWaarde, ""); });
}

EVariant ZQCSchuldDeelEnOf::TXTDeelVanBetaaldeRente(const EVariant&, bool, bool) {
    return Memo([&] { return Label(this, schuld::Label::BetaaldeRente, ""); });
}

EVariant ZQCSchuldDeelEnOf::
    TXTVerminderdMetVooruitBetaaldeRenteOfDepotRenteOfVooruitBetaaldeRenteEnDepotrente() {
    if (!Valid()) return kit::LeegTekst();
    ZQCSchuldSpecificatie* s = Schuld();
    return kit::Tekst(schuld::Verminderd(s->renteVooruitbetaald(0)->Valid(),
                                         s->teVerrekenenDepotrente(0)->Valid(),
                                         schuld::Vorm::Komma));
}

// Same reductions as the form above, but without the comma before them, for labels that run on.
EVariant ZQCSchuldDeelEnOf::
    TXTVerminderdMetVooruitBetaaldeRenteOfDepotRenteOfVooruitBetaaldeRenteEnDepotrenteZonderComa(
        const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    ZQCSchuldSpecificatie* s = Schuld();
    return kit::Tekst(schuld::Verminderd(s->renteVooruitbetaald(0)->Valid(),
                                         s->teVerrekenenDepotrente(0)->Valid(),
                                         schuld::Vorm::ZonderKomma));
}

EVariant ZQCSchuldDeelEnOf::TXTVooruitbetaaldeRente(const EVariant&, bool, bool) {
    // Tested on the deposit interest, as the label it completes asks.
    if (!Valid() || !Schuld()->teVerrekenenDepotrente(0)->Valid()) return kit::LeegTekst();
    return kit::Tekst(schuld::Verminderd(true, false, schuld::Vorm::ZonderKomma));
}

// The share may equal the account's balance but not exceed it. Below it there is no error here, as
// the rest can belong to other holders.
EVariant ZQCSchuldDeelEnOf::ERRBeginUwDeelGroterDanSchuldOpRekening(const EVariant&, bool, bool) {
    return Memo([&] {
        return Valid() && BedragVan(begin(0)) > BedragVan(Schuld()->totaleSchuld(0)->begin(0));
    });
}

EVariant ZQCSchuldDeelEnOf::ERREindeUwDeelGroterDanSchuldOpRekening(const EVariant&, bool, bool) {
    return Memo([&] {
        return Valid() && BedragVan(einde(0)) > BedragVan(Schuld()->totaleSchuld(0)->einde(0));
    });
}

// The share is held against the interest that remains after the reductions, not against what was
// paid on the account. With 1000 paid, 200 prepaid and 100 deposit interest the cap is 700, so 701
// is an error.
EVariant ZQCSchuldDeelEnOf::ERRUwDeelGroterDanRenteOpRekening(const EVariant&, bool, bool) {
    return Memo([&] {
        ZQCSchuldSpecificatie* s = Schuld();
        return Valid() &&
               BedragVan(rente(0)) > schuld::PlafondRente(BedragVan(s->totaleSchuld(0)->rente(0)),
                                                          BedragVan(s->renteVooruitbetaald(0)),
                                                          BedragVan(s->teVerrekenenDepotrente(0)));
    });
}

// ---- Prepaid interest and the construction deposit ----

bool ZQCSchuldRenteVooruitbetaaldVraag::Valid() {
    // Prepaid interest matters only for a debt on the main residence. The question also waits for
    // the account's interest, because the amount that follows is checked against it.
    return Memo([&] {
        ZQCSchuldSpecificatie* s = SchuldVan(this);
        ZQCSchuldBestedingsdoelen* d = s->bestedingsDoelen(0);
        return s->Valid() && s->IsRenteVooruitBetaald() && Bool(d->HulpAlleVragenBeantwoord()) &&
               Bool(d->Hulp1VraagMetJaBeantwoord()) && KlaarOfNvt(s->totaleSchuld(0)->rente(0)) &&
               d->HoofdverblijfDoel();
    });
}

bool ZQCSchuldRenteVooruitbetaald::Valid() {
    return Memo([&] {
        ZQCSchuldSpecificatie* s = SchuldVan(this);
        return s->Valid() && kit::Ja(s->renteVooruitbetaaldVraag(0));
    });
}

// Calls StappenIngevuld(false), which leaves out the deposit steps. With true, this question would
// wait for its own answer and Valid() would call itself.
bool ZQCBouwdepotVraag::Valid() {
    return Memo([&] {
        ZQCSchuldSpecificatie* s = SchuldVan(this);
        ZQCSchuldBestedingsdoelen* d = s->bestedingsDoelen(0);
        return s->Valid() && ZQCSchuldSpecificatie::BouwdepotMetRente() &&
               Bool(d->HulpAlleVragenBeantwoord()) && Bool(d->Hulp1VraagMetJaBeantwoord()) &&
               s->StappenIngevuld(false) && d->HoofdverblijfDoel();
    });
}

bool ZQCBouwdepotVerrekenenVraag::Valid() {
    return Memo([&] {
        ZQCSchuldSpecificatie* s = SchuldVan(this);
        return s->Valid() && kit::Ja(s->nieuwBouwDepotVraag(0));
    });
}

bool ZQCTeVerrekenenDepotrente::Valid() {
    return Memo([&] {
        ZQCSchuldSpecificatie* s = SchuldVan(this);
        return s->Valid() && kit::Ja(s->ontvangenDepotVerrekenenMetBetaaldeRente(0));
    });
}

EVariant ZQCSchuldRenteVooruitbetaald::ERRVooruitBetaaldeRenteGroterDanBetaaldeRente(
    const EVariant&, bool, bool) {
    // Here the user has filled in the account's interest, so that amount is the limit instead of
    // the pre-filled one.
    return EVariant(Valid() && Bedrag() > BedragVan(SchuldVan(this)->totaleSchuld(0)->rente(0)));
}

EVariant ZQCTeVerrekenenDepotrente::ERRTeVerrekenenDepotrenteGroterDanBetaaldeRente(const EVariant&,
                                                                                    bool, bool) {
    // Prepaid and deposit interest share one limit: with 1000 paid and 300 prepaid, at most 700
    // can be set off.
    ZQCSchuldSpecificatie* s = SchuldVan(this);
    return EVariant(Valid() && Bedrag() > BedragVan(s->totaleSchuld(0)->rente(0)) -
                                              BedragVan(s->renteVooruitbetaald(0)));
}

// ---- One debt ----

void ZQCSchuldSpecificatie::Create() {
    // One instance of each part hangs under the debt; the methods reach it with index 0, and the
    // parts reach the debt through Base().
    schuldOvixSaldo.Create(this, "schuldOvixSaldo", 1);
    miniWizard.Create(this, "miniWizard", 1);
    bestedingsDoelen.Create(this, "bestedingsDoelen", 1);
    totaleSchuld.Create(this, "totaleSchuld", 1);
    renteVooruitbetaaldVraag.Create(this, "renteVooruitbetaaldVraag", 1);
    renteVooruitbetaald.Create(this, "renteVooruitbetaald", 1);
    schuldDeelEnOf.Create(this, "schuldDeelEnOf", 1);
    verdelingDoelen.Create(this, "verdelingDoelen", 1);
    verdelingBox1Box3.Create(this, "verdelingBox1Box3", 1);
    nieuwBouwDepotVraag.Create(this, "nieuwBouwDepotVraag", 1);
    ontvangenDepotVerrekenenMetBetaaldeRente.Create(this,
                                                    "ontvangenDepotVerrekenenMetBetaaldeRente", 1);
    teVerrekenenDepotrente.Create(this, "teVerrekenenDepotrente", 1);
}

ZQCSchulden* ZQCSchuldSpecificatie::Sectie() const {
    return static_cast<ZQCSchulden*>(Base());
}

// A removed debt is invalid, and since its steps test this first, they disappear with it. A debt
// that lacks its kind, source, description or account number in the pre-filled data is left out in
// the same way.
bool ZQCSchuldSpecificatie::Valid() {
    return Memo([&] {
        return Sectie()->Valid() && !Bool(bVerwijderd) && !sLeningSoort.IsNil() && !cBron.IsNil() &&
               !sOmschrijving.IsNil() && !sRekeningNr.IsNil();
    });
}

// The source is one letter: 'a' for the filer, 'p' for the partner, 'b' for both. A debt of source
// 'b' therefore answers true here and in IsBronPartner; IsBronAlleenVanPartner tells the partner's
// own debts apart.
bool ZQCSchuldSpecificatie::IsBronAangever() {
    return Memo([&] {
        const unsigned char b = Bron().Byte();
        return Valid() && (b == 'a' || b == 'b');
    });
}

bool ZQCSchuldSpecificatie::IsBronPartner() {
    return Memo([&] {
        const unsigned char b = Bron().Byte();
        return Valid() && (b == 'p' || b == 'b');
    });
}

bool ZQCSchuldSpecificatie::IsBronAlleenVanPartner() {
    return Valid() && Bron().Byte() == 'p';
}

bool ZQCSchuldSpecificatie::IsBronGezamenlijk() {
    return Memo([&] { return Valid() && Bron().Byte() == 'b'; });
}

bool ZQCSchuldSpecificatie::IsHypothecaireLening() {
    return Memo([&] { return Valid() && IsTekst(LeningSoort(), "51"); });
}

// Two codes for the kind of interest count as prepaid; with another or an empty code the prepaid
// questions stay away.
bool ZQCSchuldSpecificatie::IsRenteVooruitBetaald() {
    return Memo([&] {
        const EVariant soort = SoortRente();
        return Valid() && (IsTekst(soort, "22") || IsTekst(soort, "24"));
    });
}

bool ZQCSchuldSpecificatie::HulpOvixSchuldZowelAangeverAlsPartner() {
    return Valid() && IsBronGezamenlijk() && PartnerIsDownloadpartner();
}

// For a mortgage, surplus value that was not used for the new home undoes "wholly", as part of the
// debt then has another purpose. While that question is open the answer still counts as wholly.
EVariant ZQCSchuldSpecificatie::HulpHoofdDoelVolledig() {
    return Memo([&] {
        if (!Valid()) return false;
        ZQCSchuldBestedingsdoelen* d = bestedingsDoelen(0);
        if (IsHypothecaireLening())
            return kit::Ja(d->hoofdDoelVolledigVraag(0)) &&
                   !kit::Nee(Sectie()->overwaardeGebruiktVoorNieuweWoning(0));
        return kit::Ja(d->hoofdDoelVolledigVraag(0));
    });
}

// Whether the steps up to the prepaid amount are ready, with depot also the three deposit steps.
// The share asks with true because the deposit interest lowers its cap; the deposit question
// itself must ask with false.
bool ZQCSchuldSpecificatie::StappenIngevuld(bool depot) {
    const bool voor = KlaarOfNvt(totaleSchuld(0)->rente(0)) &&
                      KlaarOfNvt(renteVooruitbetaaldVraag(0)) && KlaarOfNvt(renteVooruitbetaald(0));
    return voor && (!depot || (KlaarOfNvt(nieuwBouwDepotVraag(0)) &&
                               KlaarOfNvt(ontvangenDepotVerrekenenMetBetaaldeRente(0)) &&
                               KlaarOfNvt(teVerrekenenDepotrente(0))));
}

// The full check: purposes, totals' interest, prepaid and deposit steps and the three share
// amounts. It tests the section's validity, while the purposes block tests the debt's.
EVariant ZQCSchuldSpecificatie::HulpAlleVragenBeantwoord() {
    ZQCSchuldBestedingsdoelen* d = bestedingsDoelen(0);
    ZQCSchuldDeelEnOf* deel = schuldDeelEnOf(0);
    return EVariant(Sectie()->Valid() && Bool(d->HulpAlleVragenBeantwoord()) &&
                    Bool(d->Hulp1VraagMetJaBeantwoord()) && StappenIngevuld(true) &&
                    KlaarOfNvt(deel->begin(0)) && KlaarOfNvt(deel->einde(0)) &&
                    KlaarOfNvt(deel->rente(0)));
}

// Looks at the pre-filled bank accounts of filer and partner, not at this debt: one deposit with
// interest above 0 in either set makes the deposit question possible for each debt on the home.
bool ZQCSchuldSpecificatie::BouwdepotMetRente() {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return false;
    for (ZQCAangifte* aangifte : {static_cast<ZQCAangifte*>(root->Aangever()),
                                  static_cast<ZQCAangifte*>(root->Partner())}) {
        ZQCOvix* ovix = aangifte->ovix(0);
        if (ovix->bezittingen(0)->bankRekening(0)->HulpBouwdepotMetBouwRenteGroter0()) return true;
    }
    return false;
}

// This condition and the next exclude each other: one is for mortgages, the other for other loans,
// both while the purposes are asked.
EVariant ZQCSchuldSpecificatie::VIS_VIWLNRH1(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && IsHypothecaireLening() && bestedingsDoelen(0)->Valid(); });
}

EVariant ZQCSchuldSpecificatie::VIS_VIWLNRH2(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && !IsHypothecaireLening() && bestedingsDoelen(0)->Valid(); });
}

// The overview shows every debt's balance at 1 January: the user's amount where the help asks
// for it, else the lender's pre-filled balance, also once the debt is specified without that
// question (a mortgage spent wholly on the home keeps the balance it started the year with).
EVariant ZQCSchuldSpecificatie::VISSchuldOverzichtBegin(const EVariant&, bool, bool) {
    return EVariant(Valid());
}

EVariant ZQCSchuldSpecificatie::HulpSchuldOverzichtBegin(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    // The fallback depends on the question, not on its answer: once the opening balance is asked,
    // an unfilled field shows as empty and the lender's figure no longer appears.
    ZQCSchuldWaardeSchuld* t = totaleSchuld(0);
    return t->Valid() && t->begin(0)->Valid() ? BedragVan(t->begin(0))
                                              : schuldOvixSaldo(0)->Begin();
}

// Once the totals are asked, the user's closing balance replaces the pre-filled one, even while it
// is still empty.
EVariant ZQCSchuldSpecificatie::HulpSchuldOverzichtEinde(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    ZQCSchuldWaardeSchuld* t = totaleSchuld(0);
    return t->Valid() ? BedragVan(t->einde(0)) : schuldOvixSaldo(0)->Einde();
}

// Shows the interest on the whole account, before any reduction or share; the amount to be placed
// comes from HulpPlafondBetaaldeRente.
EVariant ZQCSchuldSpecificatie::HulpSchuldOverzichtBetaaldeRente(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    ZQCSchuldWaardeSchuld* t = totaleSchuld(0);
    return t->Valid() ? BedragVan(t->rente(0)) : schuldOvixSaldo(0)->Rente();
}

// The cap that the parts of this debt are measured against: the person's share when one is asked,
// otherwise the whole account. A share that is asked but not yet filled gives an empty cap, not
// the account's balance.
EVariant ZQCSchuldSpecificatie::HulpPlafondSchuldBegin(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        ZQCSchuldDeelEnOf* deel = schuldDeelEnOf(0);
        return deel->Valid() ? BedragVan(deel->begin(0)) : BedragVan(totaleSchuld(0)->begin(0));
    });
}

EVariant ZQCSchuldSpecificatie::HulpPlafondSchuldEinde(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        ZQCSchuldDeelEnOf* deel = schuldDeelEnOf(0);
        return deel->Valid() ? BedragVan(deel->einde(0)) : BedragVan(totaleSchuld(0)->einde(0));
    });
}

EVariant ZQCSchuldSpecificatie::HulpPlafondBetaaldeRente(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        ZQCSchuldDeelEnOf* deel = schuldDeelEnOf(0);
        // A share is entered after the reductions, so it is used as it stands; subtracting again
        // would count them twice. Without a share, 1000 paid less 200 prepaid and 100 deposit
        // interest gives a cap of 700.
        if (deel->Valid()) return BedragVan(deel->rente(0));
        return schuld::PlafondRente(BedragVan(totaleSchuld(0)->rente(0)),
                                    BedragVan(renteVooruitbetaald(0)),
                                    BedragVan(teVerrekenenDepotrente(0)));
    });
}

EVariant ZQCSchuldSpecificatie::TXTDeOfDeelVanBetaaldeRente(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegTekst();
        // When no share is asked DeelVan gives Geen, and the words are those for the whole
        // interest paid.
        return kit::Tekst(schuld::DeOfDeelVanBetaaldeRente(DeelVan(schuldDeelEnOf(0)), kit::Jaar(),
                                                           NaamPartner()));
    });
}

// The interest cap in words: a share is entered already reduced, and its label says by what, so
// the same reduction follows the share's words as it follows the account's interest.
EVariant ZQCSchuldSpecificatie::TXTTeVerdelenRente(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    const EVariant rente = TXTDeOfDeelVanBetaaldeRente();
    return kit::Tekst((rente.IsNil() ? std::string() : std::string(rente.Get())) +
                      schuld::Verminderd(renteVooruitbetaald(0)->Valid(),
                                         teVerrekenenDepotrente(0)->Valid(),
                                         schuld::Vorm::TussenKomma));
}

// Yields an amount, not a text: the deposit interest in the pre-filled bank accounts of filer and
// partner together. It is empty for an invalid debt or without a root.
EVariant ZQCSchuldSpecificatie::TXTDepotrente(const EVariant&, bool, bool) {
    EVariant totaal = kit::LeegBedrag();
    ZQCGOM* root = ZQCGOM::Root();
    if (!Valid() || !root) return totaal;
    for (ZQCAangifte* aangifte :
         {static_cast<ZQCAangifte*>(root->Aangever()), static_cast<ZQCAangifte*>(root->Partner())})
        totaal += aangifte->ovix(0)->bezittingen(0)->bankRekening(0)->HulpTotaalDepotrente();
    return totaal;
}

// The sale question is answered once for the section but shown under particular debts. The debt's
// own latch remembers that it showed there, so it stays after being answered, while a debt first
// marked for the home later on does not show it.
EVariant ZQCSchuldSpecificatie::VISToonOverwaardeVraag(const EVariant&, bool, bool) {
    return Memo([&] {
        const schuld::Overwaarde o = schuld::ToonOverwaarde(
            bestedingsDoelen(0)->HoofdverblijfDoel(),
            IsBeantwoord(Sectie()->overwaardeVerkoopNa2004(0)), Bool(bToonOverwaardeVraag));
        // The latch is written once, when it goes from unset to set: outside the undo log and
        // unannounced, and the evaluation pass starts again for what read it unset.
        if (o.zetten) {
            bToonOverwaardeVraag = EVariant(true);
            Cache::Reset();
        }
        return o.tonen;
    });
}

EVariant ZQCSchuldSpecificatie::VISToonSchuldVanTekst(const EVariant&, bool, bool) {
    if (!Valid() || !kit::HeleJaarFiscalePartner()) return EVariant(false);
    // A debt of the partner alone always gets the text, so the reader sees whose it is. A debt
    // that includes the filer gets it only for a joint indication, and not with a download
    // partner.
    if (!IsBronAangever()) return EVariant(true);
    const EVariant indicatie = IndicatieGezamenlijkBelang();
    return EVariant(!PartnerIsDownloadpartner() &&
                    (IsTekst(indicatie, "02") || IsTekst(indicatie, "03")));
}

// One of the two outcomes is enough, so the home's row also appears for a debt with interest but
// no closing balance.
EVariant ZQCSchuldSpecificatie::VISBox1EigenWoningUitkomst(const EVariant&, bool, bool) {
    return Memo([&] {
        return Valid() && (!BDRBox1EigenWoningSchuldWaarde3112().IsNil() ||
                           !BDRBox1EigenWoningSchuldRente().IsNil());
    });
}

// The four rows for other work and real estate follow one pattern: a row shows for a person as
// soon as that person has an outcome at either date, so filer and partner can appear apart.
EVariant ZQCSchuldSpecificatie::VISBox1OverigWerkUitkomstAangever(const EVariant&, bool, bool) {
    return Memo([&] {
        return Valid() && (!BDRBox1OverigWerk0101Aangever().IsNil() ||
                           !BDRBox1OverigWerk3112Aangever().IsNil());
    });
}

EVariant ZQCSchuldSpecificatie::VISBox1OverigWerkUitkomstPartner(const EVariant&, bool, bool) {
    return Memo([&] {
        return Valid() &&
               (!BDRBox1OverigWerk0101Partner().IsNil() || !BDRBox1OverigWerk3112Partner().IsNil());
    });
}

EVariant ZQCSchuldSpecificatie::VISBox1OnroerendeZaakUitkomstAangever(const EVariant&, bool, bool) {
    return Memo([&] {
        return Valid() && (!BDRBox1OnroerendeZaak0101Aangever().IsNil() ||
                           !BDRBox1OnroerendeZaak3112Aangever().IsNil());
    });
}

EVariant ZQCSchuldSpecificatie::VISBox1OnroerendeZaakUitkomstPartner(const EVariant&, bool, bool) {
    return Memo([&] {
        return Valid() && (!BDRBox1OnroerendeZaak0101Partner().IsNil() ||
                           !BDRBox1OnroerendeZaak3112Partner().IsNil());
    });
}

// Box 2 is judged by the answer and not by an amount, which is why it is kept out of the count
// below.
EVariant ZQCSchuldSpecificatie::VISBox2SchuldUitkomst(const EVariant&, bool, bool) {
    return Memo([&] {
        return Valid() &&
               kit::Ja(bestedingsDoelen(0)->overig(0)->aanmerkelijkbelangAandelenVraag(0));
    });
}

EVariant ZQCSchuldSpecificatie::VISBox3SchuldUitkomst(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && !BDRBox3SchuldWaarde0101().IsNil(); });
}

// Counts the rows for box 1 and box 3, per person where they are split. A debt divided between the
// home and box 3 gives 2; other work split between filer and partner also gives 2, though it is
// one purpose.
EVariant ZQCSchuldSpecificatie::AantalBoxResultaatTeksten() {
    return Memo([&] {
        if (!Valid()) return EVariant(WS_GETAL);
        int aantal = 0;
        for (const EVariant& v :
             {VISBox1EigenWoningUitkomst(), VISBox1OnroerendeZaakUitkomstAangever(),
              VISBox1OnroerendeZaakUitkomstPartner(), VISBox1OverigWerkUitkomstAangever(),
              VISBox1OverigWerkUitkomstPartner(), VISBox3SchuldUitkomst()})
            if (Bool(v)) ++aantal;
        return EVariant(aantal);
    });
}

EVariant ZQCSchuldSpecificatie::VIS1BoxResultaat(const EVariant&, bool, bool) {
    return EVariant(Valid() && Int(AantalBoxResultaatTeksten()) == 1);
}

EVariant ZQCSchuldSpecificatie::VIS2OfMeerBoxResultaten(const EVariant&, bool, bool) {
    return EVariant(Valid() && Int(AantalBoxResultaatTeksten()) >= 2);
}

// A count of 0 is not enough to say that the debt stays out of the return, because a box-2 debt
// also counts 0. Hence the separate test.
EVariant ZQCSchuldSpecificatie::VISSchuldNietVermeldenInAangifte(const EVariant&, bool, bool) {
    return EVariant(Valid() && Int(AantalBoxResultaatTeksten()) == 0 &&
                    !Bool(VISBox2SchuldUitkomst()));
}

// The outcome of the full path, shown once the debt's window was finished. A next-year debt
// settled by the short block has no valid purposes block and shows its outcome through
// VISToonUitkomstTPlus1.
EVariant ZQCSchuldSpecificatie::VISToonUitkomstNietTPlus1(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && bestedingsDoelen(0)->Valid() && Bool(Done()); });
}

// Box 3 can be reached by the full path or by the short next-year block; the full path is tried
// first.
EVariant ZQCSchuldSpecificatie::VISBox3AlsVermogenInBox3(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    if (Bool(VISToonUitkomstNietTPlus1()) && Bool(VISBox3SchuldUitkomst())) return EVariant(true);
    ZQCSchuldTPlus1Vragen* m = miniWizard(0);
    return EVariant(Bool(m->VISToonUitkomstTPlus1()) && Bool(m->VISToonUitkomstBox3()));
}

// A debt finished in its window stays to be specified while an answer given since (a home sold
// with surplus value that was not used for the new one) left its split or its division over
// purposes without the amounts it asks for: else nothing of it would reach the return.
bool ZQCSchuldSpecificatie::Gespecificeerd() {
    return Bool(Done()) && !verdelingBox1Box3(0)->OpenBedragen() &&
           !verdelingDoelen(0)->OpenBedragen();
}

// On a valid debt exactly one of "specify" and "change" shows, since both test Gespecificeerd. The
// error further down uses the same condition as this one, so it clears at the moment the button
// changes.
EVariant ZQCSchuldSpecificatie::VISSpecificeer(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && !Gespecificeerd(); });
}

EVariant ZQCSchuldSpecificatie::VISWijzig(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && Gespecificeerd(); });
}

EVariant ZQCSchuldSpecificatie::ERRVulSpecificatieIn(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Gespecificeerd());
}

EVariant ZQCSchuldSpecificatie::ACTbDone(const EVariant&, bool, bool) {
    // Writes the mark only when it changes, so repeating the action leaves the cache alone. After
    // a change the reset is needed, because Gespecificeerd and the outcome rows were memoised with
    // the old mark.
    if (!Bool(bDone)) {
        Done(EVariant(true), true, false);
        Cache::Reset();
    }
    return EVariant(true);
}

EVariant ZQCSchuldSpecificatie::ACTVerwijder(const EVariant&, bool, bool) {
    // An invalid debt, which includes one already removed, returns true without a question.
    if (!Valid()) return EVariant(true);
    ModelHost& host = ModelHost::get();
    const int antwoord =
        host.ShowMessage(msg::kWaarschuwing, host.GetMelding(kMeldingVerwijderen, nullptr),
                         msg::kStijlJaNee, nullptr);
    // Any answer other than Ja leaves the debt as it was; nothing has been written up to this
    // point.
    if (antwoord != msg::kAntwoordJa) return EVariant(false);
    // Outside the undo log: a rolled-back screen keeps the removal and restores the wizard's
    // done mark.
    bVerwijderd = EVariant(true);
    // The section's done mark is cleared, so the wizard has to be finished again without this
    // debt.
    Sectie()->Done(EVariant(false), true, false);
    // The reset goes after both writes and before the refresh; otherwise the screen would be
    // redrawn from memoised results in which the debt is still valid.
    Cache::Reset();
    ZQCModelHost::get().HostRefreshCurrentScreen();
    return EVariant(true);
}

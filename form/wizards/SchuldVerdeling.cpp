// What becomes of one debt of the debts wizard: its split between the main residence and box 3,
// its division over several spending purposes, its outcomes per box (own home, other work and
// property made available per person, box 3) and its values for the outgoing message. The rules
// gather the answers here; the arithmetic is in SchuldRekenen.

#include <array>
#include <string>

#include "form/return/ZQCGOM.h"
#include "form/return/text/ZQCTxtRepl.h"
#include "form/wizards/SchuldRekenen.h"
#include "form/wizards/SchuldSpecificatie.h"
#include "form/wizards/SchuldWizard.h"
#include "runtime/blocks/RegelKit.h"

namespace {

bool Ja(CVraag* v) {
    return v->Ja();
}
// An amount as the screens read it: empty while it does not apply.
EVariant Lees(CBedrag* b) {
    return b->Bedrag();
}
// The cast is unchecked, so this works only for a direct child of the debt. The split and the
// division qualify; their rows sit deeper and must climb through Split or Deling first.
ZQCSchuldSpecificatie* SchuldBoven(const Component* kind) {
    return static_cast<ZQCSchuldSpecificatie*>(kind->Base());
}

}  // namespace

// ---- The split between the main residence and box 3 ----

void ZQCSchuldVerdelingBox1Box3::Create() {
    // The rows are created with the split as their owner, and the rules below depend on that:
    // Split() takes a row's Base() and casts it straight to this type. Putting a row under another
    // component would make that cast wrong without any error.
    schuldSaldoBegin.Create(this, "schuldSaldoBegin", 1);
    schuldSaldoEinde.Create(this, "schuldSaldoEinde", 1);
    zelfVerdeeldeRente.Create(this, "zelfVerdeeldeRente", 1);
    automatischVerdeeldeRente.Create(this, "automatischVerdeeldeRente", 1);
    opgenomenEnAfgelostVraag.Create(this, "opgenomenEnAfgelostVraag", 1);
    meerdereRentePercentagesVraag.Create(this, "meerdereRentePercentagesVraag", 1);
}

ZQCSchuldSpecificatie* ZQCSchuldVerdelingBox1Box3::Schuld() const {
    return SchuldBoven(this);
}

// A debt for the main residence, not spent wholly on it, of which part belongs in box 3 and
// none in box 1 or box 2 otherwise.
bool ZQCSchuldVerdelingBox1Box3::Valid() {
    // The order of the tests goes from the debt as a whole to its purposes. The outcome also
    // steers the division over the purposes, whose own Valid() demands that this one is false.
    // This rule must therefore not consult the division, or the two would call each other without
    // end.
    return Memo([&] {
        ZQCSchuldSpecificatie* s = Schuld();
        if (!s->Valid()) return false;
        // Nothing is decided while questions are still open, so the split does not appear and
        // disappear as the user works through them.
        if (!Bool(s->HulpAlleVragenBeantwoord()) || Bool(s->HulpHoofdDoelVolledig())) return false;
        ZQCSchuldBestedingsdoelen* d = s->bestedingsDoelen(0);
        if (!d->HoofdverblijfDoel()) return false;
        ZQCSchuldDoelOverig* o = d->overig(0);
        // At least one ground for a box 3 part is needed. The question on surplus value is tested
        // for "not no" instead of "yes", so it counts as a ground in any state but an explicit no.
        // When it is no, a yes to consumption or to other property is required.
        if (!s->Sectie()->overwaardeGebruiktVoorNieuweWoning(0)->Nee() &&
            !Ja(d->consumptiefVraag(0)) && !Ja(o->overigeOnroerendeZaakVraag(0)))
            return false;
        // One yes among these three rules the split out, because two parts cannot hold work,
        // property made available or shares. Such a debt can then fall to the division, which has
        // separate rows for the first two.
        return !Ja(o->overigWerkVraag(0)) && !Ja(o->tbsOnroerendeZaakVraag(0)) &&
               !Ja(o->aanmerkelijkbelangAandelenVraag(0));
    });
}

// Turns three yes/no facts into one code: surplus value, other property and consumption, in that
// order. The result is -1 while the split does not apply, a value that none of the
// VISUitkomstSituatie rules compares with, so all of those are then false.
int ZQCSchuldVerdelingBox1Box3::HulpBestedingsDoelen() {
    if (!Valid()) return -1;
    ZQCSchuldBestedingsdoelen* d = Schuld()->bestedingsDoelen(0);
    return schuld::SituatieCode(Bool(d->HulpOverwaarde()),
                                Ja(d->overig(0)->overigeOnroerendeZaakVraag(0)),
                                Ja(d->consumptiefVraag(0)));
}

namespace {
// What a split or division asks for and is still empty: an amount, a row of two parts or an
// answer that applies.
bool Open(CBedrag* b) {
    // An amount that does not apply is not open, however empty it is. Every overload here follows
    // that rule, so callers can pass all their fields without checking first which ones are on
    // screen.
    return b->Valid() && !kit::Gevuld(b->Bedrag());
}
bool Open(ZQCSchuldVerdelingSaldo* rij) {
    // One missing part is enough: a row with the main residence filled in and the other part empty
    // still counts as open.
    return rij->Valid() && (!kit::Gevuld(rij->Hoofdverblijf()) || !kit::Gevuld(rij->AnderDeel()));
}
bool Open(CVraag* v) {
    return v->Valid() && !v->Beantwoord();
}
bool Open(ZQCSchuldSaldoDeel* deel) {
    return deel->Valid() && (Open(deel->begin(0)) || Open(deel->einde(0)));
}
}  // namespace

// The automatically divided interest is left out on purpose: its two parts are calculated, so
// there is nothing for the user to fill in. The interest the user divides is included, and counts
// once that row applies.
bool ZQCSchuldVerdelingBox1Box3::OpenBedragen() {
    return Valid() && (Open(schuldSaldoBegin(0)) || Open(schuldSaldoEinde(0)) ||
                       Open(opgenomenEnAfgelostVraag(0)) ||
                       Open(meerdereRentePercentagesVraag(0)) || Open(zelfVerdeeldeRente(0)));
}

// The situation code is looked up only after Valid() has passed, so the text table is not asked
// for the -1 of a split that does not apply. The second line and the small print below work the
// same way.
EVariant ZQCSchuldVerdelingBox1Box3::TXTOmschrijvingSchuldDoelRegel1(const EVariant&, bool, bool) {
    return Valid() ? kit::Tekst(schuld::AnderDeelTekst(HulpBestedingsDoelen()).regel1)
                   : kit::LeegTekst();
}

EVariant ZQCSchuldVerdelingBox1Box3::TXTOmschrijvingSchuldDoelRegel2(const EVariant&, bool, bool) {
    return Valid() ? kit::Tekst(schuld::AnderDeelTekst(HulpBestedingsDoelen()).regel2)
                   : kit::LeegTekst();
}

EVariant ZQCSchuldVerdelingBox1Box3::TXTOmschrijvingSchuldDoelKleineLetter(const EVariant&, bool,
                                                                           bool) {
    return Valid() ? kit::Tekst(schuld::AnderDeelTekst(HulpBestedingsDoelen()).kleineLetter)
                   : kit::LeegTekst();
}

// Joins the two lines through the text component of the root. The root can be absent, and is
// therefore tested before it is used; the result is then an empty text, as it is for a split that
// does not apply.
EVariant ZQCSchuldVerdelingBox1Box3::TXTOmschrijvingSchuldDoel(const EVariant&, bool, bool) {
    ZQCGOM* root = ZQCGOM::Root();
    if (!Valid() || !root) return kit::LeegTekst();
    return static_cast<ZQCTxtRepl*>(root->txt(0))
        ->TekstSamenvoegenMetSpatie(TXTOmschrijvingSchuldDoelRegel1(),
                                    TXTOmschrijvingSchuldDoelRegel2());
}

// Generates one display rule per situation. All of them compare the same code with their own
// number, so at most one is true at a time: with code 3, VISUitkomstSituatie3 is true and the
// other six are false.
#define SCHULD_SITUATIE(n)                                                                     \
    EVariant ZQCSchuldVerdelingBox1Box3::VISUitkomstSituatie##n(const EVariant&, bool, bool) { \
        return EVariant(HulpBestedingsDoelen() == (n));                                        \
    }
SCHULD_SITUATIE(1)
SCHULD_SITUATIE(2)
SCHULD_SITUATIE(3)
SCHULD_SITUATIE(4)
SCHULD_SITUATIE(5)
SCHULD_SITUATIE(6)
SCHULD_SITUATIE(7)
#undef SCHULD_SITUATIE

namespace {
// Valid for direct children of the split only: the rows and the two questions. The cast is not
// checked.
ZQCSchuldVerdelingBox1Box3* Split(const Component* kind) {
    return static_cast<ZQCSchuldVerdelingBox1Box3*>(kind->Base());
}
// A split row's part as read: empty while the row does not apply.
EVariant HoofdVan(ZQCSchuldVerdelingSaldo* rij) {
    return rij->Valid() ? rij->Hoofdverblijf() : kit::LeegBedrag();
}
EVariant AnderVan(ZQCSchuldVerdelingSaldo* rij) {
    return rij->Valid() ? rij->AnderDeel() : kit::LeegBedrag();
}
}  // namespace

// The row disappears when the debt has no ceiling balance for 1 January, since there is then
// nothing to divide. The row for 31 December is tested separately, so a split can have one of the
// two.
bool ZQCSchuldVerdelingSaldoBegin::Valid() {
    return Memo([&] {
        ZQCSchuldVerdelingBox1Box3* v = Split(this);
        return v->Valid() && kit::Gevuld(v->Schuld()->HulpPlafondSchuldBegin());
    });
}

bool ZQCSchuldVerdelingSaldoEinde::Valid() {
    return Memo([&] {
        ZQCSchuldVerdelingBox1Box3* v = Split(this);
        return v->Valid() && kit::Gevuld(v->Schuld()->HulpPlafondSchuldEinde());
    });
}

// Asked only of a debt whose balance and split stayed the same over the year.
bool ZQCSchuldOpgenomenEnAfgelostVraag::Valid() {
    return Memo([&] {
        ZQCSchuldVerdelingBox1Box3* v = Split(this);
        if (!v->Valid()) return false;
        ZQCSchuldSpecificatie* s = v->Schuld();
        // Read through HoofdVan, so that a row that does not apply comes through as empty and the
        // test below fails. Reading the row directly could bring in a value that no longer counts.
        const EVariant hBegin = HoofdVan(v->schuldSaldoBegin(0));
        const EVariant hEinde = HoofdVan(v->schuldSaldoEinde(0));
        // Example: 200,000 on both dates, divided 150,000 and 50,000 both times, makes the
        // question apply. With 150,000 at the start and 140,000 at the end for the main residence
        // it does not. Nor does it when the other part is 0 on both dates, since no division is
        // then left to ask about.
        return kit::Gevuld(hBegin) && kit::Gevuld(hEinde) &&
               s->HulpPlafondSchuldBegin() == s->HulpPlafondSchuldEinde() && hBegin == hEinde &&
               !(AnderVan(v->schuldSaldoBegin(0)) == EVariant(0) &&
                 AnderVan(v->schuldSaldoEinde(0)) == EVariant(0));
    });
}

// Second step of a chain: an explicit no to the question on borrowing and repaying opens this one.
// The two answers together decide whether the interest is divided automatically or by the user.
bool ZQCSchuldMeerdereRentePercentagesVraag::Valid() {
    return Memo([&] {
        ZQCSchuldVerdelingBox1Box3* v = Split(this);
        return v->Valid() && v->opgenomenEnAfgelostVraag(0)->Nee();
    });
}

// Counterpart of ZQCSchuldZelfVerdeeldeRente::Valid(). It takes two explicit answers of no, so an
// unanswered question does not yet lead to calculated interest.
bool ZQCSchuldAutomatischVerdeeldeRente::Valid() {
    return Memo([&] {
        ZQCSchuldVerdelingBox1Box3* v = Split(this);
        return v->Valid() && kit::Gevuld(HoofdVan(v->schuldSaldoBegin(0))) &&
               kit::Gevuld(HoofdVan(v->schuldSaldoEinde(0))) &&
               v->opgenomenEnAfgelostVraag(0)->Nee() && v->meerdereRentePercentagesVraag(0)->Nee();
    });
}

EVariant ZQCSchuldAutomatischVerdeeldeRente::HulpHoofdverblijf(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        ZQCSchuldVerdelingBox1Box3* v = Split(this);
        ZQCSchuldSpecificatie* s = v->Schuld();
        // The figures of 1 January are enough here. The question that must be answered no applies
        // only when the balance and the main residence part are equal on both dates, so the start
        // of the year stands for the end as well.
        return schuld::RenteHoofdverblijf(HoofdVan(v->schuldSaldoBegin(0)),
                                          s->HulpPlafondSchuldBegin(),
                                          s->HulpPlafondBetaaldeRente());
    });
}

EVariant ZQCSchuldAutomatischVerdeeldeRente::HulpAnderDeel(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        // Builds on the share already found for the main residence instead of working out a second
        // proportion, so both parts rest on the same calculation. A change to HulpHoofdverblijf
        // carries over into this part.
        return schuld::AnderDeelRente(Split(this)->Schuld()->HulpPlafondBetaaldeRente(),
                                      HulpHoofdverblijf());
    });
}

// What each row splits: the debt's balance at 1 January or at 31 December, or its interest, each
// the person's share of a joint account where one is asked, and the interest after the prepaid
// and the deposit interest.
EVariant ZQCSchuldVerdelingSaldo::TeVerdelen() {
    // Fallback without an amount. The rows for the begin balance, the end balance and the
    // self-divided interest each supply their own; a new kind of row has to do so too, or its
    // parts are compared with an empty amount.
    return kit::LeegBedrag();
}
EVariant ZQCSchuldVerdelingSaldoBegin::TeVerdelen() {
    return Split(this)->Schuld()->HulpPlafondSchuldBegin();
}
EVariant ZQCSchuldVerdelingSaldoEinde::TeVerdelen() {
    return Split(this)->Schuld()->HulpPlafondSchuldEinde();
}
// The limit for the interest is the ceiling interest, the same amount that the automatic division
// starts from.
EVariant ZQCSchuldZelfVerdeeldeRente::TeVerdelen() {
    return Split(this)->Schuld()->HulpPlafondBetaaldeRente();
}

namespace {
// Shared by the error and the warning of a row, so that both judge the same comparison. A row that
// does not apply gives the default result without its parts being looked at.
schuld::DelenTegenBedrag DelenVan(ZQCSchuldVerdelingSaldo* rij) {
    if (!rij->Valid()) return {};
    return schuld::DelenControle({rij->Hoofdverblijf(), rij->AnderDeel()}, rij->TeVerdelen());
}
}  // namespace

EVariant ZQCSchuldVerdelingSaldo::ERRDelenHogerDanTeVerdelen(const EVariant&, bool, bool) {
    return EVariant(DelenVan(this).hoger);
}
EVariant ZQCSchuldVerdelingSaldo::WRNDelenLagerDanTeVerdelen(const EVariant&, bool, bool) {
    return EVariant(DelenVan(this).lager);
}

// The user splits the interest once both balances' splits are entered and the interest cannot
// be split in proportion.
bool ZQCSchuldZelfVerdeeldeRente::Valid() {
    return Memo([&] {
        ZQCSchuldVerdelingBox1Box3* v = Split(this);
        if (!v->Valid()) return false;
        // Waits for the main residence part of each balance row that applies; a row without a
        // balance to divide does not hold the interest back. The casts are needed because the two
        // rows have different types, and a braced list in a loop needs one common type.
        for (ZQCSchuldVerdelingSaldo* rij :
             {static_cast<ZQCSchuldVerdelingSaldo*>(v->schuldSaldoBegin(0)),
              static_cast<ZQCSchuldVerdelingSaldo*>(v->schuldSaldoEinde(0))})
            if (rij->Valid() && !kit::Gevuld(rij->Hoofdverblijf())) return false;
        CVraag* opgenomen = v->opgenomenEnAfgelostVraag(0);
        // Three ways in. The question does not apply, as when the balance went from 200,000 to
        // 180,000; or money was borrowed and repaid; or there were several interest rates. With
        // the question applying and both answers no, this is false and the automatic row takes
        // over.
        return !opgenomen->Valid() || opgenomen->Ja() || v->meerdereRentePercentagesVraag(0)->Ja();
    });
}

namespace {
// Gathers the input for the five messages of the split in one place, so that the rules below
// merely pick their own flag. Each rule calls this anew; nothing is stored between them.
schuld::SplitMeldingen Meldingen(ZQCSchuldVerdelingBox1Box3* v) {
    if (!v->Valid()) return {};
    ZQCSchuldZelfVerdeeldeRente* rente = v->zelfVerdeeldeRente(0);
    // Both arrays hold the 1 January row, the 31 December row and the self-divided interest, in
    // that order, and the positions have to stay matched. When the interest is divided
    // automatically, the self-divided row does not apply and the third position is empty in both.
    const std::array<EVariant, 3> ander = {AnderVan(v->schuldSaldoBegin(0)),
                                           AnderVan(v->schuldSaldoEinde(0)), AnderVan(rente)};
    const std::array<EVariant, 3> hoofd = {HoofdVan(v->schuldSaldoBegin(0)),
                                           HoofdVan(v->schuldSaldoEinde(0)), HoofdVan(rente)};
    // The main residence interest is passed a second time on its own, next to the ceiling
    // interest, for the messages about all interest going to one side.
    return schuld::SplitControles(v->HulpBestedingsDoelen(), ander, hoofd, rente->Valid(),
                                  HoofdVan(rente), v->Schuld()->HulpPlafondBetaaldeRente());
}
}  // namespace

EVariant ZQCSchuldVerdelingBox1Box3::ERRVerdelingAnderBestedingsdoel(const EVariant&, bool, bool) {
    return EVariant(Meldingen(this).anderBestedingsdoelNul);
}
EVariant ZQCSchuldVerdelingBox1Box3::WRNBijleenregelingHoofdverblijf(const EVariant&, bool, bool) {
    return EVariant(Meldingen(this).bijleenHoofdverblijf);
}
EVariant ZQCSchuldVerdelingBox1Box3::WRNBijleenregelingAnderDeel(const EVariant&, bool, bool) {
    return EVariant(Meldingen(this).bijleenAnderDeel);
}
EVariant ZQCSchuldVerdelingBox1Box3::WRNBetaaldeRenteVolledigHoofdverblijf(const EVariant&, bool,
                                                                           bool) {
    return EVariant(Meldingen(this).renteVolledigHoofdverblijf);
}
EVariant ZQCSchuldVerdelingBox1Box3::WRNBetaaldeRenteVolledigAnderDeel(const EVariant&, bool,
                                                                       bool) {
    return EVariant(Meldingen(this).renteVolledigAnderDeel);
}

// ---- The division over the purposes ----

void ZQCSchuldSaldoRente::Create() {
    begin.Create(this, "begin", 1);
    einde.Create(this, "einde", 1);
}

void ZQCSchuldSaldoDeel::Create() {
    begin.Create(this, "begin", 1);
    einde.Create(this, "einde", 1);
}

// The balance sits directly under its purpose, here and in the other purposes. BedragGeldt climbs
// a fixed number of owners from an amount to the debt, so an extra level in between would make it
// cast the wrong component.
void ZQCSchuldDoelBox1Hoofdverblijf::Create() {
    saldo.Create(this, "saldo", 1);
}

void ZQCSchuldDoelBox3Consumptief::Create() {
    saldo.Create(this, "saldo", 1);
}

void ZQCSchuldDoelBox3OverigOnroerendeZaak::Create() {
    saldo.Create(this, "saldo", 1);
}

// Common base of the two box 1 purposes that are taxed per person. It holds separate balances for
// the taxpayer and the partner, which TotaalBegin and TotaalEinde bring together again for the
// checks on the whole debt.
void ZQCSchuldDoelROWTBS::Create() {
    saldoAangever.Create(this, "saldoAangever", 1);
    saldoPartner.Create(this, "saldoPartner", 1);
}

void ZQCSchuldVerdelingDoelen::Create() {
    hoofdverblijf.Create(this, "hoofdverblijf", 1);
    consumptief.Create(this, "consumptief", 1);
    overigWerk.Create(this, "overigWerk", 1);
    tbsOnroerendeZaak.Create(this, "tbsOnroerendeZaak", 1);
    overigeOnroerendeZaak.Create(this, "overigeOnroerendeZaak", 1);
}

ZQCSchuldSpecificatie* ZQCSchuldVerdelingDoelen::Schuld() const {
    return SchuldBoven(this);
}

// The split goes first: a debt that fits the two-part split is not also divided here. A debt with
// exactly one purpose needs neither, and takes its outcome straight from its ceiling amounts. So
// the division and the split cannot apply together, nor can the division and the single purpose.
bool ZQCSchuldVerdelingDoelen::Valid() {
    return Memo([&] {
        ZQCSchuldSpecificatie* s = Schuld();
        return s->Valid() && Bool(s->HulpAlleVragenBeantwoord()) &&
               !Bool(s->bestedingsDoelen(0)->HulpExact1BestedingsDoel()) &&
               !s->verdelingBox1Box3(0)->Valid();
    });
}

namespace {
// Meant for a purpose, which is a direct child of the division. An amount or a balance sits lower
// and may not be passed here.
ZQCSchuldVerdelingDoelen* Deling(const Component* doel) {
    return static_cast<ZQCSchuldVerdelingDoelen*>(doel->Base());
}
// A purpose of the division applies when the division does and its question is answered yes.
bool DoelGeldt(const Component* doel, CVraag* vraag) {
    return Deling(doel)->Valid() && vraag->Ja();
}
ZQCSchuldBestedingsdoelen* DoelenVan(const Component* doel) {
    return Deling(doel)->Schuld()->bestedingsDoelen(0);
}
// An amount of a part applies with its owner, when the account's total of that date is known.
bool BedragGeldt(Component* bedrag, bool begin) {
    // The owner is tested first, and it tests its own owners in turn: a balance of the partner can
    // drop out while its purpose stays. The amount then drops out with it.
    if (!bedrag->Base()->Valid()) return false;
    // bedrag > saldo > purpose > division > debt
    auto* s = static_cast<ZQCSchuldSpecificatie*>(bedrag->Base()->Base()->Base()->Base());
    ZQCSchuldWaardeSchuld* t = s->totaleSchuld(0);
    // Looks at the account's total, not at the ceiling. Begin and end are judged apart, so an
    // account with only a 1 January total shows only the begin amounts.
    return kit::Gevuld(begin ? Lees(t->begin(0)) : Lees(t->einde(0)));
}
}  // namespace

bool ZQCSchuldDoelBox1Hoofdverblijf::Valid() {
    return Memo([&] { return DoelGeldt(this, DoelenVan(this)->hoofdverblijfVraag(0)); });
}
bool ZQCSchuldDoelBox3Consumptief::Valid() {
    return Memo([&] { return DoelGeldt(this, DoelenVan(this)->consumptiefVraag(0)); });
}
bool ZQCSchuldDoelBox1OverigWerk::Valid() {
    return Memo([&] { return DoelGeldt(this, DoelenVan(this)->overig(0)->overigWerkVraag(0)); });
}
bool ZQCSchuldDoelBox1tbsOnroerendeZaak::Valid() {
    return Memo(
        [&] { return DoelGeldt(this, DoelenVan(this)->overig(0)->tbsOnroerendeZaakVraag(0)); });
}
bool ZQCSchuldDoelBox3OverigOnroerendeZaak::Valid() {
    return Memo(
        [&] { return DoelGeldt(this, DoelenVan(this)->overig(0)->overigeOnroerendeZaakVraag(0)); });
}

bool ZQCSchuldSaldoRenteBegin::Valid() {
    return Memo([&] { return BedragGeldt(this, true); });
}
bool ZQCSchuldSaldoRenteEind::Valid() {
    return Memo([&] { return BedragGeldt(this, false); });
}
bool ZQCSchuldVerdelingDoelenBegin::Valid() {
    return Memo([&] { return BedragGeldt(this, true); });
}
bool ZQCSchuldVerdelingDoelenEind::Valid() {
    return Memo([&] { return BedragGeldt(this, false); });
}

// The partner's own part of a box-1 purpose: a joint return, and an and/or account of both.
bool ZQCSchuldSaldoDeelPartner::Valid() {
    return Memo([&] {
        // The owner of a balance is its purpose. If the purpose does not apply, the partner's part
        // does not either, and the remaining tests are skipped.
        Component* doel = Base();
        if (!doel->Valid()) return false;
        ZQCSchuldSpecificatie* s = Deling(doel)->Schuld();
        ZQCGOM* root = ZQCGOM::Root();
        // The root is tested before it is used, since it can be absent. All the conditions must
        // hold together; when one fails, the purpose keeps only the taxpayer's balance, and
        // PersoonsUitkomst is told so through the validity of the partner part.
        return root && Bool(root->Aangever()->GezamenlijkeAangifte()) && Bool(s->EnOfRekening()) &&
               s->IsBronGezamenlijk();
    });
}

ZQCSchuldVerdelingDoelen* ZQCSchuldDoelROWTBS::Verdeling() const {
    return Deling(this);
}

// Household figure for the purpose: the taxpayer's and the partner's amounts together. The checks
// compare the division with the balance of the whole debt, so leaving out the partner's part would
// make a complete division look short.
EVariant ZQCSchuldDoelROWTBS::TotaalBegin() {
    if (!Valid()) return kit::LeegBedrag();
    return Lees(saldoAangever(0)->begin(0)) + Lees(saldoPartner(0)->begin(0));
}

EVariant ZQCSchuldDoelROWTBS::TotaalEinde() {
    if (!Valid()) return kit::LeegBedrag();
    return Lees(saldoAangever(0)->einde(0)) + Lees(saldoPartner(0)->einde(0));
}

// Applies only when the debt involves surplus value and no shares from a substantial interest.
// With such shares, part of the debt belongs to a purpose that has no row here, so what the rows
// leave over cannot be put down to surplus value.
EVariant ZQCSchuldVerdelingDoelen::HulpOverwaardeDrukkendeOpDeSchuldOp0101() {
    ZQCSchuldBestedingsdoelen* d = Schuld()->bestedingsDoelen(0);
    if (!Valid() || !Bool(d->HulpOverwaarde()) ||
        Ja(d->overig(0)->aanmerkelijkbelangAandelenVraag(0)))
        return kit::LeegBedrag();
    // Passes the five purposes one by one instead of using HulpTotaalVanUitsplitsingBegin: that
    // total adds this very amount, and the two would keep calling each other.
    return schuld::OverwaardeOp0101(
        Schuld()->HulpPlafondSchuldBegin(),
        {Lees(hoofdverblijf(0)->saldo(0)->begin(0)), Lees(consumptief(0)->saldo(0)->begin(0)),
         overigWerk(0)->TotaalBegin(), tbsOnroerendeZaak(0)->TotaalBegin(),
         Lees(overigeOnroerendeZaak(0)->saldo(0)->begin(0))});
}

bool ZQCSchuldVerdelingDoelen::OpenBedragen() {
    if (!Valid()) return false;
    ZQCSchuldSaldoRente* woning = hoofdverblijf(0)->saldo(0);
    // The main residence has its own test because it is the one purpose for which interest is
    // asked as well. The other purposes are complete once their balances are, and a partner part
    // that does not apply is not counted as open.
    const bool woningOpen = woning->Valid() && (Open(woning->begin(0)) || Open(woning->einde(0)) ||
                                                !kit::Gevuld(woning->Rente()));
    return woningOpen || Open(consumptief(0)->saldo(0)) || Open(overigWerk(0)->saldoAangever(0)) ||
           Open(overigWerk(0)->saldoPartner(0)) || Open(tbsOnroerendeZaak(0)->saldoAangever(0)) ||
           Open(tbsOnroerendeZaak(0)->saldoPartner(0)) || Open(overigeOnroerendeZaak(0)->saldo(0));
}

// Sum for 1 January, including the surplus value assigned to box 3. That amount is calculated, not
// entered, and has to be counted here to make the total comparable with the ceiling balance.
EVariant ZQCSchuldVerdelingDoelen::HulpTotaalVanUitsplitsingBegin() {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        return schuld::Som({Lees(hoofdverblijf(0)->saldo(0)->begin(0)),
                            Lees(consumptief(0)->saldo(0)->begin(0)), overigWerk(0)->TotaalBegin(),
                            tbsOnroerendeZaak(0)->TotaalBegin(),
                            Lees(overigeOnroerendeZaak(0)->saldo(0)->begin(0)),
                            HulpOverwaardeDrukkendeOpDeSchuldOp0101()});
    });
}

// Unlike the total for 1 January, this one has no surplus value in it: that amount is worked out
// for 1 January alone. The total for 31 December can therefore stay below the balance, which
// Fouten allows for.
EVariant ZQCSchuldVerdelingDoelen::HulpTotaalVanUitsplitsingEinde() {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        return schuld::Som({Lees(hoofdverblijf(0)->saldo(0)->einde(0)),
                            Lees(consumptief(0)->saldo(0)->einde(0)), overigWerk(0)->TotaalEinde(),
                            tbsOnroerendeZaak(0)->TotaalEinde(),
                            Lees(overigeOnroerendeZaak(0)->saldo(0)->einde(0))});
    });
}

EVariant ZQCSchuldVerdelingDoelen::VISOverwaardeBox3(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && HulpOverwaardeDrukkendeOpDeSchuldOp0101() > EVariant(0); });
}

EVariant ZQCSchuldVerdelingDoelen::VISVerdeelTekst(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return false;
        int aantal = 0;
        // Counts the rows that apply, not the answers. Shares from a substantial interest have no
        // row and so do not add to the count. Main residence and consumption together give 2 and
        // true; main residence alone gives 1 and false.
        for (Component* doel :
             {static_cast<Component*>(hoofdverblijf(0)), static_cast<Component*>(consumptief(0)),
              static_cast<Component*>(overigWerk(0)), static_cast<Component*>(tbsOnroerendeZaak(0)),
              static_cast<Component*>(overigeOnroerendeZaak(0))})
            if (doel->Valid()) ++aantal;
        return aantal > 1;
    });
}

EVariant ZQCSchuldVerdelingDoelen::TXTToerekenenTeRekenenOfGebruikt(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegTekst();
        // With surplus value the user assigns the debt to purposes; without it the text speaks of
        // what the money was used for. Both are fragments that go into a larger sentence, so they
        // start in lower case and carry no full stop.
        return kit::Tekst(Bool(Schuld()->bestedingsDoelen(0)->HulpOverwaarde())
                              ? "mag toerekenen aan"
                              : "hebt gebruikt voor");
    });
}

namespace {
schuld::DelingFouten Fouten(ZQCSchuldVerdelingDoelen* v) {
    if (!v->Valid()) return {};
    ZQCSchuldSpecificatie* s = v->Schuld();
    ZQCSchuldBestedingsdoelen* d = s->bestedingsDoelen(0);
    // Part of the debt may stay outside the rows in two cases: shares, which have no row of their
    // own, and surplus value, which is not entered by the user and is missing from the total for
    // 31 December. Without this flag such divisions would be judged as if every amount had to be
    // covered.
    const bool restMagBlijven =
        Ja(d->overig(0)->aanmerkelijkbelangAandelenVraag(0)) || Bool(d->HulpOverwaarde());
    return schuld::DelingControles(v->HulpTotaalVanUitsplitsingBegin(),
                                   v->HulpTotaalVanUitsplitsingEinde(), s->HulpPlafondSchuldBegin(),
                                   s->HulpPlafondSchuldEinde(), restMagBlijven);
}
}  // namespace

EVariant ZQCSchuldVerdelingDoelen::ERRTotaalSchuldDoelLagerDanRekeningSaldo(const EVariant&, bool,
                                                                            bool) {
    return EVariant(Fouten(this).lager);
}

EVariant ZQCSchuldVerdelingDoelen::ERRTotaalSchuldDoelHogerDanRekeningSaldo(const EVariant&, bool,
                                                                            bool) {
    return EVariant(Fouten(this).hoger);
}

EVariant ZQCSchuldVerdelingDoelen::TXTTeVerdelenSchuld(const EVariant&, bool, bool) {
    ZQCGOM* root = ZQCGOM::Root();
    if (!Valid() || !root) return kit::LeegTekst();
    ZQCTxtRepl* txt = static_cast<ZQCTxtRepl*>(root->txt(0));
    // Each amount as the screens show amounts; a date whose balance is not asked is left out.
    const auto opgemaakt = [txt](const EVariant& bedrag) {
        if (!kit::Gevuld(bedrag)) return std::string();
        // Formatting can give nil, and that is tested before the characters are read. Nil becomes
        // an empty string, the same as an amount that is not filled in.
        const EVariant tekst = txt->FormatBedrag(bedrag);
        return tekst.IsNil() ? std::string() : std::string(tekst.Get());
    };
    ZQCSchuldSpecificatie* s = Schuld();
    return kit::Tekst(schuld::TeVerdelenSchuld(opgemaakt(s->HulpPlafondSchuldBegin()),
                                               opgemaakt(s->HulpPlafondSchuldEinde())));
}

EVariant ZQCSchuldDoelBox1Hoofdverblijf::ERRIngevuldeRenteHogerDanPlafond(const EVariant&, bool,
                                                                          bool) {
    return Memo([&] {
        // Reuses the comparison of parts with a total, here with the interest as the only part,
        // and looks only at whether it is too high. Interest below the ceiling is no error, since
        // the rest may belong to other purposes.
        return Valid() && schuld::DelenControle({saldo(0)->Rente()},
                                                Deling(this)->Schuld()->HulpPlafondBetaaldeRente())
                              .hoger;
    });
}

EVariant ZQCSchuldDoelBox1Hoofdverblijf::WRNIngevuldeRenteGelijkAanPlafond(const EVariant&, bool,
                                                                           bool) {
    return Memo([&] {
        ZQCSchuldVerdelingDoelen* v = Deling(this);
        // Warns when all the interest is put on the main residence while surplus value still
        // places part of the debt in box 3. Either fact alone is no reason for a message.
        return Valid() && saldo(0)->Rente() == v->Schuld()->HulpPlafondBetaaldeRente() &&
               Bool(v->VISOverwaardeBox3());
    });
}

// ---- Outcomes per box ----

namespace {

// The four sources of a household outcome, in order: the next-year questions, the split, the
// division, one purpose.
struct Bronnen {
    // Borrowed from the rule that builds this struct with its own debt; it is not owned here. The
    // struct lives only as long as that one calculation.
    ZQCSchuldSpecificatie* s;
    ZQCSchuldTPlus1Vragen* mini() const { return s->miniWizard(0); }
    ZQCSchuldVerdelingBox1Box3* split() const { return s->verdelingBox1Box3(0); }
    ZQCSchuldVerdelingDoelen* deling() const { return s->verdelingDoelen(0); }
    ZQCSchuldBestedingsdoelen* doelen() const { return s->bestedingsDoelen(0); }
    bool eenDoel() const { return Bool(doelen()->HulpExact1BestedingsDoel()); }
    // One purpose, and that the main residence (a mortgage spent wholly on its main purpose
    // counts so).
    bool eenDoelHoofdverblijf() const {
        // The answer "wholly for the main purpose" means opposite things depending on the loan.
        // For a mortgage it points to the main residence; for any other loan the same yes leads to
        // box 3 in eenDoelBox3. A change to one of the two conditions therefore needs the other
        // changed as well.
        return eenDoel() &&
               ((s->IsHypothecaireLening() && Ja(doelen()->hoofdDoelVolledigVraag(0))) ||
                Ja(doelen()->hoofdverblijfVraag(0)));
    }
    // Covers only the single purposes that end up in box 3. A single purpose of other work or
    // property made available meets neither this test nor the previous one; its outcome comes from
    // PersoonsUitkomst.
    bool eenDoelBox3() const {
        ZQCSchuldBestedingsdoelen* d = doelen();
        return eenDoel() &&
               ((!s->IsHypothecaireLening() && Ja(d->hoofdDoelVolledigVraag(0))) ||
                Ja(d->consumptiefVraag(0)) || Ja(d->overig(0)->overigeOnroerendeZaakVraag(0)));
    }
};

// The eight per-person box-1 outcomes: the purpose row, its question, the date and the person.
enum class Doel { OverigWerk, OnroerendeZaak };
// One routine for all eight outcomes, so that the purposes, dates and persons cannot drift apart.
// It collects the facts and leaves the choice to schuld::PersoonsDeel.
EVariant PersoonsUitkomst(ZQCSchuldSpecificatie* s, Doel doel, bool begin, bool partner) {
    if (!s->Valid()) return kit::LeegBedrag();
    ZQCSchuldVerdelingDoelen* v = s->verdelingDoelen(0);
    ZQCSchuldDoelROWTBS* rij = doel == Doel::OverigWerk
                                   ? static_cast<ZQCSchuldDoelROWTBS*>(v->overigWerk(0))
                                   : static_cast<ZQCSchuldDoelROWTBS*>(v->tbsOnroerendeZaak(0));
    ZQCSchuldDoelOverig* o = s->bestedingsDoelen(0)->overig(0);
    CVraag* vraag = doel == Doel::OverigWerk ? o->overigWerkVraag(0) : o->tbsOnroerendeZaakVraag(0);
    // Begin and end amounts have different types, so both are cast to their common base before the
    // conditional can choose between them.
    auto datum = [begin](ZQCSchuldSaldoDeel* deel) {
        return Lees(begin ? static_cast<CBedrag*>(deel->begin(0))
                          : static_cast<CBedrag*>(deel->einde(0)));
    };
    // The fields are filled by position, so their order must match the declaration; several
    // neighbours are booleans, and swapping two of them would still compile. The question and the
    // ceiling balance go along for a debt without a division, where no amounts per person have
    // been entered.
    return schuld::PersoonsDeel(
        {partner, rij->Valid(), rij->saldoPartner(0)->Valid(),
         partner ? s->IsBronPartner() : s->IsBronAangever(), Ja(vraag),
         datum(rij->saldoAangever(0)), datum(rij->saldoPartner(0)),
         begin ? s->HulpPlafondSchuldBegin() : s->HulpPlafondSchuldEinde()});
}

}  // namespace

EVariant ZQCSchuldSpecificatie::BDRBox1EigenWoningSchuldWaarde3112(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        const Bronnen b{this};
        // All values in the list are worked out before one is chosen, including those of sources
        // that do not apply, so each must be readable at any time. The order gives priority: the
        // next-year questions come before the split. If those do not apply and the split does, its
        // main residence part at 31 December is the outcome.
        return schuld::EersteBron(
            {{Bool(b.mini()->VISToonUitkomstBox1()), schuldOvixSaldo(0)->Einde()},
             {b.split()->Valid(), b.split()->schuldSaldoEinde(0)->Hoofdverblijf()},
             {b.deling()->Valid(), Lees(b.deling()->hoofdverblijf(0)->saldo(0)->einde(0))},
             {b.eenDoelHoofdverblijf(), HulpPlafondSchuldEinde()}});
    });
}

EVariant ZQCSchuldSpecificatie::BDRBox1EigenWoningSchuldRente(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        const Bronnen b{this};
        ZQCSchuldTPlus1Vragen* m = b.mini();
        // The split has two possible sources of interest. The calculated share is taken when the
        // automatic row applies, and the user's own entry otherwise; the conditions of the two
        // rows do not overlap.
        ZQCSchuldAutomatischVerdeeldeRente* automatisch = b.split()->automatischVerdeeldeRente(0);
        // Kept as given: the next-year interest may go below 0 (its own checks guard it).
        return schuld::EersteBron(
            {{Bool(m->VISToonUitkomstBox1()),
              schuld::PlafondRente(schuldOvixSaldo(0)->Rente(), Lees(m->renteVooruitbetaald(0)),
                                   Lees(m->teVerrekenenDepotrente(0)))},
             {b.split()->Valid(), automatisch->Valid()
                                      ? automatisch->HulpHoofdverblijf()
                                      : b.split()->zelfVerdeeldeRente(0)->Hoofdverblijf()},
             {b.deling()->Valid(), b.deling()->hoofdverblijf(0)->saldo(0)->Rente()},
             {b.eenDoelHoofdverblijf(), HulpPlafondBetaaldeRente()}});
    });
}

EVariant ZQCSchuldSpecificatie::BDRBox3SchuldWaarde0101(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        const Bronnen b{this};
        // Box 3 is measured at 1 January, where the box 1 value above uses 31 December. In a
        // division, consumption, other property and the calculated surplus value add up to the box
        // 3 part; work and property made available stay out, as they have their outcomes per
        // person.
        ZQCSchuldVerdelingDoelen* v = b.deling();
        return schuld::EersteBron(
            {{Bool(b.mini()->VISToonUitkomstBox3()), schuldOvixSaldo(0)->Begin()},
             {b.split()->Valid(), b.split()->schuldSaldoBegin(0)->AnderDeel()},
             {v->Valid(), schuld::Som({Lees(v->consumptief(0)->saldo(0)->begin(0)),
                                       Lees(v->overigeOnroerendeZaak(0)->saldo(0)->begin(0)),
                                       v->HulpOverwaardeDrukkendeOpDeSchuldOp0101()})},
             {b.eenDoelBox3(), HulpPlafondSchuldBegin()}});
    });
}

// The flags must agree with the name of the rule: begin is true for 0101 and false for 3112,
// partner is true for the names ending in Partner. The compiler does not notice a mismatch, and
// the outcome would then belong to another date or person.
#define SCHULD_PERSOON(Regel, doel, begin, partner)                                \
    EVariant ZQCSchuldSpecificatie::Regel(const EVariant&, bool, bool) {           \
        return Memo([&] { return PersoonsUitkomst(this, doel, begin, partner); }); \
    }
SCHULD_PERSOON(BDRBox1OverigWerk0101Aangever, Doel::OverigWerk, true, false)
SCHULD_PERSOON(BDRBox1OverigWerk3112Aangever, Doel::OverigWerk, false, false)
SCHULD_PERSOON(BDRBox1OverigWerk0101Partner, Doel::OverigWerk, true, true)
SCHULD_PERSOON(BDRBox1OverigWerk3112Partner, Doel::OverigWerk, false, true)
SCHULD_PERSOON(BDRBox1OnroerendeZaak0101Aangever, Doel::OnroerendeZaak, true, false)
SCHULD_PERSOON(BDRBox1OnroerendeZaak3112Aangever, Doel::OnroerendeZaak, false, false)
SCHULD_PERSOON(BDRBox1OnroerendeZaak0101Partner, Doel::OnroerendeZaak, true, true)
SCHULD_PERSOON(BDRBox1OnroerendeZaak3112Partner, Doel::OnroerendeZaak, false, true)
#undef SCHULD_PERSOON

// ---- Values for the outgoing message ----

namespace {
// A value of a debt's box-1 or box-3 set as message text; empty while the set does not apply.
EVariant Bericht(bool gate, const EVariant& waarde) {
    // The value is worked out by the caller before the gate is looked at, so it has to be readable
    // for a debt without this outcome too. A closed gate gives an empty text, whatever the value
    // is.
    return gate ? kit::Tekst(schuld::BerichtTekst(waarde)) : kit::LeegTekst();
}
}  // namespace

EVariant ZQCSchuldSpecificatie::BERRekeningnummerBox1(const EVariant&, bool, bool) {
    return Bericht(Bool(VISBox1EigenWoningUitkomst()), sRekeningNr);
}
EVariant ZQCSchuldSpecificatie::BEROmschrijvingBox1(const EVariant&, bool, bool) {
    return Bericht(Bool(VISBox1EigenWoningUitkomst()), sOmschrijving);
}
// The message carries three levels of the same balance: here the total of the whole account, next
// the person's interest in it, and last the part that falls in box 1. The balance from the
// next-year questions stands in when no account total applies.
EVariant ZQCSchuldSpecificatie::BERTotaalsaldoOpEinddatumBox1(const EVariant&, bool, bool) {
    ZQCSchuldWaardeSchuld* t = totaleSchuld(0);
    return Bericht(Bool(VISBox1EigenWoningUitkomst()),
                   t->Valid() ? Lees(t->einde(0)) : schuldOvixSaldo(0)->Einde());
}
// Uses the ceiling balance, which takes the person's share of a joint account into account, where
// the rule above gives the full total. Without an account total both fall back on the same
// balance.
EVariant ZQCSchuldSpecificatie::BERBelangOpEinddatumBox1(const EVariant&, bool, bool) {
    return Bericht(Bool(VISBox1EigenWoningUitkomst()), totaleSchuld(0)->Valid()
                                                           ? HulpPlafondSchuldEinde()
                                                           : schuldOvixSaldo(0)->Einde());
}
// Takes the outcome itself instead of deriving it again, so the message cannot differ from the
// amount shown as the box 1 result.
EVariant ZQCSchuldSpecificatie::BERSaldoBelastingplichtigeOpEinddatumBox1(const EVariant&, bool,
                                                                          bool) {
    return Bericht(Bool(VISBox1EigenWoningUitkomst()), BDRBox1EigenWoningSchuldWaarde3112());
}
EVariant ZQCSchuldSpecificatie::BERRekeningnummerBox3(const EVariant&, bool, bool) {
    return Bericht(Bool(VISBox3SchuldUitkomst()), sRekeningNr);
}
EVariant ZQCSchuldSpecificatie::BEROmschrijvingBox3(const EVariant&, bool, bool) {
    return Bericht(Bool(VISBox3SchuldUitkomst()), sOmschrijving);
}
// The box 3 values mirror those of box 1, with the balance of 1 January in place of 31 December
// and their own gate. A debt that is partly in each box can therefore fill both sets.
EVariant ZQCSchuldSpecificatie::BERTotaalsaldoOpBegindatumBox3(const EVariant&, bool, bool) {
    ZQCSchuldWaardeSchuld* t = totaleSchuld(0);
    return Bericht(Bool(VISBox3SchuldUitkomst()),
                   t->Valid() ? Lees(t->begin(0)) : schuldOvixSaldo(0)->Begin());
}
EVariant ZQCSchuldSpecificatie::BERBelangOpBegindatumBox3(const EVariant&, bool, bool) {
    return Bericht(Bool(VISBox3SchuldUitkomst()), totaleSchuld(0)->Valid()
                                                      ? HulpPlafondSchuldBegin()
                                                      : schuldOvixSaldo(0)->Begin());
}
EVariant ZQCSchuldSpecificatie::BERSaldoBelastingplichtigeOpBegindatumBox3(const EVariant&, bool,
                                                                           bool) {
    // The same outcome that the screens use, so any surplus value counted in box 3 is part of the
    // reported balance too.
    return Bericht(Bool(VISBox3SchuldUitkomst()), BDRBox3SchuldWaarde0101());
}

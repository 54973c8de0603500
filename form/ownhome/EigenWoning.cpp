/*
 * Computes the result of the household's own home and what its screen and the outgoing message
 * show of it. Valid() is the gate: while it is false the amounts come back empty. Totaal adds up
 * the child blocks and the stored amounts, and the taxable, deductible, display and text rules all
 * follow from its sign. The warnings and errors compare the main-residence rows with the special
 * situations, the debts and the stored answers. The getters that take a position share
 * RegelOpPositie to find their row. The income-tax subclass puts its own row classes in place at
 * creation and later casts to them.
 */
#include "form/ownhome/EigenWoning.h"

#include <cctype>
#include <string>

#include "form/ownhome/EigenWoningen.h"
#include "form/return/KitAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/return/civil/BurgerlijkeStaat.h"
#include "form/return/civil/Relaties.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/text/TxtRepl.h"
#include "runtime/values/Valuta.h"

namespace {

// An unanswered question is nil and matches neither 'J' nor 'N', so a false result for 'J' does
// not mean the answer is 'N'. The nil test comes first so that Char is not applied to an empty
// value.
bool IsAntwoord(const EVariant& v, char antwoord) {
    return !v.IsNil() && Char(v) == antwoord;
}

// The section is read from the aangever's return, also for facts about the partner. Each level is
// tested before the next is reached, and a missing one gives null, so callers must test the
// result.
CBurgerlijkeStaat* BurgerlijkeStaat() {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root || root->aangever.IsNotCreated()) return nullptr;
    ZQCACAangifte* aangever = root->Aangever();
    return aangever && !aangever->_burgerlijkeStaat.IsNotCreated() ? aangever->burgerlijkeStaat(0)
                                                                   : nullptr;
}

// The two returns whose pre-filled bank accounts count (the partner's only with a root that
// has one).
std::array<Component*, 2> Aangiften() {
    // Slot 0 is the aangever and slot 1 the partner, and either can be null. The order matters:
    // the rules on the debts wizard take slot 0 as the aangever's return.
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root) return {nullptr, nullptr};
    return {root->aangever.IsNotCreated() ? nullptr : root->aangever(0),
            root->partner.IsNotCreated() ? nullptr : root->partner(0)};
}

}  // namespace

// ---- The exempt capital insurance ----

bool CVrijstKapitaalVerzBedrag::Valid() {
    // The cast relies on this component being created directly under a CEigenWoning. An unanswered
    // question leaves the amount out, just as a 'N' does.
    return IsAntwoord(static_cast<CEigenWoning*>(Base())->HeeftVrijstKapitaalVerz(), 'J');
}

// ---- Construction ----

void CEigenWoning::InitData() {
    // The stored row number starts at 1 instead of empty.
    WoningHoofdRegel(EVariant(1), true, false);
}

void CEigenWoning::Create() {
    bijzSitVraag.Create(this, "bijzSitVraag", 1);
    bijzSit.Create(this, "bijzSit", 1);
    woningHoofd.Create(this, "woningHoofd", 1, 2, 4);
    renteEnFinanKstn.Create(this, "renteEnFinanKstn", 1);
    vrijstKapitaalVerzBedrag.Create(this, "vrijstKapitaalVerzBedrag", 1);
}

// The income-tax types are named before the base Create runs, because the base names the same two
// members with their plain types. WozObjectNummerOp casts rows to the income-tax classes without a
// check, so reversing this order would undermine those casts.
void ZQCEigenWoning::Create() {
    woningHoofd.Create<ZQCWoningHoofdBlok>(this, "woningHoofd", 1, 2, 4);
    bijzSit.Create<ZQCBijzSit>(this, "bijzSit", 1);
    CEigenWoning::Create();
}

// Unchecked cast: a home must be created as a child of CEigenWoningen, as that class does in its
// Create.
CEigenWoningen* CEigenWoning::Lijst() const {
    return static_cast<CEigenWoningen*>(Base());
}

// The list is asked first, so the borrowing questions are looked at only when the list itself
// applies. Until they are all answered the totals stay empty, even if rows have already been
// filled in.
bool CEigenWoning::Valid() {
    return Memo([&] {
        CEigenWoningen* lijst = Lijst();
        return lijst->Valid() && lijst->bijleen(0)->HulpAlleVragenBeantwoord();
    });
}

// ---- The household ----

bool CEigenWoning::BijzSitVraagVolgtUitBurgerlijkeStaat() {
    // Without a civil-status section the answer is false, so the question is then not treated as
    // following from it.
    CBurgerlijkeStaat* bs = BurgerlijkeStaat();
    return bs && bs->BijzSitVraagGeldig();
}

bool CEigenWoning::FipaIsEchtgenoot() {
    CBurgerlijkeStaat* staat = BurgerlijkeStaat();
    return staat && staat->HulpFipaIsEchtgenoot();
}

// Without a civil-status section this gives an empty value of the day-month type, so the caller
// still receives the type it expects. PeriodeGBAFipaTot does the same for the end of the period.
EVariant CEigenWoning::PeriodeGBAFipaVan() {
    CBurgerlijkeStaat* staat = BurgerlijkeStaat();
    return staat ? staat->hulpPeriodeGBAFipa(0)->Van() : EVariant(AD_DAGMND);
}

EVariant CEigenWoning::PeriodeGBAFipaTot() {
    CBurgerlijkeStaat* staat = BurgerlijkeStaat();
    return staat ? staat->hulpPeriodeGBAFipa(0)->Tot() : EVariant(AD_DAGMND);
}

bool CEigenWoning::VolEigendomIs(char antwoord) {
    return IsAntwoord(VolEigendom(), antwoord);
}

// Any letter other than 'J' is read as 'N'. The question object is asked for both, so callers
// should pass only these two letters.
bool CEigenWoning::BijzSitVraagIs(char antwoord) {
    CBijzSitVraag* vraag = bijzSitVraag(0);
    return antwoord == 'J' ? vraag->Ja() : vraag->Nee();
}

// ---- The result ----

EVariant CEigenWoning::TotaalHoofd() {
    // Applies the home's own gate. Code that calls TotaalHoofd on the block itself, as the list
    // does, skips the check on the borrowing questions.
    return Memo([&] { return Valid() ? woningHoofd(0)->TotaalHoofd() : kit::LeegBedrag(); });
}

// Signed result, from which the other result rules are derived. With 3000 rental value, 1000
// letting income, 5000 interest and costs and 200 ground rent it is 3000 + 1000 - 5000 - 200 =
// -1200, a deductible amount. If there is no income at all the result stays empty, and the
// deductions do not turn it negative.
EVariant CEigenWoning::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant r = kit::LeegBedrag();
        if (!Valid()) return r;
        r = TotaalHoofd();
        r += bijzSit(0)->Totaal();
        r += KapitaalVerz();
        r += Verhuur();
        // Interest, costs and ground rent only lower a result that has income.
        if (!r.IsNil()) {
            r -= renteEnFinanKstn(0)->Bedrag();
            r -= Erfpacht();
        }
        return r;
    });
}

// Unlike Totaal, this requires a rental value from the main residence or a special situation. With
// only 500 of letting income it stays empty, while Totaal does take that amount into its sum.
EVariant CEigenWoning::TotaalInkomsten(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        const EVariant hoofd = woningHoofd(0)->TotaalHoofd();
        const EVariant bijz = bijzSit(0)->Totaal();
        if (hoofd.IsNil() && bijz.IsNil()) return kit::LeegBedrag();
        EVariant r = TotaalHoofd();
        r += bijz;
        r += KapitaalVerz();
        r += Verhuur();
        return kit::NietNegatief(r);
    });
}

// The deductions as a positive sum, for instance 5000 + 200 = 5200. They are reported even when
// Totaal leaves them out for lack of income.
EVariant CEigenWoning::TotaalAftrekposten(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        EVariant r = renteEnFinanKstn(0)->Bedrag();
        r += Erfpacht();
        return r;
    });
}

// A negative result gives an empty amount here and appears in AftrekbaarBedrag instead. A result
// of exactly 0 is returned as 0.
EVariant CEigenWoning::BelastbaarBedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        const EVariant t = Totaal();
        return t < EVariant(0) ? kit::LeegBedrag() : t;
    });
}

// Turns a negative result into a positive amount, so -1200 becomes 1200. A result of 0 passes both
// tests and gives 0, so at zero this rule and BelastbaarBedrag both have a value.
EVariant CEigenWoning::AftrekbaarBedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        const EVariant t = Totaal();
        if (t.IsNil() || t > EVariant(0)) return kit::LeegBedrag();
        return EVariant(0) - t;
    });
}

// Drops the sign: -1200 and 1200 both show as 1200. The screen needs TXTBelastbaarAftrekbaar or
// the VISTotaal rules to tell them apart.
EVariant CEigenWoning::TotaalDisplay(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        const EVariant t = Totaal();
        return t < EVariant(0) ? EVariant(0) - t : t;
    });
}

// A result of 0 is called "belastbaar"; only a result below zero is "aftrekbaar".
EVariant CEigenWoning::TXTBelastbaarAftrekbaar(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return EVariant(Totaal() < EVariant(0) ? "aftrekbaar" : "belastbaar");
}

EVariant CEigenWoning::VISPrintWoning(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Totaal().IsNil());
}

// Empty and zero both count as positive, so this is also true while the home does not apply.
// VISTotaalNegatief is its opposite and is therefore true only for a result below zero.
EVariant CEigenWoning::VISTotaalPositief(const EVariant&, bool, bool) {
    const EVariant t = Totaal();
    return EVariant(t.IsNil() || t >= EVariant(0));
}

EVariant CEigenWoning::VISTotaalNegatief(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Bool(VISTotaalPositief()));
}

// ---- Totals over the rows ----

EVariant CEigenWoning::TotaalForfait(const EVariant&, bool, bool) {
    // Rental values only: letting income, capital insurance and the deductions stay out, unlike in
    // Totaal.
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        EVariant r = woningHoofd(0)->TotaalHoofd();
        r += bijzSit(0)->Totaal();
        return r;
    });
}

// Runs over all main-residence rows the block can hold, not just the visible or complete ones. The
// special situations are not included.
EVariant CEigenWoning::TotaalWoz(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant r = kit::LeegBedrag();
        if (!Valid()) return r;
        CWoningHoofdBlok* blok = woningHoofd(0);
        for (int i = 0; i < blok->MaxAantalRegels(); ++i)
            r += blok->regels(static_cast<unsigned short>(i))->Woz();
        return r;
    });
}

EVariant CEigenWoning::GetEerstGevuldeWozWaarde(const EVariant&, bool, bool) {
    return Memo(
        [&] { return Valid() ? woningHoofd(0)->GetEerstGevuldeWozWaarde() : kit::LeegBedrag(); });
}

// ---- Texts ----

EVariant CEigenWoning::TXTWasWarenUEnOfNaamFiPaDeEnigeEigenaren(const EVariant&, bool, bool) {
    // The question addresses both partners only when they are fiscal partners for the whole year;
    // otherwise it is put to one person. The name is fetched from the text section, which is
    // tested for existence first.
    if (!Valid()) return EVariant(AD_STRING);
    if (!kit::HeleJaarFiscalePartner()) return EVariant("Was u de enige eigenaar");
    std::string naam;
    CGOM* root = CGOM::getGOM();
    if (root && !root->txt.IsNotCreated()) {
        const EVariant v = root->txt(0)->NaamFiPa();
        if (!v.IsNil()) naam = v.Get();
    }
    return EVariant(("Waren u en/of " + naam + " de enige eigenaren").c_str());
}

EVariant CEigenWoning::TXTInOfBuitenNederland(const EVariant&, bool, bool) {
    return EVariant(AD_STRING);
}

// The text starts with a comma, so it reads as the tail of another sentence. It is left out as
// soon as the question on special situations itself applies.
EVariant CEigenWoning::TXTbijVerhuizingOfScheiding(const EVariant&, bool, bool) {
    if (!Valid() || bijzSitVraag(0)->Valid()) return EVariant(AD_STRING);
    return EVariant(", bijvoorbeeld bij verhuizing of scheiding");
}

// ---- Screen rules ----

EVariant CEigenWoning::VISErfpachtNietNegatief(const EVariant&, bool, bool) {
    return EVariant(Valid() && Erfpacht() >= EVariant(0));
}

// Waits for the ownership answer. After that the block shows when the special-situations question
// is answered no or does not apply, or when it is answered yes and VISWijzig is set. While the
// question applies but is still unanswered, the block stays hidden.
EVariant CEigenWoning::VISWoningHoofdBlok(const EVariant&, bool, bool) {
    if (!Valid() || VolEigendom().IsNil()) return EVariant(false);
    CBijzSitVraag* vraag = bijzSitVraag(0);
    return EVariant(vraag->Nee() || !vraag->Valid() ||
                    (vraag->Ja() && Bool(bijzSit(0)->VISWijzig())));
}

// Tests for a missing interest amount, not for a low one: an entered amount of 0 is not nil and
// gives no warning.
EVariant CEigenWoning::WRNEigenWoningMaarGeenRente(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Totaal().IsNil() && renteEnFinanKstn(0)->Bedrag().IsNil());
}

// Gives way to the warning on temporary letting of a home for sale, so the two do not appear
// together. Otherwise it needs letting income, a 'no' to the question on a bought home, an
// ownership answer of 'N' and a main residence that does not cover the whole year.
EVariant CEigenWoning::WRNperiodeVerhuur(const EVariant&, bool, bool) {
    if (!Valid() || Verhuur().IsNil() || Bool(WRNBijzondereSituatieTeKoopTijdelijkeVerhuur()))
        return EVariant(false);
    return EVariant(Lijst()->bijleen(0)->eigenWoningGekochtVraag(0)->Nee() && VolEigendomIs('N') &&
                    !woningHoofd(0)->HeelJaarHoofdverblijf());
}

// A debt is entered although no complete row runs up to 31 December. The next rule covers the
// reverse case, where there is a home on that date and a deductible amount but no debt.
EVariant CEigenWoning::WRNGeenEigenWoningOp3112(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    return EVariant(!HadEigenWoningOp3112() &&
                    renteEnFinanKstn(0)->eigenWoningSchuld(0)->Bedrag() > EVariant(0));
}

// The debt must be empty here; a debt entered as 0 counts as an answer and gives no warning.
EVariant CEigenWoning::WRNWelAftrekbareRenteEnKostenMaarGeenSchuld(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    CRenteEnFinanKstn* rente = renteEnFinanKstn(0);
    return EVariant(rente->Bedrag() > EVariant(0) &&
                    rente->eigenWoningSchuld(0)->Bedrag().IsNil() && HadEigenWoningOp3112());
}

// One filled row is enough, and it need not be complete: IsGevuld is asked here, where the overlap
// checks ask IsVol. Rows of a situation that is not selected are ignored.
EVariant CEigenWoning::WRNBijzondereSituatieTeKoopTijdelijkeVerhuur(const EVariant&, bool, bool) {
    if (!Valid() || Verhuur().IsNil()) return EVariant(false);
    CBijzSitBlok* blok = bijzSit(0)->vroegerHoofdLeegEnTeKoop(0);
    if (!Bool(blok->Geselecteerd())) return EVariant(false);
    for (int i = 0; i < blok->MaxAantalRegels(); ++i) {
        if (blok->regels(static_cast<unsigned short>(i))->IsGevuld()) return EVariant(true);
    }
    return EVariant(false);
}

EVariant CEigenWoning::ERRBijzondereSituaties(const EVariant&, bool, bool) {
    return EVariant(Valid() && BijzSitVraagIs('J') && Bool(bijzSit(0)->VISSpecificeer()));
}

// Here true means that the amount is in order, despite the prefix. It is also true when there is
// nothing to test, because the answer is not 'J' or the amount is empty. An amount equal to the
// maximum still passes.
EVariant CEigenWoning::ERRRegelVrijstKapitaalVerzOK(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    const EVariant bedrag = vrijstKapitaalVerzBedrag(0)->Bedrag();
    if (!IsAntwoord(HeeftVrijstKapitaalVerz(), 'J') || bedrag.IsNil()) return EVariant(true);
    return EVariant(bedrag <= Lijst()->MaxBedragVrijstellingKEW());
}

// The construction-deposit rules belong to the income-tax layer.
EVariant CEigenWoning::VISLetOpBouwdepot(const EVariant&, bool, bool) {
    return EVariant(false);
}
EVariant CEigenWoning::TXTBouwdepotRente(const EVariant&, bool, bool) {
    return EVariant(AD_STRING);
}
EVariant CEigenWoning::WRNDepotrenteOvix(const EVariant&, bool, bool) {
    return EVariant(false);
}

// ---- Checks across the blocks ----

bool CEigenWoning::HulpPostcodeHuisnummerControle(const EVariant& a, const EVariant& b) {
    // Nil is treated as an empty text, so two missing addresses count as equal. Only letter case
    // is ignored: "12a" equals "12A", but "12 a" differs because of the space.
    const std::string x = a.IsNil() ? std::string() : a.Get();
    const std::string y = b.IsNil() ? std::string() : b.Get();
    // Equal length is settled first, since the loop indexes both texts with the same counter.
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The cast is needed because tolower is undefined for negative values, which a plain char
        // can hold for accented letters.
        if (std::tolower(static_cast<unsigned char>(x[i])) !=
            std::tolower(static_cast<unsigned char>(y[i])))
            return false;
    }
    return true;
}

// Looks at the main residence first and then at the rows of each special situation. Whether a
// situation is selected is not asked here; the row being complete and its end date decide.
bool CEigenWoning::HadEigenWoningOp3112() {
    CWoningHoofdBlok* hoofd = woningHoofd(0);
    for (int i = 0; i < hoofd->MaxAantalRegels(); ++i) {
        CWoningHoofdRegel* regel = hoofd->regels(static_cast<unsigned short>(i));
        if (regel->IsVol() && regel->Tot() == kit::Dm3112()) return true;
    }
    CBijzSit* bijz = bijzSit(0);
    for (int b = 0; b < CBijzSit::kAantalBlokken; ++b) {
        CBijzSitBlok* blok = bijz->Blok(b);
        for (int j = 0; j < blok->MaxAantalRegels(); ++j) {
            CBijzSitRegel* regel = blok->regels(static_cast<unsigned short>(j));
            if (regel->IsVol() && regel->Tot() == kit::Dm3112()) return true;
        }
    }
    return false;
}

// Reports a main-residence row and a special-situation row that share an address during
// overlapping periods, since the same home would then count twice. Both rows must be complete, and
// only visible main-residence rows and selected situations take part. The first match ends the
// search.
EVariant CEigenWoning::ERROverlapHoofdEnBijzSit(const EVariant&, bool, bool) {
    CWoningHoofdBlok* hoofd = woningHoofd(0);
    if (!Valid() || hoofd->AantalZichtbareRegels().IsNil()) return EVariant(false);
    const int n = Int(hoofd->AantalZichtbareRegels());
    const bool heleJaar = kit::HeleJaarFiscalePartner();
    CBijzSit* bijz = bijzSit(0);
    for (int i = 0; i < n && i < hoofd->MaxAantalRegels(); ++i) {
        CWoningHoofdRegel* h = hoofd->regels(static_cast<unsigned short>(i));
        if (!h->IsVol()) continue;
        for (int b = 0; b < CBijzSit::kAantalBlokken; ++b) {
            CBijzSitBlok* blok = bijz->Blok(b);
            if (!Bool(blok->Geselecteerd())) continue;
            // For whole-year fiscal partners this situation may overlap, because each can own a
            // share. ERREigendomHoofdverblijfEnBijzScheiding judges that case by the percentages.
            if (blok == bijz->vroegerHoofdBewoondDoorPartner(0) && heleJaar) continue;
            for (int j = 0; j < blok->MaxAantalRegels(); ++j) {
                CBijzSitRegel* r = blok->regels(static_cast<unsigned short>(j));
                if (r->IsVol() && eigenwoning::Overlappen(h->Van(), h->Tot(), r->Van(), r->Tot()) &&
                    HulpPostcodeHuisnummerControle(h->Adres(), r->Adres()))
                    return EVariant(true);
            }
        }
    }
    return EVariant(false);
}

// Takes over the case that the overlap check skips: whole-year fiscal partners with the same
// address in the main residence and in the home the partner lived in.
EVariant CEigenWoning::ERREigendomHoofdverblijfEnBijzScheiding(const EVariant&, bool, bool) {
    CWoningHoofdBlok* hoofd = woningHoofd(0);
    if (!Valid() || !kit::HeleJaarFiscalePartner() || hoofd->AantalZichtbareRegels().IsNil())
        return EVariant(false);
    const int n = Int(hoofd->AantalZichtbareRegels());
    CBijzSitBlok* blok = bijzSit(0)->vroegerHoofdBewoondDoorPartner(0);
    for (int i = 0; i < n && i < hoofd->MaxAantalRegels(); ++i) {
        CWoningHoofdRegel* h = hoofd->regels(static_cast<unsigned short>(i));
        if (!h->IsVol() || !Bool(blok->Geselecteerd())) continue;
        for (int j = 0; j < blok->MaxAantalRegels(); ++j) {
            auto* r = static_cast<CBijzSitPercRegel*>(blok->regels(static_cast<unsigned short>(j)));
            if (!r->IsVol() || !eigenwoning::Overlappen(h->Van(), h->Tot(), r->Van(), r->Tot()) ||
                !HulpPostcodeHuisnummerControle(h->Adres(), r->Adres()))
                continue;
            // The two shares may not exceed the whole home: 60 and 40 make 100 and pass, 60 and 50
            // make 110 and give the error. With full ownership answered 'J' any such overlap is an
            // error, whatever the percentages say.
            EVariant som = h->percentageEigendom(0)->Eigendom();
            som += r->eigendom(0)->Waarde();
            if (som > EVariant(100) || VolEigendomIs('J')) return EVariant(true);
        }
    }
    return EVariant(false);
}

// True when some amount has been entered but no row yields a rental value, neither in the special
// situations nor in the main residence. The income-tax layer replaces this rule with its own
// version.
EVariant CEigenWoning::ERRSchermNietCompleet(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    CRenteEnFinanKstn* rente = renteEnFinanKstn(0);
    const bool ingevuld = !Verhuur().IsNil() || !KapitaalVerz().IsNil() ||
                          !rente->eigenWoningSchuld(0)->Bedrag().IsNil() || !Erfpacht().IsNil() ||
                          !rente->Bedrag().IsNil();
    if (!ingevuld || !bijzSit(0)->Totaal().IsNil()) return EVariant(false);
    CWoningHoofdBlok* hoofd = woningHoofd(0);
    for (int i = 0; i < hoofd->MaxAantalRegels(); ++i) {
        if (!hoofd->regels(static_cast<unsigned short>(i))->Forfait().IsNil())
            return EVariant(false);
    }
    return EVariant(true);
}

EVariant CEigenWoning::kleinsteWoZWaarde() {
    return EVariant();
}

// ---- Values of the outgoing message (per entry; with the next part of the own home) ----

Component* CEigenWoning::RegelOpPositie(const EVariant& positie, eigenwoning::Plaats* plaats) {
    // The shared lookup for the outgoing message. Position 2 is a main-residence row and gives a
    // negative block number; position 14 lies outside the range and gives null. The place is
    // written only on success, so callers must test the returned row before they read it.
    if (!Valid() || positie.IsNil()) return nullptr;
    const std::optional<eigenwoning::Plaats> p = eigenwoning::PlaatsVanPositie(Int(positie));
    if (!p) return nullptr;
    const auto regel = static_cast<unsigned short>(p->regel);
    EVariant forfait;
    Component* gevonden = nullptr;
    if (p->blok < 0) {
        CWoningHoofdRegel* r = woningHoofd(0)->regels(regel);
        forfait = r->Forfait();
        gevonden = r;
    } else {
        CBijzSitRegel* r = bijzSit(0)->Blok(p->blok)->regels(regel);
        forfait = r->Forfait();
        gevonden = r;
    }
    // A row without a rental value is not reported, so its address, dates and value stay out of
    // the message together.
    if (forfait.IsNil()) return nullptr;
    *plaats = *p;
    return gevonden;
}

EVariant CEigenWoning::AdresEnOmsch(const EVariant& positie, bool, bool) {
    eigenwoning::Plaats p{};
    Component* r = RegelOpPositie(positie, &p);
    if (!r) return EVariant(AD_STRING);
    const EVariant adres = p.blok < 0 ? static_cast<CWoningHoofdRegel*>(r)->Adres()
                                      : static_cast<CBijzSitRegel*>(r)->Adres();
    if (adres.IsNil()) return EVariant(AD_STRING);
    // The message takes at most 60 characters, so a text of 75 loses its last 15.
    return EVariant(std::string(adres.Get()).substr(0, 60).c_str());
}
EVariant CEigenWoning::BijzondereSituatie(const EVariant& positie, bool, bool) {
    eigenwoning::Plaats p{};
    // The row is tested before the place, because the place is filled in only when a row was
    // found. A main residence has no situation code and gives an empty character.
    if (!RegelOpPositie(positie, &p) || p.blok < 0) return EVariant(AD_CHAR);
    return EVariant(p.code);
}
EVariant CEigenWoning::Van(const EVariant& positie, bool, bool) {
    eigenwoning::Plaats p{};
    Component* r = RegelOpPositie(positie, &p);
    if (!r) return EVariant(AD_DAGMND);
    return p.blok < 0 ? static_cast<CWoningHoofdRegel*>(r)->Van()
                      : static_cast<CBijzSitRegel*>(r)->Van();
}
EVariant CEigenWoning::Tot(const EVariant& positie, bool, bool) {
    eigenwoning::Plaats p{};
    Component* r = RegelOpPositie(positie, &p);
    if (!r) return EVariant(AD_DAGMND);
    return p.blok < 0 ? static_cast<CWoningHoofdRegel*>(r)->Tot()
                      : static_cast<CBijzSitRegel*>(r)->Tot();
}
EVariant CEigenWoning::Woz(const EVariant& positie, bool, bool) {
    eigenwoning::Plaats p{};
    Component* r = RegelOpPositie(positie, &p);
    if (!r) return kit::LeegBedrag();
    return p.blok < 0 ? static_cast<CWoningHoofdRegel*>(r)->Woz()
                      : static_cast<CBijzSitRegel*>(r)->Woz();
}
// For a main residence the stored ownership answer decides: 'J' gives 100 without looking at the
// row, 'N' gives the row's own percentage, and no answer gives an empty number.
EVariant CEigenWoning::PcEigendom(const EVariant& positie, bool, bool) {
    eigenwoning::Plaats p{};
    Component* r = RegelOpPositie(positie, &p);
    if (!r) return EVariant(WS_GETAL);
    if (p.blok < 0) {
        if (VolEigendomIs('J')) return EVariant(100);
        if (VolEigendomIs('N'))
            return static_cast<CWoningHoofdRegel*>(r)->percentageEigendom(0)->Eigendom();
        return EVariant(WS_GETAL);
    }
    // Only some situations have rows with a percentage. This test must come before the cast, which
    // is valid for those rows alone.
    if (!p.eigenPercentage) return EVariant(WS_GETAL);
    return static_cast<CBijzSitPercRegel*>(r)->eigendom(0)->Waarde();
}

// ---- Income-tax layer ----

EVariant ZQCEigenWoning::ERRSchermNietCompleet(const EVariant&, bool, bool) {
    // Differs from the base rule in two ways: it tests the main-residence total instead of the
    // separate rows, and deductible interest on the debt also counts as something entered.
    if (!Valid()) return EVariant(false);
    if (!bijzSit(0)->Totaal().IsNil() || !woningHoofd(0)->TotaalHoofd().IsNil())
        return EVariant(false);
    CRenteEnFinanKstn* rente = renteEnFinanKstn(0);
    CEigenWoningSchuld* schuld = rente->eigenWoningSchuld(0);
    return EVariant(!Verhuur().IsNil() || !KapitaalVerz().IsNil() || !schuld->Bedrag().IsNil() ||
                    !schuld->TotaalAftrekbareRente().IsNil() || !Erfpacht().IsNil() ||
                    !rente->Bedrag().IsNil());
}

EVariant ZQCEigenWoning::kleinsteWoZWaarde() {
    if (!Valid()) return kit::LeegBedrag();
    // Start value above any realistic WOZ value. Rows of 250000 and 180000 bring it down to
    // 180000; if no complete row lowers it, the final comparison turns it into an empty amount.
    const EVariant grootste(9999999999999.0);
    EVariant r = grootste;
    CWoningHoofdBlok* hoofd = woningHoofd(0);
    for (int i = 0; i < Int(hoofd->AantalZichtbareRegels()) && i < hoofd->MaxAantalRegels(); ++i) {
        CWoningHoofdRegel* regel = hoofd->regels(static_cast<unsigned short>(i));
        if (regel->IsVol() && regel->Woz() < r) r = regel->Woz();
    }
    return r == grootste ? kit::LeegBedrag() : r;
}

EVariant ZQCEigenWoning::VISLetOpBouwdepot(const EVariant&, bool, bool) {
    return Memo([&] {
        // The notice shows when a pre-filled account of either return has a construction deposit
        // with interest and the wizard has not yet put its question on it. The search stops at the
        // first return that has one.
        if (!Valid()) return EVariant(false);
        bool depot = false;
        // Not a member of the accounts' table: asked through the pre-filled data's view.
        for (Component* aangifte : Aangiften()) {
            const auto metRente = [&] {
                COvixSectie* ovix = ZQCAangifte::OvixVan(aangifte);
                return EVariant(ovix && ovix->OvixBouwdepotMetRente());
            };
            depot = depot || Bool(modelpad::RoepOp(aangifte, kBankRekeningen,
                                                   "HulpBouwdepotMetBouwRenteGroter0", metRente));
        }
        // Not a member of the wizard's table: asked through the wizards' view.
        auto* aangever = static_cast<ZQCAangifte*>(Aangiften()[0]);
        // Only the aangever's wizard is asked, also when the deposit was found with the partner.
        const bool gesteld =
            Bool(modelpad::RoepOp(aangever, kSchuldWizard, "HulpNieuwBouwDepotVraagGesteld", [&] {
                return EVariant(aangever->SchuldWizard()->BouwdepotVraagGesteld());
            }));
        return EVariant(depot && !gesteld);
    });
}

// Returns an amount in spite of the prefix: the deposit interest of both returns added together.
EVariant ZQCEigenWoning::TXTBouwdepotRente(const EVariant&, bool, bool) {
    EVariant r = kit::LeegBedrag();
    if (!Valid()) return r;
    for (Component* aangifte : Aangiften()) {
        r += modelpad::RoepOp(aangifte, kBankRekeningen, "HulpTotaalDepotrente", [&] {
            COvixSectie* ovix = ZQCAangifte::OvixVan(aangifte);
            return ovix ? ovix->OvixBouwdepotRente() : kit::LeegBedrag();
        });
    }
    return r;
}

// Warns when a return shows a construction deposit and at least one debt has a description, but
// none of the itemised debts has the deposit question answered with 'J'.
EVariant ZQCEigenWoning::WRNDepotrenteOvix(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    bool depot = false;
    for (Component* aangifte : Aangiften())
        depot = depot || Bool(modelpad::LeesOp(aangifte, kBankRekeningen, "VISBouwdepot"));
    if (!depot || !renteEnFinanKstn(0)->eigenWoningSchuld(0)->HulpMinimaalEenOmschrijving())
        return EVariant(false);
    // Builds a path per itemised debt, from "schuldWizard.schuldSpecificatie(0)" up to index 39,
    // and skips those that do not apply. One 'J' is enough to drop the warning.
    for (int i = 0; i < kSchuldSpecificaties; ++i) {
        const std::string spec =
            std::string(kSchuldWizard) + ".schuldSpecificatie(" + std::to_string(i) + ")";
        if (!modelpad::GeldigOp(Aangiften()[0], spec.c_str())) continue;
        const EVariant antwoord =
            modelpad::LeesOp(Aangiften()[0], (spec + ".nieuwBouwDepotVraag").c_str(), "cAntwoord");
        if (IsAntwoord(antwoord, 'J')) return EVariant(false);
    }
    return EVariant(true);
}

EVariant ZQCEigenWoning::WozObjectNummerOp(const EVariant& positie, bool aanhorigheid) {
    eigenwoning::Plaats p{};
    Component* r = RegelOpPositie(positie, &p);
    if (!r) return EVariant(AD_STRING);
    // The rows are the income-tax classes this layer made; the blocks fix which.
    auto nummer = [aanhorigheid](auto* regel) {
        return aanhorigheid ? regel->BERWOZObjectNumAanhorigheid() : regel->BERWOZObjectnum();
    };
    // The casts follow the order of the blocks: negative is the main residence, 0 and 1 have plain
    // rows, 2 and 3 rows with a percentage, and the remainder the temporary-transfer rows.
    // Reordering the situations means changing these bounds too, as nothing checks the type at run
    // time.
    if (p.blok < 0) return nummer(static_cast<ZQCWoningHoofdRegel*>(r));
    if (p.blok < 2) return nummer(static_cast<ZQCBijzSitRegel*>(r));
    if (p.blok < 4) return nummer(static_cast<ZQCBijzSitPercRegel*>(r));
    return nummer(static_cast<ZQCBijzSitTijdelijkeOverplaatsingPercRegel*>(r));
}

EVariant ZQCEigenWoning::BERWOZObjectnum(const EVariant& positie, bool, bool) {
    return WozObjectNummerOp(positie, false);
}

EVariant ZQCEigenWoning::BERWOZObjectNumAanhorigheid(const EVariant& positie, bool, bool) {
    return WozObjectNummerOp(positie, true);
}

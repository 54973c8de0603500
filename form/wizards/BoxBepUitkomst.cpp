// The outcome of a property's box determination: where it belongs, the tests that the take-over
// actions and the question flow ask, and the checks on its situations.

#include <array>
#include <string>

#include "form/wizards/BoxBepRekenen.h"
#include "form/wizards/BoxBepaling.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"

namespace {

using B = eBewoning;

// Turns a plain bool into the EVariant that rule methods return. It differs from kit::Ja, also
// used below, which tests whether a question was answered Yes.
EVariant Ja(bool b) {
    return EVariant(b);
}

// True when the date lies strictly after 1 January of the year jarenTerug years back. With 2020
// and 3 the bound is 1 January 2017: that day fails, 2 January 2017 passes. The cast is unchecked,
// so the argument must be a ZQCBoxBepDatum.
bool Later(Component* datumVraag, int jarenTerug) {
    auto* vraag = static_cast<ZQCBoxBepDatum*>(datumVraag);
    return vraag->Datum() > EVariant(1, 1, kit::Jaar() - jarenTerug);
}

}  // namespace

ZQCBoxBepRegelOnroerendeZaken* ZQCBoxBepBlokOZSituatie::Pand() const {
    return static_cast<ZQCBoxBepRegelOnroerendeZaken*>(Base());
}

ZQCBoxBepBlokOnroerendeZaken* ZQCBoxBepBlokOZSituatie::Lijst() const {
    return Pand()->Lijst();
}

// An invalid block answers false too, so a false result does not by itself prove that the periods
// have a gap or an overlap.
bool ZQCBoxBepBlokOZSituatie::Aansluitend() {
    return Valid() && PeriodenAansluitend() && !PeriodenOverlappend();
}

EVariant ZQCBoxBepBlokOZSituatie::VISAansluitendGeenOverlap(const EVariant&, bool, bool) {
    return Ja(Aansluitend());
}

// Needs joined periods, a passed check on each valid row and at least one full row of the four
// kinds tested below. A block with nothing but main residence rows therefore gives false. A
// failing row overrules a match found earlier.
EVariant ZQCBoxBepBlokOZSituatie::VISSpecificerenWijzigen(const EVariant&, bool, bool) {
    if (!Valid()) return Ja(false);
    bool gevonden = false;
    for (int i = 0; i < MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOZSituatie* r = regels(static_cast<unsigned short>(i));
        if (!r->Valid()) continue;
        if (!Bool(r->ERRRegelOK())) return Ja(false);
        if (!gevonden && r->IsVol() &&
            (Bool(r->WoningOnbewoond()) || Bool(r->WoningBewoondAnder()) || Bool(r->WoningGeen()) ||
             Bool(r->WoningTerrein())) &&
            !Bool(ERRExclusiviteitGeenWoningEnTerrein()))
            gevonden = true;
    }
    return Ja(gevonden && Aansluitend());
}

// Returns -1 without asking any outcome rule when the block does not qualify; otherwise the first
// rule that holds decides the code.
int ZQCBoxBepBlokOZSituatie::UitkomstRekenhulp() {
    if (!Bool(VISSpecificerenWijzigen())) return -1;
    using Regel = EVariant (ZQCBoxBepBlokOZSituatie::*)(const EVariant&, bool, bool);
    // The position is both the precedence and the only thing UitkomstCode sees of a rule, so
    // moving or inserting an entry changes what the flags mean there. Precedence matters because
    // rules can hold together: a second home used for the person's own business can meet the rules
    // at index 6 and index 8, and index 6 wins.
    static constexpr std::array<Regel, 14> regels = {
        &ZQCBoxBepBlokOZSituatie::VISTXTPeriodenOverlappenSluitenNietAan,
        &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1BijzondereSituatieEnBox3OverigeOnroerendeZaak,
        &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1BijzondereSituatie,
        &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1DeelHoofdverblijfDeelBijzondereSituatie,
        &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox3OverigeOnroerendeZaak,
        &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1EnBox3OverigeOnroerendeZaak,
        &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox3TweedeWoning,
        &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1EnBox3TweedeWoning,
        &ZQCBoxBepBlokOZSituatie::VISTXTInkomstenInBox1,
        &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1InkomstenInBox1,
        &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1WOZBijHoofdverblijfVooringevuld,
        &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1WOZBijHoofdverblijfHandmatig,
        &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1DeelHoofdverblijf,
        &ZQCBoxBepBlokOZSituatie::VISTXTWoningNietVermelden,
    };
    // Asked one by one, stopping at the first that holds, as the outcome rules ask each other.
    std::array<bool, 14> gelden{};
    // Flags after the first hit keep their initial false without being asked. If index 4 holds,
    // the array is true at 4 alone.
    for (std::size_t i = 0; i < regels.size(); ++i) {
        gelden[i] = Bool((this->*regels[i])(EVariant::NULLVariant, false, false));
        if (gelden[i]) break;
    }
    return boxbep::UitkomstCode(gelden);
}

// The gate shared by the outcome rules: a valid block with no question left open. Pass false only
// where a gap or overlap must not block the rule, as for the rule about the periods themselves.
bool ZQCBoxBepBlokOZSituatie::OutcomeBasis(bool aansluitendNodig) {
    return Valid() && Bool(Pand()->VISAlleVragenBeantwoord()) &&
           (!aansluitendNodig || Aansluitend());
}

// The outcome rules. H main residence present, S special situation, O other real estate in
// box 3, T second home in box 3.

EVariant ZQCBoxBepBlokOZSituatie::VISTXTPeriodenOverlappenSluitenNietAan(const EVariant&, bool,
                                                                         bool) {
    // The gate is asked with false because with true it would demand joined periods, and the rule
    // could never hold beside !Aansluitend().
    return Memo([&] { return OutcomeBasis(false) && !Aansluitend(); });
}

// H is left untested, so S together with O ends here with or without a main residence. The rules
// for S alone exclude O, and those for O exclude S.
EVariant ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1BijzondereSituatieEnBox3OverigeOnroerendeZaak(
    const EVariant&, bool, bool) {
    return Memo([&] {
        return OutcomeBasis(true) && HulpWoningBijzondereSituatie() && HulpOverigeOnroerendeZaken();
    });
}

// Excluding both O and T comes down to one condition: no box 3 period that starts on 1 January,
// since T is such a period that is not O. A box 3 period from 1 May does not stop this rule.
EVariant ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1BijzondereSituatie(const EVariant&, bool,
                                                                       bool) {
    return Memo([&] {
        return OutcomeBasis(true) && !SituatieHoofdverblijfAanwezig() &&
               HulpWoningBijzondereSituatie() && !HulpOverigeOnroerendeZaken() &&
               !HulpTweedeWoning();
    });
}

EVariant ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1DeelHoofdverblijfDeelBijzondereSituatie(
    const EVariant&, bool, bool) {
    return Memo([&] {
        return OutcomeBasis(true) && SituatieHoofdverblijfAanwezig() &&
               HulpWoningBijzondereSituatie() && !HulpOverigeOnroerendeZaken() &&
               !HulpTweedeWoning();
    });
}

EVariant ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox3OverigeOnroerendeZaak(const EVariant&, bool,
                                                                          bool) {
    return Memo([&] {
        return OutcomeBasis(true) && !SituatieHoofdverblijfAanwezig() &&
               HulpOverigeOnroerendeZaken() && !HulpWoningBijzondereSituatie();
    });
}

EVariant ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1EnBox3OverigeOnroerendeZaak(const EVariant&,
                                                                                bool, bool) {
    return Memo([&] {
        return OutcomeBasis(true) && SituatieHoofdverblijfAanwezig() &&
               HulpOverigeOnroerendeZaken() && !HulpWoningBijzondereSituatie();
    });
}

EVariant ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox3TweedeWoning(const EVariant&, bool, bool) {
    return Memo([&] {
        return OutcomeBasis(true) && !SituatieHoofdverblijfAanwezig() && HulpTweedeWoning() &&
               !HulpWoningBijzondereSituatie();
    });
}

EVariant ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1EnBox3TweedeWoning(const EVariant&, bool,
                                                                       bool) {
    return Memo([&] {
        return OutcomeBasis(true) && SituatieHoofdverblijfAanwezig() && HulpTweedeWoning() &&
               !HulpWoningBijzondereSituatie();
    });
}

// Tests neither S nor box 3, so it can hold beside a box 3 rule; the order in UitkomstRekenhulp
// then lets the box 3 outcome win.
EVariant ZQCBoxBepBlokOZSituatie::VISTXTInkomstenInBox1(const EVariant&, bool, bool) {
    return Memo([&] {
        return OutcomeBasis(true) && !SituatieHoofdverblijfAanwezig() &&
               kit::Ja(Pand()->pandGebruiktVoorEigenOnderneming(0));
    });
}

EVariant ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1InkomstenInBox1(const EVariant&, bool, bool) {
    return Memo([&] {
        return OutcomeBasis(true) && SituatieHoofdverblijfAanwezig() &&
               kit::Ja(Pand()->pandGebruiktVoorEigenOnderneming(0));
    });
}

// Looks for another property with a main residence, the same postcode area and exactly the same
// overall period. The appurtenance question is looser and accepts periods that merely overlap: 1
// January to 30 June against the whole year can raise the question but gives no match here.
bool ZQCBoxBepBlokOZSituatie::Hoofdverblijfmatch() {
    ZQCBoxBepBlokOZSituatie* live = Pand()->Situaties();
    const EVariant b0 = live->BeginPeriode(B::kAlle);
    const EVariant e0 = live->EindPeriode(B::kAlle);
    const std::string adres = Pand()->WozAdres().Get();
    ZQCBoxBepBlokOnroerendeZaken* lijst = Lijst();
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOnroerendeZaken* ander = lijst->Regel(i);
        // Without this skip a property with a main residence could be matched with itself.
        if (ander == Pand()) continue;
        ZQCBoxBepBlokOZSituatie* as = ander->Situaties();
        if (as->AantalWoning(B::kHoofdverblijf) > 0 &&
            boxbep::ZelfdePostcodeGebied(ander->WozAdres().Get(), adres) &&
            as->BeginPeriode(B::kAlle) == b0 && as->EindPeriode(B::kAlle) == e0)
            return true;
    }
    return false;
}

EVariant ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1WOZBijHoofdverblijfVooringevuld(const EVariant&,
                                                                                    bool, bool) {
    return Memo([&] {
        return OutcomeBasis(true) && kit::Ja(Pand()->onroerendeZaakBijHoofdverblijf(0)) &&
               Hoofdverblijfmatch();
    });
}

// Takes the Yes answers that found no match. Gate and answer are already tested here, so the
// negated rule can only be false through Hoofdverblijfmatch(), and the two rules split the Yes
// answers without overlap.
EVariant ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1WOZBijHoofdverblijfHandmatig(const EVariant&,
                                                                                 bool, bool) {
    return Memo([&] {
        return OutcomeBasis(true) && kit::Ja(Pand()->onroerendeZaakBijHoofdverblijf(0)) &&
               !Bool(VISTXTWoningInBox1WOZBijHoofdverblijfVooringevuld());
    });
}

// One No is enough at the end: either the building was not used for a business, or it was, but not
// for the person's own.
EVariant ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1DeelHoofdverblijf(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!OutcomeBasis(true) || !SituatieHoofdverblijfAanwezig()) return false;
        // A box 3 period is accepted only when it starts after 1 January. From 1 May the rule can
        // still hold; a start on 1 January is what O and T are built on, so it is refused.
        if (HulpMinimaalEenPeriodeBox3() && !(HulpDatumBox3WoningVan() > kit::Dm0101()))
            return false;
        return kit::Nee(Pand()->pandGebruiktVoorOnderneming(0)) ||
               kit::Nee(Pand()->pandGebruiktVoorEigenOnderneming(0));
    });
}

EVariant ZQCBoxBepBlokOZSituatie::VISTXTWoningNietVermelden(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!OutcomeBasis(false)) return false;
        using Regel = EVariant (ZQCBoxBepBlokOZSituatie::*)(const EVariant&, bool, bool);
        // Keep this the same set as the first thirteen entries in UitkomstRekenhulp, and leave
        // this rule itself out, or it would ask itself. A gap or overlap gets past the gate above
        // but is caught by the first entry.
        static constexpr std::array<Regel, 13> anderen = {
            &ZQCBoxBepBlokOZSituatie::VISTXTPeriodenOverlappenSluitenNietAan,
            &ZQCBoxBepBlokOZSituatie::
                VISTXTWoningInBox1BijzondereSituatieEnBox3OverigeOnroerendeZaak,
            &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1BijzondereSituatie,
            &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1DeelHoofdverblijfDeelBijzondereSituatie,
            &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox3OverigeOnroerendeZaak,
            &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1EnBox3OverigeOnroerendeZaak,
            &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox3TweedeWoning,
            &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1EnBox3TweedeWoning,
            &ZQCBoxBepBlokOZSituatie::VISTXTInkomstenInBox1,
            &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1InkomstenInBox1,
            &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1WOZBijHoofdverblijfVooringevuld,
            &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1WOZBijHoofdverblijfHandmatig,
            &ZQCBoxBepBlokOZSituatie::VISTXTWoningInBox1DeelHoofdverblijf,
        };
        for (Regel r : anderen) {
            if (Bool((this->*r)(EVariant::NULLVariant, false, false))) return false;
        }
        return true;
    });
}

// Needs at least one filled row, and each filled row must be a main residence. Main, empty, main
// gives true; main, unoccupied gives false; unoccupied, main gives false through the first row; no
// filled row gives false.
EVariant ZQCBoxBepBlokOZSituatie::VISTXTAlleenSituatieHoofdverblijf(const EVariant&, bool, bool) {
    if (!Valid()) return Ja(false);
    bool resultaat = false;
    bool eerste = true;
    for (int i = 0; i < MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOZSituatie* r = regels(static_cast<unsigned short>(i));
        if (!r->Valid() || r->IsLeeg()) continue;
        if (eerste) {
            resultaat = Bool(r->WoningHoofdverblijf());
            eerste = false;
        } else if (!Bool(r->WoningHoofdverblijf())) {
            return Ja(false);
        }
    }
    return Ja(resultaat);
}

// Does not pass through OutcomeBasis, so it can hold while other questions are still open. One
// full row of another kind breaks the equality.
EVariant ZQCBoxBepBlokOZSituatie::VISTXTVoorgekwalWoningBox3OverigeOZ(const EVariant&, bool, bool) {
    return Memo([&] {
        return kit::Ja(Pand()->box3gewijzigdVraag(0)) &&
               AantalWoning(B::kBewoondAnder) == AantalVolleRegels();
    });
}

EVariant ZQCBoxBepBlokOZSituatie::VISTXTVoorgekwalWoningBox3TweedeWoning(const EVariant&, bool,
                                                                         bool) {
    return Memo([&] {
        return kit::Ja(Pand()->box3gewijzigdVraag(0)) &&
               AantalWoning(B::kOnbewoond) == AantalVolleRegels();
    });
}

// Classification tests.

bool ZQCBoxBepBlokOZSituatie::SituatieHoofdverblijfAanwezig() {
    return Memo([&] { return Valid() && AantalWoning(B::kHoofdverblijf) > 0; });
}

// The limit is three years back. The date is asked only if the question about the earlier main
// residence was also answered Yes; when it is not asked, the answer on the sale decides alone.
bool ZQCBoxBepBlokOZSituatie::HulpWoningTeKoopHoofdverblijf() {
    if (!Valid() || !kit::Ja(Pand()->vroegerHoofdverblijfTeKoop(0))) return false;
    Component* datum = Pand()->datumWoningGeenHoofdverblijfBlok1(0);
    return !datum->Valid() || Later(datum, 3);
}

bool ZQCBoxBepBlokOZSituatie::HulpWoningToekomstigHoofdverblijf() {
    return Valid() && kit::Ja(Pand()->woningBedoeldAlsToekomstigHoofdverblijf(0));
}

bool ZQCBoxBepBlokOZSituatie::HulpWoningUitzending() {
    return Valid() && kit::Ja(Pand()->woningOnbewoondUitgezonden(0));
}

// Here the limit is two years. The date is asked only when others lived there from 1 January; in
// other cases the rows show when the main residence ended.
bool ZQCBoxBepBlokOZSituatie::HulpWoningVroegerePartner() {
    if (!Valid() || !kit::Ja(Pand()->woningVroegerHoofdverblijfBewoondDoorPartner(0))) return false;
    Component* datum = Pand()->datumWoningGeenHoofdverblijf(0);
    return !datum->Valid() || Later(datum, 2);
}

bool ZQCBoxBepBlokOZSituatie::HulpWoningVerzorgingshuis() {
    if (!Valid() || !kit::Ja(Pand()->woningVroegerHoofdverblijfVerpleeghuis(0))) return false;
    Component* datum = Pand()->datumOpnameVerpleeghuis(0);
    return !datum->Valid() || Later(datum, 2);
}

bool ZQCBoxBepBlokOZSituatie::HulpWoningBouwterrein() {
    return Valid() && kit::Ja(Pand()->terreinBedoeldVoorToekomstigHoofdverblijf(0));
}

// This is S in the outcome rules. The question flow uses it as well: when it holds, business use
// is not asked.
bool ZQCBoxBepBlokOZSituatie::HulpWoningBijzondereSituatie() {
    return HulpWoningTeKoopHoofdverblijf() || HulpWoningToekomstigHoofdverblijf() ||
           HulpWoningUitzending() || HulpWoningVroegerePartner() || HulpWoningVerzorgingshuis() ||
           HulpWoningBouwterrein();
}

bool ZQCBoxBepBlokOZSituatie::HulpOverigeOnroerendeZaken() {
    if (!Valid()) return false;
    if (!HulpMinimaalEenPeriodeBox3() || !(HulpDatumBox3WoningVan() == kit::Dm0101())) return false;
    if (AantalWoning(B::kGeenWoning) > 0) return true;
    if (AantalWoning(B::kBewoondAnder) > 0) {
        // Occupation by others that matches the special situation's box 1 period at both ends is
        // no ground for O. If that period runs from 1 January to 30 June and the occupation to 31
        // December, the ends differ and O holds.
        const bool gelijk =
            BeginPeriode(B::kBewoondAnder) == HulpPeriodeBox1BijzondereSituatie(kBegin) &&
            EindPeriode(B::kBewoondAnder) == HulpPeriodeBox1BijzondereSituatie(kEind);
        if (!gelijk) return true;
    }
    return AantalWoning(B::kTerrein) > 0;
}

// T is what remains of box 3 from 1 January once O is ruled out, so O and T never hold together.
bool ZQCBoxBepBlokOZSituatie::HulpTweedeWoning() {
    return Valid() && HulpMinimaalEenPeriodeBox3() && HulpDatumBox3WoningVan() == kit::Dm0101() &&
           !HulpOverigeOnroerendeZaken();
}

// The rows can prove it without an answer: main residence until 31 March and unoccupied from 1
// April is enough. Otherwise a Yes to the question about the earlier main residence is needed.
bool ZQCBoxBepBlokOZSituatie::HulpDeWoningIsOfWasHoofdverblijf() {
    if (!Valid()) return false;
    const EVariant eindHoofd = EindPeriode(B::kHoofdverblijf);
    return eindHoofd < BeginPeriode(B::kOnbewoond) || eindHoofd < BeginPeriode(B::kBewoondAnder) ||
           kit::Ja(Pand()->woningVroegerHoofdverblijf(0));
}

// One kind of gap is tolerated: that of a block with exactly two main residence rows. An overlap
// is not.
bool ZQCBoxBepBlokOZSituatie::HulpOverneembaar() {
    return Valid() && !PeriodenOverlappend() &&
           (PeriodenAansluitend() || AantalWoning(B::kHoofdverblijf) == 2);
}

// Singles out that gap case, so HulpOverneembaar() holds whenever this does. Main residence from
// January to March and again from September to December makes both true.
bool ZQCBoxBepBlokOZSituatie::HulpSituatiesAfzonderlijkOvernemen() {
    return Valid() && AantalWoning(B::kHoofdverblijf) == 2 && !PeriodenOverlappend() &&
           !PeriodenAansluitend();
}

// Checks.

EVariant ZQCBoxBepBlokOZSituatie::ERRNotDone(const EVariant&, bool, bool) {
    return Ja(Valid() && !Bool(Done()));
}

// Each full row is compared with the first full row only, and a differing row is reported if it is
// no home or land. Unoccupied followed by land is reported; land followed by unoccupied is not, an
// order that the question about land for a future main residence also accepts.
EVariant ZQCBoxBepBlokOZSituatie::ERRExclusiviteitGeenWoningEnTerrein(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return false;
        int referentie = -1;
        for (int i = 0; i < MaxAantalRegels(); ++i) {
            ZQCBoxBepRegelOZSituatie* r = regels(static_cast<unsigned short>(i));
            if (!r->IsVol()) continue;
            const int code = Int(r->wBewoning);
            if (referentie < 0) {
                referentie = code;
            } else if (code != referentie && (code == static_cast<int>(B::kGeenWoning) ||
                                              code == static_cast<int>(B::kTerrein))) {
                return true;
            }
        }
        return false;
    });
}

// Reports overlap only. A gap shows up in the outcome rule about the periods and, with two main
// residence rows, in the warning below.
EVariant ZQCBoxBepBlokOZSituatie::ERRCheckOverlap(const EVariant&, bool, bool) {
    return Memo([&] { return PeriodenOverlappend(); });
}

EVariant ZQCBoxBepBlokOZSituatie::WRNNietAansluitendeHoofdverblijfSituaties(const EVariant&, bool,
                                                                            bool) {
    return Memo(
        [&] { return Valid() && !PeriodenAansluitend() && AantalWoning(B::kHoofdverblijf) == 2; });
}

// Repeating the action has no further effect, as bDone guards both steps. The reset follows the
// change, so that nothing computed before it from the old state is kept.
EVariant ZQCBoxBepBlokOZSituatie::ACTbDone(const EVariant&, bool, bool) {
    if (!Bool(bDone)) {
        Done(EVariant(true), true);
        Cache::Reset();
    }
    return Ja(true);
}

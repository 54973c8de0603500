// Maintenance of children: which quarters and questions apply, the child's age per quarter, the
// quarter table with halving, the totals and the birth-date checks.

#include "form/deductions/LevensOnderhoud.h"

#include "form/deductions/Aftrek.h"
#include "form/deductions/AftrekRekenen.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/values/Valuta.h"

namespace {

// A birth date more than 21 years before the tax year, and one after 30 September of it.
constexpr int kMeldingKindTeOud = 5489;
constexpr int kMeldingKindTeJong = 5490;

// Reads figure n of the child maintenance table. The code here uses three of them as cost limits:
// Woord(0) is the least that can give a deduction, Woord(5) the level from which the share is
// asked, Woord(6) the level from which living at home is asked.
long Woord(int n) {
    return theValuta->ChildMaintenance(n);
}

// The cast is unchecked, so deel must be a part that CRegelKwartaal::Create made directly. The two
// share questions sit one level deeper and must pass their CAandeelUitgaven instead of themselves.
CRegelKwartaal* KwartaalVan(Component* deel) {
    return static_cast<CRegelKwartaal*>(deel->Base());
}

// Two steps up: from the quarter row to its CBlokKwartaal, and from there to the child's row. A
// level added in between would break the cast without an error from the compiler.
CRegelLevensOnderhoud* KindVan(CRegelKwartaal* kwartaal) {
    return static_cast<CRegelLevensOnderhoud*>(kwartaal->Base()->Base());
}

CLevensOnderhoud* OnderhoudVan(CRegelLevensOnderhoud* kind) {
    return static_cast<CLevensOnderhoud*>(kind->Base()->Base());
}

// Age within [van, tot) of the quarter (an empty age fails).
bool LeeftijdTussen(CRegelKwartaal* k, int van, int tot) {
    // The empty test must come before Int reads the age. The upper bound is excluded: with 18 and
    // 21 the ages 18, 19 and 20 pass and 21 fails.
    const EVariant leeftijd = k->Leeftijd();
    return !leeftijd.IsNil() && Int(leeftijd) >= van && Int(leeftijd) < tot;
}

// An unanswered question becomes the zero character, which differs from the answer '0' that the
// share questions can give.
char Teken(const EVariant& v) {
    return v.IsNil() ? '\0' : Char(v);
}

}  // namespace

// ---- CLevensOnderhoud ----

void CLevensOnderhoud::Create() {
    beideUitgavenAfgetrokkenVraag.Create(this, "beideUitgavenAfgetrokkenVraag", 1);
    blok.Create(this, "blok", 1);
    // CBlokLevensOnderhoud::Valid asks this sequence whether it may show, so both parts must be
    // added here, the question at 0 ahead of the block at 10.
    volgorde.Add(beideUitgavenAfgetrokkenVraag(0), 0);
    volgorde.Add(blok(0), 10);
}

bool CLevensOnderhoud::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<CAftrek*>(Base());
        return sectie->Valid() && CAftrek::Aangevinkt(sectie->levensOnderhoudCheck);
    });
}

EVariant CLevensOnderhoud::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        CBlokLevensOnderhoud* b = blok(0);
        // Runs over the maximum number of rows, not the rows in view; a row that does not apply
        // contributes its empty amount.
        for (int i = 0; i < b->MaxAantalRegels(); ++i)
            totaal += b->regels(static_cast<unsigned short>(i))->Totaal();
        return totaal;
    });
}

// Testing the first quarter is enough, because the four quarters of a child apply on the same
// conditions: the quarter block, the initials and the birth date.
EVariant CLevensOnderhoud::VISKindKwartaal(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    CBlokLevensOnderhoud* b = blok(0);
    for (int i = 0; i < b->MaxAantalRegels(); ++i)
        if (b->regels(static_cast<unsigned short>(i))->blok(0)->regels(0)->Valid())
            return EVariant(true);
    return EVariant(false);
}

// ---- The question and the block ----

bool CBeideUitgavenAfgetrokkenVraag::Valid() {
    return Memo([&] {
        return static_cast<CLevensOnderhoud*>(Base())->Valid() && CAftrek::DeelJaarFiscalePartner();
    });
}

// True while the question applies but the children have not yet produced a total.
EVariant CBeideUitgavenAfgetrokkenVraag::ERRRegelOK(const EVariant&, bool, bool) {
    return EVariant(Valid() && static_cast<CLevensOnderhoud*>(Base())->Totaal().IsNil());
}

bool CBlokLevensOnderhoud::Valid() {
    return Memo([&] {
        auto* onderhoud = static_cast<CLevensOnderhoud*>(Base());
        return CBlok::Valid() && onderhoud->volgorde.Display(this);
    });
}

// The call is qualified so that CBlok's own test runs; the header aliases IsGevuld to this rule.
EVariant CBlokLevensOnderhoud::GevuldRegel(const EVariant&, bool, bool) {
    return EVariant(CBlok::IsGevuld());
}

// ---- CRegelLevensOnderhoud ----

bool CRegelLevensOnderhoud::Validate(MemberFn member, const EVariant& value,
                                     BaseController* controller) {
    // An emptied birth date skips both limits and goes straight to the base class, so a date can
    // be cleared.
    if (Geboorte_CMP(member) && !value.IsNil()) {
        const int jaar = kit::Jaar();
        // Compares years only. For tax year 2023 a child born anywhere in 2002 gives 21 and
        // passes, one born in 2001 gives 22 and is refused.
        if (jaar - value.Year() > 21) {
            kit::Weiger(kMeldingKindTeOud, controller);
            return false;
        }
        // 30 September itself passes; 1 October, the day the last quarter begins, is refused.
        if (value > EVariant(30, 9, jaar)) {
            kit::Weiger(kMeldingKindTeJong, controller);
            return false;
        }
    }
    return CRegel::Validate(member, value, controller);
}

EVariant CRegelLevensOnderhoud::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        // The four matches the fixed size of CBlokKwartaal. Quarters that do not apply, or still
        // wait for the partner question, come in as an empty amount.
        for (unsigned short q = 0; q < 4; ++q)
            totaal += blok(0)->regels(q)->Aftrek();
        return totaal;
    });
}

namespace {

// The row applies and one of its quarters has test true.
template <class Test>
bool InEenKwartaal(CRegelLevensOnderhoud* kind, Test test) {
    // The row is tested first, so no quarter is asked anything for a child row that does not
    // apply. The search stops at the first quarter that passes.
    if (!kind->Valid()) return false;
    for (unsigned short q = 0; q < 4; ++q)
        if (test(kind->blok(0)->regels(q))) return true;
    return false;
}

}  // namespace

EVariant CRegelLevensOnderhoud::VISKwartaal(const EVariant&, bool, bool) {
    return Memo([&] {
        return EVariant(InEenKwartaal(this, [](CRegelKwartaal* k) { return k->Valid(); }));
    });
}

EVariant CRegelLevensOnderhoud::VISThuiswonend(const EVariant&, bool, bool) {
    return Memo([&] {
        return EVariant(
            InEenKwartaal(this, [](CRegelKwartaal* k) { return k->thuiswonendVraag(0)->Valid(); }));
    });
}

// Looks at the two questions and not at CAandeelUitgaven itself: with costs of Woord(6) or more
// that component applies before the living-at-home question is answered, while neither share
// question does yet.
EVariant CRegelLevensOnderhoud::VISAandeelUitgaven(const EVariant&, bool, bool) {
    return Memo([&] {
        return EVariant(InEenKwartaal(this, [](CRegelKwartaal* k) {
            CAandeelUitgaven* a = k->aandeelUitgaven(0);
            return a->aandeelUitgaven2Keuzes(0)->Valid() || a->aandeelUitgaven3Keuzes(0)->Valid();
        }));
    });
}

EVariant CRegelLevensOnderhoud::VISPartnerAftrek(const EVariant&, bool, bool) {
    return Memo([&] {
        return EVariant(InEenKwartaal(
            this, [](CRegelKwartaal* k) { return k->claimtPartnerAftrekVraag(0)->Valid(); }));
    });
}

// Compares the child's date with the declarant's and, if that part applies, the partner's. Other
// children are not compared, so twins raise no warning here.
EVariant CRegelLevensOnderhoud::WRNGebDatumNietUniek(const EVariant&, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!Valid() || !root) return EVariant(false);
    const EVariant datum = Geboorte();
    if (datum.IsNil()) return EVariant(false);
    if (datum == root->Aangever()->geboorte(0)->Geboorte()) return EVariant(true);
    CGeboorte* partner = root->Partner()->geboorte(0);
    return EVariant(partner->Valid() && datum == partner->Geboorte());
}

// A row with just one of the two fields filled is neither full nor empty, and so is a row that
// does not apply; IsVol and IsLeeg are not each other's opposite.
bool CRegelLevensOnderhoud::IsVol() {
    return Memo([&] { return Valid() && !Voorletters().IsNil() && !Geboorte().IsNil(); });
}

bool CRegelLevensOnderhoud::IsLeeg() {
    return Memo([&] { return Valid() && Voorletters().IsNil() && Geboorte().IsNil(); });
}

// ---- The quarters ----

void CBlokKwartaal::Create() {
    // The rows must exist before Init can give them their first day, so the loop has to stay
    // behind both calls.
    MaakRegels<CRegelKwartaal>();
    CBlok::Create();
    static constexpr const char* kBegin[] = {"0101", "0104", "0107", "0110"};
    for (unsigned short q = 0; q < 4; ++q)
        regels(q)->Init(kBegin[q]);
}

void CRegelKwartaal::Create() {
    uitgaven.Create(this, "uitgaven", 1);
    thuiswonendVraag.Create(this, "thuiswonendVraag", 1);
    aandeelUitgaven.Create(this, "aandeelUitgaven", 1);
    claimtPartnerAftrekVraag.Create(this, "claimtPartnerAftrekVraag", 1);
}

void CRegelKwartaal::Init(const char* tekst) {
    // Cleared first, so that a missing or malformed text leaves the quarter without a begin and
    // Leeftijd then returns an empty age.
    dmKwartaalBegin = EVariant();
    if (!tekst) return;
    // Stops at the first character that is not a digit. The closing zero of a short text is such a
    // character, so nothing past its end is read.
    for (int i = 0; i < 4; ++i)
        if (tekst[i] < '0' || tekst[i] > '9') return;
    // The day comes first: "0104" gives day 1 and month 4, the first of April.
    const int dag = (tekst[0] - '0') * 10 + (tekst[1] - '0');
    const int maand = (tekst[2] - '0') * 10 + (tekst[3] - '0');
    dmKwartaalBegin = EVariant(dag, maand);
}

bool CRegelKwartaal::Valid() {
    return Memo([&] {
        CRegelLevensOnderhoud* kind = KindVan(this);
        return Base()->Valid() && !kind->Voorletters().IsNil() && !kind->Geboorte().IsNil();
    });
}

// The age is worked out from the tax year, the birth year and month and the quarter's first month.
// The day of birth is not passed on and makes no difference.
EVariant CRegelKwartaal::Leeftijd() {
    return Memo([&] {
        const EVariant geboorte = KindVan(this)->Geboorte();
        if (!Valid() || geboorte.IsNil() || dmKwartaalBegin.IsNil()) return EVariant(AD_WAARDE);
        return EVariant(aftrek::LeeftijdInKwartaal(kit::Jaar(), geboorte.Year(), geboorte.Month(),
                                                   dmKwartaalBegin.Month()));
    });
}

EVariant CRegelKwartaal::Kosten() {
    return uitgaven(0)->Bedrag();
}

EVariant CRegelKwartaal::AftrekVolgensTabel(EVariant leeftijd, EVariant kosten, EVariant thuis,
                                            EVariant aandeel) {
    return Memo([&] {
        return aftrek::KwartaalAftrek(leeftijd, kosten, Teken(thuis), Teken(aandeel),
                                      aftrek::KinderParameters::UitTabel());
    });
}

// An applicable but unanswered partner question keeps the amount empty, because it is not yet
// known whether the whole or half counts. Yes halves the table amount; otherwise it stands whole.
EVariant CRegelKwartaal::Aftrek(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        CClaimtPartnerAftrekVraag* claim = claimtPartnerAftrekVraag(0);
        if (claim->Valid() && !claim->Beantwoord()) return kit::LeegBedrag();
        const EVariant tabel = AftrekVolgensTabel(
            Leeftijd(), Kosten(), thuiswonendVraag(0)->Antwoord(), aandeelUitgaven(0)->Soort());
        if (claim->Valid() && claim->Ja()) return aftrek::Helft(tabel);
        return tabel;
    });
}

// A quarter that does not apply passes both as full and as empty, so it never holds up a check. Of
// the others, parts that do not apply are left out.
bool CRegelKwartaal::IsInvoerCheck(bool vol) {
    if (!Valid()) return true;
    bool uitkomst = true;
    // For vol, filled costs give true; for not vol, empty costs do. The later tests can only turn
    // the result to false, so their order is free.
    if (uitgaven(0)->Valid()) uitkomst = Kosten().IsNil() != vol;
    auto toets = [&](Component* deel, const EVariant& waarde) {
        if (deel->Valid() && waarde.IsNil() == vol) uitkomst = false;
    };
    toets(thuiswonendVraag(0), thuiswonendVraag(0)->Antwoord());
    // Soort is also empty while neither share question applies yet, so a quarter waiting for the
    // living-at-home answer does not count as full.
    toets(aandeelUitgaven(0), aandeelUitgaven(0)->Soort());
    toets(claimtPartnerAftrekVraag(0), claimtPartnerAftrekVraag(0)->Antwoord());
    return uitkomst;
}

bool CRegelKwartaal::IsVol() {
    return Memo([&] { return IsInvoerCheck(true); });
}

bool CRegelKwartaal::IsLeeg() {
    return Memo([&] { return IsInvoerCheck(false); });
}

EVariant CRegelKwartaal::KwartaalID(const EVariant&, bool, bool) {
    return Memo([&] {
        // A plain number, not an amount.
        EVariant nummer(WS_GETAL);
        if (Valid()) nummer = EVariant(GetIndex() + 1);
        return nummer;
    });
}

EVariant CRegelKwartaal::VISAftrekNietMogelijk(const EVariant&, bool, bool) {
    return Memo([&] {
        const EVariant kosten = Kosten();
        // Empty costs do not count as too low. VISAftrekMogelijk is therefore true as soon as the
        // costs can be entered, and turns false once a figure below Woord(0) is there.
        return EVariant(Valid() && !kosten.IsNil() && kosten < EVariant(Woord(0)));
    });
}

EVariant CRegelKwartaal::VISAftrekMogelijk(const EVariant&, bool, bool) {
    return Memo([&] {
        return EVariant(Valid() && uitgaven(0)->Valid() && !Bool(VISAftrekNietMogelijk()));
    });
}

EVariant CRegelKwartaal::VISEersteKwartaal(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(Valid() && Bool(VISEersteRegel())); });
}

// ---- The parts of a quarter ----

bool CUitgaven::Valid() {
    return Memo([&] {
        CRegelKwartaal* k = KwartaalVan(this);
        // The lower bound of 0 turns away a negative age.
        return k->Valid() && LeeftijdTussen(k, 0, 21);
    });
}

bool CThuiswonendVraag::Valid() {
    return Memo([&] {
        CRegelKwartaal* k = KwartaalVan(this);
        return k->Valid() && LeeftijdTussen(k, 18, 21) && k->Kosten() >= EVariant(Woord(6));
    });
}

void CAandeelUitgaven::Create() {
    aandeelUitgaven2Keuzes.Create(this, "aandeelUitgaven2Keuzes", 1);
    aandeelUitgaven3Keuzes.Create(this, "aandeelUitgaven3Keuzes", 1);
}

bool CAandeelUitgaven::Valid() {
    return Memo([&] {
        CRegelKwartaal* k = KwartaalVan(this);
        return k->Valid() && LeeftijdTussen(k, 18, 21) && k->Kosten() >= EVariant(Woord(5));
    });
}

EVariant CAandeelUitgaven::Soort(const EVariant&, bool, bool) {
    return Memo([&] {
        // At most one of the two questions applies: from Woord(6) upwards one needs a yes and the
        // other a no to living at home, and below it only the two-choice question can apply.
        if (!Valid()) return EVariant(AD_CHAR);
        const EVariant twee = aandeelUitgaven2Keuzes(0)->Antwoord();
        return twee.IsNil() ? aandeelUitgaven3Keuzes(0)->Antwoord() : twee;
    });
}

bool CAandeelUitgaven2Keuzes::Valid() {
    return Memo([&] {
        auto* aandeel = static_cast<CAandeelUitgaven*>(Base());
        if (!aandeel->Valid()) return false;
        CRegelKwartaal* k = KwartaalVan(aandeel);
        const EVariant kosten = k->Kosten();
        // Were Woord(5) 700 and Woord(6) 1000, costs of 800 would open this question at once,
        // while costs of 1000 would first need a yes to living at home.
        if (kosten < EVariant(Woord(6))) return kosten >= EVariant(Woord(5));
        return k->thuiswonendVraag(0)->Ja();
    });
}

bool CAandeelUitgaven3Keuzes::Valid() {
    return Memo([&] {
        auto* aandeel = static_cast<CAandeelUitgaven*>(Base());
        if (!aandeel->Valid()) return false;
        CRegelKwartaal* k = KwartaalVan(aandeel);
        return k->Kosten() >= EVariant(Woord(6)) && k->thuiswonendVraag(0)->Nee();
    });
}

// Asked when both partners deducted costs, the child is under 21 and the costs reach Woord(0). It
// must not look at the quarter's Aftrek, because Aftrek asks this question first and the two would
// call each other.
bool CClaimtPartnerAftrekVraag::Valid() {
    return Memo([&] {
        CRegelKwartaal* k = KwartaalVan(this);
        if (!k->Valid()) return false;
        CLevensOnderhoud* onderhoud = OnderhoudVan(KindVan(k));
        const EVariant leeftijd = k->Leeftijd();
        return onderhoud->beideUitgavenAfgetrokkenVraag(0)->Ja() &&
               k->Kosten() >= EVariant(Woord(0)) && !leeftijd.IsNil() && Int(leeftijd) < 21;
    });
}

// Wages and benefits: the domestic and foreign parts, the blocks of employer rows, the high
// annuity lump sums and the life-course leave credit.

#include <cmath>

#include "form/box1/Loon.h"

#include "form/box1/Box1.h"
#include "form/box1/Box1Rekenen.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/values/Valuta.h"

using box1::JaOfLeeg;
using box1::LeegBedrag;

namespace {

// The sum of one amount column over the visible rows of a block; empty when the block does not
// apply or no visible row holds a value.
template <class Row>
EVariant Kolomsom(CBlok* blok, EVariant (Row::*kolom)(const EVariant&, bool, bool)) {
    // The sum starts as the empty amount and not as zero, because callers such as VISPrint and
    // WRNGeenLoon test it with IsNil to tell "nothing entered" from an entered 0.
    EVariant som = LeegBedrag();
    if (!blok->Valid()) return som;
    const int zichtbaar = blok->AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i) {
        // The cast is unchecked: Row must be the row type, or a base of it, that the block made in
        // its Create. Default arguments do not apply through a member pointer, so all three are
        // passed by hand.
        som += (static_cast<Row*>(blok->regels(static_cast<unsigned short>(i)))->*kolom)(
            EVariant::NULLVariant, false, false);
    }
    return som;
}

// Whether some visible row raises a warning (asked through the row's virtual rule).
template <class Row>
bool EnigeRegel(CBlok* blok, EVariant (Row::*regel)(const EVariant&, bool, bool)) {
    // A block that does not apply raises no warning, whatever its rows still hold.
    if (!blok->Valid()) return false;
    const int zichtbaar = blok->AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i) {
        auto* row = static_cast<Row*>(blok->regels(static_cast<unsigned short>(i)));
        // Stops at the first row that answers yes. An empty yes/no value reads as no, so rows may
        // return JaOfLeeg results here.
        if (Bool((row->*regel)(EVariant::NULLVariant, false, false))) return true;
    }
    return false;
}

// Wages without the second column / the second column not below the wages.
EVariant WelLoonZonder(CRegel* row, const EVariant& loon, const EVariant& x) {
    // Yields yes for wages of 1000 with an empty second column. An entered 0 in that column is a
    // value, so it gives the empty yes/no value.
    return JaOfLeeg(row->Valid() && !loon.IsNil() && x.IsNil());
}
EVariant NietLagerDanLoon(CRegel* row, const EVariant& loon, const EVariant& x) {
    // Equality counts: wages of 1000 with 1000 in the second column give yes, with 999 the empty
    // value. Both amounts must be present, so this never holds together with WelLoonZonder for the
    // same pair.
    return JaOfLeeg(row->Valid() && !loon.IsNil() && !x.IsNil() && x >= loon);
}

// The binnenland part a block hangs under.
CBinnenland* BinnenlandVan(Component* blok) {
    // Unchecked cast, valid only for blocks placed directly under a CBinnenland. The blocks under
    // CBuitenland must not use it.
    return static_cast<CBinnenland*>(blok->Base());
}

// A tick: the person's check when it applies, else the household tick box.
bool Vinkje(CBool* eigen, CBool* huishouden) {
    // A person's check that applies but is not ticked gives no, even if the household box says
    // yes; the household answer counts only when the check does not apply.
    return eigen->Valid() ? Bool(eigen->Geselecteerd()) : huishouden->Ja();
}

// Argument order is day, month, year. The age limits below are built with it from kit::Jaar().
EVariant Datum(int d, int m, int y) {
    return EVariant(d, m, y);
}

}  // namespace

// ---- CLoon ----

CBox1* CLoon::Box1() const {
    // Relies on this component being created directly under a CBox1; the children reach the box 1
    // questions through here.
    return static_cast<CBox1*>(Base());
}

void CLoon::Create() {
    binnenland.Create(this, "binnenland", 1);
    buitenland.Create(this, "buitenland", 1);
}

// The derived child is requested before the base Create, which asks for the same "binnenland" with
// the plain type. The specialisation relies on the earlier request standing, so keep this order.
void ZQCLoon::Create() {
    binnenland.Create<ZQCBinnenland>(this, "binnenland", 1);
    CLoon::Create();
}

// Decides from the four person checks if at least one of them applies, and from the household
// questions otherwise. The parts below call this through Base()->Valid(), so a no here switches
// off both the domestic and the foreign part.
bool CLoon::Valid() {
    return Memo([&] {
        CBox1* box = Box1();
        if (!box->Valid()) return false;
        CBool* checks[] = {box->loonCheck(0), box->pensioenCheck(0),
                           box->afkoopsomLijfrenteCheck(0), box->loonBuitenlandCheck(0)};
        // Two flags are needed, since "no check applies" and "checks apply but none is ticked"
        // lead to different answers: the first falls back to the household questions, the second
        // is a plain no.
        bool enigeGeldt = false;
        bool enigeAan = false;
        for (CBool* c : checks) {
            if (c->Valid()) {
                enigeGeldt = true;
                enigeAan = enigeAan || Bool(c->Geselecteerd());
            }
        }
        // Once a person check applies, household answers are ignored: one applicable, unticked
        // check gives no even if binnenlandVraag is yes.
        if (enigeGeldt) return enigeAan;
        return box->binnenlandVraag(0)->Ja() || box->buitenlandVraag(0)->Ja() ||
               box->afkoopsomLijfrenteVraag(0)->Ja() || box->pensioenVraag(0)->Ja();
    });
}

// Adds the domestic and foreign totals. Each part returns the empty amount when it does not apply,
// so neither needs testing here.
EVariant CLoon::Totaal() {
    EVariant totaal = LeegBedrag();
    if (!Valid()) return totaal;
    totaal = binnenland(0)->Totaal();
    totaal += buitenland(0)->Totaal();
    return totaal;
}

// ---- CBinnenland ----

CBox1* CBinnenland::Box1() const {
    // Climbs two levels, from this part to CLoon and from there to CBox1, so it depends on that
    // exact nesting.
    return static_cast<CLoon*>(Base())->Box1();
}

EVariant CBinnenland::Geboorte() const {
    return Box1()->Geboorte();
}

void CBinnenland::Create() {
    loonTegenwoordig.Create(this, "loonTegenwoordig", 1, 2, 17);
    loonVroeger.Create(this, "loonVroeger", 1, 2, 17);
    afkoopsommenLijfrenteHoog.Create(this, "afkoopsommenLijfrenteHoog", 1, 2, 5);
    levensloopVerlofKorting.Create(this, "levensloopVerlofKorting", 1);
}

// Same order rule as ZQCLoon::Create: the specialised loonVroeger block is requested first, then
// the base Create asks for the remaining children and for loonVroeger again.
void ZQCBinnenland::Create() {
    loonVroeger.Create<ZQCBlokBinnenlandLoonVroeger>(this, "loonVroeger", 1, 2, 17);
    CBinnenland::Create();
}

// For a joint return the person's own checks decide, otherwise the household questions. Foreign
// wages are left out of both lists, so a return with only those keeps CLoon valid but makes this
// part invalid.
bool CBinnenland::Valid() {
    return Memo([&] {
        if (!Base()->Valid()) return false;
        CBox1* box = Box1();
        if (CBox1::Gezamenlijk()) {
            return Bool(box->loonCheck(0)->Geselecteerd()) ||
                   Bool(box->pensioenCheck(0)->Geselecteerd()) ||
                   Bool(box->afkoopsomLijfrenteCheck(0)->Geselecteerd());
        }
        return box->binnenlandVraag(0)->Ja() || box->pensioenVraag(0)->Ja() ||
               box->afkoopsomLijfrenteVraag(0)->Ja();
    });
}

// Sums current wages with their other income, former wages and benefits, and the high lump sums.
// Blocks that do not apply contribute the empty amount through Kolomsom or their own Valid test.
EVariant CBinnenland::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = LeegBedrag();
        if (!Valid()) return totaal;
        totaal = loonTegenwoordig(0)->Totaal();
        totaal += loonVroeger(0)->Loon();
        totaal += afkoopsommenLijfrenteHoog(0)->Afkoopsom();
        return totaal;
    });
}

EVariant CBinnenland::LoonheffingLoonVroeger(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? loonVroeger(0)->Loonheffing() : LeegBedrag(); });
}

EVariant CBinnenland::UitkeringenLoonVroeger(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? loonVroeger(0)->Loon() : LeegBedrag(); });
}

// Compares the number of full rows in the former-wages block with a threshold that depends on
// birth date. If Jaar() is 2012, someone born before 1 January 1948 needs two full rows and anyone
// else needs one.
bool CBinnenland::HLPLageAfkoopsommenLijfrente() {
    if (!Valid() || !loonVroeger(0)->Valid()) return false;
    const int vol = loonVroeger(0)->AantalVolleRegels();
    const int jaar = kit::Jaar();
    const bool oud = Geboorte() < Datum(1, 1, jaar - 64);
    return vol >= (oud ? 2 : 1);
}

// The birth limit shifts when the former-wages block also applies. If Jaar() is 2012, the person
// must be born after 31 December 1950 with that block, and after 1 January 1947 without it.
// CLevensloopVerlofKorting::Valid repeats these limits, so change both together.
EVariant CBinnenland::VISLevensloopVerlofkortingLoon(const EVariant&, bool, bool) {
    if (!Valid() || !loonTegenwoordig(0)->Valid()) return EVariant(false);
    const int jaar = kit::Jaar();
    const EVariant grens =
        loonVroeger(0)->Valid() ? Datum(31, 12, jaar - 62) : Datum(1, 1, jaar - 65);
    return EVariant(Geboorte() > grens);
}

// Both limits are exclusive. If Jaar() is 2012, births from 2 January 1947 up to and including 31
// December 1950 qualify; from 1 January 1951 on, the wage variant above takes over if the
// current-wages block applies.
EVariant CBinnenland::VISLevensloopVerlofkortingPensioen(const EVariant&, bool, bool) {
    if (!Valid() || !loonVroeger(0)->Valid()) return EVariant(false);
    const int jaar = kit::Jaar();
    const EVariant geboorte = Geboorte();
    return EVariant(geboorte > Datum(1, 1, jaar - 65) && geboorte < Datum(1, 1, jaar - 61));
}

EVariant CBinnenland::VISUitkeringAfkoopsommen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    return EVariant(loonVroeger(0)->Valid() || afkoopsommenLijfrenteHoog(0)->Valid());
}

// The leave credit is not part of Totaal, so it is tested separately: a person with only that
// credit filled in still gets this section. An entered 0 counts as filled in.
EVariant CBinnenland::VISPrint(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    return EVariant(!Totaal().IsNil() || !levensloopVerlofKorting(0)->Bedrag().IsNil());
}

// Gives " van " plus a name only on a joint return, and an empty text otherwise. The leading space
// lets the result be joined directly to a preceding word. The selected person decides which of the
// two names is used.
EVariant CBinnenland::TXTVanNaamAangVanNaamFiPa(const EVariant&, bool, bool) {
    EVariant tekst(AD_STRING);
    if (!Valid() || !CBox1::Gezamenlijk()) return tekst;
    CTxtRepl* txt = CGOM::getGOM()->txt(0);
    tekst = EVariant(" van ");
    tekst += ModelHost::get().IsSelectedPartner() ? txt->NaamFiPa() : txt->NaamAang();
    return tekst;
}

EVariant CBinnenland::TXTLoonUitkeringAfkoopsommen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    CBox1* box = Box1();
    const bool l = Vinkje(box->loonCheck(0), box->binnenlandVraag(0));
    const bool u = Vinkje(box->pensioenCheck(0), box->pensioenVraag(0));
    const bool a = Vinkje(box->afkoopsomLijfrenteCheck(0), box->afkoopsomLijfrenteVraag(0));
    // The order of these tests matters, combinations before single ticks. Wages with benefits give
    // the full text whether or not lump sums are ticked; only wages with lump sums but no benefits
    // reach the second line.
    if (l && u) return EVariant("Loon, uitkeringen en afkoopsommen");
    if (l && a) return EVariant("Loon en afkoopsommen");
    if (l) return EVariant("Loon");
    if (u) return EVariant("Uitkeringen en afkoopsommen");
    if (a) return EVariant("Afkoopsommen");
    return EVariant(AD_STRING);
}

EVariant CBinnenland::TXTUitkeringenAfkoopsommen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    CBox1* box = Box1();
    // The benefits tick alone picks the text; the shorter one is the fallback for every other
    // valid case.
    return EVariant(Vinkje(box->pensioenCheck(0), box->pensioenVraag(0))
                        ? "Uitkeringen en afkoopsommen"
                        : "Afkoopsommen");
}

EVariant CBinnenland::TXTPercAfkoopsom(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    // Rounds because a rate such as 0.29 times 100 can land just below 29 in floating point;
    // cutting off the decimals would then show 28%. A rate with a fraction of a percent is shown
    // as a whole number.
    const long procent = std::lround(theValuta->AnnuityLumpSumWageTaxRate() * 100.0);
    return EVariant((std::to_string(procent) + "%").c_str());
}

EVariant CBinnenland::TXTVermeldLoonheffingWinst(const EVariant&, bool, bool) {
    return EVariant(AD_STRING);
}

// Fires for a positive leave credit when the person falls in the older wage band and has no
// former-wages block. If Jaar() is 2012 that means births from 2 January 1947 up to and including
// 31 December 1950.
EVariant CBinnenland::ERRGeenAOWWelLevensloopVerlofkorting(const EVariant&, bool, bool) {
    if (!Bool(VISLevensloopVerlofkortingLoon())) return EVariant(false);
    const EVariant korting = levensloopVerlofKorting(0)->Bedrag();
    if (korting.IsNil() || !(korting > EVariant(0))) return EVariant(false);
    // With the former-wages block present, the first test already demands a later birth date than
    // this one allows, so both pass only without that block.
    if (!(Geboorte() < Datum(1, 1, kit::Jaar() - 61))) return EVariant(false);
    return EVariant(!loonVroeger(0)->Valid());
}

// ---- CBuitenland ----

void CBuitenland::Create() {
    loonTegenwoordig.Create(this, "loonTegenwoordig", 1, 2, 17);
    loonVroeger.Create(this, "loonVroeger", 1, 2, 17);
}

// Follows the same split as CBinnenland::Valid, but on the single foreign-wages check or question.
bool CBuitenland::Valid() {
    return Memo([&] {
        if (!Base()->Valid()) return false;
        CBox1* box = static_cast<CLoon*>(Base())->Box1();
        if (CBox1::Gezamenlijk()) return Bool(box->loonBuitenlandCheck(0)->Geselecteerd());
        return box->buitenlandVraag(0)->Ja();
    });
}

EVariant CBuitenland::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = LeegBedrag();
        if (!Valid()) return totaal;
        totaal = loonTegenwoordig(0)->Totaal();
        totaal += loonVroeger(0)->Totaal();
        return totaal;
    });
}

void CBlokBuitenlandLoon::Create() {
    // The rows are made with their concrete type before CBlok::Create runs. Kolomsom casts to this
    // same type, so a different row type here must stay derived from CRegelBuitenlandLoon.
    MaakRegels<CRegelBuitenlandLoon>();
    CBlok::Create();
}

EVariant CBlokBuitenlandLoon::Totaal(const EVariant&, bool, bool) {
    return Memo([&] { return Kolomsom(this, &CRegelBuitenlandLoon::Loon); });
}

// Not the opposite of IsVol: a row with only an employer name is neither empty nor full, and a row
// that is not valid is neither as well.
bool CRegelBuitenlandLoon::IsLeeg() {
    return Valid() && Werkgever().IsNil() && Loon().IsNil();
}

bool CRegelBuitenlandLoon::IsVol() {
    return Valid() && !Loon().IsNil();
}

// ---- Current employers ----

void CBlokBinnenlandLoonTegenwoordig::Create() {
    andereInkomsten.Create(this, "andereInkomsten", 1);
    MaakRegels<CRegelBinnenlandLoonTegenwoordig>();
    CBlok::Create();
}

// Needs the domestic part as a whole and the wages tick itself; the domestic part can also be
// valid through benefits or lump sums alone.
bool CBlokBinnenlandLoonTegenwoordig::Valid() {
    CBinnenland* binnen = BinnenlandVan(this);
    if (!binnen->Valid()) return false;
    CBox1* box = binnen->Box1();
    return Vinkje(box->loonCheck(0), box->binnenlandVraag(0));
}

EVariant CBlokBinnenlandLoonTegenwoordig::Arbeidskorting(const EVariant&, bool, bool) {
    return Memo([&] { return Kolomsom(this, &CRegelBinnenlandLoonTegenwoordig::Arbeidskorting); });
}

EVariant CBlokBinnenlandLoonTegenwoordig::Loonheffing(const EVariant&, bool, bool) {
    return Memo([&] { return Kolomsom(this, &CRegelBinnenlandLoonTegenwoordig::Loonheffing); });
}

EVariant CBlokBinnenlandLoonTegenwoordig::Loon(const EVariant&, bool, bool) {
    return Memo([&] { return Kolomsom(this, &CRegelBinnenlandLoonTegenwoordig::Loon); });
}

EVariant CBlokBinnenlandLoonTegenwoordig::AndereInkomsten() {
    return Valid() ? andereInkomsten(0)->Bedrag() : LeegBedrag();
}

// Other income is added here and not in Loon(), so rules that read Loon() see the employer rows
// only.
EVariant CBlokBinnenlandLoonTegenwoordig::Totaal(const EVariant&, bool, bool) {
    EVariant totaal = LeegBedrag();
    if (!Valid()) return totaal;
    totaal = Loon();
    totaal += AndereInkomsten();
    return totaal;
}

EVariant CBlokBinnenlandLoonTegenwoordig::WRNWelLoonGeenArbeidskorting(const EVariant&, bool,
                                                                       bool) {
    return EVariant(
        EnigeRegel(this, &CRegelBinnenlandLoonTegenwoordig::WRNWelLoonGeenArbeidskorting));
}
EVariant CBlokBinnenlandLoonTegenwoordig::WRNWelLoonGeenLoonheffing(const EVariant&, bool, bool) {
    return EVariant(EnigeRegel(this, &CRegelBinnenlandLoonTegenwoordig::WRNWelLoonGeenLoonheffing));
}
EVariant CBlokBinnenlandLoonTegenwoordig::WRNLoonLagerArbeidskorting(const EVariant&, bool, bool) {
    return EVariant(
        EnigeRegel(this, &CRegelBinnenlandLoonTegenwoordig::WRNLoonLagerArbeidskorting));
}
EVariant CBlokBinnenlandLoonTegenwoordig::WRNLoonLagerLoonheffing(const EVariant&, bool, bool) {
    return EVariant(EnigeRegel(this, &CRegelBinnenlandLoonTegenwoordig::WRNLoonLagerLoonheffing));
}

// Compares the credit summed over the employer rows with the one computed for the person. Only a
// strictly higher column warns; an empty column or an empty computed value gives no.
EVariant CBlokBinnenlandLoonTegenwoordig::WRNArbeidskortingTeHoog(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    const EVariant kolom = Arbeidskorting();
    if (kolom.IsNil()) return EVariant(false);
    // The person's labour tax credit of the tax computation (empty while that is not built).
    CBox1* box = BinnenlandVan(this)->Box1();
    // Expects CBox1 to sit directly under a ZQCACAangifte; the cast does not check this. The rule
    // is then looked up by its text name, so renaming it elsewhere gives no compile error here.
    Component* korting = static_cast<ZQCACAangifte*>(box->Base())->korting.Item(0);
    const EVariant berekend = modelpad::Lees(korting, "Arbeidskorting");
    return EVariant(!berekend.IsNil() && kolom > berekend);
}

EVariant CRegelBinnenlandLoonTegenwoordig::WRNWelLoonGeenArbeidskorting(const EVariant&, bool,
                                                                        bool) {
    return WelLoonZonder(this, Loon(), Arbeidskorting());
}
EVariant CRegelBinnenlandLoonTegenwoordig::WRNWelLoonGeenLoonheffing(const EVariant&, bool, bool) {
    return WelLoonZonder(this, Loon(), Loonheffing());
}
EVariant CRegelBinnenlandLoonTegenwoordig::WRNLoonLagerArbeidskorting(const EVariant&, bool, bool) {
    return NietLagerDanLoon(this, Loon(), Arbeidskorting());
}
EVariant CRegelBinnenlandLoonTegenwoordig::WRNLoonLagerLoonheffing(const EVariant&, bool, bool) {
    return NietLagerDanLoon(this, Loon(), Loonheffing());
}

// All four columns must be empty, whereas IsVol below asks only for wages. A row with just a
// withheld tax amount is therefore neither.
bool CRegelBinnenlandLoonTegenwoordig::IsLeeg() {
    return Valid() && Werkgever().IsNil() && Arbeidskorting().IsNil() && Loonheffing().IsNil() &&
           Loon().IsNil();
}

bool CRegelBinnenlandLoonTegenwoordig::IsVol() {
    return Valid() && !Loon().IsNil();
}

// ---- Former employment and benefits ----

void CBlokBinnenlandLoonVroeger::Create() {
    MaakRegels<CRegelBinnenlandLoonVroeger>();
    CBlok::Create();
}

void ZQCBlokBinnenlandLoonVroeger::Create() {
    // The specialised rows are made before the base Create, which asks for plain rows; as with the
    // child components, the earlier request has to stand. The new type must derive from
    // CRegelBinnenlandLoonVroeger, since the column sums cast to that.
    MaakRegels<ZQCRegelBinnenlandLoonVroeger>();
    CBlokBinnenlandLoonVroeger::Create();
}

// Hangs on the benefits tick. Many rules above use this block's Valid as the sign that the person
// has former wages or benefits, so a change here also moves the birth limits of the leave credit.
bool CBlokBinnenlandLoonVroeger::Valid() {
    CBinnenland* binnen = BinnenlandVan(this);
    if (!binnen->Valid()) return false;
    CBox1* box = binnen->Box1();
    return Vinkje(box->pensioenCheck(0), box->pensioenVraag(0));
}

EVariant CBlokBinnenlandLoonVroeger::Loonheffing(const EVariant&, bool, bool) {
    return Memo([&] { return Kolomsom(this, &CRegelBinnenlandLoonVroeger::Loonheffing); });
}

EVariant CBlokBinnenlandLoonVroeger::Loon(const EVariant&, bool, bool) {
    return Memo([&] { return Kolomsom(this, &CRegelBinnenlandLoonVroeger::Loon); });
}

EVariant CBlokBinnenlandLoonVroeger::WRNWelLoonGeenLoonheffing(const EVariant&, bool, bool) {
    // Names the base row's rule, but the call is virtual, so ZQC rows answer with their own
    // version and its kAOW exception.
    return EVariant(EnigeRegel(this, &CRegelBinnenlandLoonVroeger::WRNWelLoonGeenLoonheffing));
}
EVariant CBlokBinnenlandLoonVroeger::WRNLoonLagerLoonheffing(const EVariant&, bool, bool) {
    return EVariant(EnigeRegel(this, &CRegelBinnenlandLoonVroeger::WRNLoonLagerLoonheffing));
}

EVariant CRegelBinnenlandLoonVroeger::WRNWelLoonGeenLoonheffing(const EVariant&, bool, bool) {
    return WelLoonZonder(this, Loon(), Loonheffing());
}
EVariant CRegelBinnenlandLoonVroeger::WRNLoonLagerLoonheffing(const EVariant&, bool, bool) {
    return NietLagerDanLoon(this, Loon(), Loonheffing());
}

bool CRegelBinnenlandLoonVroeger::IsLeeg() {
    return Valid() && Werkgever().IsNil() && Loonheffing().IsNil() && Loon().IsNil();
}

bool CRegelBinnenlandLoonVroeger::IsVol() {
    return Valid() && !Loon().IsNil();
}

EVariant ZQCRegelBinnenlandLoonVroeger::WRNWelLoonGeenLoonheffing(const EVariant& v, bool raw,
                                                                  bool notify) {
    // A row whose employer equals kAOW may have wages without withheld tax, so it gets the empty
    // yes/no value. Other rows follow the base rule.
    if (Werkgever().Get() == kAOW) return JaOfLeeg(false);
    return CRegelBinnenlandLoonVroeger::WRNWelLoonGeenLoonheffing(v, raw, notify);
}

// A row that holds only the kAOW employer still counts as empty, unlike in the base class, where
// any employer name makes it non-empty. Once an amount is entered it is no longer empty.
bool ZQCRegelBinnenlandLoonVroeger::IsLeeg() {
    const EVariant werkgever = Werkgever();
    return Valid() && Loonheffing().IsNil() && Loon().IsNil() &&
           (werkgever.IsNil() || werkgever.Get() == kAOW);
}

// ---- High annuity lump sums ----

void CBlokAfkoopsommen::Create() {
    MaakRegels<CRegelAfkoopsom>();
    CBlok::Create();
}

void CBlokAfkoopsommenLijfrenteHoog::Create() {
    // Same pattern as the other blocks: the specific row type is requested before the base Create
    // asks for CRegelAfkoopsom.
    MaakRegels<CRegelAfkoopsomLijfrenteHoog>();
    CBlokAfkoopsommen::Create();
}

bool CBlokAfkoopsommen::Valid() {
    CBinnenland* binnen = BinnenlandVan(this);
    if (!binnen->Valid()) return false;
    CBox1* box = binnen->Box1();
    return Vinkje(box->afkoopsomLijfrenteCheck(0), box->afkoopsomLijfrenteVraag(0));
}

EVariant CBlokAfkoopsommen::Loonheffing(const EVariant&, bool, bool) {
    return Memo([&] { return Kolomsom(this, &CRegelAfkoopsom::Loonheffing); });
}

EVariant CBlokAfkoopsommen::Afkoopsom(const EVariant&, bool, bool) {
    return Memo([&] { return Kolomsom(this, &CRegelAfkoopsom::Afkoopsom); });
}

EVariant CBlokAfkoopsommen::WRNGeenLoonheffingWelAfkoopsom(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    // Asks each visible row for its helper answer and stops at the first yes. Hidden rows are not
    // asked, which matches what the column sums count.
    for (int i = 0; i < AantalZichtbaar(); ++i) {
        if (Bool(regels(static_cast<unsigned short>(i))->HulpGeenLoonheffingWelAfkoopsom()))
            return EVariant(true);
    }
    return EVariant(false);
}

EVariant CBlokAfkoopsommen::WRNLoonheffingPercAfkoopsom(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    for (int i = 0; i < AantalZichtbaar(); ++i) {
        if (Bool(regels(static_cast<unsigned short>(i))->HulpLoonheffingPercAfkoopsom()))
            return EVariant(true);
    }
    return EVariant(false);
}

EVariant CRegelAfkoopsom::HulpGeenLoonheffingWelAfkoopsom() {
    return JaOfLeeg(Valid() && !Afkoopsom().IsNil() && Loonheffing().IsNil());
}

// Gives the empty yes/no value until both amounts are present, so a half-filled row does not warn.
EVariant CRegelAfkoopsom::HulpLoonheffingPercAfkoopsom() {
    const EVariant afkoopsom = Afkoopsom();
    const EVariant loonheffing = Loonheffing();
    if (!Valid() || afkoopsom.IsNil() || loonheffing.IsNil()) return EVariant(AD_BOOLEAN);
    // With a rate of 0.5, a lump sum of 5000 gives 2500 before kit::NaarBoven is applied. The
    // entered tax must match the outcome exactly; a higher amount is flagged as well as a lower
    // one.
    EVariant verwacht = afkoopsom * EVariant(theValuta->AnnuityLumpSumWageTaxRate());
    verwacht = kit::NaarBoven(verwacht);
    return EVariant(loonheffing != verwacht);
}

bool CRegelAfkoopsom::IsLeeg() {
    return Valid() && Naam().IsNil() && Loonheffing().IsNil() && Afkoopsom().IsNil();
}

// Stricter than the wage rows: name, withheld tax and lump sum must all be present before the row
// is full.
bool CRegelAfkoopsom::IsVol() {
    return Valid() && !Naam().IsNil() && !Loonheffing().IsNil() && !Afkoopsom().IsNil();
}

// ---- Life-course leave credit ----

namespace {

// The credit is claimable for at most this many years of participation.
constexpr int kMaxJarenLevensloop = 6;

// Unchecked cast that relies on the credit being created directly under CBinnenland, as
// CBinnenland::Create does.
CBinnenland* BinnenlandVanKorting(CLevensloopVerlofKorting* korting) {
    return static_cast<CBinnenland*>(korting->Base());
}

}  // namespace

// Combines the two birth bands of VISLevensloopVerlofkortingLoon and
// VISLevensloopVerlofkortingPensioen. If Jaar() is 2012 and both blocks apply, the bands join
// without a gap: benefits cover births through 31 December 1950, wages those from 1 January 1951.
// With only the benefits block, the later births drop out.
bool CLevensloopVerlofKorting::Valid() {
    return Memo([&] {
        CBinnenland* binnen = BinnenlandVanKorting(this);
        if (!binnen->Valid()) return false;
        const int jaar = kit::Jaar();
        const EVariant geboorte = binnen->Geboorte();
        const bool vroeger = binnen->loonVroeger(0)->Valid();
        const bool loonBand =
            binnen->loonTegenwoordig(0)->Valid() &&
            geboorte > (vroeger ? Datum(31, 12, jaar - 62) : Datum(1, 1, jaar - 65));
        const bool uitkeringBand =
            vroeger && geboorte > Datum(1, 1, jaar - 65) && geboorte < Datum(1, 1, jaar - 61);
        return loonBand || uitkeringBand;
    });
}

// Maximum over all years together: at a yearly credit of 200 it is 6 times 200, so 1200. Empty
// when the credit does not apply.
EVariant CLevensloopVerlofKorting::MaxBedrag(const EVariant&, bool, bool) {
    if (!Valid()) return LeegBedrag();
    return EVariant(static_cast<long>(kMaxJarenLevensloop) * theValuta->LeaveCreditPerYear());
}

// A claim equal to the maximum is accepted. Valid is tested first, so the maximum compared against
// is a real amount and not the empty one.
EVariant CLevensloopVerlofKorting::ERRMeerDanMax(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bedrag() > MaxBedrag());
}

// Looks at the employer rows only; other income in the same block does not stop the warning.
EVariant CLevensloopVerlofKorting::WRNGeenLoon(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bedrag() > EVariant(0) &&
                    BinnenlandVanKorting(this)->loonTegenwoordig(0)->Loon().IsNil());
}

// Applies only in the benefits band, where the visibility rule has already confirmed that the
// former-wages block is valid. An empty sum therefore means that no visible row has an amount.
EVariant CLevensloopVerlofKorting::ERRGeenUitkering(const EVariant&, bool, bool) {
    CBinnenland* binnen = BinnenlandVanKorting(this);
    return EVariant(Bool(binnen->VISLevensloopVerlofkortingPensioen()) && Bedrag() > EVariant(0) &&
                    binnen->loonVroeger(0)->Loon().IsNil());
}

// Limits the credit to the benefits received: with 1000 in benefits, a claim of 1000 passes and
// 1001 is an error. Outside the benefits band this limit is not applied.
EVariant CLevensloopVerlofKorting::ERRHogerDanUitkeringen(const EVariant&, bool, bool) {
    CBinnenland* binnen = BinnenlandVanKorting(this);
    return EVariant(Bool(binnen->VISLevensloopVerlofkortingPensioen()) &&
                    Bedrag() > binnen->loonVroeger(0)->Loon());
}

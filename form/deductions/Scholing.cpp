// Study costs: which part and aid applies, the periods with their norm amounts, the grant of the
// tax year, the earlier years with their year checks, each person's deduction, the texts and the
// values of the outgoing message.

#include "form/deductions/Scholing.h"

#include <string>
#include <vector>

#include "form/deductions/Aftrek.h"
#include "form/deductions/ScholingRekenen.h"
#include "form/return/KitAangifte.h"
#include "form/return/ZQCACAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/text/TxtRepl.h"
#include "runtime/values/Valuta.h"

namespace {

// The year is missing, the year was chosen twice, clear the aid after a change of year.
constexpr int kMeldingJaarLeeg = 5700;
constexpr int kMeldingJaarDubbel = 5701;
constexpr int kMeldingJaarGewijzigd = 5702;
// A typed reimbursement below 0.
constexpr int kMeldingNegatieveVergoeding = 5703;

// The longest description of a row of the expense list.
constexpr int kOmschrijvingMax = 60;

// NaamPartner works the same way: as long as there is no root model, the name is an empty text and
// no call goes through a null pointer.
EVariant NaamAangever() {
    return CGOM::mGOM ? CGOM::mGOM->NaamAangever() : kit::LeegTekst();
}

EVariant NaamPartner() {
    return CGOM::mGOM ? CGOM::mGOM->NaamPartner() : kit::LeegTekst();
}

// A text followed by a name.
EVariant Met(const char* tekst, const EVariant& naam) {
    // An empty name adds nothing, so the text then ends in its own trailing space.
    return EVariant((tekst + (naam.IsNil() ? std::string() : naam.Get())).c_str());
}

// A choice is made (its answer read plainly is not empty).
bool Gekozen(CKeuze* keuze) {
    return !keuze->Antwoord().IsNil();
}

// Sets the done mark when it is not set yet (raw, without notification) and starts a new
// evaluation pass. True.
EVariant ZetDone(CRekenhulp* hulp) {
    if (!Bool(hulp->Done(EVariant::NULLVariant, true))) {
        // The buttons and checks that read Done depend on this mark. It is written without
        // notification, so the reset has to follow here; when the mark was already set, neither is
        // needed.
        hulp->Done(EVariant(true), true, false);
        Cache::Reset();
    }
    return EVariant(true);
}

// Twice the norm amount for the screen texts, so 750 gives 1500. The result stays empty when the
// aid does not apply or there is no norm amount yet.
EVariant TweeKeer(bool geldt, const EVariant& norm) {
    EVariant bedrag = kit::LeegBedrag();
    if (geldt && !norm.IsNil()) bedrag += norm * EVariant(2);
    return bedrag;
}

CAftrek* SectieVan(CScholing* scholing) {
    return static_cast<CAftrek*>(scholing->Base());
}

// Together with SectieVan this walks up from a person's part to the study costs and on to the
// section. The cast holds because CScholing::Create passes itself as the parent of both parts.
CScholing* ScholingVan(CScholingsUitgaven* deel) {
    return static_cast<CScholing*>(deel->Base());
}

// A modal year message is open: the focus changes it causes do not start another.
bool gJaarMeldingOpen = false;

}  // namespace

// ---- Choice lists ----

const CKeuzeRegel* COnderwijsType::Lijst() {
    // The first column is the code Normbedrag compares: 1 and 2 lead to different norm amounts, so
    // the codes cannot be changed here alone. The null entry closes the list.
    static const CKeuzeRegel lijst[] = {
        {"", "", ""}, {"1", "Mbo", ""}, {"2", "Hbo/wo", ""}, {nullptr, nullptr, nullptr}};
    return lijst;
}

const CKeuzeRegel* CPediodeLijst::Lijst() {
    // The codes are the month numbers, which Van and Tot turn into numbers for the comparisons of
    // periods; the code, not the name, therefore carries the order.
    static const CKeuzeRegel lijst[] = {
        {"", "", ""},           {"1", "Januari", ""},       {"2", "Februari", ""},
        {"3", "Maart", ""},     {"4", "April", ""},         {"5", "Mei", ""},
        {"6", "Juni", ""},      {"7", "Juli", ""},          {"8", "Augustus", ""},
        {"9", "September", ""}, {"10", "Oktober", ""},      {"11", "November", ""},
        {"12", "December", ""}, {nullptr, nullptr, nullptr}};
    return lijst;
}

const CKeuzeRegel* CJaar::Lijst() {
    // These eleven years go with the maximum of eleven year rows set in
    // CScholingsUitgaven::Create, since a year may be used on one row. A year added here calls for
    // a higher maximum there.
    static const CKeuzeRegel lijst[] = {{"", "", ""},
                                        {"2001", "2001", ""},
                                        {"2002", "2002", ""},
                                        {"2003", "2003", ""},
                                        {"2004", "2004", ""},
                                        {"2005", "2005", ""},
                                        {"2006", "2006", ""},
                                        {"2007", "2007", ""},
                                        {"2008", "2008", ""},
                                        {"2009", "2009", ""},
                                        {"2010", "2010", ""},
                                        {"2011", "2011", ""},
                                        {nullptr, nullptr, nullptr}};
    return lijst;
}

// ---- Study periods ----

void CAftrekbareKostenRegel::Create() {
    onderwijsType.Create(this, "onderwijsType", 1);
    periodeVan.Create(this, "periodeVan", 1);
    periodeTot.Create(this, "periodeTot", 1);
}

// The three states of a row do not simply exclude each other. With just a start month chosen, the
// row is neither full nor empty, yet it is filled (IsGevuld). A row that is not valid is none of
// the three, so !IsLeeg does not mean IsGevuld.
bool CAftrekbareKostenRegel::IsVol() {
    return Memo([&] {
        return Valid() && Gekozen(onderwijsType(0)) && Gekozen(periodeVan(0)) &&
               Gekozen(periodeTot(0));
    });
}

bool CAftrekbareKostenRegel::IsLeeg() {
    return Memo([&] {
        return Valid() && !Gekozen(onderwijsType(0)) && !Gekozen(periodeVan(0)) &&
               !Gekozen(periodeTot(0));
    });
}

bool CAftrekbareKostenRegel::IsGevuld() {
    return Memo([&] {
        return Valid() &&
               (Gekozen(onderwijsType(0)) || Gekozen(periodeVan(0)) || Gekozen(periodeTot(0)));
    });
}

int CAftrekbareKostenRegel::Van() {
    return scholing::Maand(periodeVan(0)->Antwoord());
}

int CAftrekbareKostenRegel::Tot() {
    return scholing::Maand(periodeTot(0)->Antwoord());
}

// The plain row has no year of its own and therefore yields 0. The two derived rows replace this
// method and its HBO counterpart, one with the tax year, the other with the chosen earlier year.
EVariant CAftrekbareKostenRegel::PeriodeNormbedragenMBO() {
    return EVariant(0);
}

EVariant CAftrekbareKostenRegel::PeriodeNormbedragenHBO() {
    return EVariant(0);
}

// The derived rows supply the year and the kind of education; the months come from the row itself.
// The table found for year and kind is handed on together with the first and last month.
EVariant CAftrekbareKostenRegel::PeriodeNorm(int jaar, int soort) {
    if (!Valid()) return kit::LeegBedrag();
    return scholing::PeriodeNorm(scholing::NormTabel(jaar, soort), Van(), Tot());
}

// Picks the norm by the code of the education type and leaves the year to the derived row. Without
// a choice, or with a code other than 1 or 2, the amount stays empty instead of becoming 0.
EVariant CAftrekbareKostenRegel::Normbedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        const EVariant soort = onderwijsType(0)->Antwoord();
        if (soort.IsNil()) return kit::LeegBedrag();
        const std::string code = soort.Get();
        if (code == "1") return PeriodeNormbedragenMBO();
        if (code == "2") return PeriodeNormbedragenHBO();
        return kit::LeegBedrag();
    });
}

// Both months must be chosen before they are compared. March to March passes as a period of one
// month; March to January gives 1 < 3 and is reported, so a period cannot run past the end of the
// year.
EVariant CAftrekbareKostenRegel::ERRPeriodeOngeldig(const EVariant&, bool, bool) {
    if (!Valid() || !Gekozen(periodeVan(0)) || !Gekozen(periodeTot(0))) return EVariant(false);
    return EVariant(Tot() < Van());
}

// The block does the comparison because a row does not know its neighbours; the row passes its own
// index to say how far down to look.
EVariant CAftrekbareKostenRegel::ERROverlappendePeriodes(const EVariant&, bool, bool) {
    if (!Valid() || !Gekozen(periodeVan(0))) return EVariant(false);
    return EVariant(
        static_cast<CAftrekbareKostenBlok*>(Base())->CheckOverlappendePeriodes(GetIndex()));
}

EVariant CAftrekbareKostenWelBeursRegel::PeriodeNormbedragenMBO() {
    return Memo([&] { return PeriodeNorm(kit::Jaar(), scholing::kMbo); });
}

EVariant CAftrekbareKostenWelBeursRegel::PeriodeNormbedragenHBO() {
    return Memo([&] { return PeriodeNorm(kit::Jaar(), scholing::kHboWo); });
}

namespace {

double MaandNorm(int jaar, int soort, int maand) {
    const scholing::Maanden* tabel = scholing::NormTabel(jaar, soort);
    // Months count from 1 and the table from 0, so month 12 reads element 11. A year or kind
    // without a table, or a month outside 1 to 12, gives 0.
    if (!tabel || maand < 1 || maand > 12) return 0.0;
    return (*tabel)[static_cast<std::size_t>(maand - 1)];
}

}  // namespace

double CAftrekbareKostenWelBeursRegel::NormbedragenMBO(int maand) {
    return MaandNorm(kit::Jaar(), scholing::kMbo, maand);
}

double CAftrekbareKostenWelBeursRegel::NormbedragenHBOWO(int maand) {
    return MaandNorm(kit::Jaar(), scholing::kHboWo, maand);
}

// Climbs from the row to its block, from there to the aid of one year, and then to the year row
// that holds the answer. The casts rely on the parents passed in the Create methods, so moving the
// block to another parent breaks them.
int CAftrekbareKostenGeenGiftRegel::GekozenJaar() {
    auto* hulp = static_cast<CAftrekbareStudiekostenGeenGiftRek*>(Base()->Base());
    return hulp->Base()->GekozenJaar();
}

// The amount depends on the year chosen on the year row, not on the tax year. The same months can
// thus give another norm after a change of year, which is why CJaar offers to clear the aid then.
EVariant CAftrekbareKostenGeenGiftRegel::PeriodeNormbedragenMBO() {
    return Memo([&] { return PeriodeNorm(GekozenJaar(), scholing::kMbo); });
}

EVariant CAftrekbareKostenGeenGiftRegel::PeriodeNormbedragenHBO() {
    return Memo([&] { return PeriodeNorm(GekozenJaar(), scholing::kHboWo); });
}

double CAftrekbareKostenGeenGiftRegel::NormbedragenMBO(int jaar, int maand) {
    return MaandNorm(jaar, scholing::kMbo, maand);
}

double CAftrekbareKostenGeenGiftRegel::NormbedragenHBOWO(int jaar, int maand) {
    return MaandNorm(jaar, scholing::kHboWo, maand);
}

void CAftrekbareKostenBlok::Create() {
    MaakRegels<CAftrekbareKostenRegel>();
    CBlok::Create();
}

// The derived rows are made before the base Create runs, because that one asks for rows of the
// plain type itself, and plain rows have a norm of 0. CAftrekbareKostenGeenGiftBlok keeps the same
// order.
void CAftrekbareKostenWelBeursBlok::Create() {
    MaakRegels<CAftrekbareKostenWelBeursRegel>();
    CAftrekbareKostenBlok::Create();
}

void CAftrekbareKostenGeenGiftBlok::Create() {
    MaakRegels<CAftrekbareKostenGeenGiftRegel>();
    CAftrekbareKostenBlok::Create();
}

// Adds the norm amounts of the visible rows and leaves the finishing of the sum to
// scholing::NormTotaal. Both grant aids build on this total: their subtotals, questions and texts
// stay empty or hidden while it is empty.
EVariant CAftrekbareKostenBlok::TotaalNormbedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant som = kit::LeegBedrag();
        if (!Valid()) return som;
        const int n = AantalZichtbaar();
        for (int i = 0; i < n; ++i)
            som += regels(static_cast<unsigned short>(i))->Normbedrag();
        return scholing::NormTotaal(som);
    });
}

bool CAftrekbareKostenBlok::CheckOverlappendePeriodes(int n) {
    if (!Valid()) return false;
    std::vector<scholing::Periode> perioden;
    // Rows after n are left out, so an overlap between rows 0 and 2 is not seen when row 0 is
    // checked, but both periods are in the list when row 2 is.
    for (int i = 0; i <= n && i < MaxAantalRegels(); ++i) {
        CAftrekbareKostenRegel* r = regels(static_cast<unsigned short>(i));
        // A period counts once type, first month and last month are all chosen; a half filled row
        // has no usable range.
        if (r->IsVol()) perioden.push_back({r->Van(), r->Tot()});
    }
    return scholing::Overlapt(perioden);
}

// Looks at the last month alone: January to June does not count, June to July does, as 7 > 6.
// WelkeVraag uses the answer to choose between the two questions on higher costs.
bool CAftrekbareKostenGeenGiftBlok::HeeftPerdiodeNaJuni() {
    return Memo([&] {
        if (!Valid()) return false;
        const int n = AantalVolleRegels();
        for (int i = 0; i < n && i < MaxAantalRegels(); ++i)
            if (regels(static_cast<unsigned short>(i))->Tot() > 6) return true;
        return false;
    });
}

// ---- Costs without a study grant ----

CScholingsUitgaven* CKostenGeenVergoedingRek::Base() const {
    // The parent is the person's part, as CScholingsUitgaven::Create passes itself to this aid.
    // The narrower return type gives the methods below its questions without a cast.
    return static_cast<CScholingsUitgaven*>(Component::Base());
}

bool CKostenGeenVergoedingRek::Valid() {
    return Memo([&] { return Component::Valid() && Bool(Base()->StudieZonderBeursHuidigJaar()); });
}

// The rows' amount and the reimbursements go together into scholing::KostenNaVergoeding. An aid
// that does not apply yields an empty amount, whatever was typed in it earlier.
EVariant CKostenGeenVergoedingRek::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        return scholing::KostenNaVergoeding(Bedrag(), wOntvangenVergoedingen);
    });
}

// A reimbursement alone already makes the aid not empty, even with blank rows. An aid that does
// not apply returns false as well, so callers test Valid separately.
bool CKostenGeenVergoedingRek::IsLeeg() {
    return Memo([&] {
        if (!Valid()) return false;
        if (!OntvangenVergoedingen().IsNil()) return false;
        CBlokSpec* b = blok(0);
        const int n = b->AantalZichtbaar();
        for (int i = 0; i < n; ++i)
            if (!b->regels(static_cast<unsigned short>(i))->IsLeeg()) return false;
        return true;
    });
}

bool CKostenGeenVergoedingRek::Validate(MemberFn member, const EVariant& value,
                                        BaseController* controller) {
    // Refuses a reimbursement such as -1 with a message before it is stored; 0 and clearing the
    // field go on to the base check, as do the other members.
    if (OntvangenVergoedingen_CMP(member) && !value.IsNil() && value < EVariant(0)) {
        kit::Weiger(kMeldingNegatieveVergoeding, controller);
        return false;
    }
    return CRekenhulpSpec::Validate(member, value, controller);
}

// Closing the aid only sets the mark. The row checks and the choice between the two buttons follow
// from it.
EVariant CKostenGeenVergoedingRek::ACTbDone(const EVariant&, bool, bool) {
    return ZetDone(this);
}

EVariant CKostenGeenVergoedingRek::TXTUNaamFipa(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return Base()->AangeverStuk() ? EVariant("u") : NaamPartner();
}

// While the aid applies, exactly one of this and VISWijzig is true. An aid that was closed and
// afterwards emptied shows this one again, because IsLeeg then outweighs the done mark.
EVariant CKostenGeenVergoedingRek::VISSpecificeer(const EVariant&, bool, bool) {
    return EVariant(Valid() && (!Bool(Done()) || IsLeeg()));
}

EVariant CKostenGeenVergoedingRek::VISWijzig(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bool(Done()) && !IsLeeg());
}

// ---- Costs of the tax year with a study grant ----

CScholingsUitgaven* CAftrekbareKostenWelBeursRek::Base() const {
    return static_cast<CScholingsUitgaven*>(Component::Base());
}

void CAftrekbareKostenWelBeursRek::InitData() {
    CRekenhulp::InitData();
    bOVIXvoorgevuld = EVariant(false);
}

void CAftrekbareKostenWelBeursRek::Create() {
    aftrekbareKostenWelBeursBlok.Create(this, "aftrekbareKostenWelBeursBlok", 1, MinAantalRegels(),
                                        MaxAantalRegels());
    studiekostenHogerVraag.Create(this, "studiekostenHogerVraag", 1);
}

bool CAftrekbareKostenWelBeursRek::Valid() {
    return Memo([&] { return Component::Valid() && Bool(Base()->StudieMetBeursHuidigJaar()); });
}

// Comes from the periods alone and not from the answer to the question.
// CStudiekostenHogerVraag::Valid can therefore depend on it without going round in a circle.
EVariant CAftrekbareKostenWelBeursRek::Norm() {
    return aftrekbareKostenWelBeursBlok(0)->TotaalNormbedrag();
}

// Three outcomes: J, N, or a zero character when neither is answered. scholing::BeursTotaal gets
// this character and has to tell the unanswered case from N.
char CAftrekbareKostenWelBeursRek::Antwoord() {
    CStudiekostenHogerVraag* vraag = studiekostenHogerVraag(0);
    return vraag->Ja() ? 'J' : vraag->Nee() ? 'N' : '\0';
}

// The question compares costs with the norm amount, so it does not exist until the periods have
// produced one.
bool CStudiekostenHogerVraag::Valid() {
    auto* hulp = static_cast<CAftrekbareKostenWelBeursRek*>(Base());
    return hulp->Valid() && !hulp->Norm().IsNil();
}

// Looks at the periods alone: the question, the actual costs and the grant play no part. One
// visible row with anything chosen is enough to make the aid not empty.
bool CAftrekbareKostenWelBeursRek::IsLeeg() {
    return Memo([&] {
        if (!Valid()) return false;
        CAftrekbareKostenWelBeursBlok* b = aftrekbareKostenWelBeursBlok(0);
        const int n = b->AantalZichtbaar();
        for (int i = 0; i < n; ++i)
            if (!b->regels(static_cast<unsigned short>(i))->IsLeeg()) return false;
        return true;
    });
}

EVariant CAftrekbareKostenWelBeursRek::SubtotaalNormbedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        return scholing::BeursSubtotaal(WerkelijkeKosten(), Norm());
    });
}

// Brings the pieces of the aid together: the answer decides, inside scholing::BeursTotaal, how the
// subtotal, the norm and the grant received are used. The subtotal has already been worked out
// from the actual costs and the same norm.
EVariant CAftrekbareKostenWelBeursRek::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        return scholing::BeursTotaal(Antwoord(), SubtotaalNormbedrag(), Norm(), OntvangenBeurs());
    });
}

// The text appears after the answer J when the actual costs stay below twice the norm: with a norm
// of 1000, costs of 1999 show it and 2000 do not. The amount named in it is the norm itself.
EVariant CAftrekbareKostenWelBeursRek::TXTMinimaalNormbedrag(const EVariant&, bool, bool) {
    const EVariant n = Norm();
    if (Antwoord() != 'J' || n.IsNil() || !(WerkelijkeKosten() < n * EVariant(2)))
        return kit::LeegTekst();
    // The formatted amount is a text: kept apart from the amount n (an amount variable would
    // turn the text back into an amount).
    const bool opmaak = CGOM::mGOM && !CGOM::mGOM->txt.IsNotCreated();
    // Without a created text object the amount is put in unformatted, so the text does not depend
    // on the formatter being there.
    const EVariant bedrag = opmaak ? CGOM::mGOM->txt(0)->FormatBedrag(n) : n;
    const std::string tekst = "(minimaal " + bedrag.Get() + ")";
    return EVariant(tekst.c_str());
}

EVariant CAftrekbareKostenWelBeursRek::TXTTweeKeerTotaalNormbedrag(const EVariant&, bool, bool) {
    return TweeKeer(Valid(), Norm());
}

EVariant CAftrekbareKostenWelBeursRek::ACTbDone(const EVariant&, bool, bool) {
    return ZetDone(this);
}

EVariant CAftrekbareKostenWelBeursRek::VISSpecificeer(const EVariant&, bool, bool) {
    return EVariant(Valid() && (!Bool(Done()) || IsLeeg()));
}

EVariant CAftrekbareKostenWelBeursRek::VISWijzig(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bool(Done()) && !IsLeeg());
}

EVariant CAftrekbareKostenWelBeursRek::VISStudiekostenHogerVraagBeantwoord(const EVariant&, bool,
                                                                           bool) {
    return EVariant(Valid() && studiekostenHogerVraag(0)->Beantwoord());
}

// ---- Earlier years: the aid of one year ----

CRegelAftrekKostenVorigeJarenGeenGift* CAftrekbareStudiekostenGeenGiftRek::Base() const {
    return static_cast<CRegelAftrekKostenVorigeJarenGeenGift*>(Component::Base());
}

void CAftrekbareStudiekostenGeenGiftRek::InitData() {
    CRekenhulp::InitData();
    bOVIXvoorgevuld = EVariant(false);
}

// The children open one after another: the periods give Norm, Norm opens the loan and the grant,
// these help decide whether a question is put, and a yes to either question opens the actual
// costs. Keep this direction when changing a Valid, or the methods end up calling each other.
void CAftrekbareStudiekostenGeenGiftRek::Create() {
    aftrekbareKostenGeenGiftBlok.Create(this, "aftrekbareKostenGeenGiftBlok", 1, MinAantalRegels(),
                                        MaxAantalRegels());
    definitieveLening.Create(this, "definitieveLening", 1);
    ontvangenBeurs.Create(this, "ontvangenBeurs", 1);
    werkelijkeKosten.Create(this, "werkelijkeKosten", 1);
    herrekendeStudiekostenHogerVraag.Create(this, "herrekendeStudiekostenHogerVraag", 1);
    werkelijkeStudiekostenHogerVraag.Create(this, "werkelijkeStudiekostenHogerVraag", 1);
}

EVariant CAftrekbareStudiekostenGeenGiftRek::Norm() {
    return aftrekbareKostenGeenGiftBlok(0)->TotaalNormbedrag();
}
// L, B and W are the amounts of definitieveLening, ontvangenBeurs and werkelijkeKosten, kept short
// for the calls that pass them side by side. They can be empty, which the callers read as not
// given.
EVariant CAftrekbareStudiekostenGeenGiftRek::L() {
    return definitieveLening(0)->Bedrag();
}
EVariant CAftrekbareStudiekostenGeenGiftRek::B() {
    return ontvangenBeurs(0)->Bedrag();
}
EVariant CAftrekbareStudiekostenGeenGiftRek::W() {
    return werkelijkeKosten(0)->Bedrag();
}

// One condition for both questions: whether a question is put at all depends on the year, the
// norm, the loan and the grant. Which of the two it becomes is settled in WelkeVraag.
EVariant CAftrekbareStudiekostenGeenGiftRek::VISHerrekendeOfWerkelijkeStudiekostenVraag(
    const EVariant&, bool, bool) {
    return EVariant(Valid() && scholing::VraagGesteld(Base()->GekozenJaar(), Norm(), L(), B()));
}

// Returns the scholing::Vraag value as an int. Both questions compare themselves with this one
// result, so at most one of them applies at a time. The periods after June are looked at only when
// a question is put.
int CAftrekbareStudiekostenGeenGiftRek::WelkeVraag() {
    return Memo([&] {
        const bool gesteld = Bool(VISHerrekendeOfWerkelijkeStudiekostenVraag());
        return static_cast<int>(scholing::WelkeVraag(
            gesteld, Base()->GekozenJaar(),
            gesteld && aftrekbareKostenGeenGiftBlok(0)->HeeftPerdiodeNaJuni()));
    });
}

bool CHerrekendeStudiekostenVraag::Valid() {
    auto* hulp = static_cast<CAftrekbareStudiekostenGeenGiftRek*>(Base());
    return hulp->WelkeVraag() == static_cast<int>(scholing::Vraag::herrekend);
}

bool CWerkelijkeStudiekostenVraag::Valid() {
    auto* hulp = static_cast<CAftrekbareStudiekostenGeenGiftRek*>(Base());
    return hulp->WelkeVraag() == static_cast<int>(scholing::Vraag::werkelijk);
}

namespace {

// The answer of the question that applies to the year: 'J', 'N' or 0; vraag tells which
// question applies (false: none).
char AntwoordVanJaar(CAftrekbareStudiekostenGeenGiftRek* hulp, bool& vraag) {
    CVraag* v = nullptr;
    // The order of these tests does not affect the outcome, since WelkeVraag lets at most one
    // question apply.
    if (hulp->herrekendeStudiekostenHogerVraag(0)->Valid())
        v = hulp->herrekendeStudiekostenHogerVraag(0);
    else if (hulp->werkelijkeStudiekostenHogerVraag(0)->Valid())
        v = hulp->werkelijkeStudiekostenHogerVraag(0);
    vraag = v != nullptr;
    if (!v) return '\0';
    return v->Ja() ? 'J' : v->Nee() ? 'N' : '\0';
}

}  // namespace

// Tells whether there is enough to show an amount. If a question applies, it must be answered,
// with yes or no. Without a question both the grant and the loan must be given; 0 counts as given,
// an empty field does not.
EVariant CAftrekbareStudiekostenGeenGiftRek::VISAftrekbaarBedrag(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    bool vraag = false;
    const char antwoord = AntwoordVanJaar(this, vraag);
    if (vraag) return EVariant(antwoord != '\0');
    return EVariant(!B().IsNil() && !L().IsNil());
}

// Nothing is computed until VISAftrekbaarBedrag holds, so a half completed aid adds no amount to
// the block and its row is not full. The answer is passed as a zero character when no question
// applies.
EVariant CAftrekbareStudiekostenGeenGiftRek::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid() || !Bool(VISAftrekbaarBedrag())) return kit::LeegBedrag();
        bool vraag = false;
        const char antwoord = AntwoordVanJaar(this, vraag);
        return scholing::VorigJaarBedrag(Norm(), L(), B(), W(), antwoord);
    });
}

// A row counts against empty as soon as one of its choices is made, here through IsGevuld. The
// actual costs and the questions are not looked at. False is also the result when the aid does not
// apply.
bool CAftrekbareStudiekostenGeenGiftRek::IsLeeg() {
    return Memo([&] {
        if (!Valid() || !L().IsNil() || !B().IsNil()) return false;
        CAftrekbareKostenGeenGiftBlok* b = aftrekbareKostenGeenGiftBlok(0);
        const int n = b->AantalZichtbaar();
        for (int i = 0; i < n; ++i)
            if (b->regels(static_cast<unsigned short>(i))->IsGevuld()) return false;
        return true;
    });
}

EVariant CAftrekbareStudiekostenGeenGiftRek::TXTTweeKeerTotaalNormbedrag(const EVariant&, bool,
                                                                         bool) {
    return TweeKeer(Valid(), Norm());
}

EVariant CAftrekbareStudiekostenGeenGiftRek::TXTGeselecteerdJaar(const EVariant&, bool, bool) {
    return Valid() ? Base()->TXTGekozenJaar() : kit::LeegTekst();
}

EVariant CAftrekbareStudiekostenGeenGiftRek::ACTbDone(const EVariant&, bool, bool) {
    return ZetDone(this);
}

EVariant CAftrekbareStudiekostenGeenGiftRek::VISSpecificeer(const EVariant&, bool, bool) {
    return EVariant(Valid() && (!Bool(Done()) || IsLeeg()));
}

EVariant CAftrekbareStudiekostenGeenGiftRek::VISWijzig(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bool(Done()) && !IsLeeg());
}

namespace {

// Valid for the amounts that are direct children of the aid, as set up in its Create; the cast is
// not checked.
CAftrekbareStudiekostenGeenGiftRek* HulpVanBedrag(Component* bedrag) {
    return static_cast<CAftrekbareStudiekostenGeenGiftRek*>(bedrag->Base());
}

// The loan and the grant are asked for once the periods give a norm amount. Clearing the periods
// takes both fields, and their messages about being empty, away again.
bool LeningOfBeursGeldt(Component* bedrag) {
    CAftrekbareStudiekostenGeenGiftRek* hulp = HulpVanBedrag(bedrag);
    return hulp->Valid() && !hulp->Norm().IsNil();
}

}  // namespace

bool CDefinitieveLening::Valid() {
    return Memo([&] { return LeningOfBeursGeldt(this); });
}

EVariant CDefinitieveLening::ERRLeeg(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bedrag().IsNil());
}

// The loan may equal the grant but not exceed it: with a grant of 5000, a loan of 5000 passes and
// 5001 is reported.
EVariant CDefinitieveLening::ERRTeHoog(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bedrag() > HulpVanBedrag(this)->B());
}

bool COntvangenBeurs::Valid() {
    return Memo([&] { return LeningOfBeursGeldt(this); });
}

EVariant COntvangenBeurs::ERRLeeg(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bedrag().IsNil());
}

// The actual costs matter after a yes to whichever question applies; a no or an open question
// keeps the field, and with it all its checks, out of play.
bool CWerkelijkeKosten::Valid() {
    return Memo([&] {
        CAftrekbareStudiekostenGeenGiftRek* hulp = HulpVanBedrag(this);
        return hulp->Valid() && (hulp->herrekendeStudiekostenHogerVraag(0)->Ja() ||
                                 hulp->werkelijkeStudiekostenHogerVraag(0)->Ja());
    });
}

EVariant CWerkelijkeKosten::ERRLeeg(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bedrag().IsNil());
}

// The bound is twice the norm: with a norm of 800, costs of 1599 are reported and 1600 are not.
// After a yes to the question on actual costs this is an error.
EVariant CWerkelijkeKosten::ERRKostenTeLaag(const EVariant&, bool, bool) {
    CAftrekbareStudiekostenGeenGiftRek* hulp = HulpVanBedrag(this);
    return EVariant(Valid() && hulp->werkelijkeStudiekostenHogerVraag(0)->Ja() &&
                    Bedrag() < hulp->Norm() * EVariant(2));
}

// Same bound as ERRKostenTeLaag, but for the other question, where it is a warning. As the
// questions exclude each other, the two are not given together.
EVariant CWerkelijkeKosten::WRNKostenTeLaag(const EVariant&, bool, bool) {
    CAftrekbareStudiekostenGeenGiftRek* hulp = HulpVanBedrag(this);
    return EVariant(Valid() && hulp->herrekendeStudiekostenHogerVraag(0)->Ja() &&
                    Bedrag() < hulp->Norm() * EVariant(2));
}

// ---- Earlier years: the year row and its year ----

void CRegelAftrekKostenVorigeJarenGeenGift::Create() {
    jaar.Create(this, "jaar", 1);
    aftrekbareStudiekostenGeenGiftRek.Create(this, "aftrekbareStudiekostenGeenGiftRek", 1, 1, 12);
}

// The answer "0" counts as no year, like an empty one. IsLeeg does require an empty answer, so a
// row holding "0" is neither chosen nor empty.
bool CRegelAftrekKostenVorigeJarenGeenGift::JaarGekozen() {
    const EVariant antwoord = jaar(0)->Antwoord();
    return !antwoord.IsNil() && antwoord.Get() != "0";
}

int CRegelAftrekKostenVorigeJarenGeenGift::GekozenJaar() {
    return scholing::VorigJaar(jaar(0)->Antwoord());
}

// A chosen year is not enough: the aid must give an amount too, so its question, if there is one,
// has to be answered first.
bool CRegelAftrekKostenVorigeJarenGeenGift::IsVol() {
    return Memo([&] {
        return Valid() && JaarGekozen() && !aftrekbareStudiekostenGeenGiftRek(0)->Totaal().IsNil();
    });
}

bool CRegelAftrekKostenVorigeJarenGeenGift::IsLeeg() {
    return Memo([&] {
        return Valid() && jaar(0)->Antwoord().IsNil() &&
               aftrekbareStudiekostenGeenGiftRek(0)->IsLeeg();
    });
}

bool CRegelAftrekKostenVorigeJarenGeenGift::IsGevuld() {
    return Memo([&] { return Valid() && !IsLeeg(); });
}

EVariant CRegelAftrekKostenVorigeJarenGeenGift::TXTGekozenJaar(const EVariant&, bool, bool) {
    return Valid() ? jaar(0)->Antwoord() : kit::LeegTekst();
}

// Goes by the amount of the aid. An aid that is filled in halfway has no amount yet and gives no
// warning here, whereas CJaar does ask its question then, as it tests IsLeeg.
EVariant CRegelAftrekKostenVorigeJarenGeenGift::WRNJaarGewijzigdGevuldeRekenhulp(const EVariant&,
                                                                                 bool, bool) {
    return EVariant(Valid() && !aftrekbareStudiekostenGeenGiftRek(0)->Totaal().IsNil());
}

EVariant CRegelAftrekKostenVorigeJarenGeenGift::ERRJaarLeeg(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    if (JaarGekozen()) return EVariant(true);
    // Shown once until a year is chosen on this row, and never from within another message.
    if (!jaarLeegGemeld && !gJaarMeldingOpen) {
        // Both marks go up before the message opens: it moves the focus, and this check can be
        // asked again while the message is still on the screen.
        jaarLeegGemeld = true;
        gJaarMeldingOpen = true;
        ModelHost& host = ModelHost::get();
        host.ShowMessage(msg::kFout, host.GetMelding(kMeldingJaarLeeg, nullptr), msg::kStijlOk,
                         nullptr);
        gJaarMeldingOpen = false;
    }
    return EVariant(false);
}

// Reports an aid with data that was not closed yet. ERRSpecificatieLeeg covers the empty aid, so
// for one row at most one of the two holds; both wait until a year is chosen.
EVariant CRegelAftrekKostenVorigeJarenGeenGift::ERRAftrekbareStudieKostenVorigeJaren(
    const EVariant&, bool, bool) {
    CAftrekbareStudiekostenGeenGiftRek* hulp = aftrekbareStudiekostenGeenGiftRek(0);
    return EVariant(Valid() && JaarGekozen() && !hulp->IsLeeg() && !Bool(hulp->Done()));
}

EVariant CRegelAftrekKostenVorigeJarenGeenGift::ERRSpecificatieLeeg(const EVariant&, bool, bool) {
    return EVariant(Valid() && JaarGekozen() && aftrekbareStudiekostenGeenGiftRek(0)->IsLeeg());
}

CRegelAftrekKostenVorigeJarenGeenGift* CJaar::Base() const {
    return static_cast<CRegelAftrekKostenVorigeJarenGeenGift*>(Component::Base());
}

// Keeps the year that is about to be replaced, because after the change the old answer is gone.
// evtAfterSetValue needs it to compare and to put it back.
void CJaar::evtBeforeSetValue(MemberFn member) {
    if (!Valid() || !Antwoord_CMP(member) || gJaarMeldingOpen) return;
    const int jaar = Base()->GekozenJaar();
    // -1 stands for no year, which evtAfterSetValue uses for a missing new year as well; the two
    // then compare as equal.
    iVorigJaar = jaar == 0 ? -1 : jaar;
}

// Handles a change of year in two steps: a double year is put back at once; otherwise a changed
// year with a filled aid asks whether the aid may be cleared. Relies on evtBeforeSetValue having
// stored the old year for this same change.
void CJaar::evtAfterSetValue(MemberFn member) {
    if (!Valid() || !Antwoord_CMP(member) || gJaarMeldingOpen) return;
    CRegelAftrekKostenVorigeJarenGeenGift* regel = Base();
    // Also cleared when the new answer is no year, so that ERRJaarLeeg may report the missing year
    // again.
    regel->jaarLeegGemeld = false;
    auto* blok = static_cast<CAftrekbareKostenVorigeJarenGeenGift*>(regel->Base());
    ModelHost& host = ModelHost::get();
    // No earlier year becomes an empty string value, so a change can be undone to the state
    // without a year too.
    const EVariant vorig =
        iVorigJaar < 0 ? EVariant(AD_STRING) : EVariant(std::to_string(iVorigJaar).c_str());
    // Stays up until the end of this method. Putting the old answer back notifies, and both
    // handlers return at once while the flag is set; without it iVorigJaar would be overwritten
    // and the question could come up again.
    gJaarMeldingOpen = true;
    // The new answer is already in place, so the block counts it along with the other rows. The
    // aid is left alone here, as its year does not change in the end.
    if (Bool(blok->ERRDubbelJaar())) {
        host.ShowMessage(msg::kFout, host.GetMelding(kMeldingJaarDubbel, nullptr), msg::kStijlOk,
                         nullptr);
        Antwoord(vorig, true, true);
        ZQCModelHost::get().HostRefreshCurrentScreen();
    } else {
        const int nieuw = regel->JaarGekozen() ? regel->GekozenJaar() : -1;
        CAftrekbareStudiekostenGeenGiftRek* hulp = regel->aftrekbareStudiekostenGeenGiftRek(0);
        // Choosing the same year again asks nothing. Going from 2008 to 2009 does when the aid
        // holds data, and so does going from 2008 to no year.
        if (nieuw != iVorigJaar && !hulp->IsLeeg()) {
            const int antwoord = host.ShowMessage(msg::kWaarschuwing,
                                                  host.GetMelding(kMeldingJaarGewijzigd, nullptr),
                                                  msg::kStijlJaNee, nullptr);
            // Yes clears the aid and keeps the new year; any other reply restores the old year and
            // keeps the data. Either way the periods and the year belong together again.
            if (antwoord == msg::kAntwoordJa) {
                hulp->Reset();
            } else {
                Antwoord(vorig, true, true);
            }
            // The norm amounts are computed from the year and kept through Memo, so a new
            // evaluation pass has to start before the screen is drawn again.
            Cache::Reset();
            ZQCModelHost::get().HostRefreshCurrentScreen();
        }
    }
    gJaarMeldingOpen = false;
}

// ---- Earlier years: the block ----

CScholingsUitgaven* CAftrekbareKostenVorigeJarenGeenGift::Base() const {
    return static_cast<CScholingsUitgaven*>(Component::Base());
}

void CAftrekbareKostenVorigeJarenGeenGift::Create() {
    MaakRegels<CRegelAftrekKostenVorigeJarenGeenGift>();
    CBlok::Create();
}

bool CAftrekbareKostenVorigeJarenGeenGift::Valid() {
    return Memo([&] { return Component::Valid() && Bool(Base()->StudieMetBeursVorigeJaren()); });
}

bool CAftrekbareKostenVorigeJarenGeenGift::IsLeeg() {
    return regels(0)->IsLeeg();
}

// Adds the amounts of the aids, one level below the rows. A row whose aid is not complete has an
// empty amount there, and the whole block gives an empty one when it does not apply.
EVariant CAftrekbareKostenVorigeJarenGeenGift::Bedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant bedrag = kit::LeegBedrag();
        if (!Valid()) return bedrag;
        const int n = AantalZichtbaar();
        for (int i = 0; i < n; ++i)
            bedrag += regels(static_cast<unsigned short>(i))
                          ->aftrekbareStudiekostenGeenGiftRek(0)
                          ->Totaal();
        return bedrag;
    });
}

// Rows without a year are skipped, so two blank rows are not a double. Neither this check nor the
// year methods it calls use Memo; CJaar asks for it directly after an answer changed.
EVariant CAftrekbareKostenVorigeJarenGeenGift::ERRDubbelJaar(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    std::vector<int> jaren;
    const int n = AantalZichtbaar();
    for (int i = 0; i < n; ++i) {
        CRegelAftrekKostenVorigeJarenGeenGift* r = regels(static_cast<unsigned short>(i));
        if (r->JaarGekozen()) jaren.push_back(r->GekozenJaar());
    }
    return EVariant(scholing::DubbelJaar(jaren));
}

// ---- One person's part ----

void CScholingsUitgaven::Create() {
    // The last two numbers are the least and the most rows. The maximum of 5 belongs to positions
    // 0 to 4 in UitgavenOmschrijving and UitgavenBedrag; raising it here means renumbering there.
    kostenGeenVergoedingRek.Create(this, "kostenGeenVergoedingRek", 1, 2, 5);
    aftrekbareKostenWelBeursRek.Create(this, "aftrekbareKostenWelBeursRek", 1, 1, 12);
    aftrekbareKostenVorigeJarenGeenGift.Create(this, "aftrekbareKostenVorigeJarenGeenGift", 1, 1,
                                               11);
}

// The declarant's own tick decides when it applies. Otherwise the general tick for study costs
// does, so the declarant's part still works when no tick per person is offered.
bool CScholingAangever::Valid() {
    return Memo([&] {
        CScholing* scholing = ScholingVan(this);
        if (!scholing->Valid()) return false;
        CAftrek* sectie = SectieVan(scholing);
        CScholingAangeverCheck* vinkje = sectie->scholingAangeverCheck(0);
        if (vinkje->Valid()) return Bool(vinkje->Geselecteerd());
        return CAftrek::Aangevinkt(sectie->scholingCheck);
    });
}

// Unlike the declarant, the partner has no fallback on the general tick: without a valid and
// selected tick of its own this part does not apply.
bool CScholingPartner::Valid() {
    return Memo([&] {
        CScholing* scholing = ScholingVan(this);
        if (!scholing->Valid()) return false;
        CScholingPartnerCheck* vinkje = SectieVan(scholing)->scholingPartnerCheck(0);
        return vinkje->Valid() && Bool(vinkje->Geselecteerd());
    });
}

// Joins the three sources of costs before any threshold: this year without a grant, this year with
// one, and earlier years. Sources that do not apply give an empty amount.
EVariant CScholingsUitgaven::SomAftrekbareKosten(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant som = kit::LeegBedrag();
        if (!Valid()) return som;
        som += kostenGeenVergoedingRek(0)->Totaal();
        som += aftrekbareKostenWelBeursRek(0)->Totaal();
        som += aftrekbareKostenVorigeJarenGeenGift(0)->Bedrag();
        return som;
    });
}

// The threshold of the tax-year table, given even when there are no costs. The outgoing message
// goes through DrempelVan, which leaves it out in that case.
EVariant CScholingsUitgaven::Drempel(const EVariant&, bool, bool) {
    return Memo([&] {
        return Valid() ? EVariant(static_cast<long>(theValuta->StudyCostThreshold()))
                       : kit::LeegBedrag();
    });
}

// The threshold is applied once to the sum of all three sources, not to each source, and
// separately for each person.
EVariant CScholingsUitgaven::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        return scholing::NaDrempel(SomAftrekbareKosten(), Drempel());
    });
}

EVariant CScholingsUitgaven::MaxScholingBedrag(const EVariant&, bool, bool) {
    return Valid() ? EVariant(static_cast<long>(theValuta->StudyCostWarning())) : kit::LeegBedrag();
}

// The warning starts strictly above the amount in the table; a total equal to it gives none. It
// compares the total after the threshold.
EVariant CScholingsUitgaven::WRNMaxScholing(const EVariant&, bool, bool) {
    return EVariant(Valid() && Totaal() > MaxScholingBedrag());
}

EVariant CScholingsUitgaven::ERRAftrekbareStudieKostenMetBeurs(const EVariant&, bool, bool) {
    // Only while the grant aid applies: a part without a grant this year is never held up here.
    CAftrekbareKostenWelBeursRek* hulp = aftrekbareKostenWelBeursRek(0);
    // Holds back a grant aid that has data but was not closed. IsLeeg is false for an aid that
    // does not apply, which is why Valid has to be tested first.
    if (!Valid() || !hulp->Valid()) return EVariant(false);
    return EVariant(!hulp->IsLeeg() && !Bool(hulp->Done()));
}

// The name is added only with a fiscal partner for the whole year; otherwise the text is empty,
// also for the declarant.
EVariant CScholingsUitgaven::TXTVanNaamAangVanNaamFiPa(const EVariant&, bool, bool) {
    if (!Valid() || !kit::HeleJaarFiscalePartner()) return kit::LeegTekst();
    return Met("van ", AangeverStuk() ? NaamAangever() : NaamPartner());
}

EVariant CScholingsUitgaven::TXTURechtHebtNaamFipaRechtHeeft(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    if (AangeverStuk()) return EVariant("u recht hebt");
    return EVariant((NaamPartner().Get() + " recht heeft").c_str());
}

EVariant CScholingsUitgaven::TXTUwBeursDeBeursVanNaamFiPa(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return AangeverStuk() ? EVariant("uw studiefinanciering")
                          : Met("de studiefinanciering van ", NaamPartner());
}

EVariant CScholingsUitgaven::TXTUwDiplTermDeDiplTermVanNaamFiPa(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return AangeverStuk() ? EVariant("uw diplomatermijn")
                          : Met("de diplomatermijn van ", NaamPartner());
}

EVariant CScholingsUitgaven::TXTUNaamFiPa(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return AangeverStuk() ? EVariant("u") : NaamPartner();
}

EVariant CScholingsUitgaven::VISPartnerBinnenlandBelastPlicht(const EVariant&, bool, bool) {
    if (!Valid() || AangeverStuk()) return EVariant(false);
    ZQCAGOM* root = ZQCAGOM::Root();
    // The question concerns the partner's part alone, so this object must be the partner part of
    // its own parent. The answer itself comes from the declarant in the root model.
    if (!root || ScholingVan(this)->scholingPartner(0) != this) return EVariant(false);
    return root->Aangever()->VISPartnerBinnenlandBelastPlicht();
}

// The sum appears as soon as one of the three questions is answered with yes, even if there is no
// amount yet.
EVariant CScholingsUitgaven::VISSomAftrekbareKosten(const EVariant&, bool, bool) {
    return EVariant(Valid() &&
                    (Bool(StudieZonderBeursHuidigJaar()) || Bool(StudieMetBeursHuidigJaar()) ||
                     Bool(StudieMetBeursVorigeJaren())));
}

// Position 0 to 4 is a row of the costs without a grant, 5 the grant aid of this year, 6 the
// earlier years. Other positions give an empty text. UitgavenBedrag uses the same numbering, and
// the two must stay in step so that a description meets its own amount.
EVariant CScholingsUitgaven::UitgavenOmschrijving(const EVariant& positie) {
    EVariant tekst = TextKind(kOmschrijvingMax);
    if (positie.IsNil()) return tekst;
    const int n = Int(positie);
    if (n >= 0 && n <= 4) {
        CKostenGeenVergoedingRek* hulp = kostenGeenVergoedingRek(0);
        CBlokSpec* b = hulp->blok(0);
        if (hulp->Valid() && n < b->AantalZichtbaar())
            tekst = b->regels(static_cast<unsigned short>(n))->Omschrijving();
    } else if (n == 5) {
        // The fixed description depends on there being an amount, so the expense list gets no line
        // with a text and nothing beside it.
        if (!aftrekbareKostenWelBeursRek(0)->Totaal().IsNil())
            tekst = EVariant(
                ("Studie met studiefinanciering in " + std::to_string(kit::Jaar())).c_str());
    } else if (n == 6) {
        if (!aftrekbareKostenVorigeJarenGeenGift(0)->Bedrag().IsNil())
            tekst = EVariant("Studie met studiefinanciering in vorige jaren");
    }
    return tekst;
}

// Follows the positions of UitgavenOmschrijving. For 0 to 4 this is the amount of the row before
// reimbursements; those are reported apart, through BERVergoeding.
EVariant CScholingsUitgaven::UitgavenBedrag(const EVariant& positie) {
    EVariant bedrag = kit::LeegBedrag();
    if (positie.IsNil()) return bedrag;
    const int n = Int(positie);
    if (n >= 0 && n <= 4) {
        CKostenGeenVergoedingRek* hulp = kostenGeenVergoedingRek(0);
        CBlokSpec* b = hulp->blok(0);
        if (hulp->Valid() && n < b->AantalZichtbaar())
            bedrag += b->regels(static_cast<unsigned short>(n))->Bedrag();
    } else if (n == 5) {
        bedrag += aftrekbareKostenWelBeursRek(0)->Totaal();
    } else if (n == 6) {
        bedrag += aftrekbareKostenVorigeJarenGeenGift(0)->Bedrag();
    }
    return bedrag;
}

// ---- Study costs of both persons ----

void CScholing::Create() {
    scholingAangever.Create(this, "scholingAangever", 1);
    scholingPartner.Create(this, "scholingPartner", 1);
}

// The general tick is needed in both cases. With a fiscal partner for the whole year at least one
// person must be ticked too, so the general tick alone then leaves the deduction out.
bool CScholing::Valid() {
    return Memo([&] {
        CAftrek* sectie = SectieVan(this);
        if (!sectie->Valid()) return false;
        const bool vinkje = CAftrek::Aangevinkt(sectie->scholingCheck);
        if (!kit::HeleJaarFiscalePartner()) return vinkje;
        return vinkje && (Bool(sectie->scholingAangeverCheck(0)->Geselecteerd()) ||
                          Bool(sectie->scholingPartnerCheck(0)->Geselecteerd()));
    });
}

// The threshold has been dealt with in each person's Totaal, so it counts per person and must not
// be applied to this sum again.
EVariant CScholing::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        totaal += scholingAangever(0)->Totaal();
        totaal += scholingPartner(0)->Totaal();
        return totaal;
    });
}

// Chooses relative to the selected person. With the declarant selected, false gives the
// declarant's part and true the partner's; with the partner selected it is the other way round.
// The part returned need not apply.
CScholingsUitgaven* CScholing::Deel(bool andere) {
    const bool aangever = !ModelHost::get().IsSelectedPartner();
    if (aangever != andere) return scholingAangever(0);
    return scholingPartner(0);
}

namespace {

// This and the helpers below serve the message values in pairs, with andere false for the selected
// person and true for the other. They test the whole deduction first and return an empty value
// when it does not apply.
EVariant Som(CScholing* s, bool andere) {
    if (!s->Valid()) return kit::LeegBedrag();
    return s->Deel(andere)->SomAftrekbareKosten();
}

// The threshold is reported only beside costs: a person without a sum gets an empty value,
// although Drempel itself would give the amount.
EVariant DrempelVan(CScholing* s, bool andere) {
    if (!s->Valid()) return kit::LeegBedrag();
    CScholingsUitgaven* deel = s->Deel(andere);
    return deel->SomAftrekbareKosten().IsNil() ? kit::LeegBedrag() : deel->Drempel();
}

EVariant NaAftrek(CScholing* s, bool andere) {
    if (!s->Valid()) return kit::LeegBedrag();
    return s->Deel(andere)->Totaal();
}

// Limited to 0 here as well, so that an amount which did not pass through Validate cannot reach
// the message as a negative one.
EVariant Vergoeding(CScholing* s, bool andere) {
    if (!s->Valid()) return kit::LeegBedrag();
    return kit::NietNegatief(s->Deel(andere)->kostenGeenVergoedingRek(0)->OntvangenVergoedingen());
}

EVariant Omschrijving(CScholing* s, bool andere, const EVariant& n) {
    if (!s->Valid()) return TextKind(kOmschrijvingMax);
    return s->Deel(andere)->UitgavenOmschrijving(n);
}

EVariant UitgaveBedrag(CScholing* s, bool andere, const EVariant& n) {
    if (!s->Valid()) return kit::LeegBedrag();
    return s->Deel(andere)->UitgavenBedrag(n);
}

}  // namespace

// The BER methods hold no logic of their own: those ending in Partner ask for the other person,
// the rest for the selected one. Partner therefore means the person not selected, which can be the
// declarant.
EVariant CScholing::BERTotaleKostenNaAftrek(const EVariant&, bool, bool) {
    return NaAftrek(this, false);
}
EVariant CScholing::BERTotaleKostenNaAftrekPartner(const EVariant&, bool, bool) {
    return NaAftrek(this, true);
}
EVariant CScholing::BERDrempel(const EVariant&, bool, bool) {
    return DrempelVan(this, false);
}
EVariant CScholing::BERDrempelPartner(const EVariant&, bool, bool) {
    return DrempelVan(this, true);
}
EVariant CScholing::BERTotaleKostenNaVergoed(const EVariant&, bool, bool) {
    return Som(this, false);
}
EVariant CScholing::BERTotaleKostenNaVergoedPartner(const EVariant&, bool, bool) {
    return Som(this, true);
}
// Here the first argument is the position in the expense list, 0 to 6, and not a new value.
EVariant CScholing::BERUitgavenOmschrijving(const EVariant& n, bool, bool) {
    return Omschrijving(this, false, n);
}
EVariant CScholing::BERUitgavenOmschrijvingPartner(const EVariant& n, bool, bool) {
    return Omschrijving(this, true, n);
}
EVariant CScholing::BERUitgavenBedrag(const EVariant& n, bool, bool) {
    return UitgaveBedrag(this, false, n);
}
EVariant CScholing::BERUitgavenBedragPartner(const EVariant& n, bool, bool) {
    return UitgaveBedrag(this, true, n);
}
EVariant CScholing::BERVergoeding(const EVariant&, bool, bool) {
    return Vergoeding(this, false);
}
EVariant CScholing::BERVergoedingPartner(const EVariant&, bool, bool) {
    return Vergoeding(this, true);
}

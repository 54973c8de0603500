/*
 * Works out who holds each pre-filled account and dividend row, under which heading it is shown
 * and with what remark, and adds up the interest on building depots and foreign accounts. Domestic
 * accounts and dividend rows share the holder tests in Houders, which search the lists of both
 * persons; each row type supplies those lists through AangeverRekeningen and PartnerRekeningen.
 * The row answers then feed the flags of the block, which become true at the first row that
 * passes. Foreign accounts stand apart, with their own validity and uniqueness tests.
 */
#include "form/prefill/Rekeningen.h"

#include <cstring>

#include "form/prefill/Gegevens.h"
#include "form/prefill/Ovix.h"
#include "form/prefill/OvixRegels.h"

namespace {

// A text member equals the code exactly; an empty or blank field matches no code.
bool TekstIs(const EVariant& tekst, const char* code) {
    // The null test protects strcmp, which needs a real string. Codes are compared as text, so "1"
    // does not match "01".
    const char* t = tekst.Text();
    return !tekst.IsNil() && t && std::strcmp(t, code) == 0;
}

// The text value of a name, or the citizen number when the name is empty.
EVariant NaamOfNummer(const EVariant& naam, const EVariant& nummer) {
    if (!naam.IsNil()) return EVariant(naam.Get().c_str());
    return EVariant(nummer.IsNil() ? "" : nummer.Get().c_str());
}

// The holder of a row applies when it is the person itself or a child of the person.
bool HouderVanToepassing(Component* rij, const EVariant& bsn, bool* kind) {
    *kind = false;
    // There are three outcomes: the person's own number gives true with kind false, a child's
    // number gives true with kind true, and anyone else gives false. The flag is cleared first, so
    // it also has a defined value on the early returns.
    if (!rij->Base()->Valid() || bsn.IsNil()) return false;
    ZQCOvix* eigen = ovix::RecordVan(rij);
    if (!eigen) return false;
    if (bsn == eigen->sSoFiNummer) return true;
    *kind = Bool(eigen->GetRelatieGegevens(bsn)->IsKind());
    return *kind;
}

// The parental-authority condition of a child's account.
bool OuderlijkGezag(bool geldig, bool rekeningKind, bool inAangever, bool inPartner) {
    // An account without a child holder passes at once. For a child's account the general flag of
    // the overview is enough; otherwise the authority of a person counts only when the account
    // stands in that person's own list. Without an overview a child's account is refused.
    if (!geldig) return false;
    if (!rekeningKind) return true;
    ZQCGegevens* g = ovix::Overzicht();
    if (!g) return false;
    if (g->HulpVolledigOuderlijkGezag()) return true;
    if (inAangever && g->HulpAangeverHeeftVolledigOuderlijkGezag()) return true;
    return inPartner && g->HulpPartnerHeeftVolledigOuderlijkGezag();
}

// Whether the holder's name is shown: at the first child row and where the holder changes.
template <class Row, class Blok>
bool NaamTonen(Row* r, Blok* eigenLijst) {
    // Walks back from this row to the nearest earlier child row and compares holders. With rows
    // for child A, child A, the person and child B, the second hides its name, and the fourth
    // skips the person's row, compares with A and shows B.
    const EVariant bsn = r->BSN();
    int plaats = 0;
    while (plaats < eigenLijst->MaxAantalRegels() &&
           eigenLijst->regels(static_cast<unsigned short>(plaats)) != r)
        ++plaats;
    for (int i = plaats - 1; i >= 0; --i) {
        Row* eerder = eigenLijst->regels(static_cast<unsigned short>(i));
        const EVariant vorig = eerder->BSN();
        if (!vorig.IsNil() && Bool(eerder->VISRekeningKind())) return !(bsn == vorig);
    }
    // No child row comes before this one, so the name is shown unless the account belongs to the
    // person whose list this is.
    ZQCOvix* eigen = ovix::RecordVan(r);
    return !(eigen && bsn == eigen->SoFiNummer());
}

}  // namespace

namespace ovix {

// The couple's case goes first and accepts either joint code, "02" or "03". The cases with a child
// need in.enOf2, which is code "02" alone, so a child's account with code "03" gets an empty text.
std::string EnOfOmschrijving(const EnOfInvoer& in) {
    if (in.aangeverMetPartner && in.enOf) return "en/of-rekening";
    if ((in.metKind || in.kindMetKind) && in.enOf2) return "en/of-rekening met " + in.naamAnder;
    return "";
}

// ---- The holder tests of both kinds of row ----

template <class Row, class Blok>
bool Houders<Row, Blok>::HulpEnOfRekening2() {
    return Zelf()->Valid() && TekstIs(Zelf()->sIndicatieGezamenlijkBelang, "02");
}

template <class Row, class Blok>
bool Houders<Row, Blok>::HulpEnOfRekening3() {
    return Zelf()->Valid() && TekstIs(Zelf()->sIndicatieGezamenlijkBelang, "03");
}

template <class Row, class Blok>
bool Houders<Row, Blok>::HulpEnOfRekening() {
    return HulpEnOfRekening2() || HulpEnOfRekening3();
}

template <class Row, class Blok>
bool Houders<Row, Blok>::InOvixAangever() {
    // The list can be a null pointer, when there is no record or the partner does not take part,
    // and it is handed on as it is; the searches in Familie have to accept that.
    return Familie<Row, Blok>::VindMijZelf(Zelf(), Zelf()->AangeverRekeningen()) != nullptr;
}

template <class Row, class Blok>
bool Houders<Row, Blok>::InOvixPartner() {
    return Familie<Row, Blok>::VindMijZelf(Zelf(), Zelf()->PartnerRekeningen()) != nullptr;
}

template <class Row, class Blok>
bool Houders<Row, Blok>::IsRekeningAangever() {
    // Both lists are searched, so a row with the declarant's number counts wherever it stands.
    // Without a record the number stays nil.
    const EVariant nr = RecordAangever() ? RecordAangever()->SoFiNummer() : EVariant();
    return Familie<Row, Blok>::VindHouder(Zelf(), Zelf()->AangeverRekeningen(), nr) ||
           Familie<Row, Blok>::VindHouder(Zelf(), Zelf()->PartnerRekeningen(), nr);
}

template <class Row, class Blok>
bool Houders<Row, Blok>::IsRekeningPartner() {
    const EVariant nr = RecordPartner() ? RecordPartner()->SoFiNummer() : EVariant();
    return Familie<Row, Blok>::VindHouder(Zelf(), Zelf()->AangeverRekeningen(), nr) ||
           Familie<Row, Blok>::VindHouder(Zelf(), Zelf()->PartnerRekeningen(), nr);
}

template <class Row, class Blok>
bool Houders<Row, Blok>::IsRekeningKind() {
    return Familie<Row, Blok>::VindKind(Zelf(), Zelf()->AangeverRekeningen()) ||
           Familie<Row, Blok>::VindKind(Zelf(), Zelf()->PartnerRekeningen());
}

template <class Row, class Blok>
bool Houders<Row, Blok>::IsRekeningKindMetKind() {
    return Familie<Row, Blok>::VindAnderKind(Zelf(), Zelf()->AangeverRekeningen()) ||
           Familie<Row, Blok>::VindAnderKind(Zelf(), Zelf()->PartnerRekeningen());
}

template <class Row, class Blok>
bool Houders<Row, Blok>::IsUniek() {
    return Familie<Row, Blok>::IsUniek(Zelf());
}

template <class Row, class Blok>
bool Houders<Row, Blok>::IsUniekeRekening() {
    return Zelf()->Valid() && IsUniek();
}

// The three tests on double accounts exclude each other, because they split on how many of the two
// persons hold the account: both here, exactly one in HulpDubbeleRekeningMetKind, and neither in
// HulpDubbeleRekeningKindMetKind. An account of the declarant, the partner and a child therefore
// counts as the couple's.
template <class Row, class Blok>
bool Houders<Row, Blok>::HulpDubbeleRekeningAangeverMetPartner() {
    return Cache::Memo(
        Zelf(), [&] { return Zelf()->Valid() && IsRekeningAangever() && IsRekeningPartner(); });
}

template <class Row, class Blok>
bool Houders<Row, Blok>::HulpDubbeleRekeningMetKind() {
    // On two bools, != means exactly one of them is true.
    return Cache::Memo(Zelf(), [&] {
        return Zelf()->Valid() && (IsRekeningAangever() != IsRekeningPartner()) && IsRekeningKind();
    });
}

template <class Row, class Blok>
bool Houders<Row, Blok>::HulpDubbeleRekeningKindMetKind() {
    return Cache::Memo(Zelf(), [&] {
        return Zelf()->Valid() && !IsRekeningAangever() && !IsRekeningPartner() &&
               IsRekeningKindMetKind();
    });
}

template <class Row, class Blok>
bool Houders<Row, Blok>::HulpDubbeleRekening() {
    return Cache::Memo(Zelf(), [&] {
        return Zelf()->Valid() &&
               (HulpDubbeleRekeningAangeverMetPartner() || HulpDubbeleRekeningMetKind() ||
                HulpDubbeleRekeningKindMetKind());
    });
}

template <class Row, class Blok>
bool Houders<Row, Blok>::HulpRekeningControleOuderlijkGezag() {
    const bool geldig = Zelf()->Valid();
    if (!geldig) return false;
    // The lists are searched only for a child's account, since OuderlijkGezag ignores both list
    // answers for any other account.
    const bool kind = IsRekeningKind();
    return OuderlijkGezag(geldig, kind, kind && InOvixAangever(), kind && InOvixPartner());
}

// The name comes from the record itself for the person's own account and from the relation data
// for another holder. When neither gives a name, the citizen number takes its place.
template <class Row, class Blok>
EVariant Houders<Row, Blok>::NaamVanHouder() {
    if (!Zelf()->Valid()) return EVariant(AD_STRING);
    ZQCOvix* eigen = RecordVan(Zelf());
    const EVariant bsn = Zelf()->BSN();
    if (eigen && bsn == eigen->SoFiNummer()) return NaamOfNummer(eigen->Naam(), bsn);
    return NaamOfNummer(eigen ? eigen->GetRelatieGegevens(bsn)->Naam() : EVariant(), bsn);
}

template <class Row, class Blok>
EVariant Houders<Row, Blok>::NaamRekeninghouderAnder() {
    if (!Zelf()->Valid()) return EVariant(AD_STRING);
    EVariant naam(AD_STRING);
    if (Row* r = Familie<Row, Blok>::VindAnderKind(Zelf(), Zelf()->AangeverRekeningen()))
        naam = r->NaamRekeninghouder();
    // This list is read last, so when both lists hold a row of another child, the name from the
    // partner's list is the one returned.
    if (Row* r = Familie<Row, Blok>::VindAnderKind(Zelf(), Zelf()->PartnerRekeningen()))
        naam = r->NaamRekeninghouder();
    return naam;
}

template <class Row, class Blok>
std::string Houders<Row, Blok>::HulpBijzonderheidEnOf() {
    if (!Zelf()->Valid()) return "";
    EnOfInvoer in;
    in.aangeverMetPartner = HulpDubbeleRekeningAangeverMetPartner();
    in.metKind = HulpDubbeleRekeningMetKind();
    in.kindMetKind = HulpDubbeleRekeningKindMetKind();
    in.enOf = HulpEnOfRekening();
    in.enOf2 = HulpEnOfRekening2();
    // The other holder's name is looked up only when it will be printed. This condition mirrors
    // the second case of EnOfOmschrijving; if one changes without the other, the text would end
    // after "met" with no name.
    if ((in.metKind || in.kindMetKind) && in.enOf2) in.naamAnder = NaamRekeninghouderAnder().Get();
    return EnOfOmschrijving(in);
}

// The member templates are defined in this source file, so other translation units can link to
// them only through these explicit instantiations. A further row type needs a line of its own
// here.
template class Houders<COVIXRekening, ZQCOvixBlokRekening>;
template class Houders<ZQCOvixRegelDividendbelasting, ZQCOvixDividendbelasting>;

}  // namespace ovix

bool COVIXRekeningStand::QueryValidateValue(int member, const char* text) {
    return ovix::ToetsLid(this, member, text);
}

// ---- Domestic accounts ----

bool COVIXRekening::Valid() {
    // The same test serves Valid and IsKind: here the child flag is dropped, there it is required
    // as well.
    bool kind = false;
    return HouderVanToepassing(this, sBSN, &kind);
}

bool ZQCOVIXRekeningBuitenland::QueryValidateValue(int member, const char* text) {
    return ovix::BurgerNummerGoed(this, member, text);
}

bool COVIXRekening::QueryValidateValue(int member, const char* text) {
    return ovix::ToetsLid(this, member, text);
}

// The description alone decides, and it needs at least one character other than a space; a field
// holding only spaces does not make the row full.
bool COVIXRekening::IsVol() {
    const char* t = sOmschrijving.Text();
    if (sOmschrijving.IsNil() || !t) return false;
    for (; *t; ++t)
        if (*t != ' ') return true;
    return false;
}

bool COVIXRekening::IsKind() {
    bool kind = false;
    return HouderVanToepassing(this, sBSN, &kind) && kind;
}

ZQCOvixBlokRekening* COVIXRekening::AangeverRekeningen() {
    ZQCOvix* a = ovix::RecordAangever();
    return a ? a->bezittingen(0)->bankRekening(0) : nullptr;
}

// The partner's list is given only while the partner's data take part. A null pointer here keeps
// the partner's rows out of the holder tests that go through this method.
ZQCOvixBlokRekening* COVIXRekening::PartnerRekeningen() {
    ZQCOvix* p = ovix::RecordPartner();
    return p && ovix::PartnerStroomMee() ? p->bezittingen(0)->bankRekening(0) : nullptr;
}

// Securities rows are compared within the effectenRekening lists, so a row with the same number in
// a bankRekening list is not among those searched.
ZQCOvixBlokRekening* ZQCOVIXEffectenRekening::AangeverRekeningen() {
    ZQCOvix* a = ovix::RecordAangever();
    return a ? a->bezittingen(0)->effectenRekening(0) : nullptr;
}

ZQCOvixBlokRekening* ZQCOVIXEffectenRekening::PartnerRekeningen() {
    ZQCOvix* p = ovix::RecordPartner();
    return p && ovix::PartnerStroomMee() ? p->bezittingen(0)->effectenRekening(0) : nullptr;
}

// Checks Valid first, so the tests built on it are false for a row that does not apply, whatever
// its code.
bool COVIXRekening::SoortIs(const char* code) {
    return Valid() && TekstIs(sSoort, code);
}

bool COVIXRekening::HulpBouwdepot() {
    return SoortIs("21");
}

bool COVIXRekening::HulpMaatschappelijkeBelegrekening() {
    return SoortIs("01");
}

bool COVIXRekening::HulpDurfkapitaalBelegrekening() {
    return SoortIs("11") || SoortIs("12");
}

// Number and description must both agree; the same number under another description is a different
// account.
bool COVIXRekening::ZelfdeRekening(COVIXRekening* ander) const {
    return sRekeningNummer == ander->sRekeningNummer && sOmschrijving == ander->sOmschrijving;
}

// The variable houder is shared by both scans: the first number found becomes the reference, and a
// different one in either list ends the search. Number 111 in both lists gives true; 111 in one
// and 222 in the other gives false.
bool COVIXRekening::RekeningHeeftEenHouder() {
    EVariant houder(AD_STRING);
    auto scan = [&](ZQCOvixBlokRekening* lijst) {
        // A missing list holds nothing that contradicts a single holder, so it passes.
        if (!lijst) return true;
        for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
            COVIXRekening* r = lijst->regels(static_cast<unsigned short>(i));
            if (!ZelfdeRekening(r)) continue;
            const EVariant zijn = r->BSN();
            if (!houder.IsNil()) {
                if (!(zijn == houder)) return false;
            } else {
                houder = zijn;
            }
        }
        return true;
    };
    if (!scan(AangeverRekeningen())) return false;
    ZQCOvixBlokRekening* p = PartnerRekeningen();
    return !p || scan(p);
}

// Code "01" is enough by itself, while "02" counts only when the caller says there is more than
// one holder. With eenHouder true, a row with "02" is therefore not complete, and "03" is not
// accepted in either case.
bool COVIXRekening::HulpRekeningVolledig(bool eenHouder) {
    if (!Valid() || !HulpRekeningControleOuderlijkGezag()) return false;
    return TekstIs(sIndicatieGezamenlijkBelang, "01") ||
           (TekstIs(sIndicatieGezamenlijkBelang, "02") && !eenHouder);
}

EVariant COVIXRekening::NaamRekeninghouder(const EVariant&, bool, bool) {
    return NaamVanHouder();
}

EVariant COVIXRekening::HulpBijzonderheidRekening(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return EVariant(AD_STRING);
        ovix::OpmerkingInvoer in;
        COVIXRekeningStand* stand = beginStand(0);
        in.saldoOrigineleValuta = stand->SaldoOrigineleValuta();
        in.codeOrigineleValuta = stand->CodeOrigineleValuta();
        in.maatschappelijk = HulpMaatschappelijkeBelegrekening();
        in.durfkapitaal = HulpDurfkapitaalBelegrekening();
        in.enOf = HulpEnOfRekening();
        // The description is fetched only for a joint code and may still come back empty, as for
        // code "03" on an account shared with a child.
        if (in.enOf) in.enOfOmschrijving = HulpBijzonderheidEnOf();
        const std::string tekst = ovix::RekeningOpmerking(in);
        return EVariant(tekst.c_str());
    });
}

// The three headings exclude each other: held by both persons, by exactly one of them, or by a
// child and neither of them. Building depots are kept out of all three because VISUniekBouwdepot
// shows them separately. IsUniek is required each time, so that an account reported more than once
// is not shown under its heading repeatedly.
EVariant COVIXRekening::VISRekeningGezamenlijk(const EVariant&, bool, bool) {
    return EVariant(Valid() && !HulpBouwdepot() && IsUniek() && IsRekeningAangever() &&
                    IsRekeningPartner());
}

EVariant COVIXRekening::VISRekeningAangeverPartner(const EVariant&, bool, bool) {
    return EVariant(Valid() && !HulpBouwdepot() && IsUniek() &&
                    (IsRekeningAangever() != IsRekeningPartner()));
}

EVariant COVIXRekening::VISRekeningKind(const EVariant&, bool, bool) {
    return EVariant(Valid() && !HulpBouwdepot() && IsUniek() && IsRekeningKind() &&
                    !IsRekeningAangever() && !IsRekeningPartner());
}

EVariant COVIXRekening::VISUniekBouwdepot(const EVariant&, bool, bool) {
    return EVariant(HulpBouwdepot() && IsUniek());
}

EVariant COVIXRekening::VISNaamRekeninghouder(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return false;
        return NaamTonen(this, static_cast<ZQCOvixBlokRekening*>(Base()));
    });
}

// The codes are tested before the class of the row, so a securities row with code "21" reads
// "Bouwdepot". Only a row whose code matches none of them is named after its class: "Andere
// belegging" for a securities row, "Bankrekening" for the rest.
EVariant COVIXRekening::TXTSoort(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    if (HulpMaatschappelijkeBelegrekening()) return EVariant("Maatschappelijke belegging");
    if (SoortIs("11")) return EVariant("Durfkapitaal");
    if (SoortIs("12")) return EVariant("Durfkapitaal of cultuur via een fonds");
    if (HulpBouwdepot()) return EVariant("Bouwdepot");
    if (dynamic_cast<ZQCOVIXEffectenRekening*>(this)) return EVariant("Andere belegging");
    return EVariant("Bankrekening");
}

// Stops at the first row that passes; a block that does not apply answers false without asking its
// rows.
template <class Test>
bool ZQCOvixBlokRekening::EenRegel(Test test) {
    if (!Valid()) return false;
    for (int i = 0; i < MaxAantalRegels(); ++i)
        if (test(regels(static_cast<unsigned short>(i)))) return true;
    return false;
}

EVariant ZQCOvixBlokRekening::VISRekeningGezamenlijk(const EVariant&, bool, bool) {
    return EVariant(EenRegel([](COVIXRekening* r) { return Bool(r->VISRekeningGezamenlijk()); }));
}

EVariant ZQCOvixBlokRekening::VISRekeningAangeverPartner(const EVariant&, bool, bool) {
    return EVariant(
        EenRegel([](COVIXRekening* r) { return Bool(r->VISRekeningAangeverPartner()); }));
}

EVariant ZQCOvixBlokRekening::VISRekeningKind(const EVariant&, bool, bool) {
    return EVariant(EenRegel([](COVIXRekening* r) { return Bool(r->VISRekeningKind()); }));
}

EVariant ZQCOvixBlokRekening::VISBouwdepot(const EVariant&, bool, bool) {
    return EVariant(EenRegel([](COVIXRekening* r) { return r->HulpBouwdepot(); }));
}

EVariant ZQCOvixBlokRekening::VISBijzonder(const EVariant&, bool, bool) {
    return EVariant(
        EenRegel([](COVIXRekening* r) { return !r->HulpBijzonderheidRekening().IsNil(); }));
}

EVariant ZQCOvixBlokRekening::HulpTotaalDepotrente() {
    return Memo([&] {
        // The total starts out empty rather than at zero, so that no interest given stays
        // different from an interest of zero.
        EVariant totaal(WS_BEDRAG);
        if (!Valid()) return totaal;
        for (int i = 0; i < MaxAantalRegels(); ++i) {
            COVIXRekening* r = regels(static_cast<unsigned short>(i));
            // Only the unique row of a depot counts, so interest reported in more than one place
            // is added once.
            if (!Bool(r->VISUniekBouwdepot())) continue;
            const EVariant rente = r->RenteBouwdepot();
            if (rente.IsNil()) continue;
            // The first amount replaces the empty total and later ones are added: empty, 120 and
            // 30 give 120 and then 150.
            totaal = totaal.IsNil() ? rente : totaal + rente;
        }
        return totaal;
    });
}

// Repeated rows of one depot are not filtered out here, since one row with interest is enough and
// nothing is added up.
bool ZQCOvixBlokRekening::HulpBouwdepotMetBouwRenteGroter0() {
    return EenRegel(
        [](COVIXRekening* r) { return r->HulpBouwdepot() && r->RenteBouwdepot() > EVariant(0); });
}

// ---- The holdings node ----

bool ZQCOvixBankEnBeleg::ZoekRekeningKind(const EVariant& nummer, const EVariant& omschrijving,
                                          ZQCOvix* ouder) {
    // Finds a child's account with this number and description whose holder is not also a child of
    // the given parent. A child of both parents is passed over and the search goes on; a child
    // outside that parent's relations gives true. With a null parent, the first matching child's
    // account is enough.
    if (!Valid()) return false;
    for (ZQCOvixBlokRekening* lijst :
         {static_cast<ZQCOvixBlokRekening*>(effectenRekening(0)), bankRekening(0)}) {
        // Only the visible rows are searched, unlike the scans in this source that run to
        // MaxAantalRegels.
        const int zichtbaar = lijst->AantalZichtbaar();
        for (int i = 0; i < zichtbaar; ++i) {
            COVIXRekening* r = lijst->regels(static_cast<unsigned short>(i));
            if (!(r->RekeningNummer() == nummer) || !(r->Omschrijving() == omschrijving) ||
                !r->IsKind())
                continue;
            const bool kindVanOuder = ouder && Bool(ouder->GetRelatieGegevens(r->BSN())->IsKind());
            if (!kindVanOuder) return true;
        }
    }
    return false;
}

bool ZQCOvixBankEnBeleg::ZoekRekeningKindAangever(EVariant nummer, EVariant omschrijving) {
    return ZoekRekeningKind(nummer, omschrijving, ovix::RecordAangever());
}

bool ZQCOvixBankEnBeleg::ZoekRekeningKindPartner(EVariant nummer, EVariant omschrijving) {
    return ZoekRekeningKind(nummer, omschrijving, ovix::RecordPartner());
}

// ---- Foreign accounts ----

bool ZQCOVIXRekeningBuitenland::Valid() {
    // Only the person's own number is accepted. A child's foreign account does not apply, whereas
    // a child's domestic account can.
    return Memo([&] {
        if (!Base()->Valid()) return false;
        ZQCOvix* eigen = ovix::RecordVan(this);
        return eigen && sBSN == eigen->SoFiNummer();
    });
}

// A row that does not apply gives back the country code as stored; the name is looked up only for
// a row that applies.
EVariant ZQCOVIXRekeningBuitenland::HulpLandESRR(const EVariant&, bool, bool) {
    if (!Valid()) return sLandCode;
    return ovix::LandNaam(sLandCode);
}

// The array has no end marker, so the count passed in must equal its length; adding a code in a
// caller means raising its 3 as well.
bool ZQCOVIXRekeningBuitenland::SoortBehoortTot(const char* const* codes, int aantal) const {
    for (int i = 0; i < aantal; ++i)
        if (TekstIs(sSoortRente, codes[i])) return true;
    return false;
}

bool ZQCOVIXRekeningBuitenland::IsBankrekening() {
    static constexpr const char* kCodes[] = {"0031", "0041", "0042"};
    return Valid() && SoortBehoortTot(kCodes, 3);
}

bool ZQCOVIXRekeningBuitenland::IsBelegingsrekening() {
    static constexpr const char* kCodes[] = {"0051", "0061", "0062"};
    return Valid() && SoortBehoortTot(kCodes, 3);
}

// Returns the first row with the same number and bank, which may be an earlier duplicate rather
// than this row. IsUniek depends on that by comparing the result with this.
ZQCOVIXRekeningBuitenland* ZQCOVIXRekeningBuitenland::VindMijZelf(
    ZQCOvixBlokRekeningBuitenland* lijst) {
    if (!lijst) return nullptr;
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCOVIXRekeningBuitenland* r = lijst->regels(static_cast<unsigned short>(i));
        if (r->sRekeningNummer == sRekeningNummer && r->sNaamBank == sNaamBank) return r;
    }
    return nullptr;
}

// The declarant's list has priority, and a match there settles the answer. If the account stands
// in both lists, the first matching row of the declarant is the unique one and the partner's row
// is not; the partner's list decides only when the declarant has no match.
bool ZQCOVIXRekeningBuitenland::IsUniek() {
    ZQCOvix* a = ovix::RecordAangever();
    if (a) {
        if (ZQCOVIXRekeningBuitenland* r =
                VindMijZelf(a->bezittingen(0)->bankRekeningBuitenland(0)))
            return r == this;
    }
    ZQCOvix* p = ovix::RecordPartner();
    return p && VindMijZelf(p->bezittingen(0)->bankRekeningBuitenland(0)) == this;
}

EVariant ZQCOVIXRekeningBuitenland::IsUniekeBankrekening(const EVariant&, bool, bool) {
    return EVariant(Valid() && IsBankrekening() && IsUniek());
}

EVariant ZQCOVIXRekeningBuitenland::IsUniekeBelegingsrekening(const EVariant&, bool, bool) {
    return EVariant(Valid() && IsBelegingsrekening() && IsUniek());
}

namespace {

// Shared by the bank and investment totals. Their code sets do not overlap, so no row adds its
// interest to both. As with the depots, the total stays empty until a first amount is found.
template <class Test>
EVariant RenteTotaal(ZQCOvixBlokRekeningBuitenland* lijst, Test test) {
    EVariant totaal(WS_BEDRAG);
    if (!lijst->Valid()) return totaal;
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCOVIXRekeningBuitenland* r = lijst->regels(static_cast<unsigned short>(i));
        if (!test(r)) continue;
        const EVariant rente = r->RenteBedrag();
        if (rente.IsNil()) continue;
        totaal = totaal.IsNil() ? rente : totaal + rente;
    }
    return totaal;
}

}  // namespace

EVariant ZQCOvixBlokRekeningBuitenland::HulpTotaalrenteBankrekeningenBTL() {
    return RenteTotaal(
        this, [](ZQCOVIXRekeningBuitenland* r) { return Bool(r->IsUniekeBankrekening()); });
}

EVariant ZQCOvixBlokRekeningBuitenland::HulpTotaalrenteBelegrekeningenBTL() {
    return RenteTotaal(
        this, [](ZQCOVIXRekeningBuitenland* r) { return Bool(r->IsUniekeBelegingsrekening()); });
}

// ---- Dividend tax ----

bool ZQCOvixRegelDividendbelasting::Valid() {
    bool kind = false;
    return HouderVanToepassing(this, sBSN, &kind);
}

bool ZQCOvixRegelDividendbelasting::QueryValidateValue(int member, const char* text) {
    return ovix::ToetsLid(this, member, text);
}

bool ZQCOvixRegelDividendbelasting::IsKind() {
    bool kind = false;
    return HouderVanToepassing(this, sBSN, &kind) && kind;
}

ZQCOvixDividendbelasting* ZQCOvixRegelDividendbelasting::AangeverRekeningen() {
    ZQCOvix* a = ovix::RecordAangever();
    return a ? a->dividendbelasting(0) : nullptr;
}

ZQCOvixDividendbelasting* ZQCOvixRegelDividendbelasting::PartnerRekeningen() {
    ZQCOvix* p = ovix::RecordPartner();
    return p && ovix::PartnerStroomMee() ? p->dividendbelasting(0) : nullptr;
}

// For dividend rows the bank takes the place of the description used for accounts; number and bank
// must both agree.
bool ZQCOvixRegelDividendbelasting::ZelfdeRekening(ZQCOvixRegelDividendbelasting* ander) const {
    return sRekeningnummer == ander->sRekeningnummer && sBank == ander->sBank;
}

EVariant ZQCOvixRegelDividendbelasting::NaamRekeninghouder(const EVariant&, bool, bool) {
    return NaamVanHouder();
}

EVariant ZQCOvixRegelDividendbelasting::HulpBijzonderheidRekening(const EVariant&, bool, bool) {
    return Memo([&] {
        // A dividend row has no remark other than the joint one, so without code "02" or "03" it
        // stays empty.
        if (!Valid() || !HulpEnOfRekening()) return EVariant(AD_STRING);
        return EVariant(HulpBijzonderheidEnOf().c_str());
    });
}

// The same three-way split as for accounts: both persons, exactly one, or a child alone. There is
// no depot condition here, since dividend rows have no such kind.
EVariant ZQCOvixRegelDividendbelasting::VISRekeningGezamenlijk(const EVariant&, bool, bool) {
    return EVariant(Valid() && IsUniek() && IsRekeningAangever() && IsRekeningPartner());
}

EVariant ZQCOvixRegelDividendbelasting::VISRekeningAangeverPartner(const EVariant&, bool, bool) {
    return EVariant(Valid() && IsUniek() && (IsRekeningAangever() != IsRekeningPartner()));
}

EVariant ZQCOvixRegelDividendbelasting::VISRekeningKind(const EVariant&, bool, bool) {
    return EVariant(Valid() && IsUniek() && IsRekeningKind() && !IsRekeningAangever() &&
                    !IsRekeningPartner());
}

EVariant ZQCOvixRegelDividendbelasting::VISNaamRekeninghouder(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return false;
        // The parent of the row is the list NaamTonen walks back through, so names are suppressed
        // only within one person's own list.
        return NaamTonen(this, static_cast<ZQCOvixDividendbelasting*>(Base()));
    });
}

namespace {

// Does for dividend blocks what EenRegel does for account blocks: no row is asked while the block
// does not apply, and the first row that passes ends the search.
template <class Test>
bool EenDividendRegel(ZQCOvixDividendbelasting* blok, Test test) {
    if (!blok->Valid()) return false;
    for (int i = 0; i < blok->MaxAantalRegels(); ++i)
        if (test(blok->regels(static_cast<unsigned short>(i)))) return true;
    return false;
}

}  // namespace

EVariant ZQCOvixDividendbelasting::VISRekeningGezamenlijk(const EVariant&, bool, bool) {
    return EVariant(EenDividendRegel(
        this, [](ZQCOvixRegelDividendbelasting* r) { return Bool(r->VISRekeningGezamenlijk()); }));
}

EVariant ZQCOvixDividendbelasting::VISRekeningAangeverPartner(const EVariant&, bool, bool) {
    return EVariant(EenDividendRegel(this, [](ZQCOvixRegelDividendbelasting* r) {
        return Bool(r->VISRekeningAangeverPartner());
    }));
}

EVariant ZQCOvixDividendbelasting::VISRekeningKind(const EVariant&, bool, bool) {
    return EVariant(EenDividendRegel(
        this, [](ZQCOvixRegelDividendbelasting* r) { return Bool(r->VISRekeningKind()); }));
}

EVariant ZQCOvixDividendbelasting::VISBijzonder(const EVariant&, bool, bool) {
    return EVariant(EenDividendRegel(this, [](ZQCOvixRegelDividendbelasting* r) {
        return !r->HulpBijzonderheidRekening().IsNil();
    }));
}

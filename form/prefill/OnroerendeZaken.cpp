/*
 * Works out, for the pre-filled properties of both persons, which record stands for a property,
 * whether its use over the year pre-qualifies it, and which ones could not be placed. A property
 * applies when its block does and it has its own data plus at least one full situation, as the
 * base's Valid() calls the IsVol() overridden here. Matching goes in steps: same object first,
 * then equal or overlapping situations, with the declarant's list searched before the partner's.
 * To merge periods, a situation asks its property, which finds an overlapping record and reads
 * that record's own dates.
 */
#include "form/prefill/OnroerendeZaken.h"

#include "form/prefill/Ovix.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/text/TextReplacer.h"

namespace {

// Must stay equal to the two rows that ZQCOvixRegelOnroerendeZaken::Create() gives the situations
// block, since the loops below read that many rows without asking the block.
constexpr int kSituaties = 2;

// "Before" on dates and day-months: false when a side is empty.
bool Voor(const EVariant& a, const EVariant& b) {
    return !a.IsNil() && !b.IsNil() && a < b;
}

}  // namespace

bool ZQCOvixOZKwalificatie::QueryValidateValue(int member, const char* text) {
    return ovix::ToetsLid(this, member, text);
}

bool ZQCOvixOZKwalificatie::Is(int code) {
    return Valid() && !wIndicatie.IsNil() && wIndicatie == EVariant(code);
}

// One filled item is enough to apply, be it a single date or just a qualification. Completeness is
// the question of IsVol(), so the rules below still have to test each date for being empty.
bool ZQCOvixRegelOZSituatie::Valid() {
    return Memo([&] { return Component::Base()->Valid() && !IsLeeg(); });
}

bool ZQCOvixRegelOZSituatie::IsVol() {
    return ZQCRegelOZSituatie::IsVol() && !dBeginDatum.IsNil() && !dEindDatum.IsNil();
}

bool ZQCOvixRegelOZSituatie::IsLeeg() {
    return ZQCRegelOZSituatie::IsLeeg() && dBeginDatum.IsNil() && dEindDatum.IsNil() &&
           kwalificatie(0)->IsLeeg();
}

bool ZQCOvixRegelOZSituatie::QueryValidateValue(int member, const char* text) {
    return ovix::ToetsLid(this, member, text);
}

// The questions all compare the same Bewoning with one code each, so a row that applies but
// matches none of the five ends in the empty text.
EVariant ZQCOvixRegelOZSituatie::TXTBewoning(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return EVariant(AD_STRING);
        if (Bool(WoningOnbewoond())) return EVariant("Onbewoond");
        if (Bool(WoningBewoondAnder())) return EVariant("Bewoond door ander");
        if (Bool(WoningHoofdverblijf())) return EVariant("Hoofdverblijf");
        if (Bool(WoningGeen())) return EVariant("Geen woning");
        if (Bool(WoningTerrein())) return EVariant("Terrein");
        return EVariant(AD_STRING);
    });
}

// The base class returns an empty value here, yet reads its dates through this rule in Periode()
// and PeriodenOverlappend(). This override is what hands them the stored date.
EVariant ZQCOvixRegelOZSituatie::BERBeginDatum(const EVariant&, bool, bool) {
    return BeginDatum();
}

EVariant ZQCOvixRegelOZSituatie::BEREindDatum(const EVariant&, bool, bool) {
    return EindDatum();
}

// Drops the year, so 15 March of the tax year becomes 15-03 and can be compared with fixed
// day-months such as 1-1.
EVariant ZQCOvixRegelOZSituatie::BERBeginDagMnd(const EVariant&, bool, bool) {
    if (!Valid() || dBeginDatum.IsNil()) return EVariant(AD_DAGMND);
    return EVariant(dBeginDatum.Day(), dBeginDatum.Month());
}

EVariant ZQCOvixRegelOZSituatie::BEREindDagMnd(const EVariant&, bool, bool) {
    if (!Valid() || dEindDatum.IsNil()) return EVariant(AD_DAGMND);
    return EVariant(dEindDatum.Day(), dEindDatum.Month());
}

// Takes the earlier of the own begin and that of an overlapping record: own 1 April and other 1
// February gives 1 February. If either side is empty, Voor() is false and the own value stays,
// even when that is the empty one.
EVariant ZQCOvixRegelOZSituatie::HulpBeginDagMnd(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_DAGMND);
    EVariant eigen = BERBeginDagMnd();
    // Two steps up: from the row to its situations block, then to the property. The cast is
    // unchecked, so this row type may only be used inside a ZQCOvixRegelOnroerendeZaken.
    auto* woning = static_cast<ZQCOvixRegelOnroerendeZaken*>(Component::Base()->Base());
    const EVariant overlap = woning->HulpBeginDagMndOverlap();
    if (Voor(overlap, eigen)) eigen = overlap;
    return eigen;
}

// Mirror of the begin: the later end wins, hence the swapped arguments of Voor(). Own 30 June and
// other 30 September gives 30 September.
EVariant ZQCOvixRegelOZSituatie::HulpEindDagMnd(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_DAGMND);
    EVariant eigen = BEREindDagMnd();
    auto* woning = static_cast<ZQCOvixRegelOnroerendeZaken*>(Component::Base()->Base());
    const EVariant overlap = woning->HulpEindDagMndOverlap();
    if (Voor(eigen, overlap)) eigen = overlap;
    return eigen;
}

// Valid() of the base goes through this test, so a property without a full situation does not
// apply, even when value, address and municipality are known.
bool ZQCOvixRegelOnroerendeZaken::IsVol() {
    return ZQCRegelOnroerendeZaken::IsVol() && situaties()->AantalVolleRegels() > 0;
}

bool ZQCOvixRegelOnroerendeZaken::QueryValidateValue(int member, const char* text) {
    return ovix::ToetsLid(this, member, text);
}

EVariant ZQCOvixRegelOnroerendeZaken::EersteBegindatumSituatieWoning() {
    EVariant eerste(AD_DATUM);
    for (int i = 0; i < kSituaties; ++i) {
        ZQCOvixRegelOZSituatie* s = situaties()->regels(static_cast<unsigned short>(i));
        if (!s->IsVol()) continue;
        const EVariant d = s->BeginDatum();
        if (!d.IsNil() && (eerste.IsNil() || d < eerste)) eerste = d;
    }
    return eerste;
}

// Returns the latest end date, not a begin date: the loop reads EindDatum().
EVariant ZQCOvixRegelOnroerendeZaken::LaatsteBegindatumSituatieWoning() {
    EVariant laatste(AD_DATUM);
    for (int i = 0; i < kSituaties; ++i) {
        ZQCOvixRegelOZSituatie* s = situaties()->regels(static_cast<unsigned short>(i));
        if (!s->IsVol()) continue;
        const EVariant d = s->EindDatum();
        if (!d.IsNil() && (laatste.IsNil() || d > laatste)) laatste = d;
    }
    return laatste;
}

// Looks at the outer bounds only. Situations of 1 January to 31 May and 1 June to 31 December
// together make a whole year.
bool ZQCOvixRegelOnroerendeZaken::HeelBelastingjaar() {
    const int jaar = kit::Jaar();
    return EersteBegindatumSituatieWoning() == EVariant(1, 1, jaar) &&
           LaatsteBegindatumSituatieWoning() == EVariant(31, 12, jaar) &&
           !EersteBegindatumSituatieWoning().IsNil();
}

// Counts over the full situations: f all of them, u unoccupied, b occupied by another, q those
// with a qualification, s2 and o the kinds of qualification. The use must be the same in all full
// situations and fit the one kind of qualification found.
bool ZQCOvixRegelOnroerendeZaken::HulpTMinEenWoning() {
    if (!HeelBelastingjaar()) return false;
    int f = 0, u = 0, b = 0, q = 0, s2 = 0, o = 0;
    for (int i = 0; i < kSituaties; ++i) {
        ZQCOvixRegelOZSituatie* s = situaties()->regels(static_cast<unsigned short>(i));
        if (!s->IsVol()) continue;
        ++f;
        if (Bool(s->WoningOnbewoond()))
            ++u;
        else if (Bool(s->WoningBewoondAnder()))
            ++b;
        ZQCOvixOZKwalificatie* k = s->kwalificatie(0);
        if (k->IsLeeg()) continue;
        ++q;
        if (k->IsTweedeWoning())
            ++s2;
        else if (k->IsOverigeOnroerendeBezittingen())
            ++o;
    }
    // Two unoccupied situations of which one is qualified as second home give f=2, u=2, q=1, s2=1:
    // true. If one of them is occupied by another, u and b are both 1 against f=2: false.
    return f > 0 && q > 0 && ((s2 == q && u == f) || (o == q && b == f));
}

bool ZQCOvixRegelOnroerendeZaken::HulpTMinEenSituatieOnrZaak() {
    if (!HeelBelastingjaar()) return false;
    int f = 0, h = 0, q = 0, m = 0;
    for (int i = 0; i < kSituaties; ++i) {
        ZQCOvixRegelOZSituatie* s = situaties()->regels(static_cast<unsigned short>(i));
        if (!s->IsVol()) continue;
        ++f;
        if (Bool(s->WoningHoofdverblijf())) ++h;
        ZQCOvixOZKwalificatie* k = s->kwalificatie(0);
        // A missing qualification does not count against the property, but q > 0 below asks for at
        // least one.
        if (k->IsLeeg()) continue;
        ++q;
        if (k->IsHoofdverblijf()) ++m;
    }
    return f > 0 && q > 0 && m == q && h == f;
}

// The object number decides when both records have one. Address, municipality and value are
// compared only when both lack it; a number on one side alone means no match, even at the same
// address.
bool ZQCOvixRegelOnroerendeZaken::VergelijkWozObject(ZQCOvixRegelOnroerendeZaken* ander) {
    if (!Valid()) return false;
    const EVariant eigenNr = WozObjectNummer();
    const EVariant anderNr = ander->WozObjectNummer();
    if (!eigenNr.IsNil() && !anderNr.IsNil()) return eigenNr == anderNr;
    if (eigenNr.IsNil() && anderNr.IsNil())
        return WozAdres() == ander->WozAdres() && GemeenteNaam() == ander->GemeenteNaam() &&
               WozWaarde() == ander->WozWaarde();
    return false;
}

// Compares row by row from the front, so the same two situations in reverse order are not equal.
bool ZQCOvixRegelOnroerendeZaken::SituatieGelijk(ZQCOvixRegelOnroerendeZaken* ander) {
    if (!Valid()) return false;
    const int n = situaties()->AantalVolleRegels();
    if (n != ander->situaties()->AantalVolleRegels()) return false;
    for (int i = 0; i < n; ++i) {
        ZQCOvixRegelOZSituatie* a = situaties()->regels(static_cast<unsigned short>(i));
        ZQCOvixRegelOZSituatie* b = ander->situaties()->regels(static_cast<unsigned short>(i));
        if (!(a->BeginDatum() == b->BeginDatum()) || !(a->EindDatum() == b->EindDatum()) ||
            !(a->Bewoning() == b->Bewoning()))
            return false;
    }
    return true;
}

// Only for records whose single full situation is a main residence. Periods of 1 January to 30
// June and 1 June to 31 December overlap; if the second begins on 30 June they do not, because
// Voor() is strict.
bool ZQCOvixRegelOnroerendeZaken::SituatieOverlappend(ZQCOvixRegelOnroerendeZaken* ander) {
    if (!Valid()) return false;
    auto enkel = [](ZQCOvixRegelOnroerendeZaken* r) {
        return r->situaties()->AantalVolleRegels() == 1 &&
               r->situaties()->AantalWoning(eBewoning::kHoofdverblijf) == 1;
    };
    if (!enkel(this) || !enkel(ander)) return false;
    const EVariant begin = situaties()->BeginPeriode(eBewoning::kHoofdverblijf);
    const EVariant eind = situaties()->EindPeriode(eBewoning::kHoofdverblijf);
    const EVariant anderBegin = ander->situaties()->BeginPeriode(eBewoning::kHoofdverblijf);
    const EVariant anderEind = ander->situaties()->EindPeriode(eBewoning::kHoofdverblijf);
    return Voor(begin, anderEind) && Voor(anderBegin, eind);
}

// Returns the first match in list order. In its own list a record also matches itself, unless an
// earlier row matches too; that earlier row then represents the property.
ZQCOvixRegelOnroerendeZaken* ZQCOvixRegelOnroerendeZaken::VindMijZelf(
    ZQCOvixBlokOnroerendeZaken* lijst) {
    if (!lijst) return nullptr;
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCOvixRegelOnroerendeZaken* r = lijst->regels(static_cast<unsigned short>(i));
        if (VergelijkWozObject(r) && (SituatieGelijk(r) || SituatieOverlappend(r))) return r;
    }
    return nullptr;
}

ZQCOvixRegelOnroerendeZaken* ZQCOvixRegelOnroerendeZaken::VindSituatieOverlap(
    ZQCOvixBlokOnroerendeZaken* lijst) {
    if (!lijst) return nullptr;
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCOvixRegelOnroerendeZaken* r = lijst->regels(static_cast<unsigned short>(i));
        // Without the test on this, a record would find itself, as its period overlaps with
        // itself.
        if (r != this && VergelijkWozObject(r) && SituatieOverlappend(r)) return r;
    }
    return nullptr;
}

// A match in the declarant's list settles it, also for a row of the partner. When both hold the
// same house, the declarant's row finds itself and is unique, while the partner's row finds the
// declarant's and is not.
bool ZQCOvixRegelOnroerendeZaken::IsUniek() {
    ZQCOvix* aangever = ovix::RecordAangever();
    ZQCOvix* partner = ovix::RecordPartner();
    if (aangever) {
        if (ZQCOvixRegelOnroerendeZaken* r = VindMijZelf(aangever->onroerendeZaken(0)))
            return r == this;
    }
    return partner && VindMijZelf(partner->onroerendeZaken(0)) == this;
}

EVariant ZQCOvixRegelOnroerendeZaken::IsUniekeOnroerendeZaak(const EVariant&, bool, bool) {
    return EVariant(Valid() && IsUniek());
}

bool ZQCOvixRegelOnroerendeZaken::HulpOnroerendeZaakZowelAangeverAlsPartner() {
    if (!Valid()) return false;
    ZQCOvix* ander = ovix::IsVanAangever(this) ? ovix::RecordPartner() : ovix::RecordAangever();
    return ander && VindMijZelf(ander->onroerendeZaken(0)) != nullptr;
}

// Searches both lists, so the overlapping record may belong to the same person.
EVariant ZQCOvixRegelOnroerendeZaken::HulpBeginDagMndOverlap() {
    if (!Valid()) return EVariant(AD_DAGMND);
    ZQCOvixRegelOnroerendeZaken* r = nullptr;
    if (ZQCOvix* a = ovix::RecordAangever()) r = VindSituatieOverlap(a->onroerendeZaken(0));
    if (!r)
        if (ZQCOvix* p = ovix::RecordPartner()) r = VindSituatieOverlap(p->onroerendeZaken(0));
    // Reads the other record's own begin, not its HulpBeginDagMnd(): that rule would search for an
    // overlap in turn and could come back to this record. Row 0 is enough, as an overlapping
    // record has one full situation.
    return r ? r->situaties()->regels(0)->BERBeginDagMnd() : EVariant(AD_DAGMND);
}

EVariant ZQCOvixRegelOnroerendeZaken::HulpEindDagMndOverlap() {
    if (!Valid()) return EVariant(AD_DAGMND);
    ZQCOvixRegelOnroerendeZaken* r = nullptr;
    if (ZQCOvix* a = ovix::RecordAangever()) r = VindSituatieOverlap(a->onroerendeZaken(0));
    if (!r)
        if (ZQCOvix* p = ovix::RecordPartner()) r = VindSituatieOverlap(p->onroerendeZaken(0));
    return r ? r->situaties()->regels(0)->BEREindDagMnd() : EVariant(AD_DAGMND);
}

// Asks the block whether it applies, since the row's Valid() is false in exactly this case. The
// qualified IsVol() tests the own data alone, the plain one also the situations.
bool ZQCOvixRegelOnroerendeZaken::NietGeplaatst() {
    return Component::Base()->Valid() && ZQCRegelOnroerendeZaken::IsVol() && !IsVol();
}

// Counts on all three fields being filled, which NietGeplaatst() has established before
// NietGeplaatstePanden() calls this.
std::string ZQCOvixRegelOnroerendeZaken::Omschrijving() {
    const std::string waarde = CTextReplacer::FormatEuro(wWozWaarde.Get(), eFormatGetal);
    return sWozAdres.Get() + " in " + sGemeenteNaam.Get() + " (WOZ-waarde " + waarde + ")";
}

std::vector<std::string> ZQCOvixBlokOnroerendeZaken::NietGeplaatstePanden() {
    std::vector<std::string> panden;
    for (int i = 0; i < MaxAantalRegels(); ++i) {
        ZQCOvixRegelOnroerendeZaken* pand = regels(static_cast<unsigned short>(i));
        if (pand->NietGeplaatst()) panden.push_back(pand->Omschrijving());
    }
    return panden;
}

std::string ZQCOvixBlokOnroerendeZaken::NietGeplaatst() {
    std::string tekst;
    for (const std::string& pand : NietGeplaatstePanden()) {
        if (!tekst.empty()) tekst += " en ";
        tekst += pand;
    }
    return tekst;
}

EVariant ZQCOvixBlokOnroerendeZaken::VISOnroerendeZaken(const EVariant&, bool, bool) {
    return EVariant(Valid() && (AantalVolleRegels() > 0 || !NietGeplaatst().empty()));
}

EVariant ZQCOvix::TXTOnroerendeZakenNietGeplaatst(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    const std::string panden = onroerendeZaken(0)->NietGeplaatst();
    if (panden.empty()) return EVariant(AD_STRING);
    const std::string tekst =
        "Niet in de aangifte gezet, omdat de gegevens niet zeggen hoe of "
        "wanneer deze werd gebruikt: " +
        panden + ".";
    return EVariant(tekst.c_str());
}

// Stricter than VISOnroerendeZaken: properties that are not placed do not bring up the list by
// themselves.
EVariant ZQCOvix::VISOnroerendeZakenLijst(const EVariant&, bool, bool) {
    ZQCOvixBlokOnroerendeZaken* blok = onroerendeZaken(0);
    return EVariant(Valid() && blok->Valid() && blok->AantalVolleRegels() > 0);
}

/*
 * Decides which refund-account questions a person gets and works out the age tests around 65. A
 * question reaches its person, and the person its return, by casting Base(). The answer to the
 * message question leads to one of two account questions, unless a pre-filled account takes their
 * place; the income-tax classes test for that through OvixRekNr and otherwise fall back on the
 * shared rule. Most age tests set the birth year against the tax year, and Is65Geworden also
 * weighs a partner's date of death.
 */
#include "form/return/Persoon.h"

#include <cctype>
#include <string>

#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"

namespace {

using kit::Jaar;

ZQCACAangifte* AangifteVan(const Component* c) {
    return c ? dynamic_cast<ZQCACAangifte*>(c->Base()) : nullptr;
}

// The person's section of the question q (its owner).
CPersoon* PersoonVan(const Component* q) {
    return dynamic_cast<CPersoon*>(q->Base());
}

bool IsAangever(ZQCACAangifte* aangifte) {
    return aangifte && Bool(aangifte->IsAangever());
}

// The shared condition of the two account questions: the question applies as a component, the
// message question of the same person is answered berichtJa, and on the partner's return the
// joint-return question is answered yes and the partner's display sequence shows the question.
bool RekValid(Component* q, bool (*eerder)(CVraag*), bool componentValid) {
    // The caller passes the outcome of Component::Valid(); asking q->Valid() here would dispatch
    // back to the rule that is being computed.
    CPersoon* persoon = PersoonVan(q);
    if (!componentValid || !persoon) return false;
    if (!eerder(persoon->berichtKorvandelVraag(0))) return false;
    ZQCACAangifte* aangifte = persoon->Aangifte();
    if (IsAangever(aangifte)) return true;
    ZQCAGOM* root = ZQCAGOM::Root();
    return root && aangifte && aangifte->gezamenlijkeAangifteVraag(0)->Ja() &&
           root->Partner()->toonVolgorde.Display(q);
}

}  // namespace

// ---- The account questions ----

bool CBerichtKorvandelVraag::Valid() {
    return Memo([&] {
        CPersoon* persoon = PersoonVan(this);
        ZQCACAangifte* aangifte = persoon ? persoon->Aangifte() : nullptr;
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!Component::Valid() || !aangifte || !aangifte->toonVolgorde.Display(this)) {
            return false;
        }
        return IsAangever(aangifte) || (root && Bool(root->HeleJaarFiscalePartner()));
    });
}

bool CRekVraag::Valid() {
    return Memo([&] {
        return RekValid(
            this, [](CVraag* v) { return v->Ja(); }, Component::Valid());
    });
}

bool CRekNieuwVraag::Valid() {
    return Memo([&] {
        return RekValid(
            this, [](CVraag* v) { return v->Nee(); }, Component::Valid());
    });
}

// ---- CPersoon ----

CPersoon::CPersoon() {
    // The shared texts get their kind and length again with every person.
    sAdres.SetType(AD_STRING);
    // These lengths match the TextKind numbers in the class declaration and have to change
    // together with them.
    sAdres.SetMaxLength(35);
    sPostcode.SetType(AD_STRING);
    sPostcode.SetMaxLength(9);
    sPlaats.SetType(AD_STRING);
    sPlaats.SetMaxLength(24);
    sTelThuis.SetType(AD_STRING);
    sTelThuis.SetMaxLength(14);
}

void CPersoon::Create() {
    berichtKorvandelVraag.Create(this, "berichtKorvandelVraag", 1);
    rekVraag.Create(this, "rekVraag", 1);
    rekNieuwVraag.Create(this, "rekNieuwVraag", 1);
    _becon.Create(this, "becon", 1);
}

ZQCACAangifte* CPersoon::Aangifte() const {
    return AangifteVan(this);
}

EVariant CPersoon::GeboorteDatum() const {
    ZQCACAangifte* aangifte = Aangifte();
    return aangifte ? aangifte->GeboorteDatum() : EVariant(AD_DATUM);
}

// With tax year 2008 the pivot is birth year 1943: from 1944 on Jonger65 holds, 1943 itself is
// Wordt65 and anything earlier is Ouder65. Day and month play no part, so with a birth date
// exactly one of the three is true.
EVariant CPersoon::Jonger65(const EVariant&, bool, bool) {
    const EVariant b = GeboorteDatum();
    return EVariant(!b.IsNil() && b.Year() > Jaar() - 65);
}

EVariant CPersoon::Wordt65(const EVariant&, bool, bool) {
    const EVariant b = GeboorteDatum();
    return EVariant(!b.IsNil() && b.Year() == Jaar() - 65);
}

EVariant CPersoon::Ouder65() {
    return Ouder65(GeboorteDatum());
}

EVariant CPersoon::Ouder65(const EVariant& datum) {
    return EVariant(!datum.IsNil() && datum.Year() < Jaar() - 65);
}

bool CPersoon::IsOfWordt65() {
    const EVariant b = GeboorteDatum();
    return !b.IsNil() && b.Year() <= Jaar() - 65;
}

EVariant CPersoon::Ouder55(const EVariant&, bool, bool) {
    const EVariant b = GeboorteDatum();
    return EVariant(!b.IsNil() && b.Year() < Jaar() - 55);
}

EVariant CPersoon::Tussen55En65() {
    return Tussen55En65(GeboorteDatum());
}

// Both border years fall outside: for tax year 2008 this means birth years 1944 to 1952.
EVariant CPersoon::Tussen55En65(const EVariant& datum) {
    return EVariant(!datum.IsNil() && datum.Year() > Jaar() - 65 && datum.Year() < Jaar() - 55);
}

// Compares full dates: for tax year 2008 and a dm of 1 July, a birth on 30 June 1943 passes and
// one on 1 July 1943 does not.
bool CPersoon::Is65Voor(const EVariant& dm) {
    const EVariant b = GeboorteDatum();
    if (b.IsNil() || dm.IsNil()) return false;
    return b < EVariant(dm.Day(), dm.Month(), Jaar() - 65);
}

// The birthday itself is not compared with dm. Once the birth year is the tax year minus 65 or
// earlier, a day before 31 December passes and 31 December fails.
bool CPersoon::Is65Na(const EVariant& dm) {
    if (GeboorteDatum().IsNil() || dm.IsNil() || !IsOfWordt65()) return false;
    static const EVariant kEindeJaar("3112", AD_DAGMND);
    return dm < kEindeJaar;
}

int CPersoon::AantalMaanden65() {
    if (Bool(Jonger65())) return 0;
    if (Bool(Ouder65())) return 12;
    // The birth month counts in full: born in May gives 13 - 5 = 8, May up to and including
    // December; January gives 12 and December 1.
    if (Bool(Wordt65())) return 13 - GeboorteDatum().Month();
    return 0;
}

// The remainder of AantalMaanden65, so 4 for someone who turns 65 in May. Without a birth date the
// result is 12, because that count is then 0; it is empty only while the section does not apply.
EVariant CPersoon::AantalMaandenJongerDan65() {
    if (!Valid()) return EVariant(WS_GETAL);
    EVariant maanden(WS_GETAL);
    maanden = EVariant(12 - AantalMaanden65());
    return maanden;
}

EVariant CPersoon::DatumOverlijden() {
    return Memo([&] {
        ZQCACAangifte* aangifte = Aangifte();
        if (!Valid() || !aangifte || IsAangever(aangifte)) return EVariant(AD_DATUM);
        return aangifte->burgerlijkeStaat(0)->OverlijdensDatumPartner();
    });
}

// Turning 65 at some point in the tax year is enough unless a date of death is known; then the age
// on that day decides. Born on 20 September 1943 and died on 10 May 2008 gives 64, so false. An
// empty age also gives false.
EVariant CPersoon::Is65Geworden(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    if (!Bool(Wordt65()) && !Bool(Ouder65())) return EVariant(false);
    const EVariant d = DatumOverlijden();
    if (d.IsNil()) return EVariant(true);
    ZQCACAangifte* aangifte = Aangifte();
    const EVariant leeftijd = aangifte ? aangifte->LeeftijdOp(d.Day(), d.Month()) : EVariant();
    return EVariant(!leeftijd.IsNil() && Int(leeftijd) >= 65);
}

// Holds for a death in the birth month but before the birthday, such as born on 20 May 1943 and
// died on 10 May 2008. The test on d also covers a section that does not apply, since
// DatumOverlijden is then empty.
bool CPersoon::NetGeen65Geworden() {
    const EVariant d = DatumOverlijden();
    return !d.IsNil() && Bool(Wordt65()) && !Bool(Is65Geworden()) &&
           GeboorteDatum().Month() == d.Month();
}

EVariant CPersoon::VISLetOpRekeningNummerWijzigen(const EVariant&, bool, bool) {
    ZQCACAangifte* aangifte = Aangifte();
    return EVariant(aangifte && aangifte->Valid() &&
                    (rekNieuwVraag(0)->Ja() || rekVraag(0)->Nee()));
}

// ---- Income-tax layer ----

namespace {

bool OvixRekNr(const Component* q) {
    CPersoon* persoon = PersoonVan(q);
    auto* aangifte = persoon ? dynamic_cast<ZQCAangifte*>(persoon->Aangifte()) : nullptr;
    return aangifte && Bool(aangifte->VISOvixRekNr());
}

}  // namespace

bool ZQCBecon::Valid() {
    return Memo([&] {
        auto* persoon = dynamic_cast<CPersoon*>(Base());
        ZQCAGOM* root = ZQCAGOM::Root();
        return persoon && persoon->Valid() && root && root->Aangever()->toonVolgorde.Display(this);
    });
}

bool ZQCBerichtKorvandelVraag::Valid() {
    return Memo([&] {
        CPersoon* persoon = PersoonVan(this);
        // Only the declarant loses the message question to a pre-filled account; on the partner's
        // return the shared rule still decides.
        if (persoon && IsAangever(persoon->Aangifte()) && OvixRekNr(this)) return false;
        return CBerichtKorvandelVraag::Valid();
    });
}

bool ZQCRekVraag::Valid() {
    return Memo([&] { return !OvixRekNr(this) && CRekVraag::Valid(); });
}

bool ZQCRekNieuwVraag::Valid() {
    return Memo([&] { return !OvixRekNr(this) && CRekNieuwVraag::Valid(); });
}

// Needs OvixRekNr where the two account questions need its opposite, so it does not apply beside
// them.
bool ZQCRekOvixVraag::Valid() {
    return Memo([&] {
        CPersoon* persoon = PersoonVan(this);
        ZQCACAangifte* aangifte = persoon ? persoon->Aangifte() : nullptr;
        return persoon && persoon->Valid() && aangifte->toonVolgorde.Display(this) &&
               OvixRekNr(this);
    });
}

// The income-tax types are created first, since CPersoon::Create goes on to create children of the
// same names with the shared types; in the reverse order those would come first.
void ZQCPersoon::Create() {
    _becon.Create<ZQCBecon>(this, "becon", 1);
    berichtKorvandelVraag.Create<ZQCBerichtKorvandelVraag>(this, "berichtKorvandelVraag", 1);
    rekVraag.Create<ZQCRekVraag>(this, "rekVraag", 1);
    rekNieuwVraag.Create<ZQCRekNieuwVraag>(this, "rekNieuwVraag", 1);
    rekOvixVraag.Create(this, "rekOvixVraag", 1);
    CPersoon::Create();
}

void ZQCRekOvixVraag::Gewijzigd() {
    auto* persoon = dynamic_cast<ZQCPersoon*>(Base());
    if (!persoon || !Ja()) return;
    const EVariant vooraf = persoon->OvixRekeningNummer();
    // An empty pre-filled number must not wipe what was typed, and an equal one is not stored
    // again.
    if (!vooraf.IsNil() && !(persoon->RekeningNummer() == vooraf)) {
        persoon->RekeningNummer(vooraf, false, true);
    }
}

EVariant ZQCPersoon::OvixRekeningNummer() {
    auto* aangifte = dynamic_cast<ZQCAangifte*>(Aangifte());
    if (!aangifte || !Bool(aangifte->VISOvixRekNr())) return EVariant(AD_STRING);
    return aangifte->Ovix()->OvixBankrekening();
}

// The question asks whether the pre-filled number is right: a no is what asks for another.
EVariant ZQCPersoon::VISLetOpOvixRekeningNummerWijzigen(const EVariant&, bool, bool) {
    ZQCACAangifte* aangifte = Aangifte();
    return EVariant(aangifte && aangifte->Valid() && rekOvixVraag(0)->Valid() &&
                    rekOvixVraag(0)->Nee());
}

EVariant ZQCPersoon::VISLetOpRekeningNummerWijzigen(const EVariant& value, bool raw, bool notify) {
    return EVariant(Bool(CPersoon::VISLetOpRekeningNummerWijzigen(value, raw, notify)) ||
                    Bool(VISLetOpOvixRekeningNummerWijzigen()));
}

EVariant ZQCPersoon::ERRRekeningNummerOvixOngewijzigd(const EVariant&, bool, bool) {
    if (!Bool(VISLetOpOvixRekeningNummerWijzigen())) return EVariant(false);
    // Spaces, dots and the letters' case do not make another number.
    const auto kaal = [](const EVariant& v) {
        std::string uit;
        if (v.IsNil()) return uit;
        for (const char c : v.Format(nullptr)) {
            // The cast to unsigned char is required: toupper is undefined for negative char
            // values.
            if (c != ' ' && c != '.')
                uit += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return uit;
    };
    // An empty field is no error here, while 12.34 ab and 1234AB count as the same number.
    const std::string getypt = kaal(RekeningNummer());
    return EVariant(!getypt.empty() && getypt == kaal(OvixRekeningNummer()));
}

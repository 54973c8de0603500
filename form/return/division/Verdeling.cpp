/*
 * Divides the joint amounts of two fiscal partners over their two returns and checks that the
 * parts add up. Each item reads its joint amount by path from the root, keeps the part entered for
 * one person and reaches the other person's part through Ander(). Once the division does not
 * apply, most items fall back on the whole joint amount instead of a part. Amounts that follow
 * from another part are worked out for the declarant first and the partner takes the remainder, so
 * that rounding never leaves a difference. The section walks through its items to decide whether
 * the task is finished and which message to show, and combines the results of both returns.
 */
#include "form/return/division/Verdeling.h"

#include <string>

#include "form/return/ZQCGOM.h"
#include "form/return/text/ZQCTxtRepl.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/Messages.h"
#include "runtime/text/TextReplacer.h"
#include "runtime/values/EWaarde.h"
#include "runtime/values/Valuta.h"

// ---- Reading other sections ----

namespace {

using modelpad::LeesVanafRoot;
using namespace verdeling::pad;

using kit::LeegBedrag;

// Above 0; an empty value is not.
bool Positief(const EVariant& v) {
    return !v.IsNil() && v > EVariant(0);
}

// Zero and empty fail both this test and Positief, which is why EDIwBox2 needs a third outcome.
bool Negatief(const EVariant& v) {
    return !v.IsNil() && v < EVariant(0);
}

// Tells which item of the division does not add up and by how much: the first "%s" takes the
// item, the second the amount that neither person takes, respectively that is divided too much.
constexpr int kMeldingNietVerdeeld = 5402;
constexpr int kMeldingTeVeelVerdeeld = 5403;

// A whole amount with thousands separators ("7.722"); the message says "euro" after it (the
// currency sign of the screens' money format is no character a message box shows).
std::string MetPunten(const EVariant& bedrag) {
    return CTextReplacer::AddThousandSeps(bedrag.Format("N"));
}

// Operations outside the member tables that the division calls: the deductions' total and
// whether a person receives the compensation for specific healthcare costs.
EVariant AftrekTotaal() {
    // The deductions are read from the declarant's return, also when the partner's section asks.
    // Without a root the amount is empty, which Positief rejects.
    ZQCAGOM* root = ZQCAGOM::Root();
    return root ? root->Aangever()->aftrek(0)->AftrekTotaal() : EVariant(WS_BEDRAG);
}
EVariant AangeverKrijgtTSZ() {
    ZQCAGOM* root = ZQCAGOM::Root();
    return EVariant(root && root->Aangever()->KrijgtTSZ());
}
EVariant PartnerKrijgtTSZ() {
    ZQCAGOM* root = ZQCAGOM::Root();
    return EVariant(root && root->Partner()->KrijgtTSZ());
}

// A rule of a person's return or of its sections: persoon ("aangever" or "partner") + rest.
EVariant LeesVan(const char* persoon, const char* rest) {
    return LeesVanafRoot(Van(persoon, rest).c_str());
}

ZQCAGOM* Root() {
    return ZQCAGOM::Root();
}

}  // namespace

// ---- Items with an entered part ----

CVerdeling* CVerdeelBedrag::Sectie() const {
    // The cast is unchecked and holds for items that are direct children of the section. The box 3
    // base lies one level deeper and reaches the section through Box3() instead.
    return static_cast<CVerdeling*>(Base());
}

// What is left of the joint total after both parts: with 1000 to divide, parts of 600 and 300
// leave 100, and parts of 600 and 500 give -100, which is 100 too much. While either part is empty
// the result is empty, not 0, and callers treat the two differently.
EVariant CVerdeelBedrag::Onverdeeld() {
    const EVariant eigen = _Bedrag();
    const EVariant ander = static_cast<CVerdeelBedrag*>(Ander())->_Bedrag();
    if (!Valid() || eigen.IsNil() || ander.IsNil()) return LeegBedrag();
    return DeTeVerdelen() - eigen - ander;
}

namespace {
// The parts are entered in whole euros: a joint total with a fraction of a euro is divided once
// less than a euro of it is left over (or divided too much).
bool MinderDanEenEuro(const EVariant& rest) {
    // Both bounds are strict: 1000.60 divided as 600 and 400 leaves 0.60 and passes, while a
    // remainder of exactly 1 or -1 does not.
    return rest < EVariant(1) && rest > EVariant(-1);
}
}  // namespace

// An item that does not apply counts as divided, so it cannot keep the section open. An empty
// remainder counts as not divided.
bool CVerdeelBedrag::Verdeeld() {
    if (!Valid()) return true;
    const EVariant rest = Onverdeeld();
    return !rest.IsNil() && MinderDanEenEuro(rest);
}

// This is not the opposite of Verdeeld: while a part is still empty both are false, so the item
// stays open without an error being reported.
EVariant CVerdeelBedrag::ERRTeltNietOp(const EVariant&, bool, bool) {
    const EVariant rest = Onverdeeld();
    return EVariant(!rest.IsNil() && !MinderDanEenEuro(rest));
}

// The text is filled in two passes, first the item's description and then the amount in the
// placeholder that remains. The sign of the remainder only chooses the message; the amount itself
// is shown as positive, so -250 gives the "too much" message with 250.
EVariant CVerdeelBedrag::TXTTeltNietOp(const EVariant&, bool, bool) {
    if (!Bool(ERRTeltNietOp())) return EVariant(AD_STRING);
    const EVariant rest = Onverdeeld();
    const bool teVeel = rest < EVariant(0);
    ModelHost& host = ModelHost::get();
    const char* melding =
        host.GetMelding(teVeel ? kMeldingTeVeelVerdeeld : kMeldingNietVerdeeld, nullptr);
    const std::string metItem = FormatMeldingText(melding, Omschrijving());
    return EVariant(
        FormatMeldingText(metItem.c_str(), MetPunten(teVeel ? -rest : rest).c_str()).c_str());
}

bool CVerdeeldTotaal::Valid() {
    return Memo([&] { return Sectie()->Valid() && Positief(Totaal()); });
}

// _Bedrag is the part as entered. Without a valid division this gives the whole joint total, so a
// reader of Bedrag cannot tell from the amount alone which of the two it got.
EVariant CVerdeeldTotaal::Bedrag(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? _Bedrag() : Totaal(); });
}

// ---- Own home ----

bool CVerdeeldEigenwoning::Valid() {
    // The home is divided as a positive size. Whether it counts as plus or minus is read
    // separately from kEigenWoningTotaal and put back by BedragRekenkundig and EDIwEigenwoning.
    return Memo([&] { return Sectie()->Valid() && Positief(LeesVanafRoot(kEigenWoningGrootte)); });
}

EVariant CVerdeeldEigenwoning::DeTeVerdelen() const {
    return LeesVanafRoot(kEigenWoningGrootte);
}

EVariant CVerdeeldEigenwoning::Bedrag(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? _Bedrag() : LeesVanafRoot(kEigenWoningResultaat); });
}

// Gives the part its sign for use in sums: with a joint total of -10000, an entered part of 4000
// becomes -4000. The sign is only turned for a valid division; otherwise the amount from Bedrag
// passes unchanged.
EVariant CVerdeeldEigenwoning::BedragRekenkundig(const EVariant&, bool, bool) {
    return Memo([&] {
        const EVariant x = Bedrag();
        return Valid() && Negatief(LeesVanafRoot(kEigenWoningTotaal)) ? -x : x;
    });
}

EVariant CVerdeeldEigenwoning::EDIwEigenwoning(const EVariant&, bool, bool) {
    const EVariant totaal = LeesVanafRoot(kEigenWoningTotaal);
    if (!Valid()) return totaal;
    return Negatief(totaal) ? -Bedrag() : Bedrag();
}

// The declarant's share follows his part of the home: a deduction of 900 with a part of 1000 out
// of 3000 gives 300. The partner gets 900 - 300 = 600, whatever part was entered for the partner,
// so the shares add up in spite of rounding. Valid has made sure that the divisor is above 0.
EVariant CVerdeeldEigenwoning::AftrekbaarVerdeel(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant aftrek = LeesVanafRoot(kAftrekGeringeEWS);
        if (aftrek.IsNil()) return LeegBedrag();
        if (Sectie()->IsAangever()) {
            const EVariant deel = Bedrag();
            if (deel.IsNil()) return LeegBedrag();
            return kit::Afgerond(aftrek * (deel / LeesVanafRoot(kEigenWoningGrootte)));
        }
        // Ander() is the declarant's item here, which takes the branch above, so the two never
        // keep calling each other.
        const EVariant aangever = Ander()->AftrekbaarVerdeel();
        if (aangever.IsNil()) return LeegBedrag();
        return aftrek - aangever;
    });
}

// Differs from AftrekbaarVerdeel only without a valid division: that one is then empty, this one
// gives the whole joint deduction.
EVariant CVerdeeldEigenwoning::EDIaftrekGeringeEWS(const EVariant&, bool, bool) {
    return Valid() ? AftrekbaarVerdeel() : LeesVanafRoot(kAftrekGeringeEWS);
}

// ---- Box 2 ----

bool CVerdeeldBox2::Valid() {
    return Memo([&] { return Sectie()->Valid() && Positief(LeesVanafRoot(kBox2Grootte)); });
}

EVariant CVerdeeldBox2::DeTeVerdelen() const {
    return LeesVanafRoot(kBox2Grootte);
}

// Unlike the home's Bedrag, this one already carries the sign of the joint total. Onverdeeld works
// with _Bedrag and so still compares positive parts with a positive size.
EVariant CVerdeeldBox2::Bedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        const EVariant totaal = LeesVanafRoot(kBox2Totaal);
        if (!Valid()) return totaal;
        return Negatief(totaal) ? -_Bedrag() : _Bedrag();
    });
}

EVariant CVerdeeldBox2::EDIwBox2(const EVariant&, bool, bool) {
    const EVariant totaal = LeesVanafRoot(kBox2Totaal);
    if (!Valid()) return totaal;
    if (Positief(totaal)) return _Bedrag();
    if (Negatief(totaal)) return -_Bedrag();
    return EVariant(0);
}

// ---- Box 3 ----

void CVerdeelBox3::Create() {
    // The Count() tests let Create run again without replacing children that already exist.
    if (grondslagBox3.Count() == 0) grondslagBox3.Create(this, "grondslagBox3", 1);
    if (maatschBel.Count() == 0) maatschBel.Create(this, "maatschBel", 1);
    if (durfkapBel.Count() == 0) durfkapBel.Create(this, "durfkapBel", 1);
}

CVerdeling* CVerdeelBox3::Sectie() const {
    return static_cast<CVerdeling*>(Base());
}

bool CVerdeelBox3::GrondslagBox3() {
    return Sectie()->Valid() && Positief(LeesVanafRoot(kBox3Grondslag));
}

bool CVerdeelBox3::MaatschBel() {
    return Sectie()->Valid() && Positief(LeesVanafRoot(kMaatschVrijgesteld));
}

bool CVerdeelBox3::DurfkapBel() {
    return Sectie()->Valid() && Positief(LeesVanafRoot(kDurfkapVrijgesteld));
}

// One of the three amounts is enough. The section can therefore be valid with exempt amounts only,
// while the base itself has nothing to divide.
bool CVerdeelBox3::Valid() {
    return Memo(
        [&] { return Sectie()->Valid() && (GrondslagBox3() || MaatschBel() || DurfkapBel()); });
}

// Decides who gets the exempt amounts when there is no base to divide them by: true means the
// partner, false the declarant. The higher income wins, so 20000 for the declarant against 30000
// gives true. With equal incomes the older person wins, so a declarant born later gives true. A
// missing income, or a missing or equal birth date in a tie, leaves the amounts with the
// declarant.
bool CVerdeelBox3::HulpBeleggingenVoorVerdeelBijGeenBox3() {
    ZQCAGOM* root = Root();
    if (!Valid() || !root) return false;
    // The credits' income totals are no members of a table: called, never read by name.
    CKortingSectie* korting = root->Aangever()->KortingSectie();
    const EVariant a = modelpad::RoepVanafRoot(
        kInkomenAangever, [&] { return korting->HulpInkomenTotaalAangever(); });
    const EVariant b = modelpad::RoepVanafRoot(kInkomenPartner,
                                               [&] { return korting->HulpInkomenTotaalPartner(); });
    if (a.IsNil() || b.IsNil()) return false;
    if (a < b) return true;
    if (a == b) {
        const EVariant geborenAangever = root->Aangever()->GeboorteDatum();
        const EVariant geborenPartner = root->Partner()->GeboorteDatum();
        return !geborenAangever.IsNil() && !geborenPartner.IsNil() &&
               geborenAangever > geborenPartner;
    }
    return false;
}

CVerdeelBox3* CVerdeelGrondslagBox3::Box3() const {
    return static_cast<CVerdeelBox3*>(Base());
}

bool CVerdeelGrondslagBox3::Valid() {
    return Memo([&] { return Box3()->Valid() && Box3()->GrondslagBox3(); });
}

EVariant CVerdeelGrondslagBox3::DeTeVerdelen() const {
    return LeesVanafRoot(kBox3Grondslag);
}

EVariant CVerdeelGrondslagBox3::Bedrag(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? _Bedrag() : LeesVanafRoot(kBox3Grondslag); });
}

// The yield on this person's part of the base, rounded down after the multiplication.
// VISMogelijkeAangifte counts this as income rather than the base itself.
EVariant CVerdeelGrondslagBox3::Voordeel() {
    return Memo([&] {
        const EVariant deel = Bedrag();
        if (deel.IsNil() || !theValuta) return LeegBedrag();
        return kit::NaarBeneden(deel * EVariant(theValuta->Box3YieldRate()));
    });
}

CVerdeelBox3* CVerdeelVrijgesteld::Box3() const {
    return static_cast<CVerdeelBox3*>(Base());
}

bool CVerdeelVrijgesteld::Valid() {
    return Memo([&] {
        return Box3()->Valid() && (mMaatschappelijk ? Box3()->MaatschBel() : Box3()->DurfkapBel());
    });
}

EVariant CVerdeelVrijgesteld::Bedrag(const EVariant&, bool, bool) {
    // Nobody enters this amount; it follows the division of the base. With a base of 40000, of
    // which 10000 is the declarant's, and 2000 exempt, the declarant gets 500 and the partner the
    // remaining 1500. While the declarant's part is empty, the partner's amount stays empty too.
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant vrijgesteld =
            LeesVanafRoot(mMaatschappelijk ? kMaatschVrijgesteld : kDurfkapVrijgesteld);
        const bool aangever = Box3()->Sectie()->IsAangever();
        if (Box3()->GrondslagBox3()) {
            const EVariant deel = Box3()->grondslagBox3(0)->Bedrag();
            if (deel.IsNil()) return LeegBedrag();
            if (aangever)
                return kit::Afgerond((deel / LeesVanafRoot(kBox3Grondslag)) * vrijgesteld);
            const EVariant vanAangever =
                static_cast<CVerdeelVrijgesteld*>(Component::Ander())->Bedrag();
            if (vanAangever.IsNil()) return LeegBedrag();
            return vrijgesteld - vanAangever;
        }
        // Nothing to divide by: the whole amount goes to one person.
        const bool naarPartner = Box3()->HulpBeleggingenVoorVerdeelBijGeenBox3();
        // The person who is not chosen gets 0: the declarant when naarPartner is true, the partner
        // when it is false.
        return aangever == naarPartner ? EVariant(0) : vrijgesteld;
    });
}

// ---- The section ----

void CVerdeling::Create() {
    // The names are used in paths read elsewhere, such as "verdeling.specZorgKosten.Bedrag" in
    // Zorgkosten.cpp. Renaming one here breaks such a read without a compile error.
    if (restantPGA.Count() == 0) restantPGA.Create(this, "restantPGA", 1);
    if (durfKapitaal.Count() == 0) durfKapitaal.Create(this, "durfKapitaal", 1);
    if (alimentatie.Count() == 0) alimentatie.Create(this, "alimentatie", 1);
    if (monumentenPanden.Count() == 0) monumentenPanden.Create(this, "monumentenPanden", 1);
    if (giften.Count() == 0) giften.Create(this, "giften", 1);
    if (scholing.Count() == 0) scholing.Create(this, "scholing", 1);
    if (specZorgKosten.Count() == 0) specZorgKosten.Create(this, "specZorgKosten", 1);
    if (weekendBezoek.Count() == 0) weekendBezoek.Create(this, "weekendBezoek", 1);
    if (levensOnderhoud.Count() == 0) levensOnderhoud.Create(this, "levensOnderhoud", 1);
    if (eigenwoning.Count() == 0) eigenwoning.Create(this, "eigenwoning", 1);
    if (box2.Count() == 0) box2.Create(this, "box2", 1);
    if (box3.Count() == 0) box3.Create(this, "box3", 1);
    if (dividendBelasting.Count() == 0) dividendBelasting.Create(this, "dividendBelasting", 1);
}

bool CVerdeling::Valid() {
    // Only partners for the whole year have something to divide; the items test this through their
    // section.
    return Memo([&] {
        ZQCAGOM* root = Root();
        return Base()->Valid() && root && Bool(root->HeleJaarFiscalePartner());
    });
}

// A parent that is not a CAangifte gives false, and Persoon() then names the partner.
bool CVerdeling::IsAangever() const {
    auto* aangifte = dynamic_cast<CAangifte*>(Base());
    return aangifte && Bool(aangifte->IsAangever());
}

const char* CVerdeling::Persoon() const {
    return IsAangever() ? kAangever : kPartner;
}

EVariant CVerdeling::VISAftrekPosten(const EVariant&, bool, bool) {
    return Memo(
        [&] { return Valid() && Positief(modelpad::RoepVanafRoot(kAftrekTotaal, &AftrekTotaal)); });
}

EVariant CVerdeling::VISGeringeEWS(const EVariant&, bool, bool) {
    return EVariant(Valid() && Positief(LeesVanafRoot(kAftrekGeringeEWS)));
}

EVariant CVerdeling::VISTeVerrekenenBedragen(const EVariant&, bool, bool) {
    return EVariant(Valid() && dividendBelasting(0)->Valid());
}

// The order decides which item TXTNietVerdeeld reports first. The exempt box 3 amounts are absent
// because they follow from the base. The size in the return type must match the list: a missing
// entry would leave a null pointer that the loops below dereference.
std::array<CVerdeelBedrag*, 13> CVerdeling::Items() {
    return {eigenwoning(0),
            alimentatie(0),
            levensOnderhoud(0),
            specZorgKosten(0),
            weekendBezoek(0),
            scholing(0),
            giften(0),
            monumentenPanden(0),
            durfKapitaal(0),
            restantPGA(0),
            box2(0),
            box3(0)->grondslagBox3(0),
            dividendBelasting(0)};
}

// An item is open while this person's part is empty, or while the two parts do not add up to the
// joint total (the other person's part still empty counts as not adding up).
EVariant CVerdeling::VISAlleVeldenGevuld(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    for (CVerdeelBedrag* item : Items()) {
        if (item->Valid() && (item->Bedrag().IsNil() || !item->Verdeeld())) return EVariant(false);
    }
    return EVariant(true);
}

// Reports only items with both parts entered and a wrong sum. A part that is still empty shows up
// in VISAlleVeldenGevuld alone.
EVariant CVerdeling::VISNietVerdeeld(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    for (CVerdeelBedrag* item : Items())
        if (Bool(item->ERRTeltNietOp())) return EVariant(true);
    return EVariant(false);
}

EVariant CVerdeling::TXTNietVerdeeld(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    for (CVerdeelBedrag* item : Items())
        if (Bool(item->ERRTeltNietOp())) return item->TXTTeltNietOp();
    return EVariant(AD_STRING);
}

// With a value this passes it on to Done. Without one it combines the stored flag with the present
// state of the items, so a joint total that changes later reopens the task although the flag is
// still set.
EVariant CVerdeling::TaakDone(const EVariant& value, bool raw, bool notify) {
    if (!value.IsNone()) return Done(value, raw, notify);
    return EVariant(Bool(Done()) && Bool(VISAlleVeldenGevuld()));
}

EVariant CVerdeling::VISMogelijkeAangifte(const EVariant&, bool, bool) {
    return Memo([&] {
        ZQCAGOM* root = Root();
        if (!Valid() || !root || !root->Aangever()->partnerInkomenVraag(0)->Valid()) return false;
        // The sum is made from the partner's section, whichever of the two sections asks.
        CVerdeling* p = root->Partner()->verdeling(0);
        // The home needs BedragRekenkundig because its Bedrag has no sign. For example, a home of
        // 5000 with a deduction of 1000, a box 3 yield of 800 and gifts of 300 gives 4500, so the
        // answer is true. Of the entries in Items(), only dividendBelasting has no place in this
        // sum.
        EVariant som = p->eigenwoning(0)->BedragRekenkundig();
        som = som - p->eigenwoning(0)->AftrekbaarVerdeel();
        som = som + p->box2(0)->Bedrag();
        som = som + p->box3(0)->grondslagBox3(0)->Voordeel();
        CVerdeelBedrag* const aftrekken[] = {
            p->specZorgKosten(0),   p->giften(0),        p->alimentatie(0),
            p->levensOnderhoud(0),  p->weekendBezoek(0), p->scholing(0),
            p->monumentenPanden(0), p->durfKapitaal(0),  p->restantPGA(0)};
        for (CVerdeelBedrag* aftrek : aftrekken)
            som = som - aftrek->Bedrag();
        return Positief(som);
    });
}

EVariant CVerdeling::VISUwHetDeel(const EVariant&, bool, bool) {
    return EVariant(false);
}

EVariant CVerdeling::VISTSZtext(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    return EVariant(!LeesVan(kAangever, kTSZBedrag).IsNil() ||
                    !LeesVan(kPartner, kTSZBedrag).IsNil());
}

EVariant CVerdeling::TXTMoetEnEwFiscalePartnerMoeten(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    auto* aangifte = dynamic_cast<CAangifte*>(Base());
    auto* zqc = dynamic_cast<ZQCACAangifte*>(aangifte);
    const bool gezamenlijk = zqc && Bool(zqc->GezamenlijkeAangifte());
    return EVariant(gezamenlijk ? "en uw fiscale partner moeten" : "moet");
}

// The declarant is asked first, so "u" takes precedence over the partner's name. When neither
// receives the compensation the text is empty.
EVariant CVerdeling::TXTUNaamFiPaTSZ(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    if (Bool(modelpad::RoepVanafRoot(Van(kAangever, kKrijgtTSZ).c_str(), &AangeverKrijgtTSZ)))
        return EVariant("u");
    ZQCAGOM* root = Root();
    if (Bool(modelpad::RoepVanafRoot(Van(kPartner, kKrijgtTSZ).c_str(), &PartnerKrijgtTSZ)) &&
        root) {
        if (auto* txt = dynamic_cast<ZQCATxtRepl*>(root->txt(0))) return txt->NaamFiPa();
    }
    return EVariant(AD_STRING);
}

EVariant CVerdeling::TXTGrensAanslag(const EVariant&, bool, bool) {
    if (!Valid() || !theValuta) return LeegBedrag();
    return EVariant(static_cast<int>(theValuta->NoAssessmentUpperBound()));
}

EVariant CVerdeling::SomAanslagen(const EVariant&, bool, bool) {
    return Memo([&] {
        const char* ander = IsAangever() ? kPartner : kAangever;
        return LeesVan(Persoon(), kNaInhoudingen) + LeesVan(ander, kNaInhoudingen);
    });
}

// Unlike SomAanslagen, the result depends on whose section asks, because the compensation taken
// off is read from that person's own return.
EVariant CVerdeling::SomTotaalSamen(const EVariant&, bool, bool) {
    return Memo([&] {
        const char* ander = IsAangever() ? kPartner : kAangever;
        return LeesVan(Persoon(), kNaVoorlopigeAanslag) + LeesVan(ander, kNaVoorlopigeAanslag) -
               LeesVan(Persoon(), kTSZBedrag);
    });
}

EVariant CVerdeling::VerschuldigdeZQnaVoorlopigeAanslag(const EVariant&, bool, bool) {
    return LeesVan(Persoon(), kNaVoorlopigeAanslag) - LeesVan(Persoon(), kTSZ);
}

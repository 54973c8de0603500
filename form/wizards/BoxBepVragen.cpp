// The questions of the box determination: when each one is asked (the question flow of the
// wizard's screens), the checks of their answers and the completeness of each group.

#include <cctype>
#include <cstring>

#include "form/return/ZQCGOM.h"
#include "form/wizards/BoxBepRekenen.h"
#include "form/wizards/BoxBepaling.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/values/Valuta.h"

namespace {

// The message number handed to kit::Weiger when an ownership percentage is refused.
constexpr int kMeldingPercentage = 5420;

// The property a question (or a child of an ownership group) belongs to.
ZQCBoxBepRegelOnroerendeZaken* PandVan(const Component* c) {
    // Climbs the chain of owners, starting above c itself, because questions sit at different
    // depths: directly under the property or inside an ownership group. Ends in nullptr when no
    // property is found, which the callers test before use.
    for (Component* o = c->Base(); o; o = o->Base()) {
        if (auto* pand = dynamic_cast<ZQCBoxBepRegelOnroerendeZaken*>(o)) return pand;
    }
    return nullptr;
}

// Not asked, or answered No.
bool Uitgesloten(Component* vraag) {
    // An asked question that is still open is not excluded. Later questions that test this
    // therefore wait until the earlier one has been answered No or has dropped out.
    return !vraag->Valid() || kit::Nee(vraag);
}

// Asked and answered (a question that is not asked counts as complete).
bool Compleet(Component* vraag) {
    return !vraag->Valid() || vraag->Beantwoord();
}

// 1 January of the tax year minus jaren, as a date.
EVariant EenJanuari(int jarenTerug) {
    return EVariant(1, 1, kit::Jaar() - jarenTerug);
}

using B = eBewoning;

}  // namespace

// Reports a date on or after the start of the tax year: the first day of the year is reported, the
// day before is not. An empty date, or one that is not asked, gives no error.
EVariant ZQCBoxBepDatum::ERRNietInJaar(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    const EVariant datum = Datum();
    return EVariant(!datum.IsNil() && datum >= ZQCGOM::BeginBelastingjaar());
}

// Asked only after a No to full ownership in the group that directly holds it. Under any other
// owner the cast gives null and the question is never asked.
bool ZQCBoxBepPercentageEigendom::Valid() {
    return Memo([&] {
        auto* groep = dynamic_cast<ZQCBoxBepEigendom*>(Base());
        return groep && kit::Nee(groep->volledigVraag(0));
    });
}

// Only the value member gets the percentage test. A refused value is reported through the
// controller and stops here; everything else goes on to the check of Component.
bool ZQCBoxBepPercentageEigendom::Validate(MemberFn member, const EVariant& value,
                                           BaseController* controller) {
    if (Waarde_CMP(member) && boxbep::PercentageGeweigerd(value)) {
        kit::Weiger(kMeldingPercentage, controller);
        return false;
    }
    return Component::Validate(member, value, controller);
}

bool ZQCBoxBepEigendom::Compleet() {
    // The leading :: is needed because the member of the same name hides the helper. After a Yes
    // to full ownership the percentage is not asked and counts as complete; after a No it must be
    // filled in.
    return ::Compleet(volledigVraag(0)) && ::Compleet(percentage(0));
}

bool ZQCBoxBepOnroerendeZaakBijHoofdverblijf::WoningHeeftBijzonderePostcode(const char* tekst) {
    // A null text is replaced by an empty one before it is passed on.
    return boxbep::BijzonderePostcode(tekst ? tekst : "");
}

// 1: an appurtenance of a main residence of another property.
bool ZQCBoxBepOnroerendeZaakBijHoofdverblijf::Valid() {
    // The property itself may have no main residence and no occupation by others, and its periods
    // must join without overlap. The loop then needs one other valid property with a main
    // residence in an overlapping period, and nearby unless this property's own postcode is a
    // special one.
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        if (!pand || !pand->Valid()) return false;
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        if (!Bool(s->VISAansluitendGeenOverlap())) return false;
        // Without a theValuta the bound is 0, so a value of 0 or more is not below it and the
        // question is not asked.
        const EVariant grens(theValuta ? theValuta->AppurtenanceBound() : 0);
        if (!(pand->WozWaarde() < grens)) return false;
        if (s->AantalWoning(B::kHoofdverblijf) != 0 || s->AantalWoning(B::kBewoondAnder) != 0)
            return false;
        const EVariant begin = s->BeginPeriode(B::kAlle);
        const EVariant eind = s->EindPeriode(B::kAlle);
        const std::string adres = pand->WozAdres().Get();
        const bool bijzonder = boxbep::BijzonderePostcode(adres.c_str());
        ZQCBoxBepBlokOnroerendeZaken* lijst = pand->Lijst();
        for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
            ZQCBoxBepRegelOnroerendeZaken* ander = lijst->Regel(i);
            if (ander == pand || !ander->Valid()) continue;
            ZQCBoxBepBlokOZSituatie* as = ander->Situaties();
            if (as->AantalWoning(B::kHoofdverblijf) <= 0) continue;
            // Both ends count as part of the period. For 1 March to 30 June, another property
            // starting on 30 June overlaps; one starting on 1 July does not.
            const bool overlap =
                eind >= as->BeginPeriode(B::kAlle) && as->EindPeriode(B::kAlle) >= begin;
            if (!overlap) continue;
            if (bijzonder || boxbep::ZelfdePostcodeGebied(adres, ander->WozAdres().Get()))
                return true;
        }
        return false;
    });
}

// 2: the home was earlier the main residence.
bool ZQCBoxBepWoningVroegerHoofdverblijf::Valid() {
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        if (!pand || !pand->Valid()) return false;
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        if (!Bool(s->VISAansluitendGeenOverlap())) return false;
        if (!Uitgesloten(pand->onroerendeZaakBijHoofdverblijf(0))) return false;
        if (s->AantalWoning(B::kGeenWoning) != 0 || s->AantalWoning(B::kTerrein) != 0) return false;
        // The absence of a main residence is required only for a home unoccupied from 1 January.
        // When others lived there from 1 January the question is asked even if it became the main
        // residence later in the year.
        return (s->AantalWoning(B::kHoofdverblijf) == 0 &&
                s->BeginPeriode(B::kOnbewoond) == kit::Dm0101()) ||
               s->BeginPeriode(B::kBewoondAnder) == kit::Dm0101();
    });
}

// 3: the former main residence stood empty for sale.
bool ZQCBoxBepWoningVroegerHoofdverblijfTeKoop::Valid() {
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        if (!pand || !pand->Valid()) return false;
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        if (!Bool(s->VISBevatSituatieOnbewoond())) return false;
        // Either the rows or a Yes to question 2 must show that the home is or was the main
        // residence. For a home unoccupied from 1 January, question 2 thus usually has to come
        // first.
        if (!s->HulpDeWoningIsOfWasHoofdverblijf()) return false;
        if (!Uitgesloten(pand->onroerendeZaakBijHoofdverblijf(0))) return false;
        if (s->AantalWoning(B::kOnbewoond) <= 0) return false;
        return s->EindPeriode(B::kHoofdverblijf) < s->BeginPeriode(B::kOnbewoond) ||
               s->AantalWoning(B::kBewoondAnder) > 0 ||
               s->BeginPeriode(B::kOnbewoond) == kit::Dm0101();
    });
}

// 4: from when the home for sale was no longer the main residence.
bool ZQCBoxBepDatumWoningGeenHoofdverblijfBlok1::Valid() {
    // If the main residence ended during the year, question 2 need not have been asked, and then
    // no date is asked either. HulpWoningTeKoopHoofdverblijf takes a missing date as within its
    // limit.
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        return pand && pand->Valid() && kit::Ja(pand->woningVroegerHoofdverblijf(0)) &&
               kit::Ja(pand->vroegerHoofdverblijfTeKoop(0));
    });
}

// 5: the empty home was meant as future main residence.
bool ZQCBoxBepWoningBedoeldAlsToekomstigHoofdverblijf::Valid() {
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        if (!pand || !pand->Valid()) return false;
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        if (!Bool(s->VISBevatSituatieOnbewoond())) return false;
        if (!Uitgesloten(pand->onroerendeZaakBijHoofdverblijf(0))) return false;
        if (s->AantalWoning(B::kOnbewoond) <= 0) return false;
        // A Yes to question 2 or 3 makes this a former home, which rules out a future one; an open
        // answer holds the question back.
        if (!Uitgesloten(pand->vroegerHoofdverblijfTeKoop(0)) ||
            !Uitgesloten(pand->woningVroegerHoofdverblijf(0)))
            return false;
        // Fits a home that was unoccupied in all full rows, became unoccupied after others left,
        // or was unoccupied before it became the main residence, such as unoccupied until 31 May
        // and main residence from 1 June.
        return s->AantalVolleRegels() == s->AantalWoning(B::kOnbewoond) ||
               s->EindPeriode(B::kBewoondAnder) < s->BeginPeriode(B::kOnbewoond) ||
               s->EindPeriode(B::kOnbewoond) < s->BeginPeriode(B::kHoofdverblijf);
    });
}

// 6: the former main residence stood empty after admission to a care home.
bool ZQCBoxBepWoningVroegerHoofdverblijfVerpleeghuis::Valid() {
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        if (!pand || !pand->Valid()) return false;
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        if (!Bool(s->VISBevatSituatieOnbewoond())) return false;
        if (!Uitgesloten(pand->onroerendeZaakBijHoofdverblijf(0)) ||
            !Uitgesloten(pand->vroegerHoofdverblijfTeKoop(0)) ||
            !Uitgesloten(pand->woningBedoeldAlsToekomstigHoofdverblijf(0)))
            return false;
        const EVariant beginOnbewoond = s->BeginPeriode(B::kOnbewoond);
        const bool vanafJanuari = beginOnbewoond == kit::Dm0101();
        // The second half admits a home that stood unoccupied from 1 January and has exactly one
        // main residence row, even if the helper finds no earlier main residence.
        if (!s->HulpDeWoningIsOfWasHoofdverblijf() &&
            !(s->AantalWoning(B::kHoofdverblijf) == 1 && vanafJanuari))
            return false;
        if (!(s->EindPeriode(B::kHoofdverblijf) < beginOnbewoond) && !vanafJanuari) return false;
        // No main residence of any property (this one too) in the unoccupied period.
        const EVariant eindOnbewoond = s->EindPeriode(B::kOnbewoond);
        // Unlike question 1, the loop does not skip the property itself. With this home unoccupied
        // from 1 April to 31 December, a main residence starting on 1 July in any valid property
        // withdraws the question.
        ZQCBoxBepBlokOnroerendeZaken* lijst = pand->Lijst();
        for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
            ZQCBoxBepRegelOnroerendeZaken* ander = lijst->Regel(i);
            if (!ander->Valid()) continue;
            ZQCBoxBepBlokOZSituatie* as = ander->Situaties();
            if (eindOnbewoond >= as->BeginPeriode(B::kHoofdverblijf) &&
                as->EindPeriode(B::kHoofdverblijf) >= beginOnbewoond)
                return false;
        }
        return true;
    });
}

// 7: the date of admission.
bool ZQCBoxBepDatumOpnameVerpleeghuis::Valid() {
    // The date matters only if the home already stood unoccupied on 1 January; otherwise the rows
    // show when that began.
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        return pand && pand->Valid() && kit::Ja(pand->woningVroegerHoofdverblijfVerpleeghuis(0)) &&
               pand->Situaties()->BeginPeriode(B::kOnbewoond) == kit::Dm0101();
    });
}

// 8: ownership of the home left for a care home.
bool ZQCBoxBepEigendomBlok9::Valid() {
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        if (!pand || !pand->Valid() || !kit::Ja(pand->woningVroegerHoofdverblijfVerpleeghuis(0)))
            return false;
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        ZQCBoxBepDatum* datum = pand->datumOpnameVerpleeghuis(0);
        // Uses the same two-year limit as HulpWoningVerzorgingshuis. With 2020 as the year,
        // admission on 1 January 2018 is too early and 2 January 2018 is not. Testing Valid()
        // first means the date is read only when it was asked.
        return s->BeginPeriode(B::kOnbewoond) > s->EindPeriode(B::kHoofdverblijf) ||
               !datum->Valid() || datum->Datum() > EenJanuari(2);
    });
}

// 9: the home stood empty while the person was posted abroad.
bool ZQCBoxBepWoningOnbewoondUitgezonden::Valid() {
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        // Needs a real No to question 6. Uitgesloten would not do, as it would also let through a
        // home for which question 6 was not asked.
        return pand && pand->Valid() && kit::Nee(pand->woningVroegerHoofdverblijfVerpleeghuis(0));
    });
}

// 10: ownership of that home.
bool ZQCBoxBepEigendomBlok12::Valid() {
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        // The last test keeps ownership from being asked twice for the same property; question 13
        // does the same for both earlier groups.
        return pand && pand->Valid() && kit::Ja(pand->woningOnbewoondUitgezonden(0)) &&
               !pand->eigendomBlok9(0)->Valid();
    });
}

// 11: the former main residence was lived in by the (former) partner.
bool ZQCBoxBepWoningVroegerHoofdverblijfBewoondDoorPartner::Valid() {
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        if (!pand || !pand->Valid()) return false;
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        if (!Bool(s->VISAansluitendGeenOverlap())) return false;
        // Questions 1 to 10 must be settled first. This question must stay out of that group,
        // because the group calls Valid() on its members and would come back here.
        if (!pand->AlleVragenBlok2_BeantwoordOfNietGesteld()) return false;
        if (!s->HulpDeWoningIsOfWasHoofdverblijf()) return false;
        if (!Uitgesloten(pand->onroerendeZaakBijHoofdverblijf(0)) ||
            !Uitgesloten(pand->vroegerHoofdverblijfTeKoop(0)) ||
            !Uitgesloten(pand->woningBedoeldAlsToekomstigHoofdverblijf(0)) ||
            !Uitgesloten(pand->woningVroegerHoofdverblijfVerpleeghuis(0)) ||
            !Uitgesloten(pand->woningOnbewoondUitgezonden(0)))
            return false;
        return s->BeginPeriode(B::kBewoondAnder) == kit::Dm0101() ||
               s->EindPeriode(B::kHoofdverblijf) < s->BeginPeriode(B::kBewoondAnder);
    });
}

// 12: from when that home was no longer the main residence.
bool ZQCBoxBepDatumWoningGeenHoofdverblijf::Valid() {
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        // As with question 7, a date is needed only when the situation already existed on 1
        // January.
        return pand && pand->Valid() &&
               kit::Ja(pand->woningVroegerHoofdverblijfBewoondDoorPartner(0)) &&
               pand->Situaties()->BeginPeriode(B::kBewoondAnder) == kit::Dm0101();
    });
}

// 13: ownership of that home.
bool ZQCBoxBepEigendomBlok4::Valid() {
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        if (!pand || !pand->Valid() ||
            !kit::Ja(pand->woningVroegerHoofdverblijfBewoondDoorPartner(0)))
            return false;
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        // No separate test for an unasked date is needed. Question 12 is skipped when the
        // occupation by others did not start on 1 January, and question 11 is then asked only if
        // the main residence ended earlier, which is the first condition here.
        const bool periode =
            s->BeginPeriode(B::kBewoondAnder) > s->EindPeriode(B::kHoofdverblijf) ||
            pand->datumWoningGeenHoofdverblijf(0)->Datum() > EenJanuari(2);
        return periode && !pand->eigendomBlok9(0)->Valid() && !pand->eigendomBlok12(0)->Valid();
    });
}

// 14: the building was used for a business.
bool ZQCBoxBepPandGebruiktVoorOnderneming::Valid() {
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        if (!pand || !pand->Valid()) return false;
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        // Comes after questions 1 to 13 and 18, and drops out when a special situation holds. The
        // group for Blok5 is not tested, since it contains this question itself.
        return Bool(s->VISAansluitendGeenOverlap()) &&
               Uitgesloten(pand->onroerendeZaakBijHoofdverblijf(0)) &&
               Uitgesloten(pand->terreinBedoeldVoorToekomstigHoofdverblijf(0)) &&
               pand->AlleVragenBlok2_BeantwoordOfNietGesteld() &&
               pand->AlleVragenBlok4_BeantwoordOfNietGesteld() &&
               !s->HulpWoningBijzondereSituatie();
    });
}

// 15: the business was the person's own.
bool ZQCBoxBepPandGebruiktVoorEigenOnderneming::Valid() {
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        return pand && pand->Valid() && kit::Ja(pand->pandGebruiktVoorOnderneming(0));
    });
}

// 16: the value of a building that is no home, or of land, in box 3 from 1 January.
bool ZQCBoxBepWaardeOnroerendeZaak::Valid() {
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        if (!pand || !pand->Valid()) return false;
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        // The four groups cover the questions 1 to 15 and 18. The value is asked only for box 3
        // from 1 January: a building that enters box 3 on 1 May does not get the question.
        return Bool(s->VISAansluitendGeenOverlap()) &&
               (s->AantalWoning(B::kGeenWoning) > 0 || s->AantalWoning(B::kTerrein) > 0) &&
               pand->AlleVragenBlok2_BeantwoordOfNietGesteld() &&
               pand->AlleVragenBlok4_BeantwoordOfNietGesteld() &&
               pand->AlleVragenBlok13_BeantwoordOfNietGesteld() &&
               pand->AlleVragenBlok5_BeantwoordOfNietGesteld() && s->HulpMinimaalEenPeriodeBox3() &&
               s->HulpDatumBox3WoningVan() == kit::Dm0101();
    });
}

// 17: the situation of a property the pre-filled data put in box 3 has changed.
bool ZQCBox3gewijzigdVraag::Valid() {
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        // Depends only on the property and its pre-filled status. It is in none of the
        // completeness groups below, so leaving it open does not hold back the outcome.
        return pand && pand->Valid() && Bool(pand->IsVoorgekwalificeerdBox3());
    });
}

// 18: the land was meant for a future main residence.
bool ZQCBoxBepTerreinBedoeldVoorToekomstigHoofdverblijf::Valid() {
    return Memo([&] {
        ZQCBoxBepRegelOnroerendeZaken* pand = PandVan(this);
        if (!pand || !pand->Valid()) return false;
        if (!Uitgesloten(pand->onroerendeZaakBijHoofdverblijf(0))) return false;
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        // Asked when all full rows are land, or when the land period ends before the home begins,
        // for example land until 31 May and unoccupied from 1 June.
        return s->AantalVolleRegels() == s->AantalWoning(B::kTerrein) ||
               s->EindPeriode(B::kTerrein) < s->BeginPeriode(B::kHoofdverblijf) ||
               s->EindPeriode(B::kTerrein) < s->BeginPeriode(B::kOnbewoond);
    });
}

// Completeness per group of questions.

bool ZQCBoxBepRegelOnroerendeZaken::AlleVragenBlok2_BeantwoordOfNietGesteld() {
    // Covers questions 1 to 10, the last five through the two nested groups. The block numbers in
    // these names do not follow the question numbers.
    return Memo([&] {
        return Compleet(onroerendeZaakBijHoofdverblijf(0)) &&
               Compleet(woningVroegerHoofdverblijf(0)) && Compleet(vroegerHoofdverblijfTeKoop(0)) &&
               Compleet(datumWoningGeenHoofdverblijfBlok1(0)) &&
               Compleet(woningBedoeldAlsToekomstigHoofdverblijf(0)) &&
               AlleVragenBlok9_BeantwoordOfNietGesteld() &&
               AlleVragenBlok12_BeantwoordOfNietGesteld();
    });
}

bool ZQCBoxBepRegelOnroerendeZaken::AlleVragenBlok9_BeantwoordOfNietGesteld() {
    return Memo([&] {
        return Compleet(woningVroegerHoofdverblijfVerpleeghuis(0)) &&
               Compleet(datumOpnameVerpleeghuis(0)) && eigendomBlok9(0)->Compleet();
    });
}

bool ZQCBoxBepRegelOnroerendeZaken::AlleVragenBlok12_BeantwoordOfNietGesteld() {
    return Memo(
        [&] { return Compleet(woningOnbewoondUitgezonden(0)) && eigendomBlok12(0)->Compleet(); });
}

bool ZQCBoxBepRegelOnroerendeZaken::AlleVragenBlok4_BeantwoordOfNietGesteld() {
    // Covers questions 11 to 13, which themselves wait for the previous groups.
    return Memo([&] {
        return Compleet(woningVroegerHoofdverblijfBewoondDoorPartner(0)) &&
               Compleet(datumWoningGeenHoofdverblijf(0)) && eigendomBlok4(0)->Compleet();
    });
}

bool ZQCBoxBepRegelOnroerendeZaken::AlleVragenBlok5_BeantwoordOfNietGesteld() {
    return Memo([&] {
        return Compleet(pandGebruiktVoorOnderneming(0)) &&
               Compleet(pandGebruiktVoorEigenOnderneming(0));
    });
}

bool ZQCBoxBepRegelOnroerendeZaken::AlleVragenBlok13_BeantwoordOfNietGesteld() {
    // This group is question 18 alone, which question 14 waits for.
    return Memo([&] { return Compleet(terreinBedoeldVoorToekomstigHoofdverblijf(0)); });
}

bool ZQCBoxBepRegelOnroerendeZaken::AlleVragenBlok1_BeantwoordOfNietGesteld() {
    // Joins the groups and adds question 16, which no other group holds. A new question that must
    // be answered before an outcome appears has to be added to one of these groups, or the outcome
    // will show while it is open.
    return Memo([&] {
        return AlleVragenBlok2_BeantwoordOfNietGesteld() &&
               AlleVragenBlok4_BeantwoordOfNietGesteld() &&
               AlleVragenBlok13_BeantwoordOfNietGesteld() &&
               AlleVragenBlok5_BeantwoordOfNietGesteld() && Compleet(waardeOnroerendeZaak(0));
    });
}

// The gate that OutcomeBasis asks: while one of the grouped questions is asked but unanswered, no
// rule that passes through OutcomeBasis can hold.
EVariant ZQCBoxBepRegelOnroerendeZaken::VISAlleVragenBeantwoord(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(AlleVragenBlok1_BeantwoordOfNietGesteld()); });
}

/*
 * Decides, for one person's return, which health-insurance questions apply, and checks what is
 * entered in them. CZvw::Valid opens the section on income read from box 1. Each question then
 * finds the section through its parent and tests it first, followed by the earlier answers and
 * income it depends on and, for most questions, its turn in toonVolgorde. A Nee to the first
 * question leads to the wage amount and possibly to military service; a Ja shuts the later
 * questions in the sequence. The amounts are only collected and compared here, not turned into a
 * contribution.
 */
#include "form/computation/zvw/Zvw.h"

#include <string>

#include "form/box1/Box1.h"
#include "form/computation/assessment/Overzicht.h"
#include "form/computation/assessment/OverzichtRekenen.h"
#include "form/computation/zvw/ZvwOverzicht.h"
#include "form/return/ZQCGOM.h"
#include "form/return/text/ZQCTxtRepl.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"

namespace {

constexpr int kMeldingLoonZvwTeHoog = 5518;

// The cast is unchecked, so kind must be a direct child of CZvw; a component nested one level
// deeper would be read as the wrong type.
CZvw* SectieVan(const Component* kind) {
    return static_cast<CZvw*>(kind->Base());
}

// The text for the declarant, or the partner's text followed by the partner's name.
EVariant TekstVoorPersoon(CZvw* zvw, const char* aangever, const char* partner) {
    if (!zvw->Valid()) return EVariant(AD_STRING);
    if (Bool(zvw->Aangifte()->IsAangever())) return EVariant(aangever);
    std::string tekst = partner;
    CGOM* root = CGOM::getGOM();
    // The partner texts end in a space so that the name can follow directly, as in "het loon van "
    // plus the name. Without a root object the text is returned with no name.
    if (root) tekst += root->txt(0)->NaamFiPa().Get();
    return EVariant(tekst.c_str());
}

}  // namespace

// ---- CZvw ----

void CZvw::Create() {
    loonZvwVraag.Create(this, "loonZvwVraag", 1);
    loonZvw.Create(this, "loonZvw", 1);
    militairZvwVraag.Create(this, "militairZvwVraag", 1);
    militairPeriodeZvw.Create(this, "militairPeriodeZvw", 1);
    alimentatieZvwVraag.Create(this, "alimentatieZvwVraag", 1);
    buitenlandLoonZvwIngehoudenVraag.Create(this, "buitenlandLoonZvwIngehoudenVraag", 1);
    buitenlandLoonZvwGeenInhouding.Create(this, "buitenlandLoonZvwGeenInhouding", 1);
    inkomenNietSocialeStelselVraag.Create(this, "inkomenNietSocialeStelselVraag", 1);
    inkomenVermindering.Create(this, "inkomenVermindering", 1);
    inkomenCorrectie.Create(this, "inkomenCorrectie", 1);
    // The children must be created before this point, because the sequence is given the objects
    // themselves. Positions 0 to 70 fix the order of asking. inkomenVermindering and
    // inkomenCorrectie get no place in it: their Valid follows the answer to
    // inkomenNietSocialeStelselVraag and does not ask Display.
    toonVolgorde.Add(loonZvwVraag(0), 0);
    toonVolgorde.Add(loonZvw(0), 10);
    toonVolgorde.Add(militairZvwVraag(0), 20);
    toonVolgorde.Add(militairPeriodeZvw(0), 30);
    toonVolgorde.Add(alimentatieZvwVraag(0), 40);
    toonVolgorde.Add(buitenlandLoonZvwIngehoudenVraag(0), 50);
    toonVolgorde.Add(buitenlandLoonZvwGeenInhouding(0), 60);
    toonVolgorde.Add(inkomenNietSocialeStelselVraag(0), 70);
}

ZQCACAangifte* CZvw::Aangifte() const {
    return static_cast<ZQCACAangifte*>(Base());
}

// Dutch wages do not count in the last test, so a person with nothing but Dutch wages gets no
// section. LoonNederlandGevuld cannot be added to that test, since it calls Valid itself and the
// two would call each other without end.
bool CZvw::Valid() {
    return Memo([&] {
        ZQCACAangifte* aangifte = Aangifte();
        if (!aangifte->Valid()) return false;
        if (aangifte->vrijstVerm(0)->vrijstVermPV(0)->HeleJaarVrijgesteldAWBZZVW()) return false;
        // The partner's section needs a Ja to the joint-return question; the declarant's section
        // does not depend on that answer.
        if (!Bool(aangifte->IsAangever()) && !aangifte->gezamenlijkeAangifteVraag(0)->Ja())
            return false;
        return LoonBuitenlandGevuld() || AlimentatieGevuld() || PerUitkeringenOfOverigenGevuld();
    });
}

bool CZvw::LoonNederlandGevuld() {
    return Valid() && kit::Gevuld(Aangifte()->box1(0)->loon(0)->binnenland(0)->Totaal());
}

bool CZvw::LoonBuitenlandTegenwoordigGevuld() {
    ZQCACAangifte* aangifte = Aangifte();
    return aangifte->Valid() &&
           kit::Gevuld(aangifte->box1(0)->loon(0)->buitenland(0)->loonTegenwoordig(0)->Totaal());
}

bool CZvw::LoonBuitenlandVroegerGevuld() {
    ZQCACAangifte* aangifte = Aangifte();
    return aangifte->Valid() &&
           kit::Gevuld(aangifte->box1(0)->loon(0)->buitenland(0)->loonVroeger(0)->Totaal());
}

bool CZvw::LoonBuitenlandGevuld() {
    return LoonBuitenlandTegenwoordigGevuld() || LoonBuitenlandVroegerGevuld();
}

bool CZvw::AlimentatieGevuld() {
    ZQCACAangifte* aangifte = Aangifte();
    return aangifte->Valid() && kit::Gevuld(aangifte->box1(0)->perAliment(0)->Totaal());
}

bool CZvw::PerUitkeringenOfOverigenGevuld() {
    ZQCACAangifte* aangifte = Aangifte();
    if (!aangifte->Valid()) return false;
    CBox1* box = aangifte->box1(0);
    return kit::Gevuld(box->perUitkering(0)->Totaal()) ||
           kit::Gevuld(box->resultaatArbeid(0)->Totaal());
}

EVariant CZvw::TXTJaaropgaven(const EVariant&, bool, bool) {
    return TekstVoorPersoon(this, "uw jaaropgaven", "de jaaropgaven van ");
}

EVariant CZvw::TXTLoon(const EVariant&, bool, bool) {
    return TekstVoorPersoon(this, "uw loon", "het loon van ");
}

EVariant CZvw::TXTUwInkomstenDeInkomstenVanNaamFiPa(const EVariant&, bool, bool) {
    return TekstVoorPersoon(this, "uw inkomsten", "de inkomsten van ");
}

// Adds the wages, alimony, periodic benefits and result from other work in box 1 into one amount,
// which stays empty while the section does not apply. Domestic wages are summed from three
// separate parts instead of binnenland's Totaal, so a further kind of domestic wage is not picked
// up here by itself.
EVariant CZvw::OntvinkLoon(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal(WS_BEDRAG);
        if (!Valid()) return totaal;
        CBox1* box = Aangifte()->box1(0);
        CBinnenland* binnenland = box->loon(0)->binnenland(0);
        CBuitenland* buitenland = box->loon(0)->buitenland(0);
        totaal += binnenland->loonTegenwoordig(0)->Totaal();
        totaal += binnenland->loonVroeger(0)->Loon();
        totaal += binnenland->afkoopsommenLijfrenteHoog(0)->Afkoopsom();
        totaal += buitenland->loonTegenwoordig(0)->Totaal();
        totaal += buitenland->loonVroeger(0)->Totaal();
        totaal += box->perAliment(0)->Totaal();
        totaal += box->perUitkering(0)->Totaal();
        totaal += box->resultaatArbeid(0)->Totaal();
        return totaal;
    });
}

EVariant CZvw::WRNLoonZrgVrzkrngWetHogerDanLoonheffing(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    CLoon* loon = Aangifte()->box1(0)->loon(0);
    // Foreign wages under loonVroeger stay out of the comparison. With 30000 domestic and 5000
    // current foreign wages, an entry of 35000 gives no warning and 35001 does.
    const EVariant lonen =
        loon->binnenland(0)->Totaal() + loon->buitenland(0)->loonTegenwoordig(0)->Totaal();
    return EVariant(loonZvw(0)->Bedrag() > lonen);
}

// ---- The questions and amounts ----

bool CLoonZvwVraag::Valid() {
    // As the first in the sequence, this question does not ask Display. It does not apply to
    // someone with only alimony or benefits, so later questions that must also reach that person
    // test for "not Ja" instead of requiring a Nee.
    CZvw* zvw = SectieVan(this);
    return zvw->Valid() && (zvw->LoonNederlandGevuld() || zvw->LoonBuitenlandTegenwoordigGevuld());
}

bool CLoonZvw::Valid() {
    CZvw* zvw = SectieVan(this);
    return zvw->Valid() && zvw->toonVolgorde.Display(this) && zvw->loonZvwVraag(0)->Nee();
}

bool CLoonZvw::Beantwoord() {
    return Valid() && !Bedrag().IsNil();
}

bool CLoonZvw::Validate(MemberFn member, const EVariant& value, BaseController* controller) {
    const EVariant maximum(static_cast<long>(theValuta->HealthContributionMaxIncome()));
    // The limit concerns the amount member only; other members go straight to the base check. With
    // a maximum of 50000, 49999 goes on to the base check, while 50000 shows the message and is
    // refused without it.
    if (Bedrag_CMP(member) && value >= maximum) {
        ModelHost& host = ModelHost::get();
        host.CreateMessage(msg::kFout, host.GetMelding(kMeldingLoonZvwTeHoog, nullptr), nullptr,
                           msg::kStijlOk);
        return false;
    }
    return CBedrag::Validate(member, value, controller);
}

bool CMilitairZvwVraag::Valid() {
    CZvw* zvw = SectieVan(this);
    if (!zvw->Valid() || !zvw->toonVolgorde.Display(this)) return false;
    // An explicit Nee and Dutch wages are both required, so a person with only foreign wages is
    // not asked about service. NietHeleJaarMilitair allows for that case.
    if (!zvw->loonZvwVraag(0)->Nee() || !zvw->LoonNederlandGevuld()) return false;
    // Asked of persons younger than 65 at the start of the year.
    return zvw->Aangifte()->GeboorteDatum() > EVariant(1, 1, ModelHost::get().Jaar() - 65);
}

CZvw* CMilitairPeriodeZvw::Zvw() const {
    return SectieVan(this);
}

bool CMilitairPeriodeZvw::Valid() {
    CZvw* zvw = Zvw();
    return zvw->Valid() && zvw->toonVolgorde.Display(this) && zvw->loonZvwVraag(0)->Nee() &&
           zvw->militairZvwVraag(0)->Ja();
}

bool CMilitairPeriodeZvw::Beantwoord() {
    return Valid() && !Van().IsNil() && !Tot().IsNil();
}

// Van and Tot hold a day and month without a year, so they are compared with 1 January and 31
// December in the same form. Service starting on 2 January already fails the test.
bool CMilitairPeriodeZvw::HeleJaarMilitair() {
    CZvw* zvw = Zvw();
    return Valid() && zvw->loonZvwVraag(0)->Nee() && zvw->militairZvwVraag(0)->Ja() &&
           Van() == EVariant(1, 1) && Tot() == EVariant(31, 12);
}

EVariant CMilitairPeriodeZvw::VISHeleJaarMilitair(const EVariant&, bool, bool) {
    return EVariant(HeleJaarMilitair());
}

// In this rule and the two after it, Valid comes first so that dates kept in a period that does
// not apply raise no error.
EVariant CMilitairPeriodeZvw::ERRVanDatumVoorGeboortedatum(const EVariant&, bool, bool) {
    return EVariant(Valid() && Zvw()->Aangifte()->DatumVoorGeboortedatum(Van()));
}

EVariant CMilitairPeriodeZvw::ERRTotDatumNaOverlijdensdatum(const EVariant&, bool, bool) {
    return EVariant(Valid() && Zvw()->Aangifte()->DatumNaOverlijdensdatum(Tot()));
}

EVariant CMilitairPeriodeZvw::ERRTotDatumOpOfNa65eVerjaardag(const EVariant&, bool, bool) {
    return EVariant(Valid() && Zvw()->Aangifte()->DatumOpOfNa65eVerjaardag(Tot()));
}

bool CAlimentatieZvwVraag::Valid() {
    return Memo([&] {
        CZvw* zvw = SectieVan(this);
        if (!zvw->Valid() || !zvw->toonVolgorde.Display(this)) return false;
        if (zvw->loonZvwVraag(0)->Ja() || !zvw->AlimentatieGevuld()) return false;
        // Whole-year service closes the question only when there are Dutch wages; without them the
        // period is not consulted at all.
        return !zvw->LoonNederlandGevuld() || !zvw->militairPeriodeZvw(0)->HeleJaarMilitair();
    });
}

namespace {

// Military service does not cover the whole year, or was not asked.
bool NietHeleJaarMilitair(CZvw* zvw) {
    // A military question that does not apply counts as "not the whole year", whatever the period
    // holds, so the foreign-wage and other-income questions stay open.
    return !zvw->militairZvwVraag(0)->Valid() || !zvw->militairPeriodeZvw(0)->HeleJaarMilitair();
}

}  // namespace

bool CBuitenlandLoonZvwIngehoudenVraag::Valid() {
    CZvw* zvw = SectieVan(this);
    return zvw->Valid() && zvw->toonVolgorde.Display(this) && !zvw->loonZvwVraag(0)->Ja() &&
           zvw->LoonBuitenlandTegenwoordigGevuld() && NietHeleJaarMilitair(zvw);
}

bool CBuitenlandLoonZvwGeenInhouding::Valid() {
    CZvw* zvw = SectieVan(this);
    return zvw->Valid() && zvw->buitenlandLoonZvwIngehoudenVraag(0)->Ja();
}

bool CBuitenlandLoonZvwGeenInhouding::Beantwoord() {
    return Valid() && !Bedrag().IsNil();
}

EVariant CBuitenlandLoonZvwGeenInhouding::ERRBedragGroterDanInkomsten(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    CZvw* zvw = SectieVan(this);
    CBlokBuitenlandLoon* buitenland =
        zvw->Aangifte()->box1(0)->loon(0)->buitenland(0)->loonTegenwoordig(0);
    // An equal amount is accepted: with 20000 of current foreign wages, 20000 passes and 20001 is
    // an error. Wages under loonVroeger do not raise this limit.
    return EVariant(Bedrag() > buitenland->Totaal());
}

bool CInkomenNietSocialeStelselVraag::Valid() {
    CZvw* zvw = SectieVan(this);
    if (!zvw->Valid() || !zvw->toonVolgorde.Display(this) || zvw->loonZvwVraag(0)->Ja())
        return false;
    // Alimony is absent here although it can open the section, so a person with alimony alone
    // never gets this question.
    const bool inkomen = zvw->PerUitkeringenOfOverigenGevuld() ||
                         zvw->LoonBuitenlandTegenwoordigGevuld() ||
                         zvw->LoonBuitenlandVroegerGevuld();
    return inkomen && NietHeleJaarMilitair(zvw);
}

bool CInkomenCorrectie::Valid() {
    CZvw* zvw = SectieVan(this);
    return zvw->Valid() && zvw->inkomenNietSocialeStelselVraag(0)->Ja();
}

bool CInkomenVermindering::Valid() {
    CZvw* zvw = SectieVan(this);
    if (!zvw->Valid() || !zvw->inkomenNietSocialeStelselVraag(0)->Ja()) return false;
    // Asked only when the person was insured under the AWBZ for fewer days than the days of
    // income-tax liability.
    COverzicht* overzicht = zvw->Aangifte()->overzicht(0);
    const EVariant zqDagen = overzicht->overzichtAanslag(0)->ZQPlichtDagen();
    // An empty number of liability days keeps the question closed, and so do equal counts: 200
    // insured days against 360 ask it, 360 against 360 do not.
    return !zqDagen.IsNil() && overzicht->overzichtZvw(0)->AwbzZvwPlichtDagen() < zqDagen;
}

// The annual-margin calculation aid of one row: its questions and income block, the parameters of
// the chosen year and the margin of that year.

#include <string>

#include "form/box1/Box1.h"
#include "form/box1/Box1Rekenen.h"
#include "form/box1/ib/InkVoorziening.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/TxtRepl.h"
#include "runtime/values/EWaarde.h"
#include "runtime/values/Valuta.h"

using box1::LeegBedrag;

namespace {

// A person who reaches more than this age in the chosen year gets no aid.
constexpr int kMaxLeeftijd = 65;
// The company-car addition counts for the income years up to this one, the seafarer's days
// deduction for the income years before the second.
constexpr int kLaatsteJaarBijtellingAuto = 2005;
// Tested with a strict "less than" against the income year, so 2006 is the last income year with
// the deduction, which is chosen year 2007.
constexpr int kEersteJaarZonderZeedagen = 2007;
// The oldest selectable year lies this many years before the tax year.
constexpr int kJarenTerug = 7;

EVariant Getal(long n) {
    return EVariant(std::to_string(n).c_str());
}

}  // namespace

// ---- The aid ----

CRegelJaarruimte* CJaarruimteRekenhulp::Regel() const {
    return static_cast<CRegelJaarruimte*>(Base());
}

EVariant CJaarruimteRekenhulp::GekozenJaar() {
    return Regel()->Jaar();
}

// The questions open one after another in this order, each waiting for the one before it to be
// settled, and blkJaarruimte comes last. When the chosen year is the tax year, the lijfrente and
// spaarregeling questions are passed over and the block follows directly on the pension question.
void CJaarruimteRekenhulp::Create() {
    wiaVraag.Create(this, "wiaVraag", 1);
    pensioenAangroeiVraag.Create(this, "pensioenAangroeiVraag", 1);
    pensioenAangroei.Create(this, "pensioenAangroei", 1);
    reedsAfgetrokkenLijfrenteVraag.Create(this, "reedsAfgetrokkenLijfrenteVraag", 1);
    reedsAfgetrokkenLijfrente.Create(this, "reedsAfgetrokkenLijfrente", 1);
    werknemersSpaarregelingVraag.Create(this, "werknemersSpaarregelingVraag", 1);
    werknemersSpaarregeling.Create(this, "werknemersSpaarregeling", 1);
    blkJaarruimte.Create(this, "blkJaarruimte", 1);
}

// Besides deciding whether the aid applies, this loads the year and its parameters into the m_
// fields. Code that reads those fields must therefore call Valid() first. The result is memoised,
// so the fields are loaded again only when the rule is evaluated afresh.
bool CJaarruimteRekenhulp::Valid() {
    return Memo([&] {
        if (!Regel()->Valid()) return false;
        const EVariant jaar = GekozenJaar();
        if (jaar.IsNil()) return false;
        const EVariant geboren = Regel()->Blok()->Sectie()->Box1()->Geboorte();
        // An unknown birth date counts as year 0 and so gives no aid.
        const int geboortejaar = geboren.IsNil() ? 0 : geboren.Year();
        // Only the years are compared, not the day. For chosen year 2010 the bound is 1945:
        // someone born in 1945 still gets the aid, someone born in 1944 does not.
        if (geboortejaar < Int(jaar) - kMaxLeeftijd) return false;
        ACTInitJarenEnBedragen();
        return true;
    });
}

void CJaarruimteRekenhulp::InitJarenEnBedragen(int jaartal, int jaar1, int jaar2, int jaar3,
                                               int maxgrondslag, int mingrondslag, int franchise,
                                               int jaarruimtemax, double factor,
                                               double percentage) {
    m_jaartal = jaartal;
    m_jaar1 = jaar1;
    m_jaar2 = jaar2;
    m_jaar3 = jaar3;
    m_maxgrondslag = maxgrondslag;
    m_mingrondslag = mingrondslag;
    m_franchise = franchise;
    m_jaarruimtemax = jaarruimtemax;
    m_factor = factor;
    m_percentage = percentage;
}

EVariant CJaarruimteRekenhulp::ACTInitJarenEnBedragen(const EVariant&, bool, bool) {
    const EVariant gekozen = GekozenJaar();
    if (gekozen.IsNil()) return EVariant(true);
    const int jaar = Int(gekozen);
    const int belastingjaar = kit::Jaar();
    // With tax year 2012 the years 2005 up to and including 2012 pass. For a year outside that
    // range the fields keep the values they had.
    if (jaar < belastingjaar - kJarenTerug || jaar > belastingjaar) return EVariant(true);
    // The first year after the chosen one that still lies before the tax year, or -1 if there is
    // none. With tax year 2012, 2009 gives 2010, while 2011 and 2012 give -1.
    const int volgend = jaar >= belastingjaar - 1 ? -1 : jaar + 1;
    // The income year is the year before the chosen one, but the limits, franchise, factor and
    // percentage are looked up by the chosen year itself.
    InitJarenEnBedragen(jaar, jaar - 1, jaar - 1, volgend, theValuta->AnnualMarginMaxBasis(jaar),
                        theValuta->AnnualMarginMinBasis(jaar),
                        theValuta->AnnualMarginFranchise(jaar),
                        theValuta->AnnualMarginMaximum(jaar), theValuta->AnnualMarginFactor(jaar),
                        theValuta->AnnualMarginPercentage(jaar));
    return EVariant(true);
}

// Looking at the first question is enough, since the later ones open only after it is answered. An
// aid whose data was taken over counts as filled even without that answer.
bool CJaarruimteRekenhulp::IsLeeg() {
    return !wiaVraag(0)->Beantwoord() && !Bool(bOvergenomen);
}

// Prefilled data also makes the aid non-empty, which closes the row's direct input.
bool ZQCJaarruimteRekenhulp::IsLeeg() {
    return CJaarruimteRekenhulp::IsLeeg() && !Bool(bVooringevuld);
}

EVariant CJaarruimteRekenhulp::IsGevuld(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && !IsLeeg(); });
}

// Signals an aid that has been started but not confirmed; its margin does not count in the row
// until ACTOkay has run.
EVariant CJaarruimteRekenhulp::ERRGevuldEnNietDone(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bool(IsGevuld()) && !Bool(Done()));
}

EVariant CJaarruimteRekenhulp::ACTOkay(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(true);
    // Confirming without an answer to the first question drops the taken-over mark, so this mark
    // no longer keeps the aid from being empty.
    if (Bool(bOvergenomen) && !wiaVraag(0)->Beantwoord()) bOvergenomen = EVariant(false);
    if (!Bool(bDone)) {
        Done(EVariant(true), true, false);
        // The row's memoised margin depends on Done, so earlier results have to go once it
        // changes.
        Cache::Reset();
    }
    return EVariant(true);
}

EVariant ZQCJaarruimteRekenhulp::ACTOkay(const EVariant& v, bool raw, bool notify) {
    // The prefilled mark is dropped before the base call, so that a cache reset there also clears
    // results based on the mark.
    if (Valid() && Bool(bVooringevuld) && !wiaVraag(0)->Beantwoord())
        bVooringevuld = EVariant(false);
    return CJaarruimteRekenhulp::ACTOkay(v, raw, notify);
}

// ---- The margin ----

EVariant CJaarruimteRekenhulp::HLPInkomsten() {
    return Memo([&] {
        EVariant som = LeegBedrag();
        if (!Valid()) return som;
        CBlkJaarruimte* blok = blkJaarruimte(0);
        som = blok->winstUitOnderneming(0)->Bedrag();
        som += blok->toenameOudedagreserve(0)->Bedrag();
        som += blok->HuidigeDienst();
        som += blok->VroegereDienst();
        som += blok->BuitenlandseDienst();
        som += blok->bijtellingAuto(0)->Bedrag();
        som += blok->OverigeInk();
        som += blok->InkVermogen();
        som += blok->Uitkeringen();
        return som;
    });
}

EVariant CJaarruimteRekenhulp::HLPAftrekEnAfnames() {
    return Memo([&] {
        EVariant som = LeegBedrag();
        if (!Valid()) return som;
        CBlkJaarruimte* blok = blkJaarruimte(0);
        som = blok->ReisaftrekOV();
        som += blok->zeedagenAftrek(0)->Bedrag();
        som += blok->afnameOudedagreserve(0)->Bedrag();
        return som;
    });
}

EVariant CJaarruimteRekenhulp::HLPPremiegrondslagZonderAOW() {
    if (!Valid()) return LeegBedrag();
    return HLPInkomsten() - HLPAftrekEnAfnames();
}

// Takes the franchise off the income and keeps the result between the year's minimum and maximum.
// For example, income of 40,000 less 2,000 in deductions and a franchise of 11,000 gives 27,000;
// if the maximum were 25,000, the result would be 25,000. It stays empty until the questions
// before the income block are settled.
EVariant CJaarruimteRekenhulp::HLPPremiegrondslag() {
    if (!Valid() || !blkJaarruimte(0)->Valid()) return LeegBedrag();
    const EVariant grondslag = HLPPremiegrondslagZonderAOW() - box1::Bedrag(m_franchise);
    const EVariant minimum = box1::Bedrag(m_mingrondslag);
    const EVariant maximum = box1::Bedrag(m_maxgrondslag);
    if (grondslag < minimum) return minimum;
    if (grondslag > maximum) return maximum;
    return grondslag;
}

// The percentage is multiplied in as it is, without dividing by 100, so it has to be a fraction.
// With 0.2, a basis of 27,000 gives 5,400, and a maximum of 5,000 brings that down to 5,000.
// Rounding comes before the cap, so the result can't be rounded past the maximum.
EVariant CJaarruimteRekenhulp::HLPNormbedrag() {
    if (!Valid()) return LeegBedrag();
    EVariant norm = HLPPremiegrondslag() * EVariant(m_percentage);
    norm = kit::NaarBoven(norm);
    const EVariant maximum = box1::Bedrag(m_jaarruimtemax);
    if (norm > maximum) return maximum;
    return norm;
}

EVariant CJaarruimteRekenhulp::HLPPensioenaangroeiMaalFactor() {
    if (!Valid()) return LeegBedrag();
    EVariant bedrag = pensioenAangroei(0)->Bedrag() * EVariant(m_factor);
    // Rounding to cents first removes the small error of multiplying by a double. A product of
    // 2,249.9999999 becomes 2,250.00 and then 2,250; rounding down at once would lose a whole
    // euro. A real fraction is still dropped: 2,250.75 gives 2,250.
    EWaarde::Round(bedrag, AFR_HALF, 2);
    EWaarde::Round(bedrag, AFR_BENEDEN, 0);
    return bedrag;
}

EVariant CJaarruimteRekenhulp::HLPToenMinAfnOudedagreserve() {
    if (!Valid()) return LeegBedrag();
    CBlkJaarruimte* blok = blkJaarruimte(0);
    EVariant verschil =
        blok->toenameOudedagreserve(0)->Bedrag() - blok->verplAfnOudedagreserve(0)->Bedrag();
    // A decrease larger than the increase counts as 0; a negative value would lower the
    // corrections and so raise the margin.
    if (verschil < EVariant(0L)) verschil = EVariant(0L);
    return verschil;
}

// Everything that is taken off the norm amount. The last two amounts belong to questions that are
// asked only for years before the tax year.
EVariant CJaarruimteRekenhulp::HLPTotaalCorrectiesPremiegrondslag() {
    if (!Valid()) return LeegBedrag();
    EVariant som = HLPPensioenaangroeiMaalFactor();
    som += HLPToenMinAfnOudedagreserve();
    som += reedsAfgetrokkenLijfrente(0)->Bedrag();
    som += werknemersSpaarregeling(0)->Bedrag();
    return som;
}

// Norm amount less corrections, never below 0: 5,000 less 6,200 gives 0. This does not look at
// whether the aid is confirmed; the row tests that before it uses the amount.
EVariant CJaarruimteRekenhulp::HLPJaarruimte(const EVariant&, bool, bool) {
    if (!Valid()) return LeegBedrag();
    EVariant ruimte = HLPNormbedrag() - HLPTotaalCorrectiesPremiegrondslag();
    if (ruimte < EVariant(0L)) ruimte = EVariant(0L);
    return ruimte;
}

// ---- Texts ----

EVariant CJaarruimteRekenhulp::TXTJaar(const EVariant&, bool, bool) {
    // The validity test is needed before the field is read, as it is what loads m_jaartal.
    return Valid() ? Getal(m_jaartal) : EVariant(AD_STRING);
}

EVariant CJaarruimteRekenhulp::TXTJaar1(const EVariant&, bool, bool) {
    return Valid() ? Getal(m_jaar1) : EVariant(AD_STRING);
}

// Repeats the subtraction because HLPJaarruimte has already lifted a negative result to 0. The
// note appears only when the difference is below 0; a margin of exactly 0 gets none.
EVariant CJaarruimteRekenhulp::TXTMinimaalNul(const EVariant&, bool, bool) {
    EVariant tekst(AD_STRING);
    if (!Valid() || !(HLPNormbedrag() - HLPTotaalCorrectiesPremiegrondslag() < EVariant(0L)))
        return tekst;
    tekst = EVariant(" (minimaal ");
    tekst += CGOM::getGOM()->txt(0)->FormatBedrag(EVariant(0L));
    tekst += EVariant(")");
    return tekst;
}

EVariant CJaarruimteRekenhulp::TXTNietGebruikte(const EVariant&, bool, bool) {
    if (!Valid() || m_jaartal == kit::Jaar()) return EVariant(AD_STRING);
    // The leading space belongs to the text: the fragment is placed straight after a word, and the
    // empty variant then leaves no double space.
    return EVariant(" niet-gebruikte");
}

namespace {

// The partner of a joint return is the selected person.
bool PartnerGezamenlijkGekozen() {
    return CBox1::Gezamenlijk() && ModelHost::get().IsSelectedPartner();
}

}  // namespace

// Addresses the user with "uw", but uses "de" when the partner of a joint return is selected;
// TXTVanNaamFiPa tests the same condition and supplies the matching " van " with the partner's
// name.
EVariant CJaarruimteRekenhulp::TXTUwDe(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return EVariant(PartnerGezamenlijkGekozen() ? "de" : "uw");
}

EVariant CJaarruimteRekenhulp::TXTUwDeUpper(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return EVariant(PartnerGezamenlijkGekozen() ? "De" : "Uw");
}

EVariant CJaarruimteRekenhulp::TXTVanNaamFiPa(const EVariant&, bool, bool) {
    EVariant tekst(AD_STRING);
    if (!Valid() || !PartnerGezamenlijkGekozen()) return tekst;
    tekst = EVariant(" van ");
    tekst += CGOM::getGOM()->NaamPartner();
    return tekst;
}

EVariant CJaarruimteRekenhulp::TXTOfAlsNietgebruikteJaarruimteJaar(const EVariant&, bool, bool) {
    // Left out for the tax year and the year before it. With tax year 2012, 2010 is the latest
    // year that is named.
    if (!Valid() || m_jaartal >= kit::Jaar() - 1) return EVariant(AD_STRING);
    return EVariant((" of als niet-gebruikte jaarruimte " + std::to_string(m_jaartal)).c_str());
}

EVariant CJaarruimteRekenhulp::TXTofUwAangfteJaar3tm4PremiesAfgetrokken(const EVariant&, bool,
                                                                        bool) {
    const EVariant gekozen = GekozenJaar();
    if (!Valid() || gekozen.IsNil()) return EVariant(AD_STRING);
    const int jaar = Int(gekozen);
    const int belastingjaar = kit::Jaar();
    auto* aangifte = static_cast<ZQCACAangifte*>(Regel()->Blok()->Sectie()->Box1()->Base());
    std::string tekst =
        Bool(aangifte->IsAangever()) ? " of in uw aangifte " : " of in de aangifte ";
    // With tax year 2012, chosen year 2008 gives "2009 tot en met 2011" and 2010 gives just
    // "2011". For 2011 and 2012 no return lies in between, so the text is empty, and the -1 in
    // m_jaar3 is never printed.
    if (jaar < belastingjaar - 2) {
        tekst += std::to_string(m_jaar3) + " tot en met " + std::to_string(belastingjaar - 1);
    } else if (jaar == belastingjaar - 2) {
        tekst += std::to_string(m_jaar3);
    } else {
        return EVariant(AD_STRING);
    }
    tekst += " premies afgetrokken als niet-gebruikte jaarruimte " + std::to_string(jaar);
    return EVariant(tekst.c_str());
}

EVariant CJaarruimteRekenhulp::VISJaarIsBelJaar(const EVariant&, bool, bool) {
    return EVariant(Valid() && m_jaartal == kit::Jaar());
}

// ---- The inputs ----

namespace {

// The cast is unchecked, so this may be used only for inputs created directly under the aid.
// Inputs inside the income block have that block as their base and need BlokVan.
CJaarruimteRekenhulp* HulpVan(Component* invoer) {
    return static_cast<CJaarruimteRekenhulp*>(invoer->Base());
}

CBlkJaarruimte* BlokVan(Component* invoer) {
    return static_cast<CBlkJaarruimte*>(invoer->Base());
}

// Tells whether a question and its amount are settled, which opens the next question: either the
// answer is no, or an amount is filled in. A yes without an amount keeps the chain closed.
bool NeeOfBedrag(CVraag* vraag, CBedrag* bedrag) {
    return vraag->Nee() || !bedrag->Bedrag().IsNil();
}

bool VoorBelastingjaar(CJaarruimteRekenhulp* hulp) {
    // Reads a field that the aid's Valid() loads, so callers test that first.
    return hulp->GetJaartal() < kit::Jaar();
}

}  // namespace

bool CPensioenAangroeiVraag::Valid() {
    // Either answer to the first question opens this one; yes or no matters only for the amounts
    // in the income block.
    return Memo([&] { return HulpVan(this)->Valid() && HulpVan(this)->wiaVraag(0)->Beantwoord(); });
}

bool CPensioenAangroei::Valid() {
    return Memo(
        [&] { return HulpVan(this)->Valid() && HulpVan(this)->pensioenAangroeiVraag(0)->Ja(); });
}

// Needs a year before the tax year as well as a settled pension question.
bool CReedsAfgetrokkenLijfrenteVraag::Valid() {
    return Memo([&] {
        CJaarruimteRekenhulp* hulp = HulpVan(this);
        return hulp->Valid() && VoorBelastingjaar(hulp) &&
               NeeOfBedrag(hulp->pensioenAangroeiVraag(0), hulp->pensioenAangroei(0));
    });
}

bool CReedsAfgetrokkenLijfrente::Valid() {
    return Memo([&] {
        return HulpVan(this)->Valid() && HulpVan(this)->reedsAfgetrokkenLijfrenteVraag(0)->Ja();
    });
}

bool CWerknemersSpaarregelingVraag::Valid() {
    return Memo([&] {
        CJaarruimteRekenhulp* hulp = HulpVan(this);
        return hulp->Valid() && VoorBelastingjaar(hulp) &&
               NeeOfBedrag(hulp->reedsAfgetrokkenLijfrenteVraag(0),
                           hulp->reedsAfgetrokkenLijfrente(0));
    });
}

bool CWerknemersSpaarregeling::Valid() {
    return Memo([&] {
        return HulpVan(this)->Valid() && HulpVan(this)->werknemersSpaarregelingVraag(0)->Ja();
    });
}

CJaarruimteRekenhulp* CBlkJaarruimte::Hulp() const {
    return static_cast<CJaarruimteRekenhulp*>(Base());
}

void CBlkJaarruimte::Create() {
    winstUitOnderneming.Create(this, "winstUitOnderneming", 1);
    toenameOudedagreserve.Create(this, "toenameOudedagreserve", 1);
    bijtellingAuto.Create(this, "bijtellingAuto", 1);
    zeedagenAftrek.Create(this, "zeedagenAftrek", 1);
    afnameOudedagreserve.Create(this, "afnameOudedagreserve", 1);
    verplAfnOudedagreserveVraag.Create(this, "verplAfnOudedagreserveVraag", 1);
    verplAfnOudedagreserve.Create(this, "verplAfnOudedagreserve", 1);
}

bool CBlkJaarruimte::Valid() {
    return Memo([&] {
        CJaarruimteRekenhulp* hulp = Hulp();
        if (!hulp->Valid()) return false;
        // The last question differs per year: for an earlier year it is the spaarregeling
        // question, for the tax year the pension question, since the ones after it never open
        // then.
        if (VoorBelastingjaar(hulp))
            return NeeOfBedrag(hulp->werknemersSpaarregelingVraag(0),
                               hulp->werknemersSpaarregeling(0));
        return NeeOfBedrag(hulp->pensioenAangroeiVraag(0), hulp->pensioenAangroei(0));
    });
}

// Takes a yes to the first question, where the rest of the income block also opens after a no.
bool CBlkJaarruimteOndernemerBedrag::Valid() {
    return Memo([&] { return BlokVan(this)->Valid() && BlokVan(this)->Hulp()->wiaVraag(0)->Ja(); });
}

bool CBijtellingAuto::Valid() {
    // GetJaar1() is the income year, one before the chosen year, so this input is open up to and
    // including chosen year 2006. The block's validity comes first because it ensures the year is
    // loaded.
    return BlokVan(this)->Valid() &&
           BlokVan(this)->Hulp()->GetJaar1() <= kLaatsteJaarBijtellingAuto;
}

bool CZeedagenAftrek::Valid() {
    return BlokVan(this)->Valid() && BlokVan(this)->Hulp()->GetJaar1() < kEersteJaarZonderZeedagen;
}

bool CVerplAfnOudedagreserveVraag::Valid() {
    return Memo([&] {
        // The follow-up question makes sense only once a decrease has been entered, so it waits
        // for a valid, filled amount.
        CBlkJaarruimteOndernemerBedrag* afname = BlokVan(this)->afnameOudedagreserve(0);
        return BlokVan(this)->Valid() && afname->Valid() && !afname->Bedrag().IsNil();
    });
}

bool CVerplAfnOudedagreserve::Valid() {
    return Memo([&] {
        return BlokVan(this)->Valid() && BlokVan(this)->verplAfnOudedagreserveVraag(0)->Ja();
    });
}

EVariant CVerplAfnOudedagreserve::ERRTeHoog(const EVariant&, bool, bool) {
    // The two amounts may be equal: with a decrease of 500, an entry of 500 passes and 501 is
    // reported.
    return Memo(
        [&] { return Valid() && Bedrag() > BlokVan(this)->afnameOudedagreserve(0)->Bedrag(); });
}

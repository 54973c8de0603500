/*
 * Works out which amounts to set off apply for the declarant and the partner, and gives the form
 * their totals, texts, error flags and message rows. Applicability runs from the top down: the
 * section's Valid() looks at the returns, the questions and tick boxes build on it, and the
 * losses, assessments, source tax, dividend and gaming parts read those answers. In a joint return
 * a section also reads the other person's tick boxes. Dividend blocks and rows carry marks of a
 * pre-filled take-over, which steer the notes and the warning about removed ticks.
 */
#include "form/foreign/Verrekenen.h"

#include <array>
#include <cstring>

#include "form/box1/Box1.h"
#include "form/box1/Resultaat.h"
#include "form/foreign/VerrekenRegels.h"
#include "form/return/KitAangifte.h"
#include "form/return/ZQCAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/return/division/Verdeling.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/FileMessages.h"
#include "runtime/model/ModelHost.h"
#include "runtime/model/Transaction.h"
#include "runtime/text/TxtRepl.h"

namespace {

// Reads the declarant's return, also when a partner's section asks. Without a root the answer is
// false, so callers can use it before checking the root themselves.
bool Gezamenlijk() {
    ZQCAGOM* root = ZQCAGOM::Root();
    return root && Bool(root->Aangever()->GezamenlijkeAangifte());
}

// Fits only components that hang directly under the section, such as its tick boxes. The cast is
// unchecked, so a component one level deeper has to take Base() twice, as the two assessment parts
// do.
CTeVerrekenenBedragen* SectieVan(Component* c) {
    return static_cast<CTeVerrekenenBedragen*>(c->Base());
}

// The per-person tick box applies: its section applies, the shared question is ticked and the
// declarant's return is joint.
bool CheckGeldt(Component* check, CBool* vraag) {
    return check->Base()->Valid() && vraag->Ja() && Gezamenlijk();
}

// A tick box's value read plainly (a tick box that does not apply reads not ticked).
bool Gezet(CBool* vinkje) {
    return Bool(vinkje->Geselecteerd());
}

// The question or, where this person's tick box applies, that tick box decides.
bool VraagOfVinkje(CBool* vinkje, CBool* vraag) {
    return vinkje->Valid() ? Gezet(vinkje) : vraag->Ja();
}

// Gives an empty name when there is no root object or no text object, so the texts built with it
// still come out, only without a name.
std::string NaamFiPa() {
    CTxtRepl* txt = CGOM::mGOM ? CGOM::mGOM->txt(0) : nullptr;
    return txt ? txt->NaamFiPa().Get() : std::string();
}

// A current value counts as removed when empty or false; the none value does not count.
bool NietGezet(const EVariant& waarde) {
    return !waarde.IsNone() && !Bool(waarde);
}

// Some full row of the person's pre-filled provisional assessments has the tax type of the rule.
bool VavtMet(ZQCACAangifte* persoon, const char* regel) {
    // The block is looked up by a path of names. If that path gives nothing or something other
    // than a CBlok, the cast yields null and the answer is false.
    auto* blok = dynamic_cast<CBlok*>(modelpad::Kind(persoon, {"ovix", "VAVT"}));
    if (!blok) return false;
    const int n = blok->AantalVolleRegels();
    // Reads from the front: with 3 full rows, indexes 0 to 2 are tried. This counts on full rows
    // standing before the others. The second bound keeps the index inside the block whatever the
    // count says.
    for (int i = 0; i < n && i < blok->MaxAantalRegels(); ++i) {
        if (Bool(modelpad::Lees(blok->regels(static_cast<unsigned short>(i)), regel))) return true;
    }
    return false;
}

}  // namespace

// The way to reach a given person's section from elsewhere. The unchecked cast needs the return to
// hold a ZQCTeVerrekenenBedragen in item 0.
ZQCTeVerrekenenBedragen* VerrekenenVan(ZQCACAangifte* aangifte) {
    return static_cast<ZQCTeVerrekenenBedragen*>(aangifte->teVerrekenenBedragen.Item(0));
}

// ---- Questions and tick boxes ----

bool CKansspelbelastingVraag::Valid() {
    // Hangs on the declarant's work-income question in box 1: unless that is answered yes, the
    // gaming-tax question does not apply, for the partner's section either.
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        return root && Base()->Valid() && root->Aangever()->box1(0)->resultaatArbeidVraag(0)->Ja();
    });
}

// Adds a condition per person to CheckGeldt: this person's own work-income tick box in box 1 must
// be ticked. The gaming-tax tick box can therefore apply to one partner and not to the other,
// which ERRKansspelbelasting takes into account.
bool CKansspelbelastingCheck::Valid() {
    return Memo([&] {
        CTeVerrekenenBedragen* sectie = SectieVan(this);
        return CheckGeldt(this, sectie->kansspelbelastingVraag(0)) &&
               sectie->Aangifte()->box1(0)->resultaatArbeidCheck(0)->Ja();
    });
}

bool CVerliezenCheck::Valid() {
    return Memo([&] { return CheckGeldt(this, SectieVan(this)->verliezenVraag(0)); });
}

bool CVoorlopigeAanslagTeruggaafZQPVCheck::Valid() {
    return Memo(
        [&] { return CheckGeldt(this, SectieVan(this)->voorlopigeAanslagTeruggaafZQPVVraag(0)); });
}

// Does not use CheckGeldt, because it looks at the partner's joint-return flag where CheckGeldt
// looks at the declarant's. CTeVerrekenenVATZVW::Valid() has an extra test for the case where the
// two differ.
bool CVoorlopigeAanslagTeruggaafZVWCheck::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        return root && Base()->Valid() &&
               SectieVan(this)->voorlopigeAanslagTeruggaafZVWVraag(0)->Ja() &&
               Bool(root->Partner()->GezamenlijkeAangifte());
    });
}

bool ZQCBronheffingCheck::Valid() {
    return Memo([&] { return CheckGeldt(this, SectieVan(this)->bronheffingVraag(0)); });
}

// ---- Losses ----

bool CTeVerrekenenVerliezen::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<CTeVerrekenenBedragen*>(Base());
        if (!sectie->Valid()) return false;
        // A declarant who files alone has no tick box to go by, so the question decides. In the
        // other cases the losses show only for a person whose own tick box applies and is ticked.
        if (sectie->IsVanAangever() && !Gezamenlijk()) return sectie->verliezenVraag(0)->Ja();
        CBool* vinkje = sectie->verliezenCheck(0);
        return vinkje->Valid() && Gezet(vinkje);
    });
}

// ---- Provisional assessments ----

void CTeVerrekenenVAT::Create() {
    teVerrekenenVATZQPV.Create(this, "teVerrekenenVATZQPV", 1);
    teVerrekenenVATZVW.Create(this, "teVerrekenenVATZVW", 1);
}

// The umbrella over both kinds of assessment: one of the two is enough. Its children call
// Base()->Valid() first and then test their own question or tick box, so this result must stay at
// least as wide as theirs.
bool CTeVerrekenenVAT::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<CTeVerrekenenBedragen*>(Base());
        if (!sectie->Valid()) return false;
        if (sectie->IsVanAangever() && !Gezamenlijk()) {
            return sectie->voorlopigeAanslagTeruggaafZQPVVraag(0)->Ja() ||
                   sectie->voorlopigeAanslagTeruggaafZVWVraag(0)->Ja();
        }
        CBool* zqpv = sectie->voorlopigeAanslagTeruggaafZQPVCheck(0);
        CBool* zvw = sectie->voorlopigeAanslagTeruggaafZVWCheck(0);
        return (zqpv->Valid() || zvw->Valid()) && (Gezet(zqpv) || Gezet(zvw));
    });
}

bool CTeVerrekenenVATZQPV::Valid() {
    return Memo([&] {
        if (!Base()->Valid()) return false;
        // Two levels up: the direct parent is the assessments part, and the section with the
        // questions is above it.
        auto* sectie = static_cast<CTeVerrekenenBedragen*>(Base()->Base());
        return VraagOfVinkje(sectie->voorlopigeAanslagTeruggaafZQPVCheck(0),
                             sectie->voorlopigeAanslagTeruggaafZQPVVraag(0));
    });
}

// The flag needs both amounts above 0 at once: 100 and 50 raise it, 100 and 0 do not.
EVariant CTeVerrekenenVATZQPV::ERRBetaaldEnOntvangen(const EVariant&, bool, bool) {
    return EVariant(Valid() && verrekenen::BetaaldEnOntvangen(BedragVA(), BedragVT()));
}

bool CTeVerrekenenVATZVW::Valid() {
    return Memo([&] {
        if (!Base()->Valid()) return false;
        auto* sectie = static_cast<CTeVerrekenenBedragen*>(Base()->Base());
        CBool* vinkje = sectie->voorlopigeAanslagTeruggaafZVWCheck(0);
        if (vinkje->Valid()) return Gezet(vinkje);
        // Unlike VraagOfVinkje, a joint return without an applicable tick box gives false here and
        // does not fall back on the question. The question counts only when the declarant's return
        // is not joint.
        return !Gezamenlijk() && sectie->voorlopigeAanslagTeruggaafZVWVraag(0)->Ja();
    });
}

// ---- EU source tax ----

bool ZQCBronLand::NextIsInFilter() {
    const CKeuzeRegel* r = HuidigeRegel();
    return r && LandHeeftVlag(*r, 'B');
}

void ZQCRegelBronheffing::Create() {
    land.Create(this, "land", 1);
}

// Full needs both the amount and the country, and IsLeeg needs both to be missing. A row with only
// one of them is neither full nor empty, so the two are not each other's opposite.
bool ZQCRegelBronheffing::IsVol() {
    return Valid() && !Bronheffing().IsNil() && !land(0)->Antwoord().IsNil();
}

bool ZQCRegelBronheffing::IsLeeg() {
    return Valid() && Bronheffing().IsNil() && land(0)->Antwoord().IsNil();
}

void ZQCBlokBronheffing::Create() {
    MaakRegels<ZQCRegelBronheffing>();
    CBlok::Create();
}

bool ZQCBlokBronheffing::Valid() {
    return Base()->Valid();
}

void ZQCTeVerrekenenBronheffing::Create() {
    blok.Create(this, "blok", 1);
}

bool ZQCTeVerrekenenBronheffing::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<CTeVerrekenenBedragen*>(Base());
        if (!sectie->Valid()) return false;
        return VraagOfVinkje(sectie->bronheffingCheck(0), sectie->bronheffingVraag(0));
    });
}

EVariant ZQCTeVerrekenenBronheffing::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal(WS_BEDRAG);
        if (!Valid()) return totaal;
        ZQCBlokBronheffing* b = blok(0);
        // Goes through all rows up to the maximum and not just the full ones, so an amount whose
        // country has not been chosen yet already counts in the total.
        for (int i = 0; i < b->MaxAantalRegels(); ++i)
            totaal += b->regels(static_cast<unsigned short>(i))->Bronheffing();
        return totaal;
    });
}

// ---- Dividend tax ----

bool CRegelDividendbelasting::IsVol() {
    return Valid() && !Omschrijving().IsNil() && !rekening(0)->Nr().IsNil() && !Bedrag().IsNil();
}

// Both marks start as false. Passing a value to such an accessor writes it, while passing
// NULLVariant, as evtAfterSetValue does below, reads it back.
void ZQCEnOfRekening::InitData() {
    CRekeningLang::InitData();
    IsEnOf(EVariant(false), true);
    IsVanKind(EVariant(false), true);
}

void ZQCEnOfRekening::evtAfterSetValue(MemberFn member) {
    CRekeningLang::evtAfterSetValue(member);
    // Only a change of the account number goes on. The marks describe the holders of the old
    // number, so they no longer hold once another number is entered.
    if (!Valid() || !Nr_CMP(member)) return;
    if (Bool(IsEnOf(EVariant::NULLVariant, true))) IsEnOf(EVariant(false), true);
    if (Bool(IsVanKind(EVariant::NULLVariant, true))) IsVanKind(EVariant(false), true);
    // Editing the number counts as editing the row, but the row's own handler watches only the
    // description and the amount. This call covers the third field. The cast relies on this
    // account hanging directly under a ZQCRegelDividendbelasting, which creates it.
    static_cast<ZQCRegelDividendbelasting*>(Base())->ResetVooringevuld();
}

// The account is created with its specialised type before the base Create runs. Keep this order,
// since the marks and the reset on a changed number live in that type.
void ZQCRegelDividendbelasting::Create() {
    rekening.Create<ZQCEnOfRekening>(this, "rekening", 1);
    CRegelDividendbelasting::Create();
}

void ZQCRegelDividendbelasting::evtAfterSetValue(MemberFn member) {
    CRegelDividendbelasting::evtAfterSetValue(member);
    if (Valid() && (Omschrijving_CMP(member) || Bedrag_CMP(member))) ResetVooringevuld();
}

// Clears the take-over marks only once the whole row is empty. Wiping the amount while the
// description is still there keeps both marks; wiping the last filled field drops them, and what
// is typed next counts as the user's own.
void ZQCRegelDividendbelasting::ResetVooringevuld() {
    if (!Valid() || !IsLeeg()) return;
    OVIXvoorgevuld(EVariant(false), true);
    BedragVooringevuld(EVariant(false), true);
}

// True for a child without declarant or partner as holder. With a child and a parent together,
// both this and HulpGeenKinderenRekeninghouder are false, and on a row that does not apply both
// are false as well.
bool ZQCRegelDividendbelasting::HulpAlleenKinderenRekeninghouder() {
    return Valid() && Bool(bIsRekeningKind) && !Bool(bIsRekeningAangever) &&
           !Bool(bIsRekeningPartner);
}

bool ZQCRegelDividendbelasting::HulpGeenKinderenRekeninghouder() {
    return Valid() && !Bool(bIsRekeningKind);
}

namespace {

// Copies the marks of the row into a plain struct, so the choice of wording and note can be made
// without the form objects. The NULLVariant arguments make these calls read and not write.
verrekenen::Houders HoudersVan(ZQCRegelDividendbelasting* r) {
    verrekenen::Houders h;
    h.aangever = Bool(r->IsRekeningAangever(EVariant::NULLVariant, true));
    h.partner = Bool(r->IsRekeningPartner(EVariant::NULLVariant, true));
    h.kind = Bool(r->IsRekeningKind(EVariant::NULLVariant, true));
    h.dubbel = Bool(r->DubbeleRekening(EVariant::NULLVariant, true));
    h.dubbelAangeverMetPartner = Bool(r->DubbeleRekeningAangeverMetPartner());
    h.enOf3 = Bool(r->EnOfRekening3());
    return h;
}

// Only a ZQCGOM root can answer this. Any other root fails the cast and counts as no download
// partner, which in DeelTekst rules out the joint wording.
bool PartnerIsDownloadpartner() {
    ZQCGOM* root = dynamic_cast<ZQCGOM*>(ZQCAGOM::Root());
    return root && root->Partner()->HLPPartnerIsOVIXDownloadpartner();
}

}  // namespace

EVariant ZQCRegelDividendbelasting::TXTUwDeelDeelFipaDeelGezamenlijk(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return kit::Tekst(
        verrekenen::DeelTekst(HoudersVan(this), PartnerIsDownloadpartner(), NaamFiPa()));
}

// One place picks the note and the four VIS rules below compare against its number. Because it is
// a single value, at most one of the three specific notes shows for a row.
int ZQCRegelDividendbelasting::Notitie() {
    if (!Valid()) return static_cast<int>(verrekenen::Notitie::kGeen);
    return static_cast<int>(
        verrekenen::RegelNotitie(Bool(OVIXvoorgevuld(EVariant::NULLVariant, true)),
                                 Bool(BedragVooringevuld()), HoudersVan(this)));
}

EVariant ZQCRegelDividendbelasting::VISIngehoudenDiviBelastingEnOfRekeningGezamenlijk(
    const EVariant&, bool, bool) {
    return EVariant(Notitie() == static_cast<int>(verrekenen::Notitie::kGezamenlijk));
}

EVariant ZQCRegelDividendbelasting::VISIngehoudenDiviBelastingMinderjarigKind(const EVariant&, bool,
                                                                              bool) {
    return EVariant(Notitie() == static_cast<int>(verrekenen::Notitie::kMinderjarigKind));
}

EVariant ZQCRegelDividendbelasting::VISIngehoudenDiviBelastingEnOfRekening(const EVariant&, bool,
                                                                           bool) {
    return EVariant(Notitie() == static_cast<int>(verrekenen::Notitie::kEnOf));
}

// True whenever one of the three specific notes is, since it tests for anything other than kGeen.
// A new note added to the enum would show up here without further change.
EVariant ZQCRegelDividendbelasting::VISRegelTekst(const EVariant&, bool, bool) {
    return EVariant(Notitie() != static_cast<int>(verrekenen::Notitie::kGeen));
}

void CDividendbelasting::Create() {
    MaakRegels<CRegelDividendbelasting>();
    CBlokOmschrRekBedrag::Create();
}

// There is no tick box per person for dividend tax: the question alone decides once the section
// applies.
bool CDividendbelasting::Valid() {
    return Memo([&] {
        auto* deel = static_cast<CTeVerrekenenDividendOfKansspelbelasting*>(Base());
        CTeVerrekenenBedragen* sectie = deel->Sectie();
        return sectie->Valid() && sectie->dividendbelastingVraag(0)->Ja();
    });
}

// The block has a take-over mark of its own, next to those on its rows.
// DividendbelastingViaOVIXGevuld and OntvinkAanmerkelijkBelang read this one.
void ZQCDividendbelasting::InitData() {
    OVIXvoorgevuld(EVariant(false), true);
    CDividendbelasting::InitData();
}

void ZQCDividendbelasting::Create() {
    MaakRegels<ZQCRegelDividendbelasting>();
    CDividendbelasting::Create();
}

EVariant ZQCDividendbelasting::VISAanmerkelijkBelang(const EVariant&, bool, bool) {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!Valid() || !root) return false;
        const EVariant antwoord = modelpad::LeesOp(root->Aangever(), "box2", "cAanmBelang");
        // The answer is looked up by name in the declarant's box 2 and may be missing, so it is
        // tested for nil before it is read as a character.
        return !antwoord.IsNil() && Char(antwoord) == 'J';
    });
}

// Looks at both persons, whoever owns this block. The test is whether a total is given, not
// whether it is above 0.
EVariant ZQCDividendbelasting::VISInkomstenUitOverigWerk(const EVariant&, bool, bool) {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!Valid() || !root) return false;
        return !root->Aangever()->box1(0)->resultaatArbeid(0)->Totaal().IsNil() ||
               !root->Partner()->box1(0)->resultaatArbeid(0)->Totaal().IsNil();
    });
}

EVariant ZQCDividendbelasting::VISLetOpMaxGevuldOvix(const EVariant&, bool, bool) {
    return Memo([&] {
        // Looks at the last row only: with a maximum of 20 that is index 19. A take-over mark
        // there means the pre-filled data reached the end of the block.
        return Valid() &&
               Bool(regels(static_cast<unsigned short>(MaxAantalRegels() - 1))->OVIXvoorgevuld());
    });
}

EVariant ZQCDividendbelasting::TXTUwNaamNaamVanNaamFiPa(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return kit::HeleJaarFiscalePartner() ? kit::Tekst("naam van uzelf of " + NaamFiPa())
                                         : kit::Tekst("uw naam");
}

EVariant ZQCDividendbelasting::TXTHadHadden(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return kit::HeleJaarFiscalePartner() ? kit::Tekst("hadden") : kit::Tekst("had");
}

EVariant ZQCDividendbelasting::TXTOuderlijkGezag(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegTekst();
        return kit::HeleJaarFiscalePartner()
                   ? kit::Tekst("het ouderlijk gezag van u en " + NaamFiPa())
                   : kit::Tekst("uw ouderlijk gezag");
    });
}

// Needs both the declarant's yes in box 2 and a take-over on the block. If either is missing the
// rule answers false.
EVariant ZQCDividendbelasting::OntvinkAanmerkelijkBelang(const EVariant&, bool, bool) {
    return EVariant(Bool(VISAanmerkelijkBelang()) &&
                    Bool(OVIXvoorgevuld(EVariant::NULLVariant, true)));
}

// ---- Gaming tax ----

namespace {

// Expects a field directly under the dividend-or-gaming part. Both gaming-tax fields are created
// there.
CTeVerrekenenDividendOfKansspelbelasting* DeelVan(Component* veld) {
    return static_cast<CTeVerrekenenDividendOfKansspelbelasting*>(veld->Base());
}

}  // namespace

bool CKansspelbelasting::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        CTeVerrekenenBedragen* sectie = DeelVan(this)->Sectie();
        if (!root || !sectie->Valid()) return false;
        // In a joint return this field stands for the declarant, so it follows the declarant's
        // tick box even when it sits in the partner's section. Reading the own section's tick box
        // here would mix up the two persons.
        if (Gezamenlijk()) return Gezet(VerrekenenVan(root->Aangever())->kansspelbelastingCheck(0));
        return sectie->kansspelbelastingVraag(0)->Ja();
    });
}

// The partner's counterpart of the field above. It exists only in a joint return and follows the
// partner's tick box, again whichever section holds it.
bool CKansspelbelastingPartner::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        return root && DeelVan(this)->Sectie()->Valid() && Gezamenlijk() &&
               Gezet(VerrekenenVan(root->Partner())->kansspelbelastingCheck(0));
    });
}

EVariant CKansspelbelasting::ERRVerplichtVeld(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bedrag().IsNil());
}

// ---- The dividend-or-gaming-tax part ----

void CTeVerrekenenDividendOfKansspelbelasting::Create() {
    dividendbelasting.Create(this, "dividendbelasting", 1, 2, 20);
    kansspelbelasting.Create(this, "kansspelbelasting", 1);
    kansspelbelastingPartner.Create(this, "kansspelbelastingPartner", 1);
}

// The specialised block goes first because the base Create names the same member with the plain
// type. DividendbelastingViaOVIXGevuld finds take-over marks only on a ZQCDividendbelasting.
void ZQCTeVerrekenenDividendOfKansspelbelasting::Create() {
    dividendbelasting.Create<ZQCDividendbelasting>(this, "dividendbelasting", 1, 2, 20);
    CTeVerrekenenDividendOfKansspelbelasting::Create();
}

CTeVerrekenenBedragen* CTeVerrekenenDividendOfKansspelbelasting::Sectie() const {
    return static_cast<CTeVerrekenenBedragen*>(Base());
}

// One applicable block is enough to show the part. The texts below then ask the blocks again to
// find out which taxes to name.
bool CTeVerrekenenDividendOfKansspelbelasting::Valid() {
    return Memo([&] {
        return dividendbelasting(0)->Valid() || kansspelbelasting(0)->Valid() ||
               kansspelbelastingPartner(0)->Valid();
    });
}

EVariant CTeVerrekenenDividendOfKansspelbelasting::TXTDividendEnOfKansspel(const EVariant&, bool,
                                                                           bool) {
    if (!Valid()) return kit::LeegTekst();
    // The two gaming-tax fields count as one: whether the declarant, the partner or both have it,
    // the word appears once.
    return kit::Tekst(verrekenen::DividendEnOfKansspel(
        dividendbelasting(0)->Valid(),
        kansspelbelasting(0)->Valid() || kansspelbelastingPartner(0)->Valid()));
}

EVariant CTeVerrekenenDividendOfKansspelbelasting::TXTDividendEnOfKansspelBelasting(const EVariant&,
                                                                                    bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return kit::Tekst(verrekenen::DividendEnOfKansspelBelasting(
        dividendbelasting(0)->Valid(),
        kansspelbelasting(0)->Valid() || kansspelbelastingPartner(0)->Valid()));
}

EVariant CTeVerrekenenDividendOfKansspelbelasting::TXTVanNaamAangEnOfFiPa(const EVariant&, bool,
                                                                          bool) {
    // The names below are read straight from the root object, so its absence has to be caught
    // here.
    if (!Valid() || !CGOM::mGOM) return kit::LeegTekst();
    verrekenen::VanNaamInvoer in;
    in.dividend = dividendbelasting(0)->Valid();
    in.heleJaarFiPa = kit::HeleJaarFiscalePartner();
    in.aangeverVeld = kansspelbelasting(0)->Valid();
    in.partnerVeld = kansspelbelastingPartner(0)->Valid();
    in.naamAangever = CGOM::mGOM->NaamAangever().Get();
    in.naamPartner = CGOM::mGOM->NaamPartner().Get();
    return kit::Tekst(verrekenen::VanNaam(in));
}

// ---- The section ----

ZQCACAangifte* CTeVerrekenenBedragen::Aangifte() const {
    return static_cast<ZQCACAangifte*>(Base());
}

bool CTeVerrekenenBedragen::IsVanAangever() const {
    return Bool(Aangifte()->IsAangever());
}

void CTeVerrekenenBedragen::Create() {
    _teVerrekenenDividendOfKansspelbelasting.Create(this, "teVerrekenenDividendOfKansspelbelasting",
                                                    1);
    teVerrekenenVerliezen.Create(this, "teVerrekenenVerliezen", 1);
    teVerrekenenVAT.Create(this, "teVerrekenenVAT", 1);
    _dividendbelastingVraag.Create(this, "dividendbelastingVraag", 1);
    _kansspelbelastingVraag.Create(this, "kansspelbelastingVraag", 1);
    _verliezenVraag.Create(this, "verliezenVraag", 1);
    _voorlopigeAanslagTeruggaafZQPVVraag.Create(this, "voorlopigeAanslagTeruggaafZQPVVraag", 1);
    _voorlopigeAanslagTeruggaafZVWVraag.Create(this, "voorlopigeAanslagTeruggaafZVWVraag", 1);
    _bronheffingVraag.Create(this, "bronheffingVraag", 1);
    kansspelbelastingCheck.Create(this, "kansspelbelastingCheck", 1);
    verliezenCheck.Create(this, "verliezenCheck", 1);
    voorlopigeAanslagTeruggaafZQPVCheck.Create(this, "voorlopigeAanslagTeruggaafZQPVCheck", 1);
    voorlopigeAanslagTeruggaafZVWCheck.Create(this, "voorlopigeAanslagTeruggaafZVWCheck", 1);
    bronheffingCheck.Create(this, "bronheffingCheck", 1);
}

// The partner's section applies only in a joint return, the declarant's also without one. Both
// need a root, a valid return above them and AangeverPartnerAanwezig. The parts, questions and
// rules in this section build on this answer.
bool CTeVerrekenenBedragen::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!root || !Base()->Valid() || !root->AangeverPartnerAanwezig()) return false;
        return IsVanAangever() || Gezamenlijk();
    });
}

// A section holds a field for each person. This picks the one that belongs to the section's owner,
// so that totals and message rows do not take the other person's amount.
CKansspelbelasting* CTeVerrekenenBedragen::EigenKansspelbelasting() const {
    CTeVerrekenenDividendOfKansspelbelasting* deel = teVerrekenenDividendOfKansspelbelasting(0);
    return IsVanAangever() ? deel->kansspelbelasting(0) : deel->kansspelbelastingPartner(0);
}

EVariant CTeVerrekenenBedragen::HLPTeVerrekenenDividendEnKansspelbelasting() {
    return Memo([&] {
        EVariant som(WS_BEDRAG);
        if (!Valid()) return som;
        // The dividend tax comes from the division between the partners and not from the block's
        // rows. With a share of 150 and an own gaming tax of 50 the result is 200.
        som += Aangifte()->verdeling(0)->dividendBelasting(0)->Bedrag();
        som += EigenKansspelbelasting()->Bedrag();
        return som;
    });
}

EVariant CTeVerrekenenBedragen::TeVerrekenenVerlies(Verlies soort) {
    CTeVerrekenenVerliezen* v = teVerrekenenVerliezen(0);
    switch (soort) {
        case Verlies::kBox1:
            return v->VerliezenBox1();
        case Verlies::kBox2:
            return v->VerliezenBox2();
        case Verlies::kBelastingkortingBox2In2001:
            // Leaves the switch for the return below it, so that every path ends in a value.
            break;
    }
    return v->BelastingkortingBox2In2001();
}

EVariant CTeVerrekenenBedragen::BERTeVerrekenenDividendEnKansspelbelasting(const EVariant&, bool,
                                                                           bool) {
    return HLPTeVerrekenenDividendEnKansspelbelasting();
}

EVariant CTeVerrekenenBedragen::BERTeVerrekenenDivOfKansspelbelOmschrijving(const EVariant& rij,
                                                                            bool, bool) {
    const auto i = verrekenen::BerRij(rij);
    if (!Valid() || !i) return kit::LeegTekst();
    // Row 20 is no row of the dividend block and must be handled before the block is indexed.
    // Other numbers that pass BerRij are 0 to 19 and go straight to the row with that index: 3
    // reads regels(3).
    if (*i == verrekenen::kKansspelRij) {
        return EigenKansspelbelasting()->Valid() ? kit::Tekst("Te verrekenen kansspelbelasting")
                                                 : kit::LeegTekst();
    }
    auto* blok = static_cast<CBlokOmschrRekBedrag*>(
        teVerrekenenDividendOfKansspelbelasting(0)->dividendbelasting(0));
    return blok->regels(static_cast<unsigned short>(*i))->Omschrijving();
}

EVariant CTeVerrekenenBedragen::BERTeVerrekenenDivOfKansspelbelRekeningNr(const EVariant& rij, bool,
                                                                          bool) {
    const auto i = verrekenen::BerRij(rij);
    // Gaming tax has no account number, so row 20 gets an empty text here, just as a row number
    // that BerRij refuses.
    if (!Valid() || !i || *i == verrekenen::kKansspelRij) return kit::LeegTekst();
    auto* blok = static_cast<CBlokOmschrRekBedrag*>(
        teVerrekenenDividendOfKansspelbelasting(0)->dividendbelasting(0));
    return blok->regels(static_cast<unsigned short>(*i))->rekening(0)->Nr();
}

EVariant CTeVerrekenenBedragen::BERTeVerrekenenDivOfKansspelbelBedrag(const EVariant& rij, bool,
                                                                      bool) {
    const auto i = verrekenen::BerRij(rij);
    // The empty answer is an amount here, where the two rules above return an empty text, so the
    // kind of value stays the same for the receiver.
    if (!Valid() || !i) return EVariant(WS_BEDRAG);
    if (*i == verrekenen::kKansspelRij) return EigenKansspelbelasting()->Bedrag();
    auto* blok = static_cast<CBlokOmschrRekBedrag*>(
        teVerrekenenDividendOfKansspelbelasting(0)->dividendbelasting(0));
    return blok->regels(static_cast<unsigned short>(*i))->Bedrag();
}

// True when a choice between the partners is open and neither has ticked; one tick by either
// person clears it. With ookAnder the other person's tick box may be the only one that applies.
// Example: own box not applicable, the other's applicable and unticked gives true with ookAnder
// and false without.
bool CTeVerrekenenBedragen::NiemandAangevinkt(CBool* eigen, CBool* ander, bool ookAnder) {
    return Valid() && (eigen->Valid() || (ookAnder && ander->Valid())) && !Gezet(eigen) &&
           !Gezet(ander);
}

EVariant CTeVerrekenenBedragen::ERRKansspelbelasting(const EVariant&, bool, bool) {
    // Passes true because the gaming-tax tick box can apply to just one of the two persons. The
    // message then appears in both sections and not only in that person's.
    return EVariant(
        NiemandAangevinkt(kansspelbelastingCheck(0), Ander()->kansspelbelastingCheck(0), true));
}

EVariant CTeVerrekenenBedragen::ERRVerliezen(const EVariant&, bool, bool) {
    return EVariant(NiemandAangevinkt(verliezenCheck(0), Ander()->verliezenCheck(0)));
}

EVariant CTeVerrekenenBedragen::ERRVoorlopigeAanslagTeruggaafZQPV(const EVariant&, bool, bool) {
    return EVariant(NiemandAangevinkt(voorlopigeAanslagTeruggaafZQPVCheck(0),
                                      Ander()->voorlopigeAanslagTeruggaafZQPVCheck(0)));
}

EVariant CTeVerrekenenBedragen::ERRVoorlopigeAanslagTeruggaafZVW(const EVariant&, bool, bool) {
    return EVariant(NiemandAangevinkt(voorlopigeAanslagTeruggaafZVWCheck(0),
                                      Ander()->voorlopigeAanslagTeruggaafZVWCheck(0)));
}

// Never an error in the general section. ZQCTeVerrekenenBedragen, which creates its own source-tax
// tick box, gives the real answer.
EVariant CTeVerrekenenBedragen::ERRBronheffing(const EVariant&, bool, bool) {
    return EVariant(false);
}

// True means carry on. There is nothing to confirm at this level; the income-tax section replaces
// this with its check on removed ticks.
EVariant CTeVerrekenenBedragen::ACTVooringevuldeVinkjesUitgevinkt(const EVariant&, bool, bool) {
    return EVariant(true);
}

EVariant CTeVerrekenenBedragen::GetGeselecteerdOld(CBool* vinkje) {
    return ZQCBox1::GetGeselecteerdOld(vinkje);
}

bool CTeVerrekenenBedragen::DividendbelastingViaOVIXGevuld(ZQCACAangifte* persoon) {
    auto* deel = static_cast<CTeVerrekenenDividendOfKansspelbelasting*>(
        VerrekenenVan(persoon)->teVerrekenenDividendOfKansspelbelasting(0));
    // Only the specialised block has the take-over mark. A plain block fails the cast and counts
    // as not taken over.
    auto* blok = dynamic_cast<ZQCDividendbelasting*>(deel->dividendbelasting(0));
    return blok && Bool(blok->OVIXvoorgevuld(EVariant::NULLVariant, true));
}

bool CTeVerrekenenBedragen::VoorlopigeAanslagTeruggaafZQPVViaOVIXGevuld(ZQCACAangifte* persoon) {
    // The rule is passed by name as text and looked up on the row, so renaming it there has to be
    // matched here by hand. The same goes for the health-care variant below.
    return VavtMet(persoon, "VISIsZQPV");
}

bool CTeVerrekenenBedragen::VoorlopigeAanslagTeruggaafZVWViaOVIXGevuld(ZQCACAangifte* persoon) {
    return VavtMet(persoon, "VISIsZvW");
}

// ---- The income-tax section ----

void ZQCTeVerrekenenBedragen::Create() {
    bronheffingCheck.Create<ZQCBronheffingCheck>(this, "bronheffingCheck", 1);
    teVerrekenenBronheffing.Create(this, "teVerrekenenBronheffing", 1);
    _teVerrekenenDividendOfKansspelbelasting.Create<ZQCTeVerrekenenDividendOfKansspelbelasting>(
        this, "teVerrekenenDividendOfKansspelbelasting", 1);
    teVerrekenenVAT.Create<ZQCTeVerrekenenVAT>(this, "teVerrekenenVAT", 1);
    CTeVerrekenenBedragen::Create();
}

void ZQCTeVerrekenenBedragen::InitData() {
    CTeVerrekenenBedragen::InitData();
    // Forgets an earlier confirmation, so that after initialising the warning about removed ticks
    // can be asked again.
    m_bevestigd = false;
}

EVariant ZQCTeVerrekenenBedragen::ERRBronheffing(const EVariant&, bool, bool) {
    return EVariant(NiemandAangevinkt(bronheffingCheck(0), Ander()->bronheffingCheck(0)));
}

// Returns true to let the action go on and false when the user does not agree. It collects the
// ticks a take-over may have set, looks for one that was set and is now removed, and asks for
// confirmation only then.
EVariant ZQCTeVerrekenenBedragen::ACTVooringevuldeVinkjesUitgevinkt(const EVariant&, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root || !Valid() || m_bevestigd) return EVariant(true);
    ZQCACAangifte* d = root->Aangever();
    ZQCACAangifte* p = root->Partner();
    // The old and the present value of each tick the take-over may have set, in the order asked.
    struct Vinkje {
        // These defaults matter: a slot that is never filled keeps oud false and a null pointer,
        // and the loop below passes over it.
        bool oud = false;
        CBool* nu = nullptr;
    };
    // Slot 0 is the dividend question. Slots 1 to 3 and 4 to 6 hold the question, the declarant's
    // box and the partner's box for the two kinds of assessment: 1 + 2 * 3 = 7.
    std::array<Vinkje, 7> v{};
    if (DividendbelastingViaOVIXGevuld(d) || DividendbelastingViaOVIXGevuld(p))
        v[0] = {Bool(GetGeselecteerdOld(dividendbelastingVraag(0))), dividendbelastingVraag(0)};
    const auto vavt = [&](bool (*gevuld)(ZQCACAangifte*), CBool* vraag, CBool* checkD,
                          CBool* checkP, std::size_t eerste) {
        // The question is recorded if either person has pre-filled assessments, a tick box only
        // for the person who has them. If just the partner has health-care ones, slots 4 and 6 are
        // filled and 5 stays empty.
        const bool inD = gevuld(d);
        const bool inP = gevuld(p);
        if (!inD && !inP) return;
        v[eerste] = {Bool(GetGeselecteerdOld(vraag)), vraag};
        if (inD) v[eerste + 1] = {Bool(GetGeselecteerdOld(checkD)), checkD};
        if (inP) v[eerste + 2] = {Bool(GetGeselecteerdOld(checkP)), checkP};
    };
    vavt(&VoorlopigeAanslagTeruggaafZQPVViaOVIXGevuld, voorlopigeAanslagTeruggaafZQPVVraag(0),
         VerrekenenVan(d)->voorlopigeAanslagTeruggaafZQPVCheck(0),
         VerrekenenVan(p)->voorlopigeAanslagTeruggaafZQPVCheck(0), 1);
    vavt(&VoorlopigeAanslagTeruggaafZVWViaOVIXGevuld, voorlopigeAanslagTeruggaafZVWVraag(0),
         VerrekenenVan(d)->voorlopigeAanslagTeruggaafZVWCheck(0),
         VerrekenenVan(p)->voorlopigeAanslagTeruggaafZVWCheck(0), 4);
    bool verwijderd = false;
    for (const Vinkje& t : v) {
        // Counts only a change from set to not set. A tick that was already off before, or one
        // that is still on, gives no reason to ask.
        if (t.oud && t.nu && NietGezet(t.nu->Geselecteerd())) {
            verwijderd = true;
            break;
        }
    }
    if (!verwijderd) return EVariant(true);
    const std::array<int, 2> meldingen = {kMeldingVinkjeUit, kMeldingDoorgaan};
    // Both messages go into one box. On a refusal m_bevestigd stays false, so the next attempt
    // asks again.
    if (!MsgBoxGOMInfo(ModelHost::get(), meldingen)) return EVariant(false);
    // Set only after agreement; from then on the check at the top returns true at once, even if
    // more ticks are removed later.
    m_bevestigd = true;
    return EVariant(true);
}

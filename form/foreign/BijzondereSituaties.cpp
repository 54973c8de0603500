/*
 * Decides which special situations apply to a person in the return, checks what is filled in for
 * them and compares it with the income boxes. Shared questions open each situation; in a joint
 * return a tick box per person then tells whom it concerns, and otherwise the question decides
 * alone. For separated private assets a chain of four questions leads to a block with rows, and a
 * "no" to the tax question in a row opens the box 1, 2 and 3 amounts. Validity runs from the
 * section down, so a child's rule relies on its parents having tested that declarant and partner
 * are present.
 */
#include "form/foreign/BijzondereSituaties.h"

#include <array>
#include <string>

#include "form/box1/Box1.h"
#include "form/box1/Loon.h"
#include "form/box1/Resultaat.h"
#include "form/box1/ib/Overig.h"
#include "form/foreign/VerrekenRegels.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/text/TxtRepl.h"

namespace {

bool Gezamenlijk() {
    // Whether the return is joint is read from the declarant, so both persons get the same answer.
    // Without a root it is false.
    ZQCAGOM* root = ZQCAGOM::Root();
    return root && Bool(root->Aangever()->GezamenlijkeAangifte());
}

CBijzondereSituaties* SectieVan(Component* c) {
    return static_cast<CBijzondereSituaties*>(c->Base());
}

// A per-person tick box applies: its section applies, the shared question is ticked and the
// declarant's return is joint.
bool CheckGeldt(Component* check, CBool* vraag) {
    return check->Base()->Valid() && vraag->Ja() && Gezamenlijk();
}

// The situation applies for the person: its tick box decides where it applies, else the question.
bool VraagOfVinkje(CBool* vinkje, CBool* vraag) {
    // A tick box applies only when the shared question is already answered yes, so it can only
    // narrow that answer. In a joint return with yes and only the partner's box ticked, the
    // situation applies to the partner and not to the declarant.
    return vinkje->Valid() ? vinkje->Ja() : vraag->Ja();
}

// A question's answer counts only while the question applies.
bool IsJ(CVraag* v) {
    return v->Ja();
}
bool IsN(CVraag* v) {
    return v->Nee();
}

// Expects the section itself, not one of its children: a child must pass its Base(), as
// CRevisieRente does. The cast is unchecked.
CBox1* Box1Van(Component* sectie) {
    return static_cast<CBijzondereSituaties*>(sectie)->Aangifte()->box1(0);
}

bool RevisieRenteUitvragen(ZQCACAangifte* aangifte) {
    return Bool(aangifte->box1(0)->RevisieRenteUitvragen());
}

std::string NaamFiPa() {
    // Without a model or text component the name is an empty string, so the texts built from it
    // still work but end without a name.
    CTxtRepl* txt = CGOM::mGOM ? CGOM::mGOM->txt(0) : nullptr;
    return txt ? txt->NaamFiPa().Get() : std::string();
}

}  // namespace

CBijzondereSituaties* BijzondereSituatiesVan(ZQCACAangifte* aangifte) {
    return static_cast<CBijzondereSituaties*>(aangifte->bijzondereSituaties.Item(0));
}

// ---- Revision interest ----

bool CRevisieRenteVraag::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        // The order matters: the section's Valid makes sure that declarant and partner are both
        // present before the partner's box 1 is read. One of the two having a reason is enough,
        // because the question is put once for both.
        return root && Base()->Valid() &&
               (RevisieRenteUitvragen(root->Aangever()) || RevisieRenteUitvragen(root->Partner()));
    });
}

bool CRevisieRenteCheck::Valid() {
    return Memo([&] {
        CBijzondereSituaties* sectie = SectieVan(this);
        // Looks only at this person's own return, unlike the question. When only the partner has
        // such income, the question is asked but the declarant gets no tick box.
        return CheckGeldt(this, sectie->revisieRenteVraag(0)) &&
               RevisieRenteUitvragen(sectie->Aangifte());
    });
}

EVariant CRevisieRenteCheck::ERRRevisieRente(const EVariant&, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root || !Valid()) return EVariant(false);
    // The question was answered yes, so at least one person must be ticked. Both sections are read
    // from the root, which gives the same outcome from either side; one tick clears the error for
    // both.
    return EVariant(!BijzondereSituatiesVan(root->Aangever())->revisieRenteCheck(0)->Ja() &&
                    !BijzondereSituatiesVan(root->Partner())->revisieRenteCheck(0)->Ja());
}

bool CRevisieRente::Verplicht() {
    CBox1* box1 = Box1Van(Base());
    // One of the two lump sums in box 1 being filled in is enough to make the revision interest
    // obligatory for this person.
    return kit::Gevuld(box1->terugInk(0)->AfkoopLijfrenten()) ||
           kit::Gevuld(box1->loon(0)->binnenland(0)->afkoopsommenLijfrenteHoog(0)->Afkoopsom());
}

bool CRevisieRente::Valid() {
    return Memo([&] {
        CBijzondereSituaties* sectie = SectieVan(this);
        if (!sectie->Valid()) return false;
        // The obligation goes before the answers: with a lump sum in box 1 the part applies even
        // when the question is answered no or the person's box is not ticked.
        if (Verplicht()) return true;
        // In a joint return the question alone is not enough, as it doesn't tell which of the two
        // persons is meant.
        if (Gezamenlijk()) return sectie->revisieRenteCheck(0)->Ja();
        return sectie->revisieRenteVraag(0)->Ja();
    });
}

EVariant CRevisieRente::WRNRevisierenteGroterDanAfkoopsom(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    CBox1* box1 = Box1Van(Base());
    // These four box 1 amounts of the same person are the ones the revision interest is measured
    // against. A new kind of lump sum must be added here too, or its interest is compared with too
    // little.
    const std::array<EVariant, 4> termen = {
        box1->terugInk(0)->Totaal(),
        box1->loon(0)->binnenland(0)->afkoopsommenLijfrenteHoog(0)->Afkoopsom(),
        box1->loon(0)->binnenland(0)->loonVroeger(0)->Loon(),
        box1->loon(0)->buitenland(0)->loonVroeger(0)->Totaal(),
    };
    return EVariant(bijzonder::RevisieRenteGroterDanAfkoopsom(termen, Bedrag()));
}

EVariant CRevisieRente::WRNGeenBedragIngevuldVerplichteRevisierente(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    const EVariant bedrag = Bedrag();
    // A 0 counts as not filled in here. The obligation comes from the rule in box 1, not from
    // Verplicht() above.
    return EVariant((bedrag.IsNil() || bedrag == EVariant(0)) &&
                    Bool(Box1Van(Base())->RevisieRenteVerplicht()));
}

EVariant CRevisieRente::ERRVerplichtVeld(const EVariant&, bool, bool) {
    // Valid is true whenever the section applies and there is an obligation, so the field is
    // required in exactly those cases and stays optional after a mere yes.
    return EVariant(Valid() && Verplicht());
}

EVariant CRevisieRente::VISScreenTekst(const EVariant&, bool, bool) {
    return EVariant(Valid() && Verplicht());
}

EVariant CRevisieRente::VISHelpScreenTekst(const EVariant&, bool, bool) {
    return EVariant(false);
}

// ---- Income to be conserved ----

bool CTeConserverenInkomenCheck::Valid() {
    // Needs no matching income in box 1, unlike the tick box of the revision interest.
    return Memo([&] { return CheckGeldt(this, SectieVan(this)->teConserverenInkomenVraag(0)); });
}

bool CTeConserverenInkomen::Valid() {
    return Memo([&] {
        CBijzondereSituaties* sectie = SectieVan(this);
        // In a single return the tick box doesn't apply, so the answer to the question decides.
        return sectie->Valid() && VraagOfVinkje(sectie->teConserverenInkomenCheck(0),
                                                sectie->teConserverenInkomenVraag(0));
    });
}

// ---- Separated private assets ----

namespace {

// Holds only for direct children of CApv: the questions and the block. From deeper components,
// first go up to the block.
CApv* ApvVan(Component* c) {
    return static_cast<CApv*>(c->Base());
}

}  // namespace

bool CApvCheck::Valid() {
    return Memo([&] { return CheckGeldt(this, SectieVan(this)->apvVraag(0)); });
}

bool CErfgenaamVermogenInAPVvraag::Valid() {
    CApv* apv = ApvVan(this);
    // The questions form a chain: this one follows a "no" to the first, and the next follows a
    // "no" to this one. A yes ends the chain and goes straight to the transaction question.
    return apv->Valid() && IsN(apv->vermogenInAPVvraag(0));
}

bool CAanspraakVermogenUitAPVvraag::Valid() {
    CApv* apv = ApvVan(this);
    return apv->Valid() && IsN(apv->erfgenaamVermogenInAPVvraag(0));
}

bool CTransactieMetEenAPVVraag::Valid() {
    return Memo([&] {
        CApv* apv = ApvVan(this);
        // Asked once the chain has ended: a yes to the first or second question, or any answer to
        // the third. With no, no and no it is therefore still asked; with no, no and an open third
        // question it is not.
        return apv->Valid() &&
               (IsJ(apv->vermogenInAPVvraag(0)) || IsJ(apv->erfgenaamVermogenInAPVvraag(0)) ||
                Bool(apv->aanspraakVermogenUitAPVvraag(0)->Beantwoord()));
    });
}

void CApvRegel::Create() {
    betaaldAPVbelastingVraag.Create(this, "betaaldAPVbelastingVraag", 1);
}

bool CApvRegel::IsLeeg() {
    // A row with only some fields given is neither empty nor full, so IsLeeg and IsVol are not
    // each other's opposite. The answer to the tax question counts as a field in both.
    return Valid() && NaamAPV().IsNil() && LandAPV().IsNil() && RechtsvormAPV().IsNil() &&
           !Bool(betaaldAPVbelastingVraag(0)->Beantwoord());
}

bool CApvRegel::IsVol() {
    return Valid() && !NaamAPV().IsNil() && !LandAPV().IsNil() && !RechtsvormAPV().IsNil() &&
           Bool(betaaldAPVbelastingVraag(0)->Beantwoord());
}

bool CApvRegel::Validate(MemberFn member, const EVariant& value, BaseController* controller) {
    if (!LandAPV_CMP(member)) return CRegel::Validate(member, value, controller);
    // The country code is decided here and never reaches CRegel::Validate. An empty value is
    // accepted, so the field can be cleared.
    if (value.IsNil() || value.Get().size() <= bijzonder::kLandcodeLengte) return true;
    ModelHost& host = ModelHost::get();
    // The message is given before the refusal; returning false alone would leave the user without
    // a reason.
    host.CreateMessage(msg::kFout, host.GetMelding(kMeldingLandcodeTeLang, nullptr), controller,
                       msg::kStijlStandaard);
    return false;
}

EVariant CApvRegel::ERRLandcodeTeKort(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    const EVariant code = LandAPV();
    // A code that is too short is let through by Validate and reported here afterwards, so a
    // half-typed code can stay in the field with an error. An empty code gives no error.
    return EVariant(!code.IsNil() && bijzonder::LandcodeFout(code.Get()));
}

bool COmschrijvingRegel::IsLeeg() {
    return Valid() && Omschrijving().IsNil() && TransactieBedrag().IsNil();
}

bool COmschrijvingRegel::IsVol() {
    return Valid() && !Omschrijving().IsNil() && !TransactieBedrag().IsNil();
}

void CTransactieMetEenAPVBlok::Create() {
    MaakRegels<COmschrijvingRegel>();
    CBlok::Create();
}

bool CTransactieMetEenAPVBlok::Valid() {
    return Memo([&] {
        // Goes up from this block to the economic block, the block of rows and then CApv, in step
        // with the Create methods; another level in between would break the casts.
        auto* evb = static_cast<CEconomischeVerkeerBlok*>(Base());
        if (!evb->Valid()) return false;
        auto* blok = static_cast<CApvBlok*>(evb->Base());
        // The transactions need two things: a "no" to the tax question in some row, through the
        // parent, and a yes to the transaction question.
        return IsJ(ApvVan(blok)->transactieMetEenAPVVraag(0));
    });
}

namespace {

ZQCACAangifte* AangifteVanEvb(CEconomischeVerkeerBlok* evb) {
    // Gives the return of the person whose section this is, whereas Aangever() below always gives
    // the declarant. The box 1 warning uses the first, the box 2 and box 3 warnings the second.
    return ApvVan(evb->Base())->Sectie()->Aangifte();
}

ZQCACAangifte* Aangever() {
    ZQCAGOM* root = ZQCAGOM::Root();
    return root ? root->Aangever() : nullptr;
}

}  // namespace

EVariant CBox2Bedrag::WRNGeenBox2(const EVariant&, bool, bool) {
    ZQCACAangifte* a = Aangever();
    // Warns when an amount is given here while box 2 has no total. Box 2 is reached by a path in
    // text, so renaming a part there is not noticed by the compiler.
    return EVariant(a && Valid() && kit::Gevuld(Bedrag()) &&
                    modelpad::LeesOp(a, "box2", "Totaal").IsNil());
}

EVariant CBox2Bedrag::WRNGeenBox2Aandelen(const EVariant&, bool, bool) {
    ZQCACAangifte* a = Aangever();
    return EVariant(a && Valid() && kit::Gevuld(Bedrag()) &&
                    !Bool(modelpad::LeesOp(a, "box2.aanmBelang", "HeeftAandelen")));
}

EVariant CBox3BeginBelJaar::WRNGeenBox3(const EVariant&, bool, bool) {
    // Unlike box 2, the part of box 3 must itself apply before its empty total is a reason to
    // warn.
    ZQCACAangifte* a = Aangever();
    return EVariant(a && Valid() && kit::Gevuld(Bedrag()) && modelpad::GeldigOp(a, "box3.bank") &&
                    modelpad::LeesOp(a, "box3.bank", "Totaal").IsNil());
}

void CEconomischeVerkeerBlok::Create() {
    transactieMetEenAPVBlok.Create(this, "transactieMetEenAPVBlok", 1);
    box2Voordeel.Create(this, "box2Voordeel", 1);
    box2BeginBelJaar.Create(this, "box2BeginBelJaar", 1);
    box3BeginBelJaar.Create(this, "box3BeginBelJaar", 1);
}

bool CEconomischeVerkeerBlok::Valid() {
    return Memo([&] {
        auto* blok = static_cast<CApvBlok*>(Base());
        // The amounts per box are asked only when the tax question is answered no in at least one
        // visible row.
        return blok->Valid() && blok->MinimaalEenKeerNee();
    });
}

EVariant CEconomischeVerkeerBlok::WRNGeenOverigeBox1(const EVariant&, bool, bool) {
    if (!Valid() || !kit::Gevuld(wBox1Inkomsten)) return EVariant(false);
    CBox1* box1 = AangifteVanEvb(this)->box1(0);
    // All three totals must be empty, so one that is present, even a 0, is enough to stop the
    // warning.
    return EVariant(box1->perUitkering(0)->SubTotaal().IsNil() &&
                    box1->resultaatArbeid(0)->Totaal().IsNil() &&
                    box1->resultaatVermogen(0)->Totaal().IsNil());
}

void CApvBlok::Create() {
    MaakRegels<CApvRegel>();
    economischeVerkeerBlok.Create(this, "economischeVerkeerBlok", 1);
    CBlok::Create();
}

bool CApvBlok::Valid() {
    return Memo([&] {
        CApv* apv = ApvVan(this);
        // Waits for the transaction question, the last of the four, so the rows don't appear while
        // the questions are still being answered.
        if (!apv->Valid() || !Bool(apv->transactieMetEenAPVVraag(0)->Beantwoord())) return false;
        // One yes in the chain is enough. No, no, no and yes opens the rows for the transaction
        // alone; four times no leaves them closed.
        return IsJ(apv->vermogenInAPVvraag(0)) || IsJ(apv->erfgenaamVermogenInAPVvraag(0)) ||
               IsJ(apv->aanspraakVermogenUitAPVvraag(0)) || IsJ(apv->transactieMetEenAPVVraag(0));
    });
}

bool CApvBlok::MinimaalEenKeerNee() {
    // Tests CApv and not the block itself, since the caller has already tested the block.
    if (!ApvVan(this)->Valid()) return false;
    // Only visible rows count here, so a "no" left in a hidden row doesn't open the amounts per
    // box.
    const int zichtbaar = AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i) {
        CVraag* v = regels(static_cast<unsigned short>(i))->betaaldAPVbelastingVraag(0);
        const EVariant antwoord = v->Antwoord(EVariant::NULLVariant, true);
        // The empty test must stay in front: an unanswered row has no character to read and is
        // passed over.
        if (!antwoord.IsNil() && Char(antwoord) == 'N') return true;
    }
    return false;
}

void CApv::Create() {
    vermogenInAPVvraag.Create(this, "vermogenInAPVvraag", 1);
    erfgenaamVermogenInAPVvraag.Create(this, "erfgenaamVermogenInAPVvraag", 1);
    aanspraakVermogenUitAPVvraag.Create(this, "aanspraakVermogenUitAPVvraag", 1);
    transactieMetEenAPVVraag.Create(this, "transactieMetEenAPVVraag", 1);
    apvBlok.Create(this, "apvBlok", 1);
}

CBijzondereSituaties* CApv::Sectie() const {
    return static_cast<CBijzondereSituaties*>(Base());
}

bool CApv::Valid() {
    return Memo([&] {
        CBijzondereSituaties* sectie = Sectie();
        // CApvBlok and the questions build on this result, so when the person's box is unticked in
        // a joint return, everything below disappears with it.
        return sectie->Valid() && VraagOfVinkje(sectie->apvCheck(0), sectie->apvVraag(0));
    });
}

EVariant CApv::TXTHebtuHeeftNaamFiPa(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    // The declarant is addressed directly; the partner's return uses the partner's name in the
    // third person.
    return Bool(Sectie()->Aangifte()->IsAangever()) ? kit::Tekst("Hebt u")
                                                    : kit::Tekst("Heeft " + NaamFiPa());
}

EVariant CApv::TXTUwVermogenOfInkomstenVanNaamFiPa(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return Bool(Sectie()->Aangifte()->IsAangever())
               ? kit::Tekst("Uw vermogen of inkomsten APV")
               : kit::Tekst("Vermogen of inkomsten APV van " + NaamFiPa());
}

EVariant CApv::VISBoxVragen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return false;
        CApvBlok* blok = apvBlok(0);
        // Goes through the maximum number of rows and asks each question by Nee(), where
        // MinimaalEenKeerNee takes the visible rows and reads the answer itself.
        for (int i = 0; i < blok->MaxAantalRegels(); ++i) {
            if (blok->regels(static_cast<unsigned short>(i))->betaaldAPVbelastingVraag(0)->Nee())
                return true;
        }
        return false;
    });
}

EVariant CApv::BERapv(const EVariant&, bool, bool) {
    // Gives "J" or an empty text, never "N".
    return Valid() && apvBlok(0)->Valid() ? kit::Tekst("J") : EVariant(AD_STRING);
}

// ---- The section ----

ZQCACAangifte* CBijzondereSituaties::Aangifte() const {
    return static_cast<ZQCACAangifte*>(Base());
}

void CBijzondereSituaties::Create() {
    apv.Create(this, "apv", 1);
    revisieRente.Create(this, "revisieRente", 1);
    teConserverenInkomen.Create(this, "teConserverenInkomen", 1);
    // The name passed along is without the underscore of the member, and so are the accessors that
    // the rules use, such as revisieRenteVraag(0).
    _revisieRenteVraag.Create(this, "revisieRenteVraag", 1);
    _apvVraag.Create(this, "apvVraag", 1);
    _teConserverenInkomenVraag.Create(this, "teConserverenInkomenVraag", 1);
    apvCheck.Create(this, "apvCheck", 1);
    revisieRenteCheck.Create(this, "revisieRenteCheck", 1);
    teConserverenInkomenCheck.Create(this, "teConserverenInkomenCheck", 1);
}

bool CBijzondereSituaties::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        // Both persons must be present, even for the declarant's own section. The rules below that
        // read the partner through the root depend on this.
        if (!root || !Base()->Valid() || !root->AangeverPartnerAanwezig()) return false;
        // The declarant's section applies in a single and a joint return, the partner's only in a
        // joint one.
        return Bool(Aangifte()->IsAangever()) || Gezamenlijk();
    });
}

EVariant CBijzondereSituaties::ERRApv(const EVariant&, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    // The tick box applies only in a joint return with a yes to the shared question, so in a
    // single return this error can't occur.
    if (!root || !Valid() || !apvCheck(0)->Valid()) return EVariant(false);
    return EVariant(!BijzondereSituatiesVan(root->Aangever())->apvCheck(0)->Ja() &&
                    !BijzondereSituatiesVan(root->Partner())->apvCheck(0)->Ja());
}

EVariant CBijzondereSituaties::ERRTeConserverenInkomen(const EVariant&, bool, bool) {
    // The same check as ERRApv, but the other person's section is reached through Ander() instead
    // of the root. The section's Valid comes first, so that both persons are known to be present.
    return EVariant(Valid() && teConserverenInkomenCheck(0)->Valid() &&
                    !teConserverenInkomenCheck(0)->Ja() &&
                    !Ander()->teConserverenInkomenCheck(0)->Ja());
}

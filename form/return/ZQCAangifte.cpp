/*
 * Completes the return for both persons: it fills the section slots with concrete classes, sets
 * the order of the questions and answers the rules on joint filing, ovix data and wizards. The
 * partner's class answers false to IsAangever, and shared methods branch on that. Rules that
 * concern both persons go through the model root and give false or an empty text without one.
 * Create has to run before the other methods, since they read the sections it makes.
 */
#include "form/return/ZQCAangifte.h"

#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "runtime/model/ModelHost.h"

void ZQCAangifte::Create() {
    maakOverzicht.Maak(overzicht, this, "overzicht", 1);
    maakBox1.Maak(box1, this, "box1", 1);
    maakBox3.Maak(_box3, this, "box3", 1);
    maakAftrek.Maak(_aftrek, this, "aftrek", 1);
    maakKorting.Maak(korting, this, "korting", 1);
    maakVrijstVerm.Maak(vrijstVerm, this, "vrijstVerm", 1);
    maakTeVerrekenenBedragen.Maak(teVerrekenenBedragen, this, "teVerrekenenBedragen", 1);
    maakVerzend.Maak(verzend, this, "verzend", 1);
    // The three Create calls with a type argument come before the base Create, which names the
    // same slots with the plain classes.
    _hulpInkomenPartner.Create<ZQCHulpInkomenPartner>(this, "hulpInkomenPartner", 1);
    _burgerlijkeStaat.Create<ZQCBurgerlijkeStaat>(this, "burgerlijkeStaat", 1);
    // VulToonVolgorde casts this element to ZQCPersoon without a check, so the slot must hold that
    // type.
    persoon.Create<ZQCPersoon>(this, "persoon", 1);
    maakOvix.Maak(ovix, this, "ovix", 1);
    maakGegevens.Maak(_gegevens, this, "gegevens", 1);
    maakOnrZakenWizard.Maak(_onrZakenWizard, this, "onrZakenWizard", 1);
    maakSchuldWizard.Maak(_schuldWizard, this, "schuldWizard", 1);
    maakOverzichtTSZ.Maak(overzichtTSZ, this, "overzichtTSZ", 1);
    ZQCACAangifte::Create();
    // Comes last because the order list takes pointers to sections, among them aangifteTekst,
    // which only the base Create makes.
    VulToonVolgorde();
}

void ZQCAangifte::VulToonVolgorde() {
    auto* eigen = static_cast<ZQCPersoon*>(persoon(0));
    // IsAangever is virtual, so the partner's object takes the other branch although both run the
    // same Create. Within each branch the numbers passed never go down.
    if (Bool(IsAangever())) {
        toonVolgorde.Add(this, 10);
        toonVolgorde.Add(eigen, 10);
        toonVolgorde.Add(soFi(0), 10);
        toonVolgorde.Add(geboorte(0), 10);
        toonVolgorde.Add(eigen->rekOvixVraag(0), 10);
        toonVolgorde.Add(eigen->becon(0), 20);
        toonVolgorde.Add(eigen->berichtKorvandelVraag(0), 20);
        toonVolgorde.Add(eigen->rekVraag(0), 70);
        toonVolgorde.Add(eigen->rekNieuwVraag(0), 75);
        toonVolgorde.Add(burgerlijkeStaat(0), 90);
    } else {
        // The partner's list also carries the three shared partner questions, and its person
        // section comes last instead of second.
        toonVolgorde.Add(this, 10);
        toonVolgorde.Add(soFi(0), 10);
        toonVolgorde.Add(geboorte(0), 10);
        toonVolgorde.Add(eigen->rekOvixVraag(0), 10);
        toonVolgorde.Add(eigen->berichtKorvandelVraag(0), 20);
        toonVolgorde.Add(partnerAangifteVraag(0), 40);
        toonVolgorde.Add(partnerInkomenVraag(0), 50);
        toonVolgorde.Add(gezamenlijkeAangifteVraag(0), 60);
        toonVolgorde.Add(eigen->rekVraag(0), 100);
        toonVolgorde.Add(eigen->rekNieuwVraag(0), 100);
        toonVolgorde.Add(aangifteTekst(0), 110);
        toonVolgorde.Add(eigen, 130);
    }
}

EVariant ZQCAangifte::IsAangever(const EVariant&, bool, bool) {
    return EVariant(true);
}

// This rule and the next are not each other's opposite: both are false while the return is not
// valid. Code that needs "no" should ask GeenGezamenlijkeAangifte.
EVariant ZQCAangifte::GezamenlijkeAangifte(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(Valid() && gezamenlijkeAangifteVraag(0)->Ja()); });
}

EVariant ZQCAangifte::GeenGezamenlijkeAangifte(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(Valid() && gezamenlijkeAangifteVraag(0)->Nee()); });
}

EVariant ZQCAangifte::PartnerDoetAangifte() {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!Valid() || !root) return EVariant(false);
    // Wider than the base rule: a yes to berichtKorvandelVraag in the partner's own person section
    // also counts as filing, even without a yes to the shared question.
    return EVariant(partnerAangifteVraag(0)->Ja() ||
                    root->Partner()->persoon(0)->berichtKorvandelVraag(0)->Ja());
}

EVariant ZQCAangifte::MUTNaam(const EVariant&, bool, bool) {
    // The name stays open for entry only while the ovix section supplies none.
    return EVariant(Valid() && Ovix()->OvixNaamVoorAangifte().IsNil());
}

bool ZQCAangifte::MUTSofi(const EVariant&, bool, bool) {
    // Adds the ovix condition to the base test: a number supplied by ovix closes the field, just
    // as a stored one does.
    return Valid() && Ovix()->OvixSoFiNrVoorAangifte().IsNil() && !Bool(soFi(0)->VISIsOpgeslagen());
}

EVariant ZQCAangifte::MUTSofiRule(const EVariant& value, bool raw, bool notify) {
    // Wraps the bool as a rule value. The call is virtual, so a subclass that changes MUTSofi
    // changes this rule too.
    return EVariant(MUTSofi(value, raw, notify));
}

EVariant ZQCAangifte::VISOvixGeboorte(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Ovix()->OvixGeboorteDatumVoorAangifte().IsNil());
}

EVariant ZQCAangifte::VISOvixRekNr(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    // Without an ovix bank account there is nothing to show for either person. With one, the
    // declarant passes at once, while the partner must also pass the number check below.
    if (Ovix()->OvixBankrekening().IsNil()) return EVariant(false);
    if (Bool(IsAangever())) return EVariant(true);
    // The partner's record counts only when it is the partner's own; a number typed in the
    // partner's return is no pre-filled one.
    const EVariant nr = soFi(0)->Nr();
    // The nil test keeps an empty number from ever counting as a match.
    return EVariant(!nr.IsNil() && nr == Ovix()->OvixSoFiNummer());
}

EVariant ZQCAangifte::VISDranvikVersion(const EVariant&, bool, bool) {
    return EVariant(Valid() && ModelHost::get().IsDranvikVersion());
}

EVariant ZQCAangifte::VISAangeverPartnerEnBoxbepwoDone(const EVariant&, bool, bool) {
    return Memo([&] {
        ZQCGOM* root = ZQCGOM::Root();
        // Both persons must be done before the wizard is looked at.
        if (!Valid() || !root || !Bool(root->VISAangeverEnPartnerDone())) return false;
        CWizardSectie* wizard = OnrZakenWizard();
        // A wizard that does not apply or is not in use cannot hold up the result. One that is in
        // use must be both visible and done.
        if (!wizard->Valid() || !wizard->WizardInGebruik()) return true;
        return wizard->WizardZichtbaar() && wizard->WizardDone(false);
    });
}

EVariant ZQCAangifte::TXTmenuVIWOZ(const EVariant&, bool, bool) {
    // The leading space and closing comma let the fragment be set into a longer list; when the
    // flag is off the empty text leaves no trace there.
    return bOnrZakenWizard ? EVariant(" 'Onroerende zaken',") : EVariant(AD_STRING);
}

EVariant ZQCAangifte::TXTmenuVIWLENEN(const EVariant&, bool, bool) {
    return bSchuldWizard ? EVariant(" '(Hypotheek)schulden',") : EVariant(AD_STRING);
}

EVariant ZQCAangifte::WRN_OvixPersoonlijkeSituatieGewijzigdInOngetrouwd(const EVariant&, bool,
                                                                        bool) {
    // Compares two sources: ovix has the partner as spouse, while the answer in this return is not
    // married.
    return EVariant(Valid() && Ovix()->OvixPartnerIsEchtgenoot() &&
                    burgerlijkeStaat(0)->getrouwdVraag(0)->Nee());
}

EVariant ZQCAangifte::EDIOverlijdensDatumPartner(const EVariant&, bool, bool) {
    // Typed as a day-month value from the start, so the partner's return and a missing date give
    // an empty value of that same type.
    EVariant dm(AD_DAGMND);
    if (!Bool(IsAangever())) return dm;
    const EVariant datum = burgerlijkeStaat(0)->OverlijdensDatumPartner();
    if (!datum.IsNil()) dm.Init(datum);
    return dm;
}

EVariant ZQCAangifte::BERNaamAnder(const EVariant&, bool, bool) {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return EVariant(AD_STRING);
    // Each return names the other person, found through the root instead of through Ander() as in
    // the base.
    return Bool(IsAangever()) ? root->Partner()->Naam() : root->Aangever()->Naam();
}

bool ZQCAangifte::VISOvixRekeningen() {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return false;
    // The answer does not depend on which return is asked, as both persons are read from the root.
    // Accounts of the declarant are enough by themselves; those of the partner count only for a
    // full-year fiscal partner whose ovix number matches.
    if (root->Aangever()->Ovix()->OvixMetBankRekeningen()) return true;
    return root->Partner()->HLPPartnerIsOVIXDownloadpartner() &&
           Bool(root->HeleJaarFiscalePartner()) && root->Partner()->Ovix()->OvixMetBankRekeningen();
}

bool ZQCAangifte::VISOvixEffectenRekeningen() {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return false;
    // Same conditions as VISOvixRekeningen, applied to the securities accounts.
    if (root->Aangever()->Ovix()->OvixMetEffectenRekeningen()) return true;
    return root->Partner()->HLPPartnerIsOVIXDownloadpartner() &&
           Bool(root->HeleJaarFiscalePartner()) &&
           root->Partner()->Ovix()->OvixMetEffectenRekeningen();
}

// ---- ZQCPartner ----

EVariant ZQCPartner::IsAangever(const EVariant&, bool, bool) {
    // Sends the shared methods down their partner branch, such as the question order, BERNaamAnder
    // and EDIOverlijdensDatumPartner.
    return EVariant(false);
}

bool ZQCPartner::Valid() {
    return Memo([&] {
        CGOM* root = CGOM::getGOM();
        // The partner's return applies only while the root reports a fiscal partner. Without one,
        // the rules here that test Valid() answer false for it.
        return root && Bool(root->HeeftFiscalePartner());
    });
}

bool ZQCPartner::HLPPartnerIsOVIXDownloadpartner() {
    return Memo([&] {
        // Read before Valid() is tested, so the partner's return needs its ovix section even while
        // it does not apply.
        const EVariant nummer = Ovix()->OvixSoFiNummer();
        // A number typed in by hand that differs from the one in the ovix data makes this false,
        // which also keeps the partner's accounts out of the two account checks above.
        return Valid() && !nummer.IsNil() && nummer == soFi(0)->Nr();
    });
}

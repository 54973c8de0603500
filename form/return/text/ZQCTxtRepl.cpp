/*
 * Words the phrases of the model's texts that depend on the household, working each one out from
 * the model when it is asked for. The tests near the top (joint return, selected person, fiscal
 * partner, kind of partner) fetch the root or the declarant's return afresh, and those that need
 * one answer false when it is missing. The rules combine these tests, choose between fixed Dutch
 * fragments and fill in names from NaamAang and NaamFiPa. Several rules are built on others, so a
 * change to NaamFiPa or Gezamenlijk shows in many phrases. Spaces and commas are part of the
 * fragments, so their presence at either end matters to whoever joins them.
 */
#include "form/return/text/ZQCTxtRepl.h"

#include <cstring>
#include <string>

#include "form/return/KitAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/return/civil/BurgerlijkeStaat.h"
#include "form/return/civil/Relaties.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/TextReplacer.h"
#include "runtime/values/Valuta.h"

namespace {

// A whole number of the amount kind without decimals.
EVariant Getal(int n) {
    return EVariant(n);
}

// Reads a member, rule or applicability of the model by path from the root (false, empty when
// the path does not resolve). A test's installed path reader answers first, as for every read of
// the model by path.
EVariant Lees(const char* pad) {
    return modelpad::RoepVanafRoot(pad, [pad] {
        // Two queries are needed: the first turns the path into an object and a member index, the
        // second evaluates that pair. MeldNaam is called before the early return, so a path that
        // does not resolve is reported too.
        int object = -1;
        int member = -1;
        const bool gevonden = CGOM::Query(pad, &object, &member, -1, nullptr) >= 0;
        modelpad::MeldNaam(Component::Index(Component::RootIndex()), pad, gevonden);
        if (!gevonden) return EVariant();
        return CGOM::Query(object, member, EVariant::NULLVariant, false, nullptr);
    });
}

// An absent value is tested before the conversion and counts as false, so the callers cannot tell
// an unresolved path from a rule that says no.
bool Waar(const char* pad) {
    const EVariant v = Lees(pad);
    return !v.IsNone() && Bool(v);
}

// Null as long as there is no root; the callers test the result before they use it.
ZQCACAangifte* Aangever() {
    ZQCAGOM* root = ZQCAGOM::Root();
    return root ? root->Aangever() : nullptr;
}

// The year of a birth date as a whole number; 0 without one.
EVariant JaarVan(const EVariant& datum) {
    if (datum.IsNone() || datum.IsNil()) return Getal(0);
    return Getal(datum.Year());
}

}  // namespace

// ---- Tests ----

bool ZQCATxtRepl::IsLeeg(const EVariant& tekst) {
    if (tekst.IsNone() || tekst.IsNil()) return true;
    // The first byte that is not white space decides: a space and a tab together are empty, a
    // space and an "a" are not. A non-breaking space has a byte above 127 and so counts as
    // content. A text without characters skips the loop.
    for (const unsigned char c : std::string(tekst.Get())) {
        if (c > 127) return false;
        if (c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r') return false;
    }
    return true;
}

// Whose data is selected in the host at this moment, not an answer in the return. It can be true
// outside a joint return, which is why many rules test Gezamenlijk beside it.
bool ZQCATxtRepl::PartnerGekozen() {
    return ModelHost::get().IsSelectedPartner();
}

// Asks for a fiscal partner as such. Rules about a partnership of the whole year use
// kit::HeleJaarFiscalePartner instead, and the two must not be exchanged.
bool ZQCATxtRepl::FiscalePartner() {
    CGOM* root = CGOM::getGOM();
    return root && Bool(root->HeeftFiscalePartner());
}

// Not the opposite of GeenGezamenlijk: the two read separate rules of the return, and without a
// declarant both are false. Use GeenGezamenlijk where an explicit no is meant.
bool ZQCATxtRepl::Gezamenlijk() {
    ZQCACAangifte* aangever = Aangever();
    return aangever && Bool(aangever->GezamenlijkeAangifte());
}

bool ZQCATxtRepl::GeenGezamenlijk() {
    ZQCACAangifte* aangever = Aangever();
    return aangever && Bool(aangever->GeenGezamenlijkeAangifte());
}

bool ZQCATxtRepl::PartnerDoetGeenAangifte() {
    ZQCACAangifte* aangever = Aangever();
    return aangever && aangever->partnerAangifteVraag(0)->Nee();
}

// Can be empty, so callers put the result through IsLeeg before wording anything with it; NaamFiPa
// is the form that can be used without a test.
EVariant ZQCATxtRepl::PartnerNaam() {
    CGOM* root = CGOM::getGOM();
    return root ? root->NaamPartner() : EVariant();
}

// Shared by the tests below and by PersoonlijkeSituatie. Null without a declarant, which each of
// them checks first.
static CBurgerlijkeStaat* BurgerlijkeStaat() {
    ZQCACAangifte* aangever = Aangever();
    return aangever ? aangever->burgerlijkeStaat(0) : nullptr;
}

bool ZQCATxtRepl::FipaIsHuisgenoot() {
    CBurgerlijkeStaat* staat = BurgerlijkeStaat();
    return staat && staat->HulpFipaIsHuisgenoot();
}

bool ZQCATxtRepl::FipaIsEchtgenoot() {
    CBurgerlijkeStaat* staat = BurgerlijkeStaat();
    return staat && staat->HulpFipaIsEchtgenoot();
}

bool ZQCATxtRepl::KeuzeFiscalePartnerNee(bool getrouwd) {
    CBurgerlijkeStaat* staat = BurgerlijkeStaat();
    if (!staat) return false;
    // Both results are cast to CRelatie so that the two branches have one type and the question
    // can be read in the same way from either relation.
    CRelatie* relatie = getrouwd ? static_cast<CRelatie*>(staat->getrouwd(0))
                                 : static_cast<CRelatie*>(staat->samenwonend(0));
    return relatie->keuzeFiscalePartnerVraag(0)->Nee();
}

bool ZQCATxtRepl::ScholingDeelGeldt(bool partner) {
    // Both parts are read from the declarant's study-costs section, the partner's part included;
    // there is no read from the partner's own return.
    return Waar(partner ? "aangever.aftrek.scholing.scholingPartner"
                        : "aangever.aftrek.scholing.scholingAangever");
}

bool ZQCATxtRepl::Box2IsNegatief() {
    return Waar("aangever.box2.TotaalNegatief()");
}

// ---- Overrides of the base component ----

EVariant ZQCATxtRepl::NaamFiPa(const EVariant&, bool, bool) {
    // A name of only spaces also gets the substitute. Other rules can therefore place the result
    // straight after "en", "of" or "van" without testing it.
    const EVariant naam = PartnerNaam();
    return IsLeeg(naam) ? kit::Tekst("uw huisgenoot") : kit::Tekst(kit::TekstVan(naam));
}

EVariant ZQCATxtRepl::NaamFiPaIndienFiPa(const EVariant&, bool, bool) {
    // The test is on PartnerNaam because NaamFiPa always has a text: a fiscal partner without a
    // name gives an empty result here, not ": uw huisgenoot".
    if (FiscalePartner() && !IsLeeg(PartnerNaam()))
        return kit::Tekst(": " + kit::TekstVan(NaamFiPa()));
    return kit::Tekst("");
}

EVariant ZQCATxtRepl::NaamAangGezamenlijk(const EVariant&, bool, bool) {
    return Gezamenlijk() ? kit::Tekst(": " + kit::TekstVan(NaamAang())) : kit::Tekst("");
}

// Only the joint return is tested, so unlike NaamFiPaIndienFiPa this can give ": uw huisgenoot"
// when the name is missing.
EVariant ZQCATxtRepl::NaamFiPaGezamenlijk(const EVariant&, bool, bool) {
    return Gezamenlijk() ? kit::Tekst(": " + kit::TekstVan(NaamFiPa())) : kit::Tekst("");
}

EVariant ZQCATxtRepl::GebJaarAangever(const EVariant&, bool, bool) {
    ZQCACAangifte* aangever = Aangever();
    return aangever ? JaarVan(aangever->geboorte(0)->Geboorte()) : Getal(0);
}

EVariant ZQCATxtRepl::GebJaarPartner(const EVariant&, bool raw, bool) {
    // A raw read gets an empty text instead of a year, and returns before the partner's return is
    // looked up.
    if (raw) return kit::Tekst("");
    ZQCAGOM* root = ZQCAGOM::Root();
    ZQCACAangifte* partner = root ? root->Partner() : nullptr;
    // A partner's return that is not valid gives year 0 as well, even if it still holds a birth
    // date.
    if (!partner || !partner->Valid()) return Getal(0);
    return JaarVan(partner->geboorte(0)->Geboorte());
}

// ---- The kind of partner ----

EVariant ZQCATxtRepl::HuisgenootOfEchtgenoot(const EVariant&, bool, bool) {
    // The housemate is tested first and would win if both tests held; when neither holds the text
    // is empty.
    if (FipaIsHuisgenoot()) return kit::Tekst("huisgenoot");
    if (FipaIsEchtgenoot()) return kit::Tekst("echtgenoot");
    return kit::Tekst("");
}

EVariant ZQCATxtRepl::HuisOfEchtgenootEnHuisgenoot(const EVariant&, bool, bool) {
    // These are the persons for whom the fiscal-partner question was answered no, not the actual
    // fiscal partner. Both answers are read first because both can be no, which gives "echtgenoot
    // en huisgenoot"; testing one alone would lose the other.
    const bool getrouwdNee = KeuzeFiscalePartnerNee(true);
    const bool samenwonendNee = KeuzeFiscalePartnerNee(false);
    if (getrouwdNee && samenwonendNee) return kit::Tekst("echtgenoot en huisgenoot");
    if (getrouwdNee) return kit::Tekst("echtgenoot");
    if (samenwonendNee) return kit::Tekst("huisgenoot");
    return kit::Tekst("");
}

EVariant ZQCATxtRepl::uwHuisgenootEchtgenootNaamFiPa(const EVariant&, bool, bool) {
    // Reads the bare name, because the substitute of NaamFiPa would hide that it is missing.
    // Without a name a spouse becomes "uw echtgenoot" here, where NaamFiPa would say "uw
    // huisgenoot".
    const EVariant naam = PartnerNaam();
    if (!IsLeeg(naam)) return kit::Tekst(kit::TekstVan(naam));
    return kit::Tekst("uw " + kit::TekstVan(HuisgenootOfEchtgenoot()));
}

EVariant ZQCATxtRepl::UwHuisgenootEchtgenootNaamFiPa(const EVariant&, bool, bool) {
    const EVariant naam = PartnerNaam();
    if (!IsLeeg(naam)) return kit::Tekst(kit::TekstVan(naam));
    return kit::Tekst("Uw " + kit::TekstVan(HuisgenootOfEchtgenoot()));
}

// ---- A fiscal partner for the whole year ----

EVariant ZQCATxtRepl::OfNaamFiPaHeleJaarFiPa(const EVariant&, bool, bool) {
    // The leading space is part of the phrase. UOfNaamFiPaIndienVanToepassing puts "u" directly
    // before it and so gets "u of uw huisgenoot" with a nameless partner, or plain "u" without a
    // whole-year partner.
    return kit::HeleJaarFiscalePartner() ? kit::Tekst(" of " + kit::TekstVan(NaamFiPa()))
                                         : kit::Tekst("");
}

EVariant ZQCATxtRepl::EnNaamFiPaHeleJaarFiPa(const EVariant&, bool, bool) {
    return kit::HeleJaarFiscalePartner() ? kit::Tekst(" en " + kit::TekstVan(NaamFiPa()))
                                         : kit::Tekst("");
}

EVariant ZQCATxtRepl::NaamFiPaHeleJaarFiPa(const EVariant&, bool, bool) {
    // Gives the phrase with " en " in front, not the bare name, and follows any change to the rule
    // it calls.
    return EnNaamFiPaHeleJaarFiPa();
}

EVariant ZQCATxtRepl::HadOfHaddenUpperHeleJaarFiPa(const EVariant&, bool, bool) {
    // HadHaddenUEnOfFiPaHeleJaarFiPa holds the same two wordings in its own code, so an edit here
    // does not reach it.
    return kit::HeleJaarFiscalePartner() ? kit::Tekst("Hadden u en/of " + kit::TekstVan(NaamFiPa()))
                                         : kit::Tekst("Had u");
}

EVariant ZQCATxtRepl::HeeftOfHebbenHeleJaarFiPa(const EVariant&, bool, bool) {
    return kit::Tekst(kit::HeleJaarFiscalePartner() ? "hebben" : "hebt");
}

EVariant ZQCATxtRepl::VanNaamAangHeleJaarFiPa(const EVariant&, bool, bool) {
    return kit::HeleJaarFiscalePartner() ? kit::Tekst(" van " + kit::TekstVan(NaamAang()))
                                         : kit::Tekst("");
}

EVariant ZQCATxtRepl::VanNaamAangEnNaamFiPaHeleJaarFiPa(const EVariant&, bool, bool) {
    // Starts without a space, unlike VanNaamAangHeleJaarFiPa, and names nobody when there is no
    // whole-year partner.
    if (!kit::HeleJaarFiscalePartner()) return kit::Tekst("");
    return kit::Tekst("van " + kit::TekstVan(NaamAang()) + " en " + kit::TekstVan(NaamFiPa()));
}

EVariant ZQCATxtRepl::VanNaamAangVanNaamFiPaVanBeide(const EVariant&, bool, bool) {
    if (!kit::HeleJaarFiscalePartner()) return kit::Tekst("");
    // Within a whole-year partnership the parts of the study costs that apply choose the names.
    // The case of both comes before the single ones; otherwise the declarant's name alone would be
    // given when both parts apply.
    const bool aangever = ScholingDeelGeldt(false);
    const bool partner = ScholingDeelGeldt(true);
    if (aangever && partner)
        return kit::Tekst("van " + kit::TekstVan(NaamAang()) + " en " + kit::TekstVan(NaamFiPa()));
    if (aangever) return kit::Tekst("van " + kit::TekstVan(NaamAang()));
    if (partner) return kit::Tekst("van " + kit::TekstVan(NaamFiPa()));
    return kit::Tekst("");
}

EVariant ZQCATxtRepl::SamenHeleJaarFiPa(const EVariant&, bool, bool) {
    return kit::Tekst(kit::HeleJaarFiscalePartner() ? " samen" : "");
}

EVariant ZQCATxtRepl::UOfNaamFiPaIndienVanToepassing(const EVariant&, bool, bool) {
    return kit::Tekst("u" + kit::TekstVan(OfNaamFiPaHeleJaarFiPa()));
}

EVariant ZQCATxtRepl::MinderjarigeKinderenVanUOfNaamFiPa(const EVariant&, bool, bool) {
    if (kit::HeleJaarFiscalePartner())
        return kit::Tekst("de minderjarige kinderen van u of " + kit::TekstVan(NaamFiPa()));
    return kit::Tekst("uw minderjarige kinderen");
}

EVariant ZQCATxtRepl::EventueelSamenMetNaamFiPa(const EVariant&, bool, bool) {
    // The commas at both ends belong to the phrase, so a sentence without a whole-year partner is
    // left with neither.
    return kit::HeleJaarFiscalePartner()
               ? kit::Tekst(", eventueel samen met " + kit::TekstVan(NaamFiPa()) + ",")
               : kit::Tekst("");
}

// ---- A joint return ----

EVariant ZQCATxtRepl::VanNaamAangeverGezamenlijk(const EVariant&, bool, bool) {
    if (!Gezamenlijk()) return kit::Tekst("");
    return kit::Tekst(std::string(" van ") + GetNaamAang());
}

EVariant ZQCATxtRepl::VanNaamAangEnNaamFiPaGezamGeenAangifte(const EVariant&, bool, bool) {
    // Both names are given in a joint return, and also when the partner files no return; any other
    // answer leaves the phrase empty.
    if (!Gezamenlijk() && !PartnerDoetGeenAangifte()) return kit::Tekst("");
    std::string tekst = std::string(" van ") + GetNaamAang();
    tekst += " en ";
    tekst += GetNaamFiPa();
    return kit::Tekst(tekst);
}

EVariant ZQCATxtRepl::VanNaamAangVanNaamAangEnNaamFiPa(const EVariant&, bool, bool) {
    // The order matters: a partner who files no return gets both names even if the joint question
    // is answered no. While nothing is answered yet the last line gives an empty text rather than
    // the declarant's name.
    if (Gezamenlijk() || PartnerDoetGeenAangifte())
        return kit::Tekst("van " + kit::TekstVan(NaamAang()) + " en " + kit::TekstVan(NaamFiPa()));
    if (GeenGezamenlijk()) return kit::Tekst("van " + kit::TekstVan(NaamAang()));
    return kit::Tekst("");
}

EVariant ZQCATxtRepl::VanNaamAangVanNaamFiPa(const EVariant&, bool, bool) {
    // In a joint return the selected person decides which single name is used; outside it nobody
    // is named, whoever is selected. DoorNaamAangNaamFiPa follows the same two steps.
    if (!Gezamenlijk()) return kit::Tekst("");
    return kit::Tekst("van " + kit::TekstVan(PartnerGekozen() ? NaamFiPa() : NaamAang()));
}

EVariant ZQCATxtRepl::DoorNaamAangNaamFiPa(const EVariant&, bool, bool) {
    if (!Gezamenlijk()) return kit::Tekst("");
    return kit::Tekst(" door " + kit::TekstVan(PartnerGekozen() ? NaamFiPa() : NaamAang()));
}

// ---- The selected person ----

EVariant ZQCATxtRepl::NaamAangNaamFiPa(const EVariant&, bool, bool) {
    // Looks at the selection only, so the declarant is named even outside a joint return.
    // UNaamAangNaamFiPa puts the joint test in front of it and says "u" there.
    return PartnerGekozen() ? NaamFiPa() : NaamAang();
}

EVariant ZQCATxtRepl::NaamAangNaamFiPaInvers(const EVariant&, bool, bool) {
    return PartnerGekozen() ? NaamAang() : NaamFiPa();
}

// ---- Forms of address ----

EVariant ZQCATxtRepl::UNaamAangEnNaamFiPa(const EVariant&, bool, bool) {
    // The selection plays no part: a joint return names both persons.
    if (!Gezamenlijk()) return kit::Tekst("u");
    return kit::Tekst(kit::TekstVan(NaamAang()) + " en " + kit::TekstVan(NaamFiPa()));
}

EVariant ZQCATxtRepl::UNaamAang(const EVariant&, bool, bool) {
    // In a joint return this is the declarant's name even while the partner is selected.
    return Gezamenlijk() ? NaamAang() : kit::Tekst("U");
}

EVariant ZQCATxtRepl::UNaamFiPa(const EVariant&, bool, bool) {
    return PartnerGekozen() ? NaamFiPa() : kit::Tekst("u");
}

EVariant ZQCATxtRepl::UzelfNaamFiPa(const EVariant&, bool, bool) {
    return PartnerGekozen() ? NaamFiPa() : kit::Tekst("uzelf");
}

EVariant ZQCATxtRepl::UNaamFiPaHoofdletter(const EVariant&, bool, bool) {
    return PartnerGekozen() ? NaamFiPa() : kit::Tekst("U");
}

EVariant ZQCATxtRepl::UNaamFiPaGezamenlijk(const EVariant&, bool, bool) {
    // Both conditions must hold before the name is used. UNaamFiPa drops the joint condition and
    // names the partner on the selection alone.
    return Gezamenlijk() && PartnerGekozen() ? NaamFiPa() : kit::Tekst("u");
}

EVariant ZQCATxtRepl::UNaamFiPaInvers(const EVariant&, bool, bool) {
    // Addresses the person who is not selected: with the partner selected that is the declarant,
    // so "u".
    return PartnerGekozen() ? kit::Tekst("u") : NaamFiPa();
}

EVariant ZQCATxtRepl::UNaamAangNaamFiPaHfdLetter(const EVariant&, bool, bool) {
    if (!Gezamenlijk()) return kit::Tekst("U");
    return PartnerGekozen() ? NaamFiPa() : NaamAang();
}

EVariant ZQCATxtRepl::UNaamAangNaamFiPa(const EVariant&, bool, bool) {
    return Gezamenlijk() ? NaamAangNaamFiPa() : kit::Tekst("u");
}

// ---- Tax-year parameters and the sign of box 2 ----

EVariant ZQCATxtRepl::LeeftijdWeekendbezoek(const EVariant&, bool, bool) {
    // The age is fixed in the code, while the maxima below come from theValuta.
    // LeeftijdLevensonderhoud has its own number, so a change to one age leaves the other as it
    // is.
    return Getal(21);
}

EVariant ZQCATxtRepl::LeeftijdLevensonderhoud(const EVariant&, bool, bool) {
    return Getal(21);
}

EVariant ZQCATxtRepl::Box2Negatief(const EVariant&, bool, bool) {
    return kit::Tekst(Box2IsNegatief() ? "(negatief)" : "");
}

// With a maximum of 50000 the text shows 49999. Without theValuta there is no number to subtract
// from, and a variant made from AD_WAARDE alone is returned.
EVariant ZQCATxtRepl::MaxZvwLoon(const EVariant&, bool, bool) {
    // The wage field of the contribution refuses the maximum itself, so the highest value it
    // accepts is one less.
    return theValuta ? Getal(theValuta->HealthContributionMaxIncome() - 1) : EVariant(AD_WAARDE);
}

EVariant ZQCATxtRepl::MaxAfkoopsomLijfrente(const EVariant&, bool, bool) {
    // Given as it stands, without the one that MaxZvwLoon takes off.
    return theValuta ? Getal(theValuta->AnnuityBuyOutMaximum()) : EVariant(AD_WAARDE);
}

// ---- Verb forms and phrases ----

EVariant ZQCATxtRepl::AdOfAddenGezamenlijk(const EVariant&, bool, bool) {
    // Only the end of the verb; after an "h" it makes "had" or "hadden".
    return kit::Tekst(Gezamenlijk() ? "adden" : "ad");
}

EVariant ZQCATxtRepl::HadHaddenUEnOfFiPaHeleJaarFiPa(const EVariant&, bool, bool) {
    return kit::HeleJaarFiscalePartner() ? kit::Tekst("Hadden u en/of " + kit::TekstVan(NaamFiPa()))
                                         : kit::Tekst("Had u");
}

EVariant ZQCATxtRepl::HadHaddenUEnFiPaHeleJaarFiPa(const EVariant&, bool, bool) {
    // Differs from the rule above only in "en" where that one says "en/of".
    return kit::HeleJaarFiscalePartner() ? kit::Tekst("Hadden u en " + kit::TekstVan(NaamFiPa()))
                                         : kit::Tekst("Had u");
}

EVariant ZQCATxtRepl::GezamenlijkGeenPremieVolksVerzek(const EVariant&, bool, bool) {
    // The declarant's overview decides first; in a joint return the partner's as well. The test
    // is an operation of the overview outside its member table, so it is called, not read.
    ZQCAGOM* root = ZQCAGOM::Root();
    // A missing return counts as not exempt, so the contribution stays in the text.
    const auto geen = [](ZQCACAangifte* a) {
        return a && a->OverzichtSectie()->ZonderPremieVolksverzekeringen();
    };
    // The phrase disappears only when everyone concerned is exempt. Declarant exempt and no joint
    // return: empty. Declarant exempt but the partner of a joint return not: " en premie
    // volksverzekeringen".
    bool premie = !(root && geen(root->Aangever()));
    // A missing root has already made premie true, so root is not used here when it is null. A
    // declarant who is not exempt settles the matter without asking the partner.
    if (!premie && Gezamenlijk()) premie = !geen(root->Partner());
    return kit::Tekst(premie ? " en premie volksverzekeringen" : "");
}

EVariant ZQCATxtRepl::BelastbaarAftrekbaar(const EVariant&, bool, bool) {
    const EVariant totaal = Lees("aangever.box1.eigenwoningen.eigenwoning.Totaal()");
    // Only a total below 0 is "aftrekbaar"; 0, a positive total and a total that cannot be read
    // all give "belastbaar". The value is compared after both tests for an empty one.
    const bool negatief = !totaal.IsNone() && !totaal.IsNil() && totaal < EVariant(0);
    return kit::Tekst(negatief ? "aftrekbaar" : "belastbaar");
}

EVariant ZQCATxtRepl::HeeftUHebbenUEnOfNaamFiPa(const EVariant&, bool, bool) {
    return kit::HeleJaarFiscalePartner() ? kit::Tekst("Hebben u en/of " + kit::TekstVan(NaamFiPa()))
                                         : kit::Tekst("Hebt u");
}

EVariant ZQCATxtRepl::HebtHeeft(const EVariant&, bool, bool) {
    return kit::Tekst(PartnerGekozen() ? "heeft" : "hebt");
}

EVariant ZQCATxtRepl::HebtHeeftGezamenlijkeAangifte(const EVariant&, bool, bool) {
    // Goes by the joint return alone, so "heeft" is used even while the declarant is selected.
    // HebtHeeft goes by the selection alone.
    return kit::Tekst(Gezamenlijk() ? "heeft" : "hebt");
}

EVariant ZQCATxtRepl::HebtHeeftHoofdletter(const EVariant&, bool, bool) {
    return kit::Tekst(PartnerGekozen() ? "Heeft" : "Hebt");
}

EVariant ZQCATxtRepl::Bentu_isNaamFiPa(const EVariant&, bool, bool) {
    return PartnerGekozen() ? kit::Tekst("is " + kit::TekstVan(NaamFiPa())) : kit::Tekst("bent u");
}

EVariant ZQCATxtRepl::EnVerdeling(const EVariant&, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    // The space after the bracket belongs to the phrase, so the next word can follow directly and
    // no double space remains when it is empty.
    return kit::Tekst(root && Bool(root->IetsTeVerdelen()) ? "(en verdeling) " : "");
}

EVariant ZQCATxtRepl::UwHet(const EVariant&, bool, bool) {
    return kit::Tekst(Gezamenlijk() ? "Het" : "Uw");
}

EVariant ZQCATxtRepl::PersoonlijkeSituatie(const EVariant&, bool, bool) {
    CBurgerlijkeStaat* staat = BurgerlijkeStaat();
    if (!staat) return kit::Tekst("");
    // The kind of fiscal partner goes before the answer on cohabiting. That answer counts only
    // when neither kind applies: Ja gives "Samenwonend", Nee "Alleenstaand", and an open question
    // an empty text.
    if (FipaIsEchtgenoot()) return kit::Tekst("Getrouwd");
    if (FipaIsHuisgenoot()) return kit::Tekst("Samenwonend");
    if (staat->samenwonendVraag(0)->Ja()) return kit::Tekst("Samenwonend");
    if (staat->samenwonendVraag(0)->Nee()) return kit::Tekst("Alleenstaand");
    return kit::Tekst("");
}

EVariant ZQCATxtRepl::UBentNaamFiPaIs(const EVariant&, bool, bool) {
    return PartnerGekozen() ? kit::Tekst(kit::TekstVan(NaamFiPa()) + " is") : kit::Tekst("U bent");
}

EVariant ZQCATxtRepl::VanEenKind(const EVariant&, bool, bool) {
    // Without a whole-year partner the phrase is given at once. With one, both persons must pass
    // the Ouder65 test, and the partner is asked only after the declarant has passed.
    if (!kit::HeleJaarFiscalePartner()) return kit::Tekst("van een kind");
    ZQCAGOM* root = ZQCAGOM::Root();
    const bool beideOuder = root && Bool(root->Aangever()->persoon(0)->Ouder65()) &&
                            Bool(root->Partner()->persoon(0)->Ouder65());
    return kit::Tekst(beideOuder ? "van een kind" : "");
}

EVariant ZQCATxtRepl::HeeftHebbenUenFiPaGezamenlijk(const EVariant&, bool, bool) {
    // Goes by this member of the partner's return and not by Gezamenlijk; a path that does not
    // resolve leads to "Hebt u".
    if (Waar("partner.verzend.handtekening"))
        return kit::Tekst("Hebben u en " + kit::TekstVan(NaamFiPa()));
    return kit::Tekst("Hebt u");
}

EVariant ZQCATxtRepl::UhebtNaamFiPaheeft(const EVariant&, bool, bool) {
    // Both tests are needed: outside a joint return the text keeps addressing the declarant even
    // while the partner is selected. The rules for "Heeft", "Wil" and "kan" with the partner's
    // name below use the same pair.
    if (Gezamenlijk() && PartnerGekozen()) return kit::Tekst(kit::TekstVan(NaamFiPa()) + " heeft");
    return kit::Tekst("U hebt");
}

EVariant ZQCATxtRepl::HebtuHeeftNaamFiPa(const EVariant&, bool, bool) {
    if (Gezamenlijk() && PartnerGekozen()) return kit::Tekst("Heeft " + kit::TekstVan(NaamFiPa()));
    return kit::Tekst("Hebt u");
}

EVariant ZQCATxtRepl::UHeeftUEnOfNaamFiPaHebben(const EVariant&, bool, bool) {
    return kit::HeleJaarFiscalePartner()
               ? kit::Tekst("U en/of " + kit::TekstVan(NaamFiPa()) + " hebben")
               : kit::Tekst("U hebt");
}

EVariant ZQCATxtRepl::UUEnOfNaamFiPa(const EVariant&, bool, bool) {
    return kit::HeleJaarFiscalePartner() ? kit::Tekst("u en/of " + kit::TekstVan(NaamFiPa()))
                                         : kit::Tekst("u");
}

EVariant ZQCATxtRepl::UwAandeelHetAandeelVanUEnNaamFiPa(const EVariant&, bool, bool) {
    return kit::HeleJaarFiscalePartner()
               ? kit::Tekst("Het aandeel van u en " + kit::TekstVan(NaamFiPa()))
               : kit::Tekst("Uw aandeel");
}

EVariant ZQCATxtRepl::AangifteAangiftenVanUzelfEnUwPartner(const EVariant&, bool, bool) {
    return kit::Tekst(Gezamenlijk() ? "aangiften van uzelf en uw partner" : "aangifte");
}

EVariant ZQCATxtRepl::NulBedrag(const EVariant&, bool, bool) {
    // The bare number; TekstMinimale and MinimaalNulEuro pass it through FormatBedrag before it
    // enters a text.
    return Getal(0);
}

EVariant ZQCATxtRepl::TXTNulEuro(const EVariant&, bool, bool) {
    return Getal(0);
}

EVariant ZQCATxtRepl::UwAangifteOfDeAangiftenVanNaamAangEnNaamFiPa(const EVariant&, bool, bool) {
    if (!Gezamenlijk()) return kit::Tekst("uw aangifte");
    return kit::Tekst("de aangiften van " + kit::TekstVan(NaamAang()) + " en " +
                      kit::TekstVan(NaamFiPa()));
}

EVariant ZQCATxtRepl::CurrencySymbol(const EVariant&, bool, bool) {
    const char* teken = ModelHost::get().GetCurrencySymbolString();
    return kit::Tekst(teken ? teken : "");
}

EVariant ZQCATxtRepl::VanNaamAangEnNaamFiPa(const EVariant&, bool, bool) {
    // Without a whole-year partner the declarant is still named, where
    // VanNaamAangEnNaamFiPaHeleJaarFiPa gives an empty text.
    if (!kit::HeleJaarFiscalePartner()) return kit::Tekst("van " + kit::TekstVan(NaamAang()));
    return kit::Tekst("van " + kit::TekstVan(NaamAang()) + " en " + kit::TekstVan(NaamFiPa()));
}

EVariant ZQCATxtRepl::UwDe(const EVariant&, bool, bool) {
    return kit::Tekst(PartnerGekozen() ? "de" : "uw");
}

EVariant ZQCATxtRepl::UOfLeeg(const EVariant&, bool, bool) {
    // The space goes together with the pronoun, so nothing is left behind when the partner is
    // selected.
    return kit::Tekst(PartnerGekozen() ? "" : " u");
}

EVariant ZQCATxtRepl::WiltuWilNaamFiPa(const EVariant&, bool, bool) {
    if (Gezamenlijk() && PartnerGekozen()) return kit::Tekst("Wil " + kit::TekstVan(NaamFiPa()));
    return kit::Tekst("Wilt u");
}

EVariant ZQCATxtRepl::TXTaanvullendeInfo(const EVariant&, bool, bool) {
    const char* tekst = ModelHost::get().GetMelding(2408, nullptr);
    return kit::Tekst(tekst ? tekst : "");
}

EVariant ZQCATxtRepl::KuntUKanNaamFiPa(const EVariant&, bool, bool) {
    if (Gezamenlijk() && PartnerGekozen()) return kit::Tekst("kan " + kit::TekstVan(NaamFiPa()));
    return kit::Tekst("kunt u");
}

EVariant ZQCATxtRepl::TXTVoorNaamFiPa(const EVariant&, bool, bool) {
    return PartnerGekozen() ? kit::Tekst(" voor " + kit::TekstVan(NaamFiPa())) : kit::Tekst("");
}

// ---- Text helpers ----

EVariant ZQCATxtRepl::TekstMinimale(const EVariant& value) {
    // An absent or nil value is sorted out before the comparison. A value of -5 gives the phrase;
    // 0 and 5 do not.
    if (value.IsNone() || value.IsNil() || !(value < EVariant(0))) return kit::Tekst("");
    return kit::Tekst(" (" + kit::TekstVan(FormatBedrag(NulBedrag())) +
                      " bij een negatieve uitkomst)");
}

EVariant ZQCATxtRepl::MinimaalNulEuro(const EVariant& value) {
    // Makes the same choice as TekstMinimale, but the phrase starts without a space, so the caller
    // has to supply one.
    if (value.IsNone() || value.IsNil() || !(value < EVariant(0))) return kit::Tekst("");
    return kit::Tekst("(minimaal " + kit::TekstVan(FormatBedrag(NulBedrag())) + ")");
}

EVariant ZQCATxtRepl::TekstSamenvoegenMetSpatie(const EVariant& first, const EVariant& second) {
    // A text of only spaces counts as empty and is left out altogether: "a" and a blank give "a",
    // two blanks give an empty text. The length limit below does not apply to this branch.
    if (IsLeeg(first) || IsLeeg(second)) {
        return kit::Tekst((IsLeeg(first) ? std::string() : kit::TekstVan(first)) +
                          (IsLeeg(second) ? std::string() : kit::TekstVan(second)));
    }
    // The joined text is kept within 1023 characters.
    return kit::Tekst((kit::TekstVan(first) + " " + kit::TekstVan(second)).substr(0, 1023));
}

EVariant ZQCATxtRepl::LeftTrim(const EVariant& value) {
    // An absent value becomes an empty text, but a text of only spaces goes back with its spaces
    // still in it.
    if (IsLeeg(value)) return value.IsNone() ? kit::Tekst("") : value;
    // The cut to kBufferSize - 1 characters comes before the trimming, so leading spaces use up
    // part of that length.
    const std::string tekst = kit::TekstVan(value).substr(0, kBufferSize - 1);
    const std::size_t begin = tekst.find_first_not_of(' ');
    // Blank texts have already returned, so nothing is found only when the cut left nothing but
    // spaces. Without this test substr would throw on such a position.
    return kit::Tekst(begin == std::string::npos ? std::string() : tekst.substr(begin));
}

EVariant ZQCATxtRepl::RightTrim(const EVariant& value) {
    if (IsLeeg(value)) return value.IsNone() ? kit::Tekst("") : value;
    // The end is cut off first, so the spaces removed are those at the end of the shortened text.
    const std::string tekst = kit::TekstVan(value).substr(0, kBufferSize - 1);
    const std::size_t einde = tekst.find_last_not_of(' ');
    // The position found is that of the last character to keep, hence the one added: "ab" with two
    // spaces behind it gives position 1 and a length of 2.
    return kit::Tekst(einde == std::string::npos ? std::string() : tekst.substr(0, einde + 1));
}

EVariant ZQCATxtRepl::Trim(const EVariant& value) {
    return LeftTrim(RightTrim(value));
}

// ---- The concrete text component ----

bool ZQCTxtRepl::OvixPartnerGegevens() {
    // A path that does not resolve reads as empty, so missing pre-filled data count as no partner.
    // The partner's number is read only when the declarant's data hold none.
    if (!IsLeeg(Lees("aangever.ovix.partner.sBSN"))) return true;
    return !IsLeeg(Lees("partner.ovix.sSoFiNummer"));
}

bool ZQCTxtRepl::PartnerDoetGeenEigenAangifte() {
    ZQCAGOM* root = ZQCAGOM::Root();
    ZQCACAangifte* partner = root ? root->Partner() : nullptr;
    // Asks the partner's return itself, whereas the inherited PartnerDoetGeenAangifte reads the
    // question in the declarant's return. OfNaamFiPa uses this one.
    return partner && Bool(partner->PartnerDoetGeenAangifte());
}

EVariant ZQCTxtRepl::NaamAangIndienFiPa(const EVariant&, bool, bool) {
    if (FiscalePartner() || Waar("partner.ovix.bDone"))
        return kit::Tekst(": " + kit::TekstVan(NaamAang()));
    return kit::Tekst("");
}

EVariant ZQCTxtRepl::BentUIsNaamFiPa(const EVariant&, bool, bool) {
    if (Gezamenlijk() && PartnerGekozen()) return kit::Tekst("Is " + kit::TekstVan(NaamFiPa()));
    return kit::Tekst("Bent u");
}

EVariant ZQCTxtRepl::HetGezamenlijkUw(const EVariant&, bool, bool) {
    return kit::Tekst(kit::HeleJaarFiscalePartner() ? "het gezamenlijk" : "uw");
}

EVariant ZQCTxtRepl::OntvingenUenNaamFiPa(const EVariant&, bool, bool) {
    return kit::HeleJaarFiscalePartner() ? kit::Tekst("Ontvingen u en " + kit::TekstVan(NaamFiPa()))
                                         : kit::Tekst("Ontving u");
}

EVariant ZQCTxtRepl::HebtEnOfNaamFiPaHeeft(const EVariant&, bool, bool) {
    // Depends on the joint return only; the selected person makes no difference.
    return Gezamenlijk() ? kit::Tekst("en/of " + kit::TekstVan(NaamFiPa()) + " heeft")
                         : kit::Tekst("hebt");
}

EVariant ZQCTxtRepl::OfNaamFiPa(const EVariant&, bool, bool) {
    // Needs no whole-year partnership, unlike OfNaamFiPaHeleJaarFiPa, which gives the same words
    // on that condition.
    if (Gezamenlijk() || PartnerDoetGeenEigenAangifte())
        return kit::Tekst(" of " + kit::TekstVan(NaamFiPa()));
    return kit::Tekst("");
}

EVariant ZQCTxtRepl::UwGegevensGegevensVanUEnNaamFipa(const EVariant&, bool, bool) {
    return kit::Tekst(Gezamenlijk() ? "de gegevens van u en uw partner" : "uw gegevens");
}

EVariant ZQCTxtRepl::UwOVIXGegevensOVIXGegevensVanUEnNaamFipa(const EVariant&, bool, bool) {
    // Follows the pre-filled data and not the joint-return answer, so it can speak of the partner
    // where UwGegevensGegevensVanUEnNaamFipa does not.
    return kit::Tekst(OvixPartnerGegevens() ? "de gegevens van u en uw partner" : "uw gegevens");
}

EVariant ZQCTxtRepl::VanNaamOvixAangever(const EVariant&, bool, bool) {
    if (!OvixPartnerGegevens()) return kit::Tekst("");
    return kit::Tekst(" van " + kit::TekstVan(Lees("aangever.ovix.sNaam")));
}

EVariant ZQCTxtRepl::OVIXNaam(const EVariant&, bool, bool) {
    if (!OvixPartnerGegevens()) return kit::Tekst("");
    return kit::Tekst(": " + kit::TekstVan(Lees("aangever.ovix.sNaam")));
}

EVariant ZQCTxtRepl::OVIXNaamFiPa(const EVariant&, bool, bool) {
    // Tests the name itself, not OvixPartnerGegevens, and puts no substitute in its place when it
    // is blank.
    const EVariant naam = Lees("partner.ovix.sNaam");
    return IsLeeg(naam) ? kit::Tekst("") : kit::Tekst(kit::TekstVan(naam));
}

EVariant ZQCTxtRepl::kanKunt(const EVariant&, bool, bool) {
    return kit::Tekst(Gezamenlijk() && PartnerGekozen() ? "kan" : "kunt");
}

EVariant ZQCTxtRepl::UhebtNaamFiPaheeftLower(const EVariant&, bool, bool) {
    if (Gezamenlijk() && PartnerGekozen()) return kit::Tekst(kit::TekstVan(NaamFiPa()) + " heeft");
    return kit::Tekst("u hebt");
}

EVariant ZQCTxtRepl::WilWilt(const EVariant&, bool, bool) {
    return kit::Tekst(Gezamenlijk() && PartnerGekozen() ? "wil" : "wilt");
}

EVariant ZQCTxtRepl::HebtHeeftGezamelijk(const EVariant&, bool, bool) {
    // Stricter than HebtHeeftGezamenlijkeAangifte: the partner must be selected as well before it
    // says "heeft".
    return kit::Tekst(Gezamenlijk() && PartnerGekozen() ? "heeft" : "hebt");
}

EVariant ZQCTxtRepl::VanUenNaamFiPaOfSpatie(const EVariant&, bool, bool) {
    // Without a whole-year partner this gives one space, where similar rules give an empty text.
    // IsLeeg still counts that space as empty.
    return kit::HeleJaarFiscalePartner() ? kit::Tekst(" van u en " + kit::TekstVan(NaamFiPa()))
                                         : EVariant(" ", AD_STRING);
}

EVariant ZQCTxtRepl::ReplaceDynamicText(int number) {
    constexpr int kLengte = 1024;
    // The zero fill does two jobs: a missing message leaves an empty text, and the last byte ends
    // the text when strncpy fills all 1023 places and adds no terminator itself.
    char buffer[kLengte] = {};
    const char* tekst = ModelHost::get().GetMelding(number, nullptr);
    if (tekst) std::strncpy(buffer, tekst, kLengte - 1);
    // The references are replaced within the buffer, so the filled-in text has to fit the same
    // 1024 bytes as the message it came from.
    CTextReplacer::ReplaceDynamicText(buffer, kLengte);
    return kit::Tekst(buffer);
}

// The income-tax root's rules: person selection, the partner and presence rules, completeness
// (VDone) flag by flag, the print action, the message values; and the joint-return rules of
// the persons' returns.

#include <cstring>
#include <functional>

#include "form/box23/Box2.h"
#include "form/box23/Box3.h"
#include "form/computation/assessment/Overzicht.h"
#include "form/computation/assessment/VaJaar.h"
#include "form/computation/credits/ZQCKorting.h"
#include "form/computation/zvw/Zvw.h"
#include "form/foreign/BijzondereSituaties.h"
#include "form/foreign/Verrekenen.h"
#include "form/prefill/Ovix.h"
#include "form/return/division/Verdeling.h"
#include "form/wizards/Wizards.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/model/GomPrinter.h"
#include "runtime/values/Valuta.h"
#include "submission/model/ZQCVerzend.h"
#include "tests/support/ReturnFixture.h"

namespace {

// A root whose division has something to divide whenever there is a fiscal partner (the items
// to divide read sections that are still to come).
class VerdeelRoot : public ZQCGOM {
public:
    GOM_OVERRIDE(IetsTeVerdelen) { return HeeftFiscalePartner(); }
};

using Root = ReturnModelTest<>;

TEST_F(Root, SelectSubjectPerKindOfSubject) {
    Huishouden(true);
    struct Case {
        const char* name;
        bool vooraf;  // partner selected before
        bool result, partner;
    } cases[] = {
        {nullptr, true, true, false},     {"", true, true, false},
        {"111222333", true, true, false}, {"444555666", false, true, true},
        {"999999999", true, false, true}, {"999999999", false, false, false},
    };
    for (const Case& c : cases) {
        host.HostSelectPerson(c.vooraf);
        EXPECT_EQ(root->SelectSubject(c.name), c.result) << (c.name ? c.name : "none");
        EXPECT_EQ(host.HostIsSelectedPartner(), c.partner) << (c.name ? c.name : "none");
        EXPECT_EQ(root->aangifte(), c.partner ? static_cast<CAangifte*>(P()) : A());
    }
}

TEST_F(Root, PartnerAndPresenceRules) {
    EXPECT_FALSE(root->AangeverPartnerAanwezig());
    EXPECT_FALSE(Bool(root->HeeftFiscalePartner()));
    EXPECT_TRUE(Bool(root->GeenFiscalePartner()));
    EXPECT_FALSE(P()->Valid());
    Zet(A()->soFi(0), "sNr", EVariant("111222333"));
    // Without a partner's return the declarant's number is enough.
    EXPECT_TRUE(root->AangeverPartnerAanwezig());
    Huishouden(true);
    EXPECT_TRUE(Bool(root->HeeftFiscalePartner()));
    EXPECT_TRUE(Bool(root->HeleJaarFiscalePartner()));
    EXPECT_FALSE(Bool(root->NietHeleJaarFiscalePartner()));
    EXPECT_TRUE(P()->Valid());
    EXPECT_TRUE(root->AangeverPartnerAanwezig());
    Zet(P()->soFi(0), "sNr", EVariant(AD_STRING));
    EXPECT_FALSE(root->AangeverPartnerAanwezig());
    // A declarant without a number: never present, whatever the partner holds.
    Zet(P()->soFi(0), "sNr", EVariant("444555666"));
    Zet(A()->soFi(0), "sNr", EVariant(AD_STRING));
    EXPECT_FALSE(root->AangeverPartnerAanwezig());
}

TEST_F(Root, JointReturnAndPartnerFilingRules) {
    Huishouden(true);
    EXPECT_FALSE(Bool(A()->GezamenlijkeAangifte()));
    EXPECT_FALSE(Bool(A()->GeenGezamenlijkeAangifte()));
    EXPECT_FALSE(root->Gezamenlijk());
    Zet(P()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
    Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
    EXPECT_TRUE(Bool(A()->PartnerDoetAangifte()));
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
    EXPECT_TRUE(Bool(A()->GezamenlijkeAangifte()));
    EXPECT_TRUE(root->Gezamenlijk());
    EXPECT_TRUE(root->VerzendenPartner());
    EXPECT_TRUE(A()->PartnerMoetTekenen());
    Zet(P(), "sNaam", EVariant("Els"));
    Zet(A(), "sNaam", EVariant("Piet"));
    EXPECT_EQ(A()->BERBelanghebbendeNaam(EVariant(1)).Get(), "Els");
    EXPECT_EQ(A()->BERBelanghebbendeNaam(EVariant(0)).Get(), "Piet");
    EXPECT_TRUE(A()->BERBelanghebbendeNaam(EVariant(2)).IsNil());
    EXPECT_TRUE(A()->BERBelanghebbendeNaam(EVariant(WS_GETAL)).IsNil());
    EXPECT_EQ(A()->BERNaamAnder().Get(), "Els");
    EXPECT_EQ(P()->BERNaamAnder().Get(), "Piet");
    EXPECT_EQ(A()->EDISofiNrAnder().Get(), "444555666");
    EXPECT_EQ(P()->BERIdentificatieSubject().Get(), "444555666");
    // No joint sending: the partner's name is not an interested party.
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_TRUE(Bool(A()->GeenGezamenlijkeAangifte()));
    EXPECT_TRUE(A()->BERBelanghebbendeNaam(EVariant(1)).IsNil());
    // The partner's own letter question counts as filing even when the shared one says no.
    Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_FALSE(Bool(A()->PartnerDoetAangifte()));
    EXPECT_EQ(A()->TXTEinddatum().Get(), "31-12-2012");
}

// Every flag that VDone reads, with the switch that makes its section apply.
struct Vlag {
    const char* naam;
    std::function<void(ZQCAangifte*, ZQCPartner*, bool)> zet;
};

std::vector<Vlag> Vlaggen() {
    const auto done = [](Component* c, bool v) {
        c->Method(c->MethodID("bDone"), EVariant(v), true);
    };
    const auto taskDone = [](Component* c, bool v) {
        c->Method(c->MethodID("bTaskDone"), EVariant(v), true);
    };
    const auto alimentatie = [](ZQCACAangifte* a) -> Component* {
        CBox1* box = a->box1(0);
        // The household's tick box, and the person's own in a joint return.
        for (Component* vink : {static_cast<Component*>(box->perAlimentVraag(0)),
                                static_cast<Component*>(box->perAlimentCheck(0))})
            vink->Method(vink->MethodID("bGeselecteerd"), EVariant(true), true);
        box->perAliment(0)->Ontvangen(EVariant(1200), true);
        return a->zvw(0);
    };
    return {
        {"werk",
         [](ZQCAangifte* a, ZQCPartner*, bool v) { a->box1(0)->TaskDoneWerk(EVariant(v), true); }},
        {"overig", [](ZQCAangifte* a, ZQCPartner*,
                      bool v) { a->box1(0)->TaskDoneOverig(EVariant(v), true); }},
        {"lijfrente", [](ZQCAangifte* a, ZQCPartner*,
                         bool v) { a->box1(0)->TaskDoneLijfrente(EVariant(v), true); }},
        {"box2", [=](ZQCAangifte* a, ZQCPartner*, bool v) { done(a->box2(0), v); }},
        {"box3", [=](ZQCAangifte* a, ZQCPartner*, bool v) { taskDone(a->box3(0), v); }},
        {"aftrek", [=](ZQCAangifte* a, ZQCPartner*, bool v) { taskDone(a->aftrek(0), v); }},
        {"bijzondereSituaties",
         [=](ZQCAangifte* a, ZQCPartner*, bool v) { taskDone(a->bijzondereSituaties(0), v); }},
        {"teVerrekenenBedragen",
         [=](ZQCAangifte* a, ZQCPartner*, bool v) { taskDone(a->teVerrekenenBedragen(0), v); }},
        // The Zvw section applies to a person with alimony received (a partner's only in a joint
        // return, which "korting P" makes).
        {"zvw A", [=](ZQCAangifte* a, ZQCPartner*, bool v) { done(alimentatie(a), v); }},
        {"zvw P",
         [=](ZQCAangifte*, ZQCPartner* p, bool v) {
             p->persoon(0)->berichtKorvandelVraag(0)->Antwoord(EVariant('N'), true);
             done(alimentatie(p), v);
         }},
        {"korting A", [=](ZQCAangifte* a, ZQCPartner*, bool v) { done(a->korting(0), v); }},
        // The partner's credits exist only in a joint return.
        {"korting P",
         [=](ZQCAangifte* a, ZQCPartner* p, bool v) {
             p->persoon(0)->berichtKorvandelVraag(0)->Antwoord(EVariant('N'), true);
             a->partnerAangifteVraag(0)->Antwoord(EVariant('J'), true);
             a->gezamenlijkeAangifteVraag(0)->Antwoord(EVariant('J'), true);
             done(p->korting(0), v);
         }},
        {"overzicht A", [=](ZQCAangifte* a, ZQCPartner*, bool v) { done(a->overzicht(0), v); }},
        {"overzicht P", [=](ZQCAangifte*, ZQCPartner* p, bool v) { done(p->overzicht(0), v); }},
        {"verdeling", [=](ZQCAangifte* a, ZQCPartner*, bool v) { done(a->verdeling(0), v); }},
        {"vaJaar1", [=](ZQCAangifte* a, ZQCPartner*, bool v) { done(a->vaJaar1(0), v); }},
        {"vrijstVerm", [=](ZQCAangifte* a, ZQCPartner*, bool v) { taskDone(a->vrijstVerm(0), v); }},
        {"persoon A", [=](ZQCAangifte* a, ZQCPartner*, bool v) { done(a, v); }},
        // The civil-status task marks the declarant's "persoon".
        {"burgerlijke staat", [=](ZQCAangifte* a, ZQCPartner*, bool v) { done(a->persoon(0), v); }},
        {"persoon P", [=](ZQCAangifte*, ZQCPartner* p, bool v) { done(p, v); }},
    };
}

// The division's completeness computes its joint totals, which read the parameter table.
class Completeness : public ReturnModelTest<VerdeelRoot> {
protected:
    ValutaClass valuta;
};

TEST_F(Completeness, EachFlagBlocksOnItsOwn) {
    Huishouden(true);
    const std::vector<Vlag> vlaggen = Vlaggen();
    for (const Vlag& v : vlaggen)
        v.zet(A(), P(), true);
    Cache::Reset();
    ASSERT_TRUE(Bool(root->VDone()));
    // A section that still stands in for its real one has no screens to mark it done: its flag
    // does not hold the return back.
    const auto standIn = [&](const std::string& naam) {
        Component* sectie = naam == "bijzondereSituaties"
                                ? static_cast<Component*>(A()->bijzondereSituaties(0))
                            : naam == "teVerrekenenBedragen" ? A()->teVerrekenenBedragen(0)
                                                             : nullptr;
        return dynamic_cast<modelpad::StandIn*>(sectie) != nullptr;
    };
    for (const Vlag& v : vlaggen) {
        v.zet(A(), P(), false);
        Cache::Reset();
        EXPECT_EQ(Bool(root->VDone()), standIn(v.naam)) << v.naam;
        v.zet(A(), P(), true);
    }
    Cache::Reset();
    EXPECT_TRUE(Bool(root->VDone()));
}

TEST_F(Completeness, SectionsThatDoNotApplyNeverBlock) {
    // No fiscal partner: the partner's sections are skipped.
    Huishouden(false);
    for (const Vlag& v : Vlaggen())
        v.zet(A(), P(), true);
    for (const Vlag& v : Vlaggen()) {
        if (std::strchr(v.naam, 'P') && std::string(v.naam).back() == 'P') v.zet(A(), P(), false);
    }
    Cache::Reset();
    EXPECT_TRUE(Bool(root->VPersoonDone()));
    EXPECT_TRUE(Bool(root->VDone()));
    // Without the declarant's number hardly any section applies, but the persons still count.
    Zet(A()->soFi(0), "sNr", EVariant(AD_STRING));
    A()->box2(0)->Done(EVariant(false), true);
    Cache::Reset();
    EXPECT_TRUE(Bool(root->VDone()));
    A()->Done(EVariant(false), true);
    Cache::Reset();
    EXPECT_FALSE(Bool(root->VDone()));
}

// Box 3's joint yield base as the division reads it, answered in place of box 3.
class Box3Grondslag : public modelpad::PadLezer {
public:
    EVariant VanafRoot(const std::string& pad) override {
        return pad == verdeling::pad::kBox3Grondslag ? EVariant(grondslag) : EVariant();
    }
    double grondslag = 37722;
};

// The division is done only while its parts add up: a joint box-3 base of 37,722 divided as
// 20,000 and 10,000 leaves 7,722 taxed nowhere, and the return (and the computation's warning)
// stays incomplete with the division's task marked, until the parts make 37,722.
TEST_F(Completeness, TheDivisionIsDoneOnlyWhileItsPartsAddUp) {
    Huishouden(true);
    Box3Grondslag grondslag;
    modelpad::ZetPadLezer lezer(&grondslag);
    for (const Vlag& v : Vlaggen())
        v.zet(A(), P(), true);
    Component* aangever = A()->verdeling(0)->box3(0)->grondslagBox3(0);
    Component* partner = P()->verdeling(0)->box3(0)->grondslagBox3(0);
    ASSERT_TRUE(aangever->Valid());
    auto* overzicht = static_cast<COverzicht*>(A()->overzicht(0));
    const struct {
        double aangever, partner;
        bool klaar;
    } gevallen[] = {{20000, 10000, false}, {30000, 10000, false}, {27722, 10000, true}};
    for (const auto& g : gevallen) {
        Zet(aangever, "wBedrag", EVariant(g.aangever));
        Zet(partner, "wBedrag", EVariant(g.partner));
        Cache::Reset();
        EXPECT_EQ(Bool(root->VDone()), g.klaar) << g.aangever << " + " << g.partner;
        EXPECT_EQ(Bool(overzicht->WRNNietVolledig()), !g.klaar) << g.aangever << " + " << g.partner;
        // The task's mark as the menu reads it.
        EXPECT_EQ(Bool(A()->verdeling(0)->TaakDone()), g.klaar);
    }
    // Box 3's base changed afterwards (more savings): the mark goes with the completeness, while
    // the done flag itself stays; the mark written (the screen's OK) is the done flag.
    grondslag.grondslag = 40000;
    Cache::Reset();
    EXPECT_FALSE(Bool(A()->verdeling(0)->TaakDone()));
    EXPECT_FALSE(Bool(root->VDone()));
    EXPECT_TRUE(Bool(A()->verdeling(0)->Done()));
    A()->verdeling(0)->TaakDone(EVariant(false), true);
    EXPECT_FALSE(Bool(A()->verdeling(0)->Done()));
    A()->verdeling(0)->TaakDone(EVariant(true), true);
    EXPECT_TRUE(Bool(A()->verdeling(0)->Done()));
}

// The declarant's pre-filled data list a property (with a main residence all year) and a debt.
class Wizards : public ReturnModelTest<VerdeelRoot> {
protected:
    void VulVoorinvulling() {
        ZQCOvix* ovix = A()->ovix(0);
        Zet(ovix, "sSoFiNummer", EVariant("111222333"));
        ZQCOvixRegelOnroerendeZaken* woning = ovix->onroerendeZaken(0)->regels(0);
        Zet(woning, "wWozWaarde", EVariant(250000));
        Zet(woning, "sWozAdres", EVariant("Dorpsstraat 1"));
        Zet(woning, "sGemeenteNaam", EVariant("Utrecht"));
        ZQCOvixRegelOZSituatie* situatie = woning->situaties()->regels(0);
        Zet(situatie, "wBewoning", EVariant(1));
        Zet(situatie, "dBeginDatum", EVariant(1, 1, 2012));
        Zet(situatie, "dEindDatum", EVariant(31, 12, 2012));
        ZQCOVIXSchuld* schuld = ovix->schulden(0)->regels(0);
        Zet(schuld, "sOmschrijving", EVariant("Lening"));
        Zet(schuld, "sBSN", EVariant("111222333"));
        Zet(schuld, "wRenteBedragInEuro", EVariant(300));
        Zet(schuld, "sRecordType", EVariant("06"));
    }
};

TEST_F(Wizards, ShowOnlyWithImportedPreFilledDataThatListSomething) {
    // The installed edition supports pre-filled data: the return is complete without any
    // imported, and the menu's list of screens to visit names no wizard.
    ASSERT_TRUE(host.ovix);
    Huishouden(false);
    VulVoorinvulling();
    for (const Vlag& v : Vlaggen())
        v.zet(A(), P(), true);
    ZQCOnroerendeZaken* onrZaken = A()->onrZakenWizard(0);
    ZQCSchulden* schulden = A()->schuldWizard(0);
    Cache::Reset();
    EXPECT_FALSE(onrZaken->Valid());
    EXPECT_FALSE(schulden->Valid());
    EXPECT_TRUE(Bool(root->VWizardsDone()));
    EXPECT_TRUE(Bool(root->VDone()));
    EXPECT_TRUE(Bool(A()->ACTSaveValues()));
    EXPECT_TRUE(A()->TXTmenuVIWOZ().IsNil());
    EXPECT_TRUE(A()->TXTmenuVIWLENEN().IsNil());

    // Imported data that list a property and a debt: the wizards apply, and once they were
    // filled from the data they show and must be done.
    Zet(A()->ovix(0), "bHasOVIX", EVariant(true));
    EXPECT_TRUE(onrZaken->Valid());
    EXPECT_TRUE(schulden->Valid());
    // The real-estate wizard is offered only for a property that is more than a main residence.
    onrZaken->ACT_VI_VIWOZ();
    Zet(onrZaken->Lijst()->Regel(0)->Situaties()->regels(0), "wBewoning", EVariant(2));
    Cache::Reset();
    EXPECT_FALSE(Bool(onrZaken->VISOnrZakenWizardZichtbaar()));
    EXPECT_TRUE(Bool(root->VDone()));
    Zet(A()->ovix(0), "bVoorinvullenWizardsDone", EVariant(true));
    EXPECT_TRUE(Bool(onrZaken->VISOnrZakenWizardZichtbaar()));
    EXPECT_TRUE(Bool(schulden->VISSchuldWizardZichtbaar()));
    EXPECT_FALSE(Bool(root->VWizardsDone()));
    EXPECT_FALSE(Bool(root->VDone()));
    EXPECT_TRUE(Bool(A()->ACTSaveValues()));
    EXPECT_EQ(A()->TXTmenuVIWOZ().Get(), " 'Onroerende zaken',");
    Zet(onrZaken, "bDone", EVariant(true));
    Zet(schulden, "bDone", EVariant(true));
    EXPECT_TRUE(Bool(root->VDone()));
    EXPECT_TRUE(root->IsApplicatieSpecifiekeSchermenDone());

    // Outside the pre-fill edition the wizards never count.
    host.ovix = false;
    Cache::Reset();
    EXPECT_FALSE(onrZaken->Valid());
    EXPECT_TRUE(Bool(root->VWizardsDone()));
    EXPECT_TRUE(Bool(root->VDone()));
}

TEST_F(Root, PrintActionChoosesTheScriptAndRestoresTheSelection) {
    Huishouden(true);
    CGomPrinter* printer = root->printerInst(0);
    struct Case {
        char letter;
        bool partnerVooraf;
        const char* script;
        bool partnerTijdens;
    } cases[] = {
        {'A', true, "aangifte.PRT", false},
        {'P', false, "aangifte.PRT", true},
        {'Y', false, "bereken.PRT", false},
        {'Z', true, "bereken.PRT", true},
    };
    for (const Case& c : cases) {
        host.prints.clear();
        host.HostSelectPerson(c.partnerVooraf);
        printer->Aangifte(EVariant(c.letter), true);
        EXPECT_TRUE(Bool(root->ACTDoAfdrukken()));
        ASSERT_EQ(host.prints.size(), 1u);
        EXPECT_EQ(host.prints[0].script, c.script);
        EXPECT_EQ(host.prints[0].partnerSelected, c.partnerTijdens);
        EXPECT_EQ(host.HostIsSelectedPartner(), c.partnerVooraf);
    }
    host.prints.clear();
    printer->Aangifte(EVariant('Q'), true);
    EXPECT_FALSE(Bool(root->ACTDoAfdrukken()));
    // Pre-filled data of a declarant who has none.
    printer->Aangifte(EVariant('B'), true);
    EXPECT_FALSE(Bool(root->ACTDoAfdrukken()));
    EXPECT_TRUE(host.prints.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Voor deze persoon zijn geen ovix gegevens beschikbaar");
}

TEST_F(Root, MessageAndEditionValues) {
    const std::string tijd = root->EdiTime().Get();
    const std::string datum = root->EdiDate().Get();
    EXPECT_EQ(tijd.size(), 8u);
    EXPECT_EQ(tijd[2], ':');
    EXPECT_EQ(datum.size(), 10u);
    EXPECT_EQ(datum[4], '-');
    EXPECT_EQ(root->BERVersieNummer().Get(), "11");
    EXPECT_EQ(root->EDILevCode().Get(), "KVIB");
    for (bool dranvik : {false, true}) {
        host.dranvik = dranvik;
        Cache::Reset();
        EXPECT_EQ(Bool(root->VISGebruiktPIN()), dranvik);
        EXPECT_EQ(Bool(root->VISGebruiktHTS()), !dranvik);
        EXPECT_EQ(Bool(root->GebruiktPinVerzending()), dranvik);
    }
    EXPECT_FALSE(Bool(root->VISToonInCA()));
}

}  // namespace

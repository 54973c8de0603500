// The exemption section over the whole model: its tables, when its parts apply in a single and a
// joint return, the errors and warnings, the insured periods and incomes as the computation reads
// them, the compensation scheme and the question before a pre-filled relief tick is removed.

#include <string>
#include <vector>

#include "form/computation/assessment/Overzicht.h"
#include "form/computation/assessment/OverzichtAanslag.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Transaction.h"
#include "tests/form/foreign/VrijstellingFixture.h"

namespace {

// The member table of c: "name kind" per entry, in index order.
std::vector<std::string> Tabel(const Component* c) {
    std::vector<std::string> tabel;
    GomRefType soort = GRT_NONE;
    const char* naam = nullptr;
    for (int i = 0; Component::MemberInfo(c, i, &soort, &naam) && naam; ++i) {
        tabel.push_back(std::string(naam) + " " + std::to_string(static_cast<int>(soort)));
    }
    return tabel;
}

TEST_F(VrijstellingTest, MemberTablesAndChildrenKeepTheFileLayout) {
    ZQCVrijstVerm* v = V(A());
    ZQCVrijstVermPV* pv = PV(A());
    ZQCCompRegeling* comp = v->compRegeling(0);
    struct Geval {
        const Component* c;
        std::vector<std::string> tabel;
    };
    const std::vector<Geval> gevallen = {
        {v,
         {"ACTVooringevuldeVinkjesVVRIJVERUitgevinkt 8", "ERRCompRegeling 8", "ERRDubbelBel 8",
          "ERRVrijstellingOfVerminderingPV 8", "WRNDubbelBel 8", "bTaskDone 4", "bDone 2"}},
        {pv,
         {"TXTDubbelePuntNaamAangNaamFiPa 8", "bDone 2", "WRNGeenVrijstVerm 8",
          "WRNHeleJaarGeenCorrectie 8", "TXTUwHetPremieInkomenVanNaamFiPaKuntKan 8"}},
        {pv->verplichtVerzekerdAOWANW(0),
         {"dmVanPeriode 2", "dmTotPeriode 2", "PeriodeVan 8", "PeriodeTot 8",
          "ERRVerplichtVerzekerdOK 8", "ERRVerplichtVerzekerdEenDag 8",
          "ERRVerplichtVerzekerdVanGeboorteOK 8", "ERRVerplichtVerzekerdTotOverlijdenOK 8",
          "PeriodeVanNietHeelJaar 8", "PeriodeTotNietHeelJaar 8"}},
        {pv->inkVerzekerd(0),
         {"WRNBedragVerzekerdNietOK 8", "WRNCorrectieVerminderingNietOK 8", "wBedrag 2"}},
        {pv->inkVermindering(0), {"WRNBedragVVNietOK 8", "wBedrag 2"}},
        {comp, {"bDone 2", "VISNietVanToepassing 8"}},
        {comp->compRegelingBedrag(0), {"bDone 2", "wBedrag 2", "VIScompensatieregeling 8"}},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(Tabel(g.c), g.tabel) << g.c->Name();
    }
    // The question rules follow the table of a question.
    const std::vector<std::string> aow = Tabel(pv->verzekerdAowAnwVraag(0));
    ASSERT_FALSE(aow.empty());
    EXPECT_EQ(aow[0], "BERNietVerzekerdAowAnw 8");
    EXPECT_EQ(Tabel(pv->verzekerdAWBZVraag(0))[0], "BERNietVerzekerdAWBZ 8");

    // Own children are made in this order (object indexes rise with it); the shared ticks are
    // one object for both persons.
    const std::vector<const Component*> kinderen = {v->vrijstellingOfVerminderingPVCheck(0),
                                                    v->compRegelingCheck(0),
                                                    v->dubbelBelCheck(0),
                                                    comp,
                                                    v->dubbelBel(0),
                                                    pv};
    for (std::size_t i = 1; i < kinderen.size(); ++i) {
        EXPECT_LT(kinderen[i - 1]->Item(), kinderen[i]->Item()) << kinderen[i]->Name();
    }
    const std::vector<const Component*> pvKinderen = {pv->verzekerdAowAnwVraag(0),
                                                      pv->verzekerdAWBZVraag(0),
                                                      pv->inkVerzekerd(0),
                                                      pv->inkVermindering(0),
                                                      pv->verplichtVerzekerdAOWANW(0),
                                                      pv->verplichtVerzekerdAWBZZVW(0)};
    for (std::size_t i = 1; i < pvKinderen.size(); ++i) {
        EXPECT_LT(pvKinderen[i - 1]->Item(), pvKinderen[i]->Item()) << pvKinderen[i]->Name();
    }
    EXPECT_LT(v->vrijstellingOfVerminderingPVVraag(0)->Item(), v->compRegelingVraag(0)->Item());
    EXPECT_LT(v->compRegelingVraag(0)->Item(), v->dubbelBelVraag(0)->Item());
    EXPECT_EQ(V(P())->dubbelBelVraag(0), v->dubbelBelVraag(0));
    for (const char* pad :
         {"aangever.vrijstVerm.vrijstVermPV.verplichtVerzekerdAWBZZVW.dmTotPeriode",
          "partner.vrijstVerm.compRegeling.compAndereWerkgeverVraag.cAntwoord",
          "aangever.vrijstVerm.compRegeling.compRegelingBedrag.wBedrag",
          "partner.vrijstVerm.dubbelBelVraag.bGeselecteerd"}) {
        EXPECT_TRUE(modelpath::Names(pad)) << pad;
    }
}

// Which parts apply and which errors hold, per household and ticks.
TEST_F(VrijstellingTest, SingleAndJointMatrixOfTicksAndErrors) {
    struct Geval {
        const char* naam;
        bool partner;
        bool gezamenlijk;
        bool vinkA, vinkP;  // the person's exemption tick box
        // expected: sections, per-person tick boxes, subsections and the error
        bool sectieP;
        bool checkGeldt;
        bool pvA, pvP;
        bool errA, errP;
    };
    const Geval gevallen[] = {
        {"alleen", false, false, false, false, false, false, true, false, false, false},
        {"niet gezamenlijk", true, false, false, false, false, false, true, false, false, false},
        {"gezamenlijk, niemand", true, true, false, false, true, true, false, false, true, true},
        {"gezamenlijk, aangever", true, true, true, false, true, true, true, false, false, false},
        {"gezamenlijk, partner", true, true, false, true, true, true, false, true, false, false},
        {"gezamenlijk, beiden", true, true, true, true, true, true, true, true, false, false},
    };
    for (const Geval& g : gevallen) {
        NewModel();
        if (g.partner) {
            Partners(g.gezamenlijk);
        } else {
            Alleen();
        }
        Vink(V(A())->vrijstellingOfVerminderingPVVraag(0));
        Vink(V(A())->vrijstellingOfVerminderingPVCheck(0), g.vinkA);
        Vink(V(P())->vrijstellingOfVerminderingPVCheck(0), g.vinkP);
        EXPECT_TRUE(V(A())->Valid()) << g.naam;
        EXPECT_EQ(V(P())->Valid(), g.sectieP) << g.naam;
        EXPECT_EQ(V(A())->vrijstellingOfVerminderingPVCheck(0)->Valid(), g.checkGeldt) << g.naam;
        EXPECT_EQ(PV(A())->Valid(), g.pvA) << g.naam;
        EXPECT_EQ(PV(P())->Valid(), g.pvP) << g.naam;
        EXPECT_EQ(Regel(V(A()), "ERRVrijstellingOfVerminderingPV"), g.errA) << g.naam;
        EXPECT_EQ(Regel(V(P()), "ERRVrijstellingOfVerminderingPV"), g.errP) << g.naam;
        // Without the shared tick nothing applies and nothing is in error.
        Vink(V(A())->vrijstellingOfVerminderingPVVraag(0), false);
        EXPECT_FALSE(PV(A())->Valid()) << g.naam;
        EXPECT_FALSE(V(A())->vrijstellingOfVerminderingPVCheck(0)->Valid()) << g.naam;
        EXPECT_FALSE(Regel(V(A()), "ERRVrijstellingOfVerminderingPV")) << g.naam;
    }
    // Without a citizen number the section does not apply, nor its parts.
    NewModel();
    Vink(V(A())->vrijstellingOfVerminderingPVVraag(0));
    EXPECT_FALSE(V(A())->Valid());
    EXPECT_FALSE(PV(A())->Valid());
}

TEST_F(VrijstellingTest, CompensationSchemeNeedsCurrentForeignWagesOrOtherWork) {
    Partners(true);
    ZQCCompRegelingVraag* vraag = V(A())->compRegelingVraag(0);
    EXPECT_FALSE(vraag->Valid());
    BuitenlandsLoon(P(), 5000, true);  // earlier foreign wages do not count
    EXPECT_FALSE(vraag->Valid());
    WerkKosten(A(), 300);
    EXPECT_TRUE(vraag->Valid());
    Vink(vraag);
    // Only the person with such income gets the tick box; nobody ticked is an error for both.
    EXPECT_TRUE(V(A())->compRegelingCheck(0)->Valid());
    EXPECT_FALSE(V(P())->compRegelingCheck(0)->Valid());
    EXPECT_TRUE(Regel(V(A()), "ERRCompRegeling"));
    EXPECT_FALSE(Regel(V(P()), "ERRCompRegeling"));  // the partner's tick box does not apply
    Vink(V(A())->compRegelingCheck(0));
    EXPECT_FALSE(Regel(V(A()), "ERRCompRegeling"));
    EXPECT_TRUE(V(A())->compRegeling(0)->Valid());
    EXPECT_FALSE(V(P())->compRegeling(0)->Valid());
    BuitenlandsLoon(P(), 8000);
    EXPECT_TRUE(V(P())->compRegelingCheck(0)->Valid());
    Vink(V(P())->compRegelingCheck(0));
    EXPECT_TRUE(V(P())->compRegeling(0)->Valid());

    // Alone: the shared tick decides; removing the income takes it away.
    NewModel();
    Alleen();
    BuitenlandsLoon(A(), 8000);
    Vink(V(A())->compRegelingVraag(0));
    EXPECT_TRUE(V(A())->compRegeling(0)->Valid());
    EXPECT_FALSE(Regel(V(A()), "ERRCompRegeling"));
    Zet(A()->box1(0)->loon(0)->buitenland(0)->loonTegenwoordig(0)->regels(0), "wLoon",
        EVariant(WS_BEDRAG));
    EXPECT_FALSE(V(A())->compRegelingVraag(0)->Ja());
    EXPECT_FALSE(V(A())->compRegeling(0)->Valid());
}

TEST_F(VrijstellingTest, CompensationQuestionChainAndAmount) {
    Alleen();
    BuitenlandsLoon(A(), 8000);
    Vink(V(A())->compRegelingVraag(0));
    ZQCCompRegeling* c = V(A())->compRegeling(0);
    ZQCCompRegelingBedrag* bedrag = c->compRegelingBedrag(0);
    Ja(c->compAlgemeenVraag(0), 'N');
    EXPECT_FALSE(c->compBijzonderVraag(0)->Valid());
    EXPECT_FALSE(bedrag->Valid());
    EXPECT_TRUE(Regel(c, "VISNietVanToepassing"));
    Ja(c->compAlgemeenVraag(0));
    EXPECT_FALSE(Regel(c, "VISNietVanToepassing"));  // an empty amount is not 0
    Ja(c->compBijzonderVraag(0), 'N');
    EXPECT_TRUE(bedrag->Valid());
    EXPECT_FALSE(c->compAndereWerkgeverVraag(0)->Valid());
    Ja(c->compBijzonderVraag(0));
    EXPECT_TRUE(c->compAndereWerkgeverVraag(0)->Valid());
    EXPECT_FALSE(bedrag->Valid());
    for (char antwoord : {'J', 'N'}) {
        Ja(c->compAndereWerkgeverVraag(0), antwoord);
        EXPECT_TRUE(bedrag->Valid()) << antwoord;
    }
    Zet(bedrag, "wBedrag", B(0));
    EXPECT_TRUE(Regel(c, "VISNietVanToepassing"));
    EXPECT_FALSE(Regel(bedrag, "VIScompensatieregeling"));
    Zet(bedrag, "wBedrag", B(150));
    EXPECT_FALSE(Regel(c, "VISNietVanToepassing"));
    EXPECT_TRUE(Regel(bedrag, "VIScompensatieregeling"));
}

TEST_F(VrijstellingTest, ReliefErrorAndWarning) {
    // Alone, the relief tick with nobody's tick box holds the error (the screen binds it only
    // in a joint return).
    Alleen();
    Vink(V(A())->dubbelBelVraag(0));
    EXPECT_TRUE(Regel(V(A()), "ERRDubbelBel"));
    EXPECT_FALSE(Regel(V(A()), "WRNDubbelBel"));

    // Foreign wages of either person warn in both sections while the relief is not ticked;
    // earlier wages count as well.
    struct Geval {
        bool gezamenlijk;
        bool vanPartner;
        bool vroeger;
    };
    for (const Geval& g :
         {Geval{true, false, true}, Geval{true, true, false}, Geval{false, false, false}}) {
        NewModel();
        Partners(g.gezamenlijk);
        EXPECT_FALSE(Regel(V(A()), "WRNDubbelBel"));
        BuitenlandsLoon(g.vanPartner ? P() : A(), 7000, g.vroeger);
        EXPECT_TRUE(Regel(V(A()), "WRNDubbelBel")) << g.gezamenlijk << g.vanPartner << g.vroeger;
        EXPECT_TRUE(Regel(V(P()), "WRNDubbelBel")) << g.gezamenlijk << g.vanPartner << g.vroeger;
        Vink(V(A())->dubbelBelVraag(0));
        EXPECT_FALSE(Regel(V(A()), "WRNDubbelBel"));
        // Joint: ticking either person's box clears the error in both.
        if (g.gezamenlijk) {
            EXPECT_TRUE(Regel(V(P()), "ERRDubbelBel"));
            Vink(V(P())->dubbelBelCheck(0));
            EXPECT_FALSE(Regel(V(A()), "ERRDubbelBel"));
            EXPECT_FALSE(Regel(V(P()), "ERRDubbelBel"));
        }
    }

    // The partner's foreign wages kept from a joint return that became separate no longer
    // apply: they are not shown anywhere, so they do not warn.
    NewModel();
    Partners(true);
    BuitenlandsLoon(P(), 7000);
    ASSERT_TRUE(Regel(V(A()), "WRNDubbelBel"));
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_FALSE(Regel(V(A()), "WRNDubbelBel"));
}

class PeriodeTest : public VrijstellingTest {
protected:
    void SetUp() override {
        VrijstellingTest::SetUp();
        Alleen();
        Vink(V(A())->vrijstellingOfVerminderingPVVraag(0));
    }
    CVrijstVermPVPeriode* Aow() const { return PV(A())->verplichtVerzekerdAOWANW(0); }
    CVrijstVermPVPeriode* Awbz() const { return PV(A())->verplichtVerzekerdAWBZZVW(0); }
};

TEST_F(PeriodeTest, WholeYearByDefaultAndAfterAReset) {
    for (int ronde = 0; ronde < 2; ++ronde) {
        ZQCVrijstVermPV* pv = PV(A());
        EXPECT_FALSE(pv->IsIngevuld());
        EXPECT_TRUE(Aow()->PeriodeVan().IsNil());  // does not apply before the answer
        Ja(pv->verzekerdAowAnwVraag(0));
        EXPECT_TRUE(pv->IsIngevuld());
        EXPECT_EQ(Aow()->PeriodeVan(), Dm("0101"));
        EXPECT_EQ(Aow()->PeriodeTot(), Dm("3112"));
        EXPECT_TRUE(Aow()->HeelJaar());
        EXPECT_TRUE(Aow()->PeriodeVanNietHeelJaar().IsNil());
        Zet(Aow(), "dmTotPeriode", Dm("3006"));
        EXPECT_EQ(Aow()->PeriodeTotNietHeelJaar(), Dm("3006"));
        EXPECT_EQ(Aow()->PeriodeVanNietHeelJaar(), Dm("0101"));
        // A reset gives both periods the whole year again.
        root->Reset(true);
        Alleen();
        Vink(V(A())->vrijstellingOfVerminderingPVVraag(0));
        EXPECT_EQ(Aow()->VanPeriode(EVariant::NULLVariant, true), Dm("0101"));
        EXPECT_EQ(Awbz()->TotPeriode(EVariant::NULLVariant, true), Dm("3112"));
    }
}

TEST_F(PeriodeTest, AwbzNoMeansExemptAllYearAndNoPeriod) {
    ZQCVrijstVermPV* pv = PV(A());
    EXPECT_FALSE(pv->verzekerdAWBZVraag(0)->Valid());
    Ja(pv->verzekerdAowAnwVraag(0), 'N');
    EXPECT_TRUE(pv->IsIngevuld());
    EXPECT_TRUE(pv->verzekerdAWBZVraag(0)->Valid());
    Ja(pv->verzekerdAWBZVraag(0), 'N');
    EXPECT_TRUE(pv->HeleJaarVrijgesteldAWBZZVW());
    EXPECT_TRUE(Awbz()->PeriodeVan().IsNil());
    EXPECT_TRUE(Aow()->PeriodeTot().IsNil());
    EXPECT_EQ(pv->verzekerdAWBZVraag(0)->BERNietVerzekerdAWBZ(), EVariant('J'));
    EXPECT_EQ(pv->verzekerdAowAnwVraag(0)->BERNietVerzekerdAowAnw(), EVariant('J'));
    EXPECT_FALSE(Regel(pv, "WRNGeenVrijstVerm"));  // both No
    // The health-insurance contribution reads it through the typed subsection.
    EXPECT_TRUE(A()->vrijstVerm(0)->vrijstVermPV(0)->HeleJaarVrijgesteldAWBZZVW());
    Ja(pv->verzekerdAWBZVraag(0));
    EXPECT_FALSE(pv->HeleJaarVrijgesteldAWBZZVW());
    EXPECT_TRUE(Regel(pv, "WRNGeenVrijstVerm"));  // a Yes and no box 1 income
    EXPECT_TRUE(pv->verzekerdAWBZVraag(0)->BERNietVerzekerdAWBZ().IsNil());
}

TEST_F(PeriodeTest, PeriodErrorsAtBirthDeathAndSingleDays) {
    ZQCVrijstVermPV* pv = PV(A());
    Ja(pv->verzekerdAowAnwVraag(0));
    Ja(pv->verzekerdAWBZVraag(0));
    EXPECT_TRUE(Regel(Aow(), "ERRVerplichtVerzekerdOK"));
    EXPECT_FALSE(Regel(Aow(), "ERRVerplichtVerzekerdVanGeboorteOK"));
    Zet(A()->geboorte(0), "dGeboorte", EVariant(1, 7, kit::Jaar()));
    EXPECT_TRUE(Regel(Aow(), "ERRVerplichtVerzekerdVanGeboorteOK"));
    EXPECT_TRUE(Regel(Awbz(), "ERRVerplichtVerzekerdVanGeboorteOK"));
    Zet(A()->geboorte(0), "dGeboorte", EVariant(15, 3, 1960));
    EXPECT_FALSE(Regel(Aow(), "ERRVerplichtVerzekerdVanGeboorteOK"));
    EXPECT_FALSE(Regel(Aow(), "ERRVerplichtVerzekerdTotOverlijdenOK"));  // no date of death
    Zet(Aow(), "dmVanPeriode", Dm("0503"));
    Zet(Aow(), "dmTotPeriode", Dm("0503"));
    EXPECT_TRUE(Regel(Aow(), "ERRVerplichtVerzekerdEenDag"));
    EXPECT_TRUE(Regel(Aow(), "ERRVerplichtVerzekerdOK"));
    Zet(Aow(), "dmTotPeriode", EVariant(AD_DAGMND));
    EXPECT_FALSE(Regel(Aow(), "ERRVerplichtVerzekerdOK"));
    EXPECT_FALSE(Regel(Aow(), "ERRVerplichtVerzekerdEenDag"));
    // Stored by model code, a from-day after the to-day is reported by no rule.
    Zet(Aow(), "dmTotPeriode", Dm("0102"));
    EXPECT_TRUE(Regel(Aow(), "ERRVerplichtVerzekerdOK"));
    EXPECT_FALSE(Regel(Aow(), "ERRVerplichtVerzekerdEenDag"));
}

TEST_F(PeriodeTest, TypedPeriodThatEndsBeforeItStartsIsRefused) {
    Ja(PV(A())->verzekerdAowAnwVraag(0));
    Zet(Aow(), "dmTotPeriode", Dm("3006"));
    const int van = Aow()->MethodID("dmVanPeriode");
    const int tot = Aow()->MethodID("dmTotPeriode");
    EXPECT_FALSE(Aow()->QueryValidate(van, "0107", nullptr));
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back(), CVrijstVermPVPeriode::kMeldingVolgorde);
    EXPECT_FALSE(Aow()->QueryValidate(tot, "3112", nullptr) == false);
    Zet(Aow(), "dmVanPeriode", Dm("0103"));
    EXPECT_FALSE(Aow()->QueryValidate(tot, "2802", nullptr));
    EXPECT_TRUE(Aow()->QueryValidate(tot, "0103", nullptr));  // a single day is allowed
    EXPECT_TRUE(Aow()->QueryValidate(van, "3006", nullptr));
    EXPECT_EQ(Aow()->PeriodeVan(), Dm("0103"));  // nothing stored by a check
    EXPECT_EQ(Aow()->PeriodeTot(), Dm("3006"));
}

TEST_F(PeriodeTest, IncomesAsTheComputationReadsThem) {
    ZQCVrijstVermPV* pv = PV(A());
    auto* aanslag = static_cast<ZQCOverzichtAanslag*>(
        static_cast<ZQCOverzicht*>(A()->overzicht(0))->overzichtAanslag(0));
    ZQCInkVerzekerd* verzekerd = pv->inkVerzekerd(0);
    ZQCInkVermindering* vermindering = pv->inkVermindering(0);
    // Both No: neither amount applies.
    Ja(pv->verzekerdAowAnwVraag(0), 'N');
    Ja(pv->verzekerdAWBZVraag(0), 'N');
    Zet(verzekerd, "wBedrag", B(30000));
    EXPECT_FALSE(verzekerd->Valid());
    EXPECT_TRUE(pv->InkVerzekerdBedrag().IsNil());
    // Yes with the whole year: the insured income applies, the reduction income does not.
    Ja(pv->verzekerdAowAnwVraag(0));
    EXPECT_TRUE(verzekerd->Valid());
    EXPECT_FALSE(vermindering->Valid());
    EXPECT_EQ(pv->InkVerzekerdBedrag(), B(30000));
    EXPECT_TRUE(Gelijk(aanslag->InkomenVerzekerd(), B(30000)));
    EXPECT_TRUE(pv->InkVerminderingBedrag().IsNil());
    // Insured to 30 June: the reduction income is asked.
    Zet(Aow(), "dmTotPeriode", Dm("3006"));
    EXPECT_TRUE(vermindering->Valid());
    Zet(vermindering, "wBedrag", B(25000));
    EXPECT_TRUE(Gelijk(aanslag->InkomenVermindering(), B(25000)));
    // No box 1 income: no warning; a maximum of 40,000 warns on the sum only, 45,000 insured
    // on that amount only.
    EXPECT_FALSE(Regel(verzekerd, "WRNCorrectieVerminderingNietOK"));
    BuitenlandsLoon(A(), 40000);
    EXPECT_EQ(A()->box1(0)->MaxInkVerminderingPV(), B(40000));
    EXPECT_FALSE(Regel(verzekerd, "WRNBedragVerzekerdNietOK"));
    EXPECT_FALSE(Regel(vermindering, "WRNBedragVVNietOK"));
    EXPECT_TRUE(Regel(verzekerd, "WRNCorrectieVerminderingNietOK"));
    Zet(verzekerd, "wBedrag", B(45000));
    EXPECT_TRUE(Regel(verzekerd, "WRNBedragVerzekerdNietOK"));
    EXPECT_FALSE(Regel(verzekerd, "WRNCorrectieVerminderingNietOK"));
    // Without the tick the computation reads nothing.
    Vink(V(A())->vrijstellingOfVerminderingPVVraag(0), false);
    EXPECT_TRUE(Gelijk(aanslag->InkomenVerzekerd(), EVariant(WS_BEDRAG)));
    EXPECT_TRUE(Gelijk(aanslag->InkomenVermindering(), EVariant(WS_BEDRAG)));
}

TEST_F(PeriodeTest, WholeYearWithoutCorrectionAndTexts) {
    ZQCVrijstVermPV* pv = PV(A());
    Ja(pv->verzekerdAowAnwVraag(0));
    Ja(pv->verzekerdAWBZVraag(0));
    EXPECT_TRUE(Regel(pv, "WRNHeleJaarGeenCorrectie"));
    Zet(Awbz(), "dmVanPeriode", Dm("0201"));
    EXPECT_FALSE(Regel(pv, "WRNHeleJaarGeenCorrectie"));
    EXPECT_EQ(pv->TXTUwHetPremieInkomenVanNaamFiPaKuntKan(), EVariant("uw premie-inkomen kunt"));
    EXPECT_TRUE(pv->TXTDubbelePuntNaamAangNaamFiPa().IsNil());
}

TEST_F(VrijstellingTest, PartnerSelectedInAJointReturnNamesThePartner) {
    Partners(true);
    Zet(P(), "sNaam", EVariant("A. de Vries"));
    Vink(V(A())->vrijstellingOfVerminderingPVVraag(0));
    Vink(V(P())->vrijstellingOfVerminderingPVCheck(0));
    host.HostSelectPerson(true);
    EXPECT_EQ(std::string(PV(P())->TXTDubbelePuntNaamAangNaamFiPa().Get()), ": A. de Vries");
    const std::string tekst = PV(P())->TXTUwHetPremieInkomenVanNaamFiPaKuntKan().Get();
    EXPECT_EQ(tekst.rfind("het premie-inkomen van ", 0), 0u) << tekst;
}

TEST_F(VrijstellingTest, RemovingAPrefilledReliefTickAsksOnce) {
    Partners(true);
    ZQCVrijstVerm* v = V(A());
    Vink(v->dubbelBelVraag(0));
    Vink(V(A())->dubbelBelCheck(0));
    Vink(V(P())->dubbelBelCheck(0));
    // Without pre-filled income taxed elsewhere, removing never asks.
    CTransaction::Start();
    Vink(v->dubbelBelCheck(0), false);
    EXPECT_TRUE(Regel(v, "ACTVooringevuldeVinkjesVVRIJVERUitgevinkt"));
    EXPECT_TRUE(host.getoond.empty());
    CTransaction::End(false);

    // Pre-filled for the partner only: the declarant's own box asks nothing, the shared one does.
    OvixElders(P());
    EXPECT_TRUE(ZQCVrijstVerm::DubbelBelViaOVIXGevuld(P()));
    EXPECT_FALSE(ZQCVrijstVerm::DubbelBelViaOVIXGevuld(A()));
    CTransaction::Start();
    EXPECT_TRUE(Regel(v, "ACTVooringevuldeVinkjesVVRIJVERUitgevinkt"));  // nothing changed
    Vink(v->dubbelBelCheck(0), false);
    EXPECT_TRUE(Regel(v, "ACTVooringevuldeVinkjesVVRIJVERUitgevinkt"));
    EXPECT_TRUE(host.getoond.empty());
    Vink(v->dubbelBelVraag(0), false);
    host.antwoorden = {msg::kAntwoordNee, msg::kAntwoordNee};
    EXPECT_FALSE(Regel(v, "ACTVooringevuldeVinkjesVVRIJVERUitgevinkt"));
    ASSERT_EQ(host.getoond.size(), 1u);
    EXPECT_EQ(host.getoond[0], "M5751.M2404.");
    EXPECT_FALSE(v->Bevestigd());
    EXPECT_FALSE(v->dubbelBelVraag(0)->Ja());                             // No changes no value
    EXPECT_FALSE(Regel(v, "ACTVooringevuldeVinkjesVVRIJVERUitgevinkt"));  // asked again
    EXPECT_EQ(host.getoond.size(), 2u);
    EXPECT_TRUE(Regel(v, "ACTVooringevuldeVinkjesVVRIJVERUitgevinkt"));  // Yes
    EXPECT_TRUE(v->Bevestigd());
    EXPECT_TRUE(Regel(v, "ACTVooringevuldeVinkjesVVRIJVERUitgevinkt"));
    EXPECT_EQ(host.getoond.size(), 3u);
    CTransaction::End(false);
    // The confirmation holds until a reset; the partner's section keeps its own.
    EXPECT_TRUE(v->Bevestigd());
    EXPECT_FALSE(V(P())->Bevestigd());
    root->Reset(true);
    EXPECT_FALSE(v->Bevestigd());
}

}  // namespace

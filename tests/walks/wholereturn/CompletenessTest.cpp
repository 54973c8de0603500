// The completeness of the return against the installed task menu, for households of every kind:
// once every task the menu offers the household is done (each group's mark set as the menu sets
// it: its own screen and every shown task under it done), the return is complete (`VDone`); and
// with any one of those tasks not done, it is not. A section the household needs whose task the
// menu never offers (or offers only under a flag the completeness never reads) fails here.

#include <functional>
#include <string>
#include <vector>

#include "form/return/ZQCGOM.h"
#include "form/return/division/Verdeling.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/model/Ontvink.h"
#include "tests/support/WalkFixture.h"

namespace {

// The tasks of the send step come after the return is complete; every other task's mark, the
// civil status's among them, is read.
bool NietGelezen(const std::string& script) {
    return script == "VERZEPIN" || script == "VERZEND";
}

class Completeness : public WalkFixture {
protected:
    // The tasks the menu offers now that store a done mark of their own.
    static std::vector<TaskController*> Aangeboden() {
        std::vector<TaskController*> taken;
        for (TaskController* task : MenuController::getTaskControllers()) {
            if (!task->GetGomDataRef() || NietGelezen(task->GetScriptName())) continue;
            bool zichtbaar = true;
            for (TaskController* t = task; t && zichtbaar; t = t->IsSubTask() ? Ouder(t) : nullptr)
                zichtbaar = t->GomVisible();
            if (zichtbaar) taken.push_back(task);
        }
        return taken;
    }
    static TaskController* Ouder(TaskController* task) {
        for (BaseController* c = task->GetParent(); c; c = c->GetParent())
            if (auto* t = dynamic_cast<TaskController*>(c)) return t;
        return nullptr;
    }
    static std::string Naam(TaskController* task) {
        return std::string(task->IsAangeverTask() ? ":0:" : ":1:") + task->GetScriptName();
    }
    // Every offered task's mark as given, then the groups' marks as the menu derives them.
    static void Markeer(const std::vector<TaskController*>& taken, TaskController* behalve) {
        for (TaskController* task : taken)
            task->SetGomDataRefValue(task != behalve, false);
        for (TaskController* task : MenuController::getTaskControllers())
            if (!task->IsSubTask()) task->CalcVisibility(nullptr, nullptr);
        Cache::Reset();
    }
    static bool Klaar() { return Bool(Value("/VDone()")); }
    // Every joint item divided as the screen would: wholly to the declarant, 0 to the partner.
    // The division is done only while each item's parts add up to its joint total.
    static void VerdeelAlles() {
        auto* root = static_cast<ZQCGOM*>(CGOM::getGOM());
        for (const char* item :
             {"eigenwoning", "box2", "box3.grondslagBox3", "specZorgKosten", "giften",
              "alimentatie", "levensOnderhoud", "weekendBezoek", "scholing", "monumentenPanden",
              "durfKapitaal", "restantPGA", "dividendBelasting"}) {
            auto* deel = dynamic_cast<CVerdeelBedrag*>(
                modelpad::KindOp(root->Aangever()->verdeling(0), item));
            ASSERT_NE(deel, nullptr) << item;
            if (!deel->Valid()) continue;
            SetValue(std::string("aangever.verdeling.") + item + ".wBedrag", deel->DeTeVerdelen());
            SetValue(std::string("partner.verdeling.") + item + ".wBedrag", EVariant(0));
            Cache::Reset();
        }
    }

    // Every offered task done: complete; any one of them not done: not complete.
    void AllesEnElkeTaak(const std::vector<std::string>& verwacht) {
        const std::vector<TaskController*> taken = Aangeboden();
        std::vector<std::string> namen;
        for (TaskController* task : taken)
            namen.push_back(Naam(task));
        for (const std::string& naam : verwacht)
            EXPECT_NE(std::find(namen.begin(), namen.end(), naam), namen.end())
                << naam << " is not offered; offered: " << ::testing::PrintToString(namen);
        Markeer(taken, nullptr);
        EXPECT_TRUE(Klaar()) << "every offered task done: " << ::testing::PrintToString(namen);
        for (TaskController* task : taken) {
            Markeer(taken, task);
            EXPECT_FALSE(Klaar()) << Naam(task) << " not done, yet the return is complete";
        }
        Markeer(taken, nullptr);
        EXPECT_TRUE(Klaar());
    }
};

// A single employee: the personal data, box 1 with the wage, the computation and the sections
// every return passes (boxes 2 and 3, deductions, exemptions, set-off and special situations,
// credits, next year's provisional assessment); no partner's task, no division, no Zvw (the
// employer withheld it).
TEST_F(Completeness, ASingleEmployee) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    AllesEnElkeTaak({":0:AANGEVER", ":0:BURGSTAT", ":0:VBOX11", ":0:INKWERK", ":0:VBOX12",
                     ":0:VBOX13", ":0:BOX2", ":0:BOX3", ":0:VAFTREK", ":0:VVRIJVER", ":0:TEVERREK",
                     ":0:BIJZSIT", ":0:KORTING", ":0:BEREKEN", ":0:VAJAAR1"});
    for (TaskController* task : Aangeboden()) {
        EXPECT_TRUE(task->IsAangeverTask()) << Naam(task);
        EXPECT_NE(std::string(task->GetScriptName()), "VERDEEL");
        EXPECT_NE(std::string(task->GetScriptName()), "OVIX");
    }
}

// A single employee with every section a household can need ticked: the own home, a substantial
// interest, savings with every kind of asset and debts, each deduction, the exemptions and relief,
// every amount to set off and every special situation.
TEST_F(Completeness, ASingleEmployeeWithEverySection) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    SetValue("aangever.box1.eigenWoningVraag.bGeselecteerd", EVariant(true));
    SetValue("aangever.box2.cAanmBelang", EVariant('J'));
    for (const char* vraag :
         {"bezittingenVraag", "belegMetVrijstellingVraag", "andereBeleggingenVraag"})
        SetValue(std::string("aangever.box3.") + vraag + ".cAntwoord", EVariant('J'));
    for (const char* vink : {"specZorgKostenCheck", "giftenCheck", "alimentatieCheck",
                             "durfKapitaalCheck", "levensOnderhoudCheck", "weekendBezoekCheck",
                             "scholingCheck", "monumentenPandenCheck", "restantPGACheck"})
        SetValue(std::string("aangever.aftrek.") + vink + ".bGeselecteerd", EVariant(true));
    for (const char* vink :
         {"vrijstellingOfVerminderingPVVraag", "compRegelingVraag", "dubbelBelVraag"})
        SetValue(std::string("aangever.vrijstVerm.") + vink + ".bGeselecteerd", EVariant(true));
    for (const char* vink : {"dividendbelastingVraag", "kansspelbelastingVraag", "verliezenVraag",
                             "voorlopigeAanslagTeruggaafZQPVVraag", "bronheffingVraag"})
        SetValue(std::string("aangever.teVerrekenenBedragen.") + vink + ".bGeselecteerd",
                 EVariant(true));
    for (const char* vink : {"revisieRenteVraag", "apvVraag", "teConserverenInkomenVraag"})
        SetValue(std::string("aangever.bijzondereSituaties.") + vink + ".bGeselecteerd",
                 EVariant(true));
    AllesEnElkeTaak({":0:WONING",   ":0:BOX2",     ":0:BOX3",     ":0:ZORGKSTN", ":0:GIFTEN",
                     ":0:ALIMENT",  ":0:DURFKAP",  ":0:KINDEREN", ":0:GEHKIND",  ":0:SCHOLING",
                     ":0:MONUPAND", ":0:RESTPGA",  ":0:VVRIJVER", ":0:VVRIJPV",  ":0:DUBBEL",
                     ":0:TEVERREK", ":0:DIVIDEND", ":0:VERLIEZ",  ":0:VAVT",     ":0:BRONHEF",
                     ":0:BIJZSIT",  ":0:APV",      ":0:TECONS"});
}

// Spouses filing jointly with wages, healthcare costs and savings, and a capital-insurance payout
// of the partner alone: the partner's tasks and the division between them come in.
TEST_F(Completeness, AJointCouple) {
    ASSERT_NO_FATAL_FAILURE(JointReturn("12-03-1975", "20-05-1977"));
    ASSERT_NO_FATAL_FAILURE(TickAndFillJointWages());
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    SetValue("aangever.box1.eigenWoningVraag.bGeselecteerd", EVariant(true));
    SetValue("aangever.aftrek.specZorgKostenCheck.bGeselecteerd", EVariant(true));
    SetValue("aangever.aftrek.specZorgKosten.wGeneesEnHeelKunde", EVariant(3000));
    SetValue("aangever.box3.bezittingenVraag.cAntwoord", EVariant('J'));
    SetValue("aangever.box1.overigVraag.bGeselecteerd", EVariant(true));
    SetValue("partner.box1.overigCheck.bGeselecteerd", EVariant(true));
    ASSERT_NO_FATAL_FAILURE(VerdeelAlles());
    AllesEnElkeTaak({":0:AANGEVER", ":0:BURGSTAT", ":1:PARTNER", ":0:INKWERK", ":1:INKWERK",
                     ":0:WONING", ":0:ZORGKSTN", ":0:VERDEEL", ":1:KAPVERZ", ":1:KORTING",
                     ":1:BEREKEN"});
}

// Every row of the untick lists (the shared rows and every section's) leads into the whole model:
// its watched value and the done mark it clears are members or rules, its condition a member, a
// rule or a section (which holds while it applies).
TEST_F(Completeness, EveryUntickRowResolves) {
    COntvink* ontvink = CGOM::getGOM()->ontvink(0);
    const auto leidtNaar = [](const char* pad, bool sectieMag) {
        int object = -1;
        int member = -1;
        CGOM::Query(pad, &object, &member, -1, nullptr);
        return object >= 0 && (member >= 0 || sectieMag);
    };
    int rijen = 0;
    for (const OntvinkActie* a = ontvink->Eerste(); a; a = a->m_next, ++rijen) {
        const std::string scherm = a->m_screen ? a->m_screen : "(shared)";
        EXPECT_TRUE(leidtNaar(a->m_done, false)) << scherm << ": " << a->m_done;
        EXPECT_TRUE(!a->m_watched || leidtNaar(a->m_watched, false))
            << scherm << ": " << a->m_watched;
        EXPECT_TRUE(!a->m_condition || leidtNaar(a->m_condition, true))
            << scherm << ": " << a->m_condition;
    }
    EXPECT_GT(rijen, 0);
}

}  // namespace

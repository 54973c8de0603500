// Several returns in one session, each first made in a model of its own (as a session of the
// program or a run of tests makes and drops models) and then opened one after the other in one
// model. The rules' table starts far smaller than one return needs and was made after another
// table was deleted, as a walk of the whole program leaves it. It must make room for every rule
// the open return asks for (a table that filled up with the pairs of models gone remembered
// nothing more, and a return then took minutes to compute), and no value of one return may show
// in the next.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/computation/assessment/Overzicht.h"
#include "runtime/files/GOMrw.h"
#include "runtime/model/Cache.h"
#include "runtime/values/Valuta.h"
#include "tests/support/JointCouple.h"
#include "tests/support/ModelPath.h"
#include "tests/support/ReturnFixture.h"
#include "tests/support/TestFiles.h"

namespace {

class CacheAcrossReturns : public ReturnModelTest<> {
protected:
    static void SetUpTestSuite() {
        Cache::Delete();
        Cache::Create(1000);
    }

    // The married couple filing jointly, both with a wage; the declarant's wage differs per return.
    static void Vul(int loon) {
        const std::string rij = ".box1.loon.binnenland.loonTegenwoordig.regels(0).";
        auto waarden = JointCoupleAnswers(EVariant(12, 3, 1975));
        waarden.insert(waarden.end(),
                       {
                           {"aangever.box1.binnenlandVraag.bGeselecteerd", EVariant(true)},
                           {"aangever.box1.loonCheck.bGeselecteerd", EVariant(true)},
                           {"partner.box1.loonCheck.bGeselecteerd", EVariant(true)},
                           {"aangever" + rij + "sWerkgever", EVariant("Bakkerij Jansen")},
                           {"aangever" + rij + "wLoon", EVariant(loon)},
                           {"aangever" + rij + "wLoonheffing", EVariant(loon / 5)},
                           {"partner" + rij + "sWerkgever", EVariant("Gemeente Velmora")},
                           {"partner" + rij + "wLoon", EVariant(28000)},
                           {"partner" + rij + "wLoonheffing", EVariant(6100)},
                       });
        for (const auto& [pad, waarde] : waarden)
            ASSERT_TRUE(modelpath::Set(pad, waarde)) << pad;
    }

    // Both persons' amounts due, as the overview reads them.
    std::vector<double> TeBetalen() const {
        std::vector<double> bedragen;
        for (ZQCACAangifte* r :
             {static_cast<ZQCACAangifte*>(A()), static_cast<ZQCACAangifte*>(P())}) {
            Component* aanslag = r->overzicht(0)->overzichtAanslag(0);
            bedragen.push_back(Double(aanslag->Method(
                aanslag->MethodID("AanslagVerschZQNaVoorlAanslag"), EVariant::NULLVariant, false)));
        }
        return bedragen;
    }

    // How many components a rule of our own computes for when it is asked for every component
    // twice: once each when the table keeps every pair of the pass.
    static int Berekend() {
        int berekend = 0;
        for (int ronde = 0; ronde < 2; ++ronde)
            for (int i = 0; i < Component::Count(); ++i)
                if (const Component* c = Component::Index(i))
                    Cache::Memo(c, [&] { return ++berekend; });
        return berekend;
    }
    static int Componenten() {
        int n = 0;
        for (int i = 0; i < Component::Count(); ++i)
            n += Component::Index(i) != nullptr;
        return n;
    }

    ValutaClass valuta;  // the tax-year parameters the computation reads
};

TEST_F(CacheAcrossReturns, EveryOpenedReturnKeepsItsRulesRememberedAndItsOwnValues) {
    TempDir dir;
    host.datDir = dir.path() + "/";
    const int lonen[] = {21000, 34000, 47000, 60000, 73000};
    std::vector<std::string> bestanden;
    std::vector<std::vector<double>> verwacht;
    for (int loon : lonen) {
        NewModel();
        Vul(loon);
        verwacht.push_back(TeBetalen());
        bestanden.push_back(dir.path() + "/" + std::to_string(loon) + ".ZQD");
        root->SetBestandNaam(bestanden.back().c_str());
        ASSERT_EQ(root->GetGOMrw()->Write(), 0);
    }
    ASSERT_NE(verwacht.front(), verwacht.back()) << "the returns must differ in what they owe";

    for (int rondgang = 0; rondgang < 2; ++rondgang) {
        for (std::size_t k = 0; k < bestanden.size(); ++k) {
            bool nieuw = true;
            ASSERT_TRUE(root->OpenBestaandeAangifte(bestanden[k].c_str(), nieuw, false));
            ASSERT_FALSE(nieuw);
            EXPECT_EQ(TeBetalen(), verwacht[k]) << bestanden[k];
            EXPECT_EQ(Berekend(), Componenten()) << bestanden[k] << ": every pair remembered";
        }
    }
}

}  // namespace

// What the installed resources ask of the own home: every own-home path of the untick tables
// names a member or rule, the message template asks for the 41 items of interest and costs by
// positions 0 to 40 only, and the own-home screen records the result when it opens, before it
// compares the result on leaving.

#include "tests/form/ownhome/OwnHomeFixture.h"

#include <string>

#include "form/return/untick/ZQCOntvink.h"
#include "runtime/files/Repository.h"
#include "runtime/model/Ontvink.h"
#include "tests/support/ModelPath.h"
#include "tests/support/TestFiles.h"

namespace {

std::string Entry(const char* archief, const char* naam) {
    CArchiveRepos archive((InstalledResourceDir() + archief).c_str(), nullptr, 'R');
    long size = 0;
    const char* text = archive.GetEntry(naam, &size);
    std::string out =
        text ? std::string(text, static_cast<std::size_t>(size > 0 ? size : 0)) : std::string();
    archive.ReleaseEntry();
    return out.c_str();
}

TEST_F(OwnHomeTest, EveryOwnHomePathOfTheUntickTablesNamesAMember) {
    MetWoning(true);
    int gevonden = 0;
    auto controleer = [&](const char* pad) {
        if (!pad || std::string(pad).find("eigenwoning") == std::string::npos) return;
        ++gevonden;
        EXPECT_TRUE(modelpath::Names(pad)) << pad;
    };
    for (const _cOntvink& rij : kOntvinkAangifte) {
        controleer(rij.watched);
        controleer(rij.done);
        controleer(rij.condition);
    }
    for (const _cOntvink& rij : OntvinkInkomstenbelasting()) {
        controleer(rij.watched);
        controleer(rij.done);
        controleer(rij.condition);
    }
    EXPECT_GT(gevonden, 0);
}

TEST_F(OwnHomeTest, TheWozQuestionsHaveTheirTwoTextPlacesAndNothingElseToFill) {
    const std::string meldingen = Entry("zq2012.mld", "eigenwoning.h");
    ASSERT_FALSE(meldingen.empty());
    for (const char* nummer : {" 5475 //", " 5476 //"}) {
        const std::size_t begin = meldingen.find(nummer);
        ASSERT_NE(begin, std::string::npos) << nummer;
        const std::string regel = meldingen.substr(begin, meldingen.find('\n', begin) - begin);
        // Two places, filled in order as plain text: a "%" of any other kind would stay as it is.
        std::size_t plaatsen = 0;
        for (std::size_t at = regel.find('%'); at != std::string::npos;
             at = regel.find('%', at + 1)) {
            EXPECT_EQ(regel.compare(at, 2, "%s"), 0) << regel;
            ++plaatsen;
        }
        EXPECT_EQ(plaatsen, 2u) << regel;
    }
}

TEST_F(OwnHomeTest, TheTemplateAsksTheItemsOfInterestAndCostsUpToTheCombinedLastOne) {
    const std::string sjabloon = Entry("zq2012.efr", "ediframe.txt");
    ASSERT_FALSE(sjabloon.empty());
    const std::size_t item = sjabloon.find("renteEnFinanKstn.BEROmschrijving(#)");
    ASSERT_NE(item, std::string::npos);
    // The repeated element around the item: its copies are positions 0 .. maxOccurs - 1, and
    // position 41 would count the combined last item's costs a second time.
    const std::size_t blok = sjabloon.rfind("<ib:RenteEnKosten", item);
    ASSERT_NE(blok, std::string::npos);
    const std::string kop = sjabloon.substr(blok, sjabloon.find('>', blok) - blok);
    EXPECT_NE(kop.find("maxOccurs=\"41\""), std::string::npos) << kop;
    EXPECT_NE(sjabloon.find("eigenwoningen.EDITotaalForfait()"), std::string::npos);
    // The homes: positions 0..13, each with the eight values of the household's entry.
    const std::size_t woning = sjabloon.find("<ib:Woning ");
    ASSERT_NE(woning, std::string::npos);
    const std::string woningKop = sjabloon.substr(woning, sjabloon.find('>', woning) - woning);
    EXPECT_NE(woningKop.find("maxOccurs=\"14\""), std::string::npos) << woningKop;
    const std::string woningen = sjabloon.substr(woning, sjabloon.find("</ib:Woning>") - woning);
    for (const char* regel :
         {"EDIAdresEnOmsch(#)", "BERBijzondereSituatie(#)", "EDIvan(#)", "EDItot(#)", "EDIwoz(#)",
          "EDIpcEigendom(#)", "BERWOZObjectnummer(#)", "BERWOZObjectNrAanhorigheid(#)"})
        EXPECT_NE(woningen.find(std::string("aangifte.box1.eigenwoningen.") + regel),
                  std::string::npos)
            << regel;
}

TEST_F(OwnHomeTest, TheScreenRecordsTheResultOnEntryBeforeItComparesIt) {
    const std::string scherm = Entry("zq2012.scr", "WONING.SCR");
    ASSERT_FALSE(scherm.empty());
    const std::size_t opslaan = scherm.find("sinit <aangever.box1.eigenwoningen.ACTSaveValues()>");
    const std::size_t vergelijk =
        scherm.find("sokay <aangever.box1.eigenwoningen.ACTTotaalGewijzigd()>");
    ASSERT_NE(opslaan, std::string::npos);
    ASSERT_NE(vergelijk, std::string::npos);
    EXPECT_EQ(opslaan, scherm.find("sinit"));  // the first action on entry
    EXPECT_LT(opslaan, vergelijk);
}

}  // namespace

// The real-estate wizard's screen of the installed screens over the real return model: with a
// main residence and a holiday home taken over from the pre-filled data, the household task
// lists both with their WOZ values; OK is refused while a property's outcome is not confirmed,
// and once both are confirmed and the use question is answered the task is done.

#include <algorithm>
#include <string>
#include <vector>

#include "form/return/ZQCGOM.h"
#include "form/wizards/OnrZakenWizard.h"
#include "tests/support/WalkFixture.h"
#include "xml/XmlDocumentController.h"

namespace {

class RealEstateScreen : public WalkFixture {
protected:
    // Writes a value raw, as an import does.
    static void Importeer(const std::string& path, const EVariant& value) {
        const modelpath::detail::Ids ids = modelpath::detail::Resolve(path);
        ASSERT_GE(ids.member, 0) << path;
        CGOM::Query(ids.object, ids.member, value, true, nullptr);
    }
    // A pre-filled property of the declarant with one situation for the whole year.
    static void Pand(int i, const char* nr, const char* adres, int waarde, int bewoning) {
        const std::string rij = "/aangever.ovix.onroerendeZaken.regels(" + std::to_string(i) + ").";
        Importeer(rij + "wWozWaarde", EVariant(waarde));
        Importeer(rij + "sWozObjectNummer", EVariant(nr));
        Importeer(rij + "sWozAdres", EVariant(adres));
        Importeer(rij + "sGemeenteNaam", EVariant("Utrecht"));
        Importeer(rij + "situatie.regels(0).wBewoning", EVariant(bewoning));
        Importeer(rij + "situatie.regels(0).dBeginDatum", EVariant(1, 1, 2012));
        Importeer(rij + "situatie.regels(0).dEindDatum", EVariant(31, 12, 2012));
    }
    static ZQCOnroerendeZaken* Wizard() { return ZQCGOM::Root()->Aangever()->onrZakenWizard(0); }
};

TEST_F(RealEstateScreen, ListsThePropertiesAndIsDoneOnceEachIsConfirmed) {
    Importeer("/aangever.ovix.bHasOVIX", EVariant(true));
    Pand(0, "W1", "1234AB 1", 250000, 1);
    Pand(1, "W2", "4321ZZ 7", 120000, 2);
    Wizard()->ACT_VI_VIWOZ();
    Importeer("/aangever.onrZakenWizard.cGebruikWizard", EVariant('J'));
    CGOM::getGOM()->SetBestandNaam((std::string(appl->GetDatDir()) + "11122233.ZQD").c_str());
    OpenMain();
    TaskController* taak = Task("VIWOZ");
    ASSERT_NE(taak, nullptr);
    ASSERT_TRUE(main->doTask(taak)) << ::testing::PrintToString(Shown());
    EXPECT_EQ(ActiveScript(), "VIWOZ");
    EXPECT_EQ(Shows("aangever.onrZakenWizard.onroerendeZaken.regels(0).wWozWaarde"), "250.000");
    EXPECT_EQ(Shows("aangever.onrZakenWizard.onroerendeZaken.regels(1).wWozWaarde"), "120.000");
    // Not yet confirmed: OK stays on the screen.
    EXPECT_FALSE(main->doOk());
    EXPECT_EQ(ActiveScript(), "VIWOZ");
    const std::vector<std::string> getoond = Shown();
    EXPECT_NE(std::find(getoond.begin(), getoond.end(),
                        "U hebt de uitkomst van deze onroerende zaak nog niet bevestigd. Kies "
                        "Specificeren en rond de vragen af."),
              getoond.end())
        << ::testing::PrintToString(getoond);
    for (int i = 0; i < 2; ++i)
        Wizard()->Lijst()->Regel(i)->Situaties()->ACTbDone();
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value("aangever.onrZakenWizard.bDone")));
}

TEST_F(RealEstateScreen, ThePrintoutListsConfirmedPropertiesAndTheMessageEverySituationsDates) {
    Importeer("/aangever.ovix.bHasOVIX", EVariant(true));
    Pand(0, "W1", "1234AB 1", 250000, 1);
    Pand(1, "W2", "4321ZZ 7", 120000, 3);
    Wizard()->ACT_VI_VIWOZ();
    // The second property let until June and empty from July.
    const std::string w2 = "/aangever.onrZakenWizard.onroerendeZaken.regels(1).situatie.";
    Importeer(w2 + "iAantalZichtbareRegels", EVariant(2));
    Importeer(w2 + "regels(0).dmEindDagMnd", EVariant("3006", AD_DAGMND));
    Importeer(w2 + "regels(1).wBewoning", EVariant(2));
    Importeer(w2 + "regels(1).dmBeginDagMnd", EVariant("0107", AD_DAGMND));
    Importeer(w2 + "regels(1).dmEindDagMnd", EVariant("3112", AD_DAGMND));
    Importeer("/aangever.onrZakenWizard.cGebruikWizard", EVariant('J'));
    OpenMain();
    EXPECT_EQ(PrintedText('A').find("Onroerende zaken"), std::string::npos)
        << "nothing confirmed yet";
    // Only the confirmed main residence is printed, not the property still to be specified.
    Wizard()->Lijst()->Regel(0)->Situaties()->ACTbDone();
    const std::string afdruk = PrintedText('A');
    const std::size_t begin = afdruk.find("Onroerende zaken\n");
    ASSERT_NE(begin, std::string::npos) << afdruk;
    // The print file's lines without the blank ones between them.
    std::string blok;
    for (std::size_t i = begin, eind = afdruk.find("Verzending", begin); i < eind;) {
        const std::size_t nl = afdruk.find('\n', i);
        if (nl == std::string::npos) break;
        if (nl > i) blok += afdruk.substr(i, nl - i) + "\n";
        i = nl + 1;
    }
    EXPECT_EQ(blok,
              "Onroerende zaken\n"
              "Adres en gemeente, situaties en uitkomst                     WOZ-waarde\n"
              "1234AB 1, gemeente Utrecht                                \x80     250.000\n"
              "  Hoofdverblijf         van 01-01 t/m 31-12\n"
              "  Uitkomst: alleen hoofdverblijf, eigen woning in box 1\n");
    // The message: every property with its address and WOZ value, and its situations with their
    // dates in the year.
    XmlDocumentController* doc =
        XmlDocumentController::CreateDocumentController(XMLTemplateEdiFrame, false, false);
    ASSERT_NE(doc, nullptr);
    const std::string bericht = doc->GenerateXML();
    doc->Destroy();
    const std::size_t van = bericht.find("<ib:OnroerendeZakenHulp>");
    const std::size_t tot = bericht.find("</ib:OnroerendeZakenHulp>");
    ASSERT_NE(van, std::string::npos) << bericht;
    ASSERT_NE(tot, std::string::npos) << bericht;
    std::string situaties;
    for (std::size_t i = bericht.find("<ib:", van + 1); i < tot; i = bericht.find("<ib:", i + 1))
        situaties += bericht.substr(i, bericht.find_first_of("<\n", i + 1) - i) + " ";
    EXPECT_EQ(situaties,
              "<ib:OnroerendeZaak> <ib:WOZObjectnummer>W1 <ib:PostcodeGemeente>1234AB 1, gemeente "
              "Utrecht <ib:WOZWaarde>250000 <ib:Situatie> <ib:Bewoning>1 "
              "<ib:Begin>2012-01-01 <ib:Eind>2012-12-31 "
              "<ib:OnroerendeZaak> <ib:WOZObjectnummer>W2 <ib:PostcodeGemeente>4321ZZ 7, gemeente "
              "Utrecht <ib:WOZWaarde>120000 <ib:Situatie> <ib:Bewoning>3 "
              "<ib:Begin>2012-01-01 <ib:Eind>2012-06-30 "
              "<ib:Situatie> <ib:Bewoning>2 <ib:Begin>2012-07-01 <ib:Eind>2012-12-31 ");
}

}  // namespace

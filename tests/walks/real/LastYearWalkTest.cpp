// Last year's return taken over through the installed program: a return the previous edition
// wrote (tests/fixtures/lastyear/, header "Aangifte ZQ2011"), in its folder beside this year's
// returns folder (Korvandel/zq2011). "Bestanden", "Een nieuwe aangifte beginnen met de gegevens
// van vorig jaar" lists it in that folder; opened, its values are this year's return, which is
// saved under its own name while last year's file stays as it was; a couple's return asks
// whether to take the partner over too. A damaged file of last year is refused with its message.
// The same return is offered at the start of a new, empty return: "Gegevens van vorig jaar"
// opens by itself over the first screen; "Ja" and OK take it over, "Nee" and OK mark the
// take-over handled, and neither start after that offers it again.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

// What the partner question does: not asked (a single person's return), or answered.
enum class Partner { kNone, kYes, kNo };

class LastYearWalk : public RealWalk {
protected:
    // Last year's return of the fixture, where the previous edition kept it: Korvandel/zq2011
    // beside this year's returns folder, under the citizen number. Its bytes.
    std::string PlaceLastYear(const std::string& fixture, const std::string& bytes = "") {
        lastYear = fs::path(DataDir()).parent_path().parent_path() / "zq2011" / "11122233.ZQD";
        fs::create_directories(lastYear.parent_path());
        const std::string whole =
            bytes.empty() ? ReadText(fs::path(VELMORA_LASTYEAR_FIXTURES) / fixture) : bytes;
        std::ofstream(lastYear, std::ios::binary | std::ios::trunc) << whole;
        return whole;
    }
    // F5 "Bestanden", its third choice (the data of last year), OK: the file manager opens on
    // last year's folder; its first row opened (OpenFirstRow). The file manager.
    std::pair<WindowId, std::string> OpenLastYearThroughBestanden() {
        EXPECT_TRUE(ChooseInBestanden(2));
        return OpenFirstRow();
    }
    // The file manager, waited for, on the folder of last year's returns: its first row clicked
    // and opened (Enter). The file manager; it goes once the return is open and stays when a box
    // refused the file.
    std::pair<WindowId, std::string> OpenFirstRow() {
        const auto manager = AwaitPopup();
        EXPECT_EQ(manager.second, "Aangifte openen") << Picture("geen-bestandsbeheer");
        if (!manager.first) return manager;
        EXPECT_TRUE(x.AwaitRest());
        const xdrive::Area area = x.AreaOf(manager.first);
        x.Click(area.x + area.width * 3 / 5, area.y + 34);
        Settle();
        Press(Key::kReturn);
        return manager;
    }

    // The take-over screen that a new return's start offers by itself, waited for; its picture
    // under the name given.
    WindowId AwaitOffer(const std::string& picture) {
        const auto offer = AwaitPopup();
        EXPECT_EQ(offer.second, "Gegevens van vorig jaar") << Picture("geen-aanbod");
        if (offer.first) Picture(picture);
        return offer.first;
    }
    // The start comes to the first screen without offering the take-over.
    void ExpectNoOffer() {
        const auto offer = AwaitPopupUnless(
            [&] { return Title().find("Uw persoonlijke gegevens") != std::string::npos; }, 30s);
        EXPECT_EQ(offer.first, 0u) << offer.second << " " << Picture("aanbod-opnieuw");
    }

    // Takes last year's return of the fixture over, through Bestanden or through the screen the
    // start offers, and checks what this year's return holds: the declarant's values, and the
    // partner's as answered. A second start opens that return and offers nothing.
    void TakeOver(const std::string& fixture, Partner partner, bool atTheStart = false) {
        const std::string before = PlaceLastYear(fixture);
        ASSERT_NO_FATAL_FAILURE(Start());
        const WindowId offer = AwaitOffer(atTheStart ? "aanbod" : "aanbod-gesloten");
        ASSERT_TRUE(offer);
        WindowId manager = offer;
        if (atTheStart) {
            AnswerYes(false);
            Press(Key::kReturn);
        } else {
            // Annuleren leaves the offer open; Bestanden takes the return over.
            Press(Key::kEscape);
            ASSERT_TRUE(AwaitGone(offer));
            ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
            manager = OpenLastYearThroughBestanden().first;
            ASSERT_TRUE(manager);
        }
        if (partner != Partner::kNone) {
            const auto question = AwaitPopupUnless([&] { return !Shows(manager); }, 20s, {manager});
            ASSERT_EQ(question.second, "Gegevens van uw partner overnemen")
                << Picture("geen-partnervraag");
            if (partner == Partner::kYes) {
                ASSERT_TRUE(AnswerBoxYes(question.first));
            } else {
                Press(Key::kSpace);  // its focused "Nee"
                ASSERT_TRUE(AwaitGone(question.first));
            }
        }
        ASSERT_TRUE(AwaitGone(manager)) << Picture("bestandsbeheer-blijft");
        EXPECT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
        // The screen shows last year's name; the new return is saved under its own name.
        const fs::path saved = fs::path(DataDir()) / "11122233.ZQD";
        EXPECT_TRUE(AwaitFile(saved).has_value()) << Picture("niet-bewaard");
        EXPECT_TRUE(ReadText(lastYear) == before) << "last year's file was changed";
        EXPECT_FALSE(QuitAnsweringYes().empty());
        EXPECT_TRUE(ReadText(lastYear) == before) << "last year's file was changed";
        ASSERT_NO_FATAL_FAILURE(Start());
        ExpectNoOffer();
        EXPECT_FALSE(QuitAnsweringYes().empty());

        ASSERT_NO_FATAL_FAILURE(OpenSaved());
        EXPECT_EQ(ReadText(saved).rfind("Aangifte ZQ2012\r\n\x1a", 0), 0u);
        for (const auto& [path, value] : std::vector<std::pair<std::string, std::string>>{
                 {"aangever.sNaam", "J. de Vries"},
                 {"aangever.soFi.sNr", "111222333"},
                 {"aangever.persoon.sAdres", "Dorpsstraat 1"},
                 {"aangever.persoon.sPostcode", "1234AB"},
                 {"aangever.persoon.sPlaats", "Velmora"},
                 {"aangever.persoon.sRekeningNummer", "NL91ABNA0417164300"},
                 {"aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever",
                  "Bakkerij Jansen"},
                 {"aangever.box3.bank.rekInNederland.regels(0).sRekeningNr", "NL20INGB0001234567"},
                 {"aangever.box1.eigenwoningen.eigenwoning.woningHoofd.regels(0).sAdres",
                  "1234AB 1"}})
            EXPECT_EQ(Saved(path), value) << path;
        const bool taken = partner == Partner::kYes;
        EXPECT_EQ(Saved("partner.sNaam"), taken ? "A. de Vries-Bakker" : "");
        EXPECT_EQ(Saved("partner.soFi.sNr"), taken ? "123456782" : "");
        EXPECT_EQ(Saved("partner.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever"),
                  taken ? "Zorggroep Velmora" : "");
    }

    // The saved value of the member at the path, as read from the file ("?": no such member).
    static std::string Saved(const std::string& path) {
        int object = -1;
        int member = -1;
        CGOM::Query(path.c_str(), &object, &member, -1, nullptr);
        if (object < 0 || member < 0) return "?";
        const EVariant value = CGOM::Query(object, member, EVariant::NULLVariant, true, nullptr);
        return value.IsNone() || value.IsNil() ? std::string() : std::string(value.Get());
    }

    // A new return's personal data typed (J. de Vries, 111222333) and confirmed, before any
    // return of last year is there: saved as 11122233.ZQD; the program then closed. Its bytes.
    std::string TypeAndQuit() {
        Start();
        EXPECT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
        ClickName();
        TypeDeclarant("12-04-1970");
        EXPECT_TRUE(Confirm("Burgerlijke staat")) << Title();
        QuitAnsweringYes();
        EXPECT_TRUE(fs::exists(ThisYears())) << ThisYears();
        return ReadText(ThisYears());
    }
    // This year's return of the person, where a save puts it.
    fs::path ThisYears() const { return fs::path(DataDir()) / "11122233.ZQD"; }
    // The question whether to replace the return there, waited for (a box over the windows
    // known), pictured under that name and answered "Ja"; then the program saves the taken-over
    // return over that file, which first changes.
    void ReplaceAnsweringYes(const std::string& picture, const std::string& before,
                             const std::vector<WindowId>& known) {
        const auto box = AwaitPopupUnless([] { return false; }, 20s, known);
        ASSERT_EQ(box.second, "Let op!") << Picture("geen-vraag");
        Picture(picture);
        ASSERT_TRUE(AnswerBoxYes(box.first));
        EXPECT_TRUE(xdrive::WaitUntil([&] { return ReadText(ThisYears()) != before; }, 20s))
            << Picture("niet-vervangen");
    }
    // What the folders hold once a return was replaced by last year's data: the replaced bytes
    // in the copy ".bak" beside it, which the question named, and nothing else beside it; the
    // return is this year's, with last year's employer.
    void ExpectKeptAsCopy(const std::string& replaced) {
        EXPECT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
        EXPECT_FALSE(QuitAnsweringYes().empty());
        const fs::path copy = ThisYears().string() + ".bak";
        EXPECT_TRUE(ReadText(copy) == replaced) << "the replaced return was not kept";
        EXPECT_FALSE(fs::exists(ThisYears().string() + ".bak2"));
        EXPECT_EQ(ReadText(ThisYears()).rfind("Aangifte ZQ2012\r\n\x1a", 0), 0u);
        CloseMain();
        StopAppl();
        StartAppl();
        ASSERT_TRUE(appl->OpenBestaandeAangifte(ThisYears().c_str(), false));
        EXPECT_EQ(Saved("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever"),
                  "Bakkerij Jansen");
    }

    fs::path lastYear;
};

TEST_F(LastYearWalk, ASinglePersonsReturnIsTakenOverAndADamagedOneRefused) {
    // A damaged return of last year first: listed, and refused with its message when opened;
    // nothing is saved.
    std::string damaged = ReadText(fs::path(VELMORA_LASTYEAR_FIXTURES) / "alleenstaande.ZQD");
    damaged = damaged.substr(0, damaged.size() - 20) + std::string(20, 'x');
    PlaceLastYear("", damaged);
    ASSERT_NO_FATAL_FAILURE(Start());
    // Its header is whole, but it does not read whole: the start does not offer it (and marks
    // nothing, so that the whole return below is offered at the start).
    ExpectNoOffer();
    const auto manager = OpenLastYearThroughBestanden();
    ASSERT_TRUE(manager.first);
    const auto box = AwaitPopupUnless([&] { return !Shows(manager.first); }, 20s, {manager.first});
    EXPECT_EQ(box.second, "Fout!") << Picture("niet-geweigerd");
    if (box.first) ConfirmWindow(box.first);
    ASSERT_TRUE(Shows(manager.first));
    Press(Key::kEscape);
    ASSERT_TRUE(AwaitGone(manager.first));
    EXPECT_FALSE(fs::exists(fs::path(DataDir()) / "11122233.ZQD"));
    EXPECT_TRUE(ReadText(lastYear) == damaged);
    EXPECT_FALSE(QuitAnsweringYes().empty());

    // The whole return of last year, taken over.
    ASSERT_NO_FATAL_FAILURE(TakeOver("alleenstaande.ZQD", Partner::kNone));
}

TEST_F(LastYearWalk, ACouplesReturnTakesThePartnerOverAfterJa) {
    ASSERT_NO_FATAL_FAILURE(TakeOver("echtpaar.ZQD", Partner::kYes));
}

TEST_F(LastYearWalk, ACouplesReturnLeavesThePartnerOutAfterNee) {
    ASSERT_NO_FATAL_FAILURE(TakeOver("echtpaar.ZQD", Partner::kNo));
}

TEST_F(LastYearWalk, TheStartOffersASinglePersonsReturnAndJaTakesItOver) {
    ASSERT_NO_FATAL_FAILURE(TakeOver("alleenstaande.ZQD", Partner::kNone, true));
}

TEST_F(LastYearWalk, TheStartOffersACouplesReturnAndJaTakesItOverWithThePartner) {
    ASSERT_NO_FATAL_FAILURE(TakeOver("echtpaar.ZQD", Partner::kYes, true));
}

TEST_F(LastYearWalk, WithTwoReturnsJaOnTheOfferOpensTheirFolderToChooseOne) {
    const std::string before = PlaceLastYear("alleenstaande.ZQD");
    const fs::path second = lastYear.parent_path() / "11122234.ZQD";
    std::ofstream(second, std::ios::binary | std::ios::trunc) << before;
    ASSERT_NO_FATAL_FAILURE(Start());
    const WindowId offer = AwaitOffer("aanbod-meerdere");
    ASSERT_TRUE(offer);
    AnswerYes(false);
    Press(Key::kReturn);
    const auto manager = OpenFirstRow();
    ASSERT_TRUE(manager.first);
    EXPECT_FALSE(Shows(offer));
    ASSERT_TRUE(AwaitGone(manager.first)) << Picture("bestandsbeheer-blijft");
    EXPECT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    EXPECT_TRUE(AwaitFile(fs::path(DataDir()) / "11122233.ZQD").has_value())
        << Picture("niet-bewaard");
    EXPECT_FALSE(QuitAnsweringYes().empty());
    EXPECT_TRUE(ReadText(lastYear) == before && ReadText(second) == before)
        << "last year's files were changed";
}

TEST_F(LastYearWalk, NeeOnTheOfferMarksTheTakeOverHandled) {
    const std::string before = PlaceLastYear("alleenstaande.ZQD");
    ASSERT_NO_FATAL_FAILURE(Start());
    const WindowId offer = AwaitOffer("aanbod-nee");
    ASSERT_TRUE(offer);
    AnswerNo(false);
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(offer)) << Picture("aanbod-blijft");
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    // The new return stays empty: nothing of last year's is shown or saved.
    QuitAnsweringYes();
    EXPECT_FALSE(fs::exists(fs::path(DataDir()) / "11122233.ZQD"));
    ASSERT_NO_FATAL_FAILURE(Start());
    ExpectNoOffer();
    QuitAnsweringYes();
    EXPECT_TRUE(ReadText(lastYear) == before) << "last year's file was changed";
}

// A typed return of the person is in the returns folder: "Ja" on the offer at the start of a
// new return asks whether to replace it, naming the copy it is kept under; after "Ja" the typed
// return's bytes are in that copy.
TEST_F(LastYearWalk, JaOnTheOfferKeepsTheTypedReturnAsTheCopyItsQuestionNames) {
    const std::string typed = TypeAndQuit();
    PlaceLastYear("alleenstaande.ZQD");
    // A new return at the next start: the history forgets the typed return.
    ASSERT_TRUE(fs::remove(appl->ProgrammaDataFile().FullName()));
    ASSERT_NO_FATAL_FAILURE(Start());
    const WindowId offer = AwaitOffer("aanbod-bij-getypte");
    ASSERT_TRUE(offer);
    AnswerYes(false);
    Press(Key::kReturn);
    ASSERT_NO_FATAL_FAILURE(ReplaceAnsweringYes("vraag-vervangen-aanbod", typed, {offer}));
    ASSERT_NO_FATAL_FAILURE(ExpectKeptAsCopy(typed));
}

// The same through "Bestanden", "Een nieuwe aangifte beginnen met de gegevens van vorig jaar",
// with the typed return open.
TEST_F(LastYearWalk, BestandenKeepsTheTypedReturnAsTheCopyItsQuestionNames) {
    const std::string typed = TypeAndQuit();
    PlaceLastYear("alleenstaande.ZQD");
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    const auto manager = OpenLastYearThroughBestanden();
    ASSERT_TRUE(manager.first);
    ASSERT_NO_FATAL_FAILURE(
        ReplaceAnsweringYes("vraag-vervangen-bestanden", typed, {manager.first}));
    ASSERT_TRUE(AwaitGone(manager.first)) << Picture("bestandsbeheer-blijft");
    ASSERT_NO_FATAL_FAILURE(ExpectKeptAsCopy(typed));
}

// Last year's return saved under this year's name in the returns folder, the last return of the
// history: the start asks whether to take it over into a new return ("Het gekozen bestand blijft
// ongewijzigd") and then whether to replace the return of that name, which is the file itself;
// after "Ja" twice its bytes are in the copy that question named.
TEST_F(LastYearWalk, LastYearsReturnUnderThisYearsNameOpenedFromTheHistoryIsKept) {
    TypeAndQuit();
    const std::string before = ReadText(fs::path(VELMORA_LASTYEAR_FIXTURES) / "alleenstaande.ZQD");
    std::ofstream(ThisYears(), std::ios::binary | std::ios::trunc) << before;
    ASSERT_NO_FATAL_FAILURE(Start());
    const auto year = AwaitPopup();
    ASSERT_EQ(year.second, "Let op!") << Picture("geen-jaarvraag");
    Picture("vraag-ander-jaar");
    ASSERT_TRUE(AnswerBoxYes(year.first));
    ASSERT_NO_FATAL_FAILURE(ReplaceAnsweringYes("vraag-vervangen-zelf", before, {}));
    ASSERT_NO_FATAL_FAILURE(ExpectKeptAsCopy(before));
}

// A return of last year cut short, and one whose last bytes were changed (its checksum fails),
// are not offered at the start, and nothing is marked handled: a later start with the whole
// return offers it. The list of last year's returns marks a cut copy beside the whole one.
TEST_F(LastYearWalk, AReturnOfLastYearThatDoesNotReadWholeIsNotOfferedNorHandled) {
    const std::string whole = ReadText(fs::path(VELMORA_LASTYEAR_FIXTURES) / "alleenstaande.ZQD");
    const std::string cut = whole.substr(0, whole.size() / 2);
    for (const std::string& damaged :
         {cut, whole.substr(0, whole.size() - 8) + std::string(8, '\x55')}) {
        PlaceLastYear("", damaged);
        ASSERT_NO_FATAL_FAILURE(Start());
        ExpectNoOffer();
        EXPECT_FALSE(QuitAnsweringYes().empty());
    }
    PlaceLastYear("alleenstaande.ZQD");
    std::ofstream(lastYear.parent_path() / "11122233-kopie.ZQD", std::ios::binary) << cut;
    ASSERT_NO_FATAL_FAILURE(Start());
    const WindowId offer = AwaitOffer("aanbod-na-beschadigd");
    ASSERT_TRUE(offer);
    Press(Key::kEscape);
    ASSERT_TRUE(AwaitGone(offer));
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    ASSERT_TRUE(ChooseInBestanden(2));
    const auto manager = AwaitPopup();
    ASSERT_EQ(manager.second, "Aangifte openen") << Picture("geen-bestandsbeheer");
    Picture("lijst-met-beschadigde-kopie");
    Press(Key::kEscape);
    ASSERT_TRUE(AwaitGone(manager.first));
    EXPECT_FALSE(QuitAnsweringYes().empty());
}

// The return offered could not be read once "Ja" was given (it was cut meanwhile): the read
// error is said, and the take-over stays offered for a later start.
TEST_F(LastYearWalk, JaForAReturnThatNoLongerReadsSaysSoAndKeepsTheOffer) {
    const std::string whole = PlaceLastYear("alleenstaande.ZQD");
    ASSERT_NO_FATAL_FAILURE(Start());
    const WindowId offer = AwaitOffer("aanbod-voor-afbreken");
    ASSERT_TRUE(offer);
    std::ofstream(lastYear, std::ios::binary | std::ios::trunc)
        << whole.substr(0, whole.size() / 2);
    AnswerYes(false);
    Press(Key::kReturn);
    const auto box = AwaitPopupUnless([] { return false; }, 20s, {offer});
    EXPECT_EQ(box.second, "Fout!") << Picture("niet-gezegd");
    if (box.first) {
        Picture("leesfout-na-ja");
        ConfirmWindow(box.first);
    }
    EXPECT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    EXPECT_FALSE(fs::exists(ThisYears()));
    QuitAnsweringYes();
    PlaceLastYear("alleenstaande.ZQD");
    ASSERT_NO_FATAL_FAILURE(Start());
    const WindowId again = AwaitOffer("aanbod-weer");
    ASSERT_TRUE(again);
    AnswerNo(false);
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(again));
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    QuitAnsweringYes();
}

}  // namespace
}  // namespace realwalk

// A return of last year in this year's returns folder, under the name a new return's number
// gives, through the installed program. The last return of the history is last year's return
// saved under this year's name: the start asks whether to take it over; after "Nee" on that
// question, or "Ja" and "Nee" on the question that names its copy, an empty return begins that is
// bound to no file. Typed with the same number, its save asks to keep last year's file as the copy
// the question names and then saves; typed with another number, it is saved under that number and
// last year's file stays as it is. A return of last year at the name of another person's number
// asks the same at the save (no longer "Er bestaat al een aangifte…"), and "Aangifte openen"
// lists it with its year.

#include <string>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

// Which question of the start is answered "Nee".
enum class Nee { kYear, kCopy };

class OtherYearWalk : public RealWalk {
protected:
    fs::path Named(const std::string& base) const { return fs::path(DataDir()) / (base + ".ZQD"); }
    static std::string LastYearsBytes() {
        return ReadText(fs::path(VELMORA_LASTYEAR_FIXTURES) / "alleenstaande.ZQD");
    }

    // A return typed and saved (J. de Vries, 111222333), so that the history names 11122233.ZQD;
    // then last year's return put in its place.
    void LastYearsReturnInTheHistory() {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
        ClickName();
        TypeDeclarant("12-04-1970");
        ASSERT_TRUE(Confirm("Burgerlijke staat")) << Title();
        EXPECT_FALSE(QuitAnsweringYes().empty());
        std::ofstream(Named("11122233"), std::ios::binary | std::ios::trunc) << LastYearsBytes();
    }

    // The question box on top, waited for (none of the known windows), pictured, and answered
    // "Nee" (Space on its focused "Nee"). False when no box came.
    bool AnswerNee(const std::string& picture, const std::vector<WindowId>& known = {}) {
        const auto box = AwaitPopupUnless([] { return false; }, 20s, known);
        EXPECT_EQ(box.second, "Let op!") << Picture("geen-" + picture);
        if (!box.first) return false;
        Picture(picture);
        Press(Key::kSpace);
        return AwaitGone(box.first);
    }
    // The question box on top answered "Ja".
    bool AnswerJa(const std::string& picture, const std::vector<WindowId>& known = {}) {
        const auto box = AwaitPopupUnless([] { return false; }, 20s, known);
        EXPECT_EQ(box.second, "Let op!") << Picture("geen-" + picture);
        if (!box.first) return false;
        Picture(picture);
        return AnswerBoxYes(box.first);
    }

    // The new return's personal data typed with that number and confirmed (Verder); with ask,
    // the save's question about the file in the way is answered "Ja".
    void TypeAndSave(const char* number, bool ask, const std::string& picture) {
        ClickName();
        TypeDeclarant("12-04-1970", "J. de Vries", number);
        Press(Key::kReturn);
        if (ask) {
            ASSERT_TRUE(AnswerJa(picture));
        }
        ASSERT_TRUE(AwaitTitle("Burgerlijke staat")) << Title() << " " << Picture("niet-verder");
        EXPECT_FALSE(QuitAnsweringYes().empty());
    }

    // The saved return at the file, read with the real return model: this year's, of the number.
    void ExpectSaved(const fs::path& file, const char* number) {
        EXPECT_EQ(ReadText(file).rfind("Aangifte ZQ2012\r\n\x1a", 0), 0u) << file;
        CloseMain();
        StopAppl();
        StartAppl();
        ASSERT_TRUE(appl->OpenBestaandeAangifte(file.c_str(), false)) << file;
        EXPECT_EQ(Text("aangever.soFi.sNr"), number);
        EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");
    }

    // "Nee" on the start's question, then the return typed with the number and saved.
    void NeeAndType(Nee nee, const char* number) {
        ASSERT_NO_FATAL_FAILURE(LastYearsReturnInTheHistory());
        const std::string before = LastYearsBytes();
        ASSERT_NO_FATAL_FAILURE(Start());
        if (nee == Nee::kYear) {
            ASSERT_TRUE(AnswerNee("nee-op-jaarvraag"));
        } else {
            ASSERT_TRUE(AnswerJa("ja-op-jaarvraag"));
            ASSERT_TRUE(AnswerNee("nee-op-kopievraag"));
        }
        ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
        Picture("lege-aangifte");
        // Nothing of last year's return was written anywhere.
        EXPECT_TRUE(ReadText(Named("11122233")) == before);
        const bool same = std::string(number) == "111222333";
        ASSERT_NO_FATAL_FAILURE(TypeAndSave(number, same, "vraag-kopie-bij-opslaan"));
        if (same) {
            // Last year's bytes in the copy the question named; the new return in the file.
            EXPECT_TRUE(ReadText(Named("11122233").string() + ".bak") == before)
                << "last year's return was not kept";
            ASSERT_NO_FATAL_FAILURE(ExpectSaved(Named("11122233"), number));
        } else {
            EXPECT_TRUE(ReadText(Named("11122233")) == before) << "last year's return changed";
            ASSERT_NO_FATAL_FAILURE(ExpectSaved(Named("12345678"), number));
        }
    }
};

TEST_F(OtherYearWalk, NeeOnTheYearQuestionThenTheSameNumberKeepsLastYearsReturnAsACopy) {
    ASSERT_NO_FATAL_FAILURE(NeeAndType(Nee::kYear, "111222333"));
}

TEST_F(OtherYearWalk, NeeOnTheCopyQuestionThenTheSameNumberKeepsLastYearsReturnAsACopy) {
    ASSERT_NO_FATAL_FAILURE(NeeAndType(Nee::kCopy, "111222333"));
}

TEST_F(OtherYearWalk, NeeOnTheYearQuestionThenAnotherNumberIsSavedUnderThatNumber) {
    ASSERT_NO_FATAL_FAILURE(NeeAndType(Nee::kYear, "123456782"));
}

TEST_F(OtherYearWalk, NeeOnTheCopyQuestionThenAnotherNumberIsSavedUnderThatNumber) {
    ASSERT_NO_FATAL_FAILURE(NeeAndType(Nee::kCopy, "123456782"));
}

// Last year's return of 111222333 lies at 12345678.ZQD, beside a file that is no return:
// "Aangifte openen" lists it (pictured: its year as status, and the count of the other file);
// a new return of 123456782 is saved after the question that names the copy last year's return
// is kept under.
TEST_F(OtherYearWalk, LastYearsReturnAtANewReturnsNameIsListedAndKeptAsACopy) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    const std::string before = LastYearsBytes();
    std::ofstream(Named("12345678"), std::ios::binary) << before;
    std::ofstream(Named("notities"), std::ios::binary) << "geen aangifte";
    ASSERT_TRUE(ChooseInBestanden(0));
    const auto manager = AwaitPopup();
    ASSERT_EQ(manager.second, "Aangifte openen") << Picture("geen-bestandsbeheer");
    Picture("lijst-met-vorig-jaar");
    Press(Key::kEscape);
    ASSERT_TRUE(AwaitGone(manager.first));
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    ASSERT_NO_FATAL_FAILURE(TypeAndSave("123456782", true, "vraag-kopie-ander-nummer"));
    EXPECT_TRUE(ReadText(Named("12345678").string() + ".bak") == before)
        << "last year's return was not kept";
    ASSERT_NO_FATAL_FAILURE(ExpectSaved(Named("12345678"), "123456782"));
}

}  // namespace
}  // namespace realwalk

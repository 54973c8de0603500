// The wording rules of the text component over a household matrix: no, part-year and whole-year
// fiscal partner; joint return yes, no and unanswered; the declarant or the partner selected;
// given, empty and blank partner names; housemate or spouse. Every rule is read by its model
// path, as the texts name it.

#include <array>
#include <memory>
#include <string>

#include "form/prefill/Ovix.h"
#include "form/return/division/Verdeling.h"
#include "form/return/text/ZQCTxtRepl.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/values/Valuta.h"
#include "tests/support/ModelPath.h"
#include "tests/support/ReturnFixture.h"

namespace {

// What a household is, as far as the wording rules ask.
struct Gezin {
    int partner;              // 0 none, 1 part of the year, 2 the whole year
    char gezamenlijk;         // 'J', 'N' or ' ' (unanswered)
    bool partnerGekozen;      // the partner is the selected person
    const char* partnerNaam;  // "" stays empty
    char soort;               // 'H' housemate, 'E' spouse, ' ' none
    bool getrouwdNee;         // the married relation's fiscal-partner question answered no
    bool samenwonendNee;      // the same for the cohabiting relation
    bool scholingAangever;    // the declarant's part of the study costs applies
    bool scholingPartner;     // the partner's part applies
    bool box2Negatief;
    char partnerAangifte;  // the partner files a return: 'J', 'N' or ' '
};

// Sets both the number of households and the number of texts in each row of kVerwacht. A row with
// too few texts still compiles: std::array fills the rest with null pointers, which cannot be
// compared with a std::string. A new household therefore needs a new text at the end of each rule.
constexpr int kAantal = 6;
// The position in this list is the index into Verwacht::tekst, so entries cannot be reordered on
// their own. Households 1 and 2 share a joint return and differ in the selected person. Household
// 3 has an empty name and 4 one of two spaces; both give "uw huisgenoot" for NaamFiPa, although 4
// is a spouse. Household 5 has a part-year partner, so a whole-year text such as
// OfNaamFiPaHeleJaarFiPa stays empty there, as it does without a partner.
const std::array<Gezin, kAantal> kHuishoudens = {{
    {0, ' ', false, "", ' ', false, false, false, false, false, ' '},
    {2, 'J', false, "Els", 'E', true, true, true, true, true, 'J'},
    {2, 'J', true, "Els", 'E', false, false, false, true, false, 'J'},
    {2, 'N', false, "", 'H', false, true, true, false, false, 'J'},
    {2, ' ', true, "  ", 'E', false, false, false, false, false, 'N'},
    {1, 'N', false, "Els", 'E', true, false, true, true, false, 'J'},
}};

// The household of the current test.
const Gezin* gHuidig = nullptr;

// The text component with the shared sections' answers taken from the household.
class TestTxt : public ZQCTxtRepl {
protected:
    // The kind counts only beside a partner, so in household 0 neither kind holds and
    // HuisgenootOfEchtgenoot is empty. Household 4 is an 'E' with a blank name, which shows as "uw
    // echtgenoot" in uwHuisgenootEchtgenootNaamFiPa, where households 1 and 2 show the name.
    bool FipaIsHuisgenoot() override { return gHuidig->partner && gHuidig->soort == 'H'; }
    bool FipaIsEchtgenoot() override { return gHuidig->partner && gHuidig->soort == 'E'; }
    // The two answers are independent, so both can be no at once. HuisOfEchtgenootEnHuisgenoot
    // lines up with them: household 1 has both and expects "echtgenoot en huisgenoot", 3 only the
    // cohabiting one and expects "huisgenoot", 5 only the married one and expects "echtgenoot",
    // while 2 and 4 have neither and expect no text.
    bool KeuzeFiscalePartnerNee(bool getrouwd) override {
        return getrouwd ? gHuidig->getrouwdNee : gHuidig->samenwonendNee;
    }
    // VanNaamAangVanNaamFiPaVanBeide lines up with these answers: household 1 has both parts ("van
    // Jan en Els"), 2 only the partner's ("van Els"), 3 only the declarant's ("van Jan") and 4
    // neither. Household 5 has both parts too, but with a part-year partner its text is empty.
    bool ScholingDeelGeldt(bool partner) override {
        return partner ? gHuidig->scholingPartner : gHuidig->scholingAangever;
    }
    bool Box2IsNegatief() override { return gHuidig->box2Negatief; }
    // Not the opposite of GeenGezamenlijk: an unanswered ' ' makes both false. Households 3 and 4
    // keep the two apart, since VanNaamAangVanNaamAangEnNaamFiPa expects "van Jan" after 'N' but
    // "van Jan en uw huisgenoot" when the question is still open.
    bool Gezamenlijk() override { return gHuidig->partner && gHuidig->gezamenlijk == 'J'; }
    bool GeenGezamenlijk() override { return gHuidig->partner && gHuidig->gezamenlijk == 'N'; }
    // Reads the same answer as PartnerDoetGeenAangifte, so no household here can tell the two
    // rules apart. Only household 4 has 'N'.
    bool PartnerDoetGeenEigenAangifte() override {
        return gHuidig->partner && gHuidig->partnerAangifte == 'N';
    }
    bool PartnerDoetGeenAangifte() override {
        return gHuidig->partner && gHuidig->partnerAangifte == 'N';
    }
};

// The root with that text component and the household's fiscal partner.
class TestRoot : public ZQCGOM {
public:
    // The null test covers the time before the first Maak, when a root can already exist without a
    // household. Later roots see the previous household until Maak replaces it, because gHuidig is
    // not cleared in between.
    GOM_OVERRIDE(HeeftFiscalePartner) { return EVariant(gHuidig && gHuidig->partner != 0); }
    GOM_OVERRIDE(HeleJaarFiscalePartner) { return EVariant(gHuidig && gHuidig->partner == 2); }
    // Puts TestTxt in the place of the text component, so that a path starting with "txt." runs
    // the real wording rules on the household's answers.
    void Create() override {
        aangever.Create<ZQCAangifte>(this, "aangever", 1);
        partner.Create<ZQCPartner>(this, "partner", 1);
        txt.Create<TestTxt>(this, "txt", 1);
        ZQCGOM::Create();
    }
};

// The joint values the division reads: a gifts total to divide.
class DeelbareGiften : public modelpad::PadLezer {
public:
    // The path to match is asked from the model itself, so the test holds no copy of it. Other
    // paths get an empty value; PreFilledData runs with this reader installed and still expects
    // the names stored in the model.
    EVariant VanafRoot(const std::string& pad) override {
        ZQCAGOM* root = ZQCAGOM::Root();
        const char* giften = root ? root->Aangever()->verdeling(0)->giften(0)->TotaalPad() : "";
        return pad == giften ? EVariant(250) : EVariant();
    }
};

// Each test goes through the same steps: SetUp builds a root and installs the gifts reader, Maak
// gives the root a household, and Tekst reads a rule by its path. Reading before Maak would use no
// household or an earlier one.
class Wording : public ReturnModelTest<TestRoot> {
protected:
    ValutaClass valuta;  // the tax-year parameters the rules read
    DeelbareGiften giften;
    // Holds the address of giften. It is a pointer so that the reader can be installed after the
    // root is built and taken away before the root goes, instead of living as long as the fixture.
    std::unique_ptr<modelpad::ZetPadLezer> lezer;

    void SetUp() override {
        ReturnModelTest<TestRoot>::SetUp();
        lezer = std::make_unique<modelpad::ZetPadLezer>(&giften);
    }
    // The reverse of SetUp: the reader goes first, because DeelbareGiften looks into the root that
    // the base class is about to tear down.
    void TearDown() override {
        lezer.reset();
        ReturnModelTest<TestRoot>::TearDown();
    }

    // Keeps only the address of h, so the household must outlive the test; the tests pass entries
    // of kHuishoudens or static objects. The pointer is set first because TestRoot and TestTxt
    // answer from it as soon as anything asks them.
    void Maak(const Gezin& h) {
        gHuidig = &h;
        Huishouden(h.partner != 0);
        Zet(A(), "sNaam", EVariant("Jan"));
        // Without a partner no name is stored at all. NaamFiPa still expects "uw huisgenoot" in
        // household 0, the same text as for an empty name.
        if (h.partner) Zet(P(), "sNaam", EVariant(h.partnerNaam));
        // Decides which person the texts address. In NaamAangNaamFiPa household 1 expects "Jan"
        // and household 2, equal in name and joint return but with the partner selected, expects
        // "Els".
        host.HostSelectPerson(h.partnerGekozen);
        // gHuidig lies outside the model, so assigning it clears nothing by itself. Without this
        // reset a value computed for the previous household could be reused.
        Cache::Reset();
    }

    // Turns a rule name such as "NaamFiPa" into the path "txt.NaamFiPa()". No value and a nil
    // value both become the empty text, so the check on the path is what separates a misspelled
    // rule from one that rightly says nothing. That check does not stop the test, and the message
    // shows the path.
    static std::string Tekst(const std::string& regel) {
        const std::string pad = "txt." + regel + "()";
        EXPECT_TRUE(modelpath::Reaches(pad)) << pad;
        const EVariant v = modelpath::Value(pad);
        return v.IsNone() || v.IsNil() ? std::string() : std::string(v.Get());
    }
};

// One rule with its texts, indexed by household: tekst[2] of "UNaamFiPa" is "Els", because in
// household 2 the partner is selected. The rule name is looked up at run time through Tekst, so a
// renamed rule shows up as a failing path and not as a compile error.
struct Verwacht {
    const char* regel;
    std::array<const char*, kAantal> tekst;
};

// Per rule, the text in each household of kHuishoudens, in order.
const Verwacht kVerwacht[] = {
    {"NaamAang", {"Jan", "Jan", "Jan", "Jan", "Jan", "Jan"}},
    {"NaamFiPa", {"uw huisgenoot", "Els", "Els", "uw huisgenoot", "uw huisgenoot", "Els"}},
    {"NaamFiPaIndienFiPa", {"", ": Els", ": Els", "", "", ": Els"}},
    {"NaamAangGezamenlijk", {"", ": Jan", ": Jan", "", "", ""}},
    {"NaamFiPaGezamenlijk", {"", ": Els", ": Els", "", "", ""}},
    {"GebJaarPartner", {"0", "1962", "1962", "1962", "1962", "1962"}},
    {"GebJaarAangever", {"1960", "1960", "1960", "1960", "1960", "1960"}},
    {"HuisgenootOfEchtgenoot",
     {"", "echtgenoot", "echtgenoot", "huisgenoot", "echtgenoot", "echtgenoot"}},
    {"HuisOfEchtgenootEnHuisgenoot",
     {"", "echtgenoot en huisgenoot", "", "huisgenoot", "", "echtgenoot"}},
    {"uwHuisgenootEchtgenootNaamFiPa",
     {"uw ", "Els", "Els", "uw huisgenoot", "uw echtgenoot", "Els"}},
    {"UwHuisgenootEchtgenootNaamFiPa",
     {"Uw ", "Els", "Els", "Uw huisgenoot", "Uw echtgenoot", "Els"}},
    {"OfNaamFiPaHeleJaarFiPa",
     {"", " of Els", " of Els", " of uw huisgenoot", " of uw huisgenoot", ""}},
    {"VanNaamAangHeleJaarFiPa", {"", " van Jan", " van Jan", " van Jan", " van Jan", ""}},
    {"VanNaamAangeverGezamenlijk", {"", " van Jan", " van Jan", "", "", ""}},
    {"EnNaamFiPaHeleJaarFiPa",
     {"", " en Els", " en Els", " en uw huisgenoot", " en uw huisgenoot", ""}},
    {"HadOfHaddenUpperHeleJaarFiPa",
     {"Had u", "Hadden u en/of Els", "Hadden u en/of Els", "Hadden u en/of uw huisgenoot",
      "Hadden u en/of uw huisgenoot", "Had u"}},
    {"HeeftOfHebbenHeleJaarFiPa", {"hebt", "hebben", "hebben", "hebben", "hebben", "hebt"}},
    {"NaamFiPaHeleJaarFiPa",
     {"", " en Els", " en Els", " en uw huisgenoot", " en uw huisgenoot", ""}},
    {"NaamAangNaamFiPa", {"Jan", "Jan", "Els", "Jan", "uw huisgenoot", "Jan"}},
    {"NaamAangNaamFiPaInvers", {"uw huisgenoot", "Els", "Jan", "uw huisgenoot", "Jan", "Els"}},
    {"VanNaamAangEnNaamFiPaGezamGeenAangifte",
     {"", " van Jan en Els", " van Jan en Els", "", " van Jan en ", ""}},
    {"VanNaamAangEnNaamFiPaHeleJaarFiPa",
     {"", "van Jan en Els", "van Jan en Els", "van Jan en uw huisgenoot",
      "van Jan en uw huisgenoot", ""}},
    {"VanNaamAangVanNaamFiPa", {"", "van Jan", "van Els", "", "", ""}},
    {"VanNaamAangVanNaamFiPaVanBeide", {"", "van Jan en Els", "van Els", "van Jan", "", ""}},
    {"VanNaamAangVanNaamAangEnNaamFiPa",
     {"", "van Jan en Els", "van Jan en Els", "van Jan", "van Jan en uw huisgenoot", "van Jan"}},
    {"DoorNaamAangNaamFiPa", {"", " door Jan", " door Els", "", "", ""}},
    {"SamenHeleJaarFiPa", {"", " samen", " samen", " samen", " samen", ""}},
    {"UNaamAangEnNaamFiPa", {"u", "Jan en Els", "Jan en Els", "u", "u", "u"}},
    {"UNaamAang", {"U", "Jan", "Jan", "U", "U", "U"}},
    {"UNaamFiPa", {"u", "u", "Els", "u", "uw huisgenoot", "u"}},
    {"UzelfNaamFiPa", {"uzelf", "uzelf", "Els", "uzelf", "uw huisgenoot", "uzelf"}},
    {"UNaamFiPaHoofdletter", {"U", "U", "Els", "U", "uw huisgenoot", "U"}},
    {"UNaamFiPaGezamenlijk", {"u", "u", "Els", "u", "u", "u"}},
    {"UNaamFiPaInvers", {"uw huisgenoot", "Els", "u", "uw huisgenoot", "u", "Els"}},
    {"UOfNaamFiPaIndienVanToepassing",
     {"u", "u of Els", "u of Els", "u of uw huisgenoot", "u of uw huisgenoot", "u"}},
    {"UNaamAangNaamFiPaHfdLetter", {"U", "Jan", "Els", "U", "U", "U"}},
    {"UNaamAangNaamFiPa", {"u", "Jan", "Els", "u", "u", "u"}},
    {"LeeftijdWeekendbezoek", {"21", "21", "21", "21", "21", "21"}},
    {"LeeftijdLevensonderhoud", {"21", "21", "21", "21", "21", "21"}},
    {"Box2Negatief", {"", "(negatief)", "", "", "", ""}},
    {"MaxZvwLoon", {"50063", "50063", "50063", "50063", "50063", "50063"}},
    {"MaxAfkoopsomLijfrente", {"4171", "4171", "4171", "4171", "4171", "4171"}},
    {"MinderjarigeKinderenVanUOfNaamFiPa",
     {"uw minderjarige kinderen", "de minderjarige kinderen van u of Els",
      "de minderjarige kinderen van u of Els", "de minderjarige kinderen van u of uw huisgenoot",
      "de minderjarige kinderen van u of uw huisgenoot", "uw minderjarige kinderen"}},
    {"EventueelSamenMetNaamFiPa",
     {"", ", eventueel samen met Els,", ", eventueel samen met Els,",
      ", eventueel samen met uw huisgenoot,", ", eventueel samen met uw huisgenoot,", ""}},
    {"AdOfAddenGezamenlijk", {"ad", "adden", "adden", "ad", "ad", "ad"}},
    {"HadHaddenUEnOfFiPaHeleJaarFiPa",
     {"Had u", "Hadden u en/of Els", "Hadden u en/of Els", "Hadden u en/of uw huisgenoot",
      "Hadden u en/of uw huisgenoot", "Had u"}},
    {"HadHaddenUEnFiPaHeleJaarFiPa",
     {"Had u", "Hadden u en Els", "Hadden u en Els", "Hadden u en uw huisgenoot",
      "Hadden u en uw huisgenoot", "Had u"}},
    {"HeeftUHebbenUEnOfNaamFiPa",
     {"Hebt u", "Hebben u en/of Els", "Hebben u en/of Els", "Hebben u en/of uw huisgenoot",
      "Hebben u en/of uw huisgenoot", "Hebt u"}},
    {"HebtHeeft", {"hebt", "hebt", "heeft", "hebt", "heeft", "hebt"}},
    {"HebtHeeftGezamenlijkeAangifte", {"hebt", "heeft", "heeft", "hebt", "hebt", "hebt"}},
    {"HebtHeeftHoofdletter", {"Hebt", "Hebt", "Heeft", "Hebt", "Heeft", "Hebt"}},
    {"Bentu_isNaamFiPa", {"bent u", "bent u", "is Els", "bent u", "is uw huisgenoot", "bent u"}},
    {"UwHet", {"Uw", "Het", "Het", "Uw", "Uw", "Uw"}},
    {"PersoonlijkeSituatie", {"", "Getrouwd", "Getrouwd", "Samenwonend", "Getrouwd", "Getrouwd"}},
    {"UBentNaamFiPaIs", {"U bent", "U bent", "Els is", "U bent", "uw huisgenoot is", "U bent"}},
    {"VanEenKind", {"van een kind", "", "", "", "", "van een kind"}},
    {"UhebtNaamFiPaheeft", {"U hebt", "U hebt", "Els heeft", "U hebt", "U hebt", "U hebt"}},
    {"HebtuHeeftNaamFiPa", {"Hebt u", "Hebt u", "Heeft Els", "Hebt u", "Hebt u", "Hebt u"}},
    {"UHeeftUEnOfNaamFiPaHebben",
     {"U hebt", "U en/of Els hebben", "U en/of Els hebben", "U en/of uw huisgenoot hebben",
      "U en/of uw huisgenoot hebben", "U hebt"}},
    {"UUEnOfNaamFiPa",
     {"u", "u en/of Els", "u en/of Els", "u en/of uw huisgenoot", "u en/of uw huisgenoot", "u"}},
    {"UwAandeelHetAandeelVanUEnNaamFiPa",
     {"Uw aandeel", "Het aandeel van u en Els", "Het aandeel van u en Els",
      "Het aandeel van u en uw huisgenoot", "Het aandeel van u en uw huisgenoot", "Uw aandeel"}},
    {"AangifteAangiftenVanUzelfEnUwPartner",
     {"aangifte", "aangiften van uzelf en uw partner", "aangiften van uzelf en uw partner",
      "aangifte", "aangifte", "aangifte"}},
    {"NulBedrag", {"0", "0", "0", "0", "0", "0"}},
    {"TXTNulEuro", {"0", "0", "0", "0", "0", "0"}},
    {"UwAangifteOfDeAangiftenVanNaamAangEnNaamFiPa",
     {"uw aangifte", "de aangiften van Jan en Els", "de aangiften van Jan en Els", "uw aangifte",
      "uw aangifte", "uw aangifte"}},
    {"VanNaamAangEnNaamFiPa",
     {"van Jan", "van Jan en Els", "van Jan en Els", "van Jan en uw huisgenoot",
      "van Jan en uw huisgenoot", "van Jan"}},
    {"UwDe", {"uw", "uw", "de", "uw", "de", "uw"}},
    {"UOfLeeg", {" u", " u", "", " u", "", " u"}},
    {"WiltuWilNaamFiPa", {"Wilt u", "Wilt u", "Wil Els", "Wilt u", "Wilt u", "Wilt u"}},
    {"KuntUKanNaamFiPa", {"kunt u", "kunt u", "kan Els", "kunt u", "kunt u", "kunt u"}},
    {"TXTVoorNaamFiPa", {"", "", " voor Els", "", " voor uw huisgenoot", ""}},
    {"NaamAangIndienFiPa", {"", ": Jan", ": Jan", ": Jan", ": Jan", ": Jan"}},
    {"BentUIsNaamFiPa", {"Bent u", "Bent u", "Is Els", "Bent u", "Bent u", "Bent u"}},
    {"HetGezamenlijkUw",
     {"uw", "het gezamenlijk", "het gezamenlijk", "het gezamenlijk", "het gezamenlijk", "uw"}},
    {"OntvingenUenNaamFiPa",
     {"Ontving u", "Ontvingen u en Els", "Ontvingen u en Els", "Ontvingen u en uw huisgenoot",
      "Ontvingen u en uw huisgenoot", "Ontving u"}},
    {"HebtEnOfNaamFiPaHeeft",
     {"hebt", "en/of Els heeft", "en/of Els heeft", "hebt", "hebt", "hebt"}},
    {"OfNaamFiPa", {"", " of Els", " of Els", "", " of uw huisgenoot", ""}},
    {"UwGegevensGegevensVanUEnNaamFipa",
     {"uw gegevens", "de gegevens van u en uw partner", "de gegevens van u en uw partner",
      "uw gegevens", "uw gegevens", "uw gegevens"}},
    {"UwOVIXGegevensOVIXGegevensVanUEnNaamFipa",
     {"uw gegevens", "uw gegevens", "uw gegevens", "uw gegevens", "uw gegevens", "uw gegevens"}},
    {"VanNaamOvixAangever", {"", "", "", "", "", ""}},
    {"OVIXNaam", {"", "", "", "", "", ""}},
    {"OVIXNaamFiPa", {"", "", "", "", "", ""}},
    {"kanKunt", {"kunt", "kunt", "kan", "kunt", "kunt", "kunt"}},
    {"UhebtNaamFiPaheeftLower", {"u hebt", "u hebt", "Els heeft", "u hebt", "u hebt", "u hebt"}},
    {"WilWilt", {"wilt", "wilt", "wil", "wilt", "wilt", "wilt"}},
    {"HebtHeeftGezamelijk", {"hebt", "hebt", "heeft", "hebt", "hebt", "hebt"}},
    // The gifts are divided in every household (see DeelbareGiften): only a whole-year partner
    // has something to divide.
    {"EnVerdeling",
     {"", "(en verdeling) ", "(en verdeling) ", "(en verdeling) ", "(en verdeling) ", ""}},
    // The households answer the joint-return questions of the text component only, so the
    // partner's signature block never applies here (see SignatureOfThePartner).
    {"HeeftHebbenUenFiPaGezamenlijk", {"Hebt u", "Hebt u", "Hebt u", "Hebt u", "Hebt u", "Hebt u"}},
    {"CurrencySymbol", {"\x80", "\x80", "\x80", "\x80", "\x80", "\x80"}},
    // One space, which reads as the empty text.
    {"VanUenNaamFiPaOfSpatie",
     {"", " van u en Els", " van u en Els", " van u en uw huisgenoot", " van u en uw huisgenoot",
      ""}},
};

TEST_F(Wording, EveryRuleInEveryHousehold) {
    for (int i = 0; i < kAantal; ++i) {
        SCOPED_TRACE("household " + std::to_string(i));
        Maak(kHuishoudens[i]);
        // These two checks confirm that the root took over the household before some ninety texts
        // are compared. Household 5, with partner 1, must give true here and false for the whole
        // year.
        ASSERT_EQ(Bool(root->HeeftFiscalePartner()), kHuishoudens[i].partner != 0);
        ASSERT_EQ(Bool(root->HeleJaarFiscalePartner()), kHuishoudens[i].partner == 2);
        for (const Verwacht& v : kVerwacht)
            EXPECT_EQ(Tekst(v.regel), v.tekst[i]) << v.regel;
        // Rebuilds the whole model so that no answer or name passes to the next household. The
        // calls stay paired: after the last round the fresh set-up is taken down by the test
        // framework, and so is the current one when an ASSERT above leaves the test early.
        TearDown();
        SetUp();
    }
}

TEST_F(Wording, NamesAsTypedAndWithoutName) {
    // Static because gHuidig still points to it after the test has returned, when the next root is
    // built. The two leading spaces are deliberate: names are shown as typed, so " of " followed
    // by "  Els" gives three spaces in a row.
    static const Gezin h = {2, 'J', false, "  Els", 'E', false, false, false, false, false, 'J'};
    Maak(h);
    EXPECT_EQ(Tekst("NaamFiPa"), "  Els");
    EXPECT_EQ(Tekst("OfNaamFiPaHeleJaarFiPa"), " of   Els");
    // An empty declarant name gets no substitute, unlike the partner's "uw huisgenoot": the fixed
    // part of the text remains, with nothing after it.
    Zet(A(), "sNaam", EVariant(""));
    Cache::Reset();
    EXPECT_EQ(Tekst("VanNaamAangeverGezamenlijk"), " van ");
    EXPECT_EQ(Tekst("NaamAangGezamenlijk"), ": ");
    // Read raw, the partner's birth year is the empty text.
    auto* txt = static_cast<ZQCATxtRepl*>(root->txt(0));
    EXPECT_TRUE(txt->GebJaarPartner(EVariant::NULLVariant, true).IsNil());
    // The plain call computes the year where the raw read just above gives nil. It is the same
    // 1962 that the GebJaarPartner row expects as text.
    EXPECT_EQ(Int(txt->GebJaarPartner()), 1962);
}

TEST_F(Wording, PreFilledData) {
    // The joint return is answered 'N' on purpose: the texts on pre-filled data below still speak
    // of both persons, so they do not depend on a joint return.
    static const Gezin h = {2, 'N', false, "Els", 'E', false, false, false, false, false, 'J'};
    host.ovix = true;
    Maak(h);
    // The declarant's pre-filled name alone changes nothing yet. The two checks that follow fix
    // that starting point, so the later change can only come from the partner's data.
    Zet(A()->ovix(0), "sNaam", EVariant("J. Jansen"));
    EXPECT_EQ(Tekst("OVIXNaam"), "");
    EXPECT_EQ(Tekst("UwOVIXGegevensOVIXGegevensVanUEnNaamFipa"), "uw gegevens");
    // Only the partner's own pre-filled number makes the partner data count.
    Zet(P()->ovix(0), "sSoFiNummer", EVariant("444555666"));
    Zet(P()->ovix(0), "sNaam", EVariant("E. Jansen"));
    ASSERT_TRUE(P()->ovix(0)->Valid());
    // The same pre-filled names appear in three forms: after a colon, after " van " and bare. The
    // fixed parts belong to the rule, which is why they are absent as long as the data do not
    // count.
    EXPECT_EQ(Tekst("OVIXNaam"), ": J. Jansen");
    EXPECT_EQ(Tekst("VanNaamOvixAangever"), " van J. Jansen");
    EXPECT_EQ(Tekst("OVIXNaamFiPa"), "E. Jansen");
    EXPECT_EQ(Tekst("UwOVIXGegevensOVIXGegevensVanUEnNaamFipa"), "de gegevens van u en uw partner");
}

// The texts read the model by path through the one reader every rule uses, so a test's
// installed reader answers them: here the pre-filled names, without a pre-filled file.
TEST_F(Wording, ReadsByPathGoThroughTheInstalledReader) {
    // Answers three paths and leaves the others empty. The partner's number is among them because,
    // as in PreFilledData, the declarant's name is shown only once the partner's data count.
    struct Namen : modelpad::PadLezer {
        EVariant VanafRoot(const std::string& pad) override {
            if (pad == "partner.ovix.sSoFiNummer") return EVariant("444555666");
            if (pad == "aangever.ovix.sNaam") return EVariant("P. de Vries");
            if (pad == "partner.ovix.sNaam") return EVariant("A. de Vries");
            return EVariant();
        }
    } namen;
    Maak(kHuishoudens[1]);
    // Read once with the fixture's own reader to show that the model holds no such name. The same
    // rule is read again after the swap without an explicit reset, so a text remembered from this
    // read would make the test fail.
    EXPECT_EQ(Tekst("VanNaamOvixAangever"), "");
    // Hides the fixture member of the same name and is installed on top of it. As a local declared
    // after namen it is destroyed before namen, and also before TearDown removes the fixture's
    // reader, so the readers are taken away in reverse order.
    modelpad::ZetPadLezer lezer(&namen);
    EXPECT_EQ(Tekst("VanNaamOvixAangever"), " van P. de Vries");
    EXPECT_EQ(Tekst("OVIXNaamFiPa"), "A. de Vries");
}

TEST_F(Wording, ThePartnersDonePreFilledDataNameTheDeclarantWithoutAPartner) {
    // The pre-filled data apply in the pre-fill edition whether or not the partner's return
    // does: without a fiscal partner the partner's done pre-filled data still count.
    ASSERT_TRUE(host.ovix);
    Maak(kHuishoudens[0]);
    ASSERT_FALSE(P()->Valid());
    EXPECT_EQ(Tekst("NaamAangIndienFiPa"), "");
    // The only change between the two reads of NaamAangIndienFiPa. The household still has no
    // fiscal partner, so the step from no text to ": Jan" comes from this mark alone.
    Zet(P()->ovix(0), "bDone", EVariant(true));
    EXPECT_TRUE(P()->ovix(0)->Valid());
    EXPECT_EQ(Tekst("NaamAangIndienFiPa"), ": Jan");
}

TEST_F(Wording, TextHelpers) {
    auto* txt = static_cast<ZQCATxtRepl*>(root->txt(0));
    auto tekst = [](const EVariant& v) { return v.IsNil() ? std::string() : std::string(v.Get()); };
    // The notation of a zero amount is taken from the component, so the checks below test the
    // sentence around the amount and not how an amount is written.
    const std::string nul = tekst(txt->FormatBedrag(EVariant(0)));
    EXPECT_EQ(tekst(txt->TekstMinimale(EVariant(-1))), " (" + nul + " bij een negatieve uitkomst)");
    EXPECT_EQ(tekst(txt->TekstMinimale(EVariant(0))), "");
    EXPECT_EQ(tekst(txt->TekstMinimale(EVariant(AD_WAARDE))), "");
    // One cent below zero is enough for the note, while exactly zero gives none: the limit itself
    // is not counted as negative.
    EXPECT_EQ(tekst(txt->MinimaalNulEuro(EVariant(-0.01))), "(minimaal " + nul + ")");
    EXPECT_EQ(tekst(txt->MinimaalNulEuro(EVariant(0))), "");
    struct Samen {
        const char* a;
        const char* b;
        const char* uit;
    };
    // The space is added only when both sides have content. A side of only spaces counts as empty
    // and is dropped, so "   " with "b" gives "b" without leading spaces.
    for (const Samen& g :
         {Samen{"a", "b", "a b"}, Samen{"a", "", "a"}, Samen{"   ", "b", "b"}, Samen{"", "", ""}})
        EXPECT_EQ(tekst(txt->TekstSamenvoegenMetSpatie(EVariant(g.a), EVariant(g.b))), g.uit);
    EXPECT_EQ(tekst(txt->LeftTrim(EVariant("  ab"))), "ab");
    EXPECT_EQ(tekst(txt->RightTrim(EVariant("ab  "))), "ab");
    EXPECT_EQ(tekst(txt->Trim(EVariant(" a "))), "a");
    // Trimming takes away spaces but leaves a tab, whereas IsLeeg does count a tab as empty. A
    // text of one tab is thus empty for IsLeeg, yet LeftTrim does not shorten it.
    EXPECT_EQ(tekst(txt->LeftTrim(EVariant("\tab"))), "\tab");
}

TEST_F(Wording, SignatureOfThePartner) {
    static const Gezin h = {2, 'J', false, "Els", 'E', false, false, false, false, false, 'J'};
    Maak(h);
    // The partner files with the declarant: a joint return.
    Zet(P()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
    Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('J'));
    ASSERT_TRUE(Bool(A()->GezamenlijkeAangifte()));
    int object = -1;
    // Looks the signature block up by path and gets its component index in object. Asserting that
    // it applies first shows that a wrong text below is the fault of the wording and not of the
    // set-up.
    ASSERT_GE(CGOM::Query("partner.verzend.handtekening", &object, nullptr, -1, nullptr), 0);
    ASSERT_TRUE(Component::Index(object)->Valid());
    EXPECT_EQ(Tekst("HeeftHebbenUenFiPaGezamenlijk"), "Hebben u en Els");
    // Not joint: the partner signs nothing here.
    Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_EQ(Tekst("HeeftHebbenUenFiPaGezamenlijk"), "Hebt u");
}

// The rules that read the application's texts: the currency symbol, message 2408 and messages
// with their references filled in.
class MeldingHost : public ReturnHost {
public:
    // Reports every number as found, also those for which it returns the empty text. The caller
    // may pass null for found. The text for 5432 points into lang, so lang must stay unchanged
    // while that pointer is in use.
    const char* GetMelding(int number, bool* found) override {
        if (found) *found = true;
        if (number == 2408) return "Vul hier aanvullende informatie in.";
        if (number == 5412) return "Woning van @@</aangever.sNaam>.";
        if (number == 5432) return lang.c_str();
        return "";
    }
    const char* GetCurrencySymbolString() override { return "EUR"; }
    std::string lang;
};

TEST_F(Wording, ApplicationTextsAndMessagesWithReferences) {
    static const Gezin h = {2, 'J', false, "Els", 'E', false, false, false, false, false, 'J'};
    Maak(h);
    auto* txt = static_cast<ZQCTxtRepl*>(root->txt(0));
    {
        // No install call is made for it, yet the texts below come from this object: creating it
        // makes it the current host. The inner block ends its life before the fixture's host is
        // put back.
        MeldingHost meldingen;
        // The reference is 19 characters long, so the message has 2019. Cutting at 1023 happens
        // before the reference is filled in: 1023 - 19 leaves 1004 times 'x', and with "Jan" in
        // front the result has 1007 characters.
        meldingen.lang = "@@</aangever.sNaam>" + std::string(2000, 'x');
        EXPECT_EQ(Tekst("CurrencySymbol"), "EUR");
        EXPECT_EQ(Tekst("TXTaanvullendeInfo"), "Vul hier aanvullende informatie in.");
        EXPECT_EQ(std::string(txt->ReplaceDynamicText(5412).Get()), "Woning van Jan.");
        // Only the first 1023 characters of a long message are used.
        EXPECT_EQ(std::string(txt->ReplaceDynamicText(5432).Get()),
                  "Jan" + std::string(1023 - std::string("@@</aangever.sNaam>").size(), 'x'));
    }
    // The fixture's host has to be current again before TearDown, since meldingen no longer
    // exists. It is installed under both host types because ReturnHost serves as both.
    ModelHost::install(&host);
    ZQCModelHost::install(&host);
}

TEST(WordingEmpty, WhiteSpaceCountsAsEmpty) {
    EXPECT_TRUE(ZQCATxtRepl::IsLeeg(EVariant()));
    EXPECT_TRUE(ZQCATxtRepl::IsLeeg(EVariant(" \t\r\n\v\f")));
    EXPECT_FALSE(ZQCATxtRepl::IsLeeg(EVariant(" x")));
    // The six characters above are the ones that count as white space. The byte 0xA0, a no-break
    // space in Latin-1, is not among them, so a text holding it has content.
    EXPECT_FALSE(ZQCATxtRepl::IsLeeg(EVariant(" \xA0")));
}

}  // namespace

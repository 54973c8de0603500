// The return message of the end-to-end households, made from the installed template as the send
// makes it: well-formed, every element at a place of the template in its order, the sections the
// household uses with their values (the wages and the computation among them) and no section
// it does not use, and the same text whatever the locale the program runs in (amounts as the "C"
// locale writes them). Each repeated element of the templates holds every row the model can
// fill it from, and the return of a single employee sends the unused year room of every year it
// holds.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/submission/MessageShape.h"
#include "tests/support/ModelPath.h"
#include "tests/support/WalkFixture.h"

namespace {

// The check itself against a small template: what it must refuse, each case on its own.
TEST(MessageShape, RefusesWhatTheTemplateDoesNotAllow) {
    const auto form = messageshape::Parse(
        "<b maxOccurs=\"1\"><a maxOccurs=\"1\"><x maxOccurs=\"1\">p.x</x>"
        "<r maxOccurs=\"2\"><v maxOccurs=\"1\">p.r(#)</v></r>"
        "<y maxOccurs=\"1\">p.y</y></a></b>");
    ASSERT_TRUE(form);
    const struct {
        const char* message;
        bool wellFormed;
        int shapeProblems;
        int numberProblems;
    } cases[] = {
        {"<b><a><x>1</x><r><v>2.5</v></r><r><v>-3</v></r><y>2012-01-31</y></a></b>", true, 0, 0},
        {"<b><a><y>1</y><x>2</x></a></b>", true, 1, 0},                               // order
        {"<b><a><r><v>1</v></r><r><v>2</v></r><r><v>3</v></r></a></b>", true, 1, 0},  // maxOccurs
        {"<b><a><z>1</z></a></b>", true, 1, 0},                                       // unknown
        {"<b><a><r></r></a></b>", true, 1, 0},                                        // empty group
        {"<b><a><x>1,5</x><y>1.234.567</y></a></b>", true, 0, 2},                     // not "C"
        {"<b><a><x>1</y></a></b>", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto message = messageshape::Parse(c.message);
        ASSERT_EQ(message.has_value(), c.wellFormed) << c.message;
        if (!message) continue;
        EXPECT_EQ(messageshape::Shape(*message, *form).size(), std::size_t(c.shapeProblems))
            << c.message;
        std::vector<std::string> numbers;
        messageshape::NumbersNotInC(*message, "", numbers);
        EXPECT_EQ(numbers.size(), std::size_t(c.numberProblems)) << c.message;
    }
}

class MessageTest : public WalkFixture {
protected:
    void Controleer(const std::vector<std::string>& secties,
                    const std::vector<messageshape::Carried>& waarden) {
        messageshape::ExpectMessage(&messageshape::ReturnMessage, Entry("ediframe.txt", "EFR"),
                                    secties, waarden);
    }
};

// Born 01-06-1960, single, a wage of 40,000 with 12,000 wage tax.
TEST_F(MessageTest, SingleEmployee) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    Controleer({"Software", "Belastingplichtige", "BurgerlijkeStaat", "Box1", "Aanslag"},
               {{"Belastingplichtige/BSN", "111222333"},
                {"Box1/LoonWerkgever/Werkgever", "Bakkerij Jansen"},
                {"Box1/LoonWerkgever/Loon", "40000"},
                {"Box1/LoonWerkgever/Loonheffing", "12000"},
                {"Box1/LoonWerkgever/Arbeidskorting", "1611"},
                {"Aanslag/BelastbaarInkomenBox1", "40000"},
                {"Aanslag/IngehoudenBelasting", "12000"}});
}

// Born 01-01-1940, single, a pension of 19,945 with 2,500 wage tax withheld.
TEST_F(MessageTest, PensionerOver65) {
    ASSERT_NO_FATAL_FAILURE(FillSinglePensioner());
    Controleer({"Software", "Belastingplichtige", "BurgerlijkeStaat", "Box1", "Aanslag"},
               {{"Belastingplichtige/Geboortedatum", "1940-01-01"},
                {"Box1/UitkeringPensioen/Instantie", "Pensioenfonds Metaal"},
                {"Box1/UitkeringPensioen/Bedrag", "19945"},
                {"Box1/UitkeringPensioen/Loonheffing", "2500"},
                {"Aanslag/Verzamelinkomen", "19945"}});
}

// Spouses filing jointly with a wage each (32,000 and 28,000): each message names the other.
TEST_F(MessageTest, JointCouple) {
    ASSERT_NO_FATAL_FAILURE(FillJointCouple());
    Controleer({"Software", "Belastingplichtige", "Partner", "BurgerlijkeStaat", "Box1", "Aanslag"},
               {{"Partner/BSN", "123456782"}, {"Box1/LoonWerkgever/Loon", "32000"}});
    ASSERT_TRUE(CAppl::GOM::SelectPartner());
    Controleer({"Software", "Belastingplichtige", "Partner", "BurgerlijkeStaat", "Box1", "Aanslag"},
               {{"Belastingplichtige/BSN", "123456782"},
                {"Partner/BSN", "111222333"},
                {"Box1/LoonWerkgever/Loon", "28000"}});
    CAppl::GOM::SelectAangever();
}

// ---- Each repeated element against the rows of the model ----

// The rows the model holds at an array's path ("aangifte.box3.bank.rekInNederland.regels"): the
// elements the path reaches, counted from 0.
int ModelRows(const std::string& array) {
    int n = 0;
    while (n < 10000 && modelpath::Reaches(array + "(" + std::to_string(n) + ")"))
        ++n;
    return n;
}

// A path without the person it starts from ("aangifte.", "aangever.", "partner.").
std::string WithoutPerson(const std::string& path) {
    for (const char* person : {"aangifte.", "aangever.", "partner."})
        if (path.starts_with(person)) return path.substr(std::string(person).size());
    return path;
}

// Rules that take the copy number as their argument ("...aftrekOV.BERplaats(#)") read their rows
// in code: which arrays (below the person) a rule of the component at `owner` numbers its copies
// over, one after the other, and how many copies follow them that stand for no row of an array.
struct NumberedByRule {
    const char* owner;
    std::vector<const char*> arrays;
    int more;
};
const NumberedByRule kNumberedByRule[] = {
    // The workplaces, then the total of the places beyond them.
    {"box1.reisAftrek.aftrekOV", {"box1.reisAftrek.aftrekOV.regels"}, 1},
    // The balances of the result of other work and of the assets made available.
    {"box1", {}, 2},
    // The own-home debts and the financing costs: at most 41 items, the 41st taking whatever
    // lies beyond it together (as the own-home tests check).
    {"box1.eigenwoningen.eigenwoning.renteEnFinanKstn", {}, 41},
    // The homes: the main residences, then those of each special situation.
    {"box1.eigenwoningen",
     {"box1.eigenwoningen.eigenwoning.woningHoofd.regels",
      "box1.eigenwoningen.eigenwoning.bijzSit.vroegerHoofdLeegEnTeKoop.regels",
      "box1.eigenwoningen.eigenwoning.bijzSit.toekomstigHoofdLeeg.regels",
      "box1.eigenwoningen.eigenwoning.bijzSit.vroegerHoofdBewoondDoorPartner.regels",
      "box1.eigenwoningen.eigenwoning.bijzSit.vroegerHoofdAWBZ.regels",
      "box1.eigenwoningen.eigenwoning.bijzSit.woningOnbewoond.regels"},
     0},
    // The other investments, then the not exempt social and venture-capital investments.
    {"box3.beleg", {"box3.beleg.blkAndereBeleggingen.rekAndereBelegging.regels"}, 2},
    // The dividend tax rows, then the gaming tax.
    {"teVerrekenenBedragen",
     {"teVerrekenenBedragen.teVerrekenenDividendOfKansspelbelasting.dividendbelasting.regels"},
     1},
    // The other periodic gifts, then those to associations.
    {"aftrek.giften.periodiekeGiften",
     {"aftrek.giften.periodiekeGiften.rekenhulpOverig.blok.regels",
      "aftrek.giften.periodiekeGiften.rekenhulpVereniging.blok.regels"},
     0},
    // The study costs without allowance, then those with student finance and those of earlier
    // years.
    {"aftrek.scholing",
     {"aftrek.scholing.scholingAangever.kostenGeenVergoedingRek.blok.regels"},
     2},
    // The declarant and the partner.
    {"", {}, 2},
};

// What a repeated element of a template is filled from, and how many rows that holds.
struct Source {
    std::string what;  // an array's path, or a rule's owner with "(#)"
    int rows = -1;     // -1: not known
};

// The source of a binding below a repeated element whose copy number is the binding's `depth`th
// "#" (0 the first): the array whose element the "#" numbers (the earlier "#"s taken as 0), or
// the rule that takes it as its argument.
Source SourceOf(const std::string& binding, int depth) {
    std::size_t at = std::string::npos;
    for (int k = 0; k <= depth; ++k) {
        at = binding.find('#', at == std::string::npos ? 0 : at + 1);
        if (at == std::string::npos) return {};
    }
    std::string path = binding.substr(0, at - 1);  // up to the "(" before the "#"
    std::replace(path.begin(), path.end(), '#', '0');
    if (binding.compare(at - 1, std::string::npos, "(#)") != 0) return {path, ModelRows(path)};
    // A rule numbered by its argument: its owner is the path before the rule's name.
    const std::string rule = WithoutPerson(path);
    const std::size_t dot = rule.rfind('.');
    const std::string owner = dot == std::string::npos ? "" : rule.substr(0, dot);
    for (const NumberedByRule& known : kNumberedByRule) {
        if (owner != known.owner) continue;
        int rows = known.more;
        for (const char* array : known.arrays) {
            const int n = ModelRows(std::string("aangever.") + array);
            EXPECT_GT(n, 0) << array;
            rows += n;
        }
        return {owner + ".(#)", rows};
    }
    return {path + "(#)", -1};
}

struct Repeated {
    std::string element;  // the element's path of names in the template
    int count = 0;        // its maxOccurs
    Source source;
};

// Every element of the template that repeats, with what its bindings number.
void RepeatedElements(const messageshape::Element& element, const std::string& path, int depth,
                      std::vector<Repeated>& found) {
    const std::string at = path + "/" + element.name.substr(element.name.find(':') + 1);
    const bool repeats = element.maxOccurs >= 2;
    if (repeats) {
        Repeated r{at, element.maxOccurs, {}};
        std::function<void(const messageshape::Element&)> bindings =
            [&](const messageshape::Element& e) {
                if (e.children.empty() && e.text.find('#') != std::string::npos) {
                    const Source s = SourceOf(e.text, depth);
                    EXPECT_TRUE(r.source.what.empty() || r.source.what == s.what)
                        << at << " is filled from " << r.source.what << " and " << s.what;
                    if (s.rows > r.source.rows) r.source = s;
                    if (r.source.what.empty()) r.source.what = s.what;
                }
                for (const messageshape::Element& child : e.children)
                    bindings(child);
            };
        bindings(element);
        found.push_back(r);
    }
    for (const messageshape::Element& child : element.children)
        RepeatedElements(child, at, depth + (repeats ? 1 : 0), found);
}

// Each repeated element of the outgoing templates (the return message and its signing data)
// holds every row of what fills it: the block's rows, the array's elements, or the rows a rule
// numbers its copies over. The import template of the pre-filled data never holds more than the
// model keeps of it.
TEST_F(MessageTest, EveryRepeatedElementHoldsEveryRowTheModelCanFillItFrom) {
    const struct {
        const char* entry;
        bool outgoing;
    } templates[] = {{"ediframe.txt", true}, {"vexameta.txt", true}, {"ovixtempl.txt", false}};
    for (const auto& t : templates) {
        SCOPED_TRACE(t.entry);
        std::string error;
        const auto form = messageshape::Parse(Entry(t.entry, "EFR"), &error);
        ASSERT_TRUE(form) << error;
        std::vector<Repeated> repeated;
        RepeatedElements(*form, "", 0, repeated);
        EXPECT_FALSE(repeated.empty());
        for (const Repeated& r : repeated) {
            ASSERT_FALSE(r.source.what.empty()) << r.element << " has no numbered binding";
            EXPECT_GE(r.source.rows, 0)
                << r.element << ": how many rows " << r.source.what << " numbers is not known";
            if (r.source.rows < 0) continue;
            EXPECT_GT(r.source.rows, 0) << r.element << ": " << r.source.what;
            if (t.outgoing) {
                EXPECT_GE(r.count, r.source.rows) << r.element << " holds " << r.count << " of the "
                                                  << r.source.rows << " rows of " << r.source.what;
            } else {
                EXPECT_LE(r.count, r.source.rows)
                    << r.element << " reads " << r.count << " into the " << r.source.rows
                    << " rows of " << r.source.what;
            }
        }
    }
}

// A single employee who paid 3,000 of annuity premiums with 1,310 of room of 2012 and a typed
// room of an earlier year: the message carries the unused room of both years, the eldest the
// return keeps (2005, seven years before) as well as one in between.
TEST_F(MessageTest, ASingleEmployeeSendsTheUnusedRoomOfEveryYearTheReturnHolds) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    const std::string v = "aangever.box1.inkVoorziening.";
    SetValue("aangever.box1.inkVoorzieningVraag.bGeselecteerd", EVariant(true));
    SetValue(v + "betaaldeLijfrente.betaaldInBeljaar.regels(0).wBedrag", EVariant(3000));
    SetValue(v + "blokJaarruimte.iAantalZichtbareRegels", EVariant(2));
    SetValue(v + "blokJaarruimte.regels(0).jaar.sAntwoord", EVariant("2012"));
    SetValue(v + "blokJaarruimte.regels(0).jaarruimteInvoer.wBedrag", EVariant(1310));
    for (const char* eerder : {"2005", "2009"}) {
        SCOPED_TRACE(eerder);
        SetValue(v + "blokJaarruimte.regels(1).jaar.sAntwoord", EVariant(eerder));
        SetValue(v + "blokJaarruimte.regels(1).jaarruimteInvoer.wBedrag", EVariant(2500));
        ASSERT_EQ(Text(v + "blokJaarruimte.regels(1).jaar.sAntwoord"), eerder);
        const std::string text = messageshape::ReturnMessage();
        const auto message = messageshape::Parse(text);
        ASSERT_TRUE(message) << text;
        const auto local = [](const messageshape::Element& e) {
            return e.name.substr(e.name.find(':') + 1);
        };
        std::vector<std::pair<std::string, std::string>> sent;
        ASSERT_FALSE(message->children.empty()) << text;
        for (const auto& section : message->children.front().children) {
            if (local(section) != "Box1") continue;
            for (const auto& part : section.children) {
                if (local(part) != "Inkomensvoorzieningen") continue;
                for (const auto& row : part.children) {
                    if (local(row) != "NietGebruikteJaarruimte") continue;
                    std::pair<std::string, std::string> jaarBedrag;
                    for (const auto& value : row.children)
                        (local(value) == "Jaar" ? jaarBedrag.first : jaarBedrag.second) =
                            value.text;
                    sent.push_back(jaarBedrag);
                }
            }
        }
        const std::vector<std::pair<std::string, std::string>> expected = {{"2012", "1310"},
                                                                           {eerder, "2500"}};
        EXPECT_EQ(sent, expected) << text;
    }
}

}  // namespace

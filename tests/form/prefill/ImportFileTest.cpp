// Importing a pre-filled-data file through the model root: the results and their messages, the
// model after a refusal, the post-import steps, the declarant's existing return, the search of
// the data directory and the names a file holds.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "form/prefill/Import.h"
#include "form/wizards/SchuldSpecificatie.h"
#include "form/wizards/SchuldWizard.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/text/TextReplacer.h"
#include "tests/form/prefill/PrefillFixture.h"
#include "tests/support/TestFiles.h"
#include "xml/XmlDocumentController.h"

namespace {

// Message 2113 with the reason below it.
std::string Weigering(const std::string& reden) {
    // The prefix matches what GetMelding of ImportHost makes of number 2113, so an expected text
    // is "M2113", an empty line and the Dutch reason. The comparisons are exact: a changed wording
    // of a reason has to be changed in the tables below as well.
    return "M2113\n\n" + reden;
}

// Reads in binary mode so that saved returns are compared byte for byte, without translated line
// ends. A file that cannot be opened gives an empty string, not an error.
std::string LeesBestand(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The installed mapping template.
std::string Sjabloon() {
    // The path is set by the build. As in LeesBestand, a template that cannot be opened gives an
    // empty string here, and the trouble shows up later, when an import asks the host for it.
    std::ifstream in(VELMORA_OVIX_TEMPLATE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The host of the installed edition with the template in its archive, messages by number and a
// scripted reply to the question of an existing return.
class ImportHost : public ReturnHost {
public:
    bool SupportsVoorinvullen() const override { return true; }
    // The caller gets a writable pointer, so the template is first copied into uitgegeven;
    // whatever is done to that buffer, the next request starts from an unharmed copy. The buffer
    // belongs to the host and is overwritten by the next matching request. Another name or type
    // gets null and leaves size as it was.
    char* GetReposStream(const char* name, const char* type, long* size) override {
        if (std::string(type) != "EFR" || std::string(name) != "ovixtempl.txt") return nullptr;
        uitgegeven = sjabloon;
        // The size counts the closing zero byte that std::string keeps behind its text: a template
        // of 100 bytes is reported as 101.
        if (size) *size = static_cast<long>(uitgegeven.size() + 1);
        return uitgegeven.data();
    }
    // Any number counts as found and gives its own text, 2114 for instance "M2114", which lets the
    // tests tell messages apart without the real texts. The pointer is into tekst and holds until
    // the next call.
    const char* GetMelding(int number, bool* found) override {
        if (found) *found = true;
        tekst = "M" + std::to_string(number);
        return tekst.c_str();
    }
    // Answers at once with the scripted reply and keeps the question's text, a null text as an
    // empty one. Questions land in gevraagd, apart from the queued messages, so a test can check
    // that something was or was not asked.
    int ShowMessage(int, const char* text, int, const char*) override {
        gevraagd.push_back(text ? text : "");
        return antwoord;
    }
    // The queued messages are the recorded ones, as the program's queue.
    int QueuedMessageCount() const override { return static_cast<int>(messages.size()); }
    // Keeps the oldest messages and drops those queued after them: with three queued, a keep of 1
    // leaves the first. A negative keep, or one that is not below the number queued, changes
    // nothing.
    void DropQueuedMessages(int keep) override {
        if (keep >= 0 && static_cast<std::size_t>(keep) < messages.size()) messages.resize(keep);
    }

    // uitgegeven and tekst are the storage behind the pointers that GetReposStream and GetMelding
    // return, which is why they are members and not locals.
    std::string sjabloon = Sjabloon(), uitgegeven, tekst;
    std::vector<std::string> gevraagd;
    int antwoord = msg::kAntwoordJa;
};

// Gives each test a model with an ImportHost and a data directory of its own. A test writes its
// file with Bestand, imports it through the model root with Importeer and then reads the
// declarant's record through OA, the partner's through OP, and the messages and questions from the
// host.
class ImportFile : public ReturnModelTest<ZQCGOM, ImportHost> {
protected:
    void SetUp() override {
        ReturnModelTest::SetUp();
        // The path has no slash at its end. The tests about an existing return set it again with
        // one, while the search of the directory is tested with this form.
        host.datDir = dir.path();
    }
    // Both records are looked up anew at each use, so that an assertion after an import reads the
    // model as the import left it and not through a pointer taken earlier.
    ZQCOvix* OA() const { return A()->ovix(0); }
    ZQCOvix* OP() const { return P()->ovix(0); }

    // A file in the data directory with the given sections.
    std::string Bestand(const std::string& aangever, const std::string& partner = "",
                        const std::string& naam = "gegevens.zqv2012",
                        const std::string& kenmerk = "<ZQPV2012/>") {
        const std::string pad = dir / naam;
        // The parts are put in as they are, without escaping, which lets a test write broken
        // markup; a partner text has to bring its own Partner element. The stream is a temporary
        // that closes at the end of this statement, so the file is complete before its path is
        // returned. A second call with the same name replaces the first file, hence the separate
        // names in tables that write all their files beforehand.
        std::ofstream(pad, std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Voorinvulling>" << kenmerk
            << "<Aangever>" << aangever << "</Aangever>" << partner << "</Voorinvulling>";
        return pad;
    }
    // Name and number come first and rest follows them, so further elements of the person are
    // added behind the two. In a test's table rest is where the wages, debts, accounts and
    // relations go.
    static std::string Persoon(const std::string& nummer, const std::string& naam = "J. Jansen",
                               const std::string& rest = "") {
        return "<NaamAangever>" + naam + "</NaamAangever><IdentNrAangever>" + nummer +
               "</IdentNrAangever>" + rest;
    }
    // The row and the amount in it are both elements named Loon. An empty employer leaves its
    // element out altogether: Loon("", 10) gives <Loon><Loon>10</Loon></Loon>, the kind of row
    // that the steps after the import remove.
    static std::string Loon(const std::string& werkgever, int bedrag) {
        return "<Loon>" + (werkgever.empty() ? "" : "<Werkgever>" + werkgever + "</Werkgever>") +
               "<Loon>" + std::to_string(bedrag) + "</Loon></Loon>";
    }
    // The results the tables expect are 5 for a file taken over, 4 when no file is named, 2 for
    // data that are not of this year and 1 for any other refusal.
    int Importeer(const std::string& pad) { return root->ImportVoorinvulGegevens(pad.c_str()); }
    // The bytes of a return of the declarant 111222333 with another wage, as an earlier save
    // left them (imported and saved in a file of its own, which is removed).
    std::string EerdereAangifte() {
        // This import and save run on the test's own model root, so a test calls the helper before
        // the import it is about. The wage of 30 differs from the 20 in those tests, which makes
        // the old return's bytes differ from a new one. The save goes to a name not built from the
        // number, so it is not taken for an existing return. EXPECT is used since ASSERT cannot
        // stand in a function that returns a value.
        EXPECT_EQ(
            Importeer(Bestand(Persoon("111222333", "A", Loon("C", 30)), "", "eerder.zqv2012")), 5);
        const std::string file = dir / "eerder.ZQD";
        root->SetBestandNaam(file.c_str());
        EXPECT_TRUE(root->Write());
        const std::string bytes = LeesBestand(file);
        std::filesystem::remove(file);
        return bytes;
    }

    TempDir dir;
};

// The cases share one model and a valid file comes first. A later refusal therefore has something
// to clear, and the checks for an empty record are not met merely because nothing was ever
// imported.
TEST_F(ImportFile, EachFileGivesItsResultItsMessageAndAnEmptyModelOnRefusal) {
    struct Geval {
        const char* naam;
        std::string pad;
        int resultaat;
        std::vector<std::string> meldingen;
    };
    const std::string goed = Persoon("111222333", "J. Jansen", Loon("Bakkerij", 30000));
    // The year goes before the contents: a file without this year's mark gives 2 and message 2114
    // even when its number is wrong too. In the 11-test the digits weigh 9 down to 2 and the last
    // one -1. For 111222333 the sum is 66, six times 11; for 123456789 it is 147, which leaves 4.
    // The name's limit in the file is tested on both sides, 200 characters taken and 201 refused.
    const Geval gevallen[] = {
        {"valid", Bestand(goed, "", "goed.zqv2012"), 5, {}},
        {"no file named", "", 4, {}},
        {"absent",
         dir / "weg.zqv2012",
         1,
         {Weigering("Het bestand is niet gevonden of kan niet worden geopend.")}},
        {"not XML",
         [&] {
             const std::string pad = dir / "kapot.zqv2012";
             std::ofstream(pad) << "geen <xml";
             return pad;
         }(),
         1,
         {Weigering("Dit is geen bestand met vooraf ingevulde gegevens voor 2012.")}},
        {"last year's", Bestand(goed, "", "oud.zqv2012", "<ZQPV2011/>"), 2, {"M2114"}},
        {"last year's and invalid",
         Bestand(Persoon("123456789"), "", "oud2.zqv2012", ""),
         2,
         {"M2114"}},
        {"a declarant's number failing the 11-test",
         Bestand(Persoon("123456789"), "", "elf.zqv2012"),
         1,
         {Weigering(
             "Het burgerservicenummer bij \"IdentNrAangever\" van de aangever is niet juist.")}},
        {"a holder's number failing the 11-test",
         Bestand(Persoon("111222333", "J",
                         "<Bankrekening><Omschrijving>Spaar</Omschrijving><BSN>111222334</BSN>"
                         "</Bankrekening>"),
                 "", "houder.zqv2012"),
         1,
         {Weigering(
             "Het burgerservicenummer bij \"Bankrekening/BSN\" van de aangever is niet juist.")}},
        {"an over-long value",
         Bestand(Persoon("111222333", std::string(201, 'n')), "", "lang.zqv2012"),
         1,
         {Weigering("De waarde bij \"NaamAangever\" van de aangever is te lang.")}},
        {"the longest name",
         Bestand(Persoon("111222333", std::string(200, 'n')), "", "langst.zqv2012"),
         5,
         {}},
        {"a character outside the code page",
         Bestand(Persoon("111222333", "\xc5\x81ukasz"), "", "teken.zqv2012"),
         1,
         {Weigering("Het bestand bevat een teken dat het programma niet kan lezen.")}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        host.messages.clear();
        EXPECT_EQ(Importeer(g.pad), g.resultaat);
        EXPECT_EQ(host.messages, g.meldingen);
        // Only a takeover and a real refusal say something about the model. After result 4 it is
        // not looked at, as no file was read.
        if (g.resultaat == 5) {
            EXPECT_TRUE(Bool(OA()->HasOVIX()));
            EXPECT_STREQ(OA()->SoFiNummer().Text(), "111222333");
        } else if (g.resultaat != 4) {
            // A new, empty return.
            EXPECT_TRUE(OA()->sSoFiNummer.IsNil());
            EXPECT_TRUE(OA()->loon(0)->regels(0)->IsLeeg());
            EXPECT_FALSE(Bool(OA()->HasOVIX()));
        }
    }
}

// A fixture file of tests/fixtures/prefill (made by tools/ovixtabel.py from its table).
std::string Fixture(const char* naam) {
    // The fixtures are read where they stand and not copied to the data directory. Their extension
    // is in capitals, where Bestand writes it in small letters by default, so both spellings go
    // through the import.
    return std::string(VELMORA_PREFILL_FIXTURES) + "/" + naam + ".ZQV2012";
}

TEST_F(ImportFile, EachFixtureGivesItsResultAndMessages) {
    struct Geval {
        const char* naam;
        int resultaat;
        std::vector<std::string> meldingen;
    };
    // The accepted fixtures stand first, so the refusals after them meet a filled record. A reason
    // names the element by its path below the person, as in "Loon/Werkgever", and then the person
    // it belongs to; the number of the row is not part of it.
    const Geval gevallen[] = {
        {"werknemer", 5, {}},
        {"echtpaar", 5, {}},
        {"gepensioneerde", 5, {}},
        {"lange-naam", 5, {}},
        {"apenstaart", 5, {}},
        {"vorig-jaar", 2, {"M2114"}},
        {"te-lange-waarde",
         1,
         {Weigering("De waarde bij \"Loon/Werkgever\" van de aangever is te lang.")}},
        {"overleden-aangever",
         1,
         {Weigering("Volgens het bestand is de aangever overleden. Voor een overleden aangever kan "
                    "het programma de vooraf ingevulde gegevens niet gebruiken.")}},
        {"vreemd-teken",
         1,
         {Weigering("Het bestand bevat een teken dat het programma niet kan lezen.")}},
        {"fout-bsn",
         1,
         {Weigering(
             "Het burgerservicenummer bij \"IdentNrAangever\" van de aangever is niet juist.")}},
        {"geen-xml",
         1,
         {Weigering("Dit is geen bestand met vooraf ingevulde gegevens voor 2012.")}},
        {"eind-na-jaar",
         1,
         {Weigering(
             "De datum bij \"Relatie/RelatieEind\" van de aangever ligt na 31 december 2012.")}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        host.messages.clear();
        EXPECT_EQ(Importeer(Fixture(g.naam)), g.resultaat);
        EXPECT_EQ(host.messages, g.meldingen);
        EXPECT_EQ(Bool(OA()->HasOVIX()), g.resultaat == 5);
        if (g.resultaat != 5) {
            EXPECT_TRUE(OA()->sSoFiNummer.IsNil());
        }
    }
}

// Hostile and borderline files: each is refused with the reason below message 2113, or taken
// over whole; the first read of a file (its names, the search of the data folder) agrees.
TEST_F(ImportFile, HostileFilesAreRefusedWithTheirReasonOrTakenOverWhole) {
    // Passes the 11-test with a sum of 154, fourteen times 11, so that a case using it is refused
    // for the reason it is about and not for its number.
    const std::string partnerNr = "123456782";
    // Name and birth date are fixed, so two records made here differ at most in number, code and
    // period, the things the rule on repeated relations compares. An empty number leaves the BSN
    // element out.
    auto relatie = [](const std::string& bsn, int code, const std::string& begin,
                      const std::string& eind) {
        return "<Relatie>" + (bsn.empty() ? "" : "<BSN>" + bsn + "</BSN>") +
               "<Naam>P. Pieters</Naam><GeboorteDatum>1970-05-01</GeboorteDatum><RelatieCode>" +
               std::to_string(code) + "</RelatieCode><RelatieBegin>" + begin +
               "</RelatieBegin><RelatieEind>" + eind + "</RelatieEind></Relatie>";
    };
    auto partnerSectie = [](const std::string& nummer) {
        return "<Partner>" + Persoon(nummer, "P. Pieters") + "</Partner>";
    };
    auto keer = [](int n, const std::string& tekst) {
        std::string uit;
        for (int i = 0; i < n; ++i)
            uit += tekst;
        return uit;
    };
    // Fifteen equal records break the rule on repeats: same person, same code, same period. The
    // housemate who became a spouse also has two records under one number, but with codes 3 and 2
    // and different first days, and is accepted.
    const std::string vijftienRelaties =
        keer(15, relatie(partnerNr, 2, "2005-01-01", "2012-12-31"));
    // Left open on purpose: a case adds the amount, any further elements and both closing tags.
    const std::string loon = "<Loon><Werkgever>Bakkerij</Werkgever><Loon>";
    // The year mark stands last with a default, so a case that leaves it out is a file of this
    // year. Only the case about another year gives its own.
    struct Geval {
        const char* naam;
        std::string aangever;
        std::string partner;
        int resultaat;
        std::string reden;  // below 2113; for result 2 the message is 2114 alone
        std::string kenmerk = "<ZQPV2012/>";
    };
    // A minus sign does not count as a digit: 99999999 and -12345678 are both taken, 123456789 is
    // one digit too long. An amount of 12.50 fails on its form, not on its size. Number 000000000
    // needs a rule of its own, for its weighted sum is 0, which 11 divides. Eighteen wage rows are
    // one more than the 17 allowed, yet in a file marked 2011 the same rows give result 2, since
    // the year is judged first.
    const Geval gevallen[] = {
        {"a partner with the declarant's number", Persoon("111222333"), partnerSectie("111222333"),
         1, "De partner heeft in het bestand hetzelfde burgerservicenummer als de aangever."},
        {"fifteen relation records of one partner", Persoon("111222333", "J", vijftienRelaties), "",
         1,
         "Bij de relaties van de aangever staat dezelfde persoon meer dan eens met dezelfde "
         "relatiecode voor dezelfde periode."},
        {"a housemate who became a spouse: two records of one partner",
         Persoon("111222333", "J",
                 relatie(partnerNr, 3, "2011-01-01", "2012-12-31") +
                     relatie(partnerNr, 2, "2012-06-01", "2012-12-31")),
         partnerSectie(partnerNr), 5, ""},
        {"a relation that ends before it begins",
         Persoon("111222333", "J", relatie(partnerNr, 2, "2012-06-01", "2012-05-31")), "", 1,
         "Bij een relatie van de aangever ligt het einde (RelatieEind) voor het begin "
         "(RelatieBegin)."},
        {"a relation naming the declarant",
         Persoon("111222333", "J", relatie("111222333", 2, "2012-01-01", "2012-12-31")), "", 1,
         "Bij de relaties van de aangever staat het burgerservicenummer van de aangever zelf."},
        {"citizen number 000000000", Persoon("000000000"), "", 1,
         "Het burgerservicenummer bij \"IdentNrAangever\" van de aangever is niet juist."},
        {"a holder's number 000000000",
         Persoon("111222333", "J",
                 "<Schuld><BSN>000000000</BSN><Omschrijving>Lening</Omschrijving></Schuld>"),
         "", 1, "Het burgerservicenummer bij \"Schuld/BSN\" van de aangever is niet juist."},
        {"a birth date in 9999",
         Persoon("111222333", "J", "<GeboorteDatum>9999-01-01</GeboorteDatum>"), "", 1,
         "De datum bij \"GeboorteDatum\" van de aangever ligt na 31 december 2012."},
        {"a partner's birth date before the model's range", Persoon("111222333"),
         "<Partner>" + Persoon(partnerNr, "P", "<GeboorteDatum>1850-01-01</GeboorteDatum>") +
             "</Partner>",
         1, "De waarde bij \"GeboorteDatum\" van de partner is niet geldig."},
        {"an amount of eight digits and a negative one",
         Persoon("111222333", "J",
                 loon + "99999999</Loon><Loonheffing>-12345678</Loonheffing></Loon>"),
         "", 5, ""},
        {"an amount of nine digits", Persoon("111222333", "J", loon + "123456789</Loon></Loon>"),
         "", 1, "Het getal bij \"Loon/Loon\" van de aangever is te groot of is geen getal."},
        {"an amount that is no number", Persoon("111222333", "J", loon + "12.50</Loon></Loon>"), "",
         1, "De waarde bij \"Loon/Loon\" van de aangever heeft niet de juiste vorm."},
        {"eighteen wage rows", Persoon("111222333", "J", keer(18, loon + "1</Loon></Loon>")), "", 1,
         "Het gegeven \"Loon\" van de aangever staat vaker in het bestand dan de 17 keer die zijn "
         "toegestaan."},
        {"an element the format does not have",
         Persoon("111222333", "J", "<Lening><Bedrag>5</Bedrag></Lening>"), "", 1,
         "Het bestand bevat een gegeven dat het programma niet kent: \"Lening\" van de aangever."},
        {"a relation without its name",
         Persoon("111222333", "J",
                 "<Relatie><GeboorteDatum>1970-05-01</GeboorteDatum><RelatieCode>2</RelatieCode>"
                 "<RelatieBegin>2012-01-01</RelatieBegin><RelatieEind>2012-12-31</RelatieEind>"
                 "</Relatie>"),
         "", 1, "Het gegeven \"Relatie/Naam\" van de aangever ontbreekt."},
        {"no declarant's data", "", "", 1,
         "Het gegeven \"NaamAangever\" van de aangever ontbreekt."},
        {"an element with many attributes",
         Persoon(
             "111222333", "J",
             "<Naam" +
                 [] {
                     // The names a0 to a39 all differ, because a repeated attribute would already
                     // make the XML malformed. What is left to refuse is their number, and that is
                     // reported as a damaged file.
                     std::string a;
                     for (int i = 0; i < 40; ++i)
                         a += " a" + std::to_string(i) + "=\"x\"";
                     return a;
                 }() +
                 ">J</Naam>"),
         "", 1, "Het bestand is beschadigd of niet volledig."},
        {"another year's file with too many rows",
         Persoon("111222333", "J", keer(18, loon + "1</Loon></Loon>")), "", 2, "", "<ZQPV2011/>"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // All cases use one file name. The file is removed at the end of each pass, so the data
        // directory holds just the case at hand.
        const std::string pad = Bestand(g.aangever, g.partner, "vijandig.zqv2012", g.kenmerk);
        host.messages.clear();
        EXPECT_EQ(Importeer(pad), g.resultaat);
        if (g.resultaat == 1) {
            EXPECT_EQ(host.messages, std::vector<std::string>{Weigering(g.reden)});
            EXPECT_TRUE(OA()->sSoFiNummer.IsNil());
        } else if (g.resultaat == 2) {
            EXPECT_EQ(host.messages, std::vector<std::string>{"M2114"});
        } else {
            EXPECT_TRUE(host.messages.empty());
            EXPECT_STREQ(OA()->SoFiNummer().Text(), "111222333");
        }
        // The first read says the same as the import.
        char naam[73] = "", nummer[10] = "";
        int jaar = 0, type = 0;
        // The first read must answer true exactly when the import gives 5, so a file of another
        // year is a no here as well. The nulls stand for the partner's name and number and other
        // outputs that this caller does not want. The buffers hold 72 characters of name and nine
        // digits, each with a closing zero.
        EXPECT_EQ(root->VIB_GetInfo(pad.c_str(), naam, nummer, nullptr, nullptr, jaar, type,
                                    nullptr, nullptr, nullptr),
                  g.resultaat == 5);
        std::filesystem::remove(pad);
    }
}

// A debt the file gives without its kind ("Soort" may be left out) is taken over into the debts
// help like any other loan: the help asks what it was spent on, and a debt spent on the main
// residence brings its balance and interest into the own home.
TEST_F(ImportFile, ADebtWithoutItsKindIsTakenOverAskedAboutAndReachesTheOwnHome) {
    // The opening balance of 150000 and the closing balance of 148000 differ on purpose: the check
    // at the end can then tell which of them reached the own home.
    const std::string schuld =
        "<Schuld><NaamBank>Hypotheekbank</NaamBank><RekeningNummer>NL01HYPO</RekeningNummer>"
        "<BSN>111222333</BSN><Omschrijving>Lening woning</Omschrijving>"
        "<RenteBedragInEuro>3000</RenteBedragInEuro><RecordType>06</RecordType>"
        "<BeginSaldo>150000</BeginSaldo><EindSaldo>148000</EindSaldo></Schuld>";
    ASSERT_EQ(Importeer(Bestand(Persoon("111222333", "J. Jansen", schuld))), 5);
    // The personal data done: the take-over waits for them.
    Zet(A(), "bDone", EVariant(true));
    OA()->ACTDoVoorinvullenWizards();
    // The take-over changed the model behind the cached answers. The reset makes the queries below
    // work from the new values; the same is done after each answer and after the placing.
    Cache::Reset();
    ZQCSchulden* hulp = A()->schuldWizard(0);
    ZQCSchuldSpecificatie* lening = hulp->schuldSpecificatie(0);
    ASSERT_TRUE(lening->Valid());
    // State before any answer: the debt counts as present but not as a mortgage loan, the question
    // about its purpose is shown, and the interest of 3000 from the file is already filled in.
    EXPECT_FALSE(Bool(hulp->VISAlleSchuldenVerwijderd()));
    EXPECT_TRUE(Bool(hulp->VISMinimaal1Schuld()));
    EXPECT_FALSE(lening->IsHypothecaireLening());
    EXPECT_TRUE(Bool(lening->VIS_VIWLNRH2()));
    EXPECT_EQ(modelpad::Lees(lening->totaleSchuld(0)->rente(0), "wBedrag", true).Get(),
              EVariant(3000).Get());

    // Spent entirely on the main residence.
    auto antwoord = [](Component* vraag, char c) {
        Zet(vraag, "cAntwoord", EVariant(c));
        Cache::Reset();
    };
    ZQCSchuldBestedingsdoelen* doelen = lening->bestedingsDoelen(0);
    // The main residence is the one question answered with J; the other four get N. The whole loan
    // thus has a single destination, and balance and interest arrive undivided.
    antwoord(hulp->overwaardeVerkoopNa2004(0), 'N');
    antwoord(doelen->hoofdDoelVolledigVraag(0), 'N');
    antwoord(doelen->consumptiefVraag(0), 'N');
    antwoord(doelen->hoofdverblijfVraag(0), 'J');
    antwoord(doelen->overigeVraag(0), 'N');
    Zet(hulp, "cGebruikWizard", EVariant('J'));
    Cache::Reset();
    // Cleaning up an earlier placing comes before the new placing, so that the outcome is written
    // to a cleared place. Both run after the reset, since they depend on the answers just given.
    hulp->PoetsEerderePlaatsing();
    hulp->PlaatsUitkomsten();
    Cache::Reset();
    // The debt row is reached by its path in the model and not by typed members. KindOp gives a
    // general component, and the cast is needed to get at the rows of the block; the path
    // therefore has to end at a block.
    Component* rij =
        dynamic_cast<CBlok*>(modelpad::KindOp(A(),
                                              "box1.eigenwoningen.eigenwoning.renteEnFinanKstn."
                                              "eigenWoningSchuld"))
            ->regels(0);
    EXPECT_EQ(modelpad::Lees(rij, "sOmschrijving", true).Get(), "Lening woning");
    // The closing balance is the one placed: 148000, not the 150000 of the start of the year.
    EXPECT_EQ(modelpad::Lees(rij, "wBedrag", true).Get(), EVariant(148000).Get());
    EXPECT_EQ(modelpad::Lees(rij, "wAftrekbareRente", true).Get(), EVariant(3000).Get());
}

// What the read keeps is bounded by the format, not by the file: a group past its maximum or
// a text longer than any value ends the read at once, with what came before it kept.
TEST_F(ImportFile, AGroupPastItsMaximumOrAnOverlongTextEndsTheReadAtOnce) {
    // Works on the document controller directly, without the model, to see how much of the file
    // was kept. Reading succeeds and validating fails: the refusal is found during the read but
    // reported by Validate. The refusal and the two figures are copied out before Destroy, after
    // which the nodes may no longer be used.
    auto lees = [&](const std::string& rest, XmlRefusal& weigering) {
        const std::string pad = Bestand(Persoon("111222333", "J", rest), "", "veel.zqv2012");
        XmlDocumentController* doc =
            XmlDocumentController::CreateDocumentController(XMLTemplateOvix, false, false);
        EXPECT_TRUE(doc->ReadDataDocument(pad.c_str()));
        EXPECT_FALSE(doc->Validate());
        weigering = doc->GetRefusal();
        std::size_t elementen = 0, tekst = 0;
        // Child 0 of the root is the year mark, child 1 the declarant, in the order in which
        // Bestand writes them.
        const WxXmlNode* aangever = doc->GetDataRoot()->GetChild(1);
        for (std::size_t i = 0; i < aangever->GetChildCount(); ++i) {
            ++elementen;
            tekst = std::max(tekst, aangever->GetChild(i)->GetNodeContent().size());
        }
        doc->Destroy();
        return std::make_pair(elementen, tekst);
    };
    std::string rijen;
    for (int i = 0; i < 100000; ++i)
        rijen += "<Loon><Loon>1</Loon></Loon>";
    XmlRefusal weigering;
    const auto [elementen, tekst] = lees(rijen, weigering);
    EXPECT_EQ(weigering.kind, XmlRefusal::kTooMany);
    EXPECT_EQ(weigering.element, "Aangever/Loon");
    // The eighteenth row ends the read, so of the 100,000 rows 17 are kept. With name and number
    // that makes 19 children.
    EXPECT_EQ(weigering.limit, 17);
    EXPECT_EQ(elementen, 2u + 17u);  // name, number and the wage rows the format allows

    // The text is 1,048,576 characters long. The refusal is one of a value that is too long, and
    // the part kept in the node stays within the reader's own limit.
    const auto [elementen2, tekst2] =
        lees("<Naam>" + std::string(1 << 20, 'x') + "</Naam>", weigering);
    EXPECT_EQ(weigering.kind, XmlRefusal::kValue);
    EXPECT_EQ(weigering.fault, XmlRefusal::kFaultLength);
    EXPECT_EQ(weigering.element, "Aangever/Naam");
    EXPECT_LE(tekst2, WxXmlDocument::kMaxDataText);
}

// An element past the reader's limits (too many attributes, a name too long) makes a file that
// cannot be read, wherever it stands: also on the year mark, which then no longer tells the
// file's year, and also in a file of another year.
TEST_F(ImportFile, AFilePastTheReadersLimitsCannotBeReadWhateverYearItNames) {
    // Starts with a blank, so it can be put straight behind an element's name. The attribute names
    // differ, which leaves their number as the only thing out of bounds.
    std::string veel;
    for (int i = 0; i < 100000; ++i)
        veel += " a" + std::to_string(i) + "=\"x\"";
    const std::string lang(1 << 20, 'N');
    const std::string aangever = "<Aangever>" + Persoon("111222333") + "</Aangever>";
    struct Geval {
        const char* naam;
        std::string kenmerk;
        std::string rest;
    };
    // The last case is the telling one. An ordinary file marked 2011 gives result 2, but with a
    // name past the limit behind its data it gives 1: a file that cannot be read goes before a
    // file of the wrong year.
    const Geval gevallen[] = {
        {"100,000 attributes on the year mark", "<ZQPV2012" + veel + "/>", aangever},
        {"100,000 attributes on the root", "", aangever},
        {"a year mark with a name of 1 MB", "<ZQPV2012" + lang + "/>", aangever},
        {"a name of 1 MB after the year mark", "<ZQPV2012/>", "<" + lang + "/>" + aangever},
        {"a name of 1 MB in a file of another year", "<ZQPV2011/>", aangever + "<" + lang + "/>"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::string pad = dir / "grens.zqv2012";
        // An empty mark stands for the case with the attributes on the root: they are written
        // inside the root's tag, which is then closed and followed by a plain mark. In the other
        // cases the root's tag is closed at once and the case's own mark follows.
        std::ofstream(pad, std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Voorinvulling"
            << (g.kenmerk.empty() ? veel + "><ZQPV2012/>" : ">" + g.kenmerk) << g.rest
            << "</Voorinvulling>";
        host.messages.clear();
        EXPECT_EQ(Importeer(pad), 1);
        EXPECT_EQ(host.messages, std::vector<std::string>{
                                     Weigering("Het bestand is beschadigd of niet volledig.")});
        char naam[73] = "", nummer[10] = "";
        int jaar = 0, type = 0;
        EXPECT_FALSE(root->VIB_GetInfo(pad.c_str(), naam, nummer, nullptr, nullptr, jaar, type,
                                       nullptr, nullptr, nullptr));
    }
}

// A damaged, a cut-short, a foreign and an over-large file: each its own reason.
TEST_F(ImportFile, DamagedCutShortForeignAndTooLargeFilesSayWhy) {
    const std::string goed =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Voorinvulling>"
        "<ZQPV2012/><Aangever>" +
        Persoon("111222333") + "</Aangever></Voorinvulling>";
    auto schrijf = [&](const std::string& naam, const std::string& tekst) {
        const std::string pad = dir / naam;
        std::ofstream(pad, std::ios::binary) << tekst;
        return pad;
    };
    struct Geval {
        const char* naam;
        std::string pad;
        std::string reden;
    };
    // Cutting 20 characters takes the 16 of the root's closing tag and four of the declarant's, so
    // the file ends in "</Aange". The large file is filled with blanks to 8,388,609 bytes, one
    // over 8 MB; blanks after the root are allowed in XML, so the size is the only fault. The .txt
    // file has valid contents and is refused for its extension.
    const Geval gevallen[] = {
        {"cut short", schrijf("kort.zqv2012", goed.substr(0, goed.size() - 20)),
         "Het bestand is beschadigd of niet volledig (de fout staat in regel 2)."},
        // The element out of place comes before the fault; the file is damaged all the same.
        {"cut short after an element out of place",
         schrijf("kort2.zqv2012", "<?xml version=\"1.0\"?>\n<ZQPV2012><Naam"),
         "Het bestand is beschadigd of niet volledig (de fout staat in regel 2)."},
        {"not XML at all", schrijf("tekst.zqv2012", "Beste klant, hierbij uw gegevens."),
         "Dit is geen bestand met vooraf ingevulde gegevens voor 2012."},
        {"another file's extension", schrijf("gegevens.txt", goed),
         "Dit is geen bestand met vooraf ingevulde gegevens voor 2012."},
        {"larger than 8 MB",
         schrijf("groot.zqv2012", goed + std::string((8u << 20) - goed.size() + 1, ' ')),
         "Het bestand is te groot. Een bestand met vooraf ingevulde gegevens is hooguit 8 MB."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        host.messages.clear();
        EXPECT_EQ(Importeer(g.pad), 1);
        EXPECT_EQ(host.messages, std::vector<std::string>{Weigering(g.reden)});
    }
    // A file of another kind of XML holds no data of this year.
    host.messages.clear();
    // Well-formed XML with the right extension but another root and no year mark: this is result
    // 2, not the result 1 of a file that cannot be read.
    EXPECT_EQ(Importeer(schrijf("ander.zqv2012",
                                "<?xml version=\"1.0\"?><Aangifte><Aangever/>"
                                "</Aangifte>")),
              2);
    EXPECT_EQ(host.messages, std::vector<std::string>{"M2114"});
}

TEST_F(ImportFile, TheCoupleFixtureFillsEveryListAndIsTidiedDeclarantFirst) {
    ASSERT_EQ(Importeer(Fixture("echtpaar")), 5);
    // Relations: the spouse becomes the partner row; the children once over both files.
    EXPECT_STREQ(OA()->partner(0)->sNaam.Text(), "Vries-Bakker, A. de");
    EXPECT_STREQ(OP()->partner(0)->sNaam.Text(), "Vries, J. de");
    ZQCGegevens* overzicht = A()->gegevens(0);
    EXPECT_STREQ(overzicht->kinderen(0)->sBSN.Text(), "200000007");
    EXPECT_STREQ(overzicht->kinderen(1)->sBSN.Text(), "200000019");
    // The third row must be unused: a child that both persons' data name would otherwise show up a
    // second time here.
    EXPECT_FALSE(overzicht->kinderen(2)->Valid());
    // Incomes: the row without an employer is gone, a negative wage tax is 0.
    EXPECT_STREQ(OA()->loon(0)->regels(0)->sWerkgever.Text(), "Bakkerij Zoet BV");
    EXPECT_TRUE(OA()->loon(0)->regels(1)->IsLeeg());
    EXPECT_EQ(OP()->loon(0)->regels(0)->wLoonheffing.Get(), EVariant(0).Get());
    EXPECT_EQ(OA()->pensioen(0)->regels(0)->wLoon.Get(), EVariant(1200).Get());
    // Assessments: only the health-insurance balance is raised to 0.
    EXPECT_EQ(OA()->VAVT(0)->regels(0)->wSaldo.Get(), EVariant(850).Get());
    EXPECT_EQ(OA()->VAVT(0)->regels(1)->wSaldo.Get(), EVariant(0).Get());
    // Premiums, year room and study finance, nested periods included.
    EXPECT_EQ(OA()->lijfrentepremies(0)->regels(0)->wPremie.Get(), EVariant(1250).Get());
    EXPECT_EQ(OP()->premiesAov(0)->regels(0)->wPremie.Get(), EVariant(640).Get());
    EXPECT_EQ(OA()->jaarruimte(0)->wTotLoonTegenwArbeid.Get(), EVariant(38000).Get());
    COVIXStudieFinanciering* studie = OP()->studieFinanciering(0);
    EXPECT_EQ(studie->beursAangifteJaar(0)->wOntvangenBeurs.Get(), EVariant(950).Get());
    EXPECT_EQ(studie->beursAangifteJaar(0)->regels(0)->dPeriodeEind.Get(),
              EVariant(30, 6, 2012).Get());
    EXPECT_STREQ(studie->beursVorigeJaren(0)->regels(0)->sJaar.Text(), "2011");
    EXPECT_EQ(studie->beursVorigeJaren(0)->regels(0)->periodes(0)->dPeriodeBegin.Get(),
              EVariant(1, 9, 2011).Get());
    // Two properties, each with its situation.
    ZQCOvixBlokOnroerendeZaken* oz = OA()->onroerendeZaken(0);
    EXPECT_EQ(oz->regels(0)->wWozWaarde.Get(), EVariant(285000).Get());
    EXPECT_STREQ(oz->regels(1)->sGemeenteNaam.Text(), "Vlieland");
    EXPECT_EQ(oz->regels(1)->situaties()->regels(0)->kwalificatie(0)->wIndicatie.Get(),
              EVariant(3).Get());
    EXPECT_TRUE(oz->regels(2)->IsLeeg());
    // Accounts: joint, child's and deposit rows, securities, foreign and dividend rows; the
    // "05" debt copied into the first free bank row, the "06" debt stays a debt only.
    ZQCOvixBlokRekening* bank = OA()->bezittingen(0)->bankRekening(0);
    EXPECT_STREQ(bank->regels(0)->sIndicatieGezamenlijkBelang.Text(), "02");
    EXPECT_STREQ(bank->regels(1)->sBSN.Text(), "200000007");
    EXPECT_EQ(bank->regels(2)->wEindSaldoBouwdepot.Get(), EVariant(3000).Get());
    EXPECT_TRUE(Bool(bank->regels(3)->bIndicatieSchuldenStroom));
    // Rows 0 to 2 hold the accounts, so the copied debt lands in row 3, with its balance turned
    // negative as money owed. The empty row 4 shows that the "06" debt was not copied along.
    EXPECT_EQ(bank->regels(3)->beginStand(0)->wSaldo.Get(), EVariant(-1500).Get());
    EXPECT_TRUE(bank->regels(4)->sNaamBank.IsNil());
    EXPECT_EQ(OA()->bezittingen(0)->effectenRekening(0)->regels(0)->beginStand(0)->wSaldo.Get(),
              EVariant(15300).Get());
    EXPECT_STREQ(OA()->bezittingen(0)->bankRekeningBuitenland(0)->regels(0)->sLandCode.Text(),
                 "BEL");
    EXPECT_EQ(OA()->dividendbelasting(0)->regels(0)->wIngehoudenBelasting.Get(),
              EVariant(96).Get());
    EXPECT_EQ(OA()->schulden(0)->regels(1)->eindStand(0)->wSaldo.Get(), EVariant(236000).Get());
    EXPECT_TRUE(OA()->bezittingen(0)->effectenRekening(0)->regels(1)->sNaamBank.IsNil());
}

TEST_F(ImportFile, FileTextsNeverBecomeReferences) {
    // Texts are taken in the message repertoire, which has no "@": a text that looks like a
    // reference is stored as plain data that no screen or printout can expand.
    ASSERT_EQ(Importeer(Fixture("apenstaart")), 5);
    const char* naam = OA()->sNaam.Text();
    const char* werkgever = OA()->loon(0)->regels(0)->sWerkgever.Text();
    // The backslash only breaks up the two question marks and the "<", which a compiler that still
    // knows trigraphs would read as one brace. The text compared starts with two plain question
    // marks.
    EXPECT_STREQ(naam, "?\?</aangever.ovix.sSoFiNummer>");
    EXPECT_STREQ(werkgever, "?\?10</txt.BelJaar()>");
    EXPECT_FALSE(CTextReplacer::TextContainsDynamicText(naam));
    EXPECT_FALSE(CTextReplacer::TextContainsDynamicText(werkgever));
    char geadresseerde[73] = "", nummer[10] = "";
    int jaar = 0, type = 0;
    // The first read brings the name to its caller by another way than the model, so the absence
    // of references is checked on that side too.
    ASSERT_TRUE(root->VIB_GetInfo(Fixture("apenstaart").c_str(), geadresseerde, nummer, nullptr,
                                  nullptr, jaar, type, nullptr, nullptr, nullptr));
    EXPECT_FALSE(CTextReplacer::TextContainsDynamicText(geadresseerde));
}

TEST_F(ImportFile, PostImportStepsRunForBothPersonsAndTheSentGuardIsDisarmed) {
    // For both persons the row without an employer comes first. It is not enough to blank it: the
    // next row has to move up, so that Bakkerij and Fonds are found in row 0 and row 1 is empty.
    const std::string pad = Bestand(
        Persoon("111222333", "A", Loon("", 10) + Loon("Bakkerij", 20)),
        "<Partner>" + Persoon("123456782", "P", Loon("", 30) + Loon("Fonds", 40)) + "</Partner>");
    ASSERT_EQ(Importeer(pad), 5);
    EXPECT_STREQ(OA()->loon(0)->regels(0)->Werkgever().Text(), "Bakkerij");
    EXPECT_STREQ(OP()->loon(0)->regels(0)->Werkgever().Text(), "Fonds");
    EXPECT_TRUE(OA()->loon(0)->regels(1)->IsLeeg());
    EXPECT_TRUE(host.gevraagd.empty());
    // Dropping the pre-filled data leaves a model that no longer reports having any, although the
    // import before it succeeded.
    root->GeenVoorinvulGegevens();
    EXPECT_FALSE(Bool(OA()->HasOVIX()));
}

TEST_F(ImportFile, ACoupleFileFillsBothRecordsAndIsTidied) {
    const std::string relatie =
        "<Relatie><BSN>123456782</BSN><Naam>Vries-Bakker, A.</Naam>"
        "<GeboorteDatum>1972-08-01</GeboorteDatum><RelatieCode>2</RelatieCode>"
        "<RelatieBegin>1998-06-05</RelatieBegin><RelatieEind>2012-12-31</RelatieEind></Relatie>";
    const std::string schuld =
        "<Schuld><NaamBank>Bank</NaamBank><BSN>111222333</BSN><Omschrijving>Lening</Omschrijving>"
        "<RecordType>05</RecordType><BeginSaldo>1500</BeginSaldo></Schuld>";
    const std::string pad =
        Bestand(Persoon("111222333", "J. de Vries",
                        "<GeboorteDatum>1970-04-12</GeboorteDatum>" + relatie +
                            Loon("Bakkerij Zoet", 38000) + Loon("", 120) + schuld),
                "<Partner>" +
                    Persoon("123456782", "A. de Vries-Bakker",
                            "<Loon><Werkgever>Zorg BV</Werkgever><Loonheffing>-20</Loonheffing>"
                            "<Loon>21000</Loon></Loon>") +
                    "</Partner>");
    ASSERT_EQ(Importeer(pad), 5);
    // The file writes year, month and day, the model's date takes day, month and year: 1970-04-12
    // is the twelfth of April.
    EXPECT_EQ(OA()->GeboorteDatum().Get(), EVariant(12, 4, 1970).Get());
    EXPECT_STREQ(OA()->partner(0)->Naam().Text(), "Vries-Bakker, A.");
    EXPECT_EQ(OA()->partner(0)->RelatieEind().Get(), EVariant(31, 12, 2012).Get());
    // The file has wages of 38000 and 120. The 120 has no employer, so its row is gone before the
    // total is taken, which is then 38000 and not 38120.
    EXPECT_EQ(OA()->GetTotaalLoon().Get(), EVariant(38000).Get());
    EXPECT_EQ(OP()->loon(0)->regels(0)->Loonheffing().Get(), EVariant(0).Get());
    COVIXRekening* bank = OA()->bezittingen(0)->bankRekening(0)->regels(0);
    // The debt of record type "05" is copied into the first bank row, marked as coming from the
    // debts, and its 1500 becomes a balance of -1500.
    EXPECT_TRUE(Bool(bank->IndicatieSchuldenStroom()));
    EXPECT_EQ(bank->beginStand(0)->Saldo().Get(), EVariant(-1500).Get());
}

TEST_F(ImportFile, AnExistingReturnIsOpenedOnNoAndTheFileImportedOnYes) {
    host.datDir = dir.path() + "/";
    const std::string pad = Bestand(Persoon("111222333", "A", Loon("", 10) + Loon("B", 20)));
    // A return file of the declarant that does not open, under the name a save gives it (the
    // number's first eight digits); a file under the whole number is no return of this program.
    struct Geval {
        const char* naam;
        std::vector<std::string> gevraagd;
    };
    // For 111222333 the save name is 11122233.ZQD, and only a file of that name leads to question
    // 2111. The file under all nine digits must raise no question with either reply.
    for (const Geval& g : {Geval{"11122233.ZQD", {"M2111"}}, Geval{"111222333.ZQD", {}}}) {
        std::ofstream(dir / g.naam) << "geen aangifte";
        for (const int antwoord : {msg::kAntwoordJa, msg::kAntwoordNee}) {
            SCOPED_TRACE(std::string(g.naam) + " " + std::to_string(antwoord));
            host.gevraagd.clear();
            host.antwoord = antwoord;
            // Yes imports; No to a return that does not open imports as well: never 5 for a
            // model without the data.
            EXPECT_EQ(Importeer(pad), 5);
            EXPECT_EQ(host.gevraagd, g.gevraagd);
            EXPECT_TRUE(Bool(OA()->HasOVIX()));
            EXPECT_STREQ(OA()->loon(0)->regels(0)->Werkgever().Text(), "B");
        }
        // Removed before the next name is tried, or the question about the first file would also
        // appear in the cases of the second.
        std::filesystem::remove(dir / g.naam);
    }
}

TEST_F(ImportFile, ASaveOverTheExistingReturnAfterYesAsksAndKeepsABackup) {
    host.datDir = dir.path() + "/";
    const std::string pad = Bestand(Persoon("111222333", "A", Loon("B", 20)));
    // Made first, because the helper imports into the same model and would replace what the import
    // below brings in.
    const std::string oud = EerdereAangifte();
    // The return under the name a save gives it (the number's first eight digits).
    {
        const std::string bestaand = dir / "11122233.ZQD";
        std::ofstream(bestaand, std::ios::binary) << oud;
        host.antwoord = msg::kAntwoordJa;
        // Answering yes here, with the old return in place, is what makes the later save ask. The
        // save must go to that same path for the question to come.
        ASSERT_EQ(Importeer(pad), 5);
        root->SetBestandNaam(bestaand.c_str());
        // No: nothing is written and no copy made.
        host.gevraagd.clear();
        // A refused save may leave no trace: the old bytes are still there and no copy was begun.
        // The same model can be saved afterwards, as the next step does with yes.
        host.antwoord = msg::kAntwoordNee;
        EXPECT_FALSE(root->Write());
        EXPECT_EQ(host.gevraagd.size(), 1u);
        EXPECT_EQ(LeesBestand(bestaand), oud);
        EXPECT_FALSE(std::filesystem::exists(bestaand + ".bak"));
        // Yes: the old return is kept as .bak and the new one written.
        host.antwoord = msg::kAntwoordJa;
        EXPECT_TRUE(root->Write());
        EXPECT_EQ(LeesBestand(bestaand + ".bak"), oud);
        EXPECT_NE(LeesBestand(bestaand), oud);
        // Asked once: a second save goes ahead without the question.
        host.gevraagd.clear();
        EXPECT_TRUE(root->Write());
        EXPECT_TRUE(host.gevraagd.empty());
        std::filesystem::remove(bestaand);
    }
}

// Two starts with the pre-filled file, each answered Yes twice: each save over the return keeps
// the return it replaces as a new file of the first free name, which the question names; an
// earlier copy, a link to a file outside the folder and a folder of a copy's name stay as they
// are.
TEST_F(ImportFile, EveryReplacedReturnIsKeptAsANewCopyThatTheQuestionNames) {
    host.datDir = dir.path() + "/";
    const std::string pad = Bestand(Persoon("111222333", "A", Loon("B", 20)));
    const std::string bestaand = dir / "11122233.ZQD";
    std::ofstream(bestaand, std::ios::binary) << EerdereAangifte();
    TempDir elders;
    const std::string buiten = elders / "buiten";
    std::ofstream(buiten) << "buiten de map";
    // The first two names are taken by things that are not ordinary copies: .bak is a link to a
    // file in another folder, .bak2 a folder. The first free name is therefore .bak3, and after
    // that .bak4.
    std::filesystem::create_symlink(buiten, bestaand + ".bak");
    std::filesystem::create_directory(bestaand + ".bak2");
    host.antwoord = msg::kAntwoordJa;
    for (const char* kopie : {".bak3", ".bak4"}) {
        SCOPED_TRACE(kopie);
        // Taken before the save: in the first round this is the earlier return, in the second the
        // one that the first round wrote. That is why the two copies differ at the end.
        const std::string vervangen = LeesBestand(bestaand);
        ASSERT_EQ(Importeer(pad), 5);
        root->SetBestandNaam(bestaand.c_str());
        // Cleared after the import, which asks a question of its own about the existing return, so
        // that the count of one covers the save alone.
        host.gevraagd.clear();
        EXPECT_TRUE(root->Write());
        ASSERT_EQ(host.gevraagd.size(), 1u);
        EXPECT_NE(host.gevraagd[0].find("reservekopie 11122233.ZQD" + std::string(kopie) +
                                        " in dezelfde map"),
                  std::string::npos)
            << host.gevraagd[0];
        EXPECT_EQ(LeesBestand(bestaand + kopie), vervangen);
        EXPECT_FALSE(std::filesystem::is_symlink(bestaand + kopie));
    }
    EXPECT_NE(LeesBestand(bestaand + ".bak3"), LeesBestand(bestaand + ".bak4"));
    // The file outside still has its text, so the copy was not written through the link.
    EXPECT_EQ(LeesBestand(buiten), "buiten de map");
    EXPECT_TRUE(std::filesystem::is_symlink(bestaand + ".bak"));
    EXPECT_TRUE(std::filesystem::is_directory(bestaand + ".bak2"));
}

TEST_F(ImportFile, ASaveOverAnotherFileOrWithoutTheQuestionIsNotAsked) {
    host.datDir = dir.path() + "/";
    const std::string pad = Bestand(Persoon("111222333", "A", Loon("B", 20)));
    const std::string oud = EerdereAangifte();
    // No existing return at import: a later file of that name is not guarded.
    ASSERT_EQ(Importeer(pad), 5);
    // The file is put there only after the import. Whether a save asks is settled by what the
    // import found in the data directory, and it found no return, so the save overwrites without a
    // question or a copy.
    const std::string later = dir / "11122233.ZQD";
    std::ofstream(later, std::ios::binary) << oud;
    root->SetBestandNaam(later.c_str());
    EXPECT_TRUE(root->Write());
    EXPECT_TRUE(host.gevraagd.empty());
    EXPECT_FALSE(std::filesystem::exists(later + ".bak"));
}

TEST_F(ImportFile, TheDataDirectoryHoldsNoneOneOrMoreValidFiles) {
    // Neither start value can come from a search, so the first checks show that the count is set
    // to 0 and that the path is left alone when nothing is found.
    int count = -1;
    std::string gevonden = "onaangeroerd";
    root->AnalyseOvixDataFiles(count, gevonden);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(gevonden, "onaangeroerd");

    // Three of the four files must not count: one has a number that fails the 11-test, one is
    // broken XML, and one has valid contents but another extension. The extension is matched in
    // capitals as well as in small letters.
    Bestand(Persoon("123456789"), "", "fout1.zqv2012");
    Bestand("<kapot", "", "fout2.ZQV2012");
    const std::string een = Bestand(Persoon("111222333"), "", "een.ZQV2012");
    Bestand(Persoon("111222333"), "", "ander.xml");
    root->AnalyseOvixDataFiles(count, gevonden);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(gevonden, een);

    Bestand(Persoon("123456782"), "", "twee.zqv2012");
    Bestand(Persoon("123456782"), "", "drie.zqv2012");
    root->AnalyseOvixDataFiles(count, gevonden);
    // Three valid files are present by now, yet the count is 2: it says "more than one" and is no
    // total. Instead of a file the folder is returned, with a slash that the host's path did not
    // have.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(gevonden, dir.path() + "/");
    // The search passes over invalid files silently; the refusals that an import would queue must
    // not appear.
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ImportFile, TheNamesAndNumbersOfAFileWithAndWithoutPartner) {
    struct Geval {
        const char* naam;
        std::string pad;
        bool ok;
        std::string aangever, nummer, partner, partnerNummer;
    };
    const std::string lang(80, 'L');
    const Geval gevallen[] = {
        {"without partner", Bestand(Persoon("111222333", "A. de Vries")), true, "A. de Vries",
         "111222333", "", ""},
        {"with partner",
         Bestand(Persoon("111222333", "A"), "<Partner>" + Persoon("123456782", "B") + "</Partner>",
                 "twee.zqv2012"),
         true, "A", "111222333", "B", "123456782"},
        {"a long name is cut to 72", Bestand(Persoon("111222333", lang), "", "lang.zqv2012"), true,
         std::string(72, 'L'), "111222333", "", ""},
        {"invalid", Bestand(Persoon("123456789"), "", "fout.zqv2012"), false, "", "", "", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The buffers start with "x", so the empty partner fields of a file without a partner
        // prove that they were really written as empty. After a refused file their contents are
        // not looked at.
        char naam[73] = "x", nummer[10] = "x", partner[73] = "x", partnerNummer[10] = "x";
        char verzend[2] = {};
        int jaar = 0, type = 0;
        EXPECT_EQ(root->VIB_GetInfo(g.pad.c_str(), naam, nummer, partner, partnerNummer, jaar, type,
                                    nullptr, nullptr, verzend),
                  g.ok);
        if (!g.ok) continue;
        EXPECT_EQ(naam, g.aangever);
        EXPECT_EQ(nummer, g.nummer);
        EXPECT_EQ(partner, g.partner);
        EXPECT_EQ(partnerNummer, g.partnerNummer);
        EXPECT_STREQ(verzend, "V");
        EXPECT_EQ(jaar, 2012);
    }
}

TEST(CopyDataIntoBuffer, CopiesAtMostSizeMinusOneAndAlwaysEnds) {
    struct Geval {
        const char* bron;
        int grootte;
        bool ok;
        const char* uit;
    };
    // The size includes the closing zero: size 3 leaves room for "ab" and size 1 for nothing, and
    // a shortened copy still counts as done. An empty or null source gives false but does empty
    // the target. With size 0 there is no room even for the zero, so the target keeps its "zzzz".
    const Geval gevallen[] = {{"abc", 10, true, "abc"}, {"abc", 3, true, "ab"},
                              {"abc", 1, true, ""},     {"", 10, false, ""},
                              {nullptr, 10, false, ""}, {"abc", 0, false, "zzzz"}};
    for (const Geval& g : gevallen) {
        char doel[8] = "zzzz";
        EXPECT_EQ(ZQCVoorinvulImport::CopyDataIntoBuffer(g.bron, doel, g.grootte), g.ok);
        EXPECT_STREQ(doel, g.uit);
    }
    EXPECT_FALSE(ZQCVoorinvulImport::CopyDataIntoBuffer("abc", nullptr, 4));
    // The same name as the mark that Bestand writes by default; the two have to change together
    // when the tests move to another year.
    EXPECT_EQ(ZQCVoorinvulImport::DocumentKenmerk(2012), "ZQPV2012");
}

}  // namespace

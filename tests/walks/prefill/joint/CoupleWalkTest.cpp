// The couple's pre-filled file imported into the installed program (headless, through the views):
// a joint account in both files, a savings account of each, their child's savings account, social
// investments above the doubled exemption, venture capital of each (the declarant's of kind "12",
// the partner's of kind "11", whose kind the user gives) and a securities account, dividend tax
// of each. After the personal data, "Gegevens overnemen" places the accounts in box 3 and the
// dividend tax among the amounts to set off; their screens show the rows with their marks, the
// division, the credits and the amount due of both count them, and the saved return keeps them.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/walks/prefill/joint/JointWalk.h"

namespace {

class CoupleWalk : public JointWalk {
protected:
    static constexpr const char* kBank = "aangever.box3.bank.rekInNederland.";
    static constexpr const char* kMaatsch =
        "aangever.box3.beleg.blkBelegMetVrijstelling.rekMaatschBelegging.";
    static constexpr const char* kDurfkap =
        "aangever.box3.beleg.blkBelegMetVrijstelling.rekDurfkapBelegging.";
    static constexpr const char* kAndere =
        "aangever.box3.beleg.blkAndereBeleggingen.rekAndereBelegging.";
    static constexpr const char* kDividend =
        "aangever.teVerrekenenBedragen.teVerrekenenDividendOfKansspelbelasting.dividendbelasting.";

    // From the imported couple's first screen to the take-over: the address, married the whole
    // year, a joint return with the partner; every screen confirmed.
    void ToTheTakeOver() {
        ASSERT_NO_FATAL_FAILURE(PrefilledToAddress("Kerkstraat 12", "7311AA", "Apeldoorn"));
        EXPECT_TRUE(Answer("aangever.persoon.rekOvixVraag", 'J'));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "BURGSTAT");
        EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.getrouwdVraag", 'J'));
        EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.getrouwd.heleJaarVraag", 'J'));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "PARTNER");
        EXPECT_TRUE(Answer("partner.persoon.berichtKorvandelVraag", 'N'));
        EXPECT_TRUE(Answer("aangever.partnerAangifteVraag", 'J'));
        EXPECT_TRUE(Answer("aangever.gezamenlijkeAangifteVraag", 'J'));
        EXPECT_TRUE(Answer("partner.persoon.rekNieuwVraag", 'N'));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    }
    // What the joint take-over placed, in the order of the lists: the declarant's accounts, his
    // securities, then the partner's accounts (the joint account only once, from his list) and
    // her securities.
    void Overgenomen() {
        const std::string ja = EVariant(true).Get();
        struct Rij {
            std::string pad;
            const char* nummer;
            long saldo;
        } rijen[] = {
            {std::string(kBank) + "regels(0).", "987654321", 24000},
            {std::string(kBank) + "regels(1).", "444000111", 30000},
            {std::string(kBank) + "regels(2).", "555000111", 3000},
            {std::string(kBank) + "regels(3).", "444000222", 20000},
            {std::string(kMaatsch) + "regels(0).", "777000111", 120000},
            {std::string(kDurfkap) + "regels(0).", "777000222", 20000},
            {std::string(kDurfkap) + "regels(1).", "777000444", 30000},
            {std::string(kAndere) + "regels(0).", "777000333", 25000},
        };
        for (const Rij& r : rijen) {
            EXPECT_EQ(Raw(r.pad + "sRekeningNr"), r.nummer) << r.pad;
            EXPECT_EQ(Raw(r.pad + "specificatie.saldo.wBedrag"), EVariant(r.saldo).Get()) << r.pad;
            EXPECT_EQ(Raw(r.pad + "bVooringevuld"), ja) << r.pad;
        }
        EXPECT_EQ(Raw(std::string(kBank) + "regels(4).sRekeningNr"), "");
        // The marks: the joint account is in both files; the child's account counts with the
        // parents, who both have full parental authority, so its details need no checking.
        const std::string gezamenlijk = std::string(kBank) + "regels(0).";
        EXPECT_EQ(Raw(gezamenlijk + "bOvixRekKomtVoorInAangever"), ja);
        EXPECT_EQ(Raw(gezamenlijk + "bOvixRekKomtVoorInPartner"), ja);
        EXPECT_EQ(Raw(gezamenlijk + "sIndicatieGezamenlijkBelang"), "02");
        EXPECT_EQ(Raw(gezamenlijk + "specificatie.bDone"), ja);
        const std::string kind = std::string(kBank) + "regels(2).";
        EXPECT_EQ(Raw(kind + "bIsRekeningKind"), ja);
        EXPECT_EQ(Raw(kind + "bRekeningControleOuderlijkGezag"), ja);
        EXPECT_EQ(Raw(kind + "specificatie.bDone"), ja);
        EXPECT_EQ(Raw(std::string(kBank) + "bKindRekeningVooringevuld"), ja);
        EXPECT_EQ(Raw(std::string(kBank) + "regels(3).bOvixRekKomtVoorInPartner"), ja);
        // Venture capital of kind "12" is an indirect investment; kind "11" waits for the user.
        EXPECT_EQ(
            Raw(std::string(kDurfkap) + "regels(0).specificatie.soortBeleggingVraag.cAntwoord"),
            "I");
        for (const char* vraag : {"bezittingenVraag", "vrijstellingBox3Vraag",
                                  "belegMetVrijstellingVraag", "andereBeleggingenVraag"})
            EXPECT_EQ(Raw(std::string("aangever.box3.") + vraag + ".cAntwoord"), "J") << vraag;
        // The dividend tax of each, the declarant's first, with its amount.
        struct Dividend {
            const char* nummer;
            long bedrag;
            const char* houder;
        } dividenden[] = {{"777000333", 90, "bIsRekeningAangever"},
                          {"777000444", 45, "bIsRekeningPartner"}};
        for (int i = 0; i < 2; ++i) {
            const std::string rij = std::string(kDividend) + "regels(" + std::to_string(i) + ").";
            EXPECT_EQ(Raw(rij + "rekening.sNr"), dividenden[i].nummer);
            EXPECT_EQ(Raw(rij + "wOvixSaldo"), EVariant(dividenden[i].bedrag).Get());
            EXPECT_EQ(Raw(rij + "wBedrag"), EVariant(dividenden[i].bedrag).Get());
            EXPECT_EQ(Raw(rij + dividenden[i].houder), ja) << rij;
        }
        EXPECT_TRUE(Bool(Value("aangever.ovix.bPartnerStroomMeenemen")));
    }

    // The amount due of both, worked out by hand for 2012 (brackets 18,945 and 33,863; tax 1.95%
    // and 10.80% in the first two brackets, 42% in the third, each bracket rounded down; premiums
    // 31.15% up to 33,863, rounded down once).
    //
    // Box 3 of the household: bank accounts 24,000 (the joint account once, in full: both hold
    // it) + 30,000 + 3,000 (the child's) + 20,000 = 77,000; other investments 25,000; social
    // investments 120,000, of which the doubled limit of 112,840 is exempt and 7,160 counts;
    // venture capital 20,000 + 30,000 = 50,000, all exempt. Assets 77,000 + 25,000 + 7,160 =
    // 109,160, less twice the tax-free capital of 21,139 = 42,278: a base of 66,882. The couple
    // divides it 40,000 to him and 26,882 to her: yields 4% of each, rounded down, 1,600 and
    // 1,075 (of 1,075.28), taxed at 30%: 480 and 322 (of 322.50).
    //
    // Exempt investments follow that division (rounded to the euro, the partner the rest): social
    // 112,840 x 40,000 / 66,882 = 67,486 (of 67,486.02) and 45,354; venture capital directly
    // exempt only kind D, the partner's 30,000: 17,942 (of 17,942.05) and 12,058. Credits of
    // 0.7%, rounded up: 472.40 -> 473 and 317.48 -> 318; 125.59 -> 126 and 84.41 -> 85.
    //
    // Declarant, born 1966, wage 42,000: tax 369 + 1,611 + (42,000 - 33,863) x 42% = 3,417:
    // 5,397; premiums 33,863 x 31.15% = 10,548; box 3 480. Credits: general 2,033, labour 1,611,
    // investments 473 + 126: 4,243. Withheld 13,000 and his dividend tax 90. Due 5,397 + 10,548
    // + 480 - 4,243 - 13,090 = -908: 908 back.
    //
    // Partner, born 1968, wage 26,000: tax 369 + 7,055 x 10.80% = 761: 1,130; premiums 26,000 x
    // 31.15% = 8,099; box 3 322. Credits: general 2,033, labour 1,611 (161 + 16,705 x 12.32% is
    // above the maximum), the combination credit of the lower earner with a child under 12,
    // 1,024 + (26,000 - 4,814) x 4% = 1,871.44 -> 1,872 (below its maximum of 2,133), and the
    // investments 318 + 85: 5,919. Withheld 3,500 and her dividend tax 45. Due 1,130 + 8,099 +
    // 322 - 5,919 - 3,545 = 87 to pay.
    void TeBetalen() {
        struct Regel {
            const char* pad;
            long aangever, partner;
        } regels[] = {
            {"verdeling.box3.grondslagBox3.Bedrag()", 40000, 26882},
            {"verdeling.box3.maatschBel.Bedrag()", 67486, 45354},
            {"verdeling.box3.durfkapBel.Bedrag()", 17942, 12058},
            {"overzicht.overzichtBox1.InkomstenUitWerkEnWoning()", 42000, 26000},
            {"overzicht.overzichtAanslag.InkBelBox1()", 5397, 1130},
            {"overzicht.overzichtAanslag.PVBelasting()", 10548, 8099},
            {"overzicht.overzichtAanslag.AanslagInkBox3()", 480, 322},
            {"korting.MaatschappelijkeBeleggingen()", 473, 318},
            {"korting.BeleggingenInDurfkapitaal()", 126, 85},
            {"korting.StandaardHeffingsKortingen()", 4243, 5919},
            {"teVerrekenenBedragen.BERTeVerrekenenDividendEnKansspelbelasting()", 90, 45},
            {"overzicht.overzichtAanslag.AanslagLoonheffing()", 13090, 3545},
            {"overzicht.overzichtAanslag.AanslagVerschZQNaVoorlAanslag()", -908, 87},
        };
        for (const Regel& r : regels) {
            EXPECT_EQ(Value(std::string("aangever.") + r.pad).Get(), EVariant(r.aangever).Get())
                << r.pad;
            EXPECT_EQ(Value(std::string("partner.") + r.pad).Get(), EVariant(r.partner).Get())
                << r.pad;
        }
    }
};

TEST_F(CoupleWalk, TheCouplesAccountsAndDividendTaxAreTakenOverDividedAndKept) {
    ASSERT_NO_FATAL_FAILURE(ImportThroughAppl("beleggers-paar.ZQV2012"));
    ASSERT_NO_FATAL_FAILURE(ToTheTakeOver());

    // Nothing is taken over before the task's OK.
    ASSERT_EQ(ActiveScript(), "OVERNEM");
    EXPECT_EQ(Raw(std::string(kBank) + "regels(0).sRekeningNr"), "");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(Overgenomen());

    // Box 3: the questions the file answered, the three left to the couple. Worked out by hand
    // (see TeBetalen): assets 109,160, base 66,882, yield 4% of it 2,675 (of 2,675.28).
    ASSERT_TRUE(main->doTask(Task("BOX3")));
    ASSERT_EQ(ActiveScript(), "BOX3");
    EXPECT_TRUE(Answer("aangever.box3.tweedeWoningVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.box3.overigeBezittingenVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.box3.schuldenVraag", 'N'));
    EXPECT_EQ(Value("aangever.box3.TotaalBezit()").Get(), EVariant(109160).Get());
    EXPECT_EQ(Value("aangever.box3.GrondslagVoordeelSparenBeleggen()").Get(),
              EVariant(66882).Get());
    EXPECT_EQ(Value("aangever.box3.Totaal()").Get(), EVariant(2675).Get());
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    // The bank accounts under the line that says where they come from, each checked already.
    ASSERT_EQ(ActiveScript(), "B3BANK");
    const std::string bank = kBank;
    EXPECT_TRUE(Bool(Value(bank + "regels(0).VISEersteRegelOvix()")));
    for (const char* rij : {"regels(0).", "regels(1).", "regels(2).", "regels(3)."})
        EXPECT_TRUE(Bool(Value(bank + rij + "VISWijzVooringevuld()"))) << rij;
    EXPECT_EQ(Shows(bank + "regels(0).Waarde()"), "24.000");
    EXPECT_EQ(Shows(bank + "regels(2).Waarde()"), "3.000");
    EXPECT_EQ(Shows("aangever.box3.bank.Totaal()"), "77.000");
    EXPECT_TRUE(Answer("aangever.box3.bank.rekInBuitenlandVraag", 'N'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    // The investments: the social block above its doubled limit; each venture row waits for its
    // details to be checked, the partner's for its kind (a direct investment, D).
    ASSERT_EQ(ActiveScript(), "B3BELEG");
    const std::string maatsch = kMaatsch;
    const std::string durf = kDurfkap;
    EXPECT_EQ(Shows(maatsch + "regels(0).Waarde()"), "120.000");
    EXPECT_EQ(Shows(maatsch + "TotaalVrijgest()"), "112.840");
    EXPECT_EQ(Shows(maatsch + "TotaalNietVrijgest()"), "7.160");
    EXPECT_TRUE(Bool(Value(durf + "regels(0).VISEersteRegelOvix()")));
    EXPECT_EQ(Shows(durf + "regels(1).Waarde()"), "30.000");
    EXPECT_EQ(Shows(std::string(kAndere) + "regels(0).Waarde()"), "25.000");
    EXPECT_FALSE(main->doOk()) << "the venture details are not checked yet";
    Shown();
    for (const char* rij : {"regels(0).", "regels(1)."}) {
        BaseController* knop = Field(durf + rij + "specificatie.bDone");
        ASSERT_NE(knop, nullptr) << rij;
        knop->View()->Clicked();
        ScreenController* details = ScreenController::getScreenController();
        ASSERT_NE(details, main.get()) << rij;
        if (std::string(rij) == "regels(1).") {
            EXPECT_TRUE(Choose(durf + rij + "specificatie.soortBeleggingVraag.cAntwoord", 'D'));
        }
        EXPECT_TRUE(details->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ScreenController::getScreenController(), main.get());
    }
    EXPECT_EQ(Shows(durf + "TotaalVrijgest()"), "50.000");
    EXPECT_EQ(Value(durf + "TotaalVrijgestDirect()").Get(), EVariant(30000).Get());
    EXPECT_EQ(Shows("aangever.box3.beleg.Totaal()"), "32.160");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    // The dividend tax of each beside what the file says was withheld.
    ASSERT_TRUE(main->doTask(Task("DIVIDEND")));
    ASSERT_EQ(ActiveScript(), "DIVIDEND");
    EXPECT_EQ(Shows(std::string(kDividend) + "regels(0).rekening.sNr"), "777000333");
    EXPECT_EQ(Shows(std::string(kDividend) + "regels(0).wOvixSaldo"), "90");
    EXPECT_EQ(Shows(std::string(kDividend) + "regels(1).rekening.sNr"), "777000444");
    EXPECT_EQ(Shows(std::string(kDividend) + "regels(1).wOvixSaldo"), "45");

    // The division: the base 40,000 to him and the rest to her; each sets off his own dividend
    // tax.
    ASSERT_NO_FATAL_FAILURE(OkTot("VERDEEL"));
    // Beside the parts, each line shows the whole amount the two divide: the base of 66,882
    // (see TeBetalen) and the dividend tax of both, 90 + 45 = 135.
    EXPECT_EQ(Shows("aangever.box3.GrondslagVoordeelSparenBeleggen()"), "66.882");
    EXPECT_EQ(Shows(std::string(kDividend) + "Bedrag()"), "135");
    EXPECT_TRUE(Type("aangever.verdeling.box3.grondslagBox3.wBedrag", "40000"));
    EXPECT_TRUE(Type("partner.verdeling.box3.grondslagBox3.wBedrag", "26882"));
    EXPECT_TRUE(Type("aangever.verdeling.dividendBelasting.wBedrag", "90"));
    EXPECT_TRUE(Type("partner.verdeling.dividendBelasting.wBedrag", "45"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    // The credit screens: no parental leave, no Wajong; their child of 9 lived with her, the
    // lower earner.
    ASSERT_EQ(ActiveScript(), "KORTING");
    EXPECT_TRUE(Answer("aangever.korting.opnameVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.korting.wajongVraag", 'N'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "KORTING");
    ASSERT_FALSE(TaskController::ActiveTask()->IsAangeverTask()) << "the partner's";
    EXPECT_TRUE(Answer("partner.korting.kindGeborenNaVraag", 'J'));
    EXPECT_TRUE(Answer("partner.korting.minstens6maandenVraag", 'J'));
    EXPECT_TRUE(Answer("partner.korting.opnameVraag", 'N'));
    EXPECT_TRUE(Answer("partner.korting.wajongVraag", 'N'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(TeBetalen());

    // The declarant's printed return lists every taken-over row in its section (an exempt part
    // with the non-exempt rest where one remains) and both dividend rows.
    const std::string afdruk = PrintedText('A');
    const struct {
        const char* begin;
        const char* bedrag;
    } regels[] = {
        {"Kinderspaarrekening           555000111", "3.000"},
        {"Internetsparen                444000222", "20.000"},
        {"Groenfonds                    777000111", "120.000"},
        {"Vrijgesteld deel maatschappelijke beleggingen", "112.840"},
        {"Niet-vrijgesteld deel", "7.160"},
        {"Startersfonds                 777000444", "30.000"},
        {"Vrijgesteld deel durfkapitaal en cultuurfondsen", "50.000"},
        {"Effectendepot                 777000333", "25.000"},
        {"Participatiebank              777000444", "45"},
        {"Grondslag sparen en beleggen  ", "66.882"},
    };
    for (const auto& regel : regels) {
        const size_t begin = afdruk.find(std::string("\n") + regel.begin);
        ASSERT_NE(begin, std::string::npos) << regel.begin << "\n" << afdruk;
        const std::string lijn = afdruk.substr(begin + 1, afdruk.find('\n', begin + 1) - begin - 1);
        EXPECT_EQ(lijn.substr(lijn.find_last_of(' ') + 1), regel.bedrag) << lijn;
    }

    // A second run of the stage changes nothing; the saved return keeps it all.
    EXPECT_TRUE(Bool(Value("aangever.ovix.ACTDoVoorinvullenAlleFiscaleSchermen()")));
    ASSERT_NO_FATAL_FAILURE(Overgenomen());
    ASSERT_NO_FATAL_FAILURE(TeBetalen());
    ASSERT_NO_FATAL_FAILURE(Restart(SavedFile()));
    SCOPED_TRACE("reopened");
    ASSERT_NO_FATAL_FAILURE(Overgenomen());
    EXPECT_EQ(Raw(durf + "regels(1).specificatie.soortBeleggingVraag.cAntwoord"), "D");
    ASSERT_NO_FATAL_FAILURE(TeBetalen());
}

// The couple's file with thirty-seven more accounts of the declarant's, written into a copy: his
// forty take every row of box 3's bank list that the take-over writes, so the partner's own
// account (444000222) finds none. The take-over names it to the user, with where to enter it,
// and the bank screen says that one account did not fit.
TEST_F(CoupleWalk, AnAccountThatFindsNoRowIsNamedAtTheTakeOver) {
    std::ifstream in(std::string(VELMORA_PREFILL_FIXTURES) + "/beleggers-paar.ZQV2012");
    std::stringstream bestand;
    bestand << in.rdbuf();
    std::string xml = bestand.str();
    std::string meer;
    for (int i = 0; i < 37; ++i)
        meer += "<Bankrekening><NaamBank>Spaarbank Noord</NaamBank><RekeningNummer>6000000" +
                std::to_string(10 + i) +
                "</RekeningNummer><Omschrijving>Spaarrekening</Omschrijving><BSN>111222333</BSN>"
                "<IndicatieGezamenlijkBelang>01</IndicatieGezamenlijkBelang><BeginSaldo>100"
                "</BeginSaldo></Bankrekening>";
    const std::size_t na = xml.find("</Bankrekening>") + std::string("</Bankrekening>").size();
    xml.insert(na, meer);
    const std::string pad = importDir.file("veel-rekeningen.ZQV2012");
    std::ofstream(pad, std::ios::binary) << xml;
    ASSERT_EQ(appl->ImportVoorinvulGegevens(pad.c_str()), 5) << ::testing::PrintToString(Shown());

    ASSERT_NO_FATAL_FAILURE(ToTheTakeOver());
    ASSERT_EQ(ActiveScript(), "OVERNEM");
    Shown();
    ASSERT_TRUE(main->doOk());
    const std::vector<std::string> getoond = Shown();
    ASSERT_EQ(getoond.size(), 1u) << ::testing::PrintToString(getoond);
    EXPECT_NE(getoond[0].find("heeft daarom rekening 444000222 bij Internetbank niet overgenomen"),
              std::string::npos)
        << getoond[0];
    for (int i = 0; i < 41; ++i)
        EXPECT_NE(Raw(std::string(kBank) + "regels(" + std::to_string(i) + ").sRekeningNr"),
                  "444000222");
    EXPECT_TRUE(Bool(Value("aangever.box3.bank.VISRekeningenNietOvergenomen()")));
}

}  // namespace

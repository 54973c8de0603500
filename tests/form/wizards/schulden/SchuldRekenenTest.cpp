// The debts wizard's computations as tables: the passes of the take-over, the offer, the
// interest cap, the surplus-value latch, the labels of a debt's screens, the split between the
// main residence and box 3, the division over purposes, the choice of an outcome's source, the
// totals and the values of the outgoing message.

#include "form/wizards/SchuldRekenen.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <string>

#include "runtime/blocks/RegelKit.h"
#include "runtime/values/Valuta.h"

namespace {

using schuld::Deel;
using schuld::Label;
using schuld::Vorm;

TEST(SchuldRekenen, PassesTakeMortgagesFirstAndNextYearDebtsBeforeTheOthers) {
    // {hypotheek, volgend jaar} -> the one pass that takes it.
    const struct {
        bool hypotheek, volgendJaar;
        int pas;
    } gevallen[] = {{true, true, 0}, {true, false, 1}, {false, true, 2}, {false, false, 3}};
    for (const auto& g : gevallen)
        for (int pas = 0; pas < 5; ++pas)
            EXPECT_EQ(schuld::InPas(pas, g.hypotheek, g.volgendJaar), pas == g.pas)
                << g.hypotheek << g.volgendJaar << pas;
}

TEST(SchuldRekenen, OfferByTheStoredAnswer) {
    const struct {
        char antwoord;
        bool klaar, zichtbaar, bewaar;
    } gevallen[] = {{'J', false, true, false}, {'J', true, true, false},
                    {'N', true, false, false}, {'\0', false, false, false},
                    {' ', true, true, true},   {'\0', true, true, true}};
    for (const auto& g : gevallen) {
        const schuld::Gebruik r = schuld::GebruikWizard(g.antwoord, g.klaar);
        EXPECT_EQ(r.zichtbaar, g.zichtbaar) << g.antwoord << g.klaar;
        EXPECT_EQ(r.bewaarJa, g.bewaar) << g.antwoord << g.klaar;
    }
}

TEST(SchuldRekenen, InterestCapIsNotHeldAtZero) {
    ValutaClass valuta;
    const EVariant leeg(WS_BEDRAG);
    const struct {
        EVariant rente, vooruit, depot, plafond;
    } gevallen[] = {
        {EVariant(8000), leeg, leeg, EVariant(8000)},
        {EVariant(8000), EVariant(1000), leeg, EVariant(7000)},
        {EVariant(8000), EVariant(1000), EVariant(7500), EVariant(-500)},
        {leeg, leeg, leeg, leeg},
    };
    for (const auto& g : gevallen) {
        const EVariant r = schuld::PlafondRente(g.rente, g.vooruit, g.depot);
        EXPECT_EQ(r.IsNil(), g.plafond.IsNil());
        if (!g.plafond.IsNil()) {
            EXPECT_EQ(r.Get(), g.plafond.Get());
        }
    }
}

TEST(SchuldRekenen, SurplusValueLatch) {
    const struct {
        bool hoofdverblijf, beantwoord, latch, tonen, zetten;
    } gevallen[] = {
        {false, false, false, false, false},  // not for the main residence
        {false, true, true, false, false},
        {true, false, false, true, true},   // first time: shown, latch set
        {true, false, true, true, false},   // latch already set: no second write
        {true, true, false, false, false},  // qualifies only after the answer
        {true, true, true, true, false},    // showed them before: keeps showing
    };
    for (const auto& g : gevallen) {
        const schuld::Overwaarde o = schuld::ToonOverwaarde(g.hoofdverblijf, g.beantwoord, g.latch);
        EXPECT_EQ(o.tonen, g.tonen) << g.hoofdverblijf << g.beantwoord << g.latch;
        EXPECT_EQ(o.zetten, g.zetten) << g.hoofdverblijf << g.beantwoord << g.latch;
    }
}

TEST(SchuldRekenen, InterestWordingAndShareLabels) {
    const std::string pn = "uw huisgenoot";
    EXPECT_EQ(schuld::DeOfDeelVanBetaaldeRente(Deel::Geen, 2012, pn), "de betaalde rente in 2012");
    EXPECT_EQ(schuld::DeOfDeelVanBetaaldeRente(Deel::Partner, 2012, pn),
              "het deel van de betaalde rente in 2012 van uw huisgenoot");
    EXPECT_EQ(schuld::DeOfDeelVanBetaaldeRente(Deel::Samen, 2012, "Els"),
              "het deel van de betaalde rente in 2012 van u en Els");
    EXPECT_EQ(schuld::DeOfDeelVanBetaaldeRente(Deel::Eigen, 2012, "Els"),
              "uw deel van de betaalde rente in 2012");
    const std::string min = ", verminderd met de depotrente";
    const struct {
        Label label;
        Deel deel;
        const char* verwacht;
    } gevallen[] = {
        {Label::WaardeOpBegin, Deel::Eigen, "Uw deel van de schuld op 01-01-2012"},
        {Label::WaardeOpEinde, Deel::Samen, "Deel van de schuld op 01-01-2012 van u en Els"},
        {Label::WaardeOpBegin, Deel::Partner, "Deel van de schuld op 01-01-2012 van Els"},
        {Label::BetaaldeRenteHoofdletter, Deel::Eigen,
         "Uw deel van de betaalde rente in 2012, verminderd met de depotrente"},
        {Label::BetaaldeRenteHoofdletter, Deel::Partner,
         "Deel van de betaalde rente in 2012, verminderd met de depotrente van Els"},
        {Label::DeelVanDeWaarde, Deel::Eigen, "uw deel van de schuld "},
        {Label::DeelVanDeWaarde, Deel::Samen, "het deel van de schuld van u en Els"},
        {Label::BetaaldeRente, Deel::Partner, "het deel van de betaalde rente in 2012 van Els"},
        {Label::BetaaldeRente, Deel::Geen, ""},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(schuld::DeelLabel(g.label, g.deel, "01-01-2012", 2012, min, "Els"), g.verwacht);
}

TEST(SchuldRekenen, ReductionsWithAndWithoutComma) {
    const struct {
        bool vooruit, depot;
        Vorm vorm;
        const char* verwacht;
    } gevallen[] = {
        {false, false, Vorm::Komma, ""},
        {true, false, Vorm::Komma, ", verminderd met de vooruitbetaalde rente"},
        {false, true, Vorm::ZonderKomma, " verminderd met de depotrente"},
        {true, true, Vorm::ZonderKomma,
         " verminderd met de vooruitbetaalde rente en de depotrente"},
        {true, true, Vorm::TussenKomma,
         ", verminderd met de vooruitbetaalde rente en de depotrente,"},
        {true, false, Vorm::TussenKomma, ", verminderd met de vooruitbetaalde rente,"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(schuld::Verminderd(g.vooruit, g.depot, g.vorm), g.verwacht);
}

// An amount's text for comparing: "-" for empty.
std::string Tk(const EVariant& v) {
    return v.IsNil() ? "-" : v.Get();
}

TEST(SchuldRekenen, SituationCodesAndTheNamesOfTheOtherPart) {
    const struct {
        bool overwaarde, overig, consumptief;
        int code;
        const char *regel1, *regel2, *klein;
    } gevallen[] = {
        {true, true, true, 7, "Ander", "deel", "ander deel"},
        {true, true, false, 6, "Ander", "deel", "ander deel"},
        {true, false, true, 5, "Ander", "deel", "ander deel"},
        {false, true, true, 4, "Deel ander", "bestedingsdoel", "deel ander bestedingsdoel"},
        {false, false, true, 3, "Deel consumptieve", "uitgaven", "deel consumptieve uitgaven"},
        {false, true, false, 2, "Deel overige", "onroerende zaak", "deel overige onroerende zaak"},
        {true, false, false, 1, "Ander", "deel", "ander deel"},
        {false, false, false, -1, "", "", ""},
    };
    for (const auto& g : gevallen) {
        const int code = schuld::SituatieCode(g.overwaarde, g.overig, g.consumptief);
        EXPECT_EQ(code, g.code) << g.overwaarde << g.overig << g.consumptief;
        const schuld::AnderDeelNaam n = schuld::AnderDeelTekst(code);
        EXPECT_STREQ(n.regel1, g.regel1) << code;
        EXPECT_STREQ(n.regel2, g.regel2) << code;
        EXPECT_STREQ(n.kleineLetter, g.klein) << code;
    }
}

TEST(SchuldRekenen, ProportionalInterestIsRoundedUpAndTheRestGoesToTheOtherPart) {
    ValutaClass valuta;
    const EVariant leeg(WS_BEDRAG);
    const struct {
        EVariant hoofd, plafond, rente;
        const char *hoofdRente, *anderRente;
    } gevallen[] = {
        {EVariant(100000), EVariant(300000), EVariant(1000), "334", "666"},  // 333.33 up
        {EVariant(150000), EVariant(300000), EVariant(1000), "500", "500"},  // a whole euro
        {EVariant(150006), EVariant(300000), EVariant(1000), "501", "499"},  // just past it
        {EVariant(150001), EVariant(300000), EVariant(1000), "500",
         "500"},  // below a cent: dropped
        // 2,998.01 lies just below itself as a double (2998.0099...): a cent still rounds up, as
        // everywhere in the model.
        {EVariant(290130), EVariant(300000), EVariant(3100), "2999", "101"},
        {EVariant(100000), EVariant(300000), EVariant(3000), "1000", "2000"},
        {EVariant(0), EVariant(300000), EVariant(1000), "0", "1000"},
        {EVariant(100000), EVariant(0), EVariant(1000), "-", "1000"},  // a cap of 0
        {EVariant(100000), leeg, EVariant(1000), "-", "1000"},
        {EVariant(100000), EVariant(300000), leeg, "-", "-"},
    };
    for (const auto& g : gevallen) {
        const EVariant h = schuld::RenteHoofdverblijf(g.hoofd, g.plafond, g.rente);
        EXPECT_EQ(Tk(h), g.hoofdRente) << Tk(g.hoofd) << "/" << Tk(g.plafond);
        EXPECT_EQ(Tk(schuld::AnderDeelRente(g.rente, h)), g.anderRente) << Tk(g.hoofd);
    }
}

TEST(SchuldRekenen, SplitChecksHoldOnlyOnPartsFilledWithZero) {
    ValutaClass valuta;
    const EVariant l(WS_BEDRAG), n(0), v(500);
    using Drie = std::array<EVariant, 3>;
    const struct {
        int code;
        Drie ander, hoofd;
        bool zelf;
        EVariant zelfHoofd, plafond;
        bool fout, bijHoofd, bijAnder, volHoofd, volAnder;
    } gevallen[] = {
        // Code 2 with the three other parts 0: the error; left empty: nothing.
        {2, {n, n, n}, {v, v, v}, true, v, v, true, false, false, true, false},
        {2, {l, l, l}, {v, v, v}, true, v, v, false, false, false, true, false},
        {2, {n, n, l}, {v, v, l}, false, l, v, false, false, false, false, false},
        // Surplus value only, all on the main residence: the additional-borrowing warning, not
        // the full-interest one.
        {1, {n, n, n}, {v, v, v}, true, v, v, false, true, false, false, false},
        {1, {v, v, v}, {n, n, n}, true, n, v, false, false, true, false, true},
        // No interest paid: neither full-interest warning.
        {3, {v, v, n}, {v, v, n}, true, n, n, false, false, false, false, false},
        // The user's interest split does not apply: no interest warning.
        {3, {v, v, l}, {v, v, l}, false, l, v, false, false, false, false, false},
        {-1, {n, n, n}, {n, n, n}, true, n, v, false, false, false, false, false},
    };
    for (const auto& g : gevallen) {
        const schuld::SplitMeldingen m =
            schuld::SplitControles(g.code, g.ander, g.hoofd, g.zelf, g.zelfHoofd, g.plafond);
        const std::string wat = "code " + std::to_string(g.code) + " " + Tk(g.ander[0]);
        EXPECT_EQ(m.anderBestedingsdoelNul, g.fout) << wat;
        EXPECT_EQ(m.bijleenHoofdverblijf, g.bijHoofd) << wat;
        EXPECT_EQ(m.bijleenAnderDeel, g.bijAnder) << wat;
        EXPECT_EQ(m.renteVolledigHoofdverblijf, g.volHoofd) << wat;
        EXPECT_EQ(m.renteVolledigAnderDeel, g.volAnder) << wat;
    }
}

TEST(SchuldRekenen, DivisionSurplusValueAndTotalsChecks) {
    ValutaClass valuta;
    const EVariant l(WS_BEDRAG);
    // Surplus value: the cap less the parts, held at 0; empty parts subtract nothing.
    EXPECT_EQ(
        Tk(schuld::OverwaardeOp0101(EVariant(200000), {EVariant(150000), l, EVariant(40000)})),
        "10000");
    EXPECT_EQ(Tk(schuld::OverwaardeOp0101(EVariant(200000), {EVariant(170000), EVariant(40000)})),
              "0");
    EXPECT_EQ(Tk(schuld::OverwaardeOp0101(EVariant(200000), {l, l})), "200000");
    const struct {
        EVariant somB, somE, capB, capE;
        bool rest, hoger, lager;
    } gevallen[] = {
        {EVariant(20000), EVariant(19000), EVariant(20000), EVariant(19000), false, false, false},
        {EVariant(19000), EVariant(19000), EVariant(20000), EVariant(19000), false, false, true},
        {EVariant(21000), EVariant(19000), EVariant(20000), EVariant(19000), false, true, false},
        {EVariant(20000), EVariant(18000), EVariant(20000), EVariant(19000), false, false, true},
        // A rest may stay undivided (shares of a substantial interest, surplus value).
        {EVariant(19000), EVariant(18000), EVariant(20000), EVariant(19000), true, false, false},
        {EVariant(21000), EVariant(18000), EVariant(20000), EVariant(19000), true, true, false},
        // An empty cap or sum raises nothing at that date.
        {l, EVariant(19000), l, EVariant(19000), false, false, false},
        {EVariant(5), l, l, l, false, false, false},
    };
    for (const auto& g : gevallen) {
        const schuld::DelingFouten f =
            schuld::DelingControles(g.somB, g.somE, g.capB, g.capE, g.rest);
        EXPECT_EQ(f.hoger, g.hoger) << Tk(g.somB) << " " << Tk(g.somE) << " " << g.rest;
        EXPECT_EQ(f.lager, g.lager) << Tk(g.somB) << " " << Tk(g.somE) << " " << g.rest;
    }
}

// The parts a user typed for one amount against that amount (the case of a mortgage of 200,000
// with 12,000 interest, and 10,710 after prepaid and deposit interest): more is an error, less a
// warning once both parts are typed; an empty part adds nothing, and nothing holds on an empty
// amount or while nothing is typed.
TEST(SchuldRekenen, PartsAgainstTheAmountTheySplit) {
    ValutaClass valuta;
    const EVariant l(WS_BEDRAG);
    const struct {
        EVariant hoofd, ander, teVerdelen;
        bool hoger, lager;
    } gevallen[] = {
        {EVariant(160000), EVariant(40000), EVariant(200000), false, false},
        {EVariant(9600), EVariant(2400), EVariant(12000), false, false},
        {EVariant(9600), EVariant(3000), EVariant(12000), true, false},
        {EVariant(10600), EVariant(2000), EVariant(12000), true, false},
        {EVariant(9600), EVariant(2000), EVariant(12000), false, true},
        {EVariant(9600), EVariant(2400), EVariant(10710), true, false},
        {EVariant(8568), EVariant(2142), EVariant(10710), false, false},
        {EVariant(8568.50), EVariant(2141.49), EVariant(10710), false, true},
        {EVariant(0), EVariant(0), EVariant(0), false, false},
        // One part typed: above the amount on its own is already wrong; below it, the empty
        // part has its own message.
        {EVariant(13000), l, EVariant(12000), true, false},
        {EVariant(9600), l, EVariant(12000), false, false},
        {l, l, EVariant(12000), false, false},
        {EVariant(9600), EVariant(3000), l, false, false},
    };
    for (const auto& g : gevallen) {
        const schuld::DelenTegenBedrag d = schuld::DelenControle({g.hoofd, g.ander}, g.teVerdelen);
        const std::string wat = Tk(g.hoofd) + " + " + Tk(g.ander) + " / " + Tk(g.teVerdelen);
        EXPECT_EQ(d.hoger, g.hoger) << wat;
        EXPECT_EQ(d.lager, g.lager) << wat;
    }
    // The division's amounts in words: the dates whose balance is asked.
    EXPECT_EQ(schuld::TeVerdelenSchuld("\x80 20.000", "\x80 19.000"),
              "\x80 20.000 op 1 januari en \x80 19.000 op 31 december");
    EXPECT_EQ(schuld::TeVerdelenSchuld("", "\x80 19.000"), "\x80 19.000 op 31 december");
    EXPECT_EQ(schuld::TeVerdelenSchuld("\x80 20.000", ""), "\x80 20.000 op 1 januari");
    EXPECT_EQ(schuld::TeVerdelenSchuld("", ""), "");
}

TEST(SchuldRekenen, OutcomeTakesTheFirstSourceThatApplies) {
    ValutaClass valuta;
    const EVariant l(WS_BEDRAG);
    EXPECT_EQ(
        Tk(schuld::EersteBron({{false, EVariant(1)}, {true, EVariant(2)}, {true, EVariant(3)}})),
        "2");
    // A source that applies with an empty value gives an empty outcome, not a later source.
    EXPECT_EQ(Tk(schuld::EersteBron({{true, l}, {true, EVariant(3)}})), "-");
    EXPECT_EQ(Tk(schuld::EersteBron({{true, EVariant(0)}})), "0");
    EXPECT_EQ(Tk(schuld::EersteBron({{false, EVariant(1)}})), "-");
    EXPECT_TRUE(schuld::EersteBron({}).IsBedrag());
}

TEST(SchuldRekenen, PersonsBox1PartOfAPurpose) {
    ValutaClass valuta;
    const EVariant a(100), p(40), cap(900);
    const struct {
        bool partner, doel, partnerRij, vanPersoon, vraag;
        const char* verwacht;
    } gevallen[] = {
        // The division applies: the partner row splits the debt between them.
        {false, true, true, false, true, "100"},
        {true, true, true, false, true, "40"},
        // No partner row: the first row holds the whole debt for the person of the source.
        {false, true, false, true, true, "100"},
        {true, true, false, true, true, "100"},
        {true, true, false, false, true, "-"},
        {false, true, false, false, true, "-"},
        // No division: the whole cap for the person of the source when the purpose was chosen.
        {false, false, false, true, true, "900"},
        {true, false, false, true, true, "900"},
        {true, false, false, false, true, "-"},
        {false, false, false, true, false, "-"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Tk(schuld::PersoonsDeel(
                      {g.partner, g.doel, g.partnerRij, g.vanPersoon, g.vraag, a, p, cap})),
                  g.verwacht)
            << g.partner << g.doel << g.partnerRij << g.vanPersoon << g.vraag;
}

TEST(SchuldRekenen, TotalsCountPresentAmountsAndSumFilledOnes) {
    ValutaClass valuta;
    const EVariant l(WS_BEDRAG);
    using S = schuld::Stand;
    EXPECT_FALSE(schuld::MinstensTwee({}));
    EXPECT_FALSE(schuld::MinstensTwee({S{EVariant(5), l}, S{l, l}}));
    // An end amount without a begin amount counts.
    EXPECT_TRUE(schuld::MinstensTwee({S{EVariant(5), l}, S{l, l}, S{l, EVariant(0)}}));
    EXPECT_FALSE(kit::Gevuld(EVariant::NULLVariant));
    EXPECT_TRUE(kit::Gevuld(EVariant(0)));
    EXPECT_EQ(Tk(schuld::Som({l, l})), "-");
    EXPECT_EQ(Tk(schuld::Som({l, EVariant(0), l})), "0");
    EXPECT_EQ(Tk(schuld::Som({EVariant(5), l, EVariant(-2)})), "3");
}

TEST(SchuldRekenen, MessageTextOfAmountsWhateverTheLocale) {
    ValutaClass valuta;
    // The toolkit sets the process's locale from the environment: a Dutch one writes a decimal
    // comma and groups thousands with points in printf's conversions.
    const std::string vorige = std::setlocale(LC_ALL, nullptr);
    const bool nl = std::setlocale(LC_ALL, "nl_NL.UTF-8") || std::setlocale(LC_ALL, "nl_NL.utf8");
    EVariant decimalen(1234.5);
    decimalen.SetDecimals(2);
    const struct {
        EVariant waarde;
        const char* verwacht;
    } gevallen[] = {
        {EVariant(-1500), "-1500"}, {EVariant(0), "0"},
        {EVariant(-0.0), "0"},      {EVariant(123456789012.0), "123456789012"},
        {EVariant(WS_BEDRAG), ""},  {EVariant("NL01 BANK"), "NL01 BANK"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(schuld::BerichtTekst(g.waarde), g.verwacht) << g.verwacht;
    EXPECT_EQ(schuld::BerichtTekst(decimalen), "1234,50");
    std::setlocale(LC_ALL, vorige.c_str());
    EXPECT_TRUE(nl) << "the Dutch locale is not installed";
}

}  // namespace

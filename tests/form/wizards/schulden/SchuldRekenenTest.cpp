// The debts wizard's computations as tables: the passes of the take-over, the offer, the
// interest cap, the surplus-value latch and the labels of a debt's screens.

#include "form/wizards/SchuldRekenen.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace

#pragma once

// What the debts wizard computes from values it has gathered: which pass takes a pre-filled
// debt, whether the wizard is offered, the interest cap, the surplus-value latch and the labels
// of a debt's screens. No model is read here.

#include <string>

#include "runtime/values/EVariant.h"

namespace schuld {

// The take-over runs four passes: mortgages before other debts, next-year debts first.
bool InPas(int pas, bool hypotheek, bool volgendJaar);

// Whether the wizard is offered by its stored use answer ('J', 'N' or undecided) and whether
// both returns are done with the wizards filled; an undecided answer then becomes 'J'.
struct Gebruik {
    bool zichtbaar;
    bool bewaarJa;
};
Gebruik GebruikWizard(char antwoord, bool klaar);

// The interest that may be placed: the interest paid less the prepaid and the deposit interest
// (absent amounts subtract nothing; the result is not held at 0).
EVariant PlafondRente(const EVariant& rente, const EVariant& vooruitbetaald,
                      const EVariant& depotrente);

// Whether a debt shows the surplus-value questions. They show under a debt that financed the
// main residence while the first question is unanswered, and afterwards only under the debts
// that showed them before (the latch). zetten: the latch is to be set now.
struct Overwaarde {
    bool tonen;
    bool zetten;
};
Overwaarde ToonOverwaarde(bool hoofdverblijf, bool vraagBeantwoord, bool latch);

// Whose share of a joint account is asked: none, the partner's alone, the user's and the
// partner's together, the user's own.
enum class Deel { Geen, Partner, Samen, Eigen };

// "de betaalde rente in 2012", "het deel van ... van <partner>", "uw deel van ...".
std::string DeOfDeelVanBetaaldeRente(Deel deel, int jaar, const std::string& partner);

// The labels of the share screen.
enum class Label {
    WaardeOpBegin,
    WaardeOpEinde,
    BetaaldeRenteHoofdletter,
    DeelVanDeWaarde,
    BetaaldeRente
};
// datum is the formatted date of the balance (for the two balance labels), verminderd the
// reduction that follows the year in the interest's capitalised label.
std::string DeelLabel(Label label, Deel deel, const std::string& datum, int jaar,
                      const std::string& verminderd, const std::string& partner);

// What the interest is reduced by: the prepaid interest, the deposit interest or both.
enum class Vorm {
    Komma,        // ", verminderd met ..."
    ZonderKomma,  // " verminderd met ..."
    TussenKomma,  // ", verminderd met ...,"
};
std::string Verminderd(bool vooruitbetaald, bool depotrente, Vorm vorm);

}  // namespace schuld

#pragma once

// What the debts wizard computes from values it has gathered: which pass takes a pre-filled
// debt, whether the wizard is offered, the interest cap, the surplus-value latch and the labels
// of a debt's screens. No model is read here.

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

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

// ---- The split of a debt between the main residence and box 3 ----

// What else than the main residence the debt financed, as a code: 7 surplus value, other real
// estate and consumer spending; 6 surplus value and other real estate; 5 surplus value and
// consumer spending; 4 other real estate and consumer spending; 3 consumer spending only; 2
// other real estate only; 1 surplus value only; -1 none of them.
int SituatieCode(bool overwaarde, bool overigeOnroerendeZaak, bool consumptief);

// The names of the other part on the split's screens: its two lines and the running-text form
// (empty for -1).
struct AnderDeelNaam {
    const char* regel1;
    const char* regel2;
    const char* kleineLetter;
};
AnderDeelNaam AnderDeelTekst(int code);

// The interest on the main residence in proportion to its part at 1 January: part / cap times
// the interest, rounded up to whole euros. Empty when an operand is empty or the cap is 0; the
// other part gets the rest (AnderDeelRente), so both add up to the interest.
EVariant RenteHoofdverblijf(const EVariant& hoofdverblijfBegin, const EVariant& plafondBegin,
                            const EVariant& plafondRente);
EVariant AnderDeelRente(const EVariant& plafondRente, const EVariant& hoofdverblijfRente);

// The checks of a split. anderDeel and hoofdverblijf hold the parts at 1 January, at 31
// December and of the user's interest split, each as read (empty while its row does not apply,
// and an empty part is not 0). zelfRente: the user splits the interest; zelfHoofdverblijf is
// the main-residence part of that interest.
struct SplitMeldingen {
    bool anderBestedingsdoelNul;      // error: the other part left at 0 (code other than 1)
    bool bijleenHoofdverblijf;        // surplus value only, yet all on the main residence
    bool bijleenAnderDeel;            // surplus value only, yet nothing on the main residence
    bool renteVolledigHoofdverblijf;  // all the interest on the main residence
    bool renteVolledigAnderDeel;      // none of the interest on the main residence
};
SplitMeldingen SplitControles(int code, const std::array<EVariant, 3>& anderDeel,
                              const std::array<EVariant, 3>& hoofdverblijf, bool zelfRente,
                              const EVariant& zelfHoofdverblijf, const EVariant& plafondRente);

// ---- Parts a user typed against the amount they split ----

// The parts of one amount of a debt (a balance or the interest) against that amount, the debt's
// cap: their sum above it is an error (the parts give more than the account holds), below it a
// warning (part of the amount was left out). An empty part adds nothing; the sum counts as below
// the amount only once every part is filled, as an empty part has its own message. Nothing
// holds while the amount or every part is empty. A sum already made may be given as one part.
struct DelenTegenBedrag {
    bool hoger;
    bool lager;
};
DelenTegenBedrag DelenControle(std::initializer_list<EVariant> delen, const EVariant& teVerdelen);

// ---- The division of a debt over its purposes ----

// The surplus value that burdens the debt at 1 January: the cap less the parts, in order, held
// at 0 (an empty part subtracts nothing).
EVariant OverwaardeOp0101(const EVariant& plafondBegin, std::initializer_list<EVariant> delen);

// The parts of a division against the caps: above either cap; below either cap, unless a rest
// may stay undivided (shares of a substantial interest, or surplus value fills it). A comparison
// with an empty side holds nothing.
struct DelingFouten {
    bool hoger;
    bool lager;
};
DelingFouten DelingControles(const EVariant& somBegin, const EVariant& somEinde,
                             const EVariant& plafondBegin, const EVariant& plafondEinde,
                             bool restMagBlijven);

// The amounts a division must add up to, in words: "<begin> op 1 januari en <einde> op 31
// december", each as formatted; a date whose amount is empty (its balance is not asked) is left
// out; empty when both are.
std::string TeVerdelenSchuld(const std::string& begin, const std::string& einde);

// ---- Outcomes ----

// One source of an outcome: whether it applies and its value.
struct Bron {
    bool geldt;
    EVariant waarde;
};
// The value of the first source that applies; empty (an amount) when none does.
EVariant EersteBron(std::initializer_list<Bron> bronnen);

// One person's box-1 part of a debt for a purpose split between filer and partner. doelGeldt:
// the purpose's division row applies; partnerRij: its partner row applies; vanPersoon: the
// debt's source includes this person; vraagJa: the purpose was answered yes (the whole cap then
// goes to the person when the division does not apply).
struct PersoonsDeelInvoer {
    bool partner;
    bool doelGeldt;
    bool partnerRij;
    bool vanPersoon;
    bool vraagJa;
    EVariant aangeverDeel;
    EVariant partnerDeel;
    EVariant plafond;
};
EVariant PersoonsDeel(const PersoonsDeelInvoer& in);

// ---- Spending totals ----

// An amount at 1 January and at 31 December of one debt for one total.
struct Stand {
    EVariant begin;
    EVariant einde;
};
// The begin amount is there or, when it is not, the end amount.
bool Aanwezig(const Stand& stand);
// At least two debts have an amount there (the count stops at two).
bool MinstensTwee(const std::vector<Stand>& standen);
// The sum of the amounts; empty while none is filled.
EVariant Som(const std::vector<EVariant>& bedragen);

// ---- The outgoing message ----

// A value as message text: a text as it is; an amount with the decimals it carries, a decimal
// comma, no thousands separator, a minus sign only before a nonzero digit; empty for empty.
// Whatever the locale of the process.
std::string BerichtTekst(const EVariant& waarde);

}  // namespace schuld

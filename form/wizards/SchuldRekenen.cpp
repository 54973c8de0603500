/*
 * Calculates the amounts, choices and Dutch texts of the debts wizard from the values passed in,
 * without touching the model or keeping state. Interest runs from PlafondRente, the cap, through
 * RenteHoofdverblijf to AnderDeelRente, which takes what remains. The code from SituatieCode
 * selects both the wording in AnderDeelTekst and the messages in SplitControles. An empty amount
 * is kept apart from 0 throughout: sums start empty, and a part that is not filled in holds back
 * the message that too little was divided.
 */
#include "form/wizards/SchuldRekenen.h"

#include "runtime/blocks/RegelKit.h"
#include "runtime/values/EWaarde.h"

namespace schuld {

// The four passes divide the debts without overlap: each combination of the two flags fits one
// pass. Running them from 0 to 3 puts mortgages before other debts and, within each group, those
// with volgendJaar first. A mortgage without volgendJaar is picked up in pass 1.
bool InPas(int pas, bool hypotheek, bool volgendJaar) {
    switch (pas) {
        case 0:
            return hypotheek && volgendJaar;
        case 1:
            return hypotheek && !volgendJaar;
        case 2:
            return !hypotheek && volgendJaar;
        case 3:
            return !hypotheek && !volgendJaar;
        default:
            return false;
    }
}

// An explicit answer wins and leaves the second field false. An open answer follows klaar in both
// fields, so the second is true just when the use was derived here and not answered.
Gebruik GebruikWizard(char antwoord, bool klaar) {
    if (antwoord == 'J') return {true, false};
    if (antwoord == 'N') return {false, false};
    return {klaar, klaar};
}

// Interest of 1000 with 100 prepaid and 50 from the deposit gives a cap of 850. No lower limit is
// applied here.
EVariant PlafondRente(const EVariant& rente, const EVariant& vooruitbetaald,
                      const EVariant& depotrente) {
    return rente - vooruitbetaald - depotrente;
}

// The second field is true when the question is shown while the latch is not yet set. Once the
// latch is set the question stays visible after it has been answered; without it, an answered
// question is hidden.
Overwaarde ToonOverwaarde(bool hoofdverblijf, bool vraagBeantwoord, bool latch) {
    if (!hoofdverblijf) return {false, false};
    if (vraagBeantwoord && !latch) return {false, false};
    return {true, !latch};
}

std::string DeOfDeelVanBetaaldeRente(Deel deel, int jaar, const std::string& partner) {
    const std::string j = std::to_string(jaar);
    switch (deel) {
        case Deel::Geen:
            return "de betaalde rente in " + j;
        case Deel::Partner:
            return "het deel van de betaalde rente in " + j + " van " + partner;
        case Deel::Samen:
            return "het deel van de betaalde rente in " + j + " van u en " + partner;
        case Deel::Eigen:
            break;
    }
    return "uw deel van de betaalde rente in " + j;
}

// wie stays empty for the own share, because "uw" already says whose it is. For the partner's
// share, datum "1 januari" and partner "uw partner", WaardeOpBegin gives "Deel van de schuld op 1
// januari van uw partner".
std::string DeelLabel(Label label, Deel deel, const std::string& datum, int jaar,
                      const std::string& verminderd, const std::string& partner) {
    if (deel == Deel::Geen) return "";
    const std::string j = std::to_string(jaar);
    const std::string wie = deel == Deel::Partner ? " van " + partner
                            : deel == Deel::Samen ? " van u en " + partner
                                                  : "";
    const bool eigen = deel == Deel::Eigen;
    switch (label) {
        case Label::WaardeOpBegin:
        case Label::WaardeOpEinde:
            return (eigen ? "Uw deel van de schuld op " : "Deel van de schuld op ") + datum + wie;
        case Label::BetaaldeRenteHoofdletter:
            // verminderd is pasted directly after the year, so it must bring its own space or
            // comma, as the texts of Verminderd do. With TussenKomma the result reads "in 2020,
            // verminderd met de depotrente, van uw partner". The other labels ignore this
            // argument.
            return (eigen ? "Uw deel van de betaalde rente in "
                          : "Deel van de betaalde rente in ") +
                   j + verminderd + wie;
        case Label::DeelVanDeWaarde:
            return eigen ? "uw deel van de schuld " : "het deel van de schuld" + wie;
        case Label::BetaaldeRente:
            break;
    }
    return (eigen ? "uw deel van de betaalde rente in " : "het deel van de betaalde rente in ") +
           j + wie;
}

// The text begins with its own separator, so a caller can append it without testing whether it is
// empty.
std::string Verminderd(bool vooruitbetaald, bool depotrente, Vorm vorm) {
    if (!vooruitbetaald && !depotrente) return "";
    std::string wat = vooruitbetaald && depotrente ? "de vooruitbetaalde rente en de depotrente"
                      : vooruitbetaald             ? "de vooruitbetaalde rente"
                                                   : "de depotrente";
    const std::string tekst = "verminderd met " + wat;
    switch (vorm) {
        case Vorm::Komma:
            return ", " + tekst;
        case Vorm::ZonderKomma:
            return " " + tekst;
        case Vorm::TussenKomma:
            break;
    }
    return ", " + tekst + ",";
}

// Combinations are tested before single purposes, from three down to one. With the single tests
// first, another property plus consumer spending would give 3 instead of 4. Without a purpose the
// answer is -1, which SplitControles treats as nothing to check.
int SituatieCode(bool overwaarde, bool overigeOnroerendeZaak, bool consumptief) {
    if (overwaarde && overigeOnroerendeZaak && consumptief) return 7;
    if (overwaarde && overigeOnroerendeZaak) return 6;
    if (overwaarde && consumptief) return 5;
    if (overigeOnroerendeZaak && consumptief) return 4;
    if (consumptief) return 3;
    if (overigeOnroerendeZaak) return 2;
    if (overwaarde) return 1;
    return -1;
}

// Codes 1, 5, 6 and 7 all include overwaarde and share the general wording. The first two texts
// are the halves of a label, the third is the same name for use inside a sentence. An unknown
// code, -1 included, gives three empty texts.
AnderDeelNaam AnderDeelTekst(int code) {
    switch (code) {
        case 2:
            return {"Deel overige", "onroerende zaak", "deel overige onroerende zaak"};
        case 3:
            return {"Deel consumptieve", "uitgaven", "deel consumptieve uitgaven"};
        case 4:
            return {"Deel ander", "bestedingsdoel", "deel ander bestedingsdoel"};
        case 1:
        case 5:
        case 6:
        case 7:
            return {"Ander", "deel", "ander deel"};
        default:
            return {"", "", ""};
    }
}

// Interest is divided in proportion to the debt: 75000 of a cap of 100000 with 4000 interest gives
// 3000 for the main residence.
EVariant RenteHoofdverblijf(const EVariant& hoofdverblijfBegin, const EVariant& plafondBegin,
                            const EVariant& plafondRente) {
    // The model's division gives the empty value for a cap of (nearly) 0.
    EVariant rente = hoofdverblijfBegin / plafondBegin * plafondRente;
    if (rente.IsNil()) return kit::LeegBedrag();
    // The main residence gets the benefit of the rounding; AnderDeelRente becomes that much
    // smaller.
    return kit::NaarBoven(rente);
}

// Subtracting the rounded share, and not calculating a second proportion, makes the two parts add
// up to the cap exactly.
EVariant AnderDeelRente(const EVariant& plafondRente, const EVariant& hoofdverblijfRente) {
    return plafondRente - hoofdverblijfRente;
}

namespace {
bool AlleNul(const std::array<EVariant, 3>& delen) {
    for (const EVariant& d : delen)
        if (!(d == EVariant(0))) return false;
    return true;
}
}  // namespace

SplitMeldingen SplitControles(int code, const std::array<EVariant, 3>& anderDeel,
                              const std::array<EVariant, 3>& hoofdverblijf, bool zelfRente,
                              const EVariant& zelfHoofdverblijf, const EVariant& plafondRente) {
    SplitMeldingen m{};
    if (code < 1) return m;
    const bool anderNul = AlleNul(anderDeel);
    // All other parts at 0 lead to one of two messages: this one for codes 2 to 7,
    // bijleenHoofdverblijf for code 1. They cannot both be set.
    m.anderBestedingsdoelNul = code != 1 && anderNul;
    m.bijleenHoofdverblijf = code == 1 && anderNul;
    m.bijleenAnderDeel = code == 1 && AlleNul(hoofdverblijf);
    // With a cap of 850, an own entry of 850 sets this message and an entry of 0 sets
    // renteVolledigAnderDeel. The tests above 0 keep a cap of 0 from setting either. The last
    // condition prevents a second message on top of bijleenHoofdverblijf.
    m.renteVolledigHoofdverblijf = zelfRente && zelfHoofdverblijf > EVariant(0) &&
                                   zelfHoofdverblijf == plafondRente && !m.bijleenHoofdverblijf;
    m.renteVolledigAnderDeel =
        zelfRente && plafondRente > EVariant(0) && zelfHoofdverblijf == EVariant(0);
    return m;
}

// Parts that exceed the debt leave 0 and not a negative amount: 200000 less 150000 and 60000 gives
// 0.
EVariant OverwaardeOp0101(const EVariant& plafondBegin, std::initializer_list<EVariant> delen) {
    EVariant rest = plafondBegin;
    for (const EVariant& deel : delen)
        rest -= deel;
    return kit::NietNegatief(rest);
}

// Too much is reported as soon as the sum passes the amount, too little just when all parts are
// filled in. For 100 to divide, 70 and 40 is too high, 70 and 20 is too low, and 70 with an empty
// part gives no message yet.
DelenTegenBedrag DelenControle(std::initializer_list<EVariant> delen, const EVariant& teVerdelen) {
    EVariant som = kit::LeegBedrag();
    bool alleGevuld = true;
    for (const EVariant& deel : delen) {
        som += deel;
        alleGevuld = alleGevuld && kit::Gevuld(deel);
    }
    // An ordered comparison with an empty side holds nothing.
    return {som > teVerdelen, alleGevuld && som < teVerdelen};
}

// Judges 1 January and 31 December separately, so a surplus on one date cannot make up for a
// shortage on the other. With restMagBlijven a shortage is accepted, but a surplus is still
// reported.
DelingFouten DelingControles(const EVariant& somBegin, const EVariant& somEinde,
                             const EVariant& plafondBegin, const EVariant& plafondEinde,
                             bool restMagBlijven) {
    const DelenTegenBedrag begin = DelenControle({somBegin}, plafondBegin);
    const DelenTegenBedrag einde = DelenControle({somEinde}, plafondEinde);
    return {begin.hoger || einde.hoger, !restMagBlijven && (begin.lager || einde.lager)};
}

std::string TeVerdelenSchuld(const std::string& begin, const std::string& einde) {
    std::string tekst;
    if (!begin.empty()) tekst = begin + " op 1 januari";
    // The joining " en " is added when there is a text for 1 January; with an amount for 31
    // December alone the text starts with that amount.
    if (!einde.empty()) tekst += (tekst.empty() ? "" : " en ") + einde + " op 31 december";
    return tekst;
}

// The order of the list is the priority. The first source that applies decides, even if its value
// is empty: the search does not go on to a later one.
EVariant EersteBron(std::initializer_list<Bron> bronnen) {
    for (const Bron& b : bronnen) {
        if (!b.geldt) continue;
        EVariant uitkomst = kit::LeegBedrag();
        uitkomst = b.waarde;
        return uitkomst;
    }
    return kit::LeegBedrag();
}

// Without the purpose the person gets the whole cap, provided the debt is theirs and the question
// was answered yes. With it, a partner row gives each person their own share. Without a partner
// row the one share, aangeverDeel, goes to the person the debt belongs to, also when that is the
// partner; the other gets an empty amount.
EVariant PersoonsDeel(const PersoonsDeelInvoer& in) {
    if (!in.doelGeldt)
        return in.vanPersoon && in.vraagJa ? EersteBron({{true, in.plafond}}) : kit::LeegBedrag();
    if (in.partner) {
        if (in.partnerRij) return EersteBron({{true, in.partnerDeel}});
        return in.vanPersoon ? EersteBron({{true, in.aangeverDeel}}) : kit::LeegBedrag();
    }
    return in.partnerRij || in.vanPersoon ? EersteBron({{true, in.aangeverDeel}})
                                          : kit::LeegBedrag();
}

bool Aanwezig(const Stand& stand) {
    return kit::Gevuld(stand.begin) || kit::Gevuld(stand.einde);
}

bool MinstensTwee(const std::vector<Stand>& standen) {
    int aantal = 0;
    for (const Stand& s : standen)
        if (Aanwezig(s) && ++aantal == 2) return true;
    return false;
}

// An empty list gives an empty amount and not 0.
EVariant Som(const std::vector<EVariant>& bedragen) {
    EVariant som = kit::LeegBedrag();
    for (const EVariant& b : bedragen)
        som += b;
    return som;
}

std::string BerichtTekst(const EVariant& waarde) {
    if (waarde.IsNil()) return "";
    if (waarde.Type() != AD_WAARDE) return waarde.Get();
    // A decimal count above 9 is not used for formatting; the amount is then written with 0
    // decimals.
    const int decimalen = waarde.Decimals() <= 9 ? waarde.Decimals() : 0;
    return etconvert::EWaarde2String(waarde.Value(), decimalen);
}

}  // namespace schuld

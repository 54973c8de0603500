#include "form/wizards/SchuldRekenen.h"

namespace schuld {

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

Gebruik GebruikWizard(char antwoord, bool klaar) {
    if (antwoord == 'J') return {true, false};
    if (antwoord == 'N') return {false, false};
    return {klaar, klaar};
}

EVariant PlafondRente(const EVariant& rente, const EVariant& vooruitbetaald,
                      const EVariant& depotrente) {
    return rente - vooruitbetaald - depotrente;
}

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

}  // namespace schuld

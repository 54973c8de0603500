#pragma once

// The personal data and civil status of a married couple filing jointly for the whole year, as
// model paths with their answers, for tests that fill a return without its screens.

#include <string>
#include <utility>
#include <vector>

#include "runtime/values/EVariant.h"

inline std::vector<std::pair<std::string, EVariant>> JointCoupleAnswers(const EVariant& born) {
    return {
        {"aangever.sNaam", EVariant("J. de Vries")},
        {"aangever.soFi.sNr", EVariant("111222333")},
        {"aangever.geboorte.dGeboorte", born},
        {"aangever.persoon.berichtKorvandelVraag.cAntwoord", EVariant('N')},
        {"aangever.persoon.rekNieuwVraag.cAntwoord", EVariant('N')},
        {"aangever.burgerlijkeStaat.getrouwdVraag.cAntwoord", EVariant('J')},
        {"aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", EVariant('J')},
        {"partner.sNaam", EVariant("A. de Vries-Bakker")},
        {"partner.soFi.sNr", EVariant("123456782")},
        {"partner.geboorte.dGeboorte", EVariant(28, 2, 1977)},
        {"partner.persoon.berichtKorvandelVraag.cAntwoord", EVariant('N')},
        {"partner.persoon.rekNieuwVraag.cAntwoord", EVariant('N')},
        {"aangever.partnerAangifteVraag.cAntwoord", EVariant('J')},
        {"aangever.gezamenlijkeAangifteVraag.cAntwoord", EVariant('J')},
    };
}

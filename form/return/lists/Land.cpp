/*
 * Holds the country table that CLand hands out as its choice list, and derives two texts from the
 * chosen answer: a code for the message and a country name. Both rules read the answer through
 * Antwoord and give an empty text while the list does not apply. The code of a row is the key of
 * the choice, so a lookup compares it whole. Names are single-byte text with accents as hex
 * escapes; a literal must be split where the next letter is itself a hex digit, as after \xE7 in
 * the name for "CUW", because the escape would otherwise swallow that letter.
 */
#include "form/return/lists/Land.h"

#include <cstring>
#include <string>

// The countries in the order of the choice list; codes are ISO 3166 alpha-3 except "BES1",
// "BES2" and "BES3", three keys for Bonaire, Sint Eustatius and Saba (all sent as "BES").
const CKeuzeRegel landenTabel[] = {
    {"", "", "DB"},                         // 0
    {"ALB", "Albani\xEB", "D"},             // 1
    {"AND", "Andorra", "B"},                // 2
    {"ARG", "Argentini\xEB", "D"},          // 3
    {"ARM", "Armeni\xEB", "D"},             // 4
    {"ABW", "Aruba", "DS"},                 // 5
    {"AUS", "Australi\xEB", "D"},           // 6
    {"AZE", "Azerbeidzjan", "D"},           // 7
    {"BHR", "Bahrein", "D"},                // 8
    {"BGD", "Bangladesh", "D"},             // 9
    {"BRB", "Barbados", "D"},               // 10
    {"BLR", "Belarus (Wit-Rusland)", "D"},  // 11
    {"BEL", "Belgi\xEB", "DE"},             // 12
    {"BMU", "Bermuda", "CD"},               // 13
    {"BES1", "Bonaire", "D"},               // 14
    {"BIH",
     "Bosni\xEB"
     "-Herzegovina",
     "D"},                                   // 15
    {"BRA", "Brazili\xEB", "D"},             // 16
    {"VGB", "Britse Maagdeneilanden", "B"},  // 17
    {"BGR", "Bulgarije", "D"},               // 18
    {"CAN", "Canada", "CD"},                 // 19
    {"CHN", "China", "D"},                   // 20
    {"CUW",
     "Cura\xE7"
     "ao",
     "DBS"},                        // 21
    {"DNK", "Denemarken", "D"},     // 22
    {"DEU", "Duitsland", "DSE"},    // 23
    {"EGY", "Egypte", "D"},         // 24
    {"EST", "Estland", "DE"},       // 25
    {"PHL", "Filippijnen", "D"},    // 26
    {"FIN", "Finland", "CDE"},      // 27
    {"FRA", "Frankrijk", "DE"},     // 28
    {"GEO", "Georgi\xEB", "D"},     // 29
    {"GHA", "Ghana", "D"},          // 30
    {"GRC", "Griekenland", "LDE"},  // 31
    {"GGY", "Guernsey", "B"},       // 32
    {"HUN", "Hongarije", "D"},      // 33
    {"HKG", "Hongkong", "D"},       // 34
    {"IRL", "Ierland", "DSE"},      // 35
    {"ISL", "IJsland", "D"},        // 36
    {"IND", "India", "D"},          // 37
    {"IDN", "Indonesi\xEB", "D"},   // 38
    {"IMN", "Isle of Man", "B"},    // 39
    {"ISR",
     "Isra\xEB"
     "l",
     "LDS"},                        // 40
    {"ITA", "Itali\xEB", "DE"},     // 41
    {"JPN", "Japan", "DS"},         // 42
    {"JEY", "Jersey", "B"},         // 43
    {"JOR", "Jordani\xEB", "D"},    // 44
    {"KAZ", "Kazachstan", "D"},     // 45
    {"KGZ", "Kirgizi\xEB", "D"},    // 46
    {"KWT", "Koeweit", "D"},        // 47
    {"HRV", "Kroati\xEB", "D"},     // 48
    {"LVA", "Letland", "D"},        // 49
    {"LIE", "Liechtenstein", "B"},  // 50
    {"LTU", "Litouwen", "D"},       // 51
    {"LUX", "Luxemburg", "DBSE"},   // 52
    {"MKD", "Macedoni\xEB", "D"},   // 53
    {"MWI", "Malawi", "D"},         // 54
    {"MYS", "Maleisi\xEB", "LD"},   // 55
    {"MLT", "Malta", "DE"},         // 56
    {"MAR", "Marokko", "LDS"},      // 57
    {"MEX", "Mexico", "D"},         // 58
    {"MDA", "Moldavi\xEB", "D"},    // 59
    {"MCO", "Monaco", "B"},         // 60
    {"MNG", "Mongoli\xEB", "D"},    // 61
    {"MNE", "Montenegro", "LD"},    // 62
    {"NZL", "Nieuw-Zeeland", "D"},  // 63
    {"NGA", "Nigeria", "D"},        // 64
    {"NOR", "Noorwegen", "D"},      // 65
    {"UKR",
     "Oekra\xEF"
     "ne",
     "D"},                                         // 66
    {"UZB", "Oezbekistan", "D"},                   // 67
    {"OMN", "Oman", "D"},                          // 68
    {"AUT", "Oostenrijk", "DBE"},                  // 69
    {"PAK", "Pakistan", "D"},                      // 70
    {"PAN", "Panama", "D"},                        // 71
    {"POL", "Polen", "D"},                         // 72
    {"PRT", "Portugal", "DE"},                     // 73
    {"QAT", "Qatar", "D"},                         // 74
    {"ROU", "Roemeni\xEB", "D"},                   // 75
    {"RUS", "Rusland", "D"},                       // 76
    {"BES3", "Saba", "D"},                         // 77
    {"SMR", "San Marino", "B"},                    // 78
    {"SAU", "Saudi-Arabi\xEB", "D"},               // 79
    {"SRB", "Servi\xEB", "LD"},                    // 80
    {"SGP", "Singapore", "DS"},                    // 81
    {"BES2", "Sint Eustatius", "D"},               // 82
    {"SXM", "Sint Maarten", "DBS"},                // 83
    {"SVN", "Sloveni\xEB", "DE"},                  // 84
    {"SVK", "Slowakije", "DE"},                    // 85
    {"ESP", "Spanje", "DSE"},                      // 86
    {"LKA", "Sri Lanka", "D"},                     // 87
    {"SUR", "Suriname", "D"},                      // 88
    {"TJK", "Tadzjikistan", "D"},                  // 89
    {"TWN", "Taiwan", "D"},                        // 90
    {"THA", "Thailand", "DS"},                     // 91
    {"CZE", "Tsjechi\xEB", "D"},                   // 92
    {"TUN", "Tunesi\xEB", "D"},                    // 93
    {"TUR", "Turkije", "LD"},                      // 94
    {"TCA", "Turks- en Caicoseilanden", "B"},      // 95
    {"UGA", "Uganda", "D"},                        // 96
    {"VEN", "Venezuela", "D"},                     // 97
    {"GBR", "Verenigd Koninkrijk", "DS"},          // 98
    {"ARE", "Verenigde Arabische Emiraten", "D"},  // 99
    {"USA", "Verenigde Staten van Amerika", "D"},  // 100
    {"VNM", "Vietnam", "D"},                       // 101
    {"ZMB", "Zambia", "D"},                        // 102
    {"ZWE", "Zimbabwe", "D"},                      // 103
    {"ZAF", "Zuid-Afrika", "D"},                   // 104
    {"KOR", "Zuid-Korea", "D"},                    // 105
    {"SWE", "Zweden", "D"},                        // 106
    {"CHE", "Zwitserland", "DBS"},                 // 107
    {"XXX", "Ander land", "D"},                    // 108
    {nullptr, nullptr, nullptr},
};

// Finds the letter anywhere in the flags, so their order does not matter: for Canada with "CD",
// 'C' and 'D' give true and 'B' gives false. The closing row has null flags and gives false
// without reaching strchr. The letter must not be '\0': strchr also finds the terminator, so every
// row with flags would then match.
bool LandHeeftVlag(const CKeuzeRegel& rij, char vlag) {
    return rij.extra && std::strchr(rij.extra, vlag) != nullptr;
}

// The cut to three characters turns the table's keys "BES1", "BES2" and "BES3" into "BES", while a
// code such as "BEL" passes unchanged. Three islands then share one code, so the result cannot be
// looked up in the table again; Naam works from the uncut answer for that reason.
EVariant CLand::EDIAntwoord(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant("");
    const EVariant antwoord = Antwoord();
    // The answer is held in a local so that the text pointer stays usable until std::string has
    // copied it.
    const char* tekst = antwoord.Text();
    // An answer without text becomes an empty string, because building a std::string from a null
    // pointer is undefined. substr from position 0 accepts shorter and empty codes too, so no
    // length test is needed.
    const std::string code = tekst ? tekst : "";
    return EVariant(code.substr(0, 3).c_str());
}

// Besides applying, the list must be answered here, a test EDIAntwoord does not make. The table is
// then walked from the top and the first row whose code equals the answer gives the name: "BES2"
// gives "Sint Eustatius".
EVariant CLand::Naam(const EVariant&, bool, bool) {
    if (!Valid() || !Bool(Beantwoord())) return EVariant("");
    const EVariant antwoord = Antwoord();
    // The null code of the closing row ends the walk; without that row the loop would run past the
    // table. Codes must stay unique, since the first match wins and a later duplicate would never
    // be reached.
    for (const CKeuzeRegel* rij = landenTabel; rij->code; ++rij) {
        if (antwoord == EVariant(rij->code)) return EVariant(rij->tekst);
    }
    // Reached when no row matches: the answer goes back as it is, so an unknown code stays visible
    // to the caller.
    return antwoord;
}

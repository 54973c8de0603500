/*
 * Scans C++ source files as plain text, without parsing them, to list the names declared through
 * GOM_ macros and the places where certain calls name a member or path. Bestanden loads the files;
 * Leden, Constanten and Lezingen each walk the loaded texts on their own. Lezingen also needs the
 * map that Constanten builds, so that an argument given as a constant can be turned into its text.
 * Nothing is kept between calls: results travel only through arguments and return values.
 */
#include "tests/form/endtoend/BronLezen.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace bronlezen {

namespace {

// The cast matters: isalnum is undefined for a negative char, which a byte outside ASCII can be.
bool IsNaamTeken(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The identifier at pos (after blanks); pos moves past it.
std::string Naam(const std::string& s, std::size_t& pos) {
    // Blanks are skipped even when no name follows; the result is then empty and pos stands on the
    // first other character. Blanks after the name stay unread.
    while (pos < s.size() && std::isspace(static_cast<unsigned char>(s[pos])))
        ++pos;
    const std::size_t begin = pos;
    while (pos < s.size() && IsNaamTeken(s[pos]))
        ++pos;
    return s.substr(begin, pos - begin);
}

// The arguments of the call whose "(" stands just before pos, split at the commas of its own
// level; text literals are taken whole (a comma or parenthesis in them splits nothing).
std::vector<std::string> Argumenten(const std::string& s, std::size_t pos) {
    std::vector<std::string> args;
    std::string huidig;
    // Starts at 1 because the caller has already passed the opening parenthesis. For a, f(b, c),
    // "x,y") the result is three arguments, with their blanks kept; an empty list gives one empty
    // argument.
    int diepte = 1;
    while (pos < s.size()) {
        const char c = s[pos];
        if (c == '"') {
            std::size_t eind = pos + 1;
            // A backslash takes the next character along, so \" does not end the literal. On an
            // unclosed literal eind runs past the text; substr then cuts at the end and the outer
            // loop stops.
            while (eind < s.size() && s[eind] != '"')
                eind += s[eind] == '\\' ? 2 : 1;
            huidig += s.substr(pos, eind + 1 - pos);
            pos = eind + 1;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++diepte;
        if (c == ')' || c == ']' || c == '}') --diepte;
        // Leaves before the closing parenthesis could be added to the last argument.
        if (diepte == 0) break;
        if (c == ',' && diepte == 1) {
            args.push_back(huidig);
            huidig.clear();
        } else {
            huidig += c;
        }
        ++pos;
    }
    args.push_back(huidig);
    return args;
}

// The text of one or more adjacent literals ("a" "b" gives ab); false when arg holds anything
// else.
bool Letterlijk(const std::string& arg, std::string& tekst) {
    tekst.clear();
    bool een = false;
    for (std::size_t i = 0; i < arg.size();) {
        const char c = arg[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c != '"') return false;
        const std::size_t eind = arg.find('"', i + 1);
        if (eind == std::string::npos) return false;
        tekst += arg.substr(i + 1, eind - i - 1);
        i = eind + 1;
        een = true;
    }
    // Stays false for an empty or blank argument, while "" counts as a literal with empty text.
    return een;
}

// The text an argument names: its literal, or a constant's text (a qualified name by its last
// part); false otherwise.
bool TekstVan(std::string arg, const std::map<std::string, std::string>& constanten,
              std::string& tekst) {
    if (Letterlijk(arg, tekst)) return true;
    // Without blanks the argument can match a key of the map, which holds bare names: " ns::kPad"
    // becomes kPad.
    arg.erase(std::remove_if(arg.begin(), arg.end(),
                             [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
              arg.end());
    const std::size_t dubbel = arg.rfind("::");
    if (dubbel != std::string::npos) arg.erase(0, dubbel + 2);
    const auto it = constanten.find(arg);
    if (it == constanten.end()) return false;
    tekst = it->second;
    return true;
}

// The last name of a model path, without the parentheses of a rule.
std::string LaatsteNaam(std::string pad) {
    // The parentheses go first, so a.b.c() gives c; a path without a dot comes back whole.
    if (pad.size() >= 2 && pad.compare(pad.size() - 2, 2, "()") == 0) pad.resize(pad.size() - 2);
    const std::size_t punt = pad.rfind('.');
    return punt == std::string::npos ? pad : pad.substr(punt + 1);
}

}  // namespace

std::vector<Bestand> Bestanden(const std::string& bron, const std::string& map) {
    namespace fs = std::filesystem;
    std::vector<Bestand> bestanden;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(bron) / map)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        // Binary mode keeps the bytes as they are on disk, with no line-end translation.
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream tekst;
        tekst << in.rdbuf();
        bestanden.push_back({fs::relative(e.path(), bron).generic_string(), tekst.str()});
    }
    // Directory iteration has no fixed order. Sorting makes the output repeatable and settles
    // which file wins in Constanten when two define the same name.
    std::sort(bestanden.begin(), bestanden.end(),
              [](const Bestand& a, const Bestand& b) { return a.pad < b.pad; });
    return bestanden;
}

std::set<std::string> Leden(const std::vector<Bestand>& bestanden) {
    static const std::set<std::string> kSoorten = {
        "SAVED", "TRANSIENT", "TRANSIENT_UNLOGGED", "CLASS_SAVED", "CLASS_TRANSIENT",
        "RULE",  "VRULE",     "RULE_ALIAS"};
    std::set<std::string> leden;
    for (const Bestand& b : bestanden) {
        const std::string& s = b.tekst;
        for (std::size_t at = s.find("GOM_"); at != std::string::npos; at = s.find("GOM_", at)) {
            std::size_t pos = at + 4;
            // GOM_ inside a longer identifier, as in XGOM_SAVED, is no macro of this family.
            if (at > 0 && IsNaamTeken(s[at - 1])) {
                at = pos;
                continue;
            }
            const std::string soort = Naam(s, pos);
            // Moves on before the checks below, so that each continue resumes the search further
            // along.
            at = pos;
            if (!kSoorten.count(soort) || pos >= s.size() || s[pos] != '(') continue;
            ++pos;
            const std::string naam = Naam(s, pos);
            if (!naam.empty()) leden.insert(naam);
        }
    }
    return leden;
}

std::map<std::string, std::string> Constanten(const std::vector<Bestand>& bestanden) {
    static const std::string kBegin = "constexpr const char*";
    std::map<std::string, std::string> constanten;
    for (const Bestand& b : bestanden) {
        const std::string& s = b.tekst;
        for (std::size_t at = s.find(kBegin); at != std::string::npos; at = s.find(kBegin, at)) {
            std::size_t pos = at + kBegin.size();
            at = pos;
            std::string naam = Naam(s, pos);
            // Handles the form "const char* const kNaam", where the first word read is the second
            // const.
            if (naam == "const") naam = Naam(s, pos);
            const std::size_t is = s.find('=', pos);
            const std::size_t eind = s.find(';', pos);
            // An "=" after the first ";" belongs to a later statement, so this declaration has no
            // value of its own.
            if (naam.empty() || is == std::string::npos || eind == std::string::npos || eind < is)
                continue;
            std::string tekst;
            // A name met again overwrites the earlier text, since the map is keyed without
            // namespace or file.
            if (Letterlijk(s.substr(is + 1, eind - is - 1), tekst)) constanten[naam] = tekst;
        }
    }
    return constanten;
}

std::vector<Lezing> Lezingen(const std::vector<Bestand>& bestanden,
                             const std::map<std::string, std::string>& constanten) {
    // The call and which of its arguments names the member or the path.
    static const std::map<std::string, std::size_t> kRoepen = {
        {"LeesOp", 2},        {"Lees", 1},   {"LeesPad", 1}, {"Zet", 1},
        {"LeesVanafRoot", 0}, {"Cijfer", 0}, {"MethodID", 0}};
    std::vector<Lezing> lezingen;
    for (const Bestand& b : bestanden) {
        const std::string& s = b.tekst;
        for (std::size_t pos = 0; pos < s.size();) {
            // Only the first character of an identifier starts a match, so Zet is not found inside
            // HerZet.
            if (!IsNaamTeken(s[pos]) || (pos > 0 && IsNaamTeken(s[pos - 1]))) {
                ++pos;
                continue;
            }
            const std::size_t begin = pos;
            const std::string naam = Naam(s, pos);
            const auto roep = kRoepen.find(naam);
            if (roep == kRoepen.end() || pos >= s.size() || s[pos] != '(') continue;
            // Argumenten gets a copy of the position, so the scan goes on inside the parentheses
            // and finds nested calls too: in Zet(a, Lees(b, "X")) the outer call yields nothing,
            // the inner one yields X.
            const std::vector<std::string> args = Argumenten(s, pos + 1);
            std::string tekst;
            // Calls with too few arguments, or whose argument is neither a literal nor a known
            // constant, are passed over; a declaration's parameters normally drop out this way.
            if (args.size() <= roep->second || !TekstVan(args[roep->second], constanten, tekst))
                continue;
            const long regel =
                1 + std::count(s.begin(), s.begin() + static_cast<long>(begin), '\n');
            lezingen.push_back({b.pad + ":" + std::to_string(regel), naam, LaatsteNaam(tekst)});
        }
    }
    return lezingen;
}

}  // namespace bronlezen

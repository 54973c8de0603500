#pragma once

// Reads by name as the sources of the model write them: which names a rule reads by name
// (modelpad::LeesOp and its siblings, a member index asked by name, a model path from the root)
// and which names the member tables declare (the GOM_ lines). A name read by name that no table
// declares can only ever read empty: an operation outside the member tables has to be called.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace bronlezen {

struct Bestand {
    std::string pad;  // relative to the source directory
    std::string tekst;
};

// Every .h and .cpp below map (a directory of the source tree), with its text.
std::vector<Bestand> Bestanden(const std::string& bron, const std::string& map);

// The names of the member tables: the first argument of every GOM_SAVED, GOM_TRANSIENT,
// GOM_TRANSIENT_UNLOGGED, GOM_CLASS_SAVED, GOM_CLASS_TRANSIENT, GOM_RULE, GOM_VRULE and
// GOM_RULE_ALIAS line.
std::set<std::string> Leden(const std::vector<Bestand>& bestanden);

// The text constants of the sources ("constexpr const char* kNaam = "a" "b";"), by name.
std::map<std::string, std::string> Constanten(const std::vector<Bestand>& bestanden);

// A read by name: where it stands, the call, and the name of the member or rule read (the last
// name of a path, without the parentheses of a rule).
struct Lezing {
    std::string waar;  // "pad:regel"
    std::string roep;
    std::string lid;
};

// Every read by name in the files whose name argument is a text literal or a known constant:
// LeesOp (third argument), Lees, LeesPad, Zet (second), LeesVanafRoot, Cijfer, MethodID
// (first). RoepOp and RoepVanafRoot call the operation and name it only for a test: not reads.
std::vector<Lezing> Lezingen(const std::vector<Bestand>& bestanden,
                             const std::map<std::string, std::string>& constanten);

}  // namespace bronlezen
